"""What the server and the players rely on in the finished lists, which are in the folder $WORD_LISTS."""

import os
import unicodedata
import unittest
from itertools import groupby
from pathlib import Path
from typing import NamedTuple

from definitions import capitals
from languages import LANGUAGES

# For each language: words that a player expects, with a part of the definition, and words that must not be there.
SAMPLES = {
    "da": ({"HUND": "dog", "HUNDEN": "HUND: "}, "LUDER NEGER NEGRE PETER XIII"),
    "de": ({"HAUS": "Gebäude", "GRÖßE": "", "HUNDES": "HUND: ", "KATZE": "Haustier", "WASSER": "", "MÄNNER": "MANN: "},
           "ARSCH HUREN NEGER PETER BERLIN ITALIEN JÜRGEN"),
    "en": ({"STOP": "", "POTS": "POT: ", "MICE": "MOUSE: "}, "FUCKED RAPED WHORES SLUTS LONDON NASA XIII"),
    "es": ({"NIÑO": "child", "COMIÓ": "COMER: ", "SEXTO": ""}, "PUTAS MIERDA JODIDA MADRID XIII"),
    "fr": ({"MAISON": "Bâtiment", "ÉTAIT": "ÊTRE: ", "MAMAN": ""}, "PUTES MERDE NÈGRES LYON XIII"),
    "it": ({"CITTÀ": "", "PARLANO": "PARLARE: ", "RAMI": "RAMO: "}, "CAZZO STRONZI NEGRI MILANO XIII"),
    "pt": ({"ÁGUA": "water", "FALOU": "FALAR: "}, "PUTAS MERDA FODEU LISBOA XIII"),
    "ru": ({"КНИГА": "", "КНИГУ": "КНИГА: "}, "СУКИ ЖОПА ЖИДЫ МОСКВА АНГЛ"),
}


class Row(NamedTuple):
    word_id: str
    anagram_id: str
    word: str
    common: str
    definition: str


class ListsTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.lists = {path.name: [Row(*line.split("\t")) for line in path.read_text(encoding="utf-8").splitlines()]
                     for path in Path(os.environ["WORD_LISTS"]).iterdir()}

    def test_the_folder_holds_the_32_lists_and_no_id_twice(self):
        self.assertEqual(set(self.lists), {f"{code}-{length}.tsv" for code in SAMPLES for length in range(4, 8)})
        ids = [int(row.word_id) for rows in self.lists.values() for row in rows]
        self.assertEqual(len(ids), len(set(ids)))
        self.assertTrue(0 < min(ids) and max(ids) < 2**31)

    def test_words_and_definitions_fit_the_game(self):
        for name, rows in self.lists.items():
            for row in rows:
                self.assertEqual(len(row.word), int(name[3]), row)
                self.assertTrue(all(letter.isupper() or letter == "ß" for letter in row.word), row)
                self.assertTrue(unicodedata.is_normalized("NFC", row.word) and max(row.word) < "\u0800", row)
                self.assertLessEqual(len(row.definition.encode()), 300, row)
                self.assertTrue(row.definition.isprintable() and "\ufffd" not in row.definition, row)

    def test_each_set_of_letters_is_one_run_of_ids_that_opens_with_a_common_word(self):
        for name, rows in self.lists.items():
            first_id = int(rows[0].word_id)
            self.assertEqual([int(row.word_id) for row in rows], list(range(first_id, first_id + len(rows))), name)
            groups = [list(group) for _, group in groupby(rows, key=lambda row: row.anagram_id)]
            for group in groups:
                self.assertEqual(group[0].common, "1", group)
                self.assertEqual(len({"".join(sorted(row.word)) for row in group}), 1, group)
            self.assertEqual(len({"".join(sorted(row.word)) for row in rows}), len(groups), name)
            self.assertEqual(len({row.word for row in rows}), len(rows), name)

    def test_everyday_words_are_in_and_names_and_insults_are_out(self):
        for code, (expected, banned) in SAMPLES.items():
            definitions = {row.word: row.definition for name, rows in self.lists.items() if name.startswith(code)
                           for row in rows}
            for word, part in expected.items():
                self.assertTrue(definitions.get(word), word)
                self.assertIn(part, definitions[word])
            self.assertEqual({capitals(word) for word in LANGUAGES[code].everyday_words()} - definitions.keys(), set())
            self.assertEqual(definitions.keys() & banned.split(), set())


if __name__ == "__main__":
    unittest.main()
