#!/usr/bin/env bash
# ./run.sh [bridge_demo|boxbench|clockbench|spacebench]
# Set-up of the run set (scripts/setup.sh run), Release build of that program
# and of what it needs (no test, no benchmark: build/ is shared with
# ./test.sh, which builds the rest), then the program. The default, the
# project's main job, is the bridge demo: it starts a Java VM in-process,
# calls Java through the bridge and writes out/bridge_demo.log. The consoles
# run interactively.
set -euo pipefail
cd "$(dirname "$0")"

program=${1:-bridge_demo}
case "$program" in
  bridge_demo|boxbench|clockbench|spacebench) ;;
  *) echo "usage: ./run.sh [bridge_demo|boxbench|clockbench|spacebench]" >&2; exit 2 ;;
esac

scripts/setup.sh run
# The run set has no GoogleTest and no Google Benchmark: the run preset
# configures build/ to leave out the tests and benchmarks when their packages
# are missing (./test.sh's release preset requires them again).
scripts/build.sh run -- "$program" >&2
if [ "$program" = bridge_demo ]; then
  mkdir -p out
  cd out
  exec ../build/examples/bridge_demo/bridge_demo
fi
exec "build/$program/$program"
