# SPDX-License-Identifier: GPL-3.0-or-later
"""The hunspell expansion of the word-list builder on a small dictionary: entries hunspell
refuses or accepts only inside compounds never become words, and with compoundPieces the
bare NEEDAFFIX entry does not either while its affixed forms do."""

import shutil
import tempfile
import unittest
from pathlib import Path
from types import SimpleNamespace

import build_wordlists as bw

AFF = """SET UTF-8
FORBIDDENWORD d
ONLYINCOMPOUND o
NEEDAFFIX h

SFX S Y 1
SFX S 0 s .

SFX N Y 1
SFX N 0 en .
"""

DIC = ["Haus/S", "Uhrlaub/dS", "haus/oS", "Arbeits/h", "Fried/hN", "Arbeit/N"]


@unittest.skipUnless(shutil.which("unmunch"), "unmunch (hunspell-tools) is not installed")
class HunspellForms(unittest.TestCase):
    def forms(self, compound_pieces):
        with tempfile.TemporaryDirectory() as folder:
            base = Path(folder) / "xx"
            base.with_suffix(".aff").write_text(AFF, encoding="utf-8")
            base.with_suffix(".dic").write_text(f"{len(DIC)}\n" + "\n".join(DIC) + "\n",
                                                encoding="utf-8")
            sources = SimpleNamespace(hunspell=base, compound_pieces=compound_pieces,
                                      check_forms=False, need=lambda path, key: path)
            groups = bw.unmunch_groups(sources)
        return set().union(*groups.values())

    def test_refused_and_compound_only_entries_give_no_form(self):
        for compound_pieces in (False, True):
            forms = self.forms(compound_pieces)
            self.assertTrue({"Haus", "Hauss", "Arbeit", "Arbeiten", "Frieden"} <= forms)
            self.assertFalse({"Uhrlaub", "Uhrlaubs", "haus", "hauss"} & forms)

    def test_a_compound_piece_is_no_word_but_its_affixed_forms_are(self):
        self.assertTrue({"Arbeits", "Fried"} <= self.forms(False))
        forms = self.forms(True)
        self.assertFalse({"Arbeits", "Fried"} & forms)
        self.assertIn("Frieden", forms)



class EntryFlags(unittest.TestCase):
    def test_flags_are_read_in_the_affix_files_flag_type(self):
        self.assertEqual(bw.entry_flags("Wort/AB po:nom", "short"), {"A", "B"})
        self.assertEqual(bw.entry_flags("mot/S.() po:nom", "long"), {"S.", "()"})
        self.assertEqual(bw.entry_flags("word/12,7", "num"), {"12", "7"})
        self.assertEqual(bw.entry_flags("Wort", "short"), set())


if __name__ == "__main__":
    unittest.main()
