#include "panels/PanelChoiceRows.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "model/Document.h"
#include "model/ProfileLists.h"
#include "model/ShowingDocument.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

// The choice rows are bound to the window that hands itself to them: they find its controls by name.
struct ChoiceRowLookup {
    static constexpr ui::FormLookup key{};
};

namespace {

int32_t itemOf(const ui::Control& control) {
    return static_cast<const ui::ComboBox&>(control).itemIndex();
}

int32_t tickOf(const ui::Control& control) {
    if (const auto* box = dynamic_cast<const ui::CheckBox*>(&control)) return box->checked() ? 1 : 0;
    return static_cast<const ui::RadioButton&>(control).checked() ? 1 : 0;
}

void writeProfileList(const ui::Control& control, PanelChoices& choices) {
    const auto& list = static_cast<const ui::ComboBox&>(control);
    // another profile item: the bolt list's own selection is the choice from then on
    if (list.itemIndex() != choices.profileItem) choices.boltItemChosen = -1;
    choices.profileItem = list.itemIndex();
    for (int p = 1; p <= kProfileCount; ++p)
        choices.profileOffered[static_cast<size_t>(p)] =
            p < list.itemCount() && IsProfileItem(list.items()[static_cast<size_t>(p)]) ? 1 : 0;
}

// The load arrangement 1..4 whose item of the load-type list the list's text is (0: none).
void writeLoadType(const ui::Control& control, PanelChoices& choices) {
    const auto& list = static_cast<const ui::ComboBox&>(control);
    choices.loadTypeArrangement = 0;
    for (int k = 0; k <= 3 && k < list.itemCount(); ++k)
        if (list.items()[static_cast<size_t>(k)] == list.text()) choices.loadTypeArrangement = k + 1;
}

// clang-format off
constexpr ChoiceRow kRows[] = {
    {"Form02_SchieneSchraube", "CB_Schienenprofil", writeProfileList},
    {"Form02_SchieneSchraube", "CB_Material", [](const ui::Control& c, PanelChoices& s) { s.materialItem = itemOf(c); }},
    // A selection in the bolt list is the size chosen again. A re-show or a refill holds the rows'
    // observers (HeldEvents), so it keeps the user's choice; a rule selects a size in the list only
    // where the choice ends anyway (another profile item, a size the profile's bounds set).
    {"Form02_SchieneSchraube", "CB_Durchmesser", [](const ui::Control& c, PanelChoices& s) { s.boltItem = itemOf(c); },
     [](PanelChoices& s) { s.boltItemChosen = -1; }},
    {"Form02_SchieneSchraube", "ChB_AbstMont", [](const ui::Control& c, PanelChoices& s) { s.standoffMountingTicked = tickOf(c); }},
    {"Form02_SchieneSchraube", "CB_TypLange", [](const ui::Control& c, PanelChoices& s) { s.lengthTypeItem = itemOf(c); }},
    {"Form02_SchieneSchraube", "CB_Lange", [](const ui::Control& c, PanelChoices& s) { s.standardLengthItem = itemOf(c); }},
    // the anchor count is typed while its edit takes input
    {"Form02_SchieneSchraube", "E_AnzahlAnker", [](const ui::Control& c, PanelChoices& s) { s.anchorCountTyped = c.enabled() ? 1 : 0; }},
    // ChB_Randabstand4 = C1,1, 3 = C1,2, 1 = C2,1, 2 = C2,2
    {"Form03_Beton", "ChB_Randabstand4", [](const ui::Control& c, PanelChoices& s) { s.edgeC11Ticked = tickOf(c); }},
    {"Form03_Beton", "ChB_Randabstand3", [](const ui::Control& c, PanelChoices& s) { s.edgeC12Ticked = tickOf(c); }},
    {"Form03_Beton", "ChB_Randabstand1", [](const ui::Control& c, PanelChoices& s) { s.edgeC21Ticked = tickOf(c); }},
    {"Form03_Beton", "ChB_Randabstand2", [](const ui::Control& c, PanelChoices& s) { s.edgeC22Ticked = tickOf(c); }},
    {"Form03_Beton", "RB_BetonNormal", [](const ui::Control& c, PanelChoices& s) { s.concreteNormalChecked = tickOf(c); }},
    {"Form03_Beton", "RB_BetonLeicht", [](const ui::Control& c, PanelChoices& s) { s.concreteLightweightChecked = tickOf(c); }},
    // the density list: its item, and whether it takes input (only beside lightweight concrete)
    {"Form03_Beton", "CB_BetonRohdichte", [](const ui::Control& c, PanelChoices& s) {
         s.concreteDensityItem = itemOf(c);
         s.concreteDensityEnabled = c.enabled() ? 1 : 0;
     }},
    {"Form05_Zulagebewehrung", "ChB_Zbewehrung", [](const ui::Control& c, PanelChoices& s) { s.tensionReinforcementTicked = tickOf(c); }},
    {"Form05_Zulagebewehrung", "CB_Bugelform", [](const ui::Control& c, PanelChoices& s) { s.tensionStirrupFormItem = itemOf(c); }},
    {"Form06_Randbewehrung", "CB_RandBewehrung", [](const ui::Control& c, PanelChoices& s) { s.edgeReinforcementItem = itemOf(c); }},
    {"Form06_Randbewehrung", "RB_SteckerBu", [](const ui::Control& c, PanelChoices& s) { s.plugStirrupsChecked = tickOf(c); }},
    {"Form06_Randbewehrung", "RB_AngeschweistBeVA", [](const ui::Control& c, PanelChoices& s) { s.weldedRebarNrChecked = tickOf(c); }},
    {"Form06_Randbewehrung", "RB_AngeschweistBeBlanko", [](const ui::Control& c, PanelChoices& s) { s.weldedRebarAChecked = tickOf(c); }},
    {"Form06_Randbewehrung", "CB_Bugelform2", [](const ui::Control& c, PanelChoices& s) { s.shearStirrupFormItem = itemOf(c); }},
    {"Form07_Belastung", "CB_Lasttyp", writeLoadType},
};
// clang-format on

} // namespace

std::span<const ChoiceRow> choiceRows() {
    return kRows;
}

namespace {

// The rows that write only on the user's own change of their control: a change in code writes its
// member through the step that makes it (WriteChangedChoice, SetTick, ShowTick).
constexpr std::string_view kUserRows[] = {
    "ChB_AbstMont",
    "E_AnzahlAnker",
    "ChB_Randabstand4",
    "ChB_Randabstand3",
    "ChB_Randabstand1",
    "ChB_Randabstand2",
    "RB_BetonNormal",
    "RB_BetonLeicht",
    "CB_BetonRohdichte",
    "ChB_Zbewehrung",
    "RB_SteckerBu",
    "RB_AngeschweistBeVA",
    "RB_AngeschweistBeBlanko",
};

bool writesOnlyOnUserChange(const ChoiceRow& row) {
    return std::find(std::begin(kUserRows), std::end(kUserRows), row.control) != std::end(kUserRows);
}

const ChoiceRow* rowOf(const ui::Control& control) {
    const ui::Form* window = control.owner();
    if (window == nullptr) return nullptr;
    for (const ChoiceRow& row : kRows)
        if (window->name() == row.window &&
            window->findControl(ChoiceRowLookup::key, row.control) == &control)
            return &row;
    return nullptr;
}

} // namespace

void bindChoiceRows(ui::Form& window, Document& m) {
    for (const ChoiceRow& row : kRows) {
        if (window.name() != row.window) continue;
        ui::Control* control = window.findControl(ChoiceRowLookup::key, row.control);
        if (control == nullptr)
            throw std::logic_error(std::string("a choice row names a control its window lacks: ") +
                                   row.control);
        row.write(*control, m.input.choices);
        // A state set in code while the program puts the document on its windows is what the
        // document holds already: the showing step writes the choice it shows itself.
        control->OnStateChanged = [&m, write = row.write, selected = row.selected,
                                   userOnly = writesOnlyOnUserChange(row)](ui::Control& sender,
                                                                           ui::Change change) {
            if (userOnly && !sender.stateChangedByUser()) return;
            if (documentBeingShown(m)) return;
            write(sender, m.input.choices);
            if (selected && change == ui::Change::ItemIndex) selected(m.input.choices);
        };
    }
}

void WriteShownChoice(const ui::Control& control, Document& m) {
    if (const ChoiceRow* row = rowOf(control)) row->write(control, m.input.choices);
}

void WriteChangedChoice(const ui::Control& control, Document& m) {
    if (!documentBeingShown(m)) WriteShownChoice(control, m);
}

namespace {

void tick(ui::Control& control, bool on, Document& m, bool write) {
    auto* box = dynamic_cast<ui::CheckBox*>(&control);
    auto* radio = dynamic_cast<ui::RadioButton*>(&control);
    if (box == nullptr && radio == nullptr)
        throw std::logic_error("a tick shown on a control that is no box or radio: " + control.name());
    if ((box ? box->checked() : radio->checked()) == on) return;
    // The state is set with its click held, the rows of the control and of the radios it turns off
    // write the document, and then the click runs: the order a tick's own rows and click keep.
    std::vector<const ui::Control*> turnedOff;
    if (radio && on && radio->parent())
        for (const ui::Control* sibling : radio->parent()->children())
            if (const auto* other = dynamic_cast<const ui::RadioButton*>(sibling);
                other && other != radio && other->checked())
                turnedOff.push_back(other);
    ui::NotifyEvent click = std::move(control.OnClick);
    control.OnClick = nullptr;
    if (box)
        box->setChecked(on);
    else
        radio->setChecked(on);
    control.OnClick = std::move(click);
    if (write) {
        WriteShownChoice(control, m);
        for (const ui::Control* other : turnedOff)
            WriteShownChoice(*other, m);
    }
    if (control.OnClick && (box || on)) control.OnClick(control);
}

} // namespace

void ShowTick(ui::Control& control, bool on, Document& m) {
    tick(control, on, m, true);
}

void SetTick(ui::Control& control, bool on, Document& m) {
    tick(control, on, m, !documentBeingShown(m));
}
