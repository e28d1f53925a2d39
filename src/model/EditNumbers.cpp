/*
 * Rounds a magnitude as decimal digits and parses them back, passing non-finite values through
 * unchanged.
 */
#include "model/EditNumbers.h"

#include <charconv>
#include <cmath>
#include <string>

#include "platform/base/ShownDigits.h"

double EditShownValue(double value, int decimals, int precision) {
    if (!std::isfinite(value) || value == 0) return std::isfinite(value) ? 0.0 : value;
    const bool negative = std::signbit(value);
    const shown::Digits d = shown::Round(std::fabs(value), precision, decimals);
    // Returning here drops the sign, so no negative zero results.
    if (d.zero()) return 0.0;

    // The digits are read as an integer: 12.5, digits 125 with exponent 1, becomes 125e-1.
    const std::string text =
        d.digits + "e" + std::to_string(d.exponent + 1 - static_cast<int>(d.digits.size()));
    double shownValue = 0;
    std::from_chars(text.data(), text.data() + text.size(), shownValue);
    return negative ? -shownValue : shownValue;
}
