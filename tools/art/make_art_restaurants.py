#!/usr/bin/env python3
"""Writes the art of restaurants 1 to 3 of the first map and the houses of the
second map into assets/. Run from anywhere:

    python3 tools/art/make_art_restaurants.py            # write the files
    python3 tools/art/make_art_restaurants.py --check    # fail when the committed files differ

Same style and palette as make_art.py (its helpers are imported, never changed).
Deterministic: a second run changes nothing. One module per restaurant (restaurant1.py ...
restaurant3.py), maps.py for the houses, restaurant_kit.py for what they share."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True  # keep tools/art free of caches
sys.path.insert(0, HERE)

import make_art  # noqa: E402
from maps import build_map0, build_map1  # noqa: E402
from restaurant1 import build_r1  # noqa: E402
from restaurant2 import build_r2  # noqa: E402
from restaurant3 import build_r3  # noqa: E402

ASSETS = os.path.normpath(os.path.join(HERE, "..", "..", "assets"))
BUILDERS = [build_r1, build_r2, build_r3, build_map0, build_map1]


def generate(root):
    out = []
    for fn in BUILDERS:
        fn(root, out)
    return out


def main():
    return make_art.run(generate, sys.argv, ASSETS)


if __name__ == "__main__":
    sys.exit(main())
