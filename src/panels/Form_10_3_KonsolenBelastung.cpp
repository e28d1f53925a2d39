/*
 * Gives the user the load inputs of one bracket variant, two distances, three forces, three
 * moments and a fire exposure, and ties them to members of ProjectInput. The rows of kRows say for
 * each control which member it edits, with how many decimals and within which limits. When an edit
 * is left, its handler passes the control's name to the base class for the commit, and for a
 * distance also a limit taken from the bracket's present dimensions. Reset, focus from the 3D view
 * and opening from a label each have a table of their own, so an added input has to be entered in
 * all of them.
 */
#include "panels/Form_10_3_KonsolenBelastung.h"

#include <utility>

#include "model/Document.h"
#include "model/WindowNames.h"
#include "panels/PanelContext.h"
#include "platform/ui/NumberEntry.h"

namespace {
// clang-format off
constexpr ControlBinding kRows[] = {
    {"E_3_KonAx", BindingKind::WholeNumberEdit, member<&ProjectInput::bracketAx>(), 0, 0, kRuleLimits, kRuleLimits, 0,
     "L_3_KonAx", "KonAx", 6, InputField::BracketLoadAx},
    {"E_3_KonAy", BindingKind::WholeNumberEdit, member<&ProjectInput::bracketAy>(), 0, 0, kRuleLimits, kRuleLimits, 0,
     "L_3_KonAy", "KonAy", 6, InputField::BracketLoadAy},
    {"E_3_KonNd", BindingKind::DecimalEdit, member<&ProjectInput::bracketNd>(), 0, 2, -kNoLimit, 1000, 0,
     "L_3_KonNd", "KonNd", 6, InputField::BracketNd},
    {"E_3_KonVyd", BindingKind::DecimalEdit, member<&ProjectInput::bracketVyd>(), 0, 2, -kNoLimit, 1000, 0,
     "L_3_KonVyd", "KonVyd", 6, InputField::BracketVyd},
    {"E_3_KonVxd", BindingKind::DecimalEdit, member<&ProjectInput::bracketVxd>(), 0, 2, -kNoLimit, 1000, 0,
     "L_3_KonVxd", "KonVxd", 6, InputField::BracketVxd},
    {"E_3_KonMzd", BindingKind::DecimalEdit, member<&ProjectInput::bracketMzd>(), 0, 2, -kNoLimit, 1000, 0,
     "L_3_KonMzd", "KonMzd", 6, InputField::BracketMzd},
    {"E_3_KonMxd", BindingKind::DecimalEdit, member<&ProjectInput::bracketMxd>(), 0, 2, -kNoLimit, 1000, 0,
     "L_3_KonMxd", "KonMxd", 6, InputField::BracketMxd},
    {"E_3_KonMyd", BindingKind::DecimalEdit, member<&ProjectInput::bracketMyd>(), 0, 2, -kNoLimit, 1000, 0,
     "L_3_KonMyd", "KonMyd", 6, InputField::BracketMyd},
    {"ChB_3_Brandbelastung", BindingKind::CheckBox, member<&ProjectInput::fireDesignEnabled>(), 0, 0, -kNoLimit,
     kNoLimit, 0, "ChB_3_Brandbelastung", "BrandbelastungEnable"},
    {"CB_3_Feuerwiderst", BindingKind::ComboItem, member<&ProjectInput::fireResistanceClass>(), 0, 0, -kNoLimit,
     kNoLimit, 1, "L_3_Feuerwiderst", "Feuerwiderst"},
    {"CB_3_Beflammungs", BindingKind::ComboItem, member<&ProjectInput::flameDirection>(), 0, 0, -kNoLimit,
     kNoLimit, 1, "L_3_Beflammungs", "Beflammungs"},
};
// clang-format on
} // namespace

// The window name here and the one handed to the base class in the constructor are the same
// constant, so the table and the form cannot drift apart in name.
const BindingTable kBracketLoads3Bindings{windows::kBracketLoads3.name, kRows};
// A reference to the table above and no copy of it, so code going through the class and code
// naming the table read the same rows.
const BindingTable& TForm10_3_KonsolenBelastung::bindings = kBracketLoads3Bindings;

// The members are references, so each control has to be made in the initialiser list, and C++ runs
// that list in the order of the declarations in the header, not in the order written here. The
// group box is declared before the others because its address is their parent; declared later, it
// would be used before it is bound. The names given here have to match those in kRows, ResetRows
// and the exit handlers, which refer to the controls by text.
TForm10_3_KonsolenBelastung::TForm10_3_KonsolenBelastung(PanelContext& context)
    : BracketLoadPanel(context, windows::kBracketLoads3.name, 3, bindings),
      GrB_KonsoleBelastung3(add<ui::GroupBox>("GrB_KonsoleBelastung3")),
      L_3_KonAx(add<ui::Label>("L_3_KonAx", &GrB_KonsoleBelastung3)),
      L_3_SymAx(add<ui::Label>("L_3_SymAx", &GrB_KonsoleBelastung3)),
      L_3_SymAxIndex(add<ui::Label>("L_3_SymAxIndex", &GrB_KonsoleBelastung3)),
      E_3_KonAx(add<ui::Edit>("E_3_KonAx", &GrB_KonsoleBelastung3)),
      L_3_KonAy(add<ui::Label>("L_3_KonAy", &GrB_KonsoleBelastung3)),
      L_3_SymAy(add<ui::Label>("L_3_SymAy", &GrB_KonsoleBelastung3)),
      L_3_SymAyIndex(add<ui::Label>("L_3_SymAyIndex", &GrB_KonsoleBelastung3)),
      E_3_KonAy(add<ui::Edit>("E_3_KonAy", &GrB_KonsoleBelastung3)),
      L_3_KonNd(add<ui::Label>("L_3_KonNd", &GrB_KonsoleBelastung3)),
      L_3_SymNd(add<ui::Label>("L_3_SymNd", &GrB_KonsoleBelastung3)),
      L_3_SymNdIndex(add<ui::Label>("L_3_SymNdIndex", &GrB_KonsoleBelastung3)),
      E_3_KonNd(add<ui::Edit>("E_3_KonNd", &GrB_KonsoleBelastung3)),
      L_3_KonVyd(add<ui::Label>("L_3_KonVyd", &GrB_KonsoleBelastung3)),
      L_3_SymVyd(add<ui::Label>("L_3_SymVyd", &GrB_KonsoleBelastung3)),
      L_3_SymVydIndex(add<ui::Label>("L_3_SymVydIndex", &GrB_KonsoleBelastung3)),
      E_3_KonVyd(add<ui::Edit>("E_3_KonVyd", &GrB_KonsoleBelastung3)),
      L_3_KonVxd(add<ui::Label>("L_3_KonVxd", &GrB_KonsoleBelastung3)),
      L_3_SymVxd(add<ui::Label>("L_3_SymVxd", &GrB_KonsoleBelastung3)),
      L_3_SymVxdIndex(add<ui::Label>("L_3_SymVxdIndex", &GrB_KonsoleBelastung3)),
      E_3_KonVxd(add<ui::Edit>("E_3_KonVxd", &GrB_KonsoleBelastung3)),
      L_3_KonMzd(add<ui::Label>("L_3_KonMzd", &GrB_KonsoleBelastung3)),
      L_3_SymMzd(add<ui::Label>("L_3_SymMzd", &GrB_KonsoleBelastung3)),
      L_3_SymMzdIndex(add<ui::Label>("L_3_SymMzdIndex", &GrB_KonsoleBelastung3)),
      E_3_KonMzd(add<ui::Edit>("E_3_KonMzd", &GrB_KonsoleBelastung3)),
      L_3_KonMxd(add<ui::Label>("L_3_KonMxd", &GrB_KonsoleBelastung3)),
      L_3_SymMxd(add<ui::Label>("L_3_SymMxd", &GrB_KonsoleBelastung3)),
      L_3_SymMxdIndex(add<ui::Label>("L_3_SymMxdIndex", &GrB_KonsoleBelastung3)),
      E_3_KonMxd(add<ui::Edit>("E_3_KonMxd", &GrB_KonsoleBelastung3)),
      L_3_KonMyd(add<ui::Label>("L_3_KonMyd", &GrB_KonsoleBelastung3)),
      L_3_SymMyd(add<ui::Label>("L_3_SymMyd", &GrB_KonsoleBelastung3)),
      L_3_SymMydIndex(add<ui::Label>("L_3_SymMydIndex", &GrB_KonsoleBelastung3)),
      E_3_KonMyd(add<ui::Edit>("E_3_KonMyd", &GrB_KonsoleBelastung3)),
      ChB_3_Brandbelastung(add<ui::CheckBox>("ChB_3_Brandbelastung", &GrB_KonsoleBelastung3)),
      L_3_Feuerwiderst(add<ui::Label>("L_3_Feuerwiderst", &GrB_KonsoleBelastung3)),
      CB_3_Feuerwiderst(add<ui::ComboBox>("CB_3_Feuerwiderst", &GrB_KonsoleBelastung3)),
      L_3_Beflammungs(add<ui::Label>("L_3_Beflammungs", &GrB_KonsoleBelastung3)),
      CB_3_Beflammungs(add<ui::ComboBox>("CB_3_Beflammungs", &GrB_KonsoleBelastung3)) {
    // Both the layout and setUp take this bundle. The two labels share a type and so do the two
    // lists, so a swapped pair would still compile and put a caption beside the wrong list.
    const BracketFireControls fire{ChB_3_Brandbelastung, L_3_Feuerwiderst, CB_3_Feuerwiderst, L_3_Beflammungs,
                                   CB_3_Beflammungs};
    // Each row is caption, symbol, index, edit. The braces initialise a named list directly, so
    // the array behind it lives until the constructor ends and can be read by both the layout and
    // setUp. A std::initializer_list does not own its elements, so a copy of it must not be kept
    // any longer than that.
    const std::initializer_list<BracketLoadRow> rows = {
        {&L_3_KonAx, &L_3_SymAx, &L_3_SymAxIndex, &E_3_KonAx},
        {&L_3_KonAy, &L_3_SymAy, &L_3_SymAyIndex, &E_3_KonAy},
        {&L_3_KonNd, &L_3_SymNd, &L_3_SymNdIndex, &E_3_KonNd},
        {&L_3_KonVyd, &L_3_SymVyd, &L_3_SymVydIndex, &E_3_KonVyd},
        {&L_3_KonVxd, &L_3_SymVxd, &L_3_SymVxdIndex, &E_3_KonVxd},
        {&L_3_KonMzd, &L_3_SymMzd, &L_3_SymMzdIndex, &E_3_KonMzd},
        {&L_3_KonMxd, &L_3_SymMxd, &L_3_SymMxdIndex, &E_3_KonMxd},
        {&L_3_KonMyd, &L_3_SymMyd, &L_3_SymMydIndex, &E_3_KonMyd}};
    // The layout returns the height its rows and the fire controls need, so the box grows with
    // them; only the width of 340 is fixed.
    GrB_KonsoleBelastung3.setBounds(0, 0, 340, layOutBracketLoads(rows, fire));
    // A symbol is split over two labels, the letter and its index: V_yd is "V" in one and "yd" in
    // the other. V_xd and M_xd have the same index text, so the letter alone tells the force from
    // the moment.
    const std::pair<ui::Label*, const char*> symbols[] = {
        {&L_3_SymAx, "a"},  {&L_3_SymAxIndex, "x"},   {&L_3_SymAy, "a"},  {&L_3_SymAyIndex, "y"},
        {&L_3_SymNd, "N"},  {&L_3_SymNdIndex, "d"},   {&L_3_SymVyd, "V"}, {&L_3_SymVydIndex, "yd"},
        {&L_3_SymVxd, "V"}, {&L_3_SymVxdIndex, "xd"}, {&L_3_SymMzd, "M"}, {&L_3_SymMzdIndex, "zd"},
        {&L_3_SymMxd, "M"}, {&L_3_SymMxdIndex, "xd"}, {&L_3_SymMyd, "M"}, {&L_3_SymMydIndex, "yd"}};
    for (const auto& [label, text] : symbols)
        label->setCaption(text);
    setUp(GrB_KonsoleBelastung3, fire, rows);
    // The last argument is false for the two distances, which kRows binds as whole numbers. The
    // handlers capture this as a plain pointer, so the form has to stay where it is for as long as
    // its edits can raise the event.
    ui::wireNumberEdit(
        E_3_KonAx, [this](ui::Control&) { E_3_KonAxExit(); }, false);
    ui::wireNumberEdit(
        E_3_KonAy, [this](ui::Control&) { E_3_KonAyExit(); }, false);
    // From here on the argument is true, as these six rows are decimal edits. Turning one into a
    // whole number means changing this flag, the kind and decimals in kRows and the decimals in
    // ResetRows together.
    ui::wireNumberEdit(
        E_3_KonNd, [this](ui::Control&) { E_3_KonNdExit(); }, true);
    ui::wireNumberEdit(
        E_3_KonVyd, [this](ui::Control&) { E_3_KonVydExit(); }, true);
    ui::wireNumberEdit(
        E_3_KonVxd, [this](ui::Control&) { E_3_KonVxdExit(); }, true);
    ui::wireNumberEdit(
        E_3_KonMzd, [this](ui::Control&) { E_3_KonMzdExit(); }, true);
    ui::wireNumberEdit(
        E_3_KonMxd, [this](ui::Control&) { E_3_KonMxdExit(); }, true);
    ui::wireNumberEdit(
        E_3_KonMyd, [this](ui::Control&) { E_3_KonMydExit(); }, true);
}

// The limit for a_x is read from the model each time the edit is left, so a bracket width changed
// after the panel was built already counts. The row in kRows holds kRuleLimits rather than a
// figure for it.
void TForm10_3_KonsolenBelastung::E_3_KonAxExit() {
    const Document& m = context().model();
    commitDistance("E_3_KonAx", m.input.bracketB);
}

// The limit for a_y is a sum of two dimensions: with a_r1 = 100 and a_r2 = 150 the value 250 is
// passed on.
void TForm10_3_KonsolenBelastung::E_3_KonAyExit() {
    const Document& m = context().model();
    commitDistance("E_3_KonAy", m.input.bracketAr1 + m.input.bracketAr2);
}

// No limit is passed, unlike for the distances: the row of that name has its own, at most 1000
// with no lower bound, so a negative force is within the range.
void TForm10_3_KonsolenBelastung::E_3_KonNdExit() {
    commitForce("E_3_KonNd");
}

void TForm10_3_KonsolenBelastung::E_3_KonVydExit() {
    commitForce("E_3_KonVyd");
}

void TForm10_3_KonsolenBelastung::E_3_KonVxdExit() {
    commitForce("E_3_KonVxd");
}

// Moments go the same way as forces because their rows have the same kind, decimals and limits.
void TForm10_3_KonsolenBelastung::E_3_KonMzdExit() {
    commitForce("E_3_KonMzd");
}

void TForm10_3_KonsolenBelastung::E_3_KonMxdExit() {
    commitForce("E_3_KonMxd");
}

void TForm10_3_KonsolenBelastung::E_3_KonMydExit() {
    commitForce("E_3_KonMyd");
}

// An edit is enabled first and then given its number, with 0 decimals for a distance and 2 for a
// force or moment. The small functions read the document only when the rows are applied, so the
// table holds no input values and can be shared by all resets. The fire rows at the end are fixed
// instead: switch off, both lists disabled and at their first item.
const std::vector<ControlResetRow>& TForm10_3_KonsolenBelastung::ResetRows() {
    using Op = ControlResetRow::Op;
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<ControlResetRow> rows = {
        {"GrB_KonsoleBelastung3", Op::Visible, 1},
        {"E_3_KonAx", Op::Enabled, 1},
        {"E_3_KonAx", Op::Number, 0, [](const Document& m) { return static_cast<float>(m.input.bracketAx); }},
        {"E_3_KonAy", Op::Enabled, 1},
        {"E_3_KonAy", Op::Number, 0, [](const Document& m) { return static_cast<float>(m.input.bracketAy); }},
        {"E_3_KonNd", Op::Enabled, 1},
        {"E_3_KonNd", Op::Number, 2, [](const Document& m) { return static_cast<float>(m.input.bracketNd); }},
        {"E_3_KonVyd", Op::Enabled, 1},
        {"E_3_KonVyd", Op::Number, 2,
         [](const Document& m) { return static_cast<float>(m.input.bracketVyd); }},
        {"E_3_KonVxd", Op::Enabled, 1},
        {"E_3_KonVxd", Op::Number, 2,
         [](const Document& m) { return static_cast<float>(m.input.bracketVxd); }},
        {"E_3_KonMzd", Op::Enabled, 1},
        {"E_3_KonMzd", Op::Number, 2,
         [](const Document& m) { return static_cast<float>(m.input.bracketMzd); }},
        {"E_3_KonMxd", Op::Enabled, 1},
        {"E_3_KonMxd", Op::Number, 2,
         [](const Document& m) { return static_cast<float>(m.input.bracketMxd); }},
        {"E_3_KonMyd", Op::Enabled, 1},
        {"E_3_KonMyd", Op::Number, 2,
         [](const Document& m) { return static_cast<float>(m.input.bracketMyd); }},
        {"ChB_3_Brandbelastung", Op::Checked, 0},
        {"CB_3_Feuerwiderst", Op::Enabled, 0},
        {"CB_3_Feuerwiderst", Op::Item, 0},
        {"CB_3_Beflammungs", Op::Enabled, 0},
        {"CB_3_Beflammungs", Op::Item, 0},
    };
    return rows;
}

void TForm10_3_KonsolenBelastung::ResetControls(const Document& m) {
    // The numbers come from m, so it has to hold the values of the new position before this is
    // called.
    ApplyControlResetRows(*this, ResetRows(), m, heldResetOptions());
}

// ---- The inputs the 3D view shows ---------------------------------------------------------------

bool TForm10_3_KonsolenBelastung::FocusInput(SceneInput input) {
    // Each scene input stands here once, so no more than one edit can match. LoadAz is absent
    // because this window has no a_z edit.
    return FocusSceneInput(input, {
                                      {SceneInput::LoadAx, &E_3_KonAx},
                                      {SceneInput::LoadAy, &E_3_KonAy},
                                      {SceneInput::LoadNd, &E_3_KonNd},
                                      {SceneInput::LoadVxd, &E_3_KonVxd},
                                      {SceneInput::LoadVyd, &E_3_KonVyd},
                                      {SceneInput::LoadMxd, &E_3_KonMxd},
                                      {SceneInput::LoadMyd, &E_3_KonMyd},
                                      {SceneInput::LoadMzd, &E_3_KonMzd},
                                  });
}

// ---- Labels of the views ----------------------------------------------------------------------

bool TForm10_3_KonsolenBelastung::OpenLabelInput(InputField input) {
    // The middle entry is the box to tick before the edit can be used. It is null throughout
    // because no load edit here depends on a box. The fields have to be the same as those in
    // kRows, or a label would open another input than the one its value is bound to.
    return OpenLabelInputOf(input, {
                                       {InputField::BracketVyd, nullptr, &E_3_KonVyd},
                                       {InputField::BracketVxd, nullptr, &E_3_KonVxd},
                                       {InputField::BracketNd, nullptr, &E_3_KonNd},
                                       {InputField::BracketLoadAx, nullptr, &E_3_KonAx},
                                       {InputField::BracketLoadAy, nullptr, &E_3_KonAy},
                                       {InputField::BracketMzd, nullptr, &E_3_KonMzd},
                                       {InputField::BracketMyd, nullptr, &E_3_KonMyd},
                                       {InputField::BracketMxd, nullptr, &E_3_KonMxd},
                                   });
}
