#pragma once

// Glyph codes and the guarded array read shared by the long report's chapter files.

#include <cstdint>
#include <type_traits>

namespace longreport_kit {

constexpr const char* kPlusMinus = "\xC2\xB1"; // ±, code 177 in "Arial"
constexpr const char* kSquared = "\xC2\xB2";   // ², code 178 in "Arial"
constexpr char kSymbolDelta = 'D';             // code 68 in "Symbol"
constexpr char kSymbolGamma = 'g';             // code 103 in "Symbol"
// Code 163 of "Symbol", the less-or-equal sign.
constexpr const char* kSymbolLessOrEqual = "\xC2\xA3";

template <class A> auto at(const A& array, int32_t i) -> decltype(array[0]) {
    static const std::remove_cvref_t<decltype(array[0])> zero{};
    if (i < 0 || static_cast<size_t>(i) >= array.size()) return zero;
    return array[static_cast<size_t>(i)];
}

} // namespace longreport_kit
