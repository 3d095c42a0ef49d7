"""Small SVG writing helpers shared by the art generators.

Everything here draws with what SDL2_image's nanosvg understands: paths, basic
shapes, strokes, opacity and gradients in user space. No text, filters, masks,
clip paths or CSS. Numbers are rounded so the output is byte-for-byte stable.
"""
import math
import os

# The house palette. Outlines are a warm dark brown rather than black so the
# shapes look soft; every colour below is tuned against the cream panels.
INK = "#5b3a2e"
CREAM = "#fff7e6"
CREAM_DARK = "#f3dcb4"
WOOD = "#e0a869"
WOOD_DARK = "#b9743f"
GOLD = "#ffc83d"
GOLD_DARK = "#e08b1a"
RED = "#f2574b"
RED_DARK = "#bf3434"
GREEN = "#7ccf4a"
GREEN_DARK = "#3f9a2e"
BLUE = "#4fb1f2"
BLUE_DARK = "#2a78c4"
YELLOW = "#ffd34d"
YELLOW_DARK = "#e5a21f"
GREY = "#c2c4cc"
GREY_DARK = "#868995"
PINK = "#ff8fb1"
PINK_DARK = "#d85a85"
PURPLE = "#a67bf0"
PURPLE_DARK = "#7049c2"
CYAN = "#6fe0f0"
CYAN_DARK = "#2aa4c4"
WHITE = "#ffffff"


def n(v):
    """Formats a number with at most two decimals and no trailing zeros."""
    s = "%.2f" % v
    s = s.rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def mix(c1, c2, t):
    a = [int(c1[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(c2[i:i + 2], 16) for i in (1, 3, 5)]
    return "#%02x%02x%02x" % tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


def darker(c, t=0.3):
    return mix(c, "#3a2018", t)


def lighter(c, t=0.45):
    return mix(c, "#ffffff", t)


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        if isinstance(v, float):
            v = n(v)
        out.append('%s="%s"' % (k, v))
    return " ".join(out)


def style(fill=None, stroke=None, sw=None, op=None, fop=None, cap=None):
    d = {}
    d["fill"] = fill if fill is not None else "none"
    if stroke:
        d["stroke"] = stroke
        d["stroke_width"] = n(sw if sw is not None else 4)
        d["stroke_linejoin"] = "round"
        d["stroke_linecap"] = cap or "round"
    if op is not None:
        d["opacity"] = n(op)
    if fop is not None:
        d["fill_opacity"] = n(fop)
    return attrs(**d)


class Svg:
    """One SVG document: call shape methods, then save()."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self._gid = 0

    # gradients -----------------------------------------------------------
    def lin(self, x1, y1, x2, y2, stops):
        self._gid += 1
        gid = "g%d" % self._gid
        st = "".join('<stop offset="%s" stop-color="%s"%s/>' % (
            n(o), c, (' stop-opacity="%s"' % n(a)) if a is not None else "")
            for o, c, a in [(s + (None,))[:3] for s in stops])
        self.defs.append('<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>'
                         % (gid, n(x1), n(y1), n(x2), n(y2), st))
        return "url(#%s)" % gid

    def vgrad(self, y1, y2, top, bottom):
        return self.lin(0, y1, 0, y2, [(0, top), (1, bottom)])

    def rad(self, cx, cy, r, stops):
        self._gid += 1
        gid = "g%d" % self._gid
        st = "".join('<stop offset="%s" stop-color="%s"%s/>' % (
            n(o), c, (' stop-opacity="%s"' % n(a)) if a is not None else "")
            for o, c, a in [(s + (None,))[:3] for s in stops])
        self.defs.append('<radialGradient id="%s" gradientUnits="userSpaceOnUse" cx="%s" cy="%s" r="%s">%s</radialGradient>'
                         % (gid, n(cx), n(cy), n(r), st))
        return "url(#%s)" % gid

    # shapes ----------------------------------------------------------------
    def raw(self, s):
        self.body.append(s)

    def rect(self, x, y, w, h, r=0, **st):
        self.body.append('<rect x="%s" y="%s" width="%s" height="%s"%s %s/>' % (
            n(x), n(y), n(w), n(h), (' rx="%s"' % n(r)) if r else "", style(**st)))

    def circle(self, cx, cy, r, **st):
        self.body.append('<circle cx="%s" cy="%s" r="%s" %s/>' % (n(cx), n(cy), n(r), style(**st)))

    def ellipse(self, cx, cy, rx, ry, **st):
        self.body.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" %s/>' % (n(cx), n(cy), n(rx), n(ry), style(**st)))

    def path(self, d, **st):
        self.body.append('<path d="%s" %s/>' % (d, style(**st)))

    def poly(self, pts, closed=True, **st):
        d = "M" + " L".join("%s %s" % (n(x), n(y)) for x, y in pts) + (" Z" if closed else "")
        self.path(d, **st)

    def group(self, transform, fn):
        self.body.append('<g transform="%s">' % transform)
        fn()
        self.body.append("</g>")

    def begin(self, transform=None, op=None):
        a = []
        if transform:
            a.append('transform="%s"' % transform)
        if op is not None:
            a.append('opacity="%s"' % n(op))
        self.body.append("<g %s>" % " ".join(a))

    def end(self):
        self.body.append("</g>")

    def text(self):
        head = '<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="0 0 %s %s">' % (
            n(self.w), n(self.h), n(self.w), n(self.h))
        defs = ("<defs>" + "".join(self.defs) + "</defs>") if self.defs else ""
        return head + "\n" + defs + ("\n" if defs else "") + "\n".join(self.body) + "\n</svg>\n"


# path builders ---------------------------------------------------------------

def star_pts(cx, cy, ro, ri, k=5, rot=-90):
    pts = []
    for i in range(2 * k):
        a = math.radians(rot + i * 180.0 / k)
        r = ro if i % 2 == 0 else ri
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def rounded_poly(pts, r):
    """A closed path through pts with every corner rounded by about r."""
    m = len(pts)
    d = []
    for i in range(m):
        p0, p1, p2 = pts[i - 1], pts[i], pts[(i + 1) % m]
        v1 = (p0[0] - p1[0], p0[1] - p1[1])
        v2 = (p2[0] - p1[0], p2[1] - p1[1])
        l1, l2 = math.hypot(*v1), math.hypot(*v2)
        rr = min(r, l1 / 2.2, l2 / 2.2)
        a = (p1[0] + v1[0] / l1 * rr, p1[1] + v1[1] / l1 * rr)
        b = (p1[0] + v2[0] / l2 * rr, p1[1] + v2[1] / l2 * rr)
        d.append(("M" if i == 0 else "L") + "%s %s Q%s %s %s %s" % (n(a[0]), n(a[1]), n(p1[0]), n(p1[1]), n(b[0]), n(b[1])))
    return " ".join(d) + " Z"


def heart_d(cx, cy, s):
    """A heart about 2s wide, centred on (cx, cy)."""
    return ("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % tuple(n(v) for v in (
        cx, cy + 0.95 * s,
        cx - 0.35 * s, cy + 0.65 * s, cx - 1.05 * s, cy + 0.25 * s, cx - 1.0 * s, cy - 0.3 * s,
        cx - 0.95 * s, cy - 0.95 * s, cx - 0.2 * s, cy - 1.05 * s, cx, cy - 0.5 * s,
        cx + 0.2 * s, cy - 1.05 * s, cx + 0.95 * s, cy - 0.95 * s, cx + 1.0 * s, cy - 0.3 * s,
        cx + 1.05 * s, cy + 0.25 * s, cx + 0.35 * s, cy + 0.65 * s, cx, cy + 0.95 * s)))


def arc_d(cx, cy, r, a0, a1):
    """An open arc from angle a0 to a1 (degrees, clockwise on screen)."""
    x0, y0 = cx + r * math.cos(math.radians(a0)), cy + r * math.sin(math.radians(a0))
    x1, y1 = cx + r * math.cos(math.radians(a1)), cy + r * math.sin(math.radians(a1))
    large = 1 if (a1 - a0) % 360 > 180 else 0
    return "M%s %s A%s %s 0 %d 1 %s %s" % (n(x0), n(y0), n(r), n(r), large, n(x1), n(y1))


# the stroke font used for the few numbers drawn inside art ("x2", "+")
GLYPHS = {
    "x": [[(0.1, 0.35), (0.9, 1.0)], [(0.9, 0.35), (0.1, 1.0)]],
    "2": [[(0.08, 0.28), (0.25, 0.05), (0.7, 0.02), (0.92, 0.25), (0.85, 0.5), (0.08, 1.0), (0.95, 1.0)]],
    "+": [[(0.5, 0.2), (0.5, 0.95)], [(0.12, 0.58), (0.88, 0.58)]],
    "3": [[(0.1, 0.1), (0.85, 0.1), (0.45, 0.45), (0.85, 0.62), (0.8, 0.92), (0.1, 0.95)]],
}


def glyph_d(ch, x, y, w, h):
    out = []
    for stroke in GLYPHS[ch]:
        out.append("M" + " L".join("%s %s" % (n(x + px * w), n(y + py * h)) for px, py in stroke))
    return " ".join(out)


def write(root, rel, svg, manifest):
    path = os.path.join(root, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    data = svg.text() if isinstance(svg, Svg) else svg
    with open(path, "w", newline="\n") as f:
        f.write(data)
    manifest.append(rel)


def write_json(root, rel, data, manifest):
    """Writes data as indented JSON with sorted keys (clips and other data beside the art)."""
    import json
    write(root, rel, json.dumps(data, indent=1, sort_keys=True) + "\n", manifest)


def write_meta(root, rel_svg, manifest, border=None, pivot=None):
    """Writes "<name>.meta.json" beside a sprite: nine-slice border [left, bottom, right, top]
    in image pixels and/or pivot (fractions from the lower left)."""
    import json
    d = {}
    if border is not None:
        d["border"] = [round(v, 2) for v in border]
    if pivot is not None:
        d["pivot"] = [round(v, 3) for v in pivot]
    write(root, rel_svg[:-4] + ".meta.json", json.dumps(d) + "\n", manifest)
