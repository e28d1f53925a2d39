// The tables of the concrete, reinforcement, load and options windows through a real project
// file: round trips, the loads' edge cases, what a load must not write, damaged rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "PositionTestSupport.h"
#include "app/AppStorage.h"
#include "app/Form_Options.h"
#include "model/Document.h"
#include "panels/BindingTable.h"
#include "panels/Form_02_SchieneSchraube.h"
#include "panels/Form_03_Beton.h"
#include "panels/Form_04_Bewehrung.h"
#include "panels/Form_05_Zulagebewehrung.h"
#include "panels/Form_06_Randbewehrung.h"
#include "panels/Form_07_Belastung.h"
#include "platform/db/Database.h"
#include "platform/ui/NumberEntry.h"
#include "storage/Form_01_Projektverwaltung.h"
#include "storage/PositionDialogs.h"
#include "storage/ProjectDatabase.h"
#include "support/PrivateTemp.h"

namespace {

// Everything the windows of these tables show, and the model members they set.
std::string panelState(StoredApp& s) {
    return shownControls(s, {"Form03_Beton", "Form04_Bewehrung", "Form05_Zulagebewehrung",
                             "Form06_Randbewehrung", "Form07_Belastung", "FormOptions"}) +
           inputMembers(s.app->model());
}

int lastItem(const ui::ComboBox& box) {
    return box.itemCount() - 1;
}

// Every control of these windows away from its default, as a user sets it.
void setEveryControl(StoredApp& s) {
    // a long channel, so that the loads and the displacement range keep their typed values
    auto& channel = s.app->window<TForm02_SchieneSchraube>();
    channel.get<ui::ComboBox>("CB_Lange").selectByUser(lastItem(channel.get<ui::ComboBox>("CB_Lange")));
    auto& concrete = s.app->window<TForm03_Beton>();
    concrete.get<ui::CheckBox>("ChB_zusBeton").click();
    type(concrete.get<ui::Edit>("E_fck"), "35");
    type(concrete.get<ui::Edit>("E_fckcube"), "45");
    concrete.get<ui::ComboBox>("CB_Vgrund").selectByUser(1);
    type(concrete.get<ui::Edit>("E_BetonDicke"), "260");
    type(concrete.get<ui::Edit>("E_BetonDeckung"), "35");
    concrete.get<ui::CheckBox>("ChB_Randabstand4").click();
    type(concrete.get<ui::Edit>("E_Randabstand4"), "170");
    concrete.get<ui::CheckBox>("ChB_Randabstand3").click();
    type(concrete.get<ui::Edit>("E_Randabstand3"), "320");
    s.app->window<TForm04_Bewehrung>().get<ui::RadioButton>("RB_Dicht").click();
    auto& hanger = s.app->window<TForm05_Zulagebewehrung>();
    hanger.get<ui::CheckBox>("ChB_Zbewehrung").click();
    hanger.get<ui::ComboBox>("CB_DurchmesBug")
        .selectByUser(lastItem(hanger.get<ui::ComboBox>("CB_DurchmesBug")));
    hanger.get<ui::ComboBox>("CB_AnzAnker").selectByUser(1);
    type(hanger.get<ui::Edit>("E_SchenkelLgZ"), "300");
    hanger.get<ui::ComboBox>("CB_Verbund").selectByUser(1);
    hanger.get<ui::ComboBox>("CB_Bugelform").selectByUser(1);
    auto& edge = s.app->window<TForm06_Randbewehrung>();
    edge.get<ui::ComboBox>("CB_RandBewehrung").selectByUser(3);
    edge.get<ui::RadioButton>("RB_GeschloseneBu").click();
    edge.get<ui::RadioButton>("RB_SteckerBu").click(); // both ways; hairpins leave the form free
    edge.get<ui::ComboBox>("CB_Bugelform2").selectByUser(1);
    edge.get<ui::ComboBox>("CB_DurchmesBug").selectByUser(lastItem(edge.get<ui::ComboBox>("CB_DurchmesBug")));
    edge.get<ui::ComboBox>("CB_AnzAnker").selectByUser(1);
    type(edge.get<ui::Edit>("E_SchenkelLgQ"), "400");
    edge.get<ui::ComboBox>("CB_Verbund2").selectByUser(1);
    auto& loads = s.app->window<TForm07_Belastung>();
    loads.get<ui::ComboBox>("CB_Lasttyp").selectByUser(3);
    loads.get<ui::CheckBox>("ChB_Bemes").click();
    type(loads.get<ui::Edit>("E_WertYG"), "1,4");
    type(loads.get<ui::Edit>("E_WertYQ"), "1,6");
    loads.get<ui::CheckBox>("ChB_Dynam").click();
    type(loads.get<ui::Edit>("E_WertYFatf"), "1,2");
    type(loads.get<ui::Edit>("E_Lastwechselzahl"), "20000");
    type(loads.get<ui::Edit>("E_Lastschwingbreite"), "3,5");
    loads.get<ui::CheckBox>("ChB_Brandbelastung07").click();
    loads.get<ui::ComboBox>("CB_FeuerWiderStDauer")
        .selectByUser(lastItem(loads.get<ui::ComboBox>("CB_FeuerWiderStDauer")));
    loads.get<ui::ComboBox>("CB_BeflammRichtung")
        .selectByUser(lastItem(loads.get<ui::ComboBox>("CB_BeflammRichtung")));
    loads.get<ui::CheckBox>("ChB_VerschibDef").click();
    type(loads.get<ui::Edit>("E_VerschibDef"), "80");
    loads.get<ui::Button>("BitBtn_Hinzufugen").click();
    loads.get<ui::Button>("BitBtn_Hinzufugen").click();
    const char* parts[][3] = {{"2,5", "1,25", "100"}, {"3", "0,75", "300"}, {"4,25", "2", "500"}};
    for (int row = 1; row <= 3; ++row) {
        for (int k = 0; k < 3; ++k) {
            const int col = k == 0 ? 5 : k == 1 ? 6 : 11;
            loads.get<ui::StringGrid>("StrGrid").selectCell(col, row);
            loads.get<ui::StringGrid>("StrGrid").editCellByUser(col, row, parts[row - 1][k]);
            loads.CommitLoadGridCell();
        }
    }
    auto& options = s.app->window<TFormOptions>();
    type(options.get<ui::Edit>("E_Streckgrenze"), "550");
    options.get<ui::CheckBox>("ChB_AuslastZul").click();
    options.get<ui::CheckBox>("ChB_hefbenutzerdef").click();
    type(options.get<ui::Edit>("E_hefbenutzerdef"), "120");
    options.get<ui::CheckBox>("ChB_maxKcrV").click();
}

std::string savedPath(const char* name) {
    return (privateTempFolder() /
            (std::string("qorvane-position-tables-") + std::to_string(::getpid()) + "-" + name + ".qor"))
        .string();
}

TEST(PositionTables, EveryPanelSurvivesStoreSwitchSaveAsAndOpenWithTypedColumns) {
    const std::string saved = savedPath("round-trip");
    std::string before;
    double range = 0;
    {
        StoredApp s;
        setEveryControl(s);
        before = asLoaded(panelState(s));
        range = std::stod(s.app->window<TForm07_Belastung>().get<ui::Edit>("E_VerschibDef").text());
        EXPECT_GT(range, 0);
        addPosition(s, "P2");
        EXPECT_NE(panelState(s), before);
        switchTo(s, 1);
        EXPECT_EQ(panelState(s), before);
        switchTo(s, 2);
        switchTo(s, 1);
        EXPECT_EQ(panelState(s), before);
        s.host.fileAnswers.push_back(saved);
        s.click("SpBtn_SaveAs");
        ASSERT_TRUE(s.host.exceptions.empty()) << s.host.exceptions.front();
    }
    {
        db::Database d(saved, db::OpenMode::ReadOnly);
        const std::string first =
            d.query("SELECT PositionNames FROM Menu01_Position ORDER BY rowid")[0].text("PositionNames");
        struct Column {
            const char* table;
            const char* column;
            const char* type;
            const char* value; // as the shell shows it; empty: not compared
        } columns[] = {
            {"Menu03_Beton", "zusBetonEnable", "text", "true"},
            {"Menu03_Beton", "Fck", "real", "35.0"},
            {"Menu03_Beton", "BInd", "integer", ""},
            {"Menu03_Beton", "Vgrund", "integer", "1"},
            {"Menu03_Beton", "BetonDicke", "real", "260.0"},
            {"Menu03_Beton", "Randabstand4", "real", "170.0"},
            {"Menu03_Beton", "MinRandabstand4", "integer", "0"},
            {"Menu04_Bewehrung", "Dicht", "text", "true"},
            {"Menu04_Bewehrung", "Normal", "text", "false"},
            {"Menu05_Zulagebewehrung", "minSchenkelLgZ", "real", "300.0"},
            {"Menu05_Zulagebewehrung", "Verbund", "integer", "1"},
            {"Menu06_Rbewehrung", "RandBewehrung", "integer", "3"},
            {"Menu06_Rbewehrung", "GeschloseneBu", "text", "false"},
            {"Menu07_Belastung", "WertYG", "real", "1.4"},
            {"Menu07_Belastung", "WertYFatf", "real", "1.2"},
            {"Menu07_Belastung", "LastwechselzahlN", "integer", "20000"},
            {"Menu07_Belastung", "deltaNEk", "real", "3.5"},
            {"Menu07_Belastung", "BemesEnable", "text", "false"},
            {"Menu07_Belastung", "AnzahlLast", "integer", "3"},
            {"Menu_Options", "Streckgrenze", "real", "550.0"},
            {"Menu_Options", "AuslastZulEnable", "text", "true"},
            {"Menu_Options", "BerRegel", "integer", ""},
        };
        for (const Column& c : columns) {
            SCOPED_TRACE(std::string(c.table) + "." + c.column);
            const auto r = d.query(db::Sql::composed(std::string("SELECT typeof(") + c.column +
                                                     ") AS t, CAST(" + c.column + " AS TEXT) AS v FROM " +
                                                     c.table + " WHERE PositionNames = :n"),
                                   {{"n", first}});
            ASSERT_EQ(r.size(), 1u);
            EXPECT_EQ(r[0].text("t"), c.type);
            if (*c.value) {
                EXPECT_EQ(r[0].text("v"), c.value);
            }
        }
        // three loads, the shown displacement range in every displacement row
        EXPECT_EQ(d.query("SELECT 1 FROM Menu07_LastGrid WHERE PositionNames = :n", {{"n", first}}).size(),
                  3u);
        for (const db::Row& r :
             d.query("SELECT E_VerschibDef FROM Menu07_deltaX WHERE PositionNames = :n", {{"n", first}}))
            EXPECT_EQ(r.real("E_VerschibDef"), range);
    }
    StoredApp t({saved});
    ASSERT_TRUE(t.host.exceptions.empty()) << t.host.exceptions.front();
    switchTo(t, 1);
    EXPECT_EQ(panelState(t), before);
    fs::remove(saved);
}

// A new position starts from the reset's fatigue values and its edits show them, whatever the
// position before had typed: ticking the fatigue box there shows the numbers the calculation
// takes, and the position stores them.
TEST(PositionTables, ANewPositionShowsAndStoresTheResetsFatigueValues) {
    StoredApp s;
    auto& loads = s.app->window<TForm07_Belastung>();
    const char sep = s.app->ui().decimalSeparator();
    loads.get<ui::CheckBox>("ChB_Dynam").click();
    type(loads.get<ui::Edit>("E_WertYFatf"), "1,5");
    type(loads.get<ui::Edit>("E_Lastwechselzahl"), "20000");
    type(loads.get<ui::Edit>("E_Lastschwingbreite"), "3,5");
    addPosition(s, "P2");
    loads.get<ui::CheckBox>("ChB_Dynam").click();
    const Document& m = s.app->model();
    // the reset's values: n = 2,000,000 (the edit's exit shows it as 2E6), ΔN_Ek = 0, γ_Fat,f = 1.2
    EXPECT_EQ(m.input.fatigueCycles, 2000000);
    EXPECT_EQ(m.input.fatigueLoadRange, 0.0f);
    EXPECT_EQ(m.input.gammaFFat, 1.2f);
    EXPECT_EQ(loads.get<ui::Edit>("E_Lastwechselzahl").text(), "2E6");
    EXPECT_EQ(loads.get<ui::Edit>("E_Lastschwingbreite").text(), std::string("0") + sep + "00");
    EXPECT_EQ(loads.get<ui::Edit>("E_WertYFatf").text(), std::string("1") + sep + "20");
    // the second position's row holds them once the switch back has stored it
    switchTo(s, 1);
    ASSERT_TRUE(s.host.exceptions.empty()) << s.host.exceptions.front();
    const auto rows = projectData(s).live().query(
        db::Sql::composed("SELECT LastwechselzahlN, deltaNEk, WertYFatf FROM Menu07_Belastung "
                          "WHERE PositionNames = :n"),
        {{"n", std::string("P2")}});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].integer("LastwechselzahlN"), 2000000);
    EXPECT_EQ(rows[0].real("deltaNEk"), 0.0);
    EXPECT_EQ(rows[0].real("WertYFatf"), 1.2);
}

} // namespace

namespace {

// Rows written into the file by hand for the first position, loaded by a switch to it.
class TableLoad : public ::testing::Test {
protected:
    void SetUp() override {
        s = std::make_unique<StoredApp>();
        first = s->app->window<TForm01_Projektverwaltung>().currentName();
        addPosition(*s, "P2");
    }
    void write(const char* table, const std::string& sets) {
        projectData(*s).live().execute(
            db::Sql::composed(std::string("UPDATE ") + table + " SET " + sets + " WHERE PositionNames = :n"),
            {{"n", first}});
    }
    // The first position loaded after rows were written, then back to the second.
    void load() {
        switchTo(*s, 1);
        ASSERT_TRUE(s->host.exceptions.empty()) << s->host.exceptions.front();
    }
    Document& m() { return s->app->model(); }
    std::unique_ptr<StoredApp> s;
    std::string first;
};

TEST_F(TableLoad, ConcreteAndReinforcementLoadEveryColumnAsTheChoicesWould) {
    auto& concrete = s->app->window<TForm03_Beton>();
    auto& hanger = s->app->window<TForm05_Zulagebewehrung>();
    auto& edge = s->app->window<TForm06_Randbewehrung>();
    // Class 5 is C30/37, item 4 of the class list; uncracked; no concrete type ticked.
    write("Menu03_Beton", "BInd = 5, Betongute = 'C30/37', Vgrund = 1, BetonNormal = 'false'");
    // Without the hanger reinforcement every column still loads; item 3 of the diameters is 10 mm.
    write("Menu05_Zulagebewehrung", "ZbewehrungEnable = 'false', DurchmesBug = 3, AnzAnker = 1, Verbund = 1");
    // Welded rebar (kind 4) on "auto" starts at 8 mm; item 3 of the edge bar list is 12 mm.
    write("Menu06_Rbewehrung",
          "RandBewehrung = 4, SteckerBu = 'true', GeschloseneBu = 'false', DurchmesBug = 0, "
          "DurchmesRand2 = 3, AnzAnker = 1, Bugelform2 = 1");
    write("Menu04_Bewehrung", "Unbewehrter = 'false', Normal = 'false', Dicht = 'true'");
    load();
    EXPECT_EQ(m().input.concreteClassIndex, 5);
    EXPECT_EQ(concrete.get<ui::ComboBox>("CB_Beton").itemIndex(), 4);
    EXPECT_EQ(m().input.isCrackedConcrete, 0);
    EXPECT_FALSE(concrete.get<ui::RadioButton>("RB_BetonNormal").checked());
    EXPECT_FALSE(concrete.get<ui::RadioButton>("RB_BetonLeicht").checked());
    EXPECT_FALSE(hanger.get<ui::CheckBox>("ChB_Zbewehrung").checked());
    EXPECT_FALSE(hanger.get<ui::ComboBox>("CB_DurchmesBug").enabled());
    EXPECT_EQ(hanger.get<ui::ComboBox>("CB_DurchmesBug").itemIndex(), 3);
    EXPECT_EQ(m().input.tensionReinforcementEnabled, 0);
    EXPECT_EQ(m().input.reinforcementType, 3);
    EXPECT_TRUE(s->app->window<TForm04_Bewehrung>().get<ui::RadioButton>("RB_Dicht").checked());
    for (size_t q = 1; q <= 10; ++q) {
        SCOPED_TRACE(q);
        EXPECT_EQ(m().input.tensionStirrupDiameters[q], 10.0f);
        EXPECT_EQ(m().input.tensionStirrupCounts[q], 2.0f);
        EXPECT_EQ(m().input.shearBarDiameters[q], 8.0f);
        EXPECT_EQ(m().input.shearBarDiameters2[q], 8.0f);
        EXPECT_EQ(m().input.edgeStirrupDiameters[q], 8.0f);
        EXPECT_EQ(m().input.edgeBarDiameters[q], 12.0f);
        EXPECT_EQ(m().input.shearStirrupCounts[q], 2.0f);
        EXPECT_EQ(m().input.shearStirrupForms[q], 1.0f);
    }
    EXPECT_EQ(m().input.edgeReinforcementKind, 4);
    EXPECT_TRUE(edge.get<ui::RadioButton>("RB_AngeschweistBeVA").checked());
    EXPECT_TRUE(edge.get<ui::GroupBox>("GrB_AngeschwBew").visible());
    EXPECT_FALSE(edge.get<ui::GroupBox>("GrB_Buegel").visible());
    EXPECT_EQ(m().input.edgeBarDiameterAutomatic, 1);
    EXPECT_EQ(m().input.hangerDiameterAutomatic, 0);
    switchTo(*s, 2);
    // Kind 3 on "auto" is 6 mm; the closed stirrups lock the form list.
    write("Menu06_Rbewehrung",
          "RandBewehrung = 3, SteckerBu = 'false', GeschloseneBu = 'true', DurchmesBug = 0");
    load();
    EXPECT_EQ(m().input.shearBarDiameters[1], 6.0f);
    EXPECT_TRUE(edge.get<ui::RadioButton>("RB_GeschloseneBu").checked());
    EXPECT_FALSE(edge.get<ui::ComboBox>("CB_Bugelform2").enabled());
    EXPECT_EQ(m().input.closedEdgeStirrups, 1);
    EXPECT_EQ(m().input.edgeStirrupSpacings[1], 100.0f);
}

namespace choice_row_writes {

// Every choice row's observer of every window, recording each call that changed the document's
// panel choices, for as long as it lives; the observers as they were afterwards.
class ChoiceRowWrites {
public:
    explicit ChoiceRowWrites(App& app) {
        const Document& m = app.model();
        for (ui::Form* window : app.windows())
            for (ui::Control* c : window->controls()) {
                if (!c->OnStateChanged) continue;
                kept_.push_back({c, c->OnStateChanged});
                c->OnStateChanged = [this, &m, row = c->OnStateChanged,
                                     name = window->name() + "." + c->name()](ui::Control& sender,
                                                                              ui::Change change) {
                    const PanelChoices before = m.input.choices;
                    row(sender, change);
                    if (!(m.input.choices == before)) wrote.push_back(name);
                };
            }
    }
    ~ChoiceRowWrites() {
        for (auto& [control, row] : kept_)
            control->OnStateChanged = std::move(row);
    }
    ChoiceRowWrites(const ChoiceRowWrites&) = delete;
    ChoiceRowWrites& operator=(const ChoiceRowWrites&) = delete;
    std::vector<std::string> wrote;

private:
    std::vector<std::pair<ui::Control*, std::function<void(ui::Control&, ui::Change)>>> kept_;
};

} // namespace choice_row_writes

// A position's load puts its stored choices on the windows: the ticks, radios and lists it sets in
// code write the document through the load's own steps, never through a choice row's observer,
// and the document ends with the stored choices all the same.
TEST_F(TableLoad, ALoadsChoicesReachTheDocumentThroughItsStepsNotThroughTheRows) {
    auto& concrete = s->app->window<TForm03_Beton>();
    auto& edge = s->app->window<TForm06_Randbewehrung>();
    // the second position shows none of these: its edges unticked, no edge reinforcement, load
    // arrangement 1
    ASSERT_FALSE(concrete.get<ui::CheckBox>("ChB_Randabstand4").checked());
    ASSERT_EQ(m().input.edgeReinforcementKind, 0);
    write("Menu03_Beton", "Randabstand4Enable = 'true', Randabstand4 = 170, Randabstand1Enable = 'true', "
                          "Randabstand1 = 250");
    // welded rebar (kind 4) with its B500A grade ticked; the load type's item 3 (arrangement 4)
    write("Menu06_Rbewehrung",
          "RandBewehrung = 4, SteckerBu = 'false', GeschloseneBu = 'true', Bugelform2 = 1");
    write("Menu07_Belastung", "Lasttyp = 3");
    {
        const choice_row_writes::ChoiceRowWrites rows(*s->app);
        load();
        EXPECT_EQ(rows.wrote, std::vector<std::string>{});
    }
    const PanelChoices& c = m().input.choices;
    EXPECT_TRUE(concrete.get<ui::CheckBox>("ChB_Randabstand4").checked());
    EXPECT_EQ(c.edgeC11Ticked, 1);
    EXPECT_EQ(c.edgeC21Ticked, 1);
    EXPECT_EQ(c.edgeC12Ticked, 0);
    EXPECT_EQ(c.edgeC22Ticked, 0);
    EXPECT_EQ(m().input.edgeReinforcementKind, 4);
    EXPECT_TRUE(edge.get<ui::RadioButton>("RB_AngeschweistBeBlanko").checked());
    EXPECT_EQ(c.weldedRebarNrChecked, 0);
    EXPECT_EQ(c.weldedRebarAChecked, 1);
    EXPECT_EQ(c.edgeReinforcementItem, 4);
    EXPECT_EQ(c.shearStirrupFormItem, edge.get<ui::ComboBox>("CB_Bugelform2").itemIndex());
    EXPECT_EQ(c.loadTypeArrangement, 4);
    // and back on the second position, whose rows the load puts back as the first's were
    {
        const choice_row_writes::ChoiceRowWrites rows(*s->app);
        switchTo(*s, 2);
        EXPECT_EQ(rows.wrote, std::vector<std::string>{});
    }
    EXPECT_EQ(m().input.choices.edgeC11Ticked, 0);
    EXPECT_EQ(m().input.choices.edgeC21Ticked, 0);
    EXPECT_EQ(m().input.choices.loadTypeArrangement, 1);
}

namespace handler_writes {

// Records, by window and control, each click or change handler of the windows given that leaves
// the document's input other than it found it, while it lives.
class HandlerWrites {
public:
    HandlerWrites(App& app, std::initializer_list<ui::Form*> windows) {
        Document& m = app.model();
        for (ui::Form* window : windows)
            for (ui::Control* c : window->controls()) {
                const std::string name = window->name() + "." + c->name();
                watch(c->OnClick, m, name);
                if (auto* edit = dynamic_cast<ui::Edit*>(c)) watch(edit->OnChange, m, name);
                if (auto* list = dynamic_cast<ui::ComboBox*>(c)) watch(list->OnChange, m, name);
            }
    }
    ~HandlerWrites() {
        for (auto& [event, handler] : kept_)
            *event = std::move(handler);
    }
    HandlerWrites(const HandlerWrites&) = delete;
    HandlerWrites& operator=(const HandlerWrites&) = delete;
    std::vector<std::string> wrote;

private:
    void watch(ui::NotifyEvent& event, Document& m, const std::string& name) {
        if (!event) return;
        kept_.emplace_back(&event, event);
        event = [this, &m, handler = event, name](ui::Control& sender) {
            const ProjectInput before = m.input;
            handler(sender);
            if (!(m.input == before)) wrote.push_back(name);
        };
    }
    std::vector<std::pair<ui::NotifyEvent*, ui::NotifyEvent>> kept_;
};

} // namespace handler_writes

// A position's load shows its concrete type and its load settings with the windows' events held:
// no handler of the concrete or the loads panel writes the document while the stored ticks go on,
// the document holds what the position stored and each tick shows it, its edits taking input with
// it.
TEST_F(TableLoad, ALoadsTicksShowWithoutAHandlerWritingTheDocument) {
    auto& concrete = s->app->window<TForm03_Beton>();
    auto& loads = s->app->window<TForm07_Belastung>();
    // the second position shows none of these ticks: design loads, no range, fatigue or fire, the
    // class's strengths, normal concrete
    ASSERT_TRUE(loads.get<ui::CheckBox>("ChB_Bemes").checked());
    ASSERT_FALSE(loads.get<ui::CheckBox>("ChB_VerschibDef").checked());
    ASSERT_FALSE(loads.get<ui::CheckBox>("ChB_Dynam").checked());
    ASSERT_FALSE(loads.get<ui::CheckBox>("ChB_Brandbelastung07").checked());
    ASSERT_FALSE(concrete.get<ui::CheckBox>("ChB_zusBeton").checked());
    // the class's own strengths typed
    write("Menu03_Beton", "zusBetonEnable = 'true'");
    write("Menu07_Belastung", "Lasttyp = 2, BemesEnable = 'false', VerschibDefEnable = 'true', "
                              "DynamEnable = 'true', LastwechselzahlN = 2000000, "
                              "BrandbelastungEnable = 'true', FeuerWiderStDauer = 2");
    {
        const handler_writes::HandlerWrites handlers(*s->app, {&concrete, &loads});
        load();
        EXPECT_EQ(handlers.wrote, std::vector<std::string>{});
    }
    const ProjectInput& in = m().input;
    EXPECT_EQ(in.userConcreteStrengthEnabled, 1);
    EXPECT_EQ(in.designLoadsEntered, 0);
    EXPECT_EQ(in.displacementRangeEnabled, 1);
    EXPECT_EQ(in.fatigueEnabled, 1);
    EXPECT_EQ(in.fatigueCycles, 2000000);
    EXPECT_EQ(in.fireDesignEnabled, 1);
    EXPECT_EQ(in.fireResistanceClass, 3);
    EXPECT_TRUE(concrete.get<ui::CheckBox>("ChB_zusBeton").checked());
    EXPECT_TRUE(concrete.get<ui::Edit>("E_fck").enabled());
    EXPECT_FALSE(loads.get<ui::CheckBox>("ChB_Bemes").checked());
    EXPECT_TRUE(loads.get<ui::Edit>("E_WertYG").enabled());
    EXPECT_TRUE(loads.get<ui::CheckBox>("ChB_VerschibDef").checked());
    EXPECT_TRUE(loads.get<ui::Edit>("E_VerschibDef").enabled());
    EXPECT_TRUE(loads.get<ui::CheckBox>("ChB_Dynam").checked());
    EXPECT_TRUE(loads.get<ui::Edit>("E_Lastwechselzahl").enabled());
    EXPECT_EQ(loads.get<ui::Edit>("E_Lastwechselzahl").text(), "2E6");
    EXPECT_TRUE(loads.get<ui::CheckBox>("ChB_Brandbelastung07").checked());
    EXPECT_TRUE(loads.get<ui::ComboBox>("CB_FeuerWiderStDauer").enabled());
    EXPECT_EQ(loads.get<ui::ComboBox>("CB_FeuerWiderStDauer").itemIndex(), 2);
}

// The reinforcement rows are written from the document: a count, bond and form a step set in the
// input without their lists (the lists still show the defaults) are what the store writes.
TEST_F(TableLoad, TheReinforcementRowsStoreTheDocumentNotTheListsShown) {
    auto& hanger = s->app->window<TForm05_Zulagebewehrung>();
    auto& edge = s->app->window<TForm06_Randbewehrung>();
    ASSERT_EQ(hanger.get<ui::ComboBox>("CB_AnzAnker").itemIndex(), 0);
    ASSERT_EQ(edge.get<ui::ComboBox>("CB_Bugelform2").itemIndex(), 0);
    for (size_t q = 1; q <= 10; ++q) {
        m().input.tensionStirrupCounts[q] = 2;
        m().input.tensionStirrupForms[q] = 1;
        m().input.shearStirrupCounts[q] = 2;
        m().input.shearStirrupForms[q] = 1;
    }
    m().input.bondCondition = 2;
    const std::string second = s->app->window<TForm01_Projektverwaltung>().currentName();
    switchTo(*s, 1); // stores the second position
    ASSERT_TRUE(s->host.exceptions.empty()) << s->host.exceptions.front();
    db::Database& d = projectData(*s).live();
    const auto hangerRows =
        d.query("SELECT AnzAnker, Verbund, Bugelform FROM Menu05_Zulagebewehrung WHERE PositionNames = :n",
                {{"n", second}});
    ASSERT_EQ(hangerRows.size(), 1u);
    EXPECT_EQ(hangerRows.front().integer("AnzAnker"), 1);
    EXPECT_EQ(hangerRows.front().integer("Verbund"), 1);
    EXPECT_EQ(hangerRows.front().integer("Bugelform"), 1);
    const auto edgeRows =
        d.query("SELECT AnzAnker, Verbund2, Bugelform2 FROM Menu06_Rbewehrung WHERE PositionNames = :n",
                {{"n", second}});
    ASSERT_EQ(edgeRows.size(), 1u);
    EXPECT_EQ(edgeRows.front().integer("AnzAnker"), 1);
    EXPECT_EQ(edgeRows.front().integer("Verbund2"), 1);
    EXPECT_EQ(edgeRows.front().integer("Bugelform2"), 1);
}

// The kind of edge reinforcement sets the panel's height, 84 up to kind 2 and 266 from kind 3;
// kinds 3 and 4 take their radio group from the two switch columns, kind 2 leaves both groups as
// they were whatever the columns hold.
TEST_F(TableLoad, EdgeKindsSetTheHeightAndTheirOwnRadioGroup) {
    auto& edge = s->app->window<TForm06_Randbewehrung>();
    struct Case {
        int kind;
        const char* plugIn;
        const char* closed;
        int height;
        bool stirrups, welded; // the group boxes shown
        ui::RadioButton* on;   // the button ticked; nullptr: no group touched
        ui::RadioButton* off;
    } cases[] = {
        {2, "true", "true", 84, false, false, nullptr, nullptr},
        {3, "false", "true", 266, true, false, &edge.get<ui::RadioButton>("RB_GeschloseneBu"),
         &edge.get<ui::RadioButton>("RB_SteckerBu")},
        {3, "true", "false", 266, true, false, &edge.get<ui::RadioButton>("RB_SteckerBu"),
         &edge.get<ui::RadioButton>("RB_GeschloseneBu")},
        {4, "true", "false", 266, false, true, &edge.get<ui::RadioButton>("RB_AngeschweistBeVA"),
         &edge.get<ui::RadioButton>("RB_AngeschweistBeBlanko")},
        {4, "false", "true", 266, false, true, &edge.get<ui::RadioButton>("RB_AngeschweistBeBlanko"),
         &edge.get<ui::RadioButton>("RB_AngeschweistBeVA")},
    };
    auto radios = [&] {
        return std::vector<bool>{edge.get<ui::RadioButton>("RB_SteckerBu").checked(),
                                 edge.get<ui::RadioButton>("RB_GeschloseneBu").checked(),
                                 edge.get<ui::RadioButton>("RB_AngeschweistBeVA").checked(),
                                 edge.get<ui::RadioButton>("RB_AngeschweistBeBlanko").checked()};
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + c.plugIn + " " + c.closed);
        write("Menu06_Rbewehrung", "RandBewehrung = " + std::to_string(c.kind) + ", SteckerBu = '" +
                                       c.plugIn + "', GeschloseneBu = '" + c.closed + "'");
        const std::vector<bool> before = radios();
        load();
        EXPECT_EQ(m().input.edgeReinforcementKind, c.kind);
        EXPECT_EQ(edge.get<ui::ComboBox>("CB_RandBewehrung").itemIndex(), c.kind);
        EXPECT_EQ(s->app->mainWindow().get<ui::CategoryPanel>("CategoryPanel6").height(), c.height);
        if (c.on) {
            EXPECT_TRUE(c.on->checked());
            EXPECT_FALSE(c.off->checked());
            EXPECT_EQ(edge.get<ui::GroupBox>("GrB_Buegel").visible(), c.stirrups);
            EXPECT_EQ(edge.get<ui::GroupBox>("GrB_AngeschwBew").visible(), c.welded);
        } else {
            EXPECT_EQ(radios(), before);
        }
        switchTo(*s, 2);
    }
}

TEST_F(TableLoad, LoadSettingsDisplacementAndGridRowsLoadAsTheyAreShown) {
    auto& loads = s->app->window<TForm07_Belastung>();
    write("Menu07_Belastung",
          "WertYG = 1.35, WertYQ = 1.5, WertYFatf = 1.2, Lasttyp = 3, FeuerWiderStDauer = 3, "
          "BemesEnable = 'true', Lastabst = 100");
    write("Menu07_LastGrid", "KraftN = 12.3456, LastNg = 7, KraftX1 = 120, KraftX2 = 120");
    load();
    EXPECT_EQ(m().input.gammaG, 1.35f);
    // the spacing with one decimal, as it is stored
    EXPECT_EQ(m().input.loadSpacing, 100.0f);
    EXPECT_EQ(loads.get<ui::Edit>("E_Lastabst").text(), "100.0");
    EXPECT_EQ(m().input.gammaQ, 1.5f);
    EXPECT_EQ(m().input.gammaFFat, 1.2f);
    EXPECT_EQ(loads.get<ui::Edit>("E_WertYFatf").text(), "1.20");
    EXPECT_EQ(m().input.loadArrangement, 4);
    EXPECT_EQ(m().input.fireResistanceClass, 4);
    // Displacement rows stored out of their order: each slot takes its row, the profile in hand
    // the range shown in its row, every other profile its own range; the one shown is that of the
    // profile in hand.
    db::Database& d = projectData(*s).live();
    d.execute("DELETE FROM Menu07_deltaX WHERE PositionNames = :n", {{"n", first}});
    for (int k = 10; k >= 1; --k)
        d.execute("INSERT INTO Menu07_deltaX (PositionNames, SchInd, E_VerschibDef, deltaX) VALUES (:n, :k, "
                  ":e, :x)",
                  {{"n", first}, {"k", std::int64_t{k}}, {"e", 20.0 + k}, {"x", 50.0 + k}});
    projectData(*s).loadRows("Menu07_deltaX");
    const auto inHand = static_cast<size_t>(m().input.profileIndex);
    ASSERT_GE(inHand, 1u);
    EXPECT_EQ(loads.get<ui::Edit>("E_VerschibDef").text(), std::to_string(20 + inHand));
    for (size_t k = 1; k <= 10; ++k)
        EXPECT_EQ(m().input.displacementRangePerProfile[k], static_cast<float>(k == inHand ? 20 + k : 50 + k))
            << k;
    // Design input: 12.3456 shows 12.35 and every profile takes the shown value; the
    // characteristic parts stored beside it come back as they were stored, for the other mode.
    EXPECT_EQ(loads.get<ui::StringGrid>("StrGrid").cell(1, 1), "12.35");
    for (size_t q = 1; q <= 10; ++q)
        EXPECT_EQ(m().input.loadNEdPerProfile[q][1], 12.35f) << q;
    EXPECT_EQ(m().input.loadNg[1], 7.0f);
    switchTo(*s, 2);
    // A row without the input mode keeps the mode shown; characteristic input reads the parts.
    write("Menu07_Belastung", "BemesEnable = 'false'");
    write("Menu07_LastGrid", "KraftN = 12.3456, LastNg = 7, LastNq = 2, KraftX1 = 120, KraftX2 = 120");
    load();
    EXPECT_EQ(m().input.designLoadsEntered, 0);
    EXPECT_EQ(loads.get<ui::StringGrid>("StrGrid").cell(5, 1), "7.00");
    EXPECT_EQ(m().input.loadNg[1], 7.0f);
    // the design tension is formed from the loaded parts: 1.35 x 7 + 1.5 x 2 = 12.45, not the
    // stored 12.35
    EXPECT_NEAR(m().input.loadNEdPerProfile[1][1], 12.45f, 1e-4);
    switchTo(*s, 2);
    write("Menu07_Belastung", "BemesEnable = NULL");
    loads.get<ui::CheckBox>("ChB_Bemes").click(); // P2 shows design input now
    const int shown = m().input.designLoadsEntered;
    load();
    EXPECT_EQ(m().input.designLoadsEntered, shown);
}

// A stored grid value loads as its cell shows it (the column's decimals, every digit before them, as a
// typed value shows) and gives it back: the member is that number, the same under either decimal
// separator.
// A single load's row is named in the language shown, whatever name the file holds.
TEST_F(TableLoad, GridValuesLoadAsTheirCellsGiveThemBackUnderEitherSeparator) {
    auto& loads = s->app->window<TForm07_Belastung>();
    // 2.675 is held as 2.67499..., 1234567.891 shows two decimals (1234567.89), -0.004 shows no digit
    const double stored[] = {2.675, 1234567.891, -0.004, 120.5};
    const int decimals[] = {2, 2, 2, 0};
    std::vector<float> members[2];
    for (int pass = 0; pass < 2; ++pass) {
        const char sep = pass == 0 ? '.' : ',';
        s->app->ui().setDecimalSeparator(sep);
        write("Menu07_LastGrid", "KraftN = 2.675, KraftVy = 1234567.891, KraftVx = -0.004, KraftX1 = 120.5, "
                                 "LastNames = 'Stored 1'");
        load();
        const float held[] = {m().input.loadNEdPerProfile[1][1], m().input.loadVyEd[1], m().input.loadVxEd[1],
                              m().input.gridLoadX[1]};
        for (int k = 0; k < 4; ++k) {
            SCOPED_TRACE(std::string("column ") + std::to_string(k + 1) + ", separator " + sep);
            const std::string shown = ui::formatFixed(stored[k], 15, decimals[k], sep);
            EXPECT_EQ(held[k], static_cast<float>(ui::textToFloat(shown, sep)));
            EXPECT_EQ(
                static_cast<float>(ui::textToFloat(loads.get<ui::StringGrid>("StrGrid").cell(k + 1, 1), sep)),
                held[k]);
            members[pass].push_back(held[k]);
        }
        for (size_t q = 1; q <= 10; ++q)
            EXPECT_EQ(m().input.loadNEdPerProfile[q][1], held[0]) << q;
        EXPECT_EQ(loads.get<ui::StringGrid>("StrGrid").cell(0, 1), loads.loadNamePrefix + "1");
        switchTo(*s, 2);
    }
    EXPECT_EQ(members[0], members[1]);
    EXPECT_EQ(members[0][1], 1234567.89f);
}

TEST_F(TableLoad, OptionsLoadUtilisationOptionsRuleAndBoltsWithoutProductSwitchOver) {
    auto& options = s->app->window<TFormOptions>();
    auto& channel = s->app->window<TForm02_SchieneSchraube>();
    struct Case {
        const char* sets;
        int option;
        bool first, second;
    } cases[] = {
        {"Options1 = 'true', Options2 = 'false'", 1, true, false},
        {"Options1 = 'false', Options2 = 'false'", 1, true, false}, // option 1, as it is in force
        {"Options1 = 'true', Options2 = 'true'", 2, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sets);
        write("Menu_Options", c.sets);
        load();
        EXPECT_EQ(m().input.calculationOption, c.option);
        EXPECT_EQ(options.get<ui::RadioButton>("RB_Options1").checked(), c.first);
        EXPECT_EQ(options.get<ui::RadioButton>("RB_Options2").checked(), c.second);
        switchTo(*s, 2);
    }
    write("Menu_Options", "AuslastZulEnable = 'true', BerRegel = 0, hefbenutzerdef = 120, "
                          "DoppelkerbzahnschraubenEnable = 'true'");
    write("Menu02_Schieneschraube", "Material = 1");
    load();
    EXPECT_EQ(m().input.allowedUtilisation, 1.03f);
    EXPECT_EQ(s->app->mainWindow().get<ui::SpeedButton>("SpBtn_BerRegel").glyph(), "CEN_TS_BerRegel_QOR");
    EXPECT_EQ(options.get<ui::Edit>("E_hefbenutzerdef").text(), "120");
    for (size_t q = 1; q <= 10; ++q)
        EXPECT_EQ(m().input.userHefPerProfile[q], 120.0f) << q;
    EXPECT_TRUE(options.get<ui::CheckBox>("ChB_Doppelkerbzahnschrauben").checked());
    EXPECT_EQ(m().input.doubleSerratedBolts, 1);
    EXPECT_EQ(channel.get<ui::ComboBox>("CB_Material").itemIndex(), 1); // stainless stays stainless
    switchTo(*s, 2);
    write("Menu_Options", "AuslastZulEnable = 'false'");
    load();
    EXPECT_EQ(m().input.allowedUtilisation, 1.0f);
}

// A position stored with its own h_ef on works with the stored depth from the switch on (the
// drawings read it before any calculation), not with what the options window showed before it.
TEST_F(TableLoad, TheUserHefSwitchedOnByALoadWorksWithTheStoredDepth) {
    auto& options = s->app->window<TFormOptions>();
    ASSERT_FALSE(options.get<ui::CheckBox>("ChB_hefbenutzerdef").checked());
    write("Menu_Options", "hefbenutzerdefEnable = 'true', hefbenutzerdef = 150");
    load();
    // 150 mm lies above every profile's channel height: the working depth is the stored one
    for (size_t q = 1; q <= 10; ++q) {
        EXPECT_EQ(m().input.userHefPerProfile[q], 150.0f) << q;
        EXPECT_EQ(m().design.calc.hefPerProfile[q], 150.0f) << q;
    }
    EXPECT_TRUE(options.get<ui::CheckBox>("ChB_hefbenutzerdef").checked());
    EXPECT_TRUE(options.get<ui::Edit>("E_hefbenutzerdef").enabled());
}

// The concrete and load settings rows hold the position's input, also where a step set it in code
// and no window has shown it yet; a load brings it back into the input and the windows.
TEST_F(TableLoad, ConcreteAndLoadSettingsStoreTheInputTheWindowsHaveNotShown) {
    // P2 is current; its input set in code, as a rule or a bracket's bolt row sets it
    m().input.memberThickness = 310;
    m().input.concreteCover = 40;
    m().input.isCrackedConcrete = 0;
    m().input.gammaG = 1.25f;
    m().input.gammaQ = 1.45f;
    m().input.fireResistanceClass = 3;
    m().input.flameDirection = 2;
    switchTo(*s, 1); // stores P2
    ASSERT_TRUE(s->host.exceptions.empty()) << s->host.exceptions.front();
    db::Database& d = projectData(*s).live();
    const auto concrete =
        d.query("SELECT BetonDicke, BetonDeckung, Vgrund FROM Menu03_Beton WHERE PositionNames = 'P2'");
    ASSERT_EQ(concrete.size(), 1u);
    EXPECT_EQ(concrete[0].real("BetonDicke"), 310.0);
    EXPECT_EQ(concrete[0].real("BetonDeckung"), 40.0);
    EXPECT_EQ(concrete[0].integer("Vgrund"), 1); // item 1: uncracked
    const auto loads =
        d.query("SELECT WertYG, WertYQ, FeuerWiderStDauer, BeflammRichtung FROM Menu07_Belastung "
                "WHERE PositionNames = 'P2'");
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0].real("WertYG"), 1.25);
    EXPECT_EQ(loads[0].real("WertYQ"), 1.45);
    EXPECT_EQ(loads[0].integer("FeuerWiderStDauer"), 2);
    EXPECT_EQ(loads[0].integer("BeflammRichtung"), 1);
    switchTo(*s, 2);
    ASSERT_TRUE(s->host.exceptions.empty()) << s->host.exceptions.front();
    EXPECT_EQ(m().input.memberThickness, 310.0f);
    EXPECT_EQ(s->app->window<TForm03_Beton>().get<ui::Edit>("E_BetonDicke").text(), "310");
    EXPECT_EQ(s->app->window<TForm03_Beton>().get<ui::ComboBox>("CB_Vgrund").itemIndex(), 1);
    auto& panel = s->app->window<TForm07_Belastung>();
    EXPECT_EQ(panel.get<ui::ComboBox>("CB_FeuerWiderStDauer").itemIndex(), 2);
    EXPECT_EQ(panel.get<ui::ComboBox>("CB_BeflammRichtung").itemIndex(), 1);
    EXPECT_EQ(m().input.fireResistanceClass, 3);
}

TEST_F(TableLoad, ADamagedRowRefusesTheSwitchNamingTableColumnAndValue) {
    struct Case {
        const char* table;
        const char* sets;
        const char* named;
    } cases[] = {
        {"Menu03_Beton", "BInd = 16", "Spalte BInd: der Wert „16“"},
        {"Menu03_Beton", "Vgrund = 2", "Spalte Vgrund: der Wert „2“"},
        {"Menu05_Zulagebewehrung", "DurchmesBug = 6", "Spalte DurchmesBug: der Wert „6“"},
        {"Menu06_Rbewehrung", "RandBewehrung = 5", "Spalte RandBewehrung: der Wert „5“"},
        {"Menu07_Belastung", "Lasttyp = 4", "Spalte Lasttyp: der Wert „4“"},
        {"Menu07_Belastung", "AnzahlLast = 0", "Spalte AnzahlLast: der Wert „0“"},
        {"Menu07_Belastung", "AnzahlLast = 51", "Spalte AnzahlLast: der Wert „51“"},
        {"Menu07_Belastung", "FeuerWiderStDauer = 4", "Spalte FeuerWiderStDauer: der Wert „4“"},
        {"Menu_Options", "BerRegel = 2", "Spalte BerRegel: der Wert „2“"},
    };
    auto& tree = s->app->window<TForm01_Projektverwaltung>();
    db::Database& d = projectData(*s).live();
    d.execute("CREATE TABLE Backup AS SELECT 1 AS x"); // rows are mended from copies below
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sets);
        d.execute(db::Sql::composed(std::string("CREATE TABLE Saved AS SELECT * FROM ") + c.table));
        write(c.table, c.sets);
        const std::string shown = panelState(*s);
        try {
            switchTo(*s, 1);
            ADD_FAILURE() << "loaded";
        } catch (const std::exception& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find(c.table), std::string::npos) << what;
            EXPECT_NE(what.find(c.named), std::string::npos) << what;
        }
        EXPECT_EQ(tree.currentPositionRow, 2);
        EXPECT_EQ(panelState(*s), shown);
        d.execute(db::Sql::composed(std::string("DELETE FROM ") + c.table));
        d.execute(db::Sql::composed(std::string("INSERT INTO ") + c.table + " SELECT * FROM Saved"));
        d.execute("DROP TABLE Saved");
    }
    // More than fifty loads.
    for (int j = 2; j <= 51; ++j)
        d.execute("INSERT INTO Menu07_LastGrid (PositionNames, LastNames) VALUES (:n, 'x')", {{"n", first}});
    EXPECT_THROW(switchTo(*s, 1), std::runtime_error);
    EXPECT_EQ(tree.currentPositionRow, 2);
}

} // namespace

namespace {

// Opening a file with a damaged row in one of its positions is refused, naming table, column and
// value; the project shown before stays: its file, its positions and what its panels show.
TEST(PositionTables, OpeningADamagedFileKeepsTheProjectShown) {
    const std::string kept = savedPath("kept");
    const std::string damaged = savedPath("damaged");
    StoredApp s;
    auto& concrete = s.app->window<TForm03_Beton>();
    type(concrete.get<ui::Edit>("E_BetonDicke"), "230");
    addPosition(s, "P2");
    type(concrete.get<ui::Edit>("E_BetonDicke"), "250");
    s.host.fileAnswers.push_back(damaged);
    s.click("SpBtn_SaveAs");
    {
        db::Database d(damaged, db::OpenMode::ReadWrite);
        d.execute("UPDATE Menu03_Beton SET BInd = 16 WHERE PositionNames = 'P2'");
    }
    s.host.fileAnswers.push_back(kept);
    s.click("SpBtn_SaveAs");
    ASSERT_TRUE(s.host.exceptions.empty()) << s.host.exceptions.front();
    const std::string shown = panelState(s);
    s.host.fileAnswers.push_back(damaged);
    s.click("SpBtn_PrjOpen");
    ASSERT_EQ(s.host.exceptions.size(), 1u);
    EXPECT_NE(s.host.exceptions[0].find("Menu03_Beton"), std::string::npos) << s.host.exceptions[0];
    EXPECT_NE(s.host.exceptions[0].find("Spalte BInd: der Wert „16“"), std::string::npos)
        << s.host.exceptions[0];
    EXPECT_EQ(s.app->session().projectFilePath, kept);
    EXPECT_EQ(projectData(s).liveDatabaseFile, kept);
    EXPECT_EQ(s.app->session().isLoadingProject, 0);
    EXPECT_EQ(panelState(s), shown);
    auto& tree = s.app->window<TForm01_Projektverwaltung>();
    EXPECT_EQ(tree.positionCount(), 2);
    EXPECT_EQ(tree.currentName(), "P2");
    switchTo(s, 1);
    EXPECT_EQ(concrete.get<ui::Edit>("E_BetonDicke").text(), "230");
    fs::remove(kept);
    fs::remove(damaged);
}

std::vector<std::string> loadRowsOf(StoredApp& s, const std::string& position) {
    std::vector<std::string> rows;
    for (const db::Row& r : projectData(s).live().query(
             "SELECT LastNames, CAST(LastNg AS TEXT) AS ng, CAST(KraftN AS TEXT) AS n, "
             "CAST(KraftX2 AS TEXT) AS x "
             "FROM Menu07_LastGrid WHERE PositionNames = :p ORDER BY rowid",
             {{"p", position}}))
        rows.push_back(r.text("LastNames") + "|" + r.text("n") + "|" + r.text("ng") + "|" + r.text("x"));
    return rows;
}

TEST(PositionTables, ALoadWritesNothingAndKeepsTheStoredBoltChoiceAndProductOptions) {
    StoredApp s;
    auto& loads = s.app->window<TForm07_Belastung>();
    auto& channel = s.app->window<TForm02_SchieneSchraube>();
    const std::string first = s.app->window<TForm01_Projektverwaltung>().currentName();
    // The first position: three arbitrary loads, no fatigue.
    loads.get<ui::ComboBox>("CB_Lasttyp").selectByUser(3);
    loads.get<ui::Button>("BitBtn_Hinzufugen").click();
    loads.get<ui::Button>("BitBtn_Hinzufugen").click();
    // The second: a single load of 6 kN, fatigue with bolt M16 (item 4) and without Plus.
    addPosition(s, "P2");
    loads.get<ui::StringGrid>("StrGrid").selectCell(1, 1);
    loads.get<ui::StringGrid>("StrGrid").editCellByUser(1, 1, "6");
    loads.CommitLoadGridCell();
    loads.get<ui::CheckBox>("ChB_Dynam").click();
    channel.get<ui::ComboBox>("CB_Durchmesser").selectByUser(4);
    channel.get<ui::CheckBox>("ChB_VIRN_Plus").setChecked(false);
    s.app->model().input.plusChannelEnabled = 0;
    switchTo(s, 1);
    const std::vector<std::string> stored = loadRowsOf(s, "P2");
    ASSERT_EQ(stored.size(), 1u);
    // Loading P2 trims the three-row grid of the first position: nothing of it reaches P2's rows,
    // and the fatigue tick resets neither the bolt nor the product options.
    switchTo(s, 2);
    EXPECT_EQ(loadRowsOf(s, "P2"), stored);
    EXPECT_EQ(loads.get<ui::StringGrid>("StrGrid").rowCount(), 2);
    EXPECT_EQ(loads.get<ui::StringGrid>("StrGrid").cell(1, 1), "6.00");
    EXPECT_EQ(channel.get<ui::ComboBox>("CB_Durchmesser").itemIndex(), 4);
    EXPECT_FALSE(channel.get<ui::CheckBox>("ChB_VIRN_Plus").checked());
    EXPECT_EQ(s.app->model().input.plusChannelEnabled, 0);
    EXPECT_EQ(loadRowsOf(s, first).size(), 3u);
    // A user's tick still resets them.
    loads.get<ui::CheckBox>("ChB_Dynam").click();
    loads.get<ui::CheckBox>("ChB_Dynam").click();
    EXPECT_EQ(channel.get<ui::ComboBox>("CB_Durchmesser").itemIndex(), 3);
    EXPECT_TRUE(channel.get<ui::CheckBox>("ChB_VIRN_Plus").checked());
}

TEST(PositionTables, LoadRowsAreRewrittenWithTheCurrentPrefixAfterALanguageSwitch) {
    StoredApp s;
    auto& loads = s.app->window<TForm07_Belastung>();
    const std::string first = s.app->window<TForm01_Projektverwaltung>().currentName();
    s.app->mainWindow().SwitchLanguage(0);
    const std::string before = loads.loadNamePrefix;
    loads.get<ui::ComboBox>("CB_Lasttyp").selectByUser(3);
    loads.get<ui::Button>("BitBtn_Hinzufugen").click();
    loads.get<ui::Button>("BitBtn_Hinzufugen").click();
    projectData(s).StoreCurrentPosition();
    ASSERT_EQ(loadRowsOf(s, first).size(), 3u);
    EXPECT_EQ(loadRowsOf(s, first)[2].substr(0, before.size() + 1), before + "3");
    s.app->mainWindow().SwitchLanguage(1);
    ASSERT_NE(loads.loadNamePrefix, before);
    // The user changes the second load; the store reaches it whatever names the rows carried.
    loads.get<ui::StringGrid>("StrGrid").selectCell(1, 2);
    loads.get<ui::StringGrid>("StrGrid").editCellByUser(1, 2, "7,5");
    loads.CommitLoadGridCell();
    projectData(s).StoreCurrentPosition();
    const auto rows = loadRowsOf(s, first);
    ASSERT_EQ(rows.size(), 3u);
    for (int j = 0; j < 3; ++j)
        EXPECT_EQ(rows[static_cast<size_t>(j)].substr(0, loads.loadNamePrefix.size() + 1),
                  loads.loadNamePrefix + std::to_string(j + 1));
    EXPECT_EQ(rows[1].substr(rows[1].find('|') + 1, 3), "7.5");
}

// The shown controls of the channel panel that show something else than the model holds: an edit
// its number (to its decimals), a list its item, a check box its switch; "all channels" and the
// automatic bolt stand for no single member value.
std::vector<std::string> channelControlsOffTheModel(StoredApp& s) {
    auto& channel = s.app->window<TForm02_SchieneSchraube>();
    const Document& m = s.app->model();
    std::vector<std::string> off;
    auto compare = [&](const ui::Control& c, double shown, double held, double tolerance) {
        if (c.showing() && std::abs(shown - held) > tolerance)
            off.push_back(c.name() + " shows " + std::to_string(shown) + ", the model holds " +
                          std::to_string(held));
    };
    for (const ControlBinding& row : TForm02_SchieneSchraube::bindings.rows) {
        ui::Control* c = channel.findControl(row.control);
        if (!c) continue;
        const double held = readBound(row, m);
        if (auto* e = dynamic_cast<ui::Edit*>(c)) {
            std::string text = e->text();
            std::replace(text.begin(), text.end(), ',', '.');
            compare(*c, text.empty() ? std::nan("") : std::stod(text), held,
                    0.5 * std::pow(10.0, -row.decimals));
        } else if (auto* b = dynamic_cast<ui::ComboBox*>(c)) {
            const bool anyItem =
                b->itemIndex() == 0 && (c == &channel.get<ui::ComboBox>("CB_Schienenprofil") ||
                                        c == &channel.get<ui::ComboBox>("CB_Durchmesser"));
            if (!anyItem) compare(*c, b->itemIndex() + row.itemOffset, held, 0);
        } else if (auto* x = dynamic_cast<ui::CheckBox*>(c)) {
            compare(*c, x->checked() ? 1 : 0, held, 0);
        }
    }
    // the unbound ones: the anchors of the selected profile, the standard length
    compare(channel.get<ui::Edit>("E_AnzahlAnker"), std::stod(channel.get<ui::Edit>("E_AnzahlAnker").text()),
            m.input.anchorCountPerProfile[static_cast<size_t>(m.input.profileIndex)], 0);
    if (channel.get<ui::ComboBox>("CB_Lange").itemIndex() >= 0)
        compare(
            channel.get<ui::ComboBox>("CB_Lange"),
            std::stod(channel.get<ui::ComboBox>("CB_Lange")
                          .items()[static_cast<size_t>(channel.get<ui::ComboBox>("CB_Lange").itemIndex())]),
            m.input.channelLength, 0);
    return off;
}

// Every channel control away from its default, then a position added: the panel shows the
// defaults the model holds, none of the former position's values.
TEST(PositionTables, AnAddedPositionShowsTheDefaultsTheModelHolds) {
    StoredApp s;
    auto& channel = s.app->window<TForm02_SchieneSchraube>();
    channel.get<ui::ComboBox>("CB_Material").selectByUser(1);
    channel.get<ui::ComboBox>("CB_Schienenprofil").selectByUser(4);
    channel.get<ui::ComboBox>("CB_Lange").selectByUser(9);
    channel.get<ui::CheckBox>("ChB_AnzahlAnker").click();
    type(channel.get<ui::Edit>("E_AnzahlAnker"), "5");
    type(channel.get<ui::Edit>("E_Anbauteildicke"), "12");
    channel.get<ui::ComboBox>("CB_Werkstoffgute").selectByUser(1);
    channel.get<ui::ComboBox>("CB_Durchmesser").selectByUser(4);
    channel.get<ui::CheckBox>("ChB_AbstMont").click();
    type(channel.get<ui::Edit>("E_Abstand"), "25");
    type(channel.get<ui::Edit>("E_Einspanngrad"), "1,5");
    channel.get<ui::CheckBox>("ChB_VIRN_Plus").click();
    ASSERT_TRUE(channelControlsOffTheModel(s).empty()) << channelControlsOffTheModel(s).front();
    // the first position unreinforced, the reset's own choice
    s.app->window<TForm04_Bewehrung>().get<ui::RadioButton>("RB_Unbewehrter").click();
    addPosition(s, "P2");
    EXPECT_EQ(channelControlsOffTheModel(s), std::vector<std::string>{});
    // the reinforcement shown is the one the calculation takes
    EXPECT_TRUE(s.app->window<TForm04_Bewehrung>().get<ui::RadioButton>("RB_Unbewehrter").checked());
    EXPECT_EQ(s.app->model().input.reinforcementType, 1);
    EXPECT_NE(channel.get<ui::Edit>("E_Anbauteildicke").text(), "12");
    EXPECT_NE(channel.get<ui::Edit>("E_Abstand").text(), "25");
}

std::vector<std::string> fileContents(const std::string& path) {
    db::Database d(path, db::OpenMode::ReadOnly);
    std::vector<std::string> all;
    for (const std::string& table : d.listTables())
        for (const db::Row& r :
             d.query(db::Sql::composed("SELECT * FROM " + db::quoteIdentifier(table) + " ORDER BY rowid")))
            for (const std::string& c : r.columns())
                all.push_back(table + "." + c + "=" + r.text(c));
    return all;
}

TEST(PositionTables, AnOlderFileGetsTheOverrideColumnsOnceAndACompleteFileIsNotAltered) {
    const std::string saved = savedPath("upgrade");
    {
        StoredApp s;
        addPosition(s, "P2");
        s.host.fileAnswers.push_back(saved);
        s.click("SpBtn_SaveAs");
    }
    // A complete file: the loads of a position leave every row as it was.
    {
        StoredApp t({saved});
        ASSERT_TRUE(t.host.exceptions.empty()) << t.host.exceptions.front();
        const std::vector<std::string> complete = fileContents(saved);
        projectData(t).LoadPositionTables(true);
        projectData(t).loadRows("Menu07_deltaX");
        const std::vector<std::string> now = fileContents(saved);
        ASSERT_EQ(now.size(), complete.size());
        for (size_t i = 0; i < now.size(); ++i)
            EXPECT_EQ(now[i], complete[i]);
    }
    {
        db::Database d(saved, db::OpenMode::ReadWrite);
        d.execute("UPDATE Menu03_Beton SET MinRandabstand1 = 1, MinRandabstand4 = 1");
        for (int n = 1; n <= 4; ++n)
            d.execute(
                db::Sql::composed("ALTER TABLE Menu03_Beton DROP COLUMN MinRandabstand" + std::to_string(n)));
    }
    {
        StoredApp t({saved});
        ASSERT_TRUE(t.host.exceptions.empty()) << t.host.exceptions.front();
        EXPECT_EQ(t.app->model().input.edgeC21MinOverrideEnabled, 0);
        EXPECT_EQ(t.app->model().input.edgeC11MinOverrideEnabled, 0);
        db::Database d(saved, db::OpenMode::ReadOnly);
        // Open writes nothing, nor do switches with nothing changed; the first store of a change
        // adds the columns.
        const auto opened = d.columnsOf("Menu03_Beton");
        EXPECT_EQ(std::count(opened.begin(), opened.end(), "MinRandabstand1"), 0);
        switchTo(t, 1);
        switchTo(t, 2);
        EXPECT_EQ(d.columnsOf("Menu03_Beton"), opened);
        t.app->model().input.edgeC11MinOverrideEnabled = 1;
        projectData(t).StoreCurrentPosition();
        const auto columns = d.columnsOf("Menu03_Beton");
        EXPECT_EQ(std::count(columns.begin(), columns.end(), "MinRandabstand1"), 1);
        EXPECT_EQ(std::count(columns.begin(), columns.end(), "MinRandabstand4"), 1);
        // Every column once more: the stores and loads of further positions add nothing.
        switchTo(t, 1);
        switchTo(t, 2);
        EXPECT_EQ(d.columnsOf("Menu03_Beton").size(), columns.size());
        const auto r = d.query("SELECT MinRandabstand4 FROM Menu03_Beton WHERE PositionNames = 'P2'");
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(r[0].integer("MinRandabstand4"), 1);
    }
    fs::remove(saved);
}

TEST(PositionTables, AThreePositionProjectSurvivesSaveAsOpenAndSwitching) {
    const std::string saved = savedPath("three");
    std::vector<std::string> states;
    {
        StoredApp s;
        auto& concrete = s.app->window<TForm03_Beton>();
        auto& loads = s.app->window<TForm07_Belastung>();
        type(concrete.get<ui::Edit>("E_BetonDicke"), "220");
        addPosition(s, "P2");
        setEveryControl(s);
        addPosition(s, "P3");
        loads.get<ui::CheckBox>("ChB_Bemes").click();
        s.app->window<TForm04_Bewehrung>().get<ui::RadioButton>("RB_Normal").click();
        for (int row = 1; row <= 3; ++row) {
            switchTo(s, row);
            states.push_back(panelState(s));
        }
        s.host.fileAnswers.push_back(saved);
        s.click("SpBtn_SaveAs");
        ASSERT_TRUE(s.host.exceptions.empty()) << s.host.exceptions.front();
    }
    EXPECT_NE(states[0], states[1]);
    EXPECT_NE(states[1], states[2]);
    StoredApp t({saved});
    ASSERT_TRUE(t.host.exceptions.empty()) << t.host.exceptions.front();
    for (int row : {3, 1, 2, 3}) {
        SCOPED_TRACE(row);
        switchTo(t, row);
        EXPECT_EQ(panelState(t), states[static_cast<size_t>(row - 1)]);
    }
    fs::remove(saved);
}

} // namespace

namespace {

TEST(PositionTables, TheOptionsCloseButtonWritesTheOptionsRowAtOnce) {
    StoredApp s;
    auto& options = s.app->window<TFormOptions>();
    const std::string name = s.app->window<TForm01_Projektverwaltung>().currentName();
    auto stored = [&] {
        db::Row r;
        projectData(s).live().queryOne(
            "SELECT AuslastZulEnable, Streckgrenze FROM Menu_Options WHERE PositionNames = :n", {{"n", name}},
            r);
        return r.text("AuslastZulEnable") + " " + r.text("Streckgrenze");
    };
    EXPECT_EQ(stored(), "false 500");
    options.get<ui::CheckBox>("ChB_AuslastZul").click();
    type(options.get<ui::Edit>("E_Streckgrenze"), "450");
    options.get<ui::Button>("BitBtn_Close").click();
    EXPECT_EQ(stored(), "true 450");
}

} // namespace
