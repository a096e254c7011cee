#!/usr/bin/env bash
# Sets up the machine, builds Lexora and starts the game on the shipped content.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh" "$root/build"
exec "$root/build/src/app/lexora" "$@"
