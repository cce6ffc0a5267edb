#!/usr/bin/env python3
# The seed corpus of geometry_fuzz (fuzz/corpus/geometry_fuzz): one input per
# engine function the harness calls, on small figures on the quarter-unit grid.
#   fuzz/make_geometry_seeds.py fuzz/corpus/geometry_fuzz
# Writes inputs for the geometry harness: the choices in the order the
# harness takes them, stored back to front as FuzzedDataProvider reads
# integers from the end of the data.
import sys, os
out = sys.argv[1]

def grid(v):            # a quarter-unit grid coordinate
    q = int(round(v * 4)) + 80
    assert 0 <= q <= 160
    return [0, q]       # mode 0: grid; then the value

def point(x, y):
    return grid(x) + grid(y)

def contour(pts, closed=True):
    b = [len(pts)]
    for x, y in pts:
        b += point(x, y)
    b += [1 if closed else 0]  # 0 leaves it open
    b += [1]                   # no circle
    return b

def contours(*cs):
    return [len(cs) - 1] + sum(cs, [])

def square(x, y, s):
    return [(x, y), (x + s, y), (x + s, y + s), (x, y + s)]

def write(name, choices):
    with open(os.path.join(out, name), 'wb') as f:
        f.write(bytes(reversed(choices)))

plate = contour(square(0, 0, 10))
hole = contour(square(2, 2, 2))
write('angle', [0] + grid(-0.25) + grid(1))
write('integrate-triangle', [2] + contours(contour([(0, 0), (6, 0), (0, 4)])) + point(0, 0))
write('section-with-hole', [3] + contours(plate, hole) + [1, 0])
write('section-with-axis', [3] + contours(plate) + [1, 1] + grid(0) + grid(0) + grid(5))
write('point-in-square', [4] + contours(plate) + point(5, 5))
write('walk-crossing-squares', [5] + contours(plate, contour(square(5, 5, 10))) + point(7, 7))
write('walk-dangling-line', [5] + contours(plate, contour([(0, 5), (8, 5)], closed=False)) + point(9, 5.25))
write('hole-search', [6] + contours(plate) + contours(hole, contour(square(6, 6, 2))))
write('hole-loop', [7] + contours(hole, contour(square(3, 3, 2))) + point(6, 3.5))
write('segments', [8] + point(0, 0) + point(4, 4) + point(2, 2) + point(4, 0))
