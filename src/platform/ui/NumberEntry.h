#pragma once

#include <stdexcept>
#include <string>

#include "platform/ui/Controls.h"

namespace ui {

// A text that is not a number where one is required.
class ConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The decision of the decimal key filter for "+", "-", "." and ",": a sign only as the first
// character of an empty text, one decimal separator ("." or ","). Any other key is accepted.
bool numericKeyAccepted(char32_t key, const std::string& text);

// Makes typed text readable: ".5" -> "0.5", "-.5" -> "-0.5", and every "." or "," becomes the
// given decimal separator.
std::string normaliseNumericText(std::string text, char decimalSeparator);

// Strict conversions (the whole text, surrounding blanks allowed); throw ConversionError.
// textToFloat also refuses a number beyond the float range (it would be stored as infinity).
double textToFloat(const std::string& text, char decimalSeparator);
int textToInt(const std::string& text);

// Fixed notation: rounded to `precision` significant digits, then to `decimals` decimals.
// Halves are rounded away from zero in both steps. A value with more digits before the
// decimal point than `precision` is written in exponent form ("1.23457E+6").
std::string formatFixed(double value, int precision, int decimals, char decimalSeparator);

// The number formatFixed's text of `value` shows (a value held with more digits than the text shows,
// taken as shown); `value` itself where the text is no number.
double asFormattedFixed(double value, int precision, int decimals);

// The shortest general form of a single-precision value: the fewest digits that read back as the
// same value, without trailing zeros or a trailing separator ("150", "87.5", "-0.25").
std::string formatGeneral(float value, char decimalSeparator);

// OnKeyPress handlers of numeric edits.
// Decimal: digits and Backspace pass; "+", "-", "." and "," as numericKeyAccepted decides, a
// selection being first replaced by the typed character; every other key is discarded.
void decimalKeyFilter(Control& sender, char32_t& key);
// Whole number: digits and Backspace pass, everything else is discarded.
void wholeNumberKeyFilter(Control& sender, char32_t& key);

// Wires a number edit of a panel: its exit handler, the decimal or whole-number key filter, and a
// click that focuses the edit and selects its whole text.
void wireNumberEdit(Edit& edit, NotifyEvent onExit, bool decimal);

// The number format of one edit.
struct NumericEdit {
    int decimals = 0;
    int precision = 6;
};

// True when the text holds no number yet (empty, or signs, separators and blanks alone, as the
// key filters let a user type them): a number edit reads it as an empty edit.
bool holdsNoNumber(const std::string& text);

// The first steps of the edit commit pattern of a decimal edit: an empty edit takes the stored
// value unchanged, other text is normalised and read; the value is limited to [lower, upper] and
// written back into the edit in its number format. Returns the value to store. An unreadable
// text (it can only be pasted) shows the conversion error through the host's error box and is
// then treated as an empty edit: the edit shows the stored value again.
double commitDecimalEdit(Edit& edit, const NumericEdit& format, double stored, double lower, double upper);
// The largest whole number an edit shows in digits: its fixed form has six significant digits, and
// a larger number would be shown in exponent form ("1E+6"), which a whole-number edit cannot read.
inline constexpr int kLargestWholeNumber = 999999;

// The same for a whole-number edit whose value is an integer. The limits are narrowed to
// [-kLargestWholeNumber, kLargestWholeNumber]; a text of digits too large for any integer takes
// the upper limit.
int commitWholeNumberEdit(Edit& edit, int stored, int lower, int upper);

} // namespace ui
