// The stand-off distance edit shows the distance in force: with the stand-off box clear none ("0"),
// also for a file of an earlier version that holds a distance beside a cleared box, and the store
// writes what the edit shows.

#include <gtest/gtest.h>

#include "ProgramRun.h"
#include "platform/db/Database.h"

namespace standoff_distance_shown_tests {

using namespace program_run;

TEST(StandoffDistanceShown, ADistanceBesideAClearedBoxOpensAsNone) {
    ProgramFolder folder;
    const fs::path file = folder.path / "Projects" / "standoff.qor";
    {
        Program p(folder.path);
        p.saveAs(file);
        p.quit();
    }
    {
        db::Database d(file.string(), db::OpenMode::ReadWrite);
        d.execute("UPDATE Menu02_Schieneschraube SET AbstMontEnable = 'false', Abstand = 20");
    }
    Program q(folder.path, {file.string()});
    auto& edit = q.channel().get<ui::Edit>("E_Abstand");
    EXPECT_FALSE(q.channel().get<ui::CheckBox>("ChB_AbstMont").checked());
    EXPECT_EQ(q.m().input.standoffDistance, 0.0f);
    EXPECT_EQ(edit.text(), "0");
    // ticked, the box shows the distance in force and takes what is typed
    q.fold(2);
    Program::tick(q.channel().get<ui::CheckBox>("ChB_AbstMont"), true);
    EXPECT_EQ(edit.text(), "0");
    q.enter(edit, "30");
    EXPECT_EQ(q.m().input.standoffDistance, 30.0f);
}

} // namespace standoff_distance_shown_tests
