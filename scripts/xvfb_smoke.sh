#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the game in a real window on a virtual X display, clicks the showcase's button with
# real mouse events and types a word, checks that both reached the game, optionally takes a
# screenshot of the display, and checks that the game quits cleanly. Usage: scripts/xvfb_smoke.sh [path/to/lexora] [screenshot.png]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
game=${1:-$root/build/src/app/lexora}
shot=${2:-}

# shellcheck source=xvfb_common.sh
. "$root/scripts/xvfb_common.sh"
xvfb_enter xvfb_smoke "$game" "$shot"

work=$(mktemp -d)
game_pid=
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
log=$work/game.log

# A 540 x 960 window shows the 1080 x 1920 canvas at half scale.
"$game" --scene Showcase --data-dir "$work/data" --seed 1 --window 540x960 >"$log" 2>&1 &
game_pid=$!

window=$(xvfb_wait_window xvfb_smoke "$game_pid" "$log")

wait_for_log() {
    for _ in $(seq 1 50); do
        grep -q "$1" "$log" && return 0
        sleep 0.1
    done
    return 1
}
wait_for_log "\[Showcase\] ready" || { echo "xvfb_smoke: the showcase did not start" >&2; cat "$log" >&2; exit 1; }

# The play button sits 500 canvas units below the centre: (270, 730) in window points.
xdotool mousemove --window "$window" 270 730
sleep 0.2
xdotool mousedown 1
sleep 0.1
xdotool mouseup 1

if ! wait_for_log "button clicked"; then
    echo "xvfb_smoke: the click did not reach the game" >&2
    cat "$log" >&2
    exit 1
fi

# Letters typed on the keyboard arrive as text; Enter hands the word in.
xdotool windowfocus --sync "$window" 2>/dev/null || true
xdotool type --window "$window" --delay 50 cat
xdotool key --window "$window" Return
if ! wait_for_log "word: CAT"; then
    echo "xvfb_smoke: the typed word did not reach the game" >&2
    cat "$log" >&2
    exit 1
fi

if [ -n "$shot" ] && command -v import >/dev/null; then
    sleep 0.3
    import -window root "$shot"
    colours=$(identify -format %k "$shot")
    [ "$colours" -gt 50 ] || { echo "xvfb_smoke: the screenshot looks blank ($colours colours)" >&2; exit 1; }
fi

# SDL turns the termination signal into a quit request: the game must close cleanly.
kill -TERM "$game_pid"
status=0
wait "$game_pid" || status=$?
game_pid=
[ "$status" -eq 0 ] || { echo "xvfb_smoke: the game exited with $status on quit" >&2; cat "$log" >&2; exit 1; }
# A bounded run writes its last frame at the window's pixel size.
"$game" --data-dir "$work/data" --seed 1 --window 540x960 --frames 20 --screenshot "$work/window.png" \
    >"$log" 2>&1 || { echo "xvfb_smoke: the bounded run failed" >&2; cat "$log" >&2; exit 1; }
# Width and height are the big-endian words at bytes 16 and 20 of a PNG file.
size=$(od -An -tu1 -j16 -N8 "$work/window.png" | awk '{print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8}')
[ "$size" = 540x960 ] || { echo "xvfb_smoke: the window screenshot is $size, not 540x960" >&2; exit 1; }

echo "xvfb_smoke: window opened, click and keys reached the game, clean quit, window screenshot"
