#include <gtest/gtest.h>

#include <string>

#include "model/RulesPlacement.h"
#include "rules/RulesFixture.h"

namespace {

class PlacementRules : public RulesTest {
protected:
    void ChooseLoadType(int item) { m.input.choices.loadTypeArrangement = item + 1; }
};

TEST_F(PlacementRules, ChannelLengthRoundsUpToTheSeries) {
    struct Case {
        float length, standard;
        int position;
    };
    const Case cases[] = {{100, 100, 0},    {50, 100, 0},     {101, 150, 1},    {450.5f, 550, 8},
                          {1050, 1050, 13}, {1051, 3050, 14}, {3051, 6050, 15}, {9000, 6050, 15}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.length);
        m.input.channelLength = k.length;
        EXPECT_EQ(RoundChannelLengthToStandard(m.input), k.position);
        EXPECT_FLOAT_EQ(m.input.channelLength, k.standard);
    }
}

TEST_F(PlacementRules, AnchorCountsPerStandardLength) {
    struct Case {
        float length;
        std::array<int, 11> counts; // profiles 1..10
    };
    const Case cases[] = {
        {250, {0, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}},
        {100, {0, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}},
        {300, {0, 3, 3, 2, 2, 2, 2, 2, 2, 2, 2}},
        {550, {0, 4, 4, 3, 3, 3, 3, 3, 3, 3, 3}},
        {900, {0, 6, 6, 5, 5, 5, 4, 5, 5, 5, 4}},
        {3050, {0, 16, 16, 13, 13, 13, 11, 13, 13, 13, 11}},
        {6050, {0, 31, 31, 25, 25, 25, 21, 25, 25, 25, 21}},
        {500, {0, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7}}, // not a standard length: counts stay
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.length);
        m.input.anchorCountPerProfile.fill(7);
        m.input.channelLength = k.length;
        SetAnchorCountsForLength(m.input);
        for (int p = 1; p <= 10; ++p)
            EXPECT_EQ(m.input.anchorCountPerProfile[p], k.counts[p]) << "profile " << p;
    }
}

TEST_F(PlacementRules, LoadsWithinTheChannelEnds) {
    struct Case {
        float x1, x2;
        int verdict;
    };
    // 150 mm channel of profile 1, end distance 25: loads must lie within 25..125.
    const Case cases[] = {{20, 140, 2}, {20, 100, 1}, {30, 120, 0}, {130, 20, 1}, {25, 125, 0}};
    m.input.channelLength = 150;
    m.input.loadCount = 2;
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.x1 << ", " << k.x2);
        m.input.loadX[1] = k.x1;
        m.input.loadX[2] = k.x2;
        EXPECT_EQ(CheckLoadsWithinChannel(m), k.verdict);
    }
}

TEST_F(PlacementRules, RegularLoadsAreCentredAndTakeTheFirstLoadsValues) {
    m.input.channelLength = 300;
    m.input.loadCount = 3;
    m.input.loadSpacing = 100;
    m.input.designLoadsEntered = 0;
    m.input.loadNEdPerProfile[4][1] = 7;
    m.input.loadVyEd[1] = 2;
    m.input.loadVxEd[1] = 1;
    m.input.loadNg[1] = 5;
    m.input.loadVxq[1] = 6;
    ChooseLoadType(2);
    PlaceLoadsAlongChannel(m);
    EXPECT_EQ(m.input.loadArrangement, 3);
    // (300 - 2 * 100) / 2 = 50, then every 100 mm.
    EXPECT_FLOAT_EQ(m.input.loadX[1], 50);
    EXPECT_FLOAT_EQ(m.input.loadX[2], 150);
    EXPECT_FLOAT_EQ(m.input.loadX[3], 250);
    for (int j = 2; j <= 3; ++j) {
        EXPECT_FLOAT_EQ(m.input.loadNEdPerProfile[4][j], 7);
        EXPECT_FLOAT_EQ(m.input.loadVyEd[j], 2);
        EXPECT_FLOAT_EQ(m.input.loadVxEd[j], 1);
        EXPECT_FLOAT_EQ(m.input.loadNg[j], 5);
        EXPECT_FLOAT_EQ(m.input.loadVxq[j], 6);
    }
}

TEST_F(PlacementRules, DesignInputCopiesOnlyTheDesignValues) {
    m.input.channelLength = 300;
    m.input.loadSpacing = 100;
    m.input.designLoadsEntered = 1;
    m.input.loadNg[1] = 5;
    m.input.loadNg[2] = 0;
    ChooseLoadType(1);
    PlaceLoadsAlongChannel(m);
    EXPECT_FLOAT_EQ(m.input.loadX[1], 100); // (300 - 100) / 2
    EXPECT_FLOAT_EQ(m.input.loadX[2], 200);
    EXPECT_FLOAT_EQ(m.input.loadNEdPerProfile[1][2], m.input.loadNEdPerProfile[1][1]);
    EXPECT_FLOAT_EQ(m.input.loadNg[2], 0);
}

TEST_F(PlacementRules, PlacementByArrangementAndBracket) {
    struct Case {
        const char* name;
        int loadTypeItem, bracket, count;
        float bracketX;
        float x1, x2;
    };
    const Case cases[] = {
        {"single load at the middle", 0, 0, 1, 0, 150, 0},
        {"arbitrary loads at their grid positions", 3, 0, 2, 0, 30, 90},
        {"arbitrary loads moved with the bracket offset", 3, 0, 2, 10, 40, 100},
        {"general bracket: bracket offset plus bolt position", 3, 3, 2, 20, 70, 170},
        {"bracket on the slab: centred group", 3, 1, 2, 20, 100, 200},
        {"general bracket with a load pair", 1, 3, 2, 10, 110, 210},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        m.input.channelLength = 300;
        m.input.loadSpacing = 100;
        m.input.loadCount = k.count;
        m.input.bracketVariant = k.bracket;
        m.input.bracketX = k.bracketX;
        m.input.bracketBoltX[1] = 50;
        m.input.bracketBoltX[2] = 150;
        m.input.gridLoadX[1] = 30;
        m.input.gridLoadX[2] = 90;
        m.input.loadX[2] = 0;
        m.input.loadArrangement = k.loadTypeItem + 1; // with a bracket the analysis sets it
        ChooseLoadType(k.bracket == 0 ? k.loadTypeItem : 0);
        PlaceLoadsAlongChannel(m);
        EXPECT_EQ(m.input.loadArrangement, k.loadTypeItem + 1);
        EXPECT_FLOAT_EQ(m.input.loadX[1], k.x1);
        EXPECT_FLOAT_EQ(m.input.loadX[2], k.x2);
    }
}

TEST_F(PlacementRules, ValidResultsKeepTheLoadsButTheArrangementIsRead) {
    m.design.results.hasValidResults = 1;
    m.input.loadX[1] = 60;
    ChooseLoadType(2);
    PlaceLoadsAlongChannel(m);
    EXPECT_FLOAT_EQ(m.input.loadX[1], 60);
    EXPECT_EQ(m.input.loadArrangement, 3);
}

TEST_F(PlacementRules, SlidingRangeWithoutDisplacementRange) {
    m.input.channelLength = 300;
    m.input.loadX[1] = 150;
    m.input.bracketOffsetDx = 7;
    ComputeLoadSlidingRange(m, 1, 1);
    // e = 25: from 25 to 300 - 25 - 0; half range (275 - 25) / 2 = 125.
    EXPECT_FLOAT_EQ(m.derived.slidingRangeStart[1], 25);
    EXPECT_FLOAT_EQ(m.derived.slidingRangeEnd[1], 275);
    EXPECT_FLOAT_EQ(m.input.displacementRangePerProfile[1], 125);
    EXPECT_FLOAT_EQ(m.input.bracketOffsetDx, 7); // no bracket: its offset is left alone
}

// A group longer than the channel leaves between its end distances has no room to slide: the
// range scanned runs backwards, which the design takes as no travel, and the range the panels show
// and store is 0, not a negative length.
TEST_F(PlacementRules, AGroupThatDoesNotFitHasNoSlidingRange) {
    for (const int variant : {0, 1, 3}) {
        SCOPED_TRACE("bracket variant " + std::to_string(variant));
        m.input.bracketVariant = variant;
        m.input.bracketOffsetDx = 7;
        m.input.channelLength = 300;
        m.input.loadCount = 3;
        m.input.loadSpacing = 200;
        ChooseLoadType(2);
        ComputeLoadSlidingRange(m, 1, 1);
        // e = 25, group width 2 x 200 = 400: from 25 to 300 - 25 - 400 = -125, half range -75.
        EXPECT_FLOAT_EQ(m.derived.slidingRangeStart[1], 25);
        EXPECT_FLOAT_EQ(m.derived.slidingRangeEnd[1], -125);
        EXPECT_FLOAT_EQ(m.input.displacementRangePerProfile[1], 0);
        EXPECT_FLOAT_EQ(m.input.bracketOffsetDx, variant == 0 ? 7 : 0);
    }
}

TEST_F(PlacementRules, SlidingRangeOfRegularLoadsLeavesRoomForTheGroup) {
    m.input.channelLength = 300;
    m.input.loadCount = 3;
    m.input.loadSpacing = 100;
    ChooseLoadType(2);
    const float entered = m.input.displacementRangePerProfile[5];
    ComputeLoadSlidingRange(m, 5, 0);
    // e = 35 for profile 5; group width 200: from 35 to 300 - 35 - 200 = 65.
    EXPECT_FLOAT_EQ(m.derived.slidingRangeStart[5], 35);
    EXPECT_FLOAT_EQ(m.derived.slidingRangeEnd[5], 65);
    EXPECT_FLOAT_EQ(m.input.displacementRangePerProfile[5], entered); // no write-back
}

TEST_F(PlacementRules, SlidingRangeWithADisplacementRange) {
    struct Case {
        const char* name;
        float x1, dx;
        float start, end, range;
        int shortened;
        float reserve;
    };
    // Single load on L = 300, e = 25, centred start 150.
    const Case cases[] = {
        // left: 150 - 200 < 25 gives 150 - 25 = 125; right: 275 < 350 gives 275 - 150 = 125.
        {"cut at both ends", 150, 200, 25, 275, 125, 1, 0},
        {"fits", 150, 20, 130, 170, 20, 0, 0},
        // A load left off-centre at 270: 20 fits around the centre, but 270 + 20 passes 275,
        // so the end is cut and the reserve is 150 - 25.
        {"end cut at the last anchor", 270, 20, 250, 275, 20, 1, 125},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        m.input.channelLength = 300;
        m.input.loadX[1] = k.x1;
        m.input.displacementRangeEnabled = 1;
        m.input.displacementRangePerProfile[1] = k.dx;
        const LoadSlidingRangeFit fit = ComputeLoadSlidingRange(m, 1, 0);
        EXPECT_FLOAT_EQ(m.derived.slidingRangeStart[1], k.start);
        EXPECT_FLOAT_EQ(m.derived.slidingRangeEnd[1], k.end);
        EXPECT_FLOAT_EQ(k.x1 - m.derived.slidingRangeStart[1], k.range); // the range scanned left of load 1
        // the calculation's call scans the shortened range but keeps the entered one
        EXPECT_FLOAT_EQ(m.input.displacementRangePerProfile[1], k.dx);
        EXPECT_EQ(fit.shortened, k.shortened);
        EXPECT_FLOAT_EQ(fit.reserve, k.reserve);
    }
}

TEST_F(PlacementRules, SlidingRangeOfArbitraryLoadsListedRightToLeft) {
    // Loads at 300, 200, 100 (load 1 rightmost) on L = 1000, e = 25: the group reaches 200 mm to the
    // left of load 1 and nothing to its right, so load 1 may slide from 25 + 200 = 225 to
    // 1000 - 25 = 975 (loads then at 225/125/25 and 975/875/775, all within the anchors).
    // Taking load n - load 1 as the width would give 25 .. 1175 and push loads off the channel.
    m.input.channelLength = 1000;
    m.input.loadCount = 3;
    m.input.loadX[1] = 300;
    m.input.loadX[2] = 200;
    m.input.loadX[3] = 100;
    ChooseLoadType(3);
    ComputeLoadSlidingRange(m, 1, 0);
    EXPECT_EQ(m.input.loadArrangement, 4);
    EXPECT_FLOAT_EQ(m.derived.slidingRangeStart[1], 225);
    EXPECT_FLOAT_EQ(m.derived.slidingRangeEnd[1], 975);

    // With a displacement range of 250 around the user's position: the leftmost load (100) may move
    // 100 - 25 = 75 to the left, the rightmost (300) 975 - 300 = 675 to the right: range 75.
    m.input.displacementRangeEnabled = 1;
    m.input.displacementRangePerProfile[1] = 250;
    ComputeLoadSlidingRange(m, 1, 0);
    EXPECT_FLOAT_EQ(m.input.displacementRangePerProfile[1], 250);
    EXPECT_FLOAT_EQ(m.derived.slidingRangeStart[1], 225);
    EXPECT_FLOAT_EQ(m.derived.slidingRangeEnd[1], 375);
    // the panels' call stores the range that fits
    ComputeLoadSlidingRange(m, 1, 1);
    EXPECT_FLOAT_EQ(m.input.displacementRangePerProfile[1], 75);
}

TEST_F(PlacementRules, TheStoredRangeStaysThroughEveryLaterRefresh) {
    // The panels run the sliding range with write-back after almost every input change, and Open runs it
    // once more: the range they store must give the same range, the same scan and the same flags again.
    struct Case {
        const char* name;
        int loadType; // 0 single, 1 two loads
        float length, x1, spacing, dx;
        float stored, start, end;
    };
    const Case cases[] = {
        // L 300, e 25, load at 270, dx 20: left and right fit (150 - 20 >= 25, 150 + 20 <= 275), the end
        // 290 is cut to 275: the range 20 stays, the scan 250 .. 275 (half of it, 12.5, would become 8.75,
        // 6.875, ... at each refresh).
        {"end cut at the last anchor", 0, 300, 270, 0, 20, 20, 250, 275},
        // Two loads, spacing -5 on L 150 (load 1 at 77.5, load 2 at 72.5), e 25, dx 50:
        // c0 = 75 + 2.5 = 77.5, g = -5: left 77.5 - 50 >= 25, right 77.5 - 5 + 50 <= 125: both 50;
        // end 127.5 cut to 125.
        {"two loads at a negative spacing", 1, 150, 77.5f, -5, 50, 50, 27.5f, 125},
        // no cut: centred single load, 150 +- 20
        {"fits", 0, 300, 150, 0, 20, 20, 130, 170},
        // cut on both sides to 150 - 25 = 125: 25 .. 275
        {"cut at both ends", 0, 300, 150, 0, 200, 125, 25, 275},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        m.input.channelLength = k.length;
        m.input.loadCount = k.loadType == 1 ? 2 : 1;
        m.input.loadSpacing = k.spacing;
        m.input.loadArrangement = k.loadType + 1; // a bracket leaves the arrangement as the analysis set it
        m.input.displacementRangeEnabled = 1;
        m.input.displacementRangePerProfile[1] = k.dx;
        m.input.bracketVariant = 1;
        for (int refresh = 1; refresh <= 3; ++refresh) {
            SCOPED_TRACE(refresh);
            m.input.loadX[1] = k.x1;
            m.input.loadX[2] = k.x1 + k.spacing;
            ComputeLoadSlidingRange(m, 1, 1);
            EXPECT_FLOAT_EQ(m.input.displacementRangePerProfile[1], k.stored);
            EXPECT_FLOAT_EQ(m.input.bracketOffsetDx, k.stored);
            EXPECT_FLOAT_EQ(m.derived.slidingRangeStart[1], k.start);
            EXPECT_FLOAT_EQ(m.derived.slidingRangeEnd[1], k.end);
        }
        // the calculation's own call scans the same range
        ComputeLoadSlidingRange(m, 1, 0);
        EXPECT_FLOAT_EQ(m.derived.slidingRangeStart[1], k.start);
        EXPECT_FLOAT_EQ(m.derived.slidingRangeEnd[1], k.end);
    }
}

TEST_F(PlacementRules, WriteBackReachesTheBracketOffset) {
    m.input.channelLength = 300;
    m.input.loadX[1] = 150;
    m.input.displacementRangeEnabled = 1;
    m.input.displacementRangePerProfile[1] = 20;
    m.input.bracketVariant = 1;
    ComputeLoadSlidingRange(m, 1, 1);
    EXPECT_FLOAT_EQ(m.input.displacementRangePerProfile[1], 20);
    EXPECT_FLOAT_EQ(m.input.bracketOffsetDx, 20); // (170 - 130) / 2
}

TEST_F(PlacementRules, ValidResultsKeepTheSlidingRange) {
    m.design.results.hasValidResults = 1;
    m.derived.slidingRangeStart[1] = 11;
    m.derived.slidingRangeEnd[1] = 12;
    m.input.displacementRangePerProfile[1] = 30;
    const LoadSlidingRangeFit fit = ComputeLoadSlidingRange(m, 1, 1);
    EXPECT_FLOAT_EQ(m.derived.slidingRangeStart[1], 11);
    EXPECT_FLOAT_EQ(m.derived.slidingRangeEnd[1], 12);
    EXPECT_EQ(fit.shortened, 0);                                 // nothing was computed, so nothing was cut
    EXPECT_FLOAT_EQ(m.input.displacementRangePerProfile[1], 30); // nor written back
}

} // namespace
