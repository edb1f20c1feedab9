#!/usr/bin/env bash
# Installs what the build and the tests need, and only what is missing:
# one apt-get update, then one apt-get install of the missing packages.
# Adds arm64 to apt's architectures (for the arm64 build's packages, which
# are fetched, never installed).
set -euo pipefail

packages=(
  cmake                    # build system (>= 3.25)
  ninja-build              # build tool behind CMake
  g++                      # compiler (g++ 12) with its AddressSanitizer/UBSan runtimes
  openjdk-17-jdk-headless  # JNI headers, libjvm.so, javac and jar for the host Java classes
  libgtest-dev             # GoogleTest
  libgmock-dev             # GoogleMock (ships with GoogleTest's CMake package)
  libbenchmark-dev         # Google Benchmark for bench/
  clang                    # libFuzzer targets (built beside the GCC build)
  libclang-rt-14-dev       # libFuzzer and clang's sanitizer runtimes
  g++-mingw-w64-x86-64-posix  # the Windows x86_64 cross compiler (posix threads variant)
  wine64                   # runs the Windows test programs (/usr/lib/wine/wine64)
  googletest               # GoogleTest sources (/usr/src/googletest) for the cross builds
  pkgconf                  # pkg-config, for the install check's host built from brewgate.pc
  dpkg-dev                 # dpkg-shlibdeps, which cpack -G DEB runs for the package's dependencies
  g++-aarch64-linux-gnu    # the arm64 Linux cross compiler
  qemu-user                # runs the arm64 programs (qemu-aarch64)
  libcommons-csv-java      # Apache Commons CSV's jar, the Java library examples/csv_host uses (and its test)
)

# The arm64 build unpacks Debian's arm64 JDK and zlib into its build tree
# (cmake/BrewgateTargetPackages.cmake), which apt fetches only once arm64 is
# one of its architectures and its package lists are read.
foreign_arch=arm64
foreign_probe=openjdk-17-jdk-headless:$foreign_arch

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done

sudo=()
if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi
export DEBIAN_FRONTEND=noninteractive

update=0
if ((${#missing[@]})); then update=1; fi
if ! dpkg --print-foreign-architectures | grep -qx "$foreign_arch"; then
  echo "setup: adding the $foreign_arch architecture to apt"
  "${sudo[@]}" dpkg --add-architecture "$foreign_arch"
  update=1
elif ! apt-cache show "$foreign_probe" >/dev/null 2>&1; then
  update=1
fi

if ((update)); then
  "${sudo[@]}" apt-get update -q
fi
if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
  echo "setup: installed in $SECONDS s"
fi
