#pragma once

#include <array>
#include <cstdint>

// What a design calculation leaves behind: anchor forces, every ratio of the verifications, the
// interaction values, the governing position, the calculation state of the driver and what the
// bracket analysis found. The results window, the result summary, the drawings and both reports
// read them directly. Held by DesignResults as `results`; the conventions of ProjectInput.h apply
// (1-based, slot 0 empty).
//
// Shapes, first index outermost:
//   [i][p] / [j][p]  anchor- or load-major: LoadByProfile
//   [p][i] / [p][j]  profile-major: ProfileByLoad
//   [i][e][p]        with an edge case e = 1 (C1 edge along the channel), 2 (end edge C2,1),
//                    3 (end edge C2,2): AnchorEdgeByProfile
// A ratio (beta) is design action over design resistance; tension ratios may be negative.

// The array shapes of ProjectInput.h (repeated here, identical, so that DesignResults.h can hold the
// results without a circular include).
using PerProfile = std::array<float, 11>;
using PerProfileInt = std::array<int32_t, 11>;
using PerLoad = std::array<float, 51>;
using ProfileByLoad = std::array<PerLoad, 11>;
using LoadByProfile = std::array<PerProfile, 51>;
using LoadByProfileInt = std::array<PerProfileInt, 51>;                // [i][p] of int32
using AnchorEdgeByProfile = std::array<std::array<PerProfile, 4>, 51>; // [i][e 1..3][p]

// Start values of running maxima: every real ratio is larger.
inline constexpr float kUtilisationStart = -100000.0f;
inline constexpr float kAnchorUtilisationStart = -1000000.0f;

struct ResultArrays {
    // ---- Anchor forces and layout [i][p] ---------------------------------------------------------
    LoadByProfile anchorNEd{};      // design tension, signed
    LoadByProfile anchorNEdMin{};   // tension from permanent loads
    LoadByProfile anchorDeltaNEd{}; // fatigue tension range
    LoadByProfile anchorVEdY{};     // shear across the channel, signed
    LoadByProfile anchorVEdX{};     // shear along the channel, signed
    LoadByProfile anchorVEd{};      // resultant shear
    LoadByProfile anchorX{};        // anchor position from the channel end (mm)

    // ---- Steel, per anchor [i][p] ----------------------------------------------------------------
    LoadByProfile betaN1PerAnchor{}; // anchor steel in tension
    LoadByProfile betaN2PerAnchor{}; // anchor/channel connection in tension
    LoadByProfile betaV2yPerAnchor{};
    LoadByProfile betaV2xPerAnchor{};
    LoadByProfile betaV3yPerAnchor{};
    LoadByProfile betaV3xPerAnchor{};

    // ---- Steel, per load point [j][p] and per profile --------------------------------------------
    LoadByProfile betaN3PerLoad{};            // channel lips in tension
    LoadByProfile psiLNPerLoad{};             // lip factor psi_l,N the lips checks divided by
    LoadByProfile betaV4yPerLoad{};           // lips in shear across
    LoadByProfile betaV4xPerLoad{};           // lips in shear along
    LoadByProfile betaN4PerLoad{};            // bolt tension
    LoadByProfile betaV1PerLoad{};            // bolt shear without lever arm
    LoadByProfile betaV5PerLoad{};            // bolt shear with lever arm
    LoadByProfile mRkSPerLoad{};              // bolt bending resistance with lever arm (Nm)
    LoadByProfile vRkSMPerLoad{};             // bolt shear resistance with lever arm (kN)
    PerProfile betaN5PerProfile{};            // channel bending
    PerProfile mEdChannelPerProfile{};        // Nm
    PerProfile m0RkSPerProfile{};             // Nm
    PerProfileInt boltGradeIndexPerProfile{}; // 1..4: 4.6, 8.8, A4-50, A4-70
    float loadGapBefore = 0;                  // gaps of the lip check of the load in hand (mm)
    float loadGapAfter = 0;

    // ---- Concrete in tension ---------------------------------------------------------------------
    LoadByProfile betaN6PerAnchor{}; // pull-out
    LoadByProfile betaN7PerAnchor{}; // cone
    LoadByProfile betaN9PerAnchor{}; // blow-out
    LoadByProfile psiChCNPerAnchor{};
    LoadByProfile psiChCNCenTsPerAnchor{};
    PerProfile psiChSNPerProfile{};
    PerProfile psiChSNCenTsPerProfile{};
    PerProfile psiChENPerProfile{};
    PerProfile psiChENCenTsPerProfile{};
    PerProfile psiReNPerProfile{};
    PerProfile psiHNbPerProfile{};
    PerProfile blowOutEdgeDistancePerProfile{};
    PerLoad nRkCPerAnchor{};  // profile in hand, by anchor
    PerLoad nRkCbPerAnchor{}; // profile in hand, by anchor
    PerProfile maxTensionConcreteUtilisation{};

    // ---- Concrete in shear -----------------------------------------------------------------------
    // 1 when the edge failure towards that edge had to be verified
    int32_t edgeCheckC11Required = 0;
    int32_t edgeCheckC12Required = 0;
    int32_t edgeCheckC21Required = 0;
    int32_t edgeCheckC22Required = 0;
    // The four flags as each profile's own pass left them: under "Alle Schienen" the flags above
    // are the shown profile's, and the results window lists every profile's own.
    PerProfileInt edgeCheckC11RequiredPerProfile{};
    PerProfileInt edgeCheckC12RequiredPerProfile{};
    PerProfileInt edgeCheckC21RequiredPerProfile{};
    PerProfileInt edgeCheckC22RequiredPerProfile{};
    LoadByProfile betaV6yPerAnchor{}; // pry-out
    LoadByProfile betaV6xPerAnchor{};
    LoadByProfile psiChCVC1PerAnchor{};
    LoadByProfile psiChCVC21PerAnchor{};
    LoadByProfile psiChCVC22PerAnchor{};
    LoadByProfile c1EdgeC21PerAnchor{};
    LoadByProfile c1EdgeC22PerAnchor{};
    LoadByProfile kChVRkCPerAnchor{};
    AnchorEdgeByProfile betaV7yPerAnchor{}; // edge failure under V_y, edge cases 1..3
    PerProfile c1EdgeC1{};
    PerProfile alphaP{};
    PerProfile psiChSVC1{};
    PerProfile psiChHVC1{};
    std::array<PerProfile, 4> psiChHVPerEdgeCase{}; // [e 1..3][p]
    PerProfile kChPerProfile{};
    PerProfile c1VxC1{};
    PerProfile vRdCVxC2{};
    PerProfile betaV7xC1{};
    PerProfile betaV7xC2{};
    PerProfile maxConcreteShearYUtilisation{};
    PerProfile maxConcreteShearXUtilisation{};
    LoadByProfile vRkCPerAnchor{}; // V_Rk,c of the C1 edge (kN), TR 047 only
    float psiChSVC2 = 0;
    float psiCh90V = 0;
    float psiReV = 0;
    float vRkCp = 0; // pry-out resistance V_Rk,cp of the last anchor checked (kN)
    // Edges of the check under shear along the channel, per profile: C1 0 none, 1 C1,1, 2 C1,2;
    // channel end 0 none, 1 C2,1, 2 C2,2. Set afresh at every step of the profile.
    PerProfileInt vxEdgeC1Case{};
    PerProfileInt vxEdgeC2Case{};

    // ---- Reinforcement ---------------------------------------------------------------------------
    PerProfile betaN10{}; // tension reinforcement: steel
    PerProfile betaN11{}; // tension reinforcement: anchorage
    PerProfile betaV8{};  // edge reinforcement: steel
    PerProfile betaV9{};  // edge reinforcement: anchorage or weld
    PerProfile nRkReTension{};
    PerProfile nEdATensionReinforcement{};
    PerProfile nRdWeld{};
    LoadByProfile betaN10PerAnchor{};
    LoadByProfile betaN11PerAnchor{};
    AnchorEdgeByProfile betaV10PerAnchor{}; // only e = 1 used

    // ---- Fatigue ---------------------------------------------------------------------------------
    LoadByProfile deltaNRdSPerAnchor{};
    LoadByProfile deltaNRdPPerAnchor{};
    LoadByProfile deltaNRdCPerAnchor{};
    LoadByProfile betaNsFatPerAnchor{};
    LoadByProfile betaNpFatPerAnchor{};
    LoadByProfile betaNcFatPerAnchor{};
    LoadByProfile deltaNRdSPerLoad{};
    LoadByProfile betaNsFatPerLoad{};
    ProfileByLoad nEdMinPerLoad{}; // [p][j]
    int32_t fatigueSteelCycleClass = 0;
    int32_t fatigueConcreteCycleClass = 0;

    // ---- Interaction and verdicts ----------------------------------------------------------------
    ProfileByLoad etaK1{}; // [p][j] bolt interaction
    ProfileByLoad etaK2{}; // [p][j] lips and bending
    ProfileByLoad etaK3{}; // [p][i] anchor steel
    LoadByProfile betaNConcrete{};
    LoadByProfile betaVyConcretePerAnchor{};
    LoadByProfile betaVxConcretePerAnchor{};
    LoadByProfile etaK4o1{};
    LoadByProfile etaK4o2{};
    LoadByProfileInt etaK4oForm{}; // 1 form o.1 used, 0 form o.2
    LoadByProfile etaK4Reinforced{};
    LoadByProfile etaK4z{};
    LoadByProfile etaK4q{};
    LoadByProfile etaK4zq{};
    LoadByProfile maxBetaNReinforced{};
    LoadByProfile maxBetaVReinforced{};
    LoadByProfile reinforcementNotConsidered{};     // 1.0 = flag set
    LoadByProfile concreteOkWithoutReinforcement{}; // 1.0 = flag set
    LoadByProfileInt coneVerdict{};
    LoadByProfileInt edgeVyVerdict{};
    LoadByProfileInt edgeVxVerdict{};
    ProfileByLoad maxUtilisationPerAnchor{};     // [p][i]
    ProfileByLoad overallUtilisationPerAnchor{}; // [p][i]
    ProfileByLoad maxUtilisationPerLoadPoint{};  // [p][j]
    PerProfile maxAnchorUtilisation{};
    PerProfile maxLoadPointUtilisation{};
    PerProfile maxOverallAnchorUtilisation{}; // the driver's step utilisation
    PerProfileInt decisiveAnchor{};
    PerProfileInt decisiveLoadPoint{};
    PerProfileInt anchorMaxTension{}; // anchor with the largest |N|
    PerProfileInt anchorMaxShearY{};  // anchor with the largest |V_y|
    PerProfile maxFatigueAnchorUtilisation{};
    PerProfile maxFatigueLoadUtilisation{};
    PerProfileInt fatigueGoverningAnchorPerProfile{};
    PerProfileInt fatigueGoverningLoadPerProfile{};
    PerProfile utilisationPerProfile{};
    PerProfile governingLoadX{}; // first load's position at the governing step (mm)

    // ---- Driver state ----------------------------------------------------------------------------
    int32_t autoChosenProfile = 0; // the profile the proposal chose (0 none)
    float bestUtilisation = 0;     // highest step utilisation of the profile so far
    int32_t boltSizeFixed = 0;     // 1 the user chose the bolt size
    // 1 while mEdChannelPerProfile[calcProfile] holds the channel bending of the whole profile pass
    // (the load group moves as a whole, so the moment does not change from step to step).
    int32_t channelBendingFixedForPass = 0;
    // 1 while the recomputation at the governing position takes the reinforcement's ratios at the
    // diameters and legs stored over the scan, without a search.
    int32_t reinforcementAtStoredValues = 0;
    int32_t calcProfile = 0;    // profile of the calculation loop
    int32_t raisedBoltSize = 0; // 0 = none
    int32_t bracketBoltRetryRequested = 0;
    int32_t maxBoltSize = 0;
    int32_t hasValidResults = 0;
    // The bolt length the user chose in the results window's length list (0 = none): while the
    // results are valid the input refresh keeps it where it is at least the length the bolt needs.
    float confirmedBoltLength = 0;
    PerProfileInt designOkPerProfile{};
    // Positions of the loads at the current step of the scan along the channel, [j] (mm).
    PerLoad scanLoadX{};
    int32_t loadComponentCase = 0; // 1..8: which load components act together

    // ---- Concrete checks: basic resistances kept for the long report ---------------------------
    PerProfile n0RkCPerProfile{};  // basic cone resistance N0_Rk,c (kN)
    PerProfile n0RkCbPerProfile{}; // basic blow-out resistance N0_Rk,cb (kN, TR 047 only)

    // ---- Intermediate values of the verifications, per profile, kept for the long report ----------
    PerProfile c1VxC2{};
    PerProfile alphaVxC1{};
    PerProfile alphaVxC2{};
    PerProfile betaVxC1{};
    PerProfile betaVxC2{};
    PerProfile acV0VxC1{};
    PerProfile acV0VxC2{};
    PerProfile acVVxC1{};
    PerProfile acVVxC2{};
    PerProfile v0RkCVxC1{};
    PerProfile v0RkCVxC2{};
    PerProfile psiSVVxC1{};
    PerProfile psiSVVxC2{};
    PerProfile psiHVVxC1{};
    PerProfile psiHVVxC2{};
    PerProfile vRdCVxC1{};
    PerProfile psi2Shear{};
    PerProfile psi3Shear{};
    PerProfile nRkHookShear{};
    PerProfile nBondShear{};
    PerProfile nRdHookBondShear{};
    PerProfile psi2Tension{};
    PerProfile psi3Tension{};
    PerProfile nRkHookTension{};
    PerProfile nRkBondTension{};
    PerProfile nRdHookBondTension{};
    PerProfile nRdBondLap{};
    PerProfile overlapLengthPerProfile{}; // the lap length (mm) that nRdBondLap was formed with
    PerProfile bondTermShear{};
    PerProfile bondTermTension{};
    PerProfile nRkReShear{};
    PerProfile nRdATension{};
    PerProfile nEdRe{};
    PerProfile nRdAShear{};
    PerProfile overlapStartPerProfile{};
    PerProfile esEdgeReinforcement{};
    PerProfile zEdgeReinforcement{};
    PerProfile vEdAReinforcement{};

    // ---- Bracket analysis, per bolt size [m 1..7] -------------------------------------------------
    std::array<PerLoad, 8> bracketBoltForces{};                // [m][bolt 1..50], kN
    std::array<float, 8> bracketConcreteStress{};              // [m], N/mm²
    std::array<std::array<float, 9>, 8> bracketCornerValues{}; // [m][1..8]
    float bracketOverhangC11 = 0;
    float bracketBearingWidth = 0;
    std::array<int32_t, 8> bracketNotConverged{}; // [m]: 1 when the analysis of size m did not settle
    float bracketAxUsed = 0;                      // load distances the bracket analysis used
    float bracketAyUsed = 0;
    float bracketAzUsed = 0;

    // ==== Reinforcement verification ===============================================================
    // Leg lengths (mm) the searches of a calculation work on, copied from tensionLegLengths and
    // shearLegLengths at its start and written back to them at its end.
    PerProfile tensionLegLengthsWorking{};
    PerProfile shearLegLengthsWorking{};
    // ==== End of the reinforcement verification block =============================================

    bool operator==(const ResultArrays&) const = default;
};
