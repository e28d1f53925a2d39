#pragma once

#include <string>

// The number formats of the report. Both write the decimal separator of the user interface.

// F: fixed notation, rounded once to at most `precision` significant digits and `decimals` decimals (the
// control layer's formatting, so a report prints a value exactly as an edit shows it).
std::string reportF(double value, int precision, int decimals, char decimalSeparator);

// G: an input printed as entered: the float widened to double, 15 significant digits, no trailing
// zeros; exponent form only for very large or very small magnitudes (exponent below -4 or of 15
// and more).
std::string reportG(float value, char decimalSeparator);
