// The report texts composed from several slots, and the slots that hold no language text.

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>

#include "texts/ReportTexts.h"

namespace {

// These indices select the language in reportTableReader and reportSlotText. The valid range is 0
// to 3: the last tests but one expect 4 and -1 to read as not set.
constexpr int kGerman = 0, kEnglish = 1, kChinese = 2, kFrench = 3;

// One row of the basis note table. Rule 0 leads to the ETA-15/6218 wording, rules 1 and 2 to the
// ETA-19/9386 wording; expected is the whole note, compared character by character.
struct BasisCase {
    int language;
    int designRule;
    bool welded;
    const char* expected;
};

} // namespace

TEST(ReportTexts, BasisNoteInEachLanguage) {
    // Adjacent literals join into one string, so a blank at a break counts. In the German rows
    // "die  " + "CEN" and "die " + " " + "EOTA" both give two blanks after "die"; rewrapping a row
    // must keep them.
    const BasisCase cases[] = {
        // 893 + 894 + 895 + 896, the blanks of all four pieces kept
        {kGerman, 0, false,
         " * Grundlage der Bemessung ist die Zulassung  ETA - 15 / 6218  der Firma Qorvane Deutschland GmbH, "
         "die  "
         "CEN / TS 1992 - 4 - 3. "},
        // welded reinforcement adds 775 only under the TR 047 rule
        {kGerman, 0, true,
         " * Grundlage der Bemessung ist die Zulassung  ETA - 15 / 6218  der Firma Qorvane Deutschland GmbH, "
         "die  "
         "CEN / TS 1992 - 4 - 3. "},
        {kGerman, 1, false,
         " * Grundlage der Bemessung ist die Zulassung  ETA-19/9386  der Firma Qorvane Deutschland GmbH, die "
         " "
         "EOTA TR 047 und DIN EN 1992-4"},
        {kGerman, 1, true,
         " * Grundlage der Bemessung ist die Zulassung  ETA-19/9386  der Firma Qorvane Deutschland GmbH, die "
         " "
         "EOTA TR 047 und DIN EN 1992-4 und die QOR ECM-Methode"},
        {kEnglish, 0, false,
         "* Basis of the calculation is the approval ETA-15/6218 by Qorvane Deutschland GmbH, the CEN /TS "
         "1992-4-3."},
        {kEnglish, 2, true,
         "* Basis of the calculation is the approval ETA-19/9386 by Qorvane Deutschland GmbH, the EOTA TR "
         "047 and "
         "DIN EN 1992-4 and QOR ECM method"},
        // Chinese word order: the maker stands in the first piece, the pieces joined by " 和 "
        {kChinese, 0, false,
         "* 本计算依据 Qorvane Deutschland GmbH 的欧洲技术评估 ETA-15/6218 和 CEN/TS 1992-4-3。"},
        {kChinese, 1, true,
         "* 本计算依据 Qorvane Deutschland GmbH 的欧洲技术评估 ETA-19/9386 和 EOTA TR 047 及 DIN EN 1992-4 "
         "及 QOR "
         "ECM 方法"},
        // French as one sentence, also under the TR 047 rule (slot 897 set)
        {kFrench, 0, false,
         " * Le calcul est basé sur l'évaluation technique européenne ETA-15/6218 de la société Qorvane "
         "Deutschland "
         "GmbH et sur CEN/TS 1992-4-3."},
        {kFrench, 1, true,
         " * Le calcul est basé sur l'évaluation technique européenne ETA-19/9386 de la société Qorvane "
         "Deutschland "
         "GmbH et sur le TR 047 de l'EOTA ainsi que la DIN EN 1992-4 et la méthode QOR ECM"},
    };
    for (const BasisCase& c : cases) {
        // EXPECT_EQ lets the loop go on after a mismatch, so the trace is what tells which row
        // failed.
        SCOPED_TRACE("language " + std::to_string(c.language) + " rule " + std::to_string(c.designRule) +
                     (c.welded ? " welded" : ""));
        EXPECT_EQ(composeBasisNote(reportTableReader(c.language), c.designRule, c.welded), c.expected);
    }
}

TEST(ReportTexts, BasisNoteReadsTheCurrentSlotTexts) {
    // A slot that the last language did not set prints what it holds.
    std::map<int, std::string> slots = {{893, "A"}, {894, "B"}, {895, "C"}, {896, "D"},
                                        {897, "E"}, {898, "F"}, {775, "G"}};
    // The reader captures the map by reference, so a later change to a slot shows in the next
    // note. A slot outside the map reads as an empty string, because operator[] inserts one.
    const ReportSlotReader reader = [&](int32_t slot) -> std::string { return slots[slot]; };
    EXPECT_EQ(composeBasisNote(reader, 0, true), "ABCD");
    // Under rule 1, slot 897 takes the place of 894 and 898 that of 896, while 893 and 895 stay;
    // the welded flag then appends 775, which gives A, E, C, F, G.
    EXPECT_EQ(composeBasisNote(reader, 1, true), "AECFG");
    // An emptied 897 adds nothing and does not fall back to the "B" of 894. Without welding the
    // "G" goes too, leaving "ACF".
    slots[897] = "";
    EXPECT_EQ(composeBasisNote(reader, 1, false), "ACF");
}

TEST(ReportTexts, BoltNoteJoinsTheDesignationWrittenByTheReport) {
    std::string designation = "VI 40/22 R12";
    // Only the designation slot comes from the local string; every other slot falls through to the
    // language table, so the test covers the real wording around it.
    const ReportSlotReader german = [&](int32_t slot) -> std::string {
        if (slot == kSlotBoltDesignation) return designation;
        return reportTableReader(kGerman)(slot);
    };
    const std::string note = composeBoltNote(german);
    // rfind with start position 0 can match only at the beginning, so 0 means that the note starts
    // with this text. What follows the prefix is not compared.
    EXPECT_EQ(
        note.rfind(" ** Die Schraube VI 40/22 R12 ist nicht Bestandteil der Zulassung ETA - 15 / 6218", 0),
        0u)
        << note;
    designation = "ZO 28/15 R12";
    const ReportSlotReader french = [&](int32_t slot) -> std::string {
        if (slot == kSlotBoltDesignation) return designation;
        return reportTableReader(kFrench)(slot);
    };
    // Here the entire note is compared, including its closing blank.
    EXPECT_EQ(composeBoltNote(french),
              " ** Le boulon ZO 28/15 R12 n'est pas couvert par l'ETA-15/6218 ; la "
              "vérification suit l'avis d'expert de l'institut d'essais N.N. selon le "
              "CUAP 06.01/01 ");
}

TEST(ReportTexts, SlotUse) {
    // The pairs 764/765 and 1078/1079 pin both ends of the slot range, and 1047/1048 the change
    // from numbers back to language texts. 771 and 1076 are unused slots inside the range.
    const std::map<int, ReportSlotUse> cases = {
        {765, ReportSlotUse::LanguageText},  {789, ReportSlotUse::WorkingText},
        {907, ReportSlotUse::WorkingText},   {921, ReportSlotUse::IntegerFlag},
        {1043, ReportSlotUse::Number},       {1047, ReportSlotUse::Number},
        {1048, ReportSlotUse::LanguageText}, {1078, ReportSlotUse::LanguageText},
        {771, ReportSlotUse::Unused},        {1076, ReportSlotUse::Unused},
        {764, ReportSlotUse::Unused},        {1079, ReportSlotUse::Unused},
    };
    for (const auto& [slot, use] : cases)
        EXPECT_EQ(reportSlotUse(slot), use) << slot;
}

TEST(ReportTexts, FlagAndNumberSlotsHoldTheirValues) {
    ReportSlotValues values;
    values.alphaPNoteRequired = 1;
    // Each slot gets a different value, so two slots sharing storage would show: 1043 holds 0.5 *
    // 3 = 1.5 and 1047 holds 0.5 * 7 = 3.5.
    for (int slot = kFirstAppendixNumberSlot; slot <= kLastAppendixNumberSlot; ++slot)
        values.appendixNumber(slot) = 0.5f * static_cast<float>(slot - 1040);
    // Reading through a const reference requires appendixNumber to work on a const object as well
    // as return a writable reference.
    const ReportSlotValues& read = values;
    EXPECT_EQ(read.alphaPNoteRequired, 1);
    EXPECT_FLOAT_EQ(read.appendixNumber(1043), 1.5f);
    EXPECT_FLOAT_EQ(read.appendixNumber(1047), 3.5f);
    // 1042 and 1048 are the direct neighbours of the range 1043 to 1047; 921 is the flag slot,
    // which is not reachable as a number.
    EXPECT_THROW(values.appendixNumber(1042), std::out_of_range);
    EXPECT_THROW(values.appendixNumber(1048), std::out_of_range);
    EXPECT_THROW(values.appendixNumber(921), std::out_of_range);
}

TEST(ReportTexts, UnknownLanguageOrSlotReadsNotSet) {
    EXPECT_EQ(reportSlotText(4, 765), nullptr);
    EXPECT_EQ(reportSlotText(-1, 765), nullptr);
    EXPECT_EQ(reportSlotText(0, 921), nullptr);
    EXPECT_EQ(reportSlotText(0, 789), nullptr);
    // The reader returns a string, not a pointer, so a working text slot without a table entry
    // reads as empty and can be joined without a null check.
    EXPECT_EQ(reportTableReader(0)(907), "");
}

TEST(ReportTexts, ContactLineHasItsSixPartsAndNeutralPlaceholders) {
    const std::string line = reportContactLine();
    // Counting starts at 1 because five separators divide six parts. Each search resumes 3
    // characters on, the length of " * ", so no separator counts twice.
    size_t parts = 1;
    for (size_t at = line.find(" * "); at != std::string::npos; at = line.find(" * ", at + 3))
        ++parts;
    EXPECT_EQ(parts, 6u) << line;
    EXPECT_EQ(line.rfind("Qorvane", 0), 0u);
    EXPECT_NE(line.find(".example"), std::string::npos);
}
