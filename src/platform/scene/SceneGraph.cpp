/*
 * Keeps a tree in which each parent owns its children, and computes matrices on demand from
 * position, scale and two orientation vectors. The setters and rotations keep direction and up at
 * unit length and square to each other, which localMatrix relies on because own X is computed from
 * them. Proxies point at their master without owning it, so remove must clear such pointers before
 * it frees a subtree.
 */
#include "platform/scene/SceneGraph.h"

#include "platform/base/Utf8.h"
#include <algorithm>
#include <functional>

namespace scene {

void TriangleMesh::bounds(Vec3& lo, Vec3& hi) const {
    // Tests positions, not indices, because front() needs one. Starting from a real position keeps
    // the origin out of the box unless the mesh reaches it.
    if (positions.empty()) {
        lo = hi = Vec3{};
        return;
    }
    lo = hi = positions.front();
    for (const Vec3& p : positions) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
}

void Node::setDirection(const Vec3& v) {
    if (length(v) < 1e-12f) return;
    const Vec3 d = normalized(v);
    // r points along minus own X, so r x d yields the new up. From the default orientation, v =
    // (0, 1, 0) makes r zero; the first fallback then gives r = (-1, 0, 0) and up = (0, 0, -1).
    Vec3 r = cross(d, up_);
    if (length(r) < 1e-5f) r = cross(Vec3{0, 0, 1}, up_); // up along the new direction: rebuild it
    if (length(r) < 1e-5f) r = Vec3{1, 0, 0};
    direction_ = d;
    up_ = normalized(cross(normalized(r), d));
}

void Node::setUp(const Vec3& v) {
    const Vec3 square = v - direction_ * dot(v, direction_);
    // The limit is relative to the length of v, so short vectors still work; a zero v returns here
    // too.
    if (length(square) < 1e-5f * std::max(length(v), 1e-12f)) return;
    up_ = normalized(square);
}

// A positive angle rotates against the right-hand rule: turn(90) brings own X onto the former own Z,
// pitch(90) own Y onto the former own -Z, roll(90) own X onto the former own -Y.
void Node::turn(float degrees) {
    direction_ = normalized(rotated(direction_, up_, -degrees));
}

void Node::pitch(float degrees) {
    // Taken before direction_ changes, since right() is computed from it and both vectors must
    // turn about the same axis.
    const Vec3 axis = normalized(right());
    direction_ = normalized(rotated(direction_, axis, -degrees));
    up_ = normalized(rotated(up_, axis, -degrees));
}

void Node::roll(float degrees) {
    up_ = normalized(rotated(up_, direction_, -degrees));
}

const std::shared_ptr<const TriangleMesh>& Node::drawnMesh() const {
    // Level 2 picks coarserMeshes[1]; a level past the list or an entry without a mesh falls back
    // to the full mesh.
    if (meshLevel > 0 && static_cast<std::size_t>(meshLevel) <= coarserMeshes.size() &&
        coarserMeshes[static_cast<std::size_t>(meshLevel) - 1].mesh)
        return coarserMeshes[static_cast<std::size_t>(meshLevel) - 1].mesh;
    return mesh;
}

Mat4 Node::localMatrix() const {
    return Mat4::fromAxes(right() * scale.x, up_ * scale.y, direction_ * scale.z, position);
}

Mat4 Node::worldMatrix() const {
    Mat4 m = localMatrix();
    for (const Node* p = parent_; p; p = p->parent_)
        m = p->localMatrix() * m;
    return m;
}

Scene::Scene() : root_(new Node(NodeKind::Group, 0, nullptr)) {}

Node& Scene::add(NodeKind kind, Node& parent) {
    parent.children_.push_back(std::unique_ptr<Node>(new Node(kind, nextId_++, &parent)));
    return *parent.children_.back();
}

Node& Scene::addProxy(Node& parent, Node& master) {
    Node& proxy = add(NodeKind::Proxy, parent);
    proxy.master = &master;
    return proxy;
}

namespace {

void forEach(Node& node, const std::function<void(Node&)>& f) {
    f(node);
    for (const auto& child : node.children())
        forEach(*child, f);
}

bool isInside(const Node* node, const Node* subtree) {
    for (; node; node = node->parent())
        if (node == subtree) return true;
    return false;
}

} // namespace

void Scene::remove(Node* node) {
    if (!node || node == root_.get() || !node->parent_) return;
    // Must run before the erase, because isInside walks the parent links of nodes that the erase
    // frees.
    forEach(*root_, [&](Node& n) {
        if (n.master && isInside(n.master, node)) n.master = nullptr;
    });
    auto& siblings = node->parent_->children_;
    siblings.erase(std::remove_if(siblings.begin(), siblings.end(),
                                  [&](const std::unique_ptr<Node>& c) { return c.get() == node; }),
                   siblings.end());
}

void Scene::clear() {
    root_->children_.clear();
}

Node* Scene::find(std::uint32_t id) {
    Node* found = nullptr;
    forEach(*root_, [&](Node& n) {
        if (n.id() == id && !found) found = &n;
    });
    return found;
}

const Node* Scene::find(std::uint32_t id) const {
    return const_cast<Scene*>(this)->find(id);
}

std::size_t Scene::size() const {
    std::size_t count = 0;
    forEach(*root_, [&](Node&) { ++count; });
    return count - 1;
}

std::size_t characterCount(const std::string& text) {
    return utf8::length(text);
}

} // namespace scene
