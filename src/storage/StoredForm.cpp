#include "storage/StoredForm.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <string>

namespace storage {

namespace {

bool contains(const std::string& upper, const char* part) {
    return upper.find(part) != std::string::npos;
}

// Beyond this a double no longer holds every integer, and the database's conversions of floats
// and integers into each other are not followed here.
constexpr double kExactIntegers = 9007199254740992.0; // 2^53

} // namespace

Affinity affinityOf(std::string_view declaredType) {
    std::string upper(declaredType);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    // the database's rules, in its order
    if (contains(upper, "INT")) return Affinity::Integer;
    if (contains(upper, "CHAR") || contains(upper, "CLOB") || contains(upper, "TEXT")) return Affinity::Text;
    if (contains(upper, "BLOB") || upper.find_first_not_of(' ') == std::string::npos) return Affinity::Blob;
    if (contains(upper, "REAL") || contains(upper, "FLOA") || contains(upper, "DOUB")) return Affinity::Real;
    return Affinity::Numeric;
}

std::optional<db::Value> storedForm(const db::Value& value, Affinity affinity) {
    if (const auto* x = std::get_if<double>(&value); x && !std::isfinite(*x)) return std::nullopt;
    if (std::holds_alternative<std::nullptr_t>(value) || affinity == Affinity::Blob) return value;
    if (const auto* i = std::get_if<std::int64_t>(&value)) {
        switch (affinity) {
        case Affinity::Text:
            return db::Value{std::to_string(*i)};
        case Affinity::Real:
            if (std::abs(static_cast<double>(*i)) >= kExactIntegers) return std::nullopt;
            return db::Value{static_cast<double>(*i)};
        default:
            return value;
        }
    }
    if (const auto* x = std::get_if<double>(&value)) {
        if (affinity == Affinity::Text || std::abs(*x) >= kExactIntegers) return std::nullopt;
        // A float that is a whole number is kept as an integer (a zero of either sign as 0); a
        // column of floats reads it back as a float.
        const bool whole = std::trunc(*x) == *x;
        if (affinity == Affinity::Real)
            return db::Value{whole ? static_cast<double>(static_cast<std::int64_t>(*x)) : *x};
        if (whole) return db::Value{static_cast<std::int64_t>(*x)};
        return value;
    }
    const std::string& text = std::get<std::string>(value);
    if (affinity == Affinity::Text) return value;
    // A text with a digit in it may be taken for a number; one without cannot.
    if (std::any_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c) != 0; }))
        return std::nullopt;
    return value;
}

bool sameStoredValue(const db::Value& a, const db::Value& b) {
    if (a.index() != b.index()) return false;
    if (const auto* x = std::get_if<double>(&a))
        return std::bit_cast<std::uint64_t>(*x) == std::bit_cast<std::uint64_t>(std::get<double>(b));
    return a == b;
}

std::vector<StoredColumn> storedColumns(db::Database& d, std::string_view table) {
    std::vector<StoredColumn> columns;
    for (const db::Row& r :
         d.query(db::Sql::composed("PRAGMA table_info(" + db::quoteIdentifier(table) + ")")))
        columns.push_back({r.text("name"), affinityOf(r.text("type")), r.isNull("dflt_value")});
    return columns;
}

} // namespace storage
