/*
 * Turns the model's bracket inputs into scene nodes: solids, dimensions, arrows and load labels. A
 * builder takes one snapshot from inputs(), opens a top-level group at its anchor and hangs the
 * pieces on it in group coordinates, so anchor and offsets must be changed together. Composite
 * dimensions are put together from the arrow, label and extension line helpers, and hand back node
 * ids that the builders keep in the scene state. The slab surface lies at Z = 0 and the bracket
 * grows towards -Z.
 */
#include "scene3d/BracketSceneParts.h"

#include <algorithm>

namespace scene3d::bracket {

using scene::NodeKind;

// Bolt k reads element k itself, so element 0 is not reached; q() below reads element k - 1. An
// out-of-range k gets the nearest valid bolt instead of reading past the array.
float Inputs::u(int k) const {
    return model->input.bracketBoltX[std::size_t(std::clamp(k, 1, kMaxLoads))];
}
float Inputs::q(int k) const {
    return st->boltX3D[std::size_t(std::clamp(k, 1, 50) - 1)];
}

// The result borrows the model and the scene state through raw pointers, so it must not outlive
// the context's objects. The numbers are copies and do not follow later edits.
Inputs inputs(const BuildContext& b) {
    const Document& m = b.model;
    Inputs in{};
    in.model = &m;
    in.st = &b.st;
    in.b = m.input.bracketB;
    in.ar1 = m.input.bracketAr1;
    in.ar2 = m.input.bracketAr2;
    in.h = m.input.bracketH;
    in.t = m.input.fixtureThickness;
    in.sd = m.input.standoffDistance;
    in.ds = m.input.bracketBoltSpacing;
    in.ax = m.input.bracketAx;
    in.ay = m.input.bracketAy;
    in.az = m.input.bracketAz;
    in.a = m.input.bracketA;
    in.x = m.input.bracketX;
    in.n = std::clamp(m.input.bracketBoltCount, 0, 50);
    in.q1 = b.st.boltX3D[0];
    // Bolts run from -q1 towards -X. With q1 = 100, n = 3 and ds = 80 the centre is -100 - 2 * 80
    // / 2 = -180; the max keeps n = 0 at -q1, as for one bolt.
    in.xb = -in.q1 - float(std::max(in.n - 1, 0)) * in.ds / 2;
    // u() reads through the model pointer, which therefore has to be set before this line.
    in.edge = -in.q1 + in.u(1);
    return in;
}

Node& group(BuildContext& b, const Vec3& position, const Vec3* direction) {
    Node& g = b.topLevel(NodeKind::Group);
    g.name = "bracket";
    g.position = position;
    if (direction) g.setDirection(*direction);
    return g;
}

NodeRef bodyCube(BuildContext& b, Node& parent, float width, float height, float depth, const Vec3& position,
                 const Vec3& direction) {
    Node& c = b.scene.add(NodeKind::Cube, parent);
    c.cube = {width, height, depth, scene::CubeFace::All};
    c.material.emission = b.st.bracketColour3D;
    c.material.blending = scene::Blending::Transparency;
    c.setDirection(direction);
    c.position = position;
    return c.id();
}

// The halves meet at Y = 0: a_r1 = 150 and a_r2 = 100 give centres at 75 and -50, together
// covering -100 to 150. In depth each runs from -sd to -sd - t, so a standoff leaves a gap to the
// slab.
void plates(BuildContext& b, Node& g, float x, NodeRef& ar1Side, NodeRef& ar2Side) {
    const Inputs in = inputs(b);
    ar1Side = bodyCube(b, g, in.b, in.ar1, in.t, {x, in.ar1 / 2, -in.sd - in.t / 2});
    ar2Side = bodyCube(b, g, in.b, in.ar2, in.t, {x, -in.ar2 / 2, -in.sd - in.t / 2});
}

Node& dimensionArrow(BuildContext& b, Node& parent, float value, const Vec3& position) {
    Node& a = b.scene.add(NodeKind::ArrowLine, parent);
    arrowHeads(a.arrow, 10, 3, 0.3f,
               scene::ArrowPart::Line | scene::ArrowPart::TopArrow | scene::ArrowPart::BottomArrow);
    // The shaft leaves room for the two heads of 10, so the tips span the value: 150 gives a shaft
    // of 130.
    a.arrow.height = value - 2 * 10;
    a.material.emission = b.st.dimensionColour3D;
    a.position = position;
    return a;
}

Node& dimensionLabel(BuildContext& b, Node& parent, float value, const Vec3& position,
                     const Vec3& direction) {
    Node& t = b.scene.add(NodeKind::FlatText, parent);
    t.text.text = fixed(value, 0, b.panels.decimalSeparator);
    t.text.modulateColor = b.st.dimensionColour3D;
    t.scale = {0.5f, 0.5f, 0.5f};
    t.setDirection(direction);
    t.position = position;
    return t;
}

Node& extensionLine(BuildContext& b, Node& parent, float height, const Vec3& position) {
    Node& c = b.scene.add(NodeKind::Cylinder, parent);
    c.cylinder = {0.3f, 0.3f, height, scene::CylinderPart::All};
    c.material.emission = b.st.dimensionColour3D;
    c.position = position;
    return c;
}

// The copy repeats the line with the line's own placement, so `position` is an offset from the
// line, not a place in the parent.
Node& extensionLineCopy(BuildContext& b, Node& parent, Node& line, const Vec3& position) {
    Node& c = b.scene.addProxy(parent, line);
    c.position = position;
    return c;
}

DimensionGroup3D standardDimension(BuildContext& b, const Vec3& position, float value) {
    const Vec3 alongX{1, 0, 0};
    Node& g = group(b, position, &alongX);
    DimensionGroup3D d;
    d.group = g.id();
    d.arrow = dimensionArrow(b, g, value, {}).id();
    d.label = dimensionLabel(b, g, value, {0, 10, 0}, alongX).id();
    // The cylinder is centred on its position. At P's Y = 210 it is 200 long with its centre at
    // -100, so it reaches from the arrow down to scene Y = 10. The copy's offset of -value then
    // moves it from +value / 2 to -value / 2.
    Node& line = extensionLine(b, g, position.y - 10, {0, -position.y / 2 + 5, value / 2});
    d.extensionLine = line.id();
    d.extensionLineCopy = extensionLineCopy(b, g, line, {0, 0, -value}).id();
    return d;
}

DimensionGroup3D endDistanceDimension(BuildContext& b, const Vec3& position, const Inputs& in) {
    const Vec3 alongX{1, 0, 0};
    Node& g = group(b, position, &alongX);
    DimensionGroup3D d;
    d.group = g.id();
    const float row = float(std::max(in.n - 1, 0)) * in.ds;
    if (row < in.b) {
        // With b = 240, n = 3 and ds = 80 the row is 160 and e = 40. The arrow's centre at 80 + 20
        // = 100 makes it span from the outer bolt at 80 to the edge at 120. A row as long as b or
        // longer leaves the arrow and label ids at their defaults.
        const float e = (in.b - row) / 2;
        const float z = row / 2 + e / 2;
        d.arrow = dimensionArrow(b, g, e, {0, 0, z}).id();
        d.label = dimensionLabel(b, g, e, {0, 10, z}, alongX).id();
    }
    return d;
}

BracketCrossDimensions3D crossDimensions(BuildContext& b, const Vec3& position, const Inputs& in,
                                         bool withH) {
    // The group's own X is the scene's X, its own Y the scene's -Z and its own Z the scene's Y.
    const Vec3 alongY{0, 1, 0};
    // The offsets below count on `position` lying at Y = a_r1 / 2 and Z = -t: own Z = 0 is the
    // middle of the a_r1 half, and own Y = -t is the slab surface.
    Node& g = group(b, position, &alongY);
    BracketCrossDimensions3D out;
    out.group = g.id();
    const float ar1 = in.ar1, ar2 = in.ar2, t = in.t, h = in.h;

    // a_r1 and a_r2 along the scene's Y, their extension lines along X from the edge 10 outward.
    auto acrossY = [&](DimensionParts3D& d, float value, float z, float copyZ) {
        Node& arrow = dimensionArrow(b, g, value, {0, 0, z});
        Node& label = dimensionLabel(b, g, value, {10, 0, z}, alongY);
        label.roll(90);
        Node& line = extensionLine(b, g, 10, {-5, 0, -ar1 / 2});
        line.roll(90);
        d = {arrow.id(), label.id(), line.id(), extensionLineCopy(b, g, line, {0, 0, copyZ}).id()};
    };
    // Both lines start at own Z = -a_r1 / 2, the joint of the halves, and their copies go to the
    // outer edges. For a_r1 = 150 and a_r2 = 100 the joint is at -75, the copies at 75 and -175,
    // and the a_r2 arrow is centred at -125.
    acrossY(out.ar1, ar1, 0, ar1);
    acrossY(out.ar2, ar2, -ar2 / 2 - ar1 / 2, -ar2);

    // h and t_fix along the scene's Z (the arrows turned onto the group's Y), their lines 20 long.
    auto inDepth = [&](DimensionParts3D& d, float value, float y, float z) {
        Node& arrow = dimensionArrow(b, g, value, {10, y, z});
        arrow.setDirection(alongY);
        Node& label = dimensionLabel(b, g, value, {15, y, z + 15}, {0, -1, 0});
        label.turn(180);
        Node& line = extensionLine(b, g, 20, {0, -t, z});
        line.roll(90);
        d = {arrow.id(), label.id(), line.id(), extensionLineCopy(b, g, line, {0, value, 0}).id()};
    };
    // Both depth dimensions start at the slab surface: h spans -t to h - t at the a_r2 edge, t_fix
    // spans -t to 0 at the a_r1 edge. Without h, out.h keeps its defaults.
    if (withH) inDepth(out.h, h, -t + h / 2, -ar2 - ar1 / 2);
    inDepth(out.tfix, t, -t / 2, ar1 / 2);
    return out;
}

DimensionParts3D loadPointDimension(BuildContext& b, Node& g, float value, const Vec3& axis,
                                    const Vec3& arrowAt, const Vec3& labelAt, float labelRoll,
                                    float lineHeight, const Vec3& lineAt, float lineRoll) {
    Node& arrow = dimensionArrow(b, g, value, arrowAt);
    arrow.setDirection(axis);
    Node& label = dimensionLabel(b, g, value, labelAt, {0, 0, 1});
    label.turn(180);
    if (labelRoll != 0) label.roll(labelRoll);
    Node& line = extensionLine(b, g, lineHeight, lineAt);
    if (lineRoll != 0) line.roll(lineRoll);
    // The 0 stands for the extension line copy, which this layout does not have.
    return {arrow.id(), label.id(), line.id(), 0};
}

namespace {

void directionParts(scene::ArrowShape& a, unsigned parts) {
    arrowHeads(a, 10, 3, 1, parts);
}

} // namespace

// Here `height` is the shaft alone and the heads come on top, unlike dimensionArrow(), which takes
// them off the value. Callers placing something past the tip must add the head height.
Node& directionArrow(BuildContext& b, Node& parent, const scene::Color& colour, float height,
                     const Vec3& direction, const Vec3& position, bool bothHeads) {
    Node& a = b.scene.add(NodeKind::ArrowLine, parent);
    directionParts(a.arrow, scene::ArrowPart::Line | scene::ArrowPart::TopArrow |
                                (bothHeads ? unsigned(scene::ArrowPart::BottomArrow) : 0u));
    a.arrow.height = height;
    a.material.emission = colour;
    a.setDirection(direction);
    a.position = position;
    return a;
}

Node& momentArc(BuildContext& b, Node& parent, const scene::Color& colour, const Vec3& direction,
                const Vec3& position, bool bothHeads) {
    Node& a = b.scene.add(NodeKind::ArrowArc, parent);
    directionParts(a.arrow, scene::ArrowPart::Line | scene::ArrowPart::TopArrow |
                                (bothHeads ? unsigned(scene::ArrowPart::BottomArrow) : 0u));
    a.arrow.arcRadius = 8;
    a.arrow.startAngle = 0;
    a.arrow.stopAngle = 270;
    a.material.emission = colour;
    a.setDirection(direction);
    a.position = position;
    return a;
}

// Gets no position of its own, so it sits at the parent's origin; the parent group has to stand at
// the load point.
Node& loadPointSphere(BuildContext& b, Node& parent) {
    Node& s = b.scene.add(NodeKind::Sphere, parent);
    s.sphere.radius = 3;
    s.material.emission = kYellow;
    return s;
}

// `lengthOf` is not checked against the number of rows, and each row's `ref` must point to a live
// id, because the new label's id is written through it.
void loadLabels(BuildContext& b, BracketLoadLabels3D& out, const Vec3& position, std::vector<LabelRow> rows,
                float reach, float z, int lengthOf) {
    Node& g = group(b, position);
    g.name = "bracket loads";
    out.group = g.id();
    for (const LabelRow& row : rows) {
        Node& t = b.scene.add(NodeKind::FlatText, g);
        t.text.text = row.text;
        t.text.modulateColor = row.colour;
        t.scale = {0.5f, 0.5f, 0.5f};
        t.setDirection({0, 0, -1});
        t.roll(-90);
        // Measuring one shared row puts all labels at the same Y, while a negative `lengthOf`
        // moves each by its own length. With reach 48 and 12 characters, Y = -(48 + 60) = -108.
        const std::string& measured = lengthOf >= 0 ? rows[std::size_t(lengthOf)].text : row.text;
        t.position = {row.x, -(reach + 5 * float(scene::characterCount(measured))), z};
        *row.ref = t.id();
    }
}

std::string load(const BuildContext& b, float value) {
    return fixed(value, 2, b.panels.decimalSeparator);
}

} // namespace scene3d::bracket
