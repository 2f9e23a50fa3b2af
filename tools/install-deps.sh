#!/usr/bin/env bash
# Installs the Debian packages that a task needs and the machine lacks:
#   tools/install-deps.sh GROUP...   (build, test, bench, fuzz, package, artwork)
# Uses sudo when not run as root. Does nothing when everything is there.
set -euo pipefail

declare -A groups=(
    [build]="cmake make g++ pkg-config libwxgtk3.2-dev libgtk-3-dev libpng-dev"
    [test]="googletest libgtest-dev xvfb xauth xdotool imagemagick libx11-dev valgrind
            desktop-file-utils appstream man-db dpkg-dev lintian"
    [bench]="libbenchmark-dev hyperfine valgrind"
    [fuzz]="clang libclang-rt-14-dev"
    [package]="dpkg-dev lintian"
    [artwork]="libcairo2-dev fonts-dejavu-core"
)

missing=()
for group in "$@"; do
    [ -n "${groups[$group]+set}" ] || { echo "install-deps: no group '$group'" >&2; exit 2; }
    for package in ${groups[$group]}; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$package")
        fi
    done
done
[ ${#missing[@]} -eq 0 ] && exit 0

mapfile -t missing < <(printf '%s\n' "${missing[@]}" | sort -u)
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
echo "install-deps: installing ${missing[*]}"
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
