#!/usr/bin/env bash
# Writes the source release of the last commit, everything needed to build
# and test and nothing of git: OUTPUT-DIRECTORY/ruvalis-VERSION.tar.gz, its
# files under ruvalis-VERSION/, dated the commit's time, so that the same
# commit always gives the same bytes.
#   tools/package/make-dist.sh OUTPUT-DIRECTORY VERSION
# (make dist: the build's target dist, with the project's version, into
# build-dist)
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: make-dist.sh OUTPUT-DIRECTORY VERSION" >&2; exit 2; }
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
output=$(mkdir -p "$1" && cd "$1" && pwd) version=$2
cd "$source_dir"
if [ -n "$(git status --porcelain --untracked-files=no)" ]; then
    echo "make-dist: uncommitted changes are left out; the release is of $(git rev-parse --short HEAD)" >&2
fi
# .gitattributes marks git's own files export-ignore.
git archive --format=tar --prefix="ruvalis-$version/" HEAD | gzip -9 -n >"$output/ruvalis-$version.tar.gz.new"
mv "$output/ruvalis-$version.tar.gz.new" "$output/ruvalis-$version.tar.gz"
echo "$output/ruvalis-$version.tar.gz"
