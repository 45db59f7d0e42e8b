"""Story stills (700 x 500): one per chapter and one per digest, cast from the same figures."""
from . import characters, items, scenes
from .palette import INK, WHITE
from .scenery import vignette
from .shapes import heart, sparkle
from .svg import document, g, path, rect

W, H = 700, 500


def cast(character_id, x, feet, height, flip=False):
    """A character standing with its feet at (x, feet), `height` tall."""
    scale = height / 800
    mirror = " scale(-1 1)" if flip else ""
    return g(characters.figure(character_id),
             transform=f"translate({x:.1f} {feet - 760 * scale:.1f}){mirror} scale({scale:.4f}) translate(-300 0)")


def prop(item_id, x, y, size, rotate=0):
    scale = size / 160
    return g(items.prop(item_id),
             transform=f"translate({x} {y}) rotate({rotate}) scale({scale:.4f}) translate(-80 -80)")


def letter(x, y, size):
    """A sealed envelope."""
    s = size
    return g(rect(x - s, y - s * 0.65, s * 2, s * 1.3, 8, fill=WHITE, stroke=INK, stroke_width=4),
             path(f"M{x - s} {y - s * 0.65} L{x} {y + s * 0.1} L{x + s} {y - s * 0.65}", fill="none",
                  stroke=INK, stroke_width=4),
             heart(x, y + s * 0.05, s * 0.25, "#8a5ad6", stroke=3))


def twinkles(*points):
    return g(*[sparkle(x, y, s, "#fff2c0") for x, y, s in points])


# chapter id: (scene, figures and props in drawing order)
CHAPTERS = {
    1: (scenes.studio, [cast(1, 330, 470, 300), prop(1, 520, 360, 180)]),
    2: (scenes.workshop, [cast(2, 260, 470, 320), cast(1, 500, 470, 190)]),
    3: (scenes.dark_room, [cast(3, 330, 470, 330), prop(5, 140, 400, 120, -10)]),
    4: (scenes.mine, [cast(4, 350, 470, 320), twinkles((120, 300, 16), (600, 280, 12))]),
    5: (scenes.cosy_room, [cast(5, 280, 480, 380), cast(1, 540, 470, 170)]),
    6: (scenes.stage, [cast(6, 350, 460, 330), twinkles((140, 200, 14), (560, 160, 18), (600, 330, 10))]),
    7: (scenes.cavern_sky, [cast(7, 350, 420, 340), prop(17, 560, 150, 110, 10)]),
    8: (scenes.studio, [cast(8, 340, 470, 300), prop(20, 560, 380, 110), cast(1, 130, 470, 160)]),
    9: (scenes.night_radio, [cast(9, 330, 480, 340), prop(1, 540, 380, 150)]),
    10: (scenes.studio, [cast(10, 350, 470, 330), prop(13, 570, 400, 120)]),
    11: (scenes.garden, [cast(11, 330, 470, 340), prop(10, 560, 400, 120)]),
    12: (scenes.ice_cave, [cast(12, 330, 480, 330), prop(12, 560, 400, 120)]),
    13: (scenes.cosy_room, [cast(2, 170, 470, 230), cast(1, 330, 470, 170), cast(4, 510, 470, 230),
                            prop(15, 350, 230, 160, -6), prop(14, 620, 330, 110)]),
    14: (scenes.lake, [cast(13, 350, 480, 340), twinkles((150, 120, 14), (560, 90, 12))]),
    15: (scenes.surface, [cast(14, 330, 490, 380), cast(1, 330, 160, 110), cast(6, 420, 170, 90)]),
    16: (scenes.castle, [cast(3, 200, 480, 230), cast(1, 460, 480, 170), letter(350, 300, 60)]),
    17: (scenes.studio, [cast(15, 330, 470, 330), prop(16, 560, 400, 120)]),
    18: (scenes.throne_room, [cast(16, 350, 470, 330), prop(23, 350, 120, 90),
                              cast(1, 120, 480, 150), cast(3, 590, 480, 170)]),
}

# digest id: (scene, figures and props); each digest is one character with its special item
DIGESTS = {
    1: (scenes.studio, [cast(1, 260, 470, 290), prop(3, 500, 370, 200)]),
    2: (scenes.workshop, [cast(2, 240, 470, 300), prop(9, 500, 390, 200)]),
    3: (scenes.dark_room, [cast(3, 260, 470, 320), prop(5, 520, 360, 190, 8)]),
    4: (scenes.mine, [cast(4, 250, 470, 300), prop(15, 500, 360, 200, -8)]),
    5: (scenes.cosy_room, [cast(5, 260, 480, 360), prop(7, 540, 380, 170)]),
    6: (scenes.stage, [cast(6, 260, 460, 300), prop(21, 500, 150, 170)]),
    7: (scenes.cavern_sky, [cast(7, 260, 430, 320), prop(17, 520, 200, 180, 12)]),
    8: (scenes.studio, [cast(8, 250, 470, 300), prop(20, 510, 370, 190)]),
    9: (scenes.night_radio, [cast(9, 240, 480, 330), prop(14, 520, 370, 200)]),
    10: (scenes.studio, [cast(10, 250, 470, 320), prop(13, 530, 380, 190)]),
    11: (scenes.garden, [cast(11, 250, 470, 320), prop(10, 520, 380, 190)]),
    12: (scenes.ice_cave, [cast(12, 250, 480, 320), prop(12, 520, 370, 200)]),
    13: (scenes.lake, [cast(13, 260, 480, 330), prop(8, 530, 360, 180, -12)]),
    14: (scenes.surface, [cast(14, 250, 490, 340), prop(6, 520, 330, 180, 10)]),
    15: (scenes.studio, [cast(15, 250, 470, 320), prop(18, 520, 380, 190)]),
    16: (scenes.throne_room, [cast(16, 250, 470, 320), prop(24, 510, 360, 220)]),
}


def still(name, scene, figures):
    return document(W, H, scene(W, H), *figures, vignette(f"{name}-vignette", W, H, 0.35),
                    rect(0, 0, W, H, fill="none", stroke=INK, stroke_width=6))


def all_pieces():
    out = [(f"Images/Main/main_{i:03d}", still(f"main{i}", *CHAPTERS[i])) for i in CHAPTERS]
    out += [(f"Images/Digest/digest_{i:03d}", still(f"digest{i}", *DIGESTS[i])) for i in DIGESTS]
    return out
