/*
 * Supplies the drawing primitives, table lookups and label bookkeeping on which the reinforcement
 * drawings rest. Shapes go to the page that is current at the moment of the call, texts travel
 * through the shared memo fields of the layout, and one routine draws the dimension lines of both
 * directions by swapping its axes. Millimetre lengths are scaled by s_, but the dimension lines
 * read the layout's scale themselves, so a changed s_ leaves their ticks and dots as they were. A
 * drawing calls labelsFrom() before it adds anything and passes the result to clearLabels() once
 * it is complete.
 */
#include "report/ReinforcementSketch.h"

#include <cmath>
#include <stdexcept>

#include "model/Document.h"
#include "report/ReportDrawing.h"
#include "report/ReportNumberFormat.h"
#include "report/ReportPageEngine.h"
#include "report/ReportPanelState.h"
#include "report/ReportSketch.h"

using namespace printdoc;

namespace {
// Font size of every label of the two drawings.
constexpr int32_t kLabelFontSize = 10;
} // namespace

ReinforcementSketch::ReinforcementSketch(ReportDrawing& drawing, const ReportPanelState& panel)
    : d_(drawing), m_(drawing.model), layout_(drawing.engine.layout), panel_(panel),
      s_(drawing.engine.layout.reinforcementSketchScale) {}

size_t ReinforcementSketch::profile() const {
    // Tested before the cast, because a negative index would turn into a huge size_t. The index is
    // used as it stands, so row 0 of the tables is not reached from here.
    if (m_.input.profileIndex < 1 || m_.input.profileIndex > 10)
        throw std::out_of_range("profile index outside 1..10");
    return static_cast<size_t>(m_.input.profileIndex);
}

// The value comes back unscaled, so a length needs L() around it. The row is checked by profile();
// the column is not checked.
float ReinforcementSketch::P(int column) const {
    return m_.catalog.profileTable[profile()][static_cast<size_t>(column)];
}

ReinforcementSketch::Hangers ReinforcementSketch::hangers() const {
    const size_t p = profile();
    // Filled by position, so the order must match the fields of Hangers. The count stays unscaled;
    // form 1 means hooked.
    return {L(m_.input.tensionStirrupDiameters[p]), m_.input.tensionStirrupCounts[p],
            L(m_.input.tensionLegLengths[p]),       L(m_.design.calc.hefPerProfile[p]),
            L(m_.geometry.reinforcementDrawOffset), L(m_.geometry.reinforcementDrawGap),
            m_.input.tensionStirrupForms[p] == 1};
}

// ---- Objects ----------------------------------------------------------------------------------------

void ReinforcementSketch::line(float x1, float y1, float x2, float y2) {
    // ReportDrawing takes a start point and an extent: (10, 20) to (10, 50) is passed on as 10,
    // 20, 0, 30.
    d_.line(d_.currentPage(), x1, y1, x2 - x1, y2 - y1);
}

void ReinforcementSketch::styledLine(float x1, float y1, float x2, float y2, double width, int style,
                                     uint32_t colour) {
    // Style numbers other than 2, 3 and 4 stay solid.
    LineStyle s = LineStyle::Solid;
    if (style == 2) s = LineStyle::Dot;
    if (style == 3) s = LineStyle::DashDot;
    if (style == 4) s = LineStyle::Dash;
    d_.line(d_.currentPage(), x1, y1, x2 - x1, y2 - y1, colour, width, s);
}

void ReinforcementSketch::greyDot(float cx, float cy, float r) {
    d_.shape(d_.currentPage(), ShapeKind::Ellipse, cx - r, cy - r, 2 * r, 2 * r, kMedGray);
}

void ReinforcementSketch::mandrel(float cx, float cy, float r) {
    ShapeObject s;
    s.kind = ShapeKind::Ellipse;
    s.bounds = {cx - r, cy - r, 2 * r, 2 * r};
    s.frameStyle = LineStyle::DashDotDot;
    s.frameColor = kBlue;
    d_.engine.document().add(d_.currentPage(), std::move(s));
}

void ReinforcementSketch::label(const std::string& text, float left, float top, bool rotated) {
    // The memo call takes no arguments, so the fields must be set first; they keep these values
    // afterwards. Positions lose their fraction: top 250.7 with a band offset of 100 gives 150.
    layout_.memoLeft = static_cast<int32_t>(std::trunc(left));
    layout_.memoTop = static_cast<int32_t>(std::trunc(top - static_cast<float>(layout_.labelBandOffset)));
    layout_.fontSize = kLabelFontSize;
    layout_.memoText = text;
    if (rotated)
        d_.engine.AddRotatedMemo();
    else
        d_.engine.AddMemo();
}

ReinforcementSketch::LabelsFrom ReinforcementSketch::labelsFrom() const {
    const Band* band = d_.engine.contentBand;
    // Counts rather than pointers, so they stay usable while the lists grow.
    return {d_.currentPage().objects.size(), band ? band->objects.size() : 0};
}

void ReinforcementSketch::clearLabels(const LabelsFrom& from) {
    // The counts in `from` belong to the page and band that were current when they were taken, so
    // neither may change in between. Without a content band nothing is moved.
    if (Band* band = d_.engine.contentBand)
        SeparateBandLabels(d_.engine, d_.currentPage(), from.objects, *band, from.labels);
}

std::string ReinforcementSketch::wholeNumber(float value) const {
    return reportF(value, 5, 0, panel_.decimalSeparator());
}

// ---- Primitives -------------------------------------------------------------------------------------

void ReinforcementSketch::DrawArc(float step, float endAngle, float startAngle, float radius, float centreY,
                                  float centreX) {
    d_.DrawArc(step, endAngle, startAngle, radius, centreY, centreX);
}

void ReinforcementSketch::DrawFirstPageArc(float step, float endAngle, float startAngle, float radius,
                                           float centreY, float centreX) {
    d_.DrawFirstPageArc(step, endAngle, startAngle, radius, centreY, centreX);
}

void ReinforcementSketch::DrawDimensionX(int32_t flag, float length, float y, float x) {
    dimension(false, flag, length, y, x);
}

void ReinforcementSketch::DrawDimensionY(int32_t flag, float length, float y, float x) {
    dimension(true, flag, length, y, x);
}

// Extension lines across the dimension line at both ends (the longer part after it for flag 0), the
// dimension line with its overshoot, and the two end dots. The horizontal one is shorter on both
// counts: extension parts 0.3 and 0.5 of the extension length, overshoot 0.2; the vertical one 0.4 and
// 0.6, overshoot 0.3.
void ReinforcementSketch::dimension(bool vertical, int32_t flag, float length, float y, float x) {
    const float LS = m_.geometry.dimExtLineLength * layout_.reinforcementSketchScale;
    const float shortPart = (vertical ? 0.4f : 0.3f) * LS, longPart = (vertical ? 0.6f : 0.5f) * LS;
    // With a scaled extension length of 10 and flag 0, a horizontal dimension reaches 3 above and
    // 5 below its line; any other flag swaps the two.
    const float before = flag != 0 ? longPart : shortPart, after = flag != 0 ? shortPart : longPart;
    const float over = (vertical ? 0.3f : 0.2f) * LS;
    const float r = 0.7f * m_.geometry.dimDotRadius * layout_.reinforcementSketchScale;
    Page& page = d_.currentPage();
    // (along, across) to page coordinates.
    auto at = [&](float along, float across) {
        // A negative `across` therefore lies above a horizontal line and to the left of a vertical
        // one.
        return vertical ? std::pair<float, float>{x + across, y + along}
                        : std::pair<float, float>{x + along, y + across};
    };
    auto segment = [&](float a1, float c1, float a2, float c2) {
        const auto [x1, y1] = at(a1, c1);
        const auto [x2, y2] = at(a2, c2);
        d_.line(page, x1, y1, x2 - x1, y2 - y1, kBlue);
    };
    segment(0, -before, 0, after);
    segment(length, -before, length, after);
    segment(-over, 0, length + over, 0);
    for (float along : {0.0f, length}) {
        const auto [cx, cy] = at(along, 0);
        d_.shape(page, ShapeKind::Ellipse, cx - r, cy - r, 2 * r, 2 * r, kMedGray, kBlue);
    }
}
