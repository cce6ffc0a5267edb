#!/usr/bin/env python3
"""Writes the tool's pictures as 4-bit-per-pixel .bmp files:

  tool16.bmp   resource 1001, the small tool button (16 x 15)
  tool24.bmp   resource 1002, the large tool button (24 x 23)
  menu17.bmp   resource 1003, the local-menu picture (17 x 16)

Each shows a beam (a dark blue bar) on a pinned support and a roller
support (black triangles, the roller on its wheels) with a red load arrow
pointing down onto it.

Run from anywhere: python3 make_pictures.py (writes beside this script).
"""

import os
import struct

# The classic 16-colour palette, as (red, green, blue).
PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
BLACK, NAVY, SILVER, RED = 0, 4, 7, 9


def picture(width, height):
    return [[SILVER] * width for _ in range(height)]


def put(pixels, x, y, colour):
    if 0 <= y < len(pixels) and 0 <= x < len(pixels[0]):
        pixels[y][x] = colour


def triangle(pixels, apex_x, apex_y, height):
    """A filled triangle with its apex at the top, as wide as it is high."""
    for dy in range(height):
        half = (dy + 1) // 2
        for x in range(apex_x - half, apex_x + half + 1):
            put(pixels, x, apex_y + dy, BLACK)


def beam_picture(width, height, beam_y, beam_height, support, arrow):
    pixels = picture(width, height)
    left, right = 1, width - 2
    for y in range(beam_y, beam_y + beam_height):
        for x in range(left, right + 1):
            put(pixels, x, y, NAVY)
    # A pinned support under the left end, a roller under the right end.
    top = beam_y + beam_height
    triangle(pixels, left + support // 2, top, support)
    triangle(pixels, right - support // 2, top, support - 1)
    for x in (right - support // 2 - 1, right - support // 2 + 1):
        put(pixels, x, top + support, BLACK)
    # The load arrow in the middle, its tip on the beam.
    mid = width // 2
    for y in range(0, beam_y):
        put(pixels, mid, y, RED)
    for d in range(1, arrow + 1):
        put(pixels, mid - d, beam_y - 1 - d, RED)
        put(pixels, mid + d, beam_y - 1 - d, RED)
    return pixels


def write_bmp(path, pixels):
    height, width = len(pixels), len(pixels[0])
    stride = ((width * 4 + 31) // 32) * 4
    rows = b""
    for row in reversed(pixels):  # bottom row first
        data = bytearray(stride)
        for x, index in enumerate(row):
            data[x // 2] |= index << (4 if x % 2 == 0 else 0)
        rows += bytes(data)
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in PALETTE)
    offset = 14 + 40 + len(palette)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 4, 0, len(rows), 2835, 2835, 16, 0)
    header = struct.pack("<2sIHHI", b"BM", offset + len(rows), 0, 0, offset)
    with open(path, "wb") as f:
        f.write(header + info + palette + rows)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    write_bmp(os.path.join(here, "tool16.bmp"), beam_picture(16, 15, 7, 2, 5, 2))
    write_bmp(os.path.join(here, "tool24.bmp"), beam_picture(24, 23, 11, 3, 7, 3))
    write_bmp(os.path.join(here, "menu17.bmp"), beam_picture(17, 16, 7, 2, 5, 2))


if __name__ == "__main__":
    main()
