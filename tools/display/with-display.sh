#!/usr/bin/env bash
# Runs a command on a private X server of its own, whatever DISPLAY says, so
# that a test never moves the user's pointer or types into the user's
# windows, and two runs at once never meet.
#
#   with-display.sh [--wm] [--a11y] COMMAND [ARGUMENT...]
#
#   --wm    with the openbox window manager, as on a desktop
#   --a11y  in a D-Bus session of its own, where the accessibility bus that
#           screen readers use starts on demand
#
# RUVALIS_TEST_DISPLAY=live runs the command on the current display instead,
# to watch a test; it then takes over the pointer and the keyboard.
# RUVALIS_TEST_SCREEN sets the private screen's size (1280x1024x24).
set -euo pipefail
. "$(dirname "$0")/../shell/checks.sh"

wm=false a11y=false
while [ $# -gt 0 ]; do
    case $1 in
        --wm) wm=true; shift ;;
        --a11y) a11y=true; shift ;;
        *) break ;;
    esac
done
[ $# -gt 0 ] || { echo "usage: with-display.sh [--wm] [--a11y] COMMAND..." >&2; exit 2; }

# GTK talks to X, not to a Wayland compositor the desktop may run.
export GDK_BACKEND=x11
unset WAYLAND_DISPLAY

if [ "${RUVALIS_TEST_DISPLAY:-}" = live ]; then
    exec "$@"
fi

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

numbered() { test -s "$work/display" || ! kill -0 "$server" 2>/dev/null; }
manages() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# The server chooses a free display itself and writes its number once it
# accepts clients. By default an X server resets itself each time its last
# client leaves, and drops a client that connects during the reset: one of
# the polls below, or of a test's, leaving just before the test's program
# or openbox connects turned it away now and then ("Unable to initialize
# GTK+"). Hence -noreset.
Xvfb -displayfd 3 -screen 0 "${RUVALIS_TEST_SCREEN:-1280x1024x24}" -nolisten tcp -noreset \
    3>"$work/display" 2>"$work/xvfb.log" &
server=$!
pids+=($server)
wait_until 10 numbered && [ -s "$work/display" ] ||
    { echo "with-display: Xvfb did not start: $(cat "$work/xvfb.log")" >&2; exit 1; }
export DISPLAY=:$(head -n 1 "$work/display")
unset XAUTHORITY

if $wm; then
    openbox >"$work/openbox.log" 2>&1 &
    pids+=($!)
    # A window manager announces itself on the root window once it manages.
    wait_until 10 manages ||
        { echo "with-display: openbox did not start: $(cat "$work/openbox.log")" >&2; exit 1; }
fi

if $a11y; then
    dbus-run-session -- "$@"
else
    # No accessibility bus: a test must not register with the user's.
    NO_AT_BRIDGE=1 DBUS_SESSION_BUS_ADDRESS=disabled: "$@"
fi
