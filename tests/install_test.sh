#!/usr/bin/env bash
# Installs into a temporary prefix and checks the installed tree: the files,
# the desktop entry and the AppStream metainfo against their validators, the
# manual pages through man, the icons' sizes, and the installed tool.
#   install_test.sh BUILD-DIRECTORY
set -u
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
id=invalid.ruvalis.Ruvalis

cmake --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install failed"
expected="bin/ruvalis
bin/ruvalis-lookup
share/applications/$id.desktop
share/doc/ruvalis/changelog.gz
share/doc/ruvalis/copyright
share/icons/hicolor/128x128/apps/$id.png
share/icons/hicolor/256x256/apps/$id.png
share/icons/hicolor/48x48/apps/$id.png
share/icons/hicolor/64x64/apps/$id.png
share/locale/fr/LC_MESSAGES/ruvalis.mo
share/man/fr/man1/ruvalis-lookup.1.gz
share/man/fr/man1/ruvalis.1.gz
share/man/man1/ruvalis-lookup.1.gz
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

for page in man1/ruvalis man1/ruvalis-lookup fr/man1/ruvalis fr/man1/ruvalis-lookup; do
    text=$(LANG=C.UTF-8 MANWIDTH=80 man --warnings -l "$prefix/share/man/$page.1.gz" 2>"$prefix/man.err") ||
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
echo "PASS"
