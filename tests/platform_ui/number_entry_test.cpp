/*
 * Checks the way of a typed number from key press to stored value. Key filters drop characters
 * that cannot belong to a number, the normaliser brings the text to the current decimal separator,
 * and a strict conversion reads it or throws. The fixed format writes a value back with a limited
 * number of digits. The commit functions cover the whole way: from an edit, a stored value and two
 * limits they return the value to store and rewrite the edit to show it.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "platform/ui/Form.h"
#include "platform/ui/NumberEntry.h"
#include "platform/ui/ScriptedHost.h"

using namespace ui;

namespace {

// Supplies what an edit needs to exist. The NumberText tests do without it, because they call
// plain functions on strings and numbers.
class NumberEntry : public ::testing::Test {
protected:
    ScriptedHost host;
    UiContext ui{host};
    Form form{ui, "Form_Demo"};
};

using KeyFilter = void (*)(Control&, char32_t&);

// One key typed into a prepared edit. The filter is a plain function, and the text after the key
// shows whether it was let through.
struct KeyCase {
    std::string name;
    KeyFilter filter;
    std::string text;
    int selStart;
    int selLength;
    char32_t key;
    std::string expected;
};

} // namespace

TEST_F(NumberEntry, KeyFilters) {
    const KeyFilter dec = decimalKeyFilter;
    const KeyFilter whole = wholeNumberKeyFilter;
    // A sign needs an edit that is empty or whose text is wholly selected: "-" into "5" is dropped
    // at either end, but over the selected 5 it replaces it. Point and comma count as the same
    // separator, so 3.5 takes no comma. The whole-number filter drops signs and separators
    // altogether.
    const KeyCase cases[] = {
        {"sign into an empty edit", dec, "", 0, 0, U'-', "-"},
        {"plus into an empty edit", dec, "", 0, 0, U'+', "+"},
        {"sign into 5", dec, "5", 1, 0, U'-', "5"},
        {"sign at the start of 5", dec, "5", 0, 0, U'-', "5"},
        {"sign over the selected 5 replaces it", dec, "5", 0, 1, U'-', "-"},
        {"comma into 3.5", dec, "3.5", 3, 0, U',', "3.5"},
        {"point into 3,5", dec, "3,5", 3, 0, U'.', "3,5"},
        {"comma into 35", dec, "35", 1, 0, U',', "3,5"},
        {"point into 35", dec, "35", 2, 0, U'.', "35."},
        {"second point", dec, "3.", 2, 0, U'.', "3."},
        {"point over a selection ends up once", dec, "3.5", 2, 1, U'.', "3.."},
        {"digit", dec, "3.5", 3, 0, U'7', "3.57"},
        {"digit over a selection", dec, "3.5", 0, 3, U'7', "7"},
        {"backspace", dec, "3.5", 3, 0, U'\b', "3."},
        {"letter", dec, "3", 1, 0, U'a', "3"},
        {"exponent letter", dec, "3", 1, 0, U'e', "3"},
        {"return", dec, "3", 1, 0, U'\r', "3"},
        {"paste shortcut", dec, "3", 1, 0, U'\x16', "3"},
        {"blank", dec, "3", 1, 0, U' ', "3"},
        {"whole: digit", whole, "12", 2, 0, U'5', "125"},
        {"whole: backspace", whole, "12", 2, 0, U'\b', "1"},
        {"whole: point", whole, "12", 2, 0, U'.', "12"},
        {"whole: comma", whole, "12", 2, 0, U',', "12"},
        {"whole: minus into empty", whole, "", 0, 0, U'-', ""},
        {"whole: plus", whole, "", 0, 0, U'+', ""},
        {"whole: letter", whole, "1", 1, 0, U'x', "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Edit edit(ui, "E_Num", &form);
        // The filter sits directly in the key press event, so the cases run through the edit's own
        // typing and cover caret and selection as well.
        edit.OnKeyPress = c.filter;
        edit.setText(c.text);
        edit.setSelection(c.selStart, c.selLength);
        edit.typeChar(c.key);
        EXPECT_EQ(edit.text(), c.expected);
    }
}

TEST(NumberText, KeyVerdicts) {
    // The bare decision without an edit: a sign is accepted for empty text, a separator if the
    // text holds neither point nor comma, a digit also after a separator.
    EXPECT_TRUE(numericKeyAccepted(U'-', ""));
    EXPECT_FALSE(numericKeyAccepted(U'+', "0"));
    EXPECT_FALSE(numericKeyAccepted(U'.', "1,2"));
    EXPECT_FALSE(numericKeyAccepted(U',', "1.2"));
    EXPECT_TRUE(numericKeyAccepted(U',', "12"));
    EXPECT_TRUE(numericKeyAccepted(U'7', "1.2"));
}

TEST(NumberText, Normaliser) {
    struct Case {
        std::string in;
        char sep;
        std::string out;
    };
    // Either separator becomes the requested one, and a number that starts with it gets a 0 in
    // front, behind the sign if there is one: "-,5" with a point gives "-0.5". The text is not
    // validated here; a lone "-" passes unchanged.
    const Case cases[] = {
        {"2.5", ',', "2,5"},  {"2,5", '.', "2.5"},  {",5", ',', "0,5"},   {",5", '.', "0.5"},
        {".5", '.', "0.5"},   {"-.5", '.', "-0.5"}, {"+.5", '.', "+0.5"}, {"+.5", ',', "+0,5"},
        {"-,5", '.', "-0.5"}, {"12", '.', "12"},    {"", '.', ""},        {"-", ',', "-"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in + " with " + c.sep);
        EXPECT_EQ(normaliseNumericText(c.in, c.sep), c.out);
    }
}

TEST(NumberText, ConversionIsStrict) {
    // The conversion accepts just the separator it is given, so text typed with the other one has
    // to be normalised first. "2,5" read directly with a point is among the failures below.
    EXPECT_DOUBLE_EQ(textToFloat(normaliseNumericText("2.5", ','), ','), 2.5); // German locale
    EXPECT_DOUBLE_EQ(textToFloat(normaliseNumericText("2,5", '.'), '.'), 2.5); // English locale
    EXPECT_DOUBLE_EQ(textToFloat("+0.5", '.'), 0.5);
    EXPECT_DOUBLE_EQ(textToFloat(" -12 ", '.'), -12.0);
    // The range is that of a float although the result is compared as a double: 1e308 fits a
    // double and is still refused, as is 3.5e38, just above the largest float of about 3.4028e38.
    // Spelled-out infinities and NaN are refused as well.
    for (const char* bad : {"", "-", "+", "1-2", "3..", "2,5", "abc", "+-1", "1e999", "1e308", "-1e308",
                            "3.5e38", "inf", "nan"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(textToFloat(bad, '.'), ConversionError);
    }
    // the largest floats and the texts the fixed format writes for them read back
    EXPECT_DOUBLE_EQ(textToFloat("3.4e38", '.'), 3.4e38);
    for (float big : {3.4e38f, -3.4e38f, 2147483648.0f, 1e38f}) {
        // These numbers have more than six digits before the point, so they are written in
        // exponent form, and the conversion must accept that form.
        const std::string shown = formatFixed(big, 6, 0, '.');
        SCOPED_TRACE(shown);
        // Compares the ratio, since six digits lose much in absolute terms: 2147483648 is shown as
        // 2.14748E+9, which is 3648 less but under 2 parts in a million.
        EXPECT_NEAR(textToFloat(shown, '.') / big, 1.0, 1e-5);
    }
    EXPECT_EQ(textToInt("42"), 42);
    // A fraction is an error and is not cut down to 4.
    EXPECT_THROW(textToInt("4.2"), ConversionError);
    EXPECT_THROW(textToInt(""), ConversionError);
}

TEST(NumberText, FixedFormat) {
    struct Case {
        double value;
        // Precision limits the significant digits, decimals the places after the point. Rounding
        // happens once, at whichever of the two limits is reached first.
        int precision;
        int decimals;
        std::string expected;
        const char* why;
    };
    // With five digits and two decimals, 12.345678 stops at the second decimal and gives 12.35,
    // while 1234.5678 stops at the fifth digit and gives 1234.6, padded to 1234.60. If the rounded
    // number needs more digits before the point than the precision allows, it is written in
    // exponent form without trailing zeros.
    const Case cases[] = {
        {0.5, 6, 0, "1", "half away from zero"},
        {-0.5, 6, 0, "-1", "half away from zero, negative"},
        {1.5, 6, 0, "2", ""},
        {2.5, 6, 0, "3", "not to even"},
        {0.125, 6, 2, "0.13", "0.125 is exact in binary: a true half"},
        {-0.125, 6, 2, "-0.13", ""},
        {2.675f, 6, 2, "2.67", "float 2.67499995..: rounded once at the second decimal, not a half"},
        {0.95, 6, 1, "0.9", "0.9499999999999999556: rounded once at the first decimal"},
        {0.005, 6, 2, "0.01", "the half carries into a new leading digit"},
        {0.0049, 6, 2, "0.00", ""},
        {1234.5678, 6, 2, "1234.57", "6 digits: 1234.57"},
        {1234.5678, 6, 0, "1235", ""},
        {123456.4, 6, 1, "123456.0", "6 digits before the point still fit"},
        {999999.5, 6, 0, "1E+6", "rounds to 7 digits before the point: exponent form"},
        {1234567.0, 6, 1, "1.23457E+6", "7 digits before the point"},
        {-1234567.0, 6, 1, "-1.23457E+6", ""},
        // Five digits and two decimals, rounded once: the decimals come first below 1000.
        {55.384615, 5, 2, "55.38", "four digits kept: 55.38|46"},
        {12.345678, 5, 2, "12.35", "four digits kept: 12.34|5678"},
        {1234.5678, 5, 2, "1234.60", "five digits kept: 1234.5|678 -> 1234.6"},
        {0.125, 5, 2, "0.13", "two digits kept, an exact half away from zero"},
        {12.3449999, 5, 2, "12.34", "not 12.345 first and then 12.35"},
        {12.4996, 5, 0, "12", "not 12.500 first and then 13"},
        {99999.996, 5, 2, "1E+5", "five digits carry to six before the point"},
        {123456.0, 5, 2, "1.2346E+5", "six digits before the point"},
        {12.34567, 5, 3, "12.346", "5 digits: 12.346"},
        {9.9996, 5, 3, "10.000", "5 digits keep 9.9996, 3 decimals carry"},
        {-0.001, 6, 2, "0.00", "no minus sign on zero"},
        {0.0, 6, 2, "0.00", ""},
        {1e-7, 6, 0, "0", ""},
        {250.0, 6, 0, "250", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.value << " p" << c.precision << " d" << c.decimals << " " << c.why);
        EXPECT_EQ(formatFixed(c.value, c.precision, c.decimals, '.'), c.expected);
    }
    EXPECT_EQ(formatFixed(12.5, 6, 2, ','), "12,50");
    // The separator applies to the exponent form too, so the text can be read back under the same
    // setting.
    EXPECT_EQ(formatFixed(1234567.0, 6, 1, ','), "1,23457E+6");
}

TEST_F(NumberEntry, CommitRestoresReadsLimitsAndWritesBack) {
    struct Case {
        std::string name;
        char sep;
        std::string text;
        double expected;
        std::string shown;
    };
    // stored value 12.5, limits 10 .. 100, two decimals
    const Case cases[] = {
        {"empty edit shows the stored value", '.', "", 12.5, "12.50"},
        // a typed value is taken as shown (and as the project file stores it)
        {"in range", '.', "20.125", 20.13, "20.13"},
        // 20.12|4996: rounded once at the second decimal; 20.1250 at six digits would give 20.13
        {"on a rounding edge", '.', "20.124996", 20.12, "20.12"},
        {"comma under an English locale", '.', "20,5", 20.5, "20.50"},
        {"point under a German locale", ',', "20.5", 20.5, "20,50"},
        {"leading separator", '.', ".5e2", 50.0, "50.00"},
        {"below the lower bound", '.', "-3", 10.0, "10.00"},
        {"above the upper bound", ',', "1000", 100.0, "100,00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the commit, which uses it both to read the text and to write the result.
        ui.setDecimalSeparator(c.sep);
        Edit edit(ui, "E_Value", &form);
        edit.setText(c.text);
        // The braces hold decimals first and digits second, the reverse of formatFixed's order.
        // Typing 20.125 returns 20.13, the number shown, so the edit and the stored value agree;
        // -3 and 1000 end at the limits 10 and 100.
        EXPECT_DOUBLE_EQ(commitDecimalEdit(edit, {2, 6}, 12.5, 10.0, 100.0), c.expected);
        EXPECT_EQ(edit.text(), c.shown);
    }
    // an empty edit stores the stored value unchanged, though it shows it rounded
    Edit edit(ui, "E_Value", &form);
    // The last case of the loop left the comma set; without this the edit would show "12,35".
    ui.setDecimalSeparator('.');
    // Leaving an edit empty must not change the data: rounding the stored value here would lose
    // its third decimal merely because the user passed through the edit.
    EXPECT_DOUBLE_EQ(commitDecimalEdit(edit, {2, 6}, 12.345, 10.0, 100.0), 12.345);
    EXPECT_EQ(edit.text(), "12.35");
}

// Signs and separators alone (all the key filters let through short of a number) read as an empty
// edit: the stored value comes back without a box. Pasted text that is no number is told, in the
// program's words once it gave them, and the edit shows the stored value again.
TEST_F(NumberEntry, UnreadableTextShowsTheErrorAndRestoresTheStoredValue) {
    Edit edit(ui, "E_Value", &form);
    for (const char* alone : {"-", "+", ",", "-.", " "}) {
        SCOPED_TRACE(alone);
        host.exceptions.clear();
        edit.setText(alone);
        EXPECT_DOUBLE_EQ(commitDecimalEdit(edit, {1, 6}, 1.0, 0.0, 10.0), 1.0);
        EXPECT_EQ(edit.text(), "1.0");
        // Set again because the first commit has already replaced the text with "1.0".
        edit.setText(alone);
        EXPECT_EQ(commitWholeNumberEdit(edit, 240, 50, 2000), 240);
        EXPECT_EQ(edit.text(), "240");
        // The message is evaluated just when the check fails, and then the list is not empty, so
        // front is valid.
        EXPECT_TRUE(host.exceptions.empty()) << host.exceptions.front();
    }
    struct Case {
        const char* words; // the program's text, "" before it gave one
        const char* told;
    };
    // The first case expects at least the offending text in the message. The second supplies the
    // program's words, in which %1 is replaced by that text.
    for (const Case& c :
         {Case{"", "5-3"}, Case{" \"%1\" is not a valid number!", " \"5-3\" is not a valid number!"}}) {
        SCOPED_TRACE(c.words);
        host.setNotANumberText(c.words);
        host.exceptions.clear();
        edit.setText("5-3");
        EXPECT_DOUBLE_EQ(commitDecimalEdit(edit, {1, 6}, 1.0, 0.0, 10.0), 1.0);
        EXPECT_EQ(edit.text(), "1.0");
        // Ends the test if nothing was told, because the next check reads the first entry.
        ASSERT_EQ(host.exceptions.size(), 1u);
        EXPECT_NE(host.exceptions[0].find(c.told), std::string::npos) << host.exceptions[0];
        // Cleared so that the count below belongs to the whole-number commit alone.
        host.exceptions.clear();
        edit.setText("2O0"); // letter O for a zero
        EXPECT_EQ(commitWholeNumberEdit(edit, 240, 50, 2000), 240);
        EXPECT_EQ(edit.text(), "240");
        EXPECT_EQ(host.exceptions.size(), 1u);
    }
    host.setNotANumberText("");
}

// A whole-number edit shows its number in six digits (a larger one in exponent form, which it
// cannot read back): a number beyond them takes the limit, also one beyond every integer.
TEST_F(NumberEntry, WholeNumberCommitHoldsSixDigits) {
    struct Case {
        const char* typed;
        int lower, upper;
        int stored; // and shown
    };
    // The upper limit in effect is the smaller of the given one and 999999: 1000000 becomes 999999
    // even with INT_MAX, and 99999999999, too large for an int, becomes 2000 when that is the
    // limit. Leading zeros and blanks do not count as digits, so the padded 12 is read as 12 and
    // raised to the lower limit 50.
    const Case cases[] = {
        {"999999", INT_MIN, INT_MAX, 999999},      {"1000000", INT_MIN, INT_MAX, 999999},
        {"99999999999", INT_MIN, INT_MAX, 999999}, {"99999999999", 50, 2000, 2000},
        {" 00000000000000000012 ", 50, 2000, 50},  {"+1000000", 0, INT_MAX, 999999},
    };
    Edit edit(ui, "E_Value", &form);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        host.exceptions.clear();
        edit.setText(c.typed);
        EXPECT_EQ(commitWholeNumberEdit(edit, 240, c.lower, c.upper), c.stored);
        EXPECT_EQ(edit.text(), std::to_string(c.stored));
        // A number that is too large is still a number, so it is limited silently and no error is
        // told.
        EXPECT_TRUE(host.exceptions.empty()) << host.exceptions.front();
    }
}

TEST_F(NumberEntry, WholeNumberCommit) {
    Edit edit(ui, "E_Dicke", &form);
    // The edit has had no text yet, so the stored 200 is returned and shown.
    EXPECT_EQ(commitWholeNumberEdit(edit, 200, 50, 2000), 200);
    EXPECT_EQ(edit.text(), "200");
    edit.setText("20");
    // 20 lies below the limit of 50. The limit is returned and also written into the edit, so the
    // user sees what was stored.
    EXPECT_EQ(commitWholeNumberEdit(edit, 200, 50, 2000), 50);
    EXPECT_EQ(edit.text(), "50");
}
