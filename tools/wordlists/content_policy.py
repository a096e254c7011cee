# SPDX-License-Identifier: GPL-3.0-or-later
"""The content policy: which words a player may meet, and where.

Sources, per language (folder en/ for English, es/, fr/, de/ for the others):
  sensitive.txt     curated families of sensitive words by class (see its header)
  exclusions.txt    words that never make a level: archaic, not words, clipped forms,
                    rare words the frequency list overcounts
  british.txt       British words and spellings the American list also carries
  abbreviations.txt abbreviations the Debian lists carry in lower case
  not_common.txt    words the frequency list overcounts through contractions
  known_words.txt   words that WordNet lacks but a level may ask for
and WordNet's usage domains (ethnic slur, obscenity or vulgarism, disparagement,
dysphemism), with its lemmas to tell words from non-words and proper nouns.

compile_policy() expands the families over every word the builder knows and returns the
table that policy.txt holds; compile_language_policy() does the same for a language without
WordNet and British spellings: its curated families (expanded by the language's endings and
by every form its hunspell dictionary gives the entry) and its exclusions. Policy reads that file, so the measuring script and the C++
validator apply the very same table.
"""

import re
import unicodedata
from pathlib import Path

HERE = Path(__file__).resolve().parent
WORDNET = Path("/usr/share/wordnet")

# Classes, from the policy's point of view.
NEVER_PAYS = {"slur", "profanity"}
CURATED_CLASSES = ("slur", "profanity", "sexual", "drug", "sensitive")
LEVEL_BARRED = set(CURATED_CLASSES) | {"british", "excluded"}

SUFFIXES = ["", "s", "es", "ed", "d", "ing", "er", "ers", "est", "y", "ier", "iest", "ies",
            "ied", "ily", "iness", "ish", "ness", "ful", "less", "ly", "al", "ally", "ual",
            "ually", "uality", "ity", "ist", "ists", "ism", "isms", "ize", "ized", "izes",
            "izing", "ise", "ised", "ery", "eries", "ie", "o", "os", "fest"]
# Compounds: a tail after the stem, a head before it.
TAILS = ["head", "hole", "face", "bag", "wad", "ball", "sucker", "suck", "sucking", "lord",
         "fest", "hound", "house", "load", "stick", "weed", "wipe", "hat", "clown", "monkey",
         "bucket", "brain", "wit", "show", "storm", "stain", "box", "nut", "tard", "job",
         "boy", "girl", "man", "men", "fucker", "licker", "eater", "lover", "wagon", "mobile"]
HEADS = ["bull", "horse", "chicken", "dip", "dumb", "mother", "jack", "bad", "smart", "kick",
         "fat", "hard", "lard", "butt", "ape", "holy", "ass", "dog", "cow", "bat", "pig", "rat",
         "jerk", "tit", "sand", "camel", "half", "god", "dick", "cock", "piss", "shit", "fuck",
         "cum", "jungle", "porch", "super", "mega", "ultra", "un", "non", "anti", "pre", "over"]
# An excluded entry of at least this many letters also excludes its plural in -s; a shorter
# one would take real words with it (ERE-S, HI-S).
PLURAL_FROM = 4

# Closed-class words: WordNet lists only nouns, verbs, adjectives and adverbs, so these are
# words although it does not know them.
FUNCTION_WORDS = set("""
a an the and or but nor so yet for of in on at to from by with about above across after
against along among around as before behind below beneath beside besides between beyond
despite down during except inside into like near off onto out outside over past since
through throughout till toward towards under underneath until up upon via within without
i me my mine myself you your yours yourself yourselves he him his himself she her hers
herself it its itself we us our ours ourselves they them their theirs themselves who whom
whose which what whatever whichever whoever whomever this that these those each every
either neither some any none all both few many much more most less least several such
other another because although though while whereas whether if unless than then when
cannot else per versus amid albeit oneself lest circa inasmuch whereby wherein sans amen
where why how wherever whenever however therefore thus is am are was were be been being
have has had having do does did done doing will would shall should can could may might
must ought not no yes also too very just only even here there now ago again once twice
anybody anyone anything anywhere everybody everyone everything everywhere nobody nothing
nowhere somebody someone something somewhere hello goodbye please thanks okay
""".split())

ENTRY = re.compile(r"^(\*?)([a-z][a-z'-]*)(\*?)$")


# ---- WordNet ----

GRAVITY = ["slur", "profanity", "disparaging"]


def _read_wordnet():
    """(lemmas: word -> list of (offset, pos, spelled with a capital)), usage domain of each
    synset)."""
    domains = {"06718862": "slur", "07124340": "profanity", "06717170": "disparaging",
               "06605396": "disparaging"}
    lemmas = {}
    synset_domain = {}
    for pos in ("noun", "verb", "adj", "adv"):
        for line in (WORDNET / f"data.{pos}").read_text(encoding="latin-1").splitlines():
            if line.startswith(" "):
                continue
            fields = line.split(" ")
            offset = fields[0]
            count = int(fields[3], 16)
            words = fields[4:4 + 2 * count:2]
            rest = 4 + 2 * count
            pointers = int(fields[rest])
            for p in range(pointers):
                symbol, target = fields[rest + 1 + 4 * p], fields[rest + 2 + 4 * p]
                if symbol == ";u" and target in domains:
                    # A synset in several domains takes the gravest.
                    known = synset_domain.get((offset, pos))
                    if known is None or GRAVITY.index(domains[target]) < GRAVITY.index(known):
                        synset_domain[(offset, pos)] = domains[target]
            for word in words:
                word = re.sub(r"\(.*\)$", "", word)
                if "_" in word or "-" in word:
                    continue
                lemmas.setdefault(word.lower(), []).append((offset, pos, word[:1].isupper()))
    return lemmas, synset_domain


def _exceptions():
    forms = {}
    for pos in ("noun", "verb", "adj", "adv"):
        path = WORDNET / f"{pos}.exc"
        for line in path.read_text(encoding="latin-1").splitlines():
            parts = line.split()
            if len(parts) >= 2:
                forms.setdefault(parts[0], set()).update(parts[1:])
    return forms


MORPHY = [("s", ""), ("ses", "s"), ("xes", "x"), ("zes", "z"), ("ches", "ch"), ("shes", "sh"),
          ("men", "man"), ("ies", "y"), ("es", "e"), ("es", ""), ("ed", "e"), ("ed", ""),
          ("ing", "e"), ("ing", ""), ("er", ""), ("est", ""), ("er", "e"), ("est", "e"),
          ("ied", "y"), ("ier", "y"), ("iest", "y"), ("ly", ""), ("ily", "y")]


class WordNet:
    def __init__(self):
        self.lemmas, self.synset_domain = _read_wordnet()
        self.exceptions = _exceptions()

    def bases(self, word):
        """The lemmas a word form may be an inflection of (WordNet's morphy, plus the doubled
        consonant of running or stopped)."""
        found = set()
        candidates = {word} | self.exceptions.get(word, set())
        for ending, replacement in MORPHY:
            if word.endswith(ending) and len(word) > len(ending) + 1:
                stem = word[: len(word) - len(ending)]
                candidates.add(stem + replacement)
                if ending in ("ing", "ed", "er", "est") and len(stem) > 2 and stem[-1] == stem[-2]:
                    candidates.add(stem[:-1])
        for candidate in candidates:
            if candidate in self.lemmas:
                found.add(candidate)
        return found

    def is_common_word(self, word):
        """A word WordNet knows with at least one sense spelled in lower case."""
        return any(not capital for base in self.bases(word) for _, _, capital in self.lemmas[base])

    def knows(self, word):
        return bool(self.bases(word))

    def domain_class(self, word):
        """For a lemma every sense of which lies in an offensive usage domain: 'slur' (ethnic
        slurs), 'profanity' (obscenities) or 'sensitive' (disparagement); else None. A word
        with innocent senses besides (TACO, SCREW) is left to the curated families."""
        senses = self.lemmas.get(word)
        if not senses:
            return None
        classes = [self.synset_domain.get((offset, pos)) for offset, pos, _ in senses]
        offensive = [c for c in classes if c]
        if not offensive:
            return None
        if len(offensive) < len(classes):
            return None
        if "slur" in offensive:
            return "slur"
        if "profanity" in offensive:
            return "profanity"
        return "sensitive"


# ---- curated lists ----

def read_list(path):
    if not path.exists():
        return []
    return [unicodedata.normalize("NFC", line.strip().lower())
            for line in path.read_text(encoding="utf-8").splitlines()
            if line.strip() and not line.lstrip().startswith("#")]


def read_sensitive(path):
    """[(class, kind, text)] with kind 'family', 'contains', 'exact' or 'except'."""
    entries, current = [], None
    for line in read_list(path):
        if line.startswith("[") and line.endswith("]"):
            current = line[1:-1]
            if current not in CURATED_CLASSES:
                raise ValueError(f"{path}: unknown class {current}")
            continue
        if current is None:
            raise ValueError(f"{path}: entry {line} before any class")
        if line.startswith("="):
            entries.append((current, "exact", line[1:]))
        elif line.startswith("!"):
            entries.append((current, "except", line[1:]))
        elif line.startswith("*") and line.endswith("*"):
            entries.append((current, "contains", line[1:-1]))
        else:
            entries.append((current, "family", line))
    return entries


def suffixed(stem, suffixes):
    forms = set()
    for suffix in suffixes:
        forms.add(stem + suffix)
        if not suffix:
            continue
        vowel = suffix[0] in "aeiouy"
        if stem.endswith("e") and vowel:
            forms.add(stem[:-1] + suffix)
        if stem.endswith("y") and suffix[0] in "ie":
            forms.add(stem[:-1] + "i" + suffix)
        if (vowel and len(stem) >= 3 and stem[-1] not in "aeiouywx" and stem[-2] in "aeiou"
                and stem[-3] not in "aeiou"):
            forms.add(stem + stem[-1] + suffix)
    return forms


def family(stem):
    forms = suffixed(stem, SUFFIXES)
    for tail in TAILS:
        for base in suffixed(stem, ["", "y", "s"]):
            forms |= {base + t for t in suffixed(tail, ["", "s", "ed", "ing", "er", "ers"])}
    for head in HEADS:
        forms |= {head + f for f in suffixed(stem, SUFFIXES)}
    return {f.replace("-", "") for f in forms}


# ---- British spellings ----

BRITISH_RULES = [("our", "or"), ("tre", "ter"), ("tres", "ters"), ("bre", "ber"), ("bres", "bers"),
                 ("tred", "tered"), ("ise", "ize"), ("ised", "ized"), ("ises", "izes"),
                 ("ising", "izing"), ("isation", "ization"), ("isations", "izations"),
                 ("iser", "izer"), ("isers", "izers"), ("yse", "yze"), ("ysed", "yzed"),
                 ("ysing", "yzing"), ("ence", "ense"), ("ences", "enses"), ("ogue", "og"),
                 ("ogues", "ogs"), ("lled", "led"), ("lling", "ling"), ("ller", "ler"),
                 ("llers", "lers"), ("ae", "e"), ("oe", "e"), ("mme", "m"), ("mmes", "ms"),
                 ("eable", "able"), ("ement", "ment")]


def american_partners(word):
    partners = set()
    for british, american in BRITISH_RULES:
        start = word.find(british)
        while start >= 0:
            partners.add(word[:start] + american + word[start + len(british):])
            start = word.find(british, start + 1)
    partners.discard(word)
    return partners


def british_words(universe, american, british, counts, curated):
    """British spellings: words only the British list has, the curated British words, and
    words with a regular variant that only the American list has and that American film
    dialogue uses more."""
    found = set(w for w in british if w not in american)
    found |= set(curated)
    american_only = american - british
    for word in universe:
        for partner in american_partners(word):
            if partner in american_only and counts.get(partner, 0) > counts.get(word, 0):
                found.add(word)
    return found


# ---- the table ----

def sensitive_table(entries, universe, family_of, clean=lambda text: text):
    """The classes the sensitive-word entries give the words of `universe`: exact entries,
    families (family_of(text) gives a family's words), then the "contains" patterns over every
    word not yet classed; an exception is never classed. (table, patterns, exceptions)."""
    table, patterns, exceptions = {}, [], set()
    entries = [(cls, kind, clean(text)) for cls, kind, text in entries]
    for cls, kind, text in entries:
        if kind == "except":
            exceptions.add(text)
        elif kind == "contains":
            patterns.append((cls, text))
    for cls, kind, text in entries:
        if kind == "exact":
            words = {text}
        elif kind == "family":
            words = family_of(text)
        else:
            continue
        for word in words - exceptions:
            table.setdefault(word, cls)
    for word in universe:
        if word in table or word in exceptions:
            continue
        for cls, text in patterns:
            if text in word:
                table[word] = cls
                break
    return table, patterns, exceptions


def compile_policy(language, universe, american, british, counts, wordnet, common_candidates):
    """{word: class} for every word of `universe` the policy restricts, plus the substring
    patterns and their exceptions ([(class, text)], [text])."""
    folder = HERE / language
    table, patterns, exceptions = sensitive_table(
        read_sensitive(folder / "sensitive.txt"), universe,
        lambda text: {w for w in family(text) if w in universe} | {text},
        clean=lambda text: text.replace("-", ""))
    for word in universe:
        if word not in table and word not in exceptions:
            cls = wordnet.domain_class(word)
            if cls:
                table[word] = cls
    for word in british_words(universe, american, british, counts, read_list(folder / "british.txt")):
        table.setdefault(word, "british")
    excluded = set()
    for entry in read_list(folder / "exclusions.txt"):
        excluded.add(entry)
        if len(entry) >= PLURAL_FROM and not entry.endswith("s"):
            excluded.add(entry + "s")
    for name in ("abbreviations.txt", "not_common.txt"):
        excluded |= {f for e in read_list(folder / name) for f in (e, e + "s")}
    known = FUNCTION_WORDS | set(read_list(folder / "known_words.txt"))
    for word in common_candidates:
        if word not in known and not wordnet.is_common_word(word):
            excluded.add(word)
    for word in excluded:
        table.setdefault(word, "excluded")
    return table, patterns, sorted(exceptions)


# ---- languages other than English ----

def language_family(stem, universe, lemma_forms, endings, vowels):
    """The stem, every form the dictionary gives it as an entry (a verb's whole conjugation,
    a noun's plural and gender), and every known word that is its root plus one of the
    language's endings (a final vowel is the root's own: PUTO gives PUT- + -ADA, -ERO ...)."""
    forms = {stem} | lemma_forms.get(stem, set())
    roots = {stem}
    if len(stem) > 3 and stem[-1] in vowels:
        roots.add(stem[:-1])
    for root in roots:
        forms |= {root + ending for ending in endings if root + ending in universe}
    return forms


def compile_language_policy(language, universe, lemma_forms, endings, vowels,
                            plural_endings):
    """{word: class} for every word of `universe` (every word the builder knows, the common
    candidates among them) the policy of `language` restricts, with the substring patterns
    and their exceptions, from its curated families and exclusions. `plural_endings` are the
    endings an excluded entry's plural may take (s, es)."""
    folder = HERE / language
    table, patterns, exceptions = sensitive_table(
        read_sensitive(folder / "sensitive.txt"), universe,
        lambda text: language_family(text, universe, lemma_forms, endings, vowels))
    excluded = set()
    for name in ("exclusions.txt", "abbreviations.txt", "not_common.txt"):
        for entry in read_list(folder / name):
            excluded.add(entry)
            # Both plural endings, for the loan words that keep their own (SHOW, SHOWS).
            if len(entry) >= PLURAL_FROM:
                excluded |= {entry + ending for ending in plural_endings} & universe
    for word in excluded:
        table.setdefault(word, "excluded")
    return table, patterns, sorted(exceptions)


def write_policy(path, table, patterns, exceptions, british=True):
    """`british`: the table may hold the English-only class british, and the header says so."""
    lines = ["# The content policy as the tools apply it: one word (or *text* for every word",
             "# holding it, !word for an exception to those) per line after its class. Made by",
             "# tools/wordlists/build_wordlists.py from the lists beside it; do not edit by hand.",
             "# slur, profanity: never a level, daily or paying extra word",
             "# sexual, drug, sensitive: never a level or daily word",
             "# british: a British spelling or word, never a level or daily word",
             "# excluded: archaic, not a word, clipped, abbreviation, proper noun or rare: never",
             "# a level or daily word"]
    if not british:
        lines = [line for line in lines if not line.startswith("# british")]
    lines += [f"{cls} *{text}*" for cls, text in patterns]
    lines += [f"allow !{word}" for word in exceptions]
    lines += [f"{table[word]} {word}" for word in sorted(table)]
    path.write_text("\n".join(lines) + "\n", encoding="utf-8")


class Policy:
    """The compiled table of policy.txt."""

    def __init__(self, table, patterns, exceptions):
        self.table, self.patterns, self.exceptions = table, patterns, set(exceptions)

    @classmethod
    def load(cls, language):
        table, patterns, exceptions = {}, [], []
        for line in (HERE / language / "policy.txt").read_text(encoding="utf-8").splitlines():
            if not line or line.startswith("#"):
                continue
            kind, text = line.split(" ", 1)
            if text.startswith("!"):
                exceptions.append(text[1:])
            elif text.startswith("*"):
                patterns.append((kind, text.strip("*")))
            else:
                table[text] = kind
        return cls(table, patterns, exceptions)

    def class_of(self, word):
        if word in self.table:
            return self.table[word]
        if word in self.exceptions:
            return None
        for cls, text in self.patterns:
            if text in word:
                return cls
        return None

    def allows_level_word(self, word):
        return self.class_of(word) is None

    allows_daily_word = allows_level_word

    def allows_extra_word(self, word):
        return self.class_of(word) not in NEVER_PAYS

    def is_british(self, word):
        return self.class_of(word) == "british"
