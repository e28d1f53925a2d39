/*
 * Runs the model's rule functions against the real controls of an App that is built but never
 * started. AppRuleControls is the link: a rule gets the document and this adapter, and its result
 * is then read back from the combo boxes, edits and message list of the windows. The fixture first
 * fills the project data and the few texts the expected strings need, so the tests load no
 * language table. Each test gets its own App, so no input carries over.
 */
#include <gtest/gtest.h>

#include "app/App.h"
#include "app/AppRuleControls.h"
#include "app/Form_00_Haupt.h"
#include "engine/InputChecks.h"
#include "model/Document.h"
#include "model/InitialState.h"
#include "model/ProfileLists.h"
#include "model/RulesBolt.h"
#include "model/RulesPlacement.h"
#include "panels/Form_02_SchieneSchraube.h"
#include "panels/Form_07_Belastung.h"
#include "panels/Form_09_3_Konsolenabmessungen.h"
#include "panels/RuleViews.h"
#include "platform/ui/Controls.h"
#include "texts/InterfaceTexts.h"
#include "texts/TextStore.h"

namespace {

// The rules work on the windows' own controls.
class AppRuleControlsTest : public ::testing::Test {
protected:
    AppRuleControlsTest() : m(app.model()), controls(app) {
        InitialiseProjectData(m, nullptr);
        // This suffix ends the galvanised profile's name, as in "VIRN-CE 49/30- fv" below.
        app.texts().set(TextKind::MainString, kMainWindow, "galvanisedSuffix", 0, " fv");
        app.texts().set(TextKind::MainString, kMainWindow, "msgMemberTooThin", 0,
                        " Die Betondicke ist zu klein !");
        channel.allChannelsText = " Alle Schienen ";
        channel.materialTextGalvanised = " feuerverzinkt ";
        channel.materialTextStainless = " Edelstahl ";
    }

    // Must stay the first member: the others are initialised after it in declaration order, and
    // all take references from it or are built on it.
    App app;
    Document& m;
    AppRuleControls controls;
    TForm02_SchieneSchraube& channel = app.window<TForm02_SchieneSchraube>();
};

TEST_F(AppRuleControlsTest, ListsAreFilledInTheChannelPanel) {
    FillMaterialList(m, controls);
    FillChannelProfileList(m, controls, 4);
    EXPECT_EQ(channel.CB_Material.items(), (std::vector<std::string>{" feuerverzinkt ", " Edelstahl "}));
    EXPECT_EQ(channel.CB_Schienenprofil.itemCount(), 10);
    EXPECT_EQ(channel.CB_Schienenprofil.itemIndex(), 4);
    EXPECT_EQ(channel.CB_Schienenprofil.text(), "VIRN-CE 49/30- fv");

    // The same index as the list's selection above, so the bolt rule works on the 49/30 profile.
    m.input.profileIndex = 4;
    m.input.boltSizePerProfile.fill(1);      // "auto" chosen
    LimitBoltDiameterToProfile(m, controls); // "auto" on 49/30 galvanised becomes M12
    EXPECT_EQ(channel.CB_Durchmesser.itemIndex(), 3);
    EXPECT_EQ(channel.CB_Durchmesser.text(), "M12");
}

// The checks' findings are listed in the main window's message list, and only they.
TEST_F(AppRuleControlsTest, MessagesGoToTheMainWindowsList) {
    FillChannelProfileList(m, controls, 1);
    m.derived.anchorSpacingPerProfile[1] = 100;
    m.input.memberThickness = 40;
    app.mainWindow().RunInputChecks();
    auto& list = app.mainWindow().get<ui::ListBox>("LB_Feler_Meldungen");
    // Comparing the whole list also fails on an extra finding, not just on a missing one.
    EXPECT_EQ(list.items(), std::vector<std::string>{" Die Betondicke ist zu klein !"});
    EXPECT_EQ(m.derived.hasInputErrors, 1);
    // The next run's findings take the list's place: a mended input leaves it empty.
    m.input.memberThickness = 240;
    // The test does not clear the list itself, so the run has to drop the old finding and reset
    // the flag.
    app.mainWindow().RunInputChecks();
    EXPECT_TRUE(list.items().empty());
    EXPECT_EQ(m.derived.hasInputErrors, 0);
}

TEST_F(AppRuleControlsTest, SlidingRangeWrittenIntoTheEdits) {
    auto& loadType = app.window<TForm07_Belastung>().CB_Lasttyp;
    loadType.setItems({" Einzellast ", " Lastpaar ", " regelmäßig ", " beliebige Last "});
    loadType.setItemIndex(0);
    m.input.channelLength = 300;
    m.input.bracketVariant = 3;
    PlaceLoadsAlongChannel(m, controls);
    ComputeLoadSlidingRange(m, controls, 1, 1);
    // One computed range of 125 has to reach both windows, the load panel and the bracket
    // dimensions.
    EXPECT_EQ(app.window<TForm07_Belastung>().E_VerschibDef.text(), "125");
    EXPECT_EQ(app.window<TForm09_3_Konsolenabmessungen>().E_3_Kon_Dx.text(), "125");
}

} // namespace
