"""The game's one-shot sounds (Efekt/*), synthesised with sox like the music loops.

Each sound is built from the music's own instruments (tools/art/music.py), so a press or a right
answer sounds like part of the same piece. Levels are set by loudness, not by peak: a short sound at
the music's peak level would be lost under it, and one at full scale would jump out. The measure is
the RMS of the loudest 50 ms, which is how loud a short sound is heard; the music loops are measured
the same way, as sox decodes the files the game plays, and each sound gets its level in dB beside
theirs (0: as loud as the music at its loudest), with peaks kept below -1 dBFS.

usage: python3 tools/art/sounds.py           writes assets/Efekt/*.ogg (needs sox with Ogg Vorbis)
       python3 tools/art/sounds.py --measure prints each sound's loudness beside the music's
"""

import array
import math
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from music import RATE, bell, envelope, freq, marimba, mixdown, sox_tone, tick, write_wav  # noqa: E402
from svglib import ASSETS  # noqa: E402

MUSIC = ["Muzik/Yarisma1", "Muzik/Yarisma2"]
WINDOW = int(0.05 * RATE)


def place(parts, seconds):
    """Mono: (time s, samples, volume) placed on a timeline of `seconds`."""
    out = array.array("f", bytes(4 * int(seconds * RATE)))
    for t, samples, vol in parts:
        start = int(t * RATE)
        for i, v in enumerate(samples[:len(out) - start]):
            out[start + i] += v * vol
    return out


def fade_out(samples, seconds):
    n, r = len(samples), int(seconds * RATE)
    for i in range(max(0, n - r), n):
        samples[i] *= (n - i) / r
    return samples


def loudest_window_db(samples):
    """RMS of the loudest 50 ms, in dBFS: the loudness of a short sound as it is heard."""
    best, acc = 0.0, 0.0
    sq = [v * v for v in samples]
    for i, v in enumerate(sq):
        acc += v
        if i >= WINDOW:
            acc -= sq[i - WINDOW]
        best = max(best, acc)
    return 10 * math.log10(max(best / WINDOW, 1e-12))


def level(samples, target_db):
    """Scales to `target_db` by the loudest window; a peak above -1 dBFS is softly limited."""
    k = 10 ** ((target_db - loudest_window_db(samples)) / 20)
    ceiling = 10 ** (-1 / 20)
    out = array.array("f")
    for v in samples:
        v *= k
        if abs(v) > 0.7 * ceiling:
            s = 1 if v > 0 else -1
            over = abs(v) - 0.7 * ceiling
            v = s * (0.7 * ceiling + 0.3 * ceiling * math.tanh(over / (0.3 * ceiling)))
        out.append(v)
    return out


# ---------------------------------------------------------------- the sounds
# (resource path, dB beside the music, what it is)

def button_press():
    """A soft wooden pop: a marimba note with its pitch falling a little, very short."""
    body = envelope(sox_tone(["sine", "%.1f-%.1f" % (freq("G5"), freq("D5"))], 0.09), 0.001, 0.025, 0.02)
    click = tick(0.02, "4000")
    return fade_out(place([(0, body, 0.9), (0, click, 0.15)], 0.12), 0.02)


def option_tapped():
    """One marimba note, a fourth above the press: a choice was made, nothing judged yet."""
    return fade_out(place([(0, marimba("C6", 0.3), 1.0)], 0.3), 0.05)


def right_answer():
    """A rising major arpeggio in bells, the last note held."""
    notes = [(0.0, "C5"), (0.08, "E5"), (0.16, "G5"), (0.26, "C6")]
    parts = [(t, bell(n, 0.9 if n == "C6" else 0.45), 0.8 if n == "C6" else 0.6) for t, n in notes]
    return fade_out(place(parts, 1.0), 0.2)


def wrong_answer():
    """Two low notes falling a minor third, muted: a let-down, not an alarm."""
    def low(note, dur):
        f = freq(note)
        a = sox_tone(["triangle", "%.3f" % f, "lowpass", "900"], dur)
        return envelope(a, 0.01, 0.22, 0.06)
    return fade_out(place([(0, low("E4", 0.3), 0.8), (0.2, low("C#4", 0.5), 0.9)], 0.75), 0.12)


def prize_collected():
    """Coins: two quick high bell notes with a shimmer."""
    parts = [(0.0, bell("B5", 0.4), 0.6), (0.07, bell("E6", 0.6), 0.7)]
    shimmer = [(0.02 + 0.035 * k, tick(0.03, "8000"), 0.12) for k in range(6)]
    return fade_out(place(parts + shimmer, 0.7), 0.15)


def advert_reward():
    """A sparkle running up a G major chord, faster than the right answer: a gift."""
    notes = ["G5", "B5", "D6", "G6"]
    parts = [(0.05 * i, bell(n, 0.5), 0.55) for i, n in enumerate(notes)]
    shimmer = [(0.03 * k, tick(0.025, "9000"), 0.1) for k in range(8)]
    return fade_out(place(parts + shimmer, 0.8), 0.2)


def not_enough_gold():
    """A dull double knock, low in the marimba: that door stays shut."""
    parts = [(0, marimba("A3", 0.25), 0.9), (0.13, marimba("A3", 0.3), 0.75)]
    return fade_out(place(parts, 0.45), 0.08)


def countdown_tick():
    """A soft clock tick: a tiny wooden click, quiet enough to sit under the music ten times over."""
    body = envelope(sox_tone(["sine", "1800"], 0.03), 0.0005, 0.006, 0.01)
    return fade_out(place([(0, body, 0.8), (0, tick(0.02, "6000"), 0.3)], 0.05), 0.01)


SOUNDS = [
    ("Efekt/Tus", -3.0, button_press),
    ("Efekt/Secenek", -3.0, option_tapped),
    ("Efekt/DogruCevap", 0.0, right_answer),
    ("Efekt/YanlisCevap", -1.0, wrong_answer),
    ("Efekt/OdulAl", 0.0, prize_collected),
    ("Efekt/ReklamOdulu", 0.0, advert_reward),
    ("Efekt/YetersizAltin", -2.0, not_enough_gold),
    ("Efekt/SayacTik", -9.0, countdown_tick),
]


def write_ogg(path, mono):
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "sound.wav")
        write_wav(wav, mono, mono)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        subprocess.run(["sox", "-R", wav, "-C", "4", path], check=True)


def decoded(path):
    """Mono float samples of an Ogg file, as sox decodes it (the channels averaged)."""
    cmd = ["sox", "-R", path, "-r", str(RATE), "-c", "1", "-t", "f32", "-"]
    a = array.array("f")
    a.frombytes(subprocess.run(cmd, capture_output=True, check=True).stdout)
    return a


def measure():
    """Each file's loudest-50-ms RMS and peak beside the music loops' (decoded as the game plays them)."""
    rows = []
    for name in MUSIC + [s[0] for s in SOUNDS]:
        s = decoded(os.path.join(ASSETS, name + ".ogg"))
        rms = 10 * math.log10(max(sum(v * v for v in s) / len(s), 1e-12))
        peak = 20 * math.log10(max(max(abs(v) for v in s), 1e-9))
        rows.append((name, loudest_window_db(s), rms, peak, len(s) / RATE))
    print("%-20s %12s %10s %8s %7s" % ("sound", "loudest50ms", "whole RMS", "peak", "length"))
    for name, win, rms, peak, secs in rows:
        print("%-20s %9.1f dB %7.1f dB %5.1f dB %6.2fs" % (name, win, rms, peak, secs))


def main():
    if "--measure" in sys.argv[1:]:
        measure()
        return
    music_db = sum(loudest_window_db(decoded(os.path.join(ASSETS, m + ".ogg"))) for m in MUSIC) / len(MUSIC)
    for name, db, make in SOUNDS:
        write_ogg(os.path.join(ASSETS, name + ".ogg"), level(make(), music_db + db))


if __name__ == "__main__":
    main()
