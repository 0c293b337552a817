"""The band. A pitched instrument takes a frequency and a held length; a drum takes nothing."""

import numpy as np

from dsp import band, gate, glide, noise, phase_of, timeline, timeline_of

HIGHEST_PARTIAL = 12000


def struck(frequency, seconds, partials, attack=0.002, release=0.06):
    """A note of decaying partials, each a (frequency ratio, strength, decay per second)."""
    time = timeline(seconds + release)
    sound = sum(
        strength * np.sin(2 * np.pi * frequency * ratio * time) * np.exp(-decay * time)
        for ratio, strength, decay in partials
        if frequency * ratio < HIGHEST_PARTIAL
    )
    return sound * gate(time, attack, release)


def blown(frequency, seconds, harmonics, vibrato=0.0, scoop=0.0, attack=0.02):
    """A sustained note that starts flat by `scoop` and gains its vibrato as it is held."""
    release = 0.06
    time = timeline(seconds + release)
    wobble = vibrato * np.sin(2 * np.pi * 5.6 * time) * glide(time, (0.1, 0), (0.35, 1))
    phase = phase_of(frequency * (1 + wobble - scoop * np.exp(-time / 0.03)))
    # The upper harmonics speak a little later, as they do in a real pipe or reed.
    sound = sum(
        strength * np.sin(number * phase) * (1 - np.exp(-time / (0.003 * number)))
        for number, strength in enumerate(harmonics, 1)
        if frequency * number < HIGHEST_PARTIAL
    )
    return sound * gate(time, attack, release) * (0.75 + 0.25 * np.exp(-5 * time))


def string(frequency, seconds, brightness, damping):
    """A string plucked near its end: the higher a harmonic, the sooner it dies."""
    partials = [
        (n, np.sin(0.17 * np.pi * n) / n ** (2 - brightness), damping * (1 + 0.35 * n))
        for n in range(1, 25)
    ]
    return struck(frequency, seconds, partials)


def amplified(sound, drive):
    """A sound through an overdriven amplifier and its loudspeaker."""
    distorted = np.tanh(drive * band(sound, 120, 2500) + 0.2) - np.tanh(0.2)
    return band(band(distorted, 90, 3400), 40, 5000) * gate(timeline_of(sound), 0.003, 0.03)


def marimba(frequency, seconds):
    """A wooden bar, which rings on however briefly it is held."""
    return struck(frequency, seconds + 0.4, [(1, 1, 5), (4, 0.35, 18), (9.9, 0.1, 50)])


def bell(frequency, seconds):
    """A glockenspiel bar."""
    partials = [(1, 1, 3.5), (2, 0.15, 5), (2.76, 0.25, 9), (5.4, 0.1, 16)]
    return struck(frequency, seconds + 0.5, partials, release=0.3)


def piano(frequency, seconds):
    """Two stiff strings tuned a hair apart."""
    partials = [
        (n * (1 + 0.0002 * n * n) * tuning, n**-1.4, 1.5 + 0.8 * n)
        for n in range(1, 12)
        for tuning in (0.9994, 1.0006)
    ]
    return struck(frequency, seconds, partials, attack=0.004, release=0.12)


def guitar(frequency, seconds):
    """A nylon-strung guitar."""
    return string(frequency, seconds, brightness=0.6, damping=2.5)


def steel_guitar(frequency, seconds):
    """A bright guitar for short, chopped chords."""
    return string(frequency, seconds, brightness=1.1, damping=6)


def bass(frequency, seconds):
    """A plucked bass, with enough overtones to carry on a small loudspeaker."""
    return string(frequency, seconds, brightness=0.3, damping=1.6)


def power_chord(frequency, seconds):
    """Root, fifth and octave on an overdriven guitar."""
    return amplified(sum(string(frequency * ratio, seconds, 1, 2) for ratio in (1, 1.498, 2)), 5)


def lead_guitar(frequency, seconds):
    """A singing overdriven guitar that bends into its notes."""
    note = blown(frequency, seconds, [1, 0.6, 0.3, 0.2], vibrato=0.011, scoop=0.03, attack=0.004)
    return amplified(note, 2.5)


def whistle(frequency, seconds):
    """A person whistling: a nearly pure tone, slid into, with some breath."""
    note = blown(frequency, seconds, [1, 0.03], vibrato=0.012, scoop=0.06, attack=0.035)
    return note * (1 + 0.04 * noise(timeline_of(note), 20, 500))


def flute(frequency, seconds):
    """A breathy flute."""
    note = blown(frequency, seconds, [1, 0.4, 0.18, 0.06, 0.03], vibrato=0.006, scoop=0.01)
    return note * (1 + 0.04 * noise(timeline_of(note), 100, 2500))


def melodica(frequency, seconds):
    """A single free reed."""
    return blown(frequency, seconds, [1, 0.35, 0.55, 0.2, 0.25, 0.1, 0.1, 0.04], vibrato=0.003)


def accordion(frequency, seconds):
    """Two reeds that beat against each other."""
    return melodica(frequency * 0.998, seconds) + 0.6 * melodica(frequency * 1.003, seconds)


def organ(frequency, seconds):
    """A drawbar organ."""
    return blown(frequency, seconds, [1, 0.7, 0.45, 0.3, 0, 0.12, 0, 0.08], 0.003, attack=0.006)


def brass(frequency, seconds):
    """A trumpet or, lower down, a trombone."""
    harmonics = [n * np.exp(-0.55 * n) for n in range(1, 15)]
    return blown(frequency, seconds, harmonics, vibrato=0.012, scoop=0.04, attack=0.025)


def skin(pitch, bend, decay):
    """A drumhead, whose pitch starts `bend` times too high and settles."""
    time = timeline(6 / decay)
    tone = np.sin(phase_of(pitch * (1 + bend * np.exp(-time / 0.018))))
    stick = 0.08 * rattle(time, 800, 4000, 200)
    return tone * np.exp(-decay * time) * gate(time, 0.001, 0.02) + stick


def rattle(time, low, high, decay, attack=0.001):
    """A dying burst of noise."""
    return noise(time, low, high) * np.exp(-decay * time) * gate(time, attack, 0.02)


def kick():
    """The bass drum."""
    return skin(55, 2, 16)


def surdo():
    """The deep drum of a samba band."""
    return skin(72, 0.5, 8)


def tom():
    """A tom-tom."""
    return skin(130, 0.6, 13)


def snare():
    """A drumhead and its wires."""
    head = skin(190, 0.4, 24)
    return head + 0.45 * rattle(timeline_of(head), 1000, 7000, 20)


def rim():
    """A stick across the rim."""
    return struck(480, 0.04, [(1, 1, 70), (2.3, 0.7, 90), (3.7, 0.5, 120)], attack=0.0005)


def agogo():
    """The small iron bell of a samba band."""
    return struck(880, 0.2, [(1, 1, 20), (2.5, 0.5, 30), (3.9, 0.2, 45)])


def hi_hat():
    """A closed hi-hat."""
    return rattle(timeline(0.12), 6500, 12000, 45)


def shaker():
    """A shaker, or a brush on a drumhead."""
    return rattle(timeline(0.14), 4000, 9000, 35, attack=0.02)


def cymbal():
    """A crash cymbal."""
    return rattle(timeline(1.8), 3500, 10000, 3)
