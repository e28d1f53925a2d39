#include <QtTest>

#include <memory>

#include "model/InitialState.h"
#include "model/ProjectModel.h"
#include "platform/scene/SceneNavigation.h"
#include "qt/SceneResourcePack.h"
#include "qt/SceneView.h"
#include "scene3d/SceneBuilder.h"
#include "shown_scene.h"

// The built scene of real positions drawn from the generated pack on a real OpenGL context (virtual X
// server); the pictures are written next to the build for a look.
class TestScene3D : public QObject {
    Q_OBJECT

    using Shown = ShownScene;

    static QImage render(Shown& s, const QString& name) {
        const auto message = s.rebuild();
        if (!s.ensureShown()) return {};
        s.view->update();
        QImage image = s.view->grabFramebuffer();
        image.save(QStringLiteral(QORVANE_BINARY_DIR "/") + name + QStringLiteral(".png"));
        return message ? QImage() : image;
    }

    static int distinctColours(const QImage& image) {
        QSet<QRgb> colours;
        for (int y = 0; y < image.height(); y += 4)
            for (int x = 0; x < image.width(); x += 4)
                colours.insert(image.pixel(x, y));
        return int(colours.size());
    }

private slots:
    void positionsRenderWithoutErrors() {
        Shown s;
        QVERIFY(s.pack.loaded());
        QImage start = render(s, QStringLiteral("scene3d_default"));
        QVERIFY(!start.isNull());
        QVERIFY(distinctColours(start) > 50); // concrete texture, steel, dimensions, marker

        scene::orbitCamera(s.scene.camera, 35, -40);
        s.view->update();
        QImage orbited = s.view->grabFramebuffer();
        orbited.save(QStringLiteral(QORVANE_BINARY_DIR "/scene3d_default_orbited.png"));
        QVERIFY(orbited != start);

        // Three loads, four edges, 30 mm stand-off, seen from the orbited camera.
        s.model->channelLength = 300;
        s.model->loadArrangement = 3;
        s.model->loadCount = 3;
        s.model->loadSpacing = 100;
        for (int j = 1; j <= 3; ++j)
            s.model->loadX[j] = 50 + 100 * float(j - 1);
        s.model->edgeC11Present = s.model->edgeC12Present = s.model->edgeC21Present =
            s.model->edgeC22Present = 1;
        s.model->standoffDistance = 30;
        QVERIFY(!render(s, QStringLiteral("scene3d_three_loads")).isNull());
        s.scene.camera.sceneScale = 2.9f; // the closest wheel zoom, to read the labels
        QVERIFY(!render(s, QStringLiteral("scene3d_three_loads_zoomed")).isNull());
        s.scene.camera.sceneScale = 1;

        s.panels.loadsPanelCollapsed = true;
        QVERIFY(!render(s, QStringLiteral("scene3d_three_loads_panel_closed")).isNull());

        // 72/49 with M24.
        s.panels.loadsPanelCollapsed = false;
        s.model->profileIndex = 6;
        s.model->boltSizePerProfile[6] = 6;
        s.model->channelLength = 400;
        s.model->boltLength = 100;
        QVERIFY(!render(s, QStringLiteral("scene3d_72_49_m24")).isNull());
        QCOMPARE(s.view->glErrorCount(), 0);
    }
};

QTEST_MAIN(TestScene3D)
#include "tst_scene3d_gl.moc"
