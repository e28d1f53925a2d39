#pragma once

#include <cstdint>
#include <string>

// What the 2D views, the report sketches and the 3D scene draw alike, computed from the input by
// the refresh: the fixed drawing sizes, the limits and stand-off the last refresh drew with, the
// reinforcement values of ComputeReinforcementGeometry, the views' captions in the program's
// language and the 3D scene's scale. The screen's own layout and labels are in DrawingState.
// Held by Document as `geometry`.
struct DrawingGeometry {
    float drawingEdgeDistanceLimit = 0;
    float drawingMemberThicknessLimit = 0;
    float drawnInstallationDistance = 0;
    float dimExtLineLength = 0;
    float dimDotRadius = 0;
    float loadArrowLength = 0;
    float reinforcementDrawOffset = 0;
    float reinforcementDrawGap = 0;
    int32_t edgeReinforcementDrawMode = 0;
    int32_t reinforcementBeyondEdge = 0;
    float weldedRebarEdgeOffset = 0;
    float weldedRebarMaxLength = 0;
    float weldedRebarOffset = 0;
    float barDrawLength = 0;
    int32_t edgeBarDrawCount = 0; // edge stirrups of the last top view (draw mode 1)
    // Captions of the three views, set with the program's language; the report sketches draw
    // them too.
    std::string captionFrontView;
    std::string captionTopView;
    std::string captionSectionView;
    float sceneScale3D = 0; // written only by the scene builder

    bool operator==(const DrawingGeometry&) const = default;
};
