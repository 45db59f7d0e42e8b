#!/usr/bin/env python3
"""Writes every generated picture source into content/art/ (run from anywhere).

    python3 tools/art/generate.py            # all pictures
    python3 tools/art/generate.py ui items   # only some groups

The SVGs it writes are committed; the build rasterizes them. Edit the parameters here and run it
again, or edit an SVG by hand and leave it out of the next run.
"""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

from kiln_art import backgrounds, badges, characters, items, stills, ui  # noqa: E402

GROUPS = {
    "ui": ui.all_pieces,
    "backgrounds": backgrounds.all_pieces,
    "badges": badges.all_pieces,
    "characters": characters.all_pieces,
    "items": items.all_pieces,
    "stills": stills.all_pieces,
}

ART_DIR = pathlib.Path(__file__).resolve().parents[2] / "content" / "art"


def main(names):
    for name in names or GROUPS:
        if name not in GROUPS:
            sys.exit(f"unknown group {name!r}; known: {', '.join(GROUPS)}")
        pieces = GROUPS[name]()
        for relative, text in pieces:
            target = ART_DIR / f"{relative}.svg"
            target.parent.mkdir(parents=True, exist_ok=True)
            target.write_text(text, encoding="utf-8")
        print(f"{name}: {len(pieces)} pictures")


if __name__ == "__main__":
    main(sys.argv[1:])
