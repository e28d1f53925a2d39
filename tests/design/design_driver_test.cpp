#include "DesignTestSupport.h"

#include "engine/DesignDriver.h"
#include "engine/SteelFailure.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace {

// A new project: TR 047, galvanised, 28/15 selected, L = 150 (two anchors at 25 and 125), one load
// N = 4, V_y = 3 at x = 100, bolt "auto".
struct DriverTest : ::testing::Test {
    std::unique_ptr<Document> m = NewModel();
    std::unique_ptr<FakeDesignEnvironment> fake = std::make_unique<FakeDesignEnvironment>(*m);
    FakeDesignEnvironment* env = fake.get();

    // A new project and a new environment, for one case of a table.
    void Fresh() {
        m = NewModel();
        fake = std::make_unique<FakeDesignEnvironment>(*m);
        env = fake.get();
    }

    void Range(float start, float end) {
        env->slidingRange = [start, end](Document& model, int p) {
            model.derived.slidingRangeStart[p] = start;
            model.derived.slidingRangeEnd[p] = end;
        };
    }
    // Step utilisations by step number, the same for every profile.
    void Utilisations(std::vector<float> u, float start) {
        env->interaction = [u, start](Document& model) {
            const int k = static_cast<int>(std::lround(model.design.results.scanLoadX[1] - start));
            model.design.results.maxOverallAnchorUtilisation[model.design.results.calcProfile] =
                u[std::min<size_t>(k, u.size() - 1)];
        };
    }
    std::vector<float> ScanPositions() const {
        // Every step, then the recomputation at the governing position.
        return {env->stepPositions.begin(), env->stepPositions.end() - 1};
    }
    void Run() { CalculateOn(*m, *env); }
};

} // namespace

// The scan evaluates start + k while start + k <= end (testing trunc(start) + k <= end
// instead would run a fractional start one step past the end: 37.5 .. 40.5).
TEST_F(DriverTest, ScanStepping) {
    struct Case {
        float start, end;
        std::vector<float> positions;
        float travel;
    };
    const Case cases[] = {
        {37.5f, 40.0f, {37.5f, 38.5f, 39.5f}, 1.25f}, // (40 - 37.5)/2
        {50.0f, 40.0f, {50.0f}, 0.0f},                // end before start: the start alone
        {50.0f, 51.5f, {50.0f, 51.0f}, 0.0f},         // travel 0.75 < 1: 0
        {50.0f, 52.0f, {50.0f, 51.0f, 52.0f}, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start * 1000 + c.end);
        Fresh();
        Range(c.start, c.end);
        Run();
        EXPECT_EQ(ScanPositions(), c.positions);
        EXPECT_FLOAT_EQ(m->derived.loadTravelPerProfile[1], c.travel);
        // Without a better step the first position governs; the loads end there.
        EXPECT_FLOAT_EQ(m->design.results.governingLoadX[1], c.start);
        EXPECT_FLOAT_EQ(m->input.loadX[1], c.start);
    }
}

TEST(NearerEndEdge, C22Rule) {
    struct Case {
        int c21, c22;
        float d21, d22;
        bool c22Nearer;
    };
    const Case cases[] = {
        {1, 1, 200, 100, true}, {1, 1, 100, 100, false}, {1, 1, 100, 200, false},
        {0, 1, 100, 900, true}, {1, 0, 900, 100, false}, {0, 0, 100, 50, false},
    };
    for (const Case& c : cases) {
        auto m = NewModel();
        m->input.edgeC21Present = c.c21;
        m->input.edgeC22Present = c.c22;
        m->input.edgeDistanceC21 = c.d21;
        m->input.edgeDistanceC22 = c.d22;
        EXPECT_EQ(NearerEndEdgeIsC22(m->input), c.c22Nearer)
            << c.c21 << c.c22 << " " << c.d21 << " " << c.d22;
    }
}

// Governing step: later steps must beat the best by more than 0.001; with C2,2 the nearer end edge a
// step of equal utilisation governs too (the later one wins).
TEST_F(DriverTest, GoverningStep) {
    struct Case {
        std::vector<float> u;
        int c22Only;
        float governing;
    };
    const Case cases[] = {
        {{0.5f, 0.5f, 0.4f}, 0, 30},             // tie: the first
        {{0.5f, 0.5f, 0.4f}, 1, 31},             // tie with C2,2 nearer: the later
        {{0.5f, 0.5009f, 0.5015f, 0.3f}, 0, 32}, // +0.0009 does not govern, +0.0015 does
        {{0.2f, 0.3f, 0.9f, 0.8f}, 0, 32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.governing + c.c22Only * 100);
        Fresh();
        m->input.edgeC22Present = c.c22Only;
        Range(30, 30 + c.u.size() - 1);
        Utilisations(c.u, 30);
        Run();
        EXPECT_FLOAT_EQ(m->design.results.governingLoadX[1], c.governing);
        EXPECT_FLOAT_EQ(env->stepPositions.back(), c.governing); // recomputed there
        EXPECT_FLOAT_EQ(m->input.loadX[1], c.governing);
    }
}

TEST_F(DriverTest, AnchorLayoutAndMaxAnchors) {
    m->input.channelLength = 350;
    m->input.anchorCountPerProfile[1] = 3;
    m->input.loadX[1] = 175;
    Range(175, 175);
    Utilisations({0.5f}, 175); // the step governs and its anchors are recorded
    Run();
    // s = (350 - 2*25)/2 = 150: anchors at 25, 175, 325.
    EXPECT_FLOAT_EQ(m->derived.anchorSpacingPerProfile[1], 150);
    EXPECT_FLOAT_EQ(m->design.results.anchorX[3][1], 325);
    EXPECT_EQ(m->design.results.anchorMaxTension[1], 2); // the load stands over anchor 2
    EXPECT_EQ(m->design.results.anchorMaxShearY[1], 2);
    EXPECT_EQ(m->design.results.loadComponentCase, 2); // N and V_y
}

TEST(ClassifyLoadComponents, Cases) {
    struct Case {
        float n, vy, vx;
        int c;
    };
    const Case cases[] = {{1, 1, 1, 1}, {1, 1, 0, 2},  {1, 0, -1, 3}, {0, -1, 1, 4},
                          {1, 0, 0, 5}, {-1, 1, 0, 6}, {0, 0, 1, 7},  {-5, 0, 0, 8}};
    for (const Case& c : cases) {
        auto m = NewModel();
        m->input.loadNEdPerProfile[2][1] = c.n;
        m->input.loadNEdPerProfile[3][1] = 9; // a profile not evaluated does not count
        m->input.loadVyEd[1] = c.vy;
        m->input.loadVxEd[1] = c.vx;
        bool evaluated[11] = {};
        evaluated[2] = true;
        EXPECT_EQ(ClassifyLoadComponents(m->input, evaluated), c.c);
    }
}

// Bracket with "auto": a failing bolt restarts the profile with the next size until one passes or
// the largest is reached. 28/15, M8..M12, 8.8: tension 30 kN fails M8 (30/18.6) and M10 (30/24.33);
// 20 kN passes M12 (20/28.8 = 0.694).
TEST_F(DriverTest, BracketBoltRestart) {
    struct Case {
        float n1, n2, n3;
        int restarts;
    };
    const Case cases[] = {{30, 30, 20, 3}, {40, 40, 40, 3}, {5, 30, 30, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n1);
        Fresh();
        m->input.bracketVariant = 1;
        m->input.loadVyEd[1] = 0;
        m->design.results.bracketBoltForces[1][1] = c.n1;
        m->design.results.bracketBoltForces[2][1] = c.n2;
        m->design.results.bracketBoltForces[3][1] = c.n3;
        Range(40, 45);
        Run();
        EXPECT_EQ(env->calls.front(), "BracketAnalysis");
        EXPECT_EQ(env->slidingRangeProfiles.size(), static_cast<size_t>(c.restarts));
        const int size = c.restarts;
        EXPECT_EQ(m->input.boltSizePerProfile[1], size);
        EXPECT_FLOAT_EQ(m->input.loadNEdPerProfile[1][1], m->design.results.bracketBoltForces[size][1]);
        for (auto [p, s] : env->stepBoltSizes)
            EXPECT_EQ(s, size);
        EXPECT_EQ(env->stepPositions.size(), 7u); // 40..45 and the recomputation
        // Each restart centres the range on the user's load position.
        for (float x : env->slidingRangeLoadX1)
            EXPECT_FLOAT_EQ(x, 100);
    }
}

// A bracket loaded only in tension is classified after the bolt tensions of the sizes being
// evaluated are in place (classified before, the loads would hold no tension yet: case 8, nothing designed).
TEST_F(DriverTest, BracketTensionOnlyIsDesigned) {
    m->input.bracketVariant = 1;
    for (int p = 1; p <= 10; ++p)
        m->input.loadNEdPerProfile[p][1] = 0;
    m->input.loadVyEd[1] = 0;
    for (int size = 1; size <= 7; ++size)
        m->design.results.bracketBoltForces[size][1] = 5;
    Range(50, 52);
    Run();
    EXPECT_EQ(m->design.results.loadComponentCase, 5);
    EXPECT_EQ(env->stepPositions.size(), 4u);
    EXPECT_GT(m->design.results.betaN4PerLoad[1][1], 0);
}

// Under fire the bolt size is fixed (M12 on 28/15): a bracket's loads take that size's bolt tensions,
// not those of the size the bolt list would start from (the tensions differ per size).
TEST_F(DriverTest, BracketUnderFireTakesTheTensionsOfTheFireBoltSize) {
    m->input.bracketVariant = 1;
    m->input.fireDesignEnabled = 1;
    m->input.loadVyEd[1] = 0;
    for (int size = 1; size <= 7; ++size)
        m->design.results.bracketBoltForces[size][1] =
            static_cast<float>(size); // 1 kN for M8 .. 7 kN for M30
    Range(50, 52);
    Run();
    EXPECT_EQ(m->input.boltSizePerProfile[1], 3);
    EXPECT_FLOAT_EQ(m->input.loadNEdPerProfile[1][1], 3.0f); // the M12 row
}

// A user-chosen size on a single profile is used unchanged, also outside the automatic range.
TEST_F(DriverTest, FixedUserBoltSizeSingleProfile) {
    m->input.profileIndex = 7;
    env->profileItem = 7;
    env->minSize[7] = 4; // double-serrated bolts start at M16
    env->boltItem = 3;   // M12
    m->input.channelLength = 300;
    m->input.loadX[1] = 150;
    Range(150, 150);
    Run();
    EXPECT_EQ(m->input.boltSizePerProfile[7], 3);
    EXPECT_EQ(m->design.results.boltSizeFixed, 1);
    EXPECT_NEAR(m->design.results.betaN4PerLoad[1][7], 4 / (61.9f / 1.5f), 1e-4); // M12 on 40/22
}

// All channels with M20 chosen: each profile starts from the list's size clamped into its own range
// (no profile's check changes the
// sizes the others start from, so none of them falls back to its smallest size).
TEST_F(DriverTest, ChosenBoltSizePerProfileFromTheList) {
    env->profileItem = 0;
    env->boltItem = 5;
    m->input.channelLength = 300;
    m->input.loadX[1] = 150;
    Range(150, 150);
    Run();
    //                        p1 p2 p3 p4 p5 p6 p7 p8 p9
    const int expected[10] = {0, 3, 4, 4, 5, 5, 5, 4, 5, 5};
    for (auto [p, size] : env->stepBoltSizes)
        EXPECT_EQ(size, expected[p]) << "profile " << p;
    EXPECT_EQ(env->stepBoltSizes.size(), 18u); // nine profiles, one step and the recomputation each
}

// All channels evaluates exactly the profiles the list offers (here the fatigue list: 40/26P, 40/22P,
// 50/30P, 52/34P) and proposes among them, never a
// placeholder of the list.
TEST_F(DriverTest, CandidatesAreTheOfferedProfiles) {
    struct Case {
        std::vector<int> offered;
        std::vector<float> utilisation;
        int proposal;
    };
    const Case cases[] = {
        {{3, 7, 8, 9}, {0, 0, 0, 0.5f, 0, 0, 0, 0.5f, 0.5f, 0.5f, 0}, 3},
        {{3, 7, 8, 9}, {0, 0, 0, 2.0f, 0, 0, 0, 0.9f, 0.5f, 0.5f, 0}, 7},
        {{3, 7, 8, 9}, {0, 0.1f, 0.1f, 2, 0.1f, 0.1f, 0.1f, 2, 2, 2, 0}, 9}, // none passes: the last
        {{1, 2, 3, 4, 5}, {0, 2, 2, 2, 2, 2, 0.1f, 0.1f, 0.1f, 0.1f, 0}, 5}, // CEN/TS galvanised list
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.proposal);
        Fresh();
        env->profileItem = 0;
        for (int p = 1; p <= 10; ++p)
            env->offered[p] = std::find(c.offered.begin(), c.offered.end(), p) != c.offered.end();
        m->input.channelLength = 300;
        m->input.loadX[1] = 150;
        Range(150, 151);
        const std::vector<float> u = c.utilisation;
        env->interaction = [u](Document& model) {
            model.design.results.maxOverallAnchorUtilisation[model.design.results.calcProfile] =
                u[model.design.results.calcProfile];
            model.design.results.utilisationPerProfile[model.design.results.calcProfile] =
                u[model.design.results.calcProfile];
        };
        Run();
        EXPECT_EQ(env->slidingRangeProfiles, c.offered);
        EXPECT_EQ(m->design.results.autoChosenProfile, c.proposal);
        EXPECT_EQ(m->input.profileIndex, c.proposal);
        EXPECT_FLOAT_EQ(m->input.loadX[1], 150); // at the proposal's governing position
    }
}

// All channels proposes the lowest-numbered profile within the allowed utilisation that fits the
// member and the ticked edges by its own values (its own c_min in force, its own anchor length below
// the channel); where none does, the lowest within the utilisation, else the last. With c1,1 = 100 a
// c_min of 150 fails the edge; a member of 94 + head(49/30) thickness holds 40/22 (h_ef 76) and 50/30
// (h_ef 94) but not 54/33 (155), 72/49 (179) or 52/34 (156).
TEST_F(DriverTest, TheProposalFitsTheMemberAndItsEdges) {
    struct Case {
        const char* name;
        std::vector<float> utilisation; // by profile 0..10
        std::vector<int> edgeTooClose;  // profiles whose c_min is 150
        bool thinMember;
        int proposal;
    };
    const Case cases[] = {
        {"28/15 below its edge", {0, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0}, {1}, false, 2},
        {"the first within the loads below its edge",
         {0, 2, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0},
         {2},
         false,
         3},
        {"49/30 below its edge, the next too deep for the member",
         {0, 2, 2, 2, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0},
         {4},
         true,
         7},
        // none fits: the lowest within the allowed utilisation, as without the geometry
        {"every profile within the loads below its edge",
         {0, 2, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0},
         {1, 2, 3, 4, 5, 6, 7, 8, 9},
         false,
         2},
        {"none within the loads", {0, 2, 2, 2, 2, 2, 2, 2, 2, 2, 0}, {}, false, 9},
        {"every profile fits", {0, 2, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0}, {}, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        env->profileItem = 0;
        m->input.channelLength = 300;
        m->input.loadX[1] = 150;
        m->input.choices.edgeC11Ticked = 1;
        m->input.edgeC11MinOverrideEnabled = 0;
        m->input.edgeDistanceC11 = 100;
        for (int p = 1; p <= 10; ++p)
            m->derived.cMinPerProfile[p] =
                std::find(c.edgeTooClose.begin(), c.edgeTooClose.end(), p) != c.edgeTooClose.end() ? 150 : 50;
        // three anchors on L 300 stand 125 apart (115 on 54/33, 72/49, 52/34), within every profile's
        // spacing limits
        for (int p = 1; p <= 10; ++p)
            m->input.anchorCountPerProfile[p] = 3;
        m->input.memberThickness =
            c.thinMember ? m->design.calc.hefPerProfile[4] + m->catalog.anchorHeadThicknessPerProfile[4]
                         : 1000;
        Range(150, 151);
        const std::vector<float> u = c.utilisation;
        env->interaction = [u](Document& model) {
            model.design.results.maxOverallAnchorUtilisation[model.design.results.calcProfile] =
                u[model.design.results.calcProfile];
            model.design.results.utilisationPerProfile[model.design.results.calcProfile] =
                u[model.design.results.calcProfile];
        };
        Run();
        EXPECT_EQ(m->design.results.autoChosenProfile, c.proposal);
        EXPECT_EQ(m->input.profileIndex, c.proposal);
    }
}

// The profile evaluated is the one the list shows (the option lists select item 3 for Plus, fatigue
// and Z41/22 without setting the selected profile).
TEST_F(DriverTest, EvaluatedProfileIsTheOneShown) {
    m->input.profileIndex = 1;
    env->profileItem = 3;
    m->input.channelLength = 300;
    m->input.loadX[1] = 150;
    Range(150, 150);
    Run();
    EXPECT_EQ(m->input.profileIndex, 3);
    EXPECT_EQ(env->slidingRangeProfiles, std::vector<int>{3});
}

// The displacement window of every profile is centred on the user's load position (not on the governing
// position the previous profile left in the loads).
TEST_F(DriverTest, SlidingRangeCentredOnUserLoads) {
    env->profileItem = 0;
    m->input.channelLength = 300;
    m->input.loadX[1] = 120;
    env->slidingRange = [](Document& model, int p) { // x1 +- 10
        model.derived.slidingRangeStart[p] = model.input.loadX[1] - 10;
        model.derived.slidingRangeEnd[p] = model.input.loadX[1] + 10;
    };
    // Utilisation growing along the channel: the last step governs (130).
    env->interaction = [](Document& model) {
        model.design.results.maxOverallAnchorUtilisation[model.design.results.calcProfile] =
            model.design.results.scanLoadX[1] / 1000;
    };
    Run();
    ASSERT_EQ(env->slidingRangeLoadX1.size(), 9u);
    for (float x : env->slidingRangeLoadX1)
        EXPECT_FLOAT_EQ(x, 120);
    for (int p = 1; p <= 9; ++p)
        EXPECT_FLOAT_EQ(m->design.results.governingLoadX[p], 130);
}

// No load component with all channels: nothing is designed, the selected profile stays (it never
// becomes 0), results stay reset, the loads stay where the user put them.
TEST_F(DriverTest, NothingToDesignKeepsTheSelection) {
    env->profileItem = 0;
    m->input.profileIndex = 4;
    for (int p = 1; p <= 10; ++p)
        m->input.loadNEdPerProfile[p][1] = -3; // compression only
    m->input.loadVyEd[1] = 0;
    m->design.results.utilisationPerProfile[2] = 0.8f;
    Run();
    EXPECT_EQ(m->design.results.loadComponentCase, 8);
    EXPECT_EQ(m->input.profileIndex, 4);
    EXPECT_TRUE(env->stepPositions.empty());
    EXPECT_FLOAT_EQ(m->design.results.utilisationPerProfile[2], 0);
    EXPECT_FLOAT_EQ(m->design.results.overallUtilisationPerAnchor[2][1], -1000000);
    EXPECT_FLOAT_EQ(m->input.loadX[1], 100);
    EXPECT_EQ(m->design.results.hasValidResults, 1);
}

// Without any load component the anchors are still laid out and the bolt still has its grade: the
// reports list the anchor positions and name the bolt with its grade. L = 150, edge distance e = 25,
// two anchors: s = (150 - 2*25)/1 = 100, so x = 25 and 125. Cases: every load zero, and a load that
// only presses (N < 0, as a bracket whose load presses the plate); galvanised bolts (material 0)
// are 8.8 (grade index 2), stainless ones (material 2) A4-70 (grade index 4).
TEST_F(DriverTest, AnchorsLaidOutWithoutALoadComponent) {
    const struct {
        float n;
        int material, gradeIndex;
    } cases[] = {{0.0f, 0, 2}, {-0.05f, 0, 2}, {0.0f, 2, 4}};
    for (const auto& c : cases) {
        const float n = c.n;
        SCOPED_TRACE(testing::Message() << "N " << n << ", material " << c.material);
        Fresh();
        m->input.boltGrade = c.material;
        for (int p = 1; p <= 10; ++p)
            m->input.loadNEdPerProfile[p][1] = n;
        m->input.loadVyEd[1] = 0;
        m->input.loadVxEd[1] = 0;
        Run();
        ASSERT_EQ(m->design.results.loadComponentCase, 8);
        EXPECT_FLOAT_EQ(m->design.results.anchorX[1][1], 25);
        EXPECT_FLOAT_EQ(m->design.results.anchorX[2][1], 125);
        EXPECT_FLOAT_EQ(m->derived.anchorSpacingPerProfile[1], 100);
        EXPECT_EQ(m->design.results.boltGradeIndexPerProfile[m->input.profileIndex], c.gradeIndex);
        EXPECT_TRUE(env->stepPositions.empty()); // still nothing designed
    }
}

// The run and the finish open no window and redraw nothing; the bracket analysis is the run's one
// call out. The finish, after the user's pick, fits the edge distances to the calculated edge
// reinforcement (without the edge C1,2), sets the valid-results flag and returns the leg lengths
// of the reinforcement that is on, for the screen to show.
TEST_F(DriverTest, FinishSteps) {
    struct Case {
        int tension, edgeKind, c12, bracket;
        std::vector<std::string> runCalls, finishCalls;
    };
    const Case cases[] = {
        {0, 0, 0, 0, {}, {}},
        {1, 3, 0, 0, {}, {"FitEdges1"}},
        {0, 3, 1, 1, {"BracketAnalysis"}, {}},
    };
    for (const Case& c : cases) {
        Fresh();
        m->input.tensionReinforcementEnabled = c.tension;
        m->input.edgeReinforcementKind = c.edgeKind;
        m->input.edgeC12Present = c.c12;
        m->input.bracketVariant = c.bracket;
        m->design.results.bracketBoltForces[1][1] = 4;
        Range(60, 62);
        const DesignOutcome outcome = DesignOn(*m, *env);
        EXPECT_EQ(env->calls, c.runCalls);
        EXPECT_EQ(m->design.results.hasValidResults, 0);
        env->calls.clear();
        const FinishedDesign finished = FinishOn(*m, outcome, *env);
        EXPECT_EQ(env->calls, c.finishCalls);
        // The leg lengths the reinforcement verification left for the shown profile.
        const int shown = m->input.profileIndex;
        EXPECT_EQ(ShownLength(finished.tensionLegLength),
                  c.tension ? std::to_string(std::lround(m->input.tensionLegLengths[shown])) : "");
        EXPECT_EQ(ShownLength(finished.shearLegLength),
                  c.edgeKind == 3 ? std::to_string(std::lround(m->input.shearLegLengths[shown])) : "");
        EXPECT_EQ(m->design.results.hasValidResults, 1);
    }
}

// The finish takes the user's pick: the loads stand where the picked profile governs, and the
// leg length written back is the picked profile's.
TEST_F(DriverTest, FinishFollowsThePickedProfile) {
    env->profileItem = 0; // every channel
    m->input.tensionReinforcementEnabled = 1;
    // A range of its own per profile, so that each profile governs at another position.
    env->slidingRange = [](Document& model, int p) {
        model.derived.slidingRangeStart[p] = 40.0f + 5.0f * static_cast<float>(p);
        model.derived.slidingRangeEnd[p] = model.derived.slidingRangeStart[p] + 1.0f;
    };
    const DesignOutcome outcome = DesignOn(*m, *env);
    ASSERT_TRUE(outcome.scanned);
    const int picked = outcome.proposedProfile == 2 ? 3 : 2;
    m->input.profileIndex = picked; // the results window's choice
    m->input.tensionLegLengths[picked] = 321.0f;
    const FinishedDesign finished = FinishOn(*m, outcome, *env);
    ASSERT_NE(m->design.results.governingLoadX[picked],
              m->design.results.governingLoadX[outcome.proposedProfile]);
    EXPECT_FLOAT_EQ(m->input.loadX[1], m->design.results.governingLoadX[picked]);
    EXPECT_EQ(ShownLength(finished.tensionLegLength), "321");
}

// The channel bending moment computed once per pass equals the moment of the loads as they stand at
// every step and at the recomputation.
TEST_F(DriverTest, ChannelBendingOncePerPassMatchesEveryStep) {
    struct Case {
        int arrangement;
        int count;
        float spacing;
    };
    const Case cases[] = {{3, 3, 40}, {2, 2, 60}, {4, 3, 0}, {1, 2, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arrangement);
        Fresh();
        m->input.channelLength = 450;
        m->input.anchorCountPerProfile[1] = 3;
        m->input.loadArrangement = c.arrangement;
        m->input.loadCount = c.count;
        m->input.loadSpacing = c.spacing;
        m->input.loadX[1] = 60;
        m->input.loadX[2] = c.arrangement == 4 ? 85 : 200;
        m->input.loadX[3] = 170;
        for (int j = 1; j <= 3; ++j)
            m->input.loadNEdPerProfile[1][j] = 2.0f + j;
        Range(60, 120);
        int steps = 0;
        env->interaction = [&steps](Document& model) {
            const int p = model.design.results.calcProfile;
            EXPECT_FLOAT_EQ(model.design.results.mEdChannelPerProfile[p], ChannelBendingMoment(model, p));
            ++steps;
        };
        Run();
        EXPECT_EQ(steps, 62);
        EXPECT_GT(m->design.results.mEdChannelPerProfile[1], 0);
    }
}

// A channel with more anchors than the per-anchor arrays hold is refused, never written past slot 50.
TEST_F(DriverTest, TooManyAnchorsRefused) {
    m->input.anchorCountPerProfile[1] = 51;
    Range(60, 60);
    EXPECT_THROW(Run(), std::logic_error);
    Fresh();
    m->input.profileIndex = 11;
    env->profileItem = -1;
    EXPECT_THROW(Run(), std::logic_error);
}
