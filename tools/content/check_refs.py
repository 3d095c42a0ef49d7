#!/usr/bin/env python3
"""Lists asset and configuration paths named in the given JSON files that do not exist under assets/."""
import json, os, sys, glob
REPO = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
A = os.path.join(REPO, "assets")
missing = set()
def sprite_ok(name):
    return any(os.path.exists(os.path.join(A, name + ext)) for ext in (".svg", ".png"))
def walk(v, path):
    if isinstance(v, dict):
        for k, x in v.items(): walk(x, path + "/" + k)
    elif isinstance(v, list):
        for i, x in enumerate(v): walk(x, path)
    elif isinstance(v, str) and (v.startswith("prefabs/") or v.startswith("common/") or v.startswith("rewardicons/") or v.startswith("configs/")):
        if v.startswith("configs/"):
            if not os.path.exists(os.path.join(A, v + ".json")): missing.add(("config", v, path))
        elif not sprite_ok(v) and not os.path.exists(os.path.join(A, v + ".json")):
            missing.add(("asset", v, path))
for f in sys.argv[1:]:
    walk(json.load(open(f)), f)
for m in sorted(missing): print(*m)
print(len(missing), "missing")
