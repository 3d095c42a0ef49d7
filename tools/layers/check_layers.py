#!/usr/bin/env python3
"""Checks the layer rules over the #include lines of the C++ sources:

  engine/          includes only engine/
  platform/        includes only engine/ and platform/
  src/MyFramework/ includes only engine/, platform/ and src/MyFramework/
  src/<folder>/    anything but the start-up files at the src/ root

    python3 tools/layers/check_layers.py [ROOT]

Prints one line per include that crosses a rule (file, line, include, rule) and exits 1 when
there is any; a quoted include that names no file under ROOT is reported too.
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc")
CHECKED_FOLDERS = ("engine", "platform", "src")

# layer -> the layers its files may include
ALLOWED = {
    "engine": {"engine"},
    "platform": {"engine", "platform"},
    "framework": {"engine", "platform", "framework"},
    "game": {"engine", "platform", "framework", "game"},
    "start-up": {"engine", "platform", "framework", "game", "start-up"},
}
RULES = {
    "engine": "engine/ includes only engine/",
    "platform": "platform/ includes only engine/ and platform/",
    "framework": "src/MyFramework/ includes only engine/, platform/ and src/MyFramework/",
    "game": "the game's folders do not include the start-up files at the src/ root",
}


def layer_of(rel):
    """The layer of a file given by its path relative to the root ('/' separated)."""
    parts = rel.split("/")
    if parts[0] in ("engine", "platform"):
        return parts[0]
    if parts[0] == "src":
        if len(parts) == 2:
            return "start-up"
        return "framework" if parts[1] == "MyFramework" else "game"
    return None


def resolve(root, including_rel, name):
    """The included file relative to root, searched as the compiler does: beside the including
    file, then the include folders (the root and src/)."""
    candidates = [os.path.join(os.path.dirname(including_rel), name), name, os.path.join("src", name)]
    for c in candidates:
        c = os.path.normpath(c).replace(os.sep, "/")
        if not c.startswith("../") and os.path.isfile(os.path.join(root, c)):
            return c
    return None


def sources(root):
    for folder in CHECKED_FOLDERS:
        for dirpath, dirnames, filenames in os.walk(os.path.join(root, folder)):
            dirnames.sort()
            for f in sorted(filenames):
                if f.endswith(SOURCE_SUFFIXES):
                    yield os.path.relpath(os.path.join(dirpath, f), root).replace(os.sep, "/")


def violations(root):
    found = []
    for rel in sources(root):
        layer = layer_of(rel)
        with open(os.path.join(root, rel), encoding="utf-8") as f:
            for number, line in enumerate(f, 1):
                m = INCLUDE.match(line)
                if not m:
                    continue
                name = m.group(1)
                target = resolve(root, rel, name)
                if target is None:
                    found.append(f'{rel}:{number}: includes "{name}", which is no file of the tree')
                    continue
                target_layer = layer_of(target)
                if target_layer is not None and target_layer not in ALLOWED[layer]:
                    found.append(f'{rel}:{number}: includes "{name}" ({target}): {RULES[layer]}')
    return found


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
    found = violations(os.path.normpath(root))
    for v in found:
        print(v)
    if found:
        print(f"{len(found)} include(s) cross a layer rule", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
