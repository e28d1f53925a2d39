#pragma once

#include <string>
#include <vector>

#include "scene3d/SceneBuildContext.h"

// Pieces the three bracket builders share: the bracket's inputs, its dimensions (arrow, label,
// extension lines in the bracket's colours), the load-direction arrows and the load labels.
namespace scene3d::bracket {

using scene::Node;
using scene::Vec3;

inline const scene::Color kYellow{1, 1, 0, 1};
inline const scene::Color kGreen{0, 0.5f, 0, 1};
inline const scene::Color kBlue{0, 0, 1, 1};
inline const scene::Color kRed{1, 0, 0, 1};

// The bracket's inputs in the scene's terms.
struct Inputs {
    float b, ar1, ar2, h, t, sd, ds, ax, ay, az, a, x;
    int n;      // bolts, 0..50
    float q1;   // first element of the bolt positions: the first bolt stands at X = -q1
    float xb;   // centre of the bolt group, -q1 - (n - 1) ds / 2: where the bracket on the slab top and the
                // one at the front face stand
    float edge; // the general bracket plate's +X edge: bolt 1 plus its grid distance u1, -q1 + u1
    float u(int k) const; // grid distance of bolt k (general bracket)
    float q(int k) const; // bolt k's element of the bolt positions
    const SceneState* st;
    const Document* model;
};
Inputs inputs(const BuildContext& b);

// An empty group under the scene root at `position`, own Z along `direction` (none: the default).
Node& group(BuildContext& b, const Vec3& position, const Vec3* direction = nullptr);

// A solid of the bracket: all faces, the bracket colour, blended; `direction` (if any) turns it.
NodeRef bodyCube(BuildContext& b, Node& parent, float width, float height, float depth, const Vec3& position,
                 const Vec3& direction = {0, 0, 1});
// The two halves of the base plate about X = `x` (in the group), on the a_r1 and the a_r2 side.
void plates(BuildContext& b, Node& group, float x, NodeRef& ar1Side, NodeRef& ar2Side);

// Dimension arrow for the measured value V: shaft V - 20 with 10 mm heads at both ends.
Node& dimensionArrow(BuildContext& b, Node& parent, float value, const Vec3& position);
// Dimension label showing the value without decimals, turned to `direction` in its parent.
Node& dimensionLabel(BuildContext& b, Node& parent, float value, const Vec3& position, const Vec3& direction);
// Extension line: a thin cylinder along its own Y.
Node& extensionLine(BuildContext& b, Node& parent, float height, const Vec3& position);
Node& extensionLineCopy(BuildContext& b, Node& parent, Node& line, const Vec3& position);

// A dimension in the standard layout: the group at P (own Z along X), the arrow at its origin, the
// label 10 beyond it, extension lines from Y = 10 up to P's Y at both ends of the value.
DimensionGroup3D standardDimension(BuildContext& b, const Vec3& position, float value);

// The end distance from the outer bolt to the bracket edge, in a group at `position`; arrow and label
// only while the bolt row is shorter than b.
DimensionGroup3D endDistanceDimension(BuildContext& b, const Vec3& position, const Inputs& in);

// a_r1, a_r2, t_fix (and h) beside the bracket's +X edge, in one group at `position`.
BracketCrossDimensions3D crossDimensions(BuildContext& b, const Vec3& position, const Inputs& in, bool withH);

// A dimension that places the load point: the arrow along `axis` (in the load point's group), its
// label facing out of the slab turned half round and rolled by `labelRoll`, and one extension line
// rolled by `lineRoll` (0: along the group's Y).
DimensionParts3D loadPointDimension(BuildContext& b, Node& group, float value, const Vec3& axis,
                                    const Vec3& arrowAt, const Vec3& labelAt, float labelRoll,
                                    float lineHeight, const Vec3& lineAt, float lineRoll);

// A load-direction arrow: line, top head and, for `bothHeads`, the bottom head (10 high, radius 3).
Node& directionArrow(BuildContext& b, Node& parent, const scene::Color& colour, float height,
                     const Vec3& direction, const Vec3& position, bool bothHeads);
// A moment arc of radius 8 from 0 to 270 degrees about `direction`.
Node& momentArc(BuildContext& b, Node& parent, const scene::Color& colour, const Vec3& direction,
                const Vec3& position, bool bothHeads);
Node& loadPointSphere(BuildContext& b, Node& parent);

// Load labels in a group at `position`: each row's text, colour and X; Y = -(reach + 5 x characters of
// the text that `lengthOf` names (its own row when negative)), Z as given.
struct LabelRow {
    std::string text;
    scene::Color colour;
    float x;
    NodeRef* ref;
};
void loadLabels(BuildContext& b, BracketLoadLabels3D& out, const Vec3& position, std::vector<LabelRow> rows,
                float reach, float z, int lengthOf);
// The load in the label format: two decimals with the user's separator.
std::string load(const BuildContext& b, float value);

} // namespace scene3d::bracket
