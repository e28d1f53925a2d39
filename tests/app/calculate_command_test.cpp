#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PanelTestSupport.h"
#include "model/Document.h"
#include "panels/Form_07_Belastung.h"
#include "panels/Form_Ergebnis.h"
#include "panels/LoadPanelEdits.h"
#include "report/ReportWindow.h"
#include "texts/TextStore.h"

namespace {

// The report window as the capacity table uses it, recorded.
struct RecordingReport : ReportWindow {
    explicit RecordingReport(App& app) : app(app) {}
    App& app;
    std::function<bool()> capacityTableMode; // the main window's
    std::vector<std::string> calls;
    void ClearDesignPageRemoved() override {}
    ReportProductLines ProductLineTexts(const Document&) override {
        calls.push_back("ProductLineTexts mode " + std::to_string(capacityTableMode() ? 1 : 0));
        return {"channel line", "bolt line", "hef line"};
    }
    void ShowMaximisedModal(int32_t tableMode) override {
        calls.push_back("Show form " + std::to_string(app.window<TForm_FR>().reportForm) + " table mode " +
                        std::to_string(tableMode));
    }
};

struct RecordingLoadEdits : LoadPanelEdits {
    std::vector<std::string> calls;
    void CommitLoadGridCell() override { calls.push_back("CommitLoadGridCell"); }
    int RefusedGridTexts() const override { return 0; }
};

struct CalculateFixture : PanelFixture {
    RecordingReport report{*app};
    CalculateFixture() {
        app->services().report = &report;
        report.capacityTableMode = [this] { return main().capacityTableMode(); };
    }
    int modalResultsWindows() const {
        int n = 0;
        for (const auto& f : host.modalForms)
            n += f == "FormErgebnis";
        return n;
    }
    // The results window confirmed as soon as it shows; `seen` runs first.
    void confirmResults(std::function<void()> seen = {}) {
        host.modalAnswers.push_back([this, seen](ui::Form&) {
            if (seen) seen();
            app->window<TFormErgebnis>().get<ui::Button>("BitBtn_Weiter").click();
            return ui::ModalResult::None;
        });
    }
};

} // namespace

// ---- Calculate ------------------------------------------------------------------------------------

TEST(Calculate, InputErrorRefusesWithOneBox) {
    CalculateFixture f;
    f.m().input.memberThickness = 10; // the channel and its anchors do not fit
    f.main().get<ui::SpeedButton>("SpBtn_Calc").click();
    ASSERT_EQ(f.host.messages.size(), 1u);
    EXPECT_EQ(f.host.messages[0].text, f.mainText("msgRemoveErrors"));
    EXPECT_EQ(f.host.messages[0].icon, ui::MessageIcon::Error);
    EXPECT_EQ(f.host.messages[0].caption, "Qorvane");
    EXPECT_TRUE(f.main().get<ui::CategoryPanel>("CategoryPanel8").collapsed());
    EXPECT_EQ(f.modalResultsWindows(), 0);
    EXPECT_TRUE(f.listed(f.mainText("msgMemberTooThin")));
}

// A bracket the analysis cannot work with is listed in the current language and refused.
TEST(Calculate, BracketAnalysisInputErrorIsListedAndRefused) {
    CalculateFixture f;
    f.main().SwitchLanguage(1);
    f.m().input.bracketVariant = 3;
    f.m().input.bracketBoltCount = 0;
    f.main().get<ui::CategoryPanel>("CategoryPanel8").expand();
    EXPECT_TRUE(f.listed(" The number of bracket bolts is outside the admissible range (at most 50)!"));
    EXPECT_EQ(f.m().derived.hasInputErrors, 1);
    EXPECT_EQ(f.modalResultsWindows(), 0);
}

// An edge distance typed but not left is committed, clamped by its rules, before the calculation
// uses it: from the results panel's header and from the button.
TEST(Calculate, TypedEdgeDistanceIsCommittedFirst) {
    for (bool fromButton : {false, true}) {
        SCOPED_TRACE(fromButton ? "button" : "header");
        CalculateFixture f;
        f.concrete().get<ui::CheckBox>("ChB_Randabstand4").setChecked(true);
        f.main().get<ui::CategoryPanel>("CategoryPanel3").expand();
        ui::Edit& edit = f.concrete().get<ui::Edit>("E_Randabstand4");
        edit.setFocus();
        edit.setText("99999");
        float used = -1;
        f.confirmResults([&] { used = f.m().input.edgeDistanceC11; });
        if (fromButton)
            f.main().get<ui::SpeedButton>("SpBtn_Calc").click();
        else
            f.main().get<ui::CategoryPanel>("CategoryPanel8").expand();
        ASSERT_EQ(f.modalResultsWindows(), 1);
        EXPECT_LT(used, 99999.0f);
        EXPECT_GT(used, 0.0f);
        EXPECT_EQ(edit.text(), std::to_string(static_cast<int>(used)));
    }
}

// The button commits the load grid's cell; with the loads panel open the header road commits it
// too (the panel's edits were committed when they lost the focus).
TEST(Calculate, LoadPanelCommits) {
    CalculateFixture f;
    RecordingLoadEdits loads;
    f.main().loadPanelEdits = &loads;
    f.main().get<ui::CategoryPanel>("CategoryPanel7").expand();
    f.main().get<ui::SpeedButton>("SpBtn_Calc").click();
    EXPECT_EQ(loads.calls, std::vector<std::string>{"CommitLoadGridCell"});

    loads.calls.clear();
    f.main().get<ui::CategoryPanel>("CategoryPanel8").collapse();
    f.main().get<ui::CategoryPanel>("CategoryPanel7").expand();
    f.main().get<ui::CategoryPanel>("CategoryPanel8").expand();
    EXPECT_EQ(loads.calls, std::vector<std::string>{"CommitLoadGridCell"});
    EXPECT_TRUE(f.main().get<ui::CategoryPanel>("CategoryPanel7").collapsed());
}

// With panels open, the calculation's finish is the one redraw: the front view is drawn once.
TEST(Calculate, ReCommitsDoNotRedraw) {
    CalculateFixture f;
    f.main().get<ui::CategoryPanel>("CategoryPanel2").expand();
    f.main().get<ui::CategoryPanel>("CategoryPanel3").expand(); // folds panel 2 ...
    f.main()
        .get<ui::CategoryPanel>("CategoryPanel2")
        .expand(); // ... so open it again beside 3 only by the header road
    f.confirmResults();
    f.markDrawing();
    f.main().get<ui::CategoryPanel>("CategoryPanel8").expand();
    EXPECT_EQ(f.modalResultsWindows(), 1);
    EXPECT_EQ(f.log.count("front"), 1);
}

// ---- What one Calculate runs --------------------------------------------------------------------

namespace {

const std::string kC11OutsideApproval = " Achtung! - Der Wert C1,1 liegt außer Zullassung!";

// The edge C1,1 ticked and typed below c_min, with the approval override: a warning, no error.
void edgeC11BelowMinimumApproved(CalculateFixture& f) {
    f.concrete().get<ui::CheckBox>("ChB_Randabstand4").click();
    f.main().Action_RbuExecute();
    f.enter(f.concrete().get<ui::Edit>("E_Randabstand4"), "30");
}

struct CalculatePosition {
    const char* what;
    std::function<void(CalculateFixture&)> setUp;
    int checks;                        // message lists filled from the input checks
    std::vector<std::string> messages; // the message list after Calculate
};

} // namespace

// One Calculate checks the inputs at its gate and once more in the redraw for the profile the
// results window leaves, and the loads move to where that profile governs only after the window:
// Weiter leaves them where the scan left them. The message list afterwards is the one the program
// has always shown for these positions.
TEST(Calculate, ChecksTwiceAndPlacesTheLoadsAfterTheResultsWindow) {
    const std::vector<CalculatePosition> cases = {
        {"default position", [](CalculateFixture&) {}, 2, {}},
        {"C1,1 below c_min with the approval override",
         edgeC11BelowMinimumApproved,
         2,
         {kC11OutsideApproval}},
        {"three loads 60 mm apart, all channels",
         [](CalculateFixture& f) {
             f.choose(f.app->window<TForm07_Belastung>().get<ui::ComboBox>("CB_Lasttyp"), 2);
             f.enter(f.app->window<TForm07_Belastung>().get<ui::Edit>("E_AnzahlLast"), "3");
             f.enter(f.app->window<TForm07_Belastung>().get<ui::Edit>("E_Lastabst"), "60");
             f.enter(f.channel().get<ui::Edit>("E_Lange"), "400");
             f.choose(f.channel().get<ui::ComboBox>("CB_Schienenprofil"), 0);
         },
         2,
         {}},
        {"slab-top bracket, C1,1 below c_min with the approval override",
         [](CalculateFixture& f) {
             f.main().get<ui::MenuItem>("KonsoleV1").click();
             f.enter(f.channel().get<ui::Edit>("E_Lange"), "200");
             edgeC11BelowMinimumApproved(f);
         },
         2,
         {kC11OutsideApproval}},
    };
    for (const CalculatePosition& c : cases) {
        SCOPED_TRACE(c.what);
        CalculateFixture f;
        c.setUp(f);
        Document& m = f.m();
        PerLoad shownWithTheWindow{}, leftByWeiter{};
        f.host.modalAnswers.push_back([&](ui::Form&) {
            shownWithTheWindow = m.input.loadX;
            f.app->window<TFormErgebnis>().get<ui::Button>("BitBtn_Weiter").click();
            leftByWeiter = m.input.loadX;
            return ui::ModalResult::None;
        });
        const int checksBefore = f.main().InputFindingsShownCount();
        f.main().get<ui::SpeedButton>("SpBtn_Calc").click();
        ASSERT_EQ(f.modalResultsWindows(), 1);
        EXPECT_EQ(f.main().InputFindingsShownCount() - checksBefore, c.checks);
        EXPECT_EQ(f.main().get<ui::ListBox>("LB_Feler_Meldungen").items(), c.messages);
        const auto p = static_cast<size_t>(m.input.profileIndex);
        EXPECT_EQ(leftByWeiter, shownWithTheWindow);
        EXPECT_FLOAT_EQ(m.input.loadX[1], m.design.results.governingLoadX[p]);
    }
}

// ---- A load input still being typed when Calculate is pressed -----------------------------------

namespace {

// What the calculation used, read while its results window shows.
struct UsedByCalculation {
    float utilisation = 0; // governing utilisation of the profile in hand
    float tension = 0;     // sum of the anchors' design tensions (kN)
    int loadCount = 0;
    float loadSpread = 0; // first to last load position (mm)
    float boltLength = 0;
    bool operator==(const UsedByCalculation&) const = default;
};

enum class Typed { Unchanged, LeftFirst, StillInEdit };

struct TypedLoadCase {
    const char* what;
    std::function<void(CalculateFixture&)> setUp;
    std::function<ui::Edit&(CalculateFixture&)> edit;
    std::string text;
    float tension; // by hand: the design loads' sum, which the anchors take up
};

// Types a cell of the load grid and presses Return.
void typeLoadCell(CalculateFixture& f, int col, int row, const std::string& text) {
    ui::StringGrid& grid = f.app->window<TForm07_Belastung>().get<ui::StringGrid>("StrGrid");
    grid.selectCell(col, row);
    grid.editCellByUser(col, row, text);
    grid.keyDown(ui::keyReturn);
}

UsedByCalculation calculateWith(const TypedLoadCase& c, Typed typed, bool fromButton) {
    CalculateFixture f;
    f.main().get<ui::CategoryPanel>("CategoryPanel7").expand();
    c.setUp(f);
    ui::Edit& edit = c.edit(f);
    if (typed == Typed::LeftFirst) f.enter(edit, c.text);
    if (typed == Typed::StillInEdit) {
        edit.setFocus();
        edit.setText(c.text);
    }
    UsedByCalculation used;
    f.confirmResults([&] {
        const Document& m = f.m();
        const auto p = static_cast<size_t>(m.input.profileIndex);
        used.utilisation = m.design.results.utilisationPerProfile[p];
        for (int i = 1; i <= m.input.anchorCountPerProfile[p]; ++i)
            used.tension += m.design.results.anchorNEd[static_cast<size_t>(i)][p];
        used.loadCount = m.input.loadCount;
        used.boltLength = m.input.boltLength;
        used.loadSpread = m.input.loadX[static_cast<size_t>(m.input.loadCount)] - m.input.loadX[1];
    });
    if (fromButton)
        f.main().get<ui::SpeedButton>("SpBtn_Calc").click();
    else
        f.main().get<ui::CategoryPanel>("CategoryPanel8").expand();
    EXPECT_EQ(f.modalResultsWindows(), 1);
    EXPECT_TRUE(f.host.messages.empty());
    return used;
}

} // namespace

// A partial factor, load spacing, load count or fixture thickness typed and not left is calculated
// exactly as if the edit had been left first: the loads placed, the design loads formed and the
// bolt length derived from the new value, from the button and from the results panel's header.
// The default load is N_Ed = 4 kN.
TEST(Calculate, TypedLoadInputIsCalculatedAsCommitted) {
    const std::vector<TypedLoadCase> cases = {
        // characteristic G = 10 kN, Q = 10 kN on the single load; gamma_G typed 1.00:
        // N_Ed = 1.00 * 10 + 1.50 * 10 = 25 kN (before: 1.35 * 10 + 1.50 * 10 = 28.5 kN)
        {"gamma_G",
         [](CalculateFixture& f) {
             f.app->window<TForm07_Belastung>().get<ui::CheckBox>("ChB_Bemes").toggleByUser(false);
             typeLoadCell(f, 5, 1, "10");
             typeLoadCell(f, 6, 1, "10");
         },
         [](CalculateFixture& f) -> ui::Edit& {
             return f.app->window<TForm07_Belastung>().get<ui::Edit>("E_WertYG");
         },
         "1", 25},
        {"load spacing",
         [](CalculateFixture& f) {
             f.choose(f.app->window<TForm07_Belastung>().get<ui::ComboBox>("CB_Lasttyp"), 1);
         },
         [](CalculateFixture& f) -> ui::Edit& {
             return f.app->window<TForm07_Belastung>().get<ui::Edit>("E_Lastabst");
         },
         "50", 8}, // 2 x 4
        {"load count",
         [](CalculateFixture& f) {
             f.choose(f.app->window<TForm07_Belastung>().get<ui::ComboBox>("CB_Lasttyp"), 2);
         },
         [](CalculateFixture& f) -> ui::Edit& {
             return f.app->window<TForm07_Belastung>().get<ui::Edit>("E_AnzahlLast");
         },
         "2", 8}, // 2 x 4; the count not yet placed was refused as an input error
        {"fixture", [](CalculateFixture& f) { f.main().get<ui::CategoryPanel>("CategoryPanel2").expand(); },
         [](CalculateFixture& f) -> ui::Edit& { return f.channel().get<ui::Edit>("E_Anbauteildicke"); }, "60",
         4}, // the bolt length follows the fixture: the calculation used the old one
    };
    for (const TypedLoadCase& c : cases)
        for (bool fromButton : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (fromButton ? " / button" : " / header"));
            const UsedByCalculation before = calculateWith(c, Typed::Unchanged, fromButton);
            const UsedByCalculation left = calculateWith(c, Typed::LeftFirst, fromButton);
            const UsedByCalculation typing = calculateWith(c, Typed::StillInEdit, fromButton);
            EXPECT_NE(left, before); // the typed value matters
            EXPECT_FLOAT_EQ(left.tension, c.tension);
            EXPECT_FLOAT_EQ(typing.utilisation, left.utilisation);
            EXPECT_FLOAT_EQ(typing.tension, left.tension);
            EXPECT_EQ(typing.loadCount, left.loadCount);
            EXPECT_FLOAT_EQ(typing.loadSpread, left.loadSpread);
            EXPECT_FLOAT_EQ(typing.boltLength, left.boltLength);
        }
}

// ---- Capacity table -------------------------------------------------------------------------------

namespace {

// A test law in place of the design: u = N / capN + V_y / capV on load 1 of the profile in hand.
struct LawFixture : CalculateFixture {
    float capN = 8, capV = 4;
    std::vector<std::pair<float, float>> runs; // (N, V_y) of every run
    std::vector<int> listItems;                // the profile list's item each run reads
    bool disturb = false; // the run then leaves other loads behind, as a characteristic refresh would
    LawFixture() {
        m().input.profileIndex = 1;
        main().tableDesignRun = [this](Document& model) {
            const auto p = static_cast<size_t>(model.input.profileIndex);
            const float n = model.input.loadNEdPerProfile[p][1];
            const float v = model.input.loadVyEd[1];
            runs.emplace_back(n, v);
            listItems.push_back(model.input.choices.profileItem);
            model.design.results.utilisationPerProfile[p] =
                (capN > 0 ? n / capN : 0) + (capV > 0 ? v / capV : 0);
            if (disturb) {
                model.input.loadNEdPerProfile[p][1] = 99;
                model.input.loadVyEd[1] = 99;
            }
        };
    }
};

} // namespace

// Axes by hand. Start load 3 kN (profile 1), raised by 1 kN until u >= 1, one step back by t, then
// + t on load 1:
//   cap 8:  t = 0.25, A = (8 - 2.5) / 10 = 0.55, B = 0.25: 0, 0.55 .. 5.5, 5.75 .. 8
//   cap 4:  t = 4 / 20 = 0.2, A = B = 0.2
//   cap 12: t = 0.5, A = (12 - 5) / 10 = 0.7, B = 0.5: 0, 0.7 .. 7, 7.5 .. 12
TEST(CapacityTable, AxesAndSearches) {
    struct Case {
        float cap, t, a, b;
    };
    for (const Case& c :
         {Case{8, 0.25f, 0.55f, 0.25f}, Case{4, 0.2f, 0.2f, 0.2f}, Case{12, 0.5f, 0.7f, 0.5f}}) {
        SCOPED_TRACE(c.cap);
        LawFixture f;
        f.capN = c.cap;
        f.capV = c.cap;
        f.main().Berechnen1Click();
        const Document& m = f.m();
        ASSERT_EQ(m.design.capacity.storedTableCount, 1);
        EXPECT_EQ(m.design.capacity.tableType, 1);
        const auto& nd = m.design.capacity.tableNdValues[1];
        const auto& vyd = m.design.capacity.tableVydValues[1];
        EXPECT_FLOAT_EQ(nd[0], 0);
        EXPECT_NEAR(nd[1], c.a, 1e-4);
        EXPECT_NEAR(nd[10], 10 * c.a, 1e-3);
        EXPECT_NEAR(nd[11], 10 * c.a + c.b, 1e-3);
        EXPECT_NEAR(nd[20], c.cap, 1e-3);
        EXPECT_NEAR(vyd[20], c.cap, 1e-3);
        // the tension search: 3, 4, ... cap (u reaches 1), then one step back to cap - t
        std::vector<float> tension;
        for (const auto& [n, v] : f.runs) {
            if (v != 0) break;
            tension.push_back(n);
        }
        const int raises = static_cast<int>(c.cap) - 3 + 1;
        ASSERT_EQ(static_cast<int>(tension.size()), raises + 1);
        for (int k = 0; k < raises; ++k)
            EXPECT_FLOAT_EQ(tension[static_cast<size_t>(k)], 3.0f + static_cast<float>(k));
        EXPECT_NEAR(tension.back(), c.cap - c.t, 1e-5);
    }
}

// The grid: 21 x 21, Nd as columns, one run per cell with both components from the table, so a
// refresh that moves the loads between runs cannot shift them; loads restored afterwards.
TEST(CapacityTable, GridAndRestoredLoads) {
    LawFixture f;
    f.capN = 8;
    f.capV = 4;
    f.disturb = true;
    Document& m = f.m();
    const float n0 = m.input.loadNEdPerProfile[1][1];
    const float v0 = m.input.loadVyEd[1];
    const float x0 = m.input.loadX[1];
    f.main().Berechnen1Click();
    // Nd steps of 0.55 (cap 8), Vyd steps of 0.2 (cap 4):
    //   [row 1][col 0] = 0.2 / 4 = 0.05; [row 0][col 1] = 0.55 / 8 = 0.06875
    //   [row 10][col 10] = 2 / 4 + 5.5 / 8 = 1.1875; [row 20][col 20] = 1 + 1 = 2
    const auto& u = m.design.capacity.tableUtilisations[1];
    EXPECT_NEAR(u[1][0], 0.05f, 1e-5);
    EXPECT_NEAR(u[0][1], 0.06875f, 1e-5);
    EXPECT_NEAR(u[10][10], 1.1875f, 1e-4);
    EXPECT_NEAR(u[20][20], 2.0f, 1e-4);
    EXPECT_EQ(m.design.capacity.tableChannelTexts[1], "channel line");
    EXPECT_EQ(m.design.capacity.tableBoltTexts[1], "bolt line");
    EXPECT_EQ(m.design.capacity.tableHefTexts[1], "hef line");
    EXPECT_EQ(f.report.calls,
              (std::vector<std::string>{"ProductLineTexts mode 1", "Show form 0 table mode 1"}));
    EXPECT_FLOAT_EQ(m.input.loadNEdPerProfile[1][1], n0);
    EXPECT_FLOAT_EQ(m.input.loadVyEd[1], v0);
    EXPECT_FLOAT_EQ(m.input.loadX[1], x0);
    EXPECT_EQ(m.design.results.hasValidResults, 0);
    EXPECT_EQ(f.host.busyCursorChanges, (std::vector<bool>{true, false}));
}

// "All channels": every run evaluates the profile in hand alone; the list item comes back.
TEST(CapacityTable, AllChannelsEvaluatesTheProfileInHand) {
    LawFixture f;
    f.m().input.profileIndex = 3;
    f.channel().get<ui::ComboBox>("CB_Schienenprofil").setItemIndex(0);
    f.main().Berechnen1Click();
    ASSERT_FALSE(f.listItems.empty());
    for (int item : f.listItems)
        EXPECT_EQ(item, 3);
    EXPECT_EQ(f.channel().get<ui::ComboBox>("CB_Schienenprofil").itemIndex(), 0);
    EXPECT_EQ(f.m().input.profileIndex, 3);
    // profile 3 starts at its own start load, 5 kN
    EXPECT_FLOAT_EQ(f.runs.front().first, 5.0f);
}

TEST(CapacityTable, Refusals) {
    struct Case {
        const char* what;
        int arrangement, loads, bracket;
    };
    for (const Case& c : {Case{"any loads, two of them", 4, 2, 0}, Case{"a bracket", 1, 1, 1}}) {
        SCOPED_TRACE(c.what);
        LawFixture f;
        f.m().input.loadArrangement = c.arrangement;
        f.m().input.loadCount = c.loads;
        f.m().input.bracketVariant = c.bracket;
        f.m().design.capacity.storedTableCount = 0;
        f.main().get<ui::SpeedButton>("SpBtn_FRTabelle").click();
        ASSERT_EQ(f.host.messages.size(), 1u);
        EXPECT_EQ(f.host.messages[0].text, "Dieser belastungstyp kann nicht berücksicht werden");
        EXPECT_EQ(f.host.messages[0].icon, ui::MessageIcon::Error);
        EXPECT_TRUE(f.runs.empty());
        EXPECT_EQ(f.m().design.capacity.storedTableCount, 0);
        EXPECT_TRUE(f.report.calls.empty());
    }
}

// A law that never reaches the limit: bounded raise, a message, no table, loads as they were.
TEST(CapacityTable, LimitNeverReached) {
    LawFixture f;
    f.capN = 0; // u stays 0
    const float n0 = f.m().input.loadNEdPerProfile[1][1];
    f.main().Berechnen1Click();
    EXPECT_EQ(f.runs.size(), 1000u);
    ASSERT_EQ(f.host.messages.size(), 1u);
    EXPECT_EQ(f.host.messages[0].text, f.mainText("msgCapacityNotReached"));
    EXPECT_FALSE(f.mainText("msgCapacityNotReached").empty());
    EXPECT_EQ(f.m().design.capacity.storedTableCount, 0);
    EXPECT_TRUE(f.report.calls.empty());
    EXPECT_FLOAT_EQ(f.m().input.loadNEdPerProfile[1][1], n0);
}

// Showing the stored tables: only when one is stored.
TEST(CapacityTable, PrintShowsStoredTables) {
    CalculateFixture f;
    f.m().design.capacity.storedTableCount = 0;
    f.app->window<TForm_FR>().reportForm = 1;
    f.main().Drucken1Click();
    EXPECT_TRUE(f.report.calls.empty());
    EXPECT_TRUE(f.main().capacityTableMode());
    f.m().design.capacity.storedTableCount = 1;
    f.main().Drucken1Click();
    EXPECT_EQ(f.report.calls, std::vector<std::string>{"Show form 0 table mode 1"});
}

// The real design: the default position's table completes and leaves the loads as they were.
TEST(CapacityTable, RealDesignRun) {
    CalculateFixture f;
    Document& m = f.m();
    m.input.profileIndex = 1;
    const auto loads = m.input.loadNEdPerProfile;
    const auto shears = m.input.loadVyEd;
    f.markDrawing();
    f.main().Berechnen1Click();
    EXPECT_EQ(f.log.count("front"), 1); // only the refresh after the runs draws
    ASSERT_EQ(m.design.capacity.storedTableCount, 1);
    EXPECT_FLOAT_EQ(m.design.capacity.tableUtilisations[1][0][0], 0.0f); // no load, nothing used
    for (int i = 1; i < kCapacityTableSteps; ++i) {
        EXPECT_GT(m.design.capacity.tableNdValues[1][static_cast<size_t>(i)],
                  m.design.capacity.tableNdValues[1][static_cast<size_t>(i - 1)]);
        // more tension, more utilisation along the first row
        EXPECT_GE(m.design.capacity.tableUtilisations[1][0][static_cast<size_t>(i)],
                  m.design.capacity.tableUtilisations[1][0][static_cast<size_t>(i - 1)]);
    }
    EXPECT_EQ(m.input.loadNEdPerProfile, loads);
    EXPECT_EQ(m.input.loadVyEd, shears);
    EXPECT_TRUE(f.host.modalForms.empty()); // no results window inside the runs
}
