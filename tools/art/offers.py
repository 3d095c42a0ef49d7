"""The shop and its offer popups: offer cards, diamond piles, the four food packs, the tab icons,
the three bar frames and their icons, and the pictures of the energy, boost-sale, booster-pack,
diamond-offer and streak-warning popups."""
from artlib import *
import icons
from rewards import BOOSTS

S = "prefabs/panels/shop/"
P = "prefabs/popups/offers/"


def card(w=200, h=300, rim=GOLD, face=CREAM):
    """An offer card: a rimmed cream face with a darker band at the top for the name."""
    s = Svg(w, h)
    s.rect(4, 10, w - 8, h - 12, 22, fill=darker(rim, 0.4))
    s.rect(4, 4, w - 8, h - 12, 22, fill=s.vgrad(4, h - 8, lighter(rim, 0.25), rim), stroke=INK, sw=4)
    s.rect(14, 14, w - 28, h - 32, 14, fill=face, stroke=darker(rim, 0.2), sw=3)
    s.rect(14, 14, w - 28, 44, 14, fill=lighter(rim, 0.35))
    s.rect(22, 18, w - 44, 6, 3, fill=WHITE, op=0.6)
    return s


def bar_frame(color, w=260, h=190):
    s = Svg(w, h)
    s.rect(4, 10, w - 8, h - 12, 20, fill=darker(color, 0.45))
    s.rect(4, 4, w - 8, h - 12, 20, fill=s.vgrad(4, h - 8, lighter(color, 0.3), color), stroke=INK, sw=4)
    s.rect(14, 14, w - 28, h - 32, 12, fill=WHITE, op=0.18)
    s.rect(20, 18, w - 40, 6, 3, fill=WHITE, op=0.55)
    return s


def sheet(fn, size=128):
    s = Svg(size, size)
    k = size / 128.0
    s.begin("scale(%s)" % n(k))
    fn(s)
    s.end()
    return s


def pile(count):
    """A heap of diamonds; more stones for the bigger offers."""
    spots = [(64, 70, 1.0), (36, 84, 0.7), (92, 84, 0.7), (50, 56, 0.6), (80, 54, 0.62), (22, 96, 0.5),
             (106, 96, 0.5), (64, 40, 0.55), (40, 40, 0.45), (90, 36, 0.45), (64, 100, 0.6), (14, 70, 0.4)]

    def draw(s):
        s.ellipse(64, 114, 54, 9, fill=INK, op=0.2)
        chosen = spots[:count]
        for x, y, k in sorted(chosen, key=lambda p: p[1]):
            s.begin("translate(%s %s) scale(%s)" % (n(x - 64 * k * 0.62), n(y - 64 * k * 0.62), n(k * 0.62)))
            icons.diamond(s)
            s.end()
        if count >= 6:
            for x, y in ((20, 30), (108, 24), (116, 64)):
                s.poly(star_pts(x, y, 9, 3.5), fill=WHITE, op=0.9)
    return draw


def food_pack(kind):
    """A gift box with the pack's food on top."""
    def draw(s):
        s.ellipse(64, 118, 52, 8, fill=INK, op=0.2)
        icons.gift(s, color={"coke": BLUE, "fries": RED, "sundae": PINK, "steak": PURPLE}[kind])
        if kind == "coke":
            s.rect(78, 6, 30, 48, 6, fill=s.vgrad(6, 54, "#8a4a2e", "#4a2214"), stroke=INK, sw=4)
            s.rect(78, 16, 30, 12, 0, fill=RED)
            s.path("M96 6 L104 -6", stroke=INK, sw=5)
            s.circle(84, 40, 3, fill=WHITE, op=0.7)
        elif kind == "fries":
            for i, x in enumerate((80, 88, 96, 104)):
                s.rect(x, 2 + (i % 2) * 6, 7, 34, 3, fill=YELLOW, stroke=INK, sw=2.5)
            s.path("M76 22 L112 22 L106 56 L82 56 Z", fill=RED, stroke=INK, sw=4)
        elif kind == "sundae":
            s.path("M78 34 L112 34 L104 56 L86 56 Z", fill=CREAM, stroke=INK, sw=4)
            s.circle(95, 26, 14, fill=PINK, stroke=INK, sw=4)
            s.circle(95, 10, 5, fill=RED, stroke=INK, sw=2.5)
        else:
            s.ellipse(96, 40, 22, 15, fill="#a0522d", stroke=INK, sw=4)
            s.path("M82 36 L110 44 M86 30 L106 36", stroke="#6b2f12", sw=3)
            s.ellipse(90, 34, 6, 3, fill=WHITE, op=0.5)
    return draw


def tab_bundle(s):
    icons.gift(s, color=RED)


def tab_boosts(s):
    s.path("M64 8 C92 28 98 64 86 92 L42 92 C30 64 36 28 64 8 Z", fill=s.vgrad(8, 92, WHITE, GREY), stroke=INK, sw=5)
    s.circle(64, 46, 12, fill=BLUE, stroke=INK, sw=4)
    s.path("M42 70 L22 96 L44 92 Z M86 70 L106 96 L84 92 Z", fill=RED, stroke=INK, sw=4)
    s.path("M50 94 L64 122 L78 94 Z", fill=GOLD, stroke=INK, sw=4)


def no_ads(s):
    s.rect(14, 26, 100, 72, 12, fill=s.vgrad(26, 98, "#6b6f7d", "#3a3d48"), stroke=INK, sw=5)
    s.rect(24, 36, 80, 52, 6, fill=BLUE_DARK)
    s.poly([(56, 48), (56, 76), (80, 62)], fill=WHITE)
    s.path("M44 110 L84 110 M64 98 L64 110", stroke=INK, sw=6)
    s.circle(96, 92, 26, fill=RED, stroke=INK, sw=5)
    s.path("M84 80 L108 104 M108 80 L84 104", stroke=WHITE, sw=7)


def free_diamonds(s):
    s.begin("translate(4 0) scale(0.8)")
    icons.diamond(s)
    s.end()
    s.circle(96, 94, 26, fill=GREEN, stroke=INK, sw=5)
    s.poly([(88, 80), (88, 108), (110, 94)], fill=WHITE)


def gold_chest(s):
    s.ellipse(64, 116, 52, 8, fill=INK, op=0.2)
    s.circle(64, 56, 50, fill=s.rad(64, 56, 50, [(0, YELLOW, 0.8), (1, WHITE, 0)]))
    s.rect(16, 58, 96, 54, 10, fill=s.vgrad(58, 112, GOLD, GOLD_DARK), stroke=INK, sw=5)
    s.rect(12, 34, 104, 30, 12, fill=s.vgrad(34, 64, "#ffe27a", GOLD), stroke=INK, sw=5)
    s.rect(56, 34, 16, 78, 4, fill=RED, stroke=INK, sw=4)
    s.circle(64, 66, 8, fill=WHITE, stroke=INK, sw=3)
    s.rect(22, 40, 40, 6, 3, fill=WHITE, op=0.6)


def starburst(color, dark, size=120, points=12):
    s = Svg(size, size)
    c = size / 2
    s.poly(star_pts(c, c + 3, c - 4, c - 18, points), fill=dark)
    s.poly(star_pts(c, c, c - 4, c - 18, points), fill=s.vgrad(4, size - 4, lighter(color, 0.3), color),
           stroke=INK, sw=4)
    s.circle(c, c, c - 26, fill=WHITE, op=0.2)
    return s


def battery(w=220, h=150):
    """The energy popup's picture: a battery with a bolt and a glow."""
    s = Svg(w, h)
    s.circle(w / 2, h / 2, 72, fill=s.rad(w / 2, h / 2, 72, [(0, YELLOW, 0.7), (1, WHITE, 0)]))
    s.rect(22, 30, 160, 92, 18, fill=s.vgrad(30, 122, "#6b6f7d", "#3a3d48"), stroke=INK, sw=5)
    s.rect(182, 56, 18, 40, 6, fill=GREY, stroke=INK, sw=4)
    s.rect(34, 42, 136, 68, 10, fill=s.vgrad(42, 110, lighter(GREEN, 0.3), GREEN_DARK))
    s.rect(40, 46, 124, 8, 4, fill=WHITE, op=0.5)
    s.begin("translate(62 30) scale(0.72)")
    icons.bolt(s)
    s.end()
    return s


def crate(color, fn, w=180, h=160):
    """A pack of one boost: a ribboned crate with the boost's picture on its front."""
    s = Svg(w, h)
    s.ellipse(w / 2, h - 8, 80, 8, fill=INK, op=0.22)
    s.rect(14, 50, w - 28, h - 62, 12, fill=s.vgrad(50, h - 12, lighter(color, 0.25), darker(color, 0.2)),
           stroke=INK, sw=5)
    s.rect(8, 30, w - 16, 30, 10, fill=lighter(color, 0.35), stroke=INK, sw=5)
    s.rect(w / 2 - 11, 30, 22, h - 42, 0, fill=GOLD, stroke=INK, sw=4)
    s.path("M%s 30 C%s 4 %s 8 %s 30 Z M%s 30 C%s 4 %s 8 %s 30 Z" % (
        n(w / 2), n(w / 2 - 34), n(w / 2 - 50), n(w / 2 - 24), n(w / 2), n(w / 2 + 34), n(w / 2 + 50), n(w / 2 + 24)),
        fill=GOLD, stroke=INK, sw=4)
    s.circle(w / 2, 98, 40, fill=WHITE, stroke=INK, sw=4)
    s.begin("translate(%s 64) scale(0.53)" % n(w / 2 - 34))
    fn(s)
    s.end()
    s.rect(20, 36, 50, 6, 3, fill=WHITE, op=0.55)
    return s


def streak_flame(size=160):
    s = Svg(size, size)
    s.circle(80, 84, 70, fill=s.rad(80, 84, 70, [(0, "#ffb347", 0.7), (1, WHITE, 0)]))
    s.begin("translate(8 2) scale(1.12)")
    icons.flame(s, 64, 70, 1.6, "#ff6a2a")
    icons.flame(s, 64, 78, 0.9, YELLOW)
    s.end()
    return s


def tip_bubble(w=260, h=70):
    s = Svg(w, h)
    s.rect(4, 4, w - 8, h - 22, 18, fill=WHITE, stroke=INK, sw=4)
    s.poly([(w / 2 - 14, h - 20), (w / 2 + 14, h - 20), (w / 2, h - 4)], fill=WHITE, stroke=INK, sw=4)
    s.rect(w / 2 - 14, h - 26, 28, 8, 0, fill=WHITE)
    return s


SALE_KINDS = BOOSTS[:6]  # UltraCooker .. Cake, in the order of the boost type numbers
PACK_KINDS = [b for b in BOOSTS if b[0] in ("MoreTime", "MoreCustomer", "ExtraChance")]


def build(root, out):
    write(root, S + "card.svg", card(), out)
    write_meta(root, S + "card.svg", out, border=[26, 26, 26, 62])
    write(root, S + "card_blue.svg", card(rim=BLUE), out)
    write_meta(root, S + "card_blue.svg", out, border=[26, 26, 26, 62])
    for i, count in enumerate((2, 4, 6, 8, 10, 12), start=1):
        write(root, S + "diamonds_%d.svg" % i, sheet(pile(count), 160), out)
    for kind in ("coke", "fries", "sundae", "steak"):
        write(root, S + "pack_%s.svg" % kind, sheet(food_pack(kind), 160), out)
    write(root, S + "tab_bundle.svg", sheet(tab_bundle, 96), out)
    write(root, S + "tab_boosts.svg", sheet(tab_boosts, 96), out)
    for name, color in (("bar_gold", GOLD), ("bar_green", GREEN), ("bar_purple", PURPLE)):
        write(root, S + name + ".svg", bar_frame(color), out)
        write_meta(root, S + name + ".svg", out, border=[24, 24, 24, 24])
    write(root, S + "icon_no_ads.svg", sheet(no_ads, 128), out)
    write(root, S + "icon_free_diamonds.svg", sheet(free_diamonds, 128), out)
    write(root, S + "icon_gold_chest.svg", sheet(gold_chest, 128), out)
    write(root, S + "bonus_red.svg", starburst(RED, RED_DARK, 96), out)

    write(root, P + "off_badge.svg", starburst(RED, RED_DARK), out)
    write(root, P + "free_badge.svg", starburst(GREEN, GREEN_DARK), out)
    write(root, P + "energy_battery.svg", battery(), out)
    write(root, P + "tip_bubble.svg", tip_bubble(), out)
    write_meta(root, P + "tip_bubble.svg", out, border=[24, 24, 24, 24])
    write(root, P + "streak_flame.svg", streak_flame(), out)
    for name, fn, color in SALE_KINDS:
        write(root, P + "sale_%s.svg" % name, crate(color, fn), out)
    for name, fn, color in PACK_KINDS:
        write(root, P + "pack_%s.svg" % name, crate(color, fn, 200, 180), out)
