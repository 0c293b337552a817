"""Makes one language's word lists, of 4 to 7 letters, and prints their figures. Fails if one falls short."""

import argparse
import sys
from pathlib import Path

from english import english_words
from languages import LANGUAGES, LENGTHS
from vocabulary import Vocabulary
from word_list import WordList


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("language", choices=LANGUAGES)
    parser.add_argument("share", type=Path, help="usr/share of the unpacked data packages")
    parser.add_argument("destination", type=Path)
    arguments = parser.parse_args()

    language = LANGUAGES[arguments.language]
    if language.code == "en":
        words = list(english_words(language, arguments.share))
    else:
        words = list(Vocabulary(language, arguments.share).words())
    word_lists = [WordList(language.code, length, words) for length in LENGTHS]
    for word_list in word_lists:
        print(word_list.figures())
        if shortfall := word_list.shortfall():
            sys.exit(f"The word list {word_list.name} falls short: {shortfall}.")

    arguments.destination.mkdir(parents=True, exist_ok=True)
    for word_list in word_lists:
        (arguments.destination / f"{word_list.name}.tsv").write_text("".join(word_list.lines()), encoding="utf-8")


if __name__ == "__main__":
    main()
