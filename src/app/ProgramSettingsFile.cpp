#include "app/ProgramSettingsFile.h"

#include "app/ProgramSettings.h"
#include "app/SessionState.h"
#include "app/SettingsFile.h"

void ProgramSettingsFile::SetDefaults() {
    setDefaultSettings(settings_, programFolder_);
    session_.projectFilePath.clear();
}

void ProgramSettingsFile::WriteDefaults() {
    session_.projectFilePath.clear();
    writeDefaultSettingsFile(settings_, programFolder_);
}

void ProgramSettingsFile::Write() {
    writeSettingsFile(settings_, settingsFilePath(programFolder_));
}

void ProgramSettingsFile::Read() {
    readSettingsFile(settings_, settingsFilePath(programFolder_));
}
