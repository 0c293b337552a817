"""The words that stay out of the lists and out of the definitions.

excluded/<language>.txt has these sections, in which * stands for any letters:
  [offensive]    in no list and no definition, and neither are their inflections;
  [delicate]     accepted as an answer, but never common, without synonyms, and a meaning that uses one is passed over;
  [stereotyped]  words whose synonyms in a thesaurus tend to be insults or smut: they get none and are none;
  [unwanted]     names, abbreviations and foreign words that the sources let through: just these spellings.
"""

import re
from pathlib import Path

from languages import fold
from sections import read_sections

ROMAN_NUMERAL = re.compile("m{0,3}(cm|cd|d?c{0,3})(xc|xl|l?x{0,3})(ix|iv|v?i{0,3})")
VOWEL = re.compile("[aeiouyàáâãäåæèéêëìíîïòóôõöøùúûüаеиоуыэюя]")


class WordSet:
    """Words, some of them with wildcards."""

    def __init__(self, words):
        self.plain = set(words)
        self.pattern = re.compile("|".join(word.replace("*", ".*") for word in words if "*" in word))

    def __contains__(self, word):
        return word in self.plain or bool(self.pattern.fullmatch(word))


class Exclusions:
    """One language's verdicts on words and on texts."""

    def __init__(self, sections, stems):
        """`stems` gives the stems of each word of the language."""
        self.offensive, self.delicate, self.stereotyped, self.unwanted = (
            WordSet(sections.get(name, [])) for name in ("offensive", "delicate", "stereotyped", "unwanted"))
        self.stems = stems

    @classmethod
    def read(cls, code, stems):
        """Reads a language's file."""
        return cls(read_sections(Path(__file__).parent / f"excluded/{code}.txt"), stems)

    def is_offensive(self, word):
        """Whether the word is offensive, or can be read as a form of one that is."""
        return self._has_form_in(self.offensive, word)

    def is_delicate(self, word):
        """Whether the word is delicate, or can be read as a form of one that is."""
        return self._has_form_in(self.delicate, word)

    def _has_form_in(self, words, word):
        return any(form in words for form in (word, *self.stems.get(word, ())))

    def allows_word(self, word):
        """Whether the word may be in a list."""
        return (bool(VOWEL.search(word)) and not ROMAN_NUMERAL.fullmatch(word) and word not in self.unwanted
                and not self.is_offensive(word))

    def allows_text(self, text):
        """Whether the text may be shown in a definition."""
        return not any(self.is_delicate(word) or self.is_offensive(word) for word in re.findall(r"\w+", fold(text)))

    def allows_synonym(self, term):
        """Whether the term may be offered as another word's synonym."""
        return self.allows_text(term) and not self._has_form_in(self.stereotyped, fold(term))
