// Hanger stirrups below the channel at every anchor, and the longitudinal bars in their bends.
#include "scene3d/RebarGroup.h"
#include "scene3d/ReinforcementScene.h"

namespace scene3d {

using scene::Node;

namespace {

// The hanger inputs in the scene's terms.
struct Hanger {
    float dt, rt, R, l, t, hch, z1, e, xa, h, c;
    bool closed; // the leg does not fit the member: shortened stirrups closed at the bottom

    explicit Hanger(const BuildContext& b) {
        const Document& m = b.model;
        const std::size_t p = std::size_t(m.input.profileIndex);
        dt = m.input.tensionStirrupDiameters[p];
        rt = dt / 2;
        R = 3 * dt;
        l = m.input.tensionLegLengths[p];
        t = b.st.channelWallThickness3D;
        hch = b.st.channelHeight3D;
        z1 = 2 * t + hch + R; // centre of the top bend, and of the bars in it
        e = b.st.rebarOffset3D;
        xa = b.st.anchorMasterX3D;
        h = m.input.memberThickness;
        c = m.input.concreteCover;
        closed = m.derived.tensionLegTooLong == 1;
    }
    // Leg of the straight stirrup from the top bend down: to l + R, or for a closed stirrup to the
    // bottom bend whose bar axis lies at the cover (h - c).
    float straightLeg() const { return closed ? h - c - R - z1 : l - (2 * t + hch); }
};

Rebar hangerPiece(const Hanger& s) {
    return Rebar{s.rt, s.R, scene::TorusPart::Sides};
}

} // namespace

void BuildHangerStirrup3D(BuildContext& b, float x, float y, float z) {
    const Hanger s(b);
    RebarGroup pieces(b, hangerPiece(s));
    Node& g = pieces.group();
    auto& out = b.st.tensionStirrupPieces3D;
    b.st.tensionStirrupGroup3D = g.id();
    const float H = s.straightLeg(), xl = s.xa + s.e;
    out[0] = pieces.bend(90, 90, 270, {x, y, z});
    out[2] = pieces.bar(H, Along::Z, {xl, s.R, s.z1 + H / 2});
    out[5] = pieces.bar(H, Along::Z, {xl, -s.R, s.z1 + H / 2});
    if (s.closed) out[1] = pieces.bend(-90, 90, 270, {x, y, s.z1 + H});
}

void BuildHookedHangerStirrup3D(BuildContext& b, float x, float y, float z) {
    const Hanger s(b);
    RebarGroup pieces(b, hangerPiece(s));
    Node& g = pieces.group();
    auto& out = b.st.tensionStirrupPieces3D;
    b.st.tensionStirrupGroup3D = g.id();
    const float H = s.l - (2 * s.t + s.hch) - s.R; // legs end at depth l
    const float K = H / 2 + s.R - s.rt;            // hooks, turned outward at depth l + R
    const float R = s.R, z1 = s.z1;
    out[0] = pieces.bend(90, 90, 270, {x, y, z});
    out[2] = pieces.bar(H, Along::Z, {x, R, z1 + H / 2});
    out[3] = pieces.bend(90, 0, 90, {x, 2 * R, z1 + H});
    out[4] = pieces.bar(K, Along::Y, {x, 2 * R + K / 2, z1 + H + R});
    out[5] = pieces.bar(H, Along::Z, {x, -R, z1 + H / 2});
    out[6] = pieces.bend(90, 270, 360, {x, -2 * R, z1 + H});
    out[7] = pieces.bar(K, Along::Y, {x, -2 * R - K / 2, z1 + H + R});
}

void BuildHangerBars3D(BuildContext& b) {
    const Hanger s(b);
    const Document& m = b.model;
    RebarGroup pieces(b, hangerPiece(s));
    Node& g = pieces.group();
    b.st.tensionBarGroup3D = g.id();
    const float L = m.input.channelLength;
    // Each half reaches the member end less the cover where that edge exists, else the drawn end.
    const float to21 = L / 2 + m.input.edgeDistanceC21 - (m.input.edgeC21Present == 1 ? s.c : 0.0f);
    const float to22 = L / 2 + m.input.edgeDistanceC22 - (m.input.edgeC22Present == 1 ? s.c : 0.0f);
    const float y = s.R - 2 * s.rt; // touching the legs' inner faces
    auto& bars = b.st.tensionBars3D;
    bars[0] = pieces.bar(to21, Along::X, {to21 / 2, y, s.z1});
    bars[1] = pieces.bar(to21, Along::X, {to21 / 2, -y, s.z1});
    bars[2] = pieces.bar(to22, Along::X, {-to22 / 2, y, s.z1});
    bars[3] = pieces.bar(to22, Along::X, {-to22 / 2, -y, s.z1});
    if (s.closed) {
        // The same bars inside the bottom bends. A copy under the scene root: a copy inside the group
        // it shows would show itself again.
        Node& copy = b.copyOf(g, 0);
        copy.position.z = s.straightLeg();
        b.st.tensionBarCopy3D = copy.id();
    }
}

void BuildSupplementaryReinforcement3D(BuildContext& b) {
    const Document& m = b.model;
    const auto& panel = b.panels.hangerPanel;
    if (m.input.tensionReinforcementEnabled != 1) return;
    if (panel.CB_AnzAnker < 0 || panel.CB_AnzAnker > 1 || panel.CB_Bugelform < 0 || panel.CB_Bugelform > 1)
        return;
    const bool two = panel.CB_AnzAnker == 1, hook = panel.CB_Bugelform == 1;
    const Hanger s(b);
    const bool hooked = hook && !s.closed;
    if (hooked && m.geometry.reinforcementBeyondEdge == 1)
        return; // hooks past an edge while the leg fits: none
    b.st.reinforcementBuilt3D = true;
    const float xs = s.xa + s.e;
    if (hooked)
        BuildHookedHangerStirrup3D(b, xs, 0, s.z1);
    else
        BuildHangerStirrup3D(b, xs, 0, s.z1);
    BuildHangerBars3D(b);

    // One stirrup at +e from every anchor axis (the last copy lies on the group), with two per anchor
    // a second at -e.
    Node& g = *b.scene.find(b.st.tensionStirrupGroup3D);
    const auto& o = b.st.anchorCopyX3D;
    for (const float offset : o)
        b.st.tensionStirrupCopy3D = b.copyOf(g, offset).id();
    if (two)
        for (const float offset : o)
            b.st.secondTensionStirrupCopy3D = b.copyOf(g, offset - 2 * s.e).id();
}

} // namespace scene3d
