#!/usr/bin/env bash
# Installs the Debian package on a fresh Debian system of the release it was
# built for, as a user would with apt, then checks that it shows in the
# desktop's menu (GNOME's menu, read as the desktop reads it), that
# ruvalis-lookup answers, and that the window starts from the installed
# path under Xvfb. A check before a release; needs root, and takes some
# minutes the first time:
#   tools/package/check-package-in-chroot.sh PACKAGE.deb [DIRECTORY]
# DIRECTORY keeps a bare system of that release (made with debootstrap by
# tools/debian-release/in-debian-release.sh) for the next runs; each run installs into a
# fresh copy of it, so that no earlier install can help.
set -euo pipefail
package=$(realpath "$1")
tools=$(cd "$(dirname "$0")/.." && pwd)
. "$tools/shell/checks.sh"

# The release from the package's version (1.1.1~deb13), named as
# debootstrap names it.
version=$(dpkg-deb -f "$package" Version)
number=$(echo "$version" | sed -n 's/.*~deb\([0-9][0-9]*\)$/\1/p')
case $number in
    12) release=bookworm ;;
    13) release=trixie ;;
    *) fail "$version names no Debian release this check knows (12 or 13)" ;;
esac
bare=${2:-${TMPDIR:-/tmp}/ruvalis-bare-$release}
try=$bare.try
[ -x "$bare/usr/bin/apt-get" ] || "$tools/debian-release/in-debian-release.sh" "$release" "$bare" true
rm -rf "$try"
cp -a "$bare" "$try"
trap 'rm -rf "$try"' EXIT
cp "$package" "$try/var/tmp/"

in_try() { "$tools/debian-release/in-debian-release.sh" "$release" "$try" "$@"; }
echo "== installing $(basename "$package") on a fresh Debian $number"
in_try bash -c "apt-get update -qq &&
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq /var/tmp/$(basename "$package") >/dev/null" ||
    fail "apt cannot install the package"

echo "== in the menu"
in_try bash -c 'DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
    gnome-menus gir1.2-gmenu-3.0 python3-gi xvfb xauth xdotool >/dev/null'
in_try python3 - <<'MENU' || fail "Ruvalis is not in the desktop's menu"
import gi
gi.require_version("GMenu", "3.0")
from gi.repository import GMenu
tree = GMenu.Tree.new("gnome-applications.menu", GMenu.TreeFlags.NONE)
tree.load_sync()
def walk(directory):
    items = directory.iter()
    while True:
        kind = items.next()
        if kind == GMenu.TreeItemType.INVALID:
            return None
        if kind == GMenu.TreeItemType.DIRECTORY:
            found = walk(items.get_directory())
            if found:
                return [directory.get_name()] + found
        elif kind == GMenu.TreeItemType.ENTRY:
            entry = items.get_entry()
            if entry.get_desktop_file_id() == "invalid.ruvalis.Ruvalis.desktop":
                return [directory.get_name(), entry.get_app_info().get_name()]
path = walk(tree.get_root_directory())
print(" > ".join(path[1:]) if path else "not found")
raise SystemExit(0 if path else 1)
MENU

echo "== ruvalis-lookup atlas"
answer=$(in_try ruvalis-lookup atlas) || fail "ruvalis-lookup failed"
echo "$answer"
[ -n "$answer" ] || fail "ruvalis-lookup atlas found nothing"

echo "== the window, from the installed path"
window=$(in_try xvfb-run -a sh -c 'command -v ruvalis; ruvalis & program=$!
    timeout 30 xdotool search --sync --onlyvisible --name "^Ruvalis\$" getwindowgeometry
    kill $program')
echo "$window"
echo "$window" | grep -q Geometry || fail "no window"
echo "PASS: $(basename "$package") on Debian $number"
