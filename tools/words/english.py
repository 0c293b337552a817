"""The English vocabulary: SCOWL's graded word lists, explained by WordNet."""

import re
from collections import defaultdict
from typing import NamedTuple

from definitions import compose, sentence
from exclusions import Exclusions
from languages import LENGTHS
from usage import Usage
from word_list import Word

# SCOWL's grades: the higher, the rarer.
EVERYDAY, FAMILIAR, STANDARD, RARE = 20, 35, 50, 60
LONG_GLOSS = 160
ENDINGS = {
    "noun": [("s", ""), ("ses", "s"), ("xes", "x"), ("zes", "z"), ("ches", "ch"), ("shes", "sh"), ("oes", "o"),
             ("men", "man"), ("ies", "y")],
    "verb": [("s", ""), ("ies", "y"), ("es", ""), ("ed", "e"), ("ed", ""), ("ing", "e"), ("ing", "")],
    "adj": [("er", "e"), ("est", "e"), ("er", ""), ("est", "")],
    "adv": [],
}
# The parts of speech as a sense key numbers them.
SENSE_KEY_PARTS = {"1": "noun", "2": "verb", "3": "adj", "4": "adv", "5": "adj"}
# Pointers to the usage notes "disparagement", "ethnic slur" and "obscenity".
OFFENSIVE_USAGE = re.compile(";u (06717170|06718862|07124340)")


class Sense(NamedTuple):
    """One meaning of a stem, and how often WordNet's sample texts use it."""

    stem: str
    gloss: str
    uses: int


def shorten(gloss):
    """A gloss without its examples, and without its afterthoughts if it is long."""
    text = re.split(r'[;:,] *(?:e\.g\.,? *)?"', gloss)[0].replace("`", "'")
    return text.partition(";")[0] if len(text) > LONG_GLOSS else text


class WordNet:
    """The meanings of English words, without names and without what WordNet marks as offensive."""

    def __init__(self, folder):
        self.senses = defaultdict(list)
        self.irregular = {}
        uses = {}
        for key, number, count in self._rows(folder / "cntlist.rev"):
            stem, _, position = key.partition("%")
            uses[stem, SENSE_KEY_PARTS[position[0]], int(number)] = int(count)
        for part in ENDINGS:
            self.irregular[part] = {form: stems for form, *stems in self._rows(folder / f"{part}.exc")}
            self._read_senses(folder, part, uses)

    @staticmethod
    def _rows(path):
        return (line.split() for line in path.read_text().splitlines() if not line.startswith(" "))

    def _read_senses(self, folder, part, uses):
        synsets = {line[:8]: line for line in (folder / f"data.{part}").read_text().splitlines()}
        for stem, _, count, *rest in self._rows(folder / f"index.{part}"):
            for number, offset in enumerate(rest[-int(count):], start=1):
                head, _, gloss = synsets[offset].partition(" | ")
                # Names and abbreviations are indexed in small letters, but not spelt so in the synset.
                if (f" {stem} " in head or f" {stem}(" in head) and not OFFENSIVE_USAGE.search(head):
                    self.senses[stem, part].append(Sense(stem, shorten(gloss), uses.get((stem, part, number), 0)))

    def readings(self, word):
        """Returns each (stem, part of speech) that the word can be a form of."""
        found = []
        for part, endings in ENDINGS.items():
            regular = [word.removesuffix(ending) + base for ending, base in endings
                       if word.endswith(ending) and not word.endswith("ss")]
            # Only the first ending that fits counts: "hoped" is not a form of "hop".
            known = [stem for stem in self.irregular[part].get(word, regular) if (stem, part) in self.senses]
            found += [(stem, part) for stem in dict.fromkeys([word, *known[:1]]) if (stem, part) in self.senses]
        return found

    def meanings(self, word, exclusions):
        """Returns (stem, texts) for each reading that has a sense fit to show, the most used first."""
        fit = ([sense for sense in self.senses[reading] if exclusions.allows_text(sense.gloss)]
               for reading in self.readings(word))
        ranked = sorted(filter(None, fit), key=lambda senses: (-senses[0].uses, senses[0].stem != word))
        # Later senses that the sample texts never use are mostly jargon and slang.
        return [(first.stem, [sentence(sense.gloss) for sense in (first, *others) if sense is first or sense.uses])
                for first, *others in ranked]


def read_grades(folder):
    """Returns the grade of every short word, in American and in British spelling."""
    grades = {}
    for spelling in ("english", "american", "british", "variant_1"):
        for path in folder.glob(f"{spelling}-words.*"):
            grade = int(path.suffix[1:])
            for word in path.read_text(encoding="utf-8").split():
                if len(word) in LENGTHS and grade <= grades.get(word, RARE):
                    grades[word] = grade
    return grades


def english_words(language, share):
    """Yields every word that the game accepts."""
    grades = read_grades(share / "dict/scowl")
    wordnet = WordNet(share / "wordnet")
    usage = Usage.read(share, language.model)
    exclusions = Exclusions.read(language.code, {word: [stem for stem, _ in wordnet.readings(word)] for word in grades})
    grades.update(dict.fromkeys(language.everyday_words(), EVERYDAY))
    for word, grade in grades.items():
        if set(word) <= set(language.alphabet) and exclusions.allows_word(word):
            definition = compose(word, wordnet.meanings(word, exclusions))
            if definition or grade <= STANDARD:
                common = grade <= EVERYDAY or (grade <= FAMILIAR and usage.small[word] > 0)
                yield Word(word, common and not exclusions.is_delicate(word), usage.small[word], definition)
