"""--check for the content generators: each writes into an assets folder, so the check runs the
generator on a copy of assets/ and lists the files the run would change."""
import filecmp
import os
import shutil
import subprocess
import sys
import tempfile

REPO = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
ASSETS = os.path.join(REPO, "assets")


def changed_files(original, copy):
    """Files under copy that are new or differ from original, relative and sorted."""
    out = []
    for dirpath, _, files in os.walk(copy):
        for f in files:
            rel = os.path.relpath(os.path.join(dirpath, f), copy)
            mine = os.path.join(original, rel)
            if not os.path.isfile(mine) or not filecmp.cmp(mine, os.path.join(copy, rel), shallow=False):
                out.append(rel)
    return sorted(out)


def check_if_asked(script):
    """Called first by a generator: with --check, reports and exits (1 when out of date)."""
    if "--check" not in sys.argv[1:]:
        return
    name = os.path.basename(script)
    with tempfile.TemporaryDirectory() as tmp:
        copy = os.path.join(tmp, "assets")
        shutil.copytree(ASSETS, copy)
        subprocess.run([sys.executable, script, copy], check=True, stdout=subprocess.DEVNULL)
        changed = changed_files(ASSETS, copy)
    if changed:
        print("%s: out of date: %s" % (name, ", ".join(changed)))
        sys.exit(1)
    print("%s: committed files up to date" % name)
    sys.exit(0)
