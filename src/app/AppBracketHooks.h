#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "bracket/BracketModelAdapter.h"
#include "platform/ui/Controls.h"

// The bracket analysis's load-type selection on the loads panel, and the input checks with their
// findings shown (runChecks).
class AppBracketHooks : public bracket::BracketAnalysisHooks {
public:
    AppBracketHooks(ui::ComboBox& loadType, std::function<void()> runChecks)
        : loadType_(loadType), runChecks_(std::move(runChecks)) {}
    void selectLoadType(int itemIndex) override { loadType_.setItemIndex(itemIndex); }
    void runInputChecks() override { runChecks_(); }
    // The outline is kept for the top view, which the bracket refresh draws after the analysis.
    void drawCompressionZoneOutline(int, const std::vector<bracket::OutlinePoint>& points) override {
        outline = points;
    }
    std::vector<bracket::OutlinePoint> outline;

private:
    ui::ComboBox& loadType_;
    std::function<void()> runChecks_;
};
