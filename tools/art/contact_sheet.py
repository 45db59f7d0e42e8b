#!/usr/bin/env python3
"""Lays every built picture on one sheet with its path under it, as one PNG.

    python3 tools/art/contact_sheet.py ASSETS_DIR OUT.png [PATH_PREFIX]

ASSETS_DIR is a build's assets folder (build/assets); PATH_PREFIX keeps only pictures whose path
starts with it (Images/Character). The sheet is an SVG that embeds the PNGs, rasterized by
rsvg-convert like the game's own pictures, so it needs nothing beyond the build's tools.
The screen tour lays its screenshots out with write_sheet too.
"""
import base64
import html
import pathlib
import struct
import subprocess
import sys
import tempfile

CELL = 200          # width and height of the square each picture is fitted into
LABEL = 34          # room under a picture for its caption
COLUMNS = 8
BACKDROP = "#8a83a8"  # mid tone, so both light and dark pictures stand out


def png_size(data):
    width, height = struct.unpack(">II", data[16:24])
    return width, height


def cell(picture, captions, x, y, cell_w, cell_h):
    data = picture.read_bytes()
    width, height = png_size(data)
    scale = min(cell_w / width, cell_h / height, 1.0)
    w, h = width * scale, height * scale
    href = "data:image/png;base64," + base64.b64encode(data).decode("ascii")
    texts = []
    for line, (text, size, fill) in enumerate(captions):
        texts.append(f'<text x="{x + cell_w / 2}" y="{y + cell_h + 14 + 13 * line}" '
                     f'font-size="{size}" text-anchor="middle" fill="{fill}" '
                     f'font-family="VL Gothic">{html.escape(text)}</text>')
    return (f'<image x="{x + (cell_w - w) / 2:.1f}" y="{y + (cell_h - h) / 2:.1f}" '
            f'width="{w:.1f}" height="{h:.1f}" href="{href}"/>' + "".join(texts))


def write_sheet(entries, out, cell_w=CELL, cell_h=CELL, columns=COLUMNS):
    """entries: (PNG path, [(caption, font size, colour), ...]) in reading order."""
    pitch_x, pitch_y = cell_w + 16, cell_h + LABEL + 12
    rows = (len(entries) + columns - 1) // columns
    width, height = columns * pitch_x + 16, rows * pitch_y + 16
    cells = [cell(picture, captions, 16 + (i % columns) * pitch_x, 16 + (i // columns) * pitch_y,
                  cell_w, cell_h) for i, (picture, captions) in enumerate(entries)]
    sheet = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}">'
             f'<rect width="100%" height="100%" fill="{BACKDROP}"/>{"".join(cells)}</svg>')
    with tempfile.NamedTemporaryFile("w", suffix=".svg", encoding="utf-8") as source:
        source.write(sheet)
        source.flush()
        subprocess.run(["rsvg-convert", "--format=png", f"--output={out}", source.name], check=True)


def main(argv):
    if len(argv) not in (3, 4):
        sys.exit(__doc__)
    assets, out = pathlib.Path(argv[1]), pathlib.Path(argv[2])
    prefix = argv[3] if len(argv) == 4 else ""
    pictures = sorted(p for p in (assets / "Images").rglob("*.png")
                      if str(p.relative_to(assets)).startswith(prefix))
    if not pictures:
        sys.exit(f"no pictures under {assets / 'Images'} starting with {prefix!r}")
    entries = []
    for picture in pictures:
        relative = str(picture.relative_to(assets).with_suffix(""))
        width, height = png_size(picture.read_bytes())
        entries.append((picture, [(relative.removeprefix("Images/"), 11, "#000"),
                                  (f"{width}x{height}", 10, "#eee")]))
    write_sheet(entries, out)
    print(f"{out}: {len(pictures)} pictures")


if __name__ == "__main__":
    main(sys.argv)
