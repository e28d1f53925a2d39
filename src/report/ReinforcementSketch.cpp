#include "report/ReinforcementSketch.h"

#include <cmath>
#include <stdexcept>

#include "model/ProjectModel.h"
#include "report/ReportDrawing.h"
#include "report/ReportNumberFormat.h"
#include "report/ReportPageEngine.h"
#include "report/ReportPanelState.h"

using namespace printdoc;

namespace {
// Font size of every label of the two drawings.
constexpr int32_t kLabelFontSize = 10;
} // namespace

ReinforcementSketch::ReinforcementSketch(ReportDrawing& drawing, const ReportPanelState& panel)
    : d_(drawing), m_(drawing.model), layout_(drawing.engine.layout), panel_(panel),
      s_(drawing.engine.layout.reinforcementSketchScale) {}

size_t ReinforcementSketch::profile() const {
    if (m_.profileIndex < 1 || m_.profileIndex > 10) throw std::out_of_range("profile index outside 1..10");
    return static_cast<size_t>(m_.profileIndex);
}

float ReinforcementSketch::P(int column) const {
    return m_.profileTable[profile()][static_cast<size_t>(column)];
}

// ---- Objects ----------------------------------------------------------------------------------------

void ReinforcementSketch::line(float x1, float y1, float x2, float y2) {
    d_.line(d_.currentPage(), x1, y1, x2 - x1, y2 - y1);
}

void ReinforcementSketch::styledLine(float x1, float y1, float x2, float y2, double width, int style,
                                     uint32_t colour) {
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
    layout_.memoLeft = static_cast<int32_t>(std::trunc(left));
    layout_.memoTop = static_cast<int32_t>(std::trunc(top - static_cast<float>(layout_.labelBandOffset)));
    layout_.fontSize = kLabelFontSize;
    layout_.memoText = text;
    if (rotated)
        d_.engine.AddRotatedMemo();
    else
        d_.engine.AddMemo();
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
    const float S = layout_.reinforcementSketchScale;
    const float L = m_.dimExtLineLength, R = m_.dimDotRadius;
    const float up = (flag != 0 ? 0.5f : 0.3f) * L * S;
    const float down = (flag != 0 ? 0.3f : 0.5f) * L * S;
    const float over = 0.2f * L * S;
    const float r = 0.7f * R * S;
    Page& page = d_.currentPage();
    d_.line(page, x, y - up, 0, up + down, kBlue);
    d_.line(page, x + length, y - up, 0, up + down, kBlue);
    d_.line(page, x - over, y, length + 2 * over, 0, kBlue);
    d_.shape(page, ShapeKind::Ellipse, x - r, y - r, 2 * r, 2 * r, kMedGray, kBlue);
    d_.shape(page, ShapeKind::Ellipse, x + length - r, y - r, 2 * r, 2 * r, kMedGray, kBlue);
}

void ReinforcementSketch::DrawDimensionY(int32_t flag, float length, float y, float x) {
    const float S = layout_.reinforcementSketchScale;
    const float L = m_.dimExtLineLength, R = m_.dimDotRadius;
    const float left = (flag != 0 ? 0.6f : 0.4f) * L * S;
    const float right = (flag != 0 ? 0.4f : 0.6f) * L * S;
    const float over = 0.3f * L * S;
    const float r = 0.7f * R * S;
    Page& page = d_.currentPage();
    d_.line(page, x - left, y, left + right, 0, kBlue);
    d_.line(page, x - left, y + length, left + right, 0, kBlue);
    d_.line(page, x, y - over, 0, length + 2 * over, kBlue);
    d_.shape(page, ShapeKind::Ellipse, x - r, y - r, 2 * r, 2 * r, kMedGray, kBlue);
    d_.shape(page, ShapeKind::Ellipse, x - r, y + length - r, 2 * r, 2 * r, kMedGray, kBlue);
}
