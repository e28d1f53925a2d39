#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>

#include "ViewsApp.h"
#include "app/App.h"
#include "app/AppReport.h"
#include "app/AppScene.h"
#include "app/AppStorage.h"
#include "app/Form_00_Haupt.h"
#include "drawing/DxfExport.h"
#include "model/Document.h"
#include "panels/Form_05_Zulagebewehrung.h"
#include "panels/Form_06_Randbewehrung.h"
#include "panels/Form_07_Belastung.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/scene/SceneResources.h"
#include "platform/ui/ScriptedHost.h"
#include "scene3d/MeshPack.h"

namespace fs = std::filesystem;

namespace {

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace

// The section is drawn on the channel canvas: alone in view mode 3 (with its load names, design
// values at start), and beside the front and top views in view mode 0, where every text it wrote
// alone is written again.
TEST(MainWindowViews, TheSectionIsDrawnOnTheChannelCanvas) {
    ViewsApp v;
    v.main().drawingState().viewMode = 3;
    v.main().app().drawingPages().RefreshChannelViews();
    std::vector<std::string> section = v.canvasTexts();
    EXPECT_TRUE(contains(section, "Nd"));
    EXPECT_TRUE(contains(section, "Vyd"));

    v.main().drawingState().viewMode = 0;
    v.main().app().drawingPages().RefreshChannelViews();
    std::vector<std::string> all = v.canvasTexts();
    std::sort(section.begin(), section.end());
    std::sort(all.begin(), all.end());
    EXPECT_TRUE(std::includes(all.begin(), all.end(), section.begin(), section.end()));
    EXPECT_GT(all.size(), section.size());
    EXPECT_TRUE(v.host.messages.empty());
    EXPECT_TRUE(v.host.exceptions.empty());
}

// The screen's layout is the main window's: a new project and an added position show the three views
// fitted again, while the project model knows nothing of it.
TEST(MainWindowViews, ANewProjectOrPositionShowsTheThreeViewsFitted) {
    ViewsApp v;
    for (const bool addedPosition : {false, true}) {
        SCOPED_TRACE(addedPosition);
        DrawingState& view = v.main().drawingState();
        view.viewMode = 3;
        view.isZoomed = 1;
        if (addedPosition)
            v.app->projectStorage().resetForAddedPosition();
        else
            v.app->projectStorage().resetForNewProject();
        EXPECT_EQ(view.viewMode, 0);
        EXPECT_EQ(view.isZoomed, 0);
    }
}

// The report's channel sketch reads the left margin of the views as the last refresh laid them out:
// 100 px for the three views, 300 px for one view.
TEST(MainWindowViews, TheReportReadsTheMarginOfTheViewsShown) {
    ViewsApp v;
    const AppReportPanel panel(*v.app);
    for (const auto& [mode, margin] : {std::pair{1, 300.0f}, {0, 100.0f}, {3, 300.0f}}) {
        SCOPED_TRACE(mode);
        v.main().drawingState().viewMode = mode;
        v.main().app().drawingPages().RefreshChannelViews();
        EXPECT_FLOAT_EQ(panel.viewMarginLeft(), margin);
    }
}

// The zoom bar's DXF button: a named file is written (CR LF lines), the next dialog opens in the
// program folder; a cancelled dialog writes nothing; a folder that cannot be written is told.
TEST(MainWindowViews, TheDxfButtonExportsToTheNamedFile) {
    ViewsApp v;
    const fs::path target = v.folder / "position.dxf";
    v.host.fileAnswers.push_back(target.string());
    v.main().get<ui::SpeedButton>("SpBtn_Dxf").click();
    ASSERT_TRUE(fs::exists(target));
    EXPECT_EQ(readFile(target).rfind("0\r\nSECTION\r\n", 0), 0u);
    // the front view's left edge at the left margin of the views on the screen
    ASSERT_GT(v.main().drawingState().viewMarginLeft, 0);
    EXPECT_EQ(readFile(target), drawing::DxfText(v.app->model(), v.main().drawingState().viewMarginLeft));
    EXPECT_EQ(v.app->session().dxfFileName, target.string());
    ASSERT_EQ(v.host.fileRequests.size(), 1u);
    EXPECT_TRUE(v.host.fileRequests[0].save);
    EXPECT_EQ(v.host.fileRequests[0].options.defaultExt, "dxf");

    v.host.fileAnswers.push_back(std::nullopt);
    v.main().get<ui::SpeedButton>("SpBtn_Dxf").click();
    ASSERT_EQ(v.host.fileRequests.size(), 2u);
    EXPECT_EQ(v.host.fileRequests[1].options.initialDir, v.app->programFolder());
    int dxfFiles = 0;
    for (const auto& e : fs::directory_iterator(v.folder))
        dxfFiles += e.path().extension() == ".dxf";
    EXPECT_EQ(dxfFiles, 1);

    const fs::path missing = v.folder / "no such folder" / "x.dxf";
    v.host.fileAnswers.push_back(missing.string());
    v.main().get<ui::SpeedButton>("SpBtn_Dxf").click();
    EXPECT_FALSE(fs::exists(missing));
    ASSERT_EQ(v.host.messages.size(), 1u);
    EXPECT_EQ(v.host.messages[0].caption, "Qorvane");
    EXPECT_TRUE(v.host.exceptions.empty());
}

// The 3D page shows the scene built from the position with the pack's meshes: switching to it
// builds the scene into the view's scene.
TEST(MainWindowViews, TheScenePageBuildsThePositionsScene) {
    auto pack = generatedPack();
    ViewsApp v(pack.get());
    AppScene& scene = v.app->scene3D();
    EXPECT_EQ(v.main().get<ui::SceneViewer>("GLSceneViewer1").scene(), &scene.scene());
    EXPECT_EQ(scene.state().railMesh3D, 0u); // not built while the 2D page shows
    v.showScenePage();
    EXPECT_NE(scene.state().railMesh3D, 0u);
    EXPECT_NE(scene.scene().find(scene.state().railMesh3D), nullptr);
    // a second refresh replaces the scene, it does not add to it
    const size_t nodes = scene.scene().size();
    v.main().app().drawingPages().RefreshChannelViews();
    EXPECT_EQ(scene.scene().size(), nodes);
    EXPECT_TRUE(v.host.messages.empty());
}

// The loads panel's state reaches the labels: none while the panel is folded; the user's decimal
// separator in the numbers; design or characteristic values after the check box.
TEST(MainWindowViews, TheSceneReadsTheLoadsPanel) {
    auto pack = generatedPack();
    ViewsApp v(pack.get());
    AppScene& scene = v.app->scene3D();
    auto& loads = v.app->window<TForm07_Belastung>();
    struct Case {
        bool panelOpen;
        bool design;
        char separator;
    };
    for (const Case c : {Case{false, true, '.'}, Case{true, true, ','}, Case{true, false, '.'}}) {
        SCOPED_TRACE(std::string(c.panelOpen ? "open " : "folded ") + (c.design ? "design " : "char ") +
                     c.separator);
        if (c.panelOpen)
            v.main().get<ui::CategoryPanel>("CategoryPanel7").expand();
        else
            v.main().get<ui::CategoryPanel>("CategoryPanel7").collapse();
        loads.get<ui::CheckBox>("ChB_Bemes").setChecked(c.design);
        v.app->ui().setDecimalSeparator(c.separator);
        const scene3d::ScenePanelState state = scene.panelState();
        EXPECT_EQ(state.loadsPanelCollapsed, !c.panelOpen);
        EXPECT_EQ(state.designValues, c.design);
        EXPECT_EQ(state.decimalSeparator, c.separator);

        v.showScenePage();
        const scene::Node* group = scene.scene().find(scene.state().loadLabelGroup3D);
        ASSERT_NE(group, nullptr);
        ASSERT_EQ(group->children().empty(), !c.panelOpen);
        if (!c.panelOpen) continue;
        // the first label of the load: its N, to two decimals
        const std::string& n = group->children().front()->text.text;
        EXPECT_EQ(n.rfind(c.design ? " Nd= " : " Ng= ", 0), 0u) << n;
        EXPECT_NE(n.find(c.separator), std::string::npos) << n;
        EXPECT_EQ(n.find(c.separator == ',' ? '.' : ','), std::string::npos) << n;
    }
}

// The reinforcement panels' stirrup choices reach the scene as the document holds them: the
// defaults first, then every choice moved off its default as the user moves it.
TEST(MainWindowViews, TheSceneReadsTheReinforcementPanels) {
    auto pack = generatedPack();
    ViewsApp v(pack.get());
    AppScene& scene = v.app->scene3D();
    auto& edge = v.app->window<TForm06_Randbewehrung>();
    auto& hanger = v.app->window<TForm05_Zulagebewehrung>();

    scene3d::ScenePanelState state = scene.panelState();
    EXPECT_EQ(state.edgePanel.RB_SteckerBu, edge.get<ui::RadioButton>("RB_SteckerBu").checked());
    EXPECT_EQ(state.edgePanel.RB_GeschloseneBu, edge.get<ui::RadioButton>("RB_GeschloseneBu").checked());

    edge.get<ui::RadioButton>("RB_GeschloseneBu").click(); // the user checks it
    edge.get<ui::RadioButton>("RB_SteckerBu").setChecked(false);
    edge.get<ui::ComboBox>("CB_Bugelform2").selectByUser(1);
    edge.get<ui::ComboBox>("CB_AnzAnker").selectByUser(1);
    hanger.get<ui::ComboBox>("CB_Bugelform").selectByUser(1);
    hanger.get<ui::ComboBox>("CB_AnzAnker").selectByUser(1);
    state = scene.panelState();
    EXPECT_FALSE(state.edgePanel.RB_SteckerBu);
    EXPECT_TRUE(state.edgePanel.RB_GeschloseneBu);
    EXPECT_EQ(state.edgePanel.CB_Bugelform2, 1);
    EXPECT_EQ(state.edgePanel.CB_AnzAnker, 1);
    EXPECT_EQ(state.hangerPanel.CB_Bugelform, 1);
    EXPECT_EQ(state.hangerPanel.CB_AnzAnker, 1);
}

// A resource the pack lacks (here the concrete's picture) is told once, however often the scene is rebuilt;
// the scene built before it stays.
TEST(MainWindowViews, AMissingMeshIsToldOnce) {
    auto pack = generatedPack("Beton2");
    ViewsApp v(pack.get());
    v.showScenePage();
    v.main().app().drawingPages().RefreshChannelViews();
    v.main().app().drawingPages().RefreshChannelViews();
    ASSERT_EQ(v.host.messages.size(), 1u);
    EXPECT_EQ(v.host.messages[0].text, "Ressource Beton2 nicht gefunden");
    EXPECT_NE(v.app->scene3D().state().railMesh3D, 0u);
}
