"""One language's words of one length, in anagram groups, and the file that holds them.

The file is UTF-8 with a word a line, in the order of the ids. Its columns, with tabs between them, are the word id,
the anagram id, the word in capitals, whether it is common (0 or 1) and the definition, which may be empty.
"""

from collections import defaultdict
from typing import NamedTuple

from definitions import capitals
from languages import LANGUAGES

MIN_GROUPS = 400
MAX_WORDS = 15_000
MIN_DEFINED_ENGLISH = 0.9
MIN_DEFINED_COMMON = 0.5
IDS_PER_LANGUAGE = 1_000_000
IDS_PER_LIST = 100_000


class Word(NamedTuple):
    """A valid word in small letters. A common one is fit to be the solution that a player has to find."""

    text: str
    common: bool
    frequency: float
    definition: str


def most_common_first(word):
    """A sort key."""
    return not word.common, -word.frequency, word.text


def defined_share(words):
    """The share of the words that have a definition."""
    return sum(bool(word.definition) for word in words) / max(len(words), 1)


class WordList:
    """The groups that have a common word, each with every valid word of its letters."""

    def __init__(self, code, length, words):
        self.code = code
        self.name = f"{code}-{length}"
        self.first_id = (list(LANGUAGES).index(code) + 1) * IDS_PER_LANGUAGE + length * IDS_PER_LIST
        by_letters = defaultdict(list)
        for word in sorted((word for word in words if len(word.text) == length), key=most_common_first):
            by_letters["".join(sorted(word.text))].append(word)
        self.groups = []
        self.words = []
        for group in by_letters.values():
            if group[0].common and len(self.words) + len(group) <= MAX_WORDS:
                self.groups.append(group)
                self.words += group
        self.groups.sort(key=lambda group: group[0].text)
        self.common_words = [word for word in self.words if word.common]

    def lines(self):
        """Yields the file's lines. A group has the id of its first word."""
        group_id = self.first_id
        for group in self.groups:
            for word_id, word in enumerate(group, start=group_id):
                yield f"{word_id}\t{group_id}\t{capitals(word.text)}\t{word.common:d}\t{word.definition}\n"
            group_id += len(group)

    def figures(self):
        """A line on the list's size and its definitions."""
        return (f"{self.name}: {len(self.groups)} groups, {len(self.words)} words "
                f"({defined_share(self.words):.0%} defined), {len(self.common_words)} common "
                f"({defined_share(self.common_words):.0%} defined)")

    def shortfall(self):
        """Why the list is not good enough to play with, or nothing."""
        if len(self.groups) < MIN_GROUPS:
            return f"fewer than {MIN_GROUPS} anagram groups"
        if self.code == "en" and defined_share(self.words) < MIN_DEFINED_ENGLISH:
            return f"under {MIN_DEFINED_ENGLISH:.0%} of the words have a definition"
        if defined_share(self.common_words) < MIN_DEFINED_COMMON:
            return f"under {MIN_DEFINED_COMMON:.0%} of the common words have a definition"
        return None
