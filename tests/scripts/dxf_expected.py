#!/usr/bin/env python3
"""Writes the expected DXF text of a few positions, worked from the drawing rules on their own:
every operation between two single-precision values is rounded to single precision, an
operation that involves a double (the 0.45 of the anchor head, a sine or cosine) stays double
until the value is stored as a coordinate. Usage: dxf_expected.py OUTPUT_FOLDER"""
import math
import struct
import sys


def f32(x):
    return struct.unpack("f", struct.pack("f", x))[0]


def add(a, b):
    return f32(a + b)


def sub(a, b):
    return f32(a - b)


def mul(a, b):
    return f32(a * b)


def half(a):
    return f32(a / 2)


def real(v):
    return "%.6g" % v


# Profile rows: columns 1..16 (0 where empty).
PROFILES = {
    1: [0, 28, 15, 25, 0, 32, 6, 12, 3.5, 4, 2.5, 7.7, 12, 1, 2.2, 0, 1.25],
    3: [0, 40, 25, 25, 0, 56, 8, 16, 4.1, 4.2, 2.8, 11, 18, 1.5, 6, 5.3, 1.5],
    7: [0, 40, 22, 25, 0, 59, 8, 17.5, 4, 4.2, 2.2, 10.8, 18, 2.9, 6, 0, 1],
}


class Writer:
    def __init__(self):
        self.lines = []
        self.handle = 0

    def item(self, code, value):
        self.lines += [str(code), value]

    def head(self, name, colour):
        self.handle += 1
        self.item(0, name)
        self.item(5, str(self.handle))
        self.item(8, "0")
        self.item(62, str(colour))

    def line(self, colour, x1, y1, x2, y2):
        self.head("LINE", colour)
        for code, v in ((10, x1), (20, y1), (11, x2), (21, y2)):
            self.item(code, real(v))

    def circle(self, colour, x, y, r):
        self.head("CIRCLE", colour)
        self.item(10, real(x)); self.item(20, real(y)); self.item(30, "0"); self.item(40, real(r))

    def arc(self, colour, x, y, r, a1, a2):
        self.head("ARC", colour)
        self.item(10, real(x)); self.item(20, real(y)); self.item(30, "0"); self.item(40, real(r))
        self.item(50, real(a1)); self.item(51, real(a2))

    def text(self):
        return "".join(l + "\r\n" for l in self.lines)


def export(profile, x0, c21, c22, c12, c11, h, L, n, s, a):
    T = [f32(v) for v in PROFILES[profile]]
    x0, c21, c22, c12, c11, h, L, s, a = (f32(v) for v in (x0, c21, c22, c12, c11, h, L, s, a))
    w = Writer()
    for v in ("SECTION", "TABLES", "TABLE", "VPORT"):
        w.item(0 if v in ("SECTION", "TABLE") else 2, v)
    w.item(70, "4"); w.item(0, "VPORT"); w.item(2, "*ACTIVE"); w.item(70, "0")
    for code, v in ((10, 0), (20, 0), (11, 1), (21, 1), (12, 210), (22, 148.8390212418176), (13, 0), (23, 0),
                    (14, 10), (24, 10), (15, 10), (25, 10), (16, 0), (26, 0), (36, 1), (17, 0), (27, 0), (37, 0),
                    (40, 301.0276665437856), (41, 1.764378478664192), (42, 50), (43, 0), (44, 0), (50, 0), (51, 0)):
        w.item(code, real(v))
    for code, v in ((71, 0), (72, 1000), (73, 1), (74, 3), (75, 0), (76, 0), (77, 0), (78, 0)):
        w.item(code, str(v))
    w.item(0, "ENDTAB"); w.item(0, "ENDSEC"); w.item(0, "SECTION"); w.item(2, "ENTITIES")

    W = add(add(c21, L), c22)
    B = add(c12, c11)
    yT = add(add(h, 200), B)
    yB = sub(yT, B)
    xR = add(x0, W)
    xS = add(x0, c21)
    xE = add(xS, L)
    yA = sub(yT, c12)
    xQ = add(add(add(add(x0, c21), L), c22), 200)

    def xC(i):
        return add(add(xS, T[3]), mul(f32(i - 1), s))

    def outline(l, t, r, b):
        w.line(5, l, t, r, t); w.line(5, r, t, r, b); w.line(5, r, b, l, b); w.line(5, l, b, l, t)

    outline(x0, yT, xR, yB)
    h1 = half(T[1])
    w.line(3, xS, sub(yA, h1), xE, sub(yA, h1))
    w.line(3, xE, sub(yA, h1), xE, add(yA, h1))
    w.line(3, xE, add(yA, h1), xS, add(yA, h1))
    w.line(3, xS, add(yA, h1), xS, sub(yA, h1))
    w.line(3, xS, sub(add(yA, h1), T[11]), xE, sub(add(yA, h1), T[11]))
    w.line(3, xS, add(sub(yA, h1), T[11]), xE, add(sub(yA, h1), T[11]))
    for i in range(1, n + 1):
        w.circle(1, xC(i), yA, half(T[7]))

    # Anchor: (u, v, v is double)
    t2, t6, t7, t8, t9 = T[2], T[6], T[7], T[8], T[9]
    cone = (t2 + a) - 0.45 * t8  # double: the constant is double
    neck = add(t2, t9)
    shaft_end = add(add(t2, t9), sub(sub(a, t8), t9))
    end = add(t2, a)
    h6, h7 = half(t6), half(t7)
    anchor = [((-h7, t2), (-h6, neck)), ((-h6, neck), (h6, neck)), ((h7, t2), (h6, neck)),
              ((-h6, neck), (-h6, shaft_end)), ((h6, neck), (h6, shaft_end)), ((-h7, end), (h7, end)),
              ((h7, end), (h7, "c")), ((h7, "c"), (-h7, "c")), ((-h7, "c"), (-h7, end)),
              ((-h7, "c"), (-h6, shaft_end)), ((-h6, shaft_end), (h6, shaft_end)), ((h6, shaft_end), (h7, "c"))]

    def off(origin, v):
        return origin + cone if v == "c" else add(origin, v)

    outline(x0, h, xR, 0)
    w.line(3, xS, 0, xE, 0); w.line(3, xE, 0, xE, t2); w.line(3, xE, t2, xS, t2); w.line(3, xS, t2, xS, 0)
    for i in range(1, n + 1):
        xc = xC(i)
        for (u1, v1), (u2, v2) in anchor:
            w.line(3, add(xc, u1), off(0.0, v1), add(xc, u2), off(0.0, v2))

    outline(xQ, yT, add(xQ, h), yB)
    for (u1, v1), (u2, v2) in anchor:
        w.line(3, off(xQ, v1), add(yA, u1), off(xQ, v2), add(yA, u2))

    rad = 4.0 * math.atan(1.0) / 180

    def L_(d1, c1, d2, c2):
        w.line(3, add(xQ, f32(d1)), add(yA, f32(c1)), add(xQ, f32(d2)), add(yA, f32(c2)))

    def A_(d, c, r, a1, a2):
        w.arc(3, add(xQ, f32(d)), add(yA, f32(c)), r, a1, a2)

    t1, t10, t12, t13, t14, t15, t16 = T[1], T[10], T[12], T[13], T[14], T[15], T[16]
    if profile > 6:
        r = t16
        M = sub(sub(half(t1), t10), t16)
        c45, s45 = math.cos(45 * rad), math.sin(45 * rad)
        h12 = half(t12)
        L_(0, -h1, 0, -h12)
        L_(0, -h12, sub(t14, r), -h12)
        A_(sub(t14, r), -add(h12, r), r, -45, 90)
        A_(add(t13, r), -M, r, 135, 270)
        L_(add(t13, r) - c45 * r, -M + s45 * r, sub(t14, r) + c45 * r, -add(h12, r) - s45 * r)
        L_(add(t13, r), -sub(h1, t10), sub(sub(t2, t10), r), -sub(h1, t10))
        A_(sub(sub(t2, t10), r), -M, r, -90, 0)
        L_(sub(t2, t10), -M, sub(t2, t10), M)
        L_(0, -h1, t2, -h1)
        L_(t2, -h1, t2, h1)
        L_(0, h1, 0, h12)
        L_(0, h12, sub(t14, r), h12)
        A_(sub(t14, r), add(h12, r), r, -90, 45)
        A_(add(t13, r), M, r, 90, 225)
        L_(add(t13, r) - c45 * r, M - s45 * r, sub(t14, r) + c45 * r, add(h12, r) + s45 * r)
        L_(add(t13, r), sub(h1, t10), sub(sub(t2, t10), r), sub(h1, t10))
        A_(sub(sub(t2, t10), r), M, r, 0, 90)
        L_(0, h1, t2, h1)
    else:
        R0 = t16
        R1 = add(t16, t10)
        K = sub(sub(h1, t16), t10)
        F = add(t16, t10)
        G = sub(sub(t2, t16), t10)
        c30, s30 = math.cos(30 * rad), math.sin(30 * rad)
        c60, s60 = math.cos(60 * rad), math.sin(60 * rad)
        h12 = half(t12)
        for side in (-1, 1):
            if profile <= 2:
                L_(0, side * K, 0, side * h12)
                L_(0, side * h12, t10, side * h12)
                L_(t10, side * h12, t10, side * K)
            else:
                Po = (f32(F - c30 * R1), f32(side * K - side * s30 * R1))
                Pi = (f32(F - c30 * R0), f32(side * K - side * s30 * R0))
                Eo = (f32(Po[0] + c60 * t15), f32(Po[1] - side * s60 * t15))
                Ei = (f32(Pi[0] + c60 * t15), f32(Pi[1] - side * s60 * t15))
                L_(Po[0], Po[1], Eo[0], Eo[1])
                L_(Pi[0], Pi[1], Ei[0], Ei[1])
                L_(Eo[0], Eo[1], Ei[0], Ei[1])
            if side < 0:
                front = (180, 270) if profile <= 2 else (150, 270)
                back = (270, 360)
            else:
                front = (90, 180) if profile <= 2 else (90, 210)
                back = (0, 90)
            for r in (R0, R1):
                A_(F, side * K, r, *front)
                A_(G, side * K, r, *back)
                L_(G, side * add(K, r), F, side * add(K, r))
        L_(sub(t2, t10), K, sub(t2, t10), -add(K, 1))
        L_(t2, K, t2, -add(K, 1))
    w.item(0, "ENDSEC"); w.item(0, "EOF")
    return w.text()


CASES = {
    # name: profile, x0, c21, c22, c12, c11, h, L, n, s, a
    "profile1_n2.dxf": (1, 100, 150, 150, 150, 150, 240, 150, 2, 100, 60),
    "profile7_n3.dxf": (7, 100, 150, 150, 150, 150, 240, 300, 3, 125, 70),
    "profile1_n0.dxf": (1, 100, 150, 150, 150, 150, 240, 150, 0, 100, 60),
    "profile7_n0.dxf": (7, 100, 150, 150, 150, 150, 240, 300, 0, 125, 70),
    "profile3_fractions.dxf": (3, 100, 12.3, 150, 150, 150, 240, 1234.5, 2, 1000, 85.5),
}

if __name__ == "__main__":
    for name, args in CASES.items():
        with open(sys.argv[1] + "/" + name, "w", newline="") as out:
            out.write(export(*args))
