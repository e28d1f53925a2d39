#pragma once

#include <memory>

#include "model/Document.h"
#include "model/InitialState.h"

namespace sketchtest {

// A new project as the report finds it after the input refresh: profile 1 (28/15: width 28, height
// 15, outer anchor 25 mm from the end), L = 150 with two anchors 100 apart, member 240 thick, all edges
// 150 and missing, cover 25, bolt M12 of length 60, fixture 10, no stand-off, one design load at
// x = 100 (N = 4, V_y = 3, V_x = 0). The screen's left view margin that goes with it is
// kScreenMarginLeft. The document reads `catalog`, the run's unless a test passes its own.
inline constexpr float kScreenMarginLeft = 100;

inline std::unique_ptr<Document> DefaultPosition(const ProductCatalog& catalog = StartCatalog()) {
    auto m = std::make_unique<Document>(catalog);
    InitialiseProjectData(*m, nullptr);
    const size_t p = 1;
    m->derived.anchorSpacingPerProfile[p] = 100;
    m->derived.anchorLengthBelowChannelPerProfile[p] = m->design.calc.hefPerProfile[p] +
                                                       m->catalog.anchorHeadThicknessPerProfile[p] -
                                                       m->catalog.hChPerProfile[p];
    m->input.boltLength = 60;
    m->geometry.drawnInstallationDistance = 0;
    m->geometry.captionFrontView = " Vorderansicht ";
    m->geometry.captionTopView = " Draufsicht ";
    return m;
}

} // namespace sketchtest
