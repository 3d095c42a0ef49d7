"""The upgrade tabs of the restaurant popup (bundle folder "prefabs/popups/upgrades"): the grid
cell with its selection ring, the level pips and their empty slots, the "Recommend" ribbon, the
tab's "Tip" badge, the locked cell, the upgrade page's frame, progress bar arrow and experience
star, and the appliance count icon."""
from artlib import *
import icons

B = "prefabs/popups/upgrades/"


def item_cell():
    s = Svg(170, 170)
    s.rect(8, 14, 154, 150, 26, fill=darker(WOOD, 0.3))
    s.rect(8, 8, 154, 150, 26, fill=s.vgrad(8, 158, lighter(CREAM, 0.2), CREAM_DARK), stroke=INK, sw=4)
    s.rect(20, 16, 130, 10, 5, fill=WHITE, op=0.6)
    return s


def item_select():
    s = Svg(170, 170)
    s.rect(4, 3, 162, 160, 30, stroke=WHITE, sw=8)
    s.rect(4, 3, 162, 160, 30, stroke=GOLD, sw=5)
    return s


def locked_cell():
    s = item_cell()
    s.rect(8, 8, 154, 150, 26, fill=GREY_DARK, op=0.45)
    s.begin("translate(45 38) scale(0.62)")
    icons.lock(s)
    s.end()
    return s


def pip(on=True):
    s = Svg(40, 40)
    if on:
        s.poly(star_pts(20, 21, 18, 8), fill=s.vgrad(3, 38, "#ffe27a", GOLD_DARK), stroke=INK, sw=3)
        s.circle(15, 15, 3, fill=WHITE, op=0.7)
    else:
        s.poly(star_pts(20, 21, 18, 8), fill=darker(CREAM_DARK, 0.15), stroke=GREY_DARK, sw=3)
    return s


def recommend():
    s = Svg(150, 40)
    s.poly([(0, 6), (150, 6), (138, 21), (150, 36), (0, 36), (12, 21)], fill=s.vgrad(6, 36, lighter(RED, 0.2), RED_DARK),
           stroke=INK, sw=3)
    s.rect(16, 10, 118, 4, 2, fill=WHITE, op=0.5)
    return s


def tip_badge():
    s = Svg(44, 44)
    s.circle(22, 22, 19, fill=s.vgrad(3, 41, lighter(RED, 0.2), RED_DARK), stroke=WHITE, sw=4)
    # an exclamation mark drawn, not typed: SVG text is not rendered
    s.rect(19, 10, 6, 16, 3, fill=WHITE)
    s.circle(22, 32, 3.5, fill=WHITE)
    return s


def page_frame():
    s = Svg(120, 120)
    s.rect(4, 8, 112, 108, 22, fill=darker(WOOD, 0.25))
    s.rect(4, 4, 112, 108, 22, fill=s.vgrad(4, 112, CREAM, CREAM_DARK), stroke=INK, sw=4)
    return s


def icon_plate():
    s = Svg(200, 200)
    s.circle(100, 104, 92, fill=s.rad(100, 104, 92, [(0, WHITE, 0.9), (1, YELLOW, 0.25)]))
    s.circle(100, 100, 84, stroke=GOLD, sw=6, op=0.8)
    return s


def progress_arrow():
    s = Svg(48, 36)
    s.poly([(2, 10), (26, 10), (26, 2), (46, 18), (26, 34), (26, 26), (2, 26)], fill=GREEN, stroke=INK, sw=3)
    return s


def exp_star():
    s = Svg(48, 48)
    s.poly(star_pts(24, 25, 22, 10), fill=s.vgrad(3, 46, lighter(BLUE, 0.3), BLUE_DARK), stroke=INK, sw=3)
    s.circle(18, 17, 3, fill=WHITE, op=0.7)
    return s


def count_icon():
    # a little stove with two flames: appliances at work
    s = Svg(48, 48)
    s.rect(4, 18, 40, 26, 6, fill=s.vgrad(18, 44, GREY, GREY_DARK), stroke=INK, sw=3)
    s.path("M14 16 Q8 8 14 2 Q16 10 20 12 Q20 16 14 16 Z", fill="#ff8a2a", stroke=INK, sw=2)
    s.path("M32 16 Q26 8 32 2 Q34 10 38 12 Q38 16 32 16 Z", fill="#ff8a2a", stroke=INK, sw=2)
    s.rect(10, 26, 28, 6, 3, fill=WHITE, op=0.5)
    return s


def build(root, out):
    write(root, B + "item_cell.svg", item_cell(), out)
    write(root, B + "item_select.svg", item_select(), out)
    write(root, B + "item_locked.svg", locked_cell(), out)
    write(root, B + "pip_on.svg", pip(True), out)
    write(root, B + "pip_off.svg", pip(False), out)
    write(root, B + "recommend.svg", recommend(), out)
    write(root, B + "tip.svg", tip_badge(), out)
    write(root, B + "page_frame.svg", page_frame(), out)
    write_meta(root, B + "page_frame.svg", out, border=[30, 30, 30, 30])
    write(root, B + "icon_plate.svg", icon_plate(), out)
    write(root, B + "progress_arrow.svg", progress_arrow(), out)
    write(root, B + "exp.svg", exp_star(), out)
    write(root, B + "count.svg", count_icon(), out)
