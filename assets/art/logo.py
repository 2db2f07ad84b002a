"""The title logo: the game's name in chunky outlined letters over a sword,
with the eggplant mascot, stars and notes (the heroine is a singer)."""
from svgkit import svg, group, ell, circ, path, line, poly, star, eyes, smile, blush, lingrad, INK, WHITE

W, H = 460, 220
FONT = "IPAGothic, IPAゴシック, sans-serif"


def title_text(text, x, y, size, grad):
    common = f'x="{x}" y="{y}" font-family="{FONT}" font-size="{size}" text-anchor="middle" letter-spacing="2"'
    return (f'<text {common} fill="{WHITE}" stroke="{WHITE}" stroke-width="18" stroke-linejoin="round">{text}</text>'
            f'<text {common} fill="{INK}" stroke="{INK}" stroke-width="10" stroke-linejoin="round">{text}</text>'
            f'<text {common} fill="url(#{grad})" stroke="url(#{grad})" stroke-width="2.5">{text}</text>')


def sword():
    b = poly([(70, 190), (376, 34), (392, 34), (386, 50), (82, 202)], "#e6ecf5", INK, 4)
    b += line("M80,194 L382,42", "#ffffff", 3)
    b += poly([(62, 172), (70, 166), (102, 222), (94, 226)], "#f2c230", INK, 4)
    b += line("M80,196 L56,208", "#8a4f1e", 10) + circ(52, 210, 7, "#e8344e", INK, 3)
    return b


def mascot(cx, cy):
    """The eggplant mascot peeking in from the side, winking."""
    b = path(f"M{cx},{cy - 34} Q{cx + 34},{cy - 30} {cx + 32},{cy + 10} Q{cx + 30},{cy + 42} {cx},{cy + 42} "
             f"Q{cx - 30},{cy + 42} {cx - 30},{cy + 10} Q{cx - 32},{cy - 30} {cx},{cy - 34}Z", "#8a3fc0", INK, 4)
    b += path(f"M{cx - 20},{cy - 24} Q{cx},{cy - 44} {cx + 22},{cy - 24} L{cx + 10},{cy - 30} L{cx + 4},{cy - 22} "
              f"L{cx - 4},{cy - 30} L{cx - 12},{cy - 22}Z", "#4caf50", INK, 3.5)
    b += line(f"M{cx},{cy - 38} L{cx + 4},{cy - 50}", "#3d8a3d", 5)
    b += ell(cx - 14, cy - 10, 6, 9, "#ffffff", None, extra='opacity="0.35"')
    b += eyes(cx, cy + 4, 10, 7)
    b += smile(cx, cy + 18, 8)
    b += blush(cx, cy + 16, 18, 5)
    return b


# The lettering per language: (top line, bottom line, font size).
LETTERING = {
    "ja": ("ポルポル", "クエスト", 78),
    "en": ("PORPOR", "QUEST", 84),
}


def picture(lang="ja"):
    defs = (lingrad("gtop", [(0, "#fff27a"), (0.55, "#ffb52e"), (1, "#ff6a3d")]) +
            lingrad("gbot", [(0, "#ffd9f2"), (0.5, "#ff7ac8"), (1, "#c23fd8")]))
    b = group(sword(), "translate(0,-14)")
    top, bottom, size = LETTERING[lang]
    b += title_text(top, 200, 92, size, "gtop")
    b += title_text(bottom, 200, 186, size, "gbot")
    b += mascot(414, 146)
    b += star(30, 36, 18, "#ffe14a", INK, 3) + star(438, 26, 12, "#7fe8ff", INK, 2.5)
    # a quaver: the heroine sings
    b += line("M30,122 L30,154 M30,122 L46,128", INK, 4) + ell(24, 156, 7, 5.5, "#ff7ac8", INK, 3)
    return svg(W, H, b, defs)


def pictures():
    # English variants live under en/ with the same name (see lang/lang.cpp).
    return [("gazou/logo.bmp", "sprite", picture("ja")), ("gazou/en/logo.bmp", "sprite", picture("en"))]
