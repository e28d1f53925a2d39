#include "ProgramDesignSetup.h"

#include "app/App.h"
#include "app/DesignAppEnvironment.h"
#include "drawing/ChannelLayout.h"
#include "engine/DesignDriver.h"
#include "model/Document.h"
#include "model/InitialState.h"
#include "model/ProfileLists.h"
#include "panels/Form_02_SchieneSchraube.h"
#include "panels/Form_03_Beton.h"
#include "panels/Form_05_Zulagebewehrung.h"
#include "panels/PanelContext.h"
#include "platform/ui/Controls.h"
#include "platform/ui/ScriptedHost.h"
#include "texts/InterfaceTexts.h"
#include "texts/TextStore.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// The main window's drawing side, recorded.
class RecordingViews : public NoChannelViews {
public:
    std::vector<std::string> calls;
    void ClearChannelCanvas() override { calls.push_back("ClearChannelCanvas"); }
    void DrawChannelFrontView(ViewInput&, float, float) override { calls.push_back("Front"); }
    void DrawChannelTopView(ViewInput&, float, float) override { calls.push_back("Top"); }
    void DrawChannelSection(ViewInput&, float, float) override { calls.push_back("Section"); }
    void ClearScene() override { calls.push_back("ClearScene"); }
    void BuildScene() override { calls.push_back("BuildScene"); }
};

// A new project in a headless App, with the channel panel's lists filled.
class DesignAppTest : public ::testing::Test {
protected:
    DesignAppTest() : m(app.model()), controls(app.panelContext().services()), env(app, views) {
        InitialiseProjectData(m, nullptr);
        app.texts().set(TextKind::MainString, kMainWindow, "galvanisedSuffix", 0, " fv");
        channel.allChannelsText = " Alle Schienen ";
        channel.materialTextGalvanised = " feuerverzinkt ";
        channel.materialTextStainless = " Edelstahl ";
        FillMaterialList(m, controls);
        FillChannelProfileList(m, controls, 1);
    }

    App app;
    Document& m;
    PanelServices& controls;
    RecordingViews views;
    DesignAppEnvironment env;
    TForm02_SchieneSchraube& channel = app.window<TForm02_SchieneSchraube>();
};

} // namespace

// The default position (28/15, L = 150, anchors at 25 and 125, s = 100, one load N = 4, V_y = 3) with
// the steel checks. The sliding range is 25..125; without the interaction the first step governs, so
// the load stands over anchor 1.
// Anchors: li = 13 * 3727^0.05 * 100^0.5 = 196.12; weights 1 and (196.12 - 100)/196.12 = 0.49011;
// anchor 1 takes 1/1.49011 = 0.67109: N = 2.68436, V_y = 2.01327.
//   beta_N1 = 2.68436/(14/1.8) = 0.34513, beta_N2 = 2.68436/(13/1.8) = 0.37168, beta_V2,y = 0.27876.
// Bolt M8 (8.8): beta_N4 = 4/(27.9/1.5) = 0.21505, beta_V1 = 3/(14.6/1.25) = 0.25685.
// Lips (psi = 1, s_l,N = 56): beta_N3 = 4/(13/1.8) = 0.55385, beta_V4,y = 3/7.2222 = 0.41538.
// Bending: N s/4 = 100 Nm, beta_N5 = 100/(349/1.15) = 0.32951.
TEST_F(DesignAppTest, DefaultPositionSteelResults) {
    CalculateWithResultsWindow(app, env, false);
    const ResultArrays& r = m.design.results;
    EXPECT_EQ(app.scriptedHost()->modalForms, std::vector<std::string>{"FormErgebnis"});
    EXPECT_EQ(m.design.results.loadComponentCase, 2);
    EXPECT_FLOAT_EQ(m.derived.slidingRangeStart[1], 25);
    EXPECT_FLOAT_EQ(m.derived.slidingRangeEnd[1], 125);
    EXPECT_FLOAT_EQ(m.derived.loadTravelPerProfile[1], 50);
    EXPECT_FLOAT_EQ(r.governingLoadX[1], 25);
    EXPECT_FLOAT_EQ(m.input.loadX[1], 25);
    EXPECT_EQ(m.input.boltSizePerProfile[1], 1);
    EXPECT_NEAR(r.betaN1PerAnchor[1][1], 0.34513f, 1e-4);
    EXPECT_NEAR(r.betaN2PerAnchor[1][1], 0.37168f, 1e-4);
    EXPECT_NEAR(r.betaV2yPerAnchor[1][1], 0.27876f, 1e-4);
    EXPECT_NEAR(r.betaN4PerLoad[1][1], 0.21505f, 1e-4);
    EXPECT_NEAR(r.betaV1PerLoad[1][1], 0.25685f, 1e-4);
    EXPECT_NEAR(r.betaN3PerLoad[1][1], 0.55385f, 1e-4);
    EXPECT_NEAR(r.betaV4yPerLoad[1][1], 0.41538f, 1e-4);
    EXPECT_NEAR(r.mEdChannelPerProfile[1], 100, 1e-3);
    EXPECT_NEAR(r.betaN5PerProfile[1], 0.32951f, 1e-4);
    EXPECT_EQ(m.design.results.hasValidResults, 1);
    EXPECT_EQ(views.calls, (std::vector<std::string>{"ClearChannelCanvas", "Front", "Top", "Section"}));
}

TEST_F(DesignAppTest, LegLengthWrittenBackAndSceneRebuilt) {
    // Under CEN/TS the hanger leg entered stays when it is longer than the leg the stirrups need
    // (TR 047 replaces it by the length it computes).
    m.input.designRule = 0;
    m.input.tensionReinforcementEnabled = 1;
    m.input.tensionLegLengths[1] = 212.4f;
    env.place() = ChannelViewsPlace{658, 696, true}; // the 3D tab shown
    CalculateWithResultsWindow(app, env, false);
    EXPECT_EQ(app.window<TForm05_Zulagebewehrung>().get<ui::Edit>("E_SchenkelLgZ").text(), "212");
    ASSERT_GE(views.calls.size(), 2u);
    EXPECT_EQ(views.calls[views.calls.size() - 2], "ClearScene");
    EXPECT_EQ(views.calls.back(), "BuildScene");
}

TEST_F(DesignAppTest, OfferedProfilesFollowTheList) {
    EXPECT_TRUE(ProfileListOffers(m.input, 1));
    EXPECT_TRUE(ProfileListOffers(m.input, 9));
    EXPECT_FALSE(ProfileListOffers(m.input, 10)); // no item
    m.input.fatigueEnabled = 1;
    FillChannelProfileList(m, controls, 1);
    EXPECT_FALSE(ProfileListOffers(m.input, 1));
    EXPECT_TRUE(ProfileListOffers(m.input, 3));
    EXPECT_TRUE(ProfileListOffers(m.input, 7));
    EXPECT_EQ(m.input.choices.profileItem, 3);
    EXPECT_EQ(app.window<TForm02_SchieneSchraube>().get<ui::ComboBox>("CB_Schienenprofil").itemIndex(), 3);
}

// The capacity table computes without showing the results window.
TEST_F(DesignAppTest, CapacityTableShowsNoWindow) {
    CalculateWithResultsWindow(app, env, true);
    EXPECT_TRUE(app.scriptedHost()->modalForms.empty());
}

// Plus, fatigue and Z41/22 lists show item 3, and the profile in hand follows, so the profile
// drawn and evaluated is the one shown (40/26P), not the one selected before.
TEST_F(DesignAppTest, OptionListMakesItsProfileTheSelection) {
    m.input.profileIndex = 5;
    FillChannelProfileList(m, controls, 5);
    m.input.plusChannelEnabled = 1;
    FillChannelProfileList(m, controls, 5);
    EXPECT_EQ(channel.get<ui::ComboBox>("CB_Schienenprofil").itemIndex(), 3);
    EXPECT_EQ(m.input.profileIndex, 3);
    CalculateWithResultsWindow(app, env, false);
    EXPECT_GT(m.design.results.betaN4PerLoad[1][3], 0);
    EXPECT_EQ(m.design.results.betaN4PerLoad[1][5], 0);
}

// With a bracket the calculation runs the bracket analysis itself and designs with the bolt
// tensions of the size it evaluates.
TEST_F(DesignAppTest, BracketAnalysisRunsFirst) {
    m.input.bracketVariant = 1;
    m.input.channelLength = 300;
    m.design.results.bracketBoltForces = {}; // no analysis has run yet
    CalculateWithResultsWindow(app, env, false);
    EXPECT_EQ(m.input.loadCount, 2); // the bracket's two bolts
    const int size = m.input.boltSizePerProfile[1];
    ASSERT_GE(size, 1);
    EXPECT_GT(m.design.results.bracketBoltForces[size][1], 0);
    EXPECT_FLOAT_EQ(m.input.loadNEdPerProfile[1][1], m.design.results.bracketBoltForces[size][1]);
    EXPECT_NE(m.design.results.loadComponentCase, 8);
}

namespace {

struct EnginePosition {
    const char* what;
    int profileItem; // the profile list's item (0 all channels)
    std::function<void(Document&)> setUp;
};

} // namespace

// The engine designs from the model alone: run on a copy of the position with the model's own
// rules, its run and finish make what the program's calculation makes, results, proposal, load
// positions and fitted edge distances alike; and what the finish fitted is what the edge edits show.
TEST(EngineAlone, DesignsWhatTheProgramDesigns) {
    const std::vector<EnginePosition> positions = {
        {"default position", 1, [](Document&) {}},
        {"three loads 60 mm apart, all channels", 0,
         [](Document& m) {
             m.input.channelLength = 400;
             m.input.loadArrangement = 3;
             m.input.loadCount = 3;
             m.input.loadSpacing = 60;
             for (int j = 1; j <= 3; ++j) {
                 m.input.loadX[j] = 140.0f + 60.0f * static_cast<float>(j - 1);
                 for (int p = 1; p <= 10; ++p)
                     m.input.loadNEdPerProfile[p][j] = 4;
                 m.input.loadVyEd[j] = 3;
             }
         }},
        {"slab-top bracket", 1,
         [](Document& m) {
             m.input.bracketVariant = 1;
             m.input.channelLength = 300;
         }},
        // 49/30, N = 12, V_y = 9, C1,1 = 80 and no C1,2: the edge reinforcement's leg of 211 mm
        // needs c1,2 = 2 * 25 + 211 - 80 = 181 mm, more than the 150 mm entered.
        {"hanger stirrups and calculated edge reinforcement", 4,
         [](Document& m) {
             m.input.loadNEdPerProfile[4][1] = 12;
             m.input.loadVyEd[1] = 9;
             m.input.edgeC11Present = 1;
             m.input.edgeDistanceC11 = 80;
             m.input.tensionReinforcementEnabled = 1;
             m.input.edgeReinforcementKind = 3;
         }},
    };
    for (const EnginePosition& c : positions) {
        SCOPED_TRACE(c.what);
        App app;
        Document& m = app.model();
        NoChannelViews views;
        InitialiseProjectData(m, nullptr);
        SetUpProgramLists(app, c.profileItem);
        c.setUp(m);
        const auto alone = std::make_unique<Document>(m);
        const float enteredC12 = m.input.edgeDistanceC12;

        DesignAppEnvironment env(app, views);
        CalculateWithResultsWindow(app, env, false);
        DesignRules rules;
        const DesignOutcome run = Design(alone->input, alone->catalog, alone->derived, alone->design, rules);
        ShowInputOutcome(alone->input, run.shown);
        const FinishedDesign finished =
            FinishDesign(alone->input, alone->catalog, alone->derived, alone->design, run, rules);
        ShowInputOutcome(alone->input, finished.shown);

        EXPECT_EQ(std::memcmp(&alone->design.results, &m.design.results, sizeof(ResultArrays)), 0);
        EXPECT_EQ(alone->input.profileIndex, m.input.profileIndex);
        EXPECT_EQ(alone->input.loadX, m.input.loadX);
        EXPECT_EQ(alone->input.edgeDistanceC12, m.input.edgeDistanceC12);
        EXPECT_EQ(alone->input.edgeDistanceC11, m.input.edgeDistanceC11);
        EXPECT_NE(m.design.results.loadComponentCase, 8);
        if (c.profileItem == 4) {
            ASSERT_TRUE(finished.fitted.c12);
            EXPECT_FLOAT_EQ(m.input.edgeDistanceC12, 181);
            EXPECT_LT(enteredC12, 181);
            EXPECT_EQ(app.window<TForm03_Beton>().get<ui::Edit>("E_Randabstand3").text(), "181");
            ASSERT_TRUE(finished.shearLegLength);
            EXPECT_FLOAT_EQ(*finished.shearLegLength, 211);
        }
    }
}

// Without any load component nothing is designed, and nothing of an earlier calculation is shown as
// if it were: no anchor carries a force and no edge line is listed. The earlier calculation is the
// default position (N = 4, V_y = 3 at 28/15) with the edge C1,1 at 60 mm, whose shear checks the edge;
// then the loads become zero, or a load that only presses (N = -2), and Calculate again gives the
// results of the same input calculated in a program that had calculated nothing before.
TEST(NothingToDesign, NoForceOrEdgeLineOfAnEarlierCalculationStays) {
    const float pressing[] = {0.0f, -2.0f};
    for (const float n : pressing) {
        SCOPED_TRACE(n);
        auto position = [n](Document& m) {
            m.input.edgeC11Present = 1;
            m.input.edgeDistanceC11 = 60;
            for (int p = 1; p <= 10; ++p)
                m.input.loadNEdPerProfile[p][1] = n;
            m.input.loadVyEd[1] = 0;
            m.input.loadVxEd[1] = 0;
        };
        NoChannelViews views;
        App earlier;
        Document& m = earlier.model();
        InitialiseProjectData(m, nullptr);
        SetUpProgramLists(earlier, 1);
        m.input.edgeC11Present = 1;
        m.input.edgeDistanceC11 = 60;
        DesignAppEnvironment env(earlier, views);
        CalculateWithResultsWindow(earlier, env, false);
        ASSERT_GT(m.design.results.anchorNEd[1][1], 0);
        ASSERT_EQ(m.design.results.edgeCheckC11Required, 1);
        position(m);
        CalculateWithResultsWindow(earlier, env, false);

        App fresh;
        Document& f = fresh.model();
        InitialiseProjectData(f, nullptr);
        SetUpProgramLists(fresh, 1);
        position(f);
        DesignAppEnvironment freshEnv(fresh, views);
        CalculateWithResultsWindow(fresh, freshEnv, false);

        const ResultArrays& r = m.design.results;
        ASSERT_EQ(r.loadComponentCase, 8);
        for (int p = 1; p <= 10; ++p)
            for (int i = 1; i <= 50; ++i) {
                EXPECT_EQ(r.anchorNEd[i][p], 0) << "anchor " << i << " profile " << p;
                EXPECT_EQ(r.anchorVEdY[i][p], 0) << "anchor " << i << " profile " << p;
                EXPECT_EQ(r.anchorVEdX[i][p], 0) << "anchor " << i << " profile " << p;
                EXPECT_EQ(r.anchorVEd[i][p], 0) << "anchor " << i << " profile " << p;
                EXPECT_EQ(r.anchorNEdMin[i][p], 0) << "anchor " << i << " profile " << p;
            }
        EXPECT_EQ(r.edgeCheckC11Required, 0);
        EXPECT_EQ(r.edgeCheckC12Required + r.edgeCheckC21Required + r.edgeCheckC22Required, 0);
        EXPECT_EQ(std::memcmp(&r, &f.design.results, sizeof(ResultArrays)), 0);
    }
}
