#include <gtest/gtest.h>

#include "model/DrawingState.h"
#include "model/InitialState.h"
#include "model/ProjectModel.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

class InitialState : public ::testing::Test {
protected:
    void SetUp() override { InitialiseProjectData(model, nullptr); }
    ProjectModel model;
};

struct Scalar {
    const char* name;
    double actual;
    double expected;
};
#define SCALAR(member, expected)                                                                             \
    Scalar {                                                                                                 \
#member, static_cast < double>(m.member), expected                                                   \
    }

// A new project: one load of 4 kN design tension and 3 kN shear across at x = 100 on a 150 mm 28/15
// channel with two anchors, M12, C30/37 cracked 240 mm thick, no edges, no bracket, no results.
TEST_F(InitialState, DefaultDesignInputs) {
    const ProjectModel& m = model;
    const Scalar cases[] = {
        SCALAR(designRule, 1),
        SCALAR(channelMaterial, 1),
        SCALAR(profileIndex, 1),
        SCALAR(profilesToEvaluate, 1),
        SCALAR(results.autoChosenProfile, 0),
        SCALAR(profileGroup, 1),
        SCALAR(channelLength, 150),
        SCALAR(boltGrade, 1),
        SCALAR(plusChannelEnabled, 0),
        SCALAR(userHefEnabled, 0),
        SCALAR(userConcreteStrengthEnabled, 0),
        SCALAR(maxKcrVEnabled, 0),
        SCALAR(slottedHoleEnabled, 0),
        SCALAR(compressionPointGiven, 0),
        SCALAR(displacementRangeEnabled, 0),
        SCALAR(fatigueEnabled, 0),
        SCALAR(tensionReinforcementEnabled, 0),
        SCALAR(tensionLegTooLong, 0),
        SCALAR(calculationOption, 1),
        SCALAR(allowedUtilisation, 1.0),
        SCALAR(standoffDistance, 0),
        SCALAR(fixtureThickness, 10),
        SCALAR(restraintFactor, 1.0),
        SCALAR(serratedWasherThickness, 5),
        SCALAR(slottedHoleLength, 70),
        SCALAR(concreteClassIndex, 5),
        SCALAR(fckCube, 37),
        SCALAR(fck, 30),
        SCALAR(fbdGood, 3),
        SCALAR(fbdPoor, 2.1f),
        SCALAR(psiC, 1.5),
        SCALAR(isCrackedConcrete, 1),
        SCALAR(memberThickness, 240),
        SCALAR(concreteCover, 25),
        SCALAR(reinforcementType, 2),
        SCALAR(edgeDistanceC11, 150),
        SCALAR(edgeDistanceC12, 150),
        SCALAR(edgeDistanceC21, 150),
        SCALAR(edgeDistanceC22, 150),
        SCALAR(edgeC11Present, 0),
        SCALAR(edgeC12Present, 0),
        SCALAR(edgeC21Present, 0),
        SCALAR(edgeC22Present, 0),
        SCALAR(results.edgeCheckC11Required, 0),
        SCALAR(results.edgeCheckC12Required, 0),
        SCALAR(results.edgeCheckC21Required, 0),
        SCALAR(results.edgeCheckC22Required, 0),
        SCALAR(edgeC11MinOverrideEnabled, 0),
        SCALAR(edgeC12MinOverrideEnabled, 0),
        SCALAR(edgeC21MinOverrideEnabled, 0),
        SCALAR(edgeC22MinOverrideEnabled, 0),
        SCALAR(loadArrangement, 1),
        SCALAR(loadCount, 1),
        SCALAR(loadSpacing, 100),
        SCALAR(designLoadsEntered, 1),
        SCALAR(gammaG, 1.35f),
        SCALAR(gammaQ, 1.5),
        SCALAR(gammaFFat, 1.2f),
        SCALAR(fatigueCycles, 2000000),
        SCALAR(fatigueLoadRange, 0),
        SCALAR(fireResistanceClass, 1),
        SCALAR(flameDirection, 1),
        SCALAR(bracketVariant, 0),
        // Reinforcement scalars.
        SCALAR(edgeReinforcementKind, 0),
        SCALAR(bondCondition, 1),
        SCALAR(reinforcementYieldStrength, 500),
        SCALAR(psi1Reinforcement, 0.67f),
        SCALAR(tensionAnchorageFactor, 1.0),
        SCALAR(reinforcementE1, 30),
        SCALAR(geometry.weldedRebarEdgeOffset, 15),
        SCALAR(geometry.weldedRebarMaxLength, 100),
        SCALAR(geometry.weldedRebarOffset, 12.5),
        // State and display members.
        SCALAR(results.hasValidResults, 0),
        SCALAR(session.reportChapterCounter, 0),
        SCALAR(capacity.storedTableCount, 0),
        SCALAR(capacity.tableType, 1),
        SCALAR(capacity.tableStepCount, 20),
        SCALAR(geometry.drawingEdgeDistanceLimit, 250),
        SCALAR(geometry.dimExtLineLength, 40),
        SCALAR(geometry.dimDotRadius, 4),
        SCALAR(geometry.loadArrowLength, 50),
        SCALAR(geometry.edgeReinforcementDrawMode, 1),
        SCALAR(geometry.reinforcementDrawOffset, 0),
        SCALAR(geometry.reinforcementDrawGap, 5),
    };
    for (const Scalar& c : cases)
        EXPECT_DOUBLE_EQ(c.actual, c.expected) << c.name;
    EXPECT_EQ(model.session.defaultProjectName, "Project");
}

TEST_F(InitialState, PerProfileInputsAreTheSameInEverySlot) {
    struct Case {
        const char* name;
        const PerProfile& row;
        float value;
    };
    const ProjectModel& m = model;
    const Case cases[] = {
        {"userHefPerProfile", m.userHefPerProfile, 100},
        {"tensionStirrupDiameters", m.tensionStirrupDiameters, 6},
        {"tensionStirrupCounts", m.tensionStirrupCounts, 1},
        {"tensionStirrupForms", m.tensionStirrupForms, 0},
        {"tensionLegLengths", m.tensionLegLengths, 180},
        {"tensionLegLengthsUsed", m.tensionLegLengthsUsed, 60},
        {"edgeBarDiameters", m.edgeBarDiameters, 12},
        {"edgeStirrupDiameters", m.edgeStirrupDiameters, 8},
        {"edgeStirrupSpacings", m.edgeStirrupSpacings, 100},
        {"shearLegLengths", m.shearLegLengths, 185},
        {"shearLegLengthsUsed", m.shearLegLengthsUsed, 60},
        {"shearStirrupCounts", m.shearStirrupCounts, 1},
        {"shearBarDiameters", m.shearBarDiameters, 6},
        {"shearBarDiameters2", m.shearBarDiameters2, 6},
        {"shearStirrupForms", m.shearStirrupForms, 0},
    };
    for (const Case& c : cases) {
        for (int p = 1; p <= 10; ++p)
            EXPECT_FLOAT_EQ(c.row[p], c.value) << c.name << " p" << p;
        EXPECT_EQ(c.row[0], 0.0f) << c.name;
    }
    for (int p = 1; p <= 10; ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(model.anchorCountPerProfile[p], 2); // every profile has 2 anchors at L = 150
        EXPECT_EQ(model.boltSizePerProfile[p], 3);    // M12
        EXPECT_EQ(model.results.designOkPerProfile[p], 1);
    }
}

// With L = 150 the load group slides from the end distance e to L - e; the displacement range is
// (L - 2e)/2: e = 35 for profiles 5, 6, 9, 10 (35..115, 40), e = 25 for the others (25..125, 50).
TEST_F(InitialState, SlidingRangePerProfile) {
    struct Case {
        int p;
        float start, end, displacement;
    };
    const Case cases[] = {
        {1, 25, 125, 50}, {2, 25, 125, 50}, {3, 25, 125, 50}, {4, 25, 125, 50}, {5, 35, 115, 40},
        {6, 35, 115, 40}, {7, 25, 125, 50}, {8, 25, 125, 50}, {9, 35, 115, 40}, {10, 35, 115, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.p);
        EXPECT_FLOAT_EQ(model.slidingRangeStart[c.p], c.start);
        EXPECT_FLOAT_EQ(model.slidingRangeEnd[c.p], c.end);
        EXPECT_FLOAT_EQ(model.displacementRangePerProfile[c.p], c.displacement);
    }
}

// One load at x = 100 with N_Ed 4 / V_Ed,y 3 (characteristic 3 + 4 / 3 + 4); loads 2 and 3 still hold
// design values (N_Ed 4 in every profile row, V_Ed,y 5) although loadCount is 1.
TEST_F(InitialState, SingleDefaultLoadAndTheSpareDesignValues) {
    EXPECT_EQ(model.loadCount, 1);
    EXPECT_FLOAT_EQ(model.loadX[1], 100);
    EXPECT_FLOAT_EQ(model.gridLoadX[1], 100);
    for (int p = 1; p <= 10; ++p) {
        SCOPED_TRACE(p);
        for (int j = 1; j <= 3; ++j)
            EXPECT_FLOAT_EQ(model.loadNEdPerProfile[p][j], 4) << j;
        EXPECT_EQ(model.loadNEdPerProfile[p][4], 0.0f);
        EXPECT_EQ(model.loadNEdPerProfile[p][50], 0.0f);
    }
    for (float v : model.loadNEdPerProfile[0])
        EXPECT_EQ(v, 0.0f);
    EXPECT_FLOAT_EQ(model.loadVyEd[1], 3);
    EXPECT_FLOAT_EQ(model.loadVyEd[2], 5);
    EXPECT_FLOAT_EQ(model.loadVyEd[3], 5);
    EXPECT_EQ(model.loadVyEd[4], 0.0f);
    EXPECT_FLOAT_EQ(model.loadNg[1], 3);
    EXPECT_FLOAT_EQ(model.loadNq[1], 4);
    EXPECT_FLOAT_EQ(model.loadVyg[1], 3);
    EXPECT_FLOAT_EQ(model.loadVyq[1], 4);
    for (const PerLoad* zero : {&model.loadVxEd, &model.loadVxg, &model.loadVxq})
        for (float v : *zero)
            EXPECT_EQ(v, 0.0f);
    EXPECT_EQ(model.loadX[2], 0.0f);
    EXPECT_EQ(model.loadNg[2], 0.0f);
}

TEST_F(InitialState, BracketAndCapacityTableDefaults) {
    const ProjectModel& m = model;
    const Scalar cases[] = {
        SCALAR(bracketAr1, 35),
        SCALAR(bracketAr2, 140),
        SCALAR(bracketH, 40),
        SCALAR(bracketB, 200),
        SCALAR(bracketBp, 20),
        SCALAR(bracketCp, 10),
        SCALAR(bracketBoltSpacing, 100),
        SCALAR(bracketBoltCount, 2),
        SCALAR(bracketOffsetDx, 25),
        SCALAR(bracketNd, 4),
        SCALAR(bracketVyd, 0),
        SCALAR(bracketVxd, 0),
        SCALAR(bracketMxd, 0),
        SCALAR(bracketMyd, 0),
        SCALAR(bracketMzd, 0),
        SCALAR(bracketX, 0),
        SCALAR(bracketAy, 110),
        SCALAR(bracketAx, 100),
        SCALAR(bracketAz, 35),
        SCALAR(bracketA, 40),
    };
    for (const Scalar& c : cases)
        EXPECT_DOUBLE_EQ(c.actual, c.expected) << c.name;
    EXPECT_FLOAT_EQ(model.bracketBoltX[1], 50);
    EXPECT_FLOAT_EQ(model.bracketBoltX[2], 150);
    EXPECT_EQ(model.bracketBoltX[3], 0.0f);

    // Start load of profile p at element p - 1.
    const float steps[] = {3, 5, 5, 5, 10, 10, 5, 5, 10, 10};
    for (int i = 0; i < 10; ++i)
        EXPECT_FLOAT_EQ(model.tableDefaultSteps[i], steps[i]) << "profile " << i + 1;
}

// Settings, paths, a few options, the anchor spacing, the bolt length, the current values (but h_ef,
// c_min, gamma_Ms,ca and gamma_Ms,l) and the 3D state survive a reset.
TEST(InitialStateReset, LeavesUntouchedMembersAsTheyWere) {
    ProjectModel m;
    m.settings.languageIndex = 3;
    m.settings.skinNumber = 4;
    m.settings.skinName = "Dark";
    m.settings.hintsEnabled = 1;
    m.settings.firmaNom = 2;
    m.settings.etaVariant = 1;
    m.settings.dxfFolder = "/dxf";
    m.settings.pdfFolder = "/pdf";
    m.settings.projectFolder = "/projects";
    m.settings.updateFolder = "/update";
    m.session.projectFilePath = "/projects/a.qor";
    m.z4122ChannelEnabled = 1;
    m.fireDesignEnabled = 1;
    m.doubleSerratedBolts = 1;
    m.anchorSpacingPerProfile[3] = 77;
    m.boltLength = 60;
    m.calc.nRkSA[2] = 9;
    m.calc.k12PerProfile[4] = 8;
    m.calc.scrNPerProfile[5] = 400;
    m.calc.candidateProfileCount = 6;
    m.calc.gammaMsA = 1.0f;
    m.geometry.sceneScale3D = 2;
    m.capacity.tableNdValues[1][3] = 12;
    const ProjectModel before = m;

    InitialiseProjectData(m, nullptr);

    EXPECT_EQ(m.settings.languageIndex, 3);
    EXPECT_EQ(m.settings.skinNumber, 4);
    EXPECT_EQ(m.settings.skinName, "Dark");
    EXPECT_EQ(m.settings.hintsEnabled, 1);
    EXPECT_EQ(m.settings.firmaNom, 2);
    EXPECT_EQ(m.settings.etaVariant, 1);
    EXPECT_EQ(m.settings.dxfFolder, before.settings.dxfFolder);
    EXPECT_EQ(m.settings.pdfFolder, before.settings.pdfFolder);
    EXPECT_EQ(m.settings.projectFolder, before.settings.projectFolder);
    EXPECT_EQ(m.settings.updateFolder, before.settings.updateFolder);
    EXPECT_EQ(m.session.projectFilePath, before.session.projectFilePath);
    EXPECT_EQ(m.z4122ChannelEnabled, 1);
    EXPECT_EQ(m.fireDesignEnabled, 1);
    EXPECT_EQ(m.doubleSerratedBolts, 1);
    EXPECT_EQ(m.anchorSpacingPerProfile, before.anchorSpacingPerProfile);
    EXPECT_EQ(m.boltLength, 60);
    EXPECT_EQ(m.calc.nRkSA, before.calc.nRkSA);
    EXPECT_EQ(m.calc.k12PerProfile, before.calc.k12PerProfile);
    EXPECT_EQ(m.calc.scrNPerProfile, before.calc.scrNPerProfile);
    EXPECT_EQ(m.calc.candidateProfileCount, 6);
    EXPECT_EQ(m.calc.gammaMsA, 1.0f);
    EXPECT_EQ(m.geometry.sceneScale3D, 2);
    EXPECT_EQ(m.capacity.tableNdValues, before.capacity.tableNdValues);
    // The current values the reset does set.
    EXPECT_FLOAT_EQ(m.calc.hefPerProfile[1], 45);
    EXPECT_FLOAT_EQ(m.cMinPerProfile[1], 40);
    EXPECT_FLOAT_EQ(m.calc.gammaMsCa, 1.8f);
    EXPECT_FLOAT_EQ(m.calc.gammaMsL, 1.8f);
}

// A second reset after edits brings back exactly the state of the first.
TEST(InitialStateReset, RestoresTheNewProjectStateAfterEdits) {
    ProjectModel fresh;
    InitialiseProjectData(fresh, nullptr);

    ProjectModel m = fresh;
    m.designRule = 0;
    m.channelMaterial = 2;
    m.profileIndex = 6;
    m.channelLength = 3050;
    for (int p = 1; p <= 10; ++p)
        m.anchorCountPerProfile[p] = 11;
    m.boltSizePerProfile[6] = 7;
    m.concreteClassIndex = 9;
    m.fck = 50;
    m.edgeC12Present = 1;
    m.edgeDistanceC12 = 80;
    m.loadArrangement = 4;
    m.loadCount = 50;
    for (int j = 1; j <= 50; ++j) {
        m.loadX[j] = m.gridLoadX[j] = 10.0f * j;
        m.loadVxEd[j] = 1;
        m.loadNEdPerProfile[6][j] = 7;
    }
    m.slidingRangeEnd[6] = 3000;
    m.bracketVariant = 3;
    m.bracketBoltCount = 50;
    m.bracketBoltX[2] = 900;
    m.tensionLegLengths[2] = 400;
    m.maxKcrVEnabled = 1;
    m.plusChannelEnabled = 1;
    SetConcreteEdgeFactors(m);
    m.results.hasValidResults = 1;
    m.results.designOkPerProfile[4] = 0;
    m.capacity.storedTableCount = 1;
    m.catalog.profileTable[1][1] = 0;
    m.catalog.nRkSAByCase[3][5] = 1;
    m.catalog.ecmByClass[15] = 0;
    m.calc.gammaMsCa = 1.0f;

    InitialiseProjectData(m, nullptr);
    EXPECT_TRUE(m == fresh);
}

// The window side of the reset: accordion heights, dock flags, report flag, project date and the
// channel length edit, in that order.
class RecordingControls : public InitialStateControls {
public:
    void setCategoryPanelHeight(int panel, int height) override {
        calls.push_back("height " + std::to_string(panel) + " " + std::to_string(height));
    }
    void clearDocked(DockedWindow w) override {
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
    EXPECT_FLOAT_EQ(view.viewScale, 1.5f);
    EXPECT_EQ(view.channelLabelTexts[4], "300");
}

TEST(InitialStateReset, WritesTheWindowControlsThroughTheSeam) {
    ProjectModel m;
    RecordingControls controls;
    InitialiseProjectData(m, &controls);
    const std::vector<std::string> expected = {
        "height 1 210",      "height 2 382", "height 3 374", "height 4 110", "height 5 210", "height 6 84",
        "height 7 624",      "height 8 158", "undock 0",     "undock 1",     "undock 2",     "undock 3",
        "undock 4",          "undock 5",     "undock 6",     "undock 7",     "undock 8",     "undock 9",
        "designPageRemoved", "date cleared", "date today",   "length 150",
    };
    EXPECT_EQ(controls.calls, expected);
}

// k12 rows and the expert-report flags with the raised k_cr,V option: profiles 2..10 get 7.5 / 10.5 in
// every row, profile 1 keeps its values; a profile is flagged where the raised set lifted the
// cracked value of the row pair in force.
TEST(ConcreteEdgeFactors, RaisedSetAndFlaggedProfiles) {
    struct Case {
        const char* name;
        int material;
        int plus;
        int fatigue;
        std::vector<int> flagged;
    };
    const Case cases[] = {
        {"galvanised", 1, 0, 0, {3, 4, 7}},
        {"galvanised Plus", 1, 1, 0, {3, 4, 7}},
        {"stainless", 2, 0, 0, {2, 3, 4, 5, 7, 8, 9}},
        {"stainless Plus", 2, 1, 0, {2, 4, 5, 7, 8, 9}},
        {"stainless fatigue", 2, 0, 1, {2, 4, 5, 7, 8, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectModel m;
        InitialiseProjectData(m, nullptr);
        m.channelMaterial = c.material;
        m.plusChannelEnabled = c.plus;
        m.fatigueEnabled = c.fatigue;
        m.maxKcrVEnabled = 1;
        SetConcreteEdgeFactors(m);
        for (int row = 1; row <= 8; ++row) {
            const bool cracked = row % 2 == 1;
            for (int p = 2; p <= 10; ++p)
                EXPECT_FLOAT_EQ(m.catalog.k12ByCase[row][p], cracked ? 7.5f : 10.5f) << row << "," << p;
        }
        // Profile 1: 6.1 / 8.5 galvanised, 5.1 / 7.1 stainless, with and without Plus.
        const float p1[] = {6.1f, 8.5f, 5.1f, 7.1f, 6.1f, 8.5f, 5.1f, 7.1f};
        for (int row = 1; row <= 8; ++row)
            EXPECT_FLOAT_EQ(m.catalog.k12ByCase[row][1], p1[row - 1]) << row;
        for (int p = 1; p <= 10; ++p) {
            const bool expected = std::find(c.flagged.begin(), c.flagged.end(), p) != c.flagged.end();
            EXPECT_FLOAT_EQ(m.calc.alphaPFromExpertReport[p], expected ? 1.0f : 0.0f) << p;
        }
    }
}

TEST(ConcreteEdgeFactors, SwitchingTheOptionOffRestoresTheProductValues) {
    ProjectModel m;
    InitialiseProjectData(m, nullptr);
    m.channelMaterial = 2;
    m.maxKcrVEnabled = 1;
    SetConcreteEdgeFactors(m);
    m.maxKcrVEnabled = 0;
    SetConcreteEdgeFactors(m);
    EXPECT_FLOAT_EQ(m.catalog.k12ByCase[3][2], 6.4f);  // stainless cracked p2
    EXPECT_FLOAT_EQ(m.catalog.k12ByCase[7][3], 7.5f);  // stainless Plus cracked p3
    EXPECT_FLOAT_EQ(m.catalog.k12ByCase[6][7], 10.2f); // galvanised Plus uncracked p7
    for (int p = 1; p <= 10; ++p)
        EXPECT_EQ(m.calc.alphaPFromExpertReport[p], 0.0f) << p;
}

} // namespace
