#pragma once

#include "drawing/ChannelLayout.h"
#include "drawing/ChannelViews.h"
#include "engine/InputChecks.h"
#include "engine/InputRefresh.h"
#include "model/Document.h"
#include "platform/canvas/Canvas.h"

// The main window's drawing side as the refresh sees it, drawing on a given canvas: panels of a
// 1600-wide window, the channel canvas sized by the refresh and no scene.
struct CanvasChannelViews : ChannelViewsTarget {
    explicit CanvasChannelViews(canvas::Canvas& target) : canvas(target) {}
    canvas::Canvas& canvas;
    drawing::ViewSettings settings;
    int imageWidth = 0, imageHeight = 0;
    // The main window's page: 1600 - 300 - 40 - 2 by 804 - 4 px.
    ChannelViewsPlace place{1258, 800, false};
    CanvasSize SizeChannelCanvas(int width, int height) override {
        imageWidth = width;
        imageHeight = height;
        return {imageWidth, imageHeight};
    }
    void ClearChannelCanvas() override {
        canvas.resize(imageWidth, imageHeight);
        drawing::ClearChannelCanvas(canvas, imageWidth, imageHeight);
    }
    void DrawChannelFrontView(ViewInput& drawn, float left, float top) override {
        drawing::DrawChannelFrontView(canvas, drawn, settings, left, top);
    }
    void DrawChannelTopView(ViewInput& drawn, float left, float top) override {
        drawing::DrawChannelTopView(canvas, drawn, settings, left, top);
    }
    void DrawChannelSection(ViewInput& drawn, float left, float top) override {
        drawing::DrawChannelSection(canvas, drawn, settings, left, top);
    }
    void ClearScene() override {}
    void BuildScene() override {}

    // The refresh of an input change as the program runs it, but for the 3D scene: the derived
    // inputs, the checks, the views on the page of `place`.
    void Refresh(Document& m, DrawingState& view, RefreshProgress& progress) {
        ShowInputOutcome(m.input, Derive(m.input, m.catalog, m.design, m.geometry, m.derived, progress));
        KeepCheckedValues(m.derived, Check(m));
        drawing::DrawChannelViews(m, view, *this, {place.pageWidth, place.pageHeight});
    }
};
