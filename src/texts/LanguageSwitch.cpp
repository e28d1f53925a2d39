/*
 * Runs a language switch as one fixed sequence, alternating between the window's steps and the
 * text store, so that each step finds the results of those before it.
 */
#include "texts/LanguageSwitch.h"

#include <stdexcept>

#include "model/ProjectInput.h"

const char* languageFlagBitmap(int32_t languageIndex) {
    static constexpr const char* kFlags[] = {"DE_Flag", "EN_Flag", "CH_Flag", "FR_Flag"};
    if (languageIndex < 0 || languageIndex > 3) return nullptr;
    return kFlags[languageIndex];
}

void switchLanguage(int32_t languageIndex, ProgramLanguage program, const ProjectInput& input,
                    TextStore& store, LanguageSwitchSteps& steps) {
    Language language;
    if (!languageFromIndex(languageIndex, language))
        throw std::invalid_argument("language index out of range: " + std::to_string(languageIndex));
    steps.collapseInputPanels();
    steps.showLanguageFlag(languageFlagBitmap(languageIndex));
    // Writes through a reference into the program's own value, and before WriteSettingsFile, which
    // stores it.
    program.languageIndex = languageIndex;
    applyLanguageTexts(language, store, input, program.firmaNom);
    // Composed only after the routine has run, since its prefix and separator come from the store.
    program.windowTitle = composeWindowTitle(store, steps.fileVersion());
    steps.setMainCaption(program.windowTitle);
    steps.RefreshLanguageDependentItems();
    steps.WriteSettingsFile();
    steps.redrawChannelViews();
}
