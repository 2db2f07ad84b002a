#!/usr/bin/env python3
"""Copies game sources for a clang build, every non-ASCII character written
as octal escapes of its Shift-JIS (CP932) bytes: clang has no
-fexec-charset=CP932, and raw Shift-JIS would break on 0x5C trail bytes.
Usage: cp932_sources.py SOURCE_ROOT OUT_ROOT DIR... (only changed files are written)."""
import os
import sys


def convert(text):
    out = []
    for c in text:
        if ord(c) < 128:
            out.append(c)
        else:
            out.append("".join("\\%03o" % b for b in c.encode("cp932")))
    return "".join(out)


def main():
    src, dst, dirs = sys.argv[1], sys.argv[2], sys.argv[3:]
    for d in dirs:
        for root, _, files in os.walk(os.path.join(src, d)):
            for name in files:
                if not name.endswith((".cpp", ".h")):
                    continue
                path = os.path.join(root, name)
                rel = os.path.relpath(path, src)
                with open(path, encoding="utf-8") as f:
                    text = convert(f.read())
                target = os.path.join(dst, rel)
                os.makedirs(os.path.dirname(target), exist_ok=True)
                if os.path.exists(target):
                    with open(target, encoding="ascii") as f:
                        if f.read() == text:
                            continue
                with open(target, "w", encoding="ascii") as f:
                    f.write(text)


main()
