#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "model/InputField.h"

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

// How the main window runs one follow-up in the position at hand.
struct AnswerCourse {
    bool bracket = false;      // the position has a bracket
    bool fire = false;         // the fire design is on
    bool viewsWait = false;    // the channel views only derive: Calculate or the start-up draws them
    bool bracketWaits = false; // the bracket's analysis and views are left to the calculation
};

// The steps of one answer as they run, each conditional step by what it does (PlaceLoads,
// BracketViews, Checks) or left out, and the one step that runs the input checks. An answer checks
// once, at its last step that changes what the checks read: a channel redraw (which checks between
// deriving and drawing), a bracket analysis (which moves the loads; the checks then follow it) or a
// listed check. A check listed right after a redraw is the redraw's own. An answer that lists
// neither a check nor a redraw that checks leaves the checks to its bracket analysis, which asks
// for them when it needs them.
struct AnswerPlan {
    std::vector<InputStep> steps;
    std::optional<size_t> checksAt; // index into steps
};
AnswerPlan PlanAnswer(const InputFollowUp& change, const AnswerCourse& course);

// What the steps of an answer do in the program: the main window takes them on its document, its
// views and its panels.
class AnswerSteps {
public:
    virtual ~AnswerSteps() = default;
    virtual void PlaceLoads() = 0;
    // The bracket's bolts as the loads of the arbitrary arrangement, placed.
    virtual void PlaceLoadsAtBolts() = 0;
    // With `warned`, a warning when the range had to be shortened.
    virtual void SlidingRange(bool warned) = 0;
    virtual void Checks() = 0;
    // The channel views' refresh, checking between deriving and drawing when `withChecks`.
    virtual void ChannelViews(bool withChecks) = 0;
    // The derived inputs alone, for the channel views that wait for the calculation.
    virtual void DeriveInputs() = 0;
    // The bracket's analysis and views; with `analysisChecks`, the analysis asks for the checks
    // when it needs them.
    virtual void BracketViews(bool analysisChecks) = 0;
};

// Runs the steps of a plan in order, the checks once at the plan's checksAt. While a typed edit
// waits for the calculation (`waits`), the channel views only derive and the bracket's analysis is
// left to the calculation. Returns the steps that ran, as the answer names them (a check taken in a
// redraw is the redraw's and not named; one after a bracket analysis is).
std::vector<InputStep> RunAnswer(const AnswerPlan& plan, bool waits, AnswerSteps& steps);
