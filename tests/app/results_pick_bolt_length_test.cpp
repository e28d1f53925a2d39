// A profile picked in the results window under "all channels" takes the bolt length that profile
// needs with its bolt: the window and the results panel show it at the pick, the short report prints
// it after Weiter, and the position saved and opened again designs the same length. A longer length
// the user chooses in the window's list stays through Weiter.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ProgramRun.h"
#include "panels/Form_08_Ergebnis.h"
#include "panels/Form_Ergebnis.h"

namespace results_pick {

using namespace program_run;
// (a test batched with this file may declare a Program of its own at namespace scope)
using program_run::Program;

// What the results window and the results panel showed when Weiter was clicked.
struct AtWeiter {
    std::string bolt;                 // the window's bolt designation
    std::string summaryBolt;          // the results panel's
    std::vector<std::string> lengths; // the length list
    std::string lengthShown;          // its selected item
    std::vector<std::string> rows;    // the profile rows' names
};

// French, "all channels", a 300 mm channel in a member 250 thick, one load N 3, V_y 1.5, V_x 0.
void allChannelsPosition(Program& p) {
    p.switchLanguage(3);
    p.fold(2);
    Program::choose(p.channel().get<ui::ComboBox>("CB_Lange"), "300");
    Program::choose(p.channel().get<ui::ComboBox>("CB_Schienenprofil"), 0);
    p.fold(3);
    p.enter(p.concrete().get<ui::Edit>("E_BetonDicke"), "250");
    p.fold(7);
    p.typeLoad(1, {"3", "1,5", "0"});
    ASSERT_FLOAT_EQ(p.m().input.memberThickness, 250);
    ASSERT_FLOAT_EQ(p.m().input.channelLength, 300);
    ASSERT_FLOAT_EQ(p.m().input.loadVyEd[1], 1.5f);
}

// Calculate from the toolbar; in the results window the row whose name holds `row` is clicked (none:
// the proposal stays), `inWindow` runs, then Weiter. False when no results window came.
bool calculatePicking(Program& p, const std::string& row, AtWeiter& seen,
                      const std::function<void(TFormErgebnis&)>& inWindow = {}) {
    bool shown = false;
    p.host.modalAnswers.push_back([&](ui::Form& form) {
        shown = true;
        auto& w = static_cast<TFormErgebnis&>(form);
        ui::TreeView& tree = w.get<ui::TreeView>("VST");
        for (const auto& root : tree.roots())
            seen.rows.push_back(TFormErgebnis::record(*root).name);
        if (!row.empty()) {
            bool found = false;
            for (const auto& root : tree.roots())
                if (!found && TFormErgebnis::record(*root).name.find(row) != std::string::npos) {
                    tree.clickCell(*root, 0);
                    found = true;
                }
            EXPECT_TRUE(found) << row;
        }
        if (inWindow) inWindow(w);
        seen.bolt = w.get<ui::Label>("L_Schraube_Bez").caption();
        seen.summaryBolt = p.app->window<TForm08_Ergebnis>().get<ui::Label>("L_Schraube_Bez").caption();
        seen.lengths = w.get<ui::ComboBox>("CB_Lange").items();
        seen.lengthShown = w.get<ui::ComboBox>("CB_Lange").text();
        w.get<ui::Button>("BitBtn_Weiter").click();
        return ui::ModalResult::None;
    });
    p.main().get<ui::SpeedButton>("SpBtn_Calc").click();
    if (!shown) p.host.modalAnswers.clear();
    return shown;
}

// The short report's texts, in page order.
std::string shortReport(Program& p) {
    std::string text;
    auto& report = p.app->window<TForm_FR>();
    p.host.modalAnswers.push_back([&](ui::Form&) {
        const printdoc::PrintDocument& doc = report.document();
        auto read = [&](const std::vector<printdoc::ReportObject>& objects) {
            for (const printdoc::ReportObject& o : objects)
                if (const auto* t = std::get_if<printdoc::TextObject>(&o)) text += t->text + "\n";
        };
        for (int i = 0; i < doc.pageCount(); ++i) {
            for (const auto& band : doc.page(i).bands)
                read(band->objects);
            read(doc.page(i).objects);
        }
        return ui::ModalResult::None;
    });
    EXPECT_TRUE(p.main().get<ui::MenuItem>("Kurzform").enabled());
    p.main().get<ui::MenuItem>("Kurzform").click();
    return text;
}

// The report's bolt line ("HS/QOR M10 x 30, ..."), or "" when there is none.
std::string reportBoltLine(const std::string& report) {
    size_t start = 0;
    while (start < report.size()) {
        const size_t end = report.find('\n', start);
        const std::string line = report.substr(start, end - start);
        if (line.rfind("HS ", 0) == 0 || line.rfind("HS/QOR ", 0) == 0) return line;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return {};
}

int sizeIndex(const std::string& name) {
    const char* names[] = {"", "M8", "M10", "M12", "M16", "M20", "M24", "M30"};
    for (int k = 1; k < 8; ++k)
        if (name == names[k]) return k;
    return 0;
}

std::string boltInDesignation(const std::string& size, int length) {
    return " " + size + "x" + std::to_string(length);
}
std::string boltInReport(const std::string& size, int length) {
    return " " + size + " x " + std::to_string(length) + ",";
}

// Each profile row picked: the length the window shows at the pick is the one the profile needs with
// the bolt the design gave it (fixture 10, no stand-off, no slotted hole: required = 10 + the
// profile's allowance in the channel + the bolt's allowance above the fixture, raised to a standard
// length, within the admissible range), the short report prints it, and the position saved, opened
// again in a new program and calculated designs it.
TEST(ResultsPickBoltLength, ThePickedProfilesLengthIsShownPrintedAndStored) {
    struct Case {
        const char* row;
        int profile;
        const char* size;
        int length;
    };
    const Case cases[] = {
        {"28/15", 1, "M8", 25},  // 10 + 2.2 + 11.3 = 23.5 -> 25
        {"38/17", 2, "M10", 30}, // 10 + 3 + 13.9 = 26.9 -> 30
        {"40/25", 3, "M10", 30}, // 10 + 6 + 13.9 = 29.9 -> 30
        {"49/30", 4, "M12", 35}, // 10 + 7 + 17.3 = 34.3 -> 35
        {"54/33", 5, "M12", 35}, // 10 + 7.5 + 17.3 = 34.8 -> 35
        {"72/49", 6, "M20", 50}, // 10 + 9 + 27 = 46 -> 50 (M20 on 72/49: 50 to 200)
        {"40/22", 7, "M10", 30}, // 10 + 6 + 13.9 = 29.9 -> 30
        {"50/30", 8, "M12", 40}, // 10 + 8.1 + 17.3 = 35.4 -> 40
        {"52/34", 9, "M12", 40}, // 10 + 11.5 + 17.3 = 38.8 -> 40
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        ProgramFolder folder;
        const fs::path file = folder.path / "Projects" / "Pick.qor";
        AtWeiter seen;
        {
            Program p(folder.path);
            allChannelsPosition(p);
            ASSERT_TRUE(calculatePicking(p, c.row, seen));
            EXPECT_EQ(seen.rows.size(), std::size(cases)) << "a row without its case";
            ASSERT_EQ(p.m().input.profileIndex, c.profile);
            // the bolt the derivation above assumes
            ASSERT_EQ(p.m().input.boltSizePerProfile[static_cast<size_t>(c.profile)], sizeIndex(c.size));
            EXPECT_NE(seen.bolt.find(boltInDesignation(c.size, c.length)), std::string::npos) << seen.bolt;
            EXPECT_EQ(seen.summaryBolt, seen.bolt);
            EXPECT_EQ(seen.lengthShown, std::to_string(c.length));
            ASSERT_FALSE(seen.lengths.empty());
            EXPECT_EQ(seen.lengths.front(), std::to_string(c.length)) << "no shorter length offered";
            EXPECT_FLOAT_EQ(p.m().input.boltLength, static_cast<float>(c.length));
            EXPECT_EQ(p.app->window<TForm08_Ergebnis>().get<ui::Label>("L_Schraube_Bez").caption(),
                      seen.bolt);
            const std::string printed = reportBoltLine(shortReport(p));
            EXPECT_NE(printed.find(boltInReport(c.size, c.length)), std::string::npos) << printed;
            p.saveAs(file);
            p.quit();
        }
        Program reopened(folder.path, {file.string()});
        Shown designed;
        ASSERT_TRUE(reopened.calculate(designed));
        EXPECT_EQ(reopened.m().input.profileIndex, c.profile);
        EXPECT_FLOAT_EQ(reopened.m().input.boltLength, static_cast<float>(c.length));
        const std::string printed = reportBoltLine(designed.report);
        EXPECT_NE(printed.find(boltInReport(c.size, c.length)), std::string::npos) << printed;
    }
}

// The length list, from its second showing on (the first Weiter enables it): a longer length chosen
// for the picked 40/25 stays through Weiter, the finishing refresh and a redraw, and is printed; a
// length chosen on another row before the pick gives way to the length 40/25 needs (30, see above).
TEST(ResultsPickBoltLength, ALongerLengthChosenInTheListStays) {
    struct Case {
        const char* what;
        const char* beforePick; // chosen on the proposal's row first ("": none)
        const char* afterPick;  // chosen on 40/25's row ("": none)
        int length;
    };
    const Case cases[] = {
        {"40 chosen for 40/25", "", "40", 40},
        {"45 chosen for the proposal, then 40/25 picked", "45", "", 30},
        {"45 chosen for the proposal, 40/25 picked, 40 chosen", "45", "40", 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramFolder folder;
        Program p(folder.path);
        allChannelsPosition(p);
        AtWeiter first;
        ASSERT_TRUE(calculatePicking(p, "", first));
        auto choose = [](TFormErgebnis& w, const std::string& length) {
            ui::ComboBox& list = w.get<ui::ComboBox>("CB_Lange");
            ASSERT_TRUE(list.enabled());
            Program::choose(list, length);
            ASSERT_EQ(list.text(), length);
        };
        AtWeiter seen;
        std::string atPick;
        bool picked = false;
        ASSERT_TRUE(calculatePicking(p, "", seen, [&](TFormErgebnis& w) {
            ui::TreeView& tree = w.get<ui::TreeView>("VST");
            if (*c.beforePick) choose(w, c.beforePick);
            for (const auto& root : tree.roots())
                if (!picked && TFormErgebnis::record(*root).name.find("40/25") != std::string::npos) {
                    tree.clickCell(*root, 0);
                    picked = true;
                }
            atPick = w.get<ui::ComboBox>("CB_Lange").text();
            EXPECT_EQ(w.get<ui::ComboBox>("CB_Lange").items().front(), "30");
            if (*c.afterPick) choose(w, c.afterPick);
        }));
        ASSERT_TRUE(picked);
        EXPECT_EQ(atPick, "30");
        EXPECT_EQ(seen.lengthShown, std::to_string(c.length));
        EXPECT_NE(seen.bolt.find(boltInDesignation("M10", c.length)), std::string::npos) << seen.bolt;
        EXPECT_FLOAT_EQ(p.m().input.boltLength, static_cast<float>(c.length));
        p.main().FormPaint();
        EXPECT_FLOAT_EQ(p.m().input.boltLength, static_cast<float>(c.length));
        EXPECT_EQ(p.app->window<TForm08_Ergebnis>().get<ui::Label>("L_Schraube_Bez").caption(), seen.bolt);
        const std::string printed = reportBoltLine(shortReport(p));
        EXPECT_NE(printed.find(boltInReport("M10", c.length)), std::string::npos) << printed;
    }
}

} // namespace results_pick
