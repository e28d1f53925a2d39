#pragma once

// What the windows ask of the project database: the current position's rows written from the
// project model and the windows' controls. The application binds it to the data module; until
// then a window's calls are left out.
class PanelStorage {
public:
    virtual ~PanelStorage() = default;
    // The current position's row of Menu_Options, from the options window's controls.
    virtual void UpdateMenu_OptionsRow() = 0;
    // The rows of Menu_Options and Menu02_Schieneschraube of the current position, in one write:
    // options that moved the channel's inputs store them with the channel.
    virtual void UpdateMenu_OptionsAndChannelRows() { UpdateMenu_OptionsRow(); }
    // Load j of the per-load arrays stored as a new load row of the current position.
    virtual void InsertMenu07_LastGridRow(int load) = 0;
    // Every stored load row of the current position replaced by the loads of the model.
    virtual void RewriteMenu07_LastGridRows() = 0;
    // The stored load rows of the current position updated from the model.
    virtual void UpdateMenu07_LastGridRows() = 0;
    // True while a stored position is being loaded into the windows: the rows written and the
    // inputs reset by their own behaviour (the load grid's trimming, the fatigue box's product
    // resets) are left out then, so that a load brings back exactly what was stored.
    virtual bool tableLoadRunning() const { return false; }
};
