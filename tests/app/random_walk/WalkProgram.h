#pragma once

// The program as the walk drives it: the real App with its project storage in a program folder,
// and a host whose every box, file dialog and modal window is answered by the walk (never by the
// scripted host's default), recording what it showed.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../AppTestSupport.h"
#include "../ViewsApp.h"
#include "app/Form_00_Haupt.h"
#include "model/Document.h"
#include "platform/ui/Form.h"

namespace walk {

namespace fs = std::filesystem;

// A box the program showed: a message box with its buttons, a plain message (buttons 0) or an
// exception's message (exception true).
struct Box {
    std::string text;
    unsigned buttons = 0;
    bool exception = false;
    int language = 0; // the interface language when it was shown
};

struct WalkHost : StyleWatchingHost {
    // The walk's answer to a message box with these buttons.
    std::function<ui::ModalResult(const Box&)> onBox;
    // The walk's answer to a file dialog (save: a save dialog); nullopt cancels.
    std::function<std::optional<std::string>(bool save)> onFile;
    // The walk's handling of a window shown modally (results window, position dialogs, ...).
    std::function<ui::ModalResult(ui::Form&)> onModal;
    // Every box since the walk last took them.
    std::vector<Box> boxes;
    // The interface language the program shows now.
    std::function<int()> language;
    int languageNow() const { return language ? language() : 0; }

    ui::ModalResult messageBox(const std::string& text, const std::string& caption, ui::MessageIcon icon,
                               unsigned buttons) override {
        messages.push_back({text, caption, icon, buttons});
        boxes.push_back({text, buttons, false, languageNow()});
        return onBox ? onBox(boxes.back()) : ScriptedHost::messageBox(text, caption, icon, buttons);
    }
    void showMessage(const std::string& text) override {
        ScriptedHost::showMessage(text);
        boxes.push_back({text, 0, false, languageNow()});
    }
    void showException(const std::string& message) override {
        ScriptedHost::showException(message);
        boxes.push_back({message, 0, true, languageNow()});
    }
    ui::ModalResult showModal(ui::Form& form) override {
        if (!onModal) return ScriptedHost::showModal(form);
        modalForms.push_back(form.name());
        form.show();
        ui::ModalResult r = onModal(form);
        if (r == ui::ModalResult::None)
            r = form.modalResult() == ui::ModalResult::None ? ui::ModalResult::Cancel : form.modalResult();
        form.hide();
        return r;
    }
    std::optional<std::string> openFileName(const ui::FileDialogOptions& options) override {
        fileRequests.push_back({false, options});
        return onFile ? onFile(false) : std::nullopt;
    }
    std::optional<std::string> saveFileName(const ui::FileDialogOptions& options) override {
        fileRequests.push_back({true, options});
        return onFile ? onFile(true) : std::nullopt;
    }
};

// One run of the program in the walk's folder.
struct WalkProgram {
    WalkHost host;
    std::unique_ptr<App> app;
    // commandLine: the project files named to the program, opened at its start.
    explicit WalkProgram(const fs::path& folder, std::vector<std::string> commandLine = {}) {
        host.settingsPath = (folder / "Qorvane.ini").string();
        app = std::make_unique<App>(host);
        app->setProgramFolder(folder.string());
        app->setCommandLine(std::move(commandLine));
        // the 3D pack the program ships with, as the scene is built from it
        static const std::unique_ptr<scene::MemoryResourceSource> pack = generatedPack();
        app->setScenePack(*pack);
        host.language = [this] { return app ? app->settings().languageIndex : 0; };
        app->start();
        host.runPosted();
    }
    Document& m() { return app->model(); }
    TForm00_Haupt& main() { return app->mainWindow(); }
    ui::Form* window(const std::string& name) {
        for (ui::Form* w : app->windows())
            if (w->name() == name) return w;
        return nullptr;
    }
};

} // namespace walk
