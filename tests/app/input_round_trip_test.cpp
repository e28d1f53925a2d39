// A calculated position gives the same design after every round trip a user makes with it: shown in
// French, Chinese and German right after Weiter, a position added and removed again, saved and
// opened in a fresh program, left for another position and shown again, shown in English and in
// German again. Each round trip is followed by Calculate, whose results, designations and short
// report equal the first Calculate's, with the same input of the shown profile, the same least edge
// distances and catalogue values; the panels, those of a bracket variant included, show what they
// showed. The positions include fire from one side and from several sides, on each bracket variant, with
// Z41/22 ticked and cleared, with Z41/22 and fire, and a bracket chosen with fire after a switch.

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "ProgramRun.h"
#include "model/ResultArrays.h"
#include "model/RulesMember.h"
#include "panels/Form_04_Bewehrung.h"
#include "panels/Form_05_Zulagebewehrung.h"
#include "panels/PanelContext.h"
#include "platform/db/Database.h"

namespace round_trip_tests {

using namespace program_run;

namespace {

using Step = std::function<void(Program&)>;

// ---- What a user enters, one commit each --------------------------------------------------------

Step profile(const std::string& part) {
    return [part](Program& p) {
        p.fold(2);
        Program::choose(p.channel().get<ui::ComboBox>("CB_Schienenprofil"), part);
    };
}
Step length(const std::string& part) {
    return [part](Program& p) {
        p.fold(2);
        Program::choose(p.channel().get<ui::ComboBox>("CB_Lange"), part);
    };
}
Step bolt(const std::string& part) {
    return [part](Program& p) {
        p.fold(2);
        Program::choose(p.channel().get<ui::ComboBox>("CB_Durchmesser"), part);
    };
}
Step stainless() {
    return [](Program& p) {
        p.fold(2);
        Program::choose(p.channel().get<ui::ComboBox>("CB_Material"), 1);
    };
}
Step concreteClass(const std::string& name) {
    return [name](Program& p) {
        p.fold(3);
        Program::choose(p.concrete().get<ui::ComboBox>("CB_Beton"), name);
    };
}
Step thickness(const std::string& d) {
    return [d](Program& p) {
        p.fold(3);
        p.enter(p.concrete().get<ui::Edit>("E_BetonDicke"), d);
    };
}
Step uncracked() {
    return [](Program& p) {
        p.fold(3);
        Program::choose(p.concrete().get<ui::ComboBox>("CB_Vgrund"), 1);
    };
}
// Edge n of the concrete panel (4: c1,1, 3: c1,2, 1: c2,1, 2: c2,2) ticked and typed.
Step edge(int n, const std::string& c) {
    return [n, c](Program& p) {
        p.fold(3);
        Program::tick(p.concrete().get<ui::CheckBox>("ChB_Randabstand" + std::to_string(n)), true);
        p.enter(p.concrete().get<ui::Edit>("E_Randabstand" + std::to_string(n)), c);
    };
}
Step reinforcement(const char* radio) {
    return [radio](Program& p) {
        p.fold(4);
        p.app->window<TForm04_Bewehrung>().get<ui::RadioButton>(radio).click();
    };
}
Step hanger(const std::string& diameter, int form) {
    return [diameter, form](Program& p) {
        p.fold(5);
        auto& w = p.app->window<TForm05_Zulagebewehrung>();
        Program::tick(w.get<ui::CheckBox>("ChB_Zbewehrung"), true);
        Program::choose(w.get<ui::ComboBox>("CB_DurchmesBug"), diameter);
        Program::choose(w.get<ui::ComboBox>("CB_Bugelform"), form);
    };
}
Step edgeKind(int kind) {
    return [kind](Program& p) {
        p.fold(6);
        Program::choose(p.edge().get<ui::ComboBox>("CB_RandBewehrung"), kind);
    };
}
Step edgeBar(const std::string& diameter) {
    return [diameter](Program& p) {
        p.fold(6);
        Program::choose(p.edge().get<ui::ComboBox>("CB_DurchmesBug"), diameter);
    };
}
Step closedStirrups() {
    return [](Program& p) {
        p.fold(6);
        p.edge().get<ui::RadioButton>("RB_GeschloseneBu").click();
    };
}
Step loadType(const std::string& part) {
    return [part](Program& p) {
        p.fold(7);
        Program::choose(p.loads().get<ui::ComboBox>("CB_Lasttyp"), part);
    };
}
Step spacing(const std::string& s) {
    return [s](Program& p) {
        p.fold(7);
        p.enter(p.loads().get<ui::Edit>("E_Lastabst"), s);
    };
}
Step count(const std::string& n) {
    return [n](Program& p) {
        p.fold(7);
        p.enter(p.loads().get<ui::Edit>("E_AnzahlLast"), n);
    };
}
// Load row `row` (added with the add button when new) from its first value column on.
Step load(int row, std::vector<std::string> values) {
    return [row, values](Program& p) {
        p.fold(7);
        if (row > p.loads().loadRows()) p.loads().get<ui::Button>("BitBtn_Hinzufugen").click();
        p.typeLoad(row, values);
    };
}
Step range(const std::string& dx) {
    return [dx](Program& p) {
        p.fold(7);
        Program::tick(p.loads().get<ui::CheckBox>("ChB_VerschibDef"), true);
        p.enter(p.loads().get<ui::Edit>("E_VerschibDef"), dx);
    };
}
Step characteristic() {
    return [](Program& p) {
        p.fold(7);
        Program::tick(p.loads().get<ui::CheckBox>("ChB_Bemes"), false);
    };
}
Step fire(int classItem, int directionItem = 0) {
    return [classItem, directionItem](Program& p) {
        p.fold(7);
        Program::tick(p.loads().get<ui::CheckBox>("ChB_Brandbelastung07"), true);
        Program::choose(p.loads().get<ui::ComboBox>("CB_FeuerWiderStDauer"), classItem);
        Program::choose(p.loads().get<ui::ComboBox>("CB_BeflammRichtung"), directionItem);
    };
}
// The Z41/22 box clicked as the user does (it takes Plus and fatigue off when ticked).
Step z4122() {
    return [](Program& p) {
        p.fold(2);
        p.channel().get<ui::CheckBox>("ChB_VIRN_Z4122").click();
    };
}
Step bracket(int variant) {
    return [variant](Program& p) { p.switchVariant(variant); };
}
// An edit of a bracket panel, typed and left.
Step bracketEdit(const char* window, const char* edit, const std::string& text) {
    return
        [window, edit, text](Program& p) { p.enter(WindowNamed(*p.app, window).get<ui::Edit>(edit), text); };
}
// The position, the project's last, stored and loaded again in the same program: another
// position added, this one shown again, the other removed.
Step switchedAwayAndBack() {
    return [](Program& p) {
        const int row = p.tree().positionCount();
        p.addPosition("Visited");
        p.switchTo(row);
        p.removePosition(row + 1);
        ASSERT_EQ(p.tree().positionCount(), row);
        ASSERT_EQ(p.tree().currentPositionRow, row);
    };
}
// A stand-off mount with its distance and restraint factor typed (the factor with more decimals than
// its edit shows).
Step standoff(const std::string& distance, const std::string& restraint) {
    return [distance, restraint](Program& p) {
        p.fold(2);
        Program::tick(p.channel().get<ui::CheckBox>("ChB_AbstMont"), true);
        p.enter(p.channel().get<ui::Edit>("E_Abstand"), distance);
        p.enter(p.channel().get<ui::Edit>("E_Einspanngrad"), restraint);
    };
}
Step fatigue() {
    return [](Program& p) {
        p.fold(7);
        Program::tick(p.loads().get<ui::CheckBox>("ChB_Dynam"), true);
    };
}

struct Position {
    const char* name;
    std::vector<Step> steps;
    // "Alle Schienen" or an automatic bolt: stored as the profile and size in use, so the reopened
    // position designs that one profile and size.
    bool storedAsInUse = false;
};

const std::vector<Position>& positions() {
    static const std::vector<Position> all = {
        {"Default", {}, true}, // automatic bolt
        {"SingleLoad49_30", {profile("49/30"), length("300"), bolt("M16"), load(1, {"8", "4", "0"})}},
        {"SingleLoadRange",
         {profile("49/30"), length("300"), bolt("M16"), load(1, {"8", "4", "0"}), range("30")}},
        {"PairRange",
         {profile("40/25"), length("350"), bolt("M12"), loadType("Lastpaar"), spacing("100"),
          load(1, {"5", "2", "0"}), range("20")}},
        {"RegularRange",
         {profile("49/30"), length("450"), bolt("M16"), loadType("regelm"), spacing("100"), count("3"),
          load(1, {"3", "1.5", "0"}), range("15")}},
        {"Regular",
         {profile("38/17"), length("350"), bolt("M10"), loadType("regelm"), spacing("80"), count("3"),
          load(1, {"2", "1", "0"})}},
        {"TwoArbitrary",
         {profile("49/30"), length("300"), bolt("M16"), loadType("beliebige"), load(1, {"8", "4", "0", "80"}),
          load(2, {"6", "2.5", "0", "200"})}},
        {"ThreeArbitraryRange",
         {profile("54/33"), length("450"), bolt("M16"), loadType("beliebige"),
          load(1, {"6", "3", "0", "100"}), load(2, {"4", "2", "0", "220"}), load(3, {"5", "1", "0", "340"}),
          range("20")}},
        {"AllChannels", {length("300"), profile("Alle"), load(1, {"6", "3", "0"})}, true},
        {"AllChannelsPairRange",
         {length("300"), profile("Alle"), loadType("Lastpaar"), spacing("150"), load(1, {"5", "2", "0"}),
          range("15")},
         true},
        {"AutoBolt28_15", {profile("28/15"), length("150"), load(1, {"3", "2", "0"})}, true},
        {"Heavy72_49",
         {profile("72/49"), length("1050"), bolt("M24"), concreteClass("C50/60"), thickness("400"),
          load(1, {"25", "10", "0"})}},
        {"StainlessLoad",
         {stainless(), profile("40/25"), length("300"), bolt("M12"), load(1, {"4", "2", "0"})}},
        // 1.23 in an edit of one decimal: shown, designed and stored as 1.2
        {"RestraintAsShown",
         {profile("40/25"), length("300"), bolt("M12"), standoff("20", "1.23"), load(1, {"2", "1.5", "0"})}},
        {"Uncracked", {profile("49/30"), length("300"), bolt("M16"), uncracked(), load(1, {"8", "4", "0"})}},
        {"Unreinforced",
         {profile("40/25"), length("300"), bolt("M12"), reinforcement("RB_Unbewehrter"),
          load(1, {"4", "2", "0"})}},
        {"Dense",
         {profile("49/30"), length("300"), bolt("M16"), reinforcement("RB_Dicht"), load(1, {"8", "4", "0"})}},
        {"C25Thin",
         {profile("40/25"), length("300"), bolt("M12"), concreteClass("C25/30"), thickness("150"),
          load(1, {"4", "2", "0"})}},
        {"EdgeC11",
         {profile("49/30"), length("300"), bolt("M16"), thickness("200"), edge(4, "100"),
          load(1, {"8", "4", "0"})}},
        {"EdgeC11C12",
         {profile("49/30"), length("300"), bolt("M16"), thickness("250"), edge(4, "100"), edge(3, "200"),
          load(1, {"6", "3", "0"})}},
        {"EdgesC2",
         {profile("40/25"), length("300"), bolt("M12"), edge(1, "200"), edge(2, "250"),
          load(1, {"4", "2", "0"})}},
        {"AllEdges",
         {profile("49/30"), length("300"), bolt("M16"), thickness("300"), edge(4, "150"), edge(3, "250"),
          edge(1, "300"), edge(2, "300"), load(1, {"6", "3", "0"})}},
        {"CharacteristicLoads",
         {profile("49/30"), length("300"), bolt("M16"), characteristic(), load(1, {"3", "2", "2", "1"})}},
        {"FireR60",
         {profile("49/30"), length("300"), bolt("M16"), thickness("250"), fire(1), load(1, {"2", "1", "0"})}},
        {"FireR90",
         {profile("54/33"), length("300"), bolt("M16"), thickness("250"), fire(2), load(1, {"2", "1", "0"})}},
        {"Fatigue", {profile("40/25"), length("300"), fatigue(), load(1, {"3", "1", "0"})}},
        {"HangerStraight",
         {profile("49/30"), length("300"), bolt("M16"), thickness("300"), hanger("10", 0),
          load(1, {"12", "2", "0"})}},
        {"HangerHooked",
         {profile("54/33"), length("300"), bolt("M16"), thickness("300"), hanger("12", 1),
          load(1, {"14", "2", "0"})}},
        {"EdgeKind1",
         {profile("49/30"), length("300"), bolt("M16"), thickness("250"), edge(4, "100"), edgeKind(1),
          load(1, {"4", "6", "0"})}},
        {"EdgeKind2",
         {profile("49/30"), length("300"), bolt("M16"), thickness("250"), edge(4, "100"), edgeKind(2),
          load(1, {"4", "6", "0"})}},
        {"EdgeKind3BothEdges",
         {profile("54/33"), length("300"), bolt("M16"), thickness("300"), edge(4, "100"), edge(3, "225"),
          edgeKind(3), edgeBar("12"), load(1, {"4", "8", "0"})}},
        {"EdgeKind3C12",
         {profile("54/33"), length("300"), bolt("M16"), thickness("300"), edge(3, "225"), edgeKind(3),
          load(1, {"10", "15", "0"})}},
        {"EdgeKind3ClosedStirrups",
         {profile("49/30"), length("300"), bolt("M16"), thickness("300"), edge(4, "100"), edge(3, "300"),
          edgeKind(3), edgeBar("12"), closedStirrups(), load(1, {"8", "10", "0"})}},
        {"WeldedKind4",
         {profile("49/30"), length("300"), bolt("M16"), thickness("250"), edge(4, "100"), edgeKind(4),
          load(1, {"4", "6", "0"})}},
        {"WeldedKind4Stainless",
         {stainless(), profile("40/25"), length("300"), bolt("M12"), thickness("250"), edge(4, "100"),
          edgeKind(4), load(1, {"3", "4", "0"})}},
        // Fire from one side and from several sides: c1,1 at 40/25's least edge distance or above
        // (one side 2 h_ef = 2 x 79 = 158, several sides 300).
        {"FireR30OneSide",
         {profile("40/25"), length("300"), bolt("M12"), concreteClass("C30/37"), thickness("200"),
          edge(4, "200"), fire(0, 0), load(1, {"0.5", "0.5", "0"})}},
        {"FireR60SeveralSides",
         {profile("40/25"), length("300"), bolt("M12"), concreteClass("C30/37"), thickness("200"),
          edge(4, "300"), fire(1, 1), load(1, {"0.5", "0.5", "0"})}},
        {"Z4122TickedAndCleared",
         {profile("40/25"), length("300"), bolt("M12"), z4122(), z4122(), concreteClass("C30/37"),
          thickness("200"), edge(4, "200"), fire(0, 0), load(1, {"0.5", "0.5", "0"})}},
    };
    return all;
}

// Bracket positions with fire, and a Z41/22 position with fire (last: the Z41/22 flag outlives a
// new position's reset).
const std::vector<Position>& firePositions() {
    static const std::vector<Position> all = {
        {"Bracket1Fire",
         {bracket(1), profile("49/30"), length("300"), bolt("M16"), fire(2, 1),
          bracketEdit("Form10_1_KonsolenBelastung", "E_KonNd", "2")}},
        {"Bracket2Fire",
         {bracket(2), profile("40/25"), length("300"), bolt("M12"), fire(1, 1),
          bracketEdit("Form10_2_KonsolenBelastung", "E_2_KonNd", "1")}},
        {"Bracket3Fire",
         {bracket(3), profile("54/33"), length("450"), bolt("M16"), fire(2, 0),
          bracketEdit("Form10_3_KonsolenBelastung", "E_3_KonNd", "2"),
          bracketEdit("Form10_3_KonsolenBelastung", "E_3_KonVyd", "1")}},
        // Fire chosen on a single load position, the bracket chosen after a switch away and back.
        {"BracketFireAfterASwitch",
         {profile("49/30"), length("300"), bolt("M16"), fire(2, 1), switchedAwayAndBack(), bracket(2),
          bracketEdit("Form10_2_KonsolenBelastung", "E_2_KonNd", "2")}},
        // Z41/22 in slot 3 with fire from one side: its own h_ef 70, 2 x 70 = 140.
        {"Z4122FireOneSide",
         {z4122(), profile("41/22"), length("300"), bolt("M12"), concreteClass("C30/37"), thickness("200"),
          edge(4, "200"), fire(0, 0), load(1, {"0.5", "0.5", "0"})}},
    };
    return all;
}

// A bracket position whose two bolts carry tensions of their own: the bracket is symmetric, yet
// the analysed tensions of its bolts differ in their last bits.
const std::vector<Position>& bracketPositions() {
    static const std::vector<Position> all = {
        {"Bracket1SymmetricBolts",
         {bracket(1), profile("54/33"), length("450"), bolt("M16"), concreteClass("C30/37"), thickness("260"),
          bracketEdit("Form10_1_KonsolenBelastung", "E_KonNd", "7"),
          bracketEdit("Form10_1_KonsolenBelastung", "E_KonVyd", "2")}},
    };
    return all;
}

// The round trips' positions: the table above, the fire positions and the bracket positions.
const std::vector<Position>& roundTripPositions() {
    static const std::vector<Position> all = [] {
        std::vector<Position> v = positions();
        v.insert(v.end(), firePositions().begin(), firePositions().end());
        v.insert(v.end(), bracketPositions().begin(), bracketPositions().end());
        return v;
    }();
    return all;
}

// Everything a calculation showed and what it designed with.
struct Outcome {
    Shown shown;
    std::string input; // the input of the shown profile
    ResultArrays results;
    int32_t profile;
    // The least edge distances designed with, and the per-profile values the design reads from
    // the catalogue with the options in force applied (Z41/22 in slot 3).
    std::array<float, 11> cMin{};
    std::string valuesInForce;
    ProductCatalog catalog;
};

Outcome calculated(Program& p) {
    Outcome o;
    EXPECT_TRUE(p.calculate(o.shown)) << ::testing::PrintToString(p.messageList());
    o.input = shownInput(p);
    o.results = p.m().design.results;
    o.profile = p.m().input.profileIndex;
    o.cMin = p.m().derived.cMinPerProfile;
    o.valuesInForce = valuesInForce(p.m());
    o.catalog = p.m().catalog;
    return o;
}

// A bolt the user chose on a single profile ends at the first design and is stored as the size in
// use, so the bound the next design starts from (maxBoltSize) and the chosen list item
// (boltItemChosen, not in the compared input) may differ after a load: neither is compared.
ResultArrays withoutBoltBound(ResultArrays r) {
    r.maxBoltSize = 0;
    return r;
}

// The outcome after a round trip against the first one. A position stored as the profile and size
// in use comes back as a design of that one profile: its row, its utilisation and the report equal
// the first design's.
void expectSameDesign(const Outcome& first, const Outcome& again, bool storedAsInUse) {
    EXPECT_EQ(again.profile, first.profile);
    EXPECT_EQ(again.cMin, first.cMin);
    EXPECT_EQ(again.valuesInForce, first.valuesInForce);
    EXPECT_TRUE(again.catalog == first.catalog);
    // A position stored as in use shows the profile in use where "all channels" was chosen.
    auto input = [storedAsInUse](std::string s) {
        if (storedAsInUse) s.erase(s.find(" list "), s.find(" class ") - s.find(" list "));
        return s;
    };
    EXPECT_EQ(input(again.input), input(first.input));
    EXPECT_EQ(again.shown.productLine, first.shown.productLine);
    EXPECT_EQ(again.shown.report, first.shown.report);
    if (!storedAsInUse) {
        EXPECT_EQ(again.shown.designations, first.shown.designations);
        EXPECT_TRUE(
            sameResults(withoutBoltBound(again.results), withoutBoltBound(first.results), first.profile));
        return;
    }
    const auto q = static_cast<size_t>(first.profile);
    EXPECT_EQ(again.results.utilisationPerProfile[q], first.results.utilisationPerProfile[q]);
    ASSERT_EQ(again.shown.designations.size(), 1u);
    const auto& rows = first.shown.designations;
    EXPECT_NE(std::find(rows.begin(), rows.end(), again.shown.designations[0]), rows.end())
        << again.shown.designations[0];
}

// Two states member for member (a float differing in its last bit differs), but for whether the
// results are valid and where the stale results leave the load group (placed again, centred); the
// first differing bracket load named.
void expectSameMembers(const DocumentState& first, DocumentState again) {
    again.input.loadX = first.input.loadX;
    for (size_t q = 1; q <= 10; ++q)
        for (size_t j = 1; j <= 50; ++j)
            if (again.input.loadNEdPerProfile[q][j] != first.input.loadNEdPerProfile[q][j]) {
                ADD_FAILURE() << "loadNEdPerProfile[" << q << "][" << j << "] "
                              << ::testing::PrintToString(first.input.loadNEdPerProfile[q][j]) << " -> "
                              << ::testing::PrintToString(again.input.loadNEdPerProfile[q][j]);
                q = 11;
                break;
            }
    EXPECT_TRUE(again.input == first.input);
    EXPECT_TRUE(again.derived == first.derived);
    EXPECT_TRUE(again.design.calc == first.design.calc);
    EXPECT_TRUE(again.design.capacity == first.design.capacity);
    ResultArrays results = again.design.results;
    results.hasValidResults = first.design.results.hasValidResults;
    EXPECT_TRUE(results == first.design.results);
}

// The input panels whose shown controls a round trip keeps.
const std::initializer_list<const char*> kPanels = {"Form02_SchieneSchraube", "Form03_Beton",
                                                    "Form04_Bewehrung",       "Form05_Zulagebewehrung",
                                                    "Form06_Randbewehrung",   "Form07_Belastung"};

// The input panels and, on a bracket position, the dimension and load panels of its variant.
std::string shownPanels(Program& p) {
    std::string shown = shownControls(*p.app, kPanels);
    switch (p.m().input.bracketVariant) {
    case 1:
        shown += shownControls(*p.app, {"Form09_1_Konsolenabmessungen", "Form10_1_KonsolenBelastung"});
        break;
    case 2:
        shown += shownControls(*p.app, {"Form09_2_Konsolenabmessungen", "Form10_2_KonsolenBelastung"});
        break;
    case 3:
        shown += shownControls(*p.app, {"Form09_3_Konsolenabmessungen", "Form10_3_KonsolenBelastung"});
        break;
    default:
        break;
    }
    return asLoaded(shown);
}

class RoundTrip : public ::testing::TestWithParam<size_t> {};

TEST_P(RoundTrip, SaveOpenSwitchAndLanguageKeepTheDesign) {
    const Position& position = roundTripPositions()[GetParam()];
    ProgramFolder folder;
    const fs::path file = folder.path / "Projects" / "RoundTrip.qor";
    Outcome first;
    std::string shown;
    {
        Program p(folder.path);
        for (const Step& step : position.steps)
            step(p);
        first = calculated(p);
        ASSERT_FALSE(first.shown.designations.empty());
        // After Weiter, in the same program: the panels shown in French, Chinese and German again.
        // A bracket position keeps every member as it was (its bolt loads come from the bracket
        // analysis, which the switch runs again); only the results are stale then.
        const DocumentState beforeLanguages = p.m();
        for (int language : {3, 2, 0})
            p.switchLanguage(language);
        if (beforeLanguages.input.bracketVariant != 0) {
            SCOPED_TRACE("French, Chinese, German: the bracket position as it was");
            expectSameMembers(beforeLanguages, p.m());
        }
        {
            SCOPED_TRACE("French, Chinese, German after Weiter");
            expectSameDesign(first, calculated(p), false);
        }
        // A new position added and removed again: the position is loaded as stored.
        p.addPosition("Added");
        p.removePosition(2);
        ASSERT_EQ(p.tree().positionCount(), 1);
        {
            SCOPED_TRACE("a position added and removed");
            expectSameDesign(first, calculated(p), position.storedAsInUse);
        }
        shown = shownPanels(p);
        p.saveAs(file);
        p.quit();
    }
    Program q(folder.path, {file.string()});
    {
        SCOPED_TRACE("opened in a fresh program");
        expectSameDesign(first, calculated(q), position.storedAsInUse);
        // the panels show what they showed in the program that saved the position
        EXPECT_EQ(shownPanels(q), shown);
    }
    q.addPosition("Other");
    q.switchTo(1);
    {
        SCOPED_TRACE("switched away and back");
        EXPECT_EQ(shownPanels(q), shown);
        expectSameDesign(first, calculated(q), position.storedAsInUse);
    }
    q.switchLanguage(1);
    q.switchLanguage(0);
    {
        SCOPED_TRACE("English and back");
        expectSameDesign(first, calculated(q), position.storedAsInUse);
    }
    EXPECT_TRUE(q.host.exceptions.empty());
}

INSTANTIATE_TEST_SUITE_P(Positions, RoundTrip, ::testing::Range<size_t>(0, roundTripPositions().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                             return std::string(roundTripPositions()[info.param].name);
                         });

// ---- The stored rows --------------------------------------------------------------------------------

// The table's positions, four with a bracket (bracket 1 and 2 entered, the general bracket as it
// comes when chosen and entered) and the fire positions.
std::vector<Position> positionsWithBrackets() {
    std::vector<Position> all = positions();
    all.push_back({"Bracket1",
                   {bracket(1), profile("49/30"), length("300"), bolt("M16"),
                    bracketEdit("Form09_1_Konsolenabmessungen", "E_KonB", "260"),
                    bracketEdit("Form10_1_KonsolenBelastung", "E_KonNd", "12.5"),
                    bracketEdit("Form10_1_KonsolenBelastung", "E_KonVyd", "3.25")}});
    all.push_back({"Bracket2",
                   {bracket(2), profile("40/25"), length("300"), bolt("M12"),
                    bracketEdit("Form10_2_KonsolenBelastung", "E_2_KonNd", "6")}});
    all.push_back({"Bracket3AsChosen", {bracket(3)}});
    all.push_back({"Bracket3",
                   {bracket(3), profile("54/33"), length("450"), bolt("M16"),
                    bracketEdit("Form10_3_KonsolenBelastung", "E_3_KonNd", "8"),
                    bracketEdit("Form10_3_KonsolenBelastung", "E_3_KonVyd", "3"),
                    bracketEdit("Form10_3_KonsolenBelastung", "E_3_KonMxd", "0.5")}});
    all.insert(all.end(), firePositions().begin(), firePositions().end());
    return all;
}

void expectSameRows(const std::map<std::string, std::string>& first,
                    const std::map<std::string, std::string>& again) {
    for (const auto& [key, rows] : first) {
        const auto it = again.find(key);
        if (it == again.end()) {
            ADD_FAILURE() << key << " is gone";
            continue;
        }
        EXPECT_EQ(it->second, rows) << key;
    }
    for (const auto& [key, rows] : again)
        EXPECT_TRUE(first.count(key)) << key << " is new";
}

// A program just started, the general bracket chosen and saved: the file holds the loads the
// position has (its two bolts) and the load parts of the grid's row as the session holds them,
// and opened and saved again it is the same.
TEST(StoredRows, TheGeneralBracketSavedRightAfterChoosingItHoldsItsLoads) {
    ProgramFolder folder;
    const fs::path file = folder.path / "Projects" / "V3.qor";
    std::string session;
    {
        Program p(folder.path);
        p.switchVariant(3);
        const Document& m = p.m();
        ASSERT_EQ(m.input.loadCount, 2);
        for (size_t j = 1; j <= static_cast<size_t>(p.loads().loadRows()); ++j)
            session += std::to_string(m.input.loadNg[j]) + " " + std::to_string(m.input.loadNq[j]) + " " +
                       std::to_string(m.input.loadVyg[j]) + " " + std::to_string(m.input.loadVyq[j]) + "\n";
        p.saveAs(file);
        p.quit();
    }
    {
        db::Database d(file.string(), db::OpenMode::ReadOnly);
        EXPECT_EQ(d.query("SELECT AnzahlLast FROM Menu07_Belastung").at(0).integer("AnzahlLast"), 2);
        std::string stored;
        for (const db::Row& r : d.query("SELECT * FROM Menu07_LastGrid ORDER BY rowid"))
            stored += std::to_string(static_cast<float>(r.real("LastNg"))) + " " +
                      std::to_string(static_cast<float>(r.real("LastNq"))) + " " +
                      std::to_string(static_cast<float>(r.real("LastVyg"))) + " " +
                      std::to_string(static_cast<float>(r.real("LastVyq"))) + "\n";
        EXPECT_EQ(stored, session);
    }
    Program q(folder.path, {file.string()});
    EXPECT_EQ(q.m().input.loadCount, 2);
    const fs::path again = folder.path / "Projects" / "V3 again.qor";
    q.saveAs(again);
    expectSameRows(storedRows(file), storedRows(again));
}

// A project of every position of the table, brackets included, saved, opened in a fresh program
// and saved again with nothing changed: every row of every position is stored as it was. So is
// each position after a visit, which stores the position left.
TEST(StoredRows, OpenAndSaveWithNothingChangedKeepEveryRow) {
    const std::vector<Position> all = positionsWithBrackets();
    ProgramFolder folder;
    const fs::path file = folder.path / "Projects" / "Rows.qor";
    {
        Program p(folder.path);
        for (size_t i = 0; i < all.size(); ++i) {
            SCOPED_TRACE(all[i].name);
            if (i > 0) p.addPosition(all[i].name);
            for (const Step& step : all[i].steps)
                step(p);
            // every other position is stored with a design
            if (i % 2 == 1) {
                Shown shown;
                p.calculate(shown);
            }
        }
        ASSERT_TRUE(p.host.exceptions.empty()) << p.host.exceptions.front();
        p.saveAs(file);
        p.quit();
    }
    const auto saved = storedRows(file);
    Program q(folder.path, {file.string()});
    const fs::path again = folder.path / "Projects" / "Again.qor";
    q.saveAs(again);
    {
        SCOPED_TRACE("opened and saved as");
        expectSameRows(saved, storedRows(again));
    }
    for (int row = 1; row <= static_cast<int>(all.size()); ++row)
        q.switchTo(row);
    const fs::path visited = folder.path / "Projects" / "Visited.qor";
    q.saveAs(visited);
    {
        SCOPED_TRACE("every position shown, then saved as");
        expectSameRows(saved, storedRows(visited));
    }
    EXPECT_TRUE(q.host.exceptions.empty());
}

// A position's rows load one table after another: a value of an early table is never held to
// limits that depend on a later one. Position 1 has fire R90 from several sides (its least c1,1
// is 300); position 2 is Z41/22 with fire from one side and c1,1 200 (2 x its h_ef 70 = 140).
// Shown after position 1, position 2 keeps c1,1 200 in the model, the edit and the stored row.
TEST(LoadedPosition, AnEdgeIsNotHeldToTheFireMinimumOfThePositionShownBefore) {
    ProgramFolder folder;
    Program p(folder.path);
    for (const Step& step : {profile("40/25"), length("300"), bolt("M12"), fire(2, 1)})
        step(p);
    p.addPosition("Z41/22");
    for (const Step& step : firePositions().back().steps)
        step(p);
    ASSERT_EQ(p.m().input.edgeDistanceC11, 200.0f);
    p.switchTo(1);
    p.switchTo(2);
    EXPECT_EQ(p.m().input.edgeDistanceC11, 200.0f);
    EXPECT_EQ(p.concrete().get<ui::Edit>("E_Randabstand4").text(), "200");
    const fs::path file = folder.path / "Projects" / "Edge.qor";
    p.saveAs(file);
    db::Database d(file.string(), db::OpenMode::ReadOnly);
    EXPECT_EQ(d.query("SELECT Randabstand4 FROM Menu03_Beton ORDER BY rowid").at(1).real("Randabstand4"),
              200.0);
}

// With a bracket its bolts are the loads: a Calculate the input checks refuse (fire on
// unreinforced concrete) leaves them as the bracket's analysis gave them, and they are stored so.
// The grid still shows the loads a new position starts with (Vyd 3) where the bracket's give 0.
TEST(LoadedPosition, ARefusedCalculateLeavesABracketsLoads) {
    ProgramFolder folder;
    Program p(folder.path);
    for (const Step& step :
         {bracket(1), profile("49/30"), length("300"), bolt("M16"), reinforcement("RB_Unbewehrter"),
          fire(2, 1), bracketEdit("Form10_1_KonsolenBelastung", "E_KonNd", "2")})
        step(p);
    const PerLoad vy = p.m().input.loadVyEd;
    const PerLoad vx = p.m().input.loadVxEd;
    ASSERT_EQ(vy[1], 0.0f);
    Shown shown;
    ASSERT_FALSE(p.calculate(shown));
    ASSERT_EQ(p.m().derived.hasInputErrors, 1);
    EXPECT_EQ(p.m().input.loadVyEd, vy);
    EXPECT_EQ(p.m().input.loadVxEd, vx);
    const fs::path file = folder.path / "Projects" / "Bracket.qor";
    p.saveAs(file);
    db::Database d(file.string(), db::OpenMode::ReadOnly);
    for (const db::Row& r : d.query("SELECT KraftVy FROM Menu07_LastGrid"))
        EXPECT_EQ(r.real("KraftVy"), 0.0);
}

} // namespace

} // namespace round_trip_tests
