#pragma once

#include "scene3d/SceneBuildContext.h"

// Bars and bends of the reinforcement: textured cylinders and part-tori made inside one empty group
// under the scene root, each placed by its centre in scene coordinates.
namespace scene3d {

// A cylinder lies along its own Y; Z turns it into the depth (pitch 90), X along the channel
// (roll 90), MinusX the same by roll -90.
enum class Along { X, MinusX, Y, Z };

struct Rebar {
    float radius;       // of the bar
    float bendRadius;   // of the bend's axis
    unsigned bendParts; // scene::TorusPart bits
};

class RebarGroup {
public:
    // Reads the bar picture before anything is made, then makes the group.
    RebarGroup(BuildContext& b, const Rebar& rebar);

    scene::Node& group() { return group_; }
    NodeRef bar(float length, Along along, const scene::Vec3& centre);
    // A bend from `start` to `stop` degrees, the ring turned by `turn` degrees about its own Y.
    NodeRef bend(float turn, float start, float stop, const scene::Vec3& centre);

private:
    BuildContext& b_;
    Rebar rebar_;
    std::shared_ptr<const scene::TextureImage> picture_;
    scene::Node& group_;
};

} // namespace scene3d
