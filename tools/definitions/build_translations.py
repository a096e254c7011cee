#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Builds the English translations the game shows for a tapped word of another language.

  assets/languages/CODE/words/definitions.txt         a translation for every word found
  assets/languages/CODE/words/LICENSE-FreeDict-XXX.txt the dictionary's licence

  python3 tools/definitions/build_translations.py es     (or fr, de)

The words are the language's extra-word and common-word lists (words/extra_words.txt and
words/common_words.txt of its folder); a language without them yet takes Debian's word list
(/usr/share/dict/spanish, french, ngerman). Each word is looked up in Debian's FreeDict
dictionary of the language into English (dict-freedict-spa-eng, fra-eng, deu-eng); a word
the dictionary lacks is traced to its base forms with hunspell's stemmer and the language's
hunspell dictionary (casas -> casa, Häuser -> Haus), and takes the first base form the
dictionary has, never one reached by taking a prefix off (incómodo is not cómodo).
translations/CODE.txt adds translations of our own: senses for words the dictionary lacks
or leads with a rare sense of, and irregular forms the stemmer cannot trace (es -> ser).

Per base form the file keeps up to three senses per part of speech, each a few English
words, most common first: senses marked old, rare or figurative last, the others by how
common their best-known English translation is (the rank of its most common one-word item
in English's common list), then, for German (whose dictionary lists the senses of a word as
separate entries in no order of use), those with more example phrases, then the
dictionary's order; the parts in the order of their first senses. Grammar codes, labels,
pronunciations, examples and cross-references are dropped, and items the dictionary glued
together are mended ("rentout" -> "rent out", EnglishWords). A translation is never shown
when it is offensive: the dictionary labels it vulgar, pejorative, slang or offensive, or
an English word in it is one English's content policy (tools/wordlists/en/policy.txt)
classes as a slur, profanity or sexual, or it matches the offensive-gloss lexicon the
English definitions use (offensive_glosses.txt). A word the language's own policy
(tools/wordlists/CODE/policy.txt) classes as a slur or profanity has no entry at all.

The file is the definitions format of build_definitions.py with two header lines after the
format line, which tell the game what it holds:

  lexora-definitions 1
  language CODE         the language of the words
  translation en        the senses are translations into English, not definitions

and a part-of-speech letter of its own, o, for senses whose dictionary names no part (the
Spanish one names none).

Keys are the words as the game folds them (upper-cased, then lower-cased, letter by letter,
in composed form), so TAMBIÉN finds "también" and STRAßE "straße".
"""

import argparse
import gzip
import re
import shutil
import subprocess
import sys
import unicodedata
from dataclasses import dataclass, field
from pathlib import Path

HERE = Path(__file__).resolve().parent
ROOT = HERE.parent.parent
sys.dont_write_bytecode = True
sys.path.insert(0, str(HERE))

import build_definitions as bd  # noqa: E402

EXIT_STALE, EXIT_NO_SOURCE = 3, 4
FORMAT_LINE = bd.FORMAT_LINE
MAX_SENSES = 3          # per part of speech, as the format allows
MAX_ITEMS = 4           # English words or phrases in one sense
MAX_SENSE_CHARS = 60    # a sense stops before the item that would make it longer
MAX_KEY_BYTES = 64      # the game's limit on a word

# What each language takes: FreeDict's code, hunspell's dictionary, Debian's fallback list.
LANGUAGES = {
    "es": ("spa", "es_ES", "spanish"),
    "fr": ("fra", "fr_FR", "french"),
    "de": ("deu", "de_DE", "ngerman"),
}
DICTD = Path("/usr/share/dictd")
DICT_WORDS = Path("/usr/share/dict")
DOCS = Path("/usr/share/doc")
WORD_FILES = ("words/extra_words.txt", "words/common_words.txt")
POLICIES = ROOT / "tools" / "wordlists"
CURATED = HERE / "translations"
ENGLISH_WORDS = ROOT / "assets" / "words" / "extra_words.txt"
ENGLISH_COMMON = ROOT / "assets" / "words" / "common_words.txt"

# FreeDict's part-of-speech codes, as the format's letters; "o" when it names none.
PARTS = {"n": "n", "pl": "n", "v": "v", "vt": "v", "vi": "v", "adj": "a", "adv": "r",
         "pron": "p", "art": "d", "prep": "e", "conj": "c", "int": "i", "interj": "i"}
# Labels that mark a sense no player should be shown.
OFFENSIVE_LABELS = {"vulg.", "vulg", "pej.", "pej", "slang", "sl.", "derog.", "offens.",
                    "obszön", "vulgär", "abw."}
# Labels of an old, rare or figurative use: such senses come after the others.
RARE_LABELS = {"archaic", "obs.", "dated", "rare", "veraltet", "veraltend", "alt", "poet.",
               "geh.", "hist.", "humor.", "fig.", "übtr.", "lit."}
OFFENSIVE_CLASSES = {"slur", "profanity", "sexual"}
NEVER_SHOWN_CLASSES = {"slur", "profanity"}
B64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"


def fail(message):
    sys.exit(f"build_translations: {message}")


def fold(text):
    """The game's key of a word: each letter upper-cased then lower-cased by Unicode's
    one-to-one mappings (ß stays ß), in composed form."""
    out = []
    for c in unicodedata.normalize("NFC", text):
        upper = c.upper()
        upper = upper if len(upper) == 1 else c
        lower = upper.lower()
        out.append(lower if len(lower) == 1 else upper)
    return "".join(out)


# ---- the dictionary ----

@dataclass
class Sense:
    part: str
    items: list
    rank: tuple = ()


class FreeDict:
    """A dictd database: the index (headword, offset and length in base 64) and the text,
    which dictzip keeps gzip-readable."""

    def __init__(self, prefix):
        self.prefix = Path(prefix)
        self.offsets = {}
        with open(f"{prefix}.index", encoding="utf-8") as index:
            for line in index:
                head, offset, length = line.rstrip("\n").split("\t")
                if not head.startswith("00database"):
                    self.offsets.setdefault(fold(head), []).append(
                        (self._number(offset), self._number(length)))
        with gzip.open(f"{prefix}.dict.dz") as text:
            self.text = text.read()

    @staticmethod
    def _number(digits):
        value = 0
        for digit in digits:
            value = value * 64 + B64.index(digit)
        return value

    def availability(self):
        """The dictionary's own statement of its authors and terms."""
        start = self.text.find(b"Availability:")
        if start < 0:
            return ""
        end = self.text.find(b"\n\n", self.text.find(b"\n\n", start) + 2)
        return self.text[start:end].decode("utf-8").strip()

    def senses(self, key):
        """The senses of the headwords that fold to the key, in the order to show them."""
        senses = []
        for order, (offset, length) in enumerate(self.offsets.get(key, [])):
            entry = self.text[offset:offset + length].decode("utf-8")
            senses += [s for s in parse_entry(entry, key, order) if s.items]
        senses.sort(key=lambda s: s.rank)
        return senses


# "Straße /ʃtɾˈɑːsə/ (Str. /.../) <fem, n, sg>": the word, its pronunciation, an
# abbreviation, the grammar codes.
HEAD = re.compile(r"^(?P<word>[^/<(]*?)\s*(?:/[^/]*/)?\s*(?:\([^)]*\))?\s*"
                  r"(?:<(?P<pos>[^>]*)>)?\s*$")
NUMBERED = re.compile(r"^\d+\.\s+")


def parse_entry(entry, key, order):
    """The senses of one dictionary entry whose headword is the key itself (not a phrase
    or a prefix such as "Haus…"). Spanish and French entries number their senses; a
    German entry is one sense, with labels, examples, notes and cross-references."""
    lines = entry.split("\n")
    head = HEAD.match(lines[0].strip())
    if not head or fold(head["word"]) != key:
        return []
    part = part_of(head["pos"] or "")
    senses, examples = [], 0
    for line in lines[1:]:
        text = line.strip()
        if not text:
            continue
        indent = len(line) - len(line.lstrip(" "))
        if text.startswith('"'):
            examples += 1
        if indent > 1 or text.startswith(("see:", '"')) or text.endswith(":"):
            continue
        text = NUMBERED.sub("", text)
        labels = re.match(r"^(\s*\[[^\]]*\]\s*)+", text)
        line_labels = set(re.findall(r"\[([^\]]*)\]", labels.group(0))) if labels else set()
        if labels:
            text = text[labels.end():]
        items = split_items(text)
        if line_labels & OFFENSIVE_LABELS or items is None:
            continue
        senses.append(Sense(part, items, (bool(line_labels & RARE_LABELS), order)))
    for index, sense in enumerate(senses):
        # After the translation's own commonness (see Builder): plain senses first, then
        # those with more examples (the German ones in use), then the dictionary's order.
        sense.rank = (sense.rank[0], -examples, sense.rank[1], index)
    return senses


def part_of(codes):
    for code in (c.strip() for c in codes.split(",")):
        if code in PARTS:
            return PARTS[code]
    return "o"


def split_items(text):
    """The translations of a sense line, cleaned: no grammar codes, labels or quotes. None
    when a label marks any of them offensive: the others then carry the same sense (a
    label at the line's end stands after its last item)."""
    items, depth, current = [], 0, ""
    for c in text:
        depth += c in "([{<" and 1 or (-1 if c in ")]}>" else 0)
        if c == "," and depth <= 0:
            items.append(current)
            current = ""
        else:
            current += c
    items.append(current)
    cleaned = []
    for item in items:
        if set(re.findall(r"\[([^\]]*)\]", item)) & OFFENSIVE_LABELS:
            return None
        # A grammar code may have an abbreviation glued to it ("street <n>St").
        item = re.sub(r"<[^>]*>\S*|\[[^\]]*\]|\{[^}]*\}|/[^/]*/", "", item)
        item = " ".join(item.replace('"', "").replace("\u2010", "-").split()).strip(" ;:.")
        if item and not item.startswith("@") and "\t" not in item:
            cleaned.append(item)
    return cleaned


class EnglishWords:
    """Mends the items the dictionaries glue together ("rentout", "beableto"): a single
    word English does not know that splits into two or three common English words is
    those words; one that does not split is dropped. The lists are English's own
    (assets/words): every word, and the common ones a split may use."""

    def __init__(self, every=ENGLISH_WORDS, common=ENGLISH_COMMON):
        self.every = set(Path(every).read_text(encoding="utf-8").split())
        ranked = Path(common).read_text(encoding="utf-8").split()
        self.ranks = {word: rank for rank, word in reversed(list(enumerate(ranked)))}
        self.common = set(ranked) | {"a", "i"}

    def commonness(self, items):
        """How common the sense's best-known translation is in English: the rank in the
        common list of its most common one-word item (small is common; "to go" is "go").
        Phrases do not count: their words are common when the phrase is not ("mine car")."""
        unknown = len(self.ranks)
        words = (re.sub(r"^(to|a|an|the) ", "", item.lower()) for item in items)
        return min((self.ranks.get(w, unknown) for w in words if " " not in w),
                   default=unknown)

    def mend(self, item):
        if not re.fullmatch(r"[a-z]{5,}", item) or item in self.every:
            return item
        split = self._split(item, 3)
        return " ".join(split) if split else None

    def _split(self, text, parts):
        if text in self.common:
            return [text]
        if parts == 1:
            return None
        best = None
        for cut in range(len(text) - 1, 0, -1):
            head = text[:cut]
            if head in self.common and (len(head) > 1 or head in ("a", "i")):
                rest = self._split(text[cut:], parts - 1)
                if rest and (best is None or len(rest) + 1 < len(best)):
                    best = [head] + rest
        return best


# ---- the content policy ----

class Policy:
    """A compiled policy table (tools/wordlists/CODE/policy.txt): "CLASS word", "CLASS
    *text*" for every word holding the text, "allow !word" for an exception to those."""

    def __init__(self, path=None):
        self.table, self.patterns, self.exceptions = {}, [], set()
        if path is None or not Path(path).exists():
            return
        for line in Path(path).read_text(encoding="utf-8").splitlines():
            if not line or line.startswith("#"):
                continue
            kind, text = line.split(" ", 1)
            if text.startswith("!"):
                self.exceptions.add(text[1:])
            elif text.startswith("*"):
                self.patterns.append((kind, text.strip("*")))
            else:
                self.table[text] = kind

    def class_of(self, word):
        if word in self.table:
            return self.table[word]
        if word in self.exceptions:
            return None
        return next((kind for kind, text in self.patterns if text in word), None)


class TranslationPolicy:
    """Which translations and words may be shown."""

    def __init__(self, english, language, lexicon_path=None):
        self.english, self.language = english, language
        self.lexicon = bd.read_lexicon(lexicon_path or HERE / bd.LEXICON_FILE)[0]

    def offensive(self, item):
        if self.lexicon.search(item):
            return True
        return any(self.english.class_of(word) in OFFENSIVE_CLASSES
                   for word in re.findall(r"[a-z]+", item.lower()))

    def never_shown(self, key):
        return self.language.class_of(key) in NEVER_SHOWN_CLASSES


@dataclass
class Curated:
    """Translations of our own (translations/CODE.txt): senses that replace the
    dictionary's, and forms that send a word to a base form."""
    senses: dict = field(default_factory=dict)   # key -> [(part, translation)]
    forms: dict = field(default_factory=dict)    # key -> base key

    @classmethod
    def read(cls, path):
        curated = cls()
        if path is None or not Path(path).exists():
            return curated
        for number, line in enumerate(Path(path).read_text(encoding="utf-8").splitlines(), 1):
            if not line.strip() or line.startswith("#"):
                continue
            fields = [f.strip() for f in line.split("\t")]
            if len(fields) != 3 or not all(fields):
                fail(f"{path}:{number}: expected WORD<TAB>PART<TAB>TRANSLATION "
                     "or FORM<TAB>=<TAB>BASE")
            word, part, text = fields
            if fold(word) != word or " " in word:
                fail(f"{path}:{number}: {word!r} is not a lower-case word")
            if part == "=":
                curated.forms[word] = fold(text)
            elif part in set(PARTS.values()) | {"o"}:
                curated.senses.setdefault(word, []).append((part, text))
            else:
                fail(f"{path}:{number}: {part!r} is not a part of speech or \"=\"")
        return curated


# ---- the words and their bases ----

def read_words(language, assets, fallback):
    """The language's word lists, or Debian's list while the language has none."""
    paths = [assets / name for name in WORD_FILES if (assets / name).exists()]
    if not paths:
        paths = [fallback]
    words = []
    for path in paths:
        try:
            words += Path(path).read_text(encoding="utf-8").split()
        except OSError as e:
            fail(f"{path}: {e.strerror}")
    return list(dict.fromkeys(unicodedata.normalize("NFC", w) for w in words)), paths


def stems(words, hunspell_dictionary, language):
    """Each word's base forms by hunspell's stemmer (-s), the first one first. German
    nouns are capitalised in its dictionary, so a lower-case word is also asked that way."""
    asked = []
    for word in words:
        asked.append(word)
        if language == "de" and word[:1].islower():
            asked.append(word[:1].upper() + word[1:])
    try:
        result = subprocess.run(["hunspell", "-s", "-i", "UTF-8", "-d", hunspell_dictionary],
                                input="\n".join(asked) + "\n", capture_output=True,
                                text=True, check=True)
    except (OSError, subprocess.CalledProcessError) as e:
        fail(f"hunspell -s -d {hunspell_dictionary} failed: {e}")
    found = {}
    for line in result.stdout.splitlines():
        fields = line.split()
        if len(fields) == 2:
            found.setdefault(fold(fields[0]), []).append(fold(fields[1]))
    return found


def plain(text):
    return "".join(c for c in unicodedata.normalize("NFD", text)
                   if not unicodedata.combining(c))


def prefix_stripped(word, stem):
    """Whether hunspell reached the stem by taking a prefix off (incómodo -> cómodo,
    unglücklich -> glücklich): the prefix changes the meaning, so its stem's
    translation would mislead. The word then starts otherwise and holds the stem's
    start further in."""
    word, stem = plain(word), plain(stem)
    return len(stem) >= 3 and word[:3] != stem[:3] and word.find(stem[:3], 1) > 0


@dataclass
class Built:
    lemmas: dict = field(default_factory=dict)   # key -> [(part, [sense texts])]
    words: dict = field(default_factory=dict)    # key -> (base key, parts)
    keys: set = field(default_factory=set)       # every word key with an entry


class Builder:
    def __init__(self, dictionary, policy, english, curated=None):
        self.dictionary, self.policy, self.english = dictionary, policy, english
        self.curated = curated or Curated()
        self.cache = {}

    def lemma(self, key):
        """The lemma's groups [(part, [sense text])], offensive items left out; None when
        the dictionary has nothing to show for it."""
        if key not in self.cache:
            self.cache[key] = self._lemma(key)
        return self.cache[key]

    def _lemma(self, key):
        if self.policy.never_shown(key):
            return None
        if key in self.curated.senses:
            return self._curated_lemma(key)
        groups, seen = {}, set()
        # The senses whose translations are common English words first: the dictionaries'
        # own order often starts with a rare or technical sense (Hund: mine car).
        senses = sorted(self.dictionary.senses(key),
                        key=lambda s: (s.rank[0], self.english.commonness(s.items), s.rank[1:]))
        for sense in senses:
            # One offensive translation makes the whole sense one (Hure: whore, tart).
            if any(self.policy.offensive(item) for item in sense.items):
                continue
            kept = []
            for item in filter(None, map(self.english.mend, sense.items)):
                if item.lower() in seen:
                    continue
                if kept and len(", ".join(kept + [item])) > MAX_SENSE_CHARS:
                    break
                kept.append(item)
                seen.add(item.lower())
                if len(kept) == MAX_ITEMS:
                    break
            if kept and len(groups.setdefault(sense.part, [])) < MAX_SENSES:
                groups[sense.part].append(", ".join(kept))
        # The parts in the order of their first senses: "gehen" the verb before the noun.
        ordered = [(part, senses) for part, senses in groups.items() if senses]
        return ordered or None

    def _curated_lemma(self, key):
        groups = {}
        for part, text in self.curated.senses[key]:
            if self.policy.offensive(text):
                fail(f"the curated translation of {key!r} is one the content policy refuses: "
                     f"{text!r}")
            groups.setdefault(part, []).append(text)
        if any(len(senses) > MAX_SENSES for senses in groups.values()):
            fail(f"{key!r} has more than {MAX_SENSES} curated senses of one part")
        return list(groups.items())

    def base_of(self, key, stems_of):
        """The base form a word without an entry of its own shows: a curated form's, or
        the first of hunspell's stems with an entry that only strips endings."""
        stems = [b for b in stems_of.get(key, []) if not prefix_stripped(key, b)]
        bases = [self.curated.forms[key]] if key in self.curated.forms else []
        return next((b for b in bases + stems if b != key and self.lemma(b)), None)

    def build(self, words, stems_of):
        built = Built()
        for word in words:
            key = fold(word)
            if not key or " " in key or len(key.encode("utf-8")) > MAX_KEY_BYTES:
                continue
            if self.lemma(key):
                built.lemmas[key] = self.lemma(key)
                built.keys.add(key)
                continue
            if self.policy.never_shown(key):
                continue
            base = self.base_of(key, stems_of)
            if base:
                built.lemmas[base] = self.lemma(base)
                built.words[key] = (base, "".join(p for p, _ in self.lemma(base)))
                built.keys.add(key)
        return built


def render(built, language, notes):
    header = [FORMAT_LINE, f"language {language}", "translation en"]
    return bd.render_file(header + [f"# {note}" for note in notes], built.lemmas, built.lemmas,
                          built.words)


def copyright_paragraphs(path, code):
    """The Debian copyright file's paragraph for the dictionary and the text of its licence."""
    try:
        paragraphs = Path(path).read_text(encoding="utf-8").split("\n\n")
    except OSError as e:
        fail(f"{path}: {e.strerror}")
    files = next((p.strip() for p in paragraphs if p.startswith(f"Files: {code}-eng/")), None)
    if not files:
        fail(f"{path} has no paragraph for {code}-eng")
    name = re.search(r"^License: (\S+)", files, re.M).group(1)
    text = next((p.strip() for p in paragraphs if p.strip().startswith(f"License: {name}\n")),
                "")
    return files, text


def licence_text(code, dictionary, copyright_path):
    files, licence = copyright_paragraphs(copyright_path, code)
    return (f"The English translations in definitions.txt are taken from the FreeDict\n"
            f"{code}-eng dictionary, as Debian packages it in dict-freedict-{code}-eng,\n"
            "shortened to their first senses without grammar codes, examples or\n"
            "cross-references. From Debian's copyright file of the package:\n\n"
            f"{files}\n\n{licence}\n\nFrom the dictionary itself:\n\n"
            f"{dictionary.availability()}\n")


def build(language, assets, dictd=DICTD, dict_words=DICT_WORDS, hunspell_dictionary=None,
          policies=POLICIES, lexicon_path=None, copyright_path=None, english=None,
          curated_path=None):
    """The definitions text, the licence text, the licence's file name, a summary and the
    keys of the words translated."""
    code, hunspell_name, fallback = LANGUAGES[language]
    dictionary = FreeDict(dictd / f"freedict-{code}-eng")
    words, sources = read_words(language, assets, dict_words / fallback)
    policy = TranslationPolicy(Policy(policies / "en" / "policy.txt"),
                               Policy(policies / language / "policy.txt"), lexicon_path)
    curated = Curated.read(curated_path or CURATED / f"{language}.txt")
    builder = Builder(dictionary, policy, english or EnglishWords(), curated)
    dead = sorted(f"{form} = {base}" for form, base in curated.forms.items()
                  if not builder.lemma(base))
    if dead:
        fail(f"curated forms whose base form has no translation: {', '.join(dead)}")
    direct = {fold(w) for w in words if builder.lemma(fold(w))}
    missing = [w for w in words if fold(w) not in direct]
    built = builder.build(words, stems(missing, hunspell_dictionary or hunspell_name, language))
    notes = [f"English translations from FreeDict {code}-eng; see LICENSE-FreeDict-{code}-eng.txt.",
             f"Translations of our own: tools/definitions/translations/{language}.txt.",
             "Built by tools/definitions/build_translations.py; do not edit by hand."]
    keys = {fold(w) for w in words}
    summary = (f"{len(built.lemmas)} base forms, {len(built.words)} inflected words; "
               f"{len(built.keys)} of {len(keys)} words translated "
               f"(from {', '.join(str(p) for p in sources)})")
    copyright_path = copyright_path or DOCS / f"dict-freedict-{code}-eng" / "copyright"
    return (render(built, language, notes), licence_text(code, dictionary, copyright_path),
            f"LICENSE-FreeDict-{code}-eng.txt", summary, built.keys)


def coverage(path, translated):
    """How many of the words of a list (a frequency list, say) have a translation."""
    keys = list(dict.fromkeys(fold(w) for w in Path(path).read_text(encoding="utf-8").split()))
    found = sum(key in translated for key in keys)
    share = 100 * found / max(len(keys), 1)
    return f"{path}: {found} of {len(keys)} words translated ({share:.1f} %)"


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("language", choices=sorted(LANGUAGES))
    parser.add_argument("--assets", type=Path,
                        help="the language's folder (default assets/languages/LANGUAGE)")
    parser.add_argument("--coverage", type=Path, action="append", default=[], metavar="FILE",
                        help="also print how many words of FILE (one or more a line) have a "
                             "translation")
    parser.add_argument("--check", action="store_true",
                        help="write nothing; exit 0 when the files are up to date, "
                             f"{EXIT_STALE} when not, {EXIT_NO_SOURCE} when the dictionary "
                             "or hunspell is missing")
    args = parser.parse_args()
    assets = args.assets or ROOT / "assets" / "languages" / args.language
    code = LANGUAGES[args.language][0]
    missing = [] if (DICTD / f"freedict-{code}-eng.index").exists() else [
        f"dict-freedict-{code}-eng"]
    missing += [] if shutil.which("hunspell") else ["hunspell"]
    if missing:
        print(f"{' and '.join(missing)} not installed: nothing "
              + ("checked" if args.check else "built"))
        sys.exit(EXIT_NO_SOURCE)
    definitions, licence, licence_name, summary, translated = build(args.language, assets)
    for path in args.coverage:
        print(coverage(path, translated))
    out = assets / "words" / "definitions.txt"
    licence_path = out.parent / licence_name
    if args.check:
        stale = [path for path, text in ((out, definitions), (licence_path, licence))
                 if not path.exists() or path.read_text(encoding="utf-8") != text]
        for path in stale:
            print(f"{path} is out of date: run tools/definitions/build_translations.py "
                  f"{args.language}")
        sys.exit(EXIT_STALE if stale else 0)
    out.parent.mkdir(parents=True, exist_ok=True)
    out.write_text(definitions, encoding="utf-8")
    licence_path.write_text(licence, encoding="utf-8")
    print(f"{out}: {summary}")


if __name__ == "__main__":
    main()
