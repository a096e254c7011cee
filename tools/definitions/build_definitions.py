#!/usr/bin/env python3
"""Builds the definitions the game shows for a tapped word from WordNet 3.0.

  assets/words/definitions.txt      a definition for every word a player can find
  assets/words/LICENSE-WordNet.txt  WordNet's licence, which must travel with the data

The words are every level word of the catalogue (assets/catalogue.json and the level files
it lists), every word of the extra-words list and every common word. Each is traced to its
WordNet base form with WordNet's own morphology: the exception lists (ran -> run, mice ->
mouse) and, for words not in them, the standard suffix rules (hearts -> heart, cries ->
cry, boxes -> box, hoped -> hope) plus one more, undoubling the last consonant before -ed,
-ing, -er and -est (planned -> plan), for the few such forms the exception lists miss.
When a word leads to several base forms ("hearts" is also the card game), the one most used
in WordNet's sense-tagged corpus (cntlist.rev) wins. Words WordNet does not know are left
out; the game says so when one is tapped.

Per base form the file keeps each part of speech with up to three senses, most used first:
the gloss without its example sentences, cut to MAX_GLOSS characters. The game picks three
senses for a word from the parts of speech the word reaches ("running" reaches only the
verb "run", "run" also the noun).

The file is text, one entry a line, sorted byte-wise:

  lexora-definitions 1
  # comment lines
  glosses K
  GLOSS                                                (K lines: the glosses that two or
                                                        more senses share; synonyms do)
  lemmas N
  BASE<TAB>P<k><TAB>SENSE...[<TAB>P<k><TAB>SENSE...]   (N lines; P one of n v a r, k = 1..3
                                                        senses follow, each a gloss or
                                                        "@i", the i-th shared gloss)
  words M
  WORD<TAB>BASE<TAB>PARTS                              (M lines; WORD's base differs
                                                        from it; PARTS a subset of n v a r)

A word that is its own base form has no "words" line: its lemma line is its entry.

Source: Debian's wordnet-base, /usr/share/wordnet (apt-get install wordnet-base). The
output is committed; run this again only when the words or the rules change:
  python3 tools/definitions/build_definitions.py
"""

import argparse
import json
import re
import sys
from collections import Counter
from pathlib import Path

HERE = Path(__file__).resolve().parent
ROOT = HERE.parent.parent
WORDNET = Path("/usr/share/wordnet")
COMMON_WORDS = "words/common_words.txt"
LICENCE_FILE = "LICENSE-WordNet.txt"
EXIT_STALE, EXIT_NO_WORDNET = 3, 4

FORMAT_LINE = "lexora-definitions 1"
PARTS = "nvar"
PART_FILES = {"n": "noun", "v": "verb", "a": "adj", "r": "adv"}
# The synset type digit of a sense key; 5 is an adjective satellite.
SENSE_KEY_PARTS = {"1": "n", "2": "v", "3": "a", "4": "r", "5": "a"}

SENSES_PER_PART = 3
# About two lines of the popup's text; longer glosses are cut at a clause or a word.
MAX_GLOSS = 120
MIN_CUT = 40

# WordNet's detachment rules (suffix, replacement), tried in this order.
RULES = {
    "n": [("s", ""), ("ses", "s"), ("xes", "x"), ("zes", "z"), ("ches", "ch"),
          ("shes", "sh"), ("men", "man"), ("ies", "y")],
    "v": [("s", ""), ("ies", "y"), ("es", "e"), ("es", ""), ("ed", "e"), ("ed", ""),
          ("ing", "e"), ("ing", "")],
    "a": [("er", ""), ("est", ""), ("er", "e"), ("est", "e")],
    "r": [],
}
UNDOUBLE_SUFFIXES = ("ed", "ing", "er", "est")
VOWELS = set("aeiou")

# An example sentence: a quotation after a semicolon (or, in some glosses, a colon, a comma
# or "e.g."), or a gloss that opens with one.
EXAMPLE = re.compile(r'(^|[;:,])\s*(e\.g\.,?\s*)?"')
ASCII_LOWER = str.maketrans("ABCDEFGHIJKLMNOPQRSTUVWXYZ", "abcdefghijklmnopqrstuvwxyz")


def fail(message):
    sys.exit(f"build_definitions: {message}")


def read_text(path, hint=""):
    if not path.exists():
        fail(f"{path} is missing{hint}")
    return path.read_text(encoding="utf-8", errors="strict")


def wordnet_lines(path):
    """The lines of a WordNet file without its licence header (lines opening with spaces)."""
    hint = ": install Debian's wordnet-base (apt-get install wordnet-base)"
    return [line for line in read_text(path, hint).splitlines() if line and line[0] != " "]


class WordNet:
    def __init__(self, folder):
        self.folder = folder
        # part -> lemma -> synset offsets, most used sense first
        self.index = {}
        # part -> offset -> gloss
        self.glosses = {}
        # part -> inflected form -> base forms
        self.exceptions = {}
        # (lemma, part) -> tagged occurrences of all its senses
        self.counts = {}
        for part, name in PART_FILES.items():
            self.index[part] = self._read_index(folder / f"index.{name}")
            self.glosses[part] = self._read_glosses(folder / f"data.{name}")
            self.exceptions[part] = self._read_exceptions(folder / f"{name}.exc")
        self._read_counts(folder / "cntlist.rev")

    @staticmethod
    def _read_index(path):
        lemmas = {}
        for line in wordnet_lines(path):
            fields = line.split()
            # lemma pos synset_cnt p_cnt [ptr_symbol...] sense_cnt tagsense_cnt offsets...
            pointer_count = int(fields[3])
            synset_count = int(fields[2])
            offsets = fields[6 + pointer_count:]
            if len(offsets) != synset_count:
                fail(f"{path}: the entry for {fields[0]!r} lists {len(offsets)} synsets, "
                     f"not {synset_count}")
            lemmas[fields[0]] = offsets
        return lemmas

    @staticmethod
    def _read_glosses(path):
        glosses = {}
        for line in wordnet_lines(path):
            offset, bar, gloss = line.partition(" | ")
            if not bar:
                fail(f"{path}: the synset {line.split()[0]} has no gloss")
            glosses[offset.split(" ", 1)[0]] = gloss.strip()
        return glosses

    @staticmethod
    def _read_exceptions(path):
        exceptions = {}
        for line in wordnet_lines(path):
            inflected, *bases = line.split()
            exceptions.setdefault(inflected, []).extend(bases)
        return exceptions

    def _read_counts(self, path):
        for line in wordnet_lines(path):
            key, _sense_number, count = line.split()
            lemma, _, rest = key.partition("%")
            part = SENSE_KEY_PARTS.get(rest[:1])
            if part:
                self.counts[(lemma, part)] = self.counts.get((lemma, part), 0) + int(count)

    def licence(self):
        """The licence header of data.noun, without its line numbers."""
        hint = ": install Debian's wordnet-base (apt-get install wordnet-base)"
        lines = []
        for line in read_text(self.folder / "data.noun", hint).splitlines():
            if not line.startswith(" "):
                break
            lines.append(re.sub(r"^\s*\d+ ?", "", line).rstrip())
        if not any("Princeton" in line for line in lines):
            fail(f"{self.folder / 'data.noun'} carries no licence header")
        return "\n".join(lines).strip("\n") + "\n"

    def base_forms(self, word, part):
        """WordNet's morphology for one part of speech: the base forms of the word that the
        index holds, the word itself first when it is one."""
        index = self.index[part]
        found = []

        def add(form):
            if form in index and form not in found:
                found.append(form)

        add(word)
        if word in self.exceptions[part]:
            for base in self.exceptions[part][word]:
                add(base)
            return found
        for suffix, replacement in RULES[part]:
            if word.endswith(suffix) and len(word) > len(suffix):
                stem = word[: -len(suffix)]
                add(stem + replacement)
                if (suffix in UNDOUBLE_SUFFIXES and len(stem) >= 3 and stem[-1] == stem[-2]
                        and stem[-1] not in VOWELS):
                    add(stem[:-1])
        return found

    def count(self, lemma, part):
        return self.counts.get((lemma, part), 0)


def clean_gloss(gloss):
    """The gloss without example sentences, cut to MAX_GLOSS characters at a clause or a
    word boundary; empty when nothing but examples is left."""
    match = EXAMPLE.search(gloss)
    if match:
        gloss = gloss[: match.start()]
    # A few examples lost their opening quote: a clause with an odd number of quotes.
    clauses = gloss.split("; ")
    while len(clauses) > 1 and clauses[-1].count('"') % 2:
        clauses.pop()
    gloss = "; ".join(clauses)
    # A leading "@" would read as a shared-gloss number.
    gloss = " ".join(gloss.split()).rstrip(" ;:,").lstrip("@ ")
    if len(gloss) <= MAX_GLOSS:
        return gloss
    clause = gloss.rfind("; ", 0, MAX_GLOSS)
    if clause >= MIN_CUT:
        return gloss[:clause]
    limit = MAX_GLOSS - 3
    cut = gloss.rfind(" ", 0, limit + 1)
    if cut < MIN_CUT:
        cut = limit
    head = gloss[:cut]
    # A cut inside a parenthesis leaves it open; end before it instead.
    opening = head.rfind("(")
    if opening > head.rfind(")") and opening >= MIN_CUT:
        head = head[:opening]
    return head.rstrip(" ;:,(") + "..."


class Builder:
    def __init__(self, wordnet):
        self.wordnet = wordnet
        # lemma -> [(part, [gloss, ...])], most used part first
        self.lemmas = {}
        # word -> (base, parts) for words whose base differs from them
        self.words = {}
        self.unknown = []

    def lemma_entry(self, lemma):
        if lemma in self.lemmas:
            return self.lemmas[lemma]
        wn = self.wordnet
        groups = []
        for part in PARTS:
            offsets = wn.index[part].get(lemma)
            if not offsets:
                continue
            senses = []
            for offset in offsets:
                gloss = wn.glosses[part].get(offset)
                if gloss is None:
                    fail(f"index.{PART_FILES[part]} names the synset {offset} for {lemma!r}, "
                         f"which data.{PART_FILES[part]} lacks")
                cleaned = clean_gloss(gloss)
                if cleaned and cleaned not in senses:
                    senses.append(cleaned)
                if len(senses) == SENSES_PER_PART:
                    break
            if senses:
                groups.append((part, senses))
        groups.sort(key=lambda group: (-wn.count(lemma, group[0]), PARTS.index(group[0])))
        self.lemmas[lemma] = groups
        return groups

    def add_word(self, word):
        """Finds the word's base form and records it; False when WordNet does not know it."""
        wn = self.wordnet
        reached = {}
        for part in PARTS:
            for base in wn.base_forms(word, part):
                reached.setdefault(base, []).append(part)
        candidates = []
        for base, parts in reached.items():
            groups = {part for part, _ in self.lemma_entry(base)}
            parts = [part for part in parts if part in groups]
            if parts:
                score = sum(wn.count(base, part) for part in parts)
                senses = sum(len(wn.index[part][base]) for part in parts)
                candidates.append((-score, base != word, -senses, base, parts))
        if not candidates:
            return False
        _, _, _, base, parts = min(candidates)
        if base != word:
            self.words[word] = (base, "".join(sorted(parts, key=PARTS.index)))
        return True

    def build(self, words):
        for word in sorted(words):
            if not self.add_word(word):
                self.unknown.append(word)
        used = {word for word in words if word not in self.words and word not in self.unknown}
        used |= {base for base, _ in self.words.values()}
        return used

    def render(self, used, source_note):
        lines = [FORMAT_LINE]
        lines += [f"# {note}" for note in source_note]
        entries = sorted(used, key=lambda w: w.encode("utf-8"))
        uses = Counter(gloss for lemma in entries for _, senses in self.lemmas[lemma]
                       for gloss in senses)
        shared = sorted((gloss for gloss, n in uses.items() if n > 1),
                        key=lambda g: g.encode("utf-8"))
        number = {gloss: i for i, gloss in enumerate(shared)}
        lines.append(f"glosses {len(shared)}")
        lines += shared
        lines.append(f"lemmas {len(entries)}")
        for lemma in entries:
            fields = [lemma]
            for part, senses in self.lemmas[lemma]:
                fields.append(f"{part}{len(senses)}")
                fields += [f"@{number[g]}" if g in number else g for g in senses]
            lines.append("\t".join(fields))
        words = sorted(self.words, key=lambda w: w.encode("utf-8"))
        lines.append(f"words {len(words)}")
        lines += [f"{word}\t{self.words[word][0]}\t{self.words[word][1]}" for word in words]
        return "\n".join(lines) + "\n"


def plain_word(text):
    """The lookup form of a word: ASCII letters lower-cased, as the game does; None for a
    word that cannot be a WordNet lemma (WordNet spells single words in a-z)."""
    word = text.strip().translate(ASCII_LOWER)
    return word if re.fullmatch(r"[a-z]+", word) else None


def catalogue_words(assets):
    """Every level word of the catalogue, and the word files it names."""
    catalogue_path = assets / "catalogue.json"
    try:
        catalogue = json.loads(read_text(catalogue_path))
    except json.JSONDecodeError as e:
        fail(f"{catalogue_path}: {e}")
    words = set()
    for pack in catalogue.get("packInfos", []):
        for category in pack.get("categoryInfos", []):
            for relative in category.get("levelFiles", []):
                level_path = assets / relative
                try:
                    level = json.loads(read_text(level_path))
                except json.JSONDecodeError as e:
                    fail(f"{level_path}: {e}")
                words.update(entry["word"] for entry in level.get("words", []))
    word_files = [catalogue["wordFile"]] if catalogue.get("wordFile") else []
    return words, word_files


def collect_words(assets):
    """The lookup forms of every word a player can find: the level words, the catalogue's
    word file and, when the assets have it, the common-word list the daily puzzle uses.
    Also the level words alone, for the coverage figures."""
    level_words, word_files = catalogue_words(assets)
    texts = set(level_words)
    for relative in word_files:
        texts.update(read_text(assets / relative).splitlines())
    if (assets / COMMON_WORDS).exists():
        texts.update(read_text(assets / COMMON_WORDS).splitlines())
    plain = {w for w in map(plain_word, texts) if w}
    return plain, {w for w in map(plain_word, level_words) if w}


def build(wordnet_folder, assets):
    """The definitions text, the licence text and the coverage summary lines."""
    words, level_words = collect_words(assets)
    wordnet = WordNet(wordnet_folder)
    builder = Builder(wordnet)
    used = builder.build(words)
    note = ["Definitions from WordNet 3.0, Princeton University; see LICENSE-WordNet.txt.",
            "Built by tools/definitions/build_definitions.py; do not edit by hand."]
    licence = ("The word definitions in definitions.txt are taken from WordNet 3.0 (as packaged\n"
               "by Debian in wordnet-base), shortened to their first senses without examples.\n"
               "WordNet's licence:\n\n" + wordnet.licence())
    unknown = set(builder.unknown)
    levels_unknown = sorted(level_words & unknown)
    summary = [f"{len(used)} base forms, {len(builder.words)} inflected words; "
               f"{len(words) - len(unknown)} of {len(words)} words defined",
               f"level words: {len(level_words) - len(levels_unknown)} of {len(level_words)} "
               "defined" + (f"; without: {' '.join(levels_unknown)}" if levels_unknown else "")]
    return builder.render(used, note), licence, summary


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--wordnet", type=Path, default=WORDNET,
                        help="WordNet's dictionary folder (index.*, data.*, *.exc, cntlist.rev)")
    parser.add_argument("--assets", type=Path, default=ROOT / "assets",
                        help="the assets folder: catalogue.json, its level files and word lists")
    parser.add_argument("--out", type=Path, help="default: ASSETS/words/definitions.txt")
    parser.add_argument("--check", action="store_true",
                        help="write nothing; exit 0 when the files are up to date, "
                             f"{EXIT_STALE} when not, {EXIT_NO_WORDNET} when WordNet is missing")
    args = parser.parse_args()
    out = args.out or args.assets / "words" / "definitions.txt"
    licence_path = out.parent / LICENCE_FILE

    if args.check and not (args.wordnet / "index.noun").exists():
        print(f"{args.wordnet} has no WordNet: nothing checked")
        sys.exit(EXIT_NO_WORDNET)
    definitions, licence, summary = build(args.wordnet, args.assets)
    if args.check:
        stale = [path for path, text in ((out, definitions), (licence_path, licence))
                 if not path.exists() or path.read_text(encoding="utf-8") != text]
        for path in stale:
            print(f"{path} is out of date: run tools/definitions/build_definitions.py")
        sys.exit(EXIT_STALE if stale else 0)
    out.parent.mkdir(parents=True, exist_ok=True)
    out.write_text(definitions, encoding="utf-8")
    licence_path.write_text(licence, encoding="utf-8")
    print(f"{out}: " + "\n".join(summary))


if __name__ == "__main__":
    main()
