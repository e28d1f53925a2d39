#include <QtTest>

#include "platform/scene/SceneResources.h"
#include "qt/SceneResourcePack.h"

// The 3D resource pack as built next to the program: the test mesh and texture come out of the binary
// resource file by name.
class TestSceneResources : public QObject {
    Q_OBJECT
private:
    static QString packPath() { return QStringLiteral(QORVANE_BINARY_DIR "/src/app/Qorvane_Bib3D.rcc"); }

private slots:
    void meshAndTextureFromThePack() {
        SceneResourcePack pack(packPath());
        QVERIFY(pack.loaded());
        const auto mesh = scene::loadMesh(pack, "Pruefkoerper");
        // the wedge: a quad bottom, a quad back, a quad slope and two end triangles = 8 triangles
        QCOMPARE(mesh->indices.size(), std::size_t(24));
        scene::Vec3 lo, hi;
        mesh->bounds(lo, hi);
        QCOMPARE(lo.x, -10.0f);
        QCOMPARE(hi.x, 10.0f);
        QCOMPARE(hi.y, 5.0f);
        QCOMPARE(hi.z, 5.0f);
        const auto texture = scene::loadTexture(pack, "Pruefmuster");
        QVERIFY(QImage::fromData(QByteArray::fromStdString(texture->bytes)).size() == QSize(32, 32));
    }

    void missingNameRaisesTheResourceError() {
        SceneResourcePack pack(packPath());
        try {
            scene::loadMesh(pack, "28_15_Schiene_fehlt");
            QFAIL("no error raised");
        } catch (const scene::ResourceError& e) {
            QCOMPARE(QString::fromUtf8(e.what()),
                     QStringLiteral("Ressource 28_15_Schiene_fehlt nicht gefunden"));
        }
        // a texture name is no mesh name, and a name cannot reach outside the pack
        QVERIFY_THROWS_EXCEPTION(scene::ResourceError, scene::loadMesh(pack, "Pruefmuster"));
        QVERIFY_THROWS_EXCEPTION(scene::ResourceError, scene::loadMesh(pack, "../Pruefkoerper"));
    }

    void packThatFailedToLoadFindsNothing() {
        SceneResourcePack pack(QStringLiteral(QORVANE_BINARY_DIR "/no_such_pack.rcc"));
        QVERIFY(!pack.loaded());
        QVERIFY_THROWS_EXCEPTION(scene::ResourceError, scene::loadMesh(pack, "Pruefkoerper"));
    }
};

QTEST_MAIN(TestSceneResources)
#include "tst_scene_resources.moc"
