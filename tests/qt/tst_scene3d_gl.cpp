#include <QtTest>

#include <memory>

#include "model/Document.h"
#include "model/InitialState.h"
#include "platform/scene/SceneNavigation.h"
#include "platform/scene/ScenePicking.h"
#include "platform/scene/Tessellation.h"
#include "qt/SceneResourcePack.h"
#include "qt/SceneView.h"
#include "scene3d/SceneBuilder.h"
#include "scene3d/SceneFixture.h"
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
        s.model->input.channelLength = 300;
        s.model->input.loadArrangement = 3;
        s.model->input.loadCount = 3;
        s.model->input.loadSpacing = 100;
        for (int j = 1; j <= 3; ++j)
            s.model->input.loadX[j] = 50 + 100 * float(j - 1);
        s.model->input.edgeC11Present = s.model->input.edgeC12Present = s.model->input.edgeC21Present =
            s.model->input.edgeC22Present = 1;
        s.model->input.standoffDistance = 30;
        QVERIFY(!render(s, QStringLiteral("scene3d_three_loads")).isNull());
        s.scene.camera.sceneScale = 2.9f; // the closest wheel zoom, to read the labels
        QVERIFY(!render(s, QStringLiteral("scene3d_three_loads_zoomed")).isNull());
        s.scene.camera.sceneScale = 1;

        s.panels.loadsPanelCollapsed = true;
        QVERIFY(!render(s, QStringLiteral("scene3d_three_loads_panel_closed")).isNull());

        // 72/49 with M24.
        s.panels.loadsPanelCollapsed = false;
        s.model->input.profileIndex = 6;
        s.model->input.boltSizePerProfile[6] = 6;
        s.model->input.channelLength = 400;
        s.model->input.boltLength = 100;
        QVERIFY(!render(s, QStringLiteral("scene3d_72_49_m24")).isNull());
        QCOMPARE(s.view->glErrorCount(), 0);
    }

    // The largest position drawn a material at a time, leaving out what lies outside the view, gives
    // the picture of every object drawn on its own in the scene's order: from many sides, close up
    // (most objects outside) and from afar, in far fewer draw calls. Orbiting never makes the buffers
    // again.
    void groupedDrawingKeepsThePicture() {
        Shown s;
        QVERIFY(s.pack.loaded());
        scene3d::test::largestPosition(*s.model);
        QVERIFY(!render(s, QStringLiteral("scene3d_largest")).isNull());
        const int builds = s.view->bufferBuilds();
        for (int step = 0; step < 12; ++step) {
            scene::orbitCamera(s.scene.camera, 17, 31);
            s.scene.camera.sceneScale = step % 3 == 0 ? 2.9f : step % 3 == 1 ? 1.0f : 0.6f;
            s.view->drawEachObject = false;
            const QImage grouped = s.view->grabFramebuffer();
            const int groupedDraws = s.view->lastFrame().drawCalls;
            s.view->drawEachObject = true;
            const QImage single = s.view->grabFramebuffer();
            const int singleDraws = s.view->lastFrame().drawCalls;
            s.view->drawEachObject = false;
            const QString where =
                QStringLiteral("orbit step %1: %2 and %3 draws").arg(step).arg(groupedDraws).arg(singleDraws);
            QVERIFY2(grouped == single, qPrintable(where));
            QVERIFY2(groupedDraws > 0 && 2 * groupedDraws < singleDraws, qPrintable(where));
        }
        QCOMPARE(s.view->bufferBuilds(), builds);
        QCOMPARE(s.view->glErrorCount(), 0);
    }

    // Triangles of the shown objects' tessellations, and those of them with two corners at one
    // position (cone tips, sphere poles): these have no area in any frame.
    static std::pair<std::size_t, std::size_t> tessellatedTriangles(const scene::Scene& scene) {
        scene::GeometryCache cache;
        std::size_t all = 0, flat = 0;
        for (const scene::DrawItem& item : scene::collectDrawItems(scene)) {
            const auto mesh = cache.get(*item.node, scene.font);
            if (!mesh) continue;
            const auto& p = mesh->positions;
            const auto& ix = mesh->indices;
            for (std::size_t t = 0; t + 2 < ix.size(); t += 3) {
                ++all;
                const scene::Vec3 &a = p[ix[t]], &b = p[ix[t + 1]], &c = p[ix[t + 2]];
                auto same = [](const scene::Vec3& u, const scene::Vec3& v) {
                    return u.x == v.x && u.y == v.y && u.z == v.z;
                };
                if (same(a, b) || same(b, c) || same(a, c)) ++flat;
            }
        }
        return {all, flat};
    }

    // Vertices shared by the triangles that meet there, and triangles without area left out, leave the
    // picture of both positions as it was with every vertex and triangle of the tessellations, from
    // many sides, close up and from afar; the largest position's buffers hold a fifth fewer vertices.
    void sharedVerticesKeepThePicture() {
        for (const bool largest : {false, true}) {
            Shown s;
            QVERIFY(s.pack.loaded());
            if (largest) scene3d::test::largestPosition(*s.model);
            QVERIFY(
                !render(s, largest ? QStringLiteral("scene3d_largest") : QStringLiteral("scene3d_default"))
                     .isNull());
            const std::size_t shared = s.view->bufferVertices();
            const std::size_t sharedTriangles = s.view->bufferTriangles();
            s.view->shareVertices = false;
            s.view->grabFramebuffer();
            const std::size_t plain = s.view->bufferVertices();
            const QString sizes = QStringLiteral("%1 vertices shared, %2 plain").arg(shared).arg(plain);
            QVERIFY2(shared < plain, qPrintable(sizes));
            if (largest) QVERIFY2(shared * 5 < plain * 4, qPrintable(sizes));
            // Exactly the triangles without area are gone (160 of them in the start position).
            const auto [all, flat] = tessellatedTriangles(s.scene);
            QCOMPARE(s.view->bufferTriangles(), all);
            QCOMPARE(sharedTriangles, all - flat);
            QVERIFY(flat >= 160);
            for (int step = 0; step < 8; ++step) {
                scene::orbitCamera(s.scene.camera, 23, 41);
                s.scene.camera.sceneScale = step % 3 == 0 ? 2.9f : step % 3 == 1 ? 1.0f : 0.6f;
                s.view->shareVertices = true;
                const QImage withShared = s.view->grabFramebuffer();
                s.view->shareVertices = false;
                const QImage withPlain = s.view->grabFramebuffer();
                QVERIFY2(
                    withShared == withPlain,
                    qPrintable(
                        QStringLiteral("%1 position, step %2").arg(largest ? "largest" : "start").arg(step)));
            }
            QCOMPARE(s.view->glErrorCount(), 0);
        }
    }

    // Building the same position again gives new nodes that draw alike: the buffers stay, and a press
    // reports a node of the scene as it is now.
    void sameSceneBuiltAgainKeepsBuffersAndPicksItsNodes() {
        Shown s;
        QVERIFY(s.pack.loaded());
        const QImage first = render(s, QStringLiteral("scene3d_default"));
        QVERIFY(!first.isNull());
        const int builds = s.view->bufferBuilds();
        const QImage again = render(s, QStringLiteral("scene3d_default"));
        QCOMPARE(s.view->bufferBuilds(), builds);
        QCOMPARE(again, first);

        // The first pixel of something other than the background, from the centre outwards.
        const QRgb background = again.pixel(0, 0);
        QPoint at(-1, -1);
        for (int x = again.width() / 2; x < again.width() && at.x() < 0; ++x)
            if (again.pixel(x, again.height() / 2) != background) at = QPoint(x, again.height() / 2);
        QVERIFY(at.x() >= 0);
        const scene::Node* picked = s.view->objectAt(at);
        QVERIFY(picked);
        QCOMPARE(s.scene.find(picked->id()), picked);
    }
};

QTEST_MAIN(TestScene3D)
#include "tst_scene3d_gl.moc"
