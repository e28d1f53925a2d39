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

#include "platform/scene/SceneNavigation.h"

using scene::Blending;
using scene::DrawItem;
using scene::Mat4;
using scene::NodeKind;

struct SceneView::GpuMesh {
    std::shared_ptr<const scene::TriangleMesh> source; // keeps the key alive while the buffers exist
    QOpenGLBuffer vertices{QOpenGLBuffer::VertexBuffer};
    QOpenGLBuffer indices{QOpenGLBuffer::IndexBuffer};
    int indexCount = 0;
    scene::Vec3 centre;
    bool used = false;
};

namespace {

const char* kVertexShader = R"(
attribute vec3 aPos;
attribute vec3 aNormal;
attribute vec2 aUv;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat3 uNormalMat;
varying vec3 vPos;
varying vec3 vNormal;
varying vec2 vUv;
void main() {
    vec4 world = uModel * vec4(aPos, 1.0);
    vPos = world.xyz;
    vNormal = uNormalMat * aNormal;
    vUv = aUv;
    gl_Position = uViewProj * world;
}
)";

// uMode: 0 lit surface, 1 flat text (the glyph texture's alpha tinted), 2 object numbers for picking.
const char* kFragmentShader = R"(
uniform int uMode;
uniform vec4 uEmission;
uniform vec4 uAmbient;
uniform vec4 uDiffuse;
uniform vec3 uEye;
uniform vec3 uLightPos[6];
uniform vec3 uLightColour[6];
uniform bool uTextured;
uniform sampler2D uTex;
uniform vec4 uIdColour;
varying vec3 vPos;
varying vec3 vNormal;
varying vec2 vUv;
void main() {
    if (uMode == 2) {
        gl_FragColor = uIdColour;
        return;
    }
    if (uMode == 1) {
        float a = texture2D(uTex, vUv).a * uDiffuse.a;
        if (a < 0.02) discard;
        gl_FragColor = vec4(uDiffuse.rgb, a);
        return;
    }
    vec3 n = normalize(vNormal);
    if (dot(n, uEye - vPos) < 0.0) n = -n; // both sides lit, like an open cube seen from inside
    vec3 colour = uEmission.rgb + uAmbient.rgb * 0.2;
    for (int i = 0; i < 6; ++i) {
        vec3 l = normalize(uLightPos[i] - vPos);
        colour += uLightColour[i] * uDiffuse.rgb * max(dot(n, l), 0.0);
    }
    float alpha = uDiffuse.a;
    if (uTextured) {
        vec4 texel = texture2D(uTex, vUv);
        colour *= texel.rgb;
        alpha *= texel.a;
    }
    gl_FragColor = vec4(min(colour, vec3(1.0)), alpha);
}
)";

QMatrix4x4 toQt(const Mat4& m) {
    return QMatrix4x4(m.transposed().m.data()); // QMatrix4x4 takes rows
}

QVector4D toQt(const scene::Color& c) {
    return {c.r, c.g, c.b, c.a};
}

bool isBlended(const scene::Node& node) {
    return node.kind() == NodeKind::FlatText || node.material.blending == Blending::Transparency;
}

} // namespace

SceneView::SceneView(scene::Scene& scene, QWidget* parent) : QOpenGLWidget(parent), scene_(scene) {
    setFocusPolicy(Qt::ClickFocus);
}

SceneView::~SceneView() {
    if (!context()) return;
    makeCurrent();
    meshes_.clear();
    textures_.clear();
    texts_.clear();
    program_.reset();
    doneCurrent();
}

void SceneView::initializeGL() {
    initializeOpenGLFunctions();
    program_ = std::make_unique<QOpenGLShaderProgram>();
    program_->addShaderFromSourceCode(QOpenGLShader::Vertex, kVertexShader);
    program_->addShaderFromSourceCode(QOpenGLShader::Fragment, kFragmentShader);
    program_->bindAttributeLocation("aPos", 0);
    program_->bindAttributeLocation("aNormal", 1);
    program_->bindAttributeLocation("aUv", 2);
    if (!program_->link()) qWarning() << "scene shaders:" << program_->log();
    // Looked up once: a look-up by name in every draw call costs more than the call itself.
    uniforms_.model = program_->uniformLocation("uModel");
    uniforms_.normalMat = program_->uniformLocation("uNormalMat");
    uniforms_.mode = program_->uniformLocation("uMode");
    uniforms_.idColour = program_->uniformLocation("uIdColour");
    uniforms_.diffuse = program_->uniformLocation("uDiffuse");
    uniforms_.emission = program_->uniformLocation("uEmission");
    uniforms_.ambient = program_->uniformLocation("uAmbient");
    uniforms_.textured = program_->uniformLocation("uTextured");
    checkGlErrors("initialise");
}

void SceneView::checkGlErrors(const char* where) {
    for (GLenum e = glGetError(); e != GL_NO_ERROR; e = glGetError()) {
        ++glErrors_;
        qWarning("OpenGL error 0x%x while %s", e, where);
    }
}

void SceneView::setFrameUniforms(int w, int h) {
    const scene::Camera& cam = scene_.camera;
    program_->setUniformValue("uViewProj", toQt(scene::projectionMatrix(cam, w, h) * scene::viewMatrix(cam)));
    program_->setUniformValue("uEye", QVector3D(cam.position.x, cam.position.y, cam.position.z));
    QVector3D pos[6], colour[6];
    for (std::size_t i = 0; i < 6 && i < scene_.lights.size(); ++i) {
        const scene::Light& l = scene_.lights[i];
        pos[i] = {l.position.x, l.position.y, l.position.z};
        if (l.enabled) colour[i] = {l.diffuse.r, l.diffuse.g, l.diffuse.b};
    }
    program_->setUniformValueArray("uLightPos", pos, 6);
    program_->setUniformValueArray("uLightColour", colour, 6);
    program_->setUniformValue("uTex", 0);
}

void SceneView::paintGL() {
    const int w = static_cast<int>(width() * devicePixelRatioF());
    const int h = static_cast<int>(height() * devicePixelRatioF());
    const scene::Color& bg = scene_.background;
    glViewport(0, 0, w, h);
    glClearColor(bg.r, bg.g, bg.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (!program_ || !program_->isLinked()) return;

    for (auto& [key, m] : meshes_)
        m->used = false;
    for (auto& [key, t] : textures_)
        t.used = false;
    for (auto& [key, t] : texts_)
        t.used = false;

    const std::vector<DrawItem> items = scene::collectDrawItems(scene_);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    program_->bind();
    setFrameUniforms(w, h);

    // Opaque objects first with depth writes, then blended ones far to near without them.
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    drawItems(items, Mode::Lit, false);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    drawItems(items, Mode::Lit, true);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    program_->release();
    checkGlErrors("drawing the scene");
    pruneUnused();
}

void SceneView::drawItems(const std::vector<DrawItem>& items, Mode pass, bool blended) {
    if (pass == Mode::Ids) {
        for (std::size_t i = 0; i < items.size(); ++i)
            drawItem(items[i], gpuMesh(*items[i].node), Mode::Ids, static_cast<std::uint32_t>(i + 1));
        return;
    }
    if (!blended) {
        for (const DrawItem& item : items)
            if (!isBlended(*item.node)) drawItem(item, gpuMesh(*item.node), Mode::Lit, 0);
        return;
    }
    // Back to front by the distance of each object's centre from the camera.
    const Mat4 view = scene::viewMatrix(scene_.camera);
    struct Blended {
        float depth;
        const DrawItem* item;
        GpuMesh* mesh;
    };
    std::vector<Blended> order;
    for (const DrawItem& item : items) {
        if (!isBlended(*item.node)) continue;
        GpuMesh* mesh = gpuMesh(*item.node);
        if (!mesh) continue;
        const scene::Vec3 eye = view.transformPoint(item.world.transformPoint(mesh->centre));
        order.push_back({eye.z, &item, mesh});
    }
    std::stable_sort(order.begin(), order.end(),
                     [](const Blended& a, const Blended& b) { return a.depth < b.depth; });
    for (const Blended& b : order)
        drawItem(*b.item, b.mesh, b.item->node->kind() == NodeKind::FlatText ? Mode::Text : Mode::Lit, 0);
}

SceneView::GpuMesh* SceneView::gpuMesh(const scene::Node& node) {
    const std::shared_ptr<const scene::TriangleMesh> source = geometry_.get(node, scene_.font);
    if (!source) return nullptr;
    auto& slot = meshes_[source.get()];
    if (!slot) {
        slot = std::make_unique<GpuMesh>();
        slot->source = source;
        std::vector<float> data;
        data.reserve(source->positions.size() * 8);
        for (std::size_t i = 0; i < source->positions.size(); ++i) {
            const auto& p = source->positions[i];
            const auto& n = source->normals[i];
            const auto& t = source->uvs[i];
            data.insert(data.end(), {p.x, p.y, p.z, n.x, n.y, n.z, t.x, t.y});
        }
        slot->vertices.create();
        slot->vertices.bind();
        slot->vertices.allocate(data.data(), static_cast<int>(data.size() * sizeof(float)));
        slot->indices.create();
        slot->indices.bind();
        slot->indices.allocate(source->indices.data(),
                               static_cast<int>(source->indices.size() * sizeof(std::uint32_t)));
        slot->indexCount = static_cast<int>(source->indices.size());
        scene::Vec3 lo, hi;
        source->bounds(lo, hi);
        slot->centre = (lo + hi) * 0.5f;
    }
    slot->used = true;
    return slot.get();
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
    slot.used = true;
    return slot.texture.get();
}

QOpenGLTexture* SceneView::textTexture(const std::string& text) {
    auto& slot = texts_[text];
    if (!slot.texture) {
        // Twice the font's cell size in pixels, one cell per character, white glyphs on transparent.
        const scene::BitmapFont& font = scene_.font;
        const int cellW = std::max(1, static_cast<int>(font.cellWidth * 2));
        const int cellH = std::max(1, static_cast<int>(font.cellHeight * 2));
        const QList<uint> chars = QString::fromStdString(text).toUcs4();
        QImage image(std::max<int>(1, cellW * static_cast<int>(chars.size())), cellH,
                     QImage::Format_RGBA8888);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        QFont qfont(QString::fromStdString(font.family));
        qfont.setStyleHint(QFont::TypeWriter);
        qfont.setPixelSize(cellH * 7 / 8);
        painter.setFont(qfont);
        painter.setPen(Qt::white);
        for (int i = 0; i < static_cast<int>(chars.size()); ++i) {
            const uint c = chars[i];
            if (c < static_cast<uint>(font.firstChar) || c > static_cast<uint>(font.lastChar)) continue;
            painter.drawText(QRect(i * cellW, 0, cellW, cellH), Qt::AlignCenter,
                             QString::fromUcs4(reinterpret_cast<const char32_t*>(&c), 1));
        }
        painter.end();
        slot.texture = std::make_unique<QOpenGLTexture>(image.mirrored()); // top row at v = 1
        slot.texture->setMinificationFilter(QOpenGLTexture::Linear);
        slot.texture->setMagnificationFilter(QOpenGLTexture::Linear);
        slot.texture->setWrapMode(QOpenGLTexture::ClampToEdge);
    }
    slot.used = true;
    return slot.texture.get();
}

void SceneView::drawItem(const DrawItem& item, GpuMesh* mesh, Mode mode, std::uint32_t idColour) {
    if (!mesh) return;
    const scene::Material& mat = item.node->material;
    const QMatrix4x4 model = toQt(item.world);
    program_->setUniformValue(uniforms_.model, model);
    program_->setUniformValue(uniforms_.normalMat, model.normalMatrix());
    program_->setUniformValue(uniforms_.mode, mode == Mode::Lit ? 0 : mode == Mode::Text ? 1 : 2);
    QOpenGLTexture* tex = nullptr;
    if (mode == Mode::Ids) {
        program_->setUniformValue(uniforms_.idColour,
                                  QVector4D((idColour & 0xFF) / 255.0f, ((idColour >> 8) & 0xFF) / 255.0f,
                                            ((idColour >> 16) & 0xFF) / 255.0f, 1));
    } else if (mode == Mode::Text) {
        tex = textTexture(item.node->text.text);
        program_->setUniformValue(uniforms_.diffuse, toQt(item.node->text.modulateColor));
    } else {
        program_->setUniformValue(uniforms_.emission, toQt(mat.emission));
        program_->setUniformValue(uniforms_.ambient, toQt(mat.ambient));
        program_->setUniformValue(uniforms_.diffuse, toQt(mat.diffuse));
        if (mat.texture) tex = texture(mat.texture);
    }
    program_->setUniformValue(uniforms_.textured, tex != nullptr);
    if (tex) tex->bind(0);

    mesh->vertices.bind();
    mesh->indices.bind();
    const int stride = 8 * sizeof(float);
    program_->enableAttributeArray(0);
    program_->enableAttributeArray(1);
    program_->enableAttributeArray(2);
    program_->setAttributeBuffer(0, GL_FLOAT, 0, 3, stride);
    program_->setAttributeBuffer(1, GL_FLOAT, 3 * sizeof(float), 3, stride);
    program_->setAttributeBuffer(2, GL_FLOAT, 6 * sizeof(float), 2, stride);
    glDrawElements(GL_TRIANGLES, mesh->indexCount, GL_UNSIGNED_INT, nullptr);
    if (tex) tex->release(0);
}

void SceneView::pruneUnused() {
    std::erase_if(meshes_, [](const auto& e) { return !e.second->used; });
    std::erase_if(textures_, [](const auto& e) { return !e.second.used; });
    std::erase_if(texts_, [](const auto& e) { return !e.second.used; });
    // The tessellations of objects that left the scene are made again if they come back.
    if (geometry_.size() > 2 * meshes_.size() + 256) geometry_.clear();
}

const scene::Node* SceneView::objectAt(const QPoint& pos) {
    if (!isValid() || !program_ || !program_->isLinked()) return nullptr;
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
    const std::vector<DrawItem> items = scene::collectDrawItems(scene_);
    program_->bind();
    setFrameUniforms(w, h);
    drawItems(items, Mode::Ids, false);
    program_->release();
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
