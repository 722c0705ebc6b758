"""Contest sprites: level medals, prize badges, gold piles, option bars, countdown lines."""

import math
import sys
import os

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svglib import *  # noqa: E402,F401,F403

PRIZES = [2, 4, 8, 16, 32, 64, 128]

# level medal colours: (base, dark, light), from plain to rich
MEDAL = {
    1: ("#8EA4AE", "#5B7078", "#C9D6DB"),
    2: ("#3DBE8B", "#21815C", "#A6EBCF"),
    3: ("#0E9AAE", "#006474", "#8FE3EE"),
    4: ("#3E7BE8", "#2350A8", "#A9C8FF"),
    5: ("#9A3FE0", "#61209A", "#D8A8FF"),
    6: ("#FF6A10", "#B84200", "#FFC08A"),
    7: ("#F6B400", "#B57700", "#FFF0A0"),
}


def medal(level):
    s = SVG(200, 200)
    base, dark, light = MEDAL[level]
    cx, cy, R = 100.0, 97.0, 80.0
    if level == 7:
        rays = []
        for i in range(16):
            a0 = math.radians(i * 22.5 - 90 - 5)
            a1 = math.radians(i * 22.5 - 90 + 5)
            rays.append(polygon([(cx + 60 * math.cos(a0), cy + 60 * math.sin(a0)),
                                 (cx + 99 * math.cos((a0 + a1) / 2), cy + 99 * math.sin((a0 + a1) / 2)),
                                 (cx + 60 * math.cos(a1), cy + 60 * math.sin(a1))]))
        s.add(g(rays, fill="#FFD84A", opacity=0.75))
    # soft shadow
    s.add(circle(cx + 2, cy + 7, R + (8 if level >= 4 else 0), fill="#000000", opacity=0.22))
    if level >= 4:
        n = 16 + 2 * (level - 4)
        s.add(path(rounded_star_d(cx, cy, R + 10, R + 1, n, -90, 0.42), fill=dark))
        s.add(path(rounded_star_d(cx, cy - 2, R + 8, R - 1, n, -90, 0.42), fill=s.lin([(0, light), (1, base)])))
    s.add(circle(cx, cy, R, fill=s.lin([(0, lighter(base, 0.1)), (1, dark)])))
    s.add(circle(cx, cy - 2, R - 7, fill=s.lin([(0, dark), (1, lighter(base, 0.2))])))
    s.add(circle(cx, cy - 1, R - 11, fill=s.rad([(0, lighter(base, 0.45)), (0.7, base), (1, mix(base, dark, 0.5))],
                                               cx="40%", cy="30%", r="80%")))
    if level >= 3:
        k = 12 + 2 * level
        dots = [circle(cx + (R - 4) * math.cos(2 * math.pi * i / k - math.pi / 2),
                       cy - 2 + (R - 4) * math.sin(2 * math.pi * i / k - math.pi / 2), 2.2) for i in range(k)]
        s.add(g(dots, fill=light, opacity=0.9))
    if level >= 5:
        # small stars low on the ring, one more per level
        m = level - 4
        for i in range(m):
            a = math.radians(90 + (i - (m - 1) / 2) * 22)
            s.add(path(rounded_star_d(cx + (R - 19) * math.cos(a), cy + (R - 19) * math.sin(a), 9, 4, 5, -90, 0.1),
                       fill="#FFFFFF", opacity=0.9))
    # highlight on the upper left
    s.add(path("M%s %s A%s %s 0 0 1 %s %s" % tuple(fmt(v) for v in (
        cx - (R - 20), cy - 8, R - 20, R - 20, cx + 10, cy - (R - 18))),
        fill="none", stroke="#FFFFFF", stroke_width=6, stroke_linecap="round", opacity=0.35))
    s.add(digits(str(level), cx, cy - 4, 86, [
        dict(stroke="#000000", width=34, dy=5, opacity=0.25),
        dict(stroke=darker(dark, 0.25), width=32),
        dict(stroke="#FFFFFF", width=19),
    ]))
    if level == 7:
        for x, y, r in ((28, 30, 12), (172, 42, 9), (166, 168, 11), (34, 160, 7)):
            s.add(path(sparkle_d(x, y, r), fill="#FFFFFF"))
    s.save("PreloaderSeviye/%d" % level)


def prize_badge(level):
    W, H = 320, 110
    s = SVG(W, H)
    val = str(PRIZES[level - 1])
    # pill
    px, py, pw, ph = 30, 14, 282, 82
    s.add(rect(px + 2, py + 7, pw, ph, rx=41, fill="#000000", opacity=0.25))
    s.add(rect(px, py + 4, pw, ph, rx=41, fill="#003A44"))
    s.add(rect(px, py, pw, ph, rx=41, fill=s.lin([(0, "#0C8A9C"), (1, "#005F70")])))
    s.add(rect(px + 4, py + 4, pw - 8, ph - 8, rx=37, fill="none", stroke="#3FC3D3", stroke_width=2, opacity=0.6))
    s.add(rect(px + 60, py + 8, pw - 90, 18, rx=9, fill="#FFFFFF", opacity=0.12))
    # coin
    s.add(coin(s, 55, 55, 46))
    # value
    area0, area1 = 108, 300
    h = 58 if len(val) < 3 else 54
    s.add(digits(val, (area0 + area1) / 2, 56, h, [
        dict(stroke="#001E24", width=30, dy=4, opacity=0.45),
        dict(stroke="#FFFFFF", width=18),
    ], spacing=18))
    s.save("AltinBirimleri/%d" % level)


# ---------------------------------------------------------------- gold piles

PILE_GRAD = None


def pile(n):
    W, H = 420, 300
    s = SVG(W, H)
    face = s.rad([(0, "#FFF2A8"), (0.6, "#FFC52E"), (1, "#EFA00F")], cx="40%", cy="35%", r="70%")
    side = s.lin([(0, "#D88A08"), (1, "#9C5A00")])
    gr = dict(face=face, side=side)
    R = rng(100 + n)
    if n == 0:
        s.add(ellipse(210, 262, 90, 16, fill="#000000", opacity=0.22))
        # one coin standing, slightly turned: an ellipse edge plus the face
        s.add(ellipse(222, 150, 96, 104, fill="#B86E00"))
        s.add(ellipse(214, 150, 94, 104, fill="#D98E0A"))
        s.add(g(coin(s, 208, 150, 100, shadow=False), transform="translate(208 150) scale(0.92 1) translate(-208 -150)"))
        for x, y, r in ((110, 70, 14), (318, 92, 10)):
            s.add(path(sparkle_d(x, y, r), fill="#FFFFFF", opacity=0.95))
        s.save("PopUPAltin/0")
        return
    # heap silhouette: a mound whose width and height grow with n
    base_w = 130 + 33 * n          # full width of the heap
    top_h = 30 + 24 * n            # height of the heap above its base line
    base_y = 262
    cx = 210
    cr = 30 if n < 4 else 27       # coin radius
    s.add(ellipse(cx, base_y + 12, base_w / 2 + 30, 18 + n, fill="#000000", opacity=0.2))
    # the heap's body: a golden mound so no gaps show between coins
    if n >= 2:
        mw, mh = base_w / 2 - cr * 0.6, top_h - cr * 0.9
        body = "M%s %s Q%s %s %s %s Q%s %s %s %s Z" % tuple(fmt(float(v)) for v in (
            cx - mw, base_y, cx - mw * 0.55, base_y - mh * 1.05, cx, base_y - mh, cx + mw * 0.55, base_y - mh * 1.05,
            cx + mw, base_y))
        s.add(path(body, fill=s.lin([(0, "#FFD34D"), (1, "#C47A05")])))
    coins = []
    rows = max(2, int(top_h / (cr * 0.62)))
    for ri in range(rows):
        t = ri / max(1, rows - 1)                      # 0 at the back/top, 1 at the front/bottom
        y = base_y - top_h + cr * 0.5 + t * (top_h - cr * 0.5)
        half = cr * 0.4 + (base_w / 2 - cr * 1.2) * t ** 0.75
        if n == 1:
            half = cr * (0.6 + t)
        k = max(1, int(2 * half / (cr * 1.25)) + 1)
        for j in range(k):
            x = cx - half + (2 * half) * (j / max(1, k - 1) if k > 1 else 0.5) + R.uniform(-6, 6)
            coins.append((y + R.uniform(-4, 4), x, cr * R.uniform(0.92, 1.06)))
    coins.sort()
    for y, x, r in coins:
        s.add(flat_coin(s, x, y, r, grad=gr))
    # a few coins standing up in the heap, for life
    upright = {1: 0, 2: 1, 3: 1, 4: 2, 5: 2, 6: 3, 7: 4}[n]
    spots = [(-0.28, 0.72), (0.3, 0.62), (0.05, 0.9), (-0.45, 0.45), (0.48, 0.42)]
    for i in range(upright):
        fx, fy = spots[i]
        x = cx + fx * base_w / 2
        y = base_y - top_h * fy
        r = cr * 1.05
        s.add(g(coin(s, x, y, r, shadow=False), transform="rotate(%d %s %s)" % ((-18, 14, -6, -24, 20)[i], fmt(x), fmt(y))))
    # front coins at the base
    for j in range(2 + n // 2):
        x = cx - base_w / 2 + 20 + (base_w - 40) * (j + 0.5) / (2 + n // 2) + R.uniform(-10, 10)
        s.add(flat_coin(s, x, base_y + 4 + R.uniform(-3, 3), cr * 0.95, grad=gr))
    if n >= 5:
        k = n - 3
        for i in range(k):
            x = cx + R.uniform(-base_w / 2, base_w / 2) * 0.9
            y = base_y - top_h * R.uniform(0.2, 1.05)
            s.add(path(sparkle_d(x, y, R.uniform(8, 14)), fill="#FFFFFF", opacity=0.95))
    if n == 7:
        # a crown of light and a couple of gems
        for x, y, r in ((60, 70, 18), (360, 60, 22), (210, 18, 16), (380, 190, 12), (40, 200, 13)):
            s.add(path(sparkle_d(x, y, r), fill="#FFF6C0"))
        for x, y, c in ((150, 150, "#00C8E6"), (280, 175, "#E0409A")):
            s.add(polygon([(x - 16, y - 6), (x - 8, y - 16), (x + 8, y - 16), (x + 16, y - 6), (x, y + 16)], fill=c))
            s.add(polygon([(x - 8, y - 16), (x + 8, y - 16), (x + 4, y - 6), (x - 4, y - 6)], fill="#FFFFFF", opacity=0.55))
            s.add(polygon([(x - 16, y - 6), (x + 16, y - 6), (x, y + 16)], fill="#000000", opacity=0.18))
    s.save("PopUPAltin/%d" % n)


# ---------------------------------------------------------------- option bars

BW, BH = 960, 170


def bar_body(s, x, y, w, h, r, face, edge, rim=None, rim_w=0, lip=10, gloss=0.35):
    """The shared bar shape: soft shadow, a darker bottom lip, the face, an optional rim, a top gloss."""
    out = [rect(x + 3, y + lip + 6, w - 6, h - lip, rx=r, fill="#000000", opacity=0.18),
           rect(x, y + lip, w, h - lip, rx=r, fill=edge),
           rect(x, y, w, h - lip, rx=r, fill=face)]
    if rim:
        out.append(rect(x + rim_w / 2, y + rim_w / 2, w - rim_w, h - lip - rim_w, rx=r - rim_w / 2, fill="none",
                        stroke=rim, stroke_width=rim_w))
    if gloss:
        gh = (h - lip) * 0.36
        out.append(rect(x + r * 0.6, y + 9, w - r * 1.2, gh, rx=gh / 2,
                        fill=s.lin([(0, "#FFFFFF", gloss), (1, "#FFFFFF", 0)])))
    return out


def bars():
    x, y, w, h, r = 8, 6, 944, 152, 44
    # face gradient, bottom lip, rim colour, rim width
    looks = {
        # tapped: pale periwinkle face under a strong blue rim, so the orange letter and the dark teal text
        # both read on it and it differs from every resting bar
        "Tiklanan": (("#F2F6FF", "#D3E0FF"), "#2A55B8", "#3D6BD6", 6),
        "Dogru": (("#4FD36A", "#1FA043"), "#13702E", lighter("#2FB552", 0.35), 4),
        "Yanlis": (("#F5615A", "#D32F2F"), "#8E1B1B", lighter("#E04444", 0.35), 4),
    }
    for name, ((c0, c1), edge, rim, rim_w) in looks.items():
        s = SVG(BW, BH)
        s.add(bar_body(s, x, y, w, h, r, s.lin([(0, c0), (1, c1)]), edge, rim=rim, rim_w=rim_w, gloss=0.45))
        if name in VERDICT_MARKS:
            s.add(verdict_mark(name, edge))
        s.save("Barlar/" + name)


# The reveal must read without colour: the right bar carries a check and the wrong bar a cross, on a
# white disc at the right end, clear of the option text, which starts at the left and stays short.
VERDICT_MARKS = {
    "Dogru": [[(-24, 2), (-8, 19), (25, -17)]],
    "Yanlis": [[(-18, -18), (18, 18)], [(-18, 18), (18, -18)]],
}


def verdict_mark(name, ink):
    cx, cy, r = 868, 77, 48
    out = [circle(cx + 1, cy + 5, r, fill="#000000", opacity=0.22),
           circle(cx, cy, r, fill="#FFFFFF"),
           circle(cx, cy, r - 4, fill="none", stroke=ink, stroke_width=3, opacity=0.35)]
    for stroke in VERDICT_MARKS[name]:
        out.append(polyline([(cx + px, cy + py) for px, py in stroke], fill="none", stroke=ink, stroke_width=15,
                            stroke_linecap="round", stroke_linejoin="round"))
    return out


def stable_bars():
    x, y, w, h = 8, 6, 944, 152
    # 1: clean cream with a teal edge (the default)
    s = SVG(BW, BH)
    s.add(bar_body(s, x, y, w, h, 44, s.lin([(0, "#FFFFFF"), (1, "#F5EEDF")]), "#005F70", rim="#0A7A8C", rim_w=5,
                   gloss=0))
    s.add(rect(x + 24, y + 13, w - 48, 3, rx=1.5, fill="#FFFFFF", opacity=0.9))
    s.save("StabilBarlar/1")

    # 2: sky blue pill
    s = SVG(BW, BH)
    s.add(bar_body(s, x, y, w, h, (h - 10) / 2, s.lin([(0, "#E9F7FF"), (1, "#BFE5FA")]), "#4C9FCC", rim="#8ECDF0",
                   rim_w=4, gloss=0.7))
    for cx0 in (x + 52, x + w - 52):
        s.add(circle(cx0, y + 71, 12, fill="#8ECDF0", opacity=0.7))
        s.add(circle(cx0, y + 69, 6, fill="#FFFFFF", opacity=0.9))
    s.save("StabilBarlar/2")

    # 3: lavender with a notch on the left side
    s = SVG(BW, BH)
    fh = h - 10
    nr = 22  # notch radius

    def notched(ox, oy):
        r = 30
        cy = oy + fh / 2
        return ("M%s %s H%s A%s %s 0 0 1 %s %s V%s A%s %s 0 0 1 %s %s H%s A%s %s 0 0 1 %s %s V%s "
                "A%s %s 0 0 0 %s %s V%s A%s %s 0 0 1 %s %s Z" % tuple(fmt(float(v)) for v in (
                    ox + r, oy, ox + w - r, r, r, ox + w, oy + r, oy + fh - r, r, r, ox + w - r, oy + fh,
                    ox + r, r, r, ox, oy + fh - r, cy + nr, nr, nr, ox, cy - nr, oy + r, r, r, ox + r, oy)))
    s.add(path(notched(x + 3, y + 16), fill="#000000", opacity=0.18))
    s.add(path(notched(x, y + 10), fill="#7A52B8"))
    s.add(path(notched(x, y), fill=s.lin([(0, "#F6F0FF"), (1, "#E2D3FA")]), stroke="#B79AE6", stroke_width=4))
    s.add(rect(x + 60, y + 10, w - 120, 40, rx=20, fill=s.lin([(0, "#FFFFFF", 0.6), (1, "#FFFFFF", 0)])))
    s.add(polygon([(x + 50, y + fh / 2 - 14), (x + 64, y + fh / 2), (x + 50, y + fh / 2 + 14), (x + 36, y + fh / 2)],
                  fill="#9E77D9"))
    s.add(rect(x + w - 30, y + 28, 8, fh - 56, rx=4, fill="#B79AE6"))
    s.save("StabilBarlar/3")

    # 4: mint with soft diagonal stripes
    s = SVG(BW, BH)
    r = 44
    s.add(rect(x + 3, y + 16, w - 6, fh, rx=r, fill="#000000", opacity=0.18))
    s.add(rect(x, y + 10, w, fh, rx=r, fill="#2E9E78"))
    s.add(rect(x, y, w, fh, rx=r, fill=s.lin([(0, "#EFFCF6"), (1, "#CDF1E1")])))
    clip = rrect_points(x + 6, y + 6, w - 12, fh - 12, r - 6)
    for st in stripes(clip, 30, 56, 24, x, x + w):
        s.add(polygon(st, fill="#A9E6CB", opacity=0.45))
    s.add(rect(x + 2.5, y + 2.5, w - 5, fh - 5, rx=r - 2.5, fill="none", stroke="#6CCFA6", stroke_width=5))
    s.add(rect(x + 40, y + 12, w - 80, 30, rx=15, fill=s.lin([(0, "#FFFFFF", 0.55), (1, "#FFFFFF", 0)])))
    s.save("StabilBarlar/4")

    # 5: parchment with a double brown border and corner marks
    s = SVG(BW, BH)
    r = 22
    s.add(rect(x + 3, y + 16, w - 6, fh, rx=r, fill="#000000", opacity=0.18))
    s.add(rect(x, y + 8, w, fh, rx=r, fill="#9C6B33"))
    s.add(rect(x, y, w, fh, rx=r, fill=s.rad([(0, "#FFF8E6"), (0.75, "#F8E7C2"), (1, "#EBD09A")], r="70%")))
    s.add(rect(x + 3, y + 3, w - 6, fh - 6, rx=r - 3, fill="none", stroke="#B98A4E", stroke_width=5))
    s.add(rect(x + 14, y + 14, w - 28, fh - 28, rx=r - 10, fill="none", stroke="#C9A169", stroke_width=2))
    for (px, py, sx, sy) in ((x + 14, y + 14, 1, 1), (x + w - 14, y + 14, -1, 1), (x + 14, y + fh - 14, 1, -1),
                             (x + w - 14, y + fh - 14, -1, -1)):
        s.add(polygon([(px + sx * 6, py + sy * 6), (px + sx * 22, py + sy * 6), (px + sx * 6, py + sy * 22)],
                      fill="#C9A169"))
    R = rng(5)
    for i in range(14):
        s.add(ellipse(R.uniform(x + 60, x + w - 60), R.uniform(y + 25, y + fh - 25), R.uniform(20, 60), R.uniform(6, 16),
                      fill="#E6CB93", opacity=0.18))
    s.save("StabilBarlar/5")


# ---------------------------------------------------------------- countdown lines

LW, LH = 960, 36


def line_base(s, face, r=18):
    return [rect(0, 0, LW, LH, rx=r, fill=face)]


def gloss_line(s, op=0.45):
    return rect(10, 4, LW - 20, 11, rx=5.5, fill=s.lin([(0, "#FFFFFF", op), (1, "#FFFFFF", 0.05)]))


def countdown_lines():
    # 1: orange to red
    s = SVG(LW, LH)
    s.add(rect(0, 0, LW, LH, rx=18, fill=s.lin([(0, "#FFB21E"), (0.45, "#FF6000"), (1, "#E0201C")], x2="100%", y2="0%")))
    s.add(rect(0, 24, LW, 12, rx=6, fill="#000000", opacity=0.12))
    s.add(gloss_line(s))
    s.save("SayacLineTuru/1")

    # 2: teal
    s = SVG(LW, LH)
    s.add(rect(0, 0, LW, LH, rx=18, fill=s.lin([(0, "#2FE0EC"), (0.5, "#00A8BA"), (1, "#007A8A")])))
    s.add(rect(0, 0, LW, LH, rx=18, fill=s.lin([(0, "#FFFFFF", 0.0), (1, "#003844", 0.35)], x2="100%", y2="0%")))
    s.add(gloss_line(s, 0.5))
    s.save("SayacLineTuru/2")

    # 3: candy stripes
    s = SVG(LW, LH)
    s.add(rect(0, 0, LW, LH, rx=18, fill="#FFFFFF"))
    clip = rrect_points(0, 0, LW, LH, 18, 8)
    for st in stripes(clip, -40, 44, 22, 0, LW):
        s.add(polygon(st, fill="#FF3D7F"))
    s.add(rect(0, 22, LW, 14, rx=7, fill="#A0003A", opacity=0.15))
    s.add(gloss_line(s, 0.55))
    s.save("SayacLineTuru/3")

    # 4: rainbow
    s = SVG(LW, LH)
    hues = ["#FF3B3B", "#FF8A00", "#FFD400", "#3BD16F", "#00B8E6", "#4A6CFF", "#B133FF"]
    s.add(rect(0, 0, LW, LH, rx=18, fill=s.lin([(i / (len(hues) - 1), c) for i, c in enumerate(hues)], x2="100%", y2="0%")))
    s.add(rect(0, 24, LW, 12, rx=6, fill="#000000", opacity=0.12))
    s.add(gloss_line(s, 0.5))
    s.save("SayacLineTuru/4")

    # 5: purple glow
    s = SVG(LW, LH)
    s.add(rect(0, 0, LW, LH, rx=18, fill="#B133FF", opacity=0.35))
    s.add(rect(0, 4, LW, LH - 8, rx=14, fill=s.lin([(0, "#9B2BE8"), (0.5, "#C55CFF"), (1, "#7A1FC2")])))
    s.add(rect(4, 12, LW - 8, 12, rx=6, fill="#F3D6FF", opacity=0.85))
    s.add(rect(4, 15, LW - 8, 6, rx=3, fill="#FFFFFF"))
    s.save("SayacLineTuru/5")

    # the track behind the line
    s = SVG(980, 56)
    s.add(rect(0, 2, 980, 54, rx=27, fill="#000000", opacity=0.18))
    s.add(rect(0, 0, 980, 52, rx=26, fill="#00262D", opacity=0.6))
    s.add(rect(4, 4, 972, 44, rx=22, fill="#000000", opacity=0.25))
    s.add(rect(6, 6, 968, 10, rx=5, fill="#000000", opacity=0.2))
    s.add(rect(1, 1, 978, 50, rx=25, fill="none", stroke="#FFFFFF", stroke_width=2, opacity=0.22))
    s.save("Sayac/Cerceve")


def main():
    for lv in range(1, 8):
        medal(lv)
        prize_badge(lv)
    for n in range(0, 8):
        pile(n)
    bars()
    stable_bars()
    countdown_lines()


if __name__ == "__main__":
    main()
