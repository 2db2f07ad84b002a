#!/usr/bin/env python3
"""Copies game sources for a clang build, every non-ASCII character written
as octal escapes of its Shift-JIS (CP932) bytes: clang has no
-fexec-charset=CP932, and raw Shift-JIS would break on 0x5C trail bytes.
Usage: cp932_sources.py SOURCE_ROOT OUT_ROOT DIR... (only changed files are written)
       cp932_sources.py --file IN OUT (one file, e.g. a generated table)."""
import os
import sys


def convert(text):
    out = []
    for c in text:
        if ord(c) < 128:
            out.append(c)
        else:
            # A character Shift-JIS lacks can only stand in a comment (the
            # desktop build refuses it in a string): keep its UTF-8 bytes.
            try:
                data = c.encode("cp932")
            except UnicodeEncodeError:
                data = c.encode("utf-8")
            out.append("".join("\\%03o" % b for b in data))
    return "".join(out)


def write_if_changed(target, text):
    os.makedirs(os.path.dirname(os.path.abspath(target)), exist_ok=True)
    if os.path.exists(target):
        with open(target, encoding="ascii") as f:
            if f.read() == text:
                return
    with open(target, "w", encoding="ascii") as f:
        f.write(text)


def main():
    if sys.argv[1] == "--file":
        with open(sys.argv[2], encoding="utf-8") as f:
            write_if_changed(sys.argv[3], convert(f.read()))
        return
    src, dst, dirs = sys.argv[1], sys.argv[2], sys.argv[3:]
    wanted = set()
    for d in dirs:
        for root, _, files in os.walk(os.path.join(src, d)):
            for name in files:
                if not name.endswith((".cpp", ".h")):
                    continue
                path = os.path.join(root, name)
                rel = os.path.relpath(path, src)
                wanted.add(rel)
                with open(path, encoding="utf-8") as f:
                    write_if_changed(os.path.join(dst, rel), convert(f.read()))
    # Copies of moved or deleted sources would still be compiled: remove them.
    for d in dirs:
        for root, _, files in os.walk(os.path.join(dst, d)):
            for name in files:
                rel = os.path.relpath(os.path.join(root, name), dst)
                if rel not in wanted:
                    os.remove(os.path.join(dst, rel))

main()
