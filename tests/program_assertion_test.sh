#!/usr/bin/env bash
# A failed assertion in the built program, provoked in the made-up twin
# (RUVALIS_TEST_ASSERT: its grid is asked to size a column it lacks): the
# program writes exactly one line "file:line: function: condition: message"
# to standard error, opens no dialog, and goes on answering searches.
#   program_assertion_test.sh PROGRAM WM-ASK
set -u
RUVALIS=$1 WM_ASK=$2
. "$(dirname "$0")/support/program.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

RUVALIS_TEST_ASSERT=1 start_program "$work/out"
# The check below says what standard error held, or that it held nothing.
wait_until 5 test -s "$work/out.err"
line='^[^:]+/grid\.cpp:[0-9]+: DoSetColSize: col >= 0 && col < m_numCols: invalid column index$'
# Nothing but that line, and no other window (a dialog) beside the main one.
[ "$(wc -l <"$work/out.err")" -eq 1 ] && grep -Eq "$line" "$work/out.err" ||
    fail "standard error held [$(cat "$work/out.err")], expected one line matching $line"
windows=$(xdotool search --onlyvisible --pid "$PROGRAM_PID" --name . 2>/dev/null | wc -l)
[ "$windows" -eq 1 ] || fail "$windows windows are shown, expected the main window alone"

xdotool mousemove --window "$WINDOW" 120 282 click 1
search_for "$work/out" alb "[ALBATROS, RUE] [48] [M]"
close_program || fail "exit status $? after closing"
[ "$(wc -l <"$work/out.err")" -eq 1 ] || fail "standard error: $(cat "$work/out.err")"
echo "PASS"
