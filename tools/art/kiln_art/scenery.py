"""Motifs that the scenes share: string lights, glowing ceiling stones, planks, crystals."""
import random

from .palette import INK, WHITE, shade
from .shapes import sparkle
from .svg import circle, ellipse, g, path, polygon, rect

BULBS = ("#ffd98a", "#ff8fb1", "#8fe3c6", "#8cc8ff", "#c8a8ff")


def gradient_fill(gid, top, bottom):
    return (f'<defs><linearGradient id="{gid}" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/>'
            f'</linearGradient></defs>')


def sky(gid, w, h, top, bottom):
    return g(gradient_fill(gid, top, bottom), rect(0, 0, w, h, fill=f"url(#{gid})"))


def string_lights(x1, x2, y, sag, count, size=7):
    """A garland of coloured bulbs hanging between two points."""
    mid = (x1 + x2) / 2
    wire = path(f"M{x1} {y} Q{mid} {y + sag * 2} {x2} {y}", fill="none", stroke=INK, stroke_width=3)
    bulbs = []
    for i in range(1, count):
        t = i / count
        x = x1 + (x2 - x1) * t
        by = y + 4 * sag * t * (1 - t)
        colour = BULBS[i % len(BULBS)]
        bulbs.append(circle(x, by + size, size * 2.2, fill=colour, opacity=0.25))
        bulbs.append(ellipse(x, by + size, size * 0.8, size, fill=colour, stroke=INK, stroke_width=2))
    return g(wire, *bulbs)


def ceiling_stars(w, h, count, seed, colour="#fff2c0"):
    """The glowing stones in the cave ceiling that the underground calls stars."""
    rng = random.Random(seed)
    parts = []
    for _ in range(count):
        x, y, s = rng.uniform(0, w), rng.uniform(0, h), rng.uniform(2, 6)
        if s > 4.8:
            parts.append(sparkle(x, y, s * 2.2, colour, opacity=0.9))
        else:
            parts.append(circle(x, y, s * 0.6, fill=colour, opacity=rng.uniform(0.4, 0.9)))
    return g(*parts)


def planks(x, y, w, h, colour, rows=4):
    lines = " ".join(f"M{x} {y + h * i / rows:.1f} L{x + w} {y + h * i / rows:.1f}" for i in range(1, rows))
    return g(rect(x, y, w, h, fill=colour),
             path(lines, stroke=shade(colour, 0.82), stroke_width=3),
             rect(x, y, w, 6, fill=shade(colour, 0.7)))


def crystal(x, y, s, colour, rotate=0):
    """A glowing crystal cluster standing on (x, y)."""
    shards = [(-0.5, 0.7, -14), (0, 1.1, 0), (0.45, 0.8, 16)]
    parts = [circle(x, y - s * 0.5, s * 0.9, fill=colour, opacity=0.18)]
    for dx, height, tilt in shards:
        cx = x + dx * s
        pts = [(cx - s * 0.18, y), (cx - s * 0.2, y - s * height * 0.75), (cx, y - s * height),
               (cx + s * 0.2, y - s * height * 0.75), (cx + s * 0.18, y)]
        parts.append(g(polygon(pts, fill=colour, stroke=INK, stroke_width=3, stroke_linejoin="round"),
                       polygon([(cx - s * 0.06, y - s * 0.1), (cx - s * 0.08, y - s * height * 0.7),
                                (cx, y - s * height * 0.92)], fill=WHITE, opacity=0.5),
                       transform=f"rotate({tilt + rotate} {cx} {y})"))
    return g(*parts)


def mushroom(x, y, s, cap, glow=True):
    parts = []
    if glow:
        parts.append(circle(x, y - s, s * 1.6, fill=cap, opacity=0.18))
    parts += [rect(x - s * 0.2, y - s, s * 0.4, s, s * 0.15, fill="#fbf3ea", stroke=INK, stroke_width=3),
              path(f"M{x - s} {y - s} Q{x} {y - s * 2.1} {x + s} {y - s}Z", fill=cap, stroke=INK,
                   stroke_width=3),
              circle(x - s * 0.35, y - s * 1.35, s * 0.14, fill=WHITE, opacity=0.8),
              circle(x + s * 0.3, y - s * 1.25, s * 0.1, fill=WHITE, opacity=0.8)]
    return g(*parts)


def rock_wall(w, h, colour, seed):
    """Rounded stones in a cave wall."""
    rng = random.Random(seed)
    stones = []
    for _ in range(int(w * h / 9000)):
        x, y = rng.uniform(0, w), rng.uniform(0, h)
        stones.append(ellipse(x, y, rng.uniform(18, 40), rng.uniform(10, 22), fill=shade(colour, rng.uniform(0.85, 1.12)),
                              opacity=0.7))
    return g(rect(0, 0, w, h, fill=colour), *stones)


def window_round(cx, cy, r, inside):
    """A round window with a wooden frame; `inside` is drawn clipped to it."""
    cid = f"win{int(cx)}x{int(cy)}"
    return g(
        f'<defs><clipPath id="{cid}"><circle cx="{cx}" cy="{cy}" r="{r}"/></clipPath></defs>',
        g(inside, clip_path=f"url(#{cid})"),
        circle(cx, cy, r, fill="none", stroke="#a8774a", stroke_width=r * 0.12),
        circle(cx, cy, r * 1.06, fill="none", stroke=INK, stroke_width=4),
        path(f"M{cx - r} {cy} L{cx + r} {cy} M{cx} {cy - r} L{cx} {cy + r}", stroke="#a8774a",
             stroke_width=r * 0.07),
    )


def vignette(gid, w, h, strength=0.45):
    return g(f'<defs><radialGradient id="{gid}" cx="0.5" cy="0.5" r="0.75">'
             f'<stop offset="0.55" stop-color="{INK}" stop-opacity="0"/>'
             f'<stop offset="1" stop-color="{INK}" stop-opacity="{strength}"/></radialGradient></defs>',
             rect(0, 0, w, h, fill=f"url(#{gid})"))
