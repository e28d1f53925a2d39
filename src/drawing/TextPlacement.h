#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "drawing/PlacementCandidates.h"
#include "drawing/PlacementChoice.h"
#include "drawing/PlacementGrid.h"
#include "drawing/Primitives.h"
#include "platform/canvas/Canvas.h"

struct DrawingState;
struct TLabelHotSpot;

namespace drawing {

// Where a label or caption of a drawing ended up: the box where its view drew it and the box where
// it stands, and how it got there (placement::Outcome).
struct PlacedText {
    using Outcome = placement::Outcome;
    const canvas::Canvas* canvas = nullptr; // drawn on
    unsigned drawing = 0;                   // the drawing's number, counted from the program's start
    std::string text;
    LabelPart part;
    placement::Box drawn, placed;
    Outcome outcome = Outcome::AsDrawn;
    bool leader = false; // drawn from its box to its old box or (Near) to its part
    placement::Segment leaderLine{};
    bool turned = false; // reads upwards
    // the view it belongs to and the other views of its drawing (none: empty)
    placement::View view{{0, 0, -1, -1}};
    std::vector<placement::View> otherViews;
};

// Where the placement left text `t` (its words `text`) among the views of its drawing.
PlacedText PlacedTextOf(const placement::Text& t, const std::string& text,
                        const std::vector<placement::View>& views);

// Every drawing placed from now on appends its labels and captions to `log` (nullptr: to none).
// For checks of the placement on the program's own drawings.
void LogPlacements(std::vector<PlacedText>* log);

// The places chosen for the texts of a canvas's last drawing, with what they were chosen among: the
// lines and dots drawn, the texts as drawn, the views and the canvas's size. A drawing with all of
// these equal to the last one's takes its places without searching again (the choice depends on
// nothing else, so it would find the same). The program's channel canvas keeps one: a load or a
// position switch redraws the same views at each of its steps.
class PlacementMemo {
public:
    // The places chosen for this drawing, from the last drawing when it is the same, else chosen
    // now and kept.
    void Choose(placement::Grid& grid, std::vector<placement::Text>& texts, float width, float height,
                const std::vector<placement::View>& views);

private:
    bool kept_ = false;
    std::vector<placement::Item> drawing_;
    std::vector<placement::Text> drawn_;
    std::vector<placement::View> views_;
    float width_ = 0, height_ = 0;
    std::vector<placement::Text> placed_;
};

// Stands in for a canvas while the views of one drawing are drawn: lines, outlines and dots go on
// to the canvas as they come and are kept; the texts wait until the drawing is done (Finish),
// which places the texts the views drew as labels and captions clear of each other and of every
// line and dot of the whole drawing and draws them, over the drawing, in the order drawn. Texts
// measure as on the canvas.
//
// Each text is placed in the order drawn, clear of the lines and dots and of the texts placed
// before it (their leaders too), and, from a text running the same way on its line, at least a
// character's width (of the larger of the two fonts) apart, so that the two are not read as one
// number: where it stands clear it stays, exactly where its view drew it;
// else a label moves only along its own part (placement::RunsAlong) to the first place there that
// is clear in its own view (not above the view's top, where its caption heads it, on none of
// another view's lines or caption) within six of its text heights of its part's box, and a caption
// near its row in its own view. A label that ends up farther than kLeaderGap from where it was
// drawn, its box not touching its part, gets a thin leader in its colour from its box to the point
// it names (an arrow's point, a dimension line's middle, a bolt's centre; where a text covers that,
// the nearest free point of the part's line); a caption that moved that far gets one from its old
// box; no place counts as clear whose leader would cross a text. Where no place along its part is
// clear the text stays where it was drawn. A label moved off a caption that has since moved on goes
// back where it was drawn when it stands on nothing there. A label standing on or beside a text
// that stays where it was drawn for want of a place (or whose leader crosses that text) moves on
// along its own part where it can, so that a crowded text does not run into a number beside it. A
// label that still has no place goes to the free space nearest its part, in the same bound, with a
// thin leader in its colour from its box to its part that crosses no text; labels with no place
// that stand on labels of other parts (those of neighbouring loads) go there together; only where
// that finds none does it stay where it was drawn. The boxes in the drawing state (viewLabelBoxes,
// viewCaptionBoxes) and the label's record follow the text.
class PlacingCanvas : public canvas::Canvas {
public:
    static constexpr float kLeaderGap = placement::kLeaderGap; // px between the old and the new box

    // With a memo, the texts take the places it kept where the drawing is the same as its last one.
    PlacingCanvas(canvas::Canvas& target, DrawingState& m, PlacementMemo* memo = nullptr);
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
    // A text as drawn on this canvas: what the choice does not see.
    struct Drawn {
        std::string text;
        canvas::Font font;
        canvas::Rgb brush = 0;
        std::size_t box = 0;
        TLabelHotSpot* spot = nullptr;
    };
    void addText(placement::Text t, Drawn d);
    // The view being drawn takes in the box.
    void grow(const placement::Box& b);
    // The boxes and records of the labels and captions follow where they stand.
    void writeRecords();
    void logPlacements() const;
    void drawTexts();
    template <class F> int measuring(F f) const;

    canvas::Canvas& target_;
    DrawingState& m_;
    PlacementMemo* memo_;
    placement::Grid grid_; // the lines and dots drawn, the texts placed
    std::vector<placement::Text> texts_;
    std::vector<Drawn> drawn_;           // beside texts_
    std::vector<placement::View> views_; // each begun by its caption
};

// Draws what `draw` puts on the canvas it is given through a PlacingCanvas standing in for
// `canvas`, which it finishes; a canvas without a size is given to `draw` itself (its texts stay
// where drawn). With a memo, the texts of a drawing the same as the memo's last one take the places
// kept.
void DrawPlaced(canvas::Canvas& canvas, DrawingState& m, const std::function<void(canvas::Canvas&)>& draw,
                PlacementMemo* memo = nullptr);

} // namespace drawing
