#!/usr/bin/env bash
# A click on a result cell after the cells have scrolled under a pointer at
# rest on the edge between two rows: the grid must judge the press where
# it is now, not where the edge was. Before, it started resizing a row
# that was not there and failed its checks ("invalid row index"), and the
# random session of the monkey test ended on it now and then.
#   program_grid_edge_test.sh PROGRAM WM-ASK    (under with-display.sh --wm)
set -u
RUVALIS=$1 WM_ASK=$2
. "$(dirname "$0")/support/program.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

start_program "$work/out"
xdotool windowactivate --sync "$WINDOW"
# Every record of the made-up index, more rows than the grid shows.
ready_for_keys "$work/out"
# The first two rows meet about 387 pixels down the window, in the grid's
# cells; a few heights around it, as the toolkit's fonts may differ.
for y in $(seq 383 392); do
    xdotool mousemove --window "$WINDOW" 300 "$y" sleep 0.1 click 5 sleep 0.2 click 1 sleep 0.2 click 4
done
sleep 0.3
close_program || fail "exit status $? after closing"
[ ! -s "$work/out.err" ] || fail "standard error: $(sort "$work/out.err" | uniq -c | sort -rn | head -n 5)"
echo "PASS"
