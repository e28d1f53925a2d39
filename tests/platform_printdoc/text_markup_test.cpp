#include <gtest/gtest.h>

#include "platform/printdoc/TextMarkup.h"
#include "platform/printdoc/TextMeasurer.h"

using namespace printdoc;

namespace {

// Runs written as "prefix text": '_' subscript, '^' superscript, '*' bold; runs joined by '|',
// lines by " / ".
std::string describe(const std::vector<TextLine>& lines) {
    std::string out;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i) out += " / ";
        for (size_t k = 0; k < lines[i].size(); ++k) {
            const TextRun& run = lines[i][k];
            if (k) out += "|";
            if (run.bold) out += "*";
            if (run.script == Script::Sub) out += "_";
            if (run.script == Script::Super) out += "^";
            out += run.text;
        }
    }
    return out;
}

struct MarkupCase {
    const char* input;
    const char* expected;
};

TEST(TextMarkup, TagFormsAndLiterals) {
    const std::vector<MarkupCase> cases = {
        {"plain text", "plain text"},
        {"", ""},
        {"N<sub>Ed</sub>", "N|_Ed"},
        {"N<sub>Ed</sub> [kN]", "N|_Ed| [kN]"},
        {"c<sup>2</sup>", "c|^2"},
        {"<SUB>x</SUB>y", "_x|y"},
        // Nested superscript with a subscript inside: the inner tag switches, any closing tag ends it.
        {"N<sup>a<sub>Ed</sub></sup> [kN]", "N|^a|_Ed| [kN]"},
        // Crossed tags.
        {"a<sup>b<sub>c</sup>d</sub>e", "a|^b|_c|de"},
        // Unclosed tag runs to the end of the text.
        {"V<sub>Rk,c", "V|_Rk,c"},
        // Closing tags with blanks, as some texts carry them.
        {"V <sub> x </ sub> takes", "V |_ x | takes"},
        {"a<sub>b< /sub >c", "a|_b|c"},
        // A closing tag without an opening one changes nothing but the level.
        {"x</sup>y", "xy"},
        // Bold, and its end returning to the baseline.
        {"<b>OK</b> done", "*OK| done"},
        {"<b>N<sub>Rd</sub></b>", "*N|*_Rd"},
        {"<b>a<sub>b</b>c", "*a|*_b|c"},
        // Brackets and braces print as they are; no expression is evaluated.
        {"[x] {y} [PAGE#]", "[x] {y} [PAGE#]"},
        // Comparisons and unknown tags are literal.
        {"a < b", "a < b"},
        {"x<5 and y>3", "x<5 and y>3"},
        {"<= <i>i</i> <>", "<= <i>i</i> <>"},
        {"<sub", "<sub"},
        {"<", "<"},
        // Line feeds.
        {"one\ntwo", "one / two"},
        {"one\r\ntwo\n", "one / two / "},
        {"a<sub>b\nc</sub>d", "a|_b / _c|d"},
        // Non-ASCII text is kept byte for byte.
        {"Größe ≤ 5 中文", "Größe ≤ 5 中文"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(describe(parseMarkup(c.input)), c.expected);
    }
}

TEST(TextMarkup, MarkupOffKeepsTagsButBreaksLines) {
    EXPECT_EQ(describe(parseMarkup("N<sub>Ed</sub>\nx", false)), "N<sub>Ed</sub> / x");
}

TEST(TextMarkup, StateStartsAfreshForEveryText) {
    EXPECT_EQ(describe(parseMarkup("<b>a<sup>b")), "*a|*^b");
    EXPECT_EQ(describe(parseMarkup("c")), "c");
}

TEST(TextMarkup, PlainTextJoinsRunsAndLines) {
    EXPECT_EQ(plainText(parseMarkup("N<sup>a<sub>Ed</sub></sup>\n[x]")), "Na"
                                                                         "Ed\n[x]");
}

TEST(TextMarkup, PageFields) {
    EXPECT_EQ(substitutePageFields("[PAGE#] / [TOTALPAGES#]", 2, 7), "2 / 7");
    EXPECT_EQ(substitutePageFields("[PAGE] [x] [PAGE#][PAGE#]", 3, 4), "[PAGE] [x] 33");
}

TEST(SymbolFont, CodesMapToUnicode) {
    const std::vector<MarkupCase> cases = {
        {"D", "Δ"},
        {"a", "α"},
        {"b", "β"},
        {"g", "γ"},
        {"h", "η"},
        {"p", "π"},
        {"y", "ψ"},
        {"m", "μ"},
        {"s", "σ"},
        {"t", "τ"},
        {"f", "φ"},
        {"W", "Ω"},
        {"S", "Σ"},
        // 163 (less-or-equal) as the character U+00A3 and as the raw 8-bit byte.
        {" \u00A3", " ≤"},
        {" \xA3", " ≤"},
        {"\u00B3", "≥"},
        {"\u00B9", "≠"},
        {"\u00B1", "±"},
        {"\u00B4", "×"},
        {"\u00A5", "∞"},
        {"\u00D6", "√"},
        {"\u00B0", "°"},
        // The private-use form of the same codes.
        {"\uF044\uF061", "Δα"},
        // Digits and punctuation stay; characters beyond the 8-bit range stay.
        {"1+2=3", "1+2=3"},
        {"-", "−"},
        {"中", "中"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(symbolToUnicode(c.input), c.expected);
    }
}

TEST(SymbolFont, FontNameIsRecognisedWithoutCase) {
    EXPECT_TRUE(isSymbolFont("Symbol"));
    EXPECT_TRUE(isSymbolFont("SYMBOL"));
    EXPECT_FALSE(isSymbolFont("Arial"));
    EXPECT_FALSE(isSymbolFont("Symbols"));
}

TEST(FixedPitchTextMeasurer, DerivedByHand) {
    FixedPitchTextMeasurer m;
    // 10 characters at size 9: pixel size 12, width 10 × 6 = 60, height 12.
    TextExtent e = m.measure("Arial", 9, false, "Vyd1=2.00k");
    EXPECT_DOUBLE_EQ(e.width, 60);
    EXPECT_DOUBLE_EQ(e.height, 12);
    // "ΔNEk=" is 5 characters (Δ is two bytes): size 6 -> pixel size 8, width 5 × 4 = 20.
    e = m.measure("Arial", 6, true, "ΔNEk=");
    EXPECT_DOUBLE_EQ(e.width, 20);
    EXPECT_DOUBLE_EQ(e.height, 8);
}

} // namespace
