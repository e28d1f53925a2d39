#include <algorithm>
#include <cmath>

#include "drawing/BracketViews.h"
#include "drawing/TextPlacement.h"
#include "model/Document.h"
#include "model/RulesIndex.h"
#include "model/ViewInput.h"
#include "model/ZoomLimit.h"

namespace drawing {

namespace {

constexpr float kZoomExtraPixels = 150;

// What outlasts the copy: the thickness limit in the model; the scale and what the views leave in
// the screen's drawing state.
void KeepDrawingState(DrawingGeometry& geometry, DrawingState& view, const ViewInput& d) {
    view.viewScale = d.viewScale;
    geometry.drawingMemberThicknessLimit = d.geometry.drawingMemberThicknessLimit;
    view.viewFontHeight = d.viewFontHeight;
    view.loadLabelFontHeight = d.loadLabelFontHeight;
    view.bracketLabelHotSpots = d.bracketLabelHotSpots;
    view.bracketLabelTexts = d.bracketLabelTexts;
    view.bracketLabelMarks = d.bracketLabelMarks;
    view.viewCaptionBoxes = d.viewCaptionBoxes;
    view.viewLabelBoxes = d.viewLabelBoxes;
}

// A fit scale that is not a usable positive number (a window smaller than its margins) takes the
// least zoom.
float UsableScale(float s) {
    return std::isfinite(s) && s >= kLeastViewScale ? s : kLeastViewScale;
}

// The zoomed panel: never below the available area, never above the largest image.
std::pair<int, int> ZoomedPanelSize(float width, float height, float areaWidth, float areaHeight) {
    const float w = std::min(std::max(areaWidth, width), static_cast<float>(kMostPanelSide));
    const float h = std::min(std::max(areaHeight, height), static_cast<float>(kMostPanelSide));
    int W = std::max(0, Px(w));
    int H = std::max(0, Px(h));
    if (W > 0 && static_cast<long long>(W) * H > kMostPanelPixels) H = static_cast<int>(kMostPanelPixels / W);
    return {W, H};
}

// The zoomed drawing's extent (mm, the right and bottom margins included) to the right and down.
std::pair<float, float> ZoomedExtent(const ViewInput& d) {
    const float C21 = d.input.edgeDistanceC21, C22 = d.input.edgeDistanceC22, L = d.input.channelLength;
    const float h = d.input.memberThickness, lb = d.input.boltLength, ar2 = d.input.bracketAr2;
    const float u = std::max(d.input.edgeDistanceC12, d.input.bracketAr1);
    const float mR = d.viewMarginRight, mB = d.viewMarginBottom;
    const int mode = d.viewMode;
    const float right =
        mode == 0 ? C21 + L + C22 + d.viewGapFrontToSection + lb + h + mR : C21 + L + C22 + mR;
    float down = lb + h + u + ar2 + d.viewGapFrontToTop + mB;
    if (mode == 1) down = u + ar2 + mB;
    if (mode == 2) down = h + lb + mB;
    return {right, down};
}

} // namespace

float MaxZoomedBracketScale(const Document& m, const DrawingState& view) {
    const ViewInput d = MakeViewInput(m, view, DrawnFor::BracketViews);
    const auto [right, down] = ZoomedExtent(d);
    return LargestZoomScale(right, 2 * d.viewMarginLeft + kZoomExtraPixels, down,
                            2 * d.viewMarginTop + kZoomExtraPixels);
}

void ClearBracketCanvas(canvas::Canvas& c, DrawingState& m, int panelWidth, int panelHeight) {
    ClearCanvas(c, panelWidth, panelHeight);
    m.viewCaptionBoxes.clear();
    m.viewLabelBoxes.clear();
    ForgetLabelMarks(m.bracketLabelMarks, m.viewMode, {3, 23}); // the edge labels C1,1 and C1,2
}

void RefreshBracketViews(Document& m, DrawingState& view, BracketViewsTarget& target,
                         const ViewSettings& settings, const BracketOutline& outline) {
    if (view.viewMode < 0 || view.viewMode > 2) view.viewMode = 0;
    ViewInput d = MakeViewInput(m, view, DrawnFor::BracketViews);

    const float A = static_cast<float>(target.Panel_SpBtnWidth() - target.Panel_GroupWidth() -
                                       target.Panel_SpBtnHeight() - 2);
    const float B = static_cast<float>(target.Panel_GroupHeight() - 4);
    const float mL = d.viewMarginLeft, mR = d.viewMarginRight, mT = d.viewMarginTop, mB = d.viewMarginBottom;
    const float gT = d.viewGapFrontToTop;
    const float C21 = d.input.edgeDistanceC21, C22 = d.input.edgeDistanceC22, C12 = d.input.edgeDistanceC12,
                C11 = d.input.edgeDistanceC11;
    const float L = d.input.channelLength, h = d.input.memberThickness, lb = d.input.boltLength;
    const float ar2 = d.input.bracketAr2, Hb = d.input.bracketH;
    const float u = std::max(C12, d.input.bracketAr1);
    const int mode = d.viewMode;

    float s = d.viewScale;
    if (d.isZoomed == 0) {
        target.SetPanel_Image2Size(std::max(0, Px(A)), std::max(0, Px(B)));
        const float W = static_cast<float>(target.Panel_Image2Width());
        const float H = static_cast<float>(target.Panel_Image2Height());
        ClearBracketCanvas(target.bracketCanvas(), d, Px(W), Px(H));
        float widthFit = (W - 2 * mL - mR) / (C21 + L + C22);
        float heightFit = (H - mB - 2 * mT) / (1.5f * gT + u + ar2 + Hb + h);
        if (mode == 1) heightFit = (H - mB - 2 * mT) / (u + ar2 + gT);
        if (mode == 2) {
            widthFit = (W - 2 * mL - mR) / (ar2 + u);
            heightFit = (H - mB - 2 * mT) / (h + lb + Hb);
        }
        s = heightFit < widthFit ? heightFit : widthFit;
        s = UsableScale(s);
        d.viewScale = s;
    } else {
        const auto [right, down] = ZoomedExtent(d);
        const auto [W, H] = ZoomedPanelSize(2 * mL + right * s + kZoomExtraPixels,
                                            2 * mT + down * s + kZoomExtraPixels, A, B);
        target.SetPanel_Image2Size(W, H);
        ClearBracketCanvas(target.bracketCanvas(), d, target.Panel_Image2Width(),
                           target.Panel_Image2Height());
    }

    // the canvas as large as the panel now is
    canvas::Canvas& c = target.bracketCanvas();
    const bool zoomed = d.isZoomed != 0;
    float sectionX = (L / 2 + C21 + ar2 - C11) * s + 2 * mL;
    float sectionY = (1.25f * gT + u + ar2 + Hb) * s + 2 * mT;
    if (mode == 2) {
        sectionX = (L / 2 + C21 + ar2 - C11) * s + mL;
        sectionY = 2 * mT + Hb * s;
    }
    if (zoomed) {
        sectionX = L / 2 * s + (mode == 2 ? mL : 2 * mL);
        // The section alone keeps the fitted layout's height: placed below the room of a top view
        // that is not drawn, it would fall below the panel and leave it blank.
        if (mode == 0) sectionY = 2 * mT + (u + ar2 + gT) * s;
    }
    // both views before their texts are placed, so that each text keeps clear of the other view too
    DrawPlaced(c, d, [&](canvas::Canvas& canvas) {
        if (mode == 0 || mode == 1) DrawBracketTopView(canvas, d, settings, 2 * mL, 2 * mT, outline);
        if (mode == 0 || mode == 2) {
            if (d.input.bracketVariant == 2)
                DrawBracketSectionFrontFace(canvas, d, settings, sectionX, sectionY);
            else
                DrawBracketSection(canvas, d, settings, sectionX, sectionY);
        }
    });
    KeepDrawingState(m.geometry, view, d);
}

} // namespace drawing
