"""Drubbie's skeleton: what a pose is, and how the parts are put together for it."""

import cmath
import math
from dataclasses import dataclass, fields, replace
from functools import partial

from drawing import OUTLINE_WIDTH, turn

COAT = "#fff"
SHADED_COAT = "#e4dbea"
LEG_WIDTH = 24


@dataclass(frozen=True)
class Pose:
    """Drubbie facing left. Places are measured from the ground beneath him, and angles are clockwise degrees."""

    body: complex = 8 - 80j
    upright: float = 0  # 0 on all fours, 1 on his hind legs
    lean: float = 0
    tail: float = 0
    near_fore: complex = -16 - 13j
    far_fore: complex = -38 - 15j
    near_hind: complex = 48 - 13j
    far_hind: complex = 24 - 15j
    near_elbow: float = 0  # how far a fore leg bows outwards
    far_elbow: float = 0
    near_heel: float = 0  # how far a hind hoof is tipped onto its toe
    far_heel: float = 0
    reach: float = 0  # how far the far fore hoof comes out towards the player, 0 to 1
    impact: float = 0  # size of the marks round that hoof
    head: complex = 0  # from its usual place on the shoulders
    tilt: float = 0
    face: complex = 0  # moves the features over the skull, which turns the head
    gaze: complex = 0
    lids: float = 0  # 0 open, 1 shut
    near_ear: float = 0  # outwards
    far_ear: float = 0
    mane: float = 0
    sparkle: float = 0  # size of the glint on the horn
    eyes: str = "open"  # or happy, wink, shades
    mouth: str = "smile"  # or grin, oh, tongue

    def but(self, **changes):
        """Returns this pose with some values changed."""
        return replace(self, **changes)

    def towards(self, other, share):
        """Returns the pose that lies the given share of the way to another."""
        def between(start, end):
            if isinstance(start, str):
                return start if share < 0.5 else end
            return mix(start, end, share)

        return Pose(*(between(getattr(self, field.name), getattr(other, field.name)) for field in fields(self)))


def mix(start, end, share):
    """Returns the number or point that lies the given share of the way from start to end."""
    return start + (end - start) * share


def _draw_eyes(drawing, face, pose):
    if pose.eyes == "shades":
        drawing.part("shades", face)
        return
    for place, scale, squint, winks in ((-27 - 11j, 0.9, 1.4, False), (14 - 8j, 1, -1.8, True)):
        eye = face.at(place, scale=scale)
        if pose.eyes == "happy" or (pose.eyes == "wink" and winks):
            drawing.part("eye-happy", eye)
        elif pose.lids > 0.75:
            drawing.part("eye-shut", eye)
        else:
            eye = eye.at(6j * pose.lids, squash=1 - pose.lids)
            drawing.part("eye-open", eye)
            drawing.part("pupil", eye.at(pose.gaze + squint))


def draw_head(drawing, head, pose):
    """Draws the head round a joint in the middle of the skull."""
    face = head.at(pose.face)
    crown = head.at(pose.face * 0.4)
    horn = crown.at(-7 - 49j, -9)
    drawing.part("mane", head.at(24 - 30j, pose.mane))
    drawing.part("ear", head.at(-31 - 37j, -32 - pose.far_ear, 0.92))
    drawing.part("ear", head.at(33 - 37j, 28 + pose.near_ear))
    drawing.part("skull", head)
    _draw_eyes(drawing, face, pose)
    muzzle = head.at(pose.face * 1.15)
    drawing.part("muzzle", muzzle)
    drawing.part("mouth-" + pose.mouth, muzzle)
    drawing.part("horn", horn)
    drawing.part("forelock", crown.at(-4 - 47j, pose.mane * 0.3))
    if pose.sparkle > 0.2:
        drawing.part("sparkle", horn.at(-20 - 34j, 40 * pose.sparkle, pose.sparkle))


def _draw_leg(drawing, ground, root, hoof, bend, coat, hoof_angle):
    """Draws a leg as a bent hose, open at its root so that it grows out of the body."""
    knee = mix(root, hoof, 0.5) + (hoof - root) / abs(hoof - root) * 1j * bend
    hose = ("Q", [knee, hoof])
    drawing.path([("M", [root]), hose], ground, LEG_WIDTH + 2 * OUTLINE_WIDTH, cap="butt")
    drawing.path([("M", [mix(root, knee, -0.05)]), ("L", [root]), hose], ground, LEG_WIDTH, cap="butt", stroke=coat)
    if hoof_angle is None:
        hoof_angle = math.degrees(cmath.phase((hoof - knee) / 1j))
    drawing.part("hoof", ground.at(hoof, hoof_angle))


def _on_body(pose, on_all_fours, standing):
    """Returns where a spot lies that is given from the body's middle for both stances."""
    return pose.body + mix(on_all_fours, standing, pose.upright) * turn(pose.lean)


def _draw_trunk(drawing, ground, pose):
    drawing.part("body", ground.at(pose.body, pose.lean + 88 * pose.upright, squash=mix(1.04, 1.16, pose.upright)))
    if pose.upright > 0.3:
        drawing.part("tummy", ground.at(_on_body(pose, -10 + 36j, -13 + 12j), pose.lean, pose.upright))
    drawing.part("star", ground.at(_on_body(pose, 42 - 4j, 36 + 30j), pose.lean + 12, mix(1.1, 0.8, pose.upright)))


def draw_drubbie(drawing, ground, pose):
    """Draws all of Drubbie above a joint on the ground."""
    def leg(roots, hoof, bend, coat, hoof_angle=None):
        return partial(_draw_leg, drawing, ground, _on_body(pose, *roots), hoof, bend, coat, hoof_angle)

    standing = pose.upright > 0.5
    level = mix(pose.lean, 0, pose.upright)
    far_hind = leg((20 + 20j, -22 + 34j), pose.far_hind, 4, SHADED_COAT, level - pose.far_heel)
    near_hind = leg((40 + 36j, 20 + 36j), pose.near_hind, 2, COAT, level - pose.near_heel)
    far_fore = leg((-40 + 16j, -41 - 22j), pose.far_fore, pose.far_elbow, COAT if standing else SHADED_COAT)
    near_fore = leg((-20 + 36j, 36 - 22j), pose.near_fore, -pose.near_elbow, COAT)
    trunk = partial(_draw_trunk, drawing, ground, pose)
    neck = ground.at(_on_body(pose, -48 - 58j, -2 - 92j) + pose.head, pose.lean + pose.tilt)
    head = partial(draw_head, drawing, neck, pose)

    drawing.part("tail", ground.at(_on_body(pose, 58 - 18j, 50 + 28j), pose.lean + pose.tail, 0.9))
    for draw in ((far_hind, near_hind, trunk, head, far_fore, near_fore) if standing else
                 (far_hind, far_fore, trunk, near_hind, near_fore, head)):
        draw()
    if pose.reach > 0.15:
        drawing.part("sole", ground.at(pose.far_fore, -10, 1.1 + 0.55 * pose.reach))
    if pose.impact > 0.9:
        drawing.part("impact", ground.at(pose.far_fore, 10, pose.impact))
