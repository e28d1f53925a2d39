/*
 * Fills the accordion panel in which the plate and bolts of bracket variant 1 are edited, and
 * keeps its controls and the document in step. Leaving an edit runs its exit handler, which checks
 * the entry against limits, stores the result in the document's input and then announces the field
 * through the panel services. The other direction runs through docking, Show, the reset rows and
 * ShowStoredDimensions, which write the document's values into the controls. Those writes mostly
 * happen while a HeldEvents object is alive, and the two click handlers are called by hand where
 * their consequences are wanted. Limits are worked out at the moment of an exit, from the selected
 * profile and the other inputs.
 */
#include "panels/Form_09_1_Konsolenabmessungen.h"

#include <string>

#include "model/Document.h"
#include "model/RulesBolt.h"
#include "model/RulesPlacement.h"
#include "model/WindowNames.h"
#include "panels/BracketDimensionCommit.h"
#include "panels/BracketDimensionLayout.h"
#include "panels/PanelContext.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Host.h"
#include "platform/ui/NumberEntry.h"

using namespace bracket_panel;

namespace {
// clang-format off
constexpr ControlBinding kRows[] = {
    {"E_KonAr1", BindingKind::WholeNumberEdit, member<&ProjectInput::bracketAr1>(), 0, 0, -kNoLimit, kNoLimit, 0,
     "L_KonAr1", "KonAr1"},
    {"E_KonAr2", BindingKind::WholeNumberEdit, member<&ProjectInput::bracketAr2>(), 0, 0, -kNoLimit, kNoLimit, 0,
     "L_KonAr2", "KonAr2"},
    {"E_KonH", BindingKind::WholeNumberEdit, member<&ProjectInput::bracketH>(), 0, 0, -kNoLimit, kNoLimit, 0,
     "L_KonH", "KonH"},
    {"E_KonB", BindingKind::WholeNumberEdit, member<&ProjectInput::bracketB>(), 0, 0, -kNoLimit, kNoLimit, 0,
     "L_KonB", "KonB"},
    {"ChB_Druckpunkt", BindingKind::CheckBox, member<&ProjectInput::compressionPointGiven>(), 0, 0, -kNoLimit,
     kNoLimit, 0, "ChB_Druckpunkt", "DruckpunktEnable"},
    {"E_KonBp", BindingKind::WholeNumberEdit, member<&ProjectInput::bracketBp>(), 0, 0, -kNoLimit, kNoLimit, 0,
     "L_KonBp", "KonBp"},
    {"E_KonCp", BindingKind::WholeNumberEdit, member<&ProjectInput::bracketCp>(), 0, 0, -kNoLimit, kNoLimit, 0,
     "L_KonCp", "KonCp"},
    {"E_KonDS", BindingKind::WholeNumberEdit, member<&ProjectInput::bracketBoltSpacing>(), 0, 0, -kNoLimit, kNoLimit,
     0, "L_KonDS", "KonBoltDs"},
    {"E_KonAnz", BindingKind::WholeNumberEdit, member<&ProjectInput::bracketBoltCount>(), 0, 0, -kNoLimit, kNoLimit,
     0, "L_KonAnz", "KonBoltAnz"},
    {"ChB_Kon_Dx", BindingKind::CheckBox, member<&ProjectInput::displacementRangeEnabled>(), 0, 0, -kNoLimit,
     kNoLimit, 0, "ChB_Kon_Dx", "KonDxEnable"},
    {"E_Kon_Dx", BindingKind::DecimalEdit, member<&ProjectInput::bracketOffsetDx>(), 0, 0, -kNoLimit, kNoLimit, 0,
     "ChB_Kon_Dx", "KonDx"},
};
// clang-format on

float channelWidth(const Document& m) {
    // The profile index counts rows of the catalogue table. The access through at() is checked, so
    // a negative index, which the cast turns into a huge unsigned number, raises an exception
    // instead of reading a foreign row.
    return m.catalog.profileTable.at(static_cast<size_t>(m.input.profileIndex))[ProfileColumn::Width];
}

} // namespace

// The rows tie control names to document members, so a control renamed in the constructor has to
// be renamed here and in ResetRows too. The sliding tolerance is the one decimal edit; it has no
// text label of its own, and its row names the check box in that place.
const BindingTable kBracketDimensions1Bindings{windows::kBracketDimensions1.name, kRows};
const BindingTable& TForm09_1_Konsolenabmessungen::bindings = kBracketDimensions1Bindings;

// Every control is created by add and kept as a reference. Members are initialised in the order
// the class declares them, so a group box has to be declared before the controls that take its
// address as their parent; moving it below them would use a reference that is not bound yet.
TForm09_1_Konsolenabmessungen::TForm09_1_Konsolenabmessungen(PanelContext& context)
    : ui::Form(context.ui(), windows::kBracketDimensions1.name), context_(context),
      GrB_Konsole1(add<ui::GroupBox>("GrB_Konsole1")), L_KonAr1(add<ui::Label>("L_KonAr1", &GrB_Konsole1)),
      E_KonAr1(add<ui::Edit>("E_KonAr1", &GrB_Konsole1)), L_KonAr2(add<ui::Label>("L_KonAr2", &GrB_Konsole1)),
      E_KonAr2(add<ui::Edit>("E_KonAr2", &GrB_Konsole1)), L_KonH(add<ui::Label>("L_KonH", &GrB_Konsole1)),
      E_KonH(add<ui::Edit>("E_KonH", &GrB_Konsole1)), L_KonB(add<ui::Label>("L_KonB", &GrB_Konsole1)),
      E_KonB(add<ui::Edit>("E_KonB", &GrB_Konsole1)),
      ChB_Druckpunkt(add<ui::CheckBox>("ChB_Druckpunkt", &GrB_Konsole1)),
      L_KonBp(add<ui::Label>("L_KonBp", &GrB_Konsole1)), Label5(add<ui::Label>("Label5", &GrB_Konsole1)),
      Label10(add<ui::Label>("Label10", &GrB_Konsole1)), E_KonBp(add<ui::Edit>("E_KonBp", &GrB_Konsole1)),
      L_KonCp(add<ui::Label>("L_KonCp", &GrB_Konsole1)), Label6(add<ui::Label>("Label6", &GrB_Konsole1)),
      Label11(add<ui::Label>("Label11", &GrB_Konsole1)), E_KonCp(add<ui::Edit>("E_KonCp", &GrB_Konsole1)),
      GrB_Schrauben1(add<ui::GroupBox>("GrB_Schrauben1")),
      L_KonDS(add<ui::Label>("L_KonDS", &GrB_Schrauben1)), E_KonDS(add<ui::Edit>("E_KonDS", &GrB_Schrauben1)),
      L_KonAnz(add<ui::Label>("L_KonAnz", &GrB_Schrauben1)),
      E_KonAnz(add<ui::Edit>("E_KonAnz", &GrB_Schrauben1)),
      ChB_Kon_Dx(add<ui::CheckBox>("ChB_Kon_Dx", &GrB_Schrauben1)),
      Label21(add<ui::Label>("Label21", &GrB_Schrauben1)),
      E_Kon_Dx(add<ui::Edit>("E_Kon_Dx", &GrB_Schrauben1)) {
    GrB_Konsole1.setCaption(" Konsole ");
    GrB_Schrauben1.setCaption(" Schrauben ");
    L_KonAr1.setCaption(" \u00dcberstand Hinten [mm]");
    L_KonAr2.setCaption(" \u00dcberstand Vorn [mm]");
    L_KonH.setCaption(" H\u00f6he [mm]");
    L_KonB.setCaption(" Breite [mm]");
    ChB_Druckpunkt.setCaption(" Definierter Druckpunkt ");
    L_KonBp.setCaption(" Druckleiste Breite [mm]");
    L_KonCp.setCaption(" Druckleiste Abstand [mm]");
    L_KonDS.setCaption(" Schraubenabstand [mm]");
    L_KonAnz.setCaption(" Schraubenanzahl ");
    ChB_Kon_Dx.setCaption(" Verschiebetoleranz Konsole [mm]");
    // Two labels make up one symbol: b with index p stands beside the strip's width, c with index
    // p beside its distance. placeSymbolRow receives them as a pair.
    Label5.setCaption("b");
    Label10.setCaption("p");
    Label6.setCaption("c");
    Label11.setCaption("p");
    Label21.setCaption("\u2206x");
    // the compression point is given by a click on its dimension in the bracket view
    ChB_Druckpunkt.setEnabled(false);
    // The handlers are attached last, so nothing the constructor does to the controls before this
    // can run an exit or a click and write into the document.
    layOut();
    wireEvents();
}

// Stacks the rows of both group boxes from top to bottom. Each placing call takes the y of its own
// row and returns the y of the next, so a new row only has to be put into the chain at its place.
void TForm09_1_Konsolenabmessungen::layOut() {
    using namespace bracket_dimension_layout;
    int y = kFirstRow;
    y = placeRow(L_KonAr1, E_KonAr1, y);
    y = placeRow(L_KonAr2, E_KonAr2, y);
    y = placeRow(L_KonH, E_KonH, y);
    y = placeRow(L_KonB, E_KonB, y);
    y = placeCheckRow(ChB_Druckpunkt, y);
    y = placeSymbolRow(L_KonBp, Label5, Label10, E_KonBp, y);
    // The returned y is dropped because no row follows; the lower edge of this last edit closes
    // the group instead. A row added below has to take over that part in the closeGroup call.
    placeSymbolRow(L_KonCp, Label6, Label11, E_KonCp, y);
    const int next = closeGroup(GrB_Konsole1, 2, E_KonCp.top() + E_KonCp.height());
    // The row position starts afresh because these controls have the second group box as their
    // parent. Where that box itself stands comes from next, which closing the first box returned.
    y = kFirstRow;
    y = placeRow(L_KonDS, E_KonDS, y);
    y = placeRow(L_KonAnz, E_KonAnz, y);
    closeGroup(GrB_Schrauben1, next, placeSlidingTolerance(ChB_Kon_Dx, Label21, E_Kon_Dx, y));
}

void TForm09_1_Konsolenabmessungen::wireEvents() {
    // The inner lambda copies the handler pointer and this, so it stays valid after the local
    // helper is gone. It also means that the callbacks point at this very form object, which
    // therefore has to stay at its address while its controls can raise events.
    auto on = [this](ui::Edit& edit, void (TForm09_1_Konsolenabmessungen::*handler)()) {
        ui::wireNumberEdit(
            edit, [this, handler](ui::Control&) { (this->*handler)(); }, false);
    };
    on(E_KonAr1, &TForm09_1_Konsolenabmessungen::E_KonAr1Exit);
    on(E_KonAr2, &TForm09_1_Konsolenabmessungen::E_KonAr2Exit);
    on(E_KonH, &TForm09_1_Konsolenabmessungen::E_KonHExit);
    on(E_KonB, &TForm09_1_Konsolenabmessungen::E_KonBExit);
    on(E_KonBp, &TForm09_1_Konsolenabmessungen::E_KonBpExit);
    on(E_KonCp, &TForm09_1_Konsolenabmessungen::E_KonCpExit);
    on(E_KonDS, &TForm09_1_Konsolenabmessungen::E_KonDSExit);
    on(E_KonAnz, &TForm09_1_Konsolenabmessungen::E_KonAnzExit);
    on(E_Kon_Dx, &TForm09_1_Konsolenabmessungen::E_Kon_DxExit);
    ChB_Druckpunkt.OnClick = [this](ui::Control&) { ChB_DruckpunktClick(); };
    ChB_Kon_Dx.OnClick = [this](ui::Control&) { ChB_Kon_DxClick(); };
}

// ---- What the catalogue rules derived ---------------------------------------------------------

void TForm09_1_Konsolenabmessungen::Show(const Document& m) {
    // The object needs its name: an unnamed temporary would be destroyed at the end of its own
    // statement, before the edit is written.
    const HeldEvents held(*this);
    ShowEditNumber(E_Kon_Dx, m.input.bracketOffsetDx, 0);
}

// ---- Docking ----------------------------------------------------------------------------------

void TForm09_1_Konsolenabmessungen::DockIntoCategoryPanel() {
    // With another variant the method returns without setting isDocked, so a later call, made once
    // the variant is 1, can still dock the boxes.
    const Document& m = context_.model();
    // 1. once, and only for bracket variant 1
    if (isDocked || m.input.bracketVariant != 1) return;
    // 2. the bracket's dimensions; no compression point given
    GrB_Konsole1.show();
    enableAll({&L_KonAr1, &E_KonAr1, &L_KonAr2, &E_KonAr2, &L_KonH, &E_KonH, &L_KonB, &E_KonB}, true);
    showWhole(E_KonAr1, m.input.bracketAr1);
    showWhole(E_KonAr2, m.input.bracketAr2);
    showWhole(E_KonH, m.input.bracketH);
    showWhole(E_KonB, m.input.bracketB);
    // The box starts cleared and its eight strip controls disabled to match, whatever the flag in
    // the document says. ShowStoredDimensions is the step that takes the stored flag over.
    ChB_Druckpunkt.setChecked(false);
    enableAll({&L_KonBp, &Label5, &Label10, &E_KonBp, &L_KonCp, &Label6, &Label11, &E_KonCp}, false);
    showWhole(E_KonBp, m.input.bracketBp);
    showWhole(E_KonCp, m.input.bracketCp);
    // 3. the bolts' spacing and count; no sliding range
    GrB_Schrauben1.show();
    enableAll({&L_KonDS, &E_KonDS, &L_KonAnz, &E_KonAnz}, true);
    showWhole(E_KonDS, m.input.bracketBoltSpacing);
    E_KonAnz.setText(std::to_string(m.input.bracketBoltCount));
    ChB_Kon_Dx.setChecked(false);
    Label21.setEnabled(false);
    Label21.setCaption("\u2206x");
    E_Kon_Dx.setEnabled(false);
    showWhole(E_Kon_Dx, m.input.bracketOffsetDx);
    // 4. the group boxes docked into their accordion fold
    PanelServices& services = context_.services();
    // The fold is open while the boxes move in and closes afterwards. isDocked is set before the
    // closing call, so a call of this method arriving from there would end at the guard above.
    services.ExpandCategoryPanel(9);
    services.DockIntoCategoryPanel(9, GrB_Schrauben1);
    services.DockIntoCategoryPanel(9, GrB_Konsole1);
    isDocked = true;
    services.CollapseCategoryPanel(9);
}

// ---- Dimension commits ------------------------------------------------------------------------

void TForm09_1_Konsolenabmessungen::E_KonAr1Exit() {
    Document& m = context_.model();
    // The lower limit is half the width of the selected channel, so it changes with the profile: a
    // channel 50 mm wide gives 25 mm. The upper bound is 350 mm. The current member goes in as the
    // previous value.
    m.input.bracketAr1 = static_cast<float>(commitDimension(
        context_, E_KonAr1, m.input.bracketAr1, previousBelowOrAbove(channelWidth(m) / 2), bound(350)));
    // The announcement comes after the assignment, so whoever reads the document in response finds
    // the new value. It is made on each exit, also when the commit returned the value that was
    // there before.
    context_.services().Changed(InputField::BracketAr1);
}

void TForm09_1_Konsolenabmessungen::E_KonAr2Exit() {
    Document& m = context_.model();
    // Unlike the rear overhang, this one has no lower limit; only the upper bound of 500 mm
    // applies.
    m.input.bracketAr2 =
        static_cast<float>(commitDimension(context_, E_KonAr2, m.input.bracketAr2, noLimit(), bound(500)));
    context_.services().Changed(InputField::BracketAr2);
}

void TForm09_1_Konsolenabmessungen::E_KonHExit() {
    Document& m = context_.model();
    // The height is measured against the thickness of the fixture: with a thickness of 20 mm the
    // lower limit is 20 mm. Since the limit is read here, a thickness changed later takes effect
    // at the next exit of this edit.
    m.input.bracketH = static_cast<float>(commitDimension(
        context_, E_KonH, m.input.bracketH, previousBelowOrAbove(m.input.fixtureThickness), bound(500)));
    context_.services().Changed(InputField::BracketH);
}

void TForm09_1_Konsolenabmessungen::E_KonBExit() {
    Document& m = context_.model();
    // This has to run before the commit, because the lower bound below is read from
    // derived.minBoltSpacing, which depends on the profile and the bolt size chosen for it. A
    // minimum spacing of 50 mm gives a permitted width from 100 to 500 mm.
    SetMinimumBoltSpacing(m.derived, m.input.profileIndex,
                          m.input.boltSizePerProfile.at(static_cast<size_t>(m.input.profileIndex)));
    m.input.bracketB = static_cast<float>(
        commitDimension(context_, E_KonB, m.input.bracketB, bound(2 * m.derived.minBoltSpacing), bound(500)));
    followWidth();
}

// Takes the width from the document and not from the edit, so bracketB has to be stored before the
// call. Both the exit and ShowStoredDimensions end here, which keeps a typed and a loaded width on
// the same path. The change is announced last, when bolts and load group have already moved.
void TForm09_1_Konsolenabmessungen::followWidth() {
    Document& m = context_.model();
    centreBoltsOnPlate(m.input);
    centreLoadGroupOnChannel(m.input);
    context_.services().Changed(InputField::BracketB);
}

void TForm09_1_Konsolenabmessungen::E_KonBpExit() {
    Document& m = context_.model();
    // The strip's width, its distance and the channel width together have to fit into the edge
    // distance. With an edge distance of 300, a strip distance of 20 and a channel width of 50 the
    // upper limit is 300 - 20 - 50 = 230 mm; the lower bound is 10 mm.
    const float upper = m.input.edgeDistanceC11 - m.input.bracketCp - channelWidth(m);
    m.input.bracketBp = static_cast<float>(
        commitDimension(context_, E_KonBp, m.input.bracketBp, bound(10), previousBelowOrAbove(upper)));
    context_.services().Changed(InputField::BracketBp);
}

void TForm09_1_Konsolenabmessungen::E_KonCpExit() {
    Document& m = context_.model();
    // The same condition as for the strip's width, solved for the distance: with an edge distance
    // of 300, a strip width of 100 and a channel width of 50 it leaves 150 mm. Enlarging one of
    // the two values thus narrows the room for the other. A distance of 0 is allowed.
    const float upper = m.input.edgeDistanceC11 - m.input.bracketBp - channelWidth(m);
    m.input.bracketCp = static_cast<float>(
        commitDimension(context_, E_KonCp, m.input.bracketCp, bound(0), previousBelowOrAbove(upper)));
    context_.services().Changed(InputField::BracketCp);
}

void TForm09_1_Konsolenabmessungen::E_KonDSExit() {
    // Spacing and count go through helpers used by both bracket windows. They receive the context
    // and the edit, and this window adds no announcement of its own.
    commitBoltSpacing(context_, E_KonDS);
}

void TForm09_1_Konsolenabmessungen::E_KonAnzExit() {
    commitBoltCount(context_, E_KonAnz);
}

// ---- Sliding tolerance and compression point ----------------------------------------------------

void TForm09_1_Konsolenabmessungen::E_Kon_DxExit() {
    // The helper's last argument keeps its default here, since the range was typed by the user;
    // ShowStoredDimensions passes false to leave the message box out.
    commitSlidingTolerance(context_, E_Kon_Dx);
    context_.services().Changed(InputField::BracketSlidingTolerance);
}

void TForm09_1_Konsolenabmessungen::ChB_Kon_DxClick() {
    Document& m = context_.model();
    const bool on = ChB_Kon_Dx.checked();
    // The flag is stored first because the steps below receive the document or the services and
    // not the check box. Called earlier, they would work with the previous state.
    m.input.displacementRangeEnabled = on ? 1 : 0;
    enableAll({&Label21, &E_Kon_Dx}, on);
    placeRegularBoltLoads(m, context_.services());
    context_.services().Follow(PanelStep::DisplacementShown);
    context_.services().Changed(InputField::BracketSlidingToleranceGiven);
}

// The constructor disables this box, so a user cannot tick it directly; OpenLabelInput names it as
// the box to tick for the strip's two edits. The handler also runs from ShowStoredDimensions, and
// it reads the state from the box, which has to be set beforehand.
void TForm09_1_Konsolenabmessungen::ChB_DruckpunktClick() {
    const bool on = ChB_Druckpunkt.checked();
    context_.model().input.compressionPointGiven = on ? 1 : 0;
    enableAll({&L_KonBp, &Label5, &Label10, &E_KonBp, &L_KonCp, &Label6, &Label11, &E_KonCp}, on);
    context_.services().Changed(InputField::CompressionPointGiven);
}

const std::vector<ControlResetRow>& TForm09_1_Konsolenabmessungen::ResetRows() {
    using Op = ControlResetRow::Op;
    // The list is built at the first call and lives until the program ends, so the returned
    // reference stays valid. The lambdas capture nothing and read the document handed to them,
    // which lets one list serve any document. Enabled and Checked rows carry their state as the
    // number, while the number rows carry a function.
    static const std::vector<ControlResetRow> rows = {
        {"E_KonAr1", Op::Enabled, 1},
        {"E_KonAr1", Op::Number, 0, [](const Document& m) { return static_cast<float>(m.input.bracketAr1); }},
        {"E_KonAr2", Op::Enabled, 1},
        {"E_KonAr2", Op::Number, 0, [](const Document& m) { return static_cast<float>(m.input.bracketAr2); }},
        {"E_KonH", Op::Enabled, 1},
        {"E_KonH", Op::Number, 0, [](const Document& m) { return static_cast<float>(m.input.bracketH); }},
        {"E_KonB", Op::Enabled, 1},
        {"E_KonB", Op::Number, 0, [](const Document& m) { return static_cast<float>(m.input.bracketB); }},
        {"ChB_Druckpunkt", Op::Checked, 0},
        {"E_KonBp", Op::Enabled, 0},
        {"E_KonBp", Op::Number, 0, [](const Document& m) { return static_cast<float>(m.input.bracketBp); }},
        {"E_KonCp", Op::Enabled, 0},
        {"E_KonCp", Op::Number, 0, [](const Document& m) { return static_cast<float>(m.input.bracketCp); }},
        {"E_KonDS", Op::Enabled, 1},
        {"E_KonDS", Op::Number, 0,
         [](const Document& m) { return static_cast<float>(m.input.bracketBoltSpacing); }},
        {"E_KonAnz", Op::Enabled, 1},
        {"E_KonAnz", Op::WholeNumber, 0,
         [](const Document& m) { return static_cast<float>(float(m.input.bracketBoltCount)); }},
        {"ChB_Kon_Dx", Op::Checked, 0},
        {"E_Kon_Dx", Op::Enabled, 0},
        {"E_Kon_Dx", Op::Number, 0,
         [](const Document& m) { return static_cast<float>(m.input.bracketOffsetDx); }},
    };
    return rows;
}

void TForm09_1_Konsolenabmessungen::ResetControls(const Document& m) {
    // With labelsFollowEdits set, the text labels of the edits need no rows of their own in the
    // list.
    ApplyControlResetRows(*this, ResetRows(), m, ControlResetOptions{.labelsFollowEdits = true});
}

void TForm09_1_Konsolenabmessungen::ShowStoredDimensions(const Document& m) {
    // the range as stored: what the sliding-range click writes back into the document is not shown
    const std::string dxText = wholeText(m.input.bracketOffsetDx);
    // The old states have to be read before the boxes are written, or the comparisons further down
    // would find no difference. A stored 1 with a cleared box gives true against false, and the
    // click handler runs; with the box already ticked it does not.
    const bool pointWas = ChB_Druckpunkt.checked();
    const bool dxWas = ChB_Kon_Dx.checked();
    const bool point = m.input.compressionPointGiven == 1;
    const bool dx = m.input.displacementRangeEnabled == 1;
    {
        // The braces end the hold before the click handlers are called below. Moving those calls
        // inside would run their consequences while events are still held.
        const HeldEvents held(*this);
        E_KonAr1.setText(wholeText(m.input.bracketAr1));
        E_KonAr2.setText(wholeText(m.input.bracketAr2));
        E_KonH.setText(wholeText(m.input.bracketH));
        // This text is more than display: the width is read back from it further down and stored
        // in the document.
        E_KonB.setText(ui::formatFixed(m.input.bracketB, 6, 0, ui().decimalSeparator()));
        ChB_Druckpunkt.setChecked(point);
        enableAll({&L_KonBp, &Label5, &Label10, &E_KonBp, &L_KonCp, &Label6, &Label11, &E_KonCp}, point);
        E_KonBp.setText(wholeText(m.input.bracketBp));
        E_KonCp.setText(wholeText(m.input.bracketCp));
        E_KonDS.setText(wholeText(m.input.bracketBoltSpacing));
        E_KonAnz.setText(std::to_string(m.input.bracketBoltCount));
        ChB_Kon_Dx.setChecked(dx);
        enableAll({&Label21, &E_Kon_Dx}, dx);
    }
    // The handlers are called directly because the boxes were set under the hold. Each writes its
    // flag, enables its controls and announces the change, as after a real click.
    if (point != pointWas) ChB_DruckpunktClick();
    if (dx != dxWas) ChB_Kon_DxClick();
    {
        // The click may have changed the range in the document and in the edit, so the text saved
        // at the start is put back before commitSlidingTolerance receives the edit.
        const HeldEvents held(*this);
        E_Kon_Dx.setText(dxText);
    }
    // the exit's steps without its box: the range the position stored is no range the user typed
    commitSlidingTolerance(context_, E_Kon_Dx, false);
    context_.services().Changed(InputField::BracketSlidingTolerance);
    // the width as stored, with what follows it; a width the bolts in use no longer fit stays, and
    // the input checks tell it
    Document& doc = context_.model();
    // the width as its edit shows it, a whole number (the file's column may hold a fraction)
    doc.input.bracketB = static_cast<float>(ui::textToInt(E_KonB.text()));
    // The minimum spacing is brought up to date for the profile, but no limit is applied to the
    // width. That is why followWidth is called here and not E_KonBExit, whose commit would check
    // the stored value.
    SetMinimumBoltSpacing(doc.derived, doc.input.profileIndex,
                          doc.input.boltSizePerProfile.at(static_cast<size_t>(doc.input.profileIndex)));
    followWidth();
}

void TForm09_1_Konsolenabmessungen::ShowNoSlidingRange() {
    Document& m = context_.model();
    {
        const HeldEvents held(*this);
        ChB_Kon_Dx.setChecked(false);
        enableAll({&Label21, &E_Kon_Dx}, false);
    }
    // The flag is written directly instead of through the click handler, so the loads are not
    // placed anew and no change is announced here. The number in bracketOffsetDx is not touched by
    // this method.
    m.input.displacementRangeEnabled = 0;
    context_.services().Follow(PanelStep::DisplacementShown);
}

void TForm09_1_Konsolenabmessungen::ShowDimensionGroups(bool shown) {
    // Both boxes change together and keep their place in the fold; isDocked is not affected, so
    // hiding them does not lead to a second docking.
    GrB_Konsole1.setVisible(shown);
    GrB_Schrauben1.setVisible(shown);
}

// ---- The inputs the 3D view shows ---------------------------------------------------------------

bool TForm09_1_Konsolenabmessungen::FocusInput(SceneInput input) {
    // Each pair leads from a dimension in the 3D view to its edit. The bolt count, the compression
    // strip and the sliding tolerance have no pair here, so a click in that view does not reach
    // them through this window.
    return FocusSceneInput(input, {
                                      {SceneInput::BracketWidth, &E_KonB},
                                      {SceneInput::BracketHeight, &E_KonH},
                                      {SceneInput::BracketAr1, &E_KonAr1},
                                      {SceneInput::BracketAr2, &E_KonAr2},
                                      {SceneInput::BracketBoltSpacing, &E_KonDS},
                                  });
}

// ---- Labels of the views ----------------------------------------------------------------------

bool TForm09_1_Konsolenabmessungen::OpenLabelInput(InputField input) {
    // The middle entry is the check box that has to be ticked before the edit can take the focus,
    // and nullptr where the edit depends on none. The strip's two edits need it because they are
    // disabled while the box is cleared.
    return OpenLabelInputOf(input, {
                                       {InputField::BracketH, nullptr, &E_KonH},
                                       {InputField::BracketAr1, nullptr, &E_KonAr1},
                                       {InputField::BracketAr2, nullptr, &E_KonAr2},
                                       {InputField::BracketBoltSpacing, nullptr, &E_KonDS},
                                       {InputField::BracketBoltCount, nullptr, &E_KonAnz},
                                       {InputField::BracketB, nullptr, &E_KonB},
                                       {InputField::BracketBp, &ChB_Druckpunkt, &E_KonBp},
                                       {InputField::BracketCp, &ChB_Druckpunkt, &E_KonCp},
                                   });
}
