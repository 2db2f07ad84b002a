"""Draws the application icon (a scalable SVG): the eggplant mascot of the
title logo on a round badge with a star and a note, in the game's ink style.
usage: python3 packaging/make_icon.py > packaging/io.github.porporquest.PorporQuest.svg
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "art"))
from svgkit import svg, circ, line, ell, star, radgrad, INK  # noqa: E402
from logo import mascot  # noqa: E402


def icon():
    defs = radgrad("sky", [(0, "#fff7c2"), (0.6, "#ffd36e"), (1, "#ff9a4a")])
    b = circ(64, 64, 58, "url(#sky)", INK, 5)
    b += mascot(64, 74)
    b += star(26, 36, 12, "#ffe14a", INK, 3)
    b += line("M102,26 L102,50 M102,26 L114,31", INK, 4) + ell(97, 52, 6, 4.5, "#ff7ac8", INK, 3)
    return svg(128, 128, b, defs)


if __name__ == "__main__":
    sys.stdout.write(icon())
