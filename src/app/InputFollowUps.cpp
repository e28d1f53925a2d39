#include "app/InputFollowUps.h"

#include <array>
#include <initializer_list>
#include <stdexcept>

// The table's names stay in a namespace of their own: the sources compile in batches, where an
// anonymous namespace reaches the next file of the batch.
namespace {
namespace follow_up_table {

// One input's row of the table.
struct FollowUpRow {
    InputField field;
    std::initializer_list<InputStep> steps;
    WhileCalculating whileCalculating = WhileCalculating::Ignores;
};

using enum InputStep;
using F = InputField;
constexpr WhileCalculating waits = WhileCalculating::Waits;
constexpr WhileCalculating redraws = WhileCalculating::Redraws;

// The steps of each input, in their order, one row an input. Checks stands where the input's
// answer runs the input checks. Where it stands beside ChannelViews (marked "the redraw's check"),
// the answer checks once: inside the redraw, between deriving and drawing, while the views draw; at
// the listed step while they wait for a calculation or the panels dock at start-up, when the redraw
// only derives (PlanAnswer). With a bracket, the check follows the bracket's analysis where that
// comes later.
// clang-format off
constexpr FollowUpRow kFollowUps[] = {
    // channel and bolt
    // the material's and the fatigue box's lists may take up another profile, with its own end
    // distance: the sliding range of the profile in hand
    {F::ChannelMaterial, {SlidingRange, ChannelViews}},
    {F::ChannelLengthMode, {ChannelViews}},
    {F::AnchorCountGiven, {ChannelViews}},
    {F::BoltGrade, {ChannelViews}},
    // a profile taken up has its own end distance: the sliding range of the profile in hand (the
    // Plus box takes up the Plus list's profile)
    {F::PlusChannel, {SlidingRange, ChannelViews}},
    {F::ChannelProfile, {SlidingRange, ChannelViews, Checks}}, // the redraw's check
    {F::Z4122Channel, {SlidingRange, ChannelViews, Checks}}, // the redraw's check
    {F::StandardChannelLength, {PlaceLoads, SlidingRange, ChannelViews, BracketViewsWithBracket, Checks}}, // the redraw's check
    {F::ChannelLength, {BracketViewsWithBracket, PlaceLoads, SlidingRange, ChannelViews, Checks}, waits}, // the redraw's check
    {F::AnchorCount, {ChannelViews, BracketViewsWithBracket, Checks}, waits}, // the redraw's check
    {F::FixtureThickness, {ChannelViews, BracketViewsWithBracket, Checks}, waits}, // the redraw's check
    {F::BoltDiameter, {ChannelViews, BracketViewsWithBracket}},
    {F::StandoffGiven, {Checks, ChannelViews}}, // the redraw's check
    {F::StandoffDistance, {ChannelViews, Checks}, waits}, // the redraw's check
    {F::Restraint, {ChannelViews}, waits},
    {F::BracketRestraint, {ChannelViews, BracketViewsWithBracket}, waits},
    {F::SerratedWasherThickness, {ChannelViews, BracketViewsWithBracket}, waits},
    // the slotted hole's washer is part of the bolt length the channel views derive
    {F::SlottedHole, {ChannelViews, BracketViewsWithBracket}},
    // the options window's box commits no input of its own: only a finding of the checks names it
    {F::DoubleSerratedBolts, {}},

    // concrete and edges
    {F::ConcreteClass, {EdgeLegsForConcrete, ChannelViews}},
    {F::MemberThickness, {Checks, BracketViewsWithBracket, ChannelViews}, waits}, // the redraw's check
    {F::ConcreteCover, {ChannelViews}, waits},
    {F::EdgeC11Present, {EdgeLegsAcrossChannel, Checks, BracketViewsWithBracket, ChannelViews}}, // the redraw's check
    {F::EdgeC12Present, {EdgeLegsAcrossChannel, BracketViewsWithBracket, ChannelViews, Checks}}, // the redraw's check
    // the loads stand between the edges beyond the channel's ends: c2,1 moves them with a bracket
    {F::EdgeC21Present, {PlaceLoadsWithBracket, BracketViewsWithBracket, ChannelViews}},
    {F::EdgeC22Present, {BracketViewsWithBracket, ChannelViews}},
    {F::EdgeDistanceC11, {EdgeLegsAcrossChannel, BracketViewsWithBracket, ChannelViews}, waits},
    {F::EdgeDistanceC12, {EdgeLegsAcrossChannel, BracketViewsWithBracket, ChannelViews}, waits},
    {F::EdgeDistanceC22, {BracketViewsWithBracket, ChannelViews}, waits},
    {F::EdgeDistanceC21, {PlaceLoadsWithBracket, BracketViewsWithBracket, ChannelViews}, waits},

    // reinforcement
    {F::ReinforcementType, {Checks}},
    {F::HangerReinforcement, {Checks, ChannelViews}}, // the redraw's check
    {F::HangerStirrupDiameter, {Checks, ChannelViews}}, // the redraw's check
    {F::HangerStirrupCount, {Checks, ChannelViews}}, // the redraw's check
    {F::HangerStirrupForm, {Checks, ChannelViews}}, // the redraw's check
    {F::HangerBond, {ChannelViews, Checks}}, // the redraw's check
    {F::HangerLegLength, {Checks, ChannelViews}, waits}, // the redraw's check
    {F::EdgeLegLength, {Checks, ChannelViews}, waits}, // the redraw's check
    {F::EdgeStirrupType, {Checks, ChannelViews}, waits}, // the redraw's check
    // the kind's rebuilt profile list may take up another profile: the sliding range of the profile
    // in hand, as a profile chosen on the list
    {F::EdgeReinforcementKind, {SlidingRange, ChannelViews}},
    {F::EdgeStirrupDiameter, {ChannelViews}},
    {F::EdgeStirrupCount, {ChannelViews}},
    {F::EdgeBond, {ChannelViews}},
    {F::EdgeStirrupForm, {ChannelViews}},
    {F::EdgeBarDiameter, {ChannelViews}},

    // loads
    {F::LoadArrangement, {PlaceLoads, SlidingRange, ChannelViews, Checks}}, // the redraw's check
    {F::LoadGridCell, {PlaceLoads, SlidingRange, ChannelViews, Checks}}, // the redraw's check
    {F::LoadAdded, {PlaceLoads, SlidingRange, ChannelViews, Checks}}, // the redraw's check
    {F::LoadRemoved, {PlaceLoads, SlidingRange, ChannelViews, Checks}}, // the redraw's check
    {F::LoadArrangementStep, {Checks}},
    {F::DesignLoadsEntered, {PlaceLoads, SlidingRange, ChannelViews}},
    {F::DisplacementRangeGiven, {PlaceLoads, SlidingRange, ChannelViews}},
    {F::DisplacementRange, {PlaceLoads, SlidingRangeWarned, ChannelViews}, waits},
    {F::LoadSpacing, {PlaceLoads, SlidingRange, ChannelViews, Checks}, waits}, // the redraw's check
    {F::LoadCount, {PlaceLoads, SlidingRange, ChannelViews, Checks}, waits}, // the redraw's check
    {F::PartialFactorG, {ChannelViews}, waits},
    {F::PartialFactorQ, {ChannelViews}, waits},
    {F::PartialFactorFatigue, {ChannelViews}, waits},
    {F::Fatigue, {SlidingRange, ChannelViews}},
    {F::FatigueLoadRange, {ChannelViews}},
    {F::LoadsFitted, {PlaceLoads, ChannelViews, Checks}}, // the redraw's check
    {F::FireDesign, {Checks}},
    // the edge check must see the c_min of the direction now chosen
    {F::FlameDirection, {ChecksWithFire}},

    // bracket dimensions
    {F::BracketAr1, {BracketViews}, waits},
    {F::BracketAr2, {BracketViews}, waits},
    {F::BracketH, {BracketViews}, waits},
    {F::BracketBp, {BracketViews}, waits},
    {F::BracketCp, {BracketViews}, waits},
    {F::BracketB, {BracketViews, Checks}, waits},
    {F::BracketA, {BracketViews, Checks}, waits},
    {F::BracketBoltSpacing, {BracketViews, Checks}, waits},
    {F::BracketBoltCount, {BracketViews, Checks}, waits},
    {F::Bracket3SlidingTolerance, {BracketViews, Checks}, waits},
    {F::BracketSlidingTolerance, {BracketViews}, redraws},
    {F::BracketSlidingToleranceGiven, {BracketViews}},
    {F::CompressionPointGiven, {BracketViews}},
    {F::Bracket3X, {PlaceLoads, SlidingRange, ChannelViews, BracketViews, Checks}, waits}, // the redraw's check
    {F::Bracket3SlidingToleranceGiven, {PlaceLoadsAtBolts, SlidingRange, BracketViews, Checks}},
    {F::BracketBoltGridCell, {PlaceLoadsAtBolts, SlidingRange, ChannelViews, BracketViews, Checks}, waits}, // the redraw's check
    {F::BracketBoltAdded, {PlaceLoadsAtBolts, SlidingRange, ChannelViews, BracketViews, Checks}, waits}, // the redraw's check
    {F::BracketBoltRemoved, {PlaceLoadsAtBolts, SlidingRange, ChannelViews, BracketViews}, waits},

    // bracket loads
    {F::BracketLoadAx, {BracketViews}, waits},
    {F::BracketLoadAy, {BracketViews}, waits},
    {F::BracketLoadAz, {BracketViews}, waits},
    {F::BracketNd, {BracketViews}, waits},
    {F::BracketVyd, {BracketViews}, waits},
    {F::BracketVxd, {BracketViews}, waits},
    {F::BracketMzd, {BracketViews}, waits},
    {F::BracketMxd, {BracketViews}, waits},
    {F::BracketMyd, {BracketViews}, waits},
};
// clang-format on

// The inputs run from ChannelMaterial to BracketMyd, the last one.
constexpr size_t kFieldCount = static_cast<size_t>(InputField::BracketMyd) + 1;

// The row of each input; the table holds every input exactly once (else this does not compile).
constexpr std::array<size_t, kFieldCount> kRowOf = [] {
    constexpr size_t none = std::size(kFollowUps);
    std::array<size_t, kFieldCount> rowOf{};
    rowOf.fill(none);
    for (size_t row = 0; row < std::size(kFollowUps); ++row) {
        const auto field = static_cast<size_t>(kFollowUps[row].field);
        if (field >= kFieldCount || rowOf[field] != none) throw "an input beyond the last or with two rows";
        rowOf[field] = row;
    }
    for (size_t row : rowOf)
        if (row == none) throw "an input without a row";
    return rowOf;
}();

} // namespace follow_up_table
} // namespace

InputFollowUp FollowUpOf(InputField field) {
    using namespace follow_up_table;
    const auto at = static_cast<size_t>(field);
    if (at >= kFieldCount) throw std::invalid_argument("an input field without a follow-up");
    const FollowUpRow& row = kFollowUps[kRowOf[at]];
    return {std::vector<InputStep>(row.steps), row.whileCalculating};
}

bool IsPanelStep(InputStep step) {
    return step == InputStep::EdgeLegsForConcrete || step == InputStep::EdgeLegsAcrossChannel;
}

AnswerPlan PlanAnswer(const InputFollowUp& change, const AnswerCourse& course) {
    AnswerPlan plan;
    for (InputStep step : change.steps) {
        switch (step) {
        case InputStep::PlaceLoadsWithBracket:
            if (course.bracket) plan.steps.push_back(InputStep::PlaceLoads);
            break;
        case InputStep::ChecksWithFire:
            if (course.fire) plan.steps.push_back(InputStep::Checks);
            break;
        case InputStep::BracketViewsWithBracket:
            if (course.bracket) plan.steps.push_back(InputStep::BracketViews);
            break;
        default:
            plan.steps.push_back(step);
        }
    }
    // The steps that check by themselves, and the last step that moves what the checks read.
    std::optional<size_t> last;
    bool checks = false;
    for (size_t i = 0; i < plan.steps.size(); ++i) {
        const InputStep step = plan.steps[i];
        const bool checking =
            step == InputStep::Checks || (step == InputStep::ChannelViews && !course.viewsWait);
        checks = checks || checking;
        if (checking || (step == InputStep::BracketViews && !course.bracketWaits)) last = i;
    }
    if (!checks) return plan;
    size_t at = *last;
    size_t k = at;
    while (k > 0 && plan.steps[k] == InputStep::Checks)
        --k;
    if (plan.steps[at] == InputStep::Checks && plan.steps[k] == InputStep::ChannelViews && !course.viewsWait)
        at = k;
    plan.checksAt = at;
    return plan;
}

std::vector<InputStep> RunAnswer(const AnswerPlan& plan, bool waits, AnswerSteps& steps) {
    std::vector<InputStep> ran;
    for (size_t i = 0; i < plan.steps.size(); ++i) {
        const InputStep step = plan.steps[i];
        const bool checksHere = plan.checksAt == i;
        switch (step) {
        case InputStep::PlaceLoads:
            ran.push_back(step);
            steps.PlaceLoads();
            break;
        case InputStep::PlaceLoadsAtBolts:
            ran.push_back(step);
            steps.PlaceLoadsAtBolts();
            break;
        case InputStep::SlidingRange:
        case InputStep::SlidingRangeWarned:
            ran.push_back(step);
            steps.SlidingRange(step == InputStep::SlidingRangeWarned);
            break;
        case InputStep::Checks:
            if (!checksHere) break; // the answer checks once, at a later step
            ran.push_back(step);
            steps.Checks();
            break;
        case InputStep::ChannelViews:
            ran.push_back(step);
            if (waits)
                steps.DeriveInputs();
            else
                steps.ChannelViews(checksHere);
            break;
        case InputStep::BracketViews:
            ran.push_back(step);
            if (waits) break; // the calculation runs the bracket's analysis itself
            // an answer that checks anyway does so once, after its last step: not inside the analysis
            steps.BracketViews(!plan.checksAt);
            if (checksHere) {
                ran.push_back(InputStep::Checks);
                steps.Checks();
            }
            break;
        case InputStep::EdgeLegsForConcrete:
        case InputStep::EdgeLegsAcrossChannel:
            break; // another panel's steps, run before the plan
        case InputStep::PlaceLoadsWithBracket:
        case InputStep::ChecksWithFire:
        case InputStep::BracketViewsWithBracket:
            break; // planned as what they do in this position
        }
    }
    return ran;
}
