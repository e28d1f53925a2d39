// The French and Chinese texts follow one glossary and one set of typography rules, and every text
// that differs from the frozen table (the texts as first given) is a decision of the departures list.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/Dictionaries.h"
#include "texts/InterfaceTexts.h"
#include "texts/LanguageRoutines.h"
#include "texts/TextTable.h"

namespace {

const std::string kDataDir = std::string(QORVANE_TEST_DATA) + "/texts";
const std::string kGlossaryPath = std::string(QORVANE_TEST_DATA) + "/../../src/texts/Glossary.md";
constexpr const char* kLanguageCodes[] = {"de", "en", "zh", "fr"};

std::vector<TextRow> allRows() {
    std::vector<TextRow> rows(interfaceTextRows().begin(), interfaceTextRows().end());
    rows.insert(rows.end(), addedInterfaceTextRows().begin(), addedInterfaceTextRows().end());
    rows.insert(rows.end(), reportTextRows().begin(), reportTextRows().end());
    return rows;
}

std::string rowId(const std::string& window, const std::string& key, const std::string& slot) {
    return window + "." + key + "#" + slot;
}
std::string rowId(const TextRow& r) {
    return rowId(r.window, r.key, std::to_string(r.slot));
}

// A cell of the data files: (not set), (composed) or a text in double quotes with \n, \t and \\.
std::string cellOf(const char* text) {
    if (text == kNotSet) return "(not set)";
    if (text == kComposed) return "(composed)";
    std::string out = "\"";
    for (const char* p = text; *p; ++p) {
        if (*p == '\\')
            out += "\\\\";
        else if (*p == '\n')
            out += "\\n";
        else if (*p == '\t')
            out += "\\t";
        else
            out += *p;
    }
    return out + "\"";
}

std::vector<std::vector<std::string>> readTsv(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << path;
    std::vector<std::vector<std::string>> lines;
    std::string line;
    std::getline(in, line); // header
    while (std::getline(in, line)) {
        std::vector<std::string> fields;
        std::stringstream ss(line);
        for (std::string f; std::getline(ss, f, '\t');)
            fields.push_back(f);
        if (!line.empty() && line.back() == '\t') fields.push_back("");
        lines.push_back(fields);
    }
    return lines;
}

std::u32string codePoints(const std::string& s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        const size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : 4;
        char32_t cp = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
        for (size_t k = 1; k < n && i + k < s.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out += cp;
        i += n;
    }
    return out;
}

// Lower case for the Latin letters the French texts use (ASCII and Latin-1 capitals).
std::u32string folded(const std::string& s) {
    std::u32string out = codePoints(s);
    for (char32_t& c : out)
        if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) c += 0x20;
    return out;
}

bool isChinese(char32_t c) {
    return (c >= 0x3400 && c <= 0x9FFF) || (c >= 0x3000 && c <= 0x303F) || (c >= 0xFF00 && c <= 0xFFEF);
}

// The French (3) or Chinese (2) texts of every row, composed keys left out.
struct LanguageText {
    std::string id;
    std::string text;
};
std::vector<LanguageText> textsOf(Language language) {
    std::vector<LanguageText> out;
    for (const TextRow& r : allRows()) {
        const char* t = rowText(r, language);
        if (t != kNotSet && t != kComposed) out.push_back({rowId(r), t});
    }
    return out;
}

} // namespace

// ---- the frozen table and the departures list ----

struct Departure {
    std::string id, language, oldCell, newCell, reason;
};

class FrozenTable : public ::testing::Test {
protected:
    void SetUp() override {
        for (const auto& f : readTsv(kDataDir + "/reference_texts.tsv")) {
            ASSERT_EQ(f.size(), 8u);
            reference[rowId(f[1], f[2], f[3])] = {f[4], f[5], f[6], f[7]};
        }
        for (const auto& f : readTsv(kDataDir + "/departures.tsv")) {
            ASSERT_EQ(f.size(), 7u) << f[0] << "." << f[1];
            departures.push_back({rowId(f[0], f[1], f[2]), f[3], f[4], f[5], f[6]});
        }
        for (const TextRow& r : allRows())
            live[rowId(r)] = {cellOf(r.de), cellOf(r.en), cellOf(r.zh), cellOf(r.fr)};
    }
    std::map<std::string, std::vector<std::string>> reference, live;
    std::vector<Departure> departures;
};

TEST_F(FrozenTable, EveryKeyOfTheFrozenTableIsStillThere) {
    ASSERT_EQ(reference.size(), 620u);
    for (const auto& [id, cells] : reference)
        EXPECT_TRUE(live.count(id)) << id << " is gone from the table";
}

TEST_F(FrozenTable, EveryDifferenceIsARowOfTheDeparturesList) {
    std::map<std::pair<std::string, std::string>, const Departure*> byKey;
    for (const Departure& d : departures)
        byKey[{d.id, d.language}] = &d;
    int differences = 0;
    for (const auto& [id, cells] : reference) {
        if (!live.count(id)) continue;
        for (int l = 0; l < 4; ++l) {
            const std::string& now = live[id][l];
            if (now == cells[l]) continue;
            ++differences;
            auto it = byKey.find({id, kLanguageCodes[l]});
            ASSERT_NE(it, byKey.end()) << id << " " << kLanguageCodes[l] << " differs from the frozen table ("
                                       << cells[l] << " -> " << now << ") and is not in the departures list";
        }
    }
    // Texts the code composed before they became rows are departures too ("(code)" rows, below), and
    // so are printed positions that moved ("(layout)" rows) and what an input does otherwise than
    // first given ("(behaviour)" rows): none is a text of the frozen table.
    const auto composed = std::count_if(departures.begin(), departures.end(), [](const Departure& d) {
        return d.oldCell.rfind("(code) ", 0) == 0 || d.oldCell.rfind("(layout) ", 0) == 0 ||
               d.oldCell.rfind("(behaviour) ", 0) == 0;
    });
    EXPECT_EQ(static_cast<size_t>(differences) + static_cast<size_t>(composed), departures.size());
}

TEST_F(FrozenTable, EveryDepartureIsAppliedAndGivesItsReason) {
    std::set<std::pair<std::string, std::string>> seen;
    std::set<std::string> languages(std::begin(kLanguageCodes), std::end(kLanguageCodes));
    for (const Departure& d : departures) {
        SCOPED_TRACE(d.id + " " + d.language);
        EXPECT_TRUE(seen.insert({d.id, d.language}).second) << "listed twice";
        const std::string kind = d.oldCell.substr(0, d.oldCell.find(' ') + 1);
        if (kind == "(layout) " || kind == "(behaviour) ") {
            // A place on the page that moved, or what an input does (in every language or in one):
            // what was given and what the program does, and why.
            EXPECT_TRUE(d.language == "all" || languages.count(d.language));
            EXPECT_EQ(d.newCell.rfind(kind, 0), 0u);
            EXPECT_GT(d.oldCell.size(), 12u);
            EXPECT_GT(d.newCell.size(), 12u);
            EXPECT_FALSE(d.reason.empty());
            continue;
        }
        ASSERT_TRUE(languages.count(d.language));
        const int l = static_cast<int>(
            std::distance(std::begin(kLanguageCodes),
                          std::find(std::begin(kLanguageCodes), std::end(kLanguageCodes), d.language)));
        if (d.oldCell.rfind("(code) ", 0) == 0) {
            // A text the code composed (old: what it printed) that is now a row of its own.
            ASSERT_FALSE(reference.count(d.id)) << "a row of the frozen table is no composed text";
            ASSERT_TRUE(live.count(d.id)) << "no such row in the table";
            EXPECT_EQ(d.newCell, live[d.id][l]) << "new text is not in the table";
            EXPECT_FALSE(d.reason.empty());
            continue;
        }
        ASSERT_TRUE(reference.count(d.id)) << "no such key in the frozen table";
        EXPECT_EQ(d.oldCell, reference[d.id][l]) << "old text is not the frozen one";
        EXPECT_EQ(d.newCell, live[d.id][l]) << "new text is not in the table";
        // No text becomes empty or unset through a departure.
        EXPECT_GT(d.newCell.size(), 2u);
        EXPECT_EQ(d.newCell.front(), '"');
        EXPECT_FALSE(d.reason.empty());
    }
}

// ---- glossary ----

namespace {

struct GlossaryRow {
    std::string subject;
    std::vector<std::string> accepted[2]; // French, Chinese
    std::vector<std::string> rejected[2];
};

std::vector<std::string> backtickTerms(const std::string& cell) {
    std::vector<std::string> out;
    for (size_t a = cell.find('`'); a != std::string::npos; a = cell.find('`', a + 1)) {
        const size_t b = cell.find('`', a + 1);
        if (b == std::string::npos) break;
        out.push_back(cell.substr(a + 1, b - a - 1));
        a = b;
    }
    return out;
}

std::vector<GlossaryRow> readGlossary() {
    std::ifstream in(kGlossaryPath, std::ios::binary);
    EXPECT_TRUE(in) << kGlossaryPath;
    std::vector<GlossaryRow> rows;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("| ", 0) != 0 || line.rfind("| Concept", 0) == 0) continue;
        std::vector<std::string> cells;
        size_t start = 1;
        for (size_t bar = line.find('|', start); bar != std::string::npos; bar = line.find('|', start)) {
            cells.push_back(line.substr(start, bar - start));
            start = bar + 1;
        }
        if (cells.size() != 5) continue;
        rows.push_back({cells[0],
                        {backtickTerms(cells[1]), backtickTerms(cells[3])},
                        {backtickTerms(cells[2]), backtickTerms(cells[4])}});
    }
    return rows;
}

// The text with every accepted term of the row cut out.
std::u32string withoutAccepted(std::u32string text, const std::vector<std::string>& accepted) {
    for (const std::string& term : accepted) {
        const std::u32string t = folded(term);
        std::u32string rest;
        size_t from = 0;
        for (size_t p = text.find(t); p != std::u32string::npos; p = text.find(t, from)) {
            rest += text.substr(from, p - from);
            rest += U'\u2026';
            from = p + t.size();
        }
        text = rest + text.substr(from);
    }
    return text;
}

} // namespace

TEST(Glossary, NoFrenchOrChineseTextUsesARejectedVariant) {
    const std::vector<GlossaryRow> glossary = readGlossary();
    ASSERT_GE(glossary.size(), 20u);
    const struct {
        Language language;
        int column;
    } languages[] = {{Language::French, 0}, {Language::Chinese, 1}};
    for (const auto& lang : languages)
        for (const LanguageText& t : textsOf(lang.language))
            for (const GlossaryRow& g : glossary) {
                const std::u32string text = withoutAccepted(folded(t.text), g.accepted[lang.column]);
                for (const std::string& bad : g.rejected[lang.column])
                    EXPECT_EQ(text.find(folded(bad)), std::u32string::npos)
                        << t.id << " (" << kLanguageCodes[static_cast<int>(lang.language)] << ") uses \""
                        << bad << "\" for " << g.subject << ": " << t.text;
            }
}

TEST(Glossary, TheCheckFindsARejectedVariantAndSparesTheAcceptedFormAroundIt) {
    // A hand-made row: "cadre" is rejected, "cadres fermés" accepted.
    const std::vector<std::string> accepted = {"étrier", "cadres fermés"};
    const std::u32string rejected = folded("cadre");
    EXPECT_EQ(withoutAccepted(folded(" Cadres fermés "), accepted).find(rejected), std::u32string::npos);
    EXPECT_NE(withoutAccepted(folded(" Forme des Cadres "), accepted).find(rejected), std::u32string::npos);
    EXPECT_NE(withoutAccepted(folded(" Étriers et cadres fermés, cadre "), accepted).find(rejected),
              std::u32string::npos);
}

// ---- typography ----

namespace {

// The first half-width , : ; ! ? whose nearest non-blank neighbour is Chinese, or npos.
size_t halfWidthInChinese(const std::u32string& t) {
    for (size_t i = 0; i < t.size(); ++i) {
        if (std::u32string_view(U",:;!?").find(t[i]) == std::u32string_view::npos) continue;
        size_t j = i;
        while (j > 0 && t[j - 1] == U' ')
            --j;
        size_t k = i + 1;
        while (k < t.size() && t[k] == U' ')
            ++k;
        if ((j > 0 && isChinese(t[j - 1])) || (k < t.size() && isChinese(t[k]))) return i;
    }
    return std::u32string::npos;
}

// The first : ; ! ? without a blank before it, or npos.
size_t missingFrenchBlank(const std::u32string& t) {
    for (size_t i = 0; i < t.size(); ++i)
        if (std::u32string_view(U":;!?").find(t[i]) != std::u32string_view::npos &&
            (i == 0 || t[i - 1] != U' '))
            return i;
    return std::u32string::npos;
}

// A capitalised word after " - " inside a label ("Traction - Rupture"), or npos. A dash that
// opens a text or follows the end of a sentence may start a capitalised sentence; names and
// abbreviations (two capitals) may follow any dash.
size_t capitalAfterDash(const std::u32string& t) {
    for (size_t p = t.find(U" - "); p != std::u32string::npos; p = t.find(U" - ", p + 1)) {
        if (p + 4 >= t.size()) continue;
        const char32_t a = t[p + 3], b = t[p + 4];
        const bool capital = (a >= U'A' && a <= U'Z') || (a >= 0xC0 && a <= 0xDE);
        const bool word = (b >= U'a' && b <= U'z') || (b >= 0xDF && b <= 0xFF);
        size_t q = p;
        while (q > 0 && t[q - 1] == U' ')
            --q;
        const bool opensSentence =
            q == 0 || std::u32string_view(U".!?").find(t[q - 1]) != std::u32string_view::npos;
        if (capital && word && !opensSentence) return p;
    }
    return std::u32string::npos;
}

// A value a message fills in (%1 .. %9) is quoted in every language or in none, and each language
// quotes it with its own marks: German „%1“, English "%1", Chinese “%1”, French « %1 ». The
// findings name the fill mark, the language and the quote it has.
const std::u32string kOwnQuote[] = {U"„%“", U"\"%\"", U"“%”", U"« % »"};

bool isQuoteMark(char32_t c) {
    return std::u32string_view(U"'\"„“”‚‘’«»‹›").find(c) != std::u32string_view::npos;
}

// The fill mark at `at` with what quotes it ("" when no quote mark stands beside it, blanks
// between them counted), the mark itself written as "%".
std::u32string quoteAround(const std::u32string& t, size_t at) {
    size_t from = at, to = at + 2;
    while (from > 0 && t[from - 1] == U' ')
        --from;
    while (to < t.size() && t[to] == U' ')
        ++to;
    if (from == 0 || to == t.size() || !isQuoteMark(t[from - 1]) || !isQuoteMark(t[to])) return {};
    return t.substr(from - 1, at - from + 1) + U"%" + t.substr(at + 2, to - at - 1);
}

std::vector<std::string> fillMarksQuotedAsTheirLanguage(const std::array<const char*, 4>& texts) {
    std::vector<std::string> out;
    for (char32_t n = U'1'; n <= U'9'; ++n) {
        const std::u32string mark = {U'%', n};
        std::array<std::vector<std::u32string>, 4> quotes;
        bool quotedSomewhere = false;
        for (size_t l = 0; l < 4; ++l) {
            if (texts[l] == kNotSet || texts[l] == kComposed) continue;
            const std::u32string t = codePoints(texts[l]);
            for (size_t at = t.find(mark); at != std::u32string::npos; at = t.find(mark, at + 2)) {
                quotes[l].push_back(quoteAround(t, at));
                quotedSomewhere = quotedSomewhere || !quotes[l].back().empty();
            }
        }
        if (!quotedSomewhere) continue;
        for (size_t l = 0; l < 4; ++l)
            for (const std::u32string& q : quotes[l]) {
                if (q == kOwnQuote[l]) continue;
                std::u32string shown;
                for (char32_t c : q)
                    shown += c == U'%' ? mark : std::u32string(1, c);
                out.push_back(dictionaries::utf8(mark) + " in " + kLanguageCodes[l] +
                              (q.empty() ? std::string(" stands unquoted")
                                         : " stands as " + dictionaries::utf8(shown)));
            }
    }
    return out;
}

} // namespace

TEST(Typography, AFilledValueIsQuotedInEveryLanguageWithItsOwnMarks) {
    for (const TextRow& r : allRows())
        for (const std::string& f : fillMarksQuotedAsTheirLanguage({r.de, r.en, r.zh, r.fr}))
            ADD_FAILURE() << rowId(r) << ": " << f;
}

TEST(Typography, TheQuoteCheckOnHandMadeRows) {
    struct Case {
        std::array<const char*, 4> texts;
        std::vector<std::string> found;
    };
    const Case cases[] = {
        {{" „%1“ ist keine gültige Zahl!", " \"%1\" is not a valid number!", "“%1”不是有效的数字！",
          " « %1 » n'est pas un nombre valide !"},
         {}},
        {{" „%1“ ist keine gültige Zahl!", " '%1' is not a valid number!", "“%1”不是有效的数字！",
          " « %1 » n'est pas un nombre valide !"},
         {"%1 in en stands as '%1'"}},
        {{"Kein Stil \"%1\".", "No style \"%1\".", "没有样式“%1”。", "Aucun style « %1 »."},
         {"%1 in de stands as \"%1\""}},
        {{"Kein Stil „%1“.", "No style %1.", "没有样式“%1”。", "Aucun style «%1»."},
         {"%1 in en stands unquoted", "%1 in fr stands as «%1»"}},
        {{"Datei %1: %2", "File %1: %2", "文件 %1：%2", "Fichier %1 : %2"}, {}},
        {{"Position „%1“, Datei %2", "Position \"%1\", file %2", kNotSet, "Position « %1 », fichier « %2 »"},
         {"%2 in de stands unquoted", "%2 in en stands unquoted"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.texts[0]);
        EXPECT_EQ(fillMarksQuotedAsTheirLanguage(c.texts), c.found);
    }
}

TEST(ChineseTexts, UseFullWidthPunctuationExceptTheParsedWeldedRebarCaption) {
    for (const LanguageText& t : textsOf(Language::Chinese)) {
        const std::u32string cps = codePoints(t.text);
        const size_t at = halfWidthInChinese(cps);
        if (t.id == rowId(kEdgeReinforcementWindow, "RB_AngeschweistBeVA", "0")) {
            // The report takes the steel grade from after the first half-width colon.
            EXPECT_NE(at, std::u32string::npos);
            EXPECT_EQ(cps[at], U':') << t.text;
            continue;
        }
        EXPECT_EQ(at, std::u32string::npos) << t.id << ": " << t.text;
    }
}

TEST(FrenchTexts, HaveABlankBeforeColonSemicolonExclamationAndQuestionMarks) {
    for (const LanguageText& t : textsOf(Language::French))
        EXPECT_EQ(missingFrenchBlank(codePoints(t.text)), std::u32string::npos) << t.id << ": " << t.text;
}

TEST(FrenchTexts, UseLowerCaseAfterADashInsideALabel) {
    for (const LanguageText& t : textsOf(Language::French))
        EXPECT_EQ(capitalAfterDash(codePoints(t.text)), std::u32string::npos) << t.id << ": " << t.text;
}

TEST(Typography, RuleChecksOnHandMadeTexts) {
    struct Case {
        const char* text;
        bool chineseFault, frenchBlankFault, dashFault;
    };
    const Case cases[] = {
        {"锚栓间距太小!", true, true, false},
        {"锚栓间距太小！", false, false, false},
        {"混凝土, 钢筋：", true, false, false},
        {"(CEN/TS 1992-4 第5章)", false, false, false},
        {"C1,1 值", false, false, false},
        {"VIRN 28/15; 38/17", false, true, false},
        {" Attention ! - La valeur C1,1 est hors agrément !", false, false, false},
        {" Traction - Rupture par cône de béton ", false, false, true},
        {" Traction - rupture par cône de béton ", false, false, false},
        {" Qorvane - VIRN ", false, false, false},
        {" - La distance au bord C1,1 est trop faible !", false, false, false},
        {"Rail d'ancrage:", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::u32string t = codePoints(c.text);
        EXPECT_EQ(halfWidthInChinese(t) != std::u32string::npos, c.chineseFault);
        EXPECT_EQ(missingFrenchBlank(t) != std::u32string::npos, c.frenchBlankFault);
        EXPECT_EQ(capitalAfterDash(t) != std::u32string::npos, c.dashFault);
    }
}

// The message refusing a bolt size names the profile with the channel panel's own term: the
// Chinese label's word itself, the French label's "profil" of the rail (not "profilé").
TEST(PanelTerms, TheBoltSizeRefusalNamesTheProfileAsTheChannelPanelDoes) {
    const std::vector<TextRow> rows = allRows();
    const auto row = [&](const char* id) {
        const auto r =
            std::find_if(rows.begin(), rows.end(), [&](const TextRow& t) { return rowId(t) == id; });
        EXPECT_NE(r, rows.end()) << id;
        return *r;
    };
    const TextRow message = row("TForm00_Haupt.msgNoBoltForProfile#0");
    const TextRow label = row("TForm02_SchieneSchraube.L_Schienenprofil#0");
    EXPECT_NE(std::string(message.zh).find(label.zh), std::string::npos) << message.zh;
    EXPECT_NE(std::string(message.fr).find(" profil de rail "), std::string::npos) << message.fr;
}
