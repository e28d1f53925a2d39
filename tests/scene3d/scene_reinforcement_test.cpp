#include <gtest/gtest.h>

#include "scene3d/SceneGeometry.h"

namespace scene3d::test {
namespace {

constexpr std::size_t kP = 6; // 72/49: t 6, channel height 49, bars e = 20 beside the anchor axis

// Profile 72/49, L 400, two anchors at end distance 35 (X -165 and 165: xa = -165, copies at 330 and
// 0), member 300 deep, cover 30, edges 100 except c1,1 = 80.
void reinforcedModel(Built& b) {
    Document& m = *b.model;
    m.input.profileIndex = int(kP);
    m.input.channelLength = 400;
    m.input.loadX[1] = 200;
    m.derived.anchorSpacingPerProfile[kP] = 330;
    m.input.memberThickness = 300;
    m.input.concreteCover = 30;
    m.input.edgeDistanceC11 = 80;
}

// ---- hanger stirrups -------------------------------------------------------------------------------

// dt 8: R = 24, rt = 4; leg 200; z1 = 2 t + hch + R = 12 + 49 + 24 = 85.
void hangers(Built& b, int form, int two, bool tooLong, bool beyondEdge) {
    reinforcedModel(b);
    Document& m = *b.model;
    m.input.tensionReinforcementEnabled = 1;
    m.input.tensionStirrupDiameters[kP] = 8;
    m.input.tensionLegLengths[kP] = 200;
    m.derived.tensionLegTooLong = tooLong ? 1 : 0;
    m.geometry.reinforcementBeyondEdge = beyondEdge ? 1 : 0;
    b.panels.hangerPanel.CB_Bugelform = form;
    b.panels.hangerPanel.CB_AnzAnker = two;
}

// The rows: what is built and where the legs end.
// - straight, leg fits: H = l - (2 t + hch) = 139, legs from 85 to 224 (l + R), open at the bottom;
// - leg too long: H = h - c - R - z1 = 300 - 30 - 24 - 85 = 161, legs end at 246 = h - c - R, the
//   bottom bend's axis reaches h - c = 270, and the bars repeat at 85 + 161 = 246;
// - hooked, leg fits: H' = 139 - 24 = 115, legs end at l = 200, hooks of K = 57.5 + 24 - 4 = 77.5 at
//   depth 224 reaching 2R + K = 125.5 out from the axis;
// - hooked with the hooks past an edge while the leg fits: nothing.
TEST(SceneHangers, FormCountLegAndEdgeTable) {
    struct Case {
        int form, two;
        bool tooLong, beyond;
        bool built, hooked;
        float legEnd;
    };
    const Case cases[] = {
        {0, 0, false, false, true, false, 224}, {0, 1, false, true, true, false, 224},
        {0, 0, true, false, true, false, 246},  {1, 0, false, false, true, true, 200},
        {1, 1, false, true, false, false, 0},   {1, 0, true, true, true, false, 246},
        {1, 1, true, false, true, false, 246},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "form " << c.form << " two " << c.two << " tooLong " << c.tooLong
                                        << " beyond " << c.beyond);
        Built b;
        hangers(b, c.form, c.two, c.tooLong, c.beyond);
        ASSERT_FALSE(b.rebuild());
        EXPECT_EQ(b.state.reinforcementBuilt3D, c.built);
        if (!c.built) {
            EXPECT_EQ(b.state.tensionStirrupGroup3D, 0u);
            EXPECT_EQ(b.state.tensionBarGroup3D, 0u);
            continue;
        }
        const auto& piece = b.state.tensionStirrupPieces3D;
        // Legs hang from the top bend's ends (85) to legEnd, at y = +-R.
        // Both forms stand at xa + e = -145.
        expectSpan(cylinderEnds(b, piece[2]), {-145, 24, 85}, {-145, 24, c.legEnd});
        expectSpan(cylinderEnds(b, piece[5]), {-145, -24, 85}, {-145, -24, c.legEnd});
        expectPoint(ringPoint(b, piece[0], 90), {-145, -24, 85});
        expectPoint(ringPoint(b, piece[0], 270), {-145, 24, 85});
        expectPoint(ringPoint(b, piece[0], 180), {-145, 0, 61}); // the bend's crown at 2 t + hch
        EXPECT_EQ(piece[1] != 0, c.tooLong);
        EXPECT_EQ(b.state.tensionBarCopy3D != 0, c.tooLong);
        if (c.tooLong) {
            expectPoint(ringPoint(b, piece[1], 90), {-145, -24, 246});
            expectPoint(ringPoint(b, piece[1], 270), {-145, 24, 246});
            expectPoint(ringPoint(b, piece[1], 180), {-145, 0, 270});
            // The bar towards C2,1 (no edge there: 300 long, centred at 150) again at the bottom.
            expectPoint(pointOf(b, b.state.tensionBars3D[0], {}, {b.state.tensionBarCopy3D}), {150, 16, 246});
        }
        for (std::size_t i : {3u, 4u, 6u, 7u})
            EXPECT_EQ(piece[i] != 0, c.hooked) << i;
        if (c.hooked) {
            expectPoint(ringPoint(b, piece[3], 90), {-145, 24, 200});
            expectPoint(ringPoint(b, piece[3], 0), {-145, 48, 224});
            expectSpan(cylinderEnds(b, piece[4]), {-145, 48, 224}, {-145, 125.5f, 224});
            expectPoint(ringPoint(b, piece[6], 270), {-145, -24, 200});
            expectPoint(ringPoint(b, piece[6], 360), {-145, -48, 224});
            expectSpan(cylinderEnds(b, piece[7]), {-145, -48, 224}, {-145, -125.5f, 224});
        }
        // Pieces: bends as tubes without end disks, bars with both; every piece with the bar picture.
        for (NodeRef id : piece) {
            if (!id) continue;
            const scene::Node& n = b.node(id);
            EXPECT_TRUE(n.material.texture && n.material.texture->name == "Armatura");
            if (n.kind() == scene::NodeKind::Torus) {
                EXPECT_EQ(n.torus.parts, unsigned(scene::TorusPart::Sides));
                EXPECT_FLOAT_EQ(n.torus.majorRadius, 24);
                EXPECT_FLOAT_EQ(n.torus.minorRadius, 4);
            } else {
                EXPECT_EQ(n.cylinder.parts, unsigned(scene::CylinderPart::All));
            }
        }
        // Copies: one per anchor at +e (X 185 and -145), with two per anchor also at -e (145, -185).
        std::vector<float> legXs;
        for (NodeRef copy : copiesOf(b, b.state.tensionStirrupGroup3D))
            legXs.push_back(pointOf(b, piece[2], {}, {copy}).x);
        const std::vector<float> expected =
            c.two ? std::vector<float>{185, -145, 145, -185} : std::vector<float>{185, -145};
        ASSERT_EQ(legXs.size(), expected.size());
        for (std::size_t i = 0; i < legXs.size(); ++i)
            EXPECT_NEAR(legXs[i], expected[i], 1e-3);
    }
}

// The four bars at y = +-(R - 2 rt) = +-16, depth z1 = 85: towards C2,1 to L/2 + c2,1 - c = 270 where
// that edge exists, to the drawn end 300 where it does not.
TEST(SceneHangers, BarsStopAtTheCoverOfAnExistingEdge) {
    for (const bool present : {true, false}) {
        SCOPED_TRACE(present);
        Built b;
        hangers(b, 0, 0, false, false);
        b.model->input.edgeC21Present = present ? 1 : 0;
        b.model->input.edgeC22Present = 1;
        ASSERT_FALSE(b.rebuild());
        const auto& bars = b.state.tensionBars3D;
        const float end21 = present ? 270 : 300;
        expectSpan(cylinderEnds(b, bars[0]), {0, 16, 85}, {end21, 16, 85});
        expectSpan(cylinderEnds(b, bars[1]), {0, -16, 85}, {end21, -16, 85});
        expectSpan(cylinderEnds(b, bars[2]), {-270, 16, 85}, {0, 16, 85});
        expectSpan(cylinderEnds(b, bars[3]), {-270, -16, 85}, {0, -16, 85});
    }
}

TEST(SceneHangers, NothingWithoutTheChoiceOrAValidPanel) {
    struct Case {
        int enabled, form, two;
    };
    for (const Case& c : {Case{0, 0, 0}, Case{1, 2, 0}, Case{1, 0, -1}}) {
        Built b;
        hangers(b, c.form, c.two, false, false);
        b.model->input.tensionReinforcementEnabled = c.enabled;
        ASSERT_FALSE(b.rebuild());
        EXPECT_FALSE(b.state.reinforcementBuilt3D);
        EXPECT_EQ(b.state.tensionStirrupGroup3D, 0u);
    }
}

// ---- edge reinforcement ----------------------------------------------------------------------------

// ds 8 (r 4), hairpin leg 150, welded bars 15 short of the cover: HA = 100 - 8 - 30 = 62,
// HF = 80 - 8 - 30 = 42, HC = 300 - 49 + 6 - 60 = 197, z0 = 2 t + hch = 61.
void edges(Built& b, int kind) {
    reinforcedModel(b);
    Document& m = *b.model;
    m.input.edgeReinforcementKind = kind;
    m.input.edgeStirrupDiameters[kP] = 8;
    m.input.edgeStirrupSpacings[kP] = 100;
    m.input.shearLegLengths[kP] = 150;
    m.geometry.weldedRebarEdgeOffset = 15;
}

// With tension reinforcement off the first row; else by the bars per anchor of the two panels.
TEST(SceneEdgeReinforcement, BarStepsByThePanels) {
    struct Case {
        int tension, edge, hanger, k1, k2;
    };
    const Case cases[] = {{0, 1, 1, 1, 2}, {1, 0, 0, -1, 1}, {1, 1, 0, -1, -3},
                          {1, 0, 1, 2, 1}, {1, 1, 1, 2, 4},  {1, 2, 0, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tension << " " << c.edge << " " << c.hanger);
        Built b;
        edges(b, 0);
        b.model->input.tensionReinforcementEnabled = c.tension;
        b.model->input.tensionStirrupDiameters[kP] = 8;
        b.model->input.tensionLegLengths[kP] = 200;
        b.panels.edgePanel.CB_AnzAnker = c.edge;
        b.panels.hangerPanel.CB_AnzAnker = c.hanger;
        ASSERT_FALSE(b.rebuild());
        EXPECT_EQ(b.state.edgeBarShiftSteps3D, c.k1);
        EXPECT_EQ(b.state.secondEdgeBarShiftSteps3D, c.k2);
        EXPECT_FALSE(b.state.edgeReinforcementBuilt3D); // kind 0
        EXPECT_EQ(b.state.edgeStirrupGroup3D, 0u);
    }
}

// The X at which the copies of the stirrup group show `piece`, each copy followed by the copies made of
// it (the second bar at that anchor).
void expectShownAt(Built& b, NodeRef piece, const std::vector<float>& expected) {
    std::vector<float> xs;
    for (NodeRef copy : copiesOf(b, b.state.edgeStirrupGroup3D)) {
        xs.push_back(pointOf(b, piece, {}, {copy}).x);
        for (NodeRef second : copiesOf(b, copy))
            xs.push_back(pointOf(b, piece, {}, {second, copy}).x);
    }
    ASSERT_EQ(xs.size(), expected.size());
    for (std::size_t i = 0; i < xs.size(); ++i)
        EXPECT_NEAR(xs[i], expected[i], 1e-3) << i;
}

// Every joint of the closed stirrup meets: leg ends and bend ends coincide all round.
void expectClosedStirrupJoints(Built& b, float x, NodeRef via = 0) {
    const auto& p = b.state.edgeStirrupPieces3D;
    const std::vector<NodeRef> v = via ? std::vector<NodeRef>{via} : std::vector<NodeRef>{};
    const float z = 61, r = 4, HA = 62, HF = 42, HC = 197;
    expectSpan(cylinderEnds(b, p[0], v), {x, 0, z}, {x, HA, z});
    expectPoint(ringPoint(b, p[1], 180, v), {x, HA, z});
    expectPoint(ringPoint(b, p[1], 270, v), {x, HA + r, z + r});
    expectSpan(cylinderEnds(b, p[2], v), {x, HA + r, z + r}, {x, HA + r, z + r + HC});
    expectPoint(ringPoint(b, p[3], 270, v), {x, HA + r, z + r + HC});
    expectPoint(ringPoint(b, p[3], 360, v), {x, HA, z + 2 * r + HC});
    expectSpan(cylinderEnds(b, p[4], v), {x, HA, z + 2 * r + HC}, {x, 0, z + 2 * r + HC});
    expectSpan(cylinderEnds(b, p[5], v), {x, 0, z + 2 * r + HC}, {x, -HF, z + 2 * r + HC});
    expectPoint(ringPoint(b, p[6], 0, v), {x, -HF, z + 2 * r + HC});
    expectPoint(ringPoint(b, p[6], 90, v), {x, -HF - r, z + r + HC});
    expectSpan(cylinderEnds(b, p[7], v), {x, -HF - r, z + r + HC}, {x, -HF - r, z + r});
    expectPoint(ringPoint(b, p[8], 90, v), {x, -HF - r, z + r});
    expectPoint(ringPoint(b, p[8], 180, v), {x, -HF, z});
    expectSpan(cylinderEnds(b, p[9], v), {x, -HF, z}, {x, 0, z});
    for (NodeRef id : p) {
        const scene::Node& n = b.node(id);
        EXPECT_TRUE(n.material.texture && n.material.texture->name == "Armatura");
        if (n.kind() == scene::NodeKind::Torus) {
            EXPECT_EQ(n.torus.parts, unsigned(scene::TorusPart::All));
            EXPECT_FLOAT_EQ(n.torus.majorRadius, r);
        }
    }
}

// The four corner bars run from -(L/2 + c2,2 - c) = -270 to 270 at y = c1,2 - c - 2 ds = 54 and
// c + 3 ds - c1,1 = -26, depths hch + t + 2 ds = 71 and h - hch - t - c - ds = 207.
void expectCornerBars(Built& b) {
    const auto& halves = b.state.edgeBarHalves3D;
    expectSpan(cylinderEnds(b, halves[0]), {0, 54, 71}, {270, 54, 71});
    expectSpan(cylinderEnds(b, halves[1]), {-270, 54, 71}, {0, 54, 71});
    const Vec3 corners[3] = {{-270, 54, 207}, {-270, -26, 207}, {-270, -26, 71}};
    for (std::size_t i = 0; i < 3; ++i)
        expectPoint(cylinderEnds(b, halves[1], {b.state.edgeBarCopies3D[i]}).first, corners[i]);
}

// Kinds 1 and 2 stand where the top view draws them. Spacing 100 from the cover at the C2,1 end
// (u = 30); the anchors' axes lie at c2,1 + 35 = 135 and 465 from that end, with the band
// 16/2 + 8 = 16 beside each. The next stirrup at 130 falls within 135 - 16 .. 135 and moves back 16:
// u = 114; then 214, 314, 414, 514 (614 is past 400 + 200 - 8 - 30 = 562). Stirrup centres at
// X = L/2 + c2,1 - (u + ds/2) = 296 - u: 266, 182, 82, -18, -118, -218, as many as the top view drew.
TEST(SceneEdgeReinforcement, EdgeStirrupsAtTheTopViewPositions) {
    for (const int kind : {1, 2}) {
        for (const int drawn : {6, 2, 0}) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << " drawn " << drawn);
            Built b;
            edges(b, kind);
            b.model->geometry.edgeBarDrawCount = drawn;
            ASSERT_FALSE(b.rebuild());
            EXPECT_TRUE(b.state.edgeReinforcementBuilt3D);
            expectClosedStirrupJoints(b, 266);
            const std::vector<float> all{266, 182, 82, -18, -118, -218};
            const auto copies = copiesOf(b, b.state.edgeStirrupGroup3D);
            ASSERT_EQ(copies.size(), std::size_t(drawn));
            for (std::size_t i = 0; i < copies.size(); ++i)
                EXPECT_NEAR(pointOf(b, b.state.edgeStirrupPieces3D[0], {}, {copies[i]}).x, all[i], 1e-3);
            expectCornerBars(b);
        }
    }
}

// Kind 3 hairpin at xa + k1 e = -165 + 20 = -145 (tension off: k1 1, k2 2): legs from y = -HF = -42 to
// l - HF = 108 at depths 61 and 61 + 197 + 8 = 266, closed at the C1,1 side; the hook form adds a bend
// at the top leg's end and a hook HC/2 = 98.5 long downward from 108 + 4. Bars: y 2 ds - HF = -26,
// depth 71; a copy at the bottom leg's level, 266 - (30 + 49 + 12 + 8) = 167 deeper (238); with the
// hook one at y + l - 4 ds = -26 + 118 = 92. One per anchor: X -145 and 185; two per anchor: each of
// those copied again k2 e = 40 back (a copy of a copy): X -185 and 145.
TEST(SceneEdgeReinforcement, HairpinsAtTheAnchors) {
    for (const int form : {0, 1}) {
        for (const int two : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "form " << form << " two " << two);
            Built b;
            edges(b, 3);
            b.panels.edgePanel.CB_Bugelform2 = form;
            b.panels.edgePanel.CB_AnzAnker = two;
            ASSERT_FALSE(b.rebuild());
            EXPECT_TRUE(b.state.edgeReinforcementBuilt3D);
            const auto& p = b.state.edgeStirrupPieces3D;
            expectSpan(cylinderEnds(b, p[0]), {-145, -42, 61}, {-145, 108, 61});
            expectSpan(cylinderEnds(b, p[4]), {-145, -42, 266}, {-145, 108, 266});
            expectPoint(ringPoint(b, p[6], 90), {-145, -46, 262});
            expectPoint(ringPoint(b, p[8], 180), {-145, -42, 61});
            EXPECT_EQ(p[3], 0u);
            EXPECT_EQ(p[9], 0u);
            EXPECT_EQ(p[1] != 0 && p[2] != 0, form == 1);
            if (form == 1) {
                expectPoint(ringPoint(b, p[1], 180), {-145, 108, 61});
                expectSpan(cylinderEnds(b, p[2]), {-145, 112, 65}, {-145, 112, 163.5f});
            }
            const auto& halves = b.state.edgeBarHalves3D;
            expectSpan(cylinderEnds(b, halves[0]), {0, -26, 71}, {270, -26, 71});
            expectPoint(cylinderEnds(b, halves[0], {b.state.edgeBarCopies3D[0]}).second, {270, -26, 238});
            EXPECT_EQ(b.state.edgeBarCopies3D[1] != 0, form == 1);
            if (form == 1) {
                expectPoint(pointOf(b, halves[0], {}, {b.state.edgeBarCopies3D[1]}), {135, 92, 71});
            }

            expectShownAt(b, p[0],
                          two ? std::vector<float>{185, 145, -145, -185} : std::vector<float>{185, -145});
        }
    }
}

// Kind 3 closed stirrups with one hanger stirrup per anchor and two edge bars per anchor: k1 = -1,
// k2 = -3, so the first stirrup stands at -e (X -185, 145) and the second 3 e further on at +2 e
// (-125, 205); the corner bars as for kind 1.
TEST(SceneEdgeReinforcement, ClosedStirrupsStepAsideOfTheHangers) {
    Built b;
    edges(b, 3);
    b.model->input.tensionReinforcementEnabled = 1;
    b.model->input.tensionStirrupDiameters[kP] = 8;
    b.model->input.tensionLegLengths[kP] = 200;
    b.panels.edgePanel.RB_SteckerBu = false;
    b.panels.edgePanel.RB_GeschloseneBu = true;
    b.panels.edgePanel.CB_AnzAnker = 1;
    ASSERT_FALSE(b.rebuild());
    expectClosedStirrupJoints(b, -185);
    expectShownAt(b, b.state.edgeStirrupPieces3D[0], {145, 205, -185, -125});
    expectCornerBars(b);
    expectAllOwned(b);
}

float deepestPoint(Built& b) {
    float deepest = -1e30f;
    for (const scene::DrawItem& item : scene::collectDrawItems(b.scene))
        for (const Vec3& q : scene::tessellate(*item.node, b.scene.font).positions)
            deepest = std::max(deepest, item.world.transformPoint(q).z);
    return deepest;
}

// Kind 4 welded bars at depth 61 across the member: towards C1,2 to c1,2 - c - w = 55, towards C1,1
// to -(80 - 45) = -35. The first anchor's at xa + e = -145, the other's at (k1 - 2) e: 165 - 20 = 145;
// two per anchor adds -185 and 185. With the hook (ds 8: 110 long) the first bar's hook points to -X
// from its C1,2 end; the copies are turned half round and hook towards +X, lying at depth
// hch + t + ds/4 = 57. No longitudinal bar: nothing of the scene lies deeper than the member.
TEST(SceneEdgeReinforcement, WeldedBarsBesideTheAnchors) {
    for (const int form : {0, 1}) {
        for (const int two : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "form " << form << " two " << two);
            Built b;
            edges(b, 4);
            b.panels.edgePanel.CB_Bugelform2 = form;
            b.panels.edgePanel.CB_AnzAnker = two;
            ASSERT_FALSE(b.rebuild());
            EXPECT_TRUE(b.state.edgeReinforcementBuilt3D);
            EXPECT_EQ(b.state.edgeBarGroup3D, 0u);
            const auto& p = b.state.edgeStirrupPieces3D;
            expectSpan(cylinderEnds(b, p[0]), {-145, 0, 61}, {-145, 55, 61});
            expectSpan(cylinderEnds(b, p[9]), {-145, -35, 61}, {-145, 0, 61});
            if (form == 1) {
                expectPoint(ringPoint(b, p[1], 180), {-145, 55, 61});
                expectSpan(cylinderEnds(b, p[2]), {-255, 59, 61}, {-145, 59, 61});
            }
            std::vector<float> xs;
            for (NodeRef copy : copiesOf(b, b.state.edgeStirrupGroup3D)) {
                const Vec3 bar = pointOf(b, p[0], {}, {copy});
                xs.push_back(bar.x);
                if (form == 1 && b.node(copy).position.z != 0) {
                    EXPECT_NEAR(bar.z, 57, 1e-3);
                    const auto hook = cylinderEnds(b, p[2], {copy});
                    EXPECT_GT(std::max(hook.first.x, hook.second.x), bar.x + 100); // towards +X
                }
            }
            std::vector<float> expected{145};
            if (two) {
                expected.push_back(-185);
                expected.push_back(185);
            }
            ASSERT_EQ(xs.size(), expected.size());
            for (std::size_t i = 0; i < xs.size(); ++i)
                EXPECT_NEAR(xs[i], expected[i], 1e-3);

            // The scene reaches no deeper than without the edge reinforcement (the member's own
            // dimension stands just beyond its 300 mm).
            const float withBars = deepestPoint(b);
            b.model->input.edgeReinforcementKind = 0;
            ASSERT_FALSE(b.rebuild());
            EXPECT_FLOAT_EQ(withBars, deepestPoint(b));
            EXPECT_LT(withBars, 301);
        }
    }
}

// A kind outside 0..4, and kind 3 or 4 without a valid form or stirrup choice, build nothing.
TEST(SceneEdgeReinforcement, NothingForAnUnknownChoice) {
    struct Case {
        int kind;
        bool hairpin, closed;
        int form;
    };
    for (const Case& c : {Case{5, true, false, 0}, Case{-1, true, false, 0}, Case{3, false, false, 0},
                          Case{3, true, false, 2}, Case{4, true, false, -1}}) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.hairpin << c.closed << " " << c.form);
        Built b;
        edges(b, c.kind);
        b.panels.edgePanel.RB_SteckerBu = c.hairpin;
        b.panels.edgePanel.RB_GeschloseneBu = c.closed;
        b.panels.edgePanel.CB_Bugelform2 = c.form;
        ASSERT_FALSE(b.rebuild());
        EXPECT_FALSE(b.state.edgeReinforcementBuilt3D);
        EXPECT_EQ(b.state.edgeStirrupGroup3D, 0u);
        EXPECT_EQ(b.state.edgeBarGroup3D, 0u);
    }
}

// Everything made joins the owner list, copies of copies included; a clear leaves an empty scene and
// clears both flags, and a rebuild gives the same number of objects again.
TEST(SceneReinforcementLifecycle, OwnedAndCleared) {
    Built b;
    edges(b, 3);
    b.model->input.tensionReinforcementEnabled = 1;
    b.model->input.tensionStirrupDiameters[kP] = 8;
    b.model->input.tensionLegLengths[kP] = 200;
    b.model->derived.tensionLegTooLong = 1;
    b.panels.edgePanel.CB_AnzAnker = 1;
    b.panels.hangerPanel.CB_AnzAnker = 1;
    ASSERT_FALSE(b.rebuild());
    EXPECT_TRUE(b.state.edgeReinforcementBuilt3D);
    EXPECT_TRUE(b.state.reinforcementBuilt3D);
    expectAllOwned(b);
    const std::size_t size = b.scene.size();
    ClearScene(b.state, b.scene);
    EXPECT_EQ(b.scene.size(), 0u);
    EXPECT_FALSE(b.state.edgeReinforcementBuilt3D);
    EXPECT_FALSE(b.state.reinforcementBuilt3D);
    EXPECT_EQ(b.state.edgeStirrupGroup3D, 0u);
    EXPECT_EQ(b.state.tensionBarCopy3D, 0u);
    EXPECT_EQ(b.state.edgeBarShiftSteps3D, 2); // kept
    ASSERT_FALSE(b.rebuild());
    EXPECT_EQ(b.scene.size(), size);
}

} // namespace
} // namespace scene3d::test
