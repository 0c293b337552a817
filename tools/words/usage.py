"""How often words are written, from an on-screen keyboard's language models."""

from collections import Counter

from languages import fold


class Usage:
    """Occurrences per million words, told apart by case: that is what gives names and abbreviations away."""

    def __init__(self, counts):
        self.small, self.capitalised, self.capitals = Counter(), Counter(), Counter()
        millions = sum(counts.values()) / 1e6
        for word, count in counts.items():
            table = self.small if word.islower() else self.capitals if word.isupper() else self.capitalised
            table[fold(word)] += count / millions

    @classmethod
    def read(cls, share, model):
        """Reads the counts of single words from a model."""
        lines = (share / f"onboard/models/{model}.lm").read_text(encoding="utf-8").splitlines()
        rows = (line.split() for line in lines)
        return cls({row[1]: int(row[0]) for row in rows if len(row) == 2 and row[0].isdigit()})

    def total(self, word):
        """How often the word is written in small letters or with a capital."""
        return self.small[word] + self.capitalised[word]
