// A switch stores the position it leaves; a store that would change no row writes nothing. A value
// changed after the position was loaded (and stored by its own loading) reaches the file with the
// switch that leaves it, whichever table holds it; and switching without a change leaves the file
// as it is, byte for byte.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <unistd.h>

#include "app/Form_00_Haupt.h"
#include "app/Form_Options.h"
#include "app/PositionTestSupport.h"
#include "panels/Form_02_SchieneSchraube.h"
#include "panels/Form_03_Beton.h"
#include "panels/Form_04_Bewehrung.h"
#include "panels/Form_05_Zulagebewehrung.h"
#include "panels/Form_06_Randbewehrung.h"
#include "panels/Form_07_Belastung.h"
#include "panels/Form_09_Konsolenabmessungen.h"
#include "panels/Form_10_KonsolenBelastung.h"
#include "platform/db/Database.h"
#include "storage/Form_01_Projektdaten.h"
#include "support/PrivateTemp.h"

namespace stored_changes_test {
namespace {

std::string savedPath(const std::string& name) {
    return (privateTempFolder() /
            ("qorvane-stored-changes-" + std::to_string(::getpid()) + "-" + name + ".qor"))
        .string();
}

std::string bytesOf(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// One value of one table, changed as a user changes it.
struct Change {
    const char* name;
    // the bracket variant the first position takes before the project is saved
    int variant;
    // what the file holds of the first position (:n), in a column "v"
    const char* stored;
    std::function<void(StoredApp&)> change;
    const char* expected;
};

void PrintTo(const Change& c, std::ostream* os) {
    *os << c.name;
}

template <typename W> W& window(StoredApp& s) {
    return s.app->window<W>();
}

const Change kChanges[] = {
    {"Options", 0, "SELECT CAST(Streckgrenze AS TEXT) AS v FROM Menu_Options WHERE PositionNames = :n",
     [](StoredApp& s) { type(window<TFormOptions>(s).get<ui::Edit>("E_Streckgrenze"), "450"); }, "450.0"},
    // the quantity as the position list holds it for the store (the rename dialog puts it there)
    {"PositionList", 0,
     "SELECT CAST(PositionStuk AS TEXT) AS v FROM Menu01_Position WHERE PositionNames = :n",
     [](StoredApp& s) {
         window<TForm01_Projektverwaltung>(s).get<ui::StringGrid>("StrGrid").setCell(1, 1, "7");
     },
     "7"},
    {"ProjectData", 0, "SELECT Bauteil AS v FROM Menu01_Projektverwaltung WHERE :n = :n",
     [](StoredApp& s) { window<TForm01_Projektdaten>(s).get<ui::Edit>("E_Bauteil").setText("Hall 9"); },
     "Hall 9"},
    {"ChannelAndBolt", 0,
     "SELECT CAST(Anbauteildicke AS TEXT) AS v FROM Menu02_Schieneschraube WHERE PositionNames = :n",
     [](StoredApp& s) { type(window<TForm02_SchieneSchraube>(s).get<ui::Edit>("E_Anbauteildicke"), "17"); },
     "17"},
    {"Concrete", 0, "SELECT CAST(BetonDicke AS TEXT) AS v FROM Menu03_Beton WHERE PositionNames = :n",
     [](StoredApp& s) { type(window<TForm03_Beton>(s).get<ui::Edit>("E_BetonDicke"), "260"); }, "260.0"},
    {"Reinforcement", 0, "SELECT Dicht AS v FROM Menu04_Bewehrung WHERE PositionNames = :n",
     [](StoredApp& s) { window<TForm04_Bewehrung>(s).get<ui::RadioButton>("RB_Dicht").click(); }, "true"},
    {"TensionReinforcement", 0,
     "SELECT ZbewehrungEnable AS v FROM Menu05_Zulagebewehrung WHERE PositionNames = :n",
     [](StoredApp& s) { window<TForm05_Zulagebewehrung>(s).get<ui::CheckBox>("ChB_Zbewehrung").click(); },
     "true"},
    {"EdgeReinforcement", 0,
     "SELECT CAST(RandBewehrung AS TEXT) AS v FROM Menu06_Rbewehrung WHERE PositionNames = :n",
     [](StoredApp& s) {
         window<TForm06_Randbewehrung>(s).get<ui::ComboBox>("CB_RandBewehrung").selectByUser(3);
     },
     "3"},
    {"LoadSettings", 0, "SELECT CAST(WertYG AS TEXT) AS v FROM Menu07_Belastung WHERE PositionNames = :n",
     [](StoredApp& s) { type(window<TForm07_Belastung>(s).get<ui::Edit>("E_WertYG"), "1,4"); }, "1.4"},
    // ten rows, one per profile slot, each with the range shown; the range was on before
    {"DisplacementRange", 0,
     "SELECT group_concat(CAST(E_VerschibDef AS TEXT), ' ') AS v FROM Menu07_deltaX WHERE PositionNames = :n",
     [](StoredApp& s) { type(window<TForm07_Belastung>(s).get<ui::Edit>("E_VerschibDef"), "80"); },
     "80.0 80.0 80.0 80.0 80.0 80.0 80.0 80.0 80.0 80.0"},
    // the same number of load rows, one value changed
    {"LoadGrid", 0,
     "SELECT group_concat(CAST(KraftN AS TEXT), ' ') AS v FROM Menu07_LastGrid WHERE PositionNames = :n",
     [](StoredApp& s) {
         auto& loads = window<TForm07_Belastung>(s);
         loads.get<ui::StringGrid>("StrGrid").selectCell(1, 1);
         loads.get<ui::StringGrid>("StrGrid").editCellByUser(1, 1, "7,5");
         loads.CommitLoadGridCell();
     },
     "7.5"},
    {"BracketDimensions", 1,
     "SELECT CAST(KonH AS TEXT) AS v FROM Menu09_1_Konsolenabmessungen WHERE PositionNames = :n",
     [](StoredApp& s) { type(window<TForm09_1_Konsolenabmessungen>(s).get<ui::Edit>("E_KonH"), "180"); },
     "180"},
    {"BracketLoads", 1,
     "SELECT CAST(KonNd AS TEXT) AS v FROM Menu10_1_KonsolenBelastung WHERE PositionNames = :n",
     [](StoredApp& s) { type(window<TForm10_1_KonsolenBelastung>(s).get<ui::Edit>("E_KonNd"), "12,5"); },
     "12.5"},
    // the general bracket's bolts, one row each
    {"BoltGrid", 3, "SELECT count(*) AS v FROM Menu09_3_BoltGrid WHERE PositionNames = :n AND KonBoltX = 40",
     [](StoredApp& s) {
         auto& grid = window<TForm09_3_Konsolenabmessungen>(s).get<ui::StringGrid>("StrGrid_3_Kon");
         grid.selectCell(1, 1);
         grid.editCellByUser(1, 1, "40");
         grid.keyDown(ui::keyReturn);
     },
     "1"},
};

class StoredChange : public ::testing::TestWithParam<Change> {};

// The first position is loaded (its rows known to the program), changed, and left for the second.
TEST_P(StoredChange, IsInTheFileAfterTheSwitchThatLeavesThePosition) {
    const Change& c = GetParam();
    const std::string file = savedPath(c.name);
    StoredApp s;
    const std::string first = window<TForm01_Projektverwaltung>(s).currentName();
    // a long channel with a displacement range, kept as typed
    auto& channel = window<TForm02_SchieneSchraube>(s);
    channel.get<ui::ComboBox>("CB_Lange").selectByUser(channel.get<ui::ComboBox>("CB_Lange").itemCount() - 1);
    auto& loads = window<TForm07_Belastung>(s);
    loads.get<ui::CheckBox>("ChB_VerschibDef").click();
    type(loads.get<ui::Edit>("E_VerschibDef"), "50");
    if (c.variant == 1) s.app->mainWindow().get<ui::MenuItem>("KonsoleV1").click();
    if (c.variant == 3) s.app->mainWindow().get<ui::MenuItem>("KonsoleV3").click();
    addPosition(s, "P2");
    s.host.fileAnswers.push_back(file);
    s.click("SpBtn_SaveAs");
    switchTo(s, 1);
    ASSERT_TRUE(s.host.exceptions.empty()) << s.host.exceptions.front();
    const auto stored = [&] {
        db::Database d(file, db::OpenMode::ReadOnly);
        return d.query(db::Sql::composed(c.stored), {{"n", first}}).at(0).text("v");
    };
    ASSERT_NE(stored(), c.expected) << "the change changes nothing";

    c.change(s);
    switchTo(s, 2);
    ASSERT_TRUE(s.host.exceptions.empty()) << s.host.exceptions.front();
    EXPECT_EQ(stored(), c.expected);
    // and it is there when the position is shown again and left
    switchTo(s, 1);
    switchTo(s, 2);
    EXPECT_EQ(stored(), c.expected);
    s.app.reset();
    fs::remove(file);
}

INSTANTIATE_TEST_SUITE_P(EveryKindOfTable, StoredChange, ::testing::ValuesIn(kChanges),
                         [](const auto& info) { return std::string(info.param.name); });

// A row written past the store (here by hand, on the program's own connection) is not taken for
// the one the program last read: the position left is stored with what it shows.
TEST(StoredChanges, ARowWrittenSinceTheLoadIsStoredAgainAsShown) {
    const std::string file = savedPath("written-since");
    StoredApp s;
    const std::string first = window<TForm01_Projektverwaltung>(s).currentName();
    addPosition(s, "P2");
    s.host.fileAnswers.push_back(file);
    s.click("SpBtn_SaveAs");
    switchTo(s, 1);
    const auto thickness = [&] {
        db::Database d(file, db::OpenMode::ReadOnly);
        return d
            .query("SELECT CAST(Anbauteildicke AS TEXT) AS v FROM Menu02_Schieneschraube WHERE PositionNames "
                   "= :n",
                   {{"n", first}})
            .at(0)
            .text("v");
    };
    const std::string shown = thickness();
    ASSERT_NE(shown, "99");
    projectData(s).live().execute(
        "UPDATE Menu02_Schieneschraube SET Anbauteildicke = 99 WHERE PositionNames = :n", {{"n", first}});
    ASSERT_EQ(thickness(), "99");
    switchTo(s, 2);
    ASSERT_TRUE(s.host.exceptions.empty()) << s.host.exceptions.front();
    EXPECT_EQ(thickness(), shown);
    s.app.reset();
    fs::remove(file);
}

// Three positions (no bracket, bracket 1, the general bracket), opened: switching between them and
// saving change no byte of the file.
TEST(StoredChanges, SwitchingAndSavingWithoutAChangeLeaveTheFileAsItIs) {
    const std::string file = savedPath("unchanged");
    {
        StoredApp s;
        type(window<TForm03_Beton>(s).get<ui::Edit>("E_BetonDicke"), "240");
        addPosition(s, "P2");
        s.app->mainWindow().get<ui::MenuItem>("KonsoleV1").click();
        type(window<TForm09_1_Konsolenabmessungen>(s).get<ui::Edit>("E_KonH"), "180");
        addPosition(s, "P3");
        s.app->mainWindow().get<ui::MenuItem>("KonsoleV3").click();
        s.host.fileAnswers.push_back(file);
        s.click("SpBtn_SaveAs");
        ASSERT_TRUE(s.host.exceptions.empty()) << s.host.exceptions.front();
    }
    StoredApp s({file});
    ASSERT_TRUE(s.host.exceptions.empty()) << s.host.exceptions.front();
    const std::string shown = bytesOf(file);
    for (int row : {1, 2, 3, 1, 3, 2, 1, 2, 3}) {
        SCOPED_TRACE("position " + std::to_string(row));
        switchTo(s, row);
        EXPECT_EQ(bytesOf(file), shown);
    }
    s.click("SpBtn_Save");
    EXPECT_EQ(bytesOf(file), shown);
    // a change is written
    type(window<TForm03_Beton>(s).get<ui::Edit>("E_BetonDicke"), "250");
    switchTo(s, 1);
    EXPECT_NE(bytesOf(file), shown);
    ASSERT_TRUE(s.host.exceptions.empty()) << s.host.exceptions.front();
    s.app.reset();
    fs::remove(file);
}

} // namespace
} // namespace stored_changes_test
