#!/usr/bin/env bash
# A search in the built program over the made-up index, on a bare X server:
# type 'alb' into the street field and press Return; then, with the keyboard
# alone, clear the field, choose AVENUE and Blainville and press Return again.
#   program_search_test.sh PROGRAM WM-ASK
set -u
RUVALIS=$1 WM_ASK=$2
. "$(dirname "$0")/support/program.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

start_program "$work/out"
# With no window manager nothing has the keyboard until a click: the street
# field's middle, in window coordinates (it starts at 16,270, 225 wide).
xdotool mousemove --window "$WINDOW" 120 282 click 1
search_for "$work/out" alb "[ALBATROS, RUE] [48] [M]"

# One Tab stop a list; Down steps through a list's items from the empty one.
# AVENUE is the third item, Blainville the seventh.
xdotool key --delay 40 ctrl+a BackSpace \
    Tab Down Down Down \
    Tab Tab Down Down Down Down Down Down Down \
    Return
expect_file "$work/out" "[ALBATROS, RUE] [48] [M]
[100e AV. E.] [11] [BL]"

close_program || fail "exit status $? after closing"
[ ! -s "$work/out.err" ] || fail "standard error: $(head -n 5 "$work/out.err")"
echo "PASS"
