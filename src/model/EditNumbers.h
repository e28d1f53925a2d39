#pragma once

// The number an edit holds after the program showed a value in it: the panels' edits show a value
// in fixed notation, rounded first to `precision` significant digits and then to `decimals`
// decimals (each time halves away from zero, on the value's exact decimal digits), and read the
// text back as a number. A rule that must continue with the shown value computes it here.
double EditShownValue(double value, int decimals, int precision = 6);
