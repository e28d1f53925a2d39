#include <gtest/gtest.h>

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
    App app;
    ASSERT_FALSE(app.windows().empty());
    EXPECT_EQ(app.windows().front(), &app.mainWindow());
    EXPECT_EQ(&app.window<TForm00_Haupt>(), &app.mainWindow());
    std::vector<std::string> names;
    for (const ui::Form* f : app.windows()) names.push_back(f->name());
    // windows not built yet are skipped; the ones that exist keep the start order
    const std::vector<std::string> startOrder = {"Form00_Haupt"};
    EXPECT_EQ(names, startOrder);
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
