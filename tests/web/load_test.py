#!/usr/bin/python3
"""The browser build's loading, offline play and save carrying, in headless
chromium through the DevTools protocol:
- the loader's bar reaches the title; no WebAssembly, a failed download and a
  page opened as a file each end in a clear message instead of a black page;
- the songs are not fetched before the title;
- after a first visit the server stops, and a reload still reaches the title
  and loads the save;
- a new release on the server is announced with an offer to reload, the page
  never reloads by itself, and the reload brings the whole new release with
  only its own cache left;
- a save exported from the page imports into the desktop game (porpor
  --import-save) to the same state dump, and a desktop save imports into the
  page; a file that is no save changes nothing and says so;
- the title and the mother's saved page, text and all, are the desktop's
  pictures pixel for pixel (the page's text comes from the glyph atlas).

Usage: load_test.py SITE_DIR PORPOR PORPOR_TOOL DATA_DIR   (exit 0 = passed)
"""
import base64
import contextlib
import functools
import gzip
import hashlib
import http.server
import io
import json
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import threading
import time
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser_play import NO_TAB_COORDINATION, Failure, chromium, check  # noqa: E402

COMPRESSIBLE = (".js", ".wasm", ".data", ".html", ".txt", ".json", ".webmanifest", ".svg")


class QuietServer(http.server.ThreadingHTTPServer):
    """A page that moves on mid-download drops its connection: nothing to report."""

    def handle_error(self, request, client_address):
        if not isinstance(sys.exc_info()[1], ConnectionError):
            super().handle_error(request, client_address)


class Site:
    """The site on a local server that gzips as static hosts do, counts what
    it sends, can refuse files, and can be stopped and started again."""

    def __init__(self, root):
        self.root = root
        self.refused = set()
        self.sent = []  # paths in order
        self.httpd = None
        self.port = 0

    def start(self):
        site = self

        class Handler(http.server.SimpleHTTPRequestHandler):
            extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                              ".wasm": "application/wasm", ".webmanifest": "application/manifest+json",
                              ".js": "text/javascript"}

            def log_message(self, *args):
                pass

            def send_head(self):
                path = self.path.split("?", 1)[0]
                site.sent.append(path)
                if path.lstrip("/") in site.refused:
                    self.send_error(404)
                    return None
                local = self.translate_path(path)
                if os.path.isdir(local):
                    local = os.path.join(local, "index.html")
                if (local.endswith(COMPRESSIBLE) and os.path.isfile(local)
                        and "gzip" in self.headers.get("Accept-Encoding", "")):
                    body = gzip.compress(open(local, "rb").read(), 6)
                    self.send_response(200)
                    self.send_header("Content-Type", self.guess_type(local))
                    self.send_header("Content-Encoding", "gzip")
                    self.send_header("Content-Length", str(len(body)))
                    self.end_headers()
                    return io.BytesIO(body)
                return super().send_head()

        handler = functools.partial(Handler, directory=self.root)
        self.httpd = QuietServer(("127.0.0.1", self.port), handler)
        self.port = self.httpd.server_address[1]
        threading.Thread(target=self.httpd.serve_forever, daemon=True).start()
        return f"http://127.0.0.1:{self.port}/"

    def stop(self):
        self.httpd.shutdown()
        self.httpd.server_close()


@contextlib.contextmanager
def site_at(root):
    site = Site(root)
    url = site.start()
    try:
        yield site, url
    finally:
        with contextlib.suppress(Exception):
            site.stop()


def reach_title(page, url):
    page.call("Page.navigate", url=url)
    page.wait("typeof Module !== 'undefined' && Module.calledRun && Module._porpor_web_frames() > 2"
              " && typeof porporState === 'function' && porporState().sceneCode === '0'", "the title", 120)


def message(page):
    return page.js("(document.querySelector('#porpor-loading .message') || {}).textContent || ''")


def save_at_mother(page, commands):
    """Runs the replay commands in the page (the last warps home, before the
    mother), then answers her question until she says the game is saved."""
    for line in commands:
        page.js(f"porporCommand({json.dumps(line)})")
    page.wait("porporState().transitionWait === 0", "the village")
    page.press("KeyZ")
    page.wait("porporState().uiMode === 's'", "the mother's question")
    page.press("KeyZ")
    page.wait("porporState().messageLines[1] === 'セーブしといたやよ～'", "the mother's save")


def check_loading(page, root):
    with site_at(root) as (site, url):
        # On a slow line the bar counts the bytes and the percent.
        page.call("Network.enable")
        page.call("Network.setCacheDisabled", cacheDisabled=True)
        page.call("Network.emulateNetworkConditions", offline=False, latency=40,
                  downloadThroughput=250_000, uploadThroughput=250_000)
        page.call("Page.navigate", url=url)
        page.wait("/MB \\(\\d+%\\)/.test((document.querySelector('#porpor-loading .count') || {}).textContent)",
                  "the loading bar's bytes and percent")
        check(True, "the loading bar counts bytes and percent: "
              + page.js("document.querySelector('#porpor-loading .count').textContent"))
        page.call("Network.emulateNetworkConditions", offline=False, latency=0,
                  downloadThroughput=-1, uploadThroughput=-1)
        page.call("Network.setCacheDisabled", cacheDisabled=False)
        site.sent.clear()
        reach_title(page, url)
        check(page.js("!document.getElementById('porpor-loading') && window.porporFirstFrameMs > 0"),
              "the loading bar goes at the first title frame")
        before = json.loads(page.js(
            "JSON.stringify(performance.getEntriesByType('resource')"
            ".filter(e => e.startTime < window.porporFirstFrameMs).map(e => e.name.split('/').pop()))"))
        check("porpor.data" in before and "porpor.wasm" in before, f"the game's files come before the title ({before})")
        late = [p for p in before if p.endswith(".mp3") or p.endswith(".poru") or p == "later.bin"]
        check(not late, f"no song and none of the later pictures fetched before the title ({late})")
        check("font/ipag.ttf" not in " ".join(site.sent), "the font file is not sent")
        page.wait("window.porporLaterReady === true", "the later pictures after the title")
        check(True, "the later pictures arrive after the title")

        site.refused = {"porpor.wasm"}
        page.call("Network.enable")
        page.call("Network.setCacheDisabled", cacheDisabled=True)
        page.call("Page.navigate", url=url)
        page.wait("document.querySelector('#porpor-loading .message') &&"
                  " document.querySelector('#porpor-loading .message').textContent.length > 0",
                  "a message for the failed download")
        said = message(page)
        check("porpor.wasm" in said and "読み込めません" in said, f"a failed download names the file ({said})")
        check(page.js("!!document.querySelector('#porpor-loading button')"), "and offers to load again")
        site.refused = set()
        page.call("Network.setCacheDisabled", cacheDisabled=False)

        script = page.call("Page.addScriptToEvaluateOnNewDocument", source="delete window.WebAssembly;")
        page.call("Page.navigate", url=url)
        page.wait("(document.querySelector('#porpor-loading .message') || {}).textContent", "the no-WebAssembly message")
        said = message(page)
        check("WebAssembly" in said, f"no WebAssembly says so ({said})")
        page.call("Page.removeScriptToEvaluateOnNewDocument", identifier=script["identifier"])

    page.call("Page.navigate", url="file://" + os.path.join(root, "index.html"))
    page.wait("(document.querySelector('#porpor-loading .message') || {}).textContent", "the file:// message")
    said = message(page)
    check("python3 -m http.server" in said, f"a page opened as a file says to serve the folder ({said})")


def make_desktop_save(tool, data, saves, gold):
    script = (f"seed 2\nwait 5\nkeys Z 1\nwait 30\nset objects.0.eventState 1\nset heroine.gold {gold}\n"
              "warp 21 24 25\nwait 20\nkeys Z 2\nwait 30\nkeys Z 2\nwait 30\n")
    subprocess.run([tool, "replay", "-", "--dir", data, "--saves", saves], input=script.encode(), check=True,
                   stdout=subprocess.DEVNULL)


def desktop_loaded(tool, data, saves):
    out = subprocess.run([tool, "replay", "-", "--dir", data, "--saves", saves], check=True, capture_output=True,
                         input=b"seed 3\nwait 5\nkeys X 3\nwait 30\nstate -\n").stdout.decode()
    return json.loads([line for line in out.splitlines() if line.startswith("{")][-1])


# What a loaded game's dump may show differently on two machines: the
# frame count of the run that loaded it and how long it still waits for keys.
RUN_FIELDS = {"frame", "inputDelay"}


def dump_differences(a, b):
    """The fields of two state dumps of a loaded game that differ, but for the run's own."""
    return sorted(k for k in set(a) | set(b) if k not in RUN_FIELDS and a.get(k) != b.get(k))


def same_game(a, b, what):
    diff = dump_differences(a, b)
    check(not diff, what + (f" (differing: {', '.join(f'{k}: {a.get(k)} / {b.get(k)}' for k in diff)})" if diff else ""))


def load_in_page(page):
    page.press("KeyX")
    page.wait("porporState().sceneCode === '1'", "the loaded game")
    return page.state()


def check_saves(page, root, game, tool, data):
    work = tempfile.mkdtemp(prefix="porpor-web-saves-")
    try:
        with site_at(root) as (site, url):
            url += "index.html?test"
            # A desktop save into the page.
            desk = os.path.join(work, "desk")
            os.makedirs(desk)
            make_desktop_save(tool, data, desk, 4321)
            reach_title(page, url)
            page.call("DOM.enable")
            doc = page.call("DOM.getDocument")
            node = page.call("DOM.querySelector", nodeId=doc["root"]["nodeId"], selector="#porpor-import-file")
            page.call("DOM.setFileInputFiles", nodeId=node["nodeId"], files=[os.path.join(desk, "55.poru")])
            page.wait("window.porporLastImport === 0", "the desktop save taken in")
            page.wait("(Module.savesSynced || 0) >= 1", "the imported save stored")
            in_page = load_in_page(page)
            same_game(in_page, desktop_loaded(tool, data, desk), "a desktop save loads in the page to the same state dump")

            # The page's save out to the desktop.
            page.call("Browser.setDownloadBehavior", behavior="allow", downloadPath=work)
            save_at_mother(page, ("set heroine.gold 777", "warp 21 24 25"))
            page.js("document.getElementById('porpor-export').click(); true")
            exported = os.path.join(work, "55.poru")
            end = time.monotonic() + 30
            while not os.path.exists(exported) and time.monotonic() < end:
                time.sleep(0.1)
            check(os.path.exists(exported), "export save downloads 55.poru")
            home = os.path.join(work, "home")
            env = dict(os.environ, XDG_DATA_HOME=home, XDG_CONFIG_HOME=os.path.join(work, "config"), LANG="C")
            subprocess.run([game, "--import-save", exported], env=env, check=True, capture_output=True)
            desk_saves = os.path.join(home, "porpor-quest", "YAYO")
            page.call("Page.reload")
            reach_title(page, url)
            in_page = load_in_page(page)
            check(in_page["heroine"]["gold"] == 777, "the page loads its own save")
            same_game(in_page, desktop_loaded(tool, data, desk_saves),
                      "the page's save imports into the desktop game (porpor --import-save) to the same state dump")

            # A file that is no save changes nothing and says why.
            junk = os.path.join(work, "notes.poru")
            with open(junk, "wb") as f:
                f.write(b"7" * 40 + b"g")
            page.call("Page.reload")
            reach_title(page, url)
            doc = page.call("DOM.getDocument")
            node = page.call("DOM.querySelector", nodeId=doc["root"]["nodeId"], selector="#porpor-import-file")
            page.call("DOM.setFileInputFiles", nodeId=node["nodeId"], files=[junk])
            page.wait("window.porporLastImport !== undefined", "the refusal")
            check(page.js("window.porporLastImport") == 4 and "セーブではありません" in page.js("window.porporLastNotice"),
                  "a file that is no save is refused, saying why")
            check(load_in_page(page)["heroine"]["gold"] == 777, "and the stored save is unchanged")
    finally:
        shutil.rmtree(work, ignore_errors=True)


def png_rgb(data):
    """The RGB bytes of an 8-bit RGB or RGBA PNG, row after row (alpha dropped)."""
    at, chunks, idat = 8, {}, b""
    while at < len(data):
        n, kind = struct.unpack(">I4s", data[at:at + 8])
        if kind == b"IDAT":
            idat += data[at + 8:at + 8 + n]
        else:
            chunks[kind] = data[at + 8:at + 8 + n]
        at += 12 + n
    w, h, depth, colour = struct.unpack(">IIBB", chunks[b"IHDR"][:10])
    if depth != 8 or colour not in (2, 6):
        raise Failure(f"unexpected PNG (depth {depth}, colour type {colour})")
    step = 3 if colour == 2 else 4
    raw, stride, out, prev = zlib.decompress(idat), w * step, bytearray(), bytearray(w * step)
    for y in range(h):
        kind, row = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = row[i - step] if i >= step else 0
            up, corner = prev[i], prev[i - step] if i >= step else 0
            if kind == 1:
                row[i] = (row[i] + left) & 255
            elif kind == 2:
                row[i] = (row[i] + up) & 255
            elif kind == 3:
                row[i] = (row[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                row[i] = (row[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        out += b"".join(row[i:i + 3] for i in range(0, stride, step))
        prev = row
    return bytes(out)


def differing_pixels(page, desktop_png):
    """How many pixels of the game's canvas differ from the desktop's picture."""
    canvas = base64.b64decode(page.js("document.getElementById('canvas').toDataURL('image/png')").split(",", 1)[1])
    a, b = png_rgb(canvas), png_rgb(desktop_png)
    if len(a) != len(b):
        return -1
    return sum(1 for i in range(0, len(a), 3) if a[i:i + 3] != b[i:i + 3])


def desktop_shot(tool, data, script, work):
    """The desktop's picture (PNG) at the end of a replay script."""
    saves, png = os.path.join(work, "shot-saves"), os.path.join(work, "shot.png")
    os.makedirs(saves, exist_ok=True)
    subprocess.run([tool, "replay", "-", "--dir", data, "--saves", saves], check=True, stdout=subprocess.DEVNULL,
                   input=(script + f"shot {png}\n").encode())
    with open(png, "rb") as f:
        return f.read()


def check_same_pictures(page, root, tool, data):
    work = tempfile.mkdtemp(prefix="porpor-web-shots-")
    try:
        with site_at(root) as (_, url):
            reach_title(page, url + "index.html?test")
            page.wait("Module._porpor_web_frames() > 12", "title frames")
            differ = differing_pixels(page, desktop_shot(tool, data, "seed 1\nwait 12\n", work))
            check(differ == 0, f"the title is the desktop's picture pixel for pixel ({differ} pixels differ)")
            page.press("KeyZ")
            page.wait("porporState().sceneCode === '1' && porporState().inputDelay === 0", "the village")
            save_at_mother(page, ("set objects.0.eventState 1", "set heroine.gold 1234", "warp 21 24 25"))
            page.wait("(Module.savesSynced || 0) >= 1", "the save stored")
            script = ("seed 2\nwait 5\nkeys Z 1\nwait 30\nset objects.0.eventState 1\nset heroine.gold 1234\n"
                      "warp 21 24 25\nwait 20\nkeys Z 2\nwait 30\nkeys Z 2\nwait 60\n")
            differ = differing_pixels(page, desktop_shot(tool, data, script, work))
            check(differ == 0, f"the mother's saved page is the desktop's picture pixel for pixel ({differ} pixels differ)")
    finally:
        shutil.rmtree(work, ignore_errors=True)


def check_offline(page, root):
    with site_at(root) as (site, url):
        url += "index.html?test"
        reach_title(page, url)
        page.wait("navigator.serviceWorker.controller !== null", "the service worker in control", 120)
        save_at_mother(page, ("set objects.0.eventState 1", "set heroine.gold 2468", "warp 21 24 25"))
        page.wait("(Module.savesSynced || 0) >= 1", "the save stored")
        # Every file of the release is in the cache before the server goes.
        page.wait("caches.keys().then(k => Promise.all(k.map(n => caches.open(n).then(c => c.keys()))))"
                  ".then(l => l.some(r => r.some(q => q.url.endsWith('oto/field.mp3'))))", "the release cached", 120)
        # (The browser fetches the page's icon for itself, more than once.)
        twice = sorted({p for p in site.sent if site.sent.count(p) > 1 and not p.startswith("/icons/")})
        check(not twice, f"the first visit downloads no file twice (the offline copy takes what the page fetched) {twice}")
        site.stop()
        page.call("Page.reload")
        reach_title(page, url)
        check(True, "with the server stopped a reload reaches the title")
        check(load_in_page(page)["heroine"]["gold"] == 2468, "and loads the save")


def check_new_release(page, root):
    work = tempfile.mkdtemp(prefix="porpor-web-release-")
    try:
        site_dir = os.path.join(work, "site")
        shutil.copytree(root, site_dir)
        with site_at(site_dir) as (site, url):
            url += "index.html?test"
            reach_title(page, url)
            page.wait("navigator.serviceWorker.controller !== null", "the service worker in control", 120)
            old = page.js("window.porporRelease")
            page.wait(f"caches.has('porpor-{old}')", "the first release cached", 120)
            # A second tab of the old release, open through the update.
            other = page.new_tab()
            # (A browser where tabs cannot agree which one plays: both play.)
            other.call("Page.addScriptToEvaluateOnNewDocument", source=NO_TAB_COORDINATION)
            reach_title(other, url)
            other.wait("navigator.serviceWorker.controller !== null", "the old tab controlled", 60)
            page.front()
            # The next release: another name, and one file of it changed.
            new = old[::-1]
            with open(os.path.join(site_dir, "page.css"), "a", encoding="utf-8") as f:
                f.write("/* the next release */\n")
            loader_path = os.path.join(site_dir, "loader.js")
            loader = open(loader_path, encoding="utf-8").read()
            check(old in loader, "loader.js names its release")
            with open(loader_path, "w", encoding="utf-8") as f:
                f.write(loader.replace(old, new))
            sw_path = os.path.join(site_dir, "sw.js")
            sw = open(sw_path, encoding="utf-8").read()
            check(old in sw, "sw.js names its release")
            for name in ("page.css", "loader.js"):
                before = hashlib.sha256(open(os.path.join(root, name), "rb").read()).hexdigest()
                after = hashlib.sha256(open(os.path.join(site_dir, name), "rb").read()).hexdigest()
                check(before in sw, f"sw.js holds the hash of {name}")
                sw = sw.replace(before, after)
            with open(sw_path, "w", encoding="utf-8") as f:
                f.write(sw.replace(old, new))
            site.sent.clear()
            page.js("window.__samePage = true; navigator.serviceWorker.getRegistration().then(r => r.update()).then(() => true)")
            page.wait("window.porporUpdateWaiting === true && !!document.querySelector('#porpor-update button')",
                      "the new release's offer", 120)
            fetched = sorted(set(site.sent))
            check(set(fetched) <= {"/sw.js", "/page.css", "/loader.js"},
                  f"the update downloads only the files that changed ({fetched})")
            frames = page.js("Module._porpor_web_frames()")
            time.sleep(2)
            check(page.js(f"window.__samePage === true && Module._porpor_web_frames() > {frames}"),
                  "a waiting release is offered and the game plays on: the page does not reload by itself")
            check(page.js(f"caches.has('porpor-{old}')"), "the old release's cache still serves the page")
            page.js("document.querySelector('#porpor-update button').click(); true")
            page.wait(f"window.porporRelease === {json.dumps(new)} && typeof Module !== 'undefined' && Module.calledRun",
                      "the new release after the player's reload", 120)
            css = page.js("fetch('page.css').then(r => r.text())")
            check("the next release" in css, "the new release's files come from its cache")
            old_css = other.js("fetch('page.css').then(r => r.text())")
            check("the next release" not in old_css and other.js("window.porporRelease") == old,
                  "a tab of the old release keeps its own release's files")
            other.front()
            other.wait("!!document.querySelector('#porpor-update button')", "the old tab's offer", 60)
            other.js("document.querySelector('#porpor-update button').click(); true")
            other.wait(f"window.porporRelease === {json.dumps(new)} && typeof Module !== 'undefined' && Module.calledRun",
                       "the old tab's reload into the new release", 120)
            check(True, "the update button works in the other tab too")
            page.wait(f"caches.keys().then(k => k.filter(n => n.indexOf('porpor-') === 0 && n !== 'porpor-pages')"
                      f".join() === 'porpor-{new}')", "only the new release's cache left", 60)
            check(True, "once no page of the old release is open, only the new cache is left")
    finally:
        shutil.rmtree(work, ignore_errors=True)


def main():
    if len(sys.argv) != 5:
        print(__doc__)
        return 2
    root, game, tool, data = (os.path.abspath(a) for a in sys.argv[1:])
    try:
        with chromium() as page:
            check_loading(page, root)
        with chromium() as page:
            check_offline(page, root)
        with chromium() as page:
            check_new_release(page, root)
        with chromium() as page:
            check_saves(page, root, game, tool, data)
        with chromium() as page:
            check_same_pictures(page, root, tool, data)
    except Failure as e:
        print(f"FAILED: {e}")
        return 1
    print("browser load test passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
