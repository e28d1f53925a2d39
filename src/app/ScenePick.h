#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "scene3d/SceneState.h"

// What a press on an object of the 3D view opens: one row per object that leads to an input, with
// the condition under which it does, the category panel to open and the control to focus.
namespace scenepick {

enum class Condition {
    Always,
    Ticked,  // the check box `checkBox` is ticked (the edge exists)
    Variant, // the bracket variant `variant` is active
};

struct Row {
    scene3d::NodeRef (*object)(const scene3d::SceneState&); // the object's current node id
    std::string_view objectName;
    Condition condition;
    std::string_view checkBox; // Ticked
    int variant;               // Variant
    int panel;                 // CategoryPanel1 .. CategoryPanel10
    std::string_view control;
};

std::span<const Row> Table();

// The row of the object with node id `picked` whose condition holds, or null. Only the objects the
// builders referenced match: a copy that shows an object has an id of its own, and ids are never
// reused, so an id from before a rebuild matches nothing.
const Row* Match(const scene3d::SceneState& state, scene3d::NodeRef picked, int bracketVariant,
                 const std::function<bool(std::string_view checkBox)>& ticked);

} // namespace scenepick
