#!/usr/bin/env bash
# A search in the built program, as a user makes it: type 'atlas' into the
# street field and press Return; then, with the keyboard alone, clear the
# field, choose AVENUE and Blainville and press Return again.
set -u
RUVALIS=$1 WM_CLOSE=$2
. "$(dirname "$0")/support/program.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Waits until the program's standard output holds the given lines.
expect_output() {
    local expected=$1
    for _ in $(seq 1 100); do
        [ "$(cat "$work/out")" = "$expected" ] && return 0
        sleep 0.05
    done
    fail "standard output was [$(cat "$work/out")], expected [$expected]"
}

start_program "$work/out"
# The street field's middle, in window coordinates (it starts at 16,270 and
# is 225 wide).
xdotool mousemove --window "$WINDOW" 120 282 click 1
sleep 0.2
xdotool type --delay 20 atlas
xdotool key Return
expect_output "[ATLAS, RUE] [48] [M]"

# GTK's drop-down lists take two Tab stops each, their entry and their arrow;
# Down steps through a list's items from the empty one.
xdotool key --delay 40 ctrl+a BackSpace \
    Tab Down Down Down \
    Tab Tab Tab Tab Down Down Down Down Down Down Down \
    Return
expect_output "[ATLAS, RUE] [48] [M]
[100e AV. E.] [11] [BL]"

close_program || fail "exit status $? after closing"
echo "PASS"
