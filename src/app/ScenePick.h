#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "panels/SceneInput.h"
#include "scene3d/SceneState.h"

class App;

// What a press on an object of the 3D view opens: one row per object that leads to an input, with
// the condition under which it does, the category panel to open and the input whose control the
// window docked in that panel focuses.
namespace scenepick {

enum class Condition {
    Always,
    Ticked,  // the box of the edge `input` is ticked on the concrete panel (the edge exists)
    Variant, // the bracket variant `variant` is active
};

struct Row {
    scene3d::NodeRef (*object)(const scene3d::SceneState&); // the object's current node id
    std::string_view objectName;
    Condition condition;
    int variant; // Variant
    int panel;   // CategoryPanel1 .. CategoryPanel10
    SceneInput input;
};

std::span<const Row> Table();

// The row of the object with node id `picked` whose condition holds, or null. Only the objects the
// builders referenced match: a copy that shows an object has an id of its own, and ids are never
// reused, so an id from before a rebuild matches nothing.
const Row* Match(const scene3d::SceneState& state, scene3d::NodeRef picked, int bracketVariant,
                 const std::function<bool(SceneInput edge)>& ticked);

// The window docked in the row's category panel (the channel or concrete panel, or the bracket
// variant's dimension or load panel) focuses the row's input. False when no control took the focus.
bool FocusInput(App& app, const Row& row);

} // namespace scenepick
