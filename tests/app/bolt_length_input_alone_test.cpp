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

// The bolt size of the profile in hand and the bolt length follow from the bolt list's choice: a
// size the list shows is the profile's size, whatever an earlier profile or a list that took
// another profile up left in its slot, and over all channels the length takes the chosen size as
// the design brings it into the profile's sizes. A position opened in a fresh program, refused as
// the storing program refused it, holds the same size, length and messages.
namespace bolt_size_in_force_tests {

using namespace program_run;

namespace {

struct Case {
    const char* name;
    std::function<void(Program&)> steps;
    float boltLength; // derived by hand
};

void chooseBolt(Program& p, int item) {
    p.fold(2);
    Program::choose(p.channel().get<ui::ComboBox>("CB_Durchmesser"), item);
}

void thinMember(Program& p, const char* mm) {
    p.fold(3);
    p.enter(p.concrete().get<ui::Edit>("E_BetonDicke"), mm);
}

// Fixture 10 mm. Bolt length taken up in the channel: 28/15 2.2, 40/25 (and Z41/22, 40/26P) 6.0;
// above the fixture M8 11.3, M12 17.3, M16 21.8. Standard lengths 15..80 in steps of 5.
const std::vector<Case>& cases() {
    static const std::vector<Case> c = {
        // M8 on Z41/22 shows M12 (its smallest size); "Alle Schienen" then designs 28/15 with M12,
        // which 28/15 takes: 10 + 2.2 + 17.3 = 29.5 -> 30 (the M8 left in 28/15's slot gave
        // 10 + 2.2 + 11.3 = 23.5 -> 25)
        {"Z41/22, M8, then all channels",
         [](Program& p) {
             thinMember(p, "12");
             p.fold(2);
             p.channel().get<ui::CheckBox>("ChB_VIRN_Z4122").click();
             chooseBolt(p, 1);
             ASSERT_EQ(p.channel().get<ui::ComboBox>("CB_Durchmesser").itemIndex(), 3);
             Program::choose(p.channel().get<ui::ComboBox>("CB_Schienenprofil"), 0);
         },
         30},
        // M16 on 28/15 shows M12; Z41/22 takes 40/25's slot up with the list on M12:
        // 10 + 6.0 + 17.3 = 33.3 -> 35 (its slot's M16 gave 10 + 6.0 + 21.8 = 37.8 -> 40)
        {"M16 on 28/15, then Z41/22",
         [](Program& p) {
             thinMember(p, "50");
             chooseBolt(p, 4);
             ASSERT_EQ(p.channel().get<ui::ComboBox>("CB_Durchmesser").itemIndex(), 3);
             p.channel().get<ui::CheckBox>("ChB_VIRN_Z4122").click();
         },
         35},
        // fatigue on 40/26P sets M12; 50/30P sets M16; the material list refilled takes 40/26P up
        // again with the list on M16: 10 + 6.0 + 21.8 = 37.8 -> 40
        {"fatigue, 50/30P, the material chosen again",
         [](Program& p) {
             thinMember(p, "50");
             p.fold(7);
             p.loads().get<ui::CheckBox>("ChB_Dynam").toggleByUser(true);
             p.fold(2);
             Program::choose(p.channel().get<ui::ComboBox>("CB_Schienenprofil"), 8);
             ASSERT_EQ(p.channel().get<ui::ComboBox>("CB_Durchmesser").itemIndex(), 4);
             Program::choose(p.channel().get<ui::ComboBox>("CB_Material"), 0);
             ASSERT_EQ(p.m().input.profileIndex, 3);
         },
         40},
    };
    return c;
}

} // namespace

TEST(BoltSizeInForce, TheListsSizeIsTheProfilesSizeThroughARefusedCalculationSaveAndOpen) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        ProgramFolder folder;
        const fs::path file = folder.path / "Projects" / "bolt.qor";
        std::vector<std::string> messages;
        int32_t size = 0;
        {
            Program p(folder.path);
            c.steps(p);
            const int32_t profile = p.m().input.profileIndex;
            const int item = p.channel().get<ui::ComboBox>("CB_Durchmesser").itemIndex();
            Shown shown;
            ASSERT_FALSE(p.calculate(shown));
            EXPECT_EQ(p.m().input.boltLength, c.boltLength);
            size = p.m().input.boltSizePerProfile[static_cast<size_t>(profile)];
            // on one profile the slot holds the list's size
            if (p.m().input.choices.profileItem > 0) {
                EXPECT_EQ(size, item);
            }
            messages = p.messageList();
            p.saveAs(file);
            p.quit();
        }
        Program q(folder.path, {file.string()});
        Shown shown;
        ASSERT_FALSE(q.calculate(shown));
        EXPECT_EQ(q.m().input.boltLength, c.boltLength);
        if (q.m().input.choices.profileItem > 0) {
            EXPECT_EQ(q.m().input.boltSizePerProfile[static_cast<size_t>(q.m().input.profileIndex)], size);
        }
        EXPECT_EQ(q.messageList(), messages);
    }
}

} // namespace bolt_size_in_force_tests
