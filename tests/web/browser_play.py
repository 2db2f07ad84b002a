#!/usr/bin/python3
"""Plays the browser build in Debian's headless chromium through the DevTools
protocol: the title shows, Z starts a new game, the arrows walk, the mother's
save is made, a reload finds it and X loads it; Esc ends nothing and keys
with Ctrl, Alt or Meta are left to the browser; a save the browser's storage
refuses says so and the next one stores; the settings window's volume and
fullscreen rows work; on emulated phones, upright and on their side, the
picture fits and the on-screen controls play a new game, the mother's save
and a battle; two tabs of the game play one at a time, and a save made in
one survives a setting changed in the other; a page hidden keeps its place,
which a reload resumes once (and a second tab cannot); the pace stays at 60 game frames per second on a simulated
120 Hz and 144 Hz display; the cheat hook exists only with ?test.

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

# Replaces the display's animation frames, the clock and the timers with a
# virtual set that the test advances: each tick is one refresh of a display
# of __hz, and runs the timers due by then (a still picture's loop runs on a
# timer, as the clock's time passes).
VIRTUAL_DISPLAY = """
(function () {
  var now = 0, pending = [], timers = [], nextTimer = 1;
  performance.now = function () { return now; };
  window.requestAnimationFrame = function (cb) { pending.push(cb); return pending.length; };
  window.setTimeout = function (cb, ms) {
    var args = Array.prototype.slice.call(arguments, 2);
    timers.push({ id: nextTimer, due: now + (+ms || 0), run: function () { cb.apply(window, args); } });
    return nextTimer++;
  };
  window.clearTimeout = function (id) { timers = timers.filter(function (t) { return t.id !== id; }); };
  window.__ticks = 0;
  window.__tick = function (ms) {
    now += ms;
    window.__ticks++;
    var run = pending; pending = [];
    run.forEach(function (cb) { cb(now); });
    for (;;) {
      var due = timers.filter(function (t) { return t.due <= now; });
      if (!due.length) break;
      due.sort(function (a, b) { return a.due - b.due; });
      timers = timers.filter(function (t) { return t !== due[0]; });
      due[0].run();
    }
  };
  window.__refresh = function (hz, n) { for (var i = 0; i < n; ++i) window.__tick(1000 / hz); };
  // Keep the game loading and starting while no test drives the clock.
  window.__idle = setInterval(function () { if (pending.length || timers.length) window.__tick(1000 / 60); }, 4);
})();
"""

KEYS = {  # code: (key, windowsVirtualKeyCode)
    "KeyZ": ("z", 90), "KeyX": ("x", 88), "KeyC": ("c", 67), "Space": (" ", 32), "F1": ("F1", 112),
    "ArrowUp": ("ArrowUp", 38), "ArrowDown": ("ArrowDown", 40),
    "ArrowLeft": ("ArrowLeft", 37), "ArrowRight": ("ArrowRight", 39),
    "Escape": ("Escape", 27), "Tab": ("Tab", 9), "KeyR": ("r", 82), "KeyF": ("f", 70),
    "KeyD": ("d", 68), "KeyS": ("s", 83), "Minus": ("-", 189), "Equal": ("=", 187),
    "F3": ("F3", 114), "F5": ("F5", 116), "F6": ("F6", 117), "F7": ("F7", 118), "F10": ("F10", 121),
    "F12": ("F12", 123), "Enter": ("Enter", 13),
}
MODIFIERS = {"Alt": 1, "Ctrl": 2, "Meta": 4}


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

    def key(self, code, down, modifiers=0):
        key, vk = KEYS[code]
        self.call("Input.dispatchKeyEvent", type="keyDown" if down else "keyUp", code=code, key=key,
                  windowsVirtualKeyCode=vk, nativeVirtualKeyCode=vk, modifiers=modifiers)

    def press(self, code, frames=3):
        """Holds a key for at least the given number of game frames, once the
        field takes keys again (a handled key blocks the next for 14 frames)."""
        self.wait("porporState().inputDelay === 0", "the field to take keys")
        self.key(code, True)
        start = self.frames()
        self.wait(f"Module._porpor_web_frames() >= {start + frames}", f"{frames} frames with {code} held")
        self.key(code, False)

    def rect(self, selector):
        """The element's box in CSS pixels (left, top, right, bottom), or None
        when it is not shown."""
        return self.js(f"""(function () {{
            var e = document.querySelector({json.dumps(selector)});
            if (!e || !e.getClientRects().length) return null;
            var r = e.getBoundingClientRect();
            return [r.left, r.top, r.right, r.bottom]; }})()""")

    def touch(self, selector, frames=3, slide_to=None):
        """Holds a finger on an on-screen control for the given number of game
        frames, once the field takes keys again; slide_to moves the finger onto
        another control halfway."""
        def centre(sel):
            r = self.rect(sel)
            if r is None:
                raise Failure(f"{sel} is not shown")
            return {"x": (r[0] + r[2]) / 2, "y": (r[1] + r[3]) / 2}
        self.wait("porporState().inputDelay === 0", "the field to take keys")
        self.call("Input.dispatchTouchEvent", type="touchStart", touchPoints=[centre(selector)])
        start = self.frames()
        if slide_to:
            self.wait(f"Module._porpor_web_frames() >= {start + frames // 2}", "half the touch")
            self.call("Input.dispatchTouchEvent", type="touchMove", touchPoints=[centre(slide_to)])
        self.wait(f"Module._porpor_web_frames() >= {start + frames}", f"{frames} frames touching {selector}")
        self.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def click(self, selector):
        """A left click in the middle of an element, as a person clicks: the
        pointer lands there with the press, without moving there first."""
        r = self.rect(selector)
        if r is None:
            raise Failure(f"{selector} is not shown")
        x, y = (r[0] + r[2]) / 2, (r[1] + r[3]) / 2
        for kind in ("mousePressed", "mouseReleased"):
            self.call("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left", clickCount=1)

    def front(self):
        """Brings this tab to the front, as a person picks its tab."""
        self.call("Page.bringToFront")
        return self

    def new_tab(self):
        """Another tab of the same browser (same profile, same storage)."""
        target = self.call("Target.createTarget", url="about:blank")["targetId"]
        targets = json.load(urllib.request.urlopen(f"http://127.0.0.1:{self.port}/json/list"))
        tab = Page(next(t for t in targets if t["id"] == target)["webSocketDebuggerUrl"])
        tab.port = self.port
        tab.call("Page.enable")
        tab.call("Runtime.enable")
        return tab

    def shot(self, path):
        with open(path, "wb") as f:
            f.write(base64.b64decode(self.call("Page.captureScreenshot", format="png")["data"]))

    def canvas_png(self, path):
        data = self.js("document.getElementById('canvas').toDataURL('image/png')")
        with open(path, "wb") as f:
            f.write(base64.b64decode(data.split(",", 1)[1]))

    def lit_pixels(self, box=(0, 0, 640, 480)):
        """The canvas pixels brighter than dark grey inside box (x0, y0, x1, y1)."""
        x0, y0, x1, y1 = box
        return self.js(f"""(function () {{
            var c = document.getElementById('canvas');
            var d = c.getContext('2d').getImageData({x0}, {y0}, {x1 - x0}, {y1 - y0}).data, n = 0;
            for (var i = 0; i < d.length; i += 4) if (d[i] + d[i + 1] + d[i + 2] > 60) ++n;
            return n; }})()""")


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
        page.port = port
        page.pid = proc.pid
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


SAVED_LINE = "セーブしといたやよ～"
FAILED_LINE = "セーブに失敗しました・・。"
# The band of the title where a save folder that will not last says so.
TEMPORARY_BAND = (80, 366, 560, 390)


def talk_to_mother(page, gold, press):
    """Stands below the mother after the chief's talk with a gold count to
    recognise, and answers her question with yes (press: keys or touch)."""
    for line in ("set objects.0.eventState 1", f"set heroine.gold {gold}", "warp 21 24 25"):
        check(page.js(f"porporCommand({json.dumps(line)})"), f"porporCommand('{line}')")
    page.wait("porporState().sceneCode === '1' && porporState().transitionWait === 0", "the village after the warp")
    press("talk")
    page.wait("porporState().uiMode === 's'", "the mother's question")
    press("yes")


def check_keys_stay_the_browsers(page):
    """Keys with Ctrl, Alt or Meta held are the browser's shortcuts: the page
    lets them through (nothing prevents their default) and the game does not
    take them (Ctrl+C opens no item window)."""
    page.wait("porporState().inputDelay === 0", "the field to take keys")
    page.js("window.__prevented = {};"
            "window.addEventListener('keydown', function (e) { __prevented[e.code] = e.defaultPrevented; });")
    mode = page.state()["uiMode"]
    shortcuts = [("Ctrl", "KeyR"), ("Ctrl", "KeyF"), ("Ctrl", "KeyD"), ("Ctrl", "KeyS"), ("Ctrl", "Minus"),
                 ("Ctrl", "Equal"), ("Ctrl", "Tab"), ("Ctrl", "KeyC"), ("Alt", "KeyD"), ("Meta", "KeyR")]
    for modifier, code in shortcuts:
        page.key(code, True, MODIFIERS[modifier])
        page.key(code, False, MODIFIERS[modifier])
    start = page.frames()
    page.wait(f"Module._porpor_web_frames() >= {start + 20}", "frames after the shortcuts")
    prevented = page.js("window.__prevented")
    for modifier, code in shortcuts:
        check(prevented.get(code) is False, f"{modifier}+{code} reaches the browser")
    check(page.state()["uiMode"] == mode, "no shortcut reaches the game (Ctrl+C opens no item window)")
    page.press("Space")
    check(page.js("window.__prevented.Space") is True, "a game key alone is still the game's")

    # Keys no action is bound to stay the browser's (F5 reloads, F12 opens
    # the developer tools); so does the game's own screenshot key.
    free = ("F3", "F5", "F6", "F7", "F10", "F12")
    for code in free:
        page.key(code, True)
        page.key(code, False)
    prevented = page.js("window.__prevented")
    check(all(prevented.get(code) is False for code in free),
          f"keys bound to no action reach the browser ({', '.join(free)}: {[prevented.get(c) for c in free]})")


def check_page_buttons_by_keyboard(page):
    """Tab is fast-forward while the game has the keyboard; Shift+Tab goes
    to the page's buttons, Tab walks them and back to the picture, and a
    game key on a button is the button's."""
    page.js("window.__prevented = {};"
            "window.addEventListener('keydown', function (e) { __prevented[e.code] = e.defaultPrevented; }); true")
    page.js("document.getElementById('canvas').focus(); true")
    page.key("Tab", True)
    page.key("Tab", False)
    check(page.js("window.__prevented.Tab") is True and page.js("document.activeElement.id") == "canvas",
          "on the picture Tab is the game's (fast-forward)")
    shift = 8
    page.key("Tab", True, shift)
    page.key("Tab", False, shift)
    check(page.js("document.activeElement.id") == "porpor-saves", "Shift+Tab from the picture reaches the page's buttons")
    page.key("Tab", True, shift)
    page.key("Tab", False, shift)
    check(page.js("document.activeElement.id") == "fullscreen", "Shift+Tab walks them")
    mode = page.state()["uiMode"]
    page.key("KeyC", True)
    page.key("KeyC", False)
    check(page.js("window.__prevented.KeyC") is False and page.state()["uiMode"] == mode,
          "a game key on a page button is not the game's")
    check(page.js("getComputedStyle(document.getElementById('fullscreen')).opacity") in ("1", 1),
          "a focused page button is shown in full")
    page.key("Tab", True)
    page.key("Tab", False)
    page.key("Tab", True)
    page.key("Tab", False)
    check(page.js("document.activeElement.id") == "canvas", "Tab walks the buttons back to the picture")


def play_opening(page, url, shots):
    open_game(page, url)
    page.wait("porporState().sceneCode === '0'", "the title")
    page.wait("Module._porpor_web_frames() > 10", "a few title frames")
    if shots:
        page.canvas_png(os.path.join(shots, "web_title.png"))
    check(page.lit_pixels() > 5000, "the title is on the canvas (not blank)")
    check(page.js("Module.filesTemporary") is False and page.lit_pixels(TEMPORARY_BAND) == 0,
          "lasting storage: the title says nothing of saves going with the window")
    check(page.js("document.documentElement.lang") == "ja", "the page speaks the game's language (ja)")

    # Esc is the browser's (it leaves fullscreen): the game runs on and still takes keys.
    start = page.frames()
    page.press("Escape")
    page.wait(f"Module._porpor_web_frames() >= {start + 30}", "frames after Esc")
    page.press("KeyZ")
    page.wait("porporState().sceneCode === '1'", "the field after Z")
    check(page.state()["sceneCode"] == "1", "Esc ends nothing; Z then starts a new game (sceneCode 1)")
    check_keys_stay_the_browsers(page)
    check_page_buttons_by_keyboard(page)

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
        page.shot(os.path.join(shots, "web_page.png"))
        page.call("Emulation.clearDeviceMetricsOverride")

    keys = {"talk": lambda: page.press("KeyZ"), "yes": lambda: page.press("KeyZ")}
    talk_to_mother(page, 1234, lambda name: keys[name]())
    check(not page.js("porporCommand('shot /tmp/x.png')"), "porporCommand refuses other lines")
    page.wait(f"porporState().messageLines[1] === {json.dumps(SAVED_LINE)}", "the mother's save")
    page.wait("(Module.savesSynced || 0) >= 1", "the save stored in IndexedDB")
    if shots:
        page.canvas_png(os.path.join(shots, "web_saved.png"))
    check(True, "the mother saved the game")

    check_settings_rows(page)

    page.call("Page.reload", ignoreCache=True)
    open_game(page, url)
    page.wait("porporState().sceneCode === '0'", "the title after the reload")
    stored = page.js(SETTINGS_IN_INDEXEDDB)
    check(stored is not None and "music_volume=0" in stored and "sound_volume=0" in stored,
          f"the settings file survives the reload in IndexedDB ({stored!r})")
    check(page.state()["heroine"]["gold"] == 0, "a reload starts from the title with a new game")
    page.press("KeyX")
    page.wait("porporState().sceneCode === '1'", "the loaded game")
    loaded = page.state()
    check(loaded["heroine"]["gold"] == 1234, "X loads the save made before the reload")



def check_settings_rows(page):
    """The settings window's rows act on the page: the volumes are the WebAudio
    gains, and the fullscreen row enters and leaves fullscreen."""
    def step(code, frames=3):
        # Held for the frames, then a few frames up: the window takes the
        # next press as a new one, not as the same key held on.
        page.press(code, frames)
        start = page.frames()
        page.wait(f"Module._porpor_web_frames() >= {start + 4}", f"frames after {code}")

    synced = page.js("Module.savesSynced || 0")
    step("F1")
    step("ArrowLeft", frames=80)  # held: 100 down to 0 by steps of 10
    page.wait("Module.porporAudioLevels().music === 0", "the music gain at 0")
    check(page.js("Module.porporAudioLevels().sound") == 1, "music volume 0 silences the music alone (gain 0)")
    step("ArrowDown")
    step("ArrowLeft", frames=80)
    page.wait("Module.porporAudioLevels().sound === 0", "the sound gain at 0")
    check(True, "sound volume 0 silences the effects (gain 0)")
    step("ArrowDown")
    step("ArrowDown")
    step("ArrowRight")
    page.wait("!!document.fullscreenElement", "fullscreen after the fullscreen row")
    check(True, "the fullscreen row enters fullscreen")
    step("ArrowLeft")
    page.wait("!document.fullscreenElement", "fullscreen left after the fullscreen row")
    check(True, "the fullscreen row leaves fullscreen")
    step("F1")
    page.wait(f"(Module.savesSynced || 0) > {synced}", "the settings stored in IndexedDB")


def check_refused_save(page, url, shots):
    """In a fresh profile: a save the browser's storage refuses (its quota
    used up) shows the failed line and leaves IndexedDB as it was, and the
    next save after the quota is lifted is stored and loads after a reload."""
    origin = url.split("/index.html")[0]
    keys = {"talk": lambda: page.press("KeyZ"), "yes": lambda: page.press("KeyZ")}
    open_game(page, url)
    page.wait("porporState().sceneCode === '0'", "the title")
    before = page.js(FILE_IN_INDEXEDDB % "/porpor/YAYO/55.poru")
    page.call("Storage.overrideQuotaForOrigin", origin=origin, quotaSize=1)
    talk_to_mother(page, 4321, lambda name: keys[name]())
    page.wait(f"porporState().messageLines[0] === {json.dumps(FAILED_LINE)}", "the failed save's line")
    check(page.js("Module.saveFailures") == 1, "a refused save shows the save-failed line")
    if shots:
        page.canvas_png(os.path.join(shots, "web_save_refused.png"))
    check(page.js(FILE_IN_INDEXEDDB % "/porpor/YAYO/55.poru") == before, "IndexedDB keeps what it had")

    page.call("Storage.overrideQuotaForOrigin", origin=origin)
    synced = page.js("Module.savesSynced")
    keys["talk"]()  # closes the failed page
    page.wait("porporState().uiMode !== 'h'", "the failed page closed")
    talk_to_mother(page, 5555, lambda name: keys[name]())
    page.wait(f"porporState().messageLines[1] === {json.dumps(SAVED_LINE)}", "the mother's save")
    page.wait(f"Module.savesSynced > {synced}", "the next save's sync")
    start = page.frames()
    page.wait(f"Module._porpor_web_frames() >= {start + 10}", "frames after the sync")
    check(page.js("Module.saveFailures") == 1 and page.state()["messageLines"][1] == SAVED_LINE,
          "with the quota lifted the next save is stored")

    page.call("Page.reload", ignoreCache=True)
    open_game(page, url)
    page.wait("porporState().sceneCode === '0'", "the title after the reload")
    page.press("KeyX")
    page.wait("porporState().sceneCode === '1'", "the loaded game")
    check(page.state()["heroine"]["gold"] == 5555, "the save stored after the refusal loads after a reload")


# A file of the save folder as IndexedDB holds it (the browser's save folder
# store), as text; null when it is not there.
FILE_IN_INDEXEDDB = """new Promise(done => {
  const open = indexedDB.open('/porpor');
  open.onerror = () => done(null);
  open.onsuccess = () => {
    const get = open.result.transaction('FILE_DATA').objectStore('FILE_DATA').get('%s');
    get.onerror = () => done(null);
    get.onsuccess = () => done(get.result ? new TextDecoder('latin1').decode(get.result.contents) : null);
  };
})"""
SETTINGS_IN_INDEXEDDB = FILE_IN_INDEXEDDB % "/porpor/settings.ini"


def check_pace(page, url):
    page.call("Page.addScriptToEvaluateOnNewDocument", source=VIRTUAL_DISPLAY)
    open_game(page, url)
    check(page.js("typeof porporCommand") == "undefined" and page.js("typeof porporState") == "function",
          "without ?test the page has no porporCommand (porporState stays)")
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


ELSEWHERE = "!!document.querySelector('#porpor-elsewhere[data-state=\"%s\"] button')"


def lower_music(page):
    """Opens the settings (F1), lowers the music volume one step and closes
    them: the settings file is written and stored."""
    synced = page.js("Module.savesSynced || 0")
    for code in ("F1", "ArrowLeft", "F1"):
        page.press(code)
        start = page.frames()
        page.wait(f"Module._porpor_web_frames() >= {start + 4}", f"frames after {code}")
    page.wait(f"(Module.savesSynced || 0) > {synced}", "the settings stored in IndexedDB")


# The title asks before Z or X throws a suspended game away (another tab of
# the game kept its place when it went behind).
ASKS_TO_THROW_AWAY = ("porporState().sceneCode === '0' && porporState().suspendRecord"
                      " && porporState().windowOptions.length === 2")


def choose_on_title(page, code, what):
    """Z or X on the title; a suspended game the title offers is thrown away
    (yes), as the question asks."""
    page.wait("porporState().sceneCode === '0'", "the title")
    page.press(code)
    page.wait(f"porporState().sceneCode === '1' || ({ASKS_TO_THROW_AWAY})", what)
    if page.state()["sceneCode"] == "0":
        # A person lets the key go before the answer: a few frames pass.
        start = page.frames()
        page.wait(f"Module._porpor_web_frames() >= {start + 3}", "the question on screen")
        page.press("KeyZ")
        page.wait("porporState().sceneCode === '1'", what)


def load_from_title(page, gold, what):
    choose_on_title(page, "KeyX", "the loaded game")
    check(page.state()["heroine"]["gold"] == gold, what)


def check_two_tabs(url):
    """The game open twice in one browser. One tab plays at a time: a second
    tab says the game is open elsewhere and offers to take over, and the tab
    taken from stops and says so. A save made in one tab survives a setting
    changed in the other, the reload and the load."""
    keys = None
    with chromium() as first:
        open_game(first, url)
        second = first.new_tab()
        second.call("Page.navigate", url=url)
        second.wait(ELSEWHERE % "elsewhere", "the second tab's word that the game is open elsewhere")
        frames = second.js("typeof Module._porpor_web_frames === 'function' ? Module._porpor_web_frames() : 0")
        check(frames == 0 and second.js("porporPlayState()") == "waiting",
              "a second tab says the game is open in another tab, and does not play")
        second.front().click("#porpor-elsewhere button")
        second.wait("Module.calledRun && Module._porpor_web_frames() > 2", "the second tab's game")
        first.wait(ELSEWHERE % "stopped", "the first tab's word that it stopped")
        stopped_at = first.frames()
        time.sleep(0.5)
        check(first.js("porporPlayState()") == "stopped" and first.frames() == stopped_at,
              "taking over stops the first tab, which says so")
        second.press("KeyZ")
        second.wait("porporState().sceneCode === '1'", "the field in the second tab")
        keys = {"talk": lambda: second.press("KeyZ"), "yes": lambda: second.press("KeyZ")}
        talk_to_mother(second, 2222, lambda name: keys[name]())
        second.wait(f"porporState().messageLines[1] === {json.dumps(SAVED_LINE)}", "the mother's save")
        second.wait("Module.savesSynced >= 1 && Module._porpor_files_state() === 0", "the save stored")

        # Back to the first tab, which reads what the second stored.
        first.front().click("#porpor-elsewhere button")
        open_game(first, url)
        second.wait(ELSEWHERE % "stopped", "the second tab stopped")
        choose_on_title(first, "KeyZ", "the field in the first tab")
        lower_music(first)
        stored = first.js(SETTINGS_IN_INDEXEDDB)
        check(stored is not None and "music_volume=90" in stored, "the first tab stores its setting")

        second.front().call("Page.reload")
        second.wait(ELSEWHERE % "elsewhere", "the reloaded tab's word that the game is open elsewhere")
        second.click("#porpor-elsewhere button")
        open_game(second, url)
        load_from_title(second, 2222, "the tab that saved reloads, takes over and loads its save")
        check(second.js(SETTINGS_IN_INDEXEDDB) == stored, "and the other tab's setting stands")

    # A browser without any way for tabs to agree (no Web Locks, no
    # BroadcastChannel): both tabs play, and still neither loses the other's file.
    with chromium() as first:
        first.call("Page.addScriptToEvaluateOnNewDocument", source=NO_TAB_COORDINATION)
        open_game(first, url)
        second = first.new_tab()
        second.call("Page.addScriptToEvaluateOnNewDocument", source=NO_TAB_COORDINATION)
        open_game(second.front(), url)
        for tab in (first, second):
            choose_on_title(tab.front(), "KeyZ", "the field")
        first.front()
        keys = {"talk": lambda: first.press("KeyZ"), "yes": lambda: first.press("KeyZ")}
        talk_to_mother(first, 3333, lambda name: keys[name]())
        first.wait("Module.savesSynced >= 1 && Module._porpor_files_state() === 0", "the first tab's save stored")
        lower_music(second.front())
        keys = {"talk": lambda: second.press("KeyZ"), "yes": lambda: second.press("KeyZ")}
        talk_to_mother(second, 4444, lambda name: keys[name]())
        second.wait(f"porporState().messageLines[0] === {json.dumps(FAILED_LINE)}", "the older tab's save refused")
        check(True, "a tab that read no save refuses to store its save over one another tab stored since")
        first.front().call("Page.reload")
        open_game(first, url)
        load_from_title(first, 3333, "a setting changed in another tab leaves the save: reload and load find it")


# No way for two tabs of the game to agree which one plays.
NO_TAB_COORDINATION = "delete Navigator.prototype.locks; delete window.BroadcastChannel;"


# Whether the browser's storage holds the suspend record.
RECORD_STORED = """new Promise(done => {
  const open = indexedDB.open('/porpor');
  open.onerror = () => done(null);
  open.onsuccess = () => {
    const get = open.result.transaction('FILE_DATA').objectStore('FILE_DATA').get('/porpor/YAYO/suspend.poru');
    get.onerror = () => done(null);
    get.onsuccess = () => done(!!get.result);
  };
})"""
# Where the title's resume row stands on the 640x480 picture (its text at
# (280, 360)), as a share of the canvas.
RESUME_ROW = (320 / 640, 368 / 480)


def tap_picture(page, share):
    """A finger on the picture where share (x, y of the canvas) lands: down
    and up, with no move first."""
    r = page.rect("#canvas")
    point = {"x": r[0] + (r[2] - r[0]) * share[0], "y": r[1] + (r[3] - r[1]) * share[1]}
    page.call("Input.dispatchTouchEvent", type="touchStart", touchPoints=[point])
    start = page.frames()
    page.wait(f"Module._porpor_web_frames() >= {start + 3}", "a touch on the picture")
    page.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])


def check_suspend(url, shots):
    """On an emulated phone: the page hidden (another tab in front) and then
    frozen keeps the game's place in the browser's storage, never as a save;
    a reload offers it on the title and a tap resumes the very place; the
    record is then gone, and a second tab that takes over finds none to
    resume."""
    with chromium() as page:
        page.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
        page.call("Emulation.setDeviceMetricsOverride", width=390, height=844, deviceScaleFactor=3, mobile=True,
                  screenOrientation={"type": "portraitPrimary", "angle": 0})
        open_game(page, url)
        page.wait("porporState().sceneCode === '0' && porporTouch.visible()", "the title and its touch controls")
        page.touch('[data-button="a"]')
        page.wait("porporState().sceneCode === '1'", "the field after a tap on a")
        check(page.js("porporCommand('set heroine.gold 4321')"), "porporCommand('set heroine.gold 4321')")
        page.touch('[data-button="down"]', frames=40)
        page.wait("porporState().inputDelay === 0", "the heroine standing")
        before = page.state()
        other = page.new_tab()
        other.front()
        page.wait("document.visibilityState === 'hidden'", "the game's page hidden")
        page.call("Page.setWebLifecycleState", state="frozen")
        page.call("Page.setWebLifecycleState", state="active")
        page.wait(RECORD_STORED, "the record stored")
        check(page.js("Module.saveFailures || 0") == 0, "hiding the page keeps the suspend record in the browser's storage")
        check(page.js(FILE_IN_INDEXEDDB % "/porpor/YAYO/55.poru") is None, "and no save")
        other.call("Page.navigate", url="about:blank")

        page.front().call("Page.reload")
        open_game(page, url)
        page.wait("porporState().sceneCode === '0' && porporState().suspendRecord === true", "the title with the record")
        check(len(page.state()["windowOptions"]) == 3, "the reloaded title offers to resume")
        if shots:
            page.shot(os.path.join(shots, "web_suspend_title.png"))
        tap_picture(page, RESUME_ROW)
        page.wait("porporState().sceneCode === '1'", "the resumed field")
        now = page.state()
        same = all(now[k] == before[k] for k in ("currentMap", "heroineX", "heroineY", "uiMode", "messageLines"))
        check(same and now["heroine"]["gold"] == 4321, "a tap on the title's row resumes the very place")
        page.wait("porporState().suspendRecord === false", "the record gone from the folder")
        page.wait(f"({RECORD_STORED}).then(stored => stored === false)", "the record gone from the storage")
        check(True, "the resumed record is gone from the browser's storage")

        # A second tab while the first plays the resumed game: it runs no game
        # and so cannot resume anything; taking over stops the first for good.
        second = page.new_tab()
        second.call("Page.navigate", url=url)
        second.wait(ELSEWHERE % "elsewhere", "the second tab's word that the game is open elsewhere")
        frames = second.js("typeof Module._porpor_web_frames === 'function' ? Module._porpor_web_frames() : 0")
        check(frames == 0, "a second tab cannot resume the record the first one plays")
        second.front().click("#porpor-elsewhere button")
        open_game(second, url)
        page.wait(ELSEWHERE % "stopped", "the first tab stopped")
        stopped_at = page.frames()
        second.wait("porporState().sceneCode === '0' && Module._porpor_web_frames() > 10", "the second tab's title")
        if second.state()["suspendRecord"]:
            # The first tab kept its place when it went behind: the second goes on from there.
            second.press("KeyC")
            second.wait("porporState().sceneCode === '1'", "the second tab's resumed field")
        time.sleep(0.5)
        check(page.frames() == stopped_at, "only one tab plays the game: the first stays stopped")


# Phones: name, CSS width and height upright, device pixels per CSS pixel.
PHONES = [("390x844", 390, 844, 3), ("412x915", 412, 915, 2.625)]
# Small phones, looked at and measured but not played through.
SMALL_PHONES = [("360x640", 360, 640, 2)]
# The on-screen controls.
CONTROLS = ["up", "down", "left", "right", "a", "b", "x", "y", "start", "back"]


def overlap(a, b):
    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]


def check_phone(page, url, name, width, height, dpr, upright, play, shots):
    """On an emulated touch phone: the whole picture inside the viewport, the
    controls shown beside or below it and never over it, and (play) the
    controls alone start a new game, walk, save at the mother's and fight."""
    w, h = (width, height) if upright else (height, width)
    side = "upright" if upright else "on its side"
    page.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
    page.call("Emulation.setDeviceMetricsOverride", width=w, height=h, deviceScaleFactor=dpr, mobile=True,
              screenOrientation={"type": "portraitPrimary" if upright else "landscapePrimary",
                                 "angle": 0 if upright else 90})
    open_game(page, url)
    page.wait("porporState().sceneCode === '0'", "the title")
    page.wait("porporTouch.visible()", "the touch controls")
    page.wait("porporState().padCursor >= 0", "the title's cursor")
    check(page.state()["inputDevice"] == "pad",
          f"{name} {side}: before any touch the title names the on-screen buttons (the device is the on-screen pad)")
    picture = page.rect("#canvas")
    inside = picture[0] >= 0 and picture[1] >= 0 and picture[2] <= w + 0.01 and picture[3] <= h + 0.01
    pw, ph = picture[2] - picture[0], picture[3] - picture[1]
    check(inside and abs(pw * 3 - ph * 4) < 2 and pw * dpr >= 640,
          f"{name} {side}: the whole 640x480 picture is inside the viewport ({picture})")
    page.wait("!!document.getElementById('porpor-saves')", "the save file button")
    boxes = {}
    for control in CONTROLS + ["guide", "ff", "lb", "fullscreen", "saves"]:
        r = page.rect(f'[data-button="{control}"]')
        shown = r is not None and r[0] >= 0 and r[1] >= 0 and r[2] <= w + 0.01 and r[3] <= h + 0.01
        check(shown and not overlap(r, picture), f"{name} {side}: {control} shown, beside the picture")
        boxes[control] = r
    # Thumb-sized controls (the d-pad's arrows are its parts) with a gap between any two.
    small = [c for c, r in boxes.items() if r[2] - r[0] < 44 - 0.01 or r[3] - r[1] < 44 - 0.01]
    check(not small, f"{name} {side}: every control at least 44 x 44 CSS px ({small or 'all'})")
    grown = {c: (r[0] - 2, r[1] - 2, r[2] + 2, r[3] + 2) for c, r in boxes.items()}
    close = [(a, c) for a in grown for c in grown if a < c and overlap(grown[a], grown[c])
             and not {a, c} <= {"up", "down", "left", "right"}]
    check(not close, f"{name} {side}: no two controls touch ({close or 'none'})")
    if shots:
        page.wait("Module._porpor_web_frames() > 20", "title frames")
        page.shot(os.path.join(shots, f"web_touch_{name}_{'upright' if upright else 'side'}.png"))

    page.touch('[data-button="a"]')
    page.wait("porporState().sceneCode === '1'", "the field after a tap on a")
    check(True, f"{name} {side}: a tap on a starts a new game")
    page.wait("porporState().inputDelay === 0", "the field to take keys")
    lit = page.js("""(function () {
        var a = document.querySelector('[data-button="a"]');
        a.dispatchEvent(new PointerEvent('pointerdown', {pointerId: 7, pointerType: 'touch', bubbles: true}));
        var on = a.classList.contains('on');
        a.dispatchEvent(new PointerEvent('pointerup', {pointerId: 7, pointerType: 'touch', bubbles: true}));
        return on && !a.classList.contains('on'); })()""")
    check(lit, f"{name} {side}: a pressed button lights up")
    if not play:
        return

    # Slide the thumb from left to up without lifting it.
    before = page.state()
    page.touch('[data-button="left"]', frames=50, slide_to='[data-button="up"]')
    now = page.state()
    check((now["heroineX"], now["heroineY"]) != (before["heroineX"], before["heroineY"]),
          f"{name} {side}: the d-pad walks")

    taps = {"talk": lambda: page.touch('[data-button="a"]'), "yes": lambda: page.touch('[data-button="a"]')}
    talk_to_mother(page, 777, lambda name: taps[name]())
    page.wait(f"porporState().messageLines[1] === {json.dumps(SAVED_LINE)}", "the mother's save by touch")
    check(True, f"{name} {side}: taps talk to the mother and save")

    # Sorting the items by touch: the item window's LB is on the screen.
    page.touch('[data-button="a"]')
    page.wait("porporState().uiMode === 'f'", "the field after the mother")
    for line in ("give 30", "give 27"):
        check(page.js(f"porporCommand({json.dumps(line)})"), f"porporCommand('{line}')")
    page.touch('[data-button="y"]')
    page.wait("porporState().uiMode !== 'f'", "the item window")
    before = page.state()["inventory"]
    page.touch('[data-button="lb"]')
    page.wait(f"JSON.stringify(porporState().inventory) !== {json.dumps(json.dumps(before, separators=(',', ':')))}",
              "the items sorted")
    after = page.state()["inventory"]
    check(after[:2] == sorted(before[:2]), f"{name} {side}: the on-screen LB sorts the items ({before[:3]} -> {after[:3]})")
    page.touch('[data-button="b"]')
    page.wait("porporState().uiMode === 'f'", "the field again")

    # The world map: slide along the d-pad until a monster comes, then fight.
    page.touch('[data-button="a"]')
    for line in ("set messageSpeed 20", "warp 0 76 37"):
        check(page.js(f"porporCommand({json.dumps(line)})"), f"porporCommand('{line}')")
    page.wait("porporState().sceneCode === '1' && porporState().transitionWait === 0", "the world map")
    for _ in range(40):
        page.touch('[data-button="left"]', frames=60, slide_to='[data-button="right"]')
        if page.state()["sceneCode"] == "2":
            break
    check(page.state()["sceneCode"] == "2", f"{name} {side}: walking by touch meets a monster")
    if shots:
        page.shot(os.path.join(shots, f"web_touch_{name}_battle.png"))
    page.wait("porporState().battlePhase === 'P'", "the battle's command")
    page.touch('[data-button="a"]')
    page.wait("porporState().battlePhase !== 'P' || porporState().sceneCode !== '2'", "the fight")
    check(True, f"{name} {side}: a tap on a fights")
    # The village's, the world map's and the battle's songs have played:
    # only the one playing and the one before it stay decoded.
    decoded = page.js("Module.porporDecodedSongs")
    check(decoded is not None and decoded <= 2, f"{name} {side}: at most two songs kept decoded ({decoded})")


def check_touch(url, shots):
    with chromium() as page:
        for name, width, height, dpr in PHONES:
            for upright in (True, False):
                check_phone(page, url, name, width, height, dpr, upright, True, shots)
        for name, width, height, dpr in SMALL_PHONES:
            for upright in (True, False):
                check_phone(page, url, name, width, height, dpr, upright, False, shots)


# A controller the browser knows no layout for (mapping ""), button 0 held on demand.
ODD_PAD = """(function () {
  var buttons = []; for (var i = 0; i < 17; ++i) buttons.push({ pressed: false, value: 0 });
  window.__pad = { id: 'Porpor Test Pad (Vendor: 1234 Product: 5678)', index: 0, connected: true,
                   mapping: '', buttons: buttons, axes: [0, 0, 0, 0], timestamp: 0 };
  navigator.getGamepads = function () { return [window.__pad]; };
})();"""


def check_odd_pad(url):
    """A pad that reports no standard layout still plays, read as the common
    layout, and the page says once which pad it found."""
    with chromium() as page:
        page.call("Page.addScriptToEvaluateOnNewDocument", source=ODD_PAD)
        open_game(page, url)
        page.wait("porporState().sceneCode === '0' && porporState().inputDelay === 0", "the title")
        page.js("__pad.buttons[0].pressed = true; true")
        page.wait("porporState().sceneCode === '1'", "the field after the pad's a")
        page.js("__pad.buttons[0].pressed = false; true")
        check(True, "a pad with mapping \"\" plays: its a starts a new game")
        told = page.js("window.porporLastNotice || ''")
        check("Porpor Test Pad" in told and page.js("window.porporOddPad") is not None,
              f"the page says once which pad it found ({told})")


# Storage the browser refuses (as a private window or blocked site data may).
NO_INDEXEDDB = """Object.defineProperty(window, 'indexedDB', {
  get: function () { throw new DOMException('site data blocked', 'SecurityError'); } });"""


FIREFOX = "Mozilla/5.0 (X11; Linux x86_64; rv:128.0) Gecko/20100101 Firefox/128.0"
IPHONE = ("Mozilla/5.0 (iPhone; CPU iPhone OS 17_5 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like Gecko)"
          " Version/17.5 Mobile/15E148 Safari/604.1")


def check_temporary_storage(url):
    """The title says the saves go with the window where the browser lets
    that be known (IndexedDB refused; a Firefox private window, which has no
    service workers), and nothing where it cannot tell (a small quota is a
    small disk, not a private window); iOS Safari outside a home-screen app
    says once how to keep the save."""
    cases = [("IndexedDB refused", NO_INDEXEDDB, None, None, True),
             ("a Firefox private window", "delete Navigator.prototype.serviceWorker;", FIREFOX, None, True),
             ("a small quota in a lasting window", "", None, 50 * 1024 * 1024, False)]
    for what, script, agent, quota, temporary in cases:
        with chromium() as page:
            if script:
                page.call("Page.addScriptToEvaluateOnNewDocument", source=script)
            if agent:
                page.call("Emulation.setUserAgentOverride", userAgent=agent)
            if quota:
                page.call("Storage.overrideQuotaForOrigin", origin=url.split("/index.html")[0], quotaSize=quota)
            open_game(page, url)
            page.wait("porporState().sceneCode === '0' && Module._porpor_web_frames() > 10", "the title")
            said = page.lit_pixels(TEMPORARY_BAND) > 200
            check(page.js("Module.filesTemporary") is temporary and said == temporary,
                  f"{what}: the title {'says' if temporary else 'says nothing of'} the saves going with the window")
    with chromium() as page:
        page.call("Emulation.setUserAgentOverride", userAgent=IPHONE)
        open_game(page, url)
        page.wait("window.porporIosWarned === true", "the word on iOS storage")
        told = page.js("window.porporLastNotice || ''")
        check("ホーム画面に追加" in told and "書き出す" in told, f"iOS Safari outside a home-screen app says how to keep the save ({told})")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("site")
    ap.add_argument("--shots")
    args = ap.parse_args()
    if args.shots:
        os.makedirs(args.shots, exist_ok=True)
    try:
        with serve(os.path.abspath(args.site)) as url:
            test_url = url + "index.html?test"
            with chromium() as page:
                play_opening(page, test_url, args.shots)
            with chromium() as page:
                check_refused_save(page, test_url, args.shots)
            check_two_tabs(test_url)
            check_odd_pad(test_url)
            check_touch(test_url, args.shots)
            check_suspend(test_url, args.shots)
            check_temporary_storage(test_url)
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
