/*
 * Forwards each call to the free function of the same name, passing the settings and folder it
 * refers to; both default calls also clear the session's project path.
 */
#include "app/ProgramSettingsFile.h"

#include "app/ProgramSettings.h"
#include "app/SessionState.h"
#include "app/SettingsFile.h"

// The leading :: reaches the free function, which this member's name would otherwise hide.
void ProgramSettingsFile::SetDefaultSettings() {
    ::SetDefaultSettings(settings_, programFolder_);
    session_.projectFilePath.clear();
}

void ProgramSettingsFile::WriteDefaultSettingsFile() {
    session_.projectFilePath.clear();
    ::WriteDefaultSettingsFile(settings_, programFolder_);
}

void ProgramSettingsFile::WriteSettingsFile() {
    ::WriteSettingsFile(settings_, settingsFilePath(programFolder_));
}

void ProgramSettingsFile::ReadSettingsFile() {
    ::ReadSettingsFile(settings_, settingsFilePath(programFolder_));
}
