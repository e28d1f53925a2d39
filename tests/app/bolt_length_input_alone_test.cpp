// The bolt length and the checks that judge it follow from the input alone: on "auto" before a
// design they take the start's M12 within the sizes the profile takes, whatever size an earlier
// design, the choice of "auto" or an opened file left in the profile's slot, and a length no
// standard bolt reaches is the longest standard one within the profile's range. A position opened in a fresh
// program shows the length and the messages of the program that stored it.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ProgramRun.h"

namespace bolt_length_input_alone_tests {

using namespace program_run;

namespace {

struct Case {
    const char* name;
    std::function<void(Program&)> steps;
    float boltLength; // derived by hand
    bool refused;     // the message list holds an error
};

void typeFixture(Program& p, const char* mm) {
    p.fold(2);
    p.enter(p.channel().get<ui::Edit>("E_Anbauteildicke"), mm);
}

// Allowances: 28/15 takes 2.2 mm of the bolt in the channel, Z41/22 6.0; above the fixture M12
// needs 17.3 mm. Standard lengths 15..80 in steps of 5, then 100, 125, 150, 200, 250, 300; 28/15
// takes M12 from 20 to 300 mm.
const std::vector<Case>& cases() {
    static const std::vector<Case> c = {
        // M12: 10 + 2.2 + 17.3 = 29.5 -> 30
        {"the start", [](Program&) {}, 30, false},
        // Z41/22 starts at M12: 50 + 6.0 + 17.3 = 73.3 -> 75; the member of 12 mm is refused
        {"Z41/22, fixture 50, a refused calculation",
         [](Program& p) {
             p.fold(2);
             p.channel().get<ui::CheckBox>("ChB_VIRN_Z4122").click();
             typeFixture(p, "50");
             p.fold(3);
             p.enter(p.concrete().get<ui::Edit>("E_BetonDicke"), "12");
             Shown shown;
             ASSERT_FALSE(p.calculate(shown));
         },
         75, true},
        // 250 + 2.2 + 17.3 = 269.5 -> 300; 300 - 250 - 2.2 - 17.3 = 30.5 >= 0: a bolt fits
        {"fixture 250", [](Program& p) { typeFixture(p, "250"); }, 300, false},
        // M8 chosen and "auto" again (the slots then hold M8): 250 as before
        {"fixture 250 after M8 and auto",
         [](Program& p) {
             p.fold(2);
             Program::choose(p.channel().get<ui::ComboBox>("CB_Durchmesser"), 1);
             Program::choose(p.channel().get<ui::ComboBox>("CB_Durchmesser"), 0);
             typeFixture(p, "250");
         },
         300, false},
        // first 100 + 19.5 -> 125; then 100 + 400 + 19.5 beyond every standard length: 300;
        // 300 - 100 - 19.5 < 400: no bolt
        {"a stand-off beyond every standard bolt",
         [](Program& p) {
             typeFixture(p, "100");
             ASSERT_EQ(p.m().input.boltLength, 125);
             p.channel().get<ui::CheckBox>("ChB_AbstMont").click();
             p.enter(p.channel().get<ui::Edit>("E_Abstand"), "400");
         },
         300, true},
    };
    return c;
}

} // namespace

TEST(BoltLengthInputAlone, TheLengthAndItsMessagesComeBackThroughSaveAndOpen) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        ProgramFolder folder;
        const fs::path file = folder.path / "Projects" / "bolt.qor";
        std::vector<std::string> messages;
        {
            Program p(folder.path);
            c.steps(p);
            EXPECT_EQ(p.m().input.boltLength, c.boltLength);
            EXPECT_EQ(p.m().derived.hasInputErrors != 0, c.refused)
                << ::testing::PrintToString(p.messageList());
            messages = p.messageList();
            p.saveAs(file);
            p.quit();
        }
        Program q(folder.path, {file.string()});
        EXPECT_EQ(q.m().input.boltLength, c.boltLength);
        EXPECT_EQ(q.messageList(), messages);
    }
}

} // namespace bolt_length_input_alone_tests
