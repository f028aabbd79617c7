#!/usr/bin/env python3
"""Synthesises the game's eight sounds into assets/sounds. Every run writes the same files.

Everything pitched lies on the C major pentatonic scale, so sounds that overlap never clash.
"""

import math
import random
import struct
import wave
from pathlib import Path

SOUNDS = Path(__file__).resolve().parents[2] / "assets" / "sounds"
RATE = 44100

G2, C3, G3 = 98.0, 130.81, 196.0
C4, G4 = 261.63, 392.0
C5, D5, E5, G5, A5 = 523.25, 587.33, 659.26, 783.99, 880.0
C6, E6, G6 = 1046.5, 1318.51, 1567.98

# A timbre is a list of partials: (frequency ratio, level, how much faster than the note it dies away).
WOOD = [(1, 1, 1), (4, 0.18, 3)]
BELL = [(1, 1, 1), (2, 0.25, 1.6), (3, 0.08, 2.5)]
HORN = [(1, 1, 1), (2, 0.55, 1), (3, 0.3, 1.2), (4, 0.12, 1.5), (5, 0.05, 2)]
PISTON = [(1, 1, 1), (2, 0.6, 1.3), (3, 0.3, 1.8)]


def frames(seconds):
    return round(seconds * RATE)


def shaped(samples, attack, release):
    """Eases a sound in and out, so that neither end clicks."""

    def ease(distance, seconds):
        return math.sin(min(1, distance / frames(seconds)) * math.pi / 2) ** 2

    last = len(samples) - 1
    return [value * ease(i, attack) * ease(last - i, release) for i, value in enumerate(samples)]


def note(pitch, seconds, timbre, decay=5.0, attack=0.004, glide=1.0):
    """One note. It fades by e^-decay over its length and slides to `glide` times its pitch."""
    count = frames(seconds)
    samples, phase = [], 0.0
    for i in range(count):
        age = i / count
        phase += math.tau * pitch * glide**age / RATE
        partials = (level * math.sin(phase * ratio) * math.exp(-decay * age * fade) for ratio, level, fade in timbre)
        samples.append(sum(partials))
    return shaped(samples, attack, seconds / 4)


def hiss(seconds, centre, seed):
    """Soft noise around a frequency, with a peak of 1. Its end runs on into its start."""
    generator = random.Random(seed)
    samples = [generator.random() * 2 - 1 for _ in range(frames(seconds))]
    tuning = 2 * math.sin(math.pi * centre / RATE)
    for _ in range(2):
        low = band = 0.0
        filtered = []
        # The first lap only brings the filter to the state in which the second one ends.
        for value in samples * 2:
            low += tuning * band
            band += tuning * (value - low - band)
            filtered.append(band)
        samples = filtered[len(samples) :]
    return normalised(samples, 1)


def normalised(samples, peak):
    gain = peak / max(map(abs, samples))
    return [value * gain for value in samples]


def mix(parts, loop_seconds=None):
    """Adds up (start, level, samples) parts. In a loop, what passes the end is heard at the start."""
    length = frames(loop_seconds) if loop_seconds else max(frames(start) + len(part) for start, _, part in parts)
    samples = [0.0] * length
    for start, level, part in parts:
        for i, value in enumerate(part, start=frames(start)):
            samples[i % length] += level * value
    if loop_seconds:
        offset = sum(samples) / length
        return [value - offset for value in samples]
    return samples


def arpeggio(pitches, gap, seconds, timbre, start=0.0, level=1.0):
    return [(start + i * gap, level, note(pitch, seconds, timbre)) for i, pitch in enumerate(pitches)]


def booster_drop():
    """A bubble that pops into two sparkles."""
    bubble = note(G4, 0.14, WOOD, decay=2.5, glide=2)
    return mix([(0, 1, bubble), *arpeggio([C6, G6], 0.08, 0.35, BELL, start=0.11, level=0.5)])


def button_and_upgrade():
    """A small wooden tick-tock, upwards."""
    return mix([(0, 0.7, note(G4, 0.07, WOOD, attack=0.002)), (0.035, 1, note(G5, 0.12, WOOD, attack=0.002))])


def cheer():
    """A run up into a held chord, with a shimmer behind it."""
    chord = [(0.42, 0.4, note(pitch, 1.1, HORN, decay=3.5, attack=0.02)) for pitch in (C4, C5, E5, G5)]
    shimmer = (0.36, 0.15, shaped(hiss(1.1, 4000, seed=1), 0.15, 0.9))
    sparkles = arpeggio([C6, E6, G6], 0.09, 0.6, BELL, start=0.55, level=0.35)
    return mix([*arpeggio([G4, C5, D5, E5], 0.1, 0.3, WOOD), *chord, *sparkles, shimmer])


def cut_weed():
    """Leaves swishing through a whirring blade."""
    seconds, snips = 2.0, 24
    generator = random.Random(2)
    parts = [(0, 0.25, hiss(seconds, 900, seed=3))]
    for i in range(snips):
        start = i * seconds / snips
        swish = shaped(hiss(0.11, 1200 + 800 * generator.random(), seed=100 + i), 0.015, 0.09)
        parts.append((start, 0.6 + 0.4 * generator.random(), swish))
        parts.append((start, 0.3, note(G3, 0.08, PISTON, decay=2.5, attack=0.01)))
    return mix(parts, loop_seconds=seconds)


def get_one_star():
    """Three rising chimes."""
    return mix(arpeggio([E5, A5, E6], 0.08, 0.65, BELL))


def idle():
    """A small engine ticking over. No two puffs are quite alike, so the ear finds nothing to count."""
    seconds, puffs = 4.0, 28
    generator = random.Random(4)
    parts = []
    for i in range(puffs):
        start = i * seconds / puffs + 0.006 * generator.random()
        pitch, accent = (C3, 1.0) if i % 2 == 0 else (G2, 0.75)
        level = accent * (0.85 + 0.15 * generator.random())
        parts.append((start, level, note(pitch, 0.13, PISTON, decay=3.5, attack=0.014)))
        parts.append((start, 0.2 * level, shaped(hiss(0.09, 450, seed=200 + i), 0.012, 0.07)))
    return mix(parts, loop_seconds=seconds)


def obtain_dollar():
    """A tiny coin. It plays five times a second while money comes in, so it is over before the next one."""
    return mix([(0, 0.6, note(C6, 0.07, BELL)), (0.04, 1, note(E6, 0.15, BELL))])


def on_boat_to_next_level():
    """Two toots of a friendly horn over the wash of the sea."""
    toots = [
        (start, level, note(pitch, seconds, HORN, decay=0.6, attack=0.05))
        for start, seconds in ((0, 0.28), (0.38, 0.85))
        for pitch, level in ((C4, 1), (G4, 0.6))
    ]
    return mix([*toots, (0.3, 0.6, shaped(hiss(1.7, 800, seed=5), 0.7, 1.0))])


# Name: (recipe, peak). The game plays every clip at full volume, so these peaks are the mix.
CLIPS = {
    "BoosterDrop": (booster_drop, 0.35),
    "ButtonAndUpgrade": (button_and_upgrade, 0.3),
    "Cheer": (cheer, 0.45),
    "CutWeed": (cut_weed, 0.22),
    "GetOneStar": (get_one_star, 0.38),
    "Idle": (idle, 0.07),
    "ObtainDollar": (obtain_dollar, 0.1),
    "OnBoatToNextLevel": (on_boat_to_next_level, 0.36),
}


def main():
    for name, (recipe, peak) in CLIPS.items():
        samples = [round(value * 32767) for value in normalised(recipe(), peak)]
        with wave.open(str(SOUNDS / f"{name}.wav"), "wb") as file:
            file.setnchannels(1)
            file.setsampwidth(2)
            file.setframerate(RATE)
            file.writeframes(struct.pack(f"<{len(samples)}h", *samples))


if __name__ == "__main__":
    main()
