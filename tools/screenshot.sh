#!/usr/bin/env bash
# Takes a screenshot of the main window: tools/screenshot.sh [OUTPUT.png] [PROGRAM]
# Without a display it runs itself again under xvfb-run. Extra steps can be
# given in RUVALIS_SHOT_KEYS as xdotool key names typed into the window
# before the picture is taken (for example "a t l a s Return").
set -euo pipefail
out=${1:-screenshot.png}
program=${2:-build/app/ruvalis}
if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$out" "$program"
fi
"$program" >/dev/null &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
window=""
for _ in $(seq 1 100); do
    window=$(xdotool search --onlyvisible --name '^Ruvalis$' 2>/dev/null | head -n 1) && [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || { echo "screenshot: no window titled Ruvalis appeared" >&2; exit 1; }
sleep 0.5
if [ -n "${RUVALIS_SHOT_KEYS:-}" ]; then
    xdotool windowfocus --sync "$window" 2>/dev/null || true
    # shellcheck disable=SC2086
    xdotool key --delay 40 $RUVALIS_SHOT_KEYS
    sleep 0.5
fi
import -window "$window" "$out"
echo "screenshot: $out"
