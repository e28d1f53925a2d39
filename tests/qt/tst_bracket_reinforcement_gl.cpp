#include <QtTest>

#include <memory>

#include "model/Document.h"
#include "model/InitialState.h"
#include "platform/scene/SceneNavigation.h"
#include "qt/SceneResourcePack.h"
#include "qt/SceneView.h"
#include "scene3d/SceneBuilder.h"
#include "shown_scene.h"

// The three bracket variants and both kinds of reinforcement drawn from the generated pack on a real
// OpenGL context (virtual X server), at the start camera and orbited; the pictures are written next to
// the build for a look.
class TestBracketReinforcement3D : public QObject {
    Q_OBJECT

    using Shown = ShownScene;

    // Builds, draws at the start camera and at an orbited one (also zoomed in); the pictures saved.
    static bool render(Shown& s, const QString& name, float pitch = 35, float turn = -40) {
        const auto message = s.rebuild();
        if (!s.ensureShown()) return false;
        const scene::Camera start = s.scene.camera;
        s.view->update();
        const QImage front = s.view->grabFramebuffer();
        front.save(QStringLiteral(QORVANE_BINARY_DIR "/") + name + QStringLiteral(".png"));
        scene::orbitCamera(s.scene.camera, pitch, turn);
        s.view->update();
        const QImage orbited = s.view->grabFramebuffer();
        orbited.save(QStringLiteral(QORVANE_BINARY_DIR "/") + name + QStringLiteral("_orbited.png"));
        s.scene.camera.sceneScale = 2.9f; // the closest wheel zoom, to read the labels
        s.view->update();
        s.view->grabFramebuffer().save(QStringLiteral(QORVANE_BINARY_DIR "/") + name +
                                       QStringLiteral("_zoomed.png"));
        s.scene.camera = start;
        s.scene.camera.sceneScale = 2.9f;
        s.view->update();
        s.view->grabFramebuffer().save(QStringLiteral(QORVANE_BINARY_DIR "/") + name +
                                       QStringLiteral("_front_zoomed.png"));
        s.scene.camera = start;
        return !message && !front.isNull() && front != orbited;
    }

    // Two bolts 100 apart about the middle of a 300 mm channel.
    static void bracketPosition(Document& m, int variant) {
        m.input.bracketVariant = variant;
        m.input.channelLength = 300;
        m.input.loadArrangement = 3;
        m.input.loadCount = 2;
        m.input.bracketBoltCount = 2;
        m.input.bracketBoltSpacing = 100;
        m.input.loadX[1] = 100;
        m.input.loadX[2] = 200;
        m.input.bracketNd = 12.5f;
        m.input.bracketVyd = 4;
        m.input.bracketVxd = 2;
    }

    // 72/49, L 400, member 300 deep, cover 30.
    static void reinforcedPosition(Document& m) {
        m.input.profileIndex = 6;
        m.input.channelLength = 400;
        m.input.loadX[1] = 200;
        m.input.boltLength = 100;
        m.input.memberThickness = 300;
        m.input.concreteCover = 30;
        m.input.edgeDistanceC11 = m.input.edgeDistanceC12 = 150;
        m.input.edgeDistanceC21 = m.input.edgeDistanceC22 = 150;
        m.input.edgeC11Present = m.input.edgeC12Present = m.input.edgeC21Present = m.input.edgeC22Present = 1;
    }

private slots:
    void bracketsRender() {
        Shown s;
        QVERIFY(s.pack.loaded());
        // On the slab top: b 200, arm 150 high on the a_r2 edge.
        bracketPosition(*s.model, 1);
        s.model->input.bracketH = 150;
        s.model->input.bracketAz = 100;
        s.model->input.bracketAx = 50;
        QVERIFY(render(s, QStringLiteral("bracket1")));
        // At the front face: webs 100 apart, b 300.
        bracketPosition(*s.model, 2);
        s.model->input.bracketB = 300;
        s.model->input.bracketA = 100;
        s.model->input.bracketH = 150;
        s.model->input.bracketAr1 = 80;
        s.model->input.bracketAr2 = 60;
        s.model->input.bracketAy = 30;
        s.model->input.bracketAz = 100;
        QVERIFY(render(s, QStringLiteral("bracket2")));
        // General bracket: plate 200 wide at x 50, bolts at 50 and 150 of the grid.
        bracketPosition(*s.model, 3);
        s.model->input.bracketX = 50;
        s.model->input.loadX[1] = 100;
        s.model->input.loadX[2] = 200;
        s.model->input.bracketAr1 = 80;
        s.model->input.bracketAr2 = 70;
        s.model->input.bracketAx = 60;
        s.model->input.bracketAy = 40;
        s.model->input.bracketAz = 20;
        s.model->input.bracketMyd = 2.25f;
        QVERIFY(render(s, QStringLiteral("bracket3")));
        QCOMPARE(s.view->glErrorCount(), 0);
    }

    void reinforcementRenders() {
        Shown s;
        QVERIFY(s.pack.loaded());
        reinforcedPosition(*s.model);
        Document& m = *s.model;
        m.input.tensionReinforcementEnabled = 1;
        m.input.tensionStirrupDiameters[6] = 8;
        m.input.tensionLegLengths[6] = 200;
        QVERIFY(render(s, QStringLiteral("hangers_straight"), 20, -70));
        s.panels.hangerPanel.CB_Bugelform = 1;
        QVERIFY(render(s, QStringLiteral("hangers_hooked"), 20, -70));
        m.derived.tensionLegTooLong = 1;
        QVERIFY(render(s, QStringLiteral("hangers_closed"), 20, -70));

        m.input.tensionReinforcementEnabled = 0;
        m.derived.tensionLegTooLong = 0;
        m.input.edgeStirrupDiameters[6] = 8;
        m.input.edgeStirrupSpacings[6] = 100;
        m.derived.anchorSpacingPerProfile[6] = 330;
        m.input.edgeReinforcementKind = 1;
        m.geometry.edgeBarDrawCount = 7;
        QVERIFY(render(s, QStringLiteral("edge_kind1"), 20, -60));
        m.input.edgeReinforcementKind = 3;
        m.input.shearLegLengths[6] = 120;
        s.panels.edgePanel.CB_Bugelform2 = 1;
        s.panels.edgePanel.CB_AnzAnker = 1;
        QVERIFY(render(s, QStringLiteral("edge_kind3_hairpin_hook_two"), 20, -60));
        m.input.edgeReinforcementKind = 4;
        m.geometry.weldedRebarEdgeOffset = 15;
        s.panels.edgePanel.CB_AnzAnker = 0;
        QVERIFY(render(s, QStringLiteral("edge_kind4_hook"), 60, -20));
        QCOMPARE(s.view->glErrorCount(), 0);
    }
};

QTEST_MAIN(TestBracketReinforcement3D)
#include "tst_bracket_reinforcement_gl.moc"
