#include "app/PanelFollowUps.h"

#include "app/App.h"
#include "app/Form_Options.h"
#include "engine/InputRefresh.h"
#include "model/Document.h"
#include "model/InputOutcome.h"
#include "model/ProfileLists.h"
#include "panels/Form_02_SchieneSchraube.h"
#include "panels/Form_03_Beton.h"
#include "panels/Form_05_Zulagebewehrung.h"
#include "panels/Form_06_Randbewehrung.h"
#include "panels/Form_07_Belastung.h"
#include "panels/Form_10_KonsolenBelastung.h"
#include "panels/PanelContext.h"
#include "panels/PanelStorage.h"
#include "panels/RuleViews.h"
#include "platform/ui/Controls.h"

namespace {

// Reinforcement at the anchor (hairpins or closed stirrups) or welded rebar: legs computed from
// the concrete and the edges across the channel.
bool legsComputed(const ProjectInput& input) {
    return input.edgeReinforcementKind == 3 || input.edgeReinforcementKind == 4;
}

// An edge across the channel ticked, unticked or typed: the legs computed again from the edges,
// the edges fitted to the legs (after a tick always; after a typed distance only with hairpins
// and that edge not ticked); c1,2 unticked with hairpins keeps room for their leg.
bool followEdgeAcrossChannel(App& app, InputField field) {
    Document& m = app.model();
    PanelContext& context = app.panelContext();
    auto& edgePanel = app.window<TForm06_Randbewehrung>();
    const bool ticked = field == InputField::EdgeC11Present || field == InputField::EdgeC12Present;
    const bool c11 = field == InputField::EdgeC11Present || field == InputField::EdgeDistanceC11;
    const PanelChoices& shown = m.input.choices;
    const bool edgeGiven = (c11 ? shown.edgeC11Ticked : shown.edgeC12Ticked) == 1;
    const bool hairpins = shown.plugStirrupsChecked == 1;
    if (ticked && !edgeGiven) {
        if (c11 || m.input.edgeReinforcementKind != 3 || !hairpins) return false;
        app.window<TForm03_Beton>().HoldHairpinLegAcrossChannel();
        return true;
    }
    if (!legsComputed(m.input)) return false;
    // A position being loaded brings its legs and edge distances as stored: a fold opened by the
    // load, which leaves an edge edit, refits nothing with values of the position shown before.
    if (context.storage() && context.storage()->tableLoadRunning()) return false;
    edgePanel.RecomputeLegLengthsForEdges();
    if (ticked || (hairpins && !edgeGiven))
        FitEdgeDistancesToEdgeReinforcement(m, context.services(), m.input.profileIndex);
    return true;
}

// The loads panel's fire controls, then each bracket load panel's, show the model's fire settings.
void showFireSettings(App& app, void (TForm07_Belastung::*loads)(), void (BracketLoadPanel::*bracket)()) {
    if (loads) (app.window<TForm07_Belastung>().*loads)();
    for (BracketLoadPanel* panel :
         {static_cast<BracketLoadPanel*>(&app.window<TForm10_1_KonsolenBelastung>()),
          static_cast<BracketLoadPanel*>(&app.window<TForm10_2_KonsolenBelastung>()),
          static_cast<BracketLoadPanel*>(&app.window<TForm10_3_KonsolenBelastung>())})
        (panel->*bracket)();
}

} // namespace

bool RunPanelStep(App& app, InputStep step, InputField field) {
    switch (step) {
    case InputStep::EdgeLegsForConcrete:
        return app.window<TForm06_Randbewehrung>().RecomputeLegLengthsForConcrete();
    case InputStep::EdgeLegsAcrossChannel:
        return followEdgeAcrossChannel(app, field);
    default:
        return false;
    }
}

void RunPanelStep(App& app, PanelStep step) {
    switch (step) {
    case PanelStep::FatigueOff:
        app.window<TForm07_Belastung>().SwitchFatigueOff();
        break;
    case PanelStep::ConfirmedBoltSize:
        app.window<TForm02_SchieneSchraube>().ShowConfirmedBoltSize();
        break;
    case PanelStep::DerivedBoltLength: {
        Document& m = app.model();
        ShowInputOutcome(m.input, DeriveBoltLength(m.input, m.catalog, m.design));
        break;
    }
    case PanelStep::ConcreteLimitsForProfile:
        app.window<TForm03_Beton>().CommitLimitsForProfile();
        break;
    case PanelStep::WeldedRebarForMaterial:
        app.window<TForm06_Randbewehrung>().ShowWeldedRebarForMaterial();
        break;
    case PanelStep::ChannelForFatigue:
        app.window<TForm02_SchieneSchraube>().FollowFatigueOn();
        break;
    case PanelStep::AutomaticBolt:
        app.window<TForm02_SchieneSchraube>().ChooseAutomaticBolt();
        break;
    case PanelStep::PlusChannelTicked:
        app.window<TForm02_SchieneSchraube>().Show(app.model());
        break;
    case PanelStep::DoubleSerratedBoltsOff: {
        Document& m = app.model();
        const bool wasOn = m.input.doubleSerratedBolts != 0;
        m.input.doubleSerratedBolts = 0;
        app.window<TFormOptions>().ShowDoubleSerratedBolts(false);
        if (wasOn) {
            // the material list offers stainless steel again, on the material in hand
            FillMaterialList(m.input);
            m.input.choices.materialItem = m.input.channelMaterial == 2 ? 1 : 0;
            app.window<TForm02_SchieneSchraube>().Show(m);
        }
        break;
    }
    case PanelStep::DoubleSerratedBoltsBarred:
    case PanelStep::DoubleSerratedBoltsOpen:
        app.window<TFormOptions>().ShowDoubleSerratedBolts(step == PanelStep::DoubleSerratedBoltsOpen);
        break;
    case PanelStep::LoadSpacingShown:
        app.window<TForm07_Belastung>().ShowLoadSpacing();
        break;
    case PanelStep::LoadCountShown:
        app.window<TForm07_Belastung>().ShowLoadCount();
        break;
    case PanelStep::DisplacementShown:
        app.window<TForm07_Belastung>().ShowDisplacementRange();
        break;
    case PanelStep::BracketAyFollowsPlate:
        app.window<TForm10_2_KonsolenBelastung>().FollowPlateWidth();
        break;
    case PanelStep::BracketAzFollowsHeight:
        app.window<TForm10_2_KonsolenBelastung>().FollowHeight();
        break;
    case PanelStep::ReinforcementChoicesRead:
        app.window<TForm05_Zulagebewehrung>().ReadChoices();
        app.window<TForm06_Randbewehrung>().ReadChoices();
        break;
    case PanelStep::BondConditionShown:
        app.window<TForm05_Zulagebewehrung>().ShowBond();
        app.window<TForm06_Randbewehrung>().ShowBond();
        break;
    case PanelStep::FireDesignShown:
        showFireSettings(app, &TForm07_Belastung::ShowFireDesign, &BracketLoadPanel::ShowFireDesign);
        break;
    case PanelStep::FireResistanceShown:
        showFireSettings(app, &TForm07_Belastung::ShowFireResistance, &BracketLoadPanel::ShowFireResistance);
        break;
    case PanelStep::FlameDirectionShown:
        showFireSettings(app, &TForm07_Belastung::ShowFlameDirection, &BracketLoadPanel::ShowFlameDirection);
        break;
    case PanelStep::BracketFireListsFilled:
        showFireSettings(app, nullptr, &BracketLoadPanel::FillFireLists);
        break;
    case PanelStep::UserHefShown:
        app.window<TFormOptions>().ShowUserHef();
        break;
    }
}
