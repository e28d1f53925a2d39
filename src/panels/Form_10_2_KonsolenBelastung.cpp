/*
 * Builds the load window for bracket variant 2, whose horizontal load distance is a_y, and keeps
 * both distances within the plate. Typed values go from an edit's exit to the base panel's commit,
 * with the limit computed from the document at that moment. When the plate itself changes, the two
 * Follow methods apply the same limits to the distances already entered and write the result
 * straight into the document. Apart from a_y, the inputs are bound to the same project members as
 * in the variant 1 window, so both windows show and change the same values.
 */
#include "panels/Form_10_2_KonsolenBelastung.h"

#include <utility>

#include "model/Document.h"
#include "model/WindowNames.h"
#include "panels/BracketDimensionCommit.h"
#include "panels/PanelContext.h"
#include "platform/ui/NumberEntry.h"

namespace {
// clang-format off
constexpr ControlBinding kRows[] = {
    {"E_2_KonAy", BindingKind::WholeNumberEdit, member<&ProjectInput::bracketAy>(), 0, 0, kRuleLimits, kRuleLimits, 0,
     "L_2_KonAy", "KonAy", 6, InputField::BracketLoadAy},
    {"E_2_KonAz", BindingKind::WholeNumberEdit, member<&ProjectInput::bracketAz>(), 0, 0, kRuleLimits, kRuleLimits, 0,
     "L_2_KonAz", "KonAz", 6, InputField::BracketLoadAz},
    {"E_2_KonNd", BindingKind::DecimalEdit, member<&ProjectInput::bracketNd>(), 0, 2, -kNoLimit, 1000, 0,
     "L_2_KonNd", "KonNd", 6, InputField::BracketNd},
    {"E_2_KonVyd", BindingKind::DecimalEdit, member<&ProjectInput::bracketVyd>(), 0, 2, -kNoLimit, 1000, 0,
     "L_2_KonVyd", "KonVyd", 6, InputField::BracketVyd},
    {"E_2_KonVxd", BindingKind::DecimalEdit, member<&ProjectInput::bracketVxd>(), 0, 2, -kNoLimit, 1000, 0,
     "L_2_KonVxd", "KonVxd", 6, InputField::BracketVxd},
    {"ChB_2_Brandbelastung", BindingKind::CheckBox, member<&ProjectInput::fireDesignEnabled>(), 0, 0, -kNoLimit,
     kNoLimit, 0, "ChB_2_Brandbelastung", "BrandbelastungEnable"},
    {"CB_2_Feuerwiderst", BindingKind::ComboItem, member<&ProjectInput::fireResistanceClass>(), 0, 0, -kNoLimit,
     kNoLimit, 1, "L_2_Feuerwiderst", "Feuerwiderst"},
    {"CB_2_Beflammungs", BindingKind::ComboItem, member<&ProjectInput::flameDirection>(), 0, 0, -kNoLimit,
     kNoLimit, 1, "L_2_Beflammungs", "Beflammungs"},
};
// clang-format on

// The edit brought down to `at` when `lower` holds, then read into the member in either case.
void followLoadDistance(ui::Edit& e, bool lower, float at, float& member) {
    // The text is replaced before it is read, so the edit and the member end up with the same
    // lowered value. When nothing has to be lowered, the edit's present text is still taken over,
    // even if it differs from the member.
    if (lower) bracket_panel::showWhole(e, at);
    try {
        // The conversion accepts whole numbers, so the member holds one afterwards although its
        // type is float. If it throws, the assignment doesn't happen and the member keeps its
        // former value.
        member = static_cast<float>(ui::textToInt(e.text()));
    } catch (const ui::ConversionError&) {
        // Unreadable text, such as an empty edit, is replaced by the value the document still
        // holds, so the two agree again.
        bracket_panel::showWhole(e, member);
    }
}
} // namespace

// Control names carry a 2 here while the project file columns, such as KonNd, are the same as in
// variant 1; the names must match those the constructor gives its controls.
const BindingTable kBracketLoads2Bindings{windows::kBracketLoads2.name, kRows};
const BindingTable& TForm10_2_KonsolenBelastung::bindings = kBracketLoads2Bindings;

// As the members are references bound in the header's order of declaration, the group box has to
// come before the controls that take it as parent.
TForm10_2_KonsolenBelastung::TForm10_2_KonsolenBelastung(PanelContext& context)
    : BracketLoadPanel(context, windows::kBracketLoads2.name, 2, bindings),
      GrB_KonsoleBelastung2(add<ui::GroupBox>("GrB_KonsoleBelastung2")),
      L_2_KonAy(add<ui::Label>("L_2_KonAy", &GrB_KonsoleBelastung2)),
      L_2_SymAy(add<ui::Label>("L_2_SymAy", &GrB_KonsoleBelastung2)),
      L_2_SymAyIndex(add<ui::Label>("L_2_SymAyIndex", &GrB_KonsoleBelastung2)),
      E_2_KonAy(add<ui::Edit>("E_2_KonAy", &GrB_KonsoleBelastung2)),
      L_2_KonAz(add<ui::Label>("L_2_KonAz", &GrB_KonsoleBelastung2)),
      L_2_SymAz(add<ui::Label>("L_2_SymAz", &GrB_KonsoleBelastung2)),
      L_2_SymAzIndex(add<ui::Label>("L_2_SymAzIndex", &GrB_KonsoleBelastung2)),
      E_2_KonAz(add<ui::Edit>("E_2_KonAz", &GrB_KonsoleBelastung2)),
      L_2_KonNd(add<ui::Label>("L_2_KonNd", &GrB_KonsoleBelastung2)),
      L_2_SymNd(add<ui::Label>("L_2_SymNd", &GrB_KonsoleBelastung2)),
      L_2_SymNdIndex(add<ui::Label>("L_2_SymNdIndex", &GrB_KonsoleBelastung2)),
      E_2_KonNd(add<ui::Edit>("E_2_KonNd", &GrB_KonsoleBelastung2)),
      L_2_KonVyd(add<ui::Label>("L_2_KonVyd", &GrB_KonsoleBelastung2)),
      L_2_SymVyd(add<ui::Label>("L_2_SymVyd", &GrB_KonsoleBelastung2)),
      L_2_SymVydIndex(add<ui::Label>("L_2_SymVydIndex", &GrB_KonsoleBelastung2)),
      E_2_KonVyd(add<ui::Edit>("E_2_KonVyd", &GrB_KonsoleBelastung2)),
      L_2_KonVxd(add<ui::Label>("L_2_KonVxd", &GrB_KonsoleBelastung2)),
      L_2_SymVxd(add<ui::Label>("L_2_SymVxd", &GrB_KonsoleBelastung2)),
      L_2_SymVxdIndex(add<ui::Label>("L_2_SymVxdIndex", &GrB_KonsoleBelastung2)),
      E_2_KonVxd(add<ui::Edit>("E_2_KonVxd", &GrB_KonsoleBelastung2)),
      ChB_2_Brandbelastung(add<ui::CheckBox>("ChB_2_Brandbelastung", &GrB_KonsoleBelastung2)),
      L_2_Feuerwiderst(add<ui::Label>("L_2_Feuerwiderst", &GrB_KonsoleBelastung2)),
      CB_2_Feuerwiderst(add<ui::ComboBox>("CB_2_Feuerwiderst", &GrB_KonsoleBelastung2)),
      L_2_Beflammungs(add<ui::Label>("L_2_Beflammungs", &GrB_KonsoleBelastung2)),
      CB_2_Beflammungs(add<ui::ComboBox>("CB_2_Beflammungs", &GrB_KonsoleBelastung2)) {
    const BracketFireControls fire{ChB_2_Brandbelastung, L_2_Feuerwiderst, CB_2_Feuerwiderst, L_2_Beflammungs,
                                   CB_2_Beflammungs};
    // Determines the order of the rows on the panel, with a_y and a_z above the three forces. The
    // same list serves the layout and setUp, so a load added here reaches both.
    const std::initializer_list<BracketLoadRow> rows = {
        {&L_2_KonAy, &L_2_SymAy, &L_2_SymAyIndex, &E_2_KonAy},
        {&L_2_KonAz, &L_2_SymAz, &L_2_SymAzIndex, &E_2_KonAz},
        {&L_2_KonNd, &L_2_SymNd, &L_2_SymNdIndex, &E_2_KonNd},
        {&L_2_KonVyd, &L_2_SymVyd, &L_2_SymVydIndex, &E_2_KonVyd},
        {&L_2_KonVxd, &L_2_SymVxd, &L_2_SymVxdIndex, &E_2_KonVxd}};
    // The layout runs first, as an argument, and returns the height its rows need; the box
    // therefore grows with the rows. No picture stands beside the forces, so the default column
    // positions are kept.
    GrB_KonsoleBelastung2.setBounds(0, 0, 340, layOutBracketLoads(rows, fire));
    // Each label stands next to its text, so the order is free and the loop needs no count.
    const std::pair<ui::Label*, const char*> symbols[] = {
        {&L_2_SymAy, "a"},  {&L_2_SymAyIndex, "y"},  {&L_2_SymAz, "a"},  {&L_2_SymAzIndex, "z"},
        {&L_2_SymNd, "N"},  {&L_2_SymNdIndex, "d"},  {&L_2_SymVyd, "V"}, {&L_2_SymVydIndex, "yd"},
        {&L_2_SymVxd, "V"}, {&L_2_SymVxdIndex, "xd"}};
    for (const auto& [label, text] : symbols)
        label->setCaption(text);
    setUp(GrB_KonsoleBelastung2, fire, rows);
    // Distances are wired as whole numbers (false), forces as decimals (true), in line with their
    // kinds in the binding table.
    ui::wireNumberEdit(
        E_2_KonAy, [this](ui::Control&) { E_2_KonAyExit(); }, false);
    ui::wireNumberEdit(
        E_2_KonAz, [this](ui::Control&) { E_2_KonAzExit(); }, false);
    ui::wireNumberEdit(
        E_2_KonNd, [this](ui::Control&) { E_2_KonNdExit(); }, true);
    ui::wireNumberEdit(
        E_2_KonVyd, [this](ui::Control&) { E_2_KonVydExit(); }, true);
    ui::wireNumberEdit(
        E_2_KonVxd, [this](ui::Control&) { E_2_KonVxdExit(); }, true);
}

// Keeps a_y within the plate's depth, the sum of both projections, after that has changed. With
// projections of 150 and 100 the limit is 250: a stored a_y of 300 becomes 250 in edit and
// document, while 250 or less isn't lowered. The comparison uses the document's a_y, not the text
// in the edit.
void TForm10_2_KonsolenBelastung::FollowPlateWidth() {
    Document& m = context().model();
    const float sum = m.input.bracketAr1 + m.input.bracketAr2;
    followLoadDistance(E_2_KonAy, sum < m.input.bracketAy, sum, m.input.bracketAy);
}

// The same for a_z against the plate height: with a_z at 180 and the height reduced to 150, a_z
// becomes 150. Raising the height again doesn't bring the 180 back, because the member has been
// overwritten.
void TForm10_2_KonsolenBelastung::FollowHeight() {
    Document& m = context().model();
    followLoadDistance(E_2_KonAz, m.input.bracketAz > m.input.bracketH, m.input.bracketH, m.input.bracketAz);
}

// Uses the same sum as FollowPlateWidth, so a typed distance and one that follows the plate meet
// the same limit. Change both together.
void TForm10_2_KonsolenBelastung::E_2_KonAyExit() {
    const Document& m = context().model();
    commitDistance("E_2_KonAy", m.input.bracketAr1 + m.input.bracketAr2);
}

// The counterpart of FollowHeight for typed values; both take bracketH as the limit.
void TForm10_2_KonsolenBelastung::E_2_KonAzExit() {
    const Document& m = context().model();
    commitDistance("E_2_KonAz", m.input.bracketH);
}

// The three forces need no Follow method, since their limit is a constant in the binding table and
// doesn't move with the plate.
void TForm10_2_KonsolenBelastung::E_2_KonNdExit() {
    commitForce("E_2_KonNd");
}

void TForm10_2_KonsolenBelastung::E_2_KonVydExit() {
    commitForce("E_2_KonVyd");
}

void TForm10_2_KonsolenBelastung::E_2_KonVxdExit() {
    commitForce("E_2_KonVxd");
}

const std::vector<ControlResetRow>& TForm10_2_KonsolenBelastung::ResetRows() {
    using Op = ControlResetRow::Op;
    // Unlike in variant 1, the first row also makes the group box visible. Each edit is then
    // enabled and given its number from the document at the time of the reset, while the fire box
    // and its two lists get fixed values: cleared, disabled, first item. The names are looked up
    // in this window, so renaming a control means renaming it here too.
    static const std::vector<ControlResetRow> rows = {
        {"GrB_KonsoleBelastung2", Op::Visible, 1},
        {"E_2_KonAy", Op::Enabled, 1},
        {"E_2_KonAy", Op::Number, 0, [](const Document& m) { return static_cast<float>(m.input.bracketAy); }},
        {"E_2_KonAz", Op::Enabled, 1},
        {"E_2_KonAz", Op::Number, 0, [](const Document& m) { return static_cast<float>(m.input.bracketAz); }},
        {"E_2_KonNd", Op::Enabled, 1},
        {"E_2_KonNd", Op::Number, 2, [](const Document& m) { return static_cast<float>(m.input.bracketNd); }},
        {"E_2_KonVyd", Op::Enabled, 1},
        {"E_2_KonVyd", Op::Number, 2,
         [](const Document& m) { return static_cast<float>(m.input.bracketVyd); }},
        {"E_2_KonVxd", Op::Enabled, 1},
        {"E_2_KonVxd", Op::Number, 2,
         [](const Document& m) { return static_cast<float>(m.input.bracketVxd); }},
        {"ChB_2_Brandbelastung", Op::Checked, 0},
        {"CB_2_Feuerwiderst", Op::Enabled, 0},
        {"CB_2_Feuerwiderst", Op::Item, 0},
        {"CB_2_Beflammungs", Op::Enabled, 0},
        {"CB_2_Beflammungs", Op::Item, 0},
    };
    return rows;
}

void TForm10_2_KonsolenBelastung::ResetControls(const Document& m) {
    // The document is const here: the reset reads it to fill the controls and can't change it
    // through this reference.
    ApplyControlResetRows(*this, ResetRows(), m, heldResetOptions());
}

// ---- The inputs the 3D view shows ---------------------------------------------------------------

bool TForm10_2_KonsolenBelastung::FocusInput(SceneInput input) {
    // Takes LoadAy where variant 1 takes LoadAx; an input without an entry, LoadAx included, gives
    // false.
    return FocusSceneInput(input, {
                                      {SceneInput::LoadAy, &E_2_KonAy},
                                      {SceneInput::LoadAz, &E_2_KonAz},
                                      {SceneInput::LoadNd, &E_2_KonNd},
                                      {SceneInput::LoadVxd, &E_2_KonVxd},
                                      {SceneInput::LoadVyd, &E_2_KonVyd},
                                  });
}

// ---- Labels of the views ----------------------------------------------------------------------

bool TForm10_2_KonsolenBelastung::OpenLabelInput(InputField input) {
    // No box has to be ticked before any of these edits can be used, hence nullptr in each entry.
    // A label for an input outside the list is answered with false.
    return OpenLabelInputOf(input, {
                                       {InputField::BracketVyd, nullptr, &E_2_KonVyd},
                                       {InputField::BracketVxd, nullptr, &E_2_KonVxd},
                                       {InputField::BracketNd, nullptr, &E_2_KonNd},
                                       {InputField::BracketLoadAz, nullptr, &E_2_KonAz},
                                       {InputField::BracketLoadAy, nullptr, &E_2_KonAy},
                                   });
}
