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
    std::function<void(Document&)> setUp;
};

// 49/30 with the edge C1,1 at 80 mm, loaded so that the concrete alone does not hold; the end edge
// C2,1 at 150 mm makes one end of the range govern.
void EdgeLoaded(Document& m) {
    m.input.loadNEdPerProfile[4][1] = 12;
    m.input.loadVyEd[1] = 9;
    m.input.edgeC11Present = 1;
    m.input.edgeDistanceC11 = 80;
    m.input.edgeC21Present = 1;
    m.input.edgeDistanceC21 = 150;
}

// Two loads 100 mm apart on 550 mm with three anchors, both reinforcements.
void TwoLoadsAlongTheEdge(Document& m) {
    EdgeLoaded(m);
    m.input.channelLength = 550;
    m.input.anchorCountPerProfile[4] = 3;
    m.input.loadArrangement = 2;
    m.input.loadCount = 2;
    m.input.loadSpacing = 100;
    m.input.loadX[1] = 200;
    m.input.loadX[2] = 300;
    m.input.loadNEdPerProfile[4][2] = 5;
    m.input.loadVyEd[2] = 3;
    m.input.tensionReinforcementEnabled = 1;
    m.input.edgeReinforcementKind = 3;
}

const std::vector<OrderCase>& Cases() {
    static const std::vector<OrderCase> cases = {
        {"HangersAndEdgeBarsTr047", 4,
         [](Document& m) {
             EdgeLoaded(m);
             m.input.tensionReinforcementEnabled = 1;
             m.input.edgeReinforcementKind = 3;
         }},
        {"HangersAndEdgeBarsCenTs", 4,
         [](Document& m) {
             EdgeLoaded(m);
             m.input.designRule = 0;
             m.input.tensionReinforcementEnabled = 1;
             m.input.edgeReinforcementKind = 3;
         }},
        {"EdgeBarsOnlyTr047", 4,
         [](Document& m) {
             EdgeLoaded(m);
             m.input.edgeReinforcementKind = 3;
         }},
        {"HangersOnlyCenTs", 4,
         [](Document& m) {
             EdgeLoaded(m);
             m.input.designRule = 0;
             m.input.tensionReinforcementEnabled = 1;
         }},
        {"WeldedEdgeBarsTr047", 4,
         [](Document& m) {
             EdgeLoaded(m);
             m.input.edgeReinforcementKind = 4;
         }},
        // Two loads of different size on a longer channel: the anchors' share, and with it what the
        // reinforcement needs, changes along the range.
        {"TwoLoadsAlongTheEdgeTr047", 4, [](Document& m) { TwoLoadsAlongTheEdge(m); }},
        {"TwoLoadsAlongTheEdgeCenTs", 4,
         [](Document& m) {
             TwoLoadsAlongTheEdge(m);
             m.input.designRule = 0;
         }},
    };
    return cases;
}

std::unique_ptr<Document> Calculate(const OrderCase& c, ScanOrder order) {
    App app;
    Document& m = app.model();
    NoChannelViews views;
    InitialiseProjectData(m, nullptr);
    SetUpProgramLists(app, c.profile);
    c.setUp(m);
    DesignAppEnvironment env(app, views);
    const DesignOutcome outcome = Design(m.input, m.catalog, m.derived, m.design, env, order);
    ShowInputOutcome(m.input, outcome.shown);
    app.window<TFormErgebnis>().showModal();
    const FinishedDesign finished = FinishDesign(m.input, m.catalog, m.derived, m.design, outcome, env);
    ShowInputOutcome(m.input, finished.shown);
    ShowFinishedDesign(env, finished);
    return std::make_unique<Document>(m);
}

class ScanOrderIndependence : public ::testing::TestWithParam<OrderCase> {};

TEST_P(ScanOrderIndependence, ReversedScanGivesTheSameReinforcement) {
    const int p = GetParam().profile;
    const auto up = Calculate(GetParam(), ScanOrder::Ascending);
    const auto down = Calculate(GetParam(), ScanOrder::Descending);
    const ResultArrays& a = up->design.results;
    const ResultArrays& b = down->design.results;
    ASSERT_GT(up->derived.loadTravelPerProfile[p], 1.0f); // the scan has steps to reorder
    EXPECT_EQ(a.governingLoadX[p], b.governingLoadX[p]);
    // Diameters and lengths.
    EXPECT_EQ(up->input.tensionStirrupDiameters[p], down->input.tensionStirrupDiameters[p]);
    EXPECT_EQ(up->input.shearBarDiameters[p], down->input.shearBarDiameters[p]);
    EXPECT_EQ(up->input.tensionLegLengths[p], down->input.tensionLegLengths[p]);
    EXPECT_EQ(up->input.shearLegLengths[p], down->input.shearLegLengths[p]);
    EXPECT_EQ(up->derived.tensionLegLengthsUsed[p], down->derived.tensionLegLengthsUsed[p]);
    EXPECT_EQ(up->derived.shearLegLengthsUsed[p], down->derived.shearLegLengthsUsed[p]);
    // Ratios and the verdict.
    EXPECT_EQ(a.betaN10[p], b.betaN10[p]);
    EXPECT_EQ(a.betaN11[p], b.betaN11[p]);
    EXPECT_EQ(a.betaV8[p], b.betaV8[p]);
    EXPECT_EQ(a.betaV9[p], b.betaV9[p]);
    for (int i = 1; i <= up->input.anchorCountPerProfile[p]; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(a.betaV10PerAnchor[i][1][p], b.betaV10PerAnchor[i][1][p]);
        EXPECT_EQ(a.maxUtilisationPerAnchor[p][i], b.maxUtilisationPerAnchor[p][i]);
    }
    EXPECT_EQ(a.utilisationPerProfile[p], b.utilisationPerProfile[p]);
    EXPECT_EQ(up->design.results.designOkPerProfile[p], down->design.results.designOkPerProfile[p]);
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
    auto entered = std::make_unique<Document>();
    InitialiseProjectData(*entered, nullptr);
    for (int q = 1; q <= 10; ++q) {
        if (q == c.profile) continue;
        SCOPED_TRACE(q);
        EXPECT_EQ(m->input.tensionLegLengths[q], entered->input.tensionLegLengths[q]);
        EXPECT_EQ(m->input.shearLegLengths[q], entered->input.shearLegLengths[q]);
    }
    EXPECT_NE(m->input.tensionLegLengths[c.profile], entered->input.tensionLegLengths[c.profile]);
}

} // namespace
