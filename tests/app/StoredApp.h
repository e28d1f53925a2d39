#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "AppTestSupport.h"

namespace {

namespace fs = std::filesystem;

// The program with its real project storage, in a program folder of its own.
struct StoredApp {
    fs::path folder;
    StyleWatchingHost host;
    std::unique_ptr<App> app;
    // commandLine: the project files named to the program; variants: a stand-in for the bracket
    // variant handler (the real one when null).
    explicit StoredApp(std::vector<std::string> commandLine = {}, BracketVariantHandler* variants = nullptr) {
        static int counter = 0;
        folder = fs::temp_directory_path() /
                 ("qorvane_storage_app_" + std::to_string(::getpid()) + "_" + std::to_string(++counter));
        fs::remove_all(folder);
        fs::create_directories(folder / "Projects");
        host.settingsPath = (folder / "Qorvane.ini").string();
        app = std::make_unique<App>(host);
        app->setProgramFolder(folder.string());
        app->setCommandLine(std::move(commandLine));
        if (variants) app->services().bracketVariants = variants;
        app->start();
        host.runPosted();
    }
    ~StoredApp() {
        app.reset();
        fs::remove_all(folder);
    }
    void click(const char* button) { app->mainWindow().get<ui::SpeedButton>(button).click(); }
    fs::path settingsPath() const { return folder / "Qorvane.ini"; }
};

} // namespace
