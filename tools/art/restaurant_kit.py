"""What the restaurants of the first map share: drawing helpers (foods in their cooking
states, machines by level, plates, stands, rooms and counters), animated figures (clip data
plus a ready-made template) and the bundle writer, which checks every figure's clips."""

import json
import math
import os

from artlib import (
    BLUE, CREAM, GOLD, GOLD_DARK, GREEN, GREY, GREY_DARK, INK, PINK, RED, RED_DARK, Svg, WHITE,
    WOOD, YELLOW, darker, heart_d, lighter, mix, n, star_pts, write,
)
import icons
import restaurant0 as r0


LEVELS = (1, 2, 3)
STATES = ("raw", "cooking", "done", "burnt")
SOOT = "#3a2018"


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


def stream(col, w=24, h=80):
    s = Svg(w, h)
    s.rect(w / 2 - 4, 0, 8, h, 4, fill=s.vgrad(0, h, lighter(col, 0.15), col))
    s.rect(w / 2 - 2, 2, 2, h - 10, 1, fill=WHITE, op=0.4)
    return s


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


def common_bits(b, root, out, tray_col):
    b.put(root, out, "tray", tray_svg(tray_col), "Serving tray")
    b.put(root, out, "bin_open", bin_svg(True), "Bin (the table child \"Trush\"), lid open")
    b.put(root, out, "bin_close", bin_svg(False), "Bin, lid closed")
    b.put(root, out, "smoke", r0.smoke(), "Dark smoke over burnt food")
    b.put(root, out, "steam", r0.steam(), "Steam while cooking")
    b.put(root, out, "food_light", r0.food_light(), "Warm glow under food while it cooks")
    b.put(root, out, "new_marker", r0.new_marker(), "Marker over a new ingredient selection (\"NewShokuzai\")")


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
