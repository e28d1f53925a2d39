// New starts from the reset, whatever the project left: the load grid's editor text and its
// committed rows stay with the project they were typed in, and every options box shows the flag
// the design reads. A switch and an added position still take the grid's text into the position
// the user leaves; Open and a switch show each option as the file holds it.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "ProgramRun.h"
#include "app/Form_Options.h"
#include "platform/ui/NumberEntry.h"

namespace new_project_tests {

using namespace program_run;
using program_run::Program;
using program_run::ProgramFolder;

namespace {

std::string fileBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// New from the toolbar, the file named in its dialog.
void newProject(Program& p, const fs::path& file) {
    p.host.fileAnswers.push_back(file.string());
    p.main().get<ui::SpeedButton>("SpBtn_PrjNew").click();
    ASSERT_TRUE(fs::exists(file));
    // the new project started (not a save of the project left under that name)
    ASSERT_EQ(p.app->session().projectFilePath, file.string());
}

// The loads a project holds: the model's per-load members and what the grid shows.
std::string loads(Program& p) {
    const Document& m = p.m();
    std::ostringstream o;
    o << "count " << m.input.loadCount << " arrangement " << m.input.loadArrangement << " |";
    for (size_t j = 1; j <= 3; ++j) {
        o << " " << j << ":";
        for (size_t q = 1; q <= 10; ++q)
            o << " " << m.input.loadNEdPerProfile[q][j];
        o << " / " << m.input.loadVyEd[j] << " / " << m.input.loadVxEd[j] << " @ " << m.input.gridLoadX[j]
          << " (" << m.input.loadNg[j] << " " << m.input.loadNq[j] << " " << m.input.loadVyg[j] << " "
          << m.input.loadVyq[j] << " " << m.input.loadVxg[j] << " " << m.input.loadVxq[j] << ")";
    }
    const ui::StringGrid& grid = p.loads().get<ui::StringGrid>("StrGrid");
    o << " | grid";
    for (int row = 1; row < grid.rowCount(); ++row)
        for (int col = 0; col < grid.colCount(); ++col)
            o << " " << grid.cell(col, row);
    return o.str();
}

// What the user leaves in the load grid of the first project, the grid keeping the focus.
enum class Left { HeldText, CommittedRow, CommittedRowAndHeldText };

struct LeftInGrid {
    const char* name;
    Left left;
};

// V_yd 1 and V_xd 2 typed with Return, and/or 6.5 typed into N_d's open editor.
void leaveInGrid(Program& p, Left left) {
    p.fold(7);
    ui::StringGrid& grid = p.loads().get<ui::StringGrid>("StrGrid");
    grid.setFocus();
    if (left != Left::HeldText) {
        p.typeCell(2, 1, "1");
        p.typeCell(3, 1, "2");
        ASSERT_EQ(p.m().input.loadVxEd[1], 2.0f);
    }
    if (left != Left::CommittedRow) {
        grid.selectCell(1, 1);
        grid.editTextByUser(1, 1, "6.5");
    }
    ASSERT_TRUE(grid.focused());
}

class NewProjectLoads : public ::testing::TestWithParam<LeftInGrid> {};

// The project's loads and their file as New in a fresh program leaves them, and the previous
// project's file byte for byte as it was.
TEST_P(NewProjectLoads, NewTakesNothingOfTheGrid) {
    std::string freshLoads;
    std::map<std::string, std::string> freshRows;
    {
        ProgramFolder folder;
        Program fresh(folder.path);
        const fs::path file = folder.path / "Projects" / "fresh.qor";
        newProject(fresh, file);
        freshLoads = loads(fresh);
        freshRows = storedRows(file);
    }
    ProgramFolder folder;
    Program p(folder.path);
    const fs::path old = folder.path / "Projects" / "old.qor";
    p.saveAs(old);
    leaveInGrid(p, GetParam().left);
    const std::string oldBytes = fileBytes(old);
    const fs::path file = folder.path / "Projects" / "new.qor";
    // the save question the typed loads bring, answered No: nothing of them goes anywhere
    p.host.messageAnswers.push_back(ui::ModalResult::No);
    newProject(p, file);
    EXPECT_TRUE(p.host.exceptions.empty()) << p.host.exceptions.front();
    EXPECT_FALSE(p.loads().get<ui::StringGrid>("StrGrid").holdsEditText());
    EXPECT_EQ(loads(p), freshLoads);
    EXPECT_EQ(storedRows(file), freshRows);
    EXPECT_TRUE(fileBytes(old) == oldBytes);
}

INSTANTIATE_TEST_SUITE_P(
    Left, NewProjectLoads,
    ::testing::Values(LeftInGrid{"HeldText", Left::HeldText}, LeftInGrid{"CommittedRow", Left::CommittedRow},
                      LeftInGrid{"CommittedRowAndHeldText", Left::CommittedRowAndHeldText}),
    [](const ::testing::TestParamInfo<LeftInGrid>& info) { return std::string(info.param.name); });

// A text held in the grid's editor goes into the position the user leaves, by adding a position
// or by switching to another one: it is what that position shows when the user comes back, and
// the position the user goes to shows its own loads.
TEST(LeftPositionLoads, HeldTextGoesIntoThePositionLeft) {
    struct Case {
        const char* name;
        bool add; // else a switch
    };
    for (const Case& k : {Case{"added position", true}, Case{"switch", false}}) {
        SCOPED_TRACE(k.name);
        ProgramFolder folder;
        Program p(folder.path);
        if (!k.add) {
            p.addPosition("B");
            p.switchTo(1);
        }
        p.fold(7);
        ui::StringGrid& grid = p.loads().get<ui::StringGrid>("StrGrid");
        grid.setFocus();
        grid.selectCell(1, 1);
        grid.editTextByUser(1, 1, "6.5");
        if (k.add) {
            p.addPosition("B");
        } else {
            // the press on the tree takes the focus from the grid first, as the window system gives it
            p.tree().get<ui::TreeView>("VST_Form01").setFocus();
            p.switchTo(2);
        }
        EXPECT_EQ(p.tree().currentName(), "B");
        EXPECT_EQ(p.m().input.loadNEdPerProfile[1][1], 4.0f);
        EXPECT_EQ(p.loads().get<ui::StringGrid>("StrGrid").cell(1, 1), "4.00");
        p.switchTo(1);
        for (size_t q = 1; q <= 10; ++q)
            EXPECT_EQ(p.m().input.loadNEdPerProfile[q][1], 6.5f) << q;
        EXPECT_EQ(p.loads().get<ui::StringGrid>("StrGrid").cell(1, 1), "6.50");
        EXPECT_TRUE(p.host.exceptions.empty());
    }
}

// ---- The options window ---------------------------------------------------------------------------

TFormOptions& optionsWindow(Program& p) {
    return p.app->window<TFormOptions>();
}

// The options window from the toolbar, `change` done in it, closed with its close button.
void inOptionsWindow(Program& p, const std::function<void(TFormOptions&)>& change) {
    TFormOptions& o = optionsWindow(p);
    p.host.modalAnswers.push_back([&](ui::Form&) {
        change(o);
        o.get<ui::Button>("BitBtn_Close").click();
        return ui::ModalResult::None;
    });
    p.main().get<ui::SpeedButton>("SpBtn_Option").click();
}

// Every options control that shows a flag of the position, against that flag; empty when all agree.
std::string disagreements(Program& p) {
    const Document& m = p.m();
    TFormOptions& o = optionsWindow(p);
    std::ostringstream out;
    auto agree = [&](const char* control, const std::string& shown, const std::string& flag) {
        if (shown != flag) out << control << " shows " << shown << ", the flag is " << flag << "\n";
    };
    auto box = [](bool on) { return std::string(on ? "ticked" : "unticked"); };
    agree("E_Streckgrenze", o.get<ui::Edit>("E_Streckgrenze").text(),
          std::to_string(static_cast<int>(m.input.reinforcementYieldStrength)));
    agree("ChB_AuslastZul", box(o.get<ui::CheckBox>("ChB_AuslastZul").checked()),
          box(m.input.allowedUtilisation > 1.0f));
    agree("RB_Options1", box(o.get<ui::RadioButton>("RB_Options1").checked()),
          box(m.input.calculationOption == 1));
    agree("RB_Options2", box(o.get<ui::RadioButton>("RB_Options2").checked()),
          box(m.input.calculationOption == 2));
    agree("ChB_hefbenutzerdef", box(o.get<ui::CheckBox>("ChB_hefbenutzerdef").checked()),
          box(m.input.userHefEnabled == 1));
    agree("E_hefbenutzerdef enabled", box(o.get<ui::Edit>("E_hefbenutzerdef").enabled()),
          box(m.input.userHefEnabled == 1));
    if (m.input.userHefEnabled == 1)
        agree("E_hefbenutzerdef", o.get<ui::Edit>("E_hefbenutzerdef").text(),
              std::to_string(
                  static_cast<int>(m.input.userHefPerProfile[static_cast<size_t>(m.input.profileIndex)])));
    agree("ChB_Doppelkerbzahnschrauben", box(o.get<ui::CheckBox>("ChB_Doppelkerbzahnschrauben").checked()),
          box(m.input.doubleSerratedBolts == 1));
    agree("ChB_maxKcrV", box(o.get<ui::CheckBox>("ChB_maxKcrV").checked()), box(m.input.maxKcrVEnabled == 1));
    return out.str();
}

// The flags the options set, for comparing a position with itself after a round trip.
std::string flags(const Document& m) {
    std::ostringstream o;
    o << m.input.reinforcementYieldStrength << " " << m.input.allowedUtilisation << " "
      << m.input.calculationOption << " " << m.input.userHefEnabled << " " << m.input.userHefPerProfile[1]
      << " " << m.input.doubleSerratedBolts << " " << m.input.maxKcrVEnabled;
    return o.str();
}

struct OptionsCase {
    const char* name;
    std::function<void(Program&, TFormOptions&)> set;
};

const std::vector<OptionsCase>& optionsCases() {
    static const std::vector<OptionsCase> all = {
        {"YieldStrength450",
         [](Program& p, TFormOptions& o) { p.enter(o.get<ui::Edit>("E_Streckgrenze"), "450"); }},
        {"RaisedUtilisation",
         [](Program&, TFormOptions& o) { o.get<ui::CheckBox>("ChB_AuslastZul").click(); }},
        {"UserHef120",
         [](Program& p, TFormOptions& o) {
             o.get<ui::CheckBox>("ChB_hefbenutzerdef").click();
             p.enter(o.get<ui::Edit>("E_hefbenutzerdef"), "120");
         }},
        {"DoubleSerratedBolts",
         [](Program&, TFormOptions& o) { o.get<ui::CheckBox>("ChB_Doppelkerbzahnschrauben").click(); }},
        {"MaxKcrV", [](Program&, TFormOptions& o) { o.get<ui::CheckBox>("ChB_maxKcrV").click(); }},
        {"Every",
         [](Program& p, TFormOptions& o) {
             p.enter(o.get<ui::Edit>("E_Streckgrenze"), "450");
             o.get<ui::CheckBox>("ChB_AuslastZul").click();
             o.get<ui::CheckBox>("ChB_hefbenutzerdef").click();
             p.enter(o.get<ui::Edit>("E_hefbenutzerdef"), "120");
             o.get<ui::CheckBox>("ChB_Doppelkerbzahnschrauben").click();
             o.get<ui::CheckBox>("ChB_maxKcrV").click();
         }},
    };
    return all;
}

class OptionsShowTheirFlags : public ::testing::TestWithParam<size_t> {};

// After New, after Open in a fresh program and after a switch away and back, every options control
// shows its flag; Open and the switch bring the flags back as they were set.
TEST_P(OptionsShowTheirFlags, AfterNewOpenAndASwitch) {
    const OptionsCase& k = optionsCases()[GetParam()];
    ProgramFolder folder;
    const fs::path file = folder.path / "Projects" / "Options.qor";
    std::string set;
    {
        Program p(folder.path);
        inOptionsWindow(p, [&](TFormOptions& o) { k.set(p, o); });
        ASSERT_EQ(disagreements(p), "") << "as set";
        set = flags(p.m());
        p.saveAs(file);
        // a switch away and back; the added position shows its own options
        p.addPosition("B");
        EXPECT_EQ(disagreements(p), "") << "the added position";
        p.switchTo(1);
        EXPECT_EQ(disagreements(p), "") << "after a switch";
        EXPECT_EQ(flags(p.m()), set) << "after a switch";
        newProject(p, folder.path / "Projects" / "New.qor");
        EXPECT_EQ(disagreements(p), "") << "after New";
        EXPECT_TRUE(p.host.exceptions.empty());
        p.quit();
    }
    // Open shows the project's last position, the added one; then the first
    Program q(folder.path, {file.string()});
    EXPECT_EQ(disagreements(q), "") << "after Open";
    q.switchTo(1);
    EXPECT_EQ(disagreements(q), "") << "after Open and a switch";
    EXPECT_EQ(flags(q.m()), set) << "after Open and a switch";
    EXPECT_TRUE(q.host.exceptions.empty());
}

INSTANTIATE_TEST_SUITE_P(Options, OptionsShowTheirFlags, ::testing::Range<size_t>(0, optionsCases().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                             return std::string(optionsCases()[info.param].name);
                         });

// Max k_cr,V ticked, then New: the box shows the cleared flag, and the position designs alike in
// the program, after Save as and Open in a fresh program, and after a switch away and back (40/25
// with k12 7.2 throughout, the raised 7.5 nowhere).
TEST(OptionsShowTheirFlags, MaxKcrVTickedBeforeNewDesignsOneWay) {
    ProgramFolder folder;
    const fs::path file = folder.path / "Projects" / "KcrV.qor";
    float inProgram = 0;
    {
        Program p(folder.path);
        inOptionsWindow(p, [](TFormOptions& o) { o.get<ui::CheckBox>("ChB_maxKcrV").click(); });
        ASSERT_EQ(p.m().input.maxKcrVEnabled, 1);
        // the option went into the working copy: New asks whether to save it first
        p.host.messageAnswers.push_back(ui::ModalResult::No);
        newProject(p, folder.path / "Projects" / "New.qor");
        EXPECT_FALSE(optionsWindow(p).get<ui::CheckBox>("ChB_maxKcrV").checked());
        EXPECT_EQ(p.m().input.maxKcrVEnabled, 0);
        p.fold(2);
        Program::choose(p.channel().get<ui::ComboBox>("CB_Schienenprofil"), "40/25");
        Program::choose(p.channel().get<ui::ComboBox>("CB_Lange"), "300");
        Program::choose(p.channel().get<ui::ComboBox>("CB_Durchmesser"), "M12");
        p.fold(3);
        Program::choose(p.concrete().get<ui::ComboBox>("CB_Beton"), "C30/37");
        p.enter(p.concrete().get<ui::Edit>("E_BetonDicke"), "250");
        Program::tick(p.concrete().get<ui::CheckBox>("ChB_Randabstand4"), true);
        p.enter(p.concrete().get<ui::Edit>("E_Randabstand4"), "60");
        p.fold(7);
        p.typeLoad(1, {"0.5", "3", "0"});
        Shown shown;
        ASSERT_TRUE(p.calculate(shown)) << ::testing::PrintToString(p.messageList());
        ASSERT_EQ(p.m().input.profileIndex, 3);
        EXPECT_EQ(p.m().design.calc.k12PerProfile[3], 7.2f);
        inProgram = p.m().design.results.utilisationPerProfile[3];
        p.addPosition("B");
        p.switchTo(1);
        Shown again;
        ASSERT_TRUE(p.calculate(again));
        EXPECT_EQ(p.m().design.results.utilisationPerProfile[3], inProgram) << "after a switch";
        p.saveAs(file);
        p.quit();
    }
    Program q(folder.path, {file.string()});
    q.switchTo(1);
    EXPECT_FALSE(optionsWindow(q).get<ui::CheckBox>("ChB_maxKcrV").checked());
    EXPECT_EQ(q.m().input.maxKcrVEnabled, 0);
    Shown opened;
    ASSERT_TRUE(q.calculate(opened));
    EXPECT_EQ(q.m().design.results.utilisationPerProfile[3], inProgram) << "after Open";
}

} // namespace

} // namespace new_project_tests
