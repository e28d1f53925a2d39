// What the loads panel shows and the design counts is what a file gives back: the fatigue cycles, a
// displacement range the panel shortened to a half millimetre, values typed with more decimals than
// their edits show, and the loads a bracket leaves on the channel.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProgramRun.h"
#include "panels/Form_09_Konsolenabmessungen.h"
#include "panels/Form_10_KonsolenBelastung.h"
#include "platform/db/Database.h"

namespace loads_stored_as_designed_tests {

using program_run::ProgramFolder;
namespace fs = std::filesystem;

namespace {

// Save as, the program closed, the file opened in a fresh program of the same folder.
std::unique_ptr<program_run::Program> reopened(program_run::Program& p, ProgramFolder& folder,
                                               const char* name) {
    const fs::path file = folder.path / "Projects" / name;
    p.saveAs(file);
    p.quit();
    return std::make_unique<program_run::Program>(folder.path, std::vector<std::string>{file.string()});
}

} // namespace

// The cycles typed are the cycles stored: a count the edit shows with six significant digits
// ("1.5913E6") comes back as typed, not as the text shown.
TEST(LoadsStoredAsDesigned, FatigueCyclesComeBackAsTyped) {
    for (const char* typed : {"1591299", "2000000", "999999", "12345678", "1000"}) {
        SCOPED_TRACE(typed);
        ProgramFolder folder;
        program_run::Program p(folder.path);
        p.fold(7);
        program_run::Program::tick(p.loads().get<ui::CheckBox>("ChB_Dynam"), true);
        p.enter(p.loads().get<ui::Edit>("E_Lastwechselzahl"), typed);
        const int32_t cycles = p.m().input.fatigueCycles;
        ASSERT_EQ(cycles, std::stoi(typed));
        const std::string shown = p.loads().get<ui::Edit>("E_Lastwechselzahl").text();
        auto q = reopened(p, folder, "Cycles.qor");
        EXPECT_EQ(q->m().input.fatigueCycles, cycles);
        EXPECT_EQ(q->loads().get<ui::Edit>("E_Lastwechselzahl").text(), shown);
    }
}

// A range the panel's shortening left at a half millimetre (or below zero) is the one designed;
// the edit shows it whole. The file gives back the range designed, shown as before.
TEST(LoadsStoredAsDesigned, AShortenedRangeComesBackAsDesigned) {
    for (float range : {282.5f, -24.5f, 49.95f, 40.0f}) {
        SCOPED_TRACE(range);
        ProgramFolder folder;
        program_run::Program p(folder.path);
        const auto slot = static_cast<size_t>(p.m().input.profileIndex);
        // as the panel's shortening writes the slot of the profile in hand, and shows it
        p.m().input.displacementRangePerProfile[slot] = range;
        p.loads().ShowDisplacementRange();
        const std::string shown = p.loads().get<ui::Edit>("E_VerschibDef").text();
        auto q = reopened(p, folder, "Range.qor");
        ASSERT_EQ(q->m().input.profileIndex, static_cast<int32_t>(slot));
        EXPECT_EQ(q->m().input.displacementRangePerProfile[slot], range);
        EXPECT_EQ(q->loads().get<ui::Edit>("E_VerschibDef").text(), shown);
    }
}

// The loads of a file stored in German (one load, and two arbitrary loads), opened in each other
// language: the grid names its rows in the language shown, as it names them after a language
// switch, and the next store writes those names. A switch back to German names them in German.
TEST(LoadsStoredAsDesigned, TheLoadGridNamesItsRowsInTheLanguageShown) {
    for (int loads : {1, 2}) {
        ProgramFolder folder;
        const fs::path file = folder.path / "Projects" / "Names.qor";
        {
            program_run::Program p(folder.path);
            p.switchLanguage(0);
            if (loads == 2) {
                p.fold(7);
                program_run::Program::choose(p.loads().get<ui::ComboBox>("CB_Lasttyp"), 3);
                p.loads().get<ui::Button>("BitBtn_Hinzufugen").click();
            }
            p.saveAs(file);
            p.quit();
        }
        for (int language : {1, 2, 3}) {
            SCOPED_TRACE(std::to_string(loads) + " loads, language " + std::to_string(language));
            program_run::Program q(folder.path);
            q.switchLanguage(language);
            q.host.fileAnswers.push_back(file.string());
            q.host.messageAnswers.push_back(ui::ModalResult::No); // the project shown is not saved
            q.main().get<ui::SpeedButton>("SpBtn_PrjOpen").click();
            const std::string prefix = q.loads().loadNamePrefix;
            const auto& grid = q.loads().get<ui::StringGrid>("StrGrid");
            ASSERT_EQ(q.loads().loadRows(), loads);
            for (int j = 1; j <= loads; ++j)
                EXPECT_EQ(grid.cell(0, j), prefix + std::to_string(j));
            const fs::path copy = folder.path / "Projects" / ("Names" + std::to_string(language) + ".qor");
            q.saveAs(copy);
            db::Database d(copy.string(), db::OpenMode::ReadOnly);
            const auto rows =
                d.query(db::Sql::composed("SELECT LastNames FROM Menu07_LastGrid ORDER BY rowid"));
            ASSERT_EQ(rows.size(), static_cast<size_t>(loads));
            for (int j = 1; j <= loads; ++j)
                EXPECT_EQ(rows[static_cast<size_t>(j - 1)].text("LastNames"), prefix + std::to_string(j));
            q.switchLanguage(0);
            EXPECT_EQ(grid.cell(0, loads), q.loads().loadNamePrefix + std::to_string(loads));
            q.quit();
        }
    }
}

} // namespace loads_stored_as_designed_tests

namespace loads_stored_as_designed_tests {

// Removing another position keeps the shown one's loads: the panels' reset before the shown
// position loads again stores nothing, so the shown position opens with the rows it had. Cases: the
// shown position with two loads of its own (arbitrary, design or characteristic input) and a
// position with one load above it removed.
TEST(LoadsStoredAsDesigned, RemovingAnotherPositionKeepsTheShownPositionsLoads) {
    for (const bool characteristic : {false, true}) {
        SCOPED_TRACE(characteristic);
        ProgramFolder folder;
        program_run::Program p(folder.path);
        p.addPosition("P2");
        p.fold(7);
        program_run::Program::choose(p.loads().get<ui::ComboBox>("CB_Lasttyp"), 3);
        if (characteristic) p.loads().get<ui::CheckBox>("ChB_Bemes").click();
        p.loads().get<ui::Button>("BitBtn_Hinzufugen").click();
        ASSERT_EQ(p.m().input.loadCount, 2);
        // the loads as the shown position holds them
        auto shownLoads = [&p] {
            const std::string all = program_run::shownInput(p);
            const size_t from = all.find(" | loads");
            return all.substr(from, all.find(" | profile") - from);
        };
        const std::string loads = shownLoads();
        p.host.messages.clear();
        p.removePosition(1);
        for (const auto& m : p.host.messages)
            ADD_FAILURE() << m.text;
        ASSERT_TRUE(p.host.exceptions.empty()) << p.host.exceptions.front();
        EXPECT_EQ(p.tree().positionCount(), 1);
        EXPECT_EQ(p.tree().currentName(), "P2");
        EXPECT_EQ(shownLoads(), loads);
        db::Database d((folder.path / "Projects" / "Project.qor1").string(), db::OpenMode::ReadOnly);
        EXPECT_EQ(
            d.query(db::Sql::composed("SELECT LastNames FROM Menu07_LastGrid WHERE PositionNames = 'P2'"))
                .size(),
            2u);
    }
}

} // namespace loads_stored_as_designed_tests

namespace loads_stored_as_designed_tests {

// A value typed with more decimals than its edit shows is designed as the edit shows it, and the
// file gives that value back: the load spacing with one decimal (as a stored position shows it),
// the partial factors and the fatigue load range with two.
TEST(LoadsStoredAsDesigned, ATypedValueIsDesignedAsItsEditShowsIt) {
    struct Case {
        const char* edit;
        const char* typed;
        const char* shown;
        float ProjectInput::*member;
        float designed; // the shown text read back
    };
    // The edit shows the typed number with its decimals: 12.75 and 1.125 are exact in binary and
    // round half away from zero (12.8, 1.13); 1.355 reads 1.35499999999999998 (1.35), 1.505 reads
    // 1.50499999999999989 (1.50), 2.345 reads 2.34500000000000020 (2.35). A float member holding the
    // typed 1.355 (1.35500002) would be stored as "1.36".
    const Case cases[] = {
        {"E_Lastabst", "12.75", "12.8", &ProjectInput::loadSpacing, 12.8f},
        {"E_Lastabst", "100", "100.0", &ProjectInput::loadSpacing, 100.0f},
        {"E_WertYG", "1.355", "1.35", &ProjectInput::gammaG, 1.35f},
        {"E_WertYQ", "1.505", "1.50", &ProjectInput::gammaQ, 1.5f},
        {"E_WertYFatf", "1.125", "1.13", &ProjectInput::gammaFFat, 1.13f},
        {"E_Lastschwingbreite", "2.345", "2.35", &ProjectInput::fatigueLoadRange, 2.35f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.edit) + " " + c.typed);
        ProgramFolder folder;
        program_run::Program p(folder.path);
        p.fold(7);
        // a load pair opens the spacing, characteristic input the factors, the fatigue box its edits
        program_run::Program::choose(p.loads().get<ui::ComboBox>("CB_Lasttyp"), 1);
        p.loads().get<ui::CheckBox>("ChB_Bemes").click();
        program_run::Program::tick(p.loads().get<ui::CheckBox>("ChB_Dynam"), true);
        ui::Edit& edit = p.loads().get<ui::Edit>(c.edit);
        ASSERT_TRUE(edit.enabled());
        p.enter(edit, c.typed);
        EXPECT_EQ(edit.text(), c.shown);
        EXPECT_EQ(p.m().input.*c.member, c.designed);
        auto q = reopened(p, folder, "Typed.qor");
        EXPECT_EQ(q->m().input.*c.member, c.designed);
        EXPECT_EQ(q->loads().get<ui::Edit>(c.edit).text(), c.shown);
    }
}

// The spacing the popup item fits between the end distances is designed as the edit shows it, with
// one decimal: four regular loads on the fresh 150 mm channel (end distance 25) are spaced
// (150 - 2 x 25) / (4 - 1) = 33.33 mm, shown "33.3".
TEST(LoadsStoredAsDesigned, TheFittedSpacingIsDesignedAsShown) {
    ProgramFolder folder;
    program_run::Program p(folder.path);
    p.fold(7);
    program_run::Program::choose(p.loads().get<ui::ComboBox>("CB_Lasttyp"), 2);
    p.enter(p.loads().get<ui::Edit>("E_AnzahlLast"), "4");
    p.enter(p.loads().get<ui::Edit>("E_Lastabst"), "400");
    ASSERT_EQ(p.m().input.channelLength, 150.0f);
    p.loads().get<ui::MenuItem>("Anpassen1").click();
    EXPECT_EQ(p.loads().get<ui::Edit>("E_Lastabst").text(), "33.3");
    EXPECT_EQ(p.m().input.loadSpacing, 33.3f);
    auto q = reopened(p, folder, "Fitted.qor");
    EXPECT_EQ(q->m().input.loadSpacing, 33.3f);
    EXPECT_EQ(q->loads().get<ui::Edit>("E_Lastabst").text(), "33.3");
}

// A load with more than six significant digits (10710.15 kN) is stored and shown after Open with its
// two decimals, as the grid showed it when it was typed: the file designs what the running program did.
TEST(LoadsStoredAsDesigned, ALoadOfMoreThanSixDigitsComesBackAsTheGridShowedIt) {
    ProgramFolder folder;
    program_run::Program p(folder.path);
    p.fold(7);
    p.typeLoad(1, {"10710.15", "-1234.56", "0.75"});
    const auto& grid = p.loads().get<ui::StringGrid>("StrGrid");
    ASSERT_EQ(grid.cell(1, 1), "10710.15");
    ASSERT_EQ(grid.cell(2, 1), "-1234.56");
    const ProjectInput held = p.m().input;
    auto q = reopened(p, folder, "Large.qor");
    const auto& shown = q->loads().get<ui::StringGrid>("StrGrid");
    EXPECT_EQ(shown.cell(1, 1), "10710.15");
    EXPECT_EQ(shown.cell(2, 1), "-1234.56");
    const auto pi = static_cast<size_t>(held.profileIndex);
    EXPECT_EQ(q->m().input.loadNEdPerProfile[pi][1], held.loadNEdPerProfile[pi][1]);
    EXPECT_EQ(q->m().input.loadVyEd[1], held.loadVyEd[1]);
}

// After the bracket is taken away, the single load carries bracket bolt 1's loads of the last
// analysis as the grid shows them, and a file gives them back so: the general bracket 5 mm below
// the bolt line (a_r2 = -5) with V_x,d = 1.5 kN leaves bolt 1 a V_y,d with more decimals than the
// grid's two.
TEST(LoadsStoredAsDesigned, TheLoadsABracketLeavesAreDesignedAsTheGridShowsThem) {
    ProgramFolder folder;
    program_run::Program p(folder.path);
    p.switchVariant(3);
    p.enter(p.app->window<TForm09_3_Konsolenabmessungen>().get<ui::Edit>("E_3_KonAr2"), "-5");
    p.enter(p.app->window<TForm10_3_KonsolenBelastung>().get<ui::Edit>("E_3_KonVxd"), "1.5");
    p.switchVariant(0);
    const auto& grid = p.loads().get<ui::StringGrid>("StrGrid");
    const ProjectInput& in = p.m().input;
    const auto shown = [&grid](int col) { return std::stof(grid.cell(col, 1)); };
    EXPECT_NE(in.loadVyEd[1], 0.0f);
    EXPECT_EQ(in.loadVyEd[1], shown(2)) << grid.cell(2, 1);
    EXPECT_EQ(in.loadVxEd[1], shown(3)) << grid.cell(3, 1);
    EXPECT_EQ(in.loadNEdPerProfile[static_cast<size_t>(in.profileIndex)][1], shown(1)) << grid.cell(1, 1);
    const ProjectInput held = in;
    auto q = reopened(p, folder, "Bracket.qor");
    EXPECT_EQ(q->m().input.loadVyEd[1], held.loadVyEd[1]);
    EXPECT_EQ(q->m().input.loadVxEd[1], held.loadVxEd[1]);
}

// A bracket load typed and not yet left is committed by Calculate; when the calculation is refused
// (welded edge reinforcement under a bracket is an input error), the bolts still carry the typed
// load, as the file opened in a fresh program gives them: V_y,d = -5 kN shared by the two bolts of
// bracket variant 2, -2.5 kN each.
TEST(LoadsStoredAsDesigned, ARefusedCalculationLeavesTheBoltsWithTheTypedBracketLoad) {
    ProgramFolder folder;
    program_run::Program p(folder.path);
    p.switchVariant(2);
    p.fold(6);
    program_run::Program::choose(p.edge().get<ui::ComboBox>("CB_RandBewehrung"), 4);
    ui::Edit& vy = p.app->window<TForm10_2_KonsolenBelastung>().get<ui::Edit>("E_2_KonVyd");
    vy.setFocus();
    vy.setText("-5");
    p.host.messageAnswers.push_back(ui::ModalResult::Ok);
    p.main().get<ui::SpeedButton>("SpBtn_Calc").click();
    ASSERT_FALSE(p.host.messages.empty());
    EXPECT_EQ(p.host.messages.back().text, p.app->texts().text(kMainWindow, "msgRemoveErrors"));
    const ProjectInput& in = p.m().input;
    ASSERT_EQ(in.bracketBoltCount, 2);
    EXPECT_FLOAT_EQ(in.loadVyEd[1], -2.5f);
    EXPECT_FLOAT_EQ(in.loadVyEd[2], -2.5f);
    auto q = reopened(p, folder, "Refused.qor");
    EXPECT_FLOAT_EQ(q->m().input.loadVyEd[1], -2.5f);
    EXPECT_FLOAT_EQ(q->m().input.loadVyEd[2], -2.5f);
}

// Design loads the characteristic input formed are designed, once the box turns to design input, as
// the grid shows them with two decimals, and a file gives them back so. gamma_G = 1.35 and
// gamma_Q = 1.5, the fresh load 1 N_g 3, N_q 4, V_y,g 3, V_y,q 4, V_x 0:
// - N_g 1.01: 1.01 x 1.35 + 4 x 1.5 = 7.3635 ("7.36");
// - V_y,q 0.35: 3 x 1.35 + 0.35 x 1.5 = 4.575 (the float sum 4.57500029, "4.58");
// - V_x,g 3.5: 3.5 x 1.35 = 4.725 (4.7249999, "4.72"), also for a load pair, whose load 2 is a copy of
//   load 1;
// - two arbitrary loads, the added one with V_x,q 0.07: 0.07 x 1.5 = 0.105 (0.105000004, "0.11").
TEST(LoadsStoredAsDesigned, FormedDesignLoadsAreDesignedAsTheGridShowsThem) {
    struct Case {
        int loadType; // item of the load-type list: 0 single load, 1 load pair, 3 arbitrary loads
        int row;
        int column; // the characteristic column typed
        const char* typed;
        PerLoad ProjectInput::*member; // null: N of every profile
        int shownColumn;
        float designed;
    };
    const Case cases[] = {
        {0, 1, 5, "1.01", nullptr, 1, 7.36f},
        {0, 1, 8, "0.35", &ProjectInput::loadVyEd, 2, 4.58f},
        {0, 1, 9, "3.5", &ProjectInput::loadVxEd, 3, 4.72f},
        {1, 1, 9, "3.5", &ProjectInput::loadVxEd, 3, 4.72f},
        {3, 2, 10, "0.07", &ProjectInput::loadVxEd, 3, 0.11f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("load type " + std::to_string(c.loadType) + ", " + c.typed + " in column " +
                     std::to_string(c.column) + ", row " + std::to_string(c.row));
        ProgramFolder folder;
        program_run::Program p(folder.path);
        p.fold(7);
        program_run::Program::choose(p.loads().get<ui::ComboBox>("CB_Lasttyp"), c.loadType);
        if (c.loadType == 3) p.loads().get<ui::Button>("BitBtn_Hinzufugen").click();
        ui::CheckBox& design = p.loads().get<ui::CheckBox>("ChB_Bemes");
        design.click();
        ASSERT_FALSE(design.checked());
        p.typeCell(c.column, c.row, c.typed);
        design.click();
        ASSERT_TRUE(design.checked());
        const ProjectInput& in = p.m().input;
        // the loads that carry the typed one: the row's, and a pair's both
        const int last = c.loadType == 1 ? 2 : c.row;
        ASSERT_EQ(in.loadCount, std::max(last, c.loadType == 3 ? 2 : 1));
        const auto designed = [&c](const ProjectInput& input, size_t j) {
            return c.member ? (input.*c.member)[j]
                            : input.loadNEdPerProfile[static_cast<size_t>(input.profileIndex)][j];
        };
        const auto& grid = p.loads().get<ui::StringGrid>("StrGrid");
        EXPECT_EQ(std::stof(grid.cell(c.shownColumn, c.row)), c.designed);
        for (int j = c.row; j <= last; ++j) {
            const auto jj = static_cast<size_t>(j);
            EXPECT_EQ(designed(in, jj), c.designed) << "load " << j;
            if (!c.member) {
                for (size_t k = 1; k <= 10; ++k)
                    EXPECT_EQ(in.loadNEdPerProfile[k][jj], c.designed) << "load " << j << ", profile " << k;
            }
        }
        auto q = reopened(p, folder, "Formed.qor");
        for (int j = c.row; j <= last; ++j)
            EXPECT_EQ(designed(q->m().input, static_cast<size_t>(j)), c.designed)
                << "load " << j << ", opened";
    }
}

} // namespace loads_stored_as_designed_tests
