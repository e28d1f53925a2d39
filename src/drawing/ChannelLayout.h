#pragma once

#include <functional>

struct Document;
struct DrawingState;
struct ViewInput;

// A canvas size in pixels.
struct CanvasSize {
    int width = 0;
    int height = 0;

    bool operator==(const CanvasSize&) const = default;
};

// Where the channel views are shown: the page they are fitted into, in pixels, and whether the 3D
// tab is the one shown.
struct ChannelViewsPlace {
    int pageWidth = 0;
    int pageHeight = 0;
    bool sceneShown = false;
};

// The main window's side of the channel views: the channel canvas with its three views, and the
// 3D scene.
class ChannelViewsTarget {
public:
    virtual ~ChannelViewsTarget() = default;

    // Asks for a canvas of `width` by `height` pixels and returns the size it got (the page may
    // give it less).
    virtual CanvasSize SizeChannelCanvas(int width, int height) = 0;

    virtual void ClearChannelCanvas() = 0;
    // Each view is drawn with its top-left origin in pixels from `drawn`, the drawing's value input
    // with edge distances, thickness and legs as drawn; a view writes its drawing state (label
    // records, font heights, reinforcement values) into that input only.
    virtual void DrawChannelFrontView(ViewInput& drawn, float left, float top) = 0;
    virtual void DrawChannelTopView(ViewInput& drawn, float left, float top) = 0;
    virtual void DrawChannelSection(ViewInput& drawn, float left, float top) = 0;
    // Runs `views` (the view calls above) so that the texts they draw keep clear of each other and
    // of every line and dot of the drawing: a target with a canvas draws them through a placing
    // canvas (drawing::DrawPlaced). Without a canvas, as they come.
    virtual void DrawChannelViewsPlaced(ViewInput& drawn, const std::function<void(ViewInput&)>& views) {
        views(drawn);
    }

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

namespace drawing {

// Where the channel views go on their canvas.
struct ChannelViewLayout {
    CanvasSize canvas;            // the canvas the views need
    float scale = 0;              // px per mm
    float topViewOriginY = 0;     // px
    float sectionViewOriginX = 0; // px
};

// The margins and gaps of the channel views in the view mode of `view`.
void SetChannelViewMargins(DrawingState& view);

// The layout of the views of `drawn`'s view mode on a canvas of `size`: fitted (not zoomed), the
// largest scale at which they fit within the margins, on that canvas; zoomed, the user's scale, on
// a canvas grown to the drawing (never below `size`).
ChannelViewLayout LayOut(const ViewInput& drawn, CanvasSize size);

// Clears the channel canvas, forgets the label marks but those of an edge switched off, takes the
// layout into `drawn` and draws the views of its view mode through `views`.
void Draw(ViewInput& drawn, const ChannelViewLayout& layout, ChannelViewsTarget& views);

// The channel views of `m` (its derived values current) on the page `page`: the margins into
// `view`, the view input made, the canvas sized, laid out and drawn. `m` keeps the entered values
// and receives only the thickness limit, the drawn stand-off and the reinforcement values the views
// were drawn with; `view` receives the layout (scale, origins) and what the views leave (label
// records and texts, font heights).
void DrawChannelViews(Document& m, DrawingState& view, ChannelViewsTarget& views, CanvasSize page);

// The largest scale (px per mm) at which the zoomed channel drawing of the current view mode stays
// within 8192 px a side and 16 million pixels, by the sizes the layout gives the zoomed canvas.
float MaxZoomedViewScale(const Document& m, const DrawingState& view);

} // namespace drawing
