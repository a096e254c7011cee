#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up the machine, builds, and runs the whole test suite: once in a normal build, once
# under AddressSanitizer + UndefinedBehaviorSanitizer, plus the bounded fuzz runs (clang).
# The normal build is the Release build (-O3) that packagers make.
# Every tree treats warnings as errors. LEXORA_QUICK=1 runs the normal build only.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
jobs=$(nproc)

"$root/scripts/check_format.sh"
"$root/scripts/check_layers.sh"

# The tested tree is the packagers' Release build (-O3, where GCC's optimiser warnings
# appear), so no second optimised build is needed.
"$root/scripts/build.sh" "$root/build" -DLEXORA_WERROR=ON -DCMAKE_BUILD_TYPE=Release
ctest --test-dir "$root/build" --output-on-failure -j "$jobs" -LE fuzz

[ "${LEXORA_QUICK:-0}" = 1 ] && exit 0

# -O1 with light debug info: the sanitizers' recommended level, and about half the compile
# time of -O2 -g on the test sources.
"$root/scripts/build.sh" "$root/build-asan" -DLEXORA_WERROR=ON -DLEXORA_SANITIZE=ON -DLEXORA_BENCH=OFF \
  -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g1"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir "$root/build-asan" --output-on-failure -j "$jobs" -LE "fuzz|slow"

if command -v clang++ >/dev/null 2>&1; then
  CC=clang CXX=clang++ cmake -S "$root" -B "$root/build-fuzz" -G Ninja -DLEXORA_FUZZ=ON -DLEXORA_BENCH=OFF \
    -DLEXORA_WERROR=ON >/dev/null
  cmake --build "$root/build-fuzz" -j "$jobs" --target fuzz_all
  # Each run is one process for a fixed time: side by side they take the time of one or two.
  ctest --test-dir "$root/build-fuzz" --output-on-failure -L fuzz -j "$jobs"
else
  echo "clang not found: fuzz runs skipped"
fi
