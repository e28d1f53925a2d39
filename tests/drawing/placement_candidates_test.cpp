// The places a label may take along its own part, as runs, on their own: derived by hand on a
// canvas of 400 x 300 px.
#include <gtest/gtest.h>

#include <vector>

#include "drawing/PlacementCandidates.h"

namespace placement_candidates_test {

// The runs along a part, derived by hand on a canvas of 400 x 300 px.
TEST(PlacementCandidates, RunsAlongALabelsOwnPart) {
    using drawing::LabelPart;
    using drawing::placement::Box;
    using drawing::placement::Run;
    struct Case {
        const char* what;
        LabelPart part;
        Box drawn;
        std::vector<LabelPart> others;
        std::vector<Run> runs;
    };
    const Case cases[] = {
        // 16 px high, reach 4 x 16 + 20 = 84 down; mirrored above the bolt: top 2 x 50 - 76 = 24
        {"a bolt's number: down, then above the bolt",
         LabelPart::Bolt(100, 50),
         {90, 60, 110, 76},
         {},
         {{false, 90, 60, 144, 60}, {false, 90, 0, 24, 24}}},
        // bolt 1 at x 40 is never nearer than bolt 2 on the vertical through bolt 2
        {"a bolt's number beside another bolt",
         LabelPart::Bolt(100, 50),
         {90, 60, 110, 76},
         {LabelPart::Bolt(40, 50), LabelPart::Bolt(100, 50)},
         {{false, 90, 60, 144, 60}, {false, 90, 0, 24, 24}}},
        // centre 60..250, the box 43 wide: left 38.5..228.5; other side top 2 x 130 - 124 = 136
        {"a level dimension's value",
         LabelPart::Dimension(60, 130, 250, 130),
         {100, 100, 143, 124},
         {},
         {{true, 100, 38.5f, 228.5f, 100}, {true, 136, 38.5f, 228.5f, 100}}},
        // centre 100..260, the box 43 high: top 78.5..238.5; other side left 2 x 130 - 124 = 136
        {"an upright dimension's value",
         LabelPart::Dimension(130, 100, 130, 260),
         {100, 157, 124, 200},
         {},
         {{false, 100, 78.5f, 238.5f, 157}, {false, 136, 78.5f, 238.5f, 157}}},
        // the other side, top 2 x 290 - 284 = 296, would run off the canvas (300 - 24 = 276)
        {"a dimension at the canvas's foot",
         LabelPart::Dimension(60, 290, 250, 290),
         {100, 260, 143, 284},
         {},
         {{true, 260, 38.5f, 228.5f, 100}}},
        // the arrow 50..120, drawn with its centre at 150, 40 wide: centre 50 .. 150 + 3 x 40 + 30,
        // left 30..280 (the canvas: at most 400 - 40 = 360)
        {"a load label beyond its arrow's tip",
         LabelPart::Load(50, 200, 120, 200),
         {130, 205, 170, 221},
         {},
         {{true, 205, 30, 280, 130}}},
        // an upward arrow from the load at y 200 to 100, the label drawn at centre y 150, 40 high:
        // centre 100 - (3 x 40 + 30) .. 200, top -70 .. 180, from the canvas's top 0
        {"a load label along an upward arrow",
         LabelPart::Load(50, 200, 50, 100),
         {42, 130, 58, 170},
         {},
         {{false, 42, 0, 180, 130}}},
        // own anchor x 50, the next dimension's x 105: centre below the middle 77.5, with the
        // 1 px margin t <= floor(6104 / 110) = 55 (left 0 from the canvas's edge)
        {"a dimension value beside the next dimension",
         LabelPart::Dimension(0, 130, 100, 130),
         {28, 100, 72, 124},
         {LabelPart::Dimension(100, 130, 110, 130)},
         {{true, 100, 0, 55, 28}, {true, 136, 0, 55, 28}}},
        // an upright dimension's anchor is not alike: no narrowing
        {"a level dimension value beside an upright one",
         LabelPart::Dimension(0, 130, 100, 130),
         {28, 100, 72, 124},
         {LabelPart::Dimension(80, 90, 80, 170)},
         {{true, 100, 0, 78, 28}, {true, 136, 0, 78, 28}}},
        // two bolts on one vertical, 100 px apart: the number below the upper one keeps its centre
        // above the middle 100, with the 1 px margin t <= floor(18399 / 200) = 91 (centre 99)
        {"a bolt's number above a bolt below it",
         LabelPart::Bolt(100, 50),
         {90, 60, 110, 76},
         {LabelPart::Bolt(100, 150)},
         {{false, 90, 60, 91, 60}, {false, 90, 0, 24, 24}}},
        // drawn at its load (centre 100) with the arrow running left to 40: on the arrow's way,
        // centre 40 - (3 x 40 + 30) .. 100, left -130 .. 80, from the canvas's edge 0
        {"a load label drawn at its load",
         LabelPart::Load(100, 200, 40, 200),
         {80, 205, 120, 221},
         {},
         {{true, 205, 0, 80, 80}}},
        // 80 x 40, reach 3 x 80 + 30 = 270: left 0 .. 320 (400 - 80) on its row, then the rows a
        // quarter of its height (10 px) lower and higher, the nearer first
        {"a caption",
         {LabelPart::Kind::Caption},
         {100, 50, 180, 90},
         {},
         {{true, 50, 0, 320, 100},
          {true, 60, 0, 320, 100},
          {true, 40, 0, 320, 100},
          {true, 70, 0, 320, 100},
          {true, 30, 0, 320, 100},
          {true, 80, 0, 320, 100},
          {true, 20, 0, 320, 100},
          {true, 90, 0, 320, 100},
          {true, 10, 0, 320, 100}}},
        {"a label of no part", {}, {100, 100, 143, 124}, {}, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        const std::vector<Run> runs = drawing::placement::RunsAlong(k.part, k.drawn, 400, 300, k.others);
        ASSERT_EQ(runs.size(), k.runs.size());
        for (std::size_t i = 0; i < runs.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(runs[i].inX, k.runs[i].inX);
            EXPECT_FLOAT_EQ(runs[i].at, k.runs[i].at);
            EXPECT_FLOAT_EQ(runs[i].from, k.runs[i].from);
            EXPECT_FLOAT_EQ(runs[i].to, k.runs[i].to);
            EXPECT_FLOAT_EQ(runs[i].start, k.runs[i].start);
        }
    }
}

// However far along from its line a dimension value was drawn, every place offered keeps the
// value's centre over the line's extent (x 60..250) and the value on the canvas.
TEST(PlacementCandidates, ADimensionValueIsOfferedNoPlaceOutsideItsLine) {
    using drawing::LabelPart;
    using drawing::placement::Box;
    using drawing::placement::Run;
    const LabelPart line = LabelPart::Dimension(60, 130, 250, 130);
    for (const float left : {-30.0f, 0.0f, 40.0f, 100.0f, 240.0f, 300.0f, 370.0f}) {
        SCOPED_TRACE(left);
        const Box drawn{left, 100, left + 43, 124};
        const std::vector<Run> runs = drawing::placement::RunsAlong(line, drawn, 400, 300, {});
        ASSERT_FALSE(runs.empty());
        for (const Run& run : runs) {
            EXPECT_TRUE(run.inX);
            EXPECT_GE(run.from + 21.5f, 60);
            EXPECT_LE(run.to + 21.5f, 250);
            EXPECT_GE(run.from, 0);
            EXPECT_LE(run.to, 400 - 43);
        }
    }
}

// Labels that could be taken for each other: bolts always; dimensions and loads running the same
// way; never captions, labels of no part, or parts of two kinds.
TEST(PlacementCandidates, AlikePartsAreOfOneKindRunningOneWay) {
    using drawing::LabelPart;
    using drawing::placement::Alike;
    struct Case {
        const char* what;
        LabelPart a, b;
        bool alike;
    };
    const Case cases[] = {
        {"two bolts", LabelPart::Bolt(0, 0), LabelPart::Bolt(50, 80), true},
        {"two level dimensions", LabelPart::Dimension(0, 0, 50, 0), LabelPart::Dimension(0, 40, 90, 40),
         true},
        {"a level and an upright dimension", LabelPart::Dimension(0, 0, 50, 0),
         LabelPart::Dimension(0, 0, 0, 50), false},
        {"two upright loads", LabelPart::Load(0, 0, 0, 50), LabelPart::Load(20, 0, 20, -50), true},
        {"a dimension and a load", LabelPart::Dimension(0, 0, 50, 0), LabelPart::Load(0, 0, 50, 0), false},
        {"two captions", {LabelPart::Kind::Caption}, {LabelPart::Kind::Caption}, false},
        {"two labels of no part", {}, {}, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        EXPECT_EQ(Alike(k.a, k.b), k.alike);
        EXPECT_EQ(Alike(k.b, k.a), k.alike);
    }
}

} // namespace placement_candidates_test
