"""Checks the sprites and music in assets/ against the list the game draws.

Every listed sprite must exist, parse as XML, have the listed width/height with a matching viewBox,
and use only what the game's SVG rasteriser draws (no text, filters, styles, masks or clip paths;
gradients in percentages or user space). Music must be 44.1 kHz stereo Ogg Vorbis, 8-16 s.

usage: python3 tools/art/check.py [PREFIX...]   (only paths starting with one of the prefixes)
"""

import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.normpath(os.path.join(HERE, "..", "..", "assets"))


def manifest():
    m = {}
    for i in range(1, 8):
        m["PreloaderSeviye/%d" % i] = (200, 200)
        m["AltinBirimleri/%d" % i] = (320, 110)
    for i in range(0, 8):
        m["PopUPAltin/%d" % i] = (420, 300)
    for n in ("Tiklanan", "Dogru", "Yanlis"):
        m["Barlar/" + n] = (960, 170)
    for i in range(1, 6):
        m["StabilBarlar/%d" % i] = (960, 170)
        m["SayacLineTuru/%d" % i] = (960, 36)
        m["ArkaPlan/aPlan%02d" % i] = (1080, 1920)
    m["Sayac/Cerceve"] = (980, 56)
    m["Panel/Kart"] = (960, 1100)
    m["Panel/KartKucuk"] = (960, 240)
    m["Panel/KartSatir"] = (960, 200)
    m["Panel/UstBar"] = (1080, 170)
    for n in ("Turuncu", "Camgobegi", "Yesil", "Kirmizi", "Gri", "Mor"):
        m["Buton/" + n] = (420, 140)
    for n in ("GenisTuruncu", "GenisYesil"):
        m["Buton/" + n] = (800, 150)
    for n in ("Geri", "Ayarlar", "SesAcik", "SesKapali", "Suresiz", "Sureli", "Cikis", "Reklam", "Kapat", "Kontur",
              "Karistir"):
        m["Ikon/" + n] = (140, 140)
    for n in ("GenelKultur", "PopulerKultur", "Bilim", "Sanat"):
        m["Ikon/" + n] = (150, 150)
    m.update({"Ikon/Kilit": (110, 110), "Ikon/Altin": (80, 80), "Ikon/Elmas": (80, 80), "Ikon/Varsayilan": (70, 70),
              "Ikon/Degisti": (70, 70), "Ikon/Tik": (60, 60), "Ikon/Renk": (120, 120)})
    m["PopUP/DogruBaslik"] = (900, 180)
    m["PopUP/YanlisBaslik"] = (900, 180)
    m["PopUP/Yildiz"] = (260, 260)
    m["PopUP/Kupa"] = (260, 260)
    m["Preloader/Logo"] = (600, 420)
    m["Ikon/Uygulama"] = (512, 512)
    m["Preloader/BarCerceve"] = (820, 70)
    m["Preloader/BarDolgu"] = (800, 50)
    m["Ikon/Istatistik"] = (140, 140)
    m["Panel/KartIstatistik"] = (960, 850)
    m["Panel/KartOrta"] = (960, 630)
    for n in ("Iz", "Seviye", "Dogru", "Yanlis"):
        m["Istatistik/" + n] = (700, 52)
    return m


MUSIC = ["Muzik/Yarisma1", "Muzik/Yarisma2"]
# The one-shot sounds: short, and small enough that decoding one on first use costs nothing.
SOUNDS = ["Efekt/Tus", "Efekt/Secenek", "Efekt/DogruCevap", "Efekt/YanlisCevap", "Efekt/OdulAl",
          "Efekt/ReklamOdulu", "Efekt/YetersizAltin", "Efekt/SayacTik"]
BANNED = {"text", "tspan", "filter", "style", "mask", "clipPath", "image", "use", "pattern", "foreignObject"}
NUM = re.compile(r"^-?[0-9.]+$")


def local(tag):
    return tag.split("}", 1)[-1]


def check_svg(rel, size):
    errs = []
    p = os.path.join(ASSETS, rel + ".svg")
    if not os.path.exists(p):
        return ["missing"]
    try:
        root = ET.parse(p).getroot()
    except ET.ParseError as e:
        return ["not XML: %s" % e]
    w, h = root.get("width"), root.get("height")
    if (w, h) != (str(size[0]), str(size[1])):
        errs.append("size %sx%s, want %dx%d" % (w, h, size[0], size[1]))
    if root.get("viewBox") != "0 0 %d %d" % size:
        errs.append("viewBox %r" % root.get("viewBox"))
    for e in root.iter():
        t = local(e.tag)
        if t in BANNED:
            errs.append("<%s>" % t)
        if e.get("style") is not None:
            errs.append("style attribute on <%s>" % t)
        if t == "linearGradient" and e.get("gradientUnits") != "userSpaceOnUse":
            for k in ("x1", "y1", "x2", "y2"):
                v = e.get(k)
                if v is not None and NUM.match(v):
                    errs.append("gradient %s=%s is a plain number (draws solid)" % (k, v))
        if t == "radialGradient" and e.get("gradientUnits") != "userSpaceOnUse":
            for k in ("cx", "cy", "r", "fx", "fy"):
                v = e.get(k)
                if v is not None and NUM.match(v):
                    errs.append("gradient %s=%s is a plain number (draws solid)" % (k, v))
    # every url(#id) must point at a defined gradient
    ids = {e.get("id") for e in root.iter() if e.get("id")}
    for ref in re.findall(r"url\(#([^)]+)\)", open(p).read()):
        if ref not in ids:
            errs.append("undefined url(#%s)" % ref)
    return sorted(set(errs))


def check_music(rel, shortest=8.0, longest=16.01, largest=260 * 1024):
    p = os.path.join(ASSETS, rel + ".ogg")
    if not os.path.exists(p):
        return ["missing"]
    errs = []
    try:
        rate = subprocess.run(["soxi", "-r", p], capture_output=True, text=True, check=True).stdout.strip()
        ch = subprocess.run(["soxi", "-c", p], capture_output=True, text=True, check=True).stdout.strip()
        dur = float(subprocess.run(["soxi", "-D", p], capture_output=True, text=True, check=True).stdout.strip())
        enc = subprocess.run(["soxi", "-e", p], capture_output=True, text=True, check=True).stdout.strip()
    except (OSError, subprocess.CalledProcessError) as e:
        return ["cannot read with soxi: %s" % e]
    if rate != "44100":
        errs.append("rate %s" % rate)
    if ch != "2":
        errs.append("channels %s" % ch)
    if not shortest <= dur <= longest:
        errs.append("duration %.2f s" % dur)
    if "Vorbis" not in enc:
        errs.append("encoding %s" % enc)
    if os.path.getsize(p) > largest:
        errs.append("size %d bytes" % os.path.getsize(p))
    return errs


def main():
    prefixes = sys.argv[1:]
    bad = 0
    items = [(k, v) for k, v in sorted(manifest().items())]
    for rel, size in items:
        if prefixes and not any(rel.startswith(x) for x in prefixes):
            continue
        errs = check_svg(rel, size)
        if errs:
            bad += 1
            print("%s.svg: %s" % (rel, "; ".join(errs)))
    for rel, limits in [(m, {}) for m in MUSIC] + [(e, {"shortest": 0.03, "longest": 1.5, "largest": 32 * 1024})
                                                   for e in SOUNDS]:
        if prefixes and not any(rel.startswith(x) for x in prefixes):
            continue
        errs = check_music(rel, **limits)
        if errs:
            bad += 1
            print("%s.ogg: %s" % (rel, "; ".join(errs)))
    # sprites on disk that the list does not know are probably misnamed
    known = set(manifest())
    for d, _, files in os.walk(ASSETS):
        for f in files:
            if f.endswith(".svg"):
                rel = os.path.relpath(os.path.join(d, f), ASSETS)[:-4]
                if rel not in known and (not prefixes or any(rel.startswith(x) for x in prefixes)):
                    print("%s.svg: not in the list" % rel)
                    bad += 1
    print("ok" if not bad else "%d problem(s)" % bad)
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
