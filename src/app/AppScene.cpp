#include "app/AppScene.h"

#include "app/App.h"
#include "app/Form_00_Haupt.h"
#include "panels/Form_05_Zulagebewehrung.h"
#include "panels/Form_06_Randbewehrung.h"
#include "panels/Form_07_Belastung.h"
#include "platform/scene/SceneNavigation.h"
#include "platform/ui/Host.h"
#include "scene3d/SceneBuilder.h"

AppScene::AppScene(App& app) : app_(app) {
    centre_ = &scene::setUpMainView(scene_);
}

scene3d::ScenePanelState AppScene::panelState() const {
    scene3d::ScenePanelState panels;
    panels.loadsPanelCollapsed = app_.mainWindow().categoryPanel(7).collapsed();
    panels.designValues = app_.window<TForm07_Belastung>().ChB_Bemes.checked();
    panels.decimalSeparator = app_.ui().decimalSeparator();
    const auto& edge = app_.window<TForm06_Randbewehrung>();
    panels.edgePanel.RB_SteckerBu = edge.RB_SteckerBu.checked();
    panels.edgePanel.RB_GeschloseneBu = edge.RB_GeschloseneBu.checked();
    panels.edgePanel.CB_Bugelform2 = edge.CB_Bugelform2.itemIndex();
    panels.edgePanel.CB_AnzAnker = edge.CB_AnzAnker.itemIndex();
    const auto& hanger = app_.window<TForm05_Zulagebewehrung>();
    panels.hangerPanel.CB_Bugelform = hanger.CB_Bugelform.itemIndex();
    panels.hangerPanel.CB_AnzAnker = hanger.CB_AnzAnker.itemIndex();
    return panels;
}

void AppScene::ClearScene() {
    scene3d::ClearScene(state_, scene_);
}

void AppScene::BuildScene() {
    const auto message = scene3d::RebuildScene(app_.model(), panelState(), *pack_, state_, scene_);
    if (message && shownMessages_.insert(*message).second)
        app_.host().messageBox(*message, "Qorvane", ui::MessageIcon::Error, ui::mbOk);
    // the view draws the new scene
    app_.mainWindow().GLSceneViewer1.setScene(&scene_);
}
