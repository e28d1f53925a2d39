#pragma once

// The guarded array read, the glyphs and the window names shared by the report builder's files.

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "model/WindowNames.h"

namespace reportbuilder_kit {

inline constexpr const char* kConcreteWindow = windows::kConcrete.className;

inline constexpr const char* kPlusMinus = "\xC2\xB1"; // ±
inline constexpr const char* kSquared = "\xC2\xB2";   // ²

template <class A> auto at(const A& array, int32_t i) -> decltype(array[0]) {
    static const std::remove_cvref_t<decltype(array[0])> zero{};
    if (i < 0 || static_cast<size_t>(i) >= array.size()) return zero;
    return array[static_cast<size_t>(i)];
}

} // namespace reportbuilder_kit
