#!/usr/bin/env python3
"""Writes the tool's pictures as 4-bit-per-pixel .bmp files:

  tool16.bmp   resource 1001, the small tool button (16 x 15)
  tool24.bmp   resource 1002, the large tool button (24 x 23)
  menu96.bmp   resource 1003, the local-menu picture (96 x 45)

Each shows a beam cross-section (an I-section, and on the menu picture also
a hollow box section) filled green with a black outline and a red centroid
cross; the menu picture adds the dashed red relative axis.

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
BLACK, SILVER, RED, LIME = 0, 7, 9, 10


def inside(polygons, x, y):
    """Even-odd rule over every polygon (outer outlines and holes alike)."""
    crossings = 0
    for poly in polygons:
        n = len(poly)
        for i in range(n):
            (xa, ya), (xb, yb) = poly[i], poly[(i + 1) % n]
            if (ya > y) != (yb > y):
                xc = xa + (xb - xa) * (y - ya) / (yb - ya)
                if xc > x:
                    crossings += 1
    return crossings % 2 == 1


def draw_section(pixels, width, height, polygons):
    """Fills the figure lime and outlines it black (a filled pixel with an
    empty 4-neighbour is outline)."""
    filled = [[inside(polygons, x + 0.5, y + 0.5) for x in range(width)] for y in range(height)]
    for y in range(height):
        for x in range(width):
            if not filled[y][x]:
                continue
            edge = any(not (0 <= x + dx < width and 0 <= y + dy < height and filled[y + dy][x + dx])
                       for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))
            pixels[y][x] = BLACK if edge else LIME


def draw_cross(pixels, cx, cy, arm):
    for d in range(-arm, arm + 1):
        pixels[cy][cx + d] = RED
        pixels[cy + d][cx] = RED


def i_section(x0, y0, w, h, flange, web):
    """An I-section in the box (x0, y0, w, h), y downwards."""
    xm = x0 + w / 2
    return [[
        (x0, y0), (x0 + w, y0), (x0 + w, y0 + flange), (xm + web / 2, y0 + flange),
        (xm + web / 2, y0 + h - flange), (x0 + w, y0 + h - flange), (x0 + w, y0 + h),
        (x0, y0 + h), (x0, y0 + h - flange), (xm - web / 2, y0 + h - flange),
        (xm - web / 2, y0 + flange), (x0, y0 + flange),
    ]]


def box_section(x0, y0, w, h, wall):
    return [
        [(x0, y0), (x0 + w, y0), (x0 + w, y0 + h), (x0, y0 + h)],
        [(x0 + wall, y0 + wall), (x0 + w - wall, y0 + wall), (x0 + w - wall, y0 + h - wall),
         (x0 + wall, y0 + h - wall)],
    ]


def picture(width, height):
    return [[SILVER] * width for _ in range(height)]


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

    small = picture(16, 15)
    draw_section(small, 16, 15, i_section(2, 1, 12, 13, 3, 4))
    draw_cross(small, 8, 7, 1)
    write_bmp(os.path.join(here, "tool16.bmp"), small)

    large = picture(24, 23)
    draw_section(large, 24, 23, i_section(3, 2, 18, 19, 4, 6))
    draw_cross(large, 12, 11, 2)
    write_bmp(os.path.join(here, "tool24.bmp"), large)

    menu = picture(96, 45)
    draw_section(menu, 96, 45, i_section(6, 3, 34, 37, 7, 10))
    draw_cross(menu, 23, 21, 3)
    draw_section(menu, 96, 45, box_section(54, 7, 34, 29, 7))
    draw_cross(menu, 71, 21, 3)
    for x in range(2, 94):  # the relative axis, dashed, below the sections
        if x % 6 < 4:
            menu[42][x] = RED
    write_bmp(os.path.join(here, "menu96.bmp"), menu)


if __name__ == "__main__":
    main()
