#pragma once

#include <filesystem>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/App.h"
#include "app/AppServices.h"
#include "app/Form_00_Haupt.h"
#include "app/Form_Update.h"
#include "model/Document.h"
#include "model/RulesMember.h"
#include "platform/ui/ScriptedHost.h"

// Stand-ins for the parts the main window hands work to: each call is recorded by name, in the
// order it came, into one shared log.
// The window of that name ("Form10_1_KonsolenBelastung"), as a table of cases names it.
// The per-profile values the design reads from the catalogue with the options in force, one line a
// profile, for comparing two programs' documents.
inline std::string valuesInForce(const Document& m) {
    // Floating-point values print with the stream's default of six significant digits, so two
    // documents that differ only beyond that give the same text.
    std::ostringstream o;
    // Profiles count from 1, and kProfileCount itself is included.
    for (int32_t q = 1; q <= kProfileCount; ++q) {
        const ProfileValuesInForce v = ValuesInForce(m.input, m.catalog, q);
        o << q << ": " << v.bCh << " " << v.hCh << " " << v.cMinNormal << " " << v.cMinFireOneSided << " "
          << v.cMinFireMultiSided << " " << v.cMin << "\n";
    }
    return o.str();
}

// An unknown name throws with the name in the message, so a misspelt entry in a table of cases
// stops its test instead of passing on a null window.
inline ui::Form& WindowNamed(App& app, const std::string& name) {
    for (ui::Form* w : app.windows())
        if (w->name() == name) return *w;
    throw std::invalid_argument("no window " + name);
}

// The calls in order of arrival. has() and count() compare the whole entry, arguments included:
// "insert Beton" is found, "Beton" alone is not. Clearing calls starts a new observation, as
// PanelFixture::markDrawing does.
struct CallLog {
    std::vector<std::string> calls;
    void add(std::string s) { calls.push_back(std::move(s)); }
    bool has(const std::string& s) const {
        for (const auto& c : calls)
            if (c == s) return true;
        return false;
    }
    int count(const std::string& s) const {
        int n = 0;
        for (const auto& c : calls)
            n += c == s;
        return n;
    }
};

// Without a default label a compiler can warn when a new StartupRow has no name here; "?" is
// returned for a value outside the cases.
inline const char* rowName(StartupRow r) {
    switch (r) {
    case StartupRow::ProjectData:
        return "ProjectData";
    case StartupRow::Position:
        return "Position";
    case StartupRow::SchieneSchraube:
        return "SchieneSchraube";
    case StartupRow::Beton:
        return "Beton";
    case StartupRow::Bewehrung:
        return "Bewehrung";
    case StartupRow::Zulagebewehrung:
        return "Zulagebewehrung";
    case StartupRow::Rbewehrung:
        return "Rbewehrung";
    case StartupRow::Belastung:
        return "Belastung";
    case StartupRow::BelastungDeltaX:
        return "BelastungDeltaX";
    case StartupRow::BelastungLastGrid:
        return "BelastungLastGrid";
    case StartupRow::Options:
        return "Options";
    }
    return "?";
}

// Keeps no data: apart from the exists flag, its methods only log. The log entry is made before a
// requested failure is thrown, so a failed attempt still shows up in the log.
struct RecordingStorage : ProjectStorage {
    explicit RecordingStorage(CallLog& l) : log(l) {}
    CallLog& log;
    // Set before the call that should fail; exists then keeps its old value, because the throw
    // comes before the assignment.
    bool failCreate = false;
    bool exists = false;
    void CreateWorkingDatabase() override {
        log.add("CreateWorkingDatabase");
        if (failCreate) throw std::runtime_error("working copy cannot be made");
        exists = true;
    }
    bool WorkingDatabaseExists() override { return exists; }
    void InsertStartupRow(StartupRow row) override { log.add(std::string("insert ") + rowName(row)); }
    void CloseConnection() override { log.add("CloseConnection"); }
    void OpenProjectFile(const std::string& path) override { log.add("open " + path); }
    void SelectLastPosition() override { log.add("SelectLastPosition"); }
    void ResetProjectData() override { log.add("ResetProjectData"); }
    void RebuildPositionTree() override { log.add("RebuildPositionTree"); }
    void ClearProjectDate() override { log.add("ClearProjectDate"); }
    void SetProjectDateToToday() override { log.add("SetProjectDateToToday"); }
    void DockProjectTree() override { log.add("DockProjectTree"); }
    void FocusPositionTree() override { log.add("FocusPositionTree"); }
    void RunBracketTableStep(int variant) override {
        log.add("table step " + std::to_string(variant));
        if (failTableStep) throw std::runtime_error("the project file cannot be written");
    }
    void StoreBracketVariant(int variant) override { log.add("store variant " + std::to_string(variant)); }
    // Makes each RunBracketTableStep throw after it has been logged, until the test resets it.
    bool failTableStep = false;
};

// The canvas entry carries its size, for example "ClearChannelCanvas 400x300"; the views log a
// bare name and ignore their input. PanelFixture::redrawn looks for "front".
struct RecordingDrawing : ChannelDrawing {
    explicit RecordingDrawing(CallLog& l) : log(l) {}
    CallLog& log;
    void ClearChannelCanvas(int w, int h) override {
        log.add("ClearChannelCanvas " + std::to_string(w) + "x" + std::to_string(h));
    }
    void DrawChannelFrontView(ViewInput&, float, float) override { log.add("front"); }
    void DrawChannelTopView(ViewInput&, float, float) override { log.add("top"); }
    void DrawChannelSection(ViewInput&, float, float) override { log.add("section"); }
    void DrawBracketViews(const drawing::BracketOutline&) override { log.add("bracket views"); }
};

struct RecordingScene : SceneBuilder {
    explicit RecordingScene(CallLog& l) : log(l) {}
    CallLog& log;
    void ClearScene() override { log.add("ClearScene"); }
    void BuildScene() override { log.add("BuildScene"); }
};

// Plays both the update window and the source of the version file, so both sides of an update
// check land in the same log. AppFixture::open registers it as the update window only.
struct RecordingUpdate : UpdateWindow, UpdateSource {
    explicit RecordingUpdate(CallLog& l) : log(l) {}
    CallLog& log;
    bool online = true;
    // Text that ReadServerVersion parses: the version on the first line, the build number on the
    // second.
    std::string versionFile;
    bool fetchFails = false;
    bool ConnectivityTest() override {
        log.add("ConnectivityTest");
        return online;
    }
    void ShowUpdate(const std::string& v, int server, int own) override {
        log.add("ShowUpdate " + v + " " + std::to_string(server) + " " + std::to_string(own));
    }
    void ShowCheckFailure(const std::string&) override { log.add("ShowCheckFailure"); }
    // The version file read as the update window reads it; the own build is the program's.
    bool ReadServerVersion(ServerVersion& read, std::string& failure) override {
        log.add("ReadServerVersion");
        // The two failures differ: a failed fetch throws, while a file without a usable build
        // number returns false with a text in failure and leaves read untouched.
        if (fetchFails) throw std::runtime_error("no connection to the update server");
        const std::vector<std::string> lines = splitLines(versionFile);
        int32_t build = 0;
        // The size is tested first, so lines[1] is read only when it exists.
        if (lines.size() < 2 || !parseBuildNumber(lines[1], build)) {
            failure = "setup_VIRN.ID: no build number";
            return false;
        }
        read.version = lines[0];
        read.serverBuild = build;
        // The own build comes from the program's version information; std::stoi throws if that
        // text does not begin with a number.
        read.ownBuild = std::stoi(GetVersionInfoValue("Comments"));
        return true;
    }
};

struct RecordingBracketVariants : BracketVariantHandler {
    explicit RecordingBracketVariants(CallLog& l) : log(l) {}
    CallLog& log;
    void ApplyBracketVariant(int variant) override { log.add("variant " + std::to_string(variant)); }
};

struct RecordingUrls : UrlOpener {
    explicit RecordingUrls(CallLog& l) : log(l) {}
    CallLog& log;
    void OpenUrl(const std::string& url) override { log.add("OpenUrl " + url); }
};

// A host that also notes, when a style is applied, whether the settings file exists then.
struct StyleWatchingHost : ui::ScriptedHost {
    std::string settingsPath;
    std::vector<bool> settingsExistedAtStyle;
    void applyStyle(const std::string& name) override {
        // Noted before the base class applies the style, one entry per call, so entry 0 belongs to
        // the first style applied.
        settingsExistedAtStyle.push_back(std::filesystem::exists(settingsPath));
        ScriptedHost::applyStyle(name);
    }
};

// A fresh App in a program folder of its own, with every part replaced by a recording stand-in.
struct AppFixture {
    std::filesystem::path folder;
    StyleWatchingHost host;
    std::unique_ptr<App> app;
    CallLog log;
    RecordingStorage storage{log};
    RecordingDrawing drawing{log};
    RecordingScene scene{log};
    RecordingUpdate update{log};
    RecordingUrls urls{log};
    RecordingBracketVariants bracketVariants{log};

    // Opens the App without starting it, which leaves room to set flags such as storage.failCreate
    // before start(). PanelFixture calls start() in its own constructor, so there such flags come
    // too late for the program start.
    AppFixture() { open(nullptr); }
    // The App over a product catalog of the test's own, which must outlive the fixture.
    explicit AppFixture(const ProductCatalog& catalog) { open(&catalog); }
    void open(const ProductCatalog* catalog) {
        static int counter = 0;
        // Process id and counter keep test processes running side by side, and several fixtures
        // within one process, apart: the third fixture of process 4711 gets a folder ending in
        // "_4711_3".
        folder = std::filesystem::temp_directory_path() /
                 ("qorvane_app_" + std::to_string(::getpid()) + "_" + std::to_string(++counter));
        // Process ids are reused, so a folder left behind by an earlier run is removed first.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "Projects");
        // Set before the App is built, so that a style applied as early as its constructor is
        // checked against the right path.
        host.settingsPath = (folder / "Qorvane.ini").string();
        app = catalog != nullptr ? std::make_unique<App>(host, *catalog) : std::make_unique<App>(host);
        app->setProgramFolder(folder.string());
        // The App gets plain pointers to members of this fixture, so the fixture must stay in
        // place while the App lives. Services not listed here are left alone; StateFixture, for
        // instance, sets the report itself.
        AppServices& s = app->services();
        s.storage = &storage;
        s.drawing = &drawing;
        s.scene = &scene;
        s.updateWindow = &update;
        s.urls = &urls;
        s.bracketVariants = &bracketVariants;
    }
    ~AppFixture() {
        app.reset();
        std::filesystem::remove_all(folder);
    }
    std::string settingsPath() const { return (folder / "Qorvane.ini").string(); }
    // Program start, with the splash call the show handler posts run as well.
    void start() {
        // The posted calls run only after start() has returned, because it is the start that
        // queues them.
        app->start();
        host.runPosted();
    }
};
