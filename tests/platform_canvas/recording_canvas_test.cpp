#include <gtest/gtest.h>

#include "platform/canvas/RecordingCanvas.h"

namespace {

using namespace canvas;

// View colours carry red in the low byte; the interface colour in the high byte.
TEST(CanvasColour, ConvertsOnceFromViewColours) {
    const struct {
        TColor view;
        Rgb shown;
    } cases[] = {
        {clRed, 0xFF0000},
        {clBlue, 0x0000FF},
        {11250088, 0xA8A9AB}, // concrete fill: red 168, green
                              // 169, blue 171
        {1956898, 0x22DC1D},
        {clMedGray, 0xA0A0A4},
        {cl3DLight, 0xE3E3E3},
        {clWhite, 0xFFFFFF},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.view);
        EXPECT_EQ(ToUiColor(c.view), c.shown);
    }
}

// State lines appear only when the state a call uses changes; moveTo draws nothing; lines drawn
// on from the previous end join one line.
TEST(RecordingCanvasTest, DumpsCallsWithTheStateInForce) {
    RecordingCanvas c;
    c.setPenColor(clRed);
    c.moveTo(1, 2);
    c.lineTo(3, 4);
    c.lineTo(5, 6);
    c.setBrushColor(clBlue); // a brush change alone writes nothing before a line
    c.lineTo(7, 8);
    c.rectangle(0, 0, 10, 10);
    c.setPenStyle(PenStyle::Dot);
    c.ellipse(1, 1, 5, 5);
    c.lineTo(9, 9); // from the pen position 7,8, but after an ellipse: a line of its own
    c.setFont("Liberation Sans", 16, 1000, 899);
    c.setFontColor(clRed);
    c.textOut(50, 300, "Vyd1");
    EXPECT_EQ(c.dump(), "pen #ff0000 1 solid\n"
                        "line 1,2 3,4 5,6 7,8\n"
                        "brush #0000ff\n"
                        "rect 0,0 10,10\n"
                        "pen #ff0000 1 dot\n"
                        "ellipse 1,1 5,5\n"
                        "line 7,8 9,9\n"
                        "font 16 w1000 e899 #ff0000 Liberation Sans\n"
                        "text 50,300 \"Vyd1\"\n");
}

// Cells are height high and (code points x height x 6 + 5) / 10 wide: "150" at 24 px is
// (3 x 24 x 6 + 5) / 10 = 43; "ΔNEk" (4 code points, 5 bytes) at 13 px is (4 x 13 x 6 + 5) / 10 = 31.
TEST(RecordingCanvasTest, MeasuresByFormula) {
    RecordingCanvas c;
    c.setFontHeight(24);
    EXPECT_EQ(c.textWidth("150"), 43);
    EXPECT_EQ(c.textHeight("150"), 24);
    c.setFontHeight(13);
    EXPECT_EQ(c.textWidth("\xCE\x94NEk"), 31);
}

} // namespace
