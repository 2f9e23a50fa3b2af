#!/usr/bin/env bash
# Builds Debian's own wxWidgets 3.2 source for Windows with MinGW-w64, as a
# static library, once: later runs on the same machine find it in the cache
# and do nothing. Prints the installed prefix (with bin/wx-config) last.
#   tools/windows/build-wxwidgets.sh
# The cache is RUVALIS_CACHE_DIR, or ~/.cache/ruvalis; about 20 minutes on
# two cores the first time. The source package comes from Debian's mirror
# (a deb-src entry is added for the mirror already configured, if missing)
# and must match the checksums in tools/windows/wxwidgets-source.sha256.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
package=wxwidgets3.2
version=3.2.2+dfsg-2
cache=${RUVALIS_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/ruvalis}
root=$cache/wxwidgets-$version-mingw64
prefix=$root/install

# What is left out: the image libraries and XML parser Debian removes from
# its source, and every library the program does not use.
options=(--host=x86_64-w64-mingw32 --build="$(gcc -dumpmachine)" --prefix="$prefix"
    --disable-shared --enable-unicode --disable-debug_flag
    --without-libpng --without-libjpeg --without-libtiff --without-zlib --without-expat
    --without-liblzma --without-libcurl --without-opengl --without-nanosvg
    --disable-svg --disable-webview --disable-mediactrl --disable-stc --disable-richtext
    --disable-xrc --disable-html --disable-aui --disable-ribbon --disable-propgrid
    --disable-webrequest --disable-sockets)
stamp="$version ${options[*]}"

if [ -f "$prefix/.complete" ] && [ "$(cat "$prefix/.complete")" = "$stamp" ]; then
    echo "$prefix"
    exit 0
fi

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)

# Debian's source packages come from the mirror the machine already uses.
if ! grep -rqs '^Types:.*deb-src\|^deb-src ' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    list=/etc/apt/sources.list.d/debian.sources
    [ -f "$list" ] || { echo "build-wxwidgets: no $list to take the mirror from" >&2; exit 1; }
    echo "build-wxwidgets: adding a deb-src entry for the mirror in $list" >&2
    sed 's/^Types: deb$/Types: deb-src/' "$list" |
        "${sudo[@]}" tee /etc/apt/sources.list.d/ruvalis-deb-src.sources >/dev/null
    "${sudo[@]}" apt-get update -qq
fi

download=$root/download
mkdir -p "$download"
(cd "$download" && apt-get source --download-only "$package=$version" >/dev/null 2>&1) ||
    { echo "build-wxwidgets: apt-get source $package=$version failed" >&2; exit 1; }
(cd "$download" && sha256sum --check --quiet "$here/wxwidgets-source.sha256") ||
    { echo "build-wxwidgets: the source package does not match its checksums" >&2; exit 1; }

rm -rf "$root/source" "$root/build" "$prefix"
# The checksums above vouch for the source; dpkg-source checks the parts against the .dsc.
dpkg-source --extract "$download/${package}_$version.dsc" "$root/source" >/dev/null 2>&1 ||
    { echo "build-wxwidgets: dpkg-source could not unpack the source package" >&2; exit 1; }
mkdir -p "$root/build"
cd "$root/build"
echo "build-wxwidgets: building wxWidgets $version for MinGW-w64 in $root (about 20 minutes)" >&2
"$root/source/configure" "${options[@]}" CXXFLAGS=-O2 CFLAGS=-O2 >configure.log 2>&1 ||
    { tail -n 20 configure.log >&2; exit 1; }
make -j "$(nproc)" >make.log 2>&1 || { tail -n 20 make.log >&2; exit 1; }
make install >install.log 2>&1 || { tail -n 20 install.log >&2; exit 1; }
echo "$stamp" >"$prefix/.complete"
rm -rf "$root/build" "$root/source" "$root"/*.orig.tar.*
echo "$prefix"
