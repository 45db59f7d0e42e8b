"""The sixteen monster streamers: full pictures (600 x 800) and round icons (160 x 160)."""
from . import monsters_first as first
from . import monsters_second as second
from .palette import INK, WHITE, shade
from .shapes import soft_shadow
from .svg import circle, document, g

# id: (drawing, accent colour, the head's centre and radius in the full picture, for the icon)
CHARACTERS = {
    1: (first.slime, "#8fd8ff", (300, 500, 240)),
    2: (first.goblin, "#ffa552", (300, 370, 220)),
    3: (first.ghost, "#b07cff", (300, 340, 210)),
    4: (first.kobold, "#ff6b6b", (300, 370, 210)),
    5: (first.troll, "#6fb85a", (300, 420, 230)),
    6: (first.pixie, "#ff9ac8", (300, 300, 200)),
    7: (first.harpy, "#8cc8ff", (300, 320, 200)),
    8: (first.mimic, "#f0c14a", (300, 450, 240)),
    9: (second.vampire, "#d6364f", (300, 320, 200)),
    10: (second.chimera, "#ffc857", (340, 390, 250)),
    11: (second.mandrake, "#7fd17a", (300, 330, 220)),
    12: (second.yeti, "#8cd8ff", (300, 360, 210)),
    13: (second.mermaid, "#4fcfb6", (300, 270, 190)),
    14: (second.golem, "#5fe3a1", (300, 270, 200)),
    15: (second.dragon, "#ff7b6b", (300, 340, 210)),
    16: (second.demon_lord, "#8a5ad6", (300, 310, 210)),
}

DETAIL_SIZE = (600, 800)
ICON_SIZE = 160


def figure(character_id):
    """The character standing on its shadow, in the 600 x 800 frame (for stills to place)."""
    draw = CHARACTERS[character_id][0]
    return g(soft_shadow(300, 748, 200, 22), draw())


def accent(character_id):
    return CHARACTERS[character_id][1]


def detail(character_id):
    return document(*DETAIL_SIZE, figure(character_id))


def icon(character_id):
    _, colour, (cx, cy, r) = CHARACTERS[character_id]
    half = ICON_SIZE / 2
    inner = half - 8
    scale = inner / r
    clip = f"icon-{character_id}"
    return document(
        ICON_SIZE, ICON_SIZE,
        circle(half, half, inner, fill=shade(colour, 1.45)),
        g(circle(half, half + inner * 0.95, inner * 0.9, fill=shade(colour, 1.2)),
          g(CHARACTERS[character_id][0](),
            transform=f"translate({half - cx * scale:.2f} {half - cy * scale:.2f}) scale({scale:.4f})"),
          clip_path=f"url(#{clip})"),
        circle(half, half, inner, fill="none", stroke=INK, stroke_width=6),
        circle(half, half, inner - 5, fill="none", stroke=WHITE, stroke_width=3, opacity=0.6),
        defs=[f'<clipPath id="{clip}"><circle cx="{half}" cy="{half}" r="{inner - 2}"/></clipPath>'],
    )


def all_pieces():
    out = []
    for character_id in CHARACTERS:
        out.append((f"Images/Character/Detail/character_{character_id:03d}", detail(character_id)))
        out.append((f"Images/Character/Icon/character_{character_id:03d}", icon(character_id)))
    return out
