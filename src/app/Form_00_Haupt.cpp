#include "app/Form_00_Haupt.h"

#include "app/App.h"
#include "app/SettingsFile.h"
#include "model/ProjectModel.h"
#include "platform/ui/NumberEntry.h"

TForm00_Haupt::TForm00_Haupt(App& app) : ui::Form(app.ui(), "Form00_Haupt"), app_(app) {
    setCaption("Qorvane");
    setBounds(0, 0, 1280, 800);
    add<ui::ListBox>("LB_Feler_Meldungen"); // the input checks' message list
}

void TForm00_Haupt::SetDefaultSettings() {
    setDefaultSettings(app_.model(), app_.programFolder());
}

void TForm00_Haupt::WriteDefaultSettingsFile() {
    writeDefaultSettingsFile(app_.model(), app_.programFolder());
}

void TForm00_Haupt::WriteSettingsFile() {
    writeSettingsFile(app_.model(), settingsFilePath(app_.programFolder()));
}

void TForm00_Haupt::ReadSettingsFile() {
    readSettingsFile(app_.model(), settingsFilePath(app_.programFolder()));
}

void TForm00_Haupt::FilterNumericKey(const std::string& key, const std::string& text) {
    ProjectModel& m = app_.model();
    m.scratchText.clear();
    const std::u32string k = ui::toU32(key);
    m.scratchInt = (k.size() == 1 && !ui::numericKeyAccepted(k[0], text)) ? 1 : 0;
}

void TForm00_Haupt::NormaliseNumericText() {
    ProjectModel& m = app_.model();
    m.scratchText = ui::normaliseNumericText(m.scratchText, app_.ui().decimalSeparator());
}
