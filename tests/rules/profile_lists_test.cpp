/*
 * Checks how the inputs decide which channel profiles and materials are offered and which item is
 * selected. Each test sets fields of the fixture's input, then calls a helper that runs the rule
 * and takes a snapshot of the resulting list for the expectations. The rule may also change the
 * input itself, so several tests read profileIndex back after the fill.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/ProfileLists.h"
#include "rules/RulesFixture.h"

namespace {

// A list as the channel panel shows it: its items, the item selected and the text.
struct ShownList {
    std::vector<std::string> items;
    int index = -1;
    std::string text;

    // The text stays empty when the selection is -1 or lies past the last item.
    explicit ShownList(const ProfileListContents& list) : items(list.items), index(list.selected) {
        if (index >= 0 && index < Count()) text = items[static_cast<size_t>(index)];
    }
    int Count() const { return static_cast<int>(items.size()); }
    // at() throws on a bad index, so a list that is too short fails the test instead of being read
    // past its end.
    std::string Item(int i) const { return items.at(static_cast<size_t>(i)); }
};

class ProfileLists : public RulesTest {
protected:
    void Stainless() { m.input.choices.materialItem = 1; }
    // The rule, then the list as the panel shows it in the language's texts.
    void Fill(int itemToSelect) {
        // Must run first: it can move profileIndex, and the shown list is then built from the same
        // input.
        FillChannelProfileList(m.input, itemToSelect);
        profiles = ShownList(ShownProfileList(m.input, allChannels, galvanisedSuffix));
    }
    void FillMaterials() {
        FillMaterialList(m.input);
        material = ShownList(ShownMaterialList(m.input, " feuerverzinkt ", " Edelstahl "));
    }

    std::string allChannels = " Alle Schienen ";
    // The leading space belongs to the suffix: "28/15-" plus " fv" gives "28/15- fv".
    std::string galvanisedSuffix = " fv";
    // ShownList has no default constructor; the inner braces pass it an empty list.
    ShownList profiles{{}};
    ShownList material{{}};
};

TEST_F(ProfileLists, GalvanisedListUnderTr047) {
    Fill(4);
    // Item 0 stands for all channels, so ten items mean nine profiles and item numbers equal
    // profile numbers.
    ASSERT_EQ(profiles.Count(), 10);
    EXPECT_EQ(profiles.Item(0), " Alle Schienen ");
    EXPECT_EQ(profiles.Item(1), "VIRN-CE 28/15- fv");
    EXPECT_EQ(profiles.Item(6), "VIRN-CE 72/49- fv");
    EXPECT_EQ(profiles.Item(9), "VIRN-CE 52/34- fv");
    EXPECT_EQ(profiles.index, 4);
    EXPECT_EQ(profiles.text, "VIRN-CE 49/30- fv");
}

TEST_F(ProfileLists, StainlessListHasSixProfiles) {
    Stainless();
    Fill(1);
    ASSERT_EQ(profiles.Count(), 7);
    EXPECT_EQ(profiles.Item(1), "VIRN-CE 28/15-A4");
    EXPECT_EQ(profiles.Item(6), "VIRN-CE 72/49-A4");
}

TEST_F(ProfileLists, ListsUnderCenTs) {
    m.input.designRule = 0;
    Fill(2);
    ASSERT_EQ(profiles.Count(), 10);
    EXPECT_EQ(profiles.Item(5), "VIRN-CE 54/33- fv");
    // A profile that is not offered keeps its place as xx/xx, so the items after it keep their
    // numbers.
    EXPECT_EQ(profiles.Item(6), "VIRN-CE xx/xx- fv");
    EXPECT_EQ(profiles.Item(9), "VIRN-CE xx/xx- fv");
    Stainless();
    m.input.plusChannelEnabled = 1; // no option list under CEN/TS
    Fill(2);
    ASSERT_EQ(profiles.Count(), 7);
    // Item 3 stays 40/25 although the Plus option is on; with the option list it would read
    // 40/26P.
    EXPECT_EQ(profiles.Item(3), "VIRN-CE 40/25-A4");
    EXPECT_EQ(profiles.Item(6), "VIRN-CE xx/xx-A4");
    EXPECT_EQ(profiles.index, 2);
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
        // The input is shared by all cases, so every option is written each time.
        m.input.choices.materialItem = k.stainless ? 1 : 0;
        m.input.plusChannelEnabled = k.plus;
        m.input.fatigueEnabled = k.fatigue;
        m.input.z4122ChannelEnabled = k.z4122;
        // Starts at 5, the item also asked for, so the 3 expected below can only come from the
        // rule.
        m.input.profileIndex = 5;
        Fill(5);
        EXPECT_EQ(profiles.index, 3);
        EXPECT_EQ(profiles.text, k.item3);
        EXPECT_EQ(profiles.Item(1), k.stainless ? "VIRN-CE xx/xx-A4" : "VIRN-CE xx/xx- fv");
        // The stainless list ends at item 6, so its length is checked instead.
        if (k.item7 != nullptr)
            EXPECT_EQ(profiles.Item(7), k.item7);
        else
            EXPECT_EQ(profiles.Count(), 7);
        EXPECT_EQ(m.input.profileIndex, 3); // the profile shown is the profile in hand
    }
}

TEST_F(ProfileLists, DoubleSerratedBoltsForceProfile7) {
    m.input.doubleSerratedBolts = 1;
    // Item 2 is asked for, but the rule overrides it with 7 and blanks item 2.
    Fill(2);
    EXPECT_EQ(profiles.index, 7);
    EXPECT_EQ(profiles.text, "VIRN-CE 40/22- fv");
    EXPECT_EQ(profiles.Item(2), "VIRN-CE xx/xx- fv");
    EXPECT_EQ(m.input.profileIndex, 7);
}

TEST_F(ProfileLists, WeldedEdgeReinforcementChangesTheSeries) {
    m.input.edgeReinforcementKind = 4;
    m.input.z4122ChannelEnabled = 1;
    Fill(3);
    EXPECT_EQ(profiles.Item(1), "VIRN-WR xx/xx- fv");
    EXPECT_EQ(profiles.Item(3), "VIRN-WR Z41/22- fv");
    EXPECT_EQ(profiles.Item(0), " Alle Schienen ");
}

TEST_F(ProfileLists, LanguageChangesOnlySuffixAndFirstItem) {
    Fill(2);
    galvanisedSuffix = " hdg";
    allChannels = " All channels ";
    Fill(2);
    EXPECT_EQ(profiles.Item(0), " All channels ");
    EXPECT_EQ(profiles.Item(2), "VIRN-CE 38/17- hdg");
    Stainless();
    // The suffix is still " hdg" here, yet stainless items end in "-A4" whatever the language.
    Fill(2);
    EXPECT_EQ(profiles.Item(2), "VIRN-CE 38/17-A4");
}

TEST_F(ProfileLists, MissingItemLeavesNoSelection) {
    Stainless();
    m.input.profileIndex = 8;
    // Stainless items run from 0 to 6, so 8 matches none: nothing is selected, while profileIndex
    // still reads 8.
    Fill(8);
    EXPECT_EQ(profiles.index, -1);
    EXPECT_EQ(profiles.text, "");
    EXPECT_EQ(m.input.profileIndex, 8);
}

TEST_F(ProfileLists, MaterialList) {
    m.input.choices.materialItem = 1;
    FillMaterials();
    ASSERT_EQ(material.Count(), 2);
    EXPECT_EQ(material.Item(1), " Edelstahl ");
    // Filling selects item 0 even though item 1 was chosen before.
    EXPECT_EQ(material.index, 0);
    m.input.doubleSerratedBolts = 1;
    FillMaterials();
    // Double serrated bolts leave only the galvanised item.
    ASSERT_EQ(material.Count(), 1);
    EXPECT_EQ(material.text, " feuerverzinkt ");
}

} // namespace
