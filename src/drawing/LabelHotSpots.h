#pragma once

#include <string>

#include "platform/canvas/Canvas.h"

struct DrawingState;
struct Document;
struct ProjectInput;

// The live labels of the 2D views: the label under the mouse is painted fuchsia, a click on one
// opens the input that holds its value, a click elsewhere in the three-view layout picks a view.
namespace drawing {

// What a label click does to the input panels, by control name. Implemented by the main window.
class LabelInputActions {
public:
    virtual ~LabelInputActions() = default;
    // Expands category panel n of the accordion when it is collapsed.
    virtual void OpenPanel(int n) = 0;
    virtual void CollapsePanel(int n) = 0;
    // Ticks a check box; its click handler runs when the state changes.
    virtual void SetChecked(const std::string& checkBox) = 0;
    // Runs a check box's click handler once more.
    virtual void RunClick(const std::string& checkBox) = 0;
    // Gives an edit (or combo box) the focus and selects all its text.
    virtual void FocusEdit(const std::string& control) = 0;
    virtual void SetEnabled(const std::string& control) = 0;
    virtual bool IsVisible(const std::string& control) const = 0;
    virtual bool IsChecked(const std::string& checkBox) const = 0;
    // Sets a combo box's item index (no change handler runs).
    virtual void SetItemIndex(const std::string& combo, int index) = 0;
    // Sets a combo box's text to its item `item`.
    virtual void SetTextToItem(const std::string& combo, int item) = 0;
    virtual void RunChange(const std::string& combo) = 0;
    // Selects the single cell (column, row) of the load grid and focuses the grid.
    virtual void SelectLoadGridCell(int column, int row) = 0;
    // The load panel's load type (CB_Lasttyp) reads its item 3 (arbitrary loads).
    virtual bool LoadTypeIsItem3() const = 0;
};

// The record (1..count) whose label box holds the point, the lowest number first; only records
// the last drawing of that canvas drew answer (ForgetLabelMarks). 0: none.
int HitChannelLabel(const DrawingState& view, float x, float y);
int HitBracketLabel(const DrawingState& view, float x, float y);

// Hover: sets the hit number in the screen's drawing state and, when it changed, repaints the
// labels of the shown views with the hit one in fuchsia (which labels show follows the model).
void HighlightChannelLabelAt(canvas::Canvas& canvas, const ProjectInput& input, DrawingState& view,
                             bool loadTypeIsItem3, int x, int y);
void HighlightBracketLabelAt(canvas::Canvas& canvas, const ProjectInput& input, DrawingState& view, int x,
                             int y);

// Click: sets the hit number and opens the input of the hit label; nothing is repainted.
void ClickChannelLabelAt(DrawingState& view, LabelInputActions& actions, float x, float y);
void ClickBracketLabelAt(const Document& m, DrawingState& view, LabelInputActions& actions, float x, float y);
void OpenChannelLabelInput(const DrawingState& view, LabelInputActions& actions);
void OpenBracketLabelInput(const Document& m, const DrawingState& view, LabelInputActions& actions);

// In the three-view layout: the view mode of the view rectangle holding the point (the later
// rectangle wins); with a bracket only the front and the bracket's top rectangle are tested.
void SelectViewAt(const ProjectInput& input, DrawingState& view, float x, float y);

// Repaint the texts of one view's drawn labels in their colours, `highlighted` in fuchsia.
void RedrawFrontViewLabels(canvas::Canvas& canvas, const ProjectInput& input, DrawingState& view,
                           int highlighted, bool loadTypeIsItem3);
void RedrawTopViewLabels(canvas::Canvas& canvas, DrawingState& view, int highlighted, bool loadTypeIsItem3);
void RedrawSectionViewLabels(canvas::Canvas& canvas, DrawingState& view, int highlighted);
void RedrawBracketTopViewLabels(canvas::Canvas& canvas, const ProjectInput& input, DrawingState& view,
                                int highlighted);
void RedrawBracketSectionLabels(canvas::Canvas& canvas, const ProjectInput& input, DrawingState& view,
                                int highlighted);

} // namespace drawing
