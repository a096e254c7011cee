#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays level 1 of the shipped catalogue in a real window on a virtual X display: a click on
# the main screen's play button, real mouse drags across the letter wheel (xdotool), the
# level-complete popup counting up and paying, then its "Play Level 2" button and a hint in
# level 2, and checks from the save file that level 1 was completed and paid and that level 2
# began. Usage:
#   scripts/xvfb_play.sh [path/to/lexora] [screenshot-folder]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
game=${1:-$root/build/src/app/lexora}
shots=${2:-}

# shellcheck source=xvfb_common.sh
. "$root/scripts/xvfb_common.sh"
xvfb_enter xvfb_play "$game" "$shots"

work=$(mktemp -d)
game_pid=
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
log=$work/game.log
fail() { echo "xvfb_play: $1" >&2; cat "$log" >&2; exit 1; }
# wait_until SECONDS COMMAND...: polls the command until it succeeds, so a busy machine
# (a whole test run beside this one) slows the walk down instead of failing it.
wait_until() {
    local tenths=$(($1 * 10))
    shift
    for _ in $(seq 1 "$tenths"); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}
logged() { grep -qF -- "$1" "$log"; }
saved() { [ -f "$save" ] && grep -q -- "$1" "$save"; }
save=$work/data/save.json

# The consent question answered and no adverts: nothing of the services covers the game.
"$game" --data-dir "$work/data" --seed 1 --window 540x960 --consent denied --ads none >"$log" 2>&1 &
game_pid=$!

window=$(xvfb_wait_window xvfb_play "$game_pid" "$log")
wait_until 20 logged "[ScreenController] Showing screen main" || fail "the main screen did not show"
sleep 1.0

shot() { [ -n "$shots" ] && command -v import >/dev/null && import -window root "$shots/$1.png" || true; }

# The game opens on the main screen: its play button sits low in the middle.
shot main-screen
xdotool mousemove --window "$window" 270 710; sleep 0.1
xdotool mousedown 1; sleep 0.1
xdotool mouseup 1
wait_until 20 logged "[ScreenController] Showing screen game" || fail "the play button did not answer"
sleep 1.5  # the game screen swipes in and the level's letters settle on the wheel

# A press, a drag through three letters with a point between each, and a release.
drag() {
    xdotool mousemove --window "$window" "$1" "$2"; sleep 0.1
    xdotool mousedown 1; sleep 0.1
    xdotool mousemove --window "$window" $((($1 + $3) / 2)) $((($2 + $4) / 2)); sleep 0.05
    xdotool mousemove --window "$window" "$3" "$4"; sleep 0.1
    xdotool mousemove --window "$window" $((($3 + $5) / 2)) $((($4 + $6) / 2)); sleep 0.05
    xdotool mousemove --window "$window" "$5" "$6"; sleep 0.1
    xdotool mouseup 1; sleep 0.6
}

# Level 1 has three letters: at the top of the wheel and at its lower left and right, in
# window points. Spelling every order of the three finds every word it can hold.
top="270 645"; left="188 787"; right="352 787"
drag $top $left $right
shot after-first-word
drag $left $right $top
drag $right $top $left
drag $top $right $left
drag $right $left $top
drag $left $top $right
# The completion flair, then the popup fades in and starts counting.
wait_until 20 saved '"last_completed_level_number":1' ||
    fail "level 1 was not completed: $(cat "$save" 2>/dev/null)"
wait_until 20 logged "[Popup] Show LevelCompletePopup" || fail "the level-complete popup did not show"
sleep 0.5
shot level-complete-counting
sleep 2.5  # the count-up, the bar, the bonus-word coins landing on the counter
shot level-complete-paid

grep -q '"game_points":3' "$save" || fail "level 1's points were not saved: $(cat "$save")"

# The popup's "Play Level 2" sits right of its Back button, near the card's bottom.
xdotool mousemove --window "$window" 335 695; sleep 0.1
xdotool mousedown 1; sleep 0.1
xdotool mouseup 1
wait_until 20 logged "[Popup] Hide LevelCompletePopup, isShowing: true" ||
    fail "the popup's next button did not answer it"
sleep 1.0  # the popup fades out and level 2 sets up
shot level-2

# A hint in level 2 (the top button right of the wheel) is paid for at the catalogue's price
# and saved.
coins=$(grep -o '"coins":[0-9]*' "$save" | head -n1 | cut -d: -f2)
price=$(grep -o '"coinCostPerHint": *[0-9]*' "$root/assets/catalogue.json" | grep -o '[0-9]*$')
xdotool mousemove --window "$window" 490 640; sleep 0.1
xdotool mousedown 1; sleep 0.1
xdotool mouseup 1
wait_until 20 saved "\"coins\":$((coins - price))" ||
    fail "the hint in level 2 was not paid ($coins - $price): $(cat "$save")"
shot level-2-hint
grep -q '"levels":\[{' "$save" || fail "level 2 did not begin: $(cat "$save")"
kill -0 "$game_pid" 2>/dev/null || fail "the game exited"
kill "$game_pid"
wait "$game_pid" 2>/dev/null || true
game_pid=
echo "xvfb_play: level 1 completed with real mouse drags, the popup paid, level 2 played"
