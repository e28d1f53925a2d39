#pragma once

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "model/Document.h"
#include "platform/scene/SceneGraph.h"
#include "platform/scene/SceneResources.h"
#include "platform/scene/Tessellation.h"
#include "scene3d/SceneBuilder.h"
#include "scene3d/SceneState.h"

// What every part builder works with while a scene is built: the model, the panel state, the
// resource pack, the scene state and the scene, and the few operations they share (top-level nodes
// and copies that join the owner list, resources read once per build, the number format of labels).
namespace scene3d {

inline const scene::Color kSteelEmission{0.05f, 0.05f, 0.05f, 1};

// Fixed notation with `decimals` digits and the given separator; beyond six significant digits the
// scientific form, as the number formatting of the label texts does.
inline std::string fixed(float value, int decimals, char separator) {
    char buf[64];
    if (std::fabs(value) >= 1e6f)
        std::snprintf(buf, sizeof buf, "%.5E", double(value));
    else
        std::snprintf(buf, sizeof buf, "%.*f", decimals, double(value));
    std::string out = buf;
    for (char& c : out)
        if (c == '.') c = separator;
    return out;
}

inline void arrowHeads(scene::ArrowShape& a, float headHeight, float headRadius, float radius,
                       unsigned parts) {
    a.bottomArrowHeadHeight = a.topArrowHeadHeight = headHeight;
    a.bottomArrowHeadRadius = a.topArrowHeadRadius = headRadius;
    a.bottomRadius = a.topRadius = radius;
    a.parts = parts;
}

struct BuildContext {
    const Document& model;
    const ScenePanelState& panels;
    const scene::ResourceSource& pack;
    SceneState& st;
    scene::Scene& scene;

    scene::Node& topLevel(scene::NodeKind kind) {
        scene::Node& n = scene.add(kind);
        st.owned.push_back(n.id());
        return n;
    }

    // A copy of `master` (a group or another copy) at an X offset, a top-level node.
    scene::Node& copyOf(scene::Node& master, float dx) {
        scene::Node& c = scene.addProxy(scene.root(), master);
        st.owned.push_back(c.id());
        c.position = {dx, 0, 0};
        return c;
    }

    // The pack is asked once per build for each name; what it lacks is never kept, what it has is
    // made once and kept across builds.
    template <class T, class Make>
    std::shared_ptr<const T> resource(std::map<std::string, std::shared_ptr<const T>>& cache,
                                      const std::string& name, scene::ResourceKind kind, Make make) {
        const std::string key = (kind == scene::ResourceKind::Mesh ? "mesh:" : "bitmap:") + name;
        if (st.checkedThisBuild.insert(key).second) {
            const auto bytes = pack.find(name, kind);
            if (!bytes) {
                cache.erase(name);
                st.checkedThisBuild.erase(key);
                throw scene::ResourceError(name);
            }
            if (!cache.count(name)) cache[name] = std::make_shared<const T>(make(*bytes));
        }
        return cache.at(name);
    }
    std::shared_ptr<const scene::TriangleMesh> mesh(const std::string& name) {
        return resource(st.meshCache, name, scene::ResourceKind::Mesh,
                        [](const std::string& bytes) { return scene::parseObjMesh(bytes); });
    }
    // The coarser stand-ins the pack holds for the named mesh (levels 1, 2, ... up to the first it lacks),
    // each with how far it stands off the mesh. A stand-in that cannot be read ends the list: the mesh
    // draws at the levels before it. Asked once per build, like the meshes.
    std::vector<scene::MeshLevel> meshLevels(const std::string& name, const scene::TriangleMesh& full) {
        constexpr int kMostLevels = 8;
        if (!st.checkedThisBuild.insert("levels:" + name).second) return st.meshLevelCache[name];
        std::vector<scene::MeshLevel> levels;
        const std::vector<scene::MeshLevel>& before = st.meshLevelCache[name];
        for (int level = 1; level <= kMostLevels; ++level) {
            const auto bytes = pack.find(meshLevelName(name, level), scene::ResourceKind::Mesh);
            if (!bytes) break;
            const std::size_t k = static_cast<std::size_t>(level - 1);
            if (k < before.size()) {
                levels.push_back(before[k]);
                continue;
            }
            try {
                auto mesh = std::make_shared<const scene::TriangleMesh>(scene::parseObjMesh(*bytes));
                const float deviation = scene::meshDeviation(full, *mesh);
                if (deviation < 0) break;
                levels.push_back({std::move(mesh), deviation});
            } catch (const scene::MeshFormatError&) {
                break;
            }
        }
        st.meshLevelCache[name] = levels;
        return levels;
    }
    std::shared_ptr<const scene::TextureImage> texture(const std::string& name) {
        return resource(st.textureCache, name, scene::ResourceKind::Bitmap, [&](const std::string& bytes) {
            return scene::TextureImage{name, bytes};
        });
    }
};

} // namespace scene3d
