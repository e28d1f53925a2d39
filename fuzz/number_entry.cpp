// Fuzz target: the number entry of the edits (key filter decision, normalising, strict reading and
// fixed formatting). The first byte picks the decimal separator and the number format, the rest
// is the typed text.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/ui/NumberEntry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const uint8_t control = data[0];
    const char separator = (control & 1) ? ',' : '.';
    const int decimals = (control >> 1) & 7;
    const int precision = 1 + ((control >> 4) & 15);
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

    for (const char key : {'+', '-', '.', ',', '5'})
        ui::numericKeyAccepted(static_cast<char32_t>(key), text);

    const std::string normalised = ui::normaliseNumericText(text, separator);
    try {
        const double value = ui::textToFloat(normalised, separator);
        if (std::isfinite(value)) {
            // What the edit writes back must read again as a number.
            const std::string written = ui::formatFixed(value, precision, decimals, separator);
            try {
                ui::textToFloat(written, separator);
            } catch (const ui::ConversionError&) {
                std::abort();
            }
        }
    } catch (const ui::ConversionError&) {
    }
    try {
        ui::textToInt(text);
    } catch (const ui::ConversionError&) {
    }
    return 0;
}
