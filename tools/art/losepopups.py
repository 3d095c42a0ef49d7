"""Pieces of the popups after a lost tier: the second-chance choice cards and juicy-fruit bar, the
defeat panel's sad cook, broken heart, shards, headline and plain frame, and the replay button's
badges."""

from artlib import *

B = "prefabs/popups/lose/"


def choice_card(w=220, h=190, on=False):
    """A rounded card behind one second-chance choice; the chosen one glows green."""
    s = Svg(w, h)
    rim = GREEN if on else WOOD
    s.rect(4, 10, w - 8, h - 12, 22, fill=darker(rim, 0.35))
    s.rect(4, 4, w - 8, h - 12, 22, fill=s.vgrad(4, h - 8, lighter(rim, 0.3), rim), stroke=INK, sw=4)
    s.rect(16, 16, w - 32, h - 36, 14, fill=CREAM if not on else "#f4ffe6", stroke=darker(rim, 0.15), sw=3)
    s.rect(22, 20, w - 44, 6, 3, fill=WHITE, op=0.6)
    if on:
        # the tick sits on the corner, inside the nine-slice border
        c, r = w - 26, 26
        s.circle(c, r + 2, 20, fill=GREEN_DARK)
        s.circle(c, r, 20, fill=s.vgrad(6, 46, lighter(GREEN, 0.3), GREEN), stroke=INK, sw=3)
        s.path("M%s %s L%s %s L%s %s" % (n(c - 9), n(r), n(c - 2), n(r + 8), n(c + 10), n(r - 7)),
               stroke=WHITE, sw=5, cap="round")
    return s


def juicy_bar(w=300, h=420):
    """A tall fruity board down the right side for the juicy-fruit offer."""
    s = Svg(w, h)
    s.rect(4, 12, w - 8, h - 14, 26, fill=darker(PINK, 0.4))
    s.rect(4, 4, w - 8, h - 14, 26, fill=s.vgrad(4, h, lighter(PINK, 0.35), PINK_DARK), stroke=INK, sw=4)
    s.rect(18, 70, w - 36, h - 160, 18, fill="#fff0f5", stroke=PINK_DARK, sw=3)
    # strawberries and orange slices on the header
    for i, x in enumerate((40, w - 40)):
        if i == 0:
            s.path("M%s 22 Q%s 10 %s 22 Q%s 52 %s 60 Q%s 52 %s 22 Z" % (n(x - 16), n(x), n(x + 16), n(x + 14), n(x), n(x - 14), n(x - 16)),
                   fill=RED, stroke=INK, sw=2)
            s.poly([(x - 10, 20), (x, 12), (x + 10, 20), (x, 24)], fill=GREEN, stroke=INK, sw=2)
        else:
            s.circle(x, 38, 20, fill="#ffb54d", stroke=INK, sw=2)
            s.circle(x, 38, 14, fill="#ffe29a")
            for a in range(0, 360, 60):
                s.path(arc_d(x, 38, 7, a, a + 1), stroke="#ffb54d", sw=2)
    return s


def juicy_offer(i, size=180):
    """Offer pictures: a heap of gems that grows with the offer, with a boost on the bigger ones."""
    s = Svg(size, size)
    c = size / 2
    s.ellipse(c, size - 22, 76, 14, fill=INK, op=0.2)
    # rows of gems from the bottom up, each row one shorter
    rows = [4, 3, 2, 1][: 1 + (i + 1) // 2 + (1 if i >= 4 else 0)]
    for r, count in enumerate(rows):
        for k in range(count):
            x = c + (k - (count - 1) / 2) * 40
            y = size - 48 - r * 30
            s.poly([(x, y - 22), (x + 20, y - 6), (x, y + 20), (x - 20, y - 6)],
                   fill=s.vgrad(y - 22, y + 20, lighter(CYAN, 0.3), CYAN_DARK), stroke=INK, sw=3)
            s.poly([(x - 9, y - 11), (x, y - 18), (x + 8, y - 11)], fill=WHITE, op=0.7)
    if i > 0:
        col = (PURPLE, GREEN, BLUE, GOLD, RED)[i - 1]
        s.circle(size - 40, 40, 30, fill=s.vgrad(10, 70, lighter(col, 0.3), darker(col, 0.2)), stroke=INK, sw=3)
        s.poly(star_pts(size - 40, 40, 16, 7), fill=WHITE, op=0.9)
    return s


def lose_girl(w=300, h=420):
    """The cook, downcast: drooping hat, tear, hands together."""
    s = Svg(w, h)
    c = w / 2
    s.ellipse(c, h - 14, 110, 12, fill=INK, op=0.25)
    s.rect(c - 80, 210, 160, 190, 40, fill=s.vgrad(210, 400, lighter(BLUE, 0.2), BLUE_DARK), stroke=INK, sw=4)
    s.rect(c - 55, 240, 110, 150, 24, fill=CREAM, stroke=INK, sw=3)
    s.circle(c - 14, 300, 18, fill="#ffd7b8", stroke=INK, sw=3)
    s.circle(c + 14, 300, 18, fill="#ffd7b8", stroke=INK, sw=3)
    s.circle(c, 160, 70, fill="#ffd7b8", stroke=INK, sw=4)
    s.path("M%s 140 Q%s 80 %s 140" % (n(c - 70), n(c), n(c + 70)), fill="#7a4a2e", stroke=INK, sw=3)
    s.path("M%s 96 Q%s 40 %s 70 Q%s 60 %s 100 Z" % (n(c - 56), n(c - 10), n(c + 40), n(c + 80), n(c + 50)),
           fill=WHITE, stroke=INK, sw=4)
    s.rect(c - 50, 88, 100, 26, 8, fill=WHITE, stroke=INK, sw=4)
    # sad brows, closed eyes, a frown and a tear
    s.path("M%s 150 L%s 142" % (n(c - 36), n(c - 14)), stroke=INK, sw=4, cap="round")
    s.path("M%s 150 L%s 142" % (n(c + 36), n(c + 14)), stroke=INK, sw=4, cap="round")
    s.path("M%s 166 Q%s 174 %s 166" % (n(c - 34), n(c - 24), n(c - 14)), stroke=INK, sw=4, cap="round")
    s.path("M%s 166 Q%s 174 %s 166" % (n(c + 14), n(c + 24), n(c + 34)), stroke=INK, sw=4, cap="round")
    s.path("M%s 200 Q%s 186 %s 200" % (n(c - 18), n(c), n(c + 18)), stroke=INK, sw=5, cap="round")
    s.path("M%s 176 Q%s 192 %s 198 Q%s 206 %s 198 Q%s 192 %s 176 Z" % (n(c - 30), n(c - 36), n(c - 36), n(c - 30), n(c - 24), n(c - 24), n(c - 30)),
           fill=CYAN, stroke=INK, sw=2)
    return s


def heart_half(side, size=140):
    """One half of the broken heart; the jagged crack runs down the middle."""
    s = Svg(size, size)
    c = size / 2
    crack = [(c, c - 34), (c - 10, c - 12), (c + 8, c + 6), (c - 6, c + 26), (c, c + 62)]
    if side == "left":
        pts = [(c, c - 34), (c - 20, c - 62), (c - 58, c - 58), (c - 66, c - 20), (c - 48, c + 18), (c, c + 62)]
        pts = pts + list(reversed(crack))[1:-1]
    else:
        pts = [(c, c - 34), (c + 20, c - 62), (c + 58, c - 58), (c + 66, c - 20), (c + 48, c + 18), (c, c + 62)]
        pts = pts + list(reversed(crack))[1:-1]
    s.poly(pts, fill=s.vgrad(c - 62, c + 62, lighter(RED, 0.25), RED_DARK), stroke=INK, sw=4)
    hx = c - 40 if side == "left" else c + 30
    s.ellipse(hx, c - 36, 10, 6, fill=WHITE, op=0.6)
    return s


def heart_clips():
    """The heart's clip "failure": it throbs, cracks, and the halves fall apart and fade."""
    def keys(*pairs, ease="InOutSine"):
        return [{"time": t, "value": v, "ease": ease} for t, v in pairs]
    return {
        "type": "SkeletonData",
        "parts": ["Left", "Right"],
        "skins": {"default": {"Left": "heart_left", "Right": "heart_right"}},
        "animations": {
            "failure": {"duration": 1.2, "parts": {
                "Left": {"scale": keys((0, [0.6, 0.6]), (0.2, [1.15, 1.15]), (0.35, [1, 1]), (1.2, [1, 1])),
                         "position": keys((0, [0, 0]), (0.45, [0, 0]), (0.55, [-6, 0]), (1.2, [-34, -40]), ease="OutQuad"),
                         "rotation": keys((0, 0), (0.45, 0), (1.2, 24)),
                         "alpha": keys((0, 1), (0.9, 1), (1.2, 0.85))},
                "Right": {"scale": keys((0, [0.6, 0.6]), (0.2, [1.15, 1.15]), (0.35, [1, 1]), (1.2, [1, 1])),
                          "position": keys((0, [0, 0]), (0.45, [0, 0]), (0.55, [6, 0]), (1.2, [34, -40]), ease="OutQuad"),
                          "rotation": keys((0, 0), (0.45, 0), (1.2, -24)),
                          "alpha": keys((0, 1), (0.9, 1), (1.2, 0.85))}}},
        },
    }


def chip(size=24):
    """A heart shard for the burst."""
    s = Svg(size, size)
    s.poly([(4, 6), (20, 2), (16, 20), (6, 16)], fill=RED, stroke=INK, sw=2)
    return s


def lose_title(w=560, h=130):
    """A slate-blue ribbon for the defeat headline."""
    s = Svg(w, h)
    s.poly([(0, 40), (70, 40), (70, 110), (0, 110), (24, 75)], fill=BLUE_DARK, stroke=INK, sw=3)
    s.poly([(w, 40), (w - 70, 40), (w - 70, 110), (w, 110), (w - 24, 75)], fill=BLUE_DARK, stroke=INK, sw=3)
    s.rect(44, 18, w - 88, 86, 20, fill=s.vgrad(18, 104, lighter(PURPLE, 0.2), PURPLE_DARK), stroke=INK, sw=4)
    s.rect(60, 26, w - 120, 12, 6, fill=WHITE, op=0.3)
    for x in (80, w - 80):
        s.path(heart_d(x, 62, 12), fill=WHITE, op=0.6)
    return s


def plain_frame(w=640, h=480):
    """The defeat panel's frame for a tier without a limit: the same wood, one cream field."""
    s = Svg(w, h)
    s.rect(6, 36, w - 12, h - 40, 30, fill=darker(WOOD, 0.4))
    s.rect(6, 28, w - 12, h - 40, 30, fill=s.vgrad(28, h, lighter(WOOD, 0.35), WOOD), stroke=INK, sw=5)
    s.rect(22, 44, w - 44, h - 72, 20, fill=CREAM, stroke=WOOD_DARK, sw=3)
    s.rect(30, 50, w - 60, 8, 4, fill=WHITE, op=0.7)
    return s


def goal_slot(w=240, h=120):
    """The shaded slot that holds the goal or the limit."""
    s = Svg(w, h)
    s.rect(2, 2, w - 4, h - 4, 20, fill=CREAM_DARK, stroke=mix(WOOD, CREAM, 0.3), sw=3)
    s.rect(10, h - 16, w - 20, 6, 3, fill=WHITE, op=0.5)
    return s


def boost_badge(size=64):
    """The replay button's badge: a boost star in a purple roundel."""
    s = Svg(size, size)
    c = size / 2
    s.circle(c, c + 2, c - 3, fill=PURPLE_DARK)
    s.circle(c, c, c - 3, fill=s.vgrad(0, size, lighter(PURPLE, 0.3), PURPLE), stroke=INK, sw=3)
    s.poly(star_pts(c, c, c - 12, (c - 12) * 0.45), fill=YELLOW, stroke=INK, sw=2)
    return s


def build(root, out):
    write(root, B + "choice_card.svg", choice_card(), out)
    write_meta(root, B + "choice_card.svg", out, border=(30, 30, 30, 30))
    write(root, B + "choice_card_on.svg", choice_card(on=True), out)
    write_meta(root, B + "choice_card_on.svg", out, border=(30, 30, 30, 30))
    write(root, B + "juicy_bar.svg", juicy_bar(), out)
    write_meta(root, B + "juicy_bar.svg", out, border=(40, 100, 40, 80))
    for i in range(6):
        write(root, B + "juicy_offer%d.svg" % i, juicy_offer(i), out)
    write(root, B + "lose_girl.svg", lose_girl(), out)
    write(root, B + "heart_left.svg", heart_half("left"), out)
    write(root, B + "heart_right.svg", heart_half("right"), out)
    write_json(root, B + "heart_anim.json", heart_clips(), out)
    write(root, B + "chip.svg", chip(), out)
    write(root, B + "lose_title.svg", lose_title(), out)
    write(root, B + "plain_frame.svg", plain_frame(), out)
    write_meta(root, B + "plain_frame.svg", out, border=(40, 40, 40, 64))
    write(root, B + "goal_slot.svg", goal_slot(), out)
    write_meta(root, B + "goal_slot.svg", out, border=(24, 24, 24, 24))
    write(root, B + "boost_badge.svg", boost_badge(), out)
