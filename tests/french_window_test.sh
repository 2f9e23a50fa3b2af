#!/usr/bin/env bash
# The built program under a French locale compiled for the tests: a screen
# reader reads its window in French, and a picture of it is left in the
# build tree to look at (french-window.png in the test's folder).
#   french_window_test.sh PROGRAM WM-ASK LOCALES   (under with-display.sh --wm --a11y)
set -u
. "$(dirname "$0")/support/program.sh"
use_locale fr_CA.UTF-8 "$3"
exec "$(dirname "$0")/accessibility_test.sh" "$1" "$2" fr french-window.png
