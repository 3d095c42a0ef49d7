#!/usr/bin/env python3
"""Writes the map screen's restaurant unlock popup and settings popup templates
(assets/prefabs/popups/NewRestaurantPopup.json and SettingPopup.json)."""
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


def ribbon(key):
    return node("Ribbon", (0, 6), (460, 104), {"Image": image("common/popup_ribbon", True)},
                [{"name": "Title", "rect": {"anchor": "stretch", "pos": [0, 8]},
                  "components": {"Text": text(42, outline="#8A3A12", horizontalOverflow="Overflow"),
                                 "LocalText": {"key": key}}}], anchor="top")


def close_button(x, y):
    return node("btn_Close", (x, y), (84, 84), {"Image": image("common/btn_close", raycast=True),
                                                 "Button": {"transition": "Scale"}})


def big_button(name, sprite, key, outline, pos, active=True):
    return node(name, pos, (250, 92), {"Image": image(sprite, True, True), "Button": {}, "ButtonAnim": {}},
                [{"name": "Text", "rect": {"anchor": "stretch", "pos": [0, 4]},
                  "components": {"Text": text(36, outline=outline, horizontalOverflow="Overflow"),
                                 "LocalText": {"key": key}}}], active=active)


def mask():
    return {"name": "Mask", "active": False, "rect": {"anchor": "stretch"},
            "components": {"Image": {"color": "#00000000", "raycastTarget": True}}}


def popup(name, fields, bar):
    refs = {"bar": "Bar", "mask": "Mask", "btn_Close": "Bar/btn_Close"}
    refs.update(fields)
    return {"name": name, "rect": {"anchor": "stretch"},
            "components": {"Image": {"color": "#1B0F08B8"}, name: refs},
            "children": [bar, mask()]}


# The unlock popup: the house on a glow, the key count on a plate, Find or Open beneath.
unlock_bar = node("Bar", (0, -10), (620, 540), {"Image": image("common/popup_frame", True, True)}, [
    ribbon("newres_title"),
    node("Glow", (0, 40), (330, 330), {"Image": image("common/glow", color="#FFFFFFC0")}),
    node("House", (0, 48), (270, 270), {"Image": image("prefabs/maps/map0/house_1", preserveAspect=True)}),
    node("Keys", (0, -118), (230, 62), {"Image": image("prefabs/mainpanel/header_plate", True)}, [
        node("Icon", (8, 2), (70, 70), {"Image": image("common/key", preserveAspect=True)}, anchor="left"),
        {"name": "Text", "rect": {"anchor": "stretch", "pos": [30, 0], "size": [-60, 0]},
         "components": {"Text": text(34, outline="#2D1C16", horizontalOverflow="Overflow", supportRichText=True)}}]),
    big_button("btn_Find", "common/btn_yellow", "newres_find", "#9A5A00", (0, -212)),
    big_button("btn_Open", "common/btn_green", "newres_open", "#1E6B22", (0, -212), active=False),
    close_button(282, 222)])
unlock = popup("NewRestaurantPopup", {"btn_Find": "Bar/btn_Find", "btn_Open": "Bar/btn_Open",
                                      "text_Key": "Bar/Keys/Text"}, unlock_bar)


def switch_row(name, field, icon, key, y):
    return node(name, (0, y), (520, 90), None, [
        node("Icon", (-214, 0), (78, 78), {"Image": image(POP + icon, preserveAspect=True)}),
        node("Label", (-20, 0), (280, 60), {"Text": text(32, "#5B3A2E", "MiddleLeft", outline=None,
                                                           resizeTextForBestFit=True, resizeTextMinSize=18,
                                                           resizeTextMaxSize=32),
                                             "LocalText": {"key": key}}),
        node(field, (190, 0), (124, 66), {"Image": image("common/toggle_off", raycast=True),
                                          "Toggle": {"transition": "None", "isOn": True,
                                                     "graphic": "Bar/%s/%s/On" % (name, field)}},
             [{"name": "On", "rect": {"anchor": "stretch"},
               "components": {"Image": image("common/toggle_on")}}])])


setting_bar = node("Bar", (0, -10), (620, 560), {"Image": image("common/popup_frame", True, True)}, [
    ribbon("menu_settings"),
    switch_row("Music", "tog_Music", "setting_music", "setting_music", 130),
    switch_row("Effect", "tog_Effect", "setting_effect", "setting_effect", 35),
    switch_row("Vibrate", "tog_Vibrate", "setting_vibrate", "setting_vibrate", -60),
    node("Discard", (0, -170), (520, 110), None, [
        node("Label", (-90, 0), (320, 80), {"Text": text(30, "#5B3A2E", "MiddleLeft", outline=None,
                                                           resizeTextForBestFit=True, resizeTextMinSize=18,
                                                           resizeTextMaxSize=30),
                                             "LocalText": {"key": "setting_discard"}}),
        node("btn_DiscardMode", (170, 0), (150, 108), {"Image": image("common/btn_blue", True, True),
                                                       "Button": {}, "ButtonAnim": {}},
             [node("Icon", (0, 4), (92, 92), {"Image": image(POP + "discard_two", preserveAspect=True)})])]),
    close_button(282, 232)])
setting = popup("SettingPopup", {"tog_Music": "Bar/Music/tog_Music", "tog_Effect": "Bar/Effect/tog_Effect",
                                 "tog_Vibrate": "Bar/Vibrate/tog_Vibrate",
                                 "btn_DiscardMode": "Bar/Discard/btn_DiscardMode",
                                 "discardImg": [POP + "discard_two", POP + "discard_three"]}, setting_bar)

for name, tree in (("NewRestaurantPopup", unlock), ("SettingPopup", setting)):
    with open(os.path.join(ROOT, POP + name + ".json"), "w") as f:
        f.write(json.dumps(tree, indent=1) + "\n")
