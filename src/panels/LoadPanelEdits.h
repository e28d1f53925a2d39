#pragma once

// The commit of the load grid's current cell, which the Calculate command runs before a
// calculation, and how many cell texts the grid's commits have refused (no number): a command whose
// commits refused one goes no further. The loads panel window provides it; the main window reaches
// it through this interface.
class LoadPanelEdits {
public:
    virtual ~LoadPanelEdits() = default;
    virtual void CommitLoadGridCell() = 0;
    virtual int RefusedGridTexts() const = 0;
};
