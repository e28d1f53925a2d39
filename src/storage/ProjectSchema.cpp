/*
 * Describes the tables of a project database as constant data and answers questions about them, so
 * that creating tables and looking them up work from one list. Column arrays feed the entries of
 * kTables, whose kind says whether a table belongs to each project or to one bracket variant.
 * Lookups by name or kind return references or views into that static list and copy nothing. A
 * variant number is first turned into a kind, the kind selects a run of neighbouring tables, and
 * an entry can then be turned into its CREATE TABLE statement.
 */
#include "storage/ProjectSchema.h"

#include <stdexcept>

namespace storage {

namespace {

// The four short names hold SQL type text that createStatement pastes in unchanged, so each must
// be a valid column type by itself.
constexpr const char* I = "INTEGER";
constexpr const char* F = "FLOAT";
// Five characters fit the longer of the two words, "false".
constexpr const char* B = "VARCHAR (5)"; // a switch: "true" or "false"
// Type of the PositionNames key, and also of the row names LastNames and BoltNames.
constexpr const char* K = "VARCHAR (25)";

constexpr ColumnDef kOptions[] = {{"PositionNames", K},    {"Streckgrenze", F},
                                  {"AuslastZulEnable", B}, {"Options1", B},
                                  {"Options2", B},         {"hefbenutzerdefEnable", B},
                                  {"hefbenutzerdef", F},   {"BerRegel", I},
                                  {"maxKcrVEnable", B},    {"DoppelkerbzahnschraubenEnable", B}};
// The one column list without PositionNames: its values describe the project as a whole, which is
// why keyed() singles out its table.
constexpr ColumnDef kProjectData[] = {{"Bauvorhaben", "VARCHAR (40)"},
                                      {"Bauteil", "VARCHAR (40)"},
                                      {"BuroFirma", "VARCHAR (160)"},
                                      {"Bearbeiter", "VARCHAR (40)"},
                                      {"Datum", "VARCHAR (25)"}};
// The key stands second here, not first, so code that needs it has to find it by name and not by
// index.
constexpr ColumnDef kPosition[] = {{"KonBerJ", I}, {"PositionNames", K}, {"PositionStuk", I}};
constexpr ColumnDef kChannelBolt[] = {
    {"PositionNames", K},   {"Material", I},         {"Schienenprofil", I},      {"TypLange", I},
    {"Lange", I},           {"Edit_Lange", F},       {"AnzahlAnkerEnable", B},   {"ZusSchAnkerEnable", B},
    {"AnzahlAnker", I},     {"Anbauteildicke", I},   {"Werkstoffgute", I},       {"Durchmesser", I},
    {"AbstMontEnable", B},  {"Abstand", I},          {"Einspanngrad", F},        {"KonsoleEnable", B},
    {"LanglochEnable", B},  {"Zahnschebendicke", I}, {"KonsoleEinspanngrad", F}, {"VIRN_PlusEnable", B},
    {"VIRN_Z4122Enable", B}};
// The four MinRandabstand columns are the ones addedByUpgrade reports; a further column whose name
// starts that way would be reported too.
constexpr ColumnDef kConcrete[] = {{"PositionNames", K},
                                   {"BetonNormal", B},
                                   {"BetonLeicht", B},
                                   {"zusBetonEnable", B},
                                   {"Fck", F},
                                   {"Fckcube", F},
                                   {"BInd", I},
                                   {"PsiC", F},
                                   {"Fbd1", F},
                                   {"Fbd2", F},
                                   {"Betongute", "VARCHAR (20)"},
                                   {"BetonRohdichteEnable", B},
                                   {"BetonRohdichte", I},
                                   {"Vgrund", I},
                                   {"BetonDicke", F},
                                   {"BetonDeckung", F},
                                   {"Randabstand1Enable", B},
                                   {"Randabstand1", F},
                                   {"MinRandabstand1", I},
                                   {"Randabstand2Enable", B},
                                   {"Randabstand2", F},
                                   {"MinRandabstand2", I},
                                   {"Randabstand3Enable", B},
                                   {"Randabstand3", F},
                                   {"MinRandabstand3", I},
                                   {"Randabstand4Enable", B},
                                   {"Randabstand4", F},
                                   {"MinRandabstand4", I}};
constexpr ColumnDef kReinforcement[] = {
    {"PositionNames", K}, {"Unbewehrter", B}, {"Normal", B}, {"Dicht", B}};
constexpr ColumnDef kTensionReinforcement[] = {{"PositionNames", K}, {"zbzLb", F},    {"ZbewehrungEnable", B},
                                               {"DurchmesBug", I},   {"AnzAnker", I}, {"minSchenkelLgZ", F},
                                               {"Verbund", I},       {"Bugelform", I}};
// DurchmesBug and AnzAnker also occur in kTensionReinforcement, so a column name identifies a
// value only together with its table.
constexpr ColumnDef kEdgeReinforcement[] = {{"PositionNames", K}, {"SteckerBu", B},     {"GeschloseneBu", B},
                                            {"rbqLbZ", F},        {"RandBewehrung", I}, {"DurchmesRand2", I},
                                            {"DurchmesBug", I},   {"AnzAnker", I},      {"minSchenkelLgQ", F},
                                            {"Verbund2", I},      {"Bugelform2", I}};
constexpr ColumnDef kLoadSettings[] = {{"PositionNames", K},
                                       {"Lasttyp", I},
                                       {"BemesEnable", B},
                                       {"WertYG", F},
                                       {"WertYQ", F},
                                       {"WertYFatf", F},
                                       {"Lastabst", F},
                                       {"AnzahlLast", I},
                                       {"VerschibDefEnable", B},
                                       {"BrandbelastungEnable", B},
                                       {"FeuerWiderStDauer", I},
                                       {"BeflammRichtung", I},
                                       {"DynamEnable", B},
                                       {"LastwechselzahlN", I},
                                       {"deltaNEk", F}};
// One position can have several rows here, told apart by SchInd.
constexpr ColumnDef kDeltaX[] = {{"PositionNames", K}, {"SchInd", I}, {"E_VerschibDef", F}, {"deltaX", F}};
constexpr ColumnDef kLoadGrid[] = {{"PositionNames", K}, {"LastNames", K}, {"KraftN", F},  {"KraftVy", F},
                                   {"KraftVx", F},       {"KraftX1", F},   {"LastNg", F},  {"LastNq", F},
                                   {"LastVyg", F},       {"LastVyq", F},   {"LastVxg", F}, {"LastVxq", F},
                                   {"KraftX2", F}};
// The three dimension lists look alike but differ in columns and types: KonB is FLOAT here and
// INTEGER for variants 2 and 3, so one list can't stand in for another.
constexpr ColumnDef kDimensions1[] = {{"PositionNames", K}, {"KonAr1", I},      {"KonAr2", I},
                                      {"KonH", I},          {"KonB", F},        {"DruckpunktEnable", B},
                                      {"KonBp", I},         {"KonCp", I},       {"KonBoltDs", I},
                                      {"KonBoltAnz", I},    {"KonDxEnable", B}, {"KonDx", I}};
constexpr ColumnDef kDimensions2[] = {
    {"PositionNames", K}, {"KonAr1", I},    {"KonAr2", I},     {"KonH", I},        {"KonB", I},
    {"KonRiAb", I},       {"KonBoltDs", I}, {"KonBoltAnz", I}, {"KonDxEnable", B}, {"KonDx", I}};
constexpr ColumnDef kDimensions3[] = {
    {"PositionNames", K},    {"KonX", I},  {"KonAr1", I}, {"KonAr2", I},      {"KonB", I},
    {"DruckpunktEnable", B}, {"KonBp", I}, {"KonCp", I},  {"KonDxEnable", B}, {"KonDx", I}};
// BoltNames tells the rows of one position apart, as LastNames does in kLoadGrid.
constexpr ColumnDef kBoltGrid[] = {{"PositionNames", K}, {"BoltNames", K}, {"KonBoltX", F}};
constexpr ColumnDef kBracketLoads1[] = {{"PositionNames", K},
                                        {"KonAx", I},
                                        {"KonAz", I},
                                        {"KonNd", F},
                                        {"KonVyd", F},
                                        {"KonVxd", F},
                                        {"BrandbelastungEnable", B},
                                        {"Feuerwiderst", I},
                                        {"Beflammungs", I}};
// Differs from kBracketLoads1 only in having KonAy where that list has KonAx; the third list has
// both.
constexpr ColumnDef kBracketLoads2[] = {{"PositionNames", K},
                                        {"KonAy", I},
                                        {"KonAz", I},
                                        {"KonNd", F},
                                        {"KonVyd", F},
                                        {"KonVxd", F},
                                        {"BrandbelastungEnable", B},
                                        {"Feuerwiderst", I},
                                        {"Beflammungs", I}};
constexpr ColumnDef kBracketLoads3[] = {
    {"PositionNames", K}, {"KonAx", I},      {"KonAy", I},  {"KonNd", F},  {"KonVyd", F},
    {"KonVxd", F},        {"KonMzd", F},     {"KonMxd", F}, {"KonMyd", F}, {"BrandbelastungEnable", B},
    {"Feuerwiderst", I},  {"Beflammungs", I}};

using enum TableKind;
// Order matters. Tables of one kind must stay next to each other, since tablesOf returns a single
// unbroken run, and the first table of each variant is the one variantMarkerTable names. Append a
// new variant table at the end of its own group, not at the end of the list.
const TableDef kTables[] = {
    {"Menu_Options", Base, kOptions},
    {"Menu01_Projektverwaltung", Base, kProjectData},
    {"Menu01_Position", Base, kPosition},
    {"Menu02_Schieneschraube", Base, kChannelBolt},
    {"Menu03_Beton", Base, kConcrete},
    {"Menu04_Bewehrung", Base, kReinforcement},
    {"Menu05_Zulagebewehrung", Base, kTensionReinforcement},
    {"Menu06_Rbewehrung", Base, kEdgeReinforcement},
    {"Menu07_Belastung", Base, kLoadSettings},
    {"Menu07_deltaX", Base, kDeltaX},
    {"Menu07_LastGrid", Base, kLoadGrid},
    {"Menu09_1_Konsolenabmessungen", Variant1, kDimensions1},
    {"Menu10_1_KonsolenBelastung", Variant1, kBracketLoads1},
    {"Menu09_2_Konsolenabmessungen", Variant2, kDimensions2},
    {"Menu10_2_KonsolenBelastung", Variant2, kBracketLoads2},
    {"Menu09_3_Konsolenabmessungen", Variant3, kDimensions3},
    {"Menu09_3_BoltGrid", Variant3, kBoltGrid},
    {"Menu10_3_KonsolenBelastung", Variant3, kBracketLoads3},
};

} // namespace

std::size_t projectDataLimit(std::string_view column) {
    for (const ProjectDataLimit& limit : kProjectDataLimits)
        if (column == limit.column) return limit.characters;
    // 0 means that the column has no entry in kProjectDataLimits, so a caller must tell it apart
    // from a real length.
    return 0;
}

// True when rows belong to a position through PositionNames. A new table without that column has
// to be excluded here as well.
bool TableDef::keyed() const {
    return std::string_view(name) != "Menu01_Projektverwaltung";
}

// These tables hold a list per position, with the second column naming the row. The names are
// fixed here, so a new list table must be added by hand.
bool TableDef::multiRow() const {
    const std::string_view n(name);
    return n == "Menu07_deltaX" || n == "Menu07_LastGrid" || n == "Menu09_3_BoltGrid";
}

std::span<const TableDef> projectTables() {
    return kTables;
}

// The match is exact, including case. An unknown name counts as a programming error and throws, so
// the returned reference is always to an entry of kTables.
const TableDef& tableDef(std::string_view name) {
    for (const TableDef& t : kTables)
        if (name == t.name) return t;
    throw std::logic_error("no table " + std::string(name) + " in the project layout");
}

// Finds the first table of the kind, then runs on until the kind changes. For Variant1, first
// stops at 11 and last at 13, giving the two tables at 11 and 12. A kind without tables leaves
// both at the list's size and yields an empty span.
std::span<const TableDef> tablesOf(TableKind kind) {
    std::size_t first = 0;
    while (first < std::size(kTables) && kTables[first].kind != kind)
        ++first;
    std::size_t last = first;
    while (last < std::size(kTables) && kTables[last].kind == kind)
        ++last;
    return std::span<const TableDef>(kTables).subspan(first, last - first);
}

// Accepts 1 to 3; any other number throws before a table is looked up.
TableKind variantKind(int variant) {
    switch (variant) {
    case 1:
        return Variant1;
    case 2:
        return Variant2;
    case 3:
        return Variant3;
    default:
        throw std::logic_error("no tables for bracket variant " + std::to_string(variant));
    }
}

// The table is compared as well as the prefix, so a column of the same name elsewhere doesn't
// count. "MinRandabstand1" matches, "Randabstand1" doesn't.
bool addedByUpgrade(std::string_view table, std::string_view column) {
    return table == "Menu03_Beton" && column.starts_with("MinRandabstand");
}

// Leaves out three of the eleven base tables and returns the other eight in list order. A base
// table added to kTables shows up here unless it is excluded too.
std::vector<std::string> panelBaseTables() {
    std::vector<std::string> names;
    for (const TableDef& t : tablesOf(TableKind::Base)) {
        const std::string_view n = t.name;
        if (n != "Menu_Options" && n != "Menu01_Projektverwaltung" && n != "Menu01_Position")
            names.emplace_back(n);
    }
    return names;
}

// Variant 3 gives "Menu09_3_Konsolenabmessungen", the first of its three tables. front() needs a
// non-empty run, so each variant must keep at least one table.
const char* variantMarkerTable(int variant) {
    return tablesOf(variantKind(variant)).front().name;
}

// Columns come out in array order, with names quoted and types as plain SQL. The text sets no key
// or unique constraint, so the database itself doesn't hold a position to one row. Without IF NOT
// EXISTS, the statement fails where the table already exists.
db::Sql createStatement(const TableDef& table) {
    std::string sql = "CREATE TABLE " + db::quoteIdentifier(table.name) + " (";
    for (std::size_t i = 0; i < table.columns.size(); ++i) {
        // The separator goes before every column but the first, so no comma is left before the
        // closing bracket.
        if (i) sql += ", ";
        sql += db::quoteIdentifier(table.columns[i].name) + " " + table.columns[i].type;
    }
    sql += ")";
    return db::Sql::composed(std::move(sql));
}

} // namespace storage
