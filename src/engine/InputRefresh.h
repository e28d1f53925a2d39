#pragma once

#include "engine/InputChecks.h"

struct DrawingState;
struct Document;
struct ViewInput;

// A canvas size in pixels.
struct CanvasSize {
    int width = 0;
    int height = 0;
};

// The progress window's advance: the refresh's load placement is a step of longer operations.
class RefreshProgress {
public:
    virtual ~RefreshProgress() = default;
    // ProgressBar1's position += step (the bar stops at its maximum).
    virtual void AdvanceProgressBar(int step) = 0;
};

// Where the channel views are shown: the page they are fitted into, in pixels, and whether the 3D
// tab is the one shown.
struct ChannelViewsPlace {
    int pageWidth = 0;
    int pageHeight = 0;
    bool sceneShown = false;
};

// The main window's side of the input refresh: the channel canvas with its three views, and the
// 3D scene.
class ChannelViewsTarget {
public:
    virtual ~ChannelViewsTarget() = default;

    // Asks for a canvas of `width` by `height` pixels and returns the size it got (the page may
    // give it less).
    virtual CanvasSize SizeChannelCanvas(int width, int height) = 0;

    virtual void ClearChannelCanvas() = 0;
    // Each view is drawn with its top-left origin in pixels from `drawn`, the refresh's value copy
    // of the model holding edge distances, thickness and legs as drawn; a view writes its drawing
    // state (label records, font heights, reinforcement values) into that copy only.
    virtual void DrawChannelFrontView(ViewInput& drawn, float left, float top) = 0;
    virtual void DrawChannelTopView(ViewInput& drawn, float left, float top) = 0;
    virtual void DrawChannelSection(ViewInput& drawn, float left, float top) = 0;

    virtual void ClearScene() = 0;
    virtual void BuildScene() = 0;
};

// A target that draws nothing and whose canvas keeps the given size: runs that need the layout
// but are not seen (the capacity table's, the benches') refresh through it.
class UndrawnViews : public ChannelViewsTarget {
public:
    explicit UndrawnViews(CanvasSize canvas) : canvas_(canvas) {}
    CanvasSize SizeChannelCanvas(int, int) override { return canvas_; }
    void ClearChannelCanvas() override {}
    void DrawChannelFrontView(ViewInput&, float, float) override {}
    void DrawChannelTopView(ViewInput&, float, float) override {}
    void DrawChannelSection(ViewInput&, float, float) override {}
    void ClearScene() override {}
    void BuildScene() override {}

private:
    CanvasSize canvas_;
};

// Runs after every input change: derives the inputs the user never types (profile group, bolt
// length, anchor spacing, load positions while results are stale, design loads from characteristic
// loads, welded rebar length, anchor length below the channel), runs the input checks on them
// (returning their findings), then lays out and draws the three channel views on the page of `place` and
// rebuilds the 3D scene while its tab is shown. The views draw from a value copy of the model and the
// screen's drawing state `view`, with large edge distances, the thickness and the legs shortened; the model
// keeps the entered values and receives only the thickness limit, the drawn stand-off and the
// reinforcement values of ComputeReinforcementGeometry (run in every view mode); `view` receives
// the margins, the layout (scale, origins) and what the views leave (label records and texts, font
// heights).
InputFindings RefreshChannelViews(Document& m, DrawingState& view, RefreshProgress& progress,
                                  ChannelViewsTarget& views, const ChannelViewsPlace& place);

// The refresh's model part alone, without checks or drawing: the profile group, bolt length,
// anchor spacing, load positions while results are stale, design loads from characteristic loads,
// welded rebar length and anchor length below the channel.
void Derive(Document& m, RefreshProgress& progress);

// The largest scale (px per mm) at which the zoomed channel drawing of the current view mode stays
// within 8192 px a side and 16 million pixels, by the sizes the refresh gives the zoomed panel.
float MaxZoomedViewScale(const Document& m, const DrawingState& view);

// The bolt length the selected profile's bolt needs (fixture, stand-off, washer), rounded to a
// standard length and brought into its admissible range; while valid results hold a length the
// user confirmed in the results window, that length instead.
void DeriveBoltLength(Document& m);
