#!/usr/bin/env python3
"""Writes the art of restaurants 1 to 3 of the first map and the houses of the
second map into assets/. Run from anywhere:

    python3 tools/art/make_art_restaurants.py            # write the files
    python3 tools/art/make_art_restaurants.py --check    # fail when the committed files differ

Same style and palette as make_art.py (its helpers are imported, never changed).
Deterministic: a second run changes nothing."""
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True  # keep tools/art free of caches
sys.path.insert(0, HERE)

from artlib import *  # noqa: E402,F401
import icons  # noqa: E402
import make_art  # noqa: E402
import restaurant0 as r0  # noqa: E402

ASSETS = os.path.normpath(os.path.join(HERE, "..", "..", "assets"))
LEVELS = (1, 2, 3)
STATES = ("raw", "cooking", "done", "burnt")
SOOT = "#3a2018"

# ---------------------------------------------------------------------------
# shared drawing helpers
# ---------------------------------------------------------------------------


def tone(raw, done, state):
    """The colour of a food surface in a cooking state."""
    if state == "raw":
        return raw
    if state == "cooking":
        return mix(raw, done, 0.55)
    if state == "done":
        return done
    return mix(done, "#2a1a14", 0.72)


def shadow(s, cx, cy, rx, ry, op=0.18):
    s.ellipse(cx, cy, rx, ry, fill=SOOT, op=op)


def sparkle(s, x, y, r=8, col=GOLD_DARK):
    s.poly(star_pts(x, y, r, r * 0.42), fill=WHITE, stroke=col, sw=1.5)


def burn_marks(s, spots, ember=True):
    for x, y, rx, ry in spots:
        s.ellipse(x, y, rx, ry, fill="#2a1a14", op=0.75)
    if ember and spots:
        x, y = spots[0][0], spots[0][1]
        s.path("M%s %s L%s %s L%s %s L%s %s" % (n(x - 12), n(y - 2), n(x - 4), n(y + 4), n(x + 4), n(y - 1), n(x + 12), n(y + 5)),
               stroke="#ff7b3a", sw=2.5, op=0.9)


def level_specks(s, state, level, spots):
    """Sesame-like specks that tell the upgrade levels apart in every state: none at
    level 0, two at level 1, four at level 2 (charred on burnt food)."""
    col = {"raw": "#fff6dc", "cooking": "#fff2c8", "done": "#fff6dc", "burnt": "#6a5040"}[state]
    for x, y in spots[: (0, 2, 4)[level - 1]]:
        s.ellipse(x, y, 3, 1.8, fill=col, stroke=INK, sw=1)


def grill_marks(s, x0, x1, y0, y1, k, col, sw=4, op=0.7):
    for i in range(k):
        t = (i + 1) / (k + 1)
        x = x0 + (x1 - x0) * t
        s.path("M%s %s L%s %s" % (n(x - 6), n(y0), n(x + 6), n(y1)), stroke=col, sw=sw, op=op)


TRIMS = [(GREY, GREY_DARK), (RED, RED_DARK), ("#e6e9f0", GOLD)]


def machine_colours(level, first=None, second=None):
    t = list(TRIMS)
    if first:
        t[0] = first
    if second:
        t[1] = second
    return t[level - 1]


def lamps(s, x, y, level, r=6, gap=20):
    cols = (WHITE, WHITE, WHITE) if level == 1 else (GREEN, YELLOW, RED)
    for i, c in enumerate(cols):
        s.circle(x + i * gap, y, r, fill=c, stroke=INK, sw=2.5)


def cup_figure(level, full, body=WHITE, drink="#6a3a20", foam=None, shape="mug", band=None, w=80, h=90, straw=None, lid=False):
    """A drink cup: mug, tall glass, paper cup or tea bowl, empty or full."""
    s = Svg(w, h)
    cx = w / 2
    col = (body, lighter(body, 0.1), "#ffe7a0")[level - 1] if body == WHITE else body
    shadow(s, cx, h - 7, w * 0.4, 6, 0.2)
    if shape == "mug":
        top, bot = h - 60, h - 12
        s.path("M%s %s C%s %s %s %s %s %s" % (n(cx + 18), n(top + 8), n(cx + 36), n(top + 6), n(cx + 36), n(top + 30), n(cx + 16), n(top + 30)), stroke=INK, sw=9)
        s.path("M%s %s C%s %s %s %s %s %s" % (n(cx + 18), n(top + 8), n(cx + 36), n(top + 6), n(cx + 36), n(top + 30), n(cx + 16), n(top + 30)), stroke=col, sw=4)
        s.path("M%s %s L%s %s C%s %s %s %s %s %s L%s %s Z" % (n(cx - 26), n(top), n(cx - 22), n(bot - 6), n(cx - 20), n(bot + 2), n(cx + 20), n(bot + 2), n(cx + 22), n(bot - 6), n(cx + 26), n(top)),
               fill=s.vgrad(top, bot, WHITE, col), stroke=INK, sw=3.5)
        s.ellipse(cx, top, 26, 8, fill=darker(col, 0.06), stroke=INK, sw=3.5)
        if full:
            s.ellipse(cx, top + 1, 21, 5.5, fill=drink)
            if foam:
                s.ellipse(cx, top, 18, 4.5, fill=foam)
            s.path("M%s %s C%s %s %s %s %s %s M%s %s C%s %s %s %s %s %s" % (
                n(cx - 8), n(top - 10), n(cx - 12), n(top - 16), n(cx - 4), n(top - 20), n(cx - 8), n(top - 26),
                n(cx + 6), n(top - 10), n(cx + 2), n(top - 16), n(cx + 10), n(top - 20), n(cx + 6), n(top - 26)), stroke=WHITE, sw=3, op=0.8)
        s.rect(cx - 20, top + 6, 6, 22, 3, fill=WHITE, op=0.6)
    elif shape == "glass":
        top, bot = 14 if straw else 10, h - 12
        s.path("M%s %s L%s %s C%s %s %s %s %s %s L%s %s Z" % (n(cx - 24), n(top), n(cx - 18), n(bot - 4), n(cx - 16), n(bot + 2), n(cx + 16), n(bot + 2), n(cx + 18), n(bot - 4), n(cx + 24), n(top)),
               fill=s.vgrad(top, bot, "#f4fbff", "#d8eef8"), stroke=INK, sw=3.5)
        if full:
            ft = top + 10
            s.path("M%s %s L%s %s C%s %s %s %s %s %s L%s %s Z" % (n(cx - 22.5), n(ft), n(cx - 17.5), n(bot - 5), n(cx - 15.5), n(bot - 1), n(cx + 15.5), n(bot - 1), n(cx + 17.5), n(bot - 5), n(cx + 22.5), n(ft)),
                   fill=s.vgrad(ft, bot, lighter(drink, 0.2), drink))
            if foam:
                s.path("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % (n(cx - 23), n(ft + 2), n(cx - 20), n(ft - 12), n(cx - 4), n(ft - 14), n(cx), n(ft - 6),
                                                                          n(cx + 6), n(ft - 16), n(cx + 22), n(ft - 10), n(cx + 23), n(ft + 2)), fill=foam, stroke=INK, sw=2.5)
            for bx, by in ((cx - 8, bot - 16), (cx + 6, bot - 26), (cx - 2, bot - 36)):
                s.circle(bx, by, 2.2, fill=WHITE, op=0.7)
            if straw:
                s.path("M%s %s L%s %s" % (n(cx + 4), n(ft + 6), n(cx + 14), n(2)), stroke=INK, sw=8)
                s.path("M%s %s L%s %s" % (n(cx + 4), n(ft + 6), n(cx + 14), n(2)), stroke=straw, sw=4)
        s.ellipse(cx, top, 24, 6, fill="#eaf7ff", stroke=INK, sw=3.5, fop=0.6 if not full else 1)
        s.rect(cx - 18, top + 10, 5, bot - top - 24, 2.5, fill=WHITE, op=0.7)
    elif shape == "paper":
        top, bot = 14, h - 12
        s.path("M%s %s L%s %s L%s %s L%s %s Z" % (n(cx - 25), n(top), n(cx - 17), n(bot), n(cx + 17), n(bot), n(cx + 25), n(top)), fill=s.vgrad(top, bot, WHITE, col), stroke=INK, sw=3.5)
        if band:
            s.path("M%s %s L%s %s L%s %s L%s %s Z" % (n(cx - 22), n(top + 18), n(cx - 19.5), n(top + 38), n(cx + 19.5), n(top + 38), n(cx + 22), n(top + 18)), fill=band, stroke=INK, sw=2.5)
        if lid or full:
            s.path("M%s %s C%s %s %s %s %s %s Z" % (n(cx - 28), n(top + 2), n(cx - 24), n(top - 10), n(cx + 24), n(top - 10), n(cx + 28), n(top + 2)), fill=WHITE if full else lighter(col, 0.3), stroke=INK, sw=3)
            s.rect(cx - 30, top - 1, 60, 7, 3.5, fill=lighter(col, 0.2), stroke=INK, sw=3)
        else:
            s.ellipse(cx, top, 25, 6, fill=darker(col, 0.08), stroke=INK, sw=3.5)
        if full and straw:
            s.path("M%s %s L%s %s" % (n(cx + 4), n(top - 6), n(cx + 12), n(0)), stroke=INK, sw=8)
            s.path("M%s %s L%s %s" % (n(cx + 4), n(top - 6), n(cx + 12), n(0)), stroke=straw, sw=4)
        s.rect(cx - 18, top + 8, 5, bot - top - 18, 2.5, fill=WHITE, op=0.5)
    elif shape == "bowl":
        top, bot = h - 46, h - 12
        s.path("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % (n(cx - 32), n(top), n(cx - 30), n(bot - 4), n(cx - 14), n(bot + 2), n(cx), n(bot + 2),
                                                                  n(cx + 14), n(bot + 2), n(cx + 30), n(bot - 4), n(cx + 32), n(top)), fill=s.vgrad(top, bot, WHITE, col), stroke=INK, sw=3.5)
        s.rect(cx - 10, bot - 2, 20, 6, 3, fill=darker(col, 0.1), stroke=INK, sw=2.5)
        s.ellipse(cx, top, 32, 9, fill=darker(col, 0.05), stroke=INK, sw=3.5)
        if full:
            s.ellipse(cx, top + 1, 27, 6.5, fill=drink)
            if foam:
                s.path(heart_d(cx, top + 1, 4.5), fill=foam) if foam != "petal" else petal(s, cx, top + 1, 5, PINK)
            s.path("M%s %s C%s %s %s %s %s %s" % (n(cx - 6), n(top - 8), n(cx - 10), n(top - 14), n(cx - 2), n(top - 18), n(cx - 6), n(top - 24)), stroke=WHITE, sw=3, op=0.8)
        if band:
            s.path("M%s %s C%s %s %s %s %s %s" % (n(cx - 28), n(top + 14), n(cx - 14), n(top + 22), n(cx + 14), n(top + 22), n(cx + 28), n(top + 14)), stroke=band, sw=3.5)
        s.ellipse(cx - 18, top + 14, 5, 7, fill=WHITE, op=0.55)
    if level >= 2 and band is None and shape != "bowl":
        y = h - 30
        s.path("M%s %s L%s %s" % (n(cx - 19), n(y), n(cx + 19), n(y)), stroke=(BLUE, BLUE, GOLD_DARK)[level - 1], sw=3)
    if level >= 3:
        sparkle(s, w - 10, 12, 7)
    return s


def petal(s, x, y, r, col):
    s.path("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % tuple(n(v) for v in (
        x, y + r, x - r * 1.2, y, x - r * 0.6, y - r * 1.2, x, y - r * 0.5, x + r * 0.6, y - r * 1.2, x + r * 1.2, y, x, y + r)),
        fill=col, stroke=INK, sw=1.2)


def blossom(s, x, y, r, col=PINK):
    for i in range(5):
        a = math.radians(-90 + i * 72)
        s.circle(x + r * 0.8 * math.cos(a), y + r * 0.8 * math.sin(a), r * 0.55, fill=col, stroke=darker(col, 0.3), sw=1.2)
    s.circle(x, y, r * 0.35, fill=YELLOW)


def plate_svg(level, rim_cols=(WHITE, "#cfe6ff", "#fff1c4"), w=200, h=110, trim=(None, BLUE, GOLD)):
    s = Svg(w, h)
    cx, cy = w / 2, h * 0.53
    rx, ry = w * 0.46, h * 0.345
    rim = rim_cols[level - 1]
    s.ellipse(cx, cy + 8, rx, ry * 0.95, fill=SOOT, op=0.18)
    s.ellipse(cx, cy, rx, ry, fill=s.vgrad(cy - ry, cy + ry, WHITE, rim), stroke=INK, sw=4)
    s.ellipse(cx, cy - 2, rx * 0.7, ry * 0.63, fill=s.vgrad(cy - ry * 0.6, cy + ry * 0.6, lighter(rim, 0.4), WHITE), stroke=darker(rim, 0.15), sw=3)
    if trim[level - 1]:
        s.ellipse(cx, cy, rx * 0.89, ry * 0.84, stroke=trim[level - 1], sw=3 if level == 2 else 4, op=0.85)
    if level == 3:
        for i in range(10):
            a = math.radians(i * 36)
            s.circle(cx + rx * 0.89 * math.cos(a), cy + ry * 0.84 * math.sin(a), 3, fill=GOLD_DARK)
    s.path("M%s %s C%s %s %s %s %s %s" % (n(cx - rx * 0.76), n(cy - ry * 0.3), n(cx - rx * 0.65), n(cy - ry * 0.7), n(cx - rx * 0.4), n(cy - ry * 0.85), n(cx - rx * 0.2), n(cy - ry * 0.9)),
           stroke=WHITE, sw=5, op=0.8)
    return s


def stand_svg(level, tops=(WOOD, "#c98a5e", "#e6e9f0"), w=460, h=120):
    s = Svg(w, h)
    top = tops[level - 1]
    s.rect(6, 40, w - 12, 70, 20, fill=darker(top, 0.35), stroke=INK, sw=4)
    s.rect(6, 28, w - 12, 66, 20, fill=s.vgrad(28, 94, lighter(top, 0.25), top), stroke=INK, sw=4)
    s.rect(20, 36, w - 40, 8, 4, fill=WHITE, op=0.45)
    if level >= 2:
        for x in (w * 0.17, w * 0.5, w * 0.83):
            s.circle(x, 102, 5, fill=RED if level == 2 else GOLD, stroke=INK, sw=2)
    if level == 3:
        s.rect(6, 28, w - 12, 66, 20, stroke=GOLD, sw=3)
    return s


def _bowl(level, draw):
    s = r0.topping_bowl(level, draw)
    if level >= 3:
        sparkle(s, 118, 22, 9)
    return s


def bottle(level, col, cap, label_draw=None):
    """A squeeze bottle (ketchup, mustard, syrup)."""
    s = Svg(90, 140)
    shadow(s, 45, 132, 34, 7, 0.2)
    capc = cap if level < 3 else GOLD
    s.path("M40 6 L50 6 L49 26 L41 26 Z", fill=capc, stroke=INK, sw=3.5)
    s.rect(24, 24, 42, 18, 6, fill=capc, stroke=INK, sw=3.5)
    s.path("M16 50 C16 40 74 40 74 50 L70 124 C70 134 20 134 20 124 Z", fill=s.vgrad(40, 134, lighter(col, 0.2), col), stroke=INK, sw=4)
    s.rect(24, 70, 42, 34, 8, fill=CREAM, stroke=INK, sw=3)
    if label_draw:
        label_draw(s)
    if level >= 2:
        s.path("M26 112 L64 112", stroke=(None, BLUE, GOLD_DARK)[level - 1], sw=4)
    if level >= 3:
        sparkle(s, 76, 20, 8)
    s.rect(22, 50, 7, 60, 3.5, fill=WHITE, op=0.35)
    return s


def drizzle(col, level, w=110, h=50, dots=None):
    """A zig-zag of sauce across a food."""
    s = Svg(w, h)
    pts = []
    k = 5 + level
    for i in range(k + 1):
        x = 10 + (w - 20) * i / k
        y = 16 if i % 2 == 0 else 34
        pts.append((x, y))
    d = "M" + " ".join("%s %s" % (n(x), n(y)) for x, y in pts)
    s.path(d, stroke=INK, sw=10)
    s.path(d, stroke=col, sw=6)
    s.path(d, stroke=WHITE, sw=1.5, op=0.45)
    if dots:
        for x, y, c in dots[: 2 + level]:
            s.circle(x, y, 3.5, fill=c, stroke=INK, sw=1.2)
    if level >= 3:
        sparkle(s, w - 8, 8, 6)
    return s


def light_svg(col_in, col_out, w=170, h=90):
    s = Svg(w, h)
    s.ellipse(w / 2, h / 2, w / 2 - 2, h / 2 - 3, fill=s.rad(w / 2, h / 2, w / 2 - 2, [(0, col_in, 0.9), (0.6, col_out, 0.4), (1, col_out, 0)]))
    return s


def ultra_glow(w, h, cy=None):
    s = Svg(w, h)
    cy = cy if cy is not None else h * 0.5
    s.ellipse(w / 2, cy, w / 2 - 8, h * 0.28, fill=s.rad(w / 2, cy, w / 2 - 8, [(0, "#8fe9ff", 0), (0.6, "#6fd0ff", 0.3), (1, "#4fb1f2", 0)]))
    s.ellipse(w / 2, cy, w / 2 - 14, h * 0.22, stroke="#7fd8ff", sw=6, op=0.8)
    for x, y in ((w * 0.14, cy - h * 0.2), (w * 0.82, cy - h * 0.18), (w * 0.48, cy - h * 0.33)):
        s.poly(star_pts(x, y, 10, 4), fill=WHITE, stroke="#4fb1f2", sw=2)
    return s


def sparks():
    """Hot fat spitting off a grill (the cooking particle)."""
    s = Svg(120, 80)
    for x, y, r in ((20, 50, 4), (34, 26, 3), (52, 14, 3.5), (70, 30, 4), (88, 18, 3), (102, 44, 3.5), (60, 54, 2.5)):
        s.circle(x, y, r + 2, fill="#ffd34d", op=0.45)
        s.circle(x, y, r, fill="#fff2a8", stroke="#ff9a3a", sw=1.5)
    return s


def oil_sizzle(w=170, h=60, col="#ffd76a"):
    """Bubbling fat on a hot surface, seen from the front."""
    s = Svg(w, h)
    s.ellipse(w / 2, h / 2 + 4, w / 2 - 4, h / 2 - 8, fill=col, op=0.55)
    for i, (x, y, r) in enumerate(((0.2, 0.5, 5), (0.35, 0.3, 4), (0.5, 0.62, 6), (0.66, 0.35, 4), (0.8, 0.55, 5), (0.44, 0.45, 3))):
        s.circle(w * x, h * y, r, fill=WHITE, stroke=darker(col, 0.25), sw=1.5, op=0.85)
    return s


def lock_plate(w=200, h=120):
    """What a locked grill shows in its place: a covered station with a lock."""
    s = Svg(w, h)
    shadow(s, w / 2, h - 12, w * 0.44, 10, 0.2)
    s.path("M%s %s C%s %s %s %s %s %s Z" % (n(14), n(h - 22), n(20), n(14), n(w - 20), n(14), n(w - 14), n(h - 22)), fill=s.vgrad(14, h - 22, "#dfe3ea", GREY), stroke=INK, sw=4)
    s.rect(6, h - 30, w - 12, 16, 8, fill=GREY_DARK, stroke=INK, sw=4)
    s.circle(w / 2, 16, 8, fill=GREY_DARK, stroke=INK, sw=3)
    s.begin("translate(%s %s) scale(0.42)" % (n(w / 2 - 27), n(30)))
    icons.lock(s)
    s.end()
    s.path("M36 %s C50 40 80 32 100 30" % n(h - 40), stroke=WHITE, sw=5, op=0.5)
    return s


def bin_svg(open_):
    return r0.bin_(open_)


# ---------------------------------------------------------------------------
# figures: animated objects as clip data plus a ready-made template
# ---------------------------------------------------------------------------


class Figure:
    """An animated figure: parts (child images), a skin and named clips.

    Writes "<data>.json" (the engine's clip data, type "SkeletonData") and
    "<Template>.json", the figure as a node tree ready to nest in a table."""

    def __init__(self, data, template, size, purpose):
        self.data, self.template, self.size, self.purpose = data, template, size, purpose
        self.parts = []  # (name, sprite, (w, h), (x, y), scale, active)
        self.clips = {}

    def part(self, name, sprite, size, pos, scale=1, active=True):
        self.parts.append((name, sprite, size, pos, scale, active))

    def clip(self, name, duration, parts):
        self.clips[name] = {"duration": duration, "parts": parts}

    def data_json(self):
        d = {"type": "SkeletonData",
             "parts": [p[0] for p in self.parts],
             "skins": {"default": {p[0]: p[1] for p in self.parts}},
             "animations": self.clips}
        return json.dumps(d, indent=1, sort_keys=False) + "\n"

    def template_json(self, bundle):
        kids = []
        for name, sprite, (w, h), (x, y), sc, active in self.parts:
            node = {"name": name, "rect": {"anchor": "center", "pos": [x, y], "size": [w, h]}}
            if sc != 1:
                node["rect"]["scale"] = sc
            if not active:
                node["active"] = False
            node["components"] = {"Image": {"sprite": sprite, "raycastTarget": False}}
            kids.append(node)
        t = {"name": self.template,
             "rect": {"anchor": "center", "pos": [0, 0], "size": list(self.size)},
             "components": {"SkeletonGraphic": {"skeletonData": self.data}},
             "children": kids}
        return json.dumps(t, indent=1) + "\n"


def k(t, v, ease=None):
    d = {"time": round(t, 3), "value": v}
    if ease:
        d["ease"] = ease
    return d


def pulse(duration, a, b, ease="InOutSine"):
    return [k(0, a, ease), k(duration / 2, b, ease), k(duration, a)]


def show(*vis):
    """Visibility keys: show(True) or show((0, False), (0.3, True))."""
    if len(vis) == 1 and isinstance(vis[0], bool):
        return [k(0, vis[0])]
    return [k(t, v) for t, v in vis]


def spr(*keys):
    if len(keys) == 1 and isinstance(keys[0], str):
        return [k(0, keys[0])]
    return [k(t, v) for t, v in keys]


def on(sprite=None, visible=True, **tracks):
    """A part's keys in a clip: shown from the start, with its picture and any other tracks."""
    d = {"visible": show(visible)}
    if sprite is not None:
        d["sprite"] = spr(sprite)
    d.update(tracks)
    return d


def off():
    """A part hidden for the whole clip."""
    return {"visible": show(False)}


# ---------------------------------------------------------------------------
# the bundle writer
# ---------------------------------------------------------------------------


class Bundle:
    def __init__(self, folder, title):
        self.folder, self.title = folder, title
        self.rows = []      # (file, purpose)
        self.figures = []
        self.notes = []

    def put(self, root, out, name, svg, purpose):
        write(root, self.folder + name + ".svg", svg, out)
        self.rows.append((name + ".svg", purpose))

    def figure(self, root, out, fig):
        check_figure(fig, root, self.folder)
        write(root, self.folder + fig.data + ".json", fig.data_json(), out)
        write(root, self.folder + fig.template + ".json", fig.template_json(self.folder), out)
        self.figures.append(fig)
        self.rows.append((fig.data + ".json", "Clip data of the figure " + fig.template + ": " + fig.purpose))
        self.rows.append((fig.template + ".json", "The figure " + fig.template + " ready to nest (a SkeletonGraphic playing `" + fig.data + "` over its part images)"))

    def art_md(self):
        L = ["# " + self.title, "",
             "Generated by `tools/art/make_art_restaurants.py` (do not edit by hand; change the generator and run it again).",
             "Sprites are found by name in this bundle folder, without the `.svg`. Natural sizes are the SVG sizes in",
             "canvas units at 1280x720. Level suffixes `_1`, `_2`, `_3` are upgrade levels 0, 1, 2 (food level for foods,",
             "cups, toppings and selections; machine level for machines, plates and stands).", ""]
        L += self.notes
        L += ["", "| file | what it is for |", "|---|---|"]
        for f, p in self.rows:
            L.append("| `%s` | %s |" % (f, p))
        if self.figures:
            L += ["", "## Animated figures", "",
                  "Each figure comes twice: `<data>.json` is the clip data (type `SkeletonData`, the `skeletonData` of a",
                  "`SkeletonGraphic`), and `<Template>.json` is a node tree with that component and one child image per part,",
                  "sized and placed as below (positions from the figure's centre, y up). Nest the template where the element",
                  "wants its skeleton (`{\"template\": \"prefabs/...\", \"name\": \"anim\"}`), or build the same children by hand.",
                  "Every clip keys the visibility of every part, so a clip fully sets the figure's look.", ""]
            for fig in self.figures:
                L.append("### `%s` / `%s` (%dx%d)" % (fig.data, fig.template, fig.size[0], fig.size[1]))
                L.append("")
                L.append(fig.purpose[0].upper() + fig.purpose[1:])
                L.append("")
                L.append("Clips: " + ", ".join('"%s"' % c for c in fig.clips) + ".")
                L.append("")
                L.append("| part | sprite at rest | size | position | scale |")
                L.append("|---|---|---|---|---|")
                for name, sprite, (w, h), (x, y), sc, active in fig.parts:
                    L.append("| %s | `%s` | %sx%s | (%s, %s)%s | %s |" % (name, sprite, n(w), n(h), n(x), n(y), "" if active else ", hidden at rest", n(sc)))
                L.append("")
        return "\n".join(L) + "\n"


def put_cooked(b, root, out, foods):
    """Every food level and cooking state of the foods (name, draw(state, level), label) a machine cooks."""
    for lv in LEVELS:
        for st in STATES:
            for name, draw, label in foods:
                b.put(root, out, "%s_%s_%d" % (name, st, lv), draw(st, lv), "%s, %s, food level %d" % (label, st, lv - 1))


# ---------------------------------------------------------------------------
# restaurant 1: the Hot Dog Stand
# ---------------------------------------------------------------------------

def sausage_shape(s, cx, cy, L, r, col, state, level):
    d = "M%s %s C%s %s %s %s %s %s L%s %s C%s %s %s %s %s %s Z" % tuple(n(v) for v in (
        cx - L / 2, cy - r, cx - L / 2 - r * 1.3, cy - r, cx - L / 2 - r * 1.3, cy + r, cx - L / 2, cy + r,
        cx + L / 2, cy + r, cx + L / 2 + r * 1.3, cy + r, cx + L / 2 + r * 1.3, cy - r, cx + L / 2, cy - r))
    s.path(d, fill=s.vgrad(cy - r, cy + r, lighter(col, 0.18), darker(col, 0.12)), stroke=INK, sw=4)
    if state in ("cooking", "done"):
        grill_marks(s, cx - L / 2, cx + L / 2, cy - r + 3, cy + r - 3, 4, darker(col, 0.45), 4, 0.6 if state == "cooking" else 0.8)
    if state == "burnt":
        burn_marks(s, [(cx - L * 0.25, cy, 9, 5), (cx + L * 0.1, cy - 3, 11, 5), (cx + L * 0.35, cy + 3, 7, 4)])
    if level >= 2 and state != "burnt":
        # a cheddar-filled sausage shows little specks
        for i in range(5):
            s.ellipse(cx - L * 0.4 + i * L * 0.2, cy + (3 if i % 2 else -4), 2.5, 1.6, fill="#ffd34d" if level == 2 else "#fff2a8", op=0.9)
    s.path("M%s %s L%s %s" % (n(cx - L / 2), n(cy - r * 0.5), n(cx + L / 2), n(cy - r * 0.5)), stroke=WHITE, sw=3.5, op=0.45 if state != "burnt" else 0.15)


HOTDOG_COLS = {1: ("#f7a8a0", "#c8553a"), 2: ("#f4b0a0", "#b94a30"), 3: ("#f0b8a8", "#a8432a")}


def hotdog(state, level):
    s = Svg(140, 60)
    raw, done = HOTDOG_COLS[level]
    shadow(s, 70, 50, 56, 6, 0.15)
    sausage_shape(s, 70, 30, 88 + level * 4, 14, tone(raw, done, state), state, level)
    if level >= 3 and state in ("cooking", "done"):
        sparkle(s, 126, 12, 8)
    return s


def bacon(state, level):
    s = Svg(140, 70)
    meat = tone("#f49a9a", "#c8473a", state)
    fat = tone("#fff0e8", "#f2c68a", state)
    shadow(s, 70, 60, 58, 6, 0.15)
    for i, dy in enumerate((0, 16) if level == 1 else (0, 14, 28) if level == 2 else (-2, 12, 26)):
        y = 14 + dy * 0.8
        d = "M12 %s C30 %s 46 %s 64 %s C82 %s 100 %s 128 %s L128 %s C100 %s 82 %s 64 %s C46 %s 30 %s 12 %s Z" % (
            n(y), n(y - 8), n(y + 8), n(y), n(y - 8), n(y + 8), n(y), n(y + 14), n(y + 22), n(y + 6), n(y + 14), n(y + 22), n(y + 6), n(y + 14))
        s.path(d, fill=meat, stroke=INK, sw=3.5)
        s.path("M16 %s C30 %s 46 %s 64 %s C82 %s 100 %s 124 %s" % (n(y + 7), n(y - 1), n(y + 15), n(y + 7), n(y - 1), n(y + 15), n(y + 7)), stroke=fat, sw=4)
    if state == "burnt":
        burn_marks(s, [(40, 24, 12, 5), (86, 30, 14, 5), (110, 20, 8, 4)])
    if level >= 3 and state != "burnt":
        for x, y in ((30, 20), (60, 30), (96, 22), (112, 36)):
            s.circle(x, y, 2, fill="#3a2a20")
        sparkle(s, 128, 8, 7)
    return s


def drumstick(state, level):
    s = Svg(120, 90)
    meat = tone("#ffc9b0", "#d97a3a", state)
    if level >= 2 and state in ("cooking", "done"):
        meat = tone("#ffc9b0", ("#d97a3a", "#c8602a", "#b84a22")[level - 1], state)
    shadow(s, 60, 80, 48, 6, 0.15)
    # bone
    s.path("M82 52 L104 72", stroke=INK, sw=14)
    s.path("M82 52 L104 72", stroke="#fff7e6", sw=8)
    s.circle(106, 70, 8, fill="#fff7e6", stroke=INK, sw=3)
    s.circle(100, 78, 7, fill="#fff7e6", stroke=INK, sw=3)
    s.path("M20 40 C16 18 44 6 66 14 C86 22 94 44 84 56 C74 68 52 70 38 64 C26 58 22 50 20 40 Z",
           fill=s.rad(44, 28, 60, [(0, lighter(meat, 0.25)), (1, meat)]), stroke=INK, sw=4)
    if state in ("cooking", "done"):
        grill_marks(s, 26, 80, 22, 58, 3, darker(meat, 0.45), 4, 0.55)
    if state == "burnt":
        burn_marks(s, [(40, 34, 12, 7), (64, 44, 10, 6), (56, 24, 8, 5)])
    if level >= 2 and state == "done":
        s.path("M30 30 C40 20 56 18 66 22", stroke="#fff2a8", sw=4, op=0.7)
    if level >= 3 and state != "burnt":
        for x, y in ((36, 46), (50, 30), (62, 50), (72, 34)):
            s.ellipse(x, y, 3, 1.8, fill="#fff6dc", stroke=INK, sw=1)
        sparkle(s, 16, 12, 7)
    s.ellipse(38, 26, 10, 5, fill=WHITE, op=0.4 if state != "burnt" else 0.12)
    level_specks(s, state, level, [(30, 20), (70, 26), (28, 52), (76, 46)])
    return s


def fries(level, basket=False):
    s = Svg(110, 120)
    box = (RED, "#4fb1f2", GOLD)[level - 1]
    shadow(s, 55, 112, 40, 6, 0.2)
    sticks = [(30, 40, -10), (40, 28, -4), (52, 22, 0), (64, 26, 5), (76, 36, 10), (46, 36, -2), (60, 34, 3)]
    for x, y, a in sticks:
        s.begin("rotate(%s %s %s)" % (n(a), n(x), n(y + 40)))
        s.rect(x - 5, y, 10, 56, 3, fill="#ffd34d" if level < 3 else "#ffc83d", stroke=INK, sw=2.5)
        s.rect(x - 3, y + 3, 3, 30, 1.5, fill=WHITE, op=0.5)
        s.end()
    if basket:
        s.path("M14 60 L96 60 L88 112 L22 112 Z", fill="#c2c4cc", stroke=INK, sw=3.5)
        for x in range(26, 90, 12):
            s.path("M%d 62 L%d 110" % (x, x - 2), stroke=GREY_DARK, sw=2)
        s.path("M96 64 L108 40", stroke=INK, sw=8)
    else:
        s.path("M18 58 L92 58 L82 112 L28 112 Z", fill=s.vgrad(58, 112, lighter(box, 0.15), box), stroke=INK, sw=3.5)
        s.path("M18 58 C36 70 74 70 92 58", fill=darker(box, 0.15), stroke=INK, sw=3.5)
        if level >= 2:
            s.circle(55, 88, 10, fill=WHITE, stroke=INK, sw=2.5)
            s.path("M50 88 L54 92 L61 84", stroke=box, sw=3)
        if level >= 3:
            sparkle(s, 96, 20, 8)
        s.rect(30, 70, 6, 30, 3, fill=WHITE, op=0.4)
    return s


def bun(level):
    s = Svg(150, 64)
    col = ("#f2b866", "#e8a850", "#d99640")[level - 1]
    shadow(s, 75, 56, 62, 6, 0.15)
    s.path("M12 36 C12 6 138 6 138 36 Z", fill=s.vgrad(8, 36, lighter(col, 0.3), col), stroke=INK, sw=4)
    s.ellipse(75, 35, 58, 7, fill="#fff1d0", stroke=darker(col, 0.2), sw=2.5)
    s.path("M8 32 C8 60 142 60 142 32 C120 44 30 44 8 32 Z", fill=s.vgrad(32, 56, lighter(col, 0.15), darker(col, 0.1)), stroke=INK, sw=4)
    s.path("M30 22 C50 14 90 12 110 16", stroke=WHITE, sw=4, op=0.45)
    if level >= 2:
        for x, y in ((34, 20), (56, 16), (80, 15), (102, 17), (120, 22), (46, 24), (92, 21)):
            s.ellipse(x, y, 3, 1.8, fill="#fff6dc", stroke=INK, sw=1)
    if level >= 3:
        s.path("M22 48 C50 54 100 54 128 48", stroke="#b9743f", sw=2.5, op=0.6)
        sparkle(s, 140, 10, 7)
    return s


def onions(level):
    s = Svg(100, 40)
    col = ("#fff0c8", "#f6d98a", "#e8b860")[level - 1]
    for i in range(4 + level):
        x = 16 + i * (70 / (3 + level))
        s.path("M%s 26 C%s 10 %s 10 %s 26" % (n(x - 8), n(x - 6), n(x + 6), n(x + 8)), stroke=INK, sw=6)
        s.path("M%s 26 C%s 10 %s 10 %s 26" % (n(x - 8), n(x - 6), n(x + 6), n(x + 8)), stroke=col, sw=3)
    if level >= 3:
        sparkle(s, 92, 8, 6)
    return s


def grill(level, kind="bars", ultra=False, w=240, h=150):
    """A grill or griddle seen from the front on its stand."""
    s = Svg(w, h)
    body, trim = machine_colours(level, ("#5c6270", "#3d4250"), (RED, RED_DARK))
    shadow(s, w / 2, h - 8, w * 0.44, 8, 0.2)
    # legs and box
    s.rect(30, 90, w - 60, 50, 10, fill=s.vgrad(90, 140, lighter(body, 0.2), darker(body, 0.15)), stroke=INK, sw=4)
    for i, x in enumerate((w * 0.3, w * 0.5, w * 0.7)):
        s.circle(x, 116, 7, fill=(WHITE, GREEN, YELLOW, RED)[0 if level == 1 else i + 1], stroke=INK, sw=2.5)
    # cooking surface
    top = "#3b3b44" if not ultra else "#2e4e74"
    s.path("M12 60 L%s 60 L%s 92 L20 92 Z" % (n(w - 12), n(w - 20)), fill=s.vgrad(60, 92, darker(trim, 0.1), darker(trim, 0.35)), stroke=INK, sw=4)
    s.ellipse(w / 2, 60, w / 2 - 12, 18, fill=top, stroke=INK, sw=4)
    if kind == "coals":
        for j, (x, y) in enumerate(((0.22, 58), (0.36, 64), (0.5, 56), (0.64, 63), (0.78, 58), (0.3, 52), (0.7, 52))):
            s.circle(w * x, y, 9, fill=("#ff7b3a", "#e0482a", "#ffb020")[j % 3], stroke="#5a2418", sw=2)
    if kind in ("bars", "coals"):
        for i in range(7):
            x = 30 + i * (w - 60) / 6
            s.path("M%s 48 L%s 72" % (n(x - 4), n(x + 4)), stroke="#8a8e9a" if not ultra else "#9fdcff", sw=4)
    else:
        s.ellipse(w / 2, 60, w / 2 - 28, 11, fill="#55555f" if not ultra else "#3f6a9a")
    if level == 3:
        s.ellipse(w / 2, 60, w / 2 - 12, 18, stroke=GOLD, sw=3)
        s.path("M24 86 L%s 86" % n(w - 24), stroke=GOLD, sw=3)
    if level == 2:
        s.path("M24 86 L%s 86" % n(w - 24), stroke=WHITE, sw=3, op=0.5)
    if ultra:
        for x, y in ((28, 36), (w - 30, 38), (w / 2, 30)):
            s.poly(star_pts(x, y, 10, 4), fill=WHITE, stroke="#4fb1f2", sw=2)
        s.ellipse(w / 2, 60, w / 2 - 6, 22, stroke="#7fd8ff", sw=5, op=0.8)
    s.rect(36, 96, 8, 36, 4, fill=WHITE, op=0.3)
    return s


def cola_machine(level):
    s = Svg(190, 230)
    body, trim = machine_colours(level, (RED, RED_DARK), ("#4fb1f2", BLUE_DARK))
    shadow(s, 95, 222, 84, 8, 0.2)
    s.rect(18, 14, 154, 200, 18, fill=s.vgrad(14, 214, lighter(body, 0.2), darker(body, 0.12)), stroke=INK, sw=4)
    s.rect(30, 26, 130, 56, 12, fill="#2e2a30", stroke=INK, sw=3.5)
    # a wavy logo stripe
    s.path("M40 62 C60 40 90 70 110 48 C124 36 140 44 150 40", stroke=WHITE, sw=7)
    s.path("M40 62 C60 40 90 70 110 48 C124 36 140 44 150 40", stroke=trim if level > 1 else "#ff7b6b", sw=3)
    s.rect(44, 96, 102, 98, 10, fill="#3d3336", stroke=INK, sw=4)
    for x in (72, 118):
        s.rect(x - 9, 92, 18, 20, 4, fill=GREY, stroke=INK, sw=3)
    s.rect(52, 180, 86, 12, 4, fill=GREY_DARK, stroke=INK, sw=3)
    lamps(s, 150, 104, level, 5, 0)
    if level >= 2:
        s.circle(150, 124, 5, fill=GREEN, stroke=INK, sw=2.5)
    if level >= 3:
        s.rect(18, 14, 154, 200, 18, stroke=GOLD, sw=3)
        sparkle(s, 160, 170, 9)
    s.rect(24, 90, 10, 110, 5, fill=WHITE, op=0.3)
    return s


def stream(col, w=24, h=80):
    s = Svg(w, h)
    s.rect(w / 2 - 4, 0, 8, h, 4, fill=s.vgrad(0, h, lighter(col, 0.15), col))
    s.rect(w / 2 - 2, 2, 2, h - 10, 1, fill=WHITE, op=0.4)
    return s


def fizz():
    s = Svg(60, 60)
    for x, y, r in ((14, 44, 4), (28, 30, 3), (42, 46, 5), (36, 14, 3.5), (20, 12, 2.5), (48, 24, 3)):
        s.circle(x, y, r, fill=WHITE, stroke="#9a4a2a", sw=1.5, op=0.9)
    return s


def fryer(level):
    s = Svg(240, 190)
    body, trim = machine_colours(level, ("#b8c2cc", GREY_DARK), (GOLD, GOLD_DARK))
    shadow(s, 120, 182, 106, 8, 0.2)
    s.rect(16, 60, 208, 118, 14, fill=s.vgrad(60, 178, lighter(body, 0.2), darker(body, 0.15)), stroke=INK, sw=4)
    s.rect(28, 46, 184, 30, 10, fill=darker(body, 0.1), stroke=INK, sw=4)
    s.rect(38, 52, 164, 18, 8, fill="#6a4a1a", stroke=INK, sw=3)
    s.rect(40, 96, 160, 56, 10, fill=lighter(body, 0.3), stroke=INK, sw=3)
    for i, x in enumerate((74, 120, 166)):
        s.circle(x, 124, 12, fill=WHITE, stroke=INK, sw=3)
        a = math.radians(-130 + 40 * (i + level))
        s.path("M%s 124 L%s %s" % (n(x), n(x + 9 * math.cos(a)), n(124 + 9 * math.sin(a))), stroke=RED, sw=3)
    if level >= 2:
        s.path("M16 164 L224 164", stroke=trim, sw=5)
    if level >= 3:
        s.rect(16, 60, 208, 118, 14, stroke=GOLD, sw=3)
        sparkle(s, 210, 34, 10)
    s.rect(22, 68, 8, 96, 4, fill=WHITE, op=0.35)
    return s


def fryer_oil():
    s = Svg(170, 30)
    s.rect(4, 8, 162, 16, 8, fill="#ffc83d", op=0.85)
    for x, y, r in ((24, 14, 5), (52, 18, 4), (80, 12, 6), (110, 18, 4), (140, 14, 5)):
        s.circle(x, y, r, fill="#fff2a8", stroke="#e08b1a", sw=1.5)
    return s


def ketchup_label(s):
    s.path("M36 96 C36 80 54 76 56 88 C62 84 64 96 56 100 Z", fill=RED)
    s.path("M44 82 L46 76", stroke=GREEN, sw=3)


def mustard_label(s):
    s.circle(45, 87, 10, fill=YELLOW_DARK)
    s.path("M39 87 L51 87", stroke=WHITE, sw=2)


def onion_label_bowl(level):
    def d(s):
        for x, y in ((46, 42), (62, 36), (78, 40), (94, 44), (56, 50), (74, 50), (88, 54)):
            s.path("M%s %s C%s %s %s %s %s %s" % (n(x - 9), n(y + 4), n(x - 7), n(y - 10), n(x + 7), n(y - 10), n(x + 9), n(y + 4)), stroke=INK, sw=6)
            s.path("M%s %s C%s %s %s %s %s %s" % (n(x - 9), n(y + 4), n(x - 7), n(y - 10), n(x + 7), n(y - 10), n(x + 9), n(y + 4)), stroke=("#fff0c8", "#f6d98a", "#e8b860")[level - 1], sw=3)
    return _bowl(level, d)


def inline_svg(s, sub, x, y, k=1.0, prefix=None):
    """Draws another Svg into s at (x, y) scaled by k (gradient ids renamed)."""
    s._gid += 1
    pre = prefix or ("i%d" % s._gid)
    body = "".join(sub.body).replace("url(#g", "url(#%sg" % pre)
    s.raw('<g transform="translate(%s %s) scale(%s)">' % (n(x), n(y), n(k)) + body + "</g>")
    s.defs.extend(d.replace('id="g', 'id="%sg' % pre) for d in sub.defs)


def sel_food(level, make, k=0.55, spots=((12, 22), (50, 16), (28, 36))):
    def d(s):
        for i, (x, y) in enumerate(spots):
            inline_svg(s, make(), x, y, k)
    return _bowl(level, d)


def room(wall_top, wall_bot, stripe, wains, wains_dark, floor_top, floor_bot, deco):
    W, H = 1280, 720
    s = Svg(W, H)
    s.rect(0, 0, W, 470, 0, fill=s.vgrad(0, 470, wall_top, wall_bot))
    if stripe:
        for x in range(0, W, 64):
            s.rect(x, 0, 32, 400, 0, fill=stripe, op=0.6)
    s.rect(0, 380, W, 100, 0, fill=s.vgrad(380, 480, wains, wains_dark))
    s.rect(0, 372, W, 16, 0, fill=darker(wains_dark, 0.2))
    for x in range(20, W, 80):
        s.rect(x, 398, 60, 66, 8, fill=lighter(wains, 0.2), op=0.55)
    deco(s)
    s.rect(0, 470, W, 250, 0, fill=s.vgrad(470, 720, floor_top, floor_bot))
    for x in range(-40, W + 40, 80):
        s.path("M%d 470 L%d 720" % (x + 40, x - 20), stroke=darker(floor_bot, 0.2), sw=3, op=0.5)
    return s


def counter_svg(top, top_dark, front, front_dark, panel):
    W = 1280
    s = Svg(W, 100)
    s.rect(0, 30, W, 70, 0, fill=s.vgrad(30, 100, front, front_dark))
    for x in range(0, W, 160):
        s.rect(x + 12, 40, 136, 50, 10, fill=panel, op=0.6)
    s.rect(-4, 4, W + 8, 28, 6, fill=s.vgrad(4, 32, top, top_dark), stroke=INK, sw=4)
    s.rect(0, 10, W, 6, 0, fill=WHITE, op=0.5)
    return s


def worktop(top, top_dark, body, body_dark, door, door_edge):
    W, H = 1280, 250
    s = Svg(W, H)
    s.rect(0, 30, W, H - 30, 0, fill=s.vgrad(30, H, body, body_dark))
    for x in range(0, W, 128):
        s.rect(x + 8, 96, 112, 140, 10, fill=door, stroke=door_edge, sw=3)
        s.rect(x + 52, 110, 24, 8, 4, fill=door_edge)
    s.rect(0, 0, W, 44, 0, fill=s.vgrad(0, 44, top, top_dark), stroke=INK, sw=4)
    s.rect(0, 44, W, 14, 0, fill=darker(top_dark, 0.15))
    s.rect(0, 6, W, 6, 0, fill=WHITE, op=0.6)
    return s


def tray_svg(col):
    s = Svg(200, 80)
    s.rect(6, 26, 188, 46, 18, fill=darker(col, 0.3), stroke=INK, sw=4)
    s.rect(6, 18, 188, 44, 18, fill=s.vgrad(18, 62, lighter(col, 0.25), col), stroke=INK, sw=4)
    s.rect(20, 28, 160, 24, 10, fill=lighter(col, 0.35), op=0.6)
    s.rect(24, 22, 80, 5, 2.5, fill=WHITE, op=0.6)
    return s


def window(s, wx, wy, ww, wh, sky=("#9fdcff", "#dff4ff"), awning=(RED, WHITE)):
    s.rect(wx, wy, ww, wh, 18, fill=s.vgrad(wy, wy + wh, sky[0], sky[1]), stroke=INK, sw=6)
    s.ellipse(wx + ww * 0.3, wy + wh * 0.3, 40, 14, fill=WHITE, op=0.9)
    s.ellipse(wx + ww * 0.42, wy + wh * 0.25, 30, 14, fill=WHITE, op=0.9)
    s.path("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % tuple(n(v) for v in (
        wx + 20, wy + wh - 30, wx + 50, wy + wh - 60, wx + 90, wy + wh - 60, wx + 110, wy + wh - 30,
        wx + 140, wy + wh - 70, wx + ww - 60, wy + wh - 70, wx + ww - 20, wy + wh - 30)), fill="#8fd36a")
    s.path("M%s %s L%s %s M%s %s L%s %s" % (n(wx + ww / 2), n(wy), n(wx + ww / 2), n(wy + wh), n(wx), n(wy + wh / 2), n(wx + ww), n(wy + wh / 2)), stroke=INK, sw=6)
    s.rect(wx - 16, wy + wh - 4, ww + 32, 18, 8, fill=WOOD, stroke=INK, sw=4)
    if awning:
        k = 6
        step = (ww + 40) / k
        for i in range(k):
            x0 = wx - 20 + i * step
            s.path("M%s %s L%s %s L%s %s C%s %s %s %s %s %s Z" % (n(x0), n(wy - 20), n(x0 + step), n(wy - 20), n(x0 + step), n(wy + 10),
                                                               n(x0 + step - 8), n(wy + 24), n(x0 + 8), n(wy + 24), n(x0), n(wy + 10)),
                   fill=awning[i % 2], stroke=INK, sw=3)


def r1_background():
    def deco(s):
        for wx in (80, 940):
            window(s, wx, 70, 260, 190, awning=(RED, YELLOW))
        # a big neon-style hot dog sign
        s.rect(470, 40, 340, 220, 24, fill="#3a3040", stroke=INK, sw=6)
        s.rect(484, 54, 312, 192, 16, stroke="#ff8fb1", sw=4, op=0.8)
        inline_svg(s, bun(3), 540, 110, 1.4)
        inline_svg(s, hotdog("done", 1), 540, 96, 1.45)
        s.path("M560 120 C580 110 600 134 620 120 C640 108 660 132 680 120 C700 108 716 130 736 120", stroke=YELLOW, sw=6)
        for x in (520, 760):
            s.poly(star_pts(x, 220, 14, 6), fill=YELLOW, stroke=INK, sw=3)
        # pennant string
        s.path("M0 4 C320 28 960 28 1280 4", stroke=INK, sw=3)
        for i in range(16):
            x = 40 + i * 80
            y = 4 + 18 * math.sin(math.pi * x / 1280)
            s.poly([(x - 16, y - 2), (x + 16, y - 2), (x, y + 26)], fill=(RED, WHITE, BLUE)[i % 3], stroke=INK, sw=2.5)
    return room("#fff1d6", "#ffdca8", "#ffe6bc", "#e86a5a", "#c84a3c", "#d9a36a", "#b8804a", deco)


def build_r1(root, out):
    b = Bundle("prefabs/rusterant/restaurant1/", "Restaurant 1: the Hot Dog Stand")
    b.notes = [
        "The kitchen (an American grill): the **Sausage Grill** (`SausageElement`) grills hot dogs, the **Bacon",
        "Griddle** (`BaconCookElement`) fries bacon, the **Chicken Grill** (`ChickenGillElement`) grills drumsticks,",
        "the **Cola Fountain** (`CokeElement`) pours cola and the **Fry Cooker** (`DeepFlyerElement`, a plate maker)",
        "fills fry boxes. Hot dogs are served in a bun (`bun_N` on `plate_N`) with ketchup, mustard and fried onions.",
        "",
        "Suggested wiring (field = sprite):",
        "",
        "- `SausageElement`: own image `normalGuo` = `hotdog_grill_normal`, `ultraGuo` = `hotdog_grill_ultra`;",
        "  `cookingSprites`/`completeSprites`/`overcookSprites` = `hotdog_cooking_1..3`/`hotdog_done_1..3`/`hotdog_burnt_1..3`;",
        "  `light` with `lights` = `hotdog_light_1..3`; `oil` = `grill_oil`; `cookSomke` = `steam`; `smokeSear` = `smoke`;",
        "  `hotdogParticle` = `sparks`; `lockObj` = `machine_lock`. The group picture may use `hotdog_grill_1..3`.",
        "- `BaconCookElement`: `normalGuo`/`ultraGuo` = `griddle_normal`/`griddle_ultra`; sprite arrays `bacon_cooking_N`,",
        "  `bacon_done_N`, `bacon_burnt_N`; `lights` = `bacon_light_1..3`; `oil` = `griddle_oil`; `oilParticle` = `sparks`;",
        "  `smoke` = `smoke`; `lockObj` = `machine_lock`; group picture `griddle_1..3`.",
        "- `ChickenGillElement`: `meat` with `drumstick_cooking_N`/`drumstick_done_N`/`drumstick_burnt_N`; `cookingParticle` =",
        "  `sparks`; `smoke`; `lockObj` = `machine_lock`; machine picture `chicken_grill_1..3`.",
        "- `CokeElement`: own image `levelSprite` = `cola_machine_1..3`; `cup` with `nullCups` = `cola_cup_empty_1..3`,",
        "  `fullCups` = `cola_cup_1..3`; `cokeAnim` = the figure `ColaPour` (clips \"animation01\" to \"animation03\").",
        "- `DeepFlyerElement`: `flyer` with `levelSprites` = `fryer_1..3`; `oil` = `fryer_oil`; `food` = `fryer_basket`;",
        "  `light` = `fryer_light`. Its plates fill with `fries_N`.",
        "- Order boxes stack `plate_N`, `bun_N`, `hotdog_done_N` and the toppings `ketchup_N`, `mustard_N`, `onion_N`;",
        "  `bacon_done_N`, `drumstick_done_N`, `fries_N` and `cola_cup_N` stand alone.",
    ]
    put_cooked(b, root, out, [
        ("hotdog", hotdog, "Hot dog sausage"),
        ("bacon", bacon, "Bacon rashers"),
        ("drumstick", drumstick, "Chicken drumstick"),
    ])
    for lv in LEVELS:
        b.put(root, out, "hotdog_grill_%d" % lv, grill(lv, "bars"), "Sausage Grill, machine level %d" % (lv - 1))
        b.put(root, out, "griddle_%d" % lv, grill(lv, "flat"), "Bacon Griddle, machine level %d" % (lv - 1))
        b.put(root, out, "chicken_grill_%d" % lv, grill(lv, "bars", w=220), "Chicken Grill, machine level %d" % (lv - 1))
        b.put(root, out, "hotdog_light_%d" % lv, light_svg(("#fff2a8", "#fff6c8", "#ffffff")[lv - 1], ("#ff9a3a", "#ffc83d", "#ffd34d")[lv - 1], 160, 70), "Glow under a grilling hot dog, food level %d" % (lv - 1))
        b.put(root, out, "bacon_light_%d" % lv, light_svg(("#fff2a8", "#fff6c8", "#ffffff")[lv - 1], ("#ff7b3a", "#ff9a3a", "#ffc83d")[lv - 1], 160, 80), "Glow under frying bacon, food level %d" % (lv - 1))
        b.put(root, out, "cola_machine_%d" % lv, cola_machine(lv), "Cola Fountain, machine level %d" % (lv - 1))
        b.put(root, out, "cola_cup_empty_%d" % lv, cup_figure(lv, False, body=(WHITE, "#cfe6ff", "#ffe7a0")[lv - 1], shape="paper", band=(RED, BLUE, GOLD)[lv - 1], h=96), "Empty cola cup, food level %d" % (lv - 1))
        b.put(root, out, "cola_cup_%d" % lv, cup_figure(lv, True, body=(WHITE, "#cfe6ff", "#ffe7a0")[lv - 1], shape="paper", band=(RED, BLUE, GOLD)[lv - 1], straw=(RED, GREEN, PINK)[lv - 1], h=96), "Full cola cup with lid and straw, food level %d" % (lv - 1))
        b.put(root, out, "fryer_%d" % lv, fryer(lv), "Fry Cooker, machine level %d" % (lv - 1))
        b.put(root, out, "fries_%d" % lv, fries(lv), "Box of fries (the Fry Cooker's plate food), food level %d" % (lv - 1))
        b.put(root, out, "bun_%d" % lv, bun(lv), "Open hot dog bun, food level %d" % (lv - 1))
        b.put(root, out, "ketchup_%d" % lv, drizzle(RED, lv, 110, 40), "Ketchup over a hot dog, food level %d" % (lv - 1))
        b.put(root, out, "mustard_%d" % lv, drizzle(YELLOW, lv, 110, 40), "Mustard over a hot dog, food level %d" % (lv - 1))
        b.put(root, out, "onion_%d" % lv, onions(lv), "Fried onions over a hot dog, food level %d" % (lv - 1))
        b.put(root, out, "sel_bun_%d" % lv, sel_food(lv, lambda lv=lv: bun(lv), 0.62, ((24, 14), (24, 32))), "Bun basket: ingredient selection, food level %d" % (lv - 1))
        b.put(root, out, "sel_ketchup_%d" % lv, bottle(lv, RED, RED_DARK, ketchup_label), "Ketchup bottle: ingredient selection, food level %d" % (lv - 1))
        b.put(root, out, "sel_mustard_%d" % lv, bottle(lv, YELLOW, YELLOW_DARK, mustard_label), "Mustard bottle: ingredient selection, food level %d" % (lv - 1))
        b.put(root, out, "sel_onion_%d" % lv, onion_label_bowl(lv), "Fried onion bowl: ingredient selection, food level %d" % (lv - 1))
        b.put(root, out, "sel_sausage_%d" % lv, sel_food(lv, lambda lv=lv: hotdog("raw", lv), 0.55, ((28, 12), (30, 28))), "Raw sausages: selection for the Sausage Grill, food level %d" % (lv - 1))
        b.put(root, out, "sel_bacon_%d" % lv, sel_food(lv, lambda lv=lv: bacon("raw", lv), 0.55, ((28, 12), (30, 30))), "Raw bacon: selection for the Bacon Griddle, food level %d" % (lv - 1))
        b.put(root, out, "sel_drumstick_%d" % lv, sel_food(lv, lambda lv=lv: drumstick("raw", lv), 0.5, ((14, 14), (50, 18))), "Raw drumsticks: selection for the Chicken Grill, food level %d" % (lv - 1))
        b.put(root, out, "sel_fries_%d" % lv, sel_food(lv, lambda lv=lv: fries(lv, True), 0.45, ((46, 0),)), "Fry basket: selection for the Fry Cooker, food level %d" % (lv - 1))
        b.put(root, out, "plate_%d" % lv, plate_svg(lv, rim_cols=(WHITE, "#ffe0d8", "#fff1c4"), trim=(None, RED, GOLD)), "Serving plate, machine level %d" % (lv - 1))
        b.put(root, out, "plate_stand_%d" % lv, stand_svg(lv, tops=("#e86a5a", "#4fb1f2", "#e6e9f0")), "Plate station under the plates, machine level %d" % (lv - 1))
    b.put(root, out, "hotdog_grill_normal", grill(1, "bars"), "Sausage Grill's own picture (`normalGuo`)")
    b.put(root, out, "hotdog_grill_ultra", grill(1, "bars", ultra=True), "Sausage Grill as an ultra cooker (`ultraGuo`)")
    b.put(root, out, "griddle_normal", grill(1, "flat"), "Bacon Griddle's own picture (`normalGuo`)")
    b.put(root, out, "griddle_ultra", grill(1, "flat", ultra=True), "Bacon Griddle as an ultra cooker (`ultraGuo`)")
    b.put(root, out, "grill_oil", oil_sizzle(150, 50), "Sizzling fat under a hot dog (`oil`)")
    b.put(root, out, "griddle_oil", oil_sizzle(170, 60, "#ffc83d"), "Sizzling fat under bacon (`oil`)")
    b.put(root, out, "fryer_oil", fryer_oil(), "Bubbling oil in the Fry Cooker (`oil`)")
    b.put(root, out, "fryer_basket", fries(1, True), "Fry basket in the oil while making (`food`)")
    b.put(root, out, "fryer_light", light_svg("#fff2a8", "#ffc83d", 220, 100), "Glow over the fryer while making (`light`)")
    b.put(root, out, "cola_stream", stream("#6a2a1a", 24, 80), "Cola pouring from the nozzle (part of `ColaPour`)")
    b.put(root, out, "cola_fizz", fizz(), "Rising fizz (part of `ColaPour`)")
    b.put(root, out, "sparks", sparks(), "Spitting fat while grilling (cooking particle)")
    b.put(root, out, "machine_lock", lock_plate(), "What a locked grill shows (`lockObj`)")
    common_bits(b, root, out, RED)
    b.put(root, out, "kitchen_table", worktop("#fff3dc", "#f0d7b0", "#e86a5a", "#b84a3c", "#f08a7a", "#a83a30"), "The worktop across the bottom of the level, 1280x250")
    b.put(root, out, "background", r1_background(), "Restaurant background (wall, windows, sign, floor), 1280x720")
    b.put(root, out, "customer_counter", counter_svg("#ffe08a", "#f0b84a", "#3f7ad8", "#2a58a8", "#5a94ea"), "The bar customers stand behind, 1280x100, drawn over the customers")
    b.figure(root, out, cola_figure())
    write(root, b.folder + "ART.md", b.art_md(), out)


def common_bits(b, root, out, tray_col):
    b.put(root, out, "tray", tray_svg(tray_col), "Serving tray")
    b.put(root, out, "bin_open", bin_svg(True), "Bin (the table child \"Trush\"), lid open")
    b.put(root, out, "bin_close", bin_svg(False), "Bin, lid closed")
    b.put(root, out, "smoke", r0.smoke(), "Dark smoke over burnt food")
    b.put(root, out, "steam", r0.steam(), "Steam while cooking")
    b.put(root, out, "food_light", r0.food_light(), "Warm glow under food while it cooks")
    b.put(root, out, "new_marker", r0.new_marker(), "Marker over a new ingredient selection (\"NewShokuzai\")")


def cola_figure():
    f = Figure("cola_anim", "ColaPour", (80, 180), "the cola pouring into a cup under the fountain's nozzle (`cokeAnim` of `CokeElement`).")
    f.part("Cup", "cola_cup_empty_1", (80, 96), (0, -42))
    f.part("Stream", "cola_stream", (24, 80), (0, 40))
    f.part("Fizz", "cola_fizz", (60, 60), (0, 10), 0.6)
    for lv in LEVELS:
        f.clip("animation0%d" % lv, 0.9, {
            "Cup": {"sprite": spr("cola_cup_empty_%d" % lv), "visible": show(True),
                    "scale": [k(0, [1, 1], "InOutSine"), k(0.45, [1.03, 0.98], "InOutSine"), k(0.9, [1, 1])]},
            "Stream": on(scale=pulse(0.9, [1, 1], [0.75, 1])),
            "Fizz": on(position=[k(0, [0, -10]), k(0.9, [0, 20])], alpha=[k(0, 1), k(0.9, 0)]),
        })
    return f



# ---------------------------------------------------------------------------
# restaurant 2: the Sweet Bakery
# ---------------------------------------------------------------------------

def donut(state, level):
    s = Svg(120, 80)
    dough = tone("#fbe8c4", "#e0a050", state)
    shadow(s, 60, 70, 50, 7, 0.16)
    s.ellipse(60, 46, 52, 24, fill=darker(dough, 0.12), stroke=INK, sw=4)
    s.ellipse(60, 40, 52, 24, fill=s.rad(48, 32, 56, [(0, lighter(dough, 0.3)), (1, dough)]), stroke=INK, sw=4)
    if state in ("cooking", "done"):
        s.ellipse(60, 40, 40, 16, stroke=lighter(dough, 0.35), sw=5, op=0.7)
    if level >= 2 and state == "done":
        glaze = ("#ffffff", "#fff3f7", "#ffd9a0")[level - 1]
        s.path("M14 38 C16 22 104 22 106 38 C104 46 98 44 94 50 C88 44 80 52 72 48 C64 54 54 48 46 52 C40 46 30 50 24 46 C20 44 16 44 14 38 Z",
               fill=glaze, stroke=INK, sw=3, op=0.92)
    if state == "burnt":
        burn_marks(s, [(36, 40, 12, 5), (84, 36, 10, 5), (60, 54, 8, 3)])
    s.ellipse(60, 38, 14, 6, fill="#6a3a20" if state == "burnt" else "#8a5a3a", stroke=INK, sw=3)
    s.ellipse(60, 36, 12, 3.5, fill=SOOT, op=0.5)
    if level >= 3 and state == "done":
        for x, y, c in ((32, 32, PINK), (44, 26, BLUE), (76, 26, GREEN), (88, 34, YELLOW), (70, 46, PINK), (48, 46, PURPLE)):
            s.rect(x - 4, y - 1.5, 8, 3, 1.5, fill=c)
        sparkle(s, 108, 12, 7)
    s.ellipse(36, 30, 9, 4, fill=WHITE, op=0.45 if state != "burnt" else 0.12)
    level_specks(s, state, level, [(22, 44), (98, 44), (40, 58), (80, 58)])
    return s


def tub_fryer(level, w=240, h=150):
    """A deep fryer tub for donuts: oil seen over the front rim."""
    s = Svg(w, h)
    body, trim = machine_colours(level, ("#c2c4cc", GREY_DARK), (PINK, PINK_DARK))
    shadow(s, w / 2, h - 8, w * 0.44, 8, 0.2)
    s.ellipse(w / 2, 56, w / 2 - 14, 22, fill=darker(body, 0.25), stroke=INK, sw=4)
    s.ellipse(w / 2, 60, w / 2 - 26, 14, fill="#ffc83d")
    s.path("M14 56 C14 110 24 138 %s 138 C%s 138 %s 110 %s 56 C%s 76 %s 80 %s 80 C%s 80 24 76 14 56 Z" % (
        n(w / 2), n(w - 24), n(w - 14), n(w - 14), n(w - 24), n(w * 0.75), n(w / 2), n(w * 0.25)),
        fill=s.vgrad(56, 138, lighter(body, 0.25), darker(body, 0.1)), stroke=INK, sw=4)
    s.path("M28 96 C60 110 %s 110 %s 96" % (n(w - 60), n(w - 28)), stroke=trim if level > 1 else GREY_DARK, sw=5)
    for x in (-40, 0, 40):
        s.circle(w / 2 + x, 118, 6, fill=WHITE if level == 1 else (GREEN, YELLOW, RED)[(x + 40) // 40], stroke=INK, sw=2.5)
    if level >= 3:
        s.ellipse(w / 2, 56, w / 2 - 14, 22, stroke=GOLD, sw=3)
        sparkle(s, w - 20, 20, 10)
    s.rect(24, 70, 8, 40, 4, fill=WHITE, op=0.35)
    return s


def bubbles(col="#fff2a8", edge="#e08b1a", w=140, h=50):
    s = Svg(w, h)
    for x, y, r in ((0.12, 0.6, 6), (0.28, 0.35, 4), (0.45, 0.65, 7), (0.62, 0.3, 5), (0.78, 0.6, 6), (0.9, 0.35, 3.5)):
        s.circle(w * x, h * y, r, fill=col, stroke=edge, sw=1.5, op=0.9)
        s.circle(w * x - r * 0.35, h * y - r * 0.35, r * 0.3, fill=WHITE, op=0.8)
    return s


MAC_COLS = {1: "#ff9fc0", 2: "#b8e08a", 3: "#c8a8f0"}


def macaroon(state, level):
    s = Svg(90, 74)
    shell = tone("#fbeee0", MAC_COLS[level], state) if state != "burnt" else "#6a4a3a"
    fill = (WHITE, "#fff0f6", "#fff2a8")[level - 1] if state != "raw" else "#f4e8da"
    shadow(s, 45, 66, 36, 5, 0.16)
    s.path("M10 44 C10 60 80 60 80 44 Z", fill=darker(shell, 0.08), stroke=INK, sw=3.5)
    s.rect(12, 36, 66, 10, 5, fill=fill, stroke=INK, sw=3)
    s.path("M10 36 C10 14 80 14 80 36 Z", fill=s.vgrad(14, 36, lighter(shell, 0.3), shell), stroke=INK, sw=3.5)
    s.path("M12 36 L78 36", stroke=darker(shell, 0.2), sw=3)
    s.ellipse(30, 24, 9, 4, fill=WHITE, op=0.5 if state != "burnt" else 0.12)
    if state == "burnt":
        burn_marks(s, [(50, 24, 12, 5), (30, 50, 10, 3)])
    if level >= 3 and state == "done":
        s.rect(52, 20, 10, 6, 2, fill=GOLD, stroke=GOLD_DARK, sw=1.2)
        sparkle(s, 80, 10, 7)
    level_specks(s, state, level, [(24, 52), (66, 52), (40, 54), (54, 54)])
    return s


def baking_tray(level, w=220, h=130):
    """The macaroon grill: a small oven plate with a window of heat below."""
    s = Svg(w, h)
    body, trim = machine_colours(level, ("#e6e9f0", GREY_DARK), (MAC_COLS[2], GREEN_DARK))
    shadow(s, w / 2, h - 8, w * 0.44, 8, 0.2)
    s.rect(20, 56, w - 40, 62, 14, fill=s.vgrad(56, 118, lighter(body, 0.2), darker(body, 0.12)), stroke=INK, sw=4)
    s.rect(40, 72, w - 80, 30, 8, fill="#4a2a2a", stroke=INK, sw=3)
    s.path("M52 88 C62 80 72 96 82 88 C92 80 102 96 112 88 C122 80 132 96 142 88 C152 80 162 96 168 88", stroke="#ff7b3a", sw=3)
    s.path("M8 48 L%s 48 L%s 60 L16 60 Z" % (n(w - 8), n(w - 16)), fill=s.vgrad(48, 60, "#e6e9f0", GREY), stroke=INK, sw=4)
    if level >= 2:
        s.path("M20 110 L%s 110" % n(w - 20), stroke=trim, sw=4)
    if level >= 3:
        s.rect(20, 56, w - 40, 62, 14, stroke=GOLD, sw=3)
        sparkle(s, w - 24, 30, 9)
    return s


def glow(col, w=120, h=70):
    s = Svg(w, h)
    s.ellipse(w / 2, h / 2, w / 2 - 2, h / 2 - 2, fill=s.rad(w / 2, h / 2, w / 2 - 2, [(0, lighter(col, 0.5), 0.9), (0.6, col, 0.45), (1, col, 0)]))
    return s


def waffle_iron(level, open_, w=220, h=170):
    s = Svg(w, h)
    body, trim = machine_colours(level, ("#c2c4cc", GREY_DARK), ("#ffb070", "#d9743a"))
    shadow(s, w / 2, h - 8, w * 0.44, 8, 0.2)
    s.rect(20, 110, w - 40, 48, 12, fill=s.vgrad(110, 158, lighter(body, 0.2), darker(body, 0.12)), stroke=INK, sw=4)
    s.circle(w - 48, 134, 8, fill=RED if level > 1 else WHITE, stroke=INK, sw=2.5)
    # lower plate with a cone-shaped mould
    s.ellipse(w / 2, 108, w / 2 - 30, 16, fill="#5c5250", stroke=INK, sw=4)
    s.path("M%s 100 L%s 116 L%s 100 Z" % (n(w / 2 - 34), n(w / 2 + 40), n(w / 2 - 34)), fill="#3a302e")
    if open_:
        # lid tipped back
        s.path("M40 96 L60 20 C70 8 150 8 160 20 L180 96 Z", fill=s.vgrad(10, 96, lighter(body, 0.3), body), stroke=INK, sw=4)
        s.path("M70 30 L150 30 M66 50 L154 50 M62 70 L158 70", stroke=darker(body, 0.25), sw=3)
        s.path("M110 14 L110 92", stroke=darker(body, 0.25), sw=3)
    else:
        s.path("M30 108 C30 70 %s 70 %s 108 Z" % (n(w - 30), n(w - 30)), fill=s.vgrad(70, 108, lighter(body, 0.3), body), stroke=INK, sw=4)
        s.path("M%s 78 L%s 44" % (n(w / 2), n(w / 2)), stroke=INK, sw=10)
        s.rect(w / 2 - 24, 34, 48, 14, 7, fill=WOOD_DARK, stroke=INK, sw=3.5)
        s.path("M60 96 C80 86 140 86 160 96", stroke=WHITE, sw=3, op=0.4)
    if level >= 3:
        s.rect(20, 110, w - 40, 48, 12, stroke=GOLD, sw=3)
        sparkle(s, 26, 24, 9)
    return s


def cone(state, level):
    s = Svg(70, 120)
    c = tone("#f8e2b0", "#e0a050", state) if state != "raw" else "#f8e2b0"
    shadow(s, 35, 114, 18, 4, 0.16)
    s.path("M8 24 L35 112 L62 24 Z", fill=s.vgrad(24, 112, lighter(c, 0.2), darker(c, 0.1)), stroke=INK, sw=3.5)
    for i in range(5):
        y = 30 + i * 16
        s.path("M%s %s L%s %s" % (n(10 + i * 4), n(y), n(60 - i * 4 - 8), n(y + 22)), stroke=darker(c, 0.3), sw=2, op=0.7)
        s.path("M%s %s L%s %s" % (n(60 - i * 4), n(y), n(10 + i * 4 + 8), n(y + 22)), stroke=darker(c, 0.3), sw=2, op=0.7)
    s.ellipse(35, 24, 27, 8, fill=darker(c, 0.12), stroke=INK, sw=3.5)
    if state == "burnt":
        burn_marks(s, [(30, 50, 8, 5), (40, 74, 6, 4)])
    if level >= 2 and state == "done":
        s.path("M10 26 C20 34 50 34 60 26 L58 34 C48 40 22 40 12 34 Z", fill="#7a4a2a", stroke=INK, sw=2)
    if level >= 3 and state == "done":
        for x, y, cc in ((18, 34, PINK), (30, 36, YELLOW), (44, 36, BLUE), (54, 33, GREEN)):
            s.rect(x - 3, y - 1.2, 6, 2.4, 1.2, fill=cc)
        sparkle(s, 62, 8, 6)
    level_specks(s, state, level, [(26, 60), (44, 60), (30, 80), (40, 80)])
    return s


def espresso_bar(level, w=300, h=200):
    """The mocha machine group: one wide espresso bar over three cups."""
    s = Svg(w, h)
    body, trim = machine_colours(level, ("#8a5a3a", "#5a3a2a"), (PINK, PINK_DARK))
    shadow(s, w / 2, h - 8, w * 0.46, 8, 0.2)
    s.rect(10, 20, w - 20, 60, 16, fill=s.vgrad(20, 80, lighter(body, 0.25), body), stroke=INK, sw=4)
    s.rect(18, 70, w - 36, 30, 8, fill=darker(body, 0.15), stroke=INK, sw=4)
    for x in (w * 0.2, w * 0.47, w * 0.76):
        s.rect(x - 14, 96, 28, 16, 4, fill=GREY, stroke=INK, sw=3)
        s.rect(x - 4, 110, 8, 8, 2, fill=GREY_DARK, stroke=INK, sw=2)
    s.rect(6, h - 30, w - 12, 20, 8, fill=s.vgrad(h - 30, h - 10, GREY, GREY_DARK), stroke=INK, sw=4)
    for i in range(9):
        s.path("M%s %s L%s %s" % (n(20 + i * (w - 40) / 8), n(h - 26), n(20 + i * (w - 40) / 8), n(h - 14)), stroke=INK, sw=2, op=0.5)
    lamps(s, w / 2 - 20, 40, level, 7, 20)
    if level >= 3:
        s.rect(10, 20, w - 20, 60, 16, stroke=GOLD, sw=3)
        sparkle(s, w - 30, 36, 9)
    s.rect(20, 28, 120, 7, 3.5, fill=WHITE, op=0.4)
    return s


def blender(level, w=150, h=240):
    s = Svg(w, h)
    body, trim = machine_colours(level, (PINK, PINK_DARK), ("#6fe0f0", CYAN_DARK))
    shadow(s, w / 2, h - 8, w * 0.44, 8, 0.2)
    # jar
    s.path("M30 20 L120 20 L108 128 L42 128 Z", fill="#eaf7ff", stroke=INK, sw=4, fop=0.7)
    s.rect(24, 10, 102, 16, 6, fill=darker(body, 0.1), stroke=INK, sw=3.5)
    s.path("M120 40 C140 42 140 96 112 100", stroke=INK, sw=6)
    s.path("M44 34 L52 118", stroke=WHITE, sw=5, op=0.7)
    # base
    s.path("M34 128 L116 128 L128 226 L22 226 Z", fill=s.vgrad(128, 226, lighter(body, 0.25), body), stroke=INK, sw=4)
    s.circle(w / 2, 176, 18, fill=WHITE, stroke=INK, sw=3.5)
    s.path("M%s 176 L%s 164" % (n(w / 2), n(w / 2 + 8)), stroke=INK, sw=4)
    if level >= 2:
        s.path("M30 208 L120 208", stroke=trim, sw=5)
    if level >= 3:
        s.path("M34 128 L116 128 L128 226 L22 226 Z", stroke=GOLD, sw=3)
        sparkle(s, 130, 150, 9)
    return s


SHAKE_COLS = {1: "#ffb3c8", 2: "#8a5a3a", 3: "#fff1c4"}


def swirl(col, w=90, h=100):
    s = Svg(w, h)
    s.path("M10 90 L80 90 L74 10 L16 10 Z", fill=col, op=0.85)
    s.path("M20 70 C40 50 60 80 70 56 M18 44 C36 28 56 56 72 30", stroke=WHITE, sw=5, op=0.7)
    return s


def oven(level, w=240, h=200):
    s = Svg(w, h)
    body, trim = machine_colours(level, ("#f0d7b0", WOOD_DARK), (PINK, PINK_DARK))
    shadow(s, w / 2, h - 8, w * 0.44, 8, 0.2)
    s.rect(14, 20, w - 28, h - 34, 18, fill=s.vgrad(20, h - 14, lighter(body, 0.2), darker(body, 0.1)), stroke=INK, sw=4)
    s.rect(34, 60, w - 68, h - 94, 14, fill="#4a2a2a", stroke=INK, sw=4)
    s.rect(46, 72, w - 92, h - 118, 10, fill=s.vgrad(72, h - 46, "#ffb070", "#d9743a"), op=0.7)
    s.rect(60, 46, w - 120, 10, 5, fill=GREY, stroke=INK, sw=3)
    lamps(s, 34, 38, level, 5, 14)
    s.circle(w - 40, 38, 9, fill=WHITE, stroke=INK, sw=3)
    if level >= 2:
        s.path("M34 %s L%s %s" % (n(h - 26), n(w - 34), n(h - 26)), stroke=trim, sw=4)
    if level >= 3:
        s.rect(14, 20, w - 28, h - 34, 18, stroke=GOLD, sw=3)
        sparkle(s, w - 24, 10 + 16, 9)
    s.rect(22, 30, 8, h - 60, 4, fill=WHITE, op=0.35)
    return s


def cake(level, w=130, h=110):
    s = Svg(w, h)
    sponge = ("#f8d8a0", "#8a5a3a", "#ffe7c0")[level - 1]
    cream = (WHITE, "#ffd0e0", WHITE)[level - 1]
    shadow(s, w / 2, h - 8, w * 0.42, 6, 0.18)
    s.path("M14 50 L14 86 C14 100 116 100 116 86 L116 50 Z", fill=s.vgrad(50, 96, lighter(sponge, 0.15), darker(sponge, 0.1)), stroke=INK, sw=4)
    s.path("M14 68 C40 78 90 78 116 68", stroke=cream, sw=6)
    s.ellipse(65, 50, 51, 16, fill=cream, stroke=INK, sw=4)
    s.path("M16 52 C20 62 26 62 28 54 C32 64 40 64 42 56 C46 66 54 66 56 58", fill=cream, stroke=INK, sw=2.5)
    for x in (40, 65, 90)[: level + 0]:
        s.circle(x, 40, 6, fill=RED, stroke=INK, sw=2)
        s.path("M%s 34 L%s 28" % (n(x), n(x + 3)), stroke=GREEN_DARK, sw=2)
    if level >= 3:
        s.rect(60, 14, 8, 22, 2, fill=PINK, stroke=INK, sw=2)
        s.path("M64 6 C58 12 64 14 64 14 C64 14 70 12 64 6 Z", fill=GOLD, stroke=GOLD_DARK, sw=1.5)
        sparkle(s, w - 12, 16, 7)
    s.rect(22, 60, 6, 24, 3, fill=WHITE, op=0.4)
    return s


def soft_serve_machine(level, w=180, h=240):
    s = Svg(w, h)
    body, trim = machine_colours(level, ("#ffd0e0", PINK_DARK), ("#cfe6ff", BLUE_DARK))
    shadow(s, w / 2, h - 8, w * 0.44, 8, 0.2)
    s.rect(20, 14, w - 40, 100, 22, fill=s.vgrad(14, 114, lighter(body, 0.3), body), stroke=INK, sw=4)
    s.rect(40, 30, w - 80, 40, 10, fill=WHITE, stroke=INK, sw=3)
    s.path("M%s 64 C%s 40 %s 40 %s 64" % (n(w / 2 - 16), n(w / 2 - 10), n(w / 2 + 10), n(w / 2 + 16)), fill="#fff7e6", stroke=INK, sw=2.5)
    s.path("M%s 114 L%s 114 L%s 134 L%s 134 Z" % (n(w / 2 - 18), n(w / 2 + 18), n(w / 2 + 10), n(w / 2 - 10)), fill=GREY, stroke=INK, sw=3.5)
    s.rect(w / 2 + 20, 96, 40, 10, 5, fill=RED if level > 1 else GREY_DARK, stroke=INK, sw=3)
    s.rect(14, 196, w - 28, 30, 10, fill=s.vgrad(196, 226, lighter(body, 0.1), darker(body, 0.15)), stroke=INK, sw=4)
    s.rect(28, 108, 12, 92, 4, fill=darker(body, 0.1), stroke=INK, sw=3)
    s.rect(w - 40, 108, 12, 92, 4, fill=darker(body, 0.1), stroke=INK, sw=3)
    if level >= 2:
        s.path("M24 206 L%s 206" % n(w - 24), stroke=trim, sw=4)
    if level >= 3:
        s.rect(20, 14, w - 40, 100, 22, stroke=GOLD, sw=3)
        sparkle(s, w - 26, 24, 9)
    return s


def sundae(level, full=True, w=100, h=120):
    s = Svg(w, h)
    glass = ("#eaf7ff", "#ffe8f0", "#fff4d0")[level - 1]
    shadow(s, w / 2, h - 6, 30, 5, 0.18)
    s.rect(w / 2 - 20, h - 16, 40, 8, 4, fill=glass, stroke=INK, sw=3)
    s.path("M%s %s L%s %s" % (n(w / 2), n(h - 16), n(w / 2), n(h - 34)), stroke=INK, sw=9)
    s.path("M%s %s L%s %s" % (n(w / 2), n(h - 16), n(w / 2), n(h - 34)), stroke=glass, sw=4)
    if full:
        s.path("M22 62 C14 40 34 26 50 30 C66 26 86 40 78 62 Z", fill=WHITE, stroke=INK, sw=3.5)
        s.path("M30 44 C28 30 46 16 54 22 C62 14 74 30 70 44 Z", fill="#fff7e6", stroke=INK, sw=3)
        s.path("M44 26 C44 10 60 12 52 2", stroke=INK, sw=6)
        s.path("M44 26 C44 10 60 12 52 2", stroke="#fff7e6", sw=3)
        if level >= 2:
            s.path("M26 52 C34 58 40 46 48 54 C56 46 64 58 74 50", stroke="#7a4a2a", sw=5)
        if level >= 3:
            s.circle(66, 24, 7, fill=RED, stroke=INK, sw=2)
            sparkle(s, w - 10, 12, 7)
    s.path("M16 58 C18 84 34 88 50 88 C66 88 82 84 84 58 Z", fill=glass, stroke=INK, sw=3.5, fop=0.85)
    s.path("M24 64 C26 78 34 82 40 82", stroke=WHITE, sw=4, op=0.7)
    return s


def soft_stream(w=30, h=70):
    s = Svg(w, h)
    s.path("M%s 0 C%s 20 %s 40 %s %s" % (n(w / 2 - 6), n(w / 2 - 8), n(w / 2 + 8), n(w / 2 - 4), n(h)), stroke=INK, sw=14)
    s.path("M%s 0 C%s 20 %s 40 %s %s" % (n(w / 2 - 6), n(w / 2 - 8), n(w / 2 + 8), n(w / 2 - 4), n(h)), stroke="#fff7e6", sw=9)
    return s


def cream_top(level):
    s = Svg(80, 50)
    c = (WHITE, "#ffe0ec", "#fff6dc")[level - 1]
    s.path("M10 40 C4 26 20 18 30 22 C32 8 52 6 56 18 C70 14 78 30 70 40 Z", fill=c, stroke=INK, sw=3)
    s.path("M24 30 C30 26 36 28 40 24", stroke=darker(c, 0.15), sw=2)
    if level >= 3:
        sparkle(s, 72, 8, 6)
    return s


def sprinkles(level):
    s = Svg(80, 40)
    cols = (PINK, BLUE, YELLOW, GREEN, PURPLE, WHITE)
    pts = [(14, 20, 20), (26, 12, -30), (34, 26, 60), (46, 16, 10), (56, 28, -50), (64, 14, 40), (22, 30, -10), (50, 8, 70), (70, 24, 0)]
    for i, (x, y, a) in enumerate(pts[: 5 + level]):
        s.begin("rotate(%d %s %s)" % (a, n(x), n(y)))
        s.rect(x - 5, y - 2, 10, 4, 2, fill=cols[i % 6], stroke=INK, sw=1)
        s.end()
    if level >= 3:
        sparkle(s, 72, 6, 5)
    return s


def cherries(level):
    s = Svg(60, 60)
    for i, (x, y) in enumerate(((24, 40), (38, 36), (30, 44))[: level]):
        s.path("M%s %s C%s %s %s %s %s %s" % (n(x), n(y - 10), n(x), n(y - 24), n(x + 10), n(y - 30), n(x + 14), n(y - 34)), stroke=GREEN_DARK, sw=3)
        s.circle(x, y, 10, fill=s.rad(x - 3, y - 3, 12, [(0, "#ff7b6b"), (1, RED_DARK)]), stroke=INK, sw=2.5)
        s.ellipse(x - 3, y - 4, 3, 2, fill=WHITE, op=0.7)
    if level >= 3:
        sparkle(s, 52, 8, 6)
    return s


def sel_drizzle_bowl(level, col):
    def d(s):
        s.ellipse(70, 54, 48, 13, fill=col)
        s.path("M36 52 C50 46 60 56 74 50 C86 46 96 54 104 50", stroke=lighter(col, 0.35), sw=4)
        s.path("M96 40 L118 6", stroke=INK, sw=10)
        s.path("M96 40 L118 6", stroke=GREY, sw=5)
        s.ellipse(94, 44, 10, 5, fill=GREY, stroke=INK, sw=2.5)
    return _bowl(level, d)


def r2_background():
    def deco(s):
        for wx in (80, 940):
            window(s, wx, 70, 260, 190, sky=("#ffd0e0", "#fff4f8"), awning=(PINK, WHITE))
        # a shelf of cakes behind glass
        s.rect(470, 50, 340, 230, 20, fill="#f0d7b0", stroke=INK, sw=6)
        s.rect(486, 66, 308, 198, 12, fill="#fff4f8", stroke=INK, sw=3)
        s.path("M486 164 L794 164", stroke=INK, sw=5)
        inline_svg(s, cake(2), 500, 62, 0.8)
        inline_svg(s, cake(3), 590, 56, 0.8)
        inline_svg(s, cake(1), 680, 62, 0.8)
        for i, x in enumerate((500, 560, 620, 680, 740)):
            inline_svg(s, donut("done", 1 + i % 3), x, 200, 0.5)
        # bunting of hearts
        s.path("M0 4 C320 26 960 26 1280 4", stroke=INK, sw=3)
        for i in range(16):
            x = 40 + i * 80
            y = 4 + 16 * math.sin(math.pi * x / 1280)
            s.path(heart_d(x, y + 12, 11), fill=(PINK, WHITE, "#c8a8f0")[i % 3], stroke=INK, sw=2.5)
    return room("#fff4f0", "#ffe0e8", "#ffe8ee", "#f7a8c0", "#d87898", "#e8c8a0", "#c8a078", deco)


def build_r2(root, out):
    b = Bundle("prefabs/rusterant/restaurant2/", "Restaurant 2: the Sweet Bakery")
    b.notes = [
        "The kitchen: the **Donut Fryer** (`DonutElement`), the **Macaroon Oven** (`MacaroonGillElement`), the **Cone",
        "Iron** (`ConeMechine`), the **Mocha Bar** (`MochaElement`, one picture for its group of three), the **Shake",
        "Blender** (`FlatScreemElement`), the **Cake Oven** (`CakePlateMaker`) and the **Sundae Maker** (`SudeaElement`);",
        "cakes and sundaes take cream, sprinkles, cherries and chocolate sauce.",
        "",
        "Suggested wiring (field = sprite):",
        "",
        "- `DonutElement`: `donut` with `donut_cook`/`donut_complete`/`donut_overcook` = `donut_cooking_1`/`donut_done_1`/",
        "  `donut_burnt_1` (single sprites; the `_2`, `_3` looks are for tables of higher food levels and order boxes);",
        "  `anim` = `donut_bubbles`; `smoke` = `smoke`; machine picture `donut_fryer_1..3`. The donut sits at (0, 33.6)",
        "  over the fryer's oil.",
        "- `MacaroonGillElement`: `anim` = the figure `MacaroonBake` (green = normal, red = ultra cooker); `smoke`;",
        "  machine picture `macaroon_grill_1..3`.",
        "- `ConeMechine`: own image with `levelOpens` = `cone_maker_open_1..3`, `levelClose` = `cone_maker_closed_1..3`;",
        "  `ultraCook` = `cone_ultra`; `food` = the figure `ConeFood` (\"Cooking\": the finished cone steaming; \"Failure\":",
        "  burnt); `smoke`.",
        "- `MochaElement`: group picture `mocha_machine_1..3` (300x200, three spouts over the group's cup places);",
        "  `cup` with `nullCups` = `mocha_cup_empty_1..3`, `fullCups` = `mocha_cup_1..3`; `tea` = `mocha_stream`.",
        "- `FlatScreemElement`: own image `levelMechines` = `blender_1..3`; `cup` with `levelCups` = `shake_cup_empty_1..3`,",
        "  `levelDrinks` = `shake_1..3`; `anim` = the figure `ShakeBlend` (in the blender's jar).",
        "- `CakePlateMaker`: `anim` = the figure `CakeOven` (draws the oven itself, `cake_oven_N` by machine level).",
        "- `SudeaElement`: `anim` = the figure `SundaeMaker` (draws the machine itself, `sundae_machine_N`).",
        "- Order boxes stack `plate_N` with `cake_N` or `sundae_N` and the toppings `cream_N`, `sprinkles_N`, `cherry_N`,",
        "  `choco_N`; `donut_done_N`, `macaroon_done_N`, `cone_done_N`, `mocha_cup_N` and `shake_N` stand alone.",
    ]
    put_cooked(b, root, out, [
        ("donut", donut, "Donut"),
        ("macaroon", macaroon, "Macaroon"),
    ])
    for lv in LEVELS:
        b.put(root, out, "cone_done_%d" % lv, cone("done", lv), "Waffle cone, done, food level %d" % (lv - 1))
        b.put(root, out, "cone_burnt_%d" % lv, cone("burnt", lv), "Waffle cone, burnt, food level %d" % (lv - 1))
        b.put(root, out, "donut_fryer_%d" % lv, tub_fryer(lv), "Donut Fryer, machine level %d" % (lv - 1))
        b.put(root, out, "macaroon_grill_%d" % lv, baking_tray(lv), "Macaroon Oven, machine level %d" % (lv - 1))
        b.put(root, out, "cone_maker_open_%d" % lv, waffle_iron(lv, True), "Cone Iron, open (`levelOpens`), machine level %d" % (lv - 1))
        b.put(root, out, "cone_maker_closed_%d" % lv, waffle_iron(lv, False), "Cone Iron, closed while baking (`levelClose`), machine level %d" % (lv - 1))
        b.put(root, out, "mocha_machine_%d" % lv, espresso_bar(lv), "Mocha Bar group picture, machine level %d" % (lv - 1))
        b.put(root, out, "mocha_cup_empty_%d" % lv, cup_figure(lv, False, body=(WHITE, "#ffe0ec", "#ffe7a0")[lv - 1], shape="mug"), "Empty mocha mug, food level %d" % (lv - 1))
        b.put(root, out, "mocha_cup_%d" % lv, cup_figure(lv, True, body=(WHITE, "#ffe0ec", "#ffe7a0")[lv - 1], drink="#7a4a2a", foam=(None, "#f3dcb4", WHITE)[lv - 1], shape="mug"), "Full mocha mug, food level %d" % (lv - 1))
        b.put(root, out, "blender_%d" % lv, blender(lv), "Shake Blender, machine level %d" % (lv - 1))
        b.put(root, out, "shake_cup_empty_%d" % lv, cup_figure(lv, False, shape="glass", h=110), "Empty milkshake glass, food level %d" % (lv - 1))
        b.put(root, out, "shake_%d" % lv, cup_figure(lv, True, drink=SHAKE_COLS[lv], foam=WHITE, shape="glass", straw=(PINK, RED, GOLD)[lv - 1], h=110), "Milkshake, food level %d" % (lv - 1))
        b.put(root, out, "shake_swirl_%d" % lv, swirl(SHAKE_COLS[lv]), "Shake spinning in the blender's jar (part of `ShakeBlend`), food level %d" % (lv - 1))
        b.put(root, out, "cake_oven_%d" % lv, oven(lv), "Cake Oven, machine level %d (part of `CakeOven`)" % (lv - 1))
        b.put(root, out, "cake_%d" % lv, cake(lv), "Cake (the Cake Oven's plate food), machine level %d" % (lv - 1))
        b.put(root, out, "sundae_machine_%d" % lv, soft_serve_machine(lv), "Sundae Maker, machine level %d (part of `SundaeMaker`)" % (lv - 1))
        b.put(root, out, "sundae_%d" % lv, sundae(lv), "Sundae (the Sundae Maker's plate food), machine level %d" % (lv - 1))
        b.put(root, out, "sundae_cup_empty_%d" % lv, sundae(lv, False), "Empty sundae glass under the nozzle, machine level %d" % (lv - 1))
        b.put(root, out, "cream_%d" % lv, cream_top(lv), "Whipped cream topping, food level %d" % (lv - 1))
        b.put(root, out, "sprinkles_%d" % lv, sprinkles(lv), "Sprinkles topping, food level %d" % (lv - 1))
        b.put(root, out, "cherry_%d" % lv, cherries(lv), "Cherry topping, food level %d" % (lv - 1))
        b.put(root, out, "choco_%d" % lv, drizzle("#6a3a20", lv, 100, 40), "Chocolate sauce topping, food level %d" % (lv - 1))
        b.put(root, out, "sel_cream_%d" % lv, sel_food(lv, lambda lv=lv: cream_top(lv), 0.8, ((38, 14),)), "Cream bowl: ingredient selection, food level %d" % (lv - 1))
        b.put(root, out, "sel_sprinkles_%d" % lv, sel_food(lv, lambda lv=lv: sprinkles(lv), 0.8, ((26, 28), (48, 22))), "Sprinkles bowl: ingredient selection, food level %d" % (lv - 1))
        b.put(root, out, "sel_cherry_%d" % lv, sel_food(lv, lambda lv=lv: cherries(3), 0.7, ((24, 12), (62, 14))), "Cherry bowl: ingredient selection, food level %d" % (lv - 1))
        b.put(root, out, "sel_choco_%d" % lv, sel_drizzle_bowl(lv, "#6a3a20"), "Chocolate sauce pot: ingredient selection, food level %d" % (lv - 1))
        b.put(root, out, "sel_donut_%d" % lv, sel_food(lv, lambda lv=lv: donut("raw", lv), 0.55, ((30, 20), (50, 30))), "Donut dough rings: selection for the Donut Fryer, food level %d" % (lv - 1))
        b.put(root, out, "sel_macaroon_%d" % lv, sel_food(lv, lambda lv=lv: macaroon("raw", lv), 0.6, ((22, 22), (60, 20), (40, 30))), "Macaroon shells: selection for the Macaroon Oven, food level %d" % (lv - 1))
        b.put(root, out, "sel_cone_%d" % lv, sel_drizzle_bowl(lv, "#f8e2b0"), "Waffle batter: selection for the Cone Iron, food level %d" % (lv - 1))
        b.put(root, out, "plate_%d" % lv, plate_svg(lv, rim_cols=(WHITE, "#ffe0ec", "#fff1c4"), trim=(None, PINK, GOLD)), "Serving plate, machine level %d" % (lv - 1))
        b.put(root, out, "plate_stand_%d" % lv, stand_svg(lv, tops=("#f7a8c0", "#cfe6ff", "#e6e9f0")), "Plate station under the plates, machine level %d" % (lv - 1))
    b.put(root, out, "donut_bubbles", bubbles(), "Oil bubbling round a frying donut (`anim` of `DonutElement`)")
    b.put(root, out, "macaroon_glow_green", glow(GREEN), "Baking glow of the macaroon oven (part of `MacaroonBake`)")
    b.put(root, out, "macaroon_glow_red", glow(RED), "Ultra-cooker glow of the macaroon oven (part of `MacaroonBake`)")
    b.put(root, out, "cone_ultra", ultra_glow(220, 170, 100), "Ultra cooker glow over the Cone Iron (`ultraCook`)")
    b.put(root, out, "mocha_stream", stream("#7a4a2a", 20, 60), "Mocha pouring from a spout (`tea`)")
    b.put(root, out, "soft_serve", soft_stream(), "Soft-serve ribbon from the nozzle (part of `SundaeMaker`)")
    b.put(root, out, "oven_glow", glow("#ffb070", 160, 110), "Heat glow in the oven window (part of `CakeOven`)")
    common_bits(b, root, out, PINK)
    b.put(root, out, "kitchen_table", worktop("#fff4f8", "#f3d7e0", "#f7a8c0", "#c87898", "#ffc0d4", "#b86888"), "The worktop across the bottom of the level, 1280x250")
    b.put(root, out, "background", r2_background(), "Restaurant background (wall, windows, cake shelf, floor), 1280x720")
    b.put(root, out, "customer_counter", counter_svg("#fff1c4", "#f0d08a", "#a67bf0", "#7049c2", "#c0a0f8"), "The bar customers stand behind, 1280x100, drawn over the customers")
    for f in (macaroon_figure(), cone_figure(), shake_figure(), cake_figure(), sundae_figure()):
        b.figure(root, out, f)
    write(root, b.folder + "ART.md", b.art_md(), out)


def macaroon_figure():
    f = Figure("macaroon_anim", "MacaroonBake", (120, 90), "macaroons baking on the Macaroon Oven (`anim` of `MacaroonGillElement`); \"green\" clips for a normal oven, \"red\" clips for an ultra cooker.")
    f.part("Glow", "macaroon_glow_green", (120, 70), (0, -6))
    f.part("Macaroon", "macaroon_raw_1", (90, 74), (0, 4))
    for c in ("green", "red"):
        g = "macaroon_glow_" + c
        f.clip(c + "Begin", 0.4, {
            "Glow": off(),
            "Macaroon": on("macaroon_raw_1", scale=[k(0, [0.4, 0.4], "OutBack"), k(0.4, [1, 1])])})
        f.clip(c + "Cooking", 1.0, {
            "Glow": on(g, alpha=pulse(1.0, 0.3, 0.9)),
            "Macaroon": on("macaroon_cooking_1", scale=pulse(1.0, [1, 1], [1.05, 1.08]))})
        f.clip(c + "Done", 0.5, {
            "Glow": on(g, visible=(c == "red"), alpha=[k(0, 0.8)]),
            "Macaroon": on("macaroon_done_1", scale=[k(0, [1.15, 0.85], "OutBack"), k(0.5, [1, 1])])})
        f.clip(c + "Fail", 0.6, {
            "Glow": off(),
            "Macaroon": on("macaroon_burnt_1", rotation=[k(0, 0), k(0.1, -6), k(0.2, 6), k(0.3, -4), k(0.4, 3), k(0.6, 0)])})
    return f


def cone_figure():
    f = Figure("cone_anim", "ConeFood", (90, 150), "the finished cone over the Cone Iron (`food` of `ConeMechine`).")
    f.part("Cone", "cone_done_1", (70, 120), (0, 0))
    f.part("Steam", "steam", (80, 100), (0, 60), 0.5)
    f.clip("Cooking", 1.2, {
        "Cone": on("cone_done_1", rotation=pulse(1.2, -3, 3)),
        "Steam": on(alpha=pulse(1.2, 0.2, 0.9), position=[k(0, [0, 56]), k(1.2, [0, 70])])})
    f.clip("Failure", 1.0, {
        "Cone": on("cone_burnt_1", rotation=[k(0, 0)]),
        "Steam": off()})
    return f


def shake_figure():
    f = Figure("shake_anim", "ShakeBlend", (90, 110), "the shake spinning in the blender's jar (`anim` of `FlatScreemElement`).")
    f.part("Swirl", "shake_swirl_1", (90, 100), (0, 0))
    f.part("Splash", "cream_1", (80, 50), (0, 50), 0.6)
    for lv in LEVELS:
        f.clip("animation%d" % lv, 0.6, {
            "Swirl": on("shake_swirl_%d" % lv, scale=[k(0, [1, 1]), k(0.15, [-1, 1]), k(0.3, [1, 1]), k(0.45, [-1, 1]), k(0.6, [1, 1])]),
            "Splash": on("cream_%d" % lv, position=pulse(0.6, [0, 46], [0, 56]), alpha=pulse(0.6, 0.6, 1))})
    return f


def cake_figure():
    f = Figure("cake_anim", "CakeOven", (240, 220), "the Cake Oven baking (`anim` of `CakePlateMaker`); the oven picture follows the machine level.")
    f.part("Oven", "cake_oven_1", (240, 200), (0, 0))
    f.part("Glow", "oven_glow", (160, 110), (0, -12))
    f.part("Cake", "cake_1", (130, 110), (0, -20))
    for lv in LEVELS:
        f.clip("Cooking%d" % lv, 1.0, {
            "Oven": on("cake_oven_%d" % lv),
            "Glow": on(alpha=pulse(1.0, 0.3, 1)),
            "Cake": off()})
        f.clip("Done%d" % lv, 0.5, {
            "Oven": on("cake_oven_%d" % lv),
            "Glow": off(),
            "Cake": on("cake_%d" % lv, scale=[k(0, [0.6, 0.6], "OutBack"), k(0.5, [1, 1])])})
    return f


def sundae_figure():
    f = Figure("sundae_anim", "SundaeMaker", (180, 240), "the Sundae Maker swirling a sundae (`anim` of `SudeaElement`); the machine picture follows the machine level.")
    f.part("Machine", "sundae_machine_1", (180, 240), (0, 0))
    f.part("Swirl", "soft_serve", (30, 40), (0, -30))
    f.part("Cup", "sundae_cup_empty_1", (100, 120), (0, -48))
    for lv in LEVELS:
        f.clip("Cooking_%d" % lv, 0.8, {
            "Machine": on("sundae_machine_%d" % lv),
            "Swirl": on(scale=pulse(0.8, [1, 1], [-1, 1])),
            "Cup": on("sundae_cup_empty_%d" % lv)})
        f.clip("Done_%d" % lv, 1.2, {
            "Machine": on("sundae_machine_%d" % lv),
            "Swirl": off(),
            "Cup": on("sundae_%d" % lv, scale=pulse(1.2, [1, 1], [1.04, 0.97]))})
    return f


# ---------------------------------------------------------------------------
# restaurant 3: the Noodle House
# ---------------------------------------------------------------------------

def noodles(state, level, w=150, h=70):
    s = Svg(w, h)
    c = {"raw": "#fff2c8", "cooking": "#ffe89a", "done": "#ffd76a", "burnt": "#a07040"}[state]
    broth = ("#f3c070", "#e8a050", "#d98a3a")[level - 1]
    if state != "raw":
        s.ellipse(w / 2, h / 2 + 6, w / 2 - 8, h / 2 - 14, fill=broth if state != "burnt" else "#5a3a2a", op=0.85)
    for i in range(7):
        y = 18 + i * 6
        x0 = 18 + (i % 2) * 8
        d = "M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s" % (n(x0), n(y), n(x0 + 20), n(y - 10), n(x0 + 34), n(y + 10), n(w / 2), n(y),
                                                        n(w / 2 + 20), n(y - 10), n(w - x0 - 24), n(y + 10), n(w - x0), n(y))
        s.path(d, stroke=darker(c, 0.55), sw=5.5)
        s.path(d, stroke=c, sw=3.5)
    if state == "burnt":
        burn_marks(s, [(w * 0.3, 34, 12, 5), (w * 0.64, 40, 10, 4)])
    if level >= 2 and state == "raw":
        s.rect(w / 2 - 8, 12, 16, 46, 4, fill=(None, BLUE, GOLD)[level - 1], stroke=INK, sw=2.5)
    if level >= 2 and state in ("cooking", "done"):
        for x in (w * 0.28, w * 0.7):
            s.circle(x, 24, 5, fill="#8fd36a", stroke=INK, sw=1.5)
    if level >= 3 and state == "done":
        s.ellipse(w * 0.5, 20, 12, 8, fill=WHITE, stroke=INK, sw=2)
        s.ellipse(w * 0.5, 21, 5, 4, fill="#ffb020")
        sparkle(s, w - 10, 10, 7)
    level_specks(s, state, level, [(w * 0.1, 50), (w * 0.9, 50), (w * 0.2, 58), (w * 0.8, 58)])
    return s


def pot(level, w=220, h=170, col=None):
    """A stock pot on a burner, open at the top."""
    s = Svg(w, h)
    body, trim = col or machine_colours(level, ("#c2c4cc", GREY_DARK), ("#4a4a5c", "#2e2e3a"))
    shadow(s, w / 2, h - 8, w * 0.44, 8, 0.2)
    s.rect(30, h - 40, w - 60, 30, 10, fill=s.vgrad(h - 40, h - 10, "#9aa0ac", "#5c6270"), stroke=INK, sw=4)
    for x in (w * 0.3, w * 0.5, w * 0.7):
        s.circle(x, h - 25, 5, fill=RED if level == 3 else GREY_DARK, stroke=INK, sw=2)
    for x in (12, w - 12):
        s.path("M%s 56 L%s 56" % (n(x - 6 if x < w / 2 else x + 6), n(x + 18 if x < w / 2 else x - 18)), stroke=INK, sw=12)
        s.path("M%s 56 L%s 56" % (n(x - 6 if x < w / 2 else x + 6), n(x + 18 if x < w / 2 else x - 18)), stroke=darker(body, 0.2), sw=6)
    s.path("M22 42 L22 %s C22 %s %s %s %s %s L%s 42 Z" % (n(h - 48), n(h - 36), n(w - 22), n(h - 36), n(w - 22), n(h - 48), n(w - 22)),
           fill=s.vgrad(42, h - 40, lighter(body, 0.25), darker(body, 0.1)), stroke=INK, sw=4)
    s.ellipse(w / 2, 42, w / 2 - 22, 16, fill=darker(body, 0.35), stroke=INK, sw=4)
    s.ellipse(w / 2, 45, w / 2 - 32, 10, fill="#6aa8c8" if level < 3 else "#e8a050", op=0.6)
    if level >= 2:
        s.path("M22 %s C60 %s %s %s %s %s" % (n(h - 76), n(h - 64), n(w - 60), n(h - 64), n(w - 22), n(h - 76)), stroke=trim if level == 2 else GOLD, sw=5)
    if level >= 3:
        s.ellipse(w / 2, 42, w / 2 - 22, 16, stroke=GOLD, sw=3)
        sparkle(s, w - 20, 20, 9)
    s.rect(32, 60, 8, h - 120, 4, fill=WHITE, op=0.35)
    return s


def broth(col="#6aa8c8", w=170, h=40):
    s = Svg(w, h)
    s.ellipse(w / 2, h / 2, w / 2 - 4, h / 2 - 4, fill=col, op=0.75)
    for x, y, r in ((0.2, 0.5, 4), (0.4, 0.35, 3), (0.6, 0.6, 5), (0.8, 0.4, 3)):
        s.circle(w * x, h * y, r, fill=WHITE, op=0.7)
    return s


def sukiyaki_pan(ultra=False, w=240, h=140):
    s = Svg(w, h)
    shadow(s, w / 2, h - 8, w * 0.44, 8, 0.2)
    s.rect(40, h - 40, w - 80, 30, 10, fill=s.vgrad(h - 40, h - 10, "#9aa0ac", "#5c6270"), stroke=INK, sw=4)
    body = "#3d3a40" if not ultra else "#2e4e74"
    for x in (16, w - 16):
        s.circle(x, 62, 12, stroke=INK, sw=10)
        s.circle(x, 62, 12, stroke=darker(body, 0.1), sw=5)
    s.path("M20 56 C24 100 50 108 %s 108 C%s 108 %s 100 %s 56 Z" % (n(w / 2), n(w - 50), n(w - 24), n(w - 20)), fill=s.vgrad(56, 108, lighter(body, 0.2), darker(body, 0.2)), stroke=INK, sw=4)
    s.ellipse(w / 2, 56, w / 2 - 20, 22, fill=body, stroke=INK, sw=4)
    s.ellipse(w / 2, 58, w / 2 - 32, 15, fill=lighter(body, 0.12))
    if ultra:
        s.ellipse(w / 2, 56, w / 2 - 12, 26, stroke="#7fd8ff", sw=5, op=0.8)
        for x, y in ((34, 26), (w - 34, 28), (w / 2, 18)):
            s.poly(star_pts(x, y, 10, 4), fill=WHITE, stroke="#4fb1f2", sw=2)
    s.path("M40 84 C70 98 %s 98 %s 84" % (n(w - 70), n(w - 40)), stroke=WHITE, sw=4, op=0.25)
    return s


def sukiyaki(state, level, w=180, h=60):
    """The sukiyaki's contents: beef, tofu, leek and mushrooms in sauce."""
    s = Svg(w, h)
    if state == "raw":
        sauce = "#c8904a"
    else:
        sauce = {"cooking": "#a8602a", "done": "#8a4a20", "burnt": "#3a2418"}[state]
    s.ellipse(w / 2, h / 2 + 4, w / 2 - 6, h / 2 - 8, fill=sauce, op=0.9)
    beef = tone("#f08a8a", "#9a5040", state)
    for x, y in ((0.28, 0.45), (0.62, 0.4)):
        s.path("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % tuple(n(v) for v in (
            w * x - 24, h * y, w * x - 16, h * y - 14, w * x + 16, h * y - 14, w * x + 24, h * y,
            w * x + 16, h * y + 12, w * x - 16, h * y + 12, w * x - 24, h * y)), fill=beef, stroke=INK, sw=2.5)
        s.path("M%s %s L%s %s" % (n(w * x - 12), n(h * y - 2), n(w * x + 10), n(h * y + 2)), stroke=WHITE if state == "raw" else lighter(beef, 0.3), sw=2, op=0.7)
    tofu = tone("#fffbe8", "#f4d8a0", state)
    s.rect(w * 0.42, h * 0.5, 22, 16, 3, fill=tofu, stroke=INK, sw=2.5)
    s.rect(w * 0.8 - 10, h * 0.42, 20, 14, 3, fill=tofu, stroke=INK, sw=2.5)
    s.circle(w * 0.14, h * 0.58, 8, fill=tone("#fff2c8", "#c8985a", state), stroke=INK, sw=2.5)
    s.circle(w * 0.14, h * 0.58, 3.5, fill=tone("#d8f0a0", "#8ab050", state))
    if level >= 2 and state != "burnt":
        s.ellipse(w * 0.52, h * 0.32, 10, 7, fill="#c8904a", stroke=INK, sw=2)
        s.path("M%s %s L%s %s" % (n(w * 0.52), n(h * 0.32 + 6), n(w * 0.52), n(h * 0.32 + 14)), stroke=INK, sw=3)
    if level >= 3 and state == "done":
        s.ellipse(w * 0.36, h * 0.72, 10, 6, fill=WHITE, stroke=INK, sw=2)
        s.circle(w * 0.36, h * 0.72, 3.5, fill="#ffb020")
        sparkle(s, w - 12, 10, 7)
    if state == "burnt":
        burn_marks(s, [(w * 0.3, h * 0.45, 12, 5), (w * 0.66, h * 0.5, 10, 4)])
    level_specks(s, state, level, [(w * 0.08, h * 0.45), (w * 0.92, h * 0.5), (w * 0.3, h * 0.8), (w * 0.7, h * 0.8)])
    return s


def tamago(state, level, w=120, h=64):
    s = Svg(w, h)
    egg = tone("#fff2a0", "#ffd04a", state) if state != "raw" else "#ffe680"
    shadow(s, w / 2, h - 8, w * 0.42, 5, 0.15)
    if state == "raw":
        s.path("M14 30 C10 16 40 10 60 14 C86 8 112 18 104 34 C110 50 70 54 52 50 C30 54 8 46 14 30 Z", fill="#fffbe8", stroke=INK, sw=3.5)
        s.circle(50, 30, 11, fill="#ffc83d", stroke=INK, sw=2.5)
        s.circle(76, 28, 10, fill="#ffc83d", stroke=INK, sw=2.5)
        if level >= 3:
            sparkle(s, 110, 10, 6)
        level_specks(s, state, level, [(30, 40), (88, 40), (60, 44), (96, 30)])
        return s
    s.rect(12, 14, w - 24, 38, 12, fill=s.vgrad(14, 52, lighter(egg, 0.3), egg), stroke=INK, sw=4)
    for x in (40, 64, 88):
        s.path("M%s 16 L%s 50" % (n(x), n(x)), stroke=darker(egg, 0.12), sw=3)
    if state in ("cooking", "done"):
        s.path("M18 44 C40 48 80 48 %s 44" % n(w - 18), stroke=darker(egg, 0.2 if state == "done" else 0.1), sw=4, op=0.6)
    if state == "burnt":
        burn_marks(s, [(36, 32, 12, 6), (78, 28, 12, 6), (60, 44, 8, 3)])
    if level >= 2 and state == "done":
        s.path("M16 30 L%s 30" % n(w - 16), stroke="#8fd36a", sw=3, op=0.8)
    if level >= 3 and state == "done":
        s.rect(w / 2 - 8, 8, 16, 48, 3, fill="#2e4a2e", stroke=INK, sw=2.5)
        sparkle(s, w - 8, 10, 6)
    s.rect(20, 18, 40, 5, 2.5, fill=WHITE, op=0.5)
    level_specks(s, state, level, [(22, 48), (98, 48), (50, 50), (72, 50)])
    return s


def square_pan(level, w=220, h=130):
    s = Svg(w, h)
    body, trim = machine_colours(level, ("#4b4f5c", "#2e2a30"), ("#c87a3a", "#8a4a20"))
    shadow(s, w / 2, h - 8, w * 0.42, 8, 0.2)
    s.rect(40, h - 40, w - 80, 30, 10, fill=s.vgrad(h - 40, h - 10, "#9aa0ac", "#5c6270"), stroke=INK, sw=4)
    s.path("M%s 60 L%s 80" % (n(w - 40), n(w - 4)), stroke=INK, sw=16)
    s.path("M%s 60 L%s 80" % (n(w - 40), n(w - 4)), stroke=WOOD if level < 3 else "#3a2a22", sw=9)
    s.path("M18 44 L%s 44 L%s 90 L28 90 Z" % (n(w - 48), n(w - 58)), fill=s.vgrad(44, 90, lighter(body, 0.2), darker(body, 0.2)), stroke=INK, sw=4)
    s.path("M24 48 L%s 48 L%s 70 L30 70 Z" % (n(w - 54), n(w - 60)), fill=lighter(body, 0.15))
    if level >= 2:
        s.path("M28 84 L%s 84" % n(w - 58), stroke=trim if level == 2 else GOLD, sw=4)
    if level >= 3:
        s.path("M18 44 L%s 44 L%s 90 L28 90 Z" % (n(w - 48), n(w - 58)), stroke=GOLD, sw=3)
        sparkle(s, 20, 24, 9)
    return s


def pork(state, level, w=130, h=70):
    """Chashu slices: rolled pork belly, sliced."""
    s = Svg(w, h)
    meat = tone("#f6b0a8", "#c8784a", state)
    fat = tone("#fff4ea", "#f8dcae", state)
    shadow(s, w / 2, h - 6, w * 0.42, 5, 0.15)
    for i, x in enumerate((38, 66, 94)[: 2 + (level >= 2)]):
        y = 36 - (i % 2) * 4
        s.ellipse(x, y, 26, 20, fill=meat, stroke=INK, sw=3.5)
        s.path("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s" % (n(x - 14), n(y), n(x - 14), n(y - 12), n(x + 12), n(y - 12), n(x + 12), n(y),
                                                          n(x + 12), n(y + 8), n(x - 6), n(y + 8), n(x - 4), n(y)), stroke=fat, sw=4)
        if state in ("cooking", "done"):
            s.ellipse(x, y, 24, 18, stroke=darker(meat, 0.3), sw=3, op=0.7)
    if state == "burnt":
        burn_marks(s, [(40, 34, 12, 6), (76, 38, 10, 6)])
    if level >= 3 and state == "done":
        s.path("M20 20 C40 10 90 10 110 22", stroke="#8a4a20", sw=4, op=0.6)
        sparkle(s, w - 10, 10, 7)
    level_specks(s, state, level, [(24, 54), (108, 50), (52, 58), (84, 58)])
    return s


def tea_counter(level, w=260, h=300):
    """The cherry-blossom tea group picture: a tea urn on a stepped stand."""
    s = Svg(w, h)
    body, trim = machine_colours(level, ("#e8d0b0", WOOD_DARK), (PINK, PINK_DARK))
    shadow(s, w / 2, h - 8, w * 0.46, 10, 0.2)
    s.rect(16, 150, w - 32, 140, 14, fill=s.vgrad(150, 290, lighter(body, 0.2), darker(body, 0.15)), stroke=INK, sw=4)
    s.rect(16, 200, w - 32, 10, 0, fill=darker(body, 0.2))
    s.rect(40, 40, w - 80, 120, 40, fill=s.vgrad(40, 160, "#ffe8f0", "#ffc0d4") if level > 1 else s.vgrad(40, 160, "#f4f0e8", "#d8d0c0"), stroke=INK, sw=4)
    s.rect(w / 2 - 30, 22, 60, 24, 10, fill=darker(body, 0.2), stroke=INK, sw=3.5)
    s.path("M%s 140 L%s 164" % (n(w / 2), n(w / 2)), stroke=INK, sw=10)
    s.path("M%s 140 L%s 164" % (n(w / 2), n(w / 2)), stroke=GREY, sw=5)
    for x, y in ((w * 0.35, 80), (w * 0.6, 100), (w * 0.5, 66)):
        blossom(s, x, y, 10)
    if level >= 3:
        s.rect(40, 40, w - 80, 120, 40, stroke=GOLD, sw=3)
        sparkle(s, w - 40, 30, 10)
    s.rect(50, 60, 10, 80, 5, fill=WHITE, op=0.45)
    return s


def juice_bar(level, w=300, h=220):
    s = Svg(w, h)
    body, trim = machine_colours(level, ("#ffb070", "#d9743a"), ("#7ccf4a", GREEN_DARK))
    shadow(s, w / 2, h - 8, w * 0.46, 8, 0.2)
    s.rect(10, 16, w - 20, 70, 18, fill=s.vgrad(16, 86, lighter(body, 0.25), body), stroke=INK, sw=4)
    for i, x in enumerate((w * 0.28, w * 0.53, w * 0.79)):
        s.circle(x, 50, 22, fill=("#ffb020", "#ff7b3a", "#ffd34d")[i], stroke=INK, sw=3.5)
        for a in range(0, 360, 60):
            r = math.radians(a)
            s.path("M%s 50 L%s %s" % (n(x), n(x + 18 * math.cos(r)), n(50 + 18 * math.sin(r))), stroke=WHITE, sw=2, op=0.7)
        s.rect(x - 8, 84, 16, 22, 4, fill=GREY, stroke=INK, sw=3)
    s.rect(6, h - 30, w - 12, 20, 8, fill=s.vgrad(h - 30, h - 10, GREY, GREY_DARK), stroke=INK, sw=4)
    if level >= 2:
        s.path("M20 80 L%s 80" % n(w - 20), stroke=trim, sw=4)
    if level >= 3:
        s.rect(10, 16, w - 20, 70, 18, stroke=GOLD, sw=3)
        sparkle(s, w - 24, 24, 9)
    return s


def takoyaki_ball(state, level, w=60, h=56):
    s = Svg(w, h)
    c = {"raw": "#fff2c8", "cooking": "#f3c070", "done": "#d98a3a"}[state]
    s.circle(w / 2, h / 2 + 2, 22, fill=s.rad(w / 2 - 6, h / 2 - 6, 28, [(0, lighter(c, 0.3)), (1, c)]), stroke=INK, sw=3.5)
    if state == "raw":
        s.circle(w / 2 + 4, h / 2 - 2, 5, fill="#e86a5a", stroke=INK, sw=1.5, op=0.8)
    if state == "cooking":
        s.path("M%s %s C%s %s %s %s %s %s" % (n(w / 2 - 16), n(h / 2 + 6), n(w / 2 - 6), n(h / 2 + 14), n(w / 2 + 8), n(h / 2 + 14), n(w / 2 + 16), n(h / 2 + 6)), stroke="#fff2c8", sw=5)
    if level >= 2:
        s.circle(w / 2 - 8, h / 2 - 6, 2, fill="#3f9a2e")
        s.circle(w / 2 + 6, h / 2 - 10, 2, fill="#3f9a2e")
    if level >= 3:
        sparkle(s, w - 8, 8, 6)
    s.ellipse(w / 2 - 8, h / 2 - 8, 6, 3.5, fill=WHITE, op=0.5)
    return s


def takoyaki_plate(level, w=130, h=80):
    s = Svg(w, h)
    shadow(s, w / 2, h - 8, w * 0.44, 6, 0.18)
    s.path("M8 40 L%s 40 L%s 66 L18 66 Z" % (n(w - 8), n(w - 18)), fill="#e8c890", stroke=INK, sw=3.5)
    for x in (34, 65, 96):
        s.circle(x, 38, 17, fill=s.rad(x - 5, 33, 20, [(0, "#f3b060"), (1, "#c8782a")]), stroke=INK, sw=3)
        s.path("M%s 30 C%s 26 %s 34 %s 30" % (n(x - 10), n(x - 4), n(x + 4), n(x + 10)), stroke="#5a2e18", sw=5)
        if level >= 2:
            s.path("M%s 36 L%s 38 M%s 32 L%s 34" % (n(x - 6), n(x + 4), n(x - 2), n(x + 8)), stroke=WHITE, sw=2)
    if level >= 3:
        for x, y in ((30, 22), (60, 18), (92, 22), (76, 26)):
            s.path("M%s %s l6 -3 l2 5 Z" % (n(x), n(y)), fill="#f0b8a0", stroke=INK, sw=1)
        sparkle(s, w - 10, 10, 7)
    return s


def takoyaki_pan(level, w=260, h=140):
    """The takoyaki pan; its wells sit under the three piece places (centre-relative
    (-68.2, 31.8), (-3.3, 24.6) and (71, 16.7), y up)."""
    s = Svg(w, h)
    body, trim = machine_colours(level, ("#4b4f5c", "#2e2a30"), ("#b84a3a", "#8a3020"))
    shadow(s, w / 2, h - 8, w * 0.44, 8, 0.2)
    s.rect(16, 66, w - 32, 64, 14, fill=s.vgrad(66, 130, lighter(body, 0.2), darker(body, 0.2)), stroke=INK, sw=4)
    s.ellipse(w / 2, 62, w / 2 - 14, 34, fill=body, stroke=INK, sw=4)
    for px, py in ((-68.2, 31.8), (-3.3, 24.6), (71, 16.7)):
        x, y = w / 2 + px, h / 2 - py + 12
        s.ellipse(x, y, 27, 12, fill=darker(body, 0.45), stroke=INK, sw=3)
        s.ellipse(x, y - 3, 20, 6, fill=darker(body, 0.6))
    if level >= 2:
        s.path("M24 116 L%s 116" % n(w - 24), stroke=trim if level == 2 else GOLD, sw=4)
    if level >= 3:
        s.ellipse(w / 2, 62, w / 2 - 14, 34, stroke=GOLD, sw=3)
        sparkle(s, w - 18, 22, 9)
    s.path("M40 52 C70 36 110 32 140 32", stroke=WHITE, sw=4, op=0.3)
    return s


def oil_ring(w=64, h=26):
    s = Svg(w, h)
    s.ellipse(w / 2, h / 2, w / 2 - 2, h / 2 - 2, fill="#ffc83d", op=0.7)
    s.ellipse(w / 2, h / 2, w / 2 - 8, h / 2 - 6, fill="#fff2a8", op=0.6)
    return s


def salad(level, w=120, h=90):
    s = Svg(w, h)
    bowl = ("#ffffff", "#cfe6ff", "#ffe7a0")[level - 1]
    shadow(s, w / 2, h - 6, w * 0.4, 5, 0.18)
    for x, y, c in ((30, 36, "#7ccf4a"), (50, 26, "#3f9a2e"), (72, 28, "#8fd36a"), (90, 38, "#7ccf4a"), (60, 36, "#b8e08a")):
        s.path("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % tuple(n(v) for v in (
            x - 18, y + 8, x - 16, y - 10, x + 10, y - 14, x + 18, y - 2, x + 12, y + 12, x - 6, y + 14, x - 18, y + 8)), fill=c, stroke=INK, sw=2.5)
    s.circle(44, 40, 7, fill=RED, stroke=INK, sw=2)
    s.circle(80, 42, 6, fill=RED, stroke=INK, sw=2)
    if level >= 2:
        s.path("M56 40 L66 46 L58 50 Z", fill="#ffd34d", stroke=INK, sw=1.5)
    if level >= 3:
        s.ellipse(62, 26, 8, 5, fill=WHITE, stroke=INK, sw=1.5)
        sparkle(s, w - 10, 10, 7)
    s.path("M12 44 C14 70 34 84 60 84 C86 84 106 70 108 44 Z", fill=s.vgrad(44, 84, WHITE, bowl), stroke=INK, sw=3.5)
    s.rect(26, 54, 6, 18, 3, fill=WHITE, op=0.6)
    return s


def salad_bar(level, w=240, h=170):
    s = Svg(w, h)
    body, trim = machine_colours(level, (WOOD, WOOD_DARK), ("#7ccf4a", GREEN_DARK))
    shadow(s, w / 2, h - 8, w * 0.44, 8, 0.2)
    s.rect(14, 70, w - 28, 88, 14, fill=s.vgrad(70, 158, lighter(body, 0.2), darker(body, 0.12)), stroke=INK, sw=4)
    s.rect(8, 60, w - 16, 20, 8, fill=lighter(body, 0.3), stroke=INK, sw=4)
    for i, (x, c) in enumerate(((50, "#7ccf4a"), (100, RED), (150, "#ffd34d"), (196, "#b8e08a"))):
        s.rect(x - 20, 44, 40, 22, 6, fill=WHITE, stroke=INK, sw=3)
        s.ellipse(x, 46, 16, 5, fill=c)
    s.path("M40 30 L40 12 L%s 12 L%s 30" % (n(w - 40), n(w - 40)), stroke=INK, sw=5)
    s.rect(34, 26, w - 68, 8, 4, fill="#eaf7ff", stroke=INK, sw=3, fop=0.7)
    if level >= 2:
        s.path("M20 140 L%s 140" % n(w - 20), stroke=trim, sw=4)
    if level >= 3:
        s.rect(14, 70, w - 28, 88, 14, stroke=GOLD, sw=3)
        sparkle(s, w - 20, 100, 9)
    return s


def splash(col, w=60, h=30):
    s = Svg(w, h)
    s.ellipse(w / 2, h - 10, w / 2 - 6, 7, fill=col, op=0.8)
    for x, y, r in ((14, 12, 4), (24, 6, 3), (38, 7, 3.5), (48, 13, 3)):
        s.circle(x, y, r, fill=col, stroke=darker(col, 0.3), sw=1.2)
    s.ellipse(w / 2 - 6, h - 12, 8, 2.5, fill=WHITE, op=0.6)
    return s


def leaves(w=120, h=60):
    s = Svg(w, h)
    for x, y, c, a in ((20, 36, "#7ccf4a", -20), (46, 20, "#3f9a2e", 15), (74, 30, "#8fd36a", -10), (100, 18, "#b8e08a", 25)):
        s.begin("rotate(%d %s %s)" % (a, n(x), n(y)))
        s.path("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % tuple(n(v) for v in (
            x - 14, y, x - 8, y - 10, x + 8, y - 10, x + 14, y, x + 8, y + 10, x - 8, y + 10, x - 14, y)), fill=c, stroke=INK, sw=2)
        s.end()
    s.circle(60, 46, 6, fill=RED, stroke=INK, sw=2)
    return s


def noodle_bowl(level, w=200, h=120):
    s = Svg(w, h)
    col = (WHITE, "#2e2a30", "#b84a3a")[level - 1]
    rim = (RED, WHITE, GOLD)[level - 1]
    shadow(s, w / 2, h - 8, w * 0.4, 7, 0.2)
    s.rect(w / 2 - 30, h - 24, 60, 12, 5, fill=darker(col, 0.1), stroke=INK, sw=3)
    s.path("M12 40 C14 90 50 108 %s 108 C%s 108 %s 90 %s 40 Z" % (n(w / 2), n(w - 50), n(w - 14), n(w - 12)), fill=s.vgrad(40, 108, lighter(col, 0.2), darker(col, 0.08)), stroke=INK, sw=4)
    s.path("M22 64 C60 84 %s 84 %s 64" % (n(w - 60), n(w - 22)), stroke=rim, sw=5)
    for i in range(5):
        x = 40 + i * 30
        s.path("M%s 74 l8 -6 l8 6 l8 -6" % n(x), stroke=rim, sw=3, op=0.8)
    s.ellipse(w / 2, 40, w / 2 - 12, 16, fill=lighter(col, 0.1) if level != 2 else "#4a4650", stroke=INK, sw=4)
    s.ellipse(w / 2, 42, w / 2 - 22, 10, fill="#f3c070")
    if level >= 3:
        sparkle(s, w - 14, 14, 9)
    return s


def negi(level):
    s = Svg(70, 40)
    for i, (x, y) in enumerate(((14, 20), (26, 14), (38, 24), (50, 16), (60, 26), (22, 28), (46, 30))[: 4 + level]):
        s.circle(x, y, 5.5, fill="#8fd36a", stroke=INK, sw=2)
        s.circle(x, y, 2.5, fill="#e8f8c0")
    if level >= 3:
        sparkle(s, 64, 6, 5)
    return s


def nori(level):
    s = Svg(50, 70)
    s.rect(8, 6, 34, 58, 3, fill="#2e4a2e", stroke=INK, sw=3)
    s.path("M14 14 L36 14 M14 24 L36 24", stroke="#4a6a4a", sw=2)
    if level >= 2:
        s.path("M8 46 L42 46", stroke="#4a6a4a", sw=2)
    if level >= 3:
        sparkle(s, 44, 8, 5)
    return s


def naruto(level):
    s = Svg(60, 50)
    s.ellipse(30, 26, 24, 18, fill=WHITE, stroke=INK, sw=3)
    s.path("M30 26 C36 26 36 18 30 18 C22 18 20 30 30 32 C40 34 44 20 36 14", stroke=PINK, sw=3)
    for a in range(0, 360, 30):
        r = math.radians(a)
        s.path("M%s %s L%s %s" % (n(30 + 21 * math.cos(r)), n(26 + 15 * math.sin(r)), n(30 + 24 * math.cos(r)), n(26 + 18 * math.sin(r))), stroke=INK, sw=1.5)
    if level >= 2:
        s.ellipse(22, 20, 5, 3, fill=WHITE, op=0.8)
    if level >= 3:
        sparkle(s, 54, 6, 5)
    return s


def bonito(level):
    s = Svg(70, 40)
    for i, (x, y, a) in enumerate(((14, 22, 10), (28, 14, -20), (42, 24, 30), (56, 16, -10), (34, 30, 0), (20, 32, 40))[: 3 + level]):
        s.begin("rotate(%d %s %s)" % (a, n(x), n(y)))
        s.path("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % tuple(n(v) for v in (
            x - 9, y, x - 5, y - 7, x + 5, y - 6, x + 9, y, x + 4, y + 5, x - 4, y + 5, x - 9, y)), fill="#f0b8a0", stroke=INK, sw=1.5)
        s.end()
    if level >= 3:
        sparkle(s, 64, 6, 5)
    return s


def r3_background():
    def deco(s):
        # paper screens instead of windows
        for wx in (70, 950):
            s.rect(wx, 60, 260, 220, 6, fill="#fff8e8", stroke=INK, sw=6)
            for i in range(1, 4):
                s.path("M%s 60 L%s 280" % (n(wx + i * 65), n(wx + i * 65)), stroke=WOOD_DARK, sw=4)
            for j in range(1, 4):
                s.path("M%s %s L%s %s" % (n(wx), n(60 + j * 55), n(wx + 260), n(60 + j * 55)), stroke=WOOD_DARK, sw=4)
            blossom(s, wx + 40, 60, 16)
            blossom(s, wx + 220, 280, 14)
        # noren curtain and lanterns
        s.rect(440, 30, 400, 14, 7, fill=WOOD_DARK, stroke=INK, sw=4)
        for i in range(5):
            x = 450 + i * 78
            s.path("M%s 44 L%s 44 L%s 200 L%s 200 Z" % (n(x), n(x + 72), n(x + 72), n(x)), fill="#3f5a8a" if i % 2 == 0 else "#4a6a9a", stroke=INK, sw=3)
        s.circle(640, 122, 44, fill=WHITE, stroke=INK, sw=4)
        inline_svg(s, noodle_bowl(1), 590, 96, 0.5)
        for lx in (380, 900):
            s.path("M%d 0 L%d 40" % (lx, lx), stroke=INK, sw=4)
            s.ellipse(lx, 86, 34, 46, fill=s.vgrad(40, 132, "#ff7b6b", RED_DARK), stroke=INK, sw=4)
            s.rect(lx - 20, 36, 40, 10, 3, fill="#2e2a30", stroke=INK, sw=3)
            s.rect(lx - 20, 126, 40, 10, 3, fill="#2e2a30", stroke=INK, sw=3)
            s.path("M%d 60 L%d 112" % (lx, lx), stroke=GOLD, sw=3, op=0.7)
            s.ellipse(lx, 150, 50, 14, fill="#fff2a8", op=0.4)
    return room("#fbeedb", "#f0d8b8", None, "#8a5a3a", "#6a4028", "#c8a070", "#a07848", deco)


def build_r3(root, out):
    b = Bundle("prefabs/rusterant/restaurant3/", "Restaurant 3: the Noodle House")
    b.notes = [
        "The kitchen (Japanese): the **Noodle Pot** (`NoddleCooker`), the **Sukiyaki Pot** (`SukiyakiElement`), the",
        "**Tamago Pan** (`EggFlyer`), the **Chashu Grill** (`PorkElement`), the **Sakura Tea** urn",
        "(`CherryBlossomTeaElement`, one picture for its group), the **Juice Bar** (`JuiceMaker`, one picture for its",
        "group), the **Takoyaki Pan** (`TakoyakiElement`) and the **Salad Bar** (`SaladMakeElement`). Noodles are served",
        "in `bowl_N` with spring onion, nori, narutomaki and bonito flakes.",
        "",
        "Suggested wiring (field = sprite):",
        "",
        "- `NoddleCooker`: `food` = the figure `NoodleBoil`; `cookSmoke` = `steam`; `smoke`; machine picture",
        "  `noodle_pot_1..3`.",
        "- `SukiyakiElement`: own image `normal` = `sukiyaki_pot`, `ultraCook` = `sukiyaki_pot_ultra`; `water` = the",
        "  figure `SukiyakiPot`; `completeSmoke` and `waterAnim` = `steam`; `completeObj` = `food_light`; `overcookObj` =",
        "  `smoke`.",
        "- `EggFlyer`: `mechineImg` with `machineSps` = `tamago_pan_1..3`; `food` with `cookImgs` = `tamago_cooking_1..3`,",
        "  `foodImgs` = `tamago_done_1..3`, `overCookImgs` = `tamago_burnt_1..3`; `ultracook` = `pan_ultra`;",
        "  `cookingSmoke` = `steam`; `smoke`.",
        "- `PorkElement`: `meat` with `cooking`/`complete`/`overcook` = `pork_cooking_1`/`pork_done_1`/`pork_burnt_1`",
        "  (single sprites); `ultraCookObj` = `pork_ultra` with a child \"Meat\" showing `pork_done_1`;",
        "  `cookingParticle` = `sparks`; `completeParticle` = `steam`; `smoke`; `lockObj` = `machine_lock`; machine picture",
        "  `pork_grill_1..3`.",
        "- `CherryBlossomTeaElement`: group picture `mechineSps` = `sakura_tea_machine_1..3` (260x300); `img` with",
        "  `defaultSps` = `sakura_tea_cup_empty_1..3`, `cupSps` = `sakura_tea_cup_1..3`.",
        "- `JuiceMaker`: group picture `machineSps` = `juicer_1..3` (300x220); `cup` with `defaultCups` =",
        "  `juice_cup_empty_1..3`, `cupSps` = `juice_cup_1..3`; `anim` = the figure `JuicePour` (clip \"animation\").",
        "- `TakoyakiElement`: `mechineImg` with `mechineSps` = `takoyaki_pan_1..3` (260x120, wells under the three piece",
        "  places); pieces with `unCookSps` = `takoyaki_raw_1..3`, `cookingSps` = `takoyaki_cooking_1..3`; each piece's",
        "  child \"Oil\" = `takoyaki_piece_oil`; `oilImgs` = `takoyaki_oil`. Its plates fill with `takoyaki_done_N`.",
        "- `SaladMakeElement`: `anim` = the figure `SaladBar` (draws the bar itself, `salad_bar_N`). Plates fill with `salad_N`.",
    ]
    put_cooked(b, root, out, [
        ("noodles", noodles, "Noodles"),
        ("sukiyaki", sukiyaki, "Sukiyaki in its sauce"),
        ("tamago", tamago, "Rolled omelette"),
        ("pork", pork, "Chashu pork slices"),
    ])
    for lv in LEVELS:
        b.put(root, out, "noodle_pot_%d" % lv, pot(lv), "Noodle Pot, machine level %d" % (lv - 1))
        b.put(root, out, "tamago_pan_%d" % lv, square_pan(lv), "Tamago Pan, machine level %d" % (lv - 1))
        b.put(root, out, "pork_grill_%d" % lv, grill(lv, "coals", w=220), "Chashu Grill, machine level %d" % (lv - 1))
        b.put(root, out, "sakura_tea_machine_%d" % lv, tea_counter(lv), "Sakura Tea group picture, machine level %d" % (lv - 1))
        b.put(root, out, "sakura_tea_cup_empty_%d" % lv, cup_figure(lv, False, body=("#f4f0e8", "#ffe0ec", "#fff1c4")[lv - 1], shape="bowl", band=(GREEN_DARK, PINK_DARK, GOLD_DARK)[lv - 1]), "Empty tea bowl, food level %d" % (lv - 1))
        b.put(root, out, "sakura_tea_cup_%d" % lv, cup_figure(lv, True, body=("#f4f0e8", "#ffe0ec", "#fff1c4")[lv - 1], drink=("#f8c8d8", "#ffb3c8", "#ff9fc0")[lv - 1], foam="petal", shape="bowl", band=(GREEN_DARK, PINK_DARK, GOLD_DARK)[lv - 1]), "Cherry-blossom tea, food level %d" % (lv - 1))
        b.put(root, out, "juicer_%d" % lv, juice_bar(lv), "Juice Bar group picture, machine level %d" % (lv - 1))
        b.put(root, out, "juice_cup_empty_%d" % lv, cup_figure(lv, False, shape="glass", h=100), "Empty juice glass, food level %d" % (lv - 1))
        b.put(root, out, "juice_cup_%d" % lv, cup_figure(lv, True, drink=("#ffb020", "#ff7b3a", "#ffd34d")[lv - 1], shape="glass", straw=(GREEN, PINK, GOLD)[lv - 1], h=100), "Fresh juice, food level %d" % (lv - 1))
        b.put(root, out, "takoyaki_pan_%d" % lv, takoyaki_pan(lv), "Takoyaki Pan (260x140, its centre under the middle piece), machine level %d" % (lv - 1))
        b.put(root, out, "takoyaki_raw_%d" % lv, takoyaki_ball("raw", lv), "Takoyaki batter ball in the pan (`unCookSps`), machine level %d" % (lv - 1))
        b.put(root, out, "takoyaki_cooking_%d" % lv, takoyaki_ball("cooking", lv), "Takoyaki turning golden (`cookingSps`), machine level %d" % (lv - 1))
        b.put(root, out, "takoyaki_done_%d" % lv, takoyaki_plate(lv), "Boat of takoyaki with sauce (the pan's plate food), machine level %d" % (lv - 1))
        b.put(root, out, "salad_bar_%d" % lv, salad_bar(lv), "Salad Bar, machine level %d (part of `SaladBar`)" % (lv - 1))
        b.put(root, out, "salad_%d" % lv, salad(lv), "Salad bowl (the Salad Bar's plate food), machine level %d" % (lv - 1))
        b.put(root, out, "bowl_%d" % lv, noodle_bowl(lv), "Noodle bowl (a plate of the noodle dishes), machine level %d" % (lv - 1))
        b.put(root, out, "plate_%d" % lv, plate_svg(lv, rim_cols=(WHITE, "#e0ecf8", "#fff1c4"), trim=(None, "#3f5a8a", GOLD)), "Serving plate, machine level %d" % (lv - 1))
        b.put(root, out, "plate_stand_%d" % lv, stand_svg(lv, tops=(WOOD, "#8a5a3a", "#e6e9f0")), "Plate station under the plates and bowls, machine level %d" % (lv - 1))
        b.put(root, out, "negi_%d" % lv, negi(lv), "Spring onion topping, food level %d" % (lv - 1))
        b.put(root, out, "nori_%d" % lv, nori(lv), "Nori sheet topping, food level %d" % (lv - 1))
        b.put(root, out, "naruto_%d" % lv, naruto(lv), "Narutomaki slice topping, food level %d" % (lv - 1))
        b.put(root, out, "bonito_%d" % lv, bonito(lv), "Bonito flakes topping, food level %d" % (lv - 1))
        b.put(root, out, "sel_negi_%d" % lv, sel_food(lv, lambda lv=lv: negi(3), 0.9, ((30, 24), (50, 30))), "Spring onion bowl: ingredient selection, food level %d" % (lv - 1))
        b.put(root, out, "sel_nori_%d" % lv, sel_food(lv, lambda lv=lv: nori(lv), 0.7, ((36, 4), (52, 8), (68, 4))), "Nori stack: ingredient selection, food level %d" % (lv - 1))
        b.put(root, out, "sel_naruto_%d" % lv, sel_food(lv, lambda lv=lv: naruto(lv), 0.8, ((26, 22), (56, 18), (44, 30))), "Narutomaki dish: ingredient selection, food level %d" % (lv - 1))
        b.put(root, out, "sel_bonito_%d" % lv, sel_food(lv, lambda lv=lv: bonito(3), 0.9, ((30, 24), (50, 30))), "Bonito flake bowl: ingredient selection, food level %d" % (lv - 1))
        b.put(root, out, "sel_noodles_%d" % lv, sel_food(lv, lambda lv=lv: noodles("raw", lv), 0.55, ((30, 18), (34, 30))), "Raw noodles: selection for the Noodle Pot, food level %d" % (lv - 1))
        b.put(root, out, "sel_sukiyaki_%d" % lv, sel_food(lv, lambda lv=lv: sukiyaki("raw", lv), 0.5, ((36, 24),)), "Sukiyaki tray: selection for the Sukiyaki Pot, food level %d" % (lv - 1))
        b.put(root, out, "sel_pork_%d" % lv, sel_food(lv, lambda lv=lv: pork("raw", lv), 0.6, ((32, 20),)), "Raw pork: selection for the Chashu Grill, food level %d" % (lv - 1))
        b.put(root, out, "sel_egg_%d" % lv, sel_food(lv, lambda lv=lv: tamago("raw", lv), 0.6, ((34, 22),)), "Beaten eggs: selection for the Tamago Pan, food level %d" % (lv - 1))
        b.put(root, out, "sel_takoyaki_%d" % lv, sel_food(lv, lambda lv=lv: takoyaki_ball("raw", lv), 0.6, ((32, 24), (56, 20), (46, 32))), "Takoyaki batter: selection for the Takoyaki Pan, food level %d" % (lv - 1))
    b.put(root, out, "sukiyaki_pot", sukiyaki_pan(False), "Sukiyaki Pot's own picture (`normal`)")
    b.put(root, out, "sukiyaki_pot_ultra", sukiyaki_pan(True), "Sukiyaki Pot as an ultra cooker (`ultraCook`)")
    b.put(root, out, "sukiyaki_broth", broth("#c8904a", 180, 44), "Simmering sauce (part of `SukiyakiPot`)")
    b.put(root, out, "noodle_water", broth(), "Boiling water in the pot (part of `NoodleBoil`)")
    b.put(root, out, "boil_bubbles", bubbles(WHITE, "#6aa8c8", 150, 40), "Boiling bubbles (part of `NoodleBoil` and `SukiyakiPot`)")
    b.put(root, out, "pork_ultra", ultra_glow(220, 150, 70), "Ultra cooker glow over the Chashu Grill (`ultraCookObj`)")
    b.put(root, out, "pan_ultra", ultra_glow(220, 130, 64), "Ultra cooker glow over the Tamago Pan (`ultracook`)")
    b.put(root, out, "takoyaki_oil", oil_ring(), "Oil under a takoyaki piece (`oilImgs`)")
    b.put(root, out, "takoyaki_piece_oil", oil_sizzle(60, 30), "Sizzle on a cooking takoyaki piece (the piece's child \"Oil\")")
    b.put(root, out, "juice_stream", stream("#ff9a3a", 20, 70), "Juice pouring (part of `JuicePour`)")
    b.put(root, out, "juice_splash", splash("#ff9a3a"), "Juice splashing into the cup (part of `JuicePour`)")
    b.put(root, out, "salad_leaves", leaves(), "Leaves tossed over the bar (part of `SaladBar`)")
    b.put(root, out, "sparks", sparks(), "Spitting fat while grilling (cooking particle)")
    b.put(root, out, "machine_lock", lock_plate(), "What a locked grill shows (`lockObj`)")
    common_bits(b, root, out, "#3f5a8a")
    b.put(root, out, "kitchen_table", worktop("#f8ecd8", "#e0c8a0", "#8a5a3a", "#5a3a22", "#a07048", "#4a2a18"), "The worktop across the bottom of the level, 1280x250")
    b.put(root, out, "background", r3_background(), "Restaurant background (paper screens, curtain, lanterns, floor), 1280x720")
    b.put(root, out, "customer_counter", counter_svg("#f0d7b0", "#d0a870", "#5a3a22", "#3a2414", "#7a5234"), "The bar customers stand behind, 1280x100, drawn over the customers")
    for f in (noodle_figure(), sukiyaki_figure(), juice_figure(), salad_figure()):
        b.figure(root, out, f)
    write(root, b.folder + "ART.md", b.art_md(), out)


def noodle_figure():
    f = Figure("noodle_anim", "NoodleBoil", (170, 80), "noodles boiling in the Noodle Pot (`food` of `NoddleCooker`).")
    f.part("Water", "noodle_water", (170, 40), (0, -8))
    f.part("Noodles", "noodles_cooking_1", (150, 70), (0, 4))
    f.part("Bubbles", "boil_bubbles", (150, 40), (0, 10))
    f.clip("Cooking", 0.8, {
        "Water": on(),
        "Noodles": on("noodles_cooking_1", position=pulse(0.8, [0, 4], [0, 8])),
        "Bubbles": on(alpha=pulse(0.8, 0.4, 1), scale=pulse(0.8, [1, 1], [1.05, 1.1]))})
    f.clip("Done", 1.2, {
        "Water": on(),
        "Noodles": on("noodles_done_1", position=[k(0, [0, 6])], scale=pulse(1.2, [1, 1], [1.03, 0.98])),
        "Bubbles": off()})
    f.clip("Fail", 1.0, {
        "Water": off(),
        "Noodles": on("noodles_burnt_1", position=[k(0, [0, 0])]),
        "Bubbles": off()})
    return f


def sukiyaki_figure():
    f = Figure("sukiyaki_anim", "SukiyakiPot", (190, 70), "what simmers in the Sukiyaki Pot (`water` of `SukiyakiElement`): \"water\" idle, \"sukiyaki\" cooking, \"shiwu1\" to \"shiwu3\" done by food level, \"sukiyaki2\" burnt.")
    f.part("Broth", "sukiyaki_broth", (180, 44), (0, -6))
    f.part("Food", "sukiyaki_cooking_1", (180, 60), (0, 2))
    f.part("Bubbles", "boil_bubbles", (150, 40), (0, 4))
    f.clip("water", 1.0, {
        "Broth": on(), "Food": off(),
        "Bubbles": on(alpha=pulse(1.0, 0.2, 0.7))})
    f.clip("sukiyaki", 0.8, {
        "Broth": on(),
        "Food": on("sukiyaki_cooking_1", position=pulse(0.8, [0, 2], [0, 5])),
        "Bubbles": on(alpha=pulse(0.8, 0.5, 1))})
    for lv in LEVELS:
        f.clip("shiwu%d" % lv, 1.2, {
            "Broth": on(),
            "Food": on("sukiyaki_done_%d" % lv, position=[k(0, [0, 3])], scale=pulse(1.2, [1, 1], [1.02, 0.98])),
            "Bubbles": on(alpha=pulse(1.2, 0.1, 0.4))})
    f.clip("sukiyaki2", 1.0, {
        "Broth": off(),
        "Food": on("sukiyaki_burnt_1", position=[k(0, [0, 0])]),
        "Bubbles": off()})
    return f


def juice_figure():
    f = Figure("juice_anim", "JuicePour", (40, 90), "juice running from a press into the cup below (`anim` of `JuiceMaker`).")
    f.part("Stream", "juice_stream", (20, 70), (0, 10))
    f.part("Drop", "juice_splash", (60, 30), (0, -30), 0.5)
    f.clip("animation", 0.6, {
        "Stream": on(scale=pulse(0.6, [1, 1], [0.7, 1])),
        "Drop": on(alpha=pulse(0.6, 0.4, 1), scale=pulse(0.6, [0.45, 0.45], [0.6, 0.55]))})
    return f


def salad_figure():
    f = Figure("salad_anim", "SaladBar", (240, 220), "the Salad Bar tossing a salad (`anim` of `SaladMakeElement`): \"animationN\" making, \"animationN_1\" idle, N = machine level + 1; the bar picture follows the machine level.")
    f.part("Bar", "salad_bar_1", (240, 170), (0, -25))
    f.part("Bowl", "salad_1", (120, 90), (0, -24))
    f.part("Leaves", "salad_leaves", (120, 60), (0, 30))
    for lv in LEVELS:
        f.clip("animation%d" % lv, 0.8, {
            "Bar": on("salad_bar_%d" % lv),
            "Bowl": on("salad_%d" % lv, rotation=pulse(0.8, -4, 4)),
            "Leaves": on(position=[k(0, [0, 14], "OutQuad"), k(0.4, [0, 50], "InQuad"), k(0.8, [0, 14])], rotation=[k(0, 0), k(0.8, 20)])})
        f.clip("animation%d_1" % lv, 1.6, {
            "Bar": on("salad_bar_%d" % lv),
            "Bowl": on("salad_%d" % lv, rotation=[k(0, 0)], scale=pulse(1.6, [1, 1], [1.03, 0.98])),
            "Leaves": off()})
    return f


# ---------------------------------------------------------------------------
# map 1: the seaside houses, all coming soon
# ---------------------------------------------------------------------------

def grey_of(c, t=0.75):
    """A colour washed out towards a cool grey (the locked look of a house)."""
    a = [int(c[j:j + 2], 16) for j in (1, 3, 5)]
    g = int(0.3 * a[0] + 0.59 * a[1] + 0.11 * a[2])
    g = int(g * 0.8 + 0x9a * 0.2)
    return mix(c, "#%02x%02x%02x" % (g, g, min(255, g + 12)), t)


HOUSES = [
    # wall, roof, trim, awning pair, sign icon
    dict(wall="#fff1d6", roof="#4fb1f2", trim="#2a78c4", awn=(BLUE, WHITE), icon="fish"),
    dict(wall="#ffe0c0", roof="#f2574b", trim="#bf3434", awn=(RED, "#7ccf4a"), icon="pizza"),
    dict(wall="#e8f8e0", roof="#7ccf4a", trim="#3f9a2e", awn=(YELLOW, GREEN), icon="taco"),
    dict(wall="#f0ecff", roof="#a67bf0", trim="#7049c2", awn=(PURPLE, WHITE), icon="shell"),
]


def sign_icon(s, kind, cx, cy, col, box=(46, 46)):
    if callable(kind):
        sub = kind()
        if col("#ff0000") != "#ff0000":  # locked: wash the picture out like the rest
            sub.body = [grey_body(b) for b in sub.body]
            sub.defs = [grey_body(d) for d in sub.defs]
        k = min(box[0] / sub.w, box[1] / sub.h)
        inline_svg(s, sub, cx - sub.w * k / 2, cy - sub.h * k / 2, k)
    elif kind == "fish":
        s.path("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % tuple(n(v) for v in (
            cx - 22, cy, cx - 10, cy - 14, cx + 10, cy - 14, cx + 16, cy, cx + 10, cy + 14, cx - 10, cy + 14, cx - 22, cy)), fill=col("#ff9a3a"), stroke=INK, sw=3)
        s.path("M%s %s L%s %s L%s %s Z" % (n(cx + 14), n(cy), n(cx + 28), n(cy - 12), n(cx + 28), n(cy + 12)), fill=col("#ff9a3a"), stroke=INK, sw=3)
        s.circle(cx - 10, cy - 3, 3, fill=INK)
    elif kind == "pizza":
        s.path("M%s %s L%s %s C%s %s %s %s %s %s Z" % (n(cx), n(cy + 20), n(cx - 22), n(cy - 14), n(cx - 10), n(cy - 22), n(cx + 10), n(cy - 22), n(cx + 22), n(cy - 14)), fill=col("#ffd34d"), stroke=INK, sw=3)
        for x, y in ((cx - 6, cy - 8), (cx + 7, cy - 10), (cx, cy + 4)):
            s.circle(x, y, 4, fill=col(RED), stroke=INK, sw=1.5)
    elif kind == "taco":
        s.path("M%s %s C%s %s %s %s %s %s Z" % (n(cx - 24), n(cy + 10), n(cx - 24), n(cy - 24), n(cx + 24), n(cy - 24), n(cx + 24), n(cy + 10)), fill=col("#ffc83d"), stroke=INK, sw=3)
        s.path("M%s %s C%s %s %s %s %s %s" % (n(cx - 18), n(cy - 4), n(cx - 8), n(cy - 14), n(cx + 8), n(cy - 14), n(cx + 18), n(cy - 4)), stroke=col(GREEN), sw=5)
    else:
        s.path("M%s %s C%s %s %s %s %s %s Z" % (n(cx - 20), n(cy + 12), n(cx - 26), n(cy - 18), n(cx + 26), n(cy - 18), n(cx + 20), n(cy + 12)), fill=col(PINK), stroke=INK, sw=3)
        for dx in (-10, 0, 10):
            s.path("M%s %s L%s %s" % (n(cx + dx * 0.6), n(cy + 10), n(cx + dx * 1.4), n(cy - 12)), stroke=col(PINK_DARK), sw=2)


def grey_body(text):
    """Washes out every colour of an SVG fragment (the locked look)."""
    import re
    return re.sub(r"#[0-9a-fA-F]{6}", lambda m: grey_of(m.group(0).lower()) if m.group(0).lower() != INK else INK, text)


def house(i, locked, w=300, h=300, H=None):
    H = H or HOUSES[i]
    col = (lambda c: grey_of(c)) if locked else (lambda c: c)
    s = Svg(w, h)
    shadow(s, w / 2, h - 14, w * 0.44, 12, 0.22)
    # walls
    s.rect(40, 120, w - 80, h - 140, 10, fill=s.vgrad(120, h - 20, col(lighter(H["wall"], 0.2)), col(H["wall"])), stroke=INK, sw=5)
    # roof
    if i % 2 == 0:
        s.path("M20 132 L%s 40 L%s 132 Z" % (n(w / 2), n(w - 20)), fill=s.vgrad(40, 132, col(lighter(H["roof"], 0.2)), col(H["roof"])), stroke=INK, sw=5)
        s.circle(w / 2, 96, 26 if callable(H["icon"]) else 22, fill=col(CREAM), stroke=INK, sw=4)
        sign_icon(s, H["icon"], w / 2, 96, col)
    else:
        s.rect(24, 80, w - 48, 56, 14, fill=s.vgrad(80, 136, col(lighter(H["roof"], 0.2)), col(H["roof"])), stroke=INK, sw=5)
        s.rect(w / 2 - 60, 30, 120, 56, 14, fill=col(CREAM), stroke=INK, sw=5)
        sign_icon(s, H["icon"], w / 2, 58, col, (104, 48))
    s.rect(w - 92, 22 if i % 2 == 0 else 40, 26, 50, 4, fill=col(WOOD_DARK), stroke=INK, sw=4)
    # awning
    k = 6
    step = (w - 60) / k
    for j in range(k):
        x0 = 30 + j * step
        s.path("M%s 136 L%s 136 L%s 164 C%s 176 %s 176 %s 164 Z" % (n(x0), n(x0 + step), n(x0 + step), n(x0 + step - 6), n(x0 + 6), n(x0)),
               fill=col(H["awn"][j % 2]), stroke=INK, sw=3)
    # door and windows
    s.rect(w / 2 - 30, h - 110, 60, 90, 10, fill=col(WOOD_DARK), stroke=INK, sw=4)
    s.circle(w / 2 + 18, h - 64, 4, fill=col(GOLD), stroke=INK, sw=2)
    for x in (62, w - 122):
        s.rect(x, 190, 60, 54, 8, fill=col("#9fdcff"), stroke=INK, sw=4)
        s.path("M%s 190 L%s 244 M%s 217 L%s 217" % (n(x + 30), n(x + 30), n(x), n(x + 60)), stroke=INK, sw=3)
        s.rect(x + 6, 196, 14, 8, 4, fill=WHITE, op=0.7)
        s.rect(x - 6, 242, 72, 10, 4, fill=col(H["trim"]), stroke=INK, sw=3)
    # flowers by the door
    for x in (w / 2 - 50, w / 2 + 50):
        s.ellipse(x, h - 26, 18, 10, fill=col(GREEN), stroke=INK, sw=3)
        s.circle(x - 6, h - 32, 4, fill=col(PINK))
        s.circle(x + 7, h - 30, 4, fill=col(YELLOW))
    if locked:
        s.rect(40, 120, w - 80, h - 140, 10, fill="#5a6a80", op=0.15)
    return s


def bar(col, dark, icon=None, w=220, h=64):
    s = Svg(w, h)
    s.rect(4, 8, w - 8, h - 12, (h - 12) / 2, fill=darker(col, 0.25), stroke=INK, sw=4)
    s.rect(4, 4, w - 8, h - 16, (h - 16) / 2, fill=s.vgrad(4, h - 12, lighter(col, 0.3), col), stroke=INK, sw=4)
    s.rect(24, 10, w - 80, 6, 3, fill=WHITE, op=0.5)
    if icon:
        s.circle(h / 2, h / 2 - 2, h / 2 - 4, fill=dark, stroke=INK, sw=4)
        s.begin("translate(%s %s) scale(%s)" % (n(10), n(6), n((h - 20) / 128)))
        icon(s)
        s.end()
    return s


def coming_sign(w=240, h=220):
    s = Svg(w, h)
    shadow(s, w / 2, h - 8, 70, 8, 0.2)
    for x in (w * 0.3, w * 0.7):
        s.rect(x - 8, 110, 16, h - 120, 4, fill=WOOD_DARK, stroke=INK, sw=4)
    s.rect(14, 20, w - 28, 110, 16, fill=s.vgrad(20, 130, "#f0c890", WOOD), stroke=INK, sw=5)
    s.rect(26, 32, w - 52, 86, 10, fill="#fff3dc", stroke=INK, sw=3)
    s.begin("translate(%s %s) scale(0.55)" % (n(36), n(40)))
    icons.hourglass(s)
    s.end()
    for j, x in enumerate((130, 160, 190)):
        s.circle(x, 76, 9, fill=(RED, GOLD, GREEN)[j], stroke=INK, sw=3)
    s.path("M%s 20 L%s 6 L%s 20" % (n(w / 2 - 30), n(w / 2), n(w / 2 + 30)), stroke=INK, sw=4)
    s.circle(w / 2, 6, 5, fill=GOLD, stroke=INK, sw=2)
    return s


def map_background(w=2560, h=720):
    s = Svg(w, h)
    s.rect(0, 0, w, h, 0, fill=s.vgrad(0, h * 0.5, "#8fd3f4", "#dff4ff"))
    for x, y, k in ((200, 90, 1.0), (780, 60, 0.8), (1400, 110, 1.1), (2000, 70, 0.9), (2400, 120, 0.7)):
        s.ellipse(x, y, 70 * k, 24 * k, fill=WHITE, op=0.9)
        s.ellipse(x + 40 * k, y - 12 * k, 46 * k, 22 * k, fill=WHITE, op=0.9)
    # sea along the top
    s.rect(0, 200, w, 140, 0, fill=s.vgrad(200, 340, "#4fb1f2", "#6fe0f0"))
    for x in range(0, w, 120):
        s.path("M%d 240 C%d 230 %d 250 %d 240" % (x, x + 30, x + 60, x + 90), stroke=WHITE, sw=4, op=0.6)
    for x in (500, 1700):
        s.path("M%d 230 L%d 180 L%d 230 Z" % (x, x + 20, x + 50), fill=WHITE, stroke=INK, sw=3)
        s.path("M%d 230 C%d 246 %d 246 %d 230 Z" % (x - 20, x, x + 50, x + 70), fill=RED, stroke=INK, sw=3)
    # beach and grass
    s.path("M0 320 C400 300 800 350 1280 320 C1700 295 2100 345 2560 320 L2560 720 L0 720 Z", fill=s.vgrad(300, 380, "#ffe9b0", "#f6d38a"))
    s.path("M0 380 C400 360 800 410 1280 380 C1700 355 2100 405 2560 380 L2560 720 L0 720 Z", fill=s.vgrad(360, 720, "#9ee07a", "#6cc050"))
    # a winding path through the house spots
    d = "M0 560 C250 520 400 600 640 560 C880 520 1040 600 1280 560 C1520 520 1680 600 1920 560 C2160 520 2320 600 2560 560"
    s.path(d, stroke="#e8c890", sw=60)
    s.path(d, stroke="#f6dca8", sw=44)
    # palms and bushes
    for x in (120, 880, 1160, 1790, 2440):
        s.path("M%d 470 C%d 420 %d 380 %d 330" % (x, x + 10, x - 6, x + 8), stroke=INK, sw=14)
        s.path("M%d 470 C%d 420 %d 380 %d 330" % (x, x + 10, x - 6, x + 8), stroke=WOOD_DARK, sw=8)
        for a in (-150, -110, -70, -30):
            r = math.radians(a)
            s.path("M%d 330 Q%s %s %s %s" % (x + 8, n(x + 8 + 40 * math.cos(r)), n(330 + 40 * math.sin(r) - 20), n(x + 8 + 70 * math.cos(r)), n(330 + 60 * math.sin(r) + 20)),
                   stroke=GREEN_DARK, sw=12)
    for x in (340, 960, 1560, 2200):
        s.ellipse(x, 660, 60, 26, fill="#5fb048", stroke=INK, sw=3)
        s.circle(x - 20, 650, 5, fill=PINK)
        s.circle(x + 16, 654, 5, fill=YELLOW)
    return s


def map_button(state, w=200, h=140):
    s = Svg(w, h)
    s.rect(4, 4, w - 8, h - 8, 20, fill=s.vgrad(4, h - 4, "#8fd3f4", "#4fb1f2") if state != "coming" else s.vgrad(4, h - 4, "#e6e9f0", GREY), stroke=INK, sw=5)
    if state != "coming":
        col = (lambda c: c) if state == "open" else (lambda c: grey_of(c, 0.85))
        s.path("M20 100 C50 70 150 70 180 100 L180 120 C150 130 50 130 20 120 Z", fill=col("#f6d38a"), stroke=INK, sw=3)
        s.path("M40 100 C60 84 140 84 160 100 Z", fill=col("#7ccf4a"), stroke=INK, sw=3)
        s.rect(86, 56, 32, 30, 4, fill=col("#fff1d6"), stroke=INK, sw=3)
        s.path("M80 58 L102 40 L124 58 Z", fill=col(RED), stroke=INK, sw=3)
        s.path("M140 100 C142 80 138 66 146 52", stroke=INK, sw=5)
        s.path("M146 52 Q130 44 124 56 M146 52 Q162 44 168 56 M146 52 Q146 36 136 34", stroke=col(GREEN_DARK), sw=5)
        if state == "locked":
            s.rect(4, 4, w - 8, h - 8, 20, fill="#3a4a60", op=0.35)
            s.begin("translate(%s %s) scale(0.45)" % (n(w / 2 - 29), n(h / 2 - 32)))
            icons.lock(s)
            s.end()
    else:
        s.begin("translate(%s %s) scale(0.6)" % (n(w / 2 - 38), n(h / 2 - 40)))
        icons.hourglass(s)
        s.end()
        for j, x in enumerate((30, 170)):
            s.circle(x, h / 2, 8, fill=WHITE, stroke=INK, sw=3)
    s.rect(16, 12, 90, 7, 3.5, fill=WHITE, op=0.45)
    return s


def build_map1(root, out):
    b = Bundle("prefabs/maps/map1/", "Map 1: the seaside houses (coming soon)")
    b.notes = [
        "Houses of the second map. Every restaurant of this map has a total index of 4 or more, so each house is shown",
        "coming soon: house picture `lockedRes` = `house_locked_N`, key bar shown with `commingSp` = `keybar_coming`.",
        "The open looks (`unlockRes` = `house_N`, `newImage`) and the key bar pictures `lockedSprite` = `keybar_locked`,",
        "`unlockSprite` = `keybar_open` are there for when the map opens. The houses stand on the path of",
        "`map1_background` (2560x720, the scroll content) at about x 320, 960, 1600, 2240 (from the left) and y 300 from the",
        "bottom; `coming_soon_sign` can stand at the start of the path. The key bar (220x64) sits under a house, its icon",
        "on the left and room for the \"Text_Key\" / \"Text_Open\" texts on the right. Map drawer pictures (200x140):",
        "`map_button_1` (`unlockedSp` of this map), `map_button_locked_1` (`lockedSp`), `map_button_coming` (`comingSoon`).",
    ]
    for i in range(4):
        b.put(root, out, "house_%d" % (i + 1), house(i, False), "House %d of the map, open (`unlockRes`, `newImage`), 300x300" % (i + 1))
        b.put(root, out, "house_locked_%d" % (i + 1), house(i, True), "House %d, locked or coming soon (`lockedRes`), 300x300" % (i + 1))
    b.put(root, out, "keybar_coming", bar("#c2c4cc", "#868995", icons.hourglass), "Key bar of a coming-soon house (`commingSp`)")
    b.put(root, out, "keybar_locked", bar("#8a6a5a", GOLD_DARK, icons.key), "Key bar while keys are missing (`lockedSprite`)")
    b.put(root, out, "keybar_open", bar(GREEN, GREEN_DARK, icons.key), "Key bar when the house can be opened, and of an open house (`unlockSprite`)")
    b.put(root, out, "coming_soon_sign", coming_sign(), "A \"more to come\" board beside the path")
    b.put(root, out, "map1_background", map_background(), "The map's scroll content: sea, beach, path, 2560x720")
    b.put(root, out, "map_button_1", map_button("open"), "Map drawer button of this map, choosable (`unlockedSp`)")
    b.put(root, out, "map_button_locked_1", map_button("locked"), "Map drawer button of this map, locked (`lockedSp`)")
    b.put(root, out, "map_button_coming", map_button("coming"), "The map drawer's last button, maps to come (`comingSoon`)")
    write(root, b.folder + "ART.md", b.art_md(), out)


MAP0_HOUSES = [
    dict(wall="#fff1d6", roof="#7cc6b4", trim="#4a8f7e", awn=(RED, WHITE), icon=lambda: r0.cup(2, True), name="the breakfast diner"),
    dict(wall="#fff1d6", roof="#f2574b", trim="#bf3434", awn=(RED, YELLOW), icon=lambda: hotdog("done", 1), name="the Hot Dog Stand"),
    dict(wall="#fff4f8", roof="#ff8fb1", trim="#d85a85", awn=(PINK, WHITE), icon=lambda: cake(3), name="the Sweet Bakery"),
    dict(wall="#fbeedb", roof="#3f5a8a", trim="#2a3a6a", awn=("#3f5a8a", WHITE), icon=lambda: noodle_bowl(1), name="the Noodle House"),
]


def town_background(w=2560, h=720):
    s = Svg(w, h)
    s.rect(0, 0, w, h, 0, fill=s.vgrad(0, h * 0.5, "#8fd3f4", "#dff4ff"))
    for x, y, k in ((240, 80, 1.0), (900, 60, 0.8), (1500, 100, 1.1), (2100, 70, 0.9)):
        s.ellipse(x, y, 70 * k, 24 * k, fill=WHITE, op=0.9)
        s.ellipse(x + 40 * k, y - 12 * k, 46 * k, 22 * k, fill=WHITE, op=0.9)
    # far hills and a skyline
    s.path("M0 300 C300 220 600 280 900 240 C1200 200 1500 290 1800 240 C2100 200 2350 270 2560 240 L2560 400 L0 400 Z", fill="#b8e08a")
    for j, x in enumerate(range(60, w, 190)):
        hh = (110, 150, 90, 130, 170)[j % 5]
        s.rect(x, 300 - hh, 90, hh + 40, 6, fill=("#cfd8f0", "#dfe6f6", "#c8d0e8")[j % 3], stroke="#a8b4d0", sw=3)
        for r in range(3):
            s.rect(x + 14, 300 - hh + 16 + r * 34, 20, 16, 3, fill=WHITE, op=0.7)
            s.rect(x + 54, 300 - hh + 16 + r * 34, 20, 16, 3, fill=WHITE, op=0.7)
    s.path("M0 360 C400 340 800 390 1280 360 C1700 335 2100 385 2560 360 L2560 720 L0 720 Z", fill=s.vgrad(340, 720, "#9ee07a", "#6cc050"))
    d = "M0 560 C250 520 400 600 640 560 C880 520 1040 600 1280 560 C1520 520 1680 600 1920 560 C2160 520 2320 600 2560 560"
    s.path(d, stroke="#c2c4cc", sw=60)
    s.path(d, stroke="#e6e9f0", sw=44)
    for x in (160, 820, 1120, 1780, 2420):
        s.rect(x - 6, 400, 12, 70, 4, fill=WOOD_DARK, stroke=INK, sw=3)
        s.circle(x, 392, 34, fill="#5fb048", stroke=INK, sw=4)
        s.circle(x - 12, 380, 10, fill="#8fd36a", op=0.8)
    for x in (340, 960, 1560, 2200):
        s.ellipse(x, 660, 60, 26, fill="#5fb048", stroke=INK, sw=3)
        s.circle(x - 20, 650, 5, fill=PINK)
        s.circle(x + 16, 654, 5, fill=YELLOW)
    return s


def build_map0(root, out):
    b = Bundle("prefabs/maps/map0/", "Map 0: the town of the first four restaurants")
    b.notes = [
        "Houses of the first map, one per playable restaurant: `house_0` the breakfast diner, `house_1` the Hot Dog",
        "Stand, `house_2` the Sweet Bakery, `house_3` the Noodle House. House pictures: `unlockRes` = `house_N`,",
        "`lockedRes` = `house_locked_N`, `newImage` = `house_N`. Key bar pictures: `lockedSprite` = `keybar_locked`,",
        "`unlockSprite` = `keybar_open`, `commingSp` = `keybar_coming`. The houses stand on the path of `map0_background`",
        "(2560x720, the scroll content) at about x 320, 960, 1600, 2240 (from the left) and y 300 from the bottom. Map drawer",
        "pictures (200x140): `map_button_0` (`unlockedSp`), `map_button_locked_0` (`lockedSp`); the last button's",
        "`comingSoon` picture is `prefabs/maps/map1/map_button_coming`.",
    ]
    for i, H in enumerate(MAP0_HOUSES):
        b.put(root, out, "house_%d" % i, house(i, False, H=H), "House of %s, open (`unlockRes`, `newImage`), 300x300" % H["name"])
        b.put(root, out, "house_locked_%d" % i, house(i, True, H=H), "House of %s, locked (`lockedRes`), 300x300" % H["name"])
    b.put(root, out, "keybar_coming", bar("#c2c4cc", "#868995", icons.hourglass), "Key bar of a coming-soon house (`commingSp`)")
    b.put(root, out, "keybar_locked", bar("#8a6a5a", GOLD_DARK, icons.key), "Key bar while keys are missing (`lockedSprite`)")
    b.put(root, out, "keybar_open", bar(GREEN, GREEN_DARK, icons.key), "Key bar when the house can be opened, and of an open house (`unlockSprite`)")
    b.put(root, out, "map0_background", town_background(), "The map's scroll content: town, hills, path, 2560x720")
    b.put(root, out, "map_button_0", map_button("open"), "Map drawer button of this map, choosable (`unlockedSp`)")
    b.put(root, out, "map_button_locked_0", map_button("locked"), "Map drawer button of this map, locked (`lockedSp`)")
    write(root, b.folder + "ART.md", b.art_md(), out)


# The clip names the elements play, by figure: a figure missing one would leave its element frozen.
def _lv(fmt):
    return [fmt % lv for lv in LEVELS]


REQUIRED_CLIPS = {
    "cola_anim": _lv("animation0%d"),
    "macaroon_anim": [c + s for c in ("red", "green") for s in ("Begin", "Cooking", "Done", "Fail")],
    "cone_anim": ["Cooking", "Failure"],
    "shake_anim": _lv("animation%d"),
    "cake_anim": _lv("Done%d") + _lv("Cooking%d"),
    "sundae_anim": _lv("Done_%d") + _lv("Cooking_%d"),
    "noodle_anim": ["Cooking", "Done", "Fail"],
    "sukiyaki_anim": ["water", "sukiyaki", "sukiyaki2"] + _lv("shiwu%d"),
    "juice_anim": ["animation"],
    "salad_anim": _lv("animation%d") + _lv("animation%d_1"),
}


def check_figure(fig, root, folder):
    want = REQUIRED_CLIPS.get(fig.data)
    if want is None:
        raise SystemExit("figure %s: no list of required clips" % fig.data)
    missing = [c for c in want if c not in fig.clips]
    if missing:
        raise SystemExit("figure %s: missing clips %s" % (fig.data, ", ".join(missing)))
    names = {p[0] for p in fig.parts}
    for c, clip in fig.clips.items():
        unset = [p for p in names if "visible" not in clip["parts"].get(p, {})]
        if unset:
            raise SystemExit("figure %s clip %s: no visibility for %s" % (fig.data, c, ", ".join(sorted(unset))))
        for part, tracks in clip["parts"].items():
            if part not in names:
                raise SystemExit("figure %s clip %s: unknown part %s" % (fig.data, c, part))
            for key in tracks.get("sprite", []):
                if not os.path.exists(os.path.join(root, folder, key["value"] + ".svg")):
                    raise SystemExit("figure %s clip %s: no sprite %s" % (fig.data, c, key["value"]))
    for p in fig.parts:
        if not os.path.exists(os.path.join(root, folder, p[1] + ".svg")):
            raise SystemExit("figure %s: no sprite %s for part %s" % (fig.data, p[1], p[0]))

# ---------------------------------------------------------------------------

BUILDERS = [build_r1, build_r2, build_r3, build_map0, build_map1]


def generate(root):
    out = []
    for fn in BUILDERS:
        fn(root, out)
    return out


def main():
    return make_art.run(generate, sys.argv, ASSETS)


if __name__ == "__main__":
    sys.exit(main())
