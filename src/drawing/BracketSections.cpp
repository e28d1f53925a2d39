#include <algorithm>
#include <cmath>
#include <string>

#include "drawing/BracketViews.h"
#include "drawing/ChannelViews.h"
#include "drawing/SectionParts.h"
#include "model/ProjectModel.h"
#include "model/RulesIndex.h"
#include "model/ViewInput.h"

namespace drawing {

namespace {

using canvas::Canvas;
using canvas::PenStyle;

constexpr canvas::TColor kLime = 0x00FF00;

const std::array<float, kBoltDimensionColumns>& BoltRow(const ProjectModel& m) {
    return m.boltDimensionTable[BoltSizeSlot(m.boltSizePerProfile[ProfileSlot(m.profileIndex)])];
}

void EdgeLine(Canvas& c, bool present, float x1, float y1, float x2, float y2) {
    c.setPenWidth(present ? 2 : 1);
    c.setPenStyle(present ? PenStyle::Solid : PenStyle::Dot);
    DrawLine(c, x1, y1, x2, y2);
}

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

std::string ThicknessText(const ViewInput& m, const ViewSettings& st) {
    return FormatLength(m.savedMemberThickness, st) + (m.memberThicknessDrawnShortened == 1 ? "*" : "");
}

std::string LoadText(const char* symbol, float value, const char* unit, const ViewSettings& st) {
    return std::string(symbol) + " = " + FormatLoad(value, st) + unit;
}

// The serrated washer's teeth with a pitch of 4 mm over the slot: from the slot's start, a line to
// at(2 (i - 1), -1) and one to at(2 i, +1) for i = 1, 3, .. up to half the slot length; at(along,
// side) places the point `along` mm from the slot's start on the given side of the plate face.
template <class Point> void Serration(Canvas& c, float slotLength, Point at) {
    const auto [sx, sy] = at(0.0f, 0.0f);
    c.moveTo(Px(sx), Px(sy));
    for (int i = 1; static_cast<float>(i) <= slotLength / 2; i += 2) {
        const auto [x1, y1] = at(2.0f * static_cast<float>(i - 1), -1.0f);
        c.lineTo(Px(x1), Px(y1));
        const auto [x2, y2] = at(2.0f * static_cast<float>(i), 1.0f);
        c.lineTo(Px(x2), Px(y2));
    }
}

} // namespace

// ---- Variant 2: lying, the channel opening to the left at the front face ------------------------

void DrawFrontFaceAnchor(Canvas& c, const ProjectModel& m, float x, float y) {
    DrawSectionAnchorPiece(PieceFrame(c, x, y, m.viewScale, true), m);
}

void DrawFrontFaceProfile(Canvas& c, const ProjectModel& m, float x, float y) {
    DrawSectionProfilePiece(PieceFrame(c, x, y, m.viewScale, true), m);
}

void DrawFrontFaceBolt(Canvas& c, const ProjectModel& m, float x, float y) {
    const float s = m.viewScale;
    const auto& row = m.profileTable[ProfileSlot(m.profileIndex)];
    const auto& bolt = BoltRow(m);
    const float dn = bolt[BoltColumn::HalfNominalDiameter], dc = bolt[BoltColumn::DrawingDimension];
    const float mn = bolt[BoltColumn::DrawnLength];
    const float t = row[10], t14 = row[14];
    const float tL = m.profileIndex <= 6 ? t : row[13];
    const float a = m.standoffDistance;
    const float w = m.washerThicknesses[BoltSizeSlot(m.boltSizePerProfile[ProfileSlot(m.profileIndex)])];

    c.setPenStyle(PenStyle::Solid);
    DrawBoltHeadPiece(PieceFrame(c, x, y, s, true), m);
    for (const float q : {-dn, dn, -dc, dc})
        DrawLine(c, x + tL * s, y + q * s, x, y + q * s);
    const float xo = x - (mn + m.fixtureThickness + a) * s;
    c.setPenStyle(PenStyle::Dot);
    for (const float q : {-dn, dn})
        DrawLine(c, x, y + q * s, xo, y + q * s);
    c.setPenStyle(PenStyle::Solid);
    if (a > 2 * mn + w)
        for (const float q : {-dn, dn, -dc, dc})
            DrawLine(c, x - (mn + w) * s, y + q * s, x + (mn - a) * s, y + q * s);
    const float j = (dn - dc) * s;
    const float xe = x - (m.boltLength + t - t14) * s;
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

void DrawBracketSectionFrontFace(Canvas& c, ViewInput& m, const ViewSettings& st, float x0, float y0) {
    const float s = m.viewScale;
    const auto& prof = m.profileTable[ProfileSlot(m.profileIndex)];
    const float C12 = m.edgeDistanceC12, C11 = m.edgeDistanceC11, h = m.memberThickness;
    const float bch = prof[ProfileColumn::Width], hch = prof[ProfileColumn::Height];
    const float tf = m.fixtureThickness, La = m.loadArrowLength;
    const float Hb = m.bracketH, ar1 = m.bracketAr1, ar2 = m.bracketAr2, ay = m.bracketAy, az = m.bracketAz;
    const float ya = y0 + C12 * s;
    const float xf = x0 - tf * s;
    const float xP = x0 - az * s, yP = y0 + (C12 - ar1 + ay) * s;
    const bool slot = m.slottedHoleEnabled == 1;
    const float Ls = m.slottedHoleLength, tw = m.serratedWasherThickness;

    // 1. view start and caption
    StartView(m);
    DrawViewCaption(c, m, x0 + (C11 + C12) * s, y0 - 150 * s, m.captionSectionView);

    // 2. member, its faces and its edges
    c.setPenColor(canvas::clWhite);
    c.setPenWidth(1);
    c.setPenStyle(PenStyle::Solid);
    c.setBrushColor(kConcreteFill);
    const float yBottom = y0 + (C12 + C11) * s;
    c.rectangle(Px(x0), Px(y0), Px(x0 + h * s), Px(yBottom));
    c.setBrushColor(canvas::clWhite);
    c.setPenColor(canvas::clBlack);
    c.setPenWidth(2);
    DrawLine(c, x0, y0, x0, yBottom);
    DrawLine(c, x0 + h * s, y0, x0 + h * s, yBottom);
    EdgeLine(c, m.edgeC11Present == 1, x0, yBottom, x0 + h * s, yBottom);
    EdgeLine(c, m.edgeC12Present == 1, x0, y0, x0 + h * s, y0);

    // 3. channel opening
    c.setBrushColor(canvas::clWhite);
    c.setPenColor(canvas::clWhite);
    c.setPenStyle(PenStyle::Solid);
    c.setPenWidth(1);
    c.rectangle(Px(x0), Px(ya - bch / 2 * s), Px(x0 + hch * s), Px(ya + bch / 2 * s));
    c.setPenColor(static_cast<canvas::TColor>(m.viewLineColor));

    // 4. anchor and profile
    DrawFrontFaceAnchor(c, m, x0 + hch * s, ya);
    if (m.profileIndex <= 6)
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
        DrawLine(c, xf, ya + Ls / 2 * s, xf, ya + ar2 * s);
        DrawLine(c, xf, ya - Ls / 2 * s, xf, ya - ar1 * s);
        // 7. serrated washer, its teeth along the plate face, the 40 mm hole
        Polyline(c, {{xf, ya + Ls / 2 * s},
                     {xf - tw * s, ya + Ls / 2 * s},
                     {xf - tw * s, ya - Ls / 2 * s},
                     {xf, ya - Ls / 2 * s}});
        const float yz = ya - Ls / 2 * s;
        Serration(c, Ls, [&](float along, float side) { return std::pair{xf + side * s, yz + along * s}; });
        DrawLine(c, xf, ya + 20 * s, x0, ya + 20 * s);
        DrawLine(c, xf, ya - 20 * s, x0, ya - 20 * s);
    }

    // 8. nut on the plate or on the washer, 9. bolt
    const float e = BoltRow(m)[BoltColumn::NutWidthAcrossCorners];
    DrawNutElevation(c, m, slot ? xf - tw * s : xf, ya - e / 2 * s);
    DrawFrontFaceBolt(c, m, x0, ya);

    // 10. V_y arrow, 11. its label reading upwards below it
    c.setPenColor(canvas::clBlue);
    c.setPenStyle(PenStyle::Solid);
    if (m.bracketVyd < 0)
        DrawVerticalLoadArrow(c, m, 1, xP, yP + (La + 23) * s, (La + 23) * s);
    else
        DrawVerticalLoadArrow(c, m, 0, xP, yP, (La + 23) * s);
    c.setPenColor(canvas::clBlack);
    c.setFontColor(canvas::clBlue);
    Label vy(c, m, LabelKind::Dimension, LoadText("Vyd", m.bracketVyd, "kN", st), LabelList::Bracket);
    // Below the arrow; a label that would run off the bottom of the canvas rises by as much, and
    // where it would then cross the arrow it stands beside the arrow's shaft instead.
    float vyLeft = xP - vy.height() / 2;
    float vyBottom = yP + La * s + vy.width() + 40.25f * s;
    const float lowest = static_cast<float>(c.height()) - 2;
    if (c.height() > 0 && vyBottom > lowest) {
        vyBottom = lowest;
        if (vyBottom - vy.width() < yP + (La + 23) * s) vyLeft = xP - vy.height() - 2;
    }
    vy.Draw(vyLeft, vyBottom, kRotatedEscapement, 6);
    c.setFontColor(canvas::clBlack);

    // 12. N arrow with its dotted leader, 13. its label
    const bool pull = m.bracketNd >= 0;
    const float d = (pull ? 5 : 2 * La + 5) * s;
    c.setPenStyle(PenStyle::Dot);
    DrawLine(c, xP, yP, xP - d, yP);
    c.setPenStyle(PenStyle::Solid);
    c.setPenColor(canvas::clRed);
    DrawHorizontalLoadArrow(c, m, pull ? 0 : 1, xP - d, yP, 2 * La * s);
    c.setPenColor(canvas::clBlack);
    c.setFontColor(canvas::clRed);
    Label nd(c, m, LabelKind::Load, LoadText("Nd", m.bracketNd, "kN", st), LabelList::Bracket);
    nd.Draw(xP - 2.2f * La * s, yP + 8, 0, 10);
    c.setFontColor(canvas::clBlack);

    // 14. load point
    c.setBrushColor(kLime);
    DrawCircle(c, xP, yP, (m.viewMode == 2 ? 4 : 5) * s);
    c.setBrushColor(canvas::clWhite);

    // 15. dimensions: member thickness, plate thickness, bracket height, a_z, a_y
    c.setPenColor(canvas::clBlack);
    const float T = std::trunc(h * s);
    DrawHorizontalDimension(c, m, 0, x0, y0 - 80 * s, T);
    Label thick(c, m, LabelKind::Dimension, ThicknessText(m, st), LabelList::Bracket);
    thick.Draw(x0 + T / 2 - thick.width() / 2, y0 - 80 * s - thick.height() - 5, 0, 11);

    DrawHorizontalDimension(c, m, 0, x0 - tf * s, y0 - 120 * s, tf * s);
    Label plate(c, m, LabelKind::Dimension, FormatLength(tf, st), LabelList::Bracket);
    plate.Draw(x0 - tf * s - plate.width() - 5, y0 - 120 * s - plate.height() - 5, 0, 1);

    DrawHorizontalDimension(c, m, 0, x0 - Hb * s, y0 - 80 * s, Hb * s);
    Label height(c, m, LabelKind::Dimension, FormatLength(Hb, st), LabelList::Bracket);
    const float hbLeft =
        height.width() > Hb * s ? x0 - Hb * s - height.width() - 5 : x0 - Hb * s / 2 - height.width() / 2;
    height.Draw(hbLeft, y0 - 80 * s - height.height() - 5, 0, 2);

    DrawHorizontalDimension(c, m, 0, x0 - az * s, y0 - 35 * s, az * s);
    Label azLabel(c, m, LabelKind::Dimension, FormatLength(az, st), LabelList::Bracket);
    const float azLeft =
        azLabel.width() > az * s ? x0 - az * s - azLabel.width() - 3 : x0 - az * s / 2 - azLabel.width() / 2;
    azLabel.Draw(azLeft, y0 - 35 * s - azLabel.height() - 3, 0, 15);

    const float xd = x0 - (Hb + 50) * s;
    DrawVerticalDimension(c, m, 0, xd, ya - ar1 * s, ay * s);
    Label ayLabel(c, m, LabelKind::Dimension, FormatLength(ay, st), LabelList::Bracket);
    const float ayTop =
        ayLabel.width() < ay * s ? ya - ar1 * s + ay * s / 2 + ayLabel.width() / 2 : ya - ar1 * s - 5;
    ayLabel.Draw(xd - ayLabel.height() - 3, ayTop, kRotatedEscapement, 18);
}

// ---- Variants 1 and 3: upright, the channel opening up at the slab top --------------------------

void DrawBracketSection(Canvas& c, ViewInput& m, const ViewSettings& st, float X0, float Y0) {
    const float s = m.viewScale;
    const auto& prof = m.profileTable[ProfileSlot(m.profileIndex)];
    const int v = m.bracketVariant;
    const float C11 = m.edgeDistanceC11, C12 = m.edgeDistanceC12, h = m.memberThickness;
    const float bch = prof[ProfileColumn::Width], hch = prof[ProfileColumn::Height];
    const float tfix = m.fixtureThickness, La = m.loadArrowLength;
    const float ar1 = m.bracketAr1, ar2 = m.bracketAr2, hb = m.bracketH;
    const float ayStar = v == 3 ? m.bracketAy : 0;
    const float azStar = v == 1 ? m.bracketAz : tfix;
    const bool slot = m.slottedHoleEnabled == 1;
    const bool cpGiven = m.compressionPointGiven != 0;
    const float Ls = m.slottedHoleLength, tw = m.serratedWasherThickness;
    const float bp = m.bracketBp, cp = m.bracketCp;
    const float gap = m.viewMode == 2 ? 10.0f : 4.0f;

    const float cx = X0 + C11 * s;
    const float xl = cx - ar2 * s, xR = cx + ar1 * s, yt = Y0 - tfix * s;
    const float xL = X0 + (C11 - ar2 + ayStar) * s, yL = Y0 - azStar * s;

    // 1. view start, 2. caption above the member's right end
    StartView(m);
    DrawViewCaption(c, m, X0 + (C11 + C12) * s, Y0 - 4 * m.viewFontHeight, m.captionSectionView);

    // 3. member with its faces
    c.setPenWidth(1);
    c.setPenColor(canvas::clWhite);
    c.setPenStyle(PenStyle::Solid);
    c.setBrushColor(kConcreteFill);
    const float xRight = X0 + (C11 + C12) * s;
    c.rectangle(Px(X0), Px(Y0), Px(xRight), Px(Y0 + h * s));
    c.setBrushColor(canvas::clWhite);
    c.setPenColor(canvas::clBlack);
    c.setPenWidth(2);
    DrawLine(c, X0, Y0, xRight, Y0);
    DrawLine(c, X0, Y0 + h * s, xRight, Y0 + h * s);
    EdgeLine(c, m.edgeC11Present == 1, X0, Y0, X0, Y0 + h * s);
    EdgeLine(c, m.edgeC12Present == 1, xRight, Y0, xRight, Y0 + h * s);

    // 4. channel opening
    c.setPenColor(canvas::clWhite);
    c.setBrushColor(canvas::clWhite);
    c.setPenStyle(PenStyle::Solid);
    c.setPenWidth(1);
    c.rectangle(Px(cx - bch / 2 * s), Px(Y0), Px(cx + bch / 2 * s), Px(Y0 + hch * s));
    c.setPenColor(static_cast<canvas::TColor>(m.viewLineColor));

    // 5. anchor, 6. profile
    DrawBracketSectionAnchor(c, m, cx, Y0 + hch * s);
    if (m.profileIndex <= 6)
        DrawBracketSectionProfile(c, m, cx, Y0);
    else
        DrawBracketSectionProfileRectangular(c, m, cx, Y0);

    // 7. base plate: right end, underside (raised by 4 mm off the bearing zones with a compression
    // point), left end or upright, top (open over a slot)
    c.moveTo(Px(xR), Px(Y0));
    c.lineTo(Px(xR), Px(yt));
    c.moveTo(Px(xR), Px(Y0));
    if (!cpGiven) {
        c.lineTo(Px(xl), Px(Y0));
    } else {
        const float raised = Y0 - 4 * s;
        for (const auto& [x, y] : {std::pair{cx - bch * s, Y0},
                                   {cx - bch * s, raised},
                                   {X0 + (cp + bp) * s, raised},
                                   {X0 + (cp + bp) * s, Y0},
                                   {X0 + cp * s, Y0},
                                   {X0 + cp * s, raised},
                                   {xl, raised}})
            c.lineTo(Px(x), Px(y));
    }
    const float innerLeft = v == 1 ? xl + tfix * s : xl;
    if (v == 1) {
        c.lineTo(Px(xl), Px(Y0 - hb * s));
        c.lineTo(Px(xl + tfix * s), Px(Y0 - hb * s));
        c.lineTo(Px(xl + tfix * s), Px(yt));
    } else {
        c.lineTo(Px(xl), Px(yt));
    }
    if (!slot) {
        c.lineTo(Px(xR), Px(yt));
    } else {
        DrawLine(c, xR, yt, cx + Ls / 2 * s, yt);
        DrawLine(c, innerLeft, yt, cx - Ls / 2 * s, yt);
        // 8. serrated washer over the slot, its teeth along the plate top, the 40 mm hole
        Polyline(c, {{cx + Ls / 2 * s, yt},
                     {cx + Ls / 2 * s, yt - tw * s},
                     {cx - Ls / 2 * s, yt - tw * s},
                     {cx - Ls / 2 * s, yt}});
        const float xs = cx - Ls / 2 * s;
        // teeth 1 mm high: up from the plate top and back down to it
        Serration(c, Ls, [&](float along, float side) {
            return std::pair{xs + along * s, side < 0 ? yt - s : yt};
        });
        DrawLine(c, cx + 20 * s, yt, cx + 20 * s, Y0);
        DrawLine(c, cx - 20 * s, yt, cx - 20 * s, Y0);
    }

    // 9. nut, 10. bolt
    const float e = BoltRow(m)[BoltColumn::NutWidthAcrossCorners];
    DrawBracketNutElevation(c, m, cx + e / 2 * s, slot ? yt - tw * s : yt);
    DrawBracketSectionBolt(c, m, cx, Y0);

    // 11. member thickness right of the member
    const float H = std::trunc(h * s);
    const float xh = X0 + (C11 + C12 + 100) * s;
    DrawVerticalDimension(c, m, 1, xh, Y0, H);
    Label thick(c, m, LabelKind::Dimension, ThicknessText(m, st), LabelList::Bracket);
    thick.Draw(xh - thick.height() - gap, Y0 + H / 2 + thick.width() / 2, kRotatedEscapement, 11);

    // 12. serrated washer, 13. plate thickness, right of the plate
    if (slot) {
        DrawVerticalDimension(c, m, 1, xR + 50 * s, Y0 - (tfix + tw) * s, tw * s);
        Label washer(c, m, LabelKind::Dimension, FormatLength(tw, st), LabelList::Bracket);
        washer.Draw(xR + 50 * s - washer.height() - 5, Y0 - (tfix + tw) * s - 5, kRotatedEscapement, 12);
    }
    DrawVerticalDimension(c, m, 1, xR + 50 * s, yt, tfix * s);
    Label plate(c, m, LabelKind::Dimension, FormatLength(tfix, st), LabelList::Bracket);
    plate.Draw(xR + 50 * s - plate.height() - 5, slot ? Y0 + plate.width() + 5 : yt - 5, kRotatedEscapement,
               1);
    const float w1 = plate.width();

    // 14. bracket height (variant 1), (a_r2 + 40) mm left of the member's left face
    if (v == 1) {
        const float xb = X0 - (ar2 + 40) * s;
        DrawVerticalDimension(c, m, 0, xb, Y0 - hb * s, hb * s);
        Label height(c, m, LabelKind::Dimension, FormatLength(hb, st), LabelList::Bracket);
        height.Draw(xb - height.height() - 3, Y0 - hb * s / 2 + height.width() / 2, kRotatedEscapement, 2);
    }

    // 15. load offset (variant 3)
    if (v == 3) {
        const float yay = Y0 - ((tfix + 30) * s + 3 * w1);
        DrawHorizontalDimension(c, m, 0, xl, yay, ayStar * s);
        Label offset(c, m, LabelKind::Dimension, FormatLength(ayStar, st), LabelList::Bracket);
        offset.Draw(xl + ayStar * s / 2 - offset.width() / 2, yay - offset.height() - 3, 0, 18);
    }

    // 16. Nd along the bolt
    const float dN = (azStar + 2 * La) * s;
    c.setPenColor(canvas::clRed);
    if (m.bracketNd >= 0)
        DrawVerticalLoadArrow(c, m, 0, xL, yL, dN);
    else
        DrawVerticalLoadArrow(c, m, 1, xL, yL + dN, dN);
    c.setPenColor(canvas::clBlack);
    c.setFontColor(canvas::clRed);
    Label nd(c, m, LabelKind::Load, LoadText("Nd", m.bracketNd, "kN", st), LabelList::Bracket);
    const float ndTop = Y0 + (2 * La + 26) * s + nd.width();
    nd.Draw(xL - nd.height() / 2, ndTop, kRotatedEscapement, 10);
    c.setFontColor(canvas::clBlack);

    // 17. Mzd (variant 3)
    if (v == 3) {
        const float rz = 13 * s;
        const float cy = yL + dN - 3 * rz;
        c.setPenColor(canvas::clRed);
        if (m.bracketMzd >= 0) {
            DrawArcPolyline(c, xL, cy, rz, 135, 275, 10);
            DrawHorizontalLoadArrow(c, m, 1, xL, cy + rz, 2 * rz);
        } else {
            DrawArcPolyline(c, xL, cy, rz, 265, 405, 10);
            DrawHorizontalLoadArrow(c, m, 0, xL, cy + rz, 2 * rz);
        }
        c.setPenColor(canvas::clBlack);
        c.setFontColor(canvas::clRed);
        Label mz(c, m, LabelKind::Load, LoadText("Mzd", m.bracketMzd, "kNm", st), LabelList::Bracket);
        mz.Draw(xL + nd.height(), ndTop, kRotatedEscapement, 20);
        c.setFontColor(canvas::clBlack);
    }

    // 18. load height (variant 1)
    if (v == 1) {
        DrawVerticalDimension(c, m, 0, xl - La * s, yL, azStar * s);
        Label az(c, m, LabelKind::Dimension, FormatLength(azStar, st), LabelList::Bracket);
        az.Draw(xl - La * s - az.height() - gap, yL + azStar * s / 2 + az.width() / 2, kRotatedEscapement,
                15);
    }

    // 19. Vyd across the channel with its dotted leader
    const float dV = (m.bracketVyd < 0 ? 2 * La + 5 : 5) * s;
    c.setPenStyle(PenStyle::Dot);
    DrawLine(c, xL, yL, xL - dV, yL);
    c.setPenStyle(PenStyle::Solid);
    c.setPenColor(canvas::clBlue);
    DrawHorizontalLoadArrow(c, m, m.bracketVyd >= 0 ? 0 : 1, xL - dV, yL, 2 * La * s);
    c.setPenColor(canvas::clBlack);
    c.setFontColor(canvas::clBlue);
    Label vy(c, m, LabelKind::Dimension, LoadText("Vyd", m.bracketVyd, "kN", st), LabelList::Bracket);
    vy.Draw(xL - 2 * La * s, yL - vy.height() - 22.1f * s, 0, 6);
    c.setFontColor(canvas::clBlack);

    // 20. Myd (variant 3)
    if (v == 3) {
        c.setPenColor(canvas::clBlue);
        const float ry = 13 * s;
        const float xa = xL - (2 * La - 19.5f * s) * s;
        if (m.bracketMyd >= 0) {
            DrawArcPolyline(c, xa + ry, yL, ry, 45, 185, 10);
            DrawVerticalLoadArrow(c, m, 0, xa, yL, 22.1f * s);
        } else {
            DrawArcPolyline(c, xa + ry, yL, ry, 177, 335, 10);
            DrawVerticalLoadArrow(c, m, 1, xa, yL, 22.1f * s);
        }
        c.setPenColor(canvas::clBlack);
        c.setFontColor(canvas::clBlue);
        Label my(c, m, LabelKind::Dimension, LoadText("Myd", m.bracketMyd, "kNm", st), LabelList::Bracket);
        my.Draw(xL - 2 * La * s, yL - 2 * vy.height() - 22.1f * s, 0, 21);
        c.setFontColor(canvas::clBlack);
    }

    // 21. load point
    const float rP = (m.viewMode == 2 ? 4 : 5) * s;
    c.setBrushColor(kLime);
    c.ellipse(Px(xL - rP), Px(yL - rP), Px(xL + rP), Px(yL + rP));
    c.setBrushColor(canvas::clWhite);

    // 22. compression point below the channel
    if (cpGiven) {
        const float yc = Y0 + (hch + prof[ProfileColumn::AnchorLengthBelowBack] + 5) * s;
        Label bpLabel(c, m, LabelKind::Dimension, FormatLength(bp, st), LabelList::Bracket);
        bpLabel.Draw(X0 + (cp + bp) * s + 3, yc - 4, 0, 16);
        DrawHorizontalDimension(c, m, 0, X0 + cp * s, yc + bpLabel.height(), bp * s);
        Label cpLabel(c, m, LabelKind::Dimension, FormatLength(cp, st), LabelList::Bracket);
        cpLabel.Draw(X0 - cpLabel.width() - 5, yc - 4, 0, 17);
        DrawHorizontalDimension(c, m, 0, X0, yc + bpLabel.height(), cp * s);
    }
}

} // namespace drawing
