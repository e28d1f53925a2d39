#include "platform/ui/NumberEntry.h"

#include "platform/base/ShownDigits.h"
#include "platform/ui/Host.h"
#include "platform/ui/ShownText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace ui {

namespace {

bool isDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

std::string trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    const auto last = s.find_last_not_of(" \t");
    return s.substr(first, last - first + 1);
}

} // namespace

bool numericKeyAccepted(char32_t key, const std::string& text) {
    const bool hasSeparator = text.find_first_of(".,") != std::string::npos;
    switch (key) {
    case U'+':
    case U'-':
        return text.empty();
    case U'.':
    case U',':
        return !hasSeparator;
    default:
        return true;
    }
}

std::string normaliseNumericText(std::string text, char decimalSeparator) {
    auto isSep = [](char c) { return c == '.' || c == ','; };
    if (!text.empty() && isSep(text[0])) text.insert(0, "0");
    if (text.size() >= 2 && isSep(text[1]) && (text[0] == '+' || text[0] == '-')) text.insert(1, "0");
    const char other = decimalSeparator == ',' ? '.' : ',';
    std::replace(text.begin(), text.end(), other, decimalSeparator);
    return text;
}

double textToFloat(const std::string& text, char decimalSeparator) {
    std::string t = trimmed(text);
    const std::string original = t;
    // only the locale's separator is a decimal separator here; the other one is an error
    const char other = decimalSeparator == ',' ? '.' : ',';
    if (t.find(other) != std::string::npos) throw ConversionError("'" + original + "' is not a valid number");
    std::replace(t.begin(), t.end(), decimalSeparator, '.');
    if (!t.empty() && t[0] == '+') {
        t.erase(0, 1);
        if (!t.empty() && (t[0] == '-' || t[0] == '+')) t.clear();
    }
    if (t.empty() || (t[0] == '-' && t.size() > 1 && (t[1] == '+' || t[1] == '-')))
        throw ConversionError("'" + original + "' is not a valid number");
    double value = 0;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    // every number ends in a float member: a value that is infinite as a float is no number
    if (ec != std::errc() || end != t.data() + t.size() || !std::isfinite(static_cast<float>(value)))
        throw ConversionError("'" + original + "' is not a valid number");
    return value;
}

int textToInt(const std::string& text) {
    std::string t = trimmed(text);
    const std::string original = t;
    if (!t.empty() && t[0] == '+') {
        t.erase(0, 1);
        if (!t.empty() && (t[0] == '-' || t[0] == '+')) t.clear();
    }
    int value = 0;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    if (t.empty() || ec != std::errc() || end != t.data() + t.size())
        throw ConversionError("'" + original + "' is not a valid integer");
    return value;
}

std::string formatFixed(double value, int precision, int decimals, char decimalSeparator) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    precision = std::clamp(precision, 1, 18);
    decimals = std::clamp(decimals, 0, 18);
    const bool negative = std::signbit(value);
    const shown::Digits rounded = shown::Round(std::fabs(value), precision, decimals);
    const std::string& digits = rounded.digits;
    const int exponent = rounded.exponent;

    if (rounded.exponentForm) {
        std::string mantissa = digits.substr(0, 1);
        std::string rest = digits.substr(1);
        while (!rest.empty() && rest.back() == '0')
            rest.pop_back();
        if (!rest.empty()) mantissa += decimalSeparator + rest;
        return (negative ? "-" : "") + mantissa + "E+" + std::to_string(exponent);
    }

    // digits stand for 0.ddd * 10^(exponent + 1), rounded to `decimals` decimals
    const bool zeroAfter = digits.find_first_not_of('0') == std::string::npos;
    const std::string sign = negative && !zeroAfter ? "-" : "";

    // lay the digits out around the decimal point
    const int intDigits = zeroAfter ? 1 : exponent + 1;
    std::string intPart;
    std::string fracPart;
    if (zeroAfter) {
        intPart = "0";
    } else if (intDigits <= 0) {
        intPart = "0";
        fracPart = std::string(static_cast<std::size_t>(-intDigits), '0') + digits;
    } else {
        std::string d = digits;
        if (static_cast<int>(d.size()) < intDigits)
            d.append(static_cast<std::size_t>(intDigits) - d.size(), '0');
        intPart = d.substr(0, static_cast<std::size_t>(intDigits));
        fracPart = d.substr(static_cast<std::size_t>(intDigits));
    }
    if (static_cast<int>(fracPart.size()) < decimals)
        fracPart.append(static_cast<std::size_t>(decimals) - fracPart.size(), '0');
    fracPart.resize(static_cast<std::size_t>(decimals));
    return sign + intPart + (decimals > 0 ? std::string(1, decimalSeparator) + fracPart : std::string());
}

double asFormattedFixed(double value, int precision, int decimals) {
    try {
        return textToFloat(formatFixed(value, precision, decimals, '.'), '.');
    } catch (const ConversionError&) {
        return value;
    }
}

void decimalKeyFilter(Control& sender, char32_t& key) {
    if (isDigit(key) || key == keyBackspace) return;
    if (key != U'+' && key != U'-' && key != U'.' && key != U',') {
        key = 0;
        return;
    }
    auto* edit = dynamic_cast<Edit*>(&sender);
    if (!edit) {
        key = 0;
        return;
    }
    if (edit->selLength() > 0) edit->setSelText(toUtf8(key));
    if (!numericKeyAccepted(key, edit->text())) key = 0;
}

void wholeNumberKeyFilter(Control&, char32_t& key) {
    if (!isDigit(key) && key != keyBackspace) key = 0;
}

void wireNumberEdit(Edit& edit, NotifyEvent onExit, bool decimal) {
    edit.OnExit = std::move(onExit);
    edit.OnKeyPress = decimal ? KeyPressEvent(decimalKeyFilter) : KeyPressEvent(wholeNumberKeyFilter);
    edit.OnClick = [&edit](Control&) {
        edit.setFocus();
        edit.selectAll();
    };
}

bool holdsNoNumber(const std::string& text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return c == '+' || c == '-' || c == '.' || c == ',' || c == ' '; });
}

namespace {

// An unreadable text (a paste past the key filter) told in the interface language where the
// program gave its words.
void tellNotANumber(Edit& edit, const std::string& text, const ConversionError& e) {
    std::string message = edit.host().notANumberText();
    if (message.empty()) {
        edit.host().showException(e.what());
        return;
    }
    if (const auto at = message.find("%1"); at != std::string::npos) message.replace(at, 2, shownText(text));
    edit.host().showException(message);
}

} // namespace

namespace {
// the digits a stored number keeps before its decimals
constexpr int kStoredDigits = 15;
} // namespace

double commitDecimalEdit(Edit& edit, const NumericEdit& format, double stored, double lower, double upper) {
    const char sep = edit.ui().decimalSeparator();
    // an empty edit gets the stored value back, unchanged (not the rounded text of it); so does an
    // unreadable one, after the box that tells it
    double value = stored;
    bool typed = false;
    if (!holdsNoNumber(edit.text())) {
        try {
            value = textToFloat(normaliseNumericText(edit.text(), sep), sep);
            typed = true;
        } catch (const ConversionError& e) {
            tellNotANumber(edit, edit.text(), e);
        }
    }
    if (value < lower) value = lower;
    if (value > upper) value = upper;
    // a typed value is taken at the edit's decimals, as the project file stores it: 1.23 in an edit
    // of one decimal is designed, shown and stored as 1.2 (a count shown in exponent form keeps its
    // digits: the decimals round, the significant digits of the text do not)
    if (typed) value = asFormattedFixed(value, kStoredDigits, format.decimals);
    edit.setText(formatFixed(value, format.precision, format.decimals, sep));
    return value;
}

int commitWholeNumberEdit(Edit& edit, int stored, int lower, int upper) {
    lower = std::max(lower, -kLargestWholeNumber);
    upper = std::min(upper, kLargestWholeNumber);
    int value = stored;
    if (const std::string t = trimmed(edit.text()); !holdsNoNumber(t)) {
        if (std::all_of(t.begin(), t.end(), [](char c) { return isDigit(static_cast<unsigned char>(c)); })) {
            // digits only (what the key filter lets through): beyond an integer is beyond the limit
            int read = 0;
            const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), read);
            value = ec == std::errc::result_out_of_range ? upper : read;
        } else {
            try {
                value = textToInt(t);
            } catch (const ConversionError& e) {
                tellNotANumber(edit, t, e);
            }
        }
    }
    if (value < lower) value = lower;
    if (value > upper) value = upper;
    edit.setText(std::to_string(value));
    return value;
}

std::string formatGeneral(float value, char decimalSeparator) {
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    std::string text = error == std::errc() ? std::string(buffer, end) : std::string("0");
    if (text == "-0") text = "0";
    for (char& c : text)
        if (c == '.') c = decimalSeparator;
    return text;
}

} // namespace ui
