#!/usr/bin/env bash
# scripts/setup.sh run|bench|test
# Installs the Debian packages of one set, and only those that are missing:
# one apt-get update, then one apt-get install of the missing packages.
#   run    what ./run.sh needs to build and run its programs
#   bench  run, and what scripts/bench.sh adds (Google Benchmark, python3)
#   test   run, and what ./test.sh adds: GoogleTest, Google Benchmark, the
#          fuzzers, the Windows build under Wine and the arm64 build under
#          qemu-user; it also adds arm64 to apt's architectures (for the
#          arm64 build's packages, which are fetched, never installed)
# Not root and no working sudo: names what is missing and the command that
# installs it, and exits 1 having changed nothing.
set -euo pipefail

usage="usage: scripts/setup.sh run|bench|test"
if (($# != 1)); then
  echo "$usage" >&2
  exit 2
fi
set_name=$1

run_packages=(
  cmake                    # build system (>= 3.25)
  ninja-build              # build tool behind CMake
  g++                      # compiler (g++ 12)
  openjdk-17-jdk-headless  # JNI headers, libjvm.so, javac and jar for the host Java classes
  pkgconf                  # pkg-config, for hosts built against an installed tree without CMake
)
bench_packages=(
  libbenchmark-dev         # Google Benchmark for bench/
  python3                  # scripts/bench.sh reads the reports (JSON) and computes the ratios
)
test_packages=(
  libgtest-dev             # GoogleTest
  libgmock-dev             # GoogleMock (ships with GoogleTest's CMake package)
  libbenchmark-dev         # Google Benchmark for bench/, built with the tests
  clang                    # libFuzzer targets (built beside the GCC build)
  libclang-rt-14-dev       # libFuzzer and clang's sanitizer runtimes
  g++-mingw-w64-x86-64-posix  # the Windows x86_64 cross compiler (posix threads variant)
  wine64                   # runs the Windows test programs (/usr/lib/wine/wine64)
  googletest               # GoogleTest sources (/usr/src/googletest) for the cross builds
  dpkg-dev                 # dpkg-shlibdeps, which cpack -G DEB runs for the package's dependencies
  g++-aarch64-linux-gnu    # the arm64 Linux cross compiler
  qemu-user                # runs the arm64 programs (qemu-aarch64)
  libcommons-csv-java      # Apache Commons CSV's jar, the Java library examples/csv_host uses (and its test)
  libh2-java               # H2, the embedded database examples/jdbc_host reaches through JDBC (and its test)
)

# The arm64 build unpacks Debian's arm64 JDK and zlib into its build tree
# (cmake/BrewgateTargetPackages.cmake), which apt fetches only once arm64 is
# one of its architectures and its package lists are read.
foreign_arch=""
case "$set_name" in
  run)   packages=("${run_packages[@]}") ;;
  bench) packages=("${run_packages[@]}" "${bench_packages[@]}") ;;
  test)  packages=("${run_packages[@]}" "${test_packages[@]}"); foreign_arch=arm64 ;;
  *)     echo "$usage" >&2; exit 2 ;;
esac

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done

# What has to be done as root, in order: each step one command.
steps=()
update=0 foreign_note=""
if ((${#missing[@]})); then update=1; fi
if [ -n "$foreign_arch" ]; then
  if ! dpkg --print-foreign-architectures | grep -qx "$foreign_arch"; then
    steps+=("dpkg --add-architecture $foreign_arch")
    update=1
    foreign_note="$foreign_arch is not among apt's architectures"
  elif ! apt-cache show "openjdk-17-jdk-headless:$foreign_arch" >/dev/null 2>&1; then
    update=1
    foreign_note="apt has not read the $foreign_arch package lists"
  fi
fi
if ((update)); then steps+=("apt-get update -q"); fi
if ((${#missing[@]})); then
  steps+=("apt-get install -y -q --no-install-recommends ${missing[*]}")
fi
if ((${#steps[@]} == 0)); then
  exit 0
fi

# Root runs the steps itself; anyone else through sudo, when it works: without
# a password, or with one asked at the terminal.
as_root=()
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null && { sudo -n true 2>/dev/null || { [ -t 0 ] && sudo -v; }; }; then
    as_root=(sudo)
  else
    command_line=""
    for step in "${steps[@]}"; do
      command_line+="${command_line:+ && }$step"
    done
    if ((${#missing[@]})); then
      echo "setup: the $set_name set needs packages that are not installed: ${missing[*]}" >&2
    fi
    if [ -n "$foreign_note" ]; then
      echo "setup: the $set_name set needs the $foreign_arch packages, and $foreign_note" >&2
    fi
    echo "setup: $(id -un) is not root and has no working sudo; as root, run:" >&2
    echo "  $command_line" >&2
    exit 1
  fi
fi

for step in "${steps[@]}"; do
  echo "setup: $step"
  read -r -a words <<<"$step"
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive "${words[@]}"
done
echo "setup: the $set_name set is complete ($SECONDS s)"
