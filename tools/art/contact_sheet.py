#!/usr/bin/env python3
"""Renders every generated sprite (and each customer assembled from its rig,
in a few clip poses) onto one contact sheet for eyeballing the art:

    python3 tools/art/contact_sheet.py /tmp/sheet.svg && rsvg-convert /tmp/sheet.svg -o /tmp/sheet.png

Not part of the build; the sheet is not committed."""
import json
import math
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.normpath(os.path.join(HERE, "..", "..", "assets"))
_uid = [0]


def inline(path, x, y, w=None, h=None, extra=""):
    t = open(path).read()
    m = re.search(r'<svg[^>]*width="([\d.]+)" height="([\d.]+)"[^>]*>', t)
    sw, sh = float(m.group(1)), float(m.group(2))
    _uid[0] += 1
    pre = "u%d" % _uid[0]
    body = t[m.end():t.rindex("</svg>")]
    body = body.replace('id="g', 'id="%sg' % pre).replace("url(#g", "url(#%sg" % pre)
    w = w or sw
    h = h or sh
    return '<svg x="%g" y="%g" width="%g" height="%g" viewBox="0 0 %g %g" %s>%s</svg>' % (x, y, w, h, sw, sh, extra, body)


def sample(keys, t):
    if not keys:
        return None
    if t <= keys[0]["t"] or len(keys) == 1:
        return keys[0]["value"]
    for a, b in zip(keys, keys[1:]):
        if a["t"] <= t <= b["t"]:
            if not isinstance(a["value"], (int, float, list)) or isinstance(a["value"], bool):
                return a["value"]
            u = (t - a["t"]) / (b["t"] - a["t"]) if b["t"] > a["t"] else 0
            if isinstance(a["value"], list):
                return [p + (q - p) * u for p, q in zip(a["value"], b["value"])]
            return a["value"] + (b["value"] - a["value"]) * u
    return keys[-1]["value"]


def figure(doc, folder, ox, oy, clip=None, t=0.0):
    """Draws a rig at feet (ox, oy) in y-down sheet space, posed by clip at t."""
    tracks = doc["clips"][clip]["tracks"] if clip else {}
    out = []
    opened = []
    by = {p["name"]: p for p in doc["parts"]}
    # nest children inside their parents' groups so rotations carry over
    children = {}
    for p in doc["parts"]:
        children.setdefault(p["parent"], []).append(p)

    def draw(p):
        tr = tracks.get(p["name"], {})
        pos = sample(tr.get("position"), t) or p["position"]
        rot = sample(tr.get("rotation"), t) or 0
        sc = sample(tr.get("scale"), t) or [1, 1]
        sprite = sample(tr.get("sprite"), t) or p["sprite"]
        vis = sample(tr.get("visible"), t)
        w, h = p["size"]
        px, py = p["pivot"]
        sx, sy = p["scale"][0] * sc[0], p["scale"][1] * sc[1]
        s = '<g transform="translate(%g %g) rotate(%g) scale(%g %g)">' % (pos[0], -pos[1], -rot, sx, sy)
        if vis is not False:
            s += inline(os.path.join(folder, sprite + ".svg"), -px * w, -(1 - py) * h, w, h)
        # children are placed relative to this pivot, unscaled by the mirror
        s += '<g transform="scale(%g %g)">' % (1 / sx if sx else 1, 1 / sy if sy else 1)
        for c in children.get(p["name"], []):
            s += draw(c)
        s += "</g></g>"
        return s

    body = "".join(draw(p) for p in children.get("", []))
    return '<g transform="translate(%g %g)">%s</g>' % (ox, oy, body)


def main():
    out_path = sys.argv[1] if len(sys.argv) > 1 else "/tmp/contact_sheet.svg"
    cells = []
    W = 1600
    x = y = 0
    row_h = 0
    pad = 12

    def place(path, w, h, label_bg="#ffffff"):
        nonlocal x, y, row_h
        if x + w > W:
            x = 0
            y += row_h + pad
            row_h = 0
        cells.append('<rect x="%g" y="%g" width="%g" height="%g" fill="%s" stroke="#dddddd"/>' % (x, y, w, h, label_bg))
        cells.append(inline(path, x, y, w, h))
        x += w + pad
        row_h = max(row_h, h)

    def newline():
        nonlocal x, y, row_h
        x = 0
        y += row_h + pad * 3
        row_h = 0

    wanted = sys.argv[2:] or ["common", "rewardicons", "prefabs/rusterant/restaurant0", "prefabs/rusterant/customers", "figs", "room"]
    for g in [w for w in wanted if w not in ("figs", "room")]:
        folder = os.path.join(ASSETS, g)
        names = sorted(f for f in os.listdir(folder) if f.endswith(".svg"))
        for f in names:
            if f == "background.svg":
                continue
            t = open(os.path.join(folder, f)).read()
            m = re.search(r'width="([\d.]+)" height="([\d.]+)"', t)
            w, h = float(m.group(1)), float(m.group(2))
            k = min(1.0, 200.0 / max(w, h)) if w < 1000 else 0.5
            place(os.path.join(folder, f), w * k, h * k)
        newline()
    # customers assembled, posed
    cfolder = os.path.join(ASSETS, "prefabs/rusterant/customers")
    figs = sorted(f for f in os.listdir(cfolder) if f.endswith(".anim.json")) if "figs" in wanted else []
    poses = [(None, 0), ("walking", 0.18), ("idle", 0.3), ("sad", 0.5), ("angry", 0.1), ("win", 0.3)]
    for f in figs:
        doc = json.load(open(os.path.join(cfolder, f)))
        for i, (clip, t) in enumerate(poses):
            if x + 200 > W:
                x = 0
                y += 300
            cells.append('<rect x="%g" y="%g" width="200" height="290" fill="#fff7e6" stroke="#dddddd"/>' % (x, y))
            cells.append(figure(doc, cfolder, x + 100, y + 280, clip, t))
            x += 212
        x = 0
        y += 300
    # the room with the table
    r0 = os.path.join(ASSETS, "prefabs/rusterant/restaurant0")
    if "room" in wanted:
        # a mock-up of a level: room, customers at the counter, worktop, machines and selections
        def at(name, px, py, k=1.0, folder=r0):
            t = open(os.path.join(folder, name + ".svg")).read()
            m = re.search(r'width="([\d.]+)" height="([\d.]+)"', t)
            cells.append(inline(os.path.join(folder, name + ".svg"), px, y + py, float(m.group(1)) * k, float(m.group(2)) * k))
        at("background", 0, 0)
        docs = [json.load(open(os.path.join(cfolder, "customer%d.anim.json" % i))) for i in range(4)]
        for i, (doc, clip) in enumerate(zip(docs, ("idle", "sad", "angry", "walking"))):
            cells.append(figure(doc, cfolder, 260 + i * 250, y + 520, clip, 0.2))
        cells.append(inline(os.path.join(cfolder, "order_bubble.svg"), 290, y + 140, 180, 112))
        at("muffin_done_2", 320, 150, 0.8)
        at("strawberry_2", 345, 148, 0.8)
        at("customer_counter", 0, 436)
        at("kitchen_table", 0, 470)
        at("pan_1", 40, 430)
        at("pan_2", 250, 430)
        at("muffin_cooking_1", 95, 440, 0.9)
        at("muffin_done_2", 300, 436, 0.9)
        at("coffee_machine_2", 1090, 330, 0.8)
        at("coffee_cup_2", 1118, 430, 0.8)
        at("plate_stand_1", 470, 500, 1.0)
        at("plate_1", 480, 470, 0.9)
        at("plate_2", 650, 470, 0.9)
        at("muffin_done_1", 525, 470, 0.8)
        at("butter_1", 545, 470, 0.8)
        for i, sel in enumerate(("sel_muffin_1", "sel_butter_1", "sel_nuts_1", "sel_strawberry_1")):
            at(sel, 40 + i * 150, 600, 0.9)
        at("sel_chocolate_1", 650, 590, 0.85)
        at("bin_close", 1150, 560, 0.9)
        y += 730
    H = y + row_h + 10
    svg = '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d"><rect width="100%%" height="100%%" fill="#f4f4f4"/>%s</svg>' % (W, H, W, H, "".join(cells))
    open(out_path, "w").write(svg)
    print(out_path)


if __name__ == "__main__":
    main()
