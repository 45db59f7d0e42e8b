"""Items 13 to 24 and the unknown-item placeholder, drawn in a 160 x 160 frame."""
from .palette import INK, WHITE
from .props_first import o
from .shapes import sparkle, star
from .svg import circle, ellipse, g, path, polygon, rect


def board_game():
    """A hand-made board game: a ring of squares, a wooden die and pawns."""
    colours = ["#ff8fb1", "#8cc8ff", "#ffe17a", "#8fe3c6", "#c8a8ff", "#ffb98c"]
    squares = [rect(24 + (i % 5) * 22, 30 + (i // 5) * 22, 18, 18, 4, fill=colours[i % 6], **o(3))
               for i in range(20) if i // 5 in (0, 3) or i % 5 in (0, 4)]
    return g(
        rect(14, 20, 132, 110, 14, fill="#fdebd3", **o()),
        *squares,
        rect(96, 98, 38, 38, 8, fill="#f3d5b0", transform="rotate(12 115 117)", **o()),
        circle(108, 110, 4, fill=INK), circle(122, 124, 4, fill=INK), circle(115, 117, 4, fill=INK),
        path("M44 100 Q50 80 56 100Z", fill="#ff6b6b", **o(3)), circle(50, 82, 6, fill="#ff6b6b", **o(3)),
        path("M64 100 Q70 80 76 100Z", fill="#5a9be6", **o(3)), circle(70, 82, 6, fill="#5a9be6", **o(3)),
    )


def telescope():
    """A brass telescope on three legs."""
    brass = "#f0c14a"
    return g(
        path("M80 92 L40 150 M80 92 L120 150 M80 92 L80 152", stroke="#a8774a", stroke_width=7,
             stroke_linecap="round"),
        g(rect(30, 50, 100, 28, 10, fill=brass, **o()),
          rect(12, 54, 24, 20, 6, fill="#c9952a", **o()),
          rect(124, 46, 20, 36, 6, fill="#c9952a", **o()),
          rect(70, 50, 8, 28, 0, fill="#c9952a"),
          ellipse(60, 58, 20, 4, fill=WHITE, opacity=0.5),
          transform="rotate(-25 80 70)"),
        circle(80, 90, 8, fill="#7a6a8a", **o(4)),
        sparkle(136, 20, 10, "#ffe17a"), sparkle(112, 12, 6, "#ffe17a"),
    )


def world_map():
    """A browned parchment map of the surface and the underground, with a scribbled mark."""
    return g(
        path("M20 36 L140 28 L144 128 L24 136Z", fill="#f3d5b0", **o()),
        ellipse(20, 86, 10, 52, fill="#e0b880", **o()), ellipse(142, 78, 10, 52, fill="#e0b880", **o()),
        path("M44 52 Q60 40 74 54 Q70 70 52 68Z M90 46 Q114 40 118 60 Q104 74 92 62Z", fill="#8fe3c6", **o(3)),
        path("M34 88 L130 84", stroke="#a8774a", stroke_width=3, stroke_dasharray="6 4"),
        path("M50 104 Q70 96 86 108 Q80 122 58 120Z", fill="#c8a8ff", **o(3)),
        path("M104 100 L120 116 M120 100 L104 116", stroke="#ff6b6b", stroke_width=5, stroke_linecap="round"),
    )


def game_console():
    """A palm-sized game console with red and blue buttons."""
    return g(
        rect(18, 40, 124, 84, 30, fill="#f3f0f8", **o()),
        rect(48, 52, 64, 46, 8, fill="#3b3552", **o(4)),
        rect(54, 58, 52, 34, 4, fill="#6fe0d0"),
        path("M60 84 L70 72 L78 80 L90 66 L100 84Z", fill="#4fbf9b"),
        path("M34 82 L34 102 M24 92 L44 92", stroke="#4a4063", stroke_width=8, stroke_linecap="round"),
        circle(124, 84, 8, fill="#ff6b6b", **o(4)), circle(134, 100, 8, fill="#5a9be6", **o(4)),
        rect(62, 106, 14, 6, 3, fill="#9a90a3"), rect(84, 106, 14, 6, 3, fill="#9a90a3"),
    )


def drone_camera():
    """A small white camera with four propellers."""
    arms = path("M80 80 L34 46 M80 80 L126 46 M80 80 L34 112 M80 80 L126 112", stroke="#c9c1cf",
                stroke_width=8, stroke_linecap="round")
    props = g(*[ellipse(x, y, 22, 6, fill="#8cc8ff", opacity=0.85, **o(3)) for x, y in
                ((34, 42), (126, 42), (34, 108), (126, 108))])
    return g(
        path("M80 80 L34 46 M80 80 L126 46 M80 80 L34 112 M80 80 L126 112", stroke=INK,
             stroke_width=14, stroke_linecap="round"),
        arms, props,
        *[circle(x, y, 5, fill="#7a6a8a") for x, y in ((34, 46), (126, 46), (34, 112), (126, 112))],
        rect(52, 62, 56, 40, 14, fill=WHITE, **o()),
        circle(80, 104, 14, fill="#3b3552", **o(4)), circle(76, 100, 4, fill=WHITE),
        circle(98, 72, 4, fill="#ff6b6b"),
    )


def spicy_soup():
    """A bubbling red clay pot of fiery soup, a chili on the side."""
    return g(
        path("M58 40 Q50 28 58 16 M80 40 Q72 26 80 12 M102 40 Q94 28 102 16", fill="none", stroke="#d9d3e3",
             stroke_width=5, stroke_linecap="round"),
        ellipse(80, 66, 60, 16, fill="#ff4b3a", **o()),
        path("M20 66 Q22 130 80 134 Q138 130 140 66", fill="#a8503a", **o()),
        path("M24 86 Q80 100 136 86", fill="none", stroke="#d9704f", stroke_width=5),
        rect(8, 70, 18, 12, 5, fill="#a8503a", **o(4)), rect(134, 70, 18, 12, 5, fill="#a8503a", **o(4)),
        circle(60, 64, 6, fill="#ff8a70"), circle(96, 68, 5, fill="#ff8a70"),
        path("M112 130 Q136 120 148 140 Q128 150 112 130Z", fill="#ff3b30", **o(4)),
        path("M112 130 L104 124", stroke="#4fbf6b", stroke_width=5, stroke_linecap="round"),
    )


def crystal_ball():
    """A rainbow-glowing crystal ball on its stand."""
    rainbow = '<radialGradient id="crystal-glow" cx="0.4" cy="0.35" r="0.7"><stop offset="0" stop-color="#ffffff"/>' \
              '<stop offset="0.35" stop-color="#c8a8ff"/><stop offset="0.7" stop-color="#8cc8ff"/>' \
              '<stop offset="1" stop-color="#ff9ac8"/></radialGradient>'
    return g(
        f"<defs>{rainbow}</defs>",
        circle(80, 66, 58, fill="#c8a8ff", opacity=0.2),
        path("M40 120 L120 120 L132 146 L28 146Z", fill="#8a5ad6", **o()),
        ellipse(80, 120, 40, 10, fill="#f0c14a", **o(4)),
        circle(80, 70, 46, fill="url(#crystal-glow)", **o()),
        ellipse(64, 52, 12, 8, fill=WHITE, opacity=0.8, transform="rotate(-30 64 52)"),
        sparkle(132, 30, 10, "#ffe17a"), sparkle(26, 40, 7, "#ffe17a"),
    )


def plush_bear():
    """A brown teddy bear, one ear hanging loose, a red button on the chest."""
    fur, light = "#c58a5a", "#f3d5b0"
    return g(
        ellipse(80, 112, 40, 36, fill=fur, **o()),
        ellipse(80, 116, 22, 20, fill=light),
        circle(80, 106, 6, fill="#ff6b6b", **o(3)),
        ellipse(42, 112, 12, 18, fill=fur, **o()), ellipse(118, 112, 12, 18, fill=fur, **o()),
        ellipse(56, 142, 16, 10, fill=fur, **o()), ellipse(104, 142, 16, 10, fill=fur, **o()),
        circle(46, 34, 14, fill=fur, **o()),
        ellipse(122, 44, 13, 15, fill=fur, transform="rotate(50 122 44)", **o()),
        path("M112 36 L108 32 M116 46 L110 44", stroke=INK, stroke_width=2),
        circle(80, 60, 34, fill=fur, **o()),
        ellipse(80, 72, 14, 10, fill=light),
        ellipse(80, 68, 5, 4, fill=INK),
        circle(68, 56, 4, fill=INK), circle(92, 56, 4, fill=INK),
    )


def mirror_ball():
    """A silver ball covered in small mirrors."""
    clip = '<clipPath id="mirror-ball"><circle cx="80" cy="88" r="50"/></clipPath>'
    tiles = [rect(30 + c * 14, 38 + r * 14, 12, 12, 2, fill=("#e6e4f4", "#c9c1cf", "#ffffff", "#bfe8ff")[(r + c) % 4])
             for r in range(8) for c in range(8)]
    return g(
        f"<defs>{clip}</defs>",
        path("M80 8 L80 38", stroke=INK, stroke_width=4),
        g(rect(28, 36, 104, 104, 0, fill="#9a90a3"), *tiles, clip_path="url(#mirror-ball)"),
        circle(80, 88, 50, fill="none", **o()),
        sparkle(46, 60, 12), sparkle(132, 40, 10, "#ffe17a"), sparkle(26, 120, 8, "#ff9ac8"),
    )


def fireworks():
    """A big box of fireworks, sparklers sticking out, a water bucket beside it."""
    return g(
        path("M46 60 L40 20 M60 60 L62 16 M74 60 L84 22", stroke="#9a90a3", stroke_width=4),
        star(40, 18, 10, "#ffe17a", stroke=3), star(62, 14, 9, "#ff9ac8", stroke=3), star(84, 20, 9, "#8cc8ff", stroke=3),
        rect(20, 58, 80, 80, 8, fill="#ff6b6b", **o()),
        rect(20, 58, 80, 18, 6, fill="#e8608d", **o()),
        star(60, 106, 16, "#ffe17a", stroke=4),
        path("M108 100 L144 100 L138 146 L114 146Z", fill="#8cc8ff", **o()),
        path("M108 100 Q126 78 144 100", fill="none", **o(4)),
        ellipse(126, 104, 14, 4, fill="#bfe8ff"),
    )


def crown():
    """A golden crown with one red jewel."""
    return g(
        path("M24 120 L18 52 L50 80 L80 36 L110 80 L142 52 L136 120Z", fill="#ffd34a", **o()),
        rect(22, 112, 116, 24, 6, fill="#f0b93c", **o()),
        circle(18, 50, 8, fill="#ffd34a", **o(4)), circle(80, 34, 8, fill="#ffd34a", **o(4)),
        circle(142, 50, 8, fill="#ffd34a", **o(4)),
        polygon([(80, 84), (96, 100), (80, 116), (64, 100)], fill="#ff4b5c", **o(4)),
        path("M74 92 L80 86", stroke=WHITE, stroke_width=3, stroke_linecap="round"),
        circle(44, 124, 4, fill=WHITE, opacity=0.8), circle(116, 124, 4, fill=WHITE, opacity=0.8),
        sparkle(140, 20, 10, "#ffe17a"),
    )


def throne():
    """The demon lord's chair: black stone, gold edges, horns on the armrests."""
    stone, gold = "#3b3552", "#f0c14a"
    return g(
        path("M42 100 L42 24 Q80 4 118 24 L118 100Z", fill=stone, **o()),
        path("M52 92 L52 32 Q80 18 108 32 L108 92", fill="none", stroke=gold, stroke_width=4),
        path("M66 24 Q56 6 44 10 Q56 14 58 30Z M94 24 Q104 6 116 10 Q104 14 102 30Z", fill="#efe4d2", **o(3)),
        rect(30, 96, 100, 26, 8, fill="#8a5ad6", **o()),
        rect(24, 80, 24, 60, 8, fill=stone, **o()), rect(112, 80, 24, 60, 8, fill=stone, **o()),
        path("M24 84 Q8 70 14 56 Q22 70 36 78Z M136 84 Q152 70 146 56 Q138 70 124 78Z", fill="#efe4d2", **o(3)),
        rect(36, 120, 88, 24, 4, fill=stone, **o()),
        path("M36 124 L124 124", stroke=gold, stroke_width=4),
        circle(80, 50, 8, fill="#ff4b5c", **o(3)),
    )


def unknown():
    """A grey wrapped box with a question mark: an item not yet known."""
    grey, deep = "#c9c1cf", "#9a90a3"
    return g(
        rect(30, 60, 100, 80, 10, fill=grey, **o()),
        rect(22, 44, 116, 26, 8, fill="#ddd7e2", **o()),
        rect(72, 44, 16, 96, 0, fill=deep, **o(4)),
        path("M80 44 Q50 10 44 34 Q46 46 80 44 Q114 46 116 34 Q110 10 80 44Z", fill=deep, **o(4)),
        path("M56 90 Q56 76 68 76 Q80 76 80 88 Q80 96 70 100 L70 108", fill="none", stroke=WHITE,
             stroke_width=6, stroke_linecap="round", transform="translate(36 4)"),
        circle(106, 124, 4, fill=WHITE),
    )
