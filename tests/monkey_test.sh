#!/usr/bin/env bash
# A monkey at the keyboard and the mouse: random keys, clicks, double clicks,
# turns of the wheel and typed text, accented too, sent to the running
# program for a while. The program must stay alive, write nothing to standard
# error, and end with status 0 when its window is closed.
#   monkey_test.sh PROGRAM WM-ASK [SECONDS] [SEED]
# Run it under a window manager (with-display.sh --wm). The seed is printed,
# so that a failing run can be repeated. Where the program runs inside
# another one that writes to the same standard error, as under Wine,
# RUVALIS_FOREIGN_STDERR names a file of that one's lines, one extended
# regular expression a line (# starts a comment), left out of the check.
set -u
RUVALIS=$1 WM_ASK=$2 foreign=${RUVALIS_FOREIGN_STDERR:-}
seconds=${3:-${RUVALIS_MONKEY_SECONDS:-180}}
seed=${4:-$(date +%s)}
. "$(dirname "$0")/support/program.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
RANDOM=$seed
echo "monkey: $seconds s, seed $seed"

keys=(a e l s t 1 0 space BackSpace Delete Tab shift+Tab Return KP_Enter Escape F2 Up Down
    Left Right Page_Up Page_Down Home End ctrl+Home ctrl+End ctrl+a shift+Down shift+End
    alt+Down)
texts=(atlas "rue " é Montréal "Côte-des-Neiges" "l’Île" "100e av. e" Œuvre ÉRABLES 街)

start_program "$work/out"
read -r width height < <(xdotool getwindowgeometry --shell "$WINDOW" |
    awk -F= '/^WIDTH/ {w=$2} /^HEIGHT/ {h=$2} END {print w, h}')
# A failing run keeps the program's whole standard error beside the test's
# own output, named by its seed.
keep_errors() {
    cp "$work/out.err" "monkey-$seed.err" && echo "monkey: standard error kept in $PWD/monkey-$seed.err"
}
died() {
    keep_errors
    fail "the program died after $actions actions (seed $seed): $(tail -n 20 "$work/out.err")"
}
actions=0
end=$((SECONDS + seconds))
while [ $SECONDS -lt $end ]; do
    kill -0 "$PROGRAM_PID" 2>/dev/null || died
    case $((RANDOM % 11)) in
        0 | 1 | 2 | 3) xdotool key --delay 15 "${keys[RANDOM % ${#keys[@]}]}" ;;
        4) xdotool type --delay 15 "${texts[RANDOM % ${#texts[@]}]}" ;;
        5 | 6) xdotool mousemove --window "$WINDOW" $((RANDOM % width)) $((RANDOM % height)) click 1 ;;
        7) xdotool mousemove --window "$WINDOW" $((RANDOM % width)) $((RANDOM % height)) \
            click --repeat 2 --delay 40 1 ;;
        8) xdotool key --delay 10 Escape ;;
        9) xdotool windowactivate "$WINDOW" 2>/dev/null ;;
        10) xdotool mousemove --window "$WINDOW" $((RANDOM % width)) $((RANDOM % height)) \
            click --repeat $((1 + RANDOM % 3)) $((4 + RANDOM % 2)) ;;
    esac
    actions=$((actions + 1))
done
sleep 0.5
kill -0 "$PROGRAM_PID" 2>/dev/null || died
close_program
status=$?
[ "$status" -eq 0 ] || { keep_errors; fail "exit status $status after $actions actions (seed $seed)"; }
cp "$work/out.err" "$work/own.err"
if [ -n "$foreign" ]; then
    # grep answers 1 when it selects no line, 2 when it fails: a file it
    # cannot read must not pass every line as foreign. Comments and blank
    # lines out first: an empty pattern matches every line.
    grep -Ev '^[[:space:]]*(#|$)' "$foreign" >"$work/foreign"
    [ $? -le 1 ] || fail "cannot read $foreign"
    grep -Evf "$work/foreign" "$work/out.err" >"$work/own.err"
    [ $? -le 1 ] || fail "the patterns of $foreign do not read"
fi
if [ -s "$work/own.err" ]; then
    keep_errors
    fail "standard error after $actions actions (seed $seed):
$(sort "$work/own.err" | uniq -c | sort -rn | head -n 10)"
fi
echo "PASS: $actions actions"
