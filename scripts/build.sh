#!/usr/bin/env bash
# build.sh <build-dir> <build-type> [cmake options...] [-- targets...]
# Configures when the build folder has no cache yet, when its cache holds
# another build type, or when options are given (so that options given to a
# folder configured before take effect; CMake keeps them in its cache), then
# builds the targets given after "--", or everything, as far as it changed.
set -euo pipefail
dir=$1 type=$2
shift 2
options=() targets=()
while (($#)); do
  if [ "$1" = -- ]; then
    shift
    targets=("$@")
    break
  fi
  options+=("$1")
  shift
done
cached_type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$dir/CMakeCache.txt" 2>/dev/null || true)
if [ "$cached_type" != "$type" ] || ((${#options[@]})); then
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" "${options[@]}"
fi
build=(cmake --build "$dir")
if ((${#targets[@]})); then
  build+=(--target "${targets[@]}")
fi
"${build[@]}"
