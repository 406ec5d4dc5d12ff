#!/usr/bin/env python3
"""Writes the game's pictures from an icon set in Iconify's JSON form.

    tools/pictures/extract.py [--sets DIR] [--check]

Each row of tools/pictures/pictures.tsv names a picture file of the tree, the
icon set it comes from and the icon's name there (its source). The sets are
read from DIR/<set>/icons.json, by default node_modules/@iconify-json (after
`npm install @iconify-json/fluent-emoji-flat` in a scratch folder, say). Each
picture is written as an SVG document around the icon's body. With --check,
nothing is written: the script says which files differ from what it would
write. The build reads only the files written; it needs neither npm nor the
network. The sets' authors and licences are in NOTICE.
"""
import argparse
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
MANIFEST = os.path.join(HERE, "pictures.tsv")


def read_manifest():
    rows = []
    with open(MANIFEST, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            fields = line.split("\t")
            if len(fields) != 3 or not all(fields):
                sys.exit(f"{MANIFEST}:{number}: expected file, set and icon, tab-separated")
            rows.append((number, *fields))
    return rows


def icon_svg(icons, name, where):
    """The SVG document of one icon; an alias is its parent's icon."""
    seen = set()
    while name not in icons["icons"]:
        alias = icons.get("aliases", {}).get(name)
        if alias is None or name in seen:
            sys.exit(f"{where}: the set {icons['prefix']} has no icon {name}")
        if any(k in alias for k in ("rotate", "hFlip", "vFlip")):
            sys.exit(f"{where}: {name} is a turned or mirrored alias, which this script does not draw")
        seen.add(name)
        name = alias["parent"]
    icon = icons["icons"][name]
    width = icon.get("width", icons.get("width", 16))
    height = icon.get("height", icons.get("height", 16))
    left = icon.get("left", icons.get("left", 0))
    top = icon.get("top", icons.get("top", 0))
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{left} {top} {width} {height}" '
            f'width="{width}" height="{height}">{icon["body"]}</svg>\n')


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[1])
    parser.add_argument("--sets", default="node_modules/@iconify-json")
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args()
    sets = {}
    differ = 0
    for number, file, name, icon in read_manifest():
        where = f"{MANIFEST}:{number}"
        if name not in sets:
            path = os.path.join(args.sets, name, "icons.json")
            try:
                with open(path, encoding="utf-8") as f:
                    sets[name] = json.load(f)
            except (OSError, ValueError) as e:
                sys.exit(f"{where}: cannot read the set {name} from {path}: {e}")
        svg = icon_svg(sets[name], icon, where)
        target = os.path.join(ROOT, file)
        try:
            with open(target, encoding="utf-8") as f:
                same = f.read() == svg
        except OSError:
            same = False
        if same:
            continue
        if args.check:
            print(f"differs: {file}")
            differ += 1
            continue
        os.makedirs(os.path.dirname(target), exist_ok=True)
        with open(target, "w", encoding="utf-8") as f:
            f.write(svg)
        print(f"wrote {file} ({name}: {icon})")
    return 1 if differ else 0


if __name__ == "__main__":
    sys.exit(main())
