// A label with no free place along its own part goes to the free space near the part, with a leader
// from its box to the part's point that crosses no text, on a grid of a canvas of 400 x 300 px; where
// there is none near the part (or only in another view) it stays where it was drawn and says so.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "PlacementTexts.h"
#include "drawing/PlacementChoice.h"

namespace placement_near_part_test {

using drawing::LabelPart;
using namespace placement_texts;
using drawing::placement::Box;
using drawing::placement::Grid;
using drawing::placement::Outcome;
using drawing::placement::Segment;
using drawing::placement::Text;
using drawing::placement::View;

Segment LeaderOf(const Text& t) {
    return {static_cast<float>(t.lx1), static_cast<float>(t.ly1), static_cast<float>(t.lx2),
            static_cast<float>(t.ly2)};
}

// The leader runs from the text's box to (x, y) and through no other text's box; the text stands
// on no other text.
void ExpectLeaderToPoint(const std::vector<Text>& texts, std::size_t i, float x, float y) {
    const Text& t = texts[i];
    ASSERT_TRUE(t.leader) << "at " << t.x << "," << t.y << " outcome " << static_cast<int>(t.outcome);
    const Segment l = LeaderOf(t);
    const Box b = t.placedBox();
    EXPECT_NEAR(l.x2, x, 1);
    EXPECT_NEAR(l.y2, y, 1);
    EXPECT_TRUE(l.x1 >= b.left && l.x1 <= b.right && l.y1 >= b.top && l.y1 <= b.bottom)
        << "the leader starts at " << l.x1 << ',' << l.y1 << ", off the box";
    for (std::size_t k = 0; k < texts.size(); ++k) {
        if (k == i) continue;
        EXPECT_FALSE(drawing::placement::Through(l, texts[k].placedBox())) << "the leader crosses text " << k;
        EXPECT_FALSE(drawing::placement::Meet(b, texts[k].placedBox())) << "the text stands on text " << k;
    }
}

// A dimension 20 px long (x 100 to 120 on y 150, extension lines from 140 to 160) with its value
// 30 x 12 centred above it, on both extension lines: no place along its line has room between
// them, so the value goes outside them on its own row, kClearance (4 px) past the extension line,
// on the side that is free: left, its right end at 96, where both sides are (the leaders are as
// long); right at 124 with a text on the left. Its leader runs to the dimension line's middle
// (110, 150).
TEST(PlacementNearPart, AShortDimensionsValueGoesOutsideItsExtensionLines) {
    struct Case {
        const char* what;
        bool leftTaken;
        float left;
    };
    const Case cases[] = {
        {"left, both sides free", false, 66},
        {"right, a text on the left", true, 124},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Grid grid(400, 300);
        grid.AddLine({100, 150, 120, 150});
        grid.AddLine({100, 140, 100, 160});
        grid.AddLine({120, 140, 120, 160});
        std::vector<Text> texts;
        if (k.leftTaken) texts.push_back(Plain(50, 128, 40, 44));
        texts.push_back(Label(95, 133, 30, 12, LabelPart::Dimension(100, 150, 120, 150)));
        drawing::placement::ChooseTextPlaces(grid, texts, 400, 300);
        const std::size_t value = texts.size() - 1;
        const Text& t = texts[value];
        EXPECT_EQ(t.outcome, Outcome::Near);
        EXPECT_TRUE(t.moved);
        EXPECT_EQ(t.x, k.left);
        EXPECT_EQ(t.y, 133);
        ExpectLeaderToPoint(texts, value, 110, 150);
    }
}

// Two loads 15 px apart, their arrows running right from (100, 150) and (115, 150) to 150 and 165,
// their labels 60 x 12 centred above their loads: the first stands as drawn, the second on it.
// Short lines every 8 px from x 150 on close the row above the arrows: along its arrow, between the
// first label (to 130) and the lines, a label 60 long has no room. It goes to the free space near
// its arrow, nearer its own load than the first (its centre right of 107.5), with a leader to its
// arrow's point (165, 150) that crosses no text, within three of its heights (36 px) of the arrow.
// An arrow pointing at its load has its point at the load: the leader then ends at (115, 150).
TEST(PlacementNearPart, TheSecondOfTwoLoadsCloserThanTheirLabelsGoesToFreeSpace) {
    for (const bool pointsAtLoad : {false, true}) {
        SCOPED_TRACE(pointsAtLoad ? "pointing at its load" : "pointing away from its load");
        Grid grid(400, 300);
        grid.AddLine({100, 150, 150, 150});
        grid.AddLine({115, 150, 165, 150});
        for (float x = 150; x < 400; x += 8)
            grid.AddLine({x, 110, x, 148});
        std::vector<Text> texts = {Label(70, 130, 60, 12, LabelPart::Load(100, 150, 150, 150)),
                                   Label(85, 130, 60, 12, LabelPart::Load(115, 150, 165, 150, pointsAtLoad))};
        drawing::placement::ChooseTextPlaces(grid, texts, 400, 300);
        EXPECT_EQ(texts[0].outcome, Outcome::AsDrawn);
        const Text& second = texts[1];
        EXPECT_EQ(second.outcome, Outcome::Near);
        const Box b = second.placedBox();
        EXPECT_GT((b.left + b.right) / 2, 107.5f);
        EXPECT_LE(std::max({0.0f, 115 - b.right, b.left - 165}), 36.0f);
        EXPECT_LE(std::max({0.0f, 150 - b.bottom, b.top - 150}), 36.0f);
        ExpectLeaderToPoint(texts, 1, pointsAtLoad ? 115.0f : 165.0f, 150);
    }
}

// Where the free space near its part is taken, the label stays where it was drawn and says that
// its search found no place: lines every 8 px across the whole canvas; or the only free space near
// the part (above the row y 125) lies in another view's area; or it is a label of no part.
TEST(PlacementNearPart, WithNoFreeSpaceNearItsPartALabelStaysAndSaysSo) {
    struct Case {
        const char* what;
        bool hatched;
        bool otherView;
        LabelPart part;
    };
    const LabelPart dimension = LabelPart::Dimension(100, 150, 120, 150);
    const Case cases[] = {
        {"a hatched canvas", true, false, dimension},
        {"free space only in another view", false, true, dimension},
        {"a label of no part", false, false, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Grid grid(400, 300);
        if (k.hatched)
            for (float x = 2; x < 400; x += 8)
                grid.AddLine({x, 0, x, 300});
        else
            // everything below the row 125 hatched
            for (float x = 2; x < 400; x += 8)
                grid.AddLine({x, 125, x, 300});
        std::vector<Text> texts = {Label(95, 133, 30, 12, k.part)};
        texts[0].view = 0;
        const std::vector<View> views = {{{90, 100, 130, 170}, {90, 125, 130, 170}},
                                         {{0, 0, 400, 124}, {0, 0, 400, 124}}};
        drawing::placement::ChooseTextPlaces(grid, texts, 400, 300,
                                             k.otherView ? views : std::vector<View>{});
        EXPECT_EQ(texts[0].outcome, Outcome::NoPlace);
        EXPECT_FALSE(texts[0].moved);
        EXPECT_FALSE(texts[0].leader);
        EXPECT_EQ(texts[0].x, 95);
        EXPECT_EQ(texts[0].y, 133);
    }
    // the same label with the top of the canvas free and in its own view goes there
    Grid grid(400, 300);
    for (float x = 2; x < 400; x += 8)
        grid.AddLine({x, 125, x, 300});
    std::vector<Text> texts = {Label(95, 133, 30, 12, dimension)};
    texts[0].view = 0;
    drawing::placement::ChooseTextPlaces(grid, texts, 400, 300, {{{90, 100, 130, 170}, {90, 125, 130, 170}}});
    EXPECT_EQ(texts[0].outcome, Outcome::Near);
    EXPECT_LE(texts[0].placedBox().bottom, 125.0f);
}

} // namespace placement_near_part_test
