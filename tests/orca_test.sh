#!/usr/bin/env bash
# The window as a blind user hears it: Orca, the screen reader, runs
# headless beside the program and records what it says in its debug file
# (SPEECH OUTPUT lines; no speech synthesizer is needed, and none may start).
# The test drives the window by keyboard and waits, at each step, for what
# Orca must say; it fails on any line the program writes to standard error.
#   orca_test.sh PROGRAM WM-ASK LANGUAGE [LOCALES]
#   (under with-display.sh --wm --a11y)
# LANGUAGE is en or fr; fr needs LOCALES, the test locales' folder.
# RUVALIS_ORCA_MEASURE=1 prints what Orca says at each step and goes on.
set -u
RUVALIS=$1 WM_ASK=$2 language=$3
. "$(dirname "$0")/support/program.sh"
work=$(mktemp -d)
helpers=()
cleanup() {
    for pid in "${helpers[@]}"; do
        kill "$pid" 2>/dev/null
    done
    rm -rf "$work"
}
trap cleanup EXIT

case $language in
    en) export LANG=C.UTF-8 LANGUAGE=en ;;
    fr) export LOCPATH=$4 LANG=fr_CA.UTF-8 LANGUAGE="" ;;
    *) fail "no language $language" ;;
esac
export LC_ALL="" LC_MESSAGES=""
unset NO_AT_BRIDGE

# What Orca must say at each step, as extended regular expressions matched
# against what it said since the step began, its utterances joined by " | ".
# The count of streets found is an utterance of its own, said as the search
# ends; said again with the street field, it ends in a full stop. Where
# Orca 48 and later say the same in words of their own (a cell's
# where-am-I, the toolkit's lists), `newer` has those words, chosen by the
# release Orca gives for itself.
declare -A say newer
if [ "$language" = en ]; then
    say=(
        [field]='Street Name text'
        [all_found]='(^| \| )15 streets found($| \|)'
        [enter]='Results\. \| table with 15 rows 4 columns \| 100e AV\. E\. \| 11\. \| R-29\. \| Blainville'
        [down]='10e AV\. N\. \| 29\. \| D-6\. \| Terrasse-Vaudreuil'
        [right]='Page column header 29'
        [down_page]='ALBATROS, RUE\. \| 48\. \| F-15\. \| Montreal'
        [up]='10e AV\. N\. \| 29'
        [end]='Community column header Terrasse-Vaudreuil'
        [home]='Street Name column header 10e AV\. N'
        [page_down]='CEDRES, RUE DES\. \| 38\.'
        [page_up]='100e AV\. E\. \| 11\.'
        [where]='Street Name\. \| table cell\. \| 100e AV\. E\. \| column 1 of 4 row 1 of 15'
        [edit]='text\. \| 100e AV\. E\. selected'
        [edit_end]='100e AV\. E\. \| 11\.'
        [back_field]='Street Name text'
        [one_found]='(^| \| )1 street found($| \|)'
        [none_found]='(^| \| )No street found($| \|)'
        [empty_table]='Results\. \| table with 0 rows 4 columns'
        [dir]='Dir combo box'
        [dir_open]='(^| \| )window\.'
        [dir_item]='(^| \| )N\.($| \|)'
    )
    newer=(
        [where]='100e AV\. E\. \| Street Name 100e AV\. E\. \| column 1 of 4 row 1 of 15'
        [dir]='combo box \| Dir read only'
    )
else
    say=(
        [field]='Nom de la rue texte'
        [all_found]='(^| \| )15 rues trouvées($| \|)'
        [enter]='Résultats\. \| tableau avec 15 lignes 4 colonnes \| 100e AV\. E\. \| 11\. \| R-29\. \| Blainville'
        [down]='10e AV\. N\. \| 29\. \| D-6\. \| Terrasse-Vaudreuil'
        [right]='Page en-tête de colonne 29'
        [down_page]='ALBATROS, RUE\. \| 48\. \| F-15\. \| Montreal'
        [up]='10e AV\. N\. \| 29'
        [end]='Municipalité en-tête de colonne Terrasse-Vaudreuil'
        [home]='Nom de la rue en-tête de colonne 10e AV\. N'
        [page_down]='CEDRES, RUE DES\. \| 38\.'
        [page_up]='100e AV\. E\. \| 11\.'
        [where]='Nom de la rue\. \| cellule de tableau\. \| 100e AV\. E\. \| colonne 1 sur 4 ligne 1 sur 15'
        [edit]='texte\. \| 100e AV\. E\. sélectionné'
        [edit_end]='100e AV\. E\. \| 11\.'
        [back_field]='Nom de la rue texte'
        [one_found]='(^| \| )1 rue trouvée($| \|)'
        [none_found]='(^| \| )Aucune rue trouvée($| \|)'
        [empty_table]='Résultats\. \| tableau avec 0 ligne 4 colonnes'
        [dir]='Dir\. liste déroulante'
        [dir_open]='(^| \| )fenêtre\.'
        [dir_item]='(^| \| )N\.($| \|)'
    )
    newer=(
        [where]='100e AV\. E\. \| Nom de la rue 100e AV\. E\. \| colonne 1 sur 4 ligne 1 sur 15'
        [dir]='liste déroulante \| Dir\. lecture seule'
    )
fi
orca_release=$(/usr/bin/python3 -c 'from orca import orca_platform; print(orca_platform.version)') ||
    fail "Orca does not say its release"
if [ "${orca_release%%.*}" -ge 48 ]; then
    for name in "${!newer[@]}"; do
        say[$name]=${newer[$name]}
    done
fi

speech=$work/orca.log
# What Orca has said, one utterance a line, Orca's echo of each key left out:
# the utterance that follows its "Presenting keyboard event". Orca 43 writes
# an utterance's voice right after it ('text'{...}), Orca 48 after a space.
utterances() {
    awk -v q="'" '/DEFAULT: Presenting keyboard event/ { echo = NR + 3; next }
        /SPEECH OUTPUT: / {
            text = substr($0, index($0, "SPEECH OUTPUT: " q) + 16)
            if (!match(text, q " *[{]")) next
            if (NR <= echo) { echo = 0; next }
            print substr(text, 1, RSTART - 1)
        }' "$speech" 2>/dev/null
}
spoken=0
# Presses the keys, then waits up to 20 s for Orca to say what STEP must.
step() {  # STEP KEY...
    local name=$1 said
    shift
    spoken=$(utterances | wc -l)
    [ $# -gt 0 ] && xdotool key --delay 100 "$@"
    for _ in $(seq 1 $([ -n "${RUVALIS_ORCA_MEASURE:-}" ] && echo 40 || echo 200)); do
        said=$(utterances | tail -n +$((spoken + 1)) | paste -s -d '|' | sed 's/|/ | /g')
        if [[ $said =~ ${say[$name]} ]]; then
            echo "$name ($*): $said"
            return 0
        fi
        sleep 0.1
    done
    if [ -n "${RUVALIS_ORCA_MEASURE:-}" ]; then
        echo "$name ($*): $said   [EXPECTED ${say[$name]}]"
        return 0
    fi
    fail "at $name ($*), Orca said [$said], not [${say[$name]}]"
}
# Types TEXT into the field with the keyboard and runs the search.
search() {  # STEP TEXT
    spoken=$(utterances | wc -l)
    xdotool key ctrl+a BackSpace
    [ -n "$2" ] && xdotool type --delay 30 "$2"
    step "$1" Return
}

# Orca refuses to start while another Orca of the same user runs, in any
# session; and its --replace would end that one. Another test's is waited for.
for _ in $(seq 1 1200); do
    pgrep -u "$(id -u)" -x orca >/dev/null || break
    sleep 0.1
done
pgrep -u "$(id -u)" -x orca >/dev/null && fail "another Orca of this user runs still"

# The accessibility bus, then Orca, before the program: the program finds the
# reader there as it would on a desktop.
launcher=$(ls /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher \
    2>/dev/null | head -n 1)
[ -n "$launcher" ] || fail "no at-spi-bus-launcher"
"$launcher" --launch-immediately >"$work/bus.log" 2>&1 &
helpers+=($!)
/usr/bin/python3 "$(dirname "$0")/support/orca-line-buffered.py" --user-prefs "$work/orca-prefs" \
    --debug-file="$speech" >"$work/orca.out" 2>&1 &
helpers+=($!)
for _ in $(seq 1 300); do
    [ "$(utterances | wc -l)" -gt 0 ] && break
    sleep 0.1
done
[ "$(utterances | wc -l)" -gt 0 ] || fail "Orca did not start: $(tail -n 5 "$work/orca.out")"

start_program "$work/out"
xdotool windowactivate --sync "$WINDOW"
step field
search all_found ""
step enter Tab Tab Tab Tab Tab
step down Down
step right Right
step down_page Down
step up Up
step end End
step home Home
step page_down Page_Down
step page_up Page_Up
step where KP_Enter
step edit F2
step edit_end Escape
# Tab from the cell editor leaves the grid; back in it, the table is said again.
step edit F2
step back_field Tab
step enter shift+Tab
step back_field Tab
search one_found alb
search none_found zzz
step empty_table shift+Tab
step dir Tab Tab Tab
# The list's window takes the keyboard only once it is open.
step dir_open alt+Down
step dir_item Down
xdotool key Escape
sleep 1
close_program || fail "exit status $? after closing"
[ ! -s "$work/out.err" ] || fail "standard error: $(head -n 5 "$work/out.err")"
echo "PASS"
