// The analysis on the project model: inputs read, results written, hooks driven in order.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bracket/BracketModelAdapter.h"
#include "model/Document.h"
#include "model/InitialState.h"

using namespace bracket;

namespace {

// Records every hook call together with the model state it sees.
struct RecordingHooks : BracketAnalysisHooks {
    explicit RecordingHooks(const Document& m) : model(m) {}
    const Document& model;
    std::vector<std::string> calls;
    int loadTypeItem = -1;
    float bracketBSeenByChecks = -1;
    int loadCountSeenByChecks = -1;
    int arrangementSeenByChecks = -1;
    int outlineSize = 0;
    std::vector<OutlinePoint> outline;

    void selectLoadType(int item) override {
        calls.push_back("loadType");
        loadTypeItem = item;
    }
    void runInputChecks() override {
        calls.push_back("checks");
        bracketBSeenByChecks = model.input.bracketB;
        loadCountSeenByChecks = model.input.loadCount;
        arrangementSeenByChecks = model.input.loadArrangement;
    }
    void DrawCompressionZoneOutline(int size, const std::vector<OutlinePoint>& pts) override {
        calls.push_back("outline");
        outlineSize = size;
        outline = pts;
    }
};

class BracketAdapter : public testing::Test {
protected:
    std::unique_ptr<Document> model = std::make_unique<Document>();
    Document& m = *model;
    void SetUp() override {
        InitialiseProjectData(m, nullptr);
        // The default bracket on the slab top: plate 200 wide, bolts at 50 and 150, a_r1 35, a_r2 140;
        // a 1000 mm channel in a member with all four edges 300 mm away.
        m.input.bracketVariant = 1;
        m.input.channelLength = 1000;
        m.input.edgeDistanceC11 = m.input.edgeDistanceC12 = m.input.edgeDistanceC21 =
            m.input.edgeDistanceC22 = 300;
        m.input.edgeC11Present = m.input.edgeC12Present = m.input.edgeC21Present = m.input.edgeC22Present = 1;
        m.input.loadCount = 1;
        m.input.loadArrangement = 1;
    }
};

} // namespace

TEST_F(BracketAdapter, WritesTheResultsIntoTheModel) {
    ASSERT_EQ(m.input.bracketB, 200.0f);
    ASSERT_EQ(m.input.bracketBoltCount, 2);
    m.design.results.bracketBoltForces[1][3] = 7; // slots above n_b keep their values
    m.input.loadVyEd[3] = 9;
    m.input.bracketNd = 0;
    m.input.bracketVyd = 10;
    m.input.bracketAz = 0;
    m.input.edgeDistanceC12 = 20; // d_T = min(20, 35)
    RecordingHooks hooks(m);
    const BracketAnalysisResult r = ComputeBracketBoltForces(m, &hooks);
    ASSERT_TRUE(r.computed);
    EXPECT_EQ(m.input.loadCount, 2);
    EXPECT_EQ(m.input.loadArrangement, 2); // equal bolts, centred load
    EXPECT_FLOAT_EQ(m.input.loadVyEd[1], 5);
    EXPECT_FLOAT_EQ(m.input.loadVyEd[2], 5);
    EXPECT_EQ(m.input.loadVyEd[3], 9);
    EXPECT_EQ(m.design.results.bracketBoltForces[1][3], 7);
    EXPECT_FLOAT_EQ(m.design.results.bracketBearingWidth, 160); // 140 + 20
    EXPECT_FLOAT_EQ(m.design.results.bracketOverhangC11, 0);
    EXPECT_FLOAT_EQ(m.design.results.bracketAxUsed, 100);
    EXPECT_FLOAT_EQ(m.design.results.bracketAyUsed, 0);
    for (int size = 1; size <= 7; ++size) {
        EXPECT_EQ(m.design.results.bracketBoltForces[size][1], r.bracketBoltForces[size][1]);
        EXPECT_EQ(m.design.results.bracketConcreteStress[size], r.bracketConcreteStress[size]);
        EXPECT_EQ(m.design.results.bracketCornerValues[size], r.bracketCornerValues[size]);
    }
    EXPECT_EQ(hooks.loadTypeItem, 1);
    EXPECT_EQ(hooks.calls, std::vector<std::string>{"loadType"}); // no concrete stress, no outline
    EXPECT_EQ(m.input.bracketB, 200.0f);
}

TEST_F(BracketAdapter, InputChecksRunOnPositiveShearAlongAfterTheResultsAreStored) {
    // The plate reaches 30 mm beyond the member's c2,1 end (variant 3 at x = -80, c2,1 = 50): the
    // contact length is 170 but the checks see the user's plate width 200, and the new load count
    // and arrangement.
    m.input.bracketVariant = 3;
    m.input.bracketX = -80;
    m.input.edgeDistanceC21 = 50;
    m.input.bracketVxd = 3;
    RecordingHooks hooks(m);
    m.input.boltSizePerProfile[m.input.profileIndex] = 0; // no outline
    ComputeBracketBoltForces(m, &hooks);
    ASSERT_EQ(hooks.calls.size(), 2u);
    EXPECT_EQ(hooks.calls[0], "loadType");
    EXPECT_EQ(hooks.calls[1], "checks");
    EXPECT_EQ(hooks.bracketBSeenByChecks, 200.0f);
    EXPECT_EQ(hooks.loadCountSeenByChecks, 2);
    EXPECT_EQ(hooks.arrangementSeenByChecks, 4);
    EXPECT_EQ(m.input.bracketB, 200.0f);

    // A negative shear along the channel does not run them.
    m.input.bracketVxd = -3;
    RecordingHooks quiet(m);
    ComputeBracketBoltForces(m, &quiet);
    EXPECT_EQ(quiet.calls, std::vector<std::string>{"loadType"});
}

TEST_F(BracketAdapter, OutlineOfTheSelectedProfilesBoltSize) {
    // Default loads (N_d = 4 kN pressing at the plate edge, a_z = 35): the plate bears in part.
    m.input.profileIndex = 2;
    m.input.boltSizePerProfile[2] = 4; // M16
    RecordingHooks hooks(m);
    const BracketAnalysisResult r = ComputeBracketBoltForces(m, &hooks);
    ASSERT_LT(m.design.results.bracketConcreteStress[4], 0.0f);
    EXPECT_EQ(hooks.outlineSize, 4);
    EXPECT_EQ(hooks.outline.size(), CompressionZoneOutline(r, 4).size());
    ASSERT_FALSE(hooks.outline.empty());
    EXPECT_DOUBLE_EQ(hooks.outline.front().x, hooks.outline.back().x); // closed

    // No bolt size chosen for the selected profile: nothing is drawn.
    m.input.boltSizePerProfile[2] = 0;
    RecordingHooks none(m);
    ComputeBracketBoltForces(m, &none);
    EXPECT_EQ(none.outlineSize, 0);
}

TEST_F(BracketAdapter, PlateOffTheMemberIsListedAndStoresNothing) {
    m.input.bracketVariant = 3;
    m.input.bracketX = -300;
    m.input.edgeDistanceC21 = 50;
    m.design.results.bracketBoltForces[1][1] = 3;
    m.design.results.bracketCornerValues[2][3] = -1;
    RecordingHooks hooks(m);
    const BracketAnalysisResult r = ComputeBracketBoltForces(m, &hooks);
    EXPECT_FALSE(r.computed);
    EXPECT_EQ(hooks.calls, std::vector<std::string>{"checks"});
    EXPECT_EQ(m.design.results.bracketBoltForces[1][1], 3);      // nothing computed from it
    EXPECT_EQ(m.design.results.bracketCornerValues[2][3], 0.0f); // the outline is cleared at every run
    EXPECT_EQ(m.input.loadCount, 1);
    EXPECT_EQ(CheckBracketInputs(m), std::vector<BracketInputError>{BracketInputError::PlateNotOnMember});

    m.input.bracketVariant = 0; // no bracket, nothing to check
    EXPECT_TRUE(CheckBracketInputs(m).empty());
}

TEST_F(BracketAdapter, RunsWithoutHooks) {
    m.input.bracketVxd = 2;
    const BracketAnalysisResult r = ComputeBracketBoltForces(m, nullptr);
    EXPECT_TRUE(r.computed);
    EXPECT_EQ(m.input.loadCount, 2);
}

TEST_F(BracketAdapter, NotConvergedFlagPerBoltSize) {
    // The bracket whose M12 iteration stops on an unbalanced state (see the analysis tests): flag 1
    // for size 3 only; slot 0 is not used.
    m.input.bracketB = 246;
    m.input.bracketBoltX[1] = 64;
    m.input.bracketBoltX[2] = 160;
    m.input.bracketAr1 = 142;
    m.input.bracketAr2 = 104;
    m.input.bracketAx = 23;
    m.input.bracketAz = 42;
    m.input.bracketNd = 24;
    m.input.bracketVyd = -9.6f;
    m.input.bracketVxd = -2.5f;
    m.design.results.bracketNotConverged[0] = 5;
    ComputeBracketBoltForces(m, nullptr);
    EXPECT_EQ(m.design.results.bracketNotConverged, (std::array<int32_t, 8>{5, 0, 0, 1, 0, 0, 0, 0}));

    // A run that computes nothing keeps them together with the forces they describe.
    const auto forces = m.design.results.bracketBoltForces;
    m.input.bracketVariant = 3;
    m.input.bracketX = -300;
    m.input.edgeDistanceC21 = 50;
    ComputeBracketBoltForces(m, nullptr);
    EXPECT_EQ(m.design.results.bracketBoltForces, forces);
    EXPECT_EQ(m.design.results.bracketNotConverged[3], 1);

    // The next computed run writes every size again.
    m.input.bracketVariant = 1;
    m.input.bracketNd = 4;
    m.input.bracketVyd = m.input.bracketVxd = 0;
    ComputeBracketBoltForces(m, nullptr);
    EXPECT_EQ(m.design.results.bracketNotConverged, (std::array<int32_t, 8>{5, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(BracketAdapter, SymmetricBracketUnderTensionClassification) {
    // Records how the default bracket (bolts at 50 and 150 on the 200 mm plate, load on the centre
    // line at a_x = 100) is classified under N_d = -20 kN, i.e. a pull of 20 kN at the outer edge
    // line. Its section is symmetric about the centre line: X_c = 0 and I_xoyo = 0, so the principal
    // axis slope is taken as 1000000, an axis 1e-6 rad off the true right angle.
    // Every size: band along the top edge (case 5), both bolts in tension, flag clear. The band's
    // depth is the same at both ends and the two bolts carry the same force up to the tilt of the
    // axis, which for M8 leaves corners 1 and 2 unequal in the third decimal.
    m.input.bracketNd = -20;
    ComputeBracketBoltForces(m, nullptr);
    for (int size = 1; size <= 7; ++size) {
        SCOPED_TRACE(size);
        const auto& row = m.design.results.bracketCornerValues[size];
        EXPECT_EQ(m.design.results.bracketNotConverged[size], 0);
        // Corners 1 (element 3) and 2 (element 5) compressed, 3 and 4 lifted (stored as 0); the zero
        // line cuts the left (element 2) and right (element 6) edges only.
        EXPECT_LT(row[3], 0.0f);
        EXPECT_LT(row[5], 0.0f);
        EXPECT_EQ(row[1], 0.0f);
        EXPECT_EQ(row[7], 0.0f);
        EXPECT_GT(row[2], 0.0f);
        EXPECT_GT(row[6], 0.0f);
        EXPECT_EQ(row[4], 0.0f);
        EXPECT_EQ(row[8], 0.0f);
        EXPECT_NEAR(row[2], row[6], 0.01);
        EXPECT_NEAR(row[3], row[5], 0.005);
        EXPECT_GT(m.design.results.bracketBoltForces[size][1], 0.0f);
        EXPECT_NEAR(m.design.results.bracketBoltForces[size][1], m.design.results.bracketBoltForces[size][2],
                    0.001);
    }
    EXPECT_NE(m.design.results.bracketCornerValues[1][3], m.design.results.bracketCornerValues[1][5]);
}

// Equal bolt forces within 1e-4 kN or within 1e-4 of the larger force. The default bracket under
// N_d = -20 kN and V_yd = 10 kN is symmetric about its centre line; its iteration leaves the M8
// bolts at about 48.8524 and 48.8522 kN (2e-4 kN apart, 4e-6 of the force): a load pair. With the
// load 50 mm off the centre line (a_x = 150) the plate tilts towards one bolt and V_yd twists the
// bolt group: the bolts differ by far more than the tolerance and stay arbitrary loads.
TEST_F(BracketAdapter, EqualBoltForcesWithinAPartOfTheForce) {
    struct Case {
        const char* what;
        float ax;
        int arrangement;
    };
    for (const Case& c : {Case{"centred", 100, 2}, Case{"eccentric", 150, 4}}) {
        SCOPED_TRACE(c.what);
        InitialiseProjectData(m, nullptr);
        SetUp();
        m.input.bracketNd = -20;
        m.input.bracketVyd = 10;
        m.input.bracketAx = c.ax;
        ComputeBracketBoltForces(m, nullptr);
        if (c.arrangement == 2) {
            // the forces are not equal to the digit: only the relative part makes them a pair
            EXPECT_GT(std::fabs(m.design.results.bracketBoltForces[1][1] -
                                m.design.results.bracketBoltForces[1][2]),
                      1e-4f);
            EXPECT_NEAR(m.design.results.bracketBoltForces[1][1], m.design.results.bracketBoltForces[1][2],
                        1e-4f * m.design.results.bracketBoltForces[1][1]);
        }
        EXPECT_EQ(m.input.loadArrangement, c.arrangement);
    }
}

// The adapter keeps the last analysis while the inputs stay the same. Each change of an input the
// analysis reads, made after a run and undone again, gives what a fresh analysis of the changed
// inputs gives and then the first result again: nothing kept stands in for other inputs.
TEST_F(BracketAdapter, AKeptAnalysisNeverStandsInForOtherInputs) {
    m.input.bracketNd = -20;
    m.input.bracketVyd = 5;
    m.input.bracketAz = 35;
    struct Change {
        const char* name;
        std::function<void(Document&)> make;
    };
    const Change changes[] = {
        {"load N", [](Document& d) { d.input.bracketNd = -25; }},
        {"shear V_x", [](Document& d) { d.input.bracketVxd = 3; }},
        {"plate width", [](Document& d) { d.input.bracketB = 260; }},
        {"bolt position", [](Document& d) { d.input.bracketBoltX[2] = 140; }},
        {"edge distance C1,2", [](Document& d) { d.input.edgeDistanceC12 = 20; }},
        {"concrete class", [](Document& d) { d.input.concreteClassIndex = 9; }},
        {"distance a_r1", [](Document& d) { d.input.bracketAr1 = 60; }},
        {"shear V_y", [](Document& d) { d.input.bracketVyd = 8; }},
    };
    const BracketAnalysisResult before = ComputeBracketBoltForces(m, nullptr);
    ASSERT_TRUE(before.computed);
    const Document start = m;
    for (const Change& c : changes) {
        SCOPED_TRACE(c.name);
        m = start;
        c.make(m);
        const BracketAnalysisResult fresh = AnalyseBracket(BracketInputFromModel(m));
        // the change matters: a result kept from before it would show
        EXPECT_TRUE(fresh.bracketBoltForces != before.bracketBoltForces ||
                    fresh.bracketCornerValues != before.bracketCornerValues ||
                    fresh.loadVxEd != before.loadVxEd || fresh.plateLength != before.plateLength);
        const BracketAnalysisResult changed = ComputeBracketBoltForces(m, nullptr);
        EXPECT_EQ(changed.bracketBoltForces, fresh.bracketBoltForces);
        EXPECT_EQ(changed.bracketCornerValues, fresh.bracketCornerValues);
        EXPECT_EQ(changed.loadVxEd, fresh.loadVxEd);
        EXPECT_EQ(changed.plateLength, fresh.plateLength);
        m = start;
        const BracketAnalysisResult again = ComputeBracketBoltForces(m, nullptr);
        EXPECT_EQ(again.bracketBoltForces, before.bracketBoltForces);
        EXPECT_EQ(again.bracketCornerValues, before.bracketCornerValues);
        EXPECT_EQ(again.loadVxEd, before.loadVxEd);
    }
}
