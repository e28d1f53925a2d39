#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "bracket/BracketModelAdapter.h"
#include "panels/RuleControls.h"

// The bracket analysis's load-type selection on the loads panel, and the input checks with their
// findings shown (runChecks).
class AppBracketHooks : public bracket::BracketAnalysisHooks {
public:
    AppBracketHooks(RuleControls& c, std::function<void()> runChecks)
        : c_(c), runChecks_(std::move(runChecks)) {}
    void selectLoadType(int itemIndex) override { c_.CB_Lasttyp().SetItemIndex(itemIndex); }
    void runInputChecks() override { runChecks_(); }
    // The outline is kept for the top view, which the bracket refresh draws after the analysis.
    void drawCompressionZoneOutline(int, const std::vector<bracket::OutlinePoint>& points) override {
        outline = points;
    }
    std::vector<bracket::OutlinePoint> outline;

private:
    RuleControls& c_;
    std::function<void()> runChecks_;
};
