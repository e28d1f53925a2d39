#pragma once

#include <vector>

#include <gtest/gtest.h>

#include "platform/scene/ScenePicking.h"
#include "platform/scene/Tessellation.h"

namespace scene::test {

inline void expectVec(const Vec3& actual, const Vec3& expected, float tol = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tol);
    EXPECT_NEAR(actual.y, expected.y, tol);
    EXPECT_NEAR(actual.z, expected.z, tol);
}

struct Box {
    Vec3 lo, hi;
};

// Scene-frame box around everything drawn for `node`, through whatever copies show it when `shownBy`
// names the copy (null: the node in its own place).
inline Box worldBox(const Scene& s, const Node& node, const Node* shownBy = nullptr) {
    Box box{{1e30f, 1e30f, 1e30f}, {-1e30f, -1e30f, -1e30f}};
    for (const DrawItem& item : collectDrawItems(s)) {
        if (item.node != &node || item.pickTarget != (shownBy ? shownBy : &node)) continue;
        const TriangleMesh mesh = tessellate(node, s.font);
        for (const Vec3& p : mesh.positions) {
            const Vec3 q = item.world.transformPoint(p);
            box.lo = {std::min(box.lo.x, q.x), std::min(box.lo.y, q.y), std::min(box.lo.z, q.z)};
            box.hi = {std::max(box.hi.x, q.x), std::max(box.hi.y, q.y), std::max(box.hi.z, q.z)};
        }
    }
    return box;
}

} // namespace scene::test
