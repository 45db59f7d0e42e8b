"""Places of the underground agency, drawn to any size (w x h): stills and backgrounds share them."""
from . import palette as p
from .palette import INK, WHITE, shade
from .scenery import (ceiling_stars, crystal, mushroom, planks, rock_wall, sky, string_lights,
                      window_round)
from .shapes import cloud, moon, sparkle, star
from .svg import circle, ellipse, g, path, polygon, rect


def studio(w, h, on_air=False):
    """The agency's little studio: cave wall, garlands, a ring light, a monitor and a rug."""
    floor = h * 0.74
    lamp = p.RED if on_air else "#7a5f86"
    return g(
        rock_wall(w, floor, "#3d3566", seed=1),
        rect(w * 0.06, h * 0.1, w * 0.88, floor - h * 0.1, 24, fill="#4a417a", opacity=0.6),
        string_lights(0, w, h * 0.06, h * 0.05, 11, size=w * 0.011),
        circle(w * 0.18, h * 0.42, w * 0.1, fill="none", stroke=p.LAMP_SOFT, stroke_width=w * 0.018),
        circle(w * 0.18, h * 0.42, w * 0.13, fill=p.LAMP, opacity=0.12),
        path(f"M{w * 0.18} {h * 0.42 + w * 0.1} L{w * 0.18} {floor}", stroke=INK, stroke_width=w * 0.01),
        rect(w * 0.64, h * 0.26, w * 0.26, h * 0.2, 12, fill="#2a2448", stroke=INK, stroke_width=5),
        rect(w * 0.66, h * 0.28, w * 0.22, h * 0.16, 6, fill="#8cc8ff" if on_air else "#5a9be6",
             opacity=0.8 if on_air else 0.5),
        circle(w * 0.5, h * 0.14, w * 0.05, fill=lamp, stroke=INK, stroke_width=5),
        circle(w * 0.5, h * 0.14, w * 0.09, fill=lamp, opacity=0.25 if on_air else 0),
        planks(0, floor, w, h - floor, "#8a6a5a"),
        ellipse(w * 0.5, floor + (h - floor) * 0.5, w * 0.42, (h - floor) * 0.32, fill="#e8608d", opacity=0.55),
        ellipse(w * 0.5, floor + (h - floor) * 0.5, w * 0.36, (h - floor) * 0.24, fill="none",
                stroke=p.LAMP_SOFT, stroke_width=4, stroke_dasharray="12 10", opacity=0.7),
    )


def workshop(w, h):
    """ギギ's corner: a pegboard of tools above a workbench."""
    floor = h * 0.76
    holes = "".join(circle(x, y, 3, fill="#6a5040") for x in range(int(w * 0.1), int(w * 0.9), 28)
                    for y in range(int(h * 0.12), int(h * 0.5), 28))
    return g(
        rect(0, 0, w, floor, fill="#6a4a6a"),
        rect(w * 0.08, h * 0.08, w * 0.84, h * 0.46, 14, fill="#c9a062", stroke=INK, stroke_width=5),
        holes,
        path(f"M{w * 0.2} {h * 0.15} L{w * 0.2} {h * 0.4}", stroke="#dfe3ee", stroke_width=14, stroke_linecap="round"),
        circle(w * 0.2, h * 0.14, 16, fill="none", stroke="#dfe3ee", stroke_width=10),
        rect(w * 0.3, h * 0.16, 60, 24, 6, fill="#ff6b6b", stroke=INK, stroke_width=4),
        path(f"M{w * 0.34} {h * 0.21} L{w * 0.34} {h * 0.42}", stroke="#a8774a", stroke_width=10),
        circle(w * 0.75, h * 0.3, 30, fill="#ffe17a", stroke=INK, stroke_width=4),
        string_lights(0, w, h * 0.04, h * 0.03, 9, size=w * 0.01),
        rect(0, floor - h * 0.08, w, h * 0.08, 0, fill="#a8774a", stroke=INK, stroke_width=5),
        planks(0, floor, w, h - floor, "#7a5a4a"),
    )


def dark_room(w, h):
    """A dim room for ghost stories: one candle, long shadows."""
    return g(
        sky("darkroom", w, h, "#1f1b3a", "#342c5a"),
        rect(0, h * 0.78, w, h * 0.22, fill="#2a2448"),
        circle(w * 0.82, h * 0.55, w * 0.22, fill=p.LAMP, opacity=0.12),
        rect(w * 0.8, h * 0.5, w * 0.04, h * 0.12, 4, fill=WHITE, stroke=INK, stroke_width=3),
        path(f"M{w * 0.82} {h * 0.5} Q{w * 0.8} {h * 0.46} {w * 0.82} {h * 0.42} Q{w * 0.84} {h * 0.46} "
             f"{w * 0.82} {h * 0.5}Z", fill=p.LAMP),
        *[path(f"M{x} {h * 0.1} Q{x + 20} {h * 0.3} {x} {h * 0.5}", fill="none", stroke="#4a417a",
               stroke_width=10, stroke_linecap="round", opacity=0.6) for x in (w * 0.1, w * 0.3, w * 0.55)],
    )


def mine(w, h):
    """The underground mine: rails, beams and crystals that glow."""
    floor = h * 0.78
    return g(
        rock_wall(w, h, "#4a3a5a", seed=4),
        path(f"M{w * 0.2} {floor} L{w * 0.2} {h * 0.15} L{w * 0.8} {h * 0.15} L{w * 0.8} {floor}",
             fill="none", stroke="#a8774a", stroke_width=w * 0.04),
        path(f"M{w * 0.2} {floor} L{w * 0.2} {h * 0.15} L{w * 0.8} {h * 0.15} L{w * 0.8} {floor}",
             fill="none", stroke=INK, stroke_width=3),
        rect(0, floor, w, h - floor, fill="#5a4660"),
        path(f"M{w * 0.3} {h} L{w * 0.45} {floor} M{w * 0.7} {h} L{w * 0.55} {floor}", stroke="#9a90a3", stroke_width=8),
        *[rect(w * 0.3 + i * w * 0.02, floor + (h - floor) * (0.2 + i * 0.2), w * 0.4 - i * w * 0.04, 8, 0,
               fill="#8a6a5a") for i in range(4)],
        crystal(w * 0.1, floor, w * 0.08, "#8fe3c6"), crystal(w * 0.9, floor + 10, w * 0.1, "#c8a8ff"),
        crystal(w * 0.33, h * 0.15, w * 0.04, "#8cc8ff", rotate=180),
        circle(w * 0.5, h * 0.25, 10, fill=p.LAMP, stroke=INK, stroke_width=3),
        circle(w * 0.5, h * 0.25, 40, fill=p.LAMP, opacity=0.2),
    )


def cosy_room(w, h):
    """A warm room with a round window onto the glowing-mushroom street."""
    floor = h * 0.76
    street = g(rect(0, 0, w, h, fill="#2d2850"), ceiling_stars(w, h * 0.5, 30, seed=5),
               mushroom(w * 0.4, h * 0.5, w * 0.05, p.PINK), mushroom(w * 0.62, h * 0.48, w * 0.035, p.MINT))
    return g(
        rect(0, 0, w, floor, fill="#f3c9a8"),
        path(" ".join(f"M{x} 0 L{x} {floor}" for x in range(0, int(w), 40)), stroke="#eab894", stroke_width=14),
        window_round(w * 0.5, h * 0.33, min(w, h) * 0.2, street),
        string_lights(w * 0.05, w * 0.95, h * 0.08, h * 0.03, 9, size=w * 0.01),
        planks(0, floor, w, h - floor, "#b07a5a"),
        ellipse(w * 0.5, floor + (h - floor) * 0.55, w * 0.4, (h - floor) * 0.3, fill="#8fe3c6", opacity=0.6),
        rect(w * 0.84, h * 0.45, w * 0.1, floor - h * 0.45, 8, fill="#a8774a", stroke=INK, stroke_width=4),
        circle(w * 0.89, h * 0.42, w * 0.05, fill="#7fd17a", stroke=INK, stroke_width=4),
    )


def low_bookcase(x, y, w, h):
    """A low bookcase along the wall whose top is a place to stand: two rows of books."""
    books = []
    colours = (p.PINK, p.SKY, p.MINT, p.LAMP, "#c8a8ff", "#ff9a6b")
    for row in range(2):
        bx = x + 14
        top = y + 14 + row * (h - 20) / 2
        shelf = (h - 20) / 2 - 12
        i = row * 3
        while bx < x + w - 30:
            bw = 16 + (i * 7) % 12
            bh = shelf * (0.7 + ((i * 5) % 4) * 0.1)
            books.append(rect(bx, top + shelf - bh, bw, bh, 3, fill=colours[i % len(colours)],
                              stroke=INK, stroke_width=3))
            bx += bw + 3 + (8 if i % 5 == 4 else 0)
            i += 1
    return g(
        rect(x, y, w, h, 10, fill="#a8774a", stroke=INK, stroke_width=5),
        rect(x + 8, y + 8, w - 16, h - 16, 6, fill="#7a5238"),
        *books,
        rect(x + 8, y + h / 2 - 3, w - 16, 8, 2, fill="#a8774a", stroke=INK, stroke_width=3),
        rect(x - 6, y - 8, w + 12, 18, 8, fill="#c8915e", stroke=INK, stroke_width=5),
    )


def wall_shelf(x, y, w):
    """A floating shelf board on two brackets."""
    return g(
        path(f"M{x + 20} {y + 14} l0 30 l24 -30Z M{x + w - 20} {y + 14} l0 30 l-24 -30Z", fill="#a8774a",
             stroke=INK, stroke_width=4, stroke_linejoin="round"),
        rect(x, y, w, 16, 6, fill="#c8915e", stroke=INK, stroke_width=5),
    )


def pendant_lamp(x, top, y, r):
    """A lamp hung from the ceiling: cord, a domed shade and its warm pool of light."""
    return g(
        circle(x, y + r * 0.6, r * 2.1, fill=p.LAMP, opacity=0.09),
        circle(x, y + r * 0.6, r * 1.4, fill=p.LAMP, opacity=0.16),
        path(f"M{x} {top} L{x} {y - r * 0.7}", stroke=INK, stroke_width=4),
        circle(x, y + r * 0.35, r * 0.32, fill=p.LAMP_SOFT, stroke=INK, stroke_width=3),
        path(f"M{x - r} {y + r * 0.3} Q{x - r} {y - r * 0.75} {x} {y - r * 0.75} Q{x + r} {y - r * 0.75} "
             f"{x + r} {y + r * 0.3}Z", fill=p.PINK, stroke=INK, stroke_width=5, stroke_linejoin="round"),
        path(f"M{x - r * 0.6} {y - r * 0.2} Q{x - r * 0.4} {y - r * 0.55} {x - r * 0.05} {y - r * 0.6}",
             fill="none", stroke=WHITE, stroke_width=4, stroke_linecap="round", opacity=0.7),
    )


def agency_room(w, h):
    """Home: the agency's room, with places for the characters all over it (see the home layout):
    the rug in front, the floor behind it, two low bookcases, the round window's sill and a wall
    shelf, under a hanging lamp."""
    floor = 800
    street = g(rect(0, 0, w, h, fill="#2d2850"), ceiling_stars(w, h * 0.5, 30, seed=5),
               mushroom(w * 0.42, 560, 34, p.PINK), mushroom(w * 0.6, 575, 24, p.MINT))
    return g(
        rect(0, 0, w, floor, fill="#f3c9a8"),
        path(" ".join(f"M{x} 0 L{x} {floor}" for x in range(0, int(w), 40)), stroke="#eab894", stroke_width=14),
        rect(0, floor - 46, w, 46, fill="#e0a882"),
        rect(0, floor - 50, w, 8, fill="#c8915e"),
        window_round(w / 2, 440, 140, street),
        rect(w / 2 - 170, 584, 340, 22, 8, fill="#c8915e", stroke=INK, stroke_width=5),
        pendant_lamp(578, 150, 330, 42),
        wall_shelf(22, 450, 130),
        planks(0, floor, w, h - floor, "#b07a5a", rows=6),
        low_bookcase(12, 690, 250, 130),
        low_bookcase(488, 690, 250, 130),
        ellipse(w / 2, 1085, 350, 80, fill="#8fe3c6", opacity=0.6),
        ellipse(w / 2, 1085, 310, 60, fill="none", stroke=WHITE, stroke_width=4, stroke_dasharray="14 12",
                opacity=0.6),
    )


def stage(w, h):
    """A small stage under spotlights and mirror-ball glitter."""
    floor = h * 0.72
    beams = "".join(polygon([(x, 0), (x + w * 0.06, 0), (x + w * 0.2 * d, floor), (x - w * 0.1 * d, floor)],
                            fill=c, opacity=0.18)
                    for x, d, c in ((w * 0.15, 1, p.PINK), (w * 0.8, -1, p.SKY), (w * 0.47, 0.3, p.LAMP)))
    dots = "".join(circle(w * ((i * 37) % 100) / 100, h * ((i * 53) % 70) / 100, 4,
                          fill=(p.PINK, p.LAMP, p.MINT, p.SKY)[i % 4], opacity=0.7) for i in range(40))
    return g(
        sky("stage", w, h, "#241e45", "#4a2a6a"), beams, dots,
        path(f"M0 0 Q{w * 0.12} {h * 0.35} 0 {h * 0.8}Z M{w} 0 Q{w * 0.88} {h * 0.35} {w} {h * 0.8}Z",
             fill="#e8608d", stroke=INK, stroke_width=5),
        rect(0, floor, w, h - floor, fill="#6a4a8a"),
        rect(0, floor, w, 14, fill="#f0c14a", stroke=INK, stroke_width=4),
    )


def cavern_sky(w, h):
    """The great cavern: a ceiling of glowing stones above drifting mist."""
    return g(
        sky("cavern", w, h, "#2d2850", "#8a6ab0"),
        ceiling_stars(w, h * 0.6, int(w * h / 2500), seed=7),
        cloud(w * 0.2, h * 0.7, w * 0.35, "#c8a8ff", opacity=0.6),
        cloud(w * 0.75, h * 0.8, w * 0.45, "#e6d8ff", opacity=0.7),
        cloud(w * 0.5, h * 0.95, w * 0.6, WHITE, opacity=0.8),
    )


def night_radio(w, h):
    """Late night: a desk lamp, a radio microphone, the ceiling stones dim."""
    return g(
        sky("nightradio", w, h, "#161330", "#2d2850"),
        ceiling_stars(w, h * 0.5, 40, seed=9, colour="#c8d8ff"),
        moon(w * 0.82, h * 0.2, min(w, h) * 0.08, "#fff2c0", glow="#fff2c0"),
        rect(0, h * 0.8, w, h * 0.2, fill="#3b3552"),
        rect(0, h * 0.8, w, 10, fill="#5a4a7a"),
        circle(w * 0.15, h * 0.55, w * 0.15, fill=p.LAMP, opacity=0.12),
    )


def garden(w, h):
    """The underground garden: rows of soil and mushrooms that glow."""
    floor = h * 0.6
    return g(
        sky("garden", w, h, "#3d3566", "#5a4a8a"),
        ceiling_stars(w, h * 0.4, 30, seed=11),
        rect(0, floor, w, h - floor, fill="#7a5a46"),
        *[path(f"M0 {floor + i * (h - floor) / 4} Q{w / 2} {floor + i * (h - floor) / 4 - 14} {w} "
               f"{floor + i * (h - floor) / 4}", fill="none", stroke="#5a4034", stroke_width=8) for i in range(1, 4)],
        mushroom(w * 0.1, floor + 10, w * 0.05, p.PINK), mushroom(w * 0.88, floor + 20, w * 0.06, p.MINT),
        mushroom(w * 0.78, floor + 6, w * 0.03, p.LEMON),
        *[path(f"M{x} {floor + 30} Q{x - 10} {floor + 10} {x - 4} {floor}", fill="none", stroke="#7fd17a",
               stroke_width=6, stroke_linecap="round") for x in range(40, int(w), 90)],
    )


def ice_cave(w, h):
    """An icy cave, cool blue, with icicles."""
    icicles = "".join(polygon([(x, 0), (x + 24, 0), (x + 12, 40 + (x * 7) % 60)], fill="#e6f6ff",
                              stroke=INK, stroke_width=3) for x in range(0, int(w), 44))
    return g(
        sky("ice", w, h, "#8cc8ff", "#e6f6ff"),
        icicles,
        ellipse(w * 0.5, h * 0.95, w * 0.7, h * 0.2, fill=WHITE),
        crystal(w * 0.1, h * 0.85, w * 0.06, "#bfe8ff"), crystal(w * 0.9, h * 0.86, w * 0.07, "#bfe8ff"),
        *[sparkle(w * f, h * t, 8) for f, t in ((0.2, 0.3), (0.7, 0.2), (0.85, 0.5), (0.35, 0.6))],
    )


def surface(w, h):
    """The surface: blue sky, a warm sun, green hills and small houses."""
    houses = "".join(g(rect(x, h * 0.62, 40, 34, 0, fill=c, stroke=INK, stroke_width=3),
                       polygon([(x - 6, h * 0.62), (x + 20, h * 0.62 - 24), (x + 46, h * 0.62)], fill="#ff8f6b",
                               stroke=INK, stroke_width=3))
                     for x, c in ((w * 0.62, "#fff6e6"), (w * 0.72, "#ffe17a"), (w * 0.82, "#fff6e6")))
    return g(
        sky("surface", w, h, "#8cc8ff", "#e6f6ff"),
        circle(w * 0.15, h * 0.18, min(w, h) * 0.09, fill="#ffe17a", stroke=INK, stroke_width=4),
        circle(w * 0.15, h * 0.18, min(w, h) * 0.14, fill="#ffe17a", opacity=0.3),
        cloud(w * 0.55, h * 0.2, w * 0.2, WHITE), cloud(w * 0.85, h * 0.32, w * 0.16, WHITE),
        ellipse(w * 0.25, h * 0.85, w * 0.6, h * 0.3, fill="#9fd77a", stroke=INK, stroke_width=4),
        houses,
        ellipse(w * 0.8, h * 0.9, w * 0.5, h * 0.28, fill="#7fc765", stroke=INK, stroke_width=4),
    )


def lake(w, h):
    """The underground lake: still water that mirrors the ceiling stones."""
    water = h * 0.55
    return g(
        sky("lakesky", w, h, "#1f1b3a", "#3d3566"),
        ceiling_stars(w, water, 40, seed=14),
        rect(0, water, w, h - water, fill="#2f6a8a"),
        *[path(f"M{w * f} {water + h * t} l{w * 0.12} 0", stroke="#8fd8ff", stroke_width=4,
               stroke_linecap="round", opacity=0.6) for f, t in ((0.1, 0.1), (0.6, 0.08), (0.3, 0.25), (0.75, 0.3))],
        crystal(w * 0.08, water + 8, w * 0.07, "#8fe3c6"), crystal(w * 0.92, water + 8, w * 0.06, "#c8a8ff"),
    )


def castle(w, h):
    """The demon lord's castle on its crag, under a purple dusk."""
    base = h * 0.7
    towers = "".join(g(rect(x - tw / 2, base - th, tw, th, 0, fill="#3b3552", stroke=INK, stroke_width=4),
                       polygon([(x - tw * 0.7, base - th), (x, base - th - tw * 1.2), (x + tw * 0.7, base - th)],
                               fill="#8a5ad6", stroke=INK, stroke_width=4),
                       rect(x - 6, base - th * 0.7, 12, 18, 6, fill=p.LAMP))
                     for x, tw, th in ((w * 0.35, w * 0.08, h * 0.3), (w * 0.5, w * 0.11, h * 0.45),
                                       (w * 0.65, w * 0.08, h * 0.32)))
    return g(
        sky("castlesky", w, h, "#2d2850", "#c87ab0"),
        ceiling_stars(w, h * 0.4, 25, seed=16),
        moon(w * 0.82, h * 0.18, min(w, h) * 0.07, "#fff2c0", glow="#fff2c0"),
        towers,
        path(f"M0 {h} L0 {base + 20} Q{w * 0.25} {base - 10} {w * 0.5} {base} Q{w * 0.75} {base + 10} {w} "
             f"{base - 10} L{w} {h}Z", fill="#4a3a5a", stroke=INK, stroke_width=4),
    )


def throne_room(w, h):
    """Inside the castle: pillars, banners and a long red carpet."""
    floor = h * 0.7
    pillars = "".join(rect(x, h * 0.05, w * 0.07, floor - h * 0.05, 0, fill="#5a4a7a", stroke=INK, stroke_width=4)
                      for x in (w * 0.05, w * 0.25, w * 0.68, w * 0.88))
    banners = "".join(path(f"M{x} {h * 0.1} L{x + w * 0.08} {h * 0.1} L{x + w * 0.08} {h * 0.4} L{x + w * 0.04} "
                           f"{h * 0.34} L{x} {h * 0.4}Z", fill="#8a5ad6", stroke=INK, stroke_width=4)
                      for x in (w * 0.37, w * 0.55))
    return g(
        rect(0, 0, w, floor, fill="#3d3566"), pillars, banners,
        star(w * 0.41, h * 0.22, w * 0.025, p.LEMON, stroke=2), star(w * 0.59, h * 0.22, w * 0.025, p.LEMON, stroke=2),
        rect(0, floor, w, h - floor, fill="#2a2448"),
        polygon([(w * 0.42, floor), (w * 0.58, floor), (w * 0.75, h), (w * 0.25, h)], fill="#d6364f",
                stroke=INK, stroke_width=4),
    )


def shop_front(w, h):
    """The item shop: a striped awning over shelves of goods."""
    stripes = "".join(rect(x, 0, w / 12, h * 0.12, 0, fill=p.PINK if i % 2 == 0 else p.CREAM)
                      for i, x in enumerate(x * w / 12 for x in range(12)))
    scallops = "".join(path(f"M{x} {h * 0.12} Q{x + w / 24} {h * 0.16} {x + w / 12} {h * 0.12}",
                            fill=p.PINK if i % 2 == 0 else p.CREAM, stroke=INK, stroke_width=3)
                       for i, x in enumerate(x * w / 12 for x in range(12)))
    shelves = "".join(rect(w * 0.06, h * y, w * 0.88, 16, 4, fill="#a8774a", stroke=INK, stroke_width=4)
                      for y in (0.38, 0.58, 0.78))
    goods = "".join(rect(w * (0.1 + 0.11 * i), h * y - 40 - (i % 3) * 8, 50, 40 + (i % 3) * 8, 8,
                         fill=(p.SKY, p.LEMON, p.MINT, p.LILAC, p.PEACH)[(i + int(y * 10)) % 5],
                         stroke=INK, stroke_width=3, opacity=0.85)
                    for y in (0.38, 0.58, 0.78) for i in range(8))
    return g(rect(0, 0, w, h, fill="#5a3f6a"), rect(w * 0.04, h * 0.14, w * 0.92, h * 0.8, 20, fill="#6a4a7a"),
             goods, shelves, stripes, scallops, string_lights(0, w, h * 0.17, h * 0.02, 10, size=w * 0.01))


def library(w, h):
    """The archive: tall shelves of books and film cans, lamp-lit."""
    books = []
    for row, y in enumerate((0.2, 0.4, 0.6, 0.8)):
        x = w * 0.06
        i = 0
        while x < w * 0.92:
            bw = 20 + (i * 13 + row * 7) % 18
            bh = 60 + (i * 17 + row * 5) % 30
            colour = (p.PINK, p.SKY, p.LEMON, p.MINT, p.LILAC, p.PEACH)[(i + row) % 6]
            books.append(rect(x, h * y - bh, bw, bh, 4, fill=colour, stroke=INK, stroke_width=3))
            x += bw + 4
            i += 1
        books.append(rect(w * 0.04, h * y, w * 0.92, 16, 4, fill="#a8774a", stroke=INK, stroke_width=4))
    return g(rect(0, 0, w, h, fill="#3d3566"), rect(w * 0.03, h * 0.04, w * 0.94, h * 0.9, 16, fill="#2a2448"),
             *books)
