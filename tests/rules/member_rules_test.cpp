#include <gtest/gtest.h>

#include "model/RulesMember.h"
#include "rules/RulesFixture.h"

namespace {

class MemberRules : public RulesTest {};

TEST_F(MemberRules, EdgeDistanceLimits) {
    m.input.profileIndex = 4;
    m.input.choices.profileItem = 4;
    const InputLimits limits = SetEdgeDistanceLimits(m);
    EXPECT_FLOAT_EQ(limits.lowest, 75); // c_min of 49/30
    EXPECT_FLOAT_EQ(limits.highest, 2000);
    m.input.choices.profileItem = 0; // all channels: c_min of 28/15
    EXPECT_FLOAT_EQ(SetEdgeDistanceLimits(m).lowest, 40);
}

// Least thickness = h_ef + anchor head thickness (channel height + anchor length below it).
TEST_F(MemberRules, MemberThicknessLimits) {
    struct Case {
        int item;
        float minimum;
    };
    const Case cases[] = {
        {1, 47},  // 45 + 2
        {2, 78},  // 76 + 2
        {5, 157}, // 155 + 2
        {6, 182}, // 179 + 3; the table's anchor column (49 + 118 = 167) would accept 15 mm less
        {9, 158}, // 156 + 2
        {0, 47},  // all channels: profile 1
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.item);
        m.input.choices.profileItem = k.item;
        m.input.profileIndex = k.item == 0 ? 1 : k.item;
        const InputLimits limits = SetMemberThicknessLimits(m);
        EXPECT_FLOAT_EQ(limits.lowest, k.minimum);
        EXPECT_FLOAT_EQ(limits.highest, 1000);
    }
}

TEST_F(MemberRules, ThicknessLimitFollowsTheEffectiveDepthInForce) {
    m.input.userHefEnabled = 1; // a user h_ef of 100 in force
    m.input.userHefPerProfile.fill(100);
    m.design.calc.hefPerProfile.fill(60); // what an earlier calculation left counts for nothing
    m.input.choices.profileItem = 0;
    EXPECT_FLOAT_EQ(SetMemberThicknessLimits(m).lowest, 102); // 100 + 2
}

// The values in force a pass forms once for every profile are, slot by slot, the numbers
// each profile's own functions give, over the inputs they follow: the Z41/22 option (slot 3), fire
// design with either flame direction, the design rule with Plus or fatigue, and a user h_ef (below
// the channel height on one profile, where the height holds).
TEST_F(MemberRules, ValuesInForceOfEveryProfileAreEachProfilesOwn) {
    struct Case {
        const char* name;
        int z4122, fire, flame, rule, plus, fatigue, userHef;
    };
    const Case cases[] = {
        {"CEN/TS, normal", 0, 0, 0, 0, 0, 0, 0},
        {"Z41/22", 1, 0, 0, 1, 0, 0, 0},
        {"Z41/22, fire from one side", 1, 1, 1, 1, 0, 0, 0},
        {"fire from several sides", 0, 1, 2, 0, 0, 0, 0},
        {"TR 047 Plus", 0, 0, 0, 1, 1, 0, 0},
        {"TR 047 fatigue", 0, 0, 0, 1, 0, 1, 0},
        {"user h_ef", 0, 0, 0, 1, 0, 0, 1},
        {"user h_ef on Z41/22, fire", 1, 1, 2, 1, 0, 0, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        m.input.z4122ChannelEnabled = k.z4122;
        m.input.fireDesignEnabled = k.fire;
        m.input.flameDirection = k.flame;
        m.input.designRule = k.rule;
        m.input.plusChannelEnabled = k.plus;
        m.input.fatigueEnabled = k.fatigue;
        m.input.userHefEnabled = k.userHef;
        for (int p = 1; p <= kProfileCount; ++p)
            m.input.userHefPerProfile[static_cast<size_t>(p)] = 40.0f + 15.0f * static_cast<float>(p);
        m.input.userHefPerProfile[2] = 1; // below every channel height
        const ValuesInForceByProfile all = EveryProfileInForce(m.input, m.catalog);
        EXPECT_EQ(all.cMin, EdgeDistanceMinimaInForce(m.input, m.catalog));
        for (int p = 1; p <= kProfileCount; ++p) {
            SCOPED_TRACE(p);
            const auto q = static_cast<size_t>(p);
            const ProfileValuesInForce own = ValuesInForce(m.input, m.catalog, p);
            EXPECT_EQ(all.profile[q].bCh, own.bCh);
            EXPECT_EQ(all.profile[q].hCh, own.hCh);
            EXPECT_EQ(all.profile[q].cMinNormal, own.cMinNormal);
            EXPECT_EQ(all.profile[q].cMinFireOneSided, own.cMinFireOneSided);
            EXPECT_EQ(all.profile[q].cMinFireMultiSided, own.cMinFireMultiSided);
            EXPECT_EQ(all.profile[q].cMin, own.cMin);
            EXPECT_EQ(all.hef[q], HefInForce(m.input, m.catalog, p));
            EXPECT_EQ(all.anchorLengthBelowChannel[q], AnchorLengthBelowChannel(m, p));
        }
        // spot values: the Z41/22 slot takes its own channel and h_ef 70 unless a user h_ef is typed
        if (k.z4122 == 1) {
            EXPECT_EQ(all.profile[3].bCh, m.catalog.z4122BCh);
            EXPECT_EQ(all.hef[3], k.userHef == 1 ? m.input.userHefPerProfile[3] : 70.0f);
        }
    }
}

TEST_F(MemberRules, ConcreteClassFromStrength) {
    struct Case {
        int isCube;
        float strength;
        int cls;
    };
    // 0: outside the classes' range
    const Case cases[] = {{0, 15.5f, 1}, {0, 16, 2},   {0, 99.9f, 14}, {0, 100, 0}, {0, 11.9f, 0},
                          {1, 15, 1},    {1, 114, 14}, {1, 36.9f, 4},  {1, 37, 5},  {1, 115, 0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << (k.isCube ? "cube " : "cylinder ") << k.strength);
        EXPECT_EQ(FindConcreteClassIndex(m.catalog, k.isCube, k.strength), k.cls);
    }
}

TEST_F(MemberRules, ConcreteClassFromATypedStrength) {
    struct Case {
        const char* name;
        int cubeEdited;
        float fck, fckCube;
        float newFck, newCube;
        int cls;
        DerivedStrength derived;
        float fbdGood, fbdPoor, psiC;
    };
    const Case cases[] = {
        // Class 6 (C35/45) against 5: 36 / (35 / 45) = 46.29, shown and stored as 46; the bond
        // values lie between C35/45 and C40/50 at (36 - 35) / 5 = 0.2.
        {"cylinder of another class", 0, 36, 37, 36, 46, 6, DerivedStrength::FckCube, 3.4f + 0.3f * 0.2f,
         2.4f + 0.2f * 0.2f, 1.75f + 0.25f * 0.2f},
        // Both class 5: only the name and the values between C30/37 and C35/45 at 2 / 5 change.
        {"cylinder of the same class", 0, 32, 37, 32, 37, 5, DerivedStrength::None, 3 + 0.4f * 0.4f,
         2.1f + 0.3f * 0.4f, 1.5f + 0.25f * 0.4f},
        // Cube 50 is class 7 (C40/50): fck = 50 * 40 / 50 = 40, the class row itself.
        {"cube of another class", 1, 30, 50, 40, 50, 7, DerivedStrength::Fck, 3.7f, 2.6f, 2.0f},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        m.input.fck = k.fck;
        m.input.fckCube = k.fckCube;
        EXPECT_EQ(DeriveConcreteClass(m, k.cubeEdited), k.derived);
        EXPECT_FLOAT_EQ(m.input.fck, k.newFck);
        EXPECT_FLOAT_EQ(m.input.fckCube, k.newCube);
        EXPECT_EQ(m.input.concreteClassIndex, k.cls);
        EXPECT_NEAR(m.derived.fbdGood, k.fbdGood, 1e-5);
        EXPECT_NEAR(m.derived.fbdPoor, k.fbdPoor, 1e-5);
        EXPECT_NEAR(m.derived.psiC, k.psiC, 1e-5);
    }
}

TEST_F(MemberRules, SupplementaryReinforcementLegLength) {
    struct Case {
        const char* name;
        int profile, shapeItem;
        float used, leg;
        float expectedLeg, reserve;
        const char* shown;
    };
    // Profile 1: h_ef 45, cover 25 > h_ch 15; stirrup 6: anchorage 60 straight, 42 hooked.
    const Case cases[] = {
        {"reserve", 1, 0, 60, 180, 180, 100, "180"}, // max(20 + 60, 20 + 60) = 80
        {"raised", 1, 0, 60, 50, 80, 0, "80"},
        {"hooked", 1, 1, 30, 50, 62, 0, "62"}, // max(20 + 42, 20 + 30)
        {"straight", 1, 0, 30, 50, 80, 0, "80"},
        {"channel deeper than cover", 6, 0, 60, 180, 190, 0, "190"}, // 179 - 49 + 60
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        m.derived.tensionLegLengthsUsed[k.profile] = k.used;
        m.input.tensionLegLengths[k.profile] = k.leg;
        m.input.choices.tensionStirrupFormItem = k.shapeItem;
        const float reserve = ComputeSupplementaryReinforcementLegLength(m, k.profile);
        EXPECT_FLOAT_EQ(m.input.tensionLegLengths[k.profile], k.expectedLeg);
        EXPECT_FLOAT_EQ(reserve, k.reserve);
        EXPECT_EQ(std::to_string(static_cast<int>(m.input.tensionLegLengths[k.profile])), k.shown);
    }
}

TEST_F(MemberRules, EdgeReinforcementLegLength) {
    struct Case {
        const char* name;
        int c11Present, shapeItem;
        float c11, c12, leg;
        const char* entered;
        float expectedLeg, reserve;
        const char* shown;
    };
    // Cover 25, bar 6: anchorage 60 straight, 42 hooked; leg used 60.
    const Case cases[] = {
        // C1,2 = 150: inside 125, a = 185; beyond max(185 - 125, 60) = 60: required 185.
        {"default", 0, 0, 150, 150, 185, "185", 185, 0, "185"},
        // The entered 250 gives beyond 125: required 250, which the leg already has.
        {"entered length kept", 0, 0, 150, 150, 260, "250", 260, 10, "260"},
        // C1,1 present (200): inside 175, a = 235; beyond max(10, 60) = 60: required 235.
        {"raised from the nearer edge", 1, 0, 200, 150, 185, "185", 235, 0, "235"},
        // Hooked: a = 125 + 42 = 167; beyond max(40, 60): required 185.
        {"hooked", 0, 1, 150, 150, 100, "165", 185, 0, "185"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        m.input.edgeC11Present = k.c11Present;
        m.input.edgeDistanceC11 = k.c11;
        m.input.edgeDistanceC12 = k.c12;
        m.input.shearLegLengths[1] = k.leg;
        m.input.choices.shearStirrupFormItem = k.shapeItem;
        const float reserve = ComputeEdgeReinforcementLegLength(m, 1, std::stof(k.entered));
        EXPECT_FLOAT_EQ(m.input.shearLegLengths[1], k.expectedLeg);
        EXPECT_FLOAT_EQ(reserve, k.reserve);
        EXPECT_EQ(std::to_string(static_cast<int>(m.input.shearLegLengths[1])), k.shown);
    }
}

TEST_F(MemberRules, EdgeDistancesForCalculatedReinforcement) {
    m.input.edgeReinforcementKind = 3;
    m.input.edgeC11Present = 1;
    m.input.edgeDistanceC11 = m.input.edgeDistanceC12 = 150;
    m.input.shearLegLengths[1] = 300;
    FittedEdgeDistances fitted = FitEdgeDistancesToEdgeReinforcement(m.input, 1);
    // 300 > 150 + 150 - 50, so c1,2 = 50 + 300 - 150 = 200.
    EXPECT_FLOAT_EQ(m.input.edgeDistanceC12, 200);
    EXPECT_FLOAT_EQ(m.input.edgeDistanceC11, 150);
    EXPECT_TRUE(fitted.c12);
    EXPECT_FALSE(fitted.c11);

    m.input.shearLegLengths[1] = 250; // 250 is not above 150 + 200 - 50
    fitted = FitEdgeDistancesToEdgeReinforcement(m.input, 1);
    EXPECT_FLOAT_EQ(m.input.edgeDistanceC12, 200);
    EXPECT_FALSE(fitted.c12);
}

// Without edge C1,1 the bars have no opposite edge: c1,2 stays as entered, however long the leg
// and whatever value the absent edge's distance still holds.
TEST_F(MemberRules, CalculatedReinforcementWithoutEdgeC11KeepsC12) {
    m.input.edgeReinforcementKind = 3;
    m.input.edgeC11Present = 0;
    m.input.edgeDistanceC11 = 150;
    m.input.edgeDistanceC12 = 225;
    m.input.shearLegLengths[1] = 360; // above 150 + 225 - 50 = 325
    for (int commit = 0; commit < 3; ++commit) {
        const FittedEdgeDistances fitted = FitEdgeDistancesToEdgeReinforcement(m.input, 1);
        EXPECT_FALSE(fitted.c12 || fitted.c11);
    }
    EXPECT_FLOAT_EQ(m.input.edgeDistanceC12, 225);
    EXPECT_FLOAT_EQ(m.input.edgeDistanceC11, 150);
}

TEST_F(MemberRules, EdgeDistancesForWeldedReinforcement) {
    struct Case {
        bool c12Ticked, c11Ticked;
        float entered, c11, c12;
    };
    // Leg 185 + cover 25 = 210 goes to c1,2, or to c1,1 when only the C1,2 edge is ticked; a larger
    // entered distance (300) stays (as first written it was cut back to 210).
    const Case cases[] = {{false, false, 150, 150, 210},
                          {true, true, 150, 150, 210},
                          {true, false, 150, 210, 150},
                          {false, false, 300, 300, 300},
                          {true, false, 300, 300, 300}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.c12Ticked << k.c11Ticked << k.entered);
        m.input.edgeReinforcementKind = 4;
        m.input.edgeDistanceC11 = m.input.edgeDistanceC12 = k.entered;
        m.input.shearLegLengths[1] = 185;
        m.input.choices.edgeC12Ticked = k.c12Ticked;
        m.input.choices.edgeC11Ticked = k.c11Ticked;
        const FittedEdgeDistances fitted = FitEdgeDistancesToEdgeReinforcement(m.input, 1);
        EXPECT_FLOAT_EQ(m.input.edgeDistanceC11, k.c11);
        EXPECT_FLOAT_EQ(m.input.edgeDistanceC12, k.c12);
        // both edges are shown again, the one kept as entered too
        EXPECT_TRUE(fitted.c11 && fitted.c12);
    }
}

TEST_F(MemberRules, OtherEdgeReinforcementKeepsTheEdges) {
    m.input.edgeReinforcementKind = 1;
    m.input.edgeDistanceC12 = 120;
    m.input.shearLegLengths[1] = 900;
    const FittedEdgeDistances fitted = FitEdgeDistancesToEdgeReinforcement(m.input, 1);
    EXPECT_FLOAT_EQ(m.input.edgeDistanceC12, 120);
    EXPECT_FALSE(fitted.c12 || fitted.c11);
}

TEST_F(MemberRules, BarShiftBesideAnAnchor) {
    // Profile 1: b = 6 / 2 + 8 = 11; C2,1 150 + end distance 25: anchors at 175 and 275.
    m.input.edgeDistanceC21 = 150;
    m.input.anchorCountPerProfile[1] = 2;
    m.derived.anchorSpacingPerProfile[1] = 100;
    struct Case {
        float x, shift;
    };
    const Case cases[] = {{175, 11}, {170, -11},  {164, -11}, {186, 11},
                          {187, 5},  {163.9f, 5}, {275, 11},  {270, -11}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.x);
        m.geometry.barDrawLength = 5;
        ComputeBarShiftAtAnchor(m, k.x);
        EXPECT_FLOAT_EQ(m.geometry.barDrawLength, k.shift);
    }
}

} // namespace
