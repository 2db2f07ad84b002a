"""The 32x32 field sprites: the heroine, the seven kinds of people, chests,
doors, the special door and the witch as she stands on the map.

People share one chibi body (big head, small body); a row of parameters says
what makes each of them readable at a glance: hair, clothes, hat, what they hold.
"""
from svgkit import svg, rect, ell, circ, path, line, poly, INK, WHITE

SKIN = "#ffd9b8"
SW = 1.1   # outline weight at sprite scale


def hair_back(style, c):
    if style == "long":
        return path("M8,11 Q7,24 10,26 L22,26 Q25,24 24,11Z", c, INK, SW)
    if style == "twin":
        return (path("M8.5,8 Q2,14 4,23 Q7,20 9,15Z", c, INK, SW) +
                path("M23.5,8 Q30,14 28,23 Q25,20 23,15Z", c, INK, SW))
    if style == "braids":
        return (path("M9,12 Q6,18 8,22 L10,22 Q10,17 11,13Z", c, INK, SW) +
                path("M23,12 Q26,18 24,22 L22,22 Q22,17 21,13Z", c, INK, SW))
    return ""


def hair_front(style, c):
    if style == "bald":
        return path("M8.6,12 Q8,9 9.5,8 M22.4,12 Q24,9 22.5,8", "none", c, 2)
    if style in ("short", "long", "twin", "braids"):
        return path("M8.3,12 Q8,3.5 16,3.5 Q24,3.5 23.7,12 Q21,8 17,8.5 Q13,9 11,7.5 Q10,10 8.3,12Z", c, INK, SW)
    return ""


def body(outfit, c, c2):
    if outfit == "dress":
        b = path("M12,17.5 L20,17.5 L24,29 L8,29Z", c, INK, SW)
        b += path("M9,26.5 L23,26.5", "none", c2, 1.2)
    elif outfit == "robe":
        b = path("M11,17.5 L21,17.5 L23,30 L9,30Z", c, INK, SW)
        b += line("M16,18 L16,29", c2, 1)
    else:  # tunic and trousers
        b = rect(11.5, 25, 3.5, 5, c2, INK, SW) + rect(17, 25, 3.5, 5, c2, INK, SW)
        b += path("M11,17.5 L21,17.5 L21.5,26 L10.5,26Z", c, INK, SW)
    return b


def arms(c):
    return (path("M11,18.5 L8,24.5 L10,25 L12,20.5", c, INK, SW) + circ(9, 25, 1.5, SKIN, INK, 0.8) +
            path("M21,18.5 L24,24.5 L22,25 L20,20.5", c, INK, SW) + circ(23, 25, 1.5, SKIN, INK, 0.8))


def face(cheeks=True, closed=False):
    f = ""
    if closed:
        f += line("M12,12.5 Q13.3,11.3 14.6,12.5 M17.4,12.5 Q18.7,11.3 20,12.5", INK, 1)
    else:
        f += ell(13.2, 12.3, 1.1, 1.6, INK, None) + ell(18.8, 12.3, 1.1, 1.6, INK, None)
        f += circ(12.9, 11.7, 0.45, "#ffffff", None) + circ(18.5, 11.7, 0.45, "#ffffff", None)
    if cheeks:
        f += ell(11.5, 14.6, 1.3, 0.8, "#ff9aa8", None) + ell(20.5, 14.6, 1.3, 0.8, "#ff9aa8", None)
    f += line("M15,15.3 Q16,16.2 17,15.3", INK, 0.9)
    return f


def person(p):
    b = hair_back(p.get("hair"), p.get("hair_c", "#6b3f1d"))
    if p.get("cape"):
        b += path("M10,17 L22,17 L25,30 L7,30Z", p["cape"], INK, SW)
    b += body(p["outfit"], p["c"], p.get("c2", "#4a3a6a"))
    if p.get("apron"):
        b += path("M12.5,19 L19.5,19 L20.5,28 L11.5,28Z", p["apron"], INK, 0.9)
    b += arms(p["c"])
    b += circ(16, 11.5, 7.8, SKIN, INK, SW)
    b += hair_front(p.get("hair"), p.get("hair_c", "#6b3f1d"))
    b += face(p.get("cheeks", True), p.get("closed", False))
    if p.get("beard"):
        b += path("M10,14 Q11,23 16,24 Q21,23 22,14 Q19,17 16,16.5 Q13,17 10,14Z", p["beard"], INK, SW)
        b += line("M14.5,16.5 Q16,15.6 17.5,16.5", INK, 0.9)
    b += p.get("extra", "")
    return svg(32, 32, b)


def helmet():
    return (path("M8,11.5 Q8,3 16,3 Q24,3 24,11.5 L22,11.5 L22,9 L10,9 L10,11.5Z", "#c9ced8", INK, SW) +
            line("M16,3.2 L16,9", "#8b93a3", 1) + path("M16,3 Q17,0.5 19,1", "none", "#e8454a", 1.5))


def spear():
    return line("M26,2 L26,29", "#8a5a2b", 1.4) + poly([(26, 0.5), (24.3, 5), (27.7, 5)], "#dfe4ee", INK, 0.8)


def bandana(c):
    return path("M8.2,10 Q8,3.5 16,3.5 Q24,3.5 23.8,10 Q16,7.5 8.2,10Z", c, INK, SW) + circ(24, 9.5, 1.3, c, INK, 0.8)


def royal_crown():
    return (poly([(10, 6), (10, 1.5), (13, 4), (16, 0.5), (19, 4), (22, 1.5), (22, 6)], "#ffd23a", INK, SW) +
            circ(16, 4.5, 0.9, "#e8344e", None))


def mic():
    return line("M23,25 L26.5,20", INK, 1.4) + circ(27, 19, 2, "#f4f4ff", INK, 0.9)


def ribbon():
    return (poly([(16, 4.5), (11.5, 1.5), (11.5, 7)], "#ff4f8a", INK, 0.9) +
            poly([(16, 4.5), (20.5, 1.5), (20.5, 7)], "#ff4f8a", INK, 0.9) + circ(16, 4.5, 1.3, "#ff8fb8", INK, 0.8))


def cane():
    return path("M24,29.5 L24,21 Q24,18.5 26.5,19", "none", "#8a5a2b", 1.5)


def witch_hat():
    return (ell(16, 7.5, 10.5, 2.2, "#2a1f3d", INK, SW) +
            path("M10.5,7 L15,-0.5 Q18,-1 22,2 L18.5,3 L21.5,7Z", "#2a1f3d", INK, SW) +
            rect(11, 5, 10, 1.6, "#c04ad8", None))


# Who each sprite is: hair style and colour, clothes, and the detail that says the role.
PEOPLE = {
    "koro": dict(hair="twin", hair_c="#ff8a3d", outfit="dress", c="#4f8df0", c2="#ffffff",
                 extra=ribbon() + mic()),
    "ousama": dict(hair="bald", hair_c="#ffffff", outfit="robe", c="#d8323e", c2="#ffd23a",
                   cape="#ffffff", beard="#ffffff", extra=royal_crown()),
    "syounin": dict(hair="short", hair_c="#4a2c14", outfit="tunic", c="#3f9a55", c2="#6b4a2b",
                    apron="#fff2d8", extra=bandana("#f0a020")),
    "otoko": dict(hair="short", hair_c="#5a3a1a", outfit="tunic", c="#3f7fe0", c2="#5a4632"),
    "onnna": dict(hair="long", hair_c="#a0522d", outfit="dress", c="#f07ab0", c2="#ffffff"),
    "roujin": dict(hair="bald", hair_c="#e8e8e8", outfit="robe", c="#8a8f9c", c2="#5a5f6c",
                   beard="#f4f4f4", closed=True, extra=cane()),
    "onnnanoko": dict(hair="braids", hair_c="#e0b030", outfit="dress", c="#ffcf3a", c2="#e8454a"),
    "heisi": dict(hair="none", outfit="tunic", c="#3556a8", c2="#5a6070", cheeks=False,
                  extra=helmet() + spear()),
}


def chest(opened):
    b = ell(16, 29.5, 13, 2, "#000000", None, extra='opacity="0.25"')
    b += rect(3, 15, 26, 14, "#b8702e", INK, SW)
    b += rect(3, 21, 26, 2.5, "#f2c230", INK, 0.8)
    if opened:
        b += path("M4,15 L6,5 L26,5 L28,15Z", "#2a140a", INK, SW)
        b += path("M4,15 L5,11 L27,11 L28,15Z", "#4a2a14", None)
        b += path("M6,5 L7,1 L25,1 L26,5Z", "#c9843e", INK, SW)
    else:
        b += path("M3,15 L3,10 Q3,5 8,5 L24,5 Q29,5 29,10 L29,15Z", "#c9843e", INK, SW)
        b += rect(3, 11.5, 26, 2.5, "#f2c230", INK, 0.8)
        b += rect(13.5, 13, 5, 6, "#f2c230", INK, 0.9) + circ(16, 15.5, 0.9, INK, None)
    b += line("M9,6 L9,28 M23,6 L23,28" if not opened else "M9,16 L9,28 M23,16 L23,28", "#8a4f1e", 0.8)
    return svg(32, 32, b)


def door(body_c, band_c, frame_c, studs):
    b = rect(0, 0, 32, 32, frame_c)
    b += path("M4,32 L4,10 Q4,2 16,2 Q28,2 28,10 L28,32Z", body_c, INK, SW)
    for y in (10, 21):
        b += rect(4.5, y, 23, 2.5, band_c, INK, 0.7)
    b += line("M10,4 L10,32 M16,2 L16,32 M22,4 L22,32", INK, 0.6)
    if studs:
        for y in (11.2, 22.2):
            for x in (7, 13, 19, 25):
                b += circ(x, y, 0.8, "#e8ecf2", None)
    b += circ(23.5, 17, 1.4, "#ffd23a", INK, 0.7)
    b += rect(23, 18.5, 1, 2, INK)
    return svg(32, 32, b)


def special_door():
    """The last two doors: a sealed, glowing door of the demon lord's castle."""
    b = rect(0, 0, 32, 32, "#2a1f3d")
    b += path("M3,32 L3,11 Q3,1 16,1 Q29,1 29,11 L29,32Z", "#6a2c8f", INK, SW)
    b += path("M6,32 L6,12 Q6,4 16,4 Q26,4 26,12 L26,32Z", "#8f3fc0", "#ffd23a", 1.2)
    b += line("M16,4 L16,32", "#ffd23a", 1)
    b += circ(16, 17, 6, "#2a1f3d", "#ffd23a", 1.2)
    b += poly([(16, 11.8), (17.2, 15.4), (21, 15.4), (17.9, 17.6), (19.1, 21.2), (16, 19), (12.9, 21.2),
               (14.1, 17.6), (11, 15.4), (14.8, 15.4)], "#ff5ad8", None)
    b += circ(16, 17, 1.2, "#ffffff", None)
    for x, y in [(9, 8), (23, 8), (9, 27), (23, 27)]:
        b += circ(x, y, 1.1, "#7fe8ff", None)
    return svg(32, 32, b)


def witch_sprite():
    b = path("M8,11 Q5,22 9,26 L23,26 Q27,22 24,11Z", "#a040c8", INK, SW)   # hair
    b += path("M10,17.5 L22,17.5 L26,30 L6,30Z", "#3a2458", INK, SW)         # cloak
    b += path("M13,18 L19,18 L20,29 L12,29Z", "#6a3a98", None)
    b += arms("#3a2458")
    b += line("M6,29 L10,14", "#7a4a22", 1.5) + circ(10, 13, 2, "#5affc8", INK, 0.8)  # staff
    b += circ(16, 12, 7.5, "#d8f0c8", INK, SW)
    b += ell(13.2, 12.8, 1.2, 1.5, "#e8344e", None) + ell(18.8, 12.8, 1.2, 1.5, "#e8344e", None)
    b += line("M11.5,10.3 L14.5,11.3 M20.5,10.3 L17.5,11.3", INK, 1)
    b += path("M14,15.5 Q16,17 18,15.5", "none", INK, 0.9)
    b += witch_hat()
    return svg(32, 32, b)


def pictures():
    pics = [(f"gazou/{name}.bmp", "sprite", person(p)) for name, p in PEOPLE.items()]
    pics += [("gazou/takara.bmp", "sprite", chest(False)), ("gazou/kara.bmp", "sprite", chest(True))]
    pics += [("gazou/tobira1.bmp", "sprite", door("#a8672c", "#5a3a1a", "#6f6b66", False)),
             ("gazou/tobira2.bmp", "sprite", door("#7f8899", "#4a505e", "#3e4452", True))]
    pics += [("YAYO/53.poru", "png", special_door()), ("YAYO/54.poru", "png", witch_sprite())]
    return pics
