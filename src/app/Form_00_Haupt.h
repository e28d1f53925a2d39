#pragma once

#include "platform/ui/Form.h"

class App;

// The main window.
class TForm00_Haupt : public ui::Form {
public:
    explicit TForm00_Haupt(App& app);

    App& app() { return app_; }

    // The settings file in the program folder (see app/SettingsFile.h).
    void SetDefaultSettings();
    void WriteDefaultSettingsFile();
    void WriteSettingsFile();
    void ReadSettingsFile();

private:
    App& app_;
};
