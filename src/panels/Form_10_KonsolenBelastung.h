#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "model/InputField.h"
#include "panels/BindingTable.h"
#include "panels/BracketLoadLayout.h"
#include "panels/ControlReset.h"
#include "panels/DocumentView.h"
#include "panels/InputControls.h"
#include "panels/SceneInput.h"
#include "platform/ui/Form.h"

class PanelContext;
struct WindowName;

// What the three bracket load panels are made of: each variant's rows in one table.
namespace bracket_loads {

// The value a row of a load panel takes.
enum class Load {
    Ax,  // load distances
    Ay,  //
    Az,  //
    Nd,  // design forces
    Vyd, //
    Vxd, //
    Mzd, // design moments (general bracket)
    Mxd, //
    Myd, //
};
inline constexpr std::size_t kLoadCount = static_cast<std::size_t>(Load::Myd) + 1;

// One row of a variant's panel, in the order of its controls: the caption, the symbol with its
// index, the edit.
struct Row {
    Load input;
    const char* edit;    // the edit's name
    const char* caption; // the caption's name, which names the input in the language tables
    const char* symbol;  // "a", "N", "V" or "M"
    const char* index;   // "x", "d", "yd", ...
    const char* column;  // the column of the variant's table in the project file
};

// The fire controls of a variant's panel: the switch and the two lists with their captions.
struct FireNames {
    const char* box;
    const char* resistanceLabel;
    const char* resistance;
    const char* exposureLabel;
    const char* exposure;
};

// A picture in the group box beside some of the rows (rows first to end - 1).
struct Picture {
    const char* control;
    const char* name; // a picture of the resource pack
    int left;
    int width;
    int firstRow;
    int endRow;
};

// A variant's panel: its window, group box, rows, fire controls and where its edits stand.
struct Layout {
    int variant;
    const WindowName& window;
    const char* group;
    std::span<const Row> rows;
    FireNames fire;
    // the edits' column; narrower where a picture stands beside the rows
    int editLeft;
    int editWidth;
    std::optional<Picture> picture;
    // the reset shows the group box
    bool resetShowsGroup;
};

// The layout of variant 1, 2 or 3.
const Layout& layoutOf(int variant);
// The binding table of the variant's window: one row per load row, then the fire controls.
const BindingTable& bindingsOf(int variant);
// The control writes of the variant's reset to a new position, in order.
const std::vector<ControlResetRow>& resetRowsOf(int variant);

} // namespace bracket_loads

// The load panel of one bracket variant, laid out by its variant's table: the load distances, the
// design forces (and the general bracket's moments), each a caption, a symbol with its index and
// an edit, then the fire switch with its class and flame direction lists, in one group box that
// lives in the main window's bracket-load accordion panel. The fire controls show the model's fire
// settings as the loads panel and the other two bracket load panels do.
class BracketLoadPanel : public ui::Form {
public:
    using Load = bracket_loads::Load;

    BracketLoadPanel(PanelContext& context, const bracket_loads::Layout& layout);

    PanelContext& context() { return context_; }
    // The bracket variant whose loads the panel holds (1 to 3).
    int variant() const { return layout_.variant; }
    const BindingTable& bindingTable() const { return table_; }

    // The reset to the state of a new position: the rows of the variant's reset written in order
    // (the main window's reset runs every input window's step in turn).
    void ResetControls(const Document& m);

    // Once, and only while the panel's own variant is active: the edits show the model's values,
    // the group box moves into the bracket-load accordion panel. The fire controls keep their state.
    void DockIntoCategoryPanel();
    bool isDocked = false;
    // The edits show the model's loads: distances as whole numbers, forces and moments with two
    // decimals.
    void ShowModelValues();

    // The fire switch of a stored row, set as a user would (its handler runs when the state
    // changes), the lists enabled with it.
    void ShowStoredFireSwitch(bool on);
    // The model's fire class and flame direction shown here and on the other three panels.
    void ShowStoredFireLists();

    // The document's fire design on the panel: the switch with its lists' enabling, the resistance
    // class and the flame direction (no handler runs). The bracket load tables store what these
    // controls show, so every load of the loads panel's fire settings and every bracket variant
    // chosen or shown ends with it.
    void Show(const Document& m);
    // What the window hands out to have it show the document: that Show, and nothing of the window.
    const DocumentView& view() const { return view_; }

    // The fire controls show the model: the switch with its lists' enabling, the resistance class,
    // the flame direction; no handler runs.
    void ShowFireDesign();
    void ShowFireResistance();
    void ShowFlameDirection();
    // The fire lists filled with the resistance classes and the flame directions in the interface
    // language, the first item of each selected.
    void FillFireLists();

    // The panel's group box shown or hidden (only the active variant's shows in the accordion).
    void ShowGroupBox(bool shown);

    // What the fire controls show: the switch, the items of the class and direction lists (-1:
    // none), and whether each list takes input.
    struct ShownFire {
        bool on = false;
        int resistanceItem = -1;
        int exposureItem = -1;
        bool resistanceEnabled = false;
        bool exposureEnabled = false;
        bool operator==(const ShownFire&) const = default;
    };
    ShownFire ShownFireDesign() const;

    // An input of the 3D view that this window takes: its control takes the focus. False when the
    // window takes no such input or the control refuses the focus.
    bool FocusInput(SceneInput input);
    // A label of the 2D views names an input of this window: the box that enables it is ticked and
    // its control takes the focus, its text selected. False when the window takes no such input.
    bool OpenLabelInput(InputField input);

protected:
    // The bracket's dimensions changed: a_y brought down to a_r1 + a_r2 where it exceeds them, a_z
    // to the height; either edit then read into its member (an unreadable text shows the member).
    void followPlateWidth();
    void followHeight();

private:
    // The controls of one row (those of the rows the variant has).
    struct RowControls {
        ui::Label* caption = nullptr;
        ui::Label* symbol = nullptr;
        ui::Label* index = nullptr;
        ui::Edit* edit = nullptr;
    };

    void makeControls();
    void layOut();
    void wireEvents();
    RowControls& at(Load input) { return controls_[static_cast<std::size_t>(input)]; }
    const RowControls& at(Load input) const { return controls_[static_cast<std::size_t>(input)]; }
    // The fire lists and their captions enabled or disabled together.
    void enableFireLists(bool on);
    // The load distance's edit brought down to `at` when `lower` holds, then read into the member
    // in either case.
    void followLoadDistance(Load input, bool lower, float at, float& member);

    // The event handlers of the window's controls.
    // A load edit's exit: distances as whole numbers within 0 and what the bracket gives them
    // (a_x the width, a_y a_r1 + a_r2, a_z the height), forces and moments up to their limit.
    void commitLoad(Load input);
    // Before a commit: an edit without a digit emptied, an unreadable one told and emptied.
    void readableOrEmpty(ui::Edit& edit, bool whole);
    // The fire switch: on or off in the model with the c_min of every profile, the lists enabled
    // with it, the loads panel and the other bracket load panels showing the same (their own
    // handlers run); then the input checks.
    void fireSwitched();
    // The fire lists: the model's value, shown on the other three panels too, the focus to the
    // main window. A new flame direction with fire on takes effect on c_min at once.
    void resistanceChosen();
    void exposureChosen();

    const bracket_loads::Layout& layout_;
    DocumentView view_{*this};
    PanelContext& context_;
    const BindingTable& table_;
    // The window's controls by the value they take, private to it; a test finds one by its name
    // (ui::Form::get).
    std::array<RowControls, bracket_loads::kLoadCount> controls_{};
    std::vector<BracketLoadRow> rows_;
    ui::GroupBox* group_ = nullptr;
    ui::Image* picture_ = nullptr;
    std::optional<BracketFireControls> fire_;
};

// The window of each variant: the one panel with that variant's layout, its own type so that the
// program finds it among its windows.
template <int Variant> class BracketLoadVariant final : public BracketLoadPanel {
public:
    explicit BracketLoadVariant(PanelContext& context)
        : BracketLoadPanel(context, bracket_loads::layoutOf(Variant)) {}
    // The window's bound controls, one row each.
    static inline const BindingTable& bindings = bracket_loads::bindingsOf(Variant);
    // The control writes of its reset, in order, each naming a control of this window.
    static const std::vector<ControlResetRow>& ResetRows() { return bracket_loads::resetRowsOf(Variant); }

    // The bracket at the slab's front face follows its dimensions: a_y brought down to a_r1 + a_r2
    // where it exceeds them, a_z to the height; either edit then read into its member.
    void FollowPlateWidth() requires(Variant == 2) { followPlateWidth(); }
    void FollowHeight() requires(Variant == 2) { followHeight(); }
};

// Bracket on the slab top: load distances a_x and a_z, the design loads N_d, V_yd, V_xd beside a
// picture of the bracket with its three forces, and the fire exposure.
using TForm10_1_KonsolenBelastung = BracketLoadVariant<1>;
// Bracket at the slab's front face: load distances a_y and a_z, the design loads N_d, V_yd, V_xd
// and the fire exposure.
using TForm10_2_KonsolenBelastung = BracketLoadVariant<2>;
// General bracket: load distances a_x and a_y, the design loads N_d, V_yd, V_xd, the design
// moments M_zd, M_xd, M_yd and the fire exposure.
using TForm10_3_KonsolenBelastung = BracketLoadVariant<3>;
