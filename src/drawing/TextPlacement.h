#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/canvas/Canvas.h"

struct DrawingState;
struct TLabelHotSpot;

namespace drawing {

namespace placement {
class Grid;
}

// Stands in for a canvas while the views of one drawing are drawn: lines, outlines and dots go on
// to the canvas as they come and are kept; the texts wait until the drawing is done (Finish),
// which places the texts the views drew as labels and captions clear of each other and of every
// line and dot of the whole drawing and draws them, over the drawing, in the order drawn. Texts
// measure as on the canvas.
//
// Each text is placed in the order drawn, clear of the lines and dots and of the texts placed
// before it (their leaders too), inside the canvas: where it stands clear it stays; else a label
// moves along its own direction (a level one left or right, a rotated one up or down) by the least
// shift that clears it, or, where none within reach does, by the least shift across and along; a
// caption moves the same way as a level label. A text that ends up farther from where it was drawn
// than kLeaderGap gets a thin leader in its colour from the nearest point of its old box to its new
// box, and no place counts as clear whose leader would cross a text. Where no place near is clear
// the text stays where it was drawn. The boxes in the drawing state (viewLabelBoxes,
// viewCaptionBoxes) and the label's record follow the text.
class PlacingCanvas : public canvas::Canvas {
public:
    static constexpr float kLeaderGap = 6; // px between the old and the new box

    PlacingCanvas(canvas::Canvas& target, DrawingState& m);
    ~PlacingCanvas() override;

    // A label's text with its corner at (left, top) turned by rotation (0 or 899), length along its
    // direction and thickness across it (px); its box is m.viewLabelBoxes[box], its record `spot`
    // (none: nullptr). Drawn with the font, brush and colour in force.
    void LabelOut(float left, float top, int rotation, float length, float thickness, const std::string& text,
                  std::size_t box, TLabelHotSpot* spot);
    // A view caption's text at (left, top), width x height px; its box is m.viewCaptionBoxes[box].
    void CaptionOut(float left, float top, float width, float height, const std::string& text,
                    std::size_t box);

    // Places the texts and draws them on the canvas, over the drawing; the canvas keeps this
    // canvas's pen, brush, font and pen position afterwards.
    void Finish();

protected:
    void onResize(int, int) override {}
    void drawLine(canvas::Point from, canvas::Point to) override;
    void drawRectangle(int left, int top, int right, int bottom) override;
    void drawEllipse(int left, int top, int right, int bottom) override;
    void drawText(int x, int y, const std::string& text) override;
    int measureWidth(const std::string& text) const override;
    int measureHeight(const std::string& text) const override;

private:
    struct Text {
        std::string text;
        canvas::Font font;
        canvas::Rgb brush = 0;
        float left = 0, top = 0; // the corner as drawn (float, as the record holds it)
        int rotation = 0;
        float length = 0, thickness = 0;
        enum Kind { Plain, Label, Caption } kind = Plain;
        std::size_t box = 0;
        TLabelHotSpot* spot = nullptr;
        // where it is drawn after placing (px) and, when it moved far, its leader
        bool moved = false;
        int x = 0, y = 0;
        bool leader = false;
        int lx1 = 0, ly1 = 0, lx2 = 0, ly2 = 0;
    };
    void addText(Text t);
    template <class F> int measuring(F f) const;

    canvas::Canvas& target_;
    DrawingState& m_;
    std::unique_ptr<placement::Grid> grid_; // the lines and dots drawn, the texts placed
    std::vector<Text> texts_;
};

// Draws what `draw` puts on the canvas it is given through a PlacingCanvas standing in for
// `canvas`, which it finishes; a canvas without a size is given to `draw` itself (its texts stay
// where drawn).
void DrawPlaced(canvas::Canvas& canvas, DrawingState& m, const std::function<void(canvas::Canvas&)>& draw);

} // namespace drawing
