#pragma once

#include <cmath>
#include <memory>

#include "model/Document.h"
#include "model/ReinforcementGeometry.h"
#include "model/ViewInput.h"
#include "report/ReinforcementSketch.h"
#include "report/ReportDrawing.h"
#include "report/ReportPageEngine.h"
#include "report/ReportPanelState.h"

namespace sketchtest {

// Stands in for the report's reinforcement page: prepares a value copy of the model the way the page
// does (the reinforcement geometry of the copy; the section's thickness and edges shortened to the
// page, the leg lengths with them; then the front view's thickness and end distances) and draws the
// section at (300, 120) and the front view below it at the left margin, on the current page.
struct ReinforcementPageDrawing {
    std::unique_ptr<ViewInput> drawn;
    float frontTop = 0;
    int32_t sectionShortened = 0, frontShortened = 0;
    size_t sectionObjects = 0; // page objects after the section

    // Memo settings as the page leaves them for the drawings' labels.
    static void pageLayout(ReportPageEngine& engine) {
        ReportLayout& l = engine.layout;
        l.reinforcementSketchScale = 1;
        l.sketchBarLengthFactor = 1;
        l.sketchEdgeScale = 1;
        l.fontName = "Arial";
        l.memoHeight = 20;
        l.memoWidth = engine.currentPageWidth();
    }

    void draw(ReportPageEngine& engine, const ReportPanelState& panel, const Document& model) {
        pageLayout(engine);
        drawn = std::make_unique<ViewInput>(model);
        ViewInput& m = *drawn;
        ComputeReinforcementGeometry(m);
        const auto p = static_cast<size_t>(m.input.profileIndex);
        const ReportLayout& l = engine.layout;

        // The section: the thickness within the width right of x = 300, the edges at the drawing limit.
        const float available =
            static_cast<float>(engine.pageHeaderBand->bounds.left + engine.pageHeaderBand->bounds.width) -
            l.rightReserve - 300;
        if (m.input.memberThickness > available) {
            sectionShortened = 1;
            m.zEdgeReinforcement[p] =
                model.design.results.zEdgeReinforcement[p] * available / model.input.memberThickness;
            m.input.memberThickness = available;
            if (m.input.tensionLegLengths[p] > available) m.input.tensionLegLengths[p] = available;
        }
        const bool closed = m.input.edgeReinforcementKind == 3 && m.input.closedEdgeStirrups == 1;
        float part11 = m.input.edgeDistanceC11 - m.input.concreteCover;
        float part12 = closed ? m.input.edgeDistanceC12 - m.input.concreteCover
                              : m.input.shearLegLengths[p] - m.design.results.overlapStartPerProfile[p];
        const float limit = m.geometry.drawingEdgeDistanceLimit;
        if (m.input.edgeDistanceC11 > limit) {
            m.input.edgeDistanceC11 = limit;
            part11 = part11 * limit / model.input.edgeDistanceC11;
        }
        if (m.input.edgeDistanceC12 > limit) {
            m.input.edgeDistanceC12 = limit;
            part12 = part12 * limit / model.input.edgeDistanceC12;
        }
        m.input.shearLegLengths[p] =
            closed ? part12 + part11 : part12 + m.design.results.overlapStartPerProfile[p];

        ReportDrawing drawing(engine, *drawn, 1, panel.decimalSeparator());
        ReinforcementSketch sketch(drawing, panel);
        sketch.DrawReinforcementSection(120, 300);
        sectionObjects = engine.currentPage->objects.size();
        frontTop = m.input.edgeDistanceC12 + m.input.edgeDistanceC11 + 120 + 60;

        // The front view from the real values again.
        m.input.edgeDistanceC11 = model.input.edgeDistanceC11;
        m.input.edgeDistanceC12 = model.input.edgeDistanceC12;
        m.input.memberThickness = model.input.memberThickness;
        m.input.tensionLegLengths[p] = model.input.tensionLegLengths[p];
        m.input.shearLegLengths[p] = model.input.shearLegLengths[p];
        m.zEdgeReinforcement[p] = model.design.results.zEdgeReinforcement[p];
        const float height = 890 - frontTop;
        if (m.input.memberThickness > height) {
            frontShortened = 1;
            m.input.memberThickness = height;
            if (m.input.tensionLegLengths[p] > height) m.input.tensionLegLengths[p] = height;
        }
        if (m.input.edgeDistanceC21 + m.input.edgeDistanceC22 > 250) {
            engine.layout.sketchEdgeScale = 250 / (m.input.edgeDistanceC21 + m.input.edgeDistanceC22);
            m.input.edgeDistanceC21 *= engine.layout.sketchEdgeScale;
            m.input.edgeDistanceC22 *= engine.layout.sketchEdgeScale;
        }
        sketch.DrawReinforcementFrontView(frontShortened, std::trunc(frontTop),
                                          static_cast<float>(engine.layout.leftMargin));
    }
};

} // namespace sketchtest
