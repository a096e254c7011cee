#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a C++ file of ours differs from the project's .clang-format, or a source file
# lacks its licence header (scripts/check_spdx.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/check_spdx.sh
formatter=$(command -v clang-format-14 || command -v clang-format || true)
if [ -z "$formatter" ]; then
  echo "clang-format not found: format check skipped"
  exit 0
fi
mapfile -t files < <(git ls-files '*.h' '*.cpp')
"$formatter" --dry-run --Werror "${files[@]}"
echo "format: ${#files[@]} files checked"
