/*
 * Draws the cross-section of an anchor channel in a concrete member, lying on the screen with the
 * face at x0 and the depth running right. DrawChannelSection runs the view: concrete,
 * reinforcement, profile, fixture, nuts and bolt, then load arrows and dimensions, so that later
 * parts cover earlier ones. Positions in mm reach the canvas through SectionFrame, or through an
 * exchanged PieceFrame for the shapes shared with the upright view; both scale by viewScale. The
 * reinforcement functions take ViewInput as changeable, because helpers that work on it run before
 * its geometry fields are read.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "drawing/ChannelViews.h"
#include "drawing/SectionParts.h"
#include "model/ReinforcementGeometry.h"
#include "model/RulesIndex.h"
#include "model/RulesMember.h"
#include "model/ViewInput.h"
#include "platform/ui/NumberEntry.h"

namespace drawing {

namespace {

using canvas::Canvas;
using canvas::PenStyle;

// Direction of the two bars lying in a tension stirrup's bend, 60 degrees either side of the axis.
constexpr float kCos60 = 0.5f;
const float kSin60 = std::sqrt(3.0f) / 2;

// Points (u, v) of the section: u into the member from the origin, v across towards C1,1.
struct SectionFrame {
    // A reference, so a frame must not outlive its canvas. x0 and yA are canvas positions, while s
    // turns mm into canvas units.
    Canvas& c;
    float x0, yA, s;
    void moveTo(float u, float v) const { c.moveTo(Px(x0 + u * s), Px(yA + v * s)); }
    void lineTo(float u, float v) const { c.lineTo(Px(x0 + u * s), Px(yA + v * s)); }
    void line(float u1, float v1, float u2, float v2) const {
        moveTo(u1, v1);
        lineTo(u2, v2);
    }
    // Angles run counter-clockwise as seen on the screen: 0 points into the member (+u), 90
    // towards C1,2 (-v), 180 to the face and 270 towards C1,1 (+v). A range of 90 to 270 is
    // therefore the half circle bulging towards the face.
    void arc(float u, float v, float r, float from, float to) const {
        DrawArcPolyline(c, x0 + u * s, yA + v * s, r * s, from, to, 5);
    }
    void circle(float u, float v, float r) const { DrawCircle(c, x0 + u * s, yA + v * s, r * s); }
};

// Bent corner of a bar of diameter d about (u, v): outer face radius 3d, inner 2d.
void BentCorner(const SectionFrame& f, float u, float v, float d, float from, float to) {
    // The two radii differ by d, so the arcs end exactly on straight bar faces drawn d apart.
    f.arc(u, v, 3 * d, from, to);
    f.arc(u, v, 2 * d, from, to);
}

// A bar of diameter db in the bend of a stirrup of diameter de about (u, v), pushed towards the
// corner (su, sv are the corner's directions, ±1).
void BarInBend(const SectionFrame& f, float u, float v, float su, float sv, float de, float db) {
    // The distance 2·de - db along the diagonal, split equally over both axes. With de = 12 and db
    // = 10 the centre lies 14 mm from the bend's centre, 9.9 mm along each axis.
    const float off = (2 * de - db) / std::sqrt(2.0f);
    f.circle(u + su * off, v + sv * off, db / 2);
}

// A whole number is shown without decimals, anything else with one: 40 has none, 12.5 keeps its 5.
std::string StandoffText(float C, const ViewSettings& s) {
    const bool whole = std::floor(C) == C;
    return ui::formatFixed(C, 6, whole ? 0 : 1, s.decimalSeparator);
}

} // namespace

// Only the channel switched on by z4122ChannelEnabled is drawn here, with 2.5 mm walls and 5 mm
// outer corner radii; the others go to the shared piece.
void DrawSectionProfile(Canvas& c, const ViewInput& m, float x0, float yA) {
    if (m.input.z4122ChannelEnabled != 1) {
        DrawSectionProfilePiece(PieceFrame(c, x0, yA, m.viewScale, true), m);
        return;
    }
    const auto& row = m.catalog.profileTable[ProfileSlot(m.input.profileIndex)];
    const float b = row[1], hch = row[2];
    const SectionFrame f{c, x0, yA, m.viewScale};
    for (const float q : {1.0f, -1.0f}) {
        // These short lines carry on the lip arcs below: with b = 50 the outer arc ends at v = 15
        // and the inner one at v = 17.5, both at u = 5, and the lip runs on to u = 7.
        f.line(5, q * (b / 2 - 10), 7, q * (b / 2 - 10));
        f.line(5, q * (b / 2 - 7.5f), 7, q * (b / 2 - 7.5f));
    }
    c.setPenWidth(2);
    // The thick face line is not symmetric. With b = 50 it covers v = 20 to 25 on one side but
    // runs from -20 to -35 on the other, beyond the channel's edge.
    f.line(0, b / 2 - 5, 0, b / 2);
    f.line(0, -(b / 2 - 5), 0, -0.7f * b);
    c.setPenWidth(1);
    for (const float r : {2.5f, 5.0f}) {
        f.arc(5, b / 2 - 5, r, 90, 270);
        f.arc(5, -(b / 2 - 5), r, 90, 275);
    }
    for (const float r : {2.5f, 5.0f}) {
        // Corners at the channel back, a quarter circle each. The centre lies 5 mm inside both
        // faces, so the outer radius touches u = hch and v = ±b/2.
        f.arc(hch - 5, b / 2 - 5, r, 270, 360);
        f.arc(hch - 5, -(b / 2 - 5), r, 0, 90);
    }
    for (const float v : {b / 2 - 2.5f, b / 2}) {
        f.line(5, v, hch - 5, v);
        f.line(5, -v, hch - 5, -v);
    }
    f.line(hch - 2.5f, -(b / 2 - 5), hch - 2.5f, b / 2 - 4);
    f.line(hch, -(b / 2 - 5), hch, b / 2 - 4);
}

void DrawSectionProfileRectangular(Canvas& c, const ViewInput& m, float x0, float yA) {
    DrawSectionProfileRectangularPiece(PieceFrame(c, x0, yA, m.viewScale, true), m);
}

// (xr, yr) is the nut's corner nearest C1,2 on its underside; the nut extends from there towards
// C1,1 and away from the member.
void DrawNutElevation(Canvas& c, const ViewInput& m, float xr, float yr) {
    // The upright nut reaches e to the left of its corner; lying, that side lies towards C1,2.
    const auto& row =
        m.catalog
            .boltDimensionTable[BoltSizeSlot(m.input.boltSizePerProfile[ProfileSlot(m.input.profileIndex)])];
    DrawNutElevationPiece(PieceFrame(c, xr, yr + row[3] * m.viewScale, m.viewScale, true), m);
}

// Works outwards from the head in the channel: shaft up to the face, the hidden stretch dotted,
// then the free end past the outer nut. dn and dc are drawn to both sides of the axis, so they act
// as half widths.
void DrawSectionBolt(Canvas& c, const ViewInput& m, float x0, float yA) {
    const auto& row = m.catalog.profileTable[ProfileSlot(m.input.profileIndex)];
    const auto& bolt =
        m.catalog
            .boltDimensionTable[BoltSizeSlot(m.input.boltSizePerProfile[ProfileSlot(m.input.profileIndex)])];
    const float mn = bolt[1], dc = bolt[8], dn = bolt[9];
    const float C = m.input.standoffDistance, tfix = m.input.fixtureThickness;
    const float tw =
        m.catalog
            .washerThicknesses[BoltSizeSlot(m.input.boltSizePerProfile[ProfileSlot(m.input.profileIndex)])];
    // The special head needs both the switch and a profile group of at least 3; otherwise the
    // shared head piece is used.
    const bool z = m.input.z4122ChannelEnabled == 1 && m.derived.profileGroup >= 3;
    const SectionFrame f{c, x0, yA, m.viewScale};
    c.setPenStyle(PenStyle::Solid);
    // Depth at which the shaft lines start below the face. Its column depends on the profile
    // range, and the special head replaces it with 7.
    float tL = m.input.profileIndex <= 6 ? row[10] : row[13];
    if (!z) {
        DrawBoltHeadPiece(PieceFrame(c, x0, yA, m.viewScale, true), m);
    } else {
        const auto& head = m.catalog.boltHeadTable[static_cast<size_t>(m.derived.profileGroup)];
        const float g0 = head[0], g2 = head[2], ws = row[12];
        // Each pass draws one half of the head from the axis outwards. With g0 = 40 and g2 = 8 it
        // is 20 mm wide at u = 7 to 15 and slopes in to 13 mm at u = 17.
        for (const float sg : {-1.0f, 1.0f}) {
            f.moveTo(7, 0);
            f.lineTo(7, sg * (ws / 2 - 1));
            f.lineTo(7, sg * g0 / 2);
            f.lineTo(7 + g2, sg * g0 / 2);
            f.lineTo(9 + g2, sg * (g0 / 2 - 7));
            f.lineTo(9 + g2, 0);
            // The raised edge reaching up from u = 7 to u = 5, between g0/2 - 9 and g0/2 off the
            // axis.
            f.moveTo(7, sg * g0 / 2);
            f.lineTo(5, sg * (g0 / 2 - 2));
            f.lineTo(5, sg * (g0 / 2 - 7));
            f.lineTo(7, sg * (g0 / 2 - 9));
        }
        tL = 7;
    }
    for (const float v : {-dn, dn})
        f.line(tL, v, 0, v);
    for (const float v : {-dc, dc})
        f.line(z ? 5.0f : tL, v, 0, v);
    if (z) f.line(5, -dn, 5, dn);
    c.setPenStyle(PenStyle::Dot);
    // Outer end of the nut on the fixture. From the face to here the shaft is dotted, since it
    // passes through fixture and nut.
    const float uo = -(C + tfix + mn);
    for (const float v : {-dn, dn})
        f.line(0, v, uo, v);
    c.setPenStyle(PenStyle::Solid);
    // The shaft shows solid only where a gap is left between the two inner nuts. With mn = 10, tw
    // = 2 and C = 40, 22 < 40 and the lines run from u = -12 to u = -30; with C = 20 nothing is
    // drawn.
    if (2 * mn + tw < C)
        for (const float v : {-dn, dn, -dc, dc})
            f.line(-(mn + tw), v, -(C - mn), v);
    // The bolt's end, measured outwards from the face. DrawChannelSection repeats this expression
    // to keep a label clear of it, so change both together.
    const float ue = -(m.input.boltLength + row[10] - row[14]);
    // The end tapers from dn to dc over the same length, which gives a 45-degree chamfer.
    const float j = dn - dc;
    f.moveTo(uo, -dn);
    f.lineTo(ue + j, -dn);
    f.lineTo(ue, -dc);
    f.lineTo(ue, dc);
    f.lineTo(ue + j, dn);
    f.lineTo(uo, dn);
    f.line(ue + j, -dn, ue + j, dn);
    for (const float v : {-dc, dc})
        f.line(uo, v, ue + j, v);
}

// A U-shaped stirrup around the axis, its bend next to the channel back. xB is the canvas position
// of the channel back and x that of the bend's centre; form 1 turns the leg ends outwards.
void DrawTensionStirrup(Canvas& c, ViewInput& m, float xB, float x, float y, float d, float form, float leg) {
    const size_t p = ProfileSlot(m.input.profileIndex);
    const float s = m.viewScale;
    const SectionFrame f{c, xB, y, s};
    // Back from canvas units to mm, so that the rest can be measured from the channel back.
    const float uc = (x - xB) / s;
    BentCorner(f, uc, 0, d, 90, 270);
    // Deepest position the concrete cover on the far side allows, counted from the channel back.
    const float ufFar = m.input.memberThickness -
                        ChannelHeightInForce(m.input, m.catalog, static_cast<int32_t>(p)) -
                        m.input.concreteCover;
    // leg counts from the outside of the bend, at uc - 3d. With d = 10, uc = 30 and leg = 200,
    // straight legs end at 200; form 1 stops them at 170, because the hook bend adds the last 3d =
    // 30.
    float ue = form == 1 ? uc - 6 * d + leg : uc - 3 * d + leg;
    // Legs that do not fit stop at the far cover, where a second bend closes the stirrup into a
    // loop whatever its form.
    if (m.derived.tensionLegTooLong == 1) ue = ufFar - 3 * d;
    for (const float q : {-1.0f, 1.0f}) {
        f.line(uc, q * 3 * d, ue, q * 3 * d);
        f.line(uc, q * 2 * d, ue, q * 2 * d);
    }
    if (m.derived.tensionLegTooLong == 1) {
        // The closing bend bulges into the member (450 is 90 after a full turn). The bars in it
        // sit 1.5d from its centre with radius d/2, so they touch the inner face at 2d.
        BentCorner(f, ufFar - 3 * d, 0, d, 270, 450);
        for (const float q : {-1.0f, 1.0f})
            f.circle(ufFar - 3 * d + 1.5f * d * kCos60, q * 1.5f * d * kSin60, d / 2);
    } else if (form == 1) {
        // Has to come before barDrawLength is read: the edge stirrup makes the same call with its
        // own diameter, so an older value may belong to another bar.
        SetRebarLegLength(m, d);
        const float B = m.geometry.barDrawLength;
        for (const float q : {-1.0f, 1.0f}) {
            // q = -1 towards C1,2, +1 towards C1,1.
            BentCorner(f, ue, q * 5 * d, d, q < 0 ? 270.0f : 0.0f, q < 0 ? 360.0f : 90.0f);
            // The hook bend is centred at 5d, so its outer arc starts on the leg's face at 2d and
            // B counts from that face. With d = 10 and B = 120 the hook ends at v = ±140.
            f.line(ue + 3 * d, q * 5 * d, ue + 3 * d, q * (B + 2 * d));
            f.line(ue + 2 * d, q * 5 * d, ue + 2 * d, q * (B + 2 * d));
            f.line(ue + 2 * d, q * (B + 2 * d), ue + 3 * d, q * (B + 2 * d));
        }
    } else {
        // Straight legs are closed with a short line across the bar.
        for (const float q : {-1.0f, 1.0f})
            f.line(ue, q * 2 * d, ue, q * 3 * d);
    }
}

// A single bar parallel to the axis, rounded at the near end. (x, y) is the centre of that
// rounding, so the bar begins d/2 before it.
void DrawTensionBarBeside(Canvas& c, const ViewInput& m, float x, float y, float d, float form, float leg) {
    const SectionFrame f{c, x, y, m.viewScale};
    f.arc(0, 0, d / 2, 90, 270);
    // Both forms span leg in total. With d = 10 and leg = 200 the bar runs from -5 to 195: a
    // straight one ends there, while form 1 stops at 190, the centre of a circle of radius 5 that
    // stands for the bent-off part.
    const float end = form == 1 ? leg - d : leg - d / 2;
    f.line(0, -d / 2, end, -d / 2);
    f.line(0, d / 2, end, d / 2);
    if (form == 1)
        f.circle(leg - d, 0, d / 2);
    else
        f.line(end, -d / 2, end, d / 2);
}

// xB is the channel back, so u = 0 lies there and not at the member's face. The anchor comes
// first, then tension and edge reinforcement over it.
void DrawSectionReinforcement(Canvas& c, ViewInput& m, const ViewSettings& settings, float xB, float yA) {
    // Must stay ahead of the reads from m.geometry below, including U0.
    ComputeReinforcementGeometry(m);
    const size_t p = ProfileSlot(m.input.profileIndex);
    const float s = m.viewScale;
    DrawSectionAnchorPiece(PieceFrame(c, xB, yA, s, true), m);
    c.setPenStyle(PenStyle::Solid);
    const SectionFrame f{c, xB, yA, s};
    const float U0 = m.geometry.reinforcementDrawOffset;
    // Far and side limits of the reinforcement, each one cover inside the concrete. With C1,2 =
    // 100, C1,1 = 150 and cover 25, V1 is -75 and V2 is 125.
    const float Uf = m.input.memberThickness - m.catalog.profileTable[p][2] - m.input.concreteCover;
    const float V1 = -(m.input.edgeDistanceC12 - m.input.concreteCover);
    const float V2 = m.input.edgeDistanceC11 - m.input.concreteCover;

    if (m.input.tensionReinforcementEnabled == 1) {
        const float dt = m.input.tensionStirrupDiameters[p], lt = m.input.tensionLegLengths[p];
        const float ft = m.input.tensionStirrupForms[p];
        if (m.geometry.reinforcementBeyondEdge == 0) {
            // Placing the centre 3·dt behind U0 puts the outside of the bend exactly at U0.
            DrawTensionStirrup(c, m, xB, xB + (U0 + 3 * dt) * s, yA, dt, ft, lt);
            for (const float q : {1.0f, -1.0f})
                f.circle(U0 + 3 * dt - 1.5f * dt * kCos60, q * 1.5f * dt * kSin60, dt / 2);
        } else {
            // Distance of a bar beside the anchor, limited to 0.75 of hef. With a column value of
            // 40, a gap of 5 and dt = 10, l is 30; if hef is 32 the limit of 24 applies and e
            // becomes 19.
            float l = m.catalog.profileTable[p][6] / 2 + m.geometry.reinforcementDrawGap + dt / 2;
            if (0.75f * m.design.calc.hefPerProfile[p] < l) l = 0.75f * m.design.calc.hefPerProfile[p];
            const float e = l - dt / 2;
            DrawTensionBarBeside(c, m, xB + (e / 2 + U0) * s, yA - e * s, dt, ft, lt);
            // The first bar lies towards C1,2; one towards C1,1 is added only for a count of 2.
            if (m.input.tensionStirrupCounts[p] == 2)
                DrawTensionBarBeside(c, m, xB + (e / 2 + U0) * s, yA + e * s, dt, ft, lt);
        }
    }

    const int kind = m.input.edgeReinforcementKind;
    // Kind 4 is drawn by DrawChannelSection, as that bar lies directly at the channel back; other
    // values draw nothing.
    if (kind >= 1 && kind <= 3) {
        const float de = kind == 3 ? m.input.shearBarDiameters[p] : m.input.edgeStirrupDiameters[p];
        const float db = kind == 3 ? m.input.shearBarDiameters2[p] : m.input.edgeBarDiameters[p];
        const float le = m.input.shearLegLengths[p];
        // A pin is open towards C1,2 and is possible for kind 3 alone; in the other cases the
        // stirrup is drawn as a closed rectangle.
        const bool pin = kind == 3 && settings.stirrupsAtBar;
        const bool closedTicked = !settings.stirrupsAtBar;
        const bool hooked = settings.stirrupShape == 1;
        const float r3 = 3 * de;
        if (!pin) {
            // Straight sides stop r3 short of each corner, where the bend's outer arc meets U0,
            // Uf, V1 or V2 and its inner arc meets the line de further in.
            f.line(U0, V1 + r3, U0, V2 - r3);
            f.line(U0 + de, V1 + r3, U0 + de, V2 - r3);
            BentCorner(f, U0 + r3, V1 + r3, de, 90, 180);
            BentCorner(f, U0 + r3, V2 - r3, de, 180, 270);
            f.line(U0 + r3, V2, Uf - r3, V2);
            f.line(U0 + r3, V2 - de, Uf - r3, V2 - de);
            BentCorner(f, Uf - r3, V2 - r3, de, 270, 360);
            f.line(Uf, V2 - r3, Uf, V1 + r3);
            f.line(Uf - de, V2 - r3, Uf - de, V1 + r3);
            BentCorner(f, Uf - r3, V1 + r3, de, 0, 90);
            f.line(Uf - r3, V1, U0 + r3, V1);
            f.line(Uf - r3, V1 + de, U0 + r3, V1 + de);
        } else {
            BentCorner(f, U0 + r3, V2 - r3, de, 180, 270);
            f.line(U0 + r3, V2, Uf - r3, V2);
            f.line(U0 + r3, V2 - de, Uf - r3, V2 - de);
            BentCorner(f, Uf - r3, V2 - r3, de, 270, 360);
            // The pin's legs are measured from its outer face at V2: with V2 = 125 and le = 300
            // they end at v = -175.
            f.line(Uf, V2 - r3, Uf, V2 - le);
            f.line(Uf - de, V2 - r3, Uf - de, V2 - le);
            f.line(Uf, V2 - le, Uf - de, V2 - le);
            if (!hooked) {
                f.moveTo(U0, V2 - r3);
                f.lineTo(U0, V2 - le);
                f.lineTo(U0 + de, V2 - le);
                f.lineTo(U0 + de, V2 - r3);
            } else {
                // With a hook the near leg stops r3 early to leave room for the bend, so the
                // hook's outer face still lies at V2 - le.
                f.line(U0, V2 - le + r3, U0, V2 - r3);
                f.line(U0 + de, V2 - le + r3, U0 + de, V2 - r3);
                BentCorner(f, U0 + r3, V2 - le + r3, de, 90, 180);
                SetRebarLegLength(m, de);
                const float B = m.geometry.barDrawLength;
                // The hook runs into the member, and B counts from the outer face of the near leg
                // at U0.
                f.line(U0 + r3, V2 - le + de, U0 + B, V2 - le + de);
                f.line(U0 + r3, V2 - le, U0 + B, V2 - le);
                f.line(U0 + B, V2 - le, U0 + B, V2 - le + de);
            }
        }
        // Bars in the bends: corner (U0, V2), corner (Uf, V2), a third, then corner (Uf, V1).
        BarInBend(f, U0 + r3, V2 - r3, -1, 1, de, db);
        BarInBend(f, Uf - r3, V2 - r3, 1, 1, de, db);
        if (pin && !hooked)
            BarInBend(f, Uf - r3, V2 - r3, 1, 1, de, db);
        else if (hooked && !closedTicked)
            BarInBend(f, U0 + r3, V2 - le + r3, -1, -1, de, db);
        else
            BarInBend(f, U0 + r3, V1 + r3, -1, -1, de, db);
        // Only the closed shape has a bend at this corner.
        if (!pin) BarInBend(f, Uf - r3, V1 + r3, 1, -1, de, db);
    }
    c.setPenStyle(PenStyle::Solid);
}

// Entry point of the view. (x0, y0) is the corner where the member's face meets the C1,2 edge, so
// C1,1 lies further down the screen.
void DrawChannelSection(Canvas& c, ViewInput& m, const ViewSettings& settings, float x0, float y0) {
    const size_t p = ProfileSlot(m.input.profileIndex);
    const auto& row = m.catalog.profileTable[p];
    const size_t bs = BoltSizeSlot(m.input.boltSizePerProfile[p]);
    const auto& bolt = m.catalog.boltDimensionTable[bs];
    const float s = m.viewScale;
    const float b = row[1], hch = row[2];
    const float c12 = m.input.edgeDistanceC12, c11 = m.input.edgeDistanceC11, h = m.input.memberThickness;
    // The channel axis; v = 0 in the frames and the y position given to the parts drawn below.
    const float yA = y0 + c12 * s;
    const float mn = bolt[1], e = bolt[3];
    const float tfix = m.input.fixtureThickness, C = m.input.standoffDistance,
                E = m.geometry.drawnInstallationDistance;
    const float dw = m.catalog.washerDiameters[bs];
    const float A = m.geometry.loadArrowLength;
    const SectionFrame f{c, x0, yA, s};

    StartView(m);
    DrawViewCaption(c, m, x0, 10, m.geometry.captionSectionView);

    // A white pen keeps the fill from getting an outline; the edges follow as separate lines, as
    // each may need its own style.
    c.setPenColor(canvas::clWhite);
    c.setPenWidth(1);
    c.setPenStyle(PenStyle::Solid);
    c.setBrushColor(kConcreteFill);
    c.rectangle(Px(x0), Px(y0), Px(x0 + h * s), Px(y0 + (c12 + c11) * s));
    c.setBrushColor(canvas::clWhite);
    c.setPenColor(canvas::clBlack);
    c.setPenWidth(2);
    DrawLine(c, x0, y0, x0, y0 + (c12 + c11) * s);
    DrawLine(c, x0 + h * s, y0, x0 + h * s, y0 + (c12 + c11) * s);
    // A side without a real edge is dotted and thin, to show that the concrete goes on.
    for (const auto& [edgeY, present] :
         {std::pair{y0 + (c12 + c11) * s, m.input.edgeC11Present}, std::pair{y0, m.input.edgeC12Present}}) {
        c.setPenWidth(present == 1 ? 2 : 1);
        c.setPenStyle(present == 1 ? PenStyle::Solid : PenStyle::Dot);
        DrawLine(c, x0, edgeY, x0 + h * s, edgeY);
    }

    c.setPenColor(canvas::clWhite);
    c.setPenWidth(1);
    c.setPenStyle(PenStyle::Solid);
    // Clears the channel's inside of the concrete fill. It has to precede the profile lines, which
    // it would otherwise wipe out.
    c.rectangle(Px(x0), Px(yA - b / 2 * s), Px(x0 + hch * s), Px(yA + b / 2 * s));
    c.setPenColor(m.viewLineColor);

    // Receives the position of the channel back, whereas the profile functions start from the
    // face.
    DrawSectionReinforcement(c, m, settings, x0 + hch * s, yA);
    if (m.input.profileIndex <= 6)
        DrawSectionProfile(c, m, x0, yA);
    else
        DrawSectionProfileRectangular(c, m, x0, yA);

    if (m.input.edgeReinforcementKind == 4) {
        const float d = m.input.shearBarDiameters[p], r = d / 2;
        const float w = m.derived.weldedRebarLengthPerProfile[p], l = m.input.shearLegLengths[p];
        // The long leg points to C1,2 unless that is the only edge present; then it points the
        // other way.
        const float sg = (m.input.edgeC12Present == 1 && m.input.edgeC11Present == 0) ? -1.0f : 1.0f;
        const bool bent = m.input.shearStirrupForms[p] == 1;
        // A bent end is shown as a circle, so the straight part stops one radius early. With d =
        // 12 and l = 300 the centre lies at 294 and the circle ends at 300.
        const float k = bent ? r : 0;
        const float vs = sg * w, ve = -sg * (l - k);
        f.line(hch, vs, hch, ve);
        if (bent)
            f.moveTo(hch + d, ve);
        else
            f.lineTo(hch + d, ve);
        f.lineTo(hch + d, vs);
        f.lineTo(hch, vs);
        if (bent) {
            f.circle(hch + r, ve, r);
            if (m.input.shearStirrupCounts[p] == 2) f.circle(hch + r, ve + 2 * r, r);
        }
    }

    // The fixture is left open towards C1,1, where its outer face runs 10 mm longer than its inner
    // one. The shear label's clearance test below uses the same b + 10.
    f.moveTo(-C, b);
    f.lineTo(-C, -b);
    f.lineTo(-C - tfix, -b);
    f.lineTo(-C - tfix, b + 10);
    if (E > 0) {
        f.moveTo(0, -dw / 2);
        f.lineTo(0, dw / 2);
        f.lineTo(-E, dw / 2);
        f.lineTo(-E, -dw / 2);
        f.lineTo(0, -dw / 2);
    }
    // u is the nut's underside; the nut extends outwards from it, and -e/2 centres it on the axis.
    auto nutAt = [&](float u) { DrawNutElevation(c, m, x0 + u * s, yA + (-e / 2) * s); };
    nutAt(-(C + tfix));
    // Inner nuts appear only if the stand-off has room for them. With mn = 10 and E = 5, C = 40
    // takes both, at -5 and -30; C = 20 takes only the first, since 25 > 20.
    if (mn + E <= C) nutAt(-E);
    if (2 * mn + E <= C) nutAt(-(C - mn));
    DrawSectionBolt(c, m, x0, yA);

    // Shear across the channel.
    const float Lv = 1.7f * b * s;
    // The shear arrow stands at mid-thickness of the fixture.
    const float xm = x0 - (tfix / 2 + C) * s;
    c.setPenColor(canvas::clBlue);
    // For a negative load the arrow starts from the opposite end, so it covers the same span.
    if (m.input.loadVyEd[1] < 0)
        DrawVerticalLoadArrow(c, m, 1, xm, yA + Lv, Lv);
    else
        DrawVerticalLoadArrow(c, m, 0, xm, yA, Lv);
    c.setPenColor(canvas::clBlack);
    c.setFontColor(canvas::clBlue);
    // The absolute value is needed because fh is also used as a distance below. The font height is
    // set before w1 is measured, or the width would not fit the text.
    const int fh = std::abs(SetLabelFontHeights(m, m.viewFontHeight));
    c.setFontHeight(fh);
    const bool design = m.input.designLoadsEntered == 1;
    const std::string vName = design ? "Vyd" : "Vyg";
    const float w1 = static_cast<float>(c.textWidth(vName));
    SetRotatedLabelFont(c, fh, 0);
    // Left of the arrow; where the name comes level with the fixture (a small scale), it stands
    // clear of the fixture, the nut and the bolt's end instead of over them.
    float vLeft = xm - w1 - 0.2f * A * s;
    // With b = 50 and a scale of 1, the name's top is at 85 - fh and the fixture ends at 60, so
    // fonts higher than 25 have to move aside.
    if (yA + Lv - static_cast<float>(fh) < yA + (b + 10) * s) {
        const float boltEnd = -(m.input.boltLength + row[10] - row[14]);
        // Both values are negative, so the smaller one is the part reaching furthest left.
        const float partsLeft = x0 + std::min(boltEnd, -(C + tfix + mn)) * s;
        vLeft = std::min(vLeft, partsLeft - 2 - w1);
    }
    const LabelPart shear = LabelPart::Load(xm, yA, xm, yA + Lv, m.input.loadVyEd[1] < 0);
    Label(c, m, LabelKind::Dimension, vName).Draw(vLeft, yA + Lv - static_cast<float>(fh), 0, 0, shear);
    // Characteristic loads have two names stacked around the arrow's end: Vyg above that height
    // and Vyq below.
    if (!design) Label(c, m, LabelKind::Dimension, "Vyq").Draw(vLeft, yA + Lv, 0, 0, shear);

    // Tension along the axis.
    const float Ln = (tfix + C + A) * s;
    c.setPenColor(canvas::clRed);
    if (m.input.loadNEdPerProfile[p][1] < 0)
        DrawHorizontalLoadArrow(c, m, 1, x0 - Ln, yA, Ln);
    else
        DrawHorizontalLoadArrow(c, m, 0, x0, yA, Ln);
    c.setPenColor(canvas::clBlack);
    c.setFontColor(canvas::clRed);
    const LabelPart tension = LabelPart::Load(x0, yA, x0 - Ln, yA, m.input.loadNEdPerProfile[p][1] < 0);
    Label(c, m, LabelKind::Dimension, design ? "Nd" : "Ng")
        .Draw(x0 - Ln, yA - (static_cast<float>(fh) + 0.15f * A * s), 0, 0, tension);
    if (!design) Label(c, m, LabelKind::Dimension, "Nq").Draw(x0 - Ln, yA + 0.15f * A * s, 0, 0, tension);
    c.setFontColor(canvas::clBlack);

    // Member thickness (record 11).
    const float hs = static_cast<float>(static_cast<int>(h * s));
    // The length is cut to whole canvas units first, and the label is centred over that same
    // length.
    DrawHorizontalDimension(c, m, 0, x0, y0 - 40 * s, hs);
    {
        // The text gives the saved thickness, not the drawn one; the asterisk marks a member drawn
        // shorter than it is.
        Label label(c, m, LabelKind::Dimension,
                    FormatLength(m.savedMemberThickness, settings) +
                        (m.memberThicknessDrawnShortened == 1 ? "*" : ""));
        label.Draw(x0 + hs / 2 - label.width() / 2, y0 - 40 * s - label.height() - 5, 0, 11,
                   LabelPart::Dimension(x0, y0 - 40 * s, x0 + hs, y0 - 40 * s));
    }

    // Stand-off (record 12): centred over the dimension when the fixture is wider than the shear
    // name, else left of the dimension.
    if (C > 0) {
        DrawHorizontalDimension(c, m, 0, x0 - C * s, yA - 100 * s, C * s);
        Label label(c, m, LabelKind::Dimension, StandoffText(C, settings));
        // With a name 20 wide and a 10 mm fixture, a scale of 3 centres the text (24 < 30), while
        // a scale of 2 puts it on the left (24 > 20).
        const float left =
            w1 + 4 < tfix * s ? x0 - C * s + C * s / 2 - label.width() / 2 : x0 - C * s - label.width() - 4;
        label.Draw(left, yA - 100 * s - label.height() - 5, 0, 12,
                   LabelPart::Dimension(x0 - C * s, yA - 100 * s, x0, yA - 100 * s));
    } else {
        // Without a stand-off the record has to be emptied, or it would keep whatever text it held
        // before.
        m.channelLabelTexts[12].clear();
    }
}

} // namespace drawing
