"""Drubbie's animations. The game shows twenty frames a second, at twice their size.

The head animations start and end at rest, so that any may follow any other. The long act is a chain: trot, stand
up, knock, play the ape, trot. Repeated movements repeat their poses exactly, since equal frames share their pixels.
"""

import math
from dataclasses import dataclass
from typing import Callable

from drawing import Joint, turn
from rig import Pose, draw_drubbie, draw_head

FRAME_SIZE = (340, 320)
GROUND = Joint(170 + 315j)
# The home screen holds the frame's middle below and to the right of its round window.
WINDOW = Joint(148.5 + 97j)
PUFF_COLOURS = ("#e07555", "#f7c65c", "#4cccbd")


def timeline(keys):
    """Returns a pose for every frame, easing between the poses given by frame number."""
    numbers = sorted(keys)
    poses = []
    for start, end in zip(numbers, numbers[1:]):
        for number in range(start, end):
            poses.append(keys[start].towards(keys[end], (1 - math.cos(math.pi * (number - start) / (end - start))) / 2))
    return poses + [keys[numbers[-1]]]


def cycle(pose_at, count):
    """Returns one turn of a loop, from a function of the phase in degrees."""
    return [pose_at(360 * number / count) for number in range(count)]


def wave(phase):
    """Returns the sine of a phase in degrees."""
    return turn(phase).imag


REST = Pose()
LOOKING_UP = REST.but(gaze=-1 - 4.5j, face=-5j, tilt=7, mouth="oh", mane=-4)


def blink():
    return [REST.but(lids=lids) for lids in (0, 0.5, 1, 0.5, 0)]


def head_up_ears():
    proud = REST.but(head=-6j, tilt=15, face=-4j, mouth="grin", mane=-9, gaze=1 + 1j)
    left, right = proud.but(far_ear=38, near_ear=-14), proud.but(far_ear=-12, near_ear=42)
    return timeline({0: REST, 2: REST.but(head=4j, tilt=-4, lids=1), 5: proud, 7: left, 9: right, 11: left,
                     13: right, 15: left, 17: proud, 20: REST})


def look_up():
    return timeline({0: REST, 3: LOOKING_UP, 5: LOOKING_UP.but(sparkle=1), 6: LOOKING_UP.but(sparkle=1),
                     8: LOOKING_UP, 11: REST})


def look_up_ears():
    drooping = LOOKING_UP.but(near_ear=48, far_ear=44)
    return timeline({0: REST, 3: drooping, 5: LOOKING_UP, 6: LOOKING_UP, 8: drooping, 11: REST})


def smile_ears():
    beaming = REST.but(eyes="happy", mouth="grin", tilt=-7, head=-2j, mane=5, near_ear=-10, far_ear=-10)
    flapping = beaming.but(near_ear=40, far_ear=36, head=1j)
    return timeline({0: REST, 2: beaming, 4: flapping, 6: beaming, 8: flapping, 10: beaming, 12: REST})


def trotting(phase):
    def stride(place, offset):
        swing = turn(phase + offset)
        return place + complex(14 * swing.real, -11 * max(0, swing.imag))

    return REST.but(body=REST.body - 4j - 3.5j * wave(2 * phase - 60), head=2.5j * wave(2 * phase + 30),
                    near_fore=stride(-15 - 16j, 0), far_hind=stride(28 - 16j, 0),
                    far_fore=stride(-34 - 17j, 180), near_hind=stride(48 - 14j, 180),
                    tilt=3 * wave(phase), tail=13 * wave(phase - 70), mane=5 * wave(2 * phase),
                    near_ear=10 * wave(2 * phase), far_ear=10 * wave(2 * phase), gaze=-1.5)


TROT = cycle(trotting, 13)
STANDING = Pose(body=-92j, upright=1, near_hind=25 - 13j, far_hind=-25 - 13j, near_fore=68 - 80j, far_fore=-74 - 82j,
                near_elbow=10, far_elbow=10, face=4, gaze=1)


def stand_up():
    crouching = REST.but(body=12 - 72j, lean=-5, head=6j, eyes="happy", tail=-20, near_ear=25, far_ear=25)
    rearing = STANDING.but(body=8 - 98j, upright=0.8, lean=6, near_fore=8 - 104j, far_fore=-76 - 132j, tilt=8,
                           near_hind=34 - 13j, far_hind=-10 - 20j, mouth="grin", eyes="happy", mane=-10, tail=20)
    wobbling = STANDING.but(body=-2 - 88j, lean=-6, near_fore=78 - 122j, far_fore=-84 - 104j, mouth="oh", mane=8,
                            near_ear=30, far_ear=30)
    return timeline({0: TROT[0], 3: crouching, 8: rearing, 11: wobbling, 14: STANDING, 15: STANDING})


def knock():
    """Knocks on the screen from the inside, listens for an answer, and knocks again."""
    raised = STANDING.but(far_fore=-88 - 146j, reach=0.3, far_elbow=-14, lean=3, tilt=4)
    hit = raised.but(far_fore=-86 - 134j, reach=1, impact=1.15, lean=-2, mouth="grin", near_ear=18, far_ear=18, mane=5)
    listening = raised.but(tilt=-12, head=-3 + 2j, gaze=3.5 - 1j, mouth="oh", near_ear=-18, far_ear=30, tail=-14)
    return timeline({0: STANDING, 3: raised, 5: hit, 7: raised, 9: hit, 11: raised, 13: hit, 15: raised,
                     18: listening, 20: listening, 23: raised, 25: hit, 27: raised, 29: hit, 31: raised, 34: STANDING})


def play_the_ape():
    """Drums on his chest, scratches head and armpit with his tongue out, and drops back onto all fours."""
    squat = STANDING.but(body=-84j, near_hind=36 - 13j, far_hind=-36 - 13j, mouth="oh", face=4 - 3j)
    left = squat.but(far_fore=-16 - 84j, far_elbow=22, near_fore=84 - 140j, near_elbow=-16,
                     lean=-4, tilt=8, near_ear=25, tail=-12)
    right = squat.but(far_fore=-88 - 138j, far_elbow=-16, near_fore=4 - 86j, near_elbow=22,
                      lean=4, tilt=-2, far_ear=25, tail=12)
    akimbo = squat.but(body=-88j, far_fore=-78 - 84j, far_elbow=16, near_fore=72 - 84j, near_elbow=16, tilt=3)
    scratch = squat.but(body=4 - 88j, lean=7, tilt=-16, near_fore=74 - 178j, near_elbow=-34, far_fore=-34 - 72j,
                        far_elbow=30, far_hind=-50 - 32j, far_heel=-35,
                        mouth="tongue", eyes="wink", face=3, near_ear=30, far_ear=45)
    scratched = scratch.but(body=4 - 94j, near_fore=70 - 194j, far_fore=-30 - 86j, far_hind=-52 - 44j, tilt=-10,
                            near_ear=0, far_ear=15, tail=20, mane=-6)
    drumming = [akimbo, left, left, akimbo, right, right] * 2
    scratching = timeline({0: scratch, 2: scratched, 4: scratch})[:-1] * 3
    landing = timeline({0: akimbo, 5: TROT[-1]})
    return [STANDING, *drumming, akimbo, *scratching, scratch, *landing]


def moonwalking(phase):
    def hoof(offset):
        """The flat hoof slides back while the other comes forward on its toe."""
        swing = turn(phase + offset)
        lift = min(1, 1.8 * max(0, swing.imag))
        return complex(27 * swing.real, -14 - 9 * lift), 48 * lift

    (near, near_heel), (far, far_heel) = hoof(0), hoof(180)
    return STANDING.but(body=-106j + 2j * wave(2 * phase), lean=-7, near_hind=near + 24, near_heel=near_heel,
                        far_hind=far - 12, far_heel=far_heel, head=5 * wave(2 * phase), tilt=5 + 3 * wave(2 * phase),
                        near_fore=62 - 94j + 12 * wave(phase), far_fore=-88 - 126j + 18j * wave(phase),
                        tail=12 * wave(phase), mane=5 * wave(2 * phase - 90), face=0, eyes="shades")


def draw_bust(drawing, pose):
    """Draws head and shoulders, as the round window shows them."""
    drawing.part("shoulders", WINDOW.at(12 + 68j))
    draw_head(drawing, WINDOW.at(21j + pose.head, pose.tilt, 1.04), pose)


def draw_walker(drawing, pose):
    draw_drubbie(drawing, GROUND, pose)


def draw_moonwalker(drawing, pose):
    """He travels left like the walker, so he faces right."""
    draw_drubbie(drawing, GROUND.mirrored(), pose)


def draw_flight(drawing, phase):
    """Draws him shooting up to the right on a string of coloured puffs."""
    ground = Joint(246 + 252j).mirrored().at(angle=27)
    for number, colour in reversed(list(enumerate(PUFF_COLOURS))):
        age = (phase / 360 + number / len(PUFF_COLOURS)) % 1
        size = 0.4 + 1.2 * age if age < 0.75 else 1.3 * (1.08 - age) / 0.33
        drawing.part("puff", ground.at(84 - 66j + 96 * age + 10j * age * (number - 1), 90 * age, size), fill=colour)
    kick = wave(phase)
    draw_drubbie(drawing, ground, REST.but(
        body=REST.body + 2j * kick, near_fore=-56 - 30j + 6j * kick, far_fore=-80 - 52j - 6j * kick,
        near_hind=76 - 18j - 5j * kick, far_hind=50 - 12j + 5j * kick, near_heel=45, far_heel=35, tail=-76 + 10 * kick,
        tilt=-12, mane=-12 + 6 * wave(phase + 90), near_ear=28 + 12 * kick, far_ear=-12 * kick, mouth="grin", gaze=2))


@dataclass(frozen=True)
class Animation:
    """The frames of one sheet: `draw` is given each of the `moments` in turn."""

    frame_prefix: str
    moments: list
    draw: Callable
    # Pixels to a frame unit. A screen 1080 pixels wide shows 1.74; what moves fast does with fewer.
    density: float = 1.3


def _head_animation(frame_prefix, poses):
    return Animation(frame_prefix, poses, draw_bust, density=1.55)


SHEETS = {
    "blinkeye": _head_animation("blinkeye", blink()),
    "headup_ears": _head_animation("headup_ears", head_up_ears()),
    "looksup": _head_animation("looksup", look_up()),
    "looksup_ears": _head_animation("looksup_ears", look_up_ears()),
    "smiling_ears": _head_animation("smiling_ears", smile_ears()),
    "moonwalk_animation": Animation("moonwalk", cycle(moonwalking, 17), draw_moonwalker),
    "move_animation": Animation("move", TROT, draw_walker),
    "tostand_animation": Animation("tostand", stand_up(), draw_walker),
    "knock_animation": Animation("knock", knock(), draw_walker),
    "playtheape_animation": Animation("playtheape", play_the_ape(), draw_walker),
    "fart_animation": Animation("fart", cycle(lambda phase: phase, 9) * 2, draw_flight),
}
