#!/usr/bin/python3
"""Writes a copy of a font whose figures are proportional.

The main font is monospaced: every half-width glyph sits in a half-em cell, so the point of
"26.1万" stands in a cell as wide as a digit and the number reads as "26. 1万". This copy gives
the digits and the punctuation inside numbers an advance of their own ink plus an even side
bearing (never wider than the cell it had, so no number grows), and leaves every other glyph as
it was.

    proportional_figures.py IN.ttf OUT.ttf
"""

import sys

from fontTools.ttLib import TTFont

FIGURES = "0123456789.,:"
# Side bearing on each side of a figure, as a share of the em: the digits of the main font
# keep about this much, so spacing between figures stays what it was between digits.
SIDE_BEARING = 0.04
FAMILY = "Kiln Figures"


def make_proportional(font):
    glyphs = font["glyf"]
    metrics = font["hmtx"].metrics
    side = round(font["head"].unitsPerEm * SIDE_BEARING)
    cmap = font.getBestCmap()
    for char in FIGURES:
        name = cmap.get(ord(char))
        if name is None:
            raise SystemExit(f"the font has no glyph for {char!r}")
        glyph = glyphs[name]
        if glyph.isComposite() or glyph.numberOfContours <= 0:
            raise SystemExit(f"the glyph for {char!r} is not a simple outline")
        ink = glyph.xMax - glyph.xMin
        advance = min(ink + 2 * side, metrics[name][0])
        bearing = (advance - ink) // 2
        glyph.coordinates.translate((bearing - glyph.xMin, 0))
        glyph.recalcBounds(glyphs)
        metrics[name] = (advance, bearing)
    # The copy is no longer monospaced; device metrics cached for the old advances go.
    font["post"].isFixedPitch = 0
    for table in ("hdmx", "LTSH", "VDMX"):
        if table in font:
            del font[table]


def rename(font):
    # A modified font carries a name of its own, so that it is never taken for the original.
    for record in font["name"].names:
        if record.nameID in (1, 4, 16):
            record.string = FAMILY
        elif record.nameID == 6:
            record.string = FAMILY.replace(" ", "")


def main(argv):
    if len(argv) != 3:
        raise SystemExit(__doc__)
    font = TTFont(argv[1])
    make_proportional(font)
    rename(font)
    font.save(argv[2])


if __name__ == "__main__":
    main(sys.argv)
