#!/usr/bin/env bash
# Uses the built program with a real window manager and real input. Needs an X display of its own.
# Usage: journey.sh BUILD_FOLDER
set -Eeuo pipefail
build=$(realpath "$1")
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
trap 'echo "Failed in line $LINENO: $BASH_COMMAND" >&2' ERR
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$work TMPDIR=$work

# wait_for WHAT COMMAND...: repeats the command until it succeeds.
wait_for() {
    local deadline=$((SECONDS + 30))
    until "${@:2}" >/dev/null 2>&1; do
        ((SECONDS < deadline)) || { echo "Gave up waiting for $1" >&2; exit 1; }
        sleep 0.05
    done
}
window() { xdotool search --onlyvisible --name "^$1\$"; }
is_active() { [[ $(xdotool getactivewindow getwindowname) == "$1" ]]; }
point_at() { xdotool mousemove --window "$(window "$1")" "$2" "$3"; }
holds() { [[ $(<"$1") == "$2" ]]; }
has_ended() { ! jobs -rp | grep -qx "$1"; }

openbox --startup "touch $work/ready" >/dev/null 2>&1 &
wait_for "the window manager" test -e "$work/ready"

site="$work/my site"
mkdir -p "$site/css" "$site/js"
printf '<p>\n  one\n  <b>two</b>\n</p>\n' >"$site/index.html"
printf '/* c */\na {\n  color: red;\n}\n' >"$site/css/site.css"
printf '// c\nlet a = 1\nf(\n  a\n)\n' >"$site/js/app.js"
printf 'not  a  web  file' >"$site/notes.txt"

"$build/bin/trimora" &
program=$!
wait_for "the main window" is_active Trimora

echo "Dropping the site's folder on the list"
"$build/tests/drag_source" "$site" &
source=$!
wait_for "the drag source" is_active "Drag source"
point_at "Drag source" 50 50
xdotool mousedown 1
wait_for "the drag" window Dragging
# The two programs settle on the drop while the pointer moves.
for x in {100..300..10}; do
    point_at Trimora "$x" 220
    sleep 0.02
done
# The progress window is gone too soon to be looked for, so X is asked to report it.
xprop -root -spy _NET_CLIENT_LIST >"$work/windows" &
wait_for "the window list" test -s "$work/windows"
xdotool mouseup 1
wait_for "the drop to be finished" has_ended $source
wait $source
search_is_over() {
    # After the two windows of the start: the progress window has come, and only the main one is left.
    (($(grep -o '0x[0-9a-f]*' "$work/windows" | sort -u | wc -l) == 3)) && [[ $(tail -n 1 "$work/windows") != *,* ]]
}
wait_for "the search" search_is_over

echo "Compressing it in place"
point_at Trimora 60 371 && xdotool click 1  # Overwrite Original Files
point_at Trimora 580 465 && xdotool click 1 # Compress Files
wait_for "the overwrite question" is_active Confirm
xdotool key alt+a
wait_for "the last file" holds "$site/js/app.js" $'let a = 1\nf(a)'

echo "Closing the program"
wait_for "the main window" is_active Trimora
xdotool key Escape
wait_for "the program to end" has_ended $program
wait $program

holds "$site/index.html" '<p> one <b>two</b></p>'
holds "$site/css/site.css" 'a{color:red}'
holds "$site/notes.txt" 'not  a  web  file'
test "$(find "$site" -type f | wc -l)" = 4
test ! -e "$work/~zqtw"
test -s "$build/bin/help/articles/1111/index.html"
echo "The journey succeeded."
