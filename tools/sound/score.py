"""The notation of the tunes, and the mixer that plays it.

A line is bars separated by "|". A note lasts one quaver unless ":length" follows it, and is
  a pitch    such as C5, F#4 or Bb3;
  a degree   of the bar's chord, from a root in the bass: 1, 3, 5, 8, or 0 for the fifth below;
  c          the bar's whole chord, around middle C;
  -          a rest.
A drum line has one character a semiquaver: "x" is a stroke, "o" a soft one and "." a rest.
A line with fewer bars than the tune repeats.
"""

import functools
import itertools
import re
from dataclasses import dataclass
from typing import Callable

import numpy as np

import dsp

LETTERS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
ACCIDENTALS = {"": 0, "#": 1, "b": -1}
CHORD_KINDS = {
    "": (0, 4, 7),
    "m": (0, 3, 7),
    "6": (0, 4, 7, 9),
    "7": (0, 4, 7, 10),
    "m7": (0, 3, 7, 10),
}
STROKES = {"x": 1.0, "o": 0.45}
LOWEST_ROOT = 33  # A1, as a MIDI note
LOWEST_CHORD_NOTE = 55  # G3
STRUM_SECONDS = 0.007
LEGATO = 0.9  # The share of its length for which a note is held.
ROOM_SECONDS = 1.3


def split_note(name):
    """The semitones above C of the note that a name starts with, and the rest of the name."""
    letter, accidental, rest = re.fullmatch(r"([A-G])([#b]?)(.*)", name).groups()
    return LETTERS[letter] + ACCIDENTALS[accidental], rest


def pitches(note, chord):
    """The MIDI notes that a written note stands for in a bar with this chord."""
    if note == "-":
        return []
    if note[0] in LETTERS:
        semitones, octave = split_note(note)
        return [12 * (int(octave) + 1) + semitones]
    root, kind = split_note(chord)
    intervals = CHORD_KINDS[kind]
    if note == "c":
        return sorted(lowest_from(LOWEST_CHORD_NOTE, root + step) for step in intervals)
    degrees = {"0": -5, "1": 0, "3": intervals[1], "5": 7, "8": 12}
    return [lowest_from(LOWEST_ROOT, root) + degrees[note]]


def lowest_from(floor, semitones):
    """The lowest MIDI note from the floor upwards that is so many semitones above a C."""
    return floor + (semitones - floor) % 12


@dataclass
class Line:
    """What one player plays. Its level is its loudness in decibels beside the other lines."""

    instrument: Callable
    notes: str
    level: float = 0
    pan: float = 0
    room: float = 0.25
    octave: int = 0

    def read(self, bar, chord):
        """Yields each note of a bar as (length in quavers, strength, MIDI notes)."""
        for token in bar.split():
            note, _, length = token.partition(":")
            yield float(length or 1), 1.0, pitches(note, chord)

    def sound(self, pitch, seconds):
        """One note."""
        return self.instrument(440 * 2 ** ((pitch - 69) / 12 + self.octave), seconds)


class Drum(Line):
    """What one drum plays."""

    def read(self, bar, chord):
        for stroke in bar.strip():
            yield 0.5, STROKES.get(stroke), [] if stroke == "." else [0]

    def sound(self, pitch, seconds):
        return self.instrument()


@dataclass
class Tune:
    """A piece: one chord a bar, and its lines. Swing delays the off-beats, in quavers."""

    tempo: int
    chords: str
    lines: list
    quavers_in_bar: int = 8
    swing: float = 0

    def time_of(self, quaver):
        """When a quaver, counted from the start, is played."""
        return (quaver + self.swing * (1 - abs(quaver % 2 - 1))) * 30 / self.tempo

    def perform(self, line, seconds):
        """One line as a mono track, each note struck a little differently, as by a hand."""
        track = np.zeros(dsp.samples(seconds))
        touch = np.random.default_rng(0)
        sound = functools.cache(line.sound)
        bars = zip(self.chords.split(), itertools.cycle(line.notes.split("|")))
        quaver = 0
        for number, (chord, bar) in enumerate(bars, 1):
            for length, strength, notes in line.read(bar, chord):
                start = self.time_of(quaver)
                quaver += length
                held = round(LEGATO * (self.time_of(quaver) - start), 3)
                for order, pitch in enumerate(notes):
                    force = strength * touch.uniform(0.85, 1)
                    dsp.add(track, start + order * STRUM_SECONDS, force * sound(pitch, held))
            if quaver != number * self.quavers_in_bar:
                raise ValueError(f"this bar has the wrong length: {bar.strip()}")
        return track

    def render(self, tail=0):
        """The tune in stereo. With no tail its end rings on into its start, so that it loops."""
        seconds = self.time_of(len(self.chords.split()) * self.quavers_in_bar) + tail
        dry = sent = 0
        for line in self.lines:
            track = self.perform(line, seconds)
            track = dsp.panned(track * dsp.gain(line.level - dsp.loudness(track)), line.pan)
            dry = dry + track
            sent = sent + line.room * track
        return dry + dsp.room(sent, ROOM_SECONDS)
