#pragma once

#include <optional>
#include <string>

#include "model/Document.h"
#include "platform/scene/SceneGraph.h"
#include "platform/scene/SceneResources.h"
#include "scene3d/SceneState.h"

namespace scene3d {

// Per-profile geometry and resource names (profile 1..9); nothing for another profile.
struct ProfileGeometry {
    float width, height, wallThickness, boltHeadDepth, anchorLength, rebarOffset;
    const char* railMesh;
    const char* anchorMesh;
    const char* boltMesh;
};
const ProfileGeometry* profileGeometry(int profileIndex);

// Nut mesh names of a bolt size 1..7 (M8..M30): the ordinary nut and the stand-off nut.
const char* nutMeshName(int boltSize);
const char* standoffNutMeshName(int boltSize);

// The pack's name of a coarser stand-in (level 1, 2, ...) of a mesh: "<mesh>.lod<level>". A mesh
// node takes its mesh's stand-ins from level 1 up to the first the pack lacks, and draws the coarsest
// that its size in the finished scene allows (scene::chooseLevelOfDetail).
std::string meshLevelName(const std::string& mesh, int level);

// Builds the scene of the current position into `scene` below its root. Expects the cleared state
// that ClearScene leaves. Raises scene::ResourceError (or scene::MeshFormatError) when the pack lacks
// a resource; the parts built before it stay in the scene and in the owner list. The round parts take
// their number of sides, and the meshes with stand-ins their level, from their size in the finished
// scene (scene::chooseLevelOfDetail).
void BuildScene(const Document& model, const ScenePanelState& panels, const scene::ResourceSource& pack,
                SceneState& state, scene::Scene& scene);

// Removes every node the builders created (the owner list) and returns the flags and references to
// the cleared state. Safe on an empty scene and any number of times.
void ClearScene(SceneState& state, scene::Scene& scene);

// ClearScene then BuildScene, as every refresh runs them. A missing or unreadable resource ends the
// build with the partial scene kept; the message for the user is returned.
std::optional<std::string> RebuildScene(const Document& model, const ScenePanelState& panels,
                                        const scene::ResourceSource& pack, SceneState& state,
                                        scene::Scene& scene);

} // namespace scene3d
