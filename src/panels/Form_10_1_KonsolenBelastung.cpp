/*
 * Builds the load window for bracket variant 1 and links each of its inputs to a member of the
 * project input. A binding table names control, member, limits and language text; the constructor
 * creates controls under the same names, lays them out and wires the exits of the number edits.
 * Leaving an edit passes its control name to the base panel's commit, together with a plate
 * dimension as limit for the two distances. In the other direction the reset rows write document
 * values back into the controls. Since controls are found by name, the strings in the table,
 * constructor, exits and reset rows must agree.
 */
#include "panels/Form_10_1_KonsolenBelastung.h"

#include "model/Document.h"
#include "model/WindowNames.h"
#include "panels/PanelContext.h"
#include "platform/ui/NumberEntry.h"

namespace {
// clang-format off
constexpr ControlBinding kRows[] = {
    {"E_KonAx", BindingKind::WholeNumberEdit, member<&ProjectInput::bracketAx>(), 0, 0, kRuleLimits, kRuleLimits, 0,
     "L_KonAx", "KonAx", 6, InputField::BracketLoadAx},
    {"E_KonAz", BindingKind::WholeNumberEdit, member<&ProjectInput::bracketAz>(), 0, 0, kRuleLimits, kRuleLimits, 0,
     "L_KonAz", "KonAz", 6, InputField::BracketLoadAz},
    {"E_KonNd", BindingKind::DecimalEdit, member<&ProjectInput::bracketNd>(), 0, 2, -kNoLimit, 1000, 0,
     "L_KonNd", "KonNd", 6, InputField::BracketNd},
    {"E_KonVyd", BindingKind::DecimalEdit, member<&ProjectInput::bracketVyd>(), 0, 2, -kNoLimit, 1000, 0,
     "L_KonVyd", "KonVyd", 6, InputField::BracketVyd},
    {"E_KonVxd", BindingKind::DecimalEdit, member<&ProjectInput::bracketVxd>(), 0, 2, -kNoLimit, 1000, 0,
     "L_KonVxd", "KonVxd", 6, InputField::BracketVxd},
    {"ChB_Brandbelastung", BindingKind::CheckBox, member<&ProjectInput::fireDesignEnabled>(), 0, 0, -kNoLimit,
     kNoLimit, 0, "ChB_Brandbelastung", "BrandbelastungEnable"},
    {"CB_Feuerwiderst", BindingKind::ComboItem, member<&ProjectInput::fireResistanceClass>(), 0, 0, -kNoLimit,
     kNoLimit, 1, "L_Feuerwiderst", "Feuerwiderst"},
    {"CB_Beflammungs", BindingKind::ComboItem, member<&ProjectInput::flameDirection>(), 0, 0, -kNoLimit,
     kNoLimit, 1, "L_Beflammungs", "Beflammungs"},
};
// clang-format on
} // namespace

// The rows are constants with static storage, so they outlive this table and every window that
// uses it.
const BindingTable kBracketLoads1Bindings{windows::kBracketLoads1.name, kRows};
const BindingTable& TForm10_1_KonsolenBelastung::bindings = kBracketLoads1Bindings;

// The base is constructed before any control exists, so it is given just the names, the variant
// number and the table. The references then bind in the order the header declares them, not the
// order written here. The group box must stay declared first, because every other control takes
// its address as parent.
TForm10_1_KonsolenBelastung::TForm10_1_KonsolenBelastung(PanelContext& context)
    : BracketLoadPanel(context, windows::kBracketLoads1.name, 1, bindings),
      GrB_KonsoleBelastung1(add<ui::GroupBox>("GrB_KonsoleBelastung1")),
      L_KonAx(add<ui::Label>("L_KonAx", &GrB_KonsoleBelastung1)),
      L_SymAx(add<ui::Label>("L_SymAx", &GrB_KonsoleBelastung1)),
      L_SymAxIndex(add<ui::Label>("L_SymAxIndex", &GrB_KonsoleBelastung1)),
      E_KonAx(add<ui::Edit>("E_KonAx", &GrB_KonsoleBelastung1)),
      L_KonAz(add<ui::Label>("L_KonAz", &GrB_KonsoleBelastung1)),
      L_SymAz(add<ui::Label>("L_SymAz", &GrB_KonsoleBelastung1)),
      L_SymAzIndex(add<ui::Label>("L_SymAzIndex", &GrB_KonsoleBelastung1)),
      E_KonAz(add<ui::Edit>("E_KonAz", &GrB_KonsoleBelastung1)),
      L_KonNd(add<ui::Label>("L_KonNd", &GrB_KonsoleBelastung1)),
      L_SymNd(add<ui::Label>("L_SymNd", &GrB_KonsoleBelastung1)),
      L_SymNdIndex(add<ui::Label>("L_SymNdIndex", &GrB_KonsoleBelastung1)),
      E_KonNd(add<ui::Edit>("E_KonNd", &GrB_KonsoleBelastung1)),
      L_KonVyd(add<ui::Label>("L_KonVyd", &GrB_KonsoleBelastung1)),
      L_SymVyd(add<ui::Label>("L_SymVyd", &GrB_KonsoleBelastung1)),
      L_SymVydIndex(add<ui::Label>("L_SymVydIndex", &GrB_KonsoleBelastung1)),
      E_KonVyd(add<ui::Edit>("E_KonVyd", &GrB_KonsoleBelastung1)),
      L_KonVxd(add<ui::Label>("L_KonVxd", &GrB_KonsoleBelastung1)),
      L_SymVxd(add<ui::Label>("L_SymVxd", &GrB_KonsoleBelastung1)),
      L_SymVxdIndex(add<ui::Label>("L_SymVxdIndex", &GrB_KonsoleBelastung1)),
      E_KonVxd(add<ui::Edit>("E_KonVxd", &GrB_KonsoleBelastung1)),
      Image_KonLasten(add<ui::Image>("Image_KonLasten", &GrB_KonsoleBelastung1)),
      ChB_Brandbelastung(add<ui::CheckBox>("ChB_Brandbelastung", &GrB_KonsoleBelastung1)),
      L_Feuerwiderst(add<ui::Label>("L_Feuerwiderst", &GrB_KonsoleBelastung1)),
      CB_Feuerwiderst(add<ui::ComboBox>("CB_Feuerwiderst", &GrB_KonsoleBelastung1)),
      L_Beflammungs(add<ui::Label>("L_Beflammungs", &GrB_KonsoleBelastung1)),
      CB_Beflammungs(add<ui::ComboBox>("CB_Beflammungs", &GrB_KonsoleBelastung1)) {
    const BracketFireControls fire{ChB_Brandbelastung, L_Feuerwiderst, CB_Feuerwiderst, L_Beflammungs,
                                   CB_Beflammungs};
    // The order here is the order on the panel: distances at 0 and 1, forces at 2 to 4. The
    // picture's position below counts on it. The array behind the list lives until the constructor
    // ends, which covers both calls that take it.
    const std::initializer_list<BracketLoadRow> rows = {{&L_KonAx, &L_SymAx, &L_SymAxIndex, &E_KonAx},
                                                        {&L_KonAz, &L_SymAz, &L_SymAzIndex, &E_KonAz},
                                                        {&L_KonNd, &L_SymNd, &L_SymNdIndex, &E_KonNd},
                                                        {&L_KonVyd, &L_SymVyd, &L_SymVydIndex, &E_KonVyd},
                                                        {&L_KonVxd, &L_SymVxd, &L_SymVxdIndex, &E_KonVxd}};
    // narrower edits leave room for the picture beside the three forces
    const int height = layOutBracketLoads(rows, fire, 210, 60);
    GrB_KonsoleBelastung1.setBounds(0, 0, 340, height);
    // Spans the three force rows: from the top of row 2 to the top of row 5, the place just after
    // the last row. Its right edge is 276 + 56 = 332, which leaves 8 to the group box's width of
    // 340.
    Image_KonLasten.setBounds(276, bracketLoadRowTop(2) - 2, 56, bracketLoadRowTop(5) - bracketLoadRowTop(2));
    Image_KonLasten.setPicture("10_V1_lasten_QOR");
    Image_KonLasten.setStretch(true);
    // Letter and index are separate labels, paired with the next table by position: entry 3 puts
    // "V" into L_SymVyd and "yd" into L_SymVydIndex. A new load needs an entry at the same place
    // in both tables and a higher loop count.
    const char* symbols[][2] = {{"a", "x"}, {"a", "z"}, {"N", "d"}, {"V", "yd"}, {"V", "xd"}};
    ui::Label* labels[][2] = {{&L_SymAx, &L_SymAxIndex},
                              {&L_SymAz, &L_SymAzIndex},
                              {&L_SymNd, &L_SymNdIndex},
                              {&L_SymVyd, &L_SymVydIndex},
                              {&L_SymVxd, &L_SymVxdIndex}};
    for (int i = 0; i < 5; ++i) {
        labels[i][0]->setCaption(symbols[i][0]);
        labels[i][1]->setCaption(symbols[i][1]);
    }
    setUp(GrB_KonsoleBelastung1, fire, rows);
    // The last argument follows the kind of the bound row: false for the two whole-number
    // distances, true for the three decimal forces. The handlers capture this, so the window has
    // to stay at its address as long as its edits can fire.
    ui::wireNumberEdit(
        E_KonAx, [this](ui::Control&) { E_KonAxExit(); }, false);
    ui::wireNumberEdit(
        E_KonAz, [this](ui::Control&) { E_KonAzExit(); }, false);
    ui::wireNumberEdit(
        E_KonNd, [this](ui::Control&) { E_KonNdExit(); }, true);
    ui::wireNumberEdit(
        E_KonVyd, [this](ui::Control&) { E_KonVydExit(); }, true);
    ui::wireNumberEdit(
        E_KonVxd, [this](ui::Control&) { E_KonVxdExit(); }, true);
}

// The limit is read from the document at each exit, so a plate width changed since the last entry
// already counts: with bracketB at 200 the limit handed over is 200.
void TForm10_1_KonsolenBelastung::E_KonAxExit() {
    commitDistance("E_KonAx", context().model().input.bracketB);
}
// Measured against the height instead of the width, since a_z runs along the plate's other
// dimension.
void TForm10_1_KonsolenBelastung::E_KonAzExit() {
    commitDistance("E_KonAz", context().model().input.bracketH);
}
// Forces don't depend on the plate, so no limit is passed; the upper bound of 1000 and the two
// decimals stand in the control's row of the binding table.
void TForm10_1_KonsolenBelastung::E_KonNdExit() {
    commitForce("E_KonNd");
}
void TForm10_1_KonsolenBelastung::E_KonVydExit() {
    commitForce("E_KonVyd");
}
void TForm10_1_KonsolenBelastung::E_KonVxdExit() {
    commitForce("E_KonVxd");
}

const std::vector<ControlResetRow>& TForm10_1_KonsolenBelastung::ResetRows() {
    using Op = ControlResetRow::Op;
    // Built on the first call and kept, so callers may hold on to the reference. The edits'
    // numbers are fetched from the document when the rows are applied, with 0 decimals for
    // distances and 2 for forces as in the binding table. The fire rows are fixed instead: box
    // cleared, and both lists disabled and put on their first item, which matches a cleared box.
    static const std::vector<ControlResetRow> rows = {
        {"E_KonAx", Op::Enabled, 1},
        {"E_KonAx", Op::Number, 0, [](const Document& m) { return static_cast<float>(m.input.bracketAx); }},
        {"E_KonAz", Op::Enabled, 1},
        {"E_KonAz", Op::Number, 0, [](const Document& m) { return static_cast<float>(m.input.bracketAz); }},
        {"E_KonNd", Op::Enabled, 1},
        {"E_KonNd", Op::Number, 2, [](const Document& m) { return static_cast<float>(m.input.bracketNd); }},
        {"E_KonVyd", Op::Enabled, 1},
        {"E_KonVyd", Op::Number, 2, [](const Document& m) { return static_cast<float>(m.input.bracketVyd); }},
        {"E_KonVxd", Op::Enabled, 1},
        {"E_KonVxd", Op::Number, 2, [](const Document& m) { return static_cast<float>(m.input.bracketVxd); }},
        {"ChB_Brandbelastung", Op::Checked, 0},
        {"CB_Feuerwiderst", Op::Enabled, 0},
        {"CB_Feuerwiderst", Op::Item, 0},
        {"CB_Beflammungs", Op::Enabled, 0},
        {"CB_Beflammungs", Op::Item, 0},
    };
    return rows;
}

void TForm10_1_KonsolenBelastung::ResetControls(const Document& m) {
    // The values come from the document handed in, not from context().model(), so the caller
    // decides which state is shown.
    ApplyControlResetRows(*this, ResetRows(), m, heldResetOptions());
}

// ---- The inputs the 3D view shows ---------------------------------------------------------------

bool TForm10_1_KonsolenBelastung::FocusInput(SceneInput input) {
    // LoadAy has no entry because this bracket's horizontal distance is a_x; asking for it yields
    // false.
    return FocusSceneInput(input, {
                                      {SceneInput::LoadAx, &E_KonAx},
                                      {SceneInput::LoadAz, &E_KonAz},
                                      {SceneInput::LoadNd, &E_KonNd},
                                      {SceneInput::LoadVxd, &E_KonVxd},
                                      {SceneInput::LoadVyd, &E_KonVyd},
                                  });
}

// ---- Labels of the views ----------------------------------------------------------------------

bool TForm10_1_KonsolenBelastung::OpenLabelInput(InputField input) {
    // The middle entry is the box to tick first. It is nullptr throughout because no check box
    // governs these five edits. The fire controls have no entry, just as their binding rows name
    // no input field.
    return OpenLabelInputOf(input, {
                                       {InputField::BracketVyd, nullptr, &E_KonVyd},
                                       {InputField::BracketVxd, nullptr, &E_KonVxd},
                                       {InputField::BracketNd, nullptr, &E_KonNd},
                                       {InputField::BracketLoadAx, nullptr, &E_KonAx},
                                       {InputField::BracketLoadAz, nullptr, &E_KonAz},
                                   });
}
