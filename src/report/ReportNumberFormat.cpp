/*
 * Turns numbers into report text: the fixed form comes from the control layer's formatter, the
 * general form from snprintf, whose point is then swapped for the caller's separator.
 */
#include "report/ReportNumberFormat.h"

#include <cmath>
#include <cstdio>

#include "platform/ui/NumberEntry.h"

std::string reportF(double value, int precision, int decimals, char decimalSeparator) {
    return ui::formatFixed(value, precision, decimals, decimalSeparator);
}

std::string reportG(float value, char decimalSeparator) {
    const double widened = value;
    if (std::isnan(widened)) return "NAN";
    if (std::isinf(widened)) return widened < 0 ? "-INF" : "INF";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15G", widened);
    std::string text = buf;
    // A negative zero would otherwise print its sign.
    if (text == "-0") text = "0";
    for (char& c : text)
        if (c == '.') c = decimalSeparator;
    return text;
}
