#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "model/Document.h"

// Slots of the per-profile and per-bolt-size tables; an index outside the tables is a broken
// model invariant and throws, in every build.

inline std::size_t ProfileSlot(int32_t profile) {
    if (profile < 1 || profile > kProfileCount)
        throw std::out_of_range("profile " + std::to_string(profile) + " outside 1..10");
    return static_cast<std::size_t>(profile);
}

inline std::size_t BoltSizeSlot(int32_t boltSize) {
    if (boltSize < 1 || boltSize > kBoltSizeCount)
        throw std::out_of_range("bolt size " + std::to_string(boltSize) + " outside 1..7");
    return static_cast<std::size_t>(boltSize);
}

// The item a panel list shows (its choice), or, while it shows none (not filled yet), the item of
// the model member it mirrors: an unfilled list never decides a result on its own.
inline int ChoiceOrMirror(int32_t choice, int mirroredItem) {
    return choice >= 0 ? choice : mirroredItem;
}
