/*
 * Stores and loads the loads and fire settings of the three bracket variants, led by each panel's
 * binding table instead of a fixed column list. The kind of a binding row decides how
 * BracketLoadTable converts its column, and the same rows guide the way back into the document.
 * BracketLoadTables registers one binding per variant with the data module and forwards each
 * operation under that variant's table name. RunBracketVariantTableStep joins these with the
 * dimension tables: depending on what the current position already has, it loads the stored rows
 * or creates and fills them.
 */
#include "storage/BracketLoadTables.h"

#include <cmath>

#include "model/Bindings.h"
#include "model/Document.h"
#include "storage/BracketDimensionTables.h"
#include "storage/CrashPoints.h"
#include "storage/PanelTables.h"
#include "storage/ProjectDatabase.h"
#include "storage/ProjectSchema.h"
#include "storage/TableValues.h"
#include "storage/TableViews.h"

using table_values::isOn;
using table_values::outside;
using table_values::roundedTo;
using table_values::switchText;

namespace {

// Only these two kinds are written back through their bound member in load(); the switch and the
// lists follow afterwards, in a fixed order.
bool isEdit(const ControlBinding& row) {
    return row.kind == BindingKind::DecimalEdit || row.kind == BindingKind::WholeNumberEdit;
}

// Returns the first match in table order as a pointer into the binding table, or nullptr when the
// panel has no such control.
const ControlBinding* rowOfKind(const BindingTable& table, BindingKind kind) {
    for (const ControlBinding& row : table.rows)
        if (row.kind == kind) return &row;
    return nullptr;
}

// The two fire lists: class first, then direction (the binding table's order).
const ControlBinding* listRow(const BindingTable& table, int which) {
    int seen = 0;
    // The counter advances on list rows alone, because && skips it for other kinds. With which = 1
    // the first list is passed over and the second returned.
    for (const ControlBinding& row : table.rows)
        if (row.kind == BindingKind::ComboItem && seen++ == which) return &row;
    return nullptr;
}

} // namespace

std::string BracketLoadTable::tableName(int variant) {
    // Variant 2 gives "Menu10_2_KonsolenBelastung". This text is the key for binding as well as
    // for every operation, so both sides have to build it here.
    return "Menu10_" + std::to_string(variant) + "_KonsolenBelastung";
}

std::vector<db::Params> BracketLoadTable::rows() {
    const Document& m = m_;
    db::Params v;
    // Counts the lists met so far, so that the first one gets the class and a later one the
    // direction.
    int list = 0;
    for (const ControlBinding& row : table_.rows) {
        switch (row.kind) {
        case BindingKind::WholeNumberEdit:
            v.emplace_back(row.column, static_cast<std::int64_t>(std::llround(readBound(row, m))));
            break;
        // Rounded to the decimals of the binding row: 12.346 with two decimals is stored as 12.35.
        case BindingKind::DecimalEdit:
            v.emplace_back(row.column, roundedTo(readBound(row, m), row.decimals));
            break;
        // Taken from the input directly; any nonzero value counts as on.
        case BindingKind::CheckBox:
            v.emplace_back(row.column, switchText(m.input.fireDesignEnabled != 0));
            break;
        // The members count from 1 and the stored indices from 0, so class 3 is written as 2;
        // load() adds the 1 again.
        case BindingKind::ComboItem:
            // the class first, then the direction (the binding table's order), as item indices
            v.emplace_back(row.column, std::int64_t{list++ == 0 ? m.input.fireResistanceClass - 1
                                                                : m.input.flameDirection - 1});
            break;
        case BindingKind::RadioButton:
            break;
        }
    }
    return {v};
}

std::string BracketLoadTable::damage(const std::vector<db::Row>& rows) {
    // A missing row is a finding here, although load() by itself accepts an empty list and does
    // nothing.
    if (rows.empty()) return "the position has no row";
    const db::Row& r = rows.front();
    const int upper[] = {3, 1}; // R30 .. R120; one-sided or multi-sided
    for (int which = 0; which < 2; ++which) {
        const ControlBinding* row = listRow(table_, which);
        // A list the panel does not have is not checked; otherwise the first finding ends the
        // check, the class before the direction.
        if (!row) continue;
        if (std::string why = outside(r, row->column, 0, upper[which]); !why.empty()) return why;
    }
    return {};
}

void BracketLoadTable::load(const std::vector<db::Row>& rows) {
    // Leaves members and panel as they are, whereas the loads of the dimension tables assign from
    // an empty row.
    if (rows.empty()) return;
    const db::Row& r = rows.front();
    Document& m = m_;
    for (const ControlBinding& row : table_.rows) {
        if (!isEdit(row)) continue;
        // Reads each column in the form rows() wrote it: integer for whole-number edits, real for
        // decimal ones.
        const double value = row.kind == BindingKind::WholeNumberEdit
                                 ? static_cast<double>(r.integer(row.column))
                                 : r.real(row.column);
        row.member.write(m, bindingIndex(row, m.input), value);
    }
    views_.showBracketLoads(variant_);
    const ControlBinding* box = rowOfKind(table_, BindingKind::CheckBox);
    const ControlBinding* resistance = listRow(table_, 0);
    const ControlBinding* exposure = listRow(table_, 1);
    // Without a check box in the binding table the fire design counts as off.
    const bool on = box && isOn(r, box->column);
    // the switch as a user sets it (what its click runs runs with the class and direction before
    // the row's), then the row's class and direction
    views_.showBracketFireSwitch(variant_, on);
    // Assigned after the switch was shown, so the row has the last word over anything that call
    // changed.
    m.input.fireDesignEnabled = on ? 1 : 0;
    // A stored index 2 becomes class 3; without a list the index counts as 0 and the member
    // becomes 1.
    m.input.fireResistanceClass = (resistance ? static_cast<int>(r.integer(resistance->column)) : 0) + 1;
    m.input.flameDirection = (exposure ? static_cast<int>(r.integer(exposure->column)) : 0) + 1;
    // Comes last because the lists are to show the class and direction just assigned.
    views_.showBracketFireLists(variant_);
}

// ---------------------------------------------------------------- operations

BracketLoadTables::BracketLoadTables(TDataModule1& data, TableViews& views, const BindingTable& table1,
                                     const BindingTable& table2, const BindingTable& table3)
    : data_(data), table1_(data.model(), views, 1, table1), table2_(data.model(), views, 2, table2),
      table3_(data.model(), views, 3, table3) {
    // The module keeps pointers to these members, and each member refers to the binding table
    // passed in, so those tables must outlive this object.
    for (BracketLoadTable* t : {&table1_, &table2_, &table3_})
        data_.setBinding(t->name(), t);
}

BracketLoadTables::~BracketLoadTables() {
    // Releases the names before the bindings are destroyed; the data module must still exist at
    // this point.
    for (BracketLoadTable* t : {&table1_, &table2_, &table3_})
        data_.setBinding(t->name(), nullptr);
}

void BracketLoadTables::CreateMenu10_1_KonsolenBelastungTable() {
    data_.createTable(table1_.name());
}
void BracketLoadTables::CreateMenu10_2_KonsolenBelastungTable() {
    data_.createTable(table2_.name());
}
void BracketLoadTables::CreateMenu10_3_KonsolenBelastungTable() {
    data_.createTable(table3_.name());
}
void BracketLoadTables::InsertMenu10_1_KonsolenBelastungRow() {
    data_.insertRows(table1_.name());
}
void BracketLoadTables::InsertMenu10_2_KonsolenBelastungRow() {
    data_.insertRows(table2_.name());
}
void BracketLoadTables::InsertMenu10_3_KonsolenBelastungRow() {
    data_.insertRows(table3_.name());
}
void BracketLoadTables::UpdateMenu10_1_KonsolenBelastungRow() {
    // No check for a live database or an existing table is made here, unlike in the update of the
    // variant 3 dimensions.
    data_.updateRows(table1_.name());
}
void BracketLoadTables::UpdateMenu10_2_KonsolenBelastungRow() {
    data_.updateRows(table2_.name());
}
void BracketLoadTables::UpdateMenu10_3_KonsolenBelastungRow() {
    data_.updateRows(table3_.name());
}
void BracketLoadTables::DeleteMenu10_1_KonsolenBelastungRow(const std::string& name) {
    data_.deleteRows(table1_.name(), name);
}
void BracketLoadTables::DeleteMenu10_2_KonsolenBelastungRow(const std::string& name) {
    data_.deleteRows(table2_.name(), name);
}
void BracketLoadTables::DeleteMenu10_3_KonsolenBelastungRow(const std::string& name) {
    data_.deleteRows(table3_.name(), name);
}
void BracketLoadTables::LoadMenu10_1_KonsolenBelastungRow() {
    data_.loadRows(table1_.name());
}
void BracketLoadTables::LoadMenu10_2_KonsolenBelastungRow() {
    data_.loadRows(table2_.name());
}
void BracketLoadTables::LoadMenu10_3_KonsolenBelastungRow() {
    data_.loadRows(table3_.name());
}

// ---------------------------------------------------------------- the variant's table step

void RunBracketVariantTableStep(int variant, TDataModule1& data, BracketDimensionTables& dim,
                                BracketLoadTables& loads) {
    if (variant < 1 || variant > 3) return;
    db::Database& d = data.live();
    const TDataModule1::VariantRows found = data.variantRowsOfCurrentPosition(variant);
    if (found == TDataModule1::VariantRows::Present) {
        // Only variant 3 reloads the options, and it does so ahead of the base tables.
        if (variant == 3) data.loadRows("Menu_Options");
        data.LoadPanelBaseTables();
        switch (variant) {
        case 1:
            dim.LoadMenu09_1_KonsolenabmessungenRow();
            loads.LoadMenu10_1_KonsolenBelastungRow();
            break;
        case 2:
            dim.LoadMenu09_2_KonsolenabmessungenRow();
            loads.LoadMenu10_2_KonsolenBelastungRow();
            break;
        // Stands for variant 3, since other numbers were turned away at the top.
        default:
            dim.LoadMenu09_3_KonsolenabmessungenRow();
            // A damaged bolt list throws here, after the dimensions are in the document and before
            // the loads are read.
            dim.LoadMenu09_3_BoltGridRows();
            loads.LoadMenu10_3_KonsolenBelastungRow();
            break;
        }
        return;
    }
    // A read-only file, and an Open (whose loads write nothing), get no rows: the panels keep theirs.
    if (d.isReadOnly() || data.storesSuppressed()) return;
    // the tables and rows come together or not at all
    storage::StoreTransaction tx(d, "variant rows");
    // Tables are created only when the file has none for the variant; if just the position's row
    // is missing, the inserts alone run.
    const bool create = found == TDataModule1::VariantRows::NoTables;
    switch (variant) {
    case 1:
        if (create) {
            dim.CreateMenu09_1_KonsolenabmessungenTable();
            loads.CreateMenu10_1_KonsolenBelastungTable();
        }
        dim.InsertMenu09_1_KonsolenabmessungenRow();
        loads.InsertMenu10_1_KonsolenBelastungRow();
        break;
    case 2:
        if (create) {
            dim.CreateMenu09_2_KonsolenabmessungenTable();
            loads.CreateMenu10_2_KonsolenBelastungTable();
        }
        dim.InsertMenu09_2_KonsolenabmessungenRow();
        loads.InsertMenu10_2_KonsolenBelastungRow();
        break;
    default:
        if (create) {
            dim.CreateMenu09_3_KonsolenabmessungenTable();
            dim.CreateMenu09_3_BoltGridTable();
            loads.CreateMenu10_3_KonsolenBelastungTable();
        }
        dim.InsertMenu09_3_KonsolenabmessungenRow();
        dim.InsertAllMenu09_3_BoltGridRows();
        loads.InsertMenu10_3_KonsolenBelastungRow();
        break;
    }
    // Reached only when every create and insert has returned; an exception on the way leaves the
    // transaction uncommitted.
    tx.commit();
}
