#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a source folder includes one above it. The layers, lowest first:
#   platform ← foundation ← content ← levelgen ← game ← {playfield, ui, services, audio_fx} ← app
# The four folders of the middle tier may use each other. Only the backends (platform/sdl,
# platform/headless) and app/ include SDL, and only they and app/ include a backend.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root/src" || exit 1

rank() {
  case "$1" in
    platform) echo 0 ;;
    foundation) echo 1 ;;
    content) echo 2 ;;
    levelgen) echo 3 ;;
    game) echo 4 ;;
    playfield | ui | services | audio_fx) echo 5 ;;
    app) echo 6 ;;
    *) echo -1 ;;
  esac
}

failures=0
report() {
  echo "layers: $1"
  failures=$((failures + 1))
}

while IFS= read -r -d '' file; do
  folder=${file%%/*}
  own=$(rank "$folder")
  [ "$own" -lt 0 ] && continue
  backend=0
  case "$file" in platform/sdl/* | platform/headless/*) backend=1 ;; esac
  while IFS= read -r line; do
    included=${line#*\"}
    included=${included%%\"*}
    target=${included%%/*}
    theirs=$(rank "$target")
    [ "$theirs" -lt 0 ] && continue
    if [ "$theirs" -gt "$own" ]; then
      report "$file includes $included (a higher layer)"
    fi
    case "$included" in
      platform/sdl/* | platform/headless/*)
        [ "$backend" = 1 ] || [ "$folder" = app ] || report "$file includes the backend header $included"
        ;;
    esac
  done < <(grep -E '^[[:space:]]*#[[:space:]]*include[[:space:]]+"' "$file")
  if [ "$backend" = 0 ] && [ "$folder" != app ] && grep -qE '^[[:space:]]*#[[:space:]]*include[[:space:]]+[<"]SDL' "$file"; then
    report "$file includes SDL (only the backends and app/ may)"
  fi
done < <(find . \( -name '*.h' -o -name '*.cpp' \) -print0 | sed -z 's|^\./||')

if [ "$failures" -gt 0 ]; then
  echo "layers: $failures include(s) point the wrong way"
  exit 1
fi
echo "layers: every include points down"
