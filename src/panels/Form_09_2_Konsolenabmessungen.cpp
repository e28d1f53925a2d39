/*
 * Fills the accordion panel in which the plate and bolts of bracket variant 2 are edited, and
 * keeps its controls and the document in step. An exit handler limits the entry, stores it, lets
 * dependent values follow through the panel services where the bracket's plate or height changed,
 * and then announces the field. Docking, Show, the reset rows and ShowStoredDimensions carry
 * values the other way, from the document into the controls. The window writes to the same
 * document members as the one for variant 1, with a distance between lugs in place of the
 * compression strip.
 */
#include "panels/Form_09_2_Konsolenabmessungen.h"

#include <string>

#include "model/Document.h"
#include "model/RulesBolt.h"
#include "model/WindowNames.h"
#include "panels/BracketDimensionCommit.h"
#include "panels/BracketDimensionLayout.h"
#include "panels/PanelContext.h"
#include "platform/ui/Controls.h"
#include "platform/ui/NumberEntry.h"

using namespace bracket_panel;

namespace {
// clang-format off
constexpr ControlBinding kRows[] = {
    {"E_2_KonAr1", BindingKind::WholeNumberEdit, member<&ProjectInput::bracketAr1>(), 0, 0, -kNoLimit, kNoLimit, 0,
     "L_2_KonAr1", "KonAr1"},
    {"E_2_KonAr2", BindingKind::WholeNumberEdit, member<&ProjectInput::bracketAr2>(), 0, 0, -kNoLimit, kNoLimit, 0,
     "L_2_KonAr2", "KonAr2"},
    {"E_2_KonH", BindingKind::WholeNumberEdit, member<&ProjectInput::bracketH>(), 0, 0, -kNoLimit, kNoLimit, 0,
     "L_2_KonH", "KonH"},
    {"E_2_KonB", BindingKind::WholeNumberEdit, member<&ProjectInput::bracketB>(), 0, 0, -kNoLimit, kNoLimit, 0,
     "L_2_KonB", "KonB"},
    {"E_2_KonA", BindingKind::WholeNumberEdit, member<&ProjectInput::bracketA>(), 0, 0, -kNoLimit, kNoLimit, 0,
     "L_2_KonA", "KonRiAb"},
    {"E_2_KonDS", BindingKind::WholeNumberEdit, member<&ProjectInput::bracketBoltSpacing>(), 0, 0, -kNoLimit,
     kNoLimit, 0, "L_2_KonDS", "KonBoltDs"},
    {"E_2_KonAnz", BindingKind::WholeNumberEdit, member<&ProjectInput::bracketBoltCount>(), 0, 0, -kNoLimit,
     kNoLimit, 0, "L_2_KonAnz", "KonBoltAnz"},
    {"ChB_2_Kon_Dx", BindingKind::CheckBox, member<&ProjectInput::displacementRangeEnabled>(), 0, 0, -kNoLimit,
     kNoLimit, 0, "ChB_2_Kon_Dx", "KonDxEnable"},
    {"E_2_Kon_Dx", BindingKind::DecimalEdit, member<&ProjectInput::bracketOffsetDx>(), 0, 0, -kNoLimit, kNoLimit, 0,
     "ChB_2_Kon_Dx", "KonDx"},
};
// clang-format on

float channelWidth(const Document& m) {
    // The index is cast to an unsigned type, so a negative one becomes huge and fails the check in
    // at() with an exception. The unnamed namespace keeps this function apart from the one of the
    // same name in the window for variant 1.
    return m.catalog.profileTable.at(static_cast<size_t>(m.input.profileIndex))[ProfileColumn::Width];
}

} // namespace

// Apart from bracketA, the rows bind members that the window for variant 1 binds too, under the
// same keys. The two windows are therefore two views of one set of values, and a value committed
// in one is what the other shows the next time it is filled.
const BindingTable kBracketDimensions2Bindings{windows::kBracketDimensions2.name, kRows};
const BindingTable& TForm09_2_Konsolenabmessungen::bindings = kBracketDimensions2Bindings;

// The strings given to add are the names by which the binding rows and reset rows refer to the
// controls. The two group boxes have to be declared ahead of their controls in the class, because
// member order decides initialisation order and the controls take the box as their parent.
TForm09_2_Konsolenabmessungen::TForm09_2_Konsolenabmessungen(PanelContext& context)
    : ui::Form(context.ui(), windows::kBracketDimensions2.name), context_(context),
      GrB_Konsole2(add<ui::GroupBox>("GrB_Konsole2")),
      L_2_KonAr1(add<ui::Label>("L_2_KonAr1", &GrB_Konsole2)),
      E_2_KonAr1(add<ui::Edit>("E_2_KonAr1", &GrB_Konsole2)),
      L_2_KonAr2(add<ui::Label>("L_2_KonAr2", &GrB_Konsole2)),
      E_2_KonAr2(add<ui::Edit>("E_2_KonAr2", &GrB_Konsole2)),
      L_2_KonH(add<ui::Label>("L_2_KonH", &GrB_Konsole2)), E_2_KonH(add<ui::Edit>("E_2_KonH", &GrB_Konsole2)),
      L_2_KonB(add<ui::Label>("L_2_KonB", &GrB_Konsole2)), E_2_KonB(add<ui::Edit>("E_2_KonB", &GrB_Konsole2)),
      L_2_KonA(add<ui::Label>("L_2_KonA", &GrB_Konsole2)), E_2_KonA(add<ui::Edit>("E_2_KonA", &GrB_Konsole2)),
      GrB_Schrauben2(add<ui::GroupBox>("GrB_Schrauben2")),
      L_2_KonDS(add<ui::Label>("L_2_KonDS", &GrB_Schrauben2)),
      E_2_KonDS(add<ui::Edit>("E_2_KonDS", &GrB_Schrauben2)),
      L_2_KonAnz(add<ui::Label>("L_2_KonAnz", &GrB_Schrauben2)),
      E_2_KonAnz(add<ui::Edit>("E_2_KonAnz", &GrB_Schrauben2)),
      ChB_2_Kon_Dx(add<ui::CheckBox>("ChB_2_Kon_Dx", &GrB_Schrauben2)),
      Label21(add<ui::Label>("Label21", &GrB_Schrauben2)),
      E_2_Kon_Dx(add<ui::Edit>("E_2_Kon_Dx", &GrB_Schrauben2)) {
    GrB_Konsole2.setCaption(" Konsole ");
    GrB_Schrauben2.setCaption(" Schrauben ");
    // The captions give shared members another meaning in this variant: bracketAr1 and bracketAr2
    // are the overhangs above and below instead of behind and in front, and bracketH is the
    // projection instead of the height.
    L_2_KonAr1.setCaption(" \u00dcberstand Oben [mm]");
    L_2_KonAr2.setCaption(" \u00dcberstand Unten [mm]");
    L_2_KonH.setCaption(" Auskragung [mm]");
    L_2_KonB.setCaption(" Breite [mm]");
    L_2_KonA.setCaption(" Abstand Laschen [mm]");
    L_2_KonDS.setCaption(" Schraubenabstand [mm]");
    L_2_KonAnz.setCaption(" Schraubenanzahl ");
    ChB_2_Kon_Dx.setCaption(" Verschiebetoleranz Konsole [mm]");
    Label21.setCaption("\u2206x");
    // Placing comes before wiring, so no handler is attached yet while the controls are being set
    // up.
    layOut();
    wireEvents();
}

// Each row starts at the y the row before it returned. The first box is closed at the lower edge
// of its last edit, and the value closeGroup returns places the second box below it.
void TForm09_2_Konsolenabmessungen::layOut() {
    using namespace bracket_dimension_layout;
    int y = kFirstRow;
    y = placeRow(L_2_KonAr1, E_2_KonAr1, y);
    y = placeRow(L_2_KonAr2, E_2_KonAr2, y);
    y = placeRow(L_2_KonH, E_2_KonH, y);
    y = placeRow(L_2_KonB, E_2_KonB, y);
    // The result is not needed, as this is the last row of the box. If another row follows, it has
    // to be passed on, and the closeGroup call below has to name the new last edit.
    placeRow(L_2_KonA, E_2_KonA, y);
    const int next = closeGroup(GrB_Konsole2, 2, E_2_KonA.top() + E_2_KonA.height());
    y = kFirstRow;
    y = placeRow(L_2_KonDS, E_2_KonDS, y);
    y = placeRow(L_2_KonAnz, E_2_KonAnz, y);
    closeGroup(GrB_Schrauben2, next, placeSlidingTolerance(ChB_2_Kon_Dx, Label21, E_2_Kon_Dx, y));
}

void TForm09_2_Konsolenabmessungen::wireEvents() {
    // One helper gives the eight edits the same number entry, so they differ only in the handler
    // that runs. The callback holds copies of this and of the handler pointer and does not depend
    // on the helper after wireEvents returns.
    auto on = [this](ui::Edit& edit, void (TForm09_2_Konsolenabmessungen::*handler)()) {
        ui::wireNumberEdit(
            edit, [this, handler](ui::Control&) { (this->*handler)(); }, false);
    };
    on(E_2_KonAr1, &TForm09_2_Konsolenabmessungen::E_2_KonAr1Exit);
    on(E_2_KonAr2, &TForm09_2_Konsolenabmessungen::E_2_KonAr2Exit);
    on(E_2_KonH, &TForm09_2_Konsolenabmessungen::E_2_KonHExit);
    on(E_2_KonB, &TForm09_2_Konsolenabmessungen::E_2_KonBExit);
    on(E_2_KonA, &TForm09_2_Konsolenabmessungen::E_2_KonAExit);
    on(E_2_KonDS, &TForm09_2_Konsolenabmessungen::E_2_KonDSExit);
    on(E_2_KonAnz, &TForm09_2_Konsolenabmessungen::E_2_KonAnzExit);
    on(E_2_Kon_Dx, &TForm09_2_Konsolenabmessungen::E_2_Kon_DxExit);
    ChB_2_Kon_Dx.OnClick = [this](ui::Control&) { ChB_2_Kon_DxClick(); };
}

// ---- What the catalogue rules derived ---------------------------------------------------------

void TForm09_2_Konsolenabmessungen::Show(const Document& m) {
    // The hold lasts until the method ends and so covers the write below it.
    const HeldEvents held(*this);
    ShowEditNumber(E_2_Kon_Dx, m.input.bracketOffsetDx, 0);
}

// ---- Docking ----------------------------------------------------------------------------------

void TForm09_2_Konsolenabmessungen::DockIntoCategoryPanel() {
    const Document& m = context_.model();
    // Docking happens once and only for variant 2. A call under another variant leaves isDocked
    // false, so the boxes can still be docked when the variant changes.
    if (isDocked || m.input.bracketVariant != 2) return;
    GrB_Konsole2.show();
    enableAll({&L_2_KonAr1, &E_2_KonAr1, &L_2_KonAr2, &E_2_KonAr2, &L_2_KonH, &E_2_KonH, &L_2_KonB, &E_2_KonB,
               &L_2_KonA, &E_2_KonA},
              true);
    showWhole(E_2_KonAr1, m.input.bracketAr1);
    showWhole(E_2_KonAr2, m.input.bracketAr2);
    showWhole(E_2_KonH, m.input.bracketH);
    showWhole(E_2_KonB, m.input.bracketB);
    showWhole(E_2_KonA, m.input.bracketA);
    GrB_Schrauben2.show();
    enableAll({&L_2_KonDS, &E_2_KonDS, &L_2_KonAnz, &E_2_KonAnz}, true);
    showWhole(E_2_KonDS, m.input.bracketBoltSpacing);
    E_2_KonAnz.setText(std::to_string(m.input.bracketBoltCount));
    // The sliding range starts switched off, with its sign and edit disabled to match, while the
    // edit already shows the document's number. A stored flag is taken over by
    // ShowStoredDimensions.
    ChB_2_Kon_Dx.setChecked(false);
    Label21.setEnabled(false);
    Label21.setCaption("\u2206x");
    E_2_Kon_Dx.setEnabled(false);
    showWhole(E_2_Kon_Dx, m.input.bracketOffsetDx);
    PanelServices& services = context_.services();
    // The fold is opened for the move and closed after it. Because isDocked is already true at the
    // closing call, a repeated call from there would return at the guard.
    services.ExpandCategoryPanel(9);
    services.DockIntoCategoryPanel(9, GrB_Schrauben2);
    services.DockIntoCategoryPanel(9, GrB_Konsole2);
    isDocked = true;
    services.CollapseCategoryPanel(9);
}

// ---- Dimension commits ------------------------------------------------------------------------

void TForm09_2_Konsolenabmessungen::E_2_KonAr1Exit() {
    Document& m = context_.model();
    // Half the channel width is the lower limit: a channel 40 mm wide gives 20 mm. The upper bound
    // is 350 mm.
    m.input.bracketAr1 = static_cast<float>(commitDimension(
        context_, E_2_KonAr1, m.input.bracketAr1, previousBelowOrAbove(channelWidth(m) / 2), bound(350)));
    // The step is given nothing but its name, so the new overhang has to be in the document before
    // it runs. It comes ahead of the announcement, so that those who react to the changed field
    // find the dependent value already adjusted.
    context_.services().Follow(PanelStep::BracketAyFollowsPlate);
    context_.services().Changed(InputField::BracketAr1);
}

void TForm09_2_Konsolenabmessungen::E_2_KonAr2Exit() {
    Document& m = context_.model();
    // There is no lower limit for this overhang, only the upper bound of 500 mm. The same
    // follow-up step runs as for the other overhang, since both change the plate.
    m.input.bracketAr2 =
        static_cast<float>(commitDimension(context_, E_2_KonAr2, m.input.bracketAr2, noLimit(), bound(500)));
    context_.services().Follow(PanelStep::BracketAyFollowsPlate);
    context_.services().Changed(InputField::BracketAr2);
}

void TForm09_2_Konsolenabmessungen::E_2_KonHExit() {
    Document& m = context_.model();
    // The projection is limited below by the fixture's thickness, for instance 15 mm for a fixture
    // 15 mm thick, and above by 500 mm.
    m.input.bracketH = static_cast<float>(commitDimension(
        context_, E_2_KonH, m.input.bracketH, previousBelowOrAbove(m.input.fixtureThickness), bound(500)));
    // The height has a follow-up step of its own, different from the one the two overhangs use. It
    // too runs between storing the value and announcing it.
    context_.services().Follow(PanelStep::BracketAzFollowsHeight);
    context_.services().Changed(InputField::BracketH);
}

void TForm09_2_Konsolenabmessungen::E_2_KonBExit() {
    Document& m = context_.model();
    // The derived minimum spacing has to belong to the current profile and bolt size before the
    // bound below reads it; otherwise a width could be measured against the previous bolt. A
    // minimum of 60 mm gives a lower bound of 120 mm.
    SetMinimumBoltSpacing(m.derived, m.input.profileIndex,
                          m.input.boltSizePerProfile.at(static_cast<size_t>(m.input.profileIndex)));
    m.input.bracketB = static_cast<float>(commitDimension(context_, E_2_KonB, m.input.bracketB,
                                                          bound(2 * m.derived.minBoltSpacing), bound(500)));
    followWidth();
}

// Works on the width already stored in the document, whether it was typed or loaded. Bolts and
// load group are centred first and the change is announced afterwards, so a listener does not see
// the new width with the old positions.
void TForm09_2_Konsolenabmessungen::followWidth() {
    Document& m = context_.model();
    centreBoltsOnPlate(m.input);
    centreLoadGroupOnChannel(m.input);
    context_.services().Changed(InputField::BracketB);
}

void TForm09_2_Konsolenabmessungen::E_2_KonAExit() {
    Document& m = context_.model();
    // The distance is limited above by the plate width less one fixture thickness: a plate 200 mm
    // wide with a thickness of 15 mm leaves 185 mm. There is no lower limit. The width used is the
    // stored one, so it has to be committed before this edit for the limit to reflect it.
    m.input.bracketA = static_cast<float>(
        commitDimension(context_, E_2_KonA, m.input.bracketA, noLimit(),
                        previousBelowOrAbove(m.input.bracketB - m.input.fixtureThickness)));
    context_.services().Changed(InputField::BracketA);
}

void TForm09_2_Konsolenabmessungen::E_2_KonDSExit() {
    // The helper is shared with the window for variant 1 and told which edit to read. Nothing is
    // announced in this handler.
    commitBoltSpacing(context_, E_2_KonDS);
}

void TForm09_2_Konsolenabmessungen::E_2_KonAnzExit() {
    commitBoltCount(context_, E_2_KonAnz);
}

void TForm09_2_Konsolenabmessungen::E_2_Kon_DxExit() {
    // The commit comes first and the announcement second, as for the other dimensions. The default
    // last argument applies because this range comes from the user.
    commitSlidingTolerance(context_, E_2_Kon_Dx);
    context_.services().Changed(InputField::BracketSlidingTolerance);
}

void TForm09_2_Konsolenabmessungen::ChB_2_Kon_DxClick() {
    Document& m = context_.model();
    const bool on = ChB_2_Kon_Dx.checked();
    // Storing the flag comes before placing the loads, which works on the document and does not
    // see the box. ShowStoredDimensions relies on the values 1 and 0 written here when it compares
    // the flag with 1.
    m.input.displacementRangeEnabled = on ? 1 : 0;
    enableAll({&Label21, &E_2_Kon_Dx}, on);
    placeRegularBoltLoads(m, context_.services());
    context_.services().Follow(PanelStep::DisplacementShown);
    context_.services().Changed(InputField::BracketSlidingToleranceGiven);
}

const std::vector<ControlResetRow>& TForm09_2_Konsolenabmessungen::ResetRows() {
    using Op = ControlResetRow::Op;
    // The rows run from top to bottom. They begin by making both group boxes visible, which the
    // list for variant 1 does not do, and they name the sign label separately. The list is created
    // once and keeps no document: the lambdas read the one they are given.
    static const std::vector<ControlResetRow> rows = {
        {"GrB_Konsole2", Op::Visible, 1},
        {"GrB_Schrauben2", Op::Visible, 1},
        {"E_2_KonAr1", Op::Enabled, 1},
        {"E_2_KonAr1", Op::Number, 0,
         [](const Document& m) { return static_cast<float>(m.input.bracketAr1); }},
        {"E_2_KonAr2", Op::Enabled, 1},
        {"E_2_KonAr2", Op::Number, 0,
         [](const Document& m) { return static_cast<float>(m.input.bracketAr2); }},
        {"E_2_KonH", Op::Enabled, 1},
        {"E_2_KonH", Op::Number, 0, [](const Document& m) { return static_cast<float>(m.input.bracketH); }},
        {"E_2_KonB", Op::Enabled, 1},
        {"E_2_KonB", Op::Number, 0, [](const Document& m) { return static_cast<float>(m.input.bracketB); }},
        {"E_2_KonA", Op::Enabled, 1},
        {"E_2_KonA", Op::Number, 0, [](const Document& m) { return static_cast<float>(m.input.bracketA); }},
        {"E_2_KonDS", Op::Enabled, 1},
        {"E_2_KonDS", Op::Number, 0,
         [](const Document& m) { return static_cast<float>(m.input.bracketBoltSpacing); }},
        {"E_2_KonAnz", Op::Enabled, 1},
        {"E_2_KonAnz", Op::WholeNumber, 0,
         [](const Document& m) { return static_cast<float>(float(m.input.bracketBoltCount)); }},
        {"ChB_2_Kon_Dx", Op::Checked, 0},
        {"Label21", Op::Enabled, 0},
        {"E_2_Kon_Dx", Op::Enabled, 0},
        {"E_2_Kon_Dx", Op::Number, 0,
         [](const Document& m) { return static_cast<float>(m.input.bracketOffsetDx); }},
    };
    return rows;
}

void TForm09_2_Konsolenabmessungen::ResetControls(const Document& m) {
    // The text labels are covered by labelsFollowEdits, so a new edit needs its rows in the list
    // but none for its label.
    ApplyControlResetRows(*this, ResetRows(), m, ControlResetOptions{.labelsFollowEdits = true});
}

void TForm09_2_Konsolenabmessungen::ShowStoredDimensions(const Document& m) {
    // the range as stored: what the sliding-range click writes back into the document is not shown
    const std::string dxText = wholeText(m.input.bracketOffsetDx);
    // Read before the box is overwritten below, since the click handler is to run only when the
    // state really changes. From cleared to a stored 1 it runs; from ticked to a stored 1 it does
    // not.
    const bool dxWas = ChB_2_Kon_Dx.checked();
    const bool dx = m.input.displacementRangeEnabled == 1;
    {
        // The hold covers this block alone and ends before the click handler is called, so that
        // handler works under normal conditions.
        const HeldEvents held(*this);
        E_2_KonAr1.setText(wholeText(m.input.bracketAr1));
        E_2_KonAr2.setText(wholeText(m.input.bracketAr2));
        E_2_KonH.setText(wholeText(m.input.bracketH));
        E_2_KonB.setText(wholeText(m.input.bracketB));
        E_2_KonA.setText(wholeText(m.input.bracketA));
        E_2_KonDS.setText(wholeText(m.input.bracketBoltSpacing));
        E_2_KonAnz.setText(std::to_string(m.input.bracketBoltCount));
        ChB_2_Kon_Dx.setChecked(dx);
        enableAll({&Label21, &E_2_Kon_Dx}, dx);
    }
    // Setting the box under the hold does not replace the click, so its steps are run here: the
    // flag is written, the loads are placed and the change is announced.
    if (dx != dxWas) ChB_2_Kon_DxClick();
    {
        // Puts back the text saved at the start, because the click may have altered the range and
        // the commit below is handed this edit.
        const HeldEvents held(*this);
        E_2_Kon_Dx.setText(dxText);
    }
    // the exit's steps without its box: the range the position stored is no range the user typed
    commitSlidingTolerance(context_, E_2_Kon_Dx, false);
    context_.services().Changed(InputField::BracketSlidingTolerance);
    // the width as stored, with what follows it; a width the bolts in use no longer fit stays, and
    // the input checks tell it
    Document& doc = context_.model();
    // The width itself is left as stored and not read back from the edit: 200.4 mm appears as a
    // whole number but stays 200.4 in the document. The derived spacing is renewed, and
    // followWidth centres the bolts and loads without applying the limits of E_2_KonBExit.
    SetMinimumBoltSpacing(doc.derived, doc.input.profileIndex,
                          doc.input.boltSizePerProfile.at(static_cast<size_t>(doc.input.profileIndex)));
    followWidth();
}

void TForm09_2_Konsolenabmessungen::ShowNoSlidingRange() {
    // Works on the context's document directly. The box and its controls are cleared under the
    // hold, so the flag has to be written separately below, and it has to be written before the
    // follow-up step that shows the displacement.
    Document& m = context_.model();
    {
        const HeldEvents held(*this);
        ChB_2_Kon_Dx.setChecked(false);
        enableAll({&Label21, &E_2_Kon_Dx}, false);
    }
    m.input.displacementRangeEnabled = 0;
    context_.services().Follow(PanelStep::DisplacementShown);
}

void TForm09_2_Konsolenabmessungen::ShowDimensionGroups(bool shown) {
    // Changes visibility alone. The boxes stay docked and keep their contents, so showing them
    // again needs no new docking.
    GrB_Konsole2.setVisible(shown);
    GrB_Schrauben2.setVisible(shown);
}

// ---- The inputs the 3D view shows ---------------------------------------------------------------

bool TForm09_2_Konsolenabmessungen::FocusInput(SceneInput input) {
    // Besides the dimensions shared with variant 1 the list holds the distance between the lugs,
    // which has an edit in this window only. The bolt count and the sliding tolerance have no
    // entry.
    return FocusSceneInput(input, {
                                      {SceneInput::BracketWidth, &E_2_KonB},
                                      {SceneInput::BracketHeight, &E_2_KonH},
                                      {SceneInput::BracketAr1, &E_2_KonAr1},
                                      {SceneInput::BracketAr2, &E_2_KonAr2},
                                      {SceneInput::BracketA, &E_2_KonA},
                                      {SceneInput::BracketBoltSpacing, &E_2_KonDS},
                                  });
}

// ---- Labels of the views ----------------------------------------------------------------------

bool TForm09_2_Konsolenabmessungen::OpenLabelInput(InputField input) {
    // The middle entry is nullptr throughout, because none of these edits depends on a check box.
    // The sliding tolerance, which does depend on one, is not in the list and so cannot be opened
    // from a label here.
    return OpenLabelInputOf(input, {
                                       {InputField::BracketH, nullptr, &E_2_KonH},
                                       {InputField::BracketAr1, nullptr, &E_2_KonAr1},
                                       {InputField::BracketAr2, nullptr, &E_2_KonAr2},
                                       {InputField::BracketBoltSpacing, nullptr, &E_2_KonDS},
                                       {InputField::BracketBoltCount, nullptr, &E_2_KonAnz},
                                       {InputField::BracketB, nullptr, &E_2_KonB},
                                       {InputField::BracketA, nullptr, &E_2_KonA},
                                   });
}
