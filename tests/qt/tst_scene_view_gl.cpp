#include <QtTest>

#include <set>

#include "german_numbers.h"
#include "platform/scene/SceneNavigation.h"
#include "platform/scene/ScenePicking.h"
#include "platform/scene/SceneResources.h"
#include "qt/SceneResourcePack.h"
#include "qt/SceneTextAtlas.h"
#include "qt/SceneView.h"

using namespace scene;

// The renderer on a real OpenGL context (run under a virtual X server): a demo scene with one object of
// every kind, a transparent textured concrete block and flat text.
class TestSceneView : public QObject {
    Q_OBJECT

    struct Demo {
        Scene scene;
        Node* block = nullptr;
        Node* plate = nullptr;
        Node* ball = nullptr;
        Node* label = nullptr;
        Node* markerCopy = nullptr;
        Node* arc = nullptr;
    };

    static void buildDemo(Demo& d, const ResourceSource& pack) {
        Scene& s = d.scene;
        setUpMainView(s);
        const Color steel{0.05f, 0.05f, 0.05f, 1};

        // channel: the pack's test body stretched to 300 x 40 x 40, set into the surface
        Node& channel = s.add(NodeKind::Mesh);
        channel.mesh = loadMesh(pack, "Pruefkoerper");
        channel.scale = {15, 4, 4};
        channel.position = {0, 0, 20};
        channel.material.emission = steel;

        Node& plate = s.add(NodeKind::Cube);
        plate.cube = {120, 120, 20, CubeFace::All};
        plate.position = {0, 0, -10};
        plate.material.emission = steel;
        d.plate = &plate;

        // bolt: shaft turned onto +Z, tip cone
        Node& shaft = s.add(NodeKind::Cylinder);
        shaft.cylinder = {12, 12, 120, CylinderPart::All};
        shaft.setDirection({0, -1, 0});
        shaft.position = {0, 0, -40};
        shaft.material.emission = steel;

        // load marker: sphere with three arrows, and a copy of it further along the channel
        Node& marker = s.add(NodeKind::Group);
        marker.position = {100, 0, -60};
        Node& ball = s.add(NodeKind::Sphere, marker);
        ball.sphere.radius = 15;
        ball.material.emission = {1, 1, 0, 1};
        d.ball = &ball;
        const struct {
            Vec3 dir;
            Color colour;
        } arrows[] = {{{1, 0, 0}, {0, 0.5f, 0, 1}}, {{0, 1, 0}, {0, 0, 1, 1}}, {{0, 0, 1}, {1, 0, 0, 1}}};
        for (const auto& a : arrows) {
            Node& arrow = s.add(NodeKind::ArrowLine, marker);
            arrow.arrow.height = 120;
            arrow.arrow.topRadius = arrow.arrow.bottomRadius = 3;
            arrow.arrow.bottomArrowHeadHeight = 25;
            arrow.arrow.bottomArrowHeadRadius = 8;
            arrow.arrow.parts = ArrowPart::Line | ArrowPart::BottomArrow;
            arrow.setDirection(a.dir);
            arrow.position = a.dir * -60.0f;
            arrow.material.emission = a.colour;
        }
        Node& copy = s.addProxy(s.root(), marker);
        copy.position = {-200, 0, 0};
        d.markerCopy = &copy;

        // moment arc and a reinforcement bend
        Node& arc = s.add(NodeKind::ArrowArc);
        arc.arrow.arcRadius = 50;
        arc.arrow.topRadius = arc.arrow.bottomRadius = 4;
        arc.arrow.topArrowHeadHeight = arc.arrow.bottomArrowHeadHeight = 20;
        arc.arrow.topArrowHeadRadius = arc.arrow.bottomArrowHeadRadius = 9;
        arc.arrow.parts = ArrowPart::Line | ArrowPart::TopArrow | ArrowPart::BottomArrow;
        arc.position = {-250, 150, -60};
        arc.material.emission = {0, 0, 1, 1};
        d.arc = &arc;
        Node& bend = s.add(NodeKind::Torus);
        bend.torus = {60, 8, 90, 270, TorusPart::All};
        bend.setDirection({0, 0, -1});
        bend.position = {250, -150, -30};
        bend.material.diffuse = {0.7f, 0.3f, 0.2f, 1};

        // the concrete member, half transparent and textured, behind the surface
        Node& block = s.add(NodeKind::Cube);
        block.cube = {700, 500, 300, CubeFace::All};
        block.position = {0, 0, 150};
        block.material.diffuse.a = 0.5f;
        block.material.blending = Blending::Transparency;
        block.material.texture = loadTexture(pack, "Pruefmuster");
        d.block = &block;

        // a label facing the camera, reading left to right on screen
        Node& labelGroup = s.add(NodeKind::Group);
        labelGroup.position = {150, 200, -5};
        labelGroup.setDirection({1, 0, 0});
        Node& label = s.add(NodeKind::FlatText, labelGroup);
        label.text.text = "L = 300";
        label.text.modulateColor = {0, 0, 0, 1};
        label.scale = {3, 3, 3};
        label.setDirection({1, 0, 0});
        d.label = &label;
    }

    static QString packPath() { return QStringLiteral(QORVANE_BINARY_DIR "/src/app/Qorvane_Bib3D.rcc"); }

    // The demo scene shown in a view of the given size.
    struct Shown {
        SceneResourcePack pack{packPath()};
        Demo demo;
        std::unique_ptr<SceneView> view;
    };
    static bool show(Shown& s, QSize size) {
        if (!s.pack.loaded()) return false;
        buildDemo(s.demo, s.pack);
        s.view = std::make_unique<SceneView>(s.demo.scene);
        s.view->resize(size);
        s.view->show();
        return QTest::qWaitForWindowExposed(s.view.get());
    }

    static QPoint screenOf(const Scene& s, const QSize& size, const Vec3& p) {
        const auto sp = screenPoint(s.camera, size.width(), size.height(), p);
        return sp ? QPoint(qRound(sp->x), qRound(sp->y)) : QPoint(-1, -1);
    }

    static int differingPixels(const QImage& a, const QImage& b) {
        int n = 0;
        for (int y = 0; y < a.height(); y += 2)
            for (int x = 0; x < a.width(); x += 2)
                if (a.pixel(x, y) != b.pixel(x, y)) ++n;
        return n;
    }

    static void sendDrag(QWidget* w, QPoint from, QPoint to) {
        QMouseEvent press(QEvent::MouseButtonPress, from, w->mapToGlobal(from), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &press);
        for (int i = 1; i <= 4; ++i) {
            const QPoint p = from + (to - from) * i / 4;
            QMouseEvent move(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, Qt::LeftButton,
                             Qt::NoModifier);
            QApplication::sendEvent(w, &move);
        }
        QMouseEvent release(QEvent::MouseButtonRelease, to, w->mapToGlobal(to), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(w, &release);
    }

private slots:
    void demoSceneRendersAndPicks() {
        Shown shown;
        QVERIFY(show(shown, QSize(800, 600)));
        Demo& d = shown.demo;
        SceneView& view = *shown.view;
        QImage image = view.grabFramebuffer();
        QVERIFY(image.save(QStringLiteral(QORVANE_BINARY_DIR "/scene_view_demo.png")));
        QCOMPARE(view.glErrorCount(), 0);
        QCOMPARE(image.size(), QSize(800, 600));

        // Background where nothing stands: the top-left corner.
        const Color bg = d.scene.background;
        QCOMPARE(image.pixelColor(5, 5).red(), qRound(bg.r * 255));
        // The yellow ball (emission 1, 1, 0 plus white light): red and green high, blue below them.
        const QColor ball =
            image.pixelColor(screenOf(d.scene, image.size(), d.ball->worldMatrix().transformPoint({})));
        QVERIFY2(ball.red() > 200 && ball.green() > 200 && ball.blue() < ball.red() - 50,
                 qPrintable(ball.name()));
        // The concrete block alone (inside its face, clear of the other objects) lets the background
        // shine through: it differs from the background yet is not the block's opaque colour.
        const QPoint inBlock = screenOf(d.scene, image.size(), {-300, -200, 0});
        const QColor concrete = image.pixelColor(inBlock);
        QVERIFY2(concrete != image.pixelColor(5, 5), qPrintable(concrete.name()));

        // Picking in the renderer agrees with the ray cast; a copy reports itself.
        GeometryCache cache;
        const struct {
            Vec3 point;
            const Node* expected;
        } picks[] = {
            {d.ball->worldMatrix().transformPoint({}), d.ball},
            {{-100, 0, -60}, d.markerCopy}, // the ball of the copy
            {{-300, -200, 0}, d.block},     // transparent objects are picked too
            {{40, 40, -20}, d.plate},
            {{150 - 6, 200 - 24, -5}, d.label}, // inside the label's first character cell
            {{-250 - 50, 150, -60}, d.arc},     // on the arc at angle 180
        };
        for (const auto& p : picks) {
            const QPoint at = screenOf(d.scene, view.size(), p.point);
            QCOMPARE(view.objectAt(at), p.expected);
            QCOMPARE(pick(d.scene, cache, view.width(), view.height(), at.x() + 0.5f, at.y() + 0.5f),
                     p.expected);
        }
        QCOMPARE(view.objectAt(QPoint(5, 5)), nullptr);

        // A press reports the object under the pointer.
        QSignalSpy pressed(&view, &SceneView::objectPressed);
        QTest::mousePress(&view, Qt::LeftButton, Qt::NoModifier,
                          screenOf(d.scene, view.size(), {-100, 0, -60}));
        QTest::mouseRelease(&view, Qt::LeftButton, Qt::NoModifier,
                            screenOf(d.scene, view.size(), {-100, 0, -60}));
        QCOMPARE(pressed.count(), 1);
        QCOMPARE(view.pickedObject(), d.markerCopy);

        // The same scene at the largest wheel scale, for a closer look at the picture.
        d.scene.camera.sceneScale = 2.9f;
        QVERIFY(
            view.grabFramebuffer().save(QStringLiteral(QORVANE_BINARY_DIR "/scene_view_demo_zoomed.png")));
        QCOMPARE(view.glErrorCount(), 0);
    }

    void orbitDragAndWheelChangeTheImage() {
        Shown shown;
        QVERIFY(show(shown, QSize(640, 480)));
        Demo& d = shown.demo;
        SceneView& view = *shown.view;
        const QImage before = view.grabFramebuffer();

        // Dragging 40 px to the right turns the camera by -40 degrees about the target.
        sendDrag(&view, QPoint(300, 200), QPoint(340, 200));
        const Vec3 offset = d.scene.camera.position - d.scene.camera.target;
        QVERIFY(std::abs(length(offset) - 500) < 0.01f);
        QVERIFY(offset.x > 300); // sin(40 deg) * 500 = 321 towards +X
        const QImage orbited = view.grabFramebuffer();
        QVERIFY(differingPixels(before, orbited) > 1000);
        orbited.save(QStringLiteral(QORVANE_BINARY_DIR "/scene_view_demo_orbited.png"));

        // One wheel step towards the user enlarges the view by 0.1.
        QWheelEvent wheel(QPointF(320, 240), view.mapToGlobal(QPointF(320, 240)), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QSignalSpy scaled(&view, &SceneView::sceneScaleChanged);
        QApplication::sendEvent(&view, &wheel);
        QCOMPARE(scaled.count(), 1);
        QCOMPARE(d.scene.camera.sceneScale, 1.1f);
        const QImage zoomed = view.grabFramebuffer();
        QVERIFY(differingPixels(orbited, zoomed) > 1000);
        QCOMPARE(view.glErrorCount(), 0);
    }

    // The view keeps the objects' buffers while only the camera moves and makes them again for every
    // change of what the scene shows; each picture then equals the one of a view made afresh.
    void buffersFollowTheScene() {
        Shown shown;
        QVERIFY(show(shown, QSize(400, 300)));
        Demo& d = shown.demo;
        SceneView& view = *shown.view;
        view.grabFramebuffer();
        const int builds = view.bufferBuilds();
        orbitCamera(d.scene.camera, 10, 20);
        view.grabFramebuffer();
        d.scene.camera.sceneScale = 1.5f;
        view.grabFramebuffer();
        QCOMPARE(view.bufferBuilds(), builds);

        const struct {
            const char* what;
            std::function<void(Demo&)> change;
        } changes[] = {
            {"object moved",
             [](Demo& x) {
                 x.ball->position = {30, 20, 0};
             }},
            {"colour",
             [](Demo& x) {
                 x.plate->material.emission = {0.8f, 0.1f, 0.1f, 1};
             }},
            {"size", [](Demo& x) { x.plate->cube.width = 200; }},
            {"turned", [](Demo& x) { x.arc->roll(40); }},
            {"text", [](Demo& x) { x.label->text.text = "L = 450"; }},
            {"text colour",
             [](Demo& x) {
                 x.label->text.modulateColor = {1, 0, 0, 1};
             }},
            {"opacity", [](Demo& x) { x.block->material.diffuse.a = 0.2f; }},
            {"hidden", [](Demo& x) { x.arc->visible = false; }},
            {"copy moved",
             [](Demo& x) {
                 x.markerCopy->position = {-150, 60, 0};
             }},
            {"removed", [](Demo& x) { x.scene.remove(x.plate); }},
        };
        for (const auto& c : changes) {
            const QImage before = view.grabFramebuffer();
            const int made = view.bufferBuilds();
            c.change(d);
            const QImage after = view.grabFramebuffer();
            QVERIFY2(view.bufferBuilds() == made + 1, c.what);
            QVERIFY2(differingPixels(before, after) > 0, c.what);
            SceneView fresh(d.scene);
            fresh.resize(view.size());
            fresh.show();
            QVERIFY(QTest::qWaitForWindowExposed(&fresh));
            QVERIFY2(fresh.grabFramebuffer() == after, c.what);
        }
        QCOMPARE(view.glErrorCount(), 0);
    }

    // An object replaced by an equal one draws alike: the buffers stay, and a press reports the new one
    // (made while the old one still existed, so it cannot take its place in memory).
    void objectReplacedByAnEqualOneIsPicked() {
        Shown shown;
        QVERIFY(show(shown, QSize(800, 600)));
        Demo& d = shown.demo;
        SceneView& view = *shown.view;
        const QImage before = view.grabFramebuffer();
        const int builds = view.bufferBuilds();
        const QPoint onLabel = screenOf(d.scene, view.size(), {150 - 6, 200 - 24, -5});
        QCOMPARE(view.objectAt(onLabel), d.label);

        Node& group = d.scene.add(NodeKind::Group);
        group.position = {150, 200, -5};
        group.setDirection({1, 0, 0});
        Node& label = d.scene.add(NodeKind::FlatText, group);
        label.text = d.label->text;
        label.scale = d.label->scale;
        label.setDirection({1, 0, 0});
        d.scene.remove(d.label->parent());
        QCOMPARE(view.grabFramebuffer(), before);
        QCOMPARE(view.bufferBuilds(), builds);
        QCOMPARE(view.objectAt(onLabel), &label);
    }

    // A copy shown where its original stands draws the same fragments over it: the grouped drawing
    // draws it once and keeps the picture of every object drawn on its own, with a ball of the same
    // material drawn between the two and cutting through them, from several sides. A press still
    // finds the plate.
    void objectDrawnTwiceAtOnePlaceDrawsOnce() {
        Scene scene;
        setUpMainView(scene);
        Node& plate = scene.add(NodeKind::Cube);
        plate.cube = {200, 120, 40, CubeFace::All};
        plate.material.diffuse = {0.6f, 0.5f, 0.2f, 1};
        Node& ball = scene.add(NodeKind::Sphere);
        ball.sphere.radius = 50;
        ball.position = {60, 0, -10};
        ball.material = plate.material;
        scene.addProxy(scene.root(), plate);
        SceneView view(scene);
        view.resize(400, 300);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        for (int step = 0; step < 6; ++step) {
            orbitCamera(scene.camera, 25, 50);
            view.drawEachObject = true;
            const QImage single = view.grabFramebuffer();
            const long long singleTriangles = view.lastFrame().triangles;
            view.drawEachObject = false;
            const QImage grouped = view.grabFramebuffer();
            const QString where = QStringLiteral("step %1").arg(step);
            QVERIFY2(grouped == single, qPrintable(where));
            QVERIFY2(view.lastFrame().triangles == singleTriangles - 12, qPrintable(where));
            QVERIFY2(view.objectAt(screenOf(scene, view.size(), {-80, 0, 0})) != nullptr, qPrintable(where));
        }
        QCOMPARE(view.glErrorCount(), 0);
    }

    // True when the pictures differ in at most a few pixels, none next to another: where a back face
    // meets its front face on a part's outline at the same depth, the back face drawn later can take the
    // pixel (a speck in the colour it has facing away).
    static bool onlyStrayPixelsDiffer(const QImage& a, const QImage& b) {
        if (a.size() != b.size()) return false;
        auto differs = [&](int x, int y) {
            return x >= 0 && y >= 0 && x < a.width() && y < a.height() && a.pixel(x, y) != b.pixel(x, y);
        };
        int count = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                if (!differs(x, y)) continue;
                ++count;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        if ((dx || dy) && differs(x + dx, y + dy)) return false;
            }
        return count <= 12;
    }

    // Parts whose triangles close round a solid are drawn without their back faces, and from six sides
    // the picture is the one every face drawn gives but for stray outline pixels: a box, a cylinder, a
    // ball and an arrow leave theirs out; a tube open at both ends and a box without its near face, both
    // seen into, keep their inner faces, and so do a closed box mirrored by its matrix and one turned
    // inside out (their faces point inwards).
    void backFacesOfClosedPartsAreLeftOut() {
        Scene scene;
        setUpMainView(scene);
        Node& all = scene.add(NodeKind::Group);
        all.scale = {3, 3, 3};
        auto part = [&](NodeKind kind, Vec3 at, Color colour) -> Node& {
            Node& n = scene.add(kind, all);
            n.position = at;
            n.material.diffuse = colour;
            return n;
        };
        Node& box = part(NodeKind::Cube, {-120, 50, 0}, {0.8f, 0.3f, 0.2f, 1});
        box.cube = {60, 40, 30, CubeFace::All};
        Node& cylinder = part(NodeKind::Cylinder, {-40, 50, 0}, {0.2f, 0.7f, 0.3f, 1});
        cylinder.cylinder = {20, 12, 60, CylinderPart::All};
        Node& ball = part(NodeKind::Sphere, {40, 50, 0}, {0.3f, 0.4f, 0.9f, 1});
        ball.sphere.radius = 25;
        Node& arrow = part(NodeKind::ArrowLine, {120, 50, 0}, {0.9f, 0.8f, 0.2f, 1});
        arrow.arrow = {};
        arrow.arrow.height = 50;
        arrow.arrow.topRadius = arrow.arrow.bottomRadius = 4;
        arrow.arrow.topArrowHeadHeight = arrow.arrow.bottomArrowHeadHeight = 15;
        arrow.arrow.topArrowHeadRadius = 10;
        arrow.arrow.bottomArrowHeadRadius = 2; // narrower than the shaft
        arrow.arrow.parts = ArrowPart::Line | ArrowPart::TopArrow | ArrowPart::BottomArrow;
        arrow.pitch(30);
        Node& tube = part(NodeKind::Cylinder, {-120, -50, 0}, {0.6f, 0.6f, 0.6f, 1});
        tube.cylinder = {25, 25, 50, CylinderPart::Sides};
        tube.pitch(80); // its axis nearly towards the camera
        Node& open = part(NodeKind::Cube, {-40, -50, 0}, {0.7f, 0.5f, 0.8f, 1});
        open.cube = {50, 40, 40, CubeFace::All & ~CubeFace::Back}; // the face towards the camera left off
        Node& mirrored = part(NodeKind::Cube, {40, -50, 0}, {0.2f, 0.6f, 0.7f, 1});
        mirrored.cube = {50, 40, 40, CubeFace::All};
        mirrored.scale = {-1, 1, 1};
        TriangleMesh turned = tessellate(box, scene.font);
        for (std::size_t t = 0; t + 2 < turned.indices.size(); t += 3)
            std::swap(turned.indices[t + 1], turned.indices[t + 2]);
        Node& insideOut = part(NodeKind::Mesh, {120, -50, 0}, {0.9f, 0.4f, 0.6f, 1});
        insideOut.mesh = std::make_shared<const TriangleMesh>(std::move(turned));

        // The triangles with an area of the closed parts.
        long long closedTriangles = 0;
        for (const Node* n : {&box, &cylinder, &ball, &arrow}) {
            const TriangleMesh mesh = tessellate(*n, scene.font);
            QVERIFY(closesOutward(mesh));
            for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
                const Vec3 &a = mesh.positions[mesh.indices[t]], &b = mesh.positions[mesh.indices[t + 1]],
                           &c = mesh.positions[mesh.indices[t + 2]];
                closedTriangles += length(cross(b - a, c - a)) > 0;
            }
        }

        SceneView view(scene);
        view.resize(480, 360);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        for (int step = 0; step < 6; ++step) {
            const QString where = QStringLiteral("step %1").arg(step);
            view.cullBackFaces = false;
            const QImage everyFace = view.grabFramebuffer();
            QVERIFY2(view.lastFrame().oneSidedTriangles == 0, qPrintable(where));
            view.cullBackFaces = true;
            const QImage frontFaces = view.grabFramebuffer();
            QVERIFY2(onlyStrayPixelsDiffer(frontFaces, everyFace), qPrintable(where));
            QVERIFY2(view.lastFrame().oneSidedTriangles == closedTriangles, qPrintable(where));
            view.drawEachObject = true;
            QVERIFY2(view.grabFramebuffer() == frontFaces, qPrintable(where));
            QVERIFY2(view.lastFrame().oneSidedTriangles == closedTriangles, qPrintable(where));
            view.drawEachObject = false;
            orbitCamera(scene.camera, 25, 50);
        }
        QCOMPARE(view.glErrorCount(), 0);
    }

    // An object with transparency but full opacity (a fixture plate) covers what lies behind it like an
    // opaque one, also where the back-to-front order of the see-through objects (by their centres)
    // would put it in front of a see-through box it sits in: the box's near face still tints it.
    void fullyOpaqueTransparentObjectDrawsAsOpaque() {
        Scene scene;
        setUpMainView(scene);
        Node& box = scene.add(NodeKind::Cube);
        box.cube = {300, 200, 200, CubeFace::All}; // from z = 0 (near) to 200, centre at 100
        box.position = {0, 0, 100};
        box.material.diffuse = {0.3f, 0.3f, 0.8f, 0.5f};
        box.material.blending = Blending::Transparency;
        Node& plate = scene.add(NodeKind::Cube);
        plate.cube = {80, 80, 10, CubeFace::All}; // inside, near the box's near face: centre at 20
        plate.position = {0, 0, 20};
        plate.material.diffuse = {0.9f, 0.6f, 0.1f, 1};
        plate.material.blending = Blending::Transparency;
        SceneView view(scene);
        view.resize(320, 240);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const QImage seeThrough = view.grabFramebuffer();
        plate.material.blending = Blending::Opaque;
        const QImage opaque = view.grabFramebuffer();
        QCOMPARE(seeThrough, opaque);
        // Barely see-through, the plate is drawn in the back-to-front order after the box, whose centre
        // lies farther: over the box's near face, the picture the rule above avoids.
        plate.material.diffuse.a = 0.999f;
        plate.material.blending = Blending::Transparency;
        QVERIFY(view.grabFramebuffer() != opaque);
        QCOMPARE(view.glErrorCount(), 0);
    }

    // A flat face's colour at several points is its emission, a fifth of its ambient colour and its
    // diffuse colour times the sum over the first six lights switched on of
    // colour * max(n . (L - p) / |L - p|, 0), clamped at 1: with the main view's grey lights on the axes,
    // with coloured lights anywhere (a light behind the face adds nothing; one switched off and a
    // seventh are left out), and again after the lights of the same view change.
    void lightsAddUpOnAFlatFace() {
        Scene scene;
        setUpMainView(scene);
        Node& wall = scene.add(NodeKind::Cube);
        wall.cube = {400, 300, 100, CubeFace::All}; // its face towards the camera at z = -50, normal -z
        wall.material.emission = {0.05f, 0.1f, 0.0f, 1};
        wall.material.ambient = {0.25f, 0.0f, 0.5f, 1};
        wall.material.diffuse = {0.9f, 0.6f, 0.45f, 1};
        SceneView view(scene);
        view.resize(320, 240);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));

        const std::vector<Light> mainLights = scene.lights;
        const std::vector<Light> coloured = {
            {{300, 200, -600}, {0.7f, 0.2f, 0.1f, 1}, true},
            {{-800, 0, -100}, {0.1f, 0.5f, 0.9f, 1}, true},
            {{0, 0, -1000}, {1, 1, 1, 1}, false}, // switched off
            {{0, 0, 1000}, {1, 1, 1, 1}, true},   // behind the face
            {{0, 0, 0}, {0, 0, 0, 1}, true},      // black
            {{-200, -300, -400}, {0.3f, 0.3f, 0.2f, 1}, true},
            {{0, 0, -900}, {1, 1, 1, 1}, true}, // the seventh
        };
        // The expected 0-255 levels at p, by the rule above (the face's normal towards the camera).
        auto expected = [&](const std::vector<Light>& lights, const Vec3& p) {
            const Vec3 n{0, 0, -1};
            const Material& m = wall.material;
            float r = m.emission.r + m.ambient.r * 0.2f, g = m.emission.g + m.ambient.g * 0.2f,
                  b = m.emission.b + m.ambient.b * 0.2f;
            for (std::size_t i = 0; i < 6 && i < lights.size(); ++i) {
                if (!lights[i].enabled) continue;
                const float f = std::max(dot(n, normalized(lights[i].position - p)), 0.0f);
                r += m.diffuse.r * lights[i].diffuse.r * f;
                g += m.diffuse.g * lights[i].diffuse.g * f;
                b += m.diffuse.b * lights[i].diffuse.b * f;
            }
            return std::array<float, 3>{std::min(r, 1.0f) * 255, std::min(g, 1.0f) * 255,
                                        std::min(b, 1.0f) * 255};
        };
        for (const auto* lights : {&coloured, &mainLights, &coloured}) {
            scene.lights = *lights;
            const QImage image = view.grabFramebuffer();
            for (const Vec3 p :
                 {Vec3{0, 0, -50}, Vec3{-150, 100, -50}, Vec3{170, -120, -50}, Vec3{60, 130, -50}}) {
                const auto at = screenPoint(scene.camera, image.width(), image.height(), p);
                QVERIFY(at);
                const QColor seen = image.pixelColor(int(at->x), int(at->y));
                // The pixel's centre lies within half a pixel of p: the expected levels there span the
                // values at p moved by that much along the face, plus one for rounding.
                const auto step = screenPoint(scene.camera, image.width(), image.height(), p + Vec3{1, 0, 0});
                const float unitsPerPixel = 1 / std::abs(step->x - at->x);
                std::array<float, 3> lo = expected(*lights, p), hi = lo;
                for (const Vec3 d : {Vec3{1, 1, 0}, Vec3{1, -1, 0}, Vec3{-1, 1, 0}, Vec3{-1, -1, 0}}) {
                    const auto e = expected(*lights, p + d * (0.75f * unitsPerPixel));
                    for (int c = 0; c < 3; ++c) {
                        lo[c] = std::min(lo[c], e[c]);
                        hi[c] = std::max(hi[c], e[c]);
                    }
                }
                const int levels[3] = {seen.red(), seen.green(), seen.blue()};
                for (int c = 0; c < 3; ++c)
                    QVERIFY2(levels[c] >= std::floor(lo[c]) - 1 && levels[c] <= std::ceil(hi[c]) + 1,
                             qPrintable(
                                 QStringLiteral("light set %1, point (%2, %3), channel %4: %5 outside %6..%7")
                                     .arg(lights == &coloured ? "coloured" : "main view")
                                     .arg(p.x)
                                     .arg(p.y)
                                     .arg(c)
                                     .arg(levels[c])
                                     .arg(lo[c])
                                     .arg(hi[c])));
            }
        }
        QCOMPARE(view.glErrorCount(), 0);
    }

    // A German desktop writes numbers with a comma in the C library: the lights written into the
    // programs' source must still read as numbers there.
    void lightsAddUpOnAFlatFaceWithGermanNumbers() {
        const std::string before = std::setlocale(LC_NUMERIC, nullptr);
        if (!useGermanNumbers()) QSKIP("no German locale to switch to");
        lightsAddUpOnAFlatFace();
        std::setlocale(LC_NUMERIC, before.c_str());
    }

    // The texts' atlas holds each text's own image pixel for pixel, a border around it that repeats its
    // edge pixels (what a texture of its own clamped at its edges would give the linear filter), and no
    // two bordered images overlap; narrow limits wrap it into rows. Texts that do not fit at all give
    // no atlas.
    void textAtlasKeepsEachImageAndRepeatsItsEdges() {
        // The usual font, and one whose glyphs overflow their small cells: ink on the images' edges,
        // where a neighbour would bleed in without the border.
        BitmapFont tiny;
        tiny.cellWidth = 3;
        tiny.cellHeight = 4;
        const std::vector<std::string> texts = {"L = 300", "", "MMMMMMMMMM", "12", "x", "|_|", "N 4.5 kN"};
        for (const BitmapFont& font : {BitmapFont{}, tiny}) {
            const int limit = font.cellHeight == tiny.cellHeight ? 64 : 256;
            const SceneTextAtlas atlas = makeSceneTextAtlas(texts, font, limit);
            QVERIFY(!atlas.image.isNull());
            QVERIFY(atlas.image.width() <= limit && atlas.image.height() <= limit);
            QCOMPARE(atlas.at.size(), texts.size());
            std::set<int> rows;
            std::vector<QRect> bordered;
            int inkOnEdges = 0;
            for (const std::string& text : texts) {
                const QImage own = sceneTextImage(text, font).convertToFormat(QImage::Format_RGBA8888);
                const QRect r = atlas.at.at(text);
                QCOMPARE(r.size(), own.size());
                const QRect withBorder = r.adjusted(-1, -1, 1, 1);
                QVERIFY(atlas.image.rect().contains(withBorder));
                for (const QRect& other : bordered)
                    QVERIFY2(!other.intersects(withBorder), text.c_str());
                bordered.push_back(withBorder);
                rows.insert(r.y());
                for (int y = -1; y <= own.height(); ++y)
                    for (int x = -1; x <= own.width(); ++x) {
                        const QRgb want =
                            own.pixel(std::clamp(x, 0, own.width() - 1), std::clamp(y, 0, own.height() - 1));
                        const bool edge = x <= 0 || y <= 0 || x >= own.width() - 1 || y >= own.height() - 1;
                        if (edge && x >= 0 && y >= 0 && x < own.width() && y < own.height() && qAlpha(want))
                            ++inkOnEdges;
                        if (atlas.image.pixel(r.x() + x, r.y() + y) != want)
                            QFAIL(qPrintable(
                                QStringLiteral("\"%1\" at %2, %3").arg(text.c_str()).arg(x).arg(y)));
                    }
            }
            QVERIFY(rows.size() > 1);
            if (font.cellHeight == tiny.cellHeight) QVERIFY(inkOnEdges > 0);
        }
        // Seven texts of 20 x 32 pixels per character cannot share a picture 40 pixels high.
        const SceneTextAtlas tooSmall = makeSceneTextAtlas(texts, BitmapFont{}, 40);
        QVERIFY(tooSmall.image.isNull());
        QVERIFY(tooSmall.at.empty());
    }

    // Flat texts of twenty colours (more than one draw's table of sixteen) each show their own colour
    // where their glyphs are solid and no other text's, drawn together in a few draws; one on its own
    // each, the same picture.
    void textsOfManyColoursDrawTogether() {
        Scene scene;
        setUpMainView(scene);
        scene.camera.sceneScale = 2.9f;
        std::vector<Node*> labels;
        std::vector<QColor> tints;
        for (int i = 0; i < 20; ++i) {
            Node& label = scene.add(NodeKind::FlatText);
            label.text.text = "M";
            // Exact 8-bit levels, so that a solid glyph pixel shows the colour itself.
            const QColor tint(12 * i, 255 - 11 * i, (97 * i) % 256);
            tints.push_back(tint);
            label.text.modulateColor = {float(tint.redF()), float(tint.greenF()), float(tint.blueF()), 1};
            label.position = {-315.0f + 140 * float(i % 5), 266.0f - 140 * float(i / 5), 0};
            label.scale = {7, 7, 7};
            labels.push_back(&label);
        }
        SceneView view(scene);
        view.resize(800, 600);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const QImage grouped = view.grabFramebuffer();
        grouped.save(QStringLiteral(QORVANE_BINARY_DIR "/scene_view_texts.png"));
        const int groupedDraws = view.lastFrame().drawCalls;
        view.drawEachObject = true;
        const QImage single = view.grabFramebuffer();
        const int singleDraws = view.lastFrame().drawCalls;
        view.drawEachObject = false;
        QCOMPARE(grouped, single);
        // The main view's centre marker, and the texts in two draws (two tables of colours).
        QVERIFY2(groupedDraws <= 3 && singleDraws >= 20,
                 qPrintable(QStringLiteral("%1 and %2 draws").arg(groupedDraws).arg(singleDraws)));
        for (std::size_t i = 0; i < labels.size(); ++i) {
            const Mat4 world = labels[i]->worldMatrix();
            // The quad's opposite corners, on the screen.
            const auto p0 = screenPoint(scene.camera, grouped.width(), grouped.height(),
                                        world.transformPoint({0, -scene.font.cellHeight, 0}));
            const auto p1 = screenPoint(scene.camera, grouped.width(), grouped.height(),
                                        world.transformPoint({scene.font.cellWidth, 0, 0}));
            QVERIFY(p0 && p1);
            const QRectF area = QRectF(QPointF(p0->x, p0->y), QPointF(p1->x, p1->y)).normalized();
            const QRect pixels = area.toAlignedRect() & grouped.rect();
            QVERIFY2(pixels.width() > 20 && pixels.height() > 20,
                     qPrintable(QStringLiteral("%1: %2 x %3 at %4, %5")
                                    .arg(i)
                                    .arg(pixels.width())
                                    .arg(pixels.height())
                                    .arg(pixels.x())
                                    .arg(pixels.y())));
            int own = 0;
            for (int y = pixels.top(); y <= pixels.bottom(); ++y)
                for (int x = pixels.left(); x <= pixels.right(); ++x) {
                    const QColor seen = grouped.pixelColor(x, y);
                    if (seen == tints[i]) ++own;
                    for (std::size_t j = 0; j < tints.size(); ++j)
                        if (j != i && seen == tints[j])
                            QFAIL(qPrintable(
                                QStringLiteral("text %1 shows the colour of text %2").arg(i).arg(j)));
                }
            QVERIFY2(own > 10,
                     qPrintable(QStringLiteral("text %1: %2 pixels of its colour").arg(i).arg(own)));
        }
        QCOMPARE(view.glErrorCount(), 0);
    }

    // Objects removed between frames (a rebuild) and sizes of zero or below draw without errors.
    void rebuildAndDegenerateSizes() {
        Shown shown;
        QVERIFY(show(shown, QSize(320, 240)));
        Demo& d = shown.demo;
        SceneView& view = *shown.view;
        view.grabFramebuffer();
        d.scene.remove(d.ball);
        Node& flat = d.scene.add(NodeKind::Cube);
        flat.cube = {0, -10, 0, CubeFace::All};
        Node& arrow = d.scene.add(NodeKind::ArrowLine);
        arrow.arrow.height = -5;
        arrow.scale = {0, 0, 0};
        Node& empty = d.scene.add(NodeKind::FlatText);
        empty.text.text = "";
        view.grabFramebuffer();
        d.scene.clear();
        const QImage cleared = view.grabFramebuffer();
        QCOMPARE(cleared.pixelColor(160, 120).red(), qRound(d.scene.background.r * 255));
        QCOMPARE(view.glErrorCount(), 0);
    }
};

QTEST_MAIN(TestSceneView)
#include "tst_scene_view_gl.moc"
