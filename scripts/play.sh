#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up the machine, builds Lexora and starts the game on the shipped content.
# Only what playing needs is built (the game, its assets and its window icon), not the
# tests, tools and benchmarks: a first build takes about a minute on four cores.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build"
"$root/scripts/setup.sh"
configure=()
# A fresh build folder gets an optimised build without debug information (the quickest to
# compile); one already configured keeps its own choices.
[ -f "$build/CMakeCache.txt" ] || configure=(-DCMAKE_BUILD_TYPE=Release)
"$root/scripts/build.sh" "$build" "${configure[@]}" --target lexora lexora_icons
exec "$build/src/app/lexora" "$@"
