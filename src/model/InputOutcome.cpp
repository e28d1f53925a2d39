/*
 * Carries loads and reinforcement out of the project input as self-contained groups, and writes an
 * outcome's filled parts back into it. The two directions cover the same fields, so a group taken
 * from an input and written back unchanged leaves that input as it was.
 */
#include "model/InputOutcome.h"

InputOutcome::Loads LoadsOf(const ProjectInput& input) {
    // Filled by position, so the order must follow the member order of Loads; most members share
    // the type PerLoad, and a swapped pair would still compile.
    return {input.loadArrangement, input.loadCount, input.loadX,   input.loadNEdPerProfile,
            input.loadVyEd,        input.loadVxEd,  input.loadNg,  input.loadNq,
            input.loadVyg,         input.loadVyq,   input.loadVxg, input.loadVxq};
}

InputOutcome::Reinforcement ReinforcementOf(const ProjectInput& input) {
    return {input.tensionStirrupDiameters, input.tensionLegLengths, input.edgeStirrupDiameters,
            input.shearLegLengths,         input.shearBarDiameters, input.shearBarDiameters2};
}

void ShowInputOutcome(ProjectInput& input, const InputOutcome& outcome) {
    // The test asks whether a value is present, not whether it is nonzero: a held 0 overwrites the
    // input, an empty optional keeps the old value.
    if (outcome.boltLength) input.boltLength = *outcome.boltLength;
    // Written as a whole: a member left at its default, such as count = 0, replaces the input's
    // value too.
    if (const auto& loads = outcome.loads) {
        input.loadArrangement = loads->arrangement;
        input.loadCount = loads->count;
        input.loadX = loads->x;
        input.loadNEdPerProfile = loads->nEdPerProfile;
        input.loadVyEd = loads->vyEd;
        input.loadVxEd = loads->vxEd;
        input.loadNg = loads->ng;
        input.loadNq = loads->nq;
        input.loadVyg = loads->vyg;
        input.loadVyq = loads->vyq;
        input.loadVxg = loads->vxg;
        input.loadVxq = loads->vxq;
    }
    if (outcome.profileIndex) input.profileIndex = *outcome.profileIndex;
    if (outcome.profilesToEvaluate) input.profilesToEvaluate = *outcome.profilesToEvaluate;
    if (outcome.boltSizePerProfile) input.boltSizePerProfile = *outcome.boltSizePerProfile;
    if (const auto& bars = outcome.reinforcement) {
        input.tensionStirrupDiameters = bars->tensionStirrupDiameters;
        input.tensionLegLengths = bars->tensionLegLengths;
        input.edgeStirrupDiameters = bars->edgeStirrupDiameters;
        input.shearLegLengths = bars->shearLegLengths;
        input.shearBarDiameters = bars->shearBarDiameters;
        input.shearBarDiameters2 = bars->shearBarDiameters2;
    }
    // Each edge stands alone, so an outcome holding only C11 leaves C12 as entered.
    if (outcome.edgeDistanceC11) input.edgeDistanceC11 = *outcome.edgeDistanceC11;
    if (outcome.edgeDistanceC12) input.edgeDistanceC12 = *outcome.edgeDistanceC12;
}
