#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "texts/TextStore.h"
#include "texts/TextTable.h"

struct ProjectInput;

// The four language routines: each writes its language's text into every key it knows, in the
// one fixed order of the tables, and leaves every other key as it is. They change texts only.

enum class Language : int32_t { German = 0, English = 1, Chinese = 2, French = 3 };

// The language of a language index, false for an index outside 0 to 3.
bool languageFromIndex(int32_t languageIndex, Language& out);

// A row's text in a language; kNotSet when the language leaves the key unchanged.
const char* rowText(const TextRow& row, Language language);

// Runs one language routine over the interface texts (and the report texts once they are part of
// the program), composes the keys built from others, then tells the store's listeners. Of the
// project it reads channelMaterial (the welded-rebar caption); firmaNom is the program's brand
// variant (which web-button hint).
void applyLanguageTexts(Language language, TextStore& store, const ProjectInput& input, int32_t firmaNom);

void ApplyGermanTexts(TextStore& store, const ProjectInput& input, int32_t firmaNom);
void ApplyEnglishTexts(TextStore& store, const ProjectInput& input, int32_t firmaNom);
void ApplyChineseTexts(TextStore& store, const ProjectInput& input, int32_t firmaNom);
void ApplyFrenchTexts(TextStore& store, const ProjectInput& input, int32_t firmaNom);

// Runs the routine of a language index; an index outside 0 to 3 runs none and returns false.
bool applyLanguageIndex(int32_t languageIndex, TextStore& store, const ProjectInput& input, int32_t firmaNom);

// ---- composed keys ----

// Caption of the welded-rebar option of the edge reinforcement panel: weldedRebarGradeText,
// followed by galvanisedSuffix when the channel is hot-dip galvanised (material 1).
std::string weldedRebarCaption(const TextStore& store, int32_t channelMaterial);
// Sets that caption in the store and tells the listeners (the material list's change handler).
void updateWeldedRebarCaption(TextStore& store, int32_t channelMaterial);

// Window title: titlePrefix, the program's file version, titleFileSeparator.
std::string composeWindowTitle(const TextStore& store, std::string_view fileVersion);

// Hint of the design-rule button: the CEN/TS text for rule 0, the TR 047 text otherwise.
std::string designRuleHint(const TextStore& store, int32_t designRule);

// Name of a new project's first position: positionColumnTitle followed by " 1".
std::string defaultPositionName(const TextStore& store);
