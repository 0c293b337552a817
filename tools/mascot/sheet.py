"""Trims an animation's frames and packs them into a sheet: an SVG picture and the list of its frames."""

import math
import plistlib
from dataclasses import dataclass

from animations import FRAME_SIZE
from drawing import Drawing, svg_document

LARGEST_SIDE = 2048
GUTTER = 2


@dataclass
class Cell:
    """A trimmed drawing. All is in pixels: left and top within the full frame, x and y within the sheet."""

    markup: str
    left: int
    top: int
    width: int
    height: int
    x: int = 0
    y: int = 0


def _trim(name, drawing, density):
    left, top, right, bottom = drawing.bounds()
    if left < 0 or top < 0 or right > FRAME_SIZE[0] or bottom > FRAME_SIZE[1]:
        raise ValueError(f"{name} reaches outside its frame: {drawing.bounds()}")
    left, top = math.floor(left * density), math.floor(top * density)
    return Cell(drawing.markup(), left, top, math.ceil(right * density) - left, math.ceil(bottom * density) - top)


def _shelve(cells, width):
    """Places the cells in rows, the tallest first, and returns the height that they take."""
    x, y, bottom = GUTTER, GUTTER, GUTTER
    for cell in sorted(cells, key=lambda cell: -cell.height):
        if x + cell.width + GUTTER > width:
            x, y = GUTTER, bottom
        cell.x, cell.y = x, y
        x += cell.width + GUTTER
        bottom = max(bottom, y + cell.height + GUTTER)
    return bottom


def _pack(cells):
    """Places the cells on the sheet that takes the least memory, and returns its size."""
    widths = range(max(cell.width for cell in cells) + 2 * GUTTER, LARGEST_SIDE + 1)
    fitting = [(width * height, width) for width in widths if (height := _shelve(cells, width)) <= LARGEST_SIDE]
    if not fitting:
        raise ValueError(f"the frames need more than {LARGEST_SIDE} x {LARGEST_SIDE} pixels")
    _, width = min(fitting)
    return width, _shelve(cells, width)


def _braces(*values):
    return "{" + ",".join(value if isinstance(value, str) else f"{value:g}" for value in values) + "}"


def _describe(cell, density):
    return {
        "frame": _braces(_braces(cell.x, cell.y), _braces(cell.width, cell.height)),
        "sourceSize": _braces(*FRAME_SIZE),
        "sourceRect": _braces(_braces(cell.left / density, cell.top / density),
                              _braces(cell.width / density, cell.height / density)),
    }


def make_sheet(animation):
    """Returns the sheet's SVG text and its property list."""
    cells, frames = {}, {}
    for number, moment in enumerate(animation.moments):
        name = f"{animation.frame_prefix}{number:02}.png"
        drawing = Drawing()
        animation.draw(drawing, moment)
        frames[name] = cells.setdefault(drawing.markup(), _trim(name, drawing, animation.density))
    width, height = _pack(cells.values())
    content = "\n".join(f'<g transform="translate({cell.x - cell.left} {cell.y - cell.top}) '
                        f'scale({animation.density})">\n{cell.markup}\n</g>' for cell in cells.values())
    listing = {"frames": {name: _describe(cell, animation.density) for name, cell in frames.items()}}
    return svg_document(width, height, content), plistlib.dumps(listing)
