#!/usr/bin/env bash
# A click on a result cell after the cells have scrolled under a pointer at
# rest on the edge between two rows: the grid must judge the press where
# it is now, not where the edge was. Before, it started resizing a row
# that was not there and failed its checks ("invalid row index"), and the
# random session of the monkey test ended on it now and then. The edge is
# where the grid's cells say, over AT-SPI, that the first two rows meet.
#   program_grid_edge_test.sh PROGRAM WM-ASK    (under with-display.sh --wm --a11y)
set -u
RUVALIS=$1 WM_ASK=$2
. "$(dirname "$0")/support/program.sh"
use_locale C.UTF-8
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

unset NO_AT_BRIDGE
start_program "$work/out"
xdotool windowactivate --sync "$WINDOW"
# Every record of the made-up index, more rows than the grid shows.
ready_for_keys "$work/out"
# Debian's own Python: another python3 first on PATH may lack gi and pyatspi.
/usr/bin/python3 "$(dirname "$0")/accessibility_clients.py" click-after-scroll \
    "$(basename "$RUVALIS")" Results "$work/out.err" || fail "a click after the wheel"
close_program || fail "exit status $? after closing"
[ ! -s "$work/out.err" ] || fail "standard error: $(sort "$work/out.err" | uniq -c | sort -rn | head -n 5)"
echo "PASS"
