// A name or value a message quotes keeps at most its first 40 characters (not bytes: a cut never
// splits a character) and marks the cut with "…".

#include <gtest/gtest.h>

#include <string>

#include "platform/ui/ShownText.h"

namespace {

std::string times(int n, const std::string& character) {
    std::string out;
    for (int i = 0; i < n; ++i)
        out += character;
    return out;
}

TEST(ShownText, KeepsFortyCharactersAndMarksTheCut) {
    const struct {
        std::string text, shown;
    } cases[] = {
        {"", ""},
        {"1-2", "1-2"},
        {times(40, "7"), times(40, "7")},
        {times(41, "7"), times(40, "7") + "…"},
        {times(100, "1-"), times(20, "1-") + "…"},
        // two- and three-byte characters count as one
        {times(40, "ü"), times(40, "ü")},
        {times(41, "ü"), times(40, "ü") + "…"},
        {times(40, "槽"), times(40, "槽")},
        {times(39, "a") + "槽道", times(39, "a") + "槽…"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ui::shownText(c.text), c.shown) << c.text;
}

} // namespace
