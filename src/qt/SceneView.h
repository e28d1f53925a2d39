#pragma once

#include <array>
#include <functional>

#include <QOpenGLFunctions>
#include <QOpenGLWidget>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/ScenePicking.h"
#include "platform/scene/Tessellation.h"

class QOpenGLShaderProgram;
class QOpenGLTexture;
class QOpenGLBuffer;

// Renders a scene graph with OpenGL: lit and textured objects first, then the blended ones (and the flat
// texts) from back to front. The objects' triangles are kept in buffers made again only when what the
// scene shows changes; objects outside the view are left out. On its own the view navigates itself: the left
// button orbits the camera around its target, the wheel steps the scene scale, every press picks the object
// under the pointer. A view that shows a window's 3D control leaves the mouse to that window's handlers.
class SceneView : public QOpenGLWidget, protected QOpenGLFunctions {
    Q_OBJECT
public:
    explicit SceneView(scene::Scene& scene, QWidget* parent = nullptr);
    ~SceneView() override;

    scene::Scene& scene() { return scene_; }
    // The object under the last mouse press (a copy reports itself), or null.
    const scene::Node* pickedObject() const { return picked_; }
    // The object drawn at the widget position, found by drawing object numbers off screen.
    const scene::Node* objectAt(const QPoint& pos);
    // OpenGL errors met while drawing since the view was made.
    int glErrorCount() const { return glErrors_; }
    // How often the objects' buffers were made: once per change of what the scene shows, never for a
    // camera move.
    int bufferBuilds() const { return batchBuilds_; }
    // Vertices in the objects' buffers: each one once for all the triangles of its object that meet
    // there.
    std::size_t bufferVertices() const { return vertexCount_; }
    // Triangles in the objects' buffers.
    std::size_t bufferTriangles() const { return triangleCount_; }
    // What the last frame (a picking frame too) handed to OpenGL: draw calls, triangles, the triangles
    // of them that were blended, and those drawn without their back faces (cullBackFaces).
    struct FrameStats {
        int drawCalls = 0;
        long long triangles = 0;
        long long blendedTriangles = 0;
        long long oneSidedTriangles = 0;
    };
    const FrameStats& lastFrame() const { return frameStats_; }
    // Draws every object on its own, in the scene's order and without leaving out those outside the
    // view: the plain way, for comparing pictures with the grouped drawing.
    bool drawEachObject = false;
    // Keeps each vertex of a tessellation once for the triangles that meet there (see bufferVertices)
    // and leaves out triangles without area; off, every vertex and triangle as the tessellation made
    // it: the plain way, for comparing pictures.
    bool shareVertices = true;
    // Leaves out the back faces of opaque parts whose triangles close round a solid and face out of it
    // all round: from outside the part they lie behind its front faces. Off, every face is drawn: the
    // plain way, for comparing pictures.
    bool cullBackFaces = true;
    // Takes the wheel's turns (wheel units) in place of the view's own scale step, when set.
    std::function<void(int delta)> wheelHandler;
    // Presses pick and drags orbit in the view itself; off, the mouse is left to the view's owner.
    bool ownNavigation = true;

signals:
    void objectPressed(const scene::Node* node);
    void sceneScaleChanged(float scale);

protected:
    void initializeGL() override;
    void paintGL() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    struct Batches;
    struct Range;
    struct SharedVertices;
    // The shader programs, in the order of programs_.
    enum class Mode { Lit, LitTextured, Text, Ids };
    struct Program {
        std::unique_ptr<QOpenGLShaderProgram> shader;
        // Uniform locations, looked up once (-1 where the program does not use the uniform).
        int viewProj = -1, eye = -1, tex = -1;
        int idColour = -1, diffuse = -1, emission = -1, ambient = -1, textColours = -1, textColourBase = -1;
    };

    // Brings the buffers in line with what the scene shows; a camera move alone keeps them.
    void updateBatches(const std::vector<scene::DrawItem>& items);
    void rebuildBatches(const std::vector<scene::DrawItem>& items);
    // Marks the objects inside the view volume of the given view-projection matrix.
    void cullBatches(const scene::Mat4& viewProj);
    void bindBatchBuffers();
    void drawOpaque();
    void drawBlended();
    void drawIds();
    void drawRanges(const std::vector<Range>& ranges);
    void drawRange(const Range& range);
    // Binds the program of `mode` unless it is bound already.
    Program& use(Mode mode);
    bool programsLinked() const;
    // Makes the four programs with the given lights' sum (see lightingSource) of the scene's lights.
    void linkPrograms(const std::string& lighting);
    // The lit program (textured when `tex` is set) with the material's colours.
    void setMaterial(const scene::Material& mat, QOpenGLTexture* tex);
    QOpenGLTexture* texture(const std::shared_ptr<const scene::TextureImage>& image);
    scene::Mat4 setFrameUniforms(int w, int h);
    void checkGlErrors(const char* where);

    scene::Scene& scene_;
    scene::GeometryCache geometry_;
    // The shared vertices of each tessellation drawn now.
    std::map<const scene::TriangleMesh*, std::shared_ptr<const SharedVertices>> shared_;
    std::size_t vertexCount_ = 0;
    std::size_t triangleCount_ = 0;
    std::array<Program, 4> programs_;
    Program* current_ = nullptr;              // the bound program while a frame is drawn
    std::vector<scene::Light> programLights_; // the lights the programs were made with
    // glMultiDrawElements where the context has it (desktop OpenGL), else null.
    void(QOPENGLF_APIENTRYP multiDrawElements_)(GLenum, const GLsizei*, GLenum, const void* const*,
                                                GLsizei) = nullptr;
    std::unique_ptr<Batches> batches_;
    int batchBuilds_ = 0;
    FrameStats frameStats_;
    struct CachedTexture {
        std::shared_ptr<const scene::TextureImage> image;
        std::unique_ptr<QOpenGLTexture> texture; // null when the bytes are no picture
    };
    std::map<const scene::TextureImage*, CachedTexture> textures_;
    const scene::Node* picked_ = nullptr;
    QPoint last_;
    int glErrors_ = 0;
};
