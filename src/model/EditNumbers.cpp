#include "model/EditNumbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

// The exact decimal digits of a positive value: value = 0.digits * 10^(exponent + 1).
struct Digits {
    std::string digits;
    int exponent = 0;

    // Keeps `keep` leading digits, rounding the first dropped digit's half away from zero.
    void roundAt(int keep) {
        if (keep < 0) {
            digits = "0";
            return;
        }
        if (keep >= static_cast<int>(digits.size())) return;
        const bool up = digits[static_cast<std::size_t>(keep)] >= '5';
        digits.resize(static_cast<std::size_t>(keep));
        if (digits.empty()) {
            if (up) {
                digits = "1";
                exponent += 1;
            } else {
                digits = "0";
            }
            return;
        }
        if (up && increment()) {
            digits.insert(0, "1");
            digits.pop_back();
            exponent += 1;
        }
    }

    // One unit more at the last digit; true when it carried out of the first ("999" -> "000").
    bool increment() {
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

    bool zero() const { return digits.find_first_not_of('0') == std::string::npos; }
};

} // namespace

double EditShownValue(double value, int decimals, int precision) {
    if (!std::isfinite(value) || value == 0) return std::isfinite(value) ? 0.0 : value;
    precision = std::clamp(precision, 1, 18);
    decimals = std::clamp(decimals, 0, 18);
    const bool negative = std::signbit(value);

    // 60 significant digits hold every float and every value the edits show exactly.
    char buf[128];
    const auto res =
        std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 60);
    const std::string sci(buf, res.ptr);
    const auto ePos = sci.find('e');
    Digits d{sci.substr(0, 1) + sci.substr(2, ePos - 2), std::atoi(sci.c_str() + ePos + 1)};

    d.roundAt(precision);
    // Beyond the significant digits the edit shows an exponent and no decimals to round.
    if (!d.zero() && d.exponent + 1 <= precision) {
        const int keep = d.exponent + 1 + decimals;
        if (keep < static_cast<int>(d.digits.size())) {
            if (keep < 0) return 0.0;
            d.roundAt(keep);
        }
    }
    if (d.zero()) return 0.0;

    const std::string text =
        d.digits + "e" + std::to_string(d.exponent + 1 - static_cast<int>(d.digits.size()));
    double shown = 0;
    std::from_chars(text.data(), text.data() + text.size(), shown);
    return negative ? -shown : shown;
}
