#!/usr/bin/env python3
"""Writes every generated sprite into assets/. Run from anywhere:

    python3 tools/art/make_art.py            # write the files
    python3 tools/art/make_art.py --check    # fail when the committed files differ

The output is deterministic, so a second run changes nothing."""
import os
import sys
import tempfile
import filecmp

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True  # keep tools/art free of caches
sys.path.insert(0, HERE)

import ui
import rewards
import customers
import restaurant0
import popups
import guide
import level_hud
import level_combo
import mapscreen
import levelpopup
import winpopup
import losepopups
import menus
import upgrades
import offers
import queue_popups
import pausepopups
import smallpopups

ASSETS = os.path.normpath(os.path.join(HERE, "..", "..", "assets"))
MODULES = [
    ui, rewards, customers, restaurant0, popups, guide, level_hud, level_combo, mapscreen, levelpopup,
    winpopup, losepopups, menus, upgrades, offers, queue_popups, pausepopups, smallpopups,
]


def generate(root):
    out = []
    for m in MODULES:
        m.build(root, out)
    return out


def run(generate, argv, assets=ASSETS):
    """Writes what generate(root) lists into assets, or with --check compares it with the
    committed files; the exit code of a generator script."""
    if "--check" in argv:
        with tempfile.TemporaryDirectory() as tmp:
            files = generate(tmp)
            bad = [f for f in files if not os.path.exists(os.path.join(assets, f))
                   or not filecmp.cmp(os.path.join(tmp, f), os.path.join(assets, f), shallow=False)]
        if bad:
            print("out of date: " + ", ".join(bad))
            return 1
        print("%d files up to date" % len(files))
        return 0
    files = generate(assets)
    print("wrote %d files under %s" % (len(files), assets))
    return 0


def main():
    return run(generate, sys.argv)


if __name__ == "__main__":
    sys.exit(main())
