#pragma once

#include <span>

#include "texts/TextTable.h"

// Names shared by the interface text table, the language routines and the windows that read them.

// Text of a table row whose key a language routine composes when it runs (see LanguageRoutines.h).
// Rows are compared with it by address.
inline constexpr char kComposed[] = "<composed>";

// Interface texts of keys the program has beyond those of interfaceTextRows() (same row layout,
// assigned right after them by every routine).
std::span<const TextRow> addedInterfaceTextRows();

// Window classes whose keys the routines compose or other code reads by name.
inline constexpr const char* kMainWindow = "TForm00_Haupt";
inline constexpr const char* kChannelBoltWindow = "TForm02_SchieneSchraube";
inline constexpr const char* kConcreteWindow = "TForm03_Beton";
inline constexpr const char* kTensionReinforcementWindow = "TForm05_Zulagebewehrung";
inline constexpr const char* kEdgeReinforcementWindow = "TForm06_Randbewehrung";
inline constexpr const char* kLoadWindow = "TForm07_Belastung";
inline constexpr const char* kProjectTreeWindow = "TForm01_Projektverwaltung";
inline constexpr const char* kResultsWindow = "TFormErgebnis";
inline constexpr const char* kReportWindow = "TForm_FR";
