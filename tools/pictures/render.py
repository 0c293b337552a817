#!/usr/bin/env python3
"""Renders one picture: fills in its SVG template and hands the result to rsvg-convert.

assets/pictures/README.md describes the templates.
"""

import argparse
import math
import re
import subprocess
import sys
from pathlib import Path

PARTS = Path(__file__).resolve().parents[2] / "assets" / "pictures" / "parts"

PALETTE = {
    "cherry": "#a03c54",
    "purple": "#543159",
    "aqua": "#4cccbd",
    "cream": "#f6fecd",
    "orange": "#e07555",
    "white": "#ffffff",
    "gold": "#fbcb4f",
    "teal": "#25978f",
    "peach": "#fbc9a4",
    "grey": "#e6e4d4",
    "blue": "#4a6cc0",
    "sky": "#2590cf",
}

INK = f'stroke="{PALETTE["purple"]}" stroke-width="8" stroke-linejoin="round" stroke-linecap="round"'

MARKUP = re.compile(r"<\?(let|default)\s+(\w+)\s*=(.*?)\?>|\{\{(.*?)\}\}", re.DOTALL)
SIZE = re.compile(r'<svg [^>]*?width="(\d+)" height="(\d+)"')


def mix(colour, other, share):
    """Returns the colour that lies `share` of the way from `colour` to `other`."""
    pairs = zip(bytes.fromhex(colour[1:]), bytes.fromhex(other[1:]))
    return "#" + bytes(round(start + (end - start) * share) for start, end in pairs).hex()


def shade(colour):
    """Returns the colour's darker tone, for edges and shadows."""
    return mix(colour, "#32193a", 0.28)


def tint(colour):
    """Returns the colour's lighter tone, for highlights."""
    return mix(colour, "#ffffff", 0.4)


def as_text(value):
    """Writes a value into the SVG. The items of a list or tuple follow each other."""
    if isinstance(value, (list, tuple)):
        return " ".join(map(as_text, value))
    return f"{value:g}" if isinstance(value, float) else str(value)


class Templates:
    """Fills in templates, and remembers which files it has read."""

    def __init__(self, window):
        self.files_read = set()
        self.names = {**PALETTE, "ink": INK, "mix": mix, "shade": shade, "tint": tint, "math": math}
        self.names.update({path.stem: self.part(path) for path in PARTS.glob("*.svg")})
        if window:
            self.names.update(W=window[0], H=window[1], tablet=window[0] / window[1] >= 0.7)

    def picture(self, path):
        """Returns the finished SVG of the picture at `path`."""
        if size := SIZE.search(path.read_text(encoding="utf-8")):
            self.names.update(width=int(size[1]), height=int(size[2]))
        return self.fill(path, {}).strip()

    def part(self, path):
        """Returns the function by which a template draws the part at `path`."""

        def draw(x=0, y=0, scale=1, turn=0, **arguments):
            drawing = self.fill(path, arguments)
            return f'<g transform="translate({x} {y}) rotate({turn}) scale({scale})">{drawing}</g>'

        return draw

    def fill(self, path, arguments):
        """Returns the file's text with its expressions worked out."""
        self.files_read.add(path)
        scope = {**self.names, **arguments}

        def replace(match):
            keyword, name, definition, expression = match.groups()
            try:
                value = eval(f"({definition or expression})", scope)
            except Exception as error:
                sys.exit(f"{path}: {match.group()}: {error}")
            if not keyword:
                return as_text(value)
            if keyword == "let" or name not in arguments:
                scope[name] = value
            return ""

        return MARKUP.sub(replace, path.read_text(encoding="utf-8"))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("source", type=Path)
    parser.add_argument("picture", type=Path)
    parser.add_argument("--window", type=int, nargs=2, metavar=("WIDTH", "HEIGHT"))
    parser.add_argument("--converter", default="rsvg-convert")
    parser.add_argument("--depfile", type=Path, help="where to list the files that the picture is made from")
    options = parser.parse_args()

    templates = Templates(options.window)
    svg = templates.picture(options.source.resolve())
    options.picture.parent.mkdir(parents=True, exist_ok=True)
    result = subprocess.run([options.converter, "--output", options.picture], input=svg.encode(), check=False)
    if options.depfile:
        target, *sources = (str(path).replace(" ", "\\ ") for path in [options.picture, *sorted(templates.files_read)])
        options.depfile.write_text(f"{target}: {' '.join(sources)}\n", encoding="utf-8")
    return result.returncode


if __name__ == "__main__":
    sys.exit(main())
