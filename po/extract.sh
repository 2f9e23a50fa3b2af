#!/usr/bin/env bash
# Extracts the messages of the programs into a gettext template:
#   po/extract.sh OUTPUT.pot VERSION (run from anywhere; the build's target
#   pot runs it with the project's version).
# Every C and C++ source in the programs' folders is read, so a new file or
# a new program folder needs no list kept by hand; the folders that hold no
# program's messages (tests, benchmarks, fuzzers, build-time tools,
# packaging, CMake modules, this one, and any build tree) are left out; of
# the tools, the index checker in tools/index is read, as ruvalis-index
# speaks its messages.
#   _ and N_ mark messages in every program; wxTRANSLATE, wxPLURAL and
#   wxGETTEXT_IN_CONTEXT are the toolkit's own markers.
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: extract.sh OUTPUT.pot VERSION" >&2; exit 2; }
output=$(realpath -m "$1") version=$2
cd "$(dirname "$0")/.."

sources=()
for folder in */; do
    folder=${folder%/}
    case $folder in
        tools) folder=tools/index ;;
        tests | bench | fuzz | dist | cmake | po | build*) continue ;;
    esac
    [ -e "$folder/CMakeCache.txt" ] && continue
    while IFS= read -r -d '' file; do
        sources+=("$file")
    done < <(find "$folder" -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.c' \) -print0 |
        LC_ALL=C sort -z)
done
[ ${#sources[@]} -gt 0 ] || { echo "extract.sh: no sources found" >&2; exit 1; }

xgettext --language=C++ --from-code=UTF-8 --add-comments=TRANSLATORS \
    --keyword=_ --keyword=N_ --keyword=wxTRANSLATE --keyword=wxPLURAL:1,2 \
    --keyword=wxGETTEXT_IN_CONTEXT:1c,2 \
    --package-name=Ruvalis --package-version="$version" \
    --msgid-bugs-address=developers@ruvalis.invalid --copyright-holder="Ruvalis developers" \
    --output="$output" \
    "${sources[@]}"
