#!/usr/bin/env bash
# The window as a screen reader reads it, over AT-SPI, after a search for
# 'alb' in the made-up index; a client holding a cell across a search, and
# one holding the table while the window closes; the program writes nothing
# to standard error and ends with status 0.
#   accessibility_test.sh PROGRAM WM-ASK [LANGUAGE [PICTURE]]
#   (under with-display.sh --wm --a11y)
# LANGUAGE (en unless given) is the language the window is expected to speak:
# for en the test sets an English locale itself, for another language the
# caller sets its locale; PICTURE, a file to leave a screenshot of the
# window in, frame and all.
set -u
RUVALIS=$1 WM_ASK=$2 language=${3:-en} picture=${4:-}
. "$(dirname "$0")/support/program.sh"
[ "$language" != en ] || use_locale C.UTF-8
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

unset NO_AT_BRIDGE
start_program "$work/out"
xdotool windowactivate --sync "$WINDOW"
search_for "$work/out" alb "[ALBATROS, RUE] [48] [M]"

# Debian's own Python: another python3 first on PATH may lack gi and pyatspi.
/usr/bin/python3 "$(dirname "$0")/accessibility_test.py" "$(basename "$RUVALIS")" "$language" \
    "ALBATROS, RUE" 48 F-15 Montreal || fail "the window does not read right"
if [ -n "$picture" ]; then
    frame=$(xwininfo -id "$WINDOW" -tree | awk '/Parent window id:/ {print $4; exit}')
    import -window "$frame" "$picture" || fail "no picture of the window"
    echo "picture: $(realpath "$picture")"
fi
clients=$(dirname "$0")/accessibility_clients.py
table_name=$([ "$language" = fr ] && echo "Résultats" || echo "Results")
: >"$work/out"
/usr/bin/python3 "$clients" cell-across-search "$(basename "$RUVALIS")" "$table_name" ||
    fail "a cell held across a search"
expect_file "$work/out" "[CEDRES, RUE DES] [38] [LA]
[CEDRES, RUE DES] [38] [LA]
[CEDRES, RUE DES] [38] [LA]"
# A client holding the table while the window closes.
/usr/bin/python3 "$clients" table-while-closing "$(basename "$RUVALIS")" "$table_name" \
    "$work/holding" 2>"$work/client.err" &
client=$!
for _ in $(seq 1 200); do
    [ -s "$work/holding" ] && break
    kill -0 "$client" 2>/dev/null || break
    sleep 0.05
done
[ -s "$work/holding" ] || fail "the client did not reach the table: $(cat "$work/client.err")"
close_program || fail "exit status $? after closing, a client holding the table"
wait "$client" || fail "the client holding the table: $(cat "$work/client.err")"
[ ! -s "$work/out.err" ] || fail "standard error: $(head -n 5 "$work/out.err")"
[ ! -s "$work/client.err" ] || fail "the client's standard error: $(head -n 5 "$work/client.err")"
echo "PASS"
