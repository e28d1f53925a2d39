// Whole calculations through CalculateDesign, each worked by hand from the written formulas.
#include "design/DesignTestSupport.h"

#include "engine/DesignDriver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace {

struct Scenario : ::testing::Test {
    std::unique_ptr<Document> m = NewModel();
    std::unique_ptr<FakeDesignEnvironment> env = std::make_unique<FakeDesignEnvironment>(*m);
    const ResultArrays& r() const { return m->design.results; }
    FinishedDesign finished; // what the last run's finish left to show
    void Run() { finished = CalculateOn(*m, *env); }
};

// The default position of a new project, TR 047: 28/15 (TR 047 galvanised: N_Rk,s,a 14, N_Rk,s,c =
// N_Rk,s,l = V_Rk,s,a,y = V_Rk,s,c,y = V_Rk,s,l,y = 13 kN, gamma 1.8; M_Rk,s,flex 349 Nm), L = 150,
// anchors at 25 and 125 (s = 100), one load N = 4, V_y = 3, bolt "auto" (M8..M12), C30/37 cracked,
// h_ef 45, no edges. The load slides from 25 to 125.
//
// Load points, the same at every position: M8 8.8: beta_N4 = 4 / (27.9/1.5) = 0.215054, beta_V1 =
// 3 / (14.6/1.25) = 0.256849, 0.046248 + 0.065971 <= 1: M8 holds. Lips (single load, psi_l,N = 1):
// beta_N3 = 4 / (13/1.8) = 0.553846, beta_V4,y = 0.415385. Bending N s/4 = 100 Nm, beta_N5 = 100 /
// (349/1.15) = 0.329513. eta_K2 (k = 2, case 2) = 0.553846² + 0.415385² = 0.479289. The load point
// utilisation is 0.553846.
//
// Anchors: li = 13 * 3727^0.05 * 10 = 196.1152; the tension weights sum to (2 li - 100)/li whatever
// the position, so anchor 1 carries most with the load over it: N1 = 4 * 196.1152 / 292.2304 =
// 2.684391, V1 = 2.013294. s_cr,N = 2 (2.8 - 1.3 * 45/180) 45 = 222.75; psi_ch,s,N = 1 / (1 +
// (1 - 100/222.75)^1.5 * 1.315609/2.684391) = 0.832995; N0_Rk,c = 7.2 * 30^0.5 * 45^1.5 / 1000 =
// 11.904520, N_Rk,c = 9.916408; beta_N7 = 2.684391 / (9.916408/1.5) = 0.406053, beta_N6 = 2.684391 /
// (12.7 * 1.5 / 1.5) = 0.211369, beta_V6,y = 2.013294 / (9.916408/1.5) = 0.304540; eta_K4,o1 =
// 0.406053^1.5 + 0.304540^1.5 = 0.426807 (o.2 = 0.592161). Steel: beta_N2 = 0.371685, beta_V2,y =
// 0.278764, eta_K3 = 0.215859. The step utilisation beta_N7 and beta_V6,y grow with N1 + 0.409 N2,
// largest with the load over an anchor: x = 25 and, equal, x = 125; the first governs.
TEST_F(Scenario, DefaultPositionTr047) {
    Run();
    const int p = 1;
    EXPECT_EQ(m->input.profileIndex, 1);
    EXPECT_FLOAT_EQ(r().governingLoadX[p], 25);
    EXPECT_EQ(m->input.boltSizePerProfile[p], 1);
    EXPECT_EQ(r().decisiveAnchor[p], 1);
    EXPECT_EQ(r().decisiveLoadPoint[p], 1);
    EXPECT_NEAR(r().maxOverallAnchorUtilisation[p], 0.426807, 2e-5);
    EXPECT_NEAR(r().maxAnchorUtilisation[p], 0.426807, 2e-5);
    EXPECT_EQ(r().etaK4oForm[1][p], 1);
    EXPECT_NEAR(r().maxLoadPointUtilisation[p], 0.553846, 2e-5);
    EXPECT_NEAR(r().etaK2[p][1], 0.479289, 2e-5);
    EXPECT_NEAR(r().etaK1[p][1], 0.112219, 2e-5);
    EXPECT_NEAR(r().utilisationPerProfile[p], 0.553846, 2e-5);
    EXPECT_EQ(m->design.results.designOkPerProfile[p], 1);
    EXPECT_FLOAT_EQ(m->input.loadX[1], 25);
}

// The same position under CEN/TS (row 1: the same steel values; N_Rk,p 7.6, s_cr,N 223, k8 = 2,
// h_ef 45, alpha_ch 0.8, psi_ucr,N 1.0 cracked): N0_Rk,c = 8.5 * 0.8 * 37^0.5 * 45^1.5 / 1000 =
// 12.486150; psi_ch,s,N = 1 / (1 + (123/223)^1.5 * 0.490092) = 0.832805; N_Rk,c = 10.398523;
// beta_N7 = 2.684391 / 6.932349 = 0.387227; beta_N6 = 2.684391 / 7.6 = 0.353209; beta_V6,y =
// 2.013294 / (2 * 10.398523/1.5) = 0.145210; eta_K4,o1 = 0.240966 + 0.055334 = 0.296296. The anchor
// utilisation is the cone, 0.387227; the load points are as under TR 047 (eta_K2 = 0.553846² +
// 0.415385² alike), so the profile stands at 0.553846 under both rules.
TEST_F(Scenario, DefaultPositionCenTs) {
    m->input.designRule = 0;
    Run();
    const int p = 1;
    EXPECT_FLOAT_EQ(r().governingLoadX[p], 25);
    EXPECT_EQ(m->input.boltSizePerProfile[p], 1);
    EXPECT_EQ(r().decisiveAnchor[p], 1);
    EXPECT_NEAR(r().betaN7PerAnchor[1][p], 0.387227, 2e-5);
    EXPECT_NEAR(r().maxOverallAnchorUtilisation[p], 0.387227, 2e-5);
    EXPECT_NEAR(r().maxAnchorUtilisation[p], 0.387227, 2e-5);
    EXPECT_NEAR(r().etaK4o1[1][p], 0.296296, 2e-5);
    EXPECT_NEAR(r().utilisationPerProfile[p], 0.553846, 2e-5);
}

// The default position with the edge C1,1 at 60 mm and the shear V_y = 3 pointing to it (V_y >= 0),
// TR 047. The C1,1 check is required (60 <= 10 h_ef = 450). Edge failure at anchor 1 (load over it):
// V0 = k12 * fck^0.5 * c1^(4/3) / 1000 = 6.1 * 30^0.5 * 60^(4/3) / 1000 = 7.847996; s_cr,V = 4 * 60 +
// 2 * 28 = 296, psi_ch,s,V = 1 / (1 + (1 - 100/296)^1.5 * 0.986706/2.013294) = 0.791092; h_cr,V =
// 150 < 240: psi_h,V = 1; no end edges, kind 0: V_Rk,c = 6.208489, beta_V7,y = 2.013294 / (6.208489
// / 1.5) = 0.486421. The cone takes the single C1 edge (as the concrete checks settle it):
// psi_ch,e,N = (60 / 111.375)^0.5 = 0.733976, N_Rk,c = 11.904520 * 0.832995 * 0.733976 = 7.278404,
// beta_N7 = 0.553224, beta_V6,y = 0.414918. Blow-out: 60 > 0.5 h_ef, 0. eta_K4,o1 = 0.553224^1.5 +
// 0.486421^1.5 = 0.750732 (o.2 = 0.866371) governs the profile over the lips (0.553846); as before
// it is largest with the load over an anchor, first at x = 25.
TEST_F(Scenario, EdgeWithShearTowardsIt) {
    m->input.edgeC11Present = 1;
    m->input.edgeDistanceC11 = 60;
    Run();
    const int p = 1;
    EXPECT_EQ(m->design.results.edgeCheckC11Required, 1);
    EXPECT_FLOAT_EQ(r().governingLoadX[p], 25);
    EXPECT_EQ(m->input.boltSizePerProfile[p], 1);
    EXPECT_EQ(r().decisiveAnchor[p], 1);
    EXPECT_NEAR(r().betaV7yPerAnchor[1][1][p], 0.486421, 2e-5);
    EXPECT_NEAR(r().betaVyConcretePerAnchor[1][p], 0.486421, 2e-5);
    EXPECT_EQ(r().edgeVyVerdict[1][p], 0);
    EXPECT_NEAR(r().etaK4o1[1][p], 0.750732, 2e-5);
    EXPECT_NEAR(r().maxOverallAnchorUtilisation[p], 0.750732, 2e-5);
    EXPECT_NEAR(r().utilisationPerProfile[p], 0.750732, 2e-5);
    EXPECT_EQ(m->design.results.designOkPerProfile[p], 1);
}

// A bracket (two bolts 60 mm apart, 3 kN tension and 4 kN shear across each) on 49/30 with 20 mm
// stand-off and a 10 mm fixture, bolt "auto" (M12..M20), TR 047. M12 (8.8): N_Rd,s = 63.2/1.5 =
// 42.1333, M0_Rk,s = min(0.5 * 63.2 * 29.7, 0.5 * 31 * 29.7, 104.8) = 104.8 Nm, M_Rk,s = 104.8 *
// (1 - 3/42.1333) = 97.3380, V_Rk,s,M = 97.3380 / 0.025 * 0.001 = 3.893519, beta_V5 = 4 / 3.114815 =
// 1.284 fails: the profile restarts with M16: N_Rd,s = 63.5333, M0 = min(1510.5, 491.35, 266.4) =
// 266.4, M_Rk,s = 266.4 * (1 - 3/63.5333) = 253.8208, V_Rk,s,M = 10.152831, beta_V5 = 4 / 8.122265
// = 0.492473, beta_N4 = 0.047219, eta_K1 = 0.244760: M16 holds. Lips: gap 60 within 40..98 (s_l,N)
// gives psi_l,N = (60/98 + 1)/2 = 0.806122, beta_N3 = 3 / (0.806122 * 31/1.8) = 0.216088,
// beta_V4,y = 0.288117; bending 3 * 100/4 = 75 Nm (never both loads at once worse: 3 * 20),
// beta_N5 = 75 / (1893/1.15) = 0.045563. The load points stand at beta_V5 = 0.492473.
// Anchors (li = 13 * 41119^0.05 * 10 = 221.1289; group at 25 and 85): N1 = 3.350613, V1 = 4.467484;
// the connection in shear, beta_V3,y = 4.467484 / (31/1.8) = 0.259402, is the largest anchor ratio
// (cone 0.185750 with N0 = 8.2 * 30^0.5 * 94^1.5 / 1000 = 40.932311, psi_ch,s,N = 0.661029); it is
// equal at 25 and at 65 (end of the range 150 - 25 - 60), the first governs.
TEST_F(Scenario, BracketNeedsTheNextBolt) {
    m->input.bracketVariant = 1;
    env->profileItem = 4;
    m->input.loadArrangement = 2;
    m->input.loadCount = 2;
    m->input.loadSpacing = 60;
    m->input.loadX[1] = 45;
    m->input.loadX[2] = 105;
    for (int size = 1; size <= 7; ++size)
        m->design.results.bracketBoltForces[size][1] = m->design.results.bracketBoltForces[size][2] = 3;
    m->input.loadVyEd[1] = m->input.loadVyEd[2] = 4;
    m->input.standoffDistance = 20;
    m->input.fixtureThickness = 10;
    Run();
    const int p = 4;
    EXPECT_EQ(m->input.boltSizePerProfile[p], 4);
    EXPECT_EQ(m->design.results.raisedBoltSize, 0);
    EXPECT_FLOAT_EQ(r().governingLoadX[p], 25);
    EXPECT_EQ(r().decisiveAnchor[p], 1);
    EXPECT_EQ(r().decisiveLoadPoint[p], 1);
    EXPECT_NEAR(r().betaV5PerLoad[1][p], 0.492473, 2e-5);
    EXPECT_NEAR(r().etaK1[p][1], 0.244760, 2e-5);
    EXPECT_NEAR(r().betaN3PerLoad[2][p], 0.216088, 2e-5);
    EXPECT_NEAR(r().maxOverallAnchorUtilisation[p], 0.259402, 2e-5);
    EXPECT_NEAR(r().utilisationPerProfile[p], 0.492473, 2e-5);
    EXPECT_EQ(m->design.results.designOkPerProfile[p], 1);
}

// Fatigue on 40/22 (profile 7): the Plus values apply (N_Rk,s,c = V_Rk,s,c,y = 23.8, N_Rk,s,l =
// V_Rk,s,l,y = 25.3, N_Rk,p 35.4, h_ef 91, k1 8.0), default position otherwise, Delta N_Ek = 1 kN,
// 2,000,000 cycles (classes 4/4: Delta N_Rk,s,0 = 2.7, eta 0.582). Static: the load over anchor 1
// governs (li = 13 * 19703^0.05 * 10 = 213.1425, N1 = 2.612961, beta_N2 = 2.612961 / (23.8/1.8) =
// 0.197619 is the largest anchor ratio); lips beta_N3 = 4 / (25.3/1.8) = 0.284585; bolt M10.
// Fatigue at anchor 1: weights 1 and (213.1425 - 100)/(213.1425 - 50) = 0.693519, Delta N1 = 1.2 /
// 1.693519 = 0.708584; Delta N_Rd,s = (1 - 2.612961/13.2222) * 2.7/1.35 = 1.604762, beta = 0.441551;
// pull-out (1 - 2.612961/23.6) * 0.582 * 23.6 = 12.214457, beta 0.058012; cone N_Rk,c = 38.037565 *
// 0.746064 = 28.378471: (1 - 2.612961/18.918980) * 0.582 * 18.918980 = 9.490103, beta 0.074666.
// Lips at the load: N_min = 4: (1 - 4/14.0556) * 2 = 1.430830, beta = 1.2 / 1.430830 = 0.838674,
// which governs the profile.
TEST_F(Scenario, FatigueOnProfile7) {
    m->input.fatigueEnabled = 1;
    m->input.fatigueLoadRange = 1;
    env->profileItem = 7;
    Run();
    const int p = 7;
    EXPECT_FLOAT_EQ(r().governingLoadX[p], 25);
    EXPECT_EQ(m->input.boltSizePerProfile[p], 2);
    EXPECT_EQ(r().decisiveAnchor[p], 1);
    EXPECT_NEAR(r().maxOverallAnchorUtilisation[p], 0.197619, 2e-5);
    EXPECT_NEAR(r().betaNsFatPerAnchor[1][p], 0.441551, 2e-5);
    EXPECT_NEAR(r().betaNpFatPerAnchor[1][p], 0.058012, 2e-5);
    EXPECT_NEAR(r().betaNcFatPerAnchor[1][p], 0.074666, 2e-5);
    EXPECT_EQ(r().fatigueGoverningAnchorPerProfile[p], 1);
    EXPECT_NEAR(r().maxFatigueAnchorUtilisation[p], 0.441551, 2e-5);
    EXPECT_NEAR(r().maxFatigueLoadUtilisation[p], 0.838674, 2e-5);
    EXPECT_NEAR(r().utilisationPerProfile[p], 0.838674, 2e-5);
    EXPECT_EQ(m->design.results.designOkPerProfile[p], 1);
}

// 49/30 with hanger stirrups and calculated edge reinforcement (kind 3) at the edge C1,1 = 100,
// N = 16, V_y = 12: the concrete alone does not hold, the reinforcement carries. Two calculations
// from the same inputs give the same results (the leg-length searches start from the model's values
// and the edits only show them).
struct ReinforcedScenario : Scenario {
    void SetUp() override {
        env->profileItem = 4;
        m->input.loadNEdPerProfile[4][1] = 16;
        m->input.loadVyEd[1] = 12;
        m->input.edgeC11Present = 1;
        m->input.edgeDistanceC11 = 100;
        m->input.tensionReinforcementEnabled = 1;
        m->input.edgeReinforcementKind = 3;
    }
};

TEST_F(ReinforcedScenario, TwoCalculationsAgree) {
    for (int rule : {1, 0}) {
        SCOPED_TRACE(rule);
        m = NewModel();
        env = std::make_unique<FakeDesignEnvironment>(*m);
        SetUp();
        m->input.designRule = rule;
        Run();
        const int p = 4;
        EXPECT_EQ(r().concreteOkWithoutReinforcement[1][p], 0.0f);
        const auto first = std::make_unique<Document>(*m);
        const std::string tensionText = ShownLength(finished.tensionLegLength);
        const std::string shearText = ShownLength(finished.shearLegLength);
        Run();
        EXPECT_TRUE(m->design.results == first->design.results);
        EXPECT_EQ(m->input.tensionLegLengths, first->input.tensionLegLengths);
        EXPECT_EQ(m->input.shearLegLengths, first->input.shearLegLengths);
        EXPECT_EQ(m->input.tensionStirrupDiameters, first->input.tensionStirrupDiameters);
        EXPECT_EQ(m->input.shearBarDiameters, first->input.shearBarDiameters);
        EXPECT_EQ(ShownLength(finished.tensionLegLength), tensionText);
        EXPECT_EQ(ShownLength(finished.shearLegLength), shearText);
        EXPECT_EQ(tensionText, std::to_string(std::lround(m->input.tensionLegLengths[p])));
        for (int i = 1; i <= 2; ++i)
            EXPECT_TRUE(std::isfinite(r().maxUtilisationPerAnchor[p][i]));
    }
}

// The reinforced position worked through under TR 047 with N = 12, V_y = 9 and C1,1 = 80 (49/30,
// h_ef 94, h 240, cover 25, cracked, hanger stirrups and kind 3, both diameters "auto").
// Anchor 1 with the load over it (li = 221.1289): N1 = 7.753065, V1 = 5.814798. Concrete:
// N0_Rk,c = 40.932311, psi_ch,s,N = 0.737876, psi_ch,e,N = (80/199.3844)^0.5 = 0.633431, N_Rk,c =
// 19.131499; beta_N7 = 0.607877, beta_N6 = 7.753065/35.3 = 0.219634, pry-out (0.75 * 2) beta_V6,y =
// 0.303938; edge V0 = 6.8 * 30^0.5 * 80^(4/3) / 1000 = 12.838753, s_cr,V = 418, psi_ch,s,V =
// 0.733418, h_cr,V = 220 < 240, psi_re,V 1.2: V_Rk,c = 11.299413, beta_V7,y = 0.771916, k_ch V_Rk,c =
// 2.5 * 11.299413 = 28.248532. eta_K4,o1 = 1.152136, o.2 = (0.607877 + 0.771916)/1.2 = 1.149827:
// the concrete alone fails at anchor 1 (step utilisation 1.149827, first at x = 25).
// Edge reinforcement (x = 30, z = min(0.85 * (240 - 30 - d/2), 188, 160) = 160, A = beta_N6 =
// 0.219634): d = 6: e_s = 38, N_Ed,re = (38/160 + 1) * 5.814798 = 7.195813, beta_V9 = 0.998385 and
// A + 0.998385 > 1 -> d = 8: e_s = 39, N_Ed,re = 7.232156; beta_V8 = 7.232156 / (0.67 * 50.265 * 0.5 /
// 1.15) = 0.493914; l = 55, psi2 = (55/80)^0.4 * (10/8)^0.25 = 0.910199, bond term 31, N_Rk,hook =
// 15.608795, N_bond = pi * 8 * 31 * 3/1000 * 1.15 = 2.687947, N_Rd = 18.296742 * 0.7 = 12.807719,
// beta_V9 = 0.649372; overlap start 55 - 0.7 * (55 - 24.5) = 33.65, the entered leg 185 gives the
// lap 151.35: beta_V10 = 7.232156 / (pi * 8 * 151.35 * 3/1000) = 0.633756; A + B = 0.869006: 8 mm,
// 7232.156 / (pi * 8 * 3 * 0.67) = 142.6 -> 143 mm, leg 198 at this step.
// Hanger stirrups: d = 6: l1 = 64, 7753.065 / (pi * 6 * 3 * 2 * 0.67) = 102.3 -> 102 mm fits into
// 121; beta_N10 = 7753.065 / (18943.8/1.15) = 0.470656; psi2 = (64/94)^0.4 * (10/6)^0.25 = 0.974278,
// N_Rk,hook = 9.398063, N_Rk,bond = 2 * pi * 6 * 46 * 3/1000 * 1.15 = 5.982849, N_Rd = 10.766638,
// beta_N11 = 0.828116; leg 64 + 102 = 166.
// eta_K4,zq = 0.828116 + 0.649372 = 1.477488 is anchor 1's utilisation and the profile's (lips
// 0.696774² + 0.522581² = 0.758585).
// The stored edge reinforcement suits every step. Anchor 1 takes the share w1 = (li - (x - 25)) /
// (2 li - 100) of N and V_y, and d = 6 holds once A + beta_V9 = 1.218019 * w1 / 0.646089 <= 1, that
// is w1 <= 0.530443, from x = 65 (w1 = 180.1289 / 342.2578 = 0.529223, V1 = 4.763007, N_Ed,re =
// 1.2375 * 4.763007 = 5.894221): 5894.221 / (pi * 6 * 3 * 0.67) = 155.58 -> 156 mm, leg 55 + 156 =
// 211 (x = 85 mirrors it at anchor 2). Stored: d = 8 (x = 25), 156 mm, leg 211; at the governing
// step the overlap is that of 211: lap 177.35, beta_V10 = 7.232156 / (pi * 8 * 177.35 * 3/1000) =
// 0.540848. B stays beta_V9, so the utilisation does not change.
TEST_F(ReinforcedScenario, HangersAndEdgeReinforcementTr047) {
    m->input.loadNEdPerProfile[4][1] = 12;
    m->input.loadVyEd[1] = 9;
    m->input.edgeDistanceC11 = 80;
    Run();
    const int p = 4;
    EXPECT_FLOAT_EQ(r().governingLoadX[p], 25);
    EXPECT_EQ(r().decisiveAnchor[p], 1);
    EXPECT_NEAR(r().maxOverallAnchorUtilisation[p], 1.149827, 2e-5);
    EXPECT_EQ(r().concreteOkWithoutReinforcement[1][p], 0.0f);
    EXPECT_EQ(r().concreteOkWithoutReinforcement[2][p], 1.0f);
    EXPECT_FLOAT_EQ(m->input.shearBarDiameters[p], 8);
    EXPECT_FLOAT_EQ(m->derived.shearLegLengthsUsed[p], 156);
    EXPECT_FLOAT_EQ(m->input.shearLegLengths[p], 211);
    EXPECT_NEAR(r().betaV8[p], 0.493914, 2e-5);
    EXPECT_NEAR(r().betaV9[p], 0.649372, 2e-5);
    EXPECT_NEAR(r().betaV10PerAnchor[1][1][p], 0.540848, 2e-5);
    EXPECT_FLOAT_EQ(m->input.tensionStirrupDiameters[p], 6);
    EXPECT_FLOAT_EQ(m->derived.tensionLegLengthsUsed[p], 102);
    EXPECT_FLOAT_EQ(m->input.tensionLegLengths[p], 166);
    EXPECT_NEAR(r().betaN10PerAnchor[1][p], 0.470656, 2e-5);
    EXPECT_NEAR(r().betaN11[p], 0.828116, 2e-5);
    EXPECT_NEAR(r().etaK4zq[1][p], 1.477488, 3e-5);
    EXPECT_NEAR(r().maxAnchorUtilisation[p], 1.477488, 3e-5);
    EXPECT_NEAR(r().maxLoadPointUtilisation[p], 0.758585, 2e-5);
    EXPECT_NEAR(r().utilisationPerProfile[p], 1.477488, 3e-5);
    EXPECT_EQ(m->design.results.designOkPerProfile[p], 0);
    EXPECT_EQ(ShownLength(finished.tensionLegLength), "166");
    EXPECT_EQ(ShownLength(finished.shearLegLength), "211");
}

// The same with an entered edge leg of 400 mm, longer than the 211 mm needed: it stays, and the
// overlap is that of the entered leg: beta_V10 = 7.232156 / (pi * 8 * (400 - 33.65) * 3/1000) =
// 0.261821.
TEST_F(ReinforcedScenario, EnteredEdgeLegLongerThanNeededStays) {
    m->input.loadNEdPerProfile[4][1] = 12;
    m->input.loadVyEd[1] = 9;
    m->input.edgeDistanceC11 = 80;
    m->input.shearLegLengths.fill(400);
    m->input.shearLegLengths[0] = 0;
    Run();
    const int p = 4;
    EXPECT_FLOAT_EQ(m->input.shearBarDiameters[p], 8);
    EXPECT_FLOAT_EQ(m->derived.shearLegLengthsUsed[p], 156);
    EXPECT_FLOAT_EQ(m->input.shearLegLengths[p], 400);
    EXPECT_NEAR(r().betaV10PerAnchor[1][1][p], 0.261821, 2e-5);
    EXPECT_EQ(ShownLength(finished.shearLegLength), "400");
}

// Every candidate with hanger stirrups and edge reinforcement of kind 3 and 4, under both rules:
// every utilisation comes out finite, and the proposal is a candidate.
TEST_F(ReinforcedScenario, AllChannelsStayFinite) {
    for (int rule : {0, 1})
        for (int kind : {3, 4}) {
            SCOPED_TRACE(testing::Message() << "rule " << rule << " kind " << kind);
            m = NewModel();
            env = std::make_unique<FakeDesignEnvironment>(*m);
            SetUp();
            env->profileItem = 0;
            m->input.designRule = rule;
            m->input.edgeReinforcementKind = kind;
            m->input.shearLegLengths.fill(100);
            for (int p = 1; p <= 10; ++p)
                m->input.loadNEdPerProfile[p][1] = 12;
            m->input.loadVyEd[1] = 9;
            Run();
            for (int p = 1; p <= 9; ++p) {
                SCOPED_TRACE(p);
                EXPECT_TRUE(std::isfinite(r().utilisationPerProfile[p]));
                for (int i = 1; i <= 2; ++i) {
                    EXPECT_TRUE(std::isfinite(r().maxUtilisationPerAnchor[p][i]));
                    EXPECT_TRUE(std::isfinite(r().overallUtilisationPerAnchor[p][i]));
                }
                EXPECT_TRUE(std::isfinite(r().betaV8[p]) && std::isfinite(r().betaV9[p]));
                EXPECT_TRUE(std::isfinite(m->input.shearLegLengths[p]) &&
                            std::isfinite(m->input.tensionLegLengths[p]));
            }
            EXPECT_GE(m->input.profileIndex, 1);
            EXPECT_LE(m->input.profileIndex, 9);
        }
}

} // namespace
