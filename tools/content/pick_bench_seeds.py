#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Picks the benchmark's seed words: 100 six-letter and 100 seven-letter common words, the
kind of word a level is made from (its letters spell at least MIN_WORDS common words of 3+
letters, itself included), taken evenly from the 1,000 most familiar such words of each
length so that easy and hard letter sets both appear.

  python3 tools/content/pick_bench_seeds.py > tools/content/bench_seeds.txt
"""

from collections import Counter
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
COMMON = ROOT / "assets" / "words" / "common_words.txt"
MIN_WORDS = 8
PER_LENGTH = 100
SPAN = 1000


def main():
    words = COMMON.read_text(encoding="utf-8").split()
    counts = [(w, Counter(w)) for w in words]
    print(f"# Benchmark seeds: {PER_LENGTH} six-letter and {PER_LENGTH} seven-letter common words whose\n"
          f"# letters spell at least {MIN_WORDS} common words; made by tools/content/pick_bench_seeds.py")
    for length in (6, 7):
        eligible = []
        for seed in words:
            if len(seed) != length:
                continue
            letters = Counter(seed)
            spelled = sum(1 for _, c in counts if not c - letters)
            if spelled >= MIN_WORDS:
                eligible.append(seed)
            if len(eligible) == SPAN:
                break
        step = len(eligible) / PER_LENGTH
        for i in range(PER_LENGTH):
            print(eligible[int(i * step)])


if __name__ == "__main__":
    main()
