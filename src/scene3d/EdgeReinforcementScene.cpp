// Edge reinforcement: closed stirrups with four corner bars along the edge (kinds 1 and 2), the
// calculated stirrups at the anchors (kind 3: hairpins, straight or hooked, or closed stirrups) and
// the welded bars beside the anchors (kind 4).
#include <algorithm>

#include "model/ReinforcementGeometry.h"
#include "scene3d/RebarGroup.h"
#include "scene3d/ReinforcementScene.h"

namespace scene3d {

using scene::Node;

namespace {

// The edge inputs in the scene's terms.
struct Edge {
    float ds, r, l, L, h, c, c11, c12, c21, c22, w, hch, t, e, xa;
    float z0, HA, HF, HC;

    explicit Edge(const BuildContext& b) {
        const Document& m = b.model;
        const std::size_t p = std::size_t(m.input.profileIndex);
        ds = m.input.edgeStirrupDiameters[p];
        r = ds / 2;
        l = m.input.shearLegLengths[p];
        L = m.input.channelLength;
        h = m.input.memberThickness;
        c = m.input.concreteCover;
        c11 = m.input.edgeDistanceC11;
        c12 = m.input.edgeDistanceC12;
        c21 = m.input.edgeDistanceC21;
        c22 = m.input.edgeDistanceC22;
        w = m.geometry.weldedRebarEdgeOffset;
        hch = b.st.channelHeight3D;
        t = b.st.channelWallThickness3D;
        e = b.st.rebarOffset3D;
        xa = b.st.anchorMasterX3D;
        z0 = 2 * t + hch;         // depth of the top legs
        HA = c12 - ds - c;        // legs towards C1,2
        HF = c11 - ds - c;        // legs towards C1,1
        HC = h - hch + t - 2 * c; // vertical legs
    }
    float half21() const { return L / 2 + c21 - c; }
    float half22() const { return L / 2 + c22 - c; }
};

// The edge reinforcement's bends: as thick as the bar about an axis of the bar's radius, with end disks.
Rebar edgePiece(const Edge& s) {
    return Rebar{s.r, s.r, scene::TorusPart::All};
}

// k1 (first bar at an anchor, in steps of e) and k2 (the second bar back from the first), by the
// bars per anchor of the edge panel and of the hanger panel: the edge bars keep clear of the hanger
// stirrups at +e (and -e).
std::pair<int, int> barSteps(const ProjectInput& input, const ScenePanelState& panels) {
    if (input.tensionReinforcementEnabled != 1) return {1, 2};
    const int edge = panels.edgePanel.CB_AnzAnker, hanger = panels.hangerPanel.CB_AnzAnker;
    if (edge == 0 && hanger == 0) return {-1, 1};
    if (edge == 1 && hanger == 0) return {-1, -3};
    if (edge == 0 && hanger == 1) return {2, 1};
    if (edge == 1 && hanger == 1) return {2, 4};
    return {1, 1};
}

// The longitudinal bar at the top C1,2 corner and its copies at the other three corners.
void cornerBars(BuildContext& b, const Edge& s) {
    BuildEdgeBars3D(b, s.half21() / 2, -s.half22() / 2, s.c12 - s.c - 2 * s.ds, s.hch + s.t + 2 * s.ds);
    Node& g = *b.scene.find(b.st.edgeBarGroup3D);
    const float bottom = s.h - (2 * s.hch + 2 * s.t + s.c + 3 * s.ds);
    const float side11 = 2 * s.c + 5 * s.ds - s.c11 - s.c12;
    auto& copies = b.st.edgeBarCopies3D;
    const scene::Vec3 at[3] = {{0, 0, bottom}, {0, side11, bottom}, {0, side11, 0}};
    for (std::size_t i = 0; i < 3; ++i) {
        Node& copy = b.copyOf(g, 0);
        copy.position = at[i];
        copies[i] = copy.id();
    }
}

// Kind 3: the stirrup at every anchor (the last copy lies on the group); with two per anchor each
// of those copies gets a copy of its own k2 e behind it.
void stirrupsAtAnchors(BuildContext& b, const Edge& s, bool two, int k2) {
    Node& g = *b.scene.find(b.st.edgeStirrupGroup3D);
    for (const float offset : b.st.anchorCopyX3D) {
        Node& copy = b.copyOf(g, offset);
        b.st.edgeStirrupCopy3D = copy.id();
        if (two) b.st.secondEdgeBarCopy3D = b.copyOf(copy, -float(k2) * s.e).id();
    }
}

// Kind 3 hairpin at x: closed at the C1,1 side, its legs of length l open towards C1,2; with the
// hook form a bend and a hook half as long as the closing leg at the end of the top leg.
void hairpin(BuildContext& b, const Edge& s, float x, bool hook) {
    RebarGroup pieces(b, edgePiece(s));
    b.st.edgeStirrupGroup3D = pieces.group().id();
    auto& out = b.st.edgeStirrupPieces3D;
    const float z = s.z0, r = s.r, HC = s.HC, HF = s.HF, l = s.l;
    out[0] = pieces.bar(l, Along::Y, {x, l / 2 - HF, z});
    if (hook) {
        out[1] = pieces.bend(90, 180, 270, {x, l - HF, z + r});
        out[2] = pieces.bar(HC / 2, Along::Z, {x, l - HF + r, z + r + HC / 4});
    }
    out[4] = pieces.bar(l, Along::Y, {x, l / 2 - HF, z + HC + 2 * r});
    out[5] = pieces.bar(HF, Along::Y, {x, -HF / 2, z + HC + 2 * r});
    out[6] = pieces.bend(90, 0, 90, {x, -HF, z + r + HC});
    out[7] = pieces.bar(HC, Along::Z, {x, -HF - r, z + r + HC / 2});
    out[8] = pieces.bend(90, 90, 180, {x, -HF, z + r});
}

// Kind 4 welded bar at x across the member under the channel, w short of the cover at both ends;
// with the hook form a bend and a hook towards -x at the C1,2 end.
void weldedBar(BuildContext& b, const Edge& s, float x, bool hook) {
    RebarGroup pieces(b, edgePiece(s));
    b.st.edgeStirrupGroup3D = pieces.group().id();
    auto& out = b.st.edgeStirrupPieces3D;
    const float z = s.z0, r = s.r;
    const float to12 = s.c12 - s.c - s.w, to11 = s.c11 - s.c - s.w;
    out[0] = pieces.bar(to12, Along::Y, {x, to12 / 2, z});
    if (hook) {
        const float hookLength = RebarLegLength(s.ds);
        out[1] = pieces.bend(180, 180, 270, {x - r, to12, z});
        out[2] = pieces.bar(hookLength, Along::MinusX, {x - hookLength / 2, to12 + r, z});
    }
    out[9] = pieces.bar(to11, Along::Y, {x, -to11 / 2, z});
}

} // namespace

void BuildClosedEdgeStirrup3D(BuildContext& b, float x, float y, float z) {
    const Edge s(b);
    RebarGroup pieces(b, edgePiece(s));
    b.st.edgeStirrupGroup3D = pieces.group().id();
    auto& out = b.st.edgeStirrupPieces3D;
    const float r = s.r, HA = s.HA, HC = s.HC, HF = s.HF;
    out[0] = pieces.bar(HA, Along::Y, {x, y, z});
    out[1] = pieces.bend(90, 180, 270, {x, HA, z + r});
    out[2] = pieces.bar(HC, Along::Z, {x, HA + r, z + r + HC / 2});
    out[3] = pieces.bend(90, 270, 360, {x, HA, z + r + HC});
    out[4] = pieces.bar(HA, Along::Y, {x, HA / 2, z + HC + 2 * r});
    out[5] = pieces.bar(HF, Along::Y, {x, -HF / 2, z + HC + 2 * r});
    out[6] = pieces.bend(90, 0, 90, {x, -HF, z + r + HC});
    out[7] = pieces.bar(HC, Along::Z, {x, -HF - r, z + r + HC / 2});
    out[8] = pieces.bend(90, 90, 180, {x, -HF, z + r});
    out[9] = pieces.bar(HF, Along::Y, {x, -HF / 2, z});
}

void BuildEdgeBars3D(BuildContext& b, float x21, float x22, float y, float z) {
    const Edge s(b);
    RebarGroup pieces(b, edgePiece(s));
    b.st.edgeBarGroup3D = pieces.group().id();
    b.st.edgeBarHalves3D[0] = pieces.bar(s.half21(), Along::X, {x21, y, z});
    b.st.edgeBarHalves3D[1] = pieces.bar(s.half22(), Along::X, {x22, y, z});
}

void BuildEdgeReinforcement3D(BuildContext& b) {
    const Document& m = b.model;
    const auto& panel = b.panels.edgePanel;
    b.texture("Armatura");
    const auto [k1, k2] = barSteps(m.input, b.panels);
    b.st.edgeBarShiftSteps3D = k1;
    b.st.secondEdgeBarShiftSteps3D = k2;
    const Edge s(b);
    const int kind = m.input.edgeReinforcementKind;
    const bool two = panel.CB_AnzAnker == 1;
    const int form = panel.CB_Bugelform2;
    const float xAnchor = s.xa + float(k1) * s.e;
    const auto& o = b.st.anchorCopyX3D;

    if (kind == 0) {
        b.st.edgeReinforcementBuilt3D = false;
    } else if (kind == 1 || kind == 2) {
        b.st.edgeReinforcementBuilt3D = true;
        // The stirrups stand where the top view draws them: from the cover at the C2,1 end in steps of
        // the spacing, each moved off an anchor it would meet, as many as the top view drew.
        Document copy = m;
        const std::vector<float> u = EdgeStirrupPositions(copy);
        const std::size_t ns = std::min(u.size(), std::size_t(std::max(m.geometry.edgeBarDrawCount, 0)));
        BuildClosedEdgeStirrup3D(b, s.L / 2 + s.c21 - s.ds / 2 - s.c, s.HA / 2, s.z0);
        Node& g = *b.scene.find(b.st.edgeStirrupGroup3D);
        if (s.c21 + s.L + s.c22 - s.ds - s.c >= s.c)
            for (std::size_t i = 0; i < ns; ++i)
                b.st.edgeStirrupCopy3D = b.copyOf(g, -(u[i] - u[0])).id();
        cornerBars(b, s);
    } else if (kind == 3 && panel.RB_SteckerBu && (form == 0 || form == 1)) {
        b.st.edgeReinforcementBuilt3D = true;
        hairpin(b, s, xAnchor, form == 1);
        stirrupsAtAnchors(b, s, two, k2);
        BuildEdgeBars3D(b, s.half21() / 2, -s.half22() / 2, 2 * s.ds - s.HF, s.hch + s.t + 2 * s.ds);
        Node& g = *b.scene.find(b.st.edgeBarGroup3D);
        // The bar inside the closing bend at the bottom, and with the hook the one inside the hook.
        const float bottomLeg = s.z0 + s.HC + 2 * s.r;
        Node& bottom = b.copyOf(g, 0);
        bottom.position.z = bottomLeg - (s.c + s.hch + 2 * s.t + s.ds);
        b.st.edgeBarCopies3D[0] = bottom.id();
        if (form == 1) {
            Node& inHook = b.copyOf(g, 0);
            inHook.position.y = s.l - 4 * s.ds;
            b.st.edgeBarCopies3D[1] = inHook.id();
        }
    } else if (kind == 3 && panel.RB_GeschloseneBu) {
        b.st.edgeReinforcementBuilt3D = true;
        BuildClosedEdgeStirrup3D(b, xAnchor, s.HA / 2, s.z0);
        stirrupsAtAnchors(b, s, two, k2);
        cornerBars(b, s);
    } else if (kind == 4 && form == 0) {
        // The first anchor carries its bar at k1 e, every other anchor at (k1 - 2) e; with two per
        // anchor every anchor carries both. No longitudinal bar.
        b.st.edgeReinforcementBuilt3D = true;
        weldedBar(b, s, xAnchor, false);
        Node& g = *b.scene.find(b.st.edgeStirrupGroup3D);
        for (std::size_t k = 1; k < o.size(); ++k)
            b.st.edgeStirrupCopy3D = b.copyOf(g, o[k - 1] - 2 * s.e).id();
        if (two)
            for (std::size_t j = 0; j < o.size(); ++j)
                b.st.secondEdgeBarCopy3D = b.copyOf(g, j == 0 ? -2 * s.e : o[j - 1]).id();
    } else if (kind == 4 && form == 1) {
        // Hooked: the copies at the other anchors are turned half round about the depth axis through
        // their position, so their hooks point towards +x; they lie at depth hch + t + ds/4.
        b.st.edgeReinforcementBuilt3D = true;
        weldedBar(b, s, xAnchor, true);
        Node& g = *b.scene.find(b.st.edgeStirrupGroup3D);
        const float turnedDepth = s.z0 + s.hch + s.t + s.ds / 4;
        for (std::size_t k = 1; k < o.size(); ++k) {
            Node& copy = b.copyOf(g, k == 1 ? xAnchor + o[0] / 2 - s.e : -o[k - 1]);
            copy.position.z = turnedDepth;
            copy.turn(180);
            b.st.edgeStirrupCopy3D = copy.id();
        }
        if (two)
            for (std::size_t j = 0; j < o.size(); ++j) {
                Node& copy = b.copyOf(g, j == 0 ? -2 * s.e : j == 1 ? 2 * s.e : 2 * s.e - o[j - 1]);
                copy.position.y = -s.ds;
                if (j >= 1) {
                    copy.position.z = turnedDepth;
                    copy.turn(180);
                }
                b.st.secondEdgeBarCopy3D = copy.id();
            }
    }
    // Any other choice builds nothing and leaves the flag as it was.
}

} // namespace scene3d
