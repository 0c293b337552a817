"""Checks that every asset file and text key that the game's sources name is among the built assets.

Usage: test_names.py SOURCE_FOLDER ASSET_FOLDER
"""

import json
import plistlib
import re
import sys
import unittest
from pathlib import Path

SOURCES, ASSETS = (Path(argument) for argument in sys.argv[1:3])

DEVICE_FOLDERS = ("iPhone5Backs", "backs3x5", "iPadBacks")
LANGUAGES = ("en", "fr", "it", "ru")
# A comment, a character or a string, with the call of text() around it or the plus sign before it.
TOKEN = re.compile(r"""//.*|'(?:\\.|[^'\\\n])'|(?P<call>\btext\()?(?P<joined>\+\s*)?"(?P<text>(?:\\.|[^"\\\n])*)"(?P<end>\))?""")
FIELD = re.compile(r"\{[^}]*\}")
FILE_NAME = re.compile(r"(?!_)[\w{}:/-]+\.(png|plist|ogg|mp3|ttf)")
TEXT_KEY = re.compile(r"(as|bs|c|cs|fs|gs|gos|hs|ls|mps|ms|mss|pie|sm|ss|ts)[A-Z0-9{][\w{}]+")


def missing(form, names):
    """Lists the string literals of this form that match none of the names.

    A format's field stands for any text, and so does whatever a literal is joined on to. A literal that is not
    looked up as it stands may be a stem, to which the code adds a number.
    """
    unknown = []
    checked = 0
    for source in sorted(SOURCES.rglob("*.cpp")) + sorted(SOURCES.rglob("*.h")):
        for token in TOKEN.finditer(source.read_text(encoding="utf-8")):
            literal = token["text"]
            if not literal or not form.fullmatch(literal):
                continue
            checked += 1
            ending = "" if token["call"] and token["end"] else r"[\d_]*"
            start = ".*" if token["joined"] else ""
            pattern = start + ".+".join(map(re.escape, FIELD.split(literal))) + ending
            if not any(re.fullmatch(pattern, name) for name in names):
                unknown.append(f"{source.name}: {literal}")
    assert checked, f"{SOURCES} names nothing like {form.pattern}"
    return unknown


def table(language):
    """Reads the texts of one language."""
    return json.loads((ASSETS / "LocalizationStrings" / f"{language}.json").read_text(encoding="utf-8"))


def names_on(device_folder):
    """Collects the names of the files and sheet frames that one device class can find."""
    names = set()
    for file in ASSETS.rglob("*.*"):
        if file.parent.name in set(DEVICE_FOLDERS) - {device_folder}:
            continue
        names |= {file.name, file.relative_to(ASSETS).as_posix()}
        if file.suffix == ".plist":
            names |= plistlib.loads(file.read_bytes()).get("frames", {}).keys()
    return names


class NamesTest(unittest.TestCase):
    """The sources and the assets agree."""

    maxDiff = None

    def test_every_file_exists_for_every_device_class(self):
        for folder in DEVICE_FOLDERS:
            self.assertEqual(missing(FILE_NAME, names_on(folder)), [], folder)

    def test_every_key_has_a_text(self):
        self.assertEqual(missing(TEXT_KEY, table("en")), [])

    def test_the_tables_have_the_same_keys(self):
        for language in LANGUAGES:
            self.assertEqual(set(table(language)), set(table("en")), language)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
