#pragma once

#include <string>

struct ProgramSettings;

// The program settings file "Qorvane.ini" in the program folder: language, visual style, hints,
// brand and approval-document variants and four folders. Folder values use "/" and end with it.

// The visual style of the defaults; also the style of a file whose [Skin] name is missing or empty.
inline constexpr const char* kDefaultStyleName = "Qorvane_Standard";

// Path of the settings file in a program folder (which ends with "/").
std::string settingsFilePath(const std::string& programFolder);

// The defaults: brand 1, approval variant 1, German, style 2 "Qorvane_Standard", hints on,
// the four folders below the program folder.
void SetDefaultSettings(ProgramSettings& settings, const std::string& programFolder);

// The update account of the build (section [Update]: Host, Port, User, Password).
void setDefaultUpdateAccount(ProgramSettings& settings);

// Writes the members into the file: each of our sections is replaced whole, in the order
// Language, Skin, Standard, SavePfad (keys in a fixed order); other sections, [Update] among
// them, stay as they are.
// Throws std::runtime_error when the file cannot be written (the old file then stays).
void WriteSettingsFile(const ProgramSettings& settings, const std::string& path);

// Reads every key into its member; a missing file, section or key, and a number that is not an
// integer, leave the member as it is; so does every key of a file larger than 1 MiB, which the
// program never writes (the next write replaces it). The style name is the exception: an existing file
// without a name in [Skin] reads as the default style (no style has an empty name). An existing file without
// the [Update] section gets it with the build's account, which the members then hold.
void ReadSettingsFile(ProgramSettings& settings, const std::string& path);

// The defaults, written to the file, [Update] included.
void WriteDefaultSettingsFile(ProgramSettings& settings, const std::string& programFolder);
