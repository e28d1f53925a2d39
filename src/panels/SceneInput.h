#pragma once

#include <initializer_list>

// The inputs whose part the 3D view shows. A press on the part opens the category panel of the
// window that takes the input, and that window focuses the input's own control (its step
// FocusInput); which control that is stays the window's business.
enum class SceneInput {
    // the channel panel
    ChannelProfile,
    ChannelLength, // the list of standard lengths, or the edit of a user length
    FixtureThickness,
    // the concrete panel: the member's thickness and the four edge distances
    MemberThickness,
    EdgeC11,
    EdgeC12,
    EdgeC21,
    EdgeC22,
    // the dimension panel of the bracket variant in use
    BracketWidth,  // b
    BracketHeight, // h
    BracketAr1,
    BracketAr2,
    BracketA,           // a (bracket at the slab's front face)
    BracketX,           // x (general bracket)
    BracketBoltSpacing, // d_s
    BracketBolts,       // the bolt table (general bracket)
    // the load panel of the bracket variant in use: load distances, forces and moments
    LoadAx,
    LoadAy,
    LoadAz,
    LoadNd,
    LoadVxd,
    LoadVyd,
    LoadMxd,
    LoadMyd,
    LoadMzd,
};

namespace ui {
class Control;
} // namespace ui

// One input of the 3D view and the control of a window that takes it.
struct SceneInputControl {
    SceneInput input;
    ui::Control* control;
};

// A window's FocusInput from its table: the control of the input takes the focus. False when the
// table has no row for the input or its control refuses the focus.
bool FocusSceneInput(SceneInput input, std::initializer_list<SceneInputControl> controls);
