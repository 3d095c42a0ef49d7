"""The restaurant popup (bundle folder "prefabs/popups/levelpopup"): level cells
(locked, played, current, selection ring), star pictures, the key box and the
restaurant box with their clips "Idle", "Idle2" and "Ready", sparkles and the
burst, the tab icons, the details page's star slots and the boost cell."""

from artlib import *
import icons
from ui import icon_sheet

B = "prefabs/popups/levelpopup/"


def cell(face, rim, glow=False):
    s = Svg(150, 140)
    if glow:
        s.rect(2, 2, 146, 136, 30, fill=s.rad(75, 70, 80, [(0, GOLD, 0.9), (1, GOLD, 0)]))
    s.rect(10, 14, 130, 118, 24, fill=darker(rim, 0.3))
    s.rect(10, 8, 130, 118, 24, fill=s.vgrad(8, 126, lighter(face, 0.35), face), stroke=INK, sw=4)
    s.rect(20, 16, 110, 10, 5, fill=WHITE, op=0.55)
    s.rect(20, 96, 110, 22, 11, fill=darker(face, 0.12), op=0.6)
    return s


def locked_cell():
    s = cell(mix(GREY, BLUE, 0.15), GREY_DARK)
    # a small padlock in the corner tells it cannot be played yet
    s.begin("translate(98 84) scale(0.32)")
    icons.lock(s)
    s.end()
    return s


def select_ring():
    s = Svg(150, 140)
    s.rect(5, 3, 140, 130, 28, stroke=WHITE, sw=7)
    s.rect(5, 3, 140, 130, 28, stroke=GOLD, sw=4)
    return s


def stars(count, repeat=False):
    s = Svg(132, 56)
    spots = [(26, 34, 0.34), (66, 24, 0.42), (106, 34, 0.34)]
    for i, (x, y, k) in enumerate(spots):
        s.begin("translate(%s %s) scale(%s) translate(-64 -68)" % (n(x), n(y), n(k)))
        icons.star(s, i < count)
        s.end()
    if repeat:
        # a round arrow over the stars: the level can be played again
        s.path(arc_d(66, 30, 24, 200, 330), stroke=INK, sw=9)
        s.path(arc_d(66, 30, 24, 200, 330), stroke=GREEN, sw=5)
        s.poly([(84, 4), (96, 20), (78, 22)], fill=GREEN, stroke=INK, sw=3)
    return s


def key_box(lid=False):
    s = Svg(150, 130)
    if lid:
        s.path("M18 58 Q18 18 75 16 Q132 18 132 58 Z", fill=s.vgrad(16, 58, lighter(WOOD, 0.3), WOOD), stroke=INK, sw=5)
        s.rect(18, 50, 114, 14, 4, fill=GOLD, stroke=INK, sw=4)
        s.path("M34 30 Q75 20 116 30", stroke=WHITE, sw=4, op=0.5)
        return s
    s.rect(20, 60, 110, 64, 10, fill=s.vgrad(60, 124, WOOD, WOOD_DARK), stroke=INK, sw=5)
    s.rect(20, 84, 110, 10, 0, fill=GOLD, stroke=INK, sw=3)
    s.rect(60, 72, 30, 36, 8, fill=s.vgrad(72, 108, "#ffe27a", GOLD), stroke=INK, sw=4)
    s.circle(75, 86, 5, fill=INK)
    s.path("M75 88 L75 98", stroke=INK, sw=5)
    return s


def res_box(lid=False):
    s = Svg(150, 130)
    if lid:
        s.rect(14, 42, 122, 24, 8, fill=s.vgrad(42, 66, lighter(RED, 0.3), RED), stroke=INK, sw=5)
        s.rect(64, 42, 22, 24, 0, fill=GOLD, stroke=INK, sw=3)
        s.path("M75 42 C50 8 26 28 46 42 Z", fill=GOLD, stroke=INK, sw=4)
        s.path("M75 42 C100 8 124 28 104 42 Z", fill=GOLD, stroke=INK, sw=4)
        s.circle(75, 40, 8, fill=GOLD_DARK, stroke=INK, sw=3)
        return s
    s.rect(22, 62, 106, 62, 8, fill=s.vgrad(62, 124, RED, RED_DARK), stroke=INK, sw=5)
    s.rect(64, 62, 22, 62, 0, fill=GOLD, stroke=INK, sw=3)
    s.rect(30, 70, 26, 8, 4, fill=WHITE, op=0.4)
    return s


def glow(size=160, color=GOLD):
    s = Svg(size, size)
    c = size / 2
    s.circle(c, c, c, fill=s.rad(c, c, c, [(0, color, 0.85), (0.5, color, 0.35), (1, color, 0)]))
    return s


def sparkle(color=WHITE):
    s = Svg(48, 48)
    s.path("M24 2 Q27 21 46 24 Q27 27 24 46 Q21 27 2 24 Q21 21 24 2 Z", fill=color)
    s.circle(24, 24, 5, fill=WHITE)
    return s


def tab_icon(kind):
    s = Svg(96, 96)
    s.begin("scale(0.75)")
    if kind == "level":
        # a flag on a little hill: the way through the levels
        s.ellipse(64, 106, 46, 14, fill=GREEN, stroke=INK, sw=5)
        s.path("M44 104 L44 20", stroke=INK, sw=10)
        s.path("M44 20 L98 34 L44 52 Z", fill=RED, stroke=INK, sw=5)
        s.poly(star_pts(60, 36, 9, 4), fill=WHITE)
    elif kind == "food":
        icons.cake(s)
    else:
        icons.pan_small(s, 64, 64, 1.25)
    s.end()
    return s


def star_slot():
    s = Svg(80, 80)
    s.begin("scale(0.625)")
    icons.star(s, False)
    s.end()
    return s


def boost_cell(locked=False):
    s = Svg(116, 116)
    face = mix(GREY, CREAM, 0.3) if locked else "#eaf6ff"
    rim = GREY_DARK if locked else BLUE
    s.circle(58, 62, 52, fill=darker(rim, 0.3))
    s.circle(58, 56, 52, fill=s.vgrad(4, 108, lighter(face, 0.4), face), stroke=INK, sw=4)
    s.circle(58, 56, 42, stroke=rim, sw=3, op=0.6)
    s.ellipse(44, 26, 18, 7, fill=WHITE, op=0.6)
    return s


def box_mask():
    s = Svg(116, 116)
    s.circle(58, 56, 52, fill=INK, op=0.45)
    s.path("M34 58 L52 76 L84 40", stroke=WHITE, sw=12)
    s.path("M34 58 L52 76 L84 40", stroke=GREEN, sw=7)
    return s


def box_clips(skin_box, skin_lid):
    """The box cell's clips: Idle (full: bounces and glows), Idle2 (waiting: a slow sway),
    Ready (opening: shakes, the lid flies off, the glow flares)."""
    def keys(*pairs, ease="InOutSine"):
        return [{"time": t, "value": v, "ease": ease} for t, v in pairs]
    return {
        "type": "SkeletonData",
        "parts": ["Glow", "Box", "Lid"],
        "skins": {
            "default": {"Glow": "glow", "Box": "key_box", "Lid": "key_box_lid"},
            "restaurant": {"Glow": "glow", "Box": "res_box", "Lid": "res_box_lid"},
        },
        "animations": {
            "Idle": {"duration": 0.8, "parts": {
                "Box": {"scale": keys((0, [1, 1]), (0.2, [1.08, 0.92]), (0.4, [0.96, 1.06]), (0.6, [1, 1]), (0.8, [1, 1])),
                        "position": keys((0, [0, 0]), (0.3, [0, 8]), (0.6, [0, 0]), (0.8, [0, 0]))},
                "Lid": {"position": keys((0, [0, 0]), (0.3, [0, 12]), (0.6, [0, 0]), (0.8, [0, 0])),
                        "rotation": keys((0, 0), (0.3, -6), (0.6, 0), (0.8, 0))},
                "Glow": {"visible": [{"time": 0, "value": True}],
                         "alpha": keys((0, 0.5), (0.4, 1), (0.8, 0.5)),
                         "scale": keys((0, [0.9, 0.9]), (0.4, [1.15, 1.15]), (0.8, [0.9, 0.9])),
                         "rotation": keys((0, 0), (0.8, 45), ease="Linear")}}},
            "Idle2": {"duration": 2.4, "parts": {
                "Box": {"rotation": keys((0, 0), (0.6, 3), (1.8, -3), (2.4, 0)),
                        "scale": keys((0, [1, 1]), (2.4, [1, 1]))},
                "Lid": {"rotation": keys((0, 0), (0.6, 3), (1.8, -3), (2.4, 0)),
                        "position": keys((0, [0, 0]), (2.4, [0, 0]))},
                "Glow": {"visible": [{"time": 0, "value": False}]}}},
            "Ready": {"duration": 0.6, "parts": {
                "Box": {"rotation": keys((0, 0), (0.05, -8), (0.1, 8), (0.15, -8), (0.2, 8), (0.25, 0)),
                        "scale": keys((0, [1, 1]), (0.25, [1.15, 0.85]), (0.35, [0.9, 1.15]), (0.6, [1.1, 1.1]))},
                "Lid": {"position": keys((0, [0, 0]), (0.25, [0, 0]), (0.45, [20, 80]), (0.6, [30, 60]), ease="OutQuad"),
                        "rotation": keys((0, 0), (0.25, 0), (0.6, 40)),
                        "alpha": keys((0, 1), (0.45, 1), (0.6, 0))},
                "Glow": {"visible": [{"time": 0, "value": True}],
                         "alpha": keys((0, 0.6), (0.35, 1), (0.6, 1)),
                         "scale": keys((0, [1, 1]), (0.6, [1.8, 1.8]))}}},
        },
    }


def build(root, out):
    write(root, B + "cell_locked.svg", locked_cell(), out)
    write(root, B + "cell_unlock.svg", cell(CREAM, WOOD), out)
    write(root, B + "cell_current.svg", cell(YELLOW, YELLOW_DARK, glow=True), out)
    write(root, B + "cell_select.svg", select_ring(), out)
    for i in range(1, 4):
        write(root, B + "stars_%d.svg" % i, stars(i), out)
    write(root, B + "stars_repeat.svg", stars(3, repeat=True), out)
    write(root, B + "key_box.svg", key_box(), out)
    write(root, B + "key_box_lid.svg", key_box(lid=True), out)
    write(root, B + "res_box.svg", res_box(), out)
    write(root, B + "res_box_lid.svg", res_box(lid=True), out)
    write(root, B + "glow.svg", glow(), out)
    write(root, B + "sparkle.svg", sparkle(), out)
    write(root, B + "sparkle_gold.svg", sparkle(GOLD), out)
    for kind in ("level", "food", "mechine"):
        write(root, B + "tab_%s.svg" % kind, tab_icon(kind), out)
    write(root, B + "star_slot.svg", star_slot(), out)
    write(root, B + "boost_cell.svg", boost_cell(), out)
    write(root, B + "boost_cell_locked.svg", boost_cell(True), out)
    write(root, B + "boost_mask.svg", box_mask(), out)
    write_json(root, B + "box_anim.json", box_clips("key_box", "key_box_lid"), out)
