#pragma once

#include <cmath>
#include <cstdint>
#include <string>

#include "platform/db/Database.h"

// What the panel tables share: how a document value is written into its column, and what marks a
// stored value as damaged.
namespace table_values {

// A value rounded to a number of decimals, as it is shown.
double roundedTo(double value, int decimals);

inline std::int64_t whole(double value) {
    return static_cast<std::int64_t>(std::llround(value));
}

// A switch column's text.
inline const char* switchText(bool on) {
    return on ? "true" : "false";
}

// A switch column counts as on only when it holds exactly "true".
inline bool isOn(const db::Row& r, const char* column) {
    return !r.isNull(column) && r.text(column) == "true";
}

// "column X holds Y" when an integer column is NULL or outside [lower, upper]; empty otherwise.
std::string outside(const db::Row& r, const char* column, std::int64_t lower, std::int64_t upper);

} // namespace table_values
