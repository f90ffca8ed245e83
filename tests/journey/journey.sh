#!/usr/bin/env bash
# Uses the built program with a real window manager and real input. Needs an X display of its own.
# Usage: journey.sh BUILD_FOLDER
set -euo pipefail
build=$(realpath "$1")
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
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
has_ended() { ! jobs -rp | grep -qx "$1"; }

openbox --startup "touch $work/ready" >/dev/null 2>&1 &
wait_for "the window manager" test -e "$work/ready"

"$build/bin/trimora" &
program=$!
wait_for "the main window" is_active Trimora

xdotool key Escape
wait_for "the program to end" has_ended $program
wait $program
test -s "$build/bin/help/articles/1111/index.html"
echo "The journey succeeded."
