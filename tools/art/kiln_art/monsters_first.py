"""Characters 1 to 8, each drawn after its description, in a 600 x 800 frame standing on y = 745."""
from . import face
from .palette import INK, WHITE
from .parts import blob, chibi_head, fluffy, gloss, note, outline, oval, thick_line
from .shapes import sparkle
from .svg import circle, ellipse, g, path, polygon, rect

SKIN = "#ffe4d2"


def slime():
    """プルル: a round, see-through light-blue slime with a small yellow headset."""
    body = "#8fd8ff"
    return g(
        blob("M300 230 Q318 292 380 316 C474 352 532 478 532 600 C532 704 450 745 300 745 "
             "C150 745 68 704 68 600 C68 478 126 352 220 316 Q282 292 300 230Z", body, opacity=0.95),
        ellipse(300, 690, 190, 40, fill="#bfeaff", opacity=0.6),
        gloss(185, 430, 40, 70, rotate=35, opacity=0.6),
        circle(430, 470, 14, fill=WHITE, opacity=0.55), circle(455, 520, 8, fill=WHITE, opacity=0.5),
        circle(150, 600, 10, fill=WHITE, opacity=0.4),
        thick_line("M168 420 Q300 190 432 420", "#ffe17a", 20),
        oval(166, 430, 34, 46, "#ffe17a"), oval(434, 430, 34, 46, "#ffe17a"),
        thick_line("M150 470 Q146 600 226 616", "#9a90a3", 10),
        oval(236, 616, 18, 16, INK, width=4),
        face.eyes(300, 530, 150, 30),
        face.blush(300, 580, 220, 26),
        face.open_mouth(300, 586, 56),
    )


def goblin():
    """ギギ: green skin, big pointed ears, a baggy orange hoodie and a silver wrench."""
    skin, hoodie, wrench = "#9fd77a", "#ffa552", "#dfe3ee"
    return g(
        oval(255, 715, 38, 26, "#7a5a46"), oval(345, 715, 38, 26, "#7a5a46"),
        blob("M200 460 Q300 430 400 460 L455 690 Q300 725 145 690Z", hoodie),
        blob("M240 600 L360 600 L350 670 L250 670Z", "#ff9040", width=6),
        oval(168, 560, 40, 80, hoodie, rotate=25), circle(146, 628, 30, fill=skin, **outline()),
        oval(432, 560, 40, 80, hoodie, rotate=-25),
        g(blob("M-14 0 L14 0 L14 150 Q0 164 -14 150Z", wrench),
          blob("M-20 -64 L-20 -30 L20 -30 L20 -64 A46 46 0 1 1 -20 -64Z", wrench),
          transform="translate(500 470) rotate(20)"),
        circle(462, 612, 30, fill=skin, **outline()),
        oval(300, 400, 190, 150, "#ff9a44"),
        blob("M175 330 L30 250 Q60 330 185 420Z", skin),
        blob("M425 330 L570 250 Q540 330 415 420Z", skin),
        path("M160 340 L80 290 Q100 330 168 380Z", fill="#ff9fb8", opacity=0.7),
        path("M440 340 L520 290 Q500 330 432 380Z", fill="#ff9fb8", opacity=0.7),
        oval(300, 350, 150, 130, skin),
        oval(300, 395, 16, 12, "#7fbf5a", width=5),
        face.eyes(300, 340, 130, 26, look=0.2),
        face.blush(300, 392, 200, 22),
        face.fang_smile(300, 418, 70),
        thick_line("M265 470 L258 540 M335 470 L342 540", WHITE, 6),
    )


def ghost():
    """フワリ: a soft white sheet ghost with a purple ribbon and a blue-flame lantern."""
    sheet, ribbon, fire = "#fbf8ff", "#b07cff", "#6cc8ff"
    return g(
        blob("M300 170 C440 170 500 290 500 420 L512 680 Q474 648 442 690 Q406 730 370 690 "
             "Q336 650 300 690 Q264 730 230 690 Q196 650 160 690 Q126 724 88 680 L100 420 "
             "C100 290 160 170 300 170Z", sheet),
        path("M130 560 Q200 620 170 680 M460 520 Q430 600 460 660", fill="none", stroke="#e6ddf5",
             stroke_width=10, stroke_linecap="round"),
        oval(112, 470, 36, 56, sheet, rotate=30),
        circle(480, 540, 100, fill=fire, opacity=0.12), circle(480, 540, 70, fill=fire, opacity=0.15),
        path("M466 452 Q466 416 480 416 Q494 416 494 452", fill="none", **outline(6)),
        blob("M440 470 L520 470 L512 600 L448 600Z", "#bfe8ff", width=7),
        blob("M480 500 Q500 530 496 560 Q490 585 480 585 Q470 585 464 560 Q460 530 480 500Z", fire, width=4),
        rect(432, 450, 96, 24, 10, fill="#c9a062", **outline(6)),
        rect(436, 596, 88, 20, 8, fill="#c9a062", **outline(6)),
        oval(462, 416, 30, 40, sheet, rotate=-60),
        blob("M220 210 Q170 160 160 210 Q170 250 220 222Z", ribbon, width=6),
        blob("M228 212 Q256 150 290 190 Q270 230 232 222Z", ribbon, width=6),
        circle(226, 216, 14, fill=ribbon, **outline(6)),
        path("M238 328 L270 314 M362 328 L330 314", stroke=INK, stroke_width=7, stroke_linecap="round"),
        face.eyes(300, 370, 130, 28),
        face.blush(300, 420, 200, 24),
        oval(300, 438, 18, 22, "#8a3b5a", width=6),
    )


def kobold():
    """ワンダ: a brown, dog-faced kobold with a red bandana and a small pickaxe on the back."""
    fur, light, bandana = "#c58a5a", "#f3d5b0", "#ff6b6b"
    return g(
        thick_line("M430 330 L200 700", "#a8774a", 18),
        blob("M360 300 Q440 280 520 340 Q450 330 420 350Z", "#c9c3d3", width=7),
        oval(240, 730, 46, 26, fur), oval(360, 730, 46, 26, fur),
        oval(300, 600, 130, 140, fur), oval(300, 630, 80, 90, light, width=0),
        oval(176, 590, 32, 60, fur, rotate=20), oval(424, 590, 32, 60, fur, rotate=-20),
        blob("M200 470 Q300 500 400 470 L300 580Z", bandana),
        circle(290, 500, 7, fill=WHITE), circle(330, 510, 6, fill=WHITE), circle(270, 520, 5, fill=WHITE),
        oval(150, 330, 48, 105, "#9a6440", rotate=18), oval(450, 330, 48, 105, "#9a6440", rotate=-18),
        oval(300, 350, 160, 140, fur),
        oval(300, 430, 84, 58, light),
        oval(300, 400, 26, 18, INK, width=4),
        circle(292, 394, 6, fill=WHITE),
        face.cat_mouth(300, 428, 56),
        face.eyes(300, 340, 150, 26),
        face.blush(300, 400, 240, 22),
    )


def troll():
    """ドンゴ: a big grey-green troll with moss on the shoulders, round glasses and knitting."""
    skin, moss, yarn = "#a9b99a", "#6fb85a", "#ff9ac8"
    return g(
        oval(220, 735, 70, 28, "#8a9a7c"), oval(380, 735, 70, 28, "#8a9a7c"),
        blob("M300 240 C474 240 545 420 545 560 C545 700 462 745 300 745 C138 745 55 700 55 560 "
             "C55 420 126 240 300 240Z", skin),
        oval(300, 610, 150, 110, "#c3d0b6", width=0),
        fluffy(118, 515, 50, 24, moss, bumps=8, width=6),
        fluffy(482, 515, 50, 24, moss, bumps=8, width=6),
        circle(100, 496, 9, fill="#ffe17a", **outline(4)),
        thick_line("M210 660 L390 560 M390 660 L210 560", "#f0c070", 8),
        circle(300, 620, 56, fill=yarn, **outline()),
        path("M258 600 Q300 580 342 610 M252 630 Q300 610 348 642 M270 660 Q300 640 336 668",
             fill="none", stroke="#e0709f", stroke_width=5),
        oval(190, 600, 50, 36, skin, rotate=30), oval(410, 600, 50, 36, skin, rotate=-30),
        oval(300, 420, 48, 38, "#93a583"),
        circle(240, 370, 40, fill=WHITE, fill_opacity=0.35, **outline(6)),
        circle(360, 370, 40, fill=WHITE, fill_opacity=0.35, **outline(6)),
        path("M280 368 Q300 356 320 368", fill="none", **outline(6)),
        face.sleepy_eyes(300, 372, 120, 16, width=6),
        face.blush(300, 430, 250, 24),
        face.smile(300, 478, 90),
        polygon([(262, 488), (270, 462), (278, 490)], fill=WHITE, **outline(4)),
        polygon([(322, 490), (330, 462), (338, 488)], fill=WHITE, **outline(4)),
    )


def pixie():
    """リリ: a palm-sized pixie with pink hair, an acorn cap and clear dragonfly wings."""
    hair, cap, wing = "#ff9ac8", "#b07a4a", "#cfefff"
    wings = g(*[oval(x, y, 120, 44, wing, width=5, rotate=r) for x, y, r in (
        (170, 430, -25), (190, 520, 20), (430, 430, 25), (410, 520, -20))], opacity=0.75)
    return g(
        wings,
        sparkle(90, 300, 20, "#ffe17a"), sparkle(520, 330, 16, "#ffe17a"), sparkle(480, 640, 12, "#ffe17a"),
        note(110, 620, 26, "#ff8fb1"), note(500, 230, 22, "#8fe3c6"),
        blob("M270 620 L262 700 M330 620 L338 700", "none", width=10),
        oval(258, 712, 24, 14, "#ff8fb1"), oval(342, 712, 24, 14, "#ff8fb1"),
        blob("M300 440 L392 640 Q300 668 208 640Z", "#8fe3c6"),
        path("M230 640 Q254 620 276 646 Q300 624 324 646 Q346 620 370 640", fill="none", **outline(5)),
        oval(236, 500, 18, 44, SKIN, rotate=30), oval(364, 500, 18, 44, SKIN, rotate=-30),
        blob("M160 320 C150 450 180 480 220 470 L380 470 C420 480 450 450 440 320Z", hair),
        chibi_head(300, 320, 140, SKIN),
        blob("M165 300 Q200 200 300 196 Q400 200 435 300 Q380 250 330 292 Q300 240 262 290 "
             "Q220 250 165 300Z", hair),
        blob("M170 230 Q300 110 430 230 Q440 250 420 252 L180 252 Q160 250 170 230Z", cap),
        path("M200 220 L240 246 M240 190 L290 246 M300 178 L340 246 M360 190 L390 246",
             stroke="#8a5a34", stroke_width=5, fill="none"),
        thick_line("M300 150 Q306 120 322 110", "#8a5a34", 10),
        face.eyes(300, 340, 120, 26),
        face.blush(300, 390, 190, 22),
        face.open_mouth(300, 398, 42),
    )


def harpy():
    """セレナ: a harpy whose arms are sky-blue wings, with long golden hair and white headphones."""
    hair, wing, top = "#ffd36b", "#8cc8ff", "#ffffff"
    def wing_path(side):
        s = side
        x = lambda v: 300 + s * v  # noqa: E731
        return blob(f"M{x(70)} 470 C{x(150)} 420 {x(250)} 380 {x(270)} 440 "
                    f"Q{x(290)} 500 {x(250)} 520 Q{x(270)} 560 {x(220)} 580 "
                    f"Q{x(230)} 620 {x(170)} 620 Q{x(160)} 650 {x(110)} 630 Q{x(80)} 580 {x(70)} 470Z", wing)
    return g(
        blob("M150 330 C130 500 150 600 200 620 L400 620 C450 600 470 500 450 330Z", hair),
        wing_path(-1), wing_path(1),
        path("M100 560 Q150 550 190 580 M90 500 Q150 490 200 530 M510 500 Q450 490 400 530 "
             "M500 560 Q450 550 410 580", fill="none", stroke="#5a9be6", stroke_width=5, stroke_linecap="round"),
        blob("M270 640 L262 720 M330 640 L338 720", "none", width=9),
        path("M240 735 L262 718 L284 735 M316 735 L338 718 L360 735", fill="none", stroke="#f0a040",
             stroke_width=9, stroke_linecap="round", stroke_linejoin="round"),
        blob("M240 460 L360 460 L380 650 Q300 670 220 650Z", top),
        path("M232 560 L368 560", stroke="#8cc8ff", stroke_width=10),
        chibi_head(300, 320, 140, SKIN),
        blob("M162 310 Q180 190 300 180 Q420 190 438 310 Q400 262 360 300 Q340 250 300 290 "
             "Q262 246 240 300 Q200 262 162 310Z", hair),
        thick_line("M160 330 Q160 150 300 150 Q440 150 440 330", top, 18),
        oval(158, 340, 30, 44, top), oval(442, 340, 30, 44, top),
        oval(158, 340, 14, 24, wing, width=0), oval(442, 340, 14, 24, wing, width=0),
        face.eyes(300, 350, 120, 26, look=-0.15),
        face.blush(300, 396, 190, 22),
        face.smile(300, 410, 56),
    )


def mimic():
    """パカ: a wooden treasure-chest mimic, pink tongue lolling, two eyes shining in the gap."""
    wood, dark, metal, tongue = "#c98a52", "#8a5a34", "#f0c14a", "#ff7d9c"
    lid = g(
        blob("M120 420 L120 330 Q120 250 300 250 Q480 250 480 330 L480 420Z", wood),
        path("M130 330 Q300 300 470 330", fill="none", stroke=dark, stroke_width=6),
        rect(150, 262, 34, 158, 6, fill=metal, **outline(6)),
        rect(416, 262, 34, 158, 6, fill=metal, **outline(6)),
        transform="rotate(-12 120 420)",
    )
    return g(
        oval(170, 735, 40, 20, dark), oval(430, 735, 40, 20, dark),
        path("M130 440 Q300 330 470 380 L470 470 L130 470Z", fill="#3a2540"),
        ellipse(240, 410, 26, 20, fill="#ffe17a"), ellipse(370, 390, 26, 20, fill="#ffe17a"),
        circle(244, 412, 10, fill=INK), circle(374, 392, 10, fill=INK),
        circle(236, 404, 5, fill=WHITE), circle(366, 384, 5, fill=WHITE),
        lid,
        rect(120, 440, 360, 290, 26, fill=wood, **outline()),
        path("M130 540 L470 540 M130 630 L470 630", stroke=dark, stroke_width=6),
        rect(150, 440, 34, 290, 6, fill=metal, **outline(6)),
        rect(416, 440, 34, 290, 6, fill=metal, **outline(6)),
        polygon([(160, 450), (200, 450), (170, 480)], fill=WHITE),
        polygon([(230, 450), (262, 450), (246, 476)], fill=WHITE, **outline(4)),
        polygon([(340, 450), (372, 450), (356, 476)], fill=WHITE, **outline(4)),
        rect(250, 520, 60, 70, 14, fill=metal, **outline(6)),
        circle(280, 548, 10, fill=INK), rect(276, 552, 8, 22, 0, fill=INK),
        blob("M330 446 Q318 540 358 600 Q398 650 368 700 Q420 672 410 600 Q400 530 406 446Z", tongue),
        path("M368 470 Q366 540 386 600", fill="none", stroke="#e0506f", stroke_width=5),
    )
