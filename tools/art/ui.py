"""UI kit sprites: panels, buttons, icons, pop-up headers and badges, the preloader's logo and bar."""

import math
import sys
import os

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svglib import *  # noqa: E402,F401,F403

TEAL, ORANGE = "#005F70", "#FF6000"

# ---------------------------------------------------------------- panels


def soft_shadow(x, y, w, h, r, dy=10, layers=5, spread=3, op=0.05):
    """Stacked translucent rounded rects standing in for a blurred shadow."""
    out = []
    for i in range(layers, 0, -1):
        k = i * spread
        out.append(rect(x - k + 2, y - k + dy + 2, w + 2 * k - 4, h + 2 * k - 4, rx=r + k, fill="#00252C", opacity=op))
    return out


def card(W, H, r, name):
    s = SVG(W, H)
    x, y, w, h = 14, 8, W - 28, H - 30
    s.add(soft_shadow(x, y, w, h, r, dy=10, layers=4, spread=3, op=0.07))
    s.add(rect(x, y + 4, w, h, rx=r, fill="#D9CFBF"))
    s.add(rect(x, y, w, h, rx=r, fill=s.lin([(0, "#FFFFFF"), (0.6, "#FFFFFF"), (1, "#FBF7F0")])))
    s.add(rect(x + 1, y + 1, w - 2, h - 2, rx=r - 1, fill="none", stroke="#EDE5D8", stroke_width=2))
    s.add(rect(x + r, y + 5, w - 2 * r, 4, rx=2, fill="#FFFFFF"))
    s.save(name)


def top_bar():
    W, H = 1080, 170
    s = SVG(W, H)
    r = 54

    def shape(y0, h):
        return "M0 %s H%s V%s A%s %s 0 0 1 %s %s H%s A%s %s 0 0 1 0 %s Z" % tuple(fmt(float(v)) for v in (
            y0, W, y0 + h - r, r, r, W - r, y0 + h, r, r, r, y0 + h - r))
    s.add(path(shape(0, 170), fill="#00181C", opacity=0.18))
    s.add(path(shape(0, 164), fill=s.lin([(0, "#00535F"), (1, "#003C46")]), opacity=0.88))
    s.add(path("M%s 156 H%s" % (r, W - r), stroke="#3FC3D3", stroke_width=3, opacity=0.45, stroke_linecap="round"))
    s.add(rect(0, 0, W, 50, fill=s.lin([(0, "#FFFFFF", 0.10), (1, "#FFFFFF", 0)])))
    s.save("Panel/UstBar")


# ---------------------------------------------------------------- buttons

BUTTONS = {
    "Turuncu": ("#FFA04A", "#FF6000", "#B84200"),
    "Camgobegi": ("#1FA8BA", "#005F70", "#003A44"),
    "Yesil": ("#5FD66E", "#23A03F", "#166B2A"),
    "Kirmizi": ("#F5675E", "#D32F2F", "#8C1B1B"),
    "Gri": ("#C4C4C4", "#8F8F8F", "#5C5C5C"),
    "Mor": ("#C978FF", "#8E2FD0", "#561B85"),
}


def button(name, colors, W, H):
    c0, c1, edge = colors
    s = SVG(W, H)
    lip = 12
    x, y, w, h = 6, 3, W - 12, H - lip - 10
    r = h * 0.36
    s.add(rect(x + 2, y + lip + 4, w - 4, h, rx=r, fill="#000000", opacity=0.22))
    s.add(rect(x, y + lip, w, h, rx=r, fill=edge))
    s.add(rect(x, y, w, h, rx=r, fill=s.lin([(0, c0), (1, c1)])))
    s.add(rect(x + 2, y + 2, w - 4, h - 4, rx=r - 2, fill="none", stroke=lighter(c0, 0.35), stroke_width=3, opacity=0.7))
    gh = h * 0.42
    s.add(rect(x + r * 0.5, y + 7, w - r, gh, rx=gh / 2, fill=s.lin([(0, "#FFFFFF", 0.42), (1, "#FFFFFF", 0.04)])))
    s.save("Buton/" + name)


# ---------------------------------------------------------------- round icon buttons

def arc_d(cx, cy, r, a0, a1):
    """Arc from angle a0 to a1 (degrees, clockwise on screen)."""
    x0, y0 = cx + r * math.cos(math.radians(a0)), cy + r * math.sin(math.radians(a0))
    x1, y1 = cx + r * math.cos(math.radians(a1)), cy + r * math.sin(math.radians(a1))
    large = 1 if (a1 - a0) % 360 > 180 else 0
    return "M%s %s A%s %s 0 %d 1 %s %s" % (fmt(x0), fmt(y0), fmt(float(r)), fmt(float(r)), large, fmt(x1), fmt(y1))


def st(w):
    return dict(fill="none", stroke="#FFFFFF", stroke_width=w, stroke_linecap="round", stroke_linejoin="round")


def speaker():
    return [path(poly_d([(-34, -11), (-20, -11), (-3, -27), (-3, 27), (-20, 11), (-34, 11)]), fill="#FFFFFF",
                 stroke="#FFFFFF", stroke_width=6, stroke_linejoin="round")]


def gear_d(R, r, n, hole):
    p = []
    for i in range(n):
        a = 2 * math.pi * i / n
        w = math.pi / n
        for da, rr in ((-w * 0.95, r), (-w * 0.5, R), (w * 0.5, R), (w * 0.95, r)):
            p.append((rr * math.cos(a + da), rr * math.sin(a + da)))
    return poly_d(p) + " " + circle_d(0, 0, hole)


def glyph(name):
    if name == "Geri":
        return [polyline([(-4, -27), (-31, 0), (-4, 27)], **st(14)), line(-28, 0, 30, 0, **st(14))]
    if name == "Ayarlar":
        return [path(gear_d(36, 27, 8, 12), fill="#FFFFFF", fill_rule="evenodd", stroke="#FFFFFF", stroke_width=3,
                     stroke_linejoin="round")]
    if name == "SesAcik":
        return [g(speaker() + [path(arc_d(0, 0, 15, -48, 48), **st(7)), path(arc_d(0, 0, 28, -50, 50), **st(7))],
                  transform="translate(4 0)")]
    if name == "SesKapali":
        return [g(speaker() + [line(10, -13, 34, 13, **st(8)), line(10, 13, 34, -13, **st(8))],
                  transform="translate(2 0)")]
    if name == "Suresiz":
        # an endless loop: the countdown is off
        loop = ("M0 0 C-9 -17 -33 -17 -33 0 C-33 17 -9 17 0 0 C9 -17 33 -17 33 0 C33 17 9 17 0 0 Z")
        return [path(loop, **st(9))]
    if name == "Sureli":
        # a clock face: the countdown runs
        return [circle(0, 0, 29, **st(8)), line(0, 0, 0, -17, **st(8)), line(0, 0, 14, 0, **st(8))]
    if name == "Cikis":
        return [path(arc_d(0, 3, 29, -55, 235), **st(11)), line(0, -33, 0, -4, **st(11))]
    if name == "Reklam":
        return [rect(-36, -27, 72, 48, rx=9, **st(7)), line(-14, 32, 14, 32, **st(7)),
                path(poly_d([(-8, -14), (15, -3), (-8, 8)]), fill="#FFFFFF", stroke="#FFFFFF", stroke_width=5,
                     stroke_linejoin="round")]
    if name == "Kapat":
        return [line(-22, -22, 22, 22, **st(15)), line(-22, 22, 22, -22, **st(15))]
    if name == "Kontur":
        a = (poly_d([(-31, 32), (-10, -33), (10, -33), (31, 32), (16, 32), (11, 17), (-11, 17), (-16, 32)]) + " " +
             poly_d([(-7, 5), (7, 5), (0, -17)]))
        return [path(a, fill="none", stroke="#00424C", stroke_width=11, stroke_linejoin="round"),
                path(a, fill="#FFFFFF", fill_rule="evenodd")]
    if name == "Karistir":
        return [path("M-33 -18 H-18 C-2 -18 2 18 18 18 H29", **st(9)),
                path("M-33 18 H-18 C-2 18 2 -18 18 -18 H29", **st(9)),
                polyline([(21, -29), (32, -18), (21, -7)], **st(9)),
                polyline([(21, 7), (32, 18), (21, 29)], **st(9))]
    raise KeyError(name)


ICONS = {
    "Geri": ("#FF8A2B", "#E85500", "#A33B00"),
    "Ayarlar": ("#1FA8BA", "#00707F", "#003F48"),
    "SesAcik": ("#1FA8BA", "#00707F", "#003F48"),
    "SesKapali": ("#98A6AB", "#6B7B81", "#434F54"),
    "Suresiz": ("#1FA8BA", "#00707F", "#003F48"),
    "Sureli": ("#98A6AB", "#6B7B81", "#434F54"),
    "Cikis": ("#F5675E", "#D32F2F", "#8C1B1B"),
    "Reklam": ("#5FD66E", "#23A03F", "#166B2A"),
    "Kapat": ("#F5675E", "#D32F2F", "#8C1B1B"),
    "Kontur": ("#C978FF", "#8E2FD0", "#561B85"),
    "Karistir": ("#FFA04A", "#FF6000", "#B84200"),
}


def disc(s, cx, cy, r, colors, lip=7):
    c0, c1, edge = colors
    return [circle(cx + 1, cy + lip + 3, r, fill="#000000", opacity=0.22),
            circle(cx, cy + lip, r, fill=edge),
            circle(cx, cy, r, fill=s.lin([(0, c0), (1, c1)])),
            circle(cx, cy, r - 2.5, fill="none", stroke=lighter(c0, 0.4), stroke_width=3, opacity=0.6),
            ellipse(cx, cy - r * 0.5, r * 0.66, r * 0.34, fill=s.lin([(0, "#FFFFFF", 0.38), (1, "#FFFFFF", 0.02)]))]


def icon_button(name):
    # the glyph's shadow is a copy of it re-coloured in the disc's dark shade
    s = SVG(140, 140)
    cx, cy, r = 70, 64, 60
    colors = ICONS[name]
    s.add(disc(s, cx, cy, r, colors))
    body = "".join(glyph(name))
    shadow = body.replace("#FFFFFF", colors[2])
    s.add(g(shadow, transform="translate(%d %d)" % (cx + 1, cy + 4), opacity=0.55))
    s.add(g(body, transform="translate(%d %d)" % (cx, cy)))
    s.save("Ikon/" + name)


# ---------------------------------------------------------------- category icons

def category(name):
    s = SVG(150, 150)
    cx, cy, r = 75, 70, 64
    cols = {"GenelKultur": ("#5AA8FF", "#2B6FD6", "#1A4A99"), "PopulerKultur": ("#FF6FB5", "#D9288A", "#8F1359"),
            "Bilim": ("#4FD68F", "#1E9F62", "#11683F"), "Sanat": ("#FFA04A", "#FF6A10", "#B84200")}[name]
    s.add(disc(s, cx, cy, r, cols, lip=7))
    dk = cols[2]
    out = []
    if name == "GenelKultur":
        R = 40
        out += [circle(2, 4, R, fill=dk, opacity=0.4), circle(0, 0, R, fill=s.lin([(0, "#FFFFFF"), (1, "#DDEEFF")]))]
        # land masses
        out += [path("M-30 -20 C-22 -32 -4 -34 2 -26 C6 -18 -6 -14 -10 -6 C-14 4 -24 2 -28 -6 C-32 -12 -33 -16 -30 -20 Z",
                     fill="#5CCB7A"),
                path("M8 -4 C16 -10 30 -8 34 2 C37 12 30 24 20 30 C14 33 10 24 12 16 C13 10 4 4 8 -4 Z", fill="#5CCB7A"),
                path("M-14 16 C-8 14 -2 20 -6 28 C-9 33 -16 30 -17 24 C-18 20 -17 17 -14 16 Z", fill="#5CCB7A")]
        grid = dict(fill="none", stroke=cols[1], stroke_width=3.5, opacity=0.8)
        out += [ellipse(0, 0, 17, R, **grid), line(0, -R, 0, R, **grid), line(-R, 0, R, 0, **grid),
                path("M-34 -20 Q0 -14 34 -20", **grid), path("M-34 20 Q0 26 34 20", **grid),
                circle(0, 0, R, fill="none", stroke=dk, stroke_width=4)]
        out.append(ellipse(-16, -22, 12, 6, fill="#FFFFFF", opacity=0.7, transform="rotate(-35 -16 -22)"))
    elif name == "PopulerKultur":
        board = [rect(-34, -8, 68, 44, rx=6, fill="#FFFFFF"), rect(-34, -8, 68, 8, fill="#2A2A3A")]
        clap = [polygon([(-36, -12), (30, -30), (33, -20), (-33, -2)], fill="#2A2A3A")]
        for i in range(4):
            x0 = -28 + i * 16
            clap.append(polygon([(x0, -13.5 - i * 4.2), (x0 + 8, -15.7 - i * 4.2), (x0 + 11, -5.5 - i * 4.2),
                                 (x0 + 3, -3.3 - i * 4.2)], fill="#FFFFFF"))
        out += [g(board + clap, transform="translate(2 4)", fill=dk, opacity=0.45)]
        out += [g([rect(-34, -8, 68, 44, rx=6, fill=dk, opacity=0.45)], transform="translate(2 4)")]
        out += board + clap
        out.append(path(rounded_star_d(0, 16, 15, 6.5, 5, -90, 0.15), fill="#FFC928", stroke="#E39A12", stroke_width=2))
    elif name == "Bilim":
        orb = dict(fill="none", stroke="#FFFFFF", stroke_width=5.5)
        sh = dict(fill="none", stroke=dk, stroke_width=5.5, opacity=0.5)
        for a in (0, 60, 120):
            out.append(ellipse(2, 4, 42, 15, transform="rotate(%d 2 4)" % a, **sh))
        for a in (0, 60, 120):
            out.append(ellipse(0, 0, 42, 15, transform="rotate(%d)" % a, **orb))
        out += [circle(0, 0, 10, fill="#FFC928", stroke="#FFFFFF", stroke_width=3)]
        for a in (20, 140, 260):
            x, y = 42 * math.cos(math.radians(a)), 15 * math.sin(math.radians(a))
            ang = {20: 0, 140: 60, 260: 120}[a]
            c, sn = math.cos(math.radians(ang)), math.sin(math.radians(ang))
            out.append(circle(x * c - y * sn, x * sn + y * c, 5, fill="#FFFFFF"))
    elif name == "Sanat":
        pal = ("M-6 -38 C22 -40 42 -22 40 0 C38 18 24 20 14 16 C4 13 -2 20 4 28 C9 36 0 40 -10 38 "
               "C-30 34 -42 16 -40 -4 C-38 -24 -24 -37 -6 -38 Z")
        out += [path(pal, fill=dk, opacity=0.45, transform="translate(2 4)"),
                path(pal + " " + circle_d(16, 2, 6.5), fill=s.lin([(0, "#FFF8EA"), (1, "#F3DDB8")]), fill_rule="evenodd",
                     stroke="#D9B98A", stroke_width=2)]
        for x, y, c in ((-22, -14, "#E8413A"), (-4, -24, "#FFC928"), (16, -20, "#2B6FD6"), (-26, 8, "#23A03F"),
                        (-12, 24, "#B133FF")):
            out += [circle(x, y + 1.5, 7.5, fill="#000000", opacity=0.15), circle(x, y, 7.5, fill=c),
                    circle(x - 2.5, y - 2.5, 2.4, fill="#FFFFFF", opacity=0.6)]
    s.add(g(out, transform="translate(%d %d)" % (cx, cy)))
    s.save("Ikon/" + name)


# ---------------------------------------------------------------- small icons

def small_icons():
    # padlock
    s = SVG(110, 110)
    s.add(ellipse(55, 101, 34, 6, fill="#000000", opacity=0.2))
    s.add(path("M32 52 V38 C32 22 42 13 55 13 C68 13 78 22 78 38 V52", fill="none", stroke="#5E6B70", stroke_width=15,
               stroke_linecap="round"))
    s.add(path("M32 52 V38 C32 22 42 13 55 13 C68 13 78 22 78 38 V52", fill="none", stroke="#B9C5CA", stroke_width=9,
               stroke_linecap="round"))
    s.add(path("M36 36 C37 26 44 19 52 18", fill="none", stroke="#FFFFFF", stroke_width=3, stroke_linecap="round",
               opacity=0.8))
    s.add(rect(18, 50, 74, 52, rx=14, fill="#B86E00"))
    s.add(rect(18, 46, 74, 50, rx=14, fill=s.lin([(0, "#FFD54A"), (1, "#F29B0C")])))
    s.add(rect(24, 51, 62, 10, rx=5, fill="#FFFFFF", opacity=0.35))
    s.add(circle(55, 68, 8, fill="#6A3A00"))
    s.add(path("M51 70 L49 84 H61 L59 70 Z", fill="#6A3A00"))
    s.save("Ikon/Kilit")

    s = SVG(80, 80)
    s.add(coin(s, 40, 37, 35))
    s.save("Ikon/Altin")

    # diamond
    s = SVG(80, 80)
    A, B, M, C, D = (5, 30), (21, 11), (40, 11), (59, 11), (75, 30)
    E, F, P = (28, 30), (52, 30), (40, 73)
    s.add(polygon([(7, 34), (23, 15), (61, 15), (77, 34), (42, 77)], fill="#000000", opacity=0.2))
    faces = [([A, B, E], "#7FE9FF"), ([B, M, E], "#C8F6FF"), ([M, F, E], "#9DEEFF"), ([M, C, F], "#E6FBFF"),
             ([C, D, F], "#5FD4F2"), ([A, E, P], "#22A9D6"), ([E, F, P], "#48C6EC"), ([F, D, P], "#1587BA")]
    for p, c in faces:
        s.add(polygon(p, fill=c, stroke=c, stroke_width=0.8, stroke_linejoin="round"))
    s.add(polygon([A, B, C, D, P], fill="none", stroke="#0E6F99", stroke_width=2.5, stroke_linejoin="round"))
    s.add(path(sparkle_d(24, 20, 8), fill="#FFFFFF"))
    s.save("Ikon/Elmas")

    # default (green check in a circle)
    s = SVG(70, 70)
    s.add(disc(s, 35, 32, 30, ("#5FD66E", "#23A03F", "#166B2A"), lip=4))
    s.add(polyline([(20, 34), (30, 44), (50, 22)], fill="none", stroke="#166B2A", stroke_width=9, stroke_linecap="round",
                   stroke_linejoin="round", opacity=0.5, transform="translate(1 3)"))
    s.add(polyline([(20, 32), (30, 42), (50, 20)], **st(9)))
    s.save("Ikon/Varsayilan")

    # changed (orange dot with a small pencil)
    s = SVG(70, 70)
    s.add(disc(s, 35, 32, 30, ("#FFA04A", "#FF6000", "#B84200"), lip=4))
    pencil = [rect(-6, -20, 12, 30, fill="#FFFFFF"), rect(-6, -26, 12, 7, rx=2, fill="#FFD0A8"),
              polygon([(-6, 10), (6, 10), (0, 21)], fill="#FFE9D6"), polygon([(-2.2, 17), (2.2, 17), (0, 21)], fill="#4C4C4C")]
    s.add(g(pencil, transform="translate(36 35) rotate(45)", opacity=0.35, fill="#000000"))
    s.add(g([p.replace("#FFFFFF", "#B84200").replace("#FFD0A8", "#B84200").replace("#FFE9D6", "#B84200")
             .replace("#4C4C4C", "#B84200") for p in pencil], transform="translate(36 35) rotate(45)", opacity=0.6))
    s.add(g(pencil, transform="translate(35 32) rotate(45)"))
    s.save("Ikon/Degisti")

    # tick
    s = SVG(60, 60)
    chk = [(12, 31), (25, 44), (49, 16)]
    s.add(polyline(chk, fill="none", stroke="#000000", stroke_width=17, stroke_linecap="round", stroke_linejoin="round",
                   opacity=0.2, transform="translate(1 3)"))
    s.add(polyline(chk, fill="none", stroke="#FFFFFF", stroke_width=17, stroke_linecap="round", stroke_linejoin="round"))
    s.add(polyline(chk, fill="none", stroke="#23A03F", stroke_width=10, stroke_linecap="round", stroke_linejoin="round"))
    s.save("Ikon/Tik")

    # colour swatch, tinted by the engine: keep it white
    s = SVG(120, 120)
    s.add(rect(8, 12, 104, 104, rx=24, fill="#000000", opacity=0.18))
    s.add(rect(6, 8, 108, 104, rx=24, fill="#C9C9C9"))
    s.add(rect(6, 4, 108, 102, rx=24, fill=s.lin([(0, "#FFFFFF"), (1, "#F0F0F0")])))
    s.add(rect(8.5, 6.5, 103, 97, rx=21.5, fill="none", stroke="#FFFFFF", stroke_width=3))
    s.add(rect(16, 12, 88, 32, rx=16, fill="#FFFFFF"))
    s.save("Ikon/Renk")


# ---------------------------------------------------------------- pop-up pieces

def ribbon(name, light, base, dark):
    W, H = 900, 180
    s = SVG(W, H)
    bx0, bx1, by0, by1 = 112, 788, 14, 138
    ty0, ty1 = 48, 168
    tail_l = [(152, ty0), (152, ty1), (12, ty1), (54, (ty0 + ty1) / 2), (12, ty0)]
    tail_r = [(W - x, y) for x, y in tail_l]
    for t in (tail_l, tail_r):
        s.add(polygon([(x + 3, y + 6) for x, y in t], fill="#000000", opacity=0.18))
        s.add(polygon(t, fill=s.lin([(0, base), (1, dark)]), stroke=dark, stroke_width=4, stroke_linejoin="round"))
        s.add(polygon(t, fill="none", stroke=lighter(base, 0.3), stroke_width=2, opacity=0.6,
                      transform="translate(0 0)"))
    s.add(polygon([(bx0, by1), (152, by1), (152, ty1)], fill=darker(dark, 0.35)))
    s.add(polygon([(bx1, by1), (W - 152, by1), (W - 152, ty1)], fill=darker(dark, 0.35)))
    s.add(rect(bx0 + 4, by0 + 8, bx1 - bx0 - 8, by1 - by0, rx=16, fill="#000000", opacity=0.2))
    s.add(rect(bx0, by0, bx1 - bx0, by1 - by0, rx=16, fill=s.lin([(0, light), (0.5, base), (1, dark)])))
    s.add(rect(bx0 + 10, by0 + 10, bx1 - bx0 - 20, by1 - by0 - 20, rx=10, fill="none", stroke=lighter(light, 0.4),
               stroke_width=3, opacity=0.7))
    s.add(rect(bx0 + 20, by0 + 14, bx1 - bx0 - 40, 30, rx=15, fill=s.lin([(0, "#FFFFFF", 0.35), (1, "#FFFFFF", 0)])))
    for x in (bx0 + 36, bx1 - 36):
        s.add(path(rounded_star_d(x, (by0 + by1) / 2, 15, 6.5, 5, -90, 0.15), fill=lighter(light, 0.55)))
    s.save("PopUP/" + name)


def rays(cx, cy, r0, r1, n, width_deg, **a):
    out = []
    for i in range(n):
        a0 = math.radians(i * 360 / n - 90 - width_deg / 2)
        a1 = math.radians(i * 360 / n - 90 + width_deg / 2)
        out.append(polygon([(cx + r0 * math.cos(a0), cy + r0 * math.sin(a0)), (cx + r1 * math.cos(a0), cy + r1 * math.sin(a0)),
                            (cx + r1 * math.cos(a1), cy + r1 * math.sin(a1)), (cx + r0 * math.cos(a1), cy + r0 * math.sin(a1))]))
    return g(out, **a)


def star_badge():
    s = SVG(260, 260)
    cx, cy = 130, 134
    s.add(circle(cx, cy, 118, fill=s.rad([(0, "#FFF3B0", 0.9), (0.6, "#FFD84A", 0.35), (1, "#FFD84A", 0)])))
    s.add(rays(cx, cy, 40, 124, 12, 11, fill=s.rad([(0, "#FFE27A", 0.8), (0.6, "#FFE27A", 0.5), (1, "#FFE27A", 0)],
                                                  cx=cx, cy=cy, r=124, user=True)))
    s.add(path(rounded_star_d(cx + 3, cy + 9, 104, 46, 5, -90, 0.12), fill="#000000", opacity=0.22))
    s.add(path(rounded_star_d(cx, cy + 5, 104, 46, 5, -90, 0.12), fill="#B86E00"))
    s.add(path(rounded_star_d(cx, cy, 104, 46, 5, -90, 0.12), fill=s.lin([(0, "#FFE874"), (1, "#F5A70F")]),
               stroke="#D98E0A", stroke_width=4, stroke_linejoin="round"))
    s.add(path(rounded_star_d(cx, cy + 2, 70, 31, 5, -90, 0.12), fill=s.rad([(0, "#FFF7C4"), (1, "#FFCC33")],
                                                                           cx="45%", cy="35%", r="70%")))
    s.add(path("M%s %s L%s %s L%s %s" % (cx - 30, cy - 20, cx - 10, cy - 24, cx, cy - 58), fill="none", stroke="#FFFFFF",
               stroke_width=7, stroke_linecap="round", stroke_linejoin="round", opacity=0.75))
    for x, y, r in ((36, 46, 14), (222, 58, 11), (214, 212, 12), (44, 206, 9)):
        s.add(path(sparkle_d(x, y, r), fill="#FFFFFF"))
    s.save("PopUP/Yildiz")


def trophy():
    s = SVG(260, 260)
    cx = 130
    s.add(circle(cx, 118, 116, fill=s.rad([(0, "#FFF3B0", 0.9), (0.6, "#FFD84A", 0.3), (1, "#FFD84A", 0)])))
    s.add(rays(cx, 110, 50, 124, 12, 10, fill=s.rad([(0, "#FFE27A", 0.8), (0.6, "#FFE27A", 0.5), (1, "#FFE27A", 0)],
                                                   cx=cx, cy=110, r=124, user=True)))
    gold = s.lin([(0, "#FFE874"), (0.5, "#FFC52E"), (1, "#E39410")], x1="0%", y1="0%", x2="100%", y2="0%")
    # handles
    for sx in (-1, 1):
        hp = "M%s 62 C%s 62 %s 126 %s 132" % (cx + sx * 62, cx + sx * 108, cx + sx * 104, cx + sx * 40)
        s.add(path(hp, fill="none", stroke="#B86E00", stroke_width=17, stroke_linecap="round"))
        s.add(path(hp, fill="none", stroke="#FFCC33", stroke_width=9, stroke_linecap="round"))
    bowl = "M%s 40 H%s V92 C%s 142 %s 164 %s 164 C%s 164 %s 142 %s 92 Z" % (
        cx - 66, cx + 66, cx + 66, cx + 34, cx, cx - 34, cx - 66, cx - 66)
    s.add(path(bowl, fill="#B86E00", transform="translate(0 5)"))
    s.add(path(bowl, fill=gold))
    s.add(ellipse(cx, 40, 66, 10, fill="#D98E0A"))
    s.add(ellipse(cx, 40, 60, 6.5, fill="#A35F00"))
    s.add(path("M%s 56 V92 C%s 118 %s 134 %s 144" % (cx - 46, cx - 46, cx - 38, cx - 26), fill="none", stroke="#FFFFFF",
               stroke_width=8, stroke_linecap="round", opacity=0.55))
    s.add(path(rounded_star_d(cx, 96, 28, 12, 5, -90, 0.14), fill="#FFF4B8", stroke="#E39A12", stroke_width=3))
    # stem and base
    s.add(path("M%s 162 H%s L%s 196 H%s Z" % (cx - 14, cx + 14, cx + 22, cx - 22), fill=gold))
    s.add(rect(cx - 36, 192, 72, 14, rx=6, fill=gold))
    s.add(rect(cx - 58, 206, 116, 38, rx=9, fill="#5A2E10"))
    s.add(rect(cx - 58, 204, 116, 34, rx=9, fill=s.lin([(0, "#8A4A1E"), (1, "#6A3614")])))
    s.add(rect(cx - 30, 213, 60, 16, rx=4, fill=s.lin([(0, "#FFE27A"), (1, "#E3A21C")])))
    for x, y, r in ((34, 40, 13), (226, 52, 10), (222, 196, 11), (40, 186, 8)):
        s.add(path(sparkle_d(x, y, r), fill="#FFFFFF"))
    s.save("PopUP/Kupa")


# ---------------------------------------------------------------- preloader

def emblem(s):
    """The game's emblem in a 600 x 420 box: a big orange 7 in front of a teal speech bubble holding a question
    mark. Its gradients are defined in `s`, the SVG it is going into."""
    out = []
    # question bubble
    bx, by, br = 418, 178, 128
    bubble = circle_d(bx, by, br)
    tail = poly_d([(bx - 96, by + 72), (bx - 150, by + 170), (bx - 40, by + 112)])
    for d in (bubble, tail):
        out.append(path(d, fill="#FFFFFF", stroke="#FFFFFF", stroke_width=20, stroke_linejoin="round"))
    teal = s.lin([(0, "#1FB5C8"), (1, "#005F70")])
    for d in (tail, bubble):
        out.append(path(d, fill="#003A44", transform="translate(0 9)"))
    for d in (tail, bubble):
        out.append(path(d, fill=teal))
    out.append(ellipse(bx - 34, by - 74, 58, 26, fill="#FFFFFF", opacity=0.22, transform="rotate(-28 %d %d)" % (bx - 34, by - 74)))
    q = "M%d %d C%d %d %d %d %d %d C%d %d %d %d %d %d C%d %d %d %d %d %d C%d %d %d %d %d %d" % (
        bx - 46, by - 40, bx - 46, by - 78, bx - 20, by - 92, bx + 4, by - 92,
        bx + 34, by - 92, bx + 52, by - 72, bx + 52, by - 46,
        bx + 52, by - 18, bx + 22, by - 8, bx + 10, by + 4,
        bx + 2, by + 12, bx + 2, by + 22, bx + 2, by + 34)
    out.append(path(q, fill="none", stroke="#002E36", stroke_width=34, stroke_linecap="round", stroke_linejoin="round",
               opacity=0.45, transform="translate(3 7)"))
    out.append(circle(bx + 5, by + 82, 18, fill="#002E36", opacity=0.45))
    out.append(path(q, fill="none", stroke="#FFFFFF", stroke_width=30, stroke_linecap="round", stroke_linejoin="round"))
    out.append(circle(bx + 2, by + 76, 18, fill="#FFFFFF"))
    # the seven
    seven = poly_d([(40, 62), (292, 62), (292, 120), (178, 378), (92, 378), (200, 128), (40, 128)])
    out.append(path(seven, fill="#000000", opacity=0.2, transform="translate(8 20)", stroke="#000000", stroke_width=22,
               stroke_linejoin="round"))
    out.append(path(seven, fill="#FFFFFF", stroke="#FFFFFF", stroke_width=28, stroke_linejoin="round"))
    out.append(path(seven, fill="#A83C00", stroke="#A83C00", stroke_width=8, stroke_linejoin="round",
               transform="translate(9 12)"))
    out.append(path(seven, fill=s.lin([(0, "#FFB347"), (0.55, "#FF6000"), (1, "#E04A00")]), stroke="#FF7A1A", stroke_width=8,
               stroke_linejoin="round"))
    out.append(path("M52 78 H276", fill="none", stroke="#FFFFFF", stroke_width=10, stroke_linecap="round", opacity=0.45))
    out.append(path("M266 118 L172 336", fill="none", stroke="#FFFFFF", stroke_width=7, stroke_linecap="round", opacity=0.25))
    for x, y, r, c in ((560, 40, 16, "#FFC928"), (318, 30, 11, "#FFFFFF"), (572, 320, 12, "#FFFFFF"), (22, 230, 10, "#FFC928")):
        out.append(path(sparkle_d(x, y, r), fill=c))
    return out


def logo():
    s = SVG(600, 420)
    s.add(emblem(s))
    s.save("Preloader/Logo")


def app_icon():
    # The desktop's and the window's icon: the emblem on a rounded teal tile, as the game's default
    # background looks, large enough to read at 16 pixels too.
    s = SVG(512, 512)
    s.add(rect(16, 24, 480, 480, rx=96, fill="#000000", opacity=0.25))
    s.add(rect(16, 16, 480, 480, rx=96, fill=s.lin([(0, "#12A0B4"), (1, "#00404C")])))
    s.add(rect(26, 26, 460, 460, rx=88, fill="none", stroke="#FFFFFF", stroke_width=6, opacity=0.25))
    scale = 452 / 600
    s.add(g(emblem(s), transform="translate(%s %s) scale(%s)" % (fmt(30), fmt(256 - 420 * scale / 2 + 6), fmt(scale))))
    s.save("Ikon/Uygulama")


def preloader_bar():
    s = SVG(820, 70)
    s.add(rect(0, 3, 820, 67, rx=33, fill="#000000", opacity=0.18))
    s.add(rect(0, 0, 820, 66, rx=33, fill="#00303A", opacity=0.7))
    s.add(rect(5, 5, 810, 56, rx=28, fill="#000000", opacity=0.25))
    s.add(rect(1.5, 1.5, 817, 63, rx=31.5, fill="none", stroke="#FFFFFF", stroke_width=3, opacity=0.3))
    s.save("Preloader/BarCerceve")

    s = SVG(800, 50)
    s.add(rect(0, 0, 800, 50, rx=25, fill=s.lin([(0, "#FFC23D"), (0.5, "#FF8A1A"), (1, "#FF6000")], x2="100%", y2="0%")))
    s.add(rect(0, 32, 800, 18, rx=9, fill="#B83A00", opacity=0.25))
    s.add(rect(12, 6, 776, 14, rx=7, fill=s.lin([(0, "#FFFFFF", 0.55), (1, "#FFFFFF", 0.08)])))
    s.save("Preloader/BarDolgu")


def main():
    card(960, 1100, 48, "Panel/Kart")
    card(960, 240, 40, "Panel/KartKucuk")
    card(960, 200, 36, "Panel/KartSatir")
    top_bar()
    for n, c in BUTTONS.items():
        button(n, c, 420, 140)
    button("GenisTuruncu", BUTTONS["Turuncu"], 800, 150)
    button("GenisYesil", BUTTONS["Yesil"], 800, 150)
    for n in ICONS:
        icon_button(n)
    for n in ("GenelKultur", "PopulerKultur", "Bilim", "Sanat"):
        category(n)
    small_icons()
    ribbon("DogruBaslik", "#6FE07F", "#2DB84C", "#187A33")
    ribbon("YanlisBaslik", "#FF7B70", "#E0362F", "#99201C")
    star_badge()
    trophy()
    logo()
    app_icon()
    preloader_bar()


if __name__ == "__main__":
    main()
