# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the real-window checks (sourced, not run): re-runs the calling script inside a
# virtual X display, and waits for the game's window to appear.

# xvfb_enter NAME GAME [ARG...]: outside the display, checks the tools and the game, then
# re-executes the calling script under xvfb-run with the same arguments; inside, returns.
xvfb_enter() {
    local name=$1 game=$2
    [ -n "${LEXORA_XVFB_INSIDE:-}" ] && return 0
    for tool in xvfb-run xdotool; do
        command -v "$tool" >/dev/null || { echo "$name: $tool is not installed" >&2; exit 1; }
    done
    [ -x "$game" ] || { echo "$name: no game at $game (build first)" >&2; exit 1; }
    export LEXORA_XVFB_INSIDE=1
    shift
    exec xvfb-run -a -s "-screen 0 1024x1280x24" "$0" "$@"
}

# xvfb_wait_window NAME PID LOG: prints the id of the game's window once it is visible;
# fails with the game's log when the game exits first or no window appears.
xvfb_wait_window() {
    local name=$1 pid=$2 log=$3 window=
    for _ in $(seq 1 100); do
        window=$(xdotool search --onlyvisible --name '^Lexora$' 2>/dev/null | head -n1 || true)
        [ -n "$window" ] && { echo "$window"; return 0; }
        kill -0 "$pid" 2>/dev/null || { echo "$name: the game exited early" >&2; cat "$log" >&2; return 1; }
        sleep 0.1
    done
    echo "$name: no game window appeared" >&2
    cat "$log" >&2
    return 1
}
