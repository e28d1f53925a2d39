// The 3D pack the build generates and packs beside the program (Qorvane_Bib3D.rcc) against the
// scene builder: it holds every mesh the generator makes, unchanged, and every profile and bolt
// size with and without stand-off, in every bracket variant, builds without a missing resource.

#include <QtTest>

#include "platform/scene/SceneResources.h"
#include "qt/SceneResourcePack.h"
#include "scene3d/MeshPack.h"
#include "scene3d/SceneFixture.h"

namespace {

// QORVANE_BINARY_DIR has to be a string literal macro: the compiler joins it with the path after
// it into the one literal that QStringLiteral takes.
QString packPath() {
    return QStringLiteral(QORVANE_BINARY_DIR "/src/app/Qorvane_Bib3D.rcc");
}

// The bracket of `variant` (0 none) with two or three bolts on a channel long enough for it.
void shapeBracket(Document& m, int variant) {
    m.input.bracketVariant = variant;
    // Variant 0 leaves the fixture's own channel, loads and bolts as they are.
    if (variant == 0) return;
    m.input.channelLength = variant == 3 ? 600.0f : 400.0f;
    m.input.loadArrangement = 3;
    const std::vector<float> bolts =
        variant == 2 ? std::vector<float>{100, 200, 300} : std::vector<float>{150, 250};
    // Both counts come from the same list, so they cannot disagree with each other or with the
    // positions written below.
    m.input.loadCount = static_cast<int32_t>(bolts.size());
    m.input.bracketBoltCount = static_cast<int32_t>(bolts.size());
    // Positions start at index 1: for variant 2, loadX[1] to loadX[3] become 100, 200 and 300, and
    // loadX[0] is not touched.
    for (std::size_t j = 0; j < bolts.size(); ++j)
        m.input.loadX[j + 1] = bolts[j];
    m.input.bracketB = 200;
    m.input.bracketA = 100;
    m.input.bracketH = 150;
    m.input.bracketX = 100;
    // Added to bracketX = 100, these give 150 and 250, the two-bolt positions in loadX above;
    // change them together.
    m.input.bracketBoltX[1] = 50;
    m.input.bracketBoltX[2] = 150;
    m.input.bracketAr1 = 80;
    m.input.bracketAr2 = 60;
    m.input.bracketBoltSpacing = 100;
    m.input.bracketAx = 50;
    m.input.bracketAy = 30;
    m.input.bracketAz = 100;
    m.input.bracketNd = 1.5f;
}

} // namespace

class TestScenePackWalk : public QObject {
    Q_OBJECT
private slots:
    void packHoldsEveryGeneratedMesh() {
        SceneResourcePack pack(packPath());
        // Checked first, since a pack that failed to load finds nothing and every mesh would look
        // missing.
        QVERIFY(pack.loaded());
        for (const auto& [name, text] : scene3d::GenerateMeshes()) {
            const auto found = pack.find(name, scene::ResourceKind::Mesh);
            // A failed check returns from the test, so the dereference below is never reached
            // without a value.
            QVERIFY2(found.has_value(), name.c_str());
            QVERIFY2(*found == text, name.c_str());
        }
    }

    void everyProfileBoltAndBracketVariantBuilds() {
        SceneResourcePack pack(packPath());
        QVERIFY(pack.loaded());
        int builds = 0;
        for (int variant = 0; variant <= 3; ++variant)
            for (int profile = 1; profile <= 9; ++profile)
                for (int bolt = 1; bolt <= 7; ++bolt)
                    for (float standoff : {0.0f, 20.0f}) {
                        // Model, panels, state and scene are made anew for each combination, so
                        // nothing carries over from the one before; only the pack is shared.
                        auto model = scene3d::test::defaultModel();
                        Document& m = *model;
                        shapeBracket(m, variant);
                        m.input.profileIndex = profile;
                        // Set for all nine profiles, so the size holds whichever one profileIndex
                        // selects.
                        for (int p = 1; p <= 9; ++p)
                            m.input.boltSizePerProfile[static_cast<size_t>(p)] = bolt;
                        // With a bracket, both passes of the innermost loop use 0.
                        m.input.standoffDistance = variant == 0 ? standoff : 0.0f;
                        scene3d::ScenePanelState panels;
                        scene3d::SceneState state;
                        scene::Scene scene;
                        const auto error = scene3d::RebuildScene(m, panels, pack, state, scene);
                        const QByteArray where =
                            QStringLiteral("variant %1, profile %2, bolt %3, stand-off %4: %5")
                                .arg(variant)
                                .arg(profile)
                                .arg(bolt)
                                .arg(standoff)
                                .arg(QString::fromStdString(error.value_or("")))
                                .toUtf8();
                        QVERIFY2(!error, where.constData());
                        ++builds;
                    }
        // Reached only when all 504 builds succeeded; changed loop bounds need this product
        // changed too.
        QCOMPARE(builds, 4 * 9 * 7 * 2);
    }
};

QTEST_MAIN(TestScenePackWalk)
#include "tst_scene_pack_walk.moc"
