"""Pieces of the win popup: the headline ribbon, the cook sliding in, the confetti burst, and the
key box closed and burst open."""
from artlib import *

B = "prefabs/popups/"


def win_title(w=560, h=130):
    """A gold ribbon with folded ends that carries the headline text."""
    s = Svg(w, h)
    s.poly([(0, 40), (70, 40), (70, 110), (0, 110), (24, 75)], fill=GOLD_DARK, stroke=INK, sw=3)
    s.poly([(w, 40), (w - 70, 40), (w - 70, 110), (w, 110), (w - 24, 75)], fill=GOLD_DARK, stroke=INK, sw=3)
    s.rect(44, 18, w - 88, 86, 20, fill=s.vgrad(18, 104, lighter(GOLD, 0.3), GOLD_DARK), stroke=INK, sw=4)
    s.rect(60, 26, w - 120, 12, 6, fill=WHITE, op=0.35)
    for x in (80, w - 80):
        s.poly(star_pts(x, 62, 16, 7), fill=WHITE, op=0.85)
    return s


def win_girl(w=300, h=420):
    """The cook cheering: apron, chef's hat and a raised arm."""
    s = Svg(w, h)
    c = w / 2
    s.ellipse(c, h - 14, 110, 12, fill=INK, op=0.25)
    s.rect(c - 80, 210, 160, 190, 40, fill=s.vgrad(210, 400, lighter(RED, 0.2), RED_DARK), stroke=INK, sw=4)
    s.rect(c - 55, 240, 110, 150, 24, fill=CREAM, stroke=INK, sw=3)
    s.path("M%s 240 L%s 150" % (n(c + 70), n(c + 120)), stroke=INK, sw=34, cap="round")
    s.path("M%s 240 L%s 150" % (n(c + 70), n(c + 120)), stroke="#ffd7b8", sw=26, cap="round")
    s.circle(c, 160, 70, fill="#ffd7b8", stroke=INK, sw=4)
    s.path("M%s 140 Q%s 80 %s 140" % (n(c - 70), n(c), n(c + 70)), fill="#7a4a2e", stroke=INK, sw=3)
    s.ellipse(c, 72, 62, 40, fill=WHITE, stroke=INK, sw=4)
    s.rect(c - 50, 84, 100, 30, 8, fill=WHITE, stroke=INK, sw=4)
    s.circle(c - 24, 165, 7, fill=INK)
    s.circle(c + 24, 165, 7, fill=INK)
    s.path("M%s 190 Q%s 212 %s 190" % (n(c - 22), n(c), n(c + 22)), stroke=INK, sw=5, cap="round")
    s.ellipse(c - 42, 186, 12, 7, fill=PINK, op=0.6)
    s.ellipse(c + 42, 186, 12, 7, fill=PINK, op=0.6)
    return s


def win_confetti(w=700, h=300):
    """Streamers and stars scattered around the rewards."""
    s = Svg(w, h)
    colours = (RED, GOLD, GREEN, BLUE, PINK, PURPLE, CYAN)
    for i in range(42):
        x = (i * 97) % w
        y = (i * 53 + (i % 5) * 31) % h
        col = colours[i % len(colours)]
        if i % 3 == 0:
            s.poly(star_pts(x, y, 10, 4), fill=col, op=0.9)
        elif i % 3 == 1:
            s.rect(x, y, 16, 7, 3, fill=col, op=0.85)
        else:
            s.circle(x, y, 5, fill=col, op=0.85)
    return s


def win_keybox(size=120, open_=False):
    """A wooden chest banded with gold; open, it spills light and coins."""
    s = Svg(size, size)
    c = size / 2
    if open_:
        s.circle(c, c, c - 4, fill=s.lin(0, 0, 0, size, [(0, YELLOW, 0.8), (1, WHITE, 0)]))
    s.rect(14, 54, size - 28, 54, 10, fill=s.vgrad(54, 108, WOOD, WOOD_DARK), stroke=INK, sw=4)
    s.rect(c - 10, 54, 20, 54, 4, fill=GOLD, stroke=INK, sw=3)
    if open_:
        s.poly([(14, 54), (24, 18), (size - 24, 18), (size - 14, 54)], fill=darker(WOOD, 0.2), stroke=INK, sw=4)
        for x, y in ((c - 18, 48), (c + 16, 44), (c, 38)):
            s.circle(x, y, 9, fill=GOLD, stroke=INK, sw=2)
    else:
        s.rect(10, 30, size - 20, 30, 12, fill=s.vgrad(30, 60, lighter(WOOD, 0.3), WOOD), stroke=INK, sw=4)
        s.rect(c - 10, 30, 20, 30, 4, fill=GOLD, stroke=INK, sw=3)
        s.circle(c, 62, 8, fill=GOLD_DARK, stroke=INK, sw=3)
    return s


def build(root, out):
    write(root, B + "win_title.svg", win_title(), out)
    write(root, B + "win_girl.svg", win_girl(), out)
    write(root, B + "win_confetti.svg", win_confetti(), out)
    write(root, B + "win_keybox.svg", win_keybox(), out)
    write(root, B + "win_keybox_open.svg", win_keybox(open_=True), out)
