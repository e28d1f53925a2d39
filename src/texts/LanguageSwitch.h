#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "texts/LanguageRoutines.h"
#include "texts/TextStore.h"

struct ProjectInput;

// The steps of a language switch that belong to the main window and its panels. The main window
// implements them; until a step's window exists, its implementation does nothing.
class LanguageSwitchSteps {
public:
    virtual ~LanguageSwitchSteps() = default;
    // Collapse the accordion panels CategoryPanel1 to CategoryPanel10, then expand CategoryPanel1.
    virtual void collapseInputPanels() = 0;
    // Make the flag bitmap of the picture pack ("DE_Flag", ...) the glyph of SpBtn_Lng.
    virtual void showLanguageFlag(std::string_view bitmapName) = 0;
    // The program's "FileVersion" string.
    virtual std::string fileVersion() = 0;
    // Make the composed window title the main window's caption.
    virtual void setMainCaption(const std::string& windowTitle) = 0;
    // Input checks, position tree column titles, design-rule hint, word lists of the panels.
    virtual void RefreshLanguageDependentItems() = 0;
    // Write the settings file (it stores the language index).
    virtual void WriteSettingsFile() = 0;
    // Redraw the channel views (their captions are language texts).
    virtual void redrawChannelViews() = 0;
};

// The program's values a language switch sets and reads beside the texts (the program holds them in
// its settings and the state of its run).
struct ProgramLanguage {
    int32_t& languageIndex;   // set to the new language (the settings file stores it)
    std::string& windowTitle; // set to the composed window title
    int32_t firmaNom;         // brand variant: which web-button hint the routine takes
};

// Flag bitmap of a language index ("DE_Flag", "EN_Flag", "CH_Flag", "FR_Flag"); nullptr outside 0..3.
const char* languageFlagBitmap(int32_t languageIndex);

// The switch to a language (the handlers of the language menu items), in this order: collapse
// the panels, show the flag, set the index, run the routine, build the window title and set the
// caption, refresh the language-dependent items, write the settings file, redraw the views.
// It sets the program's languageIndex and windowTitle.
// Choosing the language already shown runs the whole sequence again. An index outside 0 to 3
// is refused (std::invalid_argument) before any step runs.
void switchLanguage(int32_t languageIndex, ProgramLanguage program, const ProjectInput& input,
                    TextStore& store, LanguageSwitchSteps& steps);
