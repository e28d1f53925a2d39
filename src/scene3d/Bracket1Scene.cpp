// The bracket standing on the slab top: base plate in two halves and an upright arm on the a_r2 edge.
#include "scene3d/BracketScene.h"
#include "scene3d/BracketSceneParts.h"

namespace scene3d {

using namespace bracket;
using scene::NodeKind;

void BuildBracket1Body3D(BuildContext& b) {
    b.st.bracket1Built3D = true;
    const Inputs in = inputs(b);
    Node& g = group(b, {in.xb, 0, 0});
    auto& body = b.st.bracket1Body3D;
    body[0] = g.id();
    plates(b, g, 0, body[1], body[2]);
    // The arm: b wide, h high from the slab surface, t thick on the a_r2 edge.
    body[3] = bodyCube(b, g, in.b, in.h, in.t, {0, in.t / 2 - in.ar2, -in.h / 2}, {0, 1, 0});
}

void BuildBracket1WidthDimension3D(BuildContext& b) {
    b.st.bracket1BDimensionBuilt3D = true;
    const Inputs in = inputs(b);
    b.st.bracket1BDimension3D = standardDimension(b, {in.xb, in.ar1 + 60, -in.t}, in.b);
}

void BuildBracket1BoltSpacingDimension3D(BuildContext& b) {
    b.st.bracket1DsDimensionBuilt3D = true;
    const Inputs in = inputs(b);
    b.st.bracket1DsDimension3D = standardDimension(b, {-(in.q1 + in.ds / 2), in.ar1 + 40, -in.t}, in.ds);
    Node& g = *b.scene.find(b.st.bracket1DsDimension3D.group);
    for (int i = 1; i <= in.n - 1; ++i)
        b.st.bracket1DsCopy3D = b.copyOf(g, -in.ds * float(in.n - 1 - i)).id();
}

void BuildBracket1EndDistanceDimension3D(BuildContext& b) {
    b.st.bracket1BoltSpacingDimensionBuilt3D = true;
    const Inputs in = inputs(b);
    b.st.bracket1EndDistanceDimension3D = endDistanceDimension(b, {in.xb, in.ar1 + 20, -in.t}, in);
}

void BuildBracket1CrossDimensions3D(BuildContext& b) {
    b.st.bracket1DimensionsBuilt3D = true;
    const Inputs in = inputs(b);
    b.st.bracket1CrossDimensions3D = crossDimensions(b, {in.xb + in.b / 2 + 10, in.ar1 / 2, -in.t}, in, true);
}

void BuildBracket1LoadPoint3D(BuildContext& b) {
    b.st.bracket1OffsetDimensionsBuilt3D = true;
    const Inputs in = inputs(b);
    BracketLoadPoint3D& p = b.st.bracket1LoadPoint3D;
    // The load point: a_x in from the bracket's +X edge, on the arm's outer face, a_z out from the slab.
    Node& g = group(b, {in.xb + in.b / 2 - in.ax, -in.ar2, -in.az});
    p.group = g.id();
    p.sphere = loadPointSphere(b, g).id();
    const float back = in.b - in.ax; // from the load point to the bracket's -X edge
    const float hx = back + 30, hz = in.az + 30;
    p.arrowX = directionArrow(b, g, kGreen, hx, {1, 0, 0}, {-hx / 2, 0, 0}, true).id();
    p.arrowY = directionArrow(b, g, kBlue, 30, {0, 1, 0}, {0, -15, 0}, true).id();
    p.arrowZ = directionArrow(b, g, kRed, hz, {0, 0, 1}, {0, 0, hz / 2}, false).id();

    // a_z from the slab surface 15 beyond the -X edge, a_x to the +X edge 20 outside the arm face.
    p.az = loadPointDimension(b, g, in.az, {0, 0, 1}, {-(back + 15), 0, in.az / 2},
                              {-(back + 10), 15, in.az / 2}, 0, 20, {-(back + 5), 0, in.az}, 90);
    p.ax = loadPointDimension(b, g, in.ax, {1, 0, 0}, {in.ax / 2, -20, 0}, {in.ax / 2, -10, 0}, 0, 20,
                              {in.ax, -10, 0}, 0);
}

void BuildBracket1LoadLabels3D(BuildContext& b) {
    b.st.bracket1LoadsBuilt3D = true;
    const Inputs in = inputs(b);
    const Document& m = b.model;
    BracketLoadLabels3D& out = b.st.bracket1LoadLabels3D;
    // Beside the Y-direction arrow: its shaft, its head and 8 more.
    const Node* y = b.scene.find(b.st.bracket1LoadPoint3D.arrowY);
    const float reach = (y ? y->arrow.height + y->arrow.topArrowHeadHeight : 40) + 8;
    loadLabels(b, out, {in.xb + in.b / 2 - in.ax, -in.ar2 - 4, -in.az},
               {{" Nd= " + load(b, m.input.bracketNd) + " kN", kRed, 14, &out.nd},
                {"Vyd= " + load(b, m.input.bracketVyd) + " kN", kBlue, 7, &out.vyd},
                {"Vxd= " + load(b, m.input.bracketVxd) + " kN", kGreen, 0, &out.vxd}},
               reach, 0, -1);
}

} // namespace scene3d
