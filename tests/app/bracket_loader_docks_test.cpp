// Opening a project whose position carries a bracket: the channel-and-bolt row itself docks the
// panels of the bracket on the slab top, before the position's bracket handler runs; the other
// variants' panels are left to their handlers.

#include <gtest/gtest.h>

#include <string>

#include "StoredApp.h"
#include "panels/Form_09_Konsolenabmessungen.h"
#include "panels/Form_10_KonsolenBelastung.h"
#include "support/PrivateTemp.h"

namespace {

// Builds one project per variant with a first program, saves it, then opens that file in a second
// program whose bracket handlers are replaced by a recorder. Since the recorder only logs, a panel
// found docked afterwards was docked by the loading itself. The recorded call, the docked flags
// and the group boxes' parents are then compared with the case.
TEST(BracketLoaderDocks, AChannelRowWithABracketDocksTheSlabTopPanels) {
    struct Case {
        int variant;
        bool slabTopDocked;
    };
    const Case cases[] = {{0, false}, {1, true}, {3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variant);
        // Process id and variant are both in the name, so parallel runs and the cases of one run
        // never share a file.
        const fs::path project = privateTempFolder() / ("qorvane_loader_docks_" + std::to_string(::getpid()) +
                                                        "_" + std::to_string(c.variant) + ".qor");
        {
            // The inner scope ends this program before the second one opens the same file.
            StoredApp first;
            TForm00_Haupt& main = first.app->mainWindow();
            if (c.variant == 1) main.get<ui::MenuItem>("KonsoleV1").click();
            if (c.variant == 3) main.get<ui::MenuItem>("KonsoleV3").click();
            // The answer must be queued before the click, because Save as asks for its path during
            // it.
            first.host.fileAnswers.push_back(project.string());
            first.click("SpBtn_SaveAs");
            ASSERT_TRUE(first.host.exceptions.empty()) << first.host.exceptions.front();
            ASSERT_TRUE(fs::exists(project));
        }
        // the bracket handlers stand aside: what is docked, the loaders docked
        CallLog log;
        // Declared before the program that holds its address, and after the log it writes to, so
        // each outlives its user.
        RecordingBracketVariants variants{log};
        StoredApp s({project.string()}, &variants);
        ASSERT_TRUE(s.host.exceptions.empty()) << s.host.exceptions.front();
        // Exactly one call is expected, also without a bracket, where the entry reads "variant 0".
        EXPECT_EQ(log.calls, (std::vector<std::string>{"variant " + std::to_string(c.variant)}));
        App& app = *s.app;
        TForm00_Haupt& main = app.mainWindow();
        auto& dimensions = app.window<TForm09_1_Konsolenabmessungen>();
        auto& loads = app.window<TForm10_1_KonsolenBelastung>();
        EXPECT_EQ(dimensions.isDocked, c.slabTopDocked);
        EXPECT_EQ(loads.isDocked, c.slabTopDocked);
        if (c.slabTopDocked) {
            EXPECT_EQ(dimensions.get<ui::GroupBox>("GrB_Konsole1").parent(),
                      &main.get<ui::CategoryPanel>("CategoryPanel9"));
            EXPECT_EQ(dimensions.get<ui::GroupBox>("GrB_Schrauben1").parent(),
                      &main.get<ui::CategoryPanel>("CategoryPanel9"));
            const auto* loadGroup = loads.find<ui::GroupBox>("GrB_KonsoleBelastung1");
            ASSERT_NE(loadGroup, nullptr);
            EXPECT_EQ(loadGroup->parent(), &main.get<ui::CategoryPanel>("CategoryPanel10"));
        }
        // Holds for variant 3 as well: its row names the bracket, yet its panels stay undocked
        // until a real handler runs.
        EXPECT_FALSE(app.window<TForm09_2_Konsolenabmessungen>().isDocked);
        EXPECT_FALSE(app.window<TForm09_3_Konsolenabmessungen>().isDocked);
        EXPECT_FALSE(app.window<TForm10_3_KonsolenBelastung>().isDocked);
        // Ends the program before its project file is deleted; the references taken from it above
        // are invalid from here on.
        s.app.reset();
        fs::remove(project);
    }
}

} // namespace
