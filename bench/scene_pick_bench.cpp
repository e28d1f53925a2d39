// A press on a label of the 3D view until its input has the focus, on the started program with
// the Qt backend: the object read back from the view's picture, the channel panel opened (its
// input refresh and the scene rebuilt), the list of standard lengths focused. Needs a display with OpenGL
// (run it under xvfb-run: Mesa's software renderer); without one the case is skipped.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <cmath>
#include <fstream>
#include <memory>

#include "app/App.h"
#include "app/AppScene.h"
#include "app/Form_00_Haupt.h"
#include "app/Form_Video_Laden.h"
#include "panels/Form_02_SchieneSchraube.h"
#include "platform/scene/ScenePicking.h"
#include "qt/PicturePack.h"
#include "qt/QtCanvas.h"
#include "qt/QtControlRenderer.h"
#include "qt/QtHost.h"
#include "qt/SceneResourcePack.h"
#include "qt/SceneView.h"

namespace {

QApplication* GuiApp() {
    if (!qEnvironmentVariableIsSet("DISPLAY")) return nullptr;
    static int argc = 1;
    static char name[] = "scene_pick_bench";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "xcb");
    // left to the end of the process: its clean-up after the other statics' would crash
    static QApplication* app = new QApplication(argc, argv);
    return app;
}

class QuietHost : public QtHost {
public:
    int exceptions = 0;
    void showException(const std::string&) override { ++exceptions; }
};

// Where the middle of the channel length label lies in the view.
QPoint lengthLabelPoint(App& app, const QWidget& view) {
    const scene::Scene& scene = app.scene3D().scene();
    const scene::Node* text = scene.find(app.scene3D().state().railLengthLabel3D());
    if (!text) return {-1, -1};
    const scene::Vec3 middle = text->worldMatrix().transformPoint(
        {scene.font.cellWidth * float(scene::characterCount(text->text.text)) / 2, -scene.font.cellHeight / 2,
         0});
    const auto at = scene::screenPoint(scene.camera, view.width(), view.height(), middle);
    if (!at) return {-1, -1};
    return {static_cast<int>(std::floor(at->x)), static_cast<int>(std::floor(at->y))};
}

void BM_PressLabelToFocus(benchmark::State& state) {
    if (!GuiApp()) {
        state.SkipWithError("no display");
        return;
    }
    InstallQtImageCanvases();
    picturepack::load(QStringLiteral(QORVANE_BINARY_DIR "/src/app/Qorvane_Bib.rcc"));
    const SceneResourcePack pack(QStringLiteral(QORVANE_BINARY_DIR "/src/app/Qorvane_Bib3D.rcc"));
    QTemporaryDir dir;
    std::ofstream(dir.path().toStdString() + "/Qorvane.ini")
        << "[Language]\nLanguage=0\n[Skin]\nSkinN=2\nSkin=Qorvane_Standard\n[Standard]\nHintEnab=0\nFirma_"
           "Nom=1\n";
    QDir(dir.path()).mkpath(QStringLiteral("Projects"));
    QuietHost host;
    auto app = std::make_unique<App>(host);
    app->setProgramFolder(dir.path().toStdString());
    app->setScenePack(pack);
    auto renderer = std::make_unique<QtControlRenderer>(app->ui());
    host.setRenderer(renderer.get());
    app->start();
    QCoreApplication::processEvents();
    app->window<TForm_VideoLaden>().get<ui::Timer>("Timer_VideoLaden").tick();
    QCoreApplication::processEvents();
    TForm00_Haupt& main = app->mainWindow();
    auto& pages = main.get<ui::PageControl>("PageControl1");
    pages.setActivePageIndex(2);
    pages.OnChange(pages); // the user's change of page
    QCoreApplication::processEvents();
    auto* view = qobject_cast<SceneView*>(renderer->widget(main.get<ui::SceneViewer>("GLSceneViewer1")));
    if (!view) {
        state.SkipWithError("no OpenGL view");
        return;
    }
    ui::Control* edit = &app->window<TForm02_SchieneSchraube>().get<ui::ComboBox>("CB_Lange");
    for (auto _ : state) {
        state.PauseTiming();
        main.get<ui::CategoryPanel>("CategoryPanel2").collapse();
        main.get<ui::Edit>("E_FocusAus").setFocus();
        QCoreApplication::processEvents();
        const QPoint at = lengthLabelPoint(*app, *view);
        state.ResumeTiming();
        QMouseEvent press(QEvent::MouseButtonPress, at, view->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(view, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, view->mapToGlobal(at), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(view, &release);
        QCoreApplication::processEvents();
        if (app->ui().focused() != edit) {
            state.SkipWithError("the press did not focus the length list");
            break;
        }
    }
    renderer.reset();
    app.reset();
    picturepack::unload();
}
BENCHMARK(BM_PressLabelToFocus)->Unit(benchmark::kMillisecond);

} // namespace
