#include <benchmark/benchmark.h>

#include <memory>

#include "model/InitialState.h"
#include "model/ProjectModel.h"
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
    auto m = std::make_unique<ProjectModel>();
    InitialiseProjectData(*m, nullptr);
    const size_t p = 1;
    m->channelLength = 500;
    m->anchorCountPerProfile[p] = 6;
    m->anchorSpacingPerProfile[p] = 90;
    m->anchorLengthBelowChannelPerProfile[p] =
        m->calc.hefPerProfile[p] + m->catalog.anchorHeadThicknessPerProfile[p] - m->catalog.hChPerProfile[p];
    m->tensionReinforcementEnabled = 1;
    m->tensionStirrupDiameters[p] = 8;
    m->tensionStirrupForms[p] = 1;
    m->edgeReinforcementKind = 3;
    m->shearBarDiameters[p] = 10;
    m->shearStirrupCounts[p] = 2;
    m->edgeC11Present = 1;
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
