#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Shows what the definitions popup says about level words, for a person to judge.

  python3 tools/definitions/sample_definitions.py             # 200 level words, seed 42
  python3 tools/definitions/sample_definitions.py --figures   # figures over all level words
  python3 tools/definitions/sample_definitions.py --words saw rose left

The sample draws level words (assets/catalogue.json and its level files) with a fixed seed
and prints each with the sense the popup shows first, so the same command on the same
catalogue gives the same list to judge. The figures count, over every distinct level word:
those with a definition, and those whose first sense is a person, place or agency, is cut
without a clear end ("..."), or is one a player should not be shown first. The last two read
WordNet to tell which synset a shown gloss came from.

Lookups follow the game's (src/content/Definitions.cpp): a word's own entry first, then the
base form its "words" line names, three senses in all, in that order.
"""

import argparse
import random
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.dont_write_bytecode = True
sys.path.insert(0, str(HERE))

import build_definitions as bd  # noqa: E402

MAX_SENSES = 3


class DefinitionsFile:
    """A definitions file read back: lemma -> [(part, [gloss...])], word -> (base, parts)."""

    def __init__(self, text):
        lines = text.splitlines()
        if not lines or lines[0] != bd.FORMAT_LINE:
            bd.fail("not a definitions file")
        at = 1
        while lines[at].startswith("#"):
            at += 1
        shared, at = self._section(lines, at, "glosses")
        lemma_lines, at = self._section(lines, at, "lemmas")
        word_lines, at = self._section(lines, at, "words")
        self.lemmas = {}
        for line in lemma_lines:
            key, *fields = line.split("\t")
            groups, i = [], 0
            while i < len(fields):
                part, count = fields[i][0], int(fields[i][1:])
                senses = [shared[int(f[1:])] if f.startswith("@") else f
                          for f in fields[i + 1:i + 1 + count]]
                groups.append((part, senses))
                i += 1 + count
            self.lemmas[key] = groups
        self.words = {}
        for line in word_lines:
            word, base, parts = line.split("\t")
            self.words[word] = (base, parts)

    @staticmethod
    def _section(lines, at, name):
        header, _, count = lines[at].partition(" ")
        if header != name:
            bd.fail(f"expected the {name} section at line {at + 1}")
        count = int(count)
        return lines[at + 1:at + 1 + count], at + 1 + count

    def lookup(self, word):
        """The senses the popup lists for the word, in its order: [(base, part, gloss)]."""
        sources = []
        if word in self.lemmas:
            sources.append((word, None))
        if word in self.words:
            sources.append(self.words[word])
        picked = []
        for n, (base, parts) in enumerate(sources):
            groups = [(p, s) for p, s in self.lemmas[base] if parts is None or p in parts]
            # The word's own entry leaves a place for the base form it also comes from.
            room = MAX_SENSES - len(picked) - (len(sources) - 1 - n)
            taken = [0] * len(groups)
            for round_ in range(MAX_SENSES):
                for g, (_, senses) in enumerate(groups):
                    if sum(taken) < room and round_ < len(senses):
                        taken[g] += 1
            for g, (part, senses) in enumerate(groups):
                picked += [(base, part, gloss) for gloss in senses[:taken[g]]]
        return picked


def level_words(assets):
    words, _ = bd.catalogue_words(assets)
    return sorted({w for w in map(bd.plain_word, words) if w})


def synset_of(wordnet, base, part, gloss):
    """The WordNet synset a shown gloss came from; None for a curated one."""
    if part not in bd.PARTS:
        return None
    offsets = wordnet.index[part].get(base, [])
    for offset in offsets:
        if bd.clean_gloss(wordnet.glosses[part][offset]) == gloss:
            return offset
    # A gloss cut by another version of the rules: the synset whose gloss it begins.
    stem = gloss.removesuffix("...")
    for offset in offsets:
        if " ".join(wordnet.glosses[part][offset].split()).startswith(stem):
            return offset
    return None


def figures(definitions, wordnet, words):
    policy = bd.SensePolicy(wordnet)
    counts = {"defined": 0, "proper first": 0, "cut first": 0, "offensive first": 0,
              "offensive shown": 0}
    examples = {key: [] for key in counts}
    for word in words:
        senses = definitions.lookup(word)
        if not senses:
            continue
        counts["defined"] += 1
        flags = []
        for i, (base, part, gloss) in enumerate(senses):
            offset = synset_of(wordnet, base, part, gloss)
            proper = offset is not None and policy.proper(base, part, offset)
            offensive = policy.offensive(part, offset, gloss)
            if i == 0:
                flags += ["proper first"] * proper + ["offensive first"] * offensive
                flags += ["cut first"] * gloss.endswith("...")
            flags += ["offensive shown"] * offensive
        for flag in set(flags):
            counts[flag] += 1
            examples[flag].append(word)
    total = len(words)
    print(f"level words: {total}")
    for key, value in counts.items():
        share = f" ({100 * value / total:.1f} %)" if key == "defined" else ""
        shown = " ".join(examples[key][:40]) if key != "defined" else ""
        print(f"  {key}: {value}{share}  {shown}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--assets", type=Path, default=bd.ROOT / "assets")
    parser.add_argument("--definitions", type=Path,
                        help="default: ASSETS/words/definitions.txt")
    parser.add_argument("--wordnet", type=Path, default=bd.WORDNET)
    parser.add_argument("--seed", type=int, default=42)
    parser.add_argument("--count", type=int, default=200)
    parser.add_argument("--figures", action="store_true", help="figures over all level words")
    parser.add_argument("--all", action="store_true", help="every sense shown, not the first")
    parser.add_argument("--words", nargs="+", help="these words instead of a sample")
    args = parser.parse_args()
    path = args.definitions or args.assets / "words" / "definitions.txt"
    definitions = DefinitionsFile(bd.read_text(path))
    words = level_words(args.assets)
    if args.figures:
        figures(definitions, bd.WordNet(args.wordnet), words)
        return
    chosen = args.words or random.Random(args.seed).sample(words, min(args.count, len(words)))
    for n, word in enumerate(chosen, 1):
        senses = definitions.lookup(word.lower()) or [("", "-", "(no definition)")]
        for base, part, gloss in senses if args.all else senses[:1]:
            shown_base = f" [{base}]" if base and base != word else ""
            print(f"{n:3} {word.upper()}{shown_base}\t{part}\t{gloss}")


if __name__ == "__main__":
    main()
