#!/usr/bin/python3
"""The browser's speech, in headless chromium: the page's first focusable
element is the speech control; the live region is there and empty from the
start; with speech on it holds the same utterances, for the same keys, as
the replay's `spoken`; and on phones held upright the text panel below the
picture shows the words in text of at least 18 CSS px with rows at least 44
CSS px tall, and a tap on a row picks what the picture's row would.

usage: speech_page.py SITE PORPOR-TOOL DATA-DIR [--shots DIR]"""
import argparse
import json
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser_play import Failure, check, chromium, open_game, serve  # noqa: E402

FIRST_FOCUSABLE = """(function () {
    var all = document.querySelectorAll('a[href], button, input, select, textarea, [tabindex]');
    for (var i = 0; i < all.length; ++i)
        if (all[i].tabIndex >= 0 && !all[i].disabled && all[i].getClientRects().length) return all[i].id;
    return ''; })()"""


def replay_spoken(tool, data, script):
    out = subprocess.run([tool, "replay", "-", "--dir", data], input=script, capture_output=True, text=True,
                         check=True).stdout
    return [u["text"] for line in out.splitlines() if line.startswith("{") for u in json.loads(line)["spoken"]]


def frames_pass(page, n):
    start = page.frames()
    page.wait(f"Module._porpor_web_frames() >= {start + n}", f"{n} frames")


def check_live_region(page, url, tool, data):
    open_game(page, url)
    check(page.js(FIRST_FOCUSABLE) == "speech-toggle", "the page's first focusable element is the speech control")
    label = page.js("document.getElementById('speech-toggle').getAttribute('aria-label')")
    check("音声で遊ぶ" in label and "Play with speech" in label, f"the control says what it does ({label})")
    region = page.js("""(function () { var r = document.getElementById('speech-log');
        return r && [r.getAttribute('role'), r.getAttribute('aria-live'), r.childNodes.length]; })()""")
    check(region == ["log", "polite", 0], f"the live region is there and empty before speech ({region})")
    page.wait("porporState().sceneCode === '0'", "the title")
    page.click("#speech-toggle")
    page.wait("porporSpeech.lines().length >= 5", "the title said")
    check(page.js("document.getElementById('speech-toggle').getAttribute('aria-pressed')") == "true",
          "the control shows speech is on")
    frames_pass(page, 10)
    page.press("KeyZ")
    frames_pass(page, 60)
    lines = page.js("porporSpeech.lines()")
    want = replay_spoken(tool, data, "seed 1\nspeech on\nwait 30\nkeys Z 1\nwait 60\nstate -\n")
    check(lines == want, f"the live region holds what the replay says for the same keys ({lines} / {want})")


def check_panel(page, url, name, width, height, shots):
    page.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
    page.call("Emulation.setDeviceMetricsOverride", width=width, height=height, deviceScaleFactor=3, mobile=True,
              screenOrientation={"type": "portraitPrimary", "angle": 0})
    open_game(page, url)
    page.wait("porporState().sceneCode === '0'", "the title")
    check(page.js("document.getElementById('speech-panel').hidden"), f"{name}: no panel before speech")
    page.touch("#speech-toggle")
    page.wait("!document.getElementById('speech-panel').hidden && "
              "document.querySelectorAll('#speech-panel .speech-row').length === 2", f"{name}: the panel's rows")
    sizes = page.js("""(function () {
        var out = [];
        document.querySelectorAll('#speech-panel p, #speech-panel .speech-row').forEach(function (e) {
            var r = e.getBoundingClientRect();
            out.push([e.textContent, parseFloat(getComputedStyle(e).fontSize), r.height, r.top, r.bottom]); });
        return out; })()""")
    small = [s for s in sizes if s[1] < 18]
    check(sizes and not small, f"{name}: the panel's text is at least 18 CSS px ({small or 'all'})")
    rows = page.js("""Array.prototype.map.call(document.querySelectorAll('#speech-panel .speech-row'),
        function (e) { var r = e.getBoundingClientRect(); return [e.textContent, r.height]; })""")
    check(all(h >= 44 for _, h in rows), f"{name}: each row at least 44 CSS px tall ({rows})")
    picture = page.rect("#canvas")
    panel = page.rect("#speech-panel")
    check(panel[1] >= picture[3] - 0.5 and panel[3] <= height + 0.5, f"{name}: the panel is below the picture")
    covered = page.js("""(function () {
        var p = document.getElementById('speech-panel').getBoundingClientRect(), out = [];
        document.querySelectorAll('[data-button], #fullscreen, #porpor-saves').forEach(function (e) {
            if (!e.getClientRects().length) return;
            var r = e.getBoundingClientRect();
            if (r.left < p.right && p.left < r.right && r.top < p.bottom && p.top < r.bottom) out.push(e.id || e.dataset.button); });
        return out; })()""")
    check(not covered, f"{name}: the panel covers no control ({covered or 'none'})")
    if shots:
        page.shot(os.path.join(shots, f"web_speech_panel_{name}.png"))
    # A tap on START's row starts the game as a tap on the picture's row does.
    r = page.js("""(function () { var b = document.querySelectorAll('#speech-panel .speech-row')[0];
        var r = b.getBoundingClientRect(); return [b.textContent, (r.left + r.right) / 2, (r.top + r.bottom) / 2]; })()""")
    check("START" in r[0], f"{name}: the first row is START ({r[0]})")
    page.call("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": r[1], "y": r[2]}])
    page.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])
    page.wait("porporState().sceneCode === '1'", f"{name}: the game started by a tap on the panel's row")
    check(True, f"{name}: a tap on the panel's START row starts the game")
    # The panel's Around button opens what is around her; its rows walk there.
    page.wait("porporState().inputDelay === 0", "the field to take keys")
    page.touch("#speech-panel .speech-key")
    page.wait("porporState().uiMode === 'e'", f"{name}: the around window by the panel's button")
    page.wait("document.querySelectorAll('#speech-panel .speech-row').length >= 2", f"{name}: the around rows")
    check(True, f"{name}: a tap on Around opens what is around her, as rows")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("site")
    ap.add_argument("tool")
    ap.add_argument("data")
    ap.add_argument("--shots")
    args = ap.parse_args()
    if args.shots:
        os.makedirs(args.shots, exist_ok=True)
    try:
        with serve(os.path.abspath(args.site)) as url:
            test_url = url + "index.html?test"
            with chromium() as page:
                check_live_region(page, test_url, args.tool, args.data)
            for name, width, height in (("360x640", 360, 640), ("390x844", 390, 844)):
                with chromium() as page:
                    check_panel(page, test_url, name, width, height, args.shots)
    except Failure as e:
        print(f"FAILED: {e}")
        return 1
    print("browser speech test passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
