#!/usr/bin/env bash
# The built program natively on Wayland (under with-wayland.sh), driven
# from outside: wtype for the keyboard, swaymsg for the window, grim for
# pictures. Each case ends by closing the window as the compositor's close
# request does; the program must then end with status 0 and have written
# nothing to standard error.
#   wayland_test.sh CASE PROGRAM [ARGUMENT]
#   start_close   start, and close at once
#   search        a typed search with Return, another with the keypad's Enter
#   keyboard      a keyboard-only session through the three lists
#   monkey        random keys for ARGUMENT seconds (60), ARGUMENT2 the seed
#   picture       a picture of the window, saved as ARGUMENT
set -u
case=$1 RUVALIS=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
out=$work/out
. "$(dirname "$0")/support/program.sh"

window() { swaymsg "[title=\"^Ruvalis\$\"] $1" >/dev/null 2>&1; }

start_program() {
    # Appended to, so that ready_for_keys can empty it while the program runs.
    : >"$out"
    "$RUVALIS" >>"$out" 2>"$out.err" &
    PROGRAM_PID=$!
    await_window "$out.err" window focus
}

# wtype loses the first key of each run, and each run brings a keymap of
# its own; hence one throwaway Shift first, and each sequence in one run.
keys() {
    local arguments=(-d 30 -k Shift_L -s 150) key
    for key in "$@"; do
        case $key in
            shift+* | ctrl+*) arguments+=(-M "${key%%+*}" -k "${key#*+}" -m "${key%%+*}") ;;
            *) arguments+=(-k "$key") ;;
        esac
    done
    wtype "${arguments[@]}"
}
type_text() { wtype -d 30 -k Shift_L -s 150 -- "$1"; }

press_key() { keys "$1"; }

close_program() {
    window kill || fail "the window was gone before it was closed"
    await_end || fail "exit status $? after closing"
    [ ! -s "$out.err" ] || fail "standard error: $(sort "$out.err" | uniq -c | sort -rn | head -n 10)"
}

search() {
    ready_for_keys "$out"
    type_text alb
    keys Return
    expect_file "$out" "[ALBATROS, RUE] [48] [M]"
    keys ctrl+a BackSpace
    type_text "10e"
    keys KP_Enter
    expect_file "$out" "[ALBATROS, RUE] [48] [M]
[10e AV. N] [29] [TV]"
}

# As program_desktop_test.sh's session: AVENUE is the type list's third
# item, N the direction list's second, Terrasse-Vaudreuil the community
# list's 77th; then Tab through the button and out of the grid to the
# street field.
keyboard() {
    ready_for_keys "$out"
    local down77
    read -ra down77 < <(printf 'Down %.0s' $(seq 1 77))
    type_text 10
    keys Tab Down Down Down Tab Down Down Tab "${down77[@]}" Return
    expect_file "$out" "[10e AV. N] [29] [TV]"
    keys Tab Tab Tab 9 Return
    sleep 0.5
    expect_file "$out" "[10e AV. N] [29] [TV]"
    keys BackSpace 1 0 Return
    expect_file "$out" "[10e AV. N] [29] [TV]
[10e AV. N] [29] [TV]"
}

monkey() {
    local seconds=${1:-${RUVALIS_MONKEY_SECONDS:-60}} seed=${2:-$(date +%s)} actions=0
    local keys=(Tab shift+Tab Up Down Left Right Page_Up Page_Down Home End Return KP_Enter
        Escape F2 BackSpace a l 1)
    local texts=(é è à ç ô Î É "Côte" "l’Île" Œuvre)
    RANDOM=$seed
    echo "monkey: $seconds s, seed $seed"
    local end=$((SECONDS + seconds)) sequence count
    while [ $SECONDS -lt $end ]; do
        kill -0 "$PROGRAM_PID" 2>/dev/null ||
            fail "the program died after $actions actions (seed $seed): $(tail -n 20 "$out.err")"
        if [ $((RANDOM % 4)) -eq 0 ]; then
            type_text "${texts[RANDOM % ${#texts[@]}]}"
        else
            sequence=()
            for ((count = 1 + RANDOM % 4; count > 0; count--)); do
                sequence+=("${keys[RANDOM % ${#keys[@]}]}")
            done
            keys "${sequence[@]}"
        fi
        actions=$((actions + 1))
    done
    sleep 0.5
    kill -0 "$PROGRAM_PID" 2>/dev/null ||
        fail "the program died after $actions actions (seed $seed): $(tail -n 20 "$out.err")"
    echo "monkey: $actions actions"
}

# The window's corner of the output: the whole window, at the output's scale.
picture() {
    ready_for_keys "$out"
    type_text a
    keys Return
    expect_file "$out" "[ALBATROS, RUE] [48] [M]"
    # The seat has a keyboard only while a wtype runs; without one, GTK
    # draws the window as one without the keyboard (no focus, no caret).
    wtype -k Shift_L -s 2000 &
    local keyboard=$!
    sleep 0.7
    grim -g "0,0 650x520" "$1" || fail "grim could not take the picture"
    wait "$keyboard"
    local scale size
    scale=$(swaymsg -t get_outputs | sed -n 's/.*"scale": \([0-9]*\).*/\1/p' | head -n 1)
    size=$(identify -format '%wx%h' "$1")
    [ "$size" = "$((650 * scale))x$((520 * scale))" ] ||
        fail "the picture at scale $scale is $size, not $((650 * scale))x$((520 * scale))"
    echo "picture: $1 ($size)"
}

start_program
case $case in
    start_close) ;;
    search | keyboard) "$case" ;;
    monkey) monkey "${3:-}" "${4:-}" ;;
    picture) picture "$3" ;;
    *) fail "no case '$case'" ;;
esac
close_program
echo "PASS"
