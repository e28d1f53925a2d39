// The program is stopped (SIGKILL) at each named step of a file write in a child process; the next
// start and the next Open then find the old or the new state, never a mix, the working copy's work
// is recovered, and the next save leaves no journal and no temporary file behind.
#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>

#include <algorithm>
#include <functional>
#include <set>

#include "ProgramInFolder.h"
#include "model/Document.h"
#include "platform/db/Database.h"
#include "storage/ChildProcesses.h"
#include "storage/CrashPoints.h"
#include "storage/Form_01_Projektdaten.h"
#include "storage/Form_01_Projektverwaltung.h"
#include "storage/PositionDialogs.h"
#include "storage/ProjectDatabase.h"

namespace {

namespace fs = std::filesystem;

// What a file holds that the cases change: the positions in order, the project data's member
// ("Bauteil") and title ("Bauvorhaben"), and whether bracket variant 1's tables are there.
std::string stateOf(const std::string& file) {
    db::Database d(file, db::OpenMode::ReadOnly);
    std::string s;
    for (const db::Row& r : d.query("SELECT PositionNames FROM Menu01_Position ORDER BY rowid"))
        s += r.text("PositionNames") + ",";
    db::Row p;
    d.queryOne("SELECT Bauteil, Bauvorhaben FROM Menu01_Projektverwaltung", {}, p);
    s += "|" + p.text("Bauteil") + "|" + p.text("Bauvorhaben");
    if (d.hasTable("Menu09_1_Konsolenabmessungen")) s += "|bracket";
    return s;
}

// Per position, the double-serrated option of its options row and the fixture of its channel row,
// which the options window's close writes together.
std::string optionsAndChannelOf(const std::string& file) {
    db::Database d(file, db::OpenMode::ReadOnly);
    std::string s;
    for (const db::Row& r : d.query("SELECT o.PositionNames AS n, o.DoppelkerbzahnschraubenEnable AS ds, "
                                    "c.Anbauteildicke AS t FROM Menu_Options o JOIN Menu02_Schieneschraube c "
                                    "ON o.PositionNames = c.PositionNames ORDER BY o.PositionNames"))
        s += r.text("n") + ":" + r.text("ds") + ":" + r.text("t") + ",";
    return s;
}

// What a write of the file leaves when it is cut off: its journal, its temporary file and that
// file's journal; the ones still there.
std::vector<std::string> leftoversOf(const std::string& file) {
    std::vector<std::string> found;
    for (const std::string& name : {file + "-journal", file + "-saving", file + "-saving-journal"})
        if (fs::exists(name)) found.push_back(name);
    return found;
}

// Files left beside the projects that must not stay: journals and temporary files of writes.
std::vector<std::string> leftovers(const fs::path& folder) {
    std::vector<std::string> found;
    for (const auto& e : fs::recursive_directory_iterator(folder)) {
        const std::string name = e.path().filename().string();
        if (name.find("-journal") != std::string::npos || name.find("-saving") != std::string::npos)
            found.push_back(name);
    }
    return found;
}

enum class Scenario {
    StoreInFile,
    StoreInCopyRenamedIn,
    StoreInWorkingCopy,
    SaveAs,
    PanelRows,
    OptionsAndChannelRows,
    AddPosition,
    RenamePosition,
    RemovePosition,
    VariantRows,
    ProjectData,
    StartUp,
    NewProject,
};

struct CrashCase {
    const char* name;
    const char* step;
    Scenario scenario;
};

const CrashCase kCases[] = {
    {"store_row_written", "store: row written", Scenario::StoreInFile},
    {"store_commit", "store: commit", Scenario::StoreInFile},
    {"renamed_in_copy_store_row_written", "store: row written", Scenario::StoreInCopyRenamedIn},
    {"renamed_in_copy_store_commit", "store: commit", Scenario::StoreInCopyRenamedIn},
    {"working_copy_store_row_written", "store: row written", Scenario::StoreInWorkingCopy},
    {"working_copy_store_commit", "store: commit", Scenario::StoreInWorkingCopy},
    {"save_as_created", "created", Scenario::SaveAs},
    {"save_as_rows_row_written", "save as rows: row written", Scenario::SaveAs},
    {"save_as_rows_commit", "save as rows: commit", Scenario::SaveAs},
    {"save_as_written", "written", Scenario::SaveAs},
    {"save_as_synced", "synced", Scenario::SaveAs},
    {"save_as_journal_settled", "journal settled", Scenario::SaveAs},
    {"save_as_renamed", "renamed", Scenario::SaveAs},
    {"panel_rows_row_written", "panel rows: row written", Scenario::PanelRows},
    {"panel_rows_commit", "panel rows: commit", Scenario::PanelRows},
    {"options_and_channel_rows_row_written", "panel rows: row written", Scenario::OptionsAndChannelRows},
    {"options_and_channel_rows_commit", "panel rows: commit", Scenario::OptionsAndChannelRows},
    {"add_position_row_written", "add position: row written", Scenario::AddPosition},
    {"add_position_commit", "add position: commit", Scenario::AddPosition},
    {"rename_position_row_written", "rename position: row written", Scenario::RenamePosition},
    {"rename_position_commit", "rename position: commit", Scenario::RenamePosition},
    {"remove_position_row_written", "remove position: row written", Scenario::RemovePosition},
    {"remove_position_commit", "remove position: commit", Scenario::RemovePosition},
    {"variant_rows_row_written", "variant rows: row written", Scenario::VariantRows},
    {"variant_rows_commit", "variant rows: commit", Scenario::VariantRows},
    {"project_data_row_written", "project data: row written", Scenario::ProjectData},
    {"project_data_commit", "project data: commit", Scenario::ProjectData},
    {"start_up_tables_row_written", "tables: row written", Scenario::StartUp},
    {"start_up_working_copy_synced", "synced", Scenario::StartUp},
    {"start_up_rows_row_written", "start-up rows: row written", Scenario::StartUp},
    {"start_up_rows_commit", "start-up rows: commit", Scenario::StartUp},
    {"new_rows_row_written", "new rows: row written", Scenario::NewProject},
    {"new_rows_commit", "new rows: commit", Scenario::NewProject},
    {"new_synced", "synced", Scenario::NewProject},
    {"new_renamed", "renamed", Scenario::NewProject},
};

void PrintTo(const CrashCase& c, std::ostream* os) {
    *os << c.name << " (killed at \"" << c.step << "\")";
}

class storage_crash_point : public ::testing::TestWithParam<CrashCase> {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() /
                 ("qorvane_crash_" + std::to_string(::getpid()) + "_" + GetParam().name);
        fs::remove_all(folder);
        fs::create_directories(folder / "Projects");
        projects = folder / "Projects";
    }
    void TearDown() override { fs::remove_all(folder); }
    std::string file(const char* name) const { return (folder / name).string(); }

    // The file opens in the program; its state is returned. A Save then leaves nothing of the
    // file's own writes behind (another file's leftovers are not its to remove).
    std::string openedState(const std::string& path) {
        Program p(folder, {path});
        EXPECT_TRUE(p.host.exceptions.empty()) << p.host.exceptions.front();
        EXPECT_EQ(p.app->session().projectFilePath, path);
        const std::string state = stateOf(path);
        p.click("SpBtn_Save");
        EXPECT_TRUE(p.host.exceptions.empty()) << p.host.exceptions.back();
        EXPECT_EQ(leftoversOf(path), std::vector<std::string>{});
        return state;
    }

    fs::path folder;
    fs::path projects;
};

TEST_P(storage_crash_point, OldOrNewStateAfterTheKill) {
    const CrashCase& c = GetParam();
    const std::string target = file("target.qor");
    const std::string other = file("other.qor");
    // The project every case starts from: three positions, its file target.qor.
    const auto prepare = [&](Program& p) {
        p.addPosition("B");
        p.addPosition("C");
        p.projectDataWindow().get<ui::Edit>("E_Bauvorhaben").setText("Hall 4");
        p.setPart("old");
        p.host.fileAnswers.push_back(target);
        p.click("SpBtn_SaveAs");
        ASSERT_TRUE(p.host.exceptions.empty());
    };
    const std::string three = " Position  1,B,C,|";
    std::set<std::string> allowed;

    switch (c.scenario) {
    case Scenario::StoreInFile:
    case Scenario::StoreInWorkingCopy: {
        const bool working = c.scenario == Scenario::StoreInWorkingCopy;
        ASSERT_TRUE(killedAt(c.step, [&](const auto& arm) {
            Program p(folder);
            if (working) {
                // never saved: the working copy is the live database
                p.addPosition("B");
                p.addPosition("C");
                p.projectDataWindow().get<ui::Edit>("E_Bauvorhaben").setText("Hall 4");
                p.setPart("old");
            } else {
                prepare(p);
            }
            p.projectDataWindow().get<ui::Edit>("E_Bauteil").setText("new");
            p.spillStoresEarly();
            arm();
            p.data().StoreCurrentPosition();
        }));
        if (working) {
            // The next start keeps the unsaved project and says where.
            Program next(folder);
            std::string recovered;
            for (const auto& e : fs::directory_iterator(projects))
                if (e.path().filename().string().rfind("Recovered-", 0) == 0) recovered = e.path().string();
            bool told = false;
            for (const auto& m : next.host.messages)
                told = told || (!recovered.empty() && m.text.find(recovered) != std::string::npos);
            EXPECT_TRUE(told);
            ASSERT_FALSE(recovered.empty());
            EXPECT_EQ(stateOf(recovered), three + "old|Hall 4");
            next.host.fileAnswers.push_back(file("saved.qor"));
            next.click("SpBtn_SaveAs");
            EXPECT_TRUE(next.host.exceptions.empty());
            EXPECT_EQ(leftovers(folder), std::vector<std::string>{});
            next.app.reset();
            EXPECT_EQ(openedState(recovered), three + "old|Hall 4");
            return;
        }
        allowed = {three + "old|Hall 4"};
        EXPECT_TRUE(allowed.count(openedState(target))) << openedState(target);
        return;
    }
    case Scenario::StoreInCopyRenamedIn: {
        // A sync client's copy of the file, with the same bytes, renamed over it: the store goes into
        // that file, its journal beside it; the file renamed away keeps the old state.
        const std::string away = file("away.qor");
        ASSERT_TRUE(killedAt(c.step, [&](const auto& arm) {
            Program p(folder);
            prepare(p);
            fs::create_hard_link(target, away);
            p.host.messages.clear();
            fs::copy_file(target, target + ".tmp");
            fs::rename(target + ".tmp", target);
            // taken as the program's own file, with no question
            if (p.data().liveFileReplaced() || !p.host.messages.empty()) _exit(5);
            p.projectDataWindow().get<ui::Edit>("E_Bauteil").setText("new");
            p.spillStoresEarly();
            arm();
            p.data().StoreCurrentPosition();
        }));
        // the store was cut off in the file under the name (its pages spilled into it before the
        // commit): its journal mends it at the next Open
        if (std::string_view(c.step) == "store: commit") {
            EXPECT_TRUE(fs::exists(target + "-journal"));
        }
        EXPECT_EQ(openedState(target), three + "old|Hall 4");
        EXPECT_EQ(stateOf(away), three + "old|Hall 4");
        EXPECT_FALSE(fs::exists(away + "-journal"));
        return;
    }
    case Scenario::SaveAs: {
        ASSERT_TRUE(killedAt(c.step, [&](const auto& arm) {
            // other.qor: an earlier project whose store was cut off (a hot journal beside it).
            if (fork() == 0) {
                Program p(folder);
                p.projectDataWindow().get<ui::Edit>("E_Bauvorhaben").setText("Hall 1");
                p.setPart("older");
                p.host.fileAnswers.push_back(other);
                p.click("SpBtn_SaveAs");
                p.projectDataWindow().get<ui::Edit>("E_Bauteil").setText("half stored");
                p.spillStoresEarly();
                storage::setCrashPointHook([](std::string_view s) {
                    if (s == "store: commit") raise(SIGKILL);
                });
                p.data().StoreCurrentPosition();
                _exit(0);
            }
            int status = 0;
            wait(&status);
            if (!fs::exists(other + "-journal")) _exit(4);
            Program p(folder);
            prepare(p);
            p.setPart("new");
            p.host.fileAnswers.push_back(other);
            arm();
            p.click("SpBtn_SaveAs");
        }));
        const std::string state = openedState(other);
        EXPECT_TRUE(state == " Position  1,|older|Hall 1" || state == three + "new|Hall 4") << state;
        EXPECT_EQ(openedState(target), three + "new|Hall 4");
        return;
    }
    case Scenario::PanelRows:
    case Scenario::AddPosition:
    case Scenario::RenamePosition:
    case Scenario::RemovePosition:
    case Scenario::VariantRows:
    case Scenario::ProjectData: {
        const Scenario s = c.scenario;
        ASSERT_TRUE(killedAt(c.step, [&](const auto& arm) {
            Program p(folder);
            prepare(p);
            switch (s) {
            case Scenario::PanelRows:
                arm();
                p.storage().RewriteMenu07_LastGridRows();
                break;
            case Scenario::AddPosition:
                arm();
                p.addPosition("D");
                break;
            case Scenario::RenamePosition:
                arm();
                p.data().RenamePosition("B", "B2", "2");
                break;
            case Scenario::RemovePosition:
                arm();
                p.data().DeletePositionRows("B");
                break;
            case Scenario::VariantRows:
                arm();
                p.app->services().bracketVariants->ApplyBracketVariant(1);
                break;
            default:
                p.projectDataWindow().get<ui::Edit>("E_Bauvorhaben").setText("Hall 5");
                arm();
                p.data().RewriteMenu01_ProjektverwaltungRow();
                break;
            }
        }));
        const std::string before = three + "old|Hall 4";
        allowed = {before};
        switch (s) {
        case Scenario::AddPosition:
            allowed.insert(" Position  1,B,C,D,|old|Hall 4");
            break;
        case Scenario::RenamePosition:
            allowed.insert(" Position  1,B2,C,|old|Hall 4");
            break;
        case Scenario::RemovePosition:
            allowed.insert(" Position  1,C,|old|Hall 4");
            break;
        case Scenario::VariantRows:
            allowed.insert(before + "|bracket");
            break;
        case Scenario::ProjectData:
            allowed.insert(three + "old|Hall 5");
            break;
        default:
            break;
        }
        const std::string state = openedState(target);
        EXPECT_TRUE(allowed.count(state)) << state;
        return;
    }
    case Scenario::OptionsAndChannelRows: {
        // The options row and the channel row of the shown position (C) are written as one: both
        // old or both new.
        ASSERT_TRUE(killedAt(c.step, [&](const auto& arm) {
            Program p(folder);
            prepare(p);
            p.app->model().input.doubleSerratedBolts = 1;
            p.app->model().input.fixtureThickness = 33;
            arm();
            p.storage().UpdateMenu_OptionsAndChannelRows();
        }));
        const std::string state = optionsAndChannelOf(target);
        const std::set<std::string> both = {" Position  1:false:10,B:false:10,C:false:10,",
                                            " Position  1:false:10,B:false:10,C:true:33,"};
        EXPECT_TRUE(both.count(state)) << state;
        EXPECT_EQ(openedState(target), three + "old|Hall 4");
        return;
    }
    case Scenario::StartUp: {
        ASSERT_TRUE(killedAt(c.step, [&](const auto& arm) {
            arm();
            Program p(folder);
        }));
        // The next start makes its working copy as if nothing had happened: nothing was entered.
        Program next(folder);
        EXPECT_TRUE(next.host.exceptions.empty());
        for (const auto& m : next.host.messages)
            EXPECT_EQ(m.text.find("Recovered-"), std::string::npos) << m.text;
        EXPECT_EQ(next.app->window<TForm01_Projektverwaltung>().positionCount(), 1);
        next.setPart("typed");
        next.host.fileAnswers.push_back(target);
        next.click("SpBtn_SaveAs");
        EXPECT_TRUE(next.host.exceptions.empty());
        EXPECT_EQ(leftovers(folder), std::vector<std::string>{});
        next.app.reset();
        EXPECT_EQ(openedState(target), " Position  1,|typed|");
        return;
    }
    case Scenario::NewProject: {
        ASSERT_TRUE(killedAt(c.step, [&](const auto& arm) {
            Program p(folder);
            prepare(p);
            p.host.fileAnswers.push_back(other);
            arm();
            p.click("SpBtn_PrjNew");
        }));
        // The new file is there complete, or not at all; the project before it is untouched.
        if (fs::exists(other)) {
            const std::string state = openedState(other);
            EXPECT_EQ(state.substr(0, state.find('|')), " Position  1,") << state;
        }
        EXPECT_EQ(openedState(target), three + "old|Hall 4");
        return;
    }
    }
}

INSTANTIATE_TEST_SUITE_P(, storage_crash_point, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<CrashCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
