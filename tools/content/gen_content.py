#!/usr/bin/env python3
"""Writes the configuration of restaurants 1-3 (map 0) and of the coming-soon houses of map 1.

Level numbers and key targets continue after restaurant 0 (read from Map0.json), so run it again
whenever restaurant 0's level list changes.
"""
import json
import math
import os
import sys

sys.dont_write_bytecode = True  # keep tools/content free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import outcheck  # noqa: E402

outcheck.check_if_asked(__file__)
REPO = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(REPO, "assets")
CFG = os.path.join(ROOT, "configs")


def dump(path, obj, compact_keys=()):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(obj if isinstance(obj, str) else json.dumps(obj, indent=1) + "\n")


def j(o):
    return json.dumps(o, separators=(", ", ": "))


# ---------------------------------------------------------------- menus
# food: name, coins at level 0, unlock k (relative level), icon stem ("" = none)
# dish: name, ingredients, unlock k
# machine: name, kind, unlock k, seconds per level, count per level, icon stem
R = {
    1: dict(
        name="Hot Dog Stand", bundle="restaurant1", costScale=2.0, music="room1",
        foods=[("Bun", 3, 0, "bun"), ("Sausage", 6, 0, "hotdog_done"), ("Ketchup", 3, 1, "ketchup"),
               ("Cola", 7, 2, "cola_cup"), ("Mustard", 3, 4, "mustard"), ("Fries", 8, 6, "fries"),
               ("Bacon", 4, 8, "bacon_done"), ("Drumstick", 7, 10, "drumstick_done")],
        dishes=[("Hot Dog", ["Bun", "Sausage"], 0), ("Ketchup Dog", ["Bun", "Sausage", "Ketchup"], 1),
                ("Cola", ["Cola"], 2), ("Mustard Dog", ["Bun", "Sausage", "Mustard"], 4),
                ("Fries", ["Fries"], 6), ("Bacon Dog", ["Bun", "Sausage", "Bacon"], 8),
                ("Chicken Bun", ["Bun", "Drumstick"], 10),
                ("Mustard Chicken Bun", ["Bun", "Drumstick", "Mustard"], 12),
                ("Ketchup Chicken Bun", ["Bun", "Drumstick", "Ketchup"], 14)],
        bases=[("Dish Bun", "Bun", ["Bun"]), ("Dish Fries", "Fries", ["Fries"])],
        mechines=[("Sausage Grill", 0, [5, 4, 3], [2, 3, 3], "hotdog_grill"),
                  ("Hot Dog Plate", 0, [0, 0, 0], [2, 3, 4], "plate"),
                  ("Cola Machine", 2, [5, 4, 3], [1, 2, 3], "cola_machine"),
                  ("Deep Fryer", 6, [8, 7, 6], [1, 2, 3], "fryer"),
                  ("Bacon Griddle", 8, [5, 4, 3], [1, 2, 3], "griddle"),
                  ("Chicken Grill", 10, [6, 5, 4], [1, 2, 3], "chicken_grill")],
        boxes=[8, 5, 4]),
    2: dict(
        name="Sweet Bakery", bundle="restaurant2", costScale=3.2, music="room2",
        foods=[("Donut", 8, 0, "donut_done"), ("Cream", 3, 1, "cream"), ("Mocha", 8, 2, "mocha_cup"),
               ("Sprinkles", 3, 4, "sprinkles"), ("Cake", 10, 5, "cake"), ("Macaroon", 5, 7, "macaroon_done"),
               ("Shake", 9, 9, "shake"), ("Sundae", 9, 10, "sundae"), ("Cone", 4, 12, "cone_done"),
               ("Choco", 3, 13, "choco")],
        dishes=[("Donut", ["Donut"], 0), ("Cream Donut", ["Donut", "Cream"], 1), ("Mocha", ["Mocha"], 2),
                ("Sprinkle Donut", ["Donut", "Sprinkles"], 4), ("Cake", ["Cake"], 5),
                ("Macaroon Cake", ["Cake", "Macaroon"], 7), ("Milkshake", ["Shake"], 9),
                ("Sundae", ["Sundae"], 10), ("Cone Sundae", ["Sundae", "Cone"], 12),
                ("Choco Donut", ["Donut", "Choco"], 13),
                ("Party Donut", ["Donut", "Cream", "Sprinkles"], 15)],
        bases=[("Dish Donut", "Donut", ["Donut"]), ("Dish Cake", "Cake", ["Cake"]),
               ("Dish Sundae", "Sundae", ["Sundae"])],
        mechines=[("Donut Fryer", 0, [5, 4, 3], [2, 3, 3], "donut_fryer"),
                  ("Pastry Plate", 0, [0, 0, 0], [2, 3, 4], "plate"),
                  ("Mocha Machine", 2, [5, 4, 3], [1, 2, 3], "mocha_machine"),
                  ("Cake Oven", 5, [9, 8, 7], [1, 2, 3], "cake_oven"),
                  ("Macaroon Grill", 7, [6, 5, 4], [1, 2, 3], "macaroon_grill"),
                  ("Blender", 9, [6, 5, 4], [1, 2, 3], "blender"),
                  ("Sundae Machine", 10, [9, 8, 7], [1, 2, 3], "sundae_machine"),
                  ("Cone Maker", 12, [5, 4, 3], [1, 2, 3], "cone_maker_open")],
        boxes=[8, 5, 4]),
    3: dict(
        name="Noodle House", bundle="restaurant3", costScale=4.8, music="room3",
        foods=[("Noodles", 10, 0, "noodles_done"), ("Negi", 3, 0, "negi"), ("Sakura Tea", 9, 2, "sakura_tea_cup"),
               ("Pork", 6, 3, "pork_done"), ("Tamago", 5, 5, "tamago_done"), ("Takoyaki", 12, 7, "takoyaki_done"),
               ("Sukiyaki", 8, 9, "sukiyaki_done"), ("Juice", 10, 10, "juice_cup"), ("Salad", 11, 12, "salad"),
               ("Nori", 3, 15, "nori")],
        dishes=[("Ramen", ["Noodles"], 0), ("Negi Ramen", ["Noodles", "Negi"], 0),
                ("Sakura Tea", ["Sakura Tea"], 2), ("Pork Ramen", ["Noodles", "Pork"], 3),
                ("Tamago Ramen", ["Noodles", "Tamago"], 5), ("Takoyaki", ["Takoyaki"], 7),
                ("Sukiyaki Noodles", ["Noodles", "Sukiyaki"], 9), ("Juice", ["Juice"], 10),
                ("Salad", ["Salad"], 12), ("Pork Tamago Ramen", ["Noodles", "Pork", "Tamago"], 13),
                ("Nori Pork Ramen", ["Noodles", "Pork", "Nori"], 15)],
        bases=[("Dish Noodles", "Ramen", ["Noodles"]), ("Dish Takoyaki", "Takoyaki", ["Takoyaki"]),
               ("Dish Salad", "Salad", ["Salad"])],
        mechines=[("Noodle Pot", 0, [6, 5, 4], [2, 3, 3], "noodle_pot"),
                  ("Noodle Bowl", 0, [0, 0, 0], [2, 3, 4], "bowl"),
                  ("Sakura Tea Machine", 2, [5, 4, 3], [1, 2, 3], "sakura_tea_machine"),
                  ("Pork Grill", 3, [5, 4, 3], [1, 2, 3], "pork_grill"),
                  ("Tamago Pan", 5, [5, 4, 3], [1, 2, 3], "tamago_pan"),
                  ("Takoyaki Pan", 7, [9, 8, 7], [1, 2, 3], "takoyaki_pan"),
                  ("Sukiyaki Pot", 9, [6, 5, 4], [1, 2, 3], "sukiyaki_pot"),
                  ("Juicer", 10, [5, 4, 3], [1, 2, 3], "juicer"),
                  ("Salad Bar", 12, [9, 8, 7], [1, 2, 3], "salad_bar")],
        boxes=[8, 5, 4]),
}

# Icons whose art has one look for all three levels.
SINGLE_ICON = {"sukiyaki_pot"}

# The houses of map 1: not playable yet (coming soon), configured just enough to be sound.
SOON = [(4, "Seafood Shack", "Crab"), (5, "Pizza Oven", "Pizza"), (6, "Okonomiyaki Grill", "Okonomiyaki"),
        (7, "Beer Garden", "Beer")]

# ---------------------------------------------------------------- helpers


def icon(bundle, stem, level):
    if not stem:
        return ""
    if stem in SINGLE_ICON:
        return "prefabs/rusterant/%s/%s" % (bundle, stem)
    return "prefabs/rusterant/%s/%s_%d" % (bundle, stem, level + 1)


def rising(levels):
    out = []
    for v in levels:
        out.append(max(v, out[-1]) if out else v)
    return out


def round_to(x, step):
    return int(max(step, step * round(x / step)))


def clamp(x, lo, hi):
    return max(lo, min(hi, x))


def r0_end():
    m = json.load(open(os.path.join(CFG, "map/Map0.json")))
    levels = m["configs"] + [c for b in m.get("boxes", []) for c in b["configs"]]
    return levels[-1]["levelIndex"] + 1, m["totalKeyCount"]


# ---------------------------------------------------------------- foods and machines


def write_foods(r, d, S):
    folder = os.path.join(CFG, "foods/config%d" % r)
    os.makedirs(folder, exist_ok=True)
    names = []
    s = d["costScale"]
    for name, coins, k, stem in d["foods"]:
        ups = []
        unlocks = rising([S + k + 1, min(S + k + 3, S + 15), min(S + k + 8, S + 16)])
        for lv in range(3):
            e = {}
            if lv:
                e["costCoins"] = round_to((60 + 6 * coins) * s * (1 if lv == 1 else 3), 10)
                e["rewardExp"] = 10 * lv + 5 * (r - 1)
            e["rewardCoins"] = int(math.floor(coins * (1, 1.4, 1.8)[lv] + 0.5))
            e["unlockLevel"] = {"levelIndex": unlocks[lv]}
            e["icon"] = icon(d["bundle"], stem, lv)
            ups.append(e)
        dump(os.path.join(folder, name + ".json"), {"type": "ExtendFood", "foodName": name, "upgradeInfo": ups})
        names.append(name)
    config = {"type": "FoodConfig", "foods": names,
              "totalFoods": [{"foodName": n, "extendFoods": ing} for n, ing, _ in d["dishes"]]}
    dump(os.path.join(folder, "FoodConfig.json"), config)
    for asset, dish, ing in d["bases"]:
        dump(os.path.join(folder, asset + ".json"),
             {"type": "Food", "$comment": "the dish a plate group or plate maker starts from",
              "foodName": dish, "extendFoods": ing})


def write_mechines(r, d, S):
    folder = os.path.join(CFG, "mechines/config%d" % r)
    os.makedirs(folder, exist_ok=True)
    s = d["costScale"]
    for name, k, secs, counts, stem in d["mechines"]:
        unlocks = rising([S + k + 1, min(S + k + 3, S + 15), min(S + k + 8, S + 16)])
        ups = []
        for lv in range(3):
            e = {}
            if lv:
                e["costCoins"] = round_to(90 * s * (1 if lv == 1 else 3), 10)
                e["rewardExp"] = 10 * lv + 5 * (r - 1)
            e.update({"seconds": secs[lv], "count": counts[lv], "unlockLevel": {"levelIndex": unlocks[lv]},
                      "icon": icon(d["bundle"], stem, lv)})
            ups.append(e)
        dump(os.path.join(folder, name + ".json"), {"type": "MechineInfo", "mechineName": name, "levelUpInfo": ups})
    dump(os.path.join(folder, "MechineConfig.json"),
         {"type": "MechineConfig", "mechines": [m[0] for m in d["mechines"]]})


# ---------------------------------------------------------------- levels

PATTERNS = [  # (kind, goal) per tier; kind c = counted, t = timed
    [("c", "coin"), ("t", "coin"), ("c", "dishCount")],
    [("c", "coin"), ("c", "likesCount"), ("t", "coin")],
    [("c", "dishCount"), ("t", "coin"), ("c", "coin")],
    [("c", "coin"), ("t", "dishCount"), ("c", "likesCount")],
]
LIMITS = ["leaveCount", "overCookedCount", "discardCount"]


def dish_pool(d, k, window, total, newest_weight=True):
    prices = {f[0]: f[1] for f in d["foods"]}
    avail = [i for i, dd in enumerate(d["dishes"]) if dd[2] <= k]
    chosen = avail[-window:]
    # The drink of the house stays on the menu once it is there.
    for i in avail:
        if len(d["dishes"][i][1]) == 1 and d["dishes"][i][1][0] not in (d["bases"][0][2][0],) and i not in chosen:
            chosen = sorted(chosen + [i])
            break
    weights = []
    for i in chosen:
        w = 1.0
        if newest_weight and d["dishes"][i][2] == k and k > 0:
            w = 1.5  # the dish that is new in this level comes often
        weights.append(w)
    counts = [max(1, int(total * w / sum(weights))) for w in weights]
    i = len(counts) - 1
    while sum(counts) < total:
        counts[i] += 1
        i = (i - 1) % len(counts)
    dishes = [{"foodIndex": c, "count": n} for c, n in zip(chosen, counts)]
    coins = sum(sum(prices[x] for x in d["dishes"][c][1]) * n for c, n in zip(chosen, counts))
    return dishes, sum(counts), coins


def level_parts(r, d, k, key_tier):
    parts = []
    pattern = PATTERNS[k % 4]
    for t in range(3):
        kind, goal = pattern[t]
        if k == 0 and t == 0:
            goal = None
        c = 6 + r + k // 3 + (2 if t == 2 else 0) + (1 if t == 1 else 0)
        window = clamp(2 + k // 4 + t, 1, 6)
        p = {}
        target = {}
        if kind == "c":
            ratio = clamp(1.45 + 0.04 * k + 0.1 * (r - 1) + 0.05 * t, 1.2, 2.5)
            dishes, pool, coins = dish_pool(d, k, window, int(round(c * ratio)))
            p["customerCount"] = c
            f = 0.70 + 0.006 * k + 0.02 * (r - 1) + 0.015 * t
            if goal == "coin":
                target["coin"] = round_to(coins * clamp(f, 0.6, 0.9), 5)
            elif goal == "dishCount":
                target["dishCount"] = int(round(pool * clamp(f + 0.02, 0.6, 0.9)))
            elif goal == "likesCount":
                target["likesCount"] = int(round(c * clamp(0.56 + 0.006 * k + 0.02 * (r - 1), 0.5, 0.75)))
        else:
            T = 75 + 5 * r + 5 * (k // 3)
            n = (2 * T - 10) // 7
            dishes, pool, coins = dish_pool(d, k, window, int(round(n * (1.2 + 0.02 * k))))
            p["customerCount"] = 0
            target["timeLimit"] = T
            per_dish = clamp(6.3 - 0.25 * (r - 1) - 0.045 * k, 4.8, 6.5)
            expected = T / per_dish
            if goal == "coin":
                target["coin"] = round_to(expected * coins / pool, 5)
            else:
                target["dishCount"] = int(round(expected))
        if k >= 4 and t == 2:
            target[LIMITS[k % 3]] = 1
        if k >= 12 and t == 0:
            target[LIMITS[(k + 1) % 3]] = 1
        if target:
            p["winTarget"] = target
        p["reward"] = {"hasKey": t == key_tier}
        p["dishes"] = dishes
        parts.append(p)
    return parts


def write_map(r, d, S, keys_before):
    n = 0
    groups = []
    for size in d["boxes"]:
        group = []
        for _ in range(size):
            k = n
            key_tier = 0 if k < 4 else (1 if k < 11 else 2)
            group.append({"levelIndex": S + k, "isRepeat": k == sum(d["boxes"]) - 1,
                          "levelParts": level_parts(r, d, k, key_tier)})
            n += 1
        groups.append(group)
    total = keys_before + n
    boxes = []
    opened = keys_before + len(groups[0])
    for g in groups[1:]:
        boxes.append({"totalKeyCount": opened, "configs": g})
        opened += len(g)
    m = {"type": "MapConfig", "rusteruantName": d["name"], "paitionTime": 30, "totalKeyCount": total,
         "bg": "prefabs/rusterant/%s/background" % d["bundle"], "configs": groups[0], "boxes": boxes}
    dump(os.path.join(CFG, "map/Map%d.json" % r), map_text(m))
    return S + n, total


def level_text(c, indent):
    pad = " " * indent
    head = pad + '{"levelIndex": %d, ' % c["levelIndex"]
    if c.get("isRepeat"):
        head += '"isRepeat": true, '
    lines = [head + '"levelParts": [']
    lines.append((",\n").join(pad + "   " + j(p) for p in c["levelParts"]))
    lines.append(pad + " ]}")
    return "\n".join(lines)


def map_text(m):
    out = ['{"type": "MapConfig",']
    out.append(' "rusteruantName": %s, "paitionTime": %s, "totalKeyCount": %d,' % (
        json.dumps(m["rusteruantName"]), m["paitionTime"], m["totalKeyCount"]))
    if m.get("$comment"):
        out.append(' "$comment": %s,' % json.dumps(m["$comment"]))
    out.append(' "bg": %s,' % json.dumps(m["bg"]))
    out.append(' "configs": [')
    out.append(",\n".join(level_text(c, 2) for c in m["configs"]))
    out.append(' ],')
    out.append(' "boxes": [')
    boxes = []
    for b in m["boxes"]:
        boxes.append('  {"totalKeyCount": %d, "configs": [\n' % b["totalKeyCount"] +
                     ",\n".join(level_text(c, 3) for c in b["configs"]) + "\n  ]}")
    out.append(",\n".join(boxes))
    out.append(' ]')
    out.append('}')
    return "\n".join(out) + "\n"


def write_rewards(r):
    folder = os.path.join(CFG, "levelboxreward/res%d" % r)
    coin = [400, 700, 1400]
    dia = [10, 15, 30]
    extra = [[(11, 1)], [(4, 1), (10, 1)], [(10, 2), (9, 30)]]
    what = ["key box 0", "key box 1", "the restaurant box"]
    for b in range(3):
        rewards = [{"type": 1, "num": int(coin[b] * (1 + 0.6 * (r - 1)))},
                   {"type": 0, "num": dia[b] + 5 * (r - 1)}] + [{"type": t, "num": n} for t, n in extra[b]]
        dump(os.path.join(folder, "Reward%d.json" % b),
             '{"type": "LevelBoxRewardConfig", "$comment": "%s of the %s",\n "rewards": %s}\n' % (
                 what[b], R[r]["name"], j(rewards)))


def write_soon(S, keys):
    for r, name, food in SOON:
        dump(os.path.join(CFG, "foods/config%d/FoodConfig.json" % r), {
            "type": "FoodConfig", "$comment": "coming soon: the restaurant is not open for play yet",
            "foods": [{"foodName": food, "upgradeInfo": [
                {"rewardCoins": 10, "unlockLevel": {"levelIndex": 0}},
                {"costCoins": 500, "rewardExp": 10, "rewardCoins": 14, "unlockLevel": {"levelIndex": S + 2}},
                {"costCoins": 1500, "rewardExp": 20, "rewardCoins": 18, "unlockLevel": {"levelIndex": S + 8}}]}],
            "totalFoods": [{"foodName": food, "extendFoods": [food]}]})
        dump(os.path.join(CFG, "mechines/config%d/MechineConfig.json" % r), {
            "type": "MechineConfig", "$comment": "coming soon: the restaurant is not open for play yet",
            "mechines": [{"mechineName": food + " Station", "levelUpInfo": [
                {"seconds": 5, "count": 1, "unlockLevel": {"levelIndex": 0}},
                {"costCoins": 500, "rewardExp": 10, "seconds": 4, "count": 2, "unlockLevel": {"levelIndex": S + 2}},
                {"costCoins": 1500, "rewardExp": 20, "seconds": 3, "count": 3,
                 "unlockLevel": {"levelIndex": S + 8}}]}]})
        keys += 1
        parts = [{"customerCount": 8, "winTarget": {"coin": 80}, "reward": {"hasKey": True},
                  "dishes": [{"foodIndex": 0, "count": 10}]},
                 {"customerCount": 0, "winTarget": {"timeLimit": 90, "coin": 120}, "reward": {"hasKey": False},
                  "dishes": [{"foodIndex": 0, "count": 12}]},
                 {"customerCount": 10, "winTarget": {"dishCount": 10}, "reward": {"hasKey": False},
                  "dishes": [{"foodIndex": 0, "count": 12}]}]
        m = {"rusteruantName": name, "paitionTime": 30, "totalKeyCount": keys,
             "$comment": "coming soon: a house of map 1, not open for play yet (one level keeps the numbering sound)",
             "bg": "", "configs": [{"levelIndex": S, "levelParts": parts}], "boxes": []}
        text = map_text(m).replace(' "boxes": [\n\n ]', ' "boxes": []').replace(' "bg": "",\n', "")
        dump(os.path.join(CFG, "map/Map%d.json" % r), text)
        dump(os.path.join(CFG, "levelboxreward/res%d/Reward0.json" % r),
             '{"type": "LevelBoxRewardConfig", "$comment": "coming soon: the restaurant box of %s",\n'
             ' "rewards": [{"type": 1, "num": 3000}, {"type": 0, "num": 50}]}\n' % name)
        S += 1
    dump(os.path.join(CFG, "map/MapItem1.json"),
         '{"type": "MapListConfig", "$comment": "map 1: its houses are shown as coming soon",\n'
         ' "restaurants": [0, 1, 2, 3]}\n')


def write_key_packs():
    # The row of key packs the win popup pays and the restaurant popup's badge counts towards.
    steps = [(10, [(1, 300), (0, 10)]), (15, [(1, 500), (0, 15), (11, 1)]), (20, [(1, 800), (0, 20), (10, 1)]),
             (25, [(1, 1000), (0, 25), (4, 1)]), (30, [(1, 1500), (0, 30), (9, 30)])]
    items = ["  {\"targetKeys\": %d, \"icon\": \"prefabs/popups/win_keybox\", \"rewards\": %s}" % (
        k, j([{"type": t, "num": n} for t, n in rewards])) for k, rewards in steps]
    dump(os.path.join(CFG, "dailyreward/KeyPackConfig.json"),
         '{"type": "KeyPackConfig", "$comment": "the key packs: keys collected in won tiers fill them in turn",\n'
         ' "items": [\n%s\n ]}\n' % ",\n".join(items))


def main():
    write_key_packs()
    S, keys = r0_end()
    for r in (1, 2, 3):
        d = R[r]
        write_foods(r, d, S)
        write_mechines(r, d, S)
        write_rewards(r)
        print("restaurant %d starts at level %d after %d keys" % (r, S, keys))
        S, keys = write_map(r, d, S, keys)
    print("map 0 ends at level %d with %d keys" % (S, keys))
    write_soon(S, keys)


if __name__ == "__main__":
    main()
