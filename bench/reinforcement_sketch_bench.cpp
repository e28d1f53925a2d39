/*
 * Times the drawing of the reinforcement section and front view into a print document. The channel
 * case is filled in and its reinforcement geometry computed once, before the timed loop. Each pass
 * then builds its own print document, page engine, view input and drawing objects, so their
 * construction counts in the reported microseconds along with the two views.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "model/Document.h"
#include "model/InitialState.h"
#include "model/ReinforcementGeometry.h"
#include "platform/printdoc/PrintDocument.h"
#include "platform/printdoc/TextMeasurer.h"
#include "report/ReinforcementSketch.h"
#include "report/ReportDrawing.h"
#include "report/ReportPageEngine.h"
#include "report/ReportPanelState.h"

// Section and front view of the reinforcement for a 28/15 channel, 500 mm with six anchors, hooked
// hanger stirrups and open hooked U-bars at every anchor, on a fresh page.
static void BM_ReinforcementSectionAndFrontView(benchmark::State& st) {
    auto m = std::make_unique<Document>();
    InitialiseProjectData(*m, nullptr);
    const size_t p = 1;
    m->input.channelLength = 500;
    m->input.anchorCountPerProfile[p] = 6;
    // Six anchors make five gaps of 90, together 450 of the 500 mm channel, which leaves 50 mm for
    // the two ends.
    m->derived.anchorSpacingPerProfile[p] = 90;
    m->derived.anchorLengthBelowChannelPerProfile[p] = m->design.calc.hefPerProfile[p] +
                                                       m->catalog.anchorHeadThicknessPerProfile[p] -
                                                       m->catalog.hChPerProfile[p];
    m->input.tensionReinforcementEnabled = 1;
    m->input.tensionStirrupDiameters[p] = 8;
    m->input.tensionStirrupForms[p] = 1;
    m->input.edgeReinforcementKind = 3;
    m->input.shearBarDiameters[p] = 10;
    m->input.shearStirrupCounts[p] = 2;
    m->input.edgeC11Present = 1;
    // Has to follow the assignments above, since it works from the document's values as they stand
    // at this call.
    ComputeReinforcementGeometry(*m);
    printdoc::FixedPitchTextMeasurer measurer;
    ReportPanelValues panel;
    panel.steckerBu = true;
    panel.bugelform2Index = 1;
    for (auto _ : st) {
        printdoc::PrintDocument doc;
        ReportPageEngine engine(doc, &measurer);
        engine.NewReportPage();
        engine.layout.sketchBarLengthFactor = engine.layout.sketchEdgeScale = 1;
        auto drawn = std::make_unique<ViewInput>(*m);
        ReportDrawing drawing(engine, *drawn, 1, '.');
        ReinforcementSketch sketch(drawing, panel);
        sketch.DrawReinforcementSection(120, 300);
        sketch.DrawReinforcementFrontView(0, 480, 13);
        benchmark::DoNotOptimize(doc.page(0).objects.size());
    }
}
BENCHMARK(BM_ReinforcementSectionAndFrontView)->Unit(benchmark::kMicrosecond);
