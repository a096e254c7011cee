#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Tests of build_translations.py on a tiny FreeDict-format dictionary and hunspell
dictionary (fixtures/translations), so they need neither installed, only the hunspell
program. fixtures/translations/expected holds the files the builder makes from the
fixture; the game's reader and popup tests read the same file."""

import gzip
import shutil
import sys
import tempfile
import unittest
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.dont_write_bytecode = True  # keep the source folder clean
sys.path.insert(0, str(HERE))

import build_translations as bt  # noqa: E402

FIXTURE = HERE / "fixtures" / "translations"
HUNSPELL = shutil.which("hunspell")


def write_dictd(source, prefix):
    """A dictd database (index and gzip text) of the entries of a text file, one entry a
    paragraph whose first word is the headword, as FreeDict's index spells it."""
    entries = [e.strip("\n") + "\n" for e in source.read_text(encoding="utf-8").split("\n\n")]
    text, index = b"", []
    for entry in entries:
        data = entry.encode("utf-8")
        head = entry.split("\n")[0]
        head = head if head.startswith("00-") else head.split(" /")[0]
        index.append(f"{head.lower().replace('-', '')}\t{b64(len(text))}\t{b64(len(data))}")
        text += data
    Path(f"{prefix}.index").write_text("\n".join(index) + "\n", encoding="utf-8")
    with gzip.open(f"{prefix}.dict.dz", "wb") as out:
        out.write(text)


def b64(number):
    digits = ""
    while True:
        digits = bt.B64[number % 64] + digits
        number //= 64
        if not number:
            return digits


class FixtureDictionaries:
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        cls.dictd = Path(cls.folder.name)
        for code in ("spa", "deu"):
            write_dictd(FIXTURE / f"{code}-eng.txt", cls.dictd / f"freedict-{code}-eng")
        cls.english = bt.EnglishWords(FIXTURE / "english_words.txt",
                                      FIXTURE / "english_common.txt")

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def build(self):
        return bt.build("es", FIXTURE, dictd=self.dictd, hunspell_dictionary=str(FIXTURE / "es"),
                        policies=FIXTURE / "policy", copyright_path=FIXTURE / "copyright",
                        english=self.english, curated_path=FIXTURE / "curated.txt")

    def lemma(self, code, key, policy=None):
        dictionary = bt.FreeDict(self.dictd / f"freedict-{code}-eng")
        policy = policy or bt.TranslationPolicy(bt.Policy(), bt.Policy())
        return bt.Builder(dictionary, policy, self.english).lemma(key)


@unittest.skipUnless(HUNSPELL, "hunspell is not installed: run scripts/setup.sh")
class SpanishFixture(FixtureDictionaries, unittest.TestCase):
    def test_output_is_the_expected_files(self):
        definitions, licence, name, _, _ = self.build()
        self.assertEqual(name, "LICENSE-FreeDict-spa-eng.txt")
        for text, expected in ((definitions, "definitions.txt"), (licence, name)):
            self.assertEqual(text, (FIXTURE / "expected" / expected).read_text(encoding="utf-8"),
                             f"{expected} differs: regenerate it with regenerate_expected()")

    def test_entries(self):
        definitions = self.build()[0]
        lemmas, words = {}, {}
        section = None
        for line in definitions.splitlines():
            head = line.split(" ")[0]
            if head in ("glosses", "lemmas", "words"):
                section = head
            elif section == "lemmas":
                lemmas[line.split("\t")[0]] = line.split("\t")[1:]
            elif section == "words":
                words[line.split("\t")[0]] = line.split("\t")[1:]
        self.assertEqual(definitions.splitlines()[:3],
                         ["lexora-definitions 1", "language es", "translation en"])
        cases = [
            ("mar", ["o1", "sea"]),
            ("red", ["o1", "net, network"]),
            # Senses in the dictionary's order; a translation a sense repeats is dropped.
            ("casa", ["o2", "house", "home, household"]),
            # Curated senses replace the dictionary's.
            ("perro", ["n2", "dog", "hound"]),
            # Accents and case: the key is the word as the game folds it.
            ("también", ["o1", "also, too"]),
            # A glued item is mended, one that is no English at all dropped.
            ("alquilar", ["o2", "let", "rent out"]),
            # At most four translations to a sense.
            ("largo", ["o2", "long, lengthy, extended, prolonged", "generous"]),
        ]
        for key, fields in cases:
            with self.subTest(key):
                self.assertEqual(lemmas.get(key), fields)
        # Inflected forms reach their base form through hunspell's stemmer.
        # A curated form reaches its base form where the stemmer does not.
        self.assertEqual(words, {"casas": ["casa", "o"], "largos": ["largo", "o"],
                                 "perros": ["perro", "n"], "redes": ["red", "o"]})
        # A word the language's policy classes as profanity, a phrase and an unknown word
        # have no entry.
        # A sense with an offensive translation is never shown, not even its other
        # translations ("sex, gender"); here the word is left with none.
        for key in ("puta", "sexo", "haber de", "zumbido", "xqzvwkpl"):
            self.assertNotIn(key, lemmas)
            self.assertNotIn(key, words)

    def test_curated_mistakes_are_refused(self):
        cases = [("mar\tsea\n", "expected WORD<TAB>PART<TAB>TRANSLATION"),
                 ("Mar\tn\tsea\n", "is not a lower-case word"),
                 ("mar\tq\tsea\n", "is not a part of speech"),
                 ("fue\t=\tser\n", "curated forms whose base form has no translation: fue = ser"),
                 ("mar\tn\twhore\n", "the curated translation of 'mar' is one the content policy")]
        for text, message in cases:
            with self.subTest(text), tempfile.TemporaryDirectory() as folder:
                path = Path(folder) / "curated.txt"
                path.write_text(text, encoding="utf-8")
                with self.assertRaises(SystemExit) as refused:
                    bt.build("es", FIXTURE, dictd=self.dictd,
                             hunspell_dictionary=str(FIXTURE / "es"),
                             policies=FIXTURE / "policy", copyright_path=FIXTURE / "copyright",
                             english=self.english, curated_path=path)
                self.assertIn(message, str(refused.exception))

    def test_licence_carries_the_dictionary_paragraph_and_its_licence(self):
        licence = self.build()[1]
        self.assertIn("Files: spa-eng/*\nCopyright: 2000-2022 FreeDict contributors", licence)
        self.assertIn("License: GPL-2+\n This program is free software", licence)
        self.assertNotIn("Only version 2.", licence)
        self.assertIn("Available under the terms of the GNU General Public License", licence)


class GermanEntries(FixtureDictionaries, unittest.TestCase):
    def test_senses_in_order_of_use_without_codes_or_offensive_ones(self):
        cases = [
            # Common English first (house, home); among the rest the dictionary's order.
            # The vulgar entry, the one with a slang item, grammar codes and the prefix
            # entry ("Haus…") are gone.
            ("haus", [("n", ["house", "home", "establishment, institution"])]),
            # A subject label does not push the main sense down; an old use comes last.
            ("hund", [("n", ["dog, dawg", "mine car, tub, corf", "house"])]),
            # Abbreviations glued to a grammar code and pronunciations are dropped.
            ("straße", [("n", ["street"])]),
        ]
        for key, groups in cases:
            with self.subTest(key):
                self.assertEqual(self.lemma("deu", key), groups)

    def test_a_sense_with_an_offensive_english_word_is_dropped(self):
        english = bt.Policy()
        english.patterns.append(("profanity", "house"))
        policy = bt.TranslationPolicy(english, bt.Policy())
        self.assertEqual(self.lemma("deu", "haus", policy),
                         [("n", ["home", "establishment, institution",
                                 "maisonette flat, dwelling"])])


class Folding(unittest.TestCase):
    def test_keys_fold_as_the_game_does(self):
        cases = [("TAMBIÉN", "también"), ("STRAßE", "straße"), ("Straẞe", "straße"),
                 ("ÇA", "ça"), ("Tambie\u0301n", "también"), ("ÑANDÚ", "ñandú")]
        for word, key in cases:
            with self.subTest(word):
                self.assertEqual(bt.fold(word), key)


class Stems(unittest.TestCase):
    def test_a_stem_reached_by_taking_a_prefix_off_is_not_taken(self):
        cases = [("incómodo", "cómodo", True), ("unglücklich", "glücklich", True),
                 ("sobresalir", "salir", True), ("casas", "casa", False),
                 ("tiene", "tener", False), ("häuser", "haus", False),
                 ("quiero", "querer", False), ("ha", "he", False)]
        for word, stem, stripped in cases:
            with self.subTest(word):
                self.assertEqual(bt.prefix_stripped(word, stem), stripped)


class EnglishMending(unittest.TestCase):
    def test_mend(self):
        english = bt.EnglishWords(FIXTURE / "english_words.txt", FIXTURE / "english_common.txt")
        cases = [("rentout", "rent out"), ("dog", "dog"), ("network", "network"),
                 ("beadog", "be a dog"), ("xqzvwkpl", None), ("rent out", "rent out")]
        for item, mended in cases:
            with self.subTest(item):
                self.assertEqual(english.mend(item), mended)


def regenerate_expected():
    """Writes fixtures/translations/expected from the fixture (run by hand after a change
    to the builder's rules: python3 -c 'import test_build_translations as t;
    t.regenerate_expected()')."""
    FixtureDictionaries.setUpClass()
    try:
        definitions, licence, name, _, _ = SpanishFixture.build(SpanishFixture)
        (FIXTURE / "expected" / "definitions.txt").write_text(definitions, encoding="utf-8")
        (FIXTURE / "expected" / name).write_text(licence, encoding="utf-8")
    finally:
        FixtureDictionaries.tearDownClass()


if __name__ == "__main__":
    unittest.main()
