"""Small SVG vocabulary shared by every picture of the game.

Pictures are built from these shapes so that all of them share one ink colour,
one outline weight and the same cute faces.
"""

import re

INK = "#2b1d2e"          # outline colour of everything
WHITE = "#fffdf6"


def svg(w, h, body, defs=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}"><defs>{defs}</defs>{body}</svg>\n')


def _style(fill, stroke, sw, extra=""):
    s = f'fill="{fill}"'
    if stroke:
        s += f' stroke="{stroke}" stroke-width="{sw}" stroke-linejoin="round" stroke-linecap="round"'
    else:
        s += ' stroke="none"'
    return s + (" " + extra if extra else "")


def rect(x, y, w, h, fill, stroke=None, sw=1, rx=0, extra=""):
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{rx}" {_style(fill, stroke, sw, extra)}/>'


def ell(cx, cy, rx, ry, fill, stroke=INK, sw=3, extra=""):
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" {_style(fill, stroke, sw, extra)}/>'


def circ(cx, cy, r, fill, stroke=INK, sw=3, extra=""):
    return ell(cx, cy, r, r, fill, stroke, sw, extra)


def path(d, fill, stroke=INK, sw=3, extra=""):
    return f'<path d="{d}" {_style(fill, stroke, sw, extra)}/>'


def line(d, stroke=INK, sw=3, extra=""):
    return path(d, "none", stroke, sw, extra)


def poly(points, fill, stroke=INK, sw=3, extra=""):
    pts = " ".join(f"{x},{y}" for x, y in points)
    return f'<polygon points="{pts}" {_style(fill, stroke, sw, extra)}/>'


def group(body, transform="", extra=""):
    t = f' transform="{transform}"' if transform else ""
    return f'<g{t} {extra}>{body}</g>'


def mirror(body, axis_x):
    """The same shapes reflected about the vertical line x = axis_x."""
    return group(body, f"translate({2 * axis_x},0) scale(-1,1)")


def lingrad(gid, stops, x1=0, y1=0, x2=0, y2=1):
    s = "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
    return (f'<linearGradient id="{gid}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">'
            f'{s}</linearGradient>')


def radgrad(gid, stops, cx=0.35, cy=0.3, r=0.8):
    s = "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
    return f'<radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="{r}">{s}</radialGradient>'


# ---- faces -------------------------------------------------------------------

def eye(cx, cy, r, look=(0, 0), fill=WHITE, pupil=INK, sw=2.5):
    """A big round cartoon eye with a pupil and a highlight."""
    px, py = cx + look[0] * r * 0.35, cy + look[1] * r * 0.35
    return (ell(cx, cy, r * 0.8, r, fill, INK, sw) +
            ell(px, py, r * 0.45, r * 0.58, pupil, None) +
            circ(px - r * 0.18, py - r * 0.25, r * 0.17, "#ffffff", None))


def eyes(cx, cy, gap, r, look=(0, 0), **kw):
    return eye(cx - gap, cy, r, look, **kw) + eye(cx + gap, cy, r, look, **kw)


def angry_brows(cx, cy, gap, r, sw=4):
    return (line(f"M{cx - gap - r},{cy - r * 1.5} L{cx - gap + r},{cy - r * 0.9}", INK, sw) +
            line(f"M{cx + gap + r},{cy - r * 1.5} L{cx + gap - r},{cy - r * 0.9}", INK, sw))


def sad_brows(cx, cy, gap, r, sw=3.5):
    return (line(f"M{cx - gap - r},{cy - r * 0.9} L{cx - gap + r},{cy - r * 1.5}", INK, sw) +
            line(f"M{cx + gap + r},{cy - r * 0.9} L{cx + gap - r},{cy - r * 1.5}", INK, sw))


def slit_eyes(cx, cy, gap, r, colour="#ffe14a"):
    """Narrow glowing eyes for the mean ones."""
    return (path(f"M{cx - gap - r},{cy - r * 0.3} Q{cx - gap},{cy - r} {cx - gap + r},{cy + r * 0.2} Q{cx - gap},{cy + r * 0.5} {cx - gap - r},{cy - r * 0.3}Z", colour, INK, 2.5) +
            path(f"M{cx + gap + r},{cy - r * 0.3} Q{cx + gap},{cy - r} {cx + gap - r},{cy + r * 0.2} Q{cx + gap},{cy + r * 0.5} {cx + gap + r},{cy - r * 0.3}Z", colour, INK, 2.5) +
            circ(cx - gap, cy - r * 0.05, r * 0.22, INK, None) + circ(cx + gap, cy - r * 0.05, r * 0.22, INK, None))


def smile(cx, cy, w, sw=3):
    return line(f"M{cx - w},{cy} Q{cx},{cy + w * 0.8} {cx + w},{cy}", INK, sw)


def open_mouth(cx, cy, w, h, tongue=True):
    m = path(f"M{cx - w},{cy} Q{cx},{cy + h * 2} {cx + w},{cy} Z", "#7a1f2e", INK, 2.5)
    if tongue:
        m += path(f"M{cx - w * 0.45},{cy + h * 0.75} Q{cx},{cy + h * 0.25} {cx + w * 0.45},{cy + h * 0.75} Q{cx},{cy + h * 1.2} {cx - w * 0.45},{cy + h * 0.75}Z", "#ff7f8f", None)
    return m


def fang_mouth(cx, cy, w, h, fangs=2):
    """A grin with pointed white fangs."""
    m = path(f"M{cx - w},{cy} Q{cx},{cy + h * 2} {cx + w},{cy} Q{cx},{cy + h * 0.6} {cx - w},{cy}Z", "#5a0f1e", INK, 2.5)
    step = 2 * w / (fangs + 1)
    for i in range(fangs):
        fx = cx - w + step * (i + 1)
        m += poly([(fx - 4, cy + h * 0.25), (fx + 4, cy + h * 0.25), (fx, cy + h * 0.9)], WHITE, INK, 1.5)
    return m


def teeth_grin(cx, cy, w, h):
    m = rect(cx - w, cy, 2 * w, h, WHITE, INK, 2.5, rx=h * 0.4)
    n = 5
    for i in range(1, n):
        x = cx - w + 2 * w * i / n
        m += line(f"M{x},{cy + 1} L{x},{cy + h - 1}", INK, 1.5)
    m += line(f"M{cx - w + 2},{cy + h / 2} L{cx + w - 2},{cy + h / 2}", INK, 1.5)
    return m


def blush(cx, cy, gap, r=6):
    return (ell(cx - gap, cy, r, r * 0.6, "#ff8fa3", None, extra='opacity="0.7"') +
            ell(cx + gap, cy, r, r * 0.6, "#ff8fa3", None, extra='opacity="0.7"'))


def shine(cx, cy, rx, ry, rot=-30):
    """A white highlight stroke that makes a surface glossy."""
    return ell(cx, cy, rx, ry, "#ffffff", None, extra=f'opacity="0.75" transform="rotate({rot} {cx} {cy})"')


def sparkle(cx, cy, r, fill="#ffffff"):
    k = r * 0.25
    return path(f"M{cx},{cy - r} L{cx + k},{cy - k} L{cx + r},{cy} L{cx + k},{cy + k} L{cx},{cy + r} "
                f"L{cx - k},{cy + k} L{cx - r},{cy} L{cx - k},{cy - k}Z", fill, INK, 1.2)


def star(cx, cy, r, fill, stroke=INK, sw=2):
    import math
    pts = []
    for i in range(10):
        rr = r if i % 2 == 0 else r * 0.45
        a = -math.pi / 2 + i * math.pi / 5
        pts.append((round(cx + rr * math.cos(a), 2), round(cy + rr * math.sin(a), 2)))
    return poly(pts, fill, stroke, sw)


def flame(cx, by, w, h, outer="#ff6a1a", inner="#ffd23a"):
    """A flame standing on (cx, by)."""
    o = path(f"M{cx - w},{by} Q{cx - w * 1.1},{by - h * 0.5} {cx - w * 0.2},{by - h * 0.6} "
             f"Q{cx - w * 0.4},{by - h * 0.9} {cx},{by - h} Q{cx + w * 0.2},{by - h * 0.6} {cx + w * 0.5},{by - h * 0.7} "
             f"Q{cx + w * 1.2},{by - h * 0.4} {cx + w},{by} Z", outer, INK, 2.5)
    i = path(f"M{cx - w * 0.5},{by - 2} Q{cx - w * 0.6},{by - h * 0.35} {cx},{by - h * 0.6} "
             f"Q{cx + w * 0.6},{by - h * 0.35} {cx + w * 0.5},{by - 2} Z", inner, None)
    return o + i


def crown(cx, by, w, h, fill="#ffd23a", gem="#e8344e"):
    pts = [(cx - w, by), (cx - w, by - h * 0.55), (cx - w * 0.6, by - h * 0.25), (cx - w * 0.3, by - h),
           (cx, by - h * 0.35), (cx + w * 0.3, by - h), (cx + w * 0.6, by - h * 0.25), (cx + w, by - h * 0.55), (cx + w, by)]
    return (poly(pts, fill, INK, 2.5) + circ(cx, by - h * 0.2, h * 0.12, gem, INK, 1.5) +
            circ(cx - w * 0.3, by - h, h * 0.1, WHITE, INK, 1) + circ(cx + w * 0.3, by - h, h * 0.1, WHITE, INK, 1))


_TOKEN = re.compile(r"[A-Za-z]|-?\d*\.?\d+(?:e-?\d+)?")


def shape(d, cx, cy, sx, sy=None):
    """Places a path drawn in unit coordinates: x -> cx + x*sx, y -> cy + y*sy.

    Only absolute commands whose arguments are coordinate pairs (M L Q C T Z).
    """
    sy = sx if sy is None else sy
    out, nums = [], []
    for tok in _TOKEN.findall(d):
        if tok.isalpha():
            out.append(tok)
        else:
            nums.append(float(tok))
            if len(nums) == 2:
                out.append(f"{cx + nums[0] * sx:.1f},{cy + nums[1] * sy:.1f}")
                nums = []
    return " ".join(out)
