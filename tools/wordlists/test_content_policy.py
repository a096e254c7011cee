# SPDX-License-Identifier: GPL-3.0-or-later
"""The policy's expansion rules on small word sets: families take inflections and compounds
and leave innocent words alone, exceptions win over patterns, British spellings are found by
their American partner, and WordNet's usage domains class a word only when every sense is
offensive."""

import tempfile
import unittest
from pathlib import Path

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


if __name__ == "__main__":
    unittest.main()
