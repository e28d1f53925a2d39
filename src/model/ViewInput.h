#pragma once

#include <cstdint>

#include "model/Document.h"
#include "model/DrawingState.h"

// The real lengths behind what a drawing shows shortened: a shortened length is labelled with its
// real value and a "*".
struct DrawnLengths {
    float savedEdgeDistanceC11 = 0;
    float savedEdgeDistanceC12 = 0;
    float savedEdgeDistanceC21 = 0;
    float savedEdgeDistanceC22 = 0;
    float savedMemberThickness = 0;
    // 1 where the drawing shows that length shortened.
    int32_t edgeC11DrawnShortened = 0;
    int32_t edgeC12DrawnShortened = 0;
    int32_t edgeC21DrawnShortened = 0;
    int32_t edgeC22DrawnShortened = 0;
    int32_t memberThicknessDrawnShortened = 0;

    bool operator==(const DrawnLengths&) const = default;
};

// The lengths of an input that shortens nothing yet: its own, none flagged.
inline DrawnLengths RealLengthsOf(const ProjectInput& input) {
    DrawnLengths lengths;
    lengths.savedEdgeDistanceC11 = input.edgeDistanceC11;
    lengths.savedEdgeDistanceC12 = input.edgeDistanceC12;
    lengths.savedEdgeDistanceC21 = input.edgeDistanceC21;
    lengths.savedEdgeDistanceC22 = input.edgeDistanceC22;
    lengths.savedMemberThickness = input.memberThickness;
    return lengths;
}

// The bolt size of a profile a design left without a bolt (a design over all channels finds no size
// the profile takes), and the bolt the views draw for it: M10, in the 2D views as in the 3D scene.
// The message list says the profile has no bolt; the drawing only needs one to lay out the bolt and
// the stand-off.
constexpr int32_t kNoBoltSize = 0;
constexpr int32_t kStandInBoltSize = 2;

// What the 2D views and the report sketches draw from. The input is the drawing's own copy, in
// which large edge distances, the member thickness and the legs may be shortened, with their real
// lengths beside (DrawnLengths); so is the drawing geometry the views draw with and leave their
// reinforcement values in, and the copy of the screen's drawing state they lay out with and leave
// their labels in. The derived values, the catalog and the design results are read where the
// document holds them, which must outlive the view input. The document itself is never shortened:
// the refreshes hand back to it and to the screen's state what they keep.
struct ViewInput : DrawnLengths, DrawingState {
    explicit ViewInput(const Document& project, const DrawingState& view = {},
                       const DrawnLengths& lengths = {})
        : DrawnLengths(lengths), DrawingState(view), input(project.input), derived(project.derived),
          catalog(project.catalog), design(project.design), geometry(project.geometry),
          zEdgeReinforcement(project.design.results.zEdgeReinforcement) {}
    // A view input reads the document's parts in place: never one of a document about to go.
    explicit ViewInput(Document&&, const DrawingState& = {}, const DrawnLengths& = {}) = delete;

    ProjectInput input;            // as drawn
    const DerivedInput& derived;   // the document's
    const ProductCatalog& catalog; // the document's
    const DesignResults& design;   // the document's
    DrawingGeometry geometry;      // as drawn
    // The edge reinforcement's lever arm per profile, as drawn (a sketch shortens it with the
    // member).
    PerProfile zEdgeReinforcement{};
};

// How a drawing shortens what it shows.
enum class DrawnFor {
    // The main window's channel views: edges above the geometry's edge limit, the selected
    // profile's shear leg with them, the thickness beyond the channel, its reinforcement and tension
    // leg (at least 1000 mm); the reinforcement values from the shortened edges; the anchor count
    // capped at kMostAnchorsDrawn; the drawn stand-off of the selected bolt.
    ChannelViews,
    // The main window's bracket views: edges above 400 mm, the thickness beyond the channel height
    // + 400 mm + cover (at least 240 mm).
    BracketViews,
    // The report's sketches: the reinforcement values from the real edges, then edges above 150 mm
    // and the thickness beyond the channel, its reinforcement, tension leg and 100 mm (at least
    // 1000 mm).
    ReportSketch,
};

// The one maker of a view input: a copy of `project`'s input and drawing geometry and of the
// screen's drawing state `view`, shortened as `drawnFor` draws.
ViewInput MakeViewInput(const Document& project, const DrawingState& view, DrawnFor drawnFor);

// Saves the input's real lengths beside it, then draws each edge distance above `edgeLimit` at the
// limit and flags it; the geometry keeps the limit as its edge limit.
void ShortenDrawnEdges(ViewInput& drawn, float edgeLimit);

// Draws a member thicker than `thicknessLimit` at the limit and flags it; the geometry keeps the
// limit as its thickness limit.
void ShortenDrawnThickness(ViewInput& drawn, float thicknessLimit);
