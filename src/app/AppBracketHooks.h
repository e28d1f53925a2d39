#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "bracket/BracketModelAdapter.h"

// The bracket analysis's load-type selection on the loads panel (selectLoadType, the panel's
// step), and the input checks with their findings shown (runChecks).
class AppBracketHooks : public bracket::BracketAnalysisHooks {
public:
    AppBracketHooks(std::function<void(int)> selectLoadType, std::function<void()> runChecks)
        : selectLoadType_(std::move(selectLoadType)), runChecks_(std::move(runChecks)) {}
    void selectLoadType(int itemIndex) override { selectLoadType_(itemIndex); }
    void runInputChecks() override { runChecks_(); }
    // The outline is kept for the top view, which the bracket refresh draws after the analysis.
    void DrawCompressionZoneOutline(int, const std::vector<bracket::OutlinePoint>& points) override {
        outline = points;
    }
    std::vector<bracket::OutlinePoint> outline;

private:
    std::function<void(int)> selectLoadType_;
    std::function<void()> runChecks_;
};
