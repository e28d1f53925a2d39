#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/Database.h"

// What a column holds once a value is written into it: the database converts the value by the
// column's declared type (its affinity). A store compares these forms with the rows a position
// holds and leaves alone the rows that would not change, so the forms given here are only those
// that are certain; anything else counts as a change and is written.
namespace storage {

// The affinity the database gives a declared column type ("VARCHAR (25)": Text, "FLOAT": Real).
enum class Affinity { Text, Numeric, Integer, Real, Blob };
Affinity affinityOf(std::string_view declaredType);

// The value a column of that affinity reads back after `value` is written into it; nullopt where
// the conversion is not certain (a float into a text column, a text that may read as a number, a
// float that is not finite or beyond the integers a double holds exactly).
std::optional<db::Value> storedForm(const db::Value& value, Affinity affinity);

// Two values that read back alike: the same kind, the same value, floats bit for bit.
bool sameStoredValue(const db::Value& a, const db::Value& b);

// A column of a table as the database file declares it.
struct StoredColumn {
    std::string name;
    Affinity affinity;
    // a row inserted without a value for it holds NULL there
    bool nullByDefault;
};
// The columns of a table of the file, in declared order (none for a table it lacks).
std::vector<StoredColumn> storedColumns(db::Database& d, std::string_view table);

} // namespace storage
