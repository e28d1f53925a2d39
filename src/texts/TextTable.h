#pragma once

#include <cstdint>
#include <span>

// The language tables: one row per text key, the four languages side by side.
// A null text means that language's routine does not set the key ("not set").

enum class TextKind : uint8_t {
    Caption,      // Caption / Text of a control, or a window's title when the control is the window
    Hint,         // Hint of a speed button
    MenuCaption,  // Caption of a menu item
    MainString,   // string member of the main window
    WindowString, // string member of another window
    ReportSlot,   // slot of the report window's reportTexts
    ResultSlot,   // slot of the results window's resultTexts
};

inline constexpr const char* kNotSet = nullptr;

struct TextRow {
    TextKind kind;
    const char* window; // window class, e.g. "TForm03_Beton"
    const char* key;    // control or member name, e.g. "L_Betongute"; empty for slots
    int32_t slot;       // slot number for ReportSlot / ResultSlot, otherwise 0
    const char* de;
    const char* en;
    const char* zh;
    const char* fr;
};

// Interface texts (main window, input panels, other windows), in the fixed assignment order.
std::span<const TextRow> interfaceTextRows();

// Report texts (reportTexts slots, footer notice lines, report toolbar hints), in assignment order.
std::span<const TextRow> reportTextRows();
