/*
 * Runs the concrete panel: strength class or typed strengths, cracked or uncracked concrete,
 * member thickness, cover and the four edge distances. A constant table ties controls to input
 * fields and their limits. Leaving an edit commits its text through that table; the model is
 * written first and the panel services are told afterwards. The edges share helpers keyed by a
 * number from 1 to 4, the digit that ends their controls' names. Methods that show a stored
 * document hold the window's events while they fill controls, so the filling is not taken for user
 * input. Docking fills the lists, once.
 */
#include "panels/Form_03_Beton.h"

#include <array>
#include <string_view>
#include <tuple>

#include "model/Document.h"
#include "model/RulesMember.h"
#include "model/RulesPlacement.h"
#include "model/WindowNames.h"
#include "panels/PanelChoiceRows.h"
#include "panels/PanelContext.h"
#include "panels/PanelStorage.h"
#include "panels/RuleViews.h"
#include "platform/ui/Controls.h"
#include "platform/ui/NumberEntry.h"

namespace {

// clang-format off
constexpr ControlBinding kRows[] = {
    {"CB_Beton", BindingKind::ComboItem, member<&ProjectInput::concreteClassIndex>(), 0, 0, -kNoLimit, kNoLimit, 1,
     "L_Betongute", "BInd"},
    {"ChB_zusBeton", BindingKind::CheckBox, member<&ProjectInput::userConcreteStrengthEnabled>(), 0, 0, -kNoLimit,
     kNoLimit, 0, "ChB_zusBeton", "zusBetonEnable"},
    {"E_fck", BindingKind::WholeNumberEdit, member<&ProjectInput::fck>(), 0, 0, 12, 90, 0, "L_fck", "Fck"},
    {"E_fckcube", BindingKind::WholeNumberEdit, member<&ProjectInput::fckCube>(), 0, 0, 15, 105, 0, "L_fckcube",
     "Fckcube"},
    // the upper limit comes from the thickness rule; a member too thin is the checks' to report
    {"E_BetonDicke", BindingKind::WholeNumberEdit, member<&ProjectInput::memberThickness>(), 0, 0, -kNoLimit,
     kRuleLimits, 0, "L_BetonDicke", "BetonDicke"},
    {"E_BetonDeckung", BindingKind::WholeNumberEdit, member<&ProjectInput::concreteCover>(), 0, 0, 20, 100, 0,
     "L_BetonDeckung", "BetonDeckung", 6, InputField::ConcreteCover},
    {"ChB_Randabstand1", BindingKind::CheckBox, member<&ProjectInput::edgeC21Present>(), 0, 0, -kNoLimit, kNoLimit, 0,
     "ChB_Randabstand1", ""},
    {"ChB_Randabstand2", BindingKind::CheckBox, member<&ProjectInput::edgeC22Present>(), 0, 0, -kNoLimit, kNoLimit, 0,
     "ChB_Randabstand2", ""},
    {"ChB_Randabstand3", BindingKind::CheckBox, member<&ProjectInput::edgeC12Present>(), 0, 0, -kNoLimit, kNoLimit, 0,
     "ChB_Randabstand3", ""},
    {"ChB_Randabstand4", BindingKind::CheckBox, member<&ProjectInput::edgeC11Present>(), 0, 0, -kNoLimit, kNoLimit, 0,
     "ChB_Randabstand4", ""},
    // the edge distances take their limits from the catalogue rule of the selected profile
    {"E_Randabstand1", BindingKind::WholeNumberEdit, member<&ProjectInput::edgeDistanceC21>(), 0, 0, kRuleLimits,
     kRuleLimits, 0, "", "Randabstand1"},
    {"E_Randabstand2", BindingKind::WholeNumberEdit, member<&ProjectInput::edgeDistanceC22>(), 0, 0, kRuleLimits,
     kRuleLimits, 0, "", "Randabstand2"},
    {"E_Randabstand3", BindingKind::WholeNumberEdit, member<&ProjectInput::edgeDistanceC12>(), 0, 0, kRuleLimits,
     kRuleLimits, 0, "", "Randabstand3"},
    {"E_Randabstand4", BindingKind::WholeNumberEdit, member<&ProjectInput::edgeDistanceC11>(), 0, 0, kRuleLimits,
     kRuleLimits, 0, "", "Randabstand4"},
};
// clang-format on

const ControlBinding& row(BoundControl<kRows> control) {
    // Reaches a row by a control name written out at the call, through a parameter type tied to
    // kRows. The edge code builds its names at run time and goes to bindings.at directly.
    return TForm03_Beton::bindings.at(control.name);
}

// The order carries meaning: item i stands for concreteClassIndex i + 1, so C12/15 is item 0 and
// index 1, C30/37 is item 4 and index 5. Inserting or moving a class changes what an existing
// index means and which catalogue entries it picks.
const std::vector<std::string> kClasses = {"C12/15", "C16/20", "C20/25", "C25/30", "C30/37",
                                           "C35/45", "C40/50", "C45/55", "C50/60", "C55/67",
                                           "C60/75", "C70/85", "C80/95", "C90/105"};

// Touches the edit's text and nothing else: the model is not written and no limit is consulted, so
// a value outside the edit's range is shown as it stands. It does not hold events either; a caller
// that needs them held does so itself.
void showWhole(ui::Edit& edit, double value) {
    edit.setText(ui::formatFixed(value, 6, 0, edit.ui().decimalSeparator()));
}

// What differs between the four edges.
struct Edge {
    // Members are kept as pointers into ProjectInput, so one piece of code can read or write the
    // flag of whichever edge it is given, as in m.input.*edge(n).present.
    int32_t ProjectInput::*present;
    // Nonzero makes commitEdge use a fixed floor in place of the minimum from the catalogue rule.
    int32_t ProjectInput::*overrideOn;
    bool acrossChannel;  // C1 edges: across the channel; C2 edges: beyond its ends
    int labelElement;    // label record of the edge's dimension in the channel views
    InputField distance; // the change a typed distance makes
};

// Maps the digit in the control names to the model's edge. The digits do not follow the edge
// indices: 4 is c1,1, 3 is c1,2, 1 is c2,1 and 2 is c2,2. The last one is the default branch, so a
// number outside 1 to 4 would also act on c2,2. edgeControls holds the same pairing for the 3D
// view and has to agree with this one.
Edge edge(int n) {
    switch (n) {
    case 4:
        return {&ProjectInput::edgeC11Present, &ProjectInput::edgeC11MinOverrideEnabled, true, 3,
                InputField::EdgeDistanceC11};
    case 3:
        return {&ProjectInput::edgeC12Present, &ProjectInput::edgeC12MinOverrideEnabled, true, 2,
                InputField::EdgeDistanceC12};
    case 1:
        return {&ProjectInput::edgeC21Present, &ProjectInput::edgeC21MinOverrideEnabled, false, 1,
                InputField::EdgeDistanceC21};
    default:
        return {&ProjectInput::edgeC22Present, &ProjectInput::edgeC22MinOverrideEnabled, false, 5,
                InputField::EdgeDistanceC22};
    }
}

} // namespace

// Holds the rows above under the window's name. The class member below is a reference to this same
// object, so the window and its users read one table.
const BindingTable kConcreteBindings{windows::kConcrete.name, kRows};
const BindingTable& TForm03_Beton::bindings = kConcreteBindings;

// The control members are references, and C++ binds them in the order the header declares them,
// whatever the order of this list. GrB_Beton and GB_Betonguete therefore have to be declared ahead
// of the controls that name them as parent.
TForm03_Beton::TForm03_Beton(PanelContext& context)
    : ui::Form(context.ui(), windows::kConcrete.name), context_(context),
      GrB_Beton(add<ui::GroupBox>("GrB_Beton", this)),
      RB_BetonNormal(add<ui::RadioButton>("RB_BetonNormal", &GrB_Beton)),
      RB_BetonLeicht(add<ui::RadioButton>("RB_BetonLeicht", &GrB_Beton)),
      L_BetonRohdichte(add<ui::Label>("L_BetonRohdichte", &GrB_Beton)),
      CB_BetonRohdichte(add<ui::ComboBox>("CB_BetonRohdichte", &GrB_Beton)),
      GB_Betonguete(add<ui::GroupBox>("GB_Betonguete", &GrB_Beton)),
      ChB_zusBeton(add<ui::CheckBox>("ChB_zusBeton", &GB_Betonguete)),
      L_fck(add<ui::Label>("L_fck", &GB_Betonguete)), E_fck(add<ui::Edit>("E_fck", &GB_Betonguete)),
      L_fckcube(add<ui::Label>("L_fckcube", &GB_Betonguete)),
      E_fckcube(add<ui::Edit>("E_fckcube", &GB_Betonguete)),
      L_Betongute(add<ui::Label>("L_Betongute", &GrB_Beton)),
      CB_Beton(add<ui::ComboBox>("CB_Beton", &GrB_Beton)),
      E_Betongute(add<ui::Edit>("E_Betongute", &GrB_Beton)), L_Vgrund(add<ui::Label>("L_Vgrund", &GrB_Beton)),
      CB_Vgrund(add<ui::ComboBox>("CB_Vgrund", &GrB_Beton)),
      L_BetonDicke(add<ui::Label>("L_BetonDicke", &GrB_Beton)),
      E_BetonDicke(add<ui::Edit>("E_BetonDicke", &GrB_Beton)), Label14(add<ui::Label>("Label14", &GrB_Beton)),
      L_BetonDeckung(add<ui::Label>("L_BetonDeckung", &GrB_Beton)),
      E_BetonDeckung(add<ui::Edit>("E_BetonDeckung", &GrB_Beton)), L_Cv(add<ui::Label>("L_Cv", &GrB_Beton)),
      ChB_Randabstand4(add<ui::CheckBox>("ChB_Randabstand4", &GrB_Beton)),
      E_Randabstand4(add<ui::Edit>("E_Randabstand4", &GrB_Beton)),
      Label1(add<ui::Label>("Label1", &GrB_Beton)), Label2(add<ui::Label>("Label2", &GrB_Beton)),
      ChB_Randabstand3(add<ui::CheckBox>("ChB_Randabstand3", &GrB_Beton)),
      E_Randabstand3(add<ui::Edit>("E_Randabstand3", &GrB_Beton)),
      Label3(add<ui::Label>("Label3", &GrB_Beton)), Label4(add<ui::Label>("Label4", &GrB_Beton)),
      ChB_Randabstand1(add<ui::CheckBox>("ChB_Randabstand1", &GrB_Beton)),
      E_Randabstand1(add<ui::Edit>("E_Randabstand1", &GrB_Beton)),
      Label5(add<ui::Label>("Label5", &GrB_Beton)), Label6(add<ui::Label>("Label6", &GrB_Beton)),
      Label9(add<ui::Label>("Label9", &GrB_Beton)), Label10(add<ui::Label>("Label10", &GrB_Beton)),
      ChB_Randabstand2(add<ui::CheckBox>("ChB_Randabstand2", &GrB_Beton)),
      E_Randabstand2(add<ui::Edit>("E_Randabstand2", &GrB_Beton)),
      Label7(add<ui::Label>("Label7", &GrB_Beton)), Label8(add<ui::Label>("Label8", &GrB_Beton)),
      Label11(add<ui::Label>("Label11", &GrB_Beton)), Label12(add<ui::Label>("Label12", &GrB_Beton)) {
    // This style lets the user pick an item but type no text, so the handlers can work from the
    // item index alone.
    for (ui::ComboBox* box : {&CB_BetonRohdichte, &CB_Beton, &CB_Vgrund})
        box->setStyle(ui::ComboStyle::DropDownList);
    RB_BetonNormal.setChecked(true);
    RB_BetonLeicht.setEnabled(false);
    L_BetonRohdichte.setEnabled(false);
    CB_BetonRohdichte.setEnabled(false);
    L_fck.setCaption("fck [N/mm²]");
    L_fckcube.setCaption("fck,cube [N/mm²]");
    // 30 and 37 are the two strengths in the name C30/37, which is also the designation set below
    // and the item that docking selects. Change one and the others have to follow.
    E_fck.setText("30");
    E_fckcube.setText("37");
    E_fck.setEnabled(false);
    E_fckcube.setEnabled(false);
    E_Betongute.setText("C30/37");
    E_Betongute.hide();
    E_Betongute.setEnabled(false);
    E_BetonDicke.setText("240");
    E_BetonDeckung.setText("25");
    Label14.setCaption("d");
    // Each edge symbol is pieced together from separate labels, since the index stands lower than
    // the letter: c1,1 takes two, while the edges beyond the channel ends take four to show "- x1"
    // as well. They start disabled like their edits, and edgeBoxToggled switches both together.
    const std::array<std::pair<ui::Label*, const char*>, 12> marks = {{{&Label1, "c"},
                                                                       {&Label2, "1,1"},
                                                                       {&Label3, "c"},
                                                                       {&Label4, "1,2"},
                                                                       {&Label5, "c"},
                                                                       {&Label6, "2,1"},
                                                                       {&Label9, "- x"},
                                                                       {&Label10, "1"},
                                                                       {&Label7, "c"},
                                                                       {&Label8, "2,2"},
                                                                       {&Label11, "- x"},
                                                                       {&Label12, "1"}}};
    for (const auto& [label, text] : marks) {
        label->setCaption(text);
        label->setEnabled(false);
    }
    for (ui::Edit* e : {&E_Randabstand1, &E_Randabstand2, &E_Randabstand3, &E_Randabstand4})
        e->setEnabled(false);
    layOut();
    // Handlers are attached last, so nothing set above can run one while the window is still being
    // built.
    wireEvents();
}

void TForm03_Beton::layOut() {
    GrB_Beton.setBounds(2, 2, 322, 340);
    RB_BetonNormal.setBounds(8, 16, 150, 20);
    RB_BetonLeicht.setBounds(160, 16, 150, 20);
    L_BetonRohdichte.setBounds(8, 41, 192, 18);
    CB_BetonRohdichte.setBounds(214, 38, 96, 22);
    GB_Betonguete.setBounds(6, 62, 310, 66);
    ChB_zusBeton.setBounds(6, 16, 296, 20);
    L_fck.setBounds(6, 41, 78, 18);
    E_fck.setBounds(84, 38, 40, 22);
    L_fckcube.setBounds(130, 41, 124, 18);
    E_fckcube.setBounds(256, 38, 48, 22);
    L_Betongute.setBounds(8, 135, 180, 18);
    CB_Beton.setBounds(190, 132, 120, 22);
    // Takes the same rectangle as CB_Beton. With typed strengths the edit shows the designation,
    // otherwise the list shows; whoever switches one on has to switch the other off, as
    // ChB_zusBetonClick does.
    E_Betongute.setBounds(190, 132, 120, 22);
    L_Vgrund.setBounds(8, 159, 140, 18);
    CB_Vgrund.setBounds(150, 156, 160, 22);
    // the symbols d and Cnom stand just before their edits
    L_BetonDicke.setBounds(8, 183, 186, 18);
    Label14.setBounds(218, 183, 12, 18);
    E_BetonDicke.setBounds(232, 180, 78, 22);
    L_BetonDeckung.setBounds(8, 207, 186, 18);
    L_Cv.setBounds(196, 207, 36, 18);
    E_BetonDeckung.setBounds(232, 204, 78, 22);
    // Rows of 26 starting at 234 put the four edges at 234, 260, 286 and 312. The last edit ends
    // at 312 - 2 + 22 = 332, inside the group box height of 340; a fifth row would not fit without
    // making the box taller.
    int y = 234;
    // each edge: box, the symbol c with its index (and "- x1" for the channel-end edges), edit
    for (auto [box, c, index, minus, one, edit] :
         {std::tuple{&ChB_Randabstand4, &Label1, &Label2, (ui::Label*)nullptr, (ui::Label*)nullptr,
                     &E_Randabstand4},
          std::tuple{&ChB_Randabstand3, &Label3, &Label4, (ui::Label*)nullptr, (ui::Label*)nullptr,
                     &E_Randabstand3},
          std::tuple{&ChB_Randabstand1, &Label5, &Label6, &Label9, &Label10, &E_Randabstand1},
          std::tuple{&ChB_Randabstand2, &Label7, &Label8, &Label11, &Label12, &E_Randabstand2}}) {
        box->setBounds(8, y, 176, 20);
        c->setBounds(184, y + 2, 8, 18);
        index->setBounds(192, y + 6, 20, 14);
        // Null for the two edges across the channel. The minus sign and its index come as a pair,
        // so testing one covers both.
        if (minus) {
            minus->setBounds(212, y + 2, 16, 18);
            one->setBounds(228, y + 6, 8, 14);
        }
        edit->setBounds(240, y - 2, 70, 22);
        y += 26;
    }
}

void TForm03_Beton::wireEvents() {
    // Adapts a member function without parameters to a notify event. The sender is dropped,
    // because each handler already knows its control.
    auto on = [this](ui::NotifyEvent& event, void (TForm03_Beton::*handler)()) {
        event = [this, handler](ui::Control&) { (this->*handler)(); };
    };
    on(RB_BetonNormal.OnClick, &TForm03_Beton::RB_BetonNormalClick);
    on(RB_BetonLeicht.OnClick, &TForm03_Beton::RB_BetonLeichtClick);
    on(CB_BetonRohdichte.OnChange, &TForm03_Beton::CB_BetonRohdichteChange);
    on(CB_Beton.OnChange, &TForm03_Beton::CB_BetonChange);
    on(ChB_zusBeton.OnClick, &TForm03_Beton::ChB_zusBetonClick);
    on(CB_Vgrund.OnChange, &TForm03_Beton::CB_VgrundChange);
    on(ChB_Randabstand4.OnClick, &TForm03_Beton::ChB_Randabstand4Click);
    on(ChB_Randabstand3.OnClick, &TForm03_Beton::ChB_Randabstand3Click);
    on(ChB_Randabstand1.OnClick, &TForm03_Beton::ChB_Randabstand1Click);
    on(ChB_Randabstand2.OnClick, &TForm03_Beton::ChB_Randabstand2Click);
    // every edit of the panel: whole numbers; a click selects the whole text
    auto edit = [this, &on](ui::Edit& e, void (TForm03_Beton::*handler)()) {
        // Typed text is committed when the edit loses the focus, not at each keystroke, so a
        // half-typed number is not held against the limits.
        on(e.OnExit, handler);
        e.OnKeyPress = ui::wholeNumberKeyFilter;
        // The captured reference names the form's control itself and not this lambda's parameter,
        // so it remains valid after wireEvents has returned.
        e.OnClick = [&e](ui::Control&) {
            e.setFocus();
            e.selectAll();
        };
    };
    edit(E_fck, &TForm03_Beton::E_fckExit);
    edit(E_fckcube, &TForm03_Beton::E_fckcubeExit);
    edit(E_BetonDicke, &TForm03_Beton::E_BetonDickeExit);
    edit(E_BetonDeckung, &TForm03_Beton::E_BetonDeckungExit);
    edit(E_Randabstand4, &TForm03_Beton::E_Randabstand4Exit);
    edit(E_Randabstand3, &TForm03_Beton::E_Randabstand3Exit);
    edit(E_Randabstand1, &TForm03_Beton::E_Randabstand1Exit);
    edit(E_Randabstand2, &TForm03_Beton::E_Randabstand2Exit);
    // picture hints
    auto hint = [this](ui::Control& c, int picture) {
        // The picture number is copied into the closure, so one pair of lambdas serves every
        // hinted control. They all share a single leave handler, whatever its name suggests.
        c.OnMouseEnter = [this, picture](ui::Control&) { ShowHint(picture); };
        c.OnMouseLeave = [this](ui::Control&) { ChB_Randabstand4MouseLeave(); };
    };
    hint(L_Betongute, 31);
    hint(L_Vgrund, 32);
    hint(CB_Vgrund, 32);
    for (ui::CheckBox* box : {&ChB_Randabstand4, &ChB_Randabstand3, &ChB_Randabstand1, &ChB_Randabstand2})
        hint(*box, 33);
}

// ---- What the catalogue rules derived ---------------------------------------------------------

void TForm03_Beton::Show(const Document& m) {
    // Events stay held until the method returns. Without that, new text or a new list item could
    // run the handlers and write back to the model what is only being shown. Of the edge distances
    // just c1,2 and c1,1 are refreshed here; the two beyond the channel ends, the thickness and
    // the cover keep their text.
    const HeldEvents held(*this);
    ShowEditNumber(E_fck, m.input.fck, 0);
    ShowEditNumber(E_fckcube, m.input.fckCube, 0);
    E_Betongute.setText(ConcreteDesignation(m.input));
    // a typed strength's class names the hidden list's item, as Open shows it
    showClassItem(m.input.concreteClassIndex);
    ShowEditNumber(E_Randabstand3, m.input.edgeDistanceC12, 0);
    ShowEditNumber(E_Randabstand4, m.input.edgeDistanceC11, 0);
}

// ---- What a position's stored rows show -------------------------------------------------------

void TForm03_Beton::ShowConcreteType(const Document& m) {
    {
        // The inner braces limit the hold to the control writes; it has ended by the time the
        // category panel is expanded below.
        const HeldEvents held(*this);
        const bool normal = m.input.choices.concreteNormalChecked == 1;
        if (normal && !RB_BetonNormal.checked()) {
            RB_BetonNormal.setChecked(true);
            L_BetonRohdichte.setEnabled(false);
            CB_BetonRohdichte.setEnabled(false);
            CB_BetonRohdichte.setItemIndex(-1);
        } else if (!normal) {
            RB_BetonNormal.setChecked(false);
        }
        const bool typed = m.input.userConcreteStrengthEnabled == 1;
        // With the click handler held, its effects on the controls are repeated here by name. The
        // rest of the handler is left out because it copies the listed class's table values over
        // fck and fck,cube, which would lose the typed strengths of the position being shown. If
        // the box already stands right, nothing needs to change.
        if (ChB_zusBeton.checked() != typed) {
            ChB_zusBeton.setChecked(typed);
            E_fck.setEnabled(typed);
            E_fckcube.setEnabled(typed);
            E_Betongute.setVisible(typed);
            CB_Beton.setVisible(!typed);
        }
    }
    context_.services().ExpandCategoryPanel(3);
}

void TForm03_Beton::ShowConcrete(const Document& m) {
    const HeldEvents held(*this);
    showWhole(E_fck, m.input.fck);
    showWhole(E_fckcube, m.input.fckCube);
    E_Betongute.setText(ConcreteDesignation(m.input));
    showClassItem(m.input.concreteClassIndex);
    // Turns the flag into a list position: item 0 is cracked and item 1 uncracked, so a stored 1
    // gives item 0 and any other value gives item 1. CB_VgrundChange does the reverse, and docking
    // fills the list in this order.
    const int cracked = m.input.isCrackedConcrete == 1 ? 0 : 1;
    // The list is empty until docking fills it, and indexing it then would read past its end. The
    // text is skipped in that case.
    if (cracked < CB_Vgrund.itemCount()) CB_Vgrund.setText(CB_Vgrund.items()[static_cast<size_t>(cracked)]);
    CB_Vgrund.setItemIndex(cracked);
    showWhole(E_BetonDicke, m.input.memberThickness);
    showWhole(E_BetonDeckung, m.input.concreteCover);
}

void TForm03_Beton::ShowEdge(const Document& m, int n) {
    const float distance = n == 4   ? m.input.edgeDistanceC11
                           : n == 3 ? m.input.edgeDistanceC12
                           : n == 1 ? m.input.edgeDistanceC21
                                    : m.input.edgeDistanceC22;
    {
        // The hold covers the text alone and ends with these braces; the tick below is set after
        // it.
        const HeldEvents held(*this);
        showWhole(get<ui::Edit>("E_Randabstand" + std::to_string(n)), distance);
    }
    // The state to show comes from the document passed in, while the model handed over is the
    // panel's own.
    ShowTick(get<ui::CheckBox>("ChB_Randabstand" + std::to_string(n)), m.input.*edge(n).present == 1,
             context_.model());
}

// ---- Docking ----------------------------------------------------------------------------------

void TForm03_Beton::DockIntoCategoryPanel() {
    // A second call returns at once, so the values the user has entered since are not put back to
    // the starting ones and the group box is not moved twice.
    if (isDocked) return;
    const Document& m = context_.model();
    CB_Beton.setItems(kClasses);
    // Item 4 is C30/37. The items have to be set before an item can be chosen.
    CB_Beton.setItemIndex(4);
    CB_Beton.setText(kClasses[4]);
    showWhole(E_fck, m.input.fck);
    showWhole(E_fckcube, m.input.fckCube);
    L_BetonRohdichte.setEnabled(false);
    CB_BetonRohdichte.setEnabled(false);
    CB_BetonRohdichte.setItems({"1000", "1200", "1400", "1600", "1800", "2000"});
    CB_BetonRohdichte.setItemIndex(-1);
    CB_BetonRohdichte.setText("1000");
    // Cracked has to come first: ShowConcrete and CB_VgrundChange both take item 0 as cracked,
    // whatever language the two texts are in.
    CB_Vgrund.setItems({crackedConcreteText, uncrackedConcreteText});
    CB_Vgrund.setItemIndex(0);
    E_BetonDicke.setText("240");
    E_BetonDeckung.setText("25");
    showWhole(E_Randabstand1, m.input.edgeDistanceC21);
    showWhole(E_Randabstand2, m.input.edgeDistanceC22);
    showWhole(E_Randabstand3, m.input.edgeDistanceC12);
    showWhole(E_Randabstand4, m.input.edgeDistanceC11);
    PanelServices& services = context_.services();
    // The panel is opened, takes the group box and is closed again, in that order. The service
    // shares its name with this method but only receives the panel number and the box; filling the
    // lists is done above.
    services.ExpandCategoryPanel(3);
    services.DockIntoCategoryPanel(3, GrB_Beton);
    isDocked = true;
    services.CollapseCategoryPanel(3);
}

// ---- Concrete type and class ------------------------------------------------------------------

void TForm03_Beton::RB_BetonNormalClick() {
    L_BetonRohdichte.setEnabled(false);
    CB_BetonRohdichte.setEnabled(false);
    CB_BetonRohdichte.setItemIndex(-1);
    // Comes after the index is cleared, because the function is given the list itself as the
    // source of the choice to write.
    WriteChangedChoice(CB_BetonRohdichte, context_.model());
}

// Counterpart of RB_BetonNormalClick: where that one clears the density list and locks it, this
// one chooses its first item, "1000" once docked, and unlocks it before the choice is written.
void TForm03_Beton::RB_BetonLeichtClick() {
    CB_BetonRohdichte.setItemIndex(0);
    L_BetonRohdichte.setEnabled(true);
    CB_BetonRohdichte.setEnabled(true);
    WriteChangedChoice(CB_BetonRohdichte, context_.model());
}

void TForm03_Beton::CB_BetonRohdichteChange() {
    context_.services().FocusMainWindow();
}

// Brings every value that depends on the class into step: the two strengths in the input, the
// three derived values and the two edits. The tables are read at the model's own index without
// subtracting one, so C30/37, item 4 of the list, reads entry 5. No service is told of a change;
// that is left to the handler that calls this.
void TForm03_Beton::applyClassValues(int classIndex) {
    Document& m = context_.model();
    const auto c = static_cast<size_t>(classIndex);
    m.input.fck = m.catalog.fckByClass.at(c);
    m.input.fckCube = m.catalog.fckCubeByClass.at(c);
    m.derived.fbdGood = m.catalog.fbdGoodByClass.at(c);
    m.derived.fbdPoor = m.catalog.fbdPoorByClass.at(c);
    m.derived.psiC = m.catalog.psiCByClass.at(c);
    showWhole(E_fck, m.input.fck);
    showWhole(E_fckcube, m.input.fckCube);
}

// The reverse of the index rule: class index 5 selects item 4. An index with no item, such as 0,
// or any index while the list is still empty, leaves the selection as it was. Callers that must
// not run CB_BetonChange hold the events themselves.
void TForm03_Beton::showClassItem(int classIndex) {
    const int item = classIndex - 1;
    if (item < 0 || item >= CB_Beton.itemCount()) return;
    CB_Beton.setItemIndex(item);
    CB_Beton.setText(CB_Beton.items()[static_cast<size_t>(item)]);
}

void TForm03_Beton::CB_BetonChange() {
    Document& m = context_.model();
    PanelServices& s = context_.services();
    m.input.concreteClassIndex = CB_Beton.itemIndex() + 1;
    applyClassValues(m.input.concreteClassIndex);
    E_Betongute.setText(ConcreteDesignation(m.input));
    // Told only after the index, the strengths and the derived values have all been written, so
    // whoever reacts finds them in agreement.
    s.Changed(InputField::ConcreteClass);
    s.FocusMainWindow();
}

void TForm03_Beton::ChB_zusBetonClick() {
    Document& m = context_.model();
    const bool on = ChB_zusBeton.checked();
    m.input.userConcreteStrengthEnabled = on ? 1 : 0;
    E_fck.setEnabled(on);
    E_fckcube.setEnabled(on);
    E_Betongute.setVisible(on);
    CB_Beton.setVisible(!on);
    // The list may be out of step with the model, so it is first put on the model's class and then
    // read back. Ticking and unticking therefore both start from a listed class's table values,
    // and strengths typed earlier are dropped. If the model's index has no item, the list keeps
    // its own, and that one is written to the model below.
    showClassItem(m.input.concreteClassIndex);
    applyClassValues(CB_Beton.itemIndex() + 1);
    m.input.concreteClassIndex = CB_Beton.itemIndex() + 1;
    E_Betongute.setText(ConcreteDesignation(m.input));
    // Only switching on moves the focus; after switching off, the two edits are disabled and could
    // not be typed in.
    if (on) {
        E_fck.setFocus();
        E_fck.selectAll();
    }
    context_.services().WriteSettingsFile();
}

void TForm03_Beton::E_fckExit() {
    Document& m = context_.model();
    // The commit has to come first: it brings the typed strength into the model, held to the row's
    // 12 to 90, and the class is then derived from there. A bracket is refreshed last, since it
    // depends on that result.
    commitBound(*this, row("E_fck"), m);
    DeriveConcreteClass(m, context_.services(), 0);
    followConcreteWithBracket();
}

void TForm03_Beton::E_fckcubeExit() {
    Document& m = context_.model();
    commitBound(*this, row("E_fckcube"), m);
    // The last argument tells which of the two strengths was typed: 0 for fck in the handler
    // above, 1 for fck,cube here.
    DeriveConcreteClass(m, context_.services(), 1);
    followConcreteWithBracket();
}

// A bracket's analysis takes the concrete's modulus: its views and its bolts' tensions follow the
// class a typed strength gives.
void TForm03_Beton::followConcreteWithBracket() {
    if (context_.model().input.bracketVariant > 0) context_.services().RefreshBracketViews();
}

void TForm03_Beton::CB_VgrundChange() {
    // The reverse of ShowConcrete: item 0 stores 1 for cracked, any other index stores 0.
    context_.model().input.isCrackedConcrete = CB_Vgrund.itemIndex() == 0 ? 1 : 0;
    context_.services().FocusMainWindow();
}

// ---- Thickness and cover ----------------------------------------------------------------------

void TForm03_Beton::E_BetonDickeExit() {
    Document& m = context_.model();
    PanelServices& s = context_.services();
    // The row leaves its upper limit to the rule, so it has to be passed in here. It is worked out
    // before the commit, while the model still holds the previous thickness.
    commitBound(*this, row("E_BetonDicke"), m, -kNoLimit, SetMemberThicknessLimits(m).highest);
    // Read after the commit, so the dimension label carries the text the commit left in the edit.
    s.SetChannelLabelText(11, E_BetonDicke.text());
    s.Changed(InputField::MemberThickness);
}

void TForm03_Beton::E_BetonDeckungExit() {
    Document& m = context_.model();
    commitBound(*this, row("E_BetonDeckung"), m);
    // Welded rebar beside the anchor holds its leg across the channel inside the cover: the clear
    // edges across the channel are fitted to it again, as a position opened with this cover is.
    if (m.input.edgeReinforcementKind == 4 && !rowsLoading())
        FitEdgeDistancesToEdgeReinforcement(m, context_.services(), m.input.profileIndex);
    // Told after the edges have been refitted, so whoever reacts reads the new cover together with
    // the distances that go with it.
    context_.services().Changed(InputField::ConcreteCover);
}

// ---- Edges ------------------------------------------------------------------------------------

void TForm03_Beton::edgeBoxToggled(int n) {
    Document& m = context_.model();
    // The digit picks the controls by name: 4 gives ChB_Randabstand4 and E_Randabstand4. A renamed
    // control would therefore fail here at run time and not in the compiler.
    auto& box = get<ui::CheckBox>("ChB_Randabstand" + std::to_string(n));
    auto& edit = get<ui::Edit>("E_Randabstand" + std::to_string(n));
    const bool on = box.checked();
    // Only the flag is written. Switching an edge off leaves its distance in the model, so ticking
    // it again brings the same number back.
    m.input.*edge(n).present = on ? 1 : 0;
    edit.setEnabled(on);
    const std::vector<ui::Label*> marks = n == 4   ? std::vector<ui::Label*>{&Label1, &Label2}
                                          : n == 3 ? std::vector<ui::Label*>{&Label3, &Label4}
                                          : n == 1
                                              ? std::vector<ui::Label*>{&Label5, &Label6, &Label9, &Label10}
                                              : std::vector<ui::Label*>{&Label7, &Label8, &Label11, &Label12};
    for (ui::Label* l : marks)
        l->setEnabled(on);
    if (on) {
        // a position's rows being loaded tick the box: the focus stays where it is, so that no
        // later focus move commits the edit against a half-loaded position
        if (!rowsLoading()) {
            edit.setFocus();
            edit.selectAll();
        }
        // Puts the model's distance into the edit, since the text may be older than a value the
        // model was given while the edge was off.
        showBound(*this, bindings.at(edit.name()), m);
    }
}

bool TForm03_Beton::rowsLoading() const {
    // Without a storage no load can be running, so a missing one counts as not loading. The edge
    // and cover handlers use this to avoid fitting values to a position that is only partly read.
    return context_.storage() && context_.storage()->tableLoadRunning();
}

// Runs the exit handlers as if the user had left each edit, so the values already entered are held
// against the limits now in force. Edges that are switched off are skipped and keep their
// distance. The thickness has no box and is committed in every case. Each handler also reports its
// change.
void TForm03_Beton::CommitLimitsForProfile() {
    if (ChB_Randabstand4.checked()) E_Randabstand4Exit();
    if (ChB_Randabstand3.checked()) E_Randabstand3Exit();
    if (ChB_Randabstand2.checked()) E_Randabstand2Exit();
    if (ChB_Randabstand1.checked()) E_Randabstand1Exit();
    E_BetonDickeExit();
}

void TForm03_Beton::HoldHairpinLegAcrossChannel() {
    Document& m = context_.model();
    // hairpins across the channel need c1,1 + c1,2 - 2 c_nom of at least their leg
    const float leg = m.input.shearLegLengths.at(static_cast<size_t>(m.input.profileIndex));
    // With a leg of 200, c1,1 and c1,2 of 100 each and a cover of 25, there is room for 100 + 100
    // - 50 = 150, which is too little. c1,2 becomes 50 + 200 - 100 = 150, and the room is then
    // exactly 200.
    if (leg > m.input.edgeDistanceC11 + m.input.edgeDistanceC12 - 2 * m.input.concreteCover) {
        // c1,2 takes the whole increase and c1,1 stays as entered. The value goes straight into
        // the model and the edit, without the limits of commitEdge and without reporting a change.
        m.input.edgeDistanceC12 = 2 * m.input.concreteCover + leg - m.input.edgeDistanceC11;
        showWhole(E_Randabstand3, m.input.edgeDistanceC12);
    }
}

// The four edge clicks differ only in their number and in the input they report. The flag is
// written before the change is told, so a reader sees the new state.
void TForm03_Beton::ChB_Randabstand4Click() {
    edgeBoxToggled(4);
    context_.services().Changed(InputField::EdgeC11Present);
}

void TForm03_Beton::ChB_Randabstand3Click() {
    edgeBoxToggled(3);
    context_.services().Changed(InputField::EdgeC12Present);
}

void TForm03_Beton::ChB_Randabstand1Click() {
    edgeBoxToggled(1);
    context_.services().Changed(InputField::EdgeC21Present);
}

void TForm03_Beton::ChB_Randabstand2Click() {
    edgeBoxToggled(2);
    context_.services().Changed(InputField::EdgeC22Present);
}

// Holds the typed distance to its limits and updates the dimension label, but reports nothing. The
// exit handlers do that through edgeChanged, also when a load is running and nothing was
// committed.
void TForm03_Beton::commitEdge(int n) {
    // While a position's rows load, the edit shows the stored distance and the model holds it; its
    // limits depend on tables loaded after this one (fire, the edge reinforcement), so nothing is
    // committed against them: the input checks report a distance below its minimum.
    if (rowsLoading()) return;
    Document& m = context_.model();
    const Edge e = edge(n);
    auto& edit = get<ui::Edit>("E_Randabstand" + std::to_string(n));
    const InputLimits limits = SetEdgeDistanceLimits(m);
    // The rule gives one lowest value for all four edges. For the edges beyond the channel ends,
    // the anchor's distance from the channel end is taken off, as the edit counts from that end: a
    // lowest of 100 and an end distance of 25 leave 75. An active override then replaces the
    // result with 20 across the channel or 10 beyond its ends.
    float lower = limits.lowest;
    if (!e.acrossChannel)
        lower -= m.catalog.anchorEndDistancePerProfile.at(static_cast<size_t>(m.input.profileIndex));
    // with the override on, the approval's minimum gives way to a fixed floor
    if (m.input.*e.overrideOn != 0) lower = e.acrossChannel ? 20.0f : 10.0f;
    commitBound(*this, bindings.at(edit.name()), m, lower, limits.highest);
    context_.services().SetChannelLabelText(e.labelElement, edit.text());
}

void TForm03_Beton::edgeChanged(int n) {
    // The distance member is the name of the input that changed, not a length.
    context_.services().Changed(edge(n).distance);
}

void TForm03_Beton::E_Randabstand4Exit() {
    commitEdge(4);
    edgeChanged(4);
}

void TForm03_Beton::E_Randabstand3Exit() {
    commitEdge(3);
    edgeChanged(3);
}

void TForm03_Beton::E_Randabstand1Exit() {
    commitEdge(1);
    edgeChanged(1);
}

void TForm03_Beton::E_Randabstand2Exit() {
    commitEdge(2);
    edgeChanged(2);
}

// ---- The inputs the 3D view shows -------------------------------------------------------------

std::pair<ui::CheckBox*, ui::Edit*> TForm03_Beton::edgeControls(SceneInput edge) const {
    // Being references, the control members can be handed out as changeable pointers even from a
    // const method. An input that is no edge gives two null pointers, which EdgeTicked and
    // FocusInput test for.
    switch (edge) {
    case SceneInput::EdgeC11:
        return {&ChB_Randabstand4, &E_Randabstand4};
    case SceneInput::EdgeC12:
        return {&ChB_Randabstand3, &E_Randabstand3};
    case SceneInput::EdgeC21:
        return {&ChB_Randabstand1, &E_Randabstand1};
    case SceneInput::EdgeC22:
        return {&ChB_Randabstand2, &E_Randabstand2};
    default:
        return {nullptr, nullptr};
    }
}

// False both for an edge that is switched off and for an input that is no edge.
bool TForm03_Beton::EdgeTicked(SceneInput edge) const {
    const ui::CheckBox* box = edgeControls(edge).first;
    return box && box->checked();
}

// Also false when the control refuses the focus. The edge's box is not ticked here, unlike in
// OpenLabelInput, so the edit of an edge that is off stays disabled.
bool TForm03_Beton::FocusInput(SceneInput input) {
    if (input == SceneInput::MemberThickness) return E_BetonDicke.setFocus();
    ui::Edit* edit = edgeControls(input).second;
    return edit && edit->setFocus();
}

// ---- Picture hints ----------------------------------------------------------------------------

void TForm03_Beton::ShowHint(int picture) {
    context_.services().ShowPictureHint(picture, context_.services().hintsEnabled());
}

// Serves every control hinted in wireEvents, not just the box it is named after. It goes back to
// picture 31 and passes 0 where ShowHint passes the hint setting.
void TForm03_Beton::ChB_Randabstand4MouseLeave() {
    context_.services().ShowPictureHint(31, 0);
}

const std::vector<ControlResetRow>& TForm03_Beton::ResetRows() {
    using Op = ControlResetRow::Op;
    // Counted from 0 as a list item; the matching concreteClassIndex is 5.
    constexpr int kResetConcreteClassItem = 4; // C30/37 in the concrete class list
    // The order matters: each box comes before the edits it governs. Unticking ChB_zusBeton can
    // run a handler that fills both strength edits from a class, and the number rows after it put
    // the document's values there. In the same way an edge is unticked before its edit is disabled
    // and filled. The table is built on the first call and then shared; the lambdas capture
    // nothing and read the document they are given at each reset.
    static const std::vector<ControlResetRow> rows = {
        {"RB_BetonNormal", Op::Checked, 1},
        {"RB_BetonLeicht", Op::Enabled, 0},
        {"RB_BetonLeicht", Op::Checked, 0},
        {"ChB_zusBeton", Op::Checked, 0},
        // the class the reset designs with (C30/37), shown beside its fck and fck,cube
        {"CB_Beton", Op::Item, kResetConcreteClassItem},
        {"E_fck", Op::Number, 0, [](const Document& m) { return static_cast<float>(m.input.fck); }},
        {"E_fckcube", Op::Number, 0, [](const Document& m) { return static_cast<float>(m.input.fckCube); }},
        {"L_BetonRohdichte", Op::Enabled, 0},
        {"CB_BetonRohdichte", Op::Enabled, 0},
        {"CB_Vgrund", Op::Item, 0},
        {"E_BetonDicke", Op::Number, 0,
         [](const Document& m) { return static_cast<float>(m.input.memberThickness); }},
        {"E_BetonDeckung", Op::Number, 0,
         [](const Document& m) { return static_cast<float>(m.input.concreteCover); }},
        {"ChB_Randabstand4", Op::Checked, 0},
        {"ChB_Randabstand3", Op::Checked, 0},
        {"ChB_Randabstand1", Op::Checked, 0},
        {"ChB_Randabstand2", Op::Checked, 0},
        {"E_Randabstand4", Op::Enabled, 0},
        {"E_Randabstand4", Op::Number, 0,
         [](const Document& m) { return static_cast<float>(m.input.edgeDistanceC11); }},
        {"E_Randabstand3", Op::Enabled, 0},
        {"E_Randabstand3", Op::Number, 0,
         [](const Document& m) { return static_cast<float>(m.input.edgeDistanceC12); }},
        {"E_Randabstand1", Op::Enabled, 0},
        {"E_Randabstand1", Op::Number, 0,
         [](const Document& m) { return static_cast<float>(m.input.edgeDistanceC21); }},
        {"E_Randabstand2", Op::Enabled, 0},
        {"E_Randabstand2", Op::Number, 0,
         [](const Document& m) { return static_cast<float>(m.input.edgeDistanceC22); }},
    };
    return rows;
}

void TForm03_Beton::ResetControls(const Document& m) {
    // the concrete type, the typed strengths and the edges switched as the reset shows them
    ControlResetOptions options;
    // The panel's own model, which the click handlers below write to; the values to show come from
    // the document passed in.
    options.held = &context_.model();
    // Links a row to the click handler of its control, so a box switched by the reset also takes
    // its dependent controls along. Returning false tells the caller that this window has no
    // handler to run for the row. A new box with a click handler needs a branch here as well as a
    // row.
    options.ticked = [this](const ControlResetRow& row) {
        const std::string_view control = row.control;
        if (control == "RB_BetonNormal")
            RB_BetonNormalClick();
        else if (control == "RB_BetonLeicht")
            RB_BetonLeichtClick();
        else if (control == "ChB_zusBeton")
            ChB_zusBetonClick();
        else if (control == "ChB_Randabstand4")
            ChB_Randabstand4Click();
        else if (control == "ChB_Randabstand3")
            ChB_Randabstand3Click();
        else if (control == "ChB_Randabstand1")
            ChB_Randabstand1Click();
        else if (control == "ChB_Randabstand2")
            ChB_Randabstand2Click();
        else
            return false;
        return true;
    };
    // The designation is filled after the rows because ChB_zusBetonClick, which they can run,
    // writes the same edit from the panel's own model.
    ApplyControlResetRows(*this, ResetRows(), m, options);
    // the designation of the strengths the reset designs with
    E_Betongute.setText(ConcreteDesignation(m.input));
}

// ---- Marks of the findings and labels of the views --------------------------------------------

void TForm03_Beton::MarkInputs(const InputMarks& marks) {
    // The marks fall on the distance edits, not on the boxes beside them. Strengths and cover are
    // not in this list.
    markedInputs_.Mark(marks, {
                                  {InputField::MemberThickness, &E_BetonDicke},
                                  {InputField::EdgeDistanceC11, &E_Randabstand4},
                                  {InputField::EdgeDistanceC12, &E_Randabstand3},
                                  {InputField::EdgeDistanceC21, &E_Randabstand1},
                                  {InputField::EdgeDistanceC22, &E_Randabstand2},
                              });
}

// An edge's label ticks the edge on (it may be off while its label still answers) and focuses its
// distance.
bool TForm03_Beton::OpenLabelInput(InputField input) {
    // The thickness has no box that enables it, hence the null pointer. The pairs follow the same
    // numbering as edge and edgeControls.
    return OpenLabelInputOf(input, {
                                       {InputField::MemberThickness, nullptr, &E_BetonDicke},
                                       {InputField::EdgeDistanceC11, &ChB_Randabstand4, &E_Randabstand4},
                                       {InputField::EdgeDistanceC12, &ChB_Randabstand3, &E_Randabstand3},
                                       {InputField::EdgeDistanceC21, &ChB_Randabstand1, &E_Randabstand1},
                                       {InputField::EdgeDistanceC22, &ChB_Randabstand2, &E_Randabstand2},
                                   });
}
