// The catalogue rules as the program runs them: the rule computes into the document, and the
// panels it concerns show the document in their own controls.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/Form_00_Haupt.h"
#include "app/Form_ProgressBar.h"
#include "engine/InputChecks.h"
#include "model/Document.h"
#include "model/InitialState.h"
#include "model/ProfileLists.h"
#include "model/RulesBolt.h"
#include "model/RulesPlacement.h"
#include "model/WindowNames.h"
#include "panels/Form_02_SchieneSchraube.h"
#include "panels/Form_03_Beton.h"
#include "panels/Form_07_Belastung.h"
#include "panels/Form_09_Konsolenabmessungen.h"
#include "panels/PanelContext.h"
#include "panels/RuleViews.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "texts/InterfaceTexts.h"
#include "texts/TextStore.h"

namespace {

// A new project in a headless App, with the German item texts of the channel panel's lists.
class RuleViewsTest : public ::testing::Test {
protected:
    RuleViewsTest() : m(app.model()), services(app.panelContext().services()) {
        InitialiseProjectData(m, nullptr);
        app.texts().set(TextKind::MainString, kMainWindow, "galvanisedSuffix", 0, " fv");
        app.texts().set(TextKind::MainString, kMainWindow, "msgMemberTooThin", 0,
                        " Die Betondicke ist zu klein !");
        channel.allChannelsText = " Alle Schienen ";
        channel.materialTextGalvanised = " feuerverzinkt ";
        channel.materialTextStainless = " Edelstahl ";
    }

    App app;
    Document& m;
    PanelServices& services;
    TForm02_SchieneSchraube& channel = app.window<TForm02_SchieneSchraube>();
    TForm03_Beton& concrete = app.window<TForm03_Beton>();
    TForm07_Belastung& loads = app.window<TForm07_Belastung>();
};

TEST_F(RuleViewsTest, ListsAreFilledInTheChannelPanel) {
    FillMaterialList(m, services);
    FillChannelProfileList(m, services, 4);
    EXPECT_EQ(channel.get<ui::ComboBox>("CB_Material").items(),
              (std::vector<std::string>{" feuerverzinkt ", " Edelstahl "}));
    EXPECT_EQ(channel.get<ui::ComboBox>("CB_Material").itemIndex(), 0);
    EXPECT_EQ(channel.get<ui::ComboBox>("CB_Material").text(), " feuerverzinkt ");
    EXPECT_EQ(channel.get<ui::ComboBox>("CB_Schienenprofil").itemCount(), 10);
    EXPECT_EQ(channel.get<ui::ComboBox>("CB_Schienenprofil").items()[0], " Alle Schienen ");
    EXPECT_EQ(channel.get<ui::ComboBox>("CB_Schienenprofil").itemIndex(), 4);
    EXPECT_EQ(channel.get<ui::ComboBox>("CB_Schienenprofil").text(), "VIRN-CE 49/30- fv");

    m.input.profileIndex = 4;
    m.input.boltSizePerProfile.fill(1);      // "auto" chosen
    LimitBoltDiameterToProfile(m, services); // "auto" on 49/30 galvanised becomes M12
    EXPECT_EQ(channel.get<ui::ComboBox>("CB_Durchmesser").itemIndex(), 3);
    EXPECT_EQ(channel.get<ui::ComboBox>("CB_Durchmesser").text(), "M12");

    // Double-serrated bolts: stainless is no longer offered, and the list forces profile 7.
    m.input.doubleSerratedBolts = 1;
    FillMaterialList(m, services);
    FillChannelProfileList(m, services, 4);
    EXPECT_EQ(channel.get<ui::ComboBox>("CB_Material").items(), std::vector<std::string>{" feuerverzinkt "});
    EXPECT_EQ(channel.get<ui::ComboBox>("CB_Schienenprofil").items()[4], "VIRN-CE xx/xx- fv");
    EXPECT_EQ(channel.get<ui::ComboBox>("CB_Schienenprofil").itemIndex(), 7);
    EXPECT_EQ(channel.get<ui::ComboBox>("CB_Schienenprofil").text(), "VIRN-CE 40/22- fv");
}

// An item the new list lacks leaves the list without a selection and with an empty text.
TEST_F(RuleViewsTest, MissingItemClearsTheSelection) {
    FillMaterialList(m, services);
    FillChannelProfileList(m, services, 8);
    ASSERT_EQ(channel.get<ui::ComboBox>("CB_Schienenprofil").itemIndex(), 8);
    channel.get<ui::ComboBox>("CB_Material").setItemIndex(1); // stainless: six profiles
    FillChannelProfileList(m, services, 8);
    EXPECT_EQ(channel.get<ui::ComboBox>("CB_Schienenprofil").itemCount(), 7);
    EXPECT_EQ(channel.get<ui::ComboBox>("CB_Schienenprofil").itemIndex(), -1);
    EXPECT_EQ(channel.get<ui::ComboBox>("CB_Schienenprofil").text(), "");
    EXPECT_EQ(m.input.choices.profileItem, -1);
}

// Showing writes only what differs: the lists raise no change event of their own, and a rule that
// leaves a list as it is does not rebuild it (the rebuilds as the backend is told of them).
TEST_F(RuleViewsTest, ShowingRaisesNoChangeEvent) {
    std::map<std::string, int> changes;
    std::map<std::string, int> rebuilt;
    struct Rebuilds : ui::UiObserver {
        std::map<std::string, int>& rebuilt;
        explicit Rebuilds(std::map<std::string, int>& r) : rebuilt(r) {}
        void controlChanged(ui::Control& c, ui::Change change) override {
            if (change == ui::Change::Items) ++rebuilt[c.name()];
        }
        void controlDestroyed(ui::Control&) override {}
        void focusChanged(ui::Control*, ui::Control*) override {}
    } observer(rebuilt);
    ui::UiContext& ui = app.panelContext().ui();
    ui::UiObserver* backend = ui.observer();
    ui.setObserver(&observer);
    struct Restore {
        ui::UiContext& ui;
        ui::UiObserver* backend;
        ~Restore() { ui.setObserver(backend); }
    } restore{ui, backend};
    for (ui::ComboBox* list :
         {&channel.get<ui::ComboBox>("CB_Schienenprofil"), &channel.get<ui::ComboBox>("CB_Material"),
          &channel.get<ui::ComboBox>("CB_Durchmesser")})
        list->OnChange = [&changes](ui::Control& c) { ++changes[c.name()]; };
    FillMaterialList(m, services);
    FillChannelProfileList(m, services, 4);
    m.input.profileIndex = 4;
    m.input.boltSizePerProfile.fill(1);
    LimitBoltDiameterToProfile(m, services);
    EXPECT_TRUE(changes.empty());
    EXPECT_GT(rebuilt["CB_Schienenprofil"], 0);

    rebuilt.clear();
    FillMaterialList(m, services);
    FillChannelProfileList(m, services, 4);
    EXPECT_TRUE(rebuilt.empty());
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(channel.get<ui::ComboBox>("CB_Schienenprofil").itemIndex(), 4);
    EXPECT_EQ(channel.get<ui::ComboBox>("CB_Durchmesser").text(), "M12");
}

// The strength typed derives the other one and the class name; the edits show them.
TEST_F(RuleViewsTest, ConcreteClassShownInTheConcretePanel) {
    struct Case {
        const char* name;
        int cubeEdited;
        float fck, fckCube;
        const char* shownFck;
        const char* shownCube;
        const char* className;
    };
    const Case cases[] = {
        // Class 6 (C35/45) against 5: 36 / (35 / 45) = 46.29, shown as 46.
        {"cylinder of another class", 0, 36, 37, "36", "46", "C36/46"},
        // Both class 5: only the name changes.
        {"cylinder of the same class", 0, 32, 37, "32", "37", "C32/37"},
        // Cube 50 is class 7 (C40/50): fck = 50 * 40 / 50 = 40.
        {"cube of another class", 1, 30, 50, "40", "50", "C40/50"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        m.input.fck = k.fck;
        m.input.fckCube = k.fckCube;
        DeriveConcreteClass(m, services, k.cubeEdited);
        EXPECT_EQ(concrete.get<ui::Edit>("E_fck").text(), k.shownFck);
        EXPECT_EQ(concrete.get<ui::Edit>("E_fckcube").text(), k.shownCube);
        EXPECT_EQ(concrete.get<ui::Edit>("E_Betongute").text(), k.className);
    }
}

TEST_F(RuleViewsTest, FittedEdgeDistancesShownInTheConcretePanel) {
    m.input.edgeReinforcementKind = 3;
    m.input.edgeC11Present = 1;
    m.input.edgeDistanceC11 = m.input.edgeDistanceC12 = 150;
    m.input.shearLegLengths[1] = 300;
    FitEdgeDistancesToEdgeReinforcement(m, services, 1);
    // 300 > 150 + 150 - 50, so c1,2 = 50 + 300 - 150 = 200.
    EXPECT_EQ(concrete.get<ui::Edit>("E_Randabstand3").text(), "200");
    EXPECT_EQ(concrete.get<ui::Edit>("E_Randabstand4").text(), "150");

    // Nothing fitted: the panel is not asked to show anything.
    concrete.get<ui::Edit>("E_Randabstand3").setText("typed");
    m.input.edgeReinforcementKind = 1;
    FitEdgeDistancesToEdgeReinforcement(m, services, 1);
    EXPECT_EQ(concrete.get<ui::Edit>("E_Randabstand3").text(), "typed");
}

// The checks' findings are listed in the main window's message list, and only they.
TEST_F(RuleViewsTest, MessagesGoToTheMainWindowsList) {
    FillChannelProfileList(m, services, 1);
    m.derived.anchorSpacingPerProfile[1] = 100;
    m.input.memberThickness = 40;
    app.mainWindow().RunInputChecks();
    auto& list = app.mainWindow().get<ui::ListBox>("LB_Feler_Meldungen");
    EXPECT_EQ(list.items(), std::vector<std::string>{" Die Betondicke ist zu klein !"});
    EXPECT_EQ(m.derived.hasInputErrors, 1);
    // The next run's findings take the list's place: a mended input leaves it empty.
    m.input.memberThickness = 240;
    app.mainWindow().RunInputChecks();
    EXPECT_TRUE(list.items().empty());
    EXPECT_EQ(m.derived.hasInputErrors, 0);
}

// The half range goes back into the loads panel's displacement edit and, with a bracket, into the
// three bracket panels' offset edits; valid results keep every edit as it is.
TEST_F(RuleViewsTest, SlidingRangeWrittenIntoTheEdits) {
    struct Case {
        const char* name;
        int bracket, validResults;
        const char* displacement;
        const char* bracketOffset;
    };
    // Single load on L = 300, e = 25: from 25 to 275, half range 125.
    const Case cases[] = {
        {"no bracket", 0, 0, "125", "kept"},
        {"bracket", 3, 0, "125", "125"},
        {"valid results", 3, 1, "kept", "kept"},
    };
    auto& loadType = loads.get<ui::ComboBox>("CB_Lasttyp");
    loadType.setItems({" Einzellast ", " Lastpaar ", " regelmäßig ", " beliebige Last "});
    loadType.setItemIndex(0);
    auto& bracket1 = app.window<TForm09_1_Konsolenabmessungen>().get<ui::Edit>("E_Kon_Dx");
    auto& bracket2 = app.window<TForm09_2_Konsolenabmessungen>().get<ui::Edit>("E_2_Kon_Dx");
    auto& bracket3 = app.window<TForm09_3_Konsolenabmessungen>().get<ui::Edit>("E_3_Kon_Dx");
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        for (ui::Edit* e : {&loads.get<ui::Edit>("E_VerschibDef"), &bracket1, &bracket2, &bracket3})
            e->setText("kept");
        m.input.channelLength = 300;
        m.input.bracketVariant = k.bracket;
        m.design.results.hasValidResults = k.validResults;
        PlaceLoadsAlongChannel(m, services);
        ComputeLoadSlidingRange(m, services, 1, 1);
        EXPECT_EQ(loads.get<ui::Edit>("E_VerschibDef").text(), k.displacement);
        EXPECT_EQ(bracket1.text(), k.bracketOffset);
        EXPECT_EQ(bracket2.text(), k.bracketOffset);
        EXPECT_EQ(bracket3.text(), k.bracketOffset);
    }
}

// Placing the loads is a step of the progress window.
TEST_F(RuleViewsTest, PlacingTheLoadsAdvancesTheProgressWindow) {
    auto& progress = app.window<TFormProgressBar>();
    progress.Start();
    PlaceLoadsAlongChannel(m, services);
    EXPECT_EQ(progress.get<ui::ProgressBar>("ProgressBar1").position(), 27);
    m.design.results.hasValidResults = 1; // the loads stay, the step still counts
    PlaceLoadsAlongChannel(m, services);
    EXPECT_EQ(progress.get<ui::ProgressBar>("ProgressBar1").position(), 54);
    progress.End();
}

// Each window that hands out a view of the document, with a value its Show writes: named through the
// panel services, the window shows it. A window left out of the App's views would show nothing here;
// a window that shows no document values has no view.
TEST_F(RuleViewsTest, EveryWindowThatShowsTheDocumentShowsItWhenNamed) {
    struct Case {
        const WindowName* window;
        const char* control;                // the control its Show writes
        std::function<void(Document&)> set; // a document value that control shows
        std::string shown;                  // the control's text afterwards ("1": a box ticked)
    };
    const size_t p = static_cast<size_t>(m.input.profileIndex);
    const Case cases[] = {
        {&windows::kChannelBolt, "ChB_VIRN_Plus", [](Document& d) { d.input.plusChannelEnabled = 1; }, "1"},
        {&windows::kConcrete, "E_fck", [](Document& d) { d.input.fck = 47; }, "47"},
        {&windows::kHangerReinforcement, "E_SchenkelLgZ",
         [p](Document& d) { d.input.tensionLegLengths.at(p) = 431; }, "431"},
        {&windows::kEdgeReinforcement, "E_SchenkelLgQ",
         [p](Document& d) { d.input.shearLegLengths.at(p) = 432; }, "432"},
        {&windows::kLoads, "E_VerschibDef",
         [p](Document& d) { d.input.displacementRangePerProfile.at(p) = 33; }, "33"},
        {&windows::kBracketDimensions1, "E_Kon_Dx", [](Document& d) { d.input.bracketOffsetDx = 17; }, "17"},
        {&windows::kBracketDimensions2, "E_2_Kon_Dx", [](Document& d) { d.input.bracketOffsetDx = 18; },
         "18"},
        {&windows::kBracketDimensions3, "E_3_Kon_Dx", [](Document& d) { d.input.bracketOffsetDx = 19; },
         "19"},
        {&windows::kBracketLoads1, "ChB_Brandbelastung", [](Document& d) { d.input.fireDesignEnabled = 1; },
         "1"},
        {&windows::kBracketLoads2, "ChB_2_Brandbelastung", [](Document& d) { d.input.fireDesignEnabled = 1; },
         "1"},
        {&windows::kBracketLoads3, "ChB_3_Brandbelastung", [](Document& d) { d.input.fireDesignEnabled = 1; },
         "1"},
    };
    const auto shownText = [](ui::Form& window, const char* control) -> std::string {
        if (auto* box = window.find<ui::CheckBox>(control)) return box->checked() ? "1" : "0";
        return window.get<ui::Edit>(control).text();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window->name);
        ui::Form* window = app.findWindow(*c.window);
        ASSERT_NE(window, nullptr);
        InitialiseProjectData(m, nullptr);
        ASSERT_NE(shownText(*window, c.control), c.shown) << "shown before the document holds it";
        c.set(m);
        services.ShowDocumentIn(*c.window, m);
        EXPECT_EQ(shownText(*window, c.control), c.shown);
    }
    EXPECT_EQ(app.viewOf(windows::kResults), nullptr);
    EXPECT_EQ(app.viewOf(windows::kMain), nullptr);
}

} // namespace
