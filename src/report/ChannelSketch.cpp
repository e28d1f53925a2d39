#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "model/Document.h"
#include "model/ReinforcementGeometry.h"
#include "model/RulesMember.h"
#include "model/ViewInput.h"
#include "platform/printdoc/TextMarkup.h"
#include "report/ReportDrawing.h"
#include "report/ReportPageEngine.h"
#include "report/ReportPanelState.h"
#include "report/ReportSketch.h"

using namespace printdoc;

namespace {

constexpr int32_t kSketchFontSize = 8;
constexpr int32_t kTitleFontSize = kSketchFontSize + 3;

size_t profileSlot(const ViewInput& m) {
    if (m.input.profileIndex < 1 || m.input.profileIndex > 10)
        throw std::out_of_range("profile index outside 1..10");
    return static_cast<size_t>(m.input.profileIndex);
}

size_t loadSlot(int32_t j) {
    if (j < 1 || j > kMaxLoads) throw std::out_of_range("load number outside 1..50");
    return static_cast<size_t>(j);
}

// The sketch's view of the drawn model: the symbols the drawing uses, in mm unless stated.
struct Geometry {
    explicit Geometry(const ViewInput& m)
        : p(profileSlot(m)), c21(m.input.edgeDistanceC21), c22(m.input.edgeDistanceC22),
          c12(m.input.edgeDistanceC12), c11(m.input.edgeDistanceC11), t(m.input.memberThickness),
          L(m.input.channelLength), n(m.input.anchorCountPerProfile[p]),
          spacing(m.derived.anchorSpacingPerProfile[p]), columns(m.catalog.profileTable[p]) {
        if (n < 0 || n > kMaxLoads) throw std::out_of_range("anchor count outside 0..50");
    }
    float P(int column) const { return columns[static_cast<size_t>(column)]; }
    size_t p;
    float c21, c22, c12, c11, t, L;
    int32_t n;
    float spacing;
    std::array<float, kProfileTableColumns> columns; // profileTable[p]
};

// The span between a dimension's ends along its line.
struct DimensionSpan {
    double from = 0, to = 0;
};

double SeparateSketchLabels(const ReportPageEngine& engine, Page& page, size_t first, double roomBelow,
                            const std::vector<size_t>& kept, const std::vector<size_t>& crowdedRows,
                            const std::vector<size_t>& dimensionLabels,
                            const std::vector<DimensionSpan>& spans);
Rect printedBox(const ReportPageEngine& engine, const TextObject& t);

// The long report leaves the sketch a wider gap below the input data than the capacity table does;
// of it the sketch takes up to this much where its labels need room below the drawing.
constexpr double kRoomAboveLongReportSketch = 30;

// How far above the box of the long report's result line (kResultLineY) the sketch's labels end: a
// label reaching down to the line's glyphs (a few units below its box's top) reads as part of it.
constexpr double kGapAboveResultLine = 1;

// A dimension's label moved along its dimension's line keeps its box within this of the dimension's ends.
// The drawing itself sets the label of a dimension shorter than the label (the channel height, a thin
// fixture) 3 beyond the dimension's end; about a label's thickness further it still reads as that end's,
// farther it reads as the length of whatever it stands beside.
constexpr double kBesideDimension = 12;

// Labels keep this far from each other's boxes (and from the texts beside the drawing): closer,
// neighbouring load labels read as one run of text.
constexpr double kLabelGap = 2;

class ChannelSketch {
public:
    ChannelSketch(ReportDrawing& d, const ReportSketchState& state, const ReportPanelState& panel, float x0,
                  float y0)
        : d_(d), m_(d.model), state_(state), panel_(panel), g_(m_), s_(d.sketchScale), x0_(x0), y0_(y0),
          page_(d.pageNamed(kFirstPageName)) {}

    void draw() {
        const size_t first = page_.objects.size();
        faceView();
        depthView();
        thinOutLoadLabels();
        // Labels that need room below the drawing (a tension label moved below the dimension line of
        // the load positions) lift the whole sketch, into the gap above it.
        const bool table = d_.engine.frame.reportTableMode == 1;
        const double room = table ? 0 : kRoomAboveLongReportSketch;
        double lift = SeparateSketchLabels(d_.engine, page_, first, room, keptLabels_, crowdedLabels_,
                                           dimensionLabels_, dimensionSpans_);
        // The result line follows below the sketch: a label hanging down to it (a tension label below
        // the load positions' dimension line, longer for a negative force) lifts the sketch clear of it.
        if (!table && d_.engine.contentBand && d_.engine.canMeasure()) {
            const double limit = d_.engine.contentBand->bounds.top + kResultLineY - kGapAboveResultLine;
            for (size_t i = first; i < page_.objects.size(); ++i)
                if (const auto* t = std::get_if<TextObject>(&page_.objects[i])) {
                    const Rect box = printedBox(d_.engine, *t);
                    lift = std::max(lift, box.top + box.height - limit);
                }
        }
        if (lift > 0)
            for (size_t i = first; i < page_.objects.size(); ++i)
                std::visit([&](auto& o) { o.bounds.top -= lift; }, page_.objects[i]);
    }

private:
    // ---- Objects ----
    void rect(float left, float top, float width, float height, Color fill, bool whiteFrame) {
        d_.shape(page_, ShapeKind::Rectangle, left, top, width, height, fill, whiteFrame ? kWhite : kBlack);
    }
    void line(float left, float top, float width, float height, LineStyle style = LineStyle::Solid,
              double lineWidth = 1, Color colour = kBlack) {
        d_.line(page_, left, top, width, height, colour, lineWidth, style);
    }
    // A member edge: solid of width 2 when it exists, dashed when it does not.
    void edge(bool present, float left, float top, float width, float height) {
        if (present)
            line(left, top, width, height, LineStyle::Solid, 2);
        else
            line(left, top, width, height, LineStyle::Dash, 1);
    }
    // Measures the text at its size and adds the margins; returns (w, h).
    std::pair<float, float> measure(const std::string& text, int32_t size, float marginW, float marginH) {
        ReportDrawing::TextSize extent = d_.MeasureText(size, kDrawingFontName, text);
        extent.width += marginW;
        extent.height += marginH;
        return {extent.width, extent.height};
    }
    void text(const std::string& t, int32_t size, int rotation, float left, float top, float width,
              float height) {
        d_.label(page_, t, size, kBlack, rotation, left, top, width, height);
    }
    // A dimension's label, with the span between the dimension's ends along its line (page coordinates,
    // down a turned label's line, across a level one's): the label is moved only where it stays beside it.
    void dimensionText(const std::string& t, int rotation, float left, float top, float width, float height,
                       float from, float to) {
        text(t, kSketchFontSize, rotation, left, top, width, height);
        dimensionLabels_.push_back(page_.objects.size() - 1);
        dimensionSpans_.push_back({std::min(from, to), std::max(from, to)});
    }
    std::string shortenedLabel(float realValue, int32_t shortened) const {
        return d_.lengthText(realValue) + (shortened == 1 ? "*" : "");
    }
    // A horizontal dimension with its label centred above the line.
    void horizontalDimension(int32_t side, float x, float y, float length, const std::string& label,
                             float marginH = 5, float shift = 0) {
        d_.DrawHorizontalDimension(Page1, side, x, y, length);
        const auto [w, h] = measure(label, kSketchFontSize, 10, marginH);
        dimensionText(label, 0, x + length / 2 - w / 2 + shift, y - h, w, h, x, x + length);
    }
    // A vertical dimension with its turned label left of the line, centred on it less `raise`.
    void verticalDimension(float x, float y, float length, const std::string& label, float raise) {
        d_.DrawVerticalDimension(Page1, 0, x, y, length);
        const auto [w, h] = measure(label, kSketchFontSize, 5, 5);
        dimensionText(label, 90, x - h, y + length / 2 - w / 2 - raise, h, w, y, y + length);
    }
    float anchorX(int32_t i) const {
        return x0_ + (g_.c21 + g_.P(3)) * s_ + static_cast<float>(i - 1) * g_.spacing * s_;
    }
    float loadX(int32_t j) const { return x0_ + (g_.c21 + m_.input.loadX[loadSlot(j)]) * s_; }
    // The first and the last load and the governing one keep their labels however crowded the loads.
    bool keptLoad(int32_t j) const {
        return j == 1 || j == m_.input.loadCount || j == m_.design.results.decisiveLoadPoint[g_.p];
    }
    // Notes the labels of load j in `view` (0 face, 1 depth), drawn from page object `from` on: the
    // turned ones for thinning out, all of a kept load's for placing first.
    void keepLabels(int32_t j, size_t from, int view) {
        LoadLabels turned{view, j, {}};
        for (size_t i = from; i < page_.objects.size(); ++i)
            if (const auto* t = std::get_if<TextObject>(&page_.objects[i])) {
                if (keptLoad(j)) keptLabels_.push_back(i);
                if (t->rotation == 90 && t->font.color != kBlack) turned.objects.push_back(i);
            }
        if (!turned.objects.empty()) loadLabels_.push_back(std::move(turned));
    }
    // Thins out the turned load labels of each view where the loads stand closer than their labels
    // are thick: walking along the channel, a load's labels are left out when they would come within
    // kLabelGap of the labels before them, unless the load is kept (then the load before gives way).
    // The labels left move only along their own arrows (SeparateLabels); the loads' values are all
    // listed in the load table.
    void thinOutLoadLabels() {
        if (!d_.engine.canMeasure()) return;
        struct Span {
            const LoadLabels* load;
            double left, right;
        };
        std::vector<size_t> dropped;
        for (const int view : {0, 1}) {
            std::vector<Span> spans;
            for (const LoadLabels& l : loadLabels_) {
                if (l.view != view) continue;
                double left = 0, right = 0;
                for (size_t k = 0; k < l.objects.size(); ++k) {
                    const Rect b = printedBox(d_.engine, std::get<TextObject>(page_.objects[l.objects[k]]));
                    left = k == 0 ? b.left : std::min(left, b.left);
                    right = k == 0 ? b.left + b.width : std::max(right, b.left + b.width);
                }
                spans.push_back({&l, left, right});
            }
            std::stable_sort(spans.begin(), spans.end(),
                             [](const Span& a, const Span& b) { return a.left < b.left; });
            std::vector<Span> shown;
            const auto drop = [&](const Span& sp) {
                dropped.insert(dropped.end(), sp.load->objects.begin(), sp.load->objects.end());
            };
            for (const Span& sp : spans) {
                const bool kept = keptLoad(sp.load->j);
                const auto tooClose = [&] {
                    return !shown.empty() && sp.left < shown.back().right + kLabelGap;
                };
                while (kept && tooClose() && !keptLoad(shown.back().load->j)) {
                    drop(shown.back());
                    shown.pop_back();
                }
                if (kept || !tooClose())
                    shown.push_back(sp);
                else
                    drop(sp);
            }
            if (shown.size() < spans.size())
                for (const Span& sp : shown)
                    crowdedLabels_.insert(crowdedLabels_.end(), sp.load->objects.begin(),
                                          sp.load->objects.end());
        }
        if (dropped.empty()) return;
        std::sort(dropped.begin(), dropped.end());
        // The places of the labels left after the erasing.
        for (std::vector<size_t>* places : {&keptLabels_, &crowdedLabels_, &dimensionLabels_})
            for (size_t& i : *places)
                i -= static_cast<size_t>(std::lower_bound(dropped.begin(), dropped.end(), i) -
                                         dropped.begin());
        for (auto it = dropped.rbegin(); it != dropped.rend(); ++it)
            page_.objects.erase(page_.objects.begin() + static_cast<std::ptrdiff_t>(*it));
    }
    int32_t loadCount() const {
        if (m_.input.loadCount < 0 || m_.input.loadCount > kMaxLoads)
            throw std::out_of_range("load count outside 0..50");
        return m_.input.loadCount;
    }

    // ---- Face view ----
    void faceView() {
        const float W = (g_.c21 + g_.L + g_.c22) * s_;
        const float Hf = (g_.c12 + g_.c11) * s_;
        y1_ = y0_ + kSketchFontSize + 10;
        const float ya = y1_ + g_.c12 * s_;
        const float xc = x0_ + g_.c21 * s_;

        title(m_.input.bracketVariant == 0 ? m_.geometry.captionFrontView : m_.geometry.captionTopView, y0_);
        rect(x0_, y1_, W, Hf, kConcreteGrey, true);
        edge(m_.input.edgeC11Present == 1, x0_, y1_ + Hf, W, 0);
        edge(m_.input.edgeC12Present == 1, x0_, y1_, W, 0);
        endEdges(y1_, Hf, W);
        rect(xc, y1_ + (g_.c12 - g_.P(1) / 2) * s_, g_.L * s_, g_.P(1) * s_, kChannelLight, false);
        line(xc, y1_ + (g_.c12 - g_.P(12) / 2) * s_, g_.L * s_, 0);
        line(xc, y1_ + (g_.c12 + g_.P(12) / 2) * s_, g_.L * s_, 0);
        const float r = std::trunc(g_.P(7) / 2 * s_);
        for (int32_t i = 1; i <= g_.n; ++i)
            d_.shape(page_, ShapeKind::Ellipse, anchorX(i) - r, ya - r, 2 * r, 2 * r, kMedGray);
        if (m_.input.edgeReinforcementKind == 4) weldedBarsInFace(ya);
        line(xc, ya, g_.L * s_, 0, LineStyle::DashDot);

        // Lengths along the channel.
        const float yd = ya - 60 * s_;
        if (m_.input.edgeC21Present == 1)
            horizontalDimension(0, x0_, yd, g_.c21 * s_,
                                shortenedLabel(m_.savedEdgeDistanceC21, m_.edgeC21DrawnShortened));
        horizontalDimension(0, xc, yd, g_.L * s_, d_.lengthText(m_.input.channelLength));
        if (m_.input.edgeC22Present == 1)
            horizontalDimension(0, x0_ + (g_.c21 + g_.L) * s_, yd, g_.c22 * s_,
                                shortenedLabel(m_.savedEdgeDistanceC22, m_.edgeC22DrawnShortened));
        // Edge distances across the channel.
        xv_ = x0_ - 0.5f * m_.viewMarginLeft * s_;
        if (m_.input.edgeC12Present == 1)
            verticalDimension(xv_, y1_, g_.c12 * s_,
                              shortenedLabel(m_.savedEdgeDistanceC12, m_.edgeC12DrawnShortened), 5);
        if (m_.input.edgeC11Present == 1)
            verticalDimension(xv_, ya, g_.c11 * s_,
                              shortenedLabel(m_.savedEdgeDistanceC11, m_.edgeC11DrawnShortened), 5);

        // Shear loads.
        const float l = (m_.geometry.loadArrowLength + 10) * s_;
        for (int32_t j = 1; j <= loadCount(); ++j) {
            const float xL = loadX(j);
            const size_t labelsFrom = page_.objects.size();
            longitudinalArrow(j, xL, ya, l);
            d_.AddShearXLabels(j, kSketchFontSize, xL, ya);
            const int32_t dir = m_.input.loadVyEd[loadSlot(j)] < 0 ? 1 : 0;
            d_.DrawVerticalArrow(Page1, dir, 0, xL, dir == 1 ? ya + l : ya, l);
            d_.AddShearYLabels(j, kSketchFontSize, xL, ya);
            keepLabels(j, labelsFrom, 0);
        }
        slidingRange(y1_ + (g_.P(1) / 2 + g_.c12 + 4) * s_, kBlue);
        faceHeight_ = Hf;
    }

    void title(const std::string& caption, float top) {
        const auto [w, h] = measure(caption, kTitleFontSize, 10, 5);
        text(caption, kTitleFontSize, 0, x0_, top, w, h);
    }

    void endEdges(float top, float height, float W) {
        if (m_.input.edgeC21Present == 1)
            edge(true, x0_, top - 1, 0, height + 2);
        else
            edge(false, x0_, top, 0, height);
        if (m_.input.edgeC22Present == 1)
            edge(true, x0_ + W, top - 1, 0, height + 2);
        else
            edge(false, x0_ + W, top, 0, height);
    }

    void longitudinalArrow(int32_t j, float xL, float y, float l) {
        const int32_t dir = m_.input.loadVxEd[loadSlot(j)] < 0 ? 1 : 0;
        d_.DrawHorizontalArrow(Page1, dir, dir == 1 ? xL + l : xL, y, l);
    }

    void slidingRange(float ys, Color colour) {
        const int32_t n = loadCount();
        if (n < 1) return;
        const float x1 = m_.input.loadX[1];
        const float xn = m_.input.loadX[static_cast<size_t>(n)];
        float a = g_.P(3), b = g_.L - g_.P(3);
        if (m_.input.displacementRangeEnabled == 1) {
            a = m_.derived.slidingRangeStart[g_.p];
            b = (m_.derived.slidingRangeEnd[g_.p] - m_.derived.slidingRangeStart[g_.p]) / 2 + xn;
        }
        const float g = 15 * s_;
        line(x0_ + (g_.c21 + a) * s_, ys, 0, g, LineStyle::Solid, 1, colour);
        line(x0_ + (g_.c21 + a) * s_, ys + g / 2, (x1 - a) * s_, 0, LineStyle::Solid, 1, colour);
        line(x0_ + (g_.c21 + b) * s_, ys, 0, g, LineStyle::Solid, 1, colour);
        line(x0_ + (g_.c21 + xn) * s_, ys + g / 2, (b - xn) * s_, 0, LineStyle::Solid, 1, colour);
    }

    void weldedBarsInFace(float ya) {
        const size_t p = g_.p;
        const int32_t o = (m_.input.edgeC12Present == 1 && m_.input.edgeC11Present != 1) ? -1 : 1;
        const float lq = m_.input.shearLegLengths[p];
        const float e0 = lq > g_.c12 ? lq - g_.c12 + m_.input.concreteCover : 0.0f;
        const float d = m_.input.shearBarDiameters[p];
        const float lw = m_.derived.weldedRebarLengthPerProfile[p];
        const float off = m_.geometry.weldedRebarOffset;

        const float xDim = x0_ + (g_.c21 - 30) * s_;
        const float yDim = o == 1 ? ya : ya - lw * s_;
        d_.DrawVerticalDimension(Page1, 0, xDim, yDim, lw * s_);
        const auto [w, h] = measure(d_.lengthText(lw), kSketchFontSize, 5, 5);
        dimensionText(d_.lengthText(lw), 90, xDim - h, yDim + lw * s_ / 2 - w / 2 - 5, h, w, yDim,
                      yDim + lw * s_);

        auto bar = [&](int32_t sigma, float xb, float reduction) {
            if (m_.input.shearStirrupForms[p] != 0) {
                d_.DrawWeldedBarWithBend(o, sigma, xb, ya + static_cast<float>(o) * lw * s_, d, lq, lw,
                                         reduction);
                return;
            }
            const float yw = ya - static_cast<float>(o) * (lq - e0) * s_;
            const float hw = static_cast<float>(o) * (lw + lq - e0) * s_;
            line(xb, yw, 0, hw);
            line(xb, yw + hw, d * s_, 0);
            line(xb, yw, d * s_, 0);
            line(xb + d * s_, yw, 0, hw);
        };
        for (int32_t i = 1; i <= g_.n; ++i) {
            const int32_t sigma = i == g_.n ? -1 : 1;
            const float sg = static_cast<float>(sigma);
            const float axis = anchorX(i);
            bar(sigma, axis + (off - sg * d / 2) * sg * s_, 0);
            if (m_.input.shearStirrupCounts[p] == 2) bar(sigma, axis - (sg * d / 2 + off) * sg * s_, d);
        }
    }

    // ---- Depth view ----
    void depthView() {
        const size_t p = g_.p;
        const float W = (g_.c21 + g_.L + g_.c22) * s_;
        const float y2 = y0_ + faceHeight_ + 30 + state_.sketchGapOffset;
        const float y3 = y2 + kSketchFontSize + 15;
        const float ts = g_.t * s_;
        const float yF = y3 + ts;
        const float yB = yF - g_.P(2) * s_;
        const float xc = x0_ + g_.c21 * s_;
        const float xd = x0_ + (g_.c21 - 40) * s_;
        const float xe = x0_ + (g_.c21 - 85) * s_;
        const float hch = ChannelHeightInForce(m_.input, m_.catalog, static_cast<int32_t>(p)),
                    hef = m_.design.calc.hefPerProfile[p];
        const float tfix = m_.input.fixtureThickness, aso = m_.input.standoffDistance;

        const int32_t item = panel_.CB_RandBewehrungItemIndex();
        const bool bracket = m_.input.bracketVariant != 0;
        std::string caption;
        if (item == 1 || item == 2)
            caption = bracket ? m_.geometry.captionFrontView
                              : m_.geometry.captionTopView + " ( " + panel_.CB_RandBewehrungText() + " )";
        else
            caption = bracket ? m_.geometry.captionFrontView : m_.geometry.captionTopView;
        title(caption, y2);

        rect(x0_, y3, W, ts, kConcreteGrey, true);
        line(x0_, y3, W, 0, LineStyle::Solid, 2);
        line(x0_, yF, W, 0, LineStyle::Solid, 2);
        endEdges(y3, ts, W);

        // Member thickness: the label is placed before its margins are added.
        d_.DrawVerticalDimension(Page1, 0, xv_, y3, ts);
        {
            const std::string label =
                shortenedLabel(m_.savedMemberThickness, m_.memberThicknessDrawnShortened);
            const auto [w0, h0] = measure(label, kSketchFontSize, 0, 0);
            dimensionText(label, 90, xv_ - h0, y3 + ts / 2 - w0 / 2, h0 + 5, w0 + 5, y3, y3 + ts);
        }
        // Channel height, its label starting at the face and running below it.
        {
            d_.DrawVerticalDimension(Page1, 0, xd, y3 + (g_.t - hch) * s_, hch * s_);
            const auto [w, h] = measure(d_.lengthText(hch), kSketchFontSize, 5, 5);
            dimensionText(d_.lengthText(hch), 90, xd - h, yF, h, w, yF - hch * s_, yF);
        }
        // Anchor length beyond the channel.
        {
            const float la = hef + m_.catalog.anchorHeadThicknessPerProfile[p] - hch;
            const float start = y3 + (g_.t - hch - la) * s_;
            d_.DrawVerticalDimension(Page1, 0, xd, start, la * s_);
            const auto [w, h] = measure(d_.lengthText(la), kSketchFontSize, 5, 5);
            dimensionText(d_.lengthText(la), 90, xd - h, start + la * s_ / 2 - 10, h, w, start,
                          start + la * s_);
        }
        verticalDimension(xe, y3 + (g_.t - hef) * s_, hef * s_, "hef=" + d_.lengthText(hef), 3);
        if (aso > 0) {
            d_.DrawVerticalDimension(Page1, 0, xe, yF, aso * s_);
            const auto [w, h] = measure(d_.lengthText(aso), kSketchFontSize, 5, 5);
            if (aso * s_ < w)
                dimensionText(d_.lengthText(aso), 90, xe - h - 5, yF + aso * s_ / 2 - w / 2 + 4, h, w, yF,
                              yF + aso * s_);
            else
                dimensionText(d_.lengthText(aso), 90, xe - h, yF + aso * s_ / 2 - w / 2 - 3, h, w, yF,
                              yF + aso * s_);
        }
        {
            const float start = yF + aso * s_;
            d_.DrawVerticalDimension(Page1, 0, xe, start, tfix * s_);
            const auto [w, h] = measure(d_.lengthText(tfix), kSketchFontSize, 5, 5);
            // A fixture thinner than its label is labelled below its dimension line.
            const float top = tfix * s_ < w ? start + tfix * s_ : start + tfix * s_ / 2 - w / 2 - 3;
            dimensionText(d_.lengthText(tfix), 90, xe - h, top, h, w, start, start + tfix * s_);
        }

        rect(xc, yB, g_.L * s_, g_.P(2) * s_, kChannelLight, false);
        line(xc, yF - (g_.P(2) - g_.P(10)) * s_, g_.L * s_, 0, LineStyle::Dot);
        line(xc, yF - g_.P(14) * s_, g_.L * s_, 0, LineStyle::Dot);

        if (m_.input.edgeReinforcementKind == 1 || m_.input.edgeReinforcementKind == 2) {
            DrawEdgeStirrupsInSection(d_, x0_, yB);
            DrawEdgeBarsInSection(d_, x0_, yF);
        }

        anchorsInDepth(yB);

        // Tension loads.
        const float A = m_.geometry.loadArrowLength;
        const float yDim = yF + (tfix / 2 + aso + A + 13) * s_;
        const float ym = yF + (tfix / 2 + aso) * s_;
        const float l = (A + 10) * s_;
        for (int32_t j = 1; j <= loadCount(); ++j) {
            const size_t jj = loadSlot(j);
            const float xL = loadX(j);
            const float start = j == 1 ? xc : loadX(j - 1);
            const float position = j == 1 ? m_.input.loadX[1] : m_.input.loadX[jj] - m_.input.loadX[jj - 1];
            horizontalDimension(1, start, yDim, position * s_, d_.lengthText(position), 4, 3);
            if (j == loadCount()) {
                const float rest = (g_.L - m_.input.loadX[jj]) * s_;
                horizontalDimension(1, xL, yDim, rest, d_.lengthText(g_.L - m_.input.loadX[jj]), 4);
            }
            if (m_.input.loadVxEd[jj] != 0) longitudinalArrow(j, xL, ym, l);
            const int32_t dir = m_.input.loadNEdPerProfile[p][jj] < 0 ? 1 : 0;
            d_.DrawVerticalArrow(Page1, dir, 1, xL, dir == 1 ? ym + l : ym, l);
            const size_t labelsFrom = page_.objects.size();
            d_.DrawTensionLabelsAndBolt(j, kSketchFontSize, xL, ym);
            keepLabels(j, labelsFrom, 1);
        }
        slidingRange(yF + (tfix / 2 + aso + 4) * s_, kRed);
    }

    void anchorsInDepth(float yB) {
        const size_t p = g_.p;
        const float la = m_.derived.anchorLengthBelowChannelPerProfile[p];
        const float g = g_.P(7) / 2 * s_, v = g_.P(6) / 2 * s_, d9 = g_.P(9) * s_;
        const float ds = (la - g_.P(9) - g_.P(8)) * s_;
        const float k = g_.P(8) / 2 * s_;
        const float yH = yB - (la - g_.P(8)) * s_;
        for (int32_t i = 1; i <= g_.n; ++i) {
            const float x = anchorX(i);
            // Neck, shaft and head.
            line(x - g, yB, g - v, -d9);
            line(x - v, yB - d9, 2 * v, 0);
            line(x + g, yB, v - g, -d9);
            line(x - v, yB - d9, 0, -ds);
            line(x + v, yB - d9, 0, -ds);
            line(x - v, yH, 2 * v, 0);
            line(x + v, yH, g - v, -k);
            line(x - v, yH, v - g, -k);
            line(x - g, yH - k, 2 * g, 0);
            line(x + g, yH - k, 0, -k);
            line(x - g, yH - k, 0, -k);
            line(x - g, yH - 2 * k, 2 * g, 0);
            if (i < g_.n)
                horizontalDimension(0, x, yB - la * s_ - 40 * s_, g_.spacing * s_, d_.lengthText(g_.spacing));
            if (m_.input.edgeReinforcementKind == 4) {
                const float rb = std::trunc(m_.input.shearBarDiameters[p] / 2 * s_);
                const float sigma = i == g_.n ? -1.0f : 1.0f;
                const float offset = sigma * m_.geometry.weldedRebarOffset * s_;
                weldedBarEnd(x + offset, yB - rb, rb);
                if (m_.input.shearStirrupCounts[p] == 2) weldedBarEnd(x - offset, yB - rb, rb);
            }
        }
    }

    void weldedBarEnd(float cx, float cy, float r) {
        d_.shape(page_, ShapeKind::Ellipse, cx - r, cy - r, 2 * r, 2 * r, kWhite);
    }

    ReportDrawing& d_;
    ViewInput& m_;
    const ReportSketchState& state_;
    const ReportPanelState& panel_;
    Geometry g_;
    float s_, x0_, y0_;
    Page& page_;
    float y1_ = 0, xv_ = 0, faceHeight_ = 0;
    std::vector<size_t> keptLabels_;      // the page objects of the loads' labels that are never thinned out
    std::vector<size_t> crowdedLabels_;   // the turned load labels left in a thinned-out row
    std::vector<size_t> dimensionLabels_; // the page objects of the dimensions' labels
    std::vector<DimensionSpan> dimensionSpans_; // their dimensions' spans, in the same order
    struct LoadLabels {
        int view;                    // 0 face, 1 depth
        int32_t j;                   // the load
        std::vector<size_t> objects; // its turned labels' page objects
    };
    std::vector<LoadLabels> loadLabels_;
};

// ---- Labels that would print over each other or over the lines ----

// The box a label's text covers when printed: the renderer sets it 2 in from where the text starts and
// 1 below the box's top edge; a turned label reads upwards from the bottom of its box.
// A text with mark-up (a subscript) measures as its plain characters; its box is aligned in the box
// of the object as the renderer aligns it (2 in along the text, 1 across it, or centred).
Rect printedBox(const ReportPageEngine& engine, const TextObject& t) {
    const std::string plain = t.allowMarkup ? plainText(parseMarkup(t.text)) : t.text;
    const TextExtent e =
        engine.MeasureText(static_cast<int32_t>(t.font.size), t.font.name, plain, t.font.bold);
    const Rect& b = t.bounds;
    const bool turned = t.rotation == 90;
    const double along = turned ? b.height : b.width, across = turned ? b.width : b.height;
    const double x = t.hAlign == HAlign::Center  ? (along - e.width) / 2
                     : t.hAlign == HAlign::Right ? along - 2 - e.width
                                                 : 2;
    const double y = t.vAlign == VAlign::Center   ? (across - e.height) / 2
                     : t.vAlign == VAlign::Bottom ? across - 1 - e.height
                                                  : 1;
    if (turned) return {b.left + y, b.top + b.height - x - e.width, e.height, e.width};
    return {b.left + x, b.top + y, e.width, e.height};
}

bool overlaps(const Rect& a, const Rect& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

Rect objectBox(const ReportObject& o) {
    Rect r = std::visit([](const auto& x) { return x.bounds; }, o);
    if (r.width < 0) r.left += r.width, r.width = -r.width;
    if (r.height < 0) r.top += r.height, r.height = -r.height;
    return r;
}

Rect grown(Rect r, double by) {
    r.left -= by;
    r.top -= by;
    r.width += 2 * by;
    r.height += 2 * by;
    return r;
}

Rect united(const Rect& a, const Rect& b) {
    const double left = std::min(a.left, b.left), top = std::min(a.top, b.top);
    return {left, top, std::max(a.left + a.width, b.left + b.width) - left,
            std::max(a.top + a.height, b.top + b.height) - top};
}

bool inside(const Rect& r, const Rect& area) {
    return r.left >= area.left && r.top >= area.top && r.left + r.width <= area.left + area.width &&
           r.top + r.height <= area.top + area.height;
}

// Something a label must not print over: a placed label's box, a drawn line, an end dot or anchor.
struct Obstacle {
    enum Kind { Box, Segment, Ellipse } kind = Box;
    Rect box;                              // the label's box, the segment's or the ellipse's bounds
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0; // a segment's ends
    double clearance = 0;                  // how far a label keeps from it
    bool ring = false;                     // an ellipse drawn as an outline: a text may stand inside it
    // A filled area: the ground of the labels drawn after it, but it hides a label drawn before it (the
    // next view's member over a label moved out of its own view).
    bool cover = false;
    size_t drawn = 0; // a cover's place in the page's drawing order
};

// A label keeps this far from a line (beyond half the line's width) or a dot where it can, so that none
// prints close against it.
constexpr double kLineClearance = 1;

// True when the segment passes through the rectangle (clipped as Liang-Barsky does).
bool segmentCrosses(const Obstacle& s, const Rect& r) {
    double t0 = 0, t1 = 1;
    const double dx = s.x1 - s.x0, dy = s.y1 - s.y0;
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {s.x0 - r.left, r.left + r.width - s.x0, s.y0 - r.top, r.top + r.height - s.y0};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    return true;
}

bool hits(const Rect& box, const Obstacle& o) {
    if (o.kind == Obstacle::Box) return overlaps(box, grown(o.box, o.clearance));
    const Rect label = grown(box, o.clearance);
    if (o.kind == Obstacle::Segment) return segmentCrosses(o, label);
    if (!overlaps(label, o.box)) return false;
    const double a = o.box.width / 2, b = o.box.height / 2;
    const double cx = o.box.left + a, cy = o.box.top + b;
    const double nx = std::clamp(cx, label.left, label.left + label.width);
    const double ny = std::clamp(cy, label.top, label.top + label.height);
    const double u = (nx - cx) / a, v = (ny - cy) / b;
    if (a <= 0 || b <= 0 || u * u + v * v >= 1) return false;
    if (!o.ring) return true;
    // An outline reaches the text unless the text stands wholly inside it.
    const auto outside = [&](double x, double y) {
        const double p = (x - cx) / a, q = (y - cy) / b;
        return p * p + q * q >= 1;
    };
    const double r = label.left + label.width, btm = label.top + label.height;
    return outside(label.left, label.top) || outside(r, label.top) || outside(label.left, btm) ||
           outside(r, btm);
}

enum class Way { Up, Down, Left, Right };

Rect shifted(Rect r, Way way, double by) {
    if (way == Way::Up) r.top -= by;
    if (way == Way::Down) r.top += by;
    if (way == Way::Left) r.left -= by;
    if (way == Way::Right) r.left += by;
    return r;
}

// The smallest shift along `way` that clears `box` of every obstacle, or a negative value when none
// up to `limit` does or the box would leave `area`.
double clearingShift(const Rect& box, Way way, const std::vector<Obstacle>& obstacles, const Rect& area,
                     double limit) {
    constexpr double kGap = 1;
    double shift = 0;
    for (size_t round = 0; round <= obstacles.size(); ++round) {
        const Rect moved = shifted(box, way, shift);
        if (!inside(moved, area)) return -1;
        const auto hit = std::find_if(obstacles.begin(), obstacles.end(),
                                      [&](const Obstacle& o) { return hits(moved, o); });
        if (hit == obstacles.end()) return shift;
        const Rect h = grown(hit->box, hit->clearance);
        double next = shift;
        if (way == Way::Up) next = box.top + box.height - (h.top - kGap);
        if (way == Way::Down) next = h.top + h.height + kGap - box.top;
        if (way == Way::Left) next = box.left + box.width - (h.left - kGap);
        if (way == Way::Right) next = h.left + h.width + kGap - box.left;
        // A slanted line whose bounds the box already clears along the way: step past it by a unit.
        shift = next > shift ? next : shift + kGap;
        if (shift > limit) return -1;
    }
    return -1;
}

// Dimension texts are placed first, in the order drawn, then the coloured load labels (the kept loads'
// first). A text that would print over a line, an end dot or an anchor of the sketch, or come within
// kLabelGap of a text already placed, moves by the smallest shift that clears it (a unit clear of lines
// where it can): a dimension text up, down or along its line, a turned one also left; a load label along
// its arrow, or beside it when there is no room along it (staggering crowded labels into a second row),
// except a label of a thinned-out row, which stays at its arrow. A dimension text moves along its line
// only as far as it still stands beside its own dimension (kBesideDimension). A text with no room within
// one of its own sizes (a dimension text within two to six, see below) is left out: where the scale leaves
// no room, crowded labels are thinned out. Labels may move up to `roomBelow` below the lowest object of the
// drawing; the result is how far they reach below it. A text to place: the object and where its coordinates
// start on the page (a band's origin).
struct PlacedText {
    TextObject* text;
    double dx = 0, dy = 0;
    size_t drawn = SIZE_MAX; // its place in the page's drawing order (a band's texts come after the page's)
    // A load label placed before the other load labels, so that thinning out never leaves it out: the
    // first and the last load's and the governing load's. Only such a label, with no place clear of the
    // lines, is set over them rather than left out.
    bool kept = false;
    // A label of a crowded row: it moves only along its arrow (or is left out), since beside it would
    // stand at a neighbour's arrow and push the labels after it along the row.
    bool alongOnly = false;
    // A dimension's label: the span between the dimension's ends along its line (page coordinates).
    std::optional<DimensionSpan> span = std::nullopt;
};

// What a label keeps clear of, and the area it may move in: the drawing's objects from `first` on
// (its lines, filled boxes, ellipses and frames, in drawing order) and the texts `fixed` (page boxes).
struct LabelObstacles {
    Rect area;
    std::vector<Obstacle> obstacles;
};

LabelObstacles obstaclesOfDrawing(const Page& page, size_t first, const std::vector<Rect>& fixed) {
    LabelObstacles drawing;
    Rect& area = drawing.area;
    std::vector<Obstacle>& obstacles = drawing.obstacles;
    area = objectBox(page.objects[first]);
    for (const Rect& r : fixed)
        obstacles.push_back({Obstacle::Box, r, 0, 0, 0, 0, kLabelGap});
    for (size_t i = first; i < page.objects.size(); ++i) {
        const Rect r = objectBox(page.objects[i]);
        const double right = std::max(area.left + area.width, r.left + r.width);
        const double bottom = std::max(area.top + area.height, r.top + r.height);
        area.left = std::min(area.left, r.left);
        area.top = std::min(area.top, r.top);
        area.width = right - area.left;
        area.height = bottom - area.top;
        if (const auto* l = std::get_if<LineObject>(&page.objects[i]); l && l->color != kWhite) {
            const Rect& b = l->bounds;
            obstacles.push_back({Obstacle::Segment, r, b.left, b.top, b.left + b.width, b.top + b.height,
                                 l->lineWidth / 2 + kLineClearance});
        } else if (const auto* s = std::get_if<ShapeObject>(&page.objects[i])) {
            if (s->fill && s->kind != ShapeKind::Ellipse) {
                obstacles.push_back({Obstacle::Box, r});
                obstacles.back().cover = true;
                obstacles.back().drawn = i;
            }
            if (s->kind == ShapeKind::Ellipse) {
                obstacles.push_back({Obstacle::Ellipse, r, 0, 0, 0, 0, kLineClearance, !s->fill});
            } else if (s->frameColor != kWhite) {
                // The frame's four sides.
                const double x0 = r.left, y0 = r.top, x1 = r.left + r.width, y1 = r.top + r.height;
                const double c = s->frameWidth / 2 + kLineClearance;
                for (const auto& [ax, ay, bx, by] : {std::array<double, 4>{x0, y0, x1, y0},
                                                     {x0, y1, x1, y1},
                                                     {x0, y0, x0, y1},
                                                     {x1, y0, x1, y1}})
                    obstacles.push_back({Obstacle::Segment, {ax, ay, bx - ax, by - ay}, ax, ay, bx, by, c});
            }
        }
    }
    return drawing;
}

// The order in which the labels are placed: the dimension texts as drawn, then the kept load labels,
// then the other load labels.
std::vector<size_t> placingOrder(const std::vector<PlacedText>& texts) {
    std::vector<size_t> order;
    for (size_t i = 0; i < texts.size(); ++i)
        if (texts[i].text->font.color == kBlack) order.push_back(i);
    for (const bool kept : {true, false})
        for (size_t i = 0; i < texts.size(); ++i)
            if (texts[i].text->font.color != kBlack && texts[i].kept == kept) order.push_back(i);
    return order;
}

// What kind of label a text is: a view's title (which stays where it is), a dimension text (black)
// or a load label, either of them turned (set upright along a vertical line) or not.
struct LabelKind {
    bool title;
    bool dimension;
    bool turned;
};

LabelKind kindOf(const TextObject& t) {
    return {t.font.size >= kTitleFontSize, t.font.color == kBlack, t.rotation == 90};
}

// A move tried: the way along which the clearing shift is searched, after a step `aside` across it.
struct Move {
    Way way;
    double aside;
};

// The moves tried for a label of `box`, in their order: a dimension text up, down or along its line
// (a turned one left, up or down); a turned load label along its arrow, else beside it; any other
// load label up, left or right; a title none.
std::vector<Move> movesOf(const PlacedText& p, const Rect& box) {
    const LabelKind kind = kindOf(*p.text);
    std::vector<Move> moves;
    if (kind.title) return moves;
    if (kind.dimension)
        moves = kind.turned
                    ? std::vector<Move>{{Way::Left, 0}, {Way::Up, 0}, {Way::Down, 0}}
                    : std::vector<Move>{{Way::Up, 0}, {Way::Down, 0}, {Way::Left, 0}, {Way::Right, 0}};
    else if (kind.turned)
        // Along the arrow; else beside it, right or left, clear of the arrow's head (one or two
        // label widths aside), or three or four aside, clear of a channel end that the arrow
        // leaves from (a near edge leaves no room for the label along the arrow).
        for (const double aside : {0.0, box.width, -box.width, 2 * box.width, -2 * box.width, 3 * box.width,
                                   -3 * box.width, 4 * box.width, -4 * box.width}) {
            if (aside != 0 && p.alongOnly) break;
            moves.insert(moves.end(), {{Way::Down, aside}, {Way::Up, aside}});
        }
    else
        moves = {{Way::Up, 0}, {Way::Left, 0}, {Way::Right, 0}};
    return moves;
}

// A move's start, its reach and what lies in its way (only that can stop it).
struct Reach {
    Rect start;
    double limit = 0;
    std::vector<const Obstacle*> inTheWay;
};

// The reach of each of a label's moves, with the obstacles (of `obstacles`, whose bounds are `bounds`)
// that lie in its way.
std::vector<Reach> reachesOf(const PlacedText& p, const Rect& box, const std::vector<Move>& moves,
                             const std::vector<Obstacle>& obstacles, const std::vector<Rect>& bounds) {
    const LabelKind kind = kindOf(*p.text);
    std::vector<Reach> reaches;
    std::vector<Rect> swepts;
    Rect anyMove = box;
    for (const Move& mv : moves) {
        Reach r;
        r.start = box;
        r.start.left += mv.aside;
        // Within one of its sizes; a dimension text within three, a turned one within two along its
        // line and six across it (into the margin left of the views, past the labels of the depth
        // view's other dimensions, which a small scale sets in columns side by side).
        const bool sideways = mv.way == Way::Left || mv.way == Way::Right;
        const double along = sideways ? box.width : box.height;
        const double factor = !kind.dimension ? 1 : !kind.turned ? 3 : sideways ? 6 : 2;
        r.limit = factor * along + 1;
        // Along its dimension's line a dimension text stays beside the dimension (kBesideDimension);
        // where no place there is clear, it moves across instead. A text the drawing sets farther
        // beyond an end does not move farther away.
        if (const auto& span = p.span; span && sideways != kind.turned) {
            const double from = span->from - kBesideDimension, to = span->to + kBesideDimension;
            const double reach = mv.way == Way::Up     ? r.start.top + r.start.height - from
                                 : mv.way == Way::Down ? to - r.start.top
                                 : mv.way == Way::Left ? r.start.left + r.start.width - from
                                                       : to - r.start.left;
            r.limit = std::min(r.limit, reach);
        }
        swepts.push_back(
            grown(united(r.start, shifted(r.start, mv.way, std::max(r.limit, 0.0))), 2 * kLineClearance + 3));
        anyMove = united(anyMove, swepts.back());
        reaches.push_back(std::move(r));
    }
    for (size_t o = 0; o < obstacles.size(); ++o) {
        if (!overlaps(anyMove, bounds[o])) continue;
        for (size_t k = 0; k < moves.size(); ++k)
            if (overlaps(swepts[k], bounds[o])) reaches[k].inTheWay.push_back(&obstacles[o]);
    }
    return reaches;
}

// Where a label goes: `shift` along `way` after the step `aside`; a negative shift: nowhere (the
// label is left out).
struct Placement {
    double shift;
    Way way;
    double aside;
};

// The cheapest of a label's moves that clears what lies in its way within `area`. First a unit clear
// of every line and dot, then just clear of them; a turned load label that must print (a kept one)
// with no place within reach stays clear of the other texts at least. Any other load label with no
// place clear of the lines is left out, as a thinned-out row leaves out its neighbours: printed over a
// line or an edge, its value cannot be read.
Placement bestPlacement(const PlacedText& p, const std::vector<Move>& moves,
                        const std::vector<Reach>& reaches, const Rect& area) {
    const LabelKind kind = kindOf(*p.text);
    double best = kind.title ? 0 : -1, bestAside = 0, bestCost = 0;
    Way bestWay = Way::Up;
    for (const int pass : {0, 1, 2}) {
        if (pass == 2 && (kind.dimension || !kind.turned || !p.kept)) break;
        for (size_t k = 0; k < moves.size(); ++k) {
            const Move& mv = moves[k];
            const Reach& r = reaches[k];
            std::vector<Obstacle> against;
            for (const Obstacle* o : r.inTheWay) {
                if (o->cover && o->drawn < p.drawn) continue;
                if (o->kind != Obstacle::Box && pass == 2) continue;
                against.push_back(*o);
                if (o->kind != Obstacle::Box && pass == 1) against.back().clearance -= kLineClearance;
            }
            const double shift = clearingShift(r.start, mv.way, against, area, r.limit);
            if (shift < 0) continue;
            // A turned dimension text that leaves its column counts double: it stays beside its own
            // line rather than next to another dimension's.
            const bool sideways = mv.way == Way::Left || mv.way == Way::Right;
            const double cost =
                (kind.turned && kind.dimension && sideways ? 2 : 1) * shift + std::abs(mv.aside);
            if (best < 0 || cost < bestCost)
                best = shift, bestCost = cost, bestWay = mv.way, bestAside = mv.aside;
        }
        if (best >= 0) break;
    }
    return {best, bestWay, bestAside};
}

// Moves the text of a label whose page box is `box` to its place; returns its page box there.
Rect moveLabel(TextObject& t, const Rect& box, const Placement& to) {
    t.bounds.left += to.aside;
    if (to.way == Way::Up) t.bounds.top -= to.shift;
    if (to.way == Way::Down) t.bounds.top += to.shift;
    if (to.way == Way::Left) t.bounds.left -= to.shift;
    if (to.way == Way::Right) t.bounds.left += to.shift;
    Rect moved = shifted(box, to.way, to.shift);
    moved.left += to.aside;
    return moved;
}

// The labels in `texts` among the drawing's objects from `first` on, and clear of the texts `fixed`
// (page boxes); returns how far the labels reach below the drawing and, in `dropped`, the places in
// `texts` of the labels left out.
double SeparateLabels(const ReportPageEngine& engine, Page& page, size_t first,
                      const std::vector<PlacedText>& texts, const std::vector<Rect>& fixed, double roomBelow,
                      std::vector<size_t>& dropped) {
    if (first >= page.objects.size()) return 0;
    LabelObstacles drawing = obstaclesOfDrawing(page, first, fixed);
    Rect& area = drawing.area;
    std::vector<Obstacle>& obstacles = drawing.obstacles;
    // The obstacles' bounds, compact for the scans below (kept in step with `obstacles`).
    std::vector<Rect> bounds;
    for (const Obstacle& o : obstacles)
        bounds.push_back(o.box);
    const double drawnBottom = area.top + area.height;
    area.height += roomBelow;
    // Across, the page is free at the sketch's height.
    area.left = std::min(area.left, 0.0);
    area.width = std::max(area.width, page.printableWidth() - area.left);
    double bottom = drawnBottom;
    // The texts' page boxes; the drawing's area holds them where they start.
    std::vector<Rect> boxes;
    for (const PlacedText& p : texts) {
        Rect box = printedBox(engine, *p.text);
        box.left += p.dx;
        box.top += p.dy;
        boxes.push_back(box);
        area = united(area, box);
    }
    for (const size_t i : placingOrder(texts)) {
        const Rect box = boxes[i];
        const std::vector<Move> moves = movesOf(texts[i], box);
        const Placement to =
            bestPlacement(texts[i], moves, reachesOf(texts[i], box, moves, obstacles, bounds), area);
        if (to.shift < 0) {
            dropped.push_back(i);
            continue;
        }
        const Rect moved = moveLabel(*texts[i].text, box, to);
        obstacles.push_back({Obstacle::Box, moved, 0, 0, 0, 0, kLabelGap});
        bounds.push_back(moved);
        bottom = std::max(bottom, moved.top + moved.height);
    }
    std::sort(dropped.begin(), dropped.end());
    return bottom - drawnBottom;
}

double SeparateSketchLabels(const ReportPageEngine& engine, Page& page, size_t first, double roomBelow,
                            const std::vector<size_t>& kept, const std::vector<size_t>& crowdedRows,
                            const std::vector<size_t>& dimensionLabels,
                            const std::vector<DimensionSpan>& spans) {
    std::vector<PlacedText> texts;
    std::vector<size_t> places;
    for (size_t i = first; i < page.objects.size(); ++i)
        if (auto* t = std::get_if<TextObject>(&page.objects[i])) {
            const bool keep = std::find(kept.begin(), kept.end(), i) != kept.end();
            const bool crowded = std::find(crowdedRows.begin(), crowdedRows.end(), i) != crowdedRows.end();
            texts.push_back({t, 0, 0, i, keep, crowded && !keep});
            if (const auto d = std::find(dimensionLabels.begin(), dimensionLabels.end(), i);
                d != dimensionLabels.end())
                texts.back().span = spans[static_cast<size_t>(d - dimensionLabels.begin())];
            places.push_back(i);
        }
    std::vector<size_t> dropped;
    const double below = SeparateLabels(engine, page, first, texts, {}, roomBelow, dropped);
    for (auto it = dropped.rbegin(); it != dropped.rend(); ++it)
        page.objects.erase(page.objects.begin() + static_cast<std::ptrdiff_t>(places[*it]));
    return below;
}

} // namespace

void SeparateBandLabels(const ReportPageEngine& engine, Page& page, size_t first, Band& band,
                        size_t firstLabel) {
    if (!engine.canMeasure()) return;
    std::vector<PlacedText> texts;
    std::vector<size_t> places;
    std::vector<Rect> fixed;
    for (size_t i = 0; i < band.objects.size(); ++i)
        if (auto* t = std::get_if<TextObject>(&band.objects[i])) {
            if (i >= firstLabel) {
                // Each label of a band is the only one giving its value: none is left out for a line.
                texts.push_back({t, band.bounds.left, band.bounds.top, SIZE_MAX, true});
                places.push_back(i);
            } else if (!t->text.empty()) {
                Rect box = printedBox(engine, *t);
                box.left += band.bounds.left;
                box.top += band.bounds.top;
                fixed.push_back(box);
            }
        }
    std::vector<size_t> dropped;
    SeparateLabels(engine, page, first, texts, fixed, 0, dropped);
    for (auto it = dropped.rbegin(); it != dropped.rend(); ++it)
        band.objects.erase(band.objects.begin() + static_cast<std::ptrdiff_t>(places[*it]));
}

void DrawChannelSketch(ReportDrawing& drawing, const ReportSketchState& state, const ReportPanelState& panel,
                       float x0, float y0) {
    ChannelSketch(drawing, state, panel, x0, y0).draw();
}

DrawnReach DrawnExtent(const ReportPageEngine& engine, const Page& page, size_t first) {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    DrawnReach reach{kInf, kInf, -kInf, -kInf};
    for (size_t i = first; i < page.objects.size(); ++i) {
        const ReportObject& o = page.objects[i];
        Rect box;
        if (const auto* t = std::get_if<TextObject>(&o)) {
            if (t->text.empty()) continue;
            box = printedBox(engine, *t);
        } else {
            box = objectBox(o);
            if (const auto* l = std::get_if<LineObject>(&o)) box = grown(box, l->lineWidth / 2);
        }
        reach.left = std::min(reach.left, box.left);
        reach.top = std::min(reach.top, box.top);
        reach.right = std::max(reach.right, box.left + box.width);
        reach.bottom = std::max(reach.bottom, box.top + box.height);
    }
    return reach;
}

double DrawnBottom(const ReportPageEngine& engine, const Page& page, size_t first) {
    return DrawnExtent(engine, page, first).bottom;
}

void DrawEdgeStirrupsInSection(ReportDrawing& d, float x0, float yBack) {
    ViewInput& m = d.model;
    const size_t p = profileSlot(m);
    const float s = d.sketchScale;
    const float dst = m.input.edgeStirrupDiameters[p];
    const float c = m.input.concreteCover;
    const float q = dst / 2 + m.geometry.reinforcementDrawOffset;
    const float r = dst / 2 * s;
    const float legHeight = (m.input.memberThickness - q - m.catalog.profileTable[p][2] - dst / 2 - c) * s;
    Page& page = d.pageNamed(kFirstPageName);
    for (const float u : EdgeStirrupPositions(m)) {
        const float xu = x0 + r + u * s, yu = yBack - q * s;
        d.DrawArc(Page1, xu, yu, r, 180, 360, 5);
        d.line(page, xu + r, yu, 0, -legHeight);
        d.line(page, xu - r, yu, 0, -legHeight - s);
        d.DrawArc(Page1, xu, yu - legHeight, r, 0, 180, 5);
    }
}

void DrawEdgeBarsInSection(ReportDrawing& d, float x0, float yFace) {
    const ViewInput& m = d.model;
    const size_t p = profileSlot(m);
    const float s = d.sketchScale;
    const float dst = m.input.edgeStirrupDiameters[p];
    const float db = m.input.edgeBarDiameters[p];
    const float c = m.input.concreteCover;
    const float xb = x0 + c * s;
    const float lb = (m.input.edgeDistanceC21 + m.input.channelLength + m.input.edgeDistanceC22 - 2 * c) * s;
    const float wb = db * s;
    const float depth = std::max(c, m.catalog.profileTable[p][2]);
    const float z = (2 * dst - db / 2) / std::sqrt(2.0f);
    Page& page = d.pageNamed(kFirstPageName);
    // Half the bar's drawn height.
    const float half = db * s / 2;
    const float yNear = yFace - (depth + 3 * dst - z) * s + half;
    d.line(page, xb, yNear - wb, 0, wb);
    d.line(page, xb, yNear, lb, 0);
    d.line(page, xb + lb, yNear - wb, 0, wb);
    d.line(page, xb, yNear - wb, lb, 0);
    const float yFar = yFace - (m.input.memberThickness - c - 3 * dst + z) * s - half;
    d.line(page, xb, yFar, 0, wb);
    d.line(page, xb, yFar + wb, lb, 0);
    d.line(page, xb + lb, yFar, 0, wb);
    d.line(page, xb, yFar, lb, 0);
}
