#!/usr/bin/env bash
# A bad index file never yields a program: a fresh build pointed at an index
# with a bad line stops with FILE:LINE: reason, and no program is linked.
#   bad_index_build_test.sh SOURCE-DIRECTORY
set -u
source=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# MADE-UP TEST DATA: a good record, then a record with an unknown code.
printf 'ATLAS, RUE\tM\t48\tF-15\n# a comment\nNOWHERE, RUE\tXX\t1\tA-1\n' >"$work/bad.tsv"
cmake -S "$source" -B "$work/build" -DRUVALIS_TESTS=OFF -DRUVALIS_INDEX="$work/bad.tsv" \
    >"$work/configure.log" 2>&1 || fail "configure failed: $(tail -n 5 "$work/configure.log")"
if cmake --build "$work/build" --target ruvalis-lookup >"$work/build.log" 2>&1; then
    fail "the build succeeded with a bad index"
fi
grep -q "^$work/bad.tsv:3: unknown community code \"XX\"" "$work/build.log" ||
    fail "no FILE:LINE: reason in the build's output: $(grep -i error "$work/build.log" | head -n 3)"
[ ! -e "$work/build/lookup/ruvalis-lookup" ] || fail "a program was linked"
[ ! -e "$work/build/data/loc-data.cpp" ] || fail "a table was generated"
echo "PASS"
