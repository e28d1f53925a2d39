#pragma once

#include <vector>

#include "bracket/BracketModelAdapter.h"
#include "engine/InputChecks.h"
#include "model/RulesControls.h"

struct ProjectModel;

// The bracket analysis's load-type selection and input checks, on the panels' controls.
class AppBracketHooks : public bracket::BracketAnalysisHooks {
public:
    AppBracketHooks(ProjectModel& m, RuleControls& c) : m_(m), c_(c) {}
    void selectLoadType(int itemIndex) override { c_.CB_Lasttyp().SetItemIndex(itemIndex); }
    void runInputChecks() override { ::RunInputChecks(m_, c_); }
    // The outline is kept for the top view, which the bracket refresh draws after the analysis.
    void drawCompressionZoneOutline(int, const std::vector<bracket::OutlinePoint>& points) override {
        outline = points;
    }
    std::vector<bracket::OutlinePoint> outline;

private:
    ProjectModel& m_;
    RuleControls& c_;
};
