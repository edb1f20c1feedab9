#!/usr/bin/env bash
# scripts/bench.sh: the measurements of docs/PERFORMANCE.md, taken again.
# Set-up of the bench set (scripts/setup.sh bench), Release build in build/
# of the benchmark programs alone, then one run of each container program
# and one of BridgeBench, with the options the document names. Standard
# output gets the document's tables in Markdown, their ratios computed from
# the programs' JSON reports (kept in build/bench-reports/), under what was
# measured where: the commit, the date, the processor, the load, the
# compiler and `java -version` of the JDK the bridge runs. The programs'
# own reports and the build go to standard error.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh bench >&2

families=(Array Stack Deque List DynArray Map)
targets=()
for family in "${families[@]}"; do targets+=("${family}Bench"); done
targets+=(BridgeBench)
# build/ is shared with ./run.sh and ./test.sh; the bench set has no
# GoogleTest, which the run preset does without.
scripts/build.sh run -DBREWGATE_BENCH=ON -- "${targets[@]}" >&2

reports=build/bench-reports
rm -rf "$reports"
mkdir -p "$reports"
load_before=$(cut -d' ' -f1-3 /proc/loadavg)
for family in "${families[@]}"; do
  echo "bench: ${family}Bench" >&2
  "build/bench/${family}Bench" --benchmark_min_time=0.2 \
      --benchmark_out="$reports/$family.json" --benchmark_out_format=json >&2
done
echo "bench: BridgeBench" >&2
build/bench/BridgeBench --benchmark_min_time=0.2 --benchmark_repetitions=5 \
    --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true \
    --benchmark_out="$reports/Bridge.json" --benchmark_out_format=json >&2
load_after=$(cut -d' ' -f1-3 /proc/loadavg)

commit=$(git rev-parse --short=12 HEAD)
if [ -n "$(git status --porcelain --untracked-files=no)" ]; then
  commit+=" with changes not committed"
fi
processor=$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n 1)
java_home=$(sed -n 's/^BREWGATE_JAVA_HOME:[A-Z]*=//p' build/CMakeCache.txt)
compiler=$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' build/CMakeCache.txt)

echo "Measured by \`scripts/bench.sh\`:"
echo
echo "- commit: $commit ($(git log -1 --format=%s | cut -c1-72))"
echo "- date: $(date -u '+%Y-%m-%d %H:%M UTC')"
echo "- processor: ${processor:-unknown} ($(nproc) logical processors)"
echo "- load average (1, 5, 15 min): $load_before before, $load_after after"
echo "- compiler: $("$compiler" --version | head -n 1); Release build"
echo "- JDK: \`$java_home/bin/java -version\`:"
echo
echo '```'
"$java_home/bin/java" -version 2>&1
echo '```'
echo
python3 scripts/bench_tables.py "$reports"
