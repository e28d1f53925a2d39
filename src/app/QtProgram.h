#pragma once
// The program's App on the Qt backend, wired as the program runs it: the 3D pack, the report
// output, the URL opener, the renderer of every window. The program's main builds one after the
// start-up checks; the user-path tests build the same one, so what they drive is what a user gets.
// Header only: it joins app/ and qt/, which no library of either may do.

#include <QString>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/AppUpdate.h"
#include "app/DesktopUrlOpener.h"
#include "platform/net/ProcessLauncher.h"
#include "platform/ui/Host.h"
#include "qt/QtControlRenderer.h"
#include "qt/QtHost.h"
#include "qt/ReportOutput.h"
#include "qt/SceneResourcePack.h"

class QtProgram {
public:
    // `packFolder` holds Qorvane_Bib3D.rcc (ending with "/"); `commandLine` the program's
    // arguments (a project file to open).
    QtProgram(QtHost& host, const std::string& packFolder, std::vector<std::string> commandLine)
        : host_(host), scenePack_(QString::fromStdString(packFolder + "Qorvane_Bib3D.rcc")), app_(host),
          urls_(urlLauncher_,
                [&host](const std::string& cause) {
                    host.messageBox(cause, "Qorvane", ui::MessageIcon::Error, ui::mbOk);
                }),
          renderer_(app_.ui()) {
        // without the 3D pack the 3D view says what it misses
        app_.setScenePack(scenePack_);
        app_.services().updateSource = &app_.update();
        app_.services().urls = &urls_;
        app_.setReportOutput(reportOutput_);
        app_.setCommandLine(std::move(commandLine));
        host_.setRenderer(&renderer_);
        for (ui::Form* window : app_.windows())
            renderer_.adopt(*window);
    }
    ~QtProgram() { host_.setRenderer(nullptr); }
    QtProgram(const QtProgram&) = delete;
    QtProgram& operator=(const QtProgram&) = delete;

    // Shows the splash and the main window (the event loop does the rest).
    void start() { app_.start(); }

    App& app() { return app_; }
    QtControlRenderer& renderer() { return renderer_; }

private:
    QtHost& host_;
    SceneResourcePack scenePack_;
    App app_;
    net::SpawnLauncher urlLauncher_;
    DesktopUrlOpener urls_;
    QtDocumentOutput reportOutput_;
    QtControlRenderer renderer_;
};
