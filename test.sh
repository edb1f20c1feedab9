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
# build/ may come from ./run.sh, configured to do without GoogleTest and
# Google Benchmark: here the configure requires them.
scripts/build.sh build Release -DBREWGATE_REQUIRE_TEST_PACKAGES=ON
ctest --test-dir build --output-on-failure -j "$jobs"

scripts/build.sh build-asan Debug -DBREWGATE_SANITIZE=ON -DBREWGATE_BENCH=OFF
ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"

windows_start=$SECONDS
scripts/build.sh build-win64 Release --toolchain cmake/mingw-w64-x86_64.cmake
# Wine now and then fails to start a program at all (seen: no output, 0.2 s,
# the same test passing on every rerun); a test gets up to three runs here.
ctest --test-dir build-win64 --output-on-failure -j "$jobs" --repeat until-pass:3
echo "test.sh: the Windows stage (build-win64, tests under Wine) took $((SECONDS - windows_start)) s"

arm64_start=$SECONDS
scripts/build.sh build-arm64 Release --toolchain cmake/aarch64-linux-gnu.cmake -DBREWGATE_BENCH=OFF
ctest --test-dir build-arm64 --output-on-failure -j "$jobs"
echo "test.sh: the arm64 stage (build-arm64, tests under qemu-aarch64) took $((SECONDS - arm64_start)) s"
