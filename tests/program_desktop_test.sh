#!/usr/bin/env bash
# The built program over the made-up index on a desktop with a window
# manager, used with the keyboard alone, as a user has it:
# - the outer frame, border and title bar included, is 650 x 520, and it
#   stays so when asked to grow or to maximise;
# - a keyboard-only session: type a street, Tab to Type and choose with the
#   arrow keys, Tab to Dir and choose N, Tab to Community and choose, Return;
#   then Tab on through the button and out of the grid back to the street
#   field, and search again from there.
#   program_desktop_test.sh PROGRAM WM-ASK    (under with-display.sh --wm)
set -u
RUVALIS=$1 WM_ASK=$2
. "$(dirname "$0")/support/program.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

client_size() {
    xdotool getwindowgeometry --shell "$WINDOW" | awk -F= '/^WIDTH/ {w=$2} /^HEIGHT/ {h=$2} END {print w "x" h}'
}

# The frame's outer size: the client's size and the borders the manager adds.
outer_size() {
    local left right top bottom width height
    read -r left right top bottom < <("$WM_ASK" extents "$WINDOW") || return 1
    IFS=x read -r width height < <(client_size)
    echo "$((width + left + right))x$((height + top + bottom))"
}

expect_outer_size() {
    local size=""
    wait_until 3 outer_size_is 650x520 ||
        fail "$1: the outer frame is ${size:-without extents}, not 650x520"
}

# Leaves the size it found in the caller's size.
outer_size_is() { size=$(outer_size 2>/dev/null) && [ "$size" = "$1" ]; }

start_program "$work/out"
expect_outer_size "at start"
xdotool windowsize "$WINDOW" 900 700
sleep 0.5
expect_outer_size "asked for 900 x 700"
"$WM_ASK" maximize "$WINDOW"
sleep 0.5
expect_outer_size "asked to maximise"

# The manager gives the new window the keyboard, and the street field has it.
# AVENUE is the type list's third item; N the direction list's second;
# Terrasse-Vaudreuil the community list's 77th.
xdotool windowactivate --sync "$WINDOW"
ready_for_keys "$work/out"
down77=$(printf 'Down %.0s' $(seq 1 77))
# shellcheck disable=SC2086
xdotool type --delay 30 10
xdotool key --delay 30 Tab Down Down Down Tab Down Down Tab $down77 Return
expect_file "$work/out" "[10e AV. N] [29] [TV]"

# Tab leaves the grid for the street field, which takes the typed text: "9"
# matches nothing; "10" again finds the avenue. Typed into the grid, the
# same keys would edit a cell and Return would search for "10" at once.
xdotool key --delay 60 Tab Tab Tab
xdotool type --delay 30 9
xdotool key Return
sleep 0.5
expect_file "$work/out" "[10e AV. N] [29] [TV]"
xdotool key --delay 30 BackSpace 1 0 Return
expect_file "$work/out" "[10e AV. N] [29] [TV]
[10e AV. N] [29] [TV]"

close_program || fail "exit status $? after closing"
[ ! -s "$work/out.err" ] || fail "standard error: $(head -n 5 "$work/out.err")"
echo "PASS"
