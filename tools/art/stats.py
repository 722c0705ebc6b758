"""Sprites of the statistics pages: the button that opens them, their cards and the bars of the chart."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svglib import SVG, g, lighter, darker, rect  # noqa: E402
from ui import card, disc  # noqa: E402

# The purple of the shop's looks, apart from the teal of the settings and the orange of the way back.
CHART_DISC = ("#C978FF", "#8E2FD0", "#561B85")
BAR_W, BAR_H = 700, 52

BARS = {
    # the empty track, the cream of the cards a shade darker
    "Iz": ("#E9E0D2", "#DCD1BF"),
    "Seviye": ("#FFB347", "#FF6000"),
    "Dogru": ("#5FD66E", "#23A03F"),
    "Yanlis": ("#F5675E", "#D32F2F"),
}


def chart_icon():
    # three rising columns on a base line, the glyph's shadow the disc's dark shade
    s = SVG(140, 140)
    cx, cy = 70, 64
    s.add(disc(s, cx, cy, 60, CHART_DISC))

    def glyph(colour):
        out = [rect(x, 24 - h, 16, h, rx=4, fill=colour) for x, h in ((-28, 26), (-8, 42), (12, 58))]
        out.append(rect(-34, 26, 68, 7, rx=3.5, fill=colour))
        return "".join(out)

    s.add(g(glyph(CHART_DISC[2]), transform="translate(%d %d)" % (cx + 1, cy + 4), opacity=0.55))
    s.add(g(glyph("#FFFFFF"), transform="translate(%d %d)" % (cx, cy)))
    s.save("Ikon/Istatistik")


def bar(name, top, bottom):
    s = SVG(BAR_W, BAR_H)
    r = BAR_H / 2
    s.add(rect(0, 2, BAR_W, BAR_H - 2, rx=r, fill=darker(bottom, 0.2)))
    s.add(rect(0, 0, BAR_W, BAR_H - 4, rx=r - 2, fill=s.lin([(0, top), (1, bottom)])))
    s.add(rect(r * 0.6, 5, BAR_W - 1.2 * r, 14, rx=7, fill=lighter(top, 0.5), opacity=0.45))
    s.save("Istatistik/" + name)


def main():
    chart_icon()
    card(960, 850, 48, "Panel/KartIstatistik")
    card(960, 630, 44, "Panel/KartOrta")
    for name, (top, bottom) in BARS.items():
        bar(name, top, bottom)


if __name__ == "__main__":
    main()
