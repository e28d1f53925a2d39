#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "app/App.h"
#include "app/Form_00_Haupt.h"
#include "app/ProgramEntry.h"
#include "model/ProjectModel.h"
#include "platform/ui/ScriptedHost.h"

namespace fs = std::filesystem;

TEST(App, OwnsOneModelPerInstance) {
    App a;
    App b;
    EXPECT_NE(&a.model(), &b.model());
}

TEST(App, CreatesTheWindowsOnceInStartOrderMainWindowFirst) {
    // every window of the program by its object name, in start order; the ones not built yet
    // are skipped, the others must appear once each and in this order
    const std::vector<std::string> startOrder = {"Form00_Haupt",
                                                 "Form01_Projektverwaltung",
                                                 "Form02_SchieneSchraube",
                                                 "Form03_Beton",
                                                 "Form04_Bewehrung",
                                                 "Form05_Zulagebewehrung",
                                                 "Form06_Randbewehrung",
                                                 "Form07_Belastung",
                                                 "DataModule1",
                                                 "Form_FR",
                                                 "Form08_Ergebnis",
                                                 "FormErgebnis",
                                                 "FormHint",
                                                 "FormProgressBar",
                                                 "FormUber",
                                                 "Form01_Projektdaten",
                                                 "Form01_EditPosition",
                                                 "Form01_PositionHinzufugen",
                                                 "Form01_PositionEntfernen",
                                                 "FormUpdate",
                                                 "Form_VideoLaden",
                                                 "Form09_1_Konsolenabmessungen",
                                                 "Form09_2_Konsolenabmessungen",
                                                 "Form09_3_Konsolenabmessungen",
                                                 "Form10_1_KonsolenBelastung",
                                                 "Form10_2_KonsolenBelastung",
                                                 "Form10_3_KonsolenBelastung",
                                                 "FormOptions"};
    App app;
    ASSERT_FALSE(app.windows().empty());
    EXPECT_EQ(app.windows().front(), &app.mainWindow());
    EXPECT_EQ(&app.window<TForm00_Haupt>(), &app.mainWindow());
    auto next = startOrder.begin();
    for (const ui::Form* f : app.windows()) {
        SCOPED_TRACE(f->name());
        next = std::find(next, startOrder.end(), f->name());
        ASSERT_NE(next, startOrder.end()) << "unknown, repeated or out of order";
        ++next;
    }
    EXPECT_EQ(app.mainWindow().name(), "Form00_Haupt");
    EXPECT_EQ(app.mainWindow().caption(), "Qorvane");
}

TEST(ProgramEntry, ASecondCopyIsToldAndGetsNoLock) {
    const fs::path dir = fs::temp_directory_path() / ("qorvane_entry_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    ui::ScriptedHost host;
    {
        auto first = claimSingleInstance(host, dir.string());
        ASSERT_TRUE(first.has_value());
        EXPECT_TRUE(host.messages.empty());
        EXPECT_FALSE(claimSingleInstance(host, dir.string()).has_value());
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(host.messages[0].text, "Neu starten kann die Anwendung nicht");
        EXPECT_EQ(host.messages[0].caption, "Qorvane");
        EXPECT_EQ(host.messages[0].icon, ui::MessageIcon::Warning);
    }
    EXPECT_TRUE(claimSingleInstance(host, dir.string()).has_value()) << "after the first copy ended";
    EXPECT_EQ(host.messages.size(), 1u);
    fs::remove_all(dir);
}

TEST(MainWindowNumberEntry, ScratchMembersCarryTheVerdictAndTheNormalisedText) {
    App app;
    ProjectModel& m = app.model();
    TForm00_Haupt& main = app.mainWindow();
    struct Case {
        const char* key;
        const char* text;
        int32_t verdict;
    };
    for (const Case& c : {Case{"-", "", 0}, Case{"-", "5", 1}, Case{",", "3.5", 1}, Case{".", "3,5", 1},
                          Case{",", "35", 0}, Case{"7", "3.5", 0}}) {
        SCOPED_TRACE(std::string(c.key) + " into " + c.text);
        m.scratchText = "left over";
        main.FilterNumericKey(c.key, c.text);
        EXPECT_EQ(m.scratchInt, c.verdict);
        EXPECT_TRUE(m.scratchText.empty());
    }
    app.ui().setDecimalSeparator(',');
    m.scratchText = "+.5";
    main.NormaliseNumericText();
    EXPECT_EQ(m.scratchText, "+0,5");
}
