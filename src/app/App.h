#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "app/AppServices.h"
#include "app/ProgramSettings.h"
#include "app/ProgramSettingsFile.h"
#include "app/SessionState.h"
#include "platform/ui/Control.h"

struct Document;
struct ProductCatalog;
struct WindowName;
class DocumentView;
class TForm00_Haupt;
class TextStore;
class FormTextBinding;
class PanelContext;
class AppStorage;
class AppPanelServices;
class AppScene;
class AppUpdate;
class MainAccordion;
class DrawingPages;
class InputChangeAnswer;

namespace scene {
class ResourceSource;
}

class AppReportPanel;
namespace printdoc {
class DocumentOutput;
}

namespace ui {
class Form;
class Host;
class ScriptedHost;
} // namespace ui

// Owns the project model, the program's settings, the state of its run and every window, and wires the parts
// together: the adapters that bind the engine, the rules and the language steps to the windows live beside it
// in app/. Every window is created once, in start order, and lives as long as the App.
class App {
public:
    // Headless: answers come from a scripted host of the App's own (see scriptedHost()).
    App();
    // With the host that serves the person at the screen.
    explicit App(ui::Host& host);
    // The same over a product catalog of the caller's instead of the run's; it must outlive the App.
    App(ui::Host& host, const ProductCatalog& catalog);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    Document& model() { return *model_; }
    const Document& model() const { return *model_; }
    // The program's settings (the settings file's values) and the state of this run, beside the
    // document.
    ProgramSettings& settings() { return settings_; }
    const ProgramSettings& settings() const { return settings_; }
    SessionState& session() { return session_; }
    const SessionState& session() const { return session_; }

    // The language texts: the language routines write them, windows read them by name.
    TextStore& texts() { return *texts_; }

    ui::UiContext& ui() { return *ui_; }
    // What every input panel is handed: the controls' context, the model, the main window's
    // services and the rows the windows write themselves.
    PanelContext& panelContext() { return *panels_; }
    ui::Host& host() { return ui_->host(); }
    // The App's own scripted host (nullptr when it was given another).
    ui::ScriptedHost* scriptedHost() { return ownHost_.get(); }

    // The program folder of settings and data (see sys::programFolder); settable for tests.
    const std::string& programFolder() const { return programFolder_; }
    void setProgramFolder(const std::string& folder);

    // The parts built apart from the windows (database, drawings, 3D scene, update, links); each
    // defaults to a stand-in that does nothing until its part is wired in.
    AppServices& services() { return services_; }

    // The update server's check and window (the default updateWindow). The start-up's version check
    // runs once services().updateSource is set, which the program does with this.
    AppUpdate& update();

    // The 3D view's scene and its builder (wired into services().scene).
    AppScene& scene3D() { return *scene_; }
    // The 3D pack the scene is built from; it must outlive the App's use of it.
    void setScenePack(const scene::ResourceSource& pack);

    // The program's arguments (without the program name): project files to open at start.
    void setCommandLine(std::vector<std::string> args) { commandLine_ = std::move(args); }
    const std::vector<std::string>& commandLine() const { return commandLine_; }

    // Where the report window prints and writes PDF files (and measures its texts); until it is
    // given, a recording output that measures with fixed pitch.
    void setReportOutput(printdoc::DocumentOutput& output);
    printdoc::DocumentOutput& reportOutput() { return *reportOutput_; }
    // The project storage wired into the program.
    AppStorage& projectStorage() { return *storage_; }
    // The main window's accordion of the input panels.
    MainAccordion& accordion() { return *accordion_; }
    // The main window's drawing pages: the channel and bracket canvases and their refreshes.
    DrawingPages& drawingPages() { return *drawingPages_; }
    // The answer to every committed input change.
    InputChangeAnswer& inputChangeAnswer() { return *inputChangeAnswer_; }
    // The settings file in the program folder, read into and written from settings().
    ProgramSettingsFile& settingsFile() { return settingsFile_; }

    // Program start: the main window's creation handler, then the main window is shown, which
    // runs the start-up sequence. Once per App.
    void start();

    // Start-up: each input window docks into the accordion and the first rows that take its
    // defaults are written right after its dock.
    void dockInputPanels();

    // All windows in creation order; the first is the main window.
    const std::vector<ui::Form*>& windows() const { return order_; }
    TForm00_Haupt& mainWindow();

    // The window of that constant of model/WindowNames.h (nullptr: none).
    ui::Form* findWindow(const WindowName& window) const;
    // The view of the document that the window of that constant hands out (nullptr: there is no
    // such window or it shows no document values).
    const DocumentView* viewOf(const WindowName& window) const;
    // Every window that shows the document shows it (in start order).
    void ShowDocumentInEveryWindow();

    // The one window of that class.
    template <class T> T& window() {
        for (ui::Form* f : order_)
            if (auto* w = dynamic_cast<T*>(f)) return *w;
        throw std::bad_cast();
    }

private:
    void build(const ProductCatalog& catalog); // the part the constructors share
    void createWindows();
    // The main window gets the App; an input panel gets the panel context.
    // A window that shows the document (view()) joins the views by its name.
    template <class T, class... Owner> void create(Owner&... owner) {
        auto window = std::make_unique<T>(owner...);
        if constexpr (requires { window->view(); }) views_.emplace_back(window->name(), &window->view());
        windows_.push_back(std::move(window));
        order_.push_back(windows_.back().get());
        bindTexts(*windows_.back());
        bindChoices(*windows_.back());
    }
    // The window's captions and hints follow the text store (its class is "T" + its name).
    void bindTexts(ui::Form& form);
    // The model's panel choices follow the window's choice controls.
    void bindChoices(ui::Form& form);

    struct Defaults;
    std::unique_ptr<Defaults> defaults_;
    AppServices services_{};
    std::vector<std::string> commandLine_;
    std::unique_ptr<ui::ScriptedHost> ownHost_;
    std::unique_ptr<ui::UiContext> ui_;
    std::unique_ptr<Document> model_;
    ProgramSettings settings_;
    SessionState session_;
    std::unique_ptr<TextStore> texts_;
    std::unique_ptr<PanelContext> panels_;
    std::unique_ptr<MainAccordion> accordion_;   // built by the main window
    std::unique_ptr<DrawingPages> drawingPages_; // built by the main window
    std::unique_ptr<InputChangeAnswer> inputChangeAnswer_;
    std::unique_ptr<AppStorage> storage_; // the project database, wired into services_
    std::unique_ptr<AppPanelServices> panelServices_;
    std::unique_ptr<AppScene> scene_; // the 3D scene, wired into services_
    std::unique_ptr<AppReportPanel> reportPanel_;
    std::unique_ptr<printdoc::DocumentOutput> ownReportOutput_;
    printdoc::DocumentOutput* reportOutput_ = nullptr;
    std::string programFolder_;
    ProgramSettingsFile settingsFile_{settings_, programFolder_, session_};
    std::vector<std::unique_ptr<ui::Form>> windows_;
    std::vector<ui::Form*> order_;
    std::vector<std::pair<std::string, const DocumentView*>> views_;
    std::vector<std::unique_ptr<FormTextBinding>> textBindings_;
    // Tells the host the interface language whenever the texts change (ends before the store).
    struct HostLanguage;
    std::unique_ptr<HostLanguage> hostLanguage_;
};
