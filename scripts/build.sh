#!/usr/bin/env bash
# build.sh <build-dir> <build-type> [cmake options...]
# Configures once (a later run only rebuilds what changed), then builds.
set -euo pipefail
dir=$1 type=$2
shift 2
if [ ! -f "$dir/CMakeCache.txt" ]; then
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" "$@"
fi
cmake --build "$dir"
