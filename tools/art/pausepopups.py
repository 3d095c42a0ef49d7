"""Pieces of the play, pause, exit and discard-mode popups: the boost roulette drum and its clips,
the discard-mode icons for two and three taps, the mode cards, the confirmation tip and the exit
door."""

from artlib import *

B = "prefabs/popups/pause/"
BOOSTS = ("UltraCooker", "DoublePrice", "InstantCook", "ComboTwist")


def drum_frame(w=150, h=170):
    """The roulette window: a gold drum with a rounded glass slot where the boost shows."""
    s = Svg(w, h)
    c = w / 2
    s.ellipse(c, h - 10, 60, 8, fill=INK, op=0.25)
    s.rect(6, 10, w - 12, h - 26, 30, fill=s.vgrad(10, h - 16, lighter(GOLD, 0.3), GOLD_DARK), stroke=INK, sw=4)
    s.rect(20, 24, w - 40, h - 54, 20, fill=s.vgrad(24, h - 30, "#fffdf6", CREAM_DARK), stroke=INK, sw=3)
    for y in (16, h - 22):
        for x in (22, c, w - 22):
            s.circle(x, y, 4, fill=WHITE, op=0.8)
    return s


def drum_shine(w=150, h=170):
    """The glass over the slot: a soft top highlight and side glints, drawn above the icon."""
    s = Svg(w, h)
    s.rect(26, 28, w - 52, 22, 11, fill=WHITE, op=0.45)
    s.rect(26, h - 52, w - 52, 12, 6, fill=INK, op=0.12)
    s.path("M32 62 L32 %s" % n(h - 64), stroke=WHITE, sw=5, cap="round", op=0.5)
    return s


def drum_glow(size=240):
    s = Svg(size, size)
    c = size / 2
    s.circle(c, c, c - 2, fill=s.rad(c, c, c - 2, [(0, YELLOW, 0.9), (0.6, GOLD, 0.35), (1, GOLD, 0)]))
    for i in range(8):
        s.begin("rotate(%d %s %s)" % (i * 45, n(c), n(c)))
        s.poly([(c - 8, 20), (c + 8, 20), (c, c - 30)], fill=WHITE, op=0.55)
        s.end()
    return s


def drum_clips():
    """change1: idle, the boosts come round slowly; change2: spinning fast; change3..change6:
    stopping on the ultra cooker, instant cook, combo twist and double price."""
    def keys(*pairs, ease="InOutSine"):
        return [{"time": t, "value": v, "ease": ease} for t, v in pairs]

    def swaps(step, duration, start=0):
        out, t, i = [], 0.0, start
        while t < duration - 1e-6:
            out.append({"time": round(t, 3), "value": "common/boost_" + BOOSTS[i % len(BOOSTS)]})
            t += step
            i += 1
        return out

    clips = {
        "change1": {"duration": 2.4, "parts": {
            "Icon": {"sprite": swaps(0.6, 2.4),
                     "position": keys((0, [0, 0]), (0.3, [0, 5]), (0.6, [0, 0]), (0.9, [0, 5]), (1.2, [0, 0]),
                                      (1.5, [0, 5]), (1.8, [0, 0]), (2.1, [0, 5]), (2.4, [0, 0])),
                     "scale": keys((0, [1, 1]), (2.4, [1, 1])),
                     "alpha": keys((0, 1), (2.4, 1))},
            "Glow": {"visible": [{"time": 0, "value": False}]}}},
        "change2": {"duration": 0.32, "parts": {
            "Icon": {"sprite": swaps(0.08, 0.32),
                     "position": keys((0, [0, 26]), (0.04, [0, -26]), (0.08, [0, 26]), (0.12, [0, -26]),
                                      (0.16, [0, 26]), (0.2, [0, -26]), (0.24, [0, 26]), (0.28, [0, -26]),
                                      (0.32, [0, 26]), ease="Linear"),
                     "scale": keys((0, [1, 0.8]), (0.32, [1, 0.8])),
                     "alpha": keys((0, 0.75), (0.32, 0.75))},
            "Glow": {"visible": [{"time": 0, "value": False}]}}},
    }
    for clip, boost in (("change3", "UltraCooker"), ("change4", "InstantCook"), ("change5", "ComboTwist"),
                        ("change6", "DoublePrice")):
        clips[clip] = {"duration": 0.9, "parts": {
            "Icon": {"sprite": [{"time": 0, "value": "common/boost_" + boost}],
                     "position": keys((0, [0, -30]), (0.15, [0, 6]), (0.3, [0, 0]), (0.9, [0, 0]), ease="OutQuad"),
                     "scale": keys((0, [1, 1]), (0.3, [1, 1]), (0.45, [1.25, 1.25]), (0.6, [1.1, 1.1]),
                                   (0.9, [1.1, 1.1])),
                     "alpha": keys((0, 1), (0.9, 1))},
            "Glow": {"visible": [{"time": 0, "value": False}, {"time": 0.3, "value": True}],
                     "alpha": keys((0, 0), (0.3, 0), (0.5, 1), (0.9, 0.8)),
                     "scale": keys((0, [0.6, 0.6]), (0.3, [0.6, 0.6]), (0.9, [1.2, 1.2]))}}}
    return {"type": "SkeletonData", "parts": ["Glow", "Frame", "Icon", "Shine"], "animations": clips}


def drop_icon(taps, size=96):
    """The discard-mode button: a bin with a finger tapping it `taps` times (one ring a tap)."""
    s = Svg(size, size)
    s.ellipse(40, size - 8, 28, 5, fill=INK, op=0.25)
    s.rect(18, 34, 44, 52, 8, fill=s.vgrad(34, 86, lighter(GREY, 0.3), GREY_DARK), stroke=INK, sw=3)
    for x in (30, 40, 50):
        s.path("M%d 44 L%d 78" % (x, x), stroke=INK, sw=3, cap="round", op=0.5)
    s.rect(12, 24, 56, 12, 5, fill=GREY, stroke=INK, sw=3)
    s.rect(32, 16, 16, 10, 4, fill=GREY_DARK, stroke=INK, sw=3)
    # Tap marks in the corner, one filled dot a tap.
    for i in range(taps):
        x = 82
        y = 20 + i * 22
        s.circle(x, y, 9, fill=s.vgrad(y - 9, y + 9, lighter(GOLD, 0.3), GOLD_DARK), stroke=INK, sw=3)
        s.circle(x - 3, y - 3, 2.5, fill=WHITE, op=0.8)
    return s


def mode_card(on, w=300, h=110):
    """A discard-mode choice: green and ticked when chosen, plain cream otherwise."""
    s = Svg(w, h)
    face, rim = (GREEN, GREEN_DARK) if on else (CREAM, CREAM_DARK)
    s.rect(4, 8, w - 8, h - 10, 22, fill=darker(rim, 0.15))
    s.rect(4, 4, w - 8, h - 12, 22, fill=s.vgrad(4, h - 8, lighter(face, 0.3), face), stroke=INK, sw=3)
    s.rect(18, 10, w - 36, 10, 5, fill=WHITE, op=0.35)
    cx, cy = w - 44, h / 2 - 2
    s.circle(cx, cy, 22, fill=WHITE if on else lighter(CREAM_DARK, 0.3), stroke=INK, sw=3)
    if on:
        s.path("M%s %s L%s %s L%s %s" % (n(cx - 11), n(cy), n(cx - 3), n(cy + 9), n(cx + 12), n(cy - 9)),
               stroke=GREEN_DARK, sw=6, cap="round")
    return s


def tip_bubble(w=320, h=70):
    s = Svg(w, h)
    s.rect(4, 8, w - 8, h - 12, (h - 12) / 2, fill=INK, op=0.35)
    s.rect(4, 4, w - 8, h - 12, (h - 12) / 2, fill=s.vgrad(4, h - 8, "#7a5444", "#4a2e22"), stroke=INK, sw=3)
    return s


def exit_door(w=160, h=180):
    """Leaving the kitchen: an open door with light behind it and a small energy bolt lost."""
    s = Svg(w, h)
    s.ellipse(w / 2, h - 8, 66, 8, fill=INK, op=0.25)
    s.rect(24, 14, 96, h - 26, 10, fill=s.vgrad(14, h - 12, WOOD, WOOD_DARK), stroke=INK, sw=4)
    s.rect(34, 24, 76, h - 42, 6, fill=s.vgrad(24, h - 18, "#fff6c8", YELLOW), stroke=INK, sw=3)
    s.poly([(34, 24), (84, 38), (84, h - 8), (34, h - 18)], fill=s.vgrad(24, h - 8, lighter(WOOD, 0.25), WOOD),
           stroke=INK, sw=4)
    s.circle(74, h / 2 + 6, 5, fill=GOLD, stroke=INK, sw=2)
    s.path("M%s 40 L%s 74 L%s 74 L%s 112 L%s 66 L%s 66 Z" % (n(w - 30), n(w - 46), n(w - 32), n(w - 40),
                                                              n(w - 14), n(w - 28)),
           fill=s.vgrad(40, 112, lighter(YELLOW, 0.3), GOLD_DARK), stroke=INK, sw=3)
    return s


def build(root, out):
    write(root, B + "drum_frame.svg", drum_frame(), out)
    write(root, B + "drum_shine.svg", drum_shine(), out)
    write(root, B + "drum_glow.svg", drum_glow(), out)
    write_json(root, B + "boost_drum.json", drum_clips(), out)
    write(root, B + "drop2.svg", drop_icon(2), out)
    write(root, B + "drop3.svg", drop_icon(3), out)
    write(root, B + "mode_on.svg", mode_card(True), out)
    write(root, B + "mode_off.svg", mode_card(False), out)
    write_meta(root, B + "mode_on.svg", out, border=(30, 30, 80, 30))
    write_meta(root, B + "mode_off.svg", out, border=(30, 30, 80, 30))
    write(root, B + "tip_bubble.svg", tip_bubble(), out)
    write_meta(root, B + "tip_bubble.svg", out, border=(30, 0, 30, 0))
    write(root, B + "exit_door.svg", exit_door(), out)
