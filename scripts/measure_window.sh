#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures the game in a real window on a virtual X display (no GPU: SDL's OpenGL renderer
# runs on Mesa's llvmpipe, or its software renderer when asked). Parts, each run by name
# (all of them by default):
#   rest    CPU use of every screen left alone in a 1080 x 1920 window (main, pack list,
#           level list, game, a popup), and of the game screen with its window hidden
#           (unmapped: a bare X display has no window manager to minimise it);
#   drag    frame times, CPU per frame, triangles and draw calls during a drag across the
#           wheel on the largest grid level of the catalogue in a 1080 x 1920 window, the
#           pointer moving about 60 and about 1,000 times a second;
#   slide   frames over budget (16.7 ms) during the game screen's slide in at start-up, Back
#           to the level list, a popup opening and the first frame of a drag;
#   renderers  the drag again with the renderer the game picks and with SDL's OpenGL one on
#           llvmpipe, with and without waiting for the display's refresh.
# The software renderer is used except in `renderers` (the game's own choice on a machine
# without a GPU). Frame figures come from the game's own per-frame record
# (LEXORA_FRAME_STATS); CPU use from the kernel's count for the process.
# Usage: scripts/measure_window.sh [path/to/lexora] [seconds] [part...]
# LEXORA_DISPLAY=:N measures on that (already running) X display instead of a new one.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
game=${1:-$root/build/src/app/lexora}
seconds=${2:-20}
shift $(($# > 2 ? 2 : $#))
parts=("$@")
[ ${#parts[@]} -gt 0 ] || parts=(rest drag slide renderers)

if [ -z "${LEXORA_MEASURE_INSIDE:-}" ]; then
    for tool in xdotool python3; do
        command -v "$tool" >/dev/null || { echo "measure_window: $tool is not installed" >&2; exit 1; }
    done
    [ -x "$game" ] || { echo "measure_window: no game at $game (build first)" >&2; exit 1; }
    export LEXORA_MEASURE_INSIDE=1
    if [ -n "${LEXORA_DISPLAY:-}" ]; then
        export DISPLAY=$LEXORA_DISPLAY
        exec "$0" "$game" "$seconds" "${parts[@]}"
    fi
    command -v xvfb-run >/dev/null || { echo "measure_window: xvfb-run is not installed" >&2; exit 1; }
    exec xvfb-run -a -s "-screen 0 1200x2000x24" "$0" "$game" "$seconds" "${parts[@]}"
fi

work=$(mktemp -d)
game_pid=
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
hz=$(getconf CLK_TCK)
assets=$(dirname "$game")/assets
[ -f "$assets/catalogue.json" ] || assets=$root/assets

# The number of the largest grid level in the catalogue (the last of the largest), counted
# from 1 in catalogue order.
largest_grid_level() {
    python3 - "$assets" <<'PY'
import json, os, sys
assets = sys.argv[1]
catalogue = json.load(open(os.path.join(assets, "catalogue.json")))
best, best_area, number = 0, -1, 0
for pack in catalogue.get("packInfos", []):
    for category in pack.get("categoryInfos", []):
        for name in category.get("levelFiles", []):
            number += 1
            try:
                level = json.load(open(os.path.join(assets, name)))
            except (OSError, ValueError):
                continue
            if level.get("type", 0) != 0:
                continue  # a list level: no grid
            area = level.get("rowCount", 0) * level.get("colCount", 0)
            if area >= best_area:
                best, best_area = number, area
print(best)
PY
}
level=$(largest_grid_level)
[ "$level" -gt 0 ] || { echo "measure_window: the catalogue has no grid level" >&2; exit 1; }

# cpu_ticks PID: user + system time of the process so far, in clock ticks.
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

wait_window() {
    local window=
    for _ in $(seq 1 300); do
        window=$(xdotool search --onlyvisible --name '^Lexora$' 2>/dev/null | head -n1 || true)
        [ -n "$window" ] && { echo "$window"; return 0; }
        kill -0 "$game_pid" 2>/dev/null || { echo "measure_window: the game exited" >&2; return 1; }
        sleep 0.1
    done
    echo "measure_window: no window" >&2
    return 1
}

# start LABEL SIZE SCREEN [ENV...]: starts the game on the largest grid level with a fresh
# data folder, without adverts and with the consent prompt answered (either would cover the
# wheel and take the drag). SCREEN is main, pack, level, game or a popup's name. COMPLETED
# (the levels done before) defaults to those before that level.
start() {
    local label=$1 size=$2 screen=$3
    shift 3
    local where=(--screen "$screen")
    case $screen in main | pack | level | game) ;; *) where=(--screen game --popup "$screen") ;; esac
    rm -rf "$work/data"
    mkdir -p "$work/data"
    echo '{"save":{"version":2,"levels":[],"coins":500,"game_points":0,"num_levels_till_ad_shown":3,"last_completed_level_number":'"${COMPLETED:-$((level - 1))}"'}}' >"$work/data/save.json"
    env LEXORA_FRAME_STATS="$work/$label.frames" "$@" \
        "$game" --data-dir "$work/data" --seed 1 --window "$size" "${where[@]}" --ads none \
        --consent denied >"$work/$label.log" 2>&1 &
    game_pid=$!
    window=$(wait_window)
    started=$(now_ms)
}

stop() {
    kill -TERM "$game_pid" 2>/dev/null || true
    wait "$game_pid" 2>/dev/null || true
    game_pid=
}

# cpu_over LABEL: percentage of one core the game used over the measuring time.
cpu_over() {
    local before after
    before=$(cpu_ticks "$game_pid")
    sleep "$seconds"
    after=$(cpu_ticks "$game_pid")
    awk -v a="$after" -v b="$before" -v hz="$hz" -v s="$seconds" -v l="$1" \
        'BEGIN {printf "%-28s %6.2f %% of one core\n", l, (a - b) / hz / s * 100}'
}

# frames_between LABEL FROM TO [NAME]: frame figures of the record between two epoch times
# (ms): frames drawn, frames over budget and the worst, CPU per drawn frame.
frames_between() {
    python3 - "$work/$1.frames" "$2" "$3" "${4:-$1}" <<'PY'
import sys
path, t0, t1, label = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), sys.argv[4]
every = [l.split() for l in open(path).read().splitlines()[1:]]
every = [r for r in every if len(r) >= 7]
# The CPU each frame took (the process's, from the end of the frame before): unlike the frame's
# wall time it does not grow when other programs take the core.
cpu_of = {}
for before, row in zip(every, every[1:]):
    cpu_of[row[0]] = float(row[6]) - float(before[6])
rows = [r for r in every if t0 <= int(r[1]) <= t1]
if not rows:
    print(f"{label}: no frames"); sys.exit()
drawn = [r for r in rows if r[3] == "1"]
work = sorted(float(r[2]) for r in drawn) or [0.0]
# The frame's work without presenting it (presenting may wait for the display's refresh).
own = sorted(float(r[2]) - (float(r[7]) if len(r) > 7 else 0) for r in drawn) or [0.0]
span = (int(rows[-1][1]) - int(rows[0][1])) / 1000 or 1
cpu = float(rows[-1][6]) - float(rows[0][6])
tri = sum(int(r[4]) for r in drawn) / max(len(drawn), 1)
calls = sum(int(r[5]) for r in drawn) / max(len(drawn), 1)
over = [w for w in work if w > 1000 / 60]
frame_cpu = sorted(cpu_of.get(r[0], 0.0) for r in drawn) or [0.0]
cpu_over = [c for c in frame_cpu if c > 1000 / 60]
p = lambda q: work[min(len(work) - 1, int(q * len(work)))]
q = lambda q: own[min(len(own) - 1, int(q * len(own)))]
print(f"{label:28s} {len(rows)/span:5.1f} fps ({len(drawn)/span:5.1f} drawn/s), frame work mean "
      f"{sum(work)/len(work):6.2f} ms p50 {p(.5):6.2f} p95 {p(.95):6.2f} max {work[-1]:6.1f}, "
      f"{len(over)} over 16.7 ms (by CPU {len(cpu_over)}, worst {frame_cpu[-1]:5.1f} ms), "
      f"before present mean {sum(own)/len(own):6.2f} p95 {q(.95):6.2f}, "
      f"CPU {cpu/max(len(drawn),1):6.2f} ms per drawn frame ({cpu/span/10:5.1f} % of a core), "
      f"{tri:7.0f} triangles, {calls:5.0f} draw calls")
PY
}

now_ms() { date +%s%3N; }

# The letters' circle in a 1080 x 1920 window.
cx=538 cy=1477 r=218

# drag_wheel RATE: drags around the wheel for about four seconds, the pointer moving about
# RATE times a second (one xdotool run, so its own start-up does not set the pace).
drag_wheel() {
    local rate=$1 steps
    steps=$((rate * 2))
    python3 - "$cx" "$cy" "$r" "$steps" "$rate" >"$work/drag.cmd" <<'PY'
import math, sys
cx, cy, r, steps, rate = map(int, sys.argv[1:])
out = []
for p in (1, 2):
    for s in range(steps + 1):
        a = math.pi / 2 - (s if p == 1 else steps - s) / steps * 2 * math.pi * 6 / 7
        out.append(f"mousemove {int(cx + r * math.cos(a))} {int(cy - r * math.sin(a))} sleep {1 / rate:.4f}")
print(" ".join(out))
PY
    xdotool mousemove --window "$window" $cx $((cy - r))
    sleep 0.1
    xdotool mousedown 1
    # shellcheck disable=SC2046
    xdotool $(cat "$work/drag.cmd")
    xdotool mouseup 1
}

part_rest() {
    echo "== every screen at rest, 1080 x 1920, software renderer, level $level"
    for screen in ${LEXORA_MEASURE_SCREENS:-main pack level game extra_words}; do
        # The level list opens at the top of the category: its pulsing tile (the level to
        # play next) shows there on a new game.
        if [ "$screen" = level ]; then COMPLETED=0; else unset COMPLETED; fi
        start "rest-$screen" 1080x1920 "$screen" SDL_RENDER_DRIVER=software
        sleep 4
        t0=$(now_ms)
        cpu_over "rest $screen"
        t1=$(now_ms)
        frames_between "rest-$screen" "$t0" "$t1" "  rest $screen"
        if [ "$screen" = game ]; then
            xdotool windowunmap "$window"
            sleep 2
            t0=$(now_ms)
            cpu_over "hidden (unmapped)"
            t1=$(now_ms)
            frames_between "rest-$screen" "$t0" "$t1" "  hidden"
        fi
        stop
    done
}

part_drag() {
    for rate in 60 1000; do
        echo "== drag on level $level, 1080 x 1920, software renderer, pointer at about $rate Hz"
        start "drag-$rate" 1080x1920 game SDL_RENDER_DRIVER=software
        sleep 4
        local b0 b1
        b0=$(cpu_ticks "$game_pid")
        t0=$(now_ms)
        drag_wheel "$rate"
        t1=$(now_ms)
        b1=$(cpu_ticks "$game_pid")
        awk -v a="$b1" -v b="$b0" -v hz="$hz" -v ms=$((t1 - t0)) \
            'BEGIN {printf "%-28s %6.2f %% of one core over %.1f s\n", "drag", (a - b) / hz / ms * 100000, ms / 1000}'
        frames_between "drag-$rate" "$t0" "$t1" "  drag $rate Hz"
        stop
    done
}

part_slide() {
    echo "== frames over budget, 1080 x 1920, software renderer, level $level"
    start slide-startup 1080x1920 game SDL_RENDER_DRIVER=software
    sleep 2
    frames_between slide-startup "$started" $((started + 1500)) "start-up slide (1.5 s)"
    t0=$(now_ms)
    xdotool key --window "$window" Escape
    sleep 1.5
    frames_between slide-startup "$t0" "$(now_ms)" "back to the level list"
    stop
    start slide-popup 1080x1920 game SDL_RENDER_DRIVER=software
    sleep 3
    # The extra-words button sits left of the wheel.
    t0=$(now_ms)
    xdotool mousemove --window "$window" 100 1390 click 1
    sleep 1.5
    frames_between slide-popup "$t0" "$(now_ms)" "popup (extra words)"
    stop
    start slide-drag 1080x1920 game SDL_RENDER_DRIVER=software
    sleep 3
    t0=$(now_ms)
    xdotool mousemove --window "$window" $cx $((cy - r)) mousedown 1 sleep 0.05 \
        mousemove --window "$window" $((cx + 40)) $((cy - r + 10)) sleep 0.3 mouseup 1
    sleep 0.3
    frames_between slide-drag "$t0" "$(now_ms)" "first frames of a drag"
    stop
}

part_renderers() {
    for renderer in default opengl opengl-novsync; do
        echo "== drag on level $level, 1080 x 1920, $renderer renderer"
        case $renderer in
        opengl) start "drag-$renderer" 1080x1920 game SDL_RENDER_DRIVER=opengl ;;
        opengl-novsync) start "drag-$renderer" 1080x1920 game SDL_RENDER_DRIVER=opengl SDL_RENDER_VSYNC=0 ;;
        *) start "drag-$renderer" 1080x1920 game ;;
        esac
        sleep 4
        t0=$(now_ms)
        drag_wheel 60
        t1=$(now_ms)
        frames_between "drag-$renderer" "$t0" "$t1"
        sleep 1
        t0=$(now_ms)
        cpu_over "static $renderer 1080x1920"
        t1=$(now_ms)
        frames_between "drag-$renderer" "$t0" "$t1" | sed 's/^drag-/static-/'
        stop
    done
}

for part in "${parts[@]}"; do
    case $part in
    rest | drag | slide | renderers) "part_$part" ;;
    *) echo "measure_window: no part named $part (rest, drag, slide, renderers)" >&2; exit 1 ;;
    esac
done
