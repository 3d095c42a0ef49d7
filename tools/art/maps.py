"""The first map's town with its four houses and the second map's seaside houses, all coming
soon."""

import math

from artlib import (
    BLUE, CREAM, GOLD, GOLD_DARK, GREEN, GREEN_DARK, GREY, INK, PINK, PINK_DARK, PURPLE, RED,
    Svg, WHITE, WOOD, WOOD_DARK, YELLOW, darker, lighter, mix, n, write,
)
import icons
import restaurant0 as r0
from restaurant_kit import Bundle, inline_svg, shadow
from restaurant1 import hotdog
from restaurant2 import cake
from restaurant3 import noodle_bowl


def grey_of(c, t=0.75):
    """A colour washed out towards a cool grey (the locked look of a house)."""
    a = [int(c[j:j + 2], 16) for j in (1, 3, 5)]
    g = int(0.3 * a[0] + 0.59 * a[1] + 0.11 * a[2])
    g = int(g * 0.8 + 0x9a * 0.2)
    return mix(c, "#%02x%02x%02x" % (g, g, min(255, g + 12)), t)


HOUSES = [
    # wall, roof, trim, awning pair, sign icon
    dict(wall="#fff1d6", roof="#4fb1f2", trim="#2a78c4", awn=(BLUE, WHITE), icon="fish"),
    dict(wall="#ffe0c0", roof="#f2574b", trim="#bf3434", awn=(RED, "#7ccf4a"), icon="pizza"),
    dict(wall="#e8f8e0", roof="#7ccf4a", trim="#3f9a2e", awn=(YELLOW, GREEN), icon="taco"),
    dict(wall="#f0ecff", roof="#a67bf0", trim="#7049c2", awn=(PURPLE, WHITE), icon="shell"),
]


def sign_icon(s, kind, cx, cy, col, box=(46, 46)):
    if callable(kind):
        sub = kind()
        if col("#ff0000") != "#ff0000":  # locked: wash the picture out like the rest
            sub.body = [grey_body(b) for b in sub.body]
            sub.defs = [grey_body(d) for d in sub.defs]
        k = min(box[0] / sub.w, box[1] / sub.h)
        inline_svg(s, sub, cx - sub.w * k / 2, cy - sub.h * k / 2, k)
    elif kind == "fish":
        s.path("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % tuple(n(v) for v in (
            cx - 22, cy, cx - 10, cy - 14, cx + 10, cy - 14, cx + 16, cy, cx + 10, cy + 14, cx - 10, cy + 14, cx - 22, cy)), fill=col("#ff9a3a"), stroke=INK, sw=3)
        s.path("M%s %s L%s %s L%s %s Z" % (n(cx + 14), n(cy), n(cx + 28), n(cy - 12), n(cx + 28), n(cy + 12)), fill=col("#ff9a3a"), stroke=INK, sw=3)
        s.circle(cx - 10, cy - 3, 3, fill=INK)
    elif kind == "pizza":
        s.path("M%s %s L%s %s C%s %s %s %s %s %s Z" % (n(cx), n(cy + 20), n(cx - 22), n(cy - 14), n(cx - 10), n(cy - 22), n(cx + 10), n(cy - 22), n(cx + 22), n(cy - 14)), fill=col("#ffd34d"), stroke=INK, sw=3)
        for x, y in ((cx - 6, cy - 8), (cx + 7, cy - 10), (cx, cy + 4)):
            s.circle(x, y, 4, fill=col(RED), stroke=INK, sw=1.5)
    elif kind == "taco":
        s.path("M%s %s C%s %s %s %s %s %s Z" % (n(cx - 24), n(cy + 10), n(cx - 24), n(cy - 24), n(cx + 24), n(cy - 24), n(cx + 24), n(cy + 10)), fill=col("#ffc83d"), stroke=INK, sw=3)
        s.path("M%s %s C%s %s %s %s %s %s" % (n(cx - 18), n(cy - 4), n(cx - 8), n(cy - 14), n(cx + 8), n(cy - 14), n(cx + 18), n(cy - 4)), stroke=col(GREEN), sw=5)
    else:
        s.path("M%s %s C%s %s %s %s %s %s Z" % (n(cx - 20), n(cy + 12), n(cx - 26), n(cy - 18), n(cx + 26), n(cy - 18), n(cx + 20), n(cy + 12)), fill=col(PINK), stroke=INK, sw=3)
        for dx in (-10, 0, 10):
            s.path("M%s %s L%s %s" % (n(cx + dx * 0.6), n(cy + 10), n(cx + dx * 1.4), n(cy - 12)), stroke=col(PINK_DARK), sw=2)


def grey_body(text):
    """Washes out every colour of an SVG fragment (the locked look)."""
    import re
    return re.sub(r"#[0-9a-fA-F]{6}", lambda m: grey_of(m.group(0).lower()) if m.group(0).lower() != INK else INK, text)


def house(i, locked, w=300, h=300, H=None):
    H = H or HOUSES[i]
    col = (lambda c: grey_of(c)) if locked else (lambda c: c)
    s = Svg(w, h)
    shadow(s, w / 2, h - 14, w * 0.44, 12, 0.22)
    # walls
    s.rect(40, 120, w - 80, h - 140, 10, fill=s.vgrad(120, h - 20, col(lighter(H["wall"], 0.2)), col(H["wall"])), stroke=INK, sw=5)
    # roof
    if i % 2 == 0:
        s.path("M20 132 L%s 40 L%s 132 Z" % (n(w / 2), n(w - 20)), fill=s.vgrad(40, 132, col(lighter(H["roof"], 0.2)), col(H["roof"])), stroke=INK, sw=5)
        s.circle(w / 2, 96, 26 if callable(H["icon"]) else 22, fill=col(CREAM), stroke=INK, sw=4)
        sign_icon(s, H["icon"], w / 2, 96, col)
    else:
        s.rect(24, 80, w - 48, 56, 14, fill=s.vgrad(80, 136, col(lighter(H["roof"], 0.2)), col(H["roof"])), stroke=INK, sw=5)
        s.rect(w / 2 - 60, 30, 120, 56, 14, fill=col(CREAM), stroke=INK, sw=5)
        sign_icon(s, H["icon"], w / 2, 58, col, (104, 48))
    s.rect(w - 92, 22 if i % 2 == 0 else 40, 26, 50, 4, fill=col(WOOD_DARK), stroke=INK, sw=4)
    # awning
    k = 6
    step = (w - 60) / k
    for j in range(k):
        x0 = 30 + j * step
        s.path("M%s 136 L%s 136 L%s 164 C%s 176 %s 176 %s 164 Z" % (n(x0), n(x0 + step), n(x0 + step), n(x0 + step - 6), n(x0 + 6), n(x0)),
               fill=col(H["awn"][j % 2]), stroke=INK, sw=3)
    # door and windows
    s.rect(w / 2 - 30, h - 110, 60, 90, 10, fill=col(WOOD_DARK), stroke=INK, sw=4)
    s.circle(w / 2 + 18, h - 64, 4, fill=col(GOLD), stroke=INK, sw=2)
    for x in (62, w - 122):
        s.rect(x, 190, 60, 54, 8, fill=col("#9fdcff"), stroke=INK, sw=4)
        s.path("M%s 190 L%s 244 M%s 217 L%s 217" % (n(x + 30), n(x + 30), n(x), n(x + 60)), stroke=INK, sw=3)
        s.rect(x + 6, 196, 14, 8, 4, fill=WHITE, op=0.7)
        s.rect(x - 6, 242, 72, 10, 4, fill=col(H["trim"]), stroke=INK, sw=3)
    # flowers by the door
    for x in (w / 2 - 50, w / 2 + 50):
        s.ellipse(x, h - 26, 18, 10, fill=col(GREEN), stroke=INK, sw=3)
        s.circle(x - 6, h - 32, 4, fill=col(PINK))
        s.circle(x + 7, h - 30, 4, fill=col(YELLOW))
    if locked:
        s.rect(40, 120, w - 80, h - 140, 10, fill="#5a6a80", op=0.15)
    return s


def bar(col, dark, icon=None, w=220, h=64):
    s = Svg(w, h)
    s.rect(4, 8, w - 8, h - 12, (h - 12) / 2, fill=darker(col, 0.25), stroke=INK, sw=4)
    s.rect(4, 4, w - 8, h - 16, (h - 16) / 2, fill=s.vgrad(4, h - 12, lighter(col, 0.3), col), stroke=INK, sw=4)
    s.rect(24, 10, w - 80, 6, 3, fill=WHITE, op=0.5)
    if icon:
        s.circle(h / 2, h / 2 - 2, h / 2 - 4, fill=dark, stroke=INK, sw=4)
        s.begin("translate(%s %s) scale(%s)" % (n(10), n(6), n((h - 20) / 128)))
        icon(s)
        s.end()
    return s


def coming_sign(w=240, h=220):
    s = Svg(w, h)
    shadow(s, w / 2, h - 8, 70, 8, 0.2)
    for x in (w * 0.3, w * 0.7):
        s.rect(x - 8, 110, 16, h - 120, 4, fill=WOOD_DARK, stroke=INK, sw=4)
    s.rect(14, 20, w - 28, 110, 16, fill=s.vgrad(20, 130, "#f0c890", WOOD), stroke=INK, sw=5)
    s.rect(26, 32, w - 52, 86, 10, fill="#fff3dc", stroke=INK, sw=3)
    s.begin("translate(%s %s) scale(0.55)" % (n(36), n(40)))
    icons.hourglass(s)
    s.end()
    for j, x in enumerate((130, 160, 190)):
        s.circle(x, 76, 9, fill=(RED, GOLD, GREEN)[j], stroke=INK, sw=3)
    s.path("M%s 20 L%s 6 L%s 20" % (n(w / 2 - 30), n(w / 2), n(w / 2 + 30)), stroke=INK, sw=4)
    s.circle(w / 2, 6, 5, fill=GOLD, stroke=INK, sw=2)
    return s


def map_background(w=2560, h=720):
    s = Svg(w, h)
    s.rect(0, 0, w, h, 0, fill=s.vgrad(0, h * 0.5, "#8fd3f4", "#dff4ff"))
    for x, y, k in ((200, 90, 1.0), (780, 60, 0.8), (1400, 110, 1.1), (2000, 70, 0.9), (2400, 120, 0.7)):
        s.ellipse(x, y, 70 * k, 24 * k, fill=WHITE, op=0.9)
        s.ellipse(x + 40 * k, y - 12 * k, 46 * k, 22 * k, fill=WHITE, op=0.9)
    # sea along the top
    s.rect(0, 200, w, 140, 0, fill=s.vgrad(200, 340, "#4fb1f2", "#6fe0f0"))
    for x in range(0, w, 120):
        s.path("M%d 240 C%d 230 %d 250 %d 240" % (x, x + 30, x + 60, x + 90), stroke=WHITE, sw=4, op=0.6)
    for x in (500, 1700):
        s.path("M%d 230 L%d 180 L%d 230 Z" % (x, x + 20, x + 50), fill=WHITE, stroke=INK, sw=3)
        s.path("M%d 230 C%d 246 %d 246 %d 230 Z" % (x - 20, x, x + 50, x + 70), fill=RED, stroke=INK, sw=3)
    # beach and grass
    s.path("M0 320 C400 300 800 350 1280 320 C1700 295 2100 345 2560 320 L2560 720 L0 720 Z", fill=s.vgrad(300, 380, "#ffe9b0", "#f6d38a"))
    s.path("M0 380 C400 360 800 410 1280 380 C1700 355 2100 405 2560 380 L2560 720 L0 720 Z", fill=s.vgrad(360, 720, "#9ee07a", "#6cc050"))
    # a winding path through the house spots
    d = "M0 560 C250 520 400 600 640 560 C880 520 1040 600 1280 560 C1520 520 1680 600 1920 560 C2160 520 2320 600 2560 560"
    s.path(d, stroke="#e8c890", sw=60)
    s.path(d, stroke="#f6dca8", sw=44)
    # palms and bushes
    for x in (120, 880, 1160, 1790, 2440):
        s.path("M%d 470 C%d 420 %d 380 %d 330" % (x, x + 10, x - 6, x + 8), stroke=INK, sw=14)
        s.path("M%d 470 C%d 420 %d 380 %d 330" % (x, x + 10, x - 6, x + 8), stroke=WOOD_DARK, sw=8)
        for a in (-150, -110, -70, -30):
            r = math.radians(a)
            s.path("M%d 330 Q%s %s %s %s" % (x + 8, n(x + 8 + 40 * math.cos(r)), n(330 + 40 * math.sin(r) - 20), n(x + 8 + 70 * math.cos(r)), n(330 + 60 * math.sin(r) + 20)),
                   stroke=GREEN_DARK, sw=12)
    for x in (340, 960, 1560, 2200):
        s.ellipse(x, 660, 60, 26, fill="#5fb048", stroke=INK, sw=3)
        s.circle(x - 20, 650, 5, fill=PINK)
        s.circle(x + 16, 654, 5, fill=YELLOW)
    return s


def map_button(state, w=200, h=140):
    s = Svg(w, h)
    s.rect(4, 4, w - 8, h - 8, 20, fill=s.vgrad(4, h - 4, "#8fd3f4", "#4fb1f2") if state != "coming" else s.vgrad(4, h - 4, "#e6e9f0", GREY), stroke=INK, sw=5)
    if state != "coming":
        col = (lambda c: c) if state == "open" else (lambda c: grey_of(c, 0.85))
        s.path("M20 100 C50 70 150 70 180 100 L180 120 C150 130 50 130 20 120 Z", fill=col("#f6d38a"), stroke=INK, sw=3)
        s.path("M40 100 C60 84 140 84 160 100 Z", fill=col("#7ccf4a"), stroke=INK, sw=3)
        s.rect(86, 56, 32, 30, 4, fill=col("#fff1d6"), stroke=INK, sw=3)
        s.path("M80 58 L102 40 L124 58 Z", fill=col(RED), stroke=INK, sw=3)
        s.path("M140 100 C142 80 138 66 146 52", stroke=INK, sw=5)
        s.path("M146 52 Q130 44 124 56 M146 52 Q162 44 168 56 M146 52 Q146 36 136 34", stroke=col(GREEN_DARK), sw=5)
        if state == "locked":
            s.rect(4, 4, w - 8, h - 8, 20, fill="#3a4a60", op=0.35)
            s.begin("translate(%s %s) scale(0.45)" % (n(w / 2 - 29), n(h / 2 - 32)))
            icons.lock(s)
            s.end()
    else:
        s.begin("translate(%s %s) scale(0.6)" % (n(w / 2 - 38), n(h / 2 - 40)))
        icons.hourglass(s)
        s.end()
        for j, x in enumerate((30, 170)):
            s.circle(x, h / 2, 8, fill=WHITE, stroke=INK, sw=3)
    s.rect(16, 12, 90, 7, 3.5, fill=WHITE, op=0.45)
    return s


def build_map1(root, out):
    b = Bundle("prefabs/maps/map1/", "Map 1: the seaside houses (coming soon)")
    b.notes = [
        "Houses of the second map. Every restaurant of this map has a total index of 4 or more, so each house is shown",
        "coming soon: house picture `lockedRes` = `house_locked_N`, key bar shown with `commingSp` = `keybar_coming`.",
        "The open looks (`unlockRes` = `house_N`, `newImage`) and the key bar pictures `lockedSprite` = `keybar_locked`,",
        "`unlockSprite` = `keybar_open` are there for when the map opens. The houses stand on the path of",
        "`map1_background` (2560x720, the scroll content) at about x 320, 960, 1600, 2240 (from the left) and y 300 from the",
        "bottom; `coming_soon_sign` can stand at the start of the path. The key bar (220x64) sits under a house, its icon",
        "on the left and room for the \"Text_Key\" / \"Text_Open\" texts on the right. Map drawer pictures (200x140):",
        "`map_button_1` (`unlockedSp` of this map), `map_button_locked_1` (`lockedSp`), `map_button_coming` (`comingSoon`).",
    ]
    for i in range(4):
        b.put(root, out, "house_%d" % (i + 1), house(i, False), "House %d of the map, open (`unlockRes`, `newImage`), 300x300" % (i + 1))
        b.put(root, out, "house_locked_%d" % (i + 1), house(i, True), "House %d, locked or coming soon (`lockedRes`), 300x300" % (i + 1))
    b.put(root, out, "keybar_coming", bar("#c2c4cc", "#868995", icons.hourglass), "Key bar of a coming-soon house (`commingSp`)")
    b.put(root, out, "keybar_locked", bar("#8a6a5a", GOLD_DARK, icons.key), "Key bar while keys are missing (`lockedSprite`)")
    b.put(root, out, "keybar_open", bar(GREEN, GREEN_DARK, icons.key), "Key bar when the house can be opened, and of an open house (`unlockSprite`)")
    b.put(root, out, "coming_soon_sign", coming_sign(), "A \"more to come\" board beside the path")
    b.put(root, out, "map1_background", map_background(), "The map's scroll content: sea, beach, path, 2560x720")
    b.put(root, out, "map_button_1", map_button("open"), "Map drawer button of this map, choosable (`unlockedSp`)")
    b.put(root, out, "map_button_locked_1", map_button("locked"), "Map drawer button of this map, locked (`lockedSp`)")
    b.put(root, out, "map_button_coming", map_button("coming"), "The map drawer's last button, maps to come (`comingSoon`)")
    write(root, b.folder + "ART.md", b.art_md(), out)


MAP0_HOUSES = [
    dict(wall="#fff1d6", roof="#7cc6b4", trim="#4a8f7e", awn=(RED, WHITE), icon=lambda: r0.cup(2, True), name="the breakfast diner"),
    dict(wall="#fff1d6", roof="#f2574b", trim="#bf3434", awn=(RED, YELLOW), icon=lambda: hotdog("done", 1), name="the Hot Dog Stand"),
    dict(wall="#fff4f8", roof="#ff8fb1", trim="#d85a85", awn=(PINK, WHITE), icon=lambda: cake(3), name="the Sweet Bakery"),
    dict(wall="#fbeedb", roof="#3f5a8a", trim="#2a3a6a", awn=("#3f5a8a", WHITE), icon=lambda: noodle_bowl(1), name="the Noodle House"),
]


def town_background(w=2560, h=720):
    s = Svg(w, h)
    s.rect(0, 0, w, h, 0, fill=s.vgrad(0, h * 0.5, "#8fd3f4", "#dff4ff"))
    for x, y, k in ((240, 80, 1.0), (900, 60, 0.8), (1500, 100, 1.1), (2100, 70, 0.9)):
        s.ellipse(x, y, 70 * k, 24 * k, fill=WHITE, op=0.9)
        s.ellipse(x + 40 * k, y - 12 * k, 46 * k, 22 * k, fill=WHITE, op=0.9)
    # far hills and a skyline
    s.path("M0 300 C300 220 600 280 900 240 C1200 200 1500 290 1800 240 C2100 200 2350 270 2560 240 L2560 400 L0 400 Z", fill="#b8e08a")
    for j, x in enumerate(range(60, w, 190)):
        hh = (110, 150, 90, 130, 170)[j % 5]
        s.rect(x, 300 - hh, 90, hh + 40, 6, fill=("#cfd8f0", "#dfe6f6", "#c8d0e8")[j % 3], stroke="#a8b4d0", sw=3)
        for r in range(3):
            s.rect(x + 14, 300 - hh + 16 + r * 34, 20, 16, 3, fill=WHITE, op=0.7)
            s.rect(x + 54, 300 - hh + 16 + r * 34, 20, 16, 3, fill=WHITE, op=0.7)
    s.path("M0 360 C400 340 800 390 1280 360 C1700 335 2100 385 2560 360 L2560 720 L0 720 Z", fill=s.vgrad(340, 720, "#9ee07a", "#6cc050"))
    d = "M0 560 C250 520 400 600 640 560 C880 520 1040 600 1280 560 C1520 520 1680 600 1920 560 C2160 520 2320 600 2560 560"
    s.path(d, stroke="#c2c4cc", sw=60)
    s.path(d, stroke="#e6e9f0", sw=44)
    for x in (160, 820, 1120, 1780, 2420):
        s.rect(x - 6, 400, 12, 70, 4, fill=WOOD_DARK, stroke=INK, sw=3)
        s.circle(x, 392, 34, fill="#5fb048", stroke=INK, sw=4)
        s.circle(x - 12, 380, 10, fill="#8fd36a", op=0.8)
    for x in (340, 960, 1560, 2200):
        s.ellipse(x, 660, 60, 26, fill="#5fb048", stroke=INK, sw=3)
        s.circle(x - 20, 650, 5, fill=PINK)
        s.circle(x + 16, 654, 5, fill=YELLOW)
    return s


def build_map0(root, out):
    b = Bundle("prefabs/maps/map0/", "Map 0: the town of the first four restaurants")
    b.notes = [
        "Houses of the first map, one per playable restaurant: `house_0` the breakfast diner, `house_1` the Hot Dog",
        "Stand, `house_2` the Sweet Bakery, `house_3` the Noodle House. House pictures: `unlockRes` = `house_N`,",
        "`lockedRes` = `house_locked_N`, `newImage` = `house_N`. Key bar pictures: `lockedSprite` = `keybar_locked`,",
        "`unlockSprite` = `keybar_open`, `commingSp` = `keybar_coming`. The houses stand on the path of `map0_background`",
        "(2560x720, the scroll content) at about x 320, 960, 1600, 2240 (from the left) and y 300 from the bottom. Map drawer",
        "pictures (200x140): `map_button_0` (`unlockedSp`), `map_button_locked_0` (`lockedSp`); the last button's",
        "`comingSoon` picture is `prefabs/maps/map1/map_button_coming`.",
    ]
    for i, H in enumerate(MAP0_HOUSES):
        b.put(root, out, "house_%d" % i, house(i, False, H=H), "House of %s, open (`unlockRes`, `newImage`), 300x300" % H["name"])
        b.put(root, out, "house_locked_%d" % i, house(i, True, H=H), "House of %s, locked (`lockedRes`), 300x300" % H["name"])
    b.put(root, out, "keybar_coming", bar("#c2c4cc", "#868995", icons.hourglass), "Key bar of a coming-soon house (`commingSp`)")
    b.put(root, out, "keybar_locked", bar("#8a6a5a", GOLD_DARK, icons.key), "Key bar while keys are missing (`lockedSprite`)")
    b.put(root, out, "keybar_open", bar(GREEN, GREEN_DARK, icons.key), "Key bar when the house can be opened, and of an open house (`unlockSprite`)")
    b.put(root, out, "map0_background", town_background(), "The map's scroll content: town, hills, path, 2560x720")
    b.put(root, out, "map_button_0", map_button("open"), "Map drawer button of this map, choosable (`unlockedSp`)")
    b.put(root, out, "map_button_locked_0", map_button("locked"), "Map drawer button of this map, locked (`lockedSp`)")
    write(root, b.folder + "ART.md", b.art_md(), out)
