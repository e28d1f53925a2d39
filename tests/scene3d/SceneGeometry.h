#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform_scene/SceneTestUtil.h"
#include "scene3d/SceneFixture.h"

// World-frame readings of scene parts for the bracket and reinforcement tests: arrow tips, cylinder
// ends, points of a ring, through the copies that show them.
namespace scene3d::test {

using scene::Mat4;
using scene::Vec3;

// Scene frame <- the node's own frame, as the copies `via` (outermost first) show it. A copy of a
// top-level group or of another copy puts its own transformation in front of the master's.
inline Mat4 worldOf(Built& b, NodeRef id, std::vector<NodeRef> via = {}) {
    Mat4 m = b.node(id).worldMatrix();
    for (auto it = via.rbegin(); it != via.rend(); ++it)
        m = b.node(*it).localMatrix() * m;
    return m;
}

inline Vec3 pointOf(Built& b, NodeRef id, const Vec3& own = {}, std::vector<NodeRef> via = {}) {
    return worldOf(b, id, std::move(via)).transformPoint(own);
}

// Tip to tip of an arrow line (its shaft plus the heads at both ends, whether drawn or not).
inline std::pair<Vec3, Vec3> arrowTips(Built& b, NodeRef id, std::vector<NodeRef> via = {}) {
    const scene::ArrowShape& a = b.node(id).arrow;
    const float half = a.height / 2;
    return {pointOf(b, id, {0, 0, -(half + a.bottomArrowHeadHeight)}, via),
            pointOf(b, id, {0, 0, half + a.topArrowHeadHeight}, via)};
}

// Centres of a cylinder's two end disks.
inline std::pair<Vec3, Vec3> cylinderEnds(Built& b, NodeRef id, std::vector<NodeRef> via = {}) {
    const float half = b.node(id).cylinder.height / 2;
    return {pointOf(b, id, {0, -half, 0}, via), pointOf(b, id, {0, half, 0}, via)};
}

// A point of a torus's centre circle at the angle (degrees).
inline Vec3 ringPoint(Built& b, NodeRef id, float degrees, std::vector<NodeRef> via = {}) {
    const scene::TorusShape& t = b.node(id).torus;
    const float a = degrees * 3.14159265358979f / 180;
    return pointOf(b, id, {t.majorRadius * std::cos(a), -t.majorRadius * std::sin(a), 0}, via);
}

inline bool near(const Vec3& a, const Vec3& b, float tol = 1e-3f) {
    return std::abs(a.x - b.x) <= tol && std::abs(a.y - b.y) <= tol && std::abs(a.z - b.z) <= tol;
}

inline std::string str(const Vec3& v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
}

// The two ends equal {p, q} in either order.
inline void expectSpan(const std::pair<Vec3, Vec3>& ends, const Vec3& p, const Vec3& q, float tol = 1e-3f) {
    const bool ok = (near(ends.first, p, tol) && near(ends.second, q, tol)) ||
                    (near(ends.first, q, tol) && near(ends.second, p, tol));
    EXPECT_TRUE(ok) << "ends " << str(ends.first) << " " << str(ends.second) << ", expected " << str(p) << " "
                    << str(q);
}

inline void expectPoint(const Vec3& actual, const Vec3& expected, float tol = 1e-3f) {
    EXPECT_TRUE(near(actual, expected, tol)) << str(actual) << ", expected " << str(expected);
}

// The top-level copies whose master is `master`, in creation order.
inline std::vector<NodeRef> copiesOf(Built& b, NodeRef master) {
    std::vector<NodeRef> out;
    for (NodeRef id : b.state.owned) {
        const scene::Node* n = b.scene.find(id);
        if (n && n->kind() == scene::NodeKind::Proxy && n->master && n->master->id() == master)
            out.push_back(id);
    }
    return out;
}

// Every node directly under the scene root is in the owner list.
inline void expectAllOwned(Built& b) {
    for (const auto& child : b.scene.root().children())
        EXPECT_NE(std::find(b.state.owned.begin(), b.state.owned.end(), child->id()), b.state.owned.end())
            << "unowned " << child->name << " kind " << int(child->kind());
}

} // namespace scene3d::test
