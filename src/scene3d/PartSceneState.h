#pragma once

#include <array>
#include <cstdint>

// Scene state of the bracket parts and of the two kinds of reinforcement: a built flag per part and
// a reference (node id, 0 = none) per object a later step or the view's click handler needs. A
// clear returns both structs to their defaults.
namespace scene3d {

using NodeRef = std::uint32_t; // a node id; ids are never reused, so a removed node matches nothing

// The objects of one dimension: its group, the arrow (or plain line), the value label, the extension
// line and the copy of it at the dimension's other end.
struct DimensionGroup3D {
    NodeRef group = 0, arrow = 0, label = 0, extensionLine = 0, extensionLineCopy = 0;
};

// A dimension that lives inside a group shared with others.
struct DimensionParts3D {
    NodeRef arrow = 0, label = 0, extensionLine = 0, extensionLineCopy = 0;
};

// The dimensions across the bracket beside its +X edge, in one group.
struct BracketCrossDimensions3D {
    NodeRef group = 0;
    DimensionParts3D ar1, ar2, h, tfix; // h only for the bracket on the slab top
};

// The load point with its direction arrows (and pins, arcs) and the two dimensions that place it.
struct BracketLoadPoint3D {
    NodeRef group = 0, sphere = 0;
    NodeRef pinPlus = 0, pinMinus = 0; // the bracket at the front face
    NodeRef arrowX = 0, arcX = 0, arrowY = 0, arcY = 0, arrowZ = 0, arcZ = 0;
    DimensionParts3D ax, ay, az; // the two of each variant: a_z and a_x, a_z and a_y, a_x and a_y
};

struct BracketLoadLabels3D {
    NodeRef group = 0, nd = 0, vyd = 0, vxd = 0, mzd = 0, myd = 0, mxd = 0;
};

struct BracketSceneState {
    // Bracket on the slab top.
    bool bracket1Built3D = false, bracket1BDimensionBuilt3D = false, bracket1DsDimensionBuilt3D = false;
    bool bracket1BoltSpacingDimensionBuilt3D = false, bracket1DimensionsBuilt3D = false;
    bool bracket1OffsetDimensionsBuilt3D = false, bracket1LoadsBuilt3D = false;
    std::array<NodeRef, 4> bracket1Body3D{}; // group, plate a_r1 side, plate a_r2 side, arm
    DimensionGroup3D bracket1BDimension3D, bracket1DsDimension3D, bracket1EndDistanceDimension3D;
    NodeRef bracket1DsCopy3D = 0;
    BracketCrossDimensions3D bracket1CrossDimensions3D;
    BracketLoadPoint3D bracket1LoadPoint3D;
    BracketLoadLabels3D bracket1LoadLabels3D;

    // Bracket at the front face.
    bool bracket2Built3D = false, bracket2BDimensionBuilt3D = false, bracket2DimensionsBuilt3D = false;
    bool bracket2BoltSpacingDimensionBuilt3D = false, bracket2EdgeDimensionsBuilt3D = false;
    bool bracket2OffsetDimensionsBuilt3D = false, bracket2LoadsBuilt3D = false;
    std::array<NodeRef, 7> bracket2Body3D{}; // group, two plates, webs +a/2 (a_r1, a_r2), -a/2 (a_r1, a_r2)
    DimensionGroup3D bracket2BDimension3D, bracket2EndDistanceDimension3D;
    struct {
        DimensionGroup3D ds;
        NodeRef copy = 0;
        DimensionParts3D h, a; // h: arrow, label and its two lines; a: arrow, label, its line
    } bracket2SpacingDimensions3D;
    BracketCrossDimensions3D bracket2CrossDimensions3D;
    BracketLoadPoint3D bracket2LoadPoint3D;
    BracketLoadLabels3D bracket2LoadLabels3D;

    // General bracket.
    bool bracket3PlateBuilt3D = false, bracket3DimensionsBuilt3D = false, bracket3BoltGridABuilt3D = false;
    bool bracket3BoltGridBBuilt3D = false, bracket3EdgeDimensionsBuilt3D = false;
    bool bracket3OffsetDimensionsBuilt3D = false, bracket3LoadsBuilt3D = false;
    std::array<NodeRef, 3> bracket3Plate3D{}; // group, plate a_r1 side, plate a_r2 side
    struct {
        DimensionGroup3D b;
        DimensionParts3D x; // empty after a calculation
    } bracket3Dimensions3D;
    DimensionGroup3D bracket3BoltGridDimensions3D; // the group and the last gap's parts
    DimensionGroup3D bracket3FirstBoltDimension3D;
    BracketCrossDimensions3D bracket3CrossDimensions3D;
    BracketLoadPoint3D bracket3LoadPoint3D;
    BracketLoadLabels3D bracket3LoadLabels3D;

    // The labels a click in the view opens a bracket input through.
    NodeRef bracket1BLabel3D() const { return bracket1BDimension3D.label; }
    NodeRef bracket1DsLabel3D() const { return bracket1DsDimension3D.label; }
    NodeRef bracket1Ar1Label3D() const { return bracket1CrossDimensions3D.ar1.label; }
    NodeRef bracket1Ar2Label3D() const { return bracket1CrossDimensions3D.ar2.label; }
    NodeRef bracket1HLabel3D() const { return bracket1CrossDimensions3D.h.label; }
    NodeRef bracket1TfixLabel3D() const { return bracket1CrossDimensions3D.tfix.label; }
    NodeRef bracket1AzLabel3D() const { return bracket1LoadPoint3D.az.label; }
    NodeRef bracket1AxLabel3D() const { return bracket1LoadPoint3D.ax.label; }
    NodeRef bracket1NdLabel3D() const { return bracket1LoadLabels3D.nd; }
    NodeRef bracket1VydLabel3D() const { return bracket1LoadLabels3D.vyd; }
    NodeRef bracket1VxdLabel3D() const { return bracket1LoadLabels3D.vxd; }

    NodeRef bracket2BLabel3D() const { return bracket2BDimension3D.label; }
    NodeRef bracket2DsLabel3D() const { return bracket2SpacingDimensions3D.ds.label; }
    NodeRef bracket2HLabel3D() const { return bracket2SpacingDimensions3D.h.label; }
    NodeRef bracket2ALabel3D() const { return bracket2SpacingDimensions3D.a.label; }
    NodeRef bracket2Ar1Label3D() const { return bracket2CrossDimensions3D.ar1.label; }
    NodeRef bracket2Ar2Label3D() const { return bracket2CrossDimensions3D.ar2.label; }
    NodeRef bracket2TfixLabel3D() const { return bracket2CrossDimensions3D.tfix.label; }
    NodeRef bracket2AzLabel3D() const { return bracket2LoadPoint3D.az.label; }
    NodeRef bracket2AyLabel3D() const { return bracket2LoadPoint3D.ay.label; }
    NodeRef bracket2NdLabel3D() const { return bracket2LoadLabels3D.nd; }
    NodeRef bracket2VydLabel3D() const { return bracket2LoadLabels3D.vyd; }
    NodeRef bracket2VxdLabel3D() const { return bracket2LoadLabels3D.vxd; }

    NodeRef bracket3BLabel3D() const { return bracket3Dimensions3D.b.label; }
    NodeRef bracket3XLabel3D() const { return bracket3Dimensions3D.x.label; }
    NodeRef bracket3BoltALabel3D() const { return bracket3BoltGridDimensions3D.label; }
    NodeRef bracket3BoltBLabel3D() const { return bracket3FirstBoltDimension3D.label; }
    NodeRef bracket3Ar1Label3D() const { return bracket3CrossDimensions3D.ar1.label; }
    NodeRef bracket3Ar2Label3D() const { return bracket3CrossDimensions3D.ar2.label; }
    NodeRef bracket3TfixLabel3D() const { return bracket3CrossDimensions3D.tfix.label; }
    NodeRef bracket3AxLabel3D() const { return bracket3LoadPoint3D.ax.label; }
    NodeRef bracket3AyLabel3D() const { return bracket3LoadPoint3D.ay.label; }
    NodeRef bracket3NdLabel3D() const { return bracket3LoadLabels3D.nd; }
    NodeRef bracket3VydLabel3D() const { return bracket3LoadLabels3D.vyd; }
    NodeRef bracket3VxdLabel3D() const { return bracket3LoadLabels3D.vxd; }
    NodeRef bracket3MzdLabel3D() const { return bracket3LoadLabels3D.mzd; }
    NodeRef bracket3MydLabel3D() const { return bracket3LoadLabels3D.myd; }
    NodeRef bracket3MxdLabel3D() const { return bracket3LoadLabels3D.mxd; }
};

struct ReinforcementSceneState {
    // Hanger stirrups and their longitudinal bars.
    bool reinforcementBuilt3D = false;
    NodeRef tensionStirrupGroup3D = 0;
    // top bend, bottom bend, leg +y, hook bend +y, hook +y, leg -y, hook bend -y, hook -y
    std::array<NodeRef, 8> tensionStirrupPieces3D{};
    NodeRef tensionStirrupCopy3D = 0, secondTensionStirrupCopy3D = 0;
    NodeRef tensionBarGroup3D = 0;
    std::array<NodeRef, 4> tensionBars3D{}; // +y and -y towards C2,1, +y and -y towards C2,2
    NodeRef tensionBarCopy3D = 0;

    // Edge reinforcement.
    bool edgeReinforcementBuilt3D = false;
    NodeRef edgeStirrupGroup3D = 0;
    std::array<NodeRef, 10> edgeStirrupPieces3D{}; // slots A to J
    NodeRef edgeStirrupCopy3D = 0, secondEdgeBarCopy3D = 0;
    NodeRef edgeBarGroup3D = 0;
    std::array<NodeRef, 2> edgeBarHalves3D{}; // towards C2,1, towards C2,2
    std::array<NodeRef, 3> edgeBarCopies3D{};
};

} // namespace scene3d
