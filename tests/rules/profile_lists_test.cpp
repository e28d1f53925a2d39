#include <gtest/gtest.h>

#include "model/ProfileLists.h"
#include "rules/FakeRuleControls.h"

namespace {

class ProfileLists : public RulesTest {
protected:
    void Stainless() { m.input.choices.materialItem = 1; }
};

TEST_F(ProfileLists, GalvanisedListUnderTr047) {
    FillChannelProfileList(m, c, 4);
    ASSERT_EQ(c.profiles.Count(), 10);
    EXPECT_EQ(c.profiles.Item(0), " Alle Schienen ");
    EXPECT_EQ(c.profiles.Item(1), "VIRN-CE 28/15- fv");
    EXPECT_EQ(c.profiles.Item(6), "VIRN-CE 72/49- fv");
    EXPECT_EQ(c.profiles.Item(9), "VIRN-CE 52/34- fv");
    EXPECT_EQ(c.profiles.index, 4);
    EXPECT_EQ(c.profiles.text, "VIRN-CE 49/30- fv");
}

TEST_F(ProfileLists, StainlessListHasSixProfiles) {
    Stainless();
    FillChannelProfileList(m, c, 1);
    ASSERT_EQ(c.profiles.Count(), 7);
    EXPECT_EQ(c.profiles.Item(1), "VIRN-CE 28/15-A4");
    EXPECT_EQ(c.profiles.Item(6), "VIRN-CE 72/49-A4");
}

TEST_F(ProfileLists, ListsUnderCenTs) {
    m.input.designRule = 0;
    FillChannelProfileList(m, c, 2);
    ASSERT_EQ(c.profiles.Count(), 10);
    EXPECT_EQ(c.profiles.Item(5), "VIRN-CE 54/33- fv");
    EXPECT_EQ(c.profiles.Item(6), "VIRN-CE xx/xx- fv");
    EXPECT_EQ(c.profiles.Item(9), "VIRN-CE xx/xx- fv");
    Stainless();
    m.input.plusChannelEnabled = 1; // no option list under CEN/TS
    FillChannelProfileList(m, c, 2);
    ASSERT_EQ(c.profiles.Count(), 7);
    EXPECT_EQ(c.profiles.Item(3), "VIRN-CE 40/25-A4");
    EXPECT_EQ(c.profiles.Item(6), "VIRN-CE xx/xx-A4");
    EXPECT_EQ(c.profiles.index, 2);
}

TEST_F(ProfileLists, OptionListsSelectItemThree) {
    struct Case {
        const char* name;
        bool stainless;
        int plus, fatigue, z4122;
        const char* item3;
        const char* item7; // nullptr: the list has no item 7
    };
    const Case cases[] = {
        {"Z41/22 galvanised", false, 0, 0, 1, "VIRN-CE Z41/22- fv", "VIRN-CE xx/xx- fv"},
        {"Plus galvanised", false, 1, 0, 0, "VIRN-CE 40/26P- fv", "VIRN-CE 40/22P- fv"},
        {"fatigue galvanised", false, 0, 1, 0, "VIRN-CE 40/26P- fv", "VIRN-CE 40/22P- fv"},
        {"Z41/22 wins over Plus", false, 1, 0, 1, "VIRN-CE Z41/22- fv", "VIRN-CE xx/xx- fv"},
        {"fatigue stainless", true, 0, 1, 0, "VIRN-CE 40/26P-A4", nullptr},
        {"Z41/22 stainless", true, 0, 0, 1, "VIRN-CE Z41/22-A4", nullptr},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        m.input.choices.materialItem = k.stainless ? 1 : 0;
        m.input.plusChannelEnabled = k.plus;
        m.input.fatigueEnabled = k.fatigue;
        m.input.z4122ChannelEnabled = k.z4122;
        m.input.profileIndex = 5;
        FillChannelProfileList(m, c, 5);
        EXPECT_EQ(c.profiles.index, 3);
        EXPECT_EQ(c.profiles.text, k.item3);
        EXPECT_EQ(c.profiles.Item(1), k.stainless ? "VIRN-CE xx/xx-A4" : "VIRN-CE xx/xx- fv");
        if (k.item7 != nullptr)
            EXPECT_EQ(c.profiles.Item(7), k.item7);
        else
            EXPECT_EQ(c.profiles.Count(), 7);
        EXPECT_EQ(m.input.profileIndex, 3); // the profile shown is the profile in hand
    }
}

TEST_F(ProfileLists, DoubleSerratedBoltsForceProfile7) {
    m.input.doubleSerratedBolts = 1;
    FillChannelProfileList(m, c, 2);
    EXPECT_EQ(c.profiles.index, 7);
    EXPECT_EQ(c.profiles.text, "VIRN-CE 40/22- fv");
    EXPECT_EQ(c.profiles.Item(2), "VIRN-CE xx/xx- fv");
    EXPECT_EQ(m.input.profileIndex, 7);
}

TEST_F(ProfileLists, WeldedEdgeReinforcementChangesTheSeries) {
    m.input.edgeReinforcementKind = 4;
    m.input.z4122ChannelEnabled = 1;
    FillChannelProfileList(m, c, 3);
    EXPECT_EQ(c.profiles.Item(1), "VIRN-WR xx/xx- fv");
    EXPECT_EQ(c.profiles.Item(3), "VIRN-WR Z41/22- fv");
    EXPECT_EQ(c.profiles.Item(0), " Alle Schienen ");
}

TEST_F(ProfileLists, LanguageChangesOnlySuffixAndFirstItem) {
    FillChannelProfileList(m, c, 2);
    c.windowTexts["galvanisedSuffix"] = " hdg";
    c.allChannels = " All channels ";
    FillChannelProfileList(m, c, 2);
    EXPECT_EQ(c.profiles.Item(0), " All channels ");
    EXPECT_EQ(c.profiles.Item(2), "VIRN-CE 38/17- hdg");
    Stainless();
    FillChannelProfileList(m, c, 2);
    EXPECT_EQ(c.profiles.Item(2), "VIRN-CE 38/17-A4");
}

TEST_F(ProfileLists, MissingItemLeavesNoSelection) {
    Stainless();
    m.input.profileIndex = 8;
    FillChannelProfileList(m, c, 8);
    EXPECT_EQ(c.profiles.index, -1);
    EXPECT_EQ(c.profiles.text, "");
    EXPECT_EQ(m.input.profileIndex, 8);
}

TEST_F(ProfileLists, MaterialList) {
    m.input.choices.materialItem = 1;
    FillMaterialList(m, c);
    ASSERT_EQ(c.material.Count(), 2);
    EXPECT_EQ(c.material.Item(1), " Edelstahl ");
    EXPECT_EQ(c.material.index, 0);
    m.input.doubleSerratedBolts = 1;
    FillMaterialList(m, c);
    ASSERT_EQ(c.material.Count(), 1);
    EXPECT_EQ(c.material.text, " feuerverzinkt ");
}

} // namespace
