// Presses and drags on the 3D view of the assembled program: the object under a press opens its
// input, a drag with the left button orbits the camera about the centre cube.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>

#include "ViewsApp.h"
#include "app/AppScene.h"
#include "app/ScenePick.h"
#include "model/Document.h"
#include "panels/DocumentView.h"
#include "panels/Form_02_SchieneSchraube.h"
#include "panels/Form_03_Beton.h"
#include "platform/scene/ScenePicking.h"

namespace {

using scene3d::NodeRef;

// Every category panel but `open` is collapsed.
void expectOnlyOpen(TForm00_Haupt& main, int open) {
    for (int n = 1; n <= 10; ++n)
        EXPECT_EQ(main.get<ui::CategoryPanel>("CategoryPanel" + std::to_string(n)).collapsed(), n != open)
            << "panel " << n;
}

std::string focusedName(App& app) {
    const ui::Control* c = app.ui().focused();
    return c ? c->name() : "";
}

// The control a press on each object of the pick table focuses, by the object (the length: its list
// of standard lengths while that list is shown). Each name is the control's own on its window; the
// window is the first of the program's windows that holds a control of that name.
const std::map<std::string, std::string, std::less<>> kFocusedControl = {
    {"railMesh3D", "CB_Schienenprofil"},
    {"railLengthLabel3D", "CB_Lange"},
    {"memberThicknessLabel3D", "E_BetonDicke"},
    {"edgeC12Label3D", "E_Randabstand3"},
    {"edgeC11Label3D", "E_Randabstand4"},
    {"edgeC21Label3D", "E_Randabstand1"},
    {"edgeC22Label3D", "E_Randabstand2"},
    {"bracket1TfixLabel3D", "E_Anbauteildicke"},
    {"bracket1BLabel3D", "E_KonB"},
    {"bracket1DsLabel3D", "E_KonDS"},
    {"bracket1Ar1Label3D", "E_KonAr1"},
    {"bracket1Ar2Label3D", "E_KonAr2"},
    {"bracket1HLabel3D", "E_KonH"},
    {"bracket1AzLabel3D", "E_KonAz"},
    {"bracket1AxLabel3D", "E_KonAx"},
    {"bracket1NdLabel3D", "E_KonNd"},
    {"bracket1VydLabel3D", "E_KonVyd"},
    {"bracket1VxdLabel3D", "E_KonVxd"},
    {"bracket2TfixLabel3D", "E_Anbauteildicke"},
    {"bracket2Ar1Label3D", "E_2_KonAr1"},
    {"bracket2Ar2Label3D", "E_2_KonAr2"},
    {"bracket2BLabel3D", "E_2_KonB"},
    {"bracket2HLabel3D", "E_2_KonH"},
    {"bracket2ALabel3D", "E_2_KonA"},
    {"bracket2DsLabel3D", "E_2_KonDS"},
    {"bracket2AzLabel3D", "E_2_KonAz"},
    {"bracket2AyLabel3D", "E_2_KonAy"},
    {"bracket2NdLabel3D", "E_2_KonNd"},
    {"bracket2VydLabel3D", "E_2_KonVyd"},
    {"bracket2VxdLabel3D", "E_2_KonVxd"},
    {"bracket3TfixLabel3D", "E_Anbauteildicke"},
    {"bracket3Ar1Label3D", "E_3_KonAr1"},
    {"bracket3Ar2Label3D", "E_3_KonAr2"},
    {"bracket3BLabel3D", "E_3_KonB"},
    {"bracket3XLabel3D", "E_3_KonX"},
    {"bracket3BoltALabel3D", "StrGrid_3_Kon"},
    {"bracket3BoltBLabel3D", "StrGrid_3_Kon"},
    {"bracket3AxLabel3D", "E_3_KonAx"},
    {"bracket3AyLabel3D", "E_3_KonAy"},
    {"bracket3NdLabel3D", "E_3_KonNd"},
    {"bracket3MzdLabel3D", "E_3_KonMzd"},
    {"bracket3VydLabel3D", "E_3_KonVyd"},
    {"bracket3MydLabel3D", "E_3_KonMyd"},
    {"bracket3VxdLabel3D", "E_3_KonVxd"},
    {"bracket3MxdLabel3D", "E_3_KonMxd"},
};

// The box on the concrete panel that gives each edge label's edge.
const std::map<std::string, std::string> kEdgeBox = {
    {"edgeC12Label3D", "ChB_Randabstand3"},
    {"edgeC11Label3D", "ChB_Randabstand4"},
    {"edgeC21Label3D", "ChB_Randabstand1"},
    {"edgeC22Label3D", "ChB_Randabstand2"},
};

// The control of that name on the first window that holds one (nullptr: none).
const ui::Control* controlNamed(App& app, const std::string& name) {
    for (ui::Form* form : app.windows())
        if (const ui::Control* c = form->findControl(name)) return c;
    return nullptr;
}

// The position's scene as the 3D page shows it: without a bracket all four edges ticked, with one
// the bracket of that variant.
void showScene(ViewsApp& v, int variant) {
    v.showScenePage();
    if (variant == 0) {
        auto& concrete = v.app->window<TForm03_Beton>();
        for (ui::CheckBox* box : {&concrete.get<ui::CheckBox>("ChB_Randabstand1"),
                                  &concrete.get<ui::CheckBox>("ChB_Randabstand2"),
                                  &concrete.get<ui::CheckBox>("ChB_Randabstand3"),
                                  &concrete.get<ui::CheckBox>("ChB_Randabstand4")})
            box->setChecked(true);
        v.main().app().drawingPages().RefreshChannelViews();
    } else {
        v.app->model().input.bracketVariant = variant;
        v.main().app().drawingPages().RefreshBracketViews();
    }
}

// Where the middle of a flat text or the centre of an object lies in the view.
scene::Vec2 screenPointOf(ViewsApp& v, NodeRef id) {
    scene::Scene& s = v.app->scene3D().scene();
    const scene::Node& n = *s.find(id);
    scene::Vec3 local{0, 0, 0};
    if (n.kind() == scene::NodeKind::FlatText)
        local = {s.font.cellWidth * float(scene::characterCount(n.text.text)) / 2, -s.font.cellHeight / 2, 0};
    const auto p = scene::screenPoint(s.camera, v.main().get<ui::SceneViewer>("GLSceneViewer1").width(),
                                      v.main().get<ui::SceneViewer>("GLSceneViewer1").height(),
                                      n.worldMatrix().transformPoint(local));
    EXPECT_TRUE(p.has_value());
    return p.value_or(scene::Vec2{});
}

} // namespace

// Every row of the pick table on a built scene: the row's panel opens (the others close) and its
// control takes the focus; with the condition false, nothing changes.
TEST(ScenePick, EveryRowOpensItsPanelAndFocusesItsControl) {
    auto pack = generatedPack();
    std::set<std::string> reached;
    for (int variant = 0; variant <= 3; ++variant) {
        ViewsApp v(pack.get());
        TForm00_Haupt& main = v.main();
        showScene(v, variant);
        const scene3d::SceneState& state = v.app->scene3D().state();
        for (const scenepick::Row& row : scenepick::Table()) {
            const NodeRef id = row.object(state);
            if (id == 0) continue; // not part of this scene
            SCOPED_TRACE(std::string(row.objectName) + " in variant " + std::to_string(variant));
            EXPECT_TRUE(row.condition != scenepick::Condition::Variant || row.variant == variant);
            reached.insert(std::string(row.objectName));

            // From the project panel open, or with every panel collapsed. (Opening a panel builds the
            // scene again: the object is taken from the scene as it then stands.)
            for (int from : {1, row.panel}) {
                for (int n = 1; n <= 10; ++n)
                    main.get<ui::CategoryPanel>("CategoryPanel" + std::to_string(n)).collapse();
                if (from != row.panel)
                    main.get<ui::CategoryPanel>("CategoryPanel" + std::to_string(from)).expand();
                main.get<ui::Edit>("E_FocusAus").setFocus();
                main.pickedObject3D = row.object(state);
                ASSERT_NE(main.pickedObject3D, 0u);
                main.OpenPickedInput3D();
                expectOnlyOpen(main, row.panel);
                const auto expected = kFocusedControl.find(row.objectName);
                ASSERT_NE(expected, kFocusedControl.end());
                const ui::Control* control = controlNamed(*v.app, expected->second);
                ASSERT_NE(control, nullptr) << expected->second;
                EXPECT_EQ(v.app->ui().focused(), control)
                    << focusedName(*v.app) << " for " << expected->second;
            }

            // The condition false: no panel changes and the focus stays.
            const bool ticked = row.condition != scenepick::Condition::Ticked;
            EXPECT_EQ(
                scenepick::Match(state, row.object(state), variant, [ticked](SceneInput) { return ticked; }),
                row.condition == scenepick::Condition::Ticked ? nullptr : &row);
            if (row.condition == scenepick::Condition::Variant) {
                main.get<ui::CategoryPanel>("CategoryPanel" + std::to_string(row.panel)).collapse();
                main.get<ui::CategoryPanel>("CategoryPanel1").expand();
                main.get<ui::Edit>("E_FocusAus").setFocus();
                main.pickedObject3D = row.object(state);
                v.app->model().input.bracketVariant = variant % 3 + 1; // another variant, scene not rebuilt
                main.OpenPickedInput3D();
                v.app->model().input.bracketVariant = variant;
                expectOnlyOpen(main, 1);
                EXPECT_EQ(focusedName(*v.app), "E_FocusAus");
            }
            if (row.condition == scenepick::Condition::Ticked) {
                // the edge's own box unticked on the concrete panel (its events held, so the scene
                // stands as built): the press opens nothing
                auto& concrete = v.app->window<TForm03_Beton>();
                auto* box = concrete.find<ui::CheckBox>(kEdgeBox.at(std::string(row.objectName)));
                ASSERT_NE(box, nullptr);
                {
                    const HeldEvents held(concrete);
                    box->setChecked(false);
                }
                main.get<ui::CategoryPanel>("CategoryPanel" + std::to_string(row.panel)).collapse();
                main.get<ui::CategoryPanel>("CategoryPanel1").expand();
                main.get<ui::Edit>("E_FocusAus").setFocus();
                main.pickedObject3D = row.object(state);
                main.OpenPickedInput3D();
                expectOnlyOpen(main, 1);
                EXPECT_EQ(focusedName(*v.app), "E_FocusAus");
                const HeldEvents held(concrete);
                box->setChecked(true);
            }
        }
    }
    // Every row is reached in one of the four scenes, and the table of focused controls names every
    // row's object and no other.
    std::set<std::string> all;
    for (const scenepick::Row& row : scenepick::Table())
        all.insert(std::string(row.objectName));
    EXPECT_EQ(reached, all);
    std::set<std::string> tabled;
    for (const auto& [object, control] : kFocusedControl)
        tabled.insert(object);
    EXPECT_EQ(tabled, all);
}

// Objects that are no pick target: a copy of a dimension, a part without an input, nothing at all,
// and an id from before a rebuild. None changes a panel or the focus.
TEST(ScenePick, CopiesStaleIdsAndOtherObjectsOpenNothing) {
    auto pack = generatedPack();
    ViewsApp v(pack.get());
    TForm00_Haupt& main = v.main();
    showScene(v, 1);
    const scene3d::SceneState& state = v.app->scene3D().state();
    ASSERT_NE(state.bracket1DsCopy3D, 0u);
    const NodeRef staleLabel = state.bracket1BLabel3D();
    main.app().drawingPages().RefreshBracketViews();
    ASSERT_NE(state.bracket1BLabel3D(), staleLabel); // the rebuild made a new label
    ASSERT_NE(state.anchorMesh3D, 0u);
    struct Case {
        const char* what;
        NodeRef id;
    };
    for (const Case& c :
         {Case{"copy of the d_s dimension", state.bracket1DsCopy3D}, Case{"anchor", state.anchorMesh3D},
          Case{"background", 0}, Case{"b label before the rebuild", staleLabel}}) {
        SCOPED_TRACE(c.what);
        for (int n = 1; n <= 10; ++n)
            main.get<ui::CategoryPanel>("CategoryPanel" + std::to_string(n)).collapse();
        main.get<ui::CategoryPanel>("CategoryPanel7").expand();
        main.get<ui::Edit>("E_FocusAus").setFocus();
        main.pickedObject3D = c.id;
        main.OpenPickedInput3D();
        expectOnlyOpen(main, 7);
        EXPECT_EQ(focusedName(*v.app), "E_FocusAus");
    }
}

// A press where a label is drawn: the handler keeps the position, finds the label under it and
// opens its input; the length label opens the list of standard lengths, or with a user length its
// edit.
TEST(ScenePick, APressOnALabelFocusesItsInput) {
    auto pack = generatedPack();
    ViewsApp v(pack.get());
    TForm00_Haupt& main = v.main();
    ui::SceneViewer& viewer = main.get<ui::SceneViewer>("GLSceneViewer1");
    showScene(v, 0);
    const scene3d::SceneState& state = v.app->scene3D().state();
    auto& channel = v.app->window<TForm02_SchieneSchraube>();

    struct Case {
        const char* what;
        NodeRef (*label)(const scene3d::SceneState&);
        bool userLength;
        const char* control;
        int panel;
    };
    const Case cases[] = {
        {"edge C2,1", [](const scene3d::SceneState& s) { return s.edgeC21Label3D(); }, false,
         "E_Randabstand1", 3},
        {"length", [](const scene3d::SceneState& s) { return s.railLengthLabel3D(); }, false, "CB_Lange", 2},
        {"user length", [](const scene3d::SceneState& s) { return s.railLengthLabel3D(); }, true, "E_Lange",
         2},
        {"edge C1,2", [](const scene3d::SceneState& s) { return s.edgeC12Label3D(); }, false,
         "E_Randabstand3", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.userLength) {
            channel.get<ui::ComboBox>("CB_TypLange").setItemIndex(1);
            ASSERT_TRUE(channel.get<ui::ComboBox>("CB_TypLange").OnChange);
            channel.get<ui::ComboBox>("CB_TypLange").OnChange(channel.get<ui::ComboBox>("CB_TypLange"));
            ASSERT_FALSE(channel.get<ui::ComboBox>("CB_Lange").visible());
            main.app().drawingPages().RefreshChannelViews();
        }
        main.get<ui::CategoryPanel>("CategoryPanel1").expand();
        main.get<ui::Edit>("E_FocusAus").setFocus();
        const NodeRef label = c.label(state);
        ASSERT_NE(label, 0u);
        const scene::Vec2 p = screenPointOf(v, label);
        const int x = static_cast<int>(std::floor(p.x)), y = static_cast<int>(std::floor(p.y));
        viewer.OnMouseDown(viewer, ui::MouseButton::Left, {}, x, y);
        EXPECT_EQ(main.lastMouseX3D, x);
        EXPECT_EQ(main.lastMouseY3D, y);
        EXPECT_EQ(main.pickedObject3D, label);
        expectOnlyOpen(main, c.panel);
        EXPECT_EQ(focusedName(*v.app), c.control);
    }
}

// A drag with the left button turns the camera about the centre cube by the travel in degrees: the
// horizontal travel turns about the up axis, the vertical one pitches; the target becomes the cube
// (at the origin) whatever it was. Without the button only the position is kept.
// From (0, 0, -500): a turn of -10 deg about +y gives (-500 sin(-10), 0, -500 cos(-10)) =
// (86.824, 0, -492.404); a pitch of -10 deg about the right axis -x gives (0, 500 sin 10, -500 cos 10)
// = (0, 86.824, -492.404).
TEST(SceneOrbit, LeftDragOrbitsTheCentreCube) {
    ViewsApp v;
    TForm00_Haupt& main = v.main();
    ui::SceneViewer& viewer = main.get<ui::SceneViewer>("GLSceneViewer1");
    scene::Scene& s = v.app->scene3D().scene();
    struct Case {
        const char* what;
        int toX, toY;
        bool left;
        scene::Vec3 position;
    };
    for (const Case& c : {Case{"right 10", 110, 100, true, {86.824f, 0, -492.404f}},
                          Case{"down 10", 100, 110, true, {0, 86.824f, -492.404f}},
                          Case{"no button", 130, 70, false, {0, 0, -500}}}) {
        SCOPED_TRACE(c.what);
        s.camera.position = {0, 0, -500};
        s.camera.up = {0, 1, 0};
        s.camera.target = {50, 0, 0};
        viewer.OnMouseMove(viewer, {}, 100, 100);
        EXPECT_EQ(s.camera.target.x, 50); // moved without the button: the camera stays
        ui::ShiftState shift;
        shift.left = c.left;
        viewer.OnMouseMove(viewer, shift, c.toX, c.toY);
        EXPECT_NEAR(s.camera.position.x, c.position.x, 1e-3);
        EXPECT_NEAR(s.camera.position.y, c.position.y, 1e-3);
        EXPECT_NEAR(s.camera.position.z, c.position.z, 1e-3);
        EXPECT_EQ(s.camera.target.x, c.left ? 0 : 50);
        EXPECT_EQ(main.lastMouseX3D, c.toX);
        EXPECT_EQ(main.lastMouseY3D, c.toY);
    }
}
