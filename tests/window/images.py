"""Pictures of the game as RGB planes, and how far two of them differ.

The headless screenshots are PNGs, read through SDL_image (the game's own decoder, by ctypes);
the window's pictures are `xwd` dumps, read here. Both become three bytes objects, one per
channel, so the comparison runs on bytes at C speed.
"""

import ctypes
import ctypes.util
import itertools
import operator
import struct
import zlib
from dataclasses import dataclass


@dataclass
class Picture:
    width: int
    height: int
    planes: tuple  # (red, green, blue), each width * height bytes, rows top to bottom


class _Surface(ctypes.Structure):
    _fields_ = [("flags", ctypes.c_uint32), ("format", ctypes.c_void_p),
                ("w", ctypes.c_int), ("h", ctypes.c_int), ("pitch", ctypes.c_int),
                ("pixels", ctypes.c_void_p)]


_RGBA32 = 0x16762004  # SDL_PIXELFORMAT_ABGR8888: R, G, B, A bytes on a little-endian machine


def _sdl_image():
    name = ctypes.util.find_library("SDL2_image-2.0") or "libSDL2_image-2.0.so.0"
    image = ctypes.CDLL(name)
    sdl = ctypes.CDLL(ctypes.util.find_library("SDL2-2.0") or "libSDL2-2.0.so.0")
    image.IMG_Load.restype = ctypes.POINTER(_Surface)
    image.IMG_Load.argtypes = [ctypes.c_char_p]
    sdl.SDL_ConvertSurfaceFormat.restype = ctypes.POINTER(_Surface)
    sdl.SDL_ConvertSurfaceFormat.argtypes = [ctypes.POINTER(_Surface), ctypes.c_uint32,
                                             ctypes.c_uint32]
    sdl.SDL_FreeSurface.argtypes = [ctypes.POINTER(_Surface)]
    sdl.SDL_GetError.restype = ctypes.c_char_p
    return image, sdl


def read_png(path):
    image, sdl = _sdl_image()
    loaded = image.IMG_Load(str(path).encode())
    if not loaded:
        raise ValueError(f"{path}: {sdl.SDL_GetError().decode()}")
    rgba = sdl.SDL_ConvertSurfaceFormat(loaded, _RGBA32, 0)
    sdl.SDL_FreeSurface(loaded)
    if not rgba:
        raise ValueError(f"{path}: {sdl.SDL_GetError().decode()}")
    s = rgba.contents
    rows = ctypes.string_at(s.pixels, s.pitch * s.h)
    width, height, pitch = s.w, s.h, s.pitch
    sdl.SDL_FreeSurface(rgba)
    packed = b"".join(rows[y * pitch:y * pitch + width * 4] for y in range(height))
    return Picture(width, height, (packed[0::4], packed[1::4], packed[2::4]))


def read_xwd(data):
    """A ZPixmap dump of a 24-bit TrueColor window, 32 bits a pixel, as `xwd -silent` writes."""
    fields = struct.unpack(">25I", data[:100])
    header_size, version, pixmap_format = fields[0:3]
    width, height, byte_order = fields[4], fields[5], fields[7]
    bits_per_pixel, bytes_per_line = fields[11], fields[12]
    red_mask, green_mask, blue_mask = fields[14:17]
    colors = fields[19]
    if version != 7 or pixmap_format != 2 or bits_per_pixel != 32:
        raise ValueError(f"not a 32-bit ZPixmap xwd dump (version {version}, "
                         f"format {pixmap_format}, {bits_per_pixel} bits a pixel)")
    start = header_size + colors * 12
    pixels = data[start:start + bytes_per_line * height]
    if len(pixels) < bytes_per_line * height:
        raise ValueError("the xwd dump is cut short")
    packed = b"".join(pixels[y * bytes_per_line:y * bytes_per_line + width * 4]
                      for y in range(height))

    def plane(mask):
        shift = {0xFF: 0, 0xFF00: 8, 0xFF0000: 16, 0xFF000000: 24}[mask]
        index = shift // 8 if byte_order == 0 else 3 - shift // 8
        return packed[index::4]

    return Picture(width, height, (plane(red_mask), plane(green_mask), plane(blue_mask)))


@dataclass
class Difference:
    mean: float        # mean absolute difference over every channel of every pixel, 0-255
    off_share: float   # share of the pixels with a channel off by more than `off_by`
    largest: int       # the largest difference of any channel
    off_by: int

    def __str__(self):
        return (f"mean absolute difference {self.mean:.3f}, "
                f"{100 * self.off_share:.3f}% of pixels off by more than {self.off_by}, "
                f"largest {self.largest}")


def difference(a, b, off_by, step=1, keep=None):
    """How far a is from b, over the pixels that `keep` (a byte a pixel, 1 or 0) keeps; with
    step > 1 only every step-th of them is looked at (a quick look)."""
    if (a.width, a.height) != (b.width, b.height):
        raise ValueError(f"sizes differ: {a.width}x{a.height} against {b.width}x{b.height}")
    if keep is not None and 0 not in keep:
        keep = None
    channels = []
    for pa, pb in zip(a.planes, b.planes):
        pa, pb = pa[::step], pb[::step]
        if keep is not None:
            pa = bytes(itertools.compress(pa, keep[::step]))
            pb = bytes(itertools.compress(pb, keep[::step]))
        channels.append(bytes(map(abs, map(operator.sub, pa, pb))))
    count = len(channels[0])
    if count == 0:
        return Difference(0.0, 0.0, 0, off_by)
    total = sum(sum(c) for c in channels)
    worst = bytes(map(max, *channels))
    off = count - sum(worst.count(v) for v in range(off_by + 1))
    return Difference(total / (3 * count), off / count, max(worst), off_by)


def still_pixels(first, later, margin):
    """A byte a pixel: 1 where `first` and `later` (the same screen a moment apart) agree, 0
    where it moved on its own or lies within `margin` pixels of such a pixel."""
    # Whole planes as big numbers, so every step runs at C speed: XOR finds the changed bytes,
    # translate makes each a 1, and every shift of the OR grows the moved area by a pixel.
    width, count = first.width, first.width * first.height
    to_one = bytes([0]) + bytes([1]) * 255
    moved = 0
    for pa, pb in zip(first.planes, later.planes):
        changed = int.from_bytes(pa, "big") ^ int.from_bytes(pb, "big")
        moved |= int.from_bytes(changed.to_bytes(count, "big").translate(to_one), "big")
    for _ in range(margin):
        moved |= (moved << 8) | (moved >> 8)
    for _ in range(margin):
        moved |= (moved << 8 * width) | (moved >> 8 * width)
    moved &= int.from_bytes(b"\1" * count, "big")
    return moved.to_bytes(count, "big").translate(bytes([1, 0]) + bytes(254))


def write_png(picture, path):
    """The picture as an RGB PNG, to look at what the window showed."""
    red, green, blue = picture.planes
    rgb = bytearray(3 * picture.width * picture.height)
    rgb[0::3], rgb[1::3], rgb[2::3] = red, green, blue
    row = 3 * picture.width
    raw = b"".join(b"\0" + rgb[y * row:(y + 1) * row] for y in range(picture.height))

    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body
                + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))

    header = struct.pack(">IIBBBBB", picture.width, picture.height, 8, 2, 0, 0, 0)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
                  + chunk(b"IDAT", zlib.compress(raw, 1)) + chunk(b"IEND", b""))
