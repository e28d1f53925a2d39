#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "PositionTestSupport.h"
#include "app/AppStorage.h"
#include "app/InputChangeAnswer.h"
#include "model/Document.h"
#include "model/RulesMember.h"
#include "panels/Form_02_SchieneSchraube.h"
#include "panels/Form_05_Zulagebewehrung.h"
#include "panels/Form_06_Randbewehrung.h"
#include "platform/db/Database.h"
#include "storage/Form_01_Projektverwaltung.h"
#include "storage/PositionDialogs.h"
#include "storage/ProjectDatabase.h"
#include "support/PrivateTemp.h"

namespace {

std::string working(StoredApp& s) {
    return (s.folder / "Projects" / "Project.qor1").string();
}

// What the channel panel shows and what the model holds of it.
std::string channelState(StoredApp& s) {
    auto& p = s.app->window<TForm02_SchieneSchraube>();
    const Document& m = s.app->model();
    const auto sel = static_cast<size_t>(m.input.profileIndex);
    std::ostringstream o;
    o << "material " << p.get<ui::ComboBox>("CB_Material").itemIndex() << " plus "
      << p.get<ui::CheckBox>("ChB_VIRN_Plus").checked() << " z "
      << p.get<ui::CheckBox>("ChB_VIRN_Z4122").checked() << " profile "
      << p.get<ui::ComboBox>("CB_Schienenprofil").itemIndex() << " typ "
      << p.get<ui::ComboBox>("CB_TypLange").itemIndex() << " lange "
      << p.get<ui::ComboBox>("CB_Lange").itemIndex() << " visible "
      << p.get<ui::ComboBox>("CB_Lange").visible() << p.get<ui::Edit>("E_Lange").visible() << " E_Lange "
      << p.get<ui::Edit>("E_Lange").text() << " count " << p.get<ui::CheckBox>("ChB_AnzahlAnker").checked()
      << p.get<ui::Edit>("E_AnzahlAnker").enabled() << " " << p.get<ui::Edit>("E_AnzahlAnker").text()
      << " fixture " << p.get<ui::Edit>("E_Anbauteildicke").text() << " grade "
      << p.get<ui::ComboBox>("CB_Werkstoffgute").itemIndex() << " bolt "
      << p.get<ui::ComboBox>("CB_Durchmesser").itemIndex() << " standoff "
      << p.get<ui::CheckBox>("ChB_AbstMont").checked() << p.get<ui::CheckBox>("ChB_AbstMont").visible() << " "
      << p.get<ui::Edit>("E_Abstand").text() << " " << p.get<ui::Edit>("E_Einspanngrad").text() << " | "
      << m.input.channelMaterial << " " << m.input.boltGrade << " " << m.input.profileIndex << " "
      << m.input.profilesToEvaluate << " " << m.input.channelLength << " "
      << m.input.anchorCountPerProfile[sel] << " " << m.input.fixtureThickness << " "
      << m.input.boltSizePerProfile[sel] << " " << m.input.standoffDistance << " " << m.input.restraintFactor
      << " " << m.input.plusChannelEnabled << " " << m.input.z4122ChannelEnabled;
    return o.str();
}

// The text put into the edit, then the edit's exit.
void typeInto(ui::Edit& edit, const std::string& text) {
    edit.setText(text);
    edit.OnExit(edit);
}

TEST(PanelTables, ChannelPanelSurvivesStoreSwitchAndOpenWithTypedColumns) {
    std::string saved;
    std::string before;
    {
        StoredApp s;
        auto& p = s.app->window<TForm02_SchieneSchraube>();
        s.app->mainWindow()
            .get<ui::CategoryPanel>("CategoryPanel2")
            .expand(); // the user opens the channel panel
        p.get<ui::ComboBox>("CB_Material").selectByUser(1);
        p.get<ui::ComboBox>("CB_Schienenprofil").selectByUser(3);
        p.get<ui::ComboBox>("CB_TypLange").selectByUser(1);
        typeInto(p.get<ui::Edit>("E_Lange"), "1234");
        p.get<ui::CheckBox>("ChB_AnzahlAnker").click();
        typeInto(p.get<ui::Edit>("E_AnzahlAnker"), "5");
        typeInto(p.get<ui::Edit>("E_Anbauteildicke"), "12");
        p.get<ui::ComboBox>("CB_Durchmesser").selectByUser(3);
        p.get<ui::CheckBox>("ChB_AbstMont").click();
        typeInto(p.get<ui::Edit>("E_Abstand"), "25");
        typeInto(p.get<ui::Edit>("E_Einspanngrad"), "1,5");
        before = channelState(s);
        addPosition(s, "P2");
        EXPECT_NE(channelState(s), before); // the new position has a new position's inputs
        switchTo(s, 1);
        EXPECT_EQ(channelState(s), before);
        switchTo(s, 2);
        switchTo(s, 1);
        EXPECT_EQ(channelState(s), before);
        {
            db::Database d(working(s), db::OpenMode::ReadOnly);
            const auto r = d.query(
                "SELECT typeof(Material) AS material, typeof(Edit_Lange) AS length, Edit_Lange, "
                "typeof(Lange) AS "
                "lange, typeof(Einspanngrad) AS restraint, Einspanngrad, AbstMontEnable, KonsoleEnable, "
                "typeof(ZusSchAnkerEnable) AS unused, typeof(LanglochEnable) AS slot, typeof(AnzahlAnker) AS "
                "count FROM Menu02_Schieneschraube WHERE PositionNames = :n",
                {{"n",
                  s.app->window<TForm01_Projektverwaltung>().get<ui::StringGrid>("StrGrid").cell(0, 1)}});
            ASSERT_EQ(r.size(), 1u);
            EXPECT_EQ(r[0].text("material"), "integer");
            EXPECT_EQ(r[0].text("length"), "real");
            EXPECT_EQ(r[0].real("Edit_Lange"), 1234.0);
            // A typed length leaves the standard item as the start-up's insert wrote it.
            EXPECT_EQ(r[0].text("lange"), "integer");
            EXPECT_EQ(r[0].text("restraint"), "real");
            EXPECT_EQ(r[0].real("Einspanngrad"), 1.5);
            EXPECT_EQ(r[0].text("AbstMontEnable"), "true");
            EXPECT_EQ(r[0].text("KonsoleEnable"), "false");
            EXPECT_EQ(r[0].text("unused"), "null");
            EXPECT_EQ(r[0].text("slot"), "null");
            EXPECT_EQ(r[0].text("count"), "integer");
        }
        saved =
            (privateTempFolder() / ("qorvane-panel-tables-" + std::to_string(::getpid()) + ".qor")).string();
        s.host.fileAnswers.push_back(saved);
        s.click("SpBtn_SaveAs");
        EXPECT_TRUE(s.host.exceptions.empty());
    }
    StoredApp t({saved});
    EXPECT_TRUE(t.host.exceptions.empty());
    switchTo(t, 1);
    EXPECT_EQ(channelState(t), before);
    fs::remove(saved);
}

// Rows written into the file by hand, loaded as a switch to the position loads them.
class ChannelLoad : public ::testing::Test {
protected:
    void SetUp() override {
        s = std::make_unique<StoredApp>();
        first = s->app->window<TForm01_Projektverwaltung>().currentName();
        addPosition(*s, "P2");
    }
    void write(const std::string& sets) {
        projectData(*s).live().execute(
            db::Sql::composed("UPDATE Menu02_Schieneschraube SET " + sets + " WHERE PositionNames = :n"),
            {{"n", first}});
    }
    std::unique_ptr<StoredApp> s;
    std::string first;
};

TEST_F(ChannelLoad, LoadsLengthsCountsProfilesAndTheBracketLayoutAsSelectionsWould) {
    auto& p = s->app->window<TForm02_SchieneSchraube>();
    const Document& m = s->app->model();
    // Standard length item 13 is 1050 mm; the typed length column is not read.
    write("TypLange = 0, Lange = 13, Edit_Lange = 999, Schienenprofil = 0, Durchmesser = 0");
    switchTo(*s, 1);
    EXPECT_EQ(m.input.channelLength, 1050.0f);
    EXPECT_EQ(p.get<ui::Edit>("E_Lange").text(), "1050");
    EXPECT_TRUE(p.get<ui::ComboBox>("CB_Lange").visible());
    EXPECT_FALSE(p.get<ui::CheckBox>("ChB_AnzahlAnker").enabled());
    // All channels and "auto": profile 1, every candidate, bolt size 1 everywhere.
    EXPECT_EQ(p.get<ui::ComboBox>("CB_Schienenprofil").itemIndex(), 0);
    EXPECT_EQ(m.input.profileIndex, 1);
    EXPECT_EQ(m.input.profilesToEvaluate, m.design.calc.candidateProfileCount);
    for (size_t i = 1; i <= 10; ++i)
        EXPECT_EQ(m.input.boltSizePerProfile[i], 1) << i;
    switchTo(*s, 2);

    // Typed length 1000 on profile 6 (end distance 35, spacing 100 to 400) with 4 anchors:
    // (1000 - 2*35)/3 = 310. The count stays 4 through every later focus move: it keeps the
    // spacing rule of every profile (profile 3 with 250 at most would take 5).
    write("TypLange = 1, Edit_Lange = 1000, Schienenprofil = 6, AnzahlAnkerEnable = 'true', AnzahlAnker = 4");
    switchTo(*s, 1);
    EXPECT_EQ(m.input.profileIndex, 6);
    EXPECT_EQ(m.input.profilesToEvaluate, 1);
    EXPECT_NEAR(m.derived.anchorSpacingPerProfile[6], 310.0f, 1e-3);
    EXPECT_TRUE(p.get<ui::CheckBox>("ChB_AnzahlAnker").checked());
    EXPECT_TRUE(p.get<ui::Edit>("E_AnzahlAnker").enabled());
    EXPECT_EQ(p.get<ui::Edit>("E_AnzahlAnker").text(), "4");
    EXPECT_FALSE(p.get<ui::ComboBox>("CB_Lange").visible());
    switchTo(*s, 2);

    // A bracket row: stand-off hidden and cleared, slotted hole and its values shown.
    write("KonsoleEnable = 'true', LanglochEnable = 'true', Zahnschebendicke = 4, KonsoleEinspanngrad = 1.5, "
          "AbstMontEnable = 'true', Abstand = 30");
    // the position's bracket variant, whose handler runs after the loads
    projectData(*s).live().execute("UPDATE Menu01_Position SET KonBerJ = 1 WHERE PositionNames = :n",
                                   {{"n", first}});
    switchTo(*s, 1);
    EXPECT_FALSE(p.get<ui::CheckBox>("ChB_AbstMont").checked());
    EXPECT_FALSE(p.get<ui::CheckBox>("ChB_AbstMont").visible());
    EXPECT_TRUE(p.get<ui::CheckBox>("ChB_Langloch").checked());
    EXPECT_EQ(m.input.slottedHoleEnabled, 1);
    EXPECT_EQ(m.input.serratedWasherThickness, 4.0f);
    EXPECT_EQ(m.input.bracketRestraintFactor, 1.5f);
    EXPECT_EQ(m.input.standoffDistance, 0.0f);
    EXPECT_TRUE(s->app->mainWindow().get<ui::CategoryPanel>("CategoryPanel9").visible());
    EXPECT_TRUE(s->app->mainWindow().get<ui::CategoryPanel>("CategoryPanel10").visible());
    EXPECT_EQ(s->app->mainWindow().get<ui::PageControl>("PageControl1").activePageIndex(), 1);
    EXPECT_TRUE(s->host.exceptions.empty());
}

TEST_F(ChannelLoad, ZChannelOnOrOffDecidesProfileSlotThreeWithoutWritingTheCatalogue) {
    const Document& m = s->app->model();
    const ProductCatalog catalogue = m.catalog;
    write("VIRN_Z4122Enable = 'true', VIRN_PlusEnable = 'false'");
    switchTo(*s, 1);
    EXPECT_EQ(m.input.z4122ChannelEnabled, 1);
    EXPECT_TRUE(s->app->window<TForm02_SchieneSchraube>().get<ui::CheckBox>("ChB_VIRN_Z4122").checked());
    EXPECT_EQ(ValuesInForce(m.input, m.catalog, 3).bCh, m.catalog.z4122BCh);
    EXPECT_EQ(ValuesInForce(m.input, m.catalog, 3).hCh, m.catalog.z4122HCh);
    EXPECT_TRUE(m.catalog == catalogue);
    switchTo(*s, 2); // P2 has Z41/22 off: slot 3 back to 40/25
    EXPECT_EQ(m.input.z4122ChannelEnabled, 0);
    EXPECT_FALSE(s->app->window<TForm02_SchieneSchraube>().get<ui::CheckBox>("ChB_VIRN_Z4122").checked());
    EXPECT_EQ(ValuesInForce(m.input, m.catalog, 3).bCh, 40.0f);
    EXPECT_EQ(ValuesInForce(m.input, m.catalog, 3).hCh, 25.0f);
    EXPECT_TRUE(m.catalog == catalogue);
}

// An update stores the profile in use, whatever the list shows and whether or not the results
// are still valid (a profile picked in the results window stays with the position); the bolt is
// stored as its list item until a calculation.
TEST_F(ChannelLoad, UpdateStoresTheProfileInUseAndTheBoltItemUntilACalculation) {
    auto& p = s->app->window<TForm02_SchieneSchraube>();
    Document& m = s->app->model();
    auto stored = [&](const char* column) {
        db::Row r;
        projectData(*s).live().queryOne(
            db::Sql::composed(std::string("SELECT ") + column +
                              " AS v FROM Menu02_Schieneschraube WHERE PositionNames = 'P2'"),
            {}, r);
        return r.integer("v");
    };
    p.get<ui::ComboBox>("CB_Schienenprofil").selectByUser(0);
    p.get<ui::ComboBox>("CB_Durchmesser").selectByUser(0);
    projectData(*s).StoreCurrentPosition();
    EXPECT_GE(m.input.profileIndex, 1);
    EXPECT_EQ(stored("Schienenprofil"), m.input.profileIndex);
    EXPECT_EQ(stored("Durchmesser"), 0);
    // 49/30 picked in the results window, the results invalidated since (a fold opened)
    m.input.profileIndex = 4;
    m.design.results.hasValidResults = 0;
    projectData(*s).StoreCurrentPosition();
    EXPECT_EQ(stored("Schienenprofil"), 4);
    EXPECT_EQ(stored("Durchmesser"), 0);
    // after a calculation the bolt in use too
    m.design.results.hasValidResults = 1;
    m.input.boltSizePerProfile[4] = 5;
    projectData(*s).StoreCurrentPosition();
    EXPECT_EQ(stored("Schienenprofil"), 4);
    EXPECT_EQ(stored("Durchmesser"), 5);
    m.design.results.hasValidResults = 0;
}

// The length's kind, the standard length's item and whether the anchor count is typed are the
// document's: a load writes them there before the panel shows them, and a store writes the row
// from them, not from the lists shown.
TEST_F(ChannelLoad, TheLengthAndAnchorChoicesLoadIntoTheDocumentAndAreStoredFromIt) {
    auto& p = s->app->window<TForm02_SchieneSchraube>();
    Document& m = s->app->model();
    const PanelChoices& c = m.input.choices;
    auto stored = [&](const char* column) {
        db::Row r;
        projectData(*s).live().queryOne(
            db::Sql::composed(std::string("SELECT CAST(") + column +
                              " AS TEXT) AS v FROM Menu02_Schieneschraube WHERE PositionNames = :n"),
            {{"n", first}}, r);
        return r.text("v");
    };
    // a typed length of 1000 mm on profile 6 with 4 anchors typed
    write("TypLange = 1, Edit_Lange = 1000, Schienenprofil = 6, AnzahlAnkerEnable = 'true', AnzahlAnker = 4");
    switchTo(*s, 1);
    EXPECT_EQ(c.lengthTypeItem, 1);
    EXPECT_EQ(c.anchorCountTyped, 1);
    EXPECT_EQ(p.get<ui::ComboBox>("CB_TypLange").itemIndex(), 1);
    EXPECT_TRUE(p.get<ui::Edit>("E_AnzahlAnker").enabled());
    EXPECT_EQ(c.standardLengthItem, p.get<ui::ComboBox>("CB_Lange").itemIndex());
    switchTo(*s, 2);
    EXPECT_EQ(stored("TypLange"), "1");
    EXPECT_EQ(stored("AnzahlAnkerEnable"), "true");

    // standard length item 13 (1050 mm), the count not typed
    write("TypLange = 0, Lange = 13, AnzahlAnkerEnable = 'false', AnzahlAnker = 8");
    switchTo(*s, 1);
    EXPECT_EQ(c.lengthTypeItem, 0);
    EXPECT_EQ(c.standardLengthItem, 13);
    EXPECT_EQ(c.anchorCountTyped, 0);
    EXPECT_EQ(p.get<ui::ComboBox>("CB_Lange").itemIndex(), 13);
    EXPECT_FALSE(p.get<ui::CheckBox>("ChB_AnzahlAnker").checked());
    EXPECT_FALSE(p.get<ui::Edit>("E_AnzahlAnker").enabled());
    EXPECT_EQ(m.input.channelLength, 1050.0f);
    // the stainless bolt grade set in the document alone, the list still on the galvanised one
    ASSERT_EQ(p.get<ui::ComboBox>("CB_Werkstoffgute").itemIndex(), 0);
    m.input.boltGrade = 2;
    switchTo(*s, 2);
    EXPECT_EQ(stored("Lange"), "13");
    EXPECT_EQ(stored("AnzahlAnkerEnable"), "false");
    EXPECT_EQ(stored("Werkstoffgute"), "1");
    EXPECT_TRUE(s->host.exceptions.empty());
}

// A typed anchor count is every profile's, each within its own spacing: back on the position
// after another one (whose count is not typed, so the box's click runs as the position loads),
// another profile picked shows the count typed.
TEST_F(ChannelLoad, ATypedAnchorCountComesBackForEveryProfileAfterASwitch) {
    auto& p = s->app->window<TForm02_SchieneSchraube>();
    const Document& m = s->app->model();
    switchTo(*s, 1);
    p.get<ui::ComboBox>("CB_Schienenprofil").selectByUser(6);
    p.get<ui::ComboBox>("CB_TypLange").selectByUser(1);
    typeInto(p.get<ui::Edit>("E_Lange"), "1000");
    p.get<ui::CheckBox>("ChB_AnzahlAnker").click();
    typeInto(p.get<ui::Edit>("E_AnzahlAnker"), "8");
    // 8 anchors on 1000 mm: profile 5 (end distance 35, spacing 100 to 270) spaces them at
    // (1000 - 2*35)/7 = 132.9 mm, within its limits, so it takes 8 as well.
    ASSERT_EQ(m.input.anchorCountPerProfile[5], 8);
    switchTo(*s, 2); // P2: a standard length, the count not typed
    switchTo(*s, 1);
    EXPECT_EQ(p.get<ui::Edit>("E_AnzahlAnker").text(), "8");
    EXPECT_EQ(m.input.anchorCountPerProfile[5], 8);
    p.get<ui::ComboBox>("CB_Schienenprofil").selectByUser(5);
    EXPECT_EQ(p.get<ui::Edit>("E_AnzahlAnker").text(), "8");
    EXPECT_TRUE(s->host.exceptions.empty());
}

// A load shows the stored boxes with the panel's events held: a box that shows another state than
// the position before left it runs no click, so no change of its input is answered (the position's
// own refresh follows the load), and the document holds what the row stores.
TEST_F(ChannelLoad, ABoxTheLoadChangesAnswersNoInputChange) {
    struct Case {
        const char* before; // the row of the position shown before (P2)
        const char* sets;   // the row loaded
        int bracketVariant;
        InputField box; // the input a click on the box answers
    };
    const Case cases[] = {
        {"AbstMontEnable = 'false'", "AbstMontEnable = 'true', Abstand = 30, KonsoleEnable = 'false'", 0,
         InputField::StandoffGiven},
        {"LanglochEnable = 'false'", "KonsoleEnable = 'true', LanglochEnable = 'true', Zahnschebendicke = 4",
         1, InputField::SlottedHole},
        // a standard length clears the count's box that the position before ticked
        {"TypLange = 1, Edit_Lange = 1000, AnzahlAnkerEnable = 'true', AnzahlAnker = 4",
         "TypLange = 0, Lange = 10, AnzahlAnkerEnable = 'false', AnzahlAnker = 4, KonsoleEnable = 'false'", 0,
         InputField::AnchorCountGiven},
    };
    const Document& m = s->app->model();
    std::vector<InputField> answered;
    s->app->inputChangeAnswer().answered = [&answered](InputField field, WhileCalculating,
                                                       const std::vector<InputStep>&) {
        answered.push_back(field);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sets);
        // (a switch stores the position shown: each row is written while the other one is shown)
        switchTo(*s, 1);
        projectData(*s).live().execute(db::Sql::composed(std::string("UPDATE Menu02_Schieneschraube SET ") +
                                                         c.before + " WHERE PositionNames = 'P2'"));
        switchTo(*s, 2);
        write(c.sets);
        projectData(*s).live().execute("UPDATE Menu01_Position SET KonBerJ = :v WHERE PositionNames = :n",
                                       {{"v", std::int64_t{c.bracketVariant}}, {"n", first}});
        answered.clear();
        switchTo(*s, 1);
        EXPECT_EQ(std::count(answered.begin(), answered.end(), c.box), 0);
        EXPECT_EQ(std::count(answered.begin(), answered.end(), InputField::AnchorCount), 0);
        if (c.box == InputField::StandoffGiven) {
            EXPECT_EQ(m.input.standoffDistance, 30.0f);
        } else if (c.box == InputField::SlottedHole) {
            EXPECT_EQ(m.input.serratedWasherThickness, 4.0f);
        } else {
            EXPECT_EQ(m.input.channelLength, 800.0f); // standard length item 10
        }
        EXPECT_TRUE(s->host.exceptions.empty());
    }
}

TEST_F(ChannelLoad, ADamagedRowRefusesTheSwitchBeforeAnythingChanges) {
    struct Case {
        const char* sets;
        const char* named;
    } cases[] = {
        {"KonsoleEnable = 'maybe'", "Spalte KonsoleEnable: der Wert „maybe“"},
        {"KonsoleEnable = NULL", "Spalte KonsoleEnable: es fehlt ein Wert"},
        {"Material = 2", "Spalte Material: der Wert „2“"},
        {"TypLange = 0, Lange = 16", "Spalte Lange: der Wert „16“"},
        {"AnzahlAnker = 1", "Spalte AnzahlAnker: der Wert „1“"},
        {"Durchmesser = 8", "Spalte Durchmesser: der Wert „8“"},
    };
    auto& tree = s->app->window<TForm01_Projektverwaltung>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sets);
        projectData(*s).StoreCurrentPosition();
        switchTo(*s, 1);
        switchTo(*s, 2);
        write(c.sets);
        const std::string shown = channelState(*s);
        try {
            switchTo(*s, 1);
            ADD_FAILURE() << "loaded";
        } catch (const std::exception& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find("Menu02_Schieneschraube"), std::string::npos) << what;
            EXPECT_NE(what.find(c.named), std::string::npos) << what;
        }
        EXPECT_EQ(tree.currentPositionRow, 2);
        EXPECT_EQ(tree.storedPositionKey, "P2");
        EXPECT_EQ(channelState(*s), shown);
        // Mend the row for the next case.
        write("KonsoleEnable = 'false', Material = 0, TypLange = 0, Lange = 1, AnzahlAnker = 2, Durchmesser "
              "= 0");
    }
    // A position without its row in a base table.
    projectData(*s).live().execute("DELETE FROM Menu03_Beton WHERE PositionNames = :n", {{"n", first}});
    EXPECT_THROW(switchTo(*s, 1), std::runtime_error);
    EXPECT_EQ(tree.currentPositionRow, 2);
}

} // namespace

// One bond condition, two lists: the hanger and the edge reinforcement panels both show the value
// the checks use. A change in either list shows in the other; a position whose two columns differ
// loads the edge panel's value (the table loaded last) and both lists show it.
TEST(BondCondition, BothListsShowTheOneValueTheChecksUse) {
    StoredApp s;
    auto& hanger = s.app->window<TForm05_Zulagebewehrung>().get<ui::ComboBox>("CB_Verbund");
    auto& edge = s.app->window<TForm06_Randbewehrung>().get<ui::ComboBox>("CB_Verbund2");
    const Document& m = s.app->model();
    const std::string first = s.app->window<TForm01_Projektverwaltung>().currentName();

    hanger.selectByUser(1);
    EXPECT_EQ(m.input.bondCondition, 2.0f);
    EXPECT_EQ(edge.itemIndex(), 1);
    EXPECT_EQ(edge.text(), edge.items().at(1));
    edge.selectByUser(0);
    EXPECT_EQ(m.input.bondCondition, 1.0f);
    EXPECT_EQ(hanger.itemIndex(), 0);

    addPosition(s, "P2");
    struct Case {
        int hangerColumn, edgeColumn;
    };
    for (const Case c : {Case{1, 0}, Case{0, 1}, Case{1, 1}}) {
        SCOPED_TRACE(std::to_string(c.hangerColumn) + " " + std::to_string(c.edgeColumn));
        projectData(s).live().execute(
            "UPDATE Menu05_Zulagebewehrung SET Verbund = :v WHERE PositionNames = :n",
            {{"v", std::int64_t{c.hangerColumn}}, {"n", first}});
        projectData(s).live().execute("UPDATE Menu06_Rbewehrung SET Verbund2 = :v WHERE PositionNames = :n",
                                      {{"v", std::int64_t{c.edgeColumn}}, {"n", first}});
        switchTo(s, 1);
        EXPECT_EQ(m.input.bondCondition, static_cast<float>(c.edgeColumn + 1));
        EXPECT_EQ(hanger.itemIndex(), c.edgeColumn);
        EXPECT_EQ(edge.itemIndex(), c.edgeColumn);
        switchTo(s, 2);
    }
}
