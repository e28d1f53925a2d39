// The choice of the text placement on its own, on a grid of a canvas of 400 x 300 px: which place
// of the runs a text takes, what it keeps clear of, and where the texts of a drawing end up when a
// caption moves on or cannot.
#include <gtest/gtest.h>

#include <vector>

#include "PlacementTexts.h"
#include "drawing/PlacementChoice.h"

namespace placement_choice_test {

using drawing::LabelPart;
using namespace placement_texts;
using drawing::placement::Box;
using drawing::placement::Grid;
using drawing::placement::Outcome;
using drawing::placement::Place;
using Runs = std::vector<drawing::placement::Run>;
using drawing::placement::Text;

std::vector<float> Edges(const Box& b) {
    return {b.left, b.top, b.right, b.bottom};
}

// A text 40 x 20 drawn at `drawn` with something on it takes the first place of the runs that
// stands kClearance (4 px) clear of everything and whose leader, where it needs one, crosses no
// text: on a run the place nearest the run's start, whichever free stretch holds it.
TEST(PlacementChoice, AlongRunsTakesTheNearestClearPlace) {
    struct Case {
        const char* what;
        void (*drawing)(Grid&);
        Runs runs;
        Box drawn;
        Box expected;
    };
    const Case cases[] = {
        // blocked from 160 - 40 - 4 = 116 to 164: 164 is 14 from the start, 116 is 34
        {"past a line rather than before it",
         [](Grid& g) {
             g.AddLine({160, 0, 160, 100});
         },
         {{true, 50, 0, 300, 150}},
         {150, 50, 190, 70},
         {164, 50, 204, 70}},
        // the dot 135..145: blocked 91..149; 91 leaves 4 px to it
        {"kClearance short of a dot",
         [](Grid& g) {
             g.AddBox({135, 55, 145, 65}, false);
         },
         {{true, 50, 0, 300, 100}},
         {100, 50, 140, 70},
         {91, 50, 131, 70}},
        // a placed text 95..150 on the row: both ends of it (51, 154) need a leader across it,
        // so the second run's place, below, is taken (its leader runs down from 70 to 100)
        {"no leader across a text",
         [](Grid& g) {
             g.AddBox({95, 52, 150, 68}, true);
         },
         {{true, 50, 0, 300, 100}, {true, 100, 0, 300, 100}},
         {100, 50, 140, 70},
         {100, 100, 140, 120}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Grid grid(400, 300);
        k.drawing(grid);
        grid.Seal();
        const Place place = drawing::placement::AlongRuns(grid, k.runs, k.drawn, 0);
        EXPECT_TRUE(place.found);
        EXPECT_EQ(Edges(place.box), Edges(k.expected));
    }
}

// Past the drawing's bound on the search's work, a text finds no place and stays where drawn.
TEST(PlacementChoice, AUsedUpSearchFindsNoPlace) {
    Grid grid(400, 300);
    grid.Seal();
    grid.work = drawing::placement::kWorkPerDrawing + 1;
    const Box drawn{100, 50, 140, 70};
    const Place place = drawing::placement::AlongRuns(grid, {{true, 50, 0, 300, 0}}, drawn, 0);
    EXPECT_FALSE(place.found);
    EXPECT_EQ(Edges(place.box), Edges(drawn));
}

// A text keeps clear of the drawing, of the texts placed, and of where a caption drawn before it
// stands as drawn; not of a caption drawn after it, of its own box, or of a box gone.
TEST(PlacementChoice, ATextKeepsClearOfWhatCameBeforeIt) {
    const Box box{100, 50, 140, 70};
    struct Case {
        const char* what;
        int owner;
        bool clear;
    };
    const Case cases[] = {
        {"the drawing's or a placed text", drawing::placement::kNobody, false},
        {"a caption drawn before it", 1, false},
        {"its own box", 2, true},
        {"a caption drawn after it", 3, true},
        {"a caption that has moved on", drawing::placement::kGone, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Grid grid(400, 300);
        grid.Seal();
        grid.AddBox({120, 60, 180, 90}, true, k.owner);
        EXPECT_EQ(drawing::placement::ClearAt(grid, box, 2), k.clear);
    }
}

// A label 30 x 10 drawn at 150, 105 on a caption 60 x 20 drawn before it at 100, 100 moves right
// along its dimension line to 164 (blocked from 100 - 30 - 4 = 66 to 160 + 4). A dot at the
// caption's left end moves the caption on: on its row blocked 41..114 (the dot) and 100..198 (the
// label), the nearest free place to 100 is 41 (59 off; 198 is 98). Where the label was drawn is
// now clear, so it goes back there and stands as drawn.
TEST(PlacementChoice, ALabelGoesBackWhenTheCaptionItMovedOffMovesOn) {
    Grid grid(400, 300);
    grid.AddBox({105, 101, 110, 104}, false);
    std::vector<Text> texts = {Caption(100, 100, 60, 20),
                               Label(150, 105, 30, 10, LabelPart::Dimension(90, 140, 200, 140))};
    drawing::placement::ChooseTextPlaces(grid, texts, 400, 300);
    const Text &caption = texts[0], &label = texts[1];
    EXPECT_EQ(caption.outcome, Outcome::Moved);
    EXPECT_EQ(caption.x, 41);
    EXPECT_EQ(caption.y, 100);
    EXPECT_EQ(label.outcome, Outcome::AsDrawn);
    EXPECT_FALSE(label.moved);
    EXPECT_TRUE(label.home);
    EXPECT_FALSE(label.leader);
    EXPECT_EQ(label.x, 150);
    EXPECT_EQ(label.y, 105);
}

// Lines every 50 px from x = 10 across the canvas: a label 40 x 20 drawn at 100, 100 on the line
// at 110 moves along its dimension line to 114, between the lines at 110 and 160, onto a caption
// 100 x 40 drawn after it at 110, 95. The caption, wider than the room between two lines, has no
// place clear and stays; the label on it goes back where it was drawn, and from there takes the
// next clear place along its line, 66 (between the lines at 60 and 110), where there is one. With
// that room closed by a line at 85 and the dimension line ending at 210, its places along its line
// are all on the caption or behind a leader across it: it goes to the free space near its line,
// outside the line's left end on its own row (16, between the lines at 10 and 60), with a leader to
// the nearest point of the line the caption leaves free (the line's middle is under it).
TEST(PlacementChoice, ACaptionThatStaysSendsTheLabelsOnItBack) {
    struct Case {
        const char* what;
        bool roomClosed;
        float lineEnd;
        Outcome outcome;
        int x;
    };
    const Case cases[] = {
        {"a free place left of where it was drawn", false, 250, Outcome::Moved, 66},
        {"no other place along its line", true, 210, Outcome::Near, 16},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Grid grid(400, 300);
        for (float x = 10; x < 400; x += 50)
            grid.AddLine({x, 0, x, 300});
        if (k.roomClosed) grid.AddLine({85, 0, 85, 300});
        std::vector<Text> texts = {Label(100, 100, 40, 20, LabelPart::Dimension(60, 130, k.lineEnd, 130)),
                                   Caption(110, 95, 100, 40)};
        drawing::placement::ChooseTextPlaces(grid, texts, 400, 300);
        const Text &label = texts[0], &caption = texts[1];
        EXPECT_EQ(caption.outcome, Outcome::NoPlace);
        EXPECT_EQ(caption.x, 110);
        EXPECT_EQ(caption.y, 95);
        EXPECT_EQ(label.outcome, k.outcome);
        EXPECT_TRUE(label.moved);
        EXPECT_EQ(label.x, k.x);
        EXPECT_EQ(label.y, 100);
        if (k.outcome == Outcome::Near) {
            EXPECT_TRUE(label.leader);
            EXPECT_EQ(label.lx2, 109);
            EXPECT_EQ(label.ly2, 130);
        }
    }
}

// Two texts running the same way on one line (their extents across it overlap) keep the larger of
// their gaps between them; one on a line of its own, or turned across the other, only does not meet
// it. A text 40 x 20 placed at 100..140, 50..70 (level) or turned at 100..120, 50..90.
TEST(PlacementChoice, TextsOnOneLineKeepTheLargerGap) {
    using drawing::placement::Along;
    struct Case {
        const char* what;
        Box placed;
        bool placedTurned;
        float placedGap;
        Box box;
        Along along;
        bool clear;
    };
    const Box level{100, 50, 140, 70}, turned{100, 50, 120, 90};
    const Case cases[] = {
        {"flush right on its line", level, false, 8, {140, 52, 170, 72}, {false, 8}, false},
        {"7 px right on its line", level, false, 8, {147, 52, 177, 72}, {false, 8}, false},
        {"8 px right on its line", level, false, 8, {148, 52, 178, 72}, {false, 8}, true},
        {"8 px left on its line", level, false, 8, {62, 40, 92, 60}, {false, 8}, true},
        {"the moving text's larger gap", level, false, 8, {150, 52, 180, 72}, {false, 12}, false},
        {"the placed text's larger gap", level, false, 12, {150, 52, 180, 72}, {false, 8}, false},
        {"flush below, a line of its own", level, false, 8, {100, 70, 140, 90}, {false, 8}, true},
        {"flush right, turned across it", level, false, 8, {140, 40, 160, 80}, {true, 8}, true},
        {"turned, flush above on its line", turned, true, 8, {102, 20, 122, 50}, {true, 8}, false},
        {"turned, 8 px below on its line", turned, true, 8, {102, 98, 122, 128}, {true, 8}, true},
        {"turned, flush beside, a line of its own", turned, true, 8, {120, 50, 140, 90}, {true, 8}, true},
        {"no gap: flush is clear", level, false, 0, {140, 52, 170, 72}, {false, 0}, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Grid grid(400, 300);
        grid.Seal();
        grid.AddText(k.placed, k.placedTurned, k.placedGap);
        EXPECT_EQ(drawing::placement::ClearAt(grid, k.box, 2, k.along), k.clear);
    }
}

// Along a run, a text keeps the larger gap from a text on its line (more than kClearance) and, on a
// run across its line, stays off the line of a text beside it. A text placed at 100..140, 50..70
// with a gap of 8; the text moving 30 x 20 with a gap of 8.
TEST(PlacementChoice, AlongRunsKeepsTheGapFromATextOnItsLine) {
    struct Case {
        const char* what;
        Runs runs;
        Box drawn;
        Box expected;
    };
    const Case cases[] = {
        // along its line: blocked from 100 - 30 - 8 = 62 to 148; 148 is 10 from the start 138
        {"along its line", {{true, 50, 0, 300, 138}}, {138, 50, 168, 70}, {148, 50, 178, 70}},
        // down a run at x 145..175, 5 px right of the placed text: its line blocked from
        // 50 - 20 - 4 = 26 to 74; from 52, 74 is 22 away, 26 is 26
        {"down a run beside a text", {{false, 145, 0, 250, 52}}, {145, 52, 175, 72}, {145, 74, 175, 94}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Grid grid(400, 300);
        grid.Seal();
        grid.AddText({100, 50, 140, 70}, false, 8);
        const Place place = drawing::placement::AlongRuns(grid, k.runs, k.drawn, 0, {false, 8});
        EXPECT_TRUE(place.found);
        EXPECT_EQ(Edges(place.box), Edges(k.expected));
    }
}

// A text that finds no place (a label of no part on a line at 205) stands 2 px right of a label
// placed before it at 150..190: the label moves along its dimension line to the first place that
// keeps their gap of 10, 142 (blocked from 192 - 40 - 10 to 222 + 10 by the text, 161..209 by the
// line); the crowded text, of no part to search near, stays where it was drawn with no place.
TEST(PlacementChoice, ALabelMakesRoomBesideATextWithNoPlace) {
    Grid grid(400, 300);
    grid.AddLine({205, 0, 205, 300});
    Text label = Label(150, 100, 40, 20, LabelPart::Dimension(100, 130, 300, 130));
    Text crowded = Label(192, 100, 30, 20, {});
    label.gap = crowded.gap = 10;
    std::vector<Text> texts = {label, crowded};
    drawing::placement::ChooseTextPlaces(grid, texts, 400, 300);
    EXPECT_EQ(texts[1].outcome, Outcome::NoPlace);
    EXPECT_EQ(texts[1].x, 192);
    EXPECT_EQ(texts[0].outcome, Outcome::Moved);
    EXPECT_EQ(texts[0].x, 142);
    EXPECT_EQ(texts[0].y, 100);
}

} // namespace placement_choice_test
