/*
 * Edits the hanger reinforcement of the document: its switch, stirrup diameter, count, bond, form
 * and leg length. Handlers write a control's value into the model's input, for diameter, count and
 * form into the slots of ten profiles at once, and then report the changed field through the panel
 * services. The showing methods go from document to controls with the window's events held, so
 * that showing is not taken for input. The leg length depends on the other choices: form, diameter
 * and profile geometry set its lower limit. Docking fills the bond and form lists, so it has to
 * come before a stored form can be shown.
 */
#include "panels/Form_05_Zulagebewehrung.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "model/Document.h"
#include "model/ReinforcementGeometry.h"
#include "model/RulesMember.h"
#include "model/WindowNames.h"
#include "panels/PanelContext.h"
#include "panels/ReinforcementChoices.h"
#include "platform/ui/Controls.h"
#include "platform/ui/NumberEntry.h"

namespace {

// clang-format off
constexpr ControlBinding kRows[] = {
    {"ChB_Zbewehrung", BindingKind::CheckBox, member<&ProjectInput::tensionReinforcementEnabled>(), 0, 0, -kNoLimit,
     kNoLimit, 0, "ChB_Zbewehrung", "ZbewehrungEnable"},
    {"CB_AnzAnker", BindingKind::ComboItem, member<&ProjectInput::tensionStirrupCounts>(), kSelectedProfile, 0,
     -kNoLimit, kNoLimit, 1, "L_AnzAnker", "AnzAnker"},
    {"CB_Verbund", BindingKind::ComboItem, member<&ProjectInput::bondCondition>(), 0, 0, -kNoLimit, kNoLimit, 1,
     "L_Verbund", "Verbund"},
    {"CB_Bugelform", BindingKind::ComboItem, member<&ProjectInput::tensionStirrupForms>(), kSelectedProfile, 0,
     -kNoLimit, kNoLimit, 0, "L_Bugelform", "Bugelform"},
    {"E_SchenkelLgZ", BindingKind::WholeNumberEdit, member<&ProjectInput::tensionLegLengths>(), kSelectedProfile, 0,
     -kNoLimit, kNoLimit, 0, "L_SchenkelLgZ", "minSchenkelLgZ"},
};
// clang-format on

constexpr int kProfiles = 10;

const ControlBinding& row(BoundControl<kRows> control) {
    return TForm05_Zulagebewehrung::bindings.at(control.name);
}

// Changes the edit's text alone; the stored value is not rounded by it.
void showWhole(ui::Edit& edit, double value) {
    edit.setText(ui::formatFixed(value, 6, 0, edit.ui().decimalSeparator()));
}

// The number an item of a diameter or count list names; "auto" names none.
float itemNumber(const ui::ComboBox& box) {
    // Needs a selected item: an index of -1 would turn into a huge size_t and at() would throw.
    return static_cast<float>(ui::textToInt(box.items().at(static_cast<size_t>(box.itemIndex()))));
}

} // namespace

// The diameter list has no row in this table, since its first item is a word and not a number;
// CB_DurchmesBugChange stores the diameter itself.
const BindingTable kHangerReinforcementBindings{windows::kHangerReinforcement.name, kRows};
const BindingTable& TForm05_Zulagebewehrung::bindings = kHangerReinforcementBindings;

TForm05_Zulagebewehrung::TForm05_Zulagebewehrung(PanelContext& context)
    : ui::Form(context.ui(), windows::kHangerReinforcement.name), context_(context),
      GrB_Zulagebewehrung(add<ui::GroupBox>("GrB_Zulagebewehrung")),
      ChB_Zbewehrung(add<ui::CheckBox>("ChB_Zbewehrung", &GrB_Zulagebewehrung)),
      L_DurchmesBug(add<ui::Label>("L_DurchmesBug", &GrB_Zulagebewehrung)),
      Label1(add<ui::Label>("Label1", &GrB_Zulagebewehrung)),
      CB_DurchmesBug(add<ui::ComboBox>("CB_DurchmesBug", &GrB_Zulagebewehrung)),
      L_AnzAnker(add<ui::Label>("L_AnzAnker", &GrB_Zulagebewehrung)),
      Label2(add<ui::Label>("Label2", &GrB_Zulagebewehrung)),
      CB_AnzAnker(add<ui::ComboBox>("CB_AnzAnker", &GrB_Zulagebewehrung)),
      L_SchenkelLgZ(add<ui::Label>("L_SchenkelLgZ", &GrB_Zulagebewehrung)),
      E_SchenkelLgZ(add<ui::Edit>("E_SchenkelLgZ", &GrB_Zulagebewehrung)),
      L_Verbund(add<ui::Label>("L_Verbund", &GrB_Zulagebewehrung)),
      CB_Verbund(add<ui::ComboBox>("CB_Verbund", &GrB_Zulagebewehrung)),
      L_Bugelform(add<ui::Label>("L_Bugelform", &GrB_Zulagebewehrung)),
      CB_Bugelform(add<ui::ComboBox>("CB_Bugelform", &GrB_Zulagebewehrung)) {
    // The user can pick from these lists but not type into them, so itemNumber reads only texts
    // that were put in as items.
    for (ui::ComboBox* box : {&CB_DurchmesBug, &CB_AnzAnker, &CB_Verbund, &CB_Bugelform})
        box->setStyle(ui::ComboStyle::DropDownList);
    // The automatic choice has to stay at index 0: the change handler and ShowHangerReinforcement
    // both rely on that position.
    CB_DurchmesBug.setItems({automaticChoiceText, "6", "8", "10", "12", "14"});
    CB_DurchmesBug.setItemIndex(0);
    CB_AnzAnker.setItems({"1", "2"});
    CB_AnzAnker.setItemIndex(0);
    Label1.setCaption("\u2300"); // the diameter sign
    Label2.setCaption("n");
    // A text for the empty window only; the model's leg length is not written here.
    E_SchenkelLgZ.setText("180");
    // Two stages of enabling: docking enables this box, and ticking it enables the other controls.
    ChB_Zbewehrung.setEnabled(false);
    for (ui::Control* c :
         {static_cast<ui::Control*>(&L_DurchmesBug), static_cast<ui::Control*>(&Label1),
          static_cast<ui::Control*>(&CB_DurchmesBug), static_cast<ui::Control*>(&L_AnzAnker),
          static_cast<ui::Control*>(&Label2), static_cast<ui::Control*>(&CB_AnzAnker),
          static_cast<ui::Control*>(&L_SchenkelLgZ), static_cast<ui::Control*>(&E_SchenkelLgZ),
          static_cast<ui::Control*>(&L_Verbund), static_cast<ui::Control*>(&CB_Verbund),
          static_cast<ui::Control*>(&L_Bugelform), static_cast<ui::Control*>(&CB_Bugelform)})
        c->setEnabled(false);
    layOut();
    wireEvents();
}

void TForm05_Zulagebewehrung::layOut() {
    GrB_Zulagebewehrung.setBounds(2, 2, 322, 172);
    ChB_Zbewehrung.setBounds(8, 14, 300, 20);
    // label, sign or "n", list / edit
    L_DurchmesBug.setBounds(8, 43, 214, 18);
    Label1.setBounds(224, 43, 12, 18);
    CB_DurchmesBug.setBounds(238, 40, 72, 22);
    L_AnzAnker.setBounds(8, 69, 214, 18);
    Label2.setBounds(224, 69, 12, 18);
    CB_AnzAnker.setBounds(238, 66, 72, 22);
    L_SchenkelLgZ.setBounds(8, 95, 226, 18);
    E_SchenkelLgZ.setBounds(238, 92, 72, 22);
    L_Verbund.setBounds(8, 121, 158, 18);
    CB_Verbund.setBounds(166, 118, 144, 22);
    L_Bugelform.setBounds(8, 147, 158, 18);
    CB_Bugelform.setBounds(166, 144, 144, 22);
}

void TForm05_Zulagebewehrung::wireEvents() {
    auto on = [this](ui::NotifyEvent& event, void (TForm05_Zulagebewehrung::*handler)()) {
        event = [this, handler](ui::Control&) { (this->*handler)(); };
    };
    on(ChB_Zbewehrung.OnClick, &TForm05_Zulagebewehrung::ChB_ZbewehrungClick);
    on(CB_DurchmesBug.OnChange, &TForm05_Zulagebewehrung::CB_DurchmesBugChange);
    on(CB_AnzAnker.OnChange, &TForm05_Zulagebewehrung::CB_AnzAnkerChange);
    on(CB_Verbund.OnChange, &TForm05_Zulagebewehrung::CB_VerbundChange);
    on(CB_Bugelform.OnChange, &TForm05_Zulagebewehrung::CB_BugelformChange);
    // The leg length is committed on leaving the edit, not on each key, so a half-typed number
    // such as the 1 of 180 is not raised to the required length while the user types.
    on(E_SchenkelLgZ.OnExit, &TForm05_Zulagebewehrung::E_SchenkelLgZExit);
    E_SchenkelLgZ.OnKeyPress = ui::wholeNumberKeyFilter;
    // A click selects the whole number, so that typing replaces it.
    E_SchenkelLgZ.OnClick = [this](ui::Control&) {
        E_SchenkelLgZ.setFocus();
        E_SchenkelLgZ.selectAll();
    };
    on(ChB_Zbewehrung.OnMouseEnter, &TForm05_Zulagebewehrung::ChB_ZbewehrungMouseEnter);
    on(ChB_Zbewehrung.OnMouseLeave, &TForm05_Zulagebewehrung::ChB_ZbewehrungMouseLeave);
}

// ---- What the catalogue rules derived ---------------------------------------------------------

void TForm05_Zulagebewehrung::Show(const Document& m) {
    const HeldEvents held(*this);
    // The array is indexed by the profile index itself, without subtracting 1, as the loops from 1
    // to kProfiles fill it.
    ShowEditNumber(E_SchenkelLgZ, m.input.tensionLegLengths.at(static_cast<size_t>(m.input.profileIndex)), 0);
}

void TForm05_Zulagebewehrung::ShowBond() {
    // Takes the bond from the context's model and not from a document passed in.
    const HeldEvents held(*this);
    ShowBondItem(CB_Verbund, context_.model().input);
}

void TForm05_Zulagebewehrung::ReadChoices() {
    Document& m = context_.model();
    ReadAutomaticChoice(CB_DurchmesBug, m.input.hangerDiameterAutomatic);
}

namespace {

void showItem(ui::ComboBox& list, int item) {
    // An index outside the list leaves the selection as it was. That covers a form list still
    // empty before docking and a stored form that has no item.
    if (item < 0 || item >= list.itemCount()) return;
    list.setItemIndex(item);
    list.setText(list.items()[static_cast<size_t>(item)]);
}

} // namespace

void TForm05_Zulagebewehrung::ShowHangerSwitch(const Document& m) {
    const bool on = m.input.tensionReinforcementEnabled == 1;
    // Read before the box is written, as the notice below depends on what was shown until now.
    const bool shown = ChB_Zbewehrung.checked();
    {
        const HeldEvents held(*this);
        ChB_Zbewehrung.setChecked(on);
        // The held events keep the click handler from running, so the enabling it would do is done
        // here.
        for (ui::Control* c : GrB_Zulagebewehrung.children())
            if (c != &ChB_Zbewehrung) c->setEnabled(on);
    }
    // Sent after the hold has ended, and only on a difference: an unticked box and a stored 1 send
    // it, a ticked box and a stored 1 do not.
    if (shown != on) context_.services().Changed(InputField::HangerReinforcement);
}

void TForm05_Zulagebewehrung::ShowHangerReinforcement(const Document& m) {
    const HeldEvents held(*this);
    const auto p = static_cast<size_t>(m.input.profileIndex);
    // The automatic flag takes precedence over the stored diameter, which holds a number even
    // then. With the flag at 1 and 6 stored, the list shows the automatic item and not "6".
    if (m.input.hangerDiameterAutomatic == 1)
        showItem(CB_DurchmesBug, 0);
    else
        ShowNumberItem(CB_DurchmesBug, m.input.tensionStirrupDiameters.at(p));
    ShowNumberItem(CB_AnzAnker, m.input.tensionStirrupCounts.at(p));
    ShowEditNumber(E_SchenkelLgZ, m.input.tensionLegLengths.at(p), 0);
    ShowBondItem(CB_Verbund, m.input);
    // The form is stored as the item index itself, unlike the bond, which is stored as index + 1.
    // It is kept as a float, so it is rounded to the nearest whole number before it serves as an
    // index.
    showItem(CB_Bugelform, static_cast<int>(std::lround(m.input.tensionStirrupForms.at(p))));
}

// ---- Docking ----------------------------------------------------------------------------------

void TForm05_Zulagebewehrung::DockIntoCategoryPanel() {
    // Runs once, so the language texts used below must be set before docking; a text changed later
    // is not picked up here.
    if (isDocked) return;
    ChB_Zbewehrung.setEnabled(true);
    CB_DurchmesBug.setItem(0, automaticChoiceText);
    CB_Verbund.setItems({bondGoodText, bondModerateText});
    CB_Verbund.setItemIndex(0);
    CB_Bugelform.setItems({straightStirrupText, hookedStirrupText});
    CB_Bugelform.setItemIndex(0);
    PanelServices& services = context_.services();
    services.ExpandCategoryPanel(5);
    services.DockIntoCategoryPanel(5, GrB_Zulagebewehrung);
    isDocked = true;
    services.CollapseCategoryPanel(5);
}

// ---- Handlers ---------------------------------------------------------------------------------

void TForm05_Zulagebewehrung::checkRefreshAndLeave(InputField changed) {
    // Notice first, then the focus goes back to the main window. The switch and the leg edit do
    // not use this step, so they leave the focus where the user put it.
    PanelServices& s = context_.services();
    s.Changed(changed);
    s.FocusMainWindow();
}

void TForm05_Zulagebewehrung::ChB_ZbewehrungClick() {
    PanelServices& s = context_.services();
    const bool on = ChB_Zbewehrung.checked();
    context_.model().input.tensionReinforcementEnabled = on ? 1 : 0;
    // The box itself is left out, otherwise unticking it would disable the one control that can
    // switch the reinforcement on again.
    for (ui::Control* c : GrB_Zulagebewehrung.children())
        if (c != &ChB_Zbewehrung) c->setEnabled(on);
    s.Changed(InputField::HangerReinforcement);
}

void TForm05_Zulagebewehrung::CB_DurchmesBugChange() {
    Document& m = context_.model();
    // The automatic item and a list without selection both store 6, which also keeps itemNumber
    // from being called on either. Item 4, "12", stores 12.
    const float d = CB_DurchmesBug.itemIndex() <= 0 ? 6.0f : itemNumber(CB_DurchmesBug);
    // The slots 1 to 10 match the profile index directly; slot 0 is not written.
    for (int q = 1; q <= kProfiles; ++q)
        m.input.tensionStirrupDiameters[q] = d;
    // Comes before the notice, so that the choices have been read in when Changed runs.
    ReadReinforcementChoices(context_);
    checkRefreshAndLeave(InputField::HangerStirrupDiameter);
}

void TForm05_Zulagebewehrung::CB_AnzAnkerChange() {
    Document& m = context_.model();
    const float n = itemNumber(CB_AnzAnker);
    // One count for all profiles, so selecting another profile later finds the same choice.
    for (int q = 1; q <= kProfiles; ++q)
        m.input.tensionStirrupCounts[q] = n;
    checkRefreshAndLeave(InputField::HangerStirrupCount);
}

void TForm05_Zulagebewehrung::CB_VerbundChange() {
    PanelServices& s = context_.services();
    // One value for the document, not one per profile: the good bond at item 0 is stored as 1, the
    // moderate at item 1 as 2.
    context_.model().input.bondCondition = static_cast<float>(CB_Verbund.itemIndex() + 1);
    ShowBondCondition(context_);
    s.Changed(InputField::HangerBond);
    s.FocusMainWindow();
}

void TForm05_Zulagebewehrung::CB_BugelformChange() {
    Document& m = context_.model();
    const auto p = static_cast<size_t>(m.input.profileIndex);
    // The diameter comes from the input and not from the list's text, which is a word when the
    // choice is automatic.
    const float d = HangerDiameterOfInput(m.input, static_cast<int>(p));
    const int shape = CB_Bugelform.itemIndex();
    // 1. straight: 10 d; hooked: 55 mm, 74 mm from 12 mm on
    const float least = shape == 1 ? (d >= 12 ? 74.0f : 55.0f) : 10.0f * d;
    // 2. the leg at least that long
    m.input.tensionLegLengths[p] = std::max(m.input.tensionLegLengths[p], least);
    showWhole(E_SchenkelLgZ, m.input.tensionLegLengths[p]);
    // 3. shape and leg length for every profile
    for (int q = 1; q <= kProfiles; ++q) {
        // The form goes into the input of every profile. The selected profile's leg goes into the
        // derived lengths of all of them, while the input lengths of the other profiles keep their
        // values.
        m.input.tensionStirrupForms[q] = static_cast<float>(shape);
        m.derived.tensionLegLengthsUsed[q] = m.input.tensionLegLengths[p];
    }
    // 4. checks, views and the focus back
    checkRefreshAndLeave(InputField::HangerStirrupForm);
}

void TForm05_Zulagebewehrung::E_SchenkelLgZExit() {
    Document& m = context_.model();
    PanelServices& s = context_.services();
    // 1.-2. empty (or unreadable) text: the selected profile's stored length
    ForgetUnreadableWholeNumber(E_SchenkelLgZ);
    // The row of this edit has no limits of its own; the lower limit comes from the loop below,
    // separately for each profile.
    const float entered = static_cast<float>(commitBound(*this, row("E_SchenkelLgZ"), m));
    // 3. each profile's required length: h_ef - max(c_nom, h_ch) + k d, with the h_ef and the
    // diameter the input puts in force (not what an earlier calculation worked with)
    const float k = CB_Bugelform.itemIndex() == 1 ? 7.0f : 10.0f;
    for (int q = 1; q <= kProfiles; ++q) {
        // The larger of cover and channel height counts, not their sum: with a cover of 30 and a
        // channel of 28, 30 is taken off h_ef.
        const float below = std::max(m.input.concreteCover, ChannelHeightInForce(m.input, m.catalog, q));
        const float required =
            HefInForce(m.input, m.catalog, q) - below + k * HangerDiameterOfInput(m.input, q);
        // With h_ef 100, 30 taken off and d = 8, the straight form requires 100 - 30 + 80 = 150
        // and the hooked one 100 - 30 + 56 = 126. An entry of 120 becomes 150 when straight, 180
        // stays. Profiles can end up with different lengths from one entry, so the selected
        // profile's result has to be shown again afterwards.
        m.input.tensionLegLengths[q] = required > entered ? required : entered;
    }
    // 4. the selected profile's length shown
    showWhole(E_SchenkelLgZ, m.input.tensionLegLengths.at(static_cast<size_t>(m.input.profileIndex)));
    // 5. the checks; the views unless a calculation runs
    s.Changed(InputField::HangerLegLength);
}

// ---- Picture hint -----------------------------------------------------------------------------

void TForm05_Zulagebewehrung::ChB_ZbewehrungMouseEnter() {
    context_.services().ShowPictureHint(51, context_.services().hintsEnabled());
}

void TForm05_Zulagebewehrung::ChB_ZbewehrungMouseLeave() {
    // Passes 0 instead of the hint setting, which hides the picture even if hints are enabled.
    context_.services().ShowPictureHint(31, 0);
}

const std::vector<ControlResetRow>& TForm05_Zulagebewehrung::ResetRows() {
    using Op = ControlResetRow::Op;
    static const std::vector<ControlResetRow> rows = {
        {"ChB_Zbewehrung", Op::Checked, 0},
        {"CB_DurchmesBug", Op::Item, 0},
        {"CB_AnzAnker", Op::Item, 0},
        {"CB_Verbund", Op::Item, 0},
        {"CB_Bugelform", Op::Item, 0},
        // the disabled leg edit shows the reset's leg, as the position opens with it
        {"E_SchenkelLgZ", Op::Number, 0,
         [](const Document& m) {
             // Read from the document when the row is applied, not when the static list is built,
             // so each reset shows that document's own leg.
             return static_cast<float>(m.input.tensionLegLengths[ResetProfileIndex(m.input)]);
         }},
    };
    return rows;
}

void TForm05_Zulagebewehrung::ResetControls(const Document& m) {
    // the hanger reinforcement switched as the reset shows it
    ControlResetOptions options;
    options.held = &context_.model();
    // Only the switch has a handler to run here. That handler reads the box, so the box must
    // already show the reset's state: unticked, it stores 0 and disables the other controls. For
    // the other rows the result is false.
    options.ticked = [this](const ControlResetRow& row) {
        if (std::string_view(row.control) != "ChB_Zbewehrung") return false;
        ChB_ZbewehrungClick();
        return true;
    };
    ApplyControlResetRows(*this, ResetRows(), m, options);
}
