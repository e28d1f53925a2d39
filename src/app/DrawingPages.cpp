#include "app/DrawingPages.h"

#include <algorithm>

#include "app/App.h"
#include "app/AppBracketHooks.h"
#include "app/AppServices.h"
#include "app/ChannelRedraw.h"
#include "app/Form_00_Haupt.h"
#include "bracket/BracketModelAdapter.h"
#include "model/Document.h"
#include "panels/Form_07_Belastung.h"
#include "panels/PanelContext.h"

namespace {

// The tab control's frame around its pages: 1 px on each side.
constexpr int kPageFrame = 2;
constexpr int kScenePage = 2; // the 3D tab's index

} // namespace

void DrawingPages::Build(const Controls& controls) {
    toolbar_ = &controls.toolbar;
    accordion_ = &controls.accordion;
    pages_ = &controls.pages;
    channelPanel_ = &controls.channelPanel;
    channelImage_ = &controls.channelImage;
    bracketPanel_ = &controls.bracketPanel;
    bracketImage_ = &controls.bracketImage;
}

// ---- Refreshes --------------------------------------------------------------------------------

void DrawingPages::RefreshChannelViews(bool withChecks) {
    TForm00_Haupt& main = app_.mainWindow();
    RefreshProgress& progress = app_.panelContext().services().progress();
    // While the panels dock at start-up, only the derived inputs are formed (the rows written
    // between the docks take them); checks and drawing of states no one sees are left out.
    if (main.dockingAtStartUp()) {
        DeriveInputs(app_.model(), progress);
        return;
    }
    if (withChecks)
        main.ShowInputFindings(::RefreshChannelViews(app_.model(), main.drawingState(), progress, *this,
                                                     ChannelViewsPlaceShown()));
    else
        RedrawChannelViews(app_.model(), main.drawingState(), progress, *this, ChannelViewsPlaceShown());
}

void DrawingPages::RefreshBracketViews(bool analysisChecks) {
    Document& m = app_.model();
    auto& loads = app_.window<TForm07_Belastung>();
    AppBracketHooks hooks([&loads](int item) { loads.SelectLoadTypeItem(item); },
                          [this, analysisChecks] {
                              if (analysisChecks) app_.mainWindow().RunInputChecks();
                          });
    const bracket::BracketAnalysisResult result = bracket::ComputeBracketBoltForces(m, &hooks);
    // The outline's frame: bolt 1 from the contact plate's start end, the bolt line above its C1,1
    // edge.
    drawing::BracketOutline outline;
    outline.firstBoltX = result.bracketBoltXOnPlate[1];
    outline.boltLineHeight = m.input.bracketAr2 - result.bracketOverhangC11;
    for (const bracket::OutlinePoint& p : hooks.outline)
        outline.points.emplace_back(static_cast<float>(p.x), static_cast<float>(p.y));
    app_.services().drawing->DrawBracketViews(outline);
    ClearScene();
    BuildScene();
}

void DrawingPages::RefreshDrawing() {
    if (app_.model().input.bracketVariant != 0)
        RefreshBracketViews();
    else
        RefreshChannelViews();
}

// ---- The channel canvas -----------------------------------------------------------------------

std::pair<int, int> DrawingPages::canvasSizeOnPage(const ui::Control& panel, int w, int h) const {
    // The refreshes measure the page by the layout: 2 px wider and a tab header taller than the
    // part of it the scroll box shows. A canvas no larger than that measure gets the part shown
    // (the drawing fitted to the page then shows whole, with no scroll bar over its edges); a
    // larger one (a zoomed drawing) keeps its size and scrolls. The part shown ends where the
    // page does: the tab control's frame takes kPageFrame px of the page's width and height, which
    // the scroll box, as large as the page, does not leave.
    const ui::Control* box = panel.parent();
    const ChannelViewsPlace page = ChannelViewsPlaceShown();
    w = std::max(0, w);
    h = std::max(0, h);
    if (box && w <= page.pageWidth) w = std::min(w, std::max(0, box->width() - panel.left() - kPageFrame));
    if (box && h <= page.pageHeight) h = std::min(h, std::max(0, box->height() - panel.top() - kPageFrame));
    return {w, h};
}

CanvasSize DrawingPages::SizeChannelCanvas(int w, int h) {
    const auto [width, height] = canvasSizeOnPage(*channelPanel_, w, h);
    channelPanel_->setBounds(channelPanel_->left(), channelPanel_->top(), width, height);
    channelImage_->setBounds(0, 0, width, height);
    return ChannelCanvasSize();
}

ChannelViewsPlace DrawingPages::ChannelViewsPlaceShown() const {
    ChannelViewsPlace place;
    place.pageWidth = toolbar_->width() - accordion_->width() - toolbar_->height() - 2;
    place.pageHeight = accordion_->height() - 4;
    place.sceneShown = pages_->activePageIndex() == kScenePage;
    return place;
}

CanvasSize DrawingPages::ChannelCanvasSize() const {
    return {channelPanel_->width(), channelPanel_->height()};
}

void DrawingPages::ClearChannelCanvas() {
    app_.services().drawing->ClearChannelCanvas(channelPanel_->width(), channelPanel_->height());
}
void DrawingPages::DrawChannelFrontView(ViewInput& drawn, float left, float top) {
    app_.services().drawing->DrawChannelFrontView(drawn, left, top);
}
void DrawingPages::DrawChannelTopView(ViewInput& drawn, float left, float top) {
    app_.services().drawing->DrawChannelTopView(drawn, left, top);
}
void DrawingPages::DrawChannelSection(ViewInput& drawn, float left, float top) {
    app_.services().drawing->DrawChannelSection(drawn, left, top);
}
void DrawingPages::DrawChannelViewsPlaced(ViewInput& drawn, const std::function<void(ViewInput&)>& views) {
    app_.services().drawing->DrawPlaced(drawn, views);
}
void DrawingPages::ClearScene() {
    app_.services().scene->ClearScene();
}
void DrawingPages::BuildScene() {
    app_.services().scene->BuildScene();
}
canvas::Canvas& DrawingPages::ChannelCanvas() {
    return channelImage_->canvas();
}

// ---- The bracket canvas -----------------------------------------------------------------------

canvas::Canvas& DrawingPages::BracketCanvas() {
    return bracketImage_->canvas();
}
int DrawingPages::BracketCanvasWidth() const {
    return bracketPanel_->width();
}
int DrawingPages::BracketCanvasHeight() const {
    return bracketPanel_->height();
}
void DrawingPages::SetBracketCanvasSize(int width, int height) {
    const auto [w, h] = canvasSizeOnPage(*bracketPanel_, width, height);
    bracketPanel_->setBounds(bracketPanel_->left(), bracketPanel_->top(), w, h);
    bracketImage_->setBounds(0, 0, w, h);
}
