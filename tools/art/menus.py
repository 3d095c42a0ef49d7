"""The map screen's drawer panel and the pictures of the restaurant unlock and settings popups:
the switch icons (music, sound effects, vibration) and the two discard-mode badges."""
from artlib import *
import icons
from ui import icon_sheet

SW = 5


def drawer_panel(w=300, h=720):
    """A tall wooden board that slides in from the right edge; rounded on its left side only."""
    s = Svg(w, h)
    s.rect(6, 10, w + 30, h - 16, 34, fill=darker(WOOD, 0.4))
    s.rect(6, 4, w + 30, h - 16, 34, fill=s.vgrad(4, h - 12, lighter(WOOD, 0.25), WOOD), stroke=INK, sw=5)
    s.rect(22, 20, w + 10, h - 48, 22, fill=CREAM, stroke=WOOD_DARK, sw=3)
    s.rect(30, 26, w - 10, 8, 4, fill=WHITE, op=0.7)
    return s


def music(s):
    """Two beamed notes."""
    s.path("M44 30 L104 18 L104 34 L44 46 Z", fill=BLUE_DARK, stroke=INK, sw=4)
    for x, y in ((44, 96), (104, 84)):
        s.rect(x - 6, y - 66 + (0 if x == 104 else 12), 8, 66, 3, fill=BLUE_DARK, stroke=INK, sw=3)
        s.ellipse(x - 14, y, 18, 14, fill=s.vgrad(y - 14, y + 14, lighter(BLUE, 0.3), BLUE), stroke=INK, sw=SW)
        s.ellipse(x - 19, y - 5, 7, 4, fill=WHITE, op=0.7)


def speaker(s):
    """A speaker sending out two waves."""
    s.path("M20 50 L42 50 L70 26 L70 102 L42 78 L20 78 Z", fill=s.vgrad(26, 102, lighter(GOLD, 0.3), GOLD_DARK),
           stroke=INK, sw=SW)
    s.path(arc_d(70, 64, 22, -45, 45), stroke=INK, sw=7, cap="round")
    s.path(arc_d(70, 64, 40, -50, 50), stroke=INK, sw=7, cap="round")
    s.rect(26, 54, 12, 6, 3, fill=WHITE, op=0.6)


def phone(s):
    """A phone shaking, with wiggle marks either side."""
    s.begin("rotate(-10 64 64)")
    s.rect(40, 14, 48, 100, 12, fill=s.vgrad(14, 114, "#6d7080", "#3d3f4a"), stroke=INK, sw=SW)
    s.rect(46, 26, 36, 70, 5, fill=s.vgrad(26, 96, CYAN, BLUE), stroke=INK, sw=3)
    s.circle(64, 104, 4, fill=GREY)
    s.rect(50, 30, 10, 24, 4, fill=WHITE, op=0.45)
    s.end()
    for side in (-1, 1):
        x = 64 + side * 46
        s.path("M%s 40 L%s 52 L%s 64 L%s 76 L%s 88" % (n(x), n(x + side * 8), n(x), n(x + side * 8), n(x)),
               stroke=RED, sw=5, cap="round")


def discard(taps):
    """The bin with a tapping finger and the number of taps ("x2" or "x3")."""
    def draw(s):
        s.begin("translate(-6 0) scale(0.86)")
        icons.bin_icon(s, open_=True)
        s.end()
        s.begin("translate(58 50) scale(0.55)")
        icons.hand(s)
        s.end()
        s.circle(98, 30, 26, fill=s.vgrad(4, 56, lighter(RED, 0.2), RED_DARK), stroke=INK, sw=4)
        s.path(glyph_d("x", 78, 16, 18, 26), stroke=WHITE, sw=5, cap="round")
        s.path(glyph_d(str(taps), 98, 16, 18, 26), stroke=WHITE, sw=5, cap="round")
    return draw


def build(root, out):
    write(root, "prefabs/mainpanel/drawer_panel.svg", drawer_panel(), out)
    write_meta(root, "prefabs/mainpanel/drawer_panel.svg", out, border=(48, 48, 48, 48))
    write(root, "prefabs/popups/setting_music.svg", icon_sheet(music), out)
    write(root, "prefabs/popups/setting_effect.svg", icon_sheet(speaker), out)
    write(root, "prefabs/popups/setting_vibrate.svg", icon_sheet(phone), out)
    write(root, "prefabs/popups/discard_two.svg", icon_sheet(discard(2)), out)
    write(root, "prefabs/popups/discard_three.svg", icon_sheet(discard(3)), out)
