#!/usr/bin/env bash
# Installs into a temporary prefix and checks the installed tree: the files,
# the desktop entry and the AppStream metainfo against their validators, the
# manual pages through man, the icons' sizes, the installed tool, and the
# search provider as D-Bus starts it from its installed service file.
#   install_test.sh BUILD-DIRECTORY
set -u
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
. "$(dirname "$0")/../tools/shell/checks.sh"
id=invalid.ruvalis.Ruvalis

cmake --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install failed"
expected="bin/ruvalis
bin/ruvalis-lookup
libexec/ruvalis-search-provider
share/applications/$id.desktop
share/dbus-1/services/$id.SearchProvider.service
share/doc/ruvalis/changelog.gz
share/doc/ruvalis/copyright
share/gnome-shell/search-providers/$id.search-provider.ini
share/icons/hicolor/128x128/apps/$id.png
share/icons/hicolor/256x256/apps/$id.png
share/icons/hicolor/48x48/apps/$id.png
share/icons/hicolor/64x64/apps/$id.png
share/krunner/dbusplugins/$id.desktop
share/locale/fr/LC_MESSAGES/ruvalis.mo
share/man/fr/man1/ruvalis-lookup.1.gz
share/man/fr/man8/ruvalis-search-provider.8.gz
share/man/fr/man1/ruvalis.1.gz
share/man/man1/ruvalis-lookup.1.gz
share/man/man8/ruvalis-search-provider.8.gz
share/man/man1/ruvalis.1.gz
share/metainfo/$id.metainfo.xml"
installed=$(cd "$prefix" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
[ "$installed" = "$(echo "$expected" | LC_ALL=C sort)" ] || fail "installed files differ:
$(diff <(echo "$expected" | LC_ALL=C sort) <(echo "$installed"))"

desktop=$prefix/share/applications/$id.desktop
out=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $out"
[ -z "$out" ] || fail "desktop-file-validate has remarks: $out"
grep -qx "Exec=ruvalis" "$desktop" && grep -qx "Icon=$id" "$desktop" || fail "Exec or Icon line"
grep -q "^Comment\[fr\]=" "$desktop" || fail "no French comment"
out=$(appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" 2>&1) ||
    fail "appstreamcli validate: $out"

for page in man1/ruvalis man1/ruvalis-lookup man8/ruvalis-search-provider \
    fr/man1/ruvalis fr/man1/ruvalis-lookup fr/man8/ruvalis-search-provider; do
    text=$(LANG=C.UTF-8 MANWIDTH=80 man --warnings -l "$prefix/share/man/$page".[18].gz 2>"$prefix/man.err") ||
        fail "man -l $page failed"
    [ ! -s "$prefix/man.err" ] || fail "man warns about $page: $(cat "$prefix/man.err")"
    echo "$text" | grep -Eq "^(NAME|NOM)$" || fail "$page renders no NAME section"
done
msgunfmt "$prefix/share/locale/fr/LC_MESSAGES/ruvalis.mo" | grep -q '^msgstr "Rechercher"$' ||
    fail "the installed French catalogue lacks its translations"

for size in 48 64 128 256; do
    dimensions=$(identify -format '%wx%h' "$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png")
    [ "$dimensions" = "${size}x${size}" ] || fail "the $size icon is $dimensions"
done

# Whatever the index: the installed tool finds the index's first street as
# the built one lists it.
first=$("$build/lookup/ruvalis-lookup" | head -n 1)
[ -n "$first" ] || fail "the built ruvalis-lookup lists nothing"
[ "$("$prefix/bin/ruvalis-lookup" "${first%%$'\t'*}" | head -n 1)" = "$first" ] ||
    fail "the installed ruvalis-lookup does not find ${first%%$'\t'*}"
# The registrations name the bus name, the objects and the program as
# installed.
service=$prefix/share/dbus-1/services/$id.SearchProvider.service
grep -qx "Name=$id.SearchProvider" "$service" &&
    grep -qx "Exec=$prefix/libexec/ruvalis-search-provider" "$service" ||
    fail "the D-Bus service file: $(cat "$service")"
shell=$prefix/share/gnome-shell/search-providers/$id.search-provider.ini
for line in "DesktopId=$id.desktop" "BusName=$id.SearchProvider" \
    "ObjectPath=/invalid/ruvalis/Ruvalis/SearchProvider" "Version=2"; do
    grep -qx "$line" "$shell" || fail "$shell lacks $line"
done
runner=$prefix/share/krunner/dbusplugins/$id.desktop
for line in "X-Plasma-API=DBus" "X-Plasma-DBusRunner-Service=$id.SearchProvider" \
    "X-Plasma-DBusRunner-Path=/runner"; do
    grep -qx "$line" "$runner" || fail "$runner lacks $line"
done

# On a session bus that knows only the installed prefix's services, the first
# question starts the installed provider, which answers with the streets
# the built ruvalis-lookup --loose lists.
answer=$(XDG_DATA_DIRS="$prefix/share" dbus-run-session -- sh -c '
    gdbus call --session --dest "$1" --object-path /invalid/ruvalis/Ruvalis/SearchProvider \
        --method org.gnome.Shell.SearchProvider2.GetInitialResultSet "[\"$2\"]" || exit 1
    pid=$(gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
        --method org.freedesktop.DBus.GetConnectionUnixProcessID "$1" | sed "s/.* \([0-9]*\),)$/\1/")
    readlink "/proc/$pid/exe"' sh "$id.SearchProvider" "$(echo "$first" | cut -f 1)" 2>/dev/null) ||
    fail "the installed provider did not answer: $answer"
[ "$(echo "$answer" | tail -n 1)" = "$prefix/libexec/ruvalis-search-provider" ] ||
    fail "D-Bus did not start the installed provider: $answer"
loose_count=$("$build/lookup/ruvalis-lookup" --loose "$(echo "$first" | cut -f 1)" | head -n 50 | wc -l)
[ "$(echo "$answer" | head -n 1 | grep -o "'[0-9]*'" | wc -l)" -eq "$loose_count" ] ||
    fail "the installed provider found other streets than ruvalis-lookup --loose: $answer"
echo "PASS"
