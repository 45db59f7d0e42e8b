#!/usr/bin/env python3
"""Lays every built picture on one sheet with its path under it, as one PNG.

    python3 tools/art/contact_sheet.py ASSETS_DIR OUT.png [PATH_PREFIX]

ASSETS_DIR is a build's assets folder (build/assets); PATH_PREFIX keeps only pictures whose path
starts with it (Images/Character). The sheet is an SVG that embeds the PNGs, rasterized by
rsvg-convert like the game's own pictures, so it needs nothing beyond the build's tools.
"""
import base64
import html
import pathlib
import struct
import subprocess
import sys
import tempfile

CELL = 200          # width and height of the square each picture is fitted into
LABEL = 34          # room under a picture for its path
COLUMNS = 8
BACKDROP = "#8a83a8"  # mid tone, so both light and dark pictures stand out


def png_size(data):
    width, height = struct.unpack(">II", data[16:24])
    return width, height


def cell(picture, relative, x, y):
    data = picture.read_bytes()
    width, height = png_size(data)
    scale = min(CELL / width, CELL / height, 1.0)
    w, h = width * scale, height * scale
    href = "data:image/png;base64," + base64.b64encode(data).decode("ascii")
    name = html.escape(relative.removeprefix("Images/"))
    size = f"{width}x{height}"
    return (f'<image x="{x + (CELL - w) / 2:.1f}" y="{y + (CELL - h) / 2:.1f}" width="{w:.1f}" '
            f'height="{h:.1f}" href="{href}"/>'
            f'<text x="{x + CELL / 2}" y="{y + CELL + 14}" font-size="11" text-anchor="middle" '
            f'font-family="VL Gothic">{name}</text>'
            f'<text x="{x + CELL / 2}" y="{y + CELL + 27}" font-size="10" text-anchor="middle" '
            f'fill="#eee" font-family="VL Gothic">{size}</text>')


def main(argv):
    if len(argv) not in (3, 4):
        sys.exit(__doc__)
    assets, out = pathlib.Path(argv[1]), pathlib.Path(argv[2])
    prefix = argv[3] if len(argv) == 4 else ""
    pictures = sorted(p for p in (assets / "Images").rglob("*.png")
                      if str(p.relative_to(assets)).startswith(prefix))
    if not pictures:
        sys.exit(f"no pictures under {assets / 'Images'} starting with {prefix!r}")
    pitch_x, pitch_y = CELL + 16, CELL + LABEL + 12
    rows = (len(pictures) + COLUMNS - 1) // COLUMNS
    width, height = COLUMNS * pitch_x + 16, rows * pitch_y + 16
    cells = [cell(p, str(p.relative_to(assets).with_suffix("")), 16 + (i % COLUMNS) * pitch_x,
                  16 + (i // COLUMNS) * pitch_y) for i, p in enumerate(pictures)]
    sheet = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}">'
             f'<rect width="100%" height="100%" fill="{BACKDROP}"/>{"".join(cells)}</svg>')
    with tempfile.NamedTemporaryFile("w", suffix=".svg", encoding="utf-8") as source:
        source.write(sheet)
        source.flush()
        subprocess.run(["rsvg-convert", "--format=png", f"--output={out}", source.name], check=True)
    print(f"{out}: {len(pictures)} pictures")


if __name__ == "__main__":
    main(sys.argv)
