#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QString>

#include <memory>

#include "OffscreenGui.h"
#include "app/design/ProgramDesignSetup.h"
#include "engine/DesignDriver.h"

#include "model/Document.h"
#include "model/InitialState.h"
#include "platform/printdoc/PrintDocument.h"
#include "platform/printdoc/TextMeasurer.h"
#include "qt/ReportOutput.h"
#include "report/BracketPage.h"
#include "report/LongReport.h"
#include "report/ReportBuilder.h"
#include "report/ReportDrawing.h"
#include "report/ReportPageEngine.h"
#include "report/ReportPanelState.h"
#include "report/ReportSketch.h"

// A new project as the report finds it after the input refresh (of the three views, whose left
// margin is kScreenMarginLeft).
constexpr float kScreenMarginLeft = 100;

static std::unique_ptr<Document> defaultPosition() {
    auto m = std::make_unique<Document>();
    InitialiseProjectData(*m, nullptr);
    m->derived.anchorSpacingPerProfile[1] = 100;
    m->derived.anchorLengthBelowChannelPerProfile[1] = m->design.calc.hefPerProfile[1] +
                                                       m->catalog.anchorHeadThicknessPerProfile[1] -
                                                       m->catalog.hChPerProfile[1];
    m->input.boltLength = 60;
    return m;
}

// The default position as a passing design: 85 %, anchor 1 and load 1 decide, M12.
static std::unique_ptr<Document> positionWithResults() {
    auto m = defaultPosition();
    m->input.boltSizePerProfile[1] = 3;
    m->design.results.designOkPerProfile[1] = 1;
    m->design.results.utilisationPerProfile[1] = 0.85f;
    m->design.results.decisiveAnchor[1] = 1;
    m->design.results.decisiveLoadPoint[1] = 1;
    return m;
}

// Draws the channel sketch of m on a fresh first page, once per iteration.
static void DrawSketchOnFreshPages(benchmark::State& st, Document& m, const ReportPanelValues& panel) {
    printdoc::FixedPitchTextMeasurer measurer;
    for (auto _ : st) {
        printdoc::PrintDocument doc;
        ReportPageEngine engine(doc, &measurer);
        engine.NewReportPage();
        ReportSketchState state;
        state.sketchTop = 326;
        DrawSketch(1, engine, m, state, panel);
        benchmark::DoNotOptimize(doc.page(0).objects.size());
    }
}

// The channel sketch of the default position on a fresh first page (target: under 2 ms).
static void BM_ChannelSketchDefaultPosition(benchmark::State& st) {
    auto m = defaultPosition();
    ReportPanelValues panel;
    panel.screenMarginLeft = kScreenMarginLeft;
    DrawSketchOnFreshPages(st, *m, panel);
}
BENCHMARK(BM_ChannelSketchDefaultPosition)->Unit(benchmark::kMicrosecond);

// The channel sketch of a 6050 mm channel with 31 anchors and 50 loads, whose crowded labels are moved
// clear of each other and of the lines or thinned out (target: under 20 ms).
static void BM_ChannelSketchLongChannel(benchmark::State& st) {
    auto m = defaultPosition();
    LongGroupOfLoads(*m);
    m->derived.anchorSpacingPerProfile[1] = 200;
    DrawSketchOnFreshPages(st, *m, ReportPanelValues{});
}
BENCHMARK(BM_ChannelSketchLongChannel)->Unit(benchmark::kMillisecond);

// The bracket page of the reset general bracket (variant 3, bolts at 50 and 150 from the plate's
// left edge, analysis results as a calculation leaves them) on "Page2" (target: under 5 ms).
static void BM_BracketPageResetVariant3(benchmark::State& st) {
    auto m = defaultPosition();
    m->input.bracketVariant = 3;
    m->input.boltSizePerProfile[1] = 3;
    m->input.loadCount = 2;
    m->input.loadX[1] = 50;
    m->input.loadX[2] = 150;
    m->design.results.bracketConcreteStress[3] = 4;
    m->design.results.bracketBearingWidth = 175;
    m->design.results.bracketCornerValues[3] = {0, 1, 0, 1, 60, 1, 0, 1, 80};
    printdoc::FixedPitchTextMeasurer measurer;
    ReportPanelValues panel;
    panel.screenMarginLeft = kScreenMarginLeft;
    const BracketPageTexts texts{reportTableReader(0), ""};
    for (auto _ : st) {
        printdoc::PrintDocument doc;
        ReportPageEngine engine(doc, &measurer);
        engine.NewReportPage();
        engine.NewReportPage();
        ReportSketchState state;
        state.sketchTop = 326;
        DrawSketch(2, engine, *m, state, panel,
                   [&](ReportDrawing& d, float x0, float y0) { WriteBracketPage(d, texts, x0, y0); });
        benchmark::DoNotOptimize(doc.page(1).objects.size());
    }
}
BENCHMARK(BM_BracketPageResetVariant3)->Unit(benchmark::kMicrosecond);

// The short report of the default position with its results (target: under 10 ms).
static void BM_ShortReportDefaultPosition(benchmark::State& st) {
    auto m = positionWithResults();
    printdoc::FixedPitchTextMeasurer measurer;
    ReportPanelValues panel;
    panel.screenMarginLeft = kScreenMarginLeft;
    const ReportSlotReader texts = reportTableReader(0);
    for (auto _ : st) {
        printdoc::PrintDocument doc;
        ReportPageEngine engine(doc, &measurer);
        ReportBuilder builder(engine, *m, panel, texts);
        builder.BuildShortReport();
        benchmark::DoNotOptimize(doc.pageCount());
    }
}
BENCHMARK(BM_ShortReportDefaultPosition)->Unit(benchmark::kMicrosecond);

// The long report of a position with its results, built again in each iteration.
static void timeLongReport(benchmark::State& st, Document& m) {
    printdoc::FixedPitchTextMeasurer measurer;
    ReportPanelValues panel;
    panel.screenMarginLeft = kScreenMarginLeft;
    const ReportSlotReader texts = reportTableReader(0);
    for (auto _ : st) {
        printdoc::PrintDocument doc;
        ReportPageEngine engine(doc, &measurer);
        ReportBuilder builder(engine, m, panel, texts);
        benchmark::DoNotOptimize(LongReport(builder).BuildLongReport().size());
        benchmark::DoNotOptimize(doc.pageCount());
    }
}

// The long report of a position written as PDF through Qt in each iteration.
static void timeLongReportPdf(benchmark::State& st, Document& m, const char* fileName) {
    OffscreenGuiApp();
    printdoc::FixedPitchTextMeasurer measurer;
    ReportPanelValues panel;
    panel.screenMarginLeft = kScreenMarginLeft;
    const ReportSlotReader texts = reportTableReader(0);
    printdoc::PrintDocument doc;
    ReportPageEngine engine(doc, &measurer);
    ReportBuilder builder(engine, m, panel, texts);
    LongReport(builder).BuildLongReport();
    const QString file = QDir::tempPath() + "/" + fileName;
    for (auto _ : st)
        exportReportPdf(doc, file);
    QFile::remove(file);
}

// The long report of the default position with its results (target: under 50 ms).
static void BM_LongReportDefaultPosition(benchmark::State& st) {
    auto m = positionWithResults();
    timeLongReport(st, *m);
}
BENCHMARK(BM_LongReportDefaultPosition)->Unit(benchmark::kMicrosecond);

// The long report of the default position written as PDF through Qt (target: under 1 s).
static void BM_LongReportDefaultPositionPdf(benchmark::State& st) {
    auto m = positionWithResults();
    timeLongReportPdf(st, *m, "qorvane_long_report_bench.pdf");
}
BENCHMARK(BM_LongReportDefaultPositionPdf)->Unit(benchmark::kMillisecond);

// Hanger stirrups and edge bars at the anchor (kind 3) against the C1,1 edge of 60 mm under TR 047,
// designed through the program's environment: the report with its reinforcement blocks, the
// interaction chapter and the appendix drawings.
static std::unique_ptr<Document> hangerAndEdgeBars() {
    App app;
    NoChannelViews views;
    Document& m = app.model();
    InitialiseProjectData(m, nullptr);
    SetUpProgramLists(app, 1);
    m.input.designRule = 1;
    m.input.edgeDistanceC11 = 60;
    m.input.edgeC11Present = 1;
    m.input.tensionReinforcementEnabled = 1;
    m.input.edgeReinforcementKind = 3;
    DesignAppEnvironment env(app, views);
    CalculateWithResultsWindow(app, env, false);
    m.geometry.captionFrontView = " Vorderansicht ";
    m.geometry.captionSectionView = " Schnitt ";
    return std::make_unique<Document>(m);
}

// Its long report (target: under 50 ms).
static void BM_LongReportHangerAndEdgeBars(benchmark::State& st) {
    OffscreenGuiApp();
    auto m = hangerAndEdgeBars();
    timeLongReport(st, *m);
}
BENCHMARK(BM_LongReportHangerAndEdgeBars)->Unit(benchmark::kMicrosecond);

// Its PDF through Qt (target: under 1 s).
static void BM_LongReportHangerAndEdgeBarsPdf(benchmark::State& st) {
    OffscreenGuiApp();
    auto m = hangerAndEdgeBars();
    timeLongReportPdf(st, *m, "qorvane_long_report_reinforcement_bench.pdf");
}
BENCHMARK(BM_LongReportHangerAndEdgeBarsPdf)->Unit(benchmark::kMillisecond);
