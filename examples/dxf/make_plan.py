#!/usr/bin/python3
"""Writes plan.dxf, the example drawing of DXF import: a steel plate with six
bolt holes and, beside it, an I-section (200 high, 100 wide, web 5.6 and
flanges 8.5 thick, root radius 12) drawn as separate lines and arcs, in
millimetres. Written with Debian's python3-ezdxf:

    /usr/bin/python3 examples/dxf/make_plan.py
"""

import os

import ezdxf

HERE = os.path.dirname(os.path.abspath(__file__))

doc = ezdxf.new("R2013", setup=False)
doc.header["$INSUNITS"] = 4  # millimetres
for name, colour in [("Plate", 5), ("Bolt holes", 1), ("I-section", 3), ("Labels", 7)]:
    doc.layers.add(name, color=colour)
msp = doc.modelspace()

# The plate: 300 x 200, its corners at the origin and (300, 200).
msp.add_lwpolyline([(0, 0), (300, 0), (300, 200), (0, 200)], close=True,
                   dxfattribs={"layer": "Plate"})
for x in (50, 150, 250):
    for y in (50, 150):
        msp.add_circle((x, y), 11, dxfattribs={"layer": "Bolt holes"})
msp.add_text("PL 300x200, 6 holes M20", dxfattribs={
    "layer": "Labels", "insert": (0, -25), "height": 10})

# The I-section, its bottom left corner at (400, 0).
x0, h, b, tw, tf, r = 400.0, 200.0, 100.0, 5.6, 8.5, 12.0
xl = x0 + (b - tw) / 2  # left face of the web
xr = xl + tw  # right face of the web
lines = [
    ((x0, 0), (x0 + b, 0)), ((x0 + b, 0), (x0 + b, tf)), ((x0 + b, tf), (xr + r, tf)),
    ((xr, tf + r), (xr, h - tf - r)), ((xr + r, h - tf), (x0 + b, h - tf)),
    ((x0 + b, h - tf), (x0 + b, h)), ((x0 + b, h), (x0, h)), ((x0, h), (x0, h - tf)),
    ((x0, h - tf), (xl - r, h - tf)), ((xl, h - tf - r), (xl, tf + r)),
    ((xl - r, tf), (x0, tf)), ((x0, tf), (x0, 0)),
]
for start, end in lines:
    msp.add_line(start, end, dxfattribs={"layer": "I-section"})
for centre, start, end in [((xl - r, tf + r), 270, 360), ((xr + r, tf + r), 180, 270),
                           ((xl - r, h - tf - r), 0, 90), ((xr + r, h - tf - r), 90, 180)]:
    msp.add_arc(centre, r, start, end, dxfattribs={"layer": "I-section"})
msp.add_text("I 200", dxfattribs={"layer": "Labels", "insert": (x0, -25), "height": 10})

doc.saveas(os.path.join(HERE, "plan.dxf"))
