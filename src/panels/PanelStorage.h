#pragma once

// What the input panels ask of the project database: the current position's rows written from
// the project model. The application binds it to the data module; until then a panel's calls
// are left out.
class PanelStorage {
public:
    virtual ~PanelStorage() = default;
    // Load j of the per-load arrays stored as a new load row of the current position.
    virtual void InsertMenu07_LastGridRow(int load) = 0;
    // Every stored load row of the current position replaced by the loads of the model.
    virtual void RewriteMenu07_LastGridRows() = 0;
    // The stored load rows of the current position updated from the model.
    virtual void UpdateMenu07_LastGridRows() = 0;
};
