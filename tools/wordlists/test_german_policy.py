# SPDX-License-Identifier: GPL-3.0-or-later
"""The committed German policy: swear words, slurs and their compounds and inflections never
make a level, a daily puzzle or (slurs and profanity) a paying extra word, while the innocent
words that hold the same letters (MARSCH, PROBIEREN, FLÜSTERN, METHODEN) stay playable."""

import unittest

import content_policy as cp


class GermanPolicy(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.policy = cp.Policy.load("de")

    def test_offensive_words_and_their_compounds_are_classed(self):
        cases = {
            "profanity": ["scheiße", "scheiss", "scheißkerl", "scheißegal", "beschissen",
                          "arsch", "arschloch", "arschlöcher", "verarscht", "ficken", "gefickt",
                          "hurensohn", "wichser", "schlampe", "fotze", "verdammt", "verdammte"],
            "slur": ["neger", "kanake", "schwuchtel", "spast", "krüppel", "kümmeltürke"],
            "sexual": ["sex", "sexuell", "porno", "nackt", "vergewaltigung", "geil", "penis"],
            "drug": ["kokain", "heroin", "bier", "wodka", "zigarette", "besoffen", "droge"],
            "sensitive": ["nazi", "hitler", "selbstmord", "mörder", "leiche", "vollidiot", "kotzen"],
        }
        for cls, words in cases.items():
            for word in words:
                self.assertEqual(self.policy.class_of(word), cls, word)
                self.assertFalse(self.policy.allows_level_word(word), word)

    def test_slurs_and_profanity_never_pay_while_milder_classes_do(self):
        self.assertFalse(self.policy.allows_extra_word("arschgeige"))
        self.assertFalse(self.policy.allows_extra_word("negerkuss"))
        self.assertTrue(self.policy.allows_extra_word("bier"))
        self.assertTrue(self.policy.allows_extra_word("nackt"))

    def test_innocent_look_alikes_stay_playable(self):
        for word in ["marsch", "marschieren", "nachbarschaft", "barsch", "probieren",
                     "ausprobiert", "flüstern", "methoden", "vergleichen", "trotz", "kanal",
                     "analyse", "insekt", "sektor", "schwein", "weinen", "geschwulst",
                     "drogerie", "besinnlich", "sandwichs", "mandschurei", "ansporn",
                     "geknackt", "experte", "werden", "kennen", "daten", "becken", "heran"]:
            self.assertTrue(self.policy.allows_level_word(word), word)

    def test_names_english_words_and_interjections_stay_out_of_levels(self):
        for word in ["john", "london", "okay", "sorry", "sir", "äh", "tja", "gehts", "daß"]:
            self.assertEqual(self.policy.class_of(word), "excluded", word)


if __name__ == "__main__":
    unittest.main()
