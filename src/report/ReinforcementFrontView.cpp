// The front view of the reinforcement drawings: the member along the channel between its end edges,
// the channel in the lower face, every anchor with its hanger stirrups and calculated edge bars.
#include <algorithm>
#include <cmath>

#include "model/Document.h"
#include "model/ReinforcementGeometry.h"
#include "report/ReinforcementSketch.h"
#include "report/ReportDrawing.h"
#include "report/ReportPageEngine.h"
#include "report/ReportPanelState.h"

namespace {
// Longer channels are drawn this long, the far end left off.
constexpr float kDrawnChannelLimit = 500;
} // namespace

// Returns the usual sketch scale unless the view would run past the right reserve, and then the
// scale that just fills the width from X0. At a scale of 0.5, 1000 mm need 500; with 400 available
// the result is 0.4. A zero length or no room at all keeps the usual scale, so nothing is divided
// by zero.
float ReinforcementSketch::frontViewScale(float lengthMm, float X0) const {
    const float S = layout_.reinforcementSketchScale;
    const float available = static_cast<float>(d_.currentPage().printableWidth()) - layout_.rightReserve - X0;
    if (lengthMm > 0 && lengthMm * S > available && available > 0) return available / lengthMm;
    return S;
}

// Here y grows downwards: Y0 is the upper face, F the lower one and yB the back of the channel,
// from which anchors and bars rise by subtracting from y. The method sets s_ and the shared
// layout_ values before it calls the bar methods for the anchors.
void ReinforcementSketch::DrawReinforcementFrontView(int32_t thicknessShortened, float Y0, float X0) {
    const LabelsFrom from = labelsFrom();
    const size_t p = profile();
    // The bar diameter of the edge reinforcement, before the first anchor's hanger stirrups read it.
    layout_.sketchStirrupDiameter =
        m_.input.edgeReinforcementKind == 3 ? m_.input.shearBarDiameters[p] : 0.0f;
    // A channel of exactly 500 mm is still drawn whole. One of 600 mm is drawn as 500 mm, with
    // c22Mm at 0 and the right end in the style of an absent edge, because the real end lies
    // beyond the drawing.
    const bool lengthShortened = m_.input.channelLength > kDrawnChannelLimit;
    const float LcMm = lengthShortened ? kDrawnChannelLimit : m_.input.channelLength;
    layout_.sketchChannelLength = LcMm;
    const float c22Mm = lengthShortened ? 0.0f : m_.input.edgeDistanceC22;
    // The scale is found from millimetres and has to be set before the L() calls below, which turn
    // millimetres into drawing lengths.
    s_ = frontViewScale(m_.input.edgeDistanceC21 + LcMm + c22Mm, X0);

    const float c21 = L(m_.input.edgeDistanceC21), c22 = L(c22Mm), Lc = L(LcMm);
    const float h = L(m_.input.memberThickness), c = L(m_.input.concreteCover), hc = L(P(2));
    const float len = c21 + Lc + c22;
    const float F = Y0 + h, yB = F - hc;

    // Faces and ends of the member.
    if (thicknessShortened == 1)
        styledLine(X0, Y0, X0 + len, Y0, 1, 4);
    else
        styledLine(X0, Y0, X0 + len, Y0, 2, 1);
    styledLine(X0, F, X0 + len, F, 2, 1);
    // A cover stays 0 at an end without an edge, so the longitudinal bars below run right to the
    // end of the drawing there.
    float cov21 = 0, cov22 = 0;
    if (m_.input.edgeC21Present == 1) {
        styledLine(X0, Y0 - 1, X0, F + 1, 2, 1);
        cov21 = c;
    } else {
        styledLine(X0, Y0, X0, F, 1, 2);
    }
    if (m_.input.edgeC22Present != 0 && !lengthShortened) {
        styledLine(X0 + len, Y0, X0 + len, F, 2, 1);
        cov22 = c;
    } else {
        styledLine(X0 + len, Y0 - 1, X0 + len, F + 1, 1, 2);
    }

    // The channel with its wall and the bolt allowance dotted.
    d_.shape(d_.currentPage(), printdoc::ShapeKind::Rectangle, X0 + c21, yB, Lc, hc, kChannelLight);
    styledLine(X0 + c21, F - (hc - L(P(10))), X0 + c21 + Lc, F - (hc - L(P(10))), 1, 2);
    styledLine(X0 + c21, F - L(P(14)), X0 + c21 + Lc, F - L(P(14)), 1, 2);

    // Channel height and anchor length.
    DrawDimensionY(0, hc, yB, X0 + c21 - 50);
    label(wholeNumber(P(2)), X0 + c21 - 70, F - hc / 2 + 15, true);
    // The effective depth includes the channel, so its height is taken off and the head added: a
    // depth of 100, a head of 5 and a channel of 30 mm give 75 on the label.
    const float AMm = m_.design.calc.hefPerProfile[p] + m_.catalog.anchorHeadThicknessPerProfile[p] - P(2);
    const float A = L(AMm);
    DrawDimensionY(0, A, yB - A, X0 + c21 - 50);
    label(wholeNumber(AMm), X0 + c21 - 70, yB - A / 2 + 15, true);

    // Every anchor on the drawn part of the channel.
    const float T3 = P(3), spacing = m_.derived.anchorSpacingPerProfile[p];
    const float R6 = L(P(6)) / 2, R7 = L(P(7)) / 2, T8 = L(P(8)), T9 = L(P(9));
    const float Aa = L(m_.derived.anchorLengthBelowChannelPerProfile[p]);
    // Upwards from yB the outline is a foot narrowing from R7 to R6 over T9 / 2, the shaft up to
    // L1, a cone widening over T8 / 2 and the head plate up to Aa.
    const float L1 = Aa - T8;
    const int32_t count = std::clamp(m_.input.anchorCountPerProfile[p], 0, kMaxLoads);
    for (int32_t i = 1; i <= count; ++i) {
        const float xi = static_cast<float>(i - 1) * spacing + T3;
        // Compared in millimetres, before scaling. With T3 = 25 and a spacing of 250, a 300 mm
        // channel keeps its anchors at 25 and 275 (limit 287.5); a channel cut at 500 drops the
        // one at 525.
        if (xi > LcMm - T3 / 2) break;
        const float x = X0 + c21 + L(xi);
        if (m_.input.tensionReinforcementEnabled == 1) DrawTensionReinforcementFront(yB, x);
        if (m_.input.edgeReinforcementKind == 3) DrawEdgeReinforcementFront(yB, x);
        line(x - R7, yB, x - R6, yB - T9 / 2);
        line(x - R6, yB - T9 / 2, x + R6, yB - T9 / 2);
        line(x + R7, yB, x + R6, yB - T9 / 2);
        line(x - R6, yB - L1, x - R6, yB - T9 / 2);
        line(x + R6, yB - L1, x + R6, yB - T9 / 2);
        line(x - R6, yB - L1, x + R6, yB - L1);
        line(x + R6, yB - L1, x + R7, yB - L1 - T8 / 2);
        line(x - R6, yB - L1, x - R7, yB - L1 - T8 / 2);
        line(x - R7, yB - L1 - T8 / 2, x + R7, yB - L1 - T8 / 2);
        line(x + R7, yB - L1 - T8 / 2, x + R7, yB - Aa);
        line(x - R7, yB - L1 - T8 / 2, x - R7, yB - Aa);
        line(x - R7, yB - Aa, x + R7, yB - Aa);
    }

    // Longitudinal bars of the hanger stirrups over the drawn length, without edge reinforcement.
    if (m_.input.tensionReinforcementEnabled == 1 && m_.input.edgeReinforcementKind == 0) {
        const float ds = L(m_.input.tensionStirrupDiameters[p]);
        const float Lb = len - cov21 - cov22;
        // Centre of a bar lying in a bend of inner radius 2 ds, measured from the bend centre
        // along each axis on the 45 degree line: for ds = 10, 15 / 1.414 = 10.6.
        const float a = (2 * ds - ds / 2) / std::sqrt(2.0f);
        const float top = c < hc ? hc : c;
        const float x0 = X0 + cov21;
        // E is the lower outline of the bar. With top = 30 and ds = 10 it lies 30 + 30 - 10.6 - 5
        // = 44.4 above the lower face.
        const float E = F - (top + 3 * ds - a - ds / 2);
        line(x0, E - ds, x0, E);
        line(x0, E, x0 + Lb, E);
        line(x0 + Lb, E - ds, x0 + Lb, E);
        line(x0, E - ds, x0 + Lb, E - ds);
        if (m_.derived.tensionLegTooLong == 1) {
            // Legs that are too long close into a loop at the far side, so a second bar lies in
            // that bend, mirrored and measured from the upper cover.
            const float E2 = F - (h - c - 3 * ds + a + ds / 2);
            line(x0, E2, x0, E2 + ds);
            line(x0, E2 + ds, x0 + Lb, E2 + ds);
            line(x0 + Lb, E2, x0 + Lb, E2 + ds);
            line(x0, E2, x0 + Lb, E2);
        }
    }
    // The mark was taken before anything was drawn, so this call has to stay behind the last
    // label.
    clearLabels(from);
}

// One bar seen from the front: xs is its axis, yE the centre of its lower round end, m the
// straight length above that. A leg that is too long takes precedence over the stirrup form and
// gets a round upper end; otherwise form 1 ends in a dot and the other forms are cut flat. DrawArc
// takes the centre's y before its x.
void ReinforcementSketch::frontStirrupBar(float xs, float yE, float m) {
    const size_t p = profile();
    const float ds = L(m_.input.tensionStirrupDiameters[p]);
    DrawArc(5, 360, 180, ds / 2, yE, xs);
    line(xs + ds / 2, yE - m, xs + ds / 2, yE);
    line(xs - ds / 2, yE - m, xs - ds / 2, yE);
    if (m_.derived.tensionLegTooLong != 0)
        DrawArc(5, 180, 0, ds / 2, yE - m, xs);
    else if (m_.input.tensionStirrupForms[p] != 1)
        line(xs - ds / 2, yE - m, xs + ds / 2, yE - m);
    else
        greyDot(xs, yE - m, ds / 2);
}

// Complements DrawTensionReinforcementSection: a stirrup that shows as a U in one view shows as
// straight bars in the other. With reinforcementBeyondEdge 0 the bars are drawn here.
void ReinforcementSketch::DrawTensionReinforcementFront(float yB, float x) {
    const size_t p = profile();
    const auto [ds, n, Lt, hef, o, gap, hooked] = hangers();

    if (m_.geometry.reinforcementBeyondEdge == 0) {
        // Straight bars beside the anchor.
        const float q = std::min(L(P(6)) / 2 + gap + ds / 2, 0.75f * hef);
        const float yE = yB - (ds / 2 + o);
        // A leg that is too long fills the depth up to the cover: with h = 200, channel 30, o = 5,
        // ds = 10 and cover 25, m = 130, and the upper round end stops 25 below the upper face.
        const float m = m_.derived.tensionLegTooLong != 0
                            ? L(m_.input.memberThickness) - L(P(2)) - o - ds - L(m_.input.concreteCover)
                            : Lt - (hooked ? 3.5f * ds : 0.5f * ds);
        frontStirrupBar(x - q, yE, m);
        // The shear bars of the calculated edge reinforcement stand beside these and widen the
        // dimensions; other kinds draw none here.
        const float m2 = m_.input.edgeReinforcementKind == 3 ? m_.input.shearStirrupCounts[p] : 0.0f;
        const float nb = n + m2;
        const float dq = L(layout_.sketchStirrupDiameter);
        // From three bars on, the outermost left one is a shear bar, one radius plus gap outside
        // the hanger bar. A fourth bar does the same on the right, which extra adds to b. These
        // offsets have to match tl and tr in DrawEdgeReinforcementFront.
        const float off = nb > 2 ? dq / 2 + gap : 0.0f;
        const float hd = hef - 5;
        DrawDimensionX(0, q + off, yE - hd, x - q - off);
        label("e<sub>1</sub>", x - q - off - 2, yE - hd - 7, false);
        if (n == 2) frontStirrupBar(x + q, yE, m);
        if (nb > 1) {
            const float hb = 0.33f * Lt + 40;
            const float extra = nb > 3 ? dq / 2 + gap : 0.0f;
            DrawDimensionX(0, 2 * q + off + extra, yE - hb, x - q - off);
            label("b", x - 4, yE - hb, false);
        }
        return;
    }

    // A U-stirrup around the anchor in the view plane.
    const float yc = yB - (3 * ds + o);
    const float m = Lt - (hooked ? 7 * ds : 3.5f * ds);
    DrawArc(5, 360, 180, 3 * ds, yc, x);
    line(x + 3 * ds, yc - m, x + 3 * ds, yc);
    line(x - 3 * ds, yc - m, x - 3 * ds, yc);
    DrawArc(5, 360, 180, 2 * ds, yc, x);
    line(x + 2 * ds, yc - m, x + 2 * ds, yc);
    line(x - 2 * ds, yc - m, x - 2 * ds, yc);
    if (!hooked) {
        line(x + 2 * ds, yc - m, x + 3 * ds, yc - m);
        line(x - 2 * ds, yc - m, x - 3 * ds, yc - m);
        return;
    }
    // Angle hooks turning outward at the top (the right one stands a unit lower).
    SetRebarLegLength(m_, m_.input.tensionStirrupDiameters[p]);
    // Reads the length that SetRebarLegLength has just stored in the model's geometry, so the two
    // lines belong together. The 3 ds are already covered by the bend.
    const float ext = L(m_.geometry.barDrawLength * layout_.sketchEdgeScale) - 3 * ds;
    // The hook's bend centre lies 5 ds out, so its radii of 2 and 3 ds meet the leg's faces at 3
    // and 2 ds from the axis.
    const float xl = x - 5 * ds, yh = yc - m;
    DrawArc(5, 90, 0, 3 * ds, yh, xl);
    line(xl - ext, yh - 3 * ds, xl, yh - 3 * ds);
    DrawArc(5, 90, 0, 2 * ds, yh, xl);
    line(xl - ext, yh - 2 * ds, xl, yh - 2 * ds);
    line(xl - ext, yh - 2 * ds, xl - ext, yh - 3 * ds);
    const float xr = x + 5 * ds, yr = yh + 1;
    DrawArc(5, 180, 90, 3 * ds, yr, xr);
    line(xr, yr - 3 * ds, xr + ext, yr - 3 * ds);
    DrawArc(5, 180, 90, 2 * ds, yr, xr);
    line(xr, yr - 2 * ds, xr + ext, yr - 2 * ds);
    line(xr + ext, yr - 2 * ds, xr + ext, yr - 3 * ds);
}

void ReinforcementSketch::DrawEdgeReinforcementFront(float yB, float x) {
    const size_t p = profile();
    layout_.sketchStirrupDiameter = m_.input.shearBarDiameters[p];
    const float dq = L(layout_.sketchStirrupDiameter);
    const float ds = L(m_.input.tensionStirrupDiameters[p]);
    const float n = m_.input.tensionStirrupCounts[p];
    const float m2 = m_.input.shearStirrupCounts[p];
    const float hef = L(m_.design.calc.hefPerProfile[p]);
    const float o = L(m_.geometry.reinforcementDrawOffset), gap = L(m_.geometry.reinforcementDrawGap);
    const bool tension = m_.input.tensionReinforcementEnabled == 1;

    // Offsets of the left and right bar from the anchor axis, clear of the hanger stirrups.
    const float mq = std::min(L(P(6)) / 2 + gap + dq / 2, 0.75f * hef);
    float tl = mq, tr = mq;
    if (tension) {
        const float ht = std::min(L(P(6)) / 2 + gap + ds / 2, 0.75f * hef);
        // A single shear bar next to a single hanger bar goes to the other side: the negative tl
        // puts x - tl at x + ht, while the hanger stands at x - ht.
        if (n == 1 && m2 == 1) {
            tl = -ht;
        } else if (n == 1) {
            tl = dq / 2 + gap + ht;
            tr = ht;
        } else if (n == 2) {
            tl = tr = dq / 2 + gap + ht;
        }
    }
    const float u = dq / 2 + o;
    const float yE = yB - u;

    // Dimensions are drawn here only where DrawTensionReinforcementFront has not drawn e1 and b
    // itself: without hangers, or when they appear as a U-stirrup.
    if (!tension || m_.geometry.reinforcementBeyondEdge == 1) {
        const float hd = hef - 5;
        DrawDimensionX(0, tl, yB - hd, x - tl);
        label("e<sub>1</sub>", x - tl + 2, yB - hd - 7, false);
        if (m2 > 1) {
            DrawDimensionX(0, tl + tr, yB - hd - 40, x - tl);
            label("b", x - 4, yB - hd - 40 - 7, false);
        }
    }

    // In draw mode 0 the bars show only as dots at the channel; any mode other than 0 and 1 stops
    // after the dimensions.
    if (m_.geometry.edgeReinforcementDrawMode == 0) {
        greyDot(x - tl, yE, dq / 2);
        if (m2 == 2) greyDot(x + tr, yE, dq / 2);
        return;
    }
    if (m_.geometry.edgeReinforcementDrawMode != 1) return;
    const bool openBars = panel_.RB_SteckerBuChecked();
    const int32_t endForm = panel_.CB_Bugelform2ItemIndex();
    auto bar = [&](float xa) {
        const float r = dq / 2;
        DrawArc(5, 360, 180, r, yE, xa);
        // Distance between the two round ends, chosen so that the upper one touches the cover
        // line.
        const float m = L(m_.input.memberThickness) - u - L(P(2)) - r - L(m_.input.concreteCover);
        SetRebarLegLength(m_, m_.input.shearBarDiameters[p]);
        const float leg = L(m_.geometry.barDrawLength);
        const float bl = L(m_.geometry.barDrawLength * layout_.sketchBarLengthFactor);
        if (openBars && endForm == 0) greyDot(xa, yE, r);
        if (openBars && endForm == 1) {
            line(xa - r, yE + r - bl, xa + r, yE + r - bl);
            // m and leg are compared at their unshortened lengths, although the bar end is drawn
            // with the shortened bl. If the leg reaches across the depth, its sides are drawn down
            // to yE; otherwise the dot at the upper end marks the bar.
            if (m <= leg) {
                line(xa - r, yE + r - bl, xa - r, yE);
                line(xa + r, yE + r - bl, xa + r, yE);
            }
        }
        line(xa + r, yE - m, xa + r, yE);
        line(xa - r, yE - m - 1, xa - r, yE);
        DrawArc(5, 180, 0, r, yE - m, xa);
        if (openBars && (endForm == 0 || (endForm == 1 && m > leg))) greyDot(xa, yE - m, r);
    };
    bar(x - tl);
    if (m2 == 2) bar(x + tr);
}
