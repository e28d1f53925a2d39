#include "drawing/ChannelLayout.h"

#include <algorithm>

#include "model/Document.h"
#include "model/DrawingState.h"
#include "model/ViewInput.h"
#include "model/ZoomLimit.h"

namespace drawing {

namespace {

constexpr float kChannelZoomExtraPixels = 150;

// The drawn extent in millimetres of the views shown in the current view mode.
struct ViewExtents {
    float x = 0;
    float fitY = 0;  // as fitted into the window
    float zoomY = 0; // as the zoomed panel is sized
};

ViewExtents ViewExtentsOf(const ViewInput& m) {
    const float along = m.input.edgeDistanceC21 + m.input.channelLength + m.input.edgeDistanceC22;
    const float across = m.input.edgeDistanceC12 + m.input.edgeDistanceC11;
    const float depth = m.input.memberThickness + m.input.boltLength;
    ViewExtents e;
    switch (m.viewMode) {
    case 0:
        e.x = along + m.viewGapFrontToSection + depth;
        e.fitY = e.zoomY = across + m.viewGapFrontToTop + depth;
        break;
    case 1:
        e.x = along;
        e.fitY = e.zoomY = across;
        break;
    case 2:
        e.x = along;
        e.fitY = depth + m.viewMarginBottom; // the bottom margin enters as if it were millimetres
        e.zoomY = depth;
        break;
    case 3:
        e.x = depth;
        e.fitY = e.zoomY = across;
        break;
    default:
        break;
    }
    return e;
}

// What outlasts the view input: the limits, stand-off and reinforcement values the report
// sketches and the 3D scene read, in the model; the layout and what the views leave, in the
// screen's drawing state.
void KeepChannelDrawingState(DrawingGeometry& geometry, DrawingState& view, const ViewInput& drawn) {
    geometry.drawingMemberThicknessLimit = drawn.geometry.drawingMemberThicknessLimit;
    geometry.drawnInstallationDistance = drawn.geometry.drawnInstallationDistance;
    view.viewScale = drawn.viewScale;
    view.topViewOriginY = drawn.topViewOriginY;
    view.sectionViewOriginX = drawn.sectionViewOriginX;
    view.viewFontHeight = drawn.viewFontHeight;
    view.loadLabelFontHeight = drawn.loadLabelFontHeight;
    view.channelLabelHotSpots = drawn.channelLabelHotSpots;
    view.channelLabelTexts = drawn.channelLabelTexts;
    view.channelLabelMarks = drawn.channelLabelMarks;
    view.loadLabelHotSpots = drawn.loadLabelHotSpots;
    view.viewCaptionBoxes = drawn.viewCaptionBoxes;
    view.viewLabelBoxes = drawn.viewLabelBoxes;
    geometry.reinforcementDrawOffset = drawn.geometry.reinforcementDrawOffset;
    geometry.reinforcementBeyondEdge = drawn.geometry.reinforcementBeyondEdge;
    geometry.edgeBarDrawCount = drawn.geometry.edgeBarDrawCount;
    geometry.barDrawLength = drawn.geometry.barDrawLength;
}

} // namespace

void SetChannelViewMargins(DrawingState& m) {
    m.viewLineColor = 0;
    m.viewMarginTop = m.viewMarginRight = m.viewMarginLeft = 100;
    if (m.viewMode > 0) m.viewMarginTop = 150;
    if (m.viewMode != 0) m.viewMarginLeft = 300;
    m.viewMarginBottom = 130;
    m.viewGapFrontToTop = m.viewGapFrontToSection = 200;
}

ChannelViewLayout LayOut(const ViewInput& m, CanvasSize size) {
    const float windowWidth = static_cast<float>(size.width);
    const float windowHeight = static_cast<float>(size.height);
    const float along = m.input.edgeDistanceC21 + m.input.channelLength + m.input.edgeDistanceC22;
    const float across = m.input.edgeDistanceC12 + m.input.edgeDistanceC11;
    const ViewExtents e = ViewExtentsOf(m);

    ChannelViewLayout layout;
    if (m.isZoomed == 0) {
        layout.canvas = size;
        layout.scale = std::min((windowWidth - m.viewMarginLeft - m.viewMarginRight) / e.x,
                                (windowHeight - m.viewMarginBottom - m.viewMarginTop) / e.fitY);
    } else {
        layout.scale = m.viewScale;
        const float width =
            (e.x + m.viewMarginRight) * m.viewScale + m.viewMarginLeft + kChannelZoomExtraPixels;
        const float height =
            (e.zoomY + m.viewMarginBottom) * m.viewScale + m.viewMarginTop + kChannelZoomExtraPixels;
        layout.canvas = {static_cast<int>(std::max(windowWidth, width)),
                         static_cast<int>(std::max(windowHeight, height))};
    }

    // The origins of the views a mode does not show keep their last values.
    layout.topViewOriginY = m.topViewOriginY;
    layout.sectionViewOriginX = m.sectionViewOriginX;
    switch (m.viewMode) {
    case 0:
        layout.topViewOriginY = (across + m.viewGapFrontToTop) * layout.scale + m.viewMarginTop;
        layout.sectionViewOriginX =
            (along + m.viewGapFrontToSection + m.input.boltLength) * layout.scale + m.viewMarginLeft;
        break;
    case 2:
        layout.topViewOriginY = m.viewMarginTop;
        break;
    case 3:
        layout.sectionViewOriginX = m.input.boltLength * layout.scale + m.viewMarginLeft;
        break;
    default:
        break;
    }
    return layout;
}

void Draw(ViewInput& m, const ChannelViewLayout& layout, ChannelViewsTarget& views) {
    views.ClearChannelCanvas();
    m.viewCaptionBoxes.clear();
    m.viewLabelBoxes.clear();
    ForgetLabelMarks(m.channelLabelMarks, m.viewMode, {1, 2, 3, 5}); // the edge labels
    m.loadLabelHotSpots.clear();
    m.viewScale = layout.scale;
    m.topViewOriginY = layout.topViewOriginY;
    m.sectionViewOriginX = layout.sectionViewOriginX;
    views.DrawChannelViewsPlaced(m, [&views](ViewInput& d) {
        switch (d.viewMode) {
        case 0:
            views.DrawChannelFrontView(d, d.viewMarginLeft, d.viewMarginTop);
            views.DrawChannelTopView(d, d.viewMarginLeft, d.topViewOriginY);
            views.DrawChannelSection(d, d.sectionViewOriginX, d.viewMarginTop);
            break;
        case 1:
            views.DrawChannelFrontView(d, d.viewMarginLeft, d.viewMarginTop);
            break;
        case 2:
            views.DrawChannelTopView(d, d.viewMarginLeft, d.topViewOriginY);
            break;
        case 3:
            views.DrawChannelSection(d, d.sectionViewOriginX, d.viewMarginTop);
            break;
        default:
            break;
        }
    });
}

void DrawChannelViews(Document& m, DrawingState& view, ChannelViewsTarget& views, CanvasSize page) {
    SetChannelViewMargins(view);
    ViewInput drawn = MakeViewInput(m, view, DrawnFor::ChannelViews);
    // Fitted, the views fit the canvas the page gives (it may give less than asked); zoomed, the
    // canvas grows to the drawing.
    CanvasSize size = page;
    if (drawn.isZoomed == 0) size = views.SizeChannelCanvas(page.width, page.height);
    const ChannelViewLayout layout = LayOut(drawn, size);
    if (drawn.isZoomed != 0) views.SizeChannelCanvas(layout.canvas.width, layout.canvas.height);
    Draw(drawn, layout, views);
    KeepChannelDrawingState(m.geometry, view, drawn);
}

float MaxZoomedViewScale(const Document& m, const DrawingState& view) {
    // The extents as the views are drawn: large distances and the thickness shortened, scaled by
    // their real lengths.
    const ViewInput drawn = MakeViewInput(m, view, DrawnFor::ChannelViews);
    const ViewExtents e = ViewExtentsOf(drawn);
    // The zoomed canvas is (a s + b) wide and (c s + d) high (the sizes the layout gives it).
    return LargestZoomScale(e.x + drawn.viewMarginRight, drawn.viewMarginLeft + kChannelZoomExtraPixels,
                            e.zoomY + drawn.viewMarginBottom, drawn.viewMarginTop + kChannelZoomExtraPixels);
}

} // namespace drawing
