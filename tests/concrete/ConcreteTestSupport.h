#pragma once

#include "engine/CharacteristicValues.h"
#include "engine/VerificationSteps.h"
#include "model/Document.h"
#include "model/InitialState.h"
#include "model/NoResistanceRatio.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <memory>
#include <vector>

// A new project's model (TR 047, 28/15 channel of 150 mm with anchors at 25 and 125 mm, C30/37
// cracked, h = 240 mm, normal reinforcement, no edges) evaluated for profile 1, reading `catalog`.
inline std::unique_ptr<Document> NewConcreteModel(const ProductCatalog& catalog = StartCatalog()) {
    auto m = std::make_unique<Document>(catalog);
    InitialiseProjectData(*m, nullptr);
    m->design.results.calcProfile = 1;
    m->design.results.loadComponentCase = 2;
    return m;
}

// The four edges, in the order C1,1, C1,2 (along the channel), C2,1, C2,2 (beyond its ends).
struct Edges {
    int present[4];
    float distance[4]; // mm
};

inline void SetEdges(Document& m, const Edges& e) {
    m.input.edgeC11Present = e.present[0];
    m.input.edgeC12Present = e.present[1];
    m.input.edgeC21Present = e.present[2];
    m.input.edgeC22Present = e.present[3];
    m.input.edgeDistanceC11 = e.distance[0];
    m.input.edgeDistanceC12 = e.distance[1];
    m.input.edgeDistanceC21 = e.distance[2];
    m.input.edgeDistanceC22 = e.distance[3];
}

// Lays out the anchors of calcProfile over the channel length as the driver does.
inline void LayOutAnchors(Document& m, int anchorCount) {
    const int p = m.design.results.calcProfile;
    m.input.anchorCountPerProfile[p] = anchorCount;
    const float e = m.catalog.anchorEndDistancePerProfile[p];
    const float s = (m.input.channelLength - 2 * e) / static_cast<float>(anchorCount - 1);
    m.derived.anchorSpacingPerProfile[p] = s;
    for (int i = 1; i <= anchorCount; ++i)
        m.design.results.anchorX[i][p] = e + static_cast<float>(i - 1) * s;
}

// Anchor forces of calcProfile (one value per anchor; shear along the channel the same on every
// anchor), with the anchors of the largest |N| and |V_y| chosen as the driver chooses them.
inline void SetAnchorForces(Document& m, std::vector<float> n, std::vector<float> vy, float vx = 0) {
    const int p = m.design.results.calcProfile;
    ResultArrays& r = m.design.results;
    float maxN = 0;
    float maxV = 0;
    r.anchorMaxTension[p] = r.anchorMaxShearY[p] = 1;
    for (std::size_t k = 0; k < n.size(); ++k) {
        const int i = static_cast<int>(k) + 1;
        r.anchorNEd[i][p] = n[k];
        r.anchorVEdY[i][p] = k < vy.size() ? vy[k] : 0.0f;
        r.anchorVEdX[i][p] = vx;
        if (std::fabs(r.anchorNEd[i][p]) > maxN) {
            maxN = std::fabs(r.anchorNEd[i][p]);
            r.anchorMaxTension[p] = i;
        }
        if (std::fabs(r.anchorVEdY[i][p]) > maxV) {
            maxV = std::fabs(r.anchorVEdY[i][p]);
            r.anchorMaxShearY[p] = i;
        }
    }
}

// The current characteristic values of the inputs, then both concrete parts of the verification,
// from the per-pass maxima the driver clears.
inline void VerifyConcrete(Document& m) {
    SelectCharacteristicValues(m);
    const int p = m.design.results.calcProfile;
    m.design.results.maxTensionConcreteUtilisation[p] = 0;
    m.design.results.maxConcreteShearYUtilisation[p] = 0;
    m.design.results.maxConcreteShearXUtilisation[p] = 0;
    VerifyConcreteTensionFailureModes(m);
    VerifyConcreteShearFailureModes(m);
}

// Every value that a concrete check wrote for profile p is finite, but for the unbounded ratio of a
// check without resistance (never NaN, never minus infinity).
inline void ExpectAllFinite(const Document& m, int p) {
    const ResultArrays& r = m.design.results;
    for (int i = 1; i <= m.input.anchorCountPerProfile[p]; ++i) {
        SCOPED_TRACE(i);
        for (float v : {r.betaN6PerAnchor[i][p], r.betaN7PerAnchor[i][p], r.betaN9PerAnchor[i][p],
                        r.betaV6yPerAnchor[i][p], r.betaV6xPerAnchor[i][p], r.betaV7yPerAnchor[i][1][p],
                        r.betaV7yPerAnchor[i][2][p], r.betaV7yPerAnchor[i][3][p], r.nRkCPerAnchor[i],
                        r.nRkCbPerAnchor[i], r.vRkCPerAnchor[i][p], r.psiChCNPerAnchor[i][p],
                        r.psiChCVC1PerAnchor[i][p], r.psiChCVC21PerAnchor[i][p], r.psiChCVC22PerAnchor[i][p]})
            EXPECT_TRUE(std::isfinite(v) || v == kNoResistanceRatio) << v;
    }
    for (float v : {r.psiChSNPerProfile[p], r.psiChENPerProfile[p], r.psiHNbPerProfile[p], r.psiChSVC1[p],
                    r.psiChHVC1[p], r.psiChHVPerEdgeCase[2][p], r.psiChHVPerEdgeCase[3][p], r.betaV7xC1[p],
                    r.betaV7xC2[p], r.maxTensionConcreteUtilisation[p], r.maxConcreteShearYUtilisation[p],
                    r.maxConcreteShearXUtilisation[p], m.design.results.alphaVxC1[p],
                    m.design.results.betaVxC1[p], m.design.results.alphaVxC2[p], m.design.results.betaVxC2[p],
                    m.design.results.psiSVVxC1[p], m.design.results.psiSVVxC2[p]})
        EXPECT_TRUE(std::isfinite(v) || v == kNoResistanceRatio) << v;
}
