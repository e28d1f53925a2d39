#pragma once

#include <string>
#include <vector>

#include "panels/BoltGrid.h"
#include "storage/StorageSteps.h"

class TDataModule1;
class TForm09_1_Konsolenabmessungen;
class TForm09_2_Konsolenabmessungen;
class TForm09_3_Konsolenabmessungen;

// The dimension table of bracket variant 1: one row per position, from the panel's edits.
class BracketDimensionTable1 final : public TableBinding {
public:
    explicit BracketDimensionTable1(TForm09_1_Konsolenabmessungen& panel) : panel_(panel) {}
    std::vector<db::Params> rows() override;
    void load(const std::vector<db::Row>& rows) override;
    std::string damage(const std::vector<db::Row>& rows) override;

private:
    TForm09_1_Konsolenabmessungen& panel_;
};

// The dimension table of bracket variant 2.
class BracketDimensionTable2 final : public TableBinding {
public:
    explicit BracketDimensionTable2(TForm09_2_Konsolenabmessungen& panel) : panel_(panel) {}
    std::vector<db::Params> rows() override;
    void load(const std::vector<db::Row>& rows) override;
    std::string damage(const std::vector<db::Row>& rows) override;

private:
    TForm09_2_Konsolenabmessungen& panel_;
};

// The dimension table of bracket variant 3 (its bolts are the bolt table's rows).
class BracketDimensionTable3 final : public TableBinding {
public:
    explicit BracketDimensionTable3(TForm09_3_Konsolenabmessungen& panel) : panel_(panel) {}
    std::vector<db::Params> rows() override;
    void load(const std::vector<db::Row>& rows) override;
    bool checksRows() const override { return false; }

private:
    TForm09_3_Konsolenabmessungen& panel_;
};

// The general bracket's bolts: one row per bolt, named with the current bolt-name prefix and the
// bolt's number, its position stored exactly. The load shows them in the bolt grid sorted by x.
class BoltGridTable final : public TableBinding {
public:
    explicit BoltGridTable(TForm09_3_Konsolenabmessungen& panel) : panel_(panel) {}
    std::vector<db::Params> rows() override;
    void load(const std::vector<db::Row>& rows) override;
    std::string damage(const std::vector<db::Row>& rows) override;

private:
    TForm09_3_Konsolenabmessungen& panel_;
};

// The operations of the three bracket dimension tables and of the bolt table, on the data
// module's live database. Made once beside the data module; it binds the four tables to their
// panels and serves the bolt grid's storage calls.
class BracketDimensionTables final : public BoltGridStorage {
public:
    BracketDimensionTables(TDataModule1& data, TForm09_1_Konsolenabmessungen& panel1,
                           TForm09_2_Konsolenabmessungen& panel2, TForm09_3_Konsolenabmessungen& panel3);
    ~BracketDimensionTables() override;
    BracketDimensionTables(const BracketDimensionTables&) = delete;
    BracketDimensionTables& operator=(const BracketDimensionTables&) = delete;

    void CreateMenu09_1_KonsolenabmessungenTable();
    void CreateMenu09_2_KonsolenabmessungenTable();
    void CreateMenu09_3_KonsolenabmessungenTable();
    void InsertMenu09_1_KonsolenabmessungenRow();
    void InsertMenu09_2_KonsolenabmessungenRow();
    void InsertMenu09_3_KonsolenabmessungenRow();
    // Also the bolt grid's call after a click into it: nothing while the file has no variant-3 table.
    void UpdateMenu09_3_KonsolenabmessungenRow() override;
    // The current position's row into the panel and the model; the panel's sliding-tolerance and
    // plate-width exits then run.
    void LoadMenu09_1_KonsolenabmessungenRow();
    void LoadMenu09_2_KonsolenabmessungenRow();
    void LoadMenu09_3_KonsolenabmessungenRow();

    void CreateMenu09_3_BoltGridTable();
    // The bolt of the grid's current row as a new row of the current position.
    void InsertMenu09_3_BoltGridRow() override;
    // Bolts 1 .. input.bracketBoltCount as rows of the current position.
    void InsertAllMenu09_3_BoltGridRows();
    // The store of the bolts: the position's rows written anew (delete and insert, one transaction),
    // so that every bolt keeps its exact position.
    void UpdateMenu09_3_BoltGridRows();
    // The same as the store, for the grid's add and remove buttons.
    void RewriteMenu09_3_BoltGridRows() override;
    // The current position's bolts into the grid and the model (a damaged list is refused before
    // anything changes).
    void LoadMenu09_3_BoltGridRows();

private:
    // The bolt grid's own writes happen only while the live database holds the bolt table.
    bool boltTableLive();
    TDataModule1& data_;
    TForm09_3_Konsolenabmessungen& panel3_;
    BracketDimensionTable1 table1_;
    BracketDimensionTable2 table2_;
    BracketDimensionTable3 table3_;
    BoltGridTable bolts_;
};
