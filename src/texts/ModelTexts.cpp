#include "texts/ModelTexts.h"

#include <string>

#include "model/ProjectModel.h"
#include "texts/InterfaceTexts.h"
#include "texts/TextStore.h"

namespace {

struct ModelString {
    const char* key;
    std::string ProjectModel::*member;
};

constexpr ModelString kModelStrings[] = {
    {"titlePrefix", &ProjectModel::titlePrefix},
    {"titleFileSeparator", &ProjectModel::titleFileSeparator},
    {"captionFrontView", &ProjectModel::captionFrontView},
    {"captionTopView", &ProjectModel::captionTopView},
    {"captionSectionView", &ProjectModel::captionSectionView},
    {"galvanisedSuffix", &ProjectModel::galvanisedSuffix},
    {"flameDirectionOneSidedText", &ProjectModel::flameDirectionOneSidedText},
    {"flameDirectionMultiSidedText", &ProjectModel::flameDirectionMultiSidedText},
    {"hintDesignRuleCenTs", &ProjectModel::hintDesignRuleCenTs},
    {"hintDesignRuleTr047", &ProjectModel::hintDesignRuleTr047},
    {"msgNoBoltForLoadSpacing", &ProjectModel::msgNoBoltForLoadSpacing},
    {"msgLoadsOutsideChannel", &ProjectModel::msgLoadsOutsideChannel},
    {"msgBoltPositionIncorrect", &ProjectModel::msgBoltPositionIncorrect},
    {"msgAnchorSpacingTooSmall", &ProjectModel::msgAnchorSpacingTooSmall},
    {"msgAnchorSpacingTooLarge", &ProjectModel::msgAnchorSpacingTooLarge},
    {"msgEdgeReinforcementNeedsEdge", &ProjectModel::msgEdgeReinforcementNeedsEdge},
    {"msgNoBoltForSpacingAndFixture", &ProjectModel::msgNoBoltForSpacingAndFixture},
    {"msgSaveProjectQuestion", &ProjectModel::msgSaveProjectQuestion},
    {"msgRemoveErrors", &ProjectModel::msgRemoveErrors},
    {"msgLoadsOutsideChannelEnds", &ProjectModel::msgLoadsOutsideChannelEnds},
    {"msgMemberTooThin", &ProjectModel::msgMemberTooThin},
    {"msgSlidingRangeTooLarge", &ProjectModel::msgSlidingRangeTooLarge},
    {"msgShearLegTooLong", &ProjectModel::msgShearLegTooLong},
    {"msgBracketBeyondMemberLeft", &ProjectModel::msgBracketBeyondMemberLeft},
    {"msgBracketBeyondMemberRight", &ProjectModel::msgBracketBeyondMemberRight},
    {"msgFireNeedsReinforcedConcrete", &ProjectModel::msgFireNeedsReinforcedConcrete},
    {"msgFireNoLongitudinalLoads", &ProjectModel::msgFireNoLongitudinalLoads},
    {"msgFireNoStandoffMounting", &ProjectModel::msgFireNoStandoffMounting},
    {"msgLongitudinalLoadNeedsOption", &ProjectModel::msgLongitudinalLoadNeedsOption},
    {"msgTooManyAnchors", &ProjectModel::msgTooManyAnchors},
    {"msgCapacityNotReached", &ProjectModel::msgCapacityNotReached},
};

struct ModelStringArray {
    const char* key;
    std::array<std::string, 4> ProjectModel::*member; // by edge (C1,1, C1,2, C2,1, C2,2) or error
};

constexpr ModelStringArray kModelStringArrays[] = {
    {"msgEdgeDistanceTooSmall", &ProjectModel::msgEdgeDistanceTooSmall},
    {"msgEdgeDistanceOutsideApproval", &ProjectModel::msgEdgeDistanceOutsideApproval},
    {"msgBracketInputErrors", &ProjectModel::msgBracketInputErrors},
};

} // namespace

void attachModelTexts(TextStore& store, ProjectModel& model) {
    for (const ModelString& s : kModelStrings)
        store.attach(kMainWindow, s.key, 0, model.*(s.member));
    for (const ModelStringArray& a : kModelStringArrays)
        for (int32_t edge = 0; edge < 4; ++edge)
            store.attach(kMainWindow, a.key, edge, (model.*(a.member))[static_cast<size_t>(edge)]);
}
