/*
 * Drives the program's small windows (splash, progress bar, picture hint, about box and docked
 * result summary) through a fixture and checks what they show, where they sit and when they
 * vanish. Tests that need the application build a fresh AppFixture, so settings changed in one
 * cannot leak into another. The usual path is to set the settings or the simulated host (screen,
 * cursor, online state), trigger a handler by a click, tick, mouse event or direct call, and then
 * read the controls. That order matters, because the handlers read those values when they run. The
 * last test instead compares picture names with files on disk.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "AppTestSupport.h"
#include "app/Form_00_Haupt.h"
#include "app/Form_Hint.h"
#include "app/Form_ProgressBar.h"
#include "app/Form_Uber.h"
#include "app/Form_Video_Laden.h"
#include "model/Document.h"
#include "model/HintPictures.h"
#include "panels/Form_03_Beton.h"
#include "panels/Form_08_Ergebnis.h"

namespace fs = std::filesystem;

TEST(Splash, OneTickBringsTheMainWindowUpOnceLaterMovesAreKept) {
    AppFixture f;
    auto& splash = f.app->window<TForm_VideoLaden>();
    auto& main = f.app->mainWindow();
    EXPECT_TRUE(splash.get<ui::Timer>("Timer_VideoLaden").active()) << "running from program start";
    EXPECT_EQ(splash.get<ui::Timer>("Timer_VideoLaden").interval(), 8000);
    // Far off screen, so that the 0 expected after the tick can only come from the tick itself and
    // not from a start value.
    main.setTop(-10000);
    splash.show();
    splash.get<ui::Timer>("Timer_VideoLaden").tick();
    EXPECT_EQ(main.top(), 0);
    EXPECT_FALSE(splash.visible());
    EXPECT_EQ(splash.width(), 0);
    EXPECT_EQ(splash.height(), 0);
    EXPECT_FALSE(splash.get<ui::Timer>("Timer_VideoLaden").active());
    main.setTop(240); // the user moves the window
    // A second tick, after the timer has been switched off, must leave 240 alone; moving the
    // window to 0 on every tick would undo the user's placement.
    splash.get<ui::Timer>("Timer_VideoLaden").tick();
    EXPECT_EQ(main.top(), 240);
}

TEST(Splash, NameAndVersionByLanguage) {
    struct Case {
        int language;
        const char* name;
    };
    const Case cases[] = {
        {0, "Qorvane Ankerschienen Bemessungsprogramm ARV"},
        {1, "Qorvane Cast-in-channel calculation program ARV"},
        {2, "Qorvane预埋槽道计算程序 ARV"},
        {3, "Qorvane, programme de calcul des rails d'ancrage ARV"},
    };
    // Only the program name depends on the language; version, picture and animation are expected
    // to be the same in all four passes. The language is set before show() because the captions
    // are read right after it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        AppFixture f;
        f.app->settings().languageIndex = c.language;
        auto& splash = f.app->window<TForm_VideoLaden>();
        splash.show();
        EXPECT_EQ(splash.get<ui::Label>("L_ProgName").caption(), c.name);
        EXPECT_EQ(splash.get<ui::Label>("L_Ver").caption(), "Ver. 1.2.2.1");
        EXPECT_EQ(splash.get<ui::Image>("Image_Load").picture(), "Load_Bild");
        EXPECT_TRUE(splash.get<ui::AnimatedImage>("Image_Gif").animate());
        EXPECT_EQ(splash.get<ui::AnimatedImage>("Image_Gif").speed(), 300);
    }
}

TEST(Progress, RestartAndOverflow) {
    AppFixture f;
    auto& w = f.app->window<TFormProgressBar>();
    EXPECT_TRUE(w.borderless());
    EXPECT_TRUE(w.centred());
    EXPECT_EQ(w.bounds().width, 598);
    EXPECT_EQ(w.bounds().height, 48);
    // Five steps of 25 add up to 125, which has to stop at 100.
    w.Start();
    for (int i = 0; i < 5; ++i)
        w.Advance(25);
    EXPECT_EQ(w.get<ui::ProgressBar>("ProgressBar1").position(), 100)
        << "more steps than fit leave the bar full";
    // Started again without End() in between: the full bar must drop back to 0 and the window stay
    // up.
    w.Start();
    EXPECT_EQ(w.get<ui::ProgressBar>("ProgressBar1").position(), 0);
    EXPECT_TRUE(w.visible());
    w.End();
    EXPECT_FALSE(w.visible());
}

TEST(PictureHint, IdByLanguage) {
    struct Case {
        int id;
        int language;
        const char* picture;
    };
    // Index 0 gives the suffix _De, 1 gives _En and 3 gives _Fr. Ids 71, 72 and 73 have one
    // picture for all languages and so no suffix, and an id without a picture gives an empty name
    // rather than an error.
    const Case cases[] = {
        {21, 0, "PngImage_21_De"}, {33, 1, "PngImage_33_En"},
        {61, 3, "PngImage_61_Fr"}, {71, 0, "PngImage_71"},
        {72, 1, "PngImage_72"},    {73, 3, "PngImage_73"},
        {75, 3, "PngImage_75_Fr"}, {99, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " in " + std::to_string(c.language));
        EXPECT_EQ(HintPictureName(c.id, c.language), c.picture);
    }
}

TEST(PictureHint, ShowHideUnknownIdAndChinese) {
    AppFixture f;
    auto& hint = f.app->window<TFormHint>();
    f.app->settings().languageIndex = 1;
    // The second argument switches hints on (1) or off (0). The language comes from the settings,
    // so index 1 turns id 42 into the English picture.
    hint.ShowPictureHint(42, 1);
    EXPECT_TRUE(hint.visible());
    EXPECT_EQ(hint.get<ui::Image>("Image_Hint").picture(), "PngImage_42_En");
    EXPECT_EQ(hint.width(), 256);
    hint.ShowPictureHint(99, 1); // an unknown id keeps the picture held before
    EXPECT_EQ(hint.get<ui::Image>("Image_Hint").picture(), "PngImage_42_En");
    hint.ShowPictureHint(21, 0); // hints switched off: entering hides
    EXPECT_FALSE(hint.visible());
    f.app->settings().languageIndex = 2;
    hint.ShowPictureHint(21, 1);
    EXPECT_FALSE(hint.visible()) << "no picture hint in Chinese";
    // Shown by hand, since the call in Chinese did not bring it up; otherwise the next check could
    // not tell "left alone" from "was never visible".
    hint.show();
    hint.ShowPictureHint(21, 0);
    EXPECT_TRUE(hint.visible()) << "in Chinese not even hidden";
}

// The hint window (256 x 256) comes 5 px right of and below the cursor where the screen's area
// for windows has room, else left of or above the cursor, and never leaves that area. The area
// here is a 1280 x 800 screen whose task bar takes the lowest 40 px.
TEST(PictureHint, PlacedBesideTheCursorInsideTheScreensArea) {
    AppFixture f;
    f.host.screen = {0, 0, 1280, 800};
    // The work area, not the screen, is the limit: with the cursor at y = 500 the hint would end
    // at 500 + 5 + 256 = 761, which fits 800 but not 760, so it goes above, to 239.
    f.host.work = {0, 0, 1280, 760};
    f.app->settings().hintsEnabled = 1;
    auto& concrete = f.app->window<TForm03_Beton>();
    auto& hint = f.app->window<TFormHint>();
    struct Case {
        const char* where;
        ui::Point cursor;
        int left, top;
    };
    const Case cases[] = {
        {"room right and below", {300, 200}, 305, 205},
        {"ends on the area's last row: 504 + 256 = 760", {300, 499}, 305, 504},
        {"one row short below: above", {300, 500}, 305, 500 - 5 - 256},
        {"no room below: above the cursor", {300, 600}, 305, 600 - 5 - 256},
        {"on the task bar's edge", {300, 759}, 305, 759 - 5 - 256},
        {"no room at the right: left of the cursor", {1200, 200}, 1200 - 5 - 256, 205},
        {"bottom right corner", {1279, 759}, 1279 - 5 - 256, 759 - 5 - 256},
        {"top left corner", {0, 0}, 5, 5},
    };
    // The two axes are decided separately, so a hint can go left of the cursor and still sit below
    // it: at x = 1200 the right edge would be 1461, past 1280, hence left = 939, while top stays
    // 205. The cursor must be set before the enter event, which places the hint; the leave event
    // closes each pass before the next enter.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        f.host.cursor = c.cursor;
        concrete.get<ui::Label>("L_Betongute").OnMouseEnter(concrete.get<ui::Label>("L_Betongute"));
        ASSERT_TRUE(hint.visible());
        EXPECT_EQ(hint.left(), c.left);
        EXPECT_EQ(hint.top(), c.top);
        EXPECT_EQ(hint.width(), 256);
        EXPECT_EQ(hint.height(), 256);
        concrete.get<ui::Label>("L_Betongute").OnMouseLeave(concrete.get<ui::Label>("L_Betongute"));
    }

    // An area too small for the picture beside the cursor on either side: left of and above the
    // cursor, pushed inside the area (to its left and top edges).
    f.host.work = {100, 50, 400, 300};
    // Right and below would end at 561 and 461, outside the area. The other side gives 300 - 261 =
    // 39 and 200 - 261 = -61, which are then raised to the area's edges, 100 and 50.
    f.host.cursor = {300, 200};
    concrete.get<ui::Label>("L_Betongute").OnMouseEnter(concrete.get<ui::Label>("L_Betongute"));
    EXPECT_EQ(hint.left(), 100);
    EXPECT_EQ(hint.top(), 50);
}

TEST(About, LayoutByBrandAndLanguage) {
    struct Case {
        int brand;
        int language;
        int height;
        int buttonTop;
        bool english;
    };
    // Brand 3 shows the English panel even with language 0, whereas brand 1 in the same language
    // hides it. In the first two rows the button sits 66 above the window's height (224 - 158 and
    // 498 - 432).
    const Case cases[] = {
        {1, 0, 224, 158, false},
        {2, 1, 498, 432, true},
        {3, 0, 704, 664, true}, // brand 3 keeps the design layout
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.brand) + "/" + std::to_string(c.language));
        AppFixture f;
        f.app->settings().firmaNom = c.brand;
        f.app->settings().languageIndex = c.language;
        auto& about = f.app->window<TFormUber>();
        // The answer has to be queued before the click, because the about box runs modally inside
        // it.
        f.host.modalAnswers.push_back([](ui::Form&) { return ui::ModalResult::Ok; });
        f.app->mainWindow().get<ui::SpeedButton>("SpBtn_Info").click();
        EXPECT_EQ(f.host.modalForms, std::vector<std::string>{"FormUber"});
        EXPECT_EQ(about.height(), c.height);
        EXPECT_EQ(about.get<ui::Button>("Button1").top(), c.buttonTop);
        EXPECT_EQ(about.get<ui::Panel>("Panel_En").visible(), c.english);
        EXPECT_EQ(about.get<ui::Label>("Label39").caption(), "Ver. 1.2.2.1");
        // With brand 3 the version label is not tied to the button's row, so its position is left
        // unchecked.
        if (c.brand != 3) {
            EXPECT_EQ(about.get<ui::Label>("Label39").top(), c.buttonTop);
        }
    }
}

TEST(About, ChineseKeepsTheLastLayout) {
    AppFixture f;
    f.app->settings().firmaNom = 1;
    auto& about = f.app->window<TFormUber>();
    // Activated in English first to get the height 498, which is not the German 224. The
    // activation in Chinese must then leave it untouched, so the same 498 shows that no layout was
    // applied.
    f.app->settings().languageIndex = 1;
    about.FormActivate();
    f.app->settings().languageIndex = 2;
    about.FormActivate();
    EXPECT_EQ(about.height(), 498);
}

// Each of the two working links tests the connection once per click, online or not, so the count
// is 2 in both passes. It is read after the third click and thus also proves that this one makes
// no test.
TEST(About, LinksOpenOnlyOnline) {
    for (bool online : {true, false}) {
        SCOPED_TRACE(online);
        AppFixture f;
        f.update.online = online;
        auto& about = f.app->window<TFormUber>();
        about.get<ui::Label>("Label20").click();
        about.get<ui::Label>("Label19").click();
        EXPECT_EQ(f.log.has("OpenUrl https://www.qorvane.example"), online);
        EXPECT_EQ(f.log.has("OpenUrl mailto:info@qorvane.example"), online);
        about.get<ui::Label>("Label37").click(); // the distributor's entries do nothing
        EXPECT_EQ(f.log.count("ConnectivityTest"), 2);
    }
}

TEST(ResultSummary, DocksOnceIntoTheResultsPanel) {
    AppFixture f;
    auto& summary = f.app->window<TForm08_Ergebnis>();
    auto& panel = f.app->mainWindow().get<ui::CategoryPanel>("CategoryPanel8");
    // opened without its handler, which would calculate
    const ui::NotifyEvent calculate = panel.OnExpand;
    // The panel has to be open beforehand, or the later check that docking collapses it would
    // prove nothing. The handler is put back before docking so that the panel is otherwise in its
    // normal state.
    panel.OnExpand = nullptr;
    panel.expand();
    panel.OnExpand = calculate;
    summary.DockIntoCategoryPanel();
    EXPECT_EQ(summary.get<ui::GroupBox>("GrB_Ergebnis").parent(), &panel);
    EXPECT_TRUE(panel.collapsed());
    EXPECT_EQ(summary.get<ui::Label>("L_Schraube_Bez").bounds().left, 90); // right after the short captions
    EXPECT_EQ(summary.get<ui::Label>("L_Schraube_Bez").bounds().top, 60);
    EXPECT_EQ(summary.get<ui::Label>("L_BerechnungOption_Bez").bounds().left, 176);
    // 99 serves as a marker: a second docking that laid the labels out again would overwrite it.
    summary.get<ui::Label>("L_Schiene").setLeft(99);
    summary.DockIntoCategoryPanel(); // docked already: nothing moves
    EXPECT_EQ(summary.get<ui::Label>("L_Schiene").left(), 99);
}

// The box fills the panel so that its labels show: docked while the accordion has no size yet (as
// at start-up) it keeps its own width; the designations reach its right edge.
TEST(ResultSummary, BoxHoldsItsLabelsWhateverThePanelSize) {
    for (const int panelWidth : {0, 348}) {
        SCOPED_TRACE(panelWidth);
        AppFixture f;
        auto& summary = f.app->window<TForm08_Ergebnis>();
        auto& panel = f.app->mainWindow().get<ui::CategoryPanel>("CategoryPanel8");
        panel.setBounds(panel.left(), panel.top(), panelWidth, panel.height());
        // Clears the docked state so that the next call lays the box out for the width just set.
        // Width 0 gives a box of 340 and a designation 340 - 90 - 4 = 246 wide; width 348 gives
        // 254.
        summary.isDocked = false;
        summary.DockIntoCategoryPanel();
        const int box = summary.get<ui::GroupBox>("GrB_Ergebnis").width();
        EXPECT_EQ(box, panelWidth > 0 ? panelWidth : 340);
        for (const ui::Label* label :
             {&summary.get<ui::Label>("L_Schiene"), &summary.get<ui::Label>("L_Schiene_Bez"),
              &summary.get<ui::Label>("L_Schraube"), &summary.get<ui::Label>("L_Schraube_Bez"),
              &summary.get<ui::Label>("L_BerechnungOption")})
            EXPECT_LE(label->left() + label->width(), box) << label->name();
        // 90 + designation up to 4 short of the edge
        EXPECT_EQ(summary.get<ui::Label>("L_Schiene_Bez").width(), box - 90 - 4);
    }
}

// Every picture the program asks the pack for is in the pack: a file of its source folder or a
// picture the build draws.
TEST(PicturePack, EveryNameUsedIsInThePack) {
    const fs::path folders[] = {fs::path(QORVANE_TEST_DATA).parent_path().parent_path() / "resources" /
                                    "Qorvane_Bib",
                                fs::path(QORVANE_BINARY_DIR) / "resources" / "Qorvane_Bib_generated"};
    // Names carry no extension, so a picture counts as present if either folder holds it under one
    // of the five extensions.
    auto has = [&](const std::string& name) {
        for (const fs::path& pack : folders)
            for (const char* ext : {".png", ".bmp", ".ico", ".gif", ".qss"})
                if (fs::exists(pack / (name + ext))) return true;
        return false;
    };
    // Names listed by hand; the flags, the main window's glyphs and bitmaps and the hint pictures
    // are added below.
    std::vector<std::string> names = {"Qorvane_Logo",      "Qorvane_Icon",      "Load_Bild",
                                      "Load_Gif",          "Qorvane_Standard",  "TR047_BerRegel_QOR",
                                      "04_V1_konsole_QOR", "04_V2_konsole_QOR", "04_V3_konsole_QOR",
                                      "Tree_Expand",       "Tree_Collapsse",    "Tree_Links",
                                      "Tree_Rechts",       "Tree_Oben",         "Tree_Unten"};
    for (const char* flag : {"DE", "EN", "CH", "FR"})
        names.push_back(std::string(flag) + "_Flag");
    AppFixture f;
    f.app->settings().firmaNom = 1;
    // Arranged before the controls are walked, so that the glyphs and bitmaps read are those of
    // the finished layout for brand 1. Controls without a picture are skipped, as an empty name
    // has no file.
    f.app->mainWindow().ArrangeMainWindowLayout();
    for (ui::Control* c : f.app->mainWindow().controls()) {
        if (auto* b = dynamic_cast<ui::SpeedButton*>(c); b && !b->glyph().empty())
            names.push_back(b->glyph());
        if (auto* m = dynamic_cast<ui::MenuItem*>(c); m && !m->bitmap().empty()) names.push_back(m->bitmap());
    }
    // Language 2 is left out because Chinese shows no picture hints. Ids without a language suffix
    // add the same name three times, which merely repeats the check.
    for (int id : {21, 31, 32, 33, 41, 42, 51, 61, 71, 72, 73, 74, 75})
        for (int language : {0, 1, 3})
            names.push_back(HintPictureName(id, language));
    // EXPECT rather than ASSERT, so one run reports every missing picture by name.
    for (const std::string& name : names)
        EXPECT_TRUE(has(name)) << name;
}
