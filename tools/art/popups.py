"""Popup pieces of the bundle "prefabs/popups": the reward fly-in trail, the video badge of the
doubling button, and the slots, add button and level badge of the top bars."""
from artlib import *

B = "prefabs/popups/"


def reward_trail(w=90, h=200):
    """A comet tail that hangs below a flying reward icon."""
    s = Svg(w, h)
    c = w / 2
    s.path("M%s 0 C%s %s %s %s %s %s C%s %s %s %s %s 0 Z" % (
        n(c - 34), n(c - 30), n(h * 0.5), n(c - 8), n(h * 0.85), n(c), n(h),
        n(c + 8), n(h * 0.85), n(c + 30), n(h * 0.5), n(c + 34)),
        fill=s.lin(0, 0, 0, h, [(0, GOLD, 0.85), (0.55, YELLOW, 0.35), (1, WHITE, 0)]))
    s.path("M%s 0 C%s %s %s %s %s %s C%s %s %s %s %s 0 Z" % (
        n(c - 14), n(c - 12), n(h * 0.45), n(c - 3), n(h * 0.7), n(c), n(h * 0.8),
        n(c + 3), n(h * 0.7), n(c + 12), n(h * 0.45), n(c + 14)),
        fill=s.lin(0, 0, 0, h * 0.8, [(0, WHITE, 0.95), (1, WHITE, 0)]))
    for x, y, r in ((c - 22, 46, 5), (c + 20, 78, 4), (c - 10, 120, 3.5), (c + 9, 150, 3), (c - 3, 176, 2.2)):
        s.poly(star_pts(x, y, r * 1.8, r * 0.55, 4, -90), fill=WHITE, op=0.9)
    return s


def ad_video(size=64):
    """The camera badge of buttons that play a rewarded video."""
    s = Svg(size, size)
    s.rect(4, 12, 42, 40, 10, fill=darker(RED, 0.25), stroke=INK, sw=3)
    s.rect(4, 9, 42, 40, 10, fill=s.vgrad(9, 49, lighter(RED, 0.25), RED), stroke=INK, sw=3)
    s.poly([(46, 24), (60, 15), (60, 45), (46, 36)], fill=RED, stroke=INK, sw=3)
    s.poly([(19, 19), (34, 29), (19, 39)], fill=WHITE)
    s.rect(10, 13, 26, 5, 2.5, fill=WHITE, op=0.5)
    return s


def topbar_slot(w=220, h=60):
    """The dark rounded slot a top-bar counter sits in."""
    s = Svg(w, h)
    r = (h - 8) / 2
    s.rect(4, 8, w - 8, h - 10, r, fill="#2c1a12", op=0.55)
    s.rect(4, 4, w - 8, h - 10, r, fill=s.vgrad(4, h - 6, "#6e4a38", "#4a2e22"), stroke=INK, sw=3)
    s.rect(14, 9, w - 28, 8, 4, fill=WHITE, op=0.18)
    return s


def btn_add(size=56):
    s = Svg(size, size)
    c = size / 2
    s.circle(c, c + 3, c - 4, fill=GREEN_DARK, stroke=INK, sw=3)
    s.circle(c, c, c - 4, fill=s.vgrad(4, size - 4, lighter(GREEN, 0.3), GREEN), stroke=INK, sw=3)
    d = "M%s %s L%s %s M%s %s L%s %s" % (n(c), n(c - 12), n(c), n(c + 12), n(c - 12), n(c), n(c + 12), n(c))
    s.path(d, stroke=INK, sw=10, cap="round")
    s.path(d, stroke=WHITE, sw=6, cap="round")
    s.ellipse(c - 8, 12, 7, 3.5, fill=WHITE, op=0.6)
    return s


def level_badge(size=72):
    """The player-level star at the left end of the experience bar."""
    s = Svg(size, size)
    c = size / 2
    s.path(rounded_poly(star_pts(c, c + 3, c - 2, c * 0.52), 3), fill=GOLD_DARK, stroke=INK, sw=3)
    s.path(rounded_poly(star_pts(c, c, c - 2, c * 0.52), 3), fill=s.vgrad(2, size - 4, lighter(GOLD, 0.35), GOLD),
           stroke=INK, sw=3)
    s.ellipse(c - 6, c - 12, 8, 4, fill=WHITE, op=0.55)
    return s


def build(root, out):
    write(root, B + "reward_trail.svg", reward_trail(), out)
    write(root, B + "ad_video.svg", ad_video(), out)
    write(root, B + "topbar_slot.svg", topbar_slot(), out)
    write_meta(root, B + "topbar_slot.svg", out, border=(30, 0, 30, 0))
    write(root, B + "btn_add.svg", btn_add(), out)
    write(root, B + "level_badge.svg", level_badge(), out)
