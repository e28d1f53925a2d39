#include "texts/LanguageSwitch.h"

#include <stdexcept>

const char* languageFlagBitmap(int32_t languageIndex) {
    static constexpr const char* kFlags[] = {"DE_Flag", "EN_Flag", "CH_Flag", "FR_Flag"};
    if (languageIndex < 0 || languageIndex > 3) return nullptr;
    return kFlags[languageIndex];
}

void switchLanguage(int32_t languageIndex, LanguageState state, TextStore& store, LanguageSwitchSteps& steps) {
    Language language;
    if (!languageFromIndex(languageIndex, language))
        throw std::invalid_argument("language index out of range: " + std::to_string(languageIndex));
    steps.collapseInputPanels();
    steps.showLanguageFlag(languageFlagBitmap(languageIndex));
    state.languageIndex = languageIndex;
    applyLanguageTexts(language, store, state.inputs);
    state.windowTitle = composeWindowTitle(store, steps.fileVersion());
    steps.setMainCaption(state.windowTitle);
    steps.refreshLanguageDependentItems();
    steps.writeSettingsFile();
    steps.redrawChannelViews();
}

bool applyStoredLanguage(int32_t storedLanguageIndex, TextStore& store, TextInputs inputs) {
    return applyLanguageIndex(storedLanguageIndex, store, inputs);
}
