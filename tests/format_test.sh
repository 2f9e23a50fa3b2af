#!/usr/bin/env bash
# Every C and C++ source follows the committed .clang-format: the sources git
# knows of, or, in a source release without git, every source of the tree
# but the build folders.
#   format_test.sh SOURCE-DIRECTORY CLANG-FORMAT
set -euo pipefail
cd "$1"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files -z '*.cpp' '*.h' '*.c'
else
    find . -path './build*' -prune -o -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.c' \) -print0
fi | xargs -0 "$2" --dry-run -Werror
