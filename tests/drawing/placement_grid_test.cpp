// The obstacle grid of the text placement on its own: what a box is shown of the drawing's lines,
// dots and placed texts, and the geometry the placement measures with.
#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "drawing/PlacementGrid.h"

namespace placement_grid_test {

using drawing::placement::Box;
using drawing::placement::Grid;
using drawing::placement::Segment;

// The things the grid shows for `area`, in the order shown.
std::vector<std::size_t> Shown(Grid& grid, const Box& area) {
    std::vector<std::size_t> shown;
    grid.Any(area, [&](std::size_t i) {
        shown.push_back(i);
        return false;
    });
    return shown;
}

// On a canvas of 400 x 300 px the cells are 32 px. A line across the whole canvas lies in 13 cells
// of its row and is shown once to a box that covers all of them; a box in its row far from it is
// not shown it.
TEST(PlacementGrid, AThingInManyCellsIsShownOnce) {
    Grid grid(400, 300);
    grid.AddLine({0, 100, 399, 100});
    grid.Seal();
    EXPECT_EQ(Shown(grid, {0, 90, 399, 110}), std::vector<std::size_t>{0});
    EXPECT_TRUE(Shown(grid, {0, 200, 399, 210}).empty());
}

// A slanted line is kept only in the cells it passes through: a box in the far corner of its
// bounds (cell 8, 8 of a line from the lower left to the upper right) is not shown it, a box on it
// is.
TEST(PlacementGrid, ASlantedLineOccupiesOnlyTheCellsItCrosses) {
    Grid grid(400, 300);
    grid.AddLine({0, 299, 299, 0});
    grid.Seal();
    EXPECT_TRUE(Shown(grid, {260, 260, 270, 270}).empty());
    EXPECT_TRUE(Shown(grid, {5, 5, 15, 15}).empty());
    EXPECT_EQ(Shown(grid, {148, 148, 152, 152}), std::vector<std::size_t>{0});
    EXPECT_TRUE(grid.item(0).line);
    EXPECT_TRUE(grid.item(0).rising);
}

// The texts placed after the seal are looked at one by one: shown only to a box that meets them
// (edges touching count), never to one in the same cell that does not; dropping an owner's boxes
// marks them gone and leaves the drawing's own alone.
TEST(PlacementGrid, TextsAddedAfterTheSealAreShownWhereTheyMeet) {
    Grid grid(400, 300);
    grid.AddBox({40, 40, 50, 50}, false);
    grid.Seal();
    grid.AddBox({70, 70, 90, 80}, true, 3);
    EXPECT_EQ(Shown(grid, {85, 75, 95, 95}), std::vector<std::size_t>{1});
    EXPECT_EQ(Shown(grid, {90, 80, 95, 95}), std::vector<std::size_t>{1}); // corner to corner
    EXPECT_TRUE(Shown(grid, {91, 81, 95, 95}).empty());                    // same cell, apart
    EXPECT_FALSE(grid.Drawn(1));
    EXPECT_TRUE(grid.Drawn(0));
    grid.Drop(3);
    EXPECT_EQ(grid.item(1).owner, drawing::placement::kGone);
    EXPECT_EQ(grid.item(0).owner, drawing::placement::kNobody);
}

// The texts and leaders are dropped and added again each time the placement looks once more; a
// search then looks only at those added since, so that the bound on a drawing's work counts what
// is there. Ten texts in a row, dropped and added again 50 times: a box over all of them is shown
// the ten of the last adding, and the search looks at ten things (none of the drawing's own in
// its cells), not 500; a box beside them is shown none.
TEST(PlacementGrid, TextsDroppedAndAddedAgainAreLookedAtOnce) {
    Grid grid(400, 300);
    grid.Seal();
    for (int round = 0; round < 50; ++round) {
        grid.DropAdded();
        for (int i = 0; i < 10; ++i)
            grid.AddText({10.0f + 30 * i, 100, 30.0f + 30 * i, 112}, false, 6);
    }
    EXPECT_EQ(grid.size(), 10u);
    const std::size_t before = grid.work;
    EXPECT_EQ(Shown(grid, {0, 90, 399, 120}).size(), 10u);
    EXPECT_EQ(grid.work - before, 10u);
    EXPECT_TRUE(Shown(grid, {0, 200, 399, 220}).empty());
}

// What lies wholly outside the canvas is not kept; what reaches into it is.
TEST(PlacementGrid, ThingsWhollyOutsideTheCanvasAreNotKept) {
    Grid grid(400, 300);
    grid.AddBox({-20, -20, -5, -5}, false);
    grid.AddLine({420, 10, 450, 10}); // the grid's cells end at 13 x 32 = 416
    EXPECT_EQ(grid.size(), 0u);
    grid.AddBox({-20, -20, 5, 5}, false);
    grid.AddLine({-50, 150, 50, 150});
    EXPECT_EQ(grid.size(), 2u);
    grid.Seal();
    EXPECT_EQ(Shown(grid, {0, 0, 10, 10}), std::vector<std::size_t>{0});
}

// A segment passes through a box only through its inside; along or onto an edge is not through.
TEST(PlacementGrid, ThroughIsThroughTheInsideOnly) {
    using drawing::placement::Through;
    const Box box{10, 10, 20, 20};
    struct Case {
        const char* what;
        Segment s;
        bool through;
    };
    const Case cases[] = {
        {"across", {0, 15, 30, 15}, true},
        {"along the top edge", {0, 10, 30, 10}, false},
        {"ending on the left edge", {0, 15, 10, 15}, false},
        {"ending inside", {0, 15, 12, 15}, true},
        {"a diagonal through a corner only", {0, 20, 20, 0}, false},
        {"a diagonal across", {5, 5, 25, 25}, true},
        {"beside it", {25, 0, 25, 30}, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        EXPECT_EQ(Through(k.s, box), k.through);
    }
}

// The shortest leader between two boxes runs between their facing edges, at the middle of their
// overlap where they overlap along an axis (rounded down).
TEST(PlacementGrid, BetweenRunsBetweenTheFacingEdges) {
    using drawing::placement::Between;
    using drawing::placement::Length;
    struct Case {
        const char* what;
        Box from, to;
        Segment s;
    };
    const Case cases[] = {
        // side by side, overlapping in y 105..120: middle 112.5, down to 112
        {"to the right", {100, 100, 140, 120}, {164, 105, 194, 125}, {140, 112, 164, 112}},
        // one above the other, overlapping in x 110..140: middle 125
        {"below", {100, 100, 140, 120}, {110, 165, 150, 185}, {125, 120, 125, 165}},
        {"diagonally up left", {100, 100, 140, 120}, {40, 40, 60, 50}, {100, 100, 60, 50}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        const Segment s = Between(k.from, k.to);
        EXPECT_EQ(std::vector<float>({s.x1, s.y1, s.x2, s.y2}),
                  std::vector<float>({k.s.x1, k.s.y1, k.s.x2, k.s.y2}));
    }
    EXPECT_FLOAT_EQ(Length({100, 100, 60, 130}), 50); // 40, 30
}

// The part of a segment within a band, as its extent along the other axis.
TEST(PlacementGrid, ExtentInBandIsThePartWithinTheBand) {
    using drawing::placement::ExtentInBand;
    float from = 0, to = 0;
    // y runs 0..100 while x runs 0..50: the band y 40..60 holds x 20..30
    ASSERT_TRUE(ExtentInBand({0, 0, 50, 100}, true, 40, 60, from, to));
    EXPECT_FLOAT_EQ(from, 20);
    EXPECT_FLOAT_EQ(to, 30);
    // a vertical line in a band in x: its whole length
    ASSERT_TRUE(ExtentInBand({30, 80, 30, 10}, false, 20, 40, from, to));
    EXPECT_FLOAT_EQ(from, 10);
    EXPECT_FLOAT_EQ(to, 80);
    // ending on the band's edge is not in it
    EXPECT_FALSE(ExtentInBand({0, 0, 50, 40}, true, 40, 60, from, to));
}

} // namespace placement_grid_test
