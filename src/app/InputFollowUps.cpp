#include "app/InputFollowUps.h"

#include <stdexcept>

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
        return {{ChannelViews, Checks}};
    case F::StandardChannelLength:
        return {{PlaceLoads, SlidingRange, ChannelViews, BracketViewsWithBracket, Checks}};
    case F::ChannelLength:
        return {{BracketViewsWithBracket, PlaceLoads, SlidingRange, ChannelViews, Checks}, waits};
    case F::AnchorCount:
    case F::FixtureThickness:
        return {{ChannelViews, BracketViewsWithBracket, Checks}, waits};
    case F::BoltDiameter:
        return {{ChannelViews, BracketViewsWithBracket}};
    case F::StandoffGiven:
        return {{Checks, ChannelViews}};
    case F::StandoffDistance:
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
        return {{Checks, BracketViewsWithBracket, ChannelViews}, waits};
    case F::ConcreteCover:
        return {{ChannelViews}, waits};
    case F::EdgeC11Present:
        return {{EdgeLegsAcrossChannel, Checks, BracketViewsWithBracket, ChannelViews}};
    case F::EdgeC12Present:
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
        return {{Checks, ChannelViews}};
    case F::HangerBond:
        return {{ChannelViews, Checks}};
    case F::HangerLegLength:
    case F::EdgeLegLength:
    case F::EdgeStirrupType:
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
        return {{PlaceLoads, SlidingRange, ChannelViews, Checks}, waits};
    case F::PartialFactorG:
    case F::PartialFactorQ:
    case F::PartialFactorFatigue:
        return {{ChannelViews}, waits};
    case F::Fatigue:
    case F::FatigueLoadRange:
        return {{ChannelViews}};
    case F::LoadsFitted:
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
        return {{PlaceLoads, SlidingRange, ChannelViews, BracketViews, Checks}, waits};
    case F::Bracket3SlidingToleranceGiven:
        return {{PlaceLoadsAtBolts, SlidingRange, BracketViews, Checks}};
    case F::BracketBoltGridCell:
    case F::BracketBoltAdded:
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
