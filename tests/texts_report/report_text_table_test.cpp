// The report texts as a table: which slots each language sets, that nothing set is empty, the
// conventions the report builders rely on, and the texts that are fixed word for word.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "texts/ReportTexts.h"
#include "texts/TextTable.h"

namespace {

constexpr int kGerman = 0, kEnglish = 1, kChinese = 2, kFrench = 3;
constexpr const char* kLanguageNames[] = {"de", "en", "zh", "fr"};

const char* textOf(const TextRow& row, int language) {
    switch (language) {
    case kGerman:
        return row.de;
    case kEnglish:
        return row.en;
    case kChinese:
        return row.zh;
    default:
        return row.fr;
    }
}

std::string text(int language, int slot) {
    const char* t = reportSlotText(language, slot);
    return t ? t : "<not set>";
}

std::vector<const TextRow*> slotRows() {
    std::vector<const TextRow*> rows;
    for (const TextRow& row : reportTextRows())
        if (row.kind == TextKind::ReportSlot) rows.push_back(&row);
    return rows;
}

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

size_t countOf(const std::string& s, const std::string& what) {
    size_t n = 0;
    for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + what.size()))
        ++n;
    return n;
}

// Slots between 765 and 1078 that hold a string that nothing writes.
const std::set<int> kUnusedSlots = {771, 797, 798, 799,  865,  876,  982,  983,  984, 985,
                                    987, 988, 989, 1001, 1071, 1072, 1073, 1074, 1076};
const std::set<int> kNonTextSlots = {789, 907, 921, 1043, 1044, 1045, 1046, 1047};

} // namespace

TEST(ReportTextTable, SlotsAreTheLanguageSlotsOfTheReportWindowInAscendingOrder) {
    std::vector<int> slots;
    for (const TextRow* row : slotRows()) {
        EXPECT_STREQ(row->window, "TForm_FR");
        EXPECT_STREQ(row->key, "");
        slots.push_back(row->slot);
    }
    EXPECT_TRUE(std::is_sorted(slots.begin(), slots.end()));
    EXPECT_EQ(std::set<int>(slots.begin(), slots.end()).size(), slots.size()) << "a slot has two rows";

    // 314 slot numbers = 287 language texts + 8 working/flag/number slots + 19 unused.
    std::vector<int> expected;
    for (int slot = kFirstReportSlot; slot <= kLastReportSlot; ++slot)
        if (!kUnusedSlots.count(slot) && !kNonTextSlots.count(slot)) expected.push_back(slot);
    EXPECT_EQ(expected.size(), 287u);
    EXPECT_EQ(slots, expected);
}

TEST(ReportTextTable, EveryLanguageSetsEverySlotGermanSetsAndNoneIsEmpty) {
    std::array<int, 4> count{};
    for (const TextRow& row : reportTextRows()) {
        SCOPED_TRACE(std::string(row.key) + " slot " + std::to_string(row.slot));
        for (int language = 0; language < 4; ++language) {
            const char* t = textOf(row, language);
            ASSERT_NE(t, nullptr) << kLanguageNames[language] << " leaves it unset";
            EXPECT_STRNE(t, "") << kLanguageNames[language];
            if (row.kind == TextKind::ReportSlot) ++count[static_cast<size_t>(language)];
        }
    }
    // Chinese also sets the 56 slots and French slot 897 that would otherwise print a stale or
    // empty text after a start in that language.
    EXPECT_EQ(count, (std::array<int, 4>{287, 287, 287, 287}));
}

TEST(ReportTextTable, NoRowWritesAWorkingFlagOrNumberSlot) {
    for (const TextRow* row : slotRows())
        EXPECT_FALSE(kNonTextSlots.count(row->slot)) << row->slot;
    for (const ReportNonTextSlot& s : reportNonTextSlots())
        EXPECT_TRUE(kNonTextSlots.count(s.slot)) << s.slot;
    EXPECT_EQ(reportNonTextSlots().size(), kNonTextSlots.size());
}

TEST(ReportTextTable, FooterNoticeLinesAndToolbarHints) {
    std::vector<std::string> footer, hints;
    for (const TextRow& row : reportTextRows()) {
        if (row.kind == TextKind::WindowString) footer.push_back(row.key);
        if (row.kind == TextKind::Hint) hints.push_back(row.key);
        if (row.kind != TextKind::ReportSlot) {
            EXPECT_STREQ(row.window, "TForm_FR");
        }
    }
    EXPECT_EQ(footer, (std::vector<std::string>{
                          "footerNoticeLines[0]", "footerNoticeLines[1]", "footerNoticeLines[2]",
                          "bracketNotConvergedText", "verdictOkText", "resultPassedText", "resultOpenText",
                          "resultCloseText", "captionColonText", "programVersionText", "cenTsBasisText",
                          "countMeasureText", "fatigueNoValuesText"}));
    EXPECT_EQ(hints, (std::vector<std::string>{"SpBtn_Print", "SpBtn_PrintOpt", "SpBtn_List100",
                                               "SpBtn_ListWidthMax", "SpBtn_ListZoom", "SpBtn_ListZoomIn",
                                               "SpBtn_ListZoomOut", "SpBtn_PagePrior", "SpBtn_NextPage",
                                               "SpBtn_ListExit"}));
}

// Chapter titles start with "." (the builder puts the running chapter number in front), check
// headings end in an open "(" followed by a blank (the builder appends the number and ")"), labels
// end in "=", and the edge-failure row ends in "C" before the subscript: in every language alike.
TEST(ReportTextTable, BuilderConventionsHoldInEveryLanguage) {
    for (const TextRow* row : slotRows()) {
        const std::string de = row->de;
        SCOPED_TRACE("slot " + std::to_string(row->slot));
        for (int language = 0; language < 4; ++language) {
            SCOPED_TRACE(kLanguageNames[language]);
            const std::string t = textOf(*row, language);
            if (de[0] == '.') {
                EXPECT_EQ(t[0], '.') << t;
            }
            if (endsWith(de, "(Anker ") || endsWith(de, "(Last ")) {
                const size_t open = t.rfind('(');
                ASSERT_NE(open, std::string::npos) << t;
                EXPECT_EQ(t.find(')', open), std::string::npos) << t;
                EXPECT_EQ(t.back(), ' ') << t;
            }
            if (endsWith(de, "= ")) {
                EXPECT_EQ(t.substr(0, t.find_last_not_of(' ') + 1).back(), '=') << t;
            }
        }
    }
    for (int language = 0; language < 4; ++language)
        EXPECT_TRUE(endsWith(text(language, 933), "C"));
}

// Every "<sub>" is closed by "</sub>" (the English double-serrated bolt note's malformed "</ sub>",
// with blanks inside its tags, printed two blanks on each side of the index).
TEST(ReportTextTable, SubscriptMarkupIsBalanced) {
    for (const TextRow& row : reportTextRows())
        for (int language = 0; language < 4; ++language) {
            const std::string t = textOf(row, language);
            SCOPED_TRACE(std::to_string(row.slot) + " " + kLanguageNames[language] + ": " + t);
            EXPECT_EQ(countOf(t, "</ sub>"), 0u);
            EXPECT_EQ(countOf(t, "<sub>"), countOf(t, "</sub>"));
            EXPECT_EQ(countOf(t, "<sup>"), countOf(t, "</sup>"));
            EXPECT_EQ(t.find('\t'), std::string::npos);
            if (row.slot != 916) {
                EXPECT_EQ(t.find('\n'), std::string::npos);
            }
        }
}

struct SlotCase {
    int language;
    int slot;
    const char* expected;
};

// Texts fixed word for word, blanks included.
TEST(ReportTextTable, FixedTexts) {
    const std::vector<SlotCase> cases = {
        // verdict words
        {kGerman, 766, "nicht maßgebend"},
        {kEnglish, 766, "not decisive"},
        {kGerman, 767, "nicht OK!"},
        {kEnglish, 767, "not OK!"},
        {kGerman, 768, "Zusatzbewehrung erforderlich - nicht OK!"},
        {kChinese, 768, "需要附加钢筋 - 不满足要求！"},
        {kFrench, 768, "Armature supplémentaire nécessaire - non vérifié !"},
        {kGerman, 769, "entfällt"},
        {kEnglish, 769, "N.a."},
        {kChinese, 769, "不适用"},
        {kGerman, 770, "Bewehrung maßgebend"},
        {kChinese, 770, "由钢筋控制"},
        // overall result pieces and stand-off texts
        {kGerman, 801, " Nachweis nicht OK"},
        {kGerman, 802, " Maximale Auslastung "},
        {kGerman, 790, ", "},
        {kGerman, 791, "(kein Abstand), "},
        {kEnglish, 790, ","},
        {kEnglish, 791, "(no distance),"},
        // the English fatigue headings (German until translated)
        {kEnglish, 804, ".1 Static loads"},
        {kEnglish, 805, ".2 Fatigue loads (number of cycles n = "},
        {kEnglish, 817, ".1 Anchor loads "},
        {kEnglish, 818, ".2 Fatigue anchor loads "},
        {kEnglish, 882, ". Fatigue loading"},
        {kEnglish, 883, "Proof steel failure (Anchor "},
        {kEnglish, 884, "Proof steel failure (Load "},
        {kEnglish, 885, "Proof concrete cone (Anchor "},
        {kEnglish, 886, "Proof concrete pull out (Anchor "},
        // the short report's interaction rows
        {kGerman, 934, " Interaktion Anker Stahl "},
        {kEnglish, 934, "Interaction anchor steel"},
        {kGerman, 935, " Interaktion Anker Beton "},
        {kEnglish, 935, "Interaction anchor concrete"},
        // Chinese texts of their own kind
        {kChinese, 806, ".1 荷载及螺栓合力 "},
        {kChinese, 801, "验算不满足要求"},
        {kFrench, 801, " Vérification non satisfaite"},
        {kChinese, 823, "箍筋须采用双重闭合构造。"},
        {kChinese, 893, "* 本计算依据 Qorvane Deutschland GmbH 的欧洲技术评估 "},
        {kChinese, 895, " 和 "},
        {kChinese, 960, "CEN 表1 情况1"},
        {kChinese, 993, "CEN 式 (44)"},
        {kChinese, 994, "CEN 式 (44)"},
        {kChinese, 995, "CEN 式 (44)"},
        {kChinese, 1035, "TR 047 式 (B.6.1)"},
        // French notes that name the testing institute, and references with "cas"
        {kFrench, 906,
         " n'est pas couvert par l'ETA-15/6218 ; la vérification suit l'avis d'expert de l'institut d'essais "
         "N.N. selon le CUAP 06.01/01 "},
        {kFrench, 908,
         " * Les résistances caractéristiques alpha-p pour la rupture du bord du béton sous cisaillement "
         "sont tirées du "
         "rapport d'expertise complémentaire de l'institut d'essais N.N."},
        {kFrench, 913,
         " * Les résistances caractéristiques alpha-p pour la rupture du bord du béton sous cisaillement ont "
         "été "
         "déterminées par un rapport d'expertise complémentaire de l'institut d'essais N.N."},
        {kFrench, 909,
         " * Le profil VIRN 72/49 n'est pas couvert par l'ETA-15/6218 ; la vérification suit l'avis d'expert "
         "de l'institut d'essais N.N. selon le CUAP 06.01/01."},
        {kFrench, 1013, "TR 047 Tab. 7.1, cas 1"},
        {kFrench, 1032, "CEN Tab. 2, cas 5"},
        {kFrench, 960, "CEN Tab.1, cas 1"},
        // references kept with their oddities: blanks, spacing, spelling
        {kGerman, 996, "CEN Abs. 6.2 .2 "},
        {kEnglish, 980, "TR 047 Eq. (7.26) "},
        {kEnglish, 981, "ETA-19/9386 Tab. 18.2 "},
        {kEnglish, 1026, "ETA Tab. 20"},
        {kGerman, 945, "TR 047 Tab. 7.1, Fall 9 "},
        // the same text as the tension reinforcement panel's caption
        {kGerman, 1041, " Zulagebewehrung Zug"},
        {kEnglish, 1041, " Additional reinforcement for tension"},
    };
    for (const SlotCase& c : cases) {
        SCOPED_TRACE(std::string(kLanguageNames[c.language]) + " slot " + std::to_string(c.slot));
        EXPECT_EQ(text(c.language, c.slot), c.expected);
    }
}

// Slots on which a language uses another language's text.
TEST(ReportTextTable, BorrowedTexts) {
    struct Borrow {
        int language;
        int from;
        std::vector<int> slots;
    };
    const std::vector<Borrow> borrows = {
        // Chinese and French translate every English or German sentence and heading they once borrowed;
        // what stays borrowed are approval numbers, a separator and a mark.
        {kChinese, kEnglish, {790, 894, 897}},
        {kFrench, kEnglish, {790, 810}},
        {kEnglish, kGerman, {773, 981, 1026}},
        {kChinese, kGerman, {773}},
        {kFrench, kGerman, {773}},
    };
    for (const Borrow& b : borrows)
        for (int slot : b.slots) {
            SCOPED_TRACE(std::string(kLanguageNames[b.language]) + " slot " + std::to_string(slot));
            EXPECT_EQ(text(b.language, slot), text(b.from, slot));
        }

    // French references are the English ones with French abbreviations: "cas" for "case" (27 table
    // cases), "Éq." for "Eq." and "§" for "Par.".
    int cases = 0;
    auto swap = [](std::string& s, const std::string& from, const std::string& to) {
        const size_t at = s.find(from);
        if (at == std::string::npos) return false;
        s.replace(at, from.size(), to);
        return true;
    };
    for (int slot = 945; slot <= 1036; ++slot) {
        if (reportSlotText(kEnglish, slot) == nullptr) continue;
        std::string en = text(kEnglish, slot);
        if (swap(en, "case", "cas")) ++cases;
        swap(en, "Eq.", "\u00C9q.");
        swap(en, "Par. ", "\u00A7 ");
        EXPECT_EQ(text(kFrench, slot), en) << slot;
    }
    EXPECT_EQ(cases, 27);

    // The footer notice lines: Chinese has lines of its own; French begins with a blank.
    for (const TextRow& row : reportTextRows())
        if (row.kind == TextKind::WindowString) {
            EXPECT_STRNE(row.zh, row.en);
        }
    for (const TextRow& row : reportTextRows())
        if (std::string(row.key) == "footerNoticeLines[0]") {
            EXPECT_EQ(std::string(row.fr).rfind(" Nous nous réservons", 0), 0u);
        }
}

// Every line feed breaks the printed line, in every language.
TEST(ReportTextTable, DoubleSerratedBoltNoteBreaksAtItsLineFeed) {
    const std::vector<std::vector<std::string>> expected = {
        {" Die Abtragung der Längszuglasten V<sub>x</sub> erfolgt über eine Doppelkerbzahnschraube. "
         "Stahl-Stahl "
         "Kontakt und hohe Anzugsmomente ",
         "  gem. Anhang B3 und B4 der ETA-19/9386 beachten."},
        {"The longitudinal tensile loads V<sub>x</sub> are transferred by a double-notch toothed T-bolt. "
         "Steel-steel contact and torques acc.",
         "Annexes B3 and B4 of ETA-19/9386."},
    };
    for (int language = 0; language < 4; ++language) {
        SCOPED_TRACE(kLanguageNames[language]);
        const std::vector<std::string> lines = reportTextLines(text(language, 916));
        ASSERT_EQ(lines.size(), 2u);
        if (language < 2) {
            EXPECT_EQ(lines, expected[static_cast<size_t>(language)]);
        }
    }
    EXPECT_EQ(reportTextLines("a\n\nb"), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(reportTextLines("no break"), (std::vector<std::string>{"no break"}));
    EXPECT_EQ(reportTextLines("end\n"), (std::vector<std::string>{"end", ""}));
}

// The notes on the testing institute: German and English worded here, blanks as the notes need.
TEST(ReportTextTable, TestingInstituteNotes) {
    for (int language : {kGerman, kEnglish}) {
        SCOPED_TRACE(kLanguageNames[language]);
        const std::string bolt = text(language, 906);
        EXPECT_EQ(bolt.front(), ' ');
        EXPECT_EQ(bolt.back(), ' ');
        EXPECT_NE(bolt.find("ETA - 15 / 6218"), std::string::npos);
        EXPECT_NE(bolt.find("CUAP 06.01 / 01"), std::string::npos);
        EXPECT_EQ(text(language, 908).rfind(" * ", 0), 0u);
        EXPECT_EQ(text(language, 909).rfind(" * ", 0), 0u);
        EXPECT_NE(text(language, 909).find("VIRN 72 / 49"), std::string::npos);
    }
    EXPECT_EQ(text(kGerman, 913).rfind(" * ", 0), 0u);
    EXPECT_EQ(text(kEnglish, 913).rfind("* ", 0), 0u);
}

// The whole table as a review file: one line per key, the four languages side by side.
TEST(ReportTextTable, WritesReviewFile) {
    const std::string path = std::string(QORVANE_BINARY_DIR) + "/report_texts_review.tsv";
    std::ofstream out(path, std::ios::binary);
    ASSERT_TRUE(out) << path;
    auto cell = [](const char* t) {
        std::string s = t ? t : "<not set>";
        std::string escaped;
        for (char ch : s)
            escaped += ch == '\n' ? std::string("\\n") : std::string(1, ch);
        return "[" + escaped + "]"; // brackets show leading and trailing blanks
    };
    out << "kind\twindow\tkey\tslot\tde\ten\tzh\tfr\n";
    size_t lines = 0;
    for (const TextRow& row : reportTextRows()) {
        out << static_cast<int>(row.kind) << '\t' << row.window << '\t' << row.key << '\t' << row.slot << '\t'
            << cell(row.de) << '\t' << cell(row.en) << '\t' << cell(row.zh) << '\t' << cell(row.fr) << '\n';
        ++lines;
    }
    // 287 slots, 3 footer notice lines, the bracket warning, 8 composed words, the fatigue note,
    // 10 hints
    EXPECT_EQ(lines, 310u);
    EXPECT_TRUE(out.good());
}
