#pragma once

#include <memory>

#include "model/ProductTables.h"
#include "model/ProjectModel.h"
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
inline std::unique_ptr<ProjectModel> defaultModel() {
    auto m = std::make_unique<ProjectModel>();
    LoadProductTables(*m);
    m->profileIndex = 1;
    m->channelLength = 150;
    for (int p = 1; p <= 9; ++p) {
        m->anchorCountPerProfile[p] = 2;
        m->catalog.anchorEndDistancePerProfile[p] =
            m->catalog.profileTable[p][ProfileColumn::AnchorEndDistance];
        m->boltSizePerProfile[p] = 2;
    }
    m->boltLength = 60;
    m->fixtureThickness = 10;
    m->loadArrangement = 1;
    m->loadCount = 1;
    m->loadX[1] = 75;
    m->memberThickness = 200;
    m->edgeDistanceC11 = m->edgeDistanceC12 = m->edgeDistanceC21 = m->edgeDistanceC22 = 100;
    return m;
}

struct Built {
    std::unique_ptr<ProjectModel> model = defaultModel();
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
