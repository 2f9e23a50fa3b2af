#!/usr/bin/env bash
# Runs a command with GTK talking natively to a Wayland compositor of its
# own: sway on its headless back end, drawn in memory, with no input
# devices but the virtual keyboard wtype makes. As with-display.sh, the
# command never meets the user's desktop, and two runs never meet.
#
#   with-wayland.sh [--scale N] COMMAND [ARGUMENT...]
#
#   --scale N  the output's scale (1 by default; 2 for a screen at 200%)
#
# The command gets WAYLAND_DISPLAY, XDG_RUNTIME_DIR and SWAYSOCK (for
# swaymsg). sway refuses to run as root; under root (a fresh CI machine,
# say) it runs as the unprivileged user "nobody", which every Debian and
# Ubuntu system has, and the command itself still runs as root.
set -euo pipefail
. "$(dirname "$0")/../../tools/shell/checks.sh"

scale=1
while [ $# -gt 0 ]; do
    case $1 in
        --scale) scale=$2; shift 2 ;;
        *) break ;;
    esac
done
[ $# -gt 0 ] || { echo "usage: with-wayland.sh [--scale N] COMMAND..." >&2; exit 2; }

work=$(mktemp -d)
sway=""
cleanup() {
    [ -z "$sway" ] || kill "$sway" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

runtime=$work/runtime
mkdir -m 700 "$runtime"
# The window floats where it is put, without sway's title bar or border, so
# that a picture of the output's corner is a picture of the window.
cat >"$work/config" <<CONFIG
xwayland disable
output HEADLESS-1 resolution 1280x1024 position 0 0 scale $scale
default_floating_border none
for_window [title="^Ruvalis\$"] floating enable, border none, move position 0 0
CONFIG

as_user=()
if [ "$(id -u)" -eq 0 ]; then
    id nobody >/dev/null 2>&1 || { echo "with-wayland: no user 'nobody' to run sway as" >&2; exit 1; }
    chmod 711 "$work"
    chmod 644 "$work/config"
    chown nobody "$runtime"
    as_user=(setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups)
fi
env -i PATH="$PATH" HOME="$work" XDG_RUNTIME_DIR="$runtime" \
    WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 \
    "${as_user[@]}" sway -c "$work/config" >"$work/sway.log" 2>&1 &
sway=$!

export XDG_RUNTIME_DIR=$runtime
answers() {
    SWAYSOCK=$(ls "$runtime"/sway-ipc.*.sock 2>/dev/null | head -n 1) &&
        [ -n "$SWAYSOCK" ] && SWAYSOCK=$SWAYSOCK swaymsg -t get_version >/dev/null 2>&1
}
answers_or_ended() { answers || ! kill -0 "$sway" 2>/dev/null; }
wait_until 10 answers_or_ended && answers ||
    { echo "with-wayland: sway did not start: $(tail -n 5 "$work/sway.log")" >&2; exit 1; }
SWAYSOCK=$(ls "$runtime"/sway-ipc.*.sock | head -n 1)
WAYLAND_DISPLAY=$(cd "$runtime" && ls wayland-* | grep -v '\.lock$' | head -n 1)
export SWAYSOCK WAYLAND_DISPLAY GDK_BACKEND=wayland
unset DISPLAY
# No accessibility bus: a test must not register with the user's.
NO_AT_BRIDGE=1 DBUS_SESSION_BUS_ADDRESS=disabled: "$@"
