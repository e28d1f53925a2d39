/*
 * Hangs every cylinder and torus under one group; only that group joins the owner list, and
 * callers get the pieces back as ids.
 */
#include "scene3d/RebarGroup.h"

namespace scene3d {

using scene::Node;
using scene::NodeKind;

// The initialisers run in the order the class declares its members: with picture_ ahead of group_,
// a missing picture throws before an empty group can join the scene.
RebarGroup::RebarGroup(BuildContext& b, const Rebar& rebar)
    : b_(b), rebar_(rebar), picture_(b.texture("Armatura")), group_(b.topLevel(NodeKind::Group)) {
    group_.name = "reinforcement";
}

NodeRef RebarGroup::bar(float length, Along along, const scene::Vec3& centre) {
    Node& c = b_.scene.add(NodeKind::Cylinder, group_);
    c.cylinder = {rebar_.radius, rebar_.radius, length, scene::CylinderPart::All};
    c.material.texture = picture_;
    switch (along) {
    case Along::X:
        c.roll(90);
        break;
    case Along::MinusX:
        c.roll(-90);
        break;
    case Along::Y:
        break;
    case Along::Z:
        c.pitch(90);
        break;
    }
    c.position = centre;
    return c.id();
}

NodeRef RebarGroup::bend(float turn, float start, float stop, const scene::Vec3& centre) {
    Node& t = b_.scene.add(NodeKind::Torus, group_);
    t.torus = {rebar_.bendRadius, rebar_.radius, start, stop, rebar_.bendParts};
    t.material.texture = picture_;
    t.turn(turn);
    t.position = centre;
    return t.id();
}

} // namespace scene3d
