#include <gtest/gtest.h>

#include <string>

#include "model/EditNumbers.h"
#include "platform/ui/NumberEntry.h"

namespace {

// The value an edit holds after showing `value`: its text, read back.
double ShownByTheEdit(double value, int decimals) {
    return ui::textToFloat(ui::formatFixed(value, 6, decimals, '.'), '.');
}

// The rules compute the number an edit would show without an edit: the same value, bit for bit.
TEST(EditShownValue, IsTheNumberTheEditShows) {
    struct Case {
        double value;
        int decimals;
        double expected; // by hand: rounded once, at six significant digits or the decimals
    };
    const Case cases[] = {
        {37.5, 0, 38},               // a half goes away from zero
        {-37.5, 0, -38},             //
        {37.49, 0, 37},              //
        {30.4999996, 0, 30},         // rounded once at the units: 30|.4999996
        {12.49996, 0, 12},           // 12|.49996, not 12.5000 at six digits and then 13
        {12.4996, 2, 12.5},          // 12.49|96 -> 12.50
        {30.49994, 0, 30},           // 30.4999 at six digits
        {40.0f / 50.0f * 50, 0, 40}, // a float's product
        {0.4, 0, 0},                 //
        {0.6, 0, 1},                 //
        {-0.4, 0, 0},                // shown as "0", not "-0"
        {0, 0, 0},                   //
        {123.456, 1, 123.5},         //
        {1234567.0, 0, 1234570},     // beyond six digits: the exponent form "1.23457E+6"
        {0.000123456789, 9, 0.000123457},
        {99999.95, 0, 100000}, // carries into a new digit
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.value << " with " << k.decimals << " decimals");
        EXPECT_EQ(EditShownValue(k.value, k.decimals), k.expected);
        EXPECT_EQ(EditShownValue(k.value, k.decimals), ShownByTheEdit(k.value, k.decimals));
    }
}

// Every derived strength the concrete rule can meet (quotients of the class table's strengths)
// comes out as the edit shows it.
TEST(EditShownValue, AgreesWithTheEditOverAStrengthRange) {
    for (int tenths = 0; tenths <= 12000; ++tenths) {
        const float strength = static_cast<float>(tenths) / 10.0f * (45.0f / 37.0f);
        ASSERT_EQ(static_cast<float>(EditShownValue(strength, 0)),
                  static_cast<float>(ShownByTheEdit(strength, 0)))
            << strength;
    }
}

} // namespace
