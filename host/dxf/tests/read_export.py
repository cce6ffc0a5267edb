#!/usr/bin/python3
"""Reads a DXF file with ezdxf, an independent DXF reader, audits it and
prints what it holds as JSON, for the export tests to compare with:

    /usr/bin/python3 read_export.py FILE.dxf

{"audit": {"errors": [...], "fixes": [...]}, "units": N, "layers": [...],
 "entities": [{"type", "layer", "color", ...geometry}, ...]}
"""

import json
import sys

import ezdxf


def xy(v):
    return [v[0], v[1]]


def describe(e):
    d = {"type": e.dxftype(), "layer": e.dxf.layer}
    if e.dxf.hasattr("true_color"):
        d["color"] = e.dxf.true_color
    t = e.dxftype()
    if t == "LINE":
        d["points"] = [xy(e.dxf.start), xy(e.dxf.end)]
    elif t == "LWPOLYLINE":
        d["points"] = [xy(p) for p in e.get_points("xy")]
        d["closed"] = e.closed
    elif t == "POINT":
        d["points"] = [xy(e.dxf.location)]
    elif t == "CIRCLE":
        d["centre"] = xy(e.dxf.center)
        d["radius"] = e.dxf.radius
    elif t == "ARC":
        d["centre"] = xy(e.dxf.center)
        d["radius"] = e.dxf.radius
        d["points"] = [xy(e.start_point), xy(e.end_point)]
    elif t == "ELLIPSE":
        d["centre"] = xy(e.dxf.center)
        d["points"] = [xy(e.start_point), xy(e.end_point)]
        d["ratio"] = e.dxf.ratio
    elif t == "SPLINE":
        tool = e.construction_tool()
        knots = tool.knots()
        low, high = knots[tool.order - 1], knots[-tool.order]
        # Points of the control-point form at every sixteenth of each unit
        # of the parameter (each Bezier piece of an exported curve).
        params = [low + k / 16 for k in range(int(round((high - low) * 16)) + 1)]
        d["points"] = [xy(p) for p in tool.points(params)]
        d["fitPoints"] = [xy(p) for p in e.fit_points]
    elif t in ("TEXT", "MTEXT"):
        d["text"] = e.plain_text() if t == "MTEXT" else e.dxf.text
        d["height"] = e.dxf.char_height if t == "MTEXT" else e.dxf.height
        d["points"] = [xy(e.dxf.insert)]
    elif t == "HATCH":
        d["solid"] = bool(e.dxf.solid_fill)
        d["loops"] = [[xy(edge.start) for edge in path.edges] for path in e.paths]
    return d


def main(path):
    doc = ezdxf.readfile(path)
    auditor = doc.audit()
    report = {
        "audit": {"errors": [str(m.message) for m in auditor.errors],
                  "fixes": [str(m.message) for m in auditor.fixes]},
        "units": doc.header.get("$INSUNITS", 0),
        "layers": sorted(layer.dxf.name for layer in doc.layers),
        "entities": [describe(e) for e in doc.modelspace()],
    }
    json.dump(report, sys.stdout)


if __name__ == "__main__":
    main(sys.argv[1])
