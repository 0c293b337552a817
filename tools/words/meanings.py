"""Turns the entries of a dictionary, a thesaurus or a glossary into sentences that a player can read."""

import re
from collections import Counter

from definitions import sentence
from exclusions import Exclusions
from languages import fold

# Anything shorter is only a label that tells senses apart, such as "Anatomy".
MIN_EXPLANATION_WORDS = 2
MAX_SENSES = 3
MAX_TERMS = 5
# So many offensive synonyms show that the whole sense is slang, its harmless-looking terms too.
SLANG_TERMS = 2
# A word is a noun when so many nouns consist of it and, before it, a word of at least so many letters.
MIN_COMPOUNDS = 2
MIN_COMPOUND_START = 4
# Leftover markup, a specialist's sense in brackets, or a text that leans on another.
GARBLED = re.compile(r"[][{}|<>=#*_→]|^\W|:$|http|finition manquante|definizione mancante")
GERMAN_NAME = re.compile(r"(Vor|Nach|Familien)name\b")


class Dictionary:
    """Explanations in the language itself."""

    def __init__(self, articles, capitalises_nouns):
        self.articles = articles
        self.capitalises_nouns = capitalises_nouns
        self.nouns = {word for word, its_articles in articles.items() if any(map(self._is_noun, its_articles))}
        self.compounds = Counter(noun[cut:] for noun in self.nouns for cut in range(MIN_COMPOUND_START, len(noun))
                                 if noun[:cut] in articles)

    def knows_noun(self, word):
        """Where nouns have capitals, only the dictionary can tell them from names, which end no compounds."""
        return word in self.nouns or self.compounds[word] >= MIN_COMPOUNDS

    def _is_noun(self, article):
        # A name keeps its capital in translation.
        return (self.capitalises_nouns and article.headword.istitle() and "n" in article.tags
                and article.first_translation()[:1].islower() and not GERMAN_NAME.search(" ".join(article.lines[:2])))

    def explain(self, stem, exclusions):
        """Returns a sentence for each sense that is fit to show."""
        lines = (line for article in self.articles.get(stem, ()) if article.headword.islower() or self._is_noun(article)
                 for line in article.explanations())
        return [sentence(line) for line in dict.fromkeys(lines)
                if len(line.split()) >= MIN_EXPLANATION_WORDS and not GARBLED.search(line)
                and line.count("(") == line.count(")") and exclusions.allows_text(line)]


class Thesaurus:
    """Synonyms in the language itself."""

    def __init__(self, senses, language, frequency):
        """`frequency` tells how often a word is used."""
        self.senses = senses
        self.language = language
        self.frequency = frequency

    def explain(self, stem, exclusions):
        """Returns a sentence with a few synonyms for each of the first senses, or nothing."""
        if stem in exclusions.stereotyped or exclusions.is_delicate(stem):
            return ""
        senses = [sense for sense in self.senses.get(stem, ())
                  if sum(exclusions.is_offensive(fold(term)) for term in sense) < SLANG_TERMS]
        # Rare words explain little, so they are the last resort.
        familiar = [[term for term in sense if self.frequency(fold(term))] for sense in senses]
        senses = list(filter(None, familiar if any(familiar) else senses))[:MAX_SENSES]
        shown = set()
        parts = []
        for sense in senses:
            if not self.language.synonyms_are_ranked:
                sense = sorted(sense, key=lambda term: self._distance(stem, term))
            terms = [term for term in dict.fromkeys(sense) if term not in shown and exclusions.allows_synonym(term)]
            terms = terms[:MAX_TERMS + 1 - len(senses)]
            shown.update(terms)
            parts.append(", ".join(terms))
        return f"{self.language.synonyms_label} {'; '.join(filter(None, parts))}." if shown else ""

    def _distance(self, stem, term):
        """A close synonym names the stem in turn, and few words besides."""
        its_synonyms = [synonym for sense in self.senses.get(term, ()) for synonym in sense]
        return stem not in its_synonyms, len(its_synonyms)


class Glossary:
    """Translations into English."""

    def __init__(self, articles, language, english_usage):
        self.articles = articles
        self.label = language.glossary_label
        self.usage = english_usage
        self.exclusions = Exclusions.read("en", {})

    def explain(self, stem):
        """Returns a sentence with a few translations, or nothing."""
        terms = (term for article in self.articles.get(stem, ()) if article.headword.islower()
                 for term in article.translations())
        # Some of the glossaries run words together.
        fit = [term for term in dict.fromkeys(terms)
               if all(map(self.usage.total, fold(term).split())) and self.exclusions.allows_text(term)]
        return f"{self.label} {', '.join(fit[:MAX_TERMS])}." if fit else ""
