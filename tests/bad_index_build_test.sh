#!/usr/bin/env bash
# A bad index file never yields a program: a fresh build pointed at an index
# with a bad line stops with FILE:LINE:COLUMN: error: message, and no program
# is linked.
#   bad_index_build_test.sh SOURCE-DIRECTORY
set -u
source=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$(dirname "$0")/../tools/shell/checks.sh"

# MADE-UP TEST DATA: a good record, then a record with an unknown code.
printf 'ATLAS, RUE\tM\t48\tF-15\n# a comment\nNOWHERE, RUE\tXX\t1\tA-1\n' >"$work/bad.tsv"
cmake -S "$source" -B "$work/build" -DRUVALIS_TESTS=OFF -DRUVALIS_INDEX="$work/bad.tsv" \
    >"$work/configure.log" 2>&1 || fail "configure failed: $(tail -n 5 "$work/configure.log")"
if cmake --build "$work/build" --target ruvalis-lookup >"$work/build.log" 2>&1; then
    fail "the build succeeded with a bad index"
fi
grep -q "^$work/bad.tsv:3:14: error: unknown community code \"XX\"" "$work/build.log" ||
    fail "no FILE:LINE:COLUMN: error: message in the build's output: $(grep -i error "$work/build.log" | head -n 3)"
grep -q "^generate-index: 1 error in $work/bad.tsv; .*\`ruvalis-index check $work/bad.tsv\` lists" \
    "$work/build.log" || fail "the build does not name ruvalis-index check for the rest"
# By what is in the build tree, not by names that a build change could leave
# behind: no ruvalis-lookup anywhere, and no C++ source outside CMake's own
# checks (the table generated from the index is the only one the build writes).
linked=$(find "$work/build" -type f \( -name ruvalis-lookup -o -name ruvalis \))
[ -z "$linked" ] || fail "a program was linked: $linked"
generated=$(find "$work/build" -name CMakeFiles -prune -o -type f -name '*.cpp' -print)
[ -z "$generated" ] || fail "a table was generated: $generated"
echo "PASS"
