"""Full-screen backgrounds, 1080 x 1920, calm enough for white cards and text on top."""

import math
import sys
import os

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svglib import *  # noqa: E402,F401,F403

W, H = 1080, 1920


def sky(s, stops):
    """A vertical gradient in user space, so shapes filled with it later match the sky exactly."""
    fill = s.lin(stops, x1=0, y1=0, x2=0, y2=H, user=True)
    s.add(rect(0, 0, W, H, fill=fill))
    return fill


def hill_d(y, amp, waves, phase, bottom=H, step=20):
    p = [(0, bottom)]
    for x in range(0, W + step, step):
        yy = y + amp * math.sin(2 * math.pi * waves * x / W + phase) + amp * 0.4 * math.sin(
            2 * math.pi * waves * 2.3 * x / W + phase * 1.7)
        p.append((x, yy))
    p.append((W, bottom))
    return poly_d(p)


def arc_points(cx, cy, r, a0, a1, through, n=48):
    """Points on a circle from angle a0 to a1, going the way that passes angle `through`."""
    d = (a1 - a0) % (2 * math.pi)
    mid = a0 + d / 2
    if abs(math.remainder(mid - through, 2 * math.pi)) > math.pi / 2:
        d -= 2 * math.pi
    return [(cx + r * math.cos(a0 + d * i / n), cy + r * math.sin(a0 + d * i / n)) for i in range(n + 1)]


def crescent_d(mx, my, mr, cx, cy, cr):
    """The part of circle (mx, my, mr) outside circle (cx, cy, cr), as a polygon path."""
    dx, dy = cx - mx, cy - my
    d = math.hypot(dx, dy)
    ux, uy = dx / d, dy / d
    a = (mr * mr - cr * cr + d * d) / (2 * d)
    h = math.sqrt(mr * mr - a * a)
    p1 = (mx + a * ux - h * uy, my + a * uy + h * ux)
    p2 = (mx + a * ux + h * uy, my + a * uy - h * ux)
    phi = math.atan2(uy, ux)
    outer = arc_points(mx, my, mr, math.atan2(p1[1] - my, p1[0] - mx), math.atan2(p2[1] - my, p2[0] - mx), phi + math.pi)
    inner = arc_points(cx, cy, cr, math.atan2(p2[1] - cy, p2[0] - cx), math.atan2(p1[1] - cy, p1[0] - cx), phi + math.pi)
    return poly_d(outer + inner[1:-1])


def vignette(s, op=0.35):
    s.add(rect(0, 0, W, H, fill=s.rad([(0, "#000000", 0), (0.65, "#000000", 0), (1, "#000000", op)],
                                      cx=W / 2, cy=H / 2, r=1150, user=True)))


def teal():
    s = SVG(W, H)
    sky(s, [(0, "#0E93A2"), (0.5, "#006878"), (1, "#00333D")])
    s.add(circle(540, 260, 900, fill=s.rad([(0, "#7FE6EE", 0.35), (1, "#7FE6EE", 0)], cx=540, cy=260, r=900, user=True)))
    R = rng(1)
    for cx, cy, r, op in ((120, 420, 260, 0.07), (980, 760, 340, 0.06), (200, 1300, 300, 0.05), (900, 1620, 380, 0.05),
                          (620, 120, 160, 0.06)):
        s.add(circle(cx, cy, r, fill="#FFFFFF", opacity=op))
    for _ in range(26):
        s.add(circle(R.uniform(0, W), R.uniform(0, H), R.uniform(6, 26), fill="#BFF6FA", opacity=R.uniform(0.05, 0.14)))
    s.add(path(hill_d(1560, 50, 1.1, 0.6), fill="#00424C", opacity=0.55))
    s.add(path(hill_d(1700, 40, 0.9, 2.4), fill="#002C34", opacity=0.6))
    # a few soft rings
    for cx, cy, r in ((860, 300, 120), (160, 980, 90), (760, 1220, 60)):
        s.add(circle(cx, cy, r, fill="none", stroke="#FFFFFF", stroke_width=10, opacity=0.07))
    vignette(s, 0.3)
    s.save("ArkaPlan/aPlan01")


def sunset():
    s = SVG(W, H)
    bg = sky(s, [(0, "#FF9C3F"), (0.32, "#F26A5E"), (0.58, "#B23E86"), (1, "#3E1A6B")])
    sx, sy, sr = 540, 1180, 300
    s.add(circle(sx, sy, sr + 260, fill=s.rad([(0, "#FFE08A", 0.45), (1, "#FFE08A", 0)], cx=sx, cy=sy, r=sr + 260,
                                             user=True)))
    s.add(circle(sx, sy, sr, fill=s.lin([(0, "#FFF0A8"), (1, "#FF8A3D")])))
    # bands cut through the lower half of the sun, in the sky's own colour
    for i in range(6):
        y = sy + 20 + i * 44
        s.add(rect(sx - sr - 10, y, 2 * sr + 20, 8 + i * 3.5, fill=bg))
    R = rng(2)
    for _ in range(9):
        cx, cy = R.uniform(-50, W + 50), R.uniform(120, 900)
        w = R.uniform(160, 360)
        s.add(g([ellipse(cx, cy, w, w * 0.13), ellipse(cx + w * 0.25, cy - w * 0.08, w * 0.45, w * 0.12)],
                fill="#FFE3D0", opacity=R.uniform(0.12, 0.22)))
    s.add(path(hill_d(1380, 45, 1.3, 0.2), fill="#7A2E84", opacity=0.85))
    s.add(path(hill_d(1520, 55, 0.8, 1.9), fill="#5A2276"))
    s.add(path(hill_d(1700, 40, 1.1, 3.4), fill="#3A1458"))
    vignette(s, 0.25)
    s.save("ArkaPlan/aPlan02")


# Where the category and settings screens put their white title and subtitle: this night sky keeps only
# faint small stars there, so white text always stands on dark sky.
TITLE_BAND = (150, 380)


def in_title_band(y, r=0):
    return y + r > TITLE_BAND[0] and y - r < TITLE_BAND[1]


def night():
    s = SVG(W, H)
    sky(s, [(0, "#081233"), (0.55, "#132A5E"), (1, "#24468A")])
    R = rng(3)
    for _ in range(170):
        x, y = R.uniform(0, W), R.uniform(0, 1500)
        r, op = R.choice((1.4, 1.8, 2.2, 2.8, 3.4)), R.uniform(0.35, 0.95)
        if in_title_band(y, r):
            r, op = min(r, 1.6), op * 0.4
        s.add(circle(x, y, r, fill="#FFFFFF", opacity=op))
    for _ in range(12):
        x, y, r = R.uniform(40, W - 40), R.uniform(40, 1300), R.uniform(10, 18)
        if in_title_band(y, r):
            y += TITLE_BAND[1] - TITLE_BAND[0] + 2 * r  # pushed down below the title
        s.add(path(sparkle_d(x, y, r, 0.18), fill="#FFFFFF", opacity=R.uniform(0.7, 1.0)))
    # the crescent peeks in at the right edge, lit side up and outward, where the quiz screen leaves a gap
    # between its question card and the countdown line; its glow stays clear of the title band
    mx, my, mr = 975, 1005, 100
    s.add(circle(mx, my, 250, fill=s.rad([(0, "#BFD4FF", 0.32), (1, "#BFD4FF", 0)], cx=mx, cy=my, r=250, user=True)))
    s.add(path(crescent_d(mx, my, mr, mx - 50, my + 36, mr * 0.92), fill="#FFF2C8"))
    s.add(circle(mx + 48, my - 34, 11, fill="#EEDCA8", opacity=0.7))
    s.add(circle(mx + 8, my - 70, 7, fill="#EEDCA8", opacity=0.6))
    # a faint band of haze and the dark hills
    s.add(rect(0, 1250, W, 400, fill=s.lin([(0, "#6F8FD6", 0), (0.6, "#6F8FD6", 0.18), (1, "#6F8FD6", 0)])))
    s.add(path(hill_d(1500, 60, 0.7, 1.2), fill="#152B5C"))
    s.add(path(hill_d(1640, 45, 1.2, 0.1), fill="#0E1E45"))
    s.add(path(hill_d(1780, 30, 0.9, 2.2), fill="#08132E"))
    vignette(s, 0.3)
    s.save("ArkaPlan/aPlan03")


def meadow():
    s = SVG(W, H)
    sky(s, [(0, "#4FAE93"), (0.45, "#83CC96"), (1, "#5DAE6B")])
    s.add(circle(200, 260, 700, fill=s.rad([(0, "#FFF6C0", 0.55), (1, "#FFF6C0", 0)], cx=200, cy=260, r=700, user=True)))
    s.add(circle(200, 260, 120, fill="#FFF6C8", opacity=0.55))
    R = rng(4)
    for _ in range(7):
        cx, cy = R.uniform(0, W), R.uniform(150, 800)
        w = R.uniform(140, 300)
        s.add(g([ellipse(cx, cy, w, w * 0.2), ellipse(cx - w * 0.3, cy - w * 0.12, w * 0.4, w * 0.22),
                 ellipse(cx + w * 0.25, cy - w * 0.15, w * 0.35, w * 0.2)], fill="#FFFFFF", opacity=R.uniform(0.16, 0.26)))
    layers = [(1080, 70, 0.8, 0.3, "#8FD190"), (1230, 60, 1.1, 2.0, "#6CBE74"), (1400, 70, 0.7, 4.1, "#4FA65E"),
              (1590, 55, 1.3, 1.0, "#3A8D4D"), (1760, 40, 0.9, 2.8, "#2A743E")]
    for i, (y, a, wv, ph, c) in enumerate(layers):
        s.add(path(hill_d(y, a, wv, ph), fill=c))
        # little flowers scattered along each hill's crest
        for _ in range(7 + 3 * i):
            x = R.uniform(20, W - 20)
            yy = y + a * math.sin(2 * math.pi * wv * x / W + ph) + a * 0.4 * math.sin(2 * math.pi * wv * 2.3 * x / W + ph * 1.7)
            yy += R.uniform(30, 140)
            r = 3 + i * 1.6
            col = R.choice(("#FFFFFF", "#FFE27A", "#FFC2D6"))
            s.add(g([circle(x + r * math.cos(k * 1.2566), yy + r * math.sin(k * 1.2566), r * 0.75) for k in range(5)]
                    + [circle(x, yy, r * 0.55, fill="#FFB020")], fill=col, opacity=0.75))
    vignette(s, 0.22)
    s.save("ArkaPlan/aPlan04")


def geometric():
    s = SVG(W, H)
    sky(s, [(0, "#6D2BA8"), (0.5, "#4A1A7C"), (1, "#260A40")])
    s.add(circle(300, 420, 1000, fill=s.rad([(0, "#D38BFF", 0.3), (1, "#D38BFF", 0)], cx=300, cy=420, r=1000, user=True)))
    R = rng(5)
    side = 150
    hgt = side * math.sqrt(3) / 2
    rows = int(H / hgt) + 2
    cols = int(W / side) + 3
    tris = []
    for r in range(rows):
        y0, y1 = r * hgt, (r + 1) * hgt
        off = (side / 2) if r % 2 else 0
        for c in range(-1, cols):
            x = c * side + off
            up = [(x, y1), (x + side / 2, y0), (x + side, y1)]
            dn = [(x + side / 2, y0), (x + side * 1.5, y0), (x + side, y1)]
            tris.append(up)
            tris.append(dn)
    fills = []
    for t in tris:
        v = R.random()
        if v < 0.16:
            fills.append(polygon(t, fill="#FFFFFF", opacity=round(R.uniform(0.03, 0.09), 3)))
        elif v < 0.26:
            fills.append(polygon(t, fill="#1A0530", opacity=round(R.uniform(0.08, 0.16), 3)))
    s.add(fills)
    lines = []
    for r in range(rows + 1):
        lines.append(line(0, r * hgt, W, r * hgt))
    for c in range(-12, cols + 12):
        x = c * side
        lines.append(line(x, 0, x + H / math.tan(math.radians(60)), H))
        lines.append(line(x, 0, x - H / math.tan(math.radians(60)), H))
    s.add(g(lines, stroke="#E9C6FF", stroke_width=2, opacity=0.09))
    for cx, cy, r in ((860, 260, 90), (180, 1500, 120), (930, 1300, 50)):
        s.add(polygon([(cx + r * math.cos(math.radians(60 * k + 30)), cy + r * math.sin(math.radians(60 * k + 30)))
                       for k in range(6)], fill="none", stroke="#F0D4FF", stroke_width=6, opacity=0.16))
    vignette(s, 0.35)
    s.save("ArkaPlan/aPlan05")


def main():
    teal()
    sunset()
    night()
    meadow()
    geometric()


if __name__ == "__main__":
    main()
