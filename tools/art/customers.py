"""Customers: part-based figures (legs, body, arms, head, face moods, hair or
hat) and, per customer, a JSON file with the rig, the skin and the clips
"walking", "walking2", "idle", "sad", "angry" and "win".

Parts are drawn in one figure space (200 x 260, y down, feet at the bottom
centre (100, 260)); each part's SVG is its own box inside that space. The rig
in the JSON gives each part its box, pivot and rest position in canvas units
(y up) relative to its parent's pivot, so the clips only move and turn parts."""
import json
import math
from artlib import *

FIG_W, FIG_H = 200, 260
HEAD_C, HEAD_R = (100, 66), 54

# name: (x, y, w, h) in figure space, pivot in figure space, parent
PARTS = {
    "leg": ((70, 186, 32, 74), (86, 192)),
    "body": ((46, 116, 108, 90), (100, 200)),
    "arm": ((30, 124, 32, 78), (48, 132)),
    "head": ((36, 4, 128, 126), (100, 122)),
    "face": ((55, 56, 90, 56), (100, 84)),
    "hair": ((22, 0, 156, 110), (100, 55)),
}
# (part name in the rig, sprite part, parent, mirrored, pivot figure point)
RIG = [
    ("legL", "leg", None, False, (86, 192)),
    ("legR", "leg", None, True, (114, 192)),
    ("armL", "arm", None, False, (48, 132)),
    ("body", "body", None, False, (100, 200)),
    ("armR", "arm", None, True, (152, 132)),
    ("head", "head", "body", False, (100, 122)),
    ("face", "face_normal", "head", False, (100, 84)),
    ("hair", "hair", "head", False, (100, 55)),
]
# the back arm is drawn before the body so the customer reads as slightly turned

SKINS = [
    # skin, shirt, pants, shoes, hair colour, hair style, extra on the body
    dict(skin="#ffd6b0", shirt="#4fb1f2", pants="#3d5a99", shoes="#5b3a2e", hair="#7a4a2a", style="cap", hat="#f2574b", extra="stripe"),
    dict(skin="#f6c49a", shirt="#ff8fb1", pants="#ff8fb1", shoes="#c83a62", hair="#4a2c1d", style="pigtails", hat=None, extra="dress"),
    dict(skin="#ffdcc2", shirt="#8c6bd6", pants="#4a4a5c", shoes="#2e2a30", hair="#d9d9e0", style="bowler", hat="#4a3a36", extra="tie"),
    dict(skin="#c98a5e", shirt="#7ccf4a", pants="#7a5230", shoes="#5b3a2e", hair="#2a1a14", style="bun", hat=None, extra="apron"),
    dict(skin="#ffe0c4", shirt="#ffc83d", pants="#4fb1f2", shoes="#f2574b", hair="#e8a040", style="beanie", hat="#4fb1f2", extra="hood"),
    dict(skin="#9a6444", shirt="#f2574b", pants="#34343e", shoes="#1e1e24", hair="#1c1410", style="afro", hat=None, extra="collar"),
    dict(skin="#f0c8a0", shirt="#3fb8a8", pants="#5a4a8a", shoes="#5b3a2e", hair="#b5452c", style="sidepart", hat=None, extra="vest"),
]


def box_svg(part):
    (x, y, w, h), _ = PARTS[part]
    s = Svg(w, h)
    s.begin("translate(%s %s)" % (n(-x), n(-y)))
    return s


def leg(k):
    s = box_svg("leg")
    s.rect(74, 186, 24, 60, 10, fill=k["pants"], stroke=INK, sw=4)
    s.path("M70 256 C70 240 80 238 88 240 L100 242 C104 246 104 256 100 258 L74 258 C71 258 70 257 70 256 Z",
           fill=k["shoes"], stroke=INK, sw=4)
    s.rect(78, 246, 12, 4, 2, fill=WHITE, op=0.4)
    s.end()
    return s


def body(k):
    s = box_svg("body")
    shirt = k["shirt"]
    if k["extra"] == "dress":
        s.path("M60 122 C52 150 50 180 48 202 L152 202 C150 180 148 150 140 122 Z", fill=s.vgrad(120, 202, lighter(shirt, 0.2), shirt), stroke=INK, sw=4)
        s.path("M52 190 L148 190", stroke=WHITE, sw=5, op=0.6)
    else:
        s.path("M58 124 C50 140 52 176 54 200 L146 200 C148 176 150 140 142 124 Z", fill=s.vgrad(120, 200, lighter(shirt, 0.2), shirt), stroke=INK, sw=4)
    e = k["extra"]
    if e == "stripe":
        s.path("M54 160 L146 160", stroke=WHITE, sw=9, op=0.9)
    elif e == "tie":
        s.path("M92 122 L100 132 L108 122 Z", fill=WHITE, stroke=INK, sw=3)
        s.path("M100 130 L94 138 L98 176 L100 180 L102 176 L106 138 Z", fill=RED, stroke=INK, sw=3)
    elif e == "apron":
        s.path("M70 140 L130 140 L134 200 L66 200 Z", fill=WHITE, stroke=INK, sw=3.5)
        s.rect(84, 162, 32, 16, 5, fill="#f3f3f3", stroke=INK, sw=2.5)
    elif e == "hood":
        s.path("M68 124 C76 140 124 140 132 124", stroke=darker(shirt, 0.2), sw=8)
        s.path("M92 136 L90 160 M108 136 L110 160", stroke=WHITE, sw=3.5)
        s.rect(78, 170, 44, 18, 6, fill=darker(shirt, 0.12), stroke=INK, sw=3)
    elif e == "collar":
        s.path("M80 122 L100 140 L120 122 L112 120 L100 130 L88 120 Z", fill=WHITE, stroke=INK, sw=3)
        for y in (150, 166, 182):
            s.circle(100, y, 3, fill=WHITE, stroke=INK, sw=1.5)
    elif e == "vest":
        s.path("M66 130 L86 124 L100 170 L114 124 L134 130 L140 200 L60 200 Z", fill=darker(shirt, 0.25), stroke=INK, sw=3.5)
        s.path("M100 170 L100 200", stroke=INK, sw=3)
    s.rect(62, 128, 14, 50, 7, fill=WHITE, op=0.25)
    s.end()
    return s


def arm(k):
    s = box_svg("arm")
    s.rect(36, 126, 24, 60, 12, fill=k["shirt"], stroke=INK, sw=4)
    s.circle(48, 190, 11, fill=k["skin"], stroke=INK, sw=4)
    s.rect(38, 158, 20, 8, 3, fill=darker(k["shirt"], 0.15), op=0.6)
    s.end()
    return s


def head(k):
    s = box_svg("head")
    cx, cy = HEAD_C
    sk = k["skin"]
    s.rect(88, 106, 24, 22, 6, fill=darker(sk, 0.15), stroke=INK, sw=4)
    for sx in (-1, 1):
        s.circle(cx + sx * 54, cy + 6, 12, fill=sk, stroke=INK, sw=4)
        s.circle(cx + sx * 54, cy + 6, 5, fill=darker(sk, 0.15))
    s.circle(cx, cy, HEAD_R, fill=s.rad(cx - 16, cy - 20, 80, [(0, lighter(sk, 0.25)), (1, sk)]), stroke=INK, sw=4)
    s.end()
    return s


def face(k, mood):
    s = box_svg("face")
    eye_y, lx, rx = 78, 80, 120
    cheek = "#ff8f8f"
    if mood == "normal":
        for x in (lx, rx):
            s.ellipse(x, eye_y, 5.5, 7.5, fill=INK)
            s.circle(x - 1.5, eye_y - 3, 2, fill=WHITE)
        s.path("M90 96 C96 102 104 102 110 96", stroke=INK, sw=4)
        for x in (70, 130):
            s.ellipse(x, 92, 7, 4, fill=cheek, op=0.5)
    elif mood == "happy":
        for x in (lx, rx):
            s.path("M%s %s C%s %s %s %s %s %s" % (n(x - 8), n(eye_y + 2), n(x - 4), n(eye_y - 8), n(x + 4), n(eye_y - 8), n(x + 8), n(eye_y + 2)), stroke=INK, sw=4.5)
        s.path("M86 92 C88 110 112 110 114 92 Z", fill="#c8413e", stroke=INK, sw=3.5)
        s.path("M93 102 C97 98 103 98 107 102 C104 106 96 106 93 102 Z", fill="#ff8f8f")
        for x in (68, 132):
            s.ellipse(x, 92, 8, 5, fill=cheek, op=0.7)
    elif mood == "sad":
        for x in (lx, rx):
            s.ellipse(x, eye_y + 2, 5, 6.5, fill=INK)
            s.circle(x - 1.5, eye_y - 1, 1.8, fill=WHITE)
        s.path("M72 66 L88 62 M112 62 L128 66", stroke=INK, sw=3.5)
        s.path("M90 102 C96 96 104 96 110 102", stroke=INK, sw=4)
        s.path("M136 66 C132 74 132 80 136 82 C140 80 140 74 136 66 Z", fill="#8fd8ff", stroke=INK, sw=2)
    elif mood == "angry":
        for x in (lx, rx):
            s.ellipse(x, eye_y + 2, 5.5, 6, fill=INK)
        s.path("M70 62 L88 70 M112 70 L130 62", stroke=INK, sw=5)
        s.path("M88 98 L112 98 L110 104 L90 104 Z", fill=WHITE, stroke=INK, sw=3.5)
        s.path("M94 98 L94 104 M100 98 L100 104 M106 98 L106 104", stroke=INK, sw=1.5)
        for x in (68, 132):
            s.ellipse(x, 92, 9, 5, fill="#ff5f5f", op=0.6)
    s.end()
    return s


def fringe_d(cy_line=44, wave=4):
    cx, cy = HEAD_C
    r = HEAD_R + 3
    pts = []
    steps = 6
    x0, x1 = cx - r + 4, cx + r - 4
    d = "M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s" % (
        n(cx - r), n(cy + 4), n(cx - r), n(cy - r * 1.35), n(cx + r), n(cy - r * 1.35), n(cx + r), n(cy + 4),
        n(cx + r - 6), n(cy - 8), n(cx + r - 10), n(cy_line), n(cx + r - 16), n(cy_line))
    for i in range(steps, 0, -1):
        xa = x0 + 12 + (x1 - x0 - 24) * (i - 1) / steps
        xm = x0 + 12 + (x1 - x0 - 24) * (i - 0.5) / steps
        d += " Q%s %s %s %s" % (n(xm), n(cy_line + wave * 3), n(xa), n(cy_line))
    d += " C%s %s %s %s %s %s Z" % (n(cx - r + 10), n(cy_line), n(cx - r + 6), n(cy - 8), n(cx - r), n(cy + 4))
    return d


def hair(k):
    s = box_svg("hair")
    cx, cy = HEAD_C
    hc = k["hair"]
    st = k["style"]
    hl = dict(fill=WHITE, op=0.35)
    if st == "cap":
        s.path(fringe_d(48, 3), fill=hc, stroke=INK, sw=4)
        s.path("M44 52 C44 0 156 0 156 52 Z", fill=s.vgrad(10, 52, lighter(k["hat"], 0.2), k["hat"]), stroke=INK, sw=4)
        s.path("M40 52 C60 44 140 44 160 52 C164 60 150 64 100 62 C56 62 36 60 40 52 Z", fill=darker(k["hat"], 0.2), stroke=INK, sw=4)
        s.circle(100, 12, 5, fill=k["hat"], stroke=INK, sw=3)
        s.ellipse(76, 26, 12, 6, **hl)
    elif st == "pigtails":
        for sx in (-1, 1):
            s.circle(cx + sx * 66, cy + 4, 20, fill=hc, stroke=INK, sw=4)
            s.circle(cx + sx * 52, cy - 10, 7, fill=PINK, stroke=INK, sw=3)
        s.path(fringe_d(46, 5), fill=hc, stroke=INK, sw=4)
        s.ellipse(78, 26, 14, 6, **hl)
    elif st == "bowler":
        for sx in (-1, 1):
            s.path("M%s %s C%s %s %s %s %s %s" % (n(cx + sx * 56), n(cy + 12), n(cx + sx * 62), n(cy - 4), n(cx + sx * 54), n(cy - 20), n(cx + sx * 44), n(cy - 22)),
                   fill=hc, stroke=INK, sw=4)
        s.path("M56 40 C56 -2 144 -2 144 40 Z", fill=s.vgrad(4, 40, lighter(k["hat"], 0.2), k["hat"]), stroke=INK, sw=4)
        s.rect(36, 36, 128, 12, 6, fill=darker(k["hat"], 0.15), stroke=INK, sw=4)
        s.rect(58, 28, 84, 8, 0, fill=RED, op=0.85)
        s.ellipse(80, 16, 10, 5, **hl)
    elif st == "bun":
        s.circle(100, 8, 18, fill=hc, stroke=INK, sw=4)
        s.path(fringe_d(42, 2), fill=hc, stroke=INK, sw=4)
        s.path("M86 18 L114 18", stroke=YELLOW, sw=5)
        s.ellipse(76, 28, 12, 5, **hl)
    elif st == "beanie":
        s.path(fringe_d(54, 3), fill=hc, stroke=INK, sw=4)
        s.path("M46 50 C44 0 156 0 154 50 Z", fill=k["hat"], stroke=INK, sw=4)
        for x in range(60, 146, 14):
            s.path("M%d 14 L%d 48" % (x, x), stroke=darker(k["hat"], 0.2), sw=3, op=0.6)
        s.rect(40, 42, 120, 18, 8, fill=lighter(k["hat"], 0.35), stroke=INK, sw=4)
        s.circle(100, 6, 10, fill=WHITE, stroke=INK, sw=3.5)
    elif st == "afro":
        d = []
        pts = []
        for i in range(15):
            a = math.radians(180 + i * (180.0 / 14))
            pts.append((cx + 72 * math.cos(a), cy + 8 + 70 * math.sin(a)))
        dd = "M%s %s" % (n(pts[0][0]), n(pts[0][1] + 14))
        for i in range(1, len(pts)):
            mx, my = (pts[i - 1][0] + pts[i][0]) / 2, (pts[i - 1][1] + pts[i][1]) / 2
            ox, oy = (mx - cx) * 0.22, (my - cy - 8) * 0.22
            dd += " Q%s %s %s %s" % (n(mx + ox), n(my + oy), n(pts[i][0]), n(pts[i][1]))
        dd += " L%s %s C%s %s %s %s %s %s Q%s %s %s %s C%s %s %s %s %s %s Z" % (
            n(pts[-1][0]), n(pts[-1][1] + 14), n(cx + 56), n(cy + 4), n(cx + 52), n(cy - 24), n(cx + 30), n(cy - 28),
            n(cx), n(cy - 20), n(cx - 30), n(cy - 28), n(cx - 52), n(cy - 24), n(cx - 56), n(cy + 4), n(pts[0][0]), n(pts[0][1] + 14))
        s.path(dd, fill=hc, stroke=INK, sw=4)
        s.ellipse(70, 16, 14, 6, fill=WHITE, op=0.2)
    elif st == "sidepart":
        s.path("M44 56 C34 -6 160 -8 158 52 C150 30 128 26 112 30 C96 34 70 34 56 40 C50 44 46 50 44 56 Z",
               fill=hc, stroke=INK, sw=4)
        s.path("M112 30 C120 14 140 14 150 30", stroke=darker(hc, 0.3), sw=3)
        s.ellipse(82, 20, 16, 6, **hl)
    s.end()
    return s


# rig --------------------------------------------------------------------------

def _rig(skin_id):
    parents = {}
    parts = []
    pivots = {}
    for name, sprite, parent, mirrored, pv in RIG:
        base = sprite.split("_")[0]
        (bx, by, bw, bh), _ = PARTS[base]
        px = (pv[0] - bx) / bw if not mirrored else 1 - (pv[0] - (FIG_W - bx - bw)) / bw
        py = 1 - (pv[1] - by) / bh  # normalised, from the bottom
        if parent is None:
            ox, oy = FIG_W / 2, FIG_H
        else:
            ox, oy = pivots[parent]
        pivots[name] = pv
        parts.append({
            "name": name,
            "parent": parent or "",
            "sprite": "customer%d_%s" % (skin_id, sprite),
            "size": [bw, bh],
            "pivot": [round(px, 3), round(py, 3)],
            "position": [pv[0] - ox, oy - pv[1]],
            "scale": [-1 if mirrored else 1, 1],
        })
    return parts


def _key(t, v, ease="InOutSine"):
    return {"t": round(t, 3), "value": v, "ease": ease}


def _clips(skin_id, rest):
    sid = "customer%d_" % skin_id
    tempo = 1.0 + 0.06 * (skin_id % 3)  # a little variety between customers
    pos = {p["name"]: p["position"] for p in rest}

    def swing(d, amp, start=1):
        return [_key(0, 0), _key(d * 0.25, amp * start), _key(d * 0.75, -amp * start), _key(d, 0)]

    def lift(part, d, amp, at):
        x, y = pos[part]
        keys = [_key(0, [x, y]), _key(d * (at - 0.25), [x, y]), _key(d * at, [x, y + amp]), _key(d * (at + 0.25), [x, y]), _key(d, [x, y])]
        return [k for i, k in enumerate(keys) if i == 0 or k["t"] > keys[i - 1]["t"]]

    def face(name, t=0):
        return [{"t": t, "value": sid + "face_" + name}]

    clips = {}
    d = round(0.7 / tempo, 3)
    clips["walking"] = {"duration": d, "loop": True, "tracks": {
        "body": {"position": [
            _key(0, pos["body"]), _key(d / 4, [pos["body"][0], pos["body"][1] + 6]), _key(d / 2, pos["body"]),
            _key(3 * d / 4, [pos["body"][0], pos["body"][1] + 6]), _key(d, pos["body"])]},
        "legL": {"position": lift("legL", d, 10, 0.25), "rotation": swing(d, -6)},
        "legR": {"position": lift("legR", d, 10, 0.75), "rotation": swing(d, -6)},
        "armL": {"rotation": swing(d, -18)},
        "armR": {"rotation": swing(d, 18)},
        "head": {"rotation": [_key(0, -2), _key(d / 2, 2), _key(d, -2)]},
        "face": {"sprite": face("normal")},
    }, "events": [{"t": round(d / 4, 3), "name": "step"}, {"t": round(3 * d / 4, 3), "name": "step"}]}
    d2 = round(0.9 / tempo, 3)
    clips["walking2"] = {"duration": d2, "loop": True, "tracks": {
        "body": {"position": [_key(0, pos["body"]), _key(d2 / 4, [pos["body"][0], pos["body"][1] + 3]), _key(d2 / 2, pos["body"]),
                              _key(3 * d2 / 4, [pos["body"][0], pos["body"][1] + 3]), _key(d2, pos["body"])],
                 "rotation": [_key(0, 4), _key(d2, 4)]},
        "legL": {"position": lift("legL", d2, 6, 0.25)},
        "legR": {"position": lift("legR", d2, 6, 0.75)},
        "armL": {"rotation": [_key(0, 10), _key(d2 / 2, 4), _key(d2, 10)]},
        "armR": {"rotation": [_key(0, -10), _key(d2 / 2, -4), _key(d2, -10)]},
        "head": {"rotation": [_key(0, 6), _key(d2 / 2, 3), _key(d2, 6)]},
        "face": {"sprite": face("angry")},
    }, "events": []}
    di = round(1.6 * tempo, 3)
    hp = pos["head"]
    clips["idle"] = {"duration": di, "loop": True, "tracks": {
        "body": {"scale": [_key(0, [1, 1]), _key(di / 2, [1.02, 0.98]), _key(di, [1, 1])]},
        "head": {"position": [_key(0, hp), _key(di / 2, [hp[0], hp[1] - 2]), _key(di, hp)],
                 "rotation": [_key(0, 0), _key(di / 4, 3), _key(3 * di / 4, -3), _key(di, 0)]},
        "armL": {"rotation": [_key(0, 0), _key(di / 2, -4), _key(di, 0)]},
        "armR": {"rotation": [_key(0, 0), _key(di / 2, 4), _key(di, 0)]},
        "face": {"sprite": face("happy") + [{"t": round(di * 0.55, 3), "value": sid + "face_normal"}]},
    }, "events": []}
    ds = round(2.0 * tempo, 3)
    clips["sad"] = {"duration": ds, "loop": True, "tracks": {
        "body": {"scale": [_key(0, [1, 0.98]), _key(ds / 2, [1.01, 0.96]), _key(ds, [1, 0.98])]},
        "head": {"rotation": [_key(0, 6), _key(ds / 2, 9), _key(ds, 6)],
                 "position": [_key(0, [hp[0], hp[1] - 4]), _key(ds / 2, [hp[0], hp[1] - 6]), _key(ds, [hp[0], hp[1] - 4])]},
        "armL": {"rotation": [_key(0, 3), _key(ds, 3)]},
        "armR": {"rotation": [_key(0, -3), _key(ds, -3)]},
        "face": {"sprite": face("sad")},
    }, "events": []}
    da = 0.4
    clips["angry"] = {"duration": da, "loop": True, "tracks": {
        "body": {"position": [_key(0, pos["body"], "Linear"), _key(0.1, [pos["body"][0] - 3, pos["body"][1]], "Linear"),
                              _key(0.2, pos["body"], "Linear"), _key(0.3, [pos["body"][0] + 3, pos["body"][1]], "Linear"), _key(0.4, pos["body"], "Linear")]},
        "head": {"rotation": [_key(0, -4, "Linear"), _key(0.2, 4, "Linear"), _key(0.4, -4, "Linear")]},
        "armL": {"rotation": [_key(0, -35), _key(0.2, -45), _key(0.4, -35)]},
        "armR": {"rotation": [_key(0, 35), _key(0.2, 45), _key(0.4, 35)]},
        "face": {"sprite": face("angry")},
    }, "events": []}
    dw = 0.9
    bp = pos["body"]
    clips["win"] = {"duration": dw, "loop": True, "tracks": {
        "body": {"position": [_key(0, bp, "OutQuad"), _key(0.3, [bp[0], bp[1] + 26], "InQuad"), _key(0.6, bp), _key(0.9, bp)],
                 "scale": [_key(0, [1.05, 0.94]), _key(0.15, [0.97, 1.04]), _key(0.55, [1.05, 0.94]), _key(0.7, [1, 1]), _key(0.9, [1.05, 0.94])]},
        "legL": {"position": [_key(0, pos["legL"], "OutQuad"), _key(0.3, [pos["legL"][0], pos["legL"][1] + 26], "InQuad"), _key(0.6, pos["legL"]), _key(0.9, pos["legL"])]},
        "legR": {"position": [_key(0, pos["legR"], "OutQuad"), _key(0.3, [pos["legR"][0], pos["legR"][1] + 26], "InQuad"), _key(0.6, pos["legR"]), _key(0.9, pos["legR"])]},
        "armL": {"position": [_key(0, pos["armL"], "OutQuad"), _key(0.3, [pos["armL"][0], pos["armL"][1] + 26], "InQuad"), _key(0.6, pos["armL"]), _key(0.9, pos["armL"])],
                 "rotation": [_key(0, -150), _key(0.3, -170), _key(0.6, -150), _key(0.9, -150)]},
        "armR": {"position": [_key(0, pos["armR"], "OutQuad"), _key(0.3, [pos["armR"][0], pos["armR"][1] + 26], "InQuad"), _key(0.6, pos["armR"]), _key(0.9, pos["armR"])],
                 "rotation": [_key(0, 150), _key(0.3, 170), _key(0.6, 150), _key(0.9, 150)]},
        "face": {"sprite": face("happy")},
    }, "events": [{"t": 0.6, "name": "land"}]}
    return clips


def anim_json(skin_id):
    rest = _rig(skin_id)
    doc = {
        "format": "hotplate-parts-clips/1",
        "units": "canvas units, y up; part positions are relative to the parent's pivot (the feet for roots)",
        "parts": rest,
        "clips": _clips(skin_id, rest),
    }
    return json.dumps(doc, indent=1, sort_keys=False) + "\n"


MOODS = ("normal", "happy", "sad", "angry")


def build(root, out):
    b = "prefabs/rusterant/customers/"
    for i, k in enumerate(SKINS):
        p = b + "customer%d_" % i
        write(root, p + "leg.svg", leg(k), out)
        write(root, p + "body.svg", body(k), out)
        write(root, p + "arm.svg", arm(k), out)
        write(root, p + "head.svg", head(k), out)
        write(root, p + "hair.svg", hair(k), out)
        for m in MOODS:
            write(root, p + "face_%s.svg" % m, face(k, m), out)
        write(root, b + "customer%d.anim.json" % i, anim_json(i), out)
        for part in _rig(i):
            if part["scale"][0] > 0:
                write_meta(root, b + part["sprite"] + ".svg", out, pivot=part["pivot"])
        for m in MOODS[1:]:
            write_meta(root, p + "face_%s.svg" % m, out, pivot=_rig(i)[6]["pivot"])
    write(root, b + "order_bubble.svg", bubble(), out)
    write_meta(root, b + "order_bubble.svg", out, border=(40, 48, 40, 28))
    write(root, b + "patience_back.svg", patience_back(), out)
    for name, (c, d) in (("green", (GREEN, GREEN_DARK)), ("yellow", (YELLOW, YELLOW_DARK)), ("red", (RED, RED_DARK))):
        write(root, b + "patience_fill_%s.svg" % name, patience_fill(c, d), out)
    write(root, b + "red_mask.svg", red_mask(), out)
    write(root, b + "shadow.svg", shadow(), out)
    write(root, b + "ART.md", art_md(), out)


def art_md():
    looks = ["red cap, blue striped shirt", "pigtails, pink dress", "bowler hat, grey hair, purple shirt and tie",
             "hair bun, green shirt, white apron", "blue beanie, yellow hoodie", "afro, red shirt with collar",
             "red side-parted hair, teal shirt and vest"]
    rows = "\n".join("| `customer%d` | %s |" % (i, l) for i, l in enumerate(looks))
    return """# Customers

Generated by `tools/art/make_art.py` (`customers.py`); change the generator, not the files.

Each customer N is a figure of parts, one sprite each: `customerN_leg` (drawn twice, the right one
mirrored), `customerN_arm` (twice), `customerN_body`, `customerN_head`, `customerN_hair` (hair or hat,
drawn over the head) and the face moods `customerN_face_normal`, `_happy`, `_sad`, `_angry` (one shown
at a time on the part "face"). `customerN.anim.json` holds the rig (`parts`: name, parent, sprite,
natural size, pivot from the lower left, rest position relative to the parent's pivot in canvas units
with y up, rest scale) and the clips `walking`, `walking2` (leaving angry), `idle` (waiting happy),
`sad` (waiting, mood falling), `angry` (about to leave) and `win` (all served), each with a duration,
a loop flag, per-part tracks (`position`, `rotation` in degrees counter-clockwise, `scale`, `alpha`,
`sprite`, `visible`; keys `{t, value, ease}` with the engine's ease names) and `events` (`{t, name}`).
All customers share the part names, so a skin is the sprite set of one customer. The figure is about
200 x 260 canvas units with its feet at the root.

| skin | look |
|---|---|
%s

Other sprites here: `order_bubble` (nine-slice, the tail at the lower left), `red_mask` (over the
bubble when the customer is angry), `patience_back` and `patience_fill_green/yellow/red` (the patience
bar by mood), `shadow` (under the feet).
""" % rows


def bubble(w=240, h=150):
    s = Svg(w, h)
    d = "M24 4 L%s 4 Q%s 4 %s 24 L%s %s Q%s %s %s %s L64 %s L40 %s L44 %s L24 %s Q4 %s 4 %s L4 24 Q4 4 24 4 Z" % (
        n(w - 24), n(w - 4), n(w - 4), n(w - 4), n(h - 44), n(w - 4), n(h - 24), n(w - 24), n(h - 24),
        n(h - 24), n(h - 2), n(h - 24), n(h - 24), n(h - 24), n(h - 44))
    s.path(d, fill=WHITE, stroke=INK, sw=4)
    s.rect(16, 12, w - 32, 8, 4, fill=CREAM_DARK, op=0.5)
    return s


def red_mask(w=240, h=150):
    s = Svg(w, h)
    s.rect(6, 6, w - 12, h - 34, 20, fill=RED, op=0.35)
    return s


def patience_back(w=120, h=22):
    s = Svg(w, h)
    s.rect(2, 2, w - 4, h - 4, (h - 4) / 2, fill="#6b4a3a", stroke=INK, sw=3.5)
    return s


def patience_fill(c, d, w=112, h=14):
    s = Svg(w, h)
    s.rect(1, 1, w - 2, h - 2, (h - 2) / 2, fill=s.vgrad(1, h - 1, lighter(c, 0.3), d))
    s.rect(6, 3, w - 12, 3, 1.5, fill=WHITE, op=0.6)
    return s


def shadow():
    s = Svg(140, 30)
    s.ellipse(70, 15, 68, 13, fill=s.rad(70, 15, 68, [(0, "#3a2018", 0.35), (1, "#3a2018", 0)]))
    return s
