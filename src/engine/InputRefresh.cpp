#include "engine/InputRefresh.h"

#include <algorithm>
#include <string>

#include "engine/InputChecks.h"
#include "model/Document.h"
#include "model/ReinforcementGeometry.h"
#include "model/RulesBolt.h"
#include "model/RulesIndex.h"
#include "model/RulesMember.h"
#include "model/RulesPlacement.h"
#include "model/ViewInput.h"
#include "model/ZoomLimit.h"

namespace {

constexpr float kMinDrawnThicknessLimit = 1000;
constexpr float kZoomExtraPixels = 150;

int32_t ProfileGroupOf(int32_t profile) {
    switch (profile) {
    case 1:
        return 1;
    case 2:
        return 2;
    case 3:
    case 7:
        return 3;
    case 4:
    case 5:
    case 8:
    case 9:
        return 4;
    case 6:
    case 10:
        return 5;
    default:
        return 0;
    }
}

void SetMargins(DrawingState& m) {
    m.viewLineColor = 0;
    m.viewMarginTop = m.viewMarginRight = m.viewMarginLeft = 100;
    if (m.viewMode > 0) m.viewMarginTop = 150;
    if (m.viewMode != 0) m.viewMarginLeft = 300;
    m.viewMarginBottom = 130;
    m.viewGapFrontToTop = m.viewGapFrontToSection = 200;
}

void DeriveBoltLengthOf(Document& m, size_t p, int32_t boltSize) {
    const float required =
        m.input.fixtureThickness + m.input.standoffDistance +
        m.catalog.profileTable[p][ProfileColumn::BoltLengthAllowance] +
        m.catalog.boltDimensionTable[static_cast<size_t>(boltSize)][BoltColumn::LengthAboveFixture] +
        (m.input.slottedHoleEnabled == 1 ? m.input.serratedWasherThickness : 0.0f);
    RoundBoltLengthToStandard(m, required);
    if (m.design.results.hasValidResults != 0 && m.design.results.confirmedBoltLength > 0)
        m.input.boltLength = m.design.results.confirmedBoltLength;
    ClampBoltLength(m, m.input.profileIndex, boltSize);
}

void FormDesignLoads(Document& m) {
    for (int32_t j = 1; j <= LoadSlotsInUse(m); ++j) {
        const float nEd = m.input.loadNg[j] * m.input.gammaG + m.input.loadNq[j] * m.input.gammaQ;
        for (int p = 1; p <= kProfileCount; ++p)
            m.input.loadNEdPerProfile[p][j] = nEd;
        m.input.loadVxEd[j] = m.input.loadVxg[j] * m.input.gammaG + m.input.loadVxq[j] * m.input.gammaQ;
        m.input.loadVyEd[j] = m.input.loadVyg[j] * m.input.gammaG + m.input.loadVyq[j] * m.input.gammaQ;
    }
}

void SizeWeldedRebar(Document& m) {
    for (int p = 1; p <= kProfileCount; ++p)
        m.derived.weldedRebarLengthPerProfile[p] = m.geometry.weldedRebarMaxLength;
    auto sizeFrom = [&m](float edge) {
        for (int p = 1; p <= kProfileCount; ++p) {
            float length = edge - m.input.concreteCover - m.geometry.weldedRebarEdgeOffset;
            length = std::min(length, m.geometry.weldedRebarMaxLength);
            length = std::max(length, m.catalog.bChPerProfile[p] / 2);
            m.derived.weldedRebarLengthPerProfile[p] = length;
        }
    };
    if (m.input.edgeC12Present == 1 && m.input.edgeC11Present == 0) sizeFrom(m.input.edgeDistanceC12);
    if (m.input.edgeC11Present == 1) sizeFrom(m.input.edgeDistanceC11);
}

// Shortens large edge distances, the thickness and the shear leg of the selected profile to what
// the drawing shows, on the drawing's copy of the model; the reinforcement values come from the
// shortened edges and set the thickness limit.
void ShortenForDrawing(ViewInput& m, size_t p) {
    const float limit = m.geometry.drawingEdgeDistanceLimit;
    float inside = m.input.edgeDistanceC11 - m.input.concreteCover;
    float beyond = m.input.shearLegLengths[p] - inside;
    ShortenDrawnEdges(m, limit);
    if (m.edgeC11DrawnShortened == 1) inside = inside * limit / m.savedEdgeDistanceC11;
    if (m.edgeC12DrawnShortened == 1) beyond = beyond * limit / m.savedEdgeDistanceC12;

    if (m.input.edgeReinforcementKind == 4) {
        if (m.input.edgeC12Present == 0 && m.input.shearLegLengths[p] > m.input.edgeDistanceC12)
            m.input.shearLegLengths[p] = m.input.edgeDistanceC12 - m.input.concreteCover;
        if (m.input.edgeC11Present == 0 && m.input.edgeC12Present == 1 &&
            m.input.shearLegLengths[p] > m.input.edgeDistanceC11)
            m.input.shearLegLengths[p] = m.input.edgeDistanceC11 - m.input.concreteCover;
    } else {
        m.input.shearLegLengths[p] = inside + beyond;
    }

    ComputeReinforcementGeometry(m);
    const float tensionLeg = std::max(m.input.tensionLegLengths[p], kMinDrawnThicknessLimit);
    ShortenDrawnThickness(m, std::max(m.catalog.profileTable[p][ProfileColumn::Height] +
                                          m.geometry.reinforcementDrawOffset + tensionLeg +
                                          m.input.concreteCover,
                                      kMinDrawnThicknessLimit));
}

void SetDrawnStandOff(Document& m, size_t boltRow) {
    const float drawnBolt = m.catalog.boltDimensionTable[boltRow][BoltColumn::DrawnLength];
    const float washer = m.catalog.washerThicknesses[boltRow];
    float d = m.input.standoffDistance;
    if (2 * drawnBolt + washer < d)
        d = std::min(d - 2 * drawnBolt, washer);
    else if (drawnBolt + washer < d)
        d = std::max(d - drawnBolt, 0.0f);
    m.geometry.drawnInstallationDistance = d;
}

// The drawn extent in millimetres of the views shown in the current view mode.
struct ViewExtents {
    float x = 0;
    float fitY = 0;  // as fitted into the window
    float zoomY = 0; // as the zoomed panel is sized
};

ViewExtents ViewExtentsOf(const ViewInput& m) {
    const float along = m.input.edgeDistanceC21 + m.input.channelLength + m.input.edgeDistanceC22;
    const float across = m.input.edgeDistanceC12 + m.input.edgeDistanceC11;
    const float depth = m.input.memberThickness + m.input.boltLength;
    ViewExtents e;
    switch (m.viewMode) {
    case 0:
        e.x = along + m.viewGapFrontToSection + depth;
        e.fitY = e.zoomY = across + m.viewGapFrontToTop + depth;
        break;
    case 1:
        e.x = along;
        e.fitY = e.zoomY = across;
        break;
    case 2:
        e.x = along;
        e.fitY = depth + m.viewMarginBottom; // the bottom margin enters as if it were millimetres
        e.zoomY = depth;
        break;
    case 3:
        e.x = depth;
        e.fitY = e.zoomY = across;
        break;
    default:
        break;
    }
    return e;
}

// What outlasts the drawing's copy: the limits, stand-off and reinforcement values the report
// sketches and the 3D scene read, in the model; the layout and what the views leave, in the
// screen's drawing state.
void KeepDrawingState(Document& m, DrawingState& view, const ViewInput& drawn) {
    m.geometry.drawingMemberThicknessLimit = drawn.geometry.drawingMemberThicknessLimit;
    m.geometry.drawnInstallationDistance = drawn.geometry.drawnInstallationDistance;
    view.viewScale = drawn.viewScale;
    view.topViewOriginY = drawn.topViewOriginY;
    view.sectionViewOriginX = drawn.sectionViewOriginX;
    view.viewFontHeight = drawn.viewFontHeight;
    view.loadLabelFontHeight = drawn.loadLabelFontHeight;
    view.channelLabelHotSpots = drawn.channelLabelHotSpots;
    view.channelLabelTexts = drawn.channelLabelTexts;
    view.channelLabelMarks = drawn.channelLabelMarks;
    m.geometry.reinforcementDrawOffset = drawn.geometry.reinforcementDrawOffset;
    m.geometry.reinforcementBeyondEdge = drawn.geometry.reinforcementBeyondEdge;
    m.geometry.edgeBarDrawCount = drawn.geometry.edgeBarDrawCount;
    m.geometry.barDrawLength = drawn.geometry.barDrawLength;
}

void LayOutAndDraw(ViewInput& m, ChannelViewsTarget& views, const ChannelViewsPlace& place) {
    const float windowWidth = static_cast<float>(place.pageWidth);
    const float windowHeight = static_cast<float>(place.pageHeight);

    const float along = m.input.edgeDistanceC21 + m.input.channelLength + m.input.edgeDistanceC22;
    const float across = m.input.edgeDistanceC12 + m.input.edgeDistanceC11;
    const ViewExtents e = ViewExtentsOf(m);
    const float extentX = e.x;
    const float extentY = e.fitY;      // as fitted into the window
    const float zoomExtentY = e.zoomY; // as the zoomed panel is sized

    if (m.isZoomed == 0) {
        const CanvasSize canvas =
            views.SizeChannelCanvas(static_cast<int>(windowWidth), static_cast<int>(windowHeight));
        views.ClearChannelCanvas();
        ForgetLabelMarks(m.channelLabelMarks, m.viewMode, {1, 2, 3, 5}); // the edge labels
        const float width = static_cast<float>(canvas.width);
        const float height = static_cast<float>(canvas.height);
        m.viewScale = std::min((width - m.viewMarginLeft - m.viewMarginRight) / extentX,
                               (height - m.viewMarginBottom - m.viewMarginTop) / extentY);
    } else {
        const float width = (extentX + m.viewMarginRight) * m.viewScale + m.viewMarginLeft + kZoomExtraPixels;
        const float height =
            (zoomExtentY + m.viewMarginBottom) * m.viewScale + m.viewMarginTop + kZoomExtraPixels;
        views.SizeChannelCanvas(static_cast<int>(std::max(windowWidth, width)),
                                static_cast<int>(std::max(windowHeight, height)));
        views.ClearChannelCanvas();
        ForgetLabelMarks(m.channelLabelMarks, m.viewMode, {1, 2, 3, 5}); // the edge labels
    }

    switch (m.viewMode) {
    case 0:
        m.topViewOriginY = (across + m.viewGapFrontToTop) * m.viewScale + m.viewMarginTop;
        m.sectionViewOriginX =
            (along + m.viewGapFrontToSection + m.input.boltLength) * m.viewScale + m.viewMarginLeft;
        views.DrawChannelFrontView(m, m.viewMarginLeft, m.viewMarginTop);
        views.DrawChannelTopView(m, m.viewMarginLeft, m.topViewOriginY);
        views.DrawChannelSection(m, m.sectionViewOriginX, m.viewMarginTop);
        break;
    case 1:
        views.DrawChannelFrontView(m, m.viewMarginLeft, m.viewMarginTop);
        break;
    case 2:
        m.topViewOriginY = m.viewMarginTop;
        views.DrawChannelTopView(m, m.viewMarginLeft, m.topViewOriginY);
        break;
    case 3:
        m.sectionViewOriginX = m.input.boltLength * m.viewScale + m.viewMarginLeft;
        views.DrawChannelSection(m, m.sectionViewOriginX, m.viewMarginTop);
        break;
    default:
        break;
    }
}

} // namespace

float MaxZoomedViewScale(const Document& m, const DrawingState& view) {
    // The extents as the refresh draws them: large distances and the thickness shortened, scaled by
    // their real lengths.
    ViewInput drawn(m, view);
    ShortenForDrawing(drawn, ProfileSlot(m.input.profileIndex));
    const ViewExtents e = ViewExtentsOf(drawn);
    // The zoomed panel is (a s + b) wide and (c s + d) high (the sizes the refresh gives it).
    return LargestZoomScale(e.x + drawn.viewMarginRight, drawn.viewMarginLeft + kZoomExtraPixels,
                            e.zoomY + drawn.viewMarginBottom, drawn.viewMarginTop + kZoomExtraPixels);
}

void Derive(Document& m, RefreshProgress& progress) {
    const int32_t profile = m.input.profileIndex;
    const size_t p = ProfileSlot(profile);
    m.derived.profileGroup = ProfileGroupOf(profile);
    const int32_t boltSize = m.input.boltSizePerProfile[p];
    DeriveBoltLengthOf(m, p, boltSize);
    m.derived.anchorSpacingPerProfile[p] =
        (m.input.channelLength - 2 * m.catalog.profileTable[p][ProfileColumn::AnchorEndDistance]) /
        static_cast<float>(m.input.anchorCountPerProfile[p] - 1);
    if (m.design.results.hasValidResults == 0) {
        progress.AdvanceProgressBar(27);
        PlaceLoadsAlongChannel(m);
    }
    if (m.input.designLoadsEntered == 0) FormDesignLoads(m);
    if (m.input.edgeReinforcementKind == 4) SizeWeldedRebar(m);
    m.derived.anchorLengthBelowChannelPerProfile[p] = AnchorLengthBelowChannel(m, profile);
}

InputFindings RefreshChannelViews(Document& m, DrawingState& view, RefreshProgress& progress,
                                  ChannelViewsTarget& views, const ChannelViewsPlace& place) {
    const size_t p = ProfileSlot(m.input.profileIndex);
    const size_t boltRow = BoltSizeSlot(m.input.boltSizePerProfile[p]);

    // Derived inputs first, so the checks below judge the values the calculation will use.
    SetMargins(view);
    Derive(m, progress);

    InputFindings findings = Check(m);

    // The drawing works on its own copy, which keeps the real values for the labels of what it
    // draws shortened.
    ViewInput drawn(m, view);
    ShortenForDrawing(drawn, p);
    // A count beyond any real channel (a damaged file's) would have the views draw without end: they
    // draw the first kMostAnchorsDrawn anchors. The checks refuse such a channel.
    drawn.input.anchorCountPerProfile[p] = std::min(drawn.input.anchorCountPerProfile[p], kMostAnchorsDrawn);
    SetDrawnStandOff(drawn, boltRow);
    LayOutAndDraw(drawn, views, place);
    KeepDrawingState(m, view, drawn);

    if (place.sceneShown) {
        views.ClearScene();
        views.BuildScene();
    }
    return findings;
}

void DeriveBoltLength(Document& m) {
    const size_t p = ProfileSlot(m.input.profileIndex);
    DeriveBoltLengthOf(m, p, m.input.boltSizePerProfile[p]);
}
