/*
 * Runs the drawing primitives against a RecordingCanvas and compares the recorded operations and
 * integer pixel coordinates with values worked out by hand. The label tests need no canvas: they
 * compare returned values and the fields that the calls fill in on a ViewInput. Where scale or
 * mode matters, the test sets it on the ViewInput before the call that depends on it. Expected
 * pixels are truncated, not rounded, which is why symmetrical shapes can have slightly uneven
 * numbers.
 */
#include <gtest/gtest.h>

#include "drawing/Primitives.h"
#include "model/Document.h"
#include "model/InitialState.h"
#include "model/ViewInput.h"
#include "platform/canvas/RecordingCanvas.h"

#include <cmath>
#include <vector>

namespace {

using canvas::RecordingCanvas;

// Keeps the recorded order, so the tests can address lines by index; other operations, such as the
// dots of a dimension, are dropped.
std::vector<RecordingCanvas::Call> Lines(const RecordingCanvas& c) {
    std::vector<RecordingCanvas::Call> lines;
    for (const auto& call : c.calls())
        if (call.op == "line") lines.push_back(call);
    return lines;
}

TEST(LabelFontHeights, EachRowAtItsBoundaryAndJustAbove) {
    // Each upper bound belongs to its own row: 10 still gives 11 and 8, while 10.01 moves on to 13
    // and 11. The load label takes the dimension height of the row below, except in the first row,
    // where both are 8.
    const struct {
        float f;
        int dimension, load;
    } cases[] = {
        {8, -8, -8},    {8.01f, -11, -8},   {10, -11, -8},  {10.01f, -13, -11},
        {12, -13, -11}, {12.01f, -16, -13}, {14, -16, -13}, {14.01f, -19, -16},
        {18, -19, -16}, {18.01f, -24, -19}, {24, -24, -19},
    };
    const Document project{};
    ViewInput m(project);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.f);
        // The dimension height is the return value and the load height is left in m, so this call
        // must come before the check of loadLabelFontHeight.
        EXPECT_EQ(drawing::SetLabelFontHeights(m, c.f), c.dimension);
        EXPECT_EQ(m.loadLabelFontHeight, c.load);
    }
}

// 15 x 0.5 = 7.5 is raised to 14 (labels 16 and 13); 20 x 1.5 = 30 is lowered to 24 (24 and 19);
// 20 x 0.8 = 16 stays (19 and 16).
TEST(LabelFontHeights, ViewFontHeightFromScaleAndMode) {
    const struct {
        float scale;
        int mode;
        float font;
        int dimension, load;
    } cases[] = {{0.5f, 0, 14, -16, -13}, {1.5f, 1, 24, -24, -19}, {0.8f, 2, 16, -19, -16}};
    const Document project{};
    ViewInput m(project);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scale);
        m.viewScale = c.scale;
        m.viewMode = c.mode;
        // StartView derives viewFontHeight from the scale and mode just set, so it has to run
        // before the label heights are taken from that field.
        drawing::StartView(m);
        EXPECT_FLOAT_EQ(m.viewFontHeight, c.font);
        EXPECT_EQ(drawing::SetLabelFontHeights(m, m.viewFontHeight), c.dimension);
        EXPECT_EQ(m.loadLabelFontHeight, c.load);
    }
}

TEST(ArcPolyline, WholeStepsOnly) {
    // The segment count is the sweep divided by the step, with any remainder dropped: 0 to 95 in
    // steps of 10 gives 9 segments, not a tenth short one.
    const struct {
        float start, end, step;
        size_t segments;
    } cases[] = {{-70, 200, 10, 27}, {0, 90, 5, 18}, {0, 360, 10, 36}, {0, 95, 10, 9}, {180, 360, 5, 36}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << ".." << c.end);
        RecordingCanvas canvas;
        drawing::DrawArcPolyline(canvas, 100, 100, 50, c.start, c.end, c.step);
        const auto lines = Lines(canvas);
        // A fatal check, because front() on an empty vector would be undefined.
        ASSERT_EQ(lines.size(), c.segments);
        // First point at angle start: (100 + 50 cos, 100 - 50 sin), truncated.
        const float a = c.start * 3.14159265f / 180;
        EXPECT_EQ(lines.front().a, static_cast<int>(100 + 50 * std::cos(a)));
        EXPECT_EQ(lines.front().b, static_cast<int>(100 - 50 * std::sin(a)));
    }
}

// E = 40 mm at scale 1: near 0.4 E = 16, far 0.6 E = 24 (swapped by flip), overshoot 12, dots r 4.
TEST(Dimension, FlipSwapsTheExtensionLines) {
    Document project;
    InitialiseProjectData(project, nullptr);
    ViewInput m(project);
    m.viewScale = 1;
    const struct {
        int flip;
        int up, down;
    } cases[] = {{0, 16, 24}, {1, 24, 16}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flip);
        RecordingCanvas canvas;
        drawing::DrawHorizontalDimension(canvas, m, c.flip, 100, 200, 150);
        // The extension lines come first, then the dimension line, then the two dots as calls 3
        // and 4. With origin 100 and length 150 the second extension line is at 250, and its dot
        // reaches 250 + 4 = 254.
        const auto lines = Lines(canvas);
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[0].a, 100);
        EXPECT_EQ(lines[0].b, 200 - c.up);
        EXPECT_EQ(lines[0].d, 200 + c.down);
        EXPECT_EQ(lines[1].a, 250);
        EXPECT_EQ(lines[2].a, 88); // 100 - 12
        EXPECT_EQ(lines[2].c, 262);
        ASSERT_EQ(canvas.calls().size(), 5u);
        EXPECT_EQ(canvas.calls()[3].op, "ellipse");
        EXPECT_EQ(canvas.calls()[3].a, 96);
        EXPECT_EQ(canvas.calls()[4].c, 254);
    }
    RecordingCanvas vertical;
    drawing::DrawVerticalDimension(vertical, m, 0, 100, 200, 150);
    const auto lines = Lines(vertical);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].a, 84); // towards the object on the right: 0.6 E
    EXPECT_EQ(lines[0].c, 124);
    // The overshoot now applies along y: 200 - 12 = 188 and 200 + 150 + 12 = 362.
    EXPECT_EQ(lines[2].b, 188);
    EXPECT_EQ(lines[2].d, 362);
}

// At scale 1 the head is 15 long with barbs 4.5 off the shaft and the notch 9 behind the tip.
TEST(LoadArrow, HeadPointsAtTheTip) {
    const Document project{};
    ViewInput m(project);
    m.viewScale = 1;
    struct Case {
        const char* what;
        bool vertical;
        int direction;
        std::vector<int> points; // shaft start, tip, barb, notch, barb, tip
    };
    // For "right" the tip is at 100 + 50 = 150, the barbs at 150 - 15 = 135 and the notch at 150 -
    // 9 = 141. The barbs' y values 95.5 and 104.5 truncate to 95 and 104.
    const Case cases[] = {
        {"right", false, 1, {100, 100, 150, 100, 135, 95, 141, 100, 135, 104, 150, 100}},
        {"left", false, 0, {100, 100, 50, 100, 65, 104, 59, 100, 65, 95, 50, 100}},
        {"up", true, 1, {100, 100, 100, 50, 95, 65, 100, 59, 104, 65, 100, 50}},
        {"down", true, 0, {100, 100, 100, 150, 104, 135, 100, 141, 95, 135, 100, 150}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingCanvas canvas;
        if (c.vertical)
            drawing::DrawVerticalLoadArrow(canvas, m, c.direction, 100, 100, 50);
        else
            drawing::DrawHorizontalLoadArrow(canvas, m, c.direction, 100, 100, 50);
        const auto lines = Lines(canvas);
        ASSERT_EQ(lines.size(), 5u);
        // The start of the shaft followed by the end of each of the five lines gives the six
        // points of the outline.
        std::vector<int> points{lines[0].a, lines[0].b};
        for (const auto& line : lines) {
            points.push_back(line.c);
            points.push_back(line.d);
        }
        EXPECT_EQ(points, c.points);
    }
}

// A rotated label at left 50, top 300, 16 high and 60 wide covers x 50..66 and y 240..300.
TEST(LabelBox, RotatedAndHorizontal) {
    const TLabelHotSpot rotated{50, 300, 16, 60, 899, 0};
    const TLabelHotSpot flat{50, 300, 16, 60, 0, 0};
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(drawing::LabelBoxOf(rotated), (drawing::LabelBox{50, 240, 66, 300}));
    // Unrotated, the width runs right and the height down from the same corner: 50 + 60 = 110 and
    // 300 + 16 = 316.
    EXPECT_EQ(drawing::LabelBoxOf(flat), (drawing::LabelBox{50, 300, 110, 316}));
}

TEST(LabelText, LoadValuesAndUnits) {
    const drawing::ViewSettings point{'.'};
    const drawing::ViewSettings comma{','};
    EXPECT_EQ(drawing::LoadLabelText("Vyd", 1, 12.5f, "kN", point), "Vyd1=12.50kN");
    EXPECT_EQ(drawing::LoadLabelText("Vyd", 1, 12.5f, "kN", comma), "Vyd1=12,50kN");
    // A zero load leaves only the name and index, without the equals sign, value or unit.
    EXPECT_EQ(drawing::LoadLabelText("Vyd", 1, 0, "kN", point), "Vyd1");
    EXPECT_EQ(drawing::LoadLabelText("Nd", 12, -3.456f, "kN", point), "Nd12=-3.46kN");
    EXPECT_EQ(drawing::FormatLength(1200, point), "1200");
    EXPECT_EQ(drawing::FormatLength(149.6f, point), "150");
}

} // namespace
