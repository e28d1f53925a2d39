#include "ConcreteTestSupport.h"

#include "engine/DesignRules.h"
#include "engine/LoadDistribution.h"

// The default position under TR 047 (28/15 channel, L = 150 mm, anchors at 25 and 125 mm, one load
// N = 4 kN and V_y = 3 kN, C30/37 cracked) with the load over anchor 1, through the whole
// verification of the step.
namespace {

// Bolt sizes M8..M12 for every profile; nothing else is asked of the rules by the verification.
class FixedRules : public DesignRules {
public:
    int MinimumBoltSizeIndex(const ProjectInput&, int) override { return 1; }
    int MaximumBoltSizeIndex(const ProjectInput&, int) override { return 3; }
    void SetMinimumBoltSpacing(DerivedInput&, int, int) override {}
};

TEST(DefaultPosition, ConcreteValuesForTheLoadOverAnchor1) {
    auto m = NewConcreteModel();
    SelectCharacteristicValues(*m);
    LayOutAnchors(*m, 2);
    m->design.results.loadComponentCase = 2;
    m->design.results.maxTensionConcreteUtilisation[1] = 0;
    m->design.results.maxConcreteShearYUtilisation[1] = 0;
    PositionLoadGroup(*m, 25);
    DistributeLoadsToAnchors(*m);
    m->design.results.anchorMaxTension[1] = m->design.results.anchorMaxShearY[1] = 1;
    FixedRules rules;
    VerifyFailureModes(*m, rules);
    const ResultArrays& r = m->design.results;

    // Distribution: li = 13 * 3727^0.05 * 100^0.5 = 196.1152 mm; weights 1 (d = 0) and
    // (196.1152 - 100)/196.1152 = 0.490092: N1 = 4/1.490092 = 2.684391, N2 = 1.315609;
    // V1 = 3/1.490092 = 2.013294.
    ASSERT_NEAR(r.anchorNEd[1][1], 2.684391f, 1e-5f);
    // s_cr,N = 2 (2.8 - 1.3 * 45/180) 45 = 222.75 mm.
    EXPECT_NEAR(m->design.calc.scrNPerProfile[1], 222.75f, 1e-3f);
    // N0_Rk,c = 7.2 * 30^0.5 * 45^1.5 / 1000 = 11.90452 kN.
    EXPECT_NEAR(r.n0RkCPerProfile[1], 11.90452f, 1e-4f);
    // psi_ch,s,N = 1 / (1 + (1 - 100/222.75)^1.5 * 1.315609/2.684391) = 1/(1 + 0.409078 * 0.490092)
    // = 0.832995.
    EXPECT_NEAR(r.psiChSNPerProfile[1], 0.832995f, 1e-5f);
    // beta_N6 = 2.684391 / (12.7 * 1.5 * 1.0 / 1.5) = 0.211369.
    EXPECT_NEAR(r.betaN6PerAnchor[1][1], 0.211369f, 1e-4f);
    // N_Rk,c = 11.90452 * 0.832995 = 9.916408; beta_N7 = 2.684391 / (9.916408/1.5) = 0.406053.
    EXPECT_NEAR(r.nRkCPerAnchor[1], 9.916408f, 1e-4f);
    EXPECT_NEAR(r.betaN7PerAnchor[1][1], 0.406053f, 1e-4f);
    // Pry-out, k8 = 1: beta_V6,y = 2.013294 / (9.916408/1.5) = 0.304540.
    EXPECT_NEAR(r.betaV6yPerAnchor[1][1], 0.304540f, 1e-4f);
    // No edges: no edge check, no blow-out.
    EXPECT_EQ(m->design.results.edgeCheckC11Required + m->design.results.edgeCheckC12Required +
                  m->design.results.edgeCheckC21Required + m->design.results.edgeCheckC22Required,
              0);
    EXPECT_FLOAT_EQ(r.betaN9PerAnchor[1][1], 0.0f);
    EXPECT_NEAR(r.maxTensionConcreteUtilisation[1], 0.406053f, 1e-4f);
    EXPECT_NEAR(r.maxConcreteShearYUtilisation[1], 0.304540f, 1e-4f);
    ExpectAllFinite(*m, 1);
}

} // namespace
