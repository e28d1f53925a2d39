#pragma once

#include <array>
#include <cstdint>

// The characteristic values and working factors a design calculation works with: chosen per
// profile from the product tables (by design rule, channel material, Plus and fatigue state,
// cracked state, user h_ef, fire design and the Z41/22 channel) at the start of every
// calculation, and read by the verifications and the long report. Held by DesignResults as `calc`;
// the conventions of ProjectInput.h apply (1-based, slot 0 empty, [p] profile 1..10).

// The array shape of ProjectInput.h (repeated here, identical).
using PerProfile = std::array<float, 11>;

struct CalculationValues {
    // ---- Characteristic values per profile -------------------------------------------------------
    PerProfile nRkSA{};
    PerProfile nRkSC{};
    PerProfile nRkSL{};
    PerProfile nRkP{};
    PerProfile vRkSAY{};
    PerProfile vRkSAX{};
    PerProfile vRkSCY{};
    PerProfile vRkSCX{};
    PerProfile vRkSLY{};
    std::array<std::array<float, 3>, 11> vRkSLXSerrated{}; // [p][case 1..2]
    PerProfile mRkSFlexPerProfile{};
    PerProfile slNPerProfile{};
    PerProfile k1PerProfile{};
    PerProfile k12PerProfile{};
    std::array<PerProfile, 4> alphaPByEdgeReinforcement{}; // [row][p]: 1 none, 2 kinds 1/3/4, 3 kind 2
    PerProfile alphaPFromExpertReport{};
    PerProfile interactionExponentLoadPerProfile{};
    PerProfile interactionExponentAnchorPerProfile{};
    PerProfile gammaMsAnchorPerProfile{};
    PerProfile hefPerProfile{};
    PerProfile scrNPerProfile{};
    PerProfile ccrNPerProfile{};
    int32_t candidateProfileCount = 0; // 6 stainless, 9 galvanised
    // The bolt's characteristic resistances under fire of the selected fire resistance class (kN).
    PerProfile boltNRkSFirePerProfile{};
    PerProfile boltVRkSFirePerProfile{};

    // ---- Working factors of the verification -----------------------------------------------------
    float k5 = 0;
    float k9 = 0;
    float psiUcrN = 0;
    float crackedFactor = 0;
    float k8ReinforcementFactor = 0;
    float edgeShearExtraFactor = 0;
    float weldFactor = 0;
    float psiLN = 0;

    // ---- Partial factors in force ----------------------------------------------------------------
    // Set from the catalog's defaults, or from the fire and Z41/22 values, with the characteristic
    // values.
    float gammaMsCa = 0; // active value
    float gammaMsL = 0;
    float gammaMsA = 0;
    // By bolt grade index 1..4: 4.6, 8.8, A4-50, A4-70.
    std::array<float, 5> gammaMsBoltTensionByGrade{};
    std::array<float, 5> gammaMsBoltShearByGrade{};

    // ---- Fatigue resistances in force ------------------------------------------------------------
    // ΔN_Rk,s,0 [steel cycle class 1..7][p], kN: the catalog's table, with the Plus variant's own
    // values for profile 3 while the Plus rows apply.
    std::array<PerProfile, 8> deltaNRkS0Fat{};

    bool operator==(const CalculationValues&) const = default;
};
