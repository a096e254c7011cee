# SPDX-License-Identifier: GPL-3.0-or-later
"""The policy's expansion rules on small word sets: families take inflections and compounds
and leave innocent words alone, exceptions win over patterns, British spellings are found by
their American partner, and WordNet's usage domains class a word only when every sense is
offensive; for another language, families take the dictionary's forms and the language's
endings, and exclusions their plurals. And the word-list builder's reading of a language's
entries: composed, lower-case, of the language's letters."""

import json
import shutil
import tempfile
import types
import unicodedata
import unittest
from pathlib import Path

import build_wordlists as bw
import content_policy as cp


class FakeWordNet:
    """Lemmas with the domain of each of their senses (None: an innocent sense)."""

    def __init__(self, senses, known=()):
        self.senses = senses
        self.known = set(known) | set(senses)

    def domain_class(self, word):
        classes = self.senses.get(word)
        if not classes or None in classes:
            return None
        return "slur" if "slur" in classes else "profanity" if "profanity" in classes else "sensitive"

    def is_common_word(self, word):
        return word in self.known


def compile_with(sensitive, universe, wordnet=None, american=(), british=(), counts=None,
                 candidates=()):
    with tempfile.TemporaryDirectory() as folder:
        lang = Path(folder) / "xx"
        lang.mkdir()
        (lang / "sensitive.txt").write_text(sensitive, encoding="utf-8")
        saved = cp.HERE
        cp.HERE = Path(folder)
        try:
            table, patterns, exceptions = cp.compile_policy(
                "xx", set(universe), set(american), set(british), counts or {},
                wordnet or FakeWordNet({}), set(candidates))
        finally:
            cp.HERE = saved
    return cp.Policy(table, patterns, exceptions)


class Families(unittest.TestCase):
    def test_a_family_takes_inflections_and_compounds_only(self):
        universe = ["wank", "wanks", "wanked", "wanking", "wanker", "wankers", "swank",
                    "swanky", "wankhead", "bullwank"]
        policy = compile_with("[profanity]\nwank\nwanker\n", universe)
        for word in ["wank", "wanks", "wanked", "wanking", "wanker", "wankers", "wankhead",
                     "bullwank"]:
            self.assertEqual(policy.class_of(word), "profanity", word)
        for word in ["swank", "swanky"]:
            self.assertIsNone(policy.class_of(word), word)

    def test_patterns_catch_unknown_words_and_exceptions_win(self):
        policy = compile_with("[profanity]\n*shit*\n!mishit\n", ["shit", "mishit"])
        self.assertEqual(policy.class_of("dipshittery"), "profanity")
        self.assertIsNone(policy.class_of("mishit"))
        self.assertFalse(policy.allows_extra_word("shit"))

    def test_exact_entries_take_no_inflection(self):
        policy = compile_with("[sexual]\n=nude\n", ["nude", "nudes"])
        self.assertEqual(policy.class_of("nude"), "sexual")
        self.assertIsNone(policy.class_of("nudes"))
        self.assertTrue(policy.allows_extra_word("nude"))
        self.assertFalse(policy.allows_level_word("nude"))


class Spelling(unittest.TestCase):
    def test_a_british_spelling_is_found_by_its_american_partner(self):
        american = {"color", "theater", "theatre", "realize", "advertise", "advertize", "filed",
                    "filled"}
        british = {"colour", "theatre", "realise", "advertise", "filed", "filled"}
        counts = {"theater": 50, "theatre": 10, "advertise": 90, "advertize": 1}
        policy = compile_with("[slur]\n=zzz\n", american | british, american=american,
                              british=british, counts=counts)
        for word in ["colour", "theatre", "realise"]:
            self.assertEqual(policy.class_of(word), "british", word)
        # Both lists have it, or the American partner is the rarer spelling.
        for word in ["filled", "advertise", "color", "theater"]:
            self.assertIsNone(policy.class_of(word), word)


class UsageDomains(unittest.TestCase):
    def test_only_a_word_whose_every_sense_offends_is_classed(self):
        wordnet = FakeWordNet({"kike": ["slur"], "taco": ["slur", None], "shite": ["profanity"]})
        policy = compile_with("[slur]\n=zzz\n", ["kike", "taco", "shite"], wordnet=wordnet)
        self.assertEqual(policy.class_of("kike"), "slur")
        self.assertEqual(policy.class_of("shite"), "profanity")
        self.assertIsNone(policy.class_of("taco"))

    def test_common_candidates_unknown_to_wordnet_are_excluded(self):
        wordnet = FakeWordNet({}, known=["table"])
        policy = compile_with("[slur]\n=zzz\n", ["table", "gonna", "because"], wordnet=wordnet,
                              candidates=["table", "gonna", "because"])
        self.assertEqual(policy.class_of("gonna"), "excluded")
        self.assertIsNone(policy.class_of("table"))
        self.assertIsNone(policy.class_of("because"))  # a function word


class LanguageSourceFiles(unittest.TestCase):
    """Another language's hunspell forms and frequency list, read from small files."""

    def sources(self, folder, **fields):
        need = lambda path, key: path  # noqa: E731 (the files are there)
        return types.SimpleNamespace(need=need, **fields)

    @unittest.skipUnless(shutil.which("unmunch") and shutil.which("hunspell"), "hunspell-tools")
    def test_checked_forms_lose_their_flags_and_keep_what_hunspell_accepts(self):
        with tempfile.TemporaryDirectory() as folder:
            base = Path(folder) / "xx"
            # E. adds an -e that carries S. on: unmunch prints AMIE with that flag.
            base.with_suffix(".aff").write_text(
                "SET UTF-8\nFLAG long\nSFX S. Y 1\nSFX S. 0 s [^u]\n"
                "SFX E. Y 1\nSFX E. 0 e/S. [^e]\n", encoding="utf-8")
            base.with_suffix(".dic").write_text("2\nchat/S.\nami/E.\n", encoding="utf-8")
            sources = self.sources(folder, hunspell=base, check_forms=True,
                                   compound_pieces=False)
            groups = bw.unmunch_groups(sources)
            self.assertEqual(groups, {"chat": {"chat", "chats"}, "ami": {"ami", "amie"}})
            # A form unmunch makes against the affix's condition is dropped.
            self.assertEqual(bw.accepted_forms({"chat": {"chat", "chats", "chatss"}}, sources),
                             {"chat": {"chat", "chats"}})

    def test_a_json_frequency_list_ranks_words_in_its_order(self):
        with tempfile.TemporaryDirectory() as folder:
            path = Path(folder) / "words.json"
            path.write_text(json.dumps(["Le", "le", "d'un", "e\u0301te\u0301", "été"]),
                            encoding="utf-8")
            sources = self.sources(folder, frequency_list=path, letters=set("delntéu"))
            self.assertEqual(bw.read_ranks(sources), {"le": 1, "été": 4})


SPANISH_ENDINGS = ["o", "a", "os", "as", "ada", "ero", "azo", "ón"]


def compile_language_with(files, universe, lemma_forms=None):
    """The policy of a language "xx" with Spanish endings and vowels, from its files."""
    with tempfile.TemporaryDirectory() as folder:
        lang = Path(folder) / "xx"
        lang.mkdir()
        for name, text in files.items():
            (lang / name).write_text(text, encoding="utf-8")
        saved = cp.HERE
        cp.HERE = Path(folder)
        try:
            table, patterns, exceptions = cp.compile_language_policy(
                "xx", set(universe), lemma_forms or {}, SPANISH_ENDINGS, set("aeiouáéíóú"),
                ("s", "es"))
        finally:
            cp.HERE = saved
    return cp.Policy(table, patterns, exceptions)


class LanguagePolicy(unittest.TestCase):
    def test_a_family_takes_the_dictionary_forms_and_the_endings_of_its_root(self):
        universe = ["joder", "jodo", "jodido", "jodiéndote", "puta", "puto", "putada", "putero",
                    "polla", "pollas", "pollo", "pollero", "computadora", "disputa"]
        forms = {"joder": {"joder", "jodo", "jodido", "jodiéndote"}}
        policy = compile_language_with(
            {"sensitive.txt": "[profanity]\njoder\nputa\n=polla\n=pollas\n"}, universe, forms)
        for word in ["joder", "jodo", "jodido", "jodiéndote", "puta", "puto", "putada",
                     "putero", "polla", "pollas"]:
            self.assertEqual(policy.class_of(word), "profanity", word)
        # An exact entry keeps the family's endings off innocent words; no family reaches
        # into the middle of a word.
        for word in ["pollo", "pollero", "computadora", "disputa"]:
            self.assertIsNone(policy.class_of(word), word)
        self.assertFalse(policy.allows_extra_word("jodido"))

    def test_exclusions_take_their_plural_and_nothing_else(self):
        universe = ["show", "shows", "david", "davides", "mes", "meses", "arroz", "arroces"]
        policy = compile_language_with({"exclusions.txt": "# names\ndavid\nshow\nmes\n"},
                                       universe)
        for word in ["show", "shows", "david", "davides", "mes"]:
            self.assertEqual(policy.class_of(word), "excluded", word)
        # A short entry takes no plural (MES, MESES), and an entry nothing else.
        for word in ["meses", "arroz", "arroces"]:
            self.assertIsNone(policy.class_of(word), word)


class LanguageWords(unittest.TestCase):
    def sources(self, **data):
        sources = object.__new__(bw.LanguageSources)
        sources.letters = set(data.get("letters", "abcdefghijklmnñopqrstuvwxyzáéíóúü"))
        sources.vowels = set(data.get("vowels", "aeiouáéíóúü"))
        sources.capitalised_nouns = data.get("capitalisedNouns", False)
        sources.spelled_out = data.get("spelledOut", {})
        return sources

    def test_entries_become_composed_lower_case_words_of_the_languages_letters(self):
        spanish = self.sources()
        decomposed = unicodedata.normalize("NFD", "también")
        cases = [(decomposed, "también"), ("año", "año"), ("Madrid", None), ("ABS", None),
                 ("km", None), ("naïve", None), ("d'un", None), ("", None)]
        for entry, word in cases:
            self.assertEqual(spanish.word(entry), word, entry)

    def test_german_nouns_keep_their_place_and_ss_counts_twice_on_the_wheel(self):
        german = self.sources(letters="abcdefghijklmnopqrstuvwxyzäöüß", vowels="aeiouyäöü",
                              capitalisedNouns=True, spelledOut={"ß": "ss"})
        self.assertEqual(german.word("Straße"), "straße")
        self.assertEqual(german.word("Haus"), "haus")
        self.assertIsNone(german.word("DDR"))
        self.assertIsNone(german.word("McDonald"))
        self.assertEqual(german.wheel_length("straße"), 7)


if __name__ == "__main__":
    unittest.main()
