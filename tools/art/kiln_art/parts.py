"""Body parts that several monsters share."""
import math

from .face import LINE
from .palette import INK, WHITE
from .svg import circle, ellipse, g, path


def outline(width=LINE):
    return dict(stroke=INK, stroke_width=width, stroke_linejoin="round", stroke_linecap="round")


def blob(d, fill, width=LINE, **extra):
    return path(d, fill=fill, **outline(width), **extra)


def oval(cx, cy, rx, ry, fill, width=LINE, rotate=None):
    transform = f"rotate({rotate} {cx} {cy})" if rotate is not None else None
    return ellipse(cx, cy, rx, ry, fill=fill, transform=transform, **outline(width))


def fluffy(cx, cy, rx, ry, fill, bumps=16, depth=0.12, width=LINE):
    """An ellipse whose edge is a ring of soft tufts: fur, moss, clouds, manes."""
    points = [(cx + rx * math.cos(2 * math.pi * i / bumps), cy + ry * math.sin(2 * math.pi * i / bumps))
              for i in range(bumps)]
    d = f"M{points[0][0]:.1f} {points[0][1]:.1f} "
    for i in range(bumps):
        (x1, y1), (x2, y2) = points[i], points[(i + 1) % bumps]
        mid = 2 * math.pi * (i + 0.5) / bumps
        bx = cx + rx * (1 + depth * 2) * math.cos(mid)
        by = cy + ry * (1 + depth * 2) * math.sin(mid)
        d += f"Q{bx:.1f} {by:.1f} {x2:.1f} {y2:.1f} "
    return blob(d + "Z", fill, width)


def gloss(cx, cy, rx, ry, rotate=-30, opacity=0.45):
    return ellipse(cx, cy, rx, ry, fill=WHITE, opacity=opacity, transform=f"rotate({rotate} {cx} {cy})")


def chibi_head(cx, cy, r, skin):
    return circle(cx, cy, r, fill=skin, **outline())


def thick_line(d, colour, width, ink_width=None):
    """A line drawn as an outlined stroke: an ink pass under a colour pass."""
    ink_width = ink_width or width + 2 * LINE
    common = dict(fill="none", stroke_linecap="round", stroke_linejoin="round")
    return g(path(d, stroke=INK, stroke_width=ink_width, **common),
             path(d, stroke=colour, stroke_width=width, **common))


def note(cx, cy, s, fill):
    """A music note."""
    return g(ellipse(cx, cy, s * 0.55, s * 0.4, fill=fill, transform=f"rotate(-20 {cx} {cy})",
                     **outline(4)),
             path(f"M{cx + s * 0.5} {cy - s * 0.1} L{cx + s * 0.5} {cy - s * 1.6} "
                  f"Q{cx + s * 1.1} {cy - s * 1.3} {cx + s * 1.2} {cy - s * 0.8}",
                  fill="none", **outline(5)))
