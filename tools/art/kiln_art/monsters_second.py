"""Characters 9 to 16, each drawn after its description, in a 600 x 800 frame standing on y = 745."""
from . import face
from .palette import INK, WHITE
from .parts import blob, chibi_head, fluffy, gloss, outline, oval, thick_line
from .shapes import sparkle
from .svg import circle, ellipse, g, path, polygon, rect

SKIN = "#ffe4d2"
ROOT_HAIR = "#b49c86"


def vampire():
    """ノクト: a pale vampire boy with red eyes, a black cape lined in red and a lace parasol."""
    pale, hair, cape, lining = "#eef0ff", "#3b3552", "#2b2538", "#d6364f"
    lace = "".join(circle(410 + 120 * c, 160 + 120 * s, 8, fill=WHITE, opacity=0.8)
                   for c, s in ((-0.9, 0.2), (-0.6, -0.3), (-0.2, -0.55), (0.2, -0.55),
                                (0.6, -0.3), (0.9, 0.2)))
    return g(
        thick_line("M410 150 L420 600", "#6a5a78", 8),
        blob("M270 170 Q280 30 410 30 Q540 30 550 170 Q527 150 512 172 Q490 148 468 172 "
             "Q446 148 424 172 Q402 148 380 172 Q358 148 336 172 Q314 148 292 172 Q280 158 270 170Z", cape),
        lace,
        blob("M200 430 Q90 600 80 745 L520 745 Q510 600 400 430Z", cape),
        blob("M210 460 Q140 600 140 730 L460 730 Q460 600 390 460Z", lining, width=6),
        oval(255, 735, 34, 18, INK), oval(345, 735, 34, 18, INK),
        blob("M250 450 L350 450 L365 730 L235 730Z", "#4a4063"),
        blob("M270 450 L330 450 L300 560Z", WHITE, width=6),
        polygon([(300, 470), (286, 486), (314, 486)], fill=lining),
        circle(420, 590, 26, fill=pale, **outline()),
        blob("M200 440 L160 360 L260 430Z", cape, width=6), blob("M400 440 L440 360 L340 430Z", cape, width=6),
        polygon([(170, 300), (130, 250), (190, 340)], fill=pale, **outline(6)),
        polygon([(430, 300), (470, 250), (410, 340)], fill=pale, **outline(6)),
        chibi_head(300, 320, 135, pale),
        blob("M165 320 Q170 185 300 180 Q430 185 435 320 L410 270 L380 310 L350 250 L320 300 "
             "L290 240 L260 300 L230 250 L200 310Z", hair),
        face.eyes(300, 345, 116, 24, iris="#d6364f"),
        face.blush(300, 392, 190, 20, opacity=0.5),
        face.fang_smile(300, 400, 46, width=6),
    )


def chimera():
    """トリオ: a golden lion, a white goat with a bow tie and a green snake, one body."""
    gold, mane, goat, horn, snake = "#ffc857", "#f08a3c", "#fbf6ee", "#d9c7a5", "#7fd17a"
    snake_head = g(
        thick_line("M460 620 Q560 580 530 480 Q500 400 520 330", snake, 44),
        oval(520, 300, 56, 44, snake),
        face.eyes(520, 290, 50, 12),
        path("M520 336 L520 356 L510 366 M520 356 L530 366", fill="none", stroke="#ff6b6b", stroke_width=5,
             stroke_linecap="round"),
        transform="translate(10 -40)")
    goat_head = g(
        blob("M110 330 Q60 260 110 240 Q150 240 140 300", horn, width=7),
        blob("M210 330 Q260 260 210 240 Q170 240 180 300", horn, width=7),
        oval(92, 360, 34, 15, goat, rotate=-30),
        oval(160, 390, 80, 90, goat),
        face.sleepy_eyes(160, 390, 70, 13, width=5),
        ellipse(160, 440, 24, 16, fill="#ffd7e0", **outline(5)),
        blob("M150 470 L120 450 L120 500 Z M170 470 L200 450 L200 500 Z", "#ff6b6b", width=6),
        circle(160, 475, 12, fill="#ff6b6b", **outline(6)),
        transform="translate(-40 -70)")
    lion_head = g(
        fluffy(330, 390, 165, 155, mane, bumps=14, depth=0.1),
        oval(330, 400, 118, 110, gold),
        circle(240, 300, 30, fill=gold, **outline()), circle(420, 300, 30, fill=gold, **outline()),
        oval(330, 440, 50, 36, "#fff0c8", width=0),
        face.eyes(330, 385, 110, 24),
        polygon([(318, 420), (342, 420), (330, 434)], fill=INK, **outline(4)),
        face.cat_mouth(330, 440, 50),
        face.blush(330, 430, 170, 20),
        transform="translate(20 20)")
    return g(
        snake_head,
        oval(200, 720, 34, 26, gold), oval(270, 730, 34, 26, gold),
        oval(340, 730, 34, 26, gold), oval(410, 720, 34, 26, gold),
        oval(305, 610, 200, 120, gold),
        oval(300, 640, 110, 60, "#ffe09a", width=0),
        goat_head, lion_head,
    )


def mandrake():
    """マンドラ: a white radish-bodied mandrake with big leaves on its head and a watering can."""
    body, leaf, can = "#fbf3ea", "#7fd17a", "#8cc8ff"
    leaves = g(*[blob(d, leaf) for d in (
        "M300 250 Q180 200 170 60 Q280 90 300 250Z",
        "M300 250 Q420 200 430 60 Q320 90 300 250Z",
        "M300 250 Q260 120 300 20 Q340 120 300 250Z")])
    veins = path("M300 240 Q220 170 190 90 M300 240 Q380 170 410 90 M300 240 L300 60", fill="none",
                 stroke="#4fbf6b", stroke_width=5)
    return g(
        leaves, veins,
        g(blob("M-60 -40 L40 -40 L50 50 Q0 62 -50 50Z", can),
          thick_line("M45 -20 L110 -70", can, 16), blob("M100 -90 L130 -60 L118 -48 L88 -78Z", can, width=6),
          path("M-40 -40 Q-10 -90 30 -40", fill="none", **outline(9)),
          transform="translate(480 560)"),
        path("M300 740 L296 770 M270 720 L250 752 M330 720 L352 750", stroke=ROOT_HAIR,
             stroke_width=6, stroke_linecap="round"),
        blob("M300 230 C450 230 482 380 462 480 C442 600 362 690 300 742 C238 690 158 600 138 480 "
             "C118 380 150 230 300 230Z", body),
        path("M180 560 Q200 570 214 560 M390 600 Q404 610 420 600 M240 660 Q256 668 270 660",
             fill="none", stroke="#e6d8c8", stroke_width=6, stroke_linecap="round"),
        thick_line("M150 480 Q100 520 110 580", body, 18),
        thick_line("M450 480 Q470 540 440 570", body, 18),
        face.eyes(300, 400, 120, 24),
        face.blush(300, 450, 190, 24),
        oval(300, 470, 16, 20, "#8a3b5a", width=6),
    )



def yeti():
    """ユキ: a fluffy white yeti in a light-blue scarf, the tip of the nose a little blue."""
    fur, shadow, scarf, mask = "#ffffff", "#e6e4f4", "#8cd8ff", "#e3ecff"
    return g(
        oval(220, 735, 60, 26, shadow), oval(380, 735, 60, 26, shadow),
        fluffy(300, 580, 190, 170, fur, bumps=18),
        oval(300, 610, 110, 100, shadow, width=0),
        fluffy(120, 560, 50, 90, fur, bumps=9), fluffy(480, 560, 50, 90, fur, bumps=9),
        rect(170, 450, 260, 56, 28, fill=scarf, **outline()),
        blob("M340 480 L390 480 L400 640 L336 640Z", scarf),
        path("M346 640 L346 662 M362 640 L362 664 M378 640 L378 662 M394 640 L394 660", stroke=INK,
             stroke_width=6, stroke_linecap="round"),
        path("M200 465 L220 495 M250 465 L270 495 M300 465 L320 495", stroke="#5ab8e8", stroke_width=6),
        fluffy(300, 330, 170, 145, fur, bumps=16),
        oval(300, 370, 112, 86, mask),
        face.eyes(300, 350, 110, 22),
        oval(300, 390, 24, 17, "#bfd4ff", width=5),
        ellipse(300, 382, 16, 8, fill="#6fb0ff"),
        face.cat_mouth(300, 414, 44, width=6),
        face.blush(300, 402, 170, 20),
        sparkle(100, 240, 16, "#bfe8ff"), sparkle(500, 200, 12, "#bfe8ff"), sparkle(520, 400, 9, "#bfe8ff"),
    )


def mermaid():
    """ミナモ: a mermaid with a blue-green tail, riding a round water tank on wheels."""
    hair, tail, glass, water = "#b9a6ff", "#4fcfb6", "#d8f4ff", "#8fd8ff"
    tank_clip = '<clipPath id="minamo-tank"><circle cx="300" cy="520" r="200"/></clipPath>'
    return g(
        el_defs(tank_clip),
        rect(160, 690, 280, 30, 12, fill="#c9a062", **outline()),
        circle(210, 736, 28, fill="#7a6a8a", **outline()), circle(390, 736, 28, fill="#7a6a8a", **outline()),
        circle(210, 736, 9, fill=WHITE), circle(390, 736, 9, fill=WHITE),
        circle(300, 520, 200, fill=glass, opacity=0.55),
        g(rect(80, 400, 440, 340, fill=water, opacity=0.85),
          thick_line("M260 400 Q210 540 300 610 Q370 650 390 590", tail, 56),
          blob("M380 600 Q440 540 460 600 Q440 640 470 680 Q410 660 380 620Z", tail),
          circle(180, 560, 12, fill=WHITE, opacity=0.7), circle(200, 500, 8, fill=WHITE, opacity=0.7),
          circle(420, 480, 10, fill=WHITE, opacity=0.7),
          clip_path="url(#minamo-tank)"),
        circle(300, 520, 200, fill="none", **outline()),
        gloss(190, 470, 20, 60, rotate=20, opacity=0.6),
        blob("M160 380 C150 480 200 490 240 470 L360 470 C400 490 450 480 440 380Z", hair),
        oval(300, 400, 150, 28, "#e6f6ff"),
        oval(210, 392, 34, 22, SKIN, rotate=-10), oval(390, 392, 34, 22, SKIN, rotate=10),
        chibi_head(300, 260, 130, SKIN),
        blob("M172 250 Q190 140 300 134 Q410 140 428 250 Q380 200 340 240 Q310 190 280 236 "
             "Q230 200 172 250Z", hair),
        g(blob("M-36 20 Q0 -44 36 20Z", WHITE, width=6),
          path("M-20 14 L-8 -16 M0 16 L0 -22 M20 14 L8 -16", stroke="#d9c7d9", stroke_width=4),
          transform="translate(410 170) rotate(25)"),
        face.eyes(300, 280, 110, 24),
        face.blush(300, 326, 180, 20),
        face.smile(300, 334, 50),
        circle(480, 300, 14, fill=WHITE, fill_opacity=0.3, **outline(4)),
        circle(510, 250, 9, fill=WHITE, fill_opacity=0.3, **outline(4)),
    )


def el_defs(text):
    return f"<defs>{text}</defs>"


def golem():
    """ゴロ: stacked grey stone blocks, a glowing green gem in the chest, a flower on the head."""
    stone, dark, gem = "#bdb8c8", "#a29cb0", "#5fe3a1"
    return g(
        rect(200, 650, 80, 90, 16, fill=dark, **outline()), rect(320, 650, 80, 90, 16, fill=dark, **outline()),
        rect(70, 420, 90, 200, 24, fill=dark, **outline()), rect(440, 420, 90, 200, 24, fill=dark, **outline()),
        rect(150, 390, 300, 280, 32, fill=stone, **outline()),
        path("M180 600 L210 570 L240 590 M400 440 L420 470", fill="none", stroke=dark, stroke_width=6,
             stroke_linecap="round"),
        circle(300, 520, 70, fill=gem, opacity=0.25),
        polygon([(300, 470), (340, 520), (300, 570), (260, 520)], fill=gem, **outline(7)),
        polygon([(300, 484), (318, 512), (300, 512)], fill=WHITE, opacity=0.7),
        rect(190, 180, 220, 200, 36, fill=stone, **outline()),
        path("M210 220 L240 240 M380 330 L360 350", fill="none", stroke=dark, stroke_width=6, stroke_linecap="round"),
        thick_line("M300 180 Q296 140 306 110", "#7fd17a", 8),
        oval(330, 140, 22, 12, "#7fd17a", width=5, rotate=-30),
        *[circle(306 + 22 * c, 96 + 22 * s, 15, fill="#ff9ac8", **outline(5))
          for c, s in ((1, 0), (0.31, 0.95), (-0.81, 0.59), (-0.81, -0.59), (0.31, -0.95))],
        circle(306, 96, 11, fill="#ffe17a", **outline(5)),
        face.eyes(300, 280, 100, 20),
        face.blush(300, 318, 150, 18),
        face.smile(300, 330, 40, width=7),
    )


def dragon():
    """レッカ: a young red dragon with small wings and black goggles on the forehead."""
    red, belly, wing, lens = "#ff7b6b", "#ffd7a0", "#e0505a", "#6fe0d0"
    return g(
        thick_line("M420 660 Q540 660 540 560 Q540 500 500 500", red, 40),
        polygon([(490, 470), (530, 500), (490, 520)], fill=belly, **outline(6)),
        blob("M200 460 Q80 380 70 470 Q110 470 100 520 Q140 500 160 540Z", wing),
        blob("M400 460 Q520 380 530 470 Q490 470 500 520 Q460 500 440 540Z", wing),
        oval(240, 735, 48, 26, red), oval(360, 735, 48, 26, red),
        oval(300, 600, 140, 140, red),
        oval(300, 620, 86, 104, belly),
        path("M230 580 L370 580 M222 620 L378 620 M232 660 L368 660", stroke="#f0b070", stroke_width=5),
        g(rect(-70, -30, 140, 60, 30, fill="#5b4f72", **outline(6)),
          path("M-44 -8 L-44 8 M-52 0 L-36 0", stroke=WHITE, stroke_width=6, stroke_linecap="round"),
          circle(38, -6, 8, fill="#ff8fb1"), circle(50, 8, 8, fill="#8fe3c6"),
          transform="translate(300 560)"),
        oval(200, 560, 34, 30, red), oval(400, 560, 34, 30, red),
        polygon([(200, 230), (220, 150), (250, 215)], fill=belly, **outline(6)),
        polygon([(400, 230), (380, 150), (350, 215)], fill=belly, **outline(6)),
        oval(300, 350, 150, 135, red),
        oval(300, 420, 88, 54, "#ff9a8a", width=0),
        thick_line("M156 300 Q300 250 444 300", "#3b3552", 22, ink_width=30),
        circle(250, 270, 36, fill=lens, **outline(9)), circle(350, 270, 36, fill=lens, **outline(9)),
        gloss(240, 260, 10, 16, opacity=0.7), gloss(340, 260, 10, 16, opacity=0.7),
        face.eyes(300, 360, 130, 26, look=0.15),
        circle(284, 404, 5, fill=INK), circle(316, 404, 5, fill=INK),
        face.fang_smile(300, 428, 64),
        face.blush(300, 410, 220, 22),
        circle(110, 300, 20, fill="#d9d3e3", opacity=0.8), circle(84, 270, 13, fill="#d9d3e3", opacity=0.7),
    )


def demon_lord():
    """マオ: the demon lord: long black hair, two curled horns, a purple cape bigger than herself."""
    hair, horn, cape, lining = "#463c66", "#efe4d2", "#8a5ad6", "#c8a8ff"
    def horn_path(side):
        x = lambda v: 300 + side * v  # noqa: E731
        return blob(f"M{x(70)} 210 Q{x(110)} 120 {x(170)} 130 Q{x(230)} 150 {x(210)} 210 "
                    f"Q{x(190)} 250 {x(160)} 220 Q{x(180)} 190 {x(160)} 175 Q{x(130)} 170 {x(115)} 225Z", horn)
    return g(
        blob("M220 430 Q80 560 30 760 Q120 730 170 760 Q240 730 300 760 Q360 730 430 760 "
             "Q480 730 570 760 Q520 560 380 430Z", cape),
        blob("M230 450 Q140 580 120 730 Q200 710 240 730 L360 730 Q400 710 480 730 Q460 580 370 450Z",
             lining, width=6),
        blob("M165 320 C150 440 170 530 215 560 L385 560 C430 530 450 440 435 320Z", hair),
        oval(260, 700, 30, 16, INK), oval(340, 700, 30, 16, INK),
        blob("M250 450 L350 450 L372 690 L228 690Z", "#6a4aa0"),
        path("M300 460 L300 680", stroke="#ffe17a", stroke_width=6),
        blob("M220 440 L170 360 L270 430Z", cape, width=6), blob("M380 440 L430 360 L330 430Z", cape, width=6),
        horn_path(-1), horn_path(1),
        chibi_head(300, 320, 135, SKIN),
        blob("M165 320 Q170 185 300 180 Q430 185 435 320 Q400 250 350 270 Q320 220 300 260 "
             "Q270 220 250 270 Q200 250 165 320Z", hair),
        path("M200 250 Q250 200 320 205", fill="none", stroke=WHITE, stroke_width=8, stroke_linecap="round",
             opacity=0.3),
        face.eyes(300, 345, 118, 26, iris="#6a3ab0"),
        path("M232 296 L276 310 M368 296 L324 310", stroke=INK, stroke_width=7, stroke_linecap="round"),
        face.blush(300, 392, 190, 22),
        face.fang_smile(300, 402, 50),
        sparkle(90, 300, 18, "#c8a8ff"), sparkle(520, 260, 14, "#c8a8ff"),
    )
