#!/usr/bin/env bash
# The built program in a real window on a bare X server: it opens at 20,20
# with 650 x 520, ignores its arguments, and ends with status 0 and no output
# when its window is closed.
#   program_start_close_test.sh PROGRAM WM-ASK
set -u
RUVALIS=$1 WM_ASK=$2
. "$(dirname "$0")/support/program.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for arguments in "" "--help" "-h --version extra words"; do
    # shellcheck disable=SC2086
    start_program "$work/out" $arguments
    geometry=$(xdotool getwindowgeometry "$WINDOW")
    echo "$geometry" | grep -q "Position: 20,20" || fail "position [$arguments]: $geometry"
    echo "$geometry" | grep -q "Geometry: 650x520" || fail "size [$arguments]: $geometry"
    close_program
    status=$?
    [ "$status" -eq 0 ] || fail "exit status $status after closing [$arguments]"
    [ ! -s "$work/out" ] || fail "standard output was not empty [$arguments]: $(head -c 200 "$work/out")"
    if grep -qi "usage\|option" "$work/out.err"; then
        fail "the arguments were answered [$arguments]: $(cat "$work/out.err")"
    fi
done
echo "PASS"
