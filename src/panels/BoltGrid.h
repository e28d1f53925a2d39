#pragma once

#include <cstdint>
#include <string>

// Where the general bracket's bolt grid keeps its rows: the project database's bolt table of the
// current position and the position's dimension row. The application binds it to the data module.
class BoltGridStorage {
public:
    virtual ~BoltGridStorage() = default;
    // Bolt `row` of the model stored as a new bolt row of the current position.
    virtual void InsertMenu09_3_BoltGridRow(int row) = 0;
    // Every stored bolt row of the current position replaced by the grid's bolts.
    virtual void RewriteMenu09_3_BoltGridRows() = 0;
    // The current position's dimension row written from the panel.
    virtual void UpdateMenu09_3_KonsolenabmessungenRow() = 0;
};

// One bolt row for the sort by position: its grid row and its X text.
struct BoltRowSortKey {
    std::int32_t row = 0;
    std::string text;
};

// The sort's comparison: the two X texts as numbers; -1 when a < b, 1 when a > b, else 0.
int CompareRowsByNumber(const BoltRowSortKey& a, const BoltRowSortKey& b, char decimalSeparator);
