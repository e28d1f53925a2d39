#pragma once

#include <string>
#include <utility>

#include "panels/BindingTable.h"
#include "panels/ControlReset.h"
#include "panels/DocumentView.h"
#include "panels/InputControls.h"
#include "panels/SceneInput.h"
#include "platform/ui/Form.h"

class PanelContext;

// Concrete panel: concrete type, strength class or typed strengths, cracked or uncracked
// concrete, member thickness, cover and the four edges. Its group box lives in the main window's
// third accordion panel.
class TForm03_Beton : public ui::Form {
public:
    explicit TForm03_Beton(PanelContext& context);

    // The reset to the state of a new position: the rows of ResetRows written in order (the main
    // window's reset runs every input window's step in turn).
    void ResetControls(const Document& m);
    // The control writes of that reset, in order, each naming a control of this window.
    static const std::vector<ControlResetRow>& ResetRows();

    PanelContext& context() { return context_; }

    // The window's bound controls, one row each.
    static const BindingTable& bindings;

    // Texts set by the language tables: the two items of CB_Vgrund.
    std::string crackedConcreteText;
    std::string uncrackedConcreteText;

    // The strengths and the class name the concrete rule derived, and the edge distances across
    // the channel fitted to the edge reinforcement.
    void Show(const Document& m);

    // ---- What a position's stored rows show
    // The document's concrete type and typed-strengths switch, shown with the window's events held
    // (the density list and the strength edits taking input as they allow); then the panel opens
    // as the user would open it. The strengths and the class show with the concrete's values.
    void ShowConcreteType(const Document& m);
    // The strengths, the class (when the list has it), the designation, cracked or uncracked,
    // thickness and cover of the document.
    void ShowConcrete(const Document& m);
    // One edge's distance of the document, and its box ticked as the user ticks it.
    void ShowEdge(const Document& m, int n);

    // What the window hands out to have it show the document: that Show, and nothing of the window.
    const DocumentView& view() const { return view_; }

    // Fills the lists, shows the stored values and moves the group box into the third accordion
    // panel; once.
    void DockIntoCategoryPanel();
    bool isDocked = false;

    // A new channel profile: the ticked edges and the thickness committed again within its limits.
    void CommitLimitsForProfile();
    // With hairpins at the anchor and c1,2 no longer given: c1,2 raised so that c1,1 + c1,2 - 2 c_nom
    // holds the selected profile's leg, and shown.
    void HoldHairpinLegAcrossChannel();
    // ---- The inputs the 3D view shows
    // Whether the box of that edge (EdgeC11 .. EdgeC22) is ticked; false for any other input.
    bool EdgeTicked(SceneInput edge) const;
    // The member's thickness or an edge distance: its edit takes the focus. False when this window
    // takes no such input or the edit refuses the focus.
    bool FocusInput(SceneInput input);

    // Picture hints: 31 the class, 32 the cracked state, 33 the edges; leaving hides the window.
    void ShowHint(int picture);

private:
    DocumentView view_{*this};
    PanelContext& context_;
    void layOut();
    void wireEvents();
    // The class's strengths, bond values and psi_c from the class tables, shown in the edits.
    void applyClassValues(int classIndex);
    // The class list on the item of the class (index - 1), also while it is hidden behind the
    // typed strengths' designation; class 15 has no item and leaves the list as it is.
    void showClassItem(int classIndex);
    // The edge box's common part: flag, edit and labels enabled, the edit focused with the
    // stored distance when ticked.
    void edgeBoxToggled(int edge);
    // The edge distance commit: rule limits, override floor, label text; returns the edge's row.
    void commitEdge(int edge);
    bool rowsLoading() const;
    // The notice of a committed edge distance.
    void edgeChanged(int n);
    // The box and the edit of an edge input of the 3D view (both null for any other input).
    std::pair<ui::CheckBox*, ui::Edit*> edgeControls(SceneInput edge) const;

    // The event handlers of the window's controls.
    void RB_BetonNormalClick();
    void RB_BetonLeichtClick();
    void CB_BetonRohdichteChange();
    void CB_BetonChange();
    void ChB_zusBetonClick();
    void E_fckExit();
    void E_fckcubeExit();
    void CB_VgrundChange();
    void E_BetonDickeExit();
    void E_BetonDeckungExit();
    // Edges: 4 = C1,1, 3 = C1,2, 1 = C2,1, 2 = C2,2.
    void ChB_Randabstand4Click();
    void ChB_Randabstand3Click();
    void ChB_Randabstand1Click();
    void ChB_Randabstand2Click();
    void E_Randabstand4Exit();
    void E_Randabstand3Exit();
    void E_Randabstand1Exit();
    void E_Randabstand2Exit();
    void ChB_Randabstand4MouseLeave();

    // The window's controls, private to it; a test finds one by its name (ui::Form::get).
    ui::GroupBox& GrB_Beton;
    ui::RadioButton& RB_BetonNormal;
    ui::RadioButton& RB_BetonLeicht;
    ui::Label& L_BetonRohdichte;
    ui::ComboBox& CB_BetonRohdichte;
    ui::GroupBox& GB_Betonguete;
    ui::CheckBox& ChB_zusBeton;
    ui::Label& L_fck;
    ui::Edit& E_fck;
    ui::Label& L_fckcube;
    ui::Edit& E_fckcube;
    ui::Label& L_Betongute;
    ui::ComboBox& CB_Beton;
    ui::Edit& E_Betongute;
    ui::Label& L_Vgrund;
    ui::ComboBox& CB_Vgrund;
    ui::Label& L_BetonDicke;
    ui::Edit& E_BetonDicke;
    ui::Label& Label14;
    ui::Label& L_BetonDeckung;
    ui::Edit& E_BetonDeckung;
    ui::Label& L_Cv;
    ui::CheckBox& ChB_Randabstand4;
    ui::Edit& E_Randabstand4;
    ui::Label& Label1;
    ui::Label& Label2;
    ui::CheckBox& ChB_Randabstand3;
    ui::Edit& E_Randabstand3;
    ui::Label& Label3;
    ui::Label& Label4;
    ui::CheckBox& ChB_Randabstand1;
    ui::Edit& E_Randabstand1;
    ui::Label& Label5;
    ui::Label& Label6;
    ui::Label& Label9;
    ui::Label& Label10;
    ui::CheckBox& ChB_Randabstand2;
    ui::Edit& E_Randabstand2;
    ui::Label& Label7;
    ui::Label& Label8;
    ui::Label& Label11;
    ui::Label& Label12;

public:
    // The findings' marks on the inputs this window shows: each control of a marked input takes the
    // mark's colour, the others their own background.
    void MarkInputs(const InputMarks& marks);

    // A label of the 2D views names an input of this window: the box that enables it is ticked and
    // its control takes the focus, its text selected. False when the window takes no such input.
    bool OpenLabelInput(InputField input);

private:
    void followConcreteWithBracket();

    MarkedControls markedInputs_;
};
