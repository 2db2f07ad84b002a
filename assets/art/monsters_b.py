"""Monster pictures 27 to 52 and the god (56): the later, tougher monsters
and the three bosses. Families: gators (32, 43, 48), the dankaon beasts (36,
44), the knights (46, 47), elephants (37, 49 with the mammoth), eggplants
(33, 34, 50) and shrimps (31, 42). Pictures stand on their bottom edge.
"""
from svgkit import (svg, rect, ell, circ, path, line, poly, group, mirror, shape, lingrad, radgrad,
                    eye, eyes, angry_brows, sad_brows, slit_eyes, smile, open_mouth, fang_mouth,
                    teeth_grin, blush, shine, sparkle, star, flame, crown, INK, WHITE)
from monsters_a import eggplant, stubby_feet, shrimp, elephant, head, blood_cabbage, METAL, SW


def abuse_magazine(lang="ja"):
    w, h = 190, 200
    b = path("M30,30 L160,20 L170,180 L40,190Z", "#ffec4a", INK, SW)
    b += rect(50, 40, 100, 26, "#e8344e", INK, 3, extra='transform="rotate(-4 100 53)"')
    b += '<text x="100" y="60" font-family="IPAGothic" font-size="20" text-anchor="middle" fill="#ffffff" transform="rotate(-4 100 53)">' + {"ja": "ぎゃく", "en": "BULLY!"}[lang] + '</text>'
    b += slit_eyes(100, 100, 28, 14, "#ffffff") + angry_brows(100, 100, 28, 12)
    b += fang_mouth(100, 136, 32, 14, 4)
    b += path("M40,120 L10,110 M160,110 L186,96", "none", INK, 6)
    b += circ(10, 108, 12, "#ffd9b8", INK, 3) + circ(184, 94, 12, "#ffd9b8", INK, 3)
    b += line("M50,176 L160,166 M48,168 L158,158", "#c8b830", 2)
    return svg(w, h, b)


def spiral(cx, cy, r, turns=2.2, colour=INK, sw=3):
    import math
    pts = []
    n = int(turns * 16)
    for i in range(n + 1):
        t = i / n
        a = t * turns * 2 * math.pi
        pts.append(f"{cx + math.cos(a) * r * t:.1f},{cy + math.sin(a) * r * t:.1f}")
    return line("M" + " L".join(pts), colour, sw)


def typhoon_woman():
    w, h = 210, 230
    b = ""
    for cx, cy, r in [(42, 150, 24), (170, 140, 26), (30, 96, 18)]:
        b += spiral(cx, cy, r, colour="#8ac8f0", sw=4)
    hair = [(60, 70, 30), (140, 70, 30), (46, 110, 26), (154, 110, 26), (70, 36, 28), (130, 36, 28), (100, 26, 30),
            (60, 140, 20), (140, 140, 20)]
    for cx, cy, r in hair:
        b += circ(cx + 5, cy, r, "#2a6a9a", INK, SW)
    for cx, cy, r in hair:
        b += spiral(cx + 5, cy, r * 0.7, colour="#5aa8d8", sw=3)
    b += path("M72,140 L138,140 Q170,200 176,226 L34,226 Q40,200 72,140Z", "#e8f4ff", INK, SW)    # dress
    b += spiral(105, 196, 22, colour="#8ac8f0", sw=3)
    b += line("M72,150 L30,124", INK, 12) + line("M72,150 L30,124", "#ffe0c8", 7)
    b += line("M138,150 L180,120", INK, 12) + line("M138,150 L180,120", "#ffe0c8", 7)
    b += circ(105, 92, 34, "#ffe0c8", INK, SW)
    b += path("M72,84 Q76,54 105,56 Q134,54 138,84 Q124,66 105,70 Q86,66 72,84Z", "#2a6a9a", INK, 3)
    b += slit_eyes(105, 92, 14, 9, "#e8f8ff") + angry_brows(105, 92, 14, 8, 3)
    b += path("M95,112 Q105,104 115,112 Q105,118 95,112Z", "#c8284a", INK, 2)
    b += blush(105, 104, 22, 5)
    return svg(w, h, b)


def white_tiger():
    w, h = 240, 200
    b = path("M180,150 Q236,140 226,90 Q214,110 196,120", "#f4f4f8", INK, SW)
    b += ell(140, 140, 70, 44, "#f4f4f8", INK, SW)
    for x in (100, 130, 160):
        b += path(f"M{x},100 L{x + 8},120 L{x},136", "none", "#2b2b3a", 5)
    for x in (90, 170):
        b += rect(x - 16, 160, 32, 36, "#f4f4f8", INK, SW, rx=10)
    b += circ(78, 100, 56, "#f4f4f8", INK, SW)
    b += poly([(34, 70), (36, 36), (64, 52)], "#f4f4f8", INK, 3) + poly([(122, 70), (120, 36), (92, 52)], "#f4f4f8", INK, 3)
    b += path("M60,58 L66,72 M78,52 L78,70 M96,58 L90,72 M30,100 L46,100 M30,112 L46,108 M126,100 L110,100 M126,112 L110,108",
              "none", "#2b2b3a", 4)
    b += slit_eyes(78, 92, 20, 11, "#7fe8ff")
    b += poly([(72, 110), (84, 110), (78, 118)], "#ff8fa3", INK, 2) + fang_mouth(78, 126, 20, 8, 2)
    return svg(w, h, b)


def shrimp_zombie():
    b = shrimp(200, 230, "#9ab880", "#d8e8c0", zombie=True)
    b += path("M60,120 Q50,140 58,150 M140,90 Q150,110 142,120", "none", "#5a7a40", 4)
    return svg(200, 230, b)


def gator(w, h, skin, belly, extra_head="", extra_front=""):
    """An upright crocodile with a wide snout and a grin full of teeth."""
    cx = w / 2
    b = path(f"M{cx + 30},{h - 20} Q{cx + w * 0.5},{h - 10} {cx + w * 0.48},{h - 60} Q{cx + w * 0.38},{h - 30} {cx + 30},{h - 50}Z", skin, INK, SW)
    b += rect(cx - 44, h - 50, 30, 46, skin, INK, SW, rx=10) + rect(cx + 14, h - 50, 30, 46, skin, INK, SW, rx=10)
    b += ell(cx, h * 0.62, 56, h * 0.3, skin, INK, SW)
    b += ell(cx, h * 0.66, 34, h * 0.22, belly, INK, 3)
    for k in range(4):
        y = h * 0.52 + k * 16
        b += line(f"M{cx - 28},{y} L{cx + 28},{y}", "#b8a870", 2)
    b += line(f"M{cx - 50},{h * 0.52} L{cx - 74},{h * 0.66}", INK, 12) + line(f"M{cx - 50},{h * 0.52} L{cx - 74},{h * 0.66}", skin, 7)
    b += line(f"M{cx + 50},{h * 0.52} L{cx + 74},{h * 0.66}", INK, 12) + line(f"M{cx + 50},{h * 0.52} L{cx + 74},{h * 0.66}", skin, 7)
    top = h * 0.1
    b += path(f"M{cx - 50},{top + 60} Q{cx - 54},{top + 4} {cx},{top + 4} Q{cx + 54},{top + 4} {cx + 50},{top + 60}Z", skin, INK, SW)
    b += path(f"M{cx - 56},{top + 58} L{cx + 56},{top + 58} Q{cx + 50},{top + 96} {cx},{top + 98} Q{cx - 50},{top + 96} {cx - 56},{top + 58}Z", skin, INK, SW)
    b += path(f"M{cx - 50},{top + 62} L{cx + 50},{top + 62} L{cx + 44},{top + 72} L{cx - 44},{top + 72}Z", "#8a1f2e", None)
    for k in range(8):
        x = cx - 42 + k * 12
        b += poly([(x, top + 60), (x + 8, top + 60), (x + 4, top + 70)], WHITE, INK, 1.5)
    b += circ(cx - 24, top + 14, 14, skin, INK, SW) + circ(cx + 24, top + 14, 14, skin, INK, SW)
    b += circ(cx - 24, top + 14, 8, "#ffe14a", INK, 2) + circ(cx + 24, top + 14, 8, "#ffe14a", INK, 2)
    b += rect(cx - 26, top + 7, 4, 14, INK) + rect(cx + 22, top + 7, 4, 14, INK)
    b += circ(cx - 8, top + 40, 3, INK, None) + circ(cx + 8, top + 40, 3, INK, None)
    return b + extra_head + extra_front


def waniwani_gator():
    return svg(200, 220, gator(200, 220, "#5aa83a", "#e8e0a0"))


def keith_gator():
    w, h = 210, 230
    glasses = (rect(w / 2 - 42, 28, 36, 18, "#1a1a2a", INK, 3, rx=6) + rect(w / 2 + 6, 28, 36, 18, "#1a1a2a", INK, 3, rx=6) +
               line(f"M{w / 2 - 6},34 L{w / 2 + 6},34", INK, 3) + line(f"M{w / 2 - 36},32 L{w / 2 - 24},32", "#ffffff", 2))
    chain = path(f"M{w / 2 - 34},{h * 0.44} Q{w / 2},{h * 0.62} {w / 2 + 34},{h * 0.44}", "none", "#ffd23a", 5) + circ(w / 2, h * 0.58, 9, "#ffd23a", INK, 2)
    return svg(w, h, gator(w, h, "#2a9a8a", "#d8f0c8", glasses, chain))


def darth_gator():
    w, h = 230, 240
    helm = (path(f"M{w / 2 - 58},{60} Q{w / 2 - 60},{0} {w / 2},{2} Q{w / 2 + 60},{0} {w / 2 + 58},{60} L{w / 2 + 70},{76} L{w / 2 - 70},{76}Z",
                 "#1a1a22", INK, SW) + shine(w / 2 - 26, 22, 6, 14) +
            rect(w / 2 - 40, 30, 32, 14, "#ff2a2a", INK, 2, rx=4) + rect(w / 2 + 8, 30, 32, 14, "#ff2a2a", INK, 2, rx=4))
    cape = path(f"M{w / 2 - 60},{h * 0.4} L{w / 2 + 60},{h * 0.4} L{w - 10},{h - 4} L10,{h - 4}Z", "#0e0e14", INK, SW)
    saber = line(f"M{w / 2 + 76},{h * 0.66} L{w - 8},{30}", "#ff4a4a", 10) + line(f"M{w / 2 + 76},{h * 0.66} L{w - 8},{30}", "#ffd0d0", 4)
    saber += line(f"M{w / 2 + 70},{h * 0.7} L{w / 2 + 82},{h * 0.62}", "#9aa3b3", 9)
    body = gator(w, h, "#3a5a3a", "#8a9a7a", helm)
    return svg(w, h, cape + body + saber)


def hell_nasubi():
    w, h = 180, 220
    b = flame(40, 218, 28, 80, "#d8203a", "#ff8a2a") + flame(140, 218, 28, 86, "#d8203a", "#ff8a2a")
    b += stubby_feet(90, 216, 30, "#3a0f2a")
    b += eggplant(90, 122, 70, 84, "#5a1040", "#2a2a2a")
    b += path("M50,72 Q30,44 40,26 Q52,52 66,58Z", "#e8e2d4", INK, 3) + path("M130,72 Q150,44 140,26 Q128,52 114,58Z", "#e8e2d4", INK, 3)
    b += slit_eyes(90, 124, 24, 14, "#ffe14a") + angry_brows(90, 124, 24, 12)
    b += fang_mouth(90, 156, 26, 12, 3)
    return svg(w, h, b)


def king_nasu_bombi():
    """A down-and-out eggplant king who makes everyone poor: tin crown, patched robe, empty purse."""
    w, h = 200, 210
    b = path("M30,90 Q14,160 24,206 L176,206 Q186,160 170,90Z", "#8a7a9a", INK, SW)
    b += path("M24,206 L36,192 L48,206 L60,192 L72,206", "none", INK, 3)
    b += rect(36, 150, 24, 20, "#c8a870", INK, 2.5) + line("M38,152 L58,168 M58,152 L38,168", INK, 1.5)
    b += rect(140, 120, 22, 22, "#6ab8a0", INK, 2.5)
    b += eggplant(100, 116, 56, 70, "#6a3a8a")
    b += crown(100, 54, 28, 30, "#a8a8a0", "#5a5a5a") + line("M82,30 L90,40", INK, 2)            # bent tin crown
    b += eye(80, 118, 10, look=(0, 0.6)) + eye(120, 118, 10, look=(0, 0.6)) + sad_brows(100, 118, 20, 10)
    b += path("M84,148 Q100,138 116,148", "none", INK, 3.5)
    b += path("M150,160 Q180,150 186,176 Q180,196 158,192 Q146,180 150,160Z", "#c8a870", INK, 3)  # empty purse
    b += line("M160,160 Q168,146 176,160", INK, 2.5)
    b += ell(178, 140, 5, 3, INK, None) + path("M174,136 Q170,128 176,130 M182,136 Q186,128 180,130", "none", INK, 1.5)  # a fly
    return svg(w, h, b)


def night_wolf(lang="ja"):
    """A dark wolf sitting under the moon, howling (the full stop is its name's)."""
    w, h = 230, 210
    fur, pale = "#3a3f70", "#8a90c0"
    b = circ(182, 46, 32, "#fff7c8", INK, 3) + circ(172, 38, 6, "#f0e0a0", None) + circ(192, 58, 4, "#f0e0a0", None)
    b += star(30, 20, 7, "#fff7c8", INK, 1.5) + star(214, 110, 6, "#fff7c8", INK, 1.5)
    b += path("M170,196 Q228,190 214,140 Q204,166 176,170Z", fur, INK, SW)                         # tail
    b += ell(144, 160, 52, 44, fur, INK, SW)                                                        # haunch
    b += ell(150, 196, 30, 10, fur, INK, SW)
    b += path("M76,60 Q120,64 130,120 L124,204 L84,204 Q70,140 76,60Z", fur, INK, SW)             # chest
    b += path("M86,96 Q100,130 96,180 L108,180 Q112,130 104,100Z", pale, None)
    b += rect(86, 150, 16, 54, fur, INK, 3, rx=6) + rect(106, 150, 16, 54, fur, INK, 3, rx=6)
    b += path("M66,84 Q60,50 76,36 L58,14 L44,4 L50,20 Q40,30 52,40 Q66,30 72,36 Q92,22 112,44 Q118,74 96,92Z", fur, INK, SW)  # head, muzzle up
    b += poly([(98, 34), (110, 6), (116, 40)], fur, INK, 3) + poly([(102, 32), (109, 16), (112, 36)], pale, None)
    b += path("M80,46 L92,42 L88,50Z", "#ffe14a", INK, 2)
    b += path("M46,8 Q52,12 50,20", "none", INK, 2.5) + circ(45, 6, 3, INK, None)
    b += path("M54,26 Q62,30 64,36", "none", "#c8284a", 3)
    b += path("M30,24 Q20,14 26,4 M20,38 Q6,32 8,18", "none", "#fff7c8", 3)                      # the howl
    b += '<text x="178" y="212" font-family="IPAGothic" font-size="72" fill="#fff7c8" stroke="#2b1d2e" stroke-width="1.5">' + {"ja": "。", "en": "."}[lang] + '</text>'
    return svg(w, h, b)


def dankaon(w, h, skin, belly, mane, hot=False):
    """A squat horned beast with a mane and a big jaw."""
    cx = w / 2
    b = ""
    if hot:
        b += flame(30, h, 20, 70, "#ff4a1a") + flame(w - 30, h, 20, 74, "#ff4a1a")
    b += ell(cx - 50, h - 14, 26, 14, skin, INK, SW) + ell(cx + 50, h - 14, 26, 14, skin, INK, SW)
    b += ell(cx, h * 0.66, w * 0.38, h * 0.3, skin, INK, SW) + ell(cx, h * 0.72, w * 0.22, h * 0.2, belly, INK, 3)
    for k in range(9):
        a = -1.2 + k * 0.3
        import math
        x, y = cx + math.sin(a) * 70, h * 0.38 - math.cos(a) * 60
        b += circ(x, y, 26, mane, INK, SW)
    b += circ(cx, h * 0.38, 58, skin, INK, SW)
    b += path(f"M{cx - 40},{h * 0.2} Q{cx - 70},{h * 0.05} {cx - 60},{2} Q{cx - 50},{h * 0.14} {cx - 26},{h * 0.18}Z", "#f2f2e0", INK, 3)
    b += path(f"M{cx + 40},{h * 0.2} Q{cx + 70},{h * 0.05} {cx + 60},{2} Q{cx + 50},{h * 0.14} {cx + 26},{h * 0.18}Z", "#f2f2e0", INK, 3)
    b += slit_eyes(cx, h * 0.34, 24, 13, "#ff4a2a" if hot else "#ffe14a") + angry_brows(cx, h * 0.34, 24, 11)
    b += path(f"M{cx - 38},{h * 0.46} Q{cx},{h * 0.64} {cx + 38},{h * 0.46} Z", "#5a0f1e", INK, 3)
    b += poly([(cx - 30, h * 0.47), (cx - 20, h * 0.47), (cx - 25, h * 0.53)], WHITE, INK, 1.5)
    b += poly([(cx + 30, h * 0.47), (cx + 20, h * 0.47), (cx + 25, h * 0.53)], WHITE, INK, 1.5)
    if hot:
        b += path(f"M{cx},{h * 0.56} Q{cx + 20},{h * 0.6} {cx + 10},{h * 0.52}", "#ffd23a", None)
        b += path(f"M{cx - 20},{12} Q{cx - 10},{0} {cx},{12} Q{cx + 10},{0} {cx + 20},{12}", "none", "#ff6a1a", 4)
    return b


def dankaon_plain():
    return svg(230, 210, dankaon(230, 210, "#5a7ad8", "#c8d8ff", "#2a3a8a"))


def dankaon_hot():
    return svg(240, 220, dankaon(240, 220, "#e8502a", "#ffd0a0", "#a81f1a", hot=True))


def stone_elephant():
    w, h = 230, 230
    base = rect(20, h - 26, w - 40, 24, "#8a8a8a", INK, SW) + line(f"M30,{h - 14} L{w - 30},{h - 14}", "#6a6a6a", 2)
    face = lambda cx, cy: (ell(cx - 20, cy, 9, 8, "#3a3a3a", INK, 2) + ell(cx + 20, cy, 9, 8, "#3a3a3a", INK, 2) +
                           circ(cx - 20, cy, 3, "#ff4a2a", None) + circ(cx + 20, cy, 3, "#ff4a2a", None))
    cracks = path("M60,120 L70,134 L64,146 M160,150 L150,166 L158,178 M110,60 L118,72", "none", INK, 2.5)
    cracks += path("M176,30 Q190,20 200,30", "none", "#ffffff", 3) + path("M24,60 L34,66 M20,76 L32,76", "none", INK, 3)
    body = elephant(w, h - 24, "#b8b8b0", "#9a9a92", "#e8e8e0", face=face)
    return svg(w, h, base + group(body + cracks))


def hell_kicker():
    w, h = 220, 230
    b = path("M100,210 L96,150 L116,150 L120,210Z", "#c8283a", INK, SW) + ell(108, 216, 20, 10, "#2b1d2e", INK, SW)
    b += path("M120,140 L190,110 L200,128 L130,160Z", "#c8283a", INK, SW)                             # the kicking leg
    b += path("M188,100 L214,104 L210,134 L196,132Z", "#2b1d2e", INK, SW)
    b += path("M196,92 Q208,82 216,92 M200,140 Q212,150 216,140", "none", "#ffd23a", 3)
    b += ell(108, 110, 42, 50, "#c8283a", INK, SW) + rect(72, 130, 72, 20, "#2b2b2b", INK, 3)
    b += line("M70,90 L40,120 L50,140", INK, 12) + line("M70,90 L40,120 L50,140", "#c8283a", 7)
    b += line("M146,90 L170,66", INK, 12) + line("M146,90 L170,66", "#c8283a", 7)
    b += head(108, 46, 32, "#c8283a")
    b += poly([(84, 24), (74, 2), (96, 20)], "#f2f2e0", INK, 3) + poly([(132, 24), (142, 2), (120, 20)], "#f2f2e0", INK, 3)
    b += slit_eyes(108, 44, 13, 9, "#ffe14a") + teeth_grin(108, 58, 13, 8)
    b += path("M60,190 Q20,180 30,150", "none", INK, 4) + poly([(24, 156), (30, 140), (38, 156)], INK, INK, 2)
    return svg(w, h, b)


def death_chaser():
    w, h = 200, 240
    b = path("M100,20 Q160,24 160,100 L176,236 L24,236 L40,100 Q40,24 100,20Z", "#2a2238", INK, SW)
    b += path("M24,236 L40,222 L56,236 L72,222 L88,236 L104,222 L120,236 L136,222 L152,236 L168,222 L176,236Z", "#2a2238", INK, 3)
    b += path("M62,96 Q60,46 100,44 Q140,46 138,96 Q100,110 62,96Z", "#0c0a12", INK, 3)
    b += circ(84, 76, 7, "#ff3a3a", None) + circ(116, 76, 7, "#ff3a3a", None) + circ(84, 76, 2.5, "#ffffff", None) + circ(116, 76, 2.5, "#ffffff", None)
    b += line("M150,236 L176,20", "#6a4a2a", 7)
    b += path("M176,20 Q120,2 70,40 Q124,22 172,40Z", "#d8dee8", INK, 3)                               # scythe blade
    b += path("M60,140 L40,170 M140,140 L162,132", "none", INK, 12) + path("M60,140 L40,170 M140,140 L162,132", "none", "#2a2238", 7)
    b += circ(38, 176, 8, "#e8e2d4", INK, 2.5) + circ(164, 132, 8, "#e8e2d4", INK, 2.5)
    return svg(w, h, b)


def apprentice_devil():
    w, h = 170, 200
    b = line("M120,170 Q160,160 150,120", INK, 4) + poly([(142, 122), (150, 104), (160, 124)], INK, INK, 2)
    wing = path("M56,100 Q10,70 14,120 Q30,110 34,128 Q44,116 58,128Z", "#5a3a6a", INK, 3)
    b += wing + mirror(wing, 85)
    b += path("M56,110 L114,110 L122,190 L48,190Z", "#6a3ad8", INK, SW)
    b += ell(66, 194, 14, 6, INK, INK, 2) + ell(104, 194, 14, 6, INK, INK, 2)
    # the beginner's badge: yellow and green leaf
    b += path("M70,130 L85,124 L100,130 L100,160 L85,150 L70,160Z", "#3fae4a", INK, 2.5) + path("M85,124 L100,130 L100,160 L85,150Z", "#ffe14a", INK, 2.5)
    b += head(85, 66, 40, "#b8a0f0")
    b += poly([(58, 40), (52, 10), (74, 32)], "#f2f2e0", INK, 3) + poly([(112, 40), (118, 10), (96, 32)], "#f2f2e0", INK, 3)
    b += eyes(85, 66, 15, 11, look=(0.4, 0)) + fang_mouth(85, 86, 12, 6, 1)
    b += path("M120,40 Q128,50 120,56 Q112,50 120,40Z", "#7fd0ff", INK, 2)                             # nervous sweat
    b += line("M40,120 L30,150", INK, 4) + path("M22,150 L30,140 L38,150 L30,176Z", "#e8e2d4", INK, 2.5)  # a little fork
    return svg(w, h, b)


def dark_noah():
    """A black ark with glaring eyes in its windows."""
    w, h = 260, 200
    b = path("M10,110 L250,110 L220,190 L40,190Z", "#3a2a3a", INK, SW)
    for y in (132, 154, 176):
        b += line(f"M{20 + (y - 110) * 0.3},{y} L{240 - (y - 110) * 0.3},{y}", "#1a101a", 3)
    b += path("M60,110 L60,60 L200,60 L200,110Z", "#4a3a4a", INK, SW) + path("M50,62 L130,24 L210,62Z", "#2a1a2a", INK, SW)
    for x in (84, 130, 176):
        b += rect(x - 14, 72, 28, 24, "#0c0810", INK, 3) + slit_eyes(x, 84, 0.1, 8, "#ff3a3a")
    b += path("M10,196 Q40,182 70,196 Q100,182 130,196 Q160,182 190,196 Q220,182 250,196", "none", "#5a7ad8", 5)
    b += path("M130,24 L130,4 L150,12 L130,16", "#8a0f2e", INK, 2.5)
    return svg(w, h, b)


def saber_lobster():
    w, h = 250, 220
    b = shrimp(w, h, "#d8203a", "#ff9a8a")
    for s in (-1, 1):
        x0 = w / 2 + s * 40
        b += line(f"M{x0},{h - 110} L{x0 + s * 50},{h - 130}", INK, 14) + line(f"M{x0},{h - 110} L{x0 + s * 50},{h - 130}", "#d8203a", 9)
        b += path(f"M{x0 + s * 50},{h - 130} L{x0 + s * 76},{h - 210} L{x0 + s * 66},{h - 128}Z", "#e8eef8", INK, 3)   # saber claw
        b += ell(x0 + s * 52, h - 128, 14, 12, "#d8203a", INK, SW)
    b += angry_brows(w / 2, h - 202, 14, 10)
    return svg(w, h, b)


def dai_madou():
    w, h = 220, 240
    b = path("M110,60 L186,236 L34,236Z", "#3a1f6a", INK, SW)
    b += path("M110,90 L140,236 L80,236Z", "#6a3ad8", INK, 3)
    for x, y in [(70, 180), (150, 200), (110, 150)]:
        b += star(x, y, 8, "#ffe14a", INK, 1.5)
    b += circ(110, 74, 30, "#c8e8b0", INK, SW)
    b += path("M84,88 Q110,150 136,88 Q110,100 84,88Z", "#e8e8e8", INK, 3)                       # beard
    b += slit_eyes(110, 70, 12, 8, "#ff4ad8") + angry_brows(110, 70, 12, 7, 3)
    b += ell(110, 46, 50, 10, "#2a1f4a", INK, 3) + path("M76,46 Q100,-10 150,4 Q128,16 140,46Z", "#2a1f4a", INK, 3)
    b += line("M30,236 L40,80", "#6a4a2a", 7) + circ(40, 70, 16, "#7fe8ff", INK, 3) + sparkle(40, 70, 10)
    b += sparkle(190, 40, 10, "#ff9ad8") + sparkle(180, 120, 7, "#7fe8ff")
    return svg(w, h, b)


def knight(w, h, armour, trim, plume, aura):
    cx = w / 2
    b = aura
    b += path(f"M{cx - 50},{h * 0.4} L{cx + 50},{h * 0.4} L{cx + 70},{h - 8} L{cx - 70},{h - 8}Z", plume, INK, SW)  # cape
    b += rect(cx - 34, h * 0.72, 26, h * 0.26, armour, INK, SW, rx=5) + rect(cx + 8, h * 0.72, 26, h * 0.26, armour, INK, SW, rx=5)
    b += path(f"M{cx - 44},{h * 0.36} L{cx + 44},{h * 0.36} L{cx + 36},{h * 0.76} L{cx - 36},{h * 0.76}Z", armour, INK, SW)
    b += path(f"M{cx},{h * 0.4} L{cx},{h * 0.72}", "none", trim, 5) + circ(cx, h * 0.5, 9, trim, INK, 3)
    b += ell(cx - 48, h * 0.38, 18, 14, armour, INK, SW) + ell(cx + 48, h * 0.38, 18, 14, armour, INK, SW)
    b += path(f"M{cx + 54},{h * 0.46} L{cx + 60},{h * 0.62}", "none", INK, 12)
    b += line(f"M{cx + 60},{h * 0.64} L{cx + 64},{8}", "#e8eef8", 9) + line(f"M{cx + 60},{h * 0.64} L{cx + 64},{8}", "#ffffff", 3)
    b += line(f"M{cx + 48},{h * 0.6} L{cx + 74},{h * 0.6}", trim, 7)
    b += path(f"M{cx - 62},{h * 0.44} L{cx - 24},{h * 0.44} L{cx - 26},{h * 0.7} Q{cx - 44},{h * 0.8} {cx - 62},{h * 0.7}Z", trim, INK, SW)
    b += star(cx - 43, h * 0.56, 10, armour, INK, 2)
    b += path(f"M{cx - 30},{h * 0.32} Q{cx - 32},{h * 0.08} {cx},{h * 0.08} Q{cx + 32},{h * 0.08} {cx + 30},{h * 0.32}Z", armour, INK, SW)
    b += rect(cx - 22, h * 0.19, 44, 7, "#1a1a22", INK, 2) + rect(cx - 16, h * 0.2, 8, 4, "#ffe14a") + rect(cx + 8, h * 0.2, 8, 4, "#ffe14a")
    b += path(f"M{cx},{h * 0.08} Q{cx + 20},{-2} {cx + 44},{h * 0.1} Q{cx + 24},{h * 0.06} {cx + 6},{h * 0.12}Z", plume, INK, 3)
    b += shine(cx - 16, h * 0.14, 4, 8) + shine(cx - 24, h * 0.5, 4, 14, 0)
    return b


def wind_knight():
    w, h = 220, 230
    aura = path("M10,80 Q40,60 70,80 M150,40 Q180,20 210,40 M160,200 Q190,180 216,196 M6,170 Q30,150 56,168", "none", "#a8f0d8", 5)
    return svg(w, h, knight(w, h, "#6ac8a0", "#e8f8ff", "#2a8a6a", aura))


def flame_knight():
    w, h = 220, 230
    aura = flame(22, h, 18, 90, "#ff4a1a") + flame(w - 22, h, 18, 100, "#ff4a1a") + flame(40, 110, 10, 40, "#ff8a2a")
    return svg(w, h, knight(w, h, "#d8402a", "#ffd23a", "#7a1010", aura))


def elephant_devil():
    w, h = 280, 240
    wing = path("M70,100 Q10,40 4,120 Q24,110 26,134 Q40,120 56,140Z", "#3a2458", INK, SW)
    back = wing + mirror(wing, w / 2)
    back += path(f"M{w / 2 + 80},{h * 0.84} Q{w - 10},{h * 0.8} {w - 20},{h * 0.6}", "none", INK, 5)
    front = poly([(w / 2 - 34, h * 0.24), (w / 2 - 44, 6), (w / 2 - 16, h * 0.2)], "#f2f2e0", INK, 3)
    front += poly([(w / 2 + 34, h * 0.24), (w / 2 + 44, 6), (w / 2 + 16, h * 0.2)], "#f2f2e0", INK, 3)
    face = lambda cx, cy: slit_eyes(cx, cy, 22, 12, "#ffe14a") + angry_brows(cx, cy, 22, 11)
    return svg(w, h, elephant(w, h, "#8a5ab8", "#6a3a98", "#f2f2e0", back, front, face))


def meta_nasu_king():
    w, h = 200, 220
    defs = lingrad("metal", METAL, 0, 0, 1, 1)
    b = path("M36,92 Q16,160 24,216 L176,216 Q184,160 164,92Z", "#3a5ad8", INK, SW)
    b += path("M24,208 Q100,222 176,208 L176,216 L24,216Z", "#ffffff", None)
    b += eggplant(100, 132, 64, 78, "url(#metal)", "#b8c0cc", gloss=False)
    b += shine(66, 130, 7, 26, rot=10) + crown(100, 60, 34, 34)
    b += eyes(100, 138, 20, 12, look=(0.5, 0)) + line("M84,166 Q100,174 118,162", INK, 3.5)
    b += sparkle(170, 60, 12) + sparkle(30, 70, 9) + sparkle(150, 190, 8) + sparkle(60, 196, 6)
    return svg(w, h, b, defs)


def witch_hekety():
    """The witch, a boss: tall hat, flowing purple hair, a crystal staff and bats."""
    w, h = 300, 240
    b = path("M150,40 Q250,60 240,170 Q234,236 200,238 L100,238 Q66,236 60,170 Q50,60 150,40Z", "#a040c8", INK, SW)   # hair
    b += path("M96,120 L204,120 L240,238 L60,238Z", "#2a1f3d", INK, SW)                                                 # robe
    b += path("M126,120 L174,120 L186,238 L114,238Z", "#6a3a98", INK, 3)
    b += star(150, 170, 12, "#ffe14a", INK, 2)
    b += line("M36,238 L60,60", "#5a3a1a", 8) + circ(62, 52, 20, "#5affc8", INK, 3) + sparkle(62, 52, 12)
    b += line("M100,140 L66,150", INK, 12) + line("M100,140 L66,150", "#2a1f3d", 7) + circ(64, 150, 8, "#d8f0c8", INK, 3)
    b += circ(150, 96, 40, "#d8f0c8", INK, SW)
    b += slit_eyes(150, 94, 17, 11, "#ff3a5a") + angry_brows(150, 94, 17, 9)
    b += path("M132,114 Q150,126 168,112 Q150,118 132,114Z", "#8a0f3e", INK, 2.5)
    b += ell(150, 62, 80, 14, "#2a1f3d", INK, SW)
    b += path("M104,60 L140,4 Q170,-6 214,26 Q186,26 180,36 L196,60Z", "#2a1f3d", INK, SW)
    b += rect(108, 48, 84, 10, "#c04ad8", INK, 2) + rect(142, 46, 14, 14, "#ffd23a", INK, 2)
    for x, y in [(254, 40), (272, 90)]:
        bat = path(f"M{x},{y} Q{x - 14},{y - 14} {x - 24},{y - 4} Q{x - 16},{y} {x - 14},{y + 6} Q{x - 6},{y} {x},{y + 6} "
                   f"Q{x + 6},{y} {x + 14},{y + 6} Q{x + 16},{y} {x + 24},{y - 4} Q{x + 14},{y - 14} {x},{y}Z", "#3a2458", INK, 2.5)
        b += bat + circ(x - 3, y, 1.5, "#ff3a5a", None) + circ(x + 3, y, 1.5, "#ff3a5a", None)
    return svg(w, h, b)


def porporpolda():
    """The last monster: a huge purple eye-mass with tentacles and a maw."""
    w, h = 400, 240
    defs = radgrad("flesh", [(0, "#c86ae8"), (0.7, "#7a2aa8"), (1, "#4a1070")], 0.45, 0.4, 0.7)
    b = ""
    import math
    for k, (x0, ang, ln) in enumerate([(110, -2.6, 150), (130, -2.2, 130), (150, 2.6, 120), (250, 0.5, 120),
                                         (270, -0.9, 130), (290, -0.5, 150), (180, 2.2, 100), (220, 1.0, 100)]):
        y0 = 150
        ex, ey = x0 + math.cos(ang) * ln, y0 + math.sin(ang) * ln * 0.8
        ex, ey = min(max(ex, 14), w - 14), min(max(ey, 14), h - 14)
        mx, my = (x0 + ex) / 2 + 30 * math.sin(ang), (y0 + ey) / 2 - 30 * math.cos(ang)
        b += line(f"M{x0},{y0} Q{mx},{my} {ex},{ey}", INK, 26) + line(f"M{x0},{y0} Q{mx},{my} {ex},{ey}", "#8a3ac0", 18)
        for t in (0.45, 0.7):
            px = (1 - t) ** 2 * x0 + 2 * (1 - t) * t * mx + t * t * ex
            py = (1 - t) ** 2 * y0 + 2 * (1 - t) * t * my + t * t * ey
            b += circ(px, py, 4, "#f0b8ff", INK, 1.5)
    b += ell(200, 130, 110, 96, "url(#flesh)", INK, 5)
    for x, y, r in [(120, 80, 14), (280, 84, 16), (150, 46, 10), (256, 44, 11), (300, 150, 10), (100, 150, 11)]:
        b += eye(x, y, r, look=(0, 0.3), fill="#fff2a8", pupil="#8a0f1e")
    b += ell(200, 100, 44, 40, "#fff2a8", INK, 4) + ell(200, 100, 18, 34, "#d8203a", INK, 2) + ell(200, 100, 6, 26, INK, None)
    b += circ(188, 84, 6, "#ffffff", None)
    b += path("M130,170 Q200,230 270,170 Q200,190 130,170Z", "#2a0a20", INK, 4)
    for k in range(9):
        x = 140 + k * 15
        b += poly([(x, 176 + abs(k - 4) * -1.5), (x + 10, 176 + abs(k - 4) * -1.5), (x + 5, 192)], WHITE, INK, 1.5)
    b += star(40, 30, 10, "#ff4ad8") + star(360, 30, 12, "#ff4ad8")
    return svg(w, h, b, defs)


def god():
    """The god of the hidden challenge: a kindly giant on a cloud with a halo."""
    w, h = 300, 240
    b = circ(150, 64, 58, "none", "#ffe14a", 8) + circ(150, 64, 58, "none", "#fff7c8", 3)
    for k in range(12):
        import math
        a = k * math.pi / 6
        b += line(f"M{150 + math.cos(a) * 70},{64 + math.sin(a) * 70} L{150 + math.cos(a) * 90},{64 + math.sin(a) * 90}", "#ffe14a", 4)
    b += path("M80,110 L220,110 L250,200 L50,200Z", "#ffffff", INK, SW)                                    # robe
    b += path("M150,110 L150,200", "none", "#d8c8a0", 3) + path("M80,110 Q150,140 220,110", "none", "#ffd23a", 5)
    b += circ(150, 70, 38, "#ffe0c0", INK, SW)
    b += path("M112,78 Q116,170 150,176 Q184,170 188,78 Q168,96 150,92 Q132,96 112,78Z", "#ffffff", INK, 3)  # long beard
    b += path("M120,44 Q150,24 180,44", "none", "#ffffff", 8)
    b += line("M130,66 Q136,60 142,66 M158,66 Q164,60 170,66", INK, 3) + line("M136,52 L146,56 M164,52 L154,56", "#ffffff", 5)
    b += path("M136,92 Q150,84 164,92", "none", INK, 3)
    b += line("M236,200 L252,40", "#c8a050", 7) + circ(252, 34, 12, "#ffe14a", INK, 3) + sparkle(252, 34, 9)
    for x in range(30, 290, 40):
        b += circ(x, 212, 30, "#f4f8ff", INK, 3)
    b += rect(20, 212, 260, 28, "#f4f8ff", None)
    b += sparkle(40, 50, 10, "#ffe14a") + sparkle(264, 120, 8) + sparkle(30, 150, 7)
    return svg(w, h, b)


def pictures():
    table = [
        ("27", abuse_magazine), ("28", typhoon_woman), ("29", white_tiger), ("30", blood_cabbage),
        ("31", shrimp_zombie), ("32", waniwani_gator), ("33", hell_nasubi), ("34", king_nasu_bombi),
        ("35", night_wolf), ("36", dankaon_plain), ("37", stone_elephant), ("38", hell_kicker),
        ("39", death_chaser), ("40", apprentice_devil), ("41", dark_noah), ("42", saber_lobster),
        ("43", keith_gator), ("44", dankaon_hot), ("45", dai_madou), ("46", wind_knight),
        ("47", flame_knight), ("48", darth_gator), ("49", elephant_devil), ("50", meta_nasu_king),
        ("51", witch_hekety), ("52", porporpolda), ("56", god),
    ]
    pics = [(f"YAYO/{num}.poru", "png", draw()) for num, draw in table]
    # Pictures with lettering have an English variant under en/ (see lang/lang.cpp).
    pics += [("YAYO/en/27.poru", "png", abuse_magazine("en")), ("YAYO/en/35.poru", "png", night_wolf("en"))]
    return pics
