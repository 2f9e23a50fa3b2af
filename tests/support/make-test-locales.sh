#!/usr/bin/env bash
# Compiles the locales the translation tests run under into a folder of the
# tests' own, for LOCPATH: the machine's own locales are left as they are.
#   make-test-locales.sh DIRECTORY
set -euo pipefail
directory=$1
mkdir -p "$directory"
for locale in fr_CA.UTF-8 fr_FR.ISO-8859-1; do
    [ -d "$directory/$locale" ] && continue
    localedef --no-archive -i "${locale%%.*}" -f "${locale#*.}" "$directory/$locale"
done
