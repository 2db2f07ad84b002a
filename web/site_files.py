#!/usr/bin/python3
"""Finishes the browser build's static site once the game is linked: the
songs beside the page (fetched when first played, not before the title), the
pictures first drawn well after the title packed into one file (later.bin,
fetched right after the title), the icons and the web app manifest, and the loader and service worker with this
release's name (a hash of every file) and file list written in.

usage: site_files.py SITE DATA_DIR WEB_SOURCE [--song PATH]... [--later PATH]... [--icon FILE]...
"""
import argparse
import hashlib
import json
import os
import re
import shutil

# Fetched before the title, in this order, by the loader.
BEFORE_TITLE = ["porpor.js", "porpor.wasm", "porpor.data"]


def copy_if_changed(src, dst):
    os.makedirs(os.path.dirname(dst), exist_ok=True)
    if os.path.exists(dst) and open(src, "rb").read() == open(dst, "rb").read():
        return
    shutil.copyfile(src, dst)


def write_if_changed(path, text):
    if os.path.exists(path) and open(path, encoding="utf-8").read() == text:
        return
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def steady_package_id(site):
    """Emscripten's file packager writes a random id for the data package into
    porpor.js, so that two builds of one commit would differ and every fresh
    build would look like a new release. The id only names the package: it
    is made from the package's own bytes instead."""
    script_path, data_path = os.path.join(site, "porpor.js"), os.path.join(site, "porpor.data")
    if not (os.path.exists(script_path) and os.path.exists(data_path)):
        return
    digest = hashlib.sha256(open(data_path, "rb").read()).hexdigest()
    steady = f"{digest[:8]}-{digest[8:12]}-{digest[12:16]}-{digest[16:20]}-{digest[20:32]}"
    script = open(script_path, encoding="utf-8").read()
    fixed = re.sub(r'"package_uuid":"[0-9a-f-]*"', f'"package_uuid":"{steady}"', script)
    if fixed != script:
        with open(script_path, "w", encoding="utf-8") as f:
            f.write(fixed)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("site")
    ap.add_argument("data")
    ap.add_argument("source")
    ap.add_argument("--song", action="append", default=[])
    ap.add_argument("--later", action="append", default=[])
    ap.add_argument("--icon", action="append", default=[])
    args = ap.parse_args()
    site = args.site
    steady_package_id(site)

    for song in args.song:
        copy_if_changed(os.path.join(args.data, song), os.path.join(site, song))
    # The later pictures, end to end, and where each lies in the pack.
    pack, later = bytearray(), []
    for rel in sorted(args.later):
        data = open(os.path.join(args.data, rel), "rb").read()
        later.append([rel, len(pack), len(data)])
        pack += data
    pack_path = os.path.join(site, "later.bin")
    if not os.path.exists(pack_path) or open(pack_path, "rb").read() != bytes(pack):
        with open(pack_path, "wb") as f:
            f.write(pack)
    icons = []
    for icon in args.icon:
        name = os.path.basename(icon)
        copy_if_changed(icon, os.path.join(site, "icons", name))
        entry = {"src": "icons/" + name}
        if name.endswith(".svg"):
            entry.update(sizes="any", type="image/svg+xml")
        else:
            size = name.rsplit("-", 1)[-1].split(".")[0]
            entry.update(sizes=f"{size}x{size}", type="image/png")
        icons.append(entry)
    manifest = {
        "name": "ポルポルクエスト",
        "short_name": "ポルポル",
        "lang": "ja",
        "start_url": "./",
        "scope": "./",
        "display": "fullscreen",
        "background_color": "#000000",
        "theme_color": "#ffb347",
        "icons": icons,
    }
    write_if_changed(os.path.join(site, "manifest.webmanifest"), json.dumps(manifest, ensure_ascii=False, indent=1) + "\n")

    # Every file of the release but the worker itself, the page's address first.
    files = []
    for root, _, names in os.walk(site):
        for name in names:
            rel = os.path.relpath(os.path.join(root, name), site).replace(os.sep, "/")
            if rel not in ("sw.js", "loader.js"):
                files.append(rel)
    files.sort()
    digest = hashlib.sha256()
    for rel in files:
        digest.update(rel.encode() + b"\0")
        digest.update(hashlib.sha256(open(os.path.join(site, rel), "rb").read()).digest())
    loader_src = open(os.path.join(args.source, "loader.js"), encoding="utf-8").read()
    sw_src = open(os.path.join(args.source, "sw.js"), encoding="utf-8").read()
    digest.update(loader_src.encode() + sw_src.encode())
    release = digest.hexdigest()[:16]

    sizes = {f: os.path.getsize(os.path.join(site, f)) for f in BEFORE_TITLE}
    loader = (loader_src.replace("'@RELEASE@'", json.dumps(release)).replace("@SIZES@", json.dumps(sizes))
              .replace("@LATER@", json.dumps(later)))
    write_if_changed(os.path.join(site, "loader.js"), loader)
    # Each file with the hash of its bytes: an update copies the files whose
    # bytes it already holds and fetches only the others.
    def sha(data):
        return hashlib.sha256(data).hexdigest()
    cached = {"./": sha(open(os.path.join(site, "index.html"), "rb").read())}
    for rel in files:
        cached[rel] = sha(open(os.path.join(site, rel), "rb").read())
    cached["loader.js"] = sha(loader.encode("utf-8"))
    write_if_changed(os.path.join(site, "sw.js"),
                     sw_src.replace("'@RELEASE@'", json.dumps(release)).replace("@FILES@", json.dumps(cached, indent=1)))


if __name__ == "__main__":
    main()
