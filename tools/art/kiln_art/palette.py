"""The game's colours: a cosy night-time studio with warm pastel monsters."""

INK = "#4a3453"          # every outline
INK_SOFT = "#7a5f86"     # inner lines, shadows of outlines
CREAM = "#fff6e6"
PAPER = "#fdebd3"
NIGHT = "#2d2850"
NIGHT_DEEP = "#1f1b3a"
NIGHT_SOFT = "#4a417a"
LAMP = "#ffd98a"
LAMP_SOFT = "#ffe9b8"
PINK = "#ff8fb1"
PINK_DEEP = "#e8608d"
MINT = "#8fe3c6"
MINT_DEEP = "#4fbf9b"
SKY = "#8cc8ff"
SKY_DEEP = "#5a9be6"
LEMON = "#ffe17a"
LEMON_DEEP = "#f0b93c"
LILAC = "#c8a8ff"
LILAC_DEEP = "#9a74e0"
PEACH = "#ffb98c"
PEACH_DEEP = "#f08a5a"
GREY = "#c9c1cf"
GREY_DEEP = "#9a90a3"
RED = "#ff6b6b"
WHITE = "#ffffff"
BLUSH = "#ff9fb8"

STROKE = 6  # outline width at full-screen scale; icons use their own


def shade(colour, factor):
    """A darker (factor < 1) or lighter (factor > 1) variant of a #rrggbb colour."""
    r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    if factor < 1:
        r, g, b = (int(c * factor) for c in (r, g, b))
    else:
        lift = factor - 1
        r, g, b = (int(c + (255 - c) * lift) for c in (r, g, b))
    return f"#{min(r, 255):02x}{min(g, 255):02x}{min(b, 255):02x}"
