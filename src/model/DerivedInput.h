#pragma once

#include <array>
#include <cstdint>

#include "model/ProjectInput.h"

// The values derived from the input: the profile group, the anchor spacing and the anchor length
// below the channel, the least bolt spacing, the bond strengths and psi_c of the concrete class,
// the least edge distances in force, the leg lengths the reinforcement uses, the sliding ranges,
// the loads' resultant shear and the state of the input checks. The rules, the refresh and the
// calculation write them from ProjectInput (model/ProjectInput.h); its conventions apply.
struct DerivedInput {
    // ---- Channel, anchors and bolt --------------------------------------------------------------
    int32_t profileGroup = 0; // 1..5
    PerProfile anchorSpacingPerProfile{};
    PerProfile anchorLengthBelowChannelPerProfile{}; // h_ef + head thickness - channel height
    float minBoltSpacing = 0;

    // ---- Concrete member and edges --------------------------------------------------------------
    float fbdGood = 0;
    float fbdPoor = 0;
    float psiC = 0;
    PerProfile cMinPerProfile{}; // least edge distance in force (normal or fire value)

    // ---- Reinforcement --------------------------------------------------------------------------
    PerProfile tensionLegLengthsUsed{};
    PerProfile shearLegLengthsUsed{};
    PerProfile weldedRebarLengthPerProfile{};

    // ---- Loads ----------------------------------------------------------------------------------
    PerLoad loadVEd{};
    PerProfile slidingRangeStart{};
    PerProfile slidingRangeEnd{};
    PerProfile loadTravelPerProfile{};

    // Start loads (kN) of the capacity table per profile, 0-BASED: profile p at element p - 1.
    std::array<float, 10> tableDefaultSteps{};

    // ---- State of the input checks --------------------------------------------------------------
    // Set by the input checks when a finding is an error; Calculate refuses to run while it is.
    // The findings' words live in the language tables, not here.
    uint8_t hasInputErrors = 0;
    // 1 when the hangers with their cover and the channel need more than the member thickness
    int32_t tensionLegTooLong = 0;

    bool operator==(const DerivedInput&) const = default;
};
