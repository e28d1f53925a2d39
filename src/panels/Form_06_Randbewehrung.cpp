/*
 * Drives the edge reinforcement window and keeps its controls and the document's per-profile
 * arrays in step. User choices arrive in the control handlers, which mostly write one value to all
 * ten profiles, have E_SchenkelLgQExit work out the leg lengths again and announce the change
 * through PanelServices. CB_RandBewehrungChange is the widest of them: it sets the defaults of the
 * chosen kind, the visible stirrup pair and the lists. Showing a document runs the other way, with
 * events held or showingStoredRow_ set, so that displaying stored values does not design them
 * anew. The language texts must be in place before DockIntoCategoryPanel, which fills the lists
 * from them.
 */
#include "panels/Form_06_Randbewehrung.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string_view>
#include <tuple>

#include "model/Document.h"
#include "model/ProfileLists.h"
#include "model/ReinforcementGeometry.h"
#include "model/RulesMember.h"
#include "model/WindowNames.h"
#include "panels/PanelChoiceRows.h"
#include "panels/PanelContext.h"
#include "panels/ReinforcementChoices.h"
#include "panels/RuleViews.h"
#include "platform/ui/Controls.h"
#include "platform/ui/NumberEntry.h"

namespace {

// clang-format off
constexpr ControlBinding kRows[] = {
    {"CB_RandBewehrung", BindingKind::ComboItem, member<&ProjectInput::edgeReinforcementKind>(), 0, 0, -kNoLimit,
     kNoLimit, 0, "", "RandBewehrung"},
    {"CB_AnzAnker", BindingKind::ComboItem, member<&ProjectInput::shearStirrupCounts>(), kSelectedProfile, 0,
     -kNoLimit, kNoLimit, 1, "L_AnzAnker", "AnzAnker"},
    {"CB_Verbund2", BindingKind::ComboItem, member<&ProjectInput::bondCondition>(), 0, 0, -kNoLimit, kNoLimit, 1,
     "L_Verbund2", "Verbund2"},
    {"CB_Bugelform2", BindingKind::ComboItem, member<&ProjectInput::shearStirrupForms>(), kSelectedProfile, 0,
     -kNoLimit, kNoLimit, 0, "L_Bugelform2", "Bugelform2"},
    {"E_SchenkelLgQ", BindingKind::WholeNumberEdit, member<&ProjectInput::shearLegLengths>(), kSelectedProfile, 0,
     -kNoLimit, kNoLimit, 0, "L_SchenkelLgQ", "minSchenkelLgQ"},
};
// clang-format on

constexpr int kProfiles = 10;

const ControlBinding& row(BoundControl<kRows> control) {
    return TForm06_Randbewehrung::bindings.at(control.name);
}

// Only the text loses the decimals, the model keeps its fraction. E_SchenkelLgQExit therefore
// compares texts, not numbers, to find out whether the user changed the length.
void showWhole(ui::Edit& edit, double value) {
    edit.setText(ui::formatFixed(value, 6, 0, edit.ui().decimalSeparator()));
}

// Needs a selected item whose text is a number. With nothing selected the index -1 turns into a
// huge size_t, which at() refuses, so a list that has an "auto" item must be tested first.
float itemNumber(const ui::ComboBox& box) {
    return static_cast<float>(ui::textToInt(box.items().at(static_cast<size_t>(box.itemIndex()))));
}

// An item past the end of the list clears the selection instead of keeping the old one, and the
// text is then left alone. With the six diameters "6" to "16", item 3 selects "12" and item 6
// selects nothing.
void selectItem(ui::ComboBox& box, int item) {
    box.setItemIndex(item < box.itemCount() ? item : -1);
    if (box.itemIndex() >= 0) box.setText(box.items()[static_cast<size_t>(box.itemIndex())]);
}

// Marks the radios' ticks as shown, not chosen, while it lives.
struct Showing {
    bool& on;
    // The former value is kept, not just reset to false, so that one Showing may live inside
    // another: the inner one hands back true and the flag falls only with the outermost.
    bool was;
    explicit Showing(bool& flag) : on(flag), was(flag) { on = true; }
    ~Showing() { on = was; }
    // A copy would restore the flag a second time, at the end of its own life.
    Showing(const Showing&) = delete;
    Showing& operator=(const Showing&) = delete;
};

} // namespace

const BindingTable kEdgeReinforcementBindings{windows::kEdgeReinforcement.name, kRows};
const BindingTable& TForm06_Randbewehrung::bindings = kEdgeReinforcementBindings;

// A group box must be added before the controls inside it, because its reference supplies their
// parent. Members are initialised in the order the class declares them, not in the order written
// here, so the declarations have to keep the groups first as well.
TForm06_Randbewehrung::TForm06_Randbewehrung(PanelContext& context)
    : ui::Form(context.ui(), windows::kEdgeReinforcement.name), context_(context),
      GrB_Randbewehrung(add<ui::GroupBox>("GrB_Randbewehrung")),
      CB_RandBewehrung(add<ui::ComboBox>("CB_RandBewehrung", &GrB_Randbewehrung)),
      GrB_Zugbewehrung2(add<ui::GroupBox>("GrB_Zugbewehrung2")),
      GrB_Buegel(add<ui::GroupBox>("GrB_Buegel", &GrB_Zugbewehrung2)),
      RB_SteckerBu(add<ui::RadioButton>("RB_SteckerBu", &GrB_Buegel)),
      RB_GeschloseneBu(add<ui::RadioButton>("RB_GeschloseneBu", &GrB_Buegel)),
      GrB_AngeschwBew(add<ui::GroupBox>("GrB_AngeschwBew", &GrB_Zugbewehrung2)),
      RB_AngeschweistBeVA(add<ui::RadioButton>("RB_AngeschweistBeVA", &GrB_AngeschwBew)),
      RB_AngeschweistBeBlanko(add<ui::RadioButton>("RB_AngeschweistBeBlanko", &GrB_AngeschwBew)),
      L_DurchmesBug(add<ui::Label>("L_DurchmesBug", &GrB_Zugbewehrung2)),
      Label5(add<ui::Label>("Label5", &GrB_Zugbewehrung2)),
      CB_DurchmesBug(add<ui::ComboBox>("CB_DurchmesBug", &GrB_Zugbewehrung2)),
      L_AnzAnker(add<ui::Label>("L_AnzAnker", &GrB_Zugbewehrung2)),
      Label6(add<ui::Label>("Label6", &GrB_Zugbewehrung2)),
      CB_AnzAnker(add<ui::ComboBox>("CB_AnzAnker", &GrB_Zugbewehrung2)),
      L_SchenkelLgQ(add<ui::Label>("L_SchenkelLgQ", &GrB_Zugbewehrung2)),
      E_SchenkelLgQ(add<ui::Edit>("E_SchenkelLgQ", &GrB_Zugbewehrung2)),
      L_Verbund2(add<ui::Label>("L_Verbund2", &GrB_Zugbewehrung2)),
      CB_Verbund2(add<ui::ComboBox>("CB_Verbund2", &GrB_Zugbewehrung2)),
      L_Bugelform2(add<ui::Label>("L_Bugelform2", &GrB_Zugbewehrung2)),
      CB_Bugelform2(add<ui::ComboBox>("CB_Bugelform2", &GrB_Zugbewehrung2)),
      GroupBox1(add<ui::GroupBox>("GroupBox1")),
      CB_DurchmesRand2(add<ui::ComboBox>("CB_DurchmesRand2", &GroupBox1)),
      L_DurchmesRand(add<ui::Label>("L_DurchmesRand", &GroupBox1)),
      Label8(add<ui::Label>("Label8", &GroupBox1)) {
    // A drop-down list accepts no typed text, so the numbers itemNumber reads are limited to the
    // entries filled in by this window.
    for (ui::ComboBox* box :
         {&CB_RandBewehrung, &CB_DurchmesBug, &CB_AnzAnker, &CB_Verbund2, &CB_Bugelform2, &CB_DurchmesRand2})
        box->setStyle(ui::ComboStyle::DropDownList);
    // design-time state, set before the handlers are wired
    RB_SteckerBu.setChecked(true);
    RB_AngeschweistBeBlanko.setChecked(true);
    // Both grades start locked on RB_AngeschweistBeBlanko. ShowWeldedRebarForMaterial unlocks them
    // when the channel material is 2.
    RB_AngeschweistBeVA.setEnabled(false);
    RB_AngeschweistBeBlanko.setEnabled(false);
    RB_AngeschweistBeVA.setCaption("B500NR");
    RB_AngeschweistBeBlanko.setCaption("B500A");
    GrB_AngeschwBew.hide();
    // each pair is shown with its kind alone (kinds 3 and 4)
    GrB_Buegel.hide();
    CB_AnzAnker.setItems({"1", "2"});
    CB_AnzAnker.setItemIndex(0);
    E_SchenkelLgQ.setText("185");
    Label6.setCaption("n");
    CB_DurchmesRand2.setItems({"6", "8", "10", "12", "14", "16"});
    // Index 3 is "12", the edge bar diameter that CB_RandBewehrungChange stores for kinds 1 and 2.
    selectItem(CB_DurchmesRand2, 3);
    layOut();
    wireEvents();
}

void TForm06_Randbewehrung::layOut() {
    // the accordion panel's body is 60 px high for the kind alone, 242 px with the stirrup group
    GrB_Randbewehrung.setBounds(2, 2, 322, 54);
    CB_RandBewehrung.setBounds(8, 20, 306, 22);
    // Top 58 plus height 184 gives the 242 px of the tall panel.
    GrB_Zugbewehrung2.setBounds(2, 58, 322, 184);
    GrB_Buegel.setBounds(6, 10, 310, 46);
    RB_SteckerBu.setBounds(8, 18, 134, 22);
    RB_GeschloseneBu.setBounds(148, 18, 158, 22);
    // The same rectangle as GrB_Buegel: ShowPairOfKind shows at most one of the two.
    GrB_AngeschwBew.setBounds(6, 10, 310, 46);
    RB_AngeschweistBeVA.setBounds(8, 18, 195, 22);
    RB_AngeschweistBeBlanko.setBounds(203, 18, 103, 22);
    // The rows start just below the stirrup pair, which ends at 10 + 46 = 56, and follow every 24
    // px: 60, 84 and 108 in the loop, then 132 and 156. The last one ends at 178, inside the
    // group's height of 184, so one more row needs a taller group and panel.
    int y = 60;
    for (auto [label, mark, input] :
         {std::tuple<ui::Label*, ui::Label*, ui::Control*>{&L_DurchmesBug, &Label5, &CB_DurchmesBug},
          std::tuple<ui::Label*, ui::Label*, ui::Control*>{&L_AnzAnker, &Label6, &CB_AnzAnker},
          std::tuple<ui::Label*, ui::Label*, ui::Control*>{&L_SchenkelLgQ, nullptr, &E_SchenkelLgQ}}) {
        label->setBounds(8, y + 3, 214, 18);
        if (mark) mark->setBounds(224, y + 3, 12, 18);
        input->setBounds(238, y, 72, 22);
        y += 24;
    }
    L_Verbund2.setBounds(8, y + 3, 158, 18);
    CB_Verbund2.setBounds(166, y, 144, 22);
    y += 24;
    L_Bugelform2.setBounds(8, y + 3, 158, 18);
    CB_Bugelform2.setBounds(166, y, 144, 22);
    GroupBox1.setBounds(2, 2, 322, 54);
    L_DurchmesRand.setBounds(8, 20, 190, 18);
    Label8.setBounds(200, 20, 14, 18);
    CB_DurchmesRand2.setBounds(218, 18, 92, 22);
}

void TForm06_Randbewehrung::wireEvents() {
    // Wraps a member function without parameters as a control event and drops the sender. The
    // stored handler holds this window's pointer, so it must not run after the window is gone.
    auto on = [this](ui::NotifyEvent& event, void (TForm06_Randbewehrung::*handler)()) {
        event = [this, handler](ui::Control&) { (this->*handler)(); };
    };
    on(CB_RandBewehrung.OnChange, &TForm06_Randbewehrung::CB_RandBewehrungChange);
    on(CB_DurchmesBug.OnChange, &TForm06_Randbewehrung::CB_DurchmesBugChange);
    on(CB_AnzAnker.OnChange, &TForm06_Randbewehrung::CB_AnzAnkerChange);
    on(CB_Verbund2.OnChange, &TForm06_Randbewehrung::CB_Verbund2Change);
    on(CB_Bugelform2.OnChange, &TForm06_Randbewehrung::CB_Bugelform2Change);
    on(CB_DurchmesRand2.OnChange, &TForm06_Randbewehrung::CB_DurchmesRand2Change);
    on(RB_SteckerBu.OnClick, &TForm06_Randbewehrung::RB_SteckerBuClick);
    // In the welded pair the shape follows the grade: RB_AngeschweistBeVA brings shape 0
    // (straight), RB_AngeschweistBeBlanko shape 1 (hooked). The second argument names the kind
    // that owns the pair, so that a tick has no effect on the shape while another kind is in
    // force.
    RB_AngeschweistBeVA.OnClick = [this](ui::Control&) { stirrupTypeChosen(0, 4); };
    on(RB_GeschloseneBu.OnClick, &TForm06_Randbewehrung::RB_GeschloseneBuClick);
    RB_AngeschweistBeBlanko.OnClick = [this](ui::Control&) { stirrupTypeChosen(1, 4); };
    on(E_SchenkelLgQ.OnExit, &TForm06_Randbewehrung::E_SchenkelLgQExit);
    E_SchenkelLgQ.OnKeyPress = ui::wholeNumberKeyFilter;
    E_SchenkelLgQ.OnClick = [this](ui::Control&) {
        E_SchenkelLgQ.setFocus();
        E_SchenkelLgQ.selectAll();
    };
    on(CB_RandBewehrung.OnMouseEnter, &TForm06_Randbewehrung::CB_RandBewehrungMouseEnter);
    on(CB_RandBewehrung.OnMouseLeave, &TForm06_Randbewehrung::CB_RandBewehrungMouseLeave);
}

// ---- What the catalogue rules derived ---------------------------------------------------------

void TForm06_Randbewehrung::Show(const Document& m) {
    // The length shown here is already in the model. Held events keep the display from being taken
    // for an entry.
    const HeldEvents held(*this);
    ShowEditNumber(E_SchenkelLgQ, m.input.shearLegLengths.at(static_cast<size_t>(m.input.profileIndex)), 0);
}

void TForm06_Randbewehrung::ShowBond() {
    const HeldEvents held(*this);
    ShowBondItem(CB_Verbund2, context_.model().input);
}

void TForm06_Randbewehrung::ReadChoices() {
    Document& m = context_.model();
    ReadAutomaticChoice(CB_DurchmesBug, m.input.edgeBarDiameterAutomatic);
    // ShapeLocked reads this value from the model and not from the radio button, so it must be
    // current before the lock of the shape list is decided.
    m.input.closedEdgeStirrups = RB_GeschloseneBu.checked() ? 1 : 0;
}

// ---- Docking ----------------------------------------------------------------------------------

void TForm06_Randbewehrung::DockIntoCategoryPanel() {
    // A second call would dock the group boxes again and put the lists back to their first items.
    if (isDocked) return;
    // The position in the list is the kind number: CB_RandBewehrungChange stores the item index as
    // it is, and 3 and 4 are compared as numbers throughout. A new kind can only go at the end,
    // and KindText needs it too.
    CB_RandBewehrung.setItems({noEdgeReinforcementText, straightEdgeReinforcementText,
                               edgeReinforcementWithStirrupText, anchorReinforcementText, weldedRebarText});
    selectItem(CB_RandBewehrung, 0);
    PanelServices& services = context_.services();
    // The panel is open while the groups are moved in and closed again once everything is filled.
    services.ExpandCategoryPanel(6);
    services.DockIntoCategoryPanel(6, GrB_Randbewehrung);
    services.DockIntoCategoryPanel(6, GrB_Zugbewehrung2);
    FillDiameterList();
    CB_Verbund2.setItems({bondGoodText, bondModerateText});
    selectItem(CB_Verbund2, 0);
    CB_Bugelform2.setItems({straightStirrupText, hookedStirrupText});
    selectItem(CB_Bugelform2, 0);
    Label5.setCaption("\u2300"); // the diameter sign
    Label8.setCaption("\u2300");
    isDocked = true;
    services.CollapseCategoryPanel(6);
}

void TForm06_Randbewehrung::FillDiameterList() {
    CB_DurchmesBug.clearItems();
    // The automatic entry must stay first. CB_DurchmesBugChange takes index 0 as automatic and
    // reads the text of any later entry as a number.
    CB_DurchmesBug.addItem(automaticChoiceText);
    for (const char* item : {"6", "8", "10", "12", "14", "16"})
        CB_DurchmesBug.addItem(item);
    selectItem(CB_DurchmesBug, 0);
    // the list shows "auto" again: the calculation searches the diameter again
    ReadReinforcementChoices(context_);
}

// ---- Kind -------------------------------------------------------------------------------------

void TForm06_Randbewehrung::CB_RandBewehrungChange() {
    Document& m = context_.model();
    PanelServices& s = context_.services();
    // No selection counts as kind 0, no edge reinforcement.
    const int kind = std::max(0, CB_RandBewehrung.itemIndex());
    s.SetCategoryPanelHeight(6, kind >= 3 ? kTallHeight : kShortHeight);
    switch (kind) {
    case 1:
    case 2:
        for (int q = 1; q <= kProfiles; ++q) {
            m.input.edgeBarDiameters[q] = 12;
            m.input.edgeStirrupDiameters[q] = 8;
        }
        break;
    case 3:
        SetTick(RB_SteckerBu, true, m);
        for (int q = 1; q <= kProfiles; ++q) {
            m.input.edgeStirrupSpacings[q] = 100;
            m.input.shearBarDiameters[q] = 6;
            m.input.shearBarDiameters2[q] = 6;
            m.input.shearLegLengths[q] = 0;
        }
        break;
    case 4:
        for (int q = 1; q <= kProfiles; ++q) {
            m.input.shearBarDiameters[q] = 8;
            m.input.shearBarDiameters2[q] = 8;
            m.input.shearLegLengths[q] = 0;
        }
        break;
    default:
        break;
    }
    // A kind without bars of its own leaves the diameter list as it stands; on "auto" the bars hold
    // the kind's own diameter, as a position of the kind opens, not one a welded kind or a design
    // left behind
    if (kind <= 2 && m.input.edgeBarDiameterAutomatic == 1) {
        const float d = AutomaticEdgeBarDiameterOfKind(kind);
        for (int q = 1; q <= kProfiles; ++q)
            m.input.shearBarDiameters[q] = m.input.shearBarDiameters2[q] = d;
    }
    // the spacing is the kind's own: 175 mm for a straight edge bar, else 100 mm (as a position of
    // the kind opens)
    for (int q = 1; q <= kProfiles; ++q)
        m.input.edgeStirrupSpacings[q] = EdgeStirrupSpacingOfKind(kind);
    // Must be stored before ShowPairOfKind: the shape lock it ends with reads the kind from the
    // model, and stirrupTypeChosen compares the kind of its pair with it.
    m.input.edgeReinforcementKind = kind;
    ShowPairOfKind(kind);
    if (kind == 3) {
        // hairpins, ticked by the kind, show and design their straight shape
        selectItem(CB_Bugelform2, 0);
        for (int q = 1; q <= kProfiles; ++q)
            m.input.shearStirrupForms[q] = 0;
    }
    // welded rebar changes the designations of the profile list
    RefillProfileListForProfile(m, s);
    // Kinds 3 and 4 start with the diameter on "auto", the bars at 6 or 8 from the switch above,
    // and legs of 0. Showing that 0 makes E_SchenkelLgQExit take it as a new entry, which replaces
    // a length typed for the former kind, so each profile ends up with its required leg.
    if (kind >= 3) {
        FillDiameterList();
        showWhole(E_SchenkelLgQ, m.input.shearLegLengths.at(static_cast<size_t>(m.input.profileIndex)));
        E_SchenkelLgQExit();
    }
    // the input refresh ends with the checks of the new kind
    s.Changed(InputField::EdgeReinforcementKind);
    s.FocusMainWindow();
}

// ---- Leg length -------------------------------------------------------------------------------

void TForm06_Randbewehrung::ApplyShownKind() {
    // Runs the list's own handler, so that a kind set by the reset brings the same defaults,
    // visible groups and notice as one chosen by the user.
    CB_RandBewehrungChange();
}

// The texts stand in the order of the list filled in DockIntoCategoryPanel. A number outside 0 to
// 4 gives an empty string.
std::string TForm06_Randbewehrung::KindText(int kind) const {
    const std::string* const texts[] = {&noEdgeReinforcementText, &straightEdgeReinforcementText,
                                        &edgeReinforcementWithStirrupText, &anchorReinforcementText,
                                        &weldedRebarText};
    return kind >= 0 && kind < 5 ? *texts[kind] : std::string();
}

void TForm06_Randbewehrung::E_SchenkelLgQExit() {
    Document& m = context_.model();
    PanelServices& s = context_.services();
    // 1.-2. empty (or unreadable) text: the selected profile's stored length
    ForgetUnreadableWholeNumber(E_SchenkelLgQ);
    // A text equal to the last one shown is the computed length, not an entry, and must not become
    // the new minimum. Say 120 is typed where 135 is required: 135 is shown and 120 remembered. If
    // a smaller edge distance later lowers the requirement to 110, the leg becomes 120 and does
    // not stay at 135.
    const bool typed = E_SchenkelLgQ.text() != shownLegText_;
    const float edited = static_cast<float>(commitBound(*this, row("E_SchenkelLgQ"), m));
    if (typed) typedLeg_ = edited;
    const float entered = typedLeg_;
    // The kind in the list goes before the stored one, which serves only while nothing is
    // selected.
    const int kind =
        CB_RandBewehrung.itemIndex() >= 0 ? CB_RandBewehrung.itemIndex() : m.input.edgeReinforcementKind;
    const bool hooked = CB_Bugelform2.itemIndex() == 1;
    // the edge across the channel the bars reach: C1,1, else C1,2
    const float c = m.input.edgeC11Present == 1 ? m.input.edgeDistanceC11 : m.input.edgeDistanceC12;
    // 3. each profile's required leg, at least the entered length
    for (int q = 1; q <= kProfiles; ++q) {
        const float d = EdgeBarDiameterOfInput(m.input, q);
        // Hooked bars need 7 diameters, straight ones 10, plus the edge distance less the cover.
        // With d = 6, c = 100 and a cover of 25, a straight bar needs 60 + 100 - 25 = 135 and a
        // hooked one 42 + 75 = 117.
        float leg = (hooked ? 7.0f : 10.0f) * d + c - m.input.concreteCover;
        if (kind == 4) {
            // anchorage length alpha 0.25 d f_yk / (n f_bd), taken to the next 100 mm above
            const float alpha =
                (m.input.shearStirrupForms[q] == 1 || RB_GeschloseneBu.checked()) ? 0.7f : 1.0f;
            // Condition 2 takes the poor bond strength, any other value the good one.
            const float fbd = m.input.bondCondition == 2 ? m.derived.fbdPoor : m.derived.fbdGood;
            const float bars = m.input.shearStirrupCounts[q];
            // Guards the division: with no bars or no bond strength the length from the edge
            // distance above stands. Otherwise d = 8, f_yk = 500, one bar, f_bd = 2.5 and alpha 1
            // give l = 400 and a leg of 500, since an exact hundred also moves up. Alpha 0.7 gives
            // 280 and a leg of 300.
            if (bars > 0 && fbd > 0) {
                const float l = alpha * 0.25f * d * m.input.reinforcementYieldStrength / (bars * fbd);
                leg = 100.0f * std::trunc(l / 100.0f) + 100.0f;
            }
        }
        m.input.shearLegLengths[q] = entered > leg ? entered : leg;
    }
    // 4. the selected profile's length shown
    showWhole(E_SchenkelLgQ, m.input.shearLegLengths.at(static_cast<size_t>(m.input.profileIndex)));
    // Read back from the control, so that the next exit compares with exactly what the user sees.
    shownLegText_ = E_SchenkelLgQ.text();
    // 5. the edge distances fitted to the reinforcement; the checks; the views unless a calculation runs
    FitEdgeDistancesToEdgeReinforcement(m, s, m.input.profileIndex);
    s.Changed(InputField::EdgeLegLength);
}

// With the remembered text cleared, the next E_SchenkelLgQExit takes whatever length then stands
// in the field as entered. A length shown from a document thus becomes the minimum for later
// computations.
void TForm06_Randbewehrung::ForgetLegLengthEntry() {
    typedLeg_ = 0;
    shownLegText_.clear();
}

// The anchorage length of kind 4 divides by the bond strength, so the derived f_bd values must
// already belong to the new concrete. Any typed length is dropped. The result is false when the
// kind has no such legs and nothing was done; on true E_SchenkelLgQExit has already announced the
// change.
bool TForm06_Randbewehrung::RecomputeLegLengthsForConcrete() {
    Document& m = context_.model();
    if (CB_RandBewehrung.itemIndex() != 3 && CB_RandBewehrung.itemIndex() != 4) return false;
    for (int q = 1; q <= kProfiles; ++q)
        m.input.shearLegLengths[q] = 0;
    showWhole(E_SchenkelLgQ, m.input.shearLegLengths.at(static_cast<size_t>(m.input.profileIndex)));
    E_SchenkelLgQExit();
    return true;
}

// Nothing is set to 0 first, unlike for the concrete: a typed length stays as the minimum while
// the required one follows the new edge distance.
void TForm06_Randbewehrung::RecomputeLegLengthsForEdges() {
    E_SchenkelLgQExit();
}

void TForm06_Randbewehrung::ShowLoadedWeldedRebarForMaterial() {
    // the ticks alone: the stored row or the reset, after this, gives the shape
    const Showing showing(showingStoredRow_);
    ShowWeldedRebarForMaterial();
}

void TForm06_Randbewehrung::ShowWeldedRebarForMaterial() {
    // B500A is a galvanised grade beside a galvanised channel (its suffix), plain beside a
    // stainless one
    if (!weldedRebarGradeText.empty())
        RB_AngeschweistBeBlanko.setCaption(
            context_.model().input.channelMaterial == 2
                ? weldedRebarGradeText
                : weldedRebarGradeText + context_.services().MainWindowText("galvanisedSuffix", 0));
    // Material 2 opens both grades and starts on RB_AngeschweistBeVA; any other material leaves
    // RB_AngeschweistBeBlanko as the locked choice. The tick is set whatever was chosen before, so
    // a stored grade has to be shown after this call.
    if (context_.model().input.channelMaterial == 2) {
        RB_AngeschweistBeBlanko.setEnabled(true);
        RB_AngeschweistBeVA.setEnabled(true);
        ShowTick(RB_AngeschweistBeVA, true, context_.model());
    } else {
        ShowTick(RB_AngeschweistBeBlanko, true, context_.model());
        RB_AngeschweistBeBlanko.setEnabled(false);
        RB_AngeschweistBeVA.setEnabled(false);
    }
    showShapeLock();
}

// The common end of the list handlers, which must have written their value to the model before.
// Setting the legs and the shown text to 0 wipes the typed minimum, so the new legs follow from
// the requirement alone. For kinds 0 to 2 the legs stay as they are unless everyKind is set, and
// the change is only announced.
void TForm06_Randbewehrung::recomputeLegLengths(InputField changed, bool everyKind) {
    Document& m = context_.model();
    PanelServices& s = context_.services();
    const int kind = m.input.edgeReinforcementKind;
    if (everyKind || kind == 3 || kind == 4) {
        for (int q = 1; q <= kProfiles; ++q)
            m.input.shearLegLengths[q] = 0;
        showWhole(E_SchenkelLgQ, m.input.shearLegLengths.at(static_cast<size_t>(m.input.profileIndex)));
        E_SchenkelLgQExit();
        if (kind == 4) FitEdgeDistancesToEdgeReinforcement(m, s, m.input.profileIndex);
    }
    s.Changed(changed);
    s.FocusMainWindow();
}

// ---- Lists ------------------------------------------------------------------------------------

void TForm06_Randbewehrung::CB_DurchmesBugChange() {
    Document& m = context_.model();
    // Also true when nothing is selected, so itemNumber is called only for an entry with a number.
    const bool automatic = CB_DurchmesBug.itemIndex() <= 0;
    const float d = automatic ? AutomaticEdgeBarDiameterOfKind(m.input.edgeReinforcementKind)
                              : itemNumber(CB_DurchmesBug);
    for (int q = 1; q <= kProfiles; ++q) {
        m.input.shearBarDiameters[q] = d;
        m.input.edgeStirrupDiameters[q] = d;
        m.input.shearBarDiameters2[q] = d;
    }
    ReadReinforcementChoices(context_);
    // this list clears and recomputes the leg lengths whatever the kind
    recomputeLegLengths(InputField::EdgeStirrupDiameter, true);
}

void TForm06_Randbewehrung::CB_AnzAnkerChange() {
    Document& m = context_.model();
    // For kind 4 the count divides the anchorage length: l = 400 with one bar becomes 200 with
    // two, and the leg goes from 500 to 300.
    const float n = itemNumber(CB_AnzAnker);
    for (int q = 1; q <= kProfiles; ++q)
        m.input.shearStirrupCounts[q] = n;
    recomputeLegLengths(InputField::EdgeStirrupCount);
}

void TForm06_Randbewehrung::CB_Verbund2Change() {
    // The model counts from 1, the list from 0: good bond is 1, moderate is 2. It is one value for
    // the whole document, not one per profile.
    context_.model().input.bondCondition = static_cast<float>(CB_Verbund2.itemIndex() + 1);
    ShowBondCondition(context_);
    recomputeLegLengths(InputField::EdgeBond);
}

void TForm06_Randbewehrung::CB_Bugelform2Change() {
    Document& m = context_.model();
    // E_SchenkelLgQExit takes the factor 7 or 10 from the list but alpha from this array, so both
    // must hold the same shape before the legs are computed.
    for (int q = 1; q <= kProfiles; ++q)
        m.input.shearStirrupForms[q] = static_cast<float>(CB_Bugelform2.itemIndex());
    recomputeLegLengths(InputField::EdgeStirrupForm);
}

void TForm06_Randbewehrung::CB_DurchmesRand2Change() {
    Document& m = context_.model();
    const float d = itemNumber(CB_DurchmesRand2);
    for (int q = 1; q <= kProfiles; ++q)
        m.input.edgeBarDiameters[q] = d;
    context_.services().Changed(InputField::EdgeBarDiameter);
    context_.services().FocusMainWindow();
}

// ---- Stirrup type -----------------------------------------------------------------------------

void TForm06_Randbewehrung::stirrupTypeChosen(int shape, int kind) {
    // The shape is an index of CB_Bugelform2, the kind the one that owns the clicked pair. A tick
    // ends in one of three ways: for a pair not in force it is only announced; while a stored
    // state is shown, or the list stands on another kind, the shape list follows but no legs are
    // computed; otherwise the shape goes to all profiles and the legs are computed.
    Document& m = context_.model();
    ReadReinforcementChoices(context_);
    // Only the pair of the kind in force sets the shape list: a tick of the other pair (the material
    // ticking the welded grade, a kind putting back the pair it does not use) leaves the list and
    // the shape it designs.
    if (m.input.edgeReinforcementKind != kind) {
        context_.services().Changed(InputField::EdgeStirrupType);
        return;
    }
    selectItem(CB_Bugelform2, shape);
    WriteShownChoice(CB_Bugelform2, m);
    showShapeLock();
    // With the pair's kind in force and shown, the shape designed and stored is the one shown and
    // the computed legs are its own, whichever of the type and the other lists was chosen last (a
    // kind being chosen computes them itself).
    if (!showingStoredRow_ && CB_RandBewehrung.itemIndex() == kind) {
        for (int q = 1; q <= kProfiles; ++q)
            m.input.shearStirrupForms[q] = static_cast<float>(shape);
        recomputeLegLengths(InputField::EdgeStirrupType);
        return;
    }
    context_.services().Changed(InputField::EdgeStirrupType);
}

void TForm06_Randbewehrung::RB_SteckerBuClick() {
    stirrupTypeChosen(0, 3);
}

void TForm06_Randbewehrung::RB_GeschloseneBuClick() {
    stirrupTypeChosen(1, 3);
}

// Judges by the model alone, so the choices must have been read from the controls first, as
// showShapeLock does.
bool TForm06_Randbewehrung::ShapeLocked(const ProjectInput& in) {
    // B500A on a galvanised channel is the material's only grade, not a choice that takes the hook:
    // the list stays open there, as a position of it opens
    return (in.edgeReinforcementKind == 3 && in.closedEdgeStirrups == 1) ||
           (in.edgeReinforcementKind == 4 && in.choices.weldedRebarAChecked == 1 && in.channelMaterial == 2);
}

void TForm06_Randbewehrung::showShapeLock() {
    ReadReinforcementChoices(context_);
    CB_Bugelform2.setEnabled(!ShapeLocked(context_.model().input));
}

// For kinds 0 to 2 both groups are hidden and both pairs go back to their starting ticks; for 3
// and 4 the pair in force keeps its ticks.
void TForm06_Randbewehrung::ShowPairOfKind(int kind) {
    GrB_Buegel.setVisible(kind == 3);
    GrB_AngeschwBew.setVisible(kind == 4);
    {
        // the pair of a kind not in force as a fresh position shows it: hairpins, and the grade the
        // material gives; no shape follows from it
        const Showing showing(showingStoredRow_);
        if (kind != 3) ShowTick(RB_SteckerBu, true, context_.model());
        if (kind != 4) ShowWeldedRebarForMaterial();
    }
    showShapeLock();
}

// The two flags are in the order of the pair: hairpin and closed for kind 3, RB_AngeschweistBeVA
// and RB_AngeschweistBeBlanko for kind 4. Callers must pass 3 or 4, as any other number would tick
// the welded pair.
void TForm06_Randbewehrung::ShowStoredStirrupType(int kind, bool first, bool second) {
    const Showing showing(showingStoredRow_);
    ShowTick(kind == 3 ? static_cast<ui::Control&>(RB_SteckerBu) : RB_AngeschweistBeVA, first,
             context_.model());
    ShowTick(kind == 3 ? static_cast<ui::Control&>(RB_GeschloseneBu) : RB_AngeschweistBeBlanko, second,
             context_.model());
}

void TForm06_Randbewehrung::ShowEdgeReinforcementKind(const Document& m, bool first, bool second) {
    const int kind = m.input.edgeReinforcementKind;
    {
        // With the event let through, CB_RandBewehrungChange would replace the document's
        // diameters, spacings and legs by the defaults of the kind.
        const HeldEvents held(*this);
        selectItem(CB_RandBewehrung, kind);
    }
    PanelServices& services = context_.services();
    services.ExpandCategoryPanel(6);
    services.SetCategoryPanelHeight(6, kind >= 3 ? kTallHeight : kShortHeight);
    ShowPairOfKind(kind);
    // The stored ticks come after the pair is shown, and the lock is decided once more below
    // because it depends on them.
    if (kind == 3 || kind == 4) ShowStoredStirrupType(kind, first, second);
    showShapeLock();
    services.CollapseCategoryPanel(6);
}

void TForm06_Randbewehrung::ShowEdgeReinforcement(const Document& m) {
    const auto p = static_cast<size_t>(m.input.profileIndex);
    {
        const HeldEvents held(*this);
        ShowNumberItem(CB_DurchmesRand2, m.input.edgeBarDiameters.at(p));
        // On "auto" the model still holds a diameter in numbers, but the list has to show the
        // automatic entry and not that number.
        if (m.input.edgeBarDiameterAutomatic == 1)
            selectItem(CB_DurchmesBug, 0);
        else
            ShowNumberItem(CB_DurchmesBug, m.input.shearBarDiameters.at(p));
        ShowNumberItem(CB_AnzAnker, m.input.shearStirrupCounts.at(p));
        ShowEditNumber(E_SchenkelLgQ, m.input.shearLegLengths.at(p), 0);
        ShowBondItem(CB_Verbund2, m.input);
        selectItem(CB_Bugelform2, static_cast<int>(std::lround(m.input.shearStirrupForms.at(p))));
    }
    ForgetLegLengthEntry();
}

// ---- Picture hint -----------------------------------------------------------------------------

void TForm06_Randbewehrung::CB_RandBewehrungMouseEnter() {
    context_.services().ShowPictureHint(61, context_.services().hintsEnabled());
}

void TForm06_Randbewehrung::CB_RandBewehrungMouseLeave() {
    context_.services().ShowPictureHint(31, 0);
}

const std::vector<ControlResetRow>& TForm06_Randbewehrung::ResetRows() {
    using Op = ControlResetRow::Op;
    // The order matters. The kind comes first, because ApplyShownKind then runs the whole change
    // of kind, and the rows after it settle the controls that change has touched. The leg length
    // also marks where the list is split between ResetControls and ResetBarListControls, so a
    // moved row may change which of them writes it.
    static const std::vector<ControlResetRow> rows = {
        {"CB_RandBewehrung", Op::Item, 0},
        {"RB_SteckerBu", Op::Checked, 1},
        {"CB_Bugelform2", Op::Item, 0},
        {"CB_Bugelform2", Op::Enabled, 1},
        {"CB_DurchmesBug", Op::Item, 0},
        {"CB_AnzAnker", Op::Item, 0},
        {"E_SchenkelLgQ", Op::Number, 0,
         [](const Document& m) {
             return static_cast<float>(m.input.shearLegLengths[ResetProfileIndex(m.input)]);
         }},
        {"CB_Verbund2", Op::Item, 0},
        {"CB_Bugelform2", Op::Item, 0},
    };
    return rows;
}

namespace {

// The rows after the shear leg length: the bond and stirrup shape lists.
size_t barListRowsStart() {
    const auto& rows = TForm06_Randbewehrung::ResetRows();
    const auto leg = std::find_if(rows.begin(), rows.end(), [](const ControlResetRow& row) {
        return std::string_view(row.control) == "E_SchenkelLgQ";
    });
    // The leg length is the seventh row, index 6, so the second part starts at 7 and holds the two
    // rows for bond and shape. If the row were not found, the first part would take all rows and
    // the second none.
    return leg == rows.end() ? rows.size() : static_cast<size_t>(leg - rows.begin()) + 1;
}

} // namespace

void TForm06_Randbewehrung::ResetControls(const Document& m) {
    ControlResetOptions options;
    // Called with each row once it is written. The kind row brings in the full change of kind, and
    // the leg row drops the remembered entry, so a length typed before the reset does not live on
    // as a minimum.
    options.after = [this](const ControlResetRow& row) {
        const std::string_view control = row.control;
        if (control == "CB_RandBewehrung") ApplyShownKind();
        if (control == "E_SchenkelLgQ") ForgetLegLengthEntry();
    };
    options.held = &context_.model();
    options.ticked = [this](const ControlResetRow& row) { return resetTicked(row); };
    ApplyControlResetRows(*this, std::span(ResetRows()).first(barListRowsStart()), m, options);
}

// Needs no step after its rows: neither the bond nor the shape row is one that ResetControls
// reacts to.
void TForm06_Randbewehrung::ResetBarListControls(const Document& m) {
    ControlResetOptions options;
    options.held = &context_.model();
    options.ticked = [this](const ControlResetRow& row) { return resetTicked(row); };
    ApplyControlResetRows(*this, std::span(ResetRows()).subspan(barListRowsStart()), m, options);
}

// The edge reinforcement's stirrups switched as the reset shows them.
bool TForm06_Randbewehrung::resetTicked(const ControlResetRow& row) {
    // Goes through the click handler so that the rules of stirrupTypeChosen hold in the reset as
    // well. With the kind just reset to 0, the hairpin tick belongs to a pair not in force and is
    // only announced. False tells the caller that the row was not dealt with here.
    const std::string_view control = row.control;
    if (control == "RB_SteckerBu")
        RB_SteckerBuClick();
    else if (control == "RB_GeschloseneBu")
        RB_GeschloseneBuClick();
    else
        return false;
    return true;
}

// ---- Marks of the findings --------------------------------------------------------------------

void TForm06_Randbewehrung::MarkInputs(const InputMarks& marks) {
    // Only the kind and the leg length are tied to a control here; findings on the other inputs of
    // this window get no mark from this table.
    markedInputs_.Mark(marks, {
                                  {InputField::EdgeReinforcementKind, &CB_RandBewehrung},
                                  {InputField::EdgeLegLength, &E_SchenkelLgQ},
                              });
}
