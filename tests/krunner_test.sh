#!/usr/bin/env bash
# KRunner's own library, as Plasma's search runs it, loads the installed
# runner and starts the window through it: installs into a temporary prefix,
# puts the provider over the made-up index in the installed one's place, and
# runs krunner_test.py in a session bus of that prefix, which starts the
# provider from its installed service file. Run it on a display
# (with-display.sh): a match run opens the window there.
#   krunner_test.sh BUILD-DIRECTORY MADE-UP-PROVIDER KRUNNER-QUERY
set -u
. "$(dirname "$0")/../tools/shell/checks.sh"

build=$1 made_up=$2 client=$3
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install failed"
cp "$made_up" "$prefix/libexec/ruvalis-search-provider"

# The prefix's data before the system's, where KDE's libraries keep theirs;
# a configuration of its own, as a new user has; Qt with no screen of its
# own, as the library needs none.
export XDG_DATA_DIRS=$prefix/share:/usr/local/share:/usr/share XDG_DATA_HOME=$prefix/data
export XDG_CONFIG_HOME=$prefix/config XDG_CACHE_HOME=$prefix/cache
export XDG_RUNTIME_DIR=$prefix/runtime PATH=$prefix/bin:$PATH QT_QPA_PLATFORM=offscreen
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
dbus-run-session -- /usr/bin/python3 "$(dirname "$0")/krunner_test.py" "$client" "$prefix"
