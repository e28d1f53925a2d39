#pragma once

// The decimal digits a number edit shows for a value, shared by the edits, which write them as
// text, and by the rules that must go on with the value an edit shows.

#include <string>

namespace shown {

// A value's digits after the rounding of an edit: value = 0.digits * 10^(exponent + 1).
struct Digits {
    std::string digits; // "0" when the value shows as zero
    int exponent = 0;
    // More digits before the decimal point than the edit's precision: the edit shows the digits
    // with an exponent, and no decimals were rounded.
    bool exponentForm = false;

    bool zero() const { return digits.find_first_not_of('0') == std::string::npos; }
};

// The digits of a magnitude (>= 0, finite) rounded once, to at most `precision` significant digits
// (1..18) and at most `decimals` decimals (0..18): at the precision's last digit or the last decimal,
// whichever comes first (in exponent form the decimals do not count). The rounding takes halves away
// from zero, on the value's exact decimal digits.
Digits Round(double magnitude, int precision, int decimals);

} // namespace shown
