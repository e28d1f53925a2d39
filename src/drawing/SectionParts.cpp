/*
 * Draws the section pieces, namely anchor, channel profile, nut and bolt, as outlines taken from
 * catalogue table rows. Each piece is written in its own unscaled coordinates, a across the axis
 * and b downwards from the origin, and a PieceFrame turns these into pixels, with the axes
 * exchanged on request. The DrawBracket functions put the pieces into an upright frame at the
 * given point and viewScale. Symmetric pieces loop over q = +1 and -1, which mirrors a point by
 * its sign and an angle into 180 minus itself. Pen settings are shared through the canvas, so the
 * order of style changes matters.
 */
#include "drawing/SectionParts.h"

#include <cmath>

#include "drawing/Primitives.h"
#include "model/Document.h"
#include "model/RulesIndex.h"
#include "model/ViewInput.h"

namespace drawing {

namespace {

constexpr float kDegree = 3.14159265358979f / 180.0f;

using canvas::PenStyle;

const auto& ProfileRow(const ViewInput& m) {
    return m.catalog.profileTable[ProfileSlot(m.input.profileIndex)];
}
const auto& BoltRow(const ViewInput& m) {
    return m.catalog
        .boltDimensionTable[BoltSizeSlot(m.input.boltSizePerProfile[ProfileSlot(m.input.profileIndex)])];
}
const auto& HeadRow(const ViewInput& m) {
    // The group indexes the table directly, without a slot function, so it is checked first.
    // Groups count from 1.
    if (m.derived.profileGroup < 1 || m.derived.profileGroup > kProfileGroupCount)
        throw std::out_of_range("profile group outside 1..5");
    return m.catalog.boltHeadTable[static_cast<size_t>(m.derived.profileGroup)];
}

// Offsets of the point at angle θ on the circle of radius r about (a, b), upright (y down).
float ArcA(float a, float r, float angle) {
    return a + r * std::cos(angle * kDegree);
}
float ArcB(float b, float r, float angle) {
    return b - r * std::sin(angle * kDegree);
}

} // namespace

// With the origin at (100, 50) and scale 2 the point a = 10, b = 5 lands at (120, 60) upright and
// at (110, 70) exchanged.
float PieceFrame::x(float a, float b) const {
    return exchanged_ ? x0_ + b * s_ : x0_ + a * s_;
}
float PieceFrame::y(float a, float b) const {
    return exchanged_ ? y0_ + a * s_ : y0_ + b * s_;
}

void PieceFrame::moveTo(float a, float b) const {
    canvas_.moveTo(Px(x(a, b)), Px(y(a, b)));
}
void PieceFrame::lineTo(float a, float b) const {
    canvas_.lineTo(Px(x(a, b)), Px(y(a, b)));
}
void PieceFrame::line(float a1, float b1, float a2, float b2) const {
    moveTo(a1, b1);
    lineTo(a2, b2);
}
// Exchanging the axes is a reflection: angle t becomes 270 - t and the sense of turning reverses,
// so from and to change places. 0 to 90 becomes 180 to 270, still rising as DrawArcPolyline needs.
// The spans used in this file (90, 120 and 135) are multiples of the 5 degree step, so the arcs
// end exactly where the adjoining lines start.
void PieceFrame::arc(float a, float b, float r, float from, float to) const {
    if (exchanged_)
        DrawArcPolyline(canvas_, x(a, b), y(a, b), r * s_, 270 - to, 270 - from, 5);
    else
        DrawArcPolyline(canvas_, x(a, b), y(a, b), r * s_, from, to, 5);
}
void PieceFrame::circle(float a, float b, float r) const {
    DrawCircle(canvas_, x(a, b), y(a, b), r * s_);
}

// Taken off each side of the head in DrawBoltHeadPiece, between it and the inner wall of the
// profile.
float BoltHeadClearance(int profile) {
    if (profile == 5 || profile == 6) return 2.5f;
    if (profile == 4) return 1.5f;
    return 0.5f;
}

void DrawSectionAnchorPiece(const PieceFrame& f, const ViewInput& m) {
    const auto& row = ProfileRow(m);
    const float hch = row[2], da = row[6], dh = row[7], kh = row[8], ra = row[9];
    const float lb = m.derived.anchorLengthBelowChannelPerProfile[ProfileSlot(m.input.profileIndex)];
    canvas::Canvas& c = f.canvas();
    c.setPenStyle(PenStyle::DashDot);
    c.setBrushColor(kConcreteFill);
    f.line(0, -1.25f * hch, 0, 1.25f * lb);
    // The centre line alone is dash-dotted; without this the outlines below would be too.
    c.setPenStyle(PenStyle::Solid);
    c.setBrushColor(canvas::clWhite);

    // Quarter arcs widen the foot by ra on either side at b = 0 and meet the shaft's width at b =
    // ra.
    f.arc(-da / 2, 0, ra, 180, 270);
    f.arc(da / 2, 0, ra, 270, 360);
    f.line(-da / 2, ra, da / 2, ra);

    // With lb = 100 and kh = 10 the shaft runs from 10 to 90, the cone widens from 90 to 95 and
    // the straight head goes from 95 to 100.
    f.moveTo(-da / 2, kh);
    f.lineTo(-da / 2, lb - kh);
    f.lineTo(da / 2, lb - kh);
    f.lineTo(da / 2, kh);

    f.moveTo(-da / 2, lb - kh);
    f.lineTo(-dh / 2, lb - kh / 2);
    f.lineTo(dh / 2, lb - kh / 2);
    f.lineTo(da / 2, lb - kh);
    f.moveTo(-dh / 2, lb - kh / 2);
    f.lineTo(-dh / 2, lb);
    f.lineTo(dh / 2, lb);
    f.lineTo(dh / 2, lb - kh / 2);
}

void DrawSectionProfilePiece(const PieceFrame& f, const ViewInput& m) {
    const auto& row = ProfileRow(m);
    const float b = row[1], h = row[2], t = row[10], ws = row[12], l15 = row[15], r = row[16];
    const float R = r + t;
    const bool inclined = m.input.profileIndex >= 3;
    // Inner and outer arcs share these centres, which keeps the wall t thick round the corners.
    // With b = 40, h = 25, t = 2.5 and r = 2.5, R is 5 and the centres lie 15 off the axis at
    // depths 5 and 20.
    const float c1a = b / 2 - R, c1b = R, c2b = h - R;
    const float cos30 = std::cos(30 * kDegree), sin30 = std::sin(30 * kDegree);
    canvas::Canvas& c = f.canvas();

    // One half; q = +1 right, -1 left (mirrored about the axis).
    for (const float q : {1.0f, -1.0f}) {
        const float ca = q * c1a;
        if (!inclined) {
            f.moveTo(ca, 0);
            f.lineTo(q * ws / 2, 0);
            f.lineTo(q * ws / 2, t);
            f.lineTo(ca, t);
        } else {
            const float at = q > 0 ? 120.0f : 60.0f;
            const float ua = ArcA(ca, R, at), ub = ArcB(c1b, R, at);
            const float la = ArcA(ca, r, at), lbv = ArcB(c1b, r, at);
            // The lip leaves the arcs along their tangent: at 120 degrees on the right this points
            // 30 degrees downwards towards the axis. Changing the end angle of the arcs means
            // changing this slope too.
            const float da = -q * l15 * cos30, db = l15 * sin30;
            f.line(ua, ub, ua + da, ub + db);
            f.line(la, lbv, la + da, lbv + db);
            f.line(ua + da, ub + db, la + da, lbv + db);
        }
        c.setPenWidth(2);
        // The two sides differ on purpose of the expression: with b = 40 the thick line ends at 20
        // on the right, the profile's edge, but at -28 on the left, beyond it.
        f.line(ca, 0, q > 0 ? b / 2 : -0.7f * b, 0);
        c.setPenWidth(1);
        const float lipEnd = inclined ? 120.0f : 90.0f;
        // Right half: lip corner 0..lipEnd, back corner 270..360; left half mirrored.
        const float from1 = q > 0 ? 0.0f : 180.0f - lipEnd, to1 = q > 0 ? lipEnd : 180.0f;
        const float from2 = q > 0 ? 270.0f : 180.0f, to2 = q > 0 ? 360.0f : 270.0f;
        f.arc(ca, c1b, r, from1, to1);
        f.arc(ca, c2b, r, from2, to2);
        f.line(q * (b / 2 - t), c2b, q * (b / 2 - t), c1b);
        f.arc(ca, c1b, R, from1, to1);
        f.arc(ca, c2b, R, from2, to2);
        f.line(q * b / 2, c2b, q * b / 2, c1b);
    }
    // The back spans both halves, so it is drawn once, after the loop.
    f.line(-c1a, h - t, c1a + 1, h - t);
    f.line(-c1a, h, c1a + 1, h);
}

void DrawSectionProfileRectangularPiece(const PieceFrame& f, const ViewInput& m) {
    const auto& row = ProfileRow(m);
    const float b = row[1], h = row[2], t = row[10], ws = row[12], t13 = row[13], t14 = row[14], r = row[16];
    for (const float q : {1.0f, -1.0f}) {
        const bool right = q > 0;
        f.moveTo(q * b / 2, 0);
        f.lineTo(q * ws / 2, 0);
        f.lineTo(q * ws / 2, t14 - r);
        const float sa = q * (ws / 2 + r), sb = t14 - r;
        const float wa = q * (b / 2 - t - r), wb = t13 + r;
        // The lip is an S: this arc rounds its inner end, the next one the corner at the wall. The
        // left half uses the mirrored spans, 180 to 315 becoming 225 to 360.
        f.arc(sa, sb, r, right ? 180.0f : 225.0f, right ? 315.0f : 360.0f);
        f.arc(wa, wb, r, right ? 0.0f : 45.0f, right ? 135.0f : 180.0f);
        // These are the angles at which the two arcs end towards each other, so the slanted line
        // joins them without a gap.
        const float wAt = right ? 135.0f : 45.0f, sAt = right ? 315.0f : 225.0f;
        f.line(ArcA(wa, r, wAt), ArcB(wb, r, wAt), ArcA(sa, r, sAt), ArcB(sb, r, sAt));
        f.line(q * (b / 2 - t), t13 + r, q * (b / 2 - t), h - t - r);
        f.arc(wa, h - t - r, r, right ? -90.0f : 180.0f, right ? 0.0f : 270.0f);
        // Drawn in the right pass only, because the line already reaches across both halves.
        if (right) f.line(b / 2 - t - r, h - t, -(b / 2 - t - r), h - t);
        f.line(q * b / 2, 0, q * b / 2, h);
        if (right) f.line(b / 2, h, -b / 2, h);
    }
}

void DrawNutElevationPiece(const PieceFrame& f, const ViewInput& m) {
    const auto& row = BoltRow(m);
    const float mn = row[1], e = row[3], e4 = row[5], e2 = row[6], s2 = row[7];
    // c is the cut at the corners, equal in both directions and so at 45 degrees: e = 22 and s2 =
    // 9 give 2. The outline reaches from the origin to the left by e and upwards by H, so the
    // origin is the lower right corner of the uncut box.
    const float c = e / 2 - s2, H = mn;
    f.moveTo(-c, 0);
    f.lineTo(0, -c);
    f.lineTo(0, -H + c);
    f.lineTo(-c, -H);
    f.lineTo(-e + c, -H);
    f.lineTo(-e, -H + c);
    f.lineTo(-e, -c);
    f.lineTo(-e + c, 0);
    f.lineTo(-c, 0);
    // The two inner edges, each with a small V at both ends that brings the corner cut to the
    // edge.
    for (const float xf : {-e4, -(e4 + e2)}) {
        f.line(xf, -c, xf, -H + c);
        f.moveTo(xf + c, 0);
        f.lineTo(xf, -c);
        f.lineTo(xf - c, 0);
        f.moveTo(xf + c, -H);
        f.lineTo(xf, -H + c);
        f.lineTo(xf - c, -H);
    }
}

void DrawBoltHeadPiece(const PieceFrame& f, const ViewInput& m) {
    const auto& row = ProfileRow(m);
    const auto& head = HeadRow(m);
    const float b = row[1], t = row[10], t13 = row[13], t14 = row[14];
    // Depth of the inner lip face against which the head lies; profiles above 6 take it from
    // another column.
    const float tL = m.input.profileIndex <= 6 ? t : t13;
    canvas::Canvas& c = f.canvas();
    // Groups 3 to 5 have a shaped head, the lower ones a plain rectangle. The columns of the head
    // row change their meaning with it: head[2] is the depth of the bevel here and the full height
    // of the rectangle below.
    if (m.derived.profileGroup >= 3) {
        const float g2 = head[2], g3 = head[3], g6 = head[6], g9 = head[9], g11 = head[11];
        const float cb = BoltHeadClearance(m.input.profileIndex);
        for (const float q : {-1.0f, 1.0f}) {
            f.moveTo(0, tL);
            f.lineTo(q * g6 / 2, tL);
            f.lineTo(q * g6 / 2, t14);
            f.lineTo(q * (g6 / 2 + g9), t14);
            // Centred so that the outermost point of the arc falls on side: b = 50, t = 3, g11 = 2
            // and cb = 2.5 put the centre at 17.5 and the side at 19.5.
            const float ca = q * (b / 2 - t - g11 - cb), cbv = tL + g11;
            const float from = q < 0 ? 60.0f : 0.0f, to = q < 0 ? 180.0f : 120.0f;
            f.arc(ca, cbv, g11, from, to);
            const float at = q < 0 ? 60.0f : 120.0f;
            f.line(q * (g6 / 2 + g9), t14, ArcA(ca, g11, at), ArcB(cbv, g11, at));
            const float side = q * (b / 2 - t - cb);
            f.moveTo(side, tL + g11);
            f.lineTo(side, t13 + g3);
            f.lineTo(q * (b / 2 - t - cb - g3), t13 + g3 + g2);
            f.lineTo(0, t13 + g3 + g2);
            f.line(0, t13 + g3, side, t13 + g3);
        }
        return;
    }
    const float g0 = head[0], g2 = head[2];
    for (const float q : {-1.0f, 1.0f}) {
        f.moveTo(0, t);
        f.lineTo(q * g0 / 2, t);
        f.lineTo(q * g0 / 2, t + g2);
        f.lineTo(0, t + g2);
    }
    // The inner line on the left seen, the one on the right hidden.
    f.line(-0.35f * g0, t, -0.35f * g0, t + g2);
    c.setPenStyle(PenStyle::Dot);
    f.line(0.35f * g0, t, 0.35f * g0, t + g2);
    // The hidden line was dotted; the caller gets a solid pen back.
    c.setPenStyle(PenStyle::Solid);
}

void DrawBracketSectionAnchor(canvas::Canvas& c, const ViewInput& m, float x, float y) {
    DrawSectionAnchorPiece(PieceFrame(c, x, y, m.viewScale, false), m);
}
void DrawBracketSectionProfile(canvas::Canvas& c, const ViewInput& m, float x0, float y0) {
    DrawSectionProfilePiece(PieceFrame(c, x0, y0, m.viewScale, false), m);
}
void DrawBracketSectionProfileRectangular(canvas::Canvas& c, const ViewInput& m, float x0, float y0) {
    DrawSectionProfileRectangularPiece(PieceFrame(c, x0, y0, m.viewScale, false), m);
}
void DrawBracketNutElevation(canvas::Canvas& c, const ViewInput& m, float x0, float y0) {
    DrawNutElevationPiece(PieceFrame(c, x0, y0, m.viewScale, false), m);
}

void DrawBracketSectionBolt(canvas::Canvas& c, const ViewInput& m, float x0, float y0) {
    const PieceFrame f(c, x0, y0, m.viewScale, false);
    const auto& row = ProfileRow(m);
    const auto& bolt = BoltRow(m);
    const float t = row[10], t13 = row[13], t14 = row[14];
    const float tL = m.input.profileIndex <= 6 ? t : t13;
    const float mn = bolt[1], dc = bolt[8], dn = bolt[9];
    c.setPenStyle(PenStyle::Solid);
    DrawBoltHeadPiece(f, m);
    // Upper face of the clamped parts; b is negative above the channel. A fixture of 10 with a
    // washer of 5 gives -15, and a nut of 8 then puts yn at -23.
    const float yp = m.input.slottedHoleEnabled == 1
                         ? -(m.input.fixtureThickness + m.input.serratedWasherThickness)
                         : -m.input.fixtureThickness;
    for (const float a : {-dn, dn, -dc, dc})
        f.line(a, tL, a, yp);
    const float yn = yp - mn;
    // Inside the nut the shank is hidden, hence dotted. The nut is drawn separately, with the same
    // mn as its height, so its frame must have its origin at depth yp to match.
    c.setPenStyle(PenStyle::Dot);
    for (const float a : {-dn, dn})
        f.line(a, yp, a, yn);
    c.setPenStyle(PenStyle::Solid);
    const float j = dn - dc;
    // The bolt length is measured from depth t14 - t, not from the channel's face: length 60, t =
    // 3 and t14 = 6 end the bolt at -57. The tip is bevelled by j over its last j.
    const float ye = -(m.input.boltLength + t - t14);
    f.moveTo(-dn, yn);
    f.lineTo(-dn, ye + j);
    f.lineTo(-dn + j, ye);
    f.lineTo(dn - j, ye);
    f.lineTo(dn, ye + j);
    f.lineTo(dn, yn);
    f.line(-dn, ye + j, dn, ye + j);
    // dn - j equals dc, so these lines continue the inner pair from below the nut up to the bevel.
    for (const float a : {-(dn - j), dn - j})
        f.line(a, yn, a, ye + j);
}

} // namespace drawing
