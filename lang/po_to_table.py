#!/usr/bin/env python3
"""Turns a gettext catalogue (po/<lang>.po) into the C++ rows the game's
lookup table is built from: one {"source", "translation"} row per translated
message, kept as C string literals so that the compiler encodes both sides
exactly as it encodes the marked texts. Fuzzy and untranslated messages are
left out (the game then shows the Japanese text).

usage: po_to_table.py INPUT.po OUTPUT.inc
"""
import sys


def parse(path):
    """Yields (flags, msgid_segments, msgstr_segments) per entry."""
    entry = {"flags": set(), "msgid": [], "msgstr": [], "ctxt": []}
    field = None
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    for raw in lines + [""]:
        line = raw.strip()
        if not line:
            if entry["msgid"] or entry["msgstr"]:
                yield entry
            entry = {"flags": set(), "msgid": [], "msgstr": [], "ctxt": []}
            field = None
            continue
        if line.startswith("#,"):
            entry["flags"].update(x.strip() for x in line[2:].split(","))
        elif line.startswith("#"):
            continue
        elif line.startswith("msgctxt "):
            field = "ctxt"
            entry[field].append(line[8:])
        elif line.startswith("msgid_plural") or line.startswith("msgstr["):
            raise SystemExit(f"{path}: plural forms are not used by this game")
        elif line.startswith("msgid "):
            field = "msgid"
            entry[field].append(line[6:])
        elif line.startswith("msgstr "):
            field = "msgstr"
            entry[field].append(line[7:])
        elif line.startswith('"') and field:
            entry[field].append(line)
        else:
            raise SystemExit(f"{path}: cannot read line: {raw}")


def is_empty(segments):
    return all(s == '""' for s in segments)


def main():
    if len(sys.argv) != 3:
        raise SystemExit(__doc__)
    src, out = sys.argv[1], sys.argv[2]
    rows = []
    for e in parse(src):
        if is_empty(e["msgid"]) or is_empty(e["msgstr"]) or "fuzzy" in e["flags"] or e["ctxt"]:
            continue
        rows.append("    {" + " ".join(e["msgid"]) + ", " + " ".join(e["msgstr"]) + "},")
    text = "// Generated from " + src.rsplit("/", 1)[-1] + " by lang/po_to_table.py: do not edit.\n"
    text += "\n".join(rows) + "\n"
    try:
        with open(out, encoding="utf-8") as f:
            if f.read() == text:
                return
    except FileNotFoundError:
        pass
    with open(out, "w", encoding="utf-8") as f:
        f.write(text)


if __name__ == "__main__":
    main()
