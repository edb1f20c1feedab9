#!/usr/bin/env bash
# build.sh <build-dir> <build-type> [cmake options...] [-- targets...]
# Configures once (a later run only rebuilds what changed), then builds the
# targets given after "--", or everything.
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
if [ ! -f "$dir/CMakeCache.txt" ]; then
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" "${options[@]}"
fi
build=(cmake --build "$dir")
if ((${#targets[@]})); then
  build+=(--target "${targets[@]}")
fi
"${build[@]}"
