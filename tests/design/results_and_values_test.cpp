#include "DesignTestSupport.h"

#include "engine/CharacteristicValues.h"
#include "engine/ResultsReset.h"
#include "engine/VerificationSteps.h"

#include <gtest/gtest.h>

#include <array>

// ---- Result arrays and reset ---------------------------------------------------------------------

TEST(ResetResultArrays, StartValuesAndWhatItLeavesAlone) {
    auto m = NewModel();
    ResultArrays& r = m->design.results;
    for (int p = 1; p <= 10; ++p) {
        r.utilisationPerProfile[p] = 0.7f;
        r.decisiveAnchor[p] = 4;
        r.maxOverallAnchorUtilisation[p] = 2.0f;
        r.overallUtilisationPerAnchor[p][50] = 1.5f;
        r.maxBetaNReinforced[50][p] = 1.5f;
        r.betaN1PerAnchor[1][p] = 0.3f; // a single ratio: not the reset's business
        r.anchorNEd[1][p] = 5.0f;
        m->design.results.designOkPerProfile[p] = p % 2;
    }
    ResetResultArrays(m->design.results);
    for (int p = 1; p <= 10; ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(r.utilisationPerProfile[p], 0.0f);
        EXPECT_EQ(r.decisiveAnchor[p], 1);
        EXPECT_EQ(r.decisiveLoadPoint[p], 1);
        EXPECT_EQ(r.fatigueGoverningAnchorPerProfile[p], 1);
        EXPECT_EQ(r.maxOverallAnchorUtilisation[p], -100000.0f);
        EXPECT_EQ(r.overallUtilisationPerAnchor[p][50], -1000000.0f);
        EXPECT_EQ(r.maxBetaNReinforced[50][p], -1000000.0f);
        EXPECT_EQ(r.betaN1PerAnchor[1][p], 0.3f);
        EXPECT_EQ(r.anchorNEd[1][p], 5.0f);
        EXPECT_EQ(m->design.results.designOkPerProfile[p], p % 2);
    }
}

// ---- Characteristic values per profile -----------------------------------------------------------

TEST(SelectCharacteristicValues, MaterialSwitchChangesCandidatesAndRows) {
    auto m = NewModel(); // TR 047, galvanised, cracked
    SelectCharacteristicValues(*m);
    EXPECT_EQ(m->design.calc.candidateProfileCount, 9);
    EXPECT_FLOAT_EQ(m->design.calc.nRkSA[5], 90); // TR 047 galvanised row, 54/33
    EXPECT_FLOAT_EQ(m->design.calc.vRkSCY[7], 22.7f);
    EXPECT_FLOAT_EQ(m->design.calc.mRkSFlexPerProfile[6], 11349);
    EXPECT_FLOAT_EQ(m->design.calc.k12PerProfile[3], 7.2f); // galvanised cracked
    m->input.channelMaterial = 2;
    SelectCharacteristicValues(*m);
    EXPECT_EQ(m->design.calc.candidateProfileCount, 6);
    EXPECT_FLOAT_EQ(m->design.calc.nRkSA[5], 68); // TR 047 stainless row
    EXPECT_FLOAT_EQ(m->design.calc.vRkSCY[7], 25);
    EXPECT_FLOAT_EQ(m->design.calc.mRkSFlexPerProfile[6], 7370);
    EXPECT_FLOAT_EQ(m->design.calc.k12PerProfile[3], 5.4f); // stainless cracked
    EXPECT_FLOAT_EQ(m->design.calc.gammaMsAnchorPerProfile[2], m->catalog.gammaMsAnchorTr047Stainless);
}

TEST(SelectCharacteristicValues, CenTsUserHefKeepsTableSpacings) {
    auto m = NewModel();
    m->input.designRule = 0;
    m->input.userHefEnabled = 1; // user h_ef 100 in every slot
    SelectCharacteristicValues(*m);
    EXPECT_FLOAT_EQ(m->design.calc.hefPerProfile[1], 100);
    EXPECT_FLOAT_EQ(m->design.calc.scrNPerProfile[1],
                    223); // CEN/TS table, not 2 (2.8 - 1.3*100/180) 100 = 415.6
    EXPECT_FLOAT_EQ(m->design.calc.ccrNPerProfile[1], 111);
    EXPECT_FLOAT_EQ(m->design.calc.slNPerProfile[1], 41);
    EXPECT_FLOAT_EQ(m->design.calc.nRkSA[5], 57); // CEN/TS galvanised row
}

TEST(SelectCharacteristicValues, Tr047CharacteristicSpacing) {
    struct Case {
        float hef, scr;
    };
    // h_ef 180: 2 (2.8 - 1.3) 180 = 540 = 3 h_ef. h_ef 60: 2 (2.8 - 0.43333) 60 = 284.0 > 180.
    // h_ef 300: 2 (2.8 - 2.1667) 300 = 380 < 3 h_ef = 900, so 900.
    const Case cases[] = {{180, 540}, {60, 284.0f}, {300, 900}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hef);
        auto m = NewModel();
        m->input.userHefEnabled = 1;
        m->input.userHefPerProfile[4] = c.hef;
        SelectCharacteristicValues(*m);
        EXPECT_NEAR(m->design.calc.scrNPerProfile[4], c.scr, 0.01);
        EXPECT_NEAR(m->design.calc.ccrNPerProfile[4], c.scr / 2, 0.01);
        EXPECT_FLOAT_EQ(m->design.calc.slNPerProfile[4], 98);
    }
}

// The raised k_cr,V set follows the option's flag alone: while it is on, every profile but 28/15
// takes 7.5 cracked and 10.5 uncracked whatever the material and Plus/fatigue state, and 28/15 keeps
// its row (6.1 / 8.5 galvanised, 5.1 / 7.1 stainless, with and without Plus); while it is off the
// product rows are in force (stainless cracked 38/17 6.4, stainless Plus cracked 40/25 7.5,
// galvanised Plus uncracked 40/22 10.2, galvanised cracked 40/25 7.2).
TEST(SelectCharacteristicValues, RaisedKcrVSetFollowsTheOption) {
    struct Case {
        const char* name;
        int maxKcrV, material, plus, fatigue, cracked;
        std::array<float, 11> k12; // profiles 1..10
    };
    const float r = 7.5f, u = 10.5f;
    const Case cases[] = {
        {"galvanised cracked", 1, 1, 0, 0, 1, {0, 6.1f, r, r, r, r, r, r, r, r, r}},
        {"galvanised uncracked", 1, 1, 0, 0, 0, {0, 8.5f, u, u, u, u, u, u, u, u, u}},
        {"galvanised Plus cracked", 1, 1, 1, 0, 1, {0, 6.1f, r, r, r, r, r, r, r, r, r}},
        {"stainless cracked", 1, 2, 0, 0, 1, {0, 5.1f, r, r, r, r, r, r, r, r, r}},
        {"stainless Plus uncracked", 1, 2, 1, 0, 0, {0, 7.1f, u, u, u, u, u, u, u, u, u}},
        {"stainless fatigue cracked", 1, 2, 0, 1, 1, {0, 5.1f, r, r, r, r, r, r, r, r, r}},
        {"off: stainless cracked",
         0,
         2,
         0,
         0,
         1,
         {0, 5.1f, 6.4f, 5.4f, 6.8f, 7.0f, 7.5f, 5.4f, 6.8f, 7.0f, 7.5f}},
        {"off: stainless Plus cracked",
         0,
         2,
         1,
         0,
         1,
         {0, 5.1f, 6.4f, 7.5f, 6.8f, 7.0f, 7.5f, 5.4f, 6.8f, 7.0f, 7.5f}},
        {"off: galvanised Plus uncracked",
         0,
         1,
         1,
         0,
         0,
         {0, 8.5f, 10.5f, 9.4f, 9.5f, 10.5f, 10.5f, 10.2f, 10.5f, 10.5f, 10.5f}},
        {"off: galvanised cracked",
         0,
         1,
         0,
         0,
         1,
         {0, 6.1f, 7.5f, 7.2f, 6.8f, 7.5f, 7.5f, 6.5f, 7.5f, 7.5f, 7.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto m = NewModel();
        m->input.maxKcrVEnabled = c.maxKcrV;
        m->input.channelMaterial = c.material;
        m->input.plusChannelEnabled = c.plus;
        m->input.fatigueEnabled = c.fatigue;
        m->input.isCrackedConcrete = c.cracked;
        SelectCharacteristicValues(*m);
        for (int p = 1; p <= 10; ++p)
            EXPECT_FLOAT_EQ(m->design.calc.k12PerProfile[p], c.k12[p]) << p;
    }
}

TEST(SelectCharacteristicValues, PlusRowsAndFactors) {
    auto m = NewModel();
    m->input.plusChannelEnabled = 1;
    m->input.isCrackedConcrete = 0;
    SelectCharacteristicValues(*m);
    EXPECT_FLOAT_EQ(m->design.calc.nRkSA[3], 39.3f);        // row 5, TR 047 Plus galvanised
    EXPECT_FLOAT_EQ(m->design.calc.hefPerProfile[3], 94);   // h_ef of the Plus variant
    EXPECT_FLOAT_EQ(m->design.calc.k1PerProfile[3], 11.5f); // Plus uncracked
    EXPECT_FLOAT_EQ(m->design.calc.k12PerProfile[3], 9.4f); // row 6, galvanised Plus uncracked
    EXPECT_FLOAT_EQ(m->design.calc.interactionExponentLoadPerProfile[3], 1);
    EXPECT_FLOAT_EQ(m->design.calc.gammaMsAnchorPerProfile[3], m->catalog.gammaMsAnchorPlusGalvanised);
    EXPECT_FLOAT_EQ(m->design.calc.deltaNRkS0Fat[1][3], 8.2f); // Plus fatigue values of profile 3
}

// The Plus variant's fatigue values of profile 3 hold only while the Plus rows apply. A CEN/TS run
// after a TR 047 fatigue run finds profile 3 without fatigue values, as a new project does.
TEST(SelectCharacteristicValues, PlusFatigueValuesHoldOnlyForThePlusRows) {
    auto m = NewModel();
    m->input.fatigueEnabled = 1;
    m->input.fatigueCycles = 1000; // steel cycle class 1
    m->design.results.calcProfile = 3;
    const auto steelFatigue = [&](int rule) {
        m->input.designRule = rule;
        SelectCharacteristicValues(*m);
        VerifyFatigue(*m);
        return m->design.results.deltaNRdSPerAnchor[1][3];
    };
    // TR 047 (fatigue takes the Plus rows), no permanent tension at anchor 1:
    // ΔN_Rd,s = (1 - 0) · ΔN_Rk,s,0 / γ_Ms,fat = 8.2 / 1.35 = 6.074 kN
    EXPECT_NEAR(steelFatigue(1), 8.2f / 1.35f, 1e-4);
    // CEN/TS: profile 3 has no fatigue values (ΔN_Rk,s,0 = 0), so no fatigue resistance is left
    EXPECT_EQ(steelFatigue(0), 0.0f);
    EXPECT_GE(m->design.results.betaNsFatPerAnchor[1][3], 1.0f);
    EXPECT_EQ(m->catalog.deltaNRkS0FatTable[1][3], 0.0f);
}

TEST(SelectCharacteristicValues, FireClassRowsAndSpacings) {
    // Classes 1..3 their row, every other value the R120 row (28/15: 0.9, 0.7, 0.5, 0.4 kN).
    const std::pair<int, float> cases[] = {{1, 0.9f}, {2, 0.7f}, {3, 0.5f}, {4, 0.4f}, {0, 0.4f}, {7, 0.4f}};
    for (auto [fireClass, f] : cases) {
        SCOPED_TRACE(fireClass);
        auto m = NewModel();
        m->input.designRule = 0;
        m->input.fireDesignEnabled = 1;
        m->input.fireResistanceClass = fireClass;
        SelectCharacteristicValues(*m);
        EXPECT_FLOAT_EQ(m->design.calc.nRkSA[1], f);
        EXPECT_FLOAT_EQ(m->design.calc.vRkSLY[1], f);
        EXPECT_FLOAT_EQ(m->design.calc.boltNRkSFirePerProfile[1], f);
        EXPECT_FLOAT_EQ(m->design.calc.gammaMsCa, 1.0f);
        EXPECT_FLOAT_EQ(m->design.calc.gammaMsBoltTensionByGrade[2], 1.0f);
        // 72/49 under CEN/TS: tables 540 and 270 are below 4 h_ef = 716 and 2 h_ef = 358.
        EXPECT_FLOAT_EQ(m->design.calc.scrNPerProfile[6], 716);
        EXPECT_FLOAT_EQ(m->design.calc.ccrNPerProfile[6], 358);
    }
}

TEST(SelectCharacteristicValues, PermanentFactorsComeBackWithoutFire) {
    auto m = NewModel();
    m->input.fireDesignEnabled = 1;
    SelectCharacteristicValues(*m);
    m->input.fireDesignEnabled = 0;
    SelectCharacteristicValues(*m);
    EXPECT_FLOAT_EQ(m->design.calc.gammaMsCa, 1.8f);
    EXPECT_FLOAT_EQ(m->design.calc.gammaMsBoltTensionByGrade[2], 1.5f);
    EXPECT_FLOAT_EQ(m->design.calc.gammaMsBoltShearByGrade[4], 1.56f);
}

// The Z41/22 channel replaces profile 3: its values go to slot 3 whatever profile is selected (as
// written they went to the selected profile's slot), and its k12 only to that slot.
TEST(SelectCharacteristicValues, Z4122ValuesInSlotThreeOnly) {
    auto m = NewModel();
    m->input.z4122ChannelEnabled = 1;
    m->input.channelMaterial = 2;
    m->input.profileIndex = 5;
    m->input.isCrackedConcrete = 0;
    SelectCharacteristicValues(*m);
    EXPECT_FLOAT_EQ(m->design.calc.nRkSA[3], 30.1f);
    EXPECT_FLOAT_EQ(m->design.calc.vRkSCX[3], 12.7f);
    EXPECT_FLOAT_EQ(m->design.calc.mRkSFlexPerProfile[3], 344);
    EXPECT_FLOAT_EQ(m->design.calc.k1PerProfile[3], 11.05f);
    EXPECT_FLOAT_EQ(m->design.calc.hefPerProfile[3], 70);
    // s_cr,N = 2 (2.8 - 0.50556) 70 = 321.22 > 3 h_ef = 210.
    EXPECT_NEAR(m->design.calc.scrNPerProfile[3], 321.22f, 0.01);
    EXPECT_FLOAT_EQ(m->design.calc.k12PerProfile[3], 6.3f);
    EXPECT_FLOAT_EQ(m->design.calc.nRkSA[5], 68);           // profile 5 keeps the stainless TR 047 row
    EXPECT_FLOAT_EQ(m->design.calc.k12PerProfile[5], 9.8f); // stainless uncracked
    // Z41/22 partial factors of stainless steel.
    EXPECT_FLOAT_EQ(m->design.calc.gammaMsCa, 1.8f);
    EXPECT_FLOAT_EQ(m->design.calc.gammaMsBoltTensionByGrade[1], 1.87f);
    EXPECT_FLOAT_EQ(m->design.calc.gammaMsBoltShearByGrade[3], 1.56f);
}

TEST(SelectCharacteristicValues, AlphaPRowsByOptionAndMaterial) {
    auto m = NewModel();
    m->input.calculationOption = 2;
    m->input.channelMaterial = 2;
    SelectCharacteristicValues(*m);
    // Option 2 stainless: rows 10, 11, 12 of the table; 40/25 gives 4, 4.7, 5.3.
    EXPECT_FLOAT_EQ(m->design.calc.alphaPByEdgeReinforcement[1][3], 4);
    EXPECT_FLOAT_EQ(m->design.calc.alphaPByEdgeReinforcement[2][3], 4.7f);
    EXPECT_FLOAT_EQ(m->design.calc.alphaPByEdgeReinforcement[3][3], 5.3f);
}
