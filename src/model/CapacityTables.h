#pragma once

#include <array>
#include <cstdint>
#include <string>

// The capacity tables of the last capacity run: its axes (design tension, design shear across,
// edge distance), the utilisation at every grid point and the product lines printed above the
// table. Held by DesignResults as `capacity`. Tables are numbered from 1 (slot 0 stays empty), the
// steps of an axis from 0.

inline constexpr int kCapacityTableSteps = 21; // steps 0..20 of a capacity-table axis

struct CapacityTables {
    int32_t storedTableCount = 0;
    int32_t tableType = 0;
    int32_t tableStepCount = 0;
    std::array<std::array<float, kCapacityTableSteps>, 2> tableNdValues{};
    std::array<std::array<float, kCapacityTableSteps>, 2> tableVydValues{};
    std::array<std::array<float, kCapacityTableSteps>, 2> tableC11Values{};
    std::array<std::array<std::array<float, kCapacityTableSteps>, kCapacityTableSteps>, 2>
        tableUtilisations{}; // [table][Vyd step][Nd step]
    std::array<std::string, 2> tableChannelTexts;
    std::array<std::string, 2> tableBoltTexts;
    std::array<std::string, 2> tableHefTexts;

    bool operator==(const CapacityTables&) const = default;
};
