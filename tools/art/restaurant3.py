"""Restaurant 3 of the first map: the Noodle House."""

import math

from artlib import (
    BLUE, GOLD, GOLD_DARK, GREEN, GREEN_DARK, GREY, GREY_DARK, INK, PINK, PINK_DARK, RED,
    RED_DARK, Svg, WHITE, WOOD, WOOD_DARK, darker, lighter, n, star_pts, write,
)
from restaurant_kit import (
    Bundle, Figure, LEVELS, blossom, burn_marks, common_bits, counter_svg, cup_figure,
    inline_svg, k, level_specks, lock_plate, machine_colours, off, oil_sizzle, on, plate_svg,
    pulse, put_cooked, room, sel_food, shadow, sparkle, sparks, stand_svg, stream, tone,
    ultra_glow, worktop,
)
from restaurant1 import grill
from restaurant2 import bubbles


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
