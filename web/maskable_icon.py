#!/usr/bin/python3
"""Writes the home screen's maskable icon (SVG): the game's icon shrunk into
the middle 70 %, on a background that fills the whole square, so that a
launcher may cut any shape out of it without cutting the icon.

usage: maskable_icon.py ICON.svg OUT.svg
"""
import re
import sys


def main():
    src, out = sys.argv[1], sys.argv[2]
    text = open(src, encoding="utf-8").read()
    head = re.match(r"\s*<svg\b[^>]*>", text)
    box = re.search(r'viewBox="([^"]+)"', head.group(0)).group(1).split()
    w, h = float(box[2]), float(box[3])
    inner = text[head.end():text.rindex("</svg>")]
    scale = 0.7
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w:g}" height="{h:g}" viewBox="0 0 {w:g} {h:g}">'
           f'<rect width="{w:g}" height="{h:g}" fill="#ffb347"/>'
           f'<g transform="translate({w * (1 - scale) / 2:g} {h * (1 - scale) / 2:g}) scale({scale:g})">{inner}</g></svg>\n')
    with open(out, "w", encoding="utf-8") as f:
        f.write(svg)


if __name__ == "__main__":
    main()
