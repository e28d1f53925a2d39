/*
 * Draws the elements the 2D views have in common onto a canvas: captions, labels, dimension lines,
 * load arrows, arcs and the white clearing. Float coordinates pass through Px at the canvas call.
 * StartView has to run first, because captions and labels take their font sizes from the
 * viewFontHeight it sets. A Label is built, which sets the font and measures the text, and then
 * drawn. Captions and labels both push their boxes onto DrawingState and look at the other's list,
 * so the order of drawing decides which one moves. A PlacingCanvas receives each text with the
 * index of its box instead of a plain textOut.
 */
#include "drawing/Primitives.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

#include "drawing/TextPlacement.h"
#include "model/RulesIndex.h"
#include "model/ViewInput.h"
#include "platform/ui/NumberEntry.h"

namespace drawing {

namespace {

// Head length before scaling: at viewScale 2 the head is 30 px long.
constexpr float kArrowHeadMm = 15;
constexpr float kDegree = 3.14159265358979f / 180;

} // namespace

int Px(float value) {
    constexpr float kLimit = 1.0e9f;
    // The comparisons are negated so that a NaN, which fails every comparison, leaves here as
    // -1000000000. Casting a NaN or a value outside the int range would be undefined behaviour.
    // Infinities end at the two limits.
    if (!(value > -kLimit)) return -static_cast<int>(kLimit);
    if (!(value < kLimit)) return static_cast<int>(kLimit);
    return static_cast<int>(value);
}

void DrawLine(canvas::Canvas& c, float x1, float y1, float x2, float y2) {
    c.moveTo(Px(x1), Px(y1));
    c.lineTo(Px(x2), Px(y2));
}

void DrawCircle(canvas::Canvas& c, float x, float y, float r) {
    // The edges are truncated one by one, so the drawn size depends on the position: with r = 2.3,
    // x = 10.5 gives 8 to 12 and x = 10.8 gives 8 to 13.
    c.ellipse(Px(x - r), Px(y - r), Px(x + r), Px(y + r));
}

void DrawSlidingRange(canvas::Canvas& c, const ViewInput& m, float xs, float y) {
    const size_t p = ProfileSlot(m.input.profileIndex);
    const float s = m.viewScale;
    float start = m.catalog.profileTable[p][3];
    float end = m.input.channelLength - m.catalog.profileTable[p][3];
    // Loads count from 1. The clamp keeps the index within 1..kMaxLoads, so a loadCount of 0 makes
    // load 1 both the first and the last.
    const auto last = static_cast<size_t>(std::clamp(m.input.loadCount, 1, kMaxLoads));
    if (m.input.displacementRangeEnabled == 1) {
        start = m.derived.slidingRangeStart[p];
        // Only half the width of the range is added beyond the last load: a range of 100 to 200
        // with the last load at 400 ends at 450.
        end = (m.derived.slidingRangeEnd[p] - m.derived.slidingRangeStart[p]) / 2 + m.input.loadX[last];
    }
    const float tick = 10 * s;
    DrawLine(c, xs + start * s, y, xs + start * s, y + tick);
    DrawLine(c, xs + start * s, y + tick / 2, xs + m.input.loadX[1] * s, y + tick / 2);
    DrawLine(c, xs + end * s, y, xs + end * s, y + tick);
    DrawLine(c, xs + end * s, y + tick / 2, xs + m.input.loadX[last] * s, y + tick / 2);
}

int32_t SetLabelFontHeights(DrawingState& m, float f) {
    struct Row {
        float upTo;
        int32_t dimension, load;
    };
    static constexpr Row kRows[] = {
        {8, -8, -8}, {10, -11, -8}, {12, -13, -11}, {14, -16, -13}, {18, -19, -16}};
    // The rows rise in upTo, so the first match is the tightest one: f = 14.5 fails the row of 14
    // and takes the row of 18, giving -19 for dimensions and -16 for loads. Keep the order when
    // adding rows.
    for (const Row& row : kRows)
        if (f <= row.upTo) {
            m.loadLabelFontHeight = row.load;
            return row.dimension;
        }
    m.loadLabelFontHeight = -19;
    return -24;
}

void StartView(DrawingState& m) {
    const float height = (m.viewMode == 0 ? 15.0f : 20.0f) * m.viewScale;
    // In a view mode other than 0, scale 0.5 gives 10, which is raised to 14, and scale 1.5 gives
    // 30, which is cut to 24.
    m.viewFontHeight = std::clamp(height, 14.0f, 24.0f);
}

namespace {

bool Overlap(const ViewTextBox& a, const ViewTextBox& b) {
    // The comparisons are strict, so boxes that merely touch along an edge do not overlap.
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The corner nearest to (x, y) at which a caption of the size of `box` stands inside the canvas
// (right and bottom edges; a canvas without a size has no edges) and clear of the labels: sideways first,
// else also up or down; (x, y) when none is.
std::pair<float, float> CaptionClearOfLabels(const std::vector<ViewTextBox>& labels, const ViewTextBox& box,
                                             float right, float bottom) {
    constexpr float kClearance = 4;
    const float x = box.left, y = box.top;
    const float width = box.right - box.left, height = box.bottom - box.top;
    auto clear = [&](float left, float top) {
        const bool sized = right > 0 && bottom > 0;
        if (sized && (left < 0 || top < 0 || left + width > right || top + height > bottom)) return false;
        const ViewTextBox at{left, top, left + width, top + height};
        return std::none_of(labels.begin(), labels.end(),
                            [&](const ViewTextBox& l) { return Overlap(l, at); });
    };
    if (clear(x, y)) return {x, y};
    // Candidates are the wanted place, the right edge and the places just beside, above and below
    // each label. For x = 50, width 100 and a label from 120 to 180 the sideways ones are 184 and
    // 16, and 16 is nearer.
    std::vector<float> xs = {x}, ys = {y};
    if (right > 0 && bottom > 0) xs.push_back(std::max(0.0f, right - width));
    for (const ViewTextBox& l : labels) {
        xs.push_back(l.right + kClearance);
        xs.push_back(l.left - kClearance - width);
        ys.push_back(l.bottom + kClearance);
        ys.push_back(l.top - kClearance - height);
    }
    auto nearest = [](std::vector<float>& v, float to) {
        // The stable sort keeps the order of insertion at equal distance, so the place to the
        // right of a label is tried before the one to its left, and below before above.
        std::stable_sort(v.begin(), v.end(),
                         [to](float a, float b) { return std::abs(a - to) < std::abs(b - to); });
    };
    nearest(xs, x);
    nearest(ys, y);
    // This pass keeps y, so a sideways move wins even where a shorter move up or down would do.
    for (const float left : xs)
        if (clear(left, y)) return {left, y};
    // the least move up or down and sideways (both lists run from the nearest)
    std::pair<float, float> best{x, y};
    // A negative value means that no clear place has been found yet. Once one is known, both
    // breaks rely on the sorted lists: with a best move of 30, a top 30 px or more away cannot
    // improve on it, nor can any after it.
    float bestMove = -1;
    for (const float top : ys) {
        if (bestMove >= 0 && std::abs(top - y) >= bestMove) break;
        for (const float left : xs) {
            const float move = std::abs(top - y) + std::abs(left - x);
            if (bestMove >= 0 && move >= bestMove) break;
            if (clear(left, top)) {
                best = {left, top};
                bestMove = move;
                break;
            }
        }
    }
    return best;
}

} // namespace

void DrawViewCaption(canvas::Canvas& c, DrawingState& m, float x, float y, const std::string& caption) {
    c.setFontColor(canvas::clBlack);
    c.setPenWidth(1);
    // A new font from the canvas's own description: upright, whatever the last label was.
    c.setFont(kLabelFace, Px(m.viewFontHeight * 2), 700, 0);
    // Measured only after setFont, since the box must have the size of the bold, doubled font.
    const auto width = static_cast<float>(c.textWidth(caption));
    const auto height = static_cast<float>(c.textHeight(caption));
    const auto right = static_cast<float>(c.width());
    const auto bottom = static_cast<float>(c.height());
    if (right > 0 && bottom > 0) {
        // The lower bound is applied last, so a caption wider than the canvas starts at 0 and runs
        // over the right edge: right 200 and width 260 give -60, then 0.
        x = std::max(0.0f, std::min(x, right - width));
        y = std::max(0.0f, std::min(y, bottom - height));
    }
    // The box is built from the truncated corner because the text is painted at whole pixels.
    const auto [left, top] = CaptionClearOfLabels(
        m.viewLabelBoxes,
        {static_cast<float>(Px(x)), static_cast<float>(Px(y)), Px(x) + width, Px(y) + height}, right, bottom);
    x = left;
    y = top;
    const ViewTextBox box{static_cast<float>(Px(x)), static_cast<float>(Px(y)), Px(x) + width,
                          Px(y) + height};
    // Must be pushed before CaptionOut is called, which is given the index of the last entry.
    m.viewCaptionBoxes.push_back(box);
    if (auto* placing = dynamic_cast<PlacingCanvas*>(&c))
        placing->CaptionOut(x, y, width, height, caption, m.viewCaptionBoxes.size() - 1);
    else
        c.textOut(Px(x), Px(y), caption);
    c.setFont(kLabelFace, Px(m.viewFontHeight), 400, 0);
}

// For a height of 300 the line lies at y = 150 and is 310 thick, covering -5 to 305. The pen also
// stays white, so set its colour and width again before the next stroke.
void ClearCanvas(canvas::Canvas& c, int panelWidth, int panelHeight) {
    c.setPenStyle(canvas::PenStyle::Solid);
    c.setPenColor(canvas::clWhite);
    c.setPenWidth(panelHeight + 10);
    c.moveTo(-10, panelHeight / 2);
    c.lineTo(panelWidth + 10, panelHeight / 2);
}

namespace {

struct DimensionParts {
    float nearPart, farPart, overshoot, dotRadius;
};

// Extension lines reach 0.4 E to the side away from the object and 0.6 E towards it (swapped by
// flip), the dimension line overshoots by 0.3 E; E = dimExtLineLength, scaled.
DimensionParts DimensionSizes(const ViewInput& m, int flip) {
    const float e = m.geometry.dimExtLineLength * m.viewScale;
    DimensionParts parts{0.4f * e, 0.6f * e, 0.3f * e, m.geometry.dimDotRadius * m.viewScale};
    if (flip != 0) std::swap(parts.nearPart, parts.farPart);
    return parts;
}

} // namespace

void DrawHorizontalDimension(canvas::Canvas& c, const ViewInput& m, int flip, float x, float y,
                             float length) {
    const auto [nearPart, farPart, overshoot, r] = DimensionSizes(m, flip);
    DrawLine(c, x, y - nearPart, x, y + farPart);
    DrawLine(c, x + length, y - nearPart, x + length, y + farPart);
    DrawLine(c, x - overshoot, y, x + length + overshoot, y);
    // The dots come after the lines so that their fill covers the crossings.
    DrawCircle(c, x, y, r);
    DrawCircle(c, x + length, y, r);
}

// The horizontal dimension with its axes exchanged: nearPart reaches to the left, and length runs
// downwards from y.
void DrawVerticalDimension(canvas::Canvas& c, const ViewInput& m, int flip, float x, float y, float length) {
    const auto [nearPart, farPart, overshoot, r] = DimensionSizes(m, flip);
    DrawLine(c, x - nearPart, y, x + farPart, y);
    DrawLine(c, x - nearPart, y + length, x + farPart, y + length);
    DrawLine(c, x, y - overshoot, x, y + length + overshoot);
    DrawCircle(c, x, y, r);
    DrawCircle(c, x, y + length, r);
}

void DrawArcPolyline(canvas::Canvas& c, float x, float y, float radius, float start, float end, float step) {
    // The count stays fractional and the loop draws whole steps only: 0 to 92 in steps of 5 gives
    // 18.4, so 18 segments ending at 90. The step must be above 0, and start must be the smaller
    // angle because the loop adds to it.
    const float n = std::fabs(end - start) / step;
    auto at = [&](float angle) {
        return canvas::Point{Px(x + radius * std::cos(angle * kDegree)),
                             Px(y - radius * std::sin(angle * kDegree))};
    };
    const canvas::Point first = at(start);
    c.moveTo(first.x, first.y);
    for (int i = 1; static_cast<float>(i) <= n; ++i) {
        // Each angle is computed from i instead of being summed up, so rounding errors do not
        // build up along the arc.
        const canvas::Point p = at(start + static_cast<float>(i) * step);
        c.lineTo(p.x, p.y);
    }
}

void DrawNutHexagon(canvas::Canvas& c, const ViewInput& m, float x, float y) {
    // Two lookups: the profile's slot gives the bolt size chosen for that profile, and the slot of
    // this size gives the table row.
    const auto& row =
        m.catalog
            .boltDimensionTable[BoltSizeSlot(m.input.boltSizePerProfile[ProfileSlot(m.input.profileIndex)])];
    const float s = row[2] * m.viewScale;
    const float e = row[3] * m.viewScale;
    const float k = row[6] * m.viewScale;
    // Two upright sides at x - s/2 and x + s/2, each k long, with the points at y - e/2 and y +
    // e/2. The first corner is repeated at the end to close the outline.
    c.moveTo(Px(x + s / 2), Px(y + k / 2));
    c.lineTo(Px(x + s / 2), Px(y - k / 2));
    c.lineTo(Px(x), Px(y - e / 2));
    c.lineTo(Px(x - s / 2), Px(y - k / 2));
    c.lineTo(Px(x - s / 2), Px(y + k / 2));
    c.lineTo(Px(x), Px(y + e / 2));
    c.lineTo(Px(x + s / 2), Px(y + k / 2));
}

void DrawHorizontalLoadArrow(canvas::Canvas& c, const ViewInput& m, int direction, float x, float y,
                             float length) {
    const float tip = direction == 1 ? x + length : x - length;
    // h is the signed way from the tip back along the shaft. For direction 1 at scale 1 it is -15,
    // so the barbs lie at tip - 15, 4.5 to either side, and the notch at tip - 9.
    float h = kArrowHeadMm * m.viewScale;
    if (direction == 1) h = -h;
    DrawLine(c, x, y, tip, y);
    // The head continues from the tip, where DrawLine left the pen; a moveTo in between would
    // detach it.
    c.lineTo(Px(tip + h), Px(y + 0.3f * h));
    c.lineTo(Px(tip + 0.6f * h), Px(y));
    c.lineTo(Px(tip + h), Px(y - 0.3f * h));
    c.lineTo(Px(tip), Px(y));
}

void DrawVerticalLoadArrow(canvas::Canvas& c, const ViewInput& m, int direction, float x, float y,
                           float length) {
    const float tip = direction == 1 ? y - length : y + length;
    float h = kArrowHeadMm * m.viewScale;
    // The sign is chosen as for the horizontal arrow, but h is subtracted below because y grows
    // downwards: for direction 1 the tip is on top and tip - h lies 15 under it at scale 1.
    if (direction == 1) h = -h;
    DrawLine(c, x, y, x, tip);
    c.lineTo(Px(x + 0.3f * h), Px(tip - h));
    c.lineTo(Px(x), Px(tip - 0.6f * h));
    c.lineTo(Px(x - 0.3f * h), Px(tip - h));
    c.lineTo(Px(x), Px(tip));
}

void DrawShearXArrow(canvas::Canvas& c, const ViewInput& m, float vx, float x, float y) {
    const float length = m.geometry.loadArrowLength * m.viewScale;
    c.setPenColor(kShearXGreen);
    // Both branches cover the same stretch from x to x + length, only the head changes ends. A vx
    // of 0 points right.
    if (vx < 0)
        DrawHorizontalLoadArrow(c, m, 0, x + length, y, length);
    else
        DrawHorizontalLoadArrow(c, m, 1, x, y, length);
    c.setPenColor(canvas::clBlack);
    c.setFontColor(kShearXGreen);
}

void SetRotatedLabelFont(canvas::Canvas& c, int height, int escapement) {
    c.setFont(kLabelFace, height, kLabelWeight, escapement);
}

std::string FormatLength(float mm, const ViewSettings& s) {
    return ui::formatFixed(mm, 6, 0, s.decimalSeparator);
}
std::string FormatLoad(float kN, const ViewSettings& s) {
    return ui::formatFixed(kN, 6, 2, s.decimalSeparator);
}

std::string LoadLabelText(const std::string& prefix, int number, float value, const char* unit,
                          const ViewSettings& s) {
    std::string text = prefix + std::to_string(number);
    if (value != 0) text += "=" + FormatLoad(value, s) + unit;
    return text;
}

// A rotated spot at left 10, top 200 with textWidth 60 and textHeight 15 gives the box 10, 140,
// 25, 200: its corner is the lower left one.
LabelBox LabelBoxOf(const TLabelHotSpot& spot) {
    if (spot.rotation != 0)
        return {spot.left, spot.top - spot.textWidth, spot.left + spot.textHeight, spot.top};
    return {spot.left, spot.top, spot.left + spot.textWidth, spot.top + spot.textHeight};
}

Label::Label(canvas::Canvas& c, DrawingState& m, LabelKind kind, std::string text, LabelList list)
    : canvas_(c), m_(m), text_(std::move(text)), list_(list) {
    // Called for load labels too, since it also writes the loadLabelFontHeight read in the next
    // statement.
    const int32_t dimensionHeight = SetLabelFontHeights(m, m.viewFontHeight);
    const int height = kind == LabelKind::Dimension ? dimensionHeight : m.loadLabelFontHeight;
    // Draw reads this height back from the canvas, so it must be called before anything else
    // changes the font, including the constructor of another Label.
    c.setFontHeight(std::abs(height));
    height_ = static_cast<float>(c.textHeight(text_));
    width_ = static_cast<float>(c.textWidth(text_));
}

void Label::Draw(float left, float top, int rotation, int record, const LabelPart& part, int load) {
    SetRotatedLabelFont(canvas_, canvas_.font().height, rotation);
    // Must precede KeepClearOfCaptions, which checks only the edge it moves towards and so relies
    // on a label that already stands inside.
    KeepInside(left, top, rotation);
    // a placing canvas keeps the label clear of the captions along its own part
    auto* placing = dynamic_cast<PlacingCanvas*>(&canvas_);
    if (!placing) KeepClearOfCaptions(left, top, rotation);
    // The label font set above may run wider than the font measured in the constructor, so the
    // longer of the two lengths is used for the box.
    const float length = std::max(width_, static_cast<float>(canvas_.textWidth(text_)));
    m_.viewLabelBoxes.push_back(rotation == 0 ? ViewTextBox{left, top, left + length, top + height_}
                                              : ViewTextBox{left, top - length, left + height_, top});
    TLabelHotSpot* drawnSpot = nullptr;
    // All loads of a row share one record number. The first load owns the slot; the later ones are
    // appended to a list so that they do not overwrite it.
    if (record > 0 && load > 1 && list_ == LabelList::Channel) {
        m_.loadLabelHotSpots.push_back({record, load, {}, text_});
        drawnSpot = &m_.loadLabelHotSpots.back().spot;
    } else if (record > 0) {
        // The number is used as an index through at(), which throws when it lies past the end of a
        // list.
        const auto slot = static_cast<size_t>(record);
        const bool bracket = list_ == LabelList::Bracket;
        (bracket ? m_.bracketLabelTexts : m_.channelLabelTexts).at(slot) = text_;
        TLabelHotSpot& spot = bracket ? m_.bracketLabelHotSpots.at(slot) : m_.channelLabelHotSpots.at(slot);
        (bracket ? m_.bracketLabelMarks.at(slot) : m_.channelLabelMarks.at(slot)) = m_.viewMode + 1;
        drawnSpot = &spot;
    }
    if (drawnSpot) {
        drawnSpot->textHeight = height_;
        drawnSpot->textWidth = width_;
        drawnSpot->left = left;
        drawnSpot->top = top;
        drawnSpot->rotation = static_cast<float>(rotation);
    }
    // The box of this label was pushed last, so size() - 1 is its index. drawnSpot is null for a
    // label without a record.
    if (placing)
        placing->LabelOut(left, top, rotation, length, height_, text_, m_.viewLabelBoxes.size() - 1,
                          drawnSpot, part);
    else
        canvas_.textOut(Px(left), Px(top), text_);
}

// Does nothing on a canvas without a size. Rotated example: with length 80 a corner at top 50
// moves to 80, so the text spans 0 to 80. Rotated text longer than the canvas is high keeps its
// corner at the bottom edge and runs out at the top.
void Label::KeepInside(float& left, float& top, int rotation) const {
    const auto right = static_cast<float>(canvas_.width());
    const auto bottom = static_cast<float>(canvas_.height());
    if (right <= 0 || bottom <= 0) return;
    // the length as drawn, in the label font
    const float length = std::max(width_, static_cast<float>(canvas_.textWidth(text_)));
    if (rotation == 0) {
        left = std::max(0.0f, std::min(left, right - length));
        top = std::max(0.0f, std::min(top, bottom - height_));
    } else {
        // reads upwards: the text runs from its corner `top` up by its length
        top = std::min(bottom, std::max(top, length));
        left = std::max(0.0f, std::min(left, right - height_));
    }
}

void Label::KeepClearOfCaptions(float& left, float& top, int rotation) const {
    constexpr float kClearance = 2;
    const auto right = static_cast<float>(canvas_.width());
    const auto bottom = static_cast<float>(canvas_.height());
    const float length = std::max(width_, static_cast<float>(canvas_.textWidth(text_)));
    // Each caption once, in the order drawn; a move off one caption is kept only when it stays
    // inside the canvas (with no size, anywhere).
    for (const ViewTextBox& caption : m_.viewCaptionBoxes) {
        // the label's box: level, from its corner right and down; rotated, right and up
        const float x1 = left, x2 = rotation == 0 ? left + length : left + height_;
        const float y1 = rotation == 0 ? top : top - length, y2 = rotation == 0 ? top + height_ : top;
        // Touching edges count as clear here, as in Overlap.
        if (x2 <= caption.left || caption.right <= x1 || y2 <= caption.top || caption.bottom <= y1) continue;
        if (rotation == 0) {
            // For a caption from 100 to 200 and a label 50 long at 90, before is 48 and after is
            // 202; the move of 42 to the left beats 112 to the right.
            const float before = caption.left - kClearance - length;
            const float after = caption.right + kClearance;
            const bool beforeFits = before >= 0;
            const bool afterFits = right <= 0 || after + length <= right;
            // On a tie the label goes to the left. When neither side fits it stays where it is,
            // over the caption.
            if (beforeFits && (!afterFits || left - before <= after - left))
                left = before;
            else if (afterFits)
                left = after;
        } else {
            // reads upwards: above the caption its lower end stands over the caption's top
            const float above = caption.top - kClearance;
            const float below = caption.bottom + kClearance + length;
            // top is the lower end of the text, so its upper end, a length higher, has to stay on
            // the canvas. For a caption from 100 to 130 and length 60, above is 98 with the upper
            // end at 38, and below is 192.
            const bool aboveFits = above - length >= 0;
            const bool belowFits = bottom <= 0 || below <= bottom;
            if (aboveFits && (!belowFits || top - above <= below - top))
                top = above;
            else if (belowFits)
                top = below;
        }
    }
}

} // namespace drawing
