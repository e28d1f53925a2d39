// A user looks at the position in 3D: the 3D tab clicked, then the channel made 6050 long from the
// length list while the view stays open, the view turned by dragging with the left button and scaled
// with the wheel, then the interface switched to Chinese. The view shows the position (concrete, steel,
// dimensions: many colours), each drag and wheel turn only redraws it (the same scene, the same
// buffers), and the long channel's anchors are drawn with the pack's coarser stand-ins where the default
// position draws their own meshes.

#include "user_path/ProgramSteps.h"

#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QWheelEvent>

#include "app/AppScene.h"
#include "model/Document.h"
#include "panels/Form_02_SchieneSchraube.h"
#include "platform/scene/ScenePicking.h"
#include "qt/SceneView.h"
#include "scene3d/SceneBuilder.h"

using namespace userpath;

namespace {

int distinctColours(const QImage& image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 4)
        for (int x = 0; x < image.width(); x += 4)
            colours.insert(image.pixel(x, y));
    return int(colours.size());
}

// The scene's top-level nodes, to tell a redraw from a rebuild.
std::vector<const scene::Node*> topLevelNodes(const scene::Scene& s) {
    std::vector<const scene::Node*> nodes;
    for (const auto& child : s.root().children())
        nodes.push_back(child.get());
    return nodes;
}

// The anchor mesh nodes of the built scene with the level they draw at.
std::vector<int> anchorLevels(App& app) {
    const Document& m = app.model();
    const std::string anchor = scene3d::profileGeometry(m.input.profileIndex)->anchorMesh;
    std::vector<int> levels;
    for (const scene::DrawItem& item : scene::collectDrawItems(app.scene3D().scene()))
        if (item.node->name == anchor) levels.push_back(item.node->meshLevel);
    return levels;
}

// Drags with the left button held from `from` by `by` (view coordinates), in steps, where the view is
// seen on screen.
bool dragIn(QWidget* view, const QPoint& from, const QPoint& by) {
    QWidget* seen = widgetSeenAt(view->mapToGlobal(from));
    if (seen != view && !view->isAncestorOf(seen))
        return stepFailed("the view is covered by " + describe(seen));
    QTest::mousePress(view, Qt::LeftButton, {}, from);
    for (int i = 1; i <= 4; ++i) {
        QTest::mouseMove(view, from + by * i / 4);
        QTest::qWait(20);
    }
    QTest::mouseRelease(view, Qt::LeftButton, {}, from + by);
    ++drivingSteps();
    return true;
}

// Turns the wheel by `delta` (eighths of a degree; negative towards the user) over the point of the
// view, to the widget seen there.
bool wheelAt(QWidget* view, const QPoint& at, int delta) {
    const QPoint global = view->mapToGlobal(at);
    QWidget* seen = widgetSeenAt(global);
    if (seen != view && !view->isAncestorOf(seen))
        return stepFailed("the view is covered by " + describe(seen));
    QWheelEvent wheel(QPointF(seen->mapFromGlobal(global)), QPointF(global), QPoint(), QPoint(0, delta),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(seen, &wheel);
    ++drivingSteps();
    return true;
}

} // namespace

class UserPathSceneView : public QObject {
    Q_OBJECT
private slots:
    void longChannelIn3D() {
        RunningProgram p;
        QVERIFY(p.started());
        App& app = p.app();
        Document& m = app.model();
        TForm00_Haupt& main = p.main();

        // the 3D tab of the views
        auto* tabs = qobject_cast<QTabWidget*>(p.widget(main.get<ui::PageControl>("PageControl1")));
        QVERIFY(tabs);
        int tab = -1;
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->tabBar()->isTabVisible(i) && tabs->tabText(i) == QStringLiteral("3D")) tab = i;
        QVERIFY(tab >= 0);
        QVERIFY(clickAt(tabs->tabBar(), tabs->tabBar()->tabRect(tab).center()));
        auto* view = qobject_cast<SceneView*>(p.widget(main.get<ui::SceneViewer>("GLSceneViewer1")));
        QVERIFY(view);
        QTRY_VERIFY(view->isVisible() && view->lastFrame().triangles > 0);
        QCOMPARE(view->glErrorCount(), 0);
        QVERIFY(distinctColours(view->grabFramebuffer()) > 50);
        const std::vector<int> startLevels = anchorLevels(app);
        QVERIFY(!startLevels.empty());
        for (int level : startLevels)
            QCOMPARE(level, 0);
        shot("default-position-in-3d");

        // a 6050 mm channel from the length list, the view still open
        auto& channel = app.window<TForm02_SchieneSchraube>();
        QVERIFY(p.openFold(2));
        QVERIFY(p.choose(channel.get<ui::ComboBox>("CB_Lange"), "6050"));
        QCOMPARE(m.input.channelLength, 6050.0f);
        QTRY_VERIFY(!anchorLevels(app).empty() && anchorLevels(app).front() > 0);
        for (int level : anchorLevels(app))
            QVERIFY(level > 0);
        for (const scene::DrawItem& item : scene::collectDrawItems(app.scene3D().scene()))
            if (item.node->kind() == scene::NodeKind::Mesh && item.node->meshLevel > 0)
                QVERIFY(item.node->drawnMesh()->indices.size() < item.node->mesh->indices.size());
        QTRY_VERIFY(view->isVisible());
        const QImage longChannel = view->grabFramebuffer();
        QVERIFY(distinctColours(longChannel) > 50);
        shot("long-channel-in-3d");

        // turned by a drag and scaled by the wheel: redrawn, nothing built again
        const std::vector<const scene::Node*> nodes = topLevelNodes(app.scene3D().scene());
        const int builds = view->bufferBuilds();
        const scene::Vec3 eye = app.scene3D().scene().camera.position;
        const QPoint centre(view->width() / 2, view->height() / 2);
        QVERIFY(dragIn(view, centre, QPoint(120, 60)));
        QTRY_VERIFY(app.scene3D().scene().camera.position != eye);
        const QImage turned = view->grabFramebuffer();
        QVERIFY(turned != longChannel);
        shot("long-channel-turned");

        const float scale = app.scene3D().scene().camera.sceneScale;
        QVERIFY(wheelAt(view, centre, -120));
        QTRY_VERIFY(app.scene3D().scene().camera.sceneScale != scale);
        QVERIFY(view->grabFramebuffer() != turned);
        shot("long-channel-scaled");

        QVERIFY(topLevelNodes(app.scene3D().scene()) == nodes);
        QCOMPARE(view->bufferBuilds(), builds);
        QCOMPARE(view->glErrorCount(), 0);

        // the same view with the Chinese interface: still the long channel, its anchors still coarser
        QVERIFY(switchLanguage(p, 2));
        QTRY_VERIFY(view->isVisible());
        QVERIFY(distinctColours(view->grabFramebuffer()) > 50);
        for (int level : anchorLevels(app))
            QVERIFY(level > 0);
        QCOMPARE(view->glErrorCount(), 0);
        shot("long-channel-chinese");
    }
};

USER_PATH_MAIN(UserPathSceneView, "scene_view")
#include "scene_view.moc"
