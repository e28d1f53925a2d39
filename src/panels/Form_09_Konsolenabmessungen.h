#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "model/InputField.h"
#include "panels/BindingTable.h"
#include "panels/BracketDimensionCommit.h"
#include "panels/ControlReset.h"
#include "panels/DocumentView.h"
#include "panels/InputControls.h"
#include "panels/PanelStep.h"
#include "panels/SceneInput.h"
#include "platform/ui/Form.h"

class PanelContext;
class BoltGridStorage;
struct WindowName;

// What the three bracket dimension panels are made of: each variant's rows in one table.
namespace bracket_dimensions {

// The input a row of a dimension panel takes.
enum class Dimension {
    X,                // plate position on the channel (general bracket)
    Ar1,              // projections
    Ar2,              //
    H,                // height, or overhang of the bracket at the slab's front face
    B,                // plate width
    A,                // distance of the two webs (bracket at the slab's front face)
    CompressionPoint, // the box that gives a compression strip
    Bp,               // the compression strip's width and distance
    Cp,               //
    BoltSpacing,      // bolts at equal spacing (brackets on the slab top and at its front face)
    BoltCount,        //
    SlidingRange,     // the box that gives a sliding tolerance
    SlidingTolerance, // the edit of the sliding tolerance (dx)
};
inline constexpr std::size_t kDimensionCount = static_cast<std::size_t>(Dimension::SlidingTolerance) + 1;

// One row of a variant's panel, in the order of its controls: a caption and an edit, or a check box.
struct Row {
    Dimension input;
    const char* control; // the edit's or the box's name
    const char* namer;   // the control whose caption names the input in the language tables: the
                         // caption label of an edit, the box itself, the range box for dx
    const char* text;    // the caption as the German interface shows it (nullptr: the namer's)
    const char* column;  // the column of the variant's table in the project file
    // what the variant's edit asks of another panel before it tells its change
    std::optional<PanelStep> follow{};
};

// A variant's panel: its window, group boxes, rows and what its steps do differently.
struct Layout {
    int variant;
    const WindowName& window;
    const char* plateGroup; // the plate's group box: the rows up to the compression strip
    const char* boltGroup;  // the bolts' group box: the rows from the bolt spacing on
    std::span<const Row> rows;
    // bolts at equal spacing centred on the plate (variants 1 and 2); otherwise a grid of freely
    // placed bolts (variant 3), named here
    bool centredBolts;
    const char* boltGrid;
    const char* addBolt;
    const char* removeBolt;
    // the changes the sliding tolerance's edit and box tell
    InputField toleranceField;
    InputField rangeField;
    // the reset shows the group boxes and disables the tolerance's sign
    bool resetShowsGroups;
};

// The layout of variant 1, 2 or 3.
const Layout& layoutOf(int variant);
// The binding table of the variant's window: one row per row of its layout.
const BindingTable& bindingsOf(int variant);
// The control writes of the variant's reset to a new position, in order.
const std::vector<ControlResetRow>& resetRowsOf(int variant);

} // namespace bracket_dimensions

// The dimension panel of one bracket variant, laid out by its variant's table: the bracket's plate
// (position, projections, height, width, web distance, compression strip, as the variant has them)
// in one group box, its bolts (spacing and count, or the general bracket's grid) and the sliding
// tolerance in the other. The two group boxes live in the main window's ninth accordion panel.
class BracketDimensionPanel : public ui::Form {
public:
    using Dimension = bracket_dimensions::Dimension;

    BracketDimensionPanel(PanelContext& context, const bracket_dimensions::Layout& layout);

    // The reset to the state of a new position: the rows of the variant's reset written in order
    // (the main window's reset runs every input window's step in turn).
    void ResetControls(const Document& m);

    PanelContext& context() { return context_; }
    int variant() const { return layout_.variant; }

    // The bracket's offset along the channel.
    void Show(const Document& m);
    // The position's stored dimensions, which the document holds: first what the stored row asks
    // of the document, as the sliding tolerance's and the width's exits ask it (the selected
    // profile's range and the loads within it; the width a whole number, the bolts and the load
    // group centred on it), then the panel shows the document with its events held, so no box's
    // click runs, whatever the boxes showed before.
    void ShowStoredDimensions(const Document& m);
    // The sliding range's box cleared and its edit disabled, with the events held; the document is
    // not touched (a bracket the user chooses starts without a sliding range: the switch clears the
    // member).
    void ShowNoSlidingRange();
    // The window's two group boxes in the bracket fold: shown while its variant is the position's,
    // hidden otherwise.
    void ShowDimensionGroups(bool shown);
    // What the window hands out to have it show the document: that Show, and nothing of the window.
    const DocumentView& view() const { return view_; }
    // An input of the 3D view that this window takes: its control takes the focus. False when the
    // window takes no such input or the control refuses the focus.
    bool FocusInput(SceneInput input);
    // A label of the 2D views names an input of this window: the box that enables it is ticked and
    // its control takes the focus, its text selected. False when the window takes no such input.
    bool OpenLabelInput(InputField input);
    // The findings' marks on the inputs this window shows: each control of a marked input takes the
    // mark's colour, the others their own background.
    void MarkInputs(const InputMarks& marks);

    // Shows the model's values and moves the group boxes into the ninth accordion panel; once, and
    // only while the bracket variant is the window's (the general bracket's grid set up with two
    // bolts).
    void DockIntoCategoryPanel();
    bool isDocked = false;

    // ---- the general bracket's bolt grid (nothing on a panel without one)
    // Title of the bolt grid's first column and prefix of every bolt name; set by the language
    // tables.
    std::string boltColumnTitle;
    // The bolt row last clicked.
    int selectedBoltRow = 1;
    // Where the bolt grid's rows are stored (nullptr: not stored).
    BoltGridStorage* boltStorage = nullptr;
    // The grid's layout, its header and the model's bolts in its rows.
    void InitBoltGrid();
    // The model's bolts shown in the grid (one row each), buttons as the count allows.
    void ShowBoltRows();
    // The row the bolt grid has current.
    int CurrentBoltRow() const;
    // The grid down to its header and two bolts at the model's first two positions.
    void ShowFirstBoltsInGrid(const Document& m);
    // Takes the current X cell into the bolts and loads: read, bounded by plate and channel,
    // sorted, placed.
    void CommitBoltGridCell();
    // Sorts the bolt rows by X and renumbers them (only while the current cell is in the X column).
    void SortRowsByPosition();
    int boltRows() const;

private:
    // The controls of one row (those the row has).
    struct RowControls {
        const bracket_dimensions::Row* row = nullptr;
        ui::Label* caption = nullptr;
        ui::Control* control = nullptr;
        ui::Label* symbol = nullptr; // the compression strip's symbol and its index
        ui::Label* index = nullptr;
    };

    void makeControls();
    void layOut();
    void wireEvents();
    RowControls& at(Dimension input) { return controls_[static_cast<std::size_t>(input)]; }
    const RowControls& at(Dimension input) const { return controls_[static_cast<std::size_t>(input)]; }
    bool has(Dimension input) const { return at(input).row != nullptr; }
    ui::Edit& edit(Dimension input) const;
    ui::CheckBox& box(Dimension input) const;
    // The row's caption, symbols and control enabled or disabled together.
    void enableRow(Dimension input, bool on);
    void enableCompressionStrip(bool on);
    void enableSlidingTolerance(bool on);

    // The event handlers of the window's controls.
    // A dimension edit's exit: the typed whole number within its limits, what the variant's row
    // asks of another panel, then the change.
    void commitEdit(Dimension input);
    // Plate width: with bolts at equal spacing at least twice the minimum bolt spacing, bolts and
    // loads centred anew; with the bolt grid reaching 10 mm and half a bolt diameter beyond the
    // last bolt.
    void commitWidth();
    // What follows the plate width, typed or loaded: bolts at equal spacing and their load group
    // centred anew (the grid's bolts stay), then the change.
    void followWidth();
    // What a stored row asks of the document (ShowStoredDimensions); reads no control.
    void followStoredDimensions();
    // Every row of the panel shows the document, with the events held.
    void showDimensions(const Document& m);
    // Sliding tolerance: the displacement range of the selected profile; warns when the channel
    // cannot take it.
    void commitSlidingTolerance();
    void compressionPointClick();
    void slidingRangeClick();
    void setKeyPreviewOfMainWindow(bool on);
    void selectWholeRow(int row);
    void renumberRows();
    void StrGrid_3_KonKeyPress(char32_t& key);
    void StrGrid_3_KonKeyDown(char32_t key);
    void StrGrid_3_KonEnter();
    void StrGrid_3_KonExit();
    void StrGrid_3_KonClick();
    void StrGrid_3_KonMouseActivate();
    // A bolt midway between the last two; the former last bolt becomes the new last.
    void BitBtn_3_HinzufugenClick();
    void BitBtn_3_EntfernenClick();

    const bracket_dimensions::Layout& layout_;
    DocumentView view_{*this};
    PanelContext& context_;
    // The window's controls by the input they take, private to it; a test finds one by its name
    // (ui::Form::get).
    std::array<RowControls, bracket_dimensions::kDimensionCount> controls_{};
    ui::GroupBox* plateGroup_ = nullptr;
    ui::GroupBox* boltGroup_ = nullptr;
    ui::Label* toleranceSign_ = nullptr; // the sign of the sliding tolerance
    ui::StringGrid* grid_ = nullptr;
    ui::Button* addBolt_ = nullptr;
    ui::Button* removeBolt_ = nullptr;
    MarkedControls markedInputs_;
};

// The window of each variant: the one panel with that variant's layout, its own type so that the
// program finds it among its windows.
template <int Variant> class BracketDimensionVariant final : public BracketDimensionPanel {
public:
    explicit BracketDimensionVariant(PanelContext& context)
        : BracketDimensionPanel(context, bracket_dimensions::layoutOf(Variant)) {}
    // The window's bound controls, one row each.
    static inline const BindingTable& bindings = bracket_dimensions::bindingsOf(Variant);
    // The control writes of its reset, in order, each naming a control of this window.
    static const std::vector<ControlResetRow>& ResetRows() {
        return bracket_dimensions::resetRowsOf(Variant);
    }
};

// Bracket on the slab top: the plate and its bolts at equal spacing, centred on the plate and, as a
// load group, on the channel.
using TForm09_1_Konsolenabmessungen = BracketDimensionVariant<1>;
// Bracket at the slab's front face: as variant 1 without the compression point, with the distance
// between the bracket's two webs.
using TForm09_2_Konsolenabmessungen = BracketDimensionVariant<2>;
// General bracket: the plate, its position on the channel and a grid of freely placed bolts, each
// of which is one load on the channel.
using TForm09_3_Konsolenabmessungen = BracketDimensionVariant<3>;
