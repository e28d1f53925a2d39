#include "app/AppLanguageSteps.h"

#include <memory>
#include <vector>

#include "app/App.h"
#include "app/Form_00_Haupt.h"
#include "engine/InputChecks.h"
#include "model/Document.h"
#include "model/WindowNames.h"
#include "panels/DocumentView.h"
#include "panels/Form_07_Belastung.h"
#include "panels/Form_09_Konsolenabmessungen.h"
#include "panels/PanelContext.h"
#include "platform/ui/Controls.h"
#include "storage/Form_01_Projektverwaltung.h"
#include "texts/FormTexts.h"
#include "texts/LanguageRoutines.h"

void AppLanguageSteps::collapseInputPanels() {
    MainAccordion& accordion = app_.accordion();
    for (int i = 1; i <= 10; ++i)
        accordion.Collapse(i);
    accordion.Expand(1);
}

void AppLanguageSteps::showLanguageFlag(std::string_view bitmapName) {
    app_.mainWindow().ShowLanguageFlag(bitmapName);
}

std::string AppLanguageSteps::fileVersion() {
    return QORVANE_VERSION;
}

void AppLanguageSteps::setMainCaption(const std::string& windowTitle) {
    app_.mainWindow().setCaption(windowTitle);
}

void AppLanguageSteps::RefreshLanguageDependentItems() {
    Document& m = app_.model();
    app_.mainWindow().RunInputChecks();
    app_.window<TForm01_Projektverwaltung>().RefreshLanguageTexts();
    app_.mainWindow().ShowDesignRuleHint(designRuleHint(app_.texts(), m.input.designRule));
    {
        // A list refilled in the new language keeps its item: a refill is no choice, so it runs no
        // handler and no choice row writes (the bolt the user chose among them).
        std::vector<std::unique_ptr<HeldEvents>> held;
        for (ui::Form* window : app_.windows())
            held.push_back(std::make_unique<HeldEvents>(*window));
        refillWordLists(app_.windows(), app_.texts());
    }
    // The channel profile list names its first item and the finish in the new language at once,
    // its rows and its selection as they were: the results window and the reports copy its items.
    ShowInWindow(app_.panelContext().services(), windows::kChannelBolt, m);
    // the arrangement list in the new language: its arrangement applied again, the load names
    // renumbered with the new prefix; the rows stay in the order the document holds its loads (a
    // sort here would move the grid's rows and not the loads)
    auto& loads = app_.window<TForm07_Belastung>();
    loads.ApplyLoadType();
    loads.RenumberLoadRows();
    // the general bracket's bolt names with the new prefix
    app_.window<TForm09_3_Konsolenabmessungen>().ShowBoltRows();
}

void AppLanguageSteps::WriteSettingsFile() {
    app_.settingsFile().WriteSettingsFile();
}

bool applyStartupLanguage(App& app) {
    Document& m = app.model();
    const bool ran =
        applyLanguageIndex(app.settings().languageIndex, app.texts(), m.input, app.settings().firmaNom);
    app.mainWindow().ShowDesignRuleHint(designRuleHint(app.texts(), m.input.designRule));
    AppLanguageSteps steps(app);
    app.session().windowTitle = composeWindowTitle(app.texts(), steps.fileVersion());
    steps.setMainCaption(app.session().windowTitle);
    return ran;
}

void AppLanguageSteps::redrawChannelViews() {
    app_.drawingPages().RefreshChannelViews();
    // the bracket views too: their captions are texts of the language
    if (app_.model().input.bracketVariant != 0) app_.drawingPages().RefreshBracketViews();
}
