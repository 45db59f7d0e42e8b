"""Full-screen backgrounds (750 x 1334), the splash and the title logo."""
import math

from . import palette as p
from . import scenes
from .palette import INK, WHITE, shade
from .shapes import heart, sparkle, star
from .stills import cast
from .svg import circle, document, el, g, path, polygon, rect

W, H = 750, 1334


def wallpaper(colour, motif, spacing=110):
    cells = []
    for row, y in enumerate(range(0, H + spacing, spacing)):
        for x in range(-spacing // 2 if row % 2 else 0, W + spacing, spacing):
            cells.append(motif(x, y))
    return g(rect(0, 0, W, H, fill=colour), *cells)


def result_burst():
    rays = "".join(polygon([(W / 2, H * 0.42),
                            (W / 2 + 1400 * math.cos(math.radians(a)), H * 0.42 + 1400 * math.sin(math.radians(a))),
                            (W / 2 + 1400 * math.cos(math.radians(a + 10)), H * 0.42 + 1400 * math.sin(math.radians(a + 10)))],
                           fill=p.LAMP_SOFT, opacity=0.35) for a in range(0, 360, 20))
    confetti = "".join(rect(x, y, 18, 10, 3, fill=(p.PINK, p.SKY, p.MINT, p.LEMON, p.LILAC)[i % 5],
                            transform=f"rotate({(i * 37) % 180} {x + 9} {y + 5})")
                       for i, (x, y) in enumerate(((i * 97) % W, (i * 211) % H) for i in range(60)))
    return g(rect(0, 0, W, H, fill=p.PEACH), rays, confetti,
             circle(W / 2, H * 0.42, 260, fill=WHITE, opacity=0.25))


def title_scene():
    friends = [cast(3, 140, 1250, 380), cast(2, 610, 1250, 380), cast(1, 375, 1300, 400)]
    return g(scenes.cavern_sky(W, H),
             f'<defs><radialGradient id="title-glow"><stop offset="0" stop-color="{p.LAMP_SOFT}" stop-opacity="0.5"/>'
             f'<stop offset="1" stop-color="{p.LAMP_SOFT}" stop-opacity="0"/></radialGradient></defs>',
             circle(W / 2, 330, 320, fill="url(#title-glow)"),
             path(f"M0 {H} L0 1120 Q{W * 0.3} 1060 {W / 2} 1090 Q{W * 0.7} 1060 {W} 1110 L{W} {H}Z",
                  fill=p.NIGHT_SOFT, stroke=INK, stroke_width=5),
             *friends)


BACKGROUNDS = {
    "bg_title": title_scene,
    "bg_home": lambda: scenes.agency_room(W, H),
    "bg_studio": lambda: scenes.studio(W, H),
    "bg_broadcast": lambda: scenes.studio(W, H, on_air=True),
    "bg_result": result_burst,
    "bg_shop": lambda: scenes.shop_front(W, H),
    "bg_list": lambda: wallpaper(p.CREAM, lambda x, y: circle(x, y, 16, fill=p.PINK, opacity=0.25)),
    "bg_archive": lambda: scenes.library(W, H),
    "bg_story": lambda: g(scenes.cavern_sky(W, H), rect(0, 0, W, H, fill=p.NIGHT_DEEP, opacity=0.35)),
    "bg_setting": lambda: wallpaper(shade(p.LILAC, 1.5), lambda x, y: heart(x, y, 12, WHITE, stroke=0, ink="none")),
    "bg_diary": lambda: wallpaper(p.PAPER, lambda x, y: star(x, y, 10, shade(p.PEACH, 1.3), stroke=0, ink="none"),
                                  spacing=130),
}


def splash():
    """The maker's mark: a little kiln with a heart-shaped flame."""
    kiln = g(
        path("M275 760 L275 600 Q275 480 375 480 Q475 480 475 600 L475 760Z", fill=p.PEACH, stroke=INK, stroke_width=10),
        path("M330 760 L330 650 Q330 610 375 610 Q420 610 420 650 L420 760Z", fill=p.NIGHT, stroke=INK, stroke_width=8),
        heart(375, 700, 34, p.PINK, stroke=6),
        rect(350, 430, 50, 60, 10, fill=shade(p.PEACH, 0.85), stroke=INK, stroke_width=8),
        rect(245, 750, 260, 36, 14, fill=shade(p.PEACH, 0.85), stroke=INK, stroke_width=10),
        sparkle(290, 420, 20, p.LEMON), sparkle(470, 450, 14, p.LEMON),
    )
    return document(W, H, rect(0, 0, W, H, fill=p.CREAM), kiln)


def logo():
    """The title logo: ヌエキャスト over the game's name, in the rounded Motoya L Maruberi face."""
    font = dict(font_family="MotoyaLMaru, Motoya L Maruberi", text_anchor="middle", font_weight="bold")
    outline = dict(stroke=INK, stroke_width=22, stroke_linejoin="round", paint_order="stroke")
    return document(
        660, 380,
        circle(330, 180, 170, fill=p.LAMP_SOFT, opacity=0.25),
        el("text", "ヌエキャスト", x=330, y=190, font_size=104, fill=p.CREAM, **font, **outline),
        el("text", "ヌエキャスト", x=330, y=190, font_size=104, fill="none", stroke=p.PINK, stroke_width=6,
           stroke_linejoin="round", **font, opacity=0.6),
        g(rect(230, 240, 200, 84, 42, fill=p.PINK, stroke=INK, stroke_width=8),
          el("text", "Kiln", x=330, y=302, font_size=58, fill=WHITE, **font)),
        star(90, 80, 28, p.LEMON, stroke=6), star(590, 70, 22, p.LEMON, stroke=6),
        sparkle(600, 300, 18, p.LEMON), sparkle(70, 290, 14, p.LEMON),
    )


def all_pieces():
    out = [(f"Images/UI/Background/{name}", document(W, H, draw()))
           for name, draw in BACKGROUNDS.items()]
    out.append(("Images/UI/Splash/splash", splash()))
    out.append(("Images/UI/Title/logo", logo()))
    return out
