#pragma once

#include <functional>
#include <string>

#include "drawing/BracketViews.h"
#include "report/ProductLines.h"

struct Document;
struct ViewInput;

// What the main window hands on to the parts that are built apart from it: the project database,
// the drawings, the 3D scene builder, the bracket-variant switch, the update check and the
// opening of web addresses. Each is an interface the main window calls; the App wires the real
// parts in and tests put recording stand-ins in their place. Until a part is wired, its default
// does nothing (see App::services).

// The tables whose first row the start-up writes right after the dock that gives it its values.
enum class StartupRow {
    ProjectData,       // the one-row project-data table, right after the working copy is made
    Position,          // after the project tree docks
    SchieneSchraube,   // channel and bolt
    Beton,             // concrete
    Bewehrung,         // reinforcement
    Zulagebewehrung,   // hanger reinforcement
    Rbewehrung,        // edge reinforcement
    Belastung,         // loads: the panel row, then ...
    BelastungDeltaX,   // ... its load offsets, then ...
    BelastungLastGrid, // ... its load grid row
    Options,           // after the options window has read the model
};

// The project database as the start-up, the panel reset and the command line use it.
class ProjectStorage {
public:
    virtual ~ProjectStorage() = default;
    // Replaces the working copy "Project.qor1" in the projects folder with a new empty project
    // file and connects to it. Throws when it cannot be made.
    virtual void CreateWorkingDatabase() = 0;
    virtual bool WorkingDatabaseExists() = 0;
    // Writes the first row of a table into the open database.
    virtual void InsertStartupRow(StartupRow row) = 0;
    // Closes the connection after the start-up set-up.
    virtual void CloseConnection() = 0;
    // Opens a project file as the Open command does after its file dialog: the file becomes the
    // live database, the position's rows load into the panels and the model, and the loaded
    // position's bracket variant handler runs. The main window shows its covers around it.
    virtual void OpenProjectFile(const std::string& path) = 0;
    // The project tree window: its last position selected and focused; storedPositionKey follows.
    virtual void SelectLastPosition() = 0;
    // Project data window cleared with today's date, and the position grid down to one position.
    virtual void ResetProjectData() = 0;
    // The date edit of the project data window: emptied, or today's date in the short format.
    virtual void ClearProjectDate() = 0;
    virtual void SetProjectDateToToday() = 0;
    // The project tree window moves its tree panel into the first accordion panel (once).
    virtual void DockProjectTree() = 0;
    // The focused position of the tree selected, and the tree given the focus.
    virtual void FocusPositionTree() = 0;
    // Project tree rebuilt from the position grid.
    virtual void RebuildPositionTree() = 0;
    // The start of a user's change of bracket variant: the position stored under the variant it
    // leaves, so that nothing typed since the last store is lost when the new variant's rows load.
    virtual void StoreBeforeVariantChange() {}
    // The table step of the handler of bracket variant 1 to 3: a file without the variant's tables
    // gets them with the position's rows, a position without rows there gets its rows (both from
    // the panels as they stand), otherwise the position's stored rows are loaded.
    virtual void RunBracketTableStep(int /*variant*/) {}
    // The end of a bracket variant's handler: the variant written into the position's list row and
    // its position row, then the position stored.
    virtual void StoreBracketVariant(int /*variant*/) {}
};

// The 2D drawings on the main window's canvases.
class ChannelDrawing {
public:
    virtual ~ChannelDrawing() = default;
    // Paints the channel canvas white at the given size.
    virtual void ClearChannelCanvas(int width, int height) = 0;
    // Each view with its top-left origin in pixels, from the refresh's value copy of the model.
    virtual void DrawChannelFrontView(ViewInput& drawn, float left, float top) = 0;
    virtual void DrawChannelTopView(ViewInput& drawn, float left, float top) = 0;
    virtual void DrawChannelSection(ViewInput& drawn, float left, float top) = 0;
    // Runs `views` (calls of the three above) so that the texts they draw on the channel canvas keep
    // clear of each other and of every line and dot of the drawing (drawing::DrawPlaced).
    virtual void DrawPlaced(ViewInput& drawn, const std::function<void(ViewInput&)>& views) { views(drawn); }
    // The bracket views of the active variant (after the bracket analysis, whose compression-zone
    // outline the top view shows).
    virtual void DrawBracketViews(const drawing::BracketOutline& outline) = 0;
};

// Builds the 3D scene of the position.
class SceneBuilder {
public:
    virtual ~SceneBuilder() = default;
    virtual void ClearScene() = 0;
    virtual void BuildScene() = 0;
};

// The report window, as far as the project reset touches it.
class ReportWindow {
public:
    virtual ~ReportWindow() = default;
    // The report shows its design page again.
    virtual void ClearDesignPageRemoved() = 0;
    // The channel, bolt and effective-depth lines of the position as `m` holds it (the capacity
    // table's own copy of it).
    virtual ReportProductLines ProductLineTexts(const Document& m) {
        (void)m;
        return {};
    }
    // The report window, maximised and shown modally: it builds the report that reportForm and
    // `tableMode` (1: the capacity-table printout) select.
    virtual void ShowMaximisedModal(int32_t tableMode) { (void)tableMode; }
};

// Switches the position to a bracket variant (0 none, 1 to 3), docking its panels.
class BracketVariantHandler {
public:
    virtual ~BracketVariantHandler() = default;
    virtual void ApplyBracketVariant(int variant) = 0;
};

// What the start-up's update check reads: the update server's display version and build number
// (lines 1 and 2 of its version file) and the program's own build number.
struct ServerVersion {
    std::string version;
    int serverBuild = 0;
    int ownBuild = 0;
};

// Reads the versions from the update server. False, with the message for the user (naming the
// file and the cause), when the version file cannot be read or its build number is no number.
class UpdateSource {
public:
    virtual ~UpdateSource() = default;
    virtual bool ReadServerVersion(ServerVersion& read, std::string& failure) = 0;
};

// The update window and the connectivity test.
class UpdateWindow {
public:
    virtual ~UpdateWindow() = default;
    // True when the computer reaches the internet; otherwise the test has told the user.
    virtual bool ConnectivityTest() = 0;
    // Offers the newer version (shown modally).
    virtual void ShowUpdate(const std::string& serverVersion, int serverBuild, int ownBuild) = 0;
    // The update check failed.
    virtual void ShowCheckFailure(const std::string& message) = 0;
};

// Opens a web page or a mail address with the desktop's program for it.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual void OpenUrl(const std::string& url) = 0;
};

// The wiring: every pointer may be replaced; only updateSource may be null.
struct AppServices {
    ProjectStorage* storage;
    ReportWindow* report;
    ChannelDrawing* drawing;
    SceneBuilder* scene;
    BracketVariantHandler* bracketVariants;
    UpdateSource* updateSource; // null: no update check (no connection, no message)
    UpdateWindow* updateWindow;
    UrlOpener* urls;
};
