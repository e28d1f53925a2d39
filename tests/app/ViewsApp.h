#pragma once
// The program with its real drawings, 3D scene and storage, for the suites that work on its views.

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/App.h"
#include "app/Form_00_Haupt.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/scene/SceneResources.h"
#include "platform/ui/ScriptedHost.h"
#include "scene3d/MeshPack.h"

constexpr int kScenePage = 2;

// The program with its real drawings, 3D scene and storage, started in a program folder of its
// own (the canvases record, the scene is built without a display).
struct ViewsApp {
    std::filesystem::path folder;
    ui::ScriptedHost host;
    std::unique_ptr<App> app;
    explicit ViewsApp(const scene::ResourceSource* pack = nullptr) {
        static int counter = 0;
        folder = std::filesystem::temp_directory_path() /
                 ("qorvane_views_app_" + std::to_string(::getpid()) + "_" + std::to_string(++counter));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "Projects");
        app = std::make_unique<App>(host);
        app->setProgramFolder(folder.string());
        if (pack) app->setScenePack(*pack);
        app->start();
        host.runPosted();
    }
    ~ViewsApp() {
        app.reset();
        std::filesystem::remove_all(folder);
    }
    TForm00_Haupt& main() { return app->mainWindow(); }
    std::vector<std::string> canvasTexts() {
        std::vector<std::string> texts;
        auto& rec = dynamic_cast<canvas::RecordingCanvas&>(main().get<ui::Image>("Image1").canvas());
        for (const auto& call : rec.calls())
            if (call.op == "text") texts.push_back(call.text);
        return texts;
    }
    void showScenePage() {
        auto& pages = main().get<ui::PageControl>("PageControl1");
        pages.setActivePageIndex(kScenePage);
        pages.OnChange(pages); // the user's change of page
    }
};

inline bool contains(const std::vector<std::string>& texts, const std::string& t) {
    return std::find(texts.begin(), texts.end(), t) != texts.end();
}

// The generated 3D pack in memory, as the program's pack file holds it; `leaveOut` is missing.
inline std::unique_ptr<scene::MemoryResourceSource> generatedPack(const std::string& leaveOut = "") {
    auto pack = std::make_unique<scene::MemoryResourceSource>();
    for (const auto& [name, text] : scene3d::GenerateMeshes())
        if (name != leaveOut) pack->put(name, scene::ResourceKind::Mesh, text);
    for (const auto& [name, bytes] : scene3d::GeneratePictures())
        if (name != leaveOut) pack->put(name, scene::ResourceKind::Bitmap, bytes);
    return pack;
}
