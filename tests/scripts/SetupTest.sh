#!/usr/bin/env bash
# tests/scripts/SetupTest.sh <path of scripts/setup.sh>
# Each package set of setup.sh on a machine where nothing is installed, run
# by someone who is neither root nor has a working sudo: the script must name
# exactly the set's packages as missing, and the command that installs them,
# and exit 1 having run nothing as root. Stubs first on PATH play dpkg, apt,
# id and sudo; any of them asked to change the system records the call and
# fails, so the test needs neither the network nor root, whoever runs it.
set -euo pipefail
setup=$1

stubs=$(mktemp -d)
trap 'rm -rf "$stubs"' EXIT
changes=$stubs/changes

stub() {
  printf '#!/bin/sh\n%s\n' "$2" >"$stubs/$1"
  chmod +x "$stubs/$1"
}
refuse="echo \"\$0 \$*\" >>'$changes'; echo \"stub: \$0 \$* would change the system\" >&2; exit 99"
stub dpkg-query 'exit 1'
stub dpkg "[ \"\$*\" = --print-foreign-architectures ] && exit 0; $refuse"
stub apt-cache 'exit 100'
stub apt-get "$refuse"
# Builds in containers run as root: the script must see someone else.
stub id '[ "$1" = -u ] && echo 1000 && exit 0; [ "$1" = -un ] && echo builder && exit 0; exit 1'
# A sudo that asks for a password nobody gives; asked to run a step, it refuses.
stub sudo "[ \"\$*\" = '-n true' ] || [ \"\$*\" = -v ] && exit 1; $refuse"

failures=0
# expect_missing <set> <its packages, all missing> [<foreign architecture the set adds>]
expect_missing() {
  local set=$1 packages=$2 arch=${3:-}
  local expected steps="apt-get update -q && apt-get install -y -q --no-install-recommends $packages"
  expected="setup: the $set set needs packages that are not installed: $packages"
  if [ -n "$arch" ]; then
    expected+=$'\n'"setup: the $set set needs the $arch packages, and $arch is not among apt's architectures"
    steps="dpkg --add-architecture $arch && $steps"
  fi
  expected+=$'\n'"setup: builder is not root and has no working sudo; as root, run:"$'\n'"  $steps"
  local status=0
  PATH="$stubs:$PATH" bash "$setup" "$set" </dev/null >"$stubs/out" 2>"$stubs/err" || status=$?
  if [ "$status" -ne 1 ] || [ -s "$stubs/out" ] || [ "$(cat "$stubs/err")" != "$expected" ]; then
    echo "FAILED: setup.sh $set: exit status $status (expected 1); standard error, '<' expected, '>' written:"
    diff <(echo "$expected") "$stubs/err" || true
    [ ! -s "$stubs/out" ] || { echo "and on standard output:"; cat "$stubs/out"; }
    failures=$((failures + 1))
  fi
}

run="cmake ninja-build g++ openjdk-17-jdk-headless pkgconf"
expect_missing run "$run"
expect_missing bench "$run libbenchmark-dev python3"
expect_missing test "$run libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev \
g++-mingw-w64-x86-64-posix wine64 googletest dpkg-dev g++-aarch64-linux-gnu qemu-user \
libcommons-csv-java libh2-java" arm64

if [ -s "$changes" ]; then
  echo "FAILED: setup.sh tried to change the system:"
  cat "$changes"
  failures=$((failures + 1))
fi
exit $((failures > 0))
