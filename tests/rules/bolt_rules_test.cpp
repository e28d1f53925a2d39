#include <gtest/gtest.h>

#include "model/RulesBolt.h"
#include "rules/RulesFixture.h"

namespace {

class BoltRules : public RulesTest {};

TEST_F(BoltRules, MinimumSpacingByProfileAndSize) {
    struct Case {
        int profile, size;
        float spacing;
    };
    // Five bolt diameters where the catalogue lists the pair, 150 everywhere else.
    const Case cases[] = {
        {6, 3, 150}, {9, 5, 100}, {1, 4, 150}, {1, 1, 40},   {1, 3, 60},  {2, 4, 80},  {7, 1, 40},
        {4, 1, 150}, {5, 2, 50},  {8, 5, 100}, {10, 6, 120}, {6, 5, 100}, {6, 7, 150}, {11, 1, 150},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "profile " << k.profile << " size " << k.size);
        SetMinimumBoltSpacing(m.derived, k.profile, k.size);
        EXPECT_FLOAT_EQ(m.derived.minBoltSpacing, k.spacing);
    }
}

TEST_F(BoltRules, ClampBoltLengthToTheCataloguesRange) {
    struct Case {
        int profile, size;
        float before, lower, upper, after;
    };
    const Case cases[] = {
        {1, 1, 250, 15, 200, 200}, // 28/15 with M8 takes 15..200
        {1, 1, 10, 15, 200, 15},    {1, 3, 150, 20, 300, 150},
        {6, 2, 123, 123, 123, 123}, // 72/49 takes no M10: the range is the length itself
        {6, 7, 50, 70, 300, 70},    {6, 5, 250, 50, 200, 200},
        {4, 5, 20, 30, 300, 30},    {2, 4, 400, 30, 300, 300},
        {9, 1, 40, 40, 40, 40}, // 52/34 takes no M8
        {3, 0, 44, 44, 44, 44}, // "auto" index 0 is no size
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message()
                     << "profile " << k.profile << " size " << k.size << " length " << k.before);
        m.input.boltLength = k.before;
        const BoltLengthRange range = ClampBoltLength(m.input, k.profile, k.size);
        EXPECT_FLOAT_EQ(range.lowest, k.lower);
        EXPECT_FLOAT_EQ(range.highest, k.upper);
        EXPECT_FLOAT_EQ(m.input.boltLength, k.after);
    }
}

TEST_F(BoltRules, RoundUpToStandardLength) {
    struct Case {
        float required, after;
    };
    // Standard lengths 15, 20, ... 80, 100, 125, 150, 200, 250, 300; above 300 the longest, whatever
    // length was there before (55).
    const Case cases[] = {{80, 80},     {80.5f, 100}, {0, 15},       {301, 300}, {15, 15},
                          {15.01f, 20}, {29.5f, 30},  {250.5f, 300}, {300, 300}, {-4, 15}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.required);
        m.input.boltLength = 55;
        RoundBoltLengthToStandard(m.input, k.required);
        EXPECT_FLOAT_EQ(m.input.boltLength, k.after);
    }
}

TEST_F(BoltRules, SizeIndicesOfTheAutomaticChoice) {
    struct Case {
        int profile;
        int z4122, serrated, gradeItem;
        int smallest, largest;
    };
    const Case cases[] = {
        {1, 0, 0, 0, 1, 3}, {2, 0, 0, 0, 2, 4}, {3, 0, 0, 0, 2, 4}, {3, 1, 0, 0, 3, 4},  {4, 0, 0, 0, 3, 5},
        {5, 0, 0, 0, 3, 5}, {6, 0, 0, 0, 5, 7}, {6, 0, 0, 1, 5, 6}, {10, 0, 0, 1, 5, 6}, {7, 0, 0, 0, 2, 4},
        {7, 0, 1, 0, 4, 4}, {8, 0, 0, 0, 3, 5}, {9, 0, 1, 0, 4, 5},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "profile " << k.profile);
        m.input.z4122ChannelEnabled = k.z4122;
        m.input.doubleSerratedBolts = k.serrated;
        m.input.boltGrade = k.gradeItem + 1;
        EXPECT_EQ(SetMinimumBoltSizeIndex(m.input, k.profile), k.smallest);
        EXPECT_EQ(SetMaximumBoltSizeIndex(m.input, k.profile), k.largest);
    }
}

TEST_F(BoltRules, ProfileOutsideTheCatalogueHasNoAutomaticSizes) {
    EXPECT_EQ(SetMinimumBoltSizeIndex(m.input, 11), 0);
    EXPECT_EQ(SetMaximumBoltSizeIndex(m.input, 11), 0);
}

// Every size the automatic choice may try carries a bolt resistance on that profile and grade.
TEST_F(BoltRules, AutomaticChoiceOnlyTriesSizesWithResistance) {
    for (int gradeItem = 0; gradeItem <= 1; ++gradeItem) {
        m.input.boltGrade = gradeItem + 1;
        for (int profile = 1; profile <= 9; ++profile) {
            const int smallest = SetMinimumBoltSizeIndex(m.input, profile);
            const int largest = SetMaximumBoltSizeIndex(m.input, profile);
            for (int size = smallest; size <= largest; ++size) {
                SCOPED_TRACE(testing::Message()
                             << "grade " << gradeItem + 1 << " profile " << profile << " size " << size);
                EXPECT_TRUE(BoltSizeHasResistance(m, profile, gradeItem + 1, size));
            }
        }
    }
}

struct LimitCase {
    const char* name;
    int item;         // profile list item = profileIndex
    int materialItem; // 0 galvanised, 1 stainless channel
    int grade;        // 1 galvanised, 2 stainless bolt
    int z4122;
    int boltItem; // bolt list item chosen (0 = auto)
    int expectedSize;
    int expectedItem;
};

void PrintTo(const LimitCase& k, std::ostream* os) {
    *os << k.name;
}

class LimitBoltDiameter : public RulesTest, public testing::WithParamInterface<LimitCase> {};

TEST_P(LimitBoltDiameter, KeepsTheBoltWithinTheOfferedSizes) {
    const LimitCase& k = GetParam();
    m.input.z4122ChannelEnabled = k.z4122;
    m.input.channelMaterial = k.materialItem + 1;
    m.input.boltGrade = k.grade;
    m.input.choices.materialItem = k.materialItem;
    FillChannelProfileList(m.input, k.item);
    m.input.profileIndex = k.item;
    ChooseBolt(k.boltItem);

    const int32_t shown = LimitBoltDiameterToProfile(m);

    EXPECT_EQ(m.input.boltSizePerProfile[k.item], k.expectedSize);
    EXPECT_EQ(m.input.choices.boltItem, k.expectedItem);
    // the bolt list is shown again only where the rule chose another item
    EXPECT_EQ(shown, k.expectedItem == k.boltItem ? -1 : k.expectedItem);
    const int other = k.item == 1 ? 2 : 1; // only the selected profile's size changes
    EXPECT_EQ(m.input.boltSizePerProfile[other], k.boltItem == 0 ? 1 : k.boltItem);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, LimitBoltDiameter,
    testing::Values(
        // Bounds of the catalogue: item 4 galvanised offers M12..M20; "auto" stores M8 and is raised.
        LimitCase{"item4_M8_raised", 4, 0, 1, 0, 1, 3, 3}, LimitCase{"item4_M10_raised", 4, 0, 1, 0, 2, 3, 3},
        LimitCase{"item4_auto_shows_M12", 4, 0, 1, 0, 0, 3, 3},
        LimitCase{"item4_M20_kept", 4, 0, 1, 0, 5, 5, 5}, LimitCase{"item4_M24_lowered", 4, 0, 1, 0, 6, 5, 5},
        LimitCase{"item1_auto_stays", 1, 0, 1, 0, 0, 1, 0},
        LimitCase{"item1_M16_lowered", 1, 0, 1, 0, 4, 3, 3},
        LimitCase{"item2_auto_stays", 2, 0, 1, 0, 0, 1, 0},
        LimitCase{"item7_auto_stays", 7, 0, 1, 0, 0, 1, 0},
        LimitCase{"item6_stainless_M30", 6, 1, 2, 0, 7, 6, 6},
        LimitCase{"item6_galvanised_M30_kept", 6, 0, 1, 0, 7, 7, 7},
        LimitCase{"item6_auto_M20", 6, 0, 1, 0, 0, 5, 5},
        LimitCase{"item3_z4122_auto_M12", 3, 0, 1, 1, 0, 3, 3},
        LimitCase{"item3_z4122_M10_raised", 3, 0, 1, 1, 2, 3, 3},
        LimitCase{"item2_stainless_auto_M10", 2, 1, 2, 0, 0, 2, 2},
        // No size without a bolt resistance: M8 only fits 28/15, stainless M10 not 49/30 or
        // 54/33, M30 only with the galvanised bolt grade; "auto" on 40/25 galvanised stays "auto".
        LimitCase{"item3_auto_stays_auto", 3, 0, 1, 0, 0, 1, 0},
        LimitCase{"item2_M8_raised", 2, 0, 1, 0, 1, 2, 2}, LimitCase{"item3_M8_raised", 3, 0, 1, 0, 1, 2, 2},
        LimitCase{"item7_M8_raised", 7, 0, 1, 0, 1, 2, 2},
        LimitCase{"item4_stainless_M10_raised", 4, 1, 2, 0, 2, 3, 3},
        LimitCase{"item5_stainless_M10_raised", 5, 1, 2, 0, 2, 3, 3},
        LimitCase{"item4_stainless_auto_M12", 4, 1, 2, 0, 0, 3, 3},
        LimitCase{"item6_stainless_grade_M30_lowered", 6, 0, 2, 0, 7, 6, 6}),
    [](const testing::TestParamInfo<LimitCase>& info) { return std::string(info.param.name); });

// A size the list shows and the profile offers is the profile's size too, whatever size an earlier
// design or another profile left in its slot: the design takes the list's size.
TEST_F(BoltRules, TheProfileInHandHoldsTheSizeTheListShows) {
    struct Case {
        const char* name;
        int item, z4122, slot, boltItem;
        int expectedSize, expectedItem;
    };
    const Case cases[] = {
        // Z41/22 (item 3) offers M12..M16: the list's M12 stays, the M16 left in the slot gives way
        {"Z41/22, list M12, slot M16", 3, 1, 4, 3, 3, 3},
        // 49/30 offers M12..M20: the list's M20 stays, the slot's M12 follows it
        {"49/30, list M20, slot M12", 4, 0, 3, 5, 5, 5},
        // a list size the profile does not offer still gives way to the slot's, bounded
        {"28/15, list M20, slot M10", 1, 0, 2, 5, 2, 2},
        // "auto" keeps its slot
        {"28/15, auto, slot M12", 1, 0, 3, 0, 3, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        m.input.z4122ChannelEnabled = k.z4122;
        m.input.channelMaterial = 1;
        m.input.boltGrade = 1;
        m.input.choices.materialItem = 0;
        FillChannelProfileList(m.input, k.item);
        m.input.profileIndex = k.item;
        ChooseBolt(k.boltItem);
        m.input.boltSizePerProfile[k.item] = k.slot;
        LimitBoltDiameterToProfile(m);
        EXPECT_EQ(m.input.boltSizePerProfile[k.item], k.expectedSize);
        EXPECT_EQ(m.input.choices.boltItem, k.expectedItem);
    }
}

// Before a design the bolt length and its checks take the size the design will start from, from
// the bolt list's choice alone; the profile's slot only once a design holds.
TEST_F(BoltRules, TheSizeBeforeADesignFollowsTheListsChoice) {
    struct Case {
        const char* name;
        int profileItem, profile, boltItem, slot;
        bool valid;
        int expected;
    };
    const Case cases[] = {
        // one profile: the list's size, not the slot's
        {"40/25, M12 chosen, slot M16", 3, 3, 3, 4, false, 3},
        {"52/34, M16 chosen, slot M20", 9, 9, 4, 5, false, 4},
        // all channels: the chosen size within the profile's sizes of the automatic choice
        // (28/15 M8..M12, 72/49 M20..M30)
        {"all channels, M12 chosen, 28/15, slot M8", 0, 1, 3, 1, false, 3},
        {"all channels, M20 chosen, 28/15", 0, 1, 5, 5, false, 3},
        {"all channels, M8 chosen, 72/49", 0, 6, 1, 1, false, 5},
        // "auto": the start's M12 within the profile's sizes
        {"auto, 28/15, slot M8", 1, 1, 0, 1, false, 3},
        {"auto, 72/49", 6, 6, 0, 1, false, 5},
        // after a design the slot holds the size in use
        {"40/25 on auto, designed with M16", 3, 3, 0, 4, true, 4},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        m.input.choices.profileItem = k.profileItem;
        m.input.profileIndex = k.profile;
        ChooseBolt(k.boltItem);
        m.input.boltSizePerProfile[k.profile] = k.slot;
        EXPECT_EQ(BoltSizeBeforeDesign(m.input, k.profile, k.valid), k.expected);
    }
}

TEST_F(BoltRules, AllChannelsLeavesTheBoltListAlone) {
    m.input.choices.profileItem = 0;
    m.input.profileIndex = 1;
    ChooseBolt(7);
    EXPECT_EQ(LimitBoltDiameterToProfile(m), -1);
    EXPECT_EQ(m.input.boltSizePerProfile[1], 7);
    EXPECT_EQ(m.input.choices.boltItem, 7);
}

} // namespace
