// The tables of the concrete, reinforcement, load and options windows through a real project
// file: round trips, the loads' edge cases, what a load must not write, damaged rows.
#include <gtest/gtest.h>

#include <sstream>

#include "StoredApp.h"
#include "app/AppStorage.h"
#include "app/Form_Options.h"
#include "model/ProjectModel.h"
#include "panels/Form_02_SchieneSchraube.h"
#include "panels/Form_03_Beton.h"
#include "panels/Form_04_Bewehrung.h"
#include "panels/Form_05_Zulagebewehrung.h"
#include "panels/Form_06_Randbewehrung.h"
#include "panels/Form_07_Belastung.h"
#include "platform/db/Database.h"
#include "storage/Bib_DB.h"
#include "storage/Form_01_Projektverwaltung.h"
#include "storage/PositionDialogs.h"

namespace {

TDataModule1& data(StoredApp& s) {
    return dynamic_cast<AppStorage&>(*s.app->services().storage).data();
}

void addPosition(StoredApp& s, const std::string& name) {
    auto& tree = s.app->window<TForm01_Projektverwaltung>();
    auto& add = s.app->window<TForm01_PositionHinzufugen>();
    s.host.modalAnswers.push_back([&](ui::Form&) {
        add.E_PosNames.setText(name);
        add.BitBtn_PosHin_OK.click();
        return ui::ModalResult::None;
    });
    tree.VST_Form01.clickCell(*tree.VST_Form01.nodeAt(0), 2);
    ASSERT_EQ(tree.currentName(), name);
}

void switchTo(StoredApp& s, int row) {
    auto& tree = s.app->window<TForm01_Projektverwaltung>();
    tree.VST_Form01.clickCell(*tree.VST_Form01.nodeAt(row), 0);
}

// Typing into an edit and leaving it.
void type(ui::Edit& edit, const std::string& text) {
    edit.setText(text);
    if (edit.OnExit) edit.OnExit(edit);
}

// Everything the windows of these tables show, and the model members they set.
std::string panelState(StoredApp& s) {
    std::ostringstream o;
    for (const char* window : {"Form03_Beton", "Form04_Bewehrung", "Form05_Zulagebewehrung", "Form06_Randbewehrung",
                               "Form07_Belastung", "FormOptions"}) {
        ui::Form* f = nullptr;
        for (ui::Form* w : s.app->windows())
            if (w->name() == window) f = w;
        if (!f) continue;
        o << window << ":";
        const bool design = s.app->model().designLoadsEntered == 1;
        for (ui::Control* c : f->controls()) {
            if (!c->visible()) continue; // a hidden control's state is not shown
            if (auto* e = dynamic_cast<ui::Edit*>(c))
                o << " " << c->name() << "=" << e->text() << (e->enabled() ? "" : "/off");
            else if (auto* b = dynamic_cast<ui::ComboBox*>(c))
                o << " " << c->name() << "=" << b->itemIndex() << (b->enabled() ? "" : "/off");
            else if (auto* x = dynamic_cast<ui::CheckBox*>(c))
                o << " " << c->name() << "=" << x->checked() << (x->enabled() ? "" : "/off");
            else if (auto* r = dynamic_cast<ui::RadioButton*>(c))
                o << " " << c->name() << "=" << r->checked();
            else if (auto* g = dynamic_cast<ui::StringGrid*>(c)) {
                o << " " << c->name() << "=";
                // the columns of the input mode
                for (int row = 1; row < g->rowCount(); ++row)
                    for (int col = 0; col < g->colCount(); ++col)
                        if (col == 0 || (design ? col <= 4 : col >= 5)) o << g->cell(col, row) << "|";
            }
        }
        o << "\n";
    }
    const ProjectModel& m = s.app->model();
    const auto p = static_cast<size_t>(m.profileIndex);
    o << "model: " << m.userConcreteStrengthEnabled << " " << m.fck << " " << m.fckCube << " " << m.concreteClassIndex
      << " " << m.psiC << " " << m.fbdGood << " " << m.fbdPoor << " " << m.isCrackedConcrete << " "
      << m.memberThickness << " " << m.concreteCover << " " << m.edgeDistanceC11 << " " << m.edgeC11Present << " "
      << m.edgeDistanceC12 << " " << m.edgeC12Present << " " << m.edgeDistanceC21 << " " << m.edgeC21Present << " "
      << m.edgeDistanceC22 << " " << m.edgeC22Present << " " << m.edgeC11MinOverrideEnabled << " "
      << m.reinforcementType << " " << m.tensionReinforcementEnabled << " " << m.tensionStirrupDiameters[p] << " "
      << m.tensionStirrupCounts[p] << " " << m.tensionLegLengths[p] << " " << m.tensionStirrupForms[p] << " "
      << m.bondCondition << " " << m.edgeReinforcementKind << " " << m.shearBarDiameters[p] << " "
      << m.shearStirrupCounts[p] << " " << m.shearLegLengths[p] << " " << m.shearStirrupForms[p] << " "
      << m.edgeBarDiameters[p] << " " << m.closedEdgeStirrups << " " << m.hangerDiameterAutomatic << " "
      << m.loadArrangement << " " << m.designLoadsEntered << " " << m.gammaG << " " << m.gammaQ << " " << m.gammaFFat
      << " " << m.loadCount << " " << m.displacementRangeEnabled << " " << m.displacementRangePerProfile[p] << " "
      << m.fatigueEnabled << " " << m.fatigueCycles << " " << m.fatigueLoadRange << " " << m.fireDesignEnabled << " "
      << m.fireResistanceClass << " " << m.flameDirection << " " << m.reinforcementYieldStrength << " "
      << m.allowedUtilisation << " " << m.calculationOption << " " << m.userHefEnabled << " " << m.userHefPerProfile[p]
      << " " << m.designRule << " " << m.maxKcrVEnabled << " " << m.doubleSerratedBolts << " loads";
    for (int j = 1; j <= m.loadCount; ++j)
        o << " " << m.loadNg[j] << "/" << m.loadNq[j] << "/" << m.loadVyg[j] << "/" << m.gridLoadX[j];
    return o.str();
}

int lastItem(const ui::ComboBox& box) {
    return box.itemCount() - 1;
}

// Every control of these windows away from its default, as a user sets it.
void setEveryControl(StoredApp& s) {
    // a long channel, so that the loads and the displacement range keep their typed values
    auto& channel = s.app->window<TForm02_SchieneSchraube>();
    channel.CB_Lange.selectByUser(lastItem(channel.CB_Lange));
    auto& concrete = s.app->window<TForm03_Beton>();
    concrete.ChB_zusBeton.click();
    type(concrete.E_fck, "35");
    type(concrete.E_fckcube, "45");
    concrete.CB_Vgrund.selectByUser(1);
    type(concrete.E_BetonDicke, "260");
    type(concrete.E_BetonDeckung, "35");
    concrete.ChB_Randabstand4.click();
    type(concrete.E_Randabstand4, "170");
    concrete.ChB_Randabstand3.click();
    type(concrete.E_Randabstand3, "320");
    s.app->window<TForm04_Bewehrung>().RB_Dicht.click();
    auto& hanger = s.app->window<TForm05_Zulagebewehrung>();
    hanger.ChB_Zbewehrung.click();
    hanger.CB_DurchmesBug.selectByUser(lastItem(hanger.CB_DurchmesBug));
    hanger.CB_AnzAnker.selectByUser(1);
    type(hanger.E_SchenkelLgZ, "300");
    hanger.CB_Verbund.selectByUser(1);
    hanger.CB_Bugelform.selectByUser(1);
    auto& edge = s.app->window<TForm06_Randbewehrung>();
    edge.CB_RandBewehrung.selectByUser(3);
    edge.RB_GeschloseneBu.click();
    edge.RB_SteckerBu.click(); // both ways; hairpins leave the form free
    edge.CB_Bugelform2.selectByUser(1);
    edge.CB_DurchmesBug.selectByUser(lastItem(edge.CB_DurchmesBug));
    edge.CB_AnzAnker.selectByUser(1);
    type(edge.E_SchenkelLgQ, "400");
    edge.CB_Verbund2.selectByUser(1);
    auto& loads = s.app->window<TForm07_Belastung>();
    loads.CB_Lasttyp.selectByUser(3);
    loads.ChB_Bemes.click();
    type(loads.E_WertYG, "1,4");
    type(loads.E_WertYQ, "1,6");
    loads.ChB_Dynam.click();
    type(loads.E_WertYFatf, "1,2");
    type(loads.E_Lastwechselzahl, "20000");
    type(loads.E_Lastschwingbreite, "3,5");
    loads.ChB_Brandbelastung07.click();
    loads.CB_FeuerWiderStDauer.selectByUser(lastItem(loads.CB_FeuerWiderStDauer));
    loads.CB_BeflammRichtung.selectByUser(lastItem(loads.CB_BeflammRichtung));
    loads.ChB_VerschibDef.click();
    type(loads.E_VerschibDef, "80");
    loads.BitBtn_Hinzufugen.click();
    loads.BitBtn_Hinzufugen.click();
    const char* parts[][3] = {{"2,5", "1,25", "100"}, {"3", "0,75", "300"}, {"4,25", "2", "500"}};
    for (int row = 1; row <= 3; ++row) {
        for (int k = 0; k < 3; ++k) {
            const int col = k == 0 ? 5 : k == 1 ? 6 : 11;
            loads.StrGrid.selectCell(col, row);
            loads.StrGrid.editCellByUser(col, row, parts[row - 1][k]);
            loads.CommitLoadGridCell();
        }
    }
    auto& options = s.app->window<TFormOptions>();
    type(options.E_Streckgrenze, "550");
    options.ChB_AuslastZul.click();
    options.ChB_hefbenutzerdef.click();
    type(options.E_hefbenutzerdef, "120");
    options.ChB_maxKcrV.click();
}

std::string savedPath(const char* name) {
    return (fs::temp_directory_path() / (std::string("qorvane-position-tables-") + std::to_string(::getpid()) + "-" +
                                         name + ".qor"))
        .string();
}

TEST(PositionTables, EveryPanelSurvivesStoreSwitchSaveAsAndOpenWithTypedColumns) {
    const std::string saved = savedPath("round-trip");
    std::string before;
    double range = 0;
    {
        StoredApp s;
        setEveryControl(s);
        before = panelState(s);
        range = std::stod(s.app->window<TForm07_Belastung>().E_VerschibDef.text());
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
        const std::string first = d.query("SELECT PositionNames FROM Menu01_Position ORDER BY rowid")[0].text(
            "PositionNames");
        struct Column {
            const char* table;
            const char* column;
            const char* type;
            const char* value; // as the shell shows it; empty: not compared
        } columns[] = {
            {"Menu03_Beton", "zusBetonEnable", "text", "true"},  {"Menu03_Beton", "Fck", "real", "35.0"},
            {"Menu03_Beton", "BInd", "integer", ""},              {"Menu03_Beton", "Vgrund", "integer", "1"},
            {"Menu03_Beton", "BetonDicke", "real", "260.0"},     {"Menu03_Beton", "Randabstand4", "real", "170.0"},
            {"Menu03_Beton", "MinRandabstand4", "integer", "0"}, {"Menu04_Bewehrung", "Dicht", "text", "true"},
            {"Menu04_Bewehrung", "Normal", "text", "false"},     {"Menu05_Zulagebewehrung", "minSchenkelLgZ", "real", "300.0"},
            {"Menu05_Zulagebewehrung", "Verbund", "integer", "1"}, {"Menu06_Rbewehrung", "RandBewehrung", "integer", "3"},
            {"Menu06_Rbewehrung", "GeschloseneBu", "text", "false"}, {"Menu07_Belastung", "WertYG", "real", "1.4"},
            {"Menu07_Belastung", "WertYFatf", "real", "1.2"},    {"Menu07_Belastung", "LastwechselzahlN", "integer", "20000"},
            {"Menu07_Belastung", "deltaNEk", "real", "3.5"},      {"Menu07_Belastung", "BemesEnable", "text", "false"},
            {"Menu07_Belastung", "AnzahlLast", "integer", "3"},   {"Menu_Options", "Streckgrenze", "real", "550.0"},
            {"Menu_Options", "AuslastZulEnable", "text", "true"}, {"Menu_Options", "BerRegel", "integer", ""},
        };
        for (const Column& c : columns) {
            SCOPED_TRACE(std::string(c.table) + "." + c.column);
            const auto r = d.query(db::Sql::composed(std::string("SELECT typeof(") + c.column + ") AS t, CAST(" +
                                                     c.column + " AS TEXT) AS v FROM " + c.table +
                                                     " WHERE PositionNames = :n"),
                                   {{"n", first}});
            ASSERT_EQ(r.size(), 1u);
            EXPECT_EQ(r[0].text("t"), c.type);
            if (*c.value) EXPECT_EQ(r[0].text("v"), c.value);
        }
        // three loads, the shown displacement range in every displacement row
        EXPECT_EQ(d.query("SELECT 1 FROM Menu07_LastGrid WHERE PositionNames = :n", {{"n", first}}).size(), 3u);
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

} // namespace
