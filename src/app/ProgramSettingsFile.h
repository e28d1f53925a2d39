#pragma once

#include <string>

struct ProgramSettings;
struct SessionState;

// The program's settings file in the program folder (see app/SettingsFile.h) for the running
// program: its settings and folder, and the project file the session names. The App holds it.
class ProgramSettingsFile {
public:
    ProgramSettingsFile(ProgramSettings& settings, const std::string& programFolder, SessionState& session)
        : settings_(settings), programFolder_(programFolder), session_(session) {}

    // The defaults into the settings; no project file.
    void SetDefaultSettings();
    // The defaults written to the file; no project file.
    void WriteDefaultSettingsFile();
    void WriteSettingsFile();
    void ReadSettingsFile();

private:
    ProgramSettings& settings_;
    const std::string& programFolder_;
    SessionState& session_;
};
