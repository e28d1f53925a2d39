#pragma once

#include "panels/BracketLoadPanel.h"
#include "panels/ControlReset.h"
#include "panels/InputControls.h"
#include "panels/SceneInput.h"

// Bracket loads panel of the bracket on the slab top: load distances a_x and a_z, the design
// loads N_d, V_yd, V_xd and the fire exposure.
class TForm10_1_KonsolenBelastung : public BracketLoadPanel {
public:
    explicit TForm10_1_KonsolenBelastung(PanelContext& context);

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

private:
    // The event handlers of the window's controls.
    void E_KonAxExit(); // at most the bracket width
    void E_KonAzExit(); // at most the bracket height
    void E_KonNdExit();
    void E_KonVydExit();
    void E_KonVxdExit();
    void ChB_BrandbelastungClick() { fireSwitched(); }
    void CB_FeuerwiderstChange() { resistanceChosen(); }
    void CB_BeflammungsChange() { exposureChosen(); }

    // The window's controls, private to it; a test finds one by its name (ui::Form::get).
    ui::GroupBox& GrB_KonsoleBelastung1;
    ui::Label& L_KonAx;
    ui::Label& L_SymAx;
    ui::Label& L_SymAxIndex;
    ui::Edit& E_KonAx;
    ui::Label& L_KonAz;
    ui::Label& L_SymAz;
    ui::Label& L_SymAzIndex;
    ui::Edit& E_KonAz;
    ui::Label& L_KonNd;
    ui::Label& L_SymNd;
    ui::Label& L_SymNdIndex;
    ui::Edit& E_KonNd;
    ui::Label& L_KonVyd;
    ui::Label& L_SymVyd;
    ui::Label& L_SymVydIndex;
    ui::Edit& E_KonVyd;
    ui::Label& L_KonVxd;
    ui::Label& L_SymVxd;
    ui::Label& L_SymVxdIndex;
    ui::Edit& E_KonVxd;
    // The picture beside the force symbols: the bracket with its three forces.
    ui::Image& Image_KonLasten;
    ui::CheckBox& ChB_Brandbelastung;
    ui::Label& L_Feuerwiderst;
    ui::ComboBox& CB_Feuerwiderst;
    ui::Label& L_Beflammungs;
    ui::ComboBox& CB_Beflammungs;

public:
    // A label of the 2D views names an input of this window: the box that enables it is ticked and
    // its control takes the focus, its text selected. False when the window takes no such input.
    bool OpenLabelInput(InputField input);
};
