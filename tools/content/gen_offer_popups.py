#!/usr/bin/env python3
"""Writes the popups of the map screen's queue that this folder owns: the piggy bank, the rating
prompt and the returning-player gift (assets/prefabs/popups/BankPopup.json, RatePopup.json,
ReturnRewardPopup.json)."""
import json
import os
import sys

sys.dont_write_bytecode = True  # keep tools/content free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import outcheck  # noqa: E402
from tmpl import image, node, text  # noqa: E402

outcheck.check_if_asked(__file__)
REPO = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(REPO, "assets")
POP = "prefabs/popups/"


def label(name, key, pos, size, font, color="#5B3A2E", outline=None, align="MiddleCenter"):
    return node(name, pos, size, {"Text": text(font, color, align, outline=outline, resizeTextForBestFit=True,
                                               resizeTextMinSize=16, resizeTextMaxSize=font),
                                  "LocalText": {"key": key}})


def value(name, pos, size, font, initial="", color="#FFFFFF", outline="#5B3A2E", align="MiddleCenter"):
    return node(name, pos, size, {"Text": text(font, color, align, outline=outline, text=initial,
                                               horizontalOverflow="Overflow")})


def ribbon(key):
    return node("Ribbon", (0, 6), (460, 104), {"Image": image("common/popup_ribbon", True)},
                [{"name": "Title", "rect": {"anchor": "stretch", "pos": [0, 8]},
                  "components": {"Text": text(42, outline="#8A3A12", horizontalOverflow="Overflow"),
                                 "LocalText": {"key": key}}}], anchor="top")


def button(name, sprite, key, outline, pos, size=(250, 92), font=36):
    return node(name, pos, size, {"Image": image(sprite, True, True), "Button": {}, "ButtonAnim": {}},
                [{"name": "Text", "rect": {"anchor": "stretch", "pos": [0, 4]},
                  "components": {"Text": text(font, outline=outline, horizontalOverflow="Overflow"),
                                 "LocalText": {"key": key}}}])


def close_button(x, y):
    return node("btn_Close", (x, y), (84, 84), {"Image": image("common/btn_close", raycast=True),
                                                 "Button": {"transition": "Scale"}})


def popup(name, fields, bar, close=True):
    refs = {"bar": "Bar", "mask": "Mask"}
    if close:
        refs["btn_Close"] = "Bar/btn_Close"
    refs.update(fields)
    return {"name": name, "rect": {"anchor": "stretch"},
            "components": {"Image": {"color": "#1B0F08B8"}, name: refs},
            "children": [bar, {"name": "Mask", "active": False, "rect": {"anchor": "stretch"},
                               "components": {"Image": {"color": "#00000000", "raycastTarget": True}}}]}


# The piggy bank: the pig on the left, the countdown and the pot on the right, the bar with its
# middle mark below, the take button at the bottom.
bank_bar = node("Bar", (0, -10), (800, 560), {"Image": image("common/popup_frame", True, True)}, [
    ribbon("bank_title"),
    node("icon_Full", (-190, 50), (330, 330), {"Image": image("common/glow", color="#FFFFFFD0")}, active=False),
    node("pig_null", (-190, 50), (260, 260), {"Image": image(POP + "bank_pig_empty", preserveAspect=True)}),
    node("pig_full", (-190, 50), (260, 260), {"Image": image(POP + "bank_pig_full", preserveAspect=True)},
         active=False),
    node("Timer", (170, 150), (270, 56), {"Image": image("prefabs/mainpanel/header_plate", True)}, [
        node("Icon", (6, 2), (60, 60), {"Image": image("common/clock", preserveAspect=True)}, anchor="left"),
        value("text_Timer", (24, 0), (200, 50), 30, "36:00:00")]),
    node("diamondGet", (170, 70), (270, 80), None, [
        value("Text", (30, 0), (180, 70), 48, "0", outline="#2A78C4"),
        node("Icon", (-90, 0), (80, 80), {"Image": image("common/diamond", preserveAspect=True)})]),
    node("iconLost", (110, 4), (56, 56), {"Image": image(POP + "bank_overflow", preserveAspect=True)},
         active=False),
    node("diamondLost", (200, 4), (140, 50), None, [
        value("Text_Num", (0, 0), (140, 50), 32, "0", color="#F2574B", outline="#FFFFFF")], active=False),
    label("Hint", "bank_hint", (170, -46), (300, 60), 24),
    node("FillBack", (0, -130), (500, 40), {"Image": image("common/bar_back", True)}, [
        {"name": "Fill", "rect": {"anchor": "stretch", "pos": [0, 0], "size": [-10, -10]},
         "components": {"Image": image("common/bar_fill_yellow", type="Filled", fillMethod="Horizontal",
                                       fillAmount=0)}},
        node("Middle", (50, 31.1), (60, 40), None, [
            node("Tick", (0, -26), (6, 30), {"Image": {"color": "#5B3A2E", "raycastTarget": False}}),
            value("text_middle", (0, 0), (60, 36), 26, "20")]),
        node("Total", (40, 0), (70, 40), None, [value("text_Total", (0, 0), (70, 36), 28, "30")], anchor="right")]),
    node("btn_Buy", (0, -215), (280, 92), {"Image": image("common/btn_grey", True, True), "Button": {},
                                          "ButtonAnim": {}},
         [{"name": "Text", "rect": {"anchor": "stretch", "pos": [0, 4]},
           "components": {"Text": text(36, outline="#5D5D57", horizontalOverflow="Overflow")}}]),
    node("btn_Help", (-345, 230), (70, 70), {"Image": image(POP + "bank_help", raycast=True),
                                           "Button": {"transition": "Scale"}}),
    close_button(372, 232)])
bank = popup("BankPopup", {
    "text_Timer": "Bar/Timer/text_Timer", "btn_Help": "Bar/btn_Help", "pig_null": "Bar/pig_null",
    "pig_full": "Bar/pig_full", "diamondGet": "Bar/diamondGet", "iconLost": "Bar/iconLost",
    "diamondLost": "Bar/diamondLost", "fill": "Bar/FillBack/Fill", "text_middle": "Bar/FillBack/Middle/text_middle",
    "text_Total": "Bar/FillBack/Total/text_Total", "icon_Full": "Bar/icon_Full", "btn_Buy": "Bar/btn_Buy",
    "greyBtn": "common/btn_grey", "greenBtn": "common/btn_green"}, bank_bar)

# The rating prompt: the cook with five stars, Later or Rate.
rate_bar = node("Bar", (0, -10), (640, 470), {"Image": image("common/popup_frame", True, True)}, [
    ribbon("rate_title"),
    node("Girl", (-185, -10), (190, 266), {"Image": image(POP + "win_girl", preserveAspect=True)}),
    node("Stars", (95, 80), (330, 64), None,
         [node("Star%d" % i, (-132 + 66 * i, 0), (60, 60), {"Image": image("common/star_on", preserveAspect=True)})
          for i in range(5)]),
    label("Text", "rate_text", (95, -10), (330, 110), 32),
    button("btn_Cancel", "common/btn_grey", "rate_later", "#5D5D57", (-140, -178), (220, 86), 32),
    button("btn_Rate", "common/btn_green", "rate_rate", "#1E6B22", (140, -178), (220, 86), 32)])
rate = popup("RatePopup", {"btn_Cancel": "Bar/btn_Cancel", "btn_Rate": "Bar/btn_Rate"}, rate_bar, close=False)

# The returning-player gift: the package of this return, then Claim (the only way on).
ret_bar = node("Bar", (0, -10), (620, 500), {"Image": image("common/popup_frame", True, True)}, [
    ribbon("return_title"),
    label("Text", "return_text", (0, 130), (520, 60), 32),
    node("Glow", (0, 0), (320, 320), {"Image": image("common/glow", color="#FFFFFFC0")}),
    node("Icon", (0, 0), (200, 200), {"Image": image(POP + "return_gift_0", preserveAspect=True)}),
    button("btn_Claim", "common/btn_green", "return_claim", "#1E6B22", (0, -190))])
ret = popup("ReturnRewardPopup", {"btn_Claim": "Bar/btn_Claim", "rewardIcon": "Bar/Icon",
                                  "rewardSps": [POP + "return_gift_%d" % i for i in range(4)]}, ret_bar, close=False)

for name, tree in (("BankPopup", bank), ("RatePopup", rate), ("ReturnRewardPopup", ret)):
    with open(os.path.join(ROOT, POP + name + ".json"), "w") as f:
        f.write(json.dumps(tree, indent=1) + "\n")
