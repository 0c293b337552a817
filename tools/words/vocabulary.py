"""The vocabulary of a language other than English: which words are valid, which are common, and what they mean."""

import re
from collections import defaultdict

import hunspell
from definitions import compose, sentence
from exclusions import Exclusions
from languages import LANGUAGES, LENGTHS, fold
from references import read_dictionary, read_thesaurus
from usage import Usage
from word_list import Word

MAX_TERMS = 5
# Occurrences per million from which a word is common although no reference work explains it.
FREQUENT = 8
# A word that has a capital this many times as often as not is known as a name.
NAME_RATIO = 4
# A word that English uses this many times as often was counted in English titles and quotations.
ENGLISH_RATIO = 5
# An explanation with leftover markup, or one that leans on another.
GARBLED = re.compile(r"[][{}|<>=#*_→]|^\W*$|^\([^)]*\)$|^[^\w(]|:$|\bDéfinition manquante|\bdefinizione mancante")
GERMAN_NAME = re.compile(r"(Vor|Nach|Familien)name\b")


class Vocabulary:
    """Weighs a language's spelling dictionary, word counts and reference works against each other."""

    def __init__(self, language, share):
        self.language = language
        self.usage = Usage.read(share, language.model)
        self.english_usage = Usage.read(share, LANGUAGES["en"].model)
        self.dictionary = read_dictionary(share, language.dictionary)
        self.glossary = read_dictionary(share, language.glossary)
        self.stems = self._read_stems(share)
        self.thesaurus = read_thesaurus(share, language.thesaurus, set(self.stems).union(*self.stems.values()))
        self.exclusions = Exclusions.read(language.code, self.stems)
        self.second_opinion = None
        if language.word_list:
            self.second_opinion = set((share / "dict" / language.word_list).read_text(encoding="utf-8").split())

    def words(self):
        """Yields every word that the game accepts."""
        for word in filter(self._is_valid, self.stems):
            definition = compose(word, self._meanings(word))
            frequency = self._frequency(word)
            common = frequency > (0 if definition else FREQUENT) and not self._is_name_or_foreign(word)
            yield Word(word, common, frequency, definition)

    def _read_stems(self, share):
        texts = ((share / f"hunspell/{self.language.spelling}.{kind}").read_text(encoding="utf-8")
                 for kind in ("aff", "dic"))
        stems = defaultdict(set)
        for form, its_stems in hunspell.expand(*texts, max(LENGTHS), self.language.ignored_flags).items():
            for stem in its_stems:
                if (form.islower() and stem.islower()) or self._is_capitalised_noun(stem):
                    stems[fold(form)].add(fold(stem))
        return dict(stems)

    def _is_capitalised_noun(self, stem):
        """Where nouns have capitals, only the dictionary can tell them from names."""
        return self.language.capitalises_nouns and stem.istitle() and any(
            article.headword == stem and "n" in article.tags and not GERMAN_NAME.search(" ".join(article.lines[:2]))
            for article in self.dictionary[fold(stem)])

    def _is_valid(self, word):
        confirmed = self.second_opinion is None or word in self.second_opinion or (
            self.usage.small[word] > 0 and any(self._meanings(word)))
        return (len(word) in LENGTHS and set(word) <= set(self.language.alphabet) and confirmed
                and self.exclusions.allows_word(word))

    def _frequency(self, word):
        return self.usage.total(word) if self.language.capitalises_nouns else self.usage.small[word]

    def _is_name_or_foreign(self, word):
        frequency = self._frequency(word)
        english = self.english_usage
        if self.usage.capitals[word] > frequency or english.small[word] > ENGLISH_RATIO * frequency:
            return True
        if self.language.capitalises_nouns:
            # A name is about as frequent in any language, and English shows it for what it is.
            return english.capitalised[word] > max(NAME_RATIO * english.small[word], frequency / NAME_RATIO)
        return frequency < FREQUENT and self.usage.capitalised[word] > NAME_RATIO * frequency

    def _meanings(self, word):
        """Yields (stem, text): the word's own meaning first, then those of its stems by their frequency."""
        stems = sorted(self.stems[word] - {word}, key=lambda stem: (-self._frequency(stem), stem))
        for stem in (word, *stems):
            text = self._explanation(stem) or " ".join(filter(None, (self._synonyms(stem), self._translations(stem))))
            if text:
                yield stem, text

    def _explanation(self, stem):
        for article in self.dictionary[stem]:
            if "pn" not in article.tags and (article.headword.islower() or self._is_capitalised_noun(article.headword)):
                for line in article.explanations():
                    if fold(line) != stem and not GARBLED.search(line) and self.exclusions.allows_text(line):
                        return sentence(line)
        return ""

    def _synonyms(self, stem):
        for sense in self.thesaurus[stem]:
            known = [term for term in sense if self._frequency(fold(term)) > 0]
            if text := self._listing(self.language.synonyms_label, known or sense):
                return text
        return ""

    def _translations(self, stem):
        terms = [term for article in self.glossary[stem] if article.headword.islower()
                 for term in article.translations()]
        return self._listing(self.language.glossary_label, terms)

    def _listing(self, label, terms):
        fit = [term for term in dict.fromkeys(terms) if self.exclusions.allows_text(term)]
        return f"{label} {', '.join(fit[:MAX_TERMS])}." if fit else ""
