#pragma once
// A position's 3D scene built from the generated pack and shown in a real OpenGL view, for the Qt
// suites that look at the scene's pictures.
#include <QtTest>

#include <memory>
#include <optional>
#include <string>

#include "model/Document.h"
#include "model/InitialState.h"
#include "platform/scene/SceneNavigation.h"
#include "qt/SceneResourcePack.h"
#include "qt/SceneView.h"
#include "scene3d/SceneBuilder.h"

struct ShownScene {
    SceneResourcePack pack{QStringLiteral(QORVANE_BINARY_DIR "/src/app/Qorvane_Bib3D.rcc")};
    std::unique_ptr<Document> model = std::make_unique<Document>();
    scene3d::ScenePanelState panels;
    scene3d::SceneState state;
    scene::Scene scene;
    std::unique_ptr<SceneView> view;
    ShownScene() {
        InitialiseProjectData(*model, nullptr);
        scene::setUpMainView(scene);
    }
    // Builds the scene again; a missing resource is warned about and returned.
    std::optional<std::string> rebuild() {
        auto message = scene3d::RebuildScene(*model, panels, pack, state, scene);
        if (message) qWarning("%s", message->c_str());
        return message;
    }
    // Opens the view (1024 x 700) the first time; false when it never comes on screen.
    bool ensureShown() {
        if (view) return true;
        view = std::make_unique<SceneView>(scene);
        view->resize(1024, 700);
        view->show();
        return QTest::qWaitForWindowExposed(view.get());
    }
};
