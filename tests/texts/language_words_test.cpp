// The list of words that belong to one language only finds a word of another language in a shown
// text, also beside Chinese characters, and leaves the international texts alone.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/LanguageWords.h"

namespace {

struct Case {
    const char* text;
    Language language;
    std::vector<std::string> foreign;
};

} // namespace

TEST(LanguageWords, FindsTheWordsOfAnotherLanguage) {
    const Case cases[] = {
        {"Charge Nr.", Language::French, {"Nr."}},
        {"荷载Nr.", Language::Chinese, {"Nr."}},                  // no blank between the scripts
        {"HS M8x30verzinkt 8.8", Language::French, {"verzinkt"}}, // glued to the length
        {"VIRN-CE 28-0150-2A-15- fv", Language::Chinese, {"fv"}},
        {"auto", Language::Chinese, {"auto"}},
        {"Ok", Language::Chinese, {"Ok"}},
        {"In cooperation with:", Language::Chinese, {"In cooperation with"}},
        {"截面 Coupe", Language::French, {"<CJK>"}},
        // no finding: the language's own words, international texts, words inside longer words
        {"auto", Language::French, {}},
        {"自动", Language::Chinese, {}},
        {"Nr.", Language::German, {}},
        {"OK", Language::Chinese, {}},
        {"VIRN-CE 28-0150-2A-15- 热镀锌", Language::Chinese, {}},
        {"autoroute", Language::Chinese, {}},
        {"Beton C20/25", Language::German, {}},
        {"Betonnage", Language::French, {}},
        {"EOTA TR 047, DIN EN 1992-4, 12 kN, 100 mm", Language::Chinese, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(language_words::foreignWords(c.text, c.language), c.foreign);
    }
}

// Chinese takes the full-width comma and colon: a half-width one set directly after a Chinese
// character is found (each place once); after Latin text, a number or a blank it is not, and the
// full-width marks are not.
TEST(LanguageWords, FindsHalfWidthMarksAfterChinese) {
    using V = std::vector<std::string>;
    const std::pair<const char*, V> cases[] = {
        {"开裂混凝土, 普通配筋混凝土", {"土,"}},           {"前视图: (受拉附加钢筋)", {"图:"}},
        {"   无,    c 2,1 -x 无, ", {"无,", "无,"}},       {"（无）,", {"）,"}}, // after a full-width bracket
        {"c = 60 mm, 无，前视图：f = 30 N/mm², 无 ,", {}}, {"C30/37; fck = 30 N/mm², fck,cube = 37", {}},
    };
    for (const auto& [text, found] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(language_words::halfWidthMarksAfterChinese(text), found);
    }
}

// No language sets a blank before a comma, and Chinese sets none after its full-width comma: each
// such place is found; a blank after a half-width comma, a comma inside a word and a full-width comma
// closed up on both sides are not.
TEST(LanguageWords, FindsBlanksBesideCommas) {
    using V = std::vector<std::string>;
    const std::pair<const char*, V> cases[] = {
        {"1 étrier Ø16 mm par patte d'ancrage , e", {" ,"}},
        {"每个锚栓， e", {"， "}},
        {"每个锚栓 ，e", {" ，"}},
        {"2 Bügel Ø12 mm pro Anker , e", {" ,"}},
        {" ， ", {" ，", "， "}},
        {"fck,cube = 37, fyk = 500 N/mm², per anchor, e", {}},
        {"每个锚栓，e", {}},
        {"", {}},
    };
    for (const auto& [text, found] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(language_words::blanksBesideCommas(text), found);
    }
}

// In a text that holds Chinese every comma between items is the full-width one, whatever stands
// before it: after a Latin bracket, a unit or a number, and at the text's end. A comma inside an
// index or a symbol (no blank after it) and the commas of a text without Chinese are not found.
TEST(LanguageWords, FindsHalfWidthCommasBetweenItemsOfChineseText) {
    using V = std::vector<std::string>;
    const std::pair<const char*, V> cases[] = {
        {" = 500 N/mm², 良好 (VB I), 边缘钢筋：Ø6 mm", {"²,", "),"}},
        {"槽道伸出长度 x = 25 mm,", {"m,"}},
        {"VIRN-ZO 28/15, l = 150mm, 2 个锚栓", {"5,", "m,"}},
        {"C30/37; fck,cube = 37 N/mm²，开裂混凝土", {}},
        {" = 500 N/mm², gut (VB I), Randstab : Ø6 mm", {}},
        {"c 1,1    无，", {}},
    };
    for (const auto& [text, found] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(language_words::halfWidthListingCommasInChinese(text), found);
    }
    // The mark that the older rule looks for, a half-width comma right after a Chinese character,
    // does not see the comma after the bracket.
    EXPECT_TRUE(language_words::halfWidthMarksAfterChinese("良好 (VB I), 边缘钢筋").empty());
}

// Two or more blanks between words are found: where a slot piece with its own blank meets a blank
// the line puts in ("1  Bügel", "Anker    gem. ETA", "Zulassung  ETA-19/9386"), in any script. The
// padding of the layout beside signs and brackets ("=   7.22 kN", "0.00  (1)", "flex  /"), blanks at
// a text's ends and single blanks are not.
TEST(LanguageWords, FindsDoubleBlanksBetweenWords) {
    using V = std::vector<std::string>;
    const std::pair<const char*, V> cases[] = {
        {"Randstab : Ø6 mm, 1  Bügel Ø6 mm  pro Anker", {"1  B", "m  p"}},
        {"2  Anker    gem. ETA 19/9386", {"2  A", "r    g"}},
        {"1 根箍筋 Ø6 mm  每个锚栓", {"m  每"}},
        {"最大利用率为  185.96 %", {"为  1"}},
        {"HS M8 x 0,  feuerverzinkt 8.8", {",  f"}},
        {"(Anchor  1)", {"r  1"}},
        {"=   7.22 kN", {}},
        {"0.00      (1)", {}},
        {"= M<sub>Rk,s,flex</sub>  /", {}},
        {"= VcbEd / VRd,s  = 0.77", {}},
        {"  Lagerware  ", {}},
        {"1 Bügel Ø6 mm pro Anker", {}},
    };
    for (const auto& [text, found] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(language_words::doubleBlanks(text), found);
    }
}
