#include "storage/BracketLoadTables.h"

#include <cmath>

#include "model/ProjectModel.h"
#include "panels/BracketLoadPanel.h"
#include "panels/PanelContext.h"
#include "storage/PanelTables.h"

namespace {

bool isEdit(const ControlBinding& row) {
    return row.kind == BindingKind::DecimalEdit || row.kind == BindingKind::WholeNumberEdit;
}

const ControlBinding* rowOfKind(const BindingTable& table, BindingKind kind) {
    for (const ControlBinding& row : table.rows)
        if (row.kind == kind) return &row;
    return nullptr;
}

// The two fire lists: class first, then direction (the binding table's order).
const ControlBinding* listRow(const BindingTable& table, int which) {
    int seen = 0;
    for (const ControlBinding& row : table.rows)
        if (row.kind == BindingKind::ComboItem && seen++ == which) return &row;
    return nullptr;
}

} // namespace

std::string BracketLoadTable::tableName(int variant) {
    return "Menu10_" + std::to_string(variant) + "_KonsolenBelastung";
}

int BracketLoadTable::variantOfPanel() const {
    return panel_.variant();
}

std::vector<db::Params> BracketLoadTable::rows() {
    const BindingTable& table = panel_.bindingTable();
    const ProjectModel& m = panel_.context().model();
    db::Params v;
    for (const ControlBinding& row : table.rows) {
        switch (row.kind) {
        case BindingKind::WholeNumberEdit:
            v.emplace_back(row.column, static_cast<std::int64_t>(std::llround(readBound(row, m))));
            break;
        case BindingKind::DecimalEdit:
            v.emplace_back(row.column, roundedTo(readBound(row, m), row.decimals));
            break;
        case BindingKind::CheckBox:
            v.emplace_back(row.column, switchText(panel_.get<ui::CheckBox>(row.control).checked()));
            break;
        case BindingKind::ComboItem:
            v.emplace_back(row.column, std::int64_t{panel_.get<ui::ComboBox>(row.control).itemIndex()});
            break;
        case BindingKind::RadioButton:
            break;
        }
    }
    return {v};
}

std::string BracketLoadTable::damage(const std::vector<db::Row>& rows) {
    if (rows.empty()) return "the position has no row";
    const db::Row& r = rows.front();
    const BindingTable& table = panel_.bindingTable();
    const int upper[] = {3, 1}; // R30 .. R120; one-sided or multi-sided
    for (int which = 0; which < 2; ++which) {
        const ControlBinding* row = listRow(table, which);
        if (!row) continue;
        if (r.isNull(row->column)) return std::string("column ") + row->column + " holds no value";
        const std::int64_t item = r.integer(row->column);
        if (item < 0 || item > upper[which]) return std::string("column ") + row->column + " holds " + r.text(row->column);
    }
    return {};
}

void BracketLoadTable::load(const std::vector<db::Row>& rows) {
    if (rows.empty()) return;
    const db::Row& r = rows.front();
    const BindingTable& table = panel_.bindingTable();
    ProjectModel& m = panel_.context().model();
    for (const ControlBinding& row : table.rows) {
        if (!isEdit(row)) continue;
        const double value = row.kind == BindingKind::WholeNumberEdit ? static_cast<double>(r.integer(row.column))
                                                                        : r.real(row.column);
        row.member.write(m, bindingIndex(row, m), value);
        showBound(panel_, row, m);
    }
    const ControlBinding* box = rowOfKind(table, BindingKind::CheckBox);
    const ControlBinding* resistance = listRow(table, 0);
    const ControlBinding* exposure = listRow(table, 1);
    const bool on = box && !r.isNull(box->column) && r.text(box->column) == "true";
    panel_.LoadFireSettings(on, resistance ? static_cast<int>(r.integer(resistance->column)) : 0,
                            exposure ? static_cast<int>(r.integer(exposure->column)) : 0);
}
