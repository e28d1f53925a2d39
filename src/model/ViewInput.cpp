#include "model/ViewInput.h"

#include <algorithm>
#include <stdexcept>

#include "model/ReinforcementGeometry.h"
#include "model/RulesIndex.h"

namespace {

// The channel views draw a member at least this thick, the report sketches too.
constexpr float kMinDrawnThicknessLimit = 1000;
// The bracket views draw edges up to this, a member at least kLeastBracketThicknessLimit thick.
constexpr float kBracketEdgeLimit = 400;
constexpr float kLeastBracketThicknessLimit = 240;
// The report sketches draw edges up to this.
constexpr float kSketchEdgeLimit = 150;

void Shorten(float& length, int32_t& shortened, float limit) {
    shortened = length > limit ? 1 : 0;
    if (shortened == 1) length = limit;
}

// The channel views: large edge distances, the thickness and the shear leg of the selected profile
// shortened; the reinforcement values come from the shortened edges and set the thickness limit.
void ShortenForChannelViews(ViewInput& m, size_t p) {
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

void MakeForChannelViews(ViewInput& drawn) {
    const size_t p = ProfileSlot(drawn.input.profileIndex);
    const size_t boltRow = BoltSizeSlot(drawn.input.boltSizePerProfile[p]);
    ShortenForChannelViews(drawn, p);
    // A count beyond any real channel (a damaged file's) would have the views draw without end: they
    // draw the first kMostAnchorsDrawn anchors. The checks refuse such a channel.
    drawn.input.anchorCountPerProfile[p] = std::min(drawn.input.anchorCountPerProfile[p], kMostAnchorsDrawn);
    SetDrawnStandOff(drawn, boltRow);
}

void MakeForBracketViews(ViewInput& drawn) {
    ShortenDrawnEdges(drawn, kBracketEdgeLimit);
    const float channelHeight =
        drawn.catalog.profileTable[ProfileSlot(drawn.input.profileIndex)][ProfileColumn::Height];
    ShortenDrawnThickness(drawn, std::max(channelHeight + kBracketEdgeLimit + drawn.input.concreteCover,
                                          kLeastBracketThicknessLimit));
}

void MakeForReportSketch(ViewInput& drawn) {
    ComputeReinforcementGeometry(drawn);
    if (drawn.input.profileIndex < 1 || drawn.input.profileIndex > 10)
        throw std::out_of_range("profile index outside 1..10");
    const auto p = static_cast<size_t>(drawn.input.profileIndex);
    ShortenDrawnEdges(drawn, kSketchEdgeLimit);
    ShortenDrawnThickness(drawn, std::max(drawn.catalog.profileTable[p][ProfileColumn::Height] +
                                              drawn.geometry.reinforcementDrawOffset +
                                              drawn.input.tensionLegLengths[p] + 100,
                                          kMinDrawnThicknessLimit));
}

} // namespace

DrawingParts::DrawingParts(Document& d)
    : input(d.input), derived(d.derived), catalog(d.catalog), geometry(d.geometry) {}

DrawingParts::DrawingParts(ViewInput& d)
    : input(d.input), derived(d.derived), catalog(d.catalog), geometry(d.geometry) {}

void ShortenDrawnEdges(ViewInput& drawn, float edgeLimit) {
    static_cast<DrawnLengths&>(drawn) = RealLengthsOf(drawn.input);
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

ViewInput MakeViewInput(const Document& project, const DrawingState& view, DrawnFor drawnFor) {
    ViewInput drawn(project, view);
    // A profile a design left without a bolt (size 0) is drawn with the stand-in bolt; any other size
    // outside the table stays a broken model, which the views refuse.
    int32_t& boltSize = drawn.input.boltSizePerProfile[ProfileSlot(drawn.input.profileIndex)];
    if (boltSize == kNoBoltSize) boltSize = kStandInBoltSize;
    switch (drawnFor) {
    case DrawnFor::ChannelViews:
        MakeForChannelViews(drawn);
        break;
    case DrawnFor::BracketViews:
        MakeForBracketViews(drawn);
        break;
    case DrawnFor::ReportSketch:
        MakeForReportSketch(drawn);
        break;
    }
    return drawn;
}
