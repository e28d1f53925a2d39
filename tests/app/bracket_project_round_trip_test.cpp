// A project of three positions, one without a bracket, one on bracket 1 and one on the general
// bracket with a bolt grid of its own, through Save as, Open in a fresh program and switches in
// both directions: every panel shows what it showed before the save.
#include <gtest/gtest.h>

#include <initializer_list>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "PositionTestSupport.h"
#include "app/Form_00_Haupt.h"
#include "model/Document.h"
#include "panels/Form_02_SchieneSchraube.h"
#include "panels/Form_03_Beton.h"
#include "panels/Form_04_Bewehrung.h"
#include "panels/Form_05_Zulagebewehrung.h"
#include "panels/Form_07_Belastung.h"
#include "panels/Form_09_Konsolenabmessungen.h"
#include "panels/Form_10_KonsolenBelastung.h"
#include "platform/ui/Controls.h"
#include "support/PrivateTemp.h"

namespace {

// Every input window, the bracket panels included.
std::string everyPanel(StoredApp& s) {
    return shownControls(s, {"Form02_SchieneSchraube", "Form03_Beton", "Form04_Bewehrung",
                             "Form05_Zulagebewehrung", "Form06_Randbewehrung", "Form07_Belastung",
                             "FormOptions", "Form09_1_Konsolenabmessungen", "Form09_2_Konsolenabmessungen",
                             "Form09_3_Konsolenabmessungen", "Form10_1_KonsolenBelastung",
                             "Form10_2_KonsolenBelastung", "Form10_3_KonsolenBelastung"});
}

// The channel's members, the members of the bracket the position uses, and how the main window
// presents the bracket.
std::string channelAndBracket(StoredApp& s) {
    const Document& m = s.app->model();
    const auto p = static_cast<size_t>(m.input.profileIndex);
    std::ostringstream o;
    o << "channel: " << m.input.channelMaterial << " " << m.input.boltGrade << " " << m.input.profileIndex
      << " " << m.input.profilesToEvaluate << " " << m.input.channelLength << " "
      << m.input.anchorCountPerProfile[p] << " " << m.input.fixtureThickness << " "
      << m.input.boltSizePerProfile[p] << " " << m.input.standoffDistance << " " << m.input.restraintFactor
      << " " << m.input.plusChannelEnabled << " " << m.input.z4122ChannelEnabled << " "
      << m.input.slottedHoleEnabled << " " << m.input.serratedWasherThickness << "\nbracket "
      << m.input.bracketVariant << ":";
    if (m.input.bracketVariant != 0)
        o << " " << m.input.bracketAr1 << " " << m.input.bracketAr2 << " " << m.input.bracketB << " "
          << m.input.bracketBp << " " << m.input.bracketCp << " " << m.input.compressionPointGiven << " "
          << m.input.bracketOffsetDx << " " << m.input.bracketNd << " " << m.input.bracketVyd << " "
          << m.input.bracketVxd << " " << m.input.bracketAx << " " << m.input.bracketRestraintFactor;
    if (m.input.bracketVariant == 1)
        o << " " << m.input.bracketH << " " << m.input.bracketAz << " " << m.input.bracketBoltSpacing;
    if (m.input.bracketVariant == 3)
        o << " " << m.input.bracketX << " " << m.input.bracketAy << " " << m.input.bracketMxd << " "
          << m.input.bracketMyd << " " << m.input.bracketMzd;
    if (m.input.bracketVariant != 0) {
        o << " bolts";
        for (int i = 1; i <= m.input.bracketBoltCount; ++i)
            o << " " << m.input.bracketBoltX[static_cast<size_t>(i)];
    }
    TForm00_Haupt& w = s.app->mainWindow();
    o << "\nwindow: " << w.get<ui::SpeedButton>("SpBtn_Konsolen").glyph() << " panels "
      << w.get<ui::CategoryPanel>("CategoryPanel7").visible()
      << w.get<ui::CategoryPanel>("CategoryPanel9").visible()
      << w.get<ui::CategoryPanel>("CategoryPanel10").visible() << " tabs "
      << w.get<ui::TabSheet>("TabSheet1").tabVisible() << w.get<ui::TabSheet>("TabSheet2").tabVisible()
      << " menu " << w.get<ui::MenuItem>("KonsoleV0").enabled() << w.get<ui::MenuItem>("KonsoleV1").enabled()
      << w.get<ui::MenuItem>("KonsoleV2").enabled() << w.get<ui::MenuItem>("KonsoleV3").enabled();
    return o.str();
}

// With a bracket the channel's loads are the bracket's bolts: the load members are compared
// without one only.
std::string state(StoredApp& s) {
    std::string members = inputMembers(s.app->model());
    if (s.app->model().input.bracketVariant != 0) members.erase(members.find(" loads"));
    return everyPanel(s) + members + "\n" + channelAndBracket(s);
}

// Types each text into its edit, in order.
void typeAll(std::initializer_list<std::pair<ui::Edit&, const char*>> entries) {
    for (const auto& [edit, text] : entries)
        type(edit, text);
}

// The channel, its bolt and the concrete member, as a user picks them.
void setCommonInputs(StoredApp& s, int profile, int length, int bolt, const char* fixture,
                     const char* thickness, int concreteClass) {
    auto& channel = s.app->window<TForm02_SchieneSchraube>();
    channel.get<ui::ComboBox>("CB_Schienenprofil").selectByUser(profile);
    channel.get<ui::ComboBox>("CB_Lange").selectByUser(length);
    channel.get<ui::ComboBox>("CB_Durchmesser").selectByUser(bolt);
    type(channel.get<ui::Edit>("E_Anbauteildicke"), fixture);
    auto& concrete = s.app->window<TForm03_Beton>();
    concrete.get<ui::ComboBox>("CB_Beton").selectByUser(concreteClass);
    type(concrete.get<ui::Edit>("E_BetonDicke"), thickness);
}

// The first position: no bracket, two loads, a stand-off installation.
void fillWithoutBracket(StoredApp& s) {
    setCommonInputs(s, 2, 5, 2, "15", "220", 2);
    auto& channel = s.app->window<TForm02_SchieneSchraube>();
    channel.get<ui::CheckBox>("ChB_AbstMont").click();
    type(channel.get<ui::Edit>("E_Abstand"), "20");
    type(channel.get<ui::Edit>("E_Einspanngrad"), "1,5");
    s.app->window<TForm04_Bewehrung>().get<ui::RadioButton>("RB_Dicht").click();
    auto& loads = s.app->window<TForm07_Belastung>();
    loads.get<ui::ComboBox>("CB_Lasttyp").selectByUser(3);
    loads.get<ui::Button>("BitBtn_Hinzufugen").click();
    const char* cells[][3] = {{"4,5", "1,25", "60"}, {"2,75", "0,5", "240"}};
    for (int row = 1; row <= 2; ++row)
        for (int k = 0; k < 3; ++k) {
            const int col = k == 0 ? 1 : k == 1 ? 2 : 4;
            loads.get<ui::StringGrid>("StrGrid").selectCell(col, row);
            loads.get<ui::StringGrid>("StrGrid").editCellByUser(col, row, cells[row - 1][k]);
            loads.CommitLoadGridCell();
        }
}

// The second position: bracket 1 with its compression point, tolerance and fire settings.
void fillBracketOne(StoredApp& s) {
    s.app->mainWindow().get<ui::MenuItem>("KonsoleV1").click();
    setCommonInputs(s, 5, 13, 3, "12", "260", 6);
    type(s.app->window<TForm03_Beton>().get<ui::Edit>("E_BetonDeckung"), "30");
    s.app->window<TForm02_SchieneSchraube>().get<ui::CheckBox>("ChB_Langloch").click();
    auto& d = s.app->window<TForm09_1_Konsolenabmessungen>();
    typeAll({{d.get<ui::Edit>("E_KonB"), "260"},
             {d.get<ui::Edit>("E_KonH"), "180"},
             {d.get<ui::Edit>("E_KonAr1"), "40"},
             {d.get<ui::Edit>("E_KonAr2"), "30"},
             {d.get<ui::Edit>("E_KonDS"), "100"},
             {d.get<ui::Edit>("E_KonAnz"), "2"}});
    d.get<ui::CheckBox>("ChB_Druckpunkt").click();
    typeAll({{d.get<ui::Edit>("E_KonBp"), "50"}, {d.get<ui::Edit>("E_KonCp"), "20"}});
    d.get<ui::CheckBox>("ChB_Kon_Dx").click();
    type(d.get<ui::Edit>("E_Kon_Dx"), "15");
    auto& l = s.app->window<TForm10_1_KonsolenBelastung>();
    typeAll({{l.get<ui::Edit>("E_KonAx"), "120"},
             {l.get<ui::Edit>("E_KonAz"), "90"},
             {l.get<ui::Edit>("E_KonNd"), "12,5"},
             {l.get<ui::Edit>("E_KonVyd"), "3,25"},
             {l.get<ui::Edit>("E_KonVxd"), "-1,5"}});
    l.get<ui::CheckBox>("ChB_Brandbelastung").click();
    l.get<ui::ComboBox>("CB_Feuerwiderst").selectByUser(2);
    l.get<ui::ComboBox>("CB_Beflammungs").selectByUser(1);
}

// The third position: the general bracket, off the channel's start, with five bolts.
void fillBracketThree(StoredApp& s) {
    s.app->mainWindow().get<ui::MenuItem>("KonsoleV3").click();
    setCommonInputs(s, 4, 14, 4, "18", "300", 9);
    s.app->window<TForm03_Beton>().get<ui::ComboBox>("CB_Vgrund").selectByUser(1);
    s.app->window<TForm05_Zulagebewehrung>().get<ui::CheckBox>("ChB_Zbewehrung").click();
    auto& d = s.app->window<TForm09_3_Konsolenabmessungen>();
    typeAll({{d.get<ui::Edit>("E_3_KonX"), "-25"},
             {d.get<ui::Edit>("E_3_KonB"), "300"},
             {d.get<ui::Edit>("E_3_KonAr1"), "50"},
             {d.get<ui::Edit>("E_3_KonAr2"), "60"}});
    for (int k = 0; k < 3; ++k)
        d.get<ui::Button>("BitBtn_3_Hinzufugen").click();
    const char* xs[] = {"20", "75,5", "150", "212,25", "280"};
    for (int row = 1; row <= 5; ++row) {
        d.get<ui::StringGrid>("StrGrid_3_Kon").selectCell(1, row);
        d.get<ui::StringGrid>("StrGrid_3_Kon").editCellByUser(1, row, xs[row - 1]);
        d.get<ui::StringGrid>("StrGrid_3_Kon").keyDown(ui::keyReturn);
    }
    auto& l = s.app->window<TForm10_3_KonsolenBelastung>();
    typeAll({{l.get<ui::Edit>("E_3_KonAx"), "150"},
             {l.get<ui::Edit>("E_3_KonAy"), "80"},
             {l.get<ui::Edit>("E_3_KonNd"), "20,5"},
             {l.get<ui::Edit>("E_3_KonVyd"), "4"},
             {l.get<ui::Edit>("E_3_KonVxd"), "2"},
             {l.get<ui::Edit>("E_3_KonMzd"), "1,25"},
             {l.get<ui::Edit>("E_3_KonMxd"), "0,5"},
             {l.get<ui::Edit>("E_3_KonMyd"), "-0,75"}});
}

std::string savedPath() {
    return (privateTempFolder() / ("qorvane-bracket-project-" + std::to_string(::getpid()) + ".qor"))
        .string();
}

TEST(BracketProjectRoundTrip, ThreePositionsKeepEveryPanelThroughSaveAsOpenAndSwitching) {
    const std::string saved = savedPath();
    std::vector<std::string> states(4);
    {
        StoredApp s;
        // each position as the user leaves it (its load spacing as a loaded position shows it)
        fillWithoutBracket(s);
        states[1] = asLoaded(state(s));
        addPosition(s, "P2");
        fillBracketOne(s);
        states[2] = asLoaded(state(s));
        addPosition(s, "P3");
        fillBracketThree(s);
        states[3] = asLoaded(state(s));
        ASSERT_TRUE(s.host.exceptions.empty()) << s.host.exceptions.front();
        ASSERT_EQ(s.app->model().input.bracketBoltCount, 5);
        EXPECT_NE(states[1], states[2]);
        EXPECT_NE(states[2], states[3]);
        EXPECT_NE(states[1], states[3]);
        // the switches before the save, both ways
        for (int row : {2, 1, 3, 1, 2, 3}) {
            SCOPED_TRACE("before saving, position " + std::to_string(row));
            switchTo(s, row);
            EXPECT_EQ(state(s), states[static_cast<size_t>(row)]);
        }
        s.host.fileAnswers.push_back(saved);
        s.click("SpBtn_SaveAs");
        ASSERT_TRUE(s.host.exceptions.empty()) << s.host.exceptions.front();
    }
    StoredApp t({saved});
    ASSERT_TRUE(t.host.exceptions.empty()) << t.host.exceptions.front();
    // every position reached from each of the others, in both directions
    for (int row : {1, 2, 3, 1, 3, 2, 1}) {
        SCOPED_TRACE("after opening, position " + std::to_string(row));
        switchTo(t, row);
        ASSERT_TRUE(t.host.exceptions.empty()) << t.host.exceptions.front();
        EXPECT_EQ(state(t), states[static_cast<size_t>(row)]);
    }
    fs::remove(saved);
}

} // namespace

namespace {

// A user's change of bracket variant stores the position under the variant it leaves before the
// new variant's rows load: nothing typed since the last store is lost, neither in the panels'
// tables nor in the bracket's own.
// Leaving a bracket whose sliding range was given: the single load on the channel has no
// displacement range, as the loads panel's unticked box shows, before and after the position is
// stored and loaded again.
TEST(BracketProjectRoundTrip, LeavingABracketWithItsSlidingRangeLeavesTheChannelLoadWithoutARange) {
    StoredApp s;
    TForm00_Haupt& w = s.app->mainWindow();
    auto& d1 = s.app->window<TForm09_1_Konsolenabmessungen>();
    auto& loads = s.app->window<TForm07_Belastung>();
    const Document& m = s.app->model();
    w.get<ui::MenuItem>("KonsoleV1").click();
    d1.get<ui::CheckBox>("ChB_Kon_Dx").click();
    ASSERT_EQ(m.input.displacementRangeEnabled, 1);
    w.get<ui::MenuItem>("KonsoleV0").click();
    ASSERT_TRUE(s.host.exceptions.empty()) << s.host.exceptions.front();
    EXPECT_FALSE(loads.get<ui::CheckBox>("ChB_VerschibDef").checked());
    EXPECT_EQ(m.input.displacementRangeEnabled, 0);
    const float start = m.derived.slidingRangeStart[static_cast<size_t>(m.input.profileIndex)];
    const float end = m.derived.slidingRangeEnd[static_cast<size_t>(m.input.profileIndex)];
    addPosition(s, "P2");
    switchTo(s, 1);
    ASSERT_TRUE(s.host.exceptions.empty()) << s.host.exceptions.front();
    EXPECT_EQ(m.input.displacementRangeEnabled, 0);
    EXPECT_EQ(m.derived.slidingRangeStart[static_cast<size_t>(m.input.profileIndex)], start);
    EXPECT_EQ(m.derived.slidingRangeEnd[static_cast<size_t>(m.input.profileIndex)], end);
}

TEST(BracketProjectRoundTrip, AUsersVariantChangeKeepsWhatWasTypedSinceTheLastStore) {
    StoredApp s;
    TForm00_Haupt& w = s.app->mainWindow();
    auto& concrete = s.app->window<TForm03_Beton>();
    auto& d1 = s.app->window<TForm09_1_Konsolenabmessungen>();
    w.get<ui::MenuItem>("KonsoleV1").click(); // the position's variant-1 rows, stored
    ASSERT_TRUE(s.host.exceptions.empty()) << s.host.exceptions.front();
    // typed on bracket 1, then the general bracket taken and bracket 1 again
    type(d1.get<ui::Edit>("E_KonB"), "260");
    type(concrete.get<ui::Edit>("E_BetonDicke"), "310");
    w.get<ui::MenuItem>("KonsoleV3").click();
    w.get<ui::MenuItem>("KonsoleV1").click();
    ASSERT_TRUE(s.host.exceptions.empty()) << s.host.exceptions.front();
    EXPECT_EQ(d1.get<ui::Edit>("E_KonB").text(), "260");
    EXPECT_EQ(s.app->model().input.bracketB, 260.0f);
    EXPECT_EQ(concrete.get<ui::Edit>("E_BetonDicke").text(), "310");
    // typed without a bracket, then bracket 1, whose rows are there, again
    w.get<ui::MenuItem>("KonsoleV0").click();
    type(concrete.get<ui::Edit>("E_BetonDicke"), "280");
    w.get<ui::MenuItem>("KonsoleV1").click();
    ASSERT_TRUE(s.host.exceptions.empty()) << s.host.exceptions.front();
    EXPECT_EQ(concrete.get<ui::Edit>("E_BetonDicke").text(), "280");
    EXPECT_EQ(s.app->model().input.memberThickness, 280.0f);
}

} // namespace
