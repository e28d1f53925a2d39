#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "model/WindowNames.h"
#include "texts/TextTable.h"

// Names shared by the interface text table, the language routines and the windows that read them.

// Text of a table row whose key a language routine composes when it runs (see LanguageRoutines.h).
// Rows are compared with it by address.
inline constexpr char kComposed[] = "<composed>";

// Interface texts of keys the program has beyond those of interfaceTextRows() (same row layout,
// assigned right after them by every routine).
std::span<const TextRow> addedInterfaceTextRows();

// The text of an interface row in a language (0 German .. 3 French); kNotSet for a key no row has,
// a language outside 0 to 3 or a language that leaves the key unchanged.
const char* interfaceRowText(std::string_view window, std::string_view key, int32_t languageIndex);

// Window classes whose keys the routines compose or other code reads by name.
inline constexpr const char* kMainWindow = windows::kMain.className;
inline constexpr const char* kChannelBoltWindow = windows::kChannelBolt.className;
inline constexpr const char* kConcreteWindow = windows::kConcrete.className;
inline constexpr const char* kTensionReinforcementWindow = windows::kHangerReinforcement.className;
inline constexpr const char* kEdgeReinforcementWindow = windows::kEdgeReinforcement.className;
inline constexpr const char* kLoadWindow = windows::kLoads.className;
inline constexpr const char* kProjectTreeWindow = windows::kProjectTree.className;
inline constexpr const char* kResultsWindow = windows::kResults.className;
inline constexpr const char* kReportWindow = windows::kReport.className;
