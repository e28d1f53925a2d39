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

// The lengths of a copy of `project` that shortens nothing yet: its own, none flagged.
inline DrawnLengths RealLengthsOf(const Document& project) {
    DrawnLengths lengths;
    lengths.savedEdgeDistanceC11 = project.input.edgeDistanceC11;
    lengths.savedEdgeDistanceC12 = project.input.edgeDistanceC12;
    lengths.savedEdgeDistanceC21 = project.input.edgeDistanceC21;
    lengths.savedEdgeDistanceC22 = project.input.edgeDistanceC22;
    lengths.savedMemberThickness = project.input.memberThickness;
    return lengths;
}

// What the 2D views and the report sketches draw from: a value copy of the project in which large
// edge distances and the member thickness may be shortened, with their real lengths beside, and a
// copy of the screen's drawing state the views lay out with and leave their labels in. The project
// itself is never shortened; the refresh hands back to the screen's state what it keeps.
struct ViewInput : Document, DrawnLengths, DrawingState {
    ViewInput() = default;
    explicit ViewInput(const Document& project, const DrawingState& view = {},
                       const DrawnLengths& lengths = {})
        : Document(project), DrawnLengths(lengths), DrawingState(view) {}

    bool operator==(const ViewInput&) const = default;
};

// Saves the copy's real lengths beside it, then draws each edge distance above `edgeLimit` at the
// limit and flags it; the copy keeps the limit as its edge limit.
void ShortenDrawnEdges(ViewInput& drawn, float edgeLimit);

// Draws a member thicker than `thicknessLimit` at the limit and flags it; the copy keeps the limit
// as its thickness limit.
void ShortenDrawnThickness(ViewInput& drawn, float thicknessLimit);

// What the channel views draw from: a copy of `project` and the screen's drawing state `view`
// with large edge distances, the member thickness and the selected profile's shear leg shortened
// (the real lengths beside), the reinforcement values computed from the shortened edges (they set
// the thickness limit), the anchor count capped at kMostAnchorsDrawn and the drawn stand-off of the
// selected bolt.
ViewInput MakeViewInput(const Document& project, const DrawingState& view);
