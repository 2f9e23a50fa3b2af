#!/usr/bin/env bash
# The window as a screen reader reads it, over AT-SPI, after a search for
# 'alb' in the made-up index.
#   accessibility_test.sh PROGRAM WM-ASK [LANGUAGE]   (under with-display.sh --wm --a11y)
# LANGUAGE (en unless given) is the language the window is expected to speak.
set -u
RUVALIS=$1 WM_ASK=$2 language=${3:-en}
. "$(dirname "$0")/support/program.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

unset NO_AT_BRIDGE
start_program "$work/out"
xdotool windowactivate --sync "$WINDOW"
ready_for_keys "$work/out"
xdotool type --delay 30 alb
xdotool key Return
expect_file "$work/out" "[ALBATROS, RUE] [48] [M]"

# Debian's own Python: another python3 first on PATH may lack gi and pyatspi.
/usr/bin/python3 "$(dirname "$0")/accessibility_test.py" "$(basename "$RUVALIS")" "$language" \
    "ALBATROS, RUE" 48 F-15 Montreal || fail "the window does not read right"
close_program || fail "exit status $? after closing"
echo "PASS"
