"""Shared drawing pieces: the soft outlined look every picture is made of."""
import math

from .palette import INK, WHITE, shade
from .svg import circle, ellipse, g, path, polygon, rect


def outlined_rect(x, y, w, h, rx, fill, stroke=5, ink=INK):
    return rect(x, y, w, h, rx, fill=fill, stroke=ink, stroke_width=stroke)


def puffy_panel(x, y, w, h, rx, fill, lip=8, stroke=5, ink=INK):
    """A rounded slab with a darker lip below and a gloss strip on top."""
    return g(
        rect(x, y + lip, w, h - lip, rx, fill=shade(fill, 0.78), stroke=ink, stroke_width=stroke),
        rect(x, y, w, h - lip, rx, fill=fill, stroke=ink, stroke_width=stroke),
        rect(x + rx * 0.6, y + stroke + 4, w - rx * 1.2, min(h * 0.22, 26), min(h * 0.11, 13),
             fill=WHITE, opacity=0.45),
    )


def star_points(cx, cy, outer, inner, count=5, rotation=-90):
    points = []
    for i in range(count * 2):
        radius = outer if i % 2 == 0 else inner
        angle = math.radians(rotation + i * 180 / count)
        points.append((cx + radius * math.cos(angle), cy + radius * math.sin(angle)))
    return points


def star(cx, cy, outer, fill, stroke=4, inner_ratio=0.48, ink=INK):
    return polygon(star_points(cx, cy, outer, outer * inner_ratio), fill=fill, stroke=ink,
                   stroke_width=stroke, stroke_linejoin="round")


def sparkle(cx, cy, size, fill=WHITE, opacity=1.0):
    """A four-pointed twinkle, drawn without outline."""
    s = size
    d = (f"M{cx} {cy - s} Q{cx + s * 0.18} {cy - s * 0.18} {cx + s} {cy} "
         f"Q{cx + s * 0.18} {cy + s * 0.18} {cx} {cy + s} "
         f"Q{cx - s * 0.18} {cy + s * 0.18} {cx - s} {cy} "
         f"Q{cx - s * 0.18} {cy - s * 0.18} {cx} {cy - s}Z")
    return path(d, fill=fill, opacity=opacity)


def heart(cx, cy, size, fill, stroke=4, ink=INK):
    s = size
    d = (f"M{cx} {cy + s * 0.9} C{cx - s * 1.4} {cy - s * 0.1} {cx - s * 0.7} {cy - s * 1.1} "
         f"{cx} {cy - s * 0.35} C{cx + s * 0.7} {cy - s * 1.1} {cx + s * 1.4} {cy - s * 0.1} "
         f"{cx} {cy + s * 0.9}Z")
    return path(d, fill=fill, stroke=ink, stroke_width=stroke, stroke_linejoin="round")


def moon(cx, cy, r, fill, glow=None):
    parts = []
    if glow:
        parts.append(circle(cx, cy, r * 1.8, fill=glow, opacity=0.18))
        parts.append(circle(cx, cy, r * 1.35, fill=glow, opacity=0.25))
    parts.append(circle(cx, cy, r, fill=fill))
    parts.append(circle(cx - r * 0.3, cy - r * 0.2, r * 0.16, fill=shade(fill, 0.9)))
    parts.append(circle(cx + r * 0.25, cy + r * 0.3, r * 0.11, fill=shade(fill, 0.9)))
    return g(*parts)


def soft_shadow(cx, cy, rx, ry, opacity=0.18):
    return ellipse(cx, cy, rx, ry, fill=INK, opacity=opacity)


def cloud(cx, cy, w, fill, opacity=1.0):
    h = w * 0.45
    return g(
        ellipse(cx, cy, w * 0.5, h * 0.42, fill=fill),
        circle(cx - w * 0.2, cy - h * 0.25, h * 0.42, fill=fill),
        circle(cx + w * 0.12, cy - h * 0.38, h * 0.52, fill=fill),
        opacity=opacity,
    )


def stroke_letters(strokes, colour, width, ink=INK):
    """Hand-drawn letters as paths (so no font is needed): an ink pass under a colour pass."""
    d = " ".join(strokes)
    common = dict(fill="none", stroke_linecap="round", stroke_linejoin="round")
    return g(path(d, stroke=ink, stroke_width=width + 8, **common),
             path(d, stroke=colour, stroke_width=width, **common))
