#pragma once

#include "panels/BracketLoadPanel.h"
#include "panels/ControlReset.h"
#include "panels/InputControls.h"
#include "panels/SceneInput.h"

// Bracket loads panel of the bracket at the slab's front face: load distances a_y and a_z, the
// design loads N_d, V_yd, V_xd and the fire exposure.
class TForm10_2_KonsolenBelastung : public BracketLoadPanel {
public:
    explicit TForm10_2_KonsolenBelastung(PanelContext& context);

    // The reset to the state of a new position: the rows of ResetRows written in order (the main
    // window's reset runs every input window's step in turn).
    void ResetControls(const Document& m);
    // The control writes of that reset, in order, each naming a control of this window.
    static const std::vector<ControlResetRow>& ResetRows();

    // The window's bound controls, one row each.
    static const BindingTable& bindings;

    // An input of the 3D view that this window takes: its control takes the focus. False when the
    // window takes no such input or the control refuses the focus.
    bool FocusInput(SceneInput input);

    // The bracket's dimensions changed: a_y brought down to a_r1 + a_r2 where it exceeds them, a_z
    // to the height; either edit then read into its member (an unreadable text shows the member).
    void FollowPlateWidth();
    void FollowHeight();

private:
    // The event handlers of the window's controls.
    void E_2_KonAyExit(); // at most a_r1 + a_r2
    void E_2_KonAzExit(); // at most the bracket height
    void E_2_KonNdExit();
    void E_2_KonVydExit();
    void E_2_KonVxdExit();
    void ChB_2_BrandbelastungClick() { fireSwitched(); }
    void CB_2_FeuerwiderstChange() { resistanceChosen(); }
    void CB_2_BeflammungsChange() { exposureChosen(); }

    // The window's controls, private to it; a test finds one by its name (ui::Form::get).
    ui::GroupBox& GrB_KonsoleBelastung2;
    ui::Label& L_2_KonAy;
    ui::Label& L_2_SymAy;
    ui::Label& L_2_SymAyIndex;
    ui::Edit& E_2_KonAy;
    ui::Label& L_2_KonAz;
    ui::Label& L_2_SymAz;
    ui::Label& L_2_SymAzIndex;
    ui::Edit& E_2_KonAz;
    ui::Label& L_2_KonNd;
    ui::Label& L_2_SymNd;
    ui::Label& L_2_SymNdIndex;
    ui::Edit& E_2_KonNd;
    ui::Label& L_2_KonVyd;
    ui::Label& L_2_SymVyd;
    ui::Label& L_2_SymVydIndex;
    ui::Edit& E_2_KonVyd;
    ui::Label& L_2_KonVxd;
    ui::Label& L_2_SymVxd;
    ui::Label& L_2_SymVxdIndex;
    ui::Edit& E_2_KonVxd;
    ui::CheckBox& ChB_2_Brandbelastung;
    ui::Label& L_2_Feuerwiderst;
    ui::ComboBox& CB_2_Feuerwiderst;
    ui::Label& L_2_Beflammungs;
    ui::ComboBox& CB_2_Beflammungs;

public:
    // A label of the 2D views names an input of this window: the box that enables it is ticked and
    // its control takes the focus, its text selected. False when the window takes no such input.
    bool OpenLabelInput(InputField input);
};
