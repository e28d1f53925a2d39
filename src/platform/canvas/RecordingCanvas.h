#pragma once

#include <string>
#include <vector>

#include "platform/canvas/Canvas.h"

namespace canvas {

// A canvas that paints nothing and logs every drawing call with the pen, brush and font in force.
// Text is measured by a fixed formula, so label boxes are the same on every machine: a cell is
// the font height high and (characters x height x 6 + 5) / 10 wide, characters counted as UTF-8
// code points.
class RecordingCanvas : public Canvas {
public:
    struct Call {
        std::string op; // "line", "rect", "ellipse", "text"
        int a = 0, b = 0, c = 0, d = 0;
        std::string text; // of "text"
        Pen pen;
        Rgb brush = 0;
        Font font;
    };

    const std::vector<Call>& calls() const { return calls_; }
    void clear() { calls_.clear(); }

    // One line per call; a "pen", "brush" or "font" line goes before a call whose state differs
    // from the last one written (pen for lines and outlines, brush for fills and text cells, font
    // for text). A line drawn on from the end of the previous one with the same pen extends it:
    // "line x1,y1 x2,y2 x3,y3".
    std::string dump() const;

    static int formulaWidth(const std::string& text, int height);

protected:
    void onResize(int width, int height) override;
    void drawLine(Point from, Point to) override;
    void drawRectangle(int left, int top, int right, int bottom) override;
    void drawEllipse(int left, int top, int right, int bottom) override;
    void drawText(int x, int y, const std::string& text) override;
    int measureWidth(const std::string& text) const override;
    int measureHeight(const std::string& text) const override;

private:
    void record(const char* op, int a, int b, int c, int d, const std::string& text = {});
    std::vector<Call> calls_;
};

} // namespace canvas
