#include "drawing/LabelHotSpots.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "drawing/Primitives.h"
#include "model/Document.h"
#include "model/DrawingState.h"

namespace drawing {

namespace {

using canvas::Canvas;
using canvas::TColor;

template <std::size_t N>
int Hit(const std::array<TLabelHotSpot, N>& spots, const std::array<int32_t, N>& marks, int count, float x,
        float y) {
    const int last = std::min(count, static_cast<int>(N) - 1);
    for (int i = 1; i <= last; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        if (marks[slot] == 0) continue;
        const LabelBox box = LabelBoxOf(spots[slot]);
        if (x >= box.left && x <= box.right && y >= box.top && y <= box.bottom) return i;
    }
    return 0;
}

// One label of a repaint: its record, own colour, font and whether its condition holds.
struct Repaint {
    int record;
    TColor colour;
    LabelKind font;
    bool shown;
};

template <std::size_t N>
void RepaintLabels(Canvas& c, DrawingState& m, const std::array<TLabelHotSpot, N>& spots,
                   const std::array<std::string, 31>& texts, const std::array<int32_t, N>& marks,
                   std::initializer_list<Repaint> rows, int highlighted) {
    const int32_t dimensionHeight = SetLabelFontHeights(m, m.viewFontHeight);
    c.setBrushColor(canvas::clWhite);
    for (const Repaint& row : rows) {
        const auto slot = static_cast<std::size_t>(row.record);
        if (!row.shown || marks[slot] == 0) continue;
        const TLabelHotSpot& spot = spots[slot];
        c.setFontColor(row.record == highlighted ? canvas::clFuchsia : row.colour);
        const int height = std::abs(row.font == LabelKind::Load ? m.loadLabelFontHeight : dimensionHeight);
        SetRotatedLabelFont(c, height, static_cast<int>(spot.rotation));
        c.textOut(Px(spot.left), Px(spot.top), texts[slot]);
    }
}

constexpr LabelKind kDim = LabelKind::Dimension;
constexpr LabelKind kLoad = LabelKind::Load;

bool Inside(float x, float y, float x1, float x2, float y1, float y2) {
    return x >= x1 && x <= x2 && y >= y1 && y <= y2;
}

// Ticking a box runs its click handler when the state changes, and once more.
void Tick(LabelInputActions& a, const std::string& box) {
    a.SetChecked(box);
    a.RunClick(box);
}

void OpenChannelPanel(LabelInputActions& a, int n) {
    a.OpenPanel(n);
    a.CollapsePanel(1);
}

// One row of the bracket table: the panel and, per variant 1..3, the box to tick and the edit.
struct BracketInput {
    int panel;
    std::array<const char*, 3> tick;
    std::array<const char*, 3> edit;
};

const BracketInput& BracketInputOf(int record) {
    static const std::array<BracketInput, 25> kRows = {{
        {0, {}, {}},
        {2, {}, {"E_Anbauteildicke", "E_Anbauteildicke", "E_Anbauteildicke"}},
        {9, {}, {"E_KonH", "E_2_KonH", nullptr}},
        {3,
         {"ChB_Randabstand4", "ChB_Randabstand4", "ChB_Randabstand4"},
         {"E_Randabstand4", "E_Randabstand4", "E_Randabstand4"}},
        {9, {}, {"E_KonAr1", "E_2_KonAr1", "E_3_KonAr1"}},
        {9, {}, {"E_KonAr2", "E_2_KonAr2", "E_3_KonAr2"}},
        {10, {}, {"E_KonVyd", "E_2_KonVyd", "E_3_KonVyd"}},
        {10, {}, {"E_KonVxd", "E_2_KonVxd", "E_3_KonVxd"}},
        {9, {}, {"E_KonDS", "E_2_KonDS", nullptr}},
        {9, {}, {"E_KonAnz", "E_2_KonAnz", nullptr}},
        {10, {}, {"E_KonNd", "E_2_KonNd", "E_3_KonNd"}},
        {3, {}, {"E_BetonDicke", "E_BetonDicke", "E_BetonDicke"}},
        {2,
         {"ChB_Langloch", "ChB_Langloch", "ChB_Langloch"},
         {"E_Zahnschebendicke", "E_Zahnschebendicke", "E_Zahnschebendicke"}},
        {9, {}, {"E_KonB", "E_2_KonB", "E_3_KonB"}},
        {10, {}, {"E_KonAx", nullptr, "E_3_KonAx"}},
        {10, {}, {"E_KonAz", "E_2_KonAz", nullptr}},
        {9, {"ChB_Druckpunkt", nullptr, "ChB_3_Druckpunkt"}, {"E_KonBp", nullptr, "E_3_KonBp"}},
        {9, {"ChB_Druckpunkt", nullptr, "ChB_3_Druckpunkt"}, {"E_KonCp", nullptr, "E_3_KonCp"}},
        {10, {}, {nullptr, "E_2_KonAy", "E_3_KonAy"}},
        {9, {}, {nullptr, nullptr, "E_3_KonX"}},
        {10, {}, {nullptr, nullptr, "E_3_KonMzd"}},
        {10, {}, {nullptr, nullptr, "E_3_KonMyd"}},
        {10, {}, {nullptr, nullptr, "E_3_KonMxd"}},
        {3,
         {"ChB_Randabstand3", "ChB_Randabstand3", "ChB_Randabstand3"},
         {"E_Randabstand3", "E_Randabstand3", "E_Randabstand3"}},
        {9, {}, {nullptr, "E_2_KonA", nullptr}},
    }};
    return kRows.at(static_cast<std::size_t>(record));
}

} // namespace

int HitChannelLabel(const DrawingState& m, float x, float y) {
    return Hit(m.channelLabelHotSpots, m.channelLabelMarks, m.channelLabelCount, x, y);
}
int HitBracketLabel(const DrawingState& m, float x, float y) {
    return Hit(m.bracketLabelHotSpots, m.bracketLabelMarks, m.bracketLabelCount, x, y);
}

// ---- Repaints ----------------------------------------------------------------------------------

void RedrawFrontViewLabels(Canvas& c, const ProjectInput& input, DrawingState& v, int highlighted,
                           bool loads) {
    RepaintLabels(c, v, v.channelLabelHotSpots, v.channelLabelTexts, v.channelLabelMarks,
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

void RedrawTopViewLabels(Canvas& c, DrawingState& v, int highlighted, bool loads) {
    RepaintLabels(c, v, v.channelLabelHotSpots, v.channelLabelTexts, v.channelLabelMarks,
                  {{9, canvas::clBlack, kDim, true}, {10, canvas::clRed, kLoad, loads}}, highlighted);
}

void RedrawSectionViewLabels(Canvas& c, DrawingState& v, int highlighted) {
    RepaintLabels(c, v, v.channelLabelHotSpots, v.channelLabelTexts, v.channelLabelMarks,
                  {{11, canvas::clBlack, kDim, true}, {12, canvas::clBlack, kDim, true}}, highlighted);
}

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
    const int hit = HitChannelLabel(v, static_cast<float>(x), static_cast<float>(y));
    if (hit == v.channelLabelHit) return;
    v.channelLabelHit = hit;
    const int mode = v.viewMode;
    if (mode == 0 || mode == 1) RedrawFrontViewLabels(c, input, v, hit, loads);
    if (mode == 0 || mode == 2) RedrawTopViewLabels(c, v, hit, loads);
    if (mode == 0 || mode == 3) RedrawSectionViewLabels(c, v, hit);
}

void HighlightBracketLabelAt(Canvas& c, const ProjectInput& input, DrawingState& v, int x, int y) {
    const int mode = v.viewMode;
    const int hit =
        mode >= 0 && mode <= 2 ? HitBracketLabel(v, static_cast<float>(x), static_cast<float>(y)) : 0;
    if (hit == v.bracketLabelHit) return;
    v.bracketLabelHit = hit;
    if (mode == 0 || mode == 1) RedrawBracketTopViewLabels(c, input, v, hit);
    if (mode == 0 || mode == 2) RedrawBracketSectionLabels(c, input, v, hit);
}

// ---- Click -------------------------------------------------------------------------------------

void ClickChannelLabelAt(DrawingState& v, LabelInputActions& a, float x, float y) {
    v.channelLabelHit = HitChannelLabel(v, x, y);
    if (v.channelLabelHit > 0) OpenChannelLabelInput(v, a);
}

void ClickBracketLabelAt(const Document& m, DrawingState& v, LabelInputActions& a, float x, float y) {
    v.bracketLabelHit = HitBracketLabel(v, x, y);
    if (v.bracketLabelHit > 0) OpenBracketLabelInput(m, v, a);
}

void OpenChannelLabelInput(const DrawingState& v, LabelInputActions& a) {
    auto edge = [&](const char* box, const char* edit) {
        OpenChannelPanel(a, 3);
        Tick(a, box);
        a.FocusEdit(edit);
    };
    const bool loads = a.LoadTypeIsItem3();
    const bool design = a.IsChecked("ChB_Bemes");
    switch (v.channelLabelHit) {
    case 1:
        edge("ChB_Randabstand1", "E_Randabstand1");
        break;
    case 2:
        edge("ChB_Randabstand3", "E_Randabstand3");
        break;
    case 3:
        edge("ChB_Randabstand4", "E_Randabstand4");
        break;
    case 4:
        OpenChannelPanel(a, 2);
        a.FocusEdit(a.IsVisible("CB_Lange") ? "CB_Lange" : "E_Lange");
        break;
    case 5:
        edge("ChB_Randabstand2", "E_Randabstand2");
        break;
    case 6:
        if (!loads) break;
        OpenChannelPanel(a, 7);
        a.SelectLoadGridCell(design ? 2 : 7, 1);
        break;
    case 7:
        if (!loads) break;
        OpenChannelPanel(a, 7);
        a.SelectLoadGridCell(design ? 3 : 9, 1);
        break;
    case 8:
        if (!loads) break;
        OpenChannelPanel(a, 7);
        a.SetTextToItem("CB_Lasttyp", 3);
        a.SetItemIndex("CB_Lasttyp", 3);
        a.RunChange("CB_Lasttyp");
        a.SelectLoadGridCell(4, 1);
        break;
    case 9:
        OpenChannelPanel(a, 2);
        a.SetItemIndex("CB_TypLange", 1);
        a.RunChange("CB_TypLange"); // so the length edit shows for the user's length
        a.SetEnabled("ChB_AnzahlAnker");
        a.SetChecked("ChB_AnzahlAnker");
        a.SetEnabled("E_AnzahlAnker");
        a.FocusEdit("E_AnzahlAnker");
        break;
    case 10:
        if (!loads) break;
        OpenChannelPanel(a, 7);
        a.SelectLoadGridCell(design ? 1 : 5, 1);
        break;
    case 11:
        OpenChannelPanel(a, 3);
        a.FocusEdit("E_BetonDicke");
        break;
    case 12:
        OpenChannelPanel(a, 2);
        a.SetChecked("ChB_AbstMont");
        a.FocusEdit("E_Abstand");
        break;
    default:
        break;
    }
}

void OpenBracketLabelInput(const Document& m, const DrawingState& view, LabelInputActions& a) {
    const int record = view.bracketLabelHit;
    const int v = m.input.bracketVariant;
    if (record < 1 || record > 24 || v < 1 || v > 3) return;
    const BracketInput& row = BracketInputOf(record);
    const auto k = static_cast<std::size_t>(v - 1);
    a.OpenPanel(row.panel);
    if (row.tick[k]) Tick(a, row.tick[k]);
    if (record == 19 && m.design.results.hasValidResults != 0) return;
    if (row.edit[k]) a.FocusEdit(row.edit[k]);
}

// ---- View selection ----------------------------------------------------------------------------

void SelectViewAt(const ProjectInput& input, DrawingState& v, float x, float y) {
    const float mL = v.viewMarginLeft, mT = v.viewMarginTop, s = v.viewScale;
    const float gT = v.viewGapFrontToTop, gS = v.viewGapFrontToSection;
    const float C21 = input.edgeDistanceC21, C22 = input.edgeDistanceC22, C12 = input.edgeDistanceC12,
                C11 = input.edgeDistanceC11, L = input.channelLength, h = input.memberThickness;
    const float along = C21 + L + C22, across = C12 + C11;
    if (Inside(x, y, mL, mL + along * s, mT, mT + across * s)) v.viewMode = 1;
    if (input.bracketVariant == 0) {
        if (Inside(x, y, mL, mL + along * s, mT + (across + gT) * s, mT + (across + gT + h) * s))
            v.viewMode = 2;
        if (Inside(x, y, mL + (along + gS) * s, mL + (along + gS + h) * s, mT, mT + across * s))
            v.viewMode = 3;
        return;
    }
    const float ar2 = input.bracketAr2;
    if (Inside(x, y, mL + (L / 2 + C21 - input.bracketB) * s, mL + (L / 2 + 2 * C21 + ar2 + C12) * s,
               mT + (1.5f * gT + C12 + ar2) * s, mT + (1.5f * gT + C12 + ar2 + h) * s))
        v.viewMode = 2;
}

} // namespace drawing
