#!/usr/bin/env python3
"""Turns a gettext catalogue (po/<lang>.po) into the C++ the game's lookup
table is built from: the language's plural rule as a function and one
{"source", "translation", forms} row per translated message, kept as C string
literals so that the compiler encodes both sides exactly as it encodes the
marked texts. A counted message (msgid_plural) keeps all its forms in one
literal, separated by NUL bytes, as gettext's own binary catalogues do.
Fuzzy and untranslated messages are left out (the game then shows the
Japanese text).

The game keeps its texts in Shift-JIS (CP932), which has no accented Latin
letters. A translation's letters from U+00A0 to U+017F (é, ñ, ü, ß, œ, £
...) that CP932 lacks or does not give back as themselves are written as
the CP932 bytes of the user-defined area at the same offset (U+E000 +
(letter - U+00A0), lead bytes 0xF0..0xF1); the media kit turns them back
into the letters when it draws. Any other letter CP932 lacks stops the
build.

usage: po_to_table.py INPUT.po OUTPUT.inc
"""
import re
import sys


def parse(path):
    """Yields one dict per entry: flags, msgid, msgid_plural, msgstr (a list
    of forms, each a list of quoted segments), ctxt."""

    def fresh():
        return {"flags": set(), "msgid": [], "msgid_plural": [], "msgstr": {}, "ctxt": []}

    entry = fresh()
    target = None
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    for raw in lines + [""]:
        line = raw.strip()
        if not line:
            if entry["msgid"] or entry["msgstr"]:
                yield entry
            entry = fresh()
            target = None
            continue
        if line.startswith("#,"):
            entry["flags"].update(x.strip() for x in line[2:].split(","))
        elif line.startswith("#"):
            continue
        elif line.startswith("msgctxt "):
            target = entry["ctxt"]
            target.append(line[8:])
        elif line.startswith("msgid_plural "):
            target = entry["msgid_plural"]
            target.append(line[13:])
        elif line.startswith("msgid "):
            target = entry["msgid"]
            target.append(line[6:])
        elif line.startswith("msgstr["):
            m = re.match(r"msgstr\[(\d+)\] (.*)$", line)
            if not m:
                raise SystemExit(f"{path}: cannot read line: {raw}")
            target = entry["msgstr"].setdefault(int(m.group(1)), [])
            target.append(m.group(2))
        elif line.startswith("msgstr "):
            target = entry["msgstr"].setdefault(0, [])
            target.append(line[7:])
        elif line.startswith('"') and target is not None:
            target.append(line)
        else:
            raise SystemExit(f"{path}: cannot read line: {raw}")


LATIN_FIRST, LATIN_LAST, PRIVATE_FIRST = 0xA0, 0x17F, 0xE000


def carry_letters(segment):
    """A msgstr segment with each Latin letter CP932 cannot carry as octal
    escapes of its user-defined-area bytes."""
    out = []
    for c in segment:
        if ord(c) < 0x80:
            out.append(c)
            continue
        latin = LATIN_FIRST <= ord(c) <= LATIN_LAST
        try:
            # A Latin letter stays as it is only when Shift-JIS gives it back
            # as itself: CP932 writes ¢ £ ¬ but reads them as the full-width
            # ￠ ￡ ￢.
            if not latin or c.encode("cp932").decode("cp932") == c:
                out.append(c)
                continue
        except UnicodeEncodeError:
            pass
        if not latin:
            raise SystemExit(f"the game cannot show {c!r} (U+{ord(c):04X}): only Shift-JIS and U+00A0..U+017F")
        code = chr(PRIVATE_FIRST + ord(c) - LATIN_FIRST).encode("cp932")
        out.append("".join("\\%03o" % b for b in code))
    return "".join(out)


def is_empty(segments):
    return all(s == '""' for s in segments)


def unquote(segments):
    return "".join(bytes(s[1:-1], "utf-8").decode("unicode_escape") for s in segments)


# A gettext plural rule is a C expression over n; only its own vocabulary may
# reach the compiler.
PLURAL_TOKENS = re.compile(r"\s*(n|\d+|==|!=|<=|>=|&&|\|\||[-+*/%<>!?:()])")


def plural_rule(header, path):
    """(nplurals, C expression) from the header's Plural-Forms line; one
    form when the catalogue has none."""
    line = re.search(r"^Plural-Forms:.*$", header, re.M)
    if not line:
        return 1, "0"
    m = re.fullmatch(r"Plural-Forms:\s*nplurals\s*=\s*(\d+)\s*;\s*plural\s*=\s*([^;]+);?\s*", line.group(0))
    if not m:
        raise SystemExit(f"{path}: cannot read the Plural-Forms line: {line.group(0)}")
    count, expr = int(m.group(1)), m.group(2).strip()
    pos = 0
    while pos < len(expr):
        t = PLURAL_TOKENS.match(expr, pos)
        if not t:
            raise SystemExit(f"{path}: Plural-Forms holds something other than a rule over n: {expr}")
        pos = t.end()
    if not 1 <= count <= 6:
        raise SystemExit(f"{path}: Plural-Forms: nplurals must be 1 to 6, got {count}")
    return count, expr


def main():
    if len(sys.argv) != 3:
        raise SystemExit(__doc__)
    src, out = sys.argv[1], sys.argv[2]
    rows = []
    count, expr = 1, "0"
    for e in parse(src):
        if is_empty(e["msgid"]) and not e["ctxt"]:
            count, expr = plural_rule(unquote(e["msgstr"].get(0, [])), src)
            continue
        if "fuzzy" in e["flags"] or e["ctxt"]:
            continue
        if e["msgid_plural"]:
            forms = [e["msgstr"].get(i, ['""']) for i in range(count)]
            if any(is_empty(f) for f in forms):
                continue
            forms = [[carry_letters(x) for x in f] for f in forms]
            text = ' "\\0" '.join(" ".join(f) for f in forms)
            rows.append("    {" + " ".join(e["msgid"]) + ", " + text + ", " + str(count) + "},")
        else:
            forms = e["msgstr"].get(0, ['""'])
            if is_empty(forms):
                continue
            rows.append("    {" + " ".join(e["msgid"]) + ", " + " ".join(carry_letters(x) for x in forms) + "},")
    text = "// Generated from " + src.rsplit("/", 1)[-1] + " by lang/po_to_table.py: do not edit.\n"
    text += f"constexpr int kPluralForms = {count};\n"
    text += "// Which form a count takes (the catalogue's Plural-Forms rule).\n"
    text += "constexpr int PluralForm([[maybe_unused]] unsigned long n) {\n"
    text += f"    return static_cast<int>({expr});\n"
    text += "}\n"
    text += "constexpr CatalogueEntry kEntries[] = {\n"
    text += "\n".join(rows) + "\n};\n"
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
