#pragma once

// The commit of the load grid's current cell, which the Calculate command runs before a
// calculation. The loads panel window provides it; the main window reaches it through this
// interface.
class LoadPanelEdits {
public:
    virtual ~LoadPanelEdits() = default;
    virtual void CommitLoadGridCell() = 0;
};
