#pragma once

#include "model/ProjectInput.h"

#include <optional>

// What the engine worked out that the input shows and the file stores: the derived bolt length, the
// loads as the refresh or the calculation placed and formed them, the profile and the bolt sizes the
// calculation chose, the reinforcement it settled on and the edge distances its finish fitted. The
// engine reads the input and never writes it; it returns these values, and the caller writes them
// into the input where the engine call returned (ShowInputOutcome), as the outcome the screen shows.
// A part left empty is one the engine call did not work out.
struct InputOutcome {
    struct Loads {
        int32_t arrangement = 0;
        int32_t count = 0;
        PerLoad x{};
        ProfileByLoad nEdPerProfile{};
        PerLoad vyEd{};
        PerLoad vxEd{};
        // the characteristic parts, copied from load 1 to a pair or to regular loads
        PerLoad ng{};
        PerLoad nq{};
        PerLoad vyg{};
        PerLoad vyq{};
        PerLoad vxg{};
        PerLoad vxq{};
    };
    struct Reinforcement {
        PerProfile tensionStirrupDiameters{};
        PerProfile tensionLegLengths{};
        PerProfile edgeStirrupDiameters{};
        PerProfile shearLegLengths{};
        PerProfile shearBarDiameters{};
        PerProfile shearBarDiameters2{};
    };

    std::optional<float> boltLength;
    std::optional<Loads> loads;
    std::optional<int32_t> profileIndex;
    std::optional<int32_t> profilesToEvaluate;
    std::optional<PerProfileInt> boltSizePerProfile;
    std::optional<Reinforcement> reinforcement;
    std::optional<float> edgeDistanceC11;
    std::optional<float> edgeDistanceC12;
};

// The loads and the reinforcement as `input` holds them.
InputOutcome::Loads LoadsOf(const ProjectInput& input);
InputOutcome::Reinforcement ReinforcementOf(const ProjectInput& input);

// Writes every part the outcome holds into the input.
void ShowInputOutcome(ProjectInput& input, const InputOutcome& outcome);
