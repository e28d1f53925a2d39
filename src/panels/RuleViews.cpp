#include "panels/RuleViews.h"

#include <string>
#include <vector>

#include "model/Document.h"
#include "model/ProfileLists.h"
#include "model/RulesBolt.h"
#include "model/RulesMember.h"
#include "panels/RuleControls.h"

namespace {

void Select(ListControl& list, int32_t item) {
    if (item >= 0 && item < list.Count()) {
        list.SetText(list.Item(item));
        list.SetItemIndex(item);
    } else {
        list.SetText("");
        list.SetItemIndex(-1);
    }
}

} // namespace

void FillChannelProfileList(Document& m, RuleControls& c, int32_t itemToSelect) {
    const ProfileListContents contents =
        FillChannelProfileList(m, c.allChannelsText(), c.galvanisedSuffix(), itemToSelect);
    ListControl& list = c.CB_Schienenprofil();
    list.Clear();
    for (const std::string& item : contents.items)
        list.Add(item);
    Select(list, contents.selected);
}

void FillMaterialList(Document& m, RuleControls& c) {
    const std::vector<std::string> items =
        FillMaterialList(m, c.materialTextGalvanised(), c.materialTextStainless());
    const int32_t selected = m.input.choices.materialItem;
    ListControl& list = c.CB_Material();
    list.Clear();
    for (const std::string& item : items)
        list.Add(item);
    Select(list, selected);
}

void LimitBoltDiameterToProfile(Document& m, RuleControls& c) {
    const int32_t shown = LimitBoltDiameterToProfile(m);
    if (shown >= 0) Select(c.CB_Durchmesser(), shown);
}

void DeriveConcreteClass(Document& m, RuleControls& c, int32_t cubeEdited) {
    switch (DeriveConcreteClass(m, cubeEdited)) {
    case DerivedStrength::FckCube:
        c.E_fckcube().ShowNumber(m.input.fckCube, 0);
        break;
    case DerivedStrength::Fck:
        c.E_fck().ShowNumber(m.input.fck, 0);
        break;
    case DerivedStrength::None:
        break;
    }
    c.E_Betongute().SetText("C" + c.E_fck().Text() + "/" + c.E_fckcube().Text());
}

void FitEdgeDistancesToEdgeReinforcement(Document& m, RuleControls& c, int32_t profile) {
    const FittedEdgeDistances fitted = FitEdgeDistancesToEdgeReinforcement(m, profile);
    if (fitted.c12) c.E_Randabstand3().ShowNumber(m.input.edgeDistanceC12, 0);
    if (fitted.c11) c.E_Randabstand4().ShowNumber(m.input.edgeDistanceC11, 0);
}

void PlaceLoadsAlongChannel(Document& m, RuleControls& c) {
    c.AdvanceProgressBar(27);
    PlaceLoadsAlongChannel(m);
}

LoadSlidingRangeFit ComputeLoadSlidingRange(Document& m, RuleControls& c, int32_t profile,
                                            int32_t writeBack) {
    const LoadSlidingRangeFit fit = ComputeLoadSlidingRange(m, profile, writeBack);
    if (writeBack == 1 && m.design.results.hasValidResults != 1) {
        const float half = m.input.displacementRangePerProfile.at(static_cast<size_t>(profile));
        c.E_VerschibDef().ShowNumber(half, 0);
        if (m.input.bracketVariant >= 1) {
            c.E_Kon_Dx().ShowNumber(half, 0);
            c.E_2_Kon_Dx().ShowNumber(half, 0);
            c.E_3_Kon_Dx().ShowNumber(half, 0);
        }
    }
    return fit;
}
