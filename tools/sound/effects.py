"""The effects, in mono. The voices are a buzzing throat shaped by the resonances of a mouth."""

import numpy as np

from dsp import add, band, gate, glide, noise, phase_of, samples, timeline
from instruments import rattle, struck

# The first three resonances in hertz, for a small cartoon creature.
MOUTHS = {
    "a": (880, 1350, 2900),
    "e": (560, 2150, 2950),
    "n": (270, 1550, 2800),
    "o": (560, 950, 2750),
    "u": (340, 720, 2600),
}
BANDWIDTHS = (110, 130, 190)
THROAT_RESONANCE = (3900, 300)
HARMONICS = 30


def resonance(hertz, centre, width):
    """How much one resonance strengthens a frequency."""
    return centre**2 / np.hypot(centre**2 - hertz**2, width * hertz)


def voice(pitch, mouth, volume, tremble=0.008):
    """A syllable from three lists of (time, value) points. It lasts as long as its volume."""
    time = timeline(volume[-1][0])
    unsteadiness = tremble * np.sin(2 * np.pi * 6.5 * time) + 0.004 * noise(time, 5, 60)
    frequency = glide(time, *pitch) * (1 + unsteadiness)
    centres = [glide(time, *((at, MOUTHS[shape][n]) for at, shape in mouth)) for n in range(3)]
    resonances = [*zip(centres, BANDWIDTHS), THROAT_RESONANCE]

    def passed(hertz):
        return np.prod([resonance(hertz, *each) for each in resonances], axis=0)

    phase = phase_of(frequency)
    strengths = [passed(n * frequency) / np.sqrt(n) for n in range(1, HARMONICS + 1)]
    sound = sum(strength * np.sin(n * phase) for n, strength in enumerate(strengths, 1))
    # Otherwise the voice would blare whenever a harmonic crosses a resonance.
    sound /= np.linalg.norm(strengths, axis=0)
    return (sound + 0.015 * noise(time, 1000, 4000)) * glide(time, *volume)


def breath(shape, seconds):
    """The "h" before a vowel."""
    time = timeline(seconds)
    hiss = sum(noise(time, 0.9 * centre, 1.1 * centre, centre) for centre in MOUTHS[shape])
    return 0.07 * hiss * gate(time, seconds / 2, seconds / 3)


def sequence(*events):
    """Mixes (start, sound) events."""
    track = np.zeros(max(samples(start) + len(sound) for start, sound in events))
    for start, sound in events:
        add(track, start, sound)
    return track


def click():
    """A small wooden button."""
    partials = [(1, 1, 55), (0.5, 0.5, 45), (2.1, 0.5, 110), (3.6, 0.3, 220)]
    return struck(1150, 0.05, partials, attack=0.0005, release=0.04)


def untap():
    """A bubble that falls in pitch: the letter goes back."""
    time = timeline(0.16)
    phase = phase_of(260 + 700 * np.exp(-time / 0.04))
    return (np.sin(phase) + 0.2 * np.sin(2 * phase)) * np.exp(-18 * time) * gate(time, 0.003, 0.04)


def snap():
    """A snap of the fingers: a faint slip, then the crack against the palm."""
    time = timeline(0.18)
    crack = np.tanh(2 * rattle(time, 1700, 3200, 55, attack=0.0003))
    palm = struck(2100, 0.05, [(1, 0.4, 60), (0.3, 0.3, 80)], attack=0.0003)
    return sequence((0, 0.05 * rattle(time, 3000, 7000, 150)), (0.015, crack), (0.015, palm))


def vibrate():
    """Two buzzes of a telephone on a table."""
    time = timeline(0.21)
    phase = phase_of(glide(time, (0, 110), (0.04, 165), (0.17, 170), (0.21, 120)))
    motor = band(np.tanh(5 * np.sin(phase) + 2), 100, 1400)
    table = 0.12 * noise(time, 900, 2500) * np.maximum(np.sin(phase), 0) ** 4
    buzz = (motor + table) * (1 + 0.2 * np.sin(phase / 6)) * gate(time, 0.02, 0.04)
    return sequence((0, buzz), (0.27, buzz))


def ding():
    """A counter bell."""
    partials = [(1, 1, 4.5), (1.003, 0.4, 4), (2, 0.2, 7), (2.76, 0.25, 11), (5.4, 0.1, 22)]
    return struck(1318.5, 0.8, partials, attack=0.001, release=0.3)


def wow():
    """An admiring "Wow!"."""
    return voice(
        pitch=[(0, 200), (0.12, 250), (0.3, 370), (0.45, 340), (0.8, 190)],
        mouth=[(0.07, "u"), (0.22, "a"), (0.45, "a"), (0.6, "o"), (0.75, "u")],
        volume=[(0, 0), (0.06, 0.35), (0.2, 1), (0.5, 0.9), (0.72, 0.4), (0.82, 0)],
    )


def no():
    """A despairing "Noooo!", over before the curtain has risen."""
    return voice(
        pitch=[(0, 220), (0.14, 260), (0.3, 340), (0.7, 310), (1.2, 220), (1.55, 150)],
        mouth=[(0.13, "n"), (0.19, "o"), (1.0, "o"), (1.45, "u")],
        volume=[(0, 0), (0.03, 0.3), (0.13, 0.35), (0.19, 1), (0.9, 0.9), (1.35, 0.45), (1.55, 0)],
        tremble=0.025,
    )


def aha():
    """A knowing "A-ha!"."""
    mouth = [(0, "a")]
    first = voice([(0, 215), (0.16, 235)], mouth, [(0, 0), (0.015, 0.7), (0.12, 0.6), (0.17, 0)])
    second = voice(
        [(0, 320), (0.09, 380), (0.42, 240)], mouth, [(0, 0), (0.04, 1), (0.25, 0.8), (0.42, 0)]
    )
    return sequence((0, first), (0.14, breath("a", 0.15)), (0.25, second))


def giggle():
    """A gloating "Heh-heh-heh" that tumbles downhill and lingers on its last syllable."""
    events = []
    start = 0
    pitches = (400, 470, 450, 415, 380, 345, 310, 290)
    for pitch in pitches:
        length = 0.34 if pitch == pitches[-1] else 0.09
        syllable = voice(
            pitch=[(0, pitch), (0.02, 1.08 * pitch), (length, 0.8 * pitch)],
            mouth=[(0, "e")],
            volume=[(0, 0), (0.015, 1), (length / 2, 0.7), (length, 0)],
            tremble=0.03,
        )
        events += [(start, breath("e", 0.07)), (start + 0.045, syllable)]
        start += 0.15
    return sequence(*events)
