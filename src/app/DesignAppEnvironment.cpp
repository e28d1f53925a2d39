#include "app/DesignAppEnvironment.h"

#include <utility>

#include "app/App.h"
#include "app/ChannelRedraw.h"
#include "app/Form_00_Haupt.h"
#include "engine/DesignDriver.h"
#include "model/Document.h"
#include "panels/RuleControls.h"

DesignAppEnvironment::DesignAppEnvironment(App& app, RuleControls& controls, ChannelViewsTarget& views,
                                           std::optional<ChannelViewsPlace> place)
    : DesignRules(app.model()), app_(app), controls_(controls), views_(views), place_(std::move(place)) {}

void ShowFinishedDesign(DesignAppEnvironment& env, const FinishedDesign& finished) {
    Document& m = env.app().model();
    RuleControls& c = env.controls();
    if (finished.tensionLegLength) c.E_SchenkelLgZ().ShowNumber(*finished.tensionLegLength, 0);
    if (finished.shearLegLength) c.E_SchenkelLgQ().ShowNumber(*finished.shearLegLength, 0);
    if (finished.fitted.c12) c.E_Randabstand3().ShowNumber(m.input.edgeDistanceC12, 0);
    if (finished.fitted.c11) c.E_Randabstand4().ShowNumber(m.input.edgeDistanceC11, 0);
    // The one redraw; the channel views' refresh checks the inputs for the shown profile and
    // rebuilds the 3D scene while its tab is shown, the bracket views' refresh rebuilds it after
    // the bracket.
    TForm00_Haupt& main = env.app().mainWindow();
    main.ShowInputFindings(::RefreshChannelViews(m, main.drawingState(), c, env.views(),
                                                 env.place().value_or(main.ChannelViewsPlaceShown())));
    if (m.input.bracketVariant > 0) main.RefreshBracketViews();
}
