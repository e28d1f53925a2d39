#pragma once

#include <array>

// The bolt sizes by their number in the channel panel's bolt list (1 M8 .. 7 M30); item 0 of that
// list is the automatic choice, whose text is the language's.
inline constexpr std::array<const char*, 8> kBoltSizeNames = {"",    "M8",  "M10", "M12",
                                                              "M16", "M20", "M24", "M30"};
