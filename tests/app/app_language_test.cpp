// A language switch on the App's windows: panels, flag, title, message list, word lists, settings.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/App.h"
#include "app/AppLanguageSteps.h"
#include "app/AppTestSupport.h"
#include "app/Form_00_Haupt.h"
#include "app/SettingsFile.h"
#include "model/Document.h"
#include "model/InitialState.h"
#include "model/ProfileLists.h"
#include "panels/Form_02_SchieneSchraube.h"
#include "panels/Form_06_Randbewehrung.h"
#include "panels/PanelContext.h"
#include "panels/RuleViews.h"
#include "platform/ui/Controls.h"
#include "storage/Form_01_Projektverwaltung.h"
#include "texts/InterfaceTexts.h"
#include "texts/LanguageSwitch.h"
#include "texts/TextStore.h"
#include "texts/TextTable.h"

namespace fs = std::filesystem;

namespace {

struct AppLanguageTest : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("qorvane_texts_" + std::to_string(::getpid()));
    App app;
    AppLanguageTest() {
        fs::create_directories(dir);
        app.setProgramFolder(dir.string());
        InitialiseProjectData(app.model(), nullptr);
        app.settings().firmaNom = 1;
        app.model().input.channelMaterial = 1;
    }
    ~AppLanguageTest() override { fs::remove_all(dir); }
};

} // namespace

TEST_F(AppLanguageTest, SwitchingToChineseOnTheAppWindows) {
    TForm00_Haupt& main = app.mainWindow();
    auto& p1 = main.get<ui::CategoryPanel>("CategoryPanel1");
    auto& p3 = main.get<ui::CategoryPanel>("CategoryPanel3");
    auto& lng = main.get<ui::SpeedButton>("SpBtn_Lng");
    auto& rule = main.get<ui::SpeedButton>("SpBtn_BerRegel");
    p1.collapse();
    p3.expand();
    app.model().input.designRule = 1;
    auto& material = app.window<TForm02_SchieneSchraube>().get<ui::ComboBox>("CB_Material");
    auto& edge = app.window<TForm06_Randbewehrung>().get<ui::ComboBox>("CB_RandBewehrung");

    AppLanguageSteps steps(app);
    const auto program = [this] {
        return ProgramLanguage{app.settings().languageIndex, app.session().windowTitle,
                               app.settings().firmaNom};
    };
    switchLanguage(0, program(), app.model().input, app.texts(), steps);
    PanelServices& controls = app.panelContext().services();
    FillChannelProfileList(app.model(), controls, 1);
    app.model().derived.anchorSpacingPerProfile[1] = 100;
    app.model().input.memberThickness = 40; // too thin: the checks list that error
    material.setItemIndex(1);
    edge.setItemIndex(2);
    switchLanguage(2, program(), app.model().input, app.texts(), steps);

    EXPECT_FALSE(p1.collapsed());
    EXPECT_TRUE(p3.collapsed());
    EXPECT_EQ(lng.glyph(), "CH_Flag");
    // The language switch ends by rebuilding the project tree, which names the project and the
    // position in the caption after the window title.
    EXPECT_EQ(main.caption(), app.window<TForm01_Projektverwaltung>().positionCaption());
    EXPECT_EQ(main.caption().rfind("Qorvane\u9884\u57CB\u69FD\u9053", 0), 0u);
    EXPECT_EQ(rule.hint().rfind("\u8BA1\u7B97\u4F9D\u636E EOTA \u6280\u672F\u62A5\u544A TR 047\n", 0), 0u);
    // Lists keep their choice, in the new language.
    EXPECT_EQ(material.itemIndex(), 1);
    EXPECT_EQ(material.text(), "\u4E0D\u9508\u94A2");
    EXPECT_EQ(edge.itemIndex(), 2);
    EXPECT_EQ(edge.text(), "\u542B\u8FB9\u7F18\u94A2\u7B4B\u548C\u7B8D\u7B4B a \u2264 100 mm");
    // The message list is rebuilt in the new language: the member is too thin, and the edge
    // reinforcement chosen (item 2) needs an edge C1 that the position does not have.
    const std::vector<std::string> messages = {
        "\u6784\u4EF6\u539A\u5EA6\u4E0D\u591F\uFF01",
        "\u5BF9\u4E8E\u53D7\u526A\u8FB9\u7F18\u94A2\u7B4B\uFF0C\u5FC5\u987B\u81F3\u5C11\u5B58\u5728"
        "\u4E00\u4E2A\u8FB9\u8DDD\uFF08C1,1 \u6216 C1,2\uFF09\uFF01"};
    EXPECT_EQ(main.get<ui::ListBox>("LB_Feler_Meldungen").items(), messages);
    // The settings file holds the new index.
    ProgramSettings read;
    ReadSettingsFile(read, settingsFilePath(app.programFolder()));
    EXPECT_EQ(read.languageIndex, 2);
}

TEST_F(AppLanguageTest, StartUpRunsTheStoredLanguageOnce) {
    auto& rule = app.mainWindow().get<ui::SpeedButton>("SpBtn_BerRegel");
    auto& tab = app.mainWindow().get<ui::TabSheet>("TabSheet2");
    tab.setCaption("Konsole");
    app.settings().languageIndex = 3;
    app.model().input.designRule = 0;
    EXPECT_TRUE(applyStartupLanguage(app));
    EXPECT_EQ(rule.hint().substr(0, 32), "Calcul selon la CEN/TS 1992-4-3.");
    EXPECT_EQ(app.mainWindow().caption(), app.session().windowTitle);
    EXPECT_EQ(app.session().windowTitle,
              std::string(" Qorvane, programme de calcul des rails d'ancrage QOR-ARV v ") + QORVANE_VERSION +
                  ", fichier - ");
    EXPECT_EQ(tab.caption(), "Console");
}

TEST_F(AppLanguageTest, AStoredIndexOutsideZeroToThreeLeavesTheInitialTexts) {
    auto& tab = app.mainWindow().get<ui::TabSheet>("TabSheet2");
    tab.setCaption("Konsole");
    for (int32_t index : {-1, 4}) {
        app.settings().languageIndex = index;
        EXPECT_FALSE(applyStartupLanguage(app));
        EXPECT_EQ(tab.caption(), "Konsole");
        EXPECT_TRUE(app.texts().text(kMainWindow, "msgRemoveErrors").empty());
        EXPECT_TRUE(app.texts().entries().empty());
    }
}

// Every caption, hint and menu text of the language tables finds its control on a window the
// program builds (a key that finds nothing would silently stay untranslated).
TEST(AppTexts, EveryTextKeyFindsItsControl) {
    AppFixture f;
    std::map<std::string, ui::Form*> byClass;
    for (ui::Form* form : f.app->windows())
        byClass["T" + form->name()] = form;
    std::vector<std::string> missing;
    for (const auto rows : {interfaceTextRows(), addedInterfaceTextRows()})
        for (const TextRow& row : rows) {
            if (row.kind != TextKind::Caption && row.kind != TextKind::Hint &&
                row.kind != TextKind::MenuCaption)
                continue;
            const auto form = byClass.find(row.window);
            const bool found = form != byClass.end() && (row.key == form->second->name() ||
                                                         form->second->findControl(row.key) != nullptr);
            if (!found) missing.push_back(std::string(row.window) + "." + row.key);
        }
    EXPECT_TRUE(missing.empty()) << missing.size() << " keys without a control:\n"
                                 << testing::PrintToString(missing);
}
