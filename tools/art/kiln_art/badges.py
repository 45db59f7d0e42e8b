"""Rank badges (140 x 140): the rank's monster on a medal that grows grander with the rank."""
from .emblems import RANK_EMBLEMS
from .palette import INK, WHITE, shade
from .shapes import star, star_points
from .svg import circle, document, g, polygon

SIZE = 140
# ranks 1-6 bronze, 7-12 silver, 13-17 gold, 18 the demon lord's own
TIERS = [(range(1, 7), "#ffb98c"), (range(7, 13), "#bfd4ff"), (range(13, 18), "#ffd34a"), (range(18, 19), "#b48cff")]


def tier_of(rank):
    for index, (ranks, colour) in enumerate(TIERS):
        if rank in ranks:
            return index, colour
    raise ValueError(f"no badge tier for rank {rank}")


def medal(tier, colour):
    c = SIZE / 2
    if tier == 0:
        return g(circle(c, c, 62, fill=shade(colour, 0.8), stroke=INK, stroke_width=6),
                 circle(c, c - 3, 56, fill=colour, stroke=INK, stroke_width=4))
    if tier == 1:
        points = [(c + 64 * x, c + 64 * y) for x, y in
                  ((0, -1), (0.87, -0.5), (0.87, 0.5), (0, 1), (-0.87, 0.5), (-0.87, -0.5))]
        return g(polygon(points, fill=shade(colour, 0.8), stroke=INK, stroke_width=6, stroke_linejoin="round"),
                 circle(c, c, 50, fill=colour, stroke=INK, stroke_width=4))
    burst = polygon(star_points(c, c, 68, 54, count=12), fill=shade(colour, 0.85), stroke=INK, stroke_width=5,
                    stroke_linejoin="round")
    ring = circle(c, c, 48, fill=colour, stroke=INK, stroke_width=4)
    if tier == 2:
        return g(burst, ring)
    return g(polygon(star_points(c, c, 70, 50, count=8, rotation=-67.5), fill="#ffd34a", stroke=INK,
                     stroke_width=5, stroke_linejoin="round"), burst, ring)


def pips(rank, tier):
    """Small stars under the emblem: the rank's place within its tier."""
    first = TIERS[tier][0].start
    count = rank - first + 1
    if tier == 3:
        return ""
    span = 12
    x0 = SIZE / 2 - (count - 1) * span / 2
    return g(*[star(x0 + i * span, 110, 6.5, "#fff2c0", stroke=2.5) for i in range(count)])


def badge(rank):
    tier, colour = tier_of(rank)
    emblem = RANK_EMBLEMS[rank - 1]()
    return document(
        SIZE, SIZE,
        medal(tier, colour),
        circle(SIZE / 2, SIZE / 2 - 6, 42, fill=WHITE, opacity=0.45),
        g(emblem, transform=f"translate({SIZE / 2 - 42} {SIZE / 2 - 50}) scale(0.84)"),
        pips(rank, tier),
    )


def all_pieces():
    return [(f"Images/UI/Common/header/rank-{rank:02d}", badge(rank)) for rank in range(1, 19)]
