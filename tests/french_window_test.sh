#!/usr/bin/env bash
# The built program under a French locale compiled for the tests: a screen
# reader reads its window in French, and a picture of it is left in the
# build tree to look at (french-window.png in the test's folder).
#   french_window_test.sh PROGRAM WM-ASK LOCALES   (under with-display.sh --wm --a11y)
set -u
here=$(dirname "$0")
export LOCPATH=$3 LANG=fr_CA.UTF-8 LC_ALL="" LC_MESSAGES="" LANGUAGE=""
"$here/accessibility_test.sh" "$1" "$2" fr || exit 1

RUVALIS=$1 WM_ASK=$2
. "$here/support/program.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
start_program "$work/out"
xdotool windowactivate --sync "$WINDOW"
ready_for_keys "$work/out"
xdotool type --delay 30 alb
xdotool key Return
expect_file "$work/out" "[ALBATROS, RUE] [48] [M]"
frame=$(xwininfo -id "$WINDOW" -tree | awk '/Parent window id:/ {print $4; exit}')
import -window "$frame" french-window.png
echo "picture: $(pwd)/french-window.png"
close_program || fail "exit status $? after closing"
[ ! -s "$work/out.err" ] || fail "standard error: $(head -n 5 "$work/out.err")"
echo "PASS"
