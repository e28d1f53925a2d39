// The list of words that belong to one language only finds a word of another language in a shown
// text, also beside Chinese characters, and leaves the international texts alone.
#include <gtest/gtest.h>

#include <string>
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
