// What a user entered survives the program's own round trips: a language switch, an Open, a switch
// to another position and back, and a new position show the input the next calculation uses, and
// the designations the results window and the reports print are the ones of the language shown.

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ProgramRun.h"
#include "model/ResultArrays.h"
#include "platform/db/Database.h"

namespace input_kept_tests {

using namespace program_run;

namespace {

// The profile list as it is shown: its items and the selected one.
struct ProfileList {
    std::vector<std::string> items;
    int selected;
    bool operator==(const ProfileList&) const = default;
};
std::ostream& operator<<(std::ostream& os, const ProfileList& l) {
    for (const std::string& i : l.items)
        os << "[" << i << "] ";
    return os << "selected " << l.selected;
}
ProfileList profileList(Program& p) {
    return {p.channel().get<ui::ComboBox>("CB_Schienenprofil").items(),
            p.channel().get<ui::ComboBox>("CB_Schienenprofil").itemIndex()};
}

// What a program shows in one language: the channel mode's profile list before Calculate, the
// results window's designations and the short report's product line after it, and the list in
// each bracket variant.
struct LanguageView {
    ProfileList channelList;
    Shown calculated;
    std::vector<ProfileList> bracketLists;
};

// All channels, 300 mm, loads 8 / 4: the results window lists every profile. Typed as a user does
// in a program just started.
void allChannelsPosition(Program& p) {
    p.fold(2);
    Program::choose(p.channel().get<ui::ComboBox>("CB_Lange"), "300");
    Program::choose(p.channel().get<ui::ComboBox>("CB_Schienenprofil"), 0);
    p.fold(7);
    p.typeLoad(1, {"8", "4", "0"});
}

} // namespace

// German -> English -> Chinese -> French -> German: after each switch the profile list (all
// channels, then the proposal after Weiter), the results window's designations and the short
// report's product line are those of a program started in that language with the same input; a
// switch made in a bracket variant refills that variant's list the same way. Each switch is made
// in a program that was started in the language before it.
TEST(InputKept, ALanguageSwitchShowsTheProfileListOfAFreshStart) {
    const int order[] = {0, 1, 2, 3, 0};
    ProgramFolder folder;
    LanguageView switched; // what the last program showed right after its switch
    for (size_t k = 0; k < std::size(order); ++k) {
        const int language = order[k];
        SCOPED_TRACE("language " + std::to_string(language));
        Program p(folder.path);
        ASSERT_EQ(p.app->settings().languageIndex, language);
        allChannelsPosition(p);
        LanguageView fresh;
        fresh.channelList = profileList(p);
        ASSERT_EQ(fresh.channelList.selected, 0);
        ASSERT_TRUE(p.calculate(fresh.calculated));
        ASSERT_GT(fresh.calculated.designations.size(), 5u);
        for (int variant = 1; variant <= 3; ++variant) {
            p.switchVariant(variant);
            fresh.bracketLists.push_back(profileList(p));
        }
        p.switchVariant(0);
        if (k > 0) {
            EXPECT_EQ(switched.channelList, fresh.channelList);
            EXPECT_EQ(switched.calculated.designations, fresh.calculated.designations);
            EXPECT_EQ(switched.calculated.productLine, fresh.calculated.productLine);
            EXPECT_EQ(switched.bracketLists, fresh.bracketLists);
        }
        if (k + 1 == std::size(order)) break;

        // The same input in this program, switched to the next language in channel mode and in
        // each bracket variant.
        const int next = order[k + 1];
        p.quit();
        Program q(folder.path);
        allChannelsPosition(q);
        switched = {};
        q.switchLanguage(next);
        switched.channelList = profileList(q);
        EXPECT_TRUE(q.calculate(switched.calculated));
        for (int variant = 1; variant <= 3; ++variant) {
            q.switchVariant(variant);
            q.switchLanguage(language);
            q.switchLanguage(next);
            switched.bracketLists.push_back(profileList(q));
        }
        q.quit();
    }
}

// ---- The displacement range --------------------------------------------------------------------

namespace {

// 49/30 on 300 mm, M16, the loads of the arrangement, the range ticked and 30 typed.
struct RangeCase {
    const char* name;
    const char* loadType; // a part of the arrangement's item
    const char* spacing;  // load spacing for pairs and regular loads ("" none)
    const char* count;    // load count of regular loads ("" none)
};

void rangePosition(Program& p, const RangeCase& c) {
    p.fold(2);
    Program::choose(p.channel().get<ui::ComboBox>("CB_Schienenprofil"), "49/30");
    Program::choose(p.channel().get<ui::ComboBox>("CB_Lange"), "300");
    Program::choose(p.channel().get<ui::ComboBox>("CB_Durchmesser"), "M16");
    p.fold(7);
    Program::choose(p.loads().get<ui::ComboBox>("CB_Lasttyp"), c.loadType);
    if (*c.spacing) p.enter(p.loads().get<ui::Edit>("E_Lastabst"), c.spacing);
    if (*c.count) p.enter(p.loads().get<ui::Edit>("E_AnzahlLast"), c.count);
    p.typeLoad(1, {"8", "4", "0"});
    Program::tick(p.loads().get<ui::CheckBox>("ChB_VerschibDef"), true);
    p.enter(p.loads().get<ui::Edit>("E_VerschibDef"), "30");
}

// The range as the panel shows it and the model holds it, and where the scan ran.
struct Range {
    bool ticked;
    std::string dx;
    int32_t enabled;
    float start, end;
    bool operator==(const Range&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Range& r) {
    return os << (r.ticked ? "ticked " : "unticked ") << r.dx << " (" << r.enabled << ") scan " << r.start
              << ".." << r.end;
}
Range range(Program& p) {
    const auto q = static_cast<size_t>(p.m().input.profileIndex);
    return {p.loads().get<ui::CheckBox>("ChB_VerschibDef").checked(),
            p.loads().get<ui::Edit>("E_VerschibDef").text(), p.m().input.displacementRangeEnabled,
            p.m().derived.slidingRangeStart[q], p.m().derived.slidingRangeEnd[q]};
}

const RangeCase kRangeCases[] = {
    {"single", "Einzellast", "", ""},
    {"pair", "Lastpaar", "100", ""},
    {"regular", "regelm", "80", "3"},
};

} // namespace

// A single load at mid-length 150 with +-30 scans 120..180 (49/30 ends at 25 and 275); a pair and
// regular loads keep their first scan. A language switch, Save as and Open in a fresh program, and
// a switch to another position and back each keep the tick and the 30, and the next Calculate
// scans the same range with the same result.
TEST(InputKept, TheDisplacementRangeSurvivesLanguageOpenAndPositionSwitch) {
    for (const RangeCase& c : kRangeCases) {
        SCOPED_TRACE(c.name);
        ProgramFolder folder;
        const fs::path file = folder.path / "Projects" / "Range.qor";
        Range first;
        float utilisation = 0;
        {
            Program p(folder.path);
            rangePosition(p, c);
            Shown shown;
            ASSERT_TRUE(p.calculate(shown)) << ::testing::PrintToString(p.messageList());
            first = range(p);
            utilisation = p.m().design.results.utilisationPerProfile[4];
            EXPECT_TRUE(first.ticked);
            EXPECT_EQ(first.dx, "30");
            if (std::string(c.name) == "single") {
                EXPECT_FLOAT_EQ(first.start, 120);
                EXPECT_FLOAT_EQ(first.end, 180);
            }
            auto again = [&](const char* step) {
                SCOPED_TRACE(step);
                Shown s;
                ASSERT_TRUE(p.calculate(s)) << ::testing::PrintToString(p.messageList());
                EXPECT_EQ(range(p), first);
                EXPECT_EQ(p.m().design.results.utilisationPerProfile[4], utilisation);
            };
            p.switchLanguage(1);
            EXPECT_TRUE(p.loads().get<ui::CheckBox>("ChB_VerschibDef").checked());
            p.switchLanguage(0);
            again("English and back");
            p.saveAs(file);
            p.addPosition("Second");
            EXPECT_FALSE(p.loads().get<ui::CheckBox>("ChB_VerschibDef").checked())
                << "a new position starts without a range";
            p.switchTo(1);
            again("switched away and back");
            p.quit();
        }
        Program q(folder.path, {file.string()});
        q.switchTo(1);
        EXPECT_EQ(range(q).ticked, true);
        EXPECT_EQ(range(q).dx, "30");
        Shown s;
        ASSERT_TRUE(q.calculate(s)) << ::testing::PrintToString(q.messageList());
        EXPECT_EQ(range(q), first);
        EXPECT_EQ(q.m().design.results.utilisationPerProfile[4], utilisation);
    }
}

// The user's own choice of another arrangement starts it without a range, as before.
TEST(InputKept, ChoosingAnotherArrangementUnticksTheRange) {
    ProgramFolder folder;
    Program p(folder.path);
    rangePosition(p, kRangeCases[0]);
    ASSERT_TRUE(p.loads().get<ui::CheckBox>("ChB_VerschibDef").checked());
    Program::choose(p.loads().get<ui::ComboBox>("CB_Lasttyp"), "Lastpaar");
    EXPECT_FALSE(p.loads().get<ui::CheckBox>("ChB_VerschibDef").checked());
    EXPECT_EQ(p.m().input.displacementRangeEnabled, 0);
    EXPECT_FALSE(p.loads().get<ui::Edit>("E_VerschibDef").enabled());
}

// ---- The welded edge reinforcement's designation -----------------------------------------------

// Stainless 40/25, M12, with welded rebar (kind 4) at c1,1 = 100 in the first position, the default
// galvanised 28/15 in the second: each position's list names its own series after every switch,
// and after a switch back and after Save as and Open in a fresh program the results window names
// the welded series with the same design, the same leg and the same fitted c1,2.
TEST(InputKept, WeldedRebarKeepsItsSeriesThroughSwitchAndOpen) {
    ProgramFolder folder;
    const fs::path file = folder.path / "Projects" / "Welded.qor";
    Shown first;
    std::string input;
    ResultArrays results;
    auto expectFirst = [&](Program& p, const Shown& again) {
        EXPECT_EQ(again, first);
        EXPECT_EQ(again.report, first.report);
        EXPECT_EQ(shownInput(p), input);
        EXPECT_TRUE(sameResults(p.m().design.results, results, 3));
    };
    {
        Program p(folder.path);
        p.fold(2);
        Program::choose(p.channel().get<ui::ComboBox>("CB_Material"), 1);
        Program::choose(p.channel().get<ui::ComboBox>("CB_Schienenprofil"), "40/25");
        Program::choose(p.channel().get<ui::ComboBox>("CB_Lange"), "300");
        Program::choose(p.channel().get<ui::ComboBox>("CB_Durchmesser"), "M12");
        p.fold(3);
        Program::tick(p.concrete().get<ui::CheckBox>("ChB_Randabstand4"), true);
        p.enter(p.concrete().get<ui::Edit>("E_Randabstand4"), "100");
        p.fold(6);
        Program::choose(p.edge().get<ui::ComboBox>("CB_RandBewehrung"), 4);
        ASSERT_EQ(p.channel().get<ui::ComboBox>("CB_Schienenprofil").text(), "VIRN-WR 40/25-A4");
        ASSERT_TRUE(p.calculate(first)) << ::testing::PrintToString(p.messageList());
        ASSERT_EQ(first.designations.size(), 1u);
        EXPECT_EQ(first.designations[0].rfind("VIRN-WR 40/25-A4 |", 0), 0u) << first.designations[0];
        input = shownInput(p);
        results = p.m().design.results;
        p.saveAs(file);

        p.addPosition("Plain");
        EXPECT_EQ(p.channel().get<ui::ComboBox>("CB_Schienenprofil").text(), "VIRN-CE 28/15- fv");
        for (int round = 0; round < 2; ++round) {
            p.switchTo(1);
            EXPECT_EQ(p.channel().get<ui::ComboBox>("CB_Schienenprofil").text(), "VIRN-WR 40/25-A4");
            p.switchTo(2);
            EXPECT_EQ(p.channel().get<ui::ComboBox>("CB_Schienenprofil").text(), "VIRN-CE 28/15- fv");
        }
        p.switchTo(1);
        Shown again;
        ASSERT_TRUE(p.calculate(again)) << ::testing::PrintToString(p.messageList());
        expectFirst(p, again);
        p.quit();
    }
    Program q(folder.path, {file.string()});
    q.switchTo(1); // the project opens on its last position
    EXPECT_EQ(q.channel().get<ui::ComboBox>("CB_Schienenprofil").text(), "VIRN-WR 40/25-A4");
    Shown again;
    ASSERT_TRUE(q.calculate(again)) << ::testing::PrintToString(q.messageList());
    expectFirst(q, again);
}

// ---- The concrete class of a new position -------------------------------------------------------

// Whichever class the first position has, a new position lists C30/37 beside fck 30 and fck,cube 37
// (the reset's class), stores it so, and calculates as a program just started does.
TEST(InputKept, ANewPositionShowsStoresAndDesignsOneConcreteClass) {
    ProgramFolder folder;
    Program p(folder.path);
    Shown fresh;
    ASSERT_TRUE(p.calculate(fresh));
    const ResultArrays freshResults = p.m().design.results;
    const std::vector<std::string> classes = p.concrete().get<ui::ComboBox>("CB_Beton").items();
    ASSERT_EQ(classes[4], "C30/37");
    int added = 0;
    for (const std::string& chosen : classes) {
        SCOPED_TRACE(chosen);
        p.switchTo(1);
        p.fold(3);
        Program::choose(p.concrete().get<ui::ComboBox>("CB_Beton"), chosen);
        ASSERT_EQ(p.concrete().get<ui::ComboBox>("CB_Beton").text(), chosen);
        p.addPosition("New " + std::to_string(++added));
        EXPECT_EQ(p.concrete().get<ui::ComboBox>("CB_Beton").text(), "C30/37");
        EXPECT_EQ(p.concrete().get<ui::Edit>("E_fck").text(), "30");
        EXPECT_EQ(p.concrete().get<ui::Edit>("E_fckcube").text(), "37");
        EXPECT_EQ(p.m().input.concreteClassIndex, 5);
        Shown shown;
        ASSERT_TRUE(p.calculate(shown));
        EXPECT_EQ(std::memcmp(&p.m().design.results, &freshResults, sizeof(ResultArrays)), 0);
        EXPECT_NE(shown.report.find("C30/37"), std::string::npos);
        if (chosen != "C30/37") {
            EXPECT_EQ(shown.report.find(chosen), std::string::npos);
        }
    }
    const fs::path file = folder.path / "Projects" / "Classes.qor";
    p.saveAs(file);
    db::Database d(file.string(), db::OpenMode::ReadOnly);
    int rows = 0;
    for (const db::Row& r :
         d.query(db::Sql::composed("SELECT PositionNames, Betongute, Fck, Fckcube, BInd FROM "
                                   "Menu03_Beton"))) {
        if (r.text("PositionNames").rfind("New ", 0) != 0) continue;
        ++rows;
        SCOPED_TRACE(r.text("PositionNames"));
        EXPECT_EQ(r.text("Betongute"), "C30/37");
        EXPECT_EQ(r.real("Fck"), 30);
        EXPECT_EQ(r.real("Fckcube"), 37);
        EXPECT_EQ(r.integer("BInd"), 5);
    }
    EXPECT_EQ(rows, added);
}

// ---- What a new position stores ----------------------------------------------------------------

// The rows the file holds for one position, by table.
std::map<std::string, std::string> rowsOfPosition(const std::map<std::string, std::string>& rows,
                                                  const std::string& position) {
    std::map<std::string, std::string> own;
    const std::string suffix = " | " + position;
    for (const auto& [key, text] : rows)
        if (key.size() > suffix.size() && key.compare(key.size() - suffix.size(), suffix.size(), suffix) == 0)
            own[key.substr(0, key.size() - suffix.size())] = text;
    return own;
}

// Whatever the position before it holds, a new position shows the inputs of a new position and
// stores exactly those: its rows equal those of a position added after an untouched first
// position, and shown again after a switch it shows them. Among them the cleared edge c1,1 at
// 150, where the position before had 100 ticked.
TEST(InputKept, ANewPositionStoresWhatItShows) {
    ProgramFolder folder;
    const fs::path file = folder.path / "Projects" / "New.qor";
    std::map<std::string, std::string> untouched;
    {
        Program p(folder.path);
        p.addPosition("New");
        p.saveAs(file);
        untouched = rowsOfPosition(storedRows(file), "New");
        p.quit();
        fs::remove(file);
    }
    ASSERT_FALSE(untouched.empty());

    struct Before {
        const char* name;
        std::function<void(Program&)> enter;
    };
    auto edge = [](Program& p, int n, const std::string& c) {
        p.fold(3);
        Program::tick(p.concrete().get<ui::CheckBox>("ChB_Randabstand" + std::to_string(n)), true);
        p.enter(p.concrete().get<ui::Edit>("E_Randabstand" + std::to_string(n)), c);
    };
    const std::vector<Before> cases = {
        {"c1,1 100 ticked", [&](Program& p) { edge(p, 4, "100"); }},
        {"every edge ticked",
         [&](Program& p) {
             edge(p, 4, "120");
             edge(p, 3, "260");
             edge(p, 1, "310");
             edge(p, 2, "340");
         }},
        {"c1,1 100 cleared again",
         [&](Program& p) {
             edge(p, 4, "100");
             Program::tick(p.concrete().get<ui::CheckBox>("ChB_Randabstand4"), false);
         }},
        {"bracket 1 with a slotted hole",
         [&](Program& p) {
             p.switchVariant(1);
             p.fold(2);
             Program::tick(p.channel().get<ui::CheckBox>("ChB_Langloch"), true);
             edge(p, 4, "100");
         }},
        {"characteristic regular loads",
         [&](Program& p) {
             p.fold(7);
             Program::tick(p.loads().get<ui::CheckBox>("ChB_Bemes"), false);
             Program::choose(p.loads().get<ui::ComboBox>("CB_Lasttyp"), 2);
             p.enter(p.loads().get<ui::Edit>("E_AnzahlLast"), "3");
             p.typeLoad(1, {"0", "0", "0", "0", "3", "2", "1", "1", "0", "0"});
         }},
    };
    for (const Before& before : cases) {
        SCOPED_TRACE(before.name);
        Program p(folder.path);
        before.enter(p);
        p.addPosition("New");
        EXPECT_FALSE(p.concrete().get<ui::CheckBox>("ChB_Randabstand4").checked());
        EXPECT_EQ(p.concrete().get<ui::Edit>("E_Randabstand4").text(), "150");
        p.saveAs(file);
        const auto rows = rowsOfPosition(storedRows(file), "New");
        for (const auto& [table, text] : untouched)
            EXPECT_EQ(rows.count(table) ? rows.at(table) : "(none)", text) << table;
        // shown again from the file
        p.switchTo(1);
        p.switchTo(2);
        EXPECT_FALSE(p.concrete().get<ui::CheckBox>("ChB_Randabstand4").checked());
        EXPECT_EQ(p.concrete().get<ui::Edit>("E_Randabstand4").text(), "150");
        EXPECT_EQ(p.m().input.edgeDistanceC11, 150.0f);
        EXPECT_TRUE(p.host.exceptions.empty());
        p.quit();
        fs::remove(file);
    }
}

// ---- The load's ticks act as the user's clicks ----------------------------------------------------

// Opening a position ticks or clears the channel panel's boxes as a click would: a stand-off box
// stored cleared beside a stand-off distance (a file of an earlier version) designs without a
// stand-off, and a slotted hole stored ticked with a bracket is in force.
TEST(InputKept, OpenedBoxesActAsTheirClicks) {
    ProgramFolder folder;
    const fs::path file = folder.path / "Projects" / "Boxes.qor";
    {
        Program p(folder.path);
        p.fold(2);
        Program::tick(p.channel().get<ui::CheckBox>("ChB_AbstMont"), true);
        p.enter(p.channel().get<ui::Edit>("E_Abstand"), "20");
        ASSERT_EQ(p.m().input.standoffDistance, 20.0f);
        p.addPosition("Bracket");
        p.switchVariant(1);
        p.fold(2);
        Program::tick(p.channel().get<ui::CheckBox>("ChB_Langloch"), true);
        ASSERT_EQ(p.m().input.slottedHoleEnabled, 1);
        p.saveAs(file);
        p.quit();
    }
    {
        db::Database d(file.string(), db::OpenMode::ReadWrite);
        d.execute("UPDATE Menu02_Schieneschraube SET AbstMontEnable = 'false', Abstand = 20 "
                  "WHERE KonsoleEnable = 'false'");
    }
    Program q(folder.path, {file.string()});
    q.switchTo(1);
    EXPECT_FALSE(q.channel().get<ui::CheckBox>("ChB_AbstMont").checked());
    EXPECT_EQ(q.m().input.standoffDistance, 0.0f);
    q.switchTo(2);
    EXPECT_TRUE(q.channel().get<ui::CheckBox>("ChB_Langloch").checked());
    EXPECT_EQ(q.m().input.slottedHoleEnabled, 1);
    q.switchTo(1);
    EXPECT_EQ(q.m().input.standoffDistance, 0.0f);
    EXPECT_EQ(q.m().input.slottedHoleEnabled, 0);
    EXPECT_TRUE(q.host.exceptions.empty());
}

// ---- The remove button of the load grid ---------------------------------------------------------

// Two arbitrary loads: after a switch to another position and back, and in the project opened in a
// fresh program, the remove button is on as after the second load was added; one load turns it off.
TEST(InputKept, TheRemoveButtonFollowsTheShownGrid) {
    ProgramFolder folder;
    const fs::path file = folder.path / "Projects" / "Loads.qor";
    {
        Program p(folder.path);
        p.fold(2);
        Program::choose(p.channel().get<ui::ComboBox>("CB_Lange"), "300");
        p.fold(7);
        Program::choose(p.loads().get<ui::ComboBox>("CB_Lasttyp"), "beliebige");
        p.typeLoad(1, {"8", "4", "0", "80"});
        p.loads().get<ui::Button>("BitBtn_Hinzufugen").click();
        p.typeLoad(2, {"6", "2", "0", "200"});
        ASSERT_TRUE(p.loads().get<ui::Button>("BitBtn_Entfernen").enabled());
        p.saveAs(file);
        p.addPosition("Second");
        EXPECT_FALSE(p.loads().get<ui::Button>("BitBtn_Entfernen").enabled());
        p.switchTo(1);
        EXPECT_TRUE(p.loads().get<ui::Button>("BitBtn_Entfernen").enabled());
        p.switchLanguage(1);
        EXPECT_TRUE(p.loads().get<ui::Button>("BitBtn_Entfernen").enabled());
        p.quit();
    }
    Program q(folder.path, {file.string()});
    q.switchTo(1); // the project opens on its last position
    ASSERT_EQ(q.loads().loadRows(), 2);
    EXPECT_TRUE(q.loads().get<ui::Button>("BitBtn_Entfernen").enabled());
    q.loads().get<ui::StringGrid>("StrGrid").selectCell(1, 2);
    q.loads().get<ui::Button>("BitBtn_Entfernen").click();
    EXPECT_EQ(q.loads().loadRows(), 1);
    EXPECT_FALSE(q.loads().get<ui::Button>("BitBtn_Entfernen").enabled());
}

} // namespace input_kept_tests
