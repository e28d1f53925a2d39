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
