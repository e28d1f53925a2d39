#pragma once

#include <vector>

#include "drawing/PlacementGrid.h"
#include "drawing/Primitives.h"

// The places a label may take along its own part, as runs of places; which of them it takes is
// the choice's (PlacementChoice.h).
namespace drawing::placement {

// A straight run of places for a text's box: moving in x (inX), its left runs from `from` to `to`
// with its top at `at`; moving in y, its top runs so with its left at `at`. The places nearer
// `start` are tried first.
struct Run {
    bool inX = true;
    float at = 0, from = 0, to = 0, start = 0;
    bool operator==(const Run&) const = default;
};

// Two parts whose labels could be taken for each other: of the same kind and, but for bolts,
// running the same way.
bool Alike(const LabelPart& a, const LabelPart& b);

// The runs along its own part on which a label whose box stands at `drawn` may stand instead, in
// the order they are tried, inside a canvas of width x height: a bolt's number down the vertical
// through its bolt, then up from the place mirrored above the bolt; a dimension value along its
// line with its centre within the line's extent, then the same on the line's other side; a load
// label along its arrow's line, its centre within the arrow's extent or, on the side where it was
// drawn (drawn at the load, the way the arrow runs), as far as there and a few of its lengths on;
// a caption along its row, a few of its lengths, then along the rows up to its height lower or
// higher. Every place keeps the box's centre nearer its part's anchor than the anchor of any alike
// part among `others`. A label of no part has none.
std::vector<Run> RunsAlong(const LabelPart& part, const Box& drawn, float width, float height,
                           const std::vector<LabelPart>& others);

} // namespace drawing::placement
