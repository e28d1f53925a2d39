// A label that leaves where its view drew it, along its own part or to the free space near it,
// stays in its own view (not above the view's top, where its caption heads it, and on none of
// another view's lines or caption) and within six of its text heights of its part's box; where it
// ends up farther than the leader gap from where it was drawn and does not touch its part, its
// leader runs from its box to its part's point (an arrow's point, a dimension line's middle), not
// from where it was drawn. On a grid of a canvas of 400 x 300 px.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "PlacementTexts.h"
#include "drawing/PlacementChoice.h"

namespace placement_view_bound_test {

using drawing::LabelPart;
using namespace placement_texts;
using drawing::placement::Box;
using drawing::placement::Grid;
using drawing::placement::Meet;
using drawing::placement::Outcome;
using drawing::placement::Segment;
using drawing::placement::Text;
using drawing::placement::View;

Segment LeaderOf(const Text& t) {
    return {static_cast<float>(t.lx1), static_cast<float>(t.ly1), static_cast<float>(t.lx2),
            static_cast<float>(t.ly2)};
}

// The gap between the box and the part's box, across x and across y.
float GapTo(const Box& b, const LabelPart& part) {
    const float gx =
        std::max({0.0f, std::min(part.x1, part.x2) - b.right, b.left - std::max(part.x1, part.x2)});
    const float gy =
        std::max({0.0f, std::min(part.y1, part.y2) - b.bottom, b.top - std::max(part.y1, part.y2)});
    return std::max(gx, gy);
}

// A V_y arrow running down from its load at (100, 100) to its point at (100, 130), its label turned
// (60 long, 12 thick) drawn below the point, box 94..106 x 140..200, where something else stands.
// Along its arrow (above, the arrow's own line blocks the run) the first free place is one a move
// along the part would take without a leader (it overlaps or nearly meets where it was drawn):
// - a plain text at 85..115 x 135..160 and a second view whose outline runs along y 170: the place
//   is its top at 174, inside that view, 44 px below the arrow's point (within six heights, 72 px);
// - lines across the label at y 141 and 199: the place is its top at 203, 73 px below the point,
//   farther than six heights.
// Either way the label must not go there: it takes free space beside its arrow in its own view,
// with a leader to the arrow's point.
TEST(PlacementViewBound, AMoveAlongItsPartStaysInItsViewAndNearItsPart) {
    struct Case {
        const char* what;
        bool secondView; // else the line at y 199
    };
    const Case cases[] = {
        {"the place along the arrow lies farther than six heights", false},
        {"the place along the arrow lies in another view", true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Grid grid(400, 300);
        grid.AddLine({100, 100, 100, 130});
        std::vector<View> views = {{{50, 60, 300, 165}, {60, 90, 200, 135}, {50, 60, 150, 80}}};
        std::vector<Text> texts;
        if (k.secondView) {
            // its outline, the concrete inside free
            grid.AddLine({0, 170, 399, 170});
            grid.AddLine({0, 170, 0, 299});
            grid.AddLine({399, 170, 399, 299});
            views.push_back({{0, 170, 400, 300}, {0, 170, 400, 300}});
            texts.push_back(Plain(85, 135, 30, 25));
        } else {
            grid.AddLine({80, 141, 120, 141});
            grid.AddLine({80, 199, 120, 199});
        }
        const LabelPart arrow = LabelPart::Load(100, 100, 100, 130);
        texts.push_back(Label(94, 200, 60, 12, arrow));
        Text& label = texts.back();
        label.rotation = 899;
        label.view = 0;
        drawing::placement::ChooseTextPlaces(grid, texts, 400, 300, views);
        const Text& t = texts.back();
        const Box b = t.placedBox();
        EXPECT_TRUE(t.moved);
        EXPECT_NE(t.outcome, Outcome::NoPlace);
        EXPECT_LE(GapTo(b, arrow), 72.0f) << "at " << b.left << ',' << b.top;
        EXPECT_GE(b.top, 60.0f);
        if (k.secondView) {
            EXPECT_FALSE(Meet(b, views[1].lines)) << "at " << b.left << ',' << b.top;
            EXPECT_FALSE(Meet(b, texts[0].placedBox()));
        }
        EXPECT_TRUE(t.leader);
        const Segment l = LeaderOf(t);
        EXPECT_NEAR(l.x2, 100, 1);
        EXPECT_NEAR(l.y2, 130, 1);
    }
}

// A V_y arrow running up from its load at (100, 150) to its point at (100, 110), its label turned
// (48 long, 12 thick) drawn above the point, box 94..106 x 60..108, its lower part on a plain text
// (85..115 x 90..115). Along its arrow the first free place has the label's top at 38, overlapping
// where it was drawn (no leader), while its view (its caption at the right of its top row) begins
// at y 50: the label stays below that, within six heights of its arrow.
TEST(PlacementViewBound, AMovedLabelDoesNotRiseAboveItsViewsTop) {
    Grid grid(400, 300);
    grid.AddLine({100, 150, 100, 110});
    const std::vector<View> views = {{{0, 50, 400, 300}, {20, 100, 300, 300}, {200, 50, 300, 70}}};
    const LabelPart arrow = LabelPart::Load(100, 150, 100, 110);
    std::vector<Text> texts = {Plain(85, 90, 30, 25), Label(94, 108, 48, 12, arrow)};
    texts[1].rotation = 899;
    texts[1].view = 0;
    drawing::placement::ChooseTextPlaces(grid, texts, 400, 300, views);
    const Text& t = texts[1];
    const Box b = t.placedBox();
    EXPECT_TRUE(t.moved);
    EXPECT_GE(b.top, 50.0f) << "at " << b.left << ',' << b.top << " outcome " << static_cast<int>(t.outcome);
    EXPECT_FALSE(Meet(b, texts[0].placedBox()));
    EXPECT_LE(GapTo(b, arrow), 72.0f);
}

// A V_x arrow running right from its load at (100, 150) to its point at (150, 150), its label (40 x
// 12) centred over the load (80..120 x 130..142), on a plain text (70..125 x 125..145). The first
// free place along the arrow's row is at left 129, 9 px from where it was drawn and clear of the
// arrow below: its leader runs from its box to the arrow's point (150, 150), not from where it was
// drawn. A place within the leader gap, or one touching its arrow, needs none.
TEST(PlacementViewBound, ALabelMovedAlongItsPartLeadsToItsPartsPoint) {
    Grid grid(400, 300);
    grid.AddLine({100, 150, 150, 150});
    const LabelPart arrow = LabelPart::Load(100, 150, 150, 150);
    std::vector<Text> texts = {Plain(70, 125, 55, 20), Label(80, 130, 40, 12, arrow)};
    drawing::placement::ChooseTextPlaces(grid, texts, 400, 300);
    const Text& t = texts[1];
    EXPECT_EQ(t.outcome, Outcome::Moved);
    EXPECT_EQ(t.x, 129);
    EXPECT_EQ(t.y, 130);
    ASSERT_TRUE(t.leader);
    const Segment l = LeaderOf(t);
    const Box b = t.placedBox();
    EXPECT_NEAR(l.x2, 150, 1);
    EXPECT_NEAR(l.y2, 150, 1);
    EXPECT_TRUE(l.x1 >= b.left && l.x1 <= b.right && l.y1 >= b.top - 1 && l.y1 <= b.bottom + 1)
        << "the leader starts at " << l.x1 << ',' << l.y1 << ", off the box";

    // no leader where the new box ends within the leader gap of the old one or touches its part
    const Box drawn{80, 130, 120, 142};
    EXPECT_FALSE(drawing::placement::NeedsLeader(arrow, drawn, {125, 130, 165, 142}));
    EXPECT_FALSE(drawing::placement::NeedsLeader(arrow, drawn, {140, 139, 180, 151}));
    EXPECT_TRUE(drawing::placement::NeedsLeader(arrow, drawn, {129, 130, 169, 142}));
}

} // namespace placement_view_bound_test
