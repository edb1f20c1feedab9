#!/usr/bin/env bash
# QuickStartTest.sh <repository root> <scratch folder>
# The README's quick start as a newcomer runs it. Its commands are taken from
# the README's own text: the fenced blocks after the lines
# "<!-- quick start: commands -->". The first command is ./run.sh, which this
# test stands in for: it configures a tree with the run preset, as ./run.sh
# does, hiding GoogleTest, Google Benchmark and Commons CSV from the
# configure as a machine with only the run set has none of them, and builds
# only the bridge demo there. Then each block runs in a folder where "build"
# is that tree and "examples" the repository's examples, with nothing on PATH
# but the run set's tools (cmake, ninja, g++ with the assembler and linker it
# calls, the JDK's java, javac and jar, pkg-config) and the shell. Each block
# must end with 0 and its host must print its line.
set -euo pipefail
root=$1
work=$2
rm -rf "$work"
mkdir -p "$work/tree" "$work/bin" "$work/home"
tree=$work/tree
ln -s "$root/examples" "$tree/examples"

failures=0
fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}

# The blocks, one script each.
awk -v out="$work/block" '
  /^<!-- quick start: commands -->$/ { marked = 1; next }
  marked && /^```/ { marked = 0; inside = 1; n++; file = out n ".sh"; printf "" > file; next }
  inside && /^```$/ { inside = 0; close(file); next }
  inside { print > file }
' "$root/README.md"
blocks=("$work"/block*.sh)
if [ ! -f "${blocks[0]}" ]; then
  echo "FAILED: no block after \"<!-- quick start: commands -->\" in the README"
  exit 1
fi
if ! grep -q '^\./run\.sh\( \|$\)' "${blocks[0]}"; then
  echo "FAILED: the README's quick start does not begin with ./run.sh:"
  cat "${blocks[0]}"
  exit 1
fi
sed -i '/^\.\/run\.sh\( \|$\)/d' "${blocks[0]}"

# What ./run.sh leaves: build/ configured by the run preset, the demo built.
(cd "$root" && cmake --preset run -B "$tree/build" -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON \
  -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON "-DBREWGATE_COMMONS_CSV_JAR=$work/no-commons-csv.jar") \
  >"$work/configure.log" 2>&1 || { cat "$work/configure.log"; echo "FAILED: configuring the run tree"; exit 1; }
cmake --build "$tree/build" --target bridge_demo >"$work/demo.log" 2>&1 \
  || { cat "$work/demo.log"; echo "FAILED: building the bridge demo"; exit 1; }

# The run set's tools, and the shell with the few utilities scripts expect.
for tool in cmake ctest cpack ninja g++ c++ gcc cc as ld java javac jar pkg-config \
            bash sh env cat ls mkdir rm cp mv ln dirname basename uname sed grep tr; do
  found=$(command -v "$tool") || { echo "FAILED: $tool is not installed"; exit 1; }
  ln -s "$found" "$work/bin/$tool"
done

n=0
for block in "${blocks[@]}"; do
  n=$((n + 1))
  status=0
  (cd "$tree" && env -i PATH="$work/bin" HOME="$work/home" LANG=C.UTF-8 CMAKE_BUILD_PARALLEL_LEVEL=2 \
    bash -e "$block") >"$work/block$n.out" 2>&1 || status=$?
  if [ "$status" -ne 0 ]; then
    fail "the README's quick-start block $n ended with $status:"
    sed 's/^/    /' "$block"
    echo "  its output:"
    cat "$work/block$n.out"
  elif ! grep -aq '^Math\.max(3, 7) = 7 in Java 17[.+].*, status 0$' "$work/block$n.out"; then
    fail "the README's quick-start block $n did not run the host to its line:"
    cat "$work/block$n.out"
  fi
done

if [ "$failures" -eq 0 ]; then
  echo "the README's quick start runs as written, with the run set's tools alone"
  rm -rf "$work"
fi
exit $((failures > 0))
