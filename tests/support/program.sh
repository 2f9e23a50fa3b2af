# Shell helpers for the tests that drive the built program in a real window.
# Source it with RUVALIS (the program) and WM_ASK (the wm-ask helper) set;
# needs DISPLAY and xdotool (but for expect_file, await_end and fail).
. "$(dirname "${BASH_SOURCE[0]}")/../../tools/shell/checks.sh"

# A user's locale LANG (compiled into LOCPATH, if given), with none of the
# caller's LANGUAGE, LC_* or LOCPATH: a test that checks what a language
# shows sets its own.
use_locale() {  # LANG [LOCPATH]
    # shellcheck disable=SC2046  # one word a variable's name
    unset LANGUAGE LOCPATH $(compgen -v LC_)
    export LANG=$1
    [ -z "${2:-}" ] || export LOCPATH=$2
}

# Starts the program with its standard output in $1, its standard error in
# $1.err and any further arguments; sets PROGRAM_PID and WINDOW.
start_program() {
    local output=$1
    shift
    # Appended to, so that ready_for_keys can empty it while the program runs.
    : >"$output"
    "$RUVALIS" "$@" >>"$output" 2>"$output.err" &
    PROGRAM_PID=$!
    WINDOW=""
    await_window "$output.err" find_window
}

find_window() {
    WINDOW=$(xdotool search --onlyvisible --name '^Ruvalis$' 2>/dev/null | head -n 1)
    [ -n "$WINDOW" ]
}

# Waits until COMMAND finds the started program's window, up to 30 s: a
# first start under Wine, or under the sanitizers, is slow. A program that
# ends first fails at once, with the end of ERRORS, its standard error.
await_window() {  # ERRORS COMMAND [ARG...]
    wait_until 30 shown_or_ended "$@" || fail "no window titled Ruvalis appeared"
}

# COMMAND's success; a failed test at once if the program has ended.
shown_or_ended() {  # ERRORS COMMAND [ARG...]
    local errors=$1
    shift
    "$@" && return 0
    kill -0 "$PROGRAM_PID" 2>/dev/null ||
        fail "the program ended before its window appeared: $(tail -n 5 "$errors")"
    return 1
}

# Presses a key in the active window; a test on another display server
# says how there.
press_key() { xdotool key "$1"; }

# Waits until the window takes keys: a slow start (under the sanitizers or
# Wine, say) would lose what is typed before. Return runs a search with
# whatever the fields hold, and its lines show that the keys arrive; Return
# is pressed again each second until they do, then they are forgotten. The
# window must be active first.
ready_for_keys() {
    local output=$1
    for _ in $(seq 1 30); do
        press_key Return
        wait_until 1 test -s "$output" && break
    done
    [ -s "$output" ] || fail "the window did not answer Return"
    # Then for the lines to stop: no change over a whole 0.2 s.
    local size=-1
    while [ "$(stat -c %s "$output")" != "$size" ]; do
        size=$(stat -c %s "$output")
        sleep 0.2
    done
    : >"$output"
}

# Once the window takes keys, types TEXT into the field that has the
# keyboard, presses Return, and waits for exactly LINES on standard output.
# TYPE_DELAY (ms between keys) is longer where the program is slower to read
# them, as under Wine.
search_for() {  # OUTPUT TEXT LINES
    ready_for_keys "$1"
    xdotool type --delay "${TYPE_DELAY:-30}" "$2"
    xdotool key Return
    expect_file "$1" "$3"
}

# Closes the window as the close box does and answers the exit status.
close_program() {
    "$WM_ASK" close "$WINDOW"
    await_end
}

# Waits up to five seconds for the program to end and answers its status.
await_end() {
    wait_until 5 ended || fail "the program did not end when its window was closed"
    wait "$PROGRAM_PID"
}

ended() { ! kill -0 "$PROGRAM_PID" 2>/dev/null; }

# Waits until the file holds exactly the expected text.
expect_file() {
    local file=$1 expected=$2
    wait_until 5 holds "$file" "$expected" ||
        fail "$file held [$(cat "$file")], expected [$expected]"
}

holds() { [ "$(cat "$1")" = "$2" ]; }

# A failed test ends the program it started, which must not outlive it.
before_fail() {
    [ -z "${PROGRAM_PID:-}" ] || kill "$PROGRAM_PID" 2>/dev/null
}
