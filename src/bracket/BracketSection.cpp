/*
 * Computes how a contact plate held by a row of bolts shares a load between plate pressure and
 * bolt tension; negative stress is compression. ComputeTransformedSection describes the fully
 * bearing plate and EvaluatePlateStresses turns a section and a load into corner and bolt
 * stresses. IterateNeutralAxis then repeats classify, rebuild section and evaluate on one
 * IterationState until the bolt forces settle, and the caller must have seeded that state with a
 * section, corner stresses and bolt forces. SolveBoltGroup covers the separate case in which the
 * bolts alone carry the load. CheckEquilibrium integrates the resulting stresses by another route
 * and compares them with the load. Bolt arrays are indexed from 1.
 */
#include "bracket/BracketSection.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

namespace bracket {

namespace {

double sq(double v) {
    return v * v;
}

// Distance of the zero point of the linear interpolation between the stresses sa and sb from the
// end with sa, along an edge of length len. An edge whose two end stresses are both 0 lies on the
// neutral axis: it is treated as not cut, and the distance is 0.
double ZeroPoint(double sa, double sb, double len) {
    if (sa == 0.0 && sb == 0.0) return 0.0;
    // The ends must differ in sign, or one of them be 0, because equal nonzero stresses divide by
    // zero. With sa = -3, sb = 1 and len = 200 the zero point lies at -600 / -4 = 150 from the sa
    // end.
    return sa * len / (sa - sb);
}

} // namespace

// Rounds to five decimals by printing and reading back the decimal text. A remainder such as
// -0.000004 becomes exactly 0, so the sign tests in ClassifyCompressionZone see a corner on the
// neutral axis instead of noise. Infinities and NaN pass through unchanged.
double RoundStress(double value) {
    if (!std::isfinite(value)) return value;
    char buf[400];
    double v = value;
    if (std::fabs(v) >= 1e10) {
        // More than ten integer digits: 15 significant digits leave fewer than 5 decimals.
        auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 14);
        std::from_chars(buf, res.ptr, v);
        return v;
    }
    auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 5);
    double out = 0;
    std::from_chars(buf, res.ptr, out);
    return out == 0.0 ? 0.0 : out; // no negative zero
}

// Solid round section: a diameter of 20 gives an area of about 314.16 and an inertia of about
// 7854. The caller supplies pi, so the results follow the precision of that value.
BoltSection MakeBoltSection(double diameter, double pi) {
    BoltSection b;
    b.diameter = diameter;
    b.radius = diameter / 2;
    b.area = diameter * diameter * pi / 4;
    b.inertia = diameter * diameter * diameter * diameter * pi / 64;
    return b;
}

// Section of the plate bearing over its full area, with the bolts converted to plate material.
// Abscissas count from the plate's centre line and ordinates from the bracket edge line; Xc and Yc
// are the centroid in that frame. A bolt is weighted n - 1 because the rectangle already contains
// its area once.
SectionValues ComputeTransformedSection(const PlateGeometry& g, const BoltSection& bolt) {
    const double b = g.plateLength;
    const double Ly = g.bearingWidth;
    const double e = g.overhangC11;
    const double n = g.modularRatio;
    const double nBoltFactor = (n - 1) * g.boltCount;
    const double A = bolt.area;
    SectionValues s;
    s.Apr = Ly * b + nBoltFactor * A;
    s.Sx = (e + Ly / 2) * (Ly * b) + nBoltFactor * A * g.bracketAr2;
    double sumAxd = 0;
    for (int i = 1; i <= g.boltCount; ++i)
        sumAxd += A * g.xd[i];
    s.Sy = (n - 1) * sumAxd;
    s.Xc = s.Sy / s.Apr;
    s.Yc = s.Sx / s.Apr;
    // Ordinate of the plate's bottom edge relative to the centroid, rounded to float. The arms
    // built on it below and in EvaluatePlateStresses share this rounding, so widening it would
    // shift results slightly.
    s.yNear = static_cast<float>(e - s.Yc);
    const double yN = s.yNear;
    // Parallel-axis sum: Ly / 2 + yN is the arm from the centroid to the plate's centre, and the
    // bolts share a single arm because they stand in one row.
    s.Ixo = sq(Ly / 2 + yN) * (b * Ly) + Ly * Ly * Ly * b / 12 +
            (sq(g.bracketAr2 - s.Yc) * A + bolt.inertia) * nBoltFactor;
    double sumIy = 0;
    double sumIxy = 0;
    for (int i = 1; i <= g.boltCount; ++i) {
        sumIy += A * sq(g.xd[i] - s.Xc);
        sumIxy += A * (g.bracketAr2 - s.Yc) * (g.xd[i] - s.Xc);
    }
    s.Iyo = sq(s.Xc) * (b * Ly) + b * b * b * Ly / 12 + bolt.inertia * nBoltFactor + (n - 1) * sumIy;
    // The plate's centre lies at -Xc from the centroid, which is why its product term is
    // subtracted.
    s.Ixoyo = (n - 1) * sumIxy - (Ly / 2 + yN) * (Ly * b * s.Xc);
    return s;
}

namespace {

struct PrincipalMoments {
    double I1 = 0;
    double I2 = 0;
};

// Mohr's circle: mean plus or minus radius, so I1 is the larger moment. For Ixo = 10, Iyo = 4 and
// Ixoyo = 4 the mean is 7 and the radius 5, giving 12 and 2.
PrincipalMoments ComputePrincipalMoments(double Ixo, double Iyo, double Ixoyo) {
    const double c = std::min(Ixo, Iyo);
    const double mean = (Ixo + Iyo) / 2;
    double R;
    // Dividing by the smaller moment keeps the squares moderate in size, but needs it positive;
    // otherwise hypot gives the same radius without a division.
    if (c > 0) {
        R = 0.5 * c * std::sqrt(sq((Ixo - Iyo) / c) + 4 * sq(Ixoyo / c));
    } else {
        R = std::hypot((Ixo - Iyo) / 2, Ixoyo);
    }
    return {mean + R, mean - R};
}

} // namespace

// Tangent of the angle by which EvaluatePlateStresses turns its axes, so that I2 belongs to u and
// I1 to v. Ixo = 10, Iyo = 4 and Ixoyo = 4 give I1 = 12 and a slope of -4 / (12 - 4) = -0.5.
double PrincipalAxisSlope(double Ixo, double Iyo, double Ixoyo) {
    const PrincipalMoments pm = ComputePrincipalMoments(Ixo, Iyo, Ixoyo);
    // With Iyo >= Ixo the difference I1 - Iyo cancels to a rounding remainder when Ixoyo is small;
    // (I2 - Iyo) / Ixoyo describes the same axis without the cancellation.
    if (Iyo >= Ixo && Ixoyo != 0) return (pm.I2 - Iyo) / Ixoyo;
    double t1 = 0;
    // Without a product moment the axes are already principal. The value 1000000 stands in for a
    // vertical slope, which keeps the sine and cosine finite while swapping the roles of x and y.
    if (Ixoyo == 0 || pm.I1 == Iyo || pm.I1 == Ixo) t1 = Iyo >= Ixo ? 1000000.0 : 0.0;
    if (std::fabs(Ixoyo) > 0 && pm.I1 > Iyo) t1 = -Ixoyo / (pm.I1 - Iyo);
    return t1;
}

// Stress is N / A plus bending about both principal axes, evaluated at the corners and at the
// bolts. Corners 1 and 2 are the left and right ends of the far edge, 3 and 4 those of the near
// edge. The bolt values are stresses in plate material; IterateNeutralAxis multiplies them by n
// and the bolt area to get forces.
PlateStresses EvaluatePlateStresses(const SectionValues& s, const PlateGeometry& g, const AnalysisLoads& L) {
    const PrincipalMoments pm = ComputePrincipalMoments(s.Ixo, s.Iyo, s.Ixoyo);
    const double t1 = PrincipalAxisSlope(s.Ixo, s.Iyo, s.Ixoyo);
    const double co1 = 1 / std::sqrt(t1 * t1 + 1);
    const double si1 = t1 * co1;
    const double b = g.plateLength;
    const double Ly = g.bearingWidth;
    const double ax = L.ax;
    const double ay = L.ay;
    const double az = L.az;

    // Load point in the turned axes, the same transformation as u and v in the stress lambda. ax
    // counts from the plate's start end, so b / 2 moves it to the centre line. At slope 0, Un is
    // ax - b / 2 - Xc and Vn is Yc - ay.
    const double Un = co1 * (ax - b / 2 - s.Xc) - si1 * (s.Yc - ay);
    const double Vn = si1 * (ax - b / 2 - s.Xc) + co1 * (s.Yc - ay);
    const double Mv = L.N * Un - (L.Vy * si1 + L.Vx * co1) * az + L.Mx * si1 + L.My * co1;
    const double Mu = (L.Vy * co1 - L.Vx * si1) * az + L.N * Vn - L.Mx * co1 + L.My * si1;

    auto stress = [&](double X, double Y) {
        const double u = Y * si1 + X * co1;
        const double v = X * si1 - Y * co1;
        return L.N / s.Apr + (Mv / pm.I2) * u + (Mu / pm.I1) * v;
    };
    const double yN = s.yNear;
    PlateStresses out;
    out.corners.sig1 = RoundStress(stress(-b / 2 - s.Xc, Ly + yN));
    out.corners.sig2 = RoundStress(stress(b / 2 - s.Xc, Ly + yN));
    out.corners.sig3 = RoundStress(stress(-b / 2 - s.Xc, yN));
    out.corners.sig4 = RoundStress(stress(b / 2 - s.Xc, yN));
    // Bolt stresses stay unrounded, unlike the corners, because they are used for forces and not
    // for sign tests.
    for (int i = 1; i <= g.boltCount; ++i)
        out.boltStress[i] = stress(g.xd[i] - s.Xc, g.bracketAr2 - s.Yc);
    return out;
}

// Elastic bolt group without any plate bearing; needs at least one bolt, since the group area is a
// divisor. Corner stresses are the group's linear stress field extended to the plate corners.
BoltGroupSolution SolveBoltGroup(const PlateGeometry& g, const BoltSection& bolt, const AnalysisLoads& L) {
    const int nb = g.boltCount;
    const double A = bolt.area;
    const double b = g.plateLength;
    const double Ag = nb * A;
    // With the bolts in one row, bending across the row is resisted only by their own inertias.
    const double Ixg = nb * bolt.inertia;
    double sumAxd = 0;
    for (int i = 1; i <= nb; ++i)
        sumAxd += A * g.xd[i];
    const double xbar = sumAxd / Ag;
    // Starting from the bolts' own inertia keeps Iyg above zero for a single bolt, whose distance
    // to xbar is 0.
    double Iyg = nb * bolt.inertia;
    for (int i = 1; i <= nb; ++i)
        Iyg += A * sq(g.xd[i] - xbar);

    BoltGroupSolution out;
    out.MXb = -L.N * (g.bracketAr2 - L.ay) - L.Vy * L.az + L.Mx;
    const double Myb = L.N * (L.ax - b / 2 - xbar) - L.Vx * L.az + L.My;
    auto stress = [&](double X, double Y) { return L.N / Ag + (out.MXb / Ixg) * Y + (Myb / Iyg) * X; };
    const double d = g.bearingWidthC11;
    const double dT = g.bearingWidthC12;
    out.corners.sig1 = RoundStress(stress(-b / 2 - xbar, dT));
    out.corners.sig2 = RoundStress(stress(b / 2 - xbar, dT));
    out.corners.sig3 = RoundStress(stress(-b / 2 - xbar, -d));
    out.corners.sig4 = RoundStress(stress(b / 2 - xbar, -d));
    // The MXb term is absent because the bolts lie at Y = 0 of the group; that moment is returned
    // separately in MXb.
    for (int i = 1; i <= nb; ++i)
        out.Nb[i] = A * (L.N / Ag + (Myb / Iyg) * (g.xd[i] - xbar));
    return out;
}

// Sorts the neutral axis into twelve cases by corner signs and records where it crosses the edges:
// left and right intercepts are heights above the near edge, top and bottom ones distances from
// the start end. The blocks are not exclusive: a corner at exactly 0 can match two, and the later
// one sets Fall, so their order matters. If the corners are all strictly negative or all strictly
// positive nothing matches and Fall keeps its initial value.
ZoneClassification ClassifyCompressionZone(const CornerStresses& s, double b, double Ly) {
    const double s1 = s.sig1, s2 = s.sig2, s3 = s.sig3, s4 = s.sig4;
    ZoneClassification z;
    // The setters store an intercept twice, in double for the calculation and as float in the row
    // that RunIterationPasses hands on as the outline.
    auto setLeft = [&](double v) {
        z.leftIntercept = v;
        z.row[2] = static_cast<float>(v);
    };
    auto setTop = [&](double v) {
        z.topIntercept = v;
        z.row[4] = static_cast<float>(v);
    };
    auto setRight = [&](double v) {
        z.rightIntercept = v;
        z.row[6] = static_cast<float>(v);
    };
    auto setBottom = [&](double v) {
        z.bottomIntercept = v;
        z.row[8] = static_cast<float>(v);
    };

    // Compressed strip along the near edge. Corners 1 to 4 at 1, 1, -3, -1 with Ly = 200 give a
    // left intercept of 150 and a right one of 100.
    if (s3 < 0 && s1 >= 0 && s2 >= 0 && s4 <= 0) {
        z.Fall = 1;
        setLeft(ZeroPoint(s3, s1, Ly));
        setRight(ZeroPoint(s4, s2, Ly));
    }
    if (s3 < 0 && s1 <= 0 && s2 > 0 && s4 <= 0) {
        z.Fall = 2;
        setTop(ZeroPoint(s1, s2, b));
        setRight(ZeroPoint(s4, s2, Ly));
    }
    // Only corner 3 is compressed. s2 needs no test: on a plane s1 + s4 = s2 + s3, so it must be
    // positive here.
    if (s3 < 0 && s1 >= 0 && s4 >= 0) {
        z.Fall = 3;
        setLeft(ZeroPoint(s3, s1, Ly));
        setBottom(ZeroPoint(s3, s4, b));
    }
    if (s3 < 0 && s1 <= 0 && s2 >= 0 && s4 >= 0) {
        z.Fall = 4;
        setTop(ZeroPoint(s1, s2, b));
        setBottom(ZeroPoint(s3, s4, b));
    }
    // Compressed strip along the far edge. The zero point is found from the far corner and then
    // turned into a height: s1 = -1, s3 = 3 and Ly = 200 give 50 from the top, stored as 150.
    if (s3 > 0 && s1 <= 0 && s2 <= 0 && s4 >= 0) {
        z.Fall = 5;
        setLeft(Ly - ZeroPoint(s1, s3, Ly));
        setRight(Ly - ZeroPoint(s2, s4, Ly));
    }
    if (s3 > 0 && s1 >= 0 && s2 < 0 && s4 >= 0) {
        z.Fall = 6;
        setTop(b - ZeroPoint(s2, s1, b));
        setRight(Ly - ZeroPoint(s2, s4, Ly));
    }
    // Only corner 3 is lifted; the mirror image of case 3 with the same intercept formulas.
    if (s3 > 0 && s1 <= 0 && s4 <= 0) {
        z.Fall = 7;
        setLeft(ZeroPoint(s3, s1, Ly));
        setBottom(ZeroPoint(s3, s4, b));
    }
    if (s3 > 0 && s1 >= 0 && s2 <= 0 && s4 <= 0) {
        z.Fall = 8;
        setTop(ZeroPoint(s1, s2, b));
        setBottom(ZeroPoint(s3, s4, b));
    }
    // The blocks from here on accept s3 = 0, which the ones above exclude, so an axis running
    // through corner 3 is still classified.
    if (s2 >= 0 && s3 >= 0 && s4 < 0) {
        z.Fall = 9;
        setRight(ZeroPoint(s4, s2, Ly));
        setBottom(b - ZeroPoint(s4, s3, b));
    }
    if (s2 <= 0 && s3 <= 0 && s4 > 0) {
        z.Fall = 10;
        setRight(ZeroPoint(s4, s2, Ly));
        setBottom(b - ZeroPoint(s4, s3, b));
    }
    if (s1 < 0 && s2 >= 0 && s3 >= 0) {
        z.Fall = 11;
        setLeft(Ly - ZeroPoint(s1, s3, Ly));
        setTop(ZeroPoint(s1, s2, b));
    }
    if (s1 > 0 && s2 <= 0 && s3 <= 0) {
        z.Fall = 12;
        setLeft(Ly - ZeroPoint(s1, s3, Ly));
        setTop(ZeroPoint(s1, s2, b));
    }
    return z;
}

namespace {

// Share of the circle that a line at distance t < r from its centre cuts off (segment side).
double SegmentShare(double t, const BoltSection& bolt) {
    // h is the segment's height and c its chord: radius 10 and t = 4 give h = 6 and c = 2 * sqrt(6
    // * 14), about 18.33. The area is approximated as a fixed factor times h * c, since the true
    // ratio varies with h.
    const double h = bolt.radius - t;
    const double c = 2 * std::sqrt(h * (bolt.diameter - h));
    const double a = static_cast<double>(kSegmentFactor) * h * c;
    return a / bolt.area;
}

} // namespace

// Fraction kappa of a bolt's circle lying in the compression zone. Most cases find either z, the
// axis height at the bolt's abscissa, or xa, the axis abscissa at the bolt row, and reduce that
// gap to the perpendicular distance t. Early exits test the first or last bolt for the whole row,
// which relies on boltX ascending.
double CompressionShareOfBolt(int i, const ZoneClassification& zone, const CornerStresses& s,
                              const PlateGeometry& g, const BoltSection& bolt) {
    const double b = g.plateLength;
    const double Ly = g.bearingWidth;
    const double d = g.bearingWidthC11;
    const double dT = g.bearingWidthC12;
    const double r = bolt.radius;
    const double xi = g.boltX[i];
    const double x1 = g.boltX[1];
    const double xLast = g.boltX[g.boltCount];
    const double yL = zone.leftIntercept;
    const double xT = zone.topIntercept;
    const double yR = zone.rightIntercept;
    const double xB = zone.bottomIntercept;

    // kappa of a bolt at distance t from the axis: a cut circle (t < r) takes the segment share s when
    // its centre counts to the lifted side (segmentSide), else 1 - s; a clear circle takes 1 when it
    // lies in the compression zone (clearInside), else 0.
    auto share = [&](double t, bool segmentSide, bool clearInside) {
        if (t < r) {
            const double sh = SegmentShare(t, bolt);
            return segmentSide ? sh : 1 - sh;
        }
        return clearInside ? 1.0 : 0.0;
    };

    switch (zone.Fall) {
    case 1: {
        const double gg = yL - yR;
        // With yL = 150, yR = 100, b = 300, xi = 60 and d = 80 the axis stands at 140, and t is 60
        // * 300 / 304.1, about 59.2. A bolt of radius 10 is clear of the axis and below it, so its
        // share is 1.
        const double z = yL + (yR - yL) * xi / b;
        const double t = std::fabs(d - z) * b / std::sqrt(gg * gg + b * b);
        return share(t, z <= d, z >= d);
    }
    case 2: {
        // The axis rises from the right intercept towards the far edge, so a bolt wholly below
        // that intercept cannot be cut.
        if (d + r <= yR) return 1;
        if (xLast + r < xT) return 1;
        const double wT = b - xT;
        const double hR = Ly - yR;
        const double xa = xT + dT * wT / hR;
        const double t = std::fabs(xi - xa) * hR / std::sqrt(hR * hR + wT * wT);
        return share(t, !(xa >= xi), xa >= xi);
    }
    case 3:
    case 7: {
        const bool inside = zone.Fall == 7; // case 7: the plate less the corner triangle
        const double pre = inside ? 1.0 : 0.0;
        // Height of the sloping side above the bolt's abscissa; it falls to 0 at xB and turns
        // negative beyond, where the extended line no longer bounds the triangle. The z tests
        // below catch that.
        const double z = (1 - xi / xB) * yL;
        if (x1 - r >= xB) return pre;
        if (inside) {
            if (d - r >= yL) return pre;
            if (z <= 0) return pre;
        } else {
            if (z <= 0) return pre;
            if (d - r >= yL) return pre;
        }
        const double t = std::fabs(d - z) * xB / std::sqrt(xB * xB + yL * yL);
        if (!inside) return share(t, z <= d, z >= d);
        return share(t, !(z <= d), z < d);
    }
    case 4: {
        const double gg = xB - xT;
        // The axis crosses both long edges, so it is located along the bolt row: xT = 100, xB =
        // 200, dT = 120 and Ly = 200 give xa = 160, with compression to its left.
        const double xa = xT + gg * dT / Ly;
        const double t = std::fabs(xi - xa) * Ly / std::sqrt(Ly * Ly + gg * gg);
        return share(t, !(xa >= xi), xa >= xi);
    }
    case 5: {
        const double k = (yR - yL) / b;
        const double z = yL + k * xi;
        const double t = std::fabs(d - z) / std::sqrt(k * k + 1);
        return share(t, z >= d, z <= d);
    }
    case 6: {
        // Legs of the corner 2 triangle, measured from that corner down the end and back along the
        // far edge. A bolt wholly outside either leg gets no share.
        const double hR = ZeroPoint(s.sig2, s.sig4, Ly);
        const double wT = ZeroPoint(s.sig2, s.sig1, b);
        if (dT - r >= hR) return 0;
        if ((b - xLast) - r >= wT) return 0;
        // Sloping side at the depth of the bolt row: b = 300, wT = 90, hR = 150 and dT = 50 give
        // 300 - 2/3 * 90 = 240.
        const double xa = b - (1 - dT / hR) * wT;
        const double t = std::fabs(xi - xa) * hR / std::sqrt(hR * hR + wT * wT);
        return share(t, xa >= xi, !(xa >= xi));
    }
    case 8: {
        const double gg = xT - xB;
        const double xa = xT - gg * dT / Ly;
        const double t = std::fabs(xi - xa) * Ly / std::sqrt(Ly * Ly + gg * gg);
        return share(t, xa >= xi, !(xa >= xi));
    }
    case 9:
    case 10: {
        const bool inside = zone.Fall == 10;
        const double pre = inside ? 1.0 : 0.0;
        const double wB = ZeroPoint(s.sig4, s.sig3, b);
        if ((b - xLast) - r >= wB) return pre;
        // Height of the sloping side of the corner 4 triangle, 0 at b - wB and yR at the end: b =
        // 300, wB = 120, yR = 100 and xi = 240 give 50.
        const double z = (xi - (b - wB)) * yR / wB;
        if (z <= 0) return pre;
        if (d - r >= yR) return pre;
        const double t = std::fabs(d - z) * wB / std::sqrt(wB * wB + yR * yR);
        if (!inside) return share(t, z <= d, z >= d);
        return share(t, !(z <= d), z < d);
    }
    case 11:
    case 12: {
        const bool inside = zone.Fall == 12;
        const double pre = inside ? 1.0 : 0.0;
        const double hL = ZeroPoint(s.sig1, s.sig3, Ly);
        if (x1 - r >= xT) return pre;
        // The corner 1 triangle hangs from the far edge, so z reaches Ly at xT, and a larger value
        // means the bolt's centre is past the triangle.
        const double z = Ly - (1 - xi / xT) * hL;
        if (z >= Ly) return pre;
        if (dT - r >= hL) return pre;
        const double t = std::fabs(d - z) * xT / std::sqrt(xT * xT + hL * hL);
        if (!inside) return share(t, z > d, z < d);
        return share(t, !(z > d), z >= d);
    }
    default:
        // Without an axis crossing the plate the bolt counts as fully compressed. A fully lifted
        // plate also ends here, so a caller has to tell the two apart, as CheckEquilibrium does.
        return 1;
    }
}

namespace {

// One concrete piece of a compression zone: area (signed where a leg is a signed difference),
// centroid (abscissa from the centre line, ordinate from the bracket edge line, and the
// ordinate's offset above the bottom edge for the arms through yNear) and own moments.
struct Piece {
    // -1 marks a piece cut out of the full plate. A itself may also be negative when a leg is a
    // signed difference; the two signs are independent.
    double sign = 1;
    double A = 0;
    double cx = 0;
    double cy = 0;      // absolute ordinate
    double cyLocal = 0; // ordinate above the bottom edge (arms through yNear)
    double ownIx = 0;
    double ownIy = 0;
    double ownIxy = 0;
    // Chooses between two forms of the same vertical arm, cyLocal + yNear or cy - Yc, which differ
    // only by the float rounding of yNear.
    bool armThroughYNear = true;
};

Piece Rect(double w, double h, double cx, double cy, double cyLocal, bool yNearArm) {
    return {1, w * h, cx, cy, cyLocal, w * h * h * h / 12, h * w * w * w / 12, 0, yNearArm};
}

// Right triangle with legs w (along x) and h (along y); productSign +1 when the right angle lies at
// the lower right or upper left corner, -1 at the lower left or upper right corner.
Piece Tri(double w, double h, double cx, double cy, double cyLocal, double productSign, bool yNearArm) {
    return {1,
            w * h / 2,
            cx,
            cy,
            cyLocal,
            w * h * h * h / 36,
            h * w * w * w / 36,
            productSign * w * w * h * h / 72,
            yNearArm};
}

} // namespace

// Same quantities as ComputeTransformedSection, but with plate material only inside the
// compression zone, assembled from rectangles and triangles. It needs a classified zone: with Fall
// at 0 no piece is added and only the bolts would remain.
SectionValues ComputeCompressionZoneSection(const ZoneClassification& zone, const CornerStresses& s,
                                            const PlateGeometry& g, const BoltSection& bolt) {
    const double b = g.plateLength;
    const double Ly = g.bearingWidth;
    const double e = g.overhangC11;
    const double yTop = g.farEdgeY;
    const double yL = zone.leftIntercept;
    const double xT = zone.topIntercept;
    const double yR = zone.rightIntercept;
    const double xB = zone.bottomIntercept;
    constexpr bool kYNear = true;
    constexpr bool kFromYc = false;

    std::vector<Piece> pieces;
    auto fullPlate = [&] { return Rect(b, Ly, 0, e + Ly / 2, Ly / 2, kYNear); };
    auto cut = [](Piece p) {
        p.sign = -1;
        return p;
    };
    auto corner3Triangle = [&] { return Tri(xB, yL, xB / 3 - b / 2, e + yL / 3, yL / 3, -1, kYNear); };
    auto corner4Triangle = [&] {
        const double wB = ZeroPoint(s.sig4, s.sig3, b);
        return Tri(wB, yR, b / 2 - wB / 3, e + yR / 3, yR / 3, +1, kYNear);
    };
    auto corner1Triangle = [&] {
        const double hL = ZeroPoint(s.sig1, s.sig3, Ly);
        return Tri(xT, hL, xT / 3 - b / 2, yTop - hL / 3, Ly - hL / 3, +1, kFromYc);
    };

    switch (zone.Fall) {
    case 1: {
        const double gg = yL - yR;
        pieces.push_back(Rect(b, yR, 0, e + yR / 2, yR / 2, kYNear));
        // gg may be negative. For yL = 100 and yR = 150 over b = 300 the triangle contributes
        // -7500 to a 45000 rectangle, giving the same 37500 as the mirrored case. Its product sign
        // stays -1, because removing a triangle with its right angle at the upper left has that
        // same effect.
        pieces.push_back(Tri(b, gg, -b / 6, e + yR + gg / 3, yR + gg / 3, -1, kYNear));
        break;
    }
    case 2: {
        const double wT = b - xT;
        const double hR = Ly - yR;
        pieces.push_back(fullPlate());
        pieces.push_back(cut(Tri(wT, hR, b / 2 - wT / 3, yTop - hR / 3, Ly - hR / 3, -1, kFromYc)));
        break;
    }
    case 3:
        pieces.push_back(corner3Triangle());
        break;
    case 4: {
        const double gg = xB - xT;
        pieces.push_back(Rect(xT, Ly, xT / 2 - b / 2, e + Ly / 2, Ly / 2, kYNear));
        // gg is signed here too: when xB is smaller than xT, the triangle takes area off the
        // rectangle.
        pieces.push_back(Tri(gg, Ly, xT + gg / 3 - b / 2, e + Ly / 3, Ly / 3, -1, kYNear));
        break;
    }
    case 5: {
        const double hL = ZeroPoint(s.sig1, s.sig3, Ly);
        const double hR = ZeroPoint(s.sig2, s.sig4, Ly);
        const double gg = hL - hR;
        pieces.push_back(Rect(b, hR, 0, yTop - hR / 2, Ly - hR / 2, kFromYc));
        pieces.push_back(Tri(b, gg, -b / 6, yTop - hR - gg / 3, Ly - hR - gg / 3, +1, kFromYc));
        break;
    }
    case 6: {
        const double hR = ZeroPoint(s.sig2, s.sig4, Ly);
        const double wT = ZeroPoint(s.sig2, s.sig1, b);
        pieces.push_back(Tri(wT, hR, b / 2 - wT / 3, yTop - hR / 3, Ly - hR / 3, -1, kFromYc));
        break;
    }
    case 7:
        pieces.push_back(fullPlate());
        pieces.push_back(cut(corner3Triangle()));
        break;
    case 8: {
        const double gg = xT - xB;
        pieces.push_back(Rect(b - xT, Ly, xT / 2, e + Ly / 2, Ly / 2, kYNear));
        pieces.push_back(Tri(gg, Ly, xT - gg / 3 - b / 2, e + Ly / 3, Ly / 3, +1, kYNear));
        break;
    }
    case 9:
        pieces.push_back(corner4Triangle());
        break;
    case 10:
        pieces.push_back(fullPlate());
        pieces.push_back(cut(corner4Triangle()));
        break;
    case 11:
        pieces.push_back(corner1Triangle());
        break;
    case 12:
        pieces.push_back(fullPlate());
        pieces.push_back(cut(corner1Triangle()));
        break;
    default:
        break;
    }

    const double n = g.modularRatio;
    const double A = bolt.area;
    const int nb = g.boltCount;
    std::array<double, kMaxBolts + 1> bet3{};
    double Abl = 0, Sxb = 0, Syb = 0;
    for (int i = 1; i <= nb; ++i) {
        // Replaces the plate material counted under the bolt: a fully compressed bolt weighs n -
        // 1, a lifted one n, and with n = 7 and a share of 0.3 it weighs 6.7.
        bet3[i] = n - CompressionShareOfBolt(i, zone, s, g, bolt);
        Abl += bet3[i] * A;
        Sxb += bet3[i] * A * g.bracketAr2;
        Syb += bet3[i] * A * g.xd[i];
    }

    SectionValues sv;
    sv.Apr = Abl;
    sv.Sx = Sxb;
    sv.Sy = Syb;
    for (const Piece& p : pieces) {
        sv.Apr += p.sign * p.A;
        sv.Sx += p.sign * p.A * p.cy;
        sv.Sy += p.sign * p.A * p.cx;
    }
    sv.Xc = sv.Sy / sv.Apr;
    sv.Yc = sv.Sx / sv.Apr;
    sv.yNear = static_cast<float>(e - sv.Yc);

    // Second moments need a separate loop because their arms refer to the centroid, which is known
    // only after the areas of bolts and pieces are summed.
    double Ixb = 0, Iyb = 0, Ixyb = 0;
    for (int i = 1; i <= nb; ++i) {
        Ixb += bet3[i] * (A * sq(g.bracketAr2 - sv.Yc) + bolt.inertia);
        Iyb += bet3[i] * (A * sq(g.xd[i] - sv.Xc) + bolt.inertia);
        Ixyb += bet3[i] * A * (g.bracketAr2 - sv.Yc) * (g.xd[i] - sv.Xc);
    }
    sv.Ixo = Ixb;
    sv.Iyo = Iyb;
    sv.Ixoyo = Ixyb;
    for (const Piece& p : pieces) {
        const double dx = p.cx - sv.Xc;
        const double dy = p.armThroughYNear ? p.cyLocal + static_cast<double>(sv.yNear) : p.cy - sv.Yc;
        sv.Ixo += p.sign * (p.ownIx + p.A * dy * dy);
        sv.Iyo += p.sign * (p.ownIy + p.A * dx * dx);
        sv.Ixoyo += p.sign * (p.ownIxy + p.A * dx * dy);
    }
    return sv;
}

namespace {

void AverageWithPrevious(IterationState& st) {
    st.sig.sig1 = (st.sig.sig1 + st.sigPrev.sig1) / 2;
    st.sig.sig2 = (st.sig.sig2 + st.sigPrev.sig2) / 2;
    st.sig.sig3 = (st.sig.sig3 + st.sigPrev.sig3) / 2;
    st.sig.sig4 = (st.sig.sig4 + st.sigPrev.sig4) / 2;
}

} // namespace

// Fixed-point loop over the axis position. evaluate must write new corner stresses to sig and new
// bolt forces to NbFinal, while Nb holds the forces of the pass before. The loop ends when the
// forces settle or at kMaxPasses, and converged tells which; a NaN force does not count as settled
// and runs to the limit.
void RunIterationPasses(IterationState& st, int boltCount, double b, double Ly,
                        const PassEvaluator& evaluate) {
    st.converged = false;
    for (int pass = 1;; ++pass) {
        st.passes = pass;
        const ZoneClassification zone = ClassifyCompressionZone(st.sig, b, Ly);
        st.outline = zone.row;
        evaluate(zone, st);

        // Convergence is judged on the end bolt that had the larger force before, which avoids a
        // relative change formed on a nearly unloaded bolt. A tie picks bolt 1.
        const int ref = std::fabs(st.Nb[boltCount]) > std::fabs(st.Nb[1]) ? boltCount : 1;
        const double before = st.Nb[ref];
        const double after = st.NbFinal[ref];
        bool settled;
        if (after == 0.0) {
            settled = before == 0.0; // no relative change can be formed; only 0 -> 0 is settled
        } else {
            // Change in percent of the new force: from 98 to 100 counts as 2.
            settled = std::fabs((before - after) * 100 / after) <= kConvergenceTolerancePercent;
        }

        // At the limit, forces and stresses become the mean of the last two passes, which tempers
        // an oscillating solution. settled was decided before averaging, so converged describes
        // the raw last step.
        if (pass == kMaxPasses) {
            for (int i = 1; i <= boltCount; ++i)
                st.NbFinal[i] = (st.NbFinal[i] + st.Nb[i]) / 2;
            AverageWithPrevious(st);
            st.converged = settled;
            return;
        }
        // Averaging damps the axis from swinging between two positions. It has to precede the copy
        // to sigPrev, so the next pass averages against the damped value: -4 then -2 gives -3, and
        // -3 is carried on.
        if (pass >= kFirstAveragedPass) AverageWithPrevious(st);
        st.sigPrev = st.sig;
        if (settled) {
            st.converged = true;
            return;
        }
        st.Nb = st.NbFinal;
    }
}

void IterateNeutralAxis(IterationState& state, const PlateGeometry& g, const BoltSection& bolt,
                        const AnalysisLoads& loads) {
    const double n = g.modularRatio;
    RunIterationPasses(state, g.boltCount, g.plateLength, g.bearingWidth,
                       [&](const ZoneClassification& zone, IterationState& st) {
                           // When no axis crosses the plate the section already in the state is
                           // kept, so it must be filled before the first pass.
                           if (zone.Fall != 0)
                               st.section = ComputeCompressionZoneSection(zone, st.sig, g, bolt);
                           const PlateStresses ps = EvaluatePlateStresses(st.section, g, loads);
                           st.sig = ps.corners;
                           for (int i = 1; i <= g.boltCount; ++i)
                               st.NbFinal[i] = ps.boltStress[i] * n * bolt.area;
                       });
}

} // namespace bracket

namespace bracket {

namespace {

struct Vertex {
    double x = 0;
    double y = 0;
};

// Area integrals of 1, x, y, x^2, y^2 and xy over a simple polygon (vertices in order).
struct PolygonIntegrals {
    // Here Sx and Ixx integrate x and x squared. SectionValues uses the opposite naming, where Sx
    // and Ixo come from ordinates, so the two must not be mixed.
    double A = 0, Sx = 0, Sy = 0, Ixx = 0, Iyy = 0, Ixy = 0;
};

// Sums signed triangles between the origin and the sides; counter-clockwise vertices give a
// positive area. The triangle (0,0), (6,0), (0,3) gives A = 9 and Sx = 18, so a centroid at x = 2.
PolygonIntegrals IntegratePolygon(const std::vector<Vertex>& p) {
    PolygonIntegrals r;
    const size_t n = p.size();
    for (size_t i = 0; i < n; ++i) {
        const Vertex a = p[i], c = p[(i + 1) % n];
        const double cr = a.x * c.y - c.x * a.y;
        r.A += cr / 2;
        r.Sx += (a.x + c.x) * cr / 6;
        r.Sy += (a.y + c.y) * cr / 6;
        r.Ixx += (a.x * a.x + a.x * c.x + c.x * c.x) * cr / 12;
        r.Iyy += (a.y * a.y + a.y * c.y + c.y * c.y) * cr / 12;
        r.Ixy += (a.x * c.y + 2 * a.x * a.y + 2 * c.x * c.y + c.x * a.y) * cr / 24;
    }
    return r;
}

} // namespace

// The limit combines a share proportional to the load with a fixed part for the corner rounding,
// so an unloaded plate still has a tolerance. An infinite residual fails against a finite limit.
bool EquilibriumCheck::Balanced() const {
    return residual <= kEquilibriumTolerance * loadMagnitude + roundingAllowance;
}

// Rebuilds the internal force and both moments about the plate's centre from the corner stresses
// and bolt forces. The plate part is integrated over a clipped polygon instead of the section's
// pieces, so an error in those pieces shows up as a residual; the bolt shares come from the same
// classification as the section.
EquilibriumCheck CheckEquilibrium(const CornerStresses& s, const std::array<double, kMaxBolts + 1>& Nb,
                                  const PlateGeometry& g, const BoltSection& bolt, const AnalysisLoads& L) {
    const double b = g.plateLength;
    const double Ly = g.bearingWidth;
    const double yMid = static_cast<double>(g.overhangC11) + Ly / 2; // plate centre above the edge line
    // The field a + p x + q y about the plate centre that fits the four corners (exact when they
    // come from one plane, as they do up to the rounding to five decimals).
    const double a = (s.sig1 + s.sig2 + s.sig3 + s.sig4) / 4;
    const double p = ((s.sig2 + s.sig4) - (s.sig1 + s.sig3)) / (2 * b);
    const double q = ((s.sig1 + s.sig2) - (s.sig3 + s.sig4)) / (2 * Ly);
    auto field = [&](const Vertex& v) { return a + p * v.x + q * v.y; };

    // The compressed part of the plate (field <= 0), clipped from the rectangle.
    const Vertex rect[4] = {{-b / 2, -Ly / 2}, {b / 2, -Ly / 2}, {b / 2, Ly / 2}, {-b / 2, Ly / 2}};
    // Clipping keeps the counter-clockwise order of the rectangle, which IntegratePolygon needs
    // for a positive area.
    std::vector<Vertex> zone;
    for (int i = 0; i < 4; ++i) {
        const Vertex P = rect[i], Q = rect[(i + 1) % 4];
        const double fp = field(P), fq = field(Q);
        if (fp <= 0) zone.push_back(P);
        // The strict signs keep a corner lying exactly on the axis from being added a second time
        // as a crossing point.
        if ((fp < 0 && fq > 0) || (fp > 0 && fq < 0)) {
            const double t = fp / (fp - fq);
            zone.push_back({P.x + t * (Q.x - P.x), P.y + t * (Q.y - P.y)});
        }
    }
    double F = 0, MX = 0, MY = 0; // integrals of sigma, sigma y and sigma x
    // Fewer than three vertices enclose no area, as when the axis only touches a corner or an
    // edge, and the plate then contributes nothing.
    if (zone.size() >= 3) {
        const PolygonIntegrals I = IntegratePolygon(zone);
        F = a * I.A + p * I.Sx + q * I.Sy;
        MX = a * I.Sy + p * I.Ixy + q * I.Iyy;
        MY = a * I.Sx + p * I.Ixx + q * I.Ixy;
    }

    // The bolts with the share of their circle that the section counts in the compression zone.
    const ZoneClassification cls = ClassifyCompressionZone(s, b, Ly);
    // Fall at 0 covers both a fully bearing and a fully lifted plate, so the corner signs decide
    // between a share of 1 and 0.
    const bool noneCompressed = s.sig1 >= 0 && s.sig2 >= 0 && s.sig3 >= 0 && s.sig4 >= 0;
    const double n = g.modularRatio;
    const double yBolt = g.bracketAr2 - yMid;
    for (int i = 1; i <= g.boltCount; ++i) {
        double kappa = 1; // the whole plate bears
        if (cls.Fall != 0)
            kappa = CompressionShareOfBolt(i, cls, s, g, bolt);
        else if (noneCompressed)
            kappa = 0;
        const double factor = n - kappa;
        // Undoes the factor n * area from the bolt force to recover the plate-material stress,
        // which is then weighted by n - kappa as in the section.
        const double boltStress = Nb[i] / (n * bolt.area);
        const double force = factor * bolt.area * boltStress;
        F += force;
        // The second term is the bolt's bending about its own centre under the stress gradient;
        // the section includes the same inertia, so leaving it out would create a false residual.
        MX += force * yBolt + factor * bolt.inertia * q;
        MY += force * g.xd[i] + factor * bolt.inertia * p;
    }

    const double loadMX = L.N * (L.ay - yMid) - L.Vy * L.az + L.Mx;
    const double loadMY = L.N * (L.ax - b / 2) - L.Vx * L.az + L.My;
    EquilibriumCheck c;
    // Moments are divided by the plate dimensions so that they compare with forces on one scale.
    c.loadMagnitude = std::fabs(L.N) + std::fabs(loadMX) / Ly + std::fabs(loadMY) / b;
    c.residual = std::max({std::fabs(F - L.N), std::fabs(MX - loadMX) / Ly, std::fabs(MY - loadMY) / b});
    // std::max can drop a NaN depending on the argument order, so non-finite sums are turned into
    // an infinite residual explicitly.
    if (!std::isfinite(F + MX + MY)) c.residual = std::numeric_limits<double>::infinity();
    // Rounding each corner by up to r moves a by r, p by 2r / b and q by 2r / L_y at most; over the
    // plate (|x| <= b/2, |y| <= L_y/2) that shifts the force by at most 3 r b L_y and each moment over
    // its lever by less.
    c.roundingAllowance = 3 * kStressRoundingError * b * Ly;
    return c;
}

} // namespace bracket
