/*
 * Runs the bracket loads panel for three variants out of tables: a Layout gives one variant's
 * rows, control names and measures, and kInputs tells what a load value is, whichever variant
 * shows it. The binding rows and the reset rows are both made from these two, so a value's
 * decimals and its member are decided in one place. A text typed by the user is first checked for
 * being readable and then committed through its binding row, while the fire controls write their
 * members directly and tell the other panels through PanelServices. The Show methods go the other
 * way, from the model to the controls.
 */
#include "panels/Form_10_KonsolenBelastung.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "model/Document.h"
#include "model/WindowNames.h"
#include "panels/BracketDimensionCommit.h"
#include "panels/PanelContext.h"
#include "platform/ui/Controls.h"
#include "platform/ui/NumberEntry.h"

namespace bracket_loads {
namespace {

using L = Load;

// ---- The three variants ------------------------------------------------------------------------

// clang-format off
constexpr Row kRows1[] = {
    {L::Ax, "E_KonAx", "L_KonAx", "L_SymAx", "L_SymAxIndex", "KonAx"},
    {L::Az, "E_KonAz", "L_KonAz", "L_SymAz", "L_SymAzIndex", "KonAz"},
    {L::Nd, "E_KonNd", "L_KonNd", "L_SymNd", "L_SymNdIndex", "KonNd"},
    {L::Vyd, "E_KonVyd", "L_KonVyd", "L_SymVyd", "L_SymVydIndex", "KonVyd"},
    {L::Vxd, "E_KonVxd", "L_KonVxd", "L_SymVxd", "L_SymVxdIndex", "KonVxd"},
};
// The order is box, resistance label, resistance list, exposure label, exposure list. All five are
// plain names, so a swap would compile and give a label the name of a list.
constexpr FireNames kFire1 = {"ChB_Brandbelastung", "L_Feuerwiderst", "CB_Feuerwiderst", "L_Beflammungs",
                              "CB_Beflammungs"};

// Variant 2 has a_y where variant 1 has a_x. The enumerator in front, not the position in the
// table, decides what a row means. The control names differ between the variants, but the last
// entry is the same for the same load.
constexpr Row kRows2[] = {
    {L::Ay, "E_2_KonAy", "L_2_KonAy", "L_2_SymAy", "L_2_SymAyIndex", "KonAy"},
    {L::Az, "E_2_KonAz", "L_2_KonAz", "L_2_SymAz", "L_2_SymAzIndex", "KonAz"},
    {L::Nd, "E_2_KonNd", "L_2_KonNd", "L_2_SymNd", "L_2_SymNdIndex", "KonNd"},
    {L::Vyd, "E_2_KonVyd", "L_2_KonVyd", "L_2_SymVyd", "L_2_SymVydIndex", "KonVyd"},
    {L::Vxd, "E_2_KonVxd", "L_2_KonVxd", "L_2_SymVxd", "L_2_SymVxdIndex", "KonVxd"},
};
constexpr FireNames kFire2 = {"ChB_2_Brandbelastung", "L_2_Feuerwiderst", "CB_2_Feuerwiderst", "L_2_Beflammungs",
                              "CB_2_Beflammungs"};

// The only variant with moments, and the one without a_z. The order of the rows is the order in
// which the controls are made, laid out and reset.
constexpr Row kRows3[] = {
    {L::Ax, "E_3_KonAx", "L_3_KonAx", "L_3_SymAx", "L_3_SymAxIndex", "KonAx"},
    {L::Ay, "E_3_KonAy", "L_3_KonAy", "L_3_SymAy", "L_3_SymAyIndex", "KonAy"},
    {L::Nd, "E_3_KonNd", "L_3_KonNd", "L_3_SymNd", "L_3_SymNdIndex", "KonNd"},
    {L::Vyd, "E_3_KonVyd", "L_3_KonVyd", "L_3_SymVyd", "L_3_SymVydIndex", "KonVyd"},
    {L::Vxd, "E_3_KonVxd", "L_3_KonVxd", "L_3_SymVxd", "L_3_SymVxdIndex", "KonVxd"},
    {L::Mzd, "E_3_KonMzd", "L_3_KonMzd", "L_3_SymMzd", "L_3_SymMzdIndex", "KonMzd"},
    {L::Mxd, "E_3_KonMxd", "L_3_KonMxd", "L_3_SymMxd", "L_3_SymMxdIndex", "KonMxd"},
    {L::Myd, "E_3_KonMyd", "L_3_KonMyd", "L_3_SymMyd", "L_3_SymMydIndex", "KonMyd"},
};
constexpr FireNames kFire3 = {"ChB_3_Brandbelastung", "L_3_Feuerwiderst", "CB_3_Feuerwiderst", "L_3_Beflammungs",
                              "CB_3_Beflammungs"};
// clang-format on

// The picture of variant 1 stands beside its three forces (rows 2 to 4).
constexpr Picture kForcesPicture1 = {"Image_KonLasten", "10_V1_lasten_QOR", 276, 56, 2, 5};

// clang-format off
constexpr Layout kLayouts[] = {
    {.variant = 1, .window = windows::kBracketLoads1, .group = "GrB_KonsoleBelastung1", .rows = kRows1,
     .fire = kFire1, .editLeft = 210, .editWidth = 60, .picture = kForcesPicture1, .resetShowsGroup = false},
    {.variant = 2, .window = windows::kBracketLoads2, .group = "GrB_KonsoleBelastung2", .rows = kRows2,
     .fire = kFire2, .editLeft = 260, .editWidth = 72, .picture = std::nullopt, .resetShowsGroup = true},
    {.variant = 3, .window = windows::kBracketLoads3, .group = "GrB_KonsoleBelastung3", .rows = kRows3,
     .fire = kFire3, .editLeft = 260, .editWidth = 72, .picture = std::nullopt, .resetShowsGroup = true},
};
// clang-format on

// ---- What each value is, whichever variant shows it --------------------------------------------

// The value's member and how it is shown; the change its commit tells, which is also the input a
// label of the 2D views names; the input of the 3D view its edit takes; its symbol with the index
// and their colour (N and M_z red, V_y and M_y blue, V_x and M_x green, the distances the
// default).
struct Input {
    MemberAccess member;
    // A plain function pointer, which lets the table be constexpr and goes into a reset row as it
    // is.
    float (*shown)(const Document&);
    InputField field;
    SceneInput scene;
    const char* symbol;
    const char* index;
    ui::Color colour;
};

// The member is a template argument, so each one gets a function of its own and nothing has to be
// captured. A float has enough digits for the upper limit of 1000 with two decimals.
template <auto Member> float shownValue(const Document& m) {
    return static_cast<float>(m.input.*Member);
}

constexpr ui::Color kRed = ui::rgb(220, 0, 0);
constexpr ui::Color kBlue = ui::rgb(0, 0, 220);
constexpr ui::Color kGreen = ui::rgb(0, 150, 0);

// One row per Load, in its order.
// clang-format off
constexpr Input kInputs[kLoadCount] = {
    /* Ax */ {member<&ProjectInput::bracketAx>(), &shownValue<&ProjectInput::bracketAx>, InputField::BracketLoadAx,
              SceneInput::LoadAx, "a", "x", ui::colorDefault},
    /* Ay */ {member<&ProjectInput::bracketAy>(), &shownValue<&ProjectInput::bracketAy>, InputField::BracketLoadAy,
              SceneInput::LoadAy, "a", "y", ui::colorDefault},
    /* Az */ {member<&ProjectInput::bracketAz>(), &shownValue<&ProjectInput::bracketAz>, InputField::BracketLoadAz,
              SceneInput::LoadAz, "a", "z", ui::colorDefault},
    /* Nd */ {member<&ProjectInput::bracketNd>(), &shownValue<&ProjectInput::bracketNd>, InputField::BracketNd,
              SceneInput::LoadNd, "N", "d", kRed},
    /* Vyd */ {member<&ProjectInput::bracketVyd>(), &shownValue<&ProjectInput::bracketVyd>, InputField::BracketVyd,
               SceneInput::LoadVyd, "V", "yd", kBlue},
    /* Vxd */ {member<&ProjectInput::bracketVxd>(), &shownValue<&ProjectInput::bracketVxd>, InputField::BracketVxd,
               SceneInput::LoadVxd, "V", "xd", kGreen},
    /* Mzd */ {member<&ProjectInput::bracketMzd>(), &shownValue<&ProjectInput::bracketMzd>, InputField::BracketMzd,
               SceneInput::LoadMzd, "M", "zd", kRed},
    /* Mxd */ {member<&ProjectInput::bracketMxd>(), &shownValue<&ProjectInput::bracketMxd>, InputField::BracketMxd,
               SceneInput::LoadMxd, "M", "xd", kGreen},
    /* Myd */ {member<&ProjectInput::bracketMyd>(), &shownValue<&ProjectInput::bracketMyd>, InputField::BracketMyd,
               SceneInput::LoadMyd, "M", "yd", kBlue},
};
// clang-format on

// Forces and moments: at most 1000 kN or kNm, no lower limit.
constexpr double kLoadUpperLimit = 1000;

// The enumerator is the index, without a range check: Nd, the fourth load, reads kInputs[3]. A new
// load needs its row at the same place in kInputs as in the enumeration.
constexpr const Input& inputOf(Load input) {
    return kInputs[static_cast<std::size_t>(input)];
}

// The load distances come first: whole millimetres, within what the bracket gives them.
constexpr bool isDistance(Load input) {
    // Holds only while Ax, Ay and Az stay in front of the enumeration. A force inserted before Az
    // would be treated as a whole number and limited by the bracket's height in commitLoad.
    return input <= L::Az;
}

// ---- Bindings and reset rows from the rows ------------------------------------------------------

// A load row's binding: distances whole numbers within the limits the catalogue's rules give,
// forces and moments with two decimals up to their limit.
constexpr ControlBinding loadBinding(const Row& row) {
    const Input& in = inputOf(row.input);
    const bool distance = isDistance(row.input);
    ControlBinding bound{row.edit, distance ? BindingKind::WholeNumberEdit : BindingKind::DecimalEdit,
                         in.member};
    bound.decimals = distance ? 0 : 2;
    // For a distance the row holds no figure; commitLoad passes an upper limit from the bracket's
    // dimensions at the time of the commit.
    bound.lower = distance ? kRuleLimits : -kNoLimit;
    bound.upper = distance ? kRuleLimits : kLoadUpperLimit;
    // The name of the caption label doubles as the text key, and DockIntoCategoryPanel relies on
    // that when it looks up the label belonging to an edit.
    bound.textKey = row.caption;
    bound.column = row.column;
    bound.field = in.field;
    return bound;
}

// The variant's load rows, then the fire switch and its two lists (the same columns on every
// variant).
template <std::size_t N>
constexpr std::array<ControlBinding, N + 3> bindingRows(const Row (&rows)[N], const FireNames& fire) {
    // N comes from the row array: five load rows give eight bindings, the loads at 0 to 4 and the
    // fire controls at 5, 6 and 7.
    std::array<ControlBinding, N + 3> bound{};
    for (std::size_t i = 0; i < N; ++i)
        bound[i] = loadBinding(rows[i]);
    // clang-format off
    bound[N] = {fire.box, BindingKind::CheckBox, member<&ProjectInput::fireDesignEnabled>(), 0, 0, -kNoLimit,
                kNoLimit, 0, fire.box, "BrandbelastungEnable"};
    bound[N + 1] = {fire.resistance, BindingKind::ComboItem, member<&ProjectInput::fireResistanceClass>(), 0, 0,
                    -kNoLimit, kNoLimit, 1, fire.resistanceLabel, "Feuerwiderst"};
    bound[N + 2] = {fire.exposure, BindingKind::ComboItem, member<&ProjectInput::flameDirection>(), 0, 0,
                    -kNoLimit, kNoLimit, 1, fire.exposureLabel, "Beflammungs"};
    // clang-format on
    return bound;
}

constexpr auto kBindings1 = bindingRows(kRows1, kFire1);
constexpr auto kBindings2 = bindingRows(kRows2, kFire2);
constexpr auto kBindings3 = bindingRows(kRows3, kFire3);

// A new position: each load edit enabled and showing its member, the fire switch off, its lists
// disabled at their first item.
std::vector<ControlResetRow> resetRows(const Layout& layout) {
    using Op = ControlResetRow::Op;
    std::vector<ControlResetRow> rows;
    // Variant 1 has resetShowsGroup off, so its reset leaves the visibility of the group box as it
    // is.
    if (layout.resetShowsGroup) rows.push_back({layout.group, Op::Visible, 1});
    for (const Row& row : layout.rows) {
        rows.push_back({row.edit, Op::Enabled, 1});
        // Only the function is stored, not a value, so the same rows serve every later reset and
        // show what the document holds at that time.
        rows.push_back({row.edit, Op::Number, isDistance(row.input) ? 0 : 2, inputOf(row.input).shown});
    }
    // The switch comes before its lists because unticking it can run fireSwitched, which sets the
    // enabled state of both lists; the rows that follow then have the last word.
    rows.push_back({layout.fire.box, Op::Checked, 0});
    rows.push_back({layout.fire.resistance, Op::Enabled, 0});
    rows.push_back({layout.fire.resistance, Op::Item, 0});
    rows.push_back({layout.fire.exposure, Op::Enabled, 0});
    rows.push_back({layout.fire.exposure, Op::Item, 0});
    return rows;
}

} // namespace
} // namespace bracket_loads

// These three names are global, so the namespace is closed for them and opened again below. The
// row arrays they take have to be defined above.
const BindingTable kBracketLoads1Bindings{windows::kBracketLoads1.name, bracket_loads::kBindings1};
const BindingTable kBracketLoads2Bindings{windows::kBracketLoads2.name, bracket_loads::kBindings2};
const BindingTable kBracketLoads3Bindings{windows::kBracketLoads3.name, bracket_loads::kBindings3};

namespace bracket_loads {
namespace {

// A variant's layout with what is made of it: its window's binding table and its reset rows.
struct VariantTables {
    // The layout and the bindings are references to constants that last as long as the program;
    // only the reset rows belong to this struct.
    const Layout& layout;
    const BindingTable& bindings;
    std::vector<ControlResetRow> reset;
};

const VariantTables& variantOf(int variant) {
    // The first call builds the entries of all three variants, and later calls reuse them.
    static const VariantTables variants[] = {{kLayouts[0], kBracketLoads1Bindings, resetRows(kLayouts[0])},
                                             {kLayouts[1], kBracketLoads2Bindings, resetRows(kLayouts[1])},
                                             {kLayouts[2], kBracketLoads3Bindings, resetRows(kLayouts[2])}};
    // Variants count from 1 and the array from 0, so variant 2 is entry 1. A 0 or a 4 throws
    // before it can index past the array.
    if (variant < 1 || variant > 3) throw std::logic_error("no bracket load panel of that variant");
    return variants[variant - 1];
}

} // namespace

// This and the next two lookups all go through variantOf, so each throws on an unknown variant,
// and the references they return stay valid until the program ends.
const Layout& layoutOf(int variant) {
    return variantOf(variant).layout;
}
const BindingTable& bindingsOf(int variant) {
    return variantOf(variant).bindings;
}
const std::vector<ControlResetRow>& resetRowsOf(int variant) {
    return variantOf(variant).reset;
}

} // namespace bracket_loads

using namespace bracket_loads;

// ---- The window from its variant's rows --------------------------------------------------------

BracketLoadPanel::BracketLoadPanel(PanelContext& context, const Layout& layout)
    : ui::Form(context.ui(), layout.window.name), layout_(layout), context_(context),
      table_(bindingsOf(layout.variant)) {
    // The order matters: the layout and the wiring both reach the controls through group_, at()
    // and fire_, which are filled by makeControls.
    makeControls();
    layOut();
    wireEvents();
}

void BracketLoadPanel::makeControls() {
    group_ = &add<ui::GroupBox>(layout_.group);
    for (const Row& row : layout_.rows) {
        // The controls are kept in two ways: by load, for commits and focus, and in rows_ in the
        // variant's order, for the layout. Slots of loads the variant lacks are not filled here,
        // so at() may be used only for a load that is in layout_.rows.
        RowControls& c = at(row.input);
        c.caption = &add<ui::Label>(row.caption, group_);
        c.symbol = &add<ui::Label>(row.symbol, group_);
        c.index = &add<ui::Label>(row.index, group_);
        c.edit = &add<ui::Edit>(row.edit, group_);
        rows_.push_back({c.caption, c.symbol, c.index, c.edit});
    }
    // Made only where the layout has a picture, and layOut tests the same condition before it uses
    // the pointer.
    if (layout_.picture) picture_ = &add<ui::Image>(layout_.picture->control, group_);
    const FireNames& fire = layout_.fire;
    // each control made in its turn, the order in which the window takes them
    auto& box = add<ui::CheckBox>(fire.box, group_);
    auto& resistanceLabel = add<ui::Label>(fire.resistanceLabel, group_);
    auto& resistance = add<ui::ComboBox>(fire.resistance, group_);
    auto& exposureLabel = add<ui::Label>(fire.exposureLabel, group_);
    // fire_ is empty until this line, since its bundle can only be formed once the controls exist.
    fire_.emplace(BracketFireControls{box, resistanceLabel, resistance, exposureLabel,
                                      add<ui::ComboBox>(fire.exposure, group_)});
}

void BracketLoadPanel::layOut() {
    const int height = layOutBracketLoads(rows_, *fire_, layout_.editLeft, layout_.editWidth);
    group_->setBounds(0, 0, 340, height);
    if (const auto& p = layout_.picture) {
        // The end row is not included: rows 2, 3 and 4 are covered by measuring from the top of
        // row 2 to the top of row 5. If the rows were 30 apart, the picture would be 90 high. It
        // starts 2 above its first row.
        picture_->setBounds(p->left, bracketLoadRowTop(p->firstRow) - 2, p->width,
                            bracketLoadRowTop(p->endRow) - bracketLoadRowTop(p->firstRow));
        picture_->setPicture(p->name);
        picture_->setStretch(true);
    }
    for (const Row& row : layout_.rows) {
        const RowControls& c = at(row.input);
        c.symbol->setCaption(inputOf(row.input).symbol);
        c.index->setCaption(inputOf(row.input).index);
        for (ui::Label* l : {c.symbol, c.index}) {
            // The font is copied, changed and set as a whole, so its other attributes stay as they
            // were. Both labels take the colour, but only the symbol is bold and only the index
            // gets size 7.
            ui::Font f = l->font();
            f.color = inputOf(row.input).colour;
            f.bold = l == c.symbol;
            if (l == c.index) f.size = 7;
            l->setFont(f);
        }
    }
}

void BracketLoadPanel::wireEvents() {
    fire_->fire.OnClick = [this](ui::Control&) { fireSwitched(); };
    fire_->resistance.OnChange = [this](ui::Control&) { resistanceChosen(); };
    fire_->exposure.OnChange = [this](ui::Control&) { exposureChosen(); };
    // The lists start disabled to match an unticked switch; Show and ShowFireDesign bring in the
    // state of the model later.
    enableFireLists(false);
    fire_->resistance.setStyle(ui::ComboStyle::DropDownList);
    fire_->exposure.setStyle(ui::ComboStyle::DropDownList);
    for (const Row& row : layout_.rows) {
        // Copied so that the handler captures the load itself. The controls and the binding row
        // are looked up from it when the edit is left.
        const Load input = row.input;
        ui::wireNumberEdit(
            *at(input).edit, [this, input](ui::Control&) { commitLoad(input); }, !isDistance(input));
    }
}

void BracketLoadPanel::enableFireLists(bool on) {
    // The casts give the list one element type; labels and combo boxes could not be deduced
    // together.
    for (ui::Control* c :
         {static_cast<ui::Control*>(&fire_->resistanceLabel), static_cast<ui::Control*>(&fire_->resistance),
          static_cast<ui::Control*>(&fire_->exposureLabel), static_cast<ui::Control*>(&fire_->exposure)})
        c->setEnabled(on);
}

// ---- Commits ----------------------------------------------------------------------------------

// A text of signs and separators alone is read as an empty edit, which shows the
// member's value again; a text that is no number (only a paste brings one past the key filter) is
// told in the interface language and the member keeps its value.
void BracketLoadPanel::readableOrEmpty(ui::Edit& edit, bool whole) {
    const std::string text = edit.text();
    // Tested before any conversion, so that a lone minus sign clears the edit quietly instead of
    // raising the message below.
    if (ui::holdsNoNumber(text)) {
        edit.setText("");
        return;
    }
    const char sep = ui().decimalSeparator();
    // The converted values are dropped; what counts is only whether a conversion throws. The
    // commit reads the edit again afterwards.
    try {
        // Digits alone pass without a trial conversion, however many there are. Only a whole
        // number text with other characters, such as "-5" or "12a", is handed to textToInt.
        const bool digits =
            std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
        if (whole && !digits)
            ui::textToInt(text);
        else if (!whole)
            ui::textToFloat(ui::normaliseNumericText(text, sep), sep);
    } catch (const ui::ConversionError&) {
        // The message needs the refused text, which is why it was copied at the start and the edit
        // is emptied only afterwards.
        bracket_panel::tellNotANumber(context_, text);
        edit.setText("");
    }
}

void BracketLoadPanel::commitLoad(Load input) {
    ui::Edit& edit = *at(input).edit;
    // The result is used without a null test because the edits and the binding rows are made from
    // the same layout rows, so each load edit has its row.
    const ControlBinding& row = *table_.find(edit.name());
    if (!isDistance(input)) {
        readableOrEmpty(edit, false);
        commitChanged(context_, *this, row);
        return;
    }
    // a distance is at most what the bracket gives it, read before the edit is
    const ProjectInput& in = context_.model().input;
    // a_x may reach the bracket width, a_y the sum of a_r1 and a_r2, and a_z, the one distance
    // left, the height. With a_r1 = 100 and a_r2 = 150 an a_y may be at most 250.
    const double upper =
        input == Load::Ax ? in.bracketB : (input == Load::Ay ? in.bracketAr1 + in.bracketAr2 : in.bracketH);
    readableOrEmpty(edit, true);
    commitChanged(context_, *this, row, 0, upper);
}

// The parameter named at hides the member function of that name, hence the this-> in front of the
// lookup. The load must have a row in this variant, or there is no edit to work on.
void BracketLoadPanel::followLoadDistance(Load input, bool lower, float at, float& member) {
    ui::Edit& e = *this->at(input).edit;
    // With a_y at 300 and a limit of 250 the edit is set to 250 and the member then reads 250 from
    // it. If the limit is not exceeded the edit keeps its text, and the member takes over even a
    // text typed but not yet committed.
    if (lower) bracket_panel::showWhole(e, at);
    try {
        member = static_cast<float>(ui::textToInt(e.text()));
    } catch (const ui::ConversionError&) {
        // The conversion throws before the assignment takes place, so member still has its former
        // value and can be shown again.
        bracket_panel::showWhole(e, member);
    }
}

// Only for variants 2 and 3, as variant 1 has no a_y edit. An a_y equal to the sum is left alone.
void BracketLoadPanel::followPlateWidth() {
    Document& m = context_.model();
    const float sum = m.input.bracketAr1 + m.input.bracketAr2;
    followLoadDistance(Load::Ay, sum < m.input.bracketAy, sum, m.input.bracketAy);
}

// Only for variants 1 and 2, which have an a_z edit.
void BracketLoadPanel::followHeight() {
    Document& m = context_.model();
    followLoadDistance(Load::Az, m.input.bracketAz > m.input.bracketH, m.input.bracketH, m.input.bracketAz);
}

// ---- Reset ------------------------------------------------------------------------------------

// An edit's label follows the edit; the window's events are held, and where the reset turns the
// fire switch its step (fireSwitched) runs in the row's place.
void BracketLoadPanel::ResetControls(const Document& m) {
    ControlResetOptions options{.labelsFollowEdits = true};
    options.held = &context_.model();
    // False leaves a row to its normal treatment, and true says the step was done here. Through
    // fireSwitched a reset also writes the fire member of the context's model, although m itself
    // is const.
    options.ticked = [this](const ControlResetRow& row) {
        if (!fire_ || row.control != fire_->fire.name()) return false;
        fireSwitched();
        return true;
    };
    ApplyControlResetRows(*this, resetRowsOf(layout_.variant), m, options);
}

// ---- Fire -------------------------------------------------------------------------------------

void BracketLoadPanel::fireSwitched() {
    Document& m = context_.model();
    PanelServices& s = context_.services();
    const bool on = fire_->fire.checked();
    // The model is written before the other panels are told, because a panel following the step,
    // as in ShowFireDesign, reads the new state from the model.
    m.input.fireDesignEnabled = on ? 1 : 0;
    enableFireLists(on);
    // the loads panel and the other bracket panels show the fire design
    s.Follow(PanelStep::FireDesignShown);
    s.Changed(InputField::FireDesign);
}

void BracketLoadPanel::resistanceChosen() {
    Document& m = context_.model();
    PanelServices& s = context_.services();
    const int item = fire_->resistance.itemIndex();
    // The model counts from 1 and the list from 0: the third item has index 2 and is stored as 3.
    // ShowFireResistance takes the 1 off again.
    m.input.fireResistanceClass = item + 1;
    s.Follow(PanelStep::FireResistanceShown);
    s.FocusMainWindow();
}

void BracketLoadPanel::exposureChosen() {
    Document& m = context_.model();
    PanelServices& s = context_.services();
    const int item = fire_->exposure.itemIndex();
    m.input.flameDirection = item + 1;
    // Stored first and announced second, since ShowFlameDirection reads the model. The focus goes
    // to the main window last, when the other panels have been told.
    s.Follow(PanelStep::FlameDirectionShown);
    s.Changed(InputField::FlameDirection);
    s.FocusMainWindow();
}

// The state comes from the caller and the model is neither read nor written here.
void BracketLoadPanel::ShowStoredFireSwitch(bool on) {
    fire_->fire.setChecked(on);
    enableFireLists(on);
}

// Uses the same steps as a choice by the user, so the lists are brought up to date through the
// panel services and not set directly here.
void BracketLoadPanel::ShowStoredFireLists() {
    PanelServices& s = context_.services();
    s.Follow(PanelStep::FireResistanceShown);
    s.Follow(PanelStep::FlameDirectionShown);
}

void BracketLoadPanel::Show(const Document& m) {
    // Holds the window's events until the method returns, so that setting the controls does not
    // run the handlers, which would write the model and notify other panels. It has to be a named
    // object; a temporary would end on this line.
    const HeldEvents held(*this);
    const bool on = m.input.fireDesignEnabled != 0;
    fire_->fire.setChecked(on);
    enableFireLists(on);
    // Stored values start at 1, so 1 selects item 0, and a stored 0 asks for item -1.
    ShowListItem(fire_->resistance, m.input.fireResistanceClass - 1);
    ShowListItem(fire_->exposure, m.input.flameDirection - 1);
}

// Reads the model of the context, where Show takes the document it is given, and leaves the
// selected items of the lists untouched.
void BracketLoadPanel::ShowFireDesign() {
    const HeldEvents held(*this);
    const bool on = context_.model().input.fireDesignEnabled != 0;
    fire_->fire.setChecked(on);
    enableFireLists(on);
}

void BracketLoadPanel::ShowFireResistance() {
    const HeldEvents held(*this);
    ShowListItem(fire_->resistance, context_.model().input.fireResistanceClass - 1);
}

void BracketLoadPanel::ShowFlameDirection() {
    const HeldEvents held(*this);
    ShowListItem(fire_->exposure, context_.model().input.flameDirection - 1);
}

void BracketLoadPanel::ShowGroupBox(bool shown) {
    group_->setVisible(shown);
}

BracketLoadPanel::ShownFire BracketLoadPanel::ShownFireDesign() const {
    // The order is switch, resistance item, exposure item, then the enabled state of the
    // resistance list and of the exposure list. Neighbouring values share a type, so a swap would
    // compile.
    return {fire_->fire.checked(), fire_->resistance.itemIndex(), fire_->exposure.itemIndex(),
            fire_->resistance.enabled(), fire_->exposure.enabled()};
}

void BracketLoadPanel::FillFireLists() {
    PanelServices& s = context_.services();
    // The order of the items is part of the stored data, since the model keeps the position plus
    // 1. Reordering them would change the meaning of values already stored.
    fire_->resistance.setItems({kFireResistanceClasses.begin(), kFireResistanceClasses.end()});
    ShowListItem(fire_->resistance, 0);
    // One-sided comes first and is stored as 1, multi-sided second as 2. The texts come from the
    // main window, so it has to be able to supply them when this is called.
    fire_->exposure.setItems({s.MainWindowText("flameDirectionOneSidedText", 0),
                              s.MainWindowText("flameDirectionMultiSidedText", 0)});
    ShowListItem(fire_->exposure, 0);
}

// ---- Dock -------------------------------------------------------------------------------------

void BracketLoadPanel::ShowModelValues() {
    const Document& m = context_.model();
    // Rows of the fire switch and its lists are passed over; Show and the ShowFire methods deal
    // with those.
    for (const ControlBinding& row : table_.rows)
        if (row.kind == BindingKind::DecimalEdit || row.kind == BindingKind::WholeNumberEdit)
            showBound(*this, row, m);
}

void BracketLoadPanel::DockIntoCategoryPanel() {
    // Does nothing when already docked or when the model has another variant, so it can be called
    // on the panels of all three variants and only the matching one docks.
    if (isDocked || context_.model().input.bracketVariant != layout_.variant) return;
    group_->show();
    for (const ControlBinding& row : table_.rows) {
        if (row.kind != BindingKind::DecimalEdit && row.kind != BindingKind::WholeNumberEdit) continue;
        get<ui::Edit>(row.control).setEnabled(true);
        // The caption is optional: find gives a pointer that is tested, so an edit without such a
        // label is still enabled.
        if (auto* caption = find<ui::Label>(row.textKey)) caption->setEnabled(true);
    }
    ShowModelValues();
    PanelServices& services = context_.services();
    // The category is expanded for the docking and collapsed afterwards. The flag is set before
    // the collapse, so a call arriving during it would already stop at the test above.
    services.ExpandCategoryPanel(10);
    services.DockIntoCategoryPanel(10, *group_);
    isDocked = true;
    services.CollapseCategoryPanel(10);
}

// ---- The inputs the 3D view shows and the labels of the views ---------------------------------

bool BracketLoadPanel::FocusInput(SceneInput input) {
    // Searches only this variant's rows, so an input it lacks, such as a moment in variant 1, ends
    // in false without its unfilled slot being touched.
    for (const Row& row : layout_.rows)
        if (inputOf(row.input).scene == input) return at(row.input).edit->setFocus();
    return false;
}

bool BracketLoadPanel::OpenLabelInput(InputField input) {
    for (const Row& row : layout_.rows) {
        if (inputOf(row.input).field != input) continue;
        // No box has to be ticked first, since the load edits do not depend on the fire switch.
        // The result is true as soon as the input belongs to this window, whereas FocusInput
        // passes on whether the edit took the focus.
        FocusAndSelect(*at(row.input).edit);
        return true;
    }
    return false;
}
