#!/usr/bin/env bash
# Measures the game in a real window on a virtual X display (no GPU: SDL's OpenGL renderer
# runs on Mesa's llvmpipe, or its software renderer when asked):
#   1. CPU use of the static game screen over 20 s, then with the window hidden (unmapped:
#      a bare X display has no window manager to minimise it);
#   2. frame times, CPU per frame, triangles and draw calls during a drag across the wheel
#      on the largest shipped level (level 320) in a 1080 x 1920 window: with SDL's software
#      renderer, with the renderer the game picks (the software one where OpenGL is a
#      software rasteriser, as here), and with SDL's OpenGL renderer on llvmpipe, once as the
#      game asks for it (waiting for the display's refresh when presenting, so a frame's work
#      includes that wait) and once without the wait, which shows what drawing and presenting
#      a frame costs.
# Frame figures come from the game's own per-frame record (LEXORA_FRAME_STATS).
# Usage: scripts/measure_window.sh [path/to/lexora] [seconds]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
game=${1:-$root/build/src/app/lexora}
seconds=${2:-20}

if [ -z "${LEXORA_MEASURE_INSIDE:-}" ]; then
    for tool in xvfb-run xdotool python3; do
        command -v "$tool" >/dev/null || { echo "measure_window: $tool is not installed" >&2; exit 1; }
    done
    [ -x "$game" ] || { echo "measure_window: no game at $game (build first)" >&2; exit 1; }
    export LEXORA_MEASURE_INSIDE=1
    exec xvfb-run -a -s "-screen 0 1200x2000x24" "$0" "$game" "$seconds"
fi

work=$(mktemp -d)
game_pid=
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
hz=$(getconf CLK_TCK)

# cpu_ticks PID: user + system time of the process so far, in clock ticks.
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

wait_window() {
    local window=
    for _ in $(seq 1 100); do
        window=$(xdotool search --onlyvisible --name '^Lexora$' 2>/dev/null | head -n1 || true)
        [ -n "$window" ] && { echo "$window"; return 0; }
        kill -0 "$game_pid" 2>/dev/null || { echo "measure_window: the game exited" >&2; return 1; }
        sleep 0.1
    done
    echo "measure_window: no window" >&2
    return 1
}

# start LABEL SIZE [ENV...]: starts the game on level 320 with a fresh data folder, without
# adverts and with the consent prompt answered (either would cover the wheel and take the drag).
start() {
    local label=$1 size=$2
    shift 2
    rm -rf "$work/data"
    mkdir -p "$work/data"
    echo '{"save":{"version":2,"levels":[],"coins":500,"game_points":0,"num_levels_till_ad_shown":3,"last_completed_level_number":'"${LEVEL_BEFORE:-319}"'}}' >"$work/data/save.json"
    env LEXORA_FRAME_STATS="$work/$label.frames" "$@" \
        "$game" --data-dir "$work/data" --seed 1 --window "$size" --screen game --ads none \
        --consent denied >"$work/$label.log" 2>&1 &
    game_pid=$!
    window=$(wait_window)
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

# frames_between LABEL FROM TO: frame figures of the record between two epoch times (ms).
frames_between() {
    python3 - "$work/$1.frames" "$2" "$3" "$1" <<'PY'
import sys
path, t0, t1, label = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), sys.argv[4]
rows = [l.split() for l in open(path).read().splitlines()[1:]]
rows = [r for r in rows if t0 <= int(r[1]) <= t1]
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
p = lambda q: work[min(len(work) - 1, int(q * len(work)))]
q = lambda q: own[min(len(own) - 1, int(q * len(own)))]
print(f"{label:28s} {len(rows)/span:5.1f} fps ({len(drawn)/span:5.1f} drawn/s), frame work mean "
      f"{sum(work)/len(work):6.2f} ms p50 {p(.5):6.2f} p95 {p(.95):6.2f}, before present mean "
      f"{sum(own)/len(own):6.2f} p95 {q(.95):6.2f}, CPU "
      f"{cpu/max(len(drawn),1):6.2f} ms per drawn frame ({cpu/span/10:5.1f} % of a core), "
      f"{tri:7.0f} triangles, {calls:5.0f} draw calls")
PY
}

now_ms() { date +%s%3N; }

# drag_wheel: drags around the 1080 x 1920 wheel of level 320 for about four seconds.
drag_wheel() {
    local cx=538 cy=1477 r=218
    xdotool mousemove --window "$window" $cx $((cy - r))
    sleep 0.1
    xdotool mousedown 1
    for pass in 1 2; do
        for step in $(seq 0 120); do
            read -r x y < <(awk -v s="$step" -v p="$pass" -v cx=$cx -v cy=$cy -v r=$r 'BEGIN {
                a = 3.14159265 / 2 - (p == 1 ? s : 120 - s) / 120 * 2 * 3.14159265 * 6 / 7;
                printf "%d %d\n", cx + r * cos(a), cy - r * sin(a) }')
            xdotool mousemove --window "$window" "$x" "$y"
            sleep 0.012
        done
    done
    xdotool mouseup 1
}

echo "== static and hidden game screen, 540 x 960, level 320, default renderer"
start static 540x960
sleep 4
cpu_over "static"
xdotool windowunmap "$window"
sleep 2
t0=$(now_ms)
cpu_over "hidden (unmapped)"
t1=$(now_ms)
stop
frames_between static "$t0" "$t1" | sed 's/^static /hidden /'

for renderer in software default opengl opengl-novsync; do
    echo "== drag on level 320, 1080 x 1920, $renderer renderer"
    case $renderer in
    software) start "drag-$renderer" 1080x1920 SDL_RENDER_DRIVER=software ;;
    opengl) start "drag-$renderer" 1080x1920 SDL_RENDER_DRIVER=opengl ;;
    opengl-novsync) start "drag-$renderer" 1080x1920 SDL_RENDER_DRIVER=opengl SDL_RENDER_VSYNC=0 ;;
    *) start "drag-$renderer" 1080x1920 ;;
    esac
    sleep 4
    t0=$(now_ms)
    drag_wheel
    t1=$(now_ms)
    frames_between "drag-$renderer" "$t0" "$t1"
    sleep 1
    t0=$(now_ms)
    cpu_over "static $renderer 1080x1920"
    t1=$(now_ms)
    frames_between "drag-$renderer" "$t0" "$t1" | sed 's/^drag-/static-/'
    stop
done
