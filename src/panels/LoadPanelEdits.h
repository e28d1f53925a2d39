#pragma once

// The commits of the loads panel that the Calculate command runs before a calculation: its edits'
// exit handlers and the commit of the load grid's current cell. The loads panel window provides
// them; the main window reaches them through this interface.
class LoadPanelEdits {
public:
    virtual ~LoadPanelEdits() = default;
    virtual void E_VerschibDefExit() = 0;
    virtual void E_AnzahlLastExit() = 0;
    virtual void E_LastabstExit() = 0;
    virtual void E_WertYGExit() = 0;
    virtual void E_WertYQExit() = 0;
    virtual void CommitLoadGridCell() = 0;
};
