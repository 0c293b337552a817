"""The vocabulary of a language other than English: which words are valid, which are common, and what they mean."""

from collections import defaultdict

import hunspell
from definitions import compose
from exclusions import Exclusions
from languages import LANGUAGES, LENGTHS, fold
from meanings import Dictionary, Glossary, Thesaurus
from references import read_dictionary, read_thesaurus
from usage import Usage
from word_list import Word

# Occurrences per million from which a word is common although no reference work explains it.
FREQUENT = 8
# A word that has a capital this many times as often as not is known as a name.
NAME_RATIO = 4
# A word that English uses this many times as often was counted in English titles and quotations.
ENGLISH_RATIO = 5


class Vocabulary:
    """Weighs a language's spelling dictionary, word counts and reference works against each other."""

    def __init__(self, language, share):
        self.language = language
        self.usage = Usage.read(share, language.model)
        self.english_usage = Usage.read(share, LANGUAGES["en"].model)
        self.dictionary = Dictionary(read_dictionary(share, language.dictionary), language.capitalises_nouns)
        self.everyday = language.everyday_words()
        self.stems = self._read_stems(share)
        self.stems_in_use = {stem for word, stems in self.stems.items() if self._frequency(word) for stem in stems}
        self.exclusions = Exclusions.read(language.code, self.stems)
        self.plain_list = set()
        if language.word_list:
            self.plain_list.update((share / "dict" / language.word_list).read_text(encoding="utf-8").split())
        thesaurus = read_thesaurus(share, language.thesaurus, set(self.stems).union(*self.stems.values()))
        self.thesaurus = Thesaurus(thesaurus, language, self._frequency)
        self.glossary = Glossary(read_dictionary(share, language.glossary), language, self.english_usage)

    def words(self):
        """Yields every word that the game accepts."""
        for word in filter(self._is_valid, self.stems):
            definition = compose(word, self._meanings(word))
            if self._is_attested(word, definition):
                yield Word(word, self._is_common(word, definition), self._frequency(word), definition)

    def _read_stems(self, share):
        texts = ((share / f"hunspell/{self.language.spelling}.{kind}").read_text(encoding="utf-8")
                 for kind in ("aff", "dic"))
        forms = hunspell.expand(*texts, max(LENGTHS), self.language.ignored_flags)
        stems = defaultdict(set, {word: {word} for word in self.everyday})
        for form, its_stems in forms.items():
            for stem in its_stems:
                if readings := self._readings(form, stem, forms):
                    stems[fold(form)].update(readings)
        return dict(stems)

    def _readings(self, form, stem, forms):
        """The stems that one form of the spelling dictionary stands for. A name has none."""
        is_small = form.islower() and stem.islower()
        if not self.language.capitalises_nouns:
            singulars = filter(self._frequency, self.language.singulars(form) & forms.keys())
            return {fold(stem), *singulars} if is_small else set()
        if form.istitle():
            candidates = {fold(form), fold(stem), *self.language.singulars(fold(stem))}
            return set(filter(self.dictionary.knows_noun, candidates))
        return {fold(stem)} if is_small else set()

    def _is_valid(self, word):
        return len(word) in LENGTHS and set(word) <= set(self.language.alphabet) and self.exclusions.allows_word(word)

    def _is_attested(self, word, definition):
        """Spelling dictionaries hold words that nobody uses, so another source has to know it."""
        if word in self.everyday:
            return True
        if self.language.word_list and word not in self.plain_list:
            return bool(definition) and self._frequency(word) > 0
        return bool(definition) or not self.stems_in_use.isdisjoint(self.stems[word])

    def _is_common(self, word, definition):
        is_used = self._frequency(word) > (0 if definition else FREQUENT) and not self._is_name_or_foreign(word)
        return word in self.everyday or (is_used and not self.exclusions.is_delicate(word))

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
        """Yields (stem, texts) for the word itself, then for its stems by their frequency."""
        stems = sorted(self.stems[word] - {word}, key=lambda stem: (-self._frequency(stem), stem))
        for stem in (word, *stems):
            related = f"{self.thesaurus.explain(stem, self.exclusions)} {self.glossary.explain(stem)}".strip()
            yield stem, self.dictionary.explain(stem, self.exclusions) + ([related] if related else [])
