#pragma once

// The scenarios the long report is checked on: positions set up and run through the design
// calculation, and their report in German.

#include <functional>
#include <memory>
#include <vector>

#include "BracketPosition.h"
#include "ReportBuilderSupport.h"
#include "design/DesignTestSupport.h"
#include "engine/DesignDriver.h"
#include "model/RulesMember.h"
#include "report/LongReport.h"

namespace reporttest {

// ---- Scenarios through the design calculation ---------------------------------------------------------

struct Scenario {
    const char* name;
    std::function<void(ProjectModel&)> setup;
    int profile = 1;  // the profile list's item the calculation runs for (0 every channel)
    int boltItem = 0; // the bolt list's item (0 the automatic size)
};

// The calculation's surroundings; a position with a bracket gets the real bracket analysis, its bolts
// placed along the channel.
class ScenarioEnvironment : public FakeDesignEnvironment {
public:
    explicit ScenarioEnvironment(ProjectModel& m) : FakeDesignEnvironment(m), model_(m) {}
    void ComputeBracketBoltForces() override { brackettest::AnalyseBracketAndPlaceBolts(model_); }

private:
    ProjectModel& model_;
};

inline std::unique_ptr<ProjectModel> Calculated(const Scenario& s) {
    auto m = NewModel();
    s.setup(*m);
    for (int q = s.profile == 0 ? 1 : s.profile; q <= (s.profile == 0 ? 10 : s.profile); ++q)
        m->anchorLengthBelowChannelPerProfile[q] = AnchorLengthBelowChannel(*m, q);
    ScenarioEnvironment env(*m);
    env.profileItem = s.profile;
    env.boltItem = s.boltItem;
    CalculateDesign(*m, env);
    return m;
}

inline const std::vector<Scenario>& Scenarios() {
    static const std::vector<Scenario> all = {
        {"default TR 047", [](ProjectModel& m) { m.designRule = 1; }},
        {"default CEN/TS", [](ProjectModel& m) { m.designRule = 0; }},
        {"fatigue",
         [](ProjectModel& m) {
             m.fatigueEnabled = 1;
             m.fatigueCycles = 2000000;
             m.fatigueLoadRange = 1.0f;
             m.gammaFFat = 1.0f;
         }},
        {"fire", [](ProjectModel& m) { m.fireDesignEnabled = 1; }},
        {"edge C1,1 = 60 TR 047",
         [](ProjectModel& m) {
             m.designRule = 1;
             m.edgeDistanceC11 = 60;
             m.edgeC11Present = 1;
         }},
        {"edge C1,1 = 60 CEN/TS",
         [](ProjectModel& m) {
             m.designRule = 0;
             m.edgeDistanceC11 = 60;
             m.edgeC11Present = 1;
         }},
        {"stand-off",
         [](ProjectModel& m) {
             m.standoffDistance = 10;
             m.fixtureThickness = 10;
         }},
        {"no load",
         [](ProjectModel& m) {
             for (int i = 1; i <= m.loadCount; ++i)
                 m.loadNg[i] = m.loadNq[i] = m.loadVyEd[i] = m.loadVxEd[i] = 0;
         }},
        // ---- Tension and fatigue ----
        {"TR 047 fire + Z41/22, M12",
         [](ProjectModel& m) {
             m.designRule = 1;
             m.fireDesignEnabled = 1;
             m.z4122ChannelEnabled = 1;
         },
         3, 3},
        // The stand-in rules start the automatic size at M10 (the program's own rules start the
        // Z41/22 channel at M12), a size the serrated bolts do not offer: the report of a profile
        // without a valid bolt.
        {"TR 047 fire + Z41/22, automatic size",
         [](ProjectModel& m) {
             m.designRule = 1;
             m.fireDesignEnabled = 1;
             m.z4122ChannelEnabled = 1;
         },
         3},
        {"CEN/TS Z41/22 stainless, M16",
         [](ProjectModel& m) {
             m.designRule = 0;
             m.channelMaterial = 2;
             m.z4122ChannelEnabled = 1;
         },
         3, 4},
        // Two loads 40 apart on 28/15 (s_l,N 41 under CEN/TS): the lips check divides by a lip factor
        // below 1.
        {"CEN/TS two loads 40 apart",
         [](ProjectModel& m) {
             m.designRule = 0;
             m.loadArrangement = 4;
             m.loadCount = 2;
             m.loadX[2] = m.gridLoadX[2] = m.loadX[1] + 40;
             m.loadVyEd[2] = m.loadVyEd[1];
         }},
        {"CEN/TS fire",
         [](ProjectModel& m) {
             m.designRule = 0;
             m.fireDesignEnabled = 1;
         }},
        {"CEN/TS hanger stirrups",
         [](ProjectModel& m) {
             m.designRule = 0;
             m.tensionReinforcementEnabled = 1;
         }},
        {"TR 047 hanger stirrups",
         [](ProjectModel& m) {
             m.designRule = 1;
             m.tensionReinforcementEnabled = 1;
         }},
        {"TR 047 blow-out, 54/33 at C1,1 = 60",
         [](ProjectModel& m) {
             m.designRule = 1;
             m.edgeDistanceC11 = 60;
             m.edgeC11Present = 1;
         },
         5},
        {"fatigue, profile 7",
         [](ProjectModel& m) {
             m.fatigueEnabled = 1;
             m.fatigueCycles = 2000001;
             m.fatigueLoadRange = 2.0f;
             m.gammaFFat = 1.0f;
         },
         7},

        // ---- Shear ----
        {"N + Vy + Vx TR 047 double-serrated",
         [](ProjectModel& m) {
             m.designRule = 1;
             m.doubleSerratedBolts = 1;
             m.loadVxEd[1] = 1.5f;
             m.edgeDistanceC11 = 80;
             m.edgeC11Present = 1;
             m.edgeDistanceC22 = 60;
             m.edgeC22Present = 1;
         }},
        {"N + Vy + Vx CEN/TS edges all round",
         [](ProjectModel& m) {
             m.designRule = 0;
             m.doubleSerratedBolts = 1;
             m.loadVxEd[1] = -1.0f;
             m.edgeDistanceC11 = 70;
             m.edgeC11Present = 1;
             m.edgeDistanceC21 = 50;
             m.edgeC21Present = 1;
             m.edgeDistanceC22 = 60;
             m.edgeC22Present = 1;
         }},
        {"Vy only CEN/TS edge C1,1 = 60",
         [](ProjectModel& m) {
             m.designRule = 0;
             m.loadNg[1] = m.loadNq[1] = 0;
             m.edgeDistanceC11 = 60;
             m.edgeC11Present = 1;
         }},
        {"stand-off CEN/TS with V_x",
         [](ProjectModel& m) {
             m.designRule = 0;
             m.standoffDistance = 15;
             m.fixtureThickness = 8;
             m.doubleSerratedBolts = 1;
             m.loadVxEd[1] = 0.8f;
         }},
        {"fire N + Vy + Vx",
         [](ProjectModel& m) {
             m.fireDesignEnabled = 1;
             m.doubleSerratedBolts = 1;
             m.loadVxEd[1] = 0.5f;
             m.edgeDistanceC12 = 90;
             m.edgeC12Present = 1;
         }},

        // ---- Reinforcement and interaction ----
        // Hanger stirrups and edge bars at the anchor against the near C1,1 edge.
        {"hanger + kind 3 TR 047",
         [](ProjectModel& m) {
             m.designRule = 1;
             m.edgeDistanceC11 = 60;
             m.edgeC11Present = 1;
             m.tensionReinforcementEnabled = 1;
             m.edgeReinforcementKind = 3;
             m.loadNq[1] = 12;
             m.loadVyEd[1] = 9;
         }},
        {"hanger + kind 3 CEN/TS",
         [](ProjectModel& m) {
             m.designRule = 0;
             m.edgeDistanceC11 = 60;
             m.edgeC11Present = 1;
             m.tensionReinforcementEnabled = 1;
             m.edgeReinforcementKind = 3;
             m.loadNq[1] = 12;
             m.loadVyEd[1] = 9;
         }},
        {"open U-bars TR 047",
         [](ProjectModel& m) {
             m.designRule = 1;
             m.edgeDistanceC11 = 60;
             m.edgeC11Present = 1;
             m.edgeReinforcementKind = 3;
             m.closedEdgeStirrups = 0;
             m.loadVyEd[1] = 9;
         }},
        {"closed stirrups TR 047",
         [](ProjectModel& m) {
             m.designRule = 1;
             m.edgeDistanceC11 = 60;
             m.edgeC11Present = 1;
             m.edgeDistanceC12 = 300;
             m.edgeC12Present = 1;
             m.edgeReinforcementKind = 3;
             m.closedEdgeStirrups = 1;
             m.loadVyEd[1] = 9;
         }},
        {"closed stirrups CEN/TS",
         [](ProjectModel& m) {
             m.designRule = 0;
             m.edgeDistanceC11 = 60;
             m.edgeC11Present = 1;
             m.edgeDistanceC12 = 300;
             m.edgeC12Present = 1;
             m.edgeReinforcementKind = 3;
             m.closedEdgeStirrups = 1;
             m.loadVyEd[1] = 9;
         }},
        {"welded rebar TR 047",
         [](ProjectModel& m) {
             m.designRule = 1;
             m.edgeDistanceC11 = 60;
             m.edgeC11Present = 1;
             m.edgeReinforcementKind = 4;
             m.loadVyEd[1] = 9;
         }},
        {"welded rebar CEN/TS",
         [](ProjectModel& m) {
             m.designRule = 0;
             m.edgeDistanceC11 = 60;
             m.edgeC11Present = 1;
             m.edgeReinforcementKind = 4;
             m.loadVyEd[1] = 9;
         }},
        // Tension with shear across and along the channel.
        {"N + Vy + Vx TR 047",
         [](ProjectModel& m) {
             m.designRule = 1;
             m.loadVxEd[1] = 2;
         }},
        {"N + Vy + Vx CEN/TS",
         [](ProjectModel& m) {
             m.designRule = 0;
             m.loadVxEd[1] = 2;
         }},
        {"N + Vy + Vx, hanger + kind 3 TR 047",
         [](ProjectModel& m) {
             m.designRule = 1;
             m.loadVxEd[1] = 2;
             m.edgeDistanceC11 = 60;
             m.edgeC11Present = 1;
             m.tensionReinforcementEnabled = 1;
             m.edgeReinforcementKind = 3;
             m.loadNq[1] = 12;
             m.loadVyEd[1] = 9;
         }},
        // Brackets of the three variants as a new project leaves them.
        {"bracket variant 1", [](ProjectModel& m) { m.bracketVariant = 1; }},
        {"bracket variant 2", [](ProjectModel& m) { m.bracketVariant = 2; }},
        {"bracket variant 3", [](ProjectModel& m) { m.bracketVariant = 3; }},
        // Every channel: the report is that of the proposed profile, not of the last one evaluated.
        {"all channels", [](ProjectModel& m) { m.designRule = 1; }, 0},
        // The edge C1,1 with C2,1 beyond the channel's end, shear towards C1,1, both rules.
        {"C1,1 = 60 with C2,1 TR 047",
         [](ProjectModel& m) {
             m.designRule = 1;
             m.edgeDistanceC11 = 60;
             m.edgeC11Present = 1;
             m.edgeDistanceC21 = 80;
             m.edgeC21Present = 1;
         }},
        {"C1,1 = 60 with C2,1 CEN/TS",
         [](ProjectModel& m) {
             m.designRule = 0;
             m.edgeDistanceC11 = 60;
             m.edgeC11Present = 1;
             m.edgeDistanceC21 = 80;
             m.edgeC21Present = 1;
         }},
        // Hanger stirrups and edge bars chosen far from every edge: the concrete holds without them.
        {"reinforcement present but not needed",
         [](ProjectModel& m) {
             m.designRule = 1;
             m.tensionReinforcementEnabled = 1;
             m.edgeReinforcementKind = 3;
         }},
    };
    return all;
}

// The long report of a calculated scenario in German.
struct CalculatedReport {
    std::unique_ptr<ProjectModel> m;
    printdoc::PrintDocument doc;
    printdoc::FixedPitchTextMeasurer measurer;
    ReportPageEngine engine{doc, &measurer};
    ReportPanelValues panel = GermanPanel();
    ReportSlotReader de = reportTableReader(0);
    FormulaTrace trace;
    explicit CalculatedReport(const Scenario& s) : m(Calculated(s)) {
        ReportBuilder builder{engine, *m, panel, de};
        trace = LongReport(builder).BuildLongReport();
    }
};

} // namespace reporttest
