"""The rules by which the word lists are made, on small samples."""

import unittest

import hunspell
from definitions import compose
from exclusions import Exclusions
from languages import LANGUAGES
from meanings import Thesaurus
from word_list import MAX_WORDS, MIN_GROUPS, Word, WordList

AFFIXES = """
FLAG long
NEEDAFFIX ()
FORBIDDENWORD {}
SFX Pl Y 3
SFX Pl 0 s [^y]
SFX Pl y ies y
SFX Pl 0 ses . +GENITIV
PFX Un Y 1
PFX Un 0 un .
"""
DICTIONARY = """7
pony/Pl
tie/PlUn
tong/Pl()
teh/{}
mice st:mouse
xiv po:nbro
balloon/Pl
"""


def distinct_words(count, definition):
    """Common words of four letters, no two of them anagrams."""
    return [Word("abc" + chr(0x4E00 + number), True, number, definition) for number in range(count)]


class RulesTest(unittest.TestCase):
    def test_a_spelling_dictionary_yields_its_short_forms_with_their_stems(self):
        self.assertEqual(hunspell.expand(AFFIXES, DICTIONARY, longest=7), {
            "pony": {"pony"}, "ponies": {"pony"}, "tie": {"tie"}, "ties": {"tie"}, "untie": {"untie"},
            "unties": {"untie"}, "tongs": {"tong"}, "mice": {"mouse"}, "balloon": {"balloon"}})

    def test_excluded_words_stay_out_with_their_inflections(self):
        exclusions = Exclusions({"offensive": ["darn", "heck*"], "delicate": ["belly"], "unwanted": ["john"]},
                                {"darned": ["darn"], "bellies": ["belly"]})
        for word in ("darn", "darned", "hecking", "john", "xiii", "mmxx", "html"):
            self.assertFalse(exclusions.allows_word(word), word)
        for word in ("darnel", "check", "belly", "mild"):
            self.assertTrue(exclusions.allows_word(word), word)
        self.assertFalse(exclusions.allows_text("Darned, as a sock."))
        self.assertFalse(exclusions.allows_text("Of bellies."))
        self.assertTrue(exclusions.allows_text("A check by John."))

    def test_a_thesaurus_gives_no_slang_sense_and_nothing_for_a_delicate_word(self):
        exclusions = Exclusions({"offensive": ["darn", "heck"], "delicate": ["belly"]}, {})
        senses = {"blast": [["darn", "bother", "heck"], ["bang", "darn"]], "belly": [["tummy"]]}
        thesaurus = Thesaurus(senses, LANGUAGES["de"], lambda word: 1)
        self.assertEqual(thesaurus.explain("blast", exclusions), "Synonyme: bang.")
        self.assertEqual(thesaurus.explain("belly", exclusions), "")

    def test_a_definition_names_other_stems_and_passes_over_what_does_not_fit(self):
        self.assertEqual(compose("rose", [("rose", ["A flower.", "A colour."]), ("rise", ["Go up."])]),
                         "A flower. RISE: Go up.")
        self.assertEqual(compose("дома", [("дом", ["я" * 150, "Здание.", "Семья."])]), "ДОМ: Здание. Семья.")

    def test_a_group_needs_a_common_word_and_then_holds_every_anagram(self):
        words = [Word("maße", False, 9, ""), Word("maeß", True, 1, "B."), Word("aßem", True, 2, "A."),
                 Word("mäße", False, 9, ""), Word("messe", True, 9, ""), Word("zaun", True, 9, "")]
        self.assertEqual(list(WordList("de", 4, words).lines()), [
            "2400000\t2400000\tAßEM\t1\tA.\n", "2400001\t2400000\tMAEß\t1\tB.\n", "2400002\t2400000\tMAßE\t0\t\n",
            "2400003\t2400003\tZAUN\t1\t\n"])

    def test_a_list_that_is_too_long_loses_its_rarest_words(self):
        words = distinct_words(MAX_WORDS + 1, "")
        self.assertEqual(set(WordList("de", 4, words).words), set(words[1:]))

    def test_a_list_falls_short_with_too_few_groups_or_definitions(self):
        defined = distinct_words(MIN_GROUPS, "A word.")
        mostly_defined = distinct_words(100, "") + defined[100:]
        self.assertIsNone(WordList("en", 4, defined).shortfall())
        self.assertIsNone(WordList("de", 4, mostly_defined).shortfall())
        for code, words in (("en", defined[1:]), ("en", mostly_defined), ("de", distinct_words(MIN_GROUPS, ""))):
            self.assertIsNotNone(WordList(code, 4, words).shortfall())


if __name__ == "__main__":
    unittest.main()
