#pragma once

#include <string>
#include <vector>

#include "storage/StorageSteps.h"

class TDataModule1;
class TableViews;
class TextStore;
struct Document;

// The dimension table of bracket variant 1: one row per position, from the document; a load fills the
// document and has the panel show it.
class BracketDimensionTable1 final : public TableBinding {
public:
    BracketDimensionTable1(Document& m, TableViews& views) : m_(m), views_(views) {}
    std::vector<db::Params> rows() override;
    void load(const std::vector<db::Row>& rows) override;
    std::string damage(const std::vector<db::Row>& rows) override;

private:
    Document& m_;
    TableViews& views_;
};

// The dimension table of bracket variant 2.
class BracketDimensionTable2 final : public TableBinding {
public:
    BracketDimensionTable2(Document& m, TableViews& views) : m_(m), views_(views) {}
    std::vector<db::Params> rows() override;
    void load(const std::vector<db::Row>& rows) override;
    std::string damage(const std::vector<db::Row>& rows) override;

private:
    Document& m_;
    TableViews& views_;
};

// The dimension table of bracket variant 3 (its bolts are the bolt table's rows).
class BracketDimensionTable3 final : public TableBinding {
public:
    BracketDimensionTable3(Document& m, TableViews& views) : m_(m), views_(views) {}
    std::vector<db::Params> rows() override;
    void load(const std::vector<db::Row>& rows) override;
    bool checksRows() const override { return false; }

private:
    Document& m_;
    TableViews& views_;
};

// The general bracket's bolts: one row per bolt, named with the bolt-name prefix of the interface
// language and the bolt's number, its position stored exactly. The load shows them in the bolt grid
// sorted by x.
class BoltGridTable final : public TableBinding {
public:
    BoltGridTable(Document& m, TableViews& views, const TextStore& texts)
        : m_(m), views_(views), texts_(texts) {}
    std::vector<db::Params> rows() override;
    void load(const std::vector<db::Row>& rows) override;
    std::string damage(const std::vector<db::Row>& rows) override;
    // The prefix of a bolt's name in the interface language.
    std::string namePrefix() const;

private:
    Document& m_;
    TableViews& views_;
    const TextStore& texts_;
};

// The operations of the three bracket dimension tables and of the bolt table, on the data
// module's live database. Made once beside the data module; it binds the four tables to their
// panels and serves the bolt grid's storage calls.
class BracketDimensionTables final {
public:
    BracketDimensionTables(TDataModule1& data, TableViews& views, const TextStore& texts);
    ~BracketDimensionTables();
    BracketDimensionTables(const BracketDimensionTables&) = delete;
    BracketDimensionTables& operator=(const BracketDimensionTables&) = delete;

    void CreateMenu09_1_KonsolenabmessungenTable();
    void CreateMenu09_2_KonsolenabmessungenTable();
    void CreateMenu09_3_KonsolenabmessungenTable();
    void InsertMenu09_1_KonsolenabmessungenRow();
    void InsertMenu09_2_KonsolenabmessungenRow();
    void InsertMenu09_3_KonsolenabmessungenRow();
    // Also the bolt grid's call after a click into it: nothing while the file has no variant-3 table.
    void UpdateMenu09_3_KonsolenabmessungenRow();
    // The current position's row into the document; the panel shows it and its sliding-tolerance
    // and plate-width exits then run.
    void LoadMenu09_1_KonsolenabmessungenRow();
    void LoadMenu09_2_KonsolenabmessungenRow();
    void LoadMenu09_3_KonsolenabmessungenRow();

    void CreateMenu09_3_BoltGridTable();
    // Bolt `row` (1 .. input.bracketBoltCount) as a new row of the current position.
    void InsertMenu09_3_BoltGridRow(int row);
    // Bolts 1 .. input.bracketBoltCount as rows of the current position.
    void InsertAllMenu09_3_BoltGridRows();
    // The store of the bolts: the position's rows written anew (delete and insert, one transaction),
    // so that every bolt keeps its exact position.
    void UpdateMenu09_3_BoltGridRows();
    // The same as the store, for the grid's add and remove buttons.
    void RewriteMenu09_3_BoltGridRows();
    // The current position's bolts into the grid and the model (a damaged list is refused before
    // anything changes).
    void LoadMenu09_3_BoltGridRows();

private:
    // The bolt grid's own writes happen only while the live database holds the bolt table.
    bool boltTableLive();
    TDataModule1& data_;
    TableViews& views_;
    BracketDimensionTable1 table1_;
    BracketDimensionTable2 table2_;
    BracketDimensionTable3 table3_;
    BoltGridTable bolts_;
};
