"""Readers for the reference works that meanings come from: MyThes thesauri and FreeDict dictionaries."""

import codecs
import gzip
import re
from collections import defaultdict
from typing import NamedTuple

from languages import fold

BASE64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"
SENSE_NUMBER = re.compile(r"^\d+\. ")
NEXT_SENSE = re.compile(r"(^| )\d+\.$")
# A thesaurus's other remarks mark slang, dialect, opposites and narrower terms.
HARMLESS_REMARK = re.compile(r" \((Hauptform|geh\.|m\.|f\.|adj\.|tr\.|intr\.)\)")
PLAIN_TERM = re.compile(r"[^\W\d]+( [^\W\d]+)?")


class Article(NamedTuple):
    """A dictionary's entry: the headword in its own case, tags such as "n" and "masc", and the lines below."""

    headword: str
    tags: list
    lines: list

    def translations(self):
        """The terms of an article that holds nothing but translations."""
        return [term for line in self.lines for term in SENSE_NUMBER.sub("", line).split(", ")
                if PLAIN_TERM.fullmatch(term)]

    def first_translation(self):
        """The line that translates the first sense."""
        return SENSE_NUMBER.sub("", "".join(self.lines[:1]))

    def explanations(self):
        """The lines in the headword's own language, of an article in which they follow the translations."""
        return [line for line in self.lines[1:] if not SENSE_NUMBER.match(line) and not NEXT_SENSE.search(line)]


def index_number(digits):
    """Decodes an offset or a length of a dictd index."""
    number = 0
    for digit in digits:
        number = number * len(BASE64) + BASE64.index(digit)
    return number


def read_dictionary(share, name):
    """Returns the articles of each folded headword."""
    articles = defaultdict(list)
    if not name:
        return articles
    text = gzip.decompress((share / f"dictd/{name}.dict.dz").read_bytes())
    for row in (share / f"dictd/{name}.index").read_text(encoding="utf-8").splitlines():
        start, length = map(index_number, row.split("\t")[1:3])
        head, *lines = (line.strip() for line in text[start:start + length].decode().splitlines())
        headword = re.split(" [/<]", head)[0]
        tags = re.findall(r"\w+", head.partition("<")[2])
        articles[fold(headword)].append(Article(headword, tags, lines))
    return articles


def read_thesaurus(share, name, wanted):
    """Returns the senses of each wanted word. A sense is a list of synonyms."""
    encoding, _, body = (share / f"mythes/{name}.dat").read_bytes().removeprefix(codecs.BOM_UTF8).partition(b"\n")
    senses = defaultdict(list)
    headword = ""
    for line in body.decode(encoding.decode().strip(), errors="replace").splitlines():
        kind, *terms = line.split("|")
        if len(terms) == 1 and terms[0].isdigit():
            headword = fold(kind)
        elif headword in wanted and kind != "(антоним)":
            terms = (HARMLESS_REMARK.sub("", term).strip() for term in terms)
            senses[headword].append([term for term in terms if PLAIN_TERM.fullmatch(term) and fold(term) != headword])
    return senses
