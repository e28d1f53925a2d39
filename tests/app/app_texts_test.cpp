// The App binds every window and the model's texts to its one text store: a language routine
// reaches them all.

#include <gtest/gtest.h>

#include <string>

#include "app/App.h"
#include "app/Form_00_Haupt.h"
#include "model/Document.h"
#include "panels/Form_02_SchieneSchraube.h"
#include "platform/ui/Controls.h"
#include "texts/InterfaceTexts.h"
#include "texts/LanguageRoutines.h"
#include "texts/TextStore.h"

TEST(AppTexts, EveryWindowOfTheAppFollowsTheStore) {
    App app;
    app.settings().firmaNom = 2;
    auto& calc = app.mainWindow().get<ui::SpeedButton>("SpBtn_Calc");
    auto& web = app.mainWindow().get<ui::SpeedButton>("SpBtn_WWW");
    ApplyGermanTexts(app.texts(), app.model().input, app.settings().firmaNom);
    EXPECT_EQ(calc.hint(), "Berechnen");
    EXPECT_EQ(web.hint(), "Qorvane - Homepage");
    ApplyFrenchTexts(app.texts(), app.model().input, app.settings().firmaNom);
    EXPECT_EQ(calc.hint(), " Calculer ");
    EXPECT_EQ(web.hint(), " Site internet Qorvane ");
}

// The main window's messages are read from the store when they are shown; the title and view
// captions live in the project model, and the panels keep their list texts as members. Every
// routine writes them all.
TEST(AppTexts, ModelAndWindowStringMembersFollowTheRoutines) {
    App app;
    Document& m = app.model();
    app.settings().firmaNom = 1;
    auto message = [&app](const char* id, int32_t slot = 0) {
        return app.texts().text(kMainWindow, id, slot);
    };
    ApplyGermanTexts(app.texts(), m.input, app.settings().firmaNom);
    EXPECT_EQ(message("msgRemoveErrors"), " Bitte beseitigen Sie die angezeigten Fehlermeldungen!");
    EXPECT_EQ(message("msgEdgeDistanceTooSmall", 2),
              " - Der Randabstand cmin vom Schienenende zum Betonrand C2,1 - x ist zu klein!");
    EXPECT_EQ(app.session().titlePrefix, "Qorvane Ankerschienen Bemessungsprogramm QOR-ARV v");
    EXPECT_EQ(app.window<TForm02_SchieneSchraube>().allChannelsText, " Alle Schienen ");
    ApplyEnglishTexts(app.texts(), m.input, app.settings().firmaNom);
    EXPECT_EQ(message("msgRemoveErrors"), "Please remove the error messages below!");
    EXPECT_EQ(message("msgEdgeDistanceOutsideApproval", 1),
              " Attention! - The value C1,2 is outside the approval!");
    EXPECT_EQ(message("galvanisedSuffix"), " hdg");
    EXPECT_EQ(m.geometry.captionSectionView, " Section ");
    EXPECT_EQ(app.window<TForm02_SchieneSchraube>().materialTextStainless, " Stainless steel ");
    // The message the program adds beyond the tables is never empty either.
    for (int32_t l = 0; l < 4; ++l) {
        applyLanguageIndex(l, app.texts(), m.input, app.settings().firmaNom);
        EXPECT_FALSE(message("msgTooManyAnchors").empty()) << l;
        for (int32_t edge = 0; edge < 4; ++edge)
            EXPECT_FALSE(message("msgEdgeDistanceOutsideApproval", edge).empty()) << l;
    }
}
