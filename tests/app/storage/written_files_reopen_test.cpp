// A project the program wrote opens again as it was written, with no box: typed concrete strengths
// (with the values the class rule interpolates from them), a typed anchor count the spacing rule
// refuses, and an older file whose position holds a placeholder profile item.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "app/ProgramRun.h"
#include "panels/Form_04_Bewehrung.h"
#include "panels/Form_05_Zulagebewehrung.h"
#include "panels/Form_09_Konsolenabmessungen.h"

namespace written_files_reopen_tests {
namespace {

using namespace program_run;
// the program of the shared steps, not the storage tests' program in a folder of the same batch
using program_run::Program;

// What the session showed of a position and what Calculate made of it.
struct Seen {
    std::string concrete; // the panel's strengths and class, the document's values as they are
    std::string messages; // the message list
    bool designed = false;
    Shown shown;
    bool operator==(const Seen&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Seen& s) {
    return os << s.concrete << " | messages " << s.messages << " | designed " << s.designed << " " << s.shown;
}

// Every digit of a float: the design reads the values themselves, not the two decimals the file
// stores them with (an anchorage length from a bond strength of 1.6875 against 1.69 differs).
std::string allDigits(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(v));
    return text;
}

Seen seen(Program& p) {
    Seen s;
    const Document& m = p.m();
    TForm03_Beton& c = p.concrete();
    s.concrete = c.get<ui::Edit>("E_fck").text() + "/" + c.get<ui::Edit>("E_fckcube").text() + " " +
                 c.get<ui::Edit>("E_Betongute").text() + " class " +
                 std::to_string(m.input.concreteClassIndex) + " psi_c " + allDigits(m.derived.psiC) +
                 " f_bd " + allDigits(m.derived.fbdGood) + "/" + allDigits(m.derived.fbdPoor);
    for (const std::string& line : p.messageList())
        s.messages += "[" + line + "]";
    s.designed = p.calculate(s.shown);
    return s;
}

// Shows the i-th position added after the start position, from the start position as a user goes
// there, and gives its name.
std::string shownAdded(Program& p, size_t i) {
    p.switchTo(1);
    p.switchTo(static_cast<int>(i) + 2);
    return p.tree().currentName();
}

// Every whole strength the two edits take, and the tick of every class of the list: each in a
// position of its own, saved, opened in a fresh program and shown again. A cube strength typed near
// the top of its class gives an fck of the next class (74 in C55/67: fck = 74 * 55 / 67 = 60.75,
// shown 61), whose interpolated values pass the next class's (psi_c = 2.75 + (61 - 55) / (60 - 55)
// * (3.0 - 2.75) = 3.05 over C60/75's 3.0): the file holds them and opens.
TEST(WrittenFilesReopenTest, EveryTypedStrengthOpensWithTheSameDesign) {
    struct Case {
        std::string name;
        const char* edit; // nullptr: the class list's item `value` with the box ticked
        int value;
    };
    std::vector<Case> cases;
    for (int cls = 0; cls < 14; ++cls)
        cases.push_back({"class " + std::to_string(cls + 1), nullptr, cls});
    for (int fck = 12; fck <= 90; ++fck)
        cases.push_back({"fck " + std::to_string(fck), "E_fck", fck});
    for (int cube = 15; cube <= 105; ++cube)
        cases.push_back({"cube " + std::to_string(cube), "E_fckcube", cube});

    ProgramFolder folder;
    const fs::path file = folder.path / "typed.qor";
    std::vector<Seen> before;
    {
        Program p(folder.path);
        for (const Case& c : cases) {
            p.addPosition(c.name);
            p.fold(3);
            TForm03_Beton& concrete = p.concrete();
            if (!c.edit) Program::choose(concrete.get<ui::ComboBox>("CB_Beton"), c.value);
            Program::tick(concrete.get<ui::CheckBox>("ChB_zusBeton"), true);
            if (c.edit) p.enter(concrete.get<ui::Edit>(c.edit), std::to_string(c.value));
            before.push_back(seen(p));
        }
        // the cube strength of the walk's finding, in the running program: a switch away and back
        p.switchTo(1);
        const auto cube74 =
            std::find_if(cases.begin(), cases.end(), [](const Case& c) { return c.name == "cube 74"; });
        p.switchTo(static_cast<int>(cube74 - cases.begin()) + 2);
        EXPECT_EQ(p.tree().currentName(), "cube 74");
        EXPECT_EQ(p.concrete().get<ui::Edit>("E_fck").text(), "61");
        p.saveAs(file);
        EXPECT_TRUE(p.host.exceptions.empty()) << p.host.exceptions.front();
        p.quit();
    }
    Program p(folder.path, {file.string()});
    ASSERT_TRUE(p.host.exceptions.empty()) << p.host.exceptions.front();
    ASSERT_EQ(p.app->session().projectFilePath, file.string());
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        p.switchTo(static_cast<int>(i) + 2);
        ASSERT_EQ(p.tree().currentName(), cases[i].name);
        EXPECT_EQ(seen(p), before[i]);
    }
    EXPECT_TRUE(p.host.exceptions.empty()) << p.host.exceptions.front();
}

// The anchor count typed stays as typed when a longer length is typed after it (the length's commit
// counts no anchors), and the spacing rule refuses it: 2 anchors on 1275 mm of 28/15 stand
// 1275 - 2 * 25 = 1225 mm apart, over its largest spacing of 200. The file holds 2; a fresh program
// shows 2 and refuses it alike. The same count typed at 1275 mm is raised by its own commit
// (1225 / 200 = 6.125, so 6 + 2 = 8 anchors): it opens and designs alike.
TEST(WrittenFilesReopenTest, ATypedAnchorCountOpensAsStoredAndIsJudgedAlike) {
    struct Case {
        const char* name;
        bool countFirst; // the count typed before the length, else after it
        const char* count;
        const char* shown; // the count shown in the session
    };
    const Case cases[] = {
        {"2 then 1275", true, "2", "2"},
        {"1275 then 2", false, "2", "8"},
    };
    ProgramFolder folder;
    const fs::path file = folder.path / "anchors.qor";
    std::vector<std::pair<std::string, Seen>> before;
    const auto anchors = [](Program& p) {
        const Document& m = p.m();
        return p.channel().get<ui::Edit>("E_AnzahlAnker").text() + " anchors, " +
               std::to_string(m.input.anchorCountPerProfile[static_cast<size_t>(m.input.profileIndex)]) +
               " in the document";
    };
    {
        Program p(folder.path);
        for (const Case& c : cases) {
            p.addPosition(c.name);
            p.fold(2);
            TForm02_SchieneSchraube& channel = p.channel();
            Program::choose(channel.get<ui::ComboBox>("CB_TypLange"), 1);
            Program::tick(channel.get<ui::CheckBox>("ChB_AnzahlAnker"), true);
            if (c.countFirst) p.enter(channel.get<ui::Edit>("E_AnzahlAnker"), c.count);
            p.enter(channel.get<ui::Edit>("E_Lange"), "1275");
            if (!c.countFirst) p.enter(channel.get<ui::Edit>("E_AnzahlAnker"), c.count);
            EXPECT_EQ(channel.get<ui::Edit>("E_AnzahlAnker").text(), c.shown) << c.name;
            before.emplace_back(anchors(p), seen(p));
        }
        EXPECT_FALSE(before[0].second.designed);
        EXPECT_NE(before[0].second.messages.find("Der Abstand der Anker ist zu groß!"), std::string::npos);
        EXPECT_TRUE(before[1].second.designed);
        EXPECT_NE(before[1].second.shown.productLine.find("8 Anker"), std::string::npos);
        p.saveAs(file);
        p.quit();
    }
    {
        db::Database d(file.string(), db::OpenMode::ReadOnly);
        db::Row r;
        ASSERT_TRUE(d.queryOne(
            "SELECT AnzahlAnker FROM Menu02_Schieneschraube WHERE PositionNames = '2 then 1275'", {}, r));
        EXPECT_EQ(r.integer("AnzahlAnker"), 2);
    }
    Program p(folder.path, {file.string()});
    ASSERT_TRUE(p.host.exceptions.empty()) << p.host.exceptions.front();
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        // from the first position, whose count is not typed: the box is ticked by the load
        ASSERT_EQ(shownAdded(p, i), cases[i].name);
        EXPECT_EQ(anchors(p), before[i].first);
        EXPECT_EQ(seen(p), before[i].second);
    }
}

// A file written by an earlier version (tests/data/storage/z4122_added_position_8fd4cde.qor): Z41/22
// ticked on " Position  1", then a position added, whose reset kept the box and selected the Z41/22
// list's item 1, a placeholder (" xx/xx-"); the file holds Schienenprofil 1 with VIRN_Z4122Enable
// 'true' for it. Opened, that position shows, designs and prints the profile the list offers
// (item 3, Z41/22), as a choice of the user takes it, and no placeholder name. The same holds for
// a CEN/TS list, whose items 6 to 9 are placeholders: item 7 there takes 54/33 (item 5), the
// nearest offered below it.
TEST(WrittenFilesReopenTest, APlaceholderProfileOfAnOlderFileOpensOnTheOfferedProfile) {
    struct Case {
        const char* what;
        std::vector<std::string> statements; // changing the file before it is opened
        const char* shown;                   // the list's text and the results row's designation
        int profile;
    };
    const Case cases[] = {
        {"item 1 of the Z41/22 list, as the older program stored it", {}, "VIRN-CE Z41/22- fv", 3},
        {"the CEN/TS list's item 7",
         {"UPDATE Menu_Options SET BerRegel = 0",
          // 300 mm: 54/33's two anchors 300 - 2 * 35 = 230 mm apart, within its 100 to 270
          "UPDATE Menu02_Schieneschraube SET VIRN_Z4122Enable = 'false', Schienenprofil = 7, Lange = 4"},
         "VIRN-CE 54/33- fv",
         5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramFolder folder;
        const fs::path file = folder.path / "older.qor";
        fs::copy_file(fs::path(QORVANE_TEST_DATA) / "storage" / "z4122_added_position_8fd4cde.qor", file);
        {
            db::Database d(file.string(), db::OpenMode::ReadWrite);
            for (const std::string& statement : c.statements)
                d.execute(db::Sql::composed(statement));
        }
        Program p(folder.path, {file.string()});
        ASSERT_TRUE(p.host.exceptions.empty()) << p.host.exceptions.front();
        ASSERT_EQ(p.app->session().projectFilePath, file.string());
        for (const int row : {2, 1}) {
            SCOPED_TRACE(row);
            p.switchTo(row);
            EXPECT_EQ(p.channel().get<ui::ComboBox>("CB_Schienenprofil").text(), c.shown);
            EXPECT_EQ(p.m().input.profileIndex, c.profile);
            Shown shown;
            const bool designed = p.calculate(shown);
            ASSERT_TRUE(designed);
            ASSERT_FALSE(shown.designations.empty());
            EXPECT_EQ(shown.designations.front().rfind(std::string(c.shown) + " | ", 0), 0u)
                << shown.designations.front();
            EXPECT_EQ(shown.productLine.rfind(c.shown, 0), 0u) << shown.productLine;
            EXPECT_EQ(shown.report.find("xx/xx"), std::string::npos);
        }
        EXPECT_TRUE(p.host.exceptions.empty()) << p.host.exceptions.front();
    }
}

// The reinforcement verification raises the legs to what the loads need and shows them in the leg
// edits; the fit to a calculated or welded edge reinforcement raises an edge across the channel to
// such a leg plus the cover. With a design load of 1e6 kN the legs run to millions of millimetres,
// past the six digits the leg edits take, and the file holds them: it opens, with no box.
TEST(WrittenFilesReopenTest, LegsAndEdgesADesignRaisedOpen) {
    struct Case {
        const char* name;
        int kind; // edge reinforcement kind, 0: the hanger reinforcement
        int edge; // the one edge across the channel ticked: 4 c1,1, 3 c1,2
        const char* table;
        const char* column; // the column past six digits
    };
    const Case cases[] = {
        // N = 1e6 kN on the hangers: the tension leg
        {"hanger", 0, 0, "Menu05_Zulagebewehrung", "minSchenkelLgZ"},
        // Vy = 1e6 kN on calculated edge bars with c1,1 alone: the shear leg, and c1,2 fitted to it
        {"calculated c11", 3, 4, "Menu03_Beton", "Randabstand3"},
        {"calculated c11 leg", 3, 4, "Menu06_Rbewehrung", "minSchenkelLgQ"},
    };
    ProgramFolder folder;
    const fs::path file = folder.path / "legs.qor";
    {
        Program p(folder.path);
        for (const Case& c : cases) {
            p.addPosition(c.name);
            p.fold(4);
            p.app->window<TForm04_Bewehrung>().get<ui::RadioButton>("RB_Normal").click();
            if (c.kind == 0) {
                p.fold(5);
                Program::tick(p.app->window<TForm05_Zulagebewehrung>().get<ui::CheckBox>("ChB_Zbewehrung"),
                              true);
            } else {
                p.fold(3);
                Program::tick(p.concrete().get<ui::CheckBox>("ChB_Randabstand" + std::to_string(c.edge)),
                              true);
                p.fold(6);
                Program::choose(p.edge().get<ui::ComboBox>("CB_RandBewehrung"), c.kind);
            }
            p.fold(7);
            p.typeLoad(1, c.kind == 0 ? std::vector<std::string>{"1000000", "0", "0"}
                                      : std::vector<std::string>{"0", "1000000", "0"});
            Shown shown;
            ASSERT_TRUE(p.calculate(shown)) << c.name;
        }
        p.saveAs(file);
        p.quit();
    }
    {
        db::Database d(file.string(), db::OpenMode::ReadOnly);
        for (const Case& c : cases) {
            db::Row r;
            ASSERT_TRUE(d.queryOne(db::Sql::composed(std::string("SELECT ") + c.column + " FROM " + c.table +
                                                     " WHERE PositionNames = :p"),
                                   {{"p", std::string(c.name)}}, r));
            EXPECT_GT(r.real(c.column), 999999.0) << c.name;
        }
    }
    Program p(folder.path, {file.string()});
    EXPECT_TRUE(p.host.exceptions.empty()) << p.host.exceptions.front();
    EXPECT_EQ(p.app->session().projectFilePath, file.string());
}

} // namespace
} // namespace written_files_reopen_tests

namespace written_files_reopen_tests {
namespace {

// A bracket's derived sliding range (the box unticked) is the one of the profile in hand: a step that
// takes up another profile by the way (stainless steel, whose list with Plus holds only 40/25; the
// fatigue box; double-serrated bolts) shows and keeps that profile's range, as the position opened
// again shows it. Each step in a position of its own, on 49/30 in variant 1 on a 1000 mm channel.
TEST(WrittenFilesReopenTest, ABracketsSlidingRangeFollowsAProfileTakenUpByTheWay) {
    struct Case {
        const char* name;
        std::function<void(Program&)> step;
    };
    const Case cases[] = {
        {"stainless with Plus",
         [](Program& p) {
             Program::tick(p.channel().get<ui::CheckBox>("ChB_VIRN_Plus"), true);
             Program::choose(p.channel().get<ui::ComboBox>("CB_Schienenprofil"), 9);
             Program::choose(p.channel().get<ui::ComboBox>("CB_Material"), 1);
         }},
        {"fatigue",
         [](Program& p) {
             p.fold(7);
             Program::tick(p.loads().get<ui::CheckBox>("ChB_Dynam"), true);
         }},
        {"double-serrated bolts", [](Program& p) { p.tickDoubleSerratedBolts(); }},
    };
    ProgramFolder folder;
    const fs::path file = folder.path / "ranges.qor";
    const auto range = [](Program& p) {
        const Document& m = p.m();
        return "profile " + std::to_string(m.input.profileIndex) + ", range shown " +
               p.app->window<TForm09_1_Konsolenabmessungen>().get<ui::Edit>("E_Kon_Dx").text() +
               ", in force " + std::to_string(m.input.bracketOffsetDx);
    };
    std::vector<std::string> before;
    {
        Program p(folder.path);
        for (const Case& c : cases) {
            p.addPosition(c.name);
            p.switchVariant(1);
            p.fold(2);
            Program::choose(p.channel().get<ui::ComboBox>("CB_TypLange"), 1);
            p.enter(p.channel().get<ui::Edit>("E_Lange"), "1000");
            Program::choose(p.channel().get<ui::ComboBox>("CB_Schienenprofil"), 5);
            const int profile = p.m().input.profileIndex;
            c.step(p);
            EXPECT_NE(p.m().input.profileIndex, profile) << c.name << ": no profile taken up";
            before.push_back(range(p));
        }
        p.saveAs(file);
        p.quit();
    }
    Program p(folder.path, {file.string()});
    ASSERT_TRUE(p.host.exceptions.empty()) << p.host.exceptions.front();
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        ASSERT_EQ(shownAdded(p, i), cases[i].name);
        EXPECT_EQ(range(p), before[i]);
    }
}

} // namespace
} // namespace written_files_reopen_tests

namespace written_files_reopen_tests {
namespace {

// The slotted hole's serrated washer lengthens the bolt while the box is ticked; cleared again, the
// bolt is as long as before, as the position opened again derives it (without a bracket and in each
// bracket variant; the box takes the focus into the washer's edit, which commits when it leaves).
TEST(WrittenFilesReopenTest, ASlottedHoleTickedAndClearedLeavesTheBoltAsLongAsBefore) {
    ProgramFolder folder;
    const fs::path file = folder.path / "slotted.qor";
    std::vector<float> lengths;
    {
        Program p(folder.path);
        for (int variant = 0; variant <= 3; ++variant) {
            SCOPED_TRACE(variant);
            p.addPosition("variant " + std::to_string(variant));
            if (variant > 0) p.switchVariant(variant);
            p.fold(2);
            const float before = p.m().input.boltLength;
            ui::CheckBox& slotted = p.channel().get<ui::CheckBox>("ChB_Langloch");
            slotted.click();
            p.main().get<ui::Edit>("E_FocusAus").setFocus();
            EXPECT_GT(p.m().input.boltLength, before) << "the washer did not lengthen the bolt";
            slotted.click();
            p.main().get<ui::Edit>("E_FocusAus").setFocus();
            EXPECT_EQ(p.m().input.boltLength, before);
            lengths.push_back(p.m().input.boltLength);
        }
        p.saveAs(file);
        p.quit();
    }
    Program p(folder.path, {file.string()});
    for (int variant = 0; variant <= 3; ++variant) {
        SCOPED_TRACE(variant);
        ASSERT_EQ(shownAdded(p, static_cast<size_t>(variant)), "variant " + std::to_string(variant));
        EXPECT_EQ(p.m().input.boltLength, lengths[static_cast<size_t>(variant)]);
    }
}

// A position whose grid holds fewer loads than the position shown before it holds, beyond its rows,
// what a fresh program holds there: no load of the other position stays behind in the document.
// Position 1 takes a second load on the grid (halfway to the right end: 100 + (150 - 25 - 100) / 2 =
// 112.5, shown 113); P2 keeps its single load, and a pair chosen there makes load 2 one of its
// loads. Opened again, P2 holds the same input in every load slot the pair uses.
TEST(WrittenFilesReopenTest, APositionWithFewerLoadsHoldsNoLoadOfThePositionShownBefore) {
    ProgramFolder folder;
    const fs::path file = folder.path / "fewer-loads.qor";
    std::string before;
    {
        Program p(folder.path);
        p.addPosition("P2");
        p.addPosition("P3");
        p.switchTo(1);
        p.fold(7);
        Program::choose(p.loads().get<ui::ComboBox>("CB_Lasttyp"), 3); // arbitrary loads
        p.loads().get<ui::Button>("BitBtn_Hinzufugen").click();
        ASSERT_EQ(p.m().input.gridLoadX[2], 113.0f);
        p.removePosition(2);
        ASSERT_EQ(p.tree().currentName(), "P3");
        EXPECT_EQ(p.m().input.gridLoadX[2], 0.0f) << "position 1's second load stayed behind";
        Program::choose(p.loads().get<ui::ComboBox>("CB_Lasttyp"), 1); // a pair
        before = inputMembers(p.m());
        p.saveAs(file);
        p.quit();
    }
    Program p(folder.path, {file.string()});
    p.switchTo(2);
    ASSERT_EQ(p.tree().currentName(), "P3");
    EXPECT_EQ(inputMembers(p.m()), before);
}

// The general bracket chosen again after "Keine Konsole" brings back its own bolts as the loads on
// the channel, and its sliding range is worked out from them: with the bolts at x = 50 and 150 on
// the 150 mm channel (end distance 25) the group leaves no travel, 0, where the single load of the
// position without a bracket had (150 - 2 * 25) / 2 = 50. Opened again, the position shows the same.
TEST(WrittenFilesReopenTest, AGeneralBracketChosenAgainTakesTheSlidingRangeOfItsOwnBolts) {
    ProgramFolder folder;
    const fs::path file = folder.path / "general-bracket.qor";
    const auto range = [](Program& p) {
        return std::to_string(p.m().input.bracketOffsetDx) + " shown " +
               p.app->window<TForm09_3_Konsolenabmessungen>().get<ui::Edit>("E_3_Kon_Dx").text();
    };
    std::string before;
    {
        Program p(folder.path);
        p.switchVariant(3);
        before = range(p);
        p.switchVariant(0);
        p.switchVariant(3);
        EXPECT_EQ(range(p), before);
        p.saveAs(file);
        p.quit();
    }
    Program p(folder.path, {file.string()});
    EXPECT_EQ(range(p), before);
}

} // namespace
} // namespace written_files_reopen_tests
