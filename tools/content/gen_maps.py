#!/usr/bin/env python3
"""Writes the map templates: Map0 (the first four restaurants) and Map1 (four coming-soon houses),
each a horizontal scroll view with one house per restaurant on a path."""
import json
import os

import sys

sys.dont_write_bytecode = True  # keep tools/content free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import outcheck  # noqa: E402

outcheck.check_if_asked(__file__)
REPO = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(REPO, "assets")

# Houses stand on the path at these x (from the content's left edge), 300x300 each.
XS = (320, 960, 1600, 2240)
NAMES = {0: "Sunny Side Diner", 1: "Hot Dog Stand", 2: "Sweet Bakery", 3: "Noodle House",
         4: "Seafood Shack", 5: "Pizza Oven", 6: "Okonomiyaki Grill", 7: "Beer Garden"}


def text(size, color="#FFFFFF", **kw):
    d = {"text": "", "fontSize": size, "alignment": "MiddleCenter", "color": color, "raycastTarget": False,
         "outlineColor": "#5B3A2E", "outlineWidth": 2}
    d.update(kw)
    return d


def house(folder, total, n, x, coming):
    s = "prefabs/maps/%s/" % folder
    path = "Viewport/Content/House%d" % total
    bar = {"name": "KeyBar", "rect": {"anchor": "center", "pos": [0, -170], "size": [220, 64]},
           "components": {"Image": {"sprite": s + ("keybar_coming" if coming else "keybar_locked"),
                                    "raycastTarget": False}},
           "children": [
               {"name": "Text_Key", "active": False,
                "rect": {"anchor": "center", "pos": [30, 0], "size": [150, 50]},
                "components": {"Text": text(30, text="0/0")}},
               {"name": "Text_Open", "active": False,
                "rect": {"anchor": "center", "pos": [30, 0], "size": [150, 50]},
                "components": {"Text": text(30), "LocalText": {"key": "map_open"}}}]}
    if coming:
        bar["children"].append(
            {"name": "Text_Soon", "rect": {"anchor": "center", "pos": [30, 0], "size": [150, 50]},
             "components": {"Text": text(24), "LocalText": {"key": "map_coming_soon"}}})
    sign = {"name": "NamePlate", "rect": {"anchor": "center", "pos": [0, 150], "size": [260, 56]},
            "components": {"Image": {"sprite": "common/popup_ribbon", "type": "Sliced", "raycastTarget": False}},
            "children": [{"name": "Name", "rect": {"anchor": "stretch", "pos": [0, 4]},
                          "components": {"Text": text(24, resizeTextForBestFit=True, resizeTextMinSize=14,
                                                      resizeTextMaxSize=24),
                                         "LocalText": {"key": NAMES[total]}}}]}
    anim = {"name": "Anim", "active": False, "rect": {"anchor": "center", "size": [420, 420]},
            "components": {"Image": {"sprite": "common/glow", "raycastTarget": False},
                           "SelfRotata": {"rotateSpeed": 90}}}
    return {"name": "House%d" % total,
            "rect": {"anchor": "center", "pos": [x - 1280, -60], "size": [300, 300]},
            "components": {
                "Image": {"sprite": s + ("house_locked_%d" % n if coming else "house_%d" % n),
                          "raycastTarget": True, "alphaHitTestMinimumThreshold": 0.5},
                "Button": {"transition": "None", "onClick": {"target": path, "method": "OnHouseClick"}},
                "ButtonAnim": {},
                "HouseView": {"houseIndex": total, "newImage": s + "house_%d" % n,
                              "keyBar": path + "/KeyBar", "anim": path + "/Anim",
                              "lockedSprite": s + "keybar_locked", "unlockSprite": s + "keybar_open",
                              "lockedRes": s + "house_locked_%d" % n, "unlockRes": s + "house_%d" % n,
                              "commingSp": s + "keybar_coming"}},
            "children": [anim, sign, bar]}


def map_doc(index, folder, first_total, house_numbers, coming, extra):
    s = "prefabs/maps/%s/" % folder
    houses = [house(folder, first_total + i, n, x, coming) for i, (n, x) in enumerate(zip(house_numbers, XS))]
    return {
        "name": "Map%d" % index,
        "rect": {"anchor": "stretch"},
        "components": {"ScrollRect": {"content": "Viewport/Content", "viewport": "Viewport", "horizontal": True,
                                      "vertical": False, "movementType": "Clamped"},
                       "MapView": {}},
        "children": [
            {"name": "Viewport", "rect": {"anchor": "stretch"},
             "components": {"Image": {"sprite": s + "%s_background" % folder, "color": "#FFFFFF00",
                                      "raycastTarget": True},
                            "RectMask2D": {}},
             "children": [
                 {"name": "Content", "rect": {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "pivot": [0, 0.5],
                                              "pos": [0, 0], "size": [2560, 720]},
                  "children": [
                      {"name": "Background", "rect": {"anchor": "stretch"},
                       "components": {"Image": {"sprite": s + "%s_background" % folder, "raycastTarget": False}}},
                  ] + extra + houses}]}]}


def write(doc):
    with open(os.path.join(ROOT, "prefabs/maps/%s.json" % doc["name"]), "w") as f:
        f.write(json.dumps(doc, indent=1) + "\n")


# Map 0: the breakfast diner, the hot dog stand, the bakery and the noodle house (restaurants 0-3).
write(map_doc(0, "map0", 0, (0, 1, 2, 3), False, []))
# Map 1: restaurants 4-7, not open for play yet: every house is coming soon.
write(map_doc(1, "map1", 4, (1, 2, 3, 4), True, [
    {"name": "ComingSoon", "rect": {"anchor": "center", "pos": [-1160, -150], "size": [240, 220]},
     "components": {"Image": {"sprite": "prefabs/maps/map1/coming_soon_sign", "raycastTarget": False}}}]))
