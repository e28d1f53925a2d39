#pragma once

#include <memory>

#include "model/Document.h"
#include "platform/scene/SceneResources.h"
#include "scene3d/MeshPack.h"
#include "scene3d/SceneBuilder.h"

namespace scene3d::test {

// The generated pack in memory.
inline std::unique_ptr<scene::MemoryResourceSource> fullPack() {
    auto pack = std::make_unique<scene::MemoryResourceSource>();
    for (const auto& [name, text] : GenerateMeshes())
        pack->put(name, scene::ResourceKind::Mesh, text);
    for (const auto& [name, bytes] : GeneratePictures())
        pack->put(name, scene::ResourceKind::Bitmap, bytes);
    return pack;
}

// Profile 1 (28/15), L 150, two anchors at end distance 25, M10 bolt 60 long, plate 10, no stand-off,
// one load at 75 (the channel's middle), member 200 deep with 100 to every edge.
inline std::unique_ptr<Document> defaultModel() {
    auto m = std::make_unique<Document>();
    m->input.profileIndex = 1;
    m->input.channelLength = 150;
    for (int p = 1; p <= 9; ++p) {
        m->input.anchorCountPerProfile[p] = 2;
        m->input.boltSizePerProfile[p] = 2;
    }
    m->input.boltLength = 60;
    m->input.fixtureThickness = 10;
    m->input.loadArrangement = 1;
    m->input.loadCount = 1;
    m->input.loadX[1] = 75;
    m->input.memberThickness = 200;
    m->input.edgeDistanceC11 = m->input.edgeDistanceC12 = m->input.edgeDistanceC21 =
        m->input.edgeDistanceC22 = 100;
    return m;
}

// The largest position of the 3D views: 6050 mm, 50 anchors, 50 loads at 120 mm, four edges,
// 30 mm stand-off.
inline void largestPosition(Document& m) {
    m.input.channelLength = 6050;
    m.input.anchorCountPerProfile[1] = 50;
    m.input.loadArrangement = 3;
    m.input.loadCount = 50;
    m.input.loadSpacing = 120;
    for (int j = 1; j <= 50; ++j)
        m.input.loadX[j] = 30 + 120 * float(j - 1);
    m.input.edgeC11Present = m.input.edgeC12Present = m.input.edgeC21Present = m.input.edgeC22Present = 1;
    m.input.standoffDistance = 30;
}

struct Built {
    std::unique_ptr<Document> model = defaultModel();
    std::unique_ptr<scene::MemoryResourceSource> pack = fullPack();
    ScenePanelState panels;
    SceneState state;
    scene::Scene scene;

    std::optional<std::string> rebuild() { return RebuildScene(*model, panels, *pack, state, scene); }
    scene::Node& node(NodeRef id) {
        scene::Node* n = scene.find(id);
        if (!n) throw std::runtime_error("no node " + std::to_string(id));
        return *n;
    }
};

} // namespace scene3d::test
