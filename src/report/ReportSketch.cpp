#include "report/ReportSketch.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "model/Document.h"
#include "model/ViewInput.h"
#include "report/ReportDrawing.h"
#include "report/ReportPageEngine.h"
#include "report/ReportPanelState.h"

namespace {

// The limit the model holds outside a sketch.
constexpr float kRestingEdgeDistanceLimit = 250;

// Where the capacity table starts on the page of its sketch: the table's heading row, in the chapter's
// band, two of the report's line gaps (10) and one row below the tables' line.
constexpr double kCapacityTableTop = kContentBandTop + kCapacityTablesLine + 2 * 10 + kCapacityTableRowHeight;
// How far above the table the sketch ends (its lowest label's glyphs, its lowest line): the heading
// values and the table's top rule stay clear of the sketch's labels.
constexpr double kGapAboveCapacityTable = 3;
// How often a sketch too tall for its room above the table is drawn again at a smaller scale.
constexpr int kSketchFitAttempts = 6;

} // namespace

float sketchTopOffsetFor(float spare) {
    if (!(spare > 0)) return 0;
    return spare / 2 < 120 ? spare / 2 : 60;
}

SketchLayout ComputeSketchLayout(const ProjectInput& drawn, int32_t sketchTop, float pageWidth,
                                 float rightReserve, bool tableMode) {
    SketchLayout l;
    // Face view, a gap of 50 and the depth view, with 30 above and below.
    l.extentHeight = 30 + drawn.edgeDistanceC12 + drawn.edgeDistanceC11 + 50 + drawn.memberThickness + 30;
    l.extentWidth = drawn.edgeDistanceC21 + drawn.channelLength + drawn.edgeDistanceC22;
    const int32_t available = (tableMode ? 570 : 900) - sketchTop;
    l.availableHeight = static_cast<float>(available);
    // No height left: a scale of 0 or below would draw the sketch upside down over the input data.
    l.fits = available > 0;
    if (!l.fits) return l;
    const float byHeight = l.availableHeight / l.extentHeight;
    const float byWidth = (pageWidth - rightReserve - 100) / l.extentWidth;
    l.scale = byHeight < byWidth ? byHeight : byWidth;
    if (byHeight > byWidth)
        l.topOffset = sketchTopOffsetFor(l.availableHeight - l.extentHeight * l.scale - 40);
    l.x0 = (pageWidth - l.extentWidth * l.scale) / 2;
    l.y0 = static_cast<float>(sketchTop + 10) + l.topOffset;
    return l;
}

void DrawSketch(int32_t kind, ReportPageEngine& engine, Document& model, ReportSketchState& state,
                const ReportPanelState& panel, const BracketPageWriter& bracketPage) {
    // The drawing works on its own copy: the real geometry is never shortened, so nothing needs
    // restoring, whatever happens while drawing.
    DrawingState view;
    view.viewMarginLeft = panel.viewMarginLeft();
    auto drawn = std::make_unique<ViewInput>(MakeViewInput(model, view, DrawnFor::ReportSketch));

    engine.layout.unitsPerCm = static_cast<float>(printdoc::kUnitsPerCm);
    engine.layout.rightReserve = 2.5f * engine.layout.unitsPerCm;
    const SketchLayout layout =
        ComputeSketchLayout(drawn->input, state.sketchTop, static_cast<float>(engine.currentPageWidth()),
                            engine.layout.rightReserve, engine.frame.reportTableMode == 1);
    state.sketchAvailableHeight = layout.availableHeight;
    if (!layout.fits) return;
    state.sketchScale = layout.scale;
    state.sketchTopOffset = state.sketchGapOffset = layout.topOffset;

    // What outlasts the call.
    model.geometry.drawingMemberThicknessLimit = drawn->geometry.drawingMemberThicknessLimit;
    model.geometry.drawingEdgeDistanceLimit = kRestingEdgeDistanceLimit;

    ReportDrawing drawing(engine, *drawn, layout.scale, panel.decimalSeparator());
    if (kind == 1) {
        const bool table = engine.frame.reportTableMode == 1;
        printdoc::Page& page = drawing.pageNamed(kFirstPageName);
        const size_t first = page.objects.size();
        DrawChannelSketch(drawing, state, panel, layout.x0, layout.y0);
        // The layout scales the views' millimetres into the room above the capacity table; the titles, the
        // labels and what the drawing adds below the member (stand-off, fixture, tension arrows and their
        // labels) come on top. Where that reaches down to the table, the sketch is drawn again, smaller,
        // until its labels end above the table: its lowest reach falls with the scale, nearly in
        // proportion, so each try aims at the room by the fall the tries so far have shown.
        if (table && engine.canMeasure()) {
            const double limit = kCapacityTableTop - kGapAboveCapacityTable;
            float scale = layout.scale;
            double bottom = DrawnBottom(engine, page, first);
            float lastScale = 0;
            double lastBottom = 0;
            for (int attempt = 0; attempt < kSketchFitAttempts && bottom > limit; ++attempt) {
                // The first try takes the whole sketch as scaling; later ones the fall seen per unit of
                // scale.
                const double perScale =
                    attempt == 0 ? (bottom - layout.y0) / scale : (lastBottom - bottom) / (lastScale - scale);
                float next = perScale > 0 ? static_cast<float>(scale - (bottom - limit) / perScale) : 0;
                // Shrinks by at least a hundredth each time, by at most a half.
                next = std::clamp(next, 0.5f * scale, 0.99f * scale);
                page.objects.erase(page.objects.begin() + static_cast<std::ptrdiff_t>(first),
                                   page.objects.end());
                lastScale = scale;
                lastBottom = bottom;
                scale = next;
                drawing.sketchScale = scale;
                DrawChannelSketch(drawing, state, panel,
                                  (engine.currentPageWidth() - layout.extentWidth * scale) / 2, layout.y0);
                bottom = DrawnBottom(engine, page, first);
            }
            state.sketchScale = scale;
        }
    }
    // The bracket page draws existing edges across the channel at their real distances.
    if (drawn->input.edgeC11Present == 1 &&
        drawn->savedEdgeDistanceC11 > drawn->geometry.drawingEdgeDistanceLimit)
        drawn->input.edgeDistanceC11 = drawn->savedEdgeDistanceC11;
    if (drawn->input.edgeC12Present == 1 &&
        drawn->savedEdgeDistanceC12 > drawn->geometry.drawingEdgeDistanceLimit)
        drawn->input.edgeDistanceC12 = drawn->savedEdgeDistanceC12;
    if (kind == 2 && drawn->input.bracketVariant > 0 && bracketPage) bracketPage(drawing, layout.x0, 90);
}
