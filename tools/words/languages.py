"""The eight languages, and which files describe each of them."""

from dataclasses import dataclass
from pathlib import Path

from sections import read_sections

LENGTHS = range(4, 8)
LATIN = "abcdefghijklmnopqrstuvwxyz"
WITHOUT_UMLAUTS = str.maketrans("äöü", "aou")


@dataclass(frozen=True)
class Language:
    """A language's letters and sources. English has sources of its own: see english.py."""

    code: str
    alphabet: str
    # Word counts, in onboard/models.
    model: str
    # The spelling dictionary in hunspell/, and its affix flags that attach pronouns.
    spelling: str = ""
    ignored_flags: frozenset = frozenset()
    # A plain list in dict/, as a second opinion where the spelling dictionary is too generous.
    word_list: str = ""
    # A dictionary in dictd/ that explains each word in the language itself, beside a translation that goes unused.
    dictionary: str = ""
    # Synonyms in mythes/, and what a definition calls them.
    thesaurus: str = ""
    synonyms_label: str = ""
    # Whether the thesaurus puts the closest synonyms first.
    synonyms_are_ranked: bool = True
    # Translations into English in dictd/, and what a definition calls them.
    glossary: str = ""
    glossary_label: str = ""
    capitalises_nouns: bool = False
    # (plural, singular) endings, where the spelling dictionary does not lead from the one to the other.
    plural_endings: tuple = ()

    def everyday_words(self):
        """The words that are common whatever the word counts say."""
        return set(read_sections(Path(__file__).parent / "everyday.txt")[self.code])

    def singulars(self, word):
        """The spellings that the word may be the plural of."""
        plain = word.translate(WITHOUT_UMLAUTS)
        return {plain.removesuffix(plural) + singular for plural, singular in self.plural_endings
                if plain.endswith(plural) and (singular or plain != word)}


# The order fixes the word ids.
LANGUAGES = {language.code: language for language in (
    Language("da", LATIN + "æøåé", "da_DK", spelling="da_DK", word_list="danish",
             thesaurus="th_da_DK", synonyms_label="Beslægtede ord:",
             glossary="freedict-dan-eng", glossary_label="På engelsk:"),
    Language("de", LATIN + "äöüß", "de_DE", spelling="de_DE", dictionary="freedict-deu-fra",
             thesaurus="th_de_DE_v2", synonyms_label="Synonyme:", capitalises_nouns=True,
             plural_endings=(("", ""), ("e", ""), ("er", ""), ("en", "a"), ("en", "um"))),
    Language("en", LATIN, "en_US"),
    Language("es", LATIN + "áéíóúüñ", "es_ES", spelling="es_ES",
             ignored_flags=frozenset(map(chr, range(ord("À"), ord("ÿ") + 1))),
             thesaurus="th_es_ES_v2", synonyms_label="Sinónimos:",
             glossary="freedict-spa-eng", glossary_label="En inglés:"),
    Language("fr", LATIN + "àâçéèêëîïôùûü", "fr_FR", spelling="fr", word_list="french",
             dictionary="freedict-fra-ita", thesaurus="thes_fr", synonyms_label="Synonymes :"),
    Language("it", LATIN + "àèéìòù", "it_IT", spelling="it_IT", word_list="italian",
             dictionary="freedict-ita-fin", thesaurus="th_it_IT_v2", synonyms_label="Sinonimi:",
             plural_endings=(("i", "o"), ("i", "e"), ("e", "a"), ("hi", "o"), ("he", "a"))),
    Language("pt", LATIN + "áàâãçéêíóôõú", "pt_PT", spelling="pt_PT",
             thesaurus="th_pt_PT_v2", synonyms_label="Sinónimos:", synonyms_are_ranked=False,
             glossary="freedict-por-eng", glossary_label="Em inglês:"),
    Language("ru", "абвгдежзийклмнопрстуфхцчшщъыьэюя", "ru_RU", spelling="ru_RU",
             thesaurus="th_ru_RU_v2", synonyms_label="Близкие слова:"),
)}


def fold(word):
    """The spelling by which words are compared. Like most Russian print, the game writes ё as е."""
    return word.lower().replace("ё", "е").replace("œ", "oe")
