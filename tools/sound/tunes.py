"""The scores, in the notation that score.py describes."""

import instruments as play
from score import Drum, Line, Tune


def bars(*runs):
    """Joins (count, bar) runs into a line."""
    return "|".join(bar for count, bar in runs for _ in range(count))


# A sunny stroll for marimba; the bells join in for the second half.
HOME = Tune(
    tempo=108,
    swing=0.18,
    chords="F Am Bb C  F Dm Gm7 C7  Bb C Am Dm  Gm7 C7 F C7",
    lines=[
        Line(
            play.marimba,
            """A4 C5 F5:2 - C5 D5 C5 | E5:2 C5 A4:3 -:2 | Bb4 D5 F5:2 - D5 G5 F5 |
            E5:2 D5 C5:3 -:2 | A4 C5 F5:2 - C5 G5 F5 | A5:2 F5 D5:3 - F5 |
            G5 F5 D5 Bb4 - D5 F5:2 | E5:3 G5:3 -:2 | F5:2 F5 G5 - F5 D5:2 |
            E5:2 E5 G5 - E5 C5:2 | C5 E5 A5:2 G5 E5 C5 E5 | D5:3 F5:3 -:2 |
            Bb5:2 A5 G5 - D5 F5 G5 | E5:2 G5 E5 - C5 D5 E5 | F5:3 C5 A4:2 -:2 |
            -:2 G4 Bb4 C5 Bb4 G4 E4""",
            pan=0.1,
            room=0.35,
        ),
        Line(
            play.bell,
            bars((8, "-:8"))
            + "| D6:8 | C6:8 | E6:4 C6:4 | A5:6 F6:2 | D6:8 | C6:4 Bb5:4 | A5:6 F6:2 | E6:8",
            level=-13,
            pan=0.5,
            room=0.5,
        ),
        Line(play.guitar, "c:2 c c - c c:2", level=-6, pan=-0.4),
        Line(play.bass, "1:3 1 5:2 -:2 | 1:3 5 8:2 5:2", level=-4, room=0),
        Drum(play.kick, "x.......x.....o.", level=-12, room=0),
        Drum(play.rim, "....x.......x...", level=-17, pan=-0.2),
        Drum(play.shaker, "x.o.x.o.x.o.x.o.", level=-20, pan=0.4),
    ],
)

# A whistled swing with a walking bass.
CREDITS = Tune(
    tempo=122,
    swing=0.3,
    chords="G6 E7 Am7 D7  G6 B7 Em A7  C6 Cm G6 E7  Am7 D7 G6 D7",
    lines=[
        Line(
            play.whistle,
            """B5:2 D6 E6:3 D6 B5 | G#5:3 B5:3 -:2 | A5:2 C6 E6:3 D6 C6 | F#5:3 A5:3 - D5 |
            G5 B5 D6 G6:3 E6 D6 | D#6:3 B5:3 - A5 | G5 B5 E6:2 D6 B5 G5 B5 | A5:6 -:2 |
            E6:3 G6 E6:2 C6:2 | Eb6:3 G6 Eb6:2 C6:2 | D6:2 B5 G5:3 A5 B5 | D6:2 B5 G#5:3 -:2 |
            A5 B5 C6 E6:3 C6 A5 | F#5 A5 C6 D6:3 B5 A5 | G5:6 -:2 | -:4 D5 F#5 A5 A#5""",
            room=0.45,
        ),
        Line(play.guitar, "c:1.5 -:.5 c -  c:1.5 -:.5 c c", level=-6, pan=-0.45),
        Line(play.piano, "-:3 c:2 -:3 | c -:2 c:2 -:3", level=-11, pan=0.45, octave=1),
        Line(play.bass, "1:2 3:2 5:2 3:2 | 8:2 5:2 3:2 1:2", level=-4, room=0),
        Drum(play.kick, "x.......o.......", level=-15, room=0),
        Drum(play.shaker, "o...x.o.o...x.o.", level=-17, pan=0.3),
    ],
)

# A swaggering mid-tempo rock for sizing up an opponent: an organ over a guitar riff.
LOBBY_ROCK = Tune(
    tempo=116,
    chords="A A G D  A A G D  F#m D A E  F#m D E E",
    lines=[
        Line(
            play.organ,
            """E5 - E5 G5 A5:2 G5 E5 | - C#5 D5 E5:3 -:2 | D5 - D5 E5 G5:2 E5 D5 | F#5:3 D5:3 -:2 |
            E5 - E5 G5 A5:2 B5 A5 | - G5 E5 A5:3 -:2 | B5:2 A5 G5:2 D5 E5 G5 | F#5:3 A5:3 -:2 |
            A5:3 F#5:3 C#5:2 | D5:2 F#5 A5:3 B5:2 | C#6:3 A5:3 E5:2 | G#5:2 A5 B5:3 -:2 |
            A5:3 F#5:3 A5:2 | B5:2 A5 F#5:3 D5:2 | E5:3 G#5:3 B5:2 | E5:4 -:4""",
            level=-1,
            pan=0.15,
            room=0.35,
        ),
        Line(play.power_chord, "1:2 - 1:2 - 1 1 | - 1 1:2 - 1 1:2", -4, pan=-0.55, octave=1),
        Line(play.piano, "c:3 c:3 c:2", level=-10, pan=0.55),
        Line(play.bass, "1:2 1 1:2 1 5 8", level=-4, room=0),
        Drum(play.kick, "x.....x.x.......", level=-8, room=0),
        Drum(play.snare, bars((7, "....x.......x..."), (1, "....x.....o.xoxx")), level=-8),
        Drum(play.hi_hat, "x.o.x.o.x.o.x.o.", level=-18, pan=0.3),
        Drum(play.cymbal, bars((1, "x" + "." * 15), (7, "." * 16)), level=-20, pan=-0.3),
    ],
)

# Each bar here is two bars of the samba's two-four time.
SAMBA = Tune(
    tempo=100,
    chords="D6 B7 Em7 A7  D6 D7 G6 Gm  F#m7 B7 Em7 A7",
    lines=[
        Line(
            play.flute,
            """F#5:.5 A5 B5:.5 - A5 F#5:.5 A5 D6:1.5 B5 | A5:1.5 F#5:1.5 D#5:2 - F#5:.5 A5:1.5 |
            G5:.5 B5 D6:.5 - B5 G5:.5 B5 E6:1.5 D6 | C#6:1.5 A5:1.5 G5:2 - E5:.5 G5:1.5 |
            F#5:.5 A5 B5:.5 - A5 F#5:.5 A5 D6:1.5 E6 | F#6:1.5 D6:1.5 C6:2 - A5:.5 C6:1.5 |
            B5:1.5 D6:1.5 B5 G5:.5 B5 E6:1.5 D6 | Bb5:1.5 D6:1.5 Bb5 G5:3 - |
            A5:.5 A5 A5:.5 C#6 A5 F#5:1.5 E5:1.5 - | A5:.5 A5 A5:.5 B5 A5 F#5:1.5 D#5:1.5 - |
            E5:.5 G5 B5:.5 D6 B5 G5:1.5 B5:1.5 G5 | E5:1.5 G5:1.5 A5:2 - C#5:.5 E5:1.5""",
            room=0.35,
        ),
        Line(play.guitar, "c c c:.5 c c c c c:1.5", level=-5, pan=-0.45),
        Line(play.bass, "1:1.5 1:.5 5:1.5 5:.5 1:1.5 1:.5 5:1.5 1:.5", level=-4, room=0),
        Drum(play.surdo, "o..ox...o..ox.o.", level=-9, room=0.1),
        Drum(play.rim, "x.x..x.x.x.x..x.", level=-14, pan=0.4),
        Drum(play.agogo, bars((4, "." * 16), (8, "x.o.o.xx.x.o.oo.")), level=-18, pan=-0.6),
        Drum(play.shaker, "xooxxooxxooxxoox", level=-15, pan=0.55),
    ],
)

# A pavement-cafe waltz that turns from the minor to the major and back.
WALTZ = Tune(
    tempo=156,
    quavers_in_bar=6,
    chords="""Am Am Dm Dm E7 E7 Am E7  Am A7 Dm Dm Am E7 Am G7
              C C G7 G7 G7 G7 C C7  F Dm Am Am B7 E7 Am E7""",
    lines=[
        Line(
            play.accordion,
            """E5:3 A5 C6 B5 | A5:2 E5:2 C5:2 | D5:3 F5 A5 G5 | F5:4 D5:2 |
            B4:3 D5 F5 E5 | D5:2 B4:2 G#4:2 | A4 B4 C5 D5 E5 F5 | E5:4 -:2 |
            E5:3 A5 C6 B5 | A5:2 G5:2 C#5:2 | D5:3 F5 A5 D6 | A5:4 F5:2 |
            E5:3 C5 A4 C5 | B4:2 E5:2 G#5:2 | A5:4 -:2 | G5:2 A5:2 B5:2 |
            C6:4 G5:2 | E5 F5 G5:2 E5:2 | F5:4 D5:2 | B4 C5 D5:2 G5:2 |
            B5:4 G5:2 | F5 G5 A5:2 F5:2 | E5:3 D5 E5 F5 | G5:2 Bb5:4 |
            A5:3 G5 F5 E5 | D5:2 F5:2 A5:2 | C6:3 B5 A5 G#5 | A5:2 E5:2 C5:2 |
            B4:2 D#5:2 F#5:2 | G#5:3 E5 D5 B4 | A4:4 -:2 | -:2 G#4 B4 D5 D#5""",
            pan=0.1,
            room=0.4,
        ),
        Line(play.piano, "-:2 c:1.5 -:.5 c -", level=-5, pan=-0.4),
        Line(play.bass, "1:3 -:3 | 1:3 - 5:2", level=-5, room=0.05),
        Drum(play.kick, "x...........", level=-17, room=0),
        Drum(play.shaker, "....x...x...|....x.o.x...", level=-20, pan=0.4),
    ],
)

# A one-drop reggae: chopped off-beats, a roomy melodica and a bass that leaves gaps.
REGGAE = Tune(
    tempo=144,
    swing=0.2,
    chords="C Dm C Dm  F Em Dm G  Am Em F C  Dm Em F G",
    lines=[
        Line(
            play.melodica,
            """-:2 G4 C5 E5:2 G5 E5 | F5:2 D5 A4:3 -:2 | -:2 G4 C5 E5 G5 A5 G5 | F5 E5 D5:4 -:2 |
            - A5:2 A5 G5 F5 C5:2 | - G5:2 G5 E5 D5 B4:2 | D5 F5 A5:2 F5:2 E5 C5 | D5:5 -:3 |
            C6:3 A5:3 E5:2 | G5:2 B5 G5:3 -:2 | A5:3 F5:3 C5:2 | E5:2 G5 E5:3 -:2 |
            - D5 F5 A5:3 F5:2 | - E5 G5 B5:3 G5:2 | A5:2 C6 A5:2 G5 F5 E5 | D5:3 B4:3 -:2""",
            level=-1,
            room=0.6,
        ),
        Line(play.steel_guitar, "-:2 c:.5 -:3.5 c:.5 -:1.5", level=-7, pan=-0.45, octave=1),
        Line(play.organ, "- c:.5 -:1.5 c:.5 -:1.5 c:.5 -:1.5 c:.5 -:.5", level=-12, pan=0.5),
        Line(play.bass, "1:2 - 1 3 5:2 - | 8:2 5 3 1:2 -:2", level=-1, room=0),
        Drum(play.kick, "........x.......", level=-9, room=0),
        Drum(play.rim, bars((3, "........x......."), (1, "........x..o..x.")), -13, room=0.6),
        Drum(play.hi_hat, "o.o.x.o.o.o.x.o.", level=-18, pan=0.3),
        Drum(play.tom, bars((7, "." * 16), (1, "..........x.x.o.")), level=-18, pan=-0.3),
    ],
)

# A fast, driving rock for the longest words.
ROCK = Tune(
    tempo=148,
    chords="Em Em C D  Em Em C B  G D Am Em  C G Am B  C D Em B",
    lines=[
        Line(
            play.lead_guitar,
            """B4:2 E5 G5:2 F#5 E5 D5 | E5:3 B4:3 -:2 | C5:2 E5 G5:2 A5 G5 E5 | F#5:3 D5:3 -:2 |
            B4:2 E5 G5:2 A5 B5 A5 | G5:3 E5:3 - G5 | A5 G5 E5 C5:2 E5 G5:2 | F#5:6 -:2 |
            B5:4 A5 G5:2 D5 | A5:4 G5 F#5:2 D5 | E5:2 A5 C6:3 B5 A5 | B5:3 G5:3 -:2 |
            G5:3 E5:3 G5:2 | B5:3 G5:3 D5:2 | C5 E5 A5:2 G5 E5 C5 E5 | D#5:3 F#5:3 -:2 |
            E5 G5 E5 C6:3 G5:2 | F#5 A5 F#5 D6:3 A5:2 | B5:3 G5 E5:4 | F#5:2 D#5:2 B4:2 -:2""",
            level=-1,
            room=0.4,
        ),
        Line(play.power_chord, "1 1 1 1:2 1 1 1", level=-6, pan=-0.7, room=0.15, octave=1),
        Line(play.power_chord, "1:3 1:3 1:2", level=-8, pan=0.7, room=0.15, octave=1),
        Line(play.bass, "1 1 1 1 1 1 5 1", level=-4, room=0),
        Drum(play.kick, "x.....x.x.o.....", level=-8, room=0),
        Drum(play.snare, bars((3, "....x.......x..."), (1, "....x..o..x.x...")), level=-7),
        Drum(play.tom, bars((3, "." * 16), (1, ".............xxo")), level=-16, pan=-0.3),
        Drum(play.hi_hat, "x.o.x.o.x.o.x.o.", level=-17, pan=0.3),
        Drum(play.cymbal, bars((1, "x" + "." * 15), (3, "." * 16)), level=-18, pan=-0.3),
    ],
)

# The fanfare to which the mascot flies across the screen.
FANFARE = "G4:.5 C5:.5 E5:.5 G5:.5 E5 G5 | A5:.5 F5:.5 A5 G5 B5 | C6:3 -"
JINGLE = Tune(
    tempo=160,
    quavers_in_bar=4,
    chords="C Dm7 C",
    lines=[
        Line(play.brass, FANFARE),
        Line(play.bell, FANFARE, level=-7, pan=0.4, octave=1),
        Line(play.piano, "c:2 c:2 | c:2 -:2 | c:4", level=-6, pan=-0.4),
        Line(play.bass, "1:2 3:2 | 1:2 G2:2 | 1:4", level=-6, room=0),
        Drum(play.snare, "x...o.o.|x...oooo|x.......", level=-13),
        Drum(play.cymbal, "........|........|x.......", level=-15),
    ],
)

# A trombone's shrug, which ends in the major because there is always another game.
GAME_OVER = Tune(
    tempo=104,
    quavers_in_bar=4,
    chords="Fm G7 C",
    lines=[
        Line(play.brass, "F4:1.5 Eb4:.5 C4 Ab3 | G3 B3:.5 D4:.5 F4 D4 | C4:4"),
        Line(play.piano, "c:4", level=-5, pan=-0.3),
        Line(play.bell, "-:4 | -:4 | - G5:.5 E6:.5 C6:2", level=-11, pan=0.4),
        Line(play.bass, "1:4", level=-6, room=0),
        Drum(play.tom, "x.......|o.....oo|x.......", level=-15),
    ],
)
