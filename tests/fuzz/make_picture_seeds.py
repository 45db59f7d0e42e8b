#!/usr/bin/env python3
"""make_picture_seeds.py FOLDER: writes the picture fuzzer's seeds into FOLDER (the build's): a
small picture, one at the largest side a picture may have, and the header of a 30000 x 30000 one
that must be refused undecoded."""
import struct
import sys
import zlib
from pathlib import Path


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(
        ">I", zlib.crc32(kind + data) & 0xFFFFFFFF)


def png(width, height, rows):
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows))
            + chunk(b"IEND", b""))


def main():
    folder = Path(sys.argv[1])
    folder.mkdir(parents=True, exist_ok=True)
    seeds = {
        "small_2x2.png": png(2, 2, (b"\0" + b"\xff\x80\x00\xff" * 2) * 2),
        "largest_side_4096x1.png": png(4096, 1, b"\0" * (1 + 4096 * 4)),
        # Only the first rows: the whole would be 3.6 GB decoded.
        "oversized_30000.png": png(30000, 30000, b"\0" * (1 + 30000 * 4) * 4),
    }
    for name, data in seeds.items():
        (folder / name).write_bytes(data)


if __name__ == "__main__":
    main()
