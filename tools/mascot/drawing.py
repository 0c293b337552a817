"""A vector drawing that knows its own extent, so that frames are trimmed before they are rendered."""

import cmath
import math
import re
from dataclasses import dataclass
from pathlib import Path
from xml.etree import ElementTree

PARTS_FILE = Path(__file__).resolve().parents[2] / "assets" / "mascot" / "parts.svg"
OUTLINE_COLOUR = "#543159"
OUTLINE_WIDTH = 3.6
SAMPLES = [step / 12 for step in range(13)]


def turn(degrees):
    """Returns the factor that turns a point clockwise. Points are complex numbers, with y downwards."""
    return cmath.rect(1, math.radians(degrees))


@dataclass(frozen=True)
class Joint:
    """A place to hang parts on: an origin and the directions of its two axes."""

    origin: complex = 0
    across: complex = 1
    down: complex = 1j

    def point(self, local):
        """Returns where a point given from this joint lies in the drawing."""
        return self.origin + self.across * local.real + self.down * local.imag

    def at(self, local=0, angle=0, scale=1, squash=1):
        """Returns a joint that hangs on this one. The squash scales its height alone."""
        axis = turn(angle) * scale
        return Joint(self.point(local), self.point(axis) - self.origin, self.point(axis * 1j * squash) - self.origin)

    def mirrored(self):
        """Returns this joint with left and right exchanged."""
        return Joint(self.origin, -self.across, self.down)


def curve_points(controls):
    """Returns points along a Bézier curve of any degree."""
    degree = len(controls) - 1
    return [sum(math.comb(degree, i) * t**i * (1 - t)**(degree - i) * control for i, control in enumerate(controls))
            for t in SAMPLES]


def _commands(shape):
    """Returns an ellipse or a path as a list of (command letter, points)."""
    if shape.tag.endswith("ellipse"):
        x, y, rx, ry = (float(shape.get(key)) for key in ("cx", "cy", "rx", "ry"))
        oval = Joint(complex(x, y), rx, ry * 1j)
        quarter = (1 + 0.5523j, 0.5523 + 1j, 1j)
        return [("M", [oval.point(1)]), *(("C", [oval.point(p * 1j**i) for p in quarter]) for i in range(4)), ("Z", [])]
    return [(letter, [complex(*map(float, pair.split(","))) for pair in pairs.split()])
            for letter, pairs in re.findall(r"([A-Za-z])([^A-Za-z]*)", shape.get("d"))]


def _load_parts():
    """Returns each part's shapes as (commands, paint), by the part's name."""
    return {
        group.get("id"): [(_commands(shape), {key: shape.get(key) for key in ("fill", "stroke") if shape.get(key)})
                          for shape in group]
        for group in ElementTree.parse(PARTS_FILE).iterfind(".//{*}g")
    }


PARTS = _load_parts()


class Drawing:
    """Shapes from back to front. Their points are moved, never their pen, so all outlines have one weight."""

    def __init__(self):
        self._elements = []
        self._extremes = []

    def part(self, name, joint, **paint):
        """Adds a part. The paint supplies what the part leaves open."""
        for commands, own_paint in PARTS[name]:
            self.path(commands, joint, **(paint | own_paint))

    def path(self, commands, joint, width=OUTLINE_WIDTH, cap="round", fill="none", stroke=OUTLINE_COLOUR):
        """Adds a path made of (command letter, points)."""
        words, pen = [], []
        for letter, local in commands:
            points = [joint.point(point) for point in local]
            words.append(letter + " ".join(f"{point.real:.2f},{point.imag:.2f}" for point in points))
            if points:
                for point in points if letter == "M" else curve_points(pen + points):
                    self._extremes += [point - width * (0.5 + 0.5j), point + width * (0.5 + 0.5j)]
                pen = points[-1:]
        self._elements.append(f'<path d="{" ".join(words)}" fill="{fill}" stroke="{stroke}" '
                              f'stroke-width="{width:g}" stroke-linecap="{cap}" stroke-linejoin="round"/>')

    def bounds(self):
        """Returns (left, top, right, bottom) of all that is drawn."""
        xs, ys = [point.real for point in self._extremes], [point.imag for point in self._extremes]
        return min(xs), min(ys), max(xs), max(ys)

    def markup(self):
        """Returns the shapes as SVG elements."""
        return "\n".join(self._elements)


def svg_document(width, height, content):
    """Returns an SVG file of the given size in pixels."""
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}">\n{content}\n</svg>\n'
