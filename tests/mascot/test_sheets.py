"""Checks that the mascot's sheets hold what the screens play."""

import itertools
import plistlib
import re
import unittest

from animations import SHEETS
from sheet import GUTTER, make_sheet

FRAME_COUNTS = {"blinkeye": 5, "headup_ears": 21, "looksup": 12, "looksup_ears": 12, "smiling_ears": 13,
                "moonwalk": 17, "move": 13, "tostand": 16, "knock": 35, "playtheape": 33, "fart": 18}


class SheetTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.sheets = [plistlib.loads(make_sheet(animation)[1])["frames"] for animation in SHEETS.values()]

    def test_every_frame_that_the_screens_play_exists(self):
        played = [f"{prefix}{number:02}.png" for prefix, count in FRAME_COUNTS.items() for number in range(count)]
        self.assertCountEqual(itertools.chain(*self.sheets), played)

    def test_different_frames_keep_a_gutter_between_them(self):
        for frames in self.sheets:
            cells = {tuple(map(int, re.findall(r"\d+", frame["frame"]))) for frame in frames.values()}
            for (x, y, width, height), (x2, y2, width2, height2) in itertools.combinations(cells, 2):
                self.assertGreaterEqual(max(x2 - x - width, x - x2 - width2, y2 - y - height, y - y2 - height2), GUTTER)

    def test_chained_animations_join_up(self):
        poses = {animation.frame_prefix: animation.moments for animation in SHEETS.values()}
        heads = ("blinkeye", "headup_ears", "looksup", "looksup_ears", "smiling_ears")
        for first, second in (*itertools.product(heads, heads), ("tostand", "knock"), ("knock", "playtheape")):
            self.assertEqual(poses[first][-1], poses[second][0], f"{first} to {second}")
        self.assertEqual(poses["tostand"][0], poses["move"][0])
        self.assertEqual(poses["playtheape"][-1], poses["move"][-1])


if __name__ == "__main__":
    unittest.main()
