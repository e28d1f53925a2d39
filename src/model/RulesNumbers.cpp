/*
 * Turns numbers into the text of the edits and reads typed text back, keeping no state between
 * calls.
 */
#include "model/RulesNumbers.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace {

constexpr int kSignificantDigits = 6;

double RoundHalfAway(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

} // namespace

std::string FormatFixed(double value, int decimals) {
    char buffer[64];
    if (value != 0 && std::isfinite(value)) {
        const int magnitude = static_cast<int>(std::floor(std::log10(std::fabs(value))));
        // Seven digits before the point no longer fit: 1234567 becomes 1.23457E+06, while 999999
        // stays in fixed notation.
        if (magnitude >= kSignificantDigits) {
            std::snprintf(buffer, sizeof buffer, "%.*E", kSignificantDigits - 1, value);
            return buffer;
        }
        // This first rounding can change the second: 2.4999996 becomes 2.5 here and then 3 with no
        // decimals, where rounding once would give 2.
        value = RoundHalfAway(value, kSignificantDigits - 1 - magnitude);
    }
    value = RoundHalfAway(value, decimals);
    if (value == 0) value = 0; // no "-0"
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return buffer;
}

float ReadNumber(const std::string& text) {
    std::string normalised = text;
    for (char& ch : normalised)
        if (ch == ',') ch = '.';
    const char* begin = normalised.c_str();
    char* end = nullptr;
    const double value = std::strtod(begin, &end);
    while (end != nullptr && *end == ' ')
        ++end;
    // Only spaces may follow the number, so "12 mm" throws.
    if (end == begin || *end != '\0') throw std::invalid_argument("'" + text + "' is not a valid number");
    return static_cast<float>(value);
}
