"""Icon drawings. Each draws into a 128x128 box of an Svg so the same picture
serves as a UI sprite, a reward icon and a boost badge."""
import math
from artlib import *

SW = 5  # outline width in the 128 box


def shine(s, cx, cy, rx, ry, op=0.55):
    s.ellipse(cx, cy, rx, ry, fill=WHITE, op=op)


def coin(s):
    s.circle(64, 68, 50, fill=GOLD_DARK, stroke=INK, sw=SW)
    s.circle(64, 62, 50, fill=s.lin(0, 14, 0, 112, [(0, "#ffe27a"), (1, GOLD)]), stroke=INK, sw=SW)
    s.circle(64, 62, 36, fill=s.lin(0, 26, 0, 98, [(0, GOLD), (1, "#ffe27a")]), stroke=GOLD_DARK, sw=4)
    s.poly(star_pts(64, 64, 24, 11), fill=GOLD_DARK, op=0.8)
    s.poly(star_pts(64, 61, 24, 11), fill="#fff2b0")
    s.path(arc_d(64, 62, 43, 200, 250), stroke=WHITE, sw=6, op=0.8)


def diamond(s):
    top, mid, bot = 24, 52, 112
    s.poly([(34, top), (94, top), (118, mid), (64, bot), (10, mid)], fill=CYAN, stroke=INK, sw=SW)
    s.poly([(34, top), (94, top), (80, mid), (48, mid)], fill="#c6f6ff")
    s.poly([(10, mid), (48, mid), (64, bot)], fill="#8fe9f7")
    s.poly([(118, mid), (80, mid), (64, bot)], fill=CYAN_DARK)
    s.poly([(48, mid), (80, mid), (64, bot)], fill="#4fcfe6")
    s.path("M10 52 L118 52 M34 24 L48 52 L64 112 L80 52 L94 24", stroke=INK, sw=3, op=0.35)
    s.poly([(38, 30), (52, 30), (44, 46)], fill=WHITE, op=0.85)
    s.poly([(34, top), (94, top), (118, mid), (64, bot), (10, mid)], stroke=INK, sw=SW)


def bolt(s, color=YELLOW, dark=YELLOW_DARK):
    pts = [(74, 8), (26, 72), (58, 72), (46, 120), (102, 50), (68, 50), (86, 8)]
    s.path(rounded_poly(pts, 5), fill=s.vgrad(8, 120, lighter(color, 0.3), color), stroke=INK, sw=SW)
    s.poly([(72, 18), (40, 62), (54, 62)], fill=WHITE, op=0.6)


def heart(s, color=RED):
    s.path(heart_d(64, 66, 50), fill=s.vgrad(14, 116, lighter(color, 0.25), color), stroke=INK, sw=SW)
    s.ellipse(40, 46, 12, 8, fill=WHITE, op=0.7)
    s.circle(56, 40, 4, fill=WHITE, op=0.7)


def key(s):
    s.circle(40, 46, 28, fill=GOLD, stroke=INK, sw=SW)
    s.circle(40, 46, 11, fill=CREAM, stroke=INK, sw=4)
    s.path("M60 64 L106 110 M84 88 L96 76 M96 100 L108 88", stroke=INK, sw=18)
    s.path("M60 64 L106 110 M84 88 L96 76 M96 100 L108 88", stroke=GOLD, sw=9)
    s.path(arc_d(40, 46, 20, 190, 260), stroke=WHITE, sw=5, op=0.8)


def lock(s):
    s.path("M38 58 L38 42 C38 12 90 12 90 42 L90 58", stroke=INK, sw=18)
    s.path("M38 58 L38 42 C38 12 90 12 90 42 L90 58", stroke=GREY, sw=9)
    s.rect(22, 54, 84, 64, 14, fill=s.vgrad(54, 118, "#ffd866", GOLD_DARK), stroke=INK, sw=SW)
    s.circle(64, 80, 9, fill=INK)
    s.path("M64 84 L64 100", stroke=INK, sw=8)
    s.rect(30, 60, 68, 8, 4, fill=WHITE, op=0.45)


def clock(s, face=CREAM, rim=BLUE):
    s.rect(54, 6, 20, 14, 4, fill=rim, stroke=INK, sw=4)
    s.circle(64, 68, 50, fill=rim, stroke=INK, sw=SW)
    s.circle(64, 68, 38, fill=face, stroke=INK, sw=3)
    for i in range(12):
        a = math.radians(i * 30)
        r0 = 30 if i % 3 else 27
        s.path("M%s %s L%s %s" % (n(64 + r0 * math.sin(a)), n(68 - r0 * math.cos(a)), n(64 + 34 * math.sin(a)), n(68 - 34 * math.cos(a))),
               stroke=INK, sw=3 if i % 3 else 4)
    s.path("M64 68 L64 44 M64 68 L82 76", stroke=INK, sw=6)
    s.circle(64, 68, 5, fill=RED, stroke=INK, sw=2)
    s.path(arc_d(64, 68, 44, 200, 250), stroke=WHITE, sw=5, op=0.7)


def check(s, color=GREEN):
    d = "M18 66 L50 98 L112 30"
    s.path(d, stroke=INK, sw=30)
    s.path(d, stroke=color, sw=18)
    s.path("M22 62 L50 90", stroke=WHITE, sw=5, op=0.5)


def cross(s, color=RED):
    d = "M30 30 L98 98 M98 30 L30 98"
    s.path(d, stroke=INK, sw=30)
    s.path(d, stroke=color, sw=18)


def arrow(s, color=GREEN):
    pts = [(14, 48), (66, 48), (66, 18), (116, 64), (66, 110), (66, 80), (14, 80)]
    s.path(rounded_poly(pts, 6), fill=s.vgrad(18, 110, lighter(color, 0.3), color), stroke=INK, sw=SW)
    s.rect(20, 52, 44, 8, 4, fill=WHITE, op=0.5)


def hand(s):
    """A white glove pointing up-left, fingertip at about (30, 12)."""
    s.begin("rotate(-20 64 64)")
    s.rect(40, 6, 26, 66, 13, fill=WHITE, stroke=INK, sw=SW)
    s.path("M28 62 C20 52 30 44 40 52 L46 60", fill=WHITE, stroke=INK, sw=SW)
    s.path(rounded_poly([(40, 50), (104, 50), (108, 100), (90, 122), (46, 122), (36, 92)], 14), fill=WHITE, stroke=INK, sw=SW)
    for x in (66, 84):
        s.path("M%d 52 L%d 70" % (x, x), stroke=INK, sw=3, op=0.6)
    s.rect(44, 104, 56, 20, 6, fill=BLUE, stroke=INK, sw=4)
    s.rect(46, 12, 8, 30, 4, fill=CREAM_DARK, op=0.6)
    s.end()


def star(s, on=True):
    pts = star_pts(64, 68, 58, 27)
    if on:
        s.path(rounded_poly(pts, 6), fill=s.vgrad(10, 120, "#ffe680", GOLD), stroke=INK, sw=SW)
        s.path(rounded_poly(star_pts(64, 70, 38, 18), 4), fill="#ffe680", op=0.8)
        s.poly([(52, 34), (60, 24), (62, 44)], fill=WHITE, op=0.8)
    else:
        s.path(rounded_poly(pts, 6), fill="#d9cbb8", stroke=mix(INK, "#ffffff", 0.35), sw=SW)
        s.path(rounded_poly(star_pts(64, 70, 38, 18), 4), fill="#c7b7a2", op=0.8)


def candy(s):
    s.path("M36 64 L8 40 L14 64 L8 88 Z", fill=PINK, stroke=INK, sw=SW)
    s.path("M92 64 L120 40 L114 64 L120 88 Z", fill=PINK, stroke=INK, sw=SW)
    s.circle(64, 64, 32, fill=s.vgrad(32, 96, lighter(PINK, 0.3), PINK), stroke=INK, sw=SW)
    s.path("M44 42 C60 58 60 74 46 88 M64 32 C80 50 80 78 64 96 M84 40 C94 56 94 72 84 88", stroke=WHITE, sw=6, op=0.85)
    shine(s, 52, 46, 8, 5)


def cake(s):
    s.path("M14 70 L64 44 L114 70 L114 104 L64 122 L14 104 Z", fill=CREAM, stroke=INK, sw=SW)
    s.path("M14 70 L64 92 L114 70 L64 44 Z", fill="#ffd1e0", stroke=INK, sw=4)
    s.path("M64 92 L64 122", stroke=INK, sw=3, op=0.5)
    s.path("M14 86 L64 108 L114 86", stroke=PINK_DARK, sw=7)
    s.path("M30 74 C34 84 40 84 42 76 C46 86 54 88 56 80", stroke=WHITE, sw=5, op=0.9)
    s.path("M64 44 C66 36 70 30 76 26", stroke=GREEN_DARK, sw=4)
    s.circle(64, 52, 12, fill=RED, stroke=INK, sw=4)
    s.circle(60, 48, 3.5, fill=WHITE, op=0.8)


def person(s, shirt=BLUE, skin="#ffd2ad"):
    s.path("M20 122 C20 84 40 74 64 74 C88 74 108 84 108 122 Z", fill=shirt, stroke=INK, sw=SW)
    s.circle(64, 44, 28, fill=skin, stroke=INK, sw=SW)
    s.path("M36 40 C38 16 90 14 92 40 C80 30 54 30 36 40 Z", fill="#7a4a2a", stroke=INK, sw=4)
    s.circle(54, 48, 3.5, fill=INK)
    s.circle(74, 48, 3.5, fill=INK)
    s.path("M56 58 C60 62 68 62 72 58", stroke=INK, sw=3.5)


def plus_badge(s, cx=96, cy=96, r=22, color=GREEN):
    s.circle(cx, cy, r, fill=color, stroke=INK, sw=4)
    s.path("M%s %s L%s %s M%s %s L%s %s" % (n(cx - r * 0.5), n(cy), n(cx + r * 0.5), n(cy), n(cx), n(cy - r * 0.5), n(cx), n(cy + r * 0.5)),
           stroke=WHITE, sw=7)


def small_clock_badge(s, cx=98, cy=98, r=24):
    s.circle(cx, cy, r, fill=WHITE, stroke=INK, sw=4)
    s.circle(cx, cy, r - 7, fill=CREAM, stroke=BLUE, sw=4)
    s.path("M%s %s L%s %s L%s %s" % (n(cx), n(cy - r * 0.5), n(cx), n(cy), n(cx + r * 0.4), n(cy + r * 0.2)), stroke=INK, sw=4)


def hourglass(s):
    s.rect(26, 10, 76, 14, 6, fill=WOOD, stroke=INK, sw=SW)
    s.rect(26, 104, 76, 14, 6, fill=WOOD, stroke=INK, sw=SW)
    s.path("M36 24 C36 52 58 56 58 64 C58 72 36 76 36 104 L92 104 C92 76 70 72 70 64 C70 56 92 52 92 24 Z",
           fill="#e8f8ff", stroke=INK, sw=SW)
    s.path("M44 36 L84 36 C80 50 68 54 64 60 C60 54 48 50 44 36 Z", fill=GOLD)
    s.path("M42 100 C46 84 58 80 64 76 C70 80 82 84 86 100 Z", fill=GOLD)
    s.path("M64 62 L64 84", stroke=GOLD, sw=3)
    s.rect(40, 28, 6, 22, 3, fill=WHITE, op=0.7)


def snowflake(s):
    s.circle(64, 64, 56, fill=s.rad(54, 50, 64, [(0, "#d8f6ff"), (1, "#7fd2f5")]), stroke=INK, sw=SW)
    arms = []
    for i in range(6):
        a = math.radians(i * 60)
        ex, ey = 64 + 40 * math.cos(a), 64 + 40 * math.sin(a)
        arms.append("M64 64 L%s %s" % (n(ex), n(ey)))
        for side in (-1, 1):
            bx, by = 64 + 26 * math.cos(a), 64 + 26 * math.sin(a)
            b = a + side * math.radians(45)
            arms.append("M%s %s L%s %s" % (n(bx), n(by), n(bx + 12 * math.cos(b)), n(by + 12 * math.sin(b))))
    d = " ".join(arms)
    s.path(d, stroke=BLUE_DARK, sw=10)
    s.path(d, stroke=WHITE, sw=5)
    s.circle(64, 64, 8, fill=WHITE, stroke=BLUE_DARK, sw=3)


def clover(s):
    for ang in (0, 90, 180, 270):
        s.begin("rotate(%d 64 60)" % ang)
        s.path(heart_d(64, 36, 20), fill=GREEN, stroke=INK, sw=4)
        s.ellipse(58, 30, 5, 3, fill=WHITE, op=0.6)
        s.end()
    s.path("M64 60 C66 84 74 100 88 118", stroke=INK, sw=11)
    s.path("M64 60 C66 84 74 100 88 118", stroke=GREEN_DARK, sw=5)


def shield(s, color=BLUE):
    d = "M64 8 C84 20 100 22 114 22 C114 70 98 104 64 122 C30 104 14 70 14 22 C28 22 44 20 64 8 Z"
    s.path(d, fill=s.vgrad(8, 122, lighter(color, 0.3), color), stroke=INK, sw=SW)
    s.path("M64 20 C78 28 90 31 102 32 C100 70 88 94 64 108 Z", fill=WHITE, op=0.25)


def flame(s, x=64, y=70, k=1.0, color="#ff8a2a"):
    s.begin("translate(%s %s) scale(%s)" % (n(x), n(y), n(k)))
    s.path("M0 40 C-26 40 -36 18 -28 -2 C-22 -16 -10 -20 -8 -40 C8 -28 12 -14 10 -2 C16 -8 18 -14 18 -20 C32 -4 34 10 28 24 C22 36 12 40 0 40 Z",
           fill=color, stroke=INK, sw=4)
    s.path("M0 36 C-12 36 -16 26 -12 16 C-8 8 -2 4 0 -8 C8 2 12 12 10 20 C14 18 16 14 16 12 C22 24 14 36 0 36 Z", fill=YELLOW)
    s.end()


def pan_small(s, x=64, y=64, k=1.0):
    s.begin("translate(%s %s) scale(%s)" % (n(x), n(y), n(k)))
    s.path("M30 -6 L60 -14", stroke=INK, sw=16)
    s.path("M30 -6 L60 -14", stroke=WOOD_DARK, sw=8)
    s.ellipse(-6, 0, 40, 26, fill="#4b4f5c", stroke=INK, sw=4)
    s.ellipse(-6, -3, 30, 17, fill="#6b7080")
    s.end()


def ultra_cooker(s):
    shield(s, BLUE)
    pan_small(s, 60, 74, 0.8)
    flame(s, 50, 58, 0.38)


def instant_cook(s):
    clock(s, CREAM, "#ff9f3d")
    s.path("M8 48 L28 48 M4 68 L22 68 M10 88 L26 88", stroke=INK, sw=7)
    s.path("M8 48 L28 48 M4 68 L22 68 M10 88 L26 88", stroke=WHITE, sw=3)
    s.begin("translate(62 10) scale(0.45)")
    bolt(s)
    s.end()


def double_price(s):
    s.begin("translate(36 30) scale(0.72)")
    coin(s)
    s.end()
    s.begin("translate(20 44) scale(0.72)")
    coin(s)
    s.end()
    s.circle(34, 34, 30, fill="#ff7b3a", stroke=INK, sw=SW)
    d = glyph_d("x", 14, 14, 18, 32) + " " + glyph_d("2", 34, 18, 18, 28)
    s.path(d, stroke=WHITE, sw=6)


def combo_twister(s):
    snowflake(s)


def auto_feed(s):
    s.path("M24 58 C12 58 8 40 20 32 C18 14 42 8 50 20 C56 6 78 6 82 20 C94 10 114 20 108 36 C122 42 116 60 104 58 Z",
           fill=WHITE, stroke=INK, sw=SW)
    s.rect(28, 54, 72, 18, 6, fill=WHITE, stroke=INK, sw=SW)
    s.begin("translate(64 96)")
    teeth = []
    for i in range(8):
        a = math.radians(i * 45)
        teeth.append((30 * math.cos(a - 0.22), 30 * math.sin(a - 0.22)))
        teeth.append((30 * math.cos(a + 0.22), 30 * math.sin(a + 0.22)))
        teeth.append((21 * math.cos(a + 0.45), 21 * math.sin(a + 0.45)))
        teeth.append((21 * math.cos(a + 0.34 + 0.45), 21 * math.sin(a + 0.34 + 0.45)))
    s.poly(teeth, fill=GREY, stroke=INK, sw=4)
    s.circle(0, 0, 9, fill=CREAM, stroke=INK, sw=4)
    s.end()


def energy(s):
    s.circle(64, 64, 56, fill=s.rad(54, 46, 70, [(0, "#b9f07a"), (1, GREEN)]), stroke=INK, sw=SW)
    s.begin("translate(16 14) scale(0.75)")
    bolt(s)
    s.end()


def inif_life(s):
    energy(s)
    d = "M64 100 C54 86 34 86 34 100 C34 114 54 114 64 100 C74 86 94 86 94 100 C94 114 74 114 64 100 Z"
    s.path(d, stroke=INK, sw=13)
    s.path(d, stroke=WHITE, sw=6)


def more_time(s):
    hourglass(s)
    plus_badge(s)


def more_customer(s):
    person(s, PURPLE)
    plus_badge(s)


def extra_chance(s):
    clover(s)


def dish(s):
    s.ellipse(64, 96, 56, 18, fill=WHITE, stroke=INK, sw=SW)
    s.path("M16 92 C16 44 112 44 112 92 Z", fill=s.vgrad(40, 92, "#f4f6fb", "#b8bfcc"), stroke=INK, sw=SW)
    s.circle(64, 40, 9, fill=GREY, stroke=INK, sw=4)
    s.path("M30 80 C30 64 44 56 58 54", stroke=WHITE, sw=6, op=0.85)


def bin_icon(s, open_=False):
    s.path("M26 40 L34 118 L94 118 L102 40 Z", fill=s.vgrad(40, 118, "#8fd36a", GREEN_DARK), stroke=INK, sw=SW)
    for x in (48, 64, 80):
        s.path("M%d 54 L%d 104" % (x, x), stroke=INK, sw=4, op=0.5)
    if open_:
        s.begin("translate(4 14) rotate(-14 18 40)")
    s.rect(18, 26, 92, 14, 6, fill=GREEN, stroke=INK, sw=SW)
    s.rect(52, 16, 24, 12, 5, fill=GREEN, stroke=INK, sw=4)
    if open_:
        s.end()


def leave(s):
    s.rect(58, 12, 56, 104, 8, fill=WOOD, stroke=INK, sw=SW)
    s.rect(66, 20, 40, 88, 4, fill=WOOD_DARK, op=0.4)
    s.circle(70, 66, 5, fill=GOLD, stroke=INK, sw=3)
    pts = [(8, 56), (38, 56), (38, 38), (64, 66), (38, 94), (38, 76), (8, 76)]
    s.path(rounded_poly(pts, 4), fill=RED, stroke=INK, sw=SW)


def overcook(s):
    s.path("M30 30 C26 20 36 14 34 6 M58 26 C54 16 64 10 62 2 M86 30 C82 20 92 14 90 6", stroke=GREY_DARK, sw=6)
    pan_small(s, 58, 76, 1.05)
    s.ellipse(52, 74, 18, 9, fill="#3b2a22")
    s.path("M38 72 C44 66 52 66 58 70", stroke="#5e4234", sw=4)


def customer_goal(s):
    person(s, BLUE)


def like(s):
    heart(s, RED)


def gift(s, color=RED, ribbon=GOLD):
    s.rect(16, 56, 96, 62, 8, fill=color, stroke=INK, sw=SW)
    s.rect(10, 38, 108, 24, 8, fill=lighter(color, 0.15), stroke=INK, sw=SW)
    s.rect(54, 38, 20, 80, 0, fill=ribbon, stroke=INK, sw=4)
    s.path("M64 38 C44 10 24 24 40 38 Z M64 38 C84 10 104 24 88 38 Z", fill=ribbon, stroke=INK, sw=4)
    s.rect(20, 42, 30, 6, 3, fill=WHITE, op=0.5)


def pan_burnproof(s):
    ultra_cooker(s)
