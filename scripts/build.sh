#!/usr/bin/env bash
# build.sh <build-dir> <build-type> [cmake options...]
# Configures when the build folder has no cache yet, when its cache holds
# another build type, or when options are given (so that options given to a
# folder configured before take effect; CMake keeps them in its cache), then
# builds only what changed.
set -euo pipefail
dir=$1 type=$2
shift 2
cached_type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$dir/CMakeCache.txt" 2>/dev/null || true)
if [ "$cached_type" != "$type" ] || [ $# -gt 0 ]; then
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" "$@"
fi
cmake --build "$dir"
