"""The two contest music loops, synthesised with sox.

Every note is made by `sox synth` (pluck, sine, triangle, square, noise); this script places the
notes on a circular timeline (a note's tail that runs past the end of the loop comes back in at
the start, so the loop has no seam), adds sox's reverb over two laps and keeps the second, sets
the level and encodes Ogg Vorbis with sox.

usage: python3 tools/art/music.py        (needs sox with Ogg Vorbis support)
"""

import array
import math
import os
import subprocess
import sys
import tempfile
import wave

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svglib import ASSETS  # noqa: E402

RATE = 44100
NAMES = ["C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"]


def freq(note):
    """'A4' -> 440.0, 'Bb3', 'F#5'."""
    name, octave = note[:-1], int(note[-1])
    name = {"Db": "C#", "Eb": "D#", "Gb": "F#", "Ab": "G#", "Bb": "A#"}.get(name, name)
    n = NAMES.index(name) + 12 * (octave + 1)
    return 440.0 * 2 ** ((n - 69) / 12)


_cache = {}


def sox_tone(args, dur):
    """Mono float samples from `sox -n ... synth dur <args>`."""
    key = (tuple(args), dur)
    if key not in _cache:
        cmd = ["sox", "-R", "-n", "-r", str(RATE), "-c", "1", "-t", "f32", "-", "synth", "%.4f" % dur] + list(args)
        out = subprocess.run(cmd, capture_output=True, check=True).stdout
        a = array.array("f")
        a.frombytes(out)
        _cache[key] = a
    return _cache[key]


def envelope(samples, attack, tau, release):
    """Short attack, exponential decay (tau seconds; 0 = none), release to silence at the end."""
    n = len(samples)
    a, r = max(1, int(attack * RATE)), max(1, int(release * RATE))
    out = array.array("f", samples)
    for i in range(n):
        e = 1.0
        if i < a:
            e = i / a
        if tau:
            e *= math.exp(-i / (tau * RATE))
        if i > n - r:
            e *= (n - i) / r
        out[i] *= e
    return out


# ---------------------------------------------------------------- instruments (all from sox synth)

def pluck(note, dur=1.2):
    s = sox_tone(["pluck", "%.3f" % freq(note), "lowpass", "3200", "fade", "q", "0.004", "%.4f" % dur, "0.15"], dur)
    return s


def bell(note, dur=1.6):
    f = freq(note)
    a = envelope(sox_tone(["sine", "%.3f" % f], dur), 0.004, 0.55, 0.05)
    b = envelope(sox_tone(["sine", "%.3f" % (f * 2.0)], dur), 0.002, 0.25, 0.05)
    c = envelope(sox_tone(["sine", "%.3f" % (f * 3.01)], dur), 0.002, 0.08, 0.05)
    return mixdown([(a, 0.7), (b, 0.22), (c, 0.1)])


def marimba(note, dur=0.9):
    f = freq(note)
    a = envelope(sox_tone(["sine", "%.3f" % f], dur), 0.003, 0.32, 0.04)
    b = envelope(sox_tone(["sine", "%.3f" % (f * 3.93)], dur), 0.001, 0.04, 0.04)
    c = envelope(sox_tone(["sine", "%.3f" % (f * 10.0)], dur), 0.0005, 0.01, 0.02)
    return mixdown([(a, 0.8), (b, 0.25), (c, 0.05)])


def flute(note, dur):
    f = freq(note)
    a = sox_tone(["square", "%.3f" % f, "lowpass", "1400", "lowpass", "1800"], dur)
    b = sox_tone(["sine", "%.3f" % f], dur)
    m = mixdown([(a, 0.25), (b, 0.6)])
    return envelope(m, 0.05, dur * 1.4, min(0.25, dur * 0.4))


def bass(note, dur=0.9):
    f = freq(note)
    a = envelope(sox_tone(["sine", "%.3f" % f], dur), 0.006, 0.6, 0.08)
    b = envelope(sox_tone(["triangle", "%.3f" % (f * 2)], dur), 0.006, 0.2, 0.08)
    return mixdown([(a, 0.6), (b, 0.4)])


def pad(note, dur):
    f = freq(note)
    a = sox_tone(["triangle", "%.3f" % f, "lowpass", "900"], dur)
    b = sox_tone(["triangle", "%.3f" % (f * 1.004), "lowpass", "900"], dur)
    m = mixdown([(a, 0.5), (b, 0.5)])
    return envelope(m, min(0.7, dur / 3), 0, min(0.9, dur / 3))


def tick(dur=0.06, hp="7000"):
    return envelope(sox_tone(["whitenoise", "highpass", hp, "highpass", hp], dur), 0.001, 0.012, 0.01)


def mixdown(parts):
    n = max(len(p) for p, _ in parts)
    out = array.array("f", bytes(4 * n))
    for p, v in parts:
        for i in range(len(p)):
            out[i] += p[i] * v
    return out


# ---------------------------------------------------------------- the circular timeline

class Loop:
    def __init__(self, seconds):
        self.n = int(round(seconds * RATE))
        self.left = array.array("f", bytes(4 * self.n))
        self.right = array.array("f", bytes(4 * self.n))

    def put(self, t, samples, vol=1.0, pan=0.0):
        """Add mono samples at time t (s), panned (-1 left .. 1 right), wrapping past the end."""
        gl = vol * math.cos((pan + 1) * math.pi / 4) * math.sqrt(2)
        gr = vol * math.sin((pan + 1) * math.pi / 4) * math.sqrt(2)
        start = int(round(t * RATE))
        L, R, n = self.left, self.right, self.n
        for i, v in enumerate(samples):
            j = (start + i) % n
            L[j] += v * gl
            R[j] += v * gr

    def render(self, path, reverb=("40", "50", "85", "100", "12"), rms_db=-18.0, quality="2"):
        with tempfile.TemporaryDirectory() as tmp:
            dry = os.path.join(tmp, "dry.wav")
            wet = os.path.join(tmp, "wet.wav")
            write_wav(dry, self.left, self.right, laps=2)
            subprocess.run(["sox", "-R", dry, wet, "reverb"] + list(reverb), check=True)
            left, right = read_wav(wet)
            left, right = left[self.n:2 * self.n], right[self.n:2 * self.n]
            # level: RMS at rms_db dBFS, peaks kept below -1 dBFS by a gentle soft clip if needed
            ms = sum(v * v for v in left) + sum(v * v for v in right)
            rms = math.sqrt(ms / (2 * self.n))
            k = 10 ** (rms_db / 20) / rms
            ceiling = 10 ** (-1 / 20)
            for ch in (left, right):
                for i in range(len(ch)):
                    v = ch[i] * k
                    if abs(v) > 0.7 * ceiling:
                        s = 1 if v > 0 else -1
                        over = abs(v) - 0.7 * ceiling
                        v = s * (0.7 * ceiling + 0.3 * ceiling * math.tanh(over / (0.3 * ceiling)))
                    ch[i] = v
            final = os.path.join(tmp, "final.wav")
            write_wav(final, left, right)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            subprocess.run(["sox", "-R", final, "-C", quality, path], check=True)


def write_wav(path, left, right, laps=1):
    frames = array.array("h")
    for _ in range(laps):
        for a, b in zip(left, right):
            frames.append(max(-32767, min(32767, int(round(a * 32767)))))
            frames.append(max(-32767, min(32767, int(round(b * 32767)))))
    with wave.open(path, "wb") as w:
        w.setnchannels(2)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames.tobytes())


def read_wav(path):
    with wave.open(path, "rb") as w:
        assert w.getsampwidth() == 2 and w.getnchannels() == 2
        data = array.array("h")
        data.frombytes(w.readframes(w.getnframes()))
    left = array.array("f", (v / 32767 for v in data[0::2]))
    right = array.array("f", (v / 32767 for v in data[1::2]))
    return left, right


# ---------------------------------------------------------------- the two pieces

def yarisma1():
    """F major, 128 BPM, 8 bars of 4/4 (15 s): plucked eighth-note arpeggios, bell tune, pad, bass."""
    beat = 60 / 128
    lp = Loop(32 * beat)
    chords = [("F", ["F4", "A4", "C5", "F5", "A5"], "F2", ["F3", "A3", "C4"]),
              ("Dm", ["D4", "F4", "A4", "D5", "F5"], "D2", ["D3", "F3", "A3"]),
              ("Bb", ["Bb3", "D4", "F4", "Bb4", "D5"], "Bb1", ["Bb2", "D3", "F3"]),
              ("C", ["C4", "E4", "G4", "C5", "E5"], "C2", ["C3", "E3", "G3", "Bb3"])]
    pattern = [0, 1, 2, 3, 4, 3, 2, 1]
    for bar in range(8):
        _, tones, root, padtones = chords[bar // 2]
        t0 = bar * 4 * beat
        for k, idx in enumerate(pattern):
            lp.put(t0 + k * beat / 2, pluck(tones[idx]), 0.32 if k % 2 == 0 else 0.25, pan=-0.35 if k % 2 else 0.35)
        lp.put(t0, bass(root, 1.6), 0.32)
        lp.put(t0 + 2 * beat, bass(root, 0.9), 0.24)
        lp.put(t0 + 3.5 * beat, bass(root, 0.4), 0.15)
        if bar % 2 == 0:
            for i, n in enumerate(padtones):
                lp.put(t0, pad(n, 8 * beat), 0.09, pan=(-0.5, 0.5, 0.0, 0.2)[i])
        for k in range(4):
            lp.put(t0 + (k + 0.5) * beat, tick(), 0.22, pan=0.25)
    tune = [  # (beat, length in beats, note)
        (0, 1, "A4"), (1, 1, "C5"), (2, 2, "F5"),
        (4, 1, "E5"), (5, 0.5, "F5"), (5.5, 0.5, "E5"), (6, 2, "C5"),
        (8, 1, "D5"), (9, 1, "F5"), (10, 2, "A5"),
        (12, 1, "G5"), (13, 1, "F5"), (14, 2, "D5"),
        (16, 1, "D5"), (17, 1, "F5"), (18, 2, "Bb5"),
        (20, 1, "A5"), (21, 1, "G5"), (22, 2, "F5"),
        (24, 1, "E5"), (25, 1, "G5"), (26, 1, "E5"), (27, 1, "C5"),
        (28, 1, "D5"), (29, 0.5, "E5"), (29.5, 0.5, "D5"), (30, 1.5, "C5"),
    ]
    for b, length, n in tune:
        lp.put(b * beat, bell(n, max(1.0, length * beat + 0.9)), 0.3, pan=0.1)
    lp.render(os.path.join(ASSETS, "Muzik", "Yarisma1.ogg"))


def yarisma2():
    """A minor, 90 BPM in a triplet (12/8) lilt, 4 bars (about 10.7 s): marimba, soft flute, pad, bass, shaker."""
    beat = 60 / 90
    tri = beat / 3
    lp = Loop(16 * beat)
    chords = [(["A3", "C4", "E4", "A4", "C5", "E5"], "A1", ["A2", "C3", "E3"]),
              (["F3", "A3", "C4", "F4", "A4", "C5"], "F1", ["F2", "A2", "C3"]),
              (["C4", "E4", "G4", "C5", "E5", "G5"], "C2", ["C3", "E3", "G3"]),
              (["G3", "B3", "D4", "G4", "B4", "D5"], "G1", ["G2", "B2", "D3"])]
    pattern = [0, 2, 3, 1, 2, 4, 0, 2, 3, 4, 5, 3]
    for bar in range(4):
        tones, root, padtones = chords[bar]
        t0 = bar * 4 * beat
        for k, idx in enumerate(pattern):
            lp.put(t0 + k * tri, marimba(tones[idx]), 0.42 if k % 3 == 0 else 0.3,
                   pan=(-0.4, 0.1, 0.4)[k % 3])
        lp.put(t0, bass(root, 1.5), 0.36)
        lp.put(t0 + 2 * beat, bass(root, 1.0), 0.27)
        lp.put(t0 + 3 * beat + 2 * tri, bass(root, 0.5), 0.18)
        for i, n in enumerate(padtones):
            lp.put(t0, pad(n, 4 * beat), 0.1, pan=(-0.6, 0.6, 0.0)[i])
        for k in range(12):
            lp.put(t0 + k * tri, tick(0.07, "5000"), 0.25 if k % 3 == 0 else 0.12, pan=-0.3)
    tune = [  # (beat, length in beats, note), triplet lilt
        (0, 2 / 3, "A4"), (2 / 3, 1 / 3, "C5"), (1, 2, "E5"), (3, 2 / 3, "D5"), (3 + 2 / 3, 1 / 3, "C5"),
        (4, 2 / 3, "C5"), (4 + 2 / 3, 1 / 3, "A4"), (5, 2.4, "F4"),
        (8, 2 / 3, "G4"), (8 + 2 / 3, 1 / 3, "C5"), (9, 2, "E5"), (11, 2 / 3, "D5"), (11 + 2 / 3, 1 / 3, "E5"),
        (12, 2 / 3, "D5"), (12 + 2 / 3, 1 / 3, "B4"), (13, 2.4, "G4"),
    ]
    for b, length, n in tune:
        lp.put(b * beat, flute(n, length * beat), 0.28, pan=0.15)
    lp.render(os.path.join(ASSETS, "Muzik", "Yarisma2.ogg"))


def main():
    yarisma1()
    yarisma2()


if __name__ == "__main__":
    main()
