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
    // The loads window selects and focuses the cell of the value of load `load` (1 ..) in its grid.
    virtual void OpenLoadValue(LoadGridValue value, int load) = 0;
    // The load panel's arrangement is the arbitrary one (its item 3).
    virtual bool LoadTypeIsItem3() const = 0;
};

// A label hit on the channel canvas: its record (0: none) and, for a load label, its load (1 ..;
// else 0).
struct ChannelLabelHit {
    int record = 0;
    int load = 0;
    bool operator==(const ChannelLabelHit&) const = default;
};

// The record (1..count) whose label box holds the point, the lowest number first; only records
// the last drawing of that canvas drew answer (ForgetLabelMarks). A label of a load after the
// first answers with its record's number (HitChannelLabelOf: and its load). Where boxes overlap,
// the label drawn last answers (on top, the one the user reads). 0: none.
int HitChannelLabel(const DrawingState& view, float x, float y);
ChannelLabelHit HitChannelLabelOf(const DrawingState& view, float x, float y);
int HitBracketLabel(const DrawingState& view, float x, float y);

// Hover: sets the hit number (and load) in the screen's drawing state and, when it changed, repaints
// the labels of the shown views with the hit one in fuchsia (which labels show follows the model).
void HighlightChannelLabelAt(canvas::Canvas& canvas, const ProjectInput& input, DrawingState& view,
                             bool loadTypeIsItem3, int x, int y);
void HighlightBracketLabelAt(canvas::Canvas& canvas, const ProjectInput& input, DrawingState& view, int x,
                             int y);

// Click: sets the hit number (and load) and opens the input of the hit label (a load label: its
// load's value); nothing is repainted.
void ClickChannelLabelAt(DrawingState& view, LabelInputActions& actions, float x, float y);
void ClickBracketLabelAt(const Document& m, DrawingState& view, LabelInputActions& actions, float x, float y);
void OpenChannelLabelInput(const DrawingState& view, LabelInputActions& actions);
void OpenBracketLabelInput(const Document& m, const DrawingState& view, LabelInputActions& actions);

// In the three-view layout: the view mode of the view rectangle holding the point (the later
// rectangle wins); with a bracket only the front and the bracket's top rectangle are tested.
void SelectViewAt(const ProjectInput& input, DrawingState& view, float x, float y);

// Repaint the texts of one view's drawn labels in their colours, `highlighted` in fuchsia (on the
// channel canvas: the label of that record and load).
void RedrawFrontViewLabels(canvas::Canvas& canvas, const ProjectInput& input, DrawingState& view,
                           ChannelLabelHit highlighted, bool loadTypeIsItem3);
void RedrawTopViewLabels(canvas::Canvas& canvas, DrawingState& view, ChannelLabelHit highlighted,
                         bool loadTypeIsItem3);
void RedrawSectionViewLabels(canvas::Canvas& canvas, DrawingState& view, ChannelLabelHit highlighted);
void RedrawBracketTopViewLabels(canvas::Canvas& canvas, const ProjectInput& input, DrawingState& view,
                                int highlighted);
void RedrawBracketSectionLabels(canvas::Canvas& canvas, const ProjectInput& input, DrawingState& view,
                                int highlighted);

} // namespace drawing
