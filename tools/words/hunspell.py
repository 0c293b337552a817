"""Expands a Hunspell spelling dictionary into the short words that it allows, each with its stems."""

import re
from collections import defaultdict
from typing import NamedTuple

# Entries whose tags call them a name, an abbreviation, a numeral, a fragment or part of a fixed phrase.
NOT_A_WORD = re.compile(r"po:(npr|prn|patr|loc|nbro|pfx|sfx|err)|CAT=(np|pref)|subcat=rom|ABR=|st:[A-ZÆØÅ]")
# An irregular form is an entry of its own that names its stem.
NAMED_STEM = re.compile(r"st:(\w+)|\[\$(\w+)\$")
# The tag of the Danish -s, which any noun can take and no word game accepts.
GENITIVE = "+GENITIV"


class Affix(NamedTuple):
    """One rule: where the condition matches, `strip` gives way to `add`."""

    strip: str
    add: str
    condition: re.Pattern
    flags: frozenset


class AffixFile:
    """The prefix and suffix rules of a dictionary, and the flags that have a special meaning."""

    def __init__(self, text):
        self.settings = {}
        self.rules = {"PFX": defaultdict(list), "SFX": defaultdict(list)}
        for fields in map(str.split, text.splitlines()):
            if len(fields) == 2:
                self.settings[fields[0]] = fields[1]
            elif len(fields) >= 5 and fields[0] in self.rules and fields[2] not in ("Y", "N"):
                if not any(GENITIVE in tag for tag in fields[5:]):
                    self._add_rule(*fields[:5])
        self.unusable = self._special("FORBIDDENWORD", "ONLYINCOMPOUND", "NOSUGGEST", "KEEPCASE")
        self.incomplete = self._special("NEEDAFFIX", "CIRCUMFIX") | self.unusable

    def _special(self, *names):
        return {self.settings[name] for name in names if name in self.settings}

    def _add_rule(self, kind, flag, strip, add, condition):
        add, _, flags = add.partition("/")
        strip, add = ("" if part == "0" else part for part in (strip, add))
        if add.isalpha() or not add:
            pattern = re.compile(f"^{condition}" if kind == "PFX" else f"{condition}$")
            self.rules[kind][flag].append(Affix(strip, add, pattern, frozenset(self.split_flags(flags))))

    def split_flags(self, text):
        """Cuts a run of flags apart, in whichever notation the file uses."""
        notation = self.settings.get("FLAG")
        if notation == "num":
            return text.split(",")
        return re.findall("..", text) if notation == "long" else list(text)

    def suffixed(self, stem, flags, longest):
        """Yields the stem's forms of at most `longest` letters."""
        room = longest - len(stem)
        for flag in flags:
            for strip, add, condition, next_flags in self.rules["SFX"].get(flag, ()):
                if (len(add) - len(strip) <= room and stem.endswith(strip) and condition.search(stem)
                        and self.incomplete.isdisjoint(next_flags)):
                    yield stem.removesuffix(strip) + add

    def prefixed(self, stem, flags):
        """Yields the new stems that prefixes make of this one."""
        for flag in flags:
            for strip, add, condition, next_flags in self.rules["PFX"].get(flag, ()):
                if add and condition.search(stem) and self.incomplete.isdisjoint(next_flags):
                    yield add + stem.removeprefix(strip)


def expand(affix_text, dictionary_text, longest, ignored_flags=()):
    """Returns the stems of every form of at most `longest` letters, in the dictionary's own case."""
    affixes = AffixFile(affix_text)
    stems = defaultdict(set)
    # An ending can be shorter than the one that it replaces, but not by more than this.
    longest_stem = longest + 4
    for line in dictionary_text.splitlines()[1:]:
        entry, tags = re.match(r"(\S*)(.*)", line).groups()
        word, _, flag_text = entry.partition("/")
        if len(word) > longest_stem or not word.isalpha() or NOT_A_WORD.search(tags):
            continue
        flags = [flag for flag in affixes.split_flags(flag_text) if flag not in ignored_flags]
        if not affixes.unusable.isdisjoint(flags):
            continue
        named = NAMED_STEM.search(tags)
        for base in (word, *affixes.prefixed(word, flags)):
            forms = list(affixes.suffixed(base, flags, longest))
            if len(base) <= longest and affixes.incomplete.isdisjoint(flags):
                forms.append(base)
            for form in forms:
                stems[form].add(named[named.lastindex] if named and base == word else base)
    return dict(stems)
