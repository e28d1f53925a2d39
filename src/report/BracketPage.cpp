#include "report/BracketPage.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "model/Document.h"
#include "model/ViewInput.h"
#include "report/ReportDrawing.h"
#include "report/ReportNumberFormat.h"
#include "report/ReportPageEngine.h"
#include "report/ReportSketch.h"
#include "texts/ReportTexts.h"
#include "texts/TextTable.h"

using namespace printdoc;

namespace {

// Edges across the channel are drawn at most this far, or 50 mm beyond the plate where it reaches
// further: the page is scaled for 150 mm.
constexpr float kBracketEdgeDrawLimit = 150;
constexpr float kBeyondPlate = 50;

size_t checkedIndex(int32_t index, size_t size, const char* what) {
    if (index < 1 || static_cast<size_t>(index) >= size)
        throw std::out_of_range(std::string("bracket page: ") + what);
    return static_cast<size_t>(index);
}

} // namespace

BracketPage::BracketPage(ReportDrawing& drawing, const BracketPageTexts& texts_, float x0, float y0)
    : d(drawing), m(drawing.model), texts(texts_), page(drawing.pageNamed(kSecondPageName)),
      s(drawing.sketchScale), X0(x0), Y0(y0) {}

void BracketPage::computeLoadOffsets() {
    loadOffsetX = m.input.bracketVariant == 2 ? m.input.bracketB / 2 : m.input.bracketAx;
    loadOffsetY = m.input.bracketVariant == 1   ? 0.0f
                  : m.input.bracketVariant == 2 ? m.input.bracketAr1 + m.input.bracketAr2 - m.input.bracketAy
                                                : m.input.bracketAy;
    loadOffsetZ = m.input.bracketVariant == 3 ? m.input.fixtureThickness : m.input.bracketAz;
}

void BracketPage::capEdgesAcrossChannel() {
    auto cap = [&](float& drawn, float real, int32_t present, float plateExtent) {
        std::string text = lengthText(real);
        const float limit = std::max(kBracketEdgeDrawLimit, plateExtent + kBeyondPlate);
        if (present == 1 && drawn > limit) {
            drawn = limit;
            text += "*";
        }
        return text;
    };
    // The real values: what the model held before the dispatcher shortened its copy.
    const float realC11 = m.edgeC11DrawnShortened == 1 ? m.savedEdgeDistanceC11 : m.input.edgeDistanceC11;
    const float realC12 = m.edgeC12DrawnShortened == 1 ? m.savedEdgeDistanceC12 : m.input.edgeDistanceC12;
    c11Label = cap(m.input.edgeDistanceC11, realC11, m.input.edgeC11Present, m.input.bracketAr2);
    c12Label = cap(m.input.edgeDistanceC12, realC12, m.input.edgeC12Present, m.input.bracketAr1);
}

void BracketPage::line(float left, float top, float width, float height, LineStyle style, double lineWidth,
                       Color colour) {
    d.line(page, left, top, width, height, colour, lineWidth, style);
}

void BracketPage::rect(float left, float top, float width, float height, Color fill, Color frame) {
    d.shape(page, ShapeKind::Rectangle, left, top, width, height, fill, frame);
}

void BracketPage::ellipse(float left, float top, float width, float height, std::optional<Color> fill) {
    ShapeObject e;
    e.kind = ShapeKind::Ellipse;
    e.bounds = {left, top, width, height};
    e.fill = fill;
    d.engine.document().add(page, std::move(e));
}

void BracketPage::edge(bool present, float left, float top, float width, float height) {
    if (present)
        line(left, top, width, height, LineStyle::Solid, 2);
    else
        line(left, top, width, height, LineStyle::Dash, 1);
}

std::pair<float, float> BracketPage::measure(const std::string& text, int32_t size) {
    const ReportDrawing::TextSize extent = d.MeasureText(size, kDrawingFontName, text);
    return {extent.width, extent.height};
}

void BracketPage::label(const std::string& text, int32_t size, Color colour, int rotation, float left,
                        float top, float width, float height) {
    d.label(page, text, size, colour, rotation, left, top, width, height);
}

std::string BracketPage::lengthText(float value) const {
    return d.lengthText(value);
}

std::string BracketPage::loadText(const std::string& name, float value, const std::string& unit) const {
    return name + reportF(value, 6, 2, d.decimalSeparator) + unit;
}

size_t BracketPage::profile() const {
    return checkedIndex(m.input.profileIndex, m.catalog.profileTable.size(), "profile");
}
size_t BracketPage::boltSize() const {
    return checkedIndex(m.input.boltSizePerProfile[profile()], m.catalog.boltDimensionTable.size(),
                        "bolt size");
}
size_t BracketPage::group() const {
    return checkedIndex(m.derived.profileGroup, m.catalog.boltHeadTable.size(), "profile group");
}
float BracketPage::P(int column) const {
    return m.catalog.profileTable[profile()][static_cast<size_t>(column)];
}
float BracketPage::B(int column) const {
    return m.catalog.boltDimensionTable[boltSize()][static_cast<size_t>(column)];
}
float BracketPage::K(int column) const {
    return m.catalog.boltHeadTable[group()][static_cast<size_t>(column)];
}

namespace {

// The top view and the section of the bracket's variant.
void drawViews(BracketPage& page) {
    DrawBracketTopView(page);
    if (page.m.input.bracketVariant == 1 || page.m.input.bracketVariant == 3) DrawSlabBracketSection(page);
    if (page.m.input.bracketVariant == 2) DrawFrontFaceBracketSection(page);
}

// How far above the footer's top rule the views end at the least.
constexpr double kGapAboveFooter = 3;
// How often views that reach into the footer or past the right margin are drawn again, smaller.
constexpr int kViewFitAttempts = 24;

// The views are drawn at the channel sketch's scale. A tall bracket (a long overhang, a thick member,
// long edges) reaches past the footer's top at that scale, a long one past the right margin: such views
// are drawn again at a smaller scale, centred on the page as the sketch centres the member, until their
// lowest and rightmost reach (lines, shapes and the printed glyphs of their labels) end above the
// footer and inside the margin. Views that fit are left as drawn.
void fitViewsOnPage(BracketPage& page, size_t first, float y0) {
    ReportPageEngine& engine = page.d.engine;
    if (!engine.canMeasure()) return;
    const Band* footer = nullptr;
    for (const auto& band : page.page.bands)
        if (band->kind == BandKind::PageFooter) footer = band.get();
    if (!footer) return;
    const double bottomLimit = footer->bounds.top - kGapAboveFooter;
    const double pageWidth = engine.currentPageWidth();
    const double rightLimit = pageWidth - engine.layout.rightReserve;
    const double centre = pageWidth / 2;
    const float memberLength =
        page.m.input.edgeDistanceC21 + page.m.input.channelLength + page.m.input.edgeDistanceC22;

    DrawnReach reach = DrawnExtent(engine, page.page, first);
    for (int attempt = 0;
         attempt < kViewFitAttempts && (reach.bottom > bottomLimit || reach.right > rightLimit); ++attempt) {
        // What reaches below y0 and right of the centre shrinks nearly in proportion with the scale (the
        // labels and arrow heads keep their size): each try takes the proportion that would just fit.
        double ratio = 1;
        if (reach.bottom > bottomLimit && reach.bottom > y0)
            ratio = std::min(ratio, (bottomLimit - y0) / (reach.bottom - y0));
        if (reach.right > rightLimit && reach.right > centre)
            ratio = std::min(ratio, (rightLimit - centre) / (reach.right - centre));
        // Shrinks by at least a hundredth each time, by at most a half.
        const float scale = page.s * static_cast<float>(std::clamp(ratio, 0.5, 0.99));
        page.page.objects.erase(page.page.objects.begin() + static_cast<std::ptrdiff_t>(first),
                                page.page.objects.end());
        page.s = page.d.sketchScale = scale;
        page.X0 = static_cast<float>((pageWidth - memberLength * scale) / 2);
        page.Y0 = y0;
        page.drawingBottom = 0;
        drawViews(page);
        reach = DrawnExtent(engine, page.page, first);
    }
}

} // namespace

void WriteBracketPage(ReportDrawing& drawing, const BracketPageTexts& texts, float x0, float y0,
                      bool fitToPage) {
    BracketPage page(drawing, texts, x0, y0);
    page.capEdgesAcrossChannel();
    page.computeLoadOffsets();
    const size_t first = page.page.objects.size();
    drawViews(page);
    if (fitToPage) fitViewsOnPage(page, first, y0);
    WriteBracketInputData(page);
}

std::string bracketNotConvergedText(int32_t languageIndex) {
    return reportWindowText(languageIndex, "bracketNotConvergedText");
}
