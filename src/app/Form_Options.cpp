/*
 * Builds the options dialog and carries values between its controls and the document. Click and
 * exit handlers write the model at once, while the Show methods fill the controls under HeldEvents
 * so that no handler answers. FormShow takes a snapshot of the calculation options, and
 * afterClosing compares the model with it to choose the rows to store and to drop outdated
 * results, so each closing relies on the showing before it. The user's embedment depth is held per
 * profile in the inputs; SetWorkingHef derives the depths in the design data from it and has to
 * follow each change.
 */
#include "app/Form_Options.h"

#include <algorithm>
#include <string_view>

#include "app/App.h"
#include "app/Form_00_Haupt.h"
#include "model/Document.h"
#include "model/InitialState.h"
#include "model/ProfileLists.h"
#include "model/WindowNames.h"
#include "panels/DocumentView.h"
#include "panels/Form_02_SchieneSchraube.h"
#include "panels/OptionsBindings.h"
#include "panels/PanelContext.h"
#include "panels/PanelStorage.h"
#include "panels/ReinforcementChoices.h"
#include "panels/RuleViews.h"
#include "platform/ui/Host.h"
#include "platform/ui/NumberEntry.h"

namespace {

// Profile numbers run from 1 to 10 and index the per-profile arrays directly, so the loops include
// 10 and leave entry 0 alone.
constexpr int kProfiles = 10;

const ControlBinding& row(BoundControl<kOptionsRows> control) {
    return kOptionsBindings.at(control.name);
}

void showWhole(ui::Edit& edit, double value) {
    edit.setText(ui::formatFixed(value, 6, 0, edit.ui().decimalSeparator()));
}

// The profile number is the row index as it stands, with no shift by one. The height serves as the
// lower limit of a user's embedment depth.
float channelHeight(const ProductCatalog& catalog, int profile) {
    return catalog.profileTable.at(static_cast<size_t>(profile))[ProfileColumn::Height];
}

} // namespace

const BindingTable& TFormOptions::bindings = kOptionsBindings;

// Members are initialised in the order the header declares them, not in the order written here.
// PageControl1, TabSheet1 and GB_Options must stay declared ahead of the controls that receive
// their address as parent.
TFormOptions::TFormOptions(App& app)
    : ui::Form(app.ui(), windows::kOptions.name), app_(app),
      PageControl1(add<ui::PageControl>("PageControl1")),
      TabSheet1(add<ui::TabSheet>("TabSheet1", &PageControl1)),
      L_Streckgrenze(add<ui::Label>("L_Streckgrenze", &TabSheet1)),
      E_Streckgrenze(add<ui::Edit>("E_Streckgrenze", &TabSheet1)),
      ChB_HintEnab(add<ui::CheckBox>("ChB_HintEnab", &TabSheet1)),
      ChB_AuslastZul(add<ui::CheckBox>("ChB_AuslastZul", &TabSheet1)),
      GB_Options(add<ui::GroupBox>("GB_Options", &TabSheet1)),
      RB_Options1(add<ui::RadioButton>("RB_Options1", &GB_Options)),
      RB_Options2(add<ui::RadioButton>("RB_Options2", &GB_Options)),
      ChB_hefbenutzerdef(add<ui::CheckBox>("ChB_hefbenutzerdef", &TabSheet1)),
      E_hefbenutzerdef(add<ui::Edit>("E_hefbenutzerdef", &TabSheet1)),
      ChB_Doppelkerbzahnschrauben(add<ui::CheckBox>("ChB_Doppelkerbzahnschrauben", &TabSheet1)),
      ChB_maxKcrV(add<ui::CheckBox>("ChB_maxKcrV", &TabSheet1)),
      BitBtn_KonfWiederher(add<ui::Button>("BitBtn_KonfWiederher", &TabSheet1)),
      BitBtn_Close(add<ui::Button>("BitBtn_Close")) {
    setCentred(true);
    setSingleBorder(true);
    setKeyPreview(true);
    // design-time state, set before the handlers are wired
    ChB_HintEnab.setChecked(true);
    RB_Options1.setChecked(true);
    // The radio buttons sit inside this group and vanish with it, yet their handlers still write
    // calculationOption when code runs them.
    GB_Options.hide();
    ChB_Doppelkerbzahnschrauben.setCaption("Doppelkerbzahnschrauben");
    ChB_maxKcrV.setCaption("Berechnung mit max KcrV");
    layOut();
    wireEvents();
}

void TFormOptions::layOut() {
    setBounds(0, 0, 620, 330);
    PageControl1.setBounds(4, 4, 612, 272);
    TabSheet1.setBounds(0, 0, 608, 244);
    L_Streckgrenze.setBounds(10, 14, 470, 20);
    E_Streckgrenze.setBounds(490, 10, 100, 24);
    ChB_HintEnab.setBounds(10, 44, 580, 22);
    ChB_AuslastZul.setBounds(10, 72, 580, 22);
    // the calculation option's group is never shown; the rows below take its place
    GB_Options.setBounds(10, 100, 580, 70);
    RB_Options1.setBounds(10, 18, 560, 22);
    RB_Options2.setBounds(10, 42, 560, 22);
    ChB_hefbenutzerdef.setBounds(10, 102, 470, 22);
    E_hefbenutzerdef.setBounds(490, 100, 100, 24);
    ChB_Doppelkerbzahnschrauben.setBounds(10, 132, 580, 22);
    ChB_maxKcrV.setBounds(10, 160, 580, 22);
    BitBtn_KonfWiederher.setBounds(10, 198, 400, 30);
    // This button belongs to the form and not to the tab sheet: the page control ends at 4 + 272 =
    // 276, so a top of 286 lies below it, and 286 + 32 = 318 still fits the form's height of 330.
    BitBtn_Close.setBounds(500, 286, 110, 32);
}

void TFormOptions::wireEvents() {
    // Adapts a handler without parameters to an event that passes its sender. The member pointer
    // is captured by copy because the parameter is gone by the time the event fires.
    auto on = [this](ui::NotifyEvent& event, void (TFormOptions::*handler)()) {
        event = [this, handler](ui::Control&) { (this->*handler)(); };
    };
    on(OnShow, &TFormOptions::FormShow);
    OnKeyPress = [this](ui::Control&, char32_t& key) { FormKeyPress(key); };
    on(E_Streckgrenze.OnExit, &TFormOptions::E_StreckgrenzeExit);
    on(ChB_HintEnab.OnClick, &TFormOptions::ChB_HintEnabClick);
    on(ChB_AuslastZul.OnClick, &TFormOptions::ChB_AuslastZulClick);
    on(RB_Options1.OnClick, &TFormOptions::RB_Options1Click);
    on(RB_Options2.OnClick, &TFormOptions::RB_Options2Click);
    on(ChB_hefbenutzerdef.OnClick, &TFormOptions::ChB_hefbenutzerdefClick);
    on(E_hefbenutzerdef.OnExit, &TFormOptions::E_hefbenutzerdefExit);
    on(BitBtn_KonfWiederher.OnClick, &TFormOptions::BitBtn_KonfWiederherClick);
    on(BitBtn_Close.OnClick, &TFormOptions::BitBtn_CloseClick);
    on(ChB_Doppelkerbzahnschrauben.OnClick, &TFormOptions::ChB_DoppelkerbzahnschraubenClick);
    on(ChB_maxKcrV.OnClick, &TFormOptions::ChB_maxKcrVClick);
    // the close box closes as the close button does
    on(OnClose, &TFormOptions::afterClosing);
    // both edits: whole numbers; a click selects the whole text
    for (ui::Edit* e : {&E_Streckgrenze, &E_hefbenutzerdef}) {
        e->OnKeyPress = ui::wholeNumberKeyFilter;
        // The pointer is captured by copy, since the loop variable ends with each pass while the
        // handler lives on.
        e->OnClick = [e](ui::Control&) {
            e->setFocus();
            e->selectAll();
        };
    }
}

// ---- Start-up and hints -----------------------------------------------------------------------

void TFormOptions::InitControls() {
    Document& m = app_.model();
    // 1. the reinforcement's yield strength
    showWhole(E_Streckgrenze, m.input.reinforcementYieldStrength);
    // 2. the hint setting as the settings file has it
    ui::runGuarded(host(), [this] { app_.settingsFile().ReadSettingsFile(); });
    // Events are not held here, unlike in the Show methods, so a change of the box can run
    // ChB_HintEnabClick, which passes the setting to the main window and writes the settings file.
    ChB_HintEnab.setChecked(app_.settings().hintsEnabled == 1);
    // 3. the calculation option and the user's embedment depth
    RB_Options1.setChecked(true);
    ChB_hefbenutzerdef.setChecked(false);
    E_hefbenutzerdef.setEnabled(false);
    showWhole(E_hefbenutzerdef, m.input.userHefPerProfile.at(static_cast<size_t>(m.input.profileIndex)));
}

void TFormOptions::ShowDoubleSerratedBolts(bool open) {
    // The guard has to be a named local: it holds the events until the end of the scope, whereas a
    // temporary would end on this same line.
    const HeldEvents held(*this);
    ChB_Doppelkerbzahnschrauben.setChecked(app_.model().input.doubleSerratedBolts != 0);
    ChB_Doppelkerbzahnschrauben.setEnabled(open);
}

void TFormOptions::ShowOptions(const Document& m) {
    // Without the hold, setting the boxes would run their handlers. ChB_hefbenutzerdefClick, for
    // one, writes a single depth over the values of all profiles in the position just loaded.
    const HeldEvents held(*this);
    // An index outside the profiles falls back to the nearest one: 0 gives 1 and 12 gives 10.
    const auto sel = static_cast<size_t>(std::clamp(m.input.profileIndex, 1, kProfiles));
    showWhole(E_Streckgrenze, m.input.reinforcementYieldStrength);
    // Comparing with 1 instead of 1.03 avoids an exact match of floating-point values.
    ChB_AuslastZul.setChecked(m.input.allowedUtilisation > 1.0f);
    // Anything other than 2 counts as the first option, so exactly one of the two buttons is
    // ticked.
    RB_Options1.setChecked(m.input.calculationOption != 2);
    RB_Options2.setChecked(m.input.calculationOption == 2);
    ChB_hefbenutzerdef.setChecked(m.input.userHefEnabled == 1);
    E_hefbenutzerdef.setEnabled(m.input.userHefEnabled == 1);
    showWhole(E_hefbenutzerdef, m.input.userHefPerProfile.at(sel));
    ChB_maxKcrV.setChecked(m.input.maxKcrVEnabled == 1);
    ChB_Doppelkerbzahnschrauben.setChecked(m.input.doubleSerratedBolts == 1);
}

void TFormOptions::ShowUserHef() {
    const Document& m = app_.model();
    const HeldEvents held(*this);
    // The text comes from the working depth in the design data, not from userHefPerProfile, which
    // stays unchanged. The two differ when the channel is higher than the user's depth.
    E_hefbenutzerdef.setText(
        ui::formatFixed(m.design.calc.hefPerProfile.at(static_cast<size_t>(m.input.profileIndex)), 6, 1,
                        E_hefbenutzerdef.ui().decimalSeparator()));
}

void TFormOptions::ApplyHintSetting() {
    app_.mainWindow().ShowButtonHints(app_.settings().hintsEnabled == 1);
}

void TFormOptions::ChB_HintEnabClick() {
    // ApplyHintSetting reads the setting and not the box, so this assignment has to come first.
    app_.settings().hintsEnabled = ChB_HintEnab.checked() ? 1 : 0;
    ApplyHintSetting();
    // Stored right away: the hint setting is not among the options that afterClosing compares.
    ui::runGuarded(host(), [this] { app_.settingsFile().WriteSettingsFile(); });
}

// ---- Opening and keys -------------------------------------------------------------------------

void TFormOptions::FormShow() {
    // The baseline for afterClosing. A change to these options from here on, by the user or by
    // code, counts as made while the window was open.
    atShow_ = calculationOptions();
    E_Streckgrenze.setFocus();
    E_Streckgrenze.selectAll();
}

void TFormOptions::FormKeyPress(char32_t& key) {
    if (key != ui::keyReturn) return;
    // Clearing the key through the reference is what consumes it; other keys have already left
    // unchanged.
    key = 0;
    // The move takes the focus off the current control, so Return in an edit also runs its exit
    // handler and commits the number.
    selectNext(true);
}

// ---- Options ----------------------------------------------------------------------------------

void TFormOptions::E_StreckgrenzeExit() {
    // Comes before the commit, so that the binding does not meet a text that is no whole number.
    ForgetUnreadableWholeNumber(E_Streckgrenze);
    commitBound(*this, row("E_Streckgrenze"), app_.model());
}

void TFormOptions::ChB_AuslastZulClick() {
    app_.model().input.allowedUtilisation = ChB_AuslastZul.checked() ? 1.03f : 1.0f;
}

// With the group hidden, this runs from code, such as the restore button's tick or the reset's
// callback.
void TFormOptions::RB_Options1Click() {
    app_.model().input.calculationOption = 1;
}

void TFormOptions::RB_Options2Click() {
    app_.model().input.calculationOption = 2;
}

// Call this after a change of userHefEnabled, userHefPerProfile or designRule; the working depths
// do not follow by themselves.
void TFormOptions::SetWorkingHef() {
    Document& m = app_.model();
    for (int q = 1; q <= kProfiles; ++q) {
        const auto i = static_cast<size_t>(q);
        // A user depth of 80 gives 95 for a channel 95 high and stays 80 for one 40 high; the
        // stored 80 is not altered. With the option off, design rule 1 reads the first table and
        // every other value the second.
        if (m.input.userHefEnabled == 1)
            m.design.calc.hefPerProfile[i] =
                std::max(m.input.userHefPerProfile[i], channelHeight(m.catalog, q));
        else
            m.design.calc.hefPerProfile[i] =
                m.input.designRule == 1 ? m.catalog.hefTr047PerProfile[i] : m.catalog.hefCenTsPerProfile[i];
    }
}

void TFormOptions::ChB_hefbenutzerdefClick() {
    Document& m = app_.model();
    if (ChB_hefbenutzerdef.checked()) {
        m.input.userHefEnabled = 1;
        E_hefbenutzerdef.setEnabled(true);
        // the number the edit shows; a text without one leaves the stored value
        float value = m.input.userHefPerProfile.at(static_cast<size_t>(m.input.profileIndex));
        // The number is taken here without the channel height limit that E_hefbenutzerdefExit
        // applies; SetWorkingHef still raises the working depth profile by profile.
        try {
            value = static_cast<float>(ui::textToInt(E_hefbenutzerdef.text()));
        } catch (const ui::ConversionError&) {
        }
        for (int q = 1; q <= kProfiles; ++q)
            m.input.userHefPerProfile[static_cast<size_t>(q)] = value;
    } else {
        m.input.userHefEnabled = 0;
        E_hefbenutzerdef.setEnabled(false);
        // the table's depth of the profile in hand, shown and held: the store writes it and a tick
        // takes it up
        const float table = m.catalog.hefTr047PerProfile.at(static_cast<size_t>(m.input.profileIndex));
        for (int q = 1; q <= kProfiles; ++q)
            m.input.userHefPerProfile[static_cast<size_t>(q)] = table;
        showWhole(E_hefbenutzerdef, table);
    }
    // Relies on the flag and depths set above. After a tick the working depths come from the
    // user's value; after an untick they come from the catalogue table of the design rule, not
    // from the depths just stored.
    SetWorkingHef();
}

void TFormOptions::E_hefbenutzerdefExit() {
    Document& m = app_.model();
    // 1.-3. empty: the stored value; below the selected profile's channel height: that height
    const float least = channelHeight(m.catalog, m.input.profileIndex);
    ForgetUnreadableWholeNumber(E_hefbenutzerdef);
    const auto value = static_cast<float>(commitBound(*this, row("E_hefbenutzerdef"), m, least, kNoLimit));
    // 4. one value for every profile
    for (int q = 1; q <= kProfiles; ++q)
        m.input.userHefPerProfile[static_cast<size_t>(q)] = value;
    // The limit above covers the selected profile only. If its channel is 50 high and 40 was
    // typed, 50 is stored for all profiles, and one that is 70 high then works with max(50, 70) =
    // 70.
    SetWorkingHef();
}

// There is no test of changedByUser here, so a tick set in code also goes through all the steps
// unless events are held. The flag is stored first, then the factors are set, and the checks come
// last to see both.
void TFormOptions::ChB_maxKcrVClick() {
    Document& m = app_.model();
    m.input.maxKcrVEnabled = ChB_maxKcrV.checked() ? 1 : 0;
    SetConcreteEdgeFactors(m);
    app_.mainWindow().RunInputChecks();
}

void TFormOptions::ChB_DoppelkerbzahnschraubenClick() {
    Document& m = app_.model();
    // 1. the model follows the box
    m.input.doubleSerratedBolts = ChB_Doppelkerbzahnschrauben.checked() ? 1 : 0;
    // a tick set in code (reset, loading a position) only mirrors the box
    if (!ChB_Doppelkerbzahnschrauben.changedByUser()) return;
    TForm00_Haupt& main = app_.mainWindow();
    PanelServices& services = app_.panelContext().services();
    // 2. stainless steel is not offered with these bolts
    if (m.input.channelMaterial == 2) app_.window<TForm02_SchieneSchraube>().ChooseGalvanisedMaterial();
    // 3.-6.
    FillMaterialList(m, services);
    // The order leads from material to profile: the material list is filled first, then the
    // profile is reset and its list refilled, and the checks run last on the finished selection.
    // Clearing the box takes the same path as ticking it.
    main.ResetProfile();
    RefillProfileListForProfile(m, services);
    main.RunInputChecks();
}

// ---- Restore and close ------------------------------------------------------------------------

void TFormOptions::BitBtn_KonfWiederherClick() {
    Document& m = app_.model();
    // 1. the default yield strength, focused
    E_Streckgrenze.setText("500");
    // Setting the text commits nothing, because the model takes the edit's number only on exit;
    // the default is therefore written directly.
    m.input.reinforcementYieldStrength = 500;
    E_Streckgrenze.setFocus();
    E_Streckgrenze.selectAll();
    // 2. hints on
    app_.settings().hintsEnabled = 1;
    ChB_HintEnab.setChecked(true);
    // 3. no raised allowed utilisation
    m.input.allowedUtilisation = 1.0f;
    ChB_AuslastZul.setChecked(false);
    m.input.allowedUtilisation = ChB_AuslastZul.checked() ? 1.03f : 1.0f;
    // 4. the first calculation option
    m.input.calculationOption = 1;
    RB_Options1.setChecked(true);
    RB_Options2.setChecked(false);
    // 5. no user-defined embedment depth; its edit back to the default for every profile
    m.input.userHefEnabled = 0;
    // Has to precede the lines that write 100: when this untick runs the box's handler, that puts
    // the table's depth into the edit and into every profile.
    ChB_hefbenutzerdef.setChecked(false);
    E_hefbenutzerdef.setText("100");
    for (int q = 1; q <= kProfiles; ++q)
        m.input.userHefPerProfile[static_cast<size_t>(q)] = 100;
    // The user option is off by now, so the working depths come from the catalogue and not from
    // the 100 just stored.
    SetWorkingHef();
    E_hefbenutzerdef.setEnabled(m.input.userHefEnabled == 1);
    // 6. the design rule and max k_cr,V stay
    m.input.doubleSerratedBolts = 0;
    ChB_Doppelkerbzahnschrauben.setChecked(false);
}

TFormOptions::CalculationOptions TFormOptions::calculationOptions() const {
    const Document& m = app_.model();
    // The values are matched to the struct's fields by position, so a new option needs the same
    // place in both. Entry 1 stands for the user depth of all profiles because the handlers write
    // one value to each of them.
    return {m.input.reinforcementYieldStrength,
            m.input.allowedUtilisation,
            m.input.calculationOption,
            m.input.userHefEnabled,
            m.input.userHefPerProfile[1],
            m.input.doubleSerratedBolts,
            m.input.maxKcrVEnabled};
}

void TFormOptions::afterClosing() {
    Document& m = app_.model();
    TForm00_Haupt& main = app_.mainWindow();
    // The double-serrated tick also moved the channel's material and profile: the channel row is
    // written with the options row, so that the file never pairs the bolts with a profile the
    // position does not hold.
    const bool channelMoved = m.input.doubleSerratedBolts != atShow_.doubleSerratedBolts;
    // With no storage nothing is written, but the steps below still run.
    if (PanelStorage* storage = app_.panelContext().storage())
        ui::runGuarded(host(), [storage, channelMoved] {
            if (channelMoved)
                storage->UpdateMenu_OptionsAndChannelRows();
            else
                storage->UpdateMenu_OptionsRow();
        });
    // results computed with other options are not this position's any more
    if (!(calculationOptions() == atShow_)) main.InvalidateResults();
    // The drawing is refreshed even if no option changed; a bracket variant above 0 selects the
    // bracket views.
    if (m.input.bracketVariant > 0)
        app_.drawingPages().RefreshBracketViews();
    else
        app_.drawingPages().RefreshChannelViews();
}

void TFormOptions::BitBtn_CloseClick() {
    // the close box runs the same steps from OnClose
    if (isModal())
        setModalResult(ui::ModalResult::Ok);
    else
        hide();
    afterClosing();
}

const std::vector<ControlResetRow>& TFormOptions::ResetRows() {
    using Op = ControlResetRow::Op;
    // The order of the rows counts: the h_ef box comes ahead of its edit's number because the
    // box's handler writes that edit too. The functions capture nothing and take the document as
    // an argument, so one table built on first use serves every reset.
    static const std::vector<ControlResetRow> rows = {
        {"E_Streckgrenze", Op::Number, 0,
         [](const Document& m) { return static_cast<float>(m.input.reinforcementYieldStrength); }},
        {"ChB_AuslastZul", Op::Checked, 0},
        {"RB_Options1", Op::Checked, 1},
        {"ChB_hefbenutzerdef", Op::Checked, 0},
        {"E_hefbenutzerdef", Op::Enabled, 0},
        {"E_hefbenutzerdef", Op::Number, 0,
         [](const Document& m) {
             return static_cast<float>(m.catalog.hefTr047PerProfile[ResetProfileIndex(m.input)]);
         }},
        {"ChB_Doppelkerbzahnschrauben", Op::Checked, 0},
        // the reset clears max k_cr,V: the box shows it cleared, so that a store of the box keeps
        // the design the new position shows
        {"ChB_maxKcrV", Op::Checked, 0},
    };
    return rows;
}

void TFormOptions::ResetControls(const Document& m) {
    // the options switched as the reset shows them
    ControlResetOptions options;
    // The parameter m supplies the values to show, while the handlers called below write the
    // application's own model.
    options.held = &app_.model();
    // Runs the window's own handler for the control and returns true, or returns false for a
    // control with no branch here. A new row that ticks a box needs its branch for the model to
    // follow through the handler.
    options.ticked = [this](const ControlResetRow& row) {
        const std::string_view control = row.control;
        if (control == "ChB_AuslastZul")
            ChB_AuslastZulClick();
        else if (control == "RB_Options1")
            RB_Options1Click();
        else if (control == "RB_Options2")
            RB_Options2Click();
        else if (control == "ChB_hefbenutzerdef")
            ChB_hefbenutzerdefClick();
        else if (control == "ChB_maxKcrV")
            ChB_maxKcrVClick();
        else if (control == "ChB_Doppelkerbzahnschrauben")
            ChB_DoppelkerbzahnschraubenClick();
        else
            return false;
        return true;
    };
    ApplyControlResetRows(*this, ResetRows(), m, options);
    // the disabled h_ef edit's depth is the position's: the store writes it and a tick takes it up
    const float shown = m.catalog.hefTr047PerProfile[ResetProfileIndex(m.input)];
    // Has to come after the rows: the h_ef box's handler fills the same entries from the model's
    // current profile, and this loop replaces them with the depth for the reset's profile.
    for (int q = 1; q <= kProfiles; ++q)
        app_.model().input.userHefPerProfile[static_cast<size_t>(q)] = shown;
}

// ---- Marks of the findings --------------------------------------------------------------------

void TFormOptions::MarkInputs(const InputMarks& marks) {
    // Another input of this window would need its own pair of field and control in this list to
    // take a mark.
    markedInputs_.Mark(marks, {{InputField::DoubleSerratedBolts, &ChB_Doppelkerbzahnschrauben}});
}
