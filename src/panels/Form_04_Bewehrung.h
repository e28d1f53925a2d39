#pragma once

#include "panels/ControlReset.h"
#include "platform/ui/Form.h"

class PanelContext;

// Reinforcement panel: unreinforced member, normal or dense reinforcement. Its group box lives in
// the main window's fourth accordion panel.
class TForm04_Bewehrung : public ui::Form {
public:
    explicit TForm04_Bewehrung(PanelContext& context);

    // The reset to the state of a new position: the rows of ResetRows written in order (the main
    // window's reset runs every input window's step in turn).
    void ResetControls(const Document& m);
    // The control writes of that reset, in order, each naming a control of this window.
    static const std::vector<ControlResetRow>& ResetRows();

    PanelContext& context() { return context_; }

    // Moves the group box into the fourth accordion panel, once.
    void DockIntoCategoryPanel();
    bool isDocked = false;

    // After the reset ticked the buttons in code (a button ticked already raises no click): the
    // reinforcement type of the button shown, as its click sets it.
    void FollowShownReinforcementType();
    // The buttons show the model's reinforcement type (a position loaded); a type other than the
    // one they showed runs what a click on its button runs.
    void ShowReinforcementType(const Document& m);

private:
    PanelContext& context_;
    void setReinforcementType(int type);

    // The event handlers of the window's controls.
    // reinforcementType 1, 2, 3, then the input checks.
    void RB_UnbewehrterClick();
    void RB_NormalClick();
    void RB_DichtClick();
    // Picture hints: 41 normal, 42 dense; leaving hides the hint.
    void RB_NormalMouseEnter();
    void RB_DichtMouseEnter();
    void RB_NormalMouseLeave();

    // The window's controls, private to it; a test finds one by its name (ui::Form::get).
    ui::GroupBox& GrB_Bewehrung;
    ui::RadioButton& RB_Unbewehrter;
    ui::RadioButton& RB_Normal;
    ui::RadioButton& RB_Dicht;
};
