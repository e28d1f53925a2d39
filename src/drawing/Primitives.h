#pragma once

#include <cmath>
#include <cstdint>
#include <string>

#include "platform/canvas/Canvas.h"

struct DrawingState;
struct TLabelHotSpot;
struct ViewTextBox;
struct ViewInput;

// The frame every 2D view shares: label heights, clearing, dimension lines, load arrows, arc
// polylines, the nut hexagon and the label font. Lengths are pixels (already scaled) unless a
// name says mm; coordinates are computed in float and truncated toward zero at the canvas.
namespace drawing {

inline constexpr canvas::TColor kConcreteFill = 11250088; // 0xABA9A8
inline constexpr canvas::TColor kShearXGreen = 1956898;   // 0x1DDC22
inline constexpr int kRotatedEscapement = 899;            // reads upwards
inline constexpr const char* kLabelFace = "Liberation Sans";
inline constexpr int kLabelWeight = 1000;

// Whole pixel of a float coordinate, truncated toward zero (and kept inside the int range).
int Px(float value);

// What the views read besides the model.
struct ViewSettings {
    char decimalSeparator = '.'; // of the user's number format
    bool stirrupsAtBar = false;  // the edge reinforcement's closed-stirrup choice (RB_SteckerBu)
    int stirrupShape = 0;        // its shape list (CB_Bugelform2): 0 round end, 1 bent end
};

// The label font heights (negative; the absolute value is used) from the font height f, dimension
// labels / load labels: f <= 8: -8/-8; <= 10: -11/-8; <= 12: -13/-11; <= 14: -16/-13;
// <= 18: -19/-16; above: -24/-19. Sets loadLabelFontHeight and returns the dimension height.
int32_t SetLabelFontHeights(DrawingState& m, float fontHeight);

// viewFontHeight := 20 x scale (15 x scale in the three-view mode), kept within 14..24.
void StartView(DrawingState& m);
// The caption in bold at twice viewFontHeight at (x, y); the font height returns to viewFontHeight.
// On a canvas with a size the caption stands inside it and clear of the labels drawn before it,
// moved sideways as little as it takes. Its box joins the canvas's caption boxes
// (viewCaptionBoxes), which the labels drawn after it keep clear of. On a PlacingCanvas it is
// placed once the whole drawing is known.
void DrawViewCaption(canvas::Canvas& canvas, DrawingState& m, float x, float y, const std::string& caption);

void DrawLine(canvas::Canvas& canvas, float x1, float y1, float x2, float y2);
// Circle of radius r about (x, y), filled with the brush.
void DrawCircle(canvas::Canvas& canvas, float x, float y, float r);

// The range within which the load group may slide, at height y below the channel starting at xs:
// a tick 10 mm long down at its start and its end and, at half the tick's height, lines from the
// start to load 1 and from the end to the last load. The range runs from the outer anchor to L
// minus it, or, with a displacement range, from its start to half its width beyond the last load.
void DrawSlidingRange(canvas::Canvas& canvas, const ViewInput& m, float xs, float y);

// Paints a panel of the given size white with one line as thick as the panel plus 10 px; the pen
// keeps that width.
void ClearCanvas(canvas::Canvas& canvas, int panelWidth, int panelHeight);

void DrawVerticalDimension(canvas::Canvas& canvas, const ViewInput& m, int flip, float x, float y,
                           float length);
void DrawHorizontalDimension(canvas::Canvas& canvas, const ViewInput& m, int flip, float x, float y,
                             float length);
// Arc about (x, y) as |end - start| / step whole segments, counter-clockwise degrees on screen.
void DrawArcPolyline(canvas::Canvas& canvas, float x, float y, float radius, float start, float end,
                     float step);
void DrawNutHexagon(canvas::Canvas& canvas, const ViewInput& m, float x, float y);
// direction 1: tip at x + length (y - length for the vertical arrow), otherwise x - length (y + length).
void DrawHorizontalLoadArrow(canvas::Canvas& canvas, const ViewInput& m, int direction, float x, float y,
                             float length);
void DrawVerticalLoadArrow(canvas::Canvas& canvas, const ViewInput& m, int direction, float x, float y,
                           float length);
// The green V_x arrow of one load at (x, y), loadArrowLength long: from the right pointing left to
// the load when vx is negative, else from the load to the right. Leaves the pen black and the
// font green for its labels.
void DrawShearXArrow(canvas::Canvas& canvas, const ViewInput& m, float vx, float x, float y);
// The label font: bold label face at the given height, turned by the escapement.
void SetRotatedLabelFont(canvas::Canvas& canvas, int height, int escapement);

// Number texts of labels: millimetres without decimals, loads with two.
std::string FormatLength(float mm, const ViewSettings& settings);
std::string FormatLoad(float kN, const ViewSettings& settings);
// prefix + number, and "=value" + unit when the value is not 0 ("Vyd1=12.50kN", "Vyd1").
std::string LoadLabelText(const std::string& prefix, int number, float value, const char* unit,
                          const ViewSettings& settings);

// The box a label record stands for: a horizontal label reaches textWidth to the right and
// textHeight down from its corner, a rotated one textHeight to the right and textWidth up.
struct LabelBox {
    float left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const LabelBox&) const = default;
};
LabelBox LabelBoxOf(const TLabelHotSpot& spot);

enum class LabelKind { Dimension, Load };

// The part a label names, in px: where it may stand when the place its view gives it is taken by
// another text or a line. A bolt's number names the bolt's centre (x1, y1); a dimension value its
// dimension line from (x1, y1) to (x2, y2); a load label its load arrow from the load's point
// (x1, y1) to the arrow's other end (x2, y2); a caption its view. A label of no part stays where
// its view draws it.
struct LabelPart {
    enum class Kind { None, Bolt, Dimension, Load, Caption };
    Kind kind = Kind::None;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;

    static LabelPart Bolt(float x, float y) { return {Kind::Bolt, x, y, x, y}; }
    static LabelPart Dimension(float x1, float y1, float x2, float y2) {
        return {Kind::Dimension, x1, y1, x2, y2};
    }
    static LabelPart Load(float x, float y, float xEnd, float yEnd, bool pointsAtLoad = false) {
        return {Kind::Load, x, y, xEnd, yEnd, pointsAtLoad};
    }
    // An arrow pointing at its load (its point at x1, y1) rather than away from it (at x2, y2).
    bool pointsAtLoad = false;
    // The point the label names: the bolt's centre, the dimension line's middle, the load's point.
    float anchorX() const { return kind == Kind::Dimension ? (x1 + x2) / 2 : x1; }
    float anchorY() const { return kind == Kind::Dimension ? (y1 + y2) / 2 : y1; }
    // Where a leader from a label standing away from its part ends: the bolt's centre, the
    // dimension line's middle, the arrow's point.
    float leaderX() const { return kind == Kind::Load && !pointsAtLoad ? x2 : anchorX(); }
    float leaderY() const { return kind == Kind::Load && !pointsAtLoad ? y2 : anchorY(); }
    // A part running left to right (a bolt stands on a vertical through it).
    bool level() const { return kind != Kind::Bolt && std::abs(x2 - x1) >= std::abs(y2 - y1); }
    bool operator==(const LabelPart&) const = default;
};
// The hot-spot list a label's record belongs to: the channel canvas's or the bracket canvas's.
enum class LabelList { Channel, Bracket };

// A label being drawn: the font height of its kind is set and the text measured; the caller places
// the box and calls Draw, which writes the record (when given) and paints the text opaque.
class Label {
public:
    Label(canvas::Canvas& canvas, DrawingState& m, LabelKind kind, std::string text,
          LabelList list = LabelList::Channel);
    float width() const { return width_; }
    float height() const { return height_; }
    const std::string& text() const { return text_; }
    // Draws at (left, top) turned by rotation (0 or 899). With a record number the text goes into
    // channelLabelTexts[record] and the box into channelLabelHotSpots[record] (the bracket lists
    // for a bracket label), and the record is marked as drawn in the current view mode; a channel
    // load label of a load after the first (`load` 2 ..) goes with its record's number and its load
    // into loadLabelHotSpots instead.
    // A label that would cross an edge of a canvas with a size is first moved inside, as far as it
    // crosses; one that would then run into a view caption drawn before it moves on along its own
    // direction (a level one left or right, a rotated one up or down) to the nearer side of the
    // caption where it stays inside. Its box joins the canvas's label boxes (viewLabelBoxes). On a
    // PlacingCanvas it is placed from where it stands inside once the whole drawing is known (the
    // box and record follow it), moving only along its part, and the captions with the rest.
    void Draw(float left, float top, int rotation, int record = 0, const LabelPart& part = {}, int load = 1);

private:
    void KeepInside(float& left, float& top, int rotation) const;
    void KeepClearOfCaptions(float& left, float& top, int rotation) const;
    canvas::Canvas& canvas_;
    DrawingState& m_;
    std::string text_;
    LabelList list_;
    float width_ = 0;
    float height_ = 0;
};

} // namespace drawing
