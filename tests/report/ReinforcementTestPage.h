#pragma once

#include "ReinforcementPageDrawing.h"
#include "SketchTestSupport.h"
#include "design/DesignTestSupport.h"
#include "engine/DesignDriver.h"

namespace sketchtest {

// The reinforcement drawings on a fresh test page.
struct ReinforcementPage : ReinforcementPageDrawing {
    ReportFixture f;
    void pageLayout() { ReinforcementPageDrawing::pageLayout(f.engine); }
    void draw(const Document& model) { ReinforcementPageDrawing::draw(f.engine, f.panel, model); }
};

} // namespace sketchtest
