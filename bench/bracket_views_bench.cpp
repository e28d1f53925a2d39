// The bracket refresh at 1920 x 1080 through the Qt canvas: the bracket analysis, the top view and
// the section in the three-view layout, and the 3D scene rebuild (budget: 50 ms); and a hover
// that moves the highlight from one label to another (budget: 5 ms).
#include <benchmark/benchmark.h>

#include "OffscreenGui.h"
#include "bracket/BracketModelAdapter.h"
#include "drawing/BracketViews.h"
#include "drawing/LabelHotSpots.h"
#include "model/DrawingState.h"
#include "model/InitialState.h"
#include "qt/QtCanvas.h"
#include "scene3d/SceneFixture.h"

namespace {

// A window of 1920 x 1080 with the accordion 300 wide: the bracket canvas gets 1578 x 1000.
struct QtBracketTarget : drawing::BracketViewsTarget {
    QtCanvas canvas;
    int w = 0, h = 0;
    int Panel_SpBtnWidth() const override { return 1920; }
    int Panel_SpBtnHeight() const override { return 40; }
    int Panel_GroupWidth() const override { return 300; }
    int Panel_GroupHeight() const override { return 1004; }
    void SetPanel_Image2Size(int width, int height) override {
        w = width;
        h = height;
        canvas.resize(w, h);
    }
    int Panel_Image2Width() const override { return w; }
    int Panel_Image2Height() const override { return h; }
    canvas::Canvas& bracketCanvas() override { return canvas; }
};

// A variant-3 bracket with four bolts, all loads and a compression point, on the scene fixture's
// new project.
void MakeBracket(Document& m) {
    InitialiseProjectData(m, nullptr);
    m.input.bracketVariant = 3;
    m.input.channelLength = 1000;
    m.input.memberThickness = 300;
    m.input.bracketBoltCount = 4;
    for (int j = 1; j <= 4; ++j) {
        m.input.bracketBoltX[j] = 50.0f + 100.0f * static_cast<float>(j - 1);
        m.input.loadX[j] = 300.0f + 100.0f * static_cast<float>(j - 1);
    }
    m.input.bracketB = 400;
    m.input.bracketAr1 = 100;
    m.input.bracketAr2 = 150;
    m.input.bracketH = 200;
    m.input.bracketAx = 200;
    m.input.bracketAy = 80;
    m.input.bracketNd = 20;
    m.input.bracketVyd = 15;
    m.input.bracketVxd = 5;
    m.input.bracketMxd = 2;
    m.input.bracketMyd = 3;
    m.input.bracketMzd = 1;
    m.input.compressionPointGiven = 1;
    m.input.bracketBp = 60;
    m.input.bracketCp = 100;
    m.input.edgeC11Present = m.input.edgeC12Present = 1;
    m.geometry.captionTopView = " Top ";
    m.geometry.captionSectionView = " Section ";
}

// The three-view layout with the margins the channel refresh gives it.
DrawingState ThreeViews() {
    DrawingState v;
    v.viewMode = 0;
    v.viewMarginLeft = v.viewMarginRight = v.viewMarginTop = 100;
    v.viewMarginBottom = 130;
    v.viewGapFrontToTop = v.viewGapFrontToSection = 200;
    return v;
}

void BM_BracketRefresh(benchmark::State& state) {
    OffscreenGuiApp();
    scene3d::test::Built b;
    MakeBracket(*b.model);
    DrawingState view = ThreeViews();
    QtBracketTarget target;
    for (auto _ : state) {
        bracket::ComputeBracketBoltForces(*b.model, nullptr);
        drawing::RefreshBracketViews(*b.model, view, target, {}, {});
        auto message = b.rebuild();
        benchmark::DoNotOptimize(message);
        benchmark::DoNotOptimize(target.canvas.image().constBits());
    }
}
BENCHMARK(BM_BracketRefresh)->Unit(benchmark::kMillisecond);

void BM_HoverMovesTheHighlight(benchmark::State& state) {
    OffscreenGuiApp();
    scene3d::test::Built b;
    MakeBracket(*b.model);
    DrawingState view = ThreeViews();
    QtBracketTarget target;
    drawing::RefreshBracketViews(*b.model, view, target, {}, {});
    const Document& m = *b.model;
    const TLabelHotSpot a = view.bracketLabelHotSpots[7], c = view.bracketLabelHotSpots[13];
    bool first = true;
    for (auto _ : state) {
        const TLabelHotSpot& at = first ? a : c;
        drawing::HighlightBracketLabelAt(target.canvas, m.input, view, static_cast<int>(at.left) + 1,
                                         static_cast<int>(at.top) + 1);
        first = !first;
        benchmark::DoNotOptimize(target.canvas.image().constBits());
    }
}
BENCHMARK(BM_HoverMovesTheHighlight)->Unit(benchmark::kMicrosecond);

} // namespace
