#include "DesignTestSupport.h"

#include "engine/CharacteristicValues.h"
#include "engine/Interaction.h"
#include "engine/LoadDistribution.h"
#include "engine/SteelFailure.h"
#include "engine/VerificationSteps.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace {

// A new project (TR 047, galvanised channel, bolt grade 8.8: gamma_Ms 1.5 tension, 1.25 shear) with
// the characteristic values selected and one load on profile p.
struct SteelTest : ::testing::Test {
    ProductCatalog catalog = StartCatalog(); // the fixture's own, for a case that changes product values
    std::unique_ptr<Document> m = NewModel(catalog);
    FakeDesignEnvironment env{*m};

    void Prepare(int p, int anchors = 2, float s = 100) {
        SelectCharacteristicValues(*m);
        m->design.results.calcProfile = p;
        m->input.anchorCountPerProfile[p] = anchors;
        m->derived.anchorSpacingPerProfile[p] = s;
        for (int i = 1; i <= anchors; ++i)
            m->design.results.anchorX[i][p] = 25 + s * (i - 1);
        m->input.loadCount = 1;
        m->input.loadArrangement = 1;
        m->design.results.maxBoltSize = env.maxSize[p];
        m->input.boltSizePerProfile[p] = env.minSize[p];
        m->design.results.boltSizeFixed = 0;
    }
    void Load(int j, float x, float n, float vy = 0, float vx = 0) {
        const int p = m->design.results.calcProfile;
        m->design.results.scanLoadX[j] = m->input.loadX[j] = x;
        m->input.loadNEdPerProfile[p][j] = n;
        m->input.loadVyEd[j] = vy;
        m->input.loadVxEd[j] = vx;
    }
    ResultArrays& r() { return m->design.results; }
};

} // namespace

// 28/15, TR 047 galvanised: N_Rd,s,a = 14/1.8 = 7.7778, N_Rd,s,c = 13/1.8 = 7.2222,
// V_Rd,s,a,y = V_Rd,s,c,y = 13/1.8 = 7.2222. Anchor with N = 5, V_y = -2, V_x = 3.
TEST_F(SteelTest, AnchorRatios) {
    struct Case {
        int doubleSerrated;
        int fire;
        float betaV2x;
    };
    // Shear along only with double-serrated bolts: 3/7.2222 = 0.41538; never under fire.
    const Case cases[] = {{0, 0, 0.0f}, {1, 0, 0.41538f}, {1, 1, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.doubleSerrated * 10 + c.fire);
        m->input.doubleSerratedBolts = c.doubleSerrated;
        m->input.fireDesignEnabled = c.fire;
        Prepare(1);
        Load(1, 75, 0);
        r().anchorNEd[1][1] = 5;
        r().anchorVEdY[1][1] = -2;
        r().anchorVEdX[1][1] = 3;
        VerifySteelFailureModes(*m, env);
        if (c.fire == 0) {
            EXPECT_NEAR(r().betaN1PerAnchor[1][1], 0.64286f, 1e-4);
            EXPECT_NEAR(r().betaN2PerAnchor[1][1], 0.69231f, 1e-4);
            EXPECT_NEAR(r().betaV2yPerAnchor[1][1], 0.27692f, 1e-4);
            EXPECT_NEAR(r().betaV3yPerAnchor[1][1], 0.27692f, 1e-4);
        }
        EXPECT_NEAR(r().betaV2xPerAnchor[1][1], c.betaV2x, 1e-4);
        EXPECT_NEAR(r().betaV3xPerAnchor[1][1], c.betaV2x, 1e-4);
    }
}

// 28/15 with the automatic size M8..M12, 8.8: M8 N_Rd = 27.9/1.5 = 18.6, V_Rd = 14.6/1.25 = 11.68;
// M10 N_Rd = 36.5/1.5 = 24.333, V_Rd = 23.2/1.25 = 18.56.
TEST_F(SteelTest, AutomaticBoltSizeGrows) {
    struct Case {
        float n, vy;
        int size;
        float betaN4, betaV1;
    };
    const Case cases[] = {
        // 10/18.6 = 0.53763, 5/11.68 = 0.42808: I = 0.4723, M8 passes.
        {10, 5, 1, 0.53763f, 0.42808f},
        // M8: 15/18.6 = 0.80645, 8/11.68 = 0.68493, I = 1.1195 > 1; M10: 0.61644, 0.43103, I = 0.5658.
        {15, 8, 2, 0.61644f, 0.43103f},
        // Nothing passes (M12: 40/28.8 > 1): the largest size tried stands with its ratios,
        // 40/(43.2/1.5) = 1.38889.
        {40, 0, 3, 1.38889f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        Prepare(1);
        Load(1, 75, c.n, c.vy);
        VerifySteelFailureModes(*m, env);
        EXPECT_EQ(m->input.boltSizePerProfile[1], c.size);
        EXPECT_EQ(r().boltGradeIndexPerProfile[1], 2);
        EXPECT_NEAR(r().betaN4PerLoad[1][1], c.betaN4, 1e-4);
        EXPECT_NEAR(r().betaV1PerLoad[1][1], c.betaV1, 1e-4);
        EXPECT_EQ(m->design.results.raisedBoltSize, 0);
    }
}

// With a stand-off of 10 mm and a 10 mm fixture, 28/15 M8: M0 = min(0.5*27.9*17, 0.5*13*17, 30) = 30 Nm;
// N = 3: M_Rk,s = 30 (1 - 3/18.6) = 25.1613 Nm; V_Rk,s,M = 25.1613/(0.010 + 0.005) * 0.001 = 1.67742 kN;
// beta_V5 = 1/(1.67742/1.25) = 0.74519.
TEST_F(SteelTest, BoltShearWithLeverArm) {
    m->input.standoffDistance = 10;
    m->input.fixtureThickness = 10;
    m->input.restraintFactor = 1;
    Prepare(1);
    Load(1, 75, 3, 1);
    VerifySteelFailureModes(*m, env);
    EXPECT_EQ(m->input.boltSizePerProfile[1], 1);
    EXPECT_NEAR(r().m0RkSPerProfile[1], 30, 1e-3);
    EXPECT_NEAR(r().mRkSPerLoad[1][1], 25.1613f, 1e-3);
    EXPECT_NEAR(r().vRkSMPerLoad[1][1], 1.67742f, 1e-4);
    EXPECT_NEAR(r().betaV5PerLoad[1][1], 0.74519f, 1e-4);
    // A tension that uses up the bolt leaves no bending resistance: the check fails, finitely.
    Prepare(1);
    m->design.results.maxBoltSize = 1;
    Load(1, 75, 18.6f, 1);
    VerifySteelFailureModes(*m, env);
    EXPECT_EQ(r().betaV5PerLoad[1][1], kNoResistanceRatio);
}

// Bracket with the automatic size: a failing bolt asks for the next size and ends the operation; at
// the profile's largest size the size is accepted with its failing ratios.
TEST_F(SteelTest, BracketBoltRequest) {
    m->input.bracketVariant = 1;
    Prepare(1);
    Load(1, 75, 15, 8); // fails with M8 (I = 1.1195)
    VerifySteelFailureModes(*m, env);
    EXPECT_EQ(m->design.results.bracketBoltRetryRequested, 1);
    EXPECT_EQ(m->design.results.raisedBoltSize, 2);
    EXPECT_EQ(m->design.results.maxBoltSize, 3);
    EXPECT_EQ(r().betaN3PerLoad[1][1], 0); // ended before the lips

    Prepare(1);
    m->input.boltSizePerProfile[1] = 3;
    Load(1, 75, 40, 0); // fails with M12, the largest
    m->design.results.bracketBoltRetryRequested = 1;
    VerifySteelFailureModes(*m, env);
    EXPECT_EQ(m->design.results.bracketBoltRetryRequested, 0); // taken: no restart
    EXPECT_EQ(m->input.boltSizePerProfile[1], 3);
    EXPECT_EQ(m->design.results.raisedBoltSize, 0);
    EXPECT_GT(r().betaN3PerLoad[1][1], 0); // the operation went on

    // A user-chosen size is kept without a request.
    Prepare(1);
    r().boltSizeFixed = 1;
    m->design.results.maxBoltSize = 1;
    Load(1, 75, 15, 8);
    m->design.results.bracketBoltRetryRequested = 1;
    VerifySteelFailureModes(*m, env);
    EXPECT_EQ(m->design.results.bracketBoltRetryRequested, 0);
    EXPECT_EQ(m->input.boltSizePerProfile[1], 1);
}

// Under fire the size is fixed (M12 on 28/15, M16 elsewhere) within the sizes the profile takes, so
// 72/49 and 72/48 get M20, their smallest size: M16 does not fit them; the check never raises it.
TEST_F(SteelTest, FireBoltSizes) {
    m->input.fireDesignEnabled = 1;
    const std::pair<int, int> cases[] = {{1, 3}, {2, 4}, {4, 4}, {6, 5}, {10, 5}};
    for (auto [p, size] : cases) {
        SCOPED_TRACE(p);
        Prepare(p);
        Load(1, 75, 50, 20); // fails every size
        VerifySteelFailureModes(*m, env);
        EXPECT_EQ(m->input.boltSizePerProfile[p], size);
        // Fire resistance of the profile (R30) with gamma 1.0: beta_N4 = 50 / F.
        EXPECT_NEAR(r().betaN4PerLoad[1][p], 50 / m->catalog.steelResistanceFireByClass[1][p], 1e-3);
    }
}

// One profile's bolt check leaves every other profile's bolt size alone (zeroing the size of every
// profile whose size exceeds its largest would later use 0 as a table index).
TEST_F(SteelTest, OtherProfilesBoltSizesUntouched) {
    Prepare(2);
    for (int q = 1; q <= 10; ++q)
        m->input.boltSizePerProfile[q] = 4; // M16 chosen for all channels
    Load(1, 75, 5);
    VerifySteelFailureModes(*m, env);
    EXPECT_EQ(m->input.boltSizePerProfile[1], 4);
    EXPECT_EQ(m->input.boltSizePerProfile[6], 4);
    ASSERT_FALSE(env.spacingCalls.empty());
    EXPECT_EQ(env.spacingCalls.back(), std::make_pair(2, 4));
}

// The Z41/22 serrated bolts belong to profile 3 (M12 galvanised: 67.4/1.5 = 44.933); profile 5 keeps
// the normal table (63.2/1.5 = 42.133). A size the serrated tables do not hold is no valid bolt.
TEST_F(SteelTest, SerratedBoltsOnlyForTheZ4122Slot) {
    m->input.z4122ChannelEnabled = 1;
    Prepare(3);
    m->input.boltSizePerProfile[3] = 3;
    Load(1, 75, 10);
    VerifySteelFailureModes(*m, env);
    EXPECT_NEAR(r().betaN4PerLoad[1][3], 10 / 44.933f, 1e-4);

    Prepare(5);
    m->input.boltSizePerProfile[5] = 3;
    Load(1, 75, 10);
    VerifySteelFailureModes(*m, env);
    EXPECT_NEAR(r().betaN4PerLoad[1][5], 10 / 42.133f, 1e-4);

    Prepare(3);
    r().boltSizeFixed = 1;
    m->input.boltSizePerProfile[3] = m->design.results.maxBoltSize = 5; // M20: not a serrated size
    Load(1, 75, 10);
    VerifySteelFailureModes(*m, env);
    EXPECT_EQ(m->input.boltSizePerProfile[3], kNoValidBoltSize);
    EXPECT_EQ(r().betaN4PerLoad[1][3], kNoResistanceRatio);
    VerifySteelFailureModes(*m, env); // the next step reads no table with size 0
    EXPECT_EQ(r().betaN4PerLoad[1][3], kNoResistanceRatio);
    EXPECT_EQ(env.spacingCalls.back(), std::make_pair(3, kNoValidBoltSize));
}

// Lip factor, 28/15 under TR 047: s_l,N = 56, minimum bolt spacing 40 (set by the fake rules);
// N_Rd,s,l = 13/1.8 = 7.2222 for psi = 1.
TEST_F(SteelTest, LipFactor) {
    struct Case {
        int loads;
        float gap;
        float psi;
    };
    const Case cases[] = {
        {1, 0, 1.0f},       // a single load: s_l,N on both sides, (1 + 1)/2 = 1
        {2, 30, 1.0f},      // closer than the minimum spacing: 1
        {2, 50, 0.946429f}, // (50/56 + 1)/2
        {2, 56, 1.0f},      // (56/56 + 1)/2
        {2, 80, 1.0f},      // beyond s_l,N
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gap);
        Prepare(1, 2, 300);
        m->input.loadCount = c.loads;
        m->input.loadArrangement = 4;
        Load(1, 100, 4, 2);
        if (c.loads == 2) Load(2, 100 + c.gap, 4, 2);
        VerifySteelFailureModes(*m, env);
        EXPECT_NEAR(m->design.calc.psiLN, c.psi, 1e-5);
        EXPECT_NEAR(r().betaN3PerLoad[1][1], 4 / (c.psi * 7.2222f), 1e-4);
        EXPECT_NEAR(r().betaV4yPerLoad[1][1], 2 / (c.psi * 7.2222f), 1e-4);
    }
}

// The lip factor is kept per load point, under both rules (the lips checks divide by it under both).
// Minimum bolt spacing 40 (fake rules), N = 4 at every load.
// TR 047, 28/15: s_l,N = 56, N_Rd,s,l = 13/1.8 = 7.2222; loads at 100, 150, 230 (gaps 50, 80):
//   load 1: min(1, (50/56 + 1)/2) = 0.946429; load 2: min(0.946429, 1) = 0.946429; load 3: 1.
// CEN/TS, 28/15: s_l,N = 41; loads at 100, 140 (gap 40): (40/41 + 1)/2 = 0.987805 at both.
TEST_F(SteelTest, LipFactorKeptPerLoad) {
    struct Case {
        int rule;
        std::vector<float> x;
        std::vector<float> psi;
    };
    const Case cases[] = {
        {1, {100, 150, 230}, {0.946429f, 0.946429f, 1.0f}},
        {0, {100, 140}, {0.987805f, 0.987805f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        m->input.designRule = c.rule;
        Prepare(1, 3, 300);
        m->input.loadCount = static_cast<int>(c.x.size());
        m->input.loadArrangement = 4;
        for (int j = 1; j <= m->input.loadCount; ++j)
            Load(j, c.x[j - 1], 4);
        VerifySteelFailureModes(*m, env);
        const float nRdPsi1 = m->design.calc.nRkSL[1] / m->design.calc.gammaMsL;
        EXPECT_NEAR(nRdPsi1, 13 / 1.8f, 1e-4);
        for (int j = 1; j <= m->input.loadCount; ++j) {
            SCOPED_TRACE(j);
            EXPECT_NEAR(r().psiLNPerLoad[j][1], c.psi[j - 1], 1e-5);
            EXPECT_NEAR(r().betaN3PerLoad[j][1], 4 / (c.psi[j - 1] * nRdPsi1), 1e-4);
        }
    }
}

// Shear along on the lips: double-serrated bolts on 40/22 with M16 use V_Rk,s,l,x = 25.2 halved:
// 3.5/(25.2/(2*1.8)) = 0.5; the Z41/22 channel uses V_Rk,s,l,y (galvanised 13.1): 3.5/(13.1/1.8) = 0.48092.
TEST_F(SteelTest, LipShearAlong) {
    m->input.doubleSerratedBolts = 1;
    Prepare(7);
    m->input.boltSizePerProfile[7] = 4;
    Load(1, 75, 0, 0, 3.5f);
    VerifySteelFailureModes(*m, env);
    EXPECT_NEAR(r().betaV4xPerLoad[1][7], 0.5f, 1e-4);

    m->input.doubleSerratedBolts = 0;
    m->input.z4122ChannelEnabled = 1;
    Prepare(3);
    m->input.boltSizePerProfile[3] = 3;
    Load(1, 75, 0, 0, 3.5f);
    VerifySteelFailureModes(*m, env);
    EXPECT_NEAR(r().betaV4xPerLoad[1][3], 0.48092f, 1e-4);
}

// Channel bending of 28/15 with s = 100 (M_Rd,flex = 349/1.15 = 303.478 Nm).
TEST_F(SteelTest, ChannelBending) {
    struct Case {
        const char* what;
        int arrangement;
        int count;
        float x1, x2, n;
        float mEd;
    };
    const Case cases[] = {
        // Two loads at the spacing s: one stands in the span at a time, N s/4 = 4 * 25 = 100.
        {"pair at s", 4, 2, 50, 150, 4, 100},
        // Listed in falling order: the same group, the same moment; the order of the list does not matter.
        {"falling order", 4, 2, 150, 50, 4, 100},
        // Two loads 20 apart: at t = 59, d = 40 and 60: 4*20 + 4*20 = 160.
        {"close pair", 4, 2, 50, 70, 4, 160},
        // A single regular load is a single load: N s/4, not 0 for want of a second load.
        {"single regular load", 3, 1, 50, 0, 4, 100},
        {"single load", 1, 1, 50, 0, 4, 100},
        {"compression", 1, 1, 50, 0, -4, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Prepare(1, 2, 100);
        m->input.loadArrangement = c.arrangement;
        m->input.loadCount = c.count;
        Load(1, c.x1, c.n);
        if (c.count == 2) Load(2, c.x2, c.n);
        m->design.results.maxBoltSize = 3;
        VerifySteelFailureModes(*m, env);
        EXPECT_NEAR(r().mEdChannelPerProfile[1], c.mEd, 1e-3);
        EXPECT_NEAR(r().betaN5PerProfile[1], c.mEd / 303.478f, 1e-4);
    }
}

// Three loads 40 apart on 28/15 with s = 100, N = 4 each: more than one load stands in the span at a
// time. With the hindmost load at d, the others stand at d - 40 and d - 80; the influence is d/2 up
// to s/2 and (s - d)/2 beyond. At d = 90: 4 * ((100 - 90)/2 + 50/2 + 10/2) = 4 * 35 = 140, the
// largest (d = 89 and 91 give 4 * 34.5). Listed front to back or in any other order, the same.
TEST_F(SteelTest, ChannelBendingOfSeveralLoadsInTheSpan) {
    const std::vector<std::vector<float>> orders = {{50, 90, 130}, {130, 50, 90}, {90, 130, 50}};
    for (const std::vector<float>& x : orders) {
        SCOPED_TRACE(x[0]);
        Prepare(1, 2, 100);
        m->input.loadArrangement = 4;
        m->input.loadCount = 3;
        for (int j = 1; j <= 3; ++j)
            Load(j, x[j - 1], 4);
        m->design.results.maxBoltSize = 3;
        VerifySteelFailureModes(*m, env);
        EXPECT_FLOAT_EQ(r().mEdChannelPerProfile[1], 140);
        EXPECT_FLOAT_EQ(ChannelBendingMoment(*m, 1), 140);
    }
}

// A step takes the bolt and lip checks of the step before when everything they read is the same.
// Each input they read, changed alone between two documents checked one after the other on one
// thread, must give the second document what a thread that never checked the first gives it.
// 28/15 with a stand-off, three loads 50 and 80 mm apart (lip factors below 1).
TEST_F(SteelTest, KeptChecksFollowEveryInputTheyRead) {
    struct Case {
        const char* name;
        std::function<void(Document&)> change;
        void (*changeCatalog)(ProductCatalog&) = nullptr; // a change of the product values instead
    };
    const Case cases[] = {
        {"tension of a load", [](Document& d) { d.input.loadNEdPerProfile[1][2] = 6; }},
        {"shear across", [](Document& d) { d.input.loadVyEd[3] = 3; }},
        {"shear along", [](Document& d) { d.input.loadVxEd[1] = 1; }},
        {"no stand-off", [](Document& d) { d.input.standoffDistance = 0; }},
        {"stand-off", [](Document& d) { d.input.standoffDistance = 15; }},
        {"restraint", [](Document& d) { d.input.restraintFactor = 2; }},
        {"fixture", [](Document& d) { d.input.fixtureThickness = 20; }},
        {"allowed utilisation", [](Document& d) { d.input.allowedUtilisation = 0.5f; }},
        {"fire", [](Document& d) { d.input.fireDesignEnabled = 1; }},
        {"start size", [](Document& d) { d.input.boltSizePerProfile[1] = 3; }},
        {"size fixed", [](Document& d) { d.design.results.boltSizeFixed = 1; }},
        {"largest size", [](Document& d) { d.design.results.maxBoltSize = 1; }},
        {"bolt grade", [](Document& d) { d.input.boltGrade = 2; }},
        {"catalogue bending resistance", [](Document&) {},
         [](ProductCatalog& c) {
             for (int size = 1; size <= kBoltSizeCount; ++size)
                 c.boltM0RkSTable[1][size][1] *= 0.5f;
         }},
        {"gap", [](Document& d) { d.design.results.scanLoadX[2] = 152; }},
        {"serrated bolts", [](Document& d) { d.input.doubleSerratedBolts = 1; }},
        {"lip resistance", [](Document& d) { d.design.calc.nRkSL[1] *= 1.25f; }},
        {"lip safety factor", [](Document& d) { d.design.calc.gammaMsL = 2; }},
        {"load count", [](Document& d) { d.input.loadCount = 2; }},
    };
    m->input.standoffDistance = 10;
    m->input.fixtureThickness = 10;
    m->input.restraintFactor = 1;
    m->input.z4122ChannelEnabled = 1;
    Prepare(1, 3, 100);
    m->input.loadCount = 3;
    m->input.loadArrangement = 4;
    Load(1, 100, 4, 2, 0.5f);
    Load(2, 150, 3, 1);
    Load(3, 230, 5, 1.5f);
    const Document base = *m;
    auto check = [](Document& d) {
        FakeDesignEnvironment rules(d);
        VerifySteelFailureModes(d, rules);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProductCatalog secondCatalog = catalog, aloneCatalog = catalog;
        if (c.changeCatalog != nullptr) {
            c.changeCatalog(secondCatalog);
            c.changeCatalog(aloneCatalog);
        }
        auto first = std::make_unique<Document>(base);
        auto second = std::make_unique<Document>(secondCatalog, base);
        c.change(*second);
        check(*first);
        check(*second);
        auto alone = std::make_unique<Document>(aloneCatalog, base);
        c.change(*alone);
        std::thread([&] { check(*alone); }).join();
        EXPECT_EQ(std::memcmp(&second->design.results, &alone->design.results, sizeof(ResultArrays)), 0);
        EXPECT_TRUE(*second == *alone);
        // The change shows in what the checks write.
        EXPECT_FALSE(
            std::memcmp(&second->design.results, &first->design.results, sizeof(ResultArrays)) == 0 &&
            second->derived == first->derived && second->design.calc.psiLN == first->design.calc.psiLN &&
            second->input.boltSizePerProfile == first->input.boltSizePerProfile);
    }
}

// A scan step that works out only what the search reads has its bolt and lip checks hand the load
// points' ratios to its interaction instead of writing their slots: what they hand over must be
// what they write otherwise, bit for bit. 28/15, five loads 50 to 100 mm apart (lip factors below
// 1), with the changes of the table.
TEST_F(SteelTest, HandedLoadPointRatiosAreThoseTheChecksWrite) {
    struct Case {
        const char* name;
        std::function<void(Document&)> change;
    };
    const Case cases[] = {
        {"as they are", [](Document&) {}},
        {"stand-off",
         [](Document& d) {
             d.input.standoffDistance = 15;
             d.input.fixtureThickness = 10;
             d.input.restraintFactor = 1;
         }},
        {"serrated bolts on Z41/22",
         [](Document& d) {
             d.input.z4122ChannelEnabled = 1;
             d.input.doubleSerratedBolts = 1;
         }},
        {"fire", [](Document& d) { d.input.fireDesignEnabled = 1; }},
        {"a larger bolt", [](Document& d) { d.input.loadNEdPerProfile[1][4] = 20; }},
    };
    Prepare(1, 3, 100);
    m->input.loadCount = 5;
    m->input.loadArrangement = 4;
    const float x[] = {100, 150, 230, 330, 400};
    for (int j = 1; j <= 5; ++j)
        Load(j, x[j - 1], 1.0f + static_cast<float>(j), 0.5f * static_cast<float>(j), j % 2 ? 0.4f : -0.3f);
    const Document base = *m;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto written = std::make_unique<Document>(base);
        c.change(*written);
        auto handing = std::make_unique<Document>(*written);
        {
            FakeDesignEnvironment rules(*written);
            VerifySteelFailureModes(*written, rules);
        }
        const ScanStepSlots searchOnly(false);
        ScanStepLoadPoints step(true);
        FakeDesignEnvironment rules(*handing);
        VerifySteelFailureModes(*handing, rules);
        const LoadPointRatios* bolts = step.HandedBoltRatios(1, 5);
        const LoadPointRatios* lips = step.HandedLipRatios(1, 5);
        ASSERT_NE(bolts, nullptr);
        ASSERT_NE(lips, nullptr);
        const ResultArrays& w = written->design.results;
        const LoadByProfile& boltShear =
            written->input.standoffDistance != 0 ? w.betaV5PerLoad : w.betaV1PerLoad;
        for (int j = 1; j <= 5; ++j) {
            SCOPED_TRACE(j);
            const float expected[5] = {w.betaN3PerLoad[j][1], w.betaV4yPerLoad[j][1], w.betaV4xPerLoad[j][1],
                                       boltShear[j][1], w.betaN4PerLoad[j][1]};
            const float handed[5] = {lips[j].n3, lips[j].v4y, lips[j].v4x, bolts[j].boltShear, bolts[j].n4};
            EXPECT_EQ(std::memcmp(expected, handed, sizeof expected), 0);
        }
        // The bolt size and the flags are written either way.
        EXPECT_EQ(handing->input.boltSizePerProfile, written->input.boltSizePerProfile);
        EXPECT_EQ(handing->design.results.bracketBoltRetryRequested, w.bracketBoltRetryRequested);
        EXPECT_EQ(handing->design.results.raisedBoltSize, w.raisedBoltSize);
    }
}
