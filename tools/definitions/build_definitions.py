#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Builds the definitions the game shows for a tapped word from WordNet 3.0.

  assets/words/definitions.txt      a definition for every word a player can find
  assets/words/LICENSE-WordNet.txt  WordNet's licence, which must travel with the data

The words are every level word of the catalogue (assets/catalogue.json and the level files
it lists), every word of the extra-words list and every common word. Each is traced to its
WordNet base forms with WordNet's own morphology: the exception lists (ran -> run, mice ->
mouse) and, for words not in them, the standard suffix rules (hearts -> heart, cries ->
cry, boxes -> box, hoped -> hope) plus one more, undoubling the last consonant before -ed,
-ing, -er and -est (planned -> plan), for the few such forms the exception lists miss.
Of several base forms the one most used in WordNet's sense-tagged corpus (cntlist.rev)
wins. A word that is a lemma itself keeps its own senses, shown before the base form's
("saw" the tool, then "see"), unless the corpus never met them while it met the base's
("hearts" the card game). Words WordNet does not know are left out, unless
curated_senses.txt gives them senses; the game says so when one is tapped.

Per base form the file keeps each part of speech with up to three senses, most used first
(by tagged occurrences; senses never tagged with the synsets the word heads first), or in
the order first_senses.txt sets where WordNet's misleads: the gloss without its example
sentences, whole clauses up to MAX_GLOSS characters (a long single clause ends before a
clause that only narrows it). Senses naming one person, place or
body (WordNet's instances, capitalised lemmas) are kept only when nothing else is, and
offensive senses never (WordNet's usage domains and offensive_glosses.txt, SensePolicy).
Curated senses come first. The game picks three senses for a word from the parts of speech
the word reaches ("running" reaches only the verb "run", "run" also the noun).

The file is text, one entry a line, sorted byte-wise:

  lexora-definitions 1
  # comment lines
  glosses K
  GLOSS                                                (K lines: the glosses that two or
                                                        more senses share; synonyms do)
  lemmas N
  BASE<TAB>P<k><TAB>SENSE...[<TAB>P<k><TAB>SENSE...]   (N lines; P one of n v a r, or of
                                                        p d e c i for curated pronouns,
                                                        determiners, prepositions,
                                                        conjunctions and interjections;
                                                        k = 1..3 senses follow, each a
                                                        gloss or "@i", the i-th shared
                                                        gloss)
  words M
  WORD<TAB>BASE<TAB>PARTS                              (M lines; WORD's base differs
                                                        from it; PARTS a subset of n v a r)

A word that is its own base form has no "words" line: its lemma line is its entry. A word
with both is its own base form and a form of another: its own senses first.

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
# Parts WordNet leaves out, for the curated senses of function words: pronoun, determiner,
# preposition, conjunction, interjection.
CURATED_PARTS = "pdeci"
ALL_PARTS = PARTS + CURATED_PARTS
CURATED_FILE = "curated_senses.txt"
LEXICON_FILE = "offensive_glosses.txt"
FIRST_SENSES_FILE = "first_senses.txt"
PART_FILES = {"n": "noun", "v": "verb", "a": "adj", "r": "adv"}
# The synset type digit of a sense key; 5 is an adjective satellite.
SENSE_KEY_PARTS = {"1": "n", "2": "v", "3": "a", "4": "r", "5": "a"}

SENSES_PER_PART = 3
MIN_PART_TAGS = 3
# About two lines of the popup's text: longer glosses lose their last clauses; a clause of
# its own is kept whole up to three lines.
MAX_GLOSS = 150
LONGEST_GLOSS = 200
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
# Verb stems that take a bare -es: hisses, boxes, buzzes, watches, pushes, goes.
BARE_ES_STEMS = ("s", "x", "z", "ch", "sh", "o")
VOWELS = set("aeiou")

# An example sentence: a quotation after a semicolon (or, in some glosses, a colon, a comma
# or "e.g."), or a gloss that opens with one.
EXAMPLE = re.compile(r'(^|[;:,])\s*(e\.g\.,?\s*)?"')
# Where a restrictive clause or an aside begins: a long gloss can end before it.
CLAUSE_OPENER = re.compile(
    r",? (?:(?:in|on|at|by|for|from|with|to|of|and|or) )?(?:which|that|who|whom|whose|where|"
    r"when|representing|consisting|including|especially|usually|often|typically) ")
ASCII_LOWER = str.maketrans("ABCDEFGHIJKLMNOPQRSTUVWXYZ", "abcdefghijklmnopqrstuvwxyz")


def render_file(header, lemmas, entries, words):
    """The definitions file: the header lines, then the glosses used more than once (numbered
    in byte order), each entry's senses by part of speech, and each inflected word's base.
    lemmas maps an entry to [(part, senses)], words an inflected word to (base, parts)."""
    entries = sorted(entries, key=lambda w: w.encode("utf-8"))
    uses = Counter(gloss for lemma in entries for _, senses in lemmas[lemma] for gloss in senses)
    shared = sorted((gloss for gloss, n in uses.items() if n > 1),
                    key=lambda g: g.encode("utf-8"))
    number = {gloss: i for i, gloss in enumerate(shared)}
    lines = list(header)
    lines.append(f"glosses {len(shared)}")
    lines += shared
    lines.append(f"lemmas {len(entries)}")
    for lemma in entries:
        fields = [lemma]
        for part, senses in lemmas[lemma]:
            fields.append(f"{part}{len(senses)}")
            fields += [f"@{number[g]}" if g in number else g for g in senses]
        lines.append("\t".join(fields))
    inflected = sorted(words, key=lambda w: w.encode("utf-8"))
    lines.append(f"words {len(inflected)}")
    lines += [f"{word}\t{words[word][0]}\t{words[word][1]}" for word in inflected]
    return "\n".join(lines) + "\n"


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
        # part -> offset -> Synset (its words as written, its instance and usage pointers)
        self.synsets = {}
        # part -> inflected form -> base forms
        self.exceptions = {}
        # (lemma, part) -> tagged occurrences of all its senses
        self.counts = {}
        # (lemma, part, sense number) -> tagged occurrences of that sense
        self.sense_counts = {}
        # (lemma, part) -> the sense numbers an editor put first (first_senses.txt)
        self.first_senses = {}
        self._ranked, self._rank = None, {}
        for part, name in PART_FILES.items():
            self.index[part] = self._read_index(folder / f"index.{name}")
            self.synsets[part] = self._read_synsets(folder / f"data.{name}")
            self.glosses[part] = {offset: synset.gloss
                                  for offset, synset in self.synsets[part].items()}
            self.exceptions[part] = self._read_exceptions(folder / f"{name}.exc")
        self._read_counts(folder / "cntlist.rev")
        # verbs with irregular forms in the exception list ("sing" for "sang")
        self.irregular_verbs = {base for bases in self.exceptions["v"].values()
                                for base in bases}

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
    def _read_synsets(path):
        synsets = {}
        for line in wordnet_lines(path):
            head, bar, gloss = line.partition(" | ")
            if not bar:
                fail(f"{path}: the synset {line.split()[0]} has no gloss")
            synsets[head.split(" ", 1)[0]] = Synset.parse(head, gloss.strip(), path)
        return synsets

    @staticmethod
    def _read_exceptions(path):
        exceptions = {}
        for line in wordnet_lines(path):
            inflected, *bases = line.split()
            exceptions.setdefault(inflected, []).extend(bases)
        return exceptions

    def _read_counts(self, path):
        for line in wordnet_lines(path):
            key, sense_number, count = line.split()
            lemma, _, rest = key.partition("%")
            part = SENSE_KEY_PARTS.get(rest[:1])
            if part:
                self.counts[(lemma, part)] = self.counts.get((lemma, part), 0) + int(count)
                sense = (lemma, part, int(sense_number))
                self.sense_counts[sense] = self.sense_counts.get(sense, 0) + int(count)

    def senses_by_use(self, lemma, part):
        """The lemma's synsets in one part of speech, most used first: by their tagged
        occurrences, and among senses the corpus never tagged (their order in WordNet says
        nothing), those whose synset the lemma heads first ("saw" the tool before "saw" the
        saying, where it is the third synonym)."""
        offsets = self.index[part].get(lemma, [])

        def key(numbered):
            number, offset = numbered
            count = self.sense_counts.get((lemma, part, number), 0)
            synset = self.synsets[part].get(offset)
            position = synset.position(lemma) if synset else 0
            return (-count, position if count == 0 else 0, number)

        chosen = self.first_senses.get((lemma, part), [])
        ranked = sorted(enumerate(offsets, 1), key=key)
        return ([offsets[n - 1] for n in chosen if n <= len(offsets)]
                + [offset for n, offset in ranked if n not in chosen])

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
                if (suffix, replacement) == ("es", "") and not stem.endswith(BARE_ES_STEMS):
                    continue  # "boxes" and "goes", but "suites" is no form of "suit"
                if (part == "v" and suffix in ("ed", "ing") and not replacement
                        and stem + "e" in index and self._takes_no_bare_suffix(stem)):
                    continue  # "taped" and "singed" are forms of "tape" and "singe"
                add(stem + replacement)
                if (suffix in UNDOUBLE_SUFFIXES and len(stem) >= 3 and stem[-1] == stem[-2]
                        and stem[-1] not in VOWELS):
                    add(stem[:-1])
        return found

    def chosen_parts(self, lemma):
        """The parts of speech of the lemma that first_senses.txt lists, in its order."""
        if self._ranked is not self.first_senses:
            self._rank = {key: i for i, key in enumerate(self.first_senses)}
            self._ranked = self.first_senses
        return sorted((p for p in PARTS if (lemma, p) in self._rank),
                      key=lambda p: self._rank[(lemma, p)])

    def _takes_no_bare_suffix(self, verb):
        """Whether -ed and -ing never follow the verb as it is: a short verb ending in one
        vowel and one consonant doubles it ("tapped", "moping" is no form of "mop"), and an
        irregular verb has forms of its own ("sang", not "singed")."""
        if verb in self.irregular_verbs:
            return True
        return (len(verb) <= 4 and len(verb) >= 3 and verb[-1] not in VOWELS | set("wxy")
                and verb[-2] in VOWELS and verb[-3] not in VOWELS)

    def count(self, lemma, part):
        return self.counts.get((lemma, part), 0)


class Synset:
    """What the builder needs of a synset besides its gloss."""

    def __init__(self, gloss, words, instance, usages):
        self.gloss = gloss
        self.words = words          # as written: "Smith", "saw", "ethnic_slur"
        self.instance = instance    # an instance of its hypernym: a person, a place...
        self.usages = usages        # offsets of the usage domains it belongs to

    @staticmethod
    def parse(head, gloss, path):
        # offset lex_filenum ss_type w_cnt [word lex_id]... p_cnt [symbol offset pos st]...
        fields = head.split()
        try:
            word_count = int(fields[3], 16)
            words = fields[4:4 + 2 * word_count:2]
            at = 4 + 2 * word_count
            pointers = [fields[at + 1 + 4 * i: at + 5 + 4 * i] for i in range(int(fields[at]))]
        except (IndexError, ValueError):
            fail(f"{path}: the synset {fields[0]} is not in WordNet's data format")
        instance = any(p[0] == "@i" for p in pointers)
        usages = {p[1] for p in pointers if p[0] == ";u"}
        return Synset(gloss, words, instance, usages)

    def position(self, lemma):
        """Where the lemma stands among the synset's words (0: it heads the synset)."""
        for i, word in enumerate(self.words):
            if plain_lemma(word) == lemma:
                return i
        return len(self.words)

    def capitalised(self, lemma):
        return any(plain_lemma(word) == lemma and word[:1].isupper() for word in self.words)


def plain_lemma(written):
    """A synset word as the index spells it: lower case, without an adjective's marker."""
    return re.sub(r"\(.*\)$", "", written).lower()


class SensePolicy:
    """Which senses are names of one person, place or body, and which a player is never
    shown while the word has another: those WordNet marks as an ethnic slur, disparaging,
    obscene or vulgar, slang about sex, and any gloss the lexicon (offensive_glosses.txt)
    names."""

    OFFENSIVE_DOMAINS = {"ethnic_slur", "disparagement", "obscenity", "vulgarism"}
    SLANG_DOMAINS = {"slang"}

    def __init__(self, wordnet, lexicon_path=None):
        self.wordnet = wordnet
        nouns = wordnet.synsets["n"]
        self.offensive_domains = {o for o, s in nouns.items()
                                  if self.OFFENSIVE_DOMAINS & set(map(str.lower, s.words))}
        self.slang_domains = {o for o, s in nouns.items()
                              if self.SLANG_DOMAINS & set(map(str.lower, s.words))}
        self.always, self.in_slang = read_lexicon(lexicon_path or HERE / LEXICON_FILE)

    def proper(self, lemma, part, offset):
        synset = self.wordnet.synsets[part].get(offset)
        return bool(synset) and (synset.instance or synset.capitalised(lemma))

    def offensive(self, part, offset, gloss):
        synset = self.wordnet.synsets.get(part, {}).get(offset) if offset else None
        if self.always.search(gloss):
            return True
        if synset is None:
            return False
        if synset.usages & self.offensive_domains:
            return True
        return bool(synset.usages & self.slang_domains) and bool(self.in_slang.search(gloss))


def read_lexicon(path):
    """The offensive-gloss lexicon: two regular expressions, for any gloss and for slang.
    A line is a word or phrase matched from a word's start; a trailing "*" lets it go on
    ("copulat*" matches "copulate", "copulation")."""
    sections = {"always": [], "slang": []}
    section = None
    for number, line in enumerate(read_text(path).splitlines(), 1):
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        if line.startswith("[") and line.endswith("]"):
            section = line[1:-1]
            if section not in sections:
                fail(f"{path}:{number}: unknown section {line}")
            continue
        if section is None:
            fail(f"{path}:{number}: a pattern before the first [section]")
        stem = line.lower()
        tail = r"\w*" if stem.endswith("*") else r"\b"
        sections[section].append(r"\b" + re.escape(stem.rstrip("*")) + tail)
    return tuple(re.compile("|".join(p) if p else r"(?!)", re.IGNORECASE)
                 for p in (sections["always"], sections["slang"]))


def clean_gloss(gloss):
    """The gloss without example sentences, shortened for the popup: whole clauses up to
    MAX_GLOSS characters; a single clause whole up to LONGEST_GLOSS, since the popup wraps
    and a complete sentence reads better than a cut one; past that, ended before a clause
    that only narrows it ("that", "which", "especially"), or as a last resort cut after a
    comma or a word and marked "...". Empty when nothing but examples is left."""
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
    clauses = gloss.split("; ")
    while len(clauses) > 1 and len("; ".join(clauses)) > MAX_GLOSS:
        clauses.pop()
    gloss = "; ".join(clauses)
    if len(gloss) <= LONGEST_GLOSS:
        return balanced(gloss)
    # Before a clause that only narrows what comes first ("a system of electronic
    # communication | in which a user..."), the gloss ends where a reader expects it to.
    openers = [m.start() for m in CLAUSE_OPENER.finditer(gloss, 0, LONGEST_GLOSS)
               if m.start() >= MIN_CUT]
    if openers:
        return balanced(gloss[:openers[-1]].rstrip(" ;:,("))
    limit = LONGEST_GLOSS - 3
    cut = max(gloss.rfind(", ", 0, limit), gloss.rfind(" (", 0, limit))
    if cut < MIN_CUT:
        cut = gloss.rfind(" ", 0, limit + 1)
    if cut < MIN_CUT:
        cut = limit
    return balanced(gloss[:cut].rstrip(" ;:,(")) + "..."


def balanced(text):
    """The text without a parenthesis it leaves open."""
    opening = text.rfind("(")
    if opening > text.rfind(")") and opening >= MIN_CUT:
        return text[:opening].rstrip(" ;:,(")
    return text


def read_first_senses(path, wordnet):
    """The editor's choice of first senses where WordNet's order misleads, as
    ({(word, part): [sense numbers]}, {words shown as their base form's}). Lines are
    WORD<TAB>PART<TAB>N[,N...], WordNet's sense numbers of the word in that part to show
    first, that part before the word's others; or WORD<TAB>base, for a form whose own senses
    mislead more than its base form's ("years" a late time of life, "eyes" an opinion)."""
    chosen, base_only = {}, set()
    for number, line in enumerate(read_text(path).splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        fields = line.split("\t")
        if len(fields) == 2 and fields[1] == "base" and plain_word(fields[0]) == fields[0]:
            base_only.add(fields[0])
            continue
        if len(fields) != 3 or fields[1] not in PARTS or not re.fullmatch(r"\d+(,\d+)*", fields[2]):
            fail(f"{path}:{number}: expected WORD<TAB>PART<TAB>SENSE[,SENSE...] or WORD<TAB>base")
        word, part, senses = fields
        numbers = [int(n) for n in senses.split(",")]
        if word not in wordnet.index[part] or max(numbers) > len(wordnet.index[part][word]):
            fail(f"{path}:{number}: WordNet has no such sense of {word!r}")
        if (word, part) in chosen:
            fail(f"{path}:{number}: {word!r} as a {PART_FILES[part]} is listed twice")
        chosen[(word, part)] = numbers
    return chosen, base_only


def merge_groups(first, then):
    """Two lists of (part, [gloss...]) as one: each part once, where it first appears, with
    the senses of `first` before those of `then`, up to SENSES_PER_PART."""
    merged = []
    for part, senses in first + then:
        group = next((g for g in merged if g[0] == part), None)
        if group is None:
            merged.append((part, list(senses)))
        else:
            group[1].extend(g for g in senses if g not in group[1])
    return [(part, senses[:SENSES_PER_PART]) for part, senses in merged]


def read_curated(path):
    """The curated senses: word -> [(part, gloss)], in the file's order. Lines are
    WORD<TAB>PART<TAB>GLOSS; "#" starts a comment line."""
    curated = {}
    for number, line in enumerate(read_text(path).splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        fields = line.split("\t")
        if len(fields) != 3 or not all(f.strip() for f in fields):
            fail(f"{path}:{number}: expected WORD<TAB>PART<TAB>GLOSS")
        word, part, gloss = (f.strip() for f in fields)
        if plain_word(word) != word:
            fail(f"{path}:{number}: {word!r} is not a lower-case word")
        if part not in ALL_PARTS:
            fail(f"{path}:{number}: {part!r} is not one of the parts {ALL_PARTS}")
        if len(gloss) > LONGEST_GLOSS or gloss.startswith("@"):
            fail(f"{path}:{number}: the gloss is longer than {LONGEST_GLOSS} characters "
                 "or starts with @")
        curated.setdefault(word, []).append((part, gloss))
    return curated


class Builder:
    def __init__(self, wordnet, policy, curated=None, base_only=()):
        self.wordnet = wordnet
        self.policy = policy
        self.curated = curated or {}
        self.base_only = set(base_only)
        for word, senses in self.curated.items():
            for part, gloss in senses:
                if policy.offensive(part, None, gloss):
                    fail(f"the curated sense of {word!r} is one the content policy refuses: "
                         f"{gloss!r}")
        # lemma -> [(part, [gloss, ...])], in the order shown
        self.lemmas = {}
        # lemma -> whether all its senses name a person, place or body
        self.proper_only = {}
        # lemma -> its senses that name one, shown only where nothing else is
        self.proper_groups = {}
        # word -> (base, parts) for words whose base differs from them
        self.words = {}
        # words shown with senses of their own (a lemma line under their own key)
        self.own = set()
        self.unknown = []

    def _wordnet_groups(self, lemma):
        """The lemma's WordNet senses per part, offensive ones left out, as (common, proper)
        lists of (part, [gloss...]) in the order the parts are shown."""
        wn, policy = self.wordnet, self.policy
        common, proper = [], []
        # Parts an editor chose come first, in the order of the file.
        listed = wn.chosen_parts(lemma)

        def part_order(part):
            chosen = listed.index(part) if part in listed else len(listed)
            return (chosen, -self._part_weight(lemma, part), PARTS.index(part))

        for part in sorted(PARTS, key=part_order):
            kept = {True: [], False: []}
            for offset in wn.senses_by_use(lemma, part):
                gloss = wn.glosses[part].get(offset)
                if gloss is None:
                    fail(f"index.{PART_FILES[part]} names the synset {offset} for {lemma!r}, "
                         f"which data.{PART_FILES[part]} lacks")
                cleaned = clean_gloss(gloss)
                if not cleaned or policy.offensive(part, offset, cleaned):
                    continue
                # An editor's choice stands even for a name ("Earth" the planet).
                chosen = offset in self._chosen_offsets(lemma, part)
                senses = kept[policy.proper(lemma, part, offset) and not chosen]
                if cleaned not in senses:
                    senses.append(cleaned)
            if kept[False]:
                common.append((part, kept[False]))
            if kept[True]:
                proper.append((part, kept[True]))
        return common, proper

    def _chosen_offsets(self, lemma, part):
        offsets = self.wordnet.index[part].get(lemma, [])
        return {offsets[n - 1] for n in self.wordnet.first_senses.get((lemma, part), [])}

    def _part_weight(self, lemma, part):
        # A tag or two in the corpus says little; below that the parts keep WordNet's order.
        count = self.wordnet.count(lemma, part)
        return count if count >= MIN_PART_TAGS else 0

    def lemma_entry(self, lemma):
        """The senses shown for the lemma: curated ones first, then WordNet's by use; names
        of people, places and bodies only when nothing else is left."""
        if lemma in self.lemmas:
            return self.lemmas[lemma]
        common, proper = self._wordnet_groups(lemma)
        curated = []
        for part, gloss in self.curated.get(lemma, []):
            if not curated or curated[-1][0] != part:
                curated.append((part, []))
            curated[-1][1].append(gloss)
        groups = merge_groups(curated, common)
        self.proper_only[lemma] = not groups and bool(proper)
        self.proper_groups[lemma] = merge_groups(proper, [])
        if not groups:
            groups = merge_groups(proper, [])
        self.lemmas[lemma] = groups
        return groups

    def add_word(self, word):
        """Finds the word's own senses and the base form it comes from, and records them;
        False when neither WordNet nor the curated senses know the word. A word that is a
        lemma itself ("saw" the tool, "left" the side) keeps its own senses first; the game
        shows them before those of the base form ("see", "leave")."""
        wn = self.wordnet
        reached = {}
        for part in PARTS:
            for base in wn.base_forms(word, part):
                if base != word:
                    reached.setdefault(base, []).append(part)
        candidates = []
        for base, parts in reached.items():
            groups = {part for part, _ in self.lemma_entry(base)}
            parts = [part for part in parts if part in groups]
            if parts:
                score = sum(wn.count(base, part) for part in parts)
                senses = sum(len(wn.index[part][base]) for part in parts)
                candidates.append((self.proper_only[base], -score, -senses, base, parts))
        own = bool(self.lemma_entry(word))
        if not candidates and not own:
            return self._add_names_only(word, reached)
        if candidates:
            proper_base, score, _, base, parts = min(candidates)
            # A word whose own senses are all names shows its base form's instead, and so
            # does a regular form whose own senses the corpus never met.
            own = own and not (self.proper_only[word] and not proper_base)
            own = own and not self._own_never_used(word, base, parts)
            own = own and word not in self.base_only
            # Beside senses of its own, a base form the corpus never met is noise ("pass"
            # read as the plural of "pas").
            if not own or score < 0:
                self.words[word] = (base, "".join(sorted(parts, key=PARTS.index)))
        if own:
            self.own.add(word)
        return own or word in self.words

    def _add_names_only(self, word, reached):
        """A word its base forms know only as names ("protestants": "protestant" the
        adjective keeps no names, but the noun is only a name) shows those names."""
        names = []
        for base, parts in reached.items():
            groups = [g for g in self.proper_groups.get(base, []) if g[0] in parts]
            if groups:
                names.append((-sum(self.wordnet.count(base, p) for p in parts), base, groups))
        if not names:
            return False
        self.lemmas[word] = min(names)[2]
        self.own.add(word)
        return True

    def _own_never_used(self, word, base, parts):
        """Whether the word is a form of its base ("hearts", "jumping", "sent") whose own
        senses the corpus never met while the base's it did (the card game "hearts", the
        sport "jumping", the Estonian coin "sent")."""
        wn = self.wordnet
        return (word not in self.curated
                and not any(wn.count(word, part) for part in PARTS)
                and any(wn.count(base, part) for part in parts))

    def build(self, words):
        for word in sorted(words | set(self.curated)):
            if not self.add_word(word):
                self.unknown.append(word)
        # A base form whose own entry gave way to another base ("fed" -> "feed" over the
        # Federal Reserve, "going" -> "go") cannot also be an entry for its inflections
        # ("feds", "goings"): its line would put its own senses back first.
        displaced = {word for word in self.words
                     if self.lemmas.get(word) and word not in self.own
                     and (self.proper_only[word] or word in self.base_only)}
        for word, (base, parts) in list(self.words.items()):
            if base in displaced and word not in displaced:
                # The inflection keeps its base form's senses, under its own key.
                del self.words[word]
                if word not in self.own:
                    self.lemmas[word] = [g for g in self.lemmas[base] if g[0] in parts]
                    self.own.add(word)
        self.unknown.sort()
        return self.own | {base for base, _ in self.words.values()}

    def render(self, used, source_note):
        header = [FORMAT_LINE] + [f"# {note}" for note in source_note]
        return render_file(header, self.lemmas, used, self.words)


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


def build(wordnet_folder, assets, curated_path=None, lexicon_path=None, first_senses_path=None):
    """The definitions text, the licence text and the coverage summary lines."""
    words, level_words = collect_words(assets)
    wordnet = WordNet(wordnet_folder)
    wordnet.first_senses, base_only = read_first_senses(
        first_senses_path or HERE / FIRST_SENSES_FILE, wordnet)
    builder = Builder(wordnet, SensePolicy(wordnet, lexicon_path),
                      read_curated(curated_path or HERE / CURATED_FILE), base_only)
    used = builder.build(words)
    note = ["Definitions from WordNet 3.0, Princeton University; see LICENSE-WordNet.txt.",
            f"Senses of function words and others WordNet lacks: tools/definitions/{CURATED_FILE}.",
            "Built by tools/definitions/build_definitions.py; do not edit by hand."]
    licence = ("The word definitions in definitions.txt are taken from WordNet 3.0 (as packaged\n"
               "by Debian in wordnet-base), shortened to their first senses without examples;\n"
               f"the senses of tools/definitions/{CURATED_FILE} are this project's own.\n"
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
