"""Small helpers for writing the game's SVG sprites.

The sprites are rasterised by a small SVG renderer that knows paths, basic shapes, groups with
transforms, fill/stroke, opacity and linear/radial gradients, and nothing else: no text, no
filters, no masks, no clip paths, no CSS. Everything here sticks to that subset: letters and digits
are stroked paths, shadows are darker offset shapes, clipping is done here in Python on polygons.
"""

import math
import os
import random

ASSETS = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets"))


def fmt(v):
    if isinstance(v, float):
        s = "%.2f" % v
        s = s.rstrip("0").rstrip(".")
        return "0" if s in ("-0", "") else s
    return str(v)


def attrs(a):
    out = []
    for k, v in a.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        out.append('%s="%s"' % (k, fmt(v)))
    return (" " + " ".join(out)) if out else ""


def el(tag, **a):
    return "<%s%s/>" % (tag, attrs(a))


def rect(x, y, w, h, rx=0, **a):
    return el("rect", x=x, y=y, width=w, height=h, rx=rx if rx else None, **a)


def circle(cx, cy, r, **a):
    return el("circle", cx=cx, cy=cy, r=r, **a)


def ellipse(cx, cy, rx, ry, **a):
    return el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, **a)


def path(d, **a):
    return el("path", d=d, **a)


def pts(points):
    return " ".join("%s,%s" % (fmt(float(x)), fmt(float(y))) for x, y in points)


def polygon(points, **a):
    return el("polygon", points=pts(points), **a)


def polyline(points, **a):
    return el("polyline", points=pts(points), **a)


def line(x1, y1, x2, y2, **a):
    return el("line", x1=x1, y1=y1, x2=x2, y2=y2, **a)


def g(children, **a):
    if isinstance(children, str):
        children = [children]
    return "<g%s>%s</g>" % (attrs(a), "".join(children))


def poly_d(points, close=True):
    d = "M" + " L".join("%s %s" % (fmt(float(x)), fmt(float(y))) for x, y in points)
    return d + (" Z" if close else "")


class SVG:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self.n = 0

    def _id(self, p):
        self.n += 1
        return "%s%d" % (p, self.n)

    @staticmethod
    def _stops(stops):
        out = []
        for s in stops:
            off, col = s[0], s[1]
            op = s[2] if len(s) > 2 else None
            out.append(el("stop", offset="%s%%" % fmt(float(off * 100)), stop_color=col, stop_opacity=op))
        return "".join(out)

    def lin(self, stops, x1="0%", y1="0%", x2="0%", y2="100%", user=False):
        """Linear gradient; coordinates are percentages of the shape's box unless user=True."""
        i = self._id("l")
        self.defs.append('<linearGradient id="%s"%s>%s</linearGradient>' % (
            i, attrs(dict(x1=x1, y1=y1, x2=x2, y2=y2, gradientUnits="userSpaceOnUse" if user else None)),
            self._stops(stops)))
        return "url(#%s)" % i

    def rad(self, stops, cx="50%", cy="50%", r="50%", fx=None, fy=None, user=False):
        i = self._id("r")
        self.defs.append('<radialGradient id="%s"%s>%s</radialGradient>' % (
            i, attrs(dict(cx=cx, cy=cy, r=r, fx=fx, fy=fy, gradientUnits="userSpaceOnUse" if user else None)),
            self._stops(stops)))
        return "url(#%s)" % i

    def add(self, *items):
        for it in items:
            if isinstance(it, (list, tuple)):
                self.body.extend(it)
            else:
                self.body.append(it)

    def text(self):
        head = '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">' % (
            self.w, self.h, self.w, self.h)
        defs = "<defs>%s</defs>" % "".join(self.defs) if self.defs else ""
        return head + "\n" + defs + "\n" + "\n".join(self.body) + "\n</svg>\n"

    def save(self, rel):
        p = os.path.join(ASSETS, rel + ".svg")
        os.makedirs(os.path.dirname(p), exist_ok=True)
        with open(p, "w") as f:
            f.write(self.text())
        return p


# ---------------------------------------------------------------- colour helpers

def hex2rgb(h):
    h = h.lstrip("#")
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def rgb2hex(c):
    return "#%02X%02X%02X" % tuple(max(0, min(255, int(round(v)))) for v in c)


def mix(a, b, t):
    a, b = hex2rgb(a), hex2rgb(b)
    return rgb2hex(tuple(a[i] + (b[i] - a[i]) * t for i in range(3)))


def darker(c, t=0.25):
    return mix(c, "#000000", t)


def lighter(c, t=0.25):
    return mix(c, "#FFFFFF", t)


# ---------------------------------------------------------------- geometry

def rrect_points(x, y, w, h, r, seg=10):
    """Rounded rectangle as a polygon (clockwise), for clipping patterns inside it."""
    r = min(r, w / 2, h / 2)
    out = []
    corners = [(x + w - r, y + r, -90), (x + w - r, y + h - r, 0), (x + r, y + h - r, 90), (x + r, y + r, 180)]
    for cx, cy, a0 in corners:
        for i in range(seg + 1):
            a = math.radians(a0 + 90 * i / seg)
            out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def clip_convex(subject, clip):
    """Sutherland-Hodgman: clip polygon `subject` by convex polygon `clip` (any winding)."""
    def area(p):
        return sum(p[i][0] * p[(i + 1) % len(p)][1] - p[(i + 1) % len(p)][0] * p[i][1] for i in range(len(p)))
    if area(clip) < 0:
        clip = clip[::-1]
    out = list(subject)
    for i in range(len(clip)):
        a, b = clip[i], clip[(i + 1) % len(clip)]
        inp, out = out, []
        if not inp:
            break

        def inside(p):
            return (b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0]) >= 0

        def inter(p, q):
            x1, y1, x2, y2 = p[0], p[1], q[0], q[1]
            x3, y3, x4, y4 = a[0], a[1], b[0], b[1]
            den = (x1 - x2) * (y3 - y4) - (y1 - y2) * (x3 - x4)
            if abs(den) < 1e-12:
                return q
            t = ((x1 - x3) * (y3 - y4) - (y1 - y3) * (x3 - x4)) / den
            return (x1 + t * (x2 - x1), y1 + t * (y2 - y1))
        s = inp[-1]
        for e in inp:
            if inside(e):
                if not inside(s):
                    out.append(inter(s, e))
                out.append(e)
            elif inside(s):
                out.append(inter(s, e))
            s = e
    return out


def stripes(clip, angle_deg, period, width, x0, x1):
    """Parallel diagonal stripes clipped to a convex polygon."""
    out = []
    t = math.tan(math.radians(angle_deg))
    ys = [p[1] for p in clip]
    top, bot = min(ys) - 2, max(ys) + 2
    hgt = bot - top
    x = x0 - hgt * abs(t) - period
    while x < x1 + period:
        quad = [(x, bot), (x + width, bot), (x + width + hgt * t, top), (x + hgt * t, top)]
        c = clip_convex(quad, clip)
        if len(c) >= 3:
            out.append(c)
        x += period
    return out


def star_points(cx, cy, ro, ri, n=5, rot=-90):
    out = []
    for i in range(2 * n):
        r = ro if i % 2 == 0 else ri
        a = math.radians(rot + 180 * i / n)
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def rounded_star_d(cx, cy, ro, ri, n=5, rot=-90, round_=0.18):
    """Star with softened tips: quadratic curves through each vertex."""
    p = star_points(cx, cy, ro, ri, n, rot)
    m = len(p)
    d = []
    for i in range(m):
        a, b, c = p[i - 1], p[i], p[(i + 1) % m]
        s = (b[0] + (a[0] - b[0]) * round_, b[1] + (a[1] - b[1]) * round_)
        e = (b[0] + (c[0] - b[0]) * round_, b[1] + (c[1] - b[1]) * round_)
        d.append(("M" if i == 0 else "L") + "%s %s Q%s %s %s %s" % (fmt(s[0]), fmt(s[1]), fmt(b[0]), fmt(b[1]), fmt(e[0]), fmt(e[1])))
    return " ".join(d) + " Z"


def sparkle_d(cx, cy, r, thin=0.22):
    """Four-pointed sparkle."""
    k = r * thin
    return ("M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % tuple(fmt(float(v)) for v in (
        cx, cy - r, cx + k, cy - k, cx + r, cy, cx + k, cy + k, cx, cy + r, cx - k, cy + k, cx - r, cy, cx - k, cy - k,
        cx, cy - r)))


def circle_d(cx, cy, r):
    """A circle as a closed path (for even-odd holes)."""
    return "M%s %s A%s %s 0 1 0 %s %s A%s %s 0 1 0 %s %s Z" % tuple(fmt(float(v)) for v in (
        cx - r, cy, r, r, cx + r, cy, r, r, cx - r, cy))


def rrect_d(x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    return ("M%s %s H%s A%s %s 0 0 1 %s %s V%s A%s %s 0 0 1 %s %s H%s A%s %s 0 0 1 %s %s V%s A%s %s 0 0 1 %s %s Z"
            % tuple(fmt(float(v)) for v in (x + r, y, x + w - r, r, r, x + w, y + r, y + h - r, r, r, x + w - r, y + h,
                                              x + r, r, r, x, y + h - r, y + r, r, r, x + r, y)))


# ---------------------------------------------------------------- digits drawn as strokes
# Each glyph lives in a box 100 units high; the value is (width, path).

DIGITS = {
    "0": (62, "M31 2 C52 2 59 24 59 50 C59 76 52 98 31 98 C10 98 3 76 3 50 C3 24 10 2 31 2 Z"),
    "1": (44, "M6 24 L32 4 L32 98"),
    "2": (62, "M5 25 C7 10 18 2 31 2 C46 2 57 12 57 26 C57 44 42 56 5 97 L59 97"),
    "3": (62, "M6 15 C13 6 21 2 31 2 C46 2 55 11 55 24 C55 38 45 46 28 46 C47 46 58 57 58 72 C58 88 46 98 30 98 C19 98 10 94 4 85"),
    "4": (64, "M45 98 L45 3 L3 70 L61 70"),
    "5": (62, "M54 3 L14 3 L9 46 C16 41 23 39 31 39 C48 39 58 51 58 68 C58 86 46 98 30 98 C19 98 10 94 4 86"),
    "6": (62, "M52 10 C46 5 39 2 32 2 C13 2 4 22 4 54 C4 84 14 98 31 98 C48 98 58 86 58 70 C58 53 48 42 32 42 C19 42 9 49 4 60"),
    "7": (62, "M3 4 L59 4 L24 98"),
    "8": (62, "M31 46 C17 46 8 38 8 25 C8 11 18 2 31 2 C44 2 54 11 54 25 C54 38 45 46 31 46 C15 46 4 57 4 72 C4 88 16 98 31 98 C46 98 58 88 58 72 C58 57 47 46 31 46 Z"),
    "9": (62, "M10 90 C16 95 23 98 30 98 C49 98 58 78 58 46 C58 16 48 2 31 2 C14 2 4 14 4 30 C4 47 14 58 30 58 C43 58 53 51 58 40"),
}


def digits_width(text, spacing=14):
    return sum(DIGITS[c][0] for c in text) + spacing * (len(text) - 1)


def digits(text, cx, cy, height, layers, spacing=14):
    """Draw `text` (digits only) centred at (cx, cy), glyph height `height` (px).

    layers: list of dicts {stroke, width (in glyph units), dx, dy (px), opacity} drawn in order,
    e.g. a shadow, then an outline, then the face."""
    s = height / 100.0
    total = digits_width(text, spacing)
    x0 = cx - total * s / 2
    y0 = cy - height / 2
    out = []
    for L in layers:
        parts = []
        x = 0
        for c in text:
            w, d = DIGITS[c]
            parts.append(path(d, transform="translate(%s 0)" % fmt(float(x))))
            x += w + spacing
        out.append(g(parts, fill="none", stroke=L["stroke"], stroke_width=L["width"], stroke_linecap="round",
                     stroke_linejoin="round", opacity=L.get("opacity"),
                     transform="translate(%s %s) scale(%s)" % (fmt(float(x0 + L.get("dx", 0))), fmt(float(y0 + L.get("dy", 0))), fmt(s))))
    return out


# ---------------------------------------------------------------- shared pieces

GOLD = dict(rim="#B86E00", edge="#D98E0A", face0="#FFF0A0", face1="#FFC52E", face2="#F2A10F", ring="#E39A12",
            mark="#E8A215", hi="#FFFFFF")


def coin(svg, cx, cy, r, mark=True, shadow=True):
    """A face-on gold coin."""
    out = []
    if shadow:
        out.append(circle(cx + r * 0.04, cy + r * 0.12, r, fill="#5A3300", opacity=0.25))
    out.append(circle(cx, cy, r, fill=svg.lin([(0, "#E8A015"), (1, GOLD["rim"])])))
    out.append(circle(cx, cy - r * 0.04, r * 0.9, fill=svg.rad([(0, GOLD["face0"]), (0.55, GOLD["face1"]), (1, GOLD["face2"])],
                                                          cx="38%", cy="32%", r="75%")))
    out.append(circle(cx, cy - r * 0.04, r * 0.7, fill="none", stroke=GOLD["ring"], stroke_width=max(1.0, r * 0.07),
                      opacity=0.8))
    if mark:
        out.append(path(rounded_star_d(cx + r * 0.02, cy + r * 0.02, r * 0.42, r * 0.19, 5, -90, 0.12), fill="#C97F06",
                        opacity=0.55))
        out.append(path(rounded_star_d(cx, cy - r * 0.04, r * 0.42, r * 0.19, 5, -90, 0.12), fill="#FFE07A"))
    out.append(ellipse(cx - r * 0.3, cy - r * 0.42, r * 0.32, r * 0.16, fill="#FFFFFF", opacity=0.55,
                       transform="rotate(-30 %s %s)" % (fmt(float(cx - r * 0.3)), fmt(float(cy - r * 0.42)))))
    return out


def flat_coin(svg, cx, cy, r, t=None, tilt=0.42, grad=None):
    """A coin lying down, seen from above at an angle: an ellipse face over a thin side band."""
    ry = r * tilt
    t = r * 0.22 if t is None else t
    side = ("M%s %s L%s %s A%s %s 0 0 0 %s %s L%s %s Z" % tuple(fmt(float(v)) for v in (
        cx - r, cy, cx - r, cy + t, r, ry, cx + r, cy + t, cx + r, cy)))
    out = [path(side, fill=grad["side"] if grad else "#C27A06"),
           ellipse(cx, cy, r, ry, fill=grad["face"] if grad else "#FFC52E"),
           ellipse(cx, cy, r * 0.72, ry * 0.72, fill="none", stroke="#E39A12", stroke_width=max(1.0, r * 0.07), opacity=0.85),
           ellipse(cx - r * 0.25, cy - ry * 0.3, r * 0.35, ry * 0.25, fill="#FFF7C8", opacity=0.6)]
    return out


def rng(seed):
    return random.Random(seed)
