// The language switch sequence, seen through the steps the main window implements.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/Document.h"
#include "texts/InterfaceTexts.h"
#include "texts/LanguageSwitch.h"
#include "texts/WordLists.h"

namespace {

// Records every step with what the project and the store hold at that moment.
class RecordingSteps : public LanguageSwitchSteps {
public:
    // Both arguments are kept by reference, so a step reads the index and texts as they stand when
    // it is called. The program and store must outlive this object, and the index must be the very
    // variable the switch writes.
    RecordingSteps(const int32_t& index, const TextStore& store) : index_(index), store_(store) {}

    std::vector<std::string> calls;
    std::string flag;
    std::string caption;
    // No language has index -1, so a step that never ran cannot pass for one that saw German,
    // index 0.
    int32_t indexAtRefresh = -1;
    std::string panelTextAtRefresh;
    int32_t indexAtSettings = -1;

    void collapseInputPanels() override { calls.push_back("collapse"); }
    void showLanguageFlag(std::string_view bitmapName) override {
        calls.push_back("flag");
        flag = bitmapName;
    }
    std::string fileVersion() override {
        calls.push_back("version");
        return "2.0.0.11";
    }
    void setMainCaption(const std::string& title) override {
        calls.push_back("caption");
        caption = title;
    }
    // The index and text are copied at the moment of the call. Looking at the store only after the
    // switch would not show whether the refresh came before or after the new texts were set.
    void RefreshLanguageDependentItems() override {
        calls.push_back("refresh");
        indexAtRefresh = index_;
        panelTextAtRefresh = store_.text(kMainWindow, "CategoryPanel7");
    }
    void WriteSettingsFile() override {
        calls.push_back("settings");
        indexAtSettings = index_;
    }
    void redrawChannelViews() override { calls.push_back("redraw"); }

private:
    const int32_t& index_;
    const TextStore& store_;
};

Document galvanisedChannel() {
    Document model;
    model.input.channelMaterial = 1;
    return model;
}

// The project of a galvanised channel, and the program's language index and window title that a
// switch sets (brand 1).
struct Program {
    Document project = galvanisedChannel();
    int32_t languageIndex = 0;
    std::string windowTitle;
    // The tests read the new index and title back from this Program after passing the temporary
    // made here. It therefore has to refer to the two members rather than hold copies, and must
    // not be used once the Program is gone.
    ProgramLanguage values() { return {languageIndex, windowTitle, 1}; }
};

} // namespace

TEST(LanguageSwitch, RunsTheStepsInOrderWithTheNewLanguageInPlace) {
    struct Case {
        int32_t index;
        const char* flag;
        const char* loadsPanel;
        const char* title;
    };
    // Titles and panel texts are compared exactly, so leading blanks count, as do the differing
    // blanks around the "v" before the version.
    const Case cases[] = {
        {0, "DE_Flag", " Belastung ", "Qorvane Ankerschienen Bemessungsprogramm QOR-ARV v2.0.0.11, Datei - "},
        {1, "EN_Flag", " Loads ",
         " Qorvane Cast - in - channel calculation program QOR - ARV v 2.0.0.11, file - "},
        {2, "CH_Flag", "\u8377\u8F7D",
         "Qorvane\u9884\u57CB\u69FD\u9053\u8BA1\u7B97\u7A0B\u5E8FQOR-ARV v2.0.0.11\uFF0C\u6587\u4EF6-"},
        {3, "FR_Flag", " Charges ",
         " Qorvane, programme de calcul des rails d'ancrage QOR-ARV v 2.0.0.11, fichier - "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        Program p;
        // The start language always differs from the target: case 0 starts at 1 and the others
        // start at 0. Without this, the German case would pass even if the index were never
        // written.
        p.languageIndex = c.index == 0 ? 1 : 0;
        TextStore store;
        RecordingSteps steps(p.languageIndex, store);
        switchLanguage(c.index, p.values(), p.project.input, store, steps);
        // The version is fetched before the caption because the title contains it. The refresh and
        // the settings file come later, as both depend on the new language.
        const std::vector<std::string> order = {"collapse", "flag",     "version", "caption",
                                                "refresh",  "settings", "redraw"};
        EXPECT_EQ(steps.calls, order);
        EXPECT_EQ(steps.flag, c.flag);
        EXPECT_EQ(p.languageIndex, c.index);
        EXPECT_EQ(p.windowTitle, c.title);
        EXPECT_EQ(steps.caption, c.title);
        // The refresh sees the new texts and index; the settings file is written with the new index.
        EXPECT_EQ(steps.indexAtRefresh, c.index);
        EXPECT_EQ(steps.panelTextAtRefresh, c.loadsPanel);
        EXPECT_EQ(steps.indexAtSettings, c.index);
    }
}

TEST(LanguageSwitch, ChoosingTheLanguageShownRunsTheWholeSequenceAgain) {
    Program p;
    TextStore store;
    RecordingSteps steps(p.languageIndex, store);
    switchLanguage(3, p.values(), p.project.input, store, steps);
    switchLanguage(3, p.values(), p.project.input, store, steps);
    // Each run makes seven calls, so the second occupies positions 7 to 13, from "collapse" to
    // "redraw". A shortcut for an unchanged language would leave only 7 calls.
    EXPECT_EQ(steps.calls.size(), 14u);
    EXPECT_EQ(steps.calls[7], "collapse");
    EXPECT_EQ(steps.calls[13], "redraw");
}

TEST(LanguageSwitch, AnIndexOutsideZeroToThreeRunsNoStep) {
    // These are the nearest values on either side of the valid range 0 to 3.
    for (int32_t index : {-1, 4}) {
        Program p;
        // Starting at 1 instead of the default 0 lets the check below tell an untouched index from
        // one reset to 0.
        p.languageIndex = 1;
        TextStore store;
        RecordingSteps steps(p.languageIndex, store);
        EXPECT_THROW(switchLanguage(index, p.values(), p.project.input, store, steps), std::invalid_argument);
        // The index has to be rejected before the first step and the first write: no call is
        // recorded, the language stays, and the store remains empty.
        EXPECT_TRUE(steps.calls.empty());
        EXPECT_EQ(p.languageIndex, 1);
        EXPECT_TRUE(store.entries().empty());
    }
}

// A list refilled after a switch keeps its selected index: the index stands for the same choice,
// the item text follows the language.
TEST(LanguageSwitch, WordListsKeepTheirChoiceAcrossASwitch) {
    TextStore store;
    const Document model = galvanisedChannel();
    ApplyGermanTexts(store, model.input, 1);
    struct Selected {
        // This points at the element in languageWordLists() and is used after the loop that filled
        // it, so those lists must live beyond that loop.
        const WordList* list;
        size_t index;
        std::string germanText;
    };
    std::vector<Selected> selected;
    for (const WordList& list : languageWordLists()) {
        const auto items = wordListItems(store, list);
        // An empty list must stop the test here, since size() - 1 would wrap around. With two or
        // more items the chosen index is at least 1, not the default first entry.
        ASSERT_GE(items.size(), 2u) << list.control;
        const size_t index = items.size() - 1; // pick the last item of every list
        selected.push_back({&list, index, items[index]});
    }
    // The Chinese texts go into the same store over the German ones, which is why germanText was
    // saved as a copy.
    ApplyChineseTexts(store, model.input, 1);
    for (const Selected& s : selected) {
        SCOPED_TRACE(s.list->control);
        const auto items = wordListItems(store, *s.list);
        // A Chinese list shorter than the German one ends the test here instead of being read past
        // its end.
        ASSERT_GT(items.size(), s.index);
        EXPECT_FALSE(items[s.index].empty());
        // Chinese has its own text for every list item but the flame directions (English words).
        EXPECT_NE(items[s.index], s.germanText);
    }
}

TEST(LanguageSwitch, EdgeReinforcementListCarriesTheSigns) {
    TextStore store;
    ApplyGermanTexts(store, galvanisedChannel().input, 1);
    const WordList* edge = nullptr;
    for (const WordList& l : languageWordLists())
        if (std::string(l.control) == "CB_RandBewehrung") edge = &l;
    ASSERT_NE(edge, nullptr);
    const auto items = wordListItems(store, *edge);
    const std::vector<std::string> expected = {
        " keine Randbewehrung Querzug ", " gerade Randbewehrung \u2265 \u00F8 12 mm ",
        " mit Randbewehrung und B\u00FCgel a \u2264 100 mm ", " Zus\u00E4tzliche Bewehrung am Anker ",
        " Angeschwei\u00DFte Bewehrung neben dem Anker "};
    EXPECT_EQ(items, expected);
}

TEST(TextStore, AttachedMembersTakeEveryWriteOfTheirKey) {
    TextStore store;
    std::string early = "design", late = "design", other = "design";
    // The store writes into this string later, so an attached string has to stay alive as long as
    // writes to its key can happen.
    store.attach("W", "k", 0, early);
    EXPECT_EQ(early, "design"); // nothing set yet: the member keeps its text
    store.set(TextKind::WindowString, "W", "k", 0, "one");
    EXPECT_EQ(early, "one");
    store.attach("W", "k", 0, late);
    EXPECT_EQ(late, "one"); // attached after the write: takes the current text at once
    store.attach("W", "k", 1, other);
    store.set(TextKind::WindowString, "W", "k", 0, "two");
    EXPECT_EQ(early, "two");
    EXPECT_EQ(late, "two");
    EXPECT_EQ(other, "design"); // another slot of the same key
}

TEST(TextStore, SubscriptionsEndWithTheirHandle) {
    TextStore store;
    int a = 0, b = 0;
    // The handle keeps the callback registered, so it must be stored in a variable. The counters
    // are declared before the handles and thus outlive them.
    auto subA = store.subscribe([&] { ++a; });
    {
        auto subB = store.subscribe([&] { ++b; });
        store.notifyChanged();
    }
    store.notifyChanged();
    // Moving passes the registration on without ending or doubling it: the third notification
    // raises a from 2 to 3.
    TextStore::Subscription moved = std::move(subA);
    store.notifyChanged();
    // Assigning an empty handle drops the registration held before, so the fourth notification
    // leaves a at 3. The counter b stopped at 1 when subB left its block.
    moved = TextStore::Subscription();
    store.notifyChanged();
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 1);
}
