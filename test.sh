#!/usr/bin/env bash
# ./test.sh: set-up of the test set (scripts/setup.sh test), then the whole
# test suite in four builds:
#   build/       Release; every test, the Java VM ones included
#   build-asan/  AddressSanitizer + UndefinedBehaviorSanitizer; every test,
#                the Java VM ones included (their programs carry built-in
#                LeakSanitizer suppressions for the VM's own allocations, and
#                the VM's signal handlers are left alone), except the install
#                check, which that build does not define
#   build-win64/ Windows x86_64 cross build (MinGW-w64, static .exe files):
#                the containers, libraries and consoles with their tests, run
#                under Wine; the Java side and the soaks stay Linux-only
#   build-arm64/ arm64 Linux cross build (Debian's aarch64 cross compiler,
#                the arm64 JDK unpacked into the build tree): every test, the
#                Java VM ones and their -Xcheck:jni twins included, run under
#                qemu-aarch64; no benchmarks, fuzzers or sanitizers
# Exits non-zero on any failure or sanitizer report.
set -euo pipefail
cd "$(dirname "$0")"

scripts/setup.sh test

jobs=$(nproc)
# The four builds are the configure, build and test presets of
# CMakePresets.json. build/ may come from ./run.sh, configured by the run
# preset to do without GoogleTest and Google Benchmark: the release preset
# requires them.
scripts/build.sh release
ctest --preset release -j "$jobs"

# The asan test preset sets ASAN_OPTIONS and UBSAN_OPTIONS.
scripts/build.sh asan
ctest --preset asan -j "$jobs"

windows_start=$SECONDS
scripts/build.sh win64
# Wine now and then fails to start a program at all (seen: no output, 0.2 s,
# the same test passing on every rerun); the win64 test preset gives a test
# up to three runs (--repeat until-pass:3).
ctest --preset win64 -j "$jobs"
echo "test.sh: the Windows stage (build-win64, tests under Wine) took $((SECONDS - windows_start)) s"

arm64_start=$SECONDS
scripts/build.sh arm64
ctest --preset arm64 -j "$jobs"
echo "test.sh: the arm64 stage (build-arm64, tests under qemu-aarch64) took $((SECONDS - arm64_start)) s"
