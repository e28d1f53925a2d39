// The 3D page of the started program on a real OpenGL context (virtual X server), driven by real
// mouse and wheel events: a press on a label focuses its input, a left drag orbits, a wheel notch
// over the view steps the scale once and over the accordion not at all. The view after an orbit
// and two wheel steps is saved next to the build (and into QORVANE_SCREENSHOT_DIR when set).
#include <QApplication>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QtTest>

#include <cmath>

#include "app/AppScene.h"
#include "model/Document.h"
#include "panels/Form_02_SchieneSchraube.h"
#include "platform/scene/SceneNavigation.h"
#include "platform/scene/ScenePicking.h"
#include "qt/PicturePack.h"
#include "qt/QtCanvas.h"
#include "qt/SceneResourcePack.h"
#include "qt/SceneView.h"
#include "started_app.h"

namespace {

// A wheel notch (120 units; negative: towards the user) over the widget's middle.
void wheelNotch(QWidget* w, int delta) {
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    QWheelEvent wheel(at, w->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &wheel);
}

void leftDrag(QWidget* w, QPoint from, QPoint to) {
    QTest::mousePress(w, Qt::LeftButton, {}, from);
    for (int i = 1; i <= 4; ++i) {
        const QPoint p = from + (to - from) * i / 4;
        QMouseEvent move(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(w, &move);
    }
    QTest::mouseRelease(w, Qt::LeftButton, {}, to);
}

} // namespace

class TestScenePick : public QObject {
    Q_OBJECT
    SceneResourcePack pack_{QStringLiteral(QORVANE_BINARY_DIR "/src/app/Qorvane_Bib3D.rcc")};

private slots:
    void initTestCase() {
        InstallQtImageCanvases();
        QVERIFY(picturepack::load(packPath()));
        QVERIFY(pack_.loaded());
    }
    void cleanupTestCase() { picturepack::unload(); }

    void pressWheelAndOrbitOnTheScenePage() {
        StartedApp<> s;
        s.app->setScenePack(pack_);
        TForm00_Haupt& main = s.main();
        QWidget* window = s.widget(main);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        auto& pages = main.get<ui::PageControl>("PageControl1");
        pages.setActivePageIndex(2);
        pages.OnChange(pages); // the user's change of page
        QCoreApplication::processEvents();
        auto* view = qobject_cast<SceneView*>(s.widget(main.get<ui::SceneViewer>("GLSceneViewer1")));
        QVERIFY(view);
        QVERIFY(QTest::qWaitForWindowExposed(view));
        const scene3d::SceneState& state = s.app->scene3D().state();
        const scene::Scene& scene = s.app->scene3D().scene();
        const scene3d::NodeRef label = state.railLengthLabel3D();
        QVERIFY(label != 0);

        // A press on the middle of the channel length label opens the channel panel and puts the
        // keyboard into the list of standard lengths.
        const scene::Node& text = *scene.find(label);
        const scene::Vec3 middle = text.worldMatrix().transformPoint(
            {scene.font.cellWidth * float(scene::characterCount(text.text.text)) / 2,
             -scene.font.cellHeight / 2, 0});
        const auto at = scene::screenPoint(scene.camera, view->width(), view->height(), middle);
        QVERIFY(at.has_value());
        const QPoint press(static_cast<int>(std::floor(at->x)), static_cast<int>(std::floor(at->y)));
        QTest::mouseClick(view, Qt::LeftButton, {}, press);
        QCoreApplication::processEvents();
        QCOMPARE(main.pickedObject3D, label);
        QCOMPARE(main.lastMouseX3D, press.x());
        QVERIFY(!main.get<ui::CategoryPanel>("CategoryPanel2").collapsed());
        auto& channel = s.app->window<TForm02_SchieneSchraube>();
        QCOMPARE(s.app->ui().focused(), static_cast<ui::Control*>(&channel.get<ui::ComboBox>("CB_Lange")));
        QTRY_COMPARE(QApplication::focusWidget(), s.widget(channel.get<ui::ComboBox>("CB_Lange")));

        // One notch over the view steps once (towards the user: larger); over the accordion, none.
        const float start = s.app->model().geometry.sceneScale3D;
        const float oneDown = scene::stepSceneScale(start, true);
        QVERIFY(oneDown != start);
        wheelNotch(view, -120);
        QCOMPARE(s.app->model().geometry.sceneScale3D, oneDown);
        QCOMPARE(scene.camera.sceneScale, oneDown);
        wheelNotch(s.widget(main.get<ui::CategoryPanelGroup>("Panel_Group")), -120);
        QCOMPARE(s.app->model().geometry.sceneScale3D, oneDown);
        wheelNotch(view, 120);
        QCOMPARE(s.app->model().geometry.sceneScale3D, scene::stepSceneScale(oneDown, false));

        // A left drag from the empty corner orbits the camera; then two notches towards the user.
        view->update();
        const QImage before = view->grabFramebuffer();
        const scene::Vec3 position = scene.camera.position;
        leftDrag(view, QPoint(20, 20), QPoint(80, 60));
        QCOMPARE(main.pickedObject3D, 0u);
        QCOMPARE(main.lastMouseX3D, 80);
        QVERIFY(scene::length(scene.camera.position - position) > 50);
        QVERIFY(std::abs(scene::length(scene.camera.position) - scene::length(position)) <
                0.01f); // about the cube
        wheelNotch(view, -120);
        wheelNotch(view, -120);
        QCOMPARE(
            s.app->model().geometry.sceneScale3D,
            scene::stepSceneScale(scene::stepSceneScale(scene::stepSceneScale(oneDown, false), true), true));
        QCoreApplication::processEvents();
        const QImage after = view->grabFramebuffer();
        QVERIFY(after != before);
        after.save(QStringLiteral(QORVANE_BINARY_DIR "/scene_page_orbited_wheeled.png"));
        shoot(window, QStringLiteral("scene_page_orbited_wheeled"));
        QCOMPARE(s.host.exceptions, 0);
    }
};

QTEST_MAIN(TestScenePick)

#include "tst_scene_pick_gl.moc"
