"""Renders a mascot sheet with its frame list, the mascot's portrait or a letter particle.

The name of the PNG file that is asked for says which.
"""

import argparse
import string
import subprocess
from pathlib import Path

from animations import SHEETS
from drawing import Drawing, Joint, svg_document
from rig import Pose, draw_drubbie
from sheet import make_sheet

LETTERS = {f"{number:02}": letter for number, letter in enumerate(string.ascii_uppercase, 1)}
PORTRAIT = "drubbie_portrait"


def portrait():
    """Returns Drubbie waving in front of a disc."""
    middle = Joint(155 + 155j)
    drawing = Drawing()
    drawing.part("badge", middle.at(10j, scale=1.5))
    drawing.part("sparkle", middle.at(-104 + 50j, 10, 0.8))
    drawing.part("sparkle", middle.at(104 + 4j, -10))
    draw_drubbie(drawing, middle.at(138j), Pose(
        body=-92j, upright=1, near_hind=27 - 13j, far_hind=-27 - 13j, near_fore=14 - 78j, far_fore=-90 - 138j,
        near_elbow=26, far_elbow=-14, reach=0.2, tilt=6, face=3, gaze=1, mouth="grin"))
    return svg_document(744, 744, f'<g transform="scale(2.4)">\n{drawing.markup()}\n</g>')


def letter_particle(letter):
    """Returns a white letter, for a particle system to tint."""
    return svg_document(64, 64, '<text x="31" y="53" text-anchor="middle" font-family="Roboto" font-weight="900" '
                                f'font-style="italic" font-size="60" fill="#fff">{letter}</text>')


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("picture", type=Path, help="the PNG file to write")
    parser.add_argument("--converter", default="rsvg-convert", help="the program that renders SVG")
    arguments = parser.parse_args()
    picture = arguments.picture
    picture.parent.mkdir(parents=True, exist_ok=True)
    if picture.stem in SHEETS:
        svg, listing = make_sheet(SHEETS[picture.stem])
        picture.with_suffix(".plist").write_bytes(listing)
    elif picture.stem in LETTERS:
        svg = letter_particle(LETTERS[picture.stem])
    elif picture.stem == PORTRAIT:
        svg = portrait()
    else:
        parser.error(f"there is no picture called {picture.stem}")
    subprocess.run([arguments.converter, "--output", picture], input=svg.encode(), check=True)


if __name__ == "__main__":
    main()
