/*
 * Finds the label of a 2D view under a point, repaints labels so that the hit one stands out, and
 * leads a click to the matching input. Hover and click both start from the hit tests and store the
 * result in DrawingState; hover then goes on to the Redraw functions, click to the Open functions,
 * which read the stored hit instead of taking it as an argument. Channel labels are told apart by
 * record and load, bracket labels by record alone, and record 0 means no label. SelectViewAt works
 * apart from the labels: it sets viewMode from the input's dimensions, and hover uses that mode to
 * choose which views to repaint.
 */
#include "drawing/LabelHotSpots.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "drawing/Primitives.h"
#include "model/Document.h"
#include "model/DrawingState.h"

namespace drawing {

namespace {

using canvas::Canvas;
using canvas::TColor;

// Where the record's label stands in the drawing's order of labels (`boxes`, the last drawing's
// label boxes as placed, in the order drawn): the last box with the record's left and bottom edges,
// to a pixel (a box's length may be measured apart from the record's width); -1 where none is.
int DrawnAt(const TLabelHotSpot& spot, const std::vector<ViewTextBox>& boxes) {
    const LabelBox b = LabelBoxOf(spot);
    const auto near = [](float a, float c) { return std::abs(a - c) <= 1; };
    // The index is unsigned, so it is tested before it is decremented: the loop runs from size - 1
    // down to 0, and an empty list falls straight through to -1. Going backwards makes the first
    // match the one drawn last.
    for (std::size_t k = boxes.size(); k-- > 0;)
        if (near(boxes[k].left, b.left) && near(boxes[k].bottom, b.bottom)) return static_cast<int>(k);
    return -1;
}

// All four edges count as inside, so a point on the border shared by two touching boxes is held by
// both, and the drawing order has to decide between them.
bool Holds(const TLabelHotSpot& spot, float x, float y) {
    const LabelBox box = LabelBoxOf(spot);
    return x >= box.left && x <= box.right && y >= box.top && y <= box.bottom;
}

// A record whose box holds the point, and where its text stands in the drawing's order (-1: not
// known).
struct Found {
    // 0 means nothing was hit, since records are numbered from 1.
    int record = 0;
    int at = -1;
};

// The record whose box holds the point; where boxes overlap, the one whose text was drawn last (on
// top, the one the user reads), else the lowest number.
template <std::size_t N>
Found Hit(const std::array<TLabelHotSpot, N>& spots, const std::array<int32_t, N>& marks, int count,
          const std::vector<ViewTextBox>& boxes, float x, float y) {
    // Slot 0 of the arrays is unused, so N - 1 is the highest record; the clamp keeps a larger
    // count from reading past the end.
    const int last = std::min(count, static_cast<int>(N) - 1);
    Found hit;
    for (int i = 1; i <= last; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        // A mark of 0 rules a record out before its box is looked at, so a box left from an
        // earlier drawing can't answer.
        if (marks[slot] == 0 || !Holds(spots[slot], x, y)) continue;
        const int at = DrawnAt(spots[slot], boxes);
        // The first record holding the point is taken even with an unknown place (-1); a later one
        // must stand strictly higher. If records 2 and 5 both hold the point at places 3 and 7, 5
        // wins; at 7 and 3, or both at -1, 2 stays.
        if (hit.record == 0 || at > hit.at) hit = {i, at};
    }
    return hit;
}

// The channel records of a load's values (its V_y, V_x, spacing and N labels).
bool IsLoadRecord(int record) {
    // Not a plain range: record 9, between them, is the label that opens the anchor count.
    return record == 6 || record == 7 || record == 8 || record == 10;
}

// One label of a repaint: its record, own colour, font and whether its condition holds.
struct Repaint {
    int record;
    TColor colour;
    LabelKind font;
    bool shown;
};

// Writes the text again at its recorded corner and rotation, so it lands on the label already
// there. Load rows take their height from the drawing state, the others from the caller; std::abs
// makes either one positive.
void RepaintOne(Canvas& c, const DrawingState& m, const TLabelHotSpot& spot, const std::string& text,
                const Repaint& row, bool highlighted, int32_t dimensionHeight) {
    c.setFontColor(highlighted ? canvas::clFuchsia : row.colour);
    const int height = std::abs(row.font == LabelKind::Load ? m.loadLabelFontHeight : dimensionHeight);
    SetRotatedLabelFont(c, height, static_cast<int>(spot.rotation));
    c.textOut(Px(spot.left), Px(spot.top), text);
}

// A row is painted when its own condition holds and the last drawing marked its record, so a label
// that was never drawn doesn't appear through a repaint. The record indexes spots, marks and the
// 31 texts unchecked, so rows may name only records below both sizes. Passing 0 as highlighted
// leaves every row in its own colour.
template <std::size_t N>
void RepaintLabels(Canvas& c, DrawingState& m, const std::array<TLabelHotSpot, N>& spots,
                   const std::array<std::string, 31>& texts, const std::array<int32_t, N>& marks,
                   std::initializer_list<Repaint> rows, int highlighted) {
    const int32_t dimensionHeight = SetLabelFontHeights(m, m.viewFontHeight);
    c.setBrushColor(canvas::clWhite);
    for (const Repaint& row : rows) {
        const auto slot = static_cast<std::size_t>(row.record);
        if (!row.shown || marks[slot] == 0) continue;
        RepaintOne(c, m, spots[slot], texts[slot], row, row.record == highlighted, dimensionHeight);
    }
}

// The channel labels of the rows: the records, and the labels of the loads after the first of the
// load records among them; the hit one (its record and load) in fuchsia.
void RepaintChannelLabels(Canvas& c, DrawingState& m, std::initializer_list<Repaint> rows,
                          ChannelLabelHit highlighted) {
    // The record arrays hold a load record's label for load 1. When a later load is hit, 0 is
    // passed so that this label isn't highlighted too: for a hit of {6, 2}, record 6 stays blue
    // here and the loop below paints load 2's label fuchsia.
    RepaintLabels(c, m, m.channelLabelHotSpots, m.channelLabelTexts, m.channelLabelMarks, rows,
                  highlighted.load <= 1 ? highlighted.record : 0);
    const int32_t dimensionHeight = SetLabelFontHeights(m, m.viewFontHeight);
    // These labels have no marks of their own; each takes its colour, font and condition from the
    // row with its record number, and is left out when the view has no such row.
    for (const LoadLabelHotSpot& label : m.loadLabelHotSpots)
        for (const Repaint& row : rows)
            if (row.shown && row.record == label.record)
                RepaintOne(c, m, label.spot, label.text, row,
                           highlighted == ChannelLabelHit{label.record, label.load}, dimensionHeight);
}

constexpr LabelKind kDim = LabelKind::Dimension;
constexpr LabelKind kLoad = LabelKind::Load;

// The limits come as pairs, both x values and then both y values, not as two corners; the borders
// count as inside.
bool Inside(float x, float y, float x1, float x2, float y1, float y2) {
    return x >= x1 && x <= x2 && y >= y1 && y <= y2;
}

// Panel 1 is collapsed after panel n is opened, so n must not be 1; the callers pass 2, 3 and 7.
void OpenChannelPanel(LabelInputActions& a, int n) {
    a.OpenPanel(n);
    a.CollapsePanel(1);
}

// The input of each bracket label (record 1..24) and the category panel of the window taking it;
// a window of a bracket variant without that input leaves it alone.
struct BracketLabelInput {
    int panel;
    InputField input;
};

const BracketLabelInput& BracketInputOf(int record) {
    using F = InputField;
    // The position in the table is the record number, which is why a filler stands at 0. For
    // example, record 11 gives panel 3 with MemberThickness and record 24 gives panel 9 with
    // BracketA. Inserting or moving a row would shift the inputs of the labels after it.
    static const std::array<BracketLabelInput, 25> kRows = {{
        {0, F::ChannelMaterial}, // no record 0
        {2, F::FixtureThickness}, {9, F::BracketH},           {3, F::EdgeDistanceC11},
        {9, F::BracketAr1},       {9, F::BracketAr2},         {10, F::BracketVyd},
        {10, F::BracketVxd},      {9, F::BracketBoltSpacing}, {9, F::BracketBoltCount},
        {10, F::BracketNd},       {3, F::MemberThickness},    {2, F::SerratedWasherThickness},
        {9, F::BracketB},         {10, F::BracketLoadAx},     {10, F::BracketLoadAz},
        {9, F::BracketBp},        {9, F::BracketCp},          {10, F::BracketLoadAy},
        {9, F::Bracket3X},        {10, F::BracketMzd},        {10, F::BracketMyd},
        {10, F::BracketMxd},      {3, F::EdgeDistanceC12},    {9, F::BracketA},
    }};
    // at() throws for a number outside 0..24; OpenBracketLabelInput checks the range before
    // calling.
    return kRows.at(static_cast<std::size_t>(record));
}

} // namespace

// Tests the record labels first, then the labels of further loads against that result, using the
// same drawing order for both.
ChannelLabelHit HitChannelLabelOf(const DrawingState& m, float x, float y) {
    Found found =
        Hit(m.channelLabelHotSpots, m.channelLabelMarks, m.channelLabelCount, m.viewLabelBoxes, x, y);
    // A load record found in the arrays stands for load 1; other labels, and no hit, get load 0.
    ChannelLabelHit hit{found.record, IsLoadRecord(found.record) ? 1 : 0};
    for (const LoadLabelHotSpot& label : m.loadLabelHotSpots) {
        if (!Holds(label.spot, x, y)) continue;
        const int at = DrawnAt(label.spot, m.viewLabelBoxes);
        // A further load's label replaces an earlier hit only if it was drawn later. With record 4
        // at place 5, a label {6, 2} at place 9 wins; at place 3, or with both places unknown,
        // record 4 stays. After a win, found carries the new place for the next comparison.
        if (hit.record != 0 && at <= found.at) continue;
        found = {label.record, at};
        hit = {label.record, label.load};
    }
    return hit;
}
int HitChannelLabel(const DrawingState& m, float x, float y) {
    return HitChannelLabelOf(m, x, y).record;
}
int HitBracketLabel(const DrawingState& m, float x, float y) {
    return Hit(m.bracketLabelHotSpots, m.bracketLabelMarks, m.bracketLabelCount, m.viewLabelBoxes, x, y)
        .record;
}

// ---- Repaints ----------------------------------------------------------------------------------

void RedrawFrontViewLabels(Canvas& c, const ProjectInput& input, DrawingState& v, ChannelLabelHit highlighted,
                           bool loads) {
    // Records 1 to 8 belong to this view, 9 and 10 to the top view, 11 and 12 to the section. The
    // edge distances depend on the input's present flags, the load records on the loads argument.
    RepaintChannelLabels(c, v,
                         {{1, canvas::clBlack, kDim, input.edgeC21Present == 1},
                          {2, canvas::clBlack, kDim, input.edgeC12Present == 1},
                          {3, canvas::clBlack, kDim, input.edgeC11Present == 1},
                          {4, canvas::clBlack, kDim, true},
                          {5, canvas::clBlack, kDim, input.edgeC22Present == 1},
                          {6, canvas::clBlue, kLoad, loads},
                          {7, kShearXGreen, kLoad, loads},
                          {8, canvas::clBlack, kDim, loads}},
                         highlighted);
}

void RedrawTopViewLabels(Canvas& c, DrawingState& v, ChannelLabelHit highlighted, bool loads) {
    RepaintChannelLabels(c, v, {{9, canvas::clBlack, kDim, true}, {10, canvas::clRed, kLoad, loads}},
                         highlighted);
}

void RedrawSectionViewLabels(Canvas& c, DrawingState& v, ChannelLabelHit highlighted) {
    RepaintChannelLabels(c, v, {{11, canvas::clBlack, kDim, true}, {12, canvas::clBlack, kDim, true}},
                         highlighted);
}

// This list and the one in RedrawBracketSectionLabels share out records 1 to 24 without overlap,
// so a new record needs a row in one of them to be highlighted.
void RedrawBracketTopViewLabels(Canvas& c, const ProjectInput& input, DrawingState& view, int highlighted) {
    const int v = input.bracketVariant;
    RepaintLabels(c, view, view.bracketLabelHotSpots, view.bracketLabelTexts, view.bracketLabelMarks,
                  {{3, canvas::clBlack, kDim, input.edgeC11Present == 1},
                   {4, canvas::clBlack, kDim, true},
                   {5, canvas::clBlack, kDim, true},
                   {7, kShearXGreen, kDim, true},
                   {8, canvas::clBlack, kDim, true},
                   {9, canvas::clBlack, kDim, true},
                   {13, canvas::clBlack, kDim, true},
                   {14, canvas::clBlack, kDim, v == 1 || v == 3},
                   {19, canvas::clBlack, kDim, v == 3},
                   {22, kShearXGreen, kDim, v == 3},
                   {23, canvas::clBlack, kDim, input.edgeC12Present == 1},
                   {24, canvas::clBlack, kDim, v == 2}},
                  highlighted);
}

// Font and colour are set separately for each row: records 6 and 21 are blue in the dimension
// font, while 10 and 20 are red in the load font.
void RedrawBracketSectionLabels(Canvas& c, const ProjectInput& input, DrawingState& view, int highlighted) {
    const int v = input.bracketVariant;
    const bool cp = input.compressionPointGiven == 1;
    RepaintLabels(c, view, view.bracketLabelHotSpots, view.bracketLabelTexts, view.bracketLabelMarks,
                  {{1, canvas::clBlack, kDim, true},
                   {11, canvas::clBlack, kDim, true},
                   {12, canvas::clBlack, kDim, true},
                   {2, canvas::clBlack, kDim, v == 1 || v == 2},
                   {15, canvas::clBlack, kDim, v == 1 || v == 2},
                   {6, canvas::clBlue, kDim, true},
                   {10, canvas::clRed, kLoad, true},
                   {16, canvas::clBlack, kDim, cp},
                   {17, canvas::clBlack, kDim, cp},
                   {18, canvas::clBlack, kDim, v == 2 || v == 3},
                   {20, canvas::clRed, kLoad, v == 3},
                   {21, canvas::clBlue, kDim, v == 3}},
                  highlighted);
}

// ---- Hover -------------------------------------------------------------------------------------

void HighlightChannelLabelAt(Canvas& c, const ProjectInput& input, DrawingState& v, bool loads, int x,
                             int y) {
    const ChannelLabelHit hit = HitChannelLabelOf(v, static_cast<float>(x), static_cast<float>(y));
    // Mouse moves within the same label end here without repainting. Leaving a label gives {0, 0},
    // which differs from the stored hit, so the repaint below returns it to its own colour.
    if (hit == ChannelLabelHit{v.channelLabelHit, v.channelLabelHitLoad}) return;
    v.channelLabelHit = hit.record;
    v.channelLabelHitLoad = hit.load;
    const int mode = v.viewMode;
    // Mode 0 shows all the views together; 1, 2 and 3 show one each.
    if (mode == 0 || mode == 1) RedrawFrontViewLabels(c, input, v, hit, loads);
    if (mode == 0 || mode == 2) RedrawTopViewLabels(c, v, hit, loads);
    if (mode == 0 || mode == 3) RedrawSectionViewLabels(c, v, hit);
}

void HighlightBracketLabelAt(Canvas& c, const ProjectInput& input, DrawingState& v, int x, int y) {
    const int mode = v.viewMode;
    // Modes outside 0..2 count as no hit, so a hit stored earlier is cleared there, and neither
    // repaint below runs.
    const int hit =
        mode >= 0 && mode <= 2 ? HitBracketLabel(v, static_cast<float>(x), static_cast<float>(y)) : 0;
    if (hit == v.bracketLabelHit) return;
    v.bracketLabelHit = hit;
    if (mode == 0 || mode == 1) RedrawBracketTopViewLabels(c, input, v, hit);
    if (mode == 0 || mode == 2) RedrawBracketSectionLabels(c, input, v, hit);
}

// ---- Click -------------------------------------------------------------------------------------

void ClickChannelLabelAt(DrawingState& v, LabelInputActions& a, float x, float y) {
    const ChannelLabelHit hit = HitChannelLabelOf(v, x, y);
    // Stored before OpenChannelLabelInput, which reads it from the state; a click beside the
    // labels stores 0 and opens nothing.
    v.channelLabelHit = hit.record;
    v.channelLabelHitLoad = hit.load;
    if (v.channelLabelHit > 0) OpenChannelLabelInput(v, a);
}

void ClickBracketLabelAt(const Document& m, DrawingState& v, LabelInputActions& a, float x, float y) {
    v.bracketLabelHit = HitBracketLabel(v, x, y);
    if (v.bracketLabelHit > 0) OpenBracketLabelInput(m, v, a);
}

void OpenChannelLabelInput(const DrawingState& v, LabelInputActions& a) {
    auto open = [&](int panel, InputField input) {
        OpenChannelPanel(a, panel);
        a.OpenInput(panel, input);
    };
    auto load = [&](LoadGridValue value) {
        // Without the arbitrary arrangement the click does nothing, and not even the panel opens.
        if (!a.LoadTypeIsItem3()) return;
        OpenChannelPanel(a, 7);
        // A stored load of 0 is raised to 1, as the grid's loads count from 1.
        a.OpenLoadValue(value, std::max(v.channelLabelHitLoad, 1));
    };
    switch (v.channelLabelHit) {
    case 1:
        open(3, InputField::EdgeDistanceC21);
        break;
    case 2:
        open(3, InputField::EdgeDistanceC12);
        break;
    case 3:
        open(3, InputField::EdgeDistanceC11);
        break;
    case 4:
        open(2, InputField::ChannelLength);
        break;
    case 5:
        open(3, InputField::EdgeDistanceC22);
        break;
    case 6:
        load(LoadGridValue::Vy);
        break;
    case 7:
        load(LoadGridValue::Vx);
        break;
    case 8:
        load(LoadGridValue::Position);
        break;
    case 9:
        open(2, InputField::AnchorCount);
        break;
    case 10:
        load(LoadGridValue::N);
        break;
    case 11:
        open(3, InputField::MemberThickness);
        break;
    case 12:
        open(2, InputField::StandoffDistance);
        break;
    default:
        break;
    }
}

void OpenBracketLabelInput(const Document& m, const DrawingState& view, LabelInputActions& a) {
    const int record = view.bracketLabelHit;
    const int v = m.input.bracketVariant;
    // Keeps the table lookup within its rows, and ignores variant 0, which SelectViewAt treats as
    // having no bracket.
    if (record < 1 || record > 24 || v < 1 || v > 3) return;
    const BracketLabelInput& row = BracketInputOf(record);
    // The panel opens before the check on the results, so a click on the Bracket3X label still
    // shows its panel when the input itself is withheld.
    a.OpenPanel(row.panel);
    // the general bracket's offset is not opened while the results are valid
    if (row.input == InputField::Bracket3X && m.design.results.hasValidResults != 0) return;
    a.OpenInput(row.panel, row.input);
}

// ---- View selection ----------------------------------------------------------------------------

void SelectViewAt(const ProjectInput& input, DrawingState& v, float x, float y) {
    // Margins are in pixels, while gaps and dimensions are multiplied by the scale. A point
    // outside all the rectangles leaves viewMode as it was.
    const float mL = v.viewMarginLeft, mT = v.viewMarginTop, s = v.viewScale;
    const float gT = v.viewGapFrontToTop, gS = v.viewGapFrontToSection;
    const float C21 = input.edgeDistanceC21, C22 = input.edgeDistanceC22, C12 = input.edgeDistanceC12,
                C11 = input.edgeDistanceC11, L = input.channelLength, h = input.memberThickness;
    // The front view's size before scaling. With C21 = 50, L = 200, C22 = 50, a scale of 2 and a
    // left margin of 20, along is 300 and the view spans x from 20 to 620.
    const float along = C21 + L + C22, across = C12 + C11;
    if (Inside(x, y, mL, mL + along * s, mT, mT + across * s)) v.viewMode = 1;
    if (input.bracketVariant == 0) {
        // The top view lies below the front view with the same width, and is as deep as the member
        // is thick.
        if (Inside(x, y, mL, mL + along * s, mT + (across + gT) * s, mT + (across + gT + h) * s))
            v.viewMode = 2;
        // The section lies to the right of the front view with the same height. Continuing the
        // numbers above with gS = 10 and h = 100, it spans x from 20 + 310 * 2 = 640 to 840.
        if (Inside(x, y, mL + (along + gS) * s, mL + (along + gS + h) * s, mT, mT + across * s))
            v.viewMode = 3;
        return;
    }
    const float ar2 = input.bracketAr2;
    // The bracket's second view is placed from the middle of the channel, L / 2 + C21. With L =
    // 200, C21 = 50, bracketB = 30, ar2 = 40 and C12 = 60, it runs from 120 to 300 before scale
    // and margin. Mode 3 is never set with a bracket.
    if (Inside(x, y, mL + (L / 2 + C21 - input.bracketB) * s, mL + (L / 2 + 2 * C21 + ar2 + C12) * s,
               mT + (1.5f * gT + C12 + ar2) * s, mT + (1.5f * gT + C12 + ar2 + h) * s))
        v.viewMode = 2;
}

} // namespace drawing
