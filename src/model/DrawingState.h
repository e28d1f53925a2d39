#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <string>
#include <vector>

// Box of one clickable label of the 2D views.
struct TLabelHotSpot {
    float left = 0;       // x (px) of the label's reference corner
    float top = 0;        // y (px) of that corner (lower end of a rotated label)
    float textHeight = 0; // px
    float textWidth = 0;  // px
    float rotation = 0;   // 0 horizontal, 899 turned by 89.9° counter-clockwise
    float spare = 0;      // never written or read

    bool operator==(const TLabelHotSpot&) const = default;
};

// Box (px) of a caption or a label on its canvas.
struct ViewTextBox {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool operator==(const ViewTextBox&) const = default;
};

// A label of a value of a load after the first, whose label of that value is record 6 (V_y),
// 7 (V_x), 8 (the spacing from the load before) or 10 (N) of the channel canvas: a click on it opens
// the value of its own load.
struct LoadLabelHotSpot {
    int32_t record = 0; // the record of the first load's label of the value
    int32_t load = 0;   // 2 ..
    TLabelHotSpot spot{};
    std::string text;

    bool operator==(const LoadLabelHotSpot&) const = default;
};

// Which label records the last drawing of a canvas drew: 0 not drawn, else the view mode + 1 of
// that drawing. Only marked records answer a hit test. Clearing a canvas forgets every mark but
// those of the given edge records drawn in the same view mode, so the label of an edge just
// switched off still answers where it stood (a click there switches the edge back on).
template <std::size_t N>
void ForgetLabelMarks(std::array<int32_t, N>& marks, int32_t viewMode,
                      std::initializer_list<int> edgeRecords) {
    for (std::size_t i = 0; i < N; ++i) {
        bool keep = false;
        for (int r : edgeRecords)
            keep = keep || (static_cast<std::size_t>(r) == i && marks[i] == viewMode + 1);
        if (!keep) marks[i] = 0;
    }
}

// What the main window's 2D views show and how: the layout the user picked (view mode, zoom) and
// the refresh fitted (scale, margins, origins), and what the last drawing of each canvas left for
// the mouse (label boxes, texts and marks, font heights). It is the screen's, never the project's:
// nothing of it is stored with a position or read by the calculation. The main window holds it;
// the refreshes and the label routines receive it.
struct DrawingState {
    // ---- Layout ----
    int32_t viewMode = 0; // 0 three views, 1 front, 2 top, 3 section (bracket: 0 both, 1 top, 2 section)
    int32_t isZoomed = 0; // 1: the scale is the user's, the panel grows to the drawing
    float viewScale = 0;  // px per mm
    float viewMarginLeft = 0;
    float viewMarginRight = 0;
    float viewMarginTop = 0;
    float viewMarginBottom = 0;
    float viewGapFrontToSection = 0; // mm
    float viewGapFrontToTop = 0;
    int32_t viewLineColor = 0;
    float topViewOriginY = 0;
    float sectionViewOriginX = 0;
    // The front view's V_y labels that run below the top view's caption (three views): their left
    // and right edges in px; left > right while none does. The top view's caption steps aside.
    float frontShearLabelsLeft = 0;
    float frontShearLabelsRight = 0;

    // ---- Fonts of the view being drawn ----
    float viewFontHeight = 0;        // base text height (px)
    int32_t loadLabelFontHeight = 0; // load-label font height, negative (absolute value used)

    // ---- Labels of the channel canvas (records 1..15) and the bracket canvas (1..25) ----
    std::array<TLabelHotSpot, 16> channelLabelHotSpots{};
    int32_t channelLabelCount = 15;
    int32_t channelLabelHit = 0;     // 0 none
    int32_t channelLabelHitLoad = 0; // the load of a hit load label (1 for records 6, 7, 8 and 10), else 0
    std::array<std::string, 31> channelLabelTexts;
    std::array<int32_t, 16> channelLabelMarks{}; // see ForgetLabelMarks
    // The labels of the loads after the first that the last drawing of the channel canvas drew, in
    // the order drawn (a deque: a label being placed keeps its entry while others join).
    std::deque<LoadLabelHotSpot> loadLabelHotSpots;
    std::array<TLabelHotSpot, 26> bracketLabelHotSpots{};
    int32_t bracketLabelCount = 25;
    int32_t bracketLabelHit = 0;
    std::array<std::string, 31> bracketLabelTexts;
    std::array<int32_t, 26> bracketLabelMarks{};
    // The view captions and the labels of the canvas drawn last, in the order drawn: a label keeps
    // clear of the captions drawn before it, a caption of the labels drawn before it.
    std::vector<ViewTextBox> viewCaptionBoxes;
    std::vector<ViewTextBox> viewLabelBoxes;

    bool operator==(const DrawingState&) const = default;
};

// A new project or position is shown in the three-view layout, fitted to the window.
inline void ResetViewLayout(DrawingState& view) {
    view.viewMode = 0;
    view.isZoomed = 0;
}
