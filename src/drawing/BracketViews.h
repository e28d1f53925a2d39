#pragma once

#include <utility>
#include <vector>

#include "drawing/Primitives.h"
#include "platform/canvas/Canvas.h"

struct DrawingState;
struct Document;
struct ViewInput;

// The bracket canvas: the top view of the base plate on the concrete face and the section across
// the channel (lying at the slab's front face for variant 2, upright otherwise), drawn from a value
// copy of the model with edge distances and member thickness limited for drawing.
namespace drawing {

inline constexpr float kLeastViewScale = 0.02f; // px per mm
inline constexpr int kMostPanelSide = 8192;     // px
inline constexpr long long kMostPanelPixels = 16LL * 1024 * 1024;

// The compression zone the bracket analysis found under the base plate, for the top view.
struct BracketOutline {
    float firstBoltX = 0;     // bolt 1 from the contact plate's start end (mm)
    float boltLineHeight = 0; // the bolt line above the contact plate's C1,1 edge (mm)
    // Corners in the contact plate's frame (mm along the channel, mm towards C1,2), closed by
    // repeating the first; empty: no outline.
    std::vector<std::pair<float, float>> points;
};

// The main window's side of the bracket refresh: the panels that give the available area, and the
// panel holding the bracket canvas.
class BracketViewsTarget {
public:
    virtual ~BracketViewsTarget() = default;
    virtual int Panel_SpBtnWidth() const = 0;
    virtual int Panel_SpBtnHeight() const = 0;
    virtual int Panel_GroupWidth() const = 0;
    virtual int Panel_GroupHeight() const = 0;
    // Panel_Image2 and its client-aligned Image2 (the canvas follows).
    virtual void SetPanel_Image2Size(int width, int height) = 0;
    virtual int Panel_Image2Width() const = 0;
    virtual int Panel_Image2Height() const = 0;
    // The canvas of Image2, as large as the panel at the time of the call.
    virtual canvas::Canvas& bracketCanvas() = 0;
};

// The largest scale (px per mm) at which the zoomed bracket drawing of the current view mode keeps
// its whole image within the most panel side and pixels.
float MaxZoomedBracketScale(const Document& m, const DrawingState& view);

// Lays out and draws the bracket views after the bracket analysis (whose outline the top view
// shows): limits edges (400 mm) and thickness on a copy of the model and the screen's drawing
// state, sizes the panel, fits the scale (not zoomed) and draws by view mode; a view mode other
// than 0, 1 and 2 is drawn and kept as 0. The model receives only the thickness limit; `view` the
// layout (viewMode, viewScale) and what the views leave (label records, texts and marks, font
// heights); the shortened flags stay on the copy.
void RefreshBracketViews(Document& m, DrawingState& view, BracketViewsTarget& target,
                         const ViewSettings& settings, const BracketOutline& outline);

// Paints the bracket canvas white for a panel of the given size and forgets the label marks of
// the bracket list (but those of an edge switched off in the same view mode).
void ClearBracketCanvas(canvas::Canvas& canvas, DrawingState& view, int panelWidth, int panelHeight);

// Top view with its origin (x0, y0) in px; the outline last, red and dotted.
void DrawBracketTopView(canvas::Canvas& canvas, ViewInput& drawn, const ViewSettings& settings, float x0,
                        float y0, const BracketOutline& outline);

// Variant 2: the section with the front face at x0 and the member's C1,2 side at y0, the
// channel opening to the left.
void DrawBracketSectionFrontFace(canvas::Canvas& canvas, ViewInput& drawn, const ViewSettings& settings,
                                 float x0, float y0);
// The anchor behind the channel back at (x, y).
void DrawFrontFaceAnchor(canvas::Canvas& canvas, const ViewInput& drawn, float x, float y);
void DrawFrontFaceProfile(canvas::Canvas& canvas, const ViewInput& drawn, float x, float y);
void DrawFrontFaceBolt(canvas::Canvas& canvas, const ViewInput& drawn, float x, float y);

// Variants 1 and 3: the section with the C1,1 face at x0 and the member's top face at y0.
void DrawBracketSection(canvas::Canvas& canvas, ViewInput& drawn, const ViewSettings& settings, float x0,
                        float y0);

} // namespace drawing
