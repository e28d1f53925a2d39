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
    std::function<void(Document&)> setup;
    int profile = 1;  // the profile list's item the calculation runs for (0 every channel)
    int boltItem = 0; // the bolt list's item (0 the automatic size)
};

// The calculation's surroundings; a position with a bracket gets the real bracket analysis, its bolts
// placed along the channel.
class ScenarioEnvironment : public FakeDesignEnvironment {
public:
    using FakeDesignEnvironment::FakeDesignEnvironment;
    void ComputeBracketBoltForces(Document& m) override { brackettest::AnalyseBracketAndPlaceBolts(m); }
};

inline std::unique_ptr<Document> Calculated(const Scenario& s) {
    auto m = NewModel();
    s.setup(*m);
    for (int q = s.profile == 0 ? 1 : s.profile; q <= (s.profile == 0 ? 10 : s.profile); ++q)
        m->derived.anchorLengthBelowChannelPerProfile[q] = AnchorLengthBelowChannel(*m, q);
    ScenarioEnvironment env(*m);
    env.profileItem = s.profile;
    env.boltItem = s.boltItem;
    CalculateOn(*m, env);
    return m;
}

inline const std::vector<Scenario>& Scenarios() {
    static const std::vector<Scenario> all = {
        {"default TR 047", [](Document& m) { m.input.designRule = 1; }},
        {"default CEN/TS", [](Document& m) { m.input.designRule = 0; }},
        {"fatigue",
         [](Document& m) {
             m.input.fatigueEnabled = 1;
             m.input.fatigueCycles = 2000000;
             m.input.fatigueLoadRange = 1.0f;
             m.input.gammaFFat = 1.0f;
         }},
        {"fire", [](Document& m) { m.input.fireDesignEnabled = 1; }},
        {"edge C1,1 = 60 TR 047",
         [](Document& m) {
             m.input.designRule = 1;
             m.input.edgeDistanceC11 = 60;
             m.input.edgeC11Present = 1;
         }},
        {"edge C1,1 = 60 CEN/TS",
         [](Document& m) {
             m.input.designRule = 0;
             m.input.edgeDistanceC11 = 60;
             m.input.edgeC11Present = 1;
         }},
        {"stand-off",
         [](Document& m) {
             m.input.standoffDistance = 10;
             m.input.fixtureThickness = 10;
         }},
        {"no load",
         [](Document& m) {
             for (int i = 1; i <= m.input.loadCount; ++i)
                 m.input.loadNg[i] = m.input.loadNq[i] = m.input.loadVyEd[i] = m.input.loadVxEd[i] = 0;
         }},
        // ---- Tension and fatigue ----
        {"TR 047 fire + Z41/22, M12",
         [](Document& m) {
             m.input.designRule = 1;
             m.input.fireDesignEnabled = 1;
             m.input.z4122ChannelEnabled = 1;
         },
         3, 3},
        // The stand-in rules start the automatic size at M10 (the program's own rules start the
        // Z41/22 channel at M12), a size the serrated bolts do not offer: the report of a profile
        // without a valid bolt.
        {"TR 047 fire + Z41/22, automatic size",
         [](Document& m) {
             m.input.designRule = 1;
             m.input.fireDesignEnabled = 1;
             m.input.z4122ChannelEnabled = 1;
         },
         3},
        {"CEN/TS Z41/22 stainless, M16",
         [](Document& m) {
             m.input.designRule = 0;
             m.input.channelMaterial = 2;
             m.input.z4122ChannelEnabled = 1;
         },
         3, 4},
        // Two loads 40 apart on 28/15 (s_l,N 41 under CEN/TS): the lips check divides by a lip factor
        // below 1.
        {"CEN/TS two loads 40 apart",
         [](Document& m) {
             m.input.designRule = 0;
             m.input.loadArrangement = 4;
             m.input.loadCount = 2;
             m.input.loadX[2] = m.input.gridLoadX[2] = m.input.loadX[1] + 40;
             m.input.loadVyEd[2] = m.input.loadVyEd[1];
         }},
        {"CEN/TS fire",
         [](Document& m) {
             m.input.designRule = 0;
             m.input.fireDesignEnabled = 1;
         }},
        {"CEN/TS hanger stirrups",
         [](Document& m) {
             m.input.designRule = 0;
             m.input.tensionReinforcementEnabled = 1;
         }},
        {"TR 047 hanger stirrups",
         [](Document& m) {
             m.input.designRule = 1;
             m.input.tensionReinforcementEnabled = 1;
         }},
        {"TR 047 blow-out, 54/33 at C1,1 = 60",
         [](Document& m) {
             m.input.designRule = 1;
             m.input.edgeDistanceC11 = 60;
             m.input.edgeC11Present = 1;
         },
         5},
        {"fatigue, profile 7",
         [](Document& m) {
             m.input.fatigueEnabled = 1;
             m.input.fatigueCycles = 2000001;
             m.input.fatigueLoadRange = 2.0f;
             m.input.gammaFFat = 1.0f;
         },
         7},

        // ---- Shear ----
        {"N + Vy + Vx TR 047 double-serrated",
         [](Document& m) {
             m.input.designRule = 1;
             m.input.doubleSerratedBolts = 1;
             m.input.loadVxEd[1] = 1.5f;
             m.input.edgeDistanceC11 = 80;
             m.input.edgeC11Present = 1;
             m.input.edgeDistanceC22 = 60;
             m.input.edgeC22Present = 1;
         }},
        {"N + Vy + Vx CEN/TS edges all round",
         [](Document& m) {
             m.input.designRule = 0;
             m.input.doubleSerratedBolts = 1;
             m.input.loadVxEd[1] = -1.0f;
             m.input.edgeDistanceC11 = 70;
             m.input.edgeC11Present = 1;
             m.input.edgeDistanceC21 = 50;
             m.input.edgeC21Present = 1;
             m.input.edgeDistanceC22 = 60;
             m.input.edgeC22Present = 1;
         }},
        {"Vy only CEN/TS edge C1,1 = 60",
         [](Document& m) {
             m.input.designRule = 0;
             m.input.loadNg[1] = m.input.loadNq[1] = 0;
             m.input.edgeDistanceC11 = 60;
             m.input.edgeC11Present = 1;
         }},
        {"stand-off CEN/TS with V_x",
         [](Document& m) {
             m.input.designRule = 0;
             m.input.standoffDistance = 15;
             m.input.fixtureThickness = 8;
             m.input.doubleSerratedBolts = 1;
             m.input.loadVxEd[1] = 0.8f;
         }},
        {"fire N + Vy + Vx",
         [](Document& m) {
             m.input.fireDesignEnabled = 1;
             m.input.doubleSerratedBolts = 1;
             m.input.loadVxEd[1] = 0.5f;
             m.input.edgeDistanceC12 = 90;
             m.input.edgeC12Present = 1;
         }},

        // ---- Reinforcement and interaction ----
        // Hanger stirrups and edge bars at the anchor against the near C1,1 edge.
        {"hanger + kind 3 TR 047",
         [](Document& m) {
             m.input.designRule = 1;
             m.input.edgeDistanceC11 = 60;
             m.input.edgeC11Present = 1;
             m.input.tensionReinforcementEnabled = 1;
             m.input.edgeReinforcementKind = 3;
             m.input.loadNq[1] = 12;
             m.input.loadVyEd[1] = 9;
         }},
        {"hanger + kind 3 CEN/TS",
         [](Document& m) {
             m.input.designRule = 0;
             m.input.edgeDistanceC11 = 60;
             m.input.edgeC11Present = 1;
             m.input.tensionReinforcementEnabled = 1;
             m.input.edgeReinforcementKind = 3;
             m.input.loadNq[1] = 12;
             m.input.loadVyEd[1] = 9;
         }},
        {"open U-bars TR 047",
         [](Document& m) {
             m.input.designRule = 1;
             m.input.edgeDistanceC11 = 60;
             m.input.edgeC11Present = 1;
             m.input.edgeReinforcementKind = 3;
             m.input.closedEdgeStirrups = 0;
             m.input.loadVyEd[1] = 9;
         }},
        {"closed stirrups TR 047",
         [](Document& m) {
             m.input.designRule = 1;
             m.input.edgeDistanceC11 = 60;
             m.input.edgeC11Present = 1;
             m.input.edgeDistanceC12 = 300;
             m.input.edgeC12Present = 1;
             m.input.edgeReinforcementKind = 3;
             m.input.closedEdgeStirrups = 1;
             m.input.loadVyEd[1] = 9;
         }},
        {"closed stirrups CEN/TS",
         [](Document& m) {
             m.input.designRule = 0;
             m.input.edgeDistanceC11 = 60;
             m.input.edgeC11Present = 1;
             m.input.edgeDistanceC12 = 300;
             m.input.edgeC12Present = 1;
             m.input.edgeReinforcementKind = 3;
             m.input.closedEdgeStirrups = 1;
             m.input.loadVyEd[1] = 9;
         }},
        {"welded rebar TR 047",
         [](Document& m) {
             m.input.designRule = 1;
             m.input.edgeDistanceC11 = 60;
             m.input.edgeC11Present = 1;
             m.input.edgeReinforcementKind = 4;
             m.input.loadVyEd[1] = 9;
         }},
        {"welded rebar CEN/TS",
         [](Document& m) {
             m.input.designRule = 0;
             m.input.edgeDistanceC11 = 60;
             m.input.edgeC11Present = 1;
             m.input.edgeReinforcementKind = 4;
             m.input.loadVyEd[1] = 9;
         }},
        // Tension with shear across and along the channel.
        {"N + Vy + Vx TR 047",
         [](Document& m) {
             m.input.designRule = 1;
             m.input.loadVxEd[1] = 2;
         }},
        {"N + Vy + Vx CEN/TS",
         [](Document& m) {
             m.input.designRule = 0;
             m.input.loadVxEd[1] = 2;
         }},
        {"N + Vy + Vx, hanger + kind 3 TR 047",
         [](Document& m) {
             m.input.designRule = 1;
             m.input.loadVxEd[1] = 2;
             m.input.edgeDistanceC11 = 60;
             m.input.edgeC11Present = 1;
             m.input.tensionReinforcementEnabled = 1;
             m.input.edgeReinforcementKind = 3;
             m.input.loadNq[1] = 12;
             m.input.loadVyEd[1] = 9;
         }},
        // Brackets of the three variants as a new project leaves them.
        {"bracket variant 1", [](Document& m) { m.input.bracketVariant = 1; }},
        {"bracket variant 2", [](Document& m) { m.input.bracketVariant = 2; }},
        {"bracket variant 3", [](Document& m) { m.input.bracketVariant = 3; }},
        // Every channel: the report is that of the proposed profile, not of the last one evaluated.
        {"all channels", [](Document& m) { m.input.designRule = 1; }, 0},
        // The edge C1,1 with C2,1 beyond the channel's end, shear towards C1,1, both rules.
        {"C1,1 = 60 with C2,1 TR 047",
         [](Document& m) {
             m.input.designRule = 1;
             m.input.edgeDistanceC11 = 60;
             m.input.edgeC11Present = 1;
             m.input.edgeDistanceC21 = 80;
             m.input.edgeC21Present = 1;
         }},
        {"C1,1 = 60 with C2,1 CEN/TS",
         [](Document& m) {
             m.input.designRule = 0;
             m.input.edgeDistanceC11 = 60;
             m.input.edgeC11Present = 1;
             m.input.edgeDistanceC21 = 80;
             m.input.edgeC21Present = 1;
         }},
        // Hanger stirrups and edge bars chosen far from every edge: the concrete holds without them.
        {"reinforcement present but not needed",
         [](Document& m) {
             m.input.designRule = 1;
             m.input.tensionReinforcementEnabled = 1;
             m.input.edgeReinforcementKind = 3;
         }},
    };
    return all;
}

// The long report of a calculated scenario in German.
// The report is German unless another language's slots (and its decimal separator) are asked for.
struct CalculatedReport {
    std::unique_ptr<Document> m;
    printdoc::PrintDocument doc;
    printdoc::FixedPitchTextMeasurer measurer;
    ReportPageEngine engine{doc, &measurer};
    ReportPanelValues panel = GermanPanel();
    ReportSlotReader de;
    FormulaTrace trace;
    explicit CalculatedReport(const Scenario& s, int language = 0, char separator = '.')
        : m(Calculated(s)), de(reportTableReader(language)) {
        panel.separator = separator;
        ReportBuilder builder{engine, *m, panel, de};
        trace = LongReport(builder).BuildLongReport();
    }
};

} // namespace reporttest
