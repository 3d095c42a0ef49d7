"""Restaurant 2 of the first map: the Sweet Bakery."""

import math

from artlib import (
    BLUE, BLUE_DARK, CYAN_DARK, GOLD, GOLD_DARK, GREEN, GREEN_DARK, GREY, GREY_DARK, INK, PINK,
    PINK_DARK, PURPLE, RED, RED_DARK, Svg, WHITE, WOOD_DARK, YELLOW, darker, heart_d, lighter,
    n, write,
)
from restaurant_kit import (
    Bundle, Figure, LEVELS, SOOT, _bowl, burn_marks, common_bits, counter_svg, cup_figure,
    drizzle, inline_svg, k, lamps, level_specks, machine_colours, off, on, plate_svg, pulse,
    put_cooked, room, sel_food, shadow, sparkle, stand_svg, stream, tone, ultra_glow, window,
    worktop,
)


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
