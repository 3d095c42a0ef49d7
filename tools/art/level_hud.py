"""The level screen's head-up display: the boxes of the service line, the goal and the limit,
the pause and boost buttons, the goal banner and the closing sign that drops when a tier is
about to end. Written into the bundle "prefabs/panels" beside the display's template."""
from artlib import *
import icons

B = "prefabs/panels/"


def hud_box(w=176, h=88):
    # a soft wooden tray, dark enough for white numbers and sliced to any width
    s = Svg(w, h)
    s.rect(4, 10, w - 8, h - 12, 26, fill=darker(WOOD_DARK, 0.45))
    s.rect(4, 4, w - 8, h - 12, 26, fill=s.vgrad(4, h - 8, lighter(WOOD, 0.1), WOOD_DARK), stroke=INK, sw=4)
    s.rect(14, 14, w - 28, h - 32, 18, fill="#6b4a3a", op=0.85)
    s.rect(22, 17, w - 44, 6, 3, fill=WHITE, op=0.25)
    return s


def round_button(color, dark, glyph):
    s = Svg(96, 96)
    s.circle(48, 53, 42, fill=dark, stroke=INK, sw=4)
    s.circle(48, 46, 42, fill=s.vgrad(4, 88, lighter(color, 0.3), color), stroke=INK, sw=4)
    s.ellipse(36, 22, 16, 7, fill=WHITE, op=0.5)
    glyph(s)
    return s


def pause_glyph(s):
    for x in (34, 54):
        s.rect(x, 28, 10, 36, 4, fill=WHITE, stroke=INK, sw=3)


def closing_sign():
    # hangs from two strings; the board is at the bottom so the part that drops into view is
    # the board itself
    s = Svg(240, 120)
    for x in (50, 190):
        s.path("M%d 0 L%d 44" % (x, x), stroke=INK, sw=5)
        s.path("M%d 0 L%d 44" % (x, x), stroke="#c9a27a", sw=2.5)
    s.rect(8, 46, 224, 70, 18, fill=darker(RED_DARK, 0.35))
    s.rect(8, 40, 224, 70, 18, fill=s.vgrad(40, 110, lighter(RED, 0.2), RED_DARK), stroke=INK, sw=4)
    s.rect(20, 50, 200, 50, 12, fill="none", stroke=WHITE, sw=2.5, op=0.55)
    for x in (50, 190):
        s.circle(x, 48, 6, fill=GOLD, stroke=INK, sw=3)
    return s


def banner(w=640, h=230):
    # the goal banner: a cream board on a wooden frame with a ribbon for its title
    s = Svg(w, h)
    s.rect(6, 44, w - 12, h - 48, 30, fill=darker(WOOD, 0.4))
    s.rect(6, 36, w - 12, h - 48, 30, fill=s.vgrad(36, h, lighter(WOOD, 0.25), WOOD), stroke=INK, sw=5)
    s.rect(22, 52, w - 44, h - 80, 20, fill=CREAM, stroke=WOOD_DARK, sw=3)
    for x in range(44, w - 40, 26):
        s.circle(x, 44, 2.2, fill=WHITE, op=0.5)
    tail = RED_DARK
    cx = w / 2
    s.path("M%s 12 L%s 12 L%s 58 L%s 58 L%s 35 Z" % (n(cx - 200), n(cx - 160), n(cx - 160), n(cx - 200), n(cx - 184)),
           fill=tail, stroke=INK, sw=4)
    s.path("M%s 12 L%s 12 L%s 35 L%s 58 L%s 58 Z" % (n(cx + 160), n(cx + 200), n(cx + 184), n(cx + 200), n(cx + 160)),
           fill=tail, stroke=INK, sw=4)
    s.rect(cx - 170, 0, 340, 56, 14, fill=s.vgrad(0, 56, lighter(RED, 0.2), RED), stroke=INK, sw=5)
    s.rect(cx - 158, 7, 316, 9, 4.5, fill=WHITE, op=0.45)
    return s


def row_back(w=440, h=60):
    s = Svg(w, h)
    s.rect(2, 2, w - 4, h - 4, 18, fill=CREAM_DARK, stroke=mix(WOOD, CREAM, 0.3), sw=3)
    s.rect(10, h - 12, w - 20, 5, 2.5, fill=WHITE, op=0.5)
    return s


def build(root, out):
    write(root, B + "hud_box.svg", hud_box(), out)
    write_meta(root, B + "hud_box.svg", out, border=(30, 30, 30, 30))
    write(root, B + "hud_pause.svg", round_button(YELLOW, YELLOW_DARK, pause_glyph), out)
    write(root, B + "hud_boost_button.svg", round_button(BLUE, BLUE_DARK, lambda s: None), out)
    write(root, B + "hud_closing.svg", closing_sign(), out)
    write(root, B + "hud_banner.svg", banner(), out)
    write(root, B + "hud_row.svg", row_back(), out)
    write_meta(root, B + "hud_row.svg", out, border=(22, 22, 22, 22))
