#include "storage/BracketDimensionTables.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <stdexcept>

#include "model/Document.h"
#include "panels/BracketDimensionCommit.h"
#include "panels/Form_09_1_Konsolenabmessungen.h"
#include "panels/Form_09_2_Konsolenabmessungen.h"
#include "panels/Form_09_3_Konsolenabmessungen.h"
#include "panels/PanelContext.h"
#include "platform/ui/NumberEntry.h"
#include "storage/PanelTables.h"
#include "storage/ProjectDatabase.h"
#include "storage/StorageTexts.h"
#include "storage/TableValues.h"

using table_values::roundedTo;
using table_values::switchText;

namespace {

constexpr const char* kTable1 = "Menu09_1_Konsolenabmessungen";
constexpr const char* kTable2 = "Menu09_2_Konsolenabmessungen";
constexpr const char* kTable3 = "Menu09_3_Konsolenabmessungen";
constexpr const char* kBoltTable = "Menu09_3_BoltGrid";

// An edit's whole number for an INTEGER column; a text that holds none is stored as NULL.
db::Value whole(const ui::Edit& edit) {
    try {
        return std::int64_t{ui::textToInt(edit.text())};
    } catch (const ui::ConversionError&) {
        return nullptr;
    }
}

// A stored whole number into its member and its edit ("35" for 35).
void loadWhole(const db::Row& r, const char* column, float& member, ui::Edit& edit) {
    const std::int64_t v = r.integer(column);
    member = static_cast<float>(v);
    edit.setText(std::to_string(v));
}

bool isOn(const db::Row& r, const char* column) {
    return !r.isNull(column) && r.text(column) == "true";
}

// A check box as a load sets it: its click runs when the state changes; the state, the controls it
// enables and its member follow in any case.
void loadSwitch(ui::CheckBox& box, bool on, std::initializer_list<ui::Control*> controls, int32_t& member) {
    if (box.checked() != on) box.setChecked(on);
    for (ui::Control* c : controls)
        c->setEnabled(on);
    member = on ? 1 : 0;
}

std::string countOutside(const db::Row& r, const char* column, std::int64_t lower, std::int64_t upper) {
    if (r.isNull(column)) return std::string("column ") + column + " holds no value";
    const std::int64_t v = r.integer(column);
    if (v < lower || v > upper) return std::string("column ") + column + " holds " + r.text(column);
    return {};
}

} // namespace

// ---------------------------------------------------------------- variant 1

std::vector<db::Params> BracketDimensionTable1::rows() {
    TForm09_1_Konsolenabmessungen& p = panel_;
    return {db::Params{{"KonAr1", whole(p.E_KonAr1)},
                       {"KonAr2", whole(p.E_KonAr2)},
                       {"KonH", whole(p.E_KonH)},
                       {"KonB", whole(p.E_KonB)},
                       {"DruckpunktEnable", switchText(p.ChB_Druckpunkt.checked())},
                       {"KonBp", whole(p.E_KonBp)},
                       {"KonCp", whole(p.E_KonCp)},
                       {"KonBoltDs", whole(p.E_KonDS)},
                       {"KonBoltAnz", whole(p.E_KonAnz)},
                       {"KonDxEnable", switchText(p.ChB_Kon_Dx.checked())},
                       {"KonDx", whole(p.E_Kon_Dx)}}};
}

std::string BracketDimensionTable1::damage(const std::vector<db::Row>& rows) {
    return rows.empty() ? std::string() : countOutside(rows.front(), "KonBoltAnz", 2, 10);
}

void BracketDimensionTable1::load(const std::vector<db::Row>& rows) {
    const db::Row r = rows.empty() ? db::Row() : rows.front();
    TForm09_1_Konsolenabmessungen& p = panel_;
    Document& m = p.context().model();
    // 2. the bracket's edge distances and height
    loadWhole(r, "KonAr1", m.input.bracketAr1, p.E_KonAr1);
    loadWhole(r, "KonAr2", m.input.bracketAr2, p.E_KonAr2);
    loadWhole(r, "KonH", m.input.bracketH, p.E_KonH);
    // 3. the bracket's width
    m.input.bracketB = static_cast<float>(r.real("KonB"));
    p.E_KonB.setText(ui::formatFixed(m.input.bracketB, 6, 0, p.ui().decimalSeparator()));
    // 4. whether a compression point is given
    loadSwitch(p.ChB_Druckpunkt, isOn(r, "DruckpunktEnable"),
               {&p.L_KonBp, &p.Label5, &p.Label10, &p.E_KonBp, &p.L_KonCp, &p.Label6, &p.Label11, &p.E_KonCp},
               m.input.compressionPointGiven);
    // 5. the compression point and the bolt spacing
    loadWhole(r, "KonBp", m.input.bracketBp, p.E_KonBp);
    loadWhole(r, "KonCp", m.input.bracketCp, p.E_KonCp);
    loadWhole(r, "KonBoltDs", m.input.bracketBoltSpacing, p.E_KonDS);
    // 6. the bolt count
    m.input.bracketBoltCount = static_cast<int32_t>(r.integer("KonBoltAnz"));
    p.E_KonAnz.setText(std::to_string(m.input.bracketBoltCount));
    // 7. whether a sliding range is given
    loadSwitch(p.ChB_Kon_Dx, isOn(r, "KonDxEnable"), {&p.Label21, &p.E_Kon_Dx},
               m.input.displacementRangeEnabled);
    // 8. the sliding range
    loadWhole(r, "KonDx", m.input.bracketOffsetDx, p.E_Kon_Dx);
    // 9. and 11.
    p.E_Kon_DxExit();
    p.E_KonBExit();
}

// ---------------------------------------------------------------- variant 2

std::vector<db::Params> BracketDimensionTable2::rows() {
    TForm09_2_Konsolenabmessungen& p = panel_;
    return {db::Params{{"KonAr1", whole(p.E_2_KonAr1)},
                       {"KonAr2", whole(p.E_2_KonAr2)},
                       {"KonH", whole(p.E_2_KonH)},
                       {"KonB", whole(p.E_2_KonB)},
                       {"KonRiAb", whole(p.E_2_KonA)},
                       {"KonBoltDs", whole(p.E_2_KonDS)},
                       {"KonBoltAnz", whole(p.E_2_KonAnz)},
                       {"KonDxEnable", switchText(p.ChB_2_Kon_Dx.checked())},
                       {"KonDx", whole(p.E_2_Kon_Dx)}}};
}

std::string BracketDimensionTable2::damage(const std::vector<db::Row>& rows) {
    return rows.empty() ? std::string() : countOutside(rows.front(), "KonBoltAnz", 2, 10);
}

void BracketDimensionTable2::load(const std::vector<db::Row>& rows) {
    const db::Row r = rows.empty() ? db::Row() : rows.front();
    TForm09_2_Konsolenabmessungen& p = panel_;
    Document& m = p.context().model();
    loadWhole(r, "KonAr1", m.input.bracketAr1, p.E_2_KonAr1);
    loadWhole(r, "KonAr2", m.input.bracketAr2, p.E_2_KonAr2);
    loadWhole(r, "KonH", m.input.bracketH, p.E_2_KonH);
    loadWhole(r, "KonB", m.input.bracketB, p.E_2_KonB);
    loadWhole(r, "KonRiAb", m.input.bracketA, p.E_2_KonA);
    loadWhole(r, "KonBoltDs", m.input.bracketBoltSpacing, p.E_2_KonDS);
    m.input.bracketBoltCount = static_cast<int32_t>(r.integer("KonBoltAnz"));
    p.E_2_KonAnz.setText(std::to_string(m.input.bracketBoltCount));
    loadSwitch(p.ChB_2_Kon_Dx, isOn(r, "KonDxEnable"), {&p.Label21, &p.E_2_Kon_Dx},
               m.input.displacementRangeEnabled);
    loadWhole(r, "KonDx", m.input.bracketOffsetDx, p.E_2_Kon_Dx);
    p.E_2_Kon_DxExit();
    p.E_2_KonBExit();
}

// ---------------------------------------------------------------- variant 3

std::vector<db::Params> BracketDimensionTable3::rows() {
    TForm09_3_Konsolenabmessungen& p = panel_;
    return {db::Params{{"KonX", whole(p.E_3_KonX)},
                       {"KonAr1", whole(p.E_3_KonAr1)},
                       {"KonAr2", whole(p.E_3_KonAr2)},
                       {"KonB", whole(p.E_3_KonB)},
                       {"DruckpunktEnable", switchText(p.ChB_3_Druckpunkt.checked())},
                       {"KonBp", whole(p.E_3_KonBp)},
                       {"KonCp", whole(p.E_3_KonCp)},
                       {"KonDxEnable", switchText(p.ChB_3_Kon_Dx.checked())},
                       {"KonDx", whole(p.E_3_Kon_Dx)}}};
}

void BracketDimensionTable3::load(const std::vector<db::Row>& rows) {
    const db::Row r = rows.empty() ? db::Row() : rows.front();
    TForm09_3_Konsolenabmessungen& p = panel_;
    Document& m = p.context().model();
    loadWhole(r, "KonX", m.input.bracketX, p.E_3_KonX);
    loadWhole(r, "KonAr1", m.input.bracketAr1, p.E_3_KonAr1);
    loadWhole(r, "KonAr2", m.input.bracketAr2, p.E_3_KonAr2);
    loadWhole(r, "KonB", m.input.bracketB, p.E_3_KonB);
    loadSwitch(p.ChB_3_Druckpunkt, isOn(r, "DruckpunktEnable"),
               {&p.L_3_KonBp, &p.Label5, &p.Label10, &p.E_3_KonBp, &p.L_3_KonCp, &p.Label6, &p.Label11,
                &p.E_3_KonCp},
               m.input.compressionPointGiven);
    loadWhole(r, "KonBp", m.input.bracketBp, p.E_3_KonBp);
    loadWhole(r, "KonCp", m.input.bracketCp, p.E_3_KonCp);
    loadSwitch(p.ChB_3_Kon_Dx, isOn(r, "KonDxEnable"), {&p.Label21, &p.E_3_Kon_Dx},
               m.input.displacementRangeEnabled);
    loadWhole(r, "KonDx", m.input.bracketOffsetDx, p.E_3_Kon_Dx);
    p.E_3_Kon_DxExit();
    p.E_3_KonBExit();
}

// ---------------------------------------------------------------- bolt grid

std::vector<db::Params> BoltGridTable::rows() {
    const Document& m = panel_.context().model();
    std::vector<db::Params> rows;
    const int n = std::clamp(m.input.bracketBoltCount, 0, kMaxLoads);
    for (int i = 1; i <= n; ++i)
        rows.push_back({{"BoltNames", panel_.boltColumnTitle + std::to_string(i)},
                        {"KonBoltX", static_cast<double>(m.input.bracketBoltX[static_cast<size_t>(i)])}});
    return rows;
}

std::string BoltGridTable::damage(const std::vector<db::Row>& rows) {
    if (rows.size() < 2 || rows.size() > static_cast<std::size_t>(kMaxLoads))
        return storage::rowCountFinding(rows.size(), 2, kMaxLoads);
    for (const db::Row& r : rows) {
        if (r.isNull("KonBoltX")) return "column KonBoltX holds no value";
        if (!std::isfinite(r.real("KonBoltX"))) return "column KonBoltX holds " + r.text("KonBoltX");
        // a bolt lies on the plate: no farther from its left end than the widest plate is wide
        if (std::abs(r.real("KonBoltX")) > bracket_panel::kWidestPlate)
            return "column KonBoltX holds " + r.text("KonBoltX");
    }
    return {};
}

void BoltGridTable::load(const std::vector<db::Row>& rows) {
    if (std::string why = damage(rows); !why.empty())
        throw std::runtime_error(std::string("The project file is damaged (table ") + kBoltTable + ", " +
                                 why + ").");
    Document& m = panel_.context().model();
    std::vector<float> xs;
    for (const db::Row& r : rows)
        xs.push_back(static_cast<float>(r.real("KonBoltX")));
    std::stable_sort(xs.begin(), xs.end());
    const int n = static_cast<int>(xs.size());
    m.input.bracketBoltCount = n;
    m.input.loadCount = n;
    for (int i = 1; i <= n; ++i)
        m.input.bracketBoltX[static_cast<size_t>(i)] = xs[static_cast<size_t>(i - 1)];
    panel_.ShowBoltRows();
}

// ---------------------------------------------------------------- the operations

BracketDimensionTables::BracketDimensionTables(TDataModule1& data, TForm09_1_Konsolenabmessungen& panel1,
                                               TForm09_2_Konsolenabmessungen& panel2,
                                               TForm09_3_Konsolenabmessungen& panel3)
    : data_(data), panel3_(panel3), table1_(panel1), table2_(panel2), table3_(panel3), bolts_(panel3) {
    data_.setBinding(kTable1, &table1_);
    data_.setBinding(kTable2, &table2_);
    data_.setBinding(kTable3, &table3_);
    data_.setBinding(kBoltTable, &bolts_);
    panel3_.boltStorage = this;
}

BracketDimensionTables::~BracketDimensionTables() {
    for (const char* t : {kTable1, kTable2, kTable3, kBoltTable})
        data_.setBinding(t, nullptr);
    if (panel3_.boltStorage == this) panel3_.boltStorage = nullptr;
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
    return data_.hasLiveDatabase() && !data_.storesSuppressed() && data_.live().hasTable(kBoltTable);
}

void BracketDimensionTables::InsertMenu09_3_BoltGridRow() {
    if (!boltTableLive()) return;
    const Document& m = data_.model();
    const int r = panel3_.StrGrid_3_Kon.row();
    if (r < 1 || r > kMaxLoads) return;
    // The data module inserts what the table's binding gives: for this call, the one bolt.
    struct OneBolt final : TableBinding {
        db::Params row;
        std::vector<db::Params> rows() override { return {row}; }
        void load(const std::vector<db::Row>&) override {}
    } one;
    one.row = {{"BoltNames", panel3_.boltColumnTitle + std::to_string(r)},
               {"KonBoltX", static_cast<double>(m.input.bracketBoltX[static_cast<size_t>(r)])}};
    struct Restore {
        TDataModule1& data;
        TableBinding* binding;
        ~Restore() { data.setBinding(kBoltTable, binding); }
    } restore{data_, &bolts_};
    data_.setBinding(kBoltTable, &one);
    data_.insertRows(kBoltTable);
}

void BracketDimensionTables::InsertAllMenu09_3_BoltGridRows() {
    data_.insertRows(kBoltTable);
}

void BracketDimensionTables::UpdateMenu09_3_BoltGridRows() {
    db::Database& d = data_.live();
    std::optional<db::Transaction> tx;
    if (!d.inTransaction()) {
        if (!data_.mayWriteLive()) return;
        tx.emplace(d);
    }
    data_.updateRows(kBoltTable);
    if (tx) tx->commit();
}

void BracketDimensionTables::RewriteMenu09_3_BoltGridRows() {
    if (!boltTableLive()) return;
    UpdateMenu09_3_BoltGridRows();
}

void BracketDimensionTables::LoadMenu09_3_BoltGridRows() {
    data_.loadRows(kBoltTable);
}
