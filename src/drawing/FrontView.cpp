/*
 * Draws the front view of the member with its channel in canvas pixels, y running down, from mm
 * values multiplied by the view scale. DrawChannelFrontView paints from back to front: concrete,
 * edges, channel, anchors, welded bars, axis and slot lines, then the loads, the dimensions and
 * the sliding range. The helpers share the canvas's pen, brush and font, so a step that changes
 * one of them affects what follows until it is set again. Besides the picture, the view input
 * receives the horizontal extent of the V_y labels that reach down to the top view's caption.
 */
#include <algorithm>
#include <limits>
#include <string>

#include "drawing/ChannelViews.h"
#include "model/ReinforcementGeometry.h"
#include "model/RulesIndex.h"
#include "model/ViewInput.h"

namespace drawing {

namespace {

using canvas::Canvas;
using canvas::PenStyle;

// An edge counts as present only at the value 1 and is then drawn solid and 2 px wide, otherwise
// dotted and 1 px wide. The pen stays that way, so the caller has to reset it.
void EdgePen(Canvas& c, int32_t present) {
    c.setPenWidth(present == 1 ? 2 : 1);
    c.setPenStyle(present == 1 ? PenStyle::Solid : PenStyle::Dot);
}

// Real value of an edge distance, with "*" when the drawing shows it shortened.
std::string EdgeText(float saved, int32_t shortened, const ViewSettings& s) {
    // The text comes from the saved distance, not the drawn one: 1000 mm drawn as 300 is still
    // labelled as 1000, with the star added.
    return FormatLength(saved, s) + (shortened == 1 ? "*" : "");
}

void DrawWeldedBars(Canvas& c, ViewInput& m, size_t p, float xs, float ya) {
    const float s = m.viewScale;
    // Bars run down towards the C11 edge (k = 1) unless C12 is the only one of the two present;
    // with both present they go down.
    const int k = (m.input.edgeC12Present == 1 && m.input.edgeC11Present != 1) ? -1 : 1;
    const float lb = m.derived.weldedRebarLengthPerProfile[p];
    const float lg = m.input.shearLegLengths[p];
    const float db = m.input.shearBarDiameters[p];
    const float o = m.geometry.weldedRebarOffset;
    // The bar's free end lies lb beyond the axis on the loaded side, and its back end lies lg
    // beyond the axis on the other side.
    const float ye = ya + static_cast<float>(k) * lb * s;
    const float yBack = ya - static_cast<float>(k) * lg * s;
    const int32_t n = m.input.anchorCountPerProfile[p];
    auto outline = [&](float x, float towards) {
        c.moveTo(Px(x), Px(ye));
        c.lineTo(Px(x), Px(yBack));
        c.lineTo(Px(towards), Px(yBack));
        c.lineTo(Px(towards), Px(ye));
        c.lineTo(Px(x), Px(ye));
    };
    for (int32_t i = 1; i <= n; ++i) {
        const float ax = xs + (m.catalog.profileTable[p][3] +
                               static_cast<float>(i - 1) * m.derived.anchorSpacingPerProfile[p]) *
                                  s;
        // The last anchor's bar is mirrored so that it lies on the side facing the other anchors.
        // A single anchor counts as the last.
        const int q = i == n ? -1 : 1;
        // For a straight bar this is the edge nearer the anchor, and the outline adds db outwards:
        // with o = 20 and db = 10 the bar covers 15 to 25 mm from the anchor axis, centred on o.
        const float side = (o - db / 2) * static_cast<float>(q) * s;
        const float xb = ax + side;
        if (m.input.shearStirrupForms[p] == 0)
            outline(xb, xb + static_cast<float>(q) * db * s);
        else
            DrawWeldedBarBend(c, m, k, q, xb, ye, db, lg, lb, 0);
        // The second bar stands on the other side of the anchor. With bends both legs point the
        // same way because q is unchanged, so the second is shortened by one diameter to keep the
        // legs from lying on each other.
        if (m.input.shearStirrupCounts[p] == 2) {
            const float xb2 = ax - side;
            if (m.input.shearStirrupForms[p] == 0)
                outline(xb2, xb2 - static_cast<float>(q) * db * s);
            else
                DrawWeldedBarBend(c, m, k, q, xb2, ye, db, lg, lb, db);
        }
    }
}

void DrawFrontBolt(Canvas& c, const ViewInput& m, float xj, float ya) {
    const auto& row =
        m.catalog
            .boltDimensionTable[BoltSizeSlot(m.input.boltSizePerProfile[ProfileSlot(m.input.profileIndex)])];
    const float s = m.viewScale;
    DrawNutHexagon(c, m, xj, ya);
    DrawArcPolyline(c, xj, ya, row[7] * s, 0, 360, 10);
    DrawArcPolyline(c, xj, ya, row[9] * s, 0, 360, 10);
    // This circle stays open, 270 of 360 degrees, as drawings commonly show a thread.
    DrawArcPolyline(c, xj, ya, row[8] * s, -70, 200, 10);
    const float r9 = row[9];
    const float r8 = row[8];
    const float u = (r9 - r8) * s;
    // Two mirrored half outlines with tips at r9 above and below the centre. With r9 = 20 and r8 =
    // 16 the sides stand 4 mm off the vertical axis and run from 16 above to 16 below.
    for (const float sign : {1.0f, -1.0f}) {
        c.moveTo(Px(xj), Px(ya - r9 * s));
        c.lineTo(Px(xj + sign * u), Px(ya - r8 * s));
        c.lineTo(Px(xj + sign * u), Px(ya + r8 * s));
        c.lineTo(Px(xj), Px(ya + r9 * s));
    }
}

// Draws one load position: bolt, position dimension where needed, then the V_y and V_x arrows with
// their labels. `j` counts from 1 and indexes the load arrays directly, so their element 0 is not
// used here.
void DrawFrontLoad(Canvas& c, ViewInput& m, const ViewSettings& settings, size_t p, int j, float xs,
                   float ya) {
    const float s = m.viewScale;
    const auto slot = static_cast<size_t>(j);
    const float xj = xs + m.input.loadX[slot] * s;
    const float w = m.catalog.profileTable[p][1];
    const float arrow = m.geometry.loadArrowLength * s;
    const bool design = m.input.designLoadsEntered == 1;

    DrawFrontBolt(c, m, xj, ya);

    // Arrangement 4 dimensions the loads as a chain 80 mm below the axis, each from the one before
    // and the first from the channel's start: positions 50 and 200 give 50 and 150.
    if (m.input.loadArrangement == 4) {
        const float y = ya + 80 * s;
        const float fromMm = j == 1 ? 0 : m.input.loadX[slot - 1];
        const float start = xs + fromMm * s;
        const float lengthMm = m.input.loadX[slot] - fromMm;
        const float length = lengthMm * s;
        DrawHorizontalDimension(c, m, 1, start, y, length);
        // The previous load left the font blue.
        c.setFontColor(canvas::clBlack);
        Label label(c, m, LabelKind::Dimension, FormatLength(lengthMm, settings));
        label.Draw(start + length / 2 - label.width() / 2, y - label.height() - 5, 0, 8,
                   LabelPart::Dimension(start, y, start + length, y), j);
    }

    c.setPenColor(canvas::clBlue);
    // The sign of the design value decides the direction, also when the labels show Vyg and Vyq. A
    // negative load passes the far end of the same span as its start.
    if (m.input.loadVyEd[slot] < 0)
        DrawVerticalLoadArrow(c, m, 1, xj, ya + arrow, arrow);
    else
        DrawVerticalLoadArrow(c, m, 0, xj, ya, arrow);
    c.setPenColor(canvas::clBlack);
    c.setFontColor(canvas::clBlue);
    {
        // Moves the label 20 mm further down, from 50 to 70 mm below the axis, for the first load,
        // in view modes other than 0 and in arrangement 4.
        const float gap = (j == 1 || m.viewMode != 0 || m.input.loadArrangement == 4) ? 20.0f : 0.0f;
        Label first(c, m, LabelKind::Load,
                    design ? LoadLabelText("Vyd", j, m.input.loadVyEd[slot], "kN", settings)
                           : LoadLabelText("Vyg", j, m.input.loadVyg[slot], "kN", settings));
        // Rotated text runs upwards from its starting point, so `top` is the label's lower end;
        // adding the text width puts its upper end at the wanted distance below the axis.
        const float top = ya + first.width() + (50 + gap) * s;
        // A single label is centred on the arrow. Of two, the first goes left and the second
        // right: at a height of 10 px they cover 13 to 3 px left and 3 to 13 px right of it.
        const float left = xj - (design ? 0.5f : 1.3f) * first.height();
        const LabelPart shearY = LabelPart::Load(xj, ya, xj, ya + arrow, m.input.loadVyEd[slot] < 0);
        first.Draw(left, top, kRotatedEscapement, 6, shearY, j);
        float right = left + first.height();
        if (!design) {
            Label second(c, m, LabelKind::Load,
                         LoadLabelText("Vyq", j, m.input.loadVyq[slot], "kN", settings));
            second.Draw(xj + 0.3f * second.height(), top, kRotatedEscapement, 0, shearY);
            right = xj + 1.3f * second.height();
        }
        // labels reaching down to the top view's caption (the caption is 5 font heights above it)
        if (m.viewMode == 0 && top > m.topViewOriginY - 5 * m.viewFontHeight) {
            m.frontShearLabelsLeft = std::min(m.frontShearLabelsLeft, left);
            m.frontShearLabelsRight = std::max(m.frontShearLabelsRight, right);
        }
    }

    DrawShearXArrow(c, m, m.input.loadVxEd[slot], xj, ya);
    {
        Label first(c, m, LabelKind::Load,
                    design ? LoadLabelText("Vxd", j, m.input.loadVxEd[slot], "kN", settings)
                           : LoadLabelText("Vxg", j, m.input.loadVxg[slot], "kN", settings));
        const float left = xj - first.width() / 2;
        // Two labels need two lines above the channel: at a height of 10 px the first starts 25 px
        // above the channel's edge and ends 15 px above it, which leaves room for the second
        // below.
        const float top = ya - w / 2 * s - (design ? 1.0f : 2.1f) * first.height() - 4;
        const LabelPart shearX = LabelPart::Load(xj, ya, xj + arrow, ya, m.input.loadVxEd[slot] < 0);
        first.Draw(left, top, 0, 7, shearX, j);
        if (!design) {
            Label second(c, m, LabelKind::Load,
                         LoadLabelText("Vxq", j, m.input.loadVxq[slot], "kN", settings));
            const float secondTop = j == 1 ? top + first.height() + 4 : ya - w / 2 * s - second.height() - 4;
            second.Draw(left, secondTop, 0, 0, shearX);
        }
    }
}

// `length` is in pixels already, while `text` is made by the caller, so a shortened drawing can
// carry the real value. The label is centred 5 px above the line.
void DrawHorizontalDimensionLabel(Canvas& c, ViewInput& m, float x, float y, float length,
                                  const std::string& text, int record) {
    DrawHorizontalDimension(c, m, 0, x, y, length);
    Label label(c, m, LabelKind::Dimension, text);
    label.Draw(x + length / 2 - label.width() / 2, y - label.height() - 5, 0, record,
               LabelPart::Dimension(x, y, x + length, y));
}

void DrawVerticalDimensionLabel(Canvas& c, ViewInput& m, float x, float y, float length,
                                const std::string& text, int record) {
    DrawVerticalDimension(c, m, 0, x, y, length);
    Label label(c, m, LabelKind::Dimension, text);
    // Rotated text runs upwards, so it starts half its width below the middle of the line: for a
    // line from 100 to 300 and a 40 px text it runs from 220 up to 180.
    label.Draw(x - label.height() - 7, y + length / 2 + label.width() / 2, kRotatedEscapement, record,
               LabelPart::Dimension(x, y, x, y + length));
}

} // namespace

void ClearChannelCanvas(Canvas& c, int panelWidth, int panelHeight) {
    ClearCanvas(c, panelWidth, panelHeight);
}

// Starts at the free end (x, y) with x on the bar's centre line, runs straight towards the back,
// turns by 90 degrees and ends in a leg pointing left for q = 1 and right for q = -1.
void DrawWeldedBarBend(Canvas& c, ViewInput& m, int k, int q, float x, float y, float db, float lg, float lb,
                       float shortening) {
    const float s = m.viewScale;
    const float kf = static_cast<float>(k);
    // The bend takes up the last 3 db of the length: with lb = 200, lg = 50 and db = 10 the
    // straight part is 220 mm, or 210 with a shortening of 10.
    const float r = kf * (lb + lg - 3 * db - shortening) * s;
    const float t = db / 2 * s;
    const float outer = 3 * db * s;
    const float yb = y - r;
    DrawLine(c, x - t, y, x - t, yb);
    DrawLine(c, x - t, y, x + t, y);
    DrawLine(c, x + t, y, x + t, yb);

    // The bend's centre lies on the side the leg points to, 3 db from the bar's outer edge and so
    // 2 db from its inner edge; both arcs use it.
    const float xc = q == 1 ? x + t - outer : x - t + outer;
    // Picks the quarter circle facing away from the leg and the free end. For q = 1 and k = 1 that
    // is 0 to 90 degrees, the upper right quarter.
    float from = 0;
    if (q == 1)
        from = k == 1 ? 0.0f : 270.0f;
    else
        from = k == 1 ? 90.0f : 180.0f;
    DrawArcPolyline(c, xc, yb, outer, from, from + 90, 5);
    SetRebarLegLength(m, db);
    // The leg length is measured from the outside of the bend, so the radius comes off for the
    // straight piece: 100 mm with db = 10 leaves 70.
    const float hook = m.geometry.barDrawLength * s - outer;
    const float away = q == 1 ? -hook : hook;
    DrawLine(c, xc, yb - kf * outer, xc + away, yb - kf * outer);
    const float inner = 2 * db * s;
    DrawArcPolyline(c, xc, yb, inner, from, from + 90, 5);
    DrawLine(c, xc, yb - kf * inner, xc + away, yb - kf * inner);
    // Closes the leg's end from the inner line to the outer one, db + 2 db = 3 db from the centre.
    // It continues from where the line before it ended, so nothing may be drawn between the two.
    c.lineTo(Px(xc + away), Px(yb - kf * (db * s + inner)));
}

void DrawChannelFrontView(Canvas& c, ViewInput& m, const ViewSettings& settings, float x0, float y0) {
    const size_t p = ProfileSlot(m.input.profileIndex);
    const float s = m.viewScale;
    const float c21 = m.input.edgeDistanceC21;
    const float c22 = m.input.edgeDistanceC22;
    const float c12 = m.input.edgeDistanceC12;
    const float c11 = m.input.edgeDistanceC11;
    const float length = m.input.channelLength;
    const float right = x0 + (c21 + length + c22) * s;
    const float bottom = y0 + (c12 + c11) * s;
    const float xs = x0 + c21 * s;
    const float xe = xs + length * s;
    const float ya = y0 + c12 * s;
    const float w = m.catalog.profileTable[p][1];

    StartView(m);
    DrawViewCaption(c, m, x0, 10, m.geometry.captionFrontView);
    // Start values for the min and max in DrawFrontLoad: if no label reaches the caption, left
    // stays greater than right, which marks an empty range.
    m.frontShearLabelsLeft = std::numeric_limits<float>::max();
    m.frontShearLabelsRight = std::numeric_limits<float>::lowest();

    // The concrete gets a white border so that no dark outline shows under the edge lines, which
    // would hide the dotted style of an absent edge.
    c.setPenColor(canvas::clWhite);
    c.setPenWidth(1);
    c.setPenStyle(PenStyle::Solid);
    c.setBrushColor(kConcreteFill);
    c.rectangle(Px(x0), Px(y0), Px(right), Px(bottom));
    c.setBrushColor(canvas::clWhite);
    c.setPenColor(canvas::clBlack);

    // C11 is the bottom edge, C12 the top, C21 the left and C22 the right; each chooses its own
    // pen first.
    EdgePen(c, m.input.edgeC11Present);
    DrawLine(c, x0, bottom, right, bottom);
    EdgePen(c, m.input.edgeC12Present);
    DrawLine(c, x0, y0, right, y0);
    EdgePen(c, m.input.edgeC21Present);
    DrawLine(c, x0, y0, x0, bottom);
    EdgePen(c, m.input.edgeC22Present);
    DrawLine(c, right, y0, right, bottom);

    // Takes back the pen of the last edge, which may be dotted or 2 px wide.
    c.setPenStyle(PenStyle::Solid);
    c.setPenWidth(1);
    c.setBrushColor(canvas::cl3DLight);
    c.rectangle(Px(xs), Px(ya - w / 2 * s), Px(xe), Px(ya + w / 2 * s));

    c.setBrushColor(canvas::clMedGray);
    const float anchorRadius = m.catalog.profileTable[p][7] / 2 * s;
    for (int32_t i = 1; i <= m.input.anchorCountPerProfile[p]; ++i) {
        const float ax = xs + (m.catalog.profileTable[p][3] +
                               static_cast<float>(i - 1) * m.derived.anchorSpacingPerProfile[p]) *
                                  s;
        c.ellipse(Px(ax - anchorRadius), Px(ya - anchorRadius), Px(ax + anchorRadius), Px(ya + anchorRadius));
    }

    // Drawn after the anchors, so the bars lie over them, and before the axis and slot lines,
    // which cross over both.
    if (m.input.edgeReinforcementKind == 4) DrawWeldedBars(c, m, p, xs, ya);

    c.setBrushColor(canvas::clWhite);
    c.setPenStyle(PenStyle::DashDot);
    // The axis extends 10 px past each channel end at any scale.
    DrawLine(c, xs - 10, ya, xe + 10, ya);
    c.setPenStyle(PenStyle::Solid);

    const float slot = m.catalog.profileTable[p][12];
    DrawLine(c, xs, ya - slot / 2 * s, xe, ya - slot / 2 * s);
    DrawLine(c, xs, ya + slot / 2 * s, xe, ya + slot / 2 * s);

    for (int j = 1; j <= m.input.loadCount; ++j)
        DrawFrontLoad(c, m, settings, p, j, xs, ya);
    // The load labels leave the font blue, and the dimension texts below are black.
    c.setFontColor(canvas::clBlack);

    c.setPenColor(canvas::clBlack);
    // The horizontal dimensions lie 40 mm above the member, the vertical ones half the left margin
    // beside it; both distances scale with the view.
    const float dimY = y0 - 40 * s;
    const float dimX = x0 - 0.5f * m.viewMarginLeft * s;
    // Each distance keeps its own record number from 1 to 5, so leaving out an absent edge does
    // not renumber the others. The line has the drawn length, the text the saved one.
    if (m.input.edgeC21Present == 1)
        DrawHorizontalDimensionLabel(c, m, x0, dimY, c21 * s,
                                     EdgeText(m.savedEdgeDistanceC21, m.edgeC21DrawnShortened, settings), 1);
    if (m.input.edgeC12Present == 1)
        DrawVerticalDimensionLabel(c, m, dimX, y0, c12 * s,
                                   EdgeText(m.savedEdgeDistanceC12, m.edgeC12DrawnShortened, settings), 2);
    if (m.input.edgeC11Present == 1)
        DrawVerticalDimensionLabel(c, m, dimX, ya, c11 * s,
                                   EdgeText(m.savedEdgeDistanceC11, m.edgeC11DrawnShortened, settings), 3);
    DrawHorizontalDimensionLabel(c, m, xs, dimY, length * s, FormatLength(length, settings), 4);
    if (m.input.edgeC22Present == 1)
        DrawHorizontalDimensionLabel(c, m, xe, dimY, c22 * s,
                                     EdgeText(m.savedEdgeDistanceC22, m.edgeC22DrawnShortened, settings), 5);

    c.setPenColor(canvas::clBlue);
    // The sliding range goes 4 mm below the channel's lower edge in blue; the pen is set back to
    // black for whatever is drawn next.
    DrawSlidingRange(c, m, xs, ya + (w / 2 + 4) * s);
    c.setPenColor(canvas::clBlack);
}

} // namespace drawing
