#!/usr/bin/env python3
"""Opens the DXF files the export tests hold byte-equal to the export with a real DXF reader and
checks what a CAD program will see. Usage: dxf_readback_test.py GOLDEN_FOLDER"""
import collections
import sys

import ezdxf
from ezdxf import recover

folder = sys.argv[1]
# name: (entities, LINE, ARC, CIRCLE, colours)
EXPECTED = {
    # n = 2: 12 + 8 + 24 + 36; blue: three member outlines; red: the two front circles.
    "profile1_n2.dxf": (80, 70, 8, 2, {3: 66, 5: 12, 1: 2}),
    # n = 3: 13 + 8 + 36 + 34.
    "profile7_n3.dxf": (91, 82, 6, 3, {3: 76, 5: 12, 1: 3}),
    "profile1_n0.dxf": (54, 46, 8, 0, {3: 42, 5: 12}),
    "profile7_n0.dxf": (52, 46, 6, 0, {3: 40, 5: 12}),
    "profile3_fractions.dxf": (80, 70, 8, 2, {3: 66, 5: 12, 1: 2}),
}
ARC_ANGLES = {
    1: [(180, 270), (270, 360)] * 2 + [(90, 180), (0, 90)] * 2,
    3: [(150, 270), (270, 360)] * 2 + [(90, 210), (0, 90)] * 2,
    7: [(-45, 90), (135, 270), (-90, 0), (-90, 45), (90, 225), (0, 90)],
}

failures = []
for name, (count, lines, arcs, circles, colours) in EXPECTED.items():
    path = folder + "/" + name
    doc = ezdxf.readfile(path)
    msp = list(doc.modelspace())

    def check(what, got, want):
        if got != want:
            failures.append(f"{name}: {what} {got!r}, expected {want!r}")

    check("version", doc.dxfversion, "AC1009")
    check("entities", len(msp), count)
    kinds = collections.Counter(e.dxftype() for e in msp)
    check("LINE", kinds["LINE"], lines)
    check("ARC", kinds["ARC"], arcs)
    check("CIRCLE", kinds["CIRCLE"], circles)
    check("handles", [e.dxf.handle for e in msp], [str(i) for i in range(1, count + 1)])
    check("layers", {e.dxf.layer for e in msp}, {"0"})
    check("colours", dict(collections.Counter(e.dxf.color for e in msp)), colours)
    profile = int(name[7])
    check("arc angles", [(round(e.dxf.start_angle, 3), round(e.dxf.end_angle, 3))
                         for e in msp if e.dxftype() == "ARC"], ARC_ANGLES[profile])
    vport = doc.viewports.get("*ACTIVE")[0]
    check("view centre", tuple(vport.dxf.center)[:2], (210.0, 148.839))
    check("view height", vport.dxf.height, 301.028)
    _, auditor = recover.readfile(path)
    check("recover errors", len(auditor.errors), 0)

for f in failures:
    print(f)
sys.exit(1 if failures else 0)
