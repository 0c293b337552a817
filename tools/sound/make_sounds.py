#!/usr/bin/python3
"""Synthesises the music and the effects into assets/sounds.

The results are committed, so the build never runs this. After changing a score or an effect,
install the [sound] section of packages.txt and run

    tools/sound/make_sounds.py [FILE NAME...]

Each file is decoded again and measured, and the run fails if one clips or loops with a click.
"""

import argparse
import subprocess
import sys
from pathlib import Path

import numpy as np

import dsp
import effects
import tunes

FOLDER = Path(__file__).resolve().parents[2] / "assets" / "sounds"

LOOPS = {
    "HOME.ogg": tunes.HOME,
    "Credits_whistle.ogg": tunes.CREDITS,
    "MultiPlayer_rock.ogg": tunes.LOBBY_ROCK,
    "samba2.ogg": tunes.SAMBA,
    "valzer2.ogg": tunes.WALTZ,
    "reggae2.ogg": tunes.REGGAE,
    "rock2.ogg": tunes.ROCK,
}
FANFARES = {"drubojingle.ogg": tunes.JINGLE, "GameOver.ogg": tunes.GAME_OVER}
EFFECTS = {
    "sfx_Q8ZT_01_Vibrate.mp3": effects.vibrate,
    "sfx_Q8ZT_15_Snap.mp3": effects.snap,
    "sfx_Q8ZT_34_Wow.mp3": effects.wow,
    "sfx_Q8ZT_48_Noooo.mp3": effects.no,
    "sfx_Q8ZT_51_A_Ah.mp3": effects.aha,
    "sfx_Q8ZT_70_Evil_Giggling.mp3": effects.giggle,
    "sfx_Q8ZT_78_Click.mp3": effects.click,
    "sfx_Q8ZT_82_Diiiin.mp3": effects.ding,
    "sfx_Q8ZT_101_UnTap.mp3": effects.untap,
}

LOOP_LUFS = -17
ONE_SHOT_LUFS = -14
CEILING = dsp.gain(-2.5)  # Leaves room for the encoders' overshoot.
KNEE = dsp.gain(-6)
FANFARE_TAIL_SECONDS = 1.3
EFFECT_ROOM_SECONDS = 0.3
EFFECT_ROOM_SHARE = 0.15

RAW_FORMAT = ["-f", "f32le", "-ar", str(dsp.RATE), "-ac", "2"]
CODECS = {".ogg": ["-c:a", "libvorbis", "-q:a", "2"], ".mp3": ["-c:a", "libmp3lame", "-q:a", "4"]}


def master_loop(sound):
    """Brings a tune to the common loudness and rounds off the few peaks above the knee."""
    sound = sound * dsp.gain(LOOP_LUFS - dsp.loudness(sound))
    body = np.clip(sound, -KNEE, KNEE)
    return body + (CEILING - KNEE) * np.tanh((sound - body) / (CEILING - KNEE))


def master_one_shot(sound):
    """Brings a sound to the common loudness, or as near as the peak of a very short one allows."""
    sound = sound * dsp.gate(dsp.timeline_of(sound[0]), 0.0003, 0.1)
    return sound * min(
        dsp.gain(ONE_SHOT_LUFS - dsp.peak_loudness(sound)), CEILING / np.abs(sound).max()
    )


def synthesise(name):
    """The finished stereo sound of a file."""
    if name in LOOPS:
        return master_loop(LOOPS[name].render())
    if name in FANFARES:
        return master_one_shot(FANFARES[name].render(FANFARE_TAIL_SECONDS))
    dry = dsp.panned(np.pad(EFFECTS[name](), (0, dsp.samples(EFFECT_ROOM_SECONDS))), 0)
    return master_one_shot(dry + EFFECT_ROOM_SHARE * dsp.room(dry, EFFECT_ROOM_SECONDS))


def ffmpeg(*arguments, data=b""):
    """Runs ffmpeg and returns its output."""
    command = ["ffmpeg", "-v", "error", "-y", *arguments]
    return subprocess.run(command, input=data, stdout=subprocess.PIPE, check=True).stdout


def encode(sound, path):
    """Writes a file that is the same, byte for byte, on every run."""
    data = sound.T.astype("<f4").tobytes()
    ffmpeg(*RAW_FORMAT, "-i", "-", *CODECS[path.suffix], "-bitexact", path, data=data)


def decode(path):
    """Reads a file back, an Ogg one with the library through which players loop it."""
    decoder = ["-c:a", "libvorbis"] if path.suffix == ".ogg" else []
    data = ffmpeg(*decoder, "-i", path, *RAW_FORMAT, "-")
    return np.frombuffer(data, "<f4").reshape(-1, 2).T


def seam(sound):
    """The step from a loop's last sample to its first, over the largest step just around it."""
    reach = dsp.samples(0.005)
    steps = np.abs(np.diff(np.hstack([sound[:, -reach:], sound[:, :reach]]))).max(axis=0)
    return steps[reach - 1] / np.delete(steps, reach - 1).max()


def check(path):
    """Prints a file's measurements and tells whether they are acceptable."""
    sound = decode(path)
    looped = path.name in LOOPS
    loudness = dsp.loudness(sound) if looped else dsp.peak_loudness(sound)
    peak = np.abs(sound).max()
    step = seam(sound) if looped else 0
    print(
        f"{path.name:30} {sound.shape[1] / dsp.RATE:5.1f} s  {loudness:5.1f} LUFS"
        f"  peak {20 * np.log10(peak):5.1f} dB" + (f"  seam {step:.2f}" if looped else "")
    )
    return peak < 0.99 and step <= 1


def main():
    """Makes the files named on the command line, or all of them."""
    known = [*LOOPS, *FANFARES, *EFFECTS]
    parser = argparse.ArgumentParser(description="Synthesises the music and the effects.")
    parser.add_argument("names", nargs="*", metavar="FILE NAME", help=", ".join(known))
    names = parser.parse_args().names or known
    if unknown := set(names) - set(known):
        parser.error(f"no such sound: {', '.join(sorted(unknown))}")

    FOLDER.mkdir(parents=True, exist_ok=True)
    for name in names:
        encode(synthesise(name), FOLDER / name)
    if faulty := [name for name in names if not check(FOLDER / name)]:
        sys.exit(f"Clipped, or clicks when looped: {', '.join(faulty)}")


if __name__ == "__main__":
    main()
