/*
 * Keeps three radio buttons and one stored number, the document's reinforcement type 1, 2 or 3, in
 * step. A click runs a handler that stores the type and then reports the change through the panel
 * services. Showing a document goes the other way: the buttons are set with the events held, and
 * the change is reported if another type was shown before. The reset reuses the click handlers, so
 * the model follows the buttons there too.
 */
#include "panels/Form_04_Bewehrung.h"

#include <string_view>

#include "model/Document.h"
#include "model/WindowNames.h"
#include "panels/DocumentView.h"
#include "panels/PanelContext.h"
#include "platform/ui/Controls.h"

TForm04_Bewehrung::TForm04_Bewehrung(PanelContext& context)
    : ui::Form(context.ui(), windows::kReinforcement.name), context_(context),
      GrB_Bewehrung(add<ui::GroupBox>("GrB_Bewehrung")),
      RB_Unbewehrter(add<ui::RadioButton>("RB_Unbewehrter", &GrB_Bewehrung)),
      RB_Normal(add<ui::RadioButton>("RB_Normal", &GrB_Bewehrung)),
      RB_Dicht(add<ui::RadioButton>("RB_Dicht", &GrB_Bewehrung)) {
    GrB_Bewehrung.setBounds(2, 2, 322, 84);
    RB_Unbewehrter.setBounds(10, 8, 300, 22);
    RB_Normal.setBounds(10, 32, 300, 22);
    RB_Dicht.setBounds(10, 56, 300, 22);
    // the design-time choice, before the handlers are wired: the model keeps its own value
    RB_Normal.setChecked(true);
    // Adapts a handler without parameters to the event's signature and drops the sender. The
    // closure keeps this, so the form has to stay alive as long as its controls can raise events.
    auto on = [this](ui::NotifyEvent& event, void (TForm04_Bewehrung::*handler)()) {
        event = [this, handler](ui::Control&) { (this->*handler)(); };
    };
    on(RB_Unbewehrter.OnClick, &TForm04_Bewehrung::RB_UnbewehrterClick);
    on(RB_Normal.OnClick, &TForm04_Bewehrung::RB_NormalClick);
    on(RB_Dicht.OnClick, &TForm04_Bewehrung::RB_DichtClick);
    on(RB_Normal.OnMouseEnter, &TForm04_Bewehrung::RB_NormalMouseEnter);
    on(RB_Dicht.OnMouseEnter, &TForm04_Bewehrung::RB_DichtMouseEnter);
    on(RB_Normal.OnMouseLeave, &TForm04_Bewehrung::RB_NormalMouseLeave);
    on(RB_Dicht.OnMouseLeave, &TForm04_Bewehrung::RB_NormalMouseLeave);
}

void TForm04_Bewehrung::DockIntoCategoryPanel() {
    if (isDocked) return;
    PanelServices& services = context_.services();
    services.ExpandCategoryPanel(4);
    services.DockIntoCategoryPanel(4, GrB_Bewehrung);
    isDocked = true;
    services.CollapseCategoryPanel(4);
}

void TForm04_Bewehrung::setReinforcementType(int type) {
    // Stored before the notice, so that whatever reacts to Changed reads the new type.
    context_.model().input.reinforcementType = type;
    context_.services().Changed(InputField::ReinforcementType);
}

void TForm04_Bewehrung::RB_UnbewehrterClick() {
    setReinforcementType(1);
}

void TForm04_Bewehrung::RB_NormalClick() {
    setReinforcementType(2);
}

void TForm04_Bewehrung::RB_DichtClick() {
    setReinforcementType(3);
}

void TForm04_Bewehrung::FollowShownReinforcementType() {
    // The handlers are called directly because a button that is already ticked raises no click.
    // With no button ticked nothing is stored and the model keeps its type.
    if (RB_Unbewehrter.checked()) RB_UnbewehrterClick();
    if (RB_Normal.checked()) RB_NormalClick();
    if (RB_Dicht.checked()) RB_DichtClick();
}

void TForm04_Bewehrung::ShowReinforcementType(const Document& m) {
    const int type = m.input.reinforcementType;
    // Taken before the buttons are written. 0 means that none was ticked; it differs from 1, 2 and
    // 3, so a first showing of such a type also sends the notice.
    const int shown = RB_Unbewehrter.checked() ? 1 : RB_Normal.checked() ? 2 : RB_Dicht.checked() ? 3 : 0;
    {
        const HeldEvents held(*this);
        RB_Unbewehrter.setChecked(type == 1);
        RB_Normal.setChecked(type == 2);
        RB_Dicht.setChecked(type == 3);
    }
    // The type came from the document, so the notice is sent without writing the model. With
    // normal (2) shown, a document of type 3 sends it and one of type 2 does not.
    if (shown != type) context_.services().Changed(InputField::ReinforcementType);
}

void TForm04_Bewehrung::RB_NormalMouseEnter() {
    context_.services().ShowPictureHint(41, context_.services().hintsEnabled());
}

void TForm04_Bewehrung::RB_DichtMouseEnter() {
    context_.services().ShowPictureHint(42, context_.services().hintsEnabled());
}

void TForm04_Bewehrung::RB_NormalMouseLeave() {
    // The 0 stands where the enter handlers pass hintsEnabled(), so leaving hides the hint
    // whatever that setting is.
    context_.services().ShowPictureHint(31, 0);
}

const std::vector<ControlResetRow>& TForm04_Bewehrung::ResetRows() {
    using Op = ControlResetRow::Op;
    static const std::vector<ControlResetRow> rows = {
        {"RB_Unbewehrter", Op::Checked, 1},
    };
    return rows;
}

void TForm04_Bewehrung::ResetControls(const Document& m) {
    // the reinforcement type switched as the reset shows it
    ControlResetOptions options;
    options.held = &context_.model();
    // The result tells whether a click handler took the row. ResetRows names RB_Unbewehrter alone,
    // so type 1 is what gets stored; another button's branch is reached once a row names it.
    options.ticked = [this](const ControlResetRow& row) {
        const std::string_view control = row.control;
        if (control == "RB_Unbewehrter")
            RB_UnbewehrterClick();
        else if (control == "RB_Normal")
            RB_NormalClick();
        else if (control == "RB_Dicht")
            RB_DichtClick();
        else
            return false;
        return true;
    };
    ApplyControlResetRows(*this, ResetRows(), m, options);
}
