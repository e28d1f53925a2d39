#pragma once

#include <string>

#include "panels/BindingTable.h"
#include "panels/ControlReset.h"
#include "panels/DocumentView.h"
#include "platform/ui/Form.h"

class PanelContext;

// Supplementary (hanger) reinforcement panel: whether there is any, the stirrup diameter, the
// number per anchor, the minimum leg length, the bond condition and the stirrup shape. Its group
// box lives in the main window's fifth accordion panel.
class TForm05_Zulagebewehrung : public ui::Form {
public:
    explicit TForm05_Zulagebewehrung(PanelContext& context);

    // The reset to the state of a new position: the rows of ResetRows written in order (the main
    // window's reset runs every input window's step in turn).
    void ResetControls(const Document& m);
    // The control writes of that reset, in order, each naming a control of this window.
    static const std::vector<ControlResetRow>& ResetRows();

    PanelContext& context() { return context_; }

    // The window's bound controls, one row each.
    static const BindingTable& bindings;

    // Texts set by the language tables: the items of CB_Verbund and CB_Bugelform.
    std::string bondGoodText;
    std::string bondModerateText;
    std::string straightStirrupText;
    std::string hookedStirrupText;
    // First item of the diameter list: the calculation chooses the bar diameter.
    std::string automaticChoiceText = "auto";

    // The leg length of the selected profile.
    void Show(const Document& m);
    // What the window hands out to have it show the document: that Show, and nothing of the window.
    const DocumentView& view() const { return view_; }

    // The bond list shows the model's bond condition (shown only: no handler runs).
    void ShowBond();
    // The "auto" choice of the diameter list read into the model.
    void ReadChoices();
    // The switch shows whether the document has hanger reinforcement and the other controls are
    // enabled with it (a position loaded); a switch other than the one shown runs what a click on it
    // runs.
    void ShowHangerSwitch(const Document& m);
    // The lists and the leg edit show the document's hanger reinforcement of the selected profile
    // (a position loaded; shown only: no handler runs).
    void ShowHangerReinforcement(const Document& m);

    // Fills the bond and shape lists and moves the group box into the fifth accordion panel; once.
    void DockIntoCategoryPanel();
    bool isDocked = false;

private:
    DocumentView view_{*this};
    PanelContext& context_;
    void layOut();
    void wireEvents();
    // The notice of the changed list and the focus to the main window.
    void checkRefreshAndLeave(InputField changed);

    // The event handlers of the window's controls.
    void ChB_ZbewehrungClick();
    void CB_DurchmesBugChange();
    void CB_AnzAnkerChange();
    void CB_VerbundChange();
    void CB_BugelformChange();
    // The leg length: the entered length, or each profile's required length when longer.
    void E_SchenkelLgZExit();
    // Picture hint 51; leaving hides the hint.
    void ChB_ZbewehrungMouseEnter();
    void ChB_ZbewehrungMouseLeave();

    // The window's controls, private to it; a test finds one by its name (ui::Form::get).
    ui::GroupBox& GrB_Zulagebewehrung;
    ui::CheckBox& ChB_Zbewehrung;
    ui::Label& L_DurchmesBug;
    ui::Label& Label1; // the diameter sign
    ui::ComboBox& CB_DurchmesBug;
    ui::Label& L_AnzAnker;
    ui::Label& Label2; // "n"
    ui::ComboBox& CB_AnzAnker;
    ui::Label& L_SchenkelLgZ;
    ui::Edit& E_SchenkelLgZ; // leg length
    ui::Label& L_Verbund;
    ui::ComboBox& CB_Verbund;
    ui::Label& L_Bugelform;
    ui::ComboBox& CB_Bugelform; // stirrup shape: 0 straight, 1 hooked
};
