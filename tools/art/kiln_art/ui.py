"""Interface pieces: buttons, panels, frames, tabs, page points, header parts, switches."""
import math

from . import palette as p
from .palette import INK, WHITE, shade
from .shapes import heart, puffy_panel, sparkle, star, stroke_letters
from .svg import circle, document, ellipse, g, path, polygon, rect, translate

BUTTON_COLOURS = {
    "pink": p.PINK, "blue": p.SKY, "yellow": p.LEMON, "mint": p.MINT, "grey": p.GREY,
}


def _pressable(w, h, fill, pressed, rx=None, lip=10):
    """The normal look sits on its lip; the pressed look is pushed down onto it, a little darker."""
    rx = rx if rx is not None else (h - 12) / 2
    if pressed:
        return g(rect(6, 6 + lip, w - 12, h - 12 - lip, rx, fill=shade(fill, 0.9),
                      stroke=INK, stroke_width=5),
                 rect(6 + rx * 0.6, 16 + lip, w - 12 - rx * 1.2, (h - lip) * 0.16, 8,
                      fill=WHITE, opacity=0.25))
    return puffy_panel(6, 6, w - 12, h - 12, rx, fill, lip=lip)


def _centre_of(w, h, pressed, lip=10):
    return w / 2, (h - lip) / 2 + (lip if pressed else 0) + 3


def pill_buttons():
    out = []
    for name, colour in BUTTON_COLOURS.items():
        for pressed in (False, True):
            state = "pressed" if pressed else "normal"
            out.append((f"Images/UI/Common/button/btn_{name}_{state}",
                        document(360, 120, _pressable(360, 120, colour, pressed))))
            out.append((f"Images/UI/Common/button/btn_small_{name}_{state}",
                        document(220, 96, _pressable(220, 96, colour, pressed, lip=8))))
    return out


def _cross(cx, cy, s, width=9):
    d = f"M{cx - s} {cy - s} L{cx + s} {cy + s} M{cx + s} {cy - s} L{cx - s} {cy + s}"
    return path(d, stroke=WHITE, stroke_width=width, stroke_linecap="round", fill="none")


def _arrow_left(cx, cy, s, colour=WHITE, width=10):
    d = f"M{cx + s * 0.4} {cy - s} L{cx - s * 0.6} {cy} L{cx + s * 0.4} {cy + s}"
    return path(d, stroke=colour, stroke_width=width, stroke_linecap="round",
                stroke_linejoin="round", fill="none")


def _menu_lines(cx, cy, s):
    d = " ".join(f"M{cx - s} {cy + dy} L{cx + s} {cy + dy}" for dy in (-s * 0.7, 0, s * 0.7))
    return path(d, stroke=WHITE, stroke_width=9, stroke_linecap="round", fill="none")


def _share_mark(cx, cy, s):
    nodes = [(cx + s * 0.6, cy - s * 0.7), (cx - s * 0.7, cy), (cx + s * 0.6, cy + s * 0.7)]
    lines = path(f"M{nodes[0][0]} {nodes[0][1]} L{nodes[1][0]} {nodes[1][1]} "
                 f"L{nodes[2][0]} {nodes[2][1]}", stroke=WHITE, stroke_width=7, fill="none")
    return g(lines, *[circle(x, y, s * 0.28, fill=WHITE) for x, y in nodes])


def _book_mark(cx, cy, s):
    left = (f"M{cx} {cy - s * 0.55} Q{cx - s * 0.5} {cy - s * 0.85} {cx - s} {cy - s * 0.6} "
            f"L{cx - s} {cy + s * 0.7} Q{cx - s * 0.5} {cy + s * 0.45} {cx} {cy + s * 0.75}Z")
    right = (f"M{cx} {cy - s * 0.55} Q{cx + s * 0.5} {cy - s * 0.85} {cx + s} {cy - s * 0.6} "
             f"L{cx + s} {cy + s * 0.7} Q{cx + s * 0.5} {cy + s * 0.45} {cx} {cy + s * 0.75}Z")
    return g(path(left, fill=WHITE), path(right, fill=shade(p.CREAM, 0.95)))


def _round_icon_button(name, size, colour, mark):
    out = []
    for pressed in (False, True):
        state = "pressed" if pressed else "normal"
        cx, cy = _centre_of(size, size, pressed, lip=8)
        body = _pressable(size, size, colour, pressed, rx=(size - 12) / 2, lip=8)
        out.append((f"Images/UI/Common/button/{name}_{state}",
                    document(size, size, body, mark(cx, cy, size * 0.2))))
    return out


def _mic_mark(cx, cy, s):
    return g(rect(cx - s * 0.4, cy - s, s * 0.8, s * 1.3, s * 0.4, fill=WHITE),
             path(f"M{cx - s * 0.7} {cy} Q{cx - s * 0.7} {cy + s * 0.8} {cx} {cy + s * 0.8} "
                  f"Q{cx + s * 0.7} {cy + s * 0.8} {cx + s * 0.7} {cy} M{cx} {cy + s * 0.8} L{cx} {cy + s * 1.1}",
                  fill="none", stroke=WHITE, stroke_width=6, stroke_linecap="round"))


def _bag_mark(cx, cy, s):
    return g(path(f"M{cx - s * 0.4} {cy - s * 0.3} Q{cx - s * 0.4} {cy - s} {cx} {cy - s} "
                  f"Q{cx + s * 0.4} {cy - s} {cx + s * 0.4} {cy - s * 0.3}", fill="none", stroke=WHITE,
                  stroke_width=6, stroke_linecap="round"),
             rect(cx - s * 0.85, cy - s * 0.45, s * 1.7, s * 1.45, s * 0.3, fill=WHITE))


def _friend_mark(cx, cy, s):
    return g(path(f"M{cx} {cy - s} Q{cx + s * 0.3} {cy - s * 0.4} {cx + s * 0.7} {cy - s * 0.1} "
                  f"Q{cx + s} {cy + s * 0.2} {cx + s} {cy + s * 0.5} Q{cx + s} {cy + s} {cx} {cy + s} "
                  f"Q{cx - s} {cy + s} {cx - s} {cy + s * 0.5} Q{cx - s} {cy + s * 0.2} {cx - s * 0.7} "
                  f"{cy - s * 0.1} Q{cx - s * 0.3} {cy - s * 0.4} {cx} {cy - s}Z", fill=WHITE),
             circle(cx - s * 0.3, cy + s * 0.35, s * 0.13, fill=INK), circle(cx + s * 0.3, cy + s * 0.35, s * 0.13, fill=INK))


def _box_mark(cx, cy, s):
    return g(rect(cx - s * 0.9, cy - s * 0.4, s * 1.8, s * 1.3, s * 0.2, fill=WHITE),
             rect(cx - s, cy - s * 0.8, s * 2, s * 0.5, s * 0.15, fill=WHITE),
             rect(cx - s * 0.15, cy - s * 0.8, s * 0.3, s * 1.7, 0, fill=p.PINK_DEEP, opacity=0.6))


def _play_mark(cx, cy, s):
    return g(rect(cx - s, cy - s * 0.75, s * 2, s * 1.5, s * 0.35, fill=WHITE),
             polygon([(cx - s * 0.3, cy - s * 0.4), (cx + s * 0.5, cy), (cx - s * 0.3, cy + s * 0.4)], fill=p.PEACH_DEEP))


def icon_buttons():
    return (
        _round_icon_button("btn_close", 96, p.PINK, lambda x, y, s: _cross(x, y, s * 0.9))
        + _round_icon_button("btn_back", 110, p.SKY, lambda x, y, s: _arrow_left(x - 4, y, s * 1.2))
        + _round_icon_button("btn_share", 110, p.MINT, _share_mark)
        + _round_icon_button("btn_story", 110, p.LILAC, _book_mark)
        + _round_icon_button("btn_studio", 150, p.RED, _mic_mark)
        + _round_icon_button("btn_shop", 150, p.LEMON_DEEP, _bag_mark)
        + _round_icon_button("btn_archive", 150, p.LILAC_DEEP, _book_mark)
        + _round_icon_button("btn_characters", 150, p.SKY_DEEP, _friend_mark)
        + _round_icon_button("btn_items", 150, p.MINT_DEEP, _box_mark)
        + _round_icon_button("btn_video", 150, p.PEACH_DEEP, _play_mark)
    )


def menu_button():
    out = []
    for pressed in (False, True):
        state = "pressed" if pressed else "normal"
        cx, cy = _centre_of(120, 120, pressed, lip=8)
        body = _pressable(120, 120, p.LILAC_DEEP, pressed, rx=30, lip=8)
        out.append((f"Images/UI/Common/header/btn_menu_{state}",
                    document(120, 120, body, _menu_lines(cx, cy, 26))))
    return out


def _gift_box(cx, cy, s, colour=p.PINK, ribbon=p.LEMON):
    return g(
        rect(cx - s, cy - s * 0.35, s * 2, s * 1.3, 10, fill=colour, stroke=INK, stroke_width=5),
        rect(cx - s * 1.12, cy - s * 0.72, s * 2.24, s * 0.48, 10, fill=shade(colour, 1.2),
             stroke=INK, stroke_width=5),
        rect(cx - s * 0.18, cy - s * 0.72, s * 0.36, s * 1.67, 0, fill=ribbon, stroke=INK,
             stroke_width=4),
        path(f"M{cx} {cy - s * 0.72} C{cx - s * 0.9} {cy - s * 1.5} {cx - s * 1.0} {cy - s * 0.6} "
             f"{cx} {cy - s * 0.72} C{cx + s * 1.0} {cy - s * 0.6} {cx + s * 0.9} {cy - s * 1.5} "
             f"{cx} {cy - s * 0.72}Z", fill=ribbon, stroke=INK, stroke_width=4,
             stroke_linejoin="round"),
    )


def gift_button():
    out = []
    for pressed in (False, True):
        state = "pressed" if pressed else "normal"
        dy = 6 if pressed else 0
        glow = "" if pressed else circle(80, 84, 74, fill=p.LAMP, opacity=0.35)
        twinkles = "" if pressed else g(sparkle(26, 34, 12), sparkle(136, 44, 9),
                                        sparkle(132, 130, 7))
        out.append((f"Images/UI/Home/btn_gift_{state}",
                    document(160, 160, glow, _gift_box(80, 96 + dy, 46), twinkles)))
    return out


def start_button():
    """The big round record button of the studio."""
    out = []
    for pressed in (False, True):
        state = "pressed" if pressed else "normal"
        dy = 8 if pressed else 0
        body = g(
            circle(130, 138, 114, fill=shade(p.RED, 0.7), stroke=INK, stroke_width=6),
            circle(130, 130 + dy, 114, fill=shade(p.RED, 0.92 if pressed else 1.0), stroke=INK,
                   stroke_width=6),
            circle(130, 130 + dy, 62, fill=WHITE, opacity=0.95),
            circle(130, 130 + dy, 40, fill=p.RED),
            ellipse(92, 72 + dy, 38, 18, fill=WHITE, opacity=0.4, transform=f"rotate(-30 92 {72 + dy})"),
        )
        out.append((f"Images/UI/Studio/btn_start_{state}", document(260, 260, body)))
    return out


def panels():
    cream = p.CREAM
    out = [
        ("Images/UI/Common/dialog/frame_large", _dialog_frame(680, 960)),
        ("Images/UI/Common/dialog/frame_medium", _dialog_frame(660, 720)),
        ("Images/UI/Common/dialog/frame_small", _dialog_frame(620, 460)),
        ("Images/UI/Common/panel/cell_wide", document(700, 240, puffy_panel(5, 5, 690, 230, 36, cream))),
        ("Images/UI/Common/panel/cell_card", document(330, 420, puffy_panel(5, 5, 320, 410, 36, cream))),
        ("Images/UI/Common/panel/still_card", document(340, 300, puffy_panel(5, 5, 330, 290, 30, cream))),
        ("Images/UI/Common/panel/name_plate", document(420, 90, puffy_panel(5, 5, 410, 80, 38, p.LEMON, lip=7))),
        ("Images/UI/Common/panel/input_field", document(560, 100, rect(5, 5, 550, 90, 28, fill=WHITE, stroke=INK, stroke_width=5),
                                                        rect(24, 18, 512, 10, 5, fill=p.GREY, opacity=0.5))),
        ("Images/UI/Common/panel/text_window", _text_window()),
        ("Images/UI/Common/panel/price_tag", _price_tag()),
        ("Images/UI/Common/white", document(8, 8, rect(0, 0, 8, 8, fill=WHITE))),
    ]
    return out


def _dialog_frame(w, h):
    """A cream card with a striped top band, as if pinned to the studio wall."""
    band = 70
    clip = f"frame{w}x{h}"
    stripes = "".join(rect(x, 0, 28, band + 10, fill=p.PINK, opacity=0.55) for x in range(0, w, 56))
    defs = [f'<clipPath id="{clip}"><rect x="8" y="8" width="{w - 16}" height="{h - 24}" rx="44"/></clipPath>']
    return document(
        w, h,
        rect(8, 16, w - 16, h - 24, 44, fill=shade(p.CREAM, 0.8), stroke=INK, stroke_width=6),
        rect(8, 8, w - 16, h - 24, 44, fill=p.CREAM, stroke=INK, stroke_width=6),
        g(rect(0, 0, w, band + 8, fill=p.PEACH), stripes, clip_path=f"url(#{clip})"),
        path(f"M8 {band + 8} L{w - 8} {band + 8}", stroke=INK, stroke_width=5),
        rect(8, 8, w - 16, h - 24, 44, fill="none", stroke=INK, stroke_width=6),
        defs=defs,
    )


def _text_window():
    w, h = 710, 330
    return document(
        w, h,
        rect(6, 14, w - 12, h - 20, 40, fill=p.NIGHT_DEEP, opacity=0.5),
        rect(6, 6, w - 12, h - 20, 40, fill=p.CREAM, stroke=INK, stroke_width=6, opacity=0.96),
        rect(20, 20, w - 40, h - 48, 30, fill="none", stroke=p.PEACH, stroke_width=4,
             stroke_dasharray="14 10"),
        path(f"M{w - 70} {h - 56} l18 0 l-9 14 z", fill=p.PINK_DEEP),
    )


def _price_tag():
    coin = coin_mark(34, 40, 22)
    return document(240, 80, puffy_panel(5, 5, 230, 70, 32, WHITE, lip=6), coin)


def coin_mark(cx, cy, r):
    return g(
        circle(cx, cy + 3, r, fill=p.LEMON_DEEP, stroke=INK, stroke_width=4),
        circle(cx, cy, r, fill=p.LEMON, stroke=INK, stroke_width=4),
        circle(cx, cy, r * 0.62, fill="none", stroke=p.LEMON_DEEP, stroke_width=3),
        star(cx, cy, r * 0.45, p.LEMON_DEEP, stroke=0, ink="none"),
    )


def tabs():
    out = []
    for state, fill, lip in (("on", p.PINK, 0), ("off", p.GREY, 0)):
        body = g(
            path("M8 90 L8 30 Q8 8 30 8 L190 8 Q212 8 212 30 L212 90 Z", fill=fill, stroke=INK,
                 stroke_width=5),
            rect(30, 18, 160, 12, 6, fill=WHITE, opacity=0.45 if state == "on" else 0.25),
        )
        out.append((f"Images/UI/Common/tab/tab_{state}", document(220, 92, body)))
    return out


def page_points():
    return [
        ("Images/UI/Common/pager/point_on", document(32, 32, circle(16, 16, 12, fill=p.PINK, stroke=INK, stroke_width=4),
                                                     circle(12, 12, 4, fill=WHITE, opacity=0.7))),
        ("Images/UI/Common/pager/point_off", document(32, 32, circle(16, 16, 10, fill=WHITE, stroke=INK, stroke_width=4, opacity=0.85))),
        ("Images/UI/Common/pager/arrow_left", _pager_arrow(flip=False)),
        ("Images/UI/Common/pager/arrow_right", _pager_arrow(flip=True)),
    ]


def _pager_arrow(flip):
    shape = "M70 12 L18 60 L70 108 Q82 116 86 102 L86 18 Q82 4 70 12Z"
    body = g(path(shape, fill=shade(p.LEMON_DEEP, 0.9), stroke=INK, stroke_width=5, transform="translate(0 6)"),
             path(shape, fill=p.LEMON, stroke=INK, stroke_width=5, stroke_linejoin="round"),
             path("M60 30 L36 56", stroke=WHITE, stroke_width=6, stroke_linecap="round", opacity=0.6))
    if flip:
        body = g(body, transform="translate(100 0) scale(-1 1)")
    return document(100, 124, body)


def sold_mark():
    """A tilted stamp with hand-drawn letters, laid over a sold item's icon."""
    letters = stroke_letters([
        "M46 64 Q30 56 36 70 Q44 80 30 86 Q22 88 20 80",        # S
        "M66 60 Q52 60 52 74 Q52 88 66 88 Q80 88 80 74 Q80 60 66 60Z",  # O
        "M94 60 L94 88 L108 88",                                 # L
        "M120 60 L120 88 Q142 88 142 74 Q142 60 120 60Z",        # D
    ], WHITE, 7)
    body = g(
        rect(12, 40, 136, 70, 18, fill=p.RED, stroke=INK, stroke_width=6),
        rect(20, 48, 120, 54, 12, fill="none", stroke=WHITE, stroke_width=3, opacity=0.8),
        translate(-2, 0, letters),
        transform="rotate(-14 80 75)",
    )
    return [("Images/UI/Shop/sold_mark", document(160, 160, body))]


def header_parts():
    bar = document(
        750, 150,
        rect(-10, -10, 770, 146, 0, fill=p.NIGHT, stroke=INK, stroke_width=6),
        rect(-10, 118, 770, 14, 0, fill=p.LILAC_DEEP, opacity=0.6),
        "".join(circle(x, 132, 6, fill=(p.LAMP, p.PINK, p.MINT, p.SKY)[i % 4])
                for i, x in enumerate(range(20, 750, 46))),
        path("M0 126 " + " ".join(f"Q{x + 23} 140 {x + 46} 126" for x in range(0, 750, 46)),
             stroke=p.INK_SOFT, stroke_width=2, fill="none"),
    )
    frame = document(380, 44, rect(4, 4, 372, 36, 18, fill=p.NIGHT_DEEP, stroke=INK, stroke_width=5),
                     rect(12, 10, 356, 6, 3, fill=WHITE, opacity=0.12))
    fill = document(364, 28, rect(0, 0, 364, 28, 14, fill=p.PINK),
                    rect(8, 4, 348, 8, 4, fill=WHITE, opacity=0.5))
    coin_plate = document(260, 64, puffy_panel(4, 4, 252, 56, 26, p.NIGHT_DEEP, lip=4), coin_mark(34, 32, 20))
    return [
        ("Images/UI/Common/header/header_bar", bar),
        ("Images/UI/Common/header/exp_frame", frame),
        ("Images/UI/Common/header/exp_fill", fill),
        ("Images/UI/Common/header/coin_plate", coin_plate),
        ("Images/UI/Common/coin", document(64, 64, coin_mark(32, 30, 26))),
    ]



def switches():
    """The settings switch: a knob on a track, lit when on."""
    def switch(on):
        track = p.MINT if on else p.GREY
        knob_x = 122 if on else 50
        return document(
            172, 88,
            rect(6, 12, 160, 68, 34, fill=shade(track, 0.8), stroke=INK, stroke_width=5),
            rect(6, 6, 160, 68, 34, fill=track, stroke=INK, stroke_width=5),
            circle(knob_x, 40, 26, fill=WHITE, stroke=INK, stroke_width=5),
            circle(knob_x - 8, 32, 7, fill=p.CREAM),
            heart(50 if on else 122, 42, 11, WHITE if on else shade(p.GREY, 1.3), stroke=0, ink="none"),
        )
    return [("Images/Ui/Option/btn-switch_on", switch(True)),
            ("Images/Ui/Option/btn-switch_off", switch(False))]


def icon_frame():
    """The selection ring around a character icon."""
    return [("Images/UI/Common/icon_frame", document(
        184, 184,
        circle(92, 92, 84, fill="none", stroke=INK, stroke_width=14),
        circle(92, 92, 84, fill="none", stroke=p.LEMON, stroke_width=8),
        sparkle(160, 26, 16, p.LEMON), sparkle(22, 150, 10, p.LEMON)))]


def studio_placeholders():
    """What the studio shows before a character or an item is chosen."""
    ghost = path("M300 140 C180 140 130 240 130 380 L130 640 Q172 600 214 640 Q256 680 300 640 "
                 "Q344 600 386 640 Q428 680 470 640 L470 380 C470 240 420 140 300 140Z",
                 fill=WHITE, opacity=0.35, stroke=WHITE, stroke_width=8, stroke_dasharray="24 16")
    question = path("M262 330 Q262 280 300 280 Q340 280 340 320 Q340 350 300 364 L300 410",
                    stroke=WHITE, stroke_width=22, fill="none", stroke_linecap="round", opacity=0.8)
    dot = circle(300, 460, 14, fill=WHITE, opacity=0.8)
    slot = document(
        180, 180, rect(10, 10, 160, 160, 40, fill=WHITE, opacity=0.35, stroke=WHITE, stroke_width=6,
                       stroke_dasharray="18 12"),
        path("M90 56 L90 124 M56 90 L124 90", stroke=WHITE, stroke_width=14, stroke_linecap="round",
             opacity=0.85))
    return [("Images/UI/Studio/character_placeholder", document(600, 800, ghost, question, dot)),
            ("Images/UI/Studio/item_slot", slot)]


def result_parts():
    ribbon = document(
        720, 170,
        path("M40 60 L110 60 L110 150 L70 130 L20 150 L40 105 Z", fill=p.PINK_DEEP, stroke=INK, stroke_width=5,
             stroke_linejoin="round"),
        path("M680 60 L610 60 L610 150 L650 130 L700 150 L680 105 Z", fill=p.PINK_DEEP, stroke=INK,
             stroke_width=5, stroke_linejoin="round"),
        path("M90 40 Q360 0 630 40 L630 130 Q360 90 90 130 Z", fill=p.PINK, stroke=INK, stroke_width=6,
             stroke_linejoin="round"),
        path("M120 52 Q360 18 600 52", stroke=WHITE, stroke_width=6, fill="none", opacity=0.5,
             stroke_linecap="round"),
        star(60, 40, 24, p.LEMON), star(660, 36, 20, p.LEMON),
    )
    def bonus_star(*middle):
        return document(
            220, 220,
            star(110, 110, 100, p.LEMON, stroke=6, inner_ratio=0.72),
            circle(110, 110, 62, fill=p.PEACH, stroke=INK, stroke_width=5),
            *middle,
            sparkle(46, 40, 14), sparkle(180, 176, 10),
        )
    # The badge carries words on its circle, so it has no heart under them.
    return [("Images/UI/Result/ribbon", ribbon),
            ("Images/UI/Result/first_bonus", bonus_star(heart(110, 114, 34, p.PINK, stroke=5))),
            ("Images/UI/Result/first_bonus_badge", bonus_star())]


def effects():
    """Light for the level-up and new-character effects, the ring of a tap, a lock."""
    rays = "".join(path(f"M300 300 L{300 + 300 * c:.1f} {300 + 300 * s_:.1f} L{300 + 300 * c2:.1f} {300 + 300 * s2:.1f}Z",
                        fill=p.LAMP_SOFT, opacity=0.55)
                   for c, s_, c2, s2 in _ray_corners(16))
    burst = document(600, 600, '<defs><radialGradient id="burst-glow"><stop offset="0" stop-color="#ffffff" stop-opacity="0.9"/>'
                               '<stop offset="1" stop-color="#ffffff" stop-opacity="0"/></radialGradient></defs>',
                     rays, circle(300, 300, 300, fill="url(#burst-glow)"))
    tap = document(120, 120, circle(60, 60, 44, fill="none", stroke=WHITE, stroke_width=8, opacity=0.9),
                   circle(60, 60, 44, fill="none", stroke=p.PINK, stroke_width=3),
                   sparkle(60, 10, 10, p.LEMON), sparkle(108, 62, 8, p.LEMON), sparkle(22, 96, 8, p.LEMON))
    lock = document(80, 80, path("M24 38 L24 26 Q24 8 40 8 Q56 8 56 26 L56 38", fill="none", stroke=INK, stroke_width=14),
                    path("M24 38 L24 26 Q24 8 40 8 Q56 8 56 26 L56 38", fill="none", stroke=p.GREY, stroke_width=7),
                    rect(12, 34, 56, 40, 10, fill=p.LEMON, stroke=INK, stroke_width=5),
                    circle(40, 52, 6, fill=INK), rect(37, 52, 6, 12, 2, fill=INK))
    return [("Images/UI/Result/light_burst", burst), ("Images/UI/Common/tap_effect", tap),
            ("Images/UI/Common/lock", lock)]


def _ray_corners(count):
    for i in range(count):
        a1 = 2 * math.pi * i / count
        a2 = a1 + math.pi / count
        yield math.cos(a1), math.sin(a1), math.cos(a2), math.sin(a2)


def all_pieces():
    return (pill_buttons() + icon_buttons() + menu_button() + gift_button() + start_button()
            + panels() + tabs() + page_points() + sold_mark() + header_parts() + switches()
            + icon_frame() + studio_placeholders() + result_parts() + effects())
