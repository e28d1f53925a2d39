#include "app/InputFollowUps.h"

#include <stdexcept>

// The steps of each input, in their order. Checks stands where the input's answer runs the input
// checks. Where it stands beside ChannelViews (marked "the redraw's check"), the answer checks once:
// inside the redraw, between deriving and drawing, while the views draw; at the listed step while
// they wait for a calculation or the panels dock at start-up, when the redraw only derives
// (PlanAnswer). With a bracket, the check follows the bracket's analysis where that comes later.
InputFollowUp FollowUpOf(InputField field) {
    using enum InputStep;
    using F = InputField;
    constexpr WhileCalculating waits = WhileCalculating::Waits;
    constexpr WhileCalculating redraws = WhileCalculating::Redraws;
    switch (field) {
    // channel and bolt
    case F::ChannelMaterial:
    case F::ChannelLengthMode:
    case F::AnchorCountGiven:
    case F::PlusChannel:
    case F::BoltGrade:
        return {{ChannelViews}};
    case F::ChannelProfile:
    case F::Z4122Channel:
        // the redraw's check
        return {{ChannelViews, Checks}};
    case F::StandardChannelLength:
        // the redraw's check
        return {{PlaceLoads, SlidingRange, ChannelViews, BracketViewsWithBracket, Checks}};
    case F::ChannelLength:
        // the redraw's check
        return {{BracketViewsWithBracket, PlaceLoads, SlidingRange, ChannelViews, Checks}, waits};
    case F::AnchorCount:
    case F::FixtureThickness:
        // the redraw's check
        return {{ChannelViews, BracketViewsWithBracket, Checks}, waits};
    case F::BoltDiameter:
        return {{ChannelViews, BracketViewsWithBracket}};
    case F::StandoffGiven:
        // the redraw's check
        return {{Checks, ChannelViews}};
    case F::StandoffDistance:
        // the redraw's check
        return {{ChannelViews, Checks}, waits};
    case F::Restraint:
        return {{ChannelViews}, waits};
    case F::BracketRestraint:
    case F::SerratedWasherThickness:
        return {{ChannelViews, BracketViewsWithBracket}, waits};
    case F::SlottedHole:
        return {{BracketViewsWithBracket}};

    // concrete and edges
    case F::ConcreteClass:
        return {{EdgeLegsForConcrete, ChannelViews}};
    case F::MemberThickness:
        // the redraw's check
        return {{Checks, BracketViewsWithBracket, ChannelViews}, waits};
    case F::ConcreteCover:
        return {{ChannelViews}, waits};
    case F::EdgeC11Present:
        // the redraw's check
        return {{EdgeLegsAcrossChannel, Checks, BracketViewsWithBracket, ChannelViews}};
    case F::EdgeC12Present:
        // the redraw's check
        return {{EdgeLegsAcrossChannel, BracketViewsWithBracket, ChannelViews, Checks}};
    // the loads stand between the edges beyond the channel's ends: c2,1 moves them with a bracket
    case F::EdgeC21Present:
        return {{PlaceLoadsWithBracket, BracketViewsWithBracket, ChannelViews}};
    case F::EdgeC22Present:
        return {{BracketViewsWithBracket, ChannelViews}};
    case F::EdgeDistanceC11:
    case F::EdgeDistanceC12:
        return {{EdgeLegsAcrossChannel, BracketViewsWithBracket, ChannelViews}, waits};
    case F::EdgeDistanceC22:
        return {{BracketViewsWithBracket, ChannelViews}, waits};
    case F::EdgeDistanceC21:
        return {{PlaceLoadsWithBracket, BracketViewsWithBracket, ChannelViews}, waits};

    // reinforcement
    case F::ReinforcementType:
        return {{Checks}};
    case F::HangerReinforcement:
    case F::HangerStirrupDiameter:
    case F::HangerStirrupCount:
    case F::HangerStirrupForm:
        // the redraw's check
        return {{Checks, ChannelViews}};
    case F::HangerBond:
        // the redraw's check
        return {{ChannelViews, Checks}};
    case F::HangerLegLength:
    case F::EdgeLegLength:
    case F::EdgeStirrupType:
        // the redraw's check
        return {{Checks, ChannelViews}, waits};
    case F::EdgeReinforcementKind:
    case F::EdgeStirrupDiameter:
    case F::EdgeStirrupCount:
    case F::EdgeBond:
    case F::EdgeStirrupForm:
    case F::EdgeBarDiameter:
        return {{ChannelViews}};

    // loads
    case F::LoadArrangement:
    case F::LoadGridCell:
    case F::LoadAdded:
    case F::LoadRemoved:
        // the redraw's check
        return {{PlaceLoads, SlidingRange, ChannelViews, Checks}};
    case F::LoadArrangementStep:
        return {{Checks}};
    case F::DesignLoadsEntered:
    case F::DisplacementRangeGiven:
        return {{PlaceLoads, SlidingRange, ChannelViews}};
    case F::DisplacementRange:
        return {{PlaceLoads, SlidingRangeWarned, ChannelViews}, waits};
    case F::LoadSpacing:
    case F::LoadCount:
        // the redraw's check
        return {{PlaceLoads, SlidingRange, ChannelViews, Checks}, waits};
    case F::PartialFactorG:
    case F::PartialFactorQ:
    case F::PartialFactorFatigue:
        return {{ChannelViews}, waits};
    case F::Fatigue:
    case F::FatigueLoadRange:
        return {{ChannelViews}};
    case F::LoadsFitted:
        // the redraw's check
        return {{PlaceLoads, ChannelViews, Checks}};
    case F::FireDesign:
        return {{Checks}};
    // the edge check must see the c_min of the direction now chosen
    case F::FlameDirection:
        return {{ChecksWithFire}};

    // bracket dimensions
    case F::BracketAr1:
    case F::BracketAr2:
    case F::BracketH:
    case F::BracketBp:
    case F::BracketCp:
        return {{BracketViews}, waits};
    case F::BracketB:
    case F::BracketA:
    case F::BracketBoltSpacing:
    case F::BracketBoltCount:
    case F::Bracket3SlidingTolerance:
        return {{BracketViews, Checks}, waits};
    case F::BracketSlidingTolerance:
        return {{BracketViews}, redraws};
    case F::BracketSlidingToleranceGiven:
    case F::CompressionPointGiven:
        return {{BracketViews}};
    case F::Bracket3X:
        // the redraw's check
        return {{PlaceLoads, SlidingRange, ChannelViews, BracketViews, Checks}, waits};
    case F::Bracket3SlidingToleranceGiven:
        return {{PlaceLoadsAtBolts, SlidingRange, BracketViews, Checks}};
    case F::BracketBoltGridCell:
    case F::BracketBoltAdded:
        // the redraw's check
        return {{PlaceLoadsAtBolts, SlidingRange, ChannelViews, BracketViews, Checks}, waits};
    case F::BracketBoltRemoved:
        return {{PlaceLoadsAtBolts, SlidingRange, ChannelViews, BracketViews}, waits};

    // bracket loads
    case F::BracketLoadAx:
    case F::BracketLoadAy:
    case F::BracketLoadAz:
    case F::BracketNd:
    case F::BracketVyd:
    case F::BracketVxd:
    case F::BracketMzd:
    case F::BracketMxd:
    case F::BracketMyd:
        return {{BracketViews}, waits};
    }
    throw std::invalid_argument("an input field without a follow-up");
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
