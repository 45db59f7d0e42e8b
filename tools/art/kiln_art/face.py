"""Faces shared by every monster: big shiny eyes, blush and small mouths."""
from .palette import BLUSH, INK, WHITE
from .svg import circle, ellipse, g, path

LINE = 8  # outline width of the full character pictures


def eye(cx, cy, r, iris=INK, look=0.0):
    """One big eye: a tall dark oval with two catch-lights, the larger one up and to the left."""
    return g(
        ellipse(cx, cy, r, r * 1.18, fill=iris),
        ellipse(cx + look * r, cy + r * 0.45, r * 0.55, r * 0.35, fill=WHITE, opacity=0.18),
        circle(cx - r * 0.32 + look * r * 0.3, cy - r * 0.42, r * 0.36, fill=WHITE),
        circle(cx + r * 0.35 + look * r * 0.3, cy + r * 0.28, r * 0.16, fill=WHITE),
    )


def eyes(cx, cy, gap, r, iris=INK, look=0.0):
    return g(eye(cx - gap / 2, cy, r, iris, look), eye(cx + gap / 2, cy, r, iris, look))


def happy_eyes(cx, cy, gap, r, width=LINE):
    """Closed, smiling eyes (^ ^)."""
    d = " ".join(f"M{x - r} {cy + r * 0.3} Q{x} {cy - r * 0.9} {x + r} {cy + r * 0.3}"
                 for x in (cx - gap / 2, cx + gap / 2))
    return path(d, stroke=INK, stroke_width=width, fill="none", stroke_linecap="round")


def sleepy_eyes(cx, cy, gap, r, width=LINE):
    """Half-lidded eyes: calm and kind."""
    parts = []
    for x in (cx - gap / 2, cx + gap / 2):
        parts.append(path(f"M{x - r} {cy} A{r} {r * 0.9} 0 0 0 {x + r} {cy}Z", fill=INK))
        parts.append(circle(x - r * 0.3, cy + r * 0.3, r * 0.22, fill=WHITE))
        parts.append(path(f"M{x - r * 1.1} {cy} L{x + r * 1.1} {cy}", stroke=INK,
                          stroke_width=width, stroke_linecap="round"))
    return g(*parts)


def blush(cx, cy, gap, r, colour=BLUSH, opacity=0.7):
    return g(ellipse(cx - gap / 2, cy, r, r * 0.6, fill=colour, opacity=opacity),
             ellipse(cx + gap / 2, cy, r, r * 0.6, fill=colour, opacity=opacity))


def smile(cx, cy, w, width=LINE):
    return path(f"M{cx - w / 2} {cy} Q{cx} {cy + w * 0.55} {cx + w / 2} {cy}", stroke=INK,
                stroke_width=width, fill="none", stroke_linecap="round")


def open_mouth(cx, cy, w, tongue="#ff7d9c", width=LINE):
    """An open, laughing mouth with a tongue."""
    h = w * 0.7
    shape = f"M{cx - w / 2} {cy} Q{cx} {cy + h * 1.5} {cx + w / 2} {cy} Z"
    return g(
        path(shape, fill="#8a3b5a", stroke=INK, stroke_width=width * 0.75, stroke_linejoin="round"),
        ellipse(cx, cy + h * 0.55, w * 0.24, h * 0.22, fill=tongue),
    )


def cat_mouth(cx, cy, w, width=LINE):
    """The little "ω" mouth."""
    s = w / 4
    d = (f"M{cx - 2 * s} {cy} Q{cx - s} {cy + s * 1.6} {cx} {cy} "
         f"Q{cx + s} {cy + s * 1.6} {cx + 2 * s} {cy}")
    return path(d, stroke=INK, stroke_width=width, fill="none", stroke_linecap="round",
                stroke_linejoin="round")


def fang_smile(cx, cy, w, width=LINE):
    return g(smile(cx, cy, w, width),
             path(f"M{cx + w * 0.12} {cy + w * 0.2} l{w * 0.1} {w * 0.28} l{w * 0.1} {-w * 0.22}Z",
                  fill=WHITE, stroke=INK, stroke_width=width * 0.5, stroke_linejoin="round"))
