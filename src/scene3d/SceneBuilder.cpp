/*
 * Turns the document's input into scene nodes: rail, anchors, bolts, plates, dimensions, load
 * markers and the concrete member. BuildScene and RebuildScene both run buildParts, which first
 * writes derived lengths, mesh names and load positions into SceneState and then calls the part
 * builders in a fixed order. Builders store node ids in the same state, and later ones look up
 * earlier nodes through them, so the order matters. Top-level nodes also join st.owned, which
 * ClearScene uses to take the scene down; the Built flags keep parts from being made twice in
 * between.
 */
#include "scene3d/SceneBuilder.h"

#include "scene3d/BracketScene.h"
#include "scene3d/ReinforcementScene.h"
#include "scene3d/SceneBuildContext.h"

#include "model/ViewInput.h"

#include "platform/scene/Tessellation.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

namespace scene3d {
namespace {

using scene::Node;
using scene::NodeKind;
using scene::Vec3;

// clang-format off
constexpr ProfileGeometry kProfiles[9] = {
    {28, 15, 2.3f,  0.0f,             32, 12, "28_15_Schiene", "28_15_Anker", "28_15_Kopf_Bolt"},
    {38, 17, 3.0f,  0.0f,             51, 16, "38_17_Schiene", "38_17_Anker", "38_17_Kopf_Bolt"},
    {40, 25, 2.75f, 5.6f,             51, 16, "40_25_Schiene", "40_25_Anker", "40_25_Kopf_Bolt"},
    {49, 30, 3.25f, 6.6f,             60, 20, "49_30_Schiene", "49_30_Anker", "49_30_Kopf_Bolt"},
    {54, 33, 5.0f,  10.02f,          119, 20, "54_33_Schiene", "54_33_Anker", "49_30_Kopf_Bolt"},
    {72, 49, 6.0f,  12.06f,          118, 20, "72_49_Schiene", "72_49_Anker", "72_49_Kopf_Bolt"},
    {40, 22, 2.75f, 6.0f,             51, 16, "40_22_Schiene", "40_25_Anker", "40_25_Kopf_Bolt"},
    {50, 30, 2.75f, 5.56f,            60, 20, "50_30_Schiene", "49_30_Anker", "49_30_Kopf_Bolt"},
    {52, 34, 4.0f,  7.52f,           119, 20, "52_34_Schiene", "54_33_Anker", "49_30_Kopf_Bolt"},
};
// clang-format on

constexpr const char* kNuts[7] = {"Mutter_M08", "Mutter_M10", "Mutter_M12", "Mutter_M16",
                                  "Mutter_M20", "Mutter_M24", "Mutter_M30"};
// Parallel to kNuts and kBoltDiameters: one bolt size must keep the same place in all three
// tables, as each is read at size - 1.
constexpr const char* kStandoffNuts[7] = {"Mutter0_M08", "Mutter0_M10", "Mutter0_M12", "Mutter0_M16",
                                          "Mutter0_M20", "Mutter0_M24", "Mutter0_M30"};
// Bolt size 4 reads entry 3, a diameter of 16.
constexpr float kBoltDiameters[7] = {8, 10, 12, 16, 20, 24, 30};
// A bolt size outside 1..7 (a profile left without a bolt) is drawn as the stand-in bolt.
int effectiveBoltSize(int m) {
    // Callers subtract 1 and index seven-entry tables with the result, so kStandInBoltSize itself
    // has to lie in 1..7.
    return m >= 1 && m <= 7 ? m : kStandInBoltSize;
}

enum class Rotation { None, Turn, Pitch, Roll };

// How one dimension is laid out, in its group's own frame (the group at `position`, own Z along
// `direction`).
struct DimensionLayout {
    Vec3 position, direction;
    // Both the length drawn and the number printed on the label.
    float value;
    // Stays 0 when the group stands at the middle of the measured length; a group standing at one
    // end needs half the length here.
    float arrowZ = 0;
    Vec3 labelDirection;
    Rotation labelRotation = Rotation::None;
    Vec3 labelPosition;
    float extensionHeight;
    Vec3 extensionPosition;
    Rotation extensionRotation = Rotation::None;
    // Counts from the extension line, not from the group: a line at +150 with copyZ -300 puts the
    // copy at -150.
    float copyZ;            // own Z of the extension line's copy
    bool plainLine = false; // a headless line instead of the arrow (no room for the heads)
};

// Called after setDirection, so the quarter turn comes on top of the direction already set.
void rotate(Node& n, Rotation r) {
    switch (r) {
    case Rotation::None:
        break;
    case Rotation::Turn:
        n.turn(90);
        break;
    case Rotation::Pitch:
        n.pitch(90);
        break;
    case Rotation::Roll:
        n.roll(90);
        break;
    }
}

// The channel builders on the running build.
struct Build : BuildContext {
    // With topLevelNode set the node goes under the scene root and joins the owner list, and
    // `parent` is not used. Otherwise it is reached only through its parent.
    Node& meshNode(Node& parent, const std::string& name, bool topLevelNode) {
        auto m = mesh(name); // before the node, so a missing mesh leaves no empty node behind
        Node& n = topLevelNode ? topLevel(NodeKind::Mesh) : scene.add(NodeKind::Mesh, parent);
        n.name = name;
        // Measures the coarser levels against *m, so it has to come before m is moved into the
        // node.
        n.coarserMeshes = meshLevels(name, *m);
        n.mesh = std::move(m);
        n.material.emission = kSteelEmission;
        return n;
    }

    // Load numbers j start at 1, boltX3D at 0. The sign is flipped, so loads further along the
    // channel stand further towards -X: with a length of 300, a load at 100 has boltX3D -50 and
    // stands at X = 50.
    float sceneX(int j) const { return -st.boltX3D[j - 1]; }
    // Equals sceneX(j) - sceneX(1), the shift for a copy of a group built at the first load. With
    // loads at 100 and 250 on a length of 300 it is -150 for j = 2, taking the copy from 50 to
    // -100.
    float copyOffset(int j) const { return st.boltX3D[0] - st.boltX3D[j - 1]; }
    // The same clamp as in buildParts, so a loop up to this count reads only the boltX3D entries
    // written there. A stored count of 0 still draws one load.
    int loadCount() const { return std::clamp(model.input.loadCount, 1, 50); }

    // Makes the line or arrow, the label and two extension lines under one owned group and returns
    // their ids. With plainLine there is no arrow node, so g.arrow is left unset and readers have
    // to allow for that.
    DimensionGroup3D dimension(const DimensionLayout& d) {
        DimensionGroup3D g;
        Node& group = topLevel(NodeKind::Group);
        group.name = "dimension";
        group.position = d.position;
        group.setDirection(d.direction);
        g.group = group.id();
        if (d.plainLine) {
            Node& line = scene.add(NodeKind::Cylinder, group);
            line.cylinder = {0.3f, 0.3f, d.value, scene::CylinderPart::All};
            line.pitch(90); // its axis along the group's Z
        } else {
            Node& arrow = scene.add(NodeKind::ArrowLine, group);
            arrowHeads(arrow.arrow, 10, 3, 0.3f,
                       scene::ArrowPart::Line | scene::ArrowPart::TopArrow | scene::ArrowPart::BottomArrow);
            // The two heads of 10 come on top of the line: a value of 250 gives a line of 230 and
            // 20 for the heads. At 20 or less no line would be left.
            arrow.arrow.height = d.value - 20;
            arrow.position = {0, 0, d.arrowZ};
            g.arrow = arrow.id();
        }
        Node& label = scene.add(NodeKind::FlatText, group);
        // No decimals, so 87.4 is labelled 87, while the geometry keeps the exact value.
        label.text.text = fixed(d.value, 0, '.');
        label.text.modulateColor = {0, 0, 0, 1};
        label.scale = {0.5f, 0.5f, 0.5f};
        label.setDirection(d.labelDirection);
        rotate(label, d.labelRotation);
        label.position = d.labelPosition;
        g.label = label.id();
        Node& ext = scene.add(NodeKind::Cylinder, group);
        ext.cylinder = {0.3f, 0.3f, d.extensionHeight, scene::CylinderPart::All};
        ext.position = d.extensionPosition;
        rotate(ext, d.extensionRotation);
        g.extensionLine = ext.id();
        // A proxy of the first line, so its height and rotation are given once and both ends look
        // alike.
        Node& copy = scene.addProxy(group, ext);
        copy.position = {0, 0, d.copyZ};
        g.extensionLineCopy = copy.id();
        return g;
    }

    // BuildAnchors3D and BuildConcreteMember3D declare locals of the same names, which hide these
    // methods there.
    float L() const { return model.input.channelLength; }
    float c12() const { return model.input.edgeDistanceC12; }
    float c22() const { return model.input.edgeDistanceC22; }

    // Stretches the rail mesh along X only, so a mesh one unit long comes out at the channel
    // length with its cross-section unchanged.
    void BuildRail3D() {
        Node& n = meshNode(scene.root(), st.railMeshName, true);
        n.scale = {st.channelLength3D, 1, 1};
        st.railMesh3D = n.id();
        BuildRailLengthDimension3D();
    }

    // The extension lines run from the dimension line down to Y = 10. With c12 = 100 the group is
    // at Y = 120, the lines are 110 high and centred 55 below it, which spans 120 to 10.
    void BuildRailLengthDimension3D() {
        const float y = c12() + 20;
        st.railLengthDimension3D = dimension({.position = {0, y, 0},
                                              .direction = {1, 0, 0},
                                              .value = L(),
                                              .labelDirection = {1, 0, 0},
                                              .labelPosition = {0, 10, 0},
                                              .extensionHeight = y - 10,
                                              .extensionPosition = {0, -(y - 10) / 2, L() / 2},
                                              .copyZ = -L()});
    }

    // Needs the spacing that BuildAnchors3D has just stored. The group stands at the outermost
    // anchor on the +X side and measures back towards -X, which is why the arrow, the label and
    // the copy all have negative Z.
    void BuildAnchorSpacingDimension3D() {
        const int n = model.input.anchorCountPerProfile[model.input.profileIndex];
        if (n < 2) return; // one anchor: nothing to dimension
        const float a = st.anchorSpacing3D, y = c12() + 20;
        const float e = model.catalog.anchorEndDistancePerProfile[model.input.profileIndex];
        st.anchorSpacingDimension3D =
            dimension({.position = {L() / 2 - e, y, st.channelHeight3D + st.anchorHeadOffset3D},
                       .direction = {1, 0, 0},
                       .value = a,
                       .arrowZ = -a / 2,
                       .labelDirection = {1, 0, 0},
                       .labelPosition = {0, 10, -a / 2},
                       .extensionHeight = y,
                       .extensionPosition = {0, -y / 2, 0},
                       .copyZ = -a});
        // The group was made just above, so the lookup finds it. It shows the first gap and the
        // loop adds the others: four anchors have three gaps, hence copies at -a and -2a.
        Node& group = *scene.find(st.anchorSpacingDimension3D.group);
        for (int m = 1; m <= n - 2; ++m)
            st.anchorSpacingCopy3D = copyOf(group, -float(m) * a).id();
    }

    // Stands 10 outside the member's edge in Y at its -X end. The group is at the middle of the
    // thickness, so for H = 200 the extension lines lie at +100 and -100 from it. The shift t2 -
    // t1 in Z is zero for the profiles that take t2 = t1.
    void BuildMemberThicknessDimension3D() {
        const float H = model.input.memberThickness;
        st.memberThicknessDimension3D =
            dimension({.position = {-(L() / 2 + c22()), c12() + 10,
                                    st.boltHeadDepth3D - st.channelWallThickness3D + H / 2},
                       .direction = {0, 0, 1},
                       .value = H,
                       .labelDirection = {-1, 0, 0},
                       .labelRotation = Rotation::Turn,
                       .labelPosition = {0, 10, 0},
                       .extensionHeight = 10,
                       .extensionPosition = {0, -5, H / 2},
                       .copyZ = -H});
    }

    // Edge dimensions across the channel (c1,2 towards +Y, c1,1 towards -Y) and beyond its ends,
    // each built once while its edge is present.
    DimensionGroup3D edgeAcrossDimension(float c, float sign) {
        // Ten beyond the member's -X end; the extension lines bridge that gap. `sign` moves only
        // the centre, so the label stays positive: c = 80 with sign -1 is centred at Y = -40,
        // spans -80 to 0 and reads 80.
        const float x0 = -(L() / 2 + c22()) - 10;
        return dimension({.position = {x0, sign * c / 2, 0},
                          .direction = {0, 1, 0},
                          .value = c,
                          .labelDirection = {-1, 0, 0},
                          .labelRotation = Rotation::Pitch,
                          .labelPosition = {0, 10, 0},
                          .extensionHeight = 10,
                          .extensionPosition = {5, 0, c / 2},
                          .extensionRotation = Rotation::Roll,
                          .copyZ = -c});
    }
    // `x` is the middle of the measured distance, not one of its ends. Here the first extension
    // line is at -c/2, so the copy goes the positive way.
    DimensionGroup3D edgeAlongDimension(float c, float x) {
        return dimension({.position = {x, c12() + 10, 0},
                          .direction = {1, 0, 0},
                          .value = c,
                          .labelDirection = {1, 0, 0},
                          .labelPosition = {0, 10, 0},
                          .extensionHeight = 10,
                          .extensionPosition = {0, -5, -c / 2},
                          .copyZ = c});
    }
    // The presence input has to be exactly 1. The flag stays set until ClearScene, so another
    // build on an uncleared scene adds no second dimension; the three methods below work alike.
    void BuildEdgeC12Dimension3D() {
        if (model.input.edgeC12Present != 1 || st.edgeC12DimensionBuilt3D) return;
        st.edgeC12DimensionBuilt3D = true;
        st.edgeC12Dimension3D = edgeAcrossDimension(c12(), 1);
    }
    void BuildEdgeC11Dimension3D() {
        if (model.input.edgeC11Present != 1 || st.edgeC11DimensionBuilt3D) return;
        st.edgeC11DimensionBuilt3D = true;
        st.edgeC11Dimension3D = edgeAcrossDimension(model.input.edgeDistanceC11, -1);
    }
    void BuildEdgeC22Dimension3D() {
        if (model.input.edgeC22Present != 1 || st.edgeC22DimensionBuilt3D) return;
        st.edgeC22DimensionBuilt3D = true;
        // Halfway between the channel end and the member end: L = 300 and c22 = 100 give -200,
        // between -150 and -250.
        st.edgeC22Dimension3D = edgeAlongDimension(c22(), -L() / 2 - c22() / 2);
    }
    void BuildEdgeC21Dimension3D() {
        if (model.input.edgeC21Present != 1 || st.edgeC21DimensionBuilt3D) return;
        st.edgeC21DimensionBuilt3D = true;
        st.edgeC21Dimension3D =
            edgeAlongDimension(model.input.edgeDistanceC21, L() / 2 + model.input.edgeDistanceC21 / 2);
    }

    // Written as !(sd > 0) so that a NaN distance is turned away along with zero and negative
    // ones.
    void BuildStandoffDimension3D() {
        const float sd = model.input.standoffDistance;
        if (!(sd > 0) || st.standoffDimensionBuilt3D) return;
        st.standoffDimensionBuilt3D = true;
        // Reads the size of the plate, so the fixture plates have to be built first. Without a
        // plate node the fallback of 15 is half the 30 that BuildFixturePlates3D uses.
        const Node* plate = scene.find(st.fixturePlate3D);
        const float half = plate ? plate->cube.height / 2 : 15, full = 2 * half;
        st.standoffDimension3D = dimension({.position = {sceneX(1), half + 10, -sd / 2},
                                            .direction = {0, 0, 1},
                                            .value = sd,
                                            .labelDirection = {-1, 0, 0},
                                            .labelRotation = Rotation::Turn,
                                            .labelPosition = {5, half, 0},
                                            .extensionHeight = full,
                                            .extensionPosition = {0, -half, sd / 2},
                                            .copyZ = -sd,
                                            .plainLine = sd <= 24});
        Node& group = *scene.find(st.standoffDimension3D.group);
        for (int j = 2; j <= loadCount(); ++j)
            st.standoffDimensionCopy3D = copyOf(group, copyOffset(j)).id();
    }

    // The group's origin is the centre of the fixture plate: thickness 10 and standoff 20 give Z =
    // -25, the position the plate gets as well.
    void BuildLoadMarkers3D() {
        st.loadMarkersBuilt3D = true;
        Node& group = topLevel(NodeKind::Group);
        group.name = "load marker";
        group.position = {sceneX(1), 0, -(model.input.fixtureThickness / 2 + model.input.standoffDistance)};
        st.loadMarkerGroup3D = group.id();
        auto arrow = [&](scene::Color colour, Vec3 direction) {
            Node& a = scene.add(NodeKind::ArrowLine, group);
            arrowHeads(a.arrow, 10, 3, 1, scene::ArrowPart::Line | scene::ArrowPart::BottomArrow);
            a.arrow.height = 60;
            a.material.emission = colour;
            a.setDirection(direction);
            // The line is 60 long and placed by its middle, so stepping back 30 lets it end at the
            // group's origin, where the sphere sits.
            a.position = direction * -30.0f;
            return a.id();
        };
        st.loadMarkerArrowX3D = arrow({0, 0.5f, 0, 1}, {1, 0, 0});
        st.loadMarkerArrowY3D = arrow({0, 0, 1, 1}, {0, 1, 0});
        st.loadMarkerArrowZ3D = arrow({1, 0, 0, 1}, {0, 0, 1});
        Node& sphere = scene.add(NodeKind::Sphere, group);
        sphere.sphere.radius = 5;
        sphere.material.emission = {1, 1, 0, 1};
        st.loadMarkerSphere3D = sphere.id();
        for (int j = 2; j <= loadCount(); ++j)
            st.loadMarkerCopy3D = copyOf(group, copyOffset(j)).id();
    }

    // Runs after BuildLoadMarkers3D, whose Y arrow sets how far out the texts start.
    void BuildLoadLabels3D() {
        st.loadArrowsBuilt3D = true;
        Node& group = topLevel(NodeKind::Group);
        group.name = "load labels";
        st.loadLabelGroup3D = group.id();
        // The flag and the empty group are already in place here, so opening the panel later shows
        // texts only once the scene has been cleared and built again.
        if (panels.loadsPanelCollapsed) return;
        group.position = {sceneX(1), 0,
                          -(model.input.fixtureThickness / 2 + model.input.standoffDistance) - 4};
        // A and T: the marker's Y arrow (built just before) and its head.
        const Node* y = scene.find(st.loadMarkerArrowY3D);
        // With the marker's arrow this is 60 + 10 + 8 = 78; the fallback of 70 gives the same
        // distance.
        const float reach = (y ? y->arrow.height + y->arrow.topArrowHeadHeight : 70) + 8;
        const char sep = panels.decimalSeparator;
        const bool arbitrary = model.input.loadArrangement == 4;
        const std::string gap = arbitrary ? "  " : "     ";
        auto num = [&](float v) { return fixed(v, 2, sep); };
        auto label = [&](const std::string& text, scene::Color colour, float x, float charWidth,
                         std::size_t chars) {
            Node& t = scene.add(NodeKind::FlatText, group);
            t.text.text = text;
            t.text.modulateColor = colour;
            t.scale = {0.5f, 0.5f, 0.5f};
            t.setDirection({0, 0, -1});
            t.roll(-90);
            // Longer texts are placed further out: 20 characters at width 5 give Y = -(78 + 100) =
            // -178.
            t.position = {x, -(reach + charWidth * float(chars)), 0};
            st.loadLabel3D = t.id();
        };
        const int p = model.input.profileIndex;
        for (int j = 1; j <= loadCount(); ++j) {
            // The load arrays of the input are read from index 1, so j is used unshifted here,
            // unlike with boltX3D.
            const std::size_t i = std::size_t(j);
            const float o = copyOffset(j);
            std::string n, vy, vx;
            if (panels.designValues) {
                n = " Nd= " + num(model.input.loadNEdPerProfile[std::size_t(p)][i]) + " kN";
                vy = "Vyd= " + num(model.input.loadVyEd[i]) + " kN";
                vx = "Vxd= " + num(model.input.loadVxEd[i]) + " kN";
            } else {
                n = " Ng= " + num(model.input.loadNg[i]) + " kN" + gap +
                    " Nq= " + num(model.input.loadNq[i]) + " kN";
                vy = "Vyg= " + num(model.input.loadVyg[i]) + " kN" + gap +
                     "Vyq= " + num(model.input.loadVyq[i]) + " kN";
                vx = "Vxg= " + num(model.input.loadVxg[i]) + " kN" + gap +
                     "Vxq= " + num(model.input.loadVxq[i]) + " kN";
            }
            // Three rows per load, 7 apart in X, with the vx row on the load itself.
            label(n, {1, 0, 0, 1}, o + 14, 5, scene::characterCount(n));
            label(vy, {0, 0, 1, 1}, o + 7, 5, scene::characterCount(vy));
            label(vx, {0, 0.5f, 0, 1}, o, 5, scene::characterCount(vx));
            // The X text shares the row of vy and has to start beyond it. For a vy of 26
            // characters, vy is placed at 78 + 5 * 26 = 208 and X at 78 + 7 * 26 = 260. With
            // design values the X text uses its own length, padded by three blanks, at width 10.
            if (arbitrary) {
                const std::string x = "X= " + fixed(model.input.loadX[i], 0, sep) + " mm";
                if (panels.designValues)
                    label(x + "   ", {0, 0, 0, 1}, o + 7, 10, scene::characterCount(x + "   "));
                else
                    label(x, {0, 0, 0, 1}, o + 7, 7, scene::characterCount(vy));
            }
        }
    }

    // Spreads the anchors evenly between the two end distances: a length of 300 with end distances
    // of 25 and three anchors gives a spacing of 125.
    void BuildAnchors3D() {
        const int p = model.input.profileIndex;
        const int count = model.input.anchorCountPerProfile[p];
        const float L = st.channelLength3D;
        // Stored data may hold fewer than two anchors: one anchor, spacing 0.
        st.anchorSpacing3D =
            count >= 2
                ? (L - 2 * model.catalog.profileTable[p][ProfileColumn::AnchorEndDistance]) / float(count - 1)
                : 0.0f;
        st.outerAnchorOffset3D = L / 2 - model.catalog.anchorEndDistancePerProfile[p];
        Node& master = meshNode(scene.root(), st.anchorMeshName, true);
        master.position = {-st.outerAnchorOffset3D, 0,
                           st.channelHeight3D - st.channelWallThickness3D + st.boltHeadDepth3D};
        st.anchorMesh3D = master.id();
        st.anchorMasterX3D = -st.outerAnchorOffset3D;
        // At least one anchor is drawn even for a stored count of 0, and anchorCopyX3D always has
        // one entry per copy.
        const int n = std::clamp(count, 1, kMostAnchorsDrawn);
        st.anchorCopyX3D.assign(std::size_t(n), 0.0f);
        for (int i = 0; i < n; ++i) {
            // The master stands at the -X end and the offsets run down to 0: three anchors 125
            // apart get 250, 125 and 0, so the last copy coincides with the master.
            st.anchorCopyX3D[std::size_t(i)] = float(n - 1 - i) * st.anchorSpacing3D;
            st.anchorCopy3D = copyOf(master, st.anchorCopyX3D[std::size_t(i)]).id();
        }
        BuildAnchorSpacingDimension3D();
    }

    // Has to run before BuildBolts3D and BuildStandoffDimension3D, which read the plate's depth
    // and height back from its node.
    void BuildFixturePlates3D() {
        st.fixtureBuilt3D = true;
        Node& group = topLevel(NodeKind::Group);
        st.fixtureGroup3D = group.id();
        Node& plate = scene.add(NodeKind::Cube, group);
        plate.material.emission = kSteelEmission;
        plate.material.blending = scene::Blending::Transparency;
        const float tf = model.input.fixtureThickness, sd = model.input.standoffDistance;
        plate.cube = {30, 30, tf, scene::CubeFace::All};
        // The face nearer the channel lies at Z = -sd, the other one a plate thickness further
        // out.
        plate.position = {sceneX(1), 0, -sd - tf / 2};
        st.fixturePlate3D = plate.id();
        for (int j = 2; j <= loadCount(); ++j)
            st.fixtureCopy3D = copyOf(group, copyOffset(j)).id();
    }

    // Everything in the group is placed relative to Z = t2. Terms with -t2 cancel that shift, so
    // the nut at -(tf + t2) ends up at scene Z = -tf.
    void BuildBolts3D() {
        const float t1 = st.channelWallThickness3D, t2 = st.boltHeadDepth3D;
        const float sd = model.input.standoffDistance;
        const Node* plate = scene.find(st.fixturePlate3D);
        const float tf = plate ? plate->cube.depth : model.input.fixtureThickness;
        const int m = effectiveBoltSize(model.input.boltSizePerProfile[model.input.profileIndex]);
        const float hn = model.catalog.boltDimensionTable[m][BoltColumn::DrawnLength];

        Node& group = topLevel(NodeKind::Group);
        group.position = {sceneX(1), 0, t2};
        st.boltGroup3D = group.id();
        st.boltHeadMesh3D = meshNode(group, st.boltMeshName, false).id();

        st.boltDiameter3D = kBoltDiameters[m - 1];
        st.boltLength3D = model.input.boltLength;
        const float d = st.boltDiameter3D, lb = st.boltLength3D;
        auto cylinder = [&](float top, float bottom, float height, float z) -> Node& {
            Node& c = scene.add(NodeKind::Cylinder, group);
            c.material.emission = kSteelEmission;
            c.cylinder = {top, bottom, height, scene::CylinderPart::All};
            c.setDirection({0, -1, 0}); // own Y (the axis) onto the group's +Z
            c.position = {0, 0, z};
            return c;
        };
        // The shaft runs from t2 down to t2 - lb in the group, and the tip adds 2 more while
        // narrowing from d/2 to d/3. With t2 = 4 and lb = 50 the shaft ends at -46 and the tip at
        // -48.
        st.boltShaft3D = cylinder(d / 2, d / 2, lb, t2 - lb / 2).id();
        st.boltTip3D = cylinder(d / 2, d / 3, 2, t2 - lb - 1).id();

        Node& nut = meshNode(group, st.nutMeshNames[0], false);
        nut.position = {0, 0, -(tf + t2)};
        Node& lower = meshNode(group, st.nutMeshNames[1], false);
        lower.setDirection({0, 0, -1});
        lower.visible = false;
        Node& upper = meshNode(group, st.nutMeshNames[2], false);
        upper.visible = false;
        // The standoff decides which nuts show. With hn = 10 and tf = 10, a standoff of 0 leaves
        // the single nut, 5 shows only the upper one, 20 the lower and upper ones, and 30 all
        // three.
        if (sd >= hn) {
            nut.visible = false;
            lower.visible = upper.visible = true;
            lower.position = {0, 0, -sd - t2};
            upper.position = {0, 0, -sd - t2 - tf};
        } else if (sd > 0) {
            nut.visible = lower.visible = false;
            upper.visible = true;
            upper.position = {0, 0, -sd - t2 - tf};
        }
        // A separate test, not a further else, because it overrides the first branch: there is now
        // room for a nut at the channel as well as the pair around the plate.
        if (2 * hn + tf <= sd) {
            nut.visible = lower.visible = upper.visible = true;
            nut.position = {0, 0, -t1};
            lower.position = {0, 0, -sd - t2};
            upper.position = {0, 0, -sd - t2 - tf};
        }
        st.boltNut3D = nut.id();
        st.lowerNut3D = lower.id();
        st.upperNut3D = upper.id();
        for (int j = 2; j <= loadCount(); ++j)
            st.boltCopy3D = copyOf(group, copyOffset(j)).id();
    }

    void BuildConcreteMember3D() {
        // Fetched before the group is made, so a missing picture leaves no empty member group.
        auto picture = texture("Beton2");
        const float L = st.channelLength3D, b = st.channelWidth3D, h = st.channelHeight3D;
        const float H = model.input.memberThickness;
        const float c21 = model.input.edgeDistanceC21, c22 = model.input.edgeDistanceC22;
        const float c12 = model.input.edgeDistanceC12, c11 = model.input.edgeDistanceC11;
        using namespace scene::CubeFace;
        // Bounds in scene coordinates and the faces to draw. The blocks are half transparent, so a
        // face drawn on a seam between two of them would show through; the seams at X = 0 are left
        // out for that reason.
        struct Block {
            float x0, x1, y0, y1, z0, z1;
            unsigned faces;
        };
        // Four blocks beside the channel, split at X = 0, then two for each end beyond it, then
        // the walls of the recess. The blocks of depth h give only a recess wall each: the ninth
        // starts at Y = b/2 and draws just its Bottom, which is the wall at b/2.
        const Block blocks[11] = {
            {0, L / 2 + c21, b / 2, c12, 0, H, Top | Front | Back | Right},
            {-(L / 2 + c22), 0, b / 2, c12, 0, H, Top | Front | Back | Left},
            {0, L / 2 + c21, -c11, -b / 2, 0, H, Bottom | Front | Back | Right},
            {-(L / 2 + c22), 0, -c11, -b / 2, 0, H, Bottom | Front | Back | Left},
            {L / 2, L / 2 + c21, -b / 2, b / 2, 0, H, Front | Back | Right},
            {L / 2, L / 2 + c21, -b / 2, b / 2, 0, h, Left},
            {-(L / 2 + c22), -L / 2, -b / 2, b / 2, 0, H, Front | Back | Left},
            {-(L / 2 + c22), -L / 2, -b / 2, b / 2, 0, h, Right},
            {-L / 2, L / 2, b / 2, 3 * b / 2, 0, h, Bottom},
            {-L / 2, L / 2, -3 * b / 2, -b / 2, 0, h, Top},
            {-L / 2, L / 2, -b / 2, b / 2, 0, H, Front},
        };
        Node& group = topLevel(NodeKind::Group);
        st.memberGroup3D = group.id();
        for (std::size_t i = 0; i < 11; ++i) {
            const Block& k = blocks[i];
            Node& c = scene.add(NodeKind::Cube, group);
            // Size and centre both follow from the bounds: X from 150 to 250 gives width 100 and
            // centre 200.
            c.cube = {k.x1 - k.x0, k.y1 - k.y0, k.z1 - k.z0, k.faces};
            c.position = {(k.x0 + k.x1) / 2, (k.y0 + k.y1) / 2, (k.z0 + k.z1) / 2};
            c.material.diffuse.a = 0.5f;
            c.material.blending = scene::Blending::Transparency;
            c.material.texture = picture;
            st.memberBlocks3D[i] = c.id();
        }
        // Far plane: deep enough for the whole member seen from any side of the orbit.
        const float reach = std::max({L / 2 + std::max(c21, c22), std::max(c11, c12), H});
        // The camera may be 800 from its target with a reach of 300, which gives 1400; at 400 and
        // 250 the sum is 900 and the minimum of 1100 holds.
        scene.camera.depthOfView =
            std::max(1100.0f, length(scene.camera.position - scene.camera.target) + 2 * reach);
    }
};

} // namespace

// Profile numbers start at 1. The result points into the static table, so nobody frees it, and
// callers must check for null.
const ProfileGeometry* profileGeometry(int profileIndex) {
    return profileIndex >= 1 && profileIndex <= 9 ? &kProfiles[profileIndex - 1] : nullptr;
}
const char* nutMeshName(int boltSize) {
    return kNuts[effectiveBoltSize(boltSize) - 1];
}
const char* standoffNutMeshName(int boltSize) {
    return kStandoffNuts[effectiveBoltSize(boltSize) - 1];
}

// The key under which the pack is asked for a coarser mesh: level 1 of 40_25_Anker is
// 40_25_Anker.lod1. Changing the pattern means renaming the entries in the pack.
std::string meshLevelName(const std::string& mesh, int level) {
    return mesh + ".lod" + std::to_string(level);
}

namespace {

// Fills the derived values in the state first, as the part builders read them from there. A
// missing resource or unreadable mesh throws from the middle, and the parts made up to then stay
// in the scene and in the owner list.
void buildParts(const Document& model, const ScenePanelState& panels, const scene::ResourceSource& pack,
                SceneState& st, scene::Scene& scene) {
    const ProfileGeometry* g = profileGeometry(model.input.profileIndex);
    if (!g) return; // no profile, no scene
    // Makes the pack be asked again for each name in this build, while meshes and pictures already
    // made stay cached.
    st.checkedThisBuild.clear();
    st.dimensionColour3D = {0, 0, 1, 1};
    st.bracketColour3D = {0.184314f, 0.309804f, 0.184314f, 1};
    st.railMeshName = g->railMesh;
    st.anchorMeshName = g->anchorMesh;
    st.boltMeshName = g->boltMesh;
    st.channelLength3D = model.input.channelLength;
    st.channelWidth3D = g->width;
    st.channelHeight3D = g->height;
    st.channelWallThickness3D = g->wallThickness;
    // t2: the profile's constant minus t1; profiles 1 and 2 have none and take t2 = t1.
    st.boltHeadDepth3D = g->boltHeadDepth == 0 ? g->wallThickness : g->boltHeadDepth - g->wallThickness;
    // The spacing dimension adds the channel height back on, so it ends up at Z = anchorLength.
    st.anchorHeadOffset3D = g->anchorLength - g->height;
    st.rebarOffset3D = g->rebarOffset;
    const int m = model.input.boltSizePerProfile[model.input.profileIndex];
    // The order is fixed by BuildBolts3D: first the nut, then the lower and upper standoff nuts.
    st.nutMeshNames = {nutMeshName(m), standoffNutMeshName(m), standoffNutMeshName(m)};
    const float L = model.input.channelLength;
    // Valid results bring their own load positions, which then replace the entered ones.
    const auto& xs =
        model.design.results.hasValidResults == 1 ? model.design.results.scanLoadX : model.input.loadX;
    const int k = std::clamp(model.input.loadCount, 1, 50);
    // Moves the origin to the middle of the channel: position 100 on a length of 300 becomes -50.
    // Entries beyond the count are not written.
    for (int j = 1; j <= k; ++j)
        st.boltX3D[std::size_t(j - 1)] = xs[std::size_t(j)] - L / 2;

    Build b{{model, panels, pack, st, scene}};
    b.BuildRail3D();
    b.BuildAnchors3D();
    // Plates come before the bolts and the standoff dimension, and markers before the labels,
    // because the later builders look up nodes of the earlier ones.
    if (!st.fixtureBuilt3D) b.BuildFixturePlates3D();
    b.BuildBolts3D();
    b.BuildMemberThicknessDimension3D();
    b.BuildEdgeC12Dimension3D();
    b.BuildEdgeC11Dimension3D();
    b.BuildEdgeC22Dimension3D();
    b.BuildEdgeC21Dimension3D();
    b.BuildStandoffDimension3D();
    if (!st.edgeReinforcementBuilt3D) BuildEdgeReinforcement3D(b);
    if (!st.reinforcementBuilt3D) BuildSupplementaryReinforcement3D(b);
    if (!st.loadMarkersBuilt3D) b.BuildLoadMarkers3D();
    if (!st.loadArrowsBuilt3D) b.BuildLoadLabels3D();
    const int variant = model.input.bracketVariant;
    // Done only now, after the bolts, the standoff dimension and the labels have taken their sizes
    // from the plate and the marker. It is skipped once the body of this variant stands.
    if (variant >= 1 && variant <= 3 && !BracketBodyBuilt(st, variant)) {
        // A bracket takes the place of the fixture plates.
        st.fixtureBuilt3D = false;
        // With both flags down, a later build can make plates and markers again.
        st.loadMarkersBuilt3D = false;
        for (NodeRef id : {st.fixtureGroup3D, st.loadMarkerGroup3D}) {
            // The id leaves the owner list along with the node, so ClearScene does not meet it
            // again.
            std::erase(st.owned, id);
            scene.remove(scene.find(id));
        }
        // Copies of the removed group show nothing now; drop them too.
        std::erase_if(st.owned, [&](NodeRef id) {
            // Relies on a proxy reporting a null master once the node it copied is removed.
            // Removing the node inside the predicate is fine, as only the id list is being
            // compacted.
            Node* n = scene.find(id);
            if (n && n->kind() == NodeKind::Proxy && n->master == nullptr) {
                scene.remove(n);
                return true;
            }
            return false;
        });
        // Zero stands for no node, so later lookups do not follow ids of removed nodes.
        st.fixtureGroup3D = st.fixturePlate3D = st.fixtureCopy3D = 0;
        st.loadMarkerGroup3D = st.loadMarkerArrowX3D = st.loadMarkerArrowY3D = st.loadMarkerArrowZ3D = 0;
        st.loadMarkerSphere3D = st.loadMarkerCopy3D = 0;
    }
    if (variant >= 1 && variant <= 3) BuildBracketParts3D(b, variant);
    // Comes last, so a missing concrete picture costs only the member and the far plane, which is
    // set in the same method.
    b.BuildConcreteMember3D();
}

} // namespace

// Adds to whatever the scene holds and lets resource errors through to the caller, in which case
// the levels of detail are not chosen. RebuildScene clears first and catches them.
void BuildScene(const Document& model, const ScenePanelState& panels, const scene::ResourceSource& pack,
                SceneState& st, scene::Scene& scene) {
    buildParts(model, panels, pack, st, scene);
    scene::chooseLevelOfDetail(scene);
}

// Takes down the owned nodes and resets ids and flags. The mesh and texture caches are kept, so
// the next build need not parse them again.
void ClearScene(SceneState& st, scene::Scene& scene) {
    for (NodeRef id : st.owned)
        scene.remove(scene.find(id)); // a node already gone is skipped
    st.owned.clear();
    // A flag left set would make the next build skip its part. Any new id or flag held directly in
    // SceneState has to be added to these lists.
    st.fixtureBuilt3D = false;
    st.railMesh3D = st.anchorMesh3D = st.anchorCopy3D = 0;
    st.fixtureGroup3D = st.fixturePlate3D = st.fixtureCopy3D = 0;
    st.boltGroup3D = st.boltHeadMesh3D = st.boltShaft3D = st.boltTip3D = 0;
    st.boltNut3D = st.lowerNut3D = st.upperNut3D = st.boltCopy3D = 0;
    st.memberGroup3D = 0;
    st.memberBlocks3D.fill(0);
    st.edgeC12DimensionBuilt3D = st.edgeC11DimensionBuilt3D = false;
    st.edgeC22DimensionBuilt3D = st.edgeC21DimensionBuilt3D = false;
    st.standoffDimensionBuilt3D = st.loadMarkersBuilt3D = st.loadArrowsBuilt3D = false;
    for (DimensionGroup3D* d :
         {&st.railLengthDimension3D, &st.anchorSpacingDimension3D, &st.memberThicknessDimension3D,
          &st.edgeC12Dimension3D, &st.edgeC11Dimension3D, &st.edgeC22Dimension3D, &st.edgeC21Dimension3D,
          &st.standoffDimension3D})
        *d = {};
    st.anchorSpacingCopy3D = st.standoffDimensionCopy3D = 0;
    st.loadMarkerGroup3D = st.loadMarkerArrowX3D = st.loadMarkerArrowY3D = st.loadMarkerArrowZ3D = 0;
    st.loadMarkerSphere3D = st.loadMarkerCopy3D = st.loadLabelGroup3D = st.loadLabel3D = 0;
    // Assigns only the base-class part of the state, so a field added to either of these two
    // structs is reset without a change here.
    static_cast<BracketSceneState&>(st) = BracketSceneState{};
    static_cast<ReinforcementSceneState&>(st) = ReinforcementSceneState{};
}

// Returns nothing on success and otherwise the text to show. Only missing resources and unreadable
// meshes are turned into text; other exceptions pass through.
std::optional<std::string> RebuildScene(const Document& model, const ScenePanelState& panels,
                                        const scene::ResourceSource& pack, SceneState& state,
                                        scene::Scene& scene) {
    ClearScene(state, scene);
    std::optional<std::string> message;
    try {
        buildParts(model, panels, pack, state, scene);
    } catch (const scene::ResourceError& e) {
        message = "Ressource " + e.resourceName() + " nicht gefunden";
    } catch (const scene::MeshFormatError& e) {
        message = std::string(e.what());
    }
    // The parts built before a missing resource are shown too.
    scene::chooseLevelOfDetail(scene);
    return message;
}

} // namespace scene3d
