#include "app/DesignAppEnvironment.h"

#include <utility>

#include "app/App.h"
#include "app/ChannelRedraw.h"
#include "app/DrawingPages.h"
#include "app/Form_00_Haupt.h"
#include "engine/DesignDriver.h"
#include "model/Document.h"
#include "panels/Form_03_Beton.h"
#include "panels/Form_05_Zulagebewehrung.h"
#include "panels/Form_06_Randbewehrung.h"
#include "panels/PanelContext.h"

DesignAppEnvironment::DesignAppEnvironment(App& app, ChannelViewsTarget& views,
                                           std::optional<ChannelViewsPlace> place)
    : app_(app), views_(views), place_(std::move(place)) {}

InputFindings ShowFinishedDesign(DesignAppEnvironment& env, const FinishedDesign& finished) {
    App& app = env.app();
    Document& m = app.model();
    if (finished.tensionLegLength) app.window<TForm05_Zulagebewehrung>().Show(m);
    if (finished.shearLegLength) app.window<TForm06_Randbewehrung>().Show(m);
    if (finished.fitted.c12 || finished.fitted.c11) app.window<TForm03_Beton>().Show(m);
    // The one redraw; the channel views' refresh checks the inputs for the shown profile and
    // rebuilds the 3D scene while its tab is shown, the bracket views' refresh rebuilds it after
    // the bracket.
    TForm00_Haupt& main = app.mainWindow();
    InputFindings findings =
        ::RefreshChannelViews(m, main.drawingState(), app.panelContext().services().progress(), env.views(),
                              env.place().value_or(app.drawingPages().ChannelViewsPlaceShown()));
    main.ShowInputFindings(findings);
    if (m.input.bracketVariant > 0) app.drawingPages().RefreshBracketViews();
    return findings;
}
