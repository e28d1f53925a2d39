// The bracket at the slab's front face: base plate in two halves and two upright webs a apart.
#include "scene3d/BracketScene.h"
#include "scene3d/BracketSceneParts.h"

namespace scene3d {

using namespace bracket;

namespace {

// The variant-2 panels have no a_x edit: the load stands on the bracket's middle, as the top view
// draws it, whatever a_x the model still holds.
Inputs inputs2(const BuildContext& b) {
    Inputs in = inputs(b);
    in.ax = in.b / 2;
    return in;
}

} // namespace

void BuildBracket2Body3D(BuildContext& b) {
    b.st.bracket2Built3D = true;
    const Inputs in = inputs2(b);
    Node& g = group(b, {in.xb, 0, 0});
    auto& body = b.st.bracket2Body3D;
    body[0] = g.id();
    plates(b, g, 0, body[1], body[2]);
    // Each web t thick in X, h high from the slab surface, over the plate's whole width in Y.
    const Vec3 upright{1, 0, 0};
    body[3] = bodyCube(b, g, in.h, in.ar1, in.t, {in.a / 2, in.ar1 / 2, -in.h / 2}, upright);
    body[4] = bodyCube(b, g, in.h, in.ar2, in.t, {in.a / 2, -in.ar2 / 2, -in.h / 2}, upright);
    body[5] = bodyCube(b, g, in.h, in.ar1, in.t, {-in.a / 2, in.ar1 / 2, -in.h / 2}, upright);
    body[6] = bodyCube(b, g, in.h, in.ar2, in.t, {-in.a / 2, -in.ar2 / 2, -in.h / 2}, upright);
}

void BuildBracket2WidthDimension3D(BuildContext& b) {
    b.st.bracket2BDimensionBuilt3D = true;
    const Inputs in = inputs2(b);
    b.st.bracket2BDimension3D = standardDimension(b, {in.xb, in.ar1 + 50, -in.t}, in.b);
}

void BuildBracket2SpacingDimensions3D(BuildContext& b) {
    b.st.bracket2DimensionsBuilt3D = true;
    const Inputs in = inputs2(b);
    auto& s = b.st.bracket2SpacingDimensions3D;
    s.ds = standardDimension(b, {-(in.q1 + in.ds / 2), in.ar1 + 30, -in.t}, in.ds);
    Node& g = *b.scene.find(s.ds.group);
    for (int i = 1; i <= in.n - 1; ++i)
        s.copy = b.copyOf(g, -in.ds * float(in.n - 1 - i)).id();

    // h and a at the first bolt gap, shown again by every copy. In the group: own X is the scene's
    // -Z, own Y the scene's Y, own Z the scene's X.
    const float h = in.h, t = in.t, a = in.a;
    Node& hArrow = dimensionArrow(b, g, h, {h / 2 - t, -20, a / 2});
    hArrow.setDirection({0, 1, 0});
    hArrow.turn(90);
    Node& hLabel = dimensionLabel(b, g, h, {h / 2 - t, -10, a / 2 + 5}, {1, 0, 0});
    Node& shared = extensionLine(b, g, 10, {h - t, -25, a / 2}); // at Z = -h: serves h and a
    Node& hLine = extensionLine(b, g, 10, {-t, -25, a / 2});     // at the slab surface
    s.h = {hArrow.id(), hLabel.id(), shared.id(), hLine.id()};
    Node& aArrow = dimensionArrow(b, g, a, {h - t, -20, 0});
    Node& aLabel = dimensionLabel(b, g, a, {h - t, -10, 5}, {1, 0, 0});
    s.a = {aArrow.id(), aLabel.id(), extensionLine(b, g, 10, {h - t, -25, a / 2 - a}).id(), 0};
}

void BuildBracket2EndDistanceDimension3D(BuildContext& b) {
    b.st.bracket2BoltSpacingDimensionBuilt3D = true;
    const Inputs in = inputs2(b);
    b.st.bracket2EndDistanceDimension3D = endDistanceDimension(b, {in.xb, in.ar1 + 20, -in.t}, in);
}

void BuildBracket2CrossDimensions3D(BuildContext& b) {
    b.st.bracket2EdgeDimensionsBuilt3D = true;
    const Inputs in = inputs2(b);
    b.st.bracket2CrossDimensions3D =
        crossDimensions(b, {in.xb + in.b / 2 + 10, in.ar1 / 2, -in.t}, in, false);
}

void BuildBracket2LoadPoint3D(BuildContext& b) {
    b.st.bracket2OffsetDimensionsBuilt3D = true;
    const Inputs in = inputs2(b);
    BracketLoadPoint3D& p = b.st.bracket2LoadPoint3D;
    // The load point on the bracket's middle, a_y in from the plate's a_r1 edge, a_z out from the slab.
    Node& g = group(b, {in.xb, in.ar1 - in.ay, -in.az});
    p.group = g.id();
    p.sphere = loadPointSphere(b, g).id();
    // Pins through the webs, 2 beyond each face.
    for (const float side : {1.0f, -1.0f}) {
        Node& pin = b.scene.add(scene::NodeKind::Cylinder, g);
        pin.cylinder = {3, 3, in.t + 4, scene::CylinderPart::All};
        pin.material.emission = kYellow;
        pin.roll(90);
        pin.position = {side * in.a / 2, 0, 0};
        (side > 0 ? p.pinPlus : p.pinMinus) = pin.id();
    }
    const float back = in.b - in.ax;
    const float hx = back + 30, hy = in.ar2 + 30, hz = in.az + 30;
    p.arrowX = directionArrow(b, g, kGreen, hx, {1, 0, 0}, {-hx / 2, 0, 0}, true).id();
    p.arrowY = directionArrow(b, g, kBlue, hy, {0, 1, 0}, {0, -hy / 2, 0}, true).id();
    p.arrowZ = directionArrow(b, g, kRed, hz, {0, 0, -1}, {0, 0, -hz / 2}, false).id();

    // a_z from the slab surface and a_y to the plate's a_r1 edge, both 25 beyond the -X edge.
    p.az = loadPointDimension(b, g, in.az, {0, 0, 1}, {-(back + 25), 0, in.az / 2},
                              {-(back + 20), 15, in.az / 2}, 0, 20, {-(back + 15), 0, in.az}, 90);
    const float web = in.b / 2 - in.a / 2 - in.t / 2; // from a web's outer face to the bracket's edge
    p.ay = loadPointDimension(b, g, in.ay, {0, 1, 0}, {-(back + 25), in.ay / 2, 0},
                              {-(back + 25), in.ay / 2, 0}, -90, web + 25, {-web, in.ay, 0}, -90);
}

void BuildBracket2LoadLabels3D(BuildContext& b) {
    b.st.bracket2LoadsBuilt3D = true;
    const Inputs in = inputs2(b);
    const Document& m = b.model;
    BracketLoadLabels3D& out = b.st.bracket2LoadLabels3D;
    const Node* y = b.scene.find(b.st.bracket2LoadPoint3D.arrowY);
    const float reach = (y ? y->arrow.height + y->arrow.topArrowHeadHeight : in.ar2 + 40) + 8;
    // Beside the load point: 4 beyond it in -Y, at its depth.
    loadLabels(b, out, {in.xb, in.ar1 - in.ay - 4, 0},
               {{" Nd= " + load(b, m.input.bracketNd) + " kN", kRed, 14, &out.nd},
                {"Vyd= " + load(b, m.input.bracketVyd) + " kN", kBlue, 7, &out.vyd},
                {"Vxd= " + load(b, m.input.bracketVxd) + " kN", kGreen, 0, &out.vxd}},
               reach, -in.az, -1);
}

} // namespace scene3d
