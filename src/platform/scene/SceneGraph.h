#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/SceneMath.h"

// The 3D scene as plain data: a tree of nodes (groups, meshes, primitives, flat texts, proxies) under one
// root, with camera, lights and background. Nothing here draws; the Qt backend renders it and the
// picking functions cast rays against it.
namespace scene {

// Triangles in a node's own frame: one normal and one texture coordinate per position.
struct TriangleMesh {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<std::uint32_t> indices; // three per triangle

    bool empty() const { return indices.empty(); }
    // Smallest box around all positions; both corners are zero for an empty mesh.
    void bounds(Vec3& lo, Vec3& hi) const;
};

// Picture bytes of a texture as read from the resource pack (decoded by the renderer).
struct TextureImage {
    std::string name;
    std::string bytes;
};

enum class Blending { Opaque, Transparency };

struct Material {
    Color emission{0, 0, 0, 1};
    Color ambient{0.2f, 0.2f, 0.2f, 1};
    Color diffuse{0.8f, 0.8f, 0.8f, 1}; // its alpha is the object's opacity when blended
    Blending blending = Blending::Opaque;
    std::shared_ptr<const TextureImage> texture; // null: no texture
    bool operator==(const Material&) const = default;
};

enum class NodeKind { Group, Mesh, Cube, Cylinder, Torus, Sphere, ArrowLine, ArrowArc, FlatText, Proxy };

// Faces of a cube: top +Y, bottom -Y, front +Z, back -Z, left -X, right +X.
namespace CubeFace {
enum : unsigned { Top = 1, Bottom = 2, Front = 4, Back = 8, Left = 16, Right = 32, All = 63 };
}
// Parts of a cylinder: the mantle, the disk at -Y (bottom radius) and the disk at +Y (top radius).
namespace CylinderPart {
enum : unsigned { Sides = 1, Bottom = 2, Top = 4, All = 7 };
}
namespace TorusPart {
enum : unsigned { Sides = 1, StartDisk = 2, StopDisk = 4, All = 7 };
}
// Parts of an arrow line (Line = the shaft) and of an arrow arc (Line = the arc tube).
namespace ArrowPart {
enum : unsigned { Line = 1, TopArrow = 2, BottomArrow = 4 };
}

// CubeWidth along own X, CubeHeight along Y, CubeDepth along Z, centred on the node's position.
struct CubeShape {
    float width = 1, height = 1, depth = 1;
    unsigned faces = CubeFace::All;
    bool operator==(const CubeShape&) const = default;
};

// Along own Y, centred; the bottom radius at the -Y end. `segments` (as on every round shape) is the
// number of sides around it; 0 is the full count, smaller counts draw small parts of a large scene
// with fewer triangles (see chooseLevelOfDetail).
struct CylinderShape {
    float topRadius = 0.5f, bottomRadius = 0.5f, height = 1;
    unsigned parts = CylinderPart::All;
    int segments = 0;
    bool operator==(const CylinderShape&) const = default;
};

// Ring in the own X-Y plane about own Z. The angle runs from own +X towards own -Y (degrees).
struct TorusShape {
    float majorRadius = 0.4f, minorRadius = 0.1f, startAngle = 0, stopAngle = 360;
    unsigned parts = TorusPart::Sides;
    int segments = 0; // around the tube
    bool operator==(const TorusShape&) const = default;
};

struct SphereShape {
    float radius = 0.5f;
    int segments = 0; // around the poles' axis; the rings from pole to pole follow it
    bool operator==(const SphereShape&) const = default;
};

// Arrow line: shaft of length `height` along own Z, centred; the top head beyond the +Z end, the bottom
// head beyond the -Z end. Arrow arc: tube of radius `arcRadius` about own Z in the own X-Y plane from
// `startAngle` to `stopAngle` (same angle sense as the torus); the top head at the stop end, the bottom
// head at the start end. The shaft radius runs from `bottomRadius` (bottom end) to `topRadius`.
struct ArrowShape {
    float height = 1;
    float arcRadius = 0.5f, startAngle = 0, stopAngle = 270;
    float topRadius = 0.1f, bottomRadius = 0.1f;
    float topArrowHeadHeight = 0.5f, topArrowHeadRadius = 0.2f;
    float bottomArrowHeadHeight = 0.5f, bottomArrowHeadRadius = 0.2f;
    unsigned parts = ArrowPart::Line | ArrowPart::TopArrow;
    int segments = 0; // around the shaft, the tube and the heads
    bool operator==(const ArrowShape&) const = default;
};

// Text in the own X-Y plane, starting at the position and running along own +X, its top edge at the
// position; each character takes a cell of the scene's bitmap font.
struct TextShape {
    std::string text; // UTF-8
    Color modulateColor{1, 1, 1, 1};
};

// A coarser stand-in for a mesh node's mesh (fewer sides around its round parts): its triangles and
// how far it stands off that mesh at most, in the node's own units (see meshDeviation).
struct MeshLevel {
    std::shared_ptr<const TriangleMesh> mesh;
    float deviation = 0;
};

class Scene;

class Node {
public:
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    NodeKind kind() const { return kind_; }
    std::uint32_t id() const { return id_; }
    Node* parent() const { return parent_; }
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }

    // Orientation: own Z is the direction, own Y the up vector, own X = up x direction.
    const Vec3& direction() const { return direction_; }
    const Vec3& up() const { return up_; }
    Vec3 right() const { return cross(up_, direction_); }
    // Turns own Z onto v (in the parent's frame) and rebuilds up at right angles, keeping it where it can.
    void setDirection(const Vec3& v);
    // Sets up to v made square to the direction (which stays); v along the direction is ignored.
    void setUp(const Vec3& v);
    // Rotations about own Y, own X and own Z by the angle in degrees.
    void turn(float degrees);
    void pitch(float degrees);
    void roll(float degrees);

    // Parent frame <- own frame: position, then the own axes, then the scale along them.
    Mat4 localMatrix() const;
    // Scene frame <- own frame through all ancestors.
    Mat4 worldMatrix() const;

    std::string name; // free text for diagnostics
    Vec3 position;
    Vec3 scale{1, 1, 1};
    bool visible = true;
    Material material;

    CubeShape cube;
    CylinderShape cylinder;
    TorusShape torus;
    SphereShape sphere;
    ArrowShape arrow;
    TextShape text;
    std::shared_ptr<const TriangleMesh> mesh; // Mesh nodes; null draws nothing
    // Mesh nodes: coarser stand-ins for `mesh`, from the finest. chooseLevelOfDetail sets `meshLevel`:
    // 0 draws `mesh` itself, k draws coarserMeshes[k - 1].
    std::vector<MeshLevel> coarserMeshes;
    int meshLevel = 0;
    // The mesh drawn for a mesh node: `mesh`, or the stand-in its level picks.
    const std::shared_ptr<const TriangleMesh>& drawnMesh() const;

    // Proxy: the object it shows again (drawn with its own transformation after the proxy's); null shows
    // nothing. Cleared when the master is removed from the scene.
    Node* master = nullptr;

private:
    friend class Scene;
    Node(NodeKind kind, std::uint32_t id, Node* parent) : kind_(kind), id_(id), parent_(parent) {}

    NodeKind kind_;
    std::uint32_t id_;
    Node* parent_;
    std::vector<std::unique_ptr<Node>> children_;
    Vec3 direction_{0, 0, 1};
    Vec3 up_{0, 1, 0};
};

struct Camera {
    Vec3 position{0, 0, -500};
    Vec3 target{0, 0, 0}; // the orbit centre; the camera always looks at it
    Vec3 up{0, 1, 0};
    float depthOfView = 1100;    // far clipping distance from the camera
    float fieldOfView = 137.55f; // degrees across the wider side of the view at scene scale 1
    float sceneScale = 1;        // magnification of the view
};

// Omni light; no attenuation with distance.
struct Light {
    Vec3 position;
    Color diffuse{1, 1, 1, 1};
    bool enabled = true;
    bool operator==(const Light&) const = default;
};

// The one bitmap font of all flat texts: each character from `firstChar` to `lastChar` has a cell of
// `cellWidth` x `cellHeight` scene units at scale 1; other characters leave their cell blank.
struct BitmapFont {
    std::string family = "Consolas";
    float cellWidth = 10;
    float cellHeight = 16;
    char firstChar = ' ';
    char lastChar = 'z';
};

class Scene {
public:
    Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Node& root() { return *root_; }
    const Node& root() const { return *root_; }

    // A new object as the last child of `parent`, at its origin in the default orientation.
    Node& add(NodeKind kind, Node& parent);
    Node& add(NodeKind kind) { return add(kind, *root_); }
    // A proxy child of `parent` showing `master`.
    Node& addProxy(Node& parent, Node& master);
    // Removes the node with all its children; proxies that showed one of them show nothing afterwards.
    // A null pointer and the root are ignored.
    void remove(Node* node);
    // Removes every object below the root.
    void clear();

    Node* find(std::uint32_t id);
    const Node* find(std::uint32_t id) const;
    // Number of objects below the root.
    std::size_t size() const;

    Camera camera;
    std::vector<Light> lights;
    Color background{0, 0, 0, 1};
    BitmapFont font;

private:
    std::unique_ptr<Node> root_;
    std::uint32_t nextId_ = 1;
};

// Number of characters (code points) of a UTF-8 text.
std::size_t characterCount(const std::string& utf8);

} // namespace scene
