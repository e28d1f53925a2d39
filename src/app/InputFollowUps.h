#pragma once

#include <vector>

#include "panels/InputField.h"

// What has to follow a change of the input. The main window runs the steps of a change in the
// order its follow-up lists them.
enum class InputStep {
    // Steps another panel takes for the change; they run first, before the change's own steps,
    // as the panel's recomputation the changed input asks for.
    EdgeLegsForConcrete,     // the edge reinforcement's legs computed afresh for the concrete class
    EdgeLegsAcrossChannel,   // the legs and the edges across the channel fitted to each other
    PlaceLoads,              // the loads placed along the channel
    PlaceLoadsWithBracket,   // the same, only while the position has a bracket
    PlaceLoadsAtBolts,       // the bracket's bolts as loads of the arbitrary arrangement, placed
    SlidingRange,            // the load group's sliding range
    SlidingRangeWarned,      // the same, with a warning when the range had to be shortened
    Checks,                  // the input checks
    ChecksWithFire,          // the same, only while the fire design is on
    ChannelViews,            // the input refresh of the channel's views
    BracketViews,            // the bracket's load analysis and views
    BracketViewsWithBracket, // the same, only while the position has a bracket
};

// How a change meets Calculate's commit of the edit still being typed. Calculate draws once,
// after the calculation, so the first change of that commit leaves the drawing to it.
enum class WhileCalculating {
    Waits,   // the first change places, derives and checks without drawing; the changes after it
             // run in full
    Redraws, // runs in full and ends the wait, as a change that must show at once
    Ignores, // runs in full and leaves the wait to the next change
};

// What follows a change of one input.
struct InputFollowUp {
    std::vector<InputStep> steps;
    WhileCalculating whileCalculating = WhileCalculating::Ignores;
};

// The follow-up of every input a panel can change: the one table of them.
InputFollowUp FollowUpOf(InputField field);

// A step that another panel takes for the change (listed first in a follow-up).
bool IsPanelStep(InputStep step);
