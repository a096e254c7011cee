#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Tests of build_definitions.py on a small WordNet-format fixture (fixtures/wordnet), so
they need no WordNet installed. fixtures/expected holds the files the builder makes from the
fixture; the game's loader tests read the same files, which ties the two ends together."""

import difflib
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.dont_write_bytecode = True  # keep the source folder clean
sys.path.insert(0, str(HERE))

import build_definitions as bd  # noqa: E402

FIXTURES = HERE / "fixtures"
FIXTURE_LISTS = {"curated_path": FIXTURES / "curated_senses.txt",
                 "lexicon_path": FIXTURES / "offensive_glosses.txt",
                 "first_senses_path": FIXTURES / "first_senses.txt"}


def fixture_builder(wordnet):
    return bd.Builder(wordnet, bd.SensePolicy(wordnet, FIXTURE_LISTS["lexicon_path"]),
                      bd.read_curated(FIXTURE_LISTS["curated_path"]))


class FixtureBuild(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.wordnet = bd.WordNet(FIXTURES / "wordnet")

    def test_output_is_the_expected_files(self):
        definitions, licence, _ = bd.build(FIXTURES / "wordnet", FIXTURES / "assets",
                                           **FIXTURE_LISTS)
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
            "saw": ("see", "v"),          # a form of "see" too, after its own senses
            "taped": ("tape", "v"),       # "tap" would double its p
            "tapped": ("tap", "v"),
        }
        for word, expected in cases.items():
            with self.subTest(word=word):
                builder = fixture_builder(self.wordnet)
                self.assertTrue(builder.add_word(word))
                self.assertEqual(builder.words.get(word), expected)

    def test_base_words_and_unknown_words(self):
        builder = fixture_builder(self.wordnet)
        used = builder.build({"run", "quickly", "the", "zzz", "ran"})
        self.assertEqual(used, {"run", "quickly", "the", "you"})
        self.assertEqual(builder.unknown, ["zzz"])
        self.assertEqual(builder.words, {"ran": ("run", "v")})
        # The most used part of speech first, each with up to three senses; a gloss that is
        # nothing but an example is no sense.
        self.assertEqual([part for part, _ in builder.lemmas["run"]], ["v", "n"])
        self.assertEqual(builder.lemmas["run"][0][1][1], "flee; take to one's heels; cut and run")
        self.assertEqual(len(builder.lemmas["run"][0][1]), 3)

    def test_which_senses_are_shown(self):
        builder = fixture_builder(self.wordnet)
        builder.build({"saw", "hearts", "smith", "taco", "the", "you"})
        cases = {
            # A lemma of its own keeps its senses, and stays a form of "see".
            "saw": [("n", ["hand tool having a toothed blade for cutting"]),
                    ("v", ["cut with a saw"])],
            # The name of a statesman gives way to the common noun.
            "smith": [("n", ["someone who works metal"])],
            # The slur is never shown while the food is there.
            "taco": [("n", ["a tortilla rolled cupped around a filling"])],
            # Function words have curated senses, under parts WordNet lacks.
            "the": [("d", ["used before a noun to point to a particular one"])],
            "you": [("p", ["the person or people being spoken to"])],
        }
        for word, groups in cases.items():
            with self.subTest(word=word):
                self.assertIn(word, builder.own)
                self.assertEqual(builder.lemmas[word], groups)
        self.assertEqual(builder.words["saw"], ("see", "v"))
        # "hearts" the card game was never met in the corpus: only "heart" is shown.
        self.assertNotIn("hearts", builder.own)
        self.assertEqual(builder.words["hearts"], ("heart", "n"))

    def test_names_and_offensive_senses_are_told_apart(self):
        wordnet = self.wordnet
        policy = bd.SensePolicy(wordnet, FIXTURE_LISTS["lexicon_path"])
        self.assertTrue(policy.proper("smith", "n", "00001102"))
        self.assertFalse(policy.proper("smith", "n", "00001101"))
        self.assertTrue(policy.offensive("n", "00001201", "an offensive term"))
        self.assertTrue(policy.offensive("n", None, "an obscene gesture"))
        self.assertFalse(policy.offensive("n", "00001202", "a tortilla"))

    def test_level_words_are_read_through_the_catalogue(self):
        words, level_words = bd.collect_words(FIXTURES / "assets")
        self.assertIn("hearts", level_words)
        self.assertNotIn("twinges", level_words)
        self.assertIn("twinges", words)
        self.assertEqual(len([w for w in words if w == "ran"]), 1)


class Glosses(unittest.TestCase):
    def test_clean_gloss(self):
        long_clauses = "a " + "very " * 15 + "long first clause; and a second one " + "x " * 60
        long_clause = "a " + "long " * 36 + "clause"
        long_words = "word " * 50
        long_list = "one, " * 45
        cases = [
            ('move fast; "Don\'t run"', "move fast"),
            ('act of assembling: "mobilization of the troops"', "act of assembling"),
            ('fold into pleats, "Pleat the cloth"', "fold into pleats"),
            ('keep in a state; e.g., "keep clean"', "keep in a state"),
            ('close in; darkness enclosed him"', "close in"),
            ('"the road runs through the valley"', ""),
            ("  spaced   out  text ; ", "spaced out text"),
            (long_clauses, long_clauses[: long_clauses.index("; ")]),
            (long_clause, long_clause),  # one clause is kept whole up to three lines
            (long_words, ("word " * 39).strip() + "..."),
            (long_list, ("one, " * 39).rstrip(", ") + "..."),  # cut after a comma
            ("a" * 50 + " (" + "b " * 80 + ")", "a" * 50 + "..."),
            # A long clause ends before what only narrows it, with no "..."
            ("a system of " + "very " * 10 + "wide communication in which " + "x " * 70,
             "a system of " + "very " * 10 + "wide communication"),
        ]
        for gloss, expected in cases:
            with self.subTest(gloss=gloss[:40]):
                cleaned = bd.clean_gloss(gloss)
                self.assertEqual(cleaned, expected)
                self.assertLessEqual(len(cleaned), bd.LONGEST_GLOSS)


class EditorsLists(unittest.TestCase):
    def write(self, text):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        path = Path(folder.name) / "list.txt"
        path.write_text(text, encoding="utf-8")
        return path

    def test_first_senses_reorder_and_base_only(self):
        wordnet = bd.WordNet(FIXTURES / "wordnet")
        chosen, base_only = bd.read_first_senses(
            self.write("# comment\nheart\tn\t2\nhearts\tbase\n"), wordnet)
        self.assertEqual(chosen, {("heart", "n"): [2]})
        self.assertEqual(base_only, {"hearts"})
        wordnet.first_senses = chosen
        builder = fixture_builder(wordnet)
        builder.build({"heart"})
        # WordNet's second sense, the organ, now comes before the locus of feelings.
        self.assertEqual(builder.lemmas["heart"][0][1][0],
                         "the hollow muscular organ that pumps the blood")

    def test_bad_lines_name_the_file_and_line(self):
        wordnet = bd.WordNet(FIXTURES / "wordnet")
        cases = {
            "first": ["heart\tn\t9\n", "heart\tq\t1\n", "heart\tn\n",
                      "heart\tn\t1\nheart\tn\t2\n"],
            "curated": ["you\tx\tsomeone\n", "You\tp\tsomeone\n", "you\tp\n"],
        }
        for kind, texts in cases.items():
            for text in texts:
                with self.subTest(kind=kind, text=text):
                    path = self.write(text)
                    read = (lambda: bd.read_first_senses(path, wordnet)) if kind == "first" \
                        else (lambda: bd.read_curated(path))
                    with self.assertRaises(SystemExit) as raised:
                        read()
                    self.assertIn(f"{path}:", str(raised.exception))

    def test_a_curated_sense_must_pass_the_content_policy(self):
        wordnet = bd.WordNet(FIXTURES / "wordnet")
        policy = bd.SensePolicy(wordnet, FIXTURE_LISTS["lexicon_path"])
        with self.assertRaises(SystemExit):
            bd.Builder(wordnet, policy, {"zzz": [("n", "an obscene word")]})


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
