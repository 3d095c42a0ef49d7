"""Restaurant 1 of the first map: the Hot Dog Stand."""

import math

from artlib import (
    BLUE, BLUE_DARK, GOLD, GOLD_DARK, GREEN, GREY, GREY_DARK, INK, PINK, RED, RED_DARK, Svg,
    WHITE, YELLOW, YELLOW_DARK, darker, lighter, n, star_pts, write,
)
from restaurant_kit import (
    Bundle, Figure, LEVELS, _bowl, bottle, burn_marks, common_bits, counter_svg, cup_figure,
    drizzle, grill_marks, inline_svg, k, lamps, level_specks, light_svg, lock_plate,
    machine_colours, oil_sizzle, on, plate_svg, pulse, put_cooked, room, sel_food, shadow, show,
    sparkle, sparks, spr, stand_svg, stream, tone, window, worktop,
)


def sausage_shape(s, cx, cy, L, r, col, state, level):
    d = "M%s %s C%s %s %s %s %s %s L%s %s C%s %s %s %s %s %s Z" % tuple(n(v) for v in (
        cx - L / 2, cy - r, cx - L / 2 - r * 1.3, cy - r, cx - L / 2 - r * 1.3, cy + r, cx - L / 2, cy + r,
        cx + L / 2, cy + r, cx + L / 2 + r * 1.3, cy + r, cx + L / 2 + r * 1.3, cy - r, cx + L / 2, cy - r))
    s.path(d, fill=s.vgrad(cy - r, cy + r, lighter(col, 0.18), darker(col, 0.12)), stroke=INK, sw=4)
    if state in ("cooking", "done"):
        grill_marks(s, cx - L / 2, cx + L / 2, cy - r + 3, cy + r - 3, 4, darker(col, 0.45), 4, 0.6 if state == "cooking" else 0.8)
    if state == "burnt":
        burn_marks(s, [(cx - L * 0.25, cy, 9, 5), (cx + L * 0.1, cy - 3, 11, 5), (cx + L * 0.35, cy + 3, 7, 4)])
    if level >= 2 and state != "burnt":
        # a cheddar-filled sausage shows little specks
        for i in range(5):
            s.ellipse(cx - L * 0.4 + i * L * 0.2, cy + (3 if i % 2 else -4), 2.5, 1.6, fill="#ffd34d" if level == 2 else "#fff2a8", op=0.9)
    s.path("M%s %s L%s %s" % (n(cx - L / 2), n(cy - r * 0.5), n(cx + L / 2), n(cy - r * 0.5)), stroke=WHITE, sw=3.5, op=0.45 if state != "burnt" else 0.15)


HOTDOG_COLS = {1: ("#f7a8a0", "#c8553a"), 2: ("#f4b0a0", "#b94a30"), 3: ("#f0b8a8", "#a8432a")}


def hotdog(state, level):
    s = Svg(140, 60)
    raw, done = HOTDOG_COLS[level]
    shadow(s, 70, 50, 56, 6, 0.15)
    sausage_shape(s, 70, 30, 88 + level * 4, 14, tone(raw, done, state), state, level)
    if level >= 3 and state in ("cooking", "done"):
        sparkle(s, 126, 12, 8)
    return s


def bacon(state, level):
    s = Svg(140, 70)
    meat = tone("#f49a9a", "#c8473a", state)
    fat = tone("#fff0e8", "#f2c68a", state)
    shadow(s, 70, 60, 58, 6, 0.15)
    for i, dy in enumerate((0, 16) if level == 1 else (0, 14, 28) if level == 2 else (-2, 12, 26)):
        y = 14 + dy * 0.8
        d = "M12 %s C30 %s 46 %s 64 %s C82 %s 100 %s 128 %s L128 %s C100 %s 82 %s 64 %s C46 %s 30 %s 12 %s Z" % (
            n(y), n(y - 8), n(y + 8), n(y), n(y - 8), n(y + 8), n(y), n(y + 14), n(y + 22), n(y + 6), n(y + 14), n(y + 22), n(y + 6), n(y + 14))
        s.path(d, fill=meat, stroke=INK, sw=3.5)
        s.path("M16 %s C30 %s 46 %s 64 %s C82 %s 100 %s 124 %s" % (n(y + 7), n(y - 1), n(y + 15), n(y + 7), n(y - 1), n(y + 15), n(y + 7)), stroke=fat, sw=4)
    if state == "burnt":
        burn_marks(s, [(40, 24, 12, 5), (86, 30, 14, 5), (110, 20, 8, 4)])
    if level >= 3 and state != "burnt":
        for x, y in ((30, 20), (60, 30), (96, 22), (112, 36)):
            s.circle(x, y, 2, fill="#3a2a20")
        sparkle(s, 128, 8, 7)
    return s


def drumstick(state, level):
    s = Svg(120, 90)
    meat = tone("#ffc9b0", "#d97a3a", state)
    if level >= 2 and state in ("cooking", "done"):
        meat = tone("#ffc9b0", ("#d97a3a", "#c8602a", "#b84a22")[level - 1], state)
    shadow(s, 60, 80, 48, 6, 0.15)
    # bone
    s.path("M82 52 L104 72", stroke=INK, sw=14)
    s.path("M82 52 L104 72", stroke="#fff7e6", sw=8)
    s.circle(106, 70, 8, fill="#fff7e6", stroke=INK, sw=3)
    s.circle(100, 78, 7, fill="#fff7e6", stroke=INK, sw=3)
    s.path("M20 40 C16 18 44 6 66 14 C86 22 94 44 84 56 C74 68 52 70 38 64 C26 58 22 50 20 40 Z",
           fill=s.rad(44, 28, 60, [(0, lighter(meat, 0.25)), (1, meat)]), stroke=INK, sw=4)
    if state in ("cooking", "done"):
        grill_marks(s, 26, 80, 22, 58, 3, darker(meat, 0.45), 4, 0.55)
    if state == "burnt":
        burn_marks(s, [(40, 34, 12, 7), (64, 44, 10, 6), (56, 24, 8, 5)])
    if level >= 2 and state == "done":
        s.path("M30 30 C40 20 56 18 66 22", stroke="#fff2a8", sw=4, op=0.7)
    if level >= 3 and state != "burnt":
        for x, y in ((36, 46), (50, 30), (62, 50), (72, 34)):
            s.ellipse(x, y, 3, 1.8, fill="#fff6dc", stroke=INK, sw=1)
        sparkle(s, 16, 12, 7)
    s.ellipse(38, 26, 10, 5, fill=WHITE, op=0.4 if state != "burnt" else 0.12)
    level_specks(s, state, level, [(30, 20), (70, 26), (28, 52), (76, 46)])
    return s


def fries(level, basket=False):
    s = Svg(110, 120)
    box = (RED, "#4fb1f2", GOLD)[level - 1]
    shadow(s, 55, 112, 40, 6, 0.2)
    sticks = [(30, 40, -10), (40, 28, -4), (52, 22, 0), (64, 26, 5), (76, 36, 10), (46, 36, -2), (60, 34, 3)]
    for x, y, a in sticks:
        s.begin("rotate(%s %s %s)" % (n(a), n(x), n(y + 40)))
        s.rect(x - 5, y, 10, 56, 3, fill="#ffd34d" if level < 3 else "#ffc83d", stroke=INK, sw=2.5)
        s.rect(x - 3, y + 3, 3, 30, 1.5, fill=WHITE, op=0.5)
        s.end()
    if basket:
        s.path("M14 60 L96 60 L88 112 L22 112 Z", fill="#c2c4cc", stroke=INK, sw=3.5)
        for x in range(26, 90, 12):
            s.path("M%d 62 L%d 110" % (x, x - 2), stroke=GREY_DARK, sw=2)
        s.path("M96 64 L108 40", stroke=INK, sw=8)
    else:
        s.path("M18 58 L92 58 L82 112 L28 112 Z", fill=s.vgrad(58, 112, lighter(box, 0.15), box), stroke=INK, sw=3.5)
        s.path("M18 58 C36 70 74 70 92 58", fill=darker(box, 0.15), stroke=INK, sw=3.5)
        if level >= 2:
            s.circle(55, 88, 10, fill=WHITE, stroke=INK, sw=2.5)
            s.path("M50 88 L54 92 L61 84", stroke=box, sw=3)
        if level >= 3:
            sparkle(s, 96, 20, 8)
        s.rect(30, 70, 6, 30, 3, fill=WHITE, op=0.4)
    return s


def bun(level):
    s = Svg(150, 64)
    col = ("#f2b866", "#e8a850", "#d99640")[level - 1]
    shadow(s, 75, 56, 62, 6, 0.15)
    s.path("M12 36 C12 6 138 6 138 36 Z", fill=s.vgrad(8, 36, lighter(col, 0.3), col), stroke=INK, sw=4)
    s.ellipse(75, 35, 58, 7, fill="#fff1d0", stroke=darker(col, 0.2), sw=2.5)
    s.path("M8 32 C8 60 142 60 142 32 C120 44 30 44 8 32 Z", fill=s.vgrad(32, 56, lighter(col, 0.15), darker(col, 0.1)), stroke=INK, sw=4)
    s.path("M30 22 C50 14 90 12 110 16", stroke=WHITE, sw=4, op=0.45)
    if level >= 2:
        for x, y in ((34, 20), (56, 16), (80, 15), (102, 17), (120, 22), (46, 24), (92, 21)):
            s.ellipse(x, y, 3, 1.8, fill="#fff6dc", stroke=INK, sw=1)
    if level >= 3:
        s.path("M22 48 C50 54 100 54 128 48", stroke="#b9743f", sw=2.5, op=0.6)
        sparkle(s, 140, 10, 7)
    return s


def onions(level):
    s = Svg(100, 40)
    col = ("#fff0c8", "#f6d98a", "#e8b860")[level - 1]
    for i in range(4 + level):
        x = 16 + i * (70 / (3 + level))
        s.path("M%s 26 C%s 10 %s 10 %s 26" % (n(x - 8), n(x - 6), n(x + 6), n(x + 8)), stroke=INK, sw=6)
        s.path("M%s 26 C%s 10 %s 10 %s 26" % (n(x - 8), n(x - 6), n(x + 6), n(x + 8)), stroke=col, sw=3)
    if level >= 3:
        sparkle(s, 92, 8, 6)
    return s


def grill(level, kind="bars", ultra=False, w=240, h=150):
    """A grill or griddle seen from the front on its stand."""
    s = Svg(w, h)
    body, trim = machine_colours(level, ("#5c6270", "#3d4250"), (RED, RED_DARK))
    shadow(s, w / 2, h - 8, w * 0.44, 8, 0.2)
    # legs and box
    s.rect(30, 90, w - 60, 50, 10, fill=s.vgrad(90, 140, lighter(body, 0.2), darker(body, 0.15)), stroke=INK, sw=4)
    for i, x in enumerate((w * 0.3, w * 0.5, w * 0.7)):
        s.circle(x, 116, 7, fill=(WHITE, GREEN, YELLOW, RED)[0 if level == 1 else i + 1], stroke=INK, sw=2.5)
    # cooking surface
    top = "#3b3b44" if not ultra else "#2e4e74"
    s.path("M12 60 L%s 60 L%s 92 L20 92 Z" % (n(w - 12), n(w - 20)), fill=s.vgrad(60, 92, darker(trim, 0.1), darker(trim, 0.35)), stroke=INK, sw=4)
    s.ellipse(w / 2, 60, w / 2 - 12, 18, fill=top, stroke=INK, sw=4)
    if kind == "coals":
        for j, (x, y) in enumerate(((0.22, 58), (0.36, 64), (0.5, 56), (0.64, 63), (0.78, 58), (0.3, 52), (0.7, 52))):
            s.circle(w * x, y, 9, fill=("#ff7b3a", "#e0482a", "#ffb020")[j % 3], stroke="#5a2418", sw=2)
    if kind in ("bars", "coals"):
        for i in range(7):
            x = 30 + i * (w - 60) / 6
            s.path("M%s 48 L%s 72" % (n(x - 4), n(x + 4)), stroke="#8a8e9a" if not ultra else "#9fdcff", sw=4)
    else:
        s.ellipse(w / 2, 60, w / 2 - 28, 11, fill="#55555f" if not ultra else "#3f6a9a")
    if level == 3:
        s.ellipse(w / 2, 60, w / 2 - 12, 18, stroke=GOLD, sw=3)
        s.path("M24 86 L%s 86" % n(w - 24), stroke=GOLD, sw=3)
    if level == 2:
        s.path("M24 86 L%s 86" % n(w - 24), stroke=WHITE, sw=3, op=0.5)
    if ultra:
        for x, y in ((28, 36), (w - 30, 38), (w / 2, 30)):
            s.poly(star_pts(x, y, 10, 4), fill=WHITE, stroke="#4fb1f2", sw=2)
        s.ellipse(w / 2, 60, w / 2 - 6, 22, stroke="#7fd8ff", sw=5, op=0.8)
    s.rect(36, 96, 8, 36, 4, fill=WHITE, op=0.3)
    return s


def cola_machine(level):
    s = Svg(190, 230)
    body, trim = machine_colours(level, (RED, RED_DARK), ("#4fb1f2", BLUE_DARK))
    shadow(s, 95, 222, 84, 8, 0.2)
    s.rect(18, 14, 154, 200, 18, fill=s.vgrad(14, 214, lighter(body, 0.2), darker(body, 0.12)), stroke=INK, sw=4)
    s.rect(30, 26, 130, 56, 12, fill="#2e2a30", stroke=INK, sw=3.5)
    # a wavy logo stripe
    s.path("M40 62 C60 40 90 70 110 48 C124 36 140 44 150 40", stroke=WHITE, sw=7)
    s.path("M40 62 C60 40 90 70 110 48 C124 36 140 44 150 40", stroke=trim if level > 1 else "#ff7b6b", sw=3)
    s.rect(44, 96, 102, 98, 10, fill="#3d3336", stroke=INK, sw=4)
    for x in (72, 118):
        s.rect(x - 9, 92, 18, 20, 4, fill=GREY, stroke=INK, sw=3)
    s.rect(52, 180, 86, 12, 4, fill=GREY_DARK, stroke=INK, sw=3)
    lamps(s, 150, 104, level, 5, 0)
    if level >= 2:
        s.circle(150, 124, 5, fill=GREEN, stroke=INK, sw=2.5)
    if level >= 3:
        s.rect(18, 14, 154, 200, 18, stroke=GOLD, sw=3)
        sparkle(s, 160, 170, 9)
    s.rect(24, 90, 10, 110, 5, fill=WHITE, op=0.3)
    return s


def fizz():
    s = Svg(60, 60)
    for x, y, r in ((14, 44, 4), (28, 30, 3), (42, 46, 5), (36, 14, 3.5), (20, 12, 2.5), (48, 24, 3)):
        s.circle(x, y, r, fill=WHITE, stroke="#9a4a2a", sw=1.5, op=0.9)
    return s


def fryer(level):
    s = Svg(240, 190)
    body, trim = machine_colours(level, ("#b8c2cc", GREY_DARK), (GOLD, GOLD_DARK))
    shadow(s, 120, 182, 106, 8, 0.2)
    s.rect(16, 60, 208, 118, 14, fill=s.vgrad(60, 178, lighter(body, 0.2), darker(body, 0.15)), stroke=INK, sw=4)
    s.rect(28, 46, 184, 30, 10, fill=darker(body, 0.1), stroke=INK, sw=4)
    s.rect(38, 52, 164, 18, 8, fill="#6a4a1a", stroke=INK, sw=3)
    s.rect(40, 96, 160, 56, 10, fill=lighter(body, 0.3), stroke=INK, sw=3)
    for i, x in enumerate((74, 120, 166)):
        s.circle(x, 124, 12, fill=WHITE, stroke=INK, sw=3)
        a = math.radians(-130 + 40 * (i + level))
        s.path("M%s 124 L%s %s" % (n(x), n(x + 9 * math.cos(a)), n(124 + 9 * math.sin(a))), stroke=RED, sw=3)
    if level >= 2:
        s.path("M16 164 L224 164", stroke=trim, sw=5)
    if level >= 3:
        s.rect(16, 60, 208, 118, 14, stroke=GOLD, sw=3)
        sparkle(s, 210, 34, 10)
    s.rect(22, 68, 8, 96, 4, fill=WHITE, op=0.35)
    return s


def fryer_oil():
    s = Svg(170, 30)
    s.rect(4, 8, 162, 16, 8, fill="#ffc83d", op=0.85)
    for x, y, r in ((24, 14, 5), (52, 18, 4), (80, 12, 6), (110, 18, 4), (140, 14, 5)):
        s.circle(x, y, r, fill="#fff2a8", stroke="#e08b1a", sw=1.5)
    return s


def ketchup_label(s):
    s.path("M36 96 C36 80 54 76 56 88 C62 84 64 96 56 100 Z", fill=RED)
    s.path("M44 82 L46 76", stroke=GREEN, sw=3)


def mustard_label(s):
    s.circle(45, 87, 10, fill=YELLOW_DARK)
    s.path("M39 87 L51 87", stroke=WHITE, sw=2)


def onion_label_bowl(level):
    def d(s):
        for x, y in ((46, 42), (62, 36), (78, 40), (94, 44), (56, 50), (74, 50), (88, 54)):
            s.path("M%s %s C%s %s %s %s %s %s" % (n(x - 9), n(y + 4), n(x - 7), n(y - 10), n(x + 7), n(y - 10), n(x + 9), n(y + 4)), stroke=INK, sw=6)
            s.path("M%s %s C%s %s %s %s %s %s" % (n(x - 9), n(y + 4), n(x - 7), n(y - 10), n(x + 7), n(y - 10), n(x + 9), n(y + 4)), stroke=("#fff0c8", "#f6d98a", "#e8b860")[level - 1], sw=3)
    return _bowl(level, d)


def r1_background():
    def deco(s):
        for wx in (80, 940):
            window(s, wx, 70, 260, 190, awning=(RED, YELLOW))
        # a big neon-style hot dog sign
        s.rect(470, 40, 340, 220, 24, fill="#3a3040", stroke=INK, sw=6)
        s.rect(484, 54, 312, 192, 16, stroke="#ff8fb1", sw=4, op=0.8)
        inline_svg(s, bun(3), 540, 110, 1.4)
        inline_svg(s, hotdog("done", 1), 540, 96, 1.45)
        s.path("M560 120 C580 110 600 134 620 120 C640 108 660 132 680 120 C700 108 716 130 736 120", stroke=YELLOW, sw=6)
        for x in (520, 760):
            s.poly(star_pts(x, 220, 14, 6), fill=YELLOW, stroke=INK, sw=3)
        # pennant string
        s.path("M0 4 C320 28 960 28 1280 4", stroke=INK, sw=3)
        for i in range(16):
            x = 40 + i * 80
            y = 4 + 18 * math.sin(math.pi * x / 1280)
            s.poly([(x - 16, y - 2), (x + 16, y - 2), (x, y + 26)], fill=(RED, WHITE, BLUE)[i % 3], stroke=INK, sw=2.5)
    return room("#fff1d6", "#ffdca8", "#ffe6bc", "#e86a5a", "#c84a3c", "#d9a36a", "#b8804a", deco)


def build_r1(root, out):
    b = Bundle("prefabs/rusterant/restaurant1/", "Restaurant 1: the Hot Dog Stand")
    b.notes = [
        "The kitchen (an American grill): the **Sausage Grill** (`SausageElement`) grills hot dogs, the **Bacon",
        "Griddle** (`BaconCookElement`) fries bacon, the **Chicken Grill** (`ChickenGillElement`) grills drumsticks,",
        "the **Cola Fountain** (`CokeElement`) pours cola and the **Fry Cooker** (`DeepFlyerElement`, a plate maker)",
        "fills fry boxes. Hot dogs are served in a bun (`bun_N` on `plate_N`) with ketchup, mustard and fried onions.",
        "",
        "Suggested wiring (field = sprite):",
        "",
        "- `SausageElement`: own image `normalGuo` = `hotdog_grill_normal`, `ultraGuo` = `hotdog_grill_ultra`;",
        "  `cookingSprites`/`completeSprites`/`overcookSprites` = `hotdog_cooking_1..3`/`hotdog_done_1..3`/`hotdog_burnt_1..3`;",
        "  `light` with `lights` = `hotdog_light_1..3`; `oil` = `grill_oil`; `cookSomke` = `steam`; `smokeSear` = `smoke`;",
        "  `hotdogParticle` = `sparks`; `lockObj` = `machine_lock`. The group picture may use `hotdog_grill_1..3`.",
        "- `BaconCookElement`: `normalGuo`/`ultraGuo` = `griddle_normal`/`griddle_ultra`; sprite arrays `bacon_cooking_N`,",
        "  `bacon_done_N`, `bacon_burnt_N`; `lights` = `bacon_light_1..3`; `oil` = `griddle_oil`; `oilParticle` = `sparks`;",
        "  `smoke` = `smoke`; `lockObj` = `machine_lock`; group picture `griddle_1..3`.",
        "- `ChickenGillElement`: `meat` with `drumstick_cooking_N`/`drumstick_done_N`/`drumstick_burnt_N`; `cookingParticle` =",
        "  `sparks`; `smoke`; `lockObj` = `machine_lock`; machine picture `chicken_grill_1..3`.",
        "- `CokeElement`: own image `levelSprite` = `cola_machine_1..3`; `cup` with `nullCups` = `cola_cup_empty_1..3`,",
        "  `fullCups` = `cola_cup_1..3`; `cokeAnim` = the figure `ColaPour` (clips \"animation01\" to \"animation03\").",
        "- `DeepFlyerElement`: `flyer` with `levelSprites` = `fryer_1..3`; `oil` = `fryer_oil`; `food` = `fryer_basket`;",
        "  `light` = `fryer_light`. Its plates fill with `fries_N`.",
        "- Order boxes stack `plate_N`, `bun_N`, `hotdog_done_N` and the toppings `ketchup_N`, `mustard_N`, `onion_N`;",
        "  `bacon_done_N`, `drumstick_done_N`, `fries_N` and `cola_cup_N` stand alone.",
    ]
    put_cooked(b, root, out, [
        ("hotdog", hotdog, "Hot dog sausage"),
        ("bacon", bacon, "Bacon rashers"),
        ("drumstick", drumstick, "Chicken drumstick"),
    ])
    for lv in LEVELS:
        b.put(root, out, "hotdog_grill_%d" % lv, grill(lv, "bars"), "Sausage Grill, machine level %d" % (lv - 1))
        b.put(root, out, "griddle_%d" % lv, grill(lv, "flat"), "Bacon Griddle, machine level %d" % (lv - 1))
        b.put(root, out, "chicken_grill_%d" % lv, grill(lv, "bars", w=220), "Chicken Grill, machine level %d" % (lv - 1))
        b.put(root, out, "hotdog_light_%d" % lv, light_svg(("#fff2a8", "#fff6c8", "#ffffff")[lv - 1], ("#ff9a3a", "#ffc83d", "#ffd34d")[lv - 1], 160, 70), "Glow under a grilling hot dog, food level %d" % (lv - 1))
        b.put(root, out, "bacon_light_%d" % lv, light_svg(("#fff2a8", "#fff6c8", "#ffffff")[lv - 1], ("#ff7b3a", "#ff9a3a", "#ffc83d")[lv - 1], 160, 80), "Glow under frying bacon, food level %d" % (lv - 1))
        b.put(root, out, "cola_machine_%d" % lv, cola_machine(lv), "Cola Fountain, machine level %d" % (lv - 1))
        b.put(root, out, "cola_cup_empty_%d" % lv, cup_figure(lv, False, body=(WHITE, "#cfe6ff", "#ffe7a0")[lv - 1], shape="paper", band=(RED, BLUE, GOLD)[lv - 1], h=96), "Empty cola cup, food level %d" % (lv - 1))
        b.put(root, out, "cola_cup_%d" % lv, cup_figure(lv, True, body=(WHITE, "#cfe6ff", "#ffe7a0")[lv - 1], shape="paper", band=(RED, BLUE, GOLD)[lv - 1], straw=(RED, GREEN, PINK)[lv - 1], h=96), "Full cola cup with lid and straw, food level %d" % (lv - 1))
        b.put(root, out, "fryer_%d" % lv, fryer(lv), "Fry Cooker, machine level %d" % (lv - 1))
        b.put(root, out, "fries_%d" % lv, fries(lv), "Box of fries (the Fry Cooker's plate food), food level %d" % (lv - 1))
        b.put(root, out, "bun_%d" % lv, bun(lv), "Open hot dog bun, food level %d" % (lv - 1))
        b.put(root, out, "ketchup_%d" % lv, drizzle(RED, lv, 110, 40), "Ketchup over a hot dog, food level %d" % (lv - 1))
        b.put(root, out, "mustard_%d" % lv, drizzle(YELLOW, lv, 110, 40), "Mustard over a hot dog, food level %d" % (lv - 1))
        b.put(root, out, "onion_%d" % lv, onions(lv), "Fried onions over a hot dog, food level %d" % (lv - 1))
        b.put(root, out, "sel_bun_%d" % lv, sel_food(lv, lambda lv=lv: bun(lv), 0.62, ((24, 14), (24, 32))), "Bun basket: ingredient selection, food level %d" % (lv - 1))
        b.put(root, out, "sel_ketchup_%d" % lv, bottle(lv, RED, RED_DARK, ketchup_label), "Ketchup bottle: ingredient selection, food level %d" % (lv - 1))
        b.put(root, out, "sel_mustard_%d" % lv, bottle(lv, YELLOW, YELLOW_DARK, mustard_label), "Mustard bottle: ingredient selection, food level %d" % (lv - 1))
        b.put(root, out, "sel_onion_%d" % lv, onion_label_bowl(lv), "Fried onion bowl: ingredient selection, food level %d" % (lv - 1))
        b.put(root, out, "sel_sausage_%d" % lv, sel_food(lv, lambda lv=lv: hotdog("raw", lv), 0.55, ((28, 12), (30, 28))), "Raw sausages: selection for the Sausage Grill, food level %d" % (lv - 1))
        b.put(root, out, "sel_bacon_%d" % lv, sel_food(lv, lambda lv=lv: bacon("raw", lv), 0.55, ((28, 12), (30, 30))), "Raw bacon: selection for the Bacon Griddle, food level %d" % (lv - 1))
        b.put(root, out, "sel_drumstick_%d" % lv, sel_food(lv, lambda lv=lv: drumstick("raw", lv), 0.5, ((14, 14), (50, 18))), "Raw drumsticks: selection for the Chicken Grill, food level %d" % (lv - 1))
        b.put(root, out, "sel_fries_%d" % lv, sel_food(lv, lambda lv=lv: fries(lv, True), 0.45, ((46, 0),)), "Fry basket: selection for the Fry Cooker, food level %d" % (lv - 1))
        b.put(root, out, "plate_%d" % lv, plate_svg(lv, rim_cols=(WHITE, "#ffe0d8", "#fff1c4"), trim=(None, RED, GOLD)), "Serving plate, machine level %d" % (lv - 1))
        b.put(root, out, "plate_stand_%d" % lv, stand_svg(lv, tops=("#e86a5a", "#4fb1f2", "#e6e9f0")), "Plate station under the plates, machine level %d" % (lv - 1))
    b.put(root, out, "hotdog_grill_normal", grill(1, "bars"), "Sausage Grill's own picture (`normalGuo`)")
    b.put(root, out, "hotdog_grill_ultra", grill(1, "bars", ultra=True), "Sausage Grill as an ultra cooker (`ultraGuo`)")
    b.put(root, out, "griddle_normal", grill(1, "flat"), "Bacon Griddle's own picture (`normalGuo`)")
    b.put(root, out, "griddle_ultra", grill(1, "flat", ultra=True), "Bacon Griddle as an ultra cooker (`ultraGuo`)")
    b.put(root, out, "grill_oil", oil_sizzle(150, 50), "Sizzling fat under a hot dog (`oil`)")
    b.put(root, out, "griddle_oil", oil_sizzle(170, 60, "#ffc83d"), "Sizzling fat under bacon (`oil`)")
    b.put(root, out, "fryer_oil", fryer_oil(), "Bubbling oil in the Fry Cooker (`oil`)")
    b.put(root, out, "fryer_basket", fries(1, True), "Fry basket in the oil while making (`food`)")
    b.put(root, out, "fryer_light", light_svg("#fff2a8", "#ffc83d", 220, 100), "Glow over the fryer while making (`light`)")
    b.put(root, out, "cola_stream", stream("#6a2a1a", 24, 80), "Cola pouring from the nozzle (part of `ColaPour`)")
    b.put(root, out, "cola_fizz", fizz(), "Rising fizz (part of `ColaPour`)")
    b.put(root, out, "sparks", sparks(), "Spitting fat while grilling (cooking particle)")
    b.put(root, out, "machine_lock", lock_plate(), "What a locked grill shows (`lockObj`)")
    common_bits(b, root, out, RED)
    b.put(root, out, "kitchen_table", worktop("#fff3dc", "#f0d7b0", "#e86a5a", "#b84a3c", "#f08a7a", "#a83a30"), "The worktop across the bottom of the level, 1280x250")
    b.put(root, out, "background", r1_background(), "Restaurant background (wall, windows, sign, floor), 1280x720")
    b.put(root, out, "customer_counter", counter_svg("#ffe08a", "#f0b84a", "#3f7ad8", "#2a58a8", "#5a94ea"), "The bar customers stand behind, 1280x100, drawn over the customers")
    b.figure(root, out, cola_figure())
    write(root, b.folder + "ART.md", b.art_md(), out)


def cola_figure():
    f = Figure("cola_anim", "ColaPour", (80, 180), "the cola pouring into a cup under the fountain's nozzle (`cokeAnim` of `CokeElement`).")
    f.part("Cup", "cola_cup_empty_1", (80, 96), (0, -42))
    f.part("Stream", "cola_stream", (24, 80), (0, 40))
    f.part("Fizz", "cola_fizz", (60, 60), (0, 10), 0.6)
    for lv in LEVELS:
        f.clip("animation0%d" % lv, 0.9, {
            "Cup": {"sprite": spr("cola_cup_empty_%d" % lv), "visible": show(True),
                    "scale": [k(0, [1, 1], "InOutSine"), k(0.45, [1.03, 0.98], "InOutSine"), k(0.9, [1, 1])]},
            "Stream": on(scale=pulse(0.9, [1, 1], [0.75, 1])),
            "Fizz": on(position=[k(0, [0, -10]), k(0.9, [0, 20])], alpha=[k(0, 1), k(0.9, 0)]),
        })
    return f
