// The default bracket on the slab top under its default N_d of 4 kN, chosen from the menu: the bolt
// tensions of every bolt size against the cracked plate section worked out by hand.

#include <gtest/gtest.h>

#include "PanelTestSupport.h"

namespace {

// Defaults: plate b 200 with two bolts 100 apart (x 50 and 150), a_r1 35, a_r2 140, a_x 100, every
// edge 150, C30/37 with E_cm 33000, so n = 210000 / 33000 = 6.364.
// Contact plate: d = min(c1,1, a_r2) = 140, d_T = min(c1,2, a_r1) = 35, L_y = 175, e = a_r2 - d = 0;
// the plate lies wholly on the member, b = 200.
// Slab top: N = -1000 N_d = -4000 N (pressing), a_y = 0, i.e. on the plate's outer edge on the a_r2
// side, which with e = 0 is the bottom edge; a_x - b/2 = 0, no shear, no moment.
// The load is symmetric about the centre line, so the compressed zone is a band of depth x along the
// bottom edge (y_L = y_R = x) and both bolts, on the bolt line y = 140 above it, are lifted: they
// count n A_b each. With the field sigma(y) = k (y - x):
//   moments about the load line y = 0:  -k b x^3 / 6 + k n (2 A_b 140 (140 - x) + 2 I_b) = 0
//   forces:                               k (n 2 A_b (140 - x) - b x^2 / 2) = -4000
//   each bolt:                            N_b = k (140 - x) n A_b
// Solved per size (A_b = pi D^2 / 4, I_b = pi D^4 / 64):
//   M8  x =  59.93 mm, N_b = 0.3327 kN     M20 x =  92.72 mm, N_b = 0.5639 kN
//   M10 x =  67.33 mm, N_b = 0.3816 kN     M24 x =  99.51 mm, N_b = 0.6159 kN
//   M12 x =  73.74 mm, N_b = 0.4254 kN     M30 x = 107.51 mm, N_b = 0.6769 kN
//   M16 x =  84.33 mm, N_b = 0.5011 kN
// A compressive load at the plate edge thus still lifts the bolts: the plate tips about the bearing
// band and the bolts hold the other side down. 4 kN gives a third of a kN per M8 bolt.
TEST(BracketDefaultBoltLoads, TheSlabTopBracketsBoltsHoldThePlateDownByHand) {
    PanelFixture f;
    Document& m = f.m();
    ASSERT_EQ(m.input.bracketNd, 4.0f);
    ASSERT_EQ(m.input.bracketBoltCount, 2);
    f.main().get<ui::MenuItem>("KonsoleV1").click();
    ASSERT_TRUE(f.host.exceptions.empty());
    ASSERT_EQ(m.input.bracketVariant, 1);
    EXPECT_FLOAT_EQ(m.input.bracketBoltX[1], 50);
    EXPECT_FLOAT_EQ(m.input.bracketBoltX[2], 150);
    const double byHand[8] = {0, 0.3327, 0.3816, 0.4254, 0.5011, 0.5639, 0.6159, 0.6769};
    for (int size = 1; size <= 7; ++size) {
        SCOPED_TRACE(size);
        EXPECT_NEAR(m.design.results.bracketBoltForces[size][1], byHand[size], 0.002);
        EXPECT_NEAR(m.design.results.bracketBoltForces[size][2], byHand[size], 0.002);
    }
    // equal bolts: a load pair on the channel, no shear
    EXPECT_EQ(m.input.loadCount, 2);
    EXPECT_EQ(m.input.loadArrangement, 2);
    EXPECT_FLOAT_EQ(m.input.loadVyEd[1], 0);
    EXPECT_FLOAT_EQ(m.input.loadVxEd[2], 0);
}

} // namespace
