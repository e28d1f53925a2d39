/*
 * Runs a bracket load panel: the load edits listed in a binding table, plus a fire check box with
 * two lists. setUp comes first, because it stores the group box and the fire controls that the
 * other methods use. User input goes from a control into the shared document, and PanelServices is
 * then told which step or field to pass on. The Show methods go the other way, from document to
 * controls, with events held. DockIntoCategoryPanel places the group box in its category panel
 * once, and only while the document's bracket variant is this panel's.
 */
#include "panels/BracketLoadPanel.h"

#include <algorithm>

#include "model/Document.h"
#include "panels/BracketDimensionCommit.h"
#include "panels/DocumentView.h"
#include "panels/PanelContext.h"
#include "platform/ui/NumberEntry.h"

namespace {

// Force and moment edits: at most 1000 kN or kNm, no lower limit.
constexpr double kLoadUpperLimit = 1000;

// The symbols' colours: N with its index red, V_y blue, V_x green; the moments M_z red, M_x green,
// M_y blue.
ui::Color symbolColour(const std::string& edit) {
    // The size test comes first because a name shorter than the tail would make the start position
    // wrap round.
    auto endsWith = [&edit](const char* tail) {
        const std::string t(tail);
        return edit.size() >= t.size() && edit.compare(edit.size() - t.size(), t.size(), t) == 0;
    };
    if (endsWith("Nd") || endsWith("Mzd")) return ui::rgb(220, 0, 0);
    if (endsWith("Vyd") || endsWith("Myd")) return ui::rgb(0, 0, 220);
    if (endsWith("Vxd") || endsWith("Mxd")) return ui::rgb(0, 150, 0);
    // A name with none of these endings keeps the default colour.
    return ui::colorDefault;
}

} // namespace

BracketLoadPanel::BracketLoadPanel(PanelContext& context, const char* name, int variant,
                                   const BindingTable& table)
    : ui::Form(context.ui(), name), context_(context), variant_(variant), table_(table) {}

// The group box, the controls in fire and the labels and edits in rows are not owned here. The
// group box and the fire controls must live as long as the panel uses them, since only a pointer
// and references are kept.
void BracketLoadPanel::setUp(ui::GroupBox& group, const BracketFireControls& fire,
                             std::initializer_list<BracketLoadRow> rows) {
    group_ = &group;
    // BracketFireControls consists of references and cannot be assigned, so it is constructed in
    // place.
    fire_.emplace(fire);
    for (const BracketLoadRow& r : rows) {
        // The colour follows the name of the row's edit, not the text of its symbol, so renaming
        // an edit can change the colour.
        const ui::Color colour = symbolColour(r.edit->name());
        for (ui::Label* l : {r.symbol, r.index}) {
            ui::Font f = l->font();
            f.color = colour;
            f.bold = l == r.symbol;
            if (l == r.index) f.size = 7;
            l->setFont(f);
        }
    }
    fire.fire.OnClick = [this](ui::Control&) { fireSwitched(); };
    fire.resistance.OnChange = [this](ui::Control&) { resistanceChosen(); };
    fire.exposure.OnChange = [this](ui::Control&) { exposureChosen(); };
    // The lists start disabled whatever the document holds; Show or ShowFireDesign later matches
    // them to the stored fire design.
    for (ui::Control* c :
         {static_cast<ui::Control*>(&fire.resistanceLabel), static_cast<ui::Control*>(&fire.resistance),
          static_cast<ui::Control*>(&fire.exposureLabel), static_cast<ui::Control*>(&fire.exposure)})
        c->setEnabled(false);
    fire.resistance.setStyle(ui::ComboStyle::DropDownList);
    fire.exposure.setStyle(ui::ComboStyle::DropDownList);
}

ControlResetOptions BracketLoadPanel::heldResetOptions() {
    ControlResetOptions options{.labelsFollowEdits = true};
    options.held = &context_.model();
    // Only the fire check box is handled here, by running the same steps as a click. Other rows,
    // and calls before setUp, return false.
    options.ticked = [this](const ControlResetRow& row) {
        if (!fire_ || row.control != fire_->fire.name()) return false;
        fireSwitched();
        return true;
    };
    return options;
}

// ---- Commits ----------------------------------------------------------------------------------

// A text of signs and separators alone is read as an empty edit, which shows the
// member's value again; a text that is no number (only a paste brings one past the key filter) is
// told in the interface language and the member keeps its value.
void BracketLoadPanel::readableOrEmpty(const char* name, bool whole) {
    ui::Edit& edit = get<ui::Edit>(name);
    const std::string text = edit.text();
    if (ui::holdsNoNumber(text)) {
        // The empty text is what makes the following commit show the member's value again.
        edit.setText("");
        return;
    }
    const char sep = ui().decimalSeparator();
    try {
        const bool digits =
            std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
        // Digits alone, such as "0250", skip the test however long they are. Other text, such as
        // "-5", goes through textToInt only to see whether it throws; the number itself is
        // dropped.
        if (whole && !digits)
            ui::textToInt(text);
        else if (!whole)
            ui::textToFloat(ui::normaliseNumericText(text, sep), sep);
    } catch (const ui::ConversionError&) {
        // The message uses the copy taken at the start, so it can still quote the input that the
        // edit is about to lose.
        bracket_panel::tellNotANumber(context_, text);
        edit.setText("");
    }
}

// The edit name must be in the binding table, since the row found is dereferenced at once. The
// distance is committed with the limits 0 and upper.
void BracketLoadPanel::commitDistance(const char* edit, double upper) {
    readableOrEmpty(edit, true);
    commitChanged(context_, *this, *table_.find(edit), 0, upper);
}

// Unlike a distance, a force may have decimals, so the text is tested as a decimal number in the
// locale's format.
void BracketLoadPanel::commitForce(const char* edit) {
    readableOrEmpty(edit, false);
    commitChanged(context_, *this, *table_.find(edit));
}

// ---- Fire -------------------------------------------------------------------------------------

void BracketLoadPanel::fireSwitched() {
    Document& m = context_.model();
    PanelServices& s = context_.services();
    const bool on = fire_->fire.checked();
    // The document is written before the services are told, so that whatever reads it in response
    // finds the new state.
    m.input.fireDesignEnabled = on ? 1 : 0;
    for (ui::Control* c :
         {static_cast<ui::Control*>(&fire_->resistanceLabel), static_cast<ui::Control*>(&fire_->resistance),
          static_cast<ui::Control*>(&fire_->exposureLabel), static_cast<ui::Control*>(&fire_->exposure)})
        c->setEnabled(on);
    // the loads panel and the other bracket panels show the fire design
    s.Follow(PanelStep::FireDesignShown);
    s.Changed(InputField::FireDesign);
}

void BracketLoadPanel::resistanceChosen() {
    Document& m = context_.model();
    PanelServices& s = context_.services();
    const int item = fire_->resistance.itemIndex();
    // The document counts from 1 and the list from 0: R90 is item 2 and is stored as 3.
    m.input.fireResistanceClass = item + 1;
    s.Follow(PanelStep::FireResistanceShown);
    s.FocusMainWindow();
}

void BracketLoadPanel::exposureChosen() {
    Document& m = context_.model();
    PanelServices& s = context_.services();
    const int item = fire_->exposure.itemIndex();
    // One-sided exposure, item 0, is stored as 1 and multi-sided, item 1, as 2.
    m.input.flameDirection = item + 1;
    s.Follow(PanelStep::FlameDirectionShown);
    s.Changed(InputField::FlameDirection);
    s.FocusMainWindow();
}

// The state comes from the caller, not from the document, and the chosen list items stay as they
// are.
void BracketLoadPanel::ShowStoredFireSwitch(bool on) {
    fire_->fire.setChecked(on);
    for (ui::Control* c :
         {static_cast<ui::Control*>(&fire_->resistanceLabel), static_cast<ui::Control*>(&fire_->resistance),
          static_cast<ui::Control*>(&fire_->exposureLabel), static_cast<ui::Control*>(&fire_->exposure)})
        c->setEnabled(on);
}

// Sends the steps for both lists without writing to the document.
void BracketLoadPanel::ShowStoredFireLists() {
    PanelServices& s = context_.services();
    s.Follow(PanelStep::FireResistanceShown);
    s.Follow(PanelStep::FlameDirectionShown);
}

void BracketLoadPanel::Show(const Document& m) {
    // Events stay held until the method returns, because the handlers would write the shown values
    // back and notify the other panels again.
    const HeldEvents held(*this);
    const bool on = m.input.fireDesignEnabled != 0;
    fire_->fire.setChecked(on);
    for (ui::Control* c :
         {static_cast<ui::Control*>(&fire_->resistanceLabel), static_cast<ui::Control*>(&fire_->resistance),
          static_cast<ui::Control*>(&fire_->exposureLabel), static_cast<ui::Control*>(&fire_->exposure)})
        c->setEnabled(on);
    // The reverse of the handlers' offset: a stored class 3 selects item 2, R90.
    ShowListItem(fire_->resistance, m.input.fireResistanceClass - 1);
    ShowListItem(fire_->exposure, m.input.flameDirection - 1);
}

void BracketLoadPanel::ShowFireDesign() {
    // This can answer a step that fireSwitched itself sent, so a click event raised here must not
    // start it again.
    const HeldEvents held(*this);
    const bool on = context_.model().input.fireDesignEnabled != 0;
    fire_->fire.setChecked(on);
    for (ui::Control* c :
         {static_cast<ui::Control*>(&fire_->resistanceLabel), static_cast<ui::Control*>(&fire_->resistance),
          static_cast<ui::Control*>(&fire_->exposureLabel), static_cast<ui::Control*>(&fire_->exposure)})
        c->setEnabled(on);
}

void BracketLoadPanel::ShowFireResistance() {
    const HeldEvents held(*this);
    ShowListItem(fire_->resistance, context_.model().input.fireResistanceClass - 1);
}

void BracketLoadPanel::ShowFlameDirection() {
    const HeldEvents held(*this);
    ShowListItem(fire_->exposure, context_.model().input.flameDirection - 1);
}

void BracketLoadPanel::ShowGroupBox(bool shown) {
    group_->setVisible(shown);
}

// Reads the controls, not the document, so the result is what the user sees.
BracketLoadPanel::ShownFire BracketLoadPanel::ShownFireDesign() const {
    return {fire_->fire.checked(), fire_->resistance.itemIndex(), fire_->exposure.itemIndex(),
            fire_->resistance.enabled(), fire_->exposure.enabled()};
}

void BracketLoadPanel::FillFireLists() {
    PanelServices& s = context_.services();
    // The order of the items fixes the stored numbers, so inserting or moving one would change the
    // meaning of saved values.
    fire_->resistance.setItems({kFireResistanceClasses.begin(), kFireResistanceClasses.end()});
    ShowListItem(fire_->resistance, 0);
    fire_->exposure.setItems({s.MainWindowText("flameDirectionOneSidedText", 0),
                              s.MainWindowText("flameDirectionMultiSidedText", 0)});
    // Both lists now stand on their first item whatever the document holds, so the stored choice
    // has to be shown again after filling.
    ShowListItem(fire_->exposure, 0);
}

// ---- Dock -------------------------------------------------------------------------------------

void BracketLoadPanel::ShowModelValues() {
    const Document& m = context_.model();
    // Only number edits are refreshed; the fire controls have their own Show methods.
    for (const ControlBinding& row : table_.rows)
        if (row.kind == BindingKind::DecimalEdit || row.kind == BindingKind::WholeNumberEdit)
            showBound(*this, row, m);
}

void BracketLoadPanel::DockIntoCategoryPanel() {
    // A second call, or a call while another variant is chosen, changes nothing.
    if (isDocked || context_.model().input.bracketVariant != variant_) return;
    group_->show();
    for (const ControlBinding& row : table_.rows) {
        if (row.kind != BindingKind::DecimalEdit && row.kind != BindingKind::WholeNumberEdit) continue;
        get<ui::Edit>(row.control).setEnabled(true);
        // The row's text key is also the name of its caption label; a row without such a label is
        // passed over.
        if (auto* caption = find<ui::Label>(row.textKey)) caption->setEnabled(true);
    }
    ShowModelValues();
    PanelServices& services = context_.services();
    // The category panel is opened for the docking and closed again afterwards; all three calls
    // must name the same panel.
    services.ExpandCategoryPanel(10);
    services.DockIntoCategoryPanel(10, *group_);
    isDocked = true;
    services.CollapseCategoryPanel(10);
}
