#pragma once

#include <functional>
#include <utility>

#include "drawing/ChannelLayout.h"
#include "platform/ui/Controls.h"

class App;

namespace canvas {
class Canvas;
}

// The main window's two drawing pages and what draws on them: the channel views' canvas (the
// views' drawing target, with the 3D scene) and the bracket views' canvas, each a picture filling a
// panel in its page's scroll box, sized to the page a refresh measures; and the refreshes of the
// channel views, the bracket views and whichever the position shows. The App holds it for the
// parts that redraw (the panels' services, the storage, the calculation, the language steps); the
// main window builds its controls and redraws through it.
class DrawingPages final : public ChannelViewsTarget {
public:
    // The window's controls the pages measure and draw on.
    struct Controls {
        ui::Panel& toolbar;
        ui::CategoryPanelGroup& accordion;
        ui::PageControl& pages;
        ui::Panel& channelPanel;
        ui::Image& channelImage;
        ui::Panel& bracketPanel;
        ui::Image& bracketImage;
    };

    explicit DrawingPages(App& app) : app_(app) {}
    // Once, before any other step.
    void Build(const Controls& controls);

    // ---- Refreshes ----
    // The input refresh: the derived inputs, the checks (their findings listed by the main window,
    // left out when the caller checks at a later step) and the channel views. While the panels dock
    // at start-up, only the derived inputs are formed.
    void RefreshChannelViews(bool withChecks = true);
    // The bracket load analysis (in every view mode), then the bracket views and the 3D scene. The
    // analysis runs the input checks when it needs them (analysisChecks), unless the caller checks
    // after it anyway.
    void RefreshBracketViews(bool analysisChecks = true);
    // The input refresh, or with a bracket the bracket refresh.
    void RefreshDrawing();

    // ---- The channel canvas (the channel views' drawing target) ----
    CanvasSize SizeChannelCanvas(int width, int height) override;
    // The page the channel views are fitted into now and whether the 3D tab is shown.
    ChannelViewsPlace ChannelViewsPlaceShown() const;
    // The channel canvas's present size.
    CanvasSize ChannelCanvasSize() const;
    void ClearChannelCanvas() override;
    void DrawChannelFrontView(ViewInput& drawn, float left, float top) override;
    void DrawChannelTopView(ViewInput& drawn, float left, float top) override;
    void DrawChannelSection(ViewInput& drawn, float left, float top) override;
    void DrawChannelViewsPlaced(ViewInput& drawn, const std::function<void(ViewInput&)>& views) override;
    void ClearScene() override;
    void BuildScene() override;
    canvas::Canvas& ChannelCanvas();

    // ---- The bracket canvas ----
    // Its canvas and size; the resize is clamped as a refresh asks (the panel on its page) and the
    // picture fills the panel.
    canvas::Canvas& BracketCanvas();
    int BracketCanvasWidth() const;
    int BracketCanvasHeight() const;
    void SetBracketCanvasSize(int width, int height);

private:
    // The size a drawing canvas docked in `panel` on its page gets when a refresh asks for w x h.
    std::pair<int, int> canvasSizeOnPage(const ui::Control& panel, int w, int h) const;
    App& app_;
    ui::Panel* toolbar_ = nullptr;
    ui::CategoryPanelGroup* accordion_ = nullptr;
    ui::PageControl* pages_ = nullptr;
    ui::Panel* channelPanel_ = nullptr;
    ui::Image* channelImage_ = nullptr;
    ui::Panel* bracketPanel_ = nullptr;
    ui::Image* bracketImage_ = nullptr;
};
