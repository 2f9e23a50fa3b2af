#!/usr/bin/env bash
# The Windows build over the made-up index, under Wine on a desktop with a
# window manager: its window titled "Ruvalis" appears, a typed search writes
# its diagnostic lines, and closing the window ends it with status 0.
#   windows_program_test.sh PROGRAM WM-ASK   (PROGRAM runs the .exe under Wine)
set -u
RUVALIS=$1 WM_ASK=$2
. "$(dirname "$0")/support/program.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

start_program "$work/out"
xdotool windowactivate --sync "$WINDOW" 2>/dev/null || true
TYPE_DELAY=40 search_for "$work/out" alb "[ALBATROS, RUE] [48] [M]"
close_program || fail "exit status $? after closing"
echo "PASS"
