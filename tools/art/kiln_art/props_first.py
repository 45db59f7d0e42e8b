"""Items 1 to 12 as props drawn in a 160 x 160 frame."""
from .palette import INK, WHITE
from .parts import outline
from .shapes import heart, sparkle
from .svg import circle, ellipse, g, path, polygon, rect

W = 5  # outline width of the item icons


def o(width=W):
    return outline(width)


def old_microphone():
    """A dented silver stand microphone, its cord mended with black tape."""
    return g(
        ellipse(80, 140, 40, 10, fill="#7a6a8a", **o()),
        rect(75, 76, 10, 64, 4, fill="#9a90a3", **o()),
        path("M85 132 Q120 130 126 110 Q130 92 146 96", fill="none", stroke=INK, stroke_width=6,
             stroke_linecap="round"),
        rect(118, 102, 16, 12, 3, fill="#3b3552", transform="rotate(-30 126 108)"),
        rect(62, 62, 36, 22, 6, fill="#c9c1cf", **o()),
        circle(80, 42, 28, fill="#dfe3ee", **o()),
        path("M58 34 L102 34 M54 46 L106 46 M62 58 L98 58 M70 16 L70 68 M80 14 L80 70 M90 16 L90 68",
             stroke="#9a90a3", stroke_width=2.5),
        path("M96 24 Q86 32 98 40", fill="none", stroke="#7a6a8a", stroke_width=4, stroke_linecap="round"),
        ellipse(68, 30, 7, 5, fill=WHITE, opacity=0.7),
    )


def cushion():
    """A big, round-cornered chick-yellow cushion that sinks in with a puff."""
    fill, seam = "#ffe17a", "#f0b93c"
    return g(
        path("M30 44 Q80 30 130 44 Q146 80 130 122 Q80 136 30 122 Q14 80 30 44Z", fill=fill, **o()),
        path("M30 44 Q80 60 130 44 M30 122 Q80 104 130 122", fill="none", stroke=seam, stroke_width=3),
        path("M80 72 L80 42 M80 92 L80 126 M70 82 L24 82 M90 82 L136 82", stroke=seam, stroke_width=3,
             opacity=0.8),
        circle(80, 82, 9, fill=seam, **o(4)),
        ellipse(52, 60, 14, 7, fill="#ffffff", opacity=0.6, transform="rotate(-15 52 60)"),
        *[polygon([(x, y), (x + dx * 12, y - 6), (x + dx * 8, y + 8)], fill=fill, **o(4))
          for x, y, dx in ((30, 44, -1), (130, 44, 1), (30, 122, -1), (130, 122, 1))],
    )


def rice_ball():
    """A rice ball bigger than a hand, wrapped in nori."""
    return g(
        path("M80 18 Q96 18 118 56 Q142 100 136 122 Q130 142 80 142 Q30 142 24 122 Q18 100 42 56 "
             "Q64 18 80 18Z", fill=WHITE, **o()),
        path("M50 100 L110 100 L114 142 Q80 144 46 142Z", fill="#2f4a3a", **o()),
        circle(66, 60, 3, fill="#e6e0ea"), circle(94, 72, 3, fill="#e6e0ea"), circle(74, 84, 3, fill="#e6e0ea"),
        ellipse(60, 46, 8, 12, fill="#f4f0f8", transform="rotate(30 60 46)"),
    )


def cards():
    """Playing cards fanned out: red and blue backs, one face up."""
    def card(rotation, back):
        return g(rect(50, 30, 60, 90, 8, fill=back, **o()),
                 rect(58, 38, 44, 74, 5, fill="none", stroke=WHITE, stroke_width=3),
                 transform=f"rotate({rotation} 80 130)")
    return g(
        card(-28, "#ff6b6b"), card(-10, "#5a9be6"),
        g(rect(50, 30, 60, 90, 8, fill=WHITE, **o()),
          heart(80, 76, 18, "#ff6b6b", stroke=4),
          polygon([(110, 38), (110, 30), (102, 30)], fill="#e6e0ea"),
          transform="rotate(14 80 130)"),
    )


def ghost_story_book():
    """A thick black book with gold on the cover, a little ghost peeking out."""
    return g(
        path("M34 36 L118 28 L126 124 L42 134Z", fill="#fdebd3", **o()),
        path("M28 40 L112 32 L118 128 L34 138Z", fill="#3b3552", **o()),
        path("M40 50 L102 44 L106 118 L46 124Z", fill="none", stroke="#f0c14a", stroke_width=3),
        path("M74 64 Q92 62 92 82 L94 102 Q88 98 84 104 Q80 98 74 104 Q70 98 64 104 L62 84 Q60 66 74 64Z",
             fill=WHITE, **o(3)),
        circle(71, 80, 3, fill=INK), circle(83, 79, 3, fill=INK),
        sparkle(124, 24, 9, "#f0c14a"),
    )


def kendama():
    """A wooden kendama with a red ball."""
    wood = "#e0b27a"
    return g(
        rect(72, 70, 16, 76, 6, fill=wood, **o()),
        rect(36, 66, 88, 22, 10, fill=wood, **o()),
        path("M36 70 Q30 56 40 56 L40 66 M124 70 Q130 56 120 56 L120 66", fill=wood, **o(4)),
        polygon([(80, 40), (72, 66), (88, 66)], fill=wood, **o(4)),
        path("M92 100 Q120 110 112 70", fill="none", stroke="#7a6a8a", stroke_width=2.5),
        circle(108, 44, 26, fill="#ff6b6b", **o()),
        path("M86 36 Q108 50 130 38", fill="none", stroke=WHITE, stroke_width=3, opacity=0.8),
        ellipse(100, 32, 7, 5, fill=WHITE, opacity=0.7),
    )


def yarn():
    """A rainbow-gradient ball of yarn with two wooden needles."""
    bands = ["#ff8fb1", "#ffb98c", "#ffe17a", "#8fe3c6", "#8cc8ff", "#c8a8ff"]
    return g(
        path("M30 140 L120 24 M48 146 L136 40", stroke="#c9a062", stroke_width=8, stroke_linecap="round"),
        circle(117, 28, 7, fill="#c9a062", **o(3)), circle(133, 44, 7, fill="#c9a062", **o(3)),
        '<defs><clipPath id="yarn-ball"><circle cx="76" cy="92" r="46"/></clipPath></defs>',
        g(circle(76, 92, 46, fill=bands[0]),
          *[path(f"M20 {40 + i * 18} Q76 {70 + i * 18} 132 {36 + i * 18}", fill="none",
                 stroke=bands[i % 6], stroke_width=14) for i in range(7)],
          *[path(f"M{44 + i * 18} 40 Q{58 + i * 18} 92 {40 + i * 18} 144", fill="none",
                 stroke=WHITE, stroke_width=2, opacity=0.5) for i in range(4)],
          clip_path="url(#yarn-ball)"),
        circle(76, 92, 46, fill="none", **o()),
        path("M40 128 Q20 140 30 150", fill="none", stroke=bands[5], stroke_width=5, stroke_linecap="round"),
    )


def ukulele():
    """A light-brown four-string ukulele with a braided strap."""
    wood = "#e7ad6d"
    return g(
        g(rect(72, 10, 16, 70, 4, fill="#a8774a", **o()),
          rect(68, 4, 24, 20, 6, fill="#a8774a", **o()),
          path("M56 140 Q36 140 36 116 Q36 100 50 94 Q42 82 56 72 Q68 64 80 72 Q92 64 104 72 Q118 82 110 94 "
               "Q124 100 124 116 Q124 140 104 140Z", fill=wood, **o()),
          circle(80, 104, 12, fill="#5a3a2a", **o(3)),
          rect(66, 124, 28, 8, 3, fill="#5a3a2a"),
          path("M75 20 L75 128 M78.5 20 L78.5 128 M82 20 L82 128 M85.5 20 L85.5 128", stroke=WHITE,
               stroke_width=1.2),
          transform="rotate(24 80 90)"),
        path("M22 40 Q10 80 40 120", fill="none", stroke="#ff8fb1", stroke_width=6, stroke_dasharray="6 4",
             stroke_linecap="round"),
    )


def hot_plate():
    """A big square hot plate with a pancake on it and its lid beside."""
    return g(
        ellipse(120, 50, 30, 30, fill="#c9c1cf", **o()), circle(120, 50, 7, fill="#7a6a8a", **o(3)),
        rect(14, 80, 132, 56, 12, fill="#ffb98c", **o()),
        rect(8, 96, 12, 20, 4, fill="#7a6a8a", **o(4)), rect(140, 96, 12, 20, 4, fill="#7a6a8a", **o(4)),
        rect(26, 74, 108, 36, 8, fill="#4a4063", **o()),
        ellipse(70, 90, 30, 12, fill="#f0b060", **o(4)), ellipse(70, 88, 22, 7, fill="#ffd79a"),
        circle(30, 124, 5, fill="#ff6b6b"), circle(46, 124, 5, fill="#9a90a3"),
        path("M104 80 Q100 70 106 62 M116 82 Q112 72 118 64", fill="none", stroke=WHITE, stroke_width=3,
             stroke_linecap="round", opacity=0.8),
    )


def flower_pot():
    """A clay pot with one mysterious seed sprouting."""
    return g(
        path("M40 80 L120 80 L108 142 L52 142Z", fill="#e0875a", **o()),
        rect(32, 70, 96, 20, 6, fill="#f0a070", **o()),
        ellipse(80, 74, 40, 6, fill="#7a5a46"),
        path("M80 72 Q78 50 82 36", fill="none", stroke="#4fbf6b", stroke_width=5, stroke_linecap="round"),
        path("M82 46 Q100 26 118 34 Q104 54 82 46Z", fill="#7fd17a", **o(4)),
        path("M80 54 Q60 36 44 44 Q58 62 80 54Z", fill="#7fd17a", **o(4)),
        ellipse(122, 120, 10, 14, fill="#c98a52", transform="rotate(30 122 120)", **o(4)),
        sparkle(134, 100, 8, "#ffe17a"),
    )


def dumbbells():
    """Two round pink dumbbells."""
    def bell(x, y, r):
        return g(rect(x - 22, y - 6, 44, 12, 5, fill="#c9c1cf", **o(4)),
                 circle(x - 26, y, r, fill="#ff8fb1", **o()), circle(x + 26, y, r, fill="#ff8fb1", **o()),
                 ellipse(x - 30, y - r * 0.4, r * 0.35, r * 0.22, fill=WHITE, opacity=0.6),
                 ellipse(x + 22, y - r * 0.4, r * 0.35, r * 0.22, fill=WHITE, opacity=0.6))
    return g(bell(72, 104, 20), g(bell(86, 58, 16), transform="rotate(-18 86 58)"))


def shaved_ice_machine():
    """A penguin-shaped hand-cranked shaved-ice maker with a cup of ice below."""
    return g(
        path("M80 10 L80 26 M80 14 L104 14", stroke=INK, stroke_width=5, stroke_linecap="round"),
        circle(106, 14, 6, fill="#ff6b6b", **o(3)),
        ellipse(80, 70, 46, 52, fill="#4a5a8a", **o()),
        ellipse(80, 78, 32, 40, fill=WHITE, **o(4)),
        circle(68, 52, 5, fill=INK), circle(92, 52, 5, fill=INK),
        polygon([(74, 62), (86, 62), (80, 70)], fill="#f0b93c", **o(3)),
        path("M50 130 L110 130 L100 152 L60 152Z", fill="#8cc8ff", **o()),
        path("M52 130 Q60 104 80 108 Q100 104 108 130Z", fill=WHITE, **o(4)),
        path("M62 118 Q72 110 80 118", fill="none", stroke="#ff6b6b", stroke_width=5, stroke_linecap="round"),
    )
