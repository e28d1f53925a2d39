// Windows take their captions and hints from the text store by control name: when they are
// created and after every language routine.

#include <gtest/gtest.h>

#include <string>

#include "model/Document.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/ScriptedHost.h"
#include "texts/FormTexts.h"
#include "texts/InterfaceTexts.h"
#include "texts/LanguageRoutines.h"
#include "texts/TextStore.h"
#include "texts/WordLists.h"

namespace {

// A few controls of the concrete panel, with the captions of its design.
class ConcretePanel : public ui::Form {
public:
    // Controls are matched by name, so these names must equal the store's keys. Captions that
    // repeat the name make it plain when no text has arrived.
    explicit ConcretePanel(ui::UiContext& ui) : ui::Form(ui, "Form03_Beton") {
        add<ui::Label>("L_Betongute").setCaption("L_Betongute");
        add<ui::Label>("L_Cv").setCaption("Cnom");
        add<ui::CheckBox>("ChB_Randabstand1").setCaption("ChB_Randabstand1");
        add<ui::RadioButton>("RB_BetonLeicht").setCaption("RB_BetonLeicht");
        add<ui::ComboBox>("CB_Vgrund");
    }
};

// The main window's keys of every kind: a caption with its own design text, a hint, a menu caption.
class MainWindowPart : public ui::Form {
public:
    // The speed buttons and the menu item start without a caption or hint, so what the test reads
    // from them can only have come from the store.
    explicit MainWindowPart(ui::UiContext& ui) : ui::Form(ui, "Form00_Haupt") {
        add<ui::TabSheet>("TabSheet2").setCaption("Konsole");
        add<ui::SpeedButton>("SpBtn_Calc");
        add<ui::SpeedButton>("SpBtn_WWW");
        add<ui::MenuItem>("KonsoleV1");
        add<ui::CategoryPanel>("CategoryPanel5").setCaption("CategoryPanel5");
    }
};

// A window whose own title comes from the store as well as the caption of its check box. The title
// starts as the form's name, so a replaced title is easy to tell.
class OptionsWindow : public ui::Form {
public:
    explicit OptionsWindow(ui::UiContext& ui) : ui::Form(ui, "FormOptions") {
        setCaption("FormOptions");
        add<ui::CheckBox>("ChB_HintEnab");
    }
};

// Gives each test an empty store and a scripted host. The host is declared before the context
// built on it, and panels and bindings made in a test body are destroyed before these members, so
// a binding never outlives its store.
struct FormTextsTest : ::testing::Test {
    ui::ScriptedHost host;
    ui::UiContext ui{host};
    TextStore store;
    Document model;
    FormTextsTest() { model.input.channelMaterial = 1; }
};

} // namespace

// Both routines run before the panel exists. The binding therefore has to fill the controls when
// it is made, and with the French texts, which were written last.
TEST_F(FormTextsTest, AWindowCreatedAfterASwitchShowsTheCurrentLanguage) {
    ApplyGermanTexts(store, model.input, 1);
    ApplyFrenchTexts(store, model.input, 1);
    ConcretePanel panel(ui);
    FormTextBinding binding(store, "TForm03_Beton", panel);
    EXPECT_EQ(panel.get<ui::Label>("L_Betongute").caption(), " Classe de b\u00E9ton ");
    EXPECT_EQ(panel.get<ui::CheckBox>("ChB_Randabstand1").caption(), " Distance au bord [mm]");
    EXPECT_EQ(panel.get<ui::RadioButton>("RB_BetonLeicht").caption(), " B\u00E9ton l\u00E9ger ");
    EXPECT_EQ(panel.get<ui::Label>("L_Cv").caption(), "Cnom");
}

// The binding is made once, before any routine. Nothing refreshes the panel after a switch, so the
// binding itself must carry each new text to the label.
TEST_F(FormTextsTest, CaptionsFollowEverySwitch) {
    ConcretePanel panel(ui);
    FormTextBinding binding(store, "TForm03_Beton", panel);
    // No routine yet: the design captions stay.
    EXPECT_EQ(panel.get<ui::Label>("L_Betongute").caption(), "L_Betongute");
    // German stands at both ends, so coming back from Chinese is checked as well as the first
    // switch.
    const std::pair<Language, const char*> cases[] = {
        {Language::German, " Betong\u00FCte "},
        {Language::English, " Concrete strength "},
        {Language::Chinese, "\u6DF7\u51DD\u571F\u5F3A\u5EA6\u7B49\u7EA7"},
        {Language::German, " Betong\u00FCte "}};
    for (const auto& [language, expected] : cases) {
        applyLanguageTexts(language, store, model.input, 1);
        EXPECT_EQ(panel.get<ui::Label>("L_Betongute").caption(), expected) << static_cast<int>(language);
    }
}

// Runs Chinese, English and Chinese again over one binding and reads a tab caption, button hints
// and a menu caption, so each kind of text must reach the right property of its control.
TEST_F(FormTextsTest, HintsMenuCaptionsAndKeptDesignCaptions) {
    MainWindowPart main(ui);
    FormTextBinding binding(store, kMainWindow, main);
    ApplyChineseTexts(store, model.input, 1);
    // Chinese names the bracket tab, as the bracket menu does.
    EXPECT_EQ(main.get<ui::TabSheet>("TabSheet2").caption(), "\u652F\u67B6");
    EXPECT_EQ(main.get<ui::SpeedButton>("SpBtn_Calc").hint(), "\u8BA1\u7B97");
    EXPECT_EQ(main.get<ui::SpeedButton>("SpBtn_WWW").hint(), "Qorvane - \u4E3B\u9875");
    EXPECT_EQ(main.get<ui::MenuItem>("KonsoleV1").caption(), "\u697C\u677F\u9876\u9762\u652F\u67B6");
    ApplyEnglishTexts(store, model.input, 1);
    EXPECT_EQ(main.get<ui::TabSheet>("TabSheet2").caption(), "Bracket");
    EXPECT_EQ(main.get<ui::SpeedButton>("SpBtn_Calc").hint(), " Calculate ");
    EXPECT_EQ(main.get<ui::MenuItem>("KonsoleV1").caption(), " Top of slab bracket ");
    // Compared with the report text in slot 1041 and not with a literal, so the wording may change
    // as long as both places change together.
    EXPECT_EQ(main.get<ui::CategoryPanel>("CategoryPanel5").caption(), store.slotText(kReportWindow, 1041));
    // The tab now reads "Bracket". Since a routine leaves alone the keys it has no text for, a
    // Chinese gap would show here as the English word.
    ApplyChineseTexts(store, model.input, 1);
    EXPECT_EQ(main.get<ui::TabSheet>("TabSheet2").caption(), "\u652F\u67B6");
}

// The form is built as FormOptions but bound as TFormOptions. One routine call must change both
// the title and the check box inside.
TEST_F(FormTextsTest, AWindowTitleIsTheKeyNamedLikeTheWindow) {
    OptionsWindow options(ui);
    FormTextBinding binding(store, "TFormOptions", options);
    ApplyGermanTexts(store, model.input, 1);
    EXPECT_EQ(options.caption(), " Optionen ");
    EXPECT_EQ(options.get<ui::CheckBox>("ChB_HintEnab").caption(), " Hinweistexte einblenden ");
}

// The binding is declared after the panel and so is destroyed first, while the store lives on.
// There is no value to compare: the test passes when the routine returns without reaching for the
// destroyed controls.
TEST_F(FormTextsTest, TheBindingEndsWithItsWindow) {
    {
        ConcretePanel panel(ui);
        FormTextBinding binding(store, "TForm03_Beton", panel);
    }
    ApplyGermanTexts(store, model.input, 1); // must not reach the destroyed window
    SUCCEED();
}

// A refill replaces the strings but keeps the selection by index: item 1 goes from " ungerissener
// Beton " to " Uncracked concrete " and the index stays 1.
TEST_F(FormTextsTest, RefilledWordListsKeepTheirSelectedItem) {
    ApplyGermanTexts(store, model.input, 1);
    ConcretePanel panel(ui);
    auto& box = panel.get<ui::ComboBox>("CB_Vgrund");
    const WordList* crackState = nullptr;
    for (const WordList& l : languageWordLists())
        if (std::string(l.control) == "CB_Vgrund") crackState = &l;
    // Stops the test before the pointer is dereferenced, should no word list carry this control's
    // name.
    ASSERT_NE(crackState, nullptr);
    refillWordList(box, store, *crackState);
    // Index 1 and not 0, so a refill that fell back to the first item or to no selection would be
    // noticed.
    box.setItemIndex(1);
    int changes = 0;
    // Attached after the first fill and selection, so the counter sees only what the language
    // change and the second refill do.
    box.OnChange = [&](ui::Control&) { ++changes; };
    ApplyEnglishTexts(store, model.input, 1);
    refillWordList(box, store, *crackState);
    EXPECT_EQ(box.itemIndex(), 1);
    EXPECT_EQ(box.text(), " Uncracked concrete ");
    EXPECT_EQ(box.items(), (std::vector<std::string>{" Cracked concrete ", " Uncracked concrete "}));
    EXPECT_EQ(changes, 0); // setting the index in code raises no OnChange
}

TEST_F(FormTextsTest, AllWordListsOfTheGivenWindowsAreRefilled) {
    ConcretePanel panel(ui);
    MainWindowPart main(ui);
    ApplyGermanTexts(store, model.input, 1);
    // The window without a word list comes first, so it has to be passed over without ending the
    // run.
    ui::Form* windows[] = {&main, &panel};
    EXPECT_EQ(refillWordLists(windows, store), 1); // only the concrete panel has a word list here
    EXPECT_EQ(panel.get<ui::ComboBox>("CB_Vgrund").items(),
              (std::vector<std::string>{" gerissener Beton ", " ungerissener Beton "}));
}

// No binding is made for this grid, so the header can change only through refillWordLists. The row
// names are stored data and must come through each switch untouched.
TEST_F(FormTextsTest, BoltGridHeaderTakesTheNewLanguageAndItsRowsKeepTheirNames) {
    // The general bracket's bolt grid as a German start fills it.
    ui::Form bracket(ui, "Form09_3_Konsolenabmessungen");
    auto& grid = bracket.add<ui::StringGrid>("StrGrid_3_Kon");
    ApplyGermanTexts(store, model.input, 1);
    const std::string german = store.text("TForm09_3_Konsolenabmessungen", "boltColumnTitle");
    // With an empty title the rows would be named just "1" and "2", and the checks on the kept
    // prefix would prove nothing.
    ASSERT_FALSE(german.empty());
    grid.setColCount(2);
    grid.setRowCount(3);
    // Cells are addressed by column, then row: (0, 0) is the header, and (0, 1) and (0, 2) hold
    // the title with 1 and 2 appended.
    grid.setCell(0, 0, german);
    for (int r = 1; r <= 2; ++r)
        grid.setCell(0, r, german + std::to_string(r));
    // The grid is shared by all four rounds, so each header has to be recognised in the language
    // left by the round before, and the last round must bring the German one back.
    for (auto apply : {ApplyFrenchTexts, ApplyChineseTexts, ApplyEnglishTexts, ApplyGermanTexts}) {
        apply(store, model.input, 1);
        ui::Form* windows[] = {&bracket};
        refillWordLists(windows, store);
        EXPECT_EQ(grid.cell(0, 0), store.text("TForm09_3_Konsolenabmessungen", "boltColumnTitle"));
        EXPECT_EQ(grid.cell(0, 1), german + "1"); // a stored name keeps its prefix
        EXPECT_EQ(grid.cell(0, 2), german + "2");
    }
}
