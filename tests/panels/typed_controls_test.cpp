// Every typed control of every panel window, one row each: on a new project's document the user
// does what the control needs first (ticks its box, picks a list item), types a text into it and
// leaves it; the document then holds the row's value in the row's member and the program was told
// the row's change once. A bound edit of a binding table, or an edit that commits when left, with
// no row here fails the last test: a new typed control is seen.
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PanelHarness.h"

namespace typed_controls {

// A step of the user before typing: a click on a control, or (item >= 0) a pick from a list.
struct Step {
    const char* control;
    int item = -1;
};

// Where the row's value is kept: a member (an array member at an index, or at the selected
// profile with kSelectedProfile).
struct Stored {
    MemberAccess member;
    int index = 0;
    double read(const Document& m) const {
        return member.read(m, index == kSelectedProfile ? m.input.profileIndex : index);
    }
};

struct Typed {
    const char* window;
    const char* control;
    std::vector<Step> before;
    const char* text;
    Stored stored;
    double value;
    std::optional<InputField> told; // none: the commit tells nothing
};

template <auto Member> Stored at(int index = 0) {
    return {member<Member>(), index};
}

using In = ProjectInput;
using F = InputField;

// The windows' names.
constexpr const char* kChannel = "Form02_SchieneSchraube";
constexpr const char* kConcrete = "Form03_Beton";
constexpr const char* kHanger = "Form05_Zulagebewehrung";
constexpr const char* kEdge = "Form06_Randbewehrung";
constexpr const char* kLoads = "Form07_Belastung";
constexpr const char* kBracket1 = "Form09_1_Konsolenabmessungen";
constexpr const char* kBracket2 = "Form09_2_Konsolenabmessungen";
constexpr const char* kBracket3 = "Form09_3_Konsolenabmessungen";
constexpr const char* kBracketLoads1 = "Form10_1_KonsolenBelastung";
constexpr const char* kBracketLoads2 = "Form10_2_KonsolenBelastung";
constexpr const char* kBracketLoads3 = "Form10_3_KonsolenBelastung";

// The typed values lie within the limits their commits apply, so the document holds them as
// typed; the rows marked "limit" type beyond a fixed limit and find it stored.
const std::vector<Typed>& Rows() {
    static const std::vector<Typed> rows = {
        // channel and bolt; a typed length once "typed length" is picked (item 1 of the length kinds)
        {kChannel, "E_Lange", {{"CB_TypLange", 1}}, "300", at<&In::channelLength>(), 300, F::ChannelLength},
        // the anchor count once "typed length" is picked and its box ticked: on the new project's
        // 150 mm channel of profile 1 (end distances 25 mm, spacing 50 .. 200 mm) 100 mm lie
        // between the end anchors; 3 anchors are 50 mm apart, 5 would be 25 mm and give
        // floor(100 / 50) + 1 = 3
        {kChannel,
         "E_AnzahlAnker",
         {{"CB_TypLange", 1}, {"ChB_AnzahlAnker"}},
         "3",
         at<&In::anchorCountPerProfile>(kSelectedProfile),
         3,
         F::AnchorCount},
        {kChannel,
         "E_AnzahlAnker",
         {{"CB_TypLange", 1}, {"ChB_AnzahlAnker"}},
         "5",
         at<&In::anchorCountPerProfile>(kSelectedProfile),
         3,
         F::AnchorCount},
        {kChannel, "E_Anbauteildicke", {}, "15", at<&In::fixtureThickness>(), 15, F::FixtureThickness},
        {kChannel,
         "E_Abstand",
         {{"ChB_AbstMont"}},
         "20",
         at<&In::standoffDistance>(),
         20,
         F::StandoffDistance},
        {kChannel,
         "E_Einspanngrad",
         {{"ChB_AbstMont"}},
         "1.5",
         at<&In::restraintFactor>(),
         1.5,
         F::Restraint},
        // limit: 1.0 .. 2.0
        {kChannel, "E_Einspanngrad", {{"ChB_AbstMont"}}, "2.5", at<&In::restraintFactor>(), 2, F::Restraint},
        {kChannel,
         "E_Zahnschebendicke",
         {{"ChB_Langloch"}},
         "6",
         at<&In::serratedWasherThickness>(),
         6,
         F::SerratedWasherThickness},
        {kChannel,
         "E_KonsoleEinspanngrad",
         {{"ChB_Langloch"}},
         "1.5",
         at<&In::bracketRestraintFactor>(),
         1.5,
         F::BracketRestraint},

        // concrete and edges; the strengths once "own strength" is ticked, an edge once its box is
        {kConcrete, "E_fck", {{"ChB_zusBeton"}}, "40", at<&In::fck>(), 40, std::nullopt},
        {kConcrete, "E_fckcube", {{"ChB_zusBeton"}}, "50", at<&In::fckCube>(), 50, std::nullopt},
        {kConcrete, "E_BetonDicke", {}, "350", at<&In::memberThickness>(), 350, F::MemberThickness},
        {kConcrete, "E_BetonDeckung", {}, "30", at<&In::concreteCover>(), 30, F::ConcreteCover},
        // limit: 20 .. 100
        {kConcrete, "E_BetonDeckung", {}, "150", at<&In::concreteCover>(), 100, F::ConcreteCover},
        {kConcrete,
         "E_Randabstand4",
         {{"ChB_Randabstand4"}},
         "250",
         at<&In::edgeDistanceC11>(),
         250,
         F::EdgeDistanceC11},
        {kConcrete,
         "E_Randabstand3",
         {{"ChB_Randabstand3"}},
         "250",
         at<&In::edgeDistanceC12>(),
         250,
         F::EdgeDistanceC12},
        {kConcrete,
         "E_Randabstand1",
         {{"ChB_Randabstand1"}},
         "250",
         at<&In::edgeDistanceC21>(),
         250,
         F::EdgeDistanceC21},
        {kConcrete,
         "E_Randabstand2",
         {{"ChB_Randabstand2"}},
         "250",
         at<&In::edgeDistanceC22>(),
         250,
         F::EdgeDistanceC22},

        // reinforcement legs, of the selected profile
        {kHanger,
         "E_SchenkelLgZ",
         {{"ChB_Zbewehrung"}},
         "300",
         at<&In::tensionLegLengths>(kSelectedProfile),
         300,
         F::HangerLegLength},
        {kEdge,
         "E_SchenkelLgQ",
         {},
         "300",
         at<&In::shearLegLengths>(kSelectedProfile),
         300,
         F::EdgeLegLength},

        // loads; the partial factors once "design loads" is unticked (characteristic loads), the
        // fatigue values once fatigue is ticked, the spacing with a load pair (item 1), the count
        // with regular loads (item 2), the sliding range once its box is ticked
        {kLoads, "E_WertYG", {{"ChB_Bemes"}}, "1.4", at<&In::gammaG>(), 1.4, F::PartialFactorG},
        {kLoads, "E_WertYQ", {{"ChB_Bemes"}}, "1.6", at<&In::gammaQ>(), 1.6, F::PartialFactorQ},
        // limit: 0 .. 5
        {kLoads, "E_WertYQ", {{"ChB_Bemes"}}, "7", at<&In::gammaQ>(), 5, F::PartialFactorQ},
        {kLoads, "E_WertYFatf", {{"ChB_Dynam"}}, "1.3", at<&In::gammaFFat>(), 1.3, F::PartialFactorFatigue},
        {kLoads,
         "E_Lastwechselzahl",
         {{"ChB_Dynam"}},
         "1000000",
         at<&In::fatigueCycles>(),
         1000000,
         std::nullopt},
        {kLoads,
         "E_Lastschwingbreite",
         {{"ChB_Dynam"}},
         "2.5",
         at<&In::fatigueLoadRange>(),
         2.5,
         F::FatigueLoadRange},
        {kLoads, "E_Lastabst", {{"CB_Lasttyp", 1}}, "150", at<&In::loadSpacing>(), 150, F::LoadSpacing},
        {kLoads, "E_AnzahlLast", {{"CB_Lasttyp", 2}}, "3", at<&In::loadCount>(), 3, F::LoadCount},
        {kLoads,
         "E_VerschibDef",
         {{"ChB_VerschibDef"}},
         "40",
         at<&In::displacementRangePerProfile>(kSelectedProfile),
         40,
         F::DisplacementRange},

        // the brackets' dimensions
        {kBracket1, "E_KonAr1", {}, "40", at<&In::bracketAr1>(), 40, F::BracketAr1},
        {kBracket1, "E_KonAr2", {}, "150", at<&In::bracketAr2>(), 150, F::BracketAr2},
        {kBracket1, "E_KonH", {}, "50", at<&In::bracketH>(), 50, F::BracketH},
        {kBracket1, "E_KonB", {}, "250", at<&In::bracketB>(), 250, F::BracketB},
        {kBracket1, "E_KonBp", {}, "25", at<&In::bracketBp>(), 25, F::BracketBp},
        {kBracket1, "E_KonCp", {}, "15", at<&In::bracketCp>(), 15, F::BracketCp},
        {kBracket1, "E_KonDS", {}, "120", at<&In::bracketBoltSpacing>(), 120, F::BracketBoltSpacing},
        {kBracket1, "E_KonAnz", {}, "3", at<&In::bracketBoltCount>(), 3, F::BracketBoltCount},
        {kBracket1, "E_Kon_Dx", {}, "20", at<&In::bracketOffsetDx>(), 20, F::BracketSlidingTolerance},
        {kBracket2, "E_2_KonAr1", {}, "40", at<&In::bracketAr1>(), 40, F::BracketAr1},
        {kBracket2, "E_2_KonAr2", {}, "150", at<&In::bracketAr2>(), 150, F::BracketAr2},
        {kBracket2, "E_2_KonH", {}, "50", at<&In::bracketH>(), 50, F::BracketH},
        {kBracket2, "E_2_KonB", {}, "250", at<&In::bracketB>(), 250, F::BracketB},
        {kBracket2, "E_2_KonA", {}, "50", at<&In::bracketA>(), 50, F::BracketA},
        {kBracket2, "E_2_KonDS", {}, "120", at<&In::bracketBoltSpacing>(), 120, F::BracketBoltSpacing},
        {kBracket2, "E_2_KonAnz", {}, "3", at<&In::bracketBoltCount>(), 3, F::BracketBoltCount},
        {kBracket2, "E_2_Kon_Dx", {}, "20", at<&In::bracketOffsetDx>(), 20, F::BracketSlidingTolerance},
        {kBracket3, "E_3_KonX", {}, "10", at<&In::bracketX>(), 10, F::Bracket3X},
        {kBracket3, "E_3_KonAr1", {}, "40", at<&In::bracketAr1>(), 40, F::BracketAr1},
        {kBracket3, "E_3_KonAr2", {}, "150", at<&In::bracketAr2>(), 150, F::BracketAr2},
        {kBracket3, "E_3_KonB", {}, "250", at<&In::bracketB>(), 250, F::BracketB},
        {kBracket3, "E_3_KonBp", {}, "25", at<&In::bracketBp>(), 25, F::BracketBp},
        {kBracket3, "E_3_KonCp", {}, "15", at<&In::bracketCp>(), 15, F::BracketCp},
        {kBracket3, "E_3_Kon_Dx", {}, "20", at<&In::bracketOffsetDx>(), 20, F::Bracket3SlidingTolerance},

        // the brackets' loads (kN, kNm) and their places
        {kBracketLoads1, "E_KonAx", {}, "120", at<&In::bracketAx>(), 120, F::BracketLoadAx},
        {kBracketLoads1, "E_KonAz", {}, "40", at<&In::bracketAz>(), 40, F::BracketLoadAz},
        {kBracketLoads1, "E_KonNd", {}, "12.5", at<&In::bracketNd>(), 12.5, F::BracketNd},
        // limit: at most 1000
        {kBracketLoads1, "E_KonNd", {}, "1500", at<&In::bracketNd>(), 1000, F::BracketNd},
        {kBracketLoads1, "E_KonVyd", {}, "-4", at<&In::bracketVyd>(), -4, F::BracketVyd},
        {kBracketLoads1, "E_KonVxd", {}, "3.25", at<&In::bracketVxd>(), 3.25, F::BracketVxd},
        {kBracketLoads2, "E_2_KonAy", {}, "120", at<&In::bracketAy>(), 120, F::BracketLoadAy},
        {kBracketLoads2, "E_2_KonAz", {}, "40", at<&In::bracketAz>(), 40, F::BracketLoadAz},
        {kBracketLoads2, "E_2_KonNd", {}, "12.5", at<&In::bracketNd>(), 12.5, F::BracketNd},
        {kBracketLoads2, "E_2_KonVyd", {}, "-4", at<&In::bracketVyd>(), -4, F::BracketVyd},
        {kBracketLoads2, "E_2_KonVxd", {}, "3.25", at<&In::bracketVxd>(), 3.25, F::BracketVxd},
        {kBracketLoads3, "E_3_KonAx", {}, "120", at<&In::bracketAx>(), 120, F::BracketLoadAx},
        {kBracketLoads3, "E_3_KonAy", {}, "120", at<&In::bracketAy>(), 120, F::BracketLoadAy},
        {kBracketLoads3, "E_3_KonNd", {}, "12.5", at<&In::bracketNd>(), 12.5, F::BracketNd},
        {kBracketLoads3, "E_3_KonVyd", {}, "-4", at<&In::bracketVyd>(), -4, F::BracketVyd},
        {kBracketLoads3, "E_3_KonVxd", {}, "3.25", at<&In::bracketVxd>(), 3.25, F::BracketVxd},
        {kBracketLoads3, "E_3_KonMzd", {}, "1.5", at<&In::bracketMzd>(), 1.5, F::BracketMzd},
        {kBracketLoads3, "E_3_KonMxd", {}, "-2", at<&In::bracketMxd>(), -2, F::BracketMxd},
        {kBracketLoads3, "E_3_KonMyd", {}, "0.75", at<&In::bracketMyd>(), 0.75, F::BracketMyd},
    };
    return rows;
}

TEST(TypedControls, ATypedTextIsStoredInItsMemberAndToldOnce) {
    const auto check = [](const Typed& row) {
        panel_harness::PanelHarness h(row.window);
        ASSERT_TRUE(h.window);
        for (const Step& step : row.before)
            ASSERT_TRUE(step.item < 0 ? h.click(step.control) : h.choose(step.control, step.item))
                << step.control;
        h.focusSink.setFocus(); // and leaves what took the focus
        h.services.changed.clear();
        ASSERT_TRUE(h.type(row.control, row.text)) << "no edit there that takes input";
        EXPECT_FLOAT_EQ(static_cast<float>(row.stored.read(h.m())), static_cast<float>(row.value));
        EXPECT_EQ(h.services.changed,
                  row.told ? std::vector<InputField>{*row.told} : std::vector<InputField>{});
    };
    for (const Typed& row : Rows()) {
        SCOPED_TRACE(std::string(row.window) + " " + row.control + " \"" + row.text + "\"");
        check(row);
    }
}

// The panel windows' edits that commit a typed text: each edit a binding table binds as a number
// and each edit with a commit when it is left. The options window, made outside the panels, is
// the one binding table without a panel window here.
TEST(TypedControls, EveryTypedControlHasARow) {
    std::set<std::string> rows;
    for (const Typed& row : Rows())
        rows.insert(std::string(row.window) + "/" + row.control);
    int windows = 0;
    for (const BindingTable* table : bindingTables()) {
        panel_harness::PanelHarness h(table->window);
        if (!h.window) {
            EXPECT_EQ(std::string(table->window), "FormOptions");
            continue;
        }
        ++windows;
        std::set<std::string> typed;
        for (const ControlBinding& binding : table->rows)
            if (binding.kind == BindingKind::DecimalEdit || binding.kind == BindingKind::WholeNumberEdit)
                typed.insert(binding.control);
        for (ui::Control* c : h.window->controls())
            if (auto* edit = dynamic_cast<ui::Edit*>(c); edit && edit->OnExit) typed.insert(edit->name());
        for (const std::string& control : typed)
            EXPECT_TRUE(rows.count(std::string(table->window) + "/" + control))
                << table->window << " " << control;
    }
    EXPECT_EQ(windows, 11);
}

} // namespace typed_controls
