#!/usr/bin/env bash
# Builds the Debian package with CPack and checks its control fields, its
# file list, the hardening of its programs and lintian's verdict.
#   package_test.sh BUILD-DIRECTORY
set -u
build=$1
version=$(cat "$build/dist/package-version")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$(dirname "$0")/../tools/shell/checks.sh"

cpack --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
    fail "cpack failed: $(tail -n 5 "$work/cpack.log")"
deb=$(ls "$work"/ruvalis_*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || fail "no package was written"
field() { dpkg-deb -f "$deb" "$1"; }

[ "$(field Package)" = ruvalis ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture"
[ "$(field Section)" = utils ] && [ "$(field Priority)" = optional ] || fail "Section or Priority"
field Maintainer | grep -Eq '^[^<]+ <[^@ ]+@[^> ]+>$' || fail "Maintainer: $(field Maintainer)"
field Homepage | grep -q '^https://' || fail "Homepage"
[ -n "$(field Installed-Size)" ] || fail "no Installed-Size"
[ "$(field Description | wc -l)" -ge 4 ] || fail "no extended description"
[ "$(basename "$deb")" = "ruvalis_${version}_$(field Architecture).deb" ] ||
    fail "the package's file is $(basename "$deb")"
[ "$(field Recommends)" = wx3.2-i18n ] || fail "Recommends: $(field Recommends)"

files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $2, $6}' | LC_ALL=C sort)
for path in ./usr/bin/ruvalis ./usr/bin/ruvalis-lookup ./usr/libexec/ruvalis-search-provider \
    ./usr/share/applications/invalid.ruvalis.Ruvalis.desktop \
    ./usr/share/dbus-1/services/invalid.ruvalis.Ruvalis.SearchProvider.service \
    ./usr/share/gnome-shell/search-providers/invalid.ruvalis.Ruvalis.search-provider.ini \
    ./usr/share/krunner/dbusplugins/invalid.ruvalis.Ruvalis.desktop \
    ./usr/share/metainfo/invalid.ruvalis.Ruvalis.metainfo.xml \
    ./usr/share/icons/hicolor/48x48/apps/invalid.ruvalis.Ruvalis.png \
    ./usr/share/man/man1/ruvalis.1.gz ./usr/share/man/man1/ruvalis-lookup.1.gz \
    ./usr/share/man/fr/man1/ruvalis.1.gz ./usr/share/man/fr/man1/ruvalis-lookup.1.gz \
    ./usr/share/man/man8/ruvalis-search-provider.8.gz \
    ./usr/share/man/fr/man8/ruvalis-search-provider.8.gz \
    ./usr/share/locale/fr/LC_MESSAGES/ruvalis.mo \
    ./usr/share/doc/ruvalis/copyright ./usr/share/doc/ruvalis/changelog.gz; do
    echo "$files" | grep -qx "root/root $path" || fail "$path is missing or not root's"
done
[ "$(echo "$files" | wc -l)" -eq 21 ] || fail "unexpected files: $files"

dpkg-deb -x "$deb" "$work/tree" || fail "dpkg-deb cannot unpack the package"
sections=$(readelf -S "$work/tree/usr/bin/ruvalis") || fail "readelf cannot read ruvalis"
echo "$sections" | grep -q '\.debug_info' && fail "ruvalis is not stripped"
# The package's service file starts the program where the package puts it.
grep -qx "Exec=/usr/libexec/ruvalis-search-provider" \
    "$work/tree/usr/share/dbus-1/services/invalid.ruvalis.Ruvalis.SearchProvider.service" ||
    fail "the service file does not name /usr/libexec/ruvalis-search-provider"

# Every program hardened as Debian's own: position-independent, full RELRO
# with BIND_NOW, the stack protector and _FORTIFY_SOURCE's checked calls,
# and the C++ runtime shared with the rest of the system.
for program in "$work"/tree/usr/bin/*; do
    name=$(basename "$program")
    readelf -hW "$program" | grep -q 'Type: *DYN' || fail "$name is not position-independent"
    readelf -lW "$program" | grep -q GNU_RELRO || fail "$name has no RELRO"
    readelf -dW "$program" | grep -Eq 'FLAGS.*BIND_NOW|FLAGS_1.*NOW' || fail "$name lacks BIND_NOW"
    readelf -dW "$program" | grep -q 'NEEDED.*libstdc++' || fail "$name has the C++ runtime linked in"
    symbols=$(nm -D "$program")
    echo "$symbols" | grep -q ' U __stack_chk_fail' || fail "$name has no stack protector"
    echo "$symbols" | grep -Eq ' U __[a-z]+_chk' || fail "$name has no fortified calls"
done

# Dependencies are computed from the binaries, not listed by hand: each
# package that holds a library the programs load, under whatever name this
# release gives it, is in Depends with its least version; wx's GTK library
# among them.
depends=$(field Depends | tr ',' '\n' | sed 's/^ *//')
needed=$(for program in "$work"/tree/usr/bin/* "$work"/tree/usr/libexec/*; do
    readelf -dW "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'
done | sort -u)
echo "$needed" | grep -q '^libwx_gtk3u_core' || fail "the window does not load wx's GTK library"
for library in $needed; do
    path=$(ldconfig -p | awk -v name="$library" '$1 == name {print $NF; exit}')
    [ -n "$path" ] || fail "no $library on this system"
    owner=$({ dpkg -S "$(realpath "$path")" || dpkg -S "$path"; } 2>/dev/null | head -n 1)
    [ -n "$owner" ] || fail "no package holds $path"
    owner=${owner%%:*}
    echo "$depends" | grep -q "^$owner (>= " || fail "Depends lacks $owner (for $library): $depends"
done

command -v lintian >/dev/null || fail "lintian is not installed (tools/deps/install-deps.sh test)"
lintian --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 ||
    fail "lintian reports errors or warnings: $(grep -E '^[EW]:' "$work/lintian.log")"
echo "PASS"
