#!/usr/bin/env bash
# ./run.sh [boxbench|clockbench|spacebench]
# Set-up, Release build, then the chosen console, interactively.
set -euo pipefail
cd "$(dirname "$0")"

program=${1:-boxbench}
case "$program" in
  boxbench) ;;
  clockbench|spacebench)
    if [ ! -d "$program" ]; then echo "run.sh: $program is not part of this build yet" >&2; exit 2; fi ;;
  *) echo "usage: ./run.sh [boxbench|clockbench|spacebench]" >&2; exit 2 ;;
esac

scripts/setup.sh
scripts/build.sh build Release >&2
exec "build/$program/$program"
