#!/usr/bin/env bash
# Runs make targets on this checkout inside a Debian system of another
# release, as a new user there would: the checkout is copied in (git's
# files included, no build trees) to a folder whose path holds a space, and
# make installs what it needs there. Then the package it built is installed
# on a fresh system of that release (tools/package/check-package-in-chroot.sh).
#   tools/debian-release/test-on-debian-release.sh RELEASE [MAKE-ARGUMENT...]
#   e.g. tools/debian-release/test-on-debian-release.sh trixie test package WERROR=ON
# The system is kept in RUVALIS_RELEASE_ROOT (/var/cache/ruvalis/RELEASE)
# for the next runs, and made with debootstrap where it is missing. Needs
# root.
set -euo pipefail
[ $# -ge 1 ] || { echo "usage: test-on-debian-release.sh RELEASE [MAKE-ARGUMENT...]" >&2; exit 2; }
release=$1
shift
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(test package)
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
cache=/var/cache/ruvalis
root=${RUVALIS_RELEASE_ROOT:-$cache/$release}
inside="/srv/ruvalis on $release/checkout"

[ -x "$root/usr/bin/apt-get" ] || "$source_dir/tools/debian-release/in-debian-release.sh" "$release" "$root" true
rm -rf "$root$inside"
mkdir -p "$root$inside"
tar -C "$source_dir" -c --exclude='./build' --exclude='./build-*' . | tar -x -C "$root$inside"

quoted=$(printf '%q ' "${targets[@]}")
start=$SECONDS
"$source_dir/tools/debian-release/in-debian-release.sh" "$release" "$root" \
    bash -c "cd $(printf '%q' "$inside") && make $quoted"
echo "test-on-debian-release: make $quoted on $release took $((SECONDS - start)) s"

package=$(ls "$root$inside"/build-package/ruvalis_*.deb 2>/dev/null | head -n 1 || true)
if [ -n "$package" ]; then
    "$source_dir/tools/package/check-package-in-chroot.sh" "$package" "$cache/bare-$release"
fi
