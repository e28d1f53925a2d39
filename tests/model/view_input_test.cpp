#include <gtest/gtest.h>

#include "model/Document.h"
#include "model/InitialState.h"
#include "model/ViewInput.h"

namespace {

// Every drawing's view input of a new project with C1,1 = 900 and a 3000 mm member: the edge is
// drawn at the drawing's limit (channel views 250, the limit a new project holds; bracket views 400;
// report sketches 150) and flagged, with 900 beside it; the thickness is drawn shortened with 3000
// beside it. The catalog, the derived values and the design results are read where the document
// holds them (no redraw copies them), and the document keeps every value it had.
TEST(ViewInput, ShortensItsOwnInputAndReadsTheRestInPlace) {
    Document m;
    InitialiseProjectData(m, nullptr);
    m.input.edgeDistanceC11 = 900;
    m.input.memberThickness = 3000;
    const Document before = m;
    const struct {
        DrawnFor drawnFor;
        float edge;
    } cases[] = {{DrawnFor::ChannelViews, 250}, {DrawnFor::BracketViews, 400}, {DrawnFor::ReportSketch, 150}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.drawnFor));
        const ViewInput drawn = MakeViewInput(m, DrawingState{}, c.drawnFor);
        EXPECT_FLOAT_EQ(drawn.input.edgeDistanceC11, c.edge);
        EXPECT_EQ(drawn.edgeC11DrawnShortened, 1);
        EXPECT_FLOAT_EQ(drawn.savedEdgeDistanceC11, 900);
        EXPECT_LT(drawn.input.memberThickness, 3000);
        EXPECT_EQ(drawn.memberThicknessDrawnShortened, 1);
        EXPECT_FLOAT_EQ(drawn.savedMemberThickness, 3000);
        EXPECT_EQ(&drawn.catalog, &m.catalog);
        EXPECT_EQ(&drawn.derived, &m.derived);
        EXPECT_EQ(&drawn.design, &m.design);
        EXPECT_TRUE(m == before);
    }
}

} // namespace
