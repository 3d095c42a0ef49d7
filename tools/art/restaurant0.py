"""Restaurant 0, a breakfast diner: griddle muffins from the "Frying Pan",
toppings (butter, nuts, strawberries, chocolate sauce) on the "Breakfast
Plate", and coffee. Every food has raw/cooking/done/burnt looks for each of its
three upgrade levels; every machine has three upgrade looks."""
import json
import math
from artlib import *
import icons

B = "prefabs/rusterant/restaurant0/"
LEVELS = (1, 2, 3)
DOC = []  # (file, purpose) rows for ART.md


def put(root, out, name, svg, purpose):
    write(root, B + name + ".svg", svg, out)
    DOC.append((name + ".svg", purpose))


# muffins ---------------------------------------------------------------------
MUFFIN_STATES = {
    # top colour, side colour, toast ring colour
    "raw": ("#fbeed3", "#f1dcb4", None),
    "cooking": ("#f6d596", "#e9c07a", "#e8b45e"),
    "done": ("#e8a24a", "#f3d39a", "#c97a2c"),
    "burnt": ("#5a3a2a", "#7a5a44", None),
}


def muffin(state, level, w=120, h=84):
    s = Svg(w, h)
    top, side, ring = MUFFIN_STATES[state]
    cx = w / 2
    rx = 50 + (level - 1) * 3
    s.ellipse(cx, 56, rx, 22, fill=side, stroke=INK, sw=4)
    s.rect(cx - rx, 36, rx * 2, 20, 0, fill=side)
    s.path("M%s 36 L%s 56 M%s 36 L%s 56" % (n(cx - rx), n(cx - rx), n(cx + rx), n(cx + rx)), stroke=INK, sw=4)
    if state != "raw":
        s.path("M%s 50 C%s 58 %s 58 %s 50" % (n(cx - rx + 6), n(cx - 20), n(cx + 20), n(cx + rx - 6)), stroke=darker(side, 0.1), sw=3, op=0.5)
    s.ellipse(cx, 36, rx, 22, fill=s.rad(cx - 12, 30, rx, [(0, lighter(top, 0.25)), (1, top)]), stroke=INK, sw=4)
    if ring:
        s.ellipse(cx, 36, rx * 0.62, 13, stroke=ring, sw=6, op=0.8)
        s.ellipse(cx, 36, rx * 0.28, 6, fill=ring, op=0.7)
    if state == "burnt":
        for dx, dy, rx_, ry_ in ((-22, 34, 16, 8), (14, 30, 18, 8), (2, 42, 14, 6), (30, 40, 9, 5)):
            s.ellipse(cx + dx, dy, rx_, ry_, fill="#2a1a14", op=0.8)
        s.path("M%s 30 L%s 38 L%s 34 L%s 42 M%s 40 L%s 34 L%s 37" % (n(cx - 30), n(cx - 18), n(cx - 6), n(cx + 4), n(cx + 10), n(cx + 22), n(cx + 32)),
               stroke="#ff7b3a", sw=2.5, op=0.9)
        s.path("M%s 54 C%s 60 %s 60 %s 54" % (n(cx - rx + 8), n(cx - 20), n(cx + 20), n(cx + rx - 8)), stroke="#2a1a14", sw=5, op=0.6)
    if level >= 2 and state != "burnt":
        for i, (dx, dy) in enumerate(((-26, 30), (-8, 24), (12, 28), (30, 34), (-16, 42), (6, 44), (24, 42))):
            s.ellipse(cx + dx, dy, 4, 2.2, fill="#fff6dc" if state != "raw" else "#e0c89a", stroke=INK, sw=1.2)
    if level >= 3 and state in ("done", "cooking"):
        s.path("M%s 30 C%s 22 %s 22 %s 30 C%s 38 %s 38 %s 30 Z" % (n(cx - 14), n(cx - 8), n(cx + 8), n(cx + 14), n(cx + 8), n(cx - 8), n(cx - 14)),
               fill="#fff2a8", stroke=INK, sw=2.5)
        s.poly(star_pts(cx + rx - 4, 18, 9, 4), fill=WHITE, stroke=GOLD_DARK, sw=1.5)
    s.ellipse(cx - rx * 0.45, 28, rx * 0.22, 5, fill=WHITE, op=0.45 if state != "burnt" else 0.15)
    return s


def dough_bowl(level):
    """The muffin selection: a bowl of batter, nicer with each level."""
    s = Svg(140, 110)
    bowl = (WHITE, "#f0d7b0", "#ffd76a")[level - 1]
    s.ellipse(70, 44, 60, 20, fill="#fbeed3", stroke=INK, sw=4)
    s.path("M14 46 C16 60 30 100 70 100 C110 100 124 60 126 46 C118 56 96 64 70 64 C44 64 22 56 14 46 Z", fill=s.vgrad(46, 100, WHITE, bowl), stroke=INK, sw=4)
    s.path("M10 44 C10 58 130 58 130 44", stroke=INK, sw=4)
    s.path("M40 40 C50 30 66 34 70 40 C80 30 96 36 100 42", stroke="#f0d9ae", sw=5)
    if level >= 2:
        s.path("M28 76 C50 86 90 86 112 76", stroke=BLUE if level == 2 else RED, sw=5)
    if level >= 3:
        s.poly(star_pts(112, 20, 12, 5), fill=GOLD, stroke=INK, sw=2.5)
    s.path("M88 42 L116 8", stroke=INK, sw=10)
    s.path("M88 42 L116 8", stroke=WOOD, sw=5)
    s.ellipse(40, 78, 10, 5, fill=WHITE, op=0.6)
    return s


# toppings on the plate -------------------------------------------------------

def butter(level):
    s = Svg(60, 44)
    col = ("#fff1a0", "#ffe680", "#ffd84d")[level - 1]
    s.path("M8 24 L30 12 L54 22 L54 30 L32 42 L8 32 Z", fill=darker(col, 0.12), stroke=INK, sw=3)
    s.path("M8 24 L30 12 L54 22 L32 34 Z", fill=col, stroke=INK, sw=3)
    s.path("M16 24 L30 17", stroke=WHITE, sw=3, op=0.8)
    if level >= 2:
        s.path("M24 30 C28 36 34 36 36 40", stroke=col, sw=4)
    if level >= 3:
        s.circle(44, 12, 5, fill=GREEN, stroke=INK, sw=2)
    return s


def nuts(level):
    s = Svg(70, 44)
    pts = [(18, 26), (34, 20), (50, 27), (28, 33), (44, 35)][: 3 + level - 1]
    for i, (x, y) in enumerate(pts):
        s.ellipse(x, y, 10, 7, fill=("#c98a4a", "#b5733a", "#d9a05a")[i % 3], stroke=INK, sw=2.5)
        s.path("M%s %s C%s %s %s %s %s %s" % (n(x - 6), n(y), n(x - 2), n(y - 3), n(x + 2), n(y + 3), n(x + 6), n(y)), stroke=INK, sw=1.5, op=0.6)
        s.ellipse(x - 3, y - 3, 3, 1.6, fill=WHITE, op=0.6)
    if level >= 3:
        s.poly(star_pts(60, 12, 7, 3), fill=WHITE, stroke=GOLD_DARK, sw=1.5)
    return s


def strawberry_shape(s, x, y, k=1.0):
    s.path("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % tuple(n(v) for v in (
        x, y + 16 * k, x - 14 * k, y + 6 * k, x - 14 * k, y - 10 * k, x, y - 8 * k,
        x + 14 * k, y - 10 * k, x + 14 * k, y + 6 * k, x, y + 16 * k)), fill=RED, stroke=INK, sw=2.5)
    for dx, dy in ((-5, -1), (4, 0), (-1, 6), (6, 7), (-6, 7)):
        s.ellipse(x + dx * k, y + dy * k, 1.2, 1.8, fill="#ffe680")
    s.path("M%s %s L%s %s L%s %s L%s %s L%s %s" % tuple(n(v) for v in (
        x - 9 * k, y - 9 * k, x - 3 * k, y - 7 * k, x, y - 13 * k, x + 3 * k, y - 7 * k, x + 9 * k, y - 9 * k)), fill=GREEN, stroke=INK, sw=2)


def strawberries(level):
    s = Svg(70, 50)
    spots = [(22, 26), (46, 24), (34, 30)][: level]
    for x, y in spots:
        strawberry_shape(s, x, y, 1.0)
    if level >= 3:
        s.poly(star_pts(60, 10, 7, 3), fill=WHITE, stroke=GOLD_DARK, sw=1.5)
    return s


def chocolate(level):
    s = Svg(110, 50)
    col = ("#7a4a2a", "#6a3a20", "#5a2e18")[level - 1]
    d = "M10 22 C22 10 40 16 54 12 C70 8 88 14 100 20 C96 26 92 30 92 36 C88 32 86 28 80 30 C72 32 70 40 64 40 C60 34 58 30 50 30 C40 30 36 38 30 38 C26 32 24 28 16 28 Z"
    s.path(d, fill=col, stroke=INK, sw=2.5)
    s.path("M22 18 C34 14 44 18 54 15", stroke=WHITE, sw=3, op=0.45)
    if level >= 2:
        for x, y, c in ((30, 20, PINK), (50, 22, YELLOW), (70, 18, BLUE), (84, 22, GREEN), (42, 26, WHITE)):
            s.rect(x - 4, y - 1.5, 8, 3, 1.5, fill=c)
    if level >= 3:
        strawberry_shape(s, 60, 18, 0.6)
    return s


def topping_bowl(level, draw):
    """A selection bowl on the counter holding a topping."""
    s = Svg(140, 110)
    rim = ("#e8eef6", "#cfe6ff", "#ffe7a0")[level - 1]
    s.ellipse(70, 92, 60, 14, fill="#3a2018", op=0.18)
    s.path("M12 52 C14 70 30 100 70 100 C110 100 126 70 128 52 Z", fill=s.vgrad(52, 100, WHITE, rim), stroke=INK, sw=4)
    s.ellipse(70, 52, 58, 18, fill=darker(rim, 0.08), stroke=INK, sw=4)
    draw(s)
    s.ellipse(36, 80, 10, 5, fill=WHITE, op=0.6)
    if level >= 3:
        s.path("M24 82 C50 94 90 94 116 82", stroke=GOLD_DARK, sw=4)
    return s


def sel_butter(level):
    def d(s):
        s.rect(36, 30, 68, 26, 4, fill="#fff1a0", stroke=INK, sw=3.5)
        s.path("M36 30 L52 20 L118 20 L104 30 Z", fill="#fff8c8", stroke=INK, sw=3.5)
        s.path("M104 30 L118 20 L118 44 L104 56 Z", fill="#f0d870", stroke=INK, sw=3.5)
        if level >= 2:
            s.path("M60 36 L84 36", stroke=WHITE, sw=3)
        if level >= 3:
            s.circle(86, 14, 6, fill=GREEN, stroke=INK, sw=2)
    return topping_bowl(level, d)


def sel_nuts(level):
    def d(s):
        for i, (x, y) in enumerate(((44, 44), (62, 38), (80, 42), (96, 46), (54, 52), (72, 50), (88, 54))):
            s.ellipse(x, y, 10, 7, fill=("#c98a4a", "#b5733a", "#d9a05a")[i % 3], stroke=INK, sw=2.5)
            s.ellipse(x - 3, y - 3, 3, 1.6, fill=WHITE, op=0.6)
        if level >= 3:
            s.poly(star_pts(104, 24, 9, 4), fill=WHITE, stroke=GOLD_DARK, sw=1.5)
    return topping_bowl(level, d)


def sel_strawberry(level):
    def d(s):
        for x, y in ((46, 44), (70, 38), (94, 44), (58, 52), (84, 52)):
            strawberry_shape(s, x, y, 0.9)
        if level >= 3:
            s.poly(star_pts(112, 22, 9, 4), fill=WHITE, stroke=GOLD_DARK, sw=1.5)
    return topping_bowl(level, d)


def sel_chocolate(level):
    """A squeeze bottle of chocolate sauce."""
    s = Svg(90, 140)
    col = ("#7a4a2a", "#6a3a20", "#5a2e18")[level - 1]
    s.ellipse(45, 132, 34, 7, fill="#3a2018", op=0.2)
    s.path("M38 10 L52 10 L50 28 L40 28 Z", fill=RED if level < 3 else GOLD, stroke=INK, sw=3.5)
    s.rect(22, 26, 46, 18, 6, fill=RED if level < 3 else GOLD, stroke=INK, sw=3.5)
    s.path("M16 50 C16 40 74 40 74 50 L70 124 C70 134 20 134 20 124 Z", fill=s.vgrad(40, 134, lighter(col, 0.2), col), stroke=INK, sw=4)
    s.rect(24, 70, 42, 34, 8, fill=CREAM, stroke=INK, sw=3)
    s.path("M32 80 C36 74 44 74 45 82 C46 74 54 74 58 80 C56 90 45 96 45 96 C45 96 34 90 32 80 Z", fill=col)
    if level >= 2:
        s.path("M26 112 L64 112", stroke=YELLOW, sw=4)
    s.rect(22, 50, 7, 60, 3.5, fill=WHITE, op=0.35)
    return s


# machines --------------------------------------------------------------------

def pan(level):
    """The frying pan seen from the front, on a small burner."""
    s = Svg(220, 150)
    body, inner, handle = (("#4b4f5c", "#6b7080", "#2e2a30"), ("#d9473c", "#5a5e6c", WOOD_DARK), ("#c87a3a", "#6b5a54", "#5a3a2e"))[level - 1]
    # burner
    s.rect(30, 110, 150, 30, 10, fill=s.vgrad(110, 140, "#9aa0ac", "#5c6270"), stroke=INK, sw=4)
    for x in (60, 105, 150):
        s.circle(x, 125, 5, fill=RED if level == 3 else GREY_DARK, stroke=INK, sw=2)
    # handle
    s.path("M176 84 L214 70", stroke=INK, sw=20)
    s.path("M176 84 L214 70", stroke=handle, sw=12)
    s.path("M182 78 L206 70", stroke=WHITE, sw=3, op=0.35)
    # pan body
    s.path("M14 70 C18 110 50 118 105 118 C160 118 192 110 196 70 Z", fill=s.vgrad(70, 118, lighter(body, 0.15), darker(body, 0.2)), stroke=INK, sw=4)
    s.ellipse(105, 70, 91, 30, fill=body, stroke=INK, sw=4)
    s.ellipse(105, 73, 78, 23, fill=s.rad(90, 66, 90, [(0, lighter(inner, 0.2)), (1, inner)]))
    if level == 3:
        s.ellipse(105, 70, 91, 30, stroke=GOLD, sw=3)
        s.path("M24 92 C50 108 160 108 186 92", stroke="#e8a060", sw=4, op=0.8)
    if level == 2:
        s.path("M24 92 C50 108 160 108 186 92", stroke=WHITE, sw=4, op=0.5)
    s.path("M40 64 C60 52 100 48 130 50", stroke=WHITE, sw=4, op=0.35)
    return s


def pan_ultra():
    s = Svg(220, 150)
    s.ellipse(105, 72, 100, 40, fill=s.rad(105, 72, 100, [(0, "#8fe9ff", 0), (0.6, "#6fd0ff", 0.3), (1, "#4fb1f2", 0)]))
    s.ellipse(105, 70, 94, 33, stroke="#7fd8ff", sw=6, op=0.8)
    for x, y in ((30, 40), (178, 44), (104, 22)):
        s.poly(star_pts(x, y, 10, 4), fill=WHITE, stroke="#4fb1f2", sw=2)
    return s


def coffee_machine(level):
    s = Svg(180, 220)
    body, trim = ((GREY, GREY_DARK), (RED, RED_DARK), ("#e6e9f0", GOLD))[level - 1]
    s.ellipse(90, 212, 80, 8, fill="#3a2018", op=0.2)
    s.rect(18, 20, 144, 54, 16, fill=s.vgrad(20, 74, lighter(body, 0.3), body), stroke=INK, sw=4)
    s.rect(26, 60, 128, 150, 12, fill=s.vgrad(60, 210, lighter(body, 0.15), darker(body, 0.15)), stroke=INK, sw=4)
    s.rect(42, 92, 96, 96, 10, fill="#3d3336", stroke=INK, sw=4)
    s.rect(74, 86, 32, 18, 4, fill=trim, stroke=INK, sw=3.5)
    s.rect(50, 176, 80, 14, 4, fill=GREY_DARK, stroke=INK, sw=3)
    for i, x in enumerate((50, 72, 94)):
        s.circle(x + 18, 42, 8, fill=(GREEN, YELLOW, RED)[i] if level >= 2 else WHITE, stroke=INK, sw=3)
    if level >= 3:
        s.rect(18, 20, 144, 54, 16, stroke=GOLD, sw=3)
        s.poly(star_pts(150, 120, 9, 4), fill=GOLD, stroke=INK, sw=2)
    s.rect(32, 66, 10, 120, 5, fill=WHITE, op=0.35)
    s.rect(28, 26, 100, 8, 4, fill=WHITE, op=0.45)
    return s


def cup(level, full):
    s = Svg(80, 80)
    col = (WHITE, "#cfe6ff", "#ffe7a0")[level - 1]
    s.ellipse(40, 72, 32, 6, fill="#3a2018", op=0.2)
    s.ellipse(40, 70, 30, 7, fill=WHITE, stroke=INK, sw=3)
    s.path("M58 36 C74 34 74 56 56 56", stroke=INK, sw=9)
    s.path("M58 36 C74 34 74 56 56 56", stroke=col, sw=4)
    s.path("M14 30 L18 62 C20 70 60 70 62 62 L66 30 Z", fill=s.vgrad(30, 70, WHITE, col), stroke=INK, sw=3.5)
    s.ellipse(40, 30, 26, 8, fill=col, stroke=INK, sw=3.5)
    if full:
        s.ellipse(40, 31, 21, 5.5, fill=("#6a3a20", "#8a5a3a", "#b07848")[level - 1])
        if level >= 2:
            s.path(heart_d(40, 31, 5), fill=CREAM)
        s.path("M32 20 C28 14 36 10 32 4 M46 20 C42 14 50 10 46 4", stroke=WHITE, sw=3, op=0.8)
    if level >= 2:
        s.path("M18 48 L62 48", stroke=(BLUE, BLUE, GOLD_DARK)[level - 1], sw=3)
    s.rect(20, 36, 6, 22, 3, fill=WHITE, op=0.6)
    return s


def coffee_stream():
    s = Svg(24, 70)
    s.rect(8, 0, 8, 70, 4, fill=s.vgrad(0, 70, "#8a5a3a", "#5a3020"))
    s.rect(10, 2, 2, 60, 1, fill=WHITE, op=0.4)
    return s


def plate(level):
    s = Svg(200, 110)
    rim = (WHITE, "#cfe6ff", "#fff1c4")[level - 1]
    s.ellipse(100, 66, 92, 36, fill="#3a2018", op=0.18)
    s.ellipse(100, 58, 92, 38, fill=s.vgrad(20, 96, WHITE, rim), stroke=INK, sw=4)
    s.ellipse(100, 56, 64, 24, fill=s.vgrad(32, 80, lighter(rim, 0.4), WHITE), stroke=darker(rim, 0.15), sw=3)
    if level == 2:
        s.ellipse(100, 58, 82, 32, stroke=BLUE, sw=3, op=0.8)
    if level == 3:
        s.ellipse(100, 58, 82, 32, stroke=GOLD, sw=4)
        for i in range(10):
            a = math.radians(i * 36)
            s.circle(100 + 82 * math.cos(a), 58 + 32 * math.sin(a), 3, fill=GOLD_DARK)
    s.path("M30 46 C40 32 60 26 80 24", stroke=WHITE, sw=5, op=0.8)
    return s


def plate_stand(level):
    """The Breakfast Plate station: a warming board the plates sit on."""
    s = Svg(460, 120)
    top = (WOOD, "#c98a5e", "#e6e9f0")[level - 1]
    s.rect(6, 40, 448, 70, 20, fill=darker(top, 0.35), stroke=INK, sw=4)
    s.rect(6, 28, 448, 66, 20, fill=s.vgrad(28, 94, lighter(top, 0.25), top), stroke=INK, sw=4)
    s.rect(20, 36, 420, 8, 4, fill=WHITE, op=0.45)
    if level >= 2:
        for x in (80, 230, 380):
            s.circle(x, 102, 5, fill=RED if level == 2 else GOLD, stroke=INK, sw=2)
    if level == 3:
        s.rect(6, 28, 448, 66, 20, stroke=GOLD, sw=3)
    return s


def tray():
    s = Svg(200, 80)
    s.rect(6, 26, 188, 46, 18, fill=darker(RED, 0.3), stroke=INK, sw=4)
    s.rect(6, 18, 188, 44, 18, fill=s.vgrad(18, 62, lighter(RED, 0.25), RED), stroke=INK, sw=4)
    s.rect(20, 28, 160, 24, 10, fill=lighter(RED, 0.35), op=0.6)
    s.rect(24, 22, 80, 5, 2.5, fill=WHITE, op=0.6)
    return s


def bin_(open_):
    s = Svg(128, 150)
    s.begin("translate(0 14)")
    s.ellipse(64, 126, 46, 8, fill="#3a2018", op=0.2)
    icons.bin_icon(s, open_)
    s.end()
    return s


def smoke():
    s = Svg(120, 120)
    for x, y, r, c in ((40, 84, 26, "#6e6a70"), (74, 80, 24, "#7e7a80"), (56, 56, 28, "#8e8a90"), (78, 36, 20, "#a09ca2"), (48, 24, 14, "#b4b0b6")):
        s.circle(x, y, r, fill=c, stroke=darker(c, 0.3), sw=3, op=0.9)
    s.ellipse(48, 48, 10, 5, fill=WHITE, op=0.3)
    return s


def steam():
    s = Svg(80, 100)
    for x in (22, 40, 58):
        d = "M%d 96 C%d 80 %d 70 %d 56 C%d 42 %d 32 %d 12" % (x, x - 10, x + 10, x, x - 10, x + 10, x)
        s.path(d, stroke=WHITE, sw=8, op=0.75)
    return s


def food_light():
    s = Svg(160, 90)
    s.ellipse(80, 45, 78, 42, fill=s.rad(80, 45, 78, [(0, "#fff2a8", 0.9), (0.6, "#ffc83d", 0.4), (1, "#ffc83d", 0)]))
    return s


def new_marker():
    s = Svg(80, 80)
    s.path(rounded_poly(star_pts(40, 40, 38, 28, 12), 3), fill=s.vgrad(2, 78, "#ff8a7a", RED), stroke=INK, sw=3.5)
    s.rect(35, 18, 10, 30, 5, fill=WHITE)
    s.circle(40, 58, 5.5, fill=WHITE)
    return s


# the room ----------------------------------------------------------------------

def background():
    W, H = 1280, 720
    s = Svg(W, H)
    # wall and wallpaper stripes
    s.rect(0, 0, W, 470, 0, fill=s.vgrad(0, 470, "#ffe9c7", "#ffd7a3"))
    for x in range(0, W, 64):
        s.rect(x, 0, 32, 400, 0, fill="#ffe0b3", op=0.7)
    # wainscot
    s.rect(0, 380, W, 100, 0, fill=s.vgrad(380, 480, "#7cc6b4", "#5aa894"))
    s.rect(0, 372, W, 16, 0, fill="#4a8f7e")
    for x in range(20, W, 80):
        s.rect(x, 398, 60, 66, 8, fill="#8fd3c2", op=0.55)
    # windows
    for wx in (90, 930):
        s.rect(wx, 60, 260, 200, 18, fill=s.vgrad(60, 260, "#9fdcff", "#dff4ff"), stroke=INK, sw=6)
        s.circle(wx + 200, 110, 26, fill="#fff1a0")
        s.path("M%d 230 C%d 200 %d 200 %d 230 C%d 190 %d 190 %d 230 Z" % (wx + 20, wx + 50, wx + 90, wx + 110, wx + 140, wx + 200, wx + 240), fill="#8fd36a")
        s.ellipse(wx + 70, 120, 40, 14, fill=WHITE, op=0.9)
        s.ellipse(wx + 100, 110, 30, 14, fill=WHITE, op=0.9)
        s.path("M%d 60 L%d 260 M%d 160 L%d 160" % (wx + 130, wx + 130, wx, wx + 260), stroke=INK, sw=6)
        s.rect(wx - 16, 256, 292, 18, 8, fill=WOOD, stroke=INK, sw=4)
        # awning
        for i in range(6):
            s.path("M%s 40 L%s 40 L%s 70 C%s 84 %s 84 %s 70 Z" % (n(wx - 20 + i * 50), n(wx + 30 + i * 50), n(wx + 30 + i * 50), n(wx + 30 + i * 50 - 8), n(wx - 20 + i * 50 + 8), n(wx - 20 + i * 50)),
                   fill=(RED, WHITE)[i % 2], stroke=INK, sw=3)
    # menu board and shelf in the middle
    s.rect(470, 50, 340, 200, 20, fill=WOOD_DARK, stroke=INK, sw=6)
    s.rect(486, 66, 308, 168, 12, fill="#3f5a4e")
    s.begin("translate(500 90) scale(0.7)")
    icons.cake(s)
    s.end()
    s.begin("translate(690 92) scale(0.7)")
    icons.heart(s)
    s.end()
    cupd = cup(2, True)
    s.raw('<g transform="translate(606 96) scale(1.0)">' + "".join(cupd.body).replace("url(#g", "url(#cup") + "</g>")
    s.defs.extend(d.replace('id="g', 'id="cup') for d in cupd.defs)
    for y in (196, 214):
        s.path("M510 %d L770 %d" % (y, y), stroke=WHITE, sw=4, op=0.5)
    # hanging lamps
    for lx in (380, 900):
        s.path("M%d 0 L%d 40" % (lx, lx), stroke=INK, sw=4)
        s.path("M%d 40 L%d 40 L%d 76 L%d 76 Z" % (lx - 14, lx + 14, lx + 40, lx - 40), fill=GOLD, stroke=INK, sw=4)
        s.ellipse(lx, 84, 60, 20, fill="#fff2a8", op=0.5)
    # floor behind the counter
    s.rect(0, 470, W, 250, 0, fill=s.vgrad(470, 720, "#c98a5e", "#a8683e"))
    for x in range(-40, W + 40, 80):
        s.path("M%d 470 L%d 720" % (x + 40, x - 20), stroke="#8f5530", sw=3, op=0.5)
    return s


def customer_counter():
    """The bar the customers stand behind; drawn over them (1280 x 100)."""
    W = 1280
    s = Svg(W, 100)
    s.rect(0, 30, W, 70, 0, fill=s.vgrad(30, 100, "#e07a4a", "#c85c34"))
    for x in range(0, W, 160):
        s.rect(x + 12, 40, 136, 50, 10, fill="#f08a5a", op=0.6)
    s.rect(-4, 4, W + 8, 28, 6, fill=s.vgrad(4, 32, "#ffd09a", "#f0b070"), stroke=INK, sw=4)
    s.rect(0, 10, W, 6, 0, fill=WHITE, op=0.5)
    return s


def kitchen_table():
    """The player's worktop across the bottom of the screen (1280 x 250): a deep counter top the
    machines stand on, and its wooden front edge."""
    W, H = 1280, 250
    s = Svg(W, H)
    s.rect(0, 0, W, 16, 0, fill="#d6bd98", stroke=INK, sw=3)
    s.rect(0, 14, W, 176, 0, fill=s.vgrad(14, 190, "#fdf5e6", "#f0dfc4"))
    for x in range(160, W, 160):
        s.rect(x - 1, 14, 2, 176, 0, fill="#e2cdaa", op=0.7)
    s.rect(0, 100, W, 2, 0, fill="#e2cdaa", op=0.7)
    s.rect(0, 14, W, 8, 0, fill="#c9ad86", op=0.35)
    s.rect(-4, 188, W + 8, 66, 0, fill=s.vgrad(188, 250, "#cf9260", "#a96b3d"), stroke=INK, sw=4)
    s.rect(0, 195, W, 6, 0, fill=WHITE, op=0.35)
    for x in range(0, W, 256):
        s.rect(x + 107, 218, 42, 9, 4, fill="#6e4628")
    return s


def build(root, out):
    DOC.clear()
    for lv in LEVELS:
        for st in ("raw", "cooking", "done", "burnt"):
            put(root, out, "muffin_%s_%d" % (st, lv), muffin(st, lv),
                "Muffin, %s look, food level %d%s" % (st, lv - 1, " (the Frying Pan shows it while cooking)" if st == "cooking" else ""))
    for lv in LEVELS:
        put(root, out, "sel_muffin_%d" % lv, dough_bowl(lv), "Muffin batter bowl: ingredient selection 0, food level %d" % (lv - 1))
        put(root, out, "sel_butter_%d" % lv, sel_butter(lv), "Butter dish: ingredient selection 1, food level %d" % (lv - 1))
        put(root, out, "sel_nuts_%d" % lv, sel_nuts(lv), "Nut bowl: ingredient selection 2, food level %d" % (lv - 1))
        put(root, out, "sel_strawberry_%d" % lv, sel_strawberry(lv), "Strawberry bowl: ingredient selection 3, food level %d" % (lv - 1))
        put(root, out, "sel_chocolate_%d" % lv, sel_chocolate(lv), "Chocolate sauce bottle: ingredient selection 4, food level %d" % (lv - 1))
        put(root, out, "butter_%d" % lv, butter(lv), "Butter pat on a muffin, food level %d" % (lv - 1))
        put(root, out, "nuts_%d" % lv, nuts(lv), "Nuts on a muffin, food level %d" % (lv - 1))
        put(root, out, "strawberry_%d" % lv, strawberries(lv), "Strawberries on a muffin, food level %d" % (lv - 1))
        put(root, out, "chocolate_%d" % lv, chocolate(lv), "Chocolate sauce on a muffin, food level %d" % (lv - 1))
        put(root, out, "pan_%d" % lv, pan(lv), "Frying Pan machine, machine level %d" % (lv - 1))
        put(root, out, "coffee_machine_%d" % lv, coffee_machine(lv), "Coffee Maker machine (group picture), machine level %d" % (lv - 1))
        put(root, out, "coffee_cup_empty_%d" % lv, cup(lv, False), "Empty coffee cup under the spout, food level %d" % (lv - 1))
        put(root, out, "coffee_cup_%d" % lv, cup(lv, True), "Full coffee cup (ready drink, flying drink, order box), food level %d" % (lv - 1))
        put(root, out, "plate_%d" % lv, plate(lv), "Breakfast Plate plate, machine level %d" % (lv - 1))
        put(root, out, "plate_stand_%d" % lv, plate_stand(lv), "Breakfast Plate station under the plates, machine level %d" % (lv - 1))
    put(root, out, "pan_ultra", pan_ultra(), "Ultra cooker (burn-proofer) glow over a Frying Pan")
    put(root, out, "coffee_stream", coffee_stream(), "Coffee pouring from the spout (part of the coffee clips)")
    put(root, out, "tray", tray(), "Serving tray")
    put(root, out, "bin_open", bin_(True), "Bin (the table child \"Trush\"), lid open")
    put(root, out, "bin_close", bin_(False), "Bin, lid closed")
    put(root, out, "smoke", smoke(), "Dark smoke over burnt food")
    put(root, out, "steam", steam(), "Steam while cooking")
    put(root, out, "food_light", food_light(), "Warm glow under food while it cooks")
    put(root, out, "new_marker", new_marker(), "Marker over a new ingredient selection (\"NewShokuzai\")")
    put(root, out, "kitchen_table", kitchen_table(), "The worktop across the bottom of the level, 1280x250: counter top (y 14-190) and front edge")
    put(root, out, "background", background(), "Restaurant background (wall, windows, floor), 1280x720")
    put(root, out, "customer_counter", customer_counter(), "The bar customers stand behind, 1280x100, drawn over the customers (top edge at about y 400 from the top of the screen, the worktop from 470)")
    write(root, B + "coffee.anim.json", coffee_clips(), out)
    DOC.append(("coffee.anim.json", "Clips of the coffee machine's drink figure: working1-3 (pouring) and done1-3 (ready, steaming), suffix = food level + 1"))
    write(root, B + "coffee_drink.json", skeleton_data(json.loads(coffee_clips())), out)
    DOC.append(("coffee_drink.json", "The same clips as the engine's clip data, bound to the drink figure of the table (parts cup, stream, steam as its children)"))
    for c in range(3, 10):
        put(root, out, "combo_x%d" % c, combo_badge(c), "Combo badge \"x%d\" of the order bubble (part of the combo clips)" % c)
    write(root, B + "combo_pop.json", combo_pop(), out)
    DOC.append(("combo_pop.json", "Clip data of the order bubble's combo badge: combo3 to combo9 (a star pop with the count badge, bigger for longer combos); parts glow, star, count"))
    write(root, B + "coin_appear.json", coin_appear(), out)
    DOC.append(("coin_appear.json", "Clip data of a customer's coins: CoinAppear (coins pop up over the customer and settle); part coin"))
    write(root, B + "ART.md", art_md(), out)


def coffee_clips():
    parts = [
        {"name": "cup", "parent": "", "sprite": "coffee_cup_empty_1", "size": [80, 80], "pivot": [0.5, 0], "position": [0, 0], "scale": [1, 1]},
        {"name": "stream", "parent": "", "sprite": "coffee_stream", "size": [24, 70], "pivot": [0.5, 0], "position": [0, 40], "scale": [1, 1]},
        {"name": "steam", "parent": "", "sprite": "steam", "size": [80, 100], "pivot": [0.5, 0], "position": [0, 60], "scale": [0.5, 0.5]},
    ]
    clips = {}
    for lv in LEVELS:
        clips["working%d" % lv] = {"duration": 0.8, "loop": True, "tracks": {
            "cup": {"sprite": [{"t": 0, "value": "coffee_cup_empty_%d" % lv}]},
            "stream": {"visible": [{"t": 0, "value": True}],
                       "scale": [{"t": 0, "value": [1, 1], "ease": "InOutSine"}, {"t": 0.4, "value": [0.8, 1], "ease": "InOutSine"}, {"t": 0.8, "value": [1, 1], "ease": "InOutSine"}]},
            "steam": {"visible": [{"t": 0, "value": False}]},
        }, "events": []}
        clips["done%d" % lv] = {"duration": 1.2, "loop": True, "tracks": {
            "cup": {"sprite": [{"t": 0, "value": "coffee_cup_%d" % lv}],
                    "scale": [{"t": 0, "value": [1, 1], "ease": "InOutSine"}, {"t": 0.6, "value": [1.04, 0.97], "ease": "InOutSine"}, {"t": 1.2, "value": [1, 1], "ease": "InOutSine"}]},
            "stream": {"visible": [{"t": 0, "value": False}]},
            "steam": {"visible": [{"t": 0, "value": True}],
                      "alpha": [{"t": 0, "value": 0.2, "ease": "InOutSine"}, {"t": 0.6, "value": 0.9, "ease": "InOutSine"}, {"t": 1.2, "value": 0.2, "ease": "InOutSine"}],
                      "position": [{"t": 0, "value": [0, 56], "ease": "Linear"}, {"t": 1.2, "value": [0, 70], "ease": "Linear"}]},
        }, "events": []}
    doc = {"format": "hotplate-parts-clips/1",
           "units": "canvas units, y up; part positions are relative to the parent's pivot (the root for roots)",
           "parts": parts, "clips": clips}
    return json.dumps(doc, indent=1) + "\n"


def skeleton_data(doc):
    """The engine's clip data for a parts-and-clips document; the parts become child paths of the
    animated object, which the template provides."""
    paths = {}
    for part in doc["parts"]:
        parent = paths.get(part["parent"], "")
        paths[part["name"]] = (parent + "/" if parent else "") + part["name"]
    anims = {}
    for name, clip in doc["clips"].items():
        parts = {}
        for part, tracks in clip["tracks"].items():
            parts[paths[part]] = {kind: [dict({"time": k["t"], "value": k["value"]}, **({"ease": k["ease"]} if "ease" in k else {}))
                                         for k in keys] for kind, keys in tracks.items()}
        anims[name] = {"duration": clip["duration"], "parts": parts}
        if clip.get("events"):
            anims[name]["events"] = [{"time": e["t"], "name": e["name"]} for e in clip["events"]]
    return json.dumps({"type": "SkeletonData", "parts": [paths[p["name"]] for p in doc["parts"]],
                       "animations": anims}, indent=1) + "\n"


# strokes of the combo counts, in a unit box with y down (artlib's stroke font has "x", "2", "3")
COMBO_DIGITS = {
    "4": [[(0.7, 1.0), (0.7, 0.05), (0.08, 0.7), (0.95, 0.7)]],
    "5": [[(0.88, 0.05), (0.2, 0.05), (0.14, 0.45), (0.6, 0.4), (0.9, 0.62), (0.8, 0.92), (0.1, 0.95)]],
    "6": [[(0.8, 0.05), (0.3, 0.3), (0.12, 0.7), (0.3, 0.97), (0.75, 0.95), (0.9, 0.7), (0.7, 0.5), (0.3, 0.52), (0.12, 0.7)]],
    "7": [[(0.08, 0.05), (0.92, 0.05), (0.4, 1.0)]],
    "8": [[(0.5, 0.5), (0.2, 0.35), (0.22, 0.1), (0.5, 0.02), (0.78, 0.1), (0.8, 0.35), (0.5, 0.5), (0.15, 0.7),
           (0.2, 0.95), (0.5, 1.0), (0.8, 0.95), (0.85, 0.7), (0.5, 0.5)]],
    "9": [[(0.85, 0.35), (0.7, 0.08), (0.4, 0.03), (0.15, 0.2), (0.18, 0.45), (0.5, 0.5), (0.85, 0.35), (0.75, 0.7), (0.35, 1.0)]],
}


def combo_glyph(ch, x, y, w, h):
    if ch in COMBO_DIGITS:
        return " ".join("M" + " L".join("%s %s" % (n(x + px * w), n(y + py * h)) for px, py in stroke)
                        for stroke in COMBO_DIGITS[ch])
    return glyph_d(ch, x, y, w, h)


def combo_badge(count):
    """The "x N" badge of a combo of N dishes (140 x 80)."""
    s = Svg(140, 80)
    s.rect(6, 10, 128, 62, 31, fill=s.vgrad(10, 72, "#ffb347", "#f2672e"), stroke=INK, sw=5)
    s.rect(22, 18, 96, 12, 6, fill=WHITE, op=0.35)
    d = combo_glyph("x", 34, 30, 26, 34) + " " + combo_glyph(str(count), 70, 22, 30, 42)
    s.path(d, stroke=INK, sw=13, cap="round")
    s.path(d, stroke=WHITE, sw=8, cap="round")
    return s


def combo_pop():
    anims = {}
    for n in range(3, 10):
        peak = 1.0 + 0.08 * (n - 3)
        anims["combo%d" % n] = {"duration": 0.9, "parts": {
            "star": {"visible": [{"time": 0, "value": True}, {"time": 0.9, "value": False}],
                     "scale": [{"time": 0, "value": [0.2, 0.2], "ease": "OutBack"}, {"time": 0.25, "value": [peak, peak], "ease": "InOutSine"},
                               {"time": 0.65, "value": [peak * 0.92, peak * 0.92], "ease": "InSine"}, {"time": 0.9, "value": [0.3, 0.3]}],
                     "rotation": [{"time": 0, "value": -20, "ease": "OutSine"}, {"time": 0.4, "value": 8, "ease": "InOutSine"}, {"time": 0.9, "value": 0}],
                     "alpha": [{"time": 0, "value": 1}, {"time": 0.7, "value": 1, "ease": "InSine"}, {"time": 0.9, "value": 0}]},
            "glow": {"visible": [{"time": 0, "value": True}, {"time": 0.9, "value": False}],
                     "scale": [{"time": 0, "value": [0.4, 0.4], "ease": "OutSine"}, {"time": 0.5, "value": [peak * 1.3, peak * 1.3]}],
                     "alpha": [{"time": 0, "value": 0.9, "ease": "InSine"}, {"time": 0.6, "value": 0}]},
            "count": {"sprite": [{"time": 0, "value": "combo_x%d" % n}],
                      "visible": [{"time": 0, "value": True}, {"time": 0.9, "value": False}],
                      "scale": [{"time": 0, "value": [0.2, 0.2], "ease": "OutBack"}, {"time": 0.3, "value": [1, 1], "ease": "InSine"},
                                {"time": 0.75, "value": [1, 1], "ease": "InSine"}, {"time": 0.9, "value": [0.4, 0.4]}],
                      "alpha": [{"time": 0, "value": 1}, {"time": 0.75, "value": 1, "ease": "InSine"}, {"time": 0.9, "value": 0}]}}}
    return json.dumps({"type": "SkeletonData", "parts": ["glow", "star", "count"], "animations": anims}, indent=1) + "\n"


def coin_appear():
    anim = {"duration": 0.7, "parts": {
        "coin": {"visible": [{"time": 0, "value": True}],
                 "position": [{"time": 0, "value": [0, 0], "ease": "OutQuad"}, {"time": 0.3, "value": [0, 46], "ease": "InOutSine"},
                              {"time": 0.7, "value": [0, 40]}],
                 "scale": [{"time": 0, "value": [0.3, 0.3], "ease": "OutBack"}, {"time": 0.3, "value": [1, 1]}],
                 "rotation": [{"time": 0, "value": 0, "ease": "InOutSine"}, {"time": 0.7, "value": 360}]}}}
    return json.dumps({"type": "SkeletonData", "parts": ["coin"], "animations": {"CoinAppear": anim}}, indent=1) + "\n"


def art_md():
    lines = [
        "# Restaurant 0: the breakfast diner",
        "",
        "Generated by `tools/art/make_art.py` (do not edit by hand; change the generator and run it again).",
        "Sprites are found by name in this bundle folder, without the `.svg`.",
        "",
        "The kitchen: the **Frying Pan** (cooking group 0) toasts griddle muffins; the **Coffee Maker**",
        "(drink group 1) brews coffee; the **Breakfast Plate** (plate group 2) assembles muffins with the",
        "toppings of ingredient selections 1 to 4 (butter, nuts, strawberries, chocolate sauce).",
        "Level suffixes `_1`, `_2`, `_3` are upgrade levels 0, 1, 2 (food level for foods, cups and selections,",
        "machine level for pans, coffee machines, plates and plate stands).",
        "",
        "Natural sizes are the SVG sizes below in canvas units at 1280x720.",
        "",
        "Suggested wiring. The Frying Pan carries the cook element that reports a finished food (the first",
        "guided level waits for that): machine sprites `pan_1..3`, cooking/food/burnt sprites",
        "`muffin_cooking_N`/`muffin_done_N`/`muffin_burnt_N`, `steam` as its cooking smoke, `smoke` over",
        "burnt food and `pan_ultra` as the ultra-cooker look. The Coffee Maker carries the coffee element:",
        "its drink figure plays `working1..3`/`done1..3` from `coffee.anim.json` and its flying drink shows",
        "`coffee_cup_N`. Plates of the Breakfast Plate show `plate_N` on `plate_stand_N`; an order box",
        "stacks `plate_N`, `muffin_done_N` and the topping sprites (`butter_N`, `nuts_N`, `strawberry_N`,",
        "`chocolate_N`). The table's bin child \"Trush\" swaps `bin_close`/`bin_open`.",
        "",
        "| file | what it is for |",
        "|---|---|",
    ]
    for f, p in DOC:
        lines.append("| `%s` | %s |" % (f, p))
    lines += [
        "",
        "## Clip files",
        "",
        "`*.anim.json` (here and in `../customers/`) hold a figure made of parts and its named clips:",
        "`parts` (name, parent part or \"\", sprite, natural size, pivot as a fraction of the size from the lower",
        "left, rest position relative to the parent's pivot in canvas units with y up, rest scale; a negative x",
        "scale mirrors) and `clips` (name -> duration in seconds, loop, per-part tracks `position`, `rotation`",
        "(degrees, counter-clockwise), `scale`, `alpha`, `sprite`, `visible`, each a list of keys `{t, value,",
        "ease}` where `ease` shapes the way to the next key; sprite and visible keys hold until the next key;",
        "and `events`, a list of `{t, name}`). A part without a track keeps its rest pose.",
        "",
    ]
    return "\n".join(lines)
