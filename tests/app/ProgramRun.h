#pragma once

// The assembled program with its real project storage in a program folder that outlives each run,
// and what a user does in it: choose list items, type, tick, calculate and confirm the results
// window, print the short report, switch the language, save as, open, add and switch positions.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>
#include <variant>
#include <vector>

#include "AppTestSupport.h"
#include "PositionTestSupport.h"
#include "app/Form_00_Haupt.h"
#include "app/Form_Options.h"
#include "model/Document.h"
#include "model/ResultArrays.h"
#include "panels/Form_02_SchieneSchraube.h"
#include "panels/Form_03_Beton.h"
#include "panels/Form_06_Randbewehrung.h"
#include "panels/Form_07_Belastung.h"
#include "panels/Form_Ergebnis.h"
#include "platform/db/Database.h"
#include "report/ReportWindow.h"
#include "storage/Form_01_Projektverwaltung.h"
#include "storage/PositionDialogs.h"

namespace program_run {

namespace fs = std::filesystem;

// A program folder removed with its projects when the test ends.
struct ProgramFolder {
    fs::path path;
    ProgramFolder() {
        static int counter = 0;
        path = fs::temp_directory_path() /
               ("qorvane_program_run_" + std::to_string(::getpid()) + "_" + std::to_string(++counter));
        fs::remove_all(path);
        fs::create_directories(path / "Projects");
    }
    ~ProgramFolder() { fs::remove_all(path); }
};

// The bytes of a file as they stand on disk.
inline std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What a calculation showed and what it left for the reports.
struct Shown {
    std::vector<std::string> designations; // the results tree's profile rows
    std::string productLine;               // the short report's channel line
    std::string report;                    // every text of the short report, in page order
    bool operator==(const Shown&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Shown& s) {
    for (const std::string& d : s.designations)
        os << "[" << d << "] ";
    return os << "| " << s.productLine;
}

// One run of the program in the folder, started with the given command line.
struct Program {
    StyleWatchingHost host;
    std::unique_ptr<App> app;
    explicit Program(const fs::path& folder, std::vector<std::string> commandLine = {}) {
        host.settingsPath = (folder / "Qorvane.ini").string();
        app = std::make_unique<App>(host);
        app->setProgramFolder(folder.string());
        app->setCommandLine(std::move(commandLine));
        app->start();
        host.runPosted();
    }
    Document& m() { return app->model(); }
    TForm00_Haupt& main() { return app->mainWindow(); }
    TForm02_SchieneSchraube& channel() { return app->window<TForm02_SchieneSchraube>(); }
    TForm03_Beton& concrete() { return app->window<TForm03_Beton>(); }
    TForm06_Randbewehrung& edge() { return app->window<TForm06_Randbewehrung>(); }
    TForm07_Belastung& loads() { return app->window<TForm07_Belastung>(); }
    TForm01_Projektverwaltung& tree() { return app->window<TForm01_Projektverwaltung>(); }

    // The list item whose text holds `part`, chosen as the user does.
    static void choose(ui::ComboBox& box, const std::string& part) {
        const auto& items = box.items();
        const auto it = std::find_if(items.begin(), items.end(),
                                     [&](const std::string& s) { return s.find(part) != std::string::npos; });
        ASSERT_NE(it, items.end()) << part;
        box.selectByUser(static_cast<int>(it - items.begin()));
    }
    static void choose(ui::ComboBox& box, int item) { box.selectByUser(item); }
    // Types the text into the edit and leaves it.
    void enter(ui::Edit& edit, const std::string& text) {
        edit.setFocus();
        edit.setText(text);
        main().get<ui::Edit>("E_FocusAus").setFocus();
    }
    // Ticks or unticks a box by a click when it is not as wanted.
    static void tick(ui::CheckBox& box, bool on) {
        if (box.checked() != on) box.click();
    }
    // Types a cell of the load grid and presses Return.
    void typeCell(int col, int row, const std::string& text) {
        ui::StringGrid& grid = loads().get<ui::StringGrid>("StrGrid");
        grid.selectCell(col, row);
        grid.editCellByUser(col, row, text);
        grid.keyDown(ui::keyReturn);
    }
    void typeLoad(int row, const std::vector<std::string>& values) {
        for (size_t i = 0; i < values.size(); ++i)
            typeCell(static_cast<int>(i) + 1, row, values[i]);
    }
    void fold(int n) { main().get<ui::CategoryPanel>("CategoryPanel" + std::to_string(n)).expand(); }

    void switchLanguage(int language) {
        ui::MenuItem* items[] = {&main().get<ui::MenuItem>("Deutsch1"), &main().get<ui::MenuItem>("English1"),
                                 &main().get<ui::MenuItem>("Chinesisch1"),
                                 &main().get<ui::MenuItem>("Franzosisch1")};
        items[language]->click();
    }
    void switchVariant(int variant) {
        ui::MenuItem* items[] = {
            &main().get<ui::MenuItem>("KonsoleV0"), &main().get<ui::MenuItem>("KonsoleV1"),
            &main().get<ui::MenuItem>("KonsoleV2"), &main().get<ui::MenuItem>("KonsoleV3")};
        items[variant]->click();
    }

    // Calculate from the toolbar: the results window's profile rows are read and Weiter confirms
    // the proposal; then the short report is shown and its texts read. False when a message box
    // came instead of the results window.
    bool calculate(Shown& shown) {
        const size_t messages = host.messages.size();
        bool results = false;
        host.modalAnswers.push_back([&](ui::Form& form) {
            results = true;
            auto& w = static_cast<TFormErgebnis&>(form);
            for (const auto& root : w.get<ui::TreeView>("VST").roots())
                shown.designations.push_back(w.get<ui::TreeView>("VST").cellText(*root, 0) + " | " +
                                             w.get<ui::TreeView>("VST").cellText(*root, 1));
            w.get<ui::Button>("BitBtn_Weiter").click();
            return ui::ModalResult::None;
        });
        main().get<ui::SpeedButton>("SpBtn_Calc").click();
        if (!results) {
            host.modalAnswers.clear();
            return false;
        }
        EXPECT_EQ(host.messages.size(), messages) << host.messages.back().text;
        auto& report = app->window<TForm_FR>();
        shown.productLine = report.ProductLineTexts().channel;
        host.modalAnswers.push_back([&](ui::Form&) {
            const printdoc::PrintDocument& doc = report.document();
            auto read = [&](const std::vector<printdoc::ReportObject>& objects) {
                for (const printdoc::ReportObject& o : objects)
                    if (const auto* t = std::get_if<printdoc::TextObject>(&o)) shown.report += t->text + "\n";
            };
            for (int i = 0; i < doc.pageCount(); ++i) {
                for (const auto& band : doc.page(i).bands)
                    read(band->objects);
                read(doc.page(i).objects);
            }
            return ui::ModalResult::None;
        });
        main().get<ui::MenuItem>("Kurzform").click();
        return true;
    }

    std::vector<std::string> messageList() { return main().get<ui::ListBox>("LB_Feler_Meldungen").items(); }

    void saveAs(const fs::path& file) {
        host.fileAnswers.push_back(file.string());
        main().get<ui::SpeedButton>("SpBtn_SaveAs").click();
        ASSERT_TRUE(fs::exists(file));
    }
    // Ticks double-serrated bolts in the options window and closes it.
    void tickDoubleSerratedBolts() {
        TFormOptions& o = app->window<TFormOptions>();
        host.modalAnswers.push_back([&o](ui::Form&) {
            o.get<ui::CheckBox>("ChB_Doppelkerbzahnschrauben").click();
            o.get<ui::Button>("BitBtn_Close").click();
            return ui::ModalResult::None;
        });
        main().get<ui::SpeedButton>("SpBtn_Option").click();
        ASSERT_EQ(m().input.doubleSerratedBolts, 1);
    }
    // Adds a position through the tree's add dialog; it becomes the shown one.
    void addPosition(const std::string& name) {
        auto& add = app->window<TForm01_PositionHinzufugen>();
        host.modalAnswers.push_back([&add, name](ui::Form&) {
            add.get<ui::Edit>("E_PosNames").setText(name);
            add.get<ui::Button>("BitBtn_PosHin_OK").click();
            return ui::ModalResult::None;
        });
        tree()
            .get<ui::TreeView>("VST_Form01")
            .clickCell(*tree().get<ui::TreeView>("VST_Form01").nodeAt(0), 2);
        ASSERT_EQ(tree().currentName(), name);
    }
    // Shows the position of the tree's row (1: the first position).
    void switchTo(int row) {
        tree()
            .get<ui::TreeView>("VST_Form01")
            .clickCell(*tree().get<ui::TreeView>("VST_Form01").nodeAt(row), 0);
    }
    // Removes the position of the tree's row through the remove column and its dialog; the last
    // position is then shown.
    void removePosition(int row) {
        auto& remove = app->window<TForm01_PositionEntfernen>();
        host.modalAnswers.push_back([&remove](ui::Form&) {
            remove.get<ui::Button>("BitBtn_PosEnt_OK").click();
            return ui::ModalResult::None;
        });
        tree()
            .get<ui::TreeView>("VST_Form01")
            .clickCell(*tree().get<ui::TreeView>("VST_Form01").nodeAt(row), 2);
    }

    void quit() {
        host.messageAnswers.push_back(ui::ModalResult::No); // not saved
        main().get<ui::SpeedButton>("SpBtn_Exit").click();
        app.reset();
    }
};

// Two calculations' results bit for bit. The working legs of profiles other than `profile` are
// the legs the position holds for them, which come back derived from the shown profile's after an
// Open or a switch: they are left out.
inline bool sameResults(const ResultArrays& a, const ResultArrays& b, int32_t profile) {
    auto masked = [profile](ResultArrays r) {
        for (size_t q = 0; q < r.shearLegLengthsWorking.size(); ++q)
            if (q != static_cast<size_t>(profile))
                r.shearLegLengthsWorking[q] = r.tensionLegLengthsWorking[q] = 0;
        return r;
    };
    const ResultArrays x = masked(a), y = masked(b);
    return std::memcmp(&x, &y, sizeof(ResultArrays)) == 0;
}

// The input of the shown profile: the panels' members, the loads of the input mode in use (the
// other mode's columns are not stored), the channel and the bolt.
inline std::string shownInput(Program& p) {
    const Document& m = p.m();
    const auto q = static_cast<size_t>(m.input.profileIndex);
    std::string members = inputMembers(m);
    members.erase(members.find(" loads"));
    std::ostringstream o;
    o << members << " | loads";
    for (size_t j = 1; j <= static_cast<size_t>(m.input.loadCount); ++j) {
        if (m.input.designLoadsEntered == 1)
            o << " " << m.input.loadNEdPerProfile[q][j] << "/" << m.input.loadVyEd[j] << "/"
              << m.input.loadVxEd[j];
        else
            o << " " << m.input.loadNg[j] << "/" << m.input.loadNq[j] << "/" << m.input.loadVyg[j] << "/"
              << m.input.loadVyq[j] << "/" << m.input.loadVxg[j] << "/" << m.input.loadVxq[j];
        o << "@" << m.input.gridLoadX[j];
    }
    o << " | profile " << m.input.profileIndex << " material " << m.input.channelMaterial << " length "
      << m.input.channelLength << " anchors " << m.input.anchorCountPerProfile[q] << " bolt "
      << m.input.boltSizePerProfile[q] << " grade " << m.input.boltGrade << " c12 " << m.input.edgeDistanceC12
      << " c11 " << m.input.edgeDistanceC11 << " c21 " << m.input.edgeDistanceC21 << " c22 "
      << m.input.edgeDistanceC22 << " range " << m.input.displacementRangePerProfile[q] << " list "
      << p.channel().get<ui::ComboBox>("CB_Schienenprofil").text() << " class "
      << p.concrete().get<ui::ComboBox>("CB_Beton").text();
    return o.str();
}

// Every row of every table a project file holds, as SQLite keeps it (type and every digit), by
// "table | position"; the position's name is the key, not part of the rows.
inline std::map<std::string, std::string> storedRows(const fs::path& file) {
    db::Database d(file.string(), db::OpenMode::ReadOnly);
    std::map<std::string, std::string> rows;
    for (const std::string& table : d.listTables()) {
        for (const db::Row& r :
             d.query(db::Sql::composed("SELECT * FROM " + db::quoteIdentifier(table) + " ORDER BY rowid"))) {
            std::string key = table;
            std::string text;
            for (const std::string& column : r.columns()) {
                if (column == "PositionNames") {
                    key += " | " + r.text(column);
                    continue;
                }
                const db::Value& v = r.value(column);
                text += " " + column + "=";
                if (std::holds_alternative<std::nullptr_t>(v)) {
                    text += "NULL";
                } else if (const auto* i = std::get_if<std::int64_t>(&v)) {
                    text += std::to_string(*i);
                } else if (const auto* x = std::get_if<double>(&v)) {
                    char exact[32];
                    std::snprintf(exact, sizeof exact, "%.17g", *x);
                    text += std::string("real ") + exact;
                } else {
                    text += "'" + std::get<std::string>(v) + "'";
                }
            }
            rows[key] += text + "\n";
        }
    }
    return rows;
}

// The boxes the program showed, but the one that tells once that a 3D picture was not found (the
// test's program folder has no picture pack).
inline std::string boxesShown(Program& p) {
    std::string out;
    for (const auto& m : p.host.messages)
        if (m.text.rfind("Ressource ", 0) != 0) out += "[" + m.text + "] ";
    for (const auto& e : p.host.exceptions)
        out += "{" + e + "} ";
    return out;
}

} // namespace program_run
