// The language routines over the text store: assignment rule, composed keys, start-up rule.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "model/Document.h"
#include "texts/InterfaceTexts.h"
#include "texts/LanguageRoutines.h"
#include "texts/LanguageSwitch.h"
#include "texts/TextStore.h"
#include "texts/TextTable.h"

namespace {

// The same order as the language indexes 0 to 3 that applyLanguageIndex takes.
constexpr Language kLanguages[] = {Language::German, Language::English, Language::Chinese, Language::French};

// Labels the trace of a looped test, so a failure tells which language was running. The final
// return answers a value outside the four enumerators.
const char* languageName(Language l) {
    switch (l) {
    case Language::German:
        return "German";
    case Language::English:
        return "English";
    case Language::Chinese:
        return "Chinese";
    case Language::French:
        return "French";
    }
    return "?";
}

// The project as the routines read it: the channel material (the brand variant is passed beside).
ProjectInput inputs(int32_t channelMaterial = 1) {
    ProjectInput input;
    input.channelMaterial = channelMaterial;
    return input;
}

} // namespace

// Runs each routine on a store of its own and compares the entry of every row that has a fixed
// text, by wording and by kind. Rows skipped here depend on inputs and are covered by tests of
// their own.
TEST(LanguageRoutines, EachRoutineSetsEveryKeyItKnowsToTheTableText) {
    for (Language l : kLanguages) {
        SCOPED_TRACE(languageName(l));
        TextStore store;
        applyLanguageTexts(l, store, inputs(2), 2);
        for (const TextRow& r : interfaceTextRows()) {
            const char* t = rowText(r, l);
            // A row marked as not set has no text in this language, and a composed one is built
            // from other texts at run time, so neither has a table text to compare.
            if (t == kNotSet || t == kComposed) continue;
            if (std::string(r.key) == "SpBtn_WWW") continue; // brand variants, below
            const TextStore::Entry* e = store.find(r.window, r.key, r.slot);
            // An assertion and not an expectation, because the entry is dereferenced next. Window
            // and key are printed since the loop covers the whole table.
            ASSERT_NE(e, nullptr) << r.window << "." << r.key;
            EXPECT_EQ(e->text, t) << r.window << "." << r.key;
            EXPECT_EQ(e->kind, r.kind);
        }
    }
}

// A key the new language does not set keeps the text of the language shown before; with no
// language before it keeps its initial text (absent from the store: design caption, empty string).
TEST(LanguageRoutines, KeysALanguageDoesNotSetKeepThePreviousText) {
    // All 16 ordered pairs are run, a language followed by itself among them.
    for (Language first : kLanguages)
        for (Language second : kLanguages) {
            SCOPED_TRACE(std::string(languageName(first)) + " then " + languageName(second));
            TextStore store;
            applyLanguageTexts(first, store, inputs(1), 3);
            // Returns a placeholder for a missing key, so a key that is absent before and after
            // still compares equal. French followed by French gives "<unset>" both times.
            auto textOrUnset = [&](const char* key) {
                const TextStore::Entry* e = store.find(kMainWindow, key);
                return e ? e->text : std::string("<unset>");
            };
            const std::string webBefore = textOrUnset("SpBtn_WWW");
            applyLanguageTexts(second, store, inputs(1), 3);
            // The runs use brand variant 3, for which French sets no web hint. After English the
            // hint therefore stays " Partner - Homepage ".
            if (second == Language::French) {
                EXPECT_EQ(textOrUnset("SpBtn_WWW"), webBefore);
            }
            // Every key the first language set is still there: no routine clears a key.
            for (const TextRow& r : interfaceTextRows()) {
                // The web hint is left out because whether it is set depends on the brand variant
                // as well: with French first and variant 3 there may be no entry to find.
                if (rowText(r, first) != kNotSet && std::string(r.key) != "SpBtn_WWW") {
                    EXPECT_NE(store.find(r.window, r.key, r.slot), nullptr) << r.key;
                }
            }
        }
}

// German runs first, so a text missing from the English routine would show up as German wording in
// the keys read below.
TEST(LanguageRoutines, GermanThenEnglishShowsEnglishWhereverEnglishHasAText) {
    TextStore store;
    ApplyGermanTexts(store, inputs(), 1);
    ApplyEnglishTexts(store, inputs(), 1);
    EXPECT_EQ(store.text(kMainWindow, "CategoryPanel2"), " Channel and bolt ");
    EXPECT_EQ(store.text(kMainWindow, "TabSheet2"), "Bracket");
    // English carries its own approval warnings, so the message list never shows German there.
    EXPECT_EQ(store.text(kMainWindow, "msgEdgeDistanceOutsideApproval", 0),
              " Attention! - The value C1,1 is outside the approval!");
}

// The bracket page's tab has a Chinese caption of its own, whether Chinese is the start language
// or follows another one (a blank or foreign tab caption is no longer possible).
TEST(LanguageRoutines, ChineseNamesTheBracketTab) {
    // One store serves all three runs, so the last one has to overwrite "Bracket" and not merely
    // fill an unset key.
    TextStore store;
    ApplyChineseTexts(store, inputs(), 1);
    EXPECT_EQ(store.text(kMainWindow, "TabSheet2"), "\u652F\u67B6");
    ApplyEnglishTexts(store, inputs(), 1);
    EXPECT_EQ(store.text(kMainWindow, "TabSheet2"), "Bracket");
    ApplyChineseTexts(store, inputs(), 1);
    EXPECT_EQ(store.text(kMainWindow, "TabSheet2"), "\u652F\u67B6");
}

// Every language starts from an empty store, so no earlier language can cover up a warning it
// lacks.
TEST(LanguageRoutines, NoApprovalWarningIsEmptyInAnyStartLanguage) {
    for (Language l : kLanguages) {
        SCOPED_TRACE(languageName(l));
        TextStore store;
        applyLanguageTexts(l, store, inputs(), 1);
        // Slots 0 to 3 of both warnings are read one by one, so a text in the first slot alone is
        // not enough.
        for (int32_t edge = 0; edge < 4; ++edge) {
            EXPECT_FALSE(store.text(kMainWindow, "msgEdgeDistanceOutsideApproval", edge).empty());
            EXPECT_FALSE(store.text(kMainWindow, "msgEdgeDistanceTooSmall", edge).empty());
        }
    }
}

// The hint depends on language and brand variant together. German gives the same text for variants
// 1 and 2, another for 3, and none for 0 and 4, the values just outside that range. French has no
// text for 3.
TEST(LanguageRoutines, WebButtonHintPerBrandVariant) {
    struct Case {
        Language language;
        int32_t firmaNom;
        const char* expected; // nullptr: the key keeps its text (none here: the store starts empty)
    };
    const Case cases[] = {
        {Language::German, 1, "Qorvane - Homepage"},
        {Language::German, 2, "Qorvane - Homepage"},
        {Language::German, 3, "Partner - Homepage"},
        {Language::English, 1, " Qorvane - Homepage "},
        {Language::English, 3, " Partner - Homepage "},
        {Language::Chinese, 2, "Qorvane - \u4E3B\u9875"},
        {Language::Chinese, 3, "Partner - \u4E3B\u9875"},
        {Language::French, 1, " Site internet Qorvane "},
        {Language::French, 2, " Site internet Qorvane "},
        {Language::French, 3, nullptr},
        {Language::German, 0, nullptr},
        {Language::German, 4, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(languageName(c.language)) + " firmaNom " + std::to_string(c.firmaNom));
        TextStore store;
        applyLanguageTexts(c.language, store, inputs(), c.firmaNom);
        const TextStore::Entry* e = store.find(kMainWindow, "SpBtn_WWW");
        if (c.expected) {
            ASSERT_NE(e, nullptr);
            EXPECT_EQ(e->text, c.expected);
            EXPECT_EQ(e->kind, TextKind::Hint);
        } else {
            // The entry itself must be absent; an entry holding an empty string would fail here.
            EXPECT_EQ(e, nullptr); // started in this language: the hint stays empty
        }
    }
    // French with variant 3 after English keeps the English hint.
    TextStore store;
    // The loop above uses a new store for each case and cannot show a kept hint, so here English
    // fills the store before French runs over it.
    ApplyEnglishTexts(store, inputs(), 3);
    ApplyFrenchTexts(store, inputs(), 3);
    EXPECT_EQ(store.text(kMainWindow, "SpBtn_WWW"), " Partner - Homepage ");
}

// Only material 1 adds a suffix, and each language has its own: German gives "B500A" + " fv" =
// "B500A fv". Materials 2 and 0 show the bare grade, so a value other than 1 counts as not
// galvanised.
TEST(LanguageRoutines, WeldedRebarCaptionPerMaterial) {
    // weldedRebarGradeText "B500A" + galvanisedSuffix (" fv", " hdg", " fv", " galv.") for material 1.
    struct Case {
        Language language;
        int32_t material;
        const char* expected;
    };
    const Case cases[] = {
        {Language::German, 1, "B500A fv"},
        {Language::English, 1, "B500A hdg"},
        {Language::Chinese, 1, "B500A \u70ED\u9540\u950C"},
        {Language::French, 1, "B500A galv."},
        {Language::German, 2, "B500A"},
        {Language::English, 2, "B500A"},
        {Language::Chinese, 2, "B500A"},
        {Language::French, 2, "B500A"},
        {Language::German, 0, "B500A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(languageName(c.language)) + " material " + std::to_string(c.material));
        TextStore store;
        applyLanguageTexts(c.language, store, inputs(c.material), 1);
        EXPECT_EQ(store.text(kEdgeReinforcementWindow, "RB_AngeschweistBeBlanko"), c.expected);
        EXPECT_EQ(store.find(kEdgeReinforcementWindow, "RB_AngeschweistBeBlanko")->kind, TextKind::Caption);
    }
}

// The update call is given no language, so it has to build the caption from the texts already in
// the store. Getting " hdg" back after an English routine shows that it does.
TEST(LanguageRoutines, MaterialChangeAfterASwitchUpdatesTheWeldedRebarCaption) {
    TextStore store;
    int notified = 0;
    auto sub = store.subscribe([&] { ++notified; });
    // Material 2 comes first so that the suffix is not yet shown, and the next call has to add it.
    ApplyEnglishTexts(store, inputs(2), 1);
    EXPECT_EQ(store.text(kEdgeReinforcementWindow, "RB_AngeschweistBeBlanko"), "B500A");
    updateWeldedRebarCaption(store, 1);
    EXPECT_EQ(store.text(kEdgeReinforcementWindow, "RB_AngeschweistBeBlanko"), "B500A hdg");
    updateWeldedRebarCaption(store, 2);
    EXPECT_EQ(store.text(kEdgeReinforcementWindow, "RB_AngeschweistBeBlanko"), "B500A");
    // One English routine and two material changes make 1 + 2 = 3. A routine writes many keys but
    // notifies just once, so bound windows are not refreshed for every key.
    EXPECT_EQ(notified, 3); // once per routine, once per material change
}

// The same wording appears under two windows, once by control name and once by report slot. They
// must agree in each language, or the report would name the panel differently from the main
// window.
TEST(LanguageRoutines, TensionReinforcementPanelAndReportSlot1041ShowTheSameText) {
    for (Language l : kLanguages) {
        SCOPED_TRACE(languageName(l));
        TextStore store;
        applyLanguageTexts(l, store, inputs(), 1);
        const std::string panel = store.text(kMainWindow, "CategoryPanel5");
        // Checked first because two missing texts would also compare equal.
        EXPECT_FALSE(panel.empty());
        EXPECT_EQ(store.slotText(kReportWindow, 1041), panel);
    }
}

// The name is read from the store alone, so it follows the routine that ran last. The blanks are
// part of the expected text: " Position " + " 1" gives two in the middle, so trimming the title
// would break this test.
TEST(LanguageRoutines, DefaultPositionNamePerLanguage) {
    // positionColumnTitle + " 1": two blanks before the digit and one in front, except in Chinese,
    // whose title has no blanks.
    const std::pair<Language, const char*> cases[] = {{Language::German, " Position  1"},
                                                      {Language::English, " Position  1"},
                                                      {Language::French, " Position  1"},
                                                      {Language::Chinese, "\u4F4D\u7F6E 1"}};
    for (const auto& [l, expected] : cases) {
        SCOPED_TRACE(languageName(l));
        TextStore store;
        applyLanguageTexts(l, store, inputs(), 1);
        EXPECT_EQ(defaultPositionName(store), expected);
    }
}

TEST(LanguageRoutines, WindowTitleAndDesignRuleHint) {
    TextStore store;
    ApplyGermanTexts(store, inputs(), 1);
    // The version goes in after "QOR-ARV v", and the title ends with an open file part. German
    // ends in a blank and Chinese does not, so the ending belongs to each language's text.
    EXPECT_EQ(composeWindowTitle(store, "4.1.7"),
              "Qorvane Ankerschienen Bemessungsprogramm QOR-ARV v4.1.7, Datei - ");
    // Rule 0 gives the hint on CEN/TS 1992-4-3 and rule 1 the one on TR 047. The line breaks and
    // the blank before the first of them are part of the stored text.
    EXPECT_EQ(designRuleHint(store, 0), "Die Berechnung erfolgt nach CEN/TS 1992-4-3. Folgende Profile "
                                        "m\u00FCssen nach der CEN/TS 1992-4-3 \n"
                                        "bemessen werden: VIRN 28/15; 38/17; 40/25; 49/30; 54/33; 72/49.");
    EXPECT_EQ(
        designRuleHint(store, 1),
        "Die Berechnung erfolgt nach EOTA Technische Regel TR 047\n"
        "\"Calculation Method for the performance of Anchor Channels\".\n"
        "Folgende Profile m\u00FCssen nach der TR 047 bemessen werden: VIRN 40/22; 50/30; 52/34; 72/49.");
    // Runs over the German texts in the same store, so any part Chinese did not set would still be
    // German in the checks below.
    ApplyChineseTexts(store, inputs(), 1);
    EXPECT_EQ(composeWindowTitle(store, "4.1.7"),
              "Qorvane\u9884\u57CB\u69FD\u9053\u8BA1\u7B97\u7A0B\u5E8FQOR-ARV v4.1.7\uFF0C\u6587\u4EF6-");
    // Chinese has hints of its own, broken into lines where the German ones are.
    TextStore english, german;
    // Separate stores keep the English and German hints at hand for comparison while the first
    // store holds the Chinese ones.
    ApplyEnglishTexts(english, inputs(), 1);
    ApplyGermanTexts(german, inputs(), 1);
    for (int32_t rule : {0, 1}) {
        SCOPED_TRACE(rule);
        const std::string hint = designRuleHint(store, rule);
        EXPECT_NE(hint, designRuleHint(english, rule));
        // Searching backwards from position 0 can match only at the very start, which makes this a
        // test of the prefix.
        EXPECT_EQ(hint.rfind("\u8BA1\u7B97\u4F9D\u636E ", 0), 0u);
        const std::string germanHint = designRuleHint(german, rule);
        // The German hint for rule 0 has one line break and the one for rule 1 has two, so the
        // Chinese hints must have one and two as well.
        EXPECT_EQ(std::count(hint.begin(), hint.end(), '\n'),
                  std::count(germanHint.begin(), germanHint.end(), '\n'));
    }
}

// A null text marks an index that must be refused. -1 and 4 lie directly beside the valid range,
// and 99 lies far outside it.
TEST(LanguageRoutines, ALanguageIndexRunsItsRoutineOnlyForZeroToThree) {
    const std::pair<int32_t, const char*> cases[] = {{0, " Beton, Betondeckung "},
                                                     {1, " Concrete, concrete cover "},
                                                     {2, "\u6DF7\u51DD\u571F\uFF0C\u4FDD\u62A4\u5C42"},
                                                     {3, " B\u00E9ton, enrobage "},
                                                     {-1, nullptr},
                                                     {4, nullptr},
                                                     {99, nullptr}};
    for (const auto& [index, panel3] : cases) {
        SCOPED_TRACE(index);
        TextStore store;
        int notified = 0;
        auto sub = store.subscribe([&] { ++notified; });
        const bool ran = applyLanguageIndex(index, store, inputs(), 1);
        // The result tells whether a routine ran. A refused index must also leave the store empty
        // and its subscribers uncalled, so a bad value changes nothing on screen.
        EXPECT_EQ(ran, panel3 != nullptr);
        if (panel3) {
            EXPECT_EQ(store.text(kMainWindow, "CategoryPanel3"), panel3);
            EXPECT_EQ(notified, 1);
        } else {
            EXPECT_TRUE(store.entries().empty()); // every key keeps its initial text
            EXPECT_EQ(notified, 0);
        }
    }
}

// Running a routine twice must not build on its own result: a composed text, for instance, may not
// gain its suffix a second time.
TEST(LanguageRoutines, SwitchingToTheSameLanguageWritesTheSameTexts) {
    TextStore store;
    ApplyFrenchTexts(store, inputs(), 1);
    // A copy, because the second run writes into the same store and a reference would compare the
    // entries with themselves.
    std::vector<TextStore::Entry> before = store.entries();
    ApplyFrenchTexts(store, inputs(), 1);
    // Stops the test on a different size, which keeps the index below within both lists. Entries
    // are compared by position, so their order must stay the same too.
    ASSERT_EQ(store.entries().size(), before.size());
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(store.entries()[i].text, before[i].text);
}
