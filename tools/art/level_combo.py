"""The level screen's combo bar and boosts in play: the chain's sockets and lit flames, the
draining window bar, the Combo Twister's flame with its looping clip "fire", the boost slots
with their glow, and the advertisement boost's box with its ring of time and warning glow.
Written into the bundle "prefabs/panels" beside the display's template."""
import json
import math

from artlib import *
import icons

B = "prefabs/panels/"


def combo_socket():
    # an empty place in the chain: a dark dimple in the tray
    s = Svg(44, 44)
    s.circle(22, 23, 18, fill="#4a3028", stroke=INK, sw=3)
    s.circle(22, 25, 12, fill="#5d3f33")
    s.ellipse(22, 14, 9, 3, fill=WHITE, op=0.12)
    return s


def combo_lit():
    # one served dish of the chain: a warm flame on a golden coin
    s = Svg(44, 44)
    s.circle(22, 23, 19, fill=s.rad(22, 23, 20, [(0, "#fff2a8"), (0.7, GOLD), (1, GOLD_DARK)]), stroke=INK, sw=3)
    icons.flame(s, 22, 23, 0.36, RED)
    s.ellipse(15, 12, 6, 3, fill=WHITE, op=0.6)
    return s


def combo_fill(w=240, h=18):
    s = Svg(w, h)
    s.rect(1, 1, w - 2, h - 2, (h - 2) / 2, fill=s.lin(0, 0, w, 0, [(0, RED), (0.5, "#ff8a2a"), (1, YELLOW)]))
    s.rect(6, 3, w - 12, (h - 2) * 0.3, (h - 2) * 0.15, fill=WHITE, op=0.5)
    return s


def idle_flame():
    # the bar's emblem while no twister burns: a flame drawn in embers
    s = Svg(52, 64)
    icons.flame(s, 26, 34, 0.68, "#b98a6a")
    return s


def fire_part(outer):
    # the twister's flame in two layers; the clip flickers them against each other
    s = Svg(60, 76)
    if outer:
        s.path("M30 74 C6 74 -2 50 8 30 C14 18 22 14 22 0 C38 12 42 26 40 38 C46 32 48 24 48 16 C62 34 62 52 54 62 C48 70 40 74 30 74 Z",
               fill=s.vgrad(0, 76, "#ff6a3a", RED_DARK), stroke=INK, sw=4)
        s.path("M20 30 C16 40 16 50 22 58", stroke=WHITE, sw=3, op=0.45)
    else:
        s.path("M30 70 C16 70 12 58 16 46 C20 38 26 34 28 24 C38 32 40 42 38 50 C42 48 44 44 44 40 C50 50 48 62 42 66 C38 69 34 70 30 70 Z",
               fill=s.vgrad(24, 70, "#fff2a8", YELLOW))
    return s


def fire_clip():
    """The looping "fire": the two layers sway and breathe out of step."""
    def keys(*pairs):
        return [{"time": t, "value": v, "ease": "InOutSine"} for t, v in pairs]
    data = {
        "type": "SkeletonData",
        "parts": ["Outer", "Inner"],
        "skins": {"default": {"Outer": "combo_fire_outer", "Inner": "combo_fire_inner"}},
        "animations": {
            "fire": {
                "duration": 0.6,
                "parts": {
                    "Outer": {"visible": [{"time": 0, "value": True}],
                              "scale": keys((0, [1, 1]), (0.3, [0.94, 1.1]), (0.6, [1, 1])),
                              "rotation": keys((0, -3), (0.3, 3), (0.6, -3))},
                    "Inner": {"visible": [{"time": 0, "value": True}],
                              "scale": keys((0, [1, 1.08]), (0.3, [1.06, 0.92]), (0.6, [1, 1.08])),
                              "alpha": keys((0, 1), (0.3, 0.75), (0.6, 1))},
                },
            }
        },
    }
    return json.dumps(data, indent=1) + "\n"


def boost_slot():
    # where a boost in force sits: a cream plate with a blue rim
    s = Svg(64, 64)
    s.circle(32, 35, 28, fill=darker(BLUE_DARK, 0.3))
    s.circle(32, 32, 28, fill=s.vgrad(4, 60, "#eaf6ff", "#bfe1fb"), stroke=INK, sw=4)
    s.circle(32, 32, 21, stroke=BLUE, sw=3, op=0.6)
    s.ellipse(24, 15, 10, 4, fill=WHITE, op=0.7)
    return s


def boost_light(size=220):
    # the burst behind a boost as it lands: rays around a hollow middle, so the icon stays clear
    s = Svg(size, size)
    c = size / 2
    s.circle(c, c, c, fill=s.rad(c, c, c, [(0, GOLD, 0), (0.38, "#ffe680", 0.1), (0.55, "#ffe680", 0.75),
                                          (0.8, GOLD, 0.35), (1, GOLD, 0)]))
    for i in range(10):
        a0 = math.radians(i * 36 - 7)
        a1 = math.radians(i * 36 + 7)
        r0 = c * 0.42
        s.poly([(c + r0 * math.cos(a0 + 0.12), c + r0 * math.sin(a0 + 0.12)),
                (c + c * math.cos(a0), c + c * math.sin(a0)), (c + c * math.cos(a1), c + c * math.sin(a1)),
                (c + r0 * math.cos(a1 - 0.12), c + r0 * math.sin(a1 - 0.12))],
               fill=s.rad(c, c, c, [(0.4, WHITE, 0.8), (1, GOLD, 0)]))
    return s


def temp_box():
    # the advertisement boost's box: a round tray with the empty track of its time ring
    s = Svg(84, 84)
    s.circle(42, 45, 38, fill=darker(WOOD_DARK, 0.45))
    s.circle(42, 42, 38, fill=s.vgrad(4, 80, lighter(WOOD, 0.1), WOOD_DARK), stroke=INK, sw=4)
    s.circle(42, 42, 29, stroke="#4a3028", sw=9)
    s.circle(42, 42, 23, fill="#6b4a3a", op=0.85)
    return s


def temp_fill():
    # the time left, drawn as the ring over the track; the box fills it radially
    s = Svg(84, 84)
    s.circle(42, 42, 29, stroke=GREEN, sw=8)
    s.path(arc_d(42, 42, 29, 200, 300), stroke=WHITE, sw=3, op=0.55)
    return s


def temp_wave():
    # the warning in the last seconds: a red glow around the box
    s = Svg(128, 128)
    s.circle(64, 64, 64, fill=s.rad(64, 64, 64, [(0.45, RED, 0), (0.62, "#ff6a5a", 0.9), (0.8, RED, 0.45),
                                                (1, RED, 0)]))
    return s


def build(root, out):
    write(root, B + "combo_socket.svg", combo_socket(), out)
    write(root, B + "combo_lit.svg", combo_lit(), out)
    write(root, B + "combo_fill.svg", combo_fill(), out)
    write_meta(root, B + "combo_fill.svg", out, border=(9, 0, 9, 0))
    write(root, B + "combo_flame_idle.svg", idle_flame(), out)
    write(root, B + "combo_fire_outer.svg", fire_part(True), out)
    write(root, B + "combo_fire_inner.svg", fire_part(False), out)
    write(root, B + "combo_fire.json", fire_clip(), out)
    write(root, B + "boost_slot.svg", boost_slot(), out)
    write(root, B + "boost_light.svg", boost_light(), out)
    write(root, B + "temp_box.svg", temp_box(), out)
    write(root, B + "temp_fill.svg", temp_fill(), out)
    write(root, B + "temp_wave.svg", temp_wave(), out)
