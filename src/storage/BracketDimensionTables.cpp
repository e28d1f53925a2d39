/*
 * Moves the bracket dimensions and the bolt positions between the document's input and four tables
 * of the project file. Each binding's rows() turns members into column values, and its load() puts
 * stored rows back into the same members before the view shows them. BracketDimensionTables owns
 * the four bindings and registers them with the data module by table name, so an operation names
 * just a table and the registered binding decides which values move. The bindings share one
 * Document, and members such as bracketAr1 and bracketB serve several variants, so loading one
 * variant overwrites what another would store.
 */
#include "storage/BracketDimensionTables.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <stdexcept>

#include "model/Document.h"
#include "model/WindowNames.h"
#include "storage/PanelTables.h"
#include "storage/ProjectDatabase.h"
#include "storage/StorageTexts.h"
#include "storage/TableValues.h"
#include "storage/TableViews.h"
#include "texts/TextStore.h"

using table_values::isOn;
using table_values::outside;
using table_values::roundedTo;
using table_values::switchText;

namespace {

constexpr const char* kTable1 = "Menu09_1_Konsolenabmessungen";
constexpr const char* kTable2 = "Menu09_2_Konsolenabmessungen";
constexpr const char* kTable3 = "Menu09_3_Konsolenabmessungen";
constexpr const char* kBoltTable = "Menu09_3_BoltGrid";

// A member's whole number for an INTEGER column.
db::Value whole(double member) {
    // Halves round away from zero, so 12.5 is stored as 13 and -12.5 as -13; the fraction is gone
    // after a store and a load.
    return std::int64_t{std::llround(member)};
}

// A stored whole number into its member.
void loadWhole(const db::Row& r, const char* column, float& member) {
    // A float holds whole numbers exactly up to 16777216; a larger stored number lands on the
    // nearest float.
    member = static_cast<float>(r.integer(column));
}

} // namespace

// ---------------------------------------------------------------- variant 1

std::vector<db::Params> BracketDimensionTable1::rows() {
    const ProjectInput& in = m_.input;
    // The width goes through whole() as well, so 200.4 is stored as 200 although its column could
    // hold a fraction. A switch is stored as on for the member value 1 alone; another nonzero
    // value is stored as off.
    return {db::Params{{"KonAr1", whole(in.bracketAr1)},
                       {"KonAr2", whole(in.bracketAr2)},
                       {"KonH", whole(in.bracketH)},
                       {"KonB", whole(in.bracketB)},
                       {"DruckpunktEnable", switchText(in.compressionPointGiven == 1)},
                       {"KonBp", whole(in.bracketBp)},
                       {"KonCp", whole(in.bracketCp)},
                       {"KonBoltDs", whole(in.bracketBoltSpacing)},
                       {"KonBoltAnz", std::int64_t{in.bracketBoltCount}},
                       {"KonDxEnable", switchText(in.displacementRangeEnabled == 1)},
                       {"KonDx", whole(in.bracketOffsetDx)}}};
}

std::string BracketDimensionTable1::damage(const std::vector<db::Row>& rows) {
    // An empty text means no finding. A position without a row passes, because load() copes with
    // an empty list; otherwise the first row's bolt count has to lie in 2 to 10.
    return rows.empty() ? std::string() : outside(rows.front(), "KonBoltAnz", 2, 10);
}

void BracketDimensionTable1::load(const std::vector<db::Row>& rows) {
    // Without a stored row an empty one stands in, so the assignments below still run and the
    // members take what Row answers for a column it lacks, instead of being skipped.
    const db::Row r = rows.empty() ? db::Row() : rows.front();
    ProjectInput& in = m_.input;
    // the bracket's edge distances and height
    loadWhole(r, "KonAr1", in.bracketAr1);
    loadWhole(r, "KonAr2", in.bracketAr2);
    loadWhole(r, "KonH", in.bracketH);
    // the bracket's width, the one FLOAT column
    in.bracketB = static_cast<float>(r.real("KonB"));
    // whether a compression point is given, the point and the bolt spacing
    in.compressionPointGiven = isOn(r, "DruckpunktEnable") ? 1 : 0;
    loadWhole(r, "KonBp", in.bracketBp);
    loadWhole(r, "KonCp", in.bracketCp);
    loadWhole(r, "KonBoltDs", in.bracketBoltSpacing);
    // the bolt count
    in.bracketBoltCount = static_cast<int32_t>(r.integer("KonBoltAnz"));
    // whether a sliding range is given, and the range
    in.displacementRangeEnabled = isOn(r, "KonDxEnable") ? 1 : 0;
    loadWhole(r, "KonDx", in.bracketOffsetDx);
    // the panel shows them; its sliding-range and width exits run
    views_.showBracketDimensions(1, m_);
}

// ---------------------------------------------------------------- variant 2

std::vector<db::Params> BracketDimensionTable2::rows() {
    const ProjectInput& in = m_.input;
    // This variant stores bracketA under KonRiAb and has no compression point columns, so load()
    // leaves compressionPointGiven, bracketBp and bracketCp as the document had them.
    return {db::Params{{"KonAr1", whole(in.bracketAr1)},
                       {"KonAr2", whole(in.bracketAr2)},
                       {"KonH", whole(in.bracketH)},
                       {"KonB", whole(in.bracketB)},
                       {"KonRiAb", whole(in.bracketA)},
                       {"KonBoltDs", whole(in.bracketBoltSpacing)},
                       {"KonBoltAnz", std::int64_t{in.bracketBoltCount}},
                       {"KonDxEnable", switchText(in.displacementRangeEnabled == 1)},
                       {"KonDx", whole(in.bracketOffsetDx)}}};
}

std::string BracketDimensionTable2::damage(const std::vector<db::Row>& rows) {
    return rows.empty() ? std::string() : outside(rows.front(), "KonBoltAnz", 2, 10);
}

void BracketDimensionTable2::load(const std::vector<db::Row>& rows) {
    const db::Row r = rows.empty() ? db::Row() : rows.front();
    ProjectInput& in = m_.input;
    loadWhole(r, "KonAr1", in.bracketAr1);
    loadWhole(r, "KonAr2", in.bracketAr2);
    loadWhole(r, "KonH", in.bracketH);
    // The width is read as a whole number here, while variant 1 reads it as a real; both match
    // what whole() wrote.
    loadWhole(r, "KonB", in.bracketB);
    loadWhole(r, "KonRiAb", in.bracketA);
    loadWhole(r, "KonBoltDs", in.bracketBoltSpacing);
    in.bracketBoltCount = static_cast<int32_t>(r.integer("KonBoltAnz"));
    in.displacementRangeEnabled = isOn(r, "KonDxEnable") ? 1 : 0;
    loadWhole(r, "KonDx", in.bracketOffsetDx);
    // The view is handed the document, so this call stays behind the last assignment; earlier it
    // would be given members of the previous state.
    views_.showBracketDimensions(2, m_);
}

// ---------------------------------------------------------------- variant 3

std::vector<db::Params> BracketDimensionTable3::rows() {
    const ProjectInput& in = m_.input;
    // Neither the height nor a bolt count or spacing is stored here. The bolt count of this
    // variant follows from the number of rows in the bolt table and is set by
    // BoltGridTable::load().
    return {db::Params{{"KonX", whole(in.bracketX)},
                       {"KonAr1", whole(in.bracketAr1)},
                       {"KonAr2", whole(in.bracketAr2)},
                       {"KonB", whole(in.bracketB)},
                       {"DruckpunktEnable", switchText(in.compressionPointGiven == 1)},
                       {"KonBp", whole(in.bracketBp)},
                       {"KonCp", whole(in.bracketCp)},
                       {"KonDxEnable", switchText(in.displacementRangeEnabled == 1)},
                       {"KonDx", whole(in.bracketOffsetDx)}}};
}

void BracketDimensionTable3::load(const std::vector<db::Row>& rows) {
    const db::Row r = rows.empty() ? db::Row() : rows.front();
    ProjectInput& in = m_.input;
    loadWhole(r, "KonX", in.bracketX);
    loadWhole(r, "KonAr1", in.bracketAr1);
    loadWhole(r, "KonAr2", in.bracketAr2);
    loadWhole(r, "KonB", in.bracketB);
    in.compressionPointGiven = isOn(r, "DruckpunktEnable") ? 1 : 0;
    loadWhole(r, "KonBp", in.bracketBp);
    loadWhole(r, "KonCp", in.bracketCp);
    in.displacementRangeEnabled = isOn(r, "KonDxEnable") ? 1 : 0;
    loadWhole(r, "KonDx", in.bracketOffsetDx);
    views_.showBracketDimensions(3, m_);
}

// ---------------------------------------------------------------- bolt grid

std::vector<db::Params> BoltGridTable::rows() {
    std::vector<db::Params> rows;
    const std::string prefix = namePrefix();
    // The clamp keeps the index inside the bolt array: a negative count gives no rows, and one
    // above kMaxLoads stores just the first kMaxLoads bolts. Bolts are numbered from 1, so a count
    // of 3 stores slots 1 to 3 and slot 0 is never written.
    const int n = std::clamp(m_.input.bracketBoltCount, 0, kMaxLoads);
    for (int i = 1; i <= n; ++i)
        rows.push_back({{"BoltNames", prefix + std::to_string(i)},
                        {"KonBoltX", static_cast<double>(m_.input.bracketBoltX[static_cast<size_t>(i)])}});
    return rows;
}

std::string BoltGridTable::damage(const std::vector<db::Row>& rows) {
    // Unlike the dimension tables of variants 1 and 2, an empty list is a finding here, since
    // fewer than two bolts are refused.
    if (rows.size() < 2 || rows.size() > static_cast<std::size_t>(kMaxLoads))
        return storage::rowCountFinding(rows.size(), 2, kMaxLoads);
    for (const db::Row& r : rows) {
        if (r.isNull("KonBoltX")) return "column KonBoltX holds no value";
        // This has to be tested apart from the width limit below, because a NaN compares false
        // with every number and would slip through a plain "greater than" test.
        if (!std::isfinite(r.real("KonBoltX"))) return "column KonBoltX holds " + r.text("KonBoltX");
        // a bolt lies on the plate: no farther from its left end than the widest plate is wide
        if (std::abs(r.real("KonBoltX")) > kWidestBracketPlate)
            return "column KonBoltX holds " + r.text("KonBoltX");
    }
    return {};
}

void BoltGridTable::load(const std::vector<db::Row>& rows) {
    // The check runs before the document is touched, so a refused list leaves the previous bolts
    // in place. The code below relies on it: the count fits the array, and no NaN upsets the sort.
    if (std::string why = damage(rows); !why.empty())
        throw std::runtime_error(std::string("The project file is damaged (table ") + kBoltTable + ", " +
                                 why + ").");
    Document& m = m_;
    std::vector<float> xs;
    for (const db::Row& r : rows)
        xs.push_back(static_cast<float>(r.real("KonBoltX")));
    // Bolts are renumbered by position: stored values 300, 100, 200 become bolts 1 to 3 at 100,
    // 200, 300. The stored BoltNames are not read, so names written in another interface language
    // do no harm.
    std::stable_sort(xs.begin(), xs.end());
    const int n = static_cast<int>(xs.size());
    m.input.bracketBoltCount = n;
    // The load count is kept equal to the bolt count, so loading bolts also replaces loadCount in
    // the document.
    m.input.loadCount = n;
    // Shifts the zero-based list into the slots from 1 on.
    for (int i = 1; i <= n; ++i)
        m.input.bracketBoltX[static_cast<size_t>(i)] = xs[static_cast<size_t>(i - 1)];
    // no bolt beyond the count, as in a fresh program
    std::fill(m.input.bracketBoltX.begin() + n + 1, m.input.bracketBoltX.end(), 0.0f);
    views_.showBoltRows();
}

std::string BoltGridTable::namePrefix() const {
    // Looked up at each call, so a later store uses the language then set. The whole list and the
    // single insert both take the prefix from here, which keeps their names alike.
    return texts_.text(windows::kBracketDimensions3.className, "boltColumnTitle");
}

// ---------------------------------------------------------------- the operations

BracketDimensionTables::BracketDimensionTables(TDataModule1& data, TableViews& views, const TextStore& texts)
    : data_(data), views_(views), table1_(data.model(), views), table2_(data.model(), views),
      table3_(data.model(), views), bolts_(data.model(), views, texts) {
    // The data module receives plain pointers to members of this object, so the object must stay
    // at its address while bound; copying is deleted for the class.
    data_.setBinding(kTable1, &table1_);
    data_.setBinding(kTable2, &table2_);
    data_.setBinding(kTable3, &table3_);
    data_.setBinding(kBoltTable, &bolts_);
}

BracketDimensionTables::~BracketDimensionTables() {
    // Unbinding happens while the members still exist, so the module is not left with pointers to
    // destroyed bindings. The data module therefore has to outlive this object.
    for (const char* t : {kTable1, kTable2, kTable3, kBoltTable})
        data_.setBinding(t, nullptr);
}

void BracketDimensionTables::CreateMenu09_1_KonsolenabmessungenTable() {
    data_.createTable(kTable1);
}
void BracketDimensionTables::CreateMenu09_2_KonsolenabmessungenTable() {
    data_.createTable(kTable2);
}
void BracketDimensionTables::CreateMenu09_3_KonsolenabmessungenTable() {
    data_.createTable(kTable3);
}
// Opens no transaction of its own; RunBracketVariantTableStep puts one around the creates and
// inserts of a variant.
void BracketDimensionTables::InsertMenu09_1_KonsolenabmessungenRow() {
    data_.insertRows(kTable1);
}
void BracketDimensionTables::InsertMenu09_2_KonsolenabmessungenRow() {
    data_.insertRows(kTable2);
}
void BracketDimensionTables::InsertMenu09_3_KonsolenabmessungenRow() {
    data_.insertRows(kTable3);
}
void BracketDimensionTables::UpdateMenu09_3_KonsolenabmessungenRow() {
    // The order matters: live() is reached only once a live database is known to exist. If a
    // condition fails, the call ends silently.
    if (!data_.hasLiveDatabase() || data_.storesSuppressed() || !data_.live().hasTable(kTable3)) return;
    data_.updateRows(kTable3);
}
void BracketDimensionTables::LoadMenu09_1_KonsolenabmessungenRow() {
    data_.loadRows(kTable1);
}
void BracketDimensionTables::LoadMenu09_2_KonsolenabmessungenRow() {
    data_.loadRows(kTable2);
}
void BracketDimensionTables::LoadMenu09_3_KonsolenabmessungenRow() {
    data_.loadRows(kTable3);
}

void BracketDimensionTables::CreateMenu09_3_BoltGridTable() {
    data_.createTable(kBoltTable);
}

bool BracketDimensionTables::boltTableLive() {
    // Short-circuiting keeps live() from being called without a live database.
    return data_.hasLiveDatabase() && !data_.storesSuppressed() && data_.live().hasTable(kBoltTable);
}

void BracketDimensionTables::InsertMenu09_3_BoltGridRow(int r) {
    if (!boltTableLive()) return;
    const Document& m = data_.model();
    // Guards the array index, as slot 0 holds no bolt. Keeping r within the current bolt count is
    // left to the caller.
    if (r < 1 || r > kMaxLoads) return;
    // The data module inserts what the table's binding gives: for this call, the one bolt.
    struct OneBolt final : TableBinding {
        db::Params row;
        std::vector<db::Params> rows() override { return {row}; }
        void load(const std::vector<db::Row>&) override {}
    } one;
    // For r = 3 the row is the prefix followed by "3", with the position from slot 3, the same
    // form BoltGridTable::rows() gives.
    one.row = {{"BoltNames", bolts_.namePrefix() + std::to_string(r)},
               {"KonBoltX", static_cast<double>(m.input.bracketBoltX[static_cast<size_t>(r)])}};
    // Puts the regular binding back on every way out, also when the insert throws; otherwise the
    // module would keep a pointer to a local that is gone. Being declared after that local, it is
    // destroyed first.
    struct Restore {
        TDataModule1& data;
        TableBinding* binding;
        ~Restore() { data.setBinding(kBoltTable, binding); }
    } restore{data_, &bolts_};
    data_.setBinding(kBoltTable, &one);
    data_.insertRows(kBoltTable);
}

void BracketDimensionTables::InsertAllMenu09_3_BoltGridRows() {
    // Has no check of its own, unlike the single insert, so the bolt table must already exist.
    data_.insertRows(kBoltTable);
}

void BracketDimensionTables::UpdateMenu09_3_BoltGridRows() {
    db::Database& d = data_.live();
    std::optional<db::Transaction> tx;
    // Inside a caller's transaction the rows simply join it and the caller commits. Only when none
    // is open does the call ask mayWriteLive() and start its own, which is committed after
    // updateRows() has returned.
    if (!d.inTransaction()) {
        if (!data_.mayWriteLive()) return;
        tx.emplace(d);
    }
    data_.updateRows(kBoltTable);
    if (tx) tx->commit();
}

void BracketDimensionTables::RewriteMenu09_3_BoltGridRows() {
    // The store below takes the live database without asking whether there is one, so that is
    // settled here first.
    if (!boltTableLive()) return;
    UpdateMenu09_3_BoltGridRows();
}

void BracketDimensionTables::LoadMenu09_3_BoltGridRows() {
    data_.loadRows(kBoltTable);
}
