#pragma once

#include "panels/BindingTable.h"
#include "panels/BracketDimensionCommit.h"
#include "panels/ControlReset.h"
#include "panels/DocumentView.h"
#include "panels/InputControls.h"
#include "panels/SceneInput.h"
#include "platform/ui/Form.h"

class PanelContext;

// Dimension panel of bracket variant 1 (bracket on the slab top): the bracket's plate and its
// bolts, which sit at equal spacing centred on the plate and, as a load group, on the channel.
// Its two group boxes live in the main window's ninth accordion panel.
class TForm09_1_Konsolenabmessungen : public ui::Form {
public:
    explicit TForm09_1_Konsolenabmessungen(PanelContext& context);

    // The reset to the state of a new position: the rows of ResetRows written in order (the main
    // window's reset runs every input window's step in turn).
    void ResetControls(const Document& m);
    // The control writes of that reset, in order, each naming a control of this window.
    static const std::vector<ControlResetRow>& ResetRows();

    PanelContext& context() { return context_; }

    // The window's bound controls, one row each.
    static const BindingTable& bindings;

    // The bracket's offset along the channel.
    void Show(const Document& m);
    // The position's stored dimensions as the document holds them: each edit shows its member as a
    // whole number, a box whose state changes runs what its click runs; then the sliding-range and
    // width exits run, as after a user's entry.
    void ShowStoredDimensions(const Document& m);
    // A bracket the user chooses starts without a sliding range: the box cleared, and the member
    // it shares with the loads panel's range tick with it.
    void ShowNoSlidingRange();
    // The window's two group boxes in the bracket fold: shown while its variant is the position's,
    // hidden otherwise.
    void ShowDimensionGroups(bool shown);
    // What the window hands out to have it show the document: that Show, and nothing of the window.
    const DocumentView& view() const { return view_; }
    // An input of the 3D view that this window takes: its control takes the focus. False when the
    // window takes no such input or the control refuses the focus.
    bool FocusInput(SceneInput input);

    // Shows the model's values and moves the group boxes into the ninth accordion panel; once, and
    // only while the bracket variant is 1.
    void DockIntoCategoryPanel();
    bool isDocked = false;

private:
    DocumentView view_{*this};
    PanelContext& context_;
    void layOut();
    void wireEvents();

    // The event handlers of the window's controls.
    void E_KonAr1Exit();
    void E_KonAr2Exit();
    void E_KonHExit();
    // Plate width: at least twice the minimum bolt spacing; bolts and loads centred anew.
    void E_KonBExit();
    // What follows the plate width, typed or loaded: the bolts and the load group centred anew.
    void followWidth();
    void E_KonBpExit();
    void E_KonCpExit();
    // Bolt spacing and bolt count: bolts, loads and their arrangement anew.
    void E_KonDSExit();
    void E_KonAnzExit();
    // Sliding tolerance: the displacement range of the selected profile; warns when the channel
    // cannot take it.
    void E_Kon_DxExit();
    void ChB_DruckpunktClick();
    void ChB_Kon_DxClick();

    // The window's controls, private to it; a test finds one by its name (ui::Form::get).
    ui::GroupBox& GrB_Konsole1;
    ui::Label& L_KonAr1;
    ui::Edit& E_KonAr1;
    ui::Label& L_KonAr2;
    ui::Edit& E_KonAr2;
    ui::Label& L_KonH;
    ui::Edit& E_KonH;
    ui::Label& L_KonB;
    ui::Edit& E_KonB;
    ui::CheckBox& ChB_Druckpunkt;
    ui::Label& L_KonBp;
    ui::Label& Label5;  // symbol b of the compression strip
    ui::Label& Label10; // its index p
    ui::Edit& E_KonBp;
    ui::Label& L_KonCp;
    ui::Label& Label6;  // symbol c of the compression strip
    ui::Label& Label11; // its index p
    ui::Edit& E_KonCp;
    ui::GroupBox& GrB_Schrauben1;
    ui::Label& L_KonDS;
    ui::Edit& E_KonDS;
    ui::Label& L_KonAnz;
    ui::Edit& E_KonAnz;
    ui::CheckBox& ChB_Kon_Dx;
    ui::Label& Label21; // the sign of the sliding tolerance
    ui::Edit& E_Kon_Dx; // sliding tolerance dx of the bracket

public:
    // A label of the 2D views names an input of this window: the box that enables it is ticked and
    // its control takes the focus, its text selected. False when the window takes no such input.
    bool OpenLabelInput(InputField input);
};
