#!/usr/bin/env bash
# Extracts the messages of the window, ruvalis-lookup and the search
# provider into a gettext template: po/extract.sh OUTPUT.pot (run from
# anywhere).
#   _ and N_ mark messages in both; wxTRANSLATE, wxPLURAL and
#   wxGETTEXT_IN_CONTEXT are the toolkit's own markers.
set -euo pipefail
output=$(realpath -m "$1")
cd "$(dirname "$0")/.."
version=$(sed -n 's/^ *VERSION \([0-9.]*\)$/\1/p' CMakeLists.txt)
xgettext --language=C++ --from-code=UTF-8 --add-comments=TRANSLATORS \
    --keyword=_ --keyword=N_ --keyword=wxTRANSLATE --keyword=wxPLURAL:1,2 \
    --keyword=wxGETTEXT_IN_CONTEXT:1c,2 \
    --package-name=Ruvalis --package-version="$version" \
    --msgid-bugs-address=developers@ruvalis.invalid --copyright-holder="Ruvalis developers" \
    --output="$output" \
    app/Ruvalis.cpp app/Ruvalis_wdr.cpp lookup/ruvalis-lookup.cpp search-provider/answers.cpp
