#pragma once

#include <string>
#include <vector>

#include "storage/StorageSteps.h"

class BracketLoadPanel;

// The table of a bracket load panel (Menu10_1_KonsolenBelastung, Menu10_2_KonsolenBelastung or
// Menu10_3_KonsolenBelastung): one row per position that took the variant. The columns are those
// of the panel's binding table: distances as whole millimetres, forces and moments with two
// decimals, the fire switch as "true"/"false", the fire lists as item indices.
class BracketLoadTable final : public TableBinding {
public:
    explicit BracketLoadTable(BracketLoadPanel& panel) : panel_(panel) {}
    // The table's name for the panel's variant.
    static std::string tableName(int variant);
    std::string name() const { return tableName(variantOfPanel()); }

    std::vector<db::Params> rows() override;
    // The members and edits take the stored loads; then the fire settings, which thereby win over
    // those of the loads panel's table. No exit handler runs.
    void load(const std::vector<db::Row>& rows) override;
    std::string damage(const std::vector<db::Row>& rows) override;

private:
    int variantOfPanel() const;
    BracketLoadPanel& panel_;
};
