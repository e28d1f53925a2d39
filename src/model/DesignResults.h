#pragma once

#include "model/CalculationValues.h"
#include "model/CapacityTables.h"
#include "model/ResultArrays.h"

// What a design calculation works with and leaves behind, kept apart from the input: the
// characteristic values and working factors it selects (`calc`, model/CalculationValues.h), its
// results (`results`, model/ResultArrays.h) and the tables of the last capacity run (`capacity`,
// model/CapacityTables.h).
struct DesignResults {
    CalculationValues calc;
    CapacityTables capacity;
    ResultArrays results;

    bool operator==(const DesignResults&) const = default;
};
