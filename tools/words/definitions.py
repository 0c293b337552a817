"""Puts a word's meanings together as one definition that fits the game's panel."""

MAX_BYTES = 300
MAX_MEANINGS = 2


def sentence(text):
    """The text on one line, with a capital at the start and a stop at the end."""
    text = " ".join(text.split()).rstrip(".,;: ")
    return text[0].upper() + text[1:] + ("" if text[-1] in "!?…" else ".")


def capitals(word):
    """The word as the game shows it. Python would turn ß into two letters."""
    return "".join(letter if letter == "ß" else letter.upper() for letter in word)


def compose(word, meanings):
    """Joins the first meanings that fit. One that belongs to another stem names it.

    `meanings` has a (stem, texts) pair for each reading of the word. Every reading's first text goes before any second.
    """
    numbered = [(number, stem, text) for stem, texts in meanings for number, text in enumerate(texts)]
    parts = []
    current_stem = word
    for _, stem, text in sorted(numbered, key=lambda meaning: meaning[0]):
        part = text if stem == current_stem else f"{capitals(stem)}: {text}"
        if len(parts) < MAX_MEANINGS and len(" ".join([*parts, part]).encode()) <= MAX_BYTES:
            parts.append(part)
            current_stem = stem
    return " ".join(parts)
