// The language routines applied to the report texts: what a report prints after a start in a
// language and after a switch.

#include <gtest/gtest.h>

#include <string>

#include "model/Document.h"
#include "texts/LanguageRoutines.h"
#include "texts/ReportTexts.h"
#include "texts/TextStore.h"
#include "texts/TextTable.h"

namespace {

// Checks what applying a language's texts leaves in a text store, both in a fresh store and in one
// that another language has already filled. The fixture's store lasts for one test, so successive
// runs in a test act as a start followed by switches. Expected texts come from the report table or
// are spelled out here, and the composed notes read the store through a slot reader.
constexpr const char* kReport = "TForm_FR";

struct Routines : ::testing::Test {
    TextStore store;
    Document model;
    void run(Language language) { applyLanguageTexts(language, store, model.input, 0); }
    std::string slot(int32_t s) const { return store.slotText(kReport, s); }
    // The returned reader captures this and looks the slot up at each call, so it sees later runs
    // and must not outlive the fixture.
    ReportSlotReader reader() const {
        return [this](int32_t s) { return store.slotText(kReport, s); };
    }
};

constexpr Language kAll[] = {Language::German, Language::English, Language::Chinese, Language::French};

} // namespace

TEST_F(Routines, EachRoutineWritesEveryReportRowOfItsLanguage) {
    for (Language language : kAll) {
        SCOPED_TRACE(static_cast<int>(language));
        // A new store for each language, so a row that one routine misses cannot be hidden by a
        // text from the language before.
        TextStore fresh;
        applyLanguageTexts(language, fresh, model.input, 0);
        for (const TextRow& row : reportTextRows()) {
            const TextStore::Entry* entry = fresh.find(row.window, row.key, row.slot);
            // ASSERT rather than EXPECT, because the next line dereferences the entry.
            ASSERT_NE(entry, nullptr) << row.key << " " << row.slot;
            EXPECT_EQ(entry->text, rowText(row, language)) << row.key << " " << row.slot;
        }
    }
}

TEST_F(Routines, NoRoutineWritesAWorkingFlagOrNumberSlot) {
    ReportSlotValues values;
    values.alphaPNoteRequired = 1;
    values.appendixNumber(1045) = 250.0f;
    for (Language language : kAll)
        run(language);
    // All four routines have run on the one store by now, so an entry left by any of them shows up
    // here.
    for (const ReportNonTextSlot& s : reportNonTextSlots())
        EXPECT_EQ(store.find(kReport, "", s.slot), nullptr) << s.slot;
    EXPECT_EQ(values.alphaPNoteRequired, 1);
    EXPECT_EQ(values.appendixNumber(1045), 250.0f);
}

TEST_F(Routines, WorkingSlotsKeepWhatTheReportWroteAcrossASwitch) {
    run(Language::German);
    // Has to sit between the two runs: the French routine must then leave this value alone while
    // it replaces the texts around it.
    store.set(TextKind::ReportSlot, kReport, "", kSlotBoltDesignation, "VI 40/22 R12");
    run(Language::French);
    EXPECT_EQ(slot(kSlotBoltDesignation), "VI 40/22 R12");
    EXPECT_EQ(composeBoltNote(reader()),
              " ** Le boulon VI 40/22 R12 n'est pas couvert par l'ETA-15/6218 ; la "
              "vérification suit l'avis d'expert de l'institut d'essais N.N. selon le "
              "CUAP 06.01/01 ");
}

// A start in Chinese prints the chapter references and the blow-out, anchor-channel and lips
// headings in Chinese, not an empty text; a switch from German replaces the German ones.
TEST_F(Routines, ChineseSetsReferencesAndHeadingsAtStartAndAfterASwitch) {
    run(Language::Chinese);
    EXPECT_EQ(slot(819), "(CEN/TS 1992-4 第5章)");
    EXPECT_EQ(slot(820), "(TR 047 第6章)");
    for (int32_t s : {837, 838, 851, 853, 854, 878, 880, 945, 1036})
        EXPECT_FALSE(slot(s).empty()) << s;

    TextStore switched;
    applyLanguageTexts(Language::German, switched, model.input, 0);
    // Shows that the German text was really in place, so the Chinese check below proves a
    // replacement and not a first write.
    EXPECT_EQ(switched.slotText(kReport, 819), "(CEN / TS 1992 - 4, Abschnitt 5)");
    applyLanguageTexts(Language::Chinese, switched, model.input, 0);
    for (const TextRow& row : reportTextRows())
        EXPECT_EQ(switched.text(row.window, row.key, row.slot), row.zh) << row.key << " " << row.slot;
}

TEST_F(Routines, FrenchBasisNoteUnderTr047AfterGerman) {
    // Slot 897 is set in French, so no German approval is left in the French sentence.
    run(Language::German);
    run(Language::French);
    EXPECT_EQ(composeBasisNote(reader(), 1, false),
              " * Le calcul est basé sur l'évaluation technique européenne ETA-19/9386 de la société Qorvane "
              "Deutschland GmbH et sur le TR 047 de l'EOTA ainsi que la DIN EN 1992-4");
}

TEST_F(Routines, TensionReinforcementSlotMatchesThePanelCaption) {
    for (Language language : kAll) {
        run(language);
        // The store is shared by the passes, so from the second language on this also covers a
        // switch.
        EXPECT_EQ(slot(1041), store.text("TForm00_Haupt", "CategoryPanel5")) << static_cast<int>(language);
        EXPECT_EQ(slot(1041), rowText(
                                  *[] {
                                      // Takes the first row with slot 1041, which ties the stored
                                      // text to the table as well as to the panel caption.
                                      for (const TextRow& row : reportTextRows())
                                          if (row.slot == 1041) return &row;
                                      return static_cast<const TextRow*>(nullptr);
                                  }(),
                                  language));
    }
}
