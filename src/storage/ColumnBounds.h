#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/Database.h"
#include "storage/ProjectSchema.h"
#include "storage/StorageTexts.h"

struct Document;
struct ControlBinding;

// What the program writes into each column of the project file, and so what Open takes from it: a
// stored value that the program reads is one it can write itself, or the file is damaged.
namespace storage {

enum class Bound {
    // A text no longer than its column: a position's key, a row's name, the project data (whose
    // dialog limits the project data check holds).
    Text,
    // A switch: "true", "false" or no value.
    Switch,
    // The limits of a panel's edit (the binding row that writes the column), widened where a
    // catalogue rule writes past them; a whole-number edit holds six digits at most. An edit
    // without limits takes any finite number.
    Edit,
    // A fixed range the program writes: a flag, a slot number, a quantity.
    Range,
    // A concrete class as the concrete panel names it: "C", fck, "/", fck,cube.
    ClassName,
    // An item of its panel's list, or a value checked together with the columns it depends on (a
    // typed length with its kind, the anchor count with the length): the table's binding checks
    // it.
    ByBinding,
    // Neither an edit, a list nor a rule bounds it (a load, a load's place, a leg length that
    // grows with the loads): any finite number the program's members hold.
    Finite,
    // The program never reads it (lightweight concrete and its density, the per-profile sliding
    // ranges): not checked beyond its type.
    NotRead,
};

struct ColumnBound {
    const char* table;
    const char* column;
    Bound bound;
    double lower = 0; // Range
    double upper = 0;
};

// One row per column of every table of the layout.
std::span<const ColumnBound> columnBounds();
// The row of a column (nullptr for a column the layout does not have).
const ColumnBound* columnBound(std::string_view table, std::string_view column);

// The edit of an Edit row: the row of the table's panel's binding table that writes the column
// (nullptr: none).
const ControlBinding* editOf(const ColumnBound& c);

// The strengths of a stored row of the concrete table, checked with its switch of typed strengths:
// without it, Fck, Fckcube, Fbd1, Fbd2 and PsiC are together the class table's values of the stored
// class BInd, as the class list and the switch write them, or of C30/37, which a new position's
// reset wrote under any class's name; with it, the strengths lie within the edits' limits, widened
// to what the class rule derives from a strength typed, and PsiC, Fbd1 and Fbd2 are what the class
// rule interpolates at the stored Fck in the stored class BInd (two decimals). Empty when sound;
// otherwise "column X holds Y" for the first column outside its range, or that differs from what
// the rule gives or from the one of the two classes whose values the row holds in more columns
// (the stored class of equals).
std::string concreteStrengthDamage(const db::Row& r, const Document& m);

// The check of the stored rows (of a position's table) read by one query: the first value of a row
// that the program cannot have written: a text longer than its column, a number column without a
// finite number its member holds, a value outside its bound. The table's binding checks its lists
// and dependent values beside this. Each column of the table is found once among the result's
// columns, with the width of its text or the range of its number worked out once, so that a row is
// checked value by value without looking a name up.
class RowCheck {
public:
    // The table's columns as the result (its column names in order) holds them; m gives the
    // catalogue the rules' limits come from.
    RowCheck(const TableDef& t, const std::vector<std::string>& resultColumns, const Document& m);
    // The first damaged value of a row of the result: its values in result order (a row without a
    // value at a column's place holds no value there), or the cursor's current row.
    std::optional<DamagePlace> damage(const std::string& position, std::span<const db::Value> row) const;
    std::optional<DamagePlace> damage(const std::string& position, const db::Row& row) const {
        return damage(position, row.values());
    }
    std::optional<DamagePlace> damage(const std::string& position, const db::Cursor& row) const;

private:
    // The damaged column's place among the checked columns, -1: none damaged.
    template <class Values> int firstDamaged(const Values& row) const;
    struct Column {
        enum Kind { Text, Switch, ClassName, Number };
        const char* name;
        std::size_t index; // in the result
        Kind kind;
        std::size_t width = 0; // a text's characters at most
        double lower = 0;      // a number's range
        double upper = 0;
        bool orZero = false; // 0 besides the range
    };
    const char* table_;
    std::vector<Column> columns_;
};

} // namespace storage
