/*
 * Builds the dimension window of bracket variant 3 and carries values between its controls and the
 * document's input. The constructor creates, captions and places the controls and only then
 * attaches the handlers; docking later fills the edits and moves the two group boxes into the
 * category panel. A user's entry runs an exit handler, which passes the edit through a commit with
 * its limits and then reports the field to the panel services. In the other direction, Show and
 * ShowStoredDimensions write the edits with events held, so that a value from the document is not
 * taken for an entry. Bolt positions in the input count from 1, which both the grid rows and the
 * width limit rely on.
 */
#include "panels/Form_09_3_Konsolenabmessungen.h"

#include <algorithm>
#include <string>

#include "model/Document.h"
#include "model/RulesPlacement.h"
#include "model/WindowNames.h"
#include "panels/BracketDimensionCommit.h"
#include "panels/BracketDimensionLayout.h"
#include "panels/PanelContext.h"
#include "panels/RuleViews.h"
#include "platform/ui/Controls.h"
#include "platform/ui/NumberEntry.h"

using namespace bracket_panel;

namespace {
// clang-format off
constexpr ControlBinding kRows[] = {
    {"E_3_KonX", BindingKind::WholeNumberEdit, member<&ProjectInput::bracketX>(), 0, 0, -kNoLimit, kNoLimit, 0,
     "L_3_KonX", "KonX"},
    {"E_3_KonAr1", BindingKind::WholeNumberEdit, member<&ProjectInput::bracketAr1>(), 0, 0, -kNoLimit, kNoLimit, 0,
     "L_3_KonAr1", "KonAr1"},
    {"E_3_KonAr2", BindingKind::WholeNumberEdit, member<&ProjectInput::bracketAr2>(), 0, 0, -kNoLimit, kNoLimit, 0,
     "L_3_KonAr2", "KonAr2"},
    {"E_3_KonB", BindingKind::WholeNumberEdit, member<&ProjectInput::bracketB>(), 0, 0, -kNoLimit, kNoLimit, 0,
     "L_3_KonB", "KonB"},
    {"ChB_3_Druckpunkt", BindingKind::CheckBox, member<&ProjectInput::compressionPointGiven>(), 0, 0, -kNoLimit,
     kNoLimit, 0, "ChB_3_Druckpunkt", "DruckpunktEnable"},
    {"E_3_KonBp", BindingKind::WholeNumberEdit, member<&ProjectInput::bracketBp>(), 0, 0, -kNoLimit, kNoLimit, 0,
     "L_3_KonBp", "KonBp"},
    {"E_3_KonCp", BindingKind::WholeNumberEdit, member<&ProjectInput::bracketCp>(), 0, 0, -kNoLimit, kNoLimit, 0,
     "L_3_KonCp", "KonCp"},
    {"ChB_3_Kon_Dx", BindingKind::CheckBox, member<&ProjectInput::displacementRangeEnabled>(), 0, 0, -kNoLimit,
     kNoLimit, 0, "ChB_3_Kon_Dx", "KonDxEnable"},
    {"E_3_Kon_Dx", BindingKind::DecimalEdit, member<&ProjectInput::bracketOffsetDx>(), 0, 0, -kNoLimit, kNoLimit, 0,
     "ChB_3_Kon_Dx", "KonDx"},
};
// clang-format on

float channelWidth(const Document& m) {
    // The cast turns a negative profileIndex into a very large size_t, so at() is asked for an
    // index far beyond the table instead of one before its start.
    return m.catalog.profileTable.at(static_cast<size_t>(m.input.profileIndex))[ProfileColumn::Width];
}

// Digits, Backspace and one sign; no decimal separator.
void signedWholeNumberKeyFilter(ui::Control& sender, char32_t& key) {
    // Both separators are refused whatever the locale uses. Setting the key to 0 drops it, and the
    // early return keeps decimalKeyFilter from seeing it.
    if (key == U'.' || key == U',') {
        key = 0;
        return;
    }
    ui::decimalKeyFilter(sender, key);
}

} // namespace

// One table serves two names: this object for code that has no need of the class, and the class's
// static member below, which is a reference to it and no copy.
const BindingTable kBracketDimensions3Bindings{windows::kBracketDimensions3.name, kRows};
const BindingTable& TForm09_3_Konsolenabmessungen::bindings = kBracketDimensions3Bindings;

// The members are references bound by add(), and C++ binds them in the order the header declares
// them, not in the order written here. Each group box must therefore stay declared ahead of its
// children, which pass its address as their parent. Moving a child above its box in the header
// would use a reference that is not yet bound.
TForm09_3_Konsolenabmessungen::TForm09_3_Konsolenabmessungen(PanelContext& context)
    : ui::Form(context.ui(), windows::kBracketDimensions3.name), context_(context),
      GrB_Konsole3(add<ui::GroupBox>("GrB_Konsole3")), L_3_KonX(add<ui::Label>("L_3_KonX", &GrB_Konsole3)),
      E_3_KonX(add<ui::Edit>("E_3_KonX", &GrB_Konsole3)),
      L_3_KonAr1(add<ui::Label>("L_3_KonAr1", &GrB_Konsole3)),
      E_3_KonAr1(add<ui::Edit>("E_3_KonAr1", &GrB_Konsole3)),
      L_3_KonAr2(add<ui::Label>("L_3_KonAr2", &GrB_Konsole3)),
      E_3_KonAr2(add<ui::Edit>("E_3_KonAr2", &GrB_Konsole3)),
      L_3_KonB(add<ui::Label>("L_3_KonB", &GrB_Konsole3)), E_3_KonB(add<ui::Edit>("E_3_KonB", &GrB_Konsole3)),
      ChB_3_Druckpunkt(add<ui::CheckBox>("ChB_3_Druckpunkt", &GrB_Konsole3)),
      L_3_KonBp(add<ui::Label>("L_3_KonBp", &GrB_Konsole3)), Label5(add<ui::Label>("Label5", &GrB_Konsole3)),
      Label10(add<ui::Label>("Label10", &GrB_Konsole3)), E_3_KonBp(add<ui::Edit>("E_3_KonBp", &GrB_Konsole3)),
      L_3_KonCp(add<ui::Label>("L_3_KonCp", &GrB_Konsole3)), Label6(add<ui::Label>("Label6", &GrB_Konsole3)),
      Label11(add<ui::Label>("Label11", &GrB_Konsole3)), E_3_KonCp(add<ui::Edit>("E_3_KonCp", &GrB_Konsole3)),
      GrB_Schrauben3(add<ui::GroupBox>("GrB_Schrauben3")),
      StrGrid_3_Kon(add<ui::StringGrid>("StrGrid_3_Kon", &GrB_Schrauben3)),
      BitBtn_3_Hinzufugen(add<ui::Button>("BitBtn_3_Hinzufugen", &GrB_Schrauben3)),
      BitBtn_3_Entfernen(add<ui::Button>("BitBtn_3_Entfernen", &GrB_Schrauben3)),
      ChB_3_Kon_Dx(add<ui::CheckBox>("ChB_3_Kon_Dx", &GrB_Schrauben3)),
      Label21(add<ui::Label>("Label21", &GrB_Schrauben3)),
      E_3_Kon_Dx(add<ui::Edit>("E_3_Kon_Dx", &GrB_Schrauben3)) {
    GrB_Konsole3.setCaption(" Konsole ");
    GrB_Schrauben3.setCaption(" Schrauben ");
    L_3_KonX.setCaption(" Position Links [mm]");
    L_3_KonAr1.setCaption(" \u00dcberstand Hinten [mm]");
    L_3_KonAr2.setCaption(" \u00dcberstand Vorne [mm]");
    L_3_KonB.setCaption(" Breite [mm]");
    ChB_3_Druckpunkt.setCaption(" Definierter Druckpunkt ");
    L_3_KonBp.setCaption(" Druckleiste Breite [mm]");
    L_3_KonCp.setCaption(" Druckleiste Abstand [mm]");
    BitBtn_3_Hinzufugen.setCaption(" Hinzuf\u00fcgen ");
    BitBtn_3_Entfernen.setCaption(" Entfernen ");
    ChB_3_Kon_Dx.setCaption(" Verschiebetoleranz Konsole [mm]");
    Label5.setCaption("b");
    Label10.setCaption("p");
    Label6.setCaption("c");
    Label11.setCaption("p");
    Label21.setCaption("\u2206x");
    // Used as the header of the first grid column and, with a number appended, as the name of each
    // bolt row: " Schrauben Nr." gives " Schrauben Nr.1" and " Schrauben Nr.2".
    boltColumnTitle = " Schrauben Nr.";
    ChB_3_Druckpunkt.setEnabled(false);
    BitBtn_3_Entfernen.setEnabled(false);
    StrGrid_3_Kon.setColCount(2);
    // Row 0 is the header, marked as fixed below, so three rows leave room for two bolts.
    StrGrid_3_Kon.setRowCount(3);
    StrGrid_3_Kon.setFixedCols(0);
    StrGrid_3_Kon.setFixedRows(1);
    // Layout comes before the handlers, so nothing written during construction can run an exit or
    // click handler of this window.
    layOut();
    wireEvents();
}

// Stacks the rows from top to bottom by handing on y: each place call returns where the next row
// starts. A row added in the middle only has to take y and return it, and the rows below move by
// themselves.
void TForm09_3_Konsolenabmessungen::layOut() {
    using namespace bracket_dimension_layout;
    int y = kFirstRow;
    y = placeRow(L_3_KonX, E_3_KonX, y);
    y = placeRow(L_3_KonAr1, E_3_KonAr1, y);
    y = placeRow(L_3_KonAr2, E_3_KonAr2, y);
    y = placeRow(L_3_KonB, E_3_KonB, y);
    y = placeCheckRow(ChB_3_Druckpunkt, y);
    y = placeSymbolRow(L_3_KonBp, Label5, Label10, E_3_KonBp, y);
    // The returned y is dropped because this is the last row; the box is closed at the lower edge
    // of E_3_KonCp instead. A row added below it has to take over that role in the next statement.
    placeSymbolRow(L_3_KonCp, Label6, Label11, E_3_KonCp, y);
    // The first box starts at 2, and the returned value is the top of the second box, which
    // closeGroup gets further down.
    const int next = closeGroup(GrB_Konsole3, 2, E_3_KonCp.top() + E_3_KonCp.height());
    // the grid shows six bolts at a time (its two columns fill its width); the buttons below it
    const int gridWidth = 312, gridHeight = 32 + 6 * 16 + 4;
    // The height is 32 + 6 * 16 + 4 = 132, so the buttons start 136 below kFirstRow.
    StrGrid_3_Kon.setBounds(6, kFirstRow, gridWidth, gridHeight);
    const int buttons = kFirstRow + gridHeight + 4;
    // Two buttons with a gap of 8 share the grid's width: (312 - 8) / 2 = 152. The left one spans
    // 6 to 158, the right one 166 to 318, which is also the grid's right edge.
    const int buttonWidth = (gridWidth - 8) / 2;
    BitBtn_3_Hinzufugen.setBounds(6, buttons, buttonWidth, 24);
    BitBtn_3_Entfernen.setBounds(6 + gridWidth - buttonWidth, buttons, buttonWidth, 24);
    // The tolerance row starts 28 below the top of the buttons, which are 24 high, so a gap of 4
    // remains. It is placed while the arguments are evaluated, and its result gives closeGroup the
    // lower end of the box.
    closeGroup(GrB_Schrauben3, next, placeSlidingTolerance(ChB_3_Kon_Dx, Label21, E_3_Kon_Dx, buttons + 28));
}

void TForm09_3_Konsolenabmessungen::wireEvents() {
    // Wraps a member function as an exit callback. The inner lambda copies this and the handler
    // pointer, so it stays valid after wireEvents and the local helper are gone.
    auto on = [this](ui::Edit& edit, void (TForm09_3_Konsolenabmessungen::*handler)()) {
        ui::wireNumberEdit(
            edit, [this, handler](ui::Control&) { (this->*handler)(); }, false);
    };
    on(E_3_KonX, &TForm09_3_Konsolenabmessungen::E_3_KonXExit);
    // Assigned after on(), so that this filter is the one in force whatever the wiring put there.
    // The position may be negative, so this edit needs a key filter that lets a sign through.
    E_3_KonX.OnKeyPress = signedWholeNumberKeyFilter;
    on(E_3_KonAr1, &TForm09_3_Konsolenabmessungen::E_3_KonAr1Exit);
    on(E_3_KonAr2, &TForm09_3_Konsolenabmessungen::E_3_KonAr2Exit);
    on(E_3_KonB, &TForm09_3_Konsolenabmessungen::E_3_KonBExit);
    on(E_3_KonBp, &TForm09_3_Konsolenabmessungen::E_3_KonBpExit);
    on(E_3_KonCp, &TForm09_3_Konsolenabmessungen::E_3_KonCpExit);
    on(E_3_Kon_Dx, &TForm09_3_Konsolenabmessungen::E_3_Kon_DxExit);
    ChB_3_Druckpunkt.OnClick = [this](ui::Control&) { ChB_3_DruckpunktClick(); };
    ChB_3_Kon_Dx.OnClick = [this](ui::Control&) { ChB_3_Kon_DxClick(); };
    StrGrid_3_Kon.OnKeyPress = [this](ui::Control&, char32_t& key) { StrGrid_3_KonKeyPress(key); };
    StrGrid_3_Kon.OnKeyDown = [this](ui::Control&, char32_t key, ui::ShiftState) {
        StrGrid_3_KonKeyDown(key);
    };
    StrGrid_3_Kon.OnEnter = [this](ui::Control&) { StrGrid_3_KonEnter(); };
    StrGrid_3_Kon.OnExit = [this](ui::Control&) { StrGrid_3_KonExit(); };
    StrGrid_3_Kon.OnClick = [this](ui::Control&) { StrGrid_3_KonClick(); };
    StrGrid_3_Kon.OnMouseActivate = [this](ui::Control&, ui::MouseButton, ui::ShiftState, int, int) {
        StrGrid_3_KonMouseActivate();
    };
    BitBtn_3_Hinzufugen.OnClick = [this](ui::Control&) { BitBtn_3_HinzufugenClick(); };
    BitBtn_3_Entfernen.OnClick = [this](ui::Control&) { BitBtn_3_EntfernenClick(); };
}

// ---- What the catalogue rules derived ---------------------------------------------------------

void TForm09_3_Konsolenabmessungen::Show(const Document& m) {
    // Held until the end of the method, so that the derived tolerance appears in the edit without
    // being committed as an entry.
    const HeldEvents held(*this);
    ShowEditNumber(E_3_Kon_Dx, m.input.bracketOffsetDx, 0);
}

// ---- Docking ----------------------------------------------------------------------------------

void TForm09_3_Konsolenabmessungen::DockIntoCategoryPanel() {
    Document& m = context_.model();
    // Docking happens once, and only for variant 3. A call under another variant leaves isDocked
    // false, so a later call can still dock the window.
    if (isDocked || m.input.bracketVariant != 3) return;
    GrB_Konsole3.show();
    enableAll(
        {&L_3_KonX, &E_3_KonX, &L_3_KonAr1, &E_3_KonAr1, &L_3_KonAr2, &E_3_KonAr2, &L_3_KonB, &E_3_KonB},
        true);
    // The position is the one dimension that docking overwrites: a stored bracketX is lost and the
    // edit starts at 0. The other edits show what the input holds.
    m.input.bracketX = 0;
    E_3_KonX.setText("0");
    showWhole(E_3_KonAr1, m.input.bracketAr1);
    showWhole(E_3_KonAr2, m.input.bracketAr2);
    showWhole(E_3_KonB, m.input.bracketB);
    ChB_3_Druckpunkt.setChecked(false);
    // Matches the cleared box above. The strip's values are still shown, but they cannot be edited
    // until the box is ticked.
    enableAll({&L_3_KonBp, &Label5, &Label10, &E_3_KonBp, &L_3_KonCp, &Label6, &Label11, &E_3_KonCp}, false);
    showWhole(E_3_KonBp, m.input.bracketBp);
    showWhole(E_3_KonCp, m.input.bracketCp);
    GrB_Schrauben3.show();
    ChB_3_Kon_Dx.setChecked(false);
    Label21.setEnabled(false);
    Label21.setCaption("\u2206x");
    E_3_Kon_Dx.setEnabled(false);
    showWhole(E_3_Kon_Dx, m.input.bracketOffsetDx);
    // The grid is filled before its group box moves, so the box arrives in the panel with its rows
    // in place.
    InitBoltGrid();
    PanelServices& services = context_.services();
    // The panel is open while the boxes move in and is closed again at the end.
    services.ExpandCategoryPanel(9);
    services.DockIntoCategoryPanel(9, GrB_Schrauben3);
    services.DockIntoCategoryPanel(9, GrB_Konsole3);
    // Set before the panel collapses, so a call that came back here during the collapse would
    // return at the guard.
    isDocked = true;
    services.CollapseCategoryPanel(9);
}

// ---- Dimension commits ------------------------------------------------------------------------

void TForm09_3_Konsolenabmessungen::E_3_KonXExit() {
    Document& m = context_.model();
    PanelServices& s = context_.services();
    // No limit on either side, since the plate may lie at a negative position. As in the other
    // exits, the result is stored before Changed is called, so whatever reacts to the report reads
    // the new value.
    m.input.bracketX =
        static_cast<float>(commitDimension(context_, E_3_KonX, m.input.bracketX, noLimit(), noLimit()));
    s.Changed(InputField::Bracket3X);
}

void TForm09_3_Konsolenabmessungen::E_3_KonAr1Exit() {
    Document& m = context_.model();
    // The lower limit depends on the chosen profile: a channel 50 mm wide gives 25 mm. The upper
    // limit is fixed at 350.
    m.input.bracketAr1 = static_cast<float>(commitDimension(
        context_, E_3_KonAr1, m.input.bracketAr1, previousBelowOrAbove(channelWidth(m) / 2), bound(350)));
    context_.services().Changed(InputField::BracketAr1);
}

void TForm09_3_Konsolenabmessungen::E_3_KonAr2Exit() {
    Document& m = context_.model();
    // Only the upper side is limited here, at 500; unlike the rear overhang, the value does not
    // depend on the channel.
    m.input.bracketAr2 =
        static_cast<float>(commitDimension(context_, E_3_KonAr2, m.input.bracketAr2, noLimit(), bound(500)));
    context_.services().Changed(InputField::BracketAr2);
}

void TForm09_3_Konsolenabmessungen::E_3_KonBExit() {
    Document& m = context_.model();
    // The positions are indexed from 1, so the count is clamped to 1..kMaxLoads before it serves
    // as an index. With a count of 0, the first bolt's position is used.
    const int n = std::clamp(m.input.bracketBoltCount, 1, kMaxLoads);
    // The bolts are kept sorted by X, so entry n is the one farthest out. With the last bolt at
    // 200 and a clearance of 16, the plate must be at least 216 wide.
    const float least = m.input.bracketBoltX[static_cast<size_t>(n)] + boltClearance(m);
    m.input.bracketB = static_cast<float>(
        commitDimension(context_, E_3_KonB, m.input.bracketB, bound(least), bound(kWidestBracketPlate)));
    context_.services().Changed(InputField::BracketB);
}

void TForm09_3_Konsolenabmessungen::E_3_KonBpExit() {
    Document& m = context_.model();
    // Strip width, strip distance and channel width share the edge distance. With an edge distance
    // of 200, a strip distance of 20 and a channel width of 50, the strip may be up to 130 wide.
    const float upper = m.input.edgeDistanceC11 - m.input.bracketCp - channelWidth(m);
    m.input.bracketBp = static_cast<float>(
        commitDimension(context_, E_3_KonBp, m.input.bracketBp, bound(10), previousBelowOrAbove(upper)));
    context_.services().Changed(InputField::BracketBp);
}

void TForm09_3_Konsolenabmessungen::E_3_KonCpExit() {
    Document& m = context_.model();
    // The counterpart of the limit in E_3_KonBpExit, measured against the other stored value: with
    // the same 200 and 50 and a strip width of 130, the distance may reach 20. Only the edited
    // value is checked, so a change to this sum belongs in both exits.
    const float upper = m.input.edgeDistanceC11 - m.input.bracketBp - channelWidth(m);
    m.input.bracketCp = static_cast<float>(
        commitDimension(context_, E_3_KonCp, m.input.bracketCp, bound(0), previousBelowOrAbove(upper)));
    context_.services().Changed(InputField::BracketCp);
}

// ---- Sliding tolerance and compression point ----------------------------------------------------

void TForm09_3_Konsolenabmessungen::E_3_Kon_DxExit() {
    // Unlike the dimension exits, nothing is assigned here: the commit gets the context and the
    // edit and is left to deal with the input itself. ShowStoredDimensions uses the same call.
    commitSlidingTolerance(context_, E_3_Kon_Dx);
    context_.services().Changed(InputField::Bracket3SlidingTolerance);
}

void TForm09_3_Konsolenabmessungen::ChB_3_Kon_DxClick() {
    Document& m = context_.model();
    PanelServices& s = context_.services();
    const bool on = ChB_3_Kon_Dx.checked();
    // The member is set before the step and the report, so both find the new state. Clearing the
    // box disables the edit but does not empty it.
    m.input.displacementRangeEnabled = on ? 1 : 0;
    enableAll({&Label21, &E_3_Kon_Dx}, on);
    s.Follow(PanelStep::DisplacementShown);
    s.Changed(InputField::Bracket3SlidingToleranceGiven);
}

void TForm09_3_Konsolenabmessungen::ChB_3_DruckpunktClick() {
    Document& m = context_.model();
    const bool on = ChB_3_Druckpunkt.checked();
    // Only the flag and the enabled state change. The strip's width and distance keep their values
    // in the input, so ticking the box again brings them back into use.
    m.input.compressionPointGiven = on ? 1 : 0;
    enableAll({&L_3_KonBp, &Label5, &Label10, &E_3_KonBp, &L_3_KonCp, &Label6, &Label11, &E_3_KonCp}, on);
    context_.services().Changed(InputField::CompressionPointGiven);
}

void TForm09_3_Konsolenabmessungen::ShowFirstBoltsInGrid(const Document& m) {
    // Setting three rows also drops rows left from a longer bolt list. Entries 1 and 2 are shown
    // whatever bracketBoltCount says, and the loop index is both grid row and array index because
    // row 0 is the header.
    StrGrid_3_Kon.setColCount(2);
    StrGrid_3_Kon.setRowCount(3);
    StrGrid_3_Kon.setCell(0, 0, boltColumnTitle);
    StrGrid_3_Kon.setCell(1, 0, "X [mm]");
    for (int i = 1; i <= 2; ++i) {
        StrGrid_3_Kon.setCell(0, i, boltColumnTitle + std::to_string(i));
        StrGrid_3_Kon.setCell(
            1, i,
            ui::formatFixed(m.input.bracketBoltX[static_cast<size_t>(i)], 6, 2, ui().decimalSeparator()));
    }
}

const std::vector<ControlResetRow>& TForm09_3_Konsolenabmessungen::ResetRows() {
    using Op = ControlResetRow::Op;
    // Built once, on the first call, and shared by every window of this class. The number rows
    // hold functions instead of values, so each reset reads the document it is given. Controls are
    // found by text, so a name here must match the one passed to add() in the constructor.
    static const std::vector<ControlResetRow> rows = {
        {"GrB_Konsole3", Op::Visible, 1},
        {"GrB_Schrauben3", Op::Visible, 1},
        {"E_3_KonX", Op::Enabled, 1},
        {"E_3_KonX", Op::Number, 0, [](const Document& m) { return static_cast<float>(m.input.bracketX); }},
        {"E_3_KonAr1", Op::Enabled, 1},
        {"E_3_KonAr1", Op::Number, 0,
         [](const Document& m) { return static_cast<float>(m.input.bracketAr1); }},
        {"E_3_KonAr2", Op::Enabled, 1},
        {"E_3_KonAr2", Op::Number, 0,
         [](const Document& m) { return static_cast<float>(m.input.bracketAr2); }},
        {"E_3_KonB", Op::Enabled, 1},
        {"E_3_KonB", Op::Number, 0, [](const Document& m) { return static_cast<float>(m.input.bracketB); }},
        {"ChB_3_Druckpunkt", Op::Checked, 0},
        {"E_3_KonBp", Op::Enabled, 0},
        {"E_3_KonBp", Op::Number, 0, [](const Document& m) { return static_cast<float>(m.input.bracketBp); }},
        {"E_3_KonCp", Op::Enabled, 0},
        {"E_3_KonCp", Op::Number, 0, [](const Document& m) { return static_cast<float>(m.input.bracketCp); }},
        {"ChB_3_Kon_Dx", Op::Checked, 0},
        {"Label21", Op::Enabled, 0},
        {"E_3_Kon_Dx", Op::Enabled, 0},
        {"E_3_Kon_Dx", Op::Number, 0,
         [](const Document& m) { return static_cast<float>(m.input.bracketOffsetDx); }},
        {"BitBtn_3_Hinzufugen", Op::Enabled, 0},
    };
    return rows;
}

void TForm09_3_Konsolenabmessungen::ResetControls(const Document& m) {
    // Apart from Label21 the table has no rows for labels; labelsFollowEdits is set so that the
    // others need none. The document is const here: the reset writes controls, not input.
    ApplyControlResetRows(*this, ResetRows(), m, ControlResetOptions{.labelsFollowEdits = true});
    // the bolt grid: two bolts with their positions; adding is off
    ShowFirstBoltsInGrid(m);
}

void TForm09_3_Konsolenabmessungen::ShowStoredDimensions(const Document& m) {
    // the range as stored: what the sliding-range click writes back into the document is not shown
    const std::string dxText = wholeText(m.input.bracketOffsetDx);
    // Both box states are read before the block below overwrites them; afterwards there would be
    // nothing to compare, and no click would run.
    const bool pointWas = ChB_3_Druckpunkt.checked();
    const bool dxWas = ChB_3_Kon_Dx.checked();
    // Only the value 1 counts as on; any other number in the member shows the box cleared.
    const bool point = m.input.compressionPointGiven == 1;
    const bool dx = m.input.displacementRangeEnabled == 1;
    {
        // The braces limit the hold to these writes. It ends before the click handlers are called
        // by hand, so each runs at most once, and only for a box whose state differs.
        const HeldEvents held(*this);
        E_3_KonX.setText(wholeText(m.input.bracketX));
        E_3_KonAr1.setText(wholeText(m.input.bracketAr1));
        E_3_KonAr2.setText(wholeText(m.input.bracketAr2));
        E_3_KonB.setText(wholeText(m.input.bracketB));
        ChB_3_Druckpunkt.setChecked(point);
        enableAll({&L_3_KonBp, &Label5, &Label10, &E_3_KonBp, &L_3_KonCp, &Label6, &Label11, &E_3_KonCp},
                  point);
        E_3_KonBp.setText(wholeText(m.input.bracketBp));
        E_3_KonCp.setText(wholeText(m.input.bracketCp));
        ChB_3_Kon_Dx.setChecked(dx);
        enableAll({&Label21, &E_3_Kon_Dx}, dx);
    }
    // The box already shows its new state, so the handler reads that. With a stored 1 and a box
    // that was clear, it writes 1 again, enables the strip's fields and reports the change.
    if (point != pointWas) ChB_3_DruckpunktClick();
    if (dx != dxWas) ChB_3_Kon_DxClick();
    {
        // The click above may have changed the stored range through the context's document, which
        // can be the same object as m. The text taken at the start is therefore put back, and the
        // commit below works from the range as it was stored.
        const HeldEvents held(*this);
        E_3_Kon_Dx.setText(dxText);
    }
    // the exit's steps without its box: the range the position stored is no range the user typed
    commitSlidingTolerance(context_, E_3_Kon_Dx, false);
    // Reported here because the commit is called directly and not through E_3_Kon_DxExit.
    context_.services().Changed(InputField::Bracket3SlidingTolerance);
    // the width as stored; a width the bolts in use no longer fit stays, and the input checks tell
    // it
    context_.services().Changed(InputField::BracketB);
}

void TForm09_3_Konsolenabmessungen::ShowNoSlidingRange() {
    Document& m = context_.model();
    {
        // Events are held so that clearing the box does not count as a click. The member is
        // written below instead, and the tolerance value itself is left as it is.
        const HeldEvents held(*this);
        ChB_3_Kon_Dx.setChecked(false);
        enableAll({&Label21, &E_3_Kon_Dx}, false);
    }
    // Cleared before the step runs, so that the step finds the range off. Unlike
    // ChB_3_Kon_DxClick, this path does not call Changed.
    m.input.displacementRangeEnabled = 0;
    context_.services().Follow(PanelStep::DisplacementShown);
}

void TForm09_3_Konsolenabmessungen::ShowDimensionGroups(bool shown) {
    // Only visibility changes: the values, the docking and the document stay as they are.
    GrB_Konsole3.setVisible(shown);
    GrB_Schrauben3.setVisible(shown);
}

// ---- The inputs the 3D view shows ---------------------------------------------------------------

bool TForm09_3_Konsolenabmessungen::FocusInput(SceneInput input) {
    // The bolts have no edit of their own, so they lead to the grid as a whole, not to a certain
    // row.
    return FocusSceneInput(input, {
                                      {SceneInput::BracketWidth, &E_3_KonB},
                                      {SceneInput::BracketAr1, &E_3_KonAr1},
                                      {SceneInput::BracketAr2, &E_3_KonAr2},
                                      {SceneInput::BracketX, &E_3_KonX},
                                      {SceneInput::BracketBolts, &StrGrid_3_Kon},
                                  });
}

// ---- Marks of the findings and labels of the views --------------------------------------------

void TForm09_3_Konsolenabmessungen::MarkInputs(const InputMarks& marks) {
    markedInputs_.Mark(marks, {{InputField::Bracket3X, &E_3_KonX}});
}

bool TForm09_3_Konsolenabmessungen::OpenLabelInput(InputField input) {
    // The middle entry is the box that must be ticked before the edit can take the focus. It is
    // nullptr for edits that do not depend on a box; the strip's two fields are disabled while
    // ChB_3_Druckpunkt is clear.
    return OpenLabelInputOf(input, {
                                       {InputField::BracketAr1, nullptr, &E_3_KonAr1},
                                       {InputField::BracketAr2, nullptr, &E_3_KonAr2},
                                       {InputField::BracketB, nullptr, &E_3_KonB},
                                       {InputField::BracketBp, &ChB_3_Druckpunkt, &E_3_KonBp},
                                       {InputField::BracketCp, &ChB_3_Druckpunkt, &E_3_KonCp},
                                       {InputField::Bracket3X, nullptr, &E_3_KonX},
                                   });
}
