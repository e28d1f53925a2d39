#include "platform/base/ShownDigits.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

namespace shown {

namespace {

// Adds one unit at the last position of a digit string; returns true when it carried out
// of the first digit ("999" -> "000" with a carry).
bool incrementDigits(std::string& digits) {
    for (auto i = digits.size(); i-- > 0;) {
        if (digits[i] == '9') {
            digits[i] = '0';
        } else {
            ++digits[i];
            return false;
        }
    }
    return true;
}

// Keeps `keep` leading digits, rounding the first dropped digit's half away from zero.
void roundAt(Digits& d, int keep) {
    if (keep < 0) {
        d.digits = "0";
        return;
    }
    if (keep >= static_cast<int>(d.digits.size())) return;
    const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
    d.digits.resize(static_cast<std::size_t>(keep));
    if (d.digits.empty()) {
        if (up) {
            d.digits = "1";
            d.exponent += 1;
        } else {
            d.digits = "0";
        }
        return;
    }
    if (up && incrementDigits(d.digits)) {
        d.digits.insert(0, "1");
        d.digits.pop_back();
        d.exponent += 1;
    }
}

} // namespace

Digits Round(double magnitude, int precision, int decimals) {
    precision = std::clamp(precision, 1, 18);
    decimals = std::clamp(decimals, 0, 18);
    Digits d;
    if (magnitude == 0) {
        d.digits = "0";
        return d;
    }

    // The exact decimal digits of the binary value: 60 significant digits hold every float and
    // every value the edits show exactly.
    char buf[128];
    const auto res = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, 60);
    const std::string sci(buf, res.ptr);
    const auto ePos = sci.find('e');
    d.digits = sci.substr(0, 1) + sci.substr(2, ePos - 2); // d.ddd -> dddd
    d.exponent = std::atoi(sci.c_str() + ePos + 1);        // value = d.ddd * 10^exponent

    // One rounding: at the precision's last digit, or at the last decimal where that comes first.
    // A value with more digits before the decimal point than the precision keeps the precision's
    // digits and shows in exponent form.
    const bool wide = d.exponent + 1 > precision;
    const int keep = wide ? precision : std::min(precision, d.exponent + 1 + decimals);
    if (keep < 0) {
        d.digits = "0";
        d.exponent = 0;
        return d;
    }
    roundAt(d, keep);
    if (d.zero()) {
        d.exponent = 0;
        return d;
    }
    // A carry can add a digit before the point (99999.996 -> 100000.00 at five digits).
    d.exponentForm = d.exponent + 1 > precision;
    return d;
}

} // namespace shown
