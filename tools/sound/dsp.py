"""Signal helpers. A sound is a numpy array whose last axis is time.

Filters and the room work on the whole sound's spectrum, so they treat it as a circle: what rings
past the end comes back at the start. That is what makes the tunes loop without a seam.
"""

import numpy as np

RATE = 44100


def samples(seconds):
    """The number of samples in a length of time."""
    return round(seconds * RATE)


def timeline(seconds):
    """The time of each sample."""
    return np.arange(samples(seconds)) / RATE


def timeline_of(sound):
    """The time of each sample of a mono sound."""
    return np.arange(len(sound)) / RATE


def glide(time, *points):
    """A curve through (time, value) points."""
    return np.interp(time, *zip(*points))


def phase_of(frequency):
    """The phase of an oscillator whose frequency is given sample by sample."""
    return 2 * np.pi * np.cumsum(frequency) / RATE


def gate(time, attack, release):
    """An envelope that rises from silence and is silent again at the last sample."""
    return np.clip(time / attack, 0, 1) * np.clip((time[-1] - time) / release, 0, 1) ** 2


def gain(decibels):
    """The factor of a level in decibels."""
    return 10 ** (decibels / 20)


def frequencies(sound):
    """The frequency of each line of the sound's spectrum; never zero, so it can be divided by."""
    return np.maximum(np.fft.rfftfreq(sound.shape[-1], 1 / RATE), 1e-3)


def shaped(sound, response):
    """The sound with its spectrum multiplied by a response."""
    return np.fft.irfft(np.fft.rfft(sound) * response, sound.shape[-1])


def band(sound, low, high):
    """The sound without what lies below and above a band (two-pole Butterworth filters)."""
    hertz = frequencies(sound)
    below, above = low / (1j * hertz), 1j * hertz / high
    return shaped(sound, 1 / ((1 + 2**0.5 * below + below**2) * (1 + 2**0.5 * above + above**2)))


def noise(time, low, high, seed=0):
    """Noise of unit power within a band, the same on every run."""
    sound = band(np.random.default_rng(seed).standard_normal(len(time)), low, high)
    return sound / sound.std()


def add(track, start, sound):
    """Mixes a sound into a mono track at a time; what overhangs wraps round to the start."""
    track[(samples(start) + np.arange(len(sound))) % len(track)] += sound


def panned(sound, position):
    """A mono sound in stereo, from -1 (left) to 1 (right)."""
    angle = (position + 1) * np.pi / 4
    return np.outer([np.cos(angle), np.sin(angle)], sound)


def room(sound, seconds):
    """What a room that rings for so long adds to a stereo sound."""
    time = timeline(seconds)
    envelope = gain(-60 * time / seconds) * glide(time, (0.012, 0), (0.03, 1))
    echoes = np.array([noise(time, 250, 4000, seed) for seed in (1, 2)]) * envelope
    echoes /= np.linalg.norm(echoes, axis=1, keepdims=True)
    return shaped(sound.mean(axis=0), np.fft.rfft(echoes, sound.shape[-1]))


def heard_power(sound):
    """Power sample by sample, under a close fit of the K-weighting of ITU-R BS.1770."""
    hertz = frequencies(sound)
    shelf = (hertz / 1680) ** 4
    weighting = np.sqrt((1 + 2.51 * shelf) / (1 + shelf)) / (1 + (38 / hertz) ** 2)
    return (np.atleast_2d(shaped(sound, weighting)) ** 2).sum(axis=0)


def loudness(sound):
    """The mean loudness in LUFS."""
    return 10 * np.log10(heard_power(sound).mean()) - 0.691


def peak_loudness(sound):
    """The loudness of the loudest 0.4 seconds in LUFS: the measure for short sounds."""
    window = samples(0.4)
    energy = np.cumsum(np.pad(heard_power(sound), window))
    return 10 * np.log10((energy[window:] - energy[:-window]).max() / window) - 0.691
