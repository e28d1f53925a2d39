#pragma once

#include <string>

struct Document;
struct ProjectInput;

// Style: free functions that work on the Document they are given (see model/ProductTables.h).

// The windows touched by the project reset whose one-time dock flag it clears, so that they dock
// their group boxes into the accordion again.
enum class DockedWindow {
    ProjectTree,          // project tree window
    SchieneSchraube,      // TForm02_SchieneSchraube
    Beton,                // TForm03_Beton
    Bewehrung,            // TForm04_Bewehrung
    Zulagebewehrung,      // TForm05_Zulagebewehrung
    Randbewehrung,        // TForm06_Randbewehrung
    Belastung,            // TForm07_Belastung
    Ergebnis,             // TForm08_Ergebnis
    Konsolenabmessungen1, // TForm09_1_Konsolenabmessungen
    KonsolenBelastung1,   // TForm10_1_KonsolenBelastung
};
inline constexpr int kDockedWindowCount = 10;

// What the project reset writes into window controls, one call per control write. The window layer
// implements it; InitialiseProjectData calls it when given one (tests may pass nullptr).
class InitialStateControls {
public:
    virtual ~InitialStateControls() = default;
    // Height in pixels of CategoryPanel<panelNumber> (1..8) of the main window's accordion.
    virtual void setCategoryPanelHeight(int panelNumber, int heightPx) = 0;
    // Clears the isDocked flag of one input window.
    virtual void clearDocked(DockedWindow window) = 0;
    // Clears designPageRemoved of the report window.
    virtual void clearDesignPageRemoved() = 0;
    // Empties the date edit E_Datum of the project data window.
    virtual void clearProjectDate() = 0;
    // Writes today's date in the system's short date format into E_Datum.
    virtual void setProjectDateToToday() = 0;
    // Text of the channel length edit E_Lange of the channel and bolt panel.
    virtual void setChannelLengthText(const std::string& text) = 0;
};

// Accordion heights the reset gives CategoryPanel1..CategoryPanel8, in pixels.
inline constexpr int kInitialCategoryPanelHeights[8] = {210, 382, 374, 110, 210, 84, 624, 158};

// Puts the model into the state of a new project: every design input to its default, the state
// flags cleared, the values in force that a new project starts with taken from the product catalog,
// which it reads and never writes (StartCatalog, model/ProductCatalog.h). Leaves untouched: the
// result arrays (apart from designOkPerProfile), z4122ChannelEnabled, fireDesignEnabled,
// doubleSerratedBolts, anchorSpacingPerProfile, boltLength, the current characteristic values
// (apart from hefPerProfile, cMinPerProfile, gammaMsCa, gammaMsL and the active bolt factors) and
// the 3D state. Reads no file; cannot fail. `controls` may be null.
void InitialiseProjectData(Document& model, InitialStateControls* controls);

// The per-load input of the loads from `first` on (1: the first load) as a fresh start holds it.
void ResetLoadSlotsFrom(ProjectInput& input, size_t first);

// The bracket's dimensions, bolts and loads of a new position (the bracket variant aside), and the
// channel panel's bracket rows (serrated washer, bracket restraint).
void SetNewPositionBracketInputs(ProjectInput& input);

// Flags in alphaPFromExpertReport the profiles whose cracked k12 the raised set of maxKcrVEnabled
// lifts, for the channel material and Plus/fatigue state in force (none while the option is off).
// The k12 in force is chosen where the characteristic values are selected; the catalog keeps both.
void SetConcreteEdgeFactors(Document& model);
