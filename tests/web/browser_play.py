#!/usr/bin/python3
"""Plays the browser build in Debian's headless chromium through the DevTools
protocol: the title shows, Z starts a new game, the arrows walk, the mother's
save is made, a reload finds it and X loads it, and the pace stays at 60 game
frames per second on a simulated 120 Hz and 144 Hz display.

Usage: browser_play.py SITE_DIR [--shots DIR]   (exit 0 = passed)
"""
import argparse
import base64
import contextlib
import functools
import http.server
import json
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import threading
import time
import urllib.request

import websocket  # python3-websocket

CHROMIUM_FLAGS = [
    "--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
    "--disable-background-networking", "--disable-component-update", "--disable-sync",
    "--autoplay-policy=user-gesture-required", "--window-size=1280,1000",
]

# Replaces the display's animation frames and the clock with a virtual pair
# that the test advances: each tick is one refresh of a display of __hz.
VIRTUAL_DISPLAY = """
(function () {
  var now = 0, pending = [];
  performance.now = function () { return now; };
  window.requestAnimationFrame = function (cb) { pending.push(cb); return pending.length; };
  window.__ticks = 0;
  window.__tick = function (ms) {
    now += ms;
    window.__ticks++;
    var run = pending; pending = [];
    run.forEach(function (cb) { cb(now); });
  };
  window.__refresh = function (hz, n) { for (var i = 0; i < n; ++i) window.__tick(1000 / hz); };
  // Keep the game loading and starting while no test drives the clock.
  window.__idle = setInterval(function () { if (pending.length) window.__tick(1000 / 60); }, 4);
})();
"""

KEYS = {  # code: (key, windowsVirtualKeyCode)
    "KeyZ": ("z", 90), "KeyX": ("x", 88), "Space": (" ", 32), "F1": ("F1", 112),
    "ArrowUp": ("ArrowUp", 38), "ArrowDown": ("ArrowDown", 40),
    "ArrowLeft": ("ArrowLeft", 37), "ArrowRight": ("ArrowRight", 39),
}


class Failure(Exception):
    pass


class Page:
    """One page target of chromium, driven over its DevTools websocket."""

    def __init__(self, ws_url):
        self.ws = websocket.create_connection(ws_url, timeout=60, suppress_origin=True)
        self.next_id = 0

    def call(self, method, **params):
        self.next_id += 1
        self.ws.send(json.dumps({"id": self.next_id, "method": method, "params": params}))
        while True:
            msg = json.loads(self.ws.recv())
            if msg.get("id") == self.next_id:
                if "error" in msg:
                    raise Failure(f"{method}: {msg['error']}")
                return msg.get("result", {})

    def js(self, expression):
        r = self.call("Runtime.evaluate", expression=expression, returnByValue=True, awaitPromise=True)
        if "exceptionDetails" in r:
            raise Failure(f"script failed: {expression}: {r['exceptionDetails'].get('exception', {}).get('description')}")
        return r["result"].get("value")

    def wait(self, expression, what, timeout=60.0):
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            try:
                if self.js(expression):
                    return
            except Failure:
                pass
            time.sleep(0.05)
        failure = Failure(f"timed out waiting for {what} ({expression})")
        try:
            failure.state = self.state()
        except Exception:
            pass
        raise failure

    def state(self):
        return json.loads(self.js("JSON.stringify(porporState())"))

    def frames(self):
        return self.js("Module._porpor_web_frames()")

    def key(self, code, down):
        key, vk = KEYS[code]
        self.call("Input.dispatchKeyEvent", type="keyDown" if down else "keyUp", code=code, key=key,
                  windowsVirtualKeyCode=vk, nativeVirtualKeyCode=vk)

    def press(self, code, frames=3):
        """Holds a key for at least the given number of game frames, once the
        field takes keys again (a handled key blocks the next for 14 frames)."""
        self.wait("porporState().inputDelay === 0", "the field to take keys")
        self.key(code, True)
        start = self.frames()
        self.wait(f"Module._porpor_web_frames() >= {start + frames}", f"{frames} frames with {code} held")
        self.key(code, False)

    def canvas_png(self, path):
        data = self.js("document.getElementById('canvas').toDataURL('image/png')")
        with open(path, "wb") as f:
            f.write(base64.b64decode(data.split(",", 1)[1]))

    def lit_pixels(self):
        return self.js("""(function () {
            var c = document.getElementById('canvas'), d = c.getContext('2d').getImageData(0, 0, 640, 480).data, n = 0;
            for (var i = 0; i < d.length; i += 4) if (d[i] + d[i + 1] + d[i + 2] > 60) ++n;
            return n; })()""")


@contextlib.contextmanager
def serve(site):
    class Quiet(http.server.SimpleHTTPRequestHandler):
        def log_message(self, *args):
            pass

    handler = functools.partial(Quiet, directory=site)
    httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    thread = threading.Thread(target=httpd.serve_forever, daemon=True)
    thread.start()
    try:
        yield f"http://127.0.0.1:{httpd.server_address[1]}/"
    finally:
        httpd.shutdown()


@contextlib.contextmanager
def chromium():
    profile = tempfile.mkdtemp(prefix="porpor-chromium-")
    proc = subprocess.Popen(["chromium", *CHROMIUM_FLAGS, f"--user-data-dir={profile}",
                             "--remote-debugging-port=0", "about:blank"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        port_file = os.path.join(profile, "DevToolsActivePort")
        end = time.monotonic() + 60
        while not os.path.exists(port_file) or not open(port_file).read().strip():
            if time.monotonic() > end or proc.poll() is not None:
                raise Failure("chromium did not start")
            time.sleep(0.1)
        port = open(port_file).read().split()[0]
        targets = json.load(urllib.request.urlopen(f"http://127.0.0.1:{port}/json/list"))
        page = Page(next(t for t in targets if t["type"] == "page")["webSocketDebuggerUrl"])
        page.call("Page.enable")
        page.call("Runtime.enable")
        yield page
    finally:
        proc.terminate()
        try:
            proc.wait(10)
        except subprocess.TimeoutExpired:
            proc.kill()
        shutil.rmtree(profile, ignore_errors=True)


def open_game(page, url):
    page.call("Page.navigate", url=url)
    page.wait("typeof porporState === 'function' && typeof Module !== 'undefined' && Module.calledRun"
              " && Module._porpor_web_frames() > 2", "the game to start")


def check(cond, what):
    if not cond:
        raise Failure(what)
    print(f"ok: {what}")


def play_opening(page, url, shots):
    open_game(page, url)
    page.wait("porporState().sceneCode === '0'", "the title")
    page.wait("Module._porpor_web_frames() > 10", "a few title frames")
    if shots:
        page.canvas_png(os.path.join(shots, "web_title.png"))
    check(page.lit_pixels() > 5000, "the title is on the canvas (not blank)")

    page.press("KeyZ")
    page.wait("porporState().sceneCode === '1'", "the field after Z")
    check(page.state()["sceneCode"] == "1", "Z starts a new game (sceneCode 1)")

    before = page.state()
    moved = False
    for code in ("ArrowLeft", "ArrowRight", "ArrowDown", "ArrowUp"):
        page.press(code, frames=30)
        now = page.state()
        if (now["heroineX"], now["heroineY"]) != (before["heroineX"], before["heroineY"]):
            moved = True
            break
    check(moved, "the arrow keys walk")
    if shots:
        page.canvas_png(os.path.join(shots, "web_village.png"))
        # The whole page as a visitor sees it (the README's picture).
        page.call("Emulation.setDeviceMetricsOverride", width=720, height=540, deviceScaleFactor=1, mobile=False)
        page.wait("Module._porpor_web_frames() > 0", "a frame at the new size")
        time.sleep(0.5)
        with open(os.path.join(shots, "web_page.png"), "wb") as f:
            f.write(base64.b64decode(page.call("Page.captureScreenshot", format="png")["data"]))
        page.call("Emulation.clearDeviceMetricsOverride")

    # Stand below the mother, after the chief's talk, with a gold count to recognise.
    for line in ("set objects.0.eventState 1", "set heroine.gold 1234", "warp 21 24 25"):
        check(page.js(f"porporCommand({json.dumps(line)})"), f"porporCommand('{line}')")
    check(not page.js("porporCommand('shot /tmp/x.png')"), "porporCommand refuses other lines")
    page.wait("porporState().sceneCode === '1' && porporState().transitionWait === 0", "the village after the warp")
    page.press("KeyZ")
    page.wait("porporState().uiMode === 's'", "the mother's question")
    page.press("KeyZ")
    page.wait("porporState().messageLines[1] === 'セーブしといたやよ～'", "the mother's save")
    page.wait("(Module.savesSynced || 0) >= 1", "the save stored in IndexedDB")
    if shots:
        page.canvas_png(os.path.join(shots, "web_saved.png"))
    check(True, "the mother saved the game")

    # A setting changed in the settings window is stored beside the saves.
    synced = page.js("Module.savesSynced || 0")
    page.press("F1")
    page.press("ArrowLeft")
    page.press("F1")
    page.wait(f"(Module.savesSynced || 0) > {synced}", "the settings stored in IndexedDB")

    page.call("Page.reload", ignoreCache=True)
    open_game(page, url)
    page.wait("porporState().sceneCode === '0'", "the title after the reload")
    stored = page.js(SETTINGS_IN_INDEXEDDB)
    check(stored is not None and "music_volume=90" in stored,
          f"the settings file survives the reload in IndexedDB ({stored!r})")
    check(page.state()["heroine"]["gold"] == 0, "a reload starts from the title with a new game")
    page.press("KeyX")
    page.wait("porporState().sceneCode === '1'", "the loaded game")
    loaded = page.state()
    check(loaded["heroine"]["gold"] == 1234, "X loads the save made before the reload")


# The settings file as IndexedDB holds it (the browser's save folder store).
SETTINGS_IN_INDEXEDDB = """new Promise(done => {
  const open = indexedDB.open('/porpor');
  open.onerror = () => done(null);
  open.onsuccess = () => {
    const get = open.result.transaction('FILE_DATA').objectStore('FILE_DATA').get('/porpor/settings.ini');
    get.onerror = () => done(null);
    get.onsuccess = () => done(get.result ? new TextDecoder().decode(get.result.contents) : null);
  };
})"""


def check_pace(page, url):
    page.call("Page.addScriptToEvaluateOnNewDocument", source=VIRTUAL_DISPLAY)
    open_game(page, url)
    page.js("clearInterval(window.__idle)")
    for hz in (120, 144, 60):
        start = page.frames()
        page.js(f"window.__refresh({hz}, {hz * 2})")  # two seconds of refreshes
        got = page.frames() - start
        check(abs(got - 120) <= 1, f"{hz} Hz display: {got} game frames in 2 s (want 120)")
    start = page.frames()
    page.js("window.__tick(10000)")  # a tab hidden for ten seconds comes back
    got = page.frames() - start
    check(1 <= got <= 4, f"after a 10 s pause only {got} catch-up frames (at most 4)")
    start = page.frames()
    page.js("window.__refresh(120, 240)")
    check(abs(page.frames() - start - 120) <= 1, "the pace holds after the pause")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("site")
    ap.add_argument("--shots")
    args = ap.parse_args()
    if args.shots:
        os.makedirs(args.shots, exist_ok=True)
    try:
        with serve(os.path.abspath(args.site)) as url:
            with chromium() as page:
                play_opening(page, url + "index.html", args.shots)
            with chromium() as page:
                check_pace(page, url + "index.html")
    except Failure as e:
        print(f"FAILED: {e}")
        if getattr(e, "state", None):
            print(json.dumps(e.state, ensure_ascii=False))
        return 1
    print("browser play test passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
