#pragma once

// The commit of the load grid's current cell, which the Calculate command runs before a
// calculation. The loads panel window provides it; the main window reaches it through this
// interface. False when the cell's text was refused (no number): the command goes no further.
class LoadPanelEdits {
public:
    virtual ~LoadPanelEdits() = default;
    virtual bool CommitLoadGridCell() = 0;
};
