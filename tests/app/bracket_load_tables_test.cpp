// The bracket load tables in a real project file: created on a variant's first use, one row per
// position that takes it, typed columns, loaded back on a switch with the bracket's fire settings
// winning, and a damaged row refused.

#include <gtest/gtest.h>

#include <string>

#include "PositionTestSupport.h"
#include "app/AppStorage.h"
#include "model/Document.h"
#include "panels/Form_07_Belastung.h"
#include "panels/Form_10_KonsolenBelastung.h"
#include "platform/db/Database.h"
#include "storage/Form_01_Projektverwaltung.h"
#include "storage/PositionDialogs.h"
#include "storage/ProjectDatabase.h"

namespace {

// Types into an edit and leaves it.
void enter(StoredApp& s, ui::Edit& edit, const std::string& text) {
    edit.setFocus();
    edit.setText(text);
    s.app->mainWindow().get<ui::Edit>("E_FocusAus").setFocus();
}

int rowsOf(StoredApp& s, const char* table, const std::string& name) {
    db::Row r;
    projectData(s).live().queryOne(
        db::Sql::composed(std::string("SELECT COUNT(*) AS n FROM ") + table + " WHERE PositionNames = :n"),
        {{"n", name}}, r);
    return static_cast<int>(r.integer("n"));
}

struct BracketTables : ::testing::Test {
    void SetUp() override {
        s = std::make_unique<StoredApp>();
        s->app->ui().setDecimalSeparator('.');
        first = s->app->window<TForm01_Projektverwaltung>().currentName();
    }
    TForm10_1_KonsolenBelastung& p1() { return s->app->window<TForm10_1_KonsolenBelastung>(); }
    std::unique_ptr<StoredApp> s;
    std::string first;
};

// The first position takes variant 1: both tables appear with its row. A second position takes
// variant 1: its rows are added, nothing is created again. Each keeps its own loads.
TEST_F(BracketTables, TwoPositionsOnVariantOneKeepTheirOwnRows) {
    auto& tree = s->app->window<TForm01_Projektverwaltung>();
    EXPECT_FALSE(projectData(*s).live().hasTable("Menu10_1_KonsolenBelastung"));
    s->app->mainWindow().get<ui::MenuItem>("KonsoleV1").click();
    ASSERT_TRUE(s->host.exceptions.empty()) << s->host.exceptions.front();
    EXPECT_TRUE(projectData(*s).live().hasTable("Menu09_1_Konsolenabmessungen"));
    EXPECT_TRUE(projectData(*s).live().hasTable("Menu10_1_KonsolenBelastung"));
    EXPECT_FALSE(projectData(*s).live().hasTable("Menu10_2_KonsolenBelastung"));
    EXPECT_EQ(rowsOf(*s, "Menu10_1_KonsolenBelastung", first), 1);
    s->app->model().input.bracketB = 300;
    s->app->model().input.bracketH = 400;
    enter(*s, p1().get<ui::Edit>("E_KonAx"), "120");
    enter(*s, p1().get<ui::Edit>("E_KonNd"), "12,5");
    enter(*s, p1().get<ui::Edit>("E_KonVyd"), "3");
    enter(*s, p1().get<ui::Edit>("E_KonVxd"), "0");

    addPosition(*s, "P2");
    s->app->mainWindow().get<ui::MenuItem>("KonsoleV1").click();
    ASSERT_TRUE(s->host.exceptions.empty()) << s->host.exceptions.front();
    EXPECT_EQ(rowsOf(*s, "Menu10_1_KonsolenBelastung", "P2"), 1);
    enter(*s, p1().get<ui::Edit>("E_KonNd"), "-7");

    switchTo(*s, 1);
    ASSERT_EQ(tree.currentName(), first);
    EXPECT_EQ(p1().get<ui::Edit>("E_KonAx").text(), "120");
    EXPECT_EQ(p1().get<ui::Edit>("E_KonNd").text(), "12.50");
    EXPECT_EQ(p1().get<ui::Edit>("E_KonVyd").text(), "3.00");
    EXPECT_EQ(p1().get<ui::Edit>("E_KonVxd").text(), "0.00");
    EXPECT_FLOAT_EQ(s->app->model().input.bracketNd, 12.5f);
    switchTo(*s, 2);
    EXPECT_EQ(p1().get<ui::Edit>("E_KonNd").text(), "-7.00");
    EXPECT_FLOAT_EQ(s->app->model().input.bracketNd, -7);
    EXPECT_EQ(rowsOf(*s, "Menu10_1_KonsolenBelastung", first), 1);
    EXPECT_EQ(rowsOf(*s, "Menu10_1_KonsolenBelastung", "P2"), 1);

    // the columns hold numbers and switch words, not texts of edits
    db::Row r;
    ASSERT_TRUE(projectData(*s).live().queryOne("SELECT typeof(KonAx) AS ax, typeof(KonNd) AS nd, KonNd, "
                                                "BrandbelastungEnable, typeof(Feuerwiderst) AS fw "
                                                "FROM Menu10_1_KonsolenBelastung WHERE PositionNames = :n",
                                                {{"n", first}}, r));
    EXPECT_EQ(r.text("ax"), "integer");
    EXPECT_EQ(r.text("nd"), "real");
    EXPECT_EQ(r.real("KonNd"), 12.5);
    EXPECT_EQ(r.text("BrandbelastungEnable"), "false");
    EXPECT_EQ(r.text("fw"), "integer");
}

// A stored row with fire on, R90 and the second flame direction: the loads panel's table may say
// otherwise, the bracket's row wins, and all four panels show it.
TEST_F(BracketTables, TheBracketsFireSettingsWin) {
    s->app->mainWindow().get<ui::MenuItem>("KonsoleV3").click();
    addPosition(*s, "P2");
    projectData(*s).live().execute(
        "UPDATE Menu10_3_KonsolenBelastung SET BrandbelastungEnable = 'true', Feuerwiderst = 2, "
        "Beflammungs = 1, KonMzd = 4.5 WHERE PositionNames = :n",
        {{"n", first}});
    Document& m = s->app->model();
    switchTo(*s, 1);
    ASSERT_TRUE(s->host.exceptions.empty()) << s->host.exceptions.front();
    EXPECT_EQ(m.input.bracketVariant, 3);
    EXPECT_EQ(m.input.fireDesignEnabled, 1);
    EXPECT_EQ(m.input.fireResistanceClass, 3);
    EXPECT_EQ(m.input.flameDirection, 2);
    // c_min of the multi-sided fire table, the direction loaded with the row
    for (size_t p = 1; p <= 10; ++p)
        EXPECT_FLOAT_EQ(m.derived.cMinPerProfile[p], m.catalog.cMinFireMultiSidedPerProfile[p]) << p;
    EXPECT_FLOAT_EQ(m.input.bracketMzd, 4.5f);
    auto& p3 = s->app->window<TForm10_3_KonsolenBelastung>();
    EXPECT_EQ(p3.get<ui::Edit>("E_3_KonMzd").text(), "4.50");
    EXPECT_EQ(p3.get<ui::ComboBox>("CB_3_Feuerwiderst").text(), "R90");
    EXPECT_EQ(p3.get<ui::ComboBox>("CB_3_Beflammungs").itemIndex(), 1);
    EXPECT_TRUE(p3.get<ui::ComboBox>("CB_3_Feuerwiderst").enabled());
    auto& loads = s->app->window<TForm07_Belastung>();
    EXPECT_TRUE(loads.get<ui::CheckBox>("ChB_Brandbelastung07").checked());
    EXPECT_EQ(loads.get<ui::ComboBox>("CB_FeuerWiderStDauer").itemIndex(), 2);
    EXPECT_EQ(loads.get<ui::ComboBox>("CB_BeflammRichtung").itemIndex(), 1);
    EXPECT_TRUE(p1().get<ui::CheckBox>("ChB_Brandbelastung").checked());
}

// A class index outside R30..R120 marks the file as damaged: the switch is refused before any
// control changes.
TEST_F(BracketTables, OutOfListFireClassRefusesTheSwitch) {
    s->app->mainWindow().get<ui::MenuItem>("KonsoleV1").click();
    addPosition(*s, "P2");
    projectData(*s).live().execute(
        "UPDATE Menu10_1_KonsolenBelastung SET Feuerwiderst = 7 WHERE PositionNames = :n", {{"n", first}});
    std::string refused;
    try {
        switchTo(*s, 1);
    } catch (const std::exception& e) {
        refused = e.what();
    }
    EXPECT_NE(refused.find("Tabelle Menu10_1_KonsolenBelastung, Spalte Feuerwiderst: der Wert „7“"),
              std::string::npos)
        << refused;
    EXPECT_EQ(s->app->window<TForm01_Projektverwaltung>().currentName(), "P2");
}

} // namespace
