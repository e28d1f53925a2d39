/*
 * Pins down the state of a new project: InitialiseProjectData fills a Document, and the tests
 * compare its members with literal defaults. The reset tests start from documents that were marked
 * or edited first, which separates the members a reset overwrites from those it leaves alone. The
 * window is reached only through an InitialStateControls pointer, which is null except in the one
 * test that records the calls made on it. The remaining tests cover the starting layout of
 * DrawingState, which is held apart from Document, and SetConcreteEdgeFactors, which has to run
 * after the inputs it depends on are set.
 */
#include <gtest/gtest.h>

#include "model/Document.h"
#include "model/DrawingState.h"
#include "model/InitialState.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// Each TEST_F gets its own Document, reset exactly once, and only reads it. Tests that need a
// document before its first reset are in the suite InitialStateReset, since googletest does not
// let a plain TEST share a suite name with a fixture.
class InitialState : public ::testing::Test {
protected:
    // The null controls make this the headless path: the document must be filled completely
    // without a window to write to.
    void SetUp() override { InitialiseProjectData(model, nullptr); }
    Document model;
};

// One row of a defaults table. Both values are widened to double so that integer flags and float
// members fit the same table. An expected value that binary cannot hold exactly therefore needs
// the f suffix when the member is a float: 2.1f widens to the same double as the stored float,
// while plain 2.1 would miss by far more than EXPECT_DOUBLE_EQ tolerates.
struct Scalar {
    const char* name;
    double actual;
    double expected;
};
// Expands to a Scalar whose name is the member path as text, so a failure prints for example
// input.fckCube. It reads from a variable called m, so a test using it must have a Document of
// that name in scope.
#define SCALAR(member, expected)                                                                             \
    Scalar {                                                                                                 \
#member, static_cast < double>(m.member), expected                                                   \
    }

// A new project: one load of 4 kN design tension and 3 kN shear across at x = 100 on a 150 mm 28/15
// channel with two anchors, M12, C30/37 cracked 240 mm thick, no edges, no bracket, no results.
TEST_F(InitialState, DefaultDesignInputs) {
    const Document& m = model;
    const Scalar cases[] = {
        SCALAR(input.designRule, 1),
        SCALAR(input.channelMaterial, 1),
        SCALAR(input.profileIndex, 1),
        SCALAR(input.profilesToEvaluate, 1),
        SCALAR(design.results.autoChosenProfile, 0),
        SCALAR(derived.profileGroup, 1),
        SCALAR(input.channelLength, 150),
        SCALAR(input.boltGrade, 1),
        SCALAR(input.plusChannelEnabled, 0),
        SCALAR(input.userHefEnabled, 0),
        SCALAR(input.userConcreteStrengthEnabled, 0),
        SCALAR(input.maxKcrVEnabled, 0),
        SCALAR(input.slottedHoleEnabled, 0),
        SCALAR(input.compressionPointGiven, 0),
        SCALAR(input.displacementRangeEnabled, 0),
        SCALAR(input.fatigueEnabled, 0),
        SCALAR(input.tensionReinforcementEnabled, 0),
        SCALAR(derived.tensionLegTooLong, 0),
        SCALAR(input.calculationOption, 1),
        SCALAR(input.allowedUtilisation, 1.0),
        SCALAR(input.standoffDistance, 0),
        SCALAR(input.fixtureThickness, 10),
        SCALAR(input.restraintFactor, 1.0),
        SCALAR(input.serratedWasherThickness, 5),
        SCALAR(input.slottedHoleLength, 70),
        SCALAR(input.concreteClassIndex, 5),
        SCALAR(input.fckCube, 37),
        SCALAR(input.fck, 30),
        SCALAR(derived.fbdGood, 3),
        SCALAR(derived.fbdPoor, 2.1f),
        SCALAR(derived.psiC, 1.5),
        SCALAR(input.isCrackedConcrete, 1),
        SCALAR(input.memberThickness, 240),
        SCALAR(input.concreteCover, 25),
        SCALAR(input.reinforcementType, 2),
        SCALAR(input.edgeDistanceC11, 150),
        SCALAR(input.edgeDistanceC12, 150),
        SCALAR(input.edgeDistanceC21, 150),
        SCALAR(input.edgeDistanceC22, 150),
        SCALAR(input.edgeC11Present, 0),
        SCALAR(input.edgeC12Present, 0),
        SCALAR(input.edgeC21Present, 0),
        SCALAR(input.edgeC22Present, 0),
        SCALAR(design.results.edgeCheckC11Required, 0),
        SCALAR(design.results.edgeCheckC12Required, 0),
        SCALAR(design.results.edgeCheckC21Required, 0),
        SCALAR(design.results.edgeCheckC22Required, 0),
        SCALAR(input.edgeC11MinOverrideEnabled, 0),
        SCALAR(input.edgeC12MinOverrideEnabled, 0),
        SCALAR(input.edgeC21MinOverrideEnabled, 0),
        SCALAR(input.edgeC22MinOverrideEnabled, 0),
        SCALAR(input.loadArrangement, 1),
        SCALAR(input.loadCount, 1),
        SCALAR(input.loadSpacing, 100),
        SCALAR(input.designLoadsEntered, 1),
        SCALAR(input.gammaG, 1.35f),
        SCALAR(input.gammaQ, 1.5),
        SCALAR(input.gammaFFat, 1.2f),
        SCALAR(input.fatigueCycles, 2000000),
        SCALAR(input.fatigueLoadRange, 0),
        SCALAR(input.fireResistanceClass, 1),
        SCALAR(input.flameDirection, 1),
        SCALAR(input.bracketVariant, 0),
        // Reinforcement scalars.
        SCALAR(input.edgeReinforcementKind, 0),
        SCALAR(input.bondCondition, 1),
        SCALAR(input.reinforcementYieldStrength, 500),
        SCALAR(input.psi1Reinforcement, 0.67f),
        SCALAR(input.tensionAnchorageFactor, 1.0),
        SCALAR(input.reinforcementE1, 30),
        SCALAR(geometry.weldedRebarEdgeOffset, 15),
        SCALAR(geometry.weldedRebarMaxLength, 100),
        SCALAR(geometry.weldedRebarOffset, 12.5),
        // State and display members.
        SCALAR(design.results.hasValidResults, 0),
        SCALAR(design.capacity.storedTableCount, 0),
        SCALAR(design.capacity.tableType, 1),
        SCALAR(design.capacity.tableStepCount, 20),
        SCALAR(geometry.drawingEdgeDistanceLimit, 250),
        SCALAR(geometry.dimExtLineLength, 40),
        SCALAR(geometry.dimDotRadius, 4),
        SCALAR(geometry.loadArrowLength, 50),
        SCALAR(geometry.edgeReinforcementDrawMode, 1),
        SCALAR(geometry.reinforcementDrawOffset, 0),
        SCALAR(geometry.reinforcementDrawGap, 5),
    };
    // EXPECT rather than ASSERT lets the loop go on after a mismatch, so one run lists every
    // default that differs.
    for (const Scalar& c : cases)
        EXPECT_DOUBLE_EQ(c.actual, c.expected) << c.name;
}

TEST_F(InitialState, PerProfileInputsAreTheSameInEverySlot) {
    // The row is held by reference, so the loop reads the model's own arrays and not copies; the
    // model has to outlive the table, which it does as a fixture member.
    struct Case {
        const char* name;
        const PerProfile& row;
        float value;
    };
    const Document& m = model;
    const Case cases[] = {
        {"userHefPerProfile", m.input.userHefPerProfile, 100},
        {"tensionStirrupDiameters", m.input.tensionStirrupDiameters, 6},
        {"tensionStirrupCounts", m.input.tensionStirrupCounts, 1},
        {"tensionStirrupForms", m.input.tensionStirrupForms, 0},
        {"tensionLegLengths", m.input.tensionLegLengths, 180},
        {"tensionLegLengthsUsed", m.derived.tensionLegLengthsUsed, 60},
        {"edgeBarDiameters", m.input.edgeBarDiameters, 12},
        {"edgeStirrupDiameters", m.input.edgeStirrupDiameters, 8},
        {"edgeStirrupSpacings", m.input.edgeStirrupSpacings, 100},
        {"shearLegLengths", m.input.shearLegLengths, 185},
        {"shearLegLengthsUsed", m.derived.shearLegLengthsUsed, 60},
        {"shearStirrupCounts", m.input.shearStirrupCounts, 1},
        {"shearBarDiameters", m.input.shearBarDiameters, 6},
        {"shearBarDiameters2", m.input.shearBarDiameters2, 6},
        {"shearStirrupForms", m.input.shearStirrupForms, 0},
    };
    for (const Case& c : cases) {
        // Profiles are numbered from 1, so slots 1 to 10 carry the value and slot 0 belongs to no
        // profile.
        for (int p = 1; p <= 10; ++p)
            EXPECT_FLOAT_EQ(c.row[p], c.value) << c.name << " p" << p;
        // Slot 0 must stay exactly zero. A fill that started at index 0 would pass the loop above
        // and fail here, for instance with 100 in userHefPerProfile[0].
        EXPECT_EQ(c.row[0], 0.0f) << c.name;
    }
    for (int p = 1; p <= 10; ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(model.input.anchorCountPerProfile[p], 2); // every profile has 2 anchors at L = 150
        EXPECT_EQ(model.input.boltSizePerProfile[p], 3);    // M12
        // The per-profile verdict starts at 1 even though hasValidResults starts at 0, so a 1 here
        // does not by itself mean that a design has been run.
        EXPECT_EQ(model.design.results.designOkPerProfile[p], 1);
    }
}

// With L = 150 the load group slides from the end distance e to L - e; the displacement range is
// (L - 2e)/2: e = 35 for profiles 5, 6, 9, 10 (35..115, 40), e = 25 for the others (25..125, 50).
TEST_F(InitialState, SlidingRangePerProfile) {
    // The three numbers hang together: displacement is half the width of the range, so profile 5
    // gives (115 - 35) / 2 = 40 and profile 1 gives (125 - 25) / 2 = 50. A different default
    // channel length changes the end and displacement columns of all ten rows.
    struct Case {
        int p;
        float start, end, displacement;
    };
    const Case cases[] = {
        {1, 25, 125, 50}, {2, 25, 125, 50}, {3, 25, 125, 50}, {4, 25, 125, 50}, {5, 35, 115, 40},
        {6, 35, 115, 40}, {7, 25, 125, 50}, {8, 25, 125, 50}, {9, 35, 115, 40}, {10, 35, 115, 40},
    };
    // Start and end are read from derived, while the displacement is read from input: the reset
    // has to fill both parts consistently.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.p);
        EXPECT_FLOAT_EQ(model.derived.slidingRangeStart[c.p], c.start);
        EXPECT_FLOAT_EQ(model.derived.slidingRangeEnd[c.p], c.end);
        EXPECT_FLOAT_EQ(model.input.displacementRangePerProfile[c.p], c.displacement);
    }
}

// One load at x = 100 with N_Ed 4 / V_Ed,y 3 (characteristic 3 + 4 / 3 + 4); loads 2 and 3 still hold
// design values (N_Ed 4 in every profile row, V_Ed,y 5) although loadCount is 1.
TEST_F(InitialState, SingleDefaultLoadAndTheSpareDesignValues) {
    EXPECT_EQ(model.input.loadCount, 1);
    EXPECT_FLOAT_EQ(model.input.loadX[1], 100);
    // The position is kept twice, in loadX and in gridLoadX, and the reset must set both to the
    // same value.
    EXPECT_FLOAT_EQ(model.input.gridLoadX[1], 100);
    for (int p = 1; p <= 10; ++p) {
        SCOPED_TRACE(p);
        // The first index is the profile and the second the load. Loads 1 to 3 hold the tension in
        // every profile row, whatever loadCount says.
        for (int j = 1; j <= 3; ++j)
            EXPECT_FLOAT_EQ(model.input.loadNEdPerProfile[p][j], 4) << j;
        // Load 4 is the first one past the preset values, and 50 is the highest load number these
        // tests use; both must be empty.
        EXPECT_EQ(model.input.loadNEdPerProfile[p][4], 0.0f);
        EXPECT_EQ(model.input.loadNEdPerProfile[p][50], 0.0f);
    }
    for (float v : model.input.loadNEdPerProfile[0])
        EXPECT_EQ(v, 0.0f);
    // Shear across the channel has one value per load, without a profile index. Load 1 differs
    // from the spares: 3 against 5.
    EXPECT_FLOAT_EQ(model.input.loadVyEd[1], 3);
    EXPECT_FLOAT_EQ(model.input.loadVyEd[2], 5);
    EXPECT_FLOAT_EQ(model.input.loadVyEd[3], 5);
    EXPECT_EQ(model.input.loadVyEd[4], 0.0f);
    // The characteristic values are defaults of their own and not the source of the design values:
    // with the default factors 1.35 and 1.5 they would give 1.35 * 3 + 1.5 * 4 = 10.05, not the 4
    // stored as design tension.
    EXPECT_FLOAT_EQ(model.input.loadNg[1], 3);
    EXPECT_FLOAT_EQ(model.input.loadNq[1], 4);
    EXPECT_FLOAT_EQ(model.input.loadVyg[1], 3);
    EXPECT_FLOAT_EQ(model.input.loadVyq[1], 4);
    // Loads along x are zero in every element, index 0 included. Going through pointers checks the
    // three arrays in place without copying them.
    for (const PerLoad* zero : {&model.input.loadVxEd, &model.input.loadVxg, &model.input.loadVxq})
        for (float v : *zero)
            EXPECT_EQ(v, 0.0f);
    // Loads 2 and 3 are preset only in their design values; position and characteristic tension of
    // load 2 stay zero.
    EXPECT_EQ(model.input.loadX[2], 0.0f);
    EXPECT_EQ(model.input.loadNg[2], 0.0f);
}

TEST_F(InitialState, BracketAndCapacityTableDefaults) {
    const Document& m = model;
    const Scalar cases[] = {
        SCALAR(input.bracketAr1, 35),
        SCALAR(input.bracketAr2, 140),
        SCALAR(input.bracketH, 40),
        SCALAR(input.bracketB, 200),
        SCALAR(input.bracketBp, 20),
        SCALAR(input.bracketCp, 10),
        SCALAR(input.bracketBoltSpacing, 100),
        SCALAR(input.bracketBoltCount, 2),
        SCALAR(input.bracketOffsetDx, 25),
        SCALAR(input.bracketNd, 4),
        SCALAR(input.bracketVyd, 0),
        SCALAR(input.bracketVxd, 0),
        SCALAR(input.bracketMxd, 0),
        SCALAR(input.bracketMyd, 0),
        SCALAR(input.bracketMzd, 0),
        SCALAR(input.bracketX, 0),
        SCALAR(input.bracketAy, 110),
        SCALAR(input.bracketAx, 100),
        SCALAR(input.bracketAz, 35),
        SCALAR(input.bracketA, 40),
    };
    for (const Scalar& c : cases)
        EXPECT_DOUBLE_EQ(c.actual, c.expected) << c.name;
    // The bolt positions fit the table above: (200 - 100) / 2 = 50 from bracketB and
    // bracketBoltSpacing, then 50 + 100 = 150. Changing one of those defaults means checking these
    // too.
    EXPECT_FLOAT_EQ(model.input.bracketBoltX[1], 50);
    EXPECT_FLOAT_EQ(model.input.bracketBoltX[2], 150);
    // bracketBoltCount is 2, so the third position is the first unused one.
    EXPECT_EQ(model.input.bracketBoltX[3], 0.0f);

    // Start load of profile p at element p - 1.
    const float steps[] = {3, 5, 5, 5, 10, 10, 5, 5, 10, 10};
    // This array counts from 0, unlike the per-profile rows checked from 1 to 10 elsewhere: the 10
    // of profile 5 sits in element 4. The message adds 1 to print the profile number.
    for (int i = 0; i < 10; ++i)
        EXPECT_FLOAT_EQ(model.derived.tableDefaultSteps[i], steps[i]) << "profile " << i + 1;
}

// A few options, the anchor spacing, the bolt length, the current values (but h_ef,
// c_min, gamma_Ms,ca and gamma_Ms,l) and the 3D state survive a reset.
TEST(InitialStateReset, LeavesUntouchedMembersAsTheyWere) {
    // The marks go into a document that has not been reset yet, so whatever is found afterwards
    // went through exactly one reset.
    Document m;
    m.input.z4122ChannelEnabled = 1;
    m.input.fireDesignEnabled = 1;
    m.input.doubleSerratedBolts = 1;
    m.derived.anchorSpacingPerProfile[3] = 77;
    m.input.boltLength = 60;
    m.design.calc.nRkSA[2] = 9;
    m.design.calc.k12PerProfile[4] = 8;
    m.design.calc.scrNPerProfile[5] = 400;
    m.design.calc.candidateProfileCount = 6;
    m.design.calc.gammaMsA = 1.0f;
    m.geometry.sceneScale3D = 2;
    m.design.capacity.tableNdValues[1][3] = 12;
    // The copy is taken after the marks and before the reset; it is the reference for the arrays
    // compared below.
    const Document before = m;

    InitialiseProjectData(m, nullptr);

    // These options carry over from the previous project, so a reset alone does not switch them
    // off.
    EXPECT_EQ(m.input.z4122ChannelEnabled, 1);
    EXPECT_EQ(m.input.fireDesignEnabled, 1);
    EXPECT_EQ(m.input.doubleSerratedBolts, 1);
    // Comparing the whole row, not just slot 3, also catches a reset that writes any other slot.
    EXPECT_EQ(m.derived.anchorSpacingPerProfile, before.derived.anchorSpacingPerProfile);
    EXPECT_EQ(m.input.boltLength, 60);
    EXPECT_EQ(m.design.calc.nRkSA, before.design.calc.nRkSA);
    EXPECT_EQ(m.design.calc.k12PerProfile, before.design.calc.k12PerProfile);
    EXPECT_EQ(m.design.calc.scrNPerProfile, before.design.calc.scrNPerProfile);
    EXPECT_EQ(m.design.calc.candidateProfileCount, 6);
    // gammaMsA keeps its 1.0 while the neighbouring gammaMsCa and gammaMsL are set to 1.8 by the
    // same reset, so the factors cannot be treated as one group.
    EXPECT_EQ(m.design.calc.gammaMsA, 1.0f);
    EXPECT_EQ(m.geometry.sceneScale3D, 2);
    EXPECT_EQ(m.design.capacity.tableNdValues, before.design.capacity.tableNdValues);
    // The current values the reset does set.
    EXPECT_FLOAT_EQ(m.design.calc.hefPerProfile[1], 45);
    EXPECT_FLOAT_EQ(m.derived.cMinPerProfile[1], 40);
    EXPECT_FLOAT_EQ(m.design.calc.gammaMsCa, 1.8f);
    EXPECT_FLOAT_EQ(m.design.calc.gammaMsL, 1.8f);
}

// A second reset after edits brings back exactly the state of the first.
TEST(InitialStateReset, RestoresTheNewProjectStateAfterEdits) {
    Document fresh;
    InitialiseProjectData(fresh, nullptr);

    // The edits below must stay within members the reset writes. Changing one that survives, such
    // as boltLength or fireDesignEnabled, would leave m different from fresh and fail the final
    // comparison.
    Document m = fresh;
    m.input.designRule = 0;
    m.input.channelMaterial = 2;
    m.input.profileIndex = 6;
    m.input.channelLength = 3050;
    for (int p = 1; p <= 10; ++p)
        m.input.anchorCountPerProfile[p] = 11;
    m.input.boltSizePerProfile[6] = 7;
    m.input.concreteClassIndex = 9;
    m.input.fck = 50;
    m.input.edgeC12Present = 1;
    m.input.edgeDistanceC12 = 80;
    m.input.loadArrangement = 4;
    m.input.loadCount = 50;
    // All 50 load slots are filled, far beyond the three that have defaults, so a reset that
    // cleared only the first few would leave stale loads behind.
    for (int j = 1; j <= 50; ++j) {
        m.input.loadX[j] = m.input.gridLoadX[j] = 10.0f * j;
        m.input.loadVxEd[j] = 1;
        m.input.loadNEdPerProfile[6][j] = 7;
    }
    m.derived.slidingRangeEnd[6] = 3000;
    m.input.bracketVariant = 3;
    m.input.bracketBoltCount = 50;
    m.input.bracketBoltX[2] = 900;
    m.input.tensionLegLengths[2] = 400;
    m.input.maxKcrVEnabled = 1;
    m.input.plusChannelEnabled = 1;
    // Called after the material, Plus and raised k_cr,V edits because its result depends on them.
    // The reset then has to restore the factors and flags written here, not just the inputs.
    SetConcreteEdgeFactors(m);
    m.design.results.hasValidResults = 1;
    m.design.results.designOkPerProfile[4] = 0;
    m.design.capacity.storedTableCount = 1;
    m.design.calc.gammaMsCa = 1.0f;

    InitialiseProjectData(m, nullptr);
    // Compares whole documents, so a member nobody listed still counts. A failure does not say
    // which member differs.
    EXPECT_TRUE(m == fresh);
}

// The window side of the reset: accordion heights, dock flags, report flag, project date and the
// channel length edit, in that order.
class RecordingControls : public InitialStateControls {
public:
    // Every override appends text to the same list, so the order between different kinds of call
    // can be checked and not only their arguments.
    void setCategoryPanelHeight(int panel, int height) override {
        calls.push_back("height " + std::to_string(panel) + " " + std::to_string(height));
    }
    void clearDocked(DockedWindow w) override {
        // The window is logged by its enumerator number, so the expected list also depends on the
        // numbering of DockedWindow.
        calls.push_back("undock " + std::to_string(static_cast<int>(w)));
    }
    void clearDesignPageRemoved() override { calls.push_back("designPageRemoved"); }
    void clearProjectDate() override { calls.push_back("date cleared"); }
    void setProjectDateToToday() override { calls.push_back("date today"); }
    void setChannelLengthText(const std::string& text) override { calls.push_back("length " + text); }
    std::vector<std::string> calls;
};

// The screen starts in the three-view layout, fitted, with 15 channel and 25 bracket label records;
// a new project or position goes back to that layout and keeps the labels the views left.
TEST(DrawingStateStart, ThreeViewsFittedAndTheLabelCounts) {
    // No reset runs here: the first four checks are on what default construction alone gives.
    DrawingState view;
    EXPECT_EQ(view.viewMode, 0);
    EXPECT_EQ(view.isZoomed, 0);
    EXPECT_EQ(view.channelLabelCount, 15);
    EXPECT_EQ(view.bracketLabelCount, 25);
    view.viewMode = 2;
    view.isZoomed = 1;
    view.viewScale = 1.5f;
    view.channelLabelTexts[4] = "300";
    ResetViewLayout(view);
    EXPECT_EQ(view.viewMode, 0);
    EXPECT_EQ(view.isZoomed, 0);
    // The reset turns the zoom flag off but leaves the scale as it was, so viewScale may still
    // hold the value from the earlier view.
    EXPECT_FLOAT_EQ(view.viewScale, 1.5f);
    EXPECT_EQ(view.channelLabelTexts[4], "300");
}

TEST(InitialStateReset, WritesTheWindowControlsThroughTheSeam) {
    Document m;
    RecordingControls controls;
    InitialiseProjectData(m, &controls);
    // The comparison is exact: 8 heights, 10 undock calls and 4 single calls, 22 in all, with none
    // missing, added or swapped. The date is cleared before it is set to today, since the reverse
    // order would end with an empty date, and the length text matches the default channelLength of
    // 150.
    const std::vector<std::string> expected = {
        "height 1 210",      "height 2 382", "height 3 374", "height 4 110", "height 5 210", "height 6 84",
        "height 7 624",      "height 8 158", "undock 0",     "undock 1",     "undock 2",     "undock 3",
        "undock 4",          "undock 5",     "undock 6",     "undock 7",     "undock 8",     "undock 9",
        "designPageRemoved", "date cleared", "date today",   "length 150",
    };
    EXPECT_EQ(controls.calls, expected);
}

// The expert-report flags with the raised k_cr,V option (7.5 cracked for profiles 2..10, the k12 in
// force is checked with the selection of the characteristic values): a profile is flagged where the
// raised set lifts the cracked value of the row pair in force.
TEST(ConcreteEdgeFactors, RaisedSetAndFlaggedProfiles) {
    struct Case {
        const char* name;
        int material;
        int plus;
        int fatigue;
        std::vector<int> flagged;
    };
    // Profiles 1, 6 and 10 are flagged in none of these cases. Plus makes no difference for
    // galvanised channels, but for stainless it drops profile 3, and fatigue gives the same list
    // as Plus.
    const Case cases[] = {
        {"galvanised", 1, 0, 0, {3, 4, 7}},
        {"galvanised Plus", 1, 1, 0, {3, 4, 7}},
        {"stainless", 2, 0, 0, {2, 3, 4, 5, 7, 8, 9}},
        {"stainless Plus", 2, 1, 0, {2, 4, 5, 7, 8, 9}},
        {"stainless fatigue", 2, 0, 1, {2, 4, 5, 7, 8, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new document for each case keeps flags and factors of one case from reaching the next.
        Document m;
        InitialiseProjectData(m, nullptr);
        m.input.channelMaterial = c.material;
        m.input.plusChannelEnabled = c.plus;
        m.input.fatigueEnabled = c.fatigue;
        m.input.maxKcrVEnabled = 1;
        SetConcreteEdgeFactors(m);
        for (int p = 1; p <= 10; ++p) {
            // Profiles missing from the list must read 0, so a flag too many fails as well as one
            // too few: profile 3 expects 1 for plain stainless and 0 for stainless Plus.
            const bool expected = std::find(c.flagged.begin(), c.flagged.end(), p) != c.flagged.end();
            EXPECT_FLOAT_EQ(m.design.calc.alphaPFromExpertReport[p], expected ? 1.0f : 0.0f) << p;
        }
    }
}

TEST(ConcreteEdgeFactors, SwitchingTheOptionOffClearsTheFlags) {
    Document m;
    InitialiseProjectData(m, nullptr);
    m.input.channelMaterial = 2;
    m.input.maxKcrVEnabled = 1;
    // With these inputs the first call raises flags for profiles 2, 3, 4, 5, 7, 8 and 9, as in the
    // stainless case above, so there is something to clear.
    SetConcreteEdgeFactors(m);
    m.input.maxKcrVEnabled = 0;
    // Changing the option only stores a number; the flags follow when the factors are set again.
    // This call must write zeros and not merely skip the raised set.
    SetConcreteEdgeFactors(m);
    for (int p = 1; p <= 10; ++p)
        EXPECT_EQ(m.design.calc.alphaPFromExpertReport[p], 0.0f) << p;
}

} // namespace
