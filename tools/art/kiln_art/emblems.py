"""The monster of each rank, as a small emblem in a 100 x 100 box (centre 50, 50)."""
from .palette import INK, WHITE
from .parts import outline
from .shapes import sparkle, star
from .svg import circle, ellipse, g, path, polygon


def o(width=4):
    return outline(width)


def dot_eyes(cx, cy, gap, r=5, colour=INK):
    return g(circle(cx - gap / 2, cy, r, fill=colour), circle(cx + gap / 2, cy, r, fill=colour),
             circle(cx - gap / 2 - r * 0.3, cy - r * 0.35, r * 0.4, fill=WHITE),
             circle(cx + gap / 2 - r * 0.3, cy - r * 0.35, r * 0.4, fill=WHITE))


def slime():
    return g(path("M50 14 Q58 32 72 38 Q88 48 88 66 Q88 86 50 86 Q12 86 12 66 Q12 48 28 38 Q42 32 50 14Z",
                  fill="#8fd8ff", **o()), dot_eyes(50, 62, 22), ellipse(32, 50, 5, 9, fill=WHITE, opacity=0.6))


def goblin():
    return g(polygon([(24, 46), (2, 30), (22, 62)], fill="#9fd77a", **o()),
             polygon([(76, 46), (98, 30), (78, 62)], fill="#9fd77a", **o()),
             circle(50, 54, 30, fill="#9fd77a", **o()), dot_eyes(50, 52, 22),
             path("M40 68 Q50 74 60 68", fill="none", **o(3)))


def ghost():
    return g(path("M50 14 Q80 14 80 46 L82 84 Q74 78 68 86 Q60 78 50 86 Q40 78 32 86 Q26 78 18 84 L20 46 "
                  "Q20 14 50 14Z", fill="#fbf8ff", **o()), dot_eyes(50, 46, 22), ellipse(50, 62, 4, 5, fill=INK))


def kobold():
    return g(ellipse(22, 44, 10, 22, fill="#9a6440", transform="rotate(20 22 44)", **o()),
             ellipse(78, 44, 10, 22, fill="#9a6440", transform="rotate(-20 78 44)", **o()),
             circle(50, 52, 30, fill="#c58a5a", **o()), ellipse(50, 66, 15, 11, fill="#f3d5b0"),
             ellipse(50, 60, 6, 4, fill=INK), dot_eyes(50, 46, 24))


def troll():
    return g(path("M16 80 Q10 30 50 22 Q90 30 84 80Z", fill="#a9b99a", **o()), ellipse(50, 56, 11, 9, fill="#93a583", **o(3)),
             dot_eyes(50, 42, 28, 4), polygon([(38, 72), (41, 62), (44, 72)], fill=WHITE, **o(2)),
             polygon([(56, 72), (59, 62), (62, 72)], fill=WHITE, **o(2)))


def pixie():
    wings = [ellipse(x, y, 26, 10, fill="#cfefff", transform=f"rotate({r} {x} {y})", **o(3)) for x, y, r in
             ((28, 40, -30), (30, 62, 25), (72, 40, 30), (70, 62, -25))]
    return g(*wings, ellipse(50, 52, 8, 22, fill="#ff9ac8", **o()), sparkle(50, 18, 10, "#ffe17a"))


def harpy():
    return g(path("M20 80 Q20 30 76 16 Q66 30 80 34 Q64 44 78 52 Q60 60 70 70 Q48 72 20 80Z", fill="#8cc8ff", **o()),
             path("M26 74 Q44 48 70 26", fill="none", stroke="#5a9be6", stroke_width=3))


def garuda():
    return g(path("M14 40 Q30 20 50 22 Q70 20 86 40 Q70 36 66 44 Z", fill="#ff8f6b", **o()),
             circle(50, 54, 26, fill="#ffc857", **o()), polygon([(44, 60), (56, 60), (50, 80)], fill="#f08a3c", **o(3)),
             dot_eyes(50, 50, 22, 4))


def pegasus():
    return g(path("M18 70 Q10 36 40 26 Q36 40 50 40 Q44 50 58 52 Q48 62 60 66 Q40 76 18 70Z", fill=WHITE, **o()),
             star(70, 32, 14, "#ffe17a", stroke=3), sparkle(80, 70, 8, "#c8a8ff"))


def chimera():
    mane = [circle(50 + 30 * c, 52 + 30 * s, 10, fill="#f08a3c", **o(3)) for c, s in
            ((1, 0), (0.7, 0.7), (0, 1), (-0.7, 0.7), (-1, 0), (-0.7, -0.7), (0, -1), (0.7, -0.7))]
    return g(*mane, circle(50, 52, 26, fill="#ffc857", **o()), dot_eyes(50, 48, 20, 4),
             polygon([(46, 58), (54, 58), (50, 63)], fill=INK))


def behemoth():
    return g(path("M26 40 Q6 34 8 14 Q20 30 34 30Z M74 40 Q94 34 92 14 Q80 30 66 30Z", fill="#efe4d2", **o()),
             path("M20 52 Q20 28 50 28 Q80 28 80 52 Q80 84 50 84 Q20 84 20 52Z", fill="#8a6a9a", **o()),
             ellipse(50, 68, 16, 10, fill="#b08ac0"), dot_eyes(50, 48, 24, 4, "#ffe17a"))


def goliath():
    return g(path("M38 86 L44 40 L56 40 L62 86Z", fill="#a8774a", **o()),
             path("M22 40 Q22 12 50 12 Q78 12 78 40 Z", fill="#c9c1cf", **o()),
             *[circle(x, 28, 4, fill="#9a90a3") for x in (36, 50, 64)])


def titan():
    return g(polygon([(6, 86), (36, 26), (50, 40), (66, 16), (94, 86)], fill="#9a90a3", **o()),
             polygon([(58, 30), (66, 16), (74, 32)], fill=WHITE), dot_eyes(50, 62, 22, 4))


def atlas():
    return g(circle(50, 52, 32, fill="#8cc8ff", **o()),
             path("M26 38 Q40 30 46 44 Q36 54 26 48Z M58 60 Q74 52 78 66 Q66 78 58 70Z", fill="#7fd17a", **o(3)),
             ellipse(50, 52, 44, 12, fill="none", stroke="#f0c14a", stroke_width=5,
                     transform="rotate(-20 50 52)"))


def drake():
    return g(polygon([(30, 30), (24, 8), (40, 24)], fill="#efe4d2", **o(3)),
             polygon([(62, 24), (74, 6), (72, 30)], fill="#efe4d2", **o(3)),
             path("M16 60 Q16 24 50 24 Q84 24 86 56 L92 70 Q70 84 50 82 Q16 82 16 60Z", fill="#7fd17a", **o()),
             dot_eyes(44, 50, 26, 4), circle(80, 64, 2.5, fill=INK))


def hydra():
    heads = []
    for x, top in ((24, 26), (50, 14), (76, 26)):
        heads.append(path(f"M{x} 88 Q{x - 4} {top + 40} {x} {top + 12}", fill="none", stroke=INK, stroke_width=16,
                          stroke_linecap="round"))
        heads.append(path(f"M{x} 88 Q{x - 4} {top + 40} {x} {top + 12}", fill="none", stroke="#4fcfb6", stroke_width=9,
                          stroke_linecap="round"))
        heads.append(ellipse(x, top + 8, 11, 9, fill="#4fcfb6", **o(3)))
        heads.append(circle(x - 4, top + 6, 2.5, fill=INK))
        heads.append(circle(x + 4, top + 6, 2.5, fill=INK))
    return g(*heads)


def dragon():
    return g(path("M28 34 Q16 16 22 6 Q32 20 40 28Z M72 34 Q84 16 78 6 Q68 20 60 28Z", fill="#efe4d2", **o(3)),
             circle(50, 54, 30, fill="#ff7b6b", **o()), ellipse(50, 68, 18, 11, fill="#ff9a8a"),
             dot_eyes(50, 48, 24, 5), circle(44, 68, 2.5, fill=INK), circle(56, 68, 2.5, fill=INK),
             path("M12 30 Q6 46 16 54 Q14 40 24 36Z M88 30 Q94 46 84 54 Q86 40 76 36Z", fill="#e0505a", **o(3)))


def demon_lord():
    return g(path("M30 40 Q10 30 14 10 Q24 24 36 28Z M70 40 Q90 30 86 10 Q76 24 64 28Z", fill="#efe4d2", **o()),
             path("M20 80 L16 36 L34 52 L50 28 L66 52 L84 36 L80 80Z", fill="#ffd34a", **o()),
             polygon([(50, 52), (58, 62), (50, 72), (42, 62)], fill="#8a5ad6", **o(3)))


RANK_EMBLEMS = [slime, goblin, ghost, kobold, troll, pixie, harpy, garuda, pegasus, chimera,
                behemoth, goliath, titan, atlas, drake, hydra, dragon, demon_lord]
