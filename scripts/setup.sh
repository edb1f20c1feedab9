#!/usr/bin/env bash
# Installs what the build and the tests need, and only what is missing:
# one apt-get update, then one apt-get install of the missing packages.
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
  googletest               # GoogleTest sources (/usr/src/googletest) for the Windows build
  pkgconf                  # pkg-config, for the install check's host built from brewgate.pc
  dpkg-dev                 # dpkg-shlibdeps, which cpack -G DEB runs for the package's dependencies
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done

if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  sudo=()
  if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -q
  "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
  echo "setup: installed in $SECONDS s"
fi
