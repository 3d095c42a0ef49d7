#!/usr/bin/env python3
"""Writes the kitchen tables (Table1..3) and order boxes (Box1..3) of restaurants 1-3."""
import json
import os
import sys

REPO = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(REPO, "assets")
OUT = os.path.join(ROOT, "prefabs/rusterant")

BARS = {"p_green": "common/cookbar_frame_green", "f_green": "common/cookbar_fill_green",
        "p_red": "common/cookbar_frame_red", "f_yellow": "common/cookbar_fill_yellow",
        "f_red": "common/cookbar_fill_red"}


class R:
    def __init__(self, r):
        self.r = r

    def s(self, name):
        return "prefabs/rusterant/restaurant%d/%s" % (self.r, name)

    def lv(self, stem):
        return [self.s("%s_%d" % (stem, i)) for i in (1, 2, 3)]

    def food(self, name):
        return "configs/foods/config%d/%s" % (self.r, name)

    def mech(self, name):
        return "configs/mechines/config%d/%s" % (self.r, name)

    def fig(self, name):
        return "prefabs/rusterant/restaurant%d/%s" % (self.r, name)


SRC = os.path.join(REPO, "src")


def registered(cls):
    for d, _, files in os.walk(SRC):
        for f in files:
            if f.endswith(".cpp") and ('Register<%s>' % cls) in open(os.path.join(d, f)).read():
                return True
    return False


def rect(pos=(0, 0), size=(0, 0), scale=None, pivot=None):
    out = {"anchor": "center", "pos": list(pos), "size": list(size)}
    if scale is not None:
        out["scale"] = scale
    if pivot is not None:
        out["pivot"] = list(pivot)
    return out


def node(name, pos=(0, 0), size=(0, 0), comps=None, children=None, active=True, scale=None, pivot=None):
    n = {"name": name}
    if not active:
        n["active"] = False
    n["rect"] = rect(pos, size, scale, pivot)
    if comps:
        n["components"] = comps
    if children:
        n["children"] = children
    return n


def image(sprite, raycast=False, **extra):
    d = {"sprite": sprite, "raycastTarget": raycast}
    d.update(extra)
    return d


def pic(name, sprite, pos=(0, 0), size=(100, 100), active=False, scale=None):
    return node(name, pos, size, {"Image": image(sprite)}, active=active, scale=scale)


def figure(name, template, pos=(0, 0), active=True, scale=None):
    n = {"template": template, "name": name, "rect": {"anchor": "center", "pos": list(pos)}}
    if scale is not None:
        n["rect"]["scale"] = scale
    if not active:
        n["active"] = False
    return n


def progress(y, width=120):
    return node("progress", (0, y), (width, 26),
                {"Image": image("common/cookbar_frame_green", type="Sliced")},
                [node("fill", (0, 0), (width - 12, 14),
                      {"Image": image("common/cookbar_fill_green", type="Filled", fillMethod="Horizontal",
                                      fillAmount=0)})], active=False)


def instant(R_, size=(160, 90)):
    return pic("instant", R_.s("food_light"), size=size)


def machine_fields(path, food, receiver=None, fly=None):
    f = {"_food": food, "progress": path + "/progress", "fill": path + "/progress/fill",
         "instantAnim": path + "/instant"}
    f.update(BARS)
    if receiver:
        f["onDeliverFood"] = {"target": receiver, "method": "OnGetFood"}
    if fly:
        f["flyObj"] = fly
    return f


def group(name, pos, size, info, children, extra=None, img=None):
    comps = {}
    if img:
        comps["Image"] = image(img, raycast=True)
    comps["MechineMgr"] = {"_mechineInfo": info}
    if extra:
        comps["MechineMgr"].update(extra)
    return node(name, pos, size, comps, children)


def xs(n, spacing):
    return [(i - (n - 1) / 2) * spacing for i in range(n)]


# ------------------------------------------------------------------ cook machines

def sausage(R_, g, i, x, food, receiver):
    p = "%s/Grill%d" % (g, i)
    el = {"lockObj": "%s/Lock%d" % (g, i), "oil": p + "/oil", "hotDog": p + "/hotDog",
          "cookingSprites": R_.lv("hotdog_cooking"), "completeSprites": R_.lv("hotdog_done"),
          "overcookSprites": R_.lv("hotdog_burnt"), "light": p + "/light", "lights": R_.lv("hotdog_light"),
          "cookSomke": p + "/cookSmoke", "smokeSear": p + "/smoke", "hotdogParticle": p + "/sparks",
          "ultraGuo": R_.s("hotdog_grill_ultra"), "normalGuo": R_.s("hotdog_grill_normal")}
    m = node("Grill%d" % i, (x, 0), (240, 150), {
        "Image": image(R_.s("hotdog_grill_normal"), raycast=True),
        "CookMechine": machine_fields(p, food, receiver), "SausageElement": el, "DropClickEvent": {}}, [
        pic("oil", R_.s("grill_oil"), (0, 10), (200, 90)),
        pic("light", R_.s("hotdog_light_1"), (0, 14), (160, 80)),
        pic("hotDog", R_.s("hotdog_cooking_1"), (0, 14), (140, 60)),
        pic("cookSmoke", R_.s("steam"), (0, 80), (80, 100)),
        pic("sparks", R_.s("sparks"), (0, 30), (120, 80)),
        pic("smoke", R_.s("smoke"), (0, 80), (120, 120)),
        instant(R_), progress(-92)])
    lock = pic("Lock%d" % i, R_.s("machine_lock"), (x, 0), (200, 120))
    return lock, m


def bacon(R_, g, i, x, food, receiver):
    p = "%s/Griddle%d" % (g, i)
    el = {"smoke": p + "/smoke", "oilParticle": p + "/sparks", "bacon": p + "/bacon", "oil": p + "/oil",
          "cookingSprites": R_.lv("bacon_cooking"), "completeSprites": R_.lv("bacon_done"),
          "overcookSprites": R_.lv("bacon_burnt"), "light": p + "/light", "lights": R_.lv("bacon_light"),
          "normalGuo": R_.s("griddle_normal"), "ultraGuo": R_.s("griddle_ultra"), "lockObj": "%s/Lock%d" % (g, i)}
    m = node("Griddle%d" % i, (x, 0), (240, 150), {
        "Image": image(R_.s("griddle_normal"), raycast=True),
        "CookMechine": machine_fields(p, food, receiver), "BaconCookElement": el, "DropClickEvent": {}}, [
        pic("oil", R_.s("griddle_oil"), (0, 10), (200, 90)),
        pic("light", R_.s("bacon_light_1"), (0, 14), (160, 80)),
        pic("bacon", R_.s("bacon_cooking_1"), (0, 14), (140, 70)),
        pic("sparks", R_.s("sparks"), (0, 30), (120, 80)),
        pic("smoke", R_.s("smoke"), (0, 80), (120, 120)),
        instant(R_), progress(-92)])
    lock = pic("Lock%d" % i, R_.s("machine_lock"), (x, 0), (200, 120))
    return lock, m


def chicken(R_, g, i, x, food, receiver):
    p = "%s/Chicken%d" % (g, i)
    el = {"meat": p + "/meat", "cookingSprites": R_.lv("drumstick_cooking"),
          "completeSprites": R_.lv("drumstick_done"), "overCookSprites": R_.lv("drumstick_burnt"),
          "cookingParticle": p + "/sparks", "smoke": p + "/smoke", "lockObj": "%s/Lock%d" % (g, i)}
    m = node("Chicken%d" % i, (x, 0), (220, 150), {
        "Image": image(R_.s("chicken_grill_1"), raycast=True),
        "CookMechine": machine_fields(p, food, receiver), "ChickenGillElement": el, "DropClickEvent": {}}, [
        pic("meat", R_.s("drumstick_cooking_1"), (0, 18), (120, 90)),
        pic("sparks", R_.s("sparks"), (0, 30), (120, 80)),
        pic("smoke", R_.s("smoke"), (0, 80), (120, 120)),
        instant(R_), progress(-92)])
    lock = pic("Lock%d" % i, R_.s("machine_lock"), (x, 0), (200, 120))
    return lock, m


def donut(R_, g, i, x, food, receiver):
    p = "%s/Fryer%d" % (g, i)
    el = {"donut": p + "/donut", "donut_cook": R_.s("donut_cooking_1"), "donut_complete": R_.s("donut_done_1"),
          "donut_overcook": R_.s("donut_burnt_1"), "smoke": p + "/smoke", "anim": p + "/bubbles"}
    m = node("Fryer%d" % i, (x, 0), (240, 150), {
        "Image": image(R_.s("donut_fryer_1"), raycast=True),
        "CookMechine": machine_fields(p, food, receiver), "DonutElement": el, "DropClickEvent": {}}, [
        pic("bubbles", R_.s("donut_bubbles"), (0, 20), (180, 80)),
        pic("donut", R_.s("donut_cooking_1"), (0, 33.6), (120, 80)),
        pic("smoke", R_.s("smoke"), (0, 90), (120, 120)),
        instant(R_), progress(-92)])
    return None, m


def macaroon(R_, g, i, x, food, receiver):
    p = "%s/Oven%d" % (g, i)
    m = node("Oven%d" % i, (x, 0), (220, 130), {
        "Image": image(R_.s("macaroon_grill_1"), raycast=True),
        "CookMechine": machine_fields(p, food, receiver),
        "MacaroonGillElement": {"anim": p + "/bake", "smoke": p + "/smoke"}, "DropClickEvent": {}}, [
        figure("bake", R_.fig("MacaroonBake"), (0, 16)),
        pic("smoke", R_.s("smoke"), (0, 80), (120, 120)),
        instant(R_), progress(-84)])
    return None, m


def cone(R_, g, i, x, food, receiver):
    p = "%s/Cone%d" % (g, i)
    m = node("Cone%d" % i, (x, 0), (220, 170), {
        "Image": image(R_.s("cone_maker_open_1"), raycast=True),
        "CookMechine": machine_fields(p, food, receiver),
        "ConeMechine": {"smoke": p + "/smoke", "levelOpens": R_.lv("cone_maker_open"),
                        "levelClose": R_.lv("cone_maker_closed"), "ultraCook": p + "/ultra", "food": p + "/cone"},
        "DropClickEvent": {}}, [
        figure("cone", R_.fig("ConeFood"), (0, 30), active=False),
        pic("ultra", R_.s("cone_ultra"), (0, 0), (220, 170)),
        pic("smoke", R_.s("smoke"), (0, 90), (120, 120)),
        instant(R_), progress(-100)])
    return None, m


def noodle(R_, g, i, x, food, receiver):
    p = "%s/Pot%d" % (g, i)
    m = node("Pot%d" % i, (x, 0), (220, 150), {
        "Image": image(R_.s("noodle_pot_1"), raycast=True),
        "CookMechine": machine_fields(p, food, receiver),
        "NoddleCooker": {"smoke": p + "/smoke", "food": p + "/boil", "cookSmoke": p + "/steam"},
        "DropClickEvent": {}}, [
        figure("boil", R_.fig("NoodleBoil"), (0, 30), active=False),
        pic("steam", R_.s("steam"), (0, 90), (80, 100)),
        pic("smoke", R_.s("smoke"), (0, 90), (120, 120)),
        instant(R_), progress(-92)])
    return None, m


def sukiyaki(R_, g, i, x, food, receiver):
    p = "%s/Pot%d" % (g, i)
    m = node("Pot%d" % i, (x, 0), (220, 130), {
        "Image": image(R_.s("sukiyaki_pot"), raycast=True),
        "CookMechine": machine_fields(p, food, receiver),
        "SukiyakiElement": {"ultraCook": R_.s("sukiyaki_pot_ultra"), "normal": R_.s("sukiyaki_pot"),
                            "water": p + "/broth", "completeSmoke": p + "/steam", "completeObj": p + "/light",
                            "overcookObj": p + "/smoke", "waterAnim": p + "/simmer"}, "DropClickEvent": {}}, [
        pic("light", R_.s("food_light"), (0, 20), (180, 90)),
        figure("broth", R_.fig("SukiyakiPot"), (0, 20)),
        pic("simmer", R_.s("steam"), (0, 70), (60, 80), scale=0.6),
        pic("steam", R_.s("steam"), (0, 90), (80, 100)),
        pic("smoke", R_.s("smoke"), (0, 90), (120, 120)),
        instant(R_), progress(-84)])
    return None, m


def tamago(R_, g, i, x, food, receiver):
    p = "%s/Pan%d" % (g, i)
    m = node("Pan%d" % i, (x, 0), (220, 150), {
        "Image": image(R_.s("tamago_pan_1"), raycast=True),
        "CookMechine": machine_fields(p, food, receiver),
        "EggFlyer": {"food": p + "/food", "smoke": p + "/smoke", "cookingSmoke": p + "/steam",
                     "ultracook": p + "/ultra", "mechineImg": p, "machineSps": R_.lv("tamago_pan"),
                     "cookImgs": R_.lv("tamago_cooking"), "foodImgs": R_.lv("tamago_done"),
                     "overCookImgs": R_.lv("tamago_burnt")}, "DropClickEvent": {}}, [
        pic("ultra", R_.s("pan_ultra"), (0, 0), (220, 150)),
        pic("food", R_.s("tamago_cooking_1"), (-12, 18), (120, 84)),
        pic("steam", R_.s("steam"), (-12, 70), (80, 100)),
        pic("smoke", R_.s("smoke"), (-12, 80), (120, 120)),
        instant(R_), progress(-92)])
    return None, m


def pork(R_, g, i, x, food, receiver):
    p = "%s/Grill%d" % (g, i)
    m = node("Grill%d" % i, (x, 0), (220, 150), {
        "Image": image(R_.s("pork_grill_1"), raycast=True),
        "CookMechine": machine_fields(p, food, receiver),
        "PorkElement": {"lockObj": "%s/Lock%d" % (g, i), "cooking": R_.s("pork_cooking_1"),
                        "complete": R_.s("pork_done_1"), "overcook": R_.s("pork_burnt_1"),
                        "ultraCookObj": p + "/ultra", "smoke": p + "/smoke", "meat": p + "/meat",
                        "cookingParticle": p + "/sparks", "completeParticle": p + "/steam"},
        "DropClickEvent": {}}, [
        pic("meat", R_.s("pork_cooking_1"), (10, 20), (130, 80)),
        node("ultra", (0, 0), (220, 150), {"Image": image(R_.s("pork_ultra"))},
             [pic("Meat", R_.s("pork_done_1"), (10, 20), (130, 80))], active=False),
        pic("sparks", R_.s("sparks"), (0, 30), (120, 80)),
        pic("steam", R_.s("steam"), (0, 80), (80, 100)),
        pic("smoke", R_.s("smoke"), (0, 80), (120, 120)),
        instant(R_), progress(-92)])
    lock = pic("Lock%d" % i, R_.s("machine_lock"), (x, 0), (200, 120))
    return lock, m


def cook_group(R_, name, pos, scale, info, food, receiver, make, spacing, n=3):
    kids, locks = [], []
    for i, x in enumerate(xs(n, spacing)):
        lock, m = make(R_, name, i, x, food, receiver)
        if lock:
            locks.append(lock)
        kids.append(m)
    g = group(name, pos, (spacing * n, 160), info, locks + kids)
    g["rect"]["scale"] = scale
    return g


# ------------------------------------------------------------------ drinks

def drink_children(R_, cup_sprite, fly_size=(80, 96)):
    return [pic("fly", cup_sprite, (0, 0), fly_size), instant(R_, (120, 80)), progress(-70)]


def coke_group(R_, name, pos, scale, info, food, spacing):
    kids = []
    for i, x in enumerate(xs(3, spacing)):
        p = "%s/Cola%d" % (name, i)
        kids.append(node("Cola%d" % i, (x, 0), (190, 230), {
            "Image": image(R_.s("cola_machine_1"), raycast=True),
            "DrinkMechine": machine_fields(p, food, fly=p + "/fly"),
            "CokeElement": {"cup": p + "/cup", "nullCups": R_.lv("cola_cup_empty"), "fullCups": R_.lv("cola_cup"),
                            "cokeAnim": p + "/pour", "levelSprite": R_.lv("cola_machine")}}, [
            pic("cup", R_.s("cola_cup_empty_1"), (0, -60), (80, 96), active=True),
            figure("pour", R_.fig("ColaPour"), (0, -18), active=False),
        ] + drink_children(R_, R_.s("cola_cup_1"))))
    g = group(name, pos, (spacing * 3, 240), info, kids, {"startState": "Cook_State"})
    g["rect"]["scale"] = scale
    return g


def layout_group(R_, name, pos, scale, info, food, size, group_sprite, make):
    """Drinks whose element lays the group's three machines out on the group picture."""
    kids = [make(R_, "%s/Cup%d" % (name, i), i) for i in range(3)]
    g = group(name, pos, size, info, kids, {"isPointerTotal": True, "startState": "Cook_State"}, img=group_sprite)
    g["rect"]["scale"] = scale
    return g


def mocha(food):
    def make(R_, p, i):
        return node("Cup%d" % i, (0, 0), (80, 90), {
            "DrinkMechine": machine_fields(p, food, fly=p + "/fly"),
            "MochaElement": {"cup": p + "/cup", "tea": p + "/stream", "nullCups": R_.lv("mocha_cup_empty"),
                             "fullCups": R_.lv("mocha_cup"), "mechineSprites": R_.lv("mocha_machine")}}, [
            pic("stream", R_.s("mocha_stream"), (0, 50), (20, 60)),
            pic("cup", R_.s("mocha_cup_empty_1"), (0, 0), (80, 90), active=True),
        ] + drink_children(R_, R_.s("mocha_cup_1"), (80, 90)))
    return make


def juice(food):
    def make(R_, p, i):
        return node("Cup%d" % i, (0, 0), (70, 90), {
            "DrinkMechine": machine_fields(p, food, fly=p + "/fly"),
            "JuiceMaker": {"anim": p + "/pour", "machineSps": R_.lv("juicer"), "cup": p + "/cup",
                           "cupSps": R_.lv("juice_cup"), "defaultCups": R_.lv("juice_cup_empty")}}, [
            figure("pour", R_.fig("JuicePour"), (0, 60), active=False),
            pic("cup", R_.s("juice_cup_empty_1"), (0, 0), (70, 90)),
        ] + drink_children(R_, R_.s("juice_cup_1"), (70, 90)))
    return make


def sakura(food):
    def make(R_, p, i):
        return node("Cup%d" % i, (0, 0), (70, 80), {
            "Image": image(R_.s("sakura_tea_cup_empty_1")),
            "DrinkMechine": machine_fields(p, food, fly=p + "/fly"),
            "CherryBlossomTeaElement": {"mechineSps": R_.lv("sakura_tea_machine"), "cupSps": R_.lv("sakura_tea_cup"),
                                        "defaultSps": R_.lv("sakura_tea_cup_empty")}},
            drink_children(R_, R_.s("sakura_tea_cup_1"), (70, 80)))
    return make


def shake_group(R_, name, pos, scale, info, food, spacing):
    kids = []
    for i, x in enumerate(xs(3, spacing)):
        p = "%s/Blender%d" % (name, i)
        kids.append(node("Blender%d" % i, (x, 0), (150, 240), {
            "Image": image(R_.s("blender_1"), raycast=True),
            "DrinkMechine": machine_fields(p, food, fly=p + "/fly"),
            "FlatScreemElement": {"cup": p + "/cup", "anim": p + "/blend", "levelCups": R_.lv("shake_cup_empty"),
                                  "levelDrinks": R_.lv("shake"), "levelMechines": R_.lv("blender")}}, [
            pic("cup", R_.s("shake_cup_empty_1"), (0, -60), (80, 110)),
            figure("blend", R_.fig("ShakeBlend"), (0, 20), active=False),
        ] + drink_children(R_, R_.s("shake_1"), (80, 110))))
    g = group(name, pos, (spacing * 3, 240), info, kids, {"startState": "Cook_State"})
    g["rect"]["scale"] = scale
    return g


# ------------------------------------------------------------------ plates


def food_unit(R_, name, sprite_stem, pos, size, binder=None, scale=None):
    comps = {"Image": image(R_.s(sprite_stem + "_1")),
             "FoodUnit": {"exFoodName": name, "foodSprites": R_.lv(sprite_stem)}}
    if binder:
        comps["PlateBinder"] = {"plate": binder}
    return node(name.replace(" ", ""), pos, size, comps, active=False, scale=scale)


def plate(R_, g, i, x, units, plate_stem="plate", size=(200, 110), scale=0.62):
    p = "%s/Plate%d" % (g, i)
    return node("Plate%d" % i, (x, 6), size, {
        "Image": image(R_.s(plate_stem + "_1"), raycast=True),
        "PlateMechine": {"targetGraphic": p, "mechineLevelIcons": R_.lv(plate_stem)},
        "PlateDropCheck": {},
        "Button": {"transition": "None", "onClick": {"target": p, "method": "OnClick", "component": "PlateMechine"}}},
        [food_unit(R_, *u) for u in units], scale=scale)


def plate_group(R_, name, pos, info, base, units, n=4, spacing=112, stand=True, plate_stem="plate"):
    kids = [pic("stand", R_.s("plate_stand_1"), (0, -8), (460, 120), active=True)] if stand else []
    kids += [plate(R_, name, i, x, units, plate_stem) for i, x in enumerate(xs(n, spacing))]
    return node(name, pos, (spacing * n + 20, 130),
                {"PlateMechineMgr": {"_mechineInfo": info, "baseFood": base}}, kids)


# ------------------------------------------------------------------ plate makers


def temp_food(R_, p, i, x, dish, stem, size):
    q = "%s/Ready%d" % (p, i)
    return node("Ready%d" % i, (x, 0), size, {
        "Image": image(R_.s(stem + "_1"), raycast=True),
        "TempFood": {"_food": dish, "levelSprites": R_.lv(stem)},
        "Button": {"transition": "None", "onClick": {"target": q, "method": "OnClick", "component": "TempFood"}}},
        active=False)


def maker(R_, name, pos, scale, info, base, own_sprite, size, element, element_fields, parts, ready=None, boxes=None,
          bar_y=-110):
    p = name
    comps = {"Image": image(own_sprite, raycast=True), "MyClickEvent": {}}
    f = {"_mechineInfo": info, "_ClickEvent": p, "progress": p + "/progress", "fill": p + "/progress/fill",
         "instantAnim": p + "/instant", "baseFood": base}
    kids = list(parts)
    if ready:
        dish, stem, rsize, spacing, y = ready
        f["_TempFoods"] = ["%s/Ready%d" % (p, i) for i in range(3)]
        kids += [temp_food(R_, p, i, x, dish, stem, rsize) for i, x in enumerate(xs(3, spacing))]
        for k in kids[-3:]:
            k["rect"]["pos"][1] = y
    if boxes:
        units, spacing, y = boxes
        f["boxes"] = ["%s/Plate%d" % (p, i) for i in range(3)]
        for i, x in enumerate(xs(3, spacing)):
            b = plate(R_, p, i, x, units)
            b["rect"]["pos"][1] = y
            kids.append(b)
    comps["PlateMaker"] = f
    if registered(element):
        comps[element] = element_fields
    else:
        comps["PlateMakeElementBase"] = {}
    kids += [instant(R_, (160, 90)), progress(bar_y)]
    n = node(name, pos, size, comps, kids, scale=scale)
    return n


# ------------------------------------------------------------------ selections


def selection(R_, i, pos, food, stem, receiver, size=(140, 110), scale=0.7):
    p = "Selections/Sel%d" % i
    return node("Sel%d" % i, pos, size, {
        "Image": image(R_.s(stem + "_1"), raycast=True),
        "Selection": {"targetGraphic": p, "_food": food, "levelSprite": R_.lv(stem),
                      "onGetFood": {"target": receiver, "method": "OnGetFood"}},
        "Button": {"transition": "None", "onClick": {"target": p, "method": "OnClick", "component": "Selection"}}},
        scale=scale)


def table(R_, groups, sels):
    r = R_.r
    root = {"name": "Table%d" % r, "rect": {"anchor": "center", "size": [1600, 704]},
            "components": {"TableMgr": {
                "selections": ["Selections/Sel%d" % i for i in range(len(sels))], "discardIcon": "Trush",
                "openSprite": R_.s("bin_open"), "closeSprite": R_.s("bin_close")}},
            "children": [pic("worktop", R_.s("kitchen_table"), (0, -47), (1280, 250), active=True)] + groups + [
                node("Selections", children=sels),
                node("Trush", (588, -118), (128, 150), {"Image": image(R_.s("bin_close"))}, scale=0.6)]}
    return root


# ------------------------------------------------------------------ boxes


def box(R_, plate_name, units, singles, plate_stem="plate"):
    kids = [node("Plate", (0, -18), (200, 110), {
        "Image": image(R_.s(plate_stem + "_1")),
        "PlateUnit": {"plateName": plate_name, "levelSprites": R_.lv(plate_stem)}}, active=False, scale=0.42)]
    for name, stem, pos, size in units:
        kids.append(food_unit(R_, name, stem, pos, size, binder="Plate", scale=0.42))
    for name, stem, pos, size, scale in singles:
        kids.append(food_unit(R_, name, stem, pos, size, scale=scale))
    kids.append(pic("DishIcon", "rewardicons/Dish", (0, 0), (48, 48)))
    kids.append(node("mask", (0, 0), (92, 76), {"Image": image("common/glow", color="#FFFFFFC0")}, active=False))
    return {"name": "Box%d" % R_.r, "rect": {"anchor": "center", "size": [92, 76]},
            "components": {"CustomerFood": {"dishIcon": "DishIcon", "mask": "mask"}}, "children": kids}


# ------------------------------------------------------------------ the three kitchens


def restaurant1():
    R_ = R(1)
    plates_units = [("Bun", "bun", (0, 14), (150, 64)), ("Sausage", "hotdog_done", (0, 22), (140, 60)),
                    ("Drumstick", "drumstick_done", (0, 26), (120, 90)), ("Bacon", "bacon_done", (0, 30), (140, 70)),
                    ("Ketchup", "ketchup", (0, 30), (110, 40)), ("Mustard", "mustard", (0, 34), (110, 40))]
    groups = [
        cook_group(R_, "SausageGroup", (-420, 30), 0.5, R_.mech("Sausage Grill"), R_.food("Sausage"),
                   "PlateGroup", sausage, 250),
        plate_group(R_, "PlateGroup", (80, 10), R_.mech("Hot Dog Plate"), R_.food("Dish Bun"), plates_units),
        coke_group(R_, "ColaGroup", (500, 50), 0.45, R_.mech("Cola Machine"), R_.food("Cola"), 200),
        cook_group(R_, "BaconGroup", (-230, -105), 0.42, R_.mech("Bacon Griddle"), R_.food("Bacon"),
                   "PlateGroup", bacon, 250),
        cook_group(R_, "ChickenGroup", (90, -108), 0.42, R_.mech("Chicken Grill"), R_.food("Drumstick"),
                   "PlateGroup", chicken, 230),
        maker(R_, "FryCooker", (470, -110), 0.5, R_.mech("Deep Fryer"), R_.food("Dish Fries"), R_.s("fryer_1"),
              (240, 190), "DeepFlyerElement",
              {"flyer": "FryCooker", "levelSprites": R_.lv("fryer"), "oil": "FryCooker/oil",
               "food": "FryCooker/basket", "light": "FryCooker/light"},
              [pic("oil", R_.s("fryer_oil"), (0, 10), (200, 90)), pic("basket", R_.s("fryer_basket"), (0, 40), (150, 100)),
               pic("light", R_.s("fryer_light"), (0, 10), (220, 140))],
              ready=(R_.food("Dish Fries"), "fries", (110, 120), 120, 150)),
    ]
    sels = [selection(R_, 0, (-190, 36), R_.food("Bun"), "sel_bun", "PlateGroup", scale=0.6),
            selection(R_, 1, (-590, -105), R_.food("Sausage"), "sel_sausage", "SausageGroup", scale=0.5),
            selection(R_, 2, (250, -118), R_.food("Ketchup"), "sel_ketchup", "PlateGroup", (90, 140)),
            selection(R_, 3, (320, -118), R_.food("Mustard"), "sel_mustard", "PlateGroup", (90, 140)),
            selection(R_, 4, (-500, -105), R_.food("Bacon"), "sel_bacon", "BaconGroup", scale=0.5),
            selection(R_, 5, (-410, -105), R_.food("Drumstick"), "sel_drumstick", "ChickenGroup", scale=0.5)]
    t = table(R_, groups, sels)
    b = box(R_, "Hot Dog Plate",
            [("Bun", "bun", (0, -8), (150, 64)), ("Sausage", "hotdog_done", (0, -2), (140, 60)),
             ("Drumstick", "drumstick_done", (0, 0), (120, 90)), ("Bacon", "bacon_done", (0, 4), (140, 70)),
             ("Ketchup", "ketchup", (0, 4), (110, 40)), ("Mustard", "mustard", (0, 8), (110, 40))],
            [("Cola", "cola_cup", (0, -4), (80, 96), 0.62), ("Fries", "fries", (0, -4), (110, 120), 0.55)])
    return t, b


def restaurant2():
    R_ = R(2)
    donut_units = [("Donut", "donut_done", (0, 18), (120, 80)), ("Cream", "cream", (0, 34), (80, 50)),
                   ("Sprinkles", "sprinkles", (0, 36), (90, 50)), ("Choco", "choco", (0, 32), (100, 50))]
    cake_units = [("Cake", "cake", (0, 30), (130, 110)), ("Macaroon", "macaroon_done", (0, 80), (90, 74))]
    sundae_units = [("Sundae", "sundae", (0, 40), (100, 120)), ("Cone", "cone_done", (30, 30), (70, 120))]
    groups = [
        cook_group(R_, "DonutGroup", (-440, 30), 0.5, R_.mech("Donut Fryer"), R_.food("Donut"), "PlateGroup",
                   donut, 250),
        plate_group(R_, "PlateGroup", (40, 10), R_.mech("Pastry Plate"), R_.food("Dish Donut"), donut_units),
        layout_group(R_, "MochaGroup", (500, 40), 0.55, R_.mech("Mocha Machine"), R_.food("Mocha"), (300, 200),
                     R_.s("mocha_machine_1"), mocha(R_.food("Mocha"))),
        shake_group(R_, "ShakeGroup", (500, -120), 0.35, R_.mech("Blender"), R_.food("Shake"), 160),
        cook_group(R_, "MacaroonGroup", (-470, -110), 0.4, R_.mech("Macaroon Grill"), R_.food("Macaroon"),
                   "CakeOven", macaroon, 230),
        cook_group(R_, "ConeGroup", (-190, -110), 0.36, R_.mech("Cone Maker"), R_.food("Cone"), "SundaeMaker",
                   cone, 230),
        maker(R_, "CakeOven", (70, -118), 0.42, R_.mech("Cake Oven"), R_.food("Dish Cake"), R_.s("cake_oven_1"),
              (240, 200), "CakePlateMaker", {"anim": "CakeOven/bake"},
              [figure("bake", R_.fig("CakeOven"), (0, 0))], boxes=(cake_units, 150, 160), bar_y=-120),
        maker(R_, "SundaeMaker", (290, -118), 0.42, R_.mech("Sundae Machine"), R_.food("Dish Sundae"),
              R_.s("sundae_machine_1"), (180, 240), "SudeaElement", {"anim": "SundaeMaker/swirl"},
              [figure("swirl", R_.fig("SundaeMaker"), (0, 0))], boxes=(sundae_units, 150, 170), bar_y=-130),
    ]
    sels = [selection(R_, 0, (-250, 36), R_.food("Donut"), "sel_donut", "DonutGroup", scale=0.55),
            selection(R_, 1, (210, 110), R_.food("Cream"), "sel_cream", "PlateGroup", scale=0.5),
            selection(R_, 2, (290, 110), R_.food("Sprinkles"), "sel_sprinkles", "PlateGroup", scale=0.5),
            selection(R_, 3, (-130, 110), R_.food("Choco"), "sel_choco", "PlateGroup", scale=0.5),
            selection(R_, 4, (-600, -40), R_.food("Macaroon"), "sel_macaroon", "MacaroonGroup", scale=0.45),
            selection(R_, 5, (-330, -40), R_.food("Cone"), "sel_cone", "ConeGroup", scale=0.45)]
    t = table(R_, groups, sels)
    b = box(R_, "Pastry Plate",
            [("Donut", "donut_done", (0, -6), (120, 80)), ("Cream", "cream", (0, 2), (80, 50)),
             ("Sprinkles", "sprinkles", (0, 4), (90, 50)), ("Choco", "choco", (0, 2), (100, 50))],
            [("Mocha", "mocha_cup", (0, -4), (80, 90), 0.62), ("Shake", "shake", (0, -4), (80, 110), 0.55),
             ("Cake", "cake", (0, -4), (130, 110), 0.45), ("Macaroon", "macaroon_done", (0, 14), (90, 74), 0.4),
             ("Sundae", "sundae", (0, -4), (100, 120), 0.48), ("Cone", "cone_done", (16, -6), (70, 120), 0.4)])
    return t, b


def restaurant3():
    R_ = R(3)
    bowl_units = [("Noodles", "noodles_done", (0, 20), (140, 70)), ("Negi", "negi", (-20, 34), (80, 40)),
                  ("Pork", "pork_done", (20, 32), (130, 80)), ("Tamago", "tamago_done", (-24, 30), (120, 84)),
                  ("Sukiyaki", "sukiyaki_done", (0, 30), (130, 70)), ("Nori", "nori", (40, 40), (60, 70))]
    groups = [
        cook_group(R_, "NoodleGroup", (-440, 30), 0.5, R_.mech("Noodle Pot"), R_.food("Noodles"), "BowlGroup",
                   noodle, 250),
        plate_group(R_, "BowlGroup", (40, 10), R_.mech("Noodle Bowl"), R_.food("Dish Noodles"), bowl_units,
                    plate_stem="bowl"),
        layout_group(R_, "TeaGroup", (520, 60), 0.5, R_.mech("Sakura Tea Machine"), R_.food("Sakura Tea"), (240, 240),
                     R_.s("sakura_tea_machine_1"), sakura(R_.food("Sakura Tea"))),
        layout_group(R_, "JuiceGroup", (500, -110), 0.45, R_.mech("Juicer"), R_.food("Juice"), (260, 200),
                     R_.s("juicer_1"), juice(R_.food("Juice"))),
        cook_group(R_, "PorkGroup", (-500, -110), 0.36, R_.mech("Pork Grill"), R_.food("Pork"), "BowlGroup",
                   pork, 230),
        cook_group(R_, "TamagoGroup", (-250, -110), 0.36, R_.mech("Tamago Pan"), R_.food("Tamago"), "BowlGroup",
                   tamago, 230),
        cook_group(R_, "SukiyakiGroup", (-20, -110), 0.34, R_.mech("Sukiyaki Pot"), R_.food("Sukiyaki"), "BowlGroup",
                   sukiyaki, 230),
        maker(R_, "TakoyakiPan", (210, -112), 0.42, R_.mech("Takoyaki Pan"), R_.food("Dish Takoyaki"),
              R_.s("takoyaki_pan_1"), (240, 150), "TakoyakiElement",
              {"_foods": ["TakoyakiPan/Piece%d" % i for i in range(3)], "mechineImg": "TakoyakiPan",
               "unCookSps": R_.lv("takoyaki_raw"), "cookingSps": R_.lv("takoyaki_cooking"),
               "mechineSps": R_.lv("takoyaki_pan"), "oilImgs": ["TakoyakiPan/Oil%d" % i for i in range(3)]},
              [pic("Oil%d" % i, R_.s("takoyaki_oil"), (x, 20), (70, 40), active=True) for i, x in enumerate(xs(3, 70))] +
              [node("Piece%d" % i, (x, 24), (60, 60), {"Image": image(R_.s("takoyaki_raw_1"))},
                    [pic("Oil", R_.s("takoyaki_piece_oil"), (0, 0), (60, 60))]) for i, x in enumerate(xs(3, 70))],
              ready=(R_.food("Dish Takoyaki"), "takoyaki_done", (110, 90), 120, 140)),
        maker(R_, "SaladBar", (400, -112), 0.36, R_.mech("Salad Bar"), R_.food("Dish Salad"), R_.s("salad_bar_1"),
              (240, 220), "SaladMakeElement", {"anim": "SaladBar/mix"}, [figure("mix", R_.fig("SaladBar"), (0, 0))],
              ready=(R_.food("Dish Salad"), "salad", (120, 100), 130, 170), bar_y=-130),
    ]
    sels = [selection(R_, 0, (-250, 36), R_.food("Noodles"), "sel_noodles", "NoodleGroup", scale=0.55),
            selection(R_, 1, (290, 110), R_.food("Negi"), "sel_negi", "BowlGroup", scale=0.5),
            selection(R_, 2, (-600, -30), R_.food("Pork"), "sel_pork", "PorkGroup", scale=0.42),
            selection(R_, 3, (-360, -30), R_.food("Tamago"), "sel_egg", "TamagoGroup", scale=0.42),
            selection(R_, 4, (-210, 110), R_.food("Nori"), "sel_nori", "BowlGroup", scale=0.5),
            selection(R_, 5, (-120, -30), R_.food("Sukiyaki"), "sukiyaki_raw", "SukiyakiGroup", scale=0.42)]
    t = table(R_, groups, sels)
    b = box(R_, "Noodle Bowl",
            [(n, s, (p[0] * 0.5, p[1] - 26), sz) for n, s, p, sz in bowl_units],
            [("Sakura Tea", "sakura_tea_cup", (0, -4), (70, 80), 0.62), ("Juice", "juice_cup", (0, -4), (70, 90), 0.6),
             ("Takoyaki", "takoyaki_done", (0, -4), (110, 90), 0.5), ("Salad", "salad", (0, -4), (120, 100), 0.48)],
            plate_stem="bowl")
    return t, b


def main():
    for make in (restaurant1, restaurant2, restaurant3):
        t, b = make()
        with open(os.path.join(OUT, t["name"] + ".json"), "w") as f:
            f.write(json.dumps(t, indent=1) + "\n")
        with open(os.path.join(OUT, b["name"] + ".json"), "w") as f:
            f.write(json.dumps(b, indent=1) + "\n")


if __name__ == "__main__":
    main()
