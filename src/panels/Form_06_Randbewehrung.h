#pragma once

#include <string>
#include <utility>

#include "panels/BindingTable.h"
#include "panels/ControlReset.h"
#include "panels/DocumentView.h"
#include "panels/InputControls.h"
#include "platform/ui/Form.h"

class PanelContext;

// Edge reinforcement panel: none, a straight edge bar, an edge bar with stirrups, reinforcement
// at the anchor (hairpins or closed stirrups, leg length computed) or welded rebar next to the
// anchor. Its group boxes live in the main window's sixth accordion panel, whose height follows
// the kind.
class TForm06_Randbewehrung : public ui::Form {
public:
    explicit TForm06_Randbewehrung(PanelContext& context);

    // The reset to the state of a new position: the rows of ResetRows written in order (the main
    // window's reset runs every input window's step in turn).
    void ResetControls(const Document& m);
    // The control writes of that reset, in order, each naming a control of this window.
    static const std::vector<ControlResetRow>& ResetRows();
    // The reset to the state of a new position runs in two steps, since the main window folds this
    // window's accordion panel between them: ResetControls writes the rows up to the shear leg
    // length, ResetBarListControls the bond and stirrup shape lists after it.
    void ResetBarListControls(const Document& m);

    PanelContext& context() { return context_; }

    // The window's bound controls, one row each.
    static const BindingTable& bindings;

    // Texts set by the language tables.
    std::string noEdgeReinforcementText;
    std::string straightEdgeReinforcementText;
    std::string edgeReinforcementWithStirrupText;
    std::string anchorReinforcementText;
    std::string weldedRebarText;
    std::string weldedRebarGradeText;
    std::string straightStirrupText;
    std::string hookedStirrupText;
    std::string bondGoodText;
    std::string bondModerateText;
    // First item of the diameter list: the calculation chooses the bar diameter.
    std::string automaticChoiceText = "auto";

    // The leg length of the selected profile.
    void Show(const Document& m);
    // What the window hands out to have it show the document: that Show, and nothing of the window.
    const DocumentView& view() const { return view_; }

    // The bond list shows the model's bond condition (shown only: no handler runs).
    void ShowBond();
    // The "auto" choice of the diameter list and the stirrup type read into the model.
    void ReadChoices();

    // Fills the lists and moves both group boxes into the sixth accordion panel; once.
    void DockIntoCategoryPanel();
    bool isDocked = false;
    // CB_DurchmesBug: "auto", 6 .. 16 mm, "auto" selected.
    void FillDiameterList();

    // The kind the list shows applied as when it is chosen, after the list was set in code.
    void ApplyShownKind();
    // The kind list's item of a kind 0 to 4 in the interface language ("" for none).
    std::string KindText(int kind) const;
    // After the leg's edit was filled from the model (a position or project loaded, the panels
    // reset): the next commit takes the length shown for the user's, as in a program just started,
    // and nothing the commit remembered of the position shown before.
    void ForgetLegLengthEntry();
    // A new concrete class with reinforcement at the anchor or welded rebar (kinds 3 and 4 shown):
    // every profile's leg cleared and computed afresh for the concrete's bond strength. Returns
    // whether the kind shown computes legs.
    bool RecomputeLegLengthsForConcrete();
    // The legs computed again from the edges across the channel as they stand (the leg commit
    // with the length shown).
    void RecomputeLegLengthsForEdges();
    // The welded rebar's grade follows the channel material: stainless bars (either grade open) for
    // a stainless channel, plain bars alone for a galvanised one. A grade ticked anew acts as the
    // user's click on it, so under welded rebar the stirrup shape follows it.
    void ShowWeldedRebarForMaterial();
    // The same while a position is loaded or reset: the ticks alone, since the stored row or the
    // reset gives the stirrup shape afterwards.
    void ShowLoadedWeldedRebarForMaterial();
    // The stirrup type of a stored position (kind 3: hairpins, closed) or the welded rebar's grade
    // (kind 4) checked as the row holds it; the row brings its own shape and leg lengths.
    void ShowStoredStirrupType(int kind, bool first, bool second);
    // The kind list shows the document's kind (a position loaded) and the accordion panel is sized
    // for it, expanded and collapsed again; for kinds 3 and 4 the kind's group is shown and its pair
    // of buttons checked as the stored row holds them (ShowStoredStirrupType).
    void ShowEdgeReinforcementKind(const Document& m, bool first, bool second);
    // The lists and the leg edit show the document's edge reinforcement of the selected profile
    // (a position loaded; shown only: no handler runs); the next leg commit takes the length shown.
    void ShowEdgeReinforcement(const Document& m);
    // The pair of the kind shown, the other pair hidden and as a fresh position shows it
    // (hairpins; the grade the material gives); then the shape list's lock.
    void ShowPairOfKind(int kind);
    // Whether the shape list is locked on hooked: closed stirrups with kind 3, B500A chosen on a
    // stainless channel with kind 4.
    static bool ShapeLocked(const ProjectInput& in);

    // Heights of the accordion panel: the kind list alone, or with the stirrup group.
    static constexpr int kShortHeight = 84;
    static constexpr int kTallHeight = 266;

private:
    DocumentView view_{*this};
    PanelContext& context_;
    // The step of a tick the reset changed (ControlResetOptions::ticked).
    bool resetTicked(const ControlResetRow& row);
    // The leg length the user typed (0 once the lengths are computed afresh), and the text the
    // leg-length commit last showed: a commit of that text unchanged is no new entry, so a length
    // computed from earlier edge distances is never taken for the user's.
    float typedLeg_ = 0;
    std::string shownLegText_;
    void layOut();
    void wireEvents();
    // For kinds 3 and 4 (every kind with everyKind) every leg length from 0 again through the
    // leg-length commit; then the notice of the changed list and the focus to the main window.
    void recomputeLegLengths(InputField changed, bool everyKind = false);
    // While `kind` (that of the clicked pair) is in force, the stirrup shape list shows the item
    // and takes its lock; while it is also shown, the shape of every profile becomes the item's and
    // the legs are computed afresh; then the notice.
    void stirrupTypeChosen(int shape, int kind);
    // The shape list enabled unless ShapeLocked, after the pairs' ticks are read.
    void showShapeLock();
    // Set while a stored row's radios, or those of a loaded or reset material, are checked.
    bool showingStoredRow_ = false;

    // The event handlers of the window's controls.
    // The kind 0 to 4: its members, the panel's height, for kinds 3 and 4 the leg lengths afresh.
    void CB_RandBewehrungChange();
    // The leg length of every profile: the entered length, or the computed one when longer.
    void E_SchenkelLgQExit();
    void CB_DurchmesBugChange();
    void CB_AnzAnkerChange();
    void CB_Verbund2Change();
    void CB_Bugelform2Change();
    void CB_DurchmesRand2Change();
    // Hairpins and closed stirrups: the shape list shows the stirrups' shape, and with kind 3 the
    // shape and the leg lengths follow it as after a choice in the list. The welded rebar's grades
    // B500NR and B500A do the same with kind 4.
    void RB_SteckerBuClick();
    void RB_GeschloseneBuClick();
    // Picture hint 61; leaving hides the hint.
    void CB_RandBewehrungMouseEnter();
    void CB_RandBewehrungMouseLeave();

    // The window's controls, private to it; a test finds one by its name (ui::Form::get).
    ui::GroupBox& GrB_Randbewehrung;
    ui::ComboBox& CB_RandBewehrung; // edge reinforcement kind 0..4
    ui::GroupBox& GrB_Zugbewehrung2;
    ui::GroupBox& GrB_Buegel;
    ui::RadioButton& RB_SteckerBu;
    ui::RadioButton& RB_GeschloseneBu;
    ui::GroupBox& GrB_AngeschwBew;
    ui::RadioButton& RB_AngeschweistBeVA;
    ui::RadioButton& RB_AngeschweistBeBlanko;
    ui::Label& L_DurchmesBug;
    ui::Label& Label5; // the diameter sign
    ui::ComboBox& CB_DurchmesBug;
    ui::Label& L_AnzAnker;
    ui::Label& Label6; // "n"
    ui::ComboBox& CB_AnzAnker;
    ui::Label& L_SchenkelLgQ;
    ui::Edit& E_SchenkelLgQ; // leg length
    ui::Label& L_Verbund2;
    ui::ComboBox& CB_Verbund2;
    ui::Label& L_Bugelform2;
    ui::ComboBox& CB_Bugelform2; // stirrup shape: 0 straight, 1 hooked
    // Never docked, so never seen; only the edge bar diameter carries a value.
    ui::GroupBox& GroupBox1;
    ui::ComboBox& CB_DurchmesRand2;
    ui::Label& L_DurchmesRand;
    ui::Label& Label8;

public:
    // The findings' marks on the inputs this window shows: each control of a marked input takes the
    // mark's colour, the others their own background.
    void MarkInputs(const InputMarks& marks);

private:
    MarkedControls markedInputs_;
};
