#include "qt/SceneView.h"

#include <QFont>
#include <QImage>
#include <QMatrix4x4>
#include <QMouseEvent>
#include <QOpenGLBuffer>
#include <QOpenGLFramebufferObject>
#include <QOpenGLShaderProgram>
#include <QOpenGLTexture>
#include <QPainter>
#include <QWheelEvent>
#include <QtDebug>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <set>
#include <string_view>
#include <unordered_map>

#include "platform/scene/SceneNavigation.h"
#include "qt/SceneTextAtlas.h"

using scene::Blending;
using scene::DrawItem;
using scene::Mat4;
using scene::NodeKind;

// A run of indices in the batch's index buffer.
struct SceneView::Range {
    GLsizei first = 0, count = 0;
};

// Every object's triangles in one pair of buffers, moved into the scene's frame when the buffers are
// made: a frame then binds them once, draws the opaque objects one material at a time and picks the
// blended ones out by their index runs. Each object keeps what it was made from, so that a frame can
// tell a camera move (buffers kept) from a change of the scene (buffers made again).
struct SceneView::Batches {
    struct Object {
        scene::NodeKind kind;
        scene::Mat4 world;
        scene::Material material;
        scene::CubeShape cube;
        scene::CylinderShape cylinder;
        scene::TorusShape torus;
        scene::SphereShape sphere;
        scene::ArrowShape arrow;
        scene::TextShape text;
        std::shared_ptr<const scene::TriangleMesh> mesh; // mesh objects: the shown mesh itself
        bool hasTriangles = false;
        bool blended = false;
        // Its triangles close round a solid and face out of it in the scene's frame too (its matrix
        // does not mirror them): its back faces can be left out.
        bool oneSided = false;
        Range range;
        scene::Vec3 lo, hi; // box around the object's triangles in the scene's frame
        scene::Vec3 centre; // its own box's centre in the scene's frame, for the back-to-front order
        bool inView = true; // inside the view volume in the current frame
        // An opaque object whose equal (same triangles, frame and material) comes later in its group:
        // the later one draws the same fragments over it, and with the depth test passing equal
        // depths the last of them decides every pixel either would, so the grouped drawing leaves
        // this one out. Picking still draws it.
        bool drawnAgainLater = false;
        int textIndices = 0;  // flat texts: where its indices start in `textIndexData`
        float textColour = 0; // flat texts: the number of its colour in `textColours`

        bool drawsAsBefore(const DrawItem& item) const;
    };
    // Opaque objects of one material that agree in oneSided, their index runs one after another in the
    // scene's order.
    struct Group {
        scene::Material material;
        bool oneSided = false; // its objects' back faces can be left out
        std::vector<int> objects;
    };

    QOpenGLBuffer vertices{QOpenGLBuffer::VertexBuffer};
    QOpenGLBuffer indices{QOpenGLBuffer::IndexBuffer};
    float cellWidth = 0, cellHeight = 0; // the font's cell, which sizes every flat text
    bool sharedVertices = true;          // made with shareVertices
    std::vector<Object> objects;         // in the order of the scene's draw items
    std::vector<Group> groups;
    std::vector<int> blended;
    std::vector<Range> runs; // scratch of a frame

    // Every flat text's glyphs in one texture (see SceneTextAtlas), their colours in a table the text
    // program reads by the number each text vertex carries, and each text's indices, from which a frame
    // gathers the texts that follow each other in the back-to-front order into one draw.
    std::unique_ptr<QOpenGLTexture> textAtlas;
    std::vector<scene::Color> textColours;
    std::vector<std::uint32_t> textIndexData;
    QOpenGLBuffer frameTextIndices{QOpenGLBuffer::IndexBuffer};
    std::vector<std::uint32_t> frameTextScratch;
};

namespace {

const char* kVertexShader = R"(
attribute vec3 aPos;
attribute vec3 aNormal;
attribute vec2 aUv;
uniform mat4 uViewProj;
varying vec3 vPos;
varying vec3 vNormal;
varying vec2 vUv;
void main() {
    vPos = aPos;
    vNormal = aNormal;
    vUv = aUv;
    gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

// One source for the four programs, chosen by a define in front of it: a lit surface (TEXTURED: times
// the texture's colour and alpha), a flat text (TEXT: the glyph texture's alpha tinted) and object
// numbers for picking (IDS). Separate programs rather than a switch on a uniform: the software
// renderer runs every branch of a fragment shader for every pixel. The lights' sum (lightSum) is
// written in front of it by lightingSource.
const char* kFragmentShader = R"(
uniform vec4 uEmission;
uniform vec4 uAmbient;
uniform vec4 uDiffuse;
uniform vec3 uEye;
uniform sampler2D uTex;
uniform vec4 uIdColour;
uniform vec4 uTextColours[16];
uniform float uTextColourBase;
varying vec3 vPos;
varying vec3 vNormal;
varying vec2 vUv;
void main() {
#if defined(IDS)
    gl_FragColor = uIdColour;
#elif defined(TEXT)
    // The text's colour: its number in the table, carried in place of the normal.
    vec4 tint = uTextColours[int(vNormal.x - uTextColourBase + 0.5)];
    float a = texture2D(uTex, vUv).a * tint.a;
    if (a < 0.02) discard;
    gl_FragColor = vec4(tint.rgb, a);
#else
    vec3 n = normalize(vNormal);
    if (dot(n, uEye - vPos) < 0.0) n = -n; // both sides lit, like an open cube seen from inside
    vec3 colour = uEmission.rgb + uAmbient.rgb * 0.2 + uDiffuse.rgb * lightSum(n, vPos);
    float alpha = uDiffuse.a;
#if defined(TEXTURED)
    vec4 texel = texture2D(uTex, vUv);
    colour *= texel.rgb;
    alpha *= texel.a;
#endif
    gl_FragColor = vec4(min(colour, vec3(1.0)), alpha);
#endif
}
)";

// A float as a GLSL literal that reads back to the same value, with a decimal point whatever the
// C library's locale (a German desktop's would write a comma, which GLSL reads as an operator).
std::string glslFloat(float v) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, v, std::chars_format::general, 9).ptr;
    std::string literal(text, end);
    if (literal.find_first_of(".e") == std::string::npos) literal += ".0";
    return '(' + literal + ')';
}

// lightSum(n, p): the diffuse light that reaches a point p with the unit normal n from the scene's
// omni lights (the first six; those switched off or black add nothing and are left out), each
// colour times max(n . (L - p) / |L - p|, 0). The lights' positions and colours are written into the
// source as numbers rather than read from uniforms, so that the terms of zero coordinates are left out
// (the main view's lights sit on the axes), and n . (L - p) and |L - p|^2 come from the products n . p
// and p . p shared by all lights. The lights' sum is the bulk of a large frame's work in a software
// renderer; this form cuts the largest position's frame by about a quarter. The programs are linked
// again when the lights change.
std::string lightingSource(const std::vector<scene::Light>& lights) {
    std::vector<const scene::Light*> on;
    for (std::size_t i = 0; i < 6 && i < lights.size(); ++i) {
        const scene::Light& l = lights[i];
        if (l.enabled && (l.diffuse.r != 0 || l.diffuse.g != 0 || l.diffuse.b != 0)) on.push_back(&l);
    }
    // Grey lights add up as one number.
    const bool grey = std::all_of(on.begin(), on.end(), [](const scene::Light* l) {
        return l->diffuse.r == l->diffuse.g && l->diffuse.g == l->diffuse.b;
    });
    // a . v over the non-zero coordinates of a, "0.0" when there are none.
    auto dotWith = [](const scene::Vec3& a, const char* v, float factor) {
        std::string sum;
        const float c[3] = {a.x, a.y, a.z};
        const char* axis[3] = {".x", ".y", ".z"};
        for (int k = 0; k < 3; ++k) {
            if (c[k] == 0) continue;
            if (!sum.empty()) sum += " + ";
            sum += glslFloat(factor * c[k]) + " * " + v + axis[k];
        }
        return sum.empty() ? std::string("0.0") : sum;
    };
    std::string src = "vec3 lightSum(vec3 n, vec3 p) {\n";
    src += "    float np = dot(n, p);\n    float pp = dot(p, p);\n";
    src += grey ? "    float s = 0.0;\n" : "    vec3 s = vec3(0.0);\n";
    for (const scene::Light* l : on) {
        const scene::Vec3& L = l->position;
        // n . (L - p) = n . L - n . p;  |L - p|^2 = L . L - 2 L . p + p . p.
        const std::string towards = "(" + dotWith(L, "n", 1) + " - np)";
        const std::string distance2 =
            "(" + glslFloat(scene::dot(L, L)) + " + " + dotWith(L, "p", -2) + " + pp)";
        const std::string colour = grey ? glslFloat(l->diffuse.r)
                                        : "vec3(" + glslFloat(l->diffuse.r) + ", " + glslFloat(l->diffuse.g) +
                                              ", " + glslFloat(l->diffuse.b) + ")";
        src += "    s += " + colour + " * max(" + towards + " * inversesqrt(" + distance2 + "), 0.0);\n";
    }
    src += grey ? "    return vec3(s);\n}\n" : "    return s;\n}\n";
    return src;
}

QMatrix4x4 toQt(const Mat4& m) {
    return QMatrix4x4(m.transposed().m.data()); // QMatrix4x4 takes rows
}

QVector4D toQt(const scene::Color& c) {
    return {c.r, c.g, c.b, c.a};
}

// Flat texts and see-through objects, drawn after the opaque ones from back to front. An object with
// transparency but full opacity and no picture (whose texels may be see-through) covers what lies
// behind it as an opaque one does: it is drawn with them, which leaves the back-to-front order no
// chance to draw it over a see-through object in front of it. It comes after the other opaque
// objects (see drawsLast), so that it still wins equal depths against them.
bool isBlended(const scene::Node& node) {
    if (node.kind() == NodeKind::FlatText) return true;
    const scene::Material& m = node.material;
    return m.blending == Blending::Transparency && (m.diffuse.a < 1 || m.texture);
}

// Opaque objects drawn after the others: those with transparency at full opacity.
bool drawsLast(const scene::Material& m) {
    return m.blending == Blending::Transparency;
}

bool sameText(const scene::TextShape& a, const scene::TextShape& b) {
    return a.text == b.text && a.modulateColor == b.modulateColor;
}

// True when the box lies wholly outside one side of the view volume of `viewProj`: then none of its
// triangles can reach a pixel. The small slack keeps objects that touch the volume's border within
// rounding.
bool outsideView(const Mat4& viewProj, const scene::Vec3& lo, const scene::Vec3& hi) {
    unsigned outside = 63; // one bit per side, cleared by any corner on the inner side
    for (int c = 0; c < 8 && outside; ++c) {
        const float x = c & 1 ? hi.x : lo.x, y = c & 2 ? hi.y : lo.y, z = c & 4 ? hi.z : lo.z;
        float clip[4];
        for (int r = 0; r < 4; ++r)
            clip[r] =
                viewProj.at(r, 0) * x + viewProj.at(r, 1) * y + viewProj.at(r, 2) * z + viewProj.at(r, 3);
        const float w = clip[3];
        unsigned corner = 0;
        for (int axis = 0; axis < 3; ++axis) {
            const float slack = 1e-4f * (std::abs(clip[axis]) + std::abs(w)) + 1e-6f;
            if (clip[axis] - w > slack) corner |= 1u << (2 * axis);
            if (-clip[axis] - w > slack) corner |= 2u << (2 * axis);
        }
        outside &= corner;
    }
    return outside != 0;
}

} // namespace

// A tessellation with each vertex kept once: corners that agree bit for bit in position, normal and
// texture coordinate become one, so that the vertex stage runs once for them. Triangles with two
// corners at the same position (the tips of cones and the poles of spheres) are left out: they have
// no area in any frame and camera, so they cover no pixel. The other triangles keep their order and
// their corners' values, so they draw the same pixels.
struct SceneView::SharedVertices {
    std::shared_ptr<const scene::TriangleMesh> mesh; // the tessellation it was made from
    std::vector<std::uint32_t> kept;                 // the mesh's vertices kept, in their order
    std::vector<std::uint32_t> indices;              // the triangles' corners, into `kept`
    // The triangles close round a solid and face out of it all round (see closesOutward): from outside
    // the solid its back faces are always hidden behind its front faces.
    bool closed = false;

    bool shared = true; // off: every vertex kept

    SharedVertices(std::shared_ptr<const scene::TriangleMesh> from, bool share)
        : mesh(std::move(from)), shared(share) {
        const scene::TriangleMesh& m = *mesh;
        closed = scene::closesOutward(m);
        if (!share) {
            kept.resize(m.positions.size());
            for (std::size_t v = 0; v < kept.size(); ++v)
                kept[v] = static_cast<std::uint32_t>(v);
            indices = m.indices;
            return;
        }
        std::vector<std::uint32_t> slot(m.positions.size());
        std::unordered_map<std::string_view, std::uint32_t> seen;
        std::vector<std::array<float, 8>> values(m.positions.size());
        for (std::size_t v = 0; v < m.positions.size(); ++v) {
            const scene::Vec3 &p = m.positions[v], &n = m.normals[v];
            const scene::Vec2& t = m.uvs[v];
            values[v] = {p.x, p.y, p.z, n.x, n.y, n.z, t.x, t.y};
            const std::string_view bytes(reinterpret_cast<const char*>(values[v].data()), sizeof(values[v]));
            const auto [at, added] = seen.emplace(bytes, static_cast<std::uint32_t>(kept.size()));
            if (added) kept.push_back(static_cast<std::uint32_t>(v));
            slot[v] = at->second;
        }
        indices.reserve(m.indices.size());
        // Equal numbers (a zero of either sign too) stay equal through any matrix.
        auto samePosition = [&](std::uint32_t a, std::uint32_t b) {
            const scene::Vec3 &p = m.positions[a], &q = m.positions[b];
            return p.x == q.x && p.y == q.y && p.z == q.z;
        };
        for (std::size_t t = 0; t + 2 < m.indices.size(); t += 3) {
            const std::uint32_t a = m.indices[t], b = m.indices[t + 1], c = m.indices[t + 2];
            if (samePosition(a, b) || samePosition(b, c) || samePosition(a, c)) continue;
            indices.insert(indices.end(), {slot[a], slot[b], slot[c]});
        }
    }
};

// True when the object drawn for `item` is the one the batch made it from: the same shape, frame and
// material. Bitwise for the matrix, so that one holding NaN still counts as unchanged.
bool SceneView::Batches::Object::drawsAsBefore(const DrawItem& item) const {
    const Object& o = *this;
    const scene::Node& n = *item.node;
    if (o.kind != n.kind() || std::memcmp(o.world.m.data(), item.world.m.data(), sizeof(o.world.m)) != 0 ||
        !(o.material == n.material))
        return false;
    switch (n.kind()) {
    case NodeKind::Mesh:
        return o.mesh == n.drawnMesh();
    case NodeKind::Cube:
        return o.cube == n.cube;
    case NodeKind::Cylinder:
        return o.cylinder == n.cylinder;
    case NodeKind::Torus:
        return o.torus == n.torus;
    case NodeKind::Sphere:
        return o.sphere == n.sphere;
    case NodeKind::ArrowLine:
    case NodeKind::ArrowArc:
        return o.arrow == n.arrow;
    case NodeKind::FlatText:
        return sameText(o.text, n.text);
    case NodeKind::Group:
    case NodeKind::Proxy:
        break;
    }
    return true;
}

SceneView::SceneView(scene::Scene& scene, QWidget* parent) : QOpenGLWidget(parent), scene_(scene) {
    setFocusPolicy(Qt::ClickFocus);
}

SceneView::~SceneView() {
    if (!context()) return;
    makeCurrent();
    batches_.reset();
    textures_.clear();
    for (Program& p : programs_)
        p.shader.reset();
    doneCurrent();
}

void SceneView::initializeGL() {
    initializeOpenGLFunctions();
    // A new context (the view moved to another window) owns none of the former buffers and textures.
    batches_.reset();
    textures_.clear();
    linkPrograms(lightingSource(scene_.lights));
    multiDrawElements_ = nullptr;
    if (!context()->isOpenGLES())
        multiDrawElements_ =
            reinterpret_cast<decltype(multiDrawElements_)>(context()->getProcAddress("glMultiDrawElements"));
    checkGlErrors("initialise");
}

void SceneView::linkPrograms(const std::string& lighting) {
    programLights_ = scene_.lights;
    current_ = nullptr;
    static const char* const defines[] = {"", "#define TEXTURED\n", "#define TEXT\n", "#define IDS\n"};
    for (std::size_t i = 0; i < programs_.size(); ++i) {
        Program& p = programs_[i];
        p = Program{};
        p.shader = std::make_unique<QOpenGLShaderProgram>();
        p.shader->addShaderFromSourceCode(QOpenGLShader::Vertex, kVertexShader);
        p.shader->addShaderFromSourceCode(QOpenGLShader::Fragment, QByteArray(defines[i]) +
                                                                       QByteArray::fromStdString(lighting) +
                                                                       kFragmentShader);
        p.shader->bindAttributeLocation("aPos", 0);
        p.shader->bindAttributeLocation("aNormal", 1);
        p.shader->bindAttributeLocation("aUv", 2);
        if (!p.shader->link()) {
            qWarning() << "scene shaders:" << p.shader->log();
            continue;
        }
        // Looked up once: a look-up by name in every draw call costs more than the call itself. A
        // uniform a program does not use has no location, and setting it does nothing.
        p.viewProj = p.shader->uniformLocation("uViewProj");
        p.eye = p.shader->uniformLocation("uEye");
        p.tex = p.shader->uniformLocation("uTex");
        p.idColour = p.shader->uniformLocation("uIdColour");
        p.textColours = p.shader->uniformLocation("uTextColours");
        p.textColourBase = p.shader->uniformLocation("uTextColourBase");
        p.diffuse = p.shader->uniformLocation("uDiffuse");
        p.emission = p.shader->uniformLocation("uEmission");
        p.ambient = p.shader->uniformLocation("uAmbient");
    }
}

void SceneView::checkGlErrors(const char* where) {
    for (GLenum e = glGetError(); e != GL_NO_ERROR; e = glGetError()) {
        ++glErrors_;
        qWarning("OpenGL error 0x%x while %s", e, where);
    }
}

Mat4 SceneView::setFrameUniforms(int w, int h) {
    const scene::Camera& cam = scene_.camera;
    const Mat4 viewProj = scene::projectionMatrix(cam, w, h) * scene::viewMatrix(cam);
    for (Program& p : programs_) {
        p.shader->bind();
        p.shader->setUniformValue(p.viewProj, toQt(viewProj));
        p.shader->setUniformValue(p.eye, QVector3D(cam.position.x, cam.position.y, cam.position.z));
        p.shader->setUniformValue(p.tex, 0);
    }
    current_ = nullptr;
    return viewProj;
}

void SceneView::paintGL() {
    const int w = static_cast<int>(width() * devicePixelRatioF());
    const int h = static_cast<int>(height() * devicePixelRatioF());
    const scene::Color& bg = scene_.background;
    glViewport(0, 0, w, h);
    glClearColor(bg.r, bg.g, bg.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // The lights are part of the programs' source: other lights, other programs.
    if (scene_.lights != programLights_) linkPrograms(lightingSource(scene_.lights));
    if (!programsLinked()) return;

    frameStats_ = {};
    updateBatches(scene::collectDrawItems(scene_));
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    cullBatches(setFrameUniforms(w, h));
    bindBatchBuffers();

    // Opaque objects first with depth writes, then blended ones far to near without them.
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glFrontFace(GL_CCW);
    glCullFace(GL_BACK);
    drawOpaque();
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    drawBlended();
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    if (current_) current_->shader->release();
    checkGlErrors("drawing the scene");
}

void SceneView::updateBatches(const std::vector<DrawItem>& items) {
    Batches* b = batches_.get();
    bool same = b && b->objects.size() == items.size() && b->cellWidth == scene_.font.cellWidth &&
                b->cellHeight == scene_.font.cellHeight && b->sharedVertices == shareVertices;
    for (std::size_t i = 0; same && i < items.size(); ++i)
        same = b->objects[i].drawsAsBefore(items[i]);
    // Equal objects draw alike even when they are new nodes (a scene built again the same): the
    // buffers hold no node, and picking reports the nodes of the frame's own draw items.
    if (!same) rebuildBatches(items);
}

void SceneView::rebuildBatches(const std::vector<DrawItem>& items) {
    ++batchBuilds_;
    auto b = std::make_unique<Batches>();
    b->cellWidth = scene_.font.cellWidth;
    b->cellHeight = scene_.font.cellHeight;
    b->sharedVertices = shareVertices;
    b->objects.resize(items.size());
    std::vector<std::shared_ptr<const scene::TriangleMesh>> sources(items.size());
    // Each tessellation's shared vertices, made once and kept while objects show it.
    std::map<const scene::TriangleMesh*, std::shared_ptr<const SharedVertices>> shared;
    auto sharedOf = [&](const std::shared_ptr<const scene::TriangleMesh>& mesh) -> const SharedVertices& {
        auto& slot = shared[mesh.get()];
        if (!slot) {
            auto before = shared_.find(mesh.get());
            slot = before != shared_.end() && before->second->mesh == mesh &&
                           before->second->shared == shareVertices
                       ? before->second
                       : std::make_shared<const SharedVertices>(mesh, shareVertices);
        }
        return *slot;
    };
    for (std::size_t i = 0; i < items.size(); ++i) {
        const scene::Node& n = *items[i].node;
        Batches::Object& o = b->objects[i];
        o.kind = n.kind();
        o.world = items[i].world;
        o.material = n.material;
        o.cube = n.cube;
        o.cylinder = n.cylinder;
        o.torus = n.torus;
        o.sphere = n.sphere;
        o.arrow = n.arrow;
        o.text = n.text;
        o.mesh = n.drawnMesh();
        o.blended = isBlended(n);
        sources[i] = geometry_.get(n, scene_.font);
        o.hasTriangles = sources[i] && !sources[i]->positions.empty();
        if (!o.hasTriangles) continue;
        if (o.blended) {
            b->blended.push_back(static_cast<int>(i));
            continue;
        }
        o.oneSided = sharedOf(sources[i]).closed && o.world.determinant3() > 0;
        auto group = std::find_if(b->groups.begin(), b->groups.end(), [&](const Batches::Group& g) {
            return g.material == n.material && g.oneSided == o.oneSided;
        });
        if (group == b->groups.end()) group = b->groups.insert(b->groups.end(), {n.material, o.oneSided, {}});
        group->objects.push_back(static_cast<int>(i));
    }

    std::stable_partition(b->groups.begin(), b->groups.end(),
                          [](const Batches::Group& g) { return !drawsLast(g.material); });

    // Equal opaque objects in one group (a copy drawn where its original stands): all but the last.
    for (const Batches::Group& g : b->groups) {
        std::set<std::pair<const scene::TriangleMesh*, std::string_view>> later;
        for (auto index = g.objects.rbegin(); index != g.objects.rend(); ++index) {
            Batches::Object& o = b->objects[*index];
            const std::string_view frame(reinterpret_cast<const char*>(o.world.m.data()), sizeof(o.world.m));
            o.drawnAgainLater = !later.emplace(sources[*index].get(), frame).second;
        }
    }

    // The flat texts' glyphs and colours.
    std::vector<std::string> texts;
    std::map<std::string, int> textSlot;
    for (std::size_t i = 0; i < items.size(); ++i) {
        Batches::Object& o = b->objects[i];
        if (o.kind != NodeKind::FlatText || !o.hasTriangles) continue;
        if (textSlot.emplace(o.text.text, int(texts.size())).second) texts.push_back(o.text.text);
        auto colour = std::find(b->textColours.begin(), b->textColours.end(), o.text.modulateColor);
        if (colour == b->textColours.end())
            colour = b->textColours.insert(b->textColours.end(), o.text.modulateColor);
        o.textColour = static_cast<float>(colour - b->textColours.begin());
    }
    SceneTextAtlas atlas;
    if (!texts.empty()) {
        GLint maxSize = 2048;
        glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
        atlas = makeSceneTextAtlas(texts, scene_.font, maxSize);
    }

    // Position, normal and texture coordinate of each vertex in the scene's frame, computed as the
    // shaders did from the object's matrix; the opaque groups' runs first, then the blended objects. A
    // flat text's vertices carry the number of its colour in place of the normal (which the text
    // program does not use), and its texture coordinates point into its cell of the atlas.
    std::vector<float> vertices;
    std::vector<std::uint32_t> indices;
    auto append = [&](int index) {
        Batches::Object& o = b->objects[index];
        const scene::TriangleMesh& src = *sources[index];
        const SharedVertices& kept = sharedOf(sources[index]);
        const QMatrix3x3 nm = toQt(o.world).normalMatrix();
        const auto base = static_cast<std::uint32_t>(vertices.size() / 8);
        o.lo = o.hi = o.world.transformPoint(src.positions.front());
        for (std::uint32_t v : kept.kept) {
            const scene::Vec3 p = o.world.transformPoint(src.positions[v]);
            const scene::Vec3& n = src.normals[v];
            const scene::Vec2& t = src.uvs[v];
            vertices.insert(vertices.end(), {p.x, p.y, p.z, nm(0, 0) * n.x + nm(0, 1) * n.y + nm(0, 2) * n.z,
                                             nm(1, 0) * n.x + nm(1, 1) * n.y + nm(1, 2) * n.z,
                                             nm(2, 0) * n.x + nm(2, 1) * n.y + nm(2, 2) * n.z, t.x, t.y});
            o.lo = {std::min(o.lo.x, p.x), std::min(o.lo.y, p.y), std::min(o.lo.z, p.z)};
            o.hi = {std::max(o.hi.x, p.x), std::max(o.hi.y, p.y), std::max(o.hi.z, p.z)};
        }
        if (o.kind == NodeKind::FlatText) {
            const auto cell = atlas.at.find(o.text.text);
            if (cell == atlas.at.end()) {
                o.hasTriangles = false; // no room for its glyphs
            } else {
                const QRect& r = cell->second;
                const float aw = static_cast<float>(atlas.image.width());
                const float ah = static_cast<float>(atlas.image.height());
                // The atlas is uploaded bottom row first, as each text's own picture was.
                const float left = static_cast<float>(r.x()),
                            bottom = ah - static_cast<float>(r.bottom() + 1);
                for (std::size_t v = base * 8; v < vertices.size(); v += 8) {
                    vertices[v + 3] = o.textColour;
                    vertices[v + 4] = vertices[v + 5] = 0;
                    vertices[v + 6] = (left + vertices[v + 6] * static_cast<float>(r.width())) / aw;
                    vertices[v + 7] = (bottom + vertices[v + 7] * static_cast<float>(r.height())) / ah;
                }
            }
        }
        o.range.first = static_cast<GLsizei>(indices.size());
        o.range.count = static_cast<GLsizei>(kept.indices.size());
        if (o.range.count == 0) o.hasTriangles = false; // none with an area
        for (std::uint32_t i : kept.indices)
            indices.push_back(base + i);
        if (o.kind == NodeKind::FlatText) {
            o.textIndices = static_cast<int>(b->textIndexData.size());
            b->textIndexData.insert(b->textIndexData.end(), indices.end() - o.range.count, indices.end());
        }
        scene::Vec3 lo, hi;
        src.bounds(lo, hi);
        o.centre = o.world.transformPoint((lo + hi) * 0.5f);
    };
    for (const Batches::Group& g : b->groups)
        for (int index : g.objects)
            append(index);
    for (int index : b->blended)
        append(index);

    if (!indices.empty()) {
        b->vertices.create();
        b->vertices.bind();
        b->vertices.allocate(vertices.data(), static_cast<int>(vertices.size() * sizeof(float)));
        b->indices.create();
        b->indices.bind();
        b->indices.allocate(indices.data(), static_cast<int>(indices.size() * sizeof(std::uint32_t)));
        b->vertices.release();
    }
    if (!atlas.image.isNull()) {
        b->textAtlas =
            std::make_unique<QOpenGLTexture>(atlas.image.mirrored(), QOpenGLTexture::DontGenerateMipMaps);
        b->textAtlas->setMinificationFilter(QOpenGLTexture::Linear);
        b->textAtlas->setMagnificationFilter(QOpenGLTexture::Linear);
        b->textAtlas->setWrapMode(QOpenGLTexture::ClampToEdge);
        b->frameTextIndices.setUsagePattern(QOpenGLBuffer::StreamDraw);
        b->frameTextIndices.create();
    }
    batches_ = std::move(b);
    shared_ = std::move(shared);
    vertexCount_ = vertices.size() / 8;
    triangleCount_ = indices.size() / 3;

    // Pictures and texts no object shows any more are let go.
    std::erase_if(textures_, [&](const auto& e) {
        return std::none_of(batches_->objects.begin(), batches_->objects.end(),
                            [&](const Batches::Object& o) { return o.material.texture.get() == e.first; });
    });
    // The tessellations of objects that left the scene are made again if they come back.
    if (geometry_.size() > 2 * batches_->objects.size() + 256) geometry_.clear();
}

void SceneView::cullBatches(const Mat4& viewProj) {
    for (Batches::Object& o : batches_->objects)
        o.inView = o.hasTriangles && (drawEachObject || !outsideView(viewProj, o.lo, o.hi));
}

void SceneView::bindBatchBuffers() {
    if (!batches_->vertices.isCreated()) return;
    batches_->vertices.bind();
    batches_->indices.bind();
    const int stride = 8 * sizeof(float);
    // Attribute arrays belong to the context, not to a program: every program reads them at the same
    // locations.
    QOpenGLShaderProgram& any = *programs_.front().shader;
    any.enableAttributeArray(0);
    any.enableAttributeArray(1);
    any.enableAttributeArray(2);
    any.setAttributeBuffer(0, GL_FLOAT, 0, 3, stride);
    any.setAttributeBuffer(1, GL_FLOAT, 3 * sizeof(float), 3, stride);
    any.setAttributeBuffer(2, GL_FLOAT, 6 * sizeof(float), 2, stride);
}

void SceneView::drawRanges(const std::vector<Range>& ranges) {
    if (ranges.empty()) return;
    if (ranges.size() > 1 && multiDrawElements_) {
        ++frameStats_.drawCalls;
        std::vector<GLsizei> counts(ranges.size());
        std::vector<const void*> offsets(ranges.size());
        for (std::size_t i = 0; i < ranges.size(); ++i) {
            counts[i] = ranges[i].count;
            frameStats_.triangles += ranges[i].count / 3;
            offsets[i] =
                reinterpret_cast<const void*>(std::uintptr_t(ranges[i].first) * sizeof(std::uint32_t));
        }
        multiDrawElements_(GL_TRIANGLES, counts.data(), GL_UNSIGNED_INT, offsets.data(),
                           static_cast<GLsizei>(ranges.size()));
        return;
    }
    for (const Range& r : ranges)
        drawRange(r);
}

void SceneView::drawRange(const Range& r) {
    ++frameStats_.drawCalls;
    frameStats_.triangles += r.count / 3;
    glDrawElements(GL_TRIANGLES, r.count, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(std::uintptr_t(r.first) * sizeof(std::uint32_t)));
}

bool SceneView::programsLinked() const {
    return std::all_of(programs_.begin(), programs_.end(),
                       [](const Program& p) { return p.shader && p.shader->isLinked(); });
}

SceneView::Program& SceneView::use(Mode mode) {
    Program& p = programs_[static_cast<std::size_t>(mode)];
    if (current_ != &p) {
        p.shader->bind();
        current_ = &p;
    }
    return p;
}

void SceneView::setMaterial(const scene::Material& mat, QOpenGLTexture* tex) {
    Program& p = use(tex ? Mode::LitTextured : Mode::Lit);
    p.shader->setUniformValue(p.emission, toQt(mat.emission));
    p.shader->setUniformValue(p.ambient, toQt(mat.ambient));
    p.shader->setUniformValue(p.diffuse, toQt(mat.diffuse));
    if (tex) tex->bind(0);
}

void SceneView::drawOpaque() {
    Batches& b = *batches_;
    // The back faces of closed parts face away from any camera outside them and lie behind their front
    // faces: the renderer leaves them out instead of rasterising them only to fail the depth test (a
    // camera inside a solid part sees through it).
    int culling = -1;
    auto setCulling = [&](bool on) {
        if (int(on) == culling) return;
        on ? glEnable(GL_CULL_FACE) : glDisable(GL_CULL_FACE);
        culling = on;
    };
    if (drawEachObject) {
        for (const bool last : {false, true})
            for (const Batches::Object& o : b.objects) {
                if (!o.inView || o.blended || drawsLast(o.material) != last) continue;
                QOpenGLTexture* tex = o.material.texture ? texture(o.material.texture) : nullptr;
                setMaterial(o.material, tex);
                setCulling(cullBackFaces && o.oneSided);
                if (cullBackFaces && o.oneSided) frameStats_.oneSidedTriangles += o.range.count / 3;
                drawRange(o.range);
                if (tex) tex->release(0);
            }
        return;
    }
    // One material at a time (those drawn last at the end); the runs of objects in view that follow
    // each other are joined.
    for (const Batches::Group& g : b.groups) {
        b.runs.clear();
        for (int index : g.objects) {
            const Batches::Object& o = b.objects[index];
            if (!o.inView || o.drawnAgainLater) continue;
            if (!b.runs.empty() && b.runs.back().first + b.runs.back().count == o.range.first)
                b.runs.back().count += o.range.count;
            else
                b.runs.push_back(o.range);
        }
        if (b.runs.empty()) continue;
        QOpenGLTexture* tex = g.material.texture ? texture(g.material.texture) : nullptr;
        setMaterial(g.material, tex);
        const bool oneSided = cullBackFaces && g.oneSided;
        setCulling(oneSided);
        if (oneSided)
            for (const Range& r : b.runs)
                frameStats_.oneSidedTriangles += r.count / 3;
        drawRanges(b.runs);
        if (tex) tex->release(0);
    }
}

void SceneView::drawBlended() {
    Batches& b = *batches_;
    // Back to front by the distance of each object's centre from the camera.
    const Mat4 view = scene::viewMatrix(scene_.camera);
    struct Blended {
        float depth;
        const Batches::Object* object;
    };
    std::vector<Blended> order;
    for (int index : b.blended) {
        const Batches::Object& o = b.objects[index];
        if (o.inView) order.push_back({view.transformPoint(o.centre).z, &o});
    }
    std::stable_sort(order.begin(), order.end(),
                     [](const Blended& x, const Blended& y) { return x.depth < y.depth; });

    // Flat texts that follow each other in that order (with colours of one table of the text program)
    // are one draw: their indices, gathered in the order, go to the frame's own index buffer.
    constexpr int kColoursPerDraw = 16; // uTextColours
    struct Step {
        const Batches::Object* object = nullptr; // null: a run of texts
        Range texts;
        int colourBase = 0;
    };
    std::vector<Step> steps;
    std::vector<std::uint32_t>& textIndices = b.frameTextScratch;
    textIndices.clear();
    for (const Blended& x : order) {
        const Batches::Object& o = *x.object;
        if (o.kind != NodeKind::FlatText) {
            steps.push_back({&o, {}, 0});
            continue;
        }
        const int colour = static_cast<int>(o.textColour);
        const int base = colour / kColoursPerDraw * kColoursPerDraw;
        if (drawEachObject || steps.empty() || steps.back().object || steps.back().colourBase != base)
            steps.push_back({nullptr, {static_cast<GLsizei>(textIndices.size()), 0}, base});
        textIndices.insert(textIndices.end(), b.textIndexData.begin() + o.textIndices,
                           b.textIndexData.begin() + o.textIndices + o.range.count);
        steps.back().texts.count += o.range.count;
    }
    if (!textIndices.empty()) {
        b.frameTextIndices.bind();
        b.frameTextIndices.allocate(textIndices.data(),
                                    static_cast<int>(textIndices.size() * sizeof(std::uint32_t)));
        b.indices.bind();
    }

    for (const Step& step : steps) {
        if (!step.object) {
            Program& p = use(Mode::Text);
            QVector4D colours[kColoursPerDraw];
            for (int i = 0; i < kColoursPerDraw && step.colourBase + i < int(b.textColours.size()); ++i)
                colours[i] = toQt(b.textColours[std::size_t(step.colourBase + i)]);
            p.shader->setUniformValueArray(p.textColours, colours, kColoursPerDraw);
            p.shader->setUniformValue(p.textColourBase, static_cast<GLfloat>(step.colourBase));
            b.textAtlas->bind(0);
            b.frameTextIndices.bind();
            drawRange(step.texts);
            frameStats_.blendedTriangles += step.texts.count / 3;
            b.indices.bind();
            b.textAtlas->release(0);
            continue;
        }
        const Batches::Object& o = *step.object;
        QOpenGLTexture* tex = o.material.texture ? texture(o.material.texture) : nullptr;
        setMaterial(o.material, tex);
        drawRange(o.range);
        frameStats_.blendedTriangles += o.range.count / 3;
        if (tex) tex->release(0);
    }
}

void SceneView::drawIds() {
    Batches& b = *batches_;
    Program& p = use(Mode::Ids);
    for (std::size_t i = 0; i < b.objects.size(); ++i) {
        const Batches::Object& o = b.objects[i];
        if (!o.inView) continue;
        const auto id = static_cast<std::uint32_t>(i + 1);
        p.shader->setUniformValue(p.idColour, QVector4D((id & 0xFF) / 255.0f, ((id >> 8) & 0xFF) / 255.0f,
                                                        ((id >> 16) & 0xFF) / 255.0f, 1));
        drawRange(o.range);
    }
}

QOpenGLTexture* SceneView::texture(const std::shared_ptr<const scene::TextureImage>& image) {
    auto& slot = textures_[image.get()];
    if (!slot.image) {
        slot.image = image;
        QImage picture;
        picture.loadFromData(reinterpret_cast<const uchar*>(image->bytes.data()),
                             static_cast<int>(image->bytes.size()));
        if (picture.isNull()) {
            qWarning("Texture %s is not a readable picture", image->name.c_str());
        } else {
            // Texture coordinates count rows upwards: the picture's top row belongs at v = 1.
            slot.texture =
                std::make_unique<QOpenGLTexture>(picture.convertToFormat(QImage::Format_RGBA8888).mirrored());
            slot.texture->setMinificationFilter(QOpenGLTexture::Linear);
            slot.texture->setMagnificationFilter(QOpenGLTexture::Linear);
            slot.texture->setWrapMode(QOpenGLTexture::Repeat);
        }
    }
    return slot.texture.get();
}

const scene::Node* SceneView::objectAt(const QPoint& pos) {
    if (!isValid() || !programsLinked()) return nullptr;
    makeCurrent();
    const qreal ratio = devicePixelRatioF();
    const int w = std::max(1, static_cast<int>(width() * ratio));
    const int h = std::max(1, static_cast<int>(height() * ratio));
    QOpenGLFramebufferObject fbo(w, h, QOpenGLFramebufferObject::Depth);
    fbo.bind();
    glViewport(0, 0, w, h);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_DITHER); // object numbers must come back exactly
    frameStats_ = {};
    const std::vector<DrawItem> items = scene::collectDrawItems(scene_);
    updateBatches(items);
    cullBatches(setFrameUniforms(w, h));
    bindBatchBuffers();
    drawIds();
    if (current_) current_->shader->release();
    unsigned char rgba[4] = {0, 0, 0, 0};
    const int px = std::clamp(static_cast<int>(pos.x() * ratio), 0, w - 1);
    const int py = std::clamp(h - 1 - static_cast<int>(pos.y() * ratio), 0, h - 1);
    glReadPixels(px, py, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    fbo.release();
    checkGlErrors("picking");
    doneCurrent();
    const std::uint32_t index = rgba[0] | (rgba[1] << 8) | (rgba[2] << 16);
    return index >= 1 && index <= items.size() ? items[index - 1].pickTarget : nullptr;
}

void SceneView::mousePressEvent(QMouseEvent* event) {
    if (!ownNavigation) {
        event->accept(); // the view keeps the mouse until the release
        return;
    }
    last_ = event->position().toPoint();
    picked_ = objectAt(last_);
    emit objectPressed(picked_);
}

void SceneView::mouseMoveEvent(QMouseEvent* event) {
    if (!ownNavigation) {
        event->accept();
        return;
    }
    const QPoint p = event->position().toPoint();
    if (event->buttons() & Qt::LeftButton) {
        scene::orbitCamera(scene_.camera, static_cast<float>(last_.y() - p.y()),
                           static_cast<float>(last_.x() - p.x()));
        update();
    }
    last_ = p;
}

void SceneView::wheelEvent(QWheelEvent* event) {
    const int delta = event->angleDelta().y();
    if (delta == 0) return;
    if (wheelHandler) {
        wheelHandler(delta);
        event->accept();
        return;
    }
    // Turning the wheel towards the user (down) enlarges the view.
    scene_.camera.sceneScale = scene::stepSceneScale(scene_.camera.sceneScale, delta < 0);
    emit sceneScaleChanged(scene_.camera.sceneScale);
    update();
    event->accept();
}
