#pragma once

#include <optional>

#include "panels/BindingTable.h"
#include "panels/BracketLoadLayout.h"
#include "panels/ControlReset.h"
#include "panels/DocumentView.h"
#include "platform/ui/Form.h"

class PanelContext;

// What the three bracket load panels share: the distance and force commits, the fire switch and
// lists that show the model's fire settings as the loads panel and the other two bracket load
// panels do, and the dock into the bracket-load accordion panel. Each panel names its handlers and controls;
// this class runs them.
class BracketLoadPanel : public ui::Form {
public:
    PanelContext& context() { return context_; }
    // The bracket variant whose loads the panel holds (1 to 3).
    int variant() const { return variant_; }
    const BindingTable& bindingTable() const { return table_; }

    // Once, and only while the panel's own variant is active: the edits show the model's values,
    // the group box moves into the bracket-load accordion panel. The fire controls keep their state.
    void DockIntoCategoryPanel();
    bool isDocked = false;
    // The edits show the model's loads: distances as whole numbers, forces and moments with two
    // decimals.
    void ShowModelValues();

    // The fire switch of a stored row, set as a user would (its handler runs when the state
    // changes), the lists enabled with it.
    void ShowStoredFireSwitch(bool on);
    // The model's fire class and flame direction shown here and on the other three panels.
    void ShowStoredFireLists();

    // The document's fire design on the panel: the switch with its lists' enabling, the resistance
    // class and the flame direction (no handler runs). The bracket load tables store what these
    // controls show, so every load of the loads panel's fire settings and every bracket variant
    // chosen or shown ends with it.
    void Show(const Document& m);
    // What the window hands out to have it show the document: that Show, and nothing of the window.
    const DocumentView& view() const { return view_; }

    // The fire controls show the model: the switch with its lists' enabling, the resistance class,
    // the flame direction; no handler runs.
    void ShowFireDesign();
    void ShowFireResistance();
    void ShowFlameDirection();
    // The fire lists filled with the resistance classes and the flame directions in the interface
    // language, the first item of each selected.
    void FillFireLists();

    // The panel's group box shown or hidden (only the active variant's shows in the accordion).
    void ShowGroupBox(bool shown);

    // What the fire controls show: the switch, the items of the class and direction lists (-1:
    // none), and whether each list takes input.
    struct ShownFire {
        bool on = false;
        int resistanceItem = -1;
        int exposureItem = -1;
        bool resistanceEnabled = false;
        bool exposureEnabled = false;
        bool operator==(const ShownFire&) const = default;
    };
    ShownFire ShownFireDesign() const;

protected:
    BracketLoadPanel(PanelContext& context, const char* name, int variant, const BindingTable& table);
    // How the panel's reset rows are applied: an edit's label following the edit, with the window's
    // events held, the fire switch switched by its step (fireSwitched) where the reset turns it.
    ControlResetOptions heldResetOptions();
    // Called by the panel once its controls exist: the fire handlers and the symbols' colours.
    void setUp(ui::GroupBox& group, const BracketFireControls& fire,
               std::initializer_list<BracketLoadRow> rows);

    // Distance commit: an empty edit shows the member again; below 0 becomes 0, above `upper`
    // becomes `upper` (both written into the edit); then the change of the edit's input is told
    // (the bracket views redraw unless an exit redraw is suppressed).
    void commitDistance(const char* edit, double upper);
    // Before a commit: an edit without a digit emptied, an unreadable one told and emptied.
    void readableOrEmpty(const char* edit, bool whole);
    // Force and moment commit: at most 1000, no lower limit, shown with two decimals; told as above.
    void commitForce(const char* edit);

    // The fire switch: on or off in the model with the c_min of every profile, the lists enabled
    // with it, the loads panel and the other bracket load panels showing the same (their own
    // handlers run); then the input checks.
    void fireSwitched();
    // The fire lists: the model's value, shown on the other three panels too, the focus to the
    // main window. A new flame direction with fire on takes effect on c_min at once.
    void resistanceChosen();
    void exposureChosen();

private:
    DocumentView view_{*this};
    PanelContext& context_;
    const int variant_;
    const BindingTable& table_;
    ui::GroupBox* group_ = nullptr;
    std::optional<BracketFireControls> fire_;
};
