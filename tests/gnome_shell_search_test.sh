#!/usr/bin/env bash
# GNOME Shell, headless, asks the installed search provider as a user's
# overview does, and shows its answers: installs into a temporary prefix,
# puts the provider over the made-up index in the installed one's place,
# and runs gnome_shell_search_test.py in a session of that prefix.
#   gnome_shell_search_test.sh BUILD-DIRECTORY MADE-UP-PROVIDER
#
# The shell wants a system bus and, without logind, takes its way when
# /run/systemd is empty: both are given to it in a mount namespace of its
# own, so the machine's own are left as they are. Needs root, for the
# namespace.
set -u
. "$(dirname "$0")/../tools/shell/checks.sh"

if [ "${1:-}" = --in-namespace ]; then
    prefix=$2
    mount -t tmpfs tmpfs /run/systemd && mount -t tmpfs tmpfs /run/dbus ||
        fail "cannot mount a tmpfs on /run/systemd and /run/dbus"
    # A system bus that starts no service: what the shell asks of one that is
    # not there (colord, accounts, GeoClue...) fails at once instead of
    # waiting for a service the machine may or may not start.
    cat >"$prefix/system-bus.conf" <<'CONF'
<busconfig>
  <type>system</type>
  <listen>unix:path=/run/dbus/system_bus_socket</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow user="*"/>
    <allow own="*"/>
    <allow send_destination="*"/>
    <allow receive_sender="*"/>
  </policy>
</busconfig>
CONF
    dbus-daemon --config-file="$prefix/system-bus.conf" --fork || fail "cannot start a system bus"
    export XDG_RUNTIME_DIR=$prefix/runtime XDG_DATA_DIRS=$prefix/share:/usr/local/share:/usr/share
    export XDG_CONFIG_HOME=$prefix/config XDG_CACHE_HOME=$prefix/cache XDG_DATA_HOME=$prefix/data
    export PATH=$prefix/bin:$PATH LANG=C.UTF-8 LANGUAGE= LC_ALL=C.UTF-8
    mkdir -p -m 700 "$XDG_RUNTIME_DIR"
    exec dbus-run-session -- /usr/bin/python3 "$(dirname "$0")/gnome_shell_search_test.py" "$prefix/shell.log"
fi

build=$1 made_up=$2
[ "$(id -u)" -eq 0 ] || fail "needs root for a mount namespace and a system bus"
command -v gnome-shell >/dev/null || fail "gnome-shell is not installed (tools/deps/install-deps.sh test)"
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install failed"
cp "$made_up" "$prefix/libexec/ruvalis-search-provider"
unshare --mount --propagation private "$0" --in-namespace "$prefix" || {
    echo "--- the shell's log:" >&2
    grep -v '^dbus-daemon' "$prefix/shell.log" | tail -n 30 >&2
    exit 1
}
