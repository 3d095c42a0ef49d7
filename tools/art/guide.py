"""The tutorial overlay (bundle "prefabs/popups", folder guide/): the speech bar in its two moods
(a chef who smiles or worries), the highlight ring with its wave, and the pointing fingers."""
import json

from artlib import CREAM, CREAM_DARK, GOLD, GOLD_DARK, INK, PINK, RED, WHITE, Svg, lighter, mix, write
import icons

FOLDER = "prefabs/popups/guide/"
BAR_W, BAR_H = 640, 200


def chef(s, cx, cy, happy):
    """A round chef face with a tall hat, about 150 px across."""
    # hat
    s.path("M%d %d C%d %d %d %d %d %d C%d %d %d %d %d %d C%d %d %d %d %d %d Z" % (
        cx - 44, cy - 34, cx - 70, cy - 60, cx - 40, cy - 100, cx - 16, cy - 82,
        cx - 8, cy - 112, cx + 34, cy - 108, cx + 22, cy - 80,
        cx + 56, cy - 96, cx + 72, cy - 52, cx + 44, cy - 34), fill=WHITE, stroke=INK, sw=5)
    s.rect(cx - 46, cy - 46, 92, 22, 8, fill=CREAM, stroke=INK, sw=5)
    # face
    s.circle(cx, cy + 14, 54, fill=s.vgrad(cy - 40, cy + 68, "#ffe2c4", "#f6bf94"), stroke=INK, sw=5)
    s.ellipse(cx - 30, cy + 32, 11, 7, fill=PINK, op=0.55)
    s.ellipse(cx + 30, cy + 32, 11, 7, fill=PINK, op=0.55)
    if happy:
        s.path("M%d %d Q%d %d %d %d" % (cx - 26, cy + 6, cx - 18, cy - 6, cx - 10, cy + 6), stroke=INK, sw=5)
        s.path("M%d %d Q%d %d %d %d" % (cx + 10, cy + 6, cx + 18, cy - 6, cx + 26, cy + 6), stroke=INK, sw=5)
        s.path("M%d %d Q%d %d %d %d Z" % (cx - 20, cy + 30, cx, cy + 56, cx + 20, cy + 30),
               fill=RED, stroke=INK, sw=4)
    else:
        s.circle(cx - 18, cy + 6, 6, fill=INK)
        s.circle(cx + 18, cy + 6, 6, fill=INK)
        s.path("M%d %d L%d %d M%d %d L%d %d" % (cx - 28, cy - 10, cx - 10, cy - 4, cx + 28, cy - 10,
                                                cx + 10, cy - 4), stroke=INK, sw=4)
        s.path("M%d %d Q%d %d %d %d" % (cx - 16, cy + 44, cx, cy + 32, cx + 16, cy + 44), stroke=INK, sw=5)
        # a worried drop of sweat
        s.path("M%d %d C%d %d %d %d %d %d C%d %d %d %d %d %d Z" % (
            cx + 46, cy - 20, cx + 38, cy - 6, cx + 40, cy + 6, cx + 48, cy + 6,
            cx + 56, cy + 6, cx + 56, cy - 6, cx + 46, cy - 20), fill="#8fd6ff", stroke=INK, sw=3)


def speech_bar(happy):
    s = Svg(BAR_W, BAR_H)
    rim = GOLD_DARK if happy else mix(INK, "#7a8fb0", 0.5)
    face = CREAM
    # the bubble sits right of the chef, with a small tail towards him
    s.rect(120, 22, BAR_W - 130, BAR_H - 40, 34, fill=mix(INK, "#000000", 0.2), op=0.25)
    s.rect(116, 14, BAR_W - 128, BAR_H - 40, 34, fill=face, stroke=rim, sw=7)
    s.rect(134, 28, BAR_W - 164, 26, 13, fill=WHITE, op=0.7)
    s.rect(134, BAR_H - 54, BAR_W - 164, 16, 8, fill=CREAM_DARK, op=0.6)
    s.poly([(120, 92), (96, 112), (124, 118)], fill=face, stroke=rim, sw=6)
    s.rect(118, 94, 10, 22, 0, fill=face)
    chef(s, 70, 108, happy)
    return s


def ring():
    s = Svg(220, 220)
    c = 110
    s.circle(c, c, 104, fill=s.rad(c, c, 108, [(0.7, GOLD, 0), (0.86, "#ffe680", 0.55), (1, GOLD, 0)]))
    s.circle(c, c, 92, stroke=INK, sw=12, op=0.35)
    s.circle(c, c, 92, stroke=GOLD, sw=9)
    s.circle(c, c, 92, stroke="#fff2a8", sw=3)
    for a in range(4):
        x, y = [(c, 10), (210, c), (c, 210), (10, c)][a]
        s.circle(x, y, 7, fill=WHITE, stroke=GOLD_DARK, sw=3)
    return s


def wave():
    s = Svg(220, 220)
    s.circle(110, 110, 100, stroke=lighter(GOLD, 0.5), sw=6, op=0.9)
    return s


def finger(double):
    s = Svg(128, 128)
    icons.hand(s)
    if double:
        # two tap marks at the fingertip
        for r, op in ((16, 0.9), (26, 0.6)):
            s.path("M%d %d A%d %d 0 0 0 %d %d" % (34 - r, 14, r, r, 34, 14 - r), stroke=GOLD_DARK, sw=4, op=op)
    return s


def clip():
    """The ring's loop: it breathes, a wave runs out of it, the finger taps (twice for the
    double-tap finger)."""
    def keys(*pairs, ease="InOutSine"):
        return [{"time": t, "value": v, "ease": ease} for t, v in pairs]
    tap, rest = [6, -6], [22, -22]
    data = {
        "type": "SkeletonData",
        "parts": ["Ring", "Wave", "Finger/Hand", "Finger_Double/Hand"],
        "animations": {
            "animation": {
                "duration": 1.0,
                "parts": {
                    "Ring": {"scale": keys((0, [1, 1]), (0.5, [1.08, 1.08]), (1, [1, 1]))},
                    "Wave": {"scale": keys((0, [0.85, 0.85]), (1, [1.45, 1.45]), ease="OutQuad"),
                             "alpha": keys((0, 0.9), (1, 0), ease="OutQuad")},
                    "Finger/Hand": {"position": keys((0, rest), (0.45, tap), (0.6, tap), (1, rest))},
                    "Finger_Double/Hand": {"position": keys((0, rest), (0.18, tap), (0.32, [14, -14]),
                                                            (0.46, tap), (0.7, rest), (1, rest))},
                },
            }
        },
    }
    return json.dumps(data, indent=1) + "\n"


def build(root, out):
    write(root, FOLDER + "kuang_happy.svg", speech_bar(True), out)
    write(root, FOLDER + "kuang_sad.svg", speech_bar(False), out)
    write(root, FOLDER + "ring.svg", ring(), out)
    write(root, FOLDER + "ring_wave.svg", wave(), out)
    for name, double in (("finger", False), ("finger_double", True)):
        write(root, FOLDER + name + ".svg", finger(double), out)
    write(root, FOLDER + "ring.json", clip(), out)
