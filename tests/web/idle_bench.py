#!/usr/bin/python3
"""What a still screen costs: headless chromium (the whole browser, every
process of it) shows the title, and then the field with the heroine
standing still, for 20 s each, and the CPU time the browser used in that
time is printed as a share of one core, beside the game frames run and the
pictures presented. An empty page (about:blank) gives the floor. Aim: each
still screen at most 2 % of a core, with 60 game frames a second.

Usage: idle_bench.py SITE_DIR [--seconds N] [--json]
"""
import argparse
import json
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser_play import chromium, open_game  # noqa: E402
from load_test import site_at  # noqa: E402

AIM_PERCENT = 2.0
TICKS = os.sysconf("SC_CLK_TCK")


def tree_cpu_seconds(root):
    """User and system CPU seconds of a process and all its descendants."""
    children = {}
    for pid in os.listdir("/proc"):
        if not pid.isdigit():
            continue
        try:
            with open(f"/proc/{pid}/stat") as f:
                fields = f.read().rsplit(")", 1)[1].split()
        except OSError:
            continue
        children.setdefault(int(fields[1]), []).append((int(pid), int(fields[11]) + int(fields[12])))
    total, todo = 0, [root]
    try:
        with open(f"/proc/{root}/stat") as f:
            fields = f.read().rsplit(")", 1)[1].split()
        total += int(fields[11]) + int(fields[12])
    except OSError:
        pass
    while todo:
        for pid, ticks in children.get(todo.pop(), []):
            total += ticks
            todo.append(pid)
    return total / TICKS


def measure(page, seconds, frames_js):
    time.sleep(2)  # the page settles
    frames0, presents0 = page.js(frames_js), page.js("Module.porporPresents || 0") if frames_js != "0" else 0
    cpu0, t0 = tree_cpu_seconds(page.pid), time.monotonic()
    time.sleep(seconds)
    cpu1, t1 = tree_cpu_seconds(page.pid), time.monotonic()
    frames1, presents1 = page.js(frames_js), page.js("Module.porporPresents || 0") if frames_js != "0" else 0
    wall = t1 - t0
    return {"percent": round(100 * (cpu1 - cpu0) / wall, 2), "fps": round((frames1 - frames0) / wall, 1),
            "presents": presents1 - presents0}


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("site")
    ap.add_argument("--seconds", type=float, default=20)
    ap.add_argument("--json", action="store_true")
    args = ap.parse_args()
    result = {}
    with site_at(os.path.abspath(args.site)) as (_, url), chromium() as page:
        page.call("Page.navigate", url="about:blank")
        result["about:blank"] = measure(page, args.seconds, "0")
        open_game(page, url + "index.html?test")
        page.wait("porporState().sceneCode === '0'", "the title")
        result["title"] = measure(page, args.seconds, "Module._porpor_web_frames()")
        page.press("KeyZ")
        page.wait("porporState().sceneCode === '1' && porporState().inputDelay === 0", "the village")
        result["still field"] = measure(page, args.seconds, "Module._porpor_web_frames()")
    result["meets_aim"] = all(result[k]["percent"] <= AIM_PERCENT and abs(result[k]["fps"] - 60) < 2
                              for k in ("title", "still field"))
    if args.json:
        print(json.dumps(result))
        return 0
    print(f"the whole browser's CPU over {args.seconds:g} s, as a share of one core:")
    for name in ("about:blank", "title", "still field"):
        r = result[name]
        extra = "" if name == "about:blank" else f"   {r['fps']:5.1f} game frames/s, {r['presents']} pictures presented"
        print(f"  {name:<12} {r['percent']:6.2f} %{extra}")
    print(f"aim: title and still field each at most {AIM_PERCENT:g} % at 60 frames/s:",
          "met" if result["meets_aim"] else "MISSED")
    return 0


if __name__ == "__main__":
    sys.exit(main())
