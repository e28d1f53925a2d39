// Every message whose text has fill marks ("Die Datei %1 ist nicht vorhanden.") is shown by the
// running program in each of the four languages with its values filled in: the refusals of Open,
// every file problem the storage words, the working copy kept at a start, an unknown visual
// style, a DXF or PDF export that cannot write, a printer that cannot start, a load grid text that
// is no number, and the update window's failures. Each shown text is scanned
// for a mark left unfilled, and each row of the text tables that has a mark must have been seen
// filled in every language, so that a new message with a mark needs a place here.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ProgramInFolder.h"
#include "app/Form_00_Haupt.h"
#include "app/Form_Update.h"
#include "panels/Form_07_Belastung.h"
#include "platform/db/Database.h"
#include "platform/net/FtpTransfer.h"
#include "platform/net/ProcessLauncher.h"
#include "report/ReportWindow.h"
#include "storage/StorageTexts.h"
#include "support/LanguageWords.h"
#include "support/LocalUpdateServer.h"
#include "texts/InterfaceTexts.h"
#include "texts/LanguageRoutines.h"
#include "texts/TextTable.h"

namespace filled_messages {
namespace {

using testsupport::LocalUpdateServer;
using testsupport::patternBytes;
using testsupport::TempFolder;

std::string idOf(const TextRow& r) {
    return std::string(r.window) + "." + r.key;
}

// The rows of the text tables that hold a fill mark in some language.
std::vector<const TextRow*> rowsWithMarks() {
    std::vector<const TextRow*> out;
    for (auto rows : {interfaceTextRows(), addedInterfaceTextRows(), reportTextRows()})
        for (const TextRow& r : rows)
            for (const char* t : {r.de, r.en, r.zh, r.fr})
                if (t && t != kComposed && !language_words::unfilledMarks(t).empty()) {
                    out.push_back(&r);
                    break;
                }
    return out;
}

// The pieces of a row's text between its marks, without the blanks at their ends.
std::vector<std::string> piecesOf(const std::string& row) {
    std::vector<std::string> out;
    std::string piece;
    const auto keep = [&] {
        const size_t a = piece.find_first_not_of(' ');
        if (a != std::string::npos) out.push_back(piece.substr(a, piece.find_last_not_of(' ') - a + 1));
        piece.clear();
    };
    for (size_t i = 0; i < row.size(); ++i) {
        if (row[i] == '%' && i + 1 < row.size() && row[i + 1] >= '1' && row[i + 1] <= '9') {
            keep();
            ++i;
        } else {
            piece += row[i];
        }
    }
    keep();
    return out;
}

// Whether a shown text holds a row's text with values in place of its marks: every piece of the
// row, in the row's order.
bool madeFrom(const std::string& shown, const std::string& row) {
    size_t at = 0;
    for (const std::string& piece : piecesOf(row)) {
        at = shown.find(piece, at);
        if (at == std::string::npos) return false;
        at += piece.size();
    }
    return true;
}

// Records what the launcher is asked to start; the start fails while `starts` is false.
struct Launcher : net::ProcessLauncher {
    bool launch(const std::vector<std::string>&, std::string& error) override {
        if (!starts) error = "Permission denied";
        return starts;
    }
    bool starts = false;
};

// A PDF output whose file cannot be written, for the reason the system gives.
struct UnwritablePdf : printdoc::RecordingDocumentOutput {
    void exportPdf(const printdoc::PrintDocument&, const std::string&) override {
        throw std::runtime_error("No such file or directory");
    }
};

// A printer output whose printer cannot be started.
struct NoPrinter : printdoc::RecordingDocumentOutput {
    void print(const printdoc::PrintDocument&, const printdoc::PrintJob& job) override {
        throw printdoc::PrinterNotStarted(job.printerName.empty() ? "Drucker 2" : job.printerName, false);
    }
};

// The shown texts of one language, with the rows they were made from.
struct Seen {
    int language = 0;
    std::vector<const TextRow*> marked = rowsWithMarks();
    std::map<std::string, std::set<int>> shownIn; // row id -> languages it was seen filled in
    std::vector<std::string> unfilled;

    void take(const std::string& text, const std::string& how) {
        for (const std::string& mark : language_words::unfilledMarks(text))
            unfilled.push_back(how + " (language " + std::to_string(language) + "): " + mark + " left in \"" +
                               text + "\"");
        Language l;
        if (!languageFromIndex(language, l)) return;
        for (const TextRow* r : marked)
            if (const char* row = rowText(*r, l); row && row != kComposed && madeFrom(text, row))
                shownIn[idOf(*r)].insert(language);
    }
    // Every message box and exception box the host showed since the last call.
    void takeShown(ui::ScriptedHost& host, const std::string& how) {
        for (const auto& m : host.messages)
            take(m.text, how);
        for (const std::string& e : host.exceptions)
            take(e, how);
        host.messages.clear();
        host.exceptions.clear();
    }
};

std::string settingsIn(int language, const char* more = "") {
    return "[Language]\nLanguage=" + std::to_string(language) + "\n" + more;
}

TEST(FilledMessages, EveryMessageWithAFillMarkIsShownFilledInEveryLanguage) {
    TempFolder root("filled_messages");
    const fs::path folder = root.path() / "program";
    fs::create_directories(folder / "Projects");
    const std::string good = (root.path() / "good.qor").string();
    {
        Program p(folder);
        p.addPosition("B");
        p.host.fileAnswers.push_back(good);
        p.click("SpBtn_SaveAs");
        ASSERT_TRUE(p.host.exceptions.empty()) << p.host.exceptions.front();
    }
    // copies of the saved project, each changed by one statement
    const auto changed = [&](const std::string& name, const std::string& statement) {
        const std::string file = (root.path() / name).string();
        fs::copy_file(good, file, fs::copy_options::overwrite_existing);
        db::Database d(file, db::OpenMode::ReadWrite);
        d.execute(db::Sql::composed(statement));
        return file;
    };
    const auto raw = [&](const std::string& name, const std::string& bytes) {
        const std::string file = (root.path() / name).string();
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
        return file;
    };
    const std::string goodBytes = testsupport::readText(good);
    const std::vector<std::string> refused = {
        (root.path() / "missing.qor").string(),
        raw("text.qor", std::string(5000, 'x')),
        changed("newer.qor", "PRAGMA user_version=7"),
        raw("cut.qor", goodBytes.substr(0, goodBytes.size() / 2)),
        changed("notable.qor", "DROP TABLE Menu05_Zulagebewehrung"),
        changed("nocolumn.qor", "ALTER TABLE Menu01_Position DROP COLUMN PositionStuk"),
        changed("norow.qor", "DELETE FROM Menu03_Beton WHERE PositionNames = 'B'"),
        changed("nan.qor", "UPDATE Menu03_Beton SET BetonDicke = 'NaN' WHERE PositionNames = 'B'"),
        changed("novalue.qor", "UPDATE Menu01_Position SET KonBerJ = NULL WHERE PositionNames = 'B'"),
        changed("noload.qor", "DELETE FROM Menu07_LastGrid WHERE PositionNames = 'B'"),
        changed("manyloads.qor",
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 60) "
                "INSERT INTO Menu07_LastGrid SELECT g.* FROM Menu07_LastGrid g, n "
                "WHERE g.PositionNames = 'B'"),
        changed("projectdata.qor",
                "UPDATE Menu01_Projektverwaltung SET Bearbeiter = 'x' || hex(zeroblob(80))"),
    };
    const std::string locked = changed("locked.qor", "SELECT 1");

    Seen seen;
    for (int language = 0; language < 4; ++language) {
        SCOPED_TRACE(language);
        seen.language = language;
        std::ofstream(folder / "Qorvane.ini", std::ios::trunc) << settingsIn(language);
        Program p(folder);
        seen.takeShown(p.host, "start");

        // Open refused: the file named, the damage placed, the engine's words on a details line
        for (const std::string& file : refused) {
            EXPECT_FALSE(p.data().OpenProjectFile(file));
            EXPECT_EQ(p.host.exceptions.size(), 1u) << file;
            seen.takeShown(p.host, "Open of " + file);
        }
        {
            db::Database holder(locked, db::OpenMode::ReadWrite);
            holder.execute("BEGIN EXCLUSIVE");
            EXPECT_FALSE(p.data().OpenProjectFile(locked));
            EXPECT_EQ(p.host.exceptions.size(), 1u);
            seen.takeShown(p.host, "Open of a locked file");
        }
        // Every problem of a file (the failures a store and a save meet among them), as the storage
        // words it for the box that shows it.
        for (int problem = 0; problem <= static_cast<int>(storage::FileProblem::Other); ++problem)
            seen.take(storage::fileMessage(p.app->texts(), static_cast<storage::FileProblem>(problem), good,
                                           "disk I/O error"),
                      "file problem " + std::to_string(problem));

        // DXF and PDF exports that cannot write their files
        const std::string nowhere = (root.path() / "missing" / "position").string();
        p.host.fileAnswers.push_back(nowhere + ".dxf");
        p.click("SpBtn_Dxf");
        auto& report = p.app->window<TForm_FR>();
        UnwritablePdf output;
        report.setOutput(output);
        p.host.fileAnswers.push_back(nowhere + ".pdf");
        report.get<ui::SpeedButton>("SpBtn_PDF").click();
        EXPECT_EQ(p.host.messages.size(), 2u);
        seen.takeShown(p.host, "export");
        // a printer that cannot start
        NoPrinter printer;
        report.setOutput(printer);
        report.get<ui::SpeedButton>("SpBtn_Print").click();
        EXPECT_EQ(p.host.exceptions.size(), 1u);
        seen.takeShown(p.host, "print");

        // a load grid text that is no number, committed with Return
        auto& loads = p.app->window<TForm07_Belastung>();
        loads.get<ui::StringGrid>("StrGrid").selectCell(1, 1);
        loads.get<ui::StringGrid>("StrGrid").editCellByUser(1, 1, "4,0,0");
        ui::runGuarded(p.host, [&] { loads.get<ui::StringGrid>("StrGrid").keyDown(ui::keyReturn); });
        EXPECT_EQ(p.host.exceptions.size(), 1u);
        seen.takeShown(p.host, "load grid");

        // the update window's failures, against a local update server
        LocalUpdateServer server;
        TempFolder updates("filled_messages_updates");
        server.connect(*p.app, updates.path().string() + "/");
        applyLanguageIndex(language, p.app->texts(), p.app->model().input, p.app->settings().firmaNom);
        TFormUpdate& w = p.app->window<TFormUpdate>();
        Launcher launcher;
        w.launcher = &launcher;
        server.writeVersionFile("2.0.0\r\nabc\r\n");
        w.get<ui::Button>("BitBtn_Prufen").click();
        server.writeVersionFile("2.0.0\r\n1001\r\n");
        w.get<ui::Button>("BitBtn_Prufen").click();
        const std::string bytes = patternBytes(20000);
        server.putInstaller(bytes, "");
        w.get<ui::Button>("BitBtn_Download").click(); // no signature
        server.putSignedInstaller(bytes);
        p.app->settings().updateFolder = "Update/";
        w.get<ui::Button>("BitBtn_Download").show();
        w.get<ui::Button>("BitBtn_Download").click(); // a folder without a full path
        p.app->settings().updateFolder = updates.path().string() + "/";
        w.get<ui::Button>("BitBtn_Download").show();
        w.get<ui::Button>("BitBtn_Download").click();
        EXPECT_TRUE(w.get<ui::Button>("BitBtn_Install").visible());
        w.get<ui::Button>("BitBtn_Install").click(); // the start fails
        testsupport::writeText(updates.path() / "setup_VIRN.exe", bytes.substr(1) + "!");
        w.get<ui::Button>("BitBtn_Install").click(); // changed since the download
        seen.takeShown(p.host, "update window");
        // the causes of a failed transfer, as the window words them for its box
        using net::TransferError;
        for (const TransferError error : {TransferError::TimeLimit, TransferError::TooLarge,
                                          TransferError::Incomplete, TransferError::SaveFailed}) {
            net::TransferResult r;
            r.error = error;
            r.limit = 30000;
            r.announced = 9000000;
            r.received = 4000;
            r.message = "No space left on device";
            seen.take(w.transferFailureText("setup_VIRN.exe", r), "transfer");
        }
    }
    // a start in each language that finds a working copy it cannot read, and a style it lacks
    for (int language = 0; language < 4; ++language) {
        SCOPED_TRACE(language);
        seen.language = language;
        TempFolder other("filled_messages_start");
        fs::create_directories(other.path() / "Projects");
        std::ofstream(other.path() / "Qorvane.ini") << settingsIn(language, "[Skin]\nSkin=Nacht\n");
        const fs::path working = other.path() / "Projects" / "Project.qor1";
        std::ofstream(working, std::ios::binary) << std::string(8192, '\x5a');
        std::ofstream(working.string() + "-edited");
        Program p(other.path());
        EXPECT_GE(p.host.messages.size() + p.host.exceptions.size(), 2u);
        seen.takeShown(p.host, "start");
    }

    for (const std::string& f : seen.unfilled)
        ADD_FAILURE() << f;
    for (const TextRow* r : seen.marked) {
        const std::set<int>& in = seen.shownIn[idOf(*r)];
        EXPECT_EQ(in.size(), 4u) << idOf(*r) << " was seen filled in " << in.size()
                                 << " languages: no place here shows it";
    }
}

// A mark the program has no value for, planted into the French row of the missing file's message
// (as a row of the table would give it): the Open that shows the message leaves it, and the scan
// names it with the shown text; the message still counts as the row's.
TEST(FilledMessages, TheScanNamesAMarkTheProgramLeftUnfilled) {
    TempFolder root("filled_messages_plant");
    fs::create_directories(root.path() / "Projects");
    std::ofstream(root.path() / "Qorvane.ini") << settingsIn(3);
    Program p(root.path());
    const char* planted = "Le fichier %1 n'existe pas (%4).";
    p.app->texts().set(TextKind::WindowString, "TForm01_Projektverwaltung", "msgFileMissing", 0, planted);
    const std::string missing = (root.path() / "missing.qor").string();
    EXPECT_FALSE(p.data().OpenProjectFile(missing));
    Seen seen;
    seen.language = 3;
    seen.takeShown(p.host, "Open");
    ASSERT_EQ(seen.unfilled.size(), 1u);
    EXPECT_EQ(seen.unfilled.front(),
              "Open (language 3): %4 left in \"Le fichier " + missing + " n'existe pas (%4).\"");
}

} // namespace
} // namespace filled_messages
