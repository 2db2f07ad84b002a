#!/usr/bin/env python3
"""Bakes every picture of the game from the SVG drawings in this folder.

usage: bake_art.py OUTDIR [--work DIR] [--rsvg PATH] [--convert PATH]
       bake_art.py --list      (the files it writes, relative to OUTDIR)
Writes OUTDIR/gazou/*.bmp (24-bit, magenta = transparent) and OUTDIR/YAYO/*.poru
(PNG with alpha), keeping the SVG it rendered under the work folder for inspection.
"""
import argparse
import os
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import logo  # noqa: E402
import monsters_a  # noqa: E402
import monsters_b  # noqa: E402
import sprites  # noqa: E402
import tiles  # noqa: E402


def all_pictures():
    pics = tiles.pictures() + sprites.pictures() + logo.pictures()
    pics += monsters_a.pictures() + monsters_b.pictures()
    return pics


def run(cmd):
    r = subprocess.run(cmd, capture_output=True, text=True)
    if r.returncode != 0:
        raise RuntimeError(f"{' '.join(cmd)} failed: {r.stderr.strip()}")


def bake(pic, out, svgdir, rsvg, convert):
    rel, kind, text = pic
    name = rel.replace("/", "_").rsplit(".", 1)[0]
    src = os.path.join(svgdir, name + ".svg")
    with open(src, "w", encoding="utf-8") as f:
        f.write(text)
    dst = os.path.join(out, rel)
    if kind == "png":
        run([rsvg, "-f", "png", "-o", dst, src])
        return
    tmp = os.path.join(svgdir, name + ".png")
    run([rsvg, "-f", "png", "-o", tmp, src])
    if kind == "tile":
        steps = ["-background", "black", "-alpha", "remove"]
    else:
        # Hard edges only: half-covered pixels become fully opaque or magenta,
        # so no pink fringe shows where the kit keys out the colour.
        steps = ["-channel", "A", "-threshold", "50%", "+channel",
                 "-background", "#ff00ff", "-alpha", "remove"]
    run([convert, tmp] + steps + ["-alpha", "off", "-type", "TrueColor", "BMP3:" + dst])
    os.remove(tmp)


def main():
    ap = argparse.ArgumentParser(description="Bakes the game's pictures.")
    ap.add_argument("outdir", nargs="?")
    ap.add_argument("--list", action="store_true")
    ap.add_argument("--work")
    ap.add_argument("--rsvg", default="rsvg-convert")
    ap.add_argument("--convert", default="convert")
    args = ap.parse_args()
    pics = all_pictures()
    names = [p[0] for p in pics]
    dup = {n for n in names if names.count(n) > 1}
    if dup:
        sys.exit(f"pictures defined twice: {sorted(dup)}")
    if args.list:
        print(";".join(names))
        return
    if not args.outdir:
        ap.error("OUTDIR is needed")
    out = args.outdir
    svgdir = args.work or os.path.join(out, "art_svg")
    for d in {os.path.dirname(os.path.join(out, n)) for n in names} | {svgdir}:
        os.makedirs(d, exist_ok=True)
    with ThreadPoolExecutor(max_workers=4) as pool:
        for f in [pool.submit(bake, p, out, svgdir, args.rsvg, args.convert) for p in pics]:
            f.result()
    print(f"baked {len(pics)} pictures into {out}")


if __name__ == "__main__":
    main()
