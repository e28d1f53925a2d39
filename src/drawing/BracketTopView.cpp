/*
 * Draws the top view of the bracket on a canvas, from the concrete member up to the compression
 * zone under the plate. DrawBracketTopView builds one BracketTopViewDrawer, whose constructor
 * turns the model's millimetres into the pixel positions that the steps share, and then runs the
 * steps in a fixed order. The order matters because later shapes are painted over earlier ones,
 * and because pen, brush and font colour stay set on the canvas from one step to the next.
 * DrawLoads must come before DrawDimensions, which needs the label height it returns. Pixel y
 * grows downwards, so the C1,2 edge is at the top and C1,1 at the bottom.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "drawing/BracketViews.h"
#include "model/RulesIndex.h"
#include "model/ViewInput.h"

namespace drawing {

namespace {

using canvas::Canvas;
using canvas::PenStyle;

// The bytes run blue, green, red, so this is half blue and half green; read as RGB the same number
// would be olive.
constexpr canvas::TColor kTeal = 0x808000;

// One edge of the member: 2 px solid when it exists, else 1 px dotted.
void DrawEdge(Canvas& c, bool present, float x1, float y1, float x2, float y2) {
    // Width and style stay set after the return, so whatever is drawn next must choose its own
    // pen, as DrawChannel does.
    c.setPenWidth(present ? 2 : 1);
    c.setPenStyle(present ? PenStyle::Solid : PenStyle::Dot);
    DrawLine(c, x1, y1, x2, y2);
}

// A dimension label centred over a horizontal dimension from x over length, above the line at y.
void CentredLabel(Canvas& c, ViewInput& m, const std::string& text, float x, float length, float y,
                  int record) {
    Label label(c, m, LabelKind::Dimension, text, LabelList::Bracket);
    // The label is built first because its measured size sets its place. With x = 100, length =
    // 200 and a 40 px wide text it starts at 180 and ends at 220.
    label.Draw(x + length / 2 - label.width() / 2, y - label.height() - 3, 0, record,
               LabelPart::Dimension(x, y, x + length, y));
}

// A rotated label reading upwards, centred beside a vertical dimension at x from y over length.
void BesideLabel(Canvas& c, ViewInput& m, const std::string& text, float x, float y, float length,
                 int record) {
    Label label(c, m, LabelKind::Dimension, text, LabelList::Bracket);
    // The text runs upwards from its start point, so half its width is added: with y = 100, length
    // = 200 and width 40 it starts at 220 and ends at 180.
    label.Draw(x - label.height() - 3, y + length / 2 + label.width() / 2, kRotatedEscapement, record,
               LabelPart::Dimension(x, y, x, y + length));
}

// The real edge distance, with "*" when the bracket refresh drew it shortened.
std::string EdgeText(float real, int shortened, const ViewSettings& st) {
    // The text gives the real distance although the dimension line beside it has the shortened
    // length; the star marks that difference.
    return FormatLength(real, st) + (shortened == 1 ? "*" : "");
}

// The top view's positions: the channel start xs on the axis ya, the plate centred on xc, the
// load point P at (xP, yP); and its drawing steps, in the order they are drawn.
class BracketTopViewDrawer {
public:
    // Table rows are picked through ProfileSlot and BoltSizeSlot, and the bolt row depends on the
    // size chosen for this profile. The bolt count is clamped to 1..kMaxLoads, so a count of 0
    // still draws bolt 1 and the 1-based loadX is not read past kMaxLoads.
    BracketTopViewDrawer(Canvas& canvas, ViewInput& drawn, const ViewSettings& settings, float left,
                         float top)
        : c(canvas), m(drawn), st(settings), x0(left), y0(top), p(ProfileSlot(m.input.profileIndex)),
          prof(m.catalog.profileTable[p]),
          bolt(m.catalog.boltDimensionTable[BoltSizeSlot(m.input.boltSizePerProfile[p])]), s(m.viewScale),
          C21(m.input.edgeDistanceC21), C22(m.input.edgeDistanceC22), C12(m.input.edgeDistanceC12),
          C11(m.input.edgeDistanceC11), L(m.input.channelLength), ar1(m.input.bracketAr1),
          ar2(m.input.bracketAr2), b(m.input.bracketB), a(m.input.bracketA), v(m.input.bracketVariant),
          n(std::clamp(m.input.bracketBoltCount, 1, kMaxLoads)), xs(x0 + C21 * s), ya(y0 + C12 * s),
          plateLeft(xs + (m.input.loadX[1] - m.input.bracketBoltX[1]) * s), xc(plateLeft + b / 2 * s),
          Ax(v == 2 ? b / 2 : m.input.bracketAx),
          Ay(v == 1 ? 0 : (v == 3 ? m.input.bracketAy : ar1 + ar2 - m.input.bracketAy)),
          xP(plateLeft + Ax * s), yP(ya + (ar2 - Ay) * s) {}

    void DrawCaption() {
        // 1. view start and caption
        StartView(m);
        c.setBrushColor(canvas::clWhite);
        DrawViewCaption(c, m, x0, 10, m.geometry.captionTopView);
    }
    void DrawMemberAndEdges();
    void DrawChannel();
    void DrawPlateAndWebs();
    void DrawBolts();
    // Returns the height of the V_x label, which the dimensions below the plate keep clear of.
    float DrawLoads();
    void DrawDimensions(float vxHeight);
    void DrawSlidingRangeBelowAxis() {
        // 22. sliding range, half-way between the axis and the C1,1 edge
        c.setPenColor(canvas::clBlue);
        DrawSlidingRange(c, m, xs, ya + C11 / 2 * s);
        c.setPenColor(canvas::clBlack);
    }
    void DrawCompressionZone(const BracketOutline& outline);

private:
    Canvas& c;
    ViewInput& m;
    const ViewSettings& st;
    const float x0, y0;
    const size_t p;
    // Both table rows are references into the catalog of m, so m must outlive the drawer.
    const std::array<float, kProfileTableColumns>& prof;
    const std::array<float, kBoltDimensionColumns>& bolt;
    const float s;
    const float C21, C22, C12, C11, L;
    const float ar1, ar2, b, a;
    const int v;
    const int n;
    // Members are initialised in the order of declaration, and these build on each other and on
    // the fields above, so keep the order. plateLeft puts bolt 1 at the same spot seen from
    // channel and plate: loadX[1] = 150 and bracketBoltX[1] = 50 start the plate 100 mm along the
    // channel. Ay counts up from the plate's lower edge. With ar1 = 100, ar2 = 150 and bracketAy =
    // 80, variant 3 puts P 70 mm below the axis; variant 2 measures from the upper edge, so Ay =
    // 170 and P is 20 mm above it. Variant 1 puts P on the lower edge.
    const float xs, ya, plateLeft, xc, Ax, Ay, xP, yP;
};

void BracketTopViewDrawer::DrawMemberAndEdges() {
    // 2. member
    c.setPenColor(canvas::clWhite);
    c.setPenStyle(PenStyle::Solid);
    c.setBrushColor(kConcreteFill);
    const float xRight = x0 + (C21 + L + C22) * s, yBottom = y0 + (C12 + C11) * s;
    // The white pen keeps the outline from looking like four solid edges; the real edges are drawn
    // over it one by one, so a missing one can show as dotted.
    c.rectangle(Px(x0), Px(y0), Px(xRight), Px(yBottom));
    c.setBrushColor(canvas::clWhite);
    c.setPenColor(canvas::clBlack);

    // 3. edges C1,1, C1,2, C2,1, C2,2
    DrawEdge(c, m.input.edgeC11Present == 1, x0, yBottom, xRight, yBottom);
    DrawEdge(c, m.input.edgeC12Present == 1, x0, y0, xRight, y0);
    DrawEdge(c, m.input.edgeC21Present == 1, x0, y0, x0, yBottom);
    DrawEdge(c, m.input.edgeC22Present == 1, xRight, y0, xRight, yBottom);
}

void BracketTopViewDrawer::DrawChannel() {
    // 4. channel body, 5. anchors
    c.setPenStyle(PenStyle::Solid);
    c.setPenWidth(1);
    c.setBrushColor(canvas::cl3DLight);
    const float w = prof[ProfileColumn::Width];
    c.rectangle(Px(xs), Px(ya - w / 2 * s), Px(xs + L * s), Px(ya + w / 2 * s));
    const float ep = prof[ProfileColumn::AnchorEndDistance];
    // Anchor 1 sits at the end distance and the others follow at equal spacing: 25 and 250 mm give
    // 25, 275 and 525 mm from the channel start.
    for (int i = 1; i <= m.input.anchorCountPerProfile[p]; ++i)
        DrawCircle(c, xs + (ep + static_cast<float>(i - 1) * m.derived.anchorSpacingPerProfile[p]) * s, ya,
                   prof[ProfileColumn::AnchorHeadDiameter] / 2 * s);

    // 6. axis 10 px beyond both ends, 7. slot
    c.setPenStyle(PenStyle::DashDot);
    // The overhang is in pixels, not millimetres, so it stays the same at every scale.
    DrawLine(c, xs - 10, ya, xs + L * s + 10, ya);
    c.setPenStyle(PenStyle::Solid);
    const float t = prof[ProfileColumn::SlotWidth];
    DrawLine(c, xs, ya - t / 2 * s, xs + L * s, ya - t / 2 * s);
    DrawLine(c, xs, ya + t / 2 * s, xs + L * s, ya + t / 2 * s);
}

void BracketTopViewDrawer::DrawPlateAndWebs() {
    // 8. base plate
    c.setBrushColor(kTeal);
    // ar1 reaches up from the axis and ar2 down. The filled plate covers the channel beneath it,
    // so it must follow DrawChannel and precede the bolts.
    c.rectangle(Px(xc - b / 2 * s), Px(ya - ar1 * s), Px(xc + b / 2 * s), Px(ya + ar2 * s));
    c.setBrushColor(canvas::clWhite);

    // 9. webs
    const float tf = m.input.fixtureThickness;
    // Variant 1 has a web along the lower edge, shown by one line at its inner face. Variant 3
    // gets no web line.
    if (v == 1) {
        DrawLine(c, xc - b / 2 * s, ya + (ar2 - tf) * s, xc + b / 2 * s, ya + (ar2 - tf) * s);
    } else if (v == 2) {
        // Each web is centred a / 2 from the plate's middle and has two faces: a = 100 and tf = 10
        // give -55, -45, 45 and 55 mm.
        for (const float dx : {-a / 2 - tf / 2, -a / 2 + tf / 2, a / 2 - tf / 2, a / 2 + tf / 2})
            DrawLine(c, xc + dx * s, ya + (ar2 - 1) * s, xc + dx * s, ya - ar1 * s);
    }
}

void BracketTopViewDrawer::DrawBolts() {
    // 10. bolts with nut, circles, thread core, groove and number
    const float r9 = bolt[BoltColumn::HalfNominalDiameter], r8 = bolt[BoltColumn::DrawingDimension];
    const float g = (r9 - r8) * s;
    for (int j = 1; j <= n; ++j) {
        // loadX counts from the channel start, not from the plate.
        const float xj = xs + m.input.loadX[static_cast<size_t>(j)] * s;
        DrawNutHexagon(c, m, xj, ya);
        DrawArcPolyline(c, xj, ya, bolt[BoltColumn::NutHeight] * s, 0, 360, 10);
        DrawArcPolyline(c, xj, ya, r9 * s, 0, 360, 10);
        DrawArcPolyline(c, xj, ya, r8 * s, -70, 200, 10);
        // The two passes mirror each other about the bolt's centre line, and together they close
        // the outline of the groove.
        for (const float q : {g, -g}) {
            c.moveTo(Px(xj), Px(ya - r9 * s));
            c.lineTo(Px(xj + q), Px(ya - r8 * s));
            c.lineTo(Px(xj + q), Px(ya + r8 * s));
            c.lineTo(Px(xj), Px(ya + r9 * s));
        }
        c.setFontColor(canvas::clBlack);
        Label number(c, m, LabelKind::Dimension, std::to_string(j), LabelList::Bracket);
        number.Draw(xj - number.width() / 2, ya + bolt[BoltColumn::HexagonSide] * s + 3, 0, j == 1 ? 9 : 0,
                    LabelPart::Bolt(xj, ya));
    }
}

float BracketTopViewDrawer::DrawLoads() {
    // 11. V_y arrow (no label here)
    const float La = m.geometry.loadArrowLength;
    c.setPenColor(canvas::clBlue);
    DrawVerticalLoadArrow(c, m, m.input.bracketVyd < 0 ? 1 : 0, xP, yP, (La + 23) * s);
    c.setPenColor(canvas::clBlack);

    // 12. V_x arrow, 13. its label
    c.setPenColor(kShearXGreen);
    // N is in millimetres and is kept after the branches, because the V_x label and the M_x symbol
    // are placed from the same point, xP + N * s.
    float N = 0;
    if (m.input.bracketVxd < 0) {
        N = Ax + 23 + La;
        DrawHorizontalLoadArrow(c, m, 0, xP + N * s, yP, N * s);
    } else {
        // b - Ax is the way from P to the plate's right edge, so the arrow reaches 23 + La mm past
        // it: b = 200, Ax = 60 and La = 50 give 213 mm, 73 mm beyond the plate.
        N = b - Ax + 23 + La;
        DrawHorizontalLoadArrow(c, m, 1, xP, yP, N * s);
    }
    c.setPenColor(canvas::clBlack);
    c.setFontColor(kShearXGreen);
    Label vx(c, m, LabelKind::Dimension, "Vxd = " + FormatLoad(m.input.bracketVxd, st) + "kN",
             LabelList::Bracket);
    const LabelPart vxArrow = LabelPart::Load(xP, yP, xP + N * s, yP, m.input.bracketVxd < 0);
    vx.Draw(xP + N * s + 5, yP - vx.height() / 2, 0, 7, vxArrow);
    const float vxHeight = vx.height();

    // 14. M_x of variant 3
    if (v == 3) {
        c.setPenColor(kShearXGreen);
        const float r = 13 * s;
        const bool positive = m.input.bracketMxd >= 0;
        DrawArcPolyline(c, xP + N * s - 2 * r, yP, r, positive ? 45.0f : 177.0f, positive ? 185.0f : 335.0f,
                        10);
        // The arc's centre is 2 r left of the V_x end point, so 3 r is the arc's leftmost point,
        // where the arrow is attached. A zero moment is drawn as positive.
        DrawVerticalLoadArrow(c, m, positive ? 0 : 1, xP + N * s - 3 * r, yP, 1.7f * 13 * s);
        c.setPenColor(canvas::clBlack);
        Label mx(c, m, LabelKind::Dimension, "Mxd = " + FormatLoad(m.input.bracketMxd, st) + "kNm",
                 LabelList::Bracket);
        // The V_x label ends half its height below yP, so starting at 0.8 leaves a gap: for 20 px,
        // 10 against 16.
        mx.Draw(xP + N * s + 5, yP + 0.8f * vxHeight, 0, 22, vxArrow);
    }

    // 15. load point
    c.setFontColor(canvas::clBlack);
    c.setBrushColor(canvas::clRed);
    // Drawn after the arrows so that the red point stays visible on top of them.
    DrawCircle(c, xP, yP, (m.viewMode == 1 ? 4 : 5) * s);
    c.setBrushColor(canvas::clWhite);
    return vxHeight;
}

// The first row lies below both the plate and the C1,1 edge, whichever reaches further, and
// vxHeight is added in pixels, unscaled. With ar2 = 150, C11 = 200, s = 0.5 and vxHeight = 20 it
// is 113 + 20 = 133 px below the axis.
void BracketTopViewDrawer::DrawDimensions(float vxHeight) {
    // 16. load distance (variants 1, 3) or web distance (variant 2) below the plate
    const float yA = ya + (26 + std::max(ar2, C11)) * s + vxHeight;
    if (v == 2) {
        DrawHorizontalDimension(c, m, 1, xc - a / 2 * s, yA, a * s);
        CentredLabel(c, m, FormatLength(a, st), xc - a / 2 * s, a * s, yA, 24);
    } else {
        DrawHorizontalDimension(c, m, 1, xc - b / 2 * s, yA, m.input.bracketAx * s);
        CentredLabel(c, m, FormatLength(m.input.bracketAx, st), xc - b / 2 * s, m.input.bracketAx * s, yA,
                     14);
    }

    // 17. plate width
    const float yb = ya - (ar1 + 120) * s;
    // The rows above the plate are 35 mm (bolt spacings), 75 mm (bracket offset) and 120 mm (plate
    // width) from its upper edge; keep them apart when moving one.
    DrawHorizontalDimension(c, m, 0, xc - b / 2 * s, yb, b * s);
    CentredLabel(c, m, FormatLength(b, st), xc - b / 2 * s, b * s, yb, 13);

    // 18. plate reach above and below the axis
    const float x1 = xc - (b / 2 + 50) * s;
    DrawVerticalDimension(c, m, 0, x1, ya - ar1 * s, ar1 * s);
    BesideLabel(c, m, FormatLength(ar1, st), x1, ya - ar1 * s, ar1 * s, 4);
    DrawVerticalDimension(c, m, 0, x1, ya, ar2 * s);
    BesideLabel(c, m, FormatLength(ar2, st), x1, ya, ar2 * s, 5);

    // 19. edge distances of the existing edges
    const float x2 = xc - (b / 2 + 100) * s;
    // The line uses the distance as drawn, the text the saved one, so the two may differ.
    if (m.input.edgeC11Present == 1) {
        DrawVerticalDimension(c, m, 0, x2, ya, C11 * s);
        BesideLabel(c, m, EdgeText(m.savedEdgeDistanceC11, m.edgeC11DrawnShortened, st), x2, ya, C11 * s, 3);
    }
    if (m.input.edgeC12Present == 1) {
        DrawVerticalDimension(c, m, 0, x2, ya - C12 * s, C12 * s);
        BesideLabel(c, m, EdgeText(m.savedEdgeDistanceC12, m.edgeC12DrawnShortened, st), x2, ya - C12 * s,
                    C12 * s, 23);
    }

    // 20. bolt spacings chained from bolt 1, and bolt 1 from the plate's left edge
    const float ys = ya - (ar1 + 35) * s;
    const float x1b = xs + m.input.loadX[1] * s;
    float from = x1b;
    // Each spacing starts where the last one ended: loadX of 100, 250 and 450 gives 150 and 200.
    // With a single bolt the body does not run and this row stays empty.
    for (int k = 1; k < n; ++k) {
        const float spacing =
            m.input.loadX[static_cast<size_t>(k + 1)] - m.input.loadX[static_cast<size_t>(k)];
        DrawHorizontalDimension(c, m, 0, from, ys, spacing * s);
        CentredLabel(c, m, FormatLength(spacing, st), from, spacing * s, ys, k == 1 ? 8 : 0);
        from += spacing * s;
        if (k == 1 && m.input.bracketBoltX[1] > 0) {
            const float bx = m.input.bracketBoltX[1];
            // Going back bx from bolt 1 lands exactly on plateLeft.
            DrawHorizontalDimension(c, m, 0, x1b - bx * s, ys, bx * s);
            CentredLabel(c, m, FormatLength(bx, st), x1b - bx * s, bx * s, ys, 0);
        }
    }

    // 21. the bracket's offset along the channel, variant 3 before a calculation
    if (v == 3 && m.design.results.hasValidResults == 0) {
        const float yx = ya - (ar1 + 75) * s;
        // A negative offset starts left of the channel and ends at its start: -80 mm at s = 0.5
        // runs from xs - 40 to xs. The length is always positive, while the text keeps the sign.
        const float start = xs + std::min(m.input.bracketX, 0.0f) * s;
        DrawHorizontalDimension(c, m, 0, start, yx, std::fabs(m.input.bracketX) * s);
        Label offset(c, m, LabelKind::Dimension, FormatLength(m.input.bracketX, st), LabelList::Bracket);
        // The text is centred only on a positive offset longer than itself; otherwise it goes 2 px
        // left of the line. 100 mm at s = 0.5 is 50 px, enough for a 40 px text but not for 60 px.
        const bool inside = m.input.bracketX > 0 && std::fabs(m.input.bracketX) * s > offset.width();
        offset.Draw(inside ? start + m.input.bracketX / 2 * s - offset.width() / 2
                           : start - offset.width() - 2,
                    yx - offset.height() - 3, 0, 19,
                    LabelPart::Dimension(start, yx, start + std::fabs(m.input.bracketX) * s, yx));
    }
}

// Runs last and leaves the pen red and dotted.
void BracketTopViewDrawer::DrawCompressionZone(const BracketOutline& outline) {
    // 23. the compression zone under the plate, in the contact plate's frame (y up)
    if (outline.points.empty()) return;
    c.setPenWidth(1);
    c.setPenStyle(PenStyle::Dot);
    c.setPenColor(canvas::clRed);
    // Lines up bolt 1 of the analysis with bolt 1 of the drawing: C21 = 100, loadX[1] = 150 and
    // firstBoltX = 40 put the frame's origin 210 mm right of x0.
    const float X0 = x0 + (C21 + m.input.loadX[1] - outline.firstBoltX) * s;
    // The origin is the contact plate's C1,1 edge, below the axis on screen, so py is subtracted
    // to move towards C1,2.
    const float Y0 = y0 + (C12 + outline.boltLineHeight) * s;
    bool first = true;
    // The outline already repeats its first corner, so no closing line is added.
    for (const auto& [px, py] : outline.points) {
        const int x = Px(X0 + px * s), y = Px(Y0 - py * s);
        if (first)
            c.moveTo(x, y);
        else
            c.lineTo(x, y);
        first = false;
    }
}

} // namespace

void DrawBracketTopView(Canvas& c, ViewInput& m, const ViewSettings& st, float x0, float y0,
                        const BracketOutline& outline) {
    // Scale and positions are fixed here, so m.viewScale and the drawn edge distances must be set
    // before this call.
    BracketTopViewDrawer view(c, m, st, x0, y0);
    view.DrawCaption();
    view.DrawMemberAndEdges();
    view.DrawChannel();
    view.DrawPlateAndWebs();
    view.DrawBolts();
    const float vxHeight = view.DrawLoads();
    view.DrawDimensions(vxHeight);
    view.DrawSlidingRangeBelowAxis();
    view.DrawCompressionZone(outline);
}

} // namespace drawing
