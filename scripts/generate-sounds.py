#!/usr/bin/env python3
"""Generates the client's sounds into src/resources/audio/.

The alert sounds are canonical PCM WAV files (44-byte header, signed 16-bit,
mono, 44.1 kHz) that the client loops: a distinct siren for each number 0
to 18 (an organisation alert names 0 to 8 itself), and the release, panic
and check-in sounds. The message sound
type.mp3 and the two badge-scanner sounds are short tones encoded with lame,
and so are the alert type previews alert_0.mp3 to alert_13.mp3, encoded from
the alert sounds. The output is committed; run this by hand after changing a
sound. Needs python3 and lame.
"""

import math
import os
import struct
import subprocess
import tempfile

RATE = 44100
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src", "resources", "audio")
# The demo organisation's own alert sound, shipped beside the stand-in library.
DEMO_SOUNDS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "standins", "corvane", "demo", "sounds")


def write_wav(path, samples):
    data = b"".join(struct.pack("<h", max(-32767, min(32767, int(s * 32767)))) for s in samples)
    header = struct.pack("<4sI4s4sIHHIIHH4sI", b"RIFF", 36 + len(data), b"WAVE", b"fmt ", 16, 1, 1,
                         RATE, RATE * 2, 2, 16, b"data", len(data))
    with open(path, "wb") as out:
        out.write(header + data)


def siren(seconds, low, high, period, shape, level=0.6):
    """A tone sweeping between two pitches; shape picks the sweep."""
    out = []
    phase = 0.0
    count = int(seconds * RATE)
    for i in range(count):
        t = i / RATE
        x = (t % period) / period
        if shape == "rise":
            f = low + (high - low) * x
        elif shape == "wail":
            f = low + (high - low) * (0.5 - 0.5 * math.cos(2 * math.pi * x))
        elif shape == "hilo":
            f = high if x < 0.5 else low
        else:  # "pulse": one pitch, on and off
            f = high
        phase += 2 * math.pi * f / RATE
        gate = 1.0 if shape != "pulse" or x < 0.6 else 0.0
        # A touch of the octave makes small speakers carry it.
        out.append(level * gate * (0.8 * math.sin(phase) + 0.2 * math.sin(2 * phase)))
    return fade_loop(out)


def fade_loop(samples, ms=5):
    """Soft edges so that the loop joins without a click."""
    n = int(RATE * ms / 1000)
    for i in range(n):
        g = i / n
        samples[i] *= g
        samples[-1 - i] *= g
    return samples


def chime(notes, note_seconds, level=0.5, tail=0.3):
    out = []
    for f in notes:
        count = int(note_seconds * RATE)
        for i in range(count):
            t = i / RATE
            out.append(level * math.exp(-4 * t) * (math.sin(2 * math.pi * f * t) + 0.3 * math.sin(4 * math.pi * f * t)))
    out.extend([0.0] * int(tail * RATE))
    return fade_loop(out)


SIRENS = {
    0: (600, 1200, 1.5, "wail"),
    1: (700, 1100, 0.75, "wail"),
    2: (850, 1150, 0.25, "hilo"),
    3: (500, 1300, 0.75, "rise"),
    4: (1000, 1000, 0.375, "pulse"),
    5: (650, 1450, 0.5, "wail"),
    6: (700, 1400, 0.5, "rise"),
    7: (800, 1000, 0.5, "hilo"),
    8: (500, 1500, 1.5, "rise"),
    9: (900, 900, 0.3, "pulse"),
    10: (650, 950, 0.75, "hilo"),
    11: (400, 1000, 0.25, "wail"),
    12: (1100, 1100, 0.5, "pulse"),
    13: (550, 1300, 0.75, "wail"),
    14: (750, 1250, 0.3, "hilo"),
    15: (450, 900, 0.5, "rise"),
    16: (1300, 1300, 0.2, "pulse"),
    17: (600, 800, 0.25, "hilo"),
    18: (500, 1100, 0.375, "wail"),
}

# Alert type previews: preview k is made from the alert sound that sound
# number k + 1 plays (the same order as the client's alert sound table).
PREVIEW_SOURCES = [0, 6, 7, 9, 10, 11, 12, 8, 13, 14, 15, 16, 17, 18]


def encode_mp3(source, target):
    subprocess.run(["lame", "--quiet", "-m", "m", "-b", "64", "--noreplaygain", "-t", source, target], check=True)


def main():
    os.makedirs(ROOT, exist_ok=True)
    for number, (low, high, period, shape) in SIRENS.items():
        write_wav(os.path.join(ROOT, "alert_sound_%d.wav" % number), siren(1.5, low, high, period, shape))
    write_wav(os.path.join(ROOT, "alert_or_panic_release.wav"), chime([784, 659, 523], 0.35))
    write_wav(os.path.join(ROOT, "panic_start.wav"), siren(1.5, 900, 1600, 0.15, "hilo", 0.7))
    write_wav(os.path.join(ROOT, "check_in_sound.wav"), chime([523, 659, 784, 1047], 0.25))
    os.makedirs(DEMO_SOUNDS, exist_ok=True)
    write_wav(os.path.join(DEMO_SOUNDS, "school_bell.wav"), chime([1568, 1568, 1175, 1568], 0.3))
    mp3s = {
        "type": chime([988, 1319], 0.18, 0.45, 0.1),
        # The badge scanner's answers: a bright rise for a valid pass, a low double buzz otherwise.
        "scan_badge_success": chime([1047, 1568], 0.15, 0.45, 0.1),
        "scan_badge_failed": siren(0.5, 220, 220, 0.25, "pulse", 0.5),
    }
    with tempfile.TemporaryDirectory() as work:
        for name, samples in mp3s.items():
            source = os.path.join(work, name + ".wav")
            write_wav(source, samples)
            encode_mp3(source, os.path.join(ROOT, name + ".mp3"))
    for preview, number in enumerate(PREVIEW_SOURCES):
        encode_mp3(os.path.join(ROOT, "alert_sound_%d.wav" % number), os.path.join(ROOT, "alert_%d.mp3" % preview))


if __name__ == "__main__":
    main()
