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
