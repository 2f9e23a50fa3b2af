#!/usr/bin/env bash
# Tests the Windows build of tools/windows/build.sh under Wine:
#   tests/windows/run.sh [BUILD-DIRECTORY]      (build-windows by default)
# - the programs are self-contained: they import no DLL that Windows itself
#   lacks (each must be in a fresh Wine prefix's system32);
# - ruvalis-lookup.exe over the made-up index passes the command-line tests
#   of Linux (the same cases, accented arguments among them), all but those
#   of the French messages, which the Windows build does not have;
# - ruvalis.exe over the made-up index starts on a desktop with a window
#   manager, shows its window titled "Ruvalis", answers a typed search with
#   its diagnostic lines, and ends with status 0 when its window is closed;
# - ruvalis.exe outlives the monkey of tests/monkey_test.sh (one minute, or
#   RUVALIS_MONKEY_SECONDS), and writes nothing to standard error but
#   Wine's own lines, those of wine-stderr-allowed.txt;
# - the installer puts the program, the command-line tool, the French
#   catalogues and a Start-menu entry in place, silently, and its
#   uninstaller takes them away again.
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-build-windows}" && pwd)
cross=$build/cross host=$build/host
. "$source_dir/tools/shell/checks.sh"

export WINEPREFIX=$build/wine WINEARCH=win64 WINEDEBUG=-all
# No Mono and no Gecko: nothing here needs them, and they would be fetched.
export WINEDLLOVERRIDES="mscoree,mshtml="
if [ ! -d "$WINEPREFIX/drive_c/windows/system32" ]; then
    wineboot --init >"$build/wineboot.log" 2>&1 || fail "wineboot: $(tail -n 3 "$build/wineboot.log")"
fi
# One Wine server for every program the tests start: left to itself, it
# ends a moment after each program, and the next one to start can meet it
# on its way out ("wine client error ... Connection reset by peer").
wineserver -w
wineserver -p
trap 'wineserver -k 2>/dev/null || true' EXIT

echo "== self-contained programs"
system32=$WINEPREFIX/drive_c/windows/system32
for exe in "$cross/app/ruvalis.exe" "$cross/lookup/ruvalis-lookup.exe"; do
    # Read first: a failing objdump in the loop's list would check nothing.
    dlls=$(x86_64-w64-mingw32-objdump -p "$exe" | awk '/DLL Name:/ {print $3}')
    [ -n "$dlls" ] || fail "$(basename "$exe") imports no DLL: objdump read nothing"
    for dll in $dlls; do
        [ -n "$(find "$system32" -maxdepth 1 -iname "$dll" | head -n 1)" ] ||
            fail "$(basename "$exe") needs $dll, which Windows does not have"
    done
    echo "$(basename "$exe"):" $dlls
done

echo "== ruvalis-lookup.exe"
wrapper=$build/ruvalis-lookup-under-wine
printf '#!/bin/sh\nexec wine "%s" "$@"\n' "$cross/tests/ruvalis-lookup-made-up.exe" >"$wrapper"
chmod +x "$wrapper"
RUVALIS_LOOKUP_UNDER_TEST=$wrapper "$host/tests/lookup_tests" \
    --gtest_filter=-Lookup.SpeaksTheUsersLanguage || fail "ruvalis-lookup.exe"

echo "== ruvalis.exe"
wrapper=$build/ruvalis-under-wine
printf '#!/bin/sh\nexec wine "%s" "$@"\n' "$cross/tests/ruvalis-made-up.exe" >"$wrapper"
chmod +x "$wrapper"
"$source_dir/tools/display/with-display.sh" --wm "$source_dir/tests/windows_program_test.sh" \
    "$wrapper" "$host/tests/wm-ask" || fail "ruvalis.exe"

echo "== ruvalis.exe and the monkey"
# With Wine's error messages, which is how it reports what a program does
# wrong (a corrupt heap, an exception nobody catches); its "fixme" messages
# are about Wine, not the program. A failing run keeps standard error in
# the build folder.
allowed=$source_dir/tests/windows/wine-stderr-allowed.txt
(cd "$build" && WINEDEBUG=fixme-all RUVALIS_FOREIGN_STDERR=$allowed \
    "$source_dir/tools/display/with-display.sh" --wm "$source_dir/tests/monkey_test.sh" \
    "$wrapper" "$host/tests/wm-ask" "${RUVALIS_MONKEY_SECONDS:-60}") ||
    fail "ruvalis.exe and the monkey"

echo "== installer"
installer=$(ls "$cross"/ruvalis-*-setup.exe)
installed="$WINEPREFIX/drive_c/Program Files/Ruvalis"
menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Ruvalis"
wine "$installer" /S
for file in "$installed/bin/ruvalis.exe" "$installed/bin/ruvalis-lookup.exe" \
    "$installed/share/locale/fr/LC_MESSAGES/ruvalis.mo" "$installed/Uninstall.exe" \
    "$menu/Ruvalis.lnk"; do
    [ -f "$file" ] || fail "the installer did not install ${file#"$WINEPREFIX/"}"
done
# Into files, not into head: head would close the pipe while the tool still
# writes, and the tool rightly reports that write as a failure.
wine "$cross/lookup/ruvalis-lookup.exe" >"$build/listing.txt"
first=$(head -n 1 "$build/listing.txt")
wine "$installed/bin/ruvalis-lookup.exe" "${first%%$'\t'*}" >"$build/listing.txt"
[ "$(head -n 1 "$build/listing.txt")" = "$first" ] ||
    fail "the installed ruvalis-lookup.exe does not find ${first%%$'\t'*}"
# The uninstaller runs a copy of itself and returns at once.
wine "$installed/Uninstall.exe" /S
for _ in $(seq 1 100); do
    [ ! -e "$installed/bin/ruvalis.exe" ] && [ ! -e "$menu/Ruvalis.lnk" ] && break
    sleep 0.2
done
[ ! -e "$installed/bin/ruvalis.exe" ] && [ ! -e "$menu/Ruvalis.lnk" ] ||
    fail "the uninstaller left the program or its Start-menu entry"
echo "$(basename "$installer"): $(du -h "$installer" | cut -f1), installs and uninstalls"
echo "PASS"
