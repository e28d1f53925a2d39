#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "AppTestSupport.h"
#include "app/Form_00_Haupt.h"
#include "app/Form_Options.h"
#include "app/PanelReset.h"
#include "model/Document.h"
#include "model/InitialState.h"
#include "panels/Form_02_SchieneSchraube.h"
#include "panels/Form_03_Beton.h"
#include "panels/Form_04_Bewehrung.h"
#include "panels/Form_05_Zulagebewehrung.h"
#include "panels/Form_07_Belastung.h"
#include "panels/Form_09_Konsolenabmessungen.h"
#include "panels/Form_10_KonsolenBelastung.h"
#include "texts/LanguageRoutines.h"

namespace {

// A new project as the storage makes it: the model reset, then the panels.
struct ResetFixture : AppFixture {
    ResetFixture() {
        ApplyGermanTexts(app->texts(), app->model().input, app->settings().firmaNom);
        InitialiseProjectData(app->model(), nullptr);
    }
    ui::Control& control(const char* window, const char* name) {
        for (ui::Form* f : app->windows())
            if (f->name() == window) return *f->findControl(name);
        throw std::logic_error("no window");
    }
};

} // namespace

TEST(PanelReset, EveryControlTheResetNamesExists) {
    AppFixture f;
    EXPECT_EQ(missingResetControls(*f.app), std::vector<std::string>{});
}

TEST(PanelReset, ControlsShowTheNewPositionWithTheirDecimals) {
    ResetFixture f;
    Document& m = f.app->model();
    m.input.loadCount = 7; // the previous position had seven loads
    m.input.bracketNd = 12.5f;
    ResetInputForms(*f.app, 1);
    struct Case {
        const char* window;
        const char* control;
        const char* text;
    };
    // the model's values with the decimals of the tables: restraint 1 (1 decimal), fixture 10
    // (0), partial factors 1.35 and 1.5 (2), load spacing 100 (1), bracket load 12.5 kN (2),
    // yield strength 500 (0), bolt count 2 (whole number); the load count edit shows one load:
    // the reset applies the single load's arrangement after the loads panel's rows
    const Case cases[] = {
        {"Form02_SchieneSchraube", "E_Einspanngrad", "1.0"},
        {"Form02_SchieneSchraube", "E_Anbauteildicke", "10"},
        {"Form07_Belastung", "E_WertYG", "1.35"},
        {"Form07_Belastung", "E_WertYQ", "1.50"},
        {"Form07_Belastung", "E_Lastabst", "100.0"},
        {"Form07_Belastung", "E_AnzahlLast", "1"},
        {"Form10_1_KonsolenBelastung", "E_KonNd", "12.50"},
        {"Form10_3_KonsolenBelastung", "E_3_KonMyd", "0.00"},
        {"FormOptions", "E_Streckgrenze", "500"},
        {"Form09_1_Konsolenabmessungen", "E_KonAnz", "2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.window) + "." + c.control);
        EXPECT_EQ(f.control(c.window, c.control).text(), c.text);
    }
    EXPECT_EQ(m.input.loadCount, 1);
    EXPECT_EQ(m.input.loadArrangement, 1);
}

TEST(PanelReset, StatesOfTheTables) {
    ResetFixture f;
    // the states the previous position left, all the other way round
    for (const PanelResetTable& table : panelResetTables(*f.app))
        for (const ControlResetRow& row : *table.rows) {
            ui::Control& c = *table.window->findControl(row.control);
            if (row.op == ControlResetRow::Op::Enabled) c.setEnabled(row.arg == 0);
            if (row.op == ControlResetRow::Op::Visible) c.setVisible(row.arg == 0);
        }
    f.control("Form02_SchieneSchraube", "E_Lange").show();
    ResetInputForms(*f.app, 0);
    struct Case {
        const char* window;
        const char* control;
        bool enabled;
        bool visible;
    };
    const Case cases[] = {
        {"Form02_SchieneSchraube", "ChB_AnzahlAnker", false, true},
        {"Form02_SchieneSchraube", "E_Lange", true, false},
        {"Form02_SchieneSchraube", "CB_Lange", true, true},
        {"Form03_Beton", "RB_BetonLeicht", false, true},
        {"Form03_Beton", "E_Randabstand1", false, true},
        {"Form07_Belastung", "E_VerschibDef", false, true},
        {"Form07_Belastung", "ChB_VerschibDef", true, true},
        {"Form09_1_Konsolenabmessungen", "E_KonBp", false, true},
        {"Form09_1_Konsolenabmessungen", "E_KonAr1", true, true},
        {"Form09_2_Konsolenabmessungen", "GrB_Konsole2", true, true},
        {"Form09_3_Konsolenabmessungen", "BitBtn_3_Hinzufugen", false, true},
        // a bracket edit's label follows the edit
        {"Form10_1_KonsolenBelastung", "L_KonAx", true, true},
        {"Form10_2_KonsolenBelastung", "CB_2_Feuerwiderst", false, true},
        {"FormOptions", "E_hefbenutzerdef", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.window) + "." + c.control);
        ui::Control& control = f.control(c.window, c.control);
        EXPECT_EQ(control.enabled(), c.enabled);
        EXPECT_EQ(control.visible(), c.visible);
    }
    auto& radio = static_cast<ui::RadioButton&>(f.control("Form04_Bewehrung", "RB_Unbewehrter"));
    EXPECT_TRUE(radio.checked());
    auto& options = static_cast<ui::RadioButton&>(f.control("FormOptions", "RB_Options1"));
    EXPECT_TRUE(options.checked());
    auto& bemes = static_cast<ui::CheckBox&>(f.control("Form07_Belastung", "ChB_Bemes"));
    EXPECT_TRUE(bemes.checked());
}

namespace reset_row_writes {

// Counts, by window and control, the choice rows that observe a state change of their control
// while it lives (a row written by the reset itself is no observation).
class ObservedRows {
public:
    explicit ObservedRows(std::initializer_list<ui::Form*> windows) {
        for (ui::Form* window : windows)
            for (ui::Control* c : window->controls()) {
                if (!c->OnStateChanged) continue;
                kept_.emplace_back(c, c->OnStateChanged);
                c->OnStateChanged = [this, row = c->OnStateChanged, name = window->name() + "." + c->name()](
                                        ui::Control& sender, ui::Change change) {
                    if (observed.empty() || observed.back() != name) observed.push_back(name);
                    row(sender, change);
                };
            }
    }
    ~ObservedRows() {
        for (auto& [control, row] : kept_)
            control->OnStateChanged = std::move(row);
    }
    ObservedRows(const ObservedRows&) = delete;
    ObservedRows& operator=(const ObservedRows&) = delete;
    std::vector<std::string> observed;

private:
    std::vector<std::pair<ui::Control*, std::function<void(ui::Control&, ui::Change)>>> kept_;
};

} // namespace reset_row_writes

// The reset of a new position sets the concrete and hanger panels' ticks with their events held:
// it writes the choices it shows into the document and runs each changed tick's step by name, so
// that no choice row observes it, and the document ends as the reset shows it.
TEST(PanelReset, TheResetWritesTheChoicesItShowsWithoutTheRowsObservingIt) {
    ResetFixture f;
    auto& concrete = f.app->window<TForm03_Beton>();
    auto& hanger = f.app->window<TForm05_Zulagebewehrung>();
    // the position left had an edge at c1,1 and c2,2, lightweight concrete and hangers
    concrete.get<ui::CheckBox>("ChB_Randabstand4").click();
    concrete.get<ui::CheckBox>("ChB_Randabstand2").click();
    concrete.get<ui::RadioButton>("RB_BetonLeicht").setEnabled(true);
    concrete.get<ui::RadioButton>("RB_BetonLeicht").click();
    hanger.get<ui::CheckBox>("ChB_Zbewehrung").click();
    const PanelChoices& c = f.app->model().input.choices;
    ASSERT_EQ(c.edgeC11Ticked, 1);
    ASSERT_EQ(c.concreteLightweightChecked, 1);
    ASSERT_EQ(c.tensionReinforcementTicked, 1);
    InitialiseProjectData(f.app->model(), nullptr);
    {
        const reset_row_writes::ObservedRows rows({&concrete, &hanger});
        ResetInputForms(*f.app, 0);
        // no tick the reset sets (what a tick's step sets in code, the density list after the
        // normal concrete's radio, is the step's own)
        std::vector<std::string> rowsObserved;
        for (const auto& [window, table] :
             {std::pair{"Form03_Beton", &TForm03_Beton::ResetRows()},
              std::pair{"Form05_Zulagebewehrung", &TForm05_Zulagebewehrung::ResetRows()}})
            for (const ControlResetRow& row : *table)
                if (row.op == ControlResetRow::Op::Checked &&
                    std::find(rows.observed.begin(), rows.observed.end(),
                              std::string(window) + "." + row.control) != rows.observed.end())
                    rowsObserved.push_back(row.control);
        EXPECT_EQ(rowsObserved, std::vector<std::string>{});
    }
    EXPECT_FALSE(concrete.get<ui::CheckBox>("ChB_Randabstand4").checked());
    EXPECT_FALSE(concrete.get<ui::Edit>("E_Randabstand4").enabled());
    EXPECT_EQ(c.edgeC11Ticked, 0);
    EXPECT_EQ(c.edgeC22Ticked, 0);
    EXPECT_TRUE(concrete.get<ui::RadioButton>("RB_BetonNormal").checked());
    EXPECT_EQ(c.concreteNormalChecked, 1);
    EXPECT_EQ(c.concreteLightweightChecked, 0);
    EXPECT_EQ(c.concreteDensityItem, -1);
    EXPECT_EQ(c.concreteDensityEnabled, 0);
    EXPECT_FALSE(hanger.get<ui::CheckBox>("ChB_Zbewehrung").checked());
    EXPECT_EQ(c.tensionReinforcementTicked, 0);
}

// A reset row that ticks a box whose click does something, on a window that names no step for it,
// is refused: the reset would leave out what the tick asks.
TEST(PanelReset, AHeldResetRefusesATickWithoutAStep) {
    ResetFixture f;
    auto& concrete = f.app->window<TForm03_Beton>();
    const ControlResetRow rows[] = {{"ChB_Randabstand4", ControlResetRow::Op::Checked, 1}};
    ControlResetOptions options;
    options.held = &f.app->model();
    options.ticked = [](const ControlResetRow&) { return false; };
    EXPECT_THROW(ApplyControlResetRows(concrete, rows, f.app->model(), options), std::logic_error);
    // with its step named, the tick's choice is written and its step runs once
    int steps = 0;
    options.ticked = [&steps](const ControlResetRow&) { return ++steps == 1; };
    const ControlResetRow off[] = {{"ChB_Randabstand4", ControlResetRow::Op::Checked, 0}};
    ApplyControlResetRows(concrete, off, f.app->model(), options);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(f.app->model().input.choices.edgeC11Ticked, 0);
}

TEST(PanelReset, ListsGoToTheirItemsWithoutChangeEvents) {
    ResetFixture f;
    auto& channel = f.app->window<TForm02_SchieneSchraube>();
    channel.get<ui::ComboBox>("CB_Lange").setItems({"1000", "2000", "3000"});
    channel.get<ui::ComboBox>("CB_Lange").setItemIndex(2);
    channel.get<ui::ComboBox>("CB_Lange").setStyle(ui::ComboStyle::DropDown);
    int changes = 0;
    channel.get<ui::ComboBox>("CB_Lange").OnChange = [&](ui::Control&) { ++changes; };
    ResetInputForms(*f.app, 0);
    EXPECT_EQ(channel.get<ui::ComboBox>("CB_Lange").itemIndex(), 1);
    EXPECT_EQ(channel.get<ui::ComboBox>("CB_Lange").style(), ui::ComboStyle::DropDownList);
    EXPECT_EQ(changes, 0);
}

TEST(PanelReset, NewProjectAloneClearsTheProjectDataAndTheGridsKeepOneRow) {
    for (int newProject : {0, 1}) {
        SCOPED_TRACE(newProject);
        ResetFixture f;
        f.app->model().input.designRule = newProject; // 0 CEN/TS, 1 TR 047
        auto& grid = f.app->window<TForm07_Belastung>().get<ui::StringGrid>("StrGrid");
        grid.setRowCount(8);
        f.app->model().input.loadCount = 7;
        ResetInputForms(*f.app, newProject);
        EXPECT_EQ(f.log.has("ResetProjectData"), newProject == 1);
        EXPECT_TRUE(f.log.has("RebuildPositionTree"));
        EXPECT_EQ(grid.rowCount(), 2) << "exactly one load row";
        EXPECT_EQ(grid.cell(0, 1), " Last 1") << "load name prefix of the German texts, then 1";
        auto& bolts = f.app->window<TForm09_3_Konsolenabmessungen>().get<ui::StringGrid>("StrGrid_3_Kon");
        EXPECT_EQ(bolts.rowCount(), 3);
        EXPECT_EQ(bolts.cell(1, 0), "X [mm]");
        EXPECT_EQ(f.app->mainWindow().get<ui::SpeedButton>("SpBtn_BerRegel").glyph(),
                  newProject ? "TR047_BerRegel_QOR" : "CEN_TS_BerRegel_QOR");
        EXPECT_TRUE(f.app->mainWindow().get<ui::CategoryPanel>("CategoryPanel6").collapsed());
        EXPECT_EQ(f.app->mainWindow().get<ui::CategoryPanel>("CategoryPanel6").height(), 86);
    }
}
