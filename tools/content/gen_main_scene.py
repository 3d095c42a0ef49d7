#!/usr/bin/env python3
"""Writes the map screen's scene "Main": the header, the side-button column, the drop-down menu, the
corner buttons, the flying reward icon and the input mask. The map itself is added at run time."""
import json
import os
import sys

sys.dont_write_bytecode = True  # keep tools/content free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import outcheck  # noqa: E402

outcheck.check_if_asked(__file__)
REPO = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(REPO, "assets")
P = "Canvas/MainPanel/"
A = "prefabs/mainpanel/"


def text(size, color="#FFFFFF", align="MiddleCenter", **kw):
    d = {"text": "", "fontSize": size, "alignment": align, "color": color, "raycastTarget": False,
         "outlineColor": "#5B3A2E", "outlineWidth": 2}
    d.update(kw)
    return d


def label(key, size=20, y=-44):
    return {"name": "Label", "rect": {"anchor": "center", "pos": [0, y], "size": [124, size + 10]},
            "components": {"Text": text(size, resizeTextForBestFit=True, resizeTextMinSize=12,
                                        resizeTextMaxSize=size),
                           "LocalText": {"key": key}}}


def picture(icon, size=84, y=6):
    return {"name": "Picture", "rect": {"anchor": "center", "pos": [0, y], "size": [size, size]},
            "components": {"Image": {"sprite": A + icon, "raycastTarget": False}}}


def round_button(name, icon, key, method, path, extra_before=(), extra_after=(), size=116, active=True):
    node = {"name": name, "rect": {"anchor": "center", "size": [size, size + 8]},
            "components": {"Image": {"sprite": A + "side_frame", "raycastTarget": True,
                                     "alphaHitTestMinimumThreshold": 0.3},
                           "Button": {"transition": "None",
                                      "onClick": {"target": "Canvas/MainPanel", "method": method}},
                           "ButtonAnim": {}},
            "children": list(extra_before) + [picture(icon, size * 0.72, size * 0.05)] + list(extra_after) +
                        [label(key, 20 if size > 90 else 14, -size * 0.38)]}
    if not active:
        node["active"] = False
    return node


def timer():
    # The first text of a timed button is its countdown.
    return {"name": "Timer", "rect": {"anchor": "center", "pos": [0, 46], "size": [124, 28]},
            "components": {"Text": text(20, "#FFF3B0")}}


SIDE = [  # field, icon, label key, action, extras
    ("btn_Daily", "icon_daily", "side_daily", "OnDailyClick", "plain"),
    ("btn_Bank", "icon_bank", "side_bank", "OnBankClick", "bank"),
    ("btn_FreeDiamonds", "icon_free_diamonds", "side_free_diamonds", "OnFreeDiamondClick", "plain"),
    ("btn_Newcommer", "icon_newcomer", "side_newcomer", "OnNewcommerClick", "timer"),
    ("btn_SpecailGift", "icon_special_gift", "side_special_gift", "OnSpecialGiftClick", "timer"),
    ("btn_GrandSale", "icon_grand_sale", "side_grand_sale", "OnGrandSaleClick", "plain"),
    ("btn_RemoveAd", "icon_remove_ad", "side_remove_ad", "OnRemoveAdClick", "plain"),
    ("btn_StreakChallenge", "icon_streak", "side_streak", "OnStreakChallengeClick", "streak"),
    ("btn_JuicyFruit", "icon_juicy_fruit", "side_juicy_fruit", "OnJuicyFruitsClick", "timer"),
    ("btn_VIP", "icon_vip", "side_vip", "OnVIPClick", "plain"),
    ("btn_DinnerPeak", "icon_dinner_peak", "side_dinner_peak", "OnDinnerPeakClick", "timer"),
    ("btn_HappyShopping", "icon_happy_shopping", "side_happy_shopping", "OnHappyShoppingClick", "timer"),
    ("btn_GoldPass", "icon_gold_pass", "side_gold_pass", "OnGoldPassClick", "gold"),
    ("btn_Task", "icon_task", "side_task", "OnTaskClick", "task"),
    ("btn_DeliciousPack", "icon_delicious_pack", "side_delicious_pack", "OnDeliciousPackClick", "plain"),
]


def side_button(field, icon, key, method, kind):
    path = P + "ButtonScroll/Viewport/Content/" + field
    before, after = [], []
    if kind == "timer":
        before = [timer()]
    elif kind == "bank":
        before = [{"name": "Rotate", "active": False, "rect": {"anchor": "center", "size": [150, 150]},
                   "components": {"Image": {"sprite": "common/glow", "raycastTarget": False},
                                  "SelfRotata": {"rotateSpeed": 60}}}]
        after = [{"name": "FillBack", "rect": {"anchor": "center", "pos": [0, -22], "size": [96, 20]},
                  "components": {"Image": {"sprite": "common/bar_back", "type": "Sliced", "raycastTarget": False}}},
                 {"name": "Fill", "rect": {"anchor": "center", "pos": [0, -22], "size": [96, 20]},
                  "components": {"Image": {"sprite": A + "bank_fill", "type": "Filled", "fillMethod": "Horizontal",
                                           "fillAmount": 0, "raycastTarget": False}}},
                 {"name": "Text", "rect": {"anchor": "center", "pos": [0, -22], "size": [110, 24]},
                  "components": {"Text": text(16)}}]
    elif kind == "streak":
        before = [{"name": "Text_Timer", "rect": {"anchor": "center", "pos": [0, 46], "size": [124, 28]},
                   "components": {"Text": text(20, "#FFF3B0")}}]
        after = [{"name": "Text_Count", "rect": {"anchor": "center", "pos": [0, -2], "size": [40, 30]},
                  "components": {"Text": text(24)}}]
    elif kind == "task":
        after = [{"name": "Icon", "active": False, "rect": {"anchor": "center", "pos": [40, 40], "size": [36, 36]},
                  "components": {"Image": {"sprite": "common/badge_red", "raycastTarget": False}}}]
    elif kind == "gold":
        after = [{"name": "Badge", "active": False, "rect": {"anchor": "center", "pos": [40, 40], "size": [36, 36]},
                  "components": {"Image": {"sprite": "common/badge_red", "raycastTarget": False}}}]
    return round_button(field, icon, key, method, path, before, after, active=kind != "gold")


def corner_button(name, icon, key, method, anchor, pos, size=104):
    b = round_button(name, icon, key, method, "", size=size)
    b["rect"] = {"anchor": anchor, "pos": pos, "size": [size, size + 8]}
    return b


def counter(name, icon, field, x, icon_name, extra=()):
    return {"name": name, "rect": {"anchor": "top", "pos": [x, -41], "size": [200, 56]},
            "components": {"Image": {"sprite": A + "header_plate", "type": "Sliced", "raycastTarget": False}},
            "children": [
                {"name": icon_name, "rect": {"anchor": "left", "pos": [6, 0], "size": [64, 64]},
                 "components": {"Image": {"sprite": icon, "raycastTarget": False}}},
                {"name": field, "rect": {"anchor": "stretch", "pos": [22, 0]},
                 "components": {"Text": text(30, text="0")}}] + list(extra)}


T = P + "Top/"
energy = counter("EnergyBar", "common/energy", "text_EnergyCount", 140, "Icon", [
    {"name": "text_InfiEnergyTimer", "active": False, "rect": {"anchor": "stretch", "pos": [22, 0]},
     "components": {"Text": text(24, text="")}},
    {"name": "btn_AddEnergy", "rect": {"anchor": "right", "pos": [-4, 0], "size": [48, 48]},
     "components": {"Image": {"sprite": "prefabs/popups/btn_add", "raycastTarget": True},
                    "Button": {"onClick": {"target": T + "EnergyBar", "method": "OnAddEnergyClick"}}}}])
energy["components"]["EnergyBar"] = {
    "text_EnergyCount": T + "EnergyBar/text_EnergyCount", "text_InfiEnergyTimer": T + "EnergyBar/text_InfiEnergyTimer",
    "icon": T + "EnergyBar/Icon", "energy": "common/energy", "infiEnergy": "rewardicons/InifLife",
    "btn_AddEnergy": T + "EnergyBar/btn_AddEnergy"}

header = {"name": "Top", "rect": {"anchor": "top-stretch", "pivot": [0.5, 1], "pos": [0, 0], "size": [0, 96]},
          "components": {"TopBar": {"expBar": T + "LevelBar", "coinBar": T + "CoinBar", "diamondBar": T + "DiamondBar",
                                    "energyBar": T + "EnergyBar"}},
          "children": [
    {"name": "LevelBar", "rect": {"anchor": "top", "pos": [-500, -41], "size": [190, 40]},
     "components": {"Image": {"sprite": "common/bar_back", "type": "Sliced", "raycastTarget": False}},
     "children": [
         {"name": "fill_Exp", "rect": {"anchor": "stretch", "pos": [14, 0], "size": [-28, -12]},
          "components": {"Image": {"sprite": "common/bar_fill_blue", "type": "Filled", "fillMethod": "Horizontal",
                                   "fillAmount": 0, "raycastTarget": False}}},
         {"name": "text_exp", "rect": {"anchor": "stretch", "pos": [30, 0]},
          "components": {"Text": text(24, text="0/250")}},
         {"name": "Star", "rect": {"anchor": "left", "pos": [-4, 0], "size": [84, 84]},
          "components": {"Image": {"sprite": "common/star_on", "raycastTarget": False}},
          "children": [{"name": "text_Level", "rect": {"anchor": "stretch", "pos": [0, -4]},
                        "components": {"Text": text(30, text="1")}}]}]},
    counter("DiamondBar", "common/diamond", "text_Diamond", -276, "Icon"),
    counter("CoinBar", "common/coin", "text_Coins", -66, "Icon"),
    energy,
]}

side_scroll = {"name": "ButtonScroll", "rect": {"anchor": "top-right", "pivot": [0.5, 1], "pos": [-80, -150],
                                                "size": [136, 392]},
               "components": {"ScrollRect": {"content": P + "ButtonScroll/Viewport/Content",
                                             "viewport": P + "ButtonScroll/Viewport",
                                             "horizontal": False, "vertical": True, "movementType": "Elastic"}},
               "children": [
                   {"name": "Viewport", "rect": {"anchor": "stretch"},
                    "components": {"Image": {"color": "#FFFFFF00", "raycastTarget": True}, "RectMask2D": {}},
                    "children": [
                        {"name": "Content", "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                                     "pos": [0, 0], "size": [0, 392]},
                         "components": {"GridLayoutGroup": {"cellSize": [124, 124], "spacing": [0, 10],
                                                            "constraint": "FixedColumnCount",
                                                            "constraintCount": 1},
                                        "ContentSizeFitter": {"verticalFit": "PreferredSize"}},
                         "children": [side_button(*row) for row in SIDE]}]}]}

arrows = {"name": "ScrollArrows", "active": False, "rect": {"anchor": "top-right", "pivot": [0.5, 1],
                                                            "pos": [-80, -122], "size": [64, 448]},
          "children": [
              {"name": "Up", "rect": {"anchor": "top", "pos": [0, 0], "size": [48, 28]},
               "components": {"Image": {"sprite": A + "arrow_up", "raycastTarget": False}}},
              {"name": "Down", "rect": {"anchor": "bottom", "pos": [0, 0], "size": [48, 28], "rotation": 180},
               "components": {"Image": {"sprite": A + "arrow_up", "raycastTarget": False}}}]}

dropdown = {"name": "tog_DropDown", "rect": {"anchor": "top-right", "pos": [-64, -52], "size": [96, 96]},
            "components": {"Image": {"sprite": A + "side_frame", "raycastTarget": True},
                           "Toggle": {"transition": "None"},
                           "DropDown": {"content": P + "tog_DropDown/Content"}},
            "children": [
                picture("icon_menu", 64, 0),
                {"name": "Content", "active": False, "rect": {"anchor": "bottom", "pivot": [0.5, 1], "pos": [0, -8],
                                                              "size": [75, 190]},
                 "components": {"Image": {"sprite": "common/panel", "type": "Sliced", "raycastTarget": True},
                                "GridLayoutGroup": {"cellSize": [72, 80], "spacing": [0, 6],
                                                    "padding": [2, 2, 8, 8],
                                                    "constraint": "FixedColumnCount", "constraintCount": 1}},
                 "children": [
                     round_button("btn_Setting", "icon_setting", "menu_settings", "OnSettingClick", "", size=72),
                     round_button("btn_Debug", "icon_debug", "menu_debug", "OnDebugModeClick", "", size=72)]}]}

# The map drawer: a full-screen catcher of taps (live only while the panel is out) holding the panel,
# which waits just past the right edge and slides in over the corner buttons.
M = P + "MapBar/MapScroll/"
MAP_BUTTONS = ["prefabs/maps/map0/map_button_0", "prefabs/maps/map1/map_button_locked_1",
               "prefabs/maps/map1/map_button_coming"]


def map_button(i, sprite):
    return {"name": "btn_Map%d" % i, "rect": {"anchor": "center", "size": [220, 154]},
            "components": {"Image": {"sprite": sprite, "preserveAspect": True, "raycastTarget": True},
                           "Button": {"transition": "Scale",
                                      "onClick": {"target": P + "MapBar", "method": "LoadMap", "args": [i]}}}}


map_bar = {"name": "MapBar", "rect": {"anchor": "stretch"},
           "components": {"Image": {"color": "#00000000", "raycastTarget": False},
                          "MapBar": {"mapScroll": P + "MapBar/MapScroll",
                                     "unlockedSp": ["prefabs/maps/map0/map_button_0", "prefabs/maps/map1/map_button_1"],
                                     "lockedSp": ["prefabs/maps/map0/map_button_locked_0",
                                                  "prefabs/maps/map1/map_button_locked_1"],
                                     "comingSoon": "prefabs/maps/map1/map_button_coming"}},
           "children": [
               {"name": "MapScroll", "active": False,
                "rect": {"anchorMin": [1, 0.5], "anchorMax": [1, 0.5], "pivot": [0, 0.5], "pos": [0, 0],
                         "size": [300, 720]},
                "components": {"Image": {"sprite": "prefabs/mainpanel/drawer_panel", "type": "Sliced",
                                         "raycastTarget": True},
                               "ScrollRect": {"content": M + "Viewport/Content", "viewport": M + "Viewport",
                                              "horizontal": False, "vertical": True, "movementType": "Elastic"}},
                "children": [
                    {"name": "Title", "rect": {"anchor": "top", "pos": [12, -52], "size": [240, 56]},
                     "components": {"Text": text(36), "LocalText": {"key": "main_maps"}}},
                    {"name": "Viewport", "rect": {"anchor": "stretch", "pos": [12, -40], "size": [-40, -110]},
                     "components": {"Image": {"color": "#FFFFFF00", "raycastTarget": False}, "RectMask2D": {}},
                     "children": [
                         {"name": "Content", "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                                      "pos": [0, 0], "size": [0, 540]},
                          "components": {"GridLayoutGroup": {"cellSize": [220, 154], "spacing": [0, 22],
                                                             "padding": [0, 0, 10, 10],
                                                             "childAlignment": "UpperCenter",
                                                             "constraint": "FixedColumnCount", "constraintCount": 1},
                                         "ContentSizeFitter": {"verticalFit": "PreferredSize"}},
                          "children": [map_button(i, sp) for i, sp in enumerate(MAP_BUTTONS)]}]}]}]}

panel_refs = {"mask": P + "Mask", "rewardIcon": P + "RewardIcon", "expSp": "common/star_on",
              "text_exp": P + "Top/LevelBar/text_exp", "fill_Exp": P + "Top/LevelBar/fill_Exp",
              "text_Level": P + "Top/LevelBar/Star/text_Level", "text_Coins": P + "Top/CoinBar/text_Coins",
              "text_Diamond": P + "Top/DiamondBar/text_Diamond", "coinTarget": P + "Top/CoinBar/Icon",
              "buttonScroll": P + "ButtonScroll", "tog_DropDown": P + "tog_DropDown",
              "btn_Debug": P + "tog_DropDown/Content/btn_Debug", "scrollArrows": P + "ScrollArrows",
              "bankProgress": A + "bank_fill", "bankFull": A + "bank_full",
              "goldPassAnim": P + "ButtonScroll/Viewport/Content/btn_GoldPass/Badge", "_mapBar": P + "MapBar"}
for row in SIDE:
    panel_refs[row[0]] = P + "ButtonScroll/Viewport/Content/" + row[0]

scene = {"children": [
    {"name": "Canvas", "rect": {"anchor": "stretch"}, "components": {"Canvas": {}}, "children": [
        {"name": "MainPanel", "rect": {"anchor": "stretch"},
         "components": {"Image": {"color": "#8CCB6A", "raycastTarget": False}, "MainPanel": panel_refs},
         "children": [
             header, side_scroll, arrows, dropdown,
             corner_button("btn_MapList", "icon_maps", "main_maps", "OnMapListClick", "bottom-right", [-200, 76]),
             corner_button("btn_Shop", "icon_shop", "main_shop", "OnShowShopClick", "bottom-right", [-76, 76]),
             map_bar,
             {"name": "RewardIcon", "active": False, "rect": {"anchor": "center", "size": [60, 60]},
              "components": {"Image": {"sprite": "common/coin", "raycastTarget": False}}},
             {"name": "Mask", "active": False, "rect": {"anchor": "stretch"},
              "components": {"Image": {"color": "#00000000", "raycastTarget": True}}}]}]}]}

with open(os.path.join(ROOT, "scenes/Main.json"), "w") as f:
    f.write(json.dumps(scene, indent=1) + "\n")

# The coming-soon notice: a board that pops in over the map and goes by itself, never blocking a tap.
notice = {
    "name": "ResCommingPopup", "rect": {"anchor": "stretch"},
    "components": {"AutoDestroy": {"time": 2.2}},
    "children": [
        {"name": "Bar", "rect": {"anchor": "center", "pos": [0, 40], "size": [560, 250]},
         "components": {"Image": {"sprite": "common/popup_frame", "type": "Sliced", "raycastTarget": False}},
         "children": [
             {"name": "Ribbon", "rect": {"anchor": "top", "pos": [0, -6], "size": [400, 90]},
              "components": {"Image": {"sprite": "common/popup_ribbon", "type": "Sliced", "raycastTarget": False}},
              "children": [{"name": "Title", "rect": {"anchor": "stretch", "pos": [0, 6]},
                            "components": {"Text": text(36), "LocalText": {"key": "res_coming_title"}}}]},
             {"name": "Sign", "rect": {"anchor": "left", "pos": [100, -30], "size": [130, 120]},
              "components": {"Image": {"sprite": "prefabs/maps/map1/coming_soon_sign", "raycastTarget": False}}},
             {"name": "Text", "rect": {"anchor": "center", "pos": [70, -34], "size": [330, 150]},
              "components": {"Text": text(26, "#5B3A2E", outlineWidth=0, resizeTextForBestFit=True, resizeTextMinSize=16, resizeTextMaxSize=26), "LocalText": {"key": "res_coming_text"}}}]}]}

with open(os.path.join(ROOT, "prefabs/popups/ResCommingPopup.json"), "w") as f:
    f.write(json.dumps(notice, indent=1) + "\n")
