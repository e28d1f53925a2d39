#include "model/ViewInput.h"

#include <algorithm>

#include "model/ReinforcementGeometry.h"
#include "model/RulesIndex.h"

namespace {

constexpr float kMinDrawnThicknessLimit = 1000;

void Shorten(float& length, int32_t& shortened, float limit) {
    shortened = length > limit ? 1 : 0;
    if (shortened == 1) length = limit;
}

// Shortens large edge distances, the thickness and the shear leg of the selected profile to what
// the drawing shows; the reinforcement values come from the shortened edges and set the thickness
// limit.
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

void SetDrawnStandOff(ViewInput& m, size_t boltRow) {
    const float drawnBolt = m.catalog.boltDimensionTable[boltRow][BoltColumn::DrawnLength];
    const float washer = m.catalog.washerThicknesses[boltRow];
    float d = m.input.standoffDistance;
    if (2 * drawnBolt + washer < d)
        d = std::min(d - 2 * drawnBolt, washer);
    else if (drawnBolt + washer < d)
        d = std::max(d - drawnBolt, 0.0f);
    m.geometry.drawnInstallationDistance = d;
}

} // namespace

void ShortenDrawnEdges(ViewInput& drawn, float edgeLimit) {
    static_cast<DrawnLengths&>(drawn) = RealLengthsOf(drawn);
    drawn.geometry.drawingEdgeDistanceLimit = edgeLimit;
    Shorten(drawn.input.edgeDistanceC11, drawn.edgeC11DrawnShortened, edgeLimit);
    Shorten(drawn.input.edgeDistanceC12, drawn.edgeC12DrawnShortened, edgeLimit);
    Shorten(drawn.input.edgeDistanceC21, drawn.edgeC21DrawnShortened, edgeLimit);
    Shorten(drawn.input.edgeDistanceC22, drawn.edgeC22DrawnShortened, edgeLimit);
}

void ShortenDrawnThickness(ViewInput& drawn, float thicknessLimit) {
    drawn.geometry.drawingMemberThicknessLimit = thicknessLimit;
    Shorten(drawn.input.memberThickness, drawn.memberThicknessDrawnShortened, thicknessLimit);
}

ViewInput MakeViewInput(const Document& project, const DrawingState& view) {
    const size_t p = ProfileSlot(project.input.profileIndex);
    const size_t boltRow = BoltSizeSlot(project.input.boltSizePerProfile[p]);
    ViewInput drawn(project, view);
    ShortenForDrawing(drawn, p);
    // A count beyond any real channel (a damaged file's) would have the views draw without end: they
    // draw the first kMostAnchorsDrawn anchors. The checks refuse such a channel.
    drawn.input.anchorCountPerProfile[p] = std::min(drawn.input.anchorCountPerProfile[p], kMostAnchorsDrawn);
    SetDrawnStandOff(drawn, boltRow);
    return drawn;
}
