// The reinforcement found by a calculation does not depend on the order of the scan: each step
// searches from the entered legs and the first diameter, the stored diameters and legs are the
// largest any step needed, and the governing step's ratios are taken at them.
#include "ProgramDesignSetup.h"

#include "engine/DesignDriver.h"
#include "panels/Form_Ergebnis.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

struct OrderCase {
    std::string name;
    int profile;
    std::function<void(ProjectModel&)> setUp;
};

// 49/30 with the edge C1,1 at 80 mm, loaded so that the concrete alone does not hold; the end edge
// C2,1 at 150 mm makes one end of the range govern.
void EdgeLoaded(ProjectModel& m) {
    m.loadNEdPerProfile[4][1] = 12;
    m.loadVyEd[1] = 9;
    m.edgeC11Present = 1;
    m.edgeDistanceC11 = 80;
    m.edgeC21Present = 1;
    m.edgeDistanceC21 = 150;
}

// Two loads 100 mm apart on 550 mm with three anchors, both reinforcements.
void TwoLoadsAlongTheEdge(ProjectModel& m) {
    EdgeLoaded(m);
    m.channelLength = 550;
    m.anchorCountPerProfile[4] = 3;
    m.loadArrangement = 2;
    m.loadCount = 2;
    m.loadSpacing = 100;
    m.loadX[1] = 200;
    m.loadX[2] = 300;
    m.loadNEdPerProfile[4][2] = 5;
    m.loadVyEd[2] = 3;
    m.tensionReinforcementEnabled = 1;
    m.edgeReinforcementKind = 3;
}

const std::vector<OrderCase>& Cases() {
    static const std::vector<OrderCase> cases = {
        {"HangersAndEdgeBarsTr047", 4,
         [](ProjectModel& m) {
             EdgeLoaded(m);
             m.tensionReinforcementEnabled = 1;
             m.edgeReinforcementKind = 3;
         }},
        {"HangersAndEdgeBarsCenTs", 4,
         [](ProjectModel& m) {
             EdgeLoaded(m);
             m.designRule = 0;
             m.tensionReinforcementEnabled = 1;
             m.edgeReinforcementKind = 3;
         }},
        {"EdgeBarsOnlyTr047", 4,
         [](ProjectModel& m) {
             EdgeLoaded(m);
             m.edgeReinforcementKind = 3;
         }},
        {"HangersOnlyCenTs", 4,
         [](ProjectModel& m) {
             EdgeLoaded(m);
             m.designRule = 0;
             m.tensionReinforcementEnabled = 1;
         }},
        {"WeldedEdgeBarsTr047", 4,
         [](ProjectModel& m) {
             EdgeLoaded(m);
             m.edgeReinforcementKind = 4;
         }},
        // Two loads of different size on a longer channel: the anchors' share, and with it what the
        // reinforcement needs, changes along the range.
        {"TwoLoadsAlongTheEdgeTr047", 4, [](ProjectModel& m) { TwoLoadsAlongTheEdge(m); }},
        {"TwoLoadsAlongTheEdgeCenTs", 4,
         [](ProjectModel& m) {
             TwoLoadsAlongTheEdge(m);
             m.designRule = 0;
         }},
    };
    return cases;
}

std::unique_ptr<ProjectModel> Calculate(const OrderCase& c, ScanOrder order) {
    App app;
    ProjectModel& m = app.model();
    AppRuleControls controls(app);
    NoChannelViews views;
    InitialiseProjectData(m, nullptr);
    SetUpProgramLists(app, controls, c.profile);
    c.setUp(m);
    DesignAppEnvironment env(app, controls, views);
    const DesignOutcome outcome = Design(m, env, order);
    app.window<TFormErgebnis>().showModal();
    ShowFinishedDesign(env, FinishDesign(m, outcome, env));
    return std::make_unique<ProjectModel>(m);
}

class ScanOrderIndependence : public ::testing::TestWithParam<OrderCase> {};

TEST_P(ScanOrderIndependence, ReversedScanGivesTheSameReinforcement) {
    const int p = GetParam().profile;
    const auto up = Calculate(GetParam(), ScanOrder::Ascending);
    const auto down = Calculate(GetParam(), ScanOrder::Descending);
    const ResultArrays& a = up->results;
    const ResultArrays& b = down->results;
    ASSERT_GT(up->loadTravelPerProfile[p], 1.0f); // the scan has steps to reorder
    EXPECT_EQ(a.governingLoadX[p], b.governingLoadX[p]);
    // Diameters and lengths.
    EXPECT_EQ(up->tensionStirrupDiameters[p], down->tensionStirrupDiameters[p]);
    EXPECT_EQ(up->shearBarDiameters[p], down->shearBarDiameters[p]);
    EXPECT_EQ(up->tensionLegLengths[p], down->tensionLegLengths[p]);
    EXPECT_EQ(up->shearLegLengths[p], down->shearLegLengths[p]);
    EXPECT_EQ(up->tensionLegLengthsUsed[p], down->tensionLegLengthsUsed[p]);
    EXPECT_EQ(up->shearLegLengthsUsed[p], down->shearLegLengthsUsed[p]);
    // Ratios and the verdict.
    EXPECT_EQ(a.betaN10[p], b.betaN10[p]);
    EXPECT_EQ(a.betaN11[p], b.betaN11[p]);
    EXPECT_EQ(a.betaV8[p], b.betaV8[p]);
    EXPECT_EQ(a.betaV9[p], b.betaV9[p]);
    for (int i = 1; i <= up->anchorCountPerProfile[p]; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(a.betaV10PerAnchor[i][1][p], b.betaV10PerAnchor[i][1][p]);
        EXPECT_EQ(a.maxUtilisationPerAnchor[p][i], b.maxUtilisationPerAnchor[p][i]);
    }
    EXPECT_EQ(a.utilisationPerProfile[p], b.utilisationPerProfile[p]);
    EXPECT_EQ(up->results.designOkPerProfile[p], down->results.designOkPerProfile[p]);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScanOrderIndependence, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return info.param.name; });

} // namespace

namespace {

// Only the profile a pass evaluates takes the legs and diameters its steps needed; the others keep
// the entered legs (under TR 047 too, where the hanger leg of an evaluated profile is what its
// steps need, whatever was entered).
TEST(StoredReinforcement, ProfilesNotEvaluatedKeepTheirEnteredLegs) {
    const OrderCase& c = Cases().front(); // TR 047, hangers and edge bars, profile 4 alone
    const auto m = Calculate(c, ScanOrder::Ascending);
    auto entered = std::make_unique<ProjectModel>();
    InitialiseProjectData(*entered, nullptr);
    for (int q = 1; q <= 10; ++q) {
        if (q == c.profile) continue;
        SCOPED_TRACE(q);
        EXPECT_EQ(m->tensionLegLengths[q], entered->tensionLegLengths[q]);
        EXPECT_EQ(m->shearLegLengths[q], entered->shearLegLengths[q]);
    }
    EXPECT_NE(m->tensionLegLengths[c.profile], entered->tensionLegLengths[c.profile]);
}

} // namespace
