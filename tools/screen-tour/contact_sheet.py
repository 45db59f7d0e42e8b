#!/usr/bin/env python3
"""Lays the screen tour's screenshots on one sheet at half their size, named under each.

    python3 tools/screen-tour/contact_sheet.py SHOTS_DIR OUT.png
"""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "art"))
import contact_sheet  # noqa: E402

COLUMNS = 8


def main(argv):
    if len(argv) != 3:
        sys.exit(__doc__)
    shots, out = pathlib.Path(argv[1]), pathlib.Path(argv[2])
    pictures = sorted(p for p in shots.glob("*.png") if p.resolve() != out.resolve())
    if not pictures:
        sys.exit(f"no screenshots in {shots}")
    width, height = contact_sheet.png_size(pictures[0].read_bytes())
    entries = [(p, [(p.stem, 11, "#000")]) for p in pictures]
    contact_sheet.write_sheet(entries, out, width // 2, height // 2, COLUMNS)
    print(f"{out}: {len(pictures)} screens")


if __name__ == "__main__":
    main(sys.argv)
