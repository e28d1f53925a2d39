#include "model/ViewInput.h"

namespace {

void Shorten(float& length, int32_t& shortened, float limit) {
    shortened = length > limit ? 1 : 0;
    if (shortened == 1) length = limit;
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
