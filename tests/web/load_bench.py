#!/usr/bin/python3
"""How the browser build loads on a slow line, measured with the line shaped
at the server for the whole browser (the page and its service worker share
it, as on a real phone; DevTools throttling would slow only the page). The
site is served gzipped, as real hosts serve it. A first visit (empty
profile): the time to the first title frame and the bytes before it; a new
game started 2 s after the title and the time until its first song plays;
and, once the offline copy is complete, the files downloaded more than once.

Lines: "slow" 1.6 Mbit/s with a 150 ms round trip (aim: the first song
playing at most 12 s after the new game, no file downloaded twice), "fast"
10 Mbit/s with 40 ms (aim: the title within 2 s, 1.5 MB before it).

Usage: load_bench.py SITE_DIR [--line slow|fast|both] [--runs N] [--json]
"""
import argparse
import functools
import json
import os
import statistics
import sys
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "..", "web"))
from browser_play import chromium  # noqa: E402
import serve  # noqa: E402  (web/serve.py: the gzip static server ./web.sh runs)

MBIT = 1_000_000 / 8
LINES = {"slow": (1.6 * MBIT, 0.150), "fast": (10 * MBIT, 0.040)}
AIM_SONG_MS = 12000
AIM_TITLE_MS, AIM_TITLE_BYTES = 2000, 1.5 * 1024 * 1024

# What the page fetched before its first title frame, from the browser's own timings.
BEFORE_TITLE = """(function () {
  var first = window.porporFirstFrameMs, bytes = 0;
  performance.getEntries().forEach(function (e) {
    if ((e.entryType === 'navigation' || e.entryType === 'resource') && e.responseEnd <= first) bytes += e.transferSize;
  });
  return JSON.stringify({ms: first, bytes: bytes});
})()"""


class Line:
    """One line for every connection: bytes leave at the line's rate, each
    request waits a round trip before its first byte."""

    def __init__(self, rate, rtt):
        self.rate, self.rtt = rate, rtt
        self.lock = threading.Lock()
        self.free_at = time.monotonic()

    def send(self, nbytes):
        with self.lock:
            start = max(self.free_at, time.monotonic())
            self.free_at = start + nbytes / self.rate
            until = self.free_at
        delay = until - time.monotonic()
        if delay > 0:
            time.sleep(delay)


def shaped_server(root, line, sent):
    class Handler(serve.Handler):
        def send_head(self):
            sent.append(self.path.split("?", 1)[0])
            time.sleep(line.rtt)
            return super().send_head()

        def copyfile(self, source, outputfile):
            while True:
                chunk = source.read(8192)
                if not chunk:
                    return
                line.send(len(chunk))
                outputfile.write(chunk)

    httpd = serve.Server(("127.0.0.1", 0), functools.partial(Handler, directory=root))
    threading.Thread(target=httpd.serve_forever, daemon=True).start()
    return httpd


def visit(root, name):
    rate, rtt = LINES[name]
    sent = []
    httpd = shaped_server(root, Line(rate, rtt), sent)
    url = f"http://127.0.0.1:{httpd.server_address[1]}/"
    try:
        with chromium() as page:
            page.call("Page.navigate", url=url)
            page.wait("window.porporFirstFrameMs > 0", "the first title frame", 300)
            title = json.loads(page.js(BEFORE_TITLE))
            page.wait(f"performance.now() >= {title['ms'] + 2000}", "2 s on the title", 30)
            started = page.js("performance.now()")
            page.key("KeyZ", True)
            time.sleep(0.2)
            page.key("KeyZ", False)
            page.wait(f"(Module.porporMusicStartedMs || 0) > {started}", "the first song", 300)
            song = page.js("Module.porporMusicStartedMs") - started
            # The offline copy complete: the worker takes control only once
            # every file of the release is in its cache.
            page.wait("navigator.serviceWorker.controller !== null", "the offline copy", 600)
            time.sleep(2)
            twice = sorted({p for p in sent if sent.count(p) > 1 and not p.startswith("/icons/")})
            return {"title_ms": round(title["ms"]), "title_bytes": title["bytes"], "song_ms": round(song),
                    "twice": twice, "requests": len(sent)}
    finally:
        httpd.shutdown()
        httpd.server_close()


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("site")
    ap.add_argument("--line", choices=["slow", "fast", "both"], default="both")
    ap.add_argument("--runs", type=int, default=1)
    ap.add_argument("--json", action="store_true")
    args = ap.parse_args()
    names = ["slow", "fast"] if args.line == "both" else [args.line]
    results = {}
    for name in names:
        runs = [visit(os.path.abspath(args.site), name) for _ in range(args.runs)]
        results[name] = {
            "title_ms": round(statistics.median(r["title_ms"] for r in runs)),
            "title_bytes": int(statistics.median(r["title_bytes"] for r in runs)),
            "song_ms": round(statistics.median(r["song_ms"] for r in runs)),
            "twice": runs[0]["twice"],
        }
    if args.json:
        print(json.dumps(results))
        return 0
    for name, r in results.items():
        rate, rtt = LINES[name]
        print(f"{name} line, {rate * 8 / 1e6:g} Mbit/s, {rtt * 1000:g} ms round trip, shaped for the whole browser"
              f" (median of {args.runs}):")
        print(f"  first title frame:        {r['title_ms'] / 1000:6.2f} s, {r['title_bytes'] / 1048576:.2f} MB before it")
        print(f"  first song after new game:{r['song_ms'] / 1000:6.2f} s (new game 2 s after the title)")
        print(f"  files downloaded twice:   {len(r['twice'])} {r['twice'] if r['twice'] else ''}")
    if "slow" in results:
        r = results["slow"]
        ok = r["song_ms"] <= AIM_SONG_MS and not r["twice"]
        print(f"slow-line aim (song <= {AIM_SONG_MS / 1000:g} s, nothing twice):", "met" if ok else "MISSED")
    if "fast" in results:
        r = results["fast"]
        ok = r["title_ms"] <= AIM_TITLE_MS and r["title_bytes"] <= AIM_TITLE_BYTES
        print("fast-line aim (title <= 2 s, <= 1.5 MB):", "met" if ok else "MISSED")
    return 0


if __name__ == "__main__":
    sys.exit(main())
