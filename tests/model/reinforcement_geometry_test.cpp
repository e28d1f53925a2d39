#include <gtest/gtest.h>

#include "model/Document.h"
#include "model/InitialState.h"
#include "model/ReinforcementGeometry.h"

#include <vector>

namespace {

TEST(RebarLegLength, ExactDiametersAndTheRest) {
    const struct {
        float diameter;
        float leg;
    } cases[] = {{6, 80},   {8, 110},  {10, 130}, {12, 160}, {14, 190},
                 {16, 210}, {20, 210}, {7, 210},  {0, 210}};
    Document m;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.diameter);
        SetRebarLegLength(m, c.diameter);
        EXPECT_EQ(m.geometry.barDrawLength, c.leg);
    }
}

// The default project: profile 28/15 (a = 25, shaft 6, height 15), L = 150, two anchors 100 apart,
// every edge distance 150, cover 25. Anchor axes from the C2,1 side: 150 + 25 = 175 and 275.
class ReinforcementGeometryTest : public ::testing::Test {
protected:
    void SetUp() override {
        InitialiseProjectData(m, nullptr);
        m.derived.anchorSpacingPerProfile[1] = 100;
    }
    Document m;
};

// Edge stirrups of diameter 8: shift b = 6/2 + 8 = 11 mm beside an anchor, so a position in
// [164, 175] moves 11 mm back and one in [175, 186] (and at 175 itself, the later test) 11 mm on.
// The row ends past 150 + 150 + 150 - 8 - 25 = 417.
TEST_F(ReinforcementGeometryTest, EdgeStirrupsStepAndMoveOffAnchors) {
    const struct {
        const char* what;
        float cover;
        float spacing;
        std::vector<float> positions;
    } cases[] = {
        {"no anchor met: 25, 200, 375; 550 is past the end", 25, 175, {25, 200, 375}},
        {"spacing 100: 25 .. 325; 425 is past the end", 25, 100, {25, 125, 225, 325}},
        {"175 falls on an anchor: 25 + 150 + 11", 25, 150, {25, 186, 336}},
        {"170 lies just before an anchor: 25 + 145 - 11", 25, 145, {25, 159, 304}},
        {"spacing 0 would never end: one stirrup", 25, 0, {25}},
        {"spacing 5 at 165: 170 moves back 11, a step of -6", 165, 5, {165}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m.input.concreteCover = c.cover;
        m.input.edgeStirrupSpacings[1] = c.spacing;
        EXPECT_EQ(EdgeStirrupPositions(m), c.positions);
    }
}

TEST_F(ReinforcementGeometryTest, EdgeBarDrawCountFollowsKindAndDrawMode) {
    m.input.edgeStirrupSpacings[1] = 150; // three stirrups, see above
    const struct {
        int kind;
        int drawMode;
        int expected;
    } cases[] = {{1, 1, 3}, {2, 1, 3}, {1, 0, 0}, {0, 1, -7}, {3, 1, -7}, {4, 1, -7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " mode " << c.drawMode);
        m.geometry.edgeBarDrawCount = -7; // another kind keeps what the last row left
        m.input.edgeReinforcementKind = c.kind;
        m.geometry.edgeReinforcementDrawMode = c.drawMode;
        ComputeReinforcementGeometry(m);
        EXPECT_EQ(m.geometry.edgeBarDrawCount, c.expected);
    }
}

TEST_F(ReinforcementGeometryTest, DrawOffsetIsTheCoverBeyondTheChannelHeight) {
    const struct {
        float cover;
        float offset;
    } cases[] = {{25, 10}, {15, 0}, {10, 0}, {40.5f, 25.5f}}; // channel height 15
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cover);
        m.input.concreteCover = c.cover;
        ComputeReinforcementGeometry(m);
        EXPECT_FLOAT_EQ(m.geometry.reinforcementDrawOffset, c.offset);
    }
}

// A hooked 12 mm stirrup reaches H = 2 * 12 + 160 = 184 mm. With cover 25 it passes an edge C1 at
// 150 (184 > 125) but not one at 300 (184 > 275 fails); it passes an edge C2 at 150 measured from
// the outer anchor (184 > 25 + 150 - 25) and not one at 300.
TEST_F(ReinforcementGeometryTest, BeyondEdgeRunsItsFourTestsInOrder) {
    struct Case {
        const char* what;
        int c11, c12, c21, c22; // presence
        float d11, d12, d21, d22;
        float form = 1;
        int legTooLong = 0;
        int expected;
    };
    const Case cases[] = {
        {"no edge", 0, 0, 0, 0, 150, 150, 150, 150, 1, 0, 0},
        {"near C1,1", 1, 0, 0, 0, 150, 150, 150, 150, 1, 0, 1},
        {"near C1,2", 0, 1, 0, 0, 150, 150, 150, 150, 1, 0, 1},
        {"far C1,1 and C1,2", 1, 1, 0, 0, 300, 300, 150, 150, 1, 0, 0},
        {"near C1,1 but near C2,1 too", 1, 0, 1, 0, 150, 150, 150, 150, 1, 0, 0},
        {"near C1,1, far C2,1, near C2,2", 1, 0, 1, 1, 150, 150, 300, 150, 1, 0, 0},
        {"near C1,1, far C2 edges", 1, 0, 1, 1, 150, 150, 300, 300, 1, 0, 1},
        {"near C2,1 alone", 0, 0, 1, 0, 150, 150, 150, 150, 1, 0, 0},
        {"straight stirrup", 1, 0, 0, 0, 150, 150, 150, 150, 0, 0, 0},
        {"leg too long for the member", 1, 0, 0, 0, 150, 150, 150, 150, 1, 1, 0},
    };
    m.input.tensionReinforcementEnabled = 1;
    m.input.tensionStirrupDiameters[1] = 12;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m.input.edgeC11Present = c.c11;
        m.input.edgeC12Present = c.c12;
        m.input.edgeC21Present = c.c21;
        m.input.edgeC22Present = c.c22;
        m.input.edgeDistanceC11 = c.d11;
        m.input.edgeDistanceC12 = c.d12;
        m.input.edgeDistanceC21 = c.d21;
        m.input.edgeDistanceC22 = c.d22;
        m.input.tensionStirrupForms[1] = c.form;
        m.derived.tensionLegTooLong = c.legTooLong;
        m.geometry.reinforcementBeyondEdge = 7;
        ComputeReinforcementGeometry(m);
        EXPECT_EQ(m.geometry.reinforcementBeyondEdge, c.expected);
    }
}

TEST_F(ReinforcementGeometryTest, BeyondEdgeKeptWithoutTensionReinforcement) {
    m.input.tensionReinforcementEnabled = 0;
    m.geometry.reinforcementBeyondEdge = 1;
    ComputeReinforcementGeometry(m);
    EXPECT_EQ(m.geometry.reinforcementBeyondEdge, 1);
}

} // namespace
