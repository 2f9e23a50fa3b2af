#!/usr/bin/env bash
# The gettext sources are complete: po/ruvalis.pot holds every message the
# sources mark (the extraction is run again and compared, and it read every
# source that marks one), and each language's catalogue translates every
# one of them, none fuzzy.
#   catalogue_test.sh SOURCE-DIRECTORY VERSION
set -u
# msgfmt's statistics are read in English, whatever the caller's locale.
export LC_ALL=C.UTF-8 LANGUAGE=
source=$1 version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$(dirname "$0")/../tools/shell/checks.sh"

# The messages alone: no header, no places in the sources.
messages() {
    msgcat --no-location --no-wrap --sort-output "$1" | sed '1,/^$/d'
}

"$source/po/extract.sh" "$work/fresh.pot" "$version" || fail "the extraction failed"
# Every source outside the tests, benchmarks, fuzzers and tools that marks
# a message was read: a folder the extraction left out fails here.
while IFS= read -r -d '' file; do
    grep -q "^#: .*\b${file#"$source/"}:" "$work/fresh.pot" ||
        fail "${file#"$source/"} marks messages that po/extract.sh does not read"
done < <(find "$source" -mindepth 1 \( -name tests -o -name bench -o -name fuzz -o -name tools -o -name '.*' \
    -o -name 'build*' \) -prune -o -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.c' \) \
    -exec grep -lEZ '\b(N?_|wxTRANSLATE|wxPLURAL|wxGETTEXT_IN_CONTEXT)\("' {} +)

messages "$work/fresh.pot" >"$work/fresh"
messages "$source/po/ruvalis.pot" >"$work/committed"
diff -u "$work/committed" "$work/fresh" >"$work/diff" ||
    fail "po/ruvalis.pot is not what the sources mark; run the pot target:
$(head -n 30 "$work/diff")"

for po in "$source"/po/*.po; do
    statistics=$(msgfmt --check --statistics --output-file=/dev/null "$po" 2>&1) ||
        fail "$po: $statistics"
    echo "$statistics" | grep -Eq '^[0-9]+ translated messages?\.$' ||
        fail "$po: not every message translated, or some fuzzy: $statistics"
    msgcmp "$po" "$source/po/ruvalis.pot" 2>"$work/cmp" ||
        fail "$po does not cover ruvalis.pot: $(head -n 5 "$work/cmp")"
    echo "$(basename "$po"): $statistics"
done
echo "PASS"
