#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Synthesises the game's sound cues and music tracks.

  assets/sounds/<cue>.wav    ten short cues, 44.1 kHz 16-bit mono
  assets/music/<track>.ogg   gentle background loops (chords, bass, melody, arpeggio)

Everything is made from sines, a few harmonics and envelopes in plain Python; sox adds a
small room reverb to the music and encodes it as Ogg Vorbis (falling back to a 22.05 kHz
WAV when this sox has no Vorbis encoder). All randomness comes from a fixed-seed generator
and sox runs in repeatable mode, so running the script again reproduces the same files.

The output is committed; run this again only to change the sounds:
  python3 tools/audio/synthesize.py            # both folders
  python3 tools/audio/synthesize.py --cues     # only the cues
"""

import argparse
import math
import shutil
import struct
import subprocess
import sys
import tempfile
import wave
from array import array
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent.parent
SOUNDS = ROOT / "assets" / "sounds"
MUSIC = ROOT / "assets" / "music"
RATE = 44100
TAU = 2 * math.pi


class Lcg:
    """A small fixed generator, so the output never depends on Python's random module."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFF

    def next(self):
        self.state = (1664525 * self.state + 1013904223) & 0xFFFFFFFF
        return self.state / 4294967296.0

    def pick(self, items):
        return items[int(self.next() * len(items))]


def midi(note):
    return 440.0 * 2 ** ((note - 69) / 12)


def silence(seconds):
    return array("d", bytes(8 * int(seconds * RATE)))


def mix(dst, src, at_seconds, gain=1.0):
    """Adds src into dst from the given time on, lengthening dst when src runs past its end
    (cutting a note short would click)."""
    start = int(at_seconds * RATE)
    if start + len(src) > len(dst):
        dst.extend([0.0] * (start + len(src) - len(dst)))
    for i in range(len(src)):
        dst[start + i] += src[i] * gain


def tone(freq, seconds, partials=((1, 1.0, 1.0),), attack=0.003, decay=0.2,
         glide=0.0, glide_time=0.01, vibrato=(0.0, 0.0)):
    """A note: partials are (frequency ratio, amplitude, decay multiplier); the envelope is a
    short linear attack into an exponential decay with time constant `decay` (each partial
    decays `multiplier` times faster). `glide` starts the pitch that fraction higher and
    slides down over glide_time - a soft "pop" at the start of clicks."""
    n = int(seconds * RATE)
    out = array("d", bytes(8 * n))
    vib_rate, vib_depth = vibrato
    for ratio, amp, speed in partials:
        phase = 0.0
        k = 1.0 / (decay / speed * RATE)
        level = 1.0
        fall = math.exp(-k)
        for i in range(n):
            t = i / RATE
            f = freq * ratio
            if glide and t < glide_time:
                f *= 1 + glide * (1 - t / glide_time)
            if vib_depth:
                f *= 1 + vib_depth * math.sin(TAU * vib_rate * t)
            phase += TAU * f / RATE
            a = min(1.0, t / attack) if attack > 0 else 1.0
            out[i] += amp * a * level * math.sin(phase)
            level *= fall
    fade(out, min(0.03, seconds / 4))
    return out


def fade(samples, seconds):
    """Ramps the last `seconds` to zero so a cue never ends on a click."""
    n = min(len(samples), int(seconds * RATE))
    for j in range(n):
        samples[len(samples) - 1 - j] *= j / n


def echo(samples, delay, feedback, taps=4):
    d = int(delay * RATE)
    out = array("d", samples) + array("d", bytes(8 * d * taps))
    for i in range(d, len(out)):
        out[i] += out[i - d] * feedback
    fade(out, 0.05)
    return out


def normalise(samples, peak):
    top = max(abs(s) for s in samples) or 1.0
    for i in range(len(samples)):
        samples[i] *= peak / top
    return samples


def write_wav(path, samples, rate=RATE):
    frames = bytearray()
    for s in samples:
        frames += struct.pack("<h", max(-32767, min(32767, int(round(s * 32767)))))
    with wave.open(str(path), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(bytes(frames))


BELL = ((1, 1.0, 1.0), (2.0, 0.35, 1.6), (3.01, 0.12, 2.4), (4.2, 0.05, 3.5))
SOFT = ((1, 1.0, 1.0), (2, 0.2, 1.5))
WARM = ((1, 1.0, 1.0), (2, 0.25, 1.3), (3, 0.08, 1.8))


def cue_button():
    # the letter-wheel tick: a short high pop, repeated quickly while dragging
    return normalise(tone(midi(84), 0.09, SOFT, attack=0.002, decay=0.022, glide=0.25), 0.55)


def cue_button_low():
    # UI buttons: the same pop an octave and a fifth lower, a little rounder
    return normalise(tone(midi(72), 0.13, WARM, attack=0.002, decay=0.035, glide=0.3), 0.6)


def cue_shake():
    # a wrong word: a low buzz that wobbles, soft-edged (few harmonics)
    n = int(0.38 * RATE)
    out = array("d", bytes(8 * n))
    phase = 0.0
    for i in range(n):
        t = i / RATE
        f = 140 * (1 + 0.03 * math.sin(TAU * 9 * t))
        phase += TAU * f / RATE
        wave_ = sum(math.sin(k * phase) / k for k in range(1, 7))
        wobble = 0.55 + 0.45 * math.sin(TAU * 14 * t - math.pi / 2)
        env = min(1.0, t / 0.01) * math.exp(-t / 0.22)
        out[i] = wave_ * wobble * env
    fade(out, 0.03)
    return normalise(out, 0.5)


def cue_shake_alt():
    # a word found before: a gentle two-note "uh-uh", falling
    odd = ((1, 1.0, 1.0), (3, 1 / 9, 1.5), (5, 1 / 25, 2.0))
    out = silence(0.42)
    mix(out, tone(midi(67), 0.16, odd, attack=0.01, decay=0.09, vibrato=(7, 0.01)), 0.0)
    mix(out, tone(midi(63), 0.24, odd, attack=0.01, decay=0.12, vibrato=(7, 0.012)), 0.17)
    return normalise(out, 0.5)


def cue_success():
    # a word placed: a rising major arpeggio of bells with a little room
    out = silence(1.0)
    for i, note in enumerate((72, 76, 79, 84)):
        mix(out, tone(midi(note), 0.8, BELL, attack=0.003, decay=0.28), i * 0.07, 0.8 if i < 3 else 1.0)
    return normalise(echo(out, 0.11, 0.22), 0.7)


def cue_extra_found():
    # an extra word: a bright fifth leap with a faint octave sparkle on top
    out = silence(0.75)
    mix(out, tone(midi(79), 0.6, BELL, decay=0.22), 0.0)
    mix(out, tone(midi(86), 0.6, BELL, decay=0.26), 0.09)
    mix(out, tone(midi(91), 0.4, SOFT, decay=0.12), 0.16, 0.3)
    return normalise(echo(out, 0.09, 0.2), 0.65)


def cue_flair_text():
    # the flair text: a quick upward pentatonic sparkle
    out = silence(1.0)
    for i, note in enumerate((88, 91, 93, 95, 98, 100, 103, 105)):
        mix(out, tone(midi(note), 0.35, SOFT, attack=0.002, decay=0.07), i * 0.045, 0.45 + 0.07 * i)
    return normalise(echo(out, 0.13, 0.3), 0.55)


def cue_coin():
    # a coin: the classic two-step ping, the second note ringing with bell partials
    out = silence(0.55)
    mix(out, tone(midi(83), 0.08, BELL, attack=0.001, decay=0.05), 0.0, 0.8)
    mix(out, tone(midi(88), 0.6, BELL, attack=0.002, decay=0.18), 0.07)
    return normalise(out, 0.6)


def cue_iap():
    # bonus coins: a fast two-octave arpeggio landing on a ringing chord, with sparkles
    out = silence(1.5)
    for i, note in enumerate((72, 76, 79, 84, 88)):
        mix(out, tone(midi(note), 0.3, BELL, decay=0.1), i * 0.05, 0.7)
    for note in (72, 76, 79, 84):
        mix(out, tone(midi(note), 1.1, BELL, attack=0.01, decay=0.4), 0.27, 0.5)
    rng = Lcg(7)
    for i in range(6):
        mix(out, tone(midi(rng.pick((96, 100, 103, 108))), 0.2, SOFT, decay=0.05), 0.3 + i * 0.08, 0.25)
    return normalise(echo(out, 0.12, 0.25), 0.7)


def cue_hint():
    # a hint: three soft notes with a shimmering tremolo, like a small spell
    out = silence(0.9)
    for i, note in enumerate((81, 88, 93)):
        t = tone(midi(note), 0.6, SOFT, attack=0.02, decay=0.25, vibrato=(6, 0.004))
        for j in range(len(t)):
            t[j] *= 0.8 + 0.2 * math.sin(TAU * 18 * j / RATE)
        mix(out, t, i * 0.09, 0.8)
    return normalise(echo(out, 0.1, 0.25), 0.6)


CUES = {
    "button": cue_button,
    "button-low": cue_button_low,
    "shake": cue_shake,
    "shake-alt": cue_shake_alt,
    "success2": cue_success,
    "extraFound": cue_extra_found,
    "flair-text2": cue_flair_text,
    "coin": cue_coin,
    "iap": cue_iap,
    "hint": cue_hint,
}


# ---- music ----

MAJOR, MINOR = (0, 4, 7), (0, 3, 7)


class Track:
    def __init__(self, name, bpm, chords, bars, scale, seed, lead, arp):
        self.name, self.bpm, self.chords, self.bars = name, bpm, chords, bars
        self.scale, self.seed, self.lead, self.arp = scale, seed, lead, arp

    @property
    def beat(self):
        return 60.0 / self.bpm


TRACKS = [
    # C major, walking pace: C Am F G
    Track("meadow", 90, [(60, MAJOR), (57, MINOR), (53, MAJOR), (55, MAJOR)], 16,
          (0, 2, 4, 7, 9), 11, BELL, SOFT),
    # F major, slower, music-box colour: F C Dm Bb
    Track("lanterns", 76, [(53, MAJOR), (60, MAJOR), (62, MINOR), (58, MAJOR)], 12,
          (5, 7, 9, 0, 2), 23, ((1, 1.0, 1.0), (3.0, 0.2, 2.5), (5.0, 0.06, 3.0)), BELL),
    # D major, a little livelier: D Bm G A
    Track("harbour", 100, [(62, MAJOR), (59, MINOR), (55, MAJOR), (57, MAJOR)], 20,
          (2, 4, 6, 9, 11), 37, WARM, SOFT),
]


def pad_note(freq, seconds, level):
    """Three slightly detuned sines with a slow swell: the chord bed."""
    n = int((seconds + 0.9) * RATE)
    out = array("d", bytes(8 * n))
    detune = (0.997, 1.0, 1.003)
    steps = [TAU * freq * d / RATE for d in detune]
    attack, release = 0.6 * RATE, 0.9 * RATE
    hold = seconds * RATE
    for i in range(n):
        if i < attack:
            env = i / attack
        elif i < hold:
            env = 1.0
        else:
            env = max(0.0, 1 - (i - hold) / release)
        out[i] = level * env * (math.sin(steps[0] * i) + math.sin(steps[1] * i) + math.sin(steps[2] * i)) / 3
    return out


def render(track):
    bar = 4 * track.beat
    length = track.bars * bar
    out = silence(length + 2.5)
    rng = Lcg(track.seed)
    previous = None
    for b in range(track.bars):
        root, quality = track.chords[b % len(track.chords)]
        start = b * bar
        # chord bed, one octave below the melody
        for interval in quality:
            mix(out, pad_note(midi(root + interval), bar, 0.11), start)
        # bass: root on beat one, fifth on beat three
        for beat, interval in ((0, 0), (2, 7)):
            mix(out, tone(midi(root - 12 + interval), 2 * track.beat, WARM, attack=0.01, decay=0.5),
                start + beat * track.beat, 0.22)
        # arpeggio in eighths over the chord, from the second bar on
        if b > 0:
            pattern = (0, 1, 2, 1, 0, 2, 1, 2)
            for k, idx in enumerate(pattern):
                note = root + 12 + quality[idx]
                mix(out, tone(midi(note), 0.5, track.arp, attack=0.003, decay=0.12),
                    start + k * track.beat / 2, 0.06)
        # melody: from the fifth bar on, phrases of four bars with a rest in the last one
        if b >= 4 and (b % 4) != 3:
            t = 0.0
            while t < 4:
                length_beats = rng.pick((1, 1, 0.5, 0.5, 1.5, 2))
                if rng.next() < 0.8:
                    chord_tones = [(root + i) % 12 for i in quality]
                    pool = [72 + s for s in track.scale] + [84 + s for s in track.scale[:2]]
                    weights = [p for p in pool if p % 12 in chord_tones] * 2 + pool
                    note = rng.pick(weights)
                    if previous is not None and abs(note - previous) > 7:
                        note -= 12 if note > previous else -12
                    previous = note
                    mix(out, tone(midi(note), 1.2, track.lead, attack=0.006, decay=0.35),
                        start + t * track.beat, 0.2)
                t += length_beats
    # let the last chord ring and fade, then trim the silence
    end = int((length + 2.0) * RATE)
    out = out[:end]
    fade(out, 2.0)
    return normalise(out, 0.6)


def has_vorbis():
    sox = shutil.which("sox")
    if not sox:
        return False
    text = subprocess.run([sox, "-h"], capture_output=True, text=True).stdout
    formats = next((line for line in text.splitlines() if line.startswith("AUDIO FILE FORMATS")), "")
    return " vorbis" in formats or " ogg" in formats


def make_music(vorbis):
    MUSIC.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        for track in TRACKS:
            raw = Path(tmp) / f"{track.name}.wav"
            write_wav(raw, render(track))
            if vorbis:
                target = MUSIC / f"{track.name}.ogg"
                subprocess.run(["sox", "-R", "-q", str(raw), "-C", "2", str(target),
                                "reverb", "35", "50", "60", "norm", "-6"], check=True)
            else:
                target = MUSIC / f"{track.name}.wav"
                subprocess.run(["sox", "-R", "-q", str(raw), "-r", "22050", str(target),
                                "reverb", "35", "50", "60", "norm", "-6"], check=True)
            print(f"  {target.relative_to(ROOT)}  {target.stat().st_size // 1024} KiB")


def make_cues():
    SOUNDS.mkdir(parents=True, exist_ok=True)
    for name, make in CUES.items():
        target = SOUNDS / f"{name}.wav"
        write_wav(target, make())
        print(f"  {target.relative_to(ROOT)}  {target.stat().st_size // 1024} KiB")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--cues", action="store_true", help="only the sound cues")
    parser.add_argument("--music", action="store_true", help="only the music tracks")
    args = parser.parse_args()
    both = not args.cues and not args.music
    if args.cues or both:
        make_cues()
    if args.music or both:
        if not shutil.which("sox"):
            sys.exit("sox is needed for the music (apt-get install sox libsox-fmt-all)")
        vorbis = has_vorbis()
        if not vorbis:
            print("this sox cannot write Ogg Vorbis: writing 22.05 kHz WAV tracks instead")
        make_music(vorbis)


if __name__ == "__main__":
    main()
