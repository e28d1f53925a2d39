#pragma once

#include "panels/BracketLoadPanel.h"
#include "panels/ControlReset.h"
#include "panels/InputControls.h"
#include "panels/SceneInput.h"

// Bracket loads panel of the general bracket: load distances a_x and a_y, the design loads N_d,
// V_yd, V_xd, the design moments M_zd, M_xd, M_yd and the fire exposure.
class TForm10_3_KonsolenBelastung : public BracketLoadPanel {
public:
    explicit TForm10_3_KonsolenBelastung(PanelContext& context);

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
    void E_3_KonAxExit(); // at most the bracket width
    void E_3_KonAyExit(); // at most a_r1 + a_r2
    void E_3_KonNdExit();
    void E_3_KonVydExit();
    void E_3_KonVxdExit();
    void E_3_KonMzdExit();
    void E_3_KonMxdExit();
    void E_3_KonMydExit();
    void ChB_3_BrandbelastungClick() { fireSwitched(); }
    void CB_3_FeuerwiderstChange() { resistanceChosen(); }
    void CB_3_BeflammungsChange() { exposureChosen(); }

    // The window's controls, private to it; a test finds one by its name (ui::Form::get).
    ui::GroupBox& GrB_KonsoleBelastung3;
    ui::Label& L_3_KonAx;
    ui::Label& L_3_SymAx;
    ui::Label& L_3_SymAxIndex;
    ui::Edit& E_3_KonAx;
    ui::Label& L_3_KonAy;
    ui::Label& L_3_SymAy;
    ui::Label& L_3_SymAyIndex;
    ui::Edit& E_3_KonAy;
    ui::Label& L_3_KonNd;
    ui::Label& L_3_SymNd;
    ui::Label& L_3_SymNdIndex;
    ui::Edit& E_3_KonNd;
    ui::Label& L_3_KonVyd;
    ui::Label& L_3_SymVyd;
    ui::Label& L_3_SymVydIndex;
    ui::Edit& E_3_KonVyd;
    ui::Label& L_3_KonVxd;
    ui::Label& L_3_SymVxd;
    ui::Label& L_3_SymVxdIndex;
    ui::Edit& E_3_KonVxd;
    ui::Label& L_3_KonMzd;
    ui::Label& L_3_SymMzd;
    ui::Label& L_3_SymMzdIndex;
    ui::Edit& E_3_KonMzd;
    ui::Label& L_3_KonMxd;
    ui::Label& L_3_SymMxd;
    ui::Label& L_3_SymMxdIndex;
    ui::Edit& E_3_KonMxd;
    ui::Label& L_3_KonMyd;
    ui::Label& L_3_SymMyd;
    ui::Label& L_3_SymMydIndex;
    ui::Edit& E_3_KonMyd;
    ui::CheckBox& ChB_3_Brandbelastung;
    ui::Label& L_3_Feuerwiderst;
    ui::ComboBox& CB_3_Feuerwiderst;
    ui::Label& L_3_Beflammungs;
    ui::ComboBox& CB_3_Beflammungs;

public:
    // A label of the 2D views names an input of this window: the box that enables it is ticked and
    // its control takes the focus, its text selected. False when the window takes no such input.
    bool OpenLabelInput(InputField input);
};
