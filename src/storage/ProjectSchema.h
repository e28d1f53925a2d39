#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/Database.h"

namespace storage {

// Which tables a table belongs with: the base tables come with every new project file, the
// tables of a bracket variant with the first position that takes the variant.
enum class TableKind { Base, Variant1, Variant2, Variant3 };

struct ColumnDef {
    const char* name;
    const char* type; // declared type as stored, e.g. "VARCHAR (25)"
};

struct TableDef {
    const char* name;
    TableKind kind;
    std::span<const ColumnDef> columns;
    // Rows are keyed by the position's name (all but the project-data table).
    bool keyed() const;
    // Several rows per position (profile slots, loads, bracket bolts).
    bool multiRow() const;
};

// The key column of every table but the project-data table.
inline constexpr const char* kKeyColumn = "PositionNames";
// Longest position name (and date text) the file takes.
inline constexpr std::size_t kMaxNameLength = 25;

// The longest texts of the project data, column by column, as its dialog takes them: the title,
// the (hidden) component and the person in charge 40 characters, the office 150 characters in at
// most four lines, the date as long as its column.
struct ProjectDataLimit {
    const char* column;
    std::size_t characters;
};
inline constexpr ProjectDataLimit kProjectDataLimits[] = {
    {"Bauvorhaben", 40}, {"Bauteil", 40}, {"BuroFirma", 150}, {"Bearbeiter", 40}, {"Datum", kMaxNameLength}};
inline constexpr int kMaxOfficeLines = 4;
// The limit of a project-data column (0 for another name).
std::size_t projectDataLimit(std::string_view column);

// Marks a file as ours (PRAGMA application_id, "QRVN") and the layout's version.
inline constexpr std::int32_t kApplicationId = 0x5152564E;
inline constexpr std::int32_t kSchemaVersion = 1;

// File name endings.
inline constexpr const char* kProjectExtension = ".qor";
inline constexpr const char* kWorkingCopyExtension = ".qor1";

// All eighteen tables: the eleven base tables in creation order, then the bracket variants'
// tables, each variant's in its creation order (dimensions, bolt grid, loads).
std::span<const TableDef> projectTables();
// The table of that name; a name the layout does not have is a programming error.
const TableDef& tableDef(std::string_view name);
// The tables of a kind, in creation order.
std::span<const TableDef> tablesOf(TableKind kind);
// The table whose presence tells that a variant's tables are in a file.
const char* variantMarkerTable(int variant);
TableKind variantKind(int variant);

// A column that a file from before it may lack (the concrete table's override columns): the
// first write of its table adds it.
bool addedByUpgrade(std::string_view table, std::string_view column);

// The base tables of the input panels, Menu02_Schieneschraube to Menu07_LastGrid, in order.
std::vector<std::string> panelBaseTables();

// CREATE TABLE of a table, identifiers quoted.
db::Sql createStatement(const TableDef& table);

// A table's or column's name as a quoted identifier of a composed statement.
inline std::string q(const char* identifier) {
    return db::quoteIdentifier(identifier);
}

} // namespace storage
