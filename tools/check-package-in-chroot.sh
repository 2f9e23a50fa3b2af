#!/usr/bin/env bash
# Installs the Debian package on a fresh Debian 12 system made with
# debootstrap, then looks a street up and starts the window from the
# installed path under Xvfb. A developer's check before a release; needs
# root and the network to Debian's mirror, and takes some minutes.
#   tools/check-package-in-chroot.sh PACKAGE.deb [DIRECTORY]
set -euo pipefail
package=$(realpath "$1")
root=${2:-/tmp/ruvalis-bookworm}
mirror=http://deb.debian.org/debian

if [ ! -x "$root/usr/bin/apt-get" ]; then
    debootstrap --variant=minbase bookworm "$root" "$mirror"
fi
cleanup() { umount "$root/proc" 2>/dev/null || true; }
trap cleanup EXIT
mount -t proc proc "$root/proc"
cp "$package" "$root/tmp/"
in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root "$@"; }

in_root apt-get update -qq
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "/tmp/$(basename "$package")"
echo "== ruvalis-lookup atlas"
in_root ruvalis-lookup atlas
echo "== the window, from $(in_root sh -c 'command -v ruvalis')"
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq xvfb xauth xdotool >/dev/null
in_root xvfb-run -a sh -c 'ruvalis & sleep 3;
    xdotool search --onlyvisible --name "^Ruvalis\$" getwindowgeometry; kill $!'
