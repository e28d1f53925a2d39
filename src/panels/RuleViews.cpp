/*
 * Joins the model's rules to the windows: a rule first changes the document, then the windows
 * concerned show it through PanelServices. Several functions share their name with the model rule
 * they call, and the arguments pick the overload: those taking PanelServices are the ones here.
 */
#include "panels/RuleViews.h"

#include "model/Document.h"
#include "model/ProfileLists.h"
#include "model/RefreshProgress.h"
#include "model/RulesBolt.h"
#include "model/RulesMember.h"
#include "model/WindowNames.h"
#include "panels/DocumentView.h"
#include "panels/PanelContext.h"

void FillChannelProfileList(Document& m, PanelServices& s, int32_t itemToSelect) {
    // Kept before the refill, which can change profileIndex, so that the comparison below can
    // detect another profile.
    const int32_t profile = m.input.profileIndex;
    FillChannelProfileList(m.input, itemToSelect);
    ShowInWindow(s, windows::kChannelBolt, m);
    // a list that takes another profile up; the bolt list keeps to the sizes the profile offers
    if (m.input.profileIndex != profile) {
        // The bolt is limited before the other panels show the profile, so they see the document
        // with the bolt size settled.
        if (m.input.choices.profileItem > 0 && m.input.choices.boltItem > 0) LimitBoltDiameterToProfile(m, s);
        ShowProfileInHand(s, m);
    }
}

void ShowProfileInHand(PanelServices& s, const Document& m) {
    for (const WindowName* window :
         {&windows::kLoads, &windows::kHangerReinforcement, &windows::kEdgeReinforcement})
        ShowInWindow(s, *window, m);
}

void RefillProfileListForProfile(Document& m, PanelServices& s) {
    FillChannelProfileList(m, s, m.input.profileIndex);
    // The call above limits the bolt only when the profile changed; this covers an unchanged
    // profile too, and also lets a negative boltItem through.
    if (m.input.choices.profileItem > 0 && m.input.choices.boltItem != 0) LimitBoltDiameterToProfile(m, s);
}

void FillMaterialList(Document& m, PanelServices& s) {
    FillMaterialList(m.input);
    ShowInWindow(s, windows::kChannelBolt, m);
}

void LimitBoltDiameterToProfile(Document& m, PanelServices& s) {
    // A negative result leaves the window as it is; 0 or more shows it again.
    if (LimitBoltDiameterToProfile(m) >= 0) ShowInWindow(s, windows::kChannelBolt, m);
}

void DeriveConcreteClass(Document& m, PanelServices& s, int32_t cubeEdited) {
    DeriveConcreteClass(m, cubeEdited);
    ShowInWindow(s, windows::kConcrete, m);
}

void FitEdgeDistancesToEdgeReinforcement(Document& m, PanelServices& s, int32_t profile) {
    const FittedEdgeDistances fitted = FitEdgeDistancesToEdgeReinforcement(m.input, profile);
    // One fitted distance is enough to show the concrete window again.
    if (fitted.c12 || fitted.c11) ShowInWindow(s, windows::kConcrete, m);
}

void PlaceLoadsAlongChannel(Document& m, PanelServices& s) {
    s.progress().AdvanceProgressBar(27);
    PlaceLoadsAlongChannel(m);
}

LoadSlidingRangeFit ComputeLoadSlidingRange(Document& m, PanelServices& s, int32_t profile,
                                            int32_t writeBack) {
    const LoadSlidingRangeFit fit = ComputeLoadSlidingRange(m, profile, writeBack);
    // With writeBack 0 the caller just gets the fit. With writeBack 1 and hasValidResults 0 the
    // loads window is shown, and with bracketVariant 2, for example, all three bracket dimension
    // windows follow, not just the second.
    if (writeBack == 1 && m.design.results.hasValidResults != 1) {
        ShowInWindow(s, windows::kLoads, m);
        if (m.input.bracketVariant >= 1)
            for (const WindowName* bracket : {&windows::kBracketDimensions1, &windows::kBracketDimensions2,
                                              &windows::kBracketDimensions3})
                ShowInWindow(s, *bracket, m);
    }
    return fit;
}
