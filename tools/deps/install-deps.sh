#!/usr/bin/env bash
# Installs the Debian packages that a task needs and the machine lacks, and
# nothing else (no recommended extras):
#   tools/deps/install-deps.sh GROUP...   (build, test, bench, fuzz, package, artwork, windows)
# Says what it installs before it does; uses sudo when not run as root; does
# nothing when everything is there.
set -euo pipefail

declare -A groups=(
    [build]="cmake make g++ pkg-config libwxgtk3.2-dev libgtk-3-dev libpng-dev gettext
             libglib2.0-dev libglib2.0-dev-bin"
    [test]="googletest libgtest-dev clang-format valgrind libx11-dev
            xvfb openbox x11-utils xdotool imagemagick
            dbus-daemon at-spi2-core python3-pyatspi orca locales wx3.2-i18n
            desktop-file-utils appstream man-db dpkg-dev lintian
            libglib2.0-bin python3-gi gnome-shell util-linux
            sway wtype grim @krunner-library@"
    [bench]="libbenchmark-dev hyperfine valgrind xvfb openbox x11-utils"
    [fuzz]="clang libclang-rt-14-dev"
    [package]="dpkg-dev lintian"
    [artwork]="libcairo2-dev fonts-dejavu-core"
    [windows]="g++-mingw-w64-x86-64 nsis wine wine64 dpkg-dev xz-utils"
)

if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
    echo "install-deps: this system has no apt; install by hand what README.md lists for: $*" >&2
    exit 1
fi

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }

# KRunner's library, for the test that loads the runner as Plasma does: KDE
# Frameworks 6's where the release has it, else 5's; the one installed, or
# the one apt knows, with fresh lists if it knows neither.
krunner_library() {
    local name lists
    for name in libkf6runner-dev libkf5runner-dev; do
        if installed "$name"; then
            echo "$name"
            return
        fi
    done
    for lists in old fresh; do
        [ "$lists" = old ] || "${sudo[@]}" apt-get update -qq >&2
        for name in libkf6runner-dev libkf5runner-dev; do
            if apt-cache show "$name" >/dev/null 2>&1; then
                echo "$name"
                return
            fi
        done
    done
    echo libkf6runner-dev  # apt then says it has neither
}

missing=()
for group in "$@"; do
    [ -n "${groups[$group]+set}" ] || { echo "install-deps: no group '$group'" >&2; exit 2; }
    for package in ${groups[$group]}; do
        [ "$package" != @krunner-library@ ] || package=$(krunner_library)
        if ! installed "$package"; then
            missing+=("$package")
        fi
    done
done
[ ${#missing[@]} -eq 0 ] && exit 0

mapfile -t missing < <(printf '%s\n' "${missing[@]}" | sort -u)
echo "install-deps: for $*, installing these Debian packages and what they depend on:"
echo "install-deps:   ${missing[*]}"
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
