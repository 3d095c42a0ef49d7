"""The popups of the map screen's queue: the piggy bank (the pig empty and stuffed with gems, the
help badge, the overflow marker), and the four gift packages of the returning-player popup."""
from artlib import *
import icons
from mapscreen import piggy
from ui import icon_sheet

B = "prefabs/popups/"


def pig(full):
    """The bank's pig, big: pale and empty, or pink and bursting with gems and sparkles."""
    def draw(s):
        if full:
            s.circle(64, 70, 60, fill=s.rad(64, 70, 60, [(0, YELLOW, 0.7), (1, WHITE, 0)]))
        piggy(s, PINK if full else mix(PINK, GREY, 0.6))
        if full:
            for x, y, k in ((50, 28, 0.22), (70, 22, 0.26), (90, 30, 0.2)):
                s.begin("translate(%s %s) scale(%s)" % (n(x - 64 * k), n(y - 64 * k), n(k)))
                icons.diamond(s)
                s.end()
            for x, y in ((18, 30), (112, 40), (108, 104)):
                s.poly(star_pts(x, y, 9, 3.5, k=4), fill=WHITE)
    return draw


def help_badge(s):
    s.circle(64, 68, 50, fill=darker(BLUE, 0.3))
    s.circle(64, 62, 50, fill=s.vgrad(12, 112, lighter(BLUE, 0.3), BLUE), stroke=INK, sw=5)
    s.path("M46 48 C46 24 84 24 84 46 C84 62 64 60 64 78", stroke=WHITE, sw=12, cap="round")
    s.circle(64, 96, 8, fill=WHITE)


def overflow(s):
    """Gems spilling over: what the pig cannot hold."""
    s.begin("translate(10 30) scale(0.6)")
    icons.diamond(s)
    s.end()
    s.path("M84 40 L110 64 L84 88", stroke=RED, sw=10, cap="round")
    s.path("M60 64 L106 64", stroke=RED, sw=10, cap="round")


PACKAGES = [(GREEN, GOLD), (BLUE, YELLOW), (PURPLE, GOLD), (RED, GOLD)]


def package(i):
    """A gift box per returning-player package, bigger and richer as they go."""
    color, ribbon = PACKAGES[i]

    def draw(s):
        s.circle(64, 70, 62, fill=s.rad(64, 70, 62, [(0, lighter(color, 0.5), 0.6), (1, WHITE, 0)]))
        icons.gift(s, color, ribbon)
        for j in range(i + 1):
            s.poly(star_pts(26 + j * 25, 92, 9, 4), fill=ribbon, stroke=INK, sw=2)
    return draw


def build(root, out):
    write(root, B + "bank_pig_empty.svg", icon_sheet(pig(False), 256), out)
    write(root, B + "bank_pig_full.svg", icon_sheet(pig(True), 256), out)
    write(root, B + "bank_help.svg", icon_sheet(help_badge), out)
    write(root, B + "bank_overflow.svg", icon_sheet(overflow), out)
    for i in range(len(PACKAGES)):
        write(root, B + "return_gift_%d.svg" % i, icon_sheet(package(i), 200), out)
