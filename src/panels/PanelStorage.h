#pragma once

// The rows of the project database that a window writes itself, on its own command. The storage
// implements it; until it is wired in nothing is written.
class PanelStorage {
public:
    virtual ~PanelStorage() = default;
    // The current position's row of Menu_Options, from the options window's controls.
    virtual void UpdateMenu_OptionsRow() = 0;
};
