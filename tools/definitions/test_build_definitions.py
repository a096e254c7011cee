#!/usr/bin/env python3
"""Tests of build_definitions.py on a small WordNet-format fixture (fixtures/wordnet), so
they need no WordNet installed. fixtures/expected holds the files the builder makes from the
fixture; the game's loader tests read the same files, which ties the two ends together."""

import difflib
import subprocess
import sys
import unittest
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.dont_write_bytecode = True  # keep the source folder clean
sys.path.insert(0, str(HERE))

import build_definitions as bd  # noqa: E402

FIXTURES = HERE / "fixtures"


class FixtureBuild(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.wordnet = bd.WordNet(FIXTURES / "wordnet")

    def test_output_is_the_expected_files(self):
        definitions, licence, _ = bd.build(FIXTURES / "wordnet", FIXTURES / "assets")
        for name, text in (("definitions.txt", definitions), ("LICENSE-WordNet.txt", licence)):
            expected = (FIXTURES / "expected" / name).read_text(encoding="utf-8")
            diff = "".join(difflib.unified_diff(expected.splitlines(True), text.splitlines(True),
                                                "expected", "built"))
            self.assertEqual(expected, text, f"{name} differs:\n{diff}")

    def test_base_forms(self):
        cases = {
            "hearts": ("heart", "n"),     # plural -s; the card game "hearts" is used less
            "ran": ("run", "v"),          # exception list
            "running": ("run", "v"),      # doubled consonant the exceptions miss
            "planned": ("plan", "v"),
            "hoped": ("hope", "v"),       # -ed after a silent e
            "cries": ("cry", "nv"),       # -ies, as a noun and a verb
            "boxes": ("box", "nv"),       # -xes for the noun, -es for the verb
            "hottest": ("hot", "a"),      # adjective -est, undoubled
            "bigger": ("big", "a"),
            "mice": ("mouse", "n"),
            "axes": ("axis", "n"),        # two exceptions: the more used base wins
            "saw": ("see", "v"),          # "see" far outweighs the tool
        }
        for word, expected in cases.items():
            with self.subTest(word=word):
                builder = bd.Builder(self.wordnet)
                self.assertTrue(builder.add_word(word))
                self.assertEqual(builder.words.get(word), expected)

    def test_base_words_and_unknown_words(self):
        builder = bd.Builder(self.wordnet)
        used = builder.build({"run", "quickly", "the", "zzz", "ran"})
        self.assertEqual(used, {"run", "quickly"})
        self.assertEqual(builder.unknown, ["the", "zzz"])
        self.assertEqual(builder.words, {"ran": ("run", "v")})
        # The most used part of speech first, each with up to three senses; a gloss that is
        # nothing but an example is no sense.
        self.assertEqual([part for part, _ in builder.lemmas["run"]], ["v", "n"])
        self.assertEqual(builder.lemmas["run"][0][1][1], "flee; take to one's heels; cut and run")
        self.assertEqual(len(builder.lemmas["run"][0][1]), 3)

    def test_level_words_are_read_through_the_catalogue(self):
        words, level_words = bd.collect_words(FIXTURES / "assets")
        self.assertIn("hearts", level_words)
        self.assertNotIn("twinges", level_words)
        self.assertIn("twinges", words)
        self.assertEqual(len([w for w in words if w == "ran"]), 1)


class Glosses(unittest.TestCase):
    def test_clean_gloss(self):
        long_clauses = "a " + "very " * 15 + "long first clause; and a second one " + "x " * 30
        long_words = "word " * 40
        cases = [
            ('move fast; "Don\'t run"', "move fast"),
            ('act of assembling: "mobilization of the troops"', "act of assembling"),
            ('fold into pleats, "Pleat the cloth"', "fold into pleats"),
            ('keep in a state; e.g., "keep clean"', "keep in a state"),
            ('close in; darkness enclosed him"', "close in"),
            ('"the road runs through the valley"', ""),
            ("  spaced   out  text ; ", "spaced out text"),
            (long_clauses, long_clauses[: long_clauses.index("; ")]),
            (long_words, ("word " * 23).strip() + "..."),
            ("a" * 50 + " (" + "b " * 40 + ")", "a" * 50 + "..."),
        ]
        for gloss, expected in cases:
            with self.subTest(gloss=gloss[:40]):
                cleaned = bd.clean_gloss(gloss)
                self.assertEqual(cleaned, expected)
                self.assertLessEqual(len(cleaned), bd.MAX_GLOSS)


class Errors(unittest.TestCase):
    def test_missing_wordnet_names_the_package(self):
        result = subprocess.run(
            [sys.executable, str(HERE / "build_definitions.py"), "--wordnet", "/nonexistent",
             "--assets", str(FIXTURES / "assets"), "--out", "/nonexistent/out.txt"],
            capture_output=True, text=True)
        self.assertEqual(result.returncode, 1)
        self.assertIn("wordnet-base", result.stderr)


if __name__ == "__main__":
    unittest.main()
