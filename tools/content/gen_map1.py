#!/usr/bin/env python3
"""Writes the second map's template: four coming-soon houses on a scrollable path."""
import json
import os

import sys

sys.dont_write_bytecode = True  # keep tools/content free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import outcheck  # noqa: E402

outcheck.check_if_asked(__file__)
REPO = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(REPO, "assets")
S = "prefabs/maps/map1/"

def img(sprite, raycast=False, **kw):
    d = {"sprite": S + sprite, "raycastTarget": raycast}
    d.update(kw)
    return d

def house(i, x):
    n = i + 1
    return {"name": "House%d" % (4 + i),
            "rect": {"anchor": "center", "pos": [x, -60], "size": [300, 300]},
            "components": {"Image": img("house_locked_%d" % n, True, alphaHitTestMinimumThreshold=0.5),
                           "Button": {"transition": "None"}},
            "children": [
                {"name": "KeyBar", "rect": {"anchor": "center", "pos": [0, -170], "size": [220, 64]},
                 "components": {"Image": img("keybar_coming")},
                 "children": [
                     {"name": "Text_Key", "active": False, "rect": {"anchor": "center", "pos": [30, 0], "size": [140, 50]},
                      "components": {"Text": {"text": "0/0", "fontSize": 28, "alignment": "MiddleCenter",
                                              "color": "#FFFFFF", "raycastTarget": False}}},
                     {"name": "Text_Open", "active": False, "rect": {"anchor": "center", "pos": [30, 0], "size": [140, 50]},
                      "components": {"Text": {"text": "", "fontSize": 28, "alignment": "MiddleCenter",
                                              "color": "#FFFFFF", "raycastTarget": False},
                                     "LocalText": {"key": "map_open"}}}]}]}

doc = {
    "name": "Map1",
    "$comment": "the second map: its houses (restaurants 4 to 7 over all maps) are shown as coming soon",
    "rect": {"anchor": "stretch"},
    "components": {"ScrollRect": {"content": "Viewport/Content", "viewport": "Viewport", "horizontal": True,
                                  "vertical": False, "movementType": "Clamped"}},
    "children": [
        {"name": "Viewport", "rect": {"anchor": "stretch"},
         "components": {"Image": {"sprite": S + "map1_background", "color": "#FFFFFF00", "raycastTarget": True},
                        "RectMask2D": {}},
         "children": [
             {"name": "Content", "rect": {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "pivot": [0, 0.5],
                                          "pos": [0, 0], "size": [2560, 720]},
              "children": [
                  {"name": "Background", "rect": {"anchor": "stretch"},
                   "components": {"Image": img("map1_background")}},
                  {"name": "ComingSoon", "rect": {"anchor": "center", "pos": [-1160, -150], "size": [240, 220]},
                   "components": {"Image": img("coming_soon_sign")}},
              ] + [house(i, x - 1280) for i, x in enumerate((320, 960, 1600, 2240))]}]}]}

# The JSON reader allows "$" keys only where the node format does; keep the comment out of the file.
doc.pop("$comment")
open(os.path.join(ROOT, "prefabs/maps/Map1.json"), "w").write(json.dumps(doc, indent=1) + "\n")
