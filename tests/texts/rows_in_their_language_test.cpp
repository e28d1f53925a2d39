// Every row of the text tables is read in its own language: each German, English and French word
// by that language's spelling dictionary (or the project's word list beside these tests), each
// Latin word of a Chinese row must be a listed symbol, unit, standard or name; no row stands
// untranslated; every fill mark of the German row is in the other three; every row sets all four
// languages but the cells of one named list. The checks take the rows they read as an argument, so
// the self-tests below plant faults into a copy of the tables.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "support/Dictionaries.h"
#include "texts/InterfaceTexts.h"
#include "texts/TextTable.h"

namespace rows_in_their_language {

using dictionaries::kLanguageCodes;

std::vector<TextRow> tableRows() {
    std::vector<TextRow> rows(interfaceTextRows().begin(), interfaceTextRows().end());
    rows.insert(rows.end(), addedInterfaceTextRows().begin(), addedInterfaceTextRows().end());
    rows.insert(rows.end(), reportTextRows().begin(), reportTextRows().end());
    return rows;
}

std::string idOf(const TextRow& r) {
    return std::string(r.window) + "." + r.key + "#" + std::to_string(r.slot);
}

const char* textOf(const TextRow& r, int language) {
    const char* t = language == 0 ? r.de : language == 1 ? r.en : language == 2 ? r.zh : r.fr;
    return t == kComposed ? kNotSet : t;
}

std::string trimmed(std::string_view s) {
    const size_t a = s.find_first_not_of(' ');
    if (a == std::string_view::npos) return {};
    return std::string(s.substr(a, s.find_last_not_of(' ') - a + 1));
}

// A finding names the row, its language and what is wrong.
struct Finding {
    std::string row;
    std::string language;
    std::string what;
};
std::string listed(const std::vector<Finding>& findings) {
    std::string out;
    for (const Finding& f : findings)
        out += "  " + f.row + " " + f.language + ": " + f.what + "\n";
    return out;
}

// The decided texts of the departures list: (row, language) -> the text as the table holds it.
std::vector<std::vector<std::string>> departures() {
    std::ifstream in(std::string(QORVANE_TEST_DATA) + "/texts/departures.tsv", std::ios::binary);
    std::vector<std::vector<std::string>> out;
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        std::vector<std::string> f;
        std::stringstream ss(line);
        for (std::string cell; std::getline(ss, cell, '\t');)
            f.push_back(cell);
        if (f.size() == 7) out.push_back(f);
    }
    return out;
}
// The cell of the departures list for a text (in double quotes, \n for a line break).
std::string cellOf(const char* text) {
    std::string out = "\"";
    for (const char* p = text; *p; ++p)
        out += *p == '\n' ? std::string("\\n") : *p == '\\' ? std::string("\\\\") : std::string(1, *p);
    return out + "\"";
}

// ---- the checks ----

// Words of a row that its language does not know.
std::vector<Finding> wordsOutsideTheirLanguage(const dictionaries::Reader& reader,
                                               std::span<const TextRow> rows) {
    std::vector<Finding> out;
    for (const TextRow& r : rows)
        for (int l = 0; l < 4; ++l) {
            const char* t = textOf(r, l);
            if (t == kNotSet) continue;
            for (const dictionaries::Stranger& s : reader.strangers(t, l))
                out.push_back({idOf(r), kLanguageCodes[l],
                               "\"" + s.word + "\"" +
                                   (s.knownTo.empty() ? "" : " (a word of " + s.knownTo + ")") + " in \"" +
                                   t + "\""});
        }
    return out;
}

// A word as a check compares it: its first letter in lower case ("Position" at the start of one
// text is "position" in another).
std::u32string comparable(std::u32string w) {
    if (!w.empty() && w[0] >= U'A' && w[0] <= U'Z') w[0] = w[0] - U'A' + U'a';
    return w;
}

// Words of an English or French row that the same row of another language (German, English or
// French) holds too, where that language's dictionary knows them: a word left from the other
// language ("Cancel" in a French row, "pour" in an English one) that the dictionary of the row's
// own language happens to know as well. The finding goes to the row whose language uses the word
// nowhere else on its own (in a row whose other-language text lacks it): English uses "Cancel"
// in rows where French says "Annuler", so "Cancel" in both rows of one text is French's finding.
// A symbol, unit, standard or name of the word list is no finding, and neither is a word both
// languages write alike ("=same" of the word list) nor a row that may read as the other one
// ("=row").
std::vector<Finding> wordsOfTheOtherLanguagesRow(const dictionaries::Reader& reader,
                                                 std::span<const TextRow> rows) {
    const dictionaries::WordList& list = reader.wordList();
    std::vector<std::array<std::set<std::u32string>, 4>> parts(rows.size()); // per row and language
    for (size_t i = 0; i < rows.size(); ++i)
        for (int l : {0, 1, 3})
            if (const char* t = textOf(rows[i], l); t != kNotSet)
                for (const std::u32string& w : reader.wordParts(t, l, 2))
                    parts[i][static_cast<size_t>(l)].insert(comparable(w));
    // ownUse[l][o]: the words language l uses in a row whose text in o lacks them
    std::array<std::array<std::set<std::u32string>, 4>, 4> ownUse;
    for (size_t i = 0; i < rows.size(); ++i)
        for (int l : {0, 1, 3})
            for (int o : {0, 1, 3})
                if (o != l)
                    for (const std::u32string& w : parts[i][static_cast<size_t>(l)])
                        if (!parts[i][static_cast<size_t>(o)].count(w))
                            ownUse[static_cast<size_t>(l)][static_cast<size_t>(o)].insert(w);
    std::vector<Finding> out;
    for (size_t i = 0; i < rows.size(); ++i) {
        const TextRow& r = rows[i];
        for (int l : {1, 3}) {
            const char* t = textOf(r, l);
            if (t == kNotSet || list.sameRow(idOf(r), l)) continue;
            std::set<std::u32string> told;
            for (const std::u32string& w : reader.wordParts(t, l, 2)) {
                const std::u32string c = comparable(w);
                if (told.count(c) || list.lists(w, l)) continue;
                for (int o : {0, 1, 3}) {
                    if (o == l || !parts[i][static_cast<size_t>(o)].count(c)) continue;
                    if (ownUse[static_cast<size_t>(l)][static_cast<size_t>(o)].count(c)) continue;
                    const std::string word = dictionaries::utf8(w);
                    if (!reader.dictionaryKnows(word, o) && !list.lists(w, o)) continue;
                    if (list.sameWord(w, l, o, idOf(r))) continue;
                    told.insert(c);
                    out.push_back({idOf(r), kLanguageCodes[l],
                                   "\"" + word + "\" (the " + kLanguageCodes[o] + " row's word, a word of " +
                                       kLanguageCodes[o] + ") in \"" + t + "\""});
                    break;
                }
            }
        }
    }
    return out;
}

// Whether a text reads the same in two languages by nature: each word a value, a symbol or a
// word the word list gives both languages ("CAD", " mm ", "ETA Tab. 11", " OK ").
bool sharedByBoth(const dictionaries::Reader& reader, std::string_view text, int language, int other) {
    for (const dictionaries::Word& w : dictionaries::wordsOf(text)) {
        bool digit = false;
        for (char32_t c : w.text)
            digit = digit || dictionaries::isDigit(c);
        if (digit || w.text.size() == 1) continue;
        size_t from = 0;
        while (from <= w.text.size()) {
            size_t to = w.text.find_first_of(U"-/._", from);
            if (to == std::u32string::npos) to = w.text.size();
            const std::u32string part = w.text.substr(from, to - from);
            if (part.size() > 1 &&
                !(reader.wordList().lists(part, language) && reader.wordList().lists(part, other)))
                return false;
            from = to + 1;
        }
    }
    return true;
}

// English, Chinese and French rows that equal the German row (or, for Chinese and French, the
// English one), unless the text is shared by both by nature, the departures list decided exactly this
// text, or the word list names the row with its reason.
std::vector<Finding> rowsLeftUntranslated(const dictionaries::Reader& reader, std::span<const TextRow> rows) {
    static const std::vector<std::vector<std::string>> decided = departures();
    std::vector<Finding> out;
    for (const TextRow& r : rows)
        for (int l : {1, 2, 3}) {
            const char* t = textOf(r, l);
            if (t == kNotSet) continue;
            std::string sameAs;
            for (int source : {0, 1}) {
                const char* s = textOf(r, source);
                if (source != l && s != kNotSet && trimmed(s) == trimmed(t) &&
                    !sharedByBoth(reader, t, l, source))
                    sameAs = kLanguageCodes[source];
            }
            if (sameAs.empty()) continue;
            if (reader.wordList().sameRow(idOf(r), l)) continue;
            bool decidedHere = false;
            for (const auto& d : decided)
                decidedHere =
                    decidedHere || (d[0] == r.window && d[1] == r.key && d[2] == std::to_string(r.slot) &&
                                    d[3] == kLanguageCodes[l] && d[5] == cellOf(t));
            if (!decidedHere)
                out.push_back(
                    {idOf(r), kLanguageCodes[l], "the same as the " + sameAs + " row: \"" + t + "\""});
        }
    return out;
}

// Rows whose fill marks differ from the German row's in number or kind.
std::vector<Finding> fillMarksThatDiffer(std::span<const TextRow> rows) {
    std::vector<Finding> out;
    for (const TextRow& r : rows) {
        const int base = textOf(r, 0) != kNotSet ? 0 : 1;
        if (textOf(r, base) == kNotSet) continue;
        const auto marks = dictionaries::fillMarks(textOf(r, base));
        for (int l = base + 1; l < 4; ++l) {
            const char* t = textOf(r, l);
            if (t == kNotSet || dictionaries::fillMarks(t) == marks) continue;
            std::string which;
            for (int n = 1; n <= 9; ++n) {
                const auto a = marks.count(n) ? marks.at(n) : 0;
                const auto now = dictionaries::fillMarks(t);
                const auto b = now.count(n) ? now.at(n) : 0;
                if (a != b)
                    which += " %" + std::to_string(n) + " " + std::to_string(b) + " times (" +
                             kLanguageCodes[base] + ": " + std::to_string(a) + ")";
            }
            out.push_back({idOf(r), kLanguageCodes[l], "fill marks differ:" + which + " in \"" + t + "\""});
        }
    }
    return out;
}

// The cells a language may leave unset: that language's switch keeps the text the key already
// holds. Every other row sets all four languages, so that a new message cannot reach a user in the
// language shown before the switch (or, for a storage message, in English).
struct UnsetCell {
    const char* row; // as idOf names it
    int language;
    const char* reason;
};
constexpr int kZh = 2;
constexpr int kFr = 3;
constexpr UnsetCell kUnsetCells[] = {
    {"TForm00_Haupt.SpBtn_WWW#3", kFr, "the web button's hint for brand variant 3 has no French text"},
    {"TForm_FR.#897", kFr,
     "the approval of the basis note under the TR 047 rule may stay out of the French note; "
     "the table gives it one today"},
};
// The report slots that Chinese may leave unset, by first and last slot: code references and a few
// verification headings. The table gives each a Chinese text today.
constexpr std::pair<int, int> kReportSlotsWithoutChinese[] = {
    {819, 820}, {837, 838}, {851, 851},   {853, 854},   {878, 878},   {880, 880},   {945, 955},
    {963, 963}, {979, 981}, {1002, 1014}, {1016, 1025}, {1027, 1034}, {1036, 1036},
};

bool mayBeUnset(const TextRow& r, int language) {
    const std::string id = idOf(r);
    for (const UnsetCell& c : kUnsetCells)
        if (id == c.row && language == c.language) return true;
    if (language != kZh || r.kind != TextKind::ReportSlot) return false;
    for (const auto& [first, last] : kReportSlotsWithoutChinese)
        if (r.slot >= first && r.slot <= last) return true;
    return false;
}

// Cells left unset (a composed text counts as set) where the list above does not allow it.
std::vector<Finding> languagesLeftUnset(std::span<const TextRow> rows) {
    std::vector<Finding> out;
    for (const TextRow& r : rows)
        for (int l = 0; l < 4; ++l) {
            const char* cell = l == 0 ? r.de : l == 1 ? r.en : l == 2 ? r.zh : r.fr;
            if (cell == kNotSet && !mayBeUnset(r, l))
                out.push_back(
                    {idOf(r), kLanguageCodes[l], "no text, and the row is not listed as left unset"});
        }
    return out;
}

const dictionaries::Reader& reader() {
    static const dictionaries::Reader r;
    return r;
}

TEST(RowsInTheirLanguage, TheWordListReadsAndEachEntryIsNeeded) {
    const dictionaries::WordList& list = reader().wordList();
    ASSERT_TRUE(list.error.empty()) << list.error;
    ASSERT_FALSE(list.words.empty());
    // An entry of German, English or French that each of its languages' dictionaries knows
    // explains nothing (entries for Chinese name the Latin words a Chinese row may hold).
    for (const dictionaries::ListedWord& e : list.words) {
        if (e.languages == "*" || e.languages.find("zh") != std::string::npos) continue;
        bool needed = false;
        for (int l : {0, 1, 3})
            if (e.languages.find(kLanguageCodes[l]) != std::string::npos)
                needed = needed || !reader().dictionaryKnows(e.word, l);
        EXPECT_TRUE(needed) << e.word << " (" << e.languages << ") is known to its dictionaries already";
    }
}

TEST(RowsInTheirLanguage, EveryWordOfEveryRowIsKnownInItsLanguage) {
    const std::vector<TextRow> rows = tableRows();
    const std::vector<Finding> found = wordsOutsideTheirLanguage(reader(), rows);
    EXPECT_TRUE(found.empty()) << found.size() << " words outside their row's language:\n" << listed(found);
}

TEST(RowsInTheirLanguage, NoWordIsLeftFromAnotherLanguagesRow) {
    const std::vector<TextRow> rows = tableRows();
    const std::vector<Finding> found = wordsOfTheOtherLanguagesRow(reader(), rows);
    EXPECT_TRUE(found.empty()) << found.size() << " words of another language's row:\n" << listed(found);
    // each word written alike is a word of every language it is listed for (a German noun with its
    // capital), and each row named for it exists and holds it in two of those languages
    for (const dictionaries::SameWord& same : reader().wordList().sameWords) {
        for (const std::string& id : same.rows) {
            const auto row =
                std::find_if(rows.begin(), rows.end(), [&](const TextRow& r) { return idOf(r) == id; });
            ASSERT_NE(row, rows.end()) << same.word << ": no row " << id;
            int holding = 0;
            for (int l : {0, 1, 3}) {
                if (same.languages.find(kLanguageCodes[l]) == std::string::npos || textOf(*row, l) == kNotSet)
                    continue;
                for (const std::u32string& w : reader().wordParts(textOf(*row, l), l, 2))
                    if (comparable(w) == comparable(dictionaries::codePoints(same.word))) {
                        ++holding;
                        break;
                    }
            }
            EXPECT_GE(holding, 2) << same.word << " does not stand in two languages of " << id;
        }
        std::string capital = same.word;
        capital[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(capital[0])));
        for (int l : {0, 1, 3}) {
            if (same.languages.find(kLanguageCodes[l]) == std::string::npos) continue;
            EXPECT_TRUE(reader().dictionaryKnows(same.word, l) || reader().dictionaryKnows(capital, l))
                << same.word << " (" << same.languages << ") is no word of " << kLanguageCodes[l];
        }
    }
}

TEST(RowsInTheirLanguage, NoRowStandsUntranslated) {
    const std::vector<TextRow> rows = tableRows();
    const std::vector<Finding> found = rowsLeftUntranslated(reader(), rows);
    EXPECT_TRUE(found.empty()) << listed(found);
}

TEST(RowsInTheirLanguage, EveryFillMarkOfTheGermanRowIsInTheOtherThree) {
    const std::vector<TextRow> rows = tableRows();
    const std::vector<Finding> found = fillMarksThatDiffer(rows);
    EXPECT_TRUE(found.empty()) << listed(found);
}

TEST(RowsInTheirLanguage, EveryRowSetsEveryLanguageButTheListedCells) {
    const std::vector<TextRow> rows = tableRows();
    const std::vector<Finding> found = languagesLeftUnset(rows);
    EXPECT_TRUE(found.empty()) << found.size() << " cells without a text:\n" << listed(found);
    // each listed cell is a cell of the tables
    for (const UnsetCell& c : kUnsetCells)
        EXPECT_EQ(std::count_if(rows.begin(), rows.end(), [&](const TextRow& r) { return idOf(r) == c.row; }),
                  1)
            << c.row;
    for (const auto& [first, last] : kReportSlotsWithoutChinese)
        for (int slot = first; slot <= last; ++slot)
            EXPECT_EQ(std::count_if(
                          rows.begin(), rows.end(),
                          [&](const TextRow& r) { return r.kind == TextKind::ReportSlot && r.slot == slot; }),
                      1)
                << slot;
}

// A cell left unset outside the list is named with its row and language, in a row of the tables
// and in a row added to them; a listed cell passes only in its own language.
TEST(RowsInTheirLanguage, TheUnsetCheckNamesEveryCellOutsideItsList) {
    const struct Plant {
        const char* row;
        int language;
        bool named;
    } plants[] = {
        {"TForm00_Haupt.msgGridCellNotANumber#0", kZh, true},
        {"TForm03_Beton.crackedConcreteText#0", 1, true},
        {"TForm01_Projektverwaltung.msgDiskFull#0", kFr, true},
        {"TForm_FR.#772", 0, true},
        {"TForm00_Haupt.SpBtn_WWW#3", kZh, true},
        {"TForm00_Haupt.SpBtn_WWW#2", kFr, true},
        {"TForm_FR.#950", kFr, true},
        {"TForm_FR.#897", kZh, true},
        {"TForm_FR.#950", kZh, false},
        {"TForm_FR.#897", kFr, false},
    };
    const std::vector<TextRow> table = tableRows();
    for (const Plant& p : plants) {
        SCOPED_TRACE(std::string(p.row) + " " + kLanguageCodes[p.language]);
        std::vector<TextRow> rows = table;
        int planted = 0;
        for (TextRow& r : rows)
            if (idOf(r) == p.row) {
                (p.language == 0 ? r.de : p.language == 1 ? r.en : p.language == 2 ? r.zh : r.fr) = kNotSet;
                ++planted;
            }
        ASSERT_EQ(planted, 1);
        const std::vector<Finding> found = languagesLeftUnset(rows);
        if (!p.named) {
            EXPECT_TRUE(found.empty()) << listed(found);
            continue;
        }
        ASSERT_EQ(found.size(), 1u) << listed(found);
        EXPECT_EQ(found[0].row, p.row);
        EXPECT_EQ(found[0].language, kLanguageCodes[p.language]);
    }
    // a new message row whose Chinese was forgotten
    std::vector<TextRow> rows = table;
    rows.push_back({TextKind::MainString, "TForm00_Haupt", "msgGridCellTooLong", 0, " Der Text ist zu lang!",
                    " The text is too long!", kNotSet, " Le texte est trop long !"});
    const std::vector<Finding> found = languagesLeftUnset(rows);
    ASSERT_EQ(found.size(), 1u) << listed(found);
    EXPECT_EQ(found[0].row, "TForm00_Haupt.msgGridCellTooLong#0");
    EXPECT_EQ(found[0].language, "zh");
}

// The checks find a fault planted into one cell of a copy of the tables, and name its row: a
// word of another language, a word the other language's row holds that the row's own dictionary
// also knows, a row left as the German one, a fill mark left out or added.
TEST(RowsInTheirLanguage, EachCheckNamesARowPlantedWithItsFault) {
    enum Check { Words, OtherRowsWord, Untranslated, FillMarks };
    const struct Plant {
        const char* window;
        const char* key;
        int slot;
        int language;
        const char* text;
        Check check;
        const char* named; // what the finding must quote
    } plants[] = {
        // a word of another language
        {"TForm00_Haupt", "CategoryPanel7", 0, 1, " Belastung ", Words, "\"Belastung\" (a word of de)"},
        {"TForm00_Haupt", "CategoryPanel7", 0, 3, " Belastung ", Words, "\"Belastung\" (a word of de)"},
        {"TForm00_Haupt", "CategoryPanel7", 0, 3, " Charges des Loads ", Words, "\"Loads\" (a word of en)"},
        {"TForm07_Belastung", "ChB_Brandbelastung07", 0, 2, "Fire exposure", Words, "\"Fire\""},
        {"TForm_FR", "", 808, 3, " Anmerkung : ", Words, "\"Anmerkung\""},
        {"TForm_FR", "", 808, 2, " Remark：", Words, "\"Remark\""},
        {"TForm07_Belastung", "ChB_Brandbelastung07", 0, 0, " Brandbelastung 荷载", Words, "\"荷\""},
        // a word of the English row left in the French one, and of the French row in the English
        // one, each a word of both dictionaries
        {"TForm00_Haupt", "buttonCancel", 0, 3, "Cancel", OtherRowsWord,
         "\"Cancel\" (the en row's word, a word of en)"},
        {"TForm01_PositionHinzufugen", "BitBtn_PosHin_Abrechen", 0, 3, " Cancel ", OtherRowsWord,
         "\"Cancel\" (the en row's word"},
        {"TForm06_Randbewehrung", "noEdgeReinforcementText", 0, 1, " No edge reinforcement pour shear ",
         OtherRowsWord, "\"pour\" (the fr row's word, a word of fr)"},
        // a word two languages write alike outside the rows the word list names for it, and a
        // two-letter word of the other language's row
        {"TForm00_Haupt", "CategoryPanel2", 0, 1, " Rail and bolt ", OtherRowsWord,
         "\"Rail\" (the fr row's word, a word of fr)"},
        {"TForm00_Haupt", "KonsoleV1", 0, 1, " Top of slab console ", OtherRowsWord,
         "\"console\" (the fr row's word, a word of fr)"},
        {"TForm00_Haupt", "CategoryPanel2", 0, 1, " Channel et bolt ", OtherRowsWord,
         "\"et\" (the fr row's word"},
        // a row left as the German (or English) one
        {"TForm03_Beton", "crackedConcreteText", 0, 1, " gerissener Beton ", Untranslated,
         "the same as the de row"},
        {"TForm03_Beton", "crackedConcreteText", 0, 2, " gerissener Beton ", Untranslated,
         "the same as the de row"},
        {"TForm03_Beton", "crackedConcreteText", 0, 3, "gerissener Beton", Untranslated,
         "the same as the de row"},
        {"TForm03_Beton", "crackedConcreteText", 0, 3, " Cracked concrete ", Untranslated,
         "the same as the en row"},
        // a fill mark left out, or one the German row has not
        {"TForm01_Projektverwaltung", "msgDamagedFile", 0, 1,
         "The project file is damaged and cannot be opened.", FillMarks, "%1 0 times (de: 1)"},
        {"TForm01_Projektverwaltung", "msgDamagedFile", 0, 2, "项目文件已损坏，无法打开。", FillMarks,
         "%1 0 times (de: 1)"},
        {"TFormUber", "L_Cooperation", 0, 3, "En coopération avec %1 :", FillMarks, "%1 1 times (de: 0)"},
    };
    const std::vector<TextRow> table = tableRows();
    for (const Plant& p : plants) {
        const std::string id = std::string(p.window) + "." + p.key + "#" + std::to_string(p.slot);
        SCOPED_TRACE(id + " " + kLanguageCodes[p.language] + " <- " + p.text);
        std::vector<TextRow> rows = table;
        int planted = 0;
        for (TextRow& r : rows)
            if (idOf(r) == id) {
                (p.language == 0 ? r.de : p.language == 1 ? r.en : p.language == 2 ? r.zh : r.fr) = p.text;
                ++planted;
            }
        ASSERT_EQ(planted, 1);
        const std::vector<Finding> found = p.check == Words ? wordsOutsideTheirLanguage(reader(), rows)
                                           : p.check == OtherRowsWord
                                               ? wordsOfTheOtherLanguagesRow(reader(), rows)
                                           : p.check == Untranslated ? rowsLeftUntranslated(reader(), rows)
                                                                     : fillMarksThatDiffer(rows);
        ASSERT_GE(found.size(), 1u) << "the planted row passed";
        bool named = false;
        for (const Finding& f : found) {
            EXPECT_EQ(f.row, id) << listed(found);
            EXPECT_EQ(f.language, kLanguageCodes[p.language]);
            named = named || f.what.find(p.named) != std::string::npos;
        }
        EXPECT_TRUE(named) << listed(found);
    }
}

} // namespace rows_in_their_language
