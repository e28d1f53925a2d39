/*
 * Builds and runs the bracket dimension window in its three variants from constant tables. One
 * table per variant lists its rows, and a second table, indexed by Dimension, gives each input its
 * model member, its change notice and its 3D view input; bindings and reset rows are generated
 * from both. A panel creates, places and wires its controls in that order. A leaving edit goes
 * through a commit that limits the value, writes it to the shared Document, lets dependent values
 * follow and then announces the change. Loading a project runs the same follow-ups first and fills
 * the controls afterwards.
 */
#include "panels/Form_09_Konsolenabmessungen.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "model/Document.h"
#include "model/RulesBolt.h"
#include "model/RulesPlacement.h"
#include "model/WindowNames.h"
#include "panels/BracketDimensionLayout.h"
#include "panels/PanelContext.h"
#include "panels/RuleViews.h"
#include "platform/ui/Controls.h"
#include "platform/ui/NumberEntry.h"

using namespace bracket_panel;

namespace bracket_dimensions {
namespace {

using D = Dimension;

// ---- The three variants ------------------------------------------------------------------------

// clang-format off
constexpr Row kRows1[] = {
    {D::Ar1, "E_KonAr1", "L_KonAr1", " \u00dcberstand Hinten [mm]", "KonAr1"},
    {D::Ar2, "E_KonAr2", "L_KonAr2", " \u00dcberstand Vorn [mm]", "KonAr2"},
    {D::H, "E_KonH", "L_KonH", " H\u00f6he [mm]", "KonH"},
    {D::B, "E_KonB", "L_KonB", " Breite [mm]", "KonB"},
    {D::CompressionPoint, "ChB_Druckpunkt", "ChB_Druckpunkt", " Definierter Druckpunkt ", "DruckpunktEnable"},
    {D::Bp, "E_KonBp", "L_KonBp", " Druckleiste Breite [mm]", "KonBp"},
    {D::Cp, "E_KonCp", "L_KonCp", " Druckleiste Abstand [mm]", "KonCp"},
    {D::BoltSpacing, "E_KonDS", "L_KonDS", " Schraubenabstand [mm]", "KonBoltDs"},
    {D::BoltCount, "E_KonAnz", "L_KonAnz", " Schraubenanzahl ", "KonBoltAnz"},
    {D::SlidingRange, "ChB_Kon_Dx", "ChB_Kon_Dx", " Verschiebetoleranz Konsole [mm]", "KonDxEnable"},
    {D::SlidingTolerance, "E_Kon_Dx", "ChB_Kon_Dx", nullptr, "KonDx"},
};

// The projections lower a_y of the variant's load panel to their sum, the overhang a_z to it.
constexpr Row kRows2[] = {
    {D::Ar1, "E_2_KonAr1", "L_2_KonAr1", " \u00dcberstand Oben [mm]", "KonAr1", PanelStep::BracketAyFollowsPlate},
    {D::Ar2, "E_2_KonAr2", "L_2_KonAr2", " \u00dcberstand Unten [mm]", "KonAr2", PanelStep::BracketAyFollowsPlate},
    {D::H, "E_2_KonH", "L_2_KonH", " Auskragung [mm]", "KonH", PanelStep::BracketAzFollowsHeight},
    {D::B, "E_2_KonB", "L_2_KonB", " Breite [mm]", "KonB"},
    {D::A, "E_2_KonA", "L_2_KonA", " Abstand Laschen [mm]", "KonRiAb"},
    {D::BoltSpacing, "E_2_KonDS", "L_2_KonDS", " Schraubenabstand [mm]", "KonBoltDs"},
    {D::BoltCount, "E_2_KonAnz", "L_2_KonAnz", " Schraubenanzahl ", "KonBoltAnz"},
    {D::SlidingRange, "ChB_2_Kon_Dx", "ChB_2_Kon_Dx", " Verschiebetoleranz Konsole [mm]", "KonDxEnable"},
    {D::SlidingTolerance, "E_2_Kon_Dx", "ChB_2_Kon_Dx", nullptr, "KonDx"},
};

// The general bracket has neither a bolt spacing nor a bolt count row, because its bolts are
// listed one by one in the grid. SlidingRange is therefore the first row of its bolt group, and
// makeControls relies on that to put the grid at the head of the group.
constexpr Row kRows3[] = {
    {D::X, "E_3_KonX", "L_3_KonX", " Position Links [mm]", "KonX"},
    {D::Ar1, "E_3_KonAr1", "L_3_KonAr1", " \u00dcberstand Hinten [mm]", "KonAr1"},
    {D::Ar2, "E_3_KonAr2", "L_3_KonAr2", " \u00dcberstand Vorne [mm]", "KonAr2"},
    {D::B, "E_3_KonB", "L_3_KonB", " Breite [mm]", "KonB"},
    {D::CompressionPoint, "ChB_3_Druckpunkt", "ChB_3_Druckpunkt", " Definierter Druckpunkt ", "DruckpunktEnable"},
    {D::Bp, "E_3_KonBp", "L_3_KonBp", " Druckleiste Breite [mm]", "KonBp"},
    {D::Cp, "E_3_KonCp", "L_3_KonCp", " Druckleiste Abstand [mm]", "KonCp"},
    {D::SlidingRange, "ChB_3_Kon_Dx", "ChB_3_Kon_Dx", " Verschiebetoleranz Konsole [mm]", "KonDxEnable"},
    {D::SlidingTolerance, "E_3_Kon_Dx", "ChB_3_Kon_Dx", nullptr, "KonDx"},
};
// clang-format on

// clang-format off
const Layout kLayouts[] = {
    {.variant = 1, .window = windows::kBracketDimensions1, .plateGroup = "GrB_Konsole1",
     .boltGroup = "GrB_Schrauben1", .rows = kRows1, .centredBolts = true,
     .boltGrid = nullptr, .addBolt = nullptr, .removeBolt = nullptr,
     .toleranceField = InputField::BracketSlidingTolerance,
     .rangeField = InputField::BracketSlidingToleranceGiven, .resetShowsGroups = false},
    {.variant = 2, .window = windows::kBracketDimensions2, .plateGroup = "GrB_Konsole2",
     .boltGroup = "GrB_Schrauben2", .rows = kRows2, .centredBolts = true,
     .boltGrid = nullptr, .addBolt = nullptr, .removeBolt = nullptr,
     .toleranceField = InputField::BracketSlidingTolerance,
     .rangeField = InputField::BracketSlidingToleranceGiven, .resetShowsGroups = true},
    {.variant = 3, .window = windows::kBracketDimensions3, .plateGroup = "GrB_Konsole3",
     .boltGroup = "GrB_Schrauben3", .rows = kRows3, .centredBolts = false,
     .boltGrid = "StrGrid_3_Kon", .addBolt = "BitBtn_3_Hinzufugen", .removeBolt = "BitBtn_3_Entfernen",
     .toleranceField = InputField::Bracket3SlidingTolerance,
     .rangeField = InputField::Bracket3SlidingToleranceGiven, .resetShowsGroups = true},
};
// clang-format on

// ---- What each input is, whichever variant shows it ---------------------------------------------

// The input's member; the change its commit tells, which is also the input a label of the 2D views
// names (none for the boxes and the sliding tolerance: their changes are the variant's); the input
// of the 3D view its control takes.
struct Input {
    MemberAccess member;
    std::optional<InputField> field;
    std::optional<SceneInput> scene;
};

// One row per Dimension, in its order.
// clang-format off
constexpr Input kInputs[kDimensionCount] = {
    /* X */ {member<&ProjectInput::bracketX>(), InputField::Bracket3X, SceneInput::BracketX},
    /* Ar1 */ {member<&ProjectInput::bracketAr1>(), InputField::BracketAr1, SceneInput::BracketAr1},
    /* Ar2 */ {member<&ProjectInput::bracketAr2>(), InputField::BracketAr2, SceneInput::BracketAr2},
    /* H */ {member<&ProjectInput::bracketH>(), InputField::BracketH, SceneInput::BracketHeight},
    /* B */ {member<&ProjectInput::bracketB>(), InputField::BracketB, SceneInput::BracketWidth},
    /* A */ {member<&ProjectInput::bracketA>(), InputField::BracketA, SceneInput::BracketA},
    /* CompressionPoint */ {member<&ProjectInput::compressionPointGiven>(), {}, {}},
    /* Bp */ {member<&ProjectInput::bracketBp>(), InputField::BracketBp, {}},
    /* Cp */ {member<&ProjectInput::bracketCp>(), InputField::BracketCp, {}},
    /* BoltSpacing */ {member<&ProjectInput::bracketBoltSpacing>(), InputField::BracketBoltSpacing,
                       SceneInput::BracketBoltSpacing},
    /* BoltCount */ {member<&ProjectInput::bracketBoltCount>(), InputField::BracketBoltCount, {}},
    /* SlidingRange */ {member<&ProjectInput::displacementRangeEnabled>(), {}, {}},
    /* SlidingTolerance */ {member<&ProjectInput::bracketOffsetDx>(), {}, {}},
};
// clang-format on

constexpr const Input& inputOf(Dimension input) {
    // The enum value is the index, so kInputs must keep exactly the order of Dimension. A row
    // inserted at the wrong place would compile and silently tie the controls to the wrong
    // members.
    return kInputs[static_cast<std::size_t>(input)];
}

// These two rows carry their caption in the box itself, so their control and their namer are the
// same name in the tables. They react to a click and are left out wherever edits are wired or
// filled.
constexpr bool isBox(Dimension input) {
    return input == D::CompressionPoint || input == D::SlidingRange;
}

// The compression strip's rows carry a symbol with an index before their edit.
constexpr bool isStrip(Dimension input) {
    return input == D::Bp || input == D::Cp;
}

// Plate rows stand in the first group box, the bolts' rows and the sliding tolerance in the second.
constexpr bool inBoltGroup(Dimension input) {
    // Compares enum positions: BoltSpacing, BoltCount, SlidingRange and SlidingTolerance must stay
    // the last values of Dimension. A plate dimension added behind them would land in the bolts'
    // group box.
    return input >= D::BoltSpacing;
}

// The sliding tolerance is the one edit bound as a decimal; the other edits are bound as whole
// numbers.
constexpr BindingKind kindOf(Dimension input) {
    if (isBox(input)) return BindingKind::CheckBox;
    return input == D::SlidingTolerance ? BindingKind::DecimalEdit : BindingKind::WholeNumberEdit;
}

// The compression strip's symbol and index: b_p and c_p.
struct Symbol {
    const char* name;
    const char* text;
};
constexpr Symbol symbolOf(Dimension input) {
    // Whatever is not Bp is answered as c_p, so callers ask isStrip first. The same holds for
    // indexOf.
    return input == D::Bp ? Symbol{"Label5", "b"} : Symbol{"Label6", "c"};
}
constexpr Symbol indexOf(Dimension input) {
    return input == D::Bp ? Symbol{"Label10", "p"} : Symbol{"Label11", "p"};
}

// The member as a reset row shows it.
using ShownValue = float (*)(const Document&);
template <std::size_t I> float shownValue(const Document& m) {
    // The row index is a template argument because a plain function pointer cannot carry it as
    // state. Each Dimension gets its own instance, which reads its member at index 0 as a float.
    return static_cast<float>(kInputs[I].member.read(m, 0));
}
template <std::size_t... I>
constexpr std::array<ShownValue, sizeof...(I)> shownValues(std::index_sequence<I...>) {
    // Expands the index sequence into one pointer per Dimension, so that kShownValues[i] and
    // kInputs[i] speak of the same input.
    return {&shownValue<I>...};
}
constexpr auto kShownValues = shownValues(std::make_index_sequence<kDimensionCount>());

// ---- Bindings and reset rows from the rows ------------------------------------------------------

template <std::size_t N> constexpr std::array<ControlBinding, N> bindingRows(const Row (&rows)[N]) {
    // Keeps the order of the rows, one binding for each. The bindings are given no limits of their
    // own, since the permitted range depends on other inputs and is worked out at commit time.
    std::array<ControlBinding, N> bound{};
    for (std::size_t i = 0; i < N; ++i)
        bound[i] = ControlBinding{rows[i].control,
                                  kindOf(rows[i].input),
                                  inputOf(rows[i].input).member,
                                  0,
                                  0,
                                  -kNoLimit,
                                  kNoLimit,
                                  0,
                                  rows[i].namer,
                                  rows[i].column};
    return bound;
}

constexpr auto kBindings1 = bindingRows(kRows1);
constexpr auto kBindings2 = bindingRows(kRows2);
constexpr auto kBindings3 = bindingRows(kRows3);

// A new position: the plate's and the bolts' edits enabled, the compression strip and the sliding
// tolerance off; each edit shows its member.
std::vector<ControlResetRow> resetRows(const Layout& layout) {
    using Op = ControlResetRow::Op;
    // The rows are applied in the order they are pushed here: the groups first, then the controls
    // in the order of the variant's table, last the button for adding a bolt.
    std::vector<ControlResetRow> rows;
    if (layout.resetShowsGroups) {
        rows.push_back({layout.plateGroup, Op::Visible, 1});
        rows.push_back({layout.boltGroup, Op::Visible, 1});
    }
    for (const Row& row : layout.rows) {
        if (isBox(row.input)) {
            rows.push_back({row.control, Op::Checked, 0});
            continue;
        }
        // The edits that depend on a check box start disabled, matching the box that is reset to
        // unticked. DockIntoCategoryPanel applies the same rule, so a change here belongs there
        // too.
        const bool off = isStrip(row.input) || row.input == D::SlidingTolerance;
        if (row.input == D::SlidingTolerance && layout.resetShowsGroups)
            rows.push_back({"Label21", Op::Enabled, 0});
        rows.push_back({row.control, Op::Enabled, off ? 0 : 1});
        // The bolt count is shown through its own whole-number operation, the other edits as
        // numbers. The value comes from the function in kShownValues when the row is applied, not
        // from a copy taken while the list is built.
        rows.push_back({row.control, row.input == D::BoltCount ? Op::WholeNumber : Op::Number, 0,
                        kShownValues[static_cast<std::size_t>(row.input)]});
    }
    if (layout.addBolt) rows.push_back({layout.addBolt, Op::Enabled, 0});
    return rows;
}

const Layout& checkedLayout(int variant) {
    // Variants count from 1 and the table from 0, so variant 3 is kLayouts[2]. A 0 or a 4 throws
    // instead of reading outside the table.
    if (variant < 1 || variant > 3) throw std::logic_error("no bracket dimension panel of that variant");
    return kLayouts[variant - 1];
}

} // namespace

const Layout& layoutOf(int variant) {
    return checkedLayout(variant);
}

const std::vector<ControlResetRow>& resetRowsOf(int variant) {
    // All three lists are built on the first call, whichever variant is asked for, and live until
    // the program ends. The returned reference may therefore be kept.
    static const std::vector<ControlResetRow> rows[] = {resetRows(kLayouts[0]), resetRows(kLayouts[1]),
                                                        resetRows(kLayouts[2])};
    // Called for its exception alone; it has to stand before the index below, where variant 0
    // would reach rows[-1].
    checkedLayout(variant);
    return rows[variant - 1];
}

} // namespace bracket_dimensions

const BindingTable kBracketDimensions1Bindings{windows::kBracketDimensions1.name,
                                               bracket_dimensions::kBindings1};
const BindingTable kBracketDimensions2Bindings{windows::kBracketDimensions2.name,
                                               bracket_dimensions::kBindings2};
const BindingTable kBracketDimensions3Bindings{windows::kBracketDimensions3.name,
                                               bracket_dimensions::kBindings3};

const BindingTable& bracket_dimensions::bindingsOf(int variant) {
    static const BindingTable* const tables[] = {&kBracketDimensions1Bindings, &kBracketDimensions2Bindings,
                                                 &kBracketDimensions3Bindings};
    checkedLayout(variant);
    // The result refers to a table at namespace scope, so the caller does not own it.
    return *tables[variant - 1];
}

using namespace bracket_dimensions;

namespace {

// The width comes from the catalogue row of the selected profile, so the limits built on it in
// commitEdit change with the profile. They are computed anew at each commit for that reason.
float channelWidth(const Document& m) {
    return m.catalog.profileTable.at(static_cast<size_t>(m.input.profileIndex))[ProfileColumn::Width];
}

// Digits, Backspace and one sign; no decimal separator.
void signedWholeNumberKeyFilter(ui::Control& sender, char32_t& key) {
    // A key set to 0 is dropped. Both separators are caught before the general decimal filter sees
    // them, because the position is a whole number; the remaining keys are left to that filter.
    if (key == U'.' || key == U',') {
        key = 0;
        return;
    }
    ui::decimalKeyFilter(sender, key);
}

} // namespace

// ---- The window from its variant's rows --------------------------------------------------------

BracketDimensionPanel::BracketDimensionPanel(PanelContext& context, const Layout& layout)
    : ui::Form(context.ui(), layout.window.name), layout_(layout), context_(context) {
    // The order matters: makeControls stores the pointers that layOut and wireEvents dereference
    // without a check.
    makeControls();
    layOut();
    wireEvents();
}

// Creates the controls in table order and records them per Dimension, which is how the other
// methods find them. Inputs the variant does not list keep no control, so has() must be asked
// before one of them is touched.
void BracketDimensionPanel::makeControls() {
    plateGroup_ = &add<ui::GroupBox>(layout_.plateGroup);
    plateGroup_->setCaption(" Konsole ");
    for (const Row& row : layout_.rows) {
        // The bolts' group box is created when the first of its rows turns up. The tables
        // therefore list the plate rows before the bolt rows, an order that layOut needs as well.
        if (inBoltGroup(row.input) && !boltGroup_) {
            boltGroup_ = &add<ui::GroupBox>(layout_.boltGroup);
            boltGroup_->setCaption(" Schrauben ");
        }
        // the general bracket's grid and its buttons come first in the bolts' group box
        if (row.input == D::SlidingRange && layout_.boltGrid) {
            grid_ = &add<ui::StringGrid>(layout_.boltGrid, boltGroup_);
            addBolt_ = &add<ui::Button>(layout_.addBolt, boltGroup_);
            removeBolt_ = &add<ui::Button>(layout_.removeBolt, boltGroup_);
        }
        ui::GroupBox* group = inBoltGroup(row.input) ? boltGroup_ : plateGroup_;
        RowControls& c = at(row.input);
        // Points into the constant row table, which outlives the panel; commitEdit later reads the
        // row's follow step through it.
        c.row = &row;
        if (isBox(row.input)) {
            auto& box = add<ui::CheckBox>(row.control, group);
            box.setCaption(row.text);
            c.control = &box;
            continue;
        }
        // This row has no text and no caption label: the SlidingRange box names it, and a sign
        // stands before the edit. The sign is kept in its own member, so enableRow does not reach
        // it.
        if (row.input == D::SlidingTolerance) {
            toleranceSign_ = &add<ui::Label>("Label21", group);
            toleranceSign_->setCaption("\u2206x");
        } else {
            c.caption = &add<ui::Label>(row.namer, group);
            c.caption->setCaption(row.text);
        }
        if (isStrip(row.input)) {
            c.symbol = &add<ui::Label>(symbolOf(row.input).name, group);
            c.symbol->setCaption(symbolOf(row.input).text);
            c.index = &add<ui::Label>(indexOf(row.input).name, group);
            c.index->setCaption(indexOf(row.input).text);
        }
        c.control = &add<ui::Edit>(row.control, group);
    }
    // the compression point is given by a click on its dimension in the bracket view
    if (has(D::CompressionPoint)) box(D::CompressionPoint).setEnabled(false);
    if (grid_) {
        addBolt_->setCaption(" Hinzuf\u00fcgen ");
        removeBolt_->setCaption(" Entfernen ");
        // Serves as the heading of the first column and as the prefix of its rows: bolt 2 is shown
        // as the title followed directly by 2.
        boltColumnTitle = " Schrauben Nr.";
        removeBolt_->setEnabled(false);
        grid_->setColCount(2);
        // One heading row and two bolts, the same size that ShowFirstBoltsInGrid restores.
        grid_->setRowCount(3);
        grid_->setFixedCols(0);
        grid_->setFixedRows(1);
    }
}

void BracketDimensionPanel::layOut() {
    using namespace bracket_dimension_layout;
    // y is the top of the next row and starts again for the second group box. next stays 0 while
    // the plate rows are placed and afterwards holds the position where the bolts' group box goes.
    int y = kFirstRow;
    int next = 0;
    for (const Row& row : layout_.rows) {
        const RowControls& c = at(row.input);
        // True once only, at the first bolt row, provided closeGroup returns something other than
        // 0. In the height passed on, y already stands one pitch beyond the last plate row, so
        // that pitch is taken back before the 22 for the edit is added.
        if (inBoltGroup(row.input) && next == 0) {
            // the plate's group box ends below its last edit
            next = closeGroup(*plateGroup_, 2, y - kRowPitch + 22);
            y = kFirstRow;
        }
        // The sliding range box and its tolerance match none of these branches, having neither
        // caption nor symbol. They are placed together after the loop, below the grid where there
        // is one.
        if (row.input == D::CompressionPoint)
            y = placeCheckRow(box(row.input), y);
        else if (c.symbol)
            y = placeSymbolRow(*c.caption, *c.symbol, *c.index, edit(row.input), y);
        else if (c.caption)
            y = placeRow(*c.caption, edit(row.input), y);
    }
    if (grid_) {
        // the grid shows six bolts at a time (its two columns fill its width); the buttons below it
        const int gridWidth = 312, gridHeight = 32 + 6 * 16 + 4;
        // The height is 32 + 6 * 16 + 4 = 132, so the buttons start 136 below the first row.
        grid_->setBounds(6, kFirstRow, gridWidth, gridHeight);
        const int buttons = kFirstRow + gridHeight + 4;
        // Each button is (312 - 8) / 2 = 152 wide. The left one ends at 6 + 152 = 158 and the
        // right one starts at 6 + 312 - 152 = 166, which leaves the gap of 8 and lines both up
        // with the grid's edges.
        const int buttonWidth = (gridWidth - 8) / 2;
        addBolt_->setBounds(6, buttons, buttonWidth, 24);
        removeBolt_->setBounds(6 + gridWidth - buttonWidth, buttons, buttonWidth, 24);
        y = buttons + 28;
    }
    // The sliding tolerance is placed while the arguments are evaluated, and the value this
    // returns becomes the height at which the group box is closed.
    closeGroup(*boltGroup_, next,
               placeSlidingTolerance(box(D::SlidingRange), *toleranceSign_, edit(D::SlidingTolerance), y));
}

void BracketDimensionPanel::wireEvents() {
    for (const Row& row : layout_.rows) {
        const Dimension input = row.input;
        if (isBox(input)) continue;
        // The handler keeps its own copy of input, because the loop variable is gone by the time
        // the edit is left. All edits share commitEdit, which tells them apart by this value.
        ui::wireNumberEdit(
            edit(input), [this, input](ui::Control&) { commitEdit(input); }, false);
        // Assigned after wireNumberEdit so that this filter is the one that stands. The position
        // is the one dimension that may be negative.
        if (input == D::X) edit(input).OnKeyPress = signedWholeNumberKeyFilter;
    }
    if (has(D::CompressionPoint))
        box(D::CompressionPoint).OnClick = [this](ui::Control&) { compressionPointClick(); };
    box(D::SlidingRange).OnClick = [this](ui::Control&) { slidingRangeClick(); };
    // Variants 1 and 2 have no grid and no buttons, so the pointers used below are null there.
    if (!grid_) return;
    grid_->OnKeyPress = [this](ui::Control&, char32_t& key) { StrGrid_3_KonKeyPress(key); };
    grid_->OnKeyDown = [this](ui::Control&, char32_t key, ui::ShiftState) { StrGrid_3_KonKeyDown(key); };
    grid_->OnEnter = [this](ui::Control&) { StrGrid_3_KonEnter(); };
    grid_->OnExit = [this](ui::Control&) { StrGrid_3_KonExit(); };
    grid_->OnClick = [this](ui::Control&) { StrGrid_3_KonClick(); };
    grid_->OnMouseActivate = [this](ui::Control&, ui::MouseButton, ui::ShiftState, int, int) {
        StrGrid_3_KonMouseActivate();
    };
    addBolt_->OnClick = [this](ui::Control&) { BitBtn_3_HinzufugenClick(); };
    removeBolt_->OnClick = [this](ui::Control&) { BitBtn_3_EntfernenClick(); };
}

ui::Edit& BracketDimensionPanel::edit(Dimension input) const {
    // The cast is unchecked. It holds for a row of this variant that is not a box; for a Dimension
    // the variant lacks, control is null. box() has the mirrored condition.
    return static_cast<ui::Edit&>(*at(input).control);
}

ui::CheckBox& BracketDimensionPanel::box(Dimension input) const {
    return static_cast<ui::CheckBox&>(*at(input).control);
}

void BracketDimensionPanel::enableRow(Dimension input, bool on) {
    const RowControls& c = at(input);
    // The casts give the list one element type, as the members are pointers to different control
    // classes. Plate rows without a symbol leave two entries null, and these are skipped.
    for (ui::Control* control : {static_cast<ui::Control*>(c.caption), static_cast<ui::Control*>(c.symbol),
                                 static_cast<ui::Control*>(c.index), c.control})
        if (control) control->setEnabled(on);
}

void BracketDimensionPanel::enableCompressionStrip(bool on) {
    enableRow(D::Bp, on);
    enableRow(D::Cp, on);
}

void BracketDimensionPanel::enableSlidingTolerance(bool on) {
    // Names the sign explicitly, since enableRow would switch the edit alone.
    enableAll({toleranceSign_, &edit(D::SlidingTolerance)}, on);
}

// ---- What the catalogue rules derived ---------------------------------------------------------

void BracketDimensionPanel::Show(const Document& m) {
    const HeldEvents held(*this);
    ShowEditNumber(edit(D::SlidingTolerance), m.input.bracketOffsetDx, 0);
}

// ---- Docking ----------------------------------------------------------------------------------

void BracketDimensionPanel::DockIntoCategoryPanel() {
    Document& m = context_.model();
    // 1. once, and only for the window's variant
    if (isDocked || m.input.bracketVariant != layout_.variant) return;
    // 2. the bracket's dimensions (the general bracket at the channel's start); no compression
    // point given; 3. the bolts; no sliding range
    plateGroup_->show();
    for (const Row& row : layout_.rows) {
        const Dimension input = row.input;
        if (inBoltGroup(input) && !boltGroup_->visible()) boltGroup_->show();
        if (isBox(input)) {
            box(input).setChecked(false);
            continue;
        }
        // Must agree with the boxes, which are unticked in this same loop: a dependent edit left
        // enabled would contradict its box.
        const bool off = isStrip(input) || input == D::SlidingTolerance;
        enableRow(input, !off);
        // The position is the one dimension written to the model here. The others show what the
        // model already holds.
        if (input == D::X) {
            m.input.bracketX = 0;
            edit(input).setText("0");
        } else if (input == D::BoltCount) {
            edit(input).setText(std::to_string(m.input.bracketBoltCount));
        } else {
            showWhole(edit(input), inputOf(input).member.read(m, 0));
        }
        if (input == D::SlidingTolerance) {
            toleranceSign_->setEnabled(false);
            toleranceSign_->setCaption("\u2206x");
        }
    }
    if (grid_) InitBoltGrid();
    // 4. the group boxes docked into their accordion fold
    PanelServices& services = context_.services();
    // The fold is open while the two group boxes move into it and is closed again afterwards.
    // isDocked is set in between, so a later call returns at the top and does not reset the
    // position a user has entered.
    services.ExpandCategoryPanel(9);
    services.DockIntoCategoryPanel(9, *boltGroup_);
    services.DockIntoCategoryPanel(9, *plateGroup_);
    isDocked = true;
    services.CollapseCategoryPanel(9);
}

// ---- Dimension commits ------------------------------------------------------------------------

void BracketDimensionPanel::commitEdit(Dimension input) {
    Document& m = context_.model();
    PanelServices& s = context_.services();
    // A side that a case leaves unset keeps the default Limit. Width, bolt spacing, bolt count and
    // sliding tolerance have commits of their own and return from the switch; the rest fall
    // through to the common end.
    Limit lower, upper;
    switch (input) {
    case D::B:
        commitWidth();
        return;
    case D::BoltSpacing:
        commitBoltSpacing(context_, edit(input));
        return;
    case D::BoltCount:
        commitBoltCount(context_, edit(input));
        return;
    case D::SlidingTolerance:
        commitSlidingTolerance();
        return;
    case D::Ar1:
        // The rear overhang is measured against half the channel: with a channel 50 mm wide the
        // lower limit is 25 mm, the upper one 350 mm.
        lower = previousBelowOrAbove(channelWidth(m) / 2);
        upper = bound(350);
        break;
    case D::Ar2:
        upper = bound(500);
        break;
    case D::H:
        lower = previousBelowOrAbove(m.input.fixtureThickness);
        upper = bound(500);
        break;
    case D::A:
        // With a bracket 200 mm wide and a fixture thickness of 15 mm the upper limit is 185 mm.
        upper = previousBelowOrAbove(m.input.bracketB - m.input.fixtureThickness);
        break;
    case D::Bp:
        lower = bound(10);
        // Strip width, strip distance and channel width together may not exceed the edge distance.
        // With 200 mm edge distance, a strip distance of 20 mm and a channel of 50 mm, the strip
        // may be 130 mm wide. The Cp case solves the same sum for the distance, so both must be
        // changed together.
        upper = previousBelowOrAbove(m.input.edgeDistanceC11 - m.input.bracketCp - channelWidth(m));
        break;
    case D::Cp:
        lower = bound(0);
        upper = previousBelowOrAbove(m.input.edgeDistanceC11 - m.input.bracketBp - channelWidth(m));
        break;
    default:
        break; // the general bracket's position may lie anywhere along the channel
    }
    const MemberAccess member = inputOf(input).member;
    // The old value goes in with the limits and the result is written at once. The follow step and
    // the change notice come after it because they have to find the new value in the model.
    member.write(m, 0, commitDimension(context_, edit(input), member.read(m, 0), lower, upper));
    // Filled for variant 2 alone, where both projections and the overhang carry a load panel value
    // along.
    if (at(input).row->follow) s.Follow(*at(input).row->follow);
    // The field may be dereferenced because each input that gets this far has one. The sliding
    // tolerance, which has none, has already returned, and the boxes are not wired to this method.
    s.Changed(*inputOf(input).field);
}

void BracketDimensionPanel::commitWidth() {
    Document& m = context_.model();
    ui::Edit& width = edit(D::B);
    if (layout_.centredBolts) {
        // Refreshes the derived minimum for the current profile and its bolt size before the limit
        // below reads it. A minimum spacing of 60 mm gives a least plate width of 120 mm.
        SetMinimumBoltSpacing(m.derived, m.input.profileIndex,
                              m.input.boltSizePerProfile.at(static_cast<size_t>(m.input.profileIndex)));
        m.input.bracketB = static_cast<float>(commitDimension(
            context_, width, m.input.bracketB, bound(2 * m.derived.minBoltSpacing), bound(500)));
    } else {
        // The count serves as an index, so it is first held between 1 and kMaxLoads. Bolt
        // positions are read from index 1, which makes n the number of the last bolt in use.
        const int n = std::clamp(m.input.bracketBoltCount, 1, kMaxLoads);
        // The plate must reach past the last bolt by its clearance: a bolt at 150 mm with 30 mm
        // clearance needs at least 180 mm.
        const float least = m.input.bracketBoltX[static_cast<size_t>(n)] + boltClearance(m);
        m.input.bracketB = static_cast<float>(
            commitDimension(context_, width, m.input.bracketB, bound(least), bound(kWidestBracketPlate)));
    }
    followWidth();
}

void BracketDimensionPanel::followWidth() {
    Document& m = context_.model();
    // Centred bolts depend on the plate width and the load group on the bolts, so both are moved
    // before the change is announced. The general bracket keeps its bolt positions, as they are
    // given one by one.
    if (layout_.centredBolts) {
        centreBoltsOnPlate(m.input);
        centreLoadGroupOnChannel(m.input);
    }
    context_.services().Changed(InputField::BracketB);
}

// ---- Sliding tolerance and compression point ----------------------------------------------------

void BracketDimensionPanel::commitSlidingTolerance() {
    // The qualification is needed: inside the class the bare name finds this parameterless member,
    // which hides the free function.
    bracket_panel::commitSlidingTolerance(context_, edit(D::SlidingTolerance));
    context_.services().Changed(layout_.toleranceField);
}

void BracketDimensionPanel::slidingRangeClick() {
    Document& m = context_.model();
    PanelServices& s = context_.services();
    // Takes the state from the box and does not toggle it, so the reset can call this method too.
    // The flag is stored before the loads are placed and the followers told, since both work on
    // the model.
    const bool on = box(D::SlidingRange).checked();
    m.input.displacementRangeEnabled = on ? 1 : 0;
    enableSlidingTolerance(on);
    if (layout_.centredBolts) placeRegularBoltLoads(m, s);
    s.Follow(PanelStep::DisplacementShown);
    s.Changed(layout_.rangeField);
}

void BracketDimensionPanel::compressionPointClick() {
    const bool on = box(D::CompressionPoint).checked();
    // The model holds 0 or 1, and showDimensions compares with 1 when it sets the box again.
    context_.model().input.compressionPointGiven = on ? 1 : 0;
    enableCompressionStrip(on);
    context_.services().Changed(InputField::CompressionPointGiven);
}

// ---- Reset and load ---------------------------------------------------------------------------

void BracketDimensionPanel::ResetControls(const Document& m) {
    // the sliding tolerance and the compression strip switched as the reset shows them
    ControlResetOptions options{.labelsFollowEdits = true};
    options.held = &context_.model();
    // Handles the rows of the two boxes by running their click methods, and returns true to say
    // so; other rows get false. The click methods write to the context's model, so a reset changes
    // the inputs as well as the controls, although m itself is const here.
    options.ticked = [this](const ControlResetRow& row) {
        const std::string_view control = row.control;
        if (has(Dimension::SlidingRange) && control == box(Dimension::SlidingRange).name()) {
            slidingRangeClick();
            return true;
        }
        if (has(Dimension::CompressionPoint) && control == box(Dimension::CompressionPoint).name()) {
            compressionPointClick();
            return true;
        }
        return false;
    };
    ApplyControlResetRows(*this, bracket_dimensions::resetRowsOf(layout_.variant), m, options);
    // the bolt grid: two bolts with their positions; adding is off
    if (grid_) ShowFirstBoltsInGrid(m);
}

void BracketDimensionPanel::ShowFirstBoltsInGrid(const Document& m) {
    if (!grid_) return;
    grid_->setColCount(2);
    // Cuts away the rows of further bolts that an earlier input may have left.
    grid_->setRowCount(3);
    grid_->setCell(0, 0, boltColumnTitle);
    grid_->setCell(1, 0, "X [mm]");
    // Row 0 is the heading, so the grid row and the index into bracketBoltX are the same number:
    // row 2 shows bracketBoltX[2].
    for (int i = 1; i <= 2; ++i) {
        grid_->setCell(0, i, boltColumnTitle + std::to_string(i));
        grid_->setCell(
            1, i,
            ui::formatFixed(m.input.bracketBoltX[static_cast<size_t>(i)], 6, 2, ui().decimalSeparator()));
    }
}

void BracketDimensionPanel::ShowStoredDimensions(const Document&) {
    // Has to come first, because it changes the model, for example by rounding the width. The
    // controls are then filled from the context's model and not from the unused argument.
    followStoredDimensions();
    showDimensions(context_.model());
}

void BracketDimensionPanel::followStoredDimensions() {
    Document& m = context_.model();
    PanelServices& s = context_.services();
    // the stored sliding tolerance as its exit takes it: the selected profile's range, the loads
    // placed within it; a range the channel has to cut is not told (the position stored it, no user
    // typed it)
    m.input.displacementRangePerProfile.at(static_cast<size_t>(m.input.profileIndex)) =
        m.input.bracketOffsetDx;
    // Runs after the tolerance has been stored for the profile, and the sliding range is computed
    // from the loads placed here. The shown displacement and the change notice follow when both
    // are done.
    PlaceLoadsAlongChannel(m, s);
    ComputeLoadSlidingRange(m, s, m.input.profileIndex, 1);
    s.Follow(PanelStep::DisplacementShown);
    s.Changed(layout_.toleranceField);
    // the stored width as the edits show it, a whole number (variant 1's column may hold a
    // fraction), with what follows it; a width the bolts in use no longer fit stays, and the input
    // checks tell it
    m.input.bracketB = static_cast<float>(ui::asFormattedFixed(m.input.bracketB, 6, 0));
    // commitWidth, which otherwise refreshes this minimum, is not called on this path, and a
    // stored width is not limited here either.
    if (layout_.centredBolts)
        SetMinimumBoltSpacing(m.derived, m.input.profileIndex,
                              m.input.boltSizePerProfile.at(static_cast<size_t>(m.input.profileIndex)));
    followWidth();
}

void BracketDimensionPanel::showDimensions(const Document& m) {
    const HeldEvents held(*this);
    for (const Row& row : layout_.rows) {
        // The boxes are set after the loop, together with the edits that depend on them, so that
        // tick and enabled state come from the same flag.
        if (isBox(row.input)) continue;
        if (row.input == D::BoltCount)
            edit(row.input).setText(std::to_string(m.input.bracketBoltCount));
        else if (row.input == D::SlidingTolerance)
            showWhole(edit(row.input), m.input.bracketOffsetDx);
        else
            edit(row.input).setText(wholeText(inputOf(row.input).member.read(m, 0)));
    }
    if (has(D::CompressionPoint)) {
        box(D::CompressionPoint).setChecked(m.input.compressionPointGiven == 1);
        enableCompressionStrip(m.input.compressionPointGiven == 1);
    }
    box(D::SlidingRange).setChecked(m.input.displacementRangeEnabled == 1);
    enableSlidingTolerance(m.input.displacementRangeEnabled == 1);
}

void BracketDimensionPanel::ShowNoSlidingRange() {
    const HeldEvents held(*this);
    // Changes the display alone: displacementRangeEnabled is not written here, unlike in
    // slidingRangeClick.
    box(D::SlidingRange).setChecked(false);
    enableSlidingTolerance(false);
}

void BracketDimensionPanel::ShowDimensionGroups(bool shown) {
    plateGroup_->setVisible(shown);
    boltGroup_->setVisible(shown);
}

// ---- The inputs the 3D view shows, the findings' marks and the labels of the views -------------

bool BracketDimensionPanel::FocusInput(SceneInput input) {
    // Bolts have no row of their own, so their focus goes to the grid; without a grid the answer
    // is false.
    if (input == SceneInput::BracketBolts) return grid_ && grid_->setFocus();
    // An input without a 3D view entry holds an empty optional, which equals no value and so
    // cannot match. The same dimension leads to a different control in each variant, because the
    // search runs over the panel's own rows.
    for (const Row& row : layout_.rows)
        if (inputOf(row.input).scene == input) return at(row.input).control->setFocus();
    return false;
}

void BracketDimensionPanel::MarkInputs(const InputMarks& marks) {
    // The position exists in variant 3 alone; the other variants have nothing to mark here.
    if (has(D::X)) markedInputs_.Mark(marks, {{InputField::Bracket3X, &edit(D::X)}});
}

bool BracketDimensionPanel::OpenLabelInput(InputField input) {
    for (const Row& row : layout_.rows) {
        // Boxes and the sliding tolerance have an empty field, which differs from any input, so
        // they are passed over.
        if (inputOf(row.input).field != input) continue;
        // The strip's edits stay disabled until the compression point is given, so the box is
        // ticked before the edit gets the focus. Variants 1 and 3, which have strip rows, both
        // have this box.
        if (isStrip(row.input)) TickAndClick(box(D::CompressionPoint));
        FocusAndSelect(*at(row.input).control);
        return true;
    }
    // Tells the caller that this variant shows no row for the input.
    return false;
}
