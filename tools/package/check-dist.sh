#!/usr/bin/env bash
# Checks the source release as someone without git would use it: makes it,
# unpacks it into a fresh folder, and runs the whole suite there with a git
# that is not there (a stand-in on PATH that always fails).
#   tools/package/check-dist.sh [MAKE-ARGUMENT...]      (such as WERROR=ON)
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

make -C "$source_dir" dist >&2
tarball=$(ls -t "$source_dir"/build-dist/ruvalis-*.tar.gz | head -n 1)
tar -xzf "$tarball" -C "$work"
tree=$work/$(basename "$tarball" .tar.gz)
if [ -e "$tree/.git" ] || tar -tzf "$tarball" | grep -Eq '(^|/)\.git(/|ignore|attributes|modules)?$'; then
    echo "FAIL: the source release holds git's files" >&2
    exit 1
fi
mkdir "$work/no-git"
printf '#!/bin/sh\necho "git: not available" >&2\nexit 127\n' >"$work/no-git/git"
chmod +x "$work/no-git/git"
PATH="$work/no-git:$PATH" make -C "$tree" test "$@"
echo "PASS: $(basename "$tarball") builds and passes its tests without git"
