#include "ConcreteTestSupport.h"

// The edges of the concrete edge check under shear along the channel are kept per profile and set
// afresh at every step: a step without shear along the channel, or another profile's step, never
// leaves a selector that the report of a profile would read.
namespace {

// The default channel (28/15, h_ef 45, d 6: limit max(450, 360) = 450) with C1,1 at 60 and C2,2 at
// 40 (40 + 25 = 65 < 450): both checks along the channel exist for V_x >= 0.
void NearEdges(Document& m) {
    SetEdges(m, {{1, 0, 0, 1}, {60, 0, 0, 40}});
}

void Step(Document& m, int profile, int loadCase, float vx) {
    m.design.results.calcProfile = profile;
    m.design.results.loadComponentCase = loadCase;
    LayOutAnchors(m, 2);
    SetAnchorForces(m, {1, 1}, {1, 1}, vx);
    VerifyConcrete(m);
}

TEST(EdgeSelectors, ClearedByAStepWithoutShearAlongTheChannel) {
    auto m = NewConcreteModel();
    NearEdges(*m);
    Step(*m, 1, 3, 1.0f);
    ASSERT_EQ(m->design.results.vxEdgeC1Case[1], 1);
    ASSERT_EQ(m->design.results.vxEdgeC2Case[1], 2);
    // Load cases 2, 5, 6 and 8 carry no V_x: no edge is checked along the channel.
    for (int loadCase : {2, 5, 6, 8}) {
        SCOPED_TRACE(loadCase);
        Step(*m, 1, 3, 1.0f);
        Step(*m, 1, loadCase, 0.0f);
        EXPECT_EQ(m->design.results.vxEdgeC1Case[1], 0);
        EXPECT_EQ(m->design.results.vxEdgeC2Case[1], 0);
    }
}

TEST(EdgeSelectors, KeptPerProfile) {
    auto m = NewConcreteModel();
    NearEdges(*m);
    Step(*m, 1, 3, 1.0f);
    // Profile 2 is checked next without edges: its selectors are 0, profile 1's stay.
    SetEdges(*m, {{0, 0, 0, 0}, {0, 0, 0, 0}});
    Step(*m, 2, 3, 1.0f);
    EXPECT_EQ(m->design.results.vxEdgeC1Case[2], 0);
    EXPECT_EQ(m->design.results.vxEdgeC2Case[2], 0);
    EXPECT_EQ(m->design.results.vxEdgeC1Case[1], 1);
    EXPECT_EQ(m->design.results.vxEdgeC2Case[1], 2);
    // And the other way round: profile 2 with the edges, profile 1 without.
    Step(*m, 1, 3, 1.0f);
    NearEdges(*m);
    Step(*m, 2, 3, -1.0f); // V_x < 0 points to C2,1, which is absent
    EXPECT_EQ(m->design.results.vxEdgeC1Case[2], 1);
    EXPECT_EQ(m->design.results.vxEdgeC2Case[2], 0);
    EXPECT_EQ(m->design.results.vxEdgeC1Case[1], 0);
}

} // namespace
