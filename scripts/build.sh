#!/usr/bin/env bash
# build.sh <preset> [cmake options...] [-- targets...]
# Configures the folder of a preset of CMakePresets.json (release, run, asan,
# win64, arm64) when it has no cache yet, when another preset (build/ is
# shared by run and release) or another CMakePresets.json configured it last,
# or when options are given (so that options given to a folder configured
# before take effect; CMake keeps them in its cache), then builds the targets
# given after "--", or everything, as far as it changed.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=$1
shift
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
dir=$(cmake -DPRESET="$preset" -P scripts/preset_dir.cmake)
# What configured the folder last: the preset and the presets file it read.
stamp=$dir/brewgate-preset.stamp
configured="$preset $(cksum < CMakePresets.json)"
if [ ! -f "$dir/CMakeCache.txt" ] || [ "$(cat "$stamp" 2>/dev/null)" != "$configured" ] || ((${#options[@]})); then
  # A configure that stops half-way leaves no stamp, so the next call configures again.
  rm -f "$stamp"
  cmake --preset "$preset" "${options[@]}"
  echo "$configured" > "$stamp"
fi
build=(cmake --build --preset "$preset")
if ((${#targets[@]})); then
  build+=(--target "${targets[@]}")
fi
"${build[@]}"
