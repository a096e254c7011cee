#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real window on a small virtual screen (1280 x 1024) under a window manager (openbox,
# which honours size hints and fullscreen requests as desktop ones do): the default window
# fits the screen, a too-large --window is shrunk onto it, the window cannot be made smaller
# than its minimum, F11 and Alt+Enter toggle fullscreen, and size, position and fullscreen
# come back after a restart. Usage: scripts/xvfb_window.sh [path/to/lexora]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
game=${1:-$root/build/src/app/lexora}
name=xvfb_window
readonly screen_w=1280 screen_h=1024

# shellcheck source=xvfb_common.sh
. "$root/scripts/xvfb_common.sh"
if [ -z "${LEXORA_XVFB_INSIDE:-}" ]; then
    for tool in xvfb-run xdotool xprop xwininfo openbox; do
        command -v "$tool" >/dev/null || { echo "$name: $tool is not installed (scripts/setup.sh)" >&2; exit 1; }
    done
    [ -x "$game" ] || { echo "$name: no game at $game (build first)" >&2; exit 1; }
    export LEXORA_XVFB_INSIDE=1
    exec xvfb-run -a -s "-screen 0 ${screen_w}x${screen_h}x24" "$0" "$@"
fi

work=$(mktemp -d)
game_pid= wm_pid=
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
    [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
log=$work/game.log
fail() { echo "$name: $*" >&2; [ -f "$log" ] && cat "$log" >&2; exit 1; }

openbox --sm-disable >"$work/wm.log" 2>&1 &
wm_pid=$!
for _ in $(seq 1 50); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id" || fail "the window manager did not start"

# start DATA [ARG...]: starts the game on the data folder; sets window.
start() {
    local data=$1
    shift
    "$game" --data-dir "$work/$data" --seed 1 "$@" >"$log" 2>&1 &
    game_pid=$!
    window=$(xvfb_wait_window "$name" "$game_pid" "$log")
    sleep 0.5  # the window manager frames and places it
}

# stop: the game quits on request, cleanly (it remembers its window then).
stop() {
    kill -TERM "$game_pid"
    local status=0
    wait "$game_pid" || status=$?
    game_pid=
    [ "$status" -eq 0 ] || fail "the game exited with $status"
}

# geometry: sets X Y WIDTH HEIGHT of the window's inside, in screen pixels (xwininfo: xdotool
# counts a framed window's title bar twice in its position).
geometry() {
    local info
    info=$(xwininfo -id "$window")
    X=$(awk '/Absolute upper-left X:/ {print $4}' <<<"$info")
    Y=$(awk '/Absolute upper-left Y:/ {print $4}' <<<"$info")
    WIDTH=$(awk '/^ *Width:/ {print $2}' <<<"$info")
    HEIGHT=$(awk '/^ *Height:/ {print $2}' <<<"$info")
}

# expect_size W H WHAT: waits up to 3 s for the window to have that size.
expect_size() {
    for _ in $(seq 1 30); do
        geometry
        [ "$WIDTH" -eq "$1" ] && [ "$HEIGHT" -eq "$2" ] && return 0
        sleep 0.1
    done
    fail "$3: the window is ${WIDTH}x${HEIGHT}, not $1x$2"
}

expect_on_screen() {
    geometry
    [ "$X" -ge 0 ] && [ "$Y" -ge 0 ] && [ $((X + WIDTH)) -le $screen_w ] && [ $((Y + HEIGHT)) -le $screen_h ] ||
        fail "$1: the window ${WIDTH}x${HEIGHT} at $X,$Y leaves the ${screen_w}x${screen_h} screen"
}

fullscreen_state() { xprop -id "$window" _NET_WM_STATE | grep -c _NET_WM_STATE_FULLSCREEN || true; }

press() {
    xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
    xdotool key "$1"
}

# --- A fresh player: portrait, 85 % of the screen's height, centred, with the game's icon.
start fresh
expect_size 489 870 "the default window"
expect_on_screen "the default window"
[ $((X + WIDTH / 2 - screen_w / 2)) -le 2 ] && [ $((screen_w / 2 - X - WIDTH / 2)) -le 2 ] ||
    fail "the default window is not centred across ($X + $WIDTH / 2)"
grep -q "(fitted to the screen)" "$log" || fail "no log line for the fitted window"
# The icon is set once the window is up; on a loaded machine that can be after the map.
has_icon() { xprop -id "$window" _NET_WM_ICON 2>/dev/null | head -n1 | grep -q "Icon (128 x 128)"; }
for _ in $(seq 1 30); do has_icon && break; sleep 0.1; done
has_icon || fail "the window has no icon"

# --- The minimum size: the window manager refuses smaller.
xdotool windowsize "$window" 200 300
sleep 0.5
expect_size 360 640 "shrunk below the minimum"

# --- F11 and Alt+Enter: fullscreen on the whole screen and back to the window.
for key in F11 alt+Return; do
    press "$key"
    expect_size $screen_w $screen_h "$key"
    [ "$(fullscreen_state)" -eq 1 ] || fail "$key: the window manager was not asked for fullscreen"
    press "$key"
    expect_size 360 640 "$key again"
    [ "$(fullscreen_state)" -eq 0 ] || fail "$key again: still fullscreen"
done
grep -q "Window: fullscreen" "$log" || fail "no log line for fullscreen"

# --- Size and position come back after a restart.
xdotool windowsize "$window" 500 900
sleep 0.5
xdotool windowmove "$window" 150 40
sleep 0.5
expect_size 500 900 "resized by the player"
geometry
placed_x=$X placed_y=$Y
stop
start fresh
grep -q "(restored)" "$log" || fail "the placement was not restored"
expect_size 500 900 "after a restart"
[ "$X" -eq "$placed_x" ] && [ "$Y" -eq "$placed_y" ] ||
    fail "after a restart the window is at $X,$Y, not $placed_x,$placed_y"

# --- Fullscreen comes back too, and leaving it returns to the remembered window.
press F11
expect_size $screen_w $screen_h "fullscreen before the restart"
stop
start fresh
expect_size $screen_w $screen_h "fullscreen after a restart"
press F11
expect_size 500 900 "leaving the restored fullscreen"

stop

# --- A window asked for larger than the screen is shrunk onto it, frame and all.
start big --window 1080x1920
geometry
[ "$HEIGHT" -lt $screen_h ] || fail "--window 1080x1920 opened ${WIDTH}x${HEIGHT}"
expect_on_screen "--window 1080x1920"
ratio=$((WIDTH * 1000 / HEIGHT))
[ "$ratio" -ge 555 ] && [ "$ratio" -le 570 ] || fail "--window 1080x1920 lost its shape: ${WIDTH}x${HEIGHT}"
stop

echo "$name: fits a ${screen_w}x${screen_h} screen, keeps its minimum, toggles fullscreen (F11, Alt+Enter), restores size, place and fullscreen"
