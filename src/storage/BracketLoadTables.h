#pragma once

#include <string>
#include <vector>

#include "storage/StorageSteps.h"

class BracketDimensionTables;
class TDataModule1;
class TableViews;
struct BindingTable;
struct Document;

// The table of a bracket load panel (Menu10_1_KonsolenBelastung, Menu10_2_KonsolenBelastung or
// Menu10_3_KonsolenBelastung): one row per position that took the variant. The columns are those
// of the panel's binding table: distances as whole millimetres, forces and moments with two
// decimals, the fire switch as "true"/"false", the fire lists as item indices.
class BracketLoadTable final : public TableBinding {
public:
    // The table of the variant (1 to 3) whose load panel's binding table is `table`.
    BracketLoadTable(Document& m, TableViews& views, int variant, const BindingTable& table)
        : m_(m), views_(views), variant_(variant), table_(table) {}
    // The table's name for the variant.
    static std::string tableName(int variant);
    std::string name() const { return tableName(variant_); }

    std::vector<db::Params> rows() override;
    // The members take the stored loads and the panel shows them; then the fire settings, which
    // thereby win over those of the loads panel's table. No exit handler runs.
    void load(const std::vector<db::Row>& rows) override;
    std::string damage(const std::vector<db::Row>& rows) override;

private:
    Document& m_;
    TableViews& views_;
    int variant_;
    const BindingTable& table_;
};

// The operations of the three bracket load tables on the data module's live database. Made once
// beside the data module; it binds the three tables.
class BracketLoadTables final {
public:
    // The binding tables of the three variants' load panels.
    BracketLoadTables(TDataModule1& data, TableViews& views, const BindingTable& table1,
                      const BindingTable& table2, const BindingTable& table3);
    ~BracketLoadTables();
    BracketLoadTables(const BracketLoadTables&) = delete;
    BracketLoadTables& operator=(const BracketLoadTables&) = delete;

    void CreateMenu10_1_KonsolenBelastungTable();
    void CreateMenu10_2_KonsolenBelastungTable();
    void CreateMenu10_3_KonsolenBelastungTable();
    void InsertMenu10_1_KonsolenBelastungRow();
    void InsertMenu10_2_KonsolenBelastungRow();
    void InsertMenu10_3_KonsolenBelastungRow();
    void UpdateMenu10_1_KonsolenBelastungRow();
    void UpdateMenu10_2_KonsolenBelastungRow();
    void UpdateMenu10_3_KonsolenBelastungRow();
    // The rows of the position of that name.
    void DeleteMenu10_1_KonsolenBelastungRow(const std::string& name);
    void DeleteMenu10_2_KonsolenBelastungRow(const std::string& name);
    void DeleteMenu10_3_KonsolenBelastungRow(const std::string& name);
    void LoadMenu10_1_KonsolenBelastungRow();
    void LoadMenu10_2_KonsolenBelastungRow();
    void LoadMenu10_3_KonsolenBelastungRow();

private:
    TDataModule1& data_;
    BracketLoadTable table1_;
    BracketLoadTable table2_;
    BracketLoadTable table3_;
};

// The table step of the handler of bracket variant 1 to 3, by the file's table list: a file
// without the variant's tables gets them and the position's rows (dimension table, for variant 3
// the bolt table, then the load table; created first, then filled, in one transaction); a
// position without its row in the variant's dimension table gets its rows the same way without
// a create; otherwise the position's stored rows are loaded: the base tables (variant 3 the
// options first), then the variant's tables in the same order.
void RunBracketVariantTableStep(int variant, TDataModule1& data, BracketDimensionTables& dimensions,
                                BracketLoadTables& loads);
