#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QString>

#include <memory>

#include "OffscreenGui.h"

#include "model/InitialState.h"
#include "model/ProjectModel.h"
#include "platform/printdoc/PrintDocument.h"
#include "platform/printdoc/TextMeasurer.h"
#include "report/LongReport.h"
#include "report/ReportBuilder.h"
#include "report/ReportPageEngine.h"
#include "report/ReportPanelState.h"
#include "report/ReportSketch.h"
#include "qt/ReportOutput.h"

// A new project as the report finds it after the input refresh.
static std::unique_ptr<ProjectModel> defaultPosition() {
    auto m = std::make_unique<ProjectModel>();
    InitialiseProjectData(*m, nullptr);
    m->anchorSpacingPerProfile[1] = 100;
    m->anchorLengthBelowChannelPerProfile[1] =
        m->hefPerProfile[1] + m->anchorHeadThicknessPerProfile[1] - m->hChPerProfile[1];
    m->boltLength = 60;
    m->viewMarginLeft = 100;
    return m;
}

// The default position as a passing design: 85 %, anchor 1 and load 1 decide, M12.
static std::unique_ptr<ProjectModel> positionWithResults() {
    auto m = defaultPosition();
    m->boltSizePerProfile[1] = 3;
    m->designOkPerProfile[1] = 1;
    m->results.utilisationPerProfile[1] = 0.85f;
    m->results.decisiveAnchor[1] = 1;
    m->results.decisiveLoadPoint[1] = 1;
    return m;
}

// The channel sketch of the default position on a fresh first page (target: under 2 ms).
static void BM_ChannelSketchDefaultPosition(benchmark::State& st) {
    auto m = defaultPosition();
    printdoc::FixedPitchTextMeasurer measurer;
    ReportPanelValues panel;
    for (auto _ : st) {
        printdoc::PrintDocument doc;
        ReportPageEngine engine(doc, &measurer);
        engine.NewReportPage();
        ReportSketchState state;
        state.sketchTop = 326;
        DrawSketch(1, engine, *m, state, panel);
        benchmark::DoNotOptimize(doc.page(0).objects.size());
    }
}
BENCHMARK(BM_ChannelSketchDefaultPosition)->Unit(benchmark::kMicrosecond);

// The short report of the default position with its results (target: under 10 ms).
static void BM_ShortReportDefaultPosition(benchmark::State& st) {
    auto m = positionWithResults();
    printdoc::FixedPitchTextMeasurer measurer;
    ReportPanelValues panel;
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

// The long report of the default position with its results (target: under 50 ms).
static void BM_LongReportDefaultPosition(benchmark::State& st) {
    auto m = positionWithResults();
    printdoc::FixedPitchTextMeasurer measurer;
    ReportPanelValues panel;
    const ReportSlotReader texts = reportTableReader(0);
    for (auto _ : st) {
        printdoc::PrintDocument doc;
        ReportPageEngine engine(doc, &measurer);
        ReportBuilder builder(engine, *m, panel, texts);
        benchmark::DoNotOptimize(LongReport(builder).BuildLongReport().size());
        benchmark::DoNotOptimize(doc.pageCount());
    }
}
BENCHMARK(BM_LongReportDefaultPosition)->Unit(benchmark::kMicrosecond);

// The long report of the default position written as PDF through Qt (target: under 1 s).
static void BM_LongReportDefaultPositionPdf(benchmark::State& st) {
    OffscreenGuiApp();
    auto m = positionWithResults();
    printdoc::FixedPitchTextMeasurer measurer;
    ReportPanelValues panel;
    const ReportSlotReader texts = reportTableReader(0);
    printdoc::PrintDocument doc;
    ReportPageEngine engine(doc, &measurer);
    ReportBuilder builder(engine, *m, panel, texts);
    LongReport(builder).BuildLongReport();
    const QString file = QDir::tempPath() + "/qorvane_long_report_bench.pdf";
    for (auto _ : st) exportReportPdf(doc, file);
    QFile::remove(file);
}
BENCHMARK(BM_LongReportDefaultPositionPdf)->Unit(benchmark::kMillisecond);
