#!/usr/bin/env python3
"""Writes the shop panel "ShopPanel" (prefabs/panels) and the offer popups "BuyEnergyPopup",
"BuyDiamondPopup", "BoostersSalesPopup", "BoosterPackPopup" and "StreakCutPopup" (prefabs/popups).
The art they name comes from tools/art/offers.py; the texts are keys of assets/language."""
import json
import os
import sys

sys.dont_write_bytecode = True  # keep tools/content free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import outcheck  # noqa: E402

outcheck.check_if_asked(__file__)
REPO = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(REPO, "assets")
SHOP = "prefabs/panels/shop/"
OFF = "prefabs/popups/offers/"
BOOST_NAMES = ["UltraCooker", "InstantCook", "DoublePrice", "ComboTwist", "AutoFeed", "Cake"]


def dump(rel, obj):
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(json.dumps(obj, indent=1, ensure_ascii=False) + "\n")


def rect(anchor="center", pos=(0, 0), size=None, **kw):
    r = {"anchor": anchor, "pos": list(pos)}
    if size is not None:
        r["size"] = list(size)
    r.update(kw)
    return r


def node(name, r, components=None, children=None, active=True):
    d = {"name": name, "rect": r}
    if not active:
        d["active"] = False
    if components:
        d["components"] = components
    if children:
        d["children"] = children
    return d


def text_c(size, color="#FFFFFF", outline="#5B3A2E", align="MiddleCenter", bold=True, **kw):
    d = {"fontSize": size, "alignment": align, "color": color, "raycastTarget": False}
    if bold:
        d["fontStyle"] = "Bold"
    if outline:
        d["outlineColor"] = outline
        d["outlineWidth"] = 3 if size >= 30 else 2
    d.update(kw)
    return d


def label(name, key, r, size, color="#FFFFFF", outline="#5B3A2E", **kw):
    return node(name, r, {"Text": text_c(size, color, outline, **kw), "LocalText": {"key": key}})


def number(name, value, r, size, color="#FFFFFF", outline="#5B3A2E", **kw):
    return node(name, r, {"Text": dict(text_c(size, color, outline, **kw), text=value)})


def picture(name, sprite, r, **kw):
    d = {"sprite": sprite, "preserveAspect": True, "raycastTarget": False}
    d.update(kw)
    return node(name, r, {"Image": d})


def button(name, sprite, r, children, on_click=None):
    b = {}
    if on_click:
        b["onClick"] = on_click
    return node(name, r, {"Image": {"sprite": sprite, "type": "Sliced"}, "Button": b}, children)


def text_button(name, color, key, r, size=34, on_click=None, extra=()):
    outline = {"green": "#1E6B22", "yellow": "#8A5A12", "red": "#7A1E1E", "blue": "#1E4B7A"}[color]
    kids = list(extra) + [label("Text", key, rect("stretch", (0, 4)), size, outline=outline,
                                horizontalOverflow="Overflow")]
    return button(name, "common/btn_" + color, r, kids, on_click)


def close_button(pos):
    return node("btn_Close", rect("center", pos, (84, 84)),
                {"Image": {"sprite": "common/btn_close", "preserveAspect": True}, "Button": {}})


def frame(size, title_key, pos=(0, 0)):
    """The popup's panel with its ribbon and title."""
    w, h = size
    return [
        node("Panel", rect("center", pos, size), {"Image": {"sprite": "common/popup_frame", "type": "Sliced"}}),
        node("Ribbon", rect("center", (pos[0], pos[1] + h / 2 - 14), (min(520, w - 120), 96)),
             {"Image": {"sprite": "common/popup_ribbon", "type": "Sliced", "raycastTarget": False}},
             [label("Title", title_key, rect("stretch", (0, 8)), 40, outline="#7A1E1E",
                    horizontalOverflow="Overflow")]),
    ]


def popup(name, comp, bar_children, bar_size=(1280, 720)):
    return {
        "name": name,
        "rect": {"anchor": "stretch"},
        "components": {"Image": {"color": "#1B0F08B8"}, name: comp},
        "children": [
            node("Bar", rect("center", (0, 0), bar_size), None, bar_children),
            node("Mask", {"anchor": "stretch"}, {"Image": {"color": "#00000000"}}),
        ],
    }


def small_icon(name, sprite, pos, size=44):
    return picture(name, sprite, rect("center", pos, (size, size)))


# --- energy ---------------------------------------------------------------------------------

def energy_popup():
    kids = frame((720, 470), "energy_title") + [
        picture("Battery", OFF + "energy_battery", rect("center", (0, 78), (220, 150))),
        node("Count", rect("center", (0, -22), (260, 56)), None, [
            small_icon("Icon", "common/energy_small", (-46, 0), 50),
            number("Text_Energy", "0", rect("center", (22, 0), (90, 56)), 44, "#5B3A2E", "#FFFFFF", align="MiddleLeft"),
        ]),
        label("AdCaption", "energy_ad_caption", rect("center", (-160, -74), (300, 34)), 24, "#7A4A2E", None),
        label("RefillCaption", "energy_refill_caption", rect("center", (160, -74), (300, 34)), 24, "#7A4A2E", None),
        button("btn_Ad", "common/btn_yellow", rect("center", (-160, -146), (270, 96)), [
            picture("Icon", "prefabs/popups/ad_video", rect("left", (52, 2), (60, 60))),
            number("Text", "+1", rect("center", (26, 4), (90, 60)), 38, outline="#8A5A12"),
            small_icon("Energy", "common/energy_small", (90, 2), 46),
        ]),
        button("btn_Refill", "common/btn_green", rect("center", (160, -146), (270, 96)), [
            small_icon("Diamond", "common/diamond_small", (-60, 2), 52),
            number("Text", "50", rect("center", (20, 4), (110, 60)), 38, outline="#1E6B22"),
        ]),
        close_button((330, 200)),
    ]
    return popup("BuyEnergyPopup", {"btn_Close": "Bar/btn_Close", "bar": "Bar", "mask": "Mask",
                                    "text_Energy": "Bar/Count/Text_Energy", "btn_Ad": "Bar/btn_Ad",
                                    "btn_Refill": "Bar/btn_Refill"}, kids)


# --- diamonds -------------------------------------------------------------------------------

def offer_card(name, pos, size, caption, children, rim="card"):
    return node(name, rect("center", pos, size), {"Image": {"sprite": SHOP + rim, "type": "Sliced"}},
                [caption] + children)


def diamond_popup():
    left = offer_card("Rotating", (-200, -50), (340, 360),
                      label("Caption", "diamond_sale_0", rect("top", (0, -36), (300, 40)), 28, "#7A3E12", None), [
                          picture("Icon", SHOP + "diamonds_2", rect("center", (0, 30), (160, 160))),
                          node("Reward", rect("center", (0, -78), (240, 50)), None, [
                              small_icon("Diamond", "common/diamond_small", (-70, 0), 46),
                              number("Text_Reward", "250", rect("center", (16, 0), (150, 50)), 40,
                                     "#2A78C4", "#FFFFFF"),
                          ]),
                          text_button("btn_Buy1", "green", "shop_get", rect("bottom", (0, 10), (230, 86)), 34),
                      ])
    right = offer_card("Fixed", (200, -50), (340, 360),
                       label("Caption", "diamond_fixed_caption", rect("top", (0, -36), (300, 40)), 28,
                             outline="#1E4B7A"), [
                           picture("Icon", SHOP + "diamonds_4", rect("center", (0, 30), (160, 160))),
                           node("Reward", rect("center", (0, -78), (300, 50)), None, [
                               small_icon("Diamond", "common/diamond_small", (-110, 0), 46),
                               number("Text", "500", rect("center", (-44, 0), (100, 50)), 40, "#2A78C4", "#FFFFFF"),
                               small_icon("Life", "rewardicons/InifLife", (40, 0), 50),
                               number("Time", "+30m", rect("center", (104, 0), (90, 50)), 30, "#BF3434", "#FFFFFF"),
                           ]),
                           text_button("btn_Buy2", "green", "shop_get", rect("bottom", (0, 10), (230, 86)), 34),
                       ], "card_blue")
    kids = frame((900, 560), "diamond_title") + [
        left, right,
        node("Free", rect("center", (330, 100), (120, 120)),
             {"Image": {"sprite": OFF + "free_badge", "raycastTarget": False}},
             [label("Text", "diamond_free", rect("stretch", (0, 2)), 26, horizontalOverflow="Overflow")]),
        node("Tip", rect("center", (0, 130), (300, 70)),
             {"Image": {"sprite": OFF + "tip_bubble", "type": "Sliced", "raycastTarget": False}},
             [label("Text", "diamond_tip", rect("stretch", (0, 8)), 24, "#5B3A2E", None)]),
        close_button((410, 240)),
    ]
    sales = [
        {"caption": "diamond_sale_0", "diamondReward": 250, "sprite": SHOP + "diamonds_2"},
        {"caption": "diamond_sale_1", "diamondReward": 2000, "sprite": SHOP + "diamonds_6"},
        {"caption": "diamond_sale_2", "diamondReward": 1000, "sprite": SHOP + "diamonds_5"},
    ]
    return popup("BuyDiamondPopup", {
        "btn_Close": "Bar/btn_Close", "bar": "Bar", "mask": "Mask",
        "btn_Buy1": "Bar/Rotating/btn_Buy1", "btn_Buy2": "Bar/Fixed/btn_Buy2", "free": "Bar/Free", "tip": "Bar/Tip",
        "icon": "Bar/Rotating/Icon", "text_Reward": "Bar/Rotating/Reward/Text_Reward",
        "text_Caption": "Bar/Rotating/Caption", "diamondSales": sales}, kids)


# --- boost sale -----------------------------------------------------------------------------

def boost_sale_popup():
    left = offer_card("LeftItem", (-210, -20), (360, 360),
                      label("Caption", "sale_three", rect("top", (0, -36), (320, 40)), 30, "#7A3E12", None), [
                          picture("BoostIcon", "common/boost_UltraCooker", rect("center", (0, 30), (128, 128))),
                          node("Owned", rect("center", (0, -70), (300, 40)), None, [
                              label("Label", "sale_owned", rect("center", (-40, 0), (200, 40)), 26, "#7A4A2E", None,
                                    align="MiddleRight"),
                              number("text_boostCount", "0", rect("center", (125, 0), (100, 40)), 30, "#2A78C4",
                                     "#FFFFFF", align="MiddleLeft"),
                          ]),
                      ])
    right = offer_card("RightItem", (210, -20), (360, 360),
                       label("Caption", "sale_pack", rect("top", (0, -36), (320, 40)), 28, outline="#1E4B7A"), [
                           picture("GiftIcon", OFF + "sale_UltraCooker", rect("center", (0, 34), (180, 160))),
                           node("Extras", rect("center", (0, -80), (320, 44)), None, [
                               small_icon("Diamond", "common/diamond_small", (-120, 0), 40),
                               number("Diamonds", "150", rect("center", (-60, 0), (90, 44)), 30, "#2A78C4", "#FFFFFF"),
                               small_icon("Life", "rewardicons/InifLife", (30, 0), 44),
                               number("Time", "+30m", rect("center", (96, 0), (90, 44)), 28, "#BF3434", "#FFFFFF"),
                           ]),
                       ], "card_blue")
    kids = [
        node("Panel", rect("center", (0, -20), (920, 560)), {"Image": {"sprite": "common/popup_frame", "type": "Sliced"}}),
        node("Title", rect("center", (0, 250), (520, 96)),
             {"Image": {"sprite": "common/popup_ribbon", "type": "Sliced", "raycastTarget": False}},
             [node("text_Name", rect("stretch", (0, 8)),
                   {"Text": dict(text_c(40, outline="#7A1E1E"), horizontalOverflow="Overflow"),
                    "LocalText": {"key": "sale_ultra_cooker"}})]),
        left, right,
        button("btn_BuyDiamond", "common/btn_yellow", rect("center", (-210, -240), (250, 90)), [
            number("Price", "50", rect("center", (22, 4), (120, 60)), 38, outline="#8A5A12"),
            small_icon("Diamond", "common/diamond_small", (-62, 2), 50),
        ]),
        text_button("btn_Buy", "green", "shop_get", rect("center", (210, -240), (250, 90)), 36),
        node("OffIcon", rect("center", (360, 130), (120, 120)),
             {"Image": {"sprite": OFF + "off_badge", "raycastTarget": False}},
             [label("Text", "sale_best", rect("stretch", (0, 2)), 26, horizontalOverflow="Overflow")]),
        close_button((430, 230)),
    ]
    return popup("BoostersSalesPopup", {
        "btn_Close": "Bar/btn_Close", "bar": "Bar", "mask": "Mask",
        "boostIcon": "Bar/LeftItem/BoostIcon", "giftIcon": "Bar/RightItem/GiftIcon", "title": "Bar/Title",
        "leftItem": "Bar/LeftItem", "rightItem": "Bar/RightItem", "btn_BuyDiamond": "Bar/btn_BuyDiamond",
        "btn_Buy": "Bar/btn_Buy", "offIcon": "Bar/OffIcon", "text_Name": "Bar/Title/text_Name",
        "text_boostCount": "Bar/LeftItem/Owned/text_boostCount",
        "boosts": ["common/boost_" + b for b in BOOST_NAMES],
        "gifts": [OFF + "sale_" + b for b in BOOST_NAMES]}, kids)


# --- booster pack ---------------------------------------------------------------------------

def booster_pack_popup():
    kids = frame((760, 500), "pack_title") + [
        label("Message", "pack_message", rect("center", (0, 162), (640, 40)), 26, "#7A4A2E", None),
        picture("BoostIcon", OFF + "pack_MoreTime", rect("center", (-120, 10), (200, 180))),
        node("Contents", rect("center", (150, 10), (260, 150)), None, [
            small_icon("Diamond", "common/diamond_small", (-70, 36), 56),
            number("Diamonds", "480", rect("center", (30, 36), (130, 56)), 42, "#2A78C4", "#FFFFFF", align="MiddleLeft"),
            number("Boosts", "x6", rect("center", (30, -36), (130, 56)), 42, "#BF3434", "#FFFFFF", align="MiddleLeft"),
            small_icon("Gift", "common/gift", (-70, -36), 56),
        ]),
        text_button("btn_Buy", "green", "pack_take", rect("center", (0, -170), (280, 96)), 36),
        node("Off", rect("center", (-30, 84), (100, 100)),
             {"Image": {"sprite": OFF + "off_badge", "raycastTarget": False}},
             [label("Text", "pack_off", rect("stretch", (0, 2)), 24, horizontalOverflow="Overflow")]),
        close_button((350, 215)),
    ]
    return popup("BoosterPackPopup", {
        "btn_Close": "Bar/btn_Close", "bar": "Bar", "mask": "Mask", "off": "Bar/Off",
        "boostIcon": "Bar/BoostIcon", "moreTime": OFF + "pack_MoreTime", "moreCustomer": OFF + "pack_MoreCustomer",
        "extraChance": OFF + "pack_ExtraChance", "btn_Buy": "Bar/btn_Buy"}, kids)


# --- streak warning -------------------------------------------------------------------------

def streak_cut_popup():
    kids = frame((720, 480), "streak_cut_title") + [
        picture("Flame", OFF + "streak_flame", rect("center", (0, 92), (150, 150))),
        number("text_Current", "0", rect("center", (0, 70), (140, 70)), 54, outline="#8A3A12"),
        label("Message", "streak_cut_message", rect("center", (0, -12), (600, 70)), 26, "#7A4A2E", None),
        node("Slider", rect("center", (-20, -70), (440, 36)), {"Image": {"sprite": "common/slider_back", "type": "Sliced"},
                                                             "MySlider": {"_FillImage": "Bar/Slider/Fill"}}, [
            node("Fill", rect("stretch", (0, 0), (-10, -10)),
                 {"Image": {"sprite": "common/slider_fill", "type": "Filled", "fillMethod": "Horizontal",
                            "fillAmount": 0, "raycastTarget": False}}),
            number("Goal", "17", rect("right", (42, 0), (60, 40)), 28, "#E08B1A", "#FFFFFF"),
        ]),
        text_button("btn_Quit", "red", "streak_cut_quit", rect("center", (-150, -160), (260, 92)), 32),
        text_button("btn_Keep", "green", "streak_cut_keep", rect("center", (150, -160), (260, 92)), 30),
        close_button((330, 210)),
    ]
    return popup("StreakCutPopup", {
        "btn_Close": "Bar/btn_Close", "bar": "Bar", "mask": "Mask", "_Slider": "Bar/Slider",
        "text_Current": "Bar/text_Current", "btn_Quit": "Bar/btn_Quit", "btn_Keep": "Bar/btn_Keep"}, kids)


# --- shop -----------------------------------------------------------------------------------

# offer number, title key (or amount), picture, diamonds, infinite-life minutes, boosts shown
OFFERS = [
    (0, None, SHOP + "diamonds_1", 50, 0, None),
    (1, None, SHOP + "diamonds_2", 320, 0, None),
    (2, None, SHOP + "diamonds_3", 680, 30, None),
    (3, None, SHOP + "diamonds_4", 1800, 60, None),
    (4, None, SHOP + "diamonds_5", 3800, 60, None),
    (5, None, SHOP + "diamonds_6", 7800, 60, None),
    (7, "shop_pack_ice_coke", SHOP + "pack_coke", 50, 0, (["MoreTime", "DoublePrice", "InstantCook", "Cake"], "")),
    (8, "shop_pack_french_fries", SHOP + "pack_fries", 150, 0,
     (["MoreCustomer", "UltraCooker", "AutoFeed", "Cake"], "+2")),
    (9, "shop_pack_sweet_sundae", SHOP + "pack_sundae", 550, 0, (["MoreTime", "UltraCooker", "AutoFeed", "Cake"], "x2")),
    (10, "shop_pack_juicy_steak", SHOP + "pack_steak", 1200, 0, (["MoreTime", "UltraCooker", "AutoFeed", "Cake"], "x6")),
]
P = ""  # references inside the shop template start at its root


def tile(offer, pos, size):
    num, key, pic, diamonds, minutes, boosts = offer
    w, h = size
    k = w / 160.0
    rim = "card_blue" if key else "card"
    head = (label("Name", key, rect("top", (0, -30 * min(k, 1.3)), (w - 24, 40)), int(20 * min(k, 1.3)),
                  outline="#1E4B7A", resizeTextForBestFit=True, horizontalOverflow="Overflow", resizeTextMinSize=12,
                  resizeTextMaxSize=int(22 * min(k, 1.3)))
            if key else
            number("Name", str(diamonds), rect("top", (0, -30 * min(k, 1.3)), (w - 24, 40)), int(28 * min(k, 1.3)),
                   "#7A3E12", None))
    pic_y, pic_w = (h * 0.16, w * 0.7) if key else (h * 0.12, w * 0.82)
    kids = [head, picture("Picture", pic, rect("center", (0, pic_y), (pic_w, pic_w)))]
    if key:
        kids.append(node("Diamonds", rect("center", (0, -h * 0.06), (w - 20, 34)), None, [
            small_icon("Icon", "common/diamond_small", (-w * 0.22, 0), 30),
            number("Text", str(diamonds), rect("center", (w * 0.1, 0), (w * 0.5, 34)), int(22 * min(k, 1.3)),
                   "#2A78C4", "#FFFFFF"),
        ]))
        names, extra = boosts
        row = []
        step = (w - 40) / 4.0
        for i, b in enumerate(names):
            row.append(small_icon(b, "common/boost_" + b, (-1.5 * step + i * step, 0), min(30 * k, 44)))
        if extra:
            row.append(number("Count", extra, rect("right", (-2, 28), (50, 24)), 18, "#BF3434", "#FFFFFF"))
        kids.append(node("Boosts", rect("center", (0, -h * 0.17), (w - 20, 40)), None, row))
    elif minutes:
        kids.append(node("Bonus", rect("top-right", (-40 * min(k, 1.3), -h * 0.22), (70 * min(k, 1.3), 70 * min(k, 1.3))),
                         {"Image": {"sprite": SHOP + "bonus_red", "raycastTarget": False}}, [
                             picture("Life", "rewardicons/InifLife", rect("center", (0, 10), (30, 30))),
                             number("Text", "+%dm" % minutes, rect("center", (0, -14), (70, 24)), 16),
                         ]))
    bh = 62 * min(k, 1.2)
    kids.append(text_button("btn_Get", "green", "shop_get", rect("bottom", (0, bh / 2 + 6), (w * 0.78, bh)),
                            int(26 * min(k, 1.2)),
                            on_click={"target": "", "method": "OnOfferClick", "args": [num]}))
    name = "Offer%d" % num
    return node(name, rect("center", pos, size), {"Image": {"sprite": SHOP + rim, "type": "Sliced"}}, kids)


def bar(name, sprite, icon, title_key, r, children, active=True):
    return node(name, r, {"Image": {"sprite": SHOP + sprite, "type": "Sliced"}},
                [picture("Icon", SHOP + icon, rect("left", (62, 14), (96, 96))),
                 label("Title", title_key, rect("top", (30, -30), (160, 34)), 22, resizeTextForBestFit=True, horizontalOverflow="Overflow",
                       resizeTextMinSize=12, resizeTextMaxSize=22)] + children, active)


def shop_panel():
    by_num = {o[0]: o for o in OFFERS}
    compact = [1, 3, 8, 10]
    view_kids = [tile(by_num[num], (-405 + i * 270, 30), (240, 400)) for i, num in enumerate(compact)]
    view_kids.append(text_button("btn_More", "blue", "shop_more", rect("center", (0, -232), (240, 76)), 32,
                                 on_click={"target": "", "method": "OnMoreClick"}))
    grid = []
    order = [0, 1, 2, 3, 4, 5, 7, 8, 9, 10]
    for i, num in enumerate(order):
        col, row = i % 5, i // 5
        grid.append(tile(by_num[num], (80 + col * 169, -150 - row * 320), (160, 300)))
    bars = [
        bar("SurpriseGoldBar", "bar_gold", "icon_gold_chest", "shop_surprise_gold", rect("top", (0, -95), (260, 190)), [
            number("Text_Timer", "10:00:00", rect("center", (40, 2), (150, 34)), 24, "#FFF3B0"),
            button("Btn_Open", "common/btn_green", rect("bottom", (40, 14), (150, 56)), [
                node("Speed", rect("stretch", (0, 3)),
                     {"Text": dict(text_c(22, outline="#1E6B22"), horizontalOverflow="Overflow"),
                      "LocalText": {"key": "shop_speed_up"}})],
                on_click={"target": "", "method": "OnSurpriseGoldClick"}),
        ], active=False),
        bar("FreeDiamondBar", "bar_green", "icon_free_diamonds", "shop_free_diamonds",
            rect("top", (0, -95), (260, 190)), [
                label("Text", "shop_free_diamonds_text", rect("center", (40, 0), (150, 40)), 18, "#FFFFFF",
                      resizeTextForBestFit=True, horizontalOverflow="Overflow", resizeTextMinSize=10, resizeTextMaxSize=18),
                text_button("Btn_Free", "yellow", "shop_watch", rect("bottom", (40, 14), (150, 56)), 22,
                            on_click={"target": "", "method": "OnFreeDiamondClick"}),
            ], active=False),
        bar("RemoveAdBar", "bar_purple", "icon_no_ads", "shop_remove_ads", rect("top", (0, -320), (260, 220)), [
            node("Reward", rect("center", (40, 8), (150, 40)), None, [
                small_icon("Diamond", "common/diamond_small", (-40, 0), 36),
                number("Text", "+150", rect("center", (22, 0), (90, 40)), 26, "#FFFFFF"),
            ]),
            label("Text", "shop_remove_ads_text", rect("center", (40, -30), (160, 30)), 16, "#FFFFFF",
                  resizeTextForBestFit=True, horizontalOverflow="Overflow", resizeTextMinSize=10, resizeTextMaxSize=16),
            text_button("btn_Get", "green", "shop_get", rect("bottom", (40, 14), (150, 56)), 24,
                        on_click={"target": "", "method": "OnOfferClick", "args": [6]}),
        ]),
    ]
    content = node("Content", {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "pos": [0, 0],
                               "size": [1108, 620]}, None, [
        node("Bars", {"anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0, 0.5], "pos": [0, 0], "size": [260, 0]},
             None, bars),
        node("Grid", {"anchorMin": [1, 0], "anchorMax": [1, 1], "pivot": [1, 0.5], "pos": [0, 0], "size": [836, 0]},
             None, [dict(t, rect=dict(t["rect"], anchor="top-left")) for t in grid]),
    ])
    scroll = node("BundleScroll", rect("center", (0, 0), (1120, 620)),
                  {"ScrollRect": {"content": "ListArea/BundleScroll/Viewport/Content",
                                  "viewport": "ListArea/BundleScroll/Viewport",
                                  "horizontal": True, "vertical": False, "movementType": "Clamped"}},
                  [node("Viewport", {"anchor": "stretch"}, {"Image": {"color": "#FFFFFF01"}, "RectMask2D": {}},
                        [content])], active=False)
    tab = lambda name, sprite, icon, key, x, on: node(name, rect("center", (x, 0), (170, 72)),
                                                      {"Image": {"sprite": "common/" + sprite, "type": "Sliced",
                                                                 "raycastTarget": False}},
                                                      [picture("Icon", SHOP + icon, rect("left", (36, 2), (52, 52))),
                                                       label("Text", key, rect("stretch", (26, 3)), 24,
                                                             outline="#5B3A2E" if on else None,
                                                             color="#FFFFFF" if on else "#7A4A2E",
                                                             horizontalOverflow="Overflow")])
    toggle = node("tog_Select", rect("center", (340, 0), (350, 80)),
                  {"Image": {"color": "#00000001"}, "Toggle": {"interactable": False, "isOn": True}}, [
                      tab("icon_Bundle", "tab_on", "tab_bundle", "shop_tab_bundles", -88, True),
                      tab("bundle", "tab_off", "tab_bundle", "shop_tab_bundles", -88, False),
                      tab("icon_Boosts", "tab_on", "tab_boosts", "shop_tab_boosts", 88, True),
                      tab("boosts", "tab_off", "tab_boosts", "shop_tab_boosts", 88, False),
                  ])
    top = node("Top", rect("top", (0, -62), (1280, 110)), None, [
        node("Ribbon", rect("center", (-20, 0), (340, 96)),
             {"Image": {"sprite": "common/popup_ribbon", "type": "Sliced", "raycastTarget": False}},
             [label("Title", "shop_title", rect("stretch", (0, 8)), 42, outline="#7A1E1E")]),
        toggle,
        node("btn_Close", rect("center", (570, 0), (84, 84)),
             {"Image": {"sprite": "common/btn_close", "preserveAspect": True}, "Button": {}}),
    ])
    compact_view = node("BundleView", rect("center", (0, -45), (1180, 560)), None, view_kids)
    boosts_view = node("BoostsView", rect("center", (0, -45), (1180, 560)), None, None, active=False)
    names = ["Offer%d" % n for n in compact]
    L = "ListArea/BundleScroll/Viewport/Content/"
    comp = {
        "btn_Close": "Top/btn_Close", "tog_Select": "Top/tog_Select",
        "icon_Bundle": "Top/tog_Select/icon_Bundle", "icon_Boosts": "Top/tog_Select/icon_Boosts",
        "bundle": "Top/tog_Select/bundle", "boosts": "Top/tog_Select/boosts",
        "bundleView": "BundleView", "bundleScroll": "ListArea/BundleScroll", "boostsView": "BoostsView",
        "bundleAnimItems": ["BundleView/" + n for n in names] + ["BundleView/btn_More"],
        "bundleScrollAnimItems": [L + "Bars"] + [L + "Grid/Offer%d" % n for n in order],
        "freeDiamondBar": L + "Bars/FreeDiamondBar",
        "removeadBar": L + "Bars/RemoveAdBar",
        "surpriseGoldBar": L + "Bars/SurpriseGoldBar",
    }
    # The list is 620 high; below the header it fits at 0.88 (the screen fit scales the list itself).
    area = node("ListArea", rect("center", (0, -62), (1120, 620), scale=0.88), None, [scroll])
    # The strip of the top bars stays clear: the diamond counter shows above the shop's backdrop.
    backdrop = node("Backdrop", {"anchor": "stretch", "pos": [0, -48], "size": [0, -96]},
                    {"Image": {"color": "#2A1A10F4", "raycastTarget": False}})
    strip = node("Strip", {"anchor": "top-stretch", "pivot": [0.5, 1], "pos": [0, 0], "size": [0, 96]},
                 {"Image": {"color": "#2A1A1040", "raycastTarget": False}})
    return {"name": "ShopPanel", "rect": {"anchor": "stretch"},
            "components": {"Image": {"color": "#00000001"}, "ShopPanel": comp},
            "children": [backdrop, strip, top, compact_view, area, boosts_view]}


dump("prefabs/popups/BuyEnergyPopup.json", energy_popup())
dump("prefabs/popups/BuyDiamondPopup.json", diamond_popup())
dump("prefabs/popups/BoostersSalesPopup.json", boost_sale_popup())
dump("prefabs/popups/BoosterPackPopup.json", booster_pack_popup())
dump("prefabs/popups/StreakCutPopup.json", streak_cut_popup())
dump("prefabs/panels/ShopPanel.json", shop_panel())
