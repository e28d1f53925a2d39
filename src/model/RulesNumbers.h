#pragma once

#include <string>

// Numbers as the rules show them in the panels' edits and read them back.

// Fixed notation with `decimals` decimals after rounding to six significant digits (halves away
// from zero); a value with more than six digits before the point is written in exponent form.
std::string FormatFixed(double value, int decimals);

// Reads a number written with "." or "," as the decimal separator. Throws std::invalid_argument
// when the text holds no number (an empty text, a lone sign, letters).
float ReadNumber(const std::string& text);
