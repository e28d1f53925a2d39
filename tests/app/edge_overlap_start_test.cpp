#include <gtest/gtest.h>

#include "CalculatingFixture.h"
#include "panels/Form_06_Randbewehrung.h"

// The start of the edge bars' overlap (the l1 of the reinforcement appendix) belongs to the TR 047
// overlap check alone; CEN/TS has no overlap, so its calculation shows none, also right after a
// TR 047 calculation of the same position. The default position (28/15, b_ch 28, cover 25) with
// edge C1,1 = 150 and calculated edge reinforcement at the anchor:
//   TR 047: l0 = c1 - c = 150 - 25 = 125, start = 125 - 0.7 * (125 - 28/2) = 125 - 77.7 = 47.3 mm.
TEST(EdgeOverlapStart, OnlyUnderTr047) {
    CalculatingFixture f;
    Document& m = f.m();
    auto& concrete = f.concrete();
    concrete.get<ui::CheckBox>("ChB_Randabstand4").click();
    ASSERT_EQ(m.input.edgeC11Present, 1);
    f.enter(concrete.get<ui::Edit>("E_Randabstand4"), "150");
    f.app->window<TForm06_Randbewehrung>().get<ui::ComboBox>("CB_RandBewehrung").selectByUser(3);
    ASSERT_EQ(m.input.edgeReinforcementKind, 3);

    const std::pair<int, float> runs[] = {{0, 0.0f}, {1, 47.3f}, {0, 0.0f}, {1, 47.3f}};
    for (auto [rule, start] : runs) {
        SCOPED_TRACE(rule);
        m.input.designRule = rule;
        f.calculate();
        ASSERT_EQ(m.design.results.hasValidResults, 1);
        EXPECT_NEAR(m.design.results.overlapStartPerProfile[m.input.profileIndex], start, 1e-3);
    }
}
