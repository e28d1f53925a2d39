#pragma once

#include <string>

#include "platform/ui/Form.h"

class App;

// The main window.
class TForm00_Haupt : public ui::Form {
public:
    explicit TForm00_Haupt(App& app);

    App& app() { return app_; }

    // Number entry on the model's scratch members: the verdict of the decimal key filter for a
    // typed key and the edit's text goes to scratchInt (0 accept, 1 reject), scratchText is
    // emptied; the normaliser rewrites scratchText for the user's decimal separator.
    void FilterNumericKey(const std::string& key, const std::string& text);
    void NormaliseNumericText();

    // The settings file in the program folder (see app/SettingsFile.h).
    void SetDefaultSettings();
    void WriteDefaultSettingsFile();
    void WriteSettingsFile();
    void ReadSettingsFile();

private:
    App& app_;
};
