// The section of the reinforcement drawings: member, channel profile, anchor, hanger stirrups and
// edge reinforcement, across the channel at an anchor (member depth along x, c1,2 up, c1,1 down).
#include <cmath>

#include "model/Document.h"
#include "model/ReinforcementGeometry.h"
#include "model/RulesMember.h"
#include "report/ReinforcementSketch.h"
#include "report/ReportPageEngine.h"
#include "report/ReportPanelState.h"

namespace {
constexpr float kSin60 = 0.8660254f;
constexpr float kCos60 = 0.5f;
// A 30 degree direction swaps the sine and cosine of 60 degrees.
constexpr float kCos30 = kSin60;
constexpr float kSin30 = 0.5f;
} // namespace

// Sets s_ again because the front view may have left a reduced scale in it. X0 is the channel's
// open face and x runs into the member; yA, the channel axis, and xB, the channel's back, are the
// origin from which the reinforcement methods draw.
void ReinforcementSketch::DrawReinforcementSection(float Y0, float X0) {
    const LabelsFrom from = labelsFrom();
    s_ = layout_.reinforcementSketchScale;
    const size_t p = profile();
    const float c12 = L(m_.input.edgeDistanceC12), c11 = L(m_.input.edgeDistanceC11),
                h = L(m_.input.memberThickness);
    const float hc = L(P(2));
    const float yA = Y0 + c12, xB = X0 + hc;

    // Member faces, the thickness and the two edges across the channel.
    styledLine(X0, Y0, X0, Y0 + c12 + c11, 2, 1);
    styledLine(X0 + h, Y0, X0 + h, Y0 + c12 + c11, 2, 1);
    DrawDimensionX(0, h, Y0 + 40, X0);
    label("d", X0 + h / 2 - 8, Y0 + 40, false);
    auto edge = [&](float y, bool present) {
        if (present)
            styledLine(X0, y, X0 + h, y, 2, 1);
        else
            styledLine(X0, y, X0 + h, y, 1, 2);
    };
    edge(Y0 + c12 + c11, m_.input.edgeC11Present == 1);
    edge(Y0, m_.input.edgeC12Present == 1);

    DrawChannelProfileSection(yA, X0);

    // The anchor from the channel back: flared foot, shaft, head.
    const float T6 = L(P(6)), T7 = L(P(7)), T8 = L(P(8)), T9 = L(P(9));
    // The last T8 of the anchor is its head: half of it a cone, half a plate. With A = 80 and T8 =
    // 8 the shaft ends at 72, the cone at 76 and the plate at 80.
    const float A = L(m_.derived.anchorLengthBelowChannelPerProfile[p]);
    line(xB, yA - T6 / 2 - T9, xB + T9 / 2, yA - T6 / 2);
    line(xB + T9 / 2, yA - T6 / 2, xB + T9 / 2, yA + T6 / 2);
    line(xB + T9 / 2, yA + T6 / 2, xB, yA + T6 / 2 + T9);
    line(xB + T9 / 2, yA - T6 / 2, xB + A - T8, yA - T6 / 2);
    line(xB + T9 / 2, yA + T6 / 2, xB + A - T8, yA + T6 / 2);
    line(xB + A - T8, yA - T6 / 2, xB + A - T8, yA + T6 / 2);
    line(xB + A - T8, yA + T6 / 2, xB + A - T8 / 2, yA + T7 / 2);
    line(xB + A - T8 / 2, yA + T7 / 2, xB + A, yA + T7 / 2);
    line(xB + A, yA - T7 / 2, xB + A, yA + T7 / 2);
    line(xB + A, yA - T7 / 2, xB + A - T8 / 2, yA - T7 / 2);
    line(xB + A - T8, yA - T6 / 2, xB + A - T8 / 2, yA - T7 / 2);
    line(xB + A - T8 / 2, yA - T7 / 2, xB + A - T8 / 2, yA + T7 / 2);

    if (m_.input.tensionReinforcementEnabled == 1) DrawTensionReinforcementSection(yA, xB);
    // Any kind above 0 is drawn in the section, whereas the front view draws kind 3 only.
    if (m_.input.edgeReinforcementKind > 0) DrawEdgeReinforcementSection(yA, xB);
    clearLabels(from);
}

// Built around the centres of the four corner roundings. Each corner is a pair of concentric arcs,
// r for the inner and r + t for the outer face, and the walls are straight lines between the
// centres' coordinates, so a change to r or t moves arcs and walls together.
void ReinforcementSketch::DrawChannelProfileSection(float yA, float X0) {
    const int32_t p = static_cast<int32_t>(profile());
    const float b = L(P(1)), hc = L(P(2)), t = L(P(10)), w = L(P(12)), k = L(P(15)), r = L(P(16));
    const float cxF = X0 + t + r, cxB = X0 + hc - t - r;
    const float cyL = yA + b / 2 - t - r, cyU = yA - (b / 2 - t - r);
    // Profile indices 3 to 6 have lips inclined by the fixed 30 and 60 degree constants.
    const bool inclined = p >= 3 && p <= 6;
    const double toRadians = kPi / 180.0;
    // A point on the front corner's circle, with angles counterclockwise from the x axis; the sine
    // is subtracted because y grows downwards. At 150 degrees and radius 10 it lies 8.66 to the
    // left of the centre and 5 above it.
    auto at = [&](float cy, float radius, float angle) {
        return std::pair<float, float>{static_cast<float>(cxF + radius * std::cos(angle * toRadians)),
                                       static_cast<float>(cy - radius * std::sin(angle * toRadians))};
    };

    // Lower lip.
    if (!inclined) {
        line(X0, yA + w / 2, X0, cyL);
        line(X0, yA + w / 2, X0 + t, yA + w / 2);
        line(X0 + t, yA + w / 2, X0 + t, cyL);
    } else {
        // The corner arc runs on to 150 degrees, and the lip leaves it there as a tangent: at
        // right angles to the radius, the direction is (cos 60, -sin 60). The upper lip mirrors
        // this at 210 degrees.
        const auto [ox, oy] = at(cyL, r + t, 150);
        const auto [ix, iy] = at(cyL, r, 150);
        const float ex = ox + k * kCos60, ey = oy - k * kSin60;
        line(ox, oy, ex, ey);
        line(ix, iy, ix + k * kCos60, iy - k * kSin60);
        // The tip is closed at right angles to the lip, so a step of t from the outer line lands
        // on the inner one.
        line(ex, ey, ex + t * kCos30, ey + t * kSin30);
    }
    // Lower corners and side wall.
    const float s0 = p <= 2 ? 180.0f : 150.0f;
    DrawArc(5, 270, s0, r, cyL, cxF);
    line(cxF, yA + b / 2 - t, cxB, yA + b / 2 - t);
    DrawArc(5, 360, 270, r, cyL, cxB);
    DrawArc(5, 270, s0, r + t, cyL, cxF);
    DrawArc(5, 360, 270, r + t, cyL, cxB);
    line(cxF, yA + b / 2, cxB, yA + b / 2);

    // Upper lip.
    if (!inclined) {
        line(X0, yA - w / 2, X0, cyU);
        line(X0, yA - w / 2, X0 + t, yA - w / 2);
        line(X0 + t, yA - w / 2, X0 + t, cyU);
    } else {
        const auto [ox, oy] = at(cyU, r + t, 210);
        const auto [ix, iy] = at(cyU, r, 210);
        const float ex = ox + k * kCos60, ey = oy + k * kSin60;
        line(ox, oy, ex, ey);
        line(ix, iy, ix + k * kCos60, iy + k * kSin60);
        line(ex, ey, ex + t * kCos30, ey - t * kSin30);
    }
    // Upper corners (the front ones end at 225 degrees) and side wall.
    const float e0 = p <= 2 ? 180.0f : 225.0f;
    DrawArc(5, e0, 90, r, cyU, cxF);
    line(cxF, yA - b / 2 + t, cxB, yA - b / 2 + t);
    DrawArc(5, 90, 0, r, cyU, cxB);
    DrawArc(5, e0, 90, r + t, cyU, cxF);
    DrawArc(5, 90, 0, r + t, cyU, cxB);
    line(cxF, yA - b / 2, cxB, yA - b / 2);

    // Back wall.
    line(X0 + hc - t, cyU, X0 + hc - t, cyL);
    line(X0 + hc, cyU, X0 + hc, cyL);
}

// The counterpart of DrawTensionReinforcementFront: reinforcementBeyondEdge 1 gives straight bars
// here, and the stirrup shows its U in the front view. Other values give the U here.
void ReinforcementSketch::DrawTensionReinforcementSection(float yA, float xB) {
    const size_t p = profile();
    const auto [ds, n, Lt, hef, o, gap, hooked] = hangers();

    if (m_.geometry.reinforcementBeyondEdge == 1) {
        // Straight bars beside the anchor.
        float e = L(P(6)) / 2 + gap + ds / 2;
        // The cap keeps the bar axis within 0.75 hef of the anchor even when the head radius, gap
        // and bar radius add up to more; the front view applies the same limit.
        if (0.75f * hef < e) e = 0.75f * hef;
        const float xS = xB + ds / 2 + o;
        // Without a hook, the round end's radius and the leg add up to Lt.
        const float leg = Lt - (hooked ? ds : ds / 2);
        // structured bindings are copied in by name: not every compiler captures them by reference
        auto bar = [&, ds = ds, hooked = hooked](float yS) {
            DrawArc(5, 270, 90, ds / 2, yS, xS);
            line(xS, yS + ds / 2, xS + leg, yS + ds / 2);
            line(xS, yS - ds / 2, xS + leg, yS - ds / 2);
            if (!hooked)
                line(xS + leg, yS - ds / 2, xS + leg, yS + ds / 2);
            else
                greyDot(xS + leg, yS, ds / 2);
        };
        const float yS = yA - e;
        bar(yS);
        DrawDimensionY(1, e, yS, xS + hef - 5);
        label("e<sub>1</sub>", xS + hef - 5 + 2, yS - 5, false);
        if (n == 2) {
            DrawDimensionY(1, 2 * e, yS, xS + hef - 5 + 30);
            label("b", xS + hef + 25 + 2, yS - 5, false);
            bar(yA + e);
        }
        return;
    }

    // A stirrup bent around the anchor, its legs running into the member.
    const float xC = xB + 3 * ds + o;
    DrawArc(5, 270, 90, 3 * ds, yA, xC);
    // The two longitudinal bars sit inside the bend at 60 degrees to the axis, 1.5 ds from its
    // centre (0.75 ds is 1.5 ds times cos 60). With their radius of ds / 2 they just touch the
    // inner radius of 2 ds.
    greyDot(xC - 0.75f * ds, yA + 1.5f * ds * kSin60, ds / 2);
    greyDot(xC - 0.75f * ds, yA - 1.5f * ds * kSin60, ds / 2);
    const bool tooLong = m_.derived.tensionLegTooLong != 0;
    // A leg that is too long is cut so that the closed loop ends at the cover. With h = 200, a
    // channel height of 30, o = 5, ds = 10 and cover 25, leg = 200 - 65 - 25 - 30 = 80, and the
    // loop's outer face lies at 30 + 35 + 80 + 30 = 175, which is 25 before the far face.
    const float leg =
        tooLong ? L(m_.input.memberThickness) -
                      (L(ChannelHeightInForce(m_.input, m_.catalog, static_cast<int32_t>(p))) + o + 3 * ds) -
                      L(m_.input.concreteCover) - 3 * ds
                : Lt - (hooked ? 6 * ds : 3 * ds);
    line(xC, yA + 3 * ds, xC + leg, yA + 3 * ds);
    line(xC, yA - 3 * ds, xC + leg, yA - 3 * ds);
    mandrel(xC, yA, 2 * ds);
    DrawArc(5, 270, 90, 2 * ds, yA, xC);
    line(xC, yA + 2 * ds, xC + leg, yA + 2 * ds);
    line(xC, yA - 2 * ds, xC + leg, yA - 2 * ds);
    const float xE = xC + leg;
    if (tooLong) {
        // The loop closes at the far end.
        DrawArc(5, 90, 270, 3 * ds, yA, xE);
        DrawArc(5, 90, 270, 2 * ds, yA, xE);
        greyDot(xE + 0.75f * ds, yA + 1.5f * ds * kSin60, ds / 2);
        greyDot(xE + 0.75f * ds, yA - 1.5f * ds * kSin60, ds / 2);
        return;
    }
    if (!hooked) {
        line(xE, yA + 2 * ds, xE, yA + 3 * ds);
        line(xE, yA - 2 * ds, xE, yA - 3 * ds);
        return;
    }
    // Angle hooks turning away from the axis; a mandrel circle only in the lower one.
    auto extension = [&, ds = ds] {
        // Stores the leg length for this diameter in the shared geometry, where the next line
        // reads it; another diameter set in between would change the hook.
        SetRebarLegLength(m_, m_.input.tensionStirrupDiameters[p]);
        return L(m_.geometry.barDrawLength * layout_.sketchBarLengthFactor) - 3 * ds;
    };
    // At 5 ds from the axis the hook's radii of 2 and 3 ds meet the two faces of the leg, as in
    // the front view.
    const float yH = yA - 5 * ds;
    DrawArc(5, 360, 270, 3 * ds, yH, xE);
    float ext = extension();
    line(xE + 3 * ds, yH - ext, xE + 3 * ds, yH);
    DrawArc(5, 360, 270, 2 * ds, yH, xE);
    line(xE + 2 * ds, yH - ext, xE + 2 * ds, yH);
    line(xE + 2 * ds, yH - ext, xE + 3 * ds, yH - ext);
    const float yK = yA + 5 * ds;
    DrawArc(5, 90, 0, 3 * ds, yK, xE);
    ext = extension();
    line(xE + 3 * ds, yK, xE + 3 * ds, yK + ext);
    mandrel(xE, yK, 2 * ds);
    DrawArc(5, 90, 0, 2 * ds, yK, xE);
    line(xE + 2 * ds, yK, xE + 2 * ds, yK + ext);
    line(xE + 2 * ds, yK + ext, xE + 3 * ds, yK + ext);
}

// Draws from two bend centres across the depth, xN near the channel and xF at the far cover, and
// from yL and yU along the edge direction. Inner and outer bar faces lie 2 and 3 dq from these
// centres. Kind 3 takes its diameters from the shear bars, the other kinds from the edge bars.
void ReinforcementSketch::DrawEdgeReinforcementSection(float yA, float xB) {
    const size_t p = profile();
    const int32_t kind = m_.input.edgeReinforcementKind;
    layout_.sketchBarDiameter = kind == 3 ? m_.input.shearBarDiameters2[p] : m_.input.edgeBarDiameters[p];
    layout_.sketchStirrupDiameter =
        kind == 3 ? m_.input.shearBarDiameters[p] : m_.input.edgeStirrupDiameters[p];
    // Reads back the layout_ values written just above, so the kind has to be resolved first.
    const float dq = L(layout_.sketchStirrupDiameter), dl = L(layout_.sketchBarDiameter);
    const float g = 3 * dq;
    const float o = L(m_.geometry.reinforcementDrawOffset);
    const float h = L(m_.input.memberThickness), hc = L(P(2)), c = L(m_.input.concreteCover);
    const float c12 = L(m_.input.edgeDistanceC12), c11 = L(m_.input.edgeDistanceC11);
    const float lo = L(m_.design.results.overlapStartPerProfile[p]), Lq = L(m_.input.shearLegLengths[p]);
    // f is the straight length between the bends and equals xF - xN. With h = 200, hc = 30, o = 5,
    // c = 25 and dq = 10 (g = 30) it is 80. A change to one of the three terms has to be carried
    // into the others, or lines and arcs no longer meet.
    const float xN = xB + o + g, xF = xB + h - hc - c - g, f = h - hc - o - c - 2 * g;
    // The lower bends, which the bar dots need in every draw mode.
    const float yL = yA + lo - g;
    const bool openBars = kind == 3 && panel_.RB_SteckerBuChecked();
    const int32_t endForm = panel_.CB_Bugelform2ItemIndex();

    if (m_.geometry.edgeReinforcementDrawMode == 1) {
        if (openBars) {
            // An open U-bar below the axis: the lower bend with its mandrel, the far leg.
            DrawArc(5, 270, 180, 3 * dq, yL, xN);
            line(xN, yL + 3 * dq, xN + f, yL + 3 * dq);
            mandrel(xN, yL, 2 * dq);
            DrawArc(5, 270, 180, 2 * dq, yL, xN);
            line(xN, yL + 2 * dq, xN + f, yL + 2 * dq);
            DrawArc(5, 360, 270, 3 * dq, yL, xF);
            // Lq counts from the outer face of the lower bend, whose 3 dq are therefore taken off
            // the straight part.
            float B = Lq - 3 * dq;
            line(xF + 3 * dq, yL - B, xF + 3 * dq, yL);
            DrawArc(5, 360, 270, 2 * dq, yL, xF);
            line(xF + 2 * dq, yL - B, xF + 2 * dq, yL);
            line(xF + 2 * dq, yL - B, xF + 3 * dq, yL - B);
            if (endForm != 0) {
                // The near leg ends in a hook turning into the member.
                const float yU = yA + lo - Lq + g;
                DrawArc(5, 180, 90, 3 * dq, yU, xN);
                // Both bends are taken off, so the leg ends exactly at yL. With lo = 60, Lq = 200
                // and dq = 10, yU lies 110 above the axis, and B = 140 leads to 30 below it, which
                // is yL.
                B = Lq - 6 * dq;
                line(xN - 3 * dq, yU, xN - 3 * dq, yU + B);
                mandrel(xN, yU, 2 * dq);
                DrawArc(5, 180, 90, 2 * dq, yU, xN);
                line(xN - 2 * dq, yU, xN - 2 * dq, yU + B);
                SetRebarLegLength(m_, m_.input.shearBarDiameters[p]);
                const float e = L(m_.geometry.barDrawLength * layout_.sketchEdgeScale) - 3 * dq;
                line(xN, yU - 2 * dq, xN + e, yU - 2 * dq);
                line(xN, yU - 3 * dq, xN + e, yU - 3 * dq);
                line(xN + e, yU - 3 * dq, xN + e, yU - 2 * dq);
            } else {
                B = Lq - 3 * dq;
                line(xN - 3 * dq, yL - B, xN - 3 * dq, yL);
                line(xN - 2 * dq, yL - B, xN - 2 * dq, yL);
                line(xN - 3 * dq, yL - B, xN - 2 * dq, yL - B);
            }
            // Lever of the shear load and the inner lever arm.
            const float V = hc + L(m_.input.standoffDistance) + L(m_.input.fixtureThickness) / 2;
            // The load line stands in front of the channel's back by the channel height, the
            // standoff and half the fixture. With 30, 0 and 20 mm that is 40; adding o = 5 and
            // half a 10 mm bar makes es = 50, up to the near leg's axis, where z begins.
            const float xV = xB - V;
            const float yM = yA - 0.5f * L(m_.derived.shearLegLengthsUsed[p]) * layout_.sketchBarLengthFactor;
            styledLine(xV, yM - 75, xV, yM + 75, 1, 3, printdoc::kBlue);
            const float es = V + o + L(m_.input.shearBarDiameters[p]) / 2;
            DrawDimensionX(0, es, yM, xV);
            label("e<sub>s</sub>", xV + es / 2 - 8, yM, false);
            const float z = L(m_.zEdgeReinforcement[p]);
            styledLine(xV + es + z, yM - 75, xV + es + z, yM + 75, 1, 3, printdoc::kBlue);
            DrawDimensionX(0, z, yM, xV + es);
            label("z", xV + es + z / 2 - 5, yM, false);
        } else {
            // A closed stirrup from the c1,2 side to the overlap depth; a mandrel at its upper-left
            // corner only.
            const float yU = yA - (c12 - c - g);
            // Straight length between the upper and lower bend centres: with c12 = 100, c = 25, g
            // = 30 and lo = 60, yU lies 45 above the axis and B = 75 ends at yL, 30 below it.
            const float B = c12 - c + lo - 2 * g;
            DrawArc(5, 180, 90, 3 * dq, yU, xN);
            line(xN - 3 * dq, yU, xN - 3 * dq, yU + B);
            mandrel(xN, yU, 2 * dq);
            DrawArc(5, 180, 90, 2 * dq, yU, xN);
            line(xN - 2 * dq, yU, xN - 2 * dq, yU + B);
            line(xN, yU - 2 * dq, xN + f, yU - 2 * dq);
            line(xN, yU - 3 * dq, xN + f, yU - 3 * dq);
            DrawArc(5, 90, 0, 3 * dq, yU, xF);
            line(xF + 3 * dq, yU, xF + 3 * dq, yU + B);
            DrawArc(5, 90, 0, 2 * dq, yU, xF);
            line(xF + 2 * dq, yU, xF + 2 * dq, yU + B);
            DrawArc(5, 270, 180, 3 * dq, yL, xN);
            line(xN, yL + 3 * dq, xN + f, yL + 3 * dq);
            DrawArc(5, 270, 180, 2 * dq, yL, xN);
            line(xN, yL + 2 * dq, xN + f, yL + 2 * dq);
            DrawArc(5, 360, 270, 3 * dq, yL, xF);
            DrawArc(5, 360, 270, 2 * dq, yL, xF);
        }
        if (kind == 3) {
            DrawDimensionY(0, lo, yA, xB - 70);
            label("l<sub>1</sub>", xB - 90, yA + lo / 2 + 10, true);
            if (openBars) {
                // The leg's length above the channel axis, the rest of Lq once lo is used below
                // it: 200 - 60 = 140.
                const float l0 = Lq - lo;
                DrawDimensionY(0, l0, yA - l0, xB - 70);
                label("l<sub>0</sub>", xB - 90, yA - l0 / 2 + 15, true);
            }
        }
    }

    // The longitudinal bars in the bends.
    const float a = (2 * dq - dl / 2) / std::sqrt(2.0f);
    // The offset a sets the bar on the 45 degree line so that it touches the inner bend: for dq =
    // dl = 10 it is 15 / 1.414 = 10.6. These two dots are drawn in every draw mode, even where the
    // stirrup itself is not.
    greyDot(xN - a, yL + a, dl / 2);
    greyDot(xF + a, yL + a, dl / 2);
    // The closed stirrup's upper bend centre, moved a further towards the c1,2 edge.
    const float yUpper = yA - (c12 - c - g + a);
    // Open bars with end form 0 have a straight near leg, so there is no upper bend to hold a bar.
    if (!(openBars && endForm == 0)) {
        const bool hookedBend = endForm != 0 && m_.input.closedEdgeStirrups != 1;
        greyDot(xN - a, hookedBend ? yA + (c11 - c - Lq + g - a) : yUpper, dl / 2);
    }
    // The far leg of an open bar ends without a bend, so only the closed stirrup holds a fourth
    // bar.
    if (!openBars) greyDot(xF + a, yUpper, dl / 2);
}
