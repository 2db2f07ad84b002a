#!/usr/bin/python3
"""How fast the browser build reaches its title on a slow line: headless
chromium on a first visit (empty cache) over a line throttled through the
DevTools protocol to 10 Mbit/s with a 40 ms round trip, the site served with
gzip as static hosts serve it. Prints the bytes transferred before the first
title frame and the time to that frame (from the navigation's start), over
several visits, and whether they meet the aim (1.5 MB, 2 s).

Usage: load_bench.py SITE_DIR [--runs N] [--json]
"""
import argparse
import json
import os
import statistics
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser_play import chromium  # noqa: E402
from load_test import site_at  # noqa: E402

MBIT = 1_000_000 / 8
AIM_BYTES = 1.5 * 1024 * 1024
AIM_MS = 2000

# What the page fetched before its first title frame, from the browser's own timings.
MEASURE = """(function () {
  var first = window.porporFirstFrameMs, bytes = 0, files = [];
  performance.getEntries().forEach(function (e) {
    if ((e.entryType === 'navigation' || e.entryType === 'resource') && e.responseEnd <= first) {
      bytes += e.transferSize;
      files.push([e.name.split('/').pop() || '/', e.transferSize]);
    }
  });
  return JSON.stringify({ms: first, bytes: bytes, files: files});
})()"""


def visit(root):
    with site_at(root) as (_, url), chromium() as page:
        page.call("Network.enable")
        page.call("Network.setCacheDisabled", cacheDisabled=True)
        page.call("Network.emulateNetworkConditions", offline=False, latency=40,
                  downloadThroughput=10 * MBIT, uploadThroughput=10 * MBIT)
        page.call("Page.navigate", url=url)
        page.wait("window.porporFirstFrameMs > 0", "the first title frame", 120)
        return json.loads(page.js(MEASURE))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("site")
    ap.add_argument("--runs", type=int, default=3)
    ap.add_argument("--json", action="store_true")
    args = ap.parse_args()
    runs = [visit(os.path.abspath(args.site)) for _ in range(args.runs)]
    result = {
        "bytes_before_title": int(statistics.median(r["bytes"] for r in runs)),
        "ms_to_title": round(statistics.median(r["ms"] for r in runs)),
        "files": runs[0]["files"],
    }
    result["meets_aim"] = result["bytes_before_title"] <= AIM_BYTES and result["ms_to_title"] <= AIM_MS
    if args.json:
        print(json.dumps(result))
        return 0
    print("first visit at 10 Mbit/s, 40 ms round trip (median of %d):" % args.runs)
    for name, size in result["files"]:
        print(f"  {name:<24} {size / 1024:8.1f} KB")
    print(f"bytes before the first title frame: {result['bytes_before_title'] / 1048576:.2f} MB (aim 1.5 MB)")
    print(f"time to the first title frame:      {result['ms_to_title'] / 1000:.2f} s (aim 2 s)")
    print("meets the aim" if result["meets_aim"] else "MISSES the aim")
    return 0


if __name__ == "__main__":
    sys.exit(main())
