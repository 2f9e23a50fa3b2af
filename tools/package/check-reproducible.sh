#!/usr/bin/env bash
# Builds the Debian package twice, from two clones of the last commit in
# two folders of different names and depths, one after the other, the
# second under another umask, and checks that the two packages are the same
# bytes:
#   tools/package/check-reproducible.sh [WORK-DIRECTORY]
# On a difference it lists the files that differ (with diffoscope, where it
# is installed, what differs in them).
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d "${1:-${TMPDIR:-/tmp}}/reproducible.XXXXXX")
trap 'rm -rf "$work"' EXIT
. "$source_dir/tools/shell/checks.sh"

commit=$(git -C "$source_dir" rev-parse --short HEAD)
build() {  # build CLONE-DIRECTORY
    git clone --quiet --no-hardlinks "$source_dir" "$1"
    "$1/tools/package/build-package.sh" >"$1.log" 2>&1 ||
        fail "the build in $1 failed: $(tail -n 20 "$1.log")"
    ls "$1"/build-package/ruvalis_*.deb
}
first=$(build "$work/first")
second=$(umask 077 && build "$work/second clone/of ruvalis")

if ! cmp -s "$first" "$second"; then
    for deb in "$first" "$second"; do
        mkdir -p "$deb.tree" && dpkg-deb -R "$deb" "$deb.tree"
    done
    echo "the two packages differ:" >&2
    diff -r "$first.tree" "$second.tree" >&2 || true
    diff <(dpkg-deb -c "$first") <(dpkg-deb -c "$second") >&2 || true
    command -v diffoscope >/dev/null && diffoscope "$first" "$second" >&2
    fail "two builds of $commit are not the same"
fi
echo "PASS: $(basename "$first") twice, $(sha256sum <"$first" | cut -c1-16)"
