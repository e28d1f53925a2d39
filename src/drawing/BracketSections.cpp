/*
 * Draws the section across the channel in two layouts: lying, with the bracket to the left of the
 * member, and upright, with the plate on top of it. Lengths are read from the view input in mm,
 * multiplied by viewScale and offset in pixels from one corner of the member. Painting order
 * matters: the member is filled first, the channel opening is blanked out of it in white, and
 * steel, loads and dimensions go on top. The upright layout works out its points once in
 * UprightSection and passes them to its drawing steps. Those steps share the canvas pen, brush and
 * font colour, so each depends on what the one before left set.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "drawing/BracketViews.h"
#include "drawing/ChannelViews.h"
#include "drawing/SectionParts.h"
#include "model/RulesIndex.h"
#include "model/ViewInput.h"

namespace drawing {

namespace {

using canvas::Canvas;
using canvas::PenStyle;

// Full green sits in the middle byte, so the value is the same whether red or blue comes first. It
// fills the load point.
constexpr canvas::TColor kLime = 0x00FF00;

// Goes through two tables: the profile index gives the bolt size chosen for that profile, and the
// bolt size gives the row. The result refers into the catalog and must not outlive it.
const std::array<float, kBoltDimensionColumns>& BoltRow(const ViewInput& m) {
    return m.catalog
        .boltDimensionTable[BoltSizeSlot(m.input.boltSizePerProfile[ProfileSlot(m.input.profileIndex)])];
}

// Leaves the pen in the width and style it chose, so callers set both again before they go on to
// the channel opening.
void EdgeLine(Canvas& c, bool present, float x1, float y1, float x2, float y2) {
    c.setPenWidth(present ? 2 : 1);
    c.setPenStyle(present ? PenStyle::Solid : PenStyle::Dot);
    DrawLine(c, x1, y1, x2, y2);
}

// The chain is not closed by itself: a closed outline repeats its first point at the end. An empty
// list draws nothing.
void Polyline(Canvas& c, std::initializer_list<std::pair<float, float>> points) {
    bool first = true;
    for (const auto& [x, y] : points) {
        if (first)
            c.moveTo(Px(x), Px(y));
        else
            c.lineTo(Px(x), Px(y));
        first = false;
    }
}

// The text comes from the saved thickness while the section is drawn with the input's thickness,
// so the two can differ; the asterisk marks a member drawn shortened.
std::string ThicknessText(const ViewInput& m, const ViewSettings& st) {
    return FormatLength(m.savedMemberThickness, st) + (m.memberThicknessDrawnShortened == 1 ? "*" : "");
}

// The unit follows the formatted number directly; no space is put between them here.
std::string LoadText(const char* symbol, float value, const char* unit, const ViewSettings& st) {
    return std::string(symbol) + " = " + FormatLoad(value, st) + unit;
}

// The serrated washer's teeth with a pitch of 4 mm over the slot: from the slot's start, a line to
// at(2 (i - 1), -1) and one to at(2 i, +1) for i = 1, 3, .. up to half the slot length; at(along,
// side) places the point `along` mm from the slot's start on the given side of the plate face.
template <class Point> void Serration(Canvas& c, float slotLength, Point at) {
    const auto [sx, sy] = at(0.0f, 0.0f);
    c.moveTo(Px(sx), Px(sy));
    // The last point lies at 2 i, and i stays within half the slot length, so the teeth do not run
    // past the slot. A slot of 12 mm gives i = 1, 3, 5 and points at 0, 2, 4, 6, 8 and 10 mm;
    // below 2 mm no tooth is drawn.
    for (int i = 1; static_cast<float>(i) <= slotLength / 2; i += 2) {
        const auto [x1, y1] = at(2.0f * static_cast<float>(i - 1), -1.0f);
        c.lineTo(Px(x1), Px(y1));
        const auto [x2, y2] = at(2.0f * static_cast<float>(i), 1.0f);
        c.lineTo(Px(x2), Px(y2));
    }
}

} // namespace

// ---- Variant 2: lying, the channel opening to the left at the front face ------------------------

void DrawFrontFaceAnchor(Canvas& c, const ViewInput& m, float x, float y) {
    DrawSectionAnchorPiece(PieceFrame(c, x, y, m.viewScale, true), m);
}

// Meant for profile indices up to 6; the caller draws higher ones with the rectangular profile
// instead.
void DrawFrontFaceProfile(Canvas& c, const ViewInput& m, float x, float y) {
    DrawSectionProfilePiece(PieceFrame(c, x, y, m.viewScale, true), m);
}

// x is the member's front face and y the bolt axis. Outward from the member is towards smaller x,
// so lengths outside the face are subtracted and those inside the channel added.
void DrawFrontFaceBolt(Canvas& c, const ViewInput& m, float x, float y) {
    const float s = m.viewScale;
    const auto& row = m.catalog.profileTable[ProfileSlot(m.input.profileIndex)];
    const auto& bolt = BoltRow(m);
    const float dn = bolt[BoltColumn::HalfNominalDiameter], dc = bolt[BoltColumn::DrawingDimension];
    const float mn = bolt[BoltColumn::DrawnLength];
    const float t = row[10], t14 = row[14];
    // How far the solid shank lines reach into the channel; profiles above index 6 take this depth
    // from another column.
    const float tL = m.input.profileIndex <= 6 ? t : row[13];
    const float a = m.input.standoffDistance;
    const float w =
        m.catalog
            .washerThicknesses[BoltSizeSlot(m.input.boltSizePerProfile[ProfileSlot(m.input.profileIndex)])];

    c.setPenStyle(PenStyle::Solid);
    DrawBoltHeadPiece(PieceFrame(c, x, y, s, true), m);
    // The offsets -dn and dn give the outer edges of the shank, -dc and dc the two inner lines
    // parallel to them.
    for (const float q : {-dn, dn, -dc, dc})
        DrawLine(c, x + tL * s, y + q * s, x, y + q * s);
    // The end of the dotted stretch and the start of the free bolt end: standoff, plate and drawn
    // length mn, counted outward from the front face.
    const float xo = x - (mn + m.input.fixtureThickness + a) * s;
    c.setPenStyle(PenStyle::Dot);
    for (const float q : {-dn, dn})
        DrawLine(c, x, y + q * s, xo, y + q * s);
    c.setPenStyle(PenStyle::Solid);
    // The solid piece in the standoff gap runs from mn + w to a - mn outside the face, so its
    // length is a - 2 mn - w and the test keeps it positive. With mn = 10, w = 2 and a = 30 it
    // runs from 12 to 20 mm; at a = 22 nothing would be left.
    if (a > 2 * mn + w)
        for (const float q : {-dn, dn, -dc, dc})
            DrawLine(c, x - (mn + w) * s, y + q * s, x + (mn - a) * s, y + q * s);
    // The chamfer is as long as it is deep, dn - dc, which makes it 45 degrees.
    const float j = (dn - dc) * s;
    const float xe = x - (m.input.boltLength + t - t14) * s;
    // Left open at xo, where the dotted lines from the plate side meet it; a closing line there
    // would look like the end of the bolt.
    Polyline(c, {{xo, y - dn * s},
                 {xe + j, y - dn * s},
                 {xe, y - dc * s},
                 {xe, y + dc * s},
                 {xe + j, y + dn * s},
                 {xo, y + dn * s}});
    DrawLine(c, xe + j, y - dn * s, xe + j, y + dn * s);
    for (const float q : {-dc, dc})
        DrawLine(c, xo, y + q * s, xe + j, y + q * s);
}

// x0 is the member's front face and y0 its edge on the C1,2 side. The member extends to the right
// by h and downward by C12 + C11, while the bracket, nut and loads lie to the left.
void DrawBracketSectionFrontFace(Canvas& c, ViewInput& m, const ViewSettings& st, float x0, float y0) {
    const float s = m.viewScale;
    const auto& prof = m.catalog.profileTable[ProfileSlot(m.input.profileIndex)];
    const float C12 = m.input.edgeDistanceC12, C11 = m.input.edgeDistanceC11, h = m.input.memberThickness;
    const float bch = prof[ProfileColumn::Width], hch = prof[ProfileColumn::Height];
    const float tf = m.input.fixtureThickness, La = m.geometry.loadArrowLength;
    const float Hb = m.input.bracketH, ar1 = m.input.bracketAr1, ar2 = m.input.bracketAr2,
                ay = m.input.bracketAy, az = m.input.bracketAz;
    const float ya = y0 + C12 * s;
    const float xf = x0 - tf * s;
    // The load point lies az outside the face and ay below the plate's upper edge, which itself is
    // ar1 above the channel axis. With C12 = 100, ar1 = 40 and ay = 60 it is 120 mm below y0, or
    // 20 mm below the axis.
    const float xP = x0 - az * s, yP = y0 + (C12 - ar1 + ay) * s;
    const bool slot = m.input.slottedHoleEnabled == 1;
    const float Ls = m.input.slottedHoleLength, tw = m.input.serratedWasherThickness;

    // 1. view start and caption
    StartView(m);
    // At 150 mm above the member the caption is higher than the rows of dimensions, which stand at
    // 35, 80 and 120 mm.
    DrawViewCaption(c, m, x0 + (C11 + C12) * s, y0 - 150 * s, m.geometry.captionSectionView);

    // 2. member, its faces and its edges
    c.setPenColor(canvas::clWhite);
    c.setPenWidth(1);
    c.setPenStyle(PenStyle::Solid);
    c.setBrushColor(kConcreteFill);
    const float yBottom = y0 + (C12 + C11) * s;
    // Filled with a white pen so that no dark border appears. The sides follow as separate lines
    // because the faces are always solid while an absent edge is dotted.
    c.rectangle(Px(x0), Px(y0), Px(x0 + h * s), Px(yBottom));
    c.setBrushColor(canvas::clWhite);
    c.setPenColor(canvas::clBlack);
    c.setPenWidth(2);
    DrawLine(c, x0, y0, x0, yBottom);
    DrawLine(c, x0 + h * s, y0, x0 + h * s, yBottom);
    EdgeLine(c, m.input.edgeC11Present == 1, x0, yBottom, x0 + h * s, yBottom);
    EdgeLine(c, m.input.edgeC12Present == 1, x0, y0, x0 + h * s, y0);

    // 3. channel opening
    c.setBrushColor(canvas::clWhite);
    c.setPenColor(canvas::clWhite);
    // The edge lines may have left the pen dotted and 2 px wide or 1 px wide, so style and width
    // are set again before the opening is blanked.
    c.setPenStyle(PenStyle::Solid);
    c.setPenWidth(1);
    // Covers the concrete and also the piece of the front face line across the channel mouth. It
    // must come after the face line and before the anchor and profile, which it would otherwise
    // wipe out.
    c.rectangle(Px(x0), Px(ya - bch / 2 * s), Px(x0 + hch * s), Px(ya + bch / 2 * s));
    c.setPenColor(static_cast<canvas::TColor>(m.viewLineColor));

    // 4. anchor and profile
    DrawFrontFaceAnchor(c, m, x0 + hch * s, ya);
    if (m.input.profileIndex <= 6)
        DrawFrontFaceProfile(c, m, x0, ya);
    else
        DrawSectionProfileRectangular(c, m, x0, ya);

    // 5. bracket outline, 6. inner face of the base plate (open over a slot)
    Polyline(c, {{x0, ya - ar1 * s},
                 {x0, ya + ar2 * s},
                 {x0 - Hb * s, ya + ar2 * s},
                 {x0 - Hb * s, ya - ar1 * s},
                 {x0, ya - ar1 * s}});
    if (!slot) {
        DrawLine(c, xf, ya - ar1 * s, xf, ya + ar2 * s);
    } else {
        // Over a slot the plate's face line is interrupted for the length Ls, centred on the
        // channel axis; the washer's teeth fill that gap.
        DrawLine(c, xf, ya + Ls / 2 * s, xf, ya + ar2 * s);
        DrawLine(c, xf, ya - Ls / 2 * s, xf, ya - ar1 * s);
        // 7. serrated washer, its teeth along the plate face, the 40 mm hole
        Polyline(c, {{xf, ya + Ls / 2 * s},
                     {xf - tw * s, ya + Ls / 2 * s},
                     {xf - tw * s, ya - Ls / 2 * s},
                     {xf, ya - Ls / 2 * s}});
        const float yz = ya - Ls / 2 * s;
        // Here the teeth run down the face from the slot's upper end and stand 1 mm to either side
        // of it, so they are 2 mm deep in all.
        Serration(c, Ls, [&](float along, float side) { return std::pair{xf + side * s, yz + along * s}; });
        DrawLine(c, xf, ya + 20 * s, x0, ya + 20 * s);
        DrawLine(c, xf, ya - 20 * s, x0, ya - 20 * s);
    }

    // 8. nut on the plate or on the washer, 9. bolt
    const float e = BoltRow(m)[BoltColumn::NutWidthAcrossCorners];
    // Moved up by half of e to centre the nut on the bolt axis, and outward by the washer
    // thickness when a slot puts the washer beneath it.
    DrawNutElevation(c, m, slot ? xf - tw * s : xf, ya - e / 2 * s);
    DrawFrontFaceBolt(c, m, x0, ya);

    // 10. V_y arrow, 11. its label reading upwards below it
    c.setPenColor(canvas::clBlue);
    c.setPenStyle(PenStyle::Solid);
    // Both signs use the same stretch below the load point; a negative force passes its lower end
    // as the arrow's starting point, a positive force or zero its upper end.
    if (m.input.bracketVyd < 0)
        DrawVerticalLoadArrow(c, m, 1, xP, yP + (La + 23) * s, (La + 23) * s);
    else
        DrawVerticalLoadArrow(c, m, 0, xP, yP, (La + 23) * s);
    c.setPenColor(canvas::clBlack);
    c.setFontColor(canvas::clBlue);
    Label vy(c, m, LabelKind::Dimension, LoadText("Vyd", m.input.bracketVyd, "kN", st), LabelList::Bracket);
    // Below the arrow; a label that would run off the bottom of the canvas rises by as much, and
    // where it would then cross the arrow it stands beside the arrow's shaft instead.
    float vyLeft = xP - vy.height() / 2;
    // The rotated text reads upwards, so its width is measured vertically and this is its lower
    // end. Its upper end is then 40.25 mm below the arrow length La, which leaves 17.25 mm to the
    // arrow's end at La + 23.
    float vyBottom = yP + La * s + vy.width() + 40.25f * s;
    const float lowest = static_cast<float>(c.height()) - 2;
    // A canvas without a height gives no limit, so the label then keeps its place.
    if (c.height() > 0 && vyBottom > lowest) {
        vyBottom = lowest;
        // Tests the upper end of the raised label. With lowest = 598 and a width of 80 it reaches
        // up to 518; if the arrow ends at 530 the two would cross, so the label moves to 2 px left
        // of the shaft.
        if (vyBottom - vy.width() < yP + (La + 23) * s) vyLeft = xP - vy.height() - 2;
    }
    // The number after the rotation identifies the quantity, and the upright layout uses the same
    // one for the same quantity, for example 6 for V_y and 10 for N. Keep them equal when adding a
    // label.
    vy.Draw(vyLeft, vyBottom, kRotatedEscapement, 6,
            LabelPart::Load(xP, yP, xP, yP + (La + 23) * s, m.input.bracketVyd < 0));
    c.setFontColor(canvas::clBlack);

    // 12. N arrow with its dotted leader, 13. its label
    const bool pull = m.input.bracketNd >= 0;
    // Both directions fill the stretch from 5 to 2 La + 5 mm outside the load point: a pull starts
    // at its near end and points away, a push starts at its far end and comes back. With La = 40
    // that is 5 to 85 mm. Zero counts as a pull.
    const float d = (pull ? 5 : 2 * La + 5) * s;
    c.setPenStyle(PenStyle::Dot);
    DrawLine(c, xP, yP, xP - d, yP);
    c.setPenStyle(PenStyle::Solid);
    c.setPenColor(canvas::clRed);
    DrawHorizontalLoadArrow(c, m, pull ? 0 : 1, xP - d, yP, 2 * La * s);
    c.setPenColor(canvas::clBlack);
    c.setFontColor(canvas::clRed);
    Label nd(c, m, LabelKind::Load, LoadText("Nd", m.input.bracketNd, "kN", st), LabelList::Bracket);
    nd.Draw(xP - 2.2f * La * s, yP + 8, 0, 10,
            LabelPart::Load(xP, yP, pull ? xP - d - 2 * La * s : xP - d + 2 * La * s, yP));
    c.setFontColor(canvas::clBlack);

    // 14. load point
    c.setBrushColor(kLime);
    // Drawn after the arrows so that the disc covers their start. It is a little smaller when the
    // section is shown alone (view mode 2).
    DrawCircle(c, xP, yP, (m.viewMode == 2 ? 4 : 5) * s);
    c.setBrushColor(canvas::clWhite);

    // 15. dimensions: member thickness, plate thickness, bracket height, a_z, a_y
    c.setPenColor(canvas::clBlack);
    const float T = std::trunc(h * s);
    DrawHorizontalDimension(c, m, 0, x0, y0 - 80 * s, T);
    Label thick(c, m, LabelKind::Dimension, ThicknessText(m, st), LabelList::Bracket);
    thick.Draw(x0 + T / 2 - thick.width() / 2, y0 - 80 * s - thick.height() - 5, 0, 11,
               LabelPart::Dimension(x0, y0 - 80 * s, x0 + T, y0 - 80 * s));

    // The plate thickness has its own row because its span and that of the bracket height both end
    // at x0 and would overlap on one line.
    DrawHorizontalDimension(c, m, 0, x0 - tf * s, y0 - 120 * s, tf * s);
    Label plate(c, m, LabelKind::Dimension, FormatLength(tf, st), LabelList::Bracket);
    plate.Draw(x0 - tf * s - plate.width() - 5, y0 - 120 * s - plate.height() - 5, 0, 1,
               LabelPart::Dimension(x0 - tf * s, y0 - 120 * s, x0, y0 - 120 * s));

    DrawHorizontalDimension(c, m, 0, x0 - Hb * s, y0 - 80 * s, Hb * s);
    Label height(c, m, LabelKind::Dimension, FormatLength(Hb, st), LabelList::Bracket);
    // The label is centred when it fits into the dimension and otherwise stands 5 px to its left.
    // With a label of 40 px on a span of 30 px it starts at x0 - 75.
    const float hbLeft =
        height.width() > Hb * s ? x0 - Hb * s - height.width() - 5 : x0 - Hb * s / 2 - height.width() / 2;
    height.Draw(hbLeft, y0 - 80 * s - height.height() - 5, 0, 2,
                LabelPart::Dimension(x0 - Hb * s, y0 - 80 * s, x0, y0 - 80 * s));

    DrawHorizontalDimension(c, m, 0, x0 - az * s, y0 - 35 * s, az * s);
    Label azLabel(c, m, LabelKind::Dimension, FormatLength(az, st), LabelList::Bracket);
    const float azLeft =
        azLabel.width() > az * s ? x0 - az * s - azLabel.width() - 3 : x0 - az * s / 2 - azLabel.width() / 2;
    azLabel.Draw(azLeft, y0 - 35 * s - azLabel.height() - 3, 0, 15,
                 LabelPart::Dimension(x0 - az * s, y0 - 35 * s, x0, y0 - 35 * s));

    const float xd = x0 - (Hb + 50) * s;
    DrawVerticalDimension(c, m, 0, xd, ya - ar1 * s, ay * s);
    Label ayLabel(c, m, LabelKind::Dimension, FormatLength(ay, st), LabelList::Bracket);
    // Despite the name this is the lower end of the rotated text. For a span of 100 px and a text
    // of 40 px it lies 70 px below the start, so the text covers 30 to 70; a text that does not
    // fit ends 5 px above the span.
    const float ayTop =
        ayLabel.width() < ay * s ? ya - ar1 * s + ay * s / 2 + ayLabel.width() / 2 : ya - ar1 * s - 5;
    ayLabel.Draw(xd - ayLabel.height() - 3, ayTop, kRotatedEscapement, 18,
                 LabelPart::Dimension(xd, ya - ar1 * s, xd, ya - ar1 * s + ay * s));
}

// ---- Variants 1 and 3: upright, the channel opening up at the slab top --------------------------

namespace {

// The layout of the upright section (variants 1 and 3): the values it is drawn from and the
// points of the plate and the load (px) for the member's C1,1 face at X0 and its top at Y0.
struct UprightSection {
    // X0 and Y0 are pixels, s is pixels per mm.
    float X0, Y0, s;
    int v;
    // These lengths are in mm and need the factor s wherever they are drawn.
    float C11, C12, h, bch, hch, anchorBelowBack, tfix, La, ar1, ar2, hb, ayStar, azStar;
    bool slot, cpGiven;
    // In mm as well, except gap, which is a distance in pixels between a label and its dimension
    // line and is not scaled.
    float Ls, tw, bp, cp, gap;
    // Finished pixel positions: the channel axis, the plate's left and right ends, its top, and
    // the load point. Do not multiply them by s again.
    float cx, xl, xR, yt, xL, yL;
};

// Takes the scale and inputs as they are at the call, so the result goes stale if m's scale or
// dimensions change afterwards.
UprightSection UprightSectionOf(const ViewInput& m, float X0, float Y0) {
    UprightSection g{};
    g.X0 = X0;
    g.Y0 = Y0;
    g.s = m.viewScale;
    const auto& prof = m.catalog.profileTable[ProfileSlot(m.input.profileIndex)];
    g.v = m.input.bracketVariant;
    g.C11 = m.input.edgeDistanceC11, g.C12 = m.input.edgeDistanceC12, g.h = m.input.memberThickness;
    g.bch = prof[ProfileColumn::Width], g.hch = prof[ProfileColumn::Height];
    g.anchorBelowBack = prof[ProfileColumn::AnchorLengthBelowBack];
    g.tfix = m.input.fixtureThickness, g.La = m.geometry.loadArrowLength;
    g.ar1 = m.input.bracketAr1, g.ar2 = m.input.bracketAr2, g.hb = m.input.bracketH;
    // Variant 3 has its load offset along the plate and at the plate's top; variant 1 has it at
    // the plate's left end at height az. The unused value is set so that the same two formulas
    // give the load point for both.
    g.ayStar = g.v == 3 ? m.input.bracketAy : 0;
    g.azStar = g.v == 1 ? m.input.bracketAz : g.tfix;
    g.slot = m.input.slottedHoleEnabled == 1;
    g.cpGiven = m.input.compressionPointGiven != 0;
    g.Ls = m.input.slottedHoleLength, g.tw = m.input.serratedWasherThickness;
    g.bp = m.input.bracketBp, g.cp = m.input.bracketCp;
    g.gap = m.viewMode == 2 ? 10.0f : 4.0f;

    g.cx = X0 + g.C11 * g.s;
    // Pixel y grows downward, so everything above the member's top is subtracted from Y0.
    g.xl = g.cx - g.ar2 * g.s, g.xR = g.cx + g.ar1 * g.s, g.yt = Y0 - g.tfix * g.s;
    // Equal to xl plus ayStar. With C11 = 150, ar2 = 60 and ayStar = 80 the load stands 170 mm
    // right of X0, 20 mm beyond the channel axis.
    g.xL = X0 + (g.C11 - g.ar2 + g.ayStar) * g.s, g.yL = Y0 - g.azStar * g.s;
    return g;
}

// Caption, member, channel opening, anchor and profile.
void DrawUprightMember(Canvas& c, ViewInput& m, const UprightSection& g) {
    // 1. view start, 2. caption above the member's right end
    StartView(m);
    DrawViewCaption(c, m, g.X0 + (g.C11 + g.C12) * g.s, g.Y0 - 4 * m.viewFontHeight,
                    m.geometry.captionSectionView);

    // 3. member with its faces
    c.setPenWidth(1);
    c.setPenColor(canvas::clWhite);
    c.setPenStyle(PenStyle::Solid);
    c.setBrushColor(kConcreteFill);
    const float xRight = g.X0 + (g.C11 + g.C12) * g.s;
    c.rectangle(Px(g.X0), Px(g.Y0), Px(xRight), Px(g.Y0 + g.h * g.s));
    c.setBrushColor(canvas::clWhite);
    c.setPenColor(canvas::clBlack);
    c.setPenWidth(2);
    DrawLine(c, g.X0, g.Y0, xRight, g.Y0);
    DrawLine(c, g.X0, g.Y0 + g.h * g.s, xRight, g.Y0 + g.h * g.s);
    // The member's edges are its left and right sides here, whereas in the lying layout they are
    // its bottom and top.
    EdgeLine(c, m.input.edgeC11Present == 1, g.X0, g.Y0, g.X0, g.Y0 + g.h * g.s);
    EdgeLine(c, m.input.edgeC12Present == 1, xRight, g.Y0, xRight, g.Y0 + g.h * g.s);

    // 4. channel opening
    c.setPenColor(canvas::clWhite);
    c.setBrushColor(canvas::clWhite);
    c.setPenStyle(PenStyle::Solid);
    c.setPenWidth(1);
    // Blanks the concrete and the top line across the channel mouth, so it has to precede the
    // anchor and profile.
    c.rectangle(Px(g.cx - g.bch / 2 * g.s), Px(g.Y0), Px(g.cx + g.bch / 2 * g.s), Px(g.Y0 + g.hch * g.s));
    c.setPenColor(static_cast<canvas::TColor>(m.viewLineColor));

    // 5. anchor, 6. profile
    DrawBracketSectionAnchor(c, m, g.cx, g.Y0 + g.hch * g.s);
    if (m.input.profileIndex <= 6)
        DrawBracketSectionProfile(c, m, g.cx, g.Y0);
    else
        DrawBracketSectionProfileRectangular(c, m, g.cx, g.Y0);
}

// Base plate (or bracket upright), serrated washer over a slot, nut and bolt.
void DrawUprightPlateAndBolt(Canvas& c, ViewInput& m, const UprightSection& g) {
    // 7. base plate: right end, underside (raised by 4 mm off the bearing zones with a compression
    // point), left end or upright, top (open over a slot)
    c.moveTo(Px(g.xR), Px(g.Y0));
    c.lineTo(Px(g.xR), Px(g.yt));
    // From here the outline is one pen path through the branches below, each continuing where the
    // last lineTo ended. A call that moves the pen in between would send the next line to the
    // wrong place.
    c.moveTo(Px(g.xR), Px(g.Y0));
    if (!g.cpGiven) {
        c.lineTo(Px(g.xl), Px(g.Y0));
    } else {
        // The path runs from right to left: flat on the member up to bch left of the axis, raised,
        // down again over the zone of width bp, and raised to the left end. With cp = 20 and bp =
        // 30 that zone spans 20 to 50 mm from the member's left face.
        const float raised = g.Y0 - 4 * g.s;
        for (const auto& [x, y] : {std::pair{g.cx - g.bch * g.s, g.Y0},
                                   {g.cx - g.bch * g.s, raised},
                                   {g.X0 + (g.cp + g.bp) * g.s, raised},
                                   {g.X0 + (g.cp + g.bp) * g.s, g.Y0},
                                   {g.X0 + g.cp * g.s, g.Y0},
                                   {g.X0 + g.cp * g.s, raised},
                                   {g.xl, raised}})
            c.lineTo(Px(x), Px(y));
    }
    // In variant 1 the upright of thickness tfix stands on the plate's left end, so the plate's
    // top line begins at the upright's inner side.
    const float innerLeft = g.v == 1 ? g.xl + g.tfix * g.s : g.xl;
    if (g.v == 1) {
        // The height hb counts from the member's top, so it includes the plate thickness.
        c.lineTo(Px(g.xl), Px(g.Y0 - g.hb * g.s));
        c.lineTo(Px(g.xl + g.tfix * g.s), Px(g.Y0 - g.hb * g.s));
        c.lineTo(Px(g.xl + g.tfix * g.s), Px(g.yt));
    } else {
        c.lineTo(Px(g.xl), Px(g.yt));
    }
    if (!g.slot) {
        // Completes the path from the inner left corner to the plate's right end.
        c.lineTo(Px(g.xR), Px(g.yt));
    } else {
        DrawLine(c, g.xR, g.yt, g.cx + g.Ls / 2 * g.s, g.yt);
        DrawLine(c, innerLeft, g.yt, g.cx - g.Ls / 2 * g.s, g.yt);
        // 8. serrated washer over the slot, its teeth along the plate top, the 40 mm hole
        Polyline(c, {{g.cx + g.Ls / 2 * g.s, g.yt},
                     {g.cx + g.Ls / 2 * g.s, g.yt - g.tw * g.s},
                     {g.cx - g.Ls / 2 * g.s, g.yt - g.tw * g.s},
                     {g.cx - g.Ls / 2 * g.s, g.yt}});
        const float xs = g.cx - g.Ls / 2 * g.s;
        // teeth 1 mm high: up from the plate top and back down to it
        Serration(c, g.Ls, [&](float along, float side) {
            // Unlike in the lying layout, the teeth do not dip below the plate face.
            return std::pair{xs + along * g.s, side < 0 ? g.yt - g.s : g.yt};
        });
        DrawLine(c, g.cx + 20 * g.s, g.yt, g.cx + 20 * g.s, g.Y0);
        DrawLine(c, g.cx - 20 * g.s, g.yt, g.cx - 20 * g.s, g.Y0);
    }

    // 9. nut, 10. bolt
    const float e = BoltRow(m)[BoltColumn::NutWidthAcrossCorners];
    DrawBracketNutElevation(c, m, g.cx + e / 2 * g.s, g.slot ? g.yt - g.tw * g.s : g.yt);
    DrawBracketSectionBolt(c, m, g.cx, g.Y0);
}

// Member thickness, washer, plate, bracket height and load offset dimensions.
void DrawUprightDimensions(Canvas& c, ViewInput& m, const ViewSettings& st, const UprightSection& g) {
    // 11. member thickness right of the member
    const float H = std::trunc(g.h * g.s);
    const float xh = g.X0 + (g.C11 + g.C12 + 100) * g.s;
    DrawVerticalDimension(c, m, 1, xh, g.Y0, H);
    Label thick(c, m, LabelKind::Dimension, ThicknessText(m, st), LabelList::Bracket);
    thick.Draw(xh - thick.height() - g.gap, g.Y0 + H / 2 + thick.width() / 2, kRotatedEscapement, 11,
               LabelPart::Dimension(xh, g.Y0, xh, g.Y0 + H));

    // 12. serrated washer, 13. plate thickness, right of the plate
    if (g.slot) {
        // Shares its line with the plate thickness and sits directly above it: the washer's span
        // ends at the plate top, where the plate's begins.
        DrawVerticalDimension(c, m, 1, g.xR + 50 * g.s, g.Y0 - (g.tfix + g.tw) * g.s, g.tw * g.s);
        Label washer(c, m, LabelKind::Dimension, FormatLength(g.tw, st), LabelList::Bracket);
        washer.Draw(g.xR + 50 * g.s - washer.height() - 5, g.Y0 - (g.tfix + g.tw) * g.s - 5,
                    kRotatedEscapement, 12,
                    LabelPart::Dimension(g.xR + 50 * g.s, g.Y0 - (g.tfix + g.tw) * g.s, g.xR + 50 * g.s,
                                         g.Y0 - g.tfix * g.s));
    }
    DrawVerticalDimension(c, m, 1, g.xR + 50 * g.s, g.yt, g.tfix * g.s);
    Label plate(c, m, LabelKind::Dimension, FormatLength(g.tfix, st), LabelList::Bracket);
    // With a slot the space above belongs to the washer's dimension, so the plate's label goes
    // below the member's top, beginning 5 px under it. Otherwise it ends 5 px above the plate.
    plate.Draw(g.xR + 50 * g.s - plate.height() - 5, g.slot ? g.Y0 + plate.width() + 5 : g.yt - 5,
               kRotatedEscapement, 1,
               LabelPart::Dimension(g.xR + 50 * g.s, g.yt, g.xR + 50 * g.s, g.yt + g.tfix * g.s));
    const float w1 = plate.width();

    // 14. bracket height (variant 1), (a_r2 + 40) mm left of the member's left face
    if (g.v == 1) {
        const float xb = g.X0 - (g.ar2 + 40) * g.s;
        DrawVerticalDimension(c, m, 0, xb, g.Y0 - g.hb * g.s, g.hb * g.s);
        Label height(c, m, LabelKind::Dimension, FormatLength(g.hb, st), LabelList::Bracket);
        height.Draw(xb - height.height() - 3, g.Y0 - g.hb * g.s / 2 + height.width() / 2, kRotatedEscapement,
                    2, LabelPart::Dimension(xb, g.Y0 - g.hb * g.s, xb, g.Y0));
    }

    // 15. load offset (variant 3)
    if (g.v == 3) {
        // Raised by three label widths in pixels on top of the scaled part, so the distance does
        // not shrink with the scale alone. With tfix = 20, s = 0.5 and w1 = 24 the row is 25 + 72
        // = 97 px above the member.
        const float yay = g.Y0 - ((g.tfix + 30) * g.s + 3 * w1);
        DrawHorizontalDimension(c, m, 0, g.xl, yay, g.ayStar * g.s);
        Label offset(c, m, LabelKind::Dimension, FormatLength(g.ayStar, st), LabelList::Bracket);
        offset.Draw(g.xl + g.ayStar * g.s / 2 - offset.width() / 2, yay - offset.height() - 3, 0, 18,
                    LabelPart::Dimension(g.xl, yay, g.xl + g.ayStar * g.s, yay));
    }
}

// N_d, M_zd, the load height, V_yd, M_yd and the load point.
void DrawUprightLoads(Canvas& c, ViewInput& m, const ViewSettings& st, const UprightSection& g) {
    // 16. Nd along the bolt
    const float dN = (g.azStar + 2 * g.La) * g.s;
    c.setPenColor(canvas::clRed);
    if (m.input.bracketNd >= 0)
        DrawVerticalLoadArrow(c, m, 0, g.xL, g.yL, dN);
    else
        DrawVerticalLoadArrow(c, m, 1, g.xL, g.yL + dN, dN);
    c.setPenColor(canvas::clBlack);
    c.setFontColor(canvas::clRed);
    Label nd(c, m, LabelKind::Load, LoadText("Nd", m.input.bracketNd, "kN", st), LabelList::Bracket);
    // The lower end of the rotated text; its upper end is 26 mm below the end of the arrow line.
    const float ndTop = g.Y0 + (2 * g.La + 26) * g.s + nd.width();
    const LabelPart ndArrow = LabelPart::Load(g.xL, g.yL, g.xL, g.yL + dN, m.input.bracketNd < 0);
    nd.Draw(g.xL - nd.height() / 2, ndTop, kRotatedEscapement, 10, ndArrow);
    c.setFontColor(canvas::clBlack);

    // 17. Mzd (variant 3)
    if (g.v == 3) {
        const float rz = 13 * g.s;
        // The arc's centre lies three radii, or 39 mm, above the lower end of the N line, so the
        // moment symbol encircles that line.
        const float cy = g.yL + dN - 3 * rz;
        c.setPenColor(canvas::clRed);
        if (m.input.bracketMzd >= 0) {
            // The two signs use arcs of 140 degrees that mirror each other about the N line; the
            // arrow at the bottom of the circle turns round with them.
            DrawArcPolyline(c, g.xL, cy, rz, 135, 275, 10);
            DrawHorizontalLoadArrow(c, m, 1, g.xL, cy + rz, 2 * rz);
        } else {
            DrawArcPolyline(c, g.xL, cy, rz, 265, 405, 10);
            DrawHorizontalLoadArrow(c, m, 0, g.xL, cy + rz, 2 * rz);
        }
        c.setPenColor(canvas::clBlack);
        c.setFontColor(canvas::clRed);
        Label mz(c, m, LabelKind::Load, LoadText("Mzd", m.input.bracketMzd, "kNm", st), LabelList::Bracket);
        // Moved right by the height of the N label, so the two rotated texts stand side by side
        // with half a text height between them.
        mz.Draw(g.xL + nd.height(), ndTop, kRotatedEscapement, 20, ndArrow);
        c.setFontColor(canvas::clBlack);
    }

    // 18. load height (variant 1)
    if (g.v == 1) {
        DrawVerticalDimension(c, m, 0, g.xl - g.La * g.s, g.yL, g.azStar * g.s);
        Label az(c, m, LabelKind::Dimension, FormatLength(g.azStar, st), LabelList::Bracket);
        const float xz = g.xl - g.La * g.s;
        az.Draw(xz - az.height() - g.gap, g.yL + g.azStar * g.s / 2 + az.width() / 2, kRotatedEscapement, 15,
                LabelPart::Dimension(xz, g.yL, xz, g.yL + g.azStar * g.s));
    }

    // 19. Vyd across the channel with its dotted leader
    const float dV = (m.input.bracketVyd < 0 ? 2 * g.La + 5 : 5) * g.s;
    c.setPenStyle(PenStyle::Dot);
    DrawLine(c, g.xL, g.yL, g.xL - dV, g.yL);
    c.setPenStyle(PenStyle::Solid);
    c.setPenColor(canvas::clBlue);
    DrawHorizontalLoadArrow(c, m, m.input.bracketVyd >= 0 ? 0 : 1, g.xL - dV, g.yL, 2 * g.La * g.s);
    c.setPenColor(canvas::clBlack);
    c.setFontColor(canvas::clBlue);
    Label vy(c, m, LabelKind::Dimension, LoadText("Vyd", m.input.bracketVyd, "kN", st), LabelList::Bracket);
    const LabelPart vyArrow = LabelPart::Load(
        g.xL, g.yL, m.input.bracketVyd >= 0 ? g.xL - dV - 2 * g.La * g.s : g.xL - dV + 2 * g.La * g.s, g.yL);
    vy.Draw(g.xL - 2 * g.La * g.s, g.yL - vy.height() - 22.1f * g.s, 0, 6, vyArrow);
    c.setFontColor(canvas::clBlack);

    // 20. Myd (variant 3)
    if (g.v == 3) {
        c.setPenColor(canvas::clBlue);
        const float ry = 13 * g.s;
        const float xa = g.xL - (2 * g.La - 19.5f * g.s) * g.s;
        if (m.input.bracketMyd >= 0) {
            DrawArcPolyline(c, xa + ry, g.yL, ry, 45, 185, 10);
            DrawVerticalLoadArrow(c, m, 0, xa, g.yL, 22.1f * g.s);
        } else {
            DrawArcPolyline(c, xa + ry, g.yL, ry, 177, 335, 10);
            DrawVerticalLoadArrow(c, m, 1, xa, g.yL, 22.1f * g.s);
        }
        c.setPenColor(canvas::clBlack);
        c.setFontColor(canvas::clBlue);
        Label my(c, m, LabelKind::Dimension, LoadText("Myd", m.input.bracketMyd, "kNm", st),
                 LabelList::Bracket);
        // One text height above the V_y label, whose size is read here, so that label has to be
        // made first.
        my.Draw(g.xL - 2 * g.La * g.s, g.yL - 2 * vy.height() - 22.1f * g.s, 0, 21, vyArrow);
        c.setFontColor(canvas::clBlack);
    }

    // 21. load point
    const float rP = (m.viewMode == 2 ? 4 : 5) * g.s;
    c.setBrushColor(kLime);
    c.ellipse(Px(g.xL - rP), Px(g.yL - rP), Px(g.xL + rP), Px(g.yL + rP));
    c.setBrushColor(canvas::clWhite);
}

// The compression point's bearing zones below the channel.
void DrawUprightCompressionPoint(Canvas& c, ViewInput& m, const ViewSettings& st, const UprightSection& g) {
    // 22. compression point below the channel
    if (g.cpGiven) {
        // Starts 5 mm below the lower end of the anchor, so that the dimensions stay clear of it.
        const float yc = g.Y0 + (g.hch + g.anchorBelowBack + 5) * g.s;
        Label bpLabel(c, m, LabelKind::Dimension, FormatLength(g.bp, st), LabelList::Bracket);
        // Both zone dimensions lie on this line, one text height below yc, and join end to end: cp
        // from the member's left face, then bp. Their labels stand outside the chain, bp to the
        // right and cp to the left of the face.
        const float yd = yc + bpLabel.height();
        bpLabel.Draw(g.X0 + (g.cp + g.bp) * g.s + 3, yc - 4, 0, 16,
                     LabelPart::Dimension(g.X0 + g.cp * g.s, yd, g.X0 + (g.cp + g.bp) * g.s, yd));
        DrawHorizontalDimension(c, m, 0, g.X0 + g.cp * g.s, yc + bpLabel.height(), g.bp * g.s);
        Label cpLabel(c, m, LabelKind::Dimension, FormatLength(g.cp, st), LabelList::Bracket);
        cpLabel.Draw(g.X0 - cpLabel.width() - 5, yc - 4, 0, 17,
                     LabelPart::Dimension(g.X0, yd, g.X0 + g.cp * g.s, yd));
        DrawHorizontalDimension(c, m, 0, g.X0, yc + bpLabel.height(), g.cp * g.s);
    }
}

} // namespace

// Serves the variants other than 2, which the caller sends to the front-face function. The member
// step must run first, since its fills would cover the plate, bolt and loads; the last step draws
// nothing without a given compression point.
void DrawBracketSection(Canvas& c, ViewInput& m, const ViewSettings& st, float X0, float Y0) {
    const UprightSection g = UprightSectionOf(m, X0, Y0);
    DrawUprightMember(c, m, g);
    DrawUprightPlateAndBolt(c, m, g);
    DrawUprightDimensions(c, m, st, g);
    DrawUprightLoads(c, m, st, g);
    DrawUprightCompressionPoint(c, m, st, g);
}

} // namespace drawing
