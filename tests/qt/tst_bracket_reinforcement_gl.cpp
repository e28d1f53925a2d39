#include <QtTest>

#include <memory>

#include "model/InitialState.h"
#include "model/ProjectModel.h"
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
    static void bracketPosition(ProjectModel& m, int variant) {
        m.bracketVariant = variant;
        m.channelLength = 300;
        m.loadArrangement = 3;
        m.loadCount = 2;
        m.bracketBoltCount = 2;
        m.bracketBoltSpacing = 100;
        m.loadX[1] = 100;
        m.loadX[2] = 200;
        m.bracketNd = 12.5f;
        m.bracketVyd = 4;
        m.bracketVxd = 2;
    }

    // 72/49, L 400, member 300 deep, cover 30.
    static void reinforcedPosition(ProjectModel& m) {
        m.profileIndex = 6;
        m.channelLength = 400;
        m.loadX[1] = 200;
        m.boltLength = 100;
        m.memberThickness = 300;
        m.concreteCover = 30;
        m.edgeDistanceC11 = m.edgeDistanceC12 = 150;
        m.edgeDistanceC21 = m.edgeDistanceC22 = 150;
        m.edgeC11Present = m.edgeC12Present = m.edgeC21Present = m.edgeC22Present = 1;
    }

private slots:
    void bracketsRender() {
        Shown s;
        QVERIFY(s.pack.loaded());
        // On the slab top: b 200, arm 150 high on the a_r2 edge.
        bracketPosition(*s.model, 1);
        s.model->bracketH = 150;
        s.model->bracketAz = 100;
        s.model->bracketAx = 50;
        QVERIFY(render(s, QStringLiteral("bracket1")));
        // At the front face: webs 100 apart, b 300.
        bracketPosition(*s.model, 2);
        s.model->bracketB = 300;
        s.model->bracketA = 100;
        s.model->bracketH = 150;
        s.model->bracketAr1 = 80;
        s.model->bracketAr2 = 60;
        s.model->bracketAy = 30;
        s.model->bracketAz = 100;
        QVERIFY(render(s, QStringLiteral("bracket2")));
        // General bracket: plate 200 wide at x 50, bolts at 50 and 150 of the grid.
        bracketPosition(*s.model, 3);
        s.model->bracketX = 50;
        s.model->loadX[1] = 100;
        s.model->loadX[2] = 200;
        s.model->bracketAr1 = 80;
        s.model->bracketAr2 = 70;
        s.model->bracketAx = 60;
        s.model->bracketAy = 40;
        s.model->bracketAz = 20;
        s.model->bracketMyd = 2.25f;
        QVERIFY(render(s, QStringLiteral("bracket3")));
        QCOMPARE(s.view->glErrorCount(), 0);
    }

    void reinforcementRenders() {
        Shown s;
        QVERIFY(s.pack.loaded());
        reinforcedPosition(*s.model);
        ProjectModel& m = *s.model;
        m.tensionReinforcementEnabled = 1;
        m.tensionStirrupDiameters[6] = 8;
        m.tensionLegLengths[6] = 200;
        QVERIFY(render(s, QStringLiteral("hangers_straight"), 20, -70));
        s.panels.hangerPanel.CB_Bugelform = 1;
        QVERIFY(render(s, QStringLiteral("hangers_hooked"), 20, -70));
        m.tensionLegTooLong = 1;
        QVERIFY(render(s, QStringLiteral("hangers_closed"), 20, -70));

        m.tensionReinforcementEnabled = 0;
        m.tensionLegTooLong = 0;
        m.edgeStirrupDiameters[6] = 8;
        m.edgeStirrupSpacings[6] = 100;
        m.anchorSpacingPerProfile[6] = 330;
        m.edgeReinforcementKind = 1;
        m.geometry.edgeBarDrawCount = 7;
        QVERIFY(render(s, QStringLiteral("edge_kind1"), 20, -60));
        m.edgeReinforcementKind = 3;
        m.shearLegLengths[6] = 120;
        s.panels.edgePanel.CB_Bugelform2 = 1;
        s.panels.edgePanel.CB_AnzAnker = 1;
        QVERIFY(render(s, QStringLiteral("edge_kind3_hairpin_hook_two"), 20, -60));
        m.edgeReinforcementKind = 4;
        m.geometry.weldedRebarEdgeOffset = 15;
        s.panels.edgePanel.CB_AnzAnker = 0;
        QVERIFY(render(s, QStringLiteral("edge_kind4_hook"), 60, -20));
        QCOMPARE(s.view->glErrorCount(), 0);
    }
};

QTEST_MAIN(TestBracketReinforcement3D)
#include "tst_bracket_reinforcement_gl.moc"
