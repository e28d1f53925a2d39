/*
 * Fills the text store with one language and builds the texts that depend on other texts.
 * applyLanguageTexts runs the interface, added and report tables through applyRows, copies one
 * panel heading into a report slot and then notifies the listeners; the four named routines and
 * applyLanguageIndex all lead to it. The composing functions at the end read their parts back from
 * the store, so they give the language applied last and have to run after the tables.
 */
#include "texts/LanguageRoutines.h"

#include <stdexcept>
#include <string_view>

#include "model/ProjectInput.h"
#include "texts/InterfaceTexts.h"

namespace {

constexpr std::string_view kWebButton = "SpBtn_WWW";
constexpr std::string_view kWeldedRebarCaption = "RB_AngeschweistBeBlanko";
constexpr std::string_view kTensionReinforcementPanel = "CategoryPanel5";
constexpr int32_t kTensionReinforcementReportSlot = 1041;
constexpr int32_t kHotDipGalvanised = 1;

// A key whose text the routine builds from keys it has set before.
std::string composedText(const TextRow& row, const TextStore& store, const ProjectInput& input) {
    // The caption is built from keys already in the store, so their rows have to come before the
    // composed row; otherwise it would use the previous language's words, or none on the first
    // run.
    if (row.key == kWeldedRebarCaption) return weldedRebarCaption(store, input.channelMaterial);
    // A new composed row needs its own branch above. Without one the routine stops here, with the
    // earlier rows written and the listeners not told.
    throw std::logic_error(std::string("no composition for text key ") + row.window + "." + row.key);
}

void applyRows(std::span<const TextRow> rows, Language language, TextStore& store, const ProjectInput& input,
               int32_t firmaNom) {
    for (const TextRow& row : rows) {
        const char* text = rowText(row, language);
        // Skipping the write keeps whatever text the key already has, which may be that of the
        // language shown before.
        if (text == kNotSet) continue;
        // In these rows slot holds the brand variant, not a text slot. With firmaNom 2 only the
        // row of slot 2 is taken, and it is stored under slot 0, where a lookup by name finds it.
        // Storing each variant under its own slot would give the button several entries, and
        // applyWindowTexts, which ignores slots, would show the last.
        if (row.kind == TextKind::Hint && row.key == kWebButton &&
            std::string_view(row.window) == kMainWindow) {
            // One row per brand variant: only the current variant's text is assigned.
            if (row.slot == firmaNom) store.set(row.kind, row.window, row.key, 0, text);
            continue;
        }
        // This compares addresses, not characters: a row counts as composed only if it points to
        // the kComposed array itself.
        if (text == kComposed)
            store.set(row.kind, row.window, row.key, row.slot, composedText(row, store, input));
        else
            store.set(row.kind, row.window, row.key, row.slot, text);
    }
}

} // namespace

bool languageFromIndex(int32_t languageIndex, Language& out) {
    // The range is checked before the cast, and out stays untouched on failure, so callers may
    // read it only after true.
    if (languageIndex < 0 || languageIndex > 3) return false;
    out = static_cast<Language>(languageIndex);
    return true;
}

const char* rowText(const TextRow& row, Language language) {
    switch (language) {
    case Language::German:
        return row.de;
    case Language::English:
        return row.en;
    case Language::Chinese:
        return row.zh;
    case Language::French:
        return row.fr;
    }
    // Reached only by a value that is none of the four enumerators.
    return kNotSet;
}

// The tables run in this order, so a key found in two of them ends with the text of the later one.
// The heading copy needs the interface rows to be in the store already.
void applyLanguageTexts(Language language, TextStore& store, const ProjectInput& input, int32_t firmaNom) {
    applyRows(interfaceTextRows(), language, store, input, firmaNom);
    applyRows(addedInterfaceTextRows(), language, store, input, firmaNom);
    applyRows(reportTextRows(), language, store, input, firmaNom);
    // The report prints the tension reinforcement panel's heading: the same words as the panel.
    store.set(TextKind::ReportSlot, kReportWindow, "", kTensionReinforcementReportSlot,
              store.text(kMainWindow, kTensionReinforcementPanel));
    // set() notifies nobody, so listeners run once, when the whole language is in place.
    store.notifyChanged();
}

void ApplyGermanTexts(TextStore& store, const ProjectInput& input, int32_t firmaNom) {
    applyLanguageTexts(Language::German, store, input, firmaNom);
}
void ApplyEnglishTexts(TextStore& store, const ProjectInput& input, int32_t firmaNom) {
    applyLanguageTexts(Language::English, store, input, firmaNom);
}
void ApplyChineseTexts(TextStore& store, const ProjectInput& input, int32_t firmaNom) {
    applyLanguageTexts(Language::Chinese, store, input, firmaNom);
}
void ApplyFrenchTexts(TextStore& store, const ProjectInput& input, int32_t firmaNom) {
    applyLanguageTexts(Language::French, store, input, firmaNom);
}

bool applyLanguageIndex(int32_t languageIndex, TextStore& store, const ProjectInput& input,
                        int32_t firmaNom) {
    Language language;
    if (!languageFromIndex(languageIndex, language)) return false;
    applyLanguageTexts(language, store, input, firmaNom);
    return true;
}

std::string weldedRebarCaption(const TextStore& store, int32_t channelMaterial) {
    // Material 1 gives the grade text plus the suffix, any other value the grade text alone. A
    // part not yet set adds nothing.
    std::string caption = store.text(kEdgeReinforcementWindow, "weldedRebarGradeText");
    if (channelMaterial == kHotDipGalvanised) caption += store.text(kMainWindow, "galvanisedSuffix");
    return caption;
}

void updateWeldedRebarCaption(TextStore& store, int32_t channelMaterial) {
    store.set(TextKind::Caption, kEdgeReinforcementWindow, kWeldedRebarCaption, 0,
              weldedRebarCaption(store, channelMaterial));
    store.notifyChanged();
}

std::string composeWindowTitle(const TextStore& store, std::string_view fileVersion) {
    return store.text(kMainWindow, "titlePrefix") + std::string(fileVersion) +
           store.text(kMainWindow, "titleFileSeparator");
}

std::string designRuleHint(const TextStore& store, int32_t designRule) {
    return store.text(kMainWindow, designRule == 0 ? "hintDesignRuleCenTs" : "hintDesignRuleTr047");
}

std::string defaultPositionName(const TextStore& store) {
    return store.text(kProjectTreeWindow, "positionColumnTitle") + " 1";
}
