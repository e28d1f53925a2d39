/*
 * Draws the view from above of an anchor channel in its concrete member, with anchors,
 * reinforcement, bolts, loads and dimensions. DrawChannelTopView leads: it draws caption and
 * concrete first, then the channel, then hands over to the helpers, so later parts lie over
 * earlier ones. Lengths are in mm and become px when multiplied by m.viewScale. Three heights
 * carry the layout: y0 is the member's far face, yb the channel's back and yf the front face;
 * depth into the concrete is subtracted from yf or yb, and what stands out of it is added to yf.
 * The helpers share the canvas's pen, brush and font and the fields of m.geometry, so the order of
 * calls matters.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "drawing/ChannelViews.h"
#include "model/ReinforcementGeometry.h"
#include "model/RulesIndex.h"
#include "model/ViewInput.h"

namespace drawing {

namespace {

using canvas::Canvas;
using canvas::PenStyle;

// The caption's left edge: x0, or, where the front view's V_y labels run down into the caption
// (a small scale, such as a thick member), the nearer place beside those labels that clears them.
float TopViewCaptionX(Canvas& c, const ViewInput& m, float x0) {
    // left > right stands for an empty range: there are no labels to avoid and the caption stays
    // at x0.
    const float left = m.frontShearLabelsLeft, right = m.frontShearLabelsRight;
    if (m.viewMode != 0 || left > right) return x0;
    // The width below is measured in the font in force, so the caption's font has to be set first.
    c.setFont(kLabelFace, Px(m.viewFontHeight * 2), 700, 0);
    const auto width = static_cast<float>(c.textWidth(m.geometry.captionTopView));
    constexpr float kClearance = 4;
    // Keeps x0 when the labels, widened by 4 px, end before the caption starts or start after it
    // ends.
    if (right + kClearance <= x0 || left - kClearance >= x0 + width) return x0;
    const float toTheRight = right + kClearance;
    const float toTheLeft = left - kClearance - width;
    // The left place counts only if it stays on the canvas. With x0 = 100, width 80 and labels
    // from 150 to 170, the places are 66 and 174; 66 is 34 px away against 74 and wins. With
    // labels starting at 70 the left place would be -14, so the caption goes to the right.
    return toTheLeft >= 0 && x0 - toTheLeft < toTheRight - x0 ? toTheLeft : toTheRight;
}

// A closed stirrup seen from the side: lower half circle at (x, y), legs rising `rise` px (the
// left one 1 mm longer), upper half circle at their top.
void ClosedStirrup(Canvas& c, float s, float x, float y, float radius, float rise) {
    // Angles run counter-clockwise from the right as seen on screen, so 180 to 360 is the lower
    // half and 0 to 180 the upper, although y grows downwards.
    DrawArcPolyline(c, x, y, radius, 180, 360, 5);
    DrawLine(c, x - radius, y, x - radius, y - rise - 1 * s);
    DrawLine(c, x + radius, y, x + radius, y - rise);
    DrawArcPolyline(c, x, y - rise, radius, 0, 180, 5);
}

// Goes from the current profile to its chosen bolt size and from that to the table row. The
// reference points into m.catalog, so it must not outlive m.
const std::array<float, kBoltDimensionColumns>& BoltRow(const ViewInput& m) {
    return m.catalog
        .boltDimensionTable[BoltSizeSlot(m.input.boltSizePerProfile[ProfileSlot(m.input.profileIndex)])];
}

// The calculated edge bars (kind 3) of one anchor at x.
void DrawShearBars(Canvas& c, ViewInput& m, const ViewSettings& settings, size_t p, float x, float yb,
                   float u1, float u2) {
    const float s = m.viewScale;
    const float dq = m.input.shearBarDiameters[p];
    const float r = m.geometry.reinforcementDrawOffset;
    // The bar's centre lies half a diameter plus the draw offset behind the channel's back: with
    // dq = 12 and r = 2 that is 8 mm, which leaves 2 mm between bar and channel.
    const float y = yb - (dq / 2 + r) * s;
    const float radius = dq / 2 * s;
    // u1 and u2 are already in px. u1 may be negative, which puts the single bar to the right of
    // the anchor; DrawTopViewAnchors uses this when a tension stirrup takes the left side.
    std::vector<float> bars{x - u1};
    if (m.input.shearStirrupCounts[p] == 2) bars.push_back(x + u2);
    // Distance between the centres of the lower and upper bends, so that the loop's outside ends
    // at the cover from the far face. For thickness 200, dq 12, r 2, channel height 30 and cover
    // 25 it is 200 - 6 - 2 - 30 - 6 - 25 = 131 mm.
    const float riseMm =
        m.input.memberThickness - dq / 2 - r - m.catalog.profileTable[p][2] - dq / 2 - m.input.concreteCover;
    for (const float bx : bars) {
        // In mode 0 the bar shows only as its cross-section; the loop and the stirrup at the bar
        // are left out.
        if (m.geometry.edgeReinforcementDrawMode == 0) {
            DrawCircle(c, bx, y, radius);
            continue;
        }
        ClosedStirrup(c, s, bx, y, radius, riseMm * s);
        if (!settings.stirrupsAtBar) continue;
        // barDrawLength is read straight after this call for dq. DrawTensionStirrupBent makes the
        // same call with its own diameter, so the call must stay ahead of the read.
        SetRebarLegLength(m, dq);
        const float bend = m.geometry.barDrawLength;
        const float leg = m.input.shearLegLengths[p];
        // Shape 0 gets a circle at both ends of the loop. Shape 1 gets a cross line at the bend
        // length instead of the lower circle; a leg no longer than the bend closes there with two
        // short sides, and a longer one gets the upper circle.
        if (settings.stirrupShape == 0) DrawCircle(c, bx, y, radius);
        if (settings.stirrupShape == 1) {
            const float yLine = y - (bend - dq / 2) * s;
            DrawLine(c, bx - radius, yLine, bx + radius, yLine);
            if (leg <= bend) {
                DrawLine(c, bx - radius, y, bx - radius, yLine);
                DrawLine(c, bx + radius, y, bx + radius, yLine);
            }
        }
        if (settings.stirrupShape == 0 || (settings.stirrupShape == 1 && leg > bend))
            DrawCircle(c, bx, y - riseMm * s, radius);
    }
}

// Draws one anchor with its axis at x, growing upwards from the channel's back at yb. The dash-dot
// axis overshoots the channel and the anchor by a quarter of their heights.
void DrawAnchorAt(Canvas& c, const ViewInput& m, size_t p, float x, float yb) {
    const float s = m.viewScale;
    const float hc = m.catalog.profileTable[p][2];
    const float la = m.derived.anchorLengthBelowChannelPerProfile[p];
    const float c6 = m.catalog.profileTable[p][6];
    const float c7 = m.catalog.profileTable[p][7];
    const float c8 = m.catalog.profileTable[p][8];
    const float c9 = m.catalog.profileTable[p][9];

    c.setPenStyle(PenStyle::DashDot);
    DrawLine(c, x, yb + 1.25f * hc * s, x, yb - 1.25f * la * s);
    c.setPenStyle(PenStyle::Solid);

    // Two quarter circles centred on the shaft's edges form the foot that widens towards the
    // channel; the line after them closes it at height c9.
    DrawArcPolyline(c, x - c6 / 2 * s, yb, c9 * s, 90, 180, 5);
    DrawArcPolyline(c, x + c6 / 2 * s, yb, c9 * s, 0, 90, 5);
    DrawLine(c, x - c6 / 2 * s, yb - c9 * s, x + c6 / 2 * s, yb - c9 * s);
    // The shaft runs from c8 to la - c8, widens to the head's width c7 by la - c8 / 2, and the
    // head fills the rest. With la = 100 and c8 = 10 the shaft ends at 90 mm, the taper at 95 and
    // the head at 100.
    const float shaftTop = yb - c8 * s;
    const float shaftEnd = yb - (la - c8) * s;
    const float headStart = yb - (la - c8 / 2) * s;
    for (const float side : {-1.0f, 1.0f}) {
        DrawLine(c, x + side * c6 / 2 * s, shaftTop, x + side * c6 / 2 * s, shaftEnd);
        DrawLine(c, x + side * c6 / 2 * s, shaftEnd, x + side * c7 / 2 * s, headStart);
    }
    c.rectangle(Px(x - c7 / 2 * s), Px(yb - la * s), Px(x + c7 / 2 * s), Px(headStart));
}

// Draws load j with its bolt, nuts and fixture outwards from the front face yf. j counts from 1
// and indexes the load arrays directly; loadX is measured from the channel's start xs.
void DrawTopLoad(Canvas& c, ViewInput& m, const ViewSettings& settings, size_t p, int j, float xs, float yf) {
    const float s = m.viewScale;
    const auto slot = static_cast<size_t>(j);
    const auto bolt = BoltSizeSlot(m.input.boltSizePerProfile[p]);
    const auto& row = m.catalog.boltDimensionTable[bolt];
    const float xj = xs + m.input.loadX[slot] * s;
    const float hc = m.catalog.profileTable[p][2];
    const float arrow = (25 + m.input.boltLength) * s;
    const float t0 = m.input.standoffDistance;
    const float tfix = m.input.fixtureThickness;
    const float e = m.geometry.drawnInstallationDistance;
    const float w = row[2];
    const float nut = row[1];
    const bool design = m.input.designLoadsEntered == 1;

    c.setPenColor(canvas::clRed);
    // A negative load passes 1 and is anchored at the outer end instead of at the face. The
    // label's part below names the same span for both signs and passes the sign separately.
    if (m.input.loadNEdPerProfile[p][slot] < 0)
        DrawVerticalLoadArrow(c, m, 1, xj, yf + arrow, arrow);
    else
        DrawVerticalLoadArrow(c, m, 0, xj, yf, arrow);
    c.setPenColor(canvas::clBlack);

    if (e > 0) {
        const float half = m.catalog.washerDiameters[bolt] / 2 * s;
        c.rectangle(Px(xj - half), Px(yf), Px(xj + half), Px(yf + e * s));
    }
    c.rectangle(Px(xj - w * s), Px(yf + t0 * s), Px(xj + w * s), Px(yf + (t0 + tfix) * s));

    // DrawNutSideView takes the nut's right edge, so half a width is added to centre it on the
    // bolt.
    const float nutX = xj + w / 2 * s;
    DrawNutSideView(c, m, nutX, yf + (t0 + tfix) * s);
    // Nuts in the standoff are drawn only where they fit: one against the fixture, then one at the
    // inner end. With nut = 8 and e = 0, a standoff of 7 shows none, 10 shows the first and 16
    // shows both, touching.
    if (nut + e <= t0) DrawNutSideView(c, m, nutX, yf + (t0 - nut) * s);
    if (2 * nut + e <= t0) DrawNutSideView(c, m, nutX, yf + e * s);
    DrawTopViewBolt(c, m, xj, yf);

    c.setFontColor(canvas::clRed);
    {
        const float y = yf - 0.75f * hc * s;
        // A label that stands alone is centred on the arrow. When a second or a fatigue label
        // follows, it moves a full text height to the left to leave them the right side.
        const float factor = (!design || m.input.fatigueEnabled == 1) ? 1.0f : 0.5f;
        // In view mode 0 the labels of later loads start 20 mm nearer the face than those of load
        // 1, so that neighbours are staggered.
        const float gap = (j == 1 || m.viewMode != 0) ? 10.0f : -10.0f;
        Label first(c, m, LabelKind::Load,
                    design ? LoadLabelText("Nd", j, m.input.loadNEdPerProfile[p][slot], "kN", settings)
                           : LoadLabelText("Ng", j, m.input.loadNg[slot], "kN", settings));
        // Rotated text reads upwards from its starting point, so the text's width is added to
        // place its far end at the wanted distance.
        const float top = y + first.width() + (m.input.boltLength + 50 + gap) * s;
        const LabelPart tension =
            LabelPart::Load(xj, yf, xj, yf + arrow, m.input.loadNEdPerProfile[p][slot] < 0);
        first.Draw(xj - factor * first.height(), top, kRotatedEscapement, 10, tension, j);
        if (!design) {
            Label second(c, m, LabelKind::Load, LoadLabelText("Nq", j, m.input.loadNq[slot], "kN", settings));
            second.Draw(xj + 0.1f * first.height(), top, kRotatedEscapement, 0, tension);
        }
        if (m.input.fatigueEnabled == 1) {
            // Entry 10 is the one first.Draw was given above, so that label must be drawn before
            // its size is read here.
            const TLabelHotSpot& load1 = m.channelLabelHotSpots[10];
            Label range(c, m, LabelKind::Load,
                        "ΔNEk=" + FormatLoad(m.input.fatigueLoadRange, settings) + "kN");
            // Without design loads the range label stands beyond the second one: at a text height
            // of 20 the second starts at xj + 2 and the range at xj + 24. With design loads there
            // is no second label and the range takes its place.
            const float left = xj + (design ? 0.1f : 1.2f) * load1.textHeight;
            range.Draw(left,
                       y + (m.input.boltLength + 50 + 10) * s + load1.textWidth + (j == 1 ? 10.0f : 5.0f),
                       kRotatedEscapement, 0, tension);
        }
    }

    const float arrowX = m.geometry.loadArrowLength * s;
    const float y = yf + (t0 + tfix / 2) * s;
    DrawShearXArrow(c, m, m.input.loadVxEd[slot], xj, y);
    const std::string number = std::to_string(j);
    Label first(c, m, LabelKind::Load, (design ? "Vxd" : "Vxg") + number);
    const float left = xj + 0.8f * w * s;
    const LabelPart shearX = LabelPart::Load(xj, y, xj + arrowX, y, m.input.loadVxEd[slot] < 0);
    first.Draw(left, y + 0.2f * arrowX, 0, 0, shearX);
    if (!design) {
        Label second(c, m, LabelKind::Load, "Vxq" + number);
        second.Draw(left, y + 0.2f * arrowX + second.height(), 0, 0, shearX);
    }
}

} // namespace

// x is the nut's right edge and y its upper side; the nut extends w to the left and h downwards.
// The outline has its four corners cut by k, and the middle edge forks by the same k at both ends.
void DrawNutSideView(Canvas& c, const ViewInput& m, float x, float y) {
    const auto& row = BoltRow(m);
    const float s = m.viewScale;
    const float w = row[2] * s;
    const float h = row[1] * s;
    const float k = (row[3] / 2 - row[7]) * s;
    c.moveTo(Px(x), Px(y + k));
    c.lineTo(Px(x - k), Px(y));
    c.lineTo(Px(x - w + k), Px(y));
    c.lineTo(Px(x - w), Px(y + k));
    c.lineTo(Px(x - w), Px(y + h - k));
    c.lineTo(Px(x - w + k), Px(y + h));
    c.lineTo(Px(x - k), Px(y + h));
    c.lineTo(Px(x), Px(y + h - k));
    c.lineTo(Px(x), Px(y + k));
    const float middle = x - w / 2;
    DrawLine(c, middle, y + k, middle, y + h - k);
    DrawLine(c, middle, y + k, middle - k, y);
    DrawLine(c, middle, y + k, middle + k, y);
    DrawLine(c, middle, y + h - k, middle - k, y + h);
    DrawLine(c, middle, y + h - k, middle + k, y + h);
}

void DrawTopViewBolt(Canvas& c, const ViewInput& m, float x, float y) {
    const size_t p = ProfileSlot(m.input.profileIndex);
    const auto bolt = BoltSizeSlot(m.input.boltSizePerProfile[p]);
    const auto& row = m.catalog.boltDimensionTable[bolt];
    // The clamp keeps the row index from 1 to kProfileGroupCount, whatever group the calculation
    // left.
    const int32_t group = std::clamp(m.derived.profileGroup, 1, kProfileGroupCount);
    const auto& head = m.catalog.boltHeadTable[static_cast<size_t>(group)];
    const float s = m.viewScale;
    const float r9 = row[9] * s;
    const float r8 = row[8] * s;
    const float nut = row[1];
    const float t0 = m.input.standoffDistance;
    const float tfix = m.input.fixtureThickness;
    const float washer = m.catalog.washerThicknesses[bolt];

    c.setPenStyle(PenStyle::Dot);
    const float w1 = head[1] / 2 * s;
    float headBottom = 0;
    // Groups above 2 have a head with slanted flanks seated at depth column 13. The others have a
    // stepped rectangular head: its step line falls at depth column 10, since head[3] is first
    // taken off that depth and then added again.
    if (group > 2) {
        headBottom = y - m.catalog.profileTable[p][13] * s;
        const float shoulder = headBottom - head[3] * s;
        c.moveTo(Px(x - w1), Px(headBottom));
        c.lineTo(Px(x - w1), Px(shoulder));
        c.lineTo(Px(x - head[4] / 2 * s), Px(shoulder - head[2] * s));
        c.lineTo(Px(x + head[4] / 2 * s), Px(shoulder - head[2] * s));
        c.lineTo(Px(x + w1), Px(shoulder));
        c.lineTo(Px(x + w1), Px(headBottom));
        c.lineTo(Px(x - w1), Px(headBottom));
        DrawLine(c, x - w1, shoulder, x + w1, shoulder);
    } else {
        headBottom = y - (m.catalog.profileTable[p][10] - head[3]) * s;
        c.rectangle(Px(x - w1), Px(headBottom - (head[2] + head[3]) * s), Px(x + w1), Px(headBottom));
        DrawLine(c, x - w1, headBottom - head[3] * s, x + w1, headBottom - head[3] * s);
    }
    // The dotted shaft reaches from the head to the outer side of the nut on the fixture; what is
    // visible is drawn solid afterwards.
    const float nutBelow = y + (t0 + tfix + nut) * s;
    for (const float side : {-1.0f, 1.0f}) {
        DrawLine(c, x + side * r9, y, x + side * r9, headBottom);
        DrawLine(c, x + side * r9, y, x + side * r9, nutBelow);
    }
    c.setPenStyle(PenStyle::Solid);

    // Draws the free stretch of bolt between the two standoff nuts. With nut 8, washer 2 and
    // standoff 30 it runs from 10 to 22 mm off the face; when nothing is left between them it is
    // skipped.
    if (2 * nut + washer < t0) {
        const float from = y + (nut + washer) * s;
        const float to = y + (t0 - nut) * s;
        for (const float side : {-1.0f, 1.0f}) {
            DrawLine(c, x + side * r9, from, x + side * r9, to);
            DrawLine(c, x + side * r8, from, x + side * r8, to);
        }
    }

    // The part of the bolt inside the channel is taken off its length: with columns 10 and 14 at 5
    // and 3, a 60 mm bolt ends 52 mm in front of the face.
    const float end =
        y + (m.input.boltLength - m.catalog.profileTable[p][10] - m.catalog.profileTable[p][14]) * s;
    const float chamfer = r9 - r8;
    for (const float side : {-1.0f, 1.0f}) {
        DrawLine(c, x + side * r9, nutBelow, x + side * r9, end - chamfer);
        // Goes on from the point where the DrawLine before it ended, so nothing may move the pen
        // in between. The tip narrows by r9 - r8 over an equal height, which makes the slope 45°.
        c.lineTo(Px(x + side * r8), Px(end));
        DrawLine(c, x + side * (r9 - chamfer), nutBelow, x + side * (r9 - chamfer), end - chamfer);
    }
    DrawLine(c, x - r8, end, x + r8, end);
    DrawLine(c, x - r9, end - chamfer, x + r9, end - chamfer);
}

// Draws a tension stirrup seen edge-on, with (x, y) the centre of its lower bend. `leg` is the
// overall outside length: with ds = 10 and leg = 200, form 1 puts the upper circle's centre 190 mm
// up, and other forms end square at 195 mm.
void DrawTensionStirrupSide(Canvas& c, ViewInput& m, float x, float y, float ds, float form, float leg) {
    const float s = m.viewScale;
    const float radius = ds / 2 * s;
    DrawArcPolyline(c, x, y, radius, 180, 360, 5);
    // A leg that is too long ignores `leg` and `form`: the bar runs up to the concrete cover below
    // m.topViewOriginY and closes in a half circle.
    if (m.derived.tensionLegTooLong == 1) {
        const float top = m.topViewOriginY + (m.input.concreteCover + ds / 2) * s;
        DrawLine(c, x - radius, y, x - radius, top);
        DrawLine(c, x + radius, y, x + radius, top);
        DrawArcPolyline(c, x, top, radius, 0, 180, 5);
        return;
    }
    const float top = y - (form == 1 ? leg - ds : leg - ds / 2) * s;
    DrawLine(c, x - radius, y, x - radius, top);
    DrawLine(c, x + radius, y, x + radius, top);
    if (form == 1)
        DrawCircle(c, x, top, radius);
    else
        DrawLine(c, x - radius, top, x + radius, top);
}

// Draws a tension stirrup as a U around the anchor, its outside bend reinforcementDrawOffset
// behind y. Radii of 3 and 2 diameters give a bar one diameter thick.
void DrawTensionStirrupBent(Canvas& c, ViewInput& m, float x, float y, float ds, float form, float leg) {
    const float s = m.viewScale;
    const float outer = 3 * ds * s;
    const float inner = 2 * ds * s;
    const float yc = y - (3 * ds + m.geometry.reinforcementDrawOffset) * s;
    DrawArcPolyline(c, x, yc, outer, 180, 360, 5);
    DrawArcPolyline(c, x, yc, inner, 180, 360, 5);
    // The straight part is the leg less its bends. With ds = 10 and leg = 300, form 1 leaves 240
    // mm between two 30 mm bends, while other forms leave 270 mm and end square.
    const float top = yc - (form == 1 ? leg - 6 * ds : leg - 3 * ds) * s;
    for (const float side : {-1.0f, 1.0f}) {
        DrawLine(c, x + side * outer, yc, x + side * outer, top);
        DrawLine(c, x + side * inner, yc, x + side * inner, top);
        if (form != 1) DrawLine(c, x + side * inner, top, x + side * outer, top);
    }
    if (form != 1) return;
    SetRebarLegLength(m, ds);
    // The hook's straight end is what remains of the bar length after the bend's outer radius.
    const float hook = m.geometry.barDrawLength * s - outer;
    // Five diameters is the sum of both radii: the hook's outer arc then meets the leg's inner
    // side at 2 diameters and its inner arc the outer side at 3. The right hook sits 1 mm lower
    // than the left.
    const float centre = 5 * ds * s;
    const struct {
        float cx, cy, from, away;
    } ends[] = {{x - centre, top, 0, -hook}, {x + centre, top + 1 * s, 90, hook}};
    for (const auto& end : ends) {
        DrawArcPolyline(c, end.cx, end.cy, outer, end.from, end.from + 90, 5);
        DrawArcPolyline(c, end.cx, end.cy, inner, end.from, end.from + 90, 5);
        DrawLine(c, end.cx, end.cy - outer, end.cx + end.away, end.cy - outer);
        DrawLine(c, end.cx, end.cy - inner, end.cx + end.away, end.cy - inner);
        DrawLine(c, end.cx + end.away, end.cy - inner, end.cx + end.away, end.cy - outer);
    }
}

void DrawEdgeStirrupsTopView(Canvas& c, ViewInput& m, float x0, float y) {
    const size_t p = ProfileSlot(m.input.profileIndex);
    const float s = m.viewScale;
    const float de = m.input.edgeStirrupDiameters[p];
    const float f = de / 2 + m.geometry.reinforcementDrawOffset;
    const float riseMm =
        m.input.memberThickness - f - m.catalog.profileTable[p][2] - de / 2 - m.input.concreteCover;
    const auto positions = EdgeStirrupPositions(m);
    // The count restarts with each drawing and rises only for stirrups drawn as loops, so it stays
    // 0 in mode 0.
    m.geometry.edgeBarDrawCount = 0;
    for (const float u : positions) {
        // Positions give a stirrup's left side in mm from the member's left edge x0; half a
        // diameter leads to its centre.
        const float x = x0 + (u + de / 2) * s;
        if (m.geometry.edgeReinforcementDrawMode == 0) {
            DrawCircle(c, x, y - f * s, de / 2 * s);
        } else {
            ++m.geometry.edgeBarDrawCount;
            ClosedStirrup(c, s, x, y - f * s, de / 2 * s, riseMm * s);
        }
    }
}

void DrawTopViewAnchors(Canvas& c, ViewInput& m, const ViewSettings& settings, float x0a, float yb) {
    const size_t p = ProfileSlot(m.input.profileIndex);
    const float s = m.viewScale;
    // Has to run before the gap, the offset and the other geometry fields are used here and in the
    // helpers.
    ComputeReinforcementGeometry(m);

    const float gap = m.geometry.reinforcementDrawGap;
    const float c6 = m.catalog.profileTable[p][6];
    const float ds = m.input.tensionStirrupDiameters[p];
    const float dq = m.input.shearBarDiameters[p];
    const float r = m.geometry.reinforcementDrawOffset;
    // Distance from the anchor's axis to a bar beside it: half the shaft, the gap and half the
    // bar, at most 0.75 of hef. With c6 = 10, gap 5 and ds 12 it is 16 mm, but 15 mm for hef = 20.
    const float mt = std::min(c6 / 2 + gap + ds / 2, 0.75f * m.design.calc.hefPerProfile[p]) * s;
    const float ms = std::min(c6 / 2 + gap + dq / 2, 0.75f * m.design.calc.hefPerProfile[p]) * s;
    const bool tension = m.input.tensionReinforcementEnabled == 1;
    float u1 = ms;
    float u2 = ms;
    // Shear bars make room for tension stirrups. With a pair of those, the shear bars go outside
    // them on both sides. With one on the left, a pair of shear bars goes outside it and to mt on
    // the right, and a single bar goes to the right alone.
    if (tension) {
        if (m.input.tensionStirrupCounts[p] == 2) {
            u1 = u2 = (gap + dq) * s + mt;
        } else if (m.input.shearStirrupCounts[p] == 2) {
            u1 = (gap + dq) * s + mt;
            u2 = mt;
        } else {
            u1 = -mt;
        }
    }

    const int32_t n = m.input.anchorCountPerProfile[p];
    for (int32_t i = 1; i <= n; ++i) {
        const float x = x0a + static_cast<float>(i - 1) * m.derived.anchorSpacingPerProfile[p] * s;
        DrawAnchorAt(c, m, p, x, yb);
        if (m.input.edgeReinforcementKind == 4) {
            // The bar stands right of each anchor but left of the last, so at the channel's end it
            // points inwards. A lone anchor counts as the last.
            const float q = i == n ? -1.0f : 1.0f;
            const float db = m.input.shearBarDiameters[p];
            const float offset = q * m.geometry.weldedRebarOffset * s;
            DrawCircle(c, x + offset, yb - db / 2 * s, db / 2 * s);
            if (m.input.shearStirrupCounts[p] == 2) DrawCircle(c, x - offset, yb - db / 2 * s, db / 2 * s);
        }
        if (tension) {
            const float form = m.input.tensionStirrupForms[p];
            const float leg = m.input.tensionLegLengths[p];
            if (m.geometry.reinforcementBeyondEdge == 0) {
                DrawTensionStirrupSide(c, m, x - mt, yb - (ds / 2 + r) * s, ds, form, leg);
                if (m.input.tensionStirrupCounts[p] == 2)
                    DrawTensionStirrupSide(c, m, x + mt, yb - (ds / 2 + r) * s, ds, form, leg);
            } else {
                DrawTensionStirrupBent(c, m, x, yb, ds, form, leg);
            }
        }
        if (m.input.edgeReinforcementKind == 3) DrawShearBars(c, m, settings, p, x, yb, u1, u2);
    }

    const int kind = m.input.edgeReinforcementKind;
    if (kind == 1 || kind == 2 || kind == 3) {
        const float bar = kind == 3 ? m.input.shearBarDiameters2[p] : m.input.edgeBarDiameters[p];
        const float de = m.input.edgeStirrupDiameters[p];
        const float hc = m.catalog.profileTable[p][2];
        const float v = std::max(m.input.concreteCover, hc);
        // Places the lengthwise bar in the corner of a stirrup bend of inner radius 2 * de, along
        // the diagonal. With de = 10 and bar = 12, k = 14 / 1.414 = 9.9; for v = 30 the bar's
        // centre is 60 - 9.9 = 50.1 mm from the front face.
        const float k = (2 * de - bar / 2) / std::sqrt(2.0f);
        // Works back from the first anchor to the member's left edge, so x0a must be exactly the
        // first anchor's axis.
        const float x0 = x0a - (m.input.edgeDistanceC21 + m.catalog.profileTable[p][3]) * s;
        const float yf = yb + hc * s;
        const float y0 = yf - m.input.memberThickness * s;
        const float left = x0 + m.input.concreteCover * s;
        const float right = x0 + (m.input.edgeDistanceC21 + m.input.channelLength + m.input.edgeDistanceC22 -
                                  m.input.concreteCover) *
                                     s;
        const float lower = yf - (v + 3 * de - k - bar / 2) * s;
        c.rectangle(Px(left), Px(lower - bar * s), Px(right), Px(lower));
        const float upper = y0 + (m.input.concreteCover + 3 * de - k - bar / 2) * s;
        c.rectangle(Px(left), Px(upper), Px(right), Px(upper + bar * s));
    }
    c.setPenStyle(PenStyle::Solid);
}

void DrawChannelTopView(Canvas& c, ViewInput& m, const ViewSettings& settings, float x0, float y0) {
    const size_t p = ProfileSlot(m.input.profileIndex);
    const float s = m.viewScale;
    const float c21 = m.input.edgeDistanceC21;
    const float c22 = m.input.edgeDistanceC22;
    const float length = m.input.channelLength;
    const float h = m.input.memberThickness;
    const float hc = m.catalog.profileTable[p][2];
    const float right = x0 + (c21 + length + c22) * s;
    const float yf = y0 + h * s;
    const float xs = x0 + c21 * s;
    const float xe = xs + length * s;
    const float yb = yf - hc * s;
    const float cover = m.input.concreteCover;

    StartView(m);
    DrawViewCaption(c, m, TopViewCaptionX(c, m, x0), y0 - 5 * m.viewFontHeight, m.geometry.captionTopView);

    // The white pen keeps the filled area free of a dark border, as the edges are drawn separately
    // below. The brush then returns to white so that later rectangles don't take the concrete's
    // colour.
    c.setPenColor(canvas::clWhite);
    c.setPenWidth(1);
    c.setPenStyle(PenStyle::Solid);
    c.setBrushColor(kConcreteFill);
    c.rectangle(Px(x0), Px(y0), Px(right), Px(yf));
    c.setBrushColor(canvas::clWhite);
    c.setPenColor(canvas::clBlack);

    c.setPenWidth(2);
    DrawLine(c, x0, y0, right, y0);
    DrawLine(c, x0, yf, right, yf);
    // A side that is no real edge of the concrete is drawn thin and dotted, and the bars below run
    // up to it without cover.
    auto sidePen = [&c](int32_t present) {
        c.setPenWidth(present == 1 ? 2 : 1);
        c.setPenStyle(present == 1 ? PenStyle::Solid : PenStyle::Dot);
    };
    sidePen(m.input.edgeC21Present);
    DrawLine(c, x0, y0, x0, yf);
    sidePen(m.input.edgeC22Present);
    DrawLine(c, right, y0, right, yf);
    const float leftCover = m.input.edgeC21Present == 1 ? cover : 0.0f;
    const float rightCover = m.input.edgeC22Present == 1 ? cover : 0.0f;

    c.setPenStyle(PenStyle::Solid);
    c.setPenWidth(1);
    // Only three sides are drawn, since the front face's line already closes the channel.
    c.moveTo(Px(xs), Px(yf));
    c.lineTo(Px(xs), Px(yb));
    c.lineTo(Px(xe), Px(yb));
    c.lineTo(Px(xe), Px(yf));

    c.setPenStyle(PenStyle::Dot);
    const float lip =
        m.input.profileIndex <= 2 ? m.catalog.profileTable[p][10] : m.catalog.profileTable[p][13];
    DrawLine(c, xs, yf - lip * s, xe, yf - lip * s);
    if (m.input.profileIndex > 2)
        DrawLine(c, xs, yf - m.catalog.profileTable[p][14] * s, xe, yf - m.catalog.profileTable[p][14] * s);
    DrawLine(c, xs, yb + m.catalog.profileTable[p][10] * s, xe, yb + m.catalog.profileTable[p][10] * s);
    c.setPenStyle(PenStyle::Solid);

    const float a = m.catalog.profileTable[p][3];
    const float d = m.derived.anchorSpacingPerProfile[p];
    // Comes before the bars and edge stirrups below because they use the draw offset, and
    // ComputeReinforcementGeometry runs in here.
    DrawTopViewAnchors(c, m, settings, xs + a * s, yb);
    if (m.input.tensionReinforcementEnabled == 1 && m.input.edgeReinforcementKind == 0) {
        const float ds = m.input.tensionStirrupDiameters[p];
        const float barLeft = x0 + leftCover * s;
        const float barRight = x0 + (c21 + length + c22 - rightCover) * s;
        // The bar lies directly on the stirrups' lower bend: that takes up the first diameter
        // beyond the offset, the bar the second.
        const float top = yb - (2 * ds + m.geometry.reinforcementDrawOffset) * s;
        c.rectangle(Px(barLeft), Px(top), Px(barRight), Px(top + ds * s));
        if (m.derived.tensionLegTooLong == 1) {
            const float lower = y0 + (3 * ds + cover - 0.5f * ds) * s; // cos 60° = 0.5
            c.rectangle(Px(barLeft), Px(lower - ds * s), Px(barRight), Px(lower));
        }
    }
    // Only kinds 1 and 2 are spread along the edge; DrawTopViewAnchors draws kinds 3 and 4 at each
    // anchor.
    if (m.input.edgeReinforcementKind == 1 || m.input.edgeReinforcementKind == 2)
        DrawEdgeStirrupsTopView(c, m, x0, yb);

    c.setFontColor(canvas::clBlack);
    // The chain stands 100 mm beyond the anchors' heads, which in a thin member is outside the
    // concrete: thickness 300, channel 30 and anchor 150 give 20 mm below y0, thickness 200 gives
    // 80 mm above it. A single anchor has no spacing and gets no chain.
    const float chainY = y0 + (h - hc - m.derived.anchorLengthBelowChannelPerProfile[p] - 100) * s;
    for (int32_t i = 1; i <= m.input.anchorCountPerProfile[p] - 1; ++i) {
        const float from = xs + (a + static_cast<float>(i - 1) * d) * s;
        DrawHorizontalDimension(c, m, 0, from, chainY, d * s);
        Label label(c, m, LabelKind::Dimension, FormatLength(d, settings));
        label.Draw(from + d * s / 2 - label.width() / 2, chainY - label.height() - 5, 0, i == 1 ? 9 : 0,
                   LabelPart::Dimension(from, chainY, from + d * s, chainY));
    }

    for (int j = 1; j <= m.input.loadCount; ++j)
        DrawTopLoad(c, m, settings, p, j, xs, yf);
    c.setFontColor(canvas::clBlack);

    const float dimX = x0 - 40 * s;
    DrawVerticalDimension(c, m, 0, dimX, y0, h * s);
    {
        // Shows the saved thickness, not the drawn h, because the member may be drawn shortened;
        // the asterisk marks that case.
        Label label(c, m, LabelKind::Dimension,
                    FormatLength(m.savedMemberThickness, settings) +
                        (m.memberThicknessDrawnShortened == 1 ? "*" : ""));
        label.Draw(dimX - label.width(), y0 + h * s / 2 + label.height() / 2, kRotatedEscapement, 0,
                   LabelPart::Dimension(dimX, y0, dimX, y0 + h * s));
    }

    c.setPenColor(canvas::clRed);
    DrawSlidingRange(c, m, xs, y0 + (h + m.input.boltLength - 6) * s);
    c.setPenColor(canvas::clBlack);
}

} // namespace drawing
