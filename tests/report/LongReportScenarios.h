#pragma once

// The scenarios the long report is checked on: positions set up and run through the design
// calculation, and their report in German.

#include <functional>
#include <memory>
#include <vector>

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
};

inline std::unique_ptr<ProjectModel> Calculated(const Scenario& s) {
    auto m = NewModel();
    s.setup(*m);
    m->anchorLengthBelowChannelPerProfile[1] = AnchorLengthBelowChannel(*m, 1);
    FakeDesignEnvironment env(*m);
    RunDesignCalculation(*m, env);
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

        // ---- Shear ----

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
