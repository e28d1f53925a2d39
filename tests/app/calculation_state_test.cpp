// A calculation depends on the input alone: what a calculation, a pick in the results window or a
// fold opened afterwards leaves behind never changes the loads, ranges or edge distances typed.

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CalculationStateSupport.h"

// ---- A calculation leaves the typed loads as they are -------------------------------------------

// 49/30 on 300 mm, loads at 80 and 275 over all channels; 54/33 (end distance 35, so 275 lies
// beyond 300 - 35 = 265) picked in the results window. Whichever fold is opened afterwards, the next
// Calculate changes no typed position: the load at 275 stays 275 and, being outside 54/33's end
// distances, is reported by the input checks, which refuse the calculation.
TEST(CalculationState, CalculateAfterAPickLeavesTheTypedLoads) {
    for (int fold = 1; fold <= 7; ++fold) {
        SCOPED_TRACE("fold " + std::to_string(fold));
        StateFixture f;
        f.channelAndConcrete("Alle", "300");
        f.twoArbitraryLoads({"8", "4", "0", "80"}, {"6", "2.5", "0", "275"});
        const StateFixture::Typed before = f.typed();
        ASSERT_EQ(before.gridLoadX, (std::vector<float>{80, 275}));
        ASSERT_EQ(f.channel().get<ui::ComboBox>("CB_Schienenprofil").itemIndex(), 0);

        ASSERT_TRUE(f.calculate("54/33")) << f.messages();
        ASSERT_EQ(f.m().input.profileIndex, k54_33);
        f.main().get<ui::CategoryPanel>("CategoryPanel" + std::to_string(fold)).expand();
        EXPECT_FALSE(f.calculate());
        EXPECT_TRUE(f.listed(f.mainText("msgLoadsOutsideChannel"))) << "the checks report load 2";
        EXPECT_TRUE(f.listed(f.mainText("msgLoadsOutsideChannelEnds")));
        EXPECT_EQ(f.typed(), before);
        EXPECT_FLOAT_EQ(f.m().input.loadX[2], 275);
    }
}

// The commit of a grid cell clamps the position the user typed into it, and only that one.
TEST(CalculationState, GridCommitClampsOnlyATypedPosition) {
    StateFixture f;
    f.channelAndConcrete("54/33", "300"); // end distance 35: positions 35..265
    f.main().get<ui::CategoryPanel>("CategoryPanel7").expand();
    f.choose(f.loads().get<ui::ComboBox>("CB_Lasttyp"), "beliebige");
    f.typeLoad(1, {"8", "4", "0", "300"});
    EXPECT_FLOAT_EQ(f.m().input.gridLoadX[1], 265); // typed beyond the end distance: clamped
    EXPECT_EQ(f.loads().get<ui::StringGrid>("StrGrid").cell(4, 1), "265");
    f.typeCell(4, 1, "10");
    EXPECT_FLOAT_EQ(f.m().input.gridLoadX[1], 35);

    // 270 is typed on 49/30 (end distance 25: up to 275); on 54/33 it lies outside. Committing
    // its N cell, or the position unchanged, leaves it as typed.
    f.main().get<ui::CategoryPanel>("CategoryPanel2").expand();
    f.choose(f.channel().get<ui::ComboBox>("CB_Schienenprofil"), "49/30");
    f.main().get<ui::CategoryPanel>("CategoryPanel7").expand();
    f.typeCell(4, 1, "270");
    EXPECT_FLOAT_EQ(f.m().input.gridLoadX[1], 270);
    f.main().get<ui::CategoryPanel>("CategoryPanel2").expand();
    f.choose(f.channel().get<ui::ComboBox>("CB_Schienenprofil"), "54/33");
    f.main().get<ui::CategoryPanel>("CategoryPanel7").expand();
    f.typeCell(1, 1, "9");
    EXPECT_FLOAT_EQ(f.m().input.loadNEdPerProfile[1][1], 9);
    EXPECT_FLOAT_EQ(f.m().input.gridLoadX[1], 270);
    f.typeCell(4, 1, "270");
    EXPECT_FLOAT_EQ(f.m().input.gridLoadX[1], 270);
    EXPECT_EQ(f.loads().get<ui::StringGrid>("StrGrid").cell(4, 1), "270");
    EXPECT_TRUE(f.listed(f.mainText("msgLoadsOutsideChannelEnds")));
}

// ---- Repeated calculations give the same design -----------------------------------------------

// 49/30, loads at 80 and 200, displacement range +-20 around them, the list on 49/30. The scan
// always runs from 80 - 20 = 60 to 80 + 20 = 100 (both within 25 .. 300 - 25 - 120 = 155), the
// stored range stays 20, and three Calculate -> Weiter give bit-identical results.
TEST(CalculationState, RepeatedCalculateScansAroundTheTypedLoads) {
    StateFixture f;
    f.channelAndConcrete("49/30", "300");
    f.twoArbitraryLoads({"8", "4", "0", "80"}, {"6", "2.5", "0", "200"});
    f.displacementRange("20");
    const StateFixture::Typed before = f.typed();
    ASSERT_FLOAT_EQ(f.m().input.displacementRangePerProfile[k49_30], 20);

    std::vector<StateFixture::Outcome> runs;
    for (int run = 0; run < 3; ++run) {
        ASSERT_TRUE(f.calculate()) << f.messages();
        runs.push_back(f.outcome(k49_30));
        EXPECT_EQ(f.typed(), before);
        EXPECT_EQ(f.loads().get<ui::Edit>("E_VerschibDef").text(), "20");
    }
    EXPECT_FLOAT_EQ(runs[0].rangeStart, 60);
    EXPECT_FLOAT_EQ(runs[0].rangeEnd, 100);
    EXPECT_FLOAT_EQ(runs[0].travel, 20);
    EXPECT_EQ(runs[1], runs[0]);
    EXPECT_EQ(runs[2], runs[0]);
}

// A single load in the middle (150) with +-20: Calculate -> Weiter three times, the capacity table
// after the first and after the third. The scan always runs 130..170, and both tables are the same.
TEST(CalculationState, RepeatedCapacityTablesStartFromTheTypedLoad) {
    StateFixture f;
    f.channelAndConcrete("49/30", "300");
    f.main().get<ui::CategoryPanel>("CategoryPanel7").expand();
    f.typeLoad(1, {"8", "4", "0"});
    f.displacementRange("20");
    std::vector<StateFixture::Outcome> runs;
    std::vector<decltype(f.m().design.capacity.tableUtilisations)> tables;
    for (int run = 0; run < 3; ++run) {
        ASSERT_TRUE(f.calculate()) << f.messages();
        runs.push_back(f.outcome(k49_30));
        if (run == 1) continue;
        f.main().get<ui::SpeedButton>("SpBtn_FRTabelle").click();
        ASSERT_EQ(f.m().design.capacity.storedTableCount, 1);
        tables.push_back(f.m().design.capacity.tableUtilisations);
        EXPECT_FLOAT_EQ(f.m().input.displacementRangePerProfile[k49_30], 20);
    }
    EXPECT_FLOAT_EQ(runs[0].rangeStart, 130);
    EXPECT_FLOAT_EQ(runs[0].rangeEnd, 170);
    EXPECT_EQ(runs[1], runs[0]);
    EXPECT_EQ(runs[2], runs[0]);
    EXPECT_TRUE(tables[1] == tables[0]);
}

// CEN/TS with the calculated edge reinforcement (kind 3) and only edge C1,2: the leg the
// calculation needs is shown, but neither it nor c1,2 grows from one calculation to the next, also
// when the results panel is opened by its header while an input fold is open (its edits are then
// committed again before the calculation).
TEST(CalculationState, RepeatedCalculateWithCalculatedEdgeReinforcement) {
    for (int fold : {0, 3, 6, 7}) {
        SCOPED_TRACE(fold == 0 ? std::string("button") : "header with fold " + std::to_string(fold));
        StateFixture f;
        f.m().input.designRule = 0;
        f.main().get<ui::CategoryPanel>("CategoryPanel2").expand();
        f.choose(f.channel().get<ui::ComboBox>("CB_Schienenprofil"), "54/33");
        f.choose(f.channel().get<ui::ComboBox>("CB_Lange"), "300");
        f.main().get<ui::CategoryPanel>("CategoryPanel3").expand();
        f.enter(f.concrete().get<ui::Edit>("E_BetonDicke"), "300");
        f.concrete().get<ui::CheckBox>("ChB_Randabstand3").click();
        f.enter(f.concrete().get<ui::Edit>("E_Randabstand3"), "225");
        f.main().get<ui::CategoryPanel>("CategoryPanel6").expand();
        f.choose(f.edge().get<ui::ComboBox>("CB_RandBewehrung"), 3);
        f.main().get<ui::CategoryPanel>("CategoryPanel7").expand();
        f.typeLoad(1, {"10", "15", "0"});
        std::vector<StateFixture::Outcome> runs;
        for (int run = 0; run < 3; ++run) {
            if (fold != 0) f.main().get<ui::CategoryPanel>("CategoryPanel" + std::to_string(fold)).expand();
            ASSERT_TRUE(f.calculate({}, fold != 0)) << f.messages();
            runs.push_back(f.outcome(f.m().input.profileIndex));
            EXPECT_EQ(f.edge().get<ui::Edit>("E_SchenkelLgQ").text(),
                      std::to_string(static_cast<int>(runs.back().leg)));
        }
        EXPECT_FLOAT_EQ(runs[0].c12, 225);
        EXPECT_EQ(runs[1], runs[0]);
        EXPECT_EQ(runs[2], runs[0]);
    }
}

// ---- Edge distances fitted to the calculated edge reinforcement ----------------------------------

namespace {

// TR 047, 54/33 on 300 mm, 300 thick, edge C1,2 only, kind 3 chosen first. Then the inputs in the
// given order, and the leg length typed last.
struct EdgeInput {
    const char* name;
    std::function<void(StateFixture&)> enter;
};

void edgePosition(StateFixture& f) {
    f.main().get<ui::CategoryPanel>("CategoryPanel2").expand();
    f.choose(f.channel().get<ui::ComboBox>("CB_Schienenprofil"), "54/33");
    f.choose(f.channel().get<ui::ComboBox>("CB_Lange"), "300");
    f.main().get<ui::CategoryPanel>("CategoryPanel3").expand();
    f.enter(f.concrete().get<ui::Edit>("E_BetonDicke"), "300");
    f.enter(f.concrete().get<ui::Edit>("E_BetonDeckung"), "25");
    f.concrete().get<ui::CheckBox>("ChB_Randabstand3").click();
    f.main().get<ui::CategoryPanel>("CategoryPanel6").expand();
    f.choose(f.edge().get<ui::ComboBox>("CB_RandBewehrung"), 3);
}

struct EdgeState {
    float c12, c11, leg;
    bool operator==(const EdgeState&) const = default;
};
std::ostream& operator<<(std::ostream& os, const EdgeState& s) {
    return os << "c1,2 " << s.c12 << " c1,1 " << s.c11 << " leg " << s.leg;
}
EdgeState edgeState(StateFixture& f) {
    return {f.m().input.edgeDistanceC12, f.m().input.edgeDistanceC11, f.m().input.shearLegLengths[k54_33]};
}

// Runs every order of `inputs`, each followed by the typed leg; returns the state of each order
// and checks that committing any input again changes nothing.
std::vector<EdgeState> everyOrder(std::vector<EdgeInput> inputs, const std::string& leg,
                                  const std::vector<EdgeInput>& again) {
    std::vector<int> order(inputs.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = static_cast<int>(i);
    std::vector<EdgeState> states;
    do {
        std::string names;
        for (int i : order)
            names += std::string(inputs[static_cast<size_t>(i)].name) + " ";
        SCOPED_TRACE(names);
        StateFixture f;
        edgePosition(f);
        for (int i : order)
            inputs[static_cast<size_t>(i)].enter(f);
        f.enter(f.edge().get<ui::Edit>("E_SchenkelLgQ"), leg);
        const EdgeState fitted = edgeState(f);
        states.push_back(fitted);
        for (const EdgeInput& input : again) {
            SCOPED_TRACE(std::string("again: ") + input.name);
            input.enter(f);
            EXPECT_EQ(edgeState(f), fitted);
        }
    } while (std::next_permutation(order.begin(), order.end()));
    return states;
}

const EdgeInput kDiameter16{
    "d16", [](StateFixture& f) { f.choose(f.edge().get<ui::ComboBox>("CB_DurchmesBug"), "16"); }};
const EdgeInput kHooked{"hooked",
                        [](StateFixture& f) { f.choose(f.edge().get<ui::ComboBox>("CB_Bugelform2"), 1); }};
const EdgeInput kC12{"c12=225",
                     [](StateFixture& f) { f.enter(f.concrete().get<ui::Edit>("E_Randabstand3"), "225"); }};
const EdgeInput kC11Ticked{"C1,1 ticked", [](StateFixture& f) {
                               if (!f.concrete().get<ui::CheckBox>("ChB_Randabstand4").checked())
                                   f.concrete().get<ui::CheckBox>("ChB_Randabstand4").click();
                           }};
const EdgeInput kC11Again{"c11 again", [](StateFixture& f) {
                              f.enter(f.concrete().get<ui::Edit>("E_Randabstand4"),
                                      f.concrete().get<ui::Edit>("E_Randabstand4").text());
                          }};
const EdgeInput kLegAgain{"leg", [](StateFixture& f) {
                              f.enter(f.edge().get<ui::Edit>("E_SchenkelLgQ"),
                                      f.edge().get<ui::Edit>("E_SchenkelLgQ").text());
                          }};

} // namespace

// A list chosen again computes the leg afresh and drops a longer typed one (as any change of
// those lists does), so after a typed 400 only the edits are committed again.

// Without edge C1,1 the fit leaves c1,2 as typed, and the leg is k + c1,2 - cover: hooked d 16,
// k = 7 x 16 = 112, leg = 112 + 225 - 25 = 312, whatever the order; a typed leg of 400 stays.
TEST(CalculationState, EdgeFitWithoutC11IsAFunctionOfTheFinalInput) {
    const std::vector<EdgeInput> inputs{kDiameter16, kHooked, kC12};
    for (const EdgeState& s : everyOrder(inputs, "0", {kDiameter16, kHooked, kC12, kLegAgain}))
        EXPECT_EQ(s, (EdgeState{225, 150, 312}));
    for (const EdgeState& s : everyOrder(inputs, "400", {kC12, kLegAgain}))
        EXPECT_EQ(s, (EdgeState{225, 150, 400}));
    // The straight form: leg = 160 + 225 - 25 = 360, and repeated leg commits keep c1,2 at 225.
    StateFixture f;
    edgePosition(f);
    kC12.enter(f);
    kDiameter16.enter(f);
    for (int commit = 0; commit < 3; ++commit) {
        f.enter(f.edge().get<ui::Edit>("E_SchenkelLgQ"), "0");
        EXPECT_EQ(edgeState(f), (EdgeState{225, 150, 360}));
    }
}

// With edge C1,1 ticked as one of the inputs, the leg runs from c1,1 (its stored 150): hooked d 16,
// leg = 112 + 150 - 25 = 237, which fits within 150 + 225 - 2 x 25 = 325, so c1,2 stays 225 in
// every order. A typed leg of 400 needs c1,2 = 2 x 25 + 400 - 150 = 300.
TEST(CalculationState, EdgeFitWithC11IsAFunctionOfTheFinalInput) {
    const std::vector<EdgeInput> inputs{kDiameter16, kHooked, kC12, kC11Ticked};
    for (const EdgeState& s : everyOrder(inputs, "0", {kDiameter16, kHooked, kC12, kC11Again, kLegAgain}))
        EXPECT_EQ(s, (EdgeState{225, 150, 237}));
    for (const EdgeState& s : everyOrder(inputs, "400", {kC11Again, kLegAgain}))
        EXPECT_EQ(s, (EdgeState{300, 150, 400}));
}
