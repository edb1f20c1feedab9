#!/usr/bin/env bash
# FileBlocksTest.sh <repository root>
# Every fenced block that follows a line "<!-- file: <path> -->" in README.md
# and docs/*.md must be the file <path> (relative to the repository root),
# byte for byte: the docs show the example programs by their files' exact
# text. A marker without a block after it, a block that is never closed and
# a path that is no file fail too, and so do docs without any such block.
set -uo pipefail
root=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0 blocks=0

fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}

for doc in "$root/README.md" "$root"/docs/*.md; do
  name=${doc#"$root/"}
  state=outside path="" number=0 marker_line=0
  while IFS= read -r line || [ -n "$line" ]; do
    number=$((number + 1))
    case $state in
      outside)
        if [[ $line =~ ^\<!--\ file:\ ([^ ]+)\ --\>$ ]]; then
          path=${BASH_REMATCH[1]} marker_line=$number state=marked
        fi ;;
      marked)
        if [[ $line == '```'* ]]; then
          state=inside
          : >"$scratch/block"
        else
          fail "$name:$marker_line: the marker of $path is not followed by a fenced block"
          state=outside
        fi ;;
      inside)
        if [[ $line == '```' ]]; then
          state=outside blocks=$((blocks + 1))
          if [ ! -f "$root/$path" ]; then
            fail "$name:$marker_line: $path is no file"
          elif ! cmp -s "$scratch/block" "$root/$path"; then
            fail "$name:$marker_line: the block differs from $path ('<' the file, '>' the block):"
            diff "$root/$path" "$scratch/block"
          fi
        else
          printf '%s\n' "$line" >>"$scratch/block"
        fi ;;
    esac
  done <"$doc"
  if [ "$state" = inside ]; then
    fail "$name:$marker_line: the block of $path is not closed"
  elif [ "$state" = marked ]; then
    fail "$name:$marker_line: the marker of $path is not followed by a fenced block"
  fi
done

if [ "$blocks" -eq 0 ]; then
  fail "no block of a file found in README.md and docs/*.md"
fi
if [ "$failures" -eq 0 ]; then
  echo "every block of a file in the docs is that file ($blocks blocks)"
fi
exit $((failures > 0))
