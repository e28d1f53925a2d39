#include "bracket/BracketAnalysis.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace bracket {

namespace {

constexpr double kNoEdge = std::numeric_limits<double>::infinity();

double EdgeOrNone(float distance, int32_t present) {
    return present ? static_cast<double>(distance) : kNoEdge;
}

// Set-up values of one run.
struct RunSetup {
    PlateGeometry geometry;
    AnalysisLoads loads;
    double plateCutStart = 0;
    double plateCutEnd = 0;
    float ayToBoltLine = 0; // a_r2 - a_y
};

float ContactLength(const BracketAnalysisInput& in, double* cutStart, double* cutEnd) {
    const double L = in.channelLength;
    const double bIn = in.bracketB;
    const float startX = in.bracketVariant == 3 ? in.bracketX : static_cast<float>(L / 2 - bIn / 2);
    const double c21 = EdgeOrNone(in.edgeDistanceC21, in.edgeC21Present);
    const double c22 = EdgeOrNone(in.edgeDistanceC22, in.edgeC22Present);
    const float hs = static_cast<float>(std::min(c21 + startX + bIn / 2, bIn / 2));
    const float he = static_cast<float>(std::min(c22 + L - (bIn / 2 + startX), bIn / 2));
    if (cutStart) *cutStart = bIn / 2 - hs;
    if (cutEnd) *cutEnd = bIn / 2 - he;
    return hs + he;
}

bool BoltsAtOneX(const BracketAnalysisInput& in) {
    for (int i = 2; i <= in.bracketBoltCount; ++i)
        if (in.bracketBoltX[i] != in.bracketBoltX[1]) return false;
    return true;
}

RunSetup SetUp(const BracketAnalysisInput& in, float Ecm) {
    RunSetup r;
    PlateGeometry& g = r.geometry;
    const double c11 = EdgeOrNone(in.edgeDistanceC11, in.edgeC11Present);
    const double c12 = EdgeOrNone(in.edgeDistanceC12, in.edgeC12Present);
    g.bearingWidthC11 = static_cast<float>(std::min(c11, static_cast<double>(in.bracketAr2)));
    g.bearingWidthC12 = static_cast<float>(std::min(c12, static_cast<double>(in.bracketAr1)));
    g.bearingWidth = g.bearingWidthC11 + g.bearingWidthC12;
    g.overhangC11 = in.bracketAr2 - g.bearingWidthC11;
    g.bracketAr2 = in.bracketAr2;
    g.farEdgeY = static_cast<double>(g.bearingWidthC12) + in.bracketAr2;

    g.plateLength = ContactLength(in, &r.plateCutStart, &r.plateCutEnd);
    g.boltCount = in.bracketBoltCount;
    for (int i = 1; i <= g.boltCount; ++i) {
        g.boltX[i] = static_cast<float>(in.bracketBoltX[i] - r.plateCutStart);
        g.xd[i] = static_cast<double>(g.boltX[i]) - static_cast<double>(g.plateLength) / 2;
    }
    g.modularRatio = kSteelModulus / Ecm;

    AnalysisLoads& L = r.loads;
    switch (in.bracketVariant) {
    case 1:
        L.ay = 0;
        break;
    case 2:
        L.ay = in.bracketAr1 + in.bracketAr2 - in.bracketAy;
        break;
    default:
        L.ay = in.bracketAy;
        break;
    }
    L.az = in.bracketVariant == 3 ? 0.0f : in.bracketAz;
    L.N = (in.bracketVariant == 2 ? 1000.0 : -1000.0) * in.bracketNd;
    L.Vx = 1000.0 * in.bracketVxd;
    L.Vy = -1000.0 * in.bracketVyd;
    if (in.bracketVariant == 3) {
        L.Mx = 1000000.0 * in.bracketMxd;
        L.My = -1000000.0 * in.bracketMyd;
        L.Mz = 1000000.0 * in.bracketMzd;
    }
    L.ax = in.bracketVariant == 2 ? g.plateLength / 2 : static_cast<float>(in.bracketAx - r.plateCutStart);
    r.ayToBoltLine = in.bracketAr2 - L.ay;
    return r;
}

bool AllAtLeastZero(const CornerStresses& s) {
    return s.sig1 >= 0 && s.sig2 >= 0 && s.sig3 >= 0 && s.sig4 >= 0;
}
bool AllAtMostZero(const CornerStresses& s) {
    return s.sig1 <= 0 && s.sig2 <= 0 && s.sig3 <= 0 && s.sig4 <= 0;
}

// Rows under which a plate in net tension goes to the iteration straight from the bolt group.
bool IterateFromBoltGroup(int variant, const AnalysisLoads& L, double ar2, double MXb) {
    const double ay = L.ay;
    switch (variant) {
    case 1:
        return L.Vy < 0 && MXb < 0;
    case 2:
        return (ay <= ar2 && MXb < 0 && L.Vy < 0) || (ay >= ar2 && MXb > 0 && L.Vy > 0);
    case 3:
        return (ay <= ar2 && L.Mx > 0 && MXb < 0) || (ay >= ar2 && L.Mx < 0 && MXb > 0);
    default:
        return false;
    }
}

} // namespace

static SizeOutcome Iterate(IterationState& st, const PlateGeometry& g, const BoltSection& bolt,
                           const AnalysisLoads& L) {
    IterateNeutralAxis(st, g, bolt, L);
    SizeOutcome out;
    out.sig = st.sig;
    out.NbFinal = st.NbFinal;
    out.outline = st.outline;
    out.passes = st.passes;
    // The convergence test watches one bolt only; a zone that still moves can leave that bolt's
    // force unchanged. The final state must balance the loads as well.
    out.equilibrium = CheckEquilibrium(st.sig, st.NbFinal, g, bolt, L);
    out.notConverged = !st.converged || !out.equilibrium.Balanced();
    return out;
}

// The uncracked section of one size: the plate stresses of the whole section and the bolt forces.
// They settle the size where the whole plate bears; otherwise the iteration starts, from the size's
// bolt group (`group`, when it was solved) where the section has no compression anywhere.
static SizeOutcome SolveUncrackedSection(IterationState& st, const PlateGeometry& g, const BoltSection& bolt,
                                         const AnalysisLoads& L, const BoltGroupSolution* group) {
    SizeOutcome out;
    const int nb = g.boltCount;
    const PlateStresses ps = EvaluatePlateStresses(st.section, g, L);
    std::array<double, kMaxBolts + 1> Nb{};
    for (int i = 1; i <= nb; ++i)
        Nb[i] = ps.boltStress[i] * g.modularRatio * bolt.area;
    if (AllAtMostZero(ps.corners)) {
        // The whole plate bears.
        out.sig = ps.corners;
        out.NbFinal = Nb;
        return out;
    }
    if (AllAtLeastZero(ps.corners) && group) {
        // No compression anywhere in the uncracked section: start from this size's bolt group.
        st.sig = group->corners;
        st.Nb = group->Nb;
    } else {
        // Mixed signs, or no compression without a bolt-group solution of this size (bolts off the
        // plate pulling the centroid away): start from this size's uncracked solution.
        st.sig = ps.corners;
        st.Nb = Nb;
    }
    st.sigPrev = group ? group->corners : ps.corners;
    return Iterate(st, g, bolt, L);
}

// Section, direct solutions and, where they do not settle the plate, the iteration of one size.
SizeOutcome SolveSize(int variant, const PlateGeometry& g, const BoltSection& bolt, const AnalysisLoads& L) {
    SizeOutcome out;
    IterationState st;
    st.section = ComputeTransformedSection(g, bolt);

    bool haveBoltGroup = false;
    BoltGroupSolution group;
    if (L.N > 0) {
        group = SolveBoltGroup(g, bolt, L);
        haveBoltGroup = true;
        if (AllAtLeastZero(group.corners)) {
            // The plate lifts off; the bolts alone carry the loads.
            out.sig = {};
            out.NbFinal = group.Nb;
            return out;
        }
        if (IterateFromBoltGroup(variant, L, g.bracketAr2, group.MXb)) {
            st.sig = group.corners;
            st.Nb = group.Nb;
            st.sigPrev = group.corners;
            return Iterate(st, g, bolt, L);
        }
    }
    return SolveUncrackedSection(st, g, bolt, L, haveBoltGroup ? &group : nullptr);
}

namespace {

void StoreSizeResults(int m, int nb, SizeOutcome o, BracketAnalysisResult& r) {
    CornerStresses& s = o.sig;
    if (s.sig1 > 0) s.sig1 = 0;
    if (s.sig2 > 0) s.sig2 = 0;
    if (s.sig3 > 0) s.sig3 = 0;
    if (s.sig4 > 0) s.sig4 = 0;
    float conc = static_cast<float>(s.sig1);
    for (double v : {s.sig2, s.sig3, s.sig4})
        if (v < conc) conc = static_cast<float>(v);
    r.bracketConcreteStress[m] = conc == 0.0f ? 0.0f : conc;
    auto& row = r.bracketCornerValues[m];
    row = o.outline;
    row[1] = static_cast<float>(s.sig3);
    row[3] = static_cast<float>(s.sig1);
    row[5] = static_cast<float>(s.sig2);
    row[7] = static_cast<float>(s.sig4);
    for (int k = 1; k <= 8; ++k)
        if (row[k] == 0.0f) row[k] = 0.0f; // no negative zeros in the outline
    for (int i = 1; i <= nb; ++i)
        r.bracketBoltForces[m][i] = static_cast<float>(o.NbFinal[i] / 1000);
    r.notConverged[m] = o.notConverged;
    r.iterationPasses[m] = o.passes;
}

// Shears along and across the channel per bolt, with the torsion about the bolt group's centre.
// Returns false when the bolts cannot carry a torsion moment (all at one x).
bool DistributeBracketShear(const RunSetup& su, BracketAnalysisResult& r) {
    const PlateGeometry& g = su.geometry;
    const AnalysisLoads& L = su.loads;
    const int nb = g.boltCount;
    const double b = g.plateLength;
    double sum = 0;
    for (int i = 1; i <= nb; ++i)
        sum += g.xd[i];
    const double xbar = sum / nb;
    const double MT = L.Vx * su.ayToBoltLine + L.Vy * (L.ax - b / 2 - xbar) + L.Mz;
    bool atOneX = true;
    for (int i = 2; i <= nb; ++i)
        if (g.boltX[i] != g.boltX[1]) atOneX = false;
    double J = 0;
    if (!atOneX)
        for (int i = 1; i <= nb; ++i)
            J += (g.xd[i] - xbar) * (g.xd[i] - xbar);
    for (int i = 1; i <= nb; ++i) {
        const double torsionShare = atOneX ? 0.0 : (g.xd[i] - xbar) * (-MT / J);
        r.loadVxEd[i] = static_cast<float>((L.Vx / nb) / 1000);
        r.loadVyEd[i] = static_cast<float>((-L.Vy / nb + torsionShare) / 1000);
    }
    return !(atOneX && MT != 0);
}

// Two bolt forces count as equal when they differ by less than the tolerance in kN or by less than
// that part of the larger of the two: the plate's iteration leaves the bolts of a symmetric bracket
// a few ten-thousandths of a percent apart.
bool EqualBoltForces(float a, float b) {
    const double d = std::fabs(static_cast<double>(a) - static_cast<double>(b));
    const double larger = std::max(std::fabs(static_cast<double>(a)), std::fabs(static_cast<double>(b)));
    return d < kEqualTolerance || d < kEqualTolerance * larger;
}

void SetBracketLoadArrangement(int variant, int nb, BracketAnalysisResult& r) {
    bool equal = true;
    for (int i = 2; i <= nb; ++i)
        if (!EqualBoltForces(r.bracketBoltForces[1][i], r.bracketBoltForces[1][i - 1]) ||
            !EqualBoltForces(r.loadVxEd[i], r.loadVxEd[i - 1]) ||
            !EqualBoltForces(r.loadVyEd[i], r.loadVyEd[i - 1]))
            equal = false;
    if (!equal)
        r.loadArrangement = 4;
    else
        r.loadArrangement = nb == 2 ? 2 : 3;
    if (variant == 3) r.loadArrangement = 4;
}

} // namespace

float ConcreteModulus(int32_t classIndex, const std::array<float, kConcreteClassCount + 1>& ecmByClass) {
    if (classIndex == kConcreteClassCount) return kConcreteModulusC100;
    if (classIndex < 1 || classIndex > kConcreteClassCount) return 0;
    return ecmByClass[classIndex] > 0 ? ecmByClass[classIndex] : 0.0f;
}

std::vector<BracketInputError> CheckBracketAnalysisInputs(const BracketAnalysisInput& in) {
    std::vector<BracketInputError> errors;
    if (in.bracketBoltCount < 1 || in.bracketBoltCount > kMaxBolts) {
        errors.push_back(BracketInputError::BoltCountOutOfRange);
        return errors;
    }
    if (ConcreteModulus(in.concreteClassIndex, in.ecmByClass) <= 0)
        errors.push_back(BracketInputError::ConcreteModulusUnknown);
    if (!(ContactLength(in, nullptr, nullptr) > 0)) {
        errors.push_back(BracketInputError::PlateNotOnMember);
        return errors;
    }
    if (BoltsAtOneX(in)) {
        // The shear distribution does not depend on the concrete.
        const RunSetup su = SetUp(in, 1.0f);
        BracketAnalysisResult scratch;
        if (!DistributeBracketShear(su, scratch)) errors.push_back(BracketInputError::TorsionOnBoltsAtOneX);
    }
    return errors;
}

BracketAnalysisResult AnalyseBracket(const BracketAnalysisInput& in) {
    BracketAnalysisResult r;
    r.inputErrors = CheckBracketAnalysisInputs(in);
    for (BracketInputError e : r.inputErrors)
        if (e != BracketInputError::TorsionOnBoltsAtOneX) return r; // nothing sound to compute

    const RunSetup su = SetUp(in, ConcreteModulus(in.concreteClassIndex, in.ecmByClass));
    const PlateGeometry& g = su.geometry;
    const int nb = g.boltCount;
    r.computed = true;
    r.bracketOverhangC11 = g.overhangC11;
    r.bracketBearingWidth = g.bearingWidth;
    r.plateLength = g.plateLength;
    r.plateCutStart = su.plateCutStart;
    r.plateCutEnd = su.plateCutEnd;
    for (int i = 1; i <= nb; ++i)
        r.bracketBoltXOnPlate[i] = g.boltX[i];
    r.bracketAxUsed = su.loads.ax;
    r.bracketAyUsed = su.loads.ay;
    r.bracketAzUsed = su.loads.az;

    for (int m = 1; m <= kBoltSizeCount; ++m) {
        const BoltSection bolt = MakeBoltSection(kBoltDiameter[m], in.pi);
        StoreSizeResults(m, nb, SolveSize(in.bracketVariant, g, bolt, su.loads), r);
    }

    DistributeBracketShear(su, r);
    r.inputChecksRequested = r.loadVxEd[1] > 0;
    r.loadCount = nb;
    SetBracketLoadArrangement(in.bracketVariant, nb, r);
    return r;
}

std::vector<OutlinePoint> CompressionZoneOutline(const BracketAnalysisResult& r, int boltSize) {
    std::vector<OutlinePoint> pts;
    if (boltSize < 1 || boltSize > kBoltSizeCount || r.bracketConcreteStress[boltSize] == 0.0f) return pts;
    const auto& v = r.bracketCornerValues[boltSize];
    const double b = r.plateLength;
    const double Ly = r.bracketBearingWidth;
    const OutlinePoint candidates[9] = {{},      {0, 0},    {0, v[2]}, {0, Ly},  {v[4], Ly},
                                        {b, Ly}, {b, v[6]}, {b, 0},    {v[8], 0}};
    for (int k = 1; k <= 8; ++k)
        if (v[k] != 0.0f) pts.push_back(candidates[k]);
    if (!pts.empty()) pts.push_back(pts.front());
    return pts;
}

} // namespace bracket
