#include "DesignTestSupport.h"

#include "engine/LoadDistribution.h"

#include <gtest/gtest.h>

namespace {

// Channel of 350 mm with end distance 25 and three anchors at s = 150 (25, 175, 325) on profile 2.
struct LoadDistributionTest : ::testing::Test {
    std::unique_ptr<Document> m = NewModel();
    static constexpr int p = 2;

    void SetUp() override {
        m->design.results.calcProfile = p;
        m->input.channelLength = 350;
        m->input.anchorCountPerProfile[p] = 3;
        m->derived.anchorSpacingPerProfile[p] = 150;
        for (int i = 1; i <= 3; ++i)
            m->design.results.anchorX[i][p] = 25 + 150.0f * (i - 1);
        m->input.loadCount = 1;
        m->input.loadArrangement = 1;
        m->input.loadNEdPerProfile[p][1] = 10;
        m->input.loadVyEd[1] = 0;
    }
    float N(int i) const { return m->design.results.anchorNEd[i][p]; }
};

} // namespace

// Published worked example of the triangular influence length method: I_y = 33,125 mm^4, s = 150:
// li = 13 * 33125^0.05 * 150^0.5 = 13 * 1.68270 * 12.2474 = 267.9 mm.
// Load at 172.46: d = 147.46, 2.54, 152.54; weights (li - d)/li = 0.44958, 0.99052, 0.43062,
// sum 1.87072, shares 0.2403 / 0.5295 / 0.2302.
// Load at 325: d = 300, 150, 0; weights 0, 0.44010, 1; sum 1.44010, shares 0 / 0.3056 / 0.6944.
TEST_F(LoadDistributionTest, PublishedWorkedExample) {
    m->catalog.iyPerProfile[p] = 33125;
    EXPECT_NEAR(InfluenceLength(33125, 150), 267.9f, 0.05f);
    struct Case {
        float x;
        float share[3];
    };
    const Case cases[] = {{172.46f, {0.2403f, 0.5295f, 0.2302f}}, {325.0f, {0.0f, 0.3056f, 0.6944f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        m->design.results.scanLoadX[1] = c.x;
        DistributeLoadsToAnchors(*m);
        for (int i = 1; i <= 3; ++i)
            EXPECT_NEAR(N(i) / 10.0f, c.share[i - 1], 0.0005f) << "anchor " << i;
    }
}

// li = 13 * I_y^0.05 * s^0.5 with I_y^0.05 = 1.50858 (28/15, 3727 mm^4), 1.63849 (40/25, 19448 mm^4),
// 1.87666 (72/49, 293579 mm^4), and s^0.5 = 10 (s = 100) or 14.1421 (s = 200).
TEST(InfluenceLength, ProductProfiles) {
    struct Case {
        int p;
        float s;
        float li;
    };
    const Case cases[] = {
        {1, 100, 196.12f}, {1, 200, 277.35f}, // 13 * 1.50858 * 10, * 14.1421
        {3, 100, 213.00f}, {3, 200, 301.23f}, // 13 * 1.63849 * ...
        {6, 100, 243.97f}, {6, 200, 345.02f}, // 13 * 1.87666 * ...
    };
    auto m = NewModel();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.p * 1000 + c.s);
        EXPECT_NEAR(InfluenceLength(m->catalog.iyPerProfile[c.p], c.s), c.li, 0.02f);
    }
}

TEST_F(LoadDistributionTest, LoadOverAnchorBeyondNeighboursReach) {
    // 28/15 with s = 300: li = 13 * 1.50858 * 17.3205 = 339.7 > 300, so use s = 400 (li = 392.2):
    // a load over anchor 2 reaches neither neighbour; weight 1, fatigue weight 1.
    m->catalog.iyPerProfile[p] = 3727;
    m->derived.anchorSpacingPerProfile[p] = 400;
    for (int i = 1; i <= 3; ++i)
        m->design.results.anchorX[i][p] = 25 + 400.0f * (i - 1);
    m->design.results.scanLoadX[1] = 425;
    m->input.fatigueLoadRange = 2;
    m->input.gammaFFat = 1.5f;
    DistributeLoadsToAnchors(*m);
    EXPECT_FLOAT_EQ(N(1), 0);
    EXPECT_FLOAT_EQ(N(2), 10);
    EXPECT_FLOAT_EQ(N(3), 0);
    EXPECT_FLOAT_EQ(m->design.results.anchorDeltaNEd[2][p], 3); // 2 * 1.5, all on anchor 2
}

TEST_F(LoadDistributionTest, LoadOutOfReachOfEveryAnchorContributesNothing) {
    m->catalog.iyPerProfile[p] = 3727;
    m->derived.anchorSpacingPerProfile[p] = 1000;
    for (int i = 1; i <= 3; ++i)
        m->design.results.anchorX[i][p] = 25 + 1000.0f * (i - 1);
    m->design.results.scanLoadX[1] =
        525; // 500 mm from anchors 1 and 2; li(s = 1000) = 13 * 1.50858 * 31.62 = 620.2
    DistributeLoadsToAnchors(*m);
    EXPECT_GT(N(1), 0); // within reach
    m->design.results.scanLoadX[1] = 525;
    m->derived.anchorSpacingPerProfile[p] = 1000;
    m->catalog.iyPerProfile[p] = 1; // li = 13 * 1 * 31.62 = 411 < 500
    DistributeLoadsToAnchors(*m);
    for (int i = 1; i <= 3; ++i)
        EXPECT_FLOAT_EQ(N(i), 0);
}

// Two loads of 10 at the places of the worked example add their shares anchor by anchor, whichever
// of them the list holds first: 2.403 / 5.295 + 3.056 / 2.302 + 6.944.
TEST_F(LoadDistributionTest, LoadsListedInEitherOrder) {
    m->catalog.iyPerProfile[p] = 33125;
    m->input.loadCount = 2;
    m->input.loadArrangement = 4;
    m->input.loadNEdPerProfile[p][2] = 10;
    const float orders[2][2] = {{172.46f, 325.0f}, {325.0f, 172.46f}};
    for (const auto& x : orders) {
        SCOPED_TRACE(x[0]);
        m->design.results.scanLoadX[1] = x[0];
        m->design.results.scanLoadX[2] = x[1];
        DistributeLoadsToAnchors(*m);
        EXPECT_NEAR(N(1), 2.403f, 0.005f);
        EXPECT_NEAR(N(2), 8.351f, 0.005f);
        EXPECT_NEAR(N(3), 9.246f, 0.005f);
    }
}

// A load out of reach beyond the last anchor (325 + 267.9 < 1600) listed before the load of the
// worked example leaves its shares as they are: 2.403 / 5.295 / 2.302 of 10.
TEST_F(LoadDistributionTest, LoadBeyondTheLastAnchorListedFirst) {
    m->catalog.iyPerProfile[p] = 33125;
    m->input.loadCount = 2;
    m->input.loadArrangement = 4;
    m->input.loadNEdPerProfile[p][2] = 10;
    m->design.results.scanLoadX[1] = 1600;
    m->design.results.scanLoadX[2] = 172.46f;
    DistributeLoadsToAnchors(*m);
    EXPECT_NEAR(N(1), 2.403f, 0.005f);
    EXPECT_NEAR(N(2), 5.295f, 0.005f);
    EXPECT_NEAR(N(3), 2.302f, 0.005f);
}

TEST_F(LoadDistributionTest, ShearPermanentPartAndFatigueShares) {
    m->catalog.iyPerProfile[p] = 33125;
    m->design.results.scanLoadX[1] = 325; // triangular shares 0 / 0.3056 / 0.6944
    m->input.loadVyEd[1] = -4;
    m->input.loadVxEd[1] = 6;
    m->input.designLoadsEntered = 0;
    m->input.loadNg[1] = 2;
    m->input.gammaG = 1.35f;
    m->input.fatigueLoadRange = 1;
    m->input.gammaFFat = 1;
    DistributeLoadsToAnchors(*m);
    const ResultArrays& r = m->design.results;
    EXPECT_NEAR(r.anchorVEdY[3][p], -4 * 0.6944f, 0.001f);
    EXPECT_NEAR(r.anchorNEdMin[3][p], 2 * 1.35f * 0.6944f, 0.001f);
    // Fatigue weights: anchor 3 (d = 0) 1, anchor 2 (d = 150 > 75): (267.9 - 150)/(267.9 - 75) = 0.6112,
    // anchor 1 (d = 300) 0; shares 1/1.6112 = 0.6207 and 0.3793.
    EXPECT_NEAR(r.anchorDeltaNEd[3][p], 0.6207f, 0.001f);
    EXPECT_NEAR(r.anchorDeltaNEd[2][p], 0.3793f, 0.001f);
    // Shear along: 6 / 3 on every anchor; resultant on anchor 3: sqrt(2.7776^2 + 2^2) = 3.4227.
    for (int i = 1; i <= 3; ++i)
        EXPECT_FLOAT_EQ(r.anchorVEdX[i][p], 2);
    EXPECT_NEAR(r.anchorVEd[3][p], 3.4227f, 0.001f);
}

TEST_F(LoadDistributionTest, ClearsThisAndHigherProfilesOnly) {
    m->catalog.iyPerProfile[p] = 33125;
    m->design.results.scanLoadX[1] = 175;
    m->design.results.anchorNEd[1][1] = 7;  // lower profile: untouched
    m->design.results.anchorNEd[40][9] = 7; // higher profile: cleared
    DistributeLoadsToAnchors(*m);
    EXPECT_FLOAT_EQ(m->design.results.anchorNEd[1][1], 7);
    EXPECT_FLOAT_EQ(m->design.results.anchorNEd[40][9], 0);
}

TEST_F(LoadDistributionTest, PositionLoadGroupByArrangement) {
    m->input.loadCount = 3;
    m->input.loadSpacing = 100;
    m->input.loadX = PerLoad{};
    m->input.loadX[1] = 50;
    m->input.loadX[2] = 90;
    m->input.loadX[3] = 200;

    m->input.loadArrangement = 4; // arbitrary: the group keeps its offsets
    PositionLoadGroup(*m, 50);
    EXPECT_FLOAT_EQ(m->input.loadX[2], 90);
    PositionLoadGroup(*m, 50);
    EXPECT_FLOAT_EQ(m->input.loadX[3], 200);
    PositionLoadGroup(*m, 51);
    EXPECT_FLOAT_EQ(m->input.loadX[1], 51);
    EXPECT_FLOAT_EQ(m->input.loadX[2], 91);
    EXPECT_FLOAT_EQ(m->input.loadX[3], 201);
    EXPECT_EQ(m->design.results.scanLoadX, m->input.loadX);

    m->input.loadArrangement = 3; // regular loads at the spacing
    PositionLoadGroup(*m, 30);
    EXPECT_FLOAT_EQ(m->input.loadX[2], 130);
    EXPECT_FLOAT_EQ(m->input.loadX[3], 230);

    m->input.loadArrangement = 1; // single load: only load 1 moves
    PositionLoadGroup(*m, 10);
    EXPECT_FLOAT_EQ(m->input.loadX[1], 10);
    EXPECT_FLOAT_EQ(m->input.loadX[2], 130);
}
