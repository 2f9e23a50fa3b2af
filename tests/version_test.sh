#!/usr/bin/env bash
# The version is set once, in the CMake project; the texts written by hand
# that name it (NEWS, the Debian changelog, the metainfo's releases) name it
# as their newest release, and what the build makes from it says it.
#   version_test.sh SOURCE-DIRECTORY BUILD-DIRECTORY VERSION
set -u
source=$1 build=$2 version=$3
. "$(dirname "$0")/../tools/shell/checks.sh"

news=$(grep -m 1 -Eo '^[0-9]+\.[0-9]+\.[0-9]+' "$source/NEWS")
[ "$news" = "$version" ] || fail "NEWS starts with $news, not $version"
changelog=$(dpkg-parsechangelog -l "$source/dist/changelog" -S Version)
[ "$changelog" = "$version" ] || fail "dist/changelog starts with $changelog, not $version"
release=$(grep -m 1 -o '<release version="[^"]*"' "$source/dist/invalid.ruvalis.Ruvalis.metainfo.xml")
[ "$release" = "<release version=\"$version\"" ] || fail "the metainfo's newest is $release"
for page in man/ruvalis.1 man/ruvalis-lookup.1 man/ruvalis-index.1 man/fr/ruvalis.1 \
    man/fr/ruvalis-lookup.1 man/fr/ruvalis-index.1; do
    grep -q "^\.TH .* \"Ruvalis $version\"" "$build/dist/$page" || fail "$page does not say $version"
done
[ "$("$build/lookup/ruvalis-lookup" --version)" = "ruvalis-lookup $version" ] ||
    fail "ruvalis-lookup --version says $("$build/lookup/ruvalis-lookup" --version)"
[ "$("$build/index-check/ruvalis-index" --version)" = "ruvalis-index $version" ] ||
    fail "ruvalis-index --version says $("$build/index-check/ruvalis-index" --version)"
echo "PASS"
