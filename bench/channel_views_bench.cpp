// A full redraw of the three channel views through the Qt canvas at 1920 x 1080 (budget: 50 ms),
// and the same recorded, for the share of the drawing code itself.
#include <benchmark/benchmark.h>

#include "OffscreenGui.h"
#include "drawing/ChannelViews.h"
#include "model/InitialState.h"
#include "model/ProjectModel.h"
#include "model/ViewInput.h"
#include "platform/canvas/RecordingCanvas.h"
#include "qt/QtCanvas.h"

namespace {

// A busy position: ten anchors, ten loads, hangers and an edge stirrup row, laid out as the
// refresh would at 1920 x 1080.
ViewInput BusyPosition() {
    ViewInput m;
    InitialiseProjectData(m, nullptr);
    m.channelLength = 2000;
    m.anchorCountPerProfile[1] = 10;
    m.anchorSpacingPerProfile[1] = (2000 - 50) / 9.0f;
    m.loadCount = 10;
    m.loadArrangement = 4;
    for (int j = 1; j <= 10; ++j) {
        m.loadX[j] = 100.0f + 180.0f * static_cast<float>(j - 1);
        m.loadVyEd[j] = 2;
        m.loadVxEd[j] = 1;
        m.loadNEdPerProfile[1][j] = 3;
    }
    m.edgeC11Present = m.edgeC21Present = m.edgeC22Present = 1;
    m.tensionReinforcementEnabled = 1;
    m.edgeReinforcementKind = 2;
    m.boltLength = 60;
    m.anchorLengthBelowChannelPerProfile[1] = 60;
    m.viewMode = 0;
    m.viewScale = 0.55f;
    m.viewMarginLeft = m.viewMarginTop = 100;
    m.savedEdgeDistanceC11 = m.savedEdgeDistanceC12 = m.savedEdgeDistanceC21 = m.savedEdgeDistanceC22 = 150;
    m.savedMemberThickness = m.memberThickness;
    m.geometry.captionFrontView = " Front ";
    m.geometry.captionTopView = " Top ";
    return m;
}

void Redraw(canvas::Canvas& c, ViewInput& m) {
    drawing::ClearChannelCanvas(c, 1920, 1080);
    drawing::DrawChannelFrontView(c, m, {}, 100, 100);
    m.topViewOriginY = 100 + (300 + 200) * m.viewScale;
    drawing::DrawChannelTopView(c, m, {}, 100, m.topViewOriginY);
}

void BM_RedrawQtCanvas(benchmark::State& state) {
    OffscreenGuiApp();
    QtCanvas c;
    c.resize(1920, 1080);
    ViewInput m = BusyPosition();
    for (auto _ : state) {
        Redraw(c, m);
        benchmark::DoNotOptimize(c.image().constBits());
    }
}
BENCHMARK(BM_RedrawQtCanvas)->Unit(benchmark::kMillisecond);

void BM_RedrawRecorded(benchmark::State& state) {
    ViewInput m = BusyPosition();
    for (auto _ : state) {
        canvas::RecordingCanvas c;
        c.resize(1920, 1080);
        Redraw(c, m);
        benchmark::DoNotOptimize(c.calls().size());
    }
}
BENCHMARK(BM_RedrawRecorded)->Unit(benchmark::kMillisecond);

} // namespace
