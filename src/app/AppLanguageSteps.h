#pragma once

#include <string>
#include <string_view>

#include "texts/LanguageSwitch.h"

class App;

// The steps of a language switch carried out on the App's windows, as far as those windows are
// built: a control that a window does not have yet is skipped.
class AppLanguageSteps : public LanguageSwitchSteps {
public:
    explicit AppLanguageSteps(App& app) : app_(app) {}

    // CategoryPanel1 to CategoryPanel10 of the main window collapse, then CategoryPanel1 expands.
    void collapseInputPanels() override;
    // The glyph of the main window's SpBtn_Lng.
    void showLanguageFlag(std::string_view bitmapName) override;
    std::string fileVersion() override;
    void setMainCaption(const std::string& windowTitle) override;
    // Input checks (the message list in the new language), the design-rule hint of SpBtn_BerRegel,
    // the word lists of the panels, each keeping its selected item; the loads panel applies its
    // arrangement again and renumbers its load names.
    void RefreshLanguageDependentItems() override;
    // The settings file in the program folder (it stores languageIndex).
    void WriteSettingsFile() override;
    // The input refresh of the main window.
    void redrawChannelViews() override;

private:
    App& app_;
};

// Start-up, after the settings file has been read: the routine of the stored languageIndex runs
// once (none for an index outside 0 to 3), then SpBtn_BerRegel gets its design-rule hint and the
// window title is built and made the main window's caption. Returns whether a routine ran.
bool applyStartupLanguage(App& app);
