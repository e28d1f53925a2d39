#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "drawing/Primitives.h"
#include "platform/canvas/Canvas.h"

struct DrawingState;
struct TLabelHotSpot;

namespace drawing {

namespace placement {
class Grid;

struct Box {
    float left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const Box&) const = default;
};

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

} // namespace placement

// Where a label or caption of a drawing ended up: the box where its view drew it and the box where
// it stands. AsDrawn: it stood on nothing there; Moved: it moved along its part; Crowded: it stood
// on something there and no place along its part was clear, so it stayed.
struct PlacedText {
    enum class Outcome { AsDrawn, Moved, Crowded };
    const canvas::Canvas* canvas = nullptr; // drawn on
    unsigned drawing = 0;                   // the drawing's number, counted from the program's start
    std::string text;
    LabelPart part;
    placement::Box drawn, placed;
    Outcome outcome = Outcome::AsDrawn;
};

// Every drawing placed from now on appends its labels and captions to `log` (nullptr: to none).
// For checks of the placement on the program's own drawings.
void LogPlacements(std::vector<PlacedText>* log);

// Stands in for a canvas while the views of one drawing are drawn: lines, outlines and dots go on
// to the canvas as they come and are kept; the texts wait until the drawing is done (Finish),
// which places the texts the views drew as labels and captions clear of each other and of every
// line and dot of the whole drawing and draws them, over the drawing, in the order drawn. Texts
// measure as on the canvas.
//
// Each text is placed in the order drawn, clear of the lines and dots and of the texts placed
// before it (their leaders too): where it stands clear it stays, exactly where its view drew it;
// else a label moves only along its own part (placement::RunsAlong) to the first place there that
// is clear, and a caption near its row. A text that ends up farther from where it was drawn than
// kLeaderGap gets a thin leader in its colour from the nearest point of its old box to its new box,
// and no place counts as clear whose leader would cross a text. Where no place along its part is
// clear the text stays where it was drawn. A label moved off a caption that has since moved on goes
// back where it was drawn when it stands on nothing there. The boxes in the drawing state
// (viewLabelBoxes, viewCaptionBoxes) and the label's record follow the text.
class PlacingCanvas : public canvas::Canvas {
public:
    static constexpr float kLeaderGap = 6; // px between the old and the new box

    PlacingCanvas(canvas::Canvas& target, DrawingState& m);
    ~PlacingCanvas() override;

    // A label's text with its corner at (left, top) turned by rotation (0 or 899), length along its
    // direction and thickness across it (px); its box is m.viewLabelBoxes[box], its record `spot`
    // (none: nullptr). Drawn with the font, brush and colour in force.
    void LabelOut(float left, float top, int rotation, float length, float thickness, const std::string& text,
                  std::size_t box, TLabelHotSpot* spot, const LabelPart& part = {});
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
        LabelPart part;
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
