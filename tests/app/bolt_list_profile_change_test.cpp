// After a profile change the bolt list shows a size the new profile takes, the size the next
// calculation designs; Calculate gives a design or refuses with the input message, and never tells
// the user a programmer's message.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProgramRun.h"
#include "model/RulesBolt.h"

namespace bolt_list_profile_change_tests {

using namespace program_run;

namespace {

struct ProfilePair {
    const char* name;
    bool stainless;
    const char* first;
    const char* size; // chosen on the first profile
    bool calculateBetween;
    const char* second; // the second profile, or "Z41/22": its box ticked
    const char* shown;  // the bolt list on the second profile ("": any size it offers)
};

// 72/49 takes M20 and up (galvanised; M16 chosen shows M20), 40/25 M10..M16, 28/15 M8..M12, 54/33
// M10..M20 (the catalogue's bounds narrowed to the sizes with a resistance).
const ProfilePair kPairs[] = {
    {"72/49 M16 -> 40/25", false, "72/49", "M16", false, "40/25", "M16"},
    {"72/49 M16 -> 40/25, calculated between", false, "72/49", "M16", true, "40/25", "M16"},
    {"72/49 M24 -> 28/15", false, "72/49", "M24", false, "28/15", "M12"},
    {"72/49 M24 -> 28/15, calculated between", false, "72/49", "M24", true, "28/15", "M12"},
    {"54/33 M20 -> 28/15", false, "54/33", "M20", true, "28/15", "M12"},
    {"40/25 M16 -> 72/49", false, "40/25", "M16", true, "72/49", "M20"},
    {"72/49 M16 -> 54/33", false, "72/49", "M16", false, "54/33", "M20"},
    {"stainless 72/49 M16 -> 40/25", true, "72/49", "M16", false, "40/25", "M16"},
    {"72/49 M24 -> Z41/22", false, "72/49", "M24", false, "Z41/22", ""},
    {"stainless 72/49 M24 -> Z41/22", true, "72/49", "M24", true, "Z41/22", ""},
};

} // namespace

// Each pair: the list shows `shown`, a size the profile in hand has a resistance for; Calculate
// designs that size without a box, and no message is a programmer's.
TEST(BoltListProfileChange, TheListShowsAndTheDesignUsesASizeTheProfileTakes) {
    for (const ProfilePair& c : kPairs) {
        SCOPED_TRACE(c.name);
        ProgramFolder folder;
        Program p(folder.path);
        p.fold(2);
        auto& profiles = p.channel().get<ui::ComboBox>("CB_Schienenprofil");
        auto& bolts = p.channel().get<ui::ComboBox>("CB_Durchmesser");
        if (c.stainless) Program::choose(p.channel().get<ui::ComboBox>("CB_Material"), 1);
        Program::choose(profiles, c.first);
        Program::choose(p.channel().get<ui::ComboBox>("CB_Lange"), "550");
        Program::choose(bolts, c.size);
        p.fold(7);
        p.typeLoad(1, {"3", "1", "0"});
        if (c.calculateBetween) {
            Shown shown;
            ASSERT_TRUE(p.calculate(shown)) << ::testing::PrintToString(p.messageList());
        }
        p.fold(2);
        if (std::string(c.second) == "Z41/22")
            p.channel().get<ui::CheckBox>("ChB_VIRN_Z4122").click();
        else
            Program::choose(profiles, c.second);
        if (*c.shown) {
            EXPECT_EQ(bolts.text(), c.shown);
        }
        EXPECT_GT(bolts.itemIndex(), 0) << "a chosen size stays a chosen size";
        const Document& m = p.m();
        const auto q = static_cast<size_t>(m.input.profileIndex);
        EXPECT_TRUE(BoltSizeHasResistance(m, m.input.profileIndex, m.input.boltGrade, bolts.itemIndex()));
        EXPECT_TRUE(p.messageList().empty()) << ::testing::PrintToString(p.messageList());
        const int shownSize = bolts.itemIndex();
        Shown shown;
        EXPECT_TRUE(p.calculate(shown)) << ::testing::PrintToString(p.messageList());
        EXPECT_EQ(m.input.boltSizePerProfile[q], shownSize) << "the size designed";
        for (const auto& message : p.host.messages)
            EXPECT_EQ(message.text.find("outside"), std::string::npos) << message.text;
        EXPECT_TRUE(p.host.exceptions.empty());
    }
}

// Under double-serrated bolts, M8 chosen on profile 9, then the design-rule button: the rule's
// reset takes profile 7 up and bounds its bolt; the list shows the size the slot holds, one the
// profile takes, and Calculate designs it.
TEST(BoltListProfileChange, TheRuleButtonLeavesTheListOnTheSizeItBounds) {
    ProgramFolder folder;
    Program p(folder.path);
    p.tickDoubleSerratedBolts();
    p.fold(2);
    auto& bolts = p.channel().get<ui::ComboBox>("CB_Durchmesser");
    Program::choose(bolts, 1);
    Program::choose(p.channel().get<ui::ComboBox>("CB_Schienenprofil"), 9);
    p.main().get<ui::SpeedButton>("SpBtn_BerRegel").click();
    const Document& m = p.m();
    const auto q = static_cast<size_t>(m.input.profileIndex);
    EXPECT_GT(bolts.itemIndex(), 0) << "a chosen size stays a chosen size";
    EXPECT_EQ(bolts.itemIndex(), m.input.boltSizePerProfile[q]) << bolts.text();
    EXPECT_EQ(m.input.choices.boltItem, bolts.itemIndex());
    EXPECT_TRUE(BoltSizeHasResistance(m, m.input.profileIndex, m.input.boltGrade, bolts.itemIndex()));
    p.fold(7);
    p.typeLoad(1, {"3", "1", "0"});
    const int shownSize = bolts.itemIndex();
    Shown shown;
    EXPECT_TRUE(p.calculate(shown)) << ::testing::PrintToString(p.messageList());
    EXPECT_EQ(m.input.boltSizePerProfile[static_cast<size_t>(m.input.profileIndex)], shownSize);
    EXPECT_TRUE(p.host.exceptions.empty());
}

} // namespace bolt_list_profile_change_tests
