#pragma once

// The numerical core of the bracket load analysis: the transformed section of the contact plate
// and the bolts, its elastic stresses about the principal axes, the compression-zone cases and
// the neutral-axis iteration of one bolt size. Everything here is a pure function of its
// arguments; BracketAnalysis.h puts the pieces together.
//
// Frame of the contact plate: origin at corner 3, x along the channel (0..b), y across toward
// the C1,2 side (0..L_y). Corners 1 (0, L_y), 2 (b, L_y), 3 (0, 0), 4 (b, 0). Abscissae of the
// section are measured from the centre line x = b/2, ordinates from the bracket edge line, which
// lies e below the bottom edge. Stresses and forces are positive in tension.

#include <array>
#include <cstdint>
#include <functional>

namespace bracket {

inline constexpr int kMaxBolts = 50;
inline constexpr int kBoltSizeCount = 7;
inline constexpr double kSteelModulus = 210000.0;            // N/mm2
inline constexpr float kSegmentFactor = 0.74f;               // area of a circle segment ~ 0.74 h c
inline constexpr double kConvergenceTolerancePercent = 0.01; // change of the reference bolt force
// Out-of-balance allowed in the final state of the iteration, as a share of the load magnitude.
// Nearly all states that settle balance the loads to 1e-4 or better (bolt forces within 0.05 % of
// the fully converged ones), while a stop on an unbalanced state misses by up to some 20 %. Within
// 1e-3 the bolt forces lie within 0.5 % of the converged ones.
inline constexpr double kEquilibriumTolerance = 1e-3;
// Largest rounding error of a corner stress (N/mm2): the corner stresses keep five decimals.
inline constexpr double kStressRoundingError = 0.5e-5;
inline constexpr int kMaxPasses = 17;
inline constexpr int kFirstAveragedPass = 11;

// Bolt diameter of bolt size 1..7 (M8 .. M30); slot 0 unused.
inline constexpr std::array<double, 8> kBoltDiameter = {0, 8, 10, 12, 16, 20, 24, 30};

// Rounds a corner stress to five decimals the way the stresses have always been rounded: written
// as fixed-point text with 15 significant digits and 5 decimals and read back. A magnitude below
// 0.000005 becomes 0.
double RoundStress(double value);

// Geometry of the contact plate and the bolts that every section of one run shares.
struct PlateGeometry {
    float plateLength = 0;                    // b, contact length along the channel
    float bearingWidth = 0;                   // L_y = d + d_T
    float bearingWidthC11 = 0;                // d: bolt line above the bottom edge
    float bearingWidthC12 = 0;                // d_T: bolt line below the top edge
    float overhangC11 = 0;                    // e: ordinate of the bottom edge
    double bracketAr2 = 0;                    // ordinate of the bolt line
    double farEdgeY = 0;                      // ordinate of the top edge, d_T + a_r2
    int boltCount = 0;                        // n_b
    std::array<float, kMaxBolts + 1> boltX{}; // x_i from the left edge, 1-based
    std::array<double, kMaxBolts + 1> xd{};   // x_i - b/2, 1-based
    double modularRatio = 0;                  // n = E_s / E_cm
};

// Section values of one bolt size.
struct BoltSection {
    double diameter = 0; // D
    double radius = 0;   // r
    double area = 0;     // Abol
    double inertia = 0;  // Ibol
};

BoltSection MakeBoltSection(double diameter, double pi);

// Section values of a transformed section (uncracked or cracked).
struct SectionValues {
    double Apr = 0;
    double Sx = 0;
    double Sy = 0;
    double Xc = 0;
    double Yc = 0;
    float yNear = 0; // e - Yc, kept in single precision
    double Ixo = 0;
    double Iyo = 0;
    double Ixoyo = 0;
};

// Loads of the analysis in N and Nmm (tension positive) with the used load distances.
struct AnalysisLoads {
    double N = 0;
    double Vx = 0;
    double Vy = 0;
    double Mx = 0;
    double My = 0;
    double Mz = 0;
    float ax = 0; // from the contact plate's start end
    float ay = 0; // from the bracket edge line
    float az = 0; // height of the shears above the plate
};

struct CornerStresses {
    double sig1 = 0;
    double sig2 = 0;
    double sig3 = 0;
    double sig4 = 0;
};

// Uncracked transformed section: the whole contact plate plus (n - 1) times every bolt.
SectionValues ComputeTransformedSection(const PlateGeometry& g, const BoltSection& bolt);

// Corner stresses (rounded) and the unrounded stress at the centre of each bolt, about the
// principal axes of the given section.
struct PlateStresses {
    CornerStresses corners;
    std::array<double, kMaxBolts + 1> boltStress{}; // 1-based
};
PlateStresses EvaluatePlateStresses(const SectionValues& s, const PlateGeometry& g,
                                    const AnalysisLoads& loads);

// Slope of the principal axis used by EvaluatePlateStresses (exposed for tests).
double PrincipalAxisSlope(double Ixo, double Iyo, double Ixoyo);

// Bolt-group solution (net tension, the bolts alone carry the loads).
struct BoltGroupSolution {
    CornerStresses corners; // rounded
    std::array<double, kMaxBolts + 1> Nb{};
    double MXb = 0; // moment about the bolt line
};
BoltGroupSolution SolveBoltGroup(const PlateGeometry& g, const BoltSection& bolt, const AnalysisLoads& loads);

// Compression-zone classification of one pass.
struct ZoneClassification {
    int Fall = 0; // 1..12, 0 when no test held
    // Intercepts as computed (double) and as stored in the outline row (float, 0 = not written).
    double leftIntercept = 0;   // y_L above corner 3
    double topIntercept = 0;    // x_T from corner 1
    double rightIntercept = 0;  // y_R above corner 4
    double bottomIntercept = 0; // x_B from corner 3
    std::array<float, 9> row{}; // elements 2, 4, 6, 8 hold the intercepts written, 1-based
};
ZoneClassification ClassifyCompressionZone(const CornerStresses& s, double b, double Ly);

// Share of a bolt's hole circle inside the compression zone of the given case (kappa_i).
double CompressionShareOfBolt(int i, const ZoneClassification& zone, const CornerStresses& s,
                              const PlateGeometry& g, const BoltSection& bolt);

// Cracked transformed section of a compression-zone case (Fall 1..12).
SectionValues ComputeCompressionZoneSection(const ZoneClassification& zone, const CornerStresses& s,
                                            const PlateGeometry& g, const BoltSection& bolt);

// State handed to and returned by the neutral-axis iteration.
struct IterationState {
    CornerStresses sig;                     // current corner stresses
    CornerStresses sigPrev;                 // corner stresses at the end of the previous pass
    std::array<double, kMaxBolts + 1> Nb{}; // bolt forces of the previous pass
    std::array<double, kMaxBolts + 1> NbFinal{};
    SectionValues section;          // section of the previous pass
    std::array<float, 9> outline{}; // intercept elements of the last classification
    int passes = 0;
    bool converged = false;
};

// One pass's evaluation: given the classification (Fall 0 keeps the previous section), returns the
// new corner stresses (rounded) and the new bolt forces, and may update the section.
using PassEvaluator = std::function<void(const ZoneClassification& zone, IterationState& state)>;

// The pass loop: classification, evaluation, convergence test, averaging from pass 11 on, and the
// means of the last two passes after pass 17. `evaluate` must set state.sig and state.NbFinal.
void RunIterationPasses(IterationState& state, int boltCount, double b, double Ly,
                        const PassEvaluator& evaluate);

// The neutral-axis iteration of one bolt size with the real section and stress evaluation.
void IterateNeutralAxis(IterationState& state, const PlateGeometry& g, const BoltSection& bolt,
                        const AnalysisLoads& loads);

// Equilibrium of a solution of one bolt size: the compressed part of the linear field given by the
// corner stresses and the bolts (each with its transformed area (n - kappa) A and own inertia, its
// stress taken from its force) must give back N and the moments of the loads about the plate's
// centre. Forces in N; a moment counts divided by the plate's width across (M_x) or length along
// (M_y), so that all three are forces of the same order.
struct EquilibriumCheck {
    double residual = 0;          // largest out-of-balance force or moment over its lever
    double loadMagnitude = 0;     // |N| + |M_x,c| / L_y + |M_y,c| / b
    double roundingAllowance = 0; // what the rounding of the corner stresses alone can shift
    bool Balanced() const;        // residual within kEquilibriumTolerance of the load plus the rounding
};
EquilibriumCheck CheckEquilibrium(const CornerStresses& s, const std::array<double, kMaxBolts + 1>& Nb,
                                  const PlateGeometry& g, const BoltSection& bolt,
                                  const AnalysisLoads& loads);

} // namespace bracket
