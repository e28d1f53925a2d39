#pragma once

#include <stdexcept>

// Guards an invariant of the project model that the design calculation relies on (index ranges,
// counts that fit the fixed arrays). Stays on in release builds; a broken invariant raises an
// exception that the host shows instead of writing past an array.
inline void RequireInvariant(bool holds, const char* what) {
    if (!holds) throw std::logic_error(what);
}
