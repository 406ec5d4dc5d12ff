#!/usr/bin/env python3
"""Writes the game's pictures from an icon set in Iconify's JSON form.

    tools/pictures/extract.py [--sets DIR] [--check]

Each row of tools/pictures/pictures.tsv names a picture file of the tree, the
icon set it comes from and the icon's name there (its source), and may add a
style for a state of the thing it shows: "dim" (its colours as dark greys: a
lamp off, a screen dark) or "ajar" (squeezed to its left edge before a dark
opening: a door open). The sets are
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
import re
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
            if len(fields) == 3:
                fields.append("")
            if len(fields) != 4 or not all(fields[:3]) or fields[3] not in STYLES:
                sys.exit(f"{MANIFEST}:{number}: expected file, set, icon and maybe a style "
                         f"({', '.join(s for s in STYLES if s)}), tab-separated")
            rows.append((number, *fields))
    return rows


def dim(body):
    """The body with every colour a dark grey of its lightness."""
    def grey(m):
        h = m.group(1)
        if len(h) == 3:
            h = "".join(c * 2 for c in h)
        r, g, b = (int(h[i:i + 2], 16) for i in (0, 2, 4))
        v = round((0.2126 * r + 0.7152 * g + 0.0722 * b) * 0.35 + 40)
        return "#%02x%02x%02x" % (v, v, v)
    return re.sub(r"#([0-9a-fA-F]{6}|[0-9a-fA-F]{3})\b", grey, body)


def ajar(body, left, top, width, height):
    """The body squeezed to two fifths of its width at its left edge, before a dark opening."""
    x, y, w, h = left + width * 0.15, top + height * 0.05, width * 0.7, height * 0.9
    return (f'<rect x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}" fill="#101418"/>'
            f'<g transform="translate({x:g} 0) scale(0.4 1) translate({-x:g} 0)">{body}</g>')


STYLES = {"": None, "dim": dim, "ajar": ajar}


def icon_svg(icons, name, where, style=""):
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
    body = icon["body"]
    if style == "dim":
        body = dim(body)
    elif style == "ajar":
        body = ajar(body, left, top, width, height)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{left} {top} {width} {height}" '
            f'width="{width}" height="{height}">{body}</svg>\n')


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[1])
    parser.add_argument("--sets", default="node_modules/@iconify-json")
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args()
    sets = {}
    differ = 0
    for number, file, name, icon, style in read_manifest():
        where = f"{MANIFEST}:{number}"
        if name not in sets:
            path = os.path.join(args.sets, name, "icons.json")
            try:
                with open(path, encoding="utf-8") as f:
                    sets[name] = json.load(f)
            except (OSError, ValueError) as e:
                sys.exit(f"{where}: cannot read the set {name} from {path}: {e}")
        svg = icon_svg(sets[name], icon, where, style)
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
        print(f"wrote {file} ({name}: {icon}{' ' + style if style else ''})")
    return 1 if differ else 0


if __name__ == "__main__":
    sys.exit(main())
