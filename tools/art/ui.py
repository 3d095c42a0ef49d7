"""The UI kit of the bundle "common": frames, buttons, bars, toggles and the
small icons every screen uses. Frames and buttons keep their rounded corners
and decorations inside the outer 24 px so they can be drawn 9-sliced."""
from artlib import *
import icons

BUTTONS = {
    "green": (GREEN, GREEN_DARK),
    "yellow": (YELLOW, YELLOW_DARK),
    "blue": (BLUE, BLUE_DARK),
    "red": (RED, RED_DARK),
    "grey": (GREY, GREY_DARK),
}


def panel(w=320, h=240, face=CREAM, rim=WOOD, inner=True):
    s = Svg(w, h)
    s.rect(4, 10, w - 8, h - 12, 22, fill=darker(rim, 0.35))
    s.rect(4, 4, w - 8, h - 12, 22, fill=s.vgrad(4, h - 8, lighter(rim, 0.2), rim), stroke=INK, sw=4)
    if inner:
        s.rect(16, 16, w - 32, h - 36, 14, fill=face, stroke=darker(rim, 0.15), sw=3)
        s.rect(22, 20, w - 44, 6, 3, fill=WHITE, op=0.6)
    return s


def panel_inner(w=240, h=160):
    s = Svg(w, h)
    s.rect(2, 2, w - 4, h - 4, 16, fill=CREAM_DARK, stroke=mix(WOOD, CREAM, 0.3), sw=3)
    s.rect(8, h - 14, w - 16, 6, 3, fill=WHITE, op=0.5)
    return s


def popup_frame(w=640, h=480):
    s = Svg(w, h)
    s.rect(6, 36, w - 12, h - 40, 30, fill=darker(WOOD, 0.4))
    s.rect(6, 28, w - 12, h - 40, 30, fill=s.vgrad(28, h, lighter(WOOD, 0.25), WOOD), stroke=INK, sw=5)
    s.rect(22, 44, w - 44, h - 72, 20, fill=CREAM, stroke=WOOD_DARK, sw=3)
    s.rect(30, 50, w - 60, 8, 4, fill=WHITE, op=0.7)
    # dotted stitching along the frame
    for x in range(40, w - 36, 24):
        s.circle(x, 36, 2.2, fill=WHITE, op=0.5)
        s.circle(x, h - 20, 2.2, fill=darker(WOOD, 0.25), op=0.5)
    return s


def title_ribbon(w=420, h=96):
    s = Svg(w, h)
    tail = RED_DARK
    s.path("M4 38 L44 38 L44 84 L4 84 L20 61 Z", fill=tail, stroke=INK, sw=4)
    s.path("M%s 38 L%s 38 L%s 61 L%s 84 L%s 84 Z" % (n(w - 44), n(w - 4), n(w - 20), n(w - 4), n(w - 44)), fill=tail, stroke=INK, sw=4)
    s.path("M32 72 L44 84 L44 70 Z M%s 72 L%s 84 L%s 70 Z" % (n(w - 32), n(w - 44), n(w - 44)), fill=darker(tail, 0.4))
    s.rect(30, 8, w - 60, 66, 16, fill=s.vgrad(8, 74, lighter(RED, 0.2), RED), stroke=INK, sw=5)
    s.rect(42, 16, w - 84, 10, 5, fill=WHITE, op=0.45)
    s.rect(30, 58, w - 60, 16, 0, fill=RED_DARK, op=0.25)
    return s


def button(color, dark, w=240, h=96, r=26):
    s = Svg(w, h)
    s.rect(4, 12, w - 8, h - 16, r, fill=dark, stroke=INK, sw=4)
    s.rect(4, 4, w - 8, h - 18, r, fill=s.vgrad(4, h - 14, lighter(color, 0.25), color), stroke=INK, sw=4)
    s.rect(18, 12, w - 36, (h - 18) * 0.32, (h - 18) * 0.16, fill=WHITE, op=0.45)
    s.circle(22, 24, 4, fill=WHITE, op=0.8)
    return s


def close_button():
    s = Svg(80, 80)
    s.circle(40, 44, 34, fill=RED_DARK, stroke=INK, sw=4)
    s.circle(40, 38, 34, fill=s.vgrad(4, 72, lighter(RED, 0.25), RED), stroke=INK, sw=4)
    d = "M27 25 L53 51 M53 25 L27 51"
    s.path(d, stroke=INK, sw=14)
    s.path(d, stroke=WHITE, sw=8)
    s.ellipse(30, 18, 10, 5, fill=WHITE, op=0.55)
    return s


def bar_back(w=300, h=40):
    s = Svg(w, h)
    s.rect(2, 2, w - 4, h - 4, (h - 4) / 2, fill="#6b4a3a", stroke=INK, sw=4)
    s.rect(8, 8, w - 16, h - 16, (h - 16) / 2, fill="#4a3028")
    return s


def bar_fill(color, dark, w=288, h=28):
    s = Svg(w, h)
    s.rect(1, 1, w - 2, h - 2, (h - 2) / 2, fill=s.vgrad(1, h - 1, lighter(color, 0.25), dark))
    s.rect(8, 4, w - 16, (h - 2) * 0.3, (h - 2) * 0.15, fill=WHITE, op=0.55)
    return s


def tickbox(on):
    s = Svg(64, 64)
    s.rect(4, 8, 56, 52, 12, fill=darker(CREAM_DARK, 0.3))
    s.rect(4, 4, 56, 52, 12, fill=WHITE, stroke=INK, sw=4)
    s.rect(10, 10, 44, 40, 8, fill=CREAM_DARK, op=0.6)
    if on:
        s.begin("translate(6 -2) scale(0.45)")
        icons.check(s)
        s.end()
    return s


def tab(on, w=180, h=72):
    s = Svg(w, h)
    face, rim = (CREAM, WOOD) if on else (mix(WOOD, CREAM, 0.45), WOOD_DARK)
    top = 4 if on else 12
    s.path("M4 %s L4 %s Q4 %s 24 %s L%s %s Q%s %s %s %s L%s %s Z" % (
        n(h), n(top + 20), n(top), n(top), n(w - 24), n(top), n(w - 4), n(top), n(w - 4), n(top + 20), n(w - 4), n(h)),
        fill=s.vgrad(top, h, lighter(face, 0.3), face), stroke=INK, sw=4)
    s.rect(18, top + 8, w - 36, 6, 3, fill=WHITE, op=0.6 if on else 0.3)
    if on:
        s.rect(8, h - 6, w - 16, 6, 0, fill=face)
    return s


def toggle(on, w=120, h=64):
    s = Svg(w, h)
    color = GREEN if on else GREY
    s.rect(4, 6, w - 8, h - 10, (h - 10) / 2, fill=darker(color, 0.25), stroke=INK, sw=4)
    s.rect(10, 12, w - 20, (h - 22) / 2, (h - 22) / 4, fill=color, op=0.9)
    kx = w - h / 2 - 2 if on else h / 2 + 2
    s.circle(kx, h / 2 + 2, (h - 16) / 2, fill=darker(CREAM_DARK, 0.2))
    s.circle(kx, h / 2, (h - 16) / 2, fill=s.vgrad(8, h - 8, WHITE, CREAM_DARK), stroke=INK, sw=4)
    s.ellipse(kx - 5, h / 2 - 8, 8, 4, fill=WHITE, op=0.8)
    return s


def slider_knob():
    s = Svg(56, 56)
    s.circle(28, 31, 22, fill=darker(GOLD, 0.35))
    s.circle(28, 27, 22, fill=s.vgrad(5, 49, "#ffe680", GOLD), stroke=INK, sw=4)
    s.ellipse(22, 18, 8, 4, fill=WHITE, op=0.7)
    return s


def badge(color, dark, size=48):
    s = Svg(size, size)
    r = size / 2 - 3
    s.circle(size / 2, size / 2 + 2, r, fill=dark)
    s.circle(size / 2, size / 2, r, fill=color, stroke=INK, sw=3.5)
    s.ellipse(size / 2 - r * 0.3, size / 2 - r * 0.45, r * 0.35, r * 0.18, fill=WHITE, op=0.6)
    return s


def icon_sheet(fn, size=128):
    s = Svg(size, size)
    if size != 128:
        s.begin("scale(%s)" % n(size / 128.0))
    fn(s)
    if size != 128:
        s.end()
    return s


def glow(size=256, color=GOLD):
    """Soft rays behind rewards ("Light02" style)."""
    s = Svg(size, size)
    c = size / 2
    s.circle(c, c, c, fill=s.rad(c, c, c, [(0, WHITE, 0.9), (0.35, color, 0.55), (1, color, 0)]))
    import math
    for i in range(12):
        a0 = math.radians(i * 30 - 6)
        a1 = math.radians(i * 30 + 6)
        s.poly([(c, c), (c + c * math.cos(a0), c + c * math.sin(a0)), (c + c * math.cos(a1), c + c * math.sin(a1))],
               fill=s.rad(c, c, c, [(0, WHITE, 0.7), (1, color, 0)]))
    return s


NINE = {
    # sprite: border (left, bottom, right, top)
    "panel": (28, 32, 28, 28), "panel_blue": (28, 32, 28, 28), "panel_inner": (20, 20, 20, 20),
    "popup_frame": (40, 40, 40, 64), "popup_ribbon": (64, 24, 64, 24), "bar_back": (20, 0, 20, 0),
    "cookbar_frame_green": (13, 0, 13, 0), "cookbar_frame_red": (13, 0, 13, 0),
    "slider_back": (14, 0, 14, 0), "tab_on": (24, 0, 24, 24), "tab_off": (24, 0, 24, 24),
}


def build(root, out):
    _build(root, out)
    for name in list(BUTTONS):
        NINE["btn_%s" % name] = (24, 24, 24, 24)
        NINE["btn_%s_small" % name] = (24, 24, 24, 24)
    for name in ("green", "yellow", "red", "blue"):
        NINE["bar_fill_%s" % name] = (14, 0, 14, 0)
    for name in ("green", "yellow", "red"):
        NINE["cookbar_fill_%s" % name] = (7, 0, 7, 0)
    NINE["slider_fill"] = (8, 0, 8, 0)
    for name, border in sorted(NINE.items()):
        write_meta(root, "common/%s.svg" % name, out, border=border)


def _build(root, out):
    b = "common/"
    for name, (c, d) in BUTTONS.items():
        write(root, b + "btn_%s.svg" % name, button(c, d), out)
        write(root, b + "btn_%s_small.svg" % name, button(c, d, 120, 80, 22), out)
    write(root, b + "btn_close.svg", close_button(), out)
    write(root, b + "panel.svg", panel(), out)
    write(root, b + "panel_blue.svg", panel(face="#eaf6ff", rim=BLUE), out)
    write(root, b + "panel_inner.svg", panel_inner(), out)
    write(root, b + "popup_frame.svg", popup_frame(), out)
    write(root, b + "popup_ribbon.svg", title_ribbon(), out)
    write(root, b + "bar_back.svg", bar_back(), out)
    for name, (c, d) in (("green", (GREEN, GREEN_DARK)), ("yellow", (YELLOW, YELLOW_DARK)), ("red", (RED, RED_DARK)),
                         ("blue", (BLUE, BLUE_DARK))):
        write(root, b + "bar_fill_%s.svg" % name, bar_fill(c, d), out)
    # the cooking bar over a machine: frame and fill, green while cooking, red frame and yellow/red fill while burning
    write(root, b + "cookbar_frame_green.svg", bar_back(120, 26), out)
    write(root, b + "cookbar_frame_red.svg", recolor_frame(120, 26, RED_DARK), out)
    write(root, b + "cookbar_fill_green.svg", bar_fill(GREEN, GREEN_DARK, 108, 14), out)
    write(root, b + "cookbar_fill_yellow.svg", bar_fill(YELLOW, YELLOW_DARK, 108, 14), out)
    write(root, b + "cookbar_fill_red.svg", bar_fill(RED, RED_DARK, 108, 14), out)
    write(root, b + "tickbox_off.svg", tickbox(False), out)
    write(root, b + "tickbox_on.svg", tickbox(True), out)
    write(root, b + "tab_on.svg", tab(True), out)
    write(root, b + "tab_off.svg", tab(False), out)
    write(root, b + "toggle_on.svg", toggle(True), out)
    write(root, b + "toggle_off.svg", toggle(False), out)
    write(root, b + "slider_back.svg", bar_back(300, 28), out)
    write(root, b + "slider_fill.svg", bar_fill(BLUE, BLUE_DARK, 288, 16), out)
    write(root, b + "slider_knob.svg", slider_knob(), out)
    write(root, b + "badge_red.svg", badge(RED, RED_DARK), out)
    write(root, b + "badge_green.svg", badge(GREEN, GREEN_DARK), out)
    write(root, b + "glow.svg", glow(), out)
    simple = {
        "star_on": lambda s: icons.star(s, True), "star_off": lambda s: icons.star(s, False),
        "coin": icons.coin, "diamond": icons.diamond, "energy": icons.energy, "bolt": icons.bolt,
        "heart": icons.heart, "like": icons.heart, "key": icons.key, "lock": icons.lock, "clock": icons.clock,
        "check": icons.check, "cross": icons.cross, "arrow": icons.arrow, "hand": icons.hand, "gift": icons.gift,
        "plus": lambda s: icons.plus_badge(s, 64, 64, 52),
    }
    for name, fn in simple.items():
        write(root, b + name + ".svg", icon_sheet(fn), out)
    # small versions for top bars and counters
    for name in ("coin", "diamond", "energy", "heart", "key", "star_on"):
        write(root, b + name + "_small.svg", icon_sheet(simple[name], 48), out)


def recolor_frame(w, h, rim):
    s = Svg(w, h)
    s.rect(2, 2, w - 4, h - 4, (h - 4) / 2, fill=rim, stroke=INK, sw=4)
    s.rect(8, 8, w - 16, h - 16, (h - 16) / 2, fill="#4a3028")
    return s
