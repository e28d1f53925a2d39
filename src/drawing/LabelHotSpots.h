#pragma once

#include <string>

#include "model/InputField.h"
#include "platform/canvas/Canvas.h"

struct DrawingState;
struct Document;
struct ProjectInput;

// The live labels of the 2D views: the label under the mouse is painted fuchsia, a click on one
// opens the input that holds its value, a click elsewhere in the three-view layout picks a view.
namespace drawing {

// What a label click asks of the input panels: a label names the input that holds its value, and
// the window that takes the input acts on its own control. Implemented by the main window.
class LabelInputActions {
public:
    virtual ~LabelInputActions() = default;
    // Expands category panel n of the accordion when it is collapsed.
    virtual void OpenPanel(int n) = 0;
    virtual void CollapsePanel(int n) = 0;
    // The window in category panel n (the bracket panels: of the bracket in use) readies the input
    // for typing: it ticks the box that enables it and focuses its control.
    virtual void OpenInput(int panel, InputField input) = 0;
    // The loads window selects and focuses the cell of the first load's value in its grid.
    virtual void OpenLoadValue(LoadGridValue value) = 0;
    // The load panel's arrangement is the arbitrary one (its item 3).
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
