#include "DesignTestSupport.h"

#include "engine/LoadDistribution.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

namespace {

// Channel of 350 mm with end distance 25 and three anchors at s = 150 (25, 175, 325) on profile 2.
struct LoadDistributionTest : ::testing::Test {
    ProductCatalog catalog = StartCatalog(); // the fixture's own: the tests set I_y by hand
    std::unique_ptr<Document> m = NewModel(catalog);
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
    catalog.iyPerProfile[p] = 33125;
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
    catalog.iyPerProfile[p] = 3727;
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
    catalog.iyPerProfile[p] = 3727;
    m->derived.anchorSpacingPerProfile[p] = 1000;
    for (int i = 1; i <= 3; ++i)
        m->design.results.anchorX[i][p] = 25 + 1000.0f * (i - 1);
    m->design.results.scanLoadX[1] =
        525; // 500 mm from anchors 1 and 2; li(s = 1000) = 13 * 1.50858 * 31.62 = 620.2
    DistributeLoadsToAnchors(*m);
    EXPECT_GT(N(1), 0); // within reach
    m->design.results.scanLoadX[1] = 525;
    m->derived.anchorSpacingPerProfile[p] = 1000;
    catalog.iyPerProfile[p] = 1; // li = 13 * 1 * 31.62 = 411 < 500
    DistributeLoadsToAnchors(*m);
    for (int i = 1; i <= 3; ++i)
        EXPECT_FLOAT_EQ(N(i), 0);
}

// Two loads of 10 at the places of the worked example add their shares anchor by anchor, whichever
// of them the list holds first: 2.403 / 5.295 + 3.056 / 2.302 + 6.944.
TEST_F(LoadDistributionTest, LoadsListedInEitherOrder) {
    catalog.iyPerProfile[p] = 33125;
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
    catalog.iyPerProfile[p] = 33125;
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
    catalog.iyPerProfile[p] = 33125;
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
    catalog.iyPerProfile[p] = 33125;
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

// A pass keeps the anchors' shares of the load positions its steps distribute. Each input the
// shares depend on, changed alone between two documents distributed one after the other with the
// same kept shares, must give the second document what a distribution without kept shares gives
// it, and the change must show in the forces. Twelve anchors at s = 100 (25 .. 1125) of 40/25
// (li = 13 * 1.6827 * 10 = 218.7: five or six anchors within reach), ten loads at 100 from 80.
TEST_F(LoadDistributionTest, KeptSharesFollowEveryInputTheyRead) {
    struct Case {
        const char* name;
        std::function<void(Document&)> change;
        void (*changeCatalog)(ProductCatalog&) = nullptr; // a change of the product values instead
    };
    constexpr int n = 12;
    constexpr int loads = 10;
    const Case cases[] = {
        // Each load comes to where the one ahead of it stood: all but the last take kept shares.
        {"group one spacing on",
         [](Document& d) {
             for (int j = 1; j <= loads; ++j)
                 d.design.results.scanLoadX[j] += 100;
         }},
        {"group 1 mm on",
         [](Document& d) {
             for (int j = 1; j <= loads; ++j)
                 d.design.results.scanLoadX[j] += 1;
         }},
        // The slot of a position 8192 mm on is that of the position: it must not pass for it.
        {"a load 8192 mm on", [](Document& d) { d.design.results.scanLoadX[3] += 8192; }},
        {"a load past the last anchor", [](Document& d) { d.design.results.scanLoadX[loads] = 1190; }},
        {"an anchor moved", [](Document& d) { d.design.results.anchorX[5][p] += 3; }},
        {"anchor spacing", [](Document& d) { d.derived.anchorSpacingPerProfile[p] = 150; }},
        {"second moment of area", [](Document&) {}, [](ProductCatalog& c) { c.iyPerProfile[p] *= 2; }},
        {"anchor count", [](Document& d) { d.input.anchorCountPerProfile[p] = n - 1; }},
        // Out of order, every load works on all twelve anchors: wider than any kept shares.
        {"anchors out of order",
         [](Document& d) { std::swap(d.design.results.anchorX[3][p], d.design.results.anchorX[4][p]); }},
        {"tension of a load", [](Document& d) { d.input.loadNEdPerProfile[p][4] = 7; }},
        {"shear of a load", [](Document& d) { d.input.loadVyEd[6] = -3; }},
        {"characteristic loads",
         [](Document& d) {
             d.input.designLoadsEntered = 0;
             d.input.gammaG = 1.35f;
             for (int j = 1; j <= loads; ++j)
                 d.input.loadNg[j] = 0.5f * static_cast<float>(j);
         }},
        {"a load of infinite tension",
         [](Document& d) { d.input.loadNEdPerProfile[p][2] = std::numeric_limits<float>::infinity(); }},
        {"loads listed back to front",
         [](Document& d) {
             for (int j = 1; j <= loads; ++j)
                 d.design.results.scanLoadX[j] = 980.0f - 100.0f * static_cast<float>(j - 1);
         }},
    };
    catalog.iyPerProfile[p] = 19448;
    m->input.channelLength = 1150;
    m->input.anchorCountPerProfile[p] = n;
    m->derived.anchorSpacingPerProfile[p] = 100;
    for (int i = 1; i <= n; ++i)
        m->design.results.anchorX[i][p] = 25 + 100.0f * static_cast<float>(i - 1);
    m->input.loadCount = loads;
    m->input.loadArrangement = 3;
    for (int j = 1; j <= loads; ++j) {
        m->design.results.scanLoadX[j] = 80 + 100.0f * static_cast<float>(j - 1);
        m->input.loadNEdPerProfile[p][j] = 2 + 0.25f * static_cast<float>(j);
        m->input.loadVyEd[j] = 1.5f;
    }
    const Document base = *m;
    auto forcesOf = [](const Document& d) {
        const ResultArrays& r = d.design.results;
        return std::vector<LoadByProfile>{r.anchorNEd,  r.anchorNEdMin, r.anchorDeltaNEd,
                                          r.anchorVEdY, r.anchorVEdX,   r.anchorVEd};
    };
    auto sameBits = [](const std::vector<LoadByProfile>& a, const std::vector<LoadByProfile>& b) {
        return std::memcmp(a.data(), b.data(), a.size() * sizeof(LoadByProfile)) == 0;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto kept = std::make_unique<KeptLoadShares>();
        ProductCatalog secondCatalog = catalog, aloneCatalog = catalog;
        if (c.changeCatalog != nullptr) {
            c.changeCatalog(secondCatalog);
            c.changeCatalog(aloneCatalog);
        }
        auto first = std::make_unique<Document>(base);
        auto second = std::make_unique<Document>(secondCatalog, base);
        c.change(*second);
        DistributeLoadsToProfileAnchors(*first, kept.get());
        DistributeLoadsToProfileAnchors(*second, kept.get());
        auto alone = std::make_unique<Document>(aloneCatalog, base);
        c.change(*alone);
        DistributeLoadsToProfileAnchors(*alone);
        EXPECT_TRUE(sameBits(forcesOf(*second), forcesOf(*alone)));
        EXPECT_FALSE(sameBits(forcesOf(*second), forcesOf(*first)));
        // Distributed again from its own kept shares, the document gets the same forces.
        auto again = std::make_unique<Document>(*second);
        DistributeLoadsToProfileAnchors(*again, kept.get());
        EXPECT_TRUE(sameBits(forcesOf(*again), forcesOf(*alone)));
    }
}
