#!/usr/bin/env python3
"""Writes the kitchen tables (Table1..3) and order boxes (Box1..3) of restaurants 1-3."""
import json
import os
import sys

sys.dont_write_bytecode = True  # keep tools/content free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import outcheck  # noqa: E402

outcheck.check_if_asked(__file__)
REPO = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(REPO, "assets")
OUT = os.path.join(ROOT, "prefabs/rusterant")

BARS = {"p_green": "common/cookbar_frame_green", "f_green": "common/cookbar_fill_green",
        "p_red": "common/cookbar_frame_red", "f_yellow": "common/cookbar_fill_yellow",
        "f_red": "common/cookbar_fill_red"}


class Restaurant:
    def __init__(self, number):
        self.number = number

    def sprite(self, name):
        return "prefabs/rusterant/restaurant%d/%s" % (self.number, name)

    def levels(self, stem):
        return [self.sprite("%s_%d" % (stem, i)) for i in (1, 2, 3)]

    def food(self, name):
        return "configs/foods/config%d/%s" % (self.number, name)

    def machine(self, name):
        return "configs/mechines/config%d/%s" % (self.number, name)

    def template(self, name):
        return "prefabs/rusterant/restaurant%d/%s" % (self.number, name)


SRC = os.path.join(REPO, "src")


def registered(cls):
    for d, _, files in os.walk(SRC):
        for fields in files:
            if fields.endswith(".cpp") and ('Register<%s>' % cls) in open(os.path.join(d, fields)).read():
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


def instant(rest, size=(160, 90)):
    return pic("instant", rest.sprite("food_light"), size=size)


def machine_fields(path, food, receiver=None, fly=None):
    fields = {"_food": food, "progress": path + "/progress", "fill": path + "/progress/fill",
         "instantAnim": path + "/instant"}
    fields.update(BARS)
    if receiver:
        fields["onDeliverFood"] = {"target": receiver, "method": "OnGetFood"}
    if fly:
        fields["flyObj"] = fly
    return fields


def group(name, pos, size, info, children, extra=None, img=None):
    comps = {}
    if img:
        comps["Image"] = image(img, raycast=True)
    comps["MechineMgr"] = {"_mechineInfo": info}
    if extra:
        comps["MechineMgr"].update(extra)
    return node(name, pos, size, comps, children)


def spread(n, spacing):
    return [(i - (n - 1) / 2) * spacing for i in range(n)]


# ------------------------------------------------------------------ cook machines

def sausage(rest, group_path, i, x, food, receiver):
    path = "%s/Grill%d" % (group_path, i)
    element = {"lockObj": "%s/Lock%d" % (group_path, i), "oil": path + "/oil", "hotDog": path + "/hotDog",
          "cookingSprites": rest.levels("hotdog_cooking"), "completeSprites": rest.levels("hotdog_done"),
          "overcookSprites": rest.levels("hotdog_burnt"), "light": path + "/light", "lights": rest.levels("hotdog_light"),
          "cookSomke": path + "/cookSmoke", "smokeSear": path + "/smoke", "hotdogParticle": path + "/sparks",
          "ultraGuo": rest.sprite("hotdog_grill_ultra"), "normalGuo": rest.sprite("hotdog_grill_normal")}
    machine = node("Grill%d" % i, (x, 0), (240, 150), {
        "Image": image(rest.sprite("hotdog_grill_normal"), raycast=True),
        "CookMechine": machine_fields(path, food, receiver), "SausageElement": element, "DropClickEvent": {}}, [
        pic("oil", rest.sprite("grill_oil"), (0, 10), (200, 90)),
        pic("light", rest.sprite("hotdog_light_1"), (0, 14), (160, 80)),
        pic("hotDog", rest.sprite("hotdog_cooking_1"), (0, 14), (140, 60)),
        pic("cookSmoke", rest.sprite("steam"), (0, 80), (80, 100)),
        pic("sparks", rest.sprite("sparks"), (0, 30), (120, 80)),
        pic("smoke", rest.sprite("smoke"), (0, 80), (120, 120)),
        instant(rest), progress(-92)])
    lock = pic("Lock%d" % i, rest.sprite("machine_lock"), (x, 0), (200, 120))
    return lock, machine


def bacon(rest, group_path, i, x, food, receiver):
    path = "%s/Griddle%d" % (group_path, i)
    element = {"smoke": path + "/smoke", "oilParticle": path + "/sparks", "bacon": path + "/bacon", "oil": path + "/oil",
          "cookingSprites": rest.levels("bacon_cooking"), "completeSprites": rest.levels("bacon_done"),
          "overcookSprites": rest.levels("bacon_burnt"), "light": path + "/light", "lights": rest.levels("bacon_light"),
          "normalGuo": rest.sprite("griddle_normal"), "ultraGuo": rest.sprite("griddle_ultra"), "lockObj": "%s/Lock%d" % (group_path, i)}
    machine = node("Griddle%d" % i, (x, 0), (240, 150), {
        "Image": image(rest.sprite("griddle_normal"), raycast=True),
        "CookMechine": machine_fields(path, food, receiver), "BaconCookElement": element, "DropClickEvent": {}}, [
        pic("oil", rest.sprite("griddle_oil"), (0, 10), (200, 90)),
        pic("light", rest.sprite("bacon_light_1"), (0, 14), (160, 80)),
        pic("bacon", rest.sprite("bacon_cooking_1"), (0, 14), (140, 70)),
        pic("sparks", rest.sprite("sparks"), (0, 30), (120, 80)),
        pic("smoke", rest.sprite("smoke"), (0, 80), (120, 120)),
        instant(rest), progress(-92)])
    lock = pic("Lock%d" % i, rest.sprite("machine_lock"), (x, 0), (200, 120))
    return lock, machine


def chicken(rest, group_path, i, x, food, receiver):
    path = "%s/Chicken%d" % (group_path, i)
    element = {"meat": path + "/meat", "cookingSprites": rest.levels("drumstick_cooking"),
          "completeSprites": rest.levels("drumstick_done"), "overCookSprites": rest.levels("drumstick_burnt"),
          "cookingParticle": path + "/sparks", "smoke": path + "/smoke", "lockObj": "%s/Lock%d" % (group_path, i)}
    machine = node("Chicken%d" % i, (x, 0), (220, 150), {
        "Image": image(rest.sprite("chicken_grill_1"), raycast=True),
        "CookMechine": machine_fields(path, food, receiver), "ChickenGillElement": element, "DropClickEvent": {}}, [
        pic("meat", rest.sprite("drumstick_cooking_1"), (0, 18), (120, 90)),
        pic("sparks", rest.sprite("sparks"), (0, 30), (120, 80)),
        pic("smoke", rest.sprite("smoke"), (0, 80), (120, 120)),
        instant(rest), progress(-92)])
    lock = pic("Lock%d" % i, rest.sprite("machine_lock"), (x, 0), (200, 120))
    return lock, machine


def donut(rest, group_path, i, x, food, receiver):
    path = "%s/Fryer%d" % (group_path, i)
    element = {"donut": path + "/donut", "donut_cook": rest.sprite("donut_cooking_1"), "donut_complete": rest.sprite("donut_done_1"),
          "donut_overcook": rest.sprite("donut_burnt_1"), "smoke": path + "/smoke", "anim": path + "/bubbles"}
    machine = node("Fryer%d" % i, (x, 0), (240, 150), {
        "Image": image(rest.sprite("donut_fryer_1"), raycast=True),
        "CookMechine": machine_fields(path, food, receiver), "DonutElement": element, "DropClickEvent": {}}, [
        pic("bubbles", rest.sprite("donut_bubbles"), (0, 20), (180, 80)),
        pic("donut", rest.sprite("donut_cooking_1"), (0, 33.6), (120, 80)),
        pic("smoke", rest.sprite("smoke"), (0, 90), (120, 120)),
        instant(rest), progress(-92)])
    return None, machine


def macaroon(rest, group_path, i, x, food, receiver):
    path = "%s/Oven%d" % (group_path, i)
    machine = node("Oven%d" % i, (x, 0), (220, 130), {
        "Image": image(rest.sprite("macaroon_grill_1"), raycast=True),
        "CookMechine": machine_fields(path, food, receiver),
        "MacaroonGillElement": {"anim": path + "/bake", "smoke": path + "/smoke"}, "DropClickEvent": {}}, [
        figure("bake", rest.template("MacaroonBake"), (0, 16)),
        pic("smoke", rest.sprite("smoke"), (0, 80), (120, 120)),
        instant(rest), progress(-84)])
    return None, machine


def cone(rest, group_path, i, x, food, receiver):
    path = "%s/Cone%d" % (group_path, i)
    machine = node("Cone%d" % i, (x, 0), (220, 170), {
        "Image": image(rest.sprite("cone_maker_open_1"), raycast=True),
        "CookMechine": machine_fields(path, food, receiver),
        "ConeMechine": {"smoke": path + "/smoke", "levelOpens": rest.levels("cone_maker_open"),
                        "levelClose": rest.levels("cone_maker_closed"), "ultraCook": path + "/ultra", "food": path + "/cone"},
        "DropClickEvent": {}}, [
        figure("cone", rest.template("ConeFood"), (0, 30), active=False),
        pic("ultra", rest.sprite("cone_ultra"), (0, 0), (220, 170)),
        pic("smoke", rest.sprite("smoke"), (0, 90), (120, 120)),
        instant(rest), progress(-100)])
    return None, machine


def noodle(rest, group_path, i, x, food, receiver):
    path = "%s/Pot%d" % (group_path, i)
    machine = node("Pot%d" % i, (x, 0), (220, 150), {
        "Image": image(rest.sprite("noodle_pot_1"), raycast=True),
        "CookMechine": machine_fields(path, food, receiver),
        "NoddleCooker": {"smoke": path + "/smoke", "food": path + "/boil", "cookSmoke": path + "/steam"},
        "DropClickEvent": {}}, [
        figure("boil", rest.template("NoodleBoil"), (0, 30), active=False),
        pic("steam", rest.sprite("steam"), (0, 90), (80, 100)),
        pic("smoke", rest.sprite("smoke"), (0, 90), (120, 120)),
        instant(rest), progress(-92)])
    return None, machine


def sukiyaki(rest, group_path, i, x, food, receiver):
    path = "%s/Pot%d" % (group_path, i)
    machine = node("Pot%d" % i, (x, 0), (220, 130), {
        "Image": image(rest.sprite("sukiyaki_pot"), raycast=True),
        "CookMechine": machine_fields(path, food, receiver),
        "SukiyakiElement": {"ultraCook": rest.sprite("sukiyaki_pot_ultra"), "normal": rest.sprite("sukiyaki_pot"),
                            "water": path + "/broth", "completeSmoke": path + "/steam", "completeObj": path + "/light",
                            "overcookObj": path + "/smoke", "waterAnim": path + "/simmer"}, "DropClickEvent": {}}, [
        pic("light", rest.sprite("food_light"), (0, 20), (180, 90)),
        figure("broth", rest.template("SukiyakiPot"), (0, 20)),
        pic("simmer", rest.sprite("steam"), (0, 70), (60, 80), scale=0.6),
        pic("steam", rest.sprite("steam"), (0, 90), (80, 100)),
        pic("smoke", rest.sprite("smoke"), (0, 90), (120, 120)),
        instant(rest), progress(-84)])
    return None, machine


def tamago(rest, group_path, i, x, food, receiver):
    path = "%s/Pan%d" % (group_path, i)
    machine = node("Pan%d" % i, (x, 0), (220, 150), {
        "Image": image(rest.sprite("tamago_pan_1"), raycast=True),
        "CookMechine": machine_fields(path, food, receiver),
        "EggFlyer": {"food": path + "/food", "smoke": path + "/smoke", "cookingSmoke": path + "/steam",
                     "ultracook": path + "/ultra", "mechineImg": path, "machineSps": rest.levels("tamago_pan"),
                     "cookImgs": rest.levels("tamago_cooking"), "foodImgs": rest.levels("tamago_done"),
                     "overCookImgs": rest.levels("tamago_burnt")}, "DropClickEvent": {}}, [
        pic("ultra", rest.sprite("pan_ultra"), (0, 0), (220, 150)),
        pic("food", rest.sprite("tamago_cooking_1"), (-12, 18), (120, 84)),
        pic("steam", rest.sprite("steam"), (-12, 70), (80, 100)),
        pic("smoke", rest.sprite("smoke"), (-12, 80), (120, 120)),
        instant(rest), progress(-92)])
    return None, machine


def pork(rest, group_path, i, x, food, receiver):
    path = "%s/Grill%d" % (group_path, i)
    machine = node("Grill%d" % i, (x, 0), (220, 150), {
        "Image": image(rest.sprite("pork_grill_1"), raycast=True),
        "CookMechine": machine_fields(path, food, receiver),
        "PorkElement": {"lockObj": "%s/Lock%d" % (group_path, i), "cooking": rest.sprite("pork_cooking_1"),
                        "complete": rest.sprite("pork_done_1"), "overcook": rest.sprite("pork_burnt_1"),
                        "ultraCookObj": path + "/ultra", "smoke": path + "/smoke", "meat": path + "/meat",
                        "cookingParticle": path + "/sparks", "completeParticle": path + "/steam"},
        "DropClickEvent": {}}, [
        pic("meat", rest.sprite("pork_cooking_1"), (10, 20), (130, 80)),
        node("ultra", (0, 0), (220, 150), {"Image": image(rest.sprite("pork_ultra"))},
             [pic("Meat", rest.sprite("pork_done_1"), (10, 20), (130, 80))], active=False),
        pic("sparks", rest.sprite("sparks"), (0, 30), (120, 80)),
        pic("steam", rest.sprite("steam"), (0, 80), (80, 100)),
        pic("smoke", rest.sprite("smoke"), (0, 80), (120, 120)),
        instant(rest), progress(-92)])
    lock = pic("Lock%d" % i, rest.sprite("machine_lock"), (x, 0), (200, 120))
    return lock, machine


def cook_group(rest, name, pos, scale, info, food, receiver, make, spacing, n=3):
    kids, locks = [], []
    for i, x in enumerate(spread(n, spacing)):
        lock, machine = make(rest, name, i, x, food, receiver)
        if lock:
            locks.append(lock)
        kids.append(machine)
    group_node = group(name, pos, (spacing * n, 160), info, locks + kids)
    group_node["rect"]["scale"] = scale
    return group_node


# ------------------------------------------------------------------ drinks

def drink_children(rest, cup_sprite, fly_size=(80, 96)):
    return [pic("fly", cup_sprite, (0, 0), fly_size), instant(rest, (120, 80)), progress(-70)]


def coke_group(rest, name, pos, scale, info, food, spacing):
    kids = []
    for i, x in enumerate(spread(3, spacing)):
        path = "%s/Cola%d" % (name, i)
        kids.append(node("Cola%d" % i, (x, 0), (190, 230), {
            "Image": image(rest.sprite("cola_machine_1"), raycast=True),
            "DrinkMechine": machine_fields(path, food, fly=path + "/fly"),
            "CokeElement": {"cup": path + "/cup", "nullCups": rest.levels("cola_cup_empty"), "fullCups": rest.levels("cola_cup"),
                            "cokeAnim": path + "/pour", "levelSprite": rest.levels("cola_machine")}}, [
            pic("cup", rest.sprite("cola_cup_empty_1"), (0, -60), (80, 96), active=True),
            figure("pour", rest.template("ColaPour"), (0, -18), active=False),
        ] + drink_children(rest, rest.sprite("cola_cup_1"))))
    group_node = group(name, pos, (spacing * 3, 240), info, kids, {"startState": "Cook_State"})
    group_node["rect"]["scale"] = scale
    return group_node


def layout_group(rest, name, pos, scale, info, food, size, group_sprite, make):
    """Drinks whose element lays the group's three machines out on the group picture."""
    kids = [make(rest, "%s/Cup%d" % (name, i), i) for i in range(3)]
    group_node = group(name, pos, size, info, kids, {"isPointerTotal": True, "startState": "Cook_State"}, img=group_sprite)
    group_node["rect"]["scale"] = scale
    return group_node


def mocha(food):
    def make(rest, path, i):
        return node("Cup%d" % i, (0, 0), (80, 90), {
            "DrinkMechine": machine_fields(path, food, fly=path + "/fly"),
            "MochaElement": {"cup": path + "/cup", "tea": path + "/stream", "nullCups": rest.levels("mocha_cup_empty"),
                             "fullCups": rest.levels("mocha_cup"), "mechineSprites": rest.levels("mocha_machine")}}, [
            pic("stream", rest.sprite("mocha_stream"), (0, 50), (20, 60)),
            pic("cup", rest.sprite("mocha_cup_empty_1"), (0, 0), (80, 90), active=True),
        ] + drink_children(rest, rest.sprite("mocha_cup_1"), (80, 90)))
    return make


def juice(food):
    def make(rest, path, i):
        return node("Cup%d" % i, (0, 0), (70, 90), {
            "DrinkMechine": machine_fields(path, food, fly=path + "/fly"),
            "JuiceMaker": {"anim": path + "/pour", "machineSps": rest.levels("juicer"), "cup": path + "/cup",
                           "cupSps": rest.levels("juice_cup"), "defaultCups": rest.levels("juice_cup_empty")}}, [
            figure("pour", rest.template("JuicePour"), (0, 60), active=False),
            pic("cup", rest.sprite("juice_cup_empty_1"), (0, 0), (70, 90)),
        ] + drink_children(rest, rest.sprite("juice_cup_1"), (70, 90)))
    return make


def sakura(food):
    def make(rest, path, i):
        return node("Cup%d" % i, (0, 0), (70, 80), {
            "Image": image(rest.sprite("sakura_tea_cup_empty_1")),
            "DrinkMechine": machine_fields(path, food, fly=path + "/fly"),
            "CherryBlossomTeaElement": {"mechineSps": rest.levels("sakura_tea_machine"), "cupSps": rest.levels("sakura_tea_cup"),
                                        "defaultSps": rest.levels("sakura_tea_cup_empty")}},
            drink_children(rest, rest.sprite("sakura_tea_cup_1"), (70, 80)))
    return make


def shake_group(rest, name, pos, scale, info, food, spacing):
    kids = []
    for i, x in enumerate(spread(3, spacing)):
        path = "%s/Blender%d" % (name, i)
        kids.append(node("Blender%d" % i, (x, 0), (150, 240), {
            "Image": image(rest.sprite("blender_1"), raycast=True),
            "DrinkMechine": machine_fields(path, food, fly=path + "/fly"),
            "FlatScreemElement": {"cup": path + "/cup", "anim": path + "/blend", "levelCups": rest.levels("shake_cup_empty"),
                                  "levelDrinks": rest.levels("shake"), "levelMechines": rest.levels("blender")}}, [
            pic("cup", rest.sprite("shake_cup_empty_1"), (0, -60), (80, 110)),
            figure("blend", rest.template("ShakeBlend"), (0, 20), active=False),
        ] + drink_children(rest, rest.sprite("shake_1"), (80, 110))))
    group_node = group(name, pos, (spacing * 3, 240), info, kids, {"startState": "Cook_State"})
    group_node["rect"]["scale"] = scale
    return group_node


# ------------------------------------------------------------------ plates


def food_unit(rest, name, sprite_stem, pos, size, binder=None, scale=None):
    comps = {"Image": image(rest.sprite(sprite_stem + "_1")),
             "FoodUnit": {"exFoodName": name, "foodSprites": rest.levels(sprite_stem)}}
    if binder:
        comps["PlateBinder"] = {"plate": binder}
    return node(name.replace(" ", ""), pos, size, comps, active=False, scale=scale)


def plate(rest, group_path, i, x, units, plate_stem="plate", size=(200, 110), scale=0.62):
    path = "%s/Plate%d" % (group_path, i)
    return node("Plate%d" % i, (x, 6), size, {
        "Image": image(rest.sprite(plate_stem + "_1"), raycast=True),
        "PlateMechine": {"targetGraphic": path, "mechineLevelIcons": rest.levels(plate_stem)},
        "PlateDropCheck": {},
        "Button": {"transition": "None", "onClick": {"target": path, "method": "OnClick", "component": "PlateMechine"}}},
        [food_unit(rest, *u) for u in units], scale=scale)


def plate_group(rest, name, pos, info, base, units, n=4, spacing=112, stand=True, plate_stem="plate"):
    kids = [pic("stand", rest.sprite("plate_stand_1"), (0, -8), (460, 120), active=True)] if stand else []
    kids += [plate(rest, name, i, x, units, plate_stem) for i, x in enumerate(spread(n, spacing))]
    return node(name, pos, (spacing * n + 20, 130),
                {"PlateMechineMgr": {"_mechineInfo": info, "baseFood": base}}, kids)


# ------------------------------------------------------------------ plate makers


def temp_food(rest, path, i, x, dish, stem, size):
    ready_path = "%s/Ready%d" % (path, i)
    return node("Ready%d" % i, (x, 0), size, {
        "Image": image(rest.sprite(stem + "_1"), raycast=True),
        "TempFood": {"_food": dish, "levelSprites": rest.levels(stem)},
        "Button": {"transition": "None", "onClick": {"target": ready_path, "method": "OnClick", "component": "TempFood"}}},
        active=False)


def maker(rest, name, pos, scale, info, base, own_sprite, size, element, element_fields, parts, ready=None, boxes=None,
          bar_y=-110):
    path = name
    comps = {"Image": image(own_sprite, raycast=True), "MyClickEvent": {}}
    fields = {"_mechineInfo": info, "_ClickEvent": path, "progress": path + "/progress", "fill": path + "/progress/fill",
         "instantAnim": path + "/instant", "baseFood": base}
    kids = list(parts)
    if ready:
        dish, stem, rsize, spacing, y = ready
        fields["_TempFoods"] = ["%s/Ready%d" % (path, i) for i in range(3)]
        kids += [temp_food(rest, path, i, x, dish, stem, rsize) for i, x in enumerate(spread(3, spacing))]
        for child in kids[-3:]:
            child["rect"]["pos"][1] = y
    if boxes:
        units, spacing, y = boxes
        fields["boxes"] = ["%s/Plate%d" % (path, i) for i in range(3)]
        for i, x in enumerate(spread(3, spacing)):
            plate_node = plate(rest, path, i, x, units)
            plate_node["rect"]["pos"][1] = y
            kids.append(plate_node)
    comps["PlateMaker"] = fields
    if registered(element):
        comps[element] = element_fields
    else:
        comps["PlateMakeElementBase"] = {}
    kids += [instant(rest, (160, 90)), progress(bar_y)]
    n = node(name, pos, size, comps, kids, scale=scale)
    return n


# ------------------------------------------------------------------ selections


def selection(rest, i, pos, food, stem, receiver, size=(140, 110), scale=0.7):
    path = "Selections/Sel%d" % i
    return node("Sel%d" % i, pos, size, {
        "Image": image(rest.sprite(stem + "_1"), raycast=True),
        "Selection": {"targetGraphic": path, "_food": food, "levelSprite": rest.levels(stem),
                      "onGetFood": {"target": receiver, "method": "OnGetFood"}},
        "Button": {"transition": "None", "onClick": {"target": path, "method": "OnClick", "component": "Selection"}}},
        scale=scale)


def table(rest, groups, sels):
    number = rest.number
    root = {"name": "Table%d" % number, "rect": {"anchor": "center", "size": [1600, 704]},
            "components": {"TableMgr": {
                "selections": ["Selections/Sel%d" % i for i in range(len(sels))], "discardIcon": "Trush",
                "openSprite": rest.sprite("bin_open"), "closeSprite": rest.sprite("bin_close")}},
            "children": [pic("worktop", rest.sprite("kitchen_table"), (0, -47), (1280, 250), active=True)] + groups + [
                node("Selections", children=sels),
                node("Trush", (588, -118), (128, 150), {"Image": image(rest.sprite("bin_close"))}, scale=0.6)]}
    return root


# ------------------------------------------------------------------ boxes


def box(rest, plate_name, units, singles, plate_stem="plate"):
    kids = [node("Plate", (0, -18), (200, 110), {
        "Image": image(rest.sprite(plate_stem + "_1")),
        "PlateUnit": {"plateName": plate_name, "levelSprites": rest.levels(plate_stem)}}, active=False, scale=0.42)]
    for name, stem, pos, size in units:
        kids.append(food_unit(rest, name, stem, pos, size, binder="Plate", scale=0.42))
    for name, stem, pos, size, scale in singles:
        kids.append(food_unit(rest, name, stem, pos, size, scale=scale))
    kids.append(pic("DishIcon", "rewardicons/Dish", (0, 0), (48, 48)))
    kids.append(node("mask", (0, 0), (92, 76), {"Image": image("common/glow", color="#FFFFFFC0")}, active=False))
    return {"name": "Box%d" % rest.number, "rect": {"anchor": "center", "size": [92, 76]},
            "components": {"CustomerFood": {"dishIcon": "DishIcon", "mask": "mask"}}, "children": kids}


# ------------------------------------------------------------------ the three kitchens


def restaurant1():
    rest = Restaurant(1)
    plates_units = [("Bun", "bun", (0, 14), (150, 64)), ("Sausage", "hotdog_done", (0, 22), (140, 60)),
                    ("Drumstick", "drumstick_done", (0, 26), (120, 90)), ("Bacon", "bacon_done", (0, 30), (140, 70)),
                    ("Ketchup", "ketchup", (0, 30), (110, 40)), ("Mustard", "mustard", (0, 34), (110, 40))]
    groups = [
        cook_group(rest, "SausageGroup", (-420, 30), 0.5, rest.machine("Sausage Grill"), rest.food("Sausage"),
                   "PlateGroup", sausage, 250),
        plate_group(rest, "PlateGroup", (80, 10), rest.machine("Hot Dog Plate"), rest.food("Dish Bun"), plates_units),
        coke_group(rest, "ColaGroup", (500, 50), 0.45, rest.machine("Cola Machine"), rest.food("Cola"), 200),
        cook_group(rest, "BaconGroup", (-230, -105), 0.42, rest.machine("Bacon Griddle"), rest.food("Bacon"),
                   "PlateGroup", bacon, 250),
        cook_group(rest, "ChickenGroup", (90, -108), 0.42, rest.machine("Chicken Grill"), rest.food("Drumstick"),
                   "PlateGroup", chicken, 230),
        maker(rest, "FryCooker", (470, -110), 0.5, rest.machine("Deep Fryer"), rest.food("Dish Fries"), rest.sprite("fryer_1"),
              (240, 190), "DeepFlyerElement",
              {"flyer": "FryCooker", "levelSprites": rest.levels("fryer"), "oil": "FryCooker/oil",
               "food": "FryCooker/basket", "light": "FryCooker/light"},
              [pic("oil", rest.sprite("fryer_oil"), (0, 10), (200, 90)), pic("basket", rest.sprite("fryer_basket"), (0, 40), (150, 100)),
               pic("light", rest.sprite("fryer_light"), (0, 10), (220, 140))],
              ready=(rest.food("Dish Fries"), "fries", (110, 120), 120, 150)),
    ]
    sels = [selection(rest, 0, (-190, 36), rest.food("Bun"), "sel_bun", "PlateGroup", scale=0.6),
            selection(rest, 1, (-590, -105), rest.food("Sausage"), "sel_sausage", "SausageGroup", scale=0.5),
            selection(rest, 2, (250, -118), rest.food("Ketchup"), "sel_ketchup", "PlateGroup", (90, 140)),
            selection(rest, 3, (320, -118), rest.food("Mustard"), "sel_mustard", "PlateGroup", (90, 140)),
            selection(rest, 4, (-500, -105), rest.food("Bacon"), "sel_bacon", "BaconGroup", scale=0.5),
            selection(rest, 5, (-410, -105), rest.food("Drumstick"), "sel_drumstick", "ChickenGroup", scale=0.5)]
    table_node = table(rest, groups, sels)
    box_node = box(rest, "Hot Dog Plate",
            [("Bun", "bun", (0, -8), (150, 64)), ("Sausage", "hotdog_done", (0, -2), (140, 60)),
             ("Drumstick", "drumstick_done", (0, 0), (120, 90)), ("Bacon", "bacon_done", (0, 4), (140, 70)),
             ("Ketchup", "ketchup", (0, 4), (110, 40)), ("Mustard", "mustard", (0, 8), (110, 40))],
            [("Cola", "cola_cup", (0, -4), (80, 96), 0.62), ("Fries", "fries", (0, -4), (110, 120), 0.55)])
    return table_node, box_node


def restaurant2():
    rest = Restaurant(2)
    donut_units = [("Donut", "donut_done", (0, 18), (120, 80)), ("Cream", "cream", (0, 34), (80, 50)),
                   ("Sprinkles", "sprinkles", (0, 36), (90, 50)), ("Choco", "choco", (0, 32), (100, 50))]
    cake_units = [("Cake", "cake", (0, 30), (130, 110)), ("Macaroon", "macaroon_done", (0, 80), (90, 74))]
    sundae_units = [("Sundae", "sundae", (0, 40), (100, 120)), ("Cone", "cone_done", (30, 30), (70, 120))]
    groups = [
        cook_group(rest, "DonutGroup", (-440, 30), 0.5, rest.machine("Donut Fryer"), rest.food("Donut"), "PlateGroup",
                   donut, 250),
        plate_group(rest, "PlateGroup", (40, 10), rest.machine("Pastry Plate"), rest.food("Dish Donut"), donut_units),
        layout_group(rest, "MochaGroup", (500, 40), 0.55, rest.machine("Mocha Machine"), rest.food("Mocha"), (300, 200),
                     rest.sprite("mocha_machine_1"), mocha(rest.food("Mocha"))),
        shake_group(rest, "ShakeGroup", (500, -120), 0.35, rest.machine("Blender"), rest.food("Shake"), 160),
        cook_group(rest, "MacaroonGroup", (-470, -110), 0.4, rest.machine("Macaroon Grill"), rest.food("Macaroon"),
                   "CakeOven", macaroon, 230),
        cook_group(rest, "ConeGroup", (-190, -110), 0.36, rest.machine("Cone Maker"), rest.food("Cone"), "SundaeMaker",
                   cone, 230),
        maker(rest, "CakeOven", (70, -118), 0.42, rest.machine("Cake Oven"), rest.food("Dish Cake"), rest.sprite("cake_oven_1"),
              (240, 200), "CakePlateMaker", {"anim": "CakeOven/bake"},
              [figure("bake", rest.template("CakeOven"), (0, 0))], boxes=(cake_units, 150, 160), bar_y=-120),
        maker(rest, "SundaeMaker", (290, -118), 0.42, rest.machine("Sundae Machine"), rest.food("Dish Sundae"),
              rest.sprite("sundae_machine_1"), (180, 240), "SudeaElement", {"anim": "SundaeMaker/swirl"},
              [figure("swirl", rest.template("SundaeMaker"), (0, 0))], boxes=(sundae_units, 150, 170), bar_y=-130),
    ]
    sels = [selection(rest, 0, (-250, 36), rest.food("Donut"), "sel_donut", "DonutGroup", scale=0.55),
            selection(rest, 1, (210, 110), rest.food("Cream"), "sel_cream", "PlateGroup", scale=0.5),
            selection(rest, 2, (290, 110), rest.food("Sprinkles"), "sel_sprinkles", "PlateGroup", scale=0.5),
            selection(rest, 3, (-130, 110), rest.food("Choco"), "sel_choco", "PlateGroup", scale=0.5),
            selection(rest, 4, (-600, -40), rest.food("Macaroon"), "sel_macaroon", "MacaroonGroup", scale=0.45),
            selection(rest, 5, (-330, -40), rest.food("Cone"), "sel_cone", "ConeGroup", scale=0.45)]
    table_node = table(rest, groups, sels)
    box_node = box(rest, "Pastry Plate",
            [("Donut", "donut_done", (0, -6), (120, 80)), ("Cream", "cream", (0, 2), (80, 50)),
             ("Sprinkles", "sprinkles", (0, 4), (90, 50)), ("Choco", "choco", (0, 2), (100, 50))],
            [("Mocha", "mocha_cup", (0, -4), (80, 90), 0.62), ("Shake", "shake", (0, -4), (80, 110), 0.55),
             ("Cake", "cake", (0, -4), (130, 110), 0.45), ("Macaroon", "macaroon_done", (0, 14), (90, 74), 0.4),
             ("Sundae", "sundae", (0, -4), (100, 120), 0.48), ("Cone", "cone_done", (16, -6), (70, 120), 0.4)])
    return table_node, box_node


def restaurant3():
    rest = Restaurant(3)
    bowl_units = [("Noodles", "noodles_done", (0, 20), (140, 70)), ("Negi", "negi", (-20, 34), (80, 40)),
                  ("Pork", "pork_done", (20, 32), (130, 80)), ("Tamago", "tamago_done", (-24, 30), (120, 84)),
                  ("Sukiyaki", "sukiyaki_done", (0, 30), (130, 70)), ("Nori", "nori", (40, 40), (60, 70))]
    groups = [
        cook_group(rest, "NoodleGroup", (-440, 30), 0.5, rest.machine("Noodle Pot"), rest.food("Noodles"), "BowlGroup",
                   noodle, 250),
        plate_group(rest, "BowlGroup", (40, 10), rest.machine("Noodle Bowl"), rest.food("Dish Noodles"), bowl_units,
                    plate_stem="bowl"),
        layout_group(rest, "TeaGroup", (520, 60), 0.5, rest.machine("Sakura Tea Machine"), rest.food("Sakura Tea"), (240, 240),
                     rest.sprite("sakura_tea_machine_1"), sakura(rest.food("Sakura Tea"))),
        layout_group(rest, "JuiceGroup", (500, -110), 0.45, rest.machine("Juicer"), rest.food("Juice"), (260, 200),
                     rest.sprite("juicer_1"), juice(rest.food("Juice"))),
        cook_group(rest, "PorkGroup", (-500, -110), 0.36, rest.machine("Pork Grill"), rest.food("Pork"), "BowlGroup",
                   pork, 230),
        cook_group(rest, "TamagoGroup", (-250, -110), 0.36, rest.machine("Tamago Pan"), rest.food("Tamago"), "BowlGroup",
                   tamago, 230),
        cook_group(rest, "SukiyakiGroup", (-20, -110), 0.34, rest.machine("Sukiyaki Pot"), rest.food("Sukiyaki"), "BowlGroup",
                   sukiyaki, 230),
        maker(rest, "TakoyakiPan", (210, -112), 0.42, rest.machine("Takoyaki Pan"), rest.food("Dish Takoyaki"),
              rest.sprite("takoyaki_pan_1"), (240, 150), "TakoyakiElement",
              {"_foods": ["TakoyakiPan/Piece%d" % i for i in range(3)], "mechineImg": "TakoyakiPan",
               "unCookSps": rest.levels("takoyaki_raw"), "cookingSps": rest.levels("takoyaki_cooking"),
               "mechineSps": rest.levels("takoyaki_pan"), "oilImgs": ["TakoyakiPan/Oil%d" % i for i in range(3)]},
              [pic("Oil%d" % i, rest.sprite("takoyaki_oil"), (x, 20), (70, 40), active=True) for i, x in enumerate(spread(3, 70))] +
              [node("Piece%d" % i, (x, 24), (60, 60), {"Image": image(rest.sprite("takoyaki_raw_1"))},
                    [pic("Oil", rest.sprite("takoyaki_piece_oil"), (0, 0), (60, 60))]) for i, x in enumerate(spread(3, 70))],
              ready=(rest.food("Dish Takoyaki"), "takoyaki_done", (110, 90), 120, 140)),
        maker(rest, "SaladBar", (400, -112), 0.36, rest.machine("Salad Bar"), rest.food("Dish Salad"), rest.sprite("salad_bar_1"),
              (240, 220), "SaladMakeElement", {"anim": "SaladBar/mix"}, [figure("mix", rest.template("SaladBar"), (0, 0))],
              ready=(rest.food("Dish Salad"), "salad", (120, 100), 130, 170), bar_y=-130),
    ]
    sels = [selection(rest, 0, (-250, 36), rest.food("Noodles"), "sel_noodles", "NoodleGroup", scale=0.55),
            selection(rest, 1, (290, 110), rest.food("Negi"), "sel_negi", "BowlGroup", scale=0.5),
            selection(rest, 2, (-600, -30), rest.food("Pork"), "sel_pork", "PorkGroup", scale=0.42),
            selection(rest, 3, (-360, -30), rest.food("Tamago"), "sel_egg", "TamagoGroup", scale=0.42),
            selection(rest, 4, (-210, 110), rest.food("Nori"), "sel_nori", "BowlGroup", scale=0.5),
            selection(rest, 5, (-120, -30), rest.food("Sukiyaki"), "sukiyaki_raw", "SukiyakiGroup", scale=0.42)]
    table_node = table(rest, groups, sels)
    box_node = box(rest, "Noodle Bowl",
            [(n, s, (path[0] * 0.5, path[1] - 26), sz) for n, s, path, sz in bowl_units],
            [("Sakura Tea", "sakura_tea_cup", (0, -4), (70, 80), 0.62), ("Juice", "juice_cup", (0, -4), (70, 90), 0.6),
             ("Takoyaki", "takoyaki_done", (0, -4), (110, 90), 0.5), ("Salad", "salad", (0, -4), (120, 100), 0.48)],
            plate_stem="bowl")
    return table_node, box_node


def main():
    for make in (restaurant1, restaurant2, restaurant3):
        table_node, box_node = make()
        with open(os.path.join(OUT, table_node["name"] + ".json"), "w") as out:
            out.write(json.dumps(table_node, indent=1) + "\n")
        with open(os.path.join(OUT, box_node["name"] + ".json"), "w") as out:
            out.write(json.dumps(box_node, indent=1) + "\n")


if __name__ == "__main__":
    main()
