"""The map screen: the side-button frame and the icons of its side buttons, the header plates and the
corner buttons (settings, shop, maps, menu, debug). Writes into assets/prefabs/mainpanel/."""
import math
from artlib import *
import icons
from ui import icon_sheet

B = "prefabs/mainpanel/"
SW = 5


def side_frame(size=128):
    """Round wooden button behind every side-button icon."""
    s = Svg(size, size)
    c = size / 2
    s.circle(c, c + 4, c - 6, fill=WOOD_DARK)
    s.circle(c, c, c - 6, fill=s.vgrad(6, size - 6, "#ffe9c2", WOOD), stroke=INK, sw=4)
    s.circle(c, c, c - 16, fill=s.vgrad(16, size - 16, CREAM, CREAM_DARK), stroke=WOOD_DARK, sw=3)
    s.ellipse(c - 18, c - 30, 22, 10, fill=WHITE, op=0.6)
    return s


def header_plate(w=240, h=60):
    """The dark pill behind a counter in the header."""
    s = Svg(w, h)
    r = h / 2
    s.rect(3, 6, w - 6, h - 8, r - 2, fill="#2d1c16", op=0.35)
    s.rect(3, 3, w - 6, h - 8, r - 2, fill=s.vgrad(3, h - 5, "#7a5240", "#5b3a2e"), stroke=INK, sw=3)
    s.rect(14, 8, w - 28, 8, 4, fill=WHITE, op=0.18)
    return s


def calendar(s):
    s.rect(16, 26, 96, 88, 14, fill=CREAM, stroke=INK, sw=SW)
    s.path("M16 40 C16 32 22 26 30 26 L98 26 C106 26 112 32 112 40 L112 52 L16 52 Z", fill=RED, stroke=INK, sw=SW)
    for x in (40, 88):
        s.rect(x - 5, 14, 10, 24, 5, fill=GREY, stroke=INK, sw=3)
    for i in range(3):
        for j in range(2):
            s.rect(30 + i * 26, 62 + j * 22, 16, 14, 3, fill=GOLD if (i, j) == (1, 1) else CREAM_DARK)
    s.poly(star_pts(64, 92, 12, 5), fill=GOLD, stroke=INK, sw=2)


def piggy(s, color=PINK):
    s.ellipse(62, 72, 46, 36, fill=s.vgrad(36, 108, lighter(color, 0.3), color), stroke=INK, sw=SW)
    s.poly([(36, 44), (30, 22), (52, 38)], fill=color, stroke=INK, sw=4)
    s.ellipse(104, 72, 12, 14, fill=darker(color, 0.1), stroke=INK, sw=4)
    s.circle(101, 70, 3, fill=INK)
    s.circle(108, 70, 3, fill=INK)
    s.circle(82, 58, 5, fill=INK)
    for x in (40, 76):
        s.rect(x, 96, 14, 18, 5, fill=color, stroke=INK, sw=4)
    s.rect(50, 34, 26, 7, 3, fill=INK)
    s.ellipse(48, 58, 14, 7, fill=WHITE, op=0.5)


def fill_bar(color, dark, w=96, h=20):
    s = Svg(w, h)
    s.rect(1, 1, w - 2, h - 2, h / 2 - 1, fill=s.vgrad(1, h - 1, lighter(color, 0.3), dark), stroke=INK, sw=2)
    s.rect(6, 4, w - 12, 4, 2, fill=WHITE, op=0.5)
    return s


def free_diamonds(s):
    s.begin("translate(4 4) scale(0.8)")
    icons.diamond(s)
    s.end()
    s.circle(96, 96, 24, fill=GREEN, stroke=INK, sw=4)
    s.poly([(88, 84), (88, 108), (108, 96)], fill=WHITE)


def newcomer(s):
    icons.gift(s, GREEN, GOLD)
    s.poly(star_pts(100, 28, 20, 9), fill=GOLD, stroke=INK, sw=3)


def special_gift(s):
    icons.gift(s, PURPLE, PINK)
    s.circle(100, 30, 16, fill=RED, stroke=INK, sw=3)
    s.path("M100 22 L100 32 M100 37 L100 38", stroke=WHITE, sw=5)


def price_tag(s):
    s.path(rounded_poly([(20, 60), (60, 20), (108, 20), (108, 68), (68, 108)], 8),
           fill=s.vgrad(20, 108, "#ffe27a", GOLD_DARK), stroke=INK, sw=SW)
    s.circle(88, 40, 9, fill=CREAM, stroke=INK, sw=4)
    s.path("M46 70 L70 46 M48 52 L50 54 M66 68 L68 70", stroke=RED_DARK, sw=7)


def no_ads(s):
    s.rect(14, 30, 100, 68, 12, fill=s.vgrad(30, 98, "#9fd8ff", BLUE), stroke=INK, sw=SW)
    s.poly([(54, 48), (54, 80), (80, 64)], fill=WHITE)
    s.circle(64, 64, 46, stroke=RED, sw=10)
    s.path("M32 32 L96 96", stroke=RED, sw=10)


def streak(s):
    icons.flame(s, 64, 72, 1.35)
    s.circle(64, 86, 16, fill=GOLD, stroke=INK, sw=3)


def watermelon(s):
    s.path("M12 50 A52 52 0 0 0 116 50 Z", fill=GREEN_DARK, stroke=INK, sw=SW)
    s.path("M22 50 A42 42 0 0 0 106 50 Z", fill=RED)
    for x, y in ((44, 62), (64, 70), (84, 62), (54, 80), (74, 80)):
        s.ellipse(x, y, 3, 5, fill=INK)
    s.path("M20 50 L108 50", stroke=INK, sw=SW)
    s.ellipse(40, 58, 10, 4, fill=WHITE, op=0.5)


def crown(s):
    pts = [(14, 44), (40, 68), (64, 26), (88, 68), (114, 44), (104, 104), (24, 104)]
    s.path(rounded_poly(pts, 5), fill=s.vgrad(26, 104, "#ffe27a", GOLD_DARK), stroke=INK, sw=SW)
    for x, c in ((40, RED), (64, BLUE), (88, GREEN)):
        s.circle(x, 88, 8, fill=c, stroke=INK, sw=3)
    for x, y in ((14, 44), (64, 26), (114, 44)):
        s.circle(x, y, 8, fill=GOLD, stroke=INK, sw=3)


def cloche(s):
    s.rect(10, 92, 108, 14, 7, fill=GREY, stroke=INK, sw=SW)
    s.path("M18 92 C18 40 110 40 110 92 Z", fill=s.vgrad(40, 92, "#f4f6fb", GREY), stroke=INK, sw=SW)
    s.circle(64, 38, 8, fill=GREY, stroke=INK, sw=4)
    s.path(arc_d(64, 92, 34, 200, 240), stroke=WHITE, sw=6, op=0.8)
    icons.small_clock_badge(s, 98, 30, 22)


def bag(s):
    s.path("M44 44 C44 14 84 14 84 44", stroke=INK, sw=12)
    s.path("M44 44 C44 14 84 14 84 44", stroke=PINK_DARK, sw=5)
    s.path(rounded_poly([(22, 40), (106, 40), (114, 114), (14, 114)], 8),
           fill=s.vgrad(40, 114, lighter(PINK, 0.2), PINK_DARK), stroke=INK, sw=SW)
    s.path(heart_d(64, 80, 24), fill=WHITE, op=0.9)


def ticket(s):
    s.path(rounded_poly([(12, 36), (116, 36), (116, 56), (108, 64), (116, 72), (116, 92), (12, 92), (12, 72),
                         (20, 64), (12, 56)], 6), fill=s.vgrad(36, 92, "#ffe27a", GOLD_DARK), stroke=INK, sw=SW)
    s.path("M84 40 L84 88", stroke=INK, sw=3, op=0.5)
    s.poly(star_pts(48, 64, 18, 8), fill=WHITE, stroke=INK, sw=2)


def clipboard(s):
    s.rect(22, 22, 84, 96, 12, fill=WOOD, stroke=INK, sw=SW)
    s.rect(32, 34, 64, 74, 6, fill=CREAM, stroke=INK, sw=3)
    s.rect(44, 14, 40, 20, 8, fill=GREY, stroke=INK, sw=4)
    for y in (52, 72, 92):
        s.path("M40 %d L48 %d L56 %d" % (y, y + 6, y - 6), stroke=GREEN_DARK, sw=5)
        s.path("M62 %d L86 %d" % (y, y), stroke=GREY_DARK, sw=5)


def burger(s):
    s.path("M16 60 C16 20 112 20 112 60 Z", fill=s.vgrad(20, 60, "#ffc46b", "#e08b3a"), stroke=INK, sw=SW)
    for x, y in ((44, 40), (64, 34), (84, 42), (56, 50), (76, 52)):
        s.ellipse(x, y, 4, 2.5, fill=CREAM)
    s.path("M12 66 L116 66 L106 76 L94 68 L80 78 L66 68 L52 78 L38 68 L22 76 Z", fill=GREEN, stroke=INK, sw=4)
    s.rect(14, 74, 100, 16, 8, fill="#8a4b2a", stroke=INK, sw=4)
    s.path("M16 94 L112 94 C112 110 104 114 94 114 L34 114 C24 114 16 110 16 94 Z", fill="#e5a04a", stroke=INK, sw=SW)


def gear(s):
    pts = []
    for i in range(16):
        a = math.radians(i * 22.5)
        r = 52 if i % 2 == 0 else 40
        pts.append((64 + r * math.cos(a), 64 + r * math.sin(a)))
    s.path(rounded_poly(pts, 4), fill=s.vgrad(12, 116, "#e6e9f2", GREY_DARK), stroke=INK, sw=SW)
    s.circle(64, 64, 16, fill=CREAM, stroke=INK, sw=SW)


def cart(s):
    s.path("M10 26 L28 26 L40 86 L102 86", stroke=INK, sw=9)
    s.path(rounded_poly([(30, 36), (116, 36), (106, 74), (38, 74)], 6), fill=s.vgrad(36, 74, "#9fd8ff", BLUE),
           stroke=INK, sw=SW)
    for x in (48, 96):
        s.circle(x, 104, 10, fill=GREY, stroke=INK, sw=SW)


def folded_map(s):
    s.poly([(12, 30), (46, 18), (82, 30), (116, 18), (116, 98), (82, 110), (46, 98), (12, 110)],
           fill="#bfe8a8", stroke=INK, sw=SW)
    s.poly([(46, 18), (82, 30), (82, 110), (46, 98)], fill="#a3d98a")
    s.path("M24 84 C40 60 60 90 76 62 C86 46 98 56 104 40", stroke=RED, sw=4, op=0.9)
    s.poly([(12, 30), (46, 18), (82, 30), (116, 18), (116, 98), (82, 110), (46, 98), (12, 110)], stroke=INK, sw=SW)
    s.circle(104, 40, 8, fill=RED, stroke=INK, sw=3)


def menu(s):
    for y in (38, 64, 90):
        s.rect(24, y - 8, 80, 16, 8, fill=WHITE, stroke=INK, sw=4)


def bug(s):
    s.ellipse(64, 74, 30, 38, fill=s.vgrad(36, 112, "#9ee36f", GREEN_DARK), stroke=INK, sw=SW)
    s.circle(64, 32, 16, fill=GREEN_DARK, stroke=INK, sw=SW)
    for y in (58, 78, 98):
        s.path("M34 %d L14 %d M94 %d L114 %d" % (y, y - 8, y, y - 8), stroke=INK, sw=5)
    s.path("M64 44 L64 110", stroke=INK, sw=3)


def arrow_up(size=64):
    s = Svg(size, size // 2 + 8)
    s.path(rounded_poly([(6, size // 2), (size / 2, 6), (size - 6, size // 2)], 6), fill=GOLD, stroke=INK, sw=4)
    return s


ICONS = {
    "icon_daily": calendar, "icon_bank": piggy, "icon_free_diamonds": free_diamonds, "icon_newcomer": newcomer,
    "icon_special_gift": special_gift, "icon_grand_sale": price_tag, "icon_remove_ad": no_ads,
    "icon_streak": streak, "icon_juicy_fruit": watermelon, "icon_vip": crown, "icon_dinner_peak": cloche,
    "icon_happy_shopping": bag, "icon_gold_pass": ticket, "icon_task": clipboard, "icon_delicious_pack": burger,
    "icon_setting": gear, "icon_shop": cart, "icon_maps": folded_map, "icon_menu": menu, "icon_debug": bug,
}


def build(root, out):
    write(root, B + "side_frame.svg", side_frame(), out)
    for name, fn in sorted(ICONS.items()):
        write(root, B + name + ".svg", icon_sheet(fn), out)
    write(root, B + "header_plate.svg", header_plate(), out)
    write_meta(root, B + "header_plate.svg", out, border=(28, 0, 28, 0))
    write(root, B + "bank_fill.svg", fill_bar(PINK, PINK_DARK), out)
    write(root, B + "bank_full.svg", fill_bar(GOLD, GOLD_DARK), out)
    write(root, B + "arrow_up.svg", arrow_up(), out)
