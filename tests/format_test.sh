#!/usr/bin/env bash
# Every C and C++ source that git tracks follows the committed .clang-format.
#   format_test.sh SOURCE-DIRECTORY CLANG-FORMAT
set -uo pipefail
source=$1 clang_format=$2
fail() { echo "FAIL: $*" >&2; exit 1; }

cd "$source" || fail "no source directory $source"
files=$(git ls-files '*.cpp' '*.h' '*.c') || fail "git ls-files failed: not a git checkout?"
[ -n "$files" ] || fail "git lists no C or C++ source"
git ls-files -z '*.cpp' '*.h' '*.c' | xargs -0 "$clang_format" --dry-run -Werror ||
    fail "sources that do not follow .clang-format (make format mends them)"
echo "PASS: $(echo "$files" | wc -l) sources"
