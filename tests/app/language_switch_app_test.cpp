// The language menu on the assembled program with its real project storage: lists keep their
// choice, the default position name and its stored rows follow the language while a user's name
// and a project from a file keep theirs, and the next start speaks the chosen language.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "AppTestSupport.h"
#include "ProgramRun.h"
#include "app/Form_00_Haupt.h"
#include "model/Document.h"
#include "panels/Form_02_SchieneSchraube.h"
#include "panels/Form_03_Beton.h"
#include "panels/Form_05_Zulagebewehrung.h"
#include "panels/Form_06_Randbewehrung.h"
#include "panels/Form_07_Belastung.h"
#include "panels/Form_09_Konsolenabmessungen.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/db/Database.h"
#include "storage/Form_01_Projektverwaltung.h"
#include "storage/PositionDialogs.h"

namespace fs = std::filesystem;

namespace {

using program_run::ProgramFolder;

// One run of the program in the folder, with the project tree's position names and its edit dialog.
struct Program : program_run::Program {
    using program_run::Program::Program;
    std::vector<std::string> positionNames() {
        std::vector<std::string> names;
        for (int r = 1; r <= tree().positionCount(); ++r)
            names.push_back(tree().get<ui::StringGrid>("StrGrid").cell(0, r));
        return names;
    }
    // The position's name and quantity changed in the tree's edit dialog, as the user does.
    void rename(int row, const std::string& name) {
        host.modalAnswers.push_back([&](ui::Form&) {
            auto& edit = app->window<TForm01_EditPosition>();
            edit.get<ui::Edit>("E_PosNames").setText(name);
            edit.get<ui::Button>("BitBtn_EditPosition_OK").click();
            return edit.modalResult();
        });
        tree()
            .get<ui::TreeView>("VST_Form01")
            .doubleClickCell(*tree().get<ui::TreeView>("VST_Form01").nodeAt(row), 1);
    }
};

// The distinct position names of every position table of a project file.
std::vector<std::string> storedNames(const fs::path& file) {
    db::Database d(file.string(), db::OpenMode::ReadOnly);
    std::vector<std::string> names;
    for (const std::string& t : d.listTables()) {
        if (t == "Menu01_Projektverwaltung") continue;
        for (const db::Row& r :
             d.query(db::Sql::composed("SELECT DISTINCT PositionNames FROM " + db::quoteIdentifier(t))))
            if (std::find(names.begin(), names.end(), r.text("PositionNames")) == names.end())
                names.push_back(r.text("PositionNames"));
    }
    return names;
}

const std::string kChineseFirst = "\u4F4D\u7F6E 1"; // the Chinese position title and " 1"

} // namespace

// Stainless steel, a user-defined length and hooked edge stirrups: after a switch each list shows
// the same item in the new language, and the inputs behind them are unchanged. The bolt and bar
// diameter lists name their "auto" item in the new language and keep their choice.
TEST(LanguageSwitchApp, ListsKeepTheirChoiceInTheNewLanguage) {
    struct Case {
        int language;
        std::string material, length, stirrup, automatic;
    };
    const Case cases[] = {
        {1, " Stainless steel ", " User defined ", " Hooked stirrup ", "auto"},
        {2, "\u4E0D\u9508\u94A2", "\u81EA\u5B9A\u4E49", "\u5E26\u5F2F\u94A9\u7B8D\u7B4B", "\u81EA\u52A8"},
        {3, " Acier inoxydable ", " D\u00E9fini par l'utilisateur ", " \u00C9triers \u00E0 crochets ",
         "auto"},
        {0, " Edelstahl ", " Benutzerdefiniert ", " B\u00FCgel mit Haken ", "auto"},
    };
    ProgramFolder folder;
    Program p(folder.path);
    auto& channel = p.app->window<TForm02_SchieneSchraube>();
    auto& edge = p.app->window<TForm06_Randbewehrung>();
    channel.get<ui::ComboBox>("CB_Material").selectByUser(1);
    channel.get<ui::ComboBox>("CB_TypLange").selectByUser(1);
    edge.get<ui::ComboBox>("CB_Bugelform2").selectByUser(1);
    auto& hanger = p.app->window<TForm05_Zulagebewehrung>();
    hanger.get<ui::ComboBox>("CB_DurchmesBug").selectByUser(2); // 8 mm
    const Document& m = p.app->model();
    const int32_t material = m.input.channelMaterial;
    const float length = m.input.channelLength;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        p.switchLanguage(c.language);
        EXPECT_EQ(p.app->settings().languageIndex, c.language);
        EXPECT_EQ(channel.get<ui::ComboBox>("CB_Material").itemIndex(), 1);
        EXPECT_EQ(channel.get<ui::ComboBox>("CB_Material").text(), c.material);
        EXPECT_EQ(channel.get<ui::ComboBox>("CB_TypLange").itemIndex(), 1);
        EXPECT_EQ(channel.get<ui::ComboBox>("CB_TypLange").text(), c.length);
        EXPECT_EQ(edge.get<ui::ComboBox>("CB_Bugelform2").itemIndex(), 1);
        EXPECT_EQ(edge.get<ui::ComboBox>("CB_Bugelform2").text(), c.stirrup);
        EXPECT_EQ(channel.get<ui::ComboBox>("CB_Durchmesser").itemIndex(), 0);
        EXPECT_EQ(channel.get<ui::ComboBox>("CB_Durchmesser").text(), c.automatic);
        EXPECT_EQ(edge.get<ui::ComboBox>("CB_DurchmesBug").text(), c.automatic);
        EXPECT_EQ(hanger.get<ui::ComboBox>("CB_DurchmesBug").items().front(), c.automatic);
        EXPECT_EQ(hanger.get<ui::ComboBox>("CB_DurchmesBug").text(), "8");
        EXPECT_EQ(channel.get<ui::ComboBox>("CB_Durchmesser").items().back(), "M30");
        EXPECT_EQ(m.input.channelMaterial, material);
        EXPECT_EQ(m.input.channelLength, length);
    }
    EXPECT_TRUE(p.host.exceptions.empty());
}

// In an unsaved project the default first name " Position  1" follows the language, in the list,
// the tree and every table's rows (read back from the file once saved); the project then has a file
// of its own and keeps the name through the next switch, where only the column titles change.
TEST(LanguageSwitchApp, TheDefaultPositionNameFollowsUntilTheProjectHasAFile) {
    ProgramFolder folder;
    Program p(folder.path);
    ASSERT_EQ(p.positionNames(), std::vector<std::string>{" Position  1"});
    p.switchLanguage(2);
    EXPECT_EQ(p.positionNames(), std::vector<std::string>{kChineseFirst});
    EXPECT_EQ(p.tree()
                  .get<ui::TreeView>("VST_Form01")
                  .cellText(*p.tree().get<ui::TreeView>("VST_Form01").nodeAt(1), 0),
              kChineseFirst);
    EXPECT_NE(p.main().caption().find(kChineseFirst), std::string::npos) << p.main().caption();

    const fs::path file = folder.path / "saved.qor";
    p.saveAs(file);
    EXPECT_EQ(storedNames(file), std::vector<std::string>{kChineseFirst});

    p.switchLanguage(1);
    EXPECT_EQ(p.positionNames(), std::vector<std::string>{kChineseFirst});
    const auto& columns = p.tree().get<ui::TreeView>("VST_Form01").columns();
    ASSERT_GE(columns.size(), 2u);
    EXPECT_EQ(columns[0].caption, " Construction project ");
    EXPECT_EQ(columns[1].caption, " # ");
    p.saveAs(file);
    EXPECT_EQ(storedNames(file), std::vector<std::string>{kChineseFirst});
    EXPECT_TRUE(p.host.exceptions.empty());
}

// A name the user gave keeps it; a project opened from a file keeps even a first position named
// like the default of the language shown before.
TEST(LanguageSwitchApp, AUsersNameAndAProjectFromAFileKeepTheirNames) {
    ProgramFolder folder;
    const fs::path file = folder.path / "named.qor";
    {
        Program p(folder.path);
        p.rename(1, "Wall A");
        ASSERT_EQ(p.positionNames(), std::vector<std::string>{"Wall A"});
        p.switchLanguage(2);
        EXPECT_EQ(p.positionNames(), std::vector<std::string>{"Wall A"});
        p.rename(1, " Position  1"); // the German default, typed by the user
        p.saveAs(file);
        p.quit();
    }
    Program p(folder.path, {file.string()});
    ASSERT_EQ(p.app->session().projectFilePath, file.string());
    ASSERT_EQ(p.positionNames(), std::vector<std::string>{" Position  1"});
    p.switchLanguage(0);
    p.switchLanguage(2);
    EXPECT_EQ(p.positionNames(), std::vector<std::string>{" Position  1"});
    EXPECT_EQ(p.tree().get<ui::TreeView>("VST_Form01").columns()[0].caption, "\u5DE5\u7A0B\u9879\u76EE");
    EXPECT_EQ(storedNames(file), std::vector<std::string>{" Position  1"});
    EXPECT_TRUE(p.host.exceptions.empty());
}

// The chosen language is the one of the next start; Chinese names the bracket page in Chinese,
// whichever language was shown before.
TEST(LanguageSwitchApp, TheNextStartSpeaksTheChosenLanguageAndChineseNamesTheBracketPage) {
    ProgramFolder folder;
    {
        Program p(folder.path);
        p.switchLanguage(3);
        EXPECT_EQ(p.main().get<ui::TabSheet>("TabSheet2").caption(), "Console");
        p.quit();
    }
    {
        Program p(folder.path);
        EXPECT_EQ(p.app->settings().languageIndex, 3);
        EXPECT_EQ(p.main().get<ui::SpeedButton>("SpBtn_Lng").glyph(), "FR_Flag");
        EXPECT_EQ(p.main().get<ui::TabSheet>("TabSheet2").caption(), "Console");
        for (int before : {1, 0, 3}) {
            SCOPED_TRACE(before);
            p.switchLanguage(before);
            p.switchLanguage(2);
            EXPECT_EQ(p.main().get<ui::TabSheet>("TabSheet2").caption(), "\u652F\u67B6");
        }
        p.quit();
    }
    Program p(folder.path);
    EXPECT_EQ(p.app->settings().languageIndex, 2);
    EXPECT_EQ(p.main().get<ui::SpeedButton>("SpBtn_Lng").glyph(), "CH_Flag");
}

// The host hears the interface language at start and at every switch, with the message boxes'
// button captions in it (Qt's dialogs and the save question's Yes/No/Cancel then speak it).
TEST(LanguageSwitchApp, TheHostSpeaksTheInterfaceLanguage) {
    ProgramFolder folder;
    Program p(folder.path);
    EXPECT_EQ(p.host.interfaceLanguage, 0);
    EXPECT_EQ(p.host.buttonCaptions, (ui::ButtonCaptions{"OK", "Ja", "Nein", "Abbrechen"}));
    struct Case {
        int language;
        ui::ButtonCaptions captions;
    };
    const Case cases[] = {
        {3, {"OK", "Oui", "Non", "Annuler"}},
        {2, {"\u786E\u5B9A", "\u662F", "\u5426", "\u53D6\u6D88"}},
        {1, {"OK", "Yes", "No", "Cancel"}},
        {0, {"OK", "Ja", "Nein", "Abbrechen"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        p.switchLanguage(c.language);
        EXPECT_EQ(p.host.interfaceLanguage, c.language);
        EXPECT_EQ(p.host.buttonCaptions, c.captions);
    }
}

// A language switch changes no input, in channel mode and with every bracket variant, and the
// message list names what a fresh start in that mode names. The general bracket's default
// position has two bolts, one at the channel's end: the checks list its loads outside the channel,
// before and after any number of switches.
TEST(LanguageSwitchApp, NoInputChangesAndTheChecksListWhatAFreshStartLists) {
    for (int variant = 0; variant <= 3; ++variant) {
        SCOPED_TRACE(variant);
        ProgramFolder folder;
        Program p(folder.path);
        p.switchVariant(variant);
        const ProjectInput before = p.m().input;
        const std::vector<std::string> fresh = p.messageList();
        if (variant == 3) {
            EXPECT_EQ(fresh.size(), 2u);
        }
        for (int language : {3, 2, 1, 0}) {
            SCOPED_TRACE(language);
            p.switchLanguage(language);
            EXPECT_TRUE(p.m().input == before)
                << p.m().input.loadCount << " loads, " << before.loadCount << " before";
        }
        EXPECT_EQ(p.messageList(), fresh);
    }
}

// With a bracket its bolts are the loads: the arrangement applied again (as a language switch does)
// counts the bracket's bolts, not the rows of the loads panel's grid, hidden then. The general
// bracket with a third bolt added holds 3 loads at arrangement 4 (any loads), the grid 1 row.
TEST(LanguageSwitchApp, TheArrangementAppliedAgainCountsTheBracketsBolts) {
    ProgramFolder folder;
    Program p(folder.path);
    p.switchVariant(3);
    p.app->window<TForm09_3_Konsolenabmessungen>().get<ui::Button>("BitBtn_3_Hinzufugen").click();
    ASSERT_EQ(p.m().input.bracketBoltCount, 3);
    ASSERT_EQ(p.m().input.loadArrangement, 4);
    p.loads().ApplyLoadType();
    EXPECT_EQ(p.m().input.loadCount, 3);
    EXPECT_EQ(p.loads().get<ui::Edit>("E_AnzahlLast").text(), "3");
    p.switchLanguage(1);
    EXPECT_EQ(p.m().input.loadCount, 3);
}

// The bracket views' captions speak the language switched to: German, French, then Chinese, with
// each bracket variant shown (the captions of a drawing made before the switch would stay).
TEST(LanguageSwitchApp, TheBracketViewsCaptionsFollowTheSwitch) {
    struct Case {
        int language;
        std::string top, section;
    };
    const Case cases[] = {
        {0, " Draufsicht ", " Schnitt "},
        {3, " Vue de dessus ", " Coupe "},
        {2, "\u9876\u89C6\u56FE", "\u622A\u9762"},
    };
    for (int variant = 1; variant <= 3; ++variant) {
        SCOPED_TRACE(variant);
        ProgramFolder folder;
        Program p(folder.path);
        p.switchVariant(variant);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.language);
            auto& drawn = dynamic_cast<canvas::RecordingCanvas&>(p.main().get<ui::Image>("Image2").canvas());
            drawn.clear();
            p.switchLanguage(c.language);
            std::vector<std::string> texts;
            for (const auto& call : drawn.calls())
                if (call.op == "text") texts.push_back(call.text);
            EXPECT_NE(std::find(texts.begin(), texts.end(), c.top), texts.end());
            EXPECT_NE(std::find(texts.begin(), texts.end(), c.section), texts.end());
        }
    }
}

// A general bracket moved along the channel past the member's end at the C2,2 edge: its plate does
// not rest on the concrete and it gives no bolt forces, so the switch from "Keine Konsole" back to
// it keeps the single load's arrangement, with the bracket's two bolts as its loads. The language switches
// leave that position as it was: its two loads, the checks that list them outside the channel, and the
// refusal Calculate gives, as the same program without the switches has them.
TEST(LanguageSwitchApp, ABracketWithoutBoltForcesKeepsItsLoadsAndItsRefusal) {
    auto bracketOffTheConcrete = [](Program& p) {
        p.switchVariant(3);
        Program::tick(p.concrete().get<ui::CheckBox>("ChB_Randabstand2"), true);
        p.enter(p.app->window<TForm09_3_Konsolenabmessungen>().get<ui::Edit>("E_3_KonX"), "300");
        p.switchVariant(0);
        p.switchVariant(3);
    };
    ProgramFolder folder, twinFolder;
    Program p(folder.path), twin(twinFolder.path);
    bracketOffTheConcrete(p);
    bracketOffTheConcrete(twin);
    const ProjectInput before = p.m().input;
    ASSERT_EQ(before.loadArrangement, 1);
    ASSERT_EQ(before.loadCount, 2);
    ASSERT_EQ(before.bracketBoltCount, 2);
    const std::vector<std::string> checks = p.messageList();
    for (int language : {3, 0}) {
        SCOPED_TRACE(language);
        p.switchLanguage(language);
        EXPECT_TRUE(p.m().input == before)
            << p.m().input.loadCount << " loads, " << before.loadCount << " before";
        EXPECT_EQ(p.loads().get<ui::Edit>("E_AnzahlLast").text(), "2");
        EXPECT_EQ(p.messageList().size(), checks.size());
    }
    EXPECT_EQ(p.messageList(), checks);
    program_run::Shown shown, twinShown;
    ASSERT_FALSE(twin.calculate(twinShown));
    ASSERT_FALSE(p.calculate(shown));
    EXPECT_EQ(p.messageList(), twin.messageList());
    EXPECT_EQ(p.m().input.loadCount, twin.m().input.loadCount);
}

// The grid shows the loads in the document's order across a language switch: the switch renames
// the rows with the new prefix and moves none of them. On a channel shortened to its least length
// the load at x = 100 stays beyond the end, and a load added goes halfway from it to the right end
// limit (below 100), so the grid holds the second load in front of the first; a click into a
// position cell makes the position column the grid's current one.
TEST(LanguageSwitchApp, TheLoadGridKeepsTheDocumentsOrderOfLoads) {
    ProgramFolder folder;
    Program p(folder.path);
    p.fold(2);
    Program::choose(p.channel().get<ui::ComboBox>("CB_TypLange"), 1);
    p.enter(p.channel().get<ui::Edit>("E_Lange"), "1");
    p.fold(7);
    Program::choose(p.loads().get<ui::ComboBox>("CB_Lasttyp"), 3); // arbitrary loads
    p.loads().get<ui::Button>("BitBtn_Hinzufugen").click();
    const Document& m = p.m();
    ASSERT_LT(m.input.gridLoadX[2], m.input.gridLoadX[1]);
    ui::StringGrid& grid = p.loads().get<ui::StringGrid>("StrGrid");
    grid.selectCell(4, 1);
    const auto positions = [&grid] { return grid.cell(4, 1) + " " + grid.cell(4, 2); };
    const std::string before = positions();
    for (int language : {1, 0}) {
        p.switchLanguage(language);
        EXPECT_EQ(positions(), before);
        EXPECT_EQ(grid.cell(0, 1), p.app->texts().text(kLoadWindow, "loadNamePrefix") + "1");
    }
}
