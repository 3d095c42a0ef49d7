"""Reward icons (bundle "rewardicons", one per reward kind name, plus the goal
icons the level display shows) and the boost badges of the bundle "common"."""
from artlib import *
import icons
from ui import icon_sheet

REWARDS = {
    "Diamond": icons.diamond,
    "Coin": icons.coin,
    "Candy": icons.candy,
    "Cake": icons.cake,
    "DoublePrice": icons.double_price,
    "ComboTwister": icons.combo_twister,
    "ExtraChance": icons.extra_chance,
    "MoreTime": icons.more_time,
    "MoreCustomer": icons.more_customer,
    "InifLife": icons.inif_life,
    "InstantCook": icons.instant_cook,
    "UltraCooker": icons.ultra_cooker,
    "Energy": icons.energy,
    "AutoFeed": icons.auto_feed,
}
# timed variants: the same picture with a small clock
LIMITED = ["UltraCooker", "InstantCook", "DoublePrice", "ComboTwister", "Candy"]

GOALS = {
    "Customer": icons.customer_goal,
    "Time": icons.clock,
    "Dish": icons.dish,
    "Like": icons.heart,
    "Discard": lambda s: icons.bin_icon(s, True),
    "Leave": icons.leave,
    "Overcook": icons.overcook,
}

# boost badges by boost type name, in the order of the boost type numbers
BOOSTS = [
    ("UltraCooker", icons.ultra_cooker, BLUE),
    ("InstantCook", icons.instant_cook, "#ff9f3d"),
    ("DoublePrice", icons.double_price, GOLD),
    ("ComboTwist", icons.combo_twister, CYAN),
    ("AutoFeed", icons.auto_feed, GREEN),
    ("Cake", icons.cake, PINK),
    ("Candy", icons.candy, PURPLE),
    ("MoreCustomer", icons.more_customer, PURPLE),
    ("MoreTime", icons.more_time, "#ff9f3d"),
    ("ExtraChance", icons.extra_chance, GREEN),
]


def limited(fn):
    def draw(s):
        s.begin("translate(6 4) scale(0.86)")
        fn(s)
        s.end()
        icons.small_clock_badge(s)
    return draw


def boost_badge(fn, color):
    s = Svg(128, 128)
    s.circle(64, 68, 60, fill=darker(color, 0.35))
    s.circle(64, 64, 60, fill=s.rad(50, 40, 80, [(0, lighter(color, 0.6)), (1, color)]), stroke=INK, sw=5)
    s.circle(64, 64, 50, fill=WHITE, op=0.25)
    s.begin("translate(20 20) scale(0.69)")
    fn(s)
    s.end()
    return s


def build(root, out):
    for name, fn in REWARDS.items():
        write(root, "rewardicons/%s.svg" % name, icon_sheet(fn), out)
    for name in LIMITED:
        write(root, "rewardicons/%s_Limit.svg" % name, icon_sheet(limited(REWARDS[name])), out)
    for name, fn in GOALS.items():
        write(root, "rewardicons/%s.svg" % name, icon_sheet(fn), out)
    for name, fn, color in BOOSTS:
        write(root, "common/boost_%s.svg" % name, boost_badge(fn, color), out)
