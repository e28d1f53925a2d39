#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace printdoc {
struct Page;
struct Band;
} // namespace printdoc
struct Document;
struct ProjectInput;
struct ViewInput;
class ReportPageEngine;
class ReportPanelState;
class ReportDrawing;

// The capacity table page: its tables start at this line of the content band (below the input chapter
// and the channel sketch), a row of the tables is this high.
inline constexpr int32_t kCapacityTablesLine = 540;
inline constexpr int32_t kCapacityTableRowHeight = 16;

// The report window's members of the scaled drawings (report units unless stated).
struct ReportSketchState {
    int32_t sketchTop = 0;           // first-page y below which the sketch may start
    float sketchAvailableHeight = 0; // 900 (570 in table mode) − sketchTop
    float sketchScale = 0;           // report units per mm
    float sketchTopOffset = 0;       // extra gap above the sketch
    float sketchGapOffset = 0;       // extra gap between the two views, always sketchTopOffset
};

// Scale and placement of a sketch, from the geometry as drawn.
struct SketchLayout {
    bool fits = false;         // false: no height is left below sketchTop, nothing is drawn
    float availableHeight = 0; // sketchAvailableHeight
    float extentHeight = 0;    // mm: 30 + c1,2 + c1,1 + 50 + thickness + 30
    float extentWidth = 0;     // mm: c2,1 + L + c2,2
    float scale = 0;           // the smaller of the height and width scales
    float topOffset = 0;       // sketchTopOffset = sketchGapOffset
    float x0 = 0, y0 = 0;      // left offset (centred) and top of the first title
};

// The gap above the sketch for a spare height: half of it, but 60 once the half reaches 120, and
// nothing when there is no spare.
float sketchTopOffsetFor(float spare);

// Layout of the drawn geometry `drawn` (edges and thickness already shortened) for a page of the given
// width and right reserve; the capacity-table printout (`tableMode`) leaves the sketch less height.
SketchLayout ComputeSketchLayout(const ProjectInput& drawn, int32_t sketchTop, float pageWidth,
                                 float rightReserve, bool tableMode);

// Draws the position's sketch: kind 1 the channel sketch on "Page1", kind 2 the bracket page through
// `bracketPage` (when the position has a bracket and one is given). The drawing works on a value copy
// of the model; the model itself receives only what outlasts the call: the five drawn-shortened flags,
// drawingMemberThicknessLimit and drawingEdgeDistanceLimit (250). The page engine's unitsPerCm and
// rightReserve are set. When sketchTop leaves no height, nothing is drawn and the model is unchanged.
// Above the capacity table, a channel sketch whose labels or lines would reach down to the table is drawn
// again at a smaller scale until it ends clear above it; state.sketchScale is the scale it is drawn at.
using BracketPageWriter = std::function<void(ReportDrawing& drawing, float x0, float y0)>;
void DrawSketch(int32_t kind, ReportPageEngine& engine, Document& model, ReportSketchState& state,
                const ReportPanelState& panel, const BracketPageWriter& bracketPage = {});

// The channel sketch on "Page1": face view with the channel, anchors and shear loads, and below it the
// depth view with the channel, anchors, bolts, fixture and tension loads. `drawing.model` is the drawn
// (shortened) copy.
void DrawChannelSketch(ReportDrawing& drawing, const ReportSketchState& state, const ReportPanelState& panel,
                       float x0, float y0);
// How far the objects of `page` from `first` on reach on each side, measured as DrawnBottom measures;
// infinities the wrong way round when there are none.
struct DrawnReach {
    double left, top, right, bottom;
};
DrawnReach DrawnExtent(const ReportPageEngine& engine, const printdoc::Page& page, size_t first);
// How far down the page the objects of `page` from `first` on reach: a text's printed glyphs, a line
// with half its width, a shape's bounds; minus infinity when there are none. Texts are measured with the
// engine's measurer (which it must have).
double DrawnBottom(const ReportPageEngine& engine, const printdoc::Page& page, size_t first);
// Moves the texts of `band` from `firstLabel` on, the labels of a drawing whose lines, dots and areas
// are the objects of `page` from `first` on, off those objects and 2 units clear of the band's other
// texts and of each other: each by the smallest shift up, down or along that clears it, as the channel
// sketch moves its dimension texts; a label with no room within reach is left out. Needs an engine that
// can measure texts (does nothing otherwise).
void SeparateBandLabels(const ReportPageEngine& engine, printdoc::Page& page, size_t first,
                        printdoc::Band& band, size_t firstLabel);
// Edge stirrups of the depth view as closed loops along the member, from the channel back yBack.
void DrawEdgeStirrupsInSection(ReportDrawing& drawing, float x0, float yBack);
// The two edge bars of the depth view along the member, from the face yFace.
void DrawEdgeBarsInSection(ReportDrawing& drawing, float x0, float yFace);
