#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/scene/SceneGraph.h"
#include "scene3d/PartSceneState.h"

// What the scene builder keeps beside the scene between builds: the mesh names and the geometry of
// the current profile, the bolt and anchor positions, the colours, a flag per optional part, a
// reference (node id, 0 = none) per object that a later step needs, and the list of every top-level
// node built, copies included, so that clearing removes all of them.
namespace scene3d {

// The main window's controls that the builders read; the app fills it before each build.
struct ScenePanelState {
    bool loadsPanelCollapsed = false; // the loads category panel is collapsed
    bool designValues = true;         // the loads panel shows design values (else characteristic ones)
    char decimalSeparator = '.';      // of the user's number format

    // The edge reinforcement panel: hairpin or closed stirrups, stirrup form (0 straight, 1 hooked),
    // bars per anchor (0 one, 1 two). Defaults as the panel's.
    struct {
        bool RB_SteckerBu = true;
        bool RB_GeschloseneBu = false;
        int CB_Bugelform2 = 0;
        int CB_AnzAnker = 0;
    } edgePanel;
    // The hanger reinforcement panel: stirrup form (0 straight, 1 hooked), stirrups per anchor (0 one,
    // 1 two).
    struct {
        int CB_Bugelform = 0;
        int CB_AnzAnker = 0;
    } hangerPanel;
};

struct SceneState : BracketSceneState, ReinforcementSceneState {
    // Per-profile names and geometry (kept after a clear; set again by every build).
    std::string railMeshName, anchorMeshName, boltMeshName;
    std::array<std::string, 3> nutMeshNames;
    float channelLength3D = 0, channelWidth3D = 0, channelHeight3D = 0;
    float channelWallThickness3D = 0, boltHeadDepth3D = 0;
    float anchorHeadOffset3D = 0, rebarOffset3D = 0;
    float anchorSpacing3D = 0, outerAnchorOffset3D = 0;
    float anchorMasterX3D = 0;
    std::vector<float> anchorCopyX3D;
    std::array<float, 50> boltX3D{};
    float boltDiameter3D = 0, boltLength3D = 0;
    scene::Color dimensionColour3D{0, 0, 0, 0};
    scene::Color bracketColour3D{0, 0, 0, 0};

    // Built flags of the optional parts.
    bool fixtureBuilt3D = false;
    bool edgeC12DimensionBuilt3D = false, edgeC11DimensionBuilt3D = false;
    bool edgeC22DimensionBuilt3D = false, edgeC21DimensionBuilt3D = false;
    bool standoffDimensionBuilt3D = false;
    bool loadMarkersBuilt3D = false, loadArrowsBuilt3D = false;

    // Steps (in units of the rebar offset) of the first edge bar at an anchor and of the second one
    // back from it; rewritten by every build, kept by a clear.
    std::int32_t edgeBarShiftSteps3D = 0, secondEdgeBarShiftSteps3D = 0;

    // References.
    NodeRef railMesh3D = 0;
    NodeRef anchorMesh3D = 0, anchorCopy3D = 0;
    NodeRef fixtureGroup3D = 0, fixturePlate3D = 0, fixtureCopy3D = 0;
    NodeRef boltGroup3D = 0, boltHeadMesh3D = 0, boltShaft3D = 0, boltTip3D = 0;
    NodeRef boltNut3D = 0, lowerNut3D = 0, upperNut3D = 0, boltCopy3D = 0;
    NodeRef memberGroup3D = 0;
    std::array<NodeRef, 11> memberBlocks3D{};
    DimensionGroup3D railLengthDimension3D, anchorSpacingDimension3D, memberThicknessDimension3D;
    DimensionGroup3D edgeC12Dimension3D, edgeC11Dimension3D, edgeC22Dimension3D, edgeC21Dimension3D;
    DimensionGroup3D standoffDimension3D;
    NodeRef anchorSpacingCopy3D = 0, standoffDimensionCopy3D = 0;
    NodeRef loadMarkerGroup3D = 0, loadMarkerArrowX3D = 0, loadMarkerArrowY3D = 0, loadMarkerArrowZ3D = 0;
    NodeRef loadMarkerSphere3D = 0, loadMarkerCopy3D = 0;
    NodeRef loadLabelGroup3D = 0, loadLabel3D = 0;

    // The labels a click in the view opens an input through (the channel mesh is the seventh target).
    NodeRef railLengthLabel3D() const { return railLengthDimension3D.label; }
    NodeRef memberThicknessLabel3D() const { return memberThicknessDimension3D.label; }
    NodeRef edgeC12Label3D() const { return edgeC12Dimension3D.label; }
    NodeRef edgeC11Label3D() const { return edgeC11Dimension3D.label; }
    NodeRef edgeC22Label3D() const { return edgeC22Dimension3D.label; }
    NodeRef edgeC21Label3D() const { return edgeC21Dimension3D.label; }

    // Every top-level node built since the last clear, in creation order.
    std::vector<NodeRef> owned;

    // Parsed meshes and pictures by resource name, kept across builds; the pack is still asked for
    // each name once per build, and a name it lacks is dropped.
    std::map<std::string, std::shared_ptr<const scene::TriangleMesh>> meshCache;
    std::map<std::string, std::shared_ptr<const scene::TextureImage>> textureCache;
    // The coarser stand-ins of each mesh by the mesh's name, kept like the meshes.
    std::map<std::string, std::vector<scene::MeshLevel>> meshLevelCache;
    std::set<std::string> checkedThisBuild;
};

} // namespace scene3d
