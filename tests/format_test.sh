#!/usr/bin/env bash
# Every C and C++ source follows the committed .clang-format: the sources git
# knows of, or, in a source release without git, every source of the tree
# but the build folders.
#   format_test.sh SOURCE-DIRECTORY CLANG-FORMAT
set -uo pipefail
source=$1 clang_format=$2
. "$(dirname "$0")/../tools/shell/checks.sh"

cd "$source" || fail "no source directory $source"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    list() { git ls-files -z '*.cpp' '*.h' '*.c'; }
else
    list() { find . -path './build*' -prune -o -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.c' \) -print0; }
fi
files=$(list | tr '\0' '\n') || fail "the sources could not be listed"
[ -n "$files" ] || fail "no C or C++ source found"
list | xargs -0 "$clang_format" --dry-run -Werror ||
    fail "sources that do not follow .clang-format (make format mends them)"
echo "PASS: $(echo "$files" | wc -l) sources"
