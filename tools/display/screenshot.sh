#!/usr/bin/env bash
# Pictures of the main window on a desktop with a window manager, at 100%
# and at 200% (GDK_SCALE=2), each time before the first search and after a
# search made with the keyboard: the street "10", the type AVENUE, the
# direction N and the community Terrasse-Vaudreuil. A third picture lists
# every record, with the grid's longest texts.
#   tools/display/screenshot.sh [OUTPUT-DIRECTORY] [PROGRAM]
# Writes start.png, search.png, all.png and the same with @2x. Always on a
# private X server, so it works with or without a desktop.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
out=$(mkdir -p "${1:-screenshots}" && cd "${1:-screenshots}" && pwd)
program=$(realpath "${2:-build/app/ruvalis}")

if [ -z "${RUVALIS_SHOT_INSIDE:-}" ]; then
    # Room for the window at 200%, 1300 x 1040.
    RUVALIS_SHOT_INSIDE=1 RUVALIS_TEST_SCREEN=1920x1200x24 \
        exec "$here/with-display.sh" --wm "$0" "$out" "$program"
fi

pid="" window="" frame=""
open_window() {  # SCALE
    GDK_SCALE=$1 "$program" >/dev/null &
    pid=$!
    window=""
    for _ in $(seq 1 100); do
        window=$(xdotool search --onlyvisible --name '^Ruvalis$' 2>/dev/null | head -n 1) || true
        [ -n "$window" ] && break
        sleep 0.1
    done
    [ -n "$window" ] || { echo "screenshot: no window titled Ruvalis appeared" >&2; exit 1; }
    xdotool windowactivate --sync "$window"
    sleep 0.5
    # The whole frame, title bar and border included, as a user sees it.
    frame=$(xwininfo -id "$window" -tree | awk '/Parent window id:/ {print $4; exit}')
}

close_window() {
    kill "$pid"
    wait "$pid" 2>/dev/null || true
}

shoot() {  # SCALE SUFFIX
    open_window "$1"
    import -window "$frame" "$out/start$2.png"
    xdotool type --delay 30 10
    # shellcheck disable=SC2046
    xdotool key --delay 20 Tab Down Down Down Tab Down Down Tab $(printf 'Down %.0s' $(seq 1 77)) Return
    sleep 0.8
    import -window "$frame" "$out/search$2.png"
    close_window
    open_window "$1"
    xdotool key Return
    sleep 0.8
    import -window "$frame" "$out/all$2.png"
    close_window
}

shoot 1 ""
shoot 2 "@2x"
echo "screenshot: $out/start.png search.png all.png and @2x"
