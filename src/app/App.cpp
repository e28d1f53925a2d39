// The App's construction and teardown. The project model, the text store and the panel context come
// first; then every window is created once, in start order, with its texts and choice rows bound.
// The report window, the project storage and the 3D scene are wired into the services; the other
// services stay stand-ins that do nothing until the program wires its own. At start-up the input
// panels dock into the accordion one by one, each followed by its first rows in the project
// database. At the end the windows go in reverse order, the main window last.
#include "app/App.h"

#include "app/AppBracketViews.h"
#include "app/AppPanelServices.h"
#include "app/AppReport.h"
#include "app/AppScene.h"
#include "app/AppStorage.h"
#include "app/AppUpdate.h"
#include "app/DrawingPages.h"
#include "app/Form_00_Haupt.h"
#include "app/Form_Hint.h"
#include "app/Form_Options.h"
#include "app/Form_ProgressBar.h"
#include "app/Form_Uber.h"
#include "app/Form_Update.h"
#include "app/Form_Video_Laden.h"
#include "app/InputChangeAnswer.h"
#include "app/MainAccordion.h"
#include "app/WindowTexts.h"
#include "drawing/ChannelViews.h"
#include "drawing/TextPlacement.h"
#include "model/Document.h"
#include "model/ViewInput.h"
#include "model/WindowNames.h"
#include "panels/Form_02_SchieneSchraube.h"
#include "panels/Form_03_Beton.h"
#include "panels/Form_04_Bewehrung.h"
#include "panels/Form_05_Zulagebewehrung.h"
#include "panels/Form_06_Randbewehrung.h"
#include "panels/Form_07_Belastung.h"
#include "panels/Form_08_Ergebnis.h"
#include "panels/Form_09_Konsolenabmessungen.h"
#include "panels/Form_10_KonsolenBelastung.h"
#include "panels/Form_Ergebnis.h"
#include "panels/PanelChoiceRows.h"
#include "panels/PanelContext.h"
#include "platform/printdoc/DocumentOutput.h"
#include "platform/sys/Folders.h"
#include "platform/ui/ScriptedHost.h"
#include "report/ReportWindow.h"
#include "storage/Form_01_Projektdaten.h"
#include "storage/Form_01_Projektverwaltung.h"
#include "storage/PositionDialogs.h"
#include "storage/StorageTexts.h"
#include "texts/FormTexts.h"
#include "texts/InterfaceTexts.h"
#include "texts/ModelTexts.h"
#include "texts/TextStore.h"

namespace {

// Stand-ins for the parts not wired in: each does nothing.
class NoStorage : public ProjectStorage {
public:
    void CreateWorkingDatabase() override {}
    bool WorkingDatabaseExists() override { return false; }
    void InsertStartupRow(StartupRow) override {}
    void CloseConnection() override {}
    void OpenProjectFile(const std::string&) override {}
    void SelectLastPosition() override {}
    void ResetProjectData() override {}
    void RebuildPositionTree() override {}
    void ClearProjectDate() override {}
    void SetProjectDateToToday() override {}
    void DockProjectTree() override {}
    void FocusPositionTree() override {}
};

// The report window of the App: the capacity table's product lines and its printout.
class AppReportWindow : public ReportWindow {
public:
    explicit AppReportWindow(App& app) : app_(app) {}
    // The report has no design page to bring back.
    void ClearDesignPageRemoved() override {}
    ReportProductLines ProductLineTexts(const Document& m) override {
        return app_.window<TForm_FR>().ProductLineTexts(m);
    }
    // The window fills the screen above the task bar when it becomes active.
    void ShowMaximisedModal(int32_t tableMode) override {
        TForm_FR& report = app_.window<TForm_FR>();
        report.reportTableMode = tableMode;
        showReportWindow(app_, report);
    }

private:
    App& app_;
};

// The channel views on the main window's channel canvas; the bracket views come with their drawings.
class CanvasDrawing : public ChannelDrawing {
public:
    explicit CanvasDrawing(App& app) : app_(app) {}
    void ClearChannelCanvas(int width, int height) override {
        drawing::ClearChannelCanvas(canvas(), width, height);
    }
    void DrawChannelFrontView(ViewInput& drawn, float left, float top) override {
        drawing::DrawChannelFrontView(canvas(), drawn, settings(), left, top);
    }
    void DrawChannelTopView(ViewInput& drawn, float left, float top) override {
        drawing::DrawChannelTopView(canvas(), drawn, settings(), left, top);
    }
    void DrawChannelSection(ViewInput& drawn, float left, float top) override {
        drawing::DrawChannelSection(canvas(), drawn, settings(), left, top);
    }
    void DrawPlaced(ViewInput& drawn, const std::function<void(ViewInput&)>& views) override {
        drawing::DrawPlaced(
            app_.drawingPages().ChannelCanvas(), drawn,
            [&](canvas::Canvas& c) {
                drawingOn_ = &c;
                views(drawn);
                drawingOn_ = nullptr;
            },
            &channelPlaces_);
    }
    void DrawBracketViews(const drawing::BracketOutline& outline) override {
        AppBracketViews target(app_.mainWindow());
        drawing::RefreshBracketViews(app_.model(), app_.mainWindow().drawingState(), target, settings(),
                                     outline);
    }

private:
    // the channel canvas, or the canvas standing in for it while its texts are placed
    canvas::Canvas& canvas() { return drawingOn_ ? *drawingOn_ : app_.drawingPages().ChannelCanvas(); }
    drawing::ViewSettings settings() {
        const PanelChoices& shown = app_.model().input.choices;
        return drawing::ViewSettings{app_.ui().decimalSeparator(), shown.plugStirrupsChecked == 1,
                                     shown.shearStirrupFormItem};
    }
    App& app_;
    canvas::Canvas* drawingOn_ = nullptr;
    // the places of the channel canvas's last texts: the steps of a load redraw the same views
    drawing::PlacementMemo channelPlaces_;
};

// The bracket menu's handlers of the main window.
class MainWindowBracketVariants : public BracketVariantHandler {
public:
    explicit MainWindowBracketVariants(App& app) : app_(app) {}
    void ApplyBracketVariant(int variant) override { app_.mainWindow().ApplyBracketVariant(variant); }

private:
    App& app_;
};

class NoUrls : public UrlOpener {
public:
    void OpenUrl(const std::string&) override {}
};

} // namespace

struct App::Defaults {
    explicit Defaults(App& app) : report(app), drawing(app), bracketVariants(app), update(app) {}
    NoStorage storage;
    AppReportWindow report;
    CanvasDrawing drawing;
    MainWindowBracketVariants bracketVariants;
    AppUpdate update; // the update check itself is wired by the program (see update())
    NoUrls urls;
};

// The message boxes' buttons and Qt's own dialogs follow the language the texts were last set in.
struct App::HostLanguage {
    explicit HostLanguage(App& app)
        : subscription(app.texts().subscribe([&app] {
              const TextStore& t = app.texts();
              app.host().setInterfaceLanguage(
                  app.settings().languageIndex,
                  {t.text(kMainWindow, "buttonOk"), t.text(kMainWindow, "buttonYes"),
                   t.text(kMainWindow, "buttonNo"), t.text(kMainWindow, "buttonCancel")});
              app.host().setNotANumberText(t.text(kMainWindow, "msgGridCellNotANumber"));
          })) {}
    TextStore::Subscription subscription;
};

App::App() : ownHost_(std::make_unique<ui::ScriptedHost>()), ui_(std::make_unique<ui::UiContext>(*ownHost_)) {
    build(StartCatalog());
}

App::App(ui::Host& host) : ui_(std::make_unique<ui::UiContext>(host)) {
    build(StartCatalog());
}

App::App(ui::Host& host, const ProductCatalog& catalog) : ui_(std::make_unique<ui::UiContext>(host)) {
    build(catalog);
}

void App::build(const ProductCatalog& catalog) {
    defaults_ = std::make_unique<Defaults>(*this);
    services_ = AppServices{&defaults_->storage,         &defaults_->report,
                            &defaults_->drawing,         nullptr,
                            &defaults_->bracketVariants, nullptr,
                            &defaults_->update,          &defaults_->urls};
    model_ = std::make_unique<Document>(catalog);
    texts_ = std::make_unique<TextStore>();
    panels_ = std::make_unique<PanelContext>(*ui_, *model_);
    panelServices_ = std::make_unique<AppPanelServices>(*this);
    panels_->setServices(*panelServices_);
    programFolder_ = sys::programFolder();
    ui_->setDecimalSeparator(sys::userDecimalSeparator());
    accordion_ = std::make_unique<MainAccordion>();
    drawingPages_ = std::make_unique<DrawingPages>(*this);
    inputChangeAnswer_ = std::make_unique<InputChangeAnswer>(*this);
    createWindows();
    attachModelTexts(*texts_, *model_);
    // the window title's parts follow the language
    texts_->attach(kMainWindow, "titlePrefix", 0, session_.titlePrefix);
    texts_->attach(kMainWindow, "titleFileSeparator", 0, session_.titleFileSeparator);
    attachWindowTexts(*texts_, *this);
    attachProjectTreeTexts(*texts_, window<TForm01_Projektverwaltung>());
    attachPositionDialogTexts(*texts_, window<TForm01_PositionHinzufugen>(), window<TForm01_EditPosition>(),
                              window<TForm01_PositionEntfernen>(), window<TForm01_Projektdaten>());
    wireReportWindow(*this, window<TForm_FR>());
    storage_ = std::make_unique<AppStorage>(*this);
    services_.storage = storage_.get();
    storage_->bindFileCommands();
    scene_ = std::make_unique<AppScene>(*this);
    services_.scene = scene_.get();
    mainWindow().ShowScene(&scene_->scene());
    hostLanguage_ = std::make_unique<HostLanguage>(*this);
}

AppUpdate& App::update() {
    return defaults_->update;
}

void App::setScenePack(const scene::ResourceSource& pack) {
    scene_->setPack(pack);
}

App::~App() {
    storage_.reset();
    mainWindow().ShowScene(nullptr);
    scene_.reset();
    textBindings_.clear();
    // later windows first: the main window, created first, goes last
    while (!windows_.empty())
        windows_.pop_back();
}

void App::setReportOutput(printdoc::DocumentOutput& output) {
    reportOutput_ = &output;
    window<TForm_FR>().setOutput(output);
}

void App::setProgramFolder(const std::string& folder) {
    programFolder_ = sys::withTrailingSlash(folder);
}

void App::bindTexts(ui::Form& form) {
    textBindings_.push_back(std::make_unique<FormTextBinding>(*texts_, "T" + form.name(), form));
}

void App::bindChoices(ui::Form& form) {
    bindChoiceRows(form, *model_);
}

TForm00_Haupt& App::mainWindow() {
    return static_cast<TForm00_Haupt&>(*order_.front());
}

ui::Form* App::findWindow(const WindowName& window) const {
    for (ui::Form* f : order_)
        if (f->name() == window.name) return f;
    return nullptr;
}

const DocumentView* App::viewOf(const WindowName& window) const {
    for (const auto& [name, view] : views_)
        if (name == window.name) return view;
    return nullptr;
}

void App::ShowDocumentInEveryWindow() {
    for (const auto& [name, view] : views_)
        view->Show(*model_);
}

// The windows in start order; each window joins this list with one line when it is built.
void App::createWindows() {
    create<TForm00_Haupt>(*this);
    create<TForm01_Projektverwaltung>(panels_->ui(), panels_->model());
    create<TForm02_SchieneSchraube>(*panels_);
    create<TForm03_Beton>(*panels_);
    create<TForm04_Bewehrung>(*panels_);
    create<TForm05_Zulagebewehrung>(*panels_);
    create<TForm06_Randbewehrung>(*panels_);
    create<TForm07_Belastung>(*panels_);
    // The report window: reads the other windows through the report panel, prints to the output.
    reportPanel_ = std::make_unique<AppReportPanel>(*this);
    ownReportOutput_ = std::make_unique<printdoc::RecordingDocumentOutput>();
    reportOutput_ = ownReportOutput_.get();
    windows_.push_back(std::make_unique<TForm_FR>(*ui_, *model_, *reportPanel_, *reportOutput_));
    order_.push_back(windows_.back().get());
    bindTexts(*windows_.back());
    create<TForm08_Ergebnis>(*panels_);
    create<TFormErgebnis>(*panels_);
    create<TFormHint>(*this);
    create<TFormProgressBar>(*this);
    create<TFormUber>(*this);
    create<TForm01_Projektdaten>(panels_->ui());
    create<TForm01_EditPosition>(panels_->ui());
    create<TForm01_PositionHinzufugen>(panels_->ui());
    create<TForm01_PositionEntfernen>(panels_->ui());
    create<TFormUpdate>(*this);
    create<TForm_VideoLaden>(*this);
    create<TForm09_1_Konsolenabmessungen>(*panels_);
    create<TForm09_2_Konsolenabmessungen>(*panels_);
    create<TForm09_3_Konsolenabmessungen>(*panels_);
    create<TForm10_1_KonsolenBelastung>(*panels_);
    create<TForm10_2_KonsolenBelastung>(*panels_);
    create<TForm10_3_KonsolenBelastung>(*panels_);
    create<TFormOptions>(*this);
}

void App::start() {
    TForm00_Haupt& main = mainWindow();
    main.FormCreate();
    main.show();
}

void App::dockInputPanels() {
    ProjectStorage& storage = *services_.storage;
    storage.DockProjectTree();
    storage.InsertStartupRow(StartupRow::Position);
    window<TForm02_SchieneSchraube>().DockIntoCategoryPanel();
    storage.InsertStartupRow(StartupRow::SchieneSchraube);
    window<TForm03_Beton>().DockIntoCategoryPanel();
    storage.InsertStartupRow(StartupRow::Beton);
    window<TForm04_Bewehrung>().DockIntoCategoryPanel();
    storage.InsertStartupRow(StartupRow::Bewehrung);
    window<TForm05_Zulagebewehrung>().DockIntoCategoryPanel();
    storage.InsertStartupRow(StartupRow::Zulagebewehrung);
    window<TForm06_Randbewehrung>().DockIntoCategoryPanel();
    storage.InsertStartupRow(StartupRow::Rbewehrung);
    window<TForm07_Belastung>().DockIntoCategoryPanel();
    storage.InsertStartupRow(StartupRow::Belastung);
    storage.InsertStartupRow(StartupRow::BelastungDeltaX);
    storage.InsertStartupRow(StartupRow::BelastungLastGrid);
    window<TFormOptions>().InitControls();
    storage.InsertStartupRow(StartupRow::Options);
    window<TForm08_Ergebnis>().DockIntoCategoryPanel();
    // the bracket windows dock only while their variant is active: none at start
    window<TForm09_1_Konsolenabmessungen>().DockIntoCategoryPanel();
    window<TForm10_1_KonsolenBelastung>().DockIntoCategoryPanel();
    window<TForm09_2_Konsolenabmessungen>().DockIntoCategoryPanel();
    window<TForm10_2_KonsolenBelastung>().DockIntoCategoryPanel();
    window<TForm09_3_Konsolenabmessungen>().DockIntoCategoryPanel();
    window<TForm10_3_KonsolenBelastung>().DockIntoCategoryPanel();
}
