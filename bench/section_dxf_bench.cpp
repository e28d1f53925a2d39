// The section across the channel drawn through the Qt canvas at 1920 x 1080 (its share of the 50 ms
// redraw budget of the three views), and the DXF export of a position: the file text alone and
// written to disk (budget: 10 ms).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include "OffscreenGui.h"
#include "drawing/ChannelViews.h"
#include "drawing/DxfExport.h"
#include "model/Document.h"
#include "model/InitialState.h"
#include "model/ViewInput.h"
#include "qt/QtCanvas.h"

namespace {

// A new position with a washer stand-off, tension and edge reinforcement, so the section draws
// every part it has.
// A position with the drawing state and the real lengths the views draw it with.
struct Position : Document, DrawingState, DrawnLengths {};

Position SectionPosition() {
    Position m;
    InitialiseProjectData(m, nullptr);
    m.input.tensionReinforcementEnabled = 1;
    m.input.edgeReinforcementKind = 2;
    m.input.standoffDistance = 20;
    m.input.loadNEdPerProfile[static_cast<size_t>(m.input.profileIndex)][1] = 3.5f;
    m.input.loadVyEd[1] = -2;
    m.viewMode = 3;
    m.viewScale = 1.5f;
    m.viewMarginLeft = 300;
    m.viewMarginTop = 150;
    m.savedEdgeDistanceC11 = m.savedEdgeDistanceC12 = m.savedEdgeDistanceC21 = m.savedEdgeDistanceC22 = 150;
    m.savedMemberThickness = m.input.memberThickness;
    return m;
}

void BM_SectionQtCanvas(benchmark::State& state) {
    OffscreenGuiApp();
    QtCanvas c;
    c.resize(1920, 1080);
    for (auto _ : state) {
        // the refresh hands every view a fresh value copy
        const Position position = SectionPosition();
        ViewInput drawn(position, position, position);
        drawing::ClearChannelCanvas(c, 1920, 1080);
        drawing::DrawChannelSection(c, drawn, {}, 300 + drawn.input.boltLength * drawn.viewScale, 150);
        benchmark::DoNotOptimize(c.image().constBits());
    }
}
BENCHMARK(BM_SectionQtCanvas)->Unit(benchmark::kMillisecond);

void BM_DxfText(benchmark::State& state) {
    const Position m = SectionPosition();
    for (auto _ : state) {
        std::string text = drawing::DxfText(m, m.viewMarginLeft);
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BM_DxfText)->Unit(benchmark::kMillisecond);

void BM_DxfExportToFile(benchmark::State& state) {
    Position m = SectionPosition();
    const auto folder =
        std::filesystem::temp_directory_path() / ("qorvane_dxf_bench_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "position.dxf").string();
    std::string dxfFolder, lastFile;
    for (auto _ : state) {
        if (const auto reason =
                drawing::ExportDxf(m, m.viewMarginLeft, path, {dxfFolder, lastFile}, folder.string() + "/"))
            state.SkipWithError(("not written: " + *reason).c_str());
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_DxfExportToFile)->Unit(benchmark::kMillisecond);

} // namespace
