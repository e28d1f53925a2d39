#pragma once

// The bracket load analysis: turns the loads of a steel bracket into one channel load per bracket
// bolt. The base plate is analysed as a rigid plate bearing on the concrete where it lies on the
// member and tied down by the bolts on the channel axis, once for every bolt size M8..M30.
//
// AnalyseBracket is a pure function of its inputs; BracketModelAdapter.h reads the inputs from the
// project model and writes the results back.

#include <array>
#include <cstdint>
#include <vector>

#include "bracket/BracketSection.h"

namespace bracket {

inline constexpr float kConcreteModulusC100 = 45000.0f; // N/mm2, 22 (f_cm / 10)^0.3 GPa with f_cm = 108
inline constexpr int kConcreteClassCount = 15;
inline constexpr double kEqualTolerance = 0.0001;

// Inputs, lengths in mm, forces in kN, moments in kNm; per-bolt arrays 1-based.
struct BracketAnalysisInput {
    int32_t bracketVariant = 0; // 1 slab top, 2 slab front face, 3 general bracket with a bolt grid
    int32_t bracketBoltCount = 0;
    std::array<float, kMaxBolts + 1> bracketBoltX{};
    float bracketB = 0; // plate width along the channel as entered
    float bracketAr1 = 0;
    float bracketAr2 = 0;
    float bracketX = 0; // variant 3: channel coordinate of the bracket's start end
    float bracketAx = 0;
    float bracketAy = 0;
    float bracketAz = 0;
    float bracketNd = 0;
    float bracketVyd = 0;
    float bracketVxd = 0;
    float bracketMxd = 0;
    float bracketMyd = 0;
    float bracketMzd = 0;
    // The member's real edge distances; an edge that is not present does not limit the plate.
    float edgeDistanceC11 = 0;
    float edgeDistanceC12 = 0;
    float edgeDistanceC21 = 0;
    float edgeDistanceC22 = 0;
    int32_t edgeC11Present = 0;
    int32_t edgeC12Present = 0;
    int32_t edgeC21Present = 0;
    int32_t edgeC22Present = 0;
    float channelLength = 0;
    int32_t concreteClassIndex = 0;                          // 1..15
    std::array<float, kConcreteClassCount + 1> ecmByClass{}; // 1-based; class 15 has no entry
    double pi = 3.14159265358979323846;
};

enum class BracketInputError {
    PlateNotOnMember,       // the contact length along the channel is 0 or less
    TorsionOnBoltsAtOneX,   // all bolts at one x and a torsion moment that they cannot carry
    ConcreteModulusUnknown, // concrete class without a modulus of elasticity
    BoltCountOutOfRange,    // fewer than 2 or more than 50 bolts
};

struct BracketAnalysisResult {
    // False when an input error leaves nothing to compute; the result arrays are then all 0.
    bool computed = false;
    std::vector<BracketInputError> inputErrors;

    // [bolt size 1..7][bolt 1..50], kN, tension positive; only bolts 1..n_b are meaningful.
    std::array<std::array<float, kMaxBolts + 1>, kBoltSizeCount + 1> bracketBoltForces{};
    // [bolt size 1..7]: smallest corner stress after tension is set to 0 (N/mm2).
    std::array<float, kBoltSizeCount + 1> bracketConcreteStress{};
    // [bolt size 1..7][1..8]: corner stresses 3, 1, 2, 4 (odd) and the edge intercepts (even).
    std::array<std::array<float, 9>, kBoltSizeCount + 1> bracketCornerValues{};
    // [bolt size 1..7]: the neutral-axis iteration ended after its last pass without converging.
    std::array<bool, kBoltSizeCount + 1> notConverged{};
    // [bolt size 1..7]: passes of the neutral-axis iteration (0 when the size was settled directly).
    std::array<int, kBoltSizeCount + 1> iterationPasses{};

    std::array<float, kMaxBolts + 1> bracketBoltXOnPlate{};
    float bracketOverhangC11 = 0;
    float bracketBearingWidth = 0;
    float bracketAxUsed = 0;
    float bracketAyUsed = 0;
    float bracketAzUsed = 0;
    float plateLength = 0;    // contact length b along the channel
    double plateCutStart = 0; // plate length beyond the member end on the c2,1 side
    double plateCutEnd = 0;   // ... on the c2,2 side

    int32_t loadCount = 0;
    std::array<float, kMaxBolts + 1> loadVxEd{}; // kN, 1-based
    std::array<float, kMaxBolts + 1> loadVyEd{}; // kN, 1-based
    int32_t loadArrangement = 0;                 // 2 load pair, 3 regular loads, 4 arbitrary loads

    // A load acts along the channel toward its end (loadVxEd[1] > 0): the input checks must run.
    bool inputChecksRequested = false;
};

// Outcome of one bolt size: the corner stresses as solved (tension not yet set to 0), the bolt
// forces (N), the intercepts of the last compression zone and the iteration's passes.
struct SizeOutcome {
    CornerStresses sig;
    std::array<double, kMaxBolts + 1> NbFinal{};
    std::array<float, 9> outline{};
    int passes = 0; // 0 when the direct solutions settled the size
    // The iteration ran out of passes, or it stopped on a state that does not balance the loads.
    bool notConverged = false;
    EquilibriumCheck equilibrium; // of the iteration's final state
};

// The section, the direct solutions and, where they do not settle the plate, the neutral-axis
// iteration of one bolt size.
SizeOutcome SolveSize(int variant, const PlateGeometry& g, const BoltSection& bolt,
                      const AnalysisLoads& loads);

// E_cm (N/mm2) of a concrete class; 0 when the class has none.
float ConcreteModulus(int32_t classIndex, const std::array<float, kConcreteClassCount + 1>& ecmByClass);

// The input errors that the analysis finds in these inputs (for the input checks).
std::vector<BracketInputError> CheckBracketAnalysisInputs(const BracketAnalysisInput& in);

BracketAnalysisResult AnalyseBracket(const BracketAnalysisInput& in);

// Corner points of the compression-zone outline of one bolt size in the contact plate's frame
// (mm, origin at corner 3, y toward the C1,2 side), closed by repeating the first point; empty when
// the size shows no concrete compression.
struct OutlinePoint {
    double x = 0;
    double y = 0;
};
std::vector<OutlinePoint> CompressionZoneOutline(const BracketAnalysisResult& r, int boltSize);

} // namespace bracket
