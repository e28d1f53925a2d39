#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

// What has to follow a change of the input. The main window runs the steps of a change in the
// order the change lists them.
enum class InputStep {
    PlaceLoads,              // the loads placed along the channel
    PlaceLoadsWithBracket,   // the same, only while the position has a bracket
    PlaceLoadsAtBolts,       // the bracket's bolts as loads of the arbitrary arrangement, placed
    SlidingRange,            // the load group's sliding range
    SlidingRangeWarned,      // the same, with a warning when the range had to be shortened
    Checks,                  // the input checks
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

// One committed input: the control whose value reached the project model, and what follows.
struct InputChange {
    InputChange(std::string changed, std::initializer_list<InputStep> then,
                WhileCalculating calculating = WhileCalculating::Ignores)
        : field(std::move(changed)), steps(then), whileCalculating(calculating) {}

    std::string field;
    std::vector<InputStep> steps;
    WhileCalculating whileCalculating;
};
