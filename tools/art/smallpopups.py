"""Pieces of the small popups: the boost-lock tooltip bubble, and for the level-up popup the cook
waving in, the turning sunburst, the level star, the firework spark and the bunting flyer with its
clip."""
import json
import math

from artlib import *

B = "prefabs/popups/"


def boostlock_bubble(w=240, h=150):
    """A cream speech bubble whose tail points down at the locked cell."""
    s = Svg(w, h)
    body = h - 30
    s.rect(6, 10, w - 12, body - 4, 22, fill=darker(CREAM_DARK, 0.15), op=0.6)
    s.poly([(w / 2 - 20, body - 2), (w / 2, h - 4), (w / 2 + 20, body - 2)], fill=CREAM, stroke=INK, sw=4)
    s.rect(6, 4, w - 12, body - 4, 22, fill=s.vgrad(4, body, WHITE, CREAM), stroke=INK, sw=4)
    s.poly([(w / 2 - 17, body - 10), (w / 2, h - 10), (w / 2 + 17, body - 10)], fill=CREAM)
    s.rect(22, 12, w - 44, 10, 5, fill=WHITE, op=0.8)
    return s


def levelup_girl(w=320, h=440):
    """The cook waving both arms, hat askew with joy."""
    s = Svg(w, h)
    c = w / 2
    skin = "#ffd7b8"
    s.ellipse(c, h - 14, 116, 12, fill=INK, op=0.25)
    s.rect(c - 84, 220, 168, 196, 42, fill=s.vgrad(220, 416, lighter(BLUE, 0.2), BLUE_DARK), stroke=INK, sw=4)
    s.rect(c - 58, 250, 116, 156, 24, fill=CREAM, stroke=INK, sw=3)
    s.circle(c, 300, 10, fill=GOLD, stroke=INK, sw=2)
    for side in (-1, 1):
        x0, x1 = c + side * 72, c + side * 132
        s.path("M%s 250 L%s 150" % (n(x0), n(x1)), stroke=INK, sw=36, cap="round")
        s.path("M%s 250 L%s 150" % (n(x0), n(x1)), stroke=skin, sw=28, cap="round")
        s.circle(x1, 146, 20, fill=skin, stroke=INK, sw=4)
    s.circle(c, 168, 72, fill=skin, stroke=INK, sw=4)
    s.path("M%s 150 Q%s 86 %s 150" % (n(c - 72), n(c), n(c + 72)), fill="#7a4a2e", stroke=INK, sw=3)
    s.begin("rotate(-8 %s 80)" % n(c))
    s.ellipse(c, 78, 64, 42, fill=WHITE, stroke=INK, sw=4)
    s.rect(c - 52, 92, 104, 30, 8, fill=WHITE, stroke=INK, sw=4)
    s.end()
    for x in (c - 26, c + 26):
        s.path("M%s 176 Q%s 164 %s 176" % (n(x - 10), n(x), n(x + 10)), stroke=INK, sw=5, cap="round")
    s.path("M%s 196 Q%s 226 %s 196 Z" % (n(c - 26), n(c), n(c + 26)), fill=RED_DARK, stroke=INK, sw=4)
    s.ellipse(c - 46, 196, 13, 8, fill=PINK, op=0.6)
    s.ellipse(c + 46, 196, 13, 8, fill=PINK, op=0.6)
    return s


def levelup_rays(size=520):
    """A soft gold sunburst that turns behind the level star."""
    s = Svg(size, size)
    c = size / 2
    s.circle(c, c, c - 4, fill=s.rad(c, c, c - 4, [(0, YELLOW, 0.7), (0.6, GOLD, 0.25), (1, GOLD, 0)]))

    for i in range(16):
        a0 = math.radians(i * 22.5 - 4)
        a1 = math.radians(i * 22.5 + 4)
        r = c - 10
        s.poly([(c, c), (c + r * math.cos(a0), c + r * math.sin(a0)), (c + r * math.cos(a1), c + r * math.sin(a1))],
               fill=s.rad(c, c, r, [(0, WHITE, 0.75), (1, YELLOW, 0)]))
    return s


def levelup_star(size=260):
    """A big gold star that carries the player level."""
    s = Svg(size, size)
    c = size / 2
    s.poly(star_pts(c, c + 8, c - 10, c * 0.5), fill=darker(GOLD_DARK, 0.2))
    s.poly(star_pts(c, c, c - 10, c * 0.5), fill=s.vgrad(10, size - 10, lighter(GOLD, 0.35), GOLD_DARK), stroke=INK, sw=5)
    s.poly(star_pts(c, c, c - 40, c * 0.32), fill=WHITE, op=0.18)
    s.ellipse(c - 24, c - 38, 22, 10, fill=WHITE, op=0.55)
    return s


def levelup_spark(size=32):
    """One firework spark: a bright four-pointed twinkle."""
    s = Svg(size, size)
    c = size / 2
    s.circle(c, c, c - 2, fill=s.rad(c, c, c - 2, [(0, WHITE, 0.9), (1, YELLOW, 0)]))
    s.poly(star_pts(c, c, c - 2, c * 0.22, 4, -90), fill=WHITE)
    return s


def flyer_bunting(w=460, h=100, flip=False):
    """A string of pennants hanging in a curve."""
    s = Svg(w, h)
    colours = (RED, GOLD, GREEN, BLUE, PINK, PURPLE)
    s.path("M6 14 Q%s 60 %s 14" % (n(w / 2), n(w - 6)), stroke=INK, sw=4, cap="round")
    k = 8
    for i in range(k):
        t = (i + 0.5) / k
        x = 6 + (w - 12) * t
        y = 14 + 46 * 2 * t * (1 - t)  # on the string's curve
        col = colours[(i + (3 if flip else 0)) % len(colours)]
        s.poly([(x - 24, y - 4), (x + 24, y - 4), (x, y + 44)], fill=col, stroke=INK, sw=3)
        s.poly([(x - 14, y), (x + 2, y), (x - 6, y + 16)], fill=WHITE, op=0.35)
    return s


def flyer_confetti(w=90, h=60, seed=0):
    """A few paper bits that flutter down."""
    s = Svg(w, h)
    colours = (RED, GOLD, GREEN, BLUE, PINK, PURPLE, CYAN)
    for i in range(7):
        x = 8 + (i * 37 + seed * 13) % (w - 16)
        y = 6 + (i * 23 + seed * 7) % (h - 12)
        col = colours[(i + seed) % len(colours)]
        if i % 2:
            s.rect(x - 6, y - 3, 12, 6, 2, fill=col, stroke=INK, sw=1)
        else:
            s.circle(x, y, 4, fill=col, stroke=INK, sw=1)
    return s


def flyer_clip():
    """The flyer's one clip "animation": the bunting drops in and sways, the paper bits fall."""
    def keys(*pairs, ease="OutSine"):
        return [{"time": t, "value": v, "ease": ease} for t, v in pairs]

    parts = {
        "BuntingLeft": {"position": keys((0, [-250, 220]), (0.35, [-250, 20]), (0.6, [-250, 40]), (1.6, [-250, 30])),
                        "rotation": keys((0, -10), (0.35, 4), (0.8, -3), (1.6, 0), ease="InOutSine")},
        "BuntingRight": {"position": keys((0, [250, 220]), (0.35, [250, 20]), (0.6, [250, 40]), (1.6, [250, 30])),
                         "rotation": keys((0, 10), (0.35, -4), (0.8, 3), (1.6, 0), ease="InOutSine")},
    }
    for i, x in enumerate((-480, -200, 120, 420)):
        parts["Confetti%d" % i] = {
            "position": keys((0, [x, 160]), (1.6, [x + (30 if i % 2 else -30), -260]), ease="InSine"),
            "rotation": keys((0, 0), (1.6, 200 if i % 2 else -200), ease="Linear"),
            "alpha": keys((0, 0), (0.2, 1), (1.2, 1), (1.6, 0), ease="Linear"),
        }
    names = ["BuntingLeft", "BuntingRight"] + ["Confetti%d" % i for i in range(4)]
    skin = {"BuntingLeft": "flyer_bunting", "BuntingRight": "flyer_bunting_b"}
    skin.update({"Confetti%d" % i: "flyer_confetti%d" % (i % 2) for i in range(4)})
    doc = {"type": "SkeletonData", "parts": names, "skins": {"default": skin},
           "animations": {"animation": {"duration": 1.6, "parts": parts}}}
    return json.dumps(doc, indent=1, sort_keys=True) + "\n"


def build(root, out):
    write(root, B + "boostlock_bubble.svg", boostlock_bubble(), out)
    write_meta(root, B + "boostlock_bubble.svg", out, border=[36, 44, 36, 30])
    write(root, B + "levelup_girl.svg", levelup_girl(), out)
    write(root, B + "levelup_rays.svg", levelup_rays(), out)
    write(root, B + "levelup_star.svg", levelup_star(), out)
    write(root, B + "levelup_spark.svg", levelup_spark(), out)
    write(root, B + "flyer_bunting.svg", flyer_bunting(), out)
    write(root, B + "flyer_bunting_b.svg", flyer_bunting(flip=True), out)
    write(root, B + "flyer_confetti0.svg", flyer_confetti(seed=0), out)
    write(root, B + "flyer_confetti1.svg", flyer_confetti(seed=1), out)
    write(root, B + "levelup_flyer.json", flyer_clip(), out)
