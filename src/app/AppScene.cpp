/*
 * Builds the 3D scene from the document and the panel choices and hands it to the main window. The
 * constructor sets up the main view first, since every build works in that same scene. BuildScene
 * takes a fresh panelState each time, so nothing shown is left from earlier choices.
 */
#include "app/AppScene.h"

#include "app/App.h"
#include "app/Form_00_Haupt.h"
#include "model/Document.h"
#include "platform/scene/SceneNavigation.h"
#include "platform/ui/Host.h"
#include "scene3d/SceneBuilder.h"

AppScene::AppScene(App& app) : app_(app) {
    centre_ = &scene::setUpMainView(scene_);
}

scene3d::ScenePanelState AppScene::panelState() const {
    scene3d::ScenePanelState panels;
    panels.loadsPanelCollapsed = app_.accordion().Collapsed(7);
    const Document& m = app_.model();
    const PanelChoices& shown = m.input.choices;
    // A negative index turns into a huge one here, which at() below rejects by throwing.
    const auto p = static_cast<size_t>(m.input.profileIndex);
    panels.designValues = m.input.designLoadsEntered == 1;
    panels.decimalSeparator = app_.ui().decimalSeparator();
    // The reinforcement panels' choices. The count lists' items are one and two bars (stirrups) per
    // anchor, which every profile's count takes when chosen.
    const auto countItem = [](float count) { return static_cast<int>(count) - 1; };
    const bool hairpins = shown.plugStirrupsChecked == 1;
    const bool closed = m.input.closedEdgeStirrups == 1;
    // A count of 2 gives item 1, and a count of 0 gives -1.
    panels.edgePanel = {hairpins, closed, shown.shearStirrupFormItem,
                        countItem(m.input.shearStirrupCounts.at(p))};
    panels.hangerPanel = {shown.tensionStirrupFormItem, countItem(m.input.tensionStirrupCounts.at(p))};
    return panels;
}

void AppScene::ClearScene() {
    scene3d::ClearScene(state_, scene_);
}

void AppScene::BuildScene() {
    const auto message = scene3d::RebuildScene(app_.model(), panelState(), *pack_, state_, scene_);
    // insert reports true only for a new text, so repeated builds do not repeat a message.
    if (message && shownMessages_.insert(*message).second)
        app_.host().messageBox(*message, "Qorvane", ui::MessageIcon::Error, ui::mbOk);
    // the view draws the new scene
    app_.mainWindow().ShowScene(&scene_);
}
